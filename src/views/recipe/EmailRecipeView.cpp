/*
 * Prefills the inherited subject and message fields from the recipe record passed as the screen's
 * data; EmailComposeView later encodes whatever the fields then hold for the mail program.
 */
#include "views/recipe/EmailRecipeView.h"

#include <QPointer>

#include "common/MyKuveroUrlConstant.h"
#include "vo/KuveroesVO.h"

EmailRecipeView::EmailRecipeView(QObject *parent)
    : EmailComposeView(parent)
{
}

QString EmailRecipeView::serviceHost()
{
    QString host = MyKuveroUrlConstant::URL();
    const int scheme = host.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        host.remove(0, scheme + 3);
    if (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

void EmailRecipeView::creationComplete()
{
    const QPointer<KuveroesVO> recipe = qobject_cast<KuveroesVO *>(data().value<QObject *>());
    const QString name = recipe ? recipe->kuveroName() : QString();
    const QString id = recipe ? QString::number(recipe->kuveroId()) : QString();

    subjectTi()->setText(QLatin1Char('[') + serviceHost() + tr("] Sila ") + name);
    const QStringList lines{
        tr("Hello,"),
        tr(" Sila cuba ini kuvero lazat."),
        QLatin1Char(' ') + kuveroModelLocator->shareLink() + id,
        QString(),
        tr("Salam"),
    };
    messageTa()->setText(lines.join(QLatin1Char('\n')));
}
