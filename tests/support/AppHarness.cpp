/*
 * Builds and tears down a whole application for one test, with fakes standing in for platform
 * services, and generates XML bodies for scripted replies. The fakes are members whose addresses
 * are handed to Platform, so they are installed before the app is built and withdrawn after it is
 * destroyed. Pop-up handling works through the app's live view stack, and settle() lets objects
 * marked for deletion actually go.
 */
#include "AppHarness.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(MyKuveroPlugin)

AppHarness::AppHarness()
{
    QStandardPaths::setTestModeEnabled(true);
    // The locator is reached through a static accessor and outlives the harness, so state from an
    // earlier test is cleared before the app is built.
    KuveroModelLocator::getInstance()->resetForTests();
    Platform::setSettings(&settings);
    Platform::setUrlOpener(&urlOpener);
    Platform::setPicturePicker(&picker);
    Platform::setSocialClient(&social);
    Platform::setFileUploadFactory({});
    app = std::make_unique<MyKuvero>();
}

AppHarness::~AppHarness()
{
    // The pop-ups are reached through the app's view stack, so this must come before the app is
    // destroyed.
    closeAllPopups();
    app.reset();
    settle();
    Platform::setSettings(nullptr);
    Platform::setUrlOpener(nullptr);
    Platform::setPicturePicker(nullptr);
    Platform::setSocialClient(nullptr);
}

QStringList AppHarness::popupMessages() const
{
    QStringList out;
    for (AlertPopUp *popup : AlertPopUp::openPopUps())
        out.append(popup->message());
    return out;
}

void AppHarness::pressOk()
{
    const QList<AlertPopUp *> open = AlertPopUp::openPopUps();
    if (!open.isEmpty())
        open.last()->button1_clickHandler();
    settle();
}

void AppHarness::closeAllPopups()
{
    if (!stack())
        return;
    while (stack()->popups()->count() > 0) {
        // Each pass works on index 0 because takeAt() shortens the list. The object is only marked
        // for deletion here and goes when deferred deletions next run.
        QObject *popup = stack()->popups()->objectAt(0);
        stack()->popups()->takeAt(0);
        popup->deleteLater();
    }
}

void AppHarness::settle()
{
    // processEvents() does not reliably deliver deferred deletions, so they are sent explicitly.
    // The second send catches objects that handlers marked for deletion during processEvents().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace Xml {
// Name and author are filled in by one arg() call, so a "%3" inside the name is not replaced by
// the author. The last digit of the id sets the days: id 12 gives created_on 2010-05-02 and
// created-on 2010-05-12, so a value shows which element was read.
QByteArray recipe(int id, const QString &name, const QString &author)
{
    return QStringLiteral("<recipe><recipe_id>%1</recipe_id><name>%2</name><description>About %2</description>"
                          "<serving>4 orang</serving><user_name>%3</user_name>"
                          "<picture_url>picture/image/%1/thumb/p%1.jpg</picture_url>"
                          "<category-id type=\"integer\">3</category-id><user-id type=\"integer\">7</user-id>"
                          "<picture-id>%1</picture-id><created_on>2010-05-0%4</created_on>"
                          "<created-on>2010-05-1%4</created-on><updated-on>2010-06-01</updated-on></recipe>")
        .arg(id)
        .arg(name.toHtmlEscaped(), author.toHtmlEscaped())
        .arg(id % 10)
        .toUtf8();
}

QByteArray recipes(int count, int firstId, int totalPages)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<recipes>";
    // A negative total leaves the element out, while 0 is still written as a real value.
    if (totalPages >= 0)
        out += "<total_pages>" + QByteArray::number(totalPages) + "</total_pages>";
    for (int i = 0; i < count; ++i)
        out += recipe(firstId + i, QStringLiteral("Recipe %1").arg(firstId + i));
    out += "</recipes>";
    return out;
}

QByteArray glossaries(int count, int firstId, int totalPages)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<glossaries>";
    if (totalPages >= 0)
        out += "<total_pages>" + QByteArray::number(totalPages) + "</total_pages>";
    for (int i = 0; i < count; ++i) {
        const int id = firstId + i;
        out += QStringLiteral("<glossary><glossary_id>%1</glossary_id><title>Term %1</title>"
                              "<description>What term %1 means</description><created_on>2011-01-0%2</created_on>"
                              "<user_name>chef</user_name><picture_url>picture/glossary/%1.jpg</picture_url></glossary>")
                   .arg(id)
                   .arg(id % 10)
                   .toUtf8();
    }
    out += "</glossaries>";
    return out;
}
} // namespace Xml
