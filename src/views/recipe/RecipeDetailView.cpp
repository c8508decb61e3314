/*
 * Shows one recipe and lets the user e-mail or share it, with a Variant supplying the list, index,
 * signals and fault handling that differ between screens. creationComplete() fixes the opened
 * record, either from the screen's data or from the shared list, watches for its loss and requests
 * the details; the reply then fills the record's ingredient and instruction lists. Later steps ask
 * record() again, because the list may change while a reply is awaited. Sharing is a chain of
 * callbacks from login to post to status check, with m_sharing held so that the button starts no
 * second chain meanwhile.
 */
#include "views/recipe/RecipeDetailView.h"

#include <QCoreApplication>

#include "shell/Density.h"
#include "common/MyKuveroUrlConstant.h"
#include "components/AlertPopUp.h"
#include "platform/Platform.h"
#include "platform/SocialClient.h"
#include "platform/SocialWebView.h"
#include "service/RecordMapping.h"
#include "service/ServiceDate.h"

namespace {
// A line is a record object or plain text, as linesAsRecords chose; for an object, field must be
// the exact property name, as an unknown one reads as empty text.
QString lineText(const QVariant &line, const char *field)
{
    if (QObject *record = line.value<QObject *>())
        return record->property(field).toString();
    return line.toString();
}

QStringList rowsOf(const ObservableList *list, const char *field)
{
    QStringList rows;
    for (const QVariant &line : list->items())
        rows.append(lineText(line, field));
    return rows;
}
} // namespace

RecipeDetailView::RecipeDetailView(const Variant &variant, QObject *parent)
    : View(parent)
    , m_variant(variant)
    , getRecipeDetailService(new ServiceRequest(this))
{
    connect(getRecipeDetailService, &ServiceRequest::result, this, &RecipeDetailView::getRecipeDetailService_resultHandler);
    connect(getRecipeDetailService, &ServiceRequest::fault, this, &RecipeDetailView::getRecipeDetailService_faultHandler);
}

RecipeDetailView::~RecipeDetailView() = default;

// A recipe from the list counts only while the very object opened still sits at the current index.
// If it was opened at index 2 and an insertion moves it to 3, the lookup finds another object and
// the answer is nullptr.
KuveroesVO *RecipeDetailView::record() const
{
    if (m_fromData)
        return m_opened;
    const ObservableList *list = (kuveroModelLocator->*m_variant.list)();
    const int index = (kuveroModelLocator->*m_variant.index)();
    KuveroesVO *found = list ? list->objectAt<KuveroesVO>(index) : nullptr;
    return found && found == m_opened ? found : nullptr;
}

QString RecipeDetailView::missingRecipeText() const
{
    return tr("Maaf, kuvero ini tidak dijumpai.");
}

SocialWebView *RecipeDetailView::facebookWebView() const
{
    return m_facebookWebView;
}

QString RecipeDetailView::dateDisplay(const QString &date) const
{
    return ServiceDate::display(date);
}

void RecipeDetailView::watchState()
{
    if (m_opened)
        connect(m_opened, &QObject::destroyed, this, &RecipeDetailView::checkRecord);
    if (m_fromData)
        return;
    connect(kuveroModelLocator, m_variant.listChanged, this, [this] {
        // The count connection belongs to the former list; it is dropped before the handle is
        // reused for the new one, or the old list could go on triggering checks.
        disconnect(m_listCount);
        if (ObservableList *list = (kuveroModelLocator->*m_variant.list)())
            m_listCount = connect(list, &ObservableList::countChanged, this, &RecipeDetailView::checkRecord);
        checkRecord();
    });
    connect(kuveroModelLocator, m_variant.indexChanged, this, &RecipeDetailView::checkRecord);
    if (ObservableList *list = (kuveroModelLocator->*m_variant.list)())
        m_listCount = connect(list, &ObservableList::countChanged, this, &RecipeDetailView::checkRecord);
}

void RecipeDetailView::checkRecord()
{
    KuveroesVO *now = record();
    // Several signals can report one change; comparing with the last answer lets QML hear of it
    // once.
    if (now == m_shown)
        return;
    m_shown = now;
    emit recordChanged();
    emit editLinksVisibleChanged();
}

void RecipeDetailView::creationComplete()
{
    const ObservableList *list = (kuveroModelLocator->*m_variant.list)();
    const int index = (kuveroModelLocator->*m_variant.index)();
    if (auto *given = qobject_cast<KuveroesVO *>(data().value<QObject *>())) {
        m_opened = given;
        m_fromData = true;
    } else {
        // An index outside the list names no recipe: show an empty one, ask nothing.
        m_opened = list ? list->objectAt<KuveroesVO>(index) : nullptr;
    }
    // Set by hand so that checkRecord() reports just later changes; watchState() needs m_opened
    // and m_fromData settled first.
    m_shown = m_opened;
    watchState();
    emit recordChanged();
    emit editLinksVisibleChanged();
    if (!m_opened)
        return;

    showBusy();
    m_requestedId = m_opened->kuveroId();
    getRecipeDetailService->send(QStringLiteral("fetch_details"), {{QStringLiteral("id"), QString::number(m_requestedId)}});
    m_picturePath = m_opened->imageURL();
    emit picturePathChanged();
}

void RecipeDetailView::getRecipeDetailService_resultHandler(const Reply &reply)
{
    if (reply.isEmpty())
        return;
    const ReplyNode recipe = reply.root(u"recipe");
    // Looked up afresh: if the recipe has left the list since the request, the lines are dropped
    // and just the spinner is dealt with.
    KuveroesVO *shown = record();
    if (recipe && shown) {
        ObservableList *ingredients = shown->recepiIngredientsArray();
        ObservableList *instructions = shown->recepiInstructionsArray();
        // The record may still hold the lines of an earlier visit.
        ingredients->clear();
        instructions->clear();
        const auto lines = m_variant.linesAsRecords ? RecordMapping::Lines::Records : RecordMapping::Lines::Texts;
        RecordMapping::appendIngredients(recipe, ingredients, lines);
        RecordMapping::appendInstructions(recipe, instructions, lines);
        // The rows are a picture of this moment: later edits of the lists
        // show on the edit pages, not here.
        m_ingredientRows = rowsOf(ingredients, "ingredientName");
        m_instructionRows = rowsOf(instructions, "instructionName");
        emit rowsChanged();
    }
    hideBusy();
}

// The message is translated here at run time; the variants mark it under the same RecipeDetailView
// context, and the lookup would miss if the two contexts differed.
void RecipeDetailView::getRecipeDetailService_faultHandler()
{
    // "close" pops the top screen: only meant while this screen is that one,
    // not when the fault arrives under a screen pushed over it.
    const bool onTop = isOnTop();
    (new AlertPopUp)->show(QCoreApplication::translate("RecipeDetailView", m_variant.faultMessage),
                           onTop ? QString::fromLatin1(m_variant.faultMode) : QString());
    if (m_variant.hideSpinnerOnFault)
        hideBusy();
}

void RecipeDetailView::kuveroDetailPageBackButton_clickHandler()
{
    // With the login page open, Back deletes it before the signal, so QML reads a null view, and
    // then pops.
    if (m_facebookWebView) {
        delete m_facebookWebView.data();
        emit facebookWebViewChanged();
        pop();
        return;
    }
    // The index is reset only after a successful pop: -1 names no record, so a list-based screen
    // that stayed would go blank.
    if (!pop())
        return;
    if (m_variant.resetIndexOnBack)
        (kuveroModelLocator->*m_variant.resetIndexOnBack)(-1);
}

void RecipeDetailView::emailRecipeButton_clickHandler()
{
    KuveroesVO *shown = record();
    if (!shown || !isOnTop())
        return;
    // The e-mail screen gets its own copy of the record: the list may free the
    // original while the e-mail screen is still on the stack. The copy lives
    // as long as the e-mail screen's entry does.
    ViewStack *stack = viewStack();
    KuveroesVO *copy = shown->clone(stack);
    // Depth before the push: if it is 3, the e-mail screen makes it 4, and the copy goes when the
    // depth falls back to 3. Read after the push, it would let a return to the e-mail screen from
    // one above it free the copy too early.
    const int entry = stack->depth();
    connect(stack, &ViewStack::depthChanged, copy, [stack, copy, entry] {
        if (stack->depth() <= entry)
            copy->deleteLater();
    });
    push(QStringLiteral("EmailRecipeView"), QVariant::fromValue(static_cast<QObject *>(copy)));
}

void RecipeDetailView::fShare_clickHandler()
{
    SocialClient *client = Platform::socialClient();
    if (!client || m_sharing)
        return;
    m_sharing = true;
    client->init(MyKuveroUrlConstant::socialAppId(), this,
                 [this](const QVariantMap &result, const QVariant &) { onLogin(result); });
}

void RecipeDetailView::onLogin(const QVariantMap &result)
{
    // An empty result is taken as no login yet: ByLogin() opens the login page and its answer
    // returns here, to post the link if it is not empty.
    if (result.isEmpty()) {
        ByLogin();
        return;
    }
    SocialClient *client = Platform::socialClient();
    KuveroesVO *shown = record();
    if (!client || !shown) {
        m_sharing = false;
        return;
    }
    const QString link = kuveroModelLocator->shareLink() + QString::number(shown->kuveroId());
    client->api(QStringLiteral("/me/feed"), this,
                [this](const QVariantMap &posted, const QVariant &) { postCallback(posted); },
                {{QStringLiteral("link"), link}}, QStringLiteral("POST"));
}

void RecipeDetailView::ByLogin()
{
    SocialClient *client = Platform::socialClient();
    if (!client)
        return;
    delete m_facebookWebView.data();
    auto *webView = new SocialWebView(this);
    // Below the heading, down to the window's bottom edge, so the page's
    // own buttons stay in the window.
    const ViewStack *stack = viewStack();
    webView->setViewport(
        Density::instance()->pixelsBelow(kWebViewTop, QSizeF(stack->screenWidth(), stack->screenHeight())));
    m_facebookWebView = webView;
    emit facebookWebViewChanged();
    client->login(this, [this](const QVariantMap &result, const QVariant &) { onLogin(result); },
                  SocialClient::permissions(), webView);
}

void RecipeDetailView::postCallback(const QVariantMap &result)
{
    if (result.isEmpty()) {
        m_sharing = false;
        return;
    }
    // m_sharing stays set here, since the status check still has to answer.
    if (SocialClient *client = Platform::socialClient())
        client->api(QStringLiteral("/me/statuses"), this,
                    [this](const QVariantMap &statuses, const QVariant &) { getStatusHandler(statuses); });
}

void RecipeDetailView::getStatusHandler(const QVariantMap &result)
{
    // Released before the result is judged, so the button works again after an empty answer too.
    m_sharing = false;
    if (result.isEmpty())
        return;
    (new AlertPopUp)->show(tr("Kuvero berkongsi berjaya!"));
}
