/*
 * Answers the HTTP requests of a recipe service: routes a request by its path, checks its fields,
 * asks the catalogue and writes XML, plain text, HTML or JPEG. open must run before listen, which
 * uses the helpers it makes; configure belongs before listen too, as listen builds the server and
 * throttle from its values. handle screens a request and passes it to dispatch, except password
 * sign-in, which may answer later from a timer. Endpoints that change recipes, lines or pictures
 * go through session, which ties the request to a member; signedIn issues the cookie that session
 * later recognises.
 */
#include "DemoService.h"

#include <QCommandLineParser>
#include <QDate>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamWriter>

#include "Passwords.h"

using Http::Answer;
using Http::Request;

namespace {

// The text limits are compared with QString::size, which counts UTF-16 units, so an emoji outside
// the basic plane counts as two characters. A text of exactly the limit passes.
constexpr int kMaxName = 200;
constexpr int kMaxServing = 100;
constexpr int kMaxDescription = 4000;
constexpr int kMaxLine = 500;
// Counted per table: a recipe can hold 100 ingredients and another 100 instructions.
constexpr int kMaxLinesPerRecipe = 100;
// Room for the multipart framing around the largest picture.
constexpr qint64 kMaxUploadRequestBytes = Pictures::kMaxUploadBytes + 64 * 1024;

// One small XML document, written with proper escaping.
class Xml
{
public:
    // Leaves the root element open, so whatever is written before answer() lands inside it.
    explicit Xml(const QString &root)
        : w(&bytes)
    {
        w.writeStartDocument();
        w.writeStartElement(root);
    }
    void text(const QString &name, const QString &value) { w.writeTextElement(name, value); }
    void number(const QString &name, int value) { w.writeTextElement(name, QString::number(value)); }
    // Zero or less becomes an empty element, where number() would write the digit 0. A recipe with
    // categoryId 0 thus sends category-id with no content, which a client can tell apart from a
    // real id.
    void idOrEmpty(const QString &name, int value)
    {
        w.writeTextElement(name, value > 0 ? QString::number(value) : QString());
    }
    // Pair each call with close(); a forgotten close nests the next record inside the current one
    // instead of beside it.
    void open(const QString &name) { w.writeStartElement(name); }
    void close() { w.writeEndElement(); }
    // writeEndDocument closes whatever is still open, the root included, which is why no caller
    // closes the root itself. Call it once and last, since nothing may follow the end of the
    // document.
    Answer answer()
    {
        w.writeEndDocument();
        return Answer::xml(bytes);
    }

    // Writes into the element that is open at the time: a recipe inside a list, or the root of a
    // details reply. Some values go out twice under different names, such as the id as recipe_id
    // and note_id and the date as created_on and created-on, so a change to one must be made to
    // its twin.
    void recipeFields(const Catalogue::Recipe &r)
    {
        number(QStringLiteral("recipe_id"), r.id);
        text(QStringLiteral("name"), r.name);
        text(QStringLiteral("description"), r.description);
        text(QStringLiteral("serving"), r.serving);
        text(QStringLiteral("user_name"), r.userName);
        text(QStringLiteral("picture_url"), r.pictureUrl);
        idOrEmpty(QStringLiteral("category-id"), r.categoryId);
        number(QStringLiteral("user-id"), r.userId);
        number(QStringLiteral("note_id"), r.id);
        idOrEmpty(QStringLiteral("picture-id"), r.pictureId);
        text(QStringLiteral("created_on"), r.createdOn);
        text(QStringLiteral("created-on"), r.createdOn);
        text(QStringLiteral("updated-on"), r.updatedOn);
    }

private:
    // Must stay declared before the writer. Members are constructed in declaration order and
    // destroyed in reverse, so the array exists for as long as the writer holds its address.
    QByteArray bytes;
    QXmlStreamWriter w;
};

// The success reply of the delete endpoints, which have no record left to send: a bare ok element.
Answer ok()
{
    Xml xml(QStringLiteral("ok"));
    return xml.answer();
}

Answer badRequest(const QString &message)
{
    return Answer::error(400, message);
}

// A page number: absent means the first page with its page count.
struct PageArg
{
    // These defaults describe a request without a page field, and pageOf returns them untouched in
    // that case.
    int page = 1;
    bool withTotal = true;
    bool bad = false;
};
// Absent gives page 1 with the total, "1" gives the same, "3" gives page 3 without the total, and
// text that parseId rejects gives bad. Callers test bad first, because page still holds 1 then and
// would otherwise serve the first page.
PageArg pageOf(const Request &request)
{
    const std::optional<QString> value = request.value(QStringLiteral("page"));
    if (!value)
        return {};
    const std::optional<int> page = Http::parseId(*value);
    if (!page)
        return {1, false, true};
    return {*page, *page == 1, false};
}

Answer forbidden(const QString &message)
{
    return Answer::error(403, message);
}

// A positive number of seconds, given as an option, in ms.
bool secondsOption(const QCommandLineParser &parser, const QString &name, int *ms, QString *error)
{
    // An option that was not given is a success and leaves *ms at the default it already had.
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const double seconds = parser.value(name).toDouble(&ok);
    // The upper bound of one day also keeps the conversion in range: 24 * 3600 * 1000 is
    // 86,400,000, well inside an int. A tiny value such as 0.0002 truncates to 0 ms and is then
    // raised to 1, so a positive setting does not turn into zero.
    if (!ok || seconds <= 0 || seconds > 24 * 3600) {
        *error = QStringLiteral("bad --%1").arg(name);
        return false;
    }
    *ms = qMax(1, int(seconds * 1000));
    return true;
}

// "null", "0" or nothing: no picture. Otherwise an id, or a bad value.
std::optional<int> pictureArg(const QString &text, bool *bad)
{
    *bad = false;
    // The word null is accepted because recipeReply sends it as picture_id for a recipe without a
    // picture, and a client may send back what it was given.
    if (text.isEmpty() || text == u"null" || text == u"0")
        return Catalogue::kNoPicture;
    const std::optional<int> id = Http::parseId(text);
    if (!id)
        *bad = true;
    // Empty exactly when bad was set, so callers may dereference the result once they have tested
    // bad.
    return id;
}

} // namespace

// Makes none of the helpers: they come in open, the throttle and the server in listen.
DemoService::DemoService(QObject *parent)
    : QObject(parent)
{
}

DemoService::~DemoService() = default;

// The catalogue is opened first because the three helpers are built on it. If it fails, they stay
// unset and *error carries the catalogue's reason, so listen must not be called after a false
// result.
bool DemoService::open(const QString &dataDir, bool reset, QString *error)
{
    if (!m_catalogue.open(dataDir, reset, error))
        return false;
    m_pictures = std::make_unique<Pictures>(m_catalogue);
    m_social = std::make_unique<SocialNetwork>(m_catalogue);
    m_sessions = std::make_unique<Sessions>(m_catalogue);
    return true;
}

// Registers the names that configure looks up again, so a renamed option has to change in both
// places. The parser must process the command line between the two calls.
void DemoService::addOptions(QCommandLineParser &parser)
{
    parser.addOptions({
        {QStringLiteral("public-url"),
         QStringLiteral("The base URL clients reach the service at (default: http://<host>:<port>/); "
                        "social sign-ins send tokens only to its login_success.html."),
         QStringLiteral("url")},
        {QStringLiteral("max-connections"), QStringLiteral("Connections open at once (default: 64)."),
         QStringLiteral("count")},
        {QStringLiteral("header-timeout"),
         QStringLiteral("Seconds a request may take to send its headers (default: 10)."), QStringLiteral("seconds")},
        {QStringLiteral("idle-timeout"),
         QStringLiteral("Seconds a connection may send nothing while a request is awaited (default: 30)."),
         QStringLiteral("seconds")},
        {QStringLiteral("sign-in-delay"),
         QStringLiteral("Seconds of the first wait after repeated failed sign-ins, doubled after each further "
                        "failure (default: 1)."),
         QStringLiteral("seconds")},
    });
}

// Stops at the first bad option and describes it in *error. Values accepted before that point stay
// stored, so a caller should give up on false rather than carry on.
bool DemoService::configure(const QCommandLineParser &parser, QString *error)
{
    if (parser.isSet(QStringLiteral("public-url"))) {
        const QUrl url(parser.value(QStringLiteral("public-url")), QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty()
            || !url.path().endsWith(u'/') || url.hasQuery() || url.hasFragment()) {
            *error = QStringLiteral("bad --public-url: an http(s) address ending in /");
            return false;
        }
        // The fully encoded form is plain ASCII, which lets session compare it byte for byte with
        // a request's Origin header.
        m_publicUrl = url.toString(QUrl::FullyEncoded);
    }
    if (parser.isSet(QStringLiteral("max-connections"))) {
        bool ok = false;
        const int count = parser.value(QStringLiteral("max-connections")).toInt(&ok);
        if (!ok || count < 1 || count > 10000) {
            *error = QStringLiteral("bad --max-connections");
            return false;
        }
        m_limits.maxConnections = count;
    }
    // The && chain ends at the first failure, so *error names that option and is not overwritten
    // by a later one.
    return secondsOption(parser, QStringLiteral("header-timeout"), &m_limits.headerTimeoutMs, error)
        && secondsOption(parser, QStringLiteral("idle-timeout"), &m_limits.idleTimeoutMs, error)
        && secondsOption(parser, QStringLiteral("sign-in-delay"), &m_throttleRule.baseDelayMs, error);
}

QString DemoService::baseUrl(const QHostAddress &host, quint16 port)
{
    const QString shown = host.protocol() == QAbstractSocket::IPv6Protocol
        ? QStringLiteral("[%1]").arg(host.toString())
        : host.toString();
    return QStringLiteral("http://%1:%2/").arg(shown).arg(port);
}

// Returns the port in use, or 0 when the server could not listen. Options must be configured and
// the catalogue opened by now, since the throttle and server are built from the stored settings
// and the callbacks use m_sessions and m_social.
quint16 DemoService::listen(const QHostAddress &host, quint16 port)
{
    // Raises the two ceilings along with a larger base delay, so that doubling still has room to
    // work. With --sign-in-delay 5 the longest delay is at least 80 seconds and the longest wait
    // at least 320. Values already higher are kept, and the second line depends on the result of
    // the first.
    m_throttleRule.maxDelayMs = qMax(m_throttleRule.maxDelayMs, m_throttleRule.baseDelayMs * 16);
    m_throttleRule.maxWaitMs = qMax(m_throttleRule.maxWaitMs, m_throttleRule.maxDelayMs * 4);
    m_throttle = std::make_unique<SignInThrottle>(m_throttleRule);
    m_server = std::make_unique<Http::Server>(m_limits);
    m_server->setHandler([this](const Request &request, const Http::Server::Respond &respond) {
        handle(request, respond);
    });
    // Only a signed-in member may send a picture's worth of bytes.
    m_server->setBodyCap([this](const Request &head) -> qint64 {
        // Works on the raw path, with and without its final slash, because the segments are filled
        // in later by handle. Everyone else, and a request without a live session, gets the
        // ordinary body limit.
        const QByteArray path = head.encodedPath();
        if (head.method == "POST" && (path == "/xml/attachment/" || path == "/xml/attachment")
            && m_sessions->live(head))
            return kMaxUploadRequestBytes;
        return m_limits.maxBodyBytes;
    });
    if (!m_server->listen(host, port))
        return 0;
    // Asked of the server rather than taken from the argument: with port 0 the system picks one,
    // and the addresses built below need the real number.
    const quint16 listening = m_server->serverPort();
    if (m_publicUrl.isEmpty())
        m_publicUrl = baseUrl(host, listening);
    // Set after listening, since without --public-url the address contains the port that has just
    // become known.
    m_social->setLoginSuccessUrl((m_publicUrl + QStringLiteral("social/www/connect/login_success.html")).toUtf8());
    return listening;
}

// The first stop for a request. It splits the path, turns away NUL characters and HEAD, and then
// either starts a password sign-in or sends back what dispatch returns. It works on its own copy
// because the segments have to be filled in for the handlers.
void DemoService::handle(const Request &incoming, const Http::Server::Respond &respond)
{
    Request request = incoming;
    const std::optional<QStringList> segments = Http::splitPath(request.encodedPath());
    if (!segments) {
        respond(badRequest(QStringLiteral("Bad path")));
        return;
    }
    request.segments = *segments;
    // The body is parsed here only when it is declared as a form. An uploaded picture holds NUL
    // bytes quite normally and must not be refused for them.
    const bool form = request.header("content-type").toLower().startsWith("application/x-www-form-urlencoded");
    if (Http::hasNul(request.query) || (form && Http::hasNul(Http::parseForm(request.body)))) {
        respond(badRequest(QStringLiteral("Text may not hold NUL characters")));
        return;
    }
    // HEAD would run an endpoint for its headers alone: no endpoint runs for it.
    if (request.method == "HEAD") {
        Answer refused = Answer::error(405, QStringLiteral("Method not allowed"));
        refused.headers.append(qMakePair(QByteArray("Allow"), QByteArray("GET, POST")));
        respond(refused);
        return;
    }
    // Kept out of dispatch because dispatch must return its answer at once, while a sign-in may
    // have to wait out a delay. A POST to verify_user falls through and gets 405 from dispatch.
    if (request.segments == QStringList{QStringLiteral("verify_user")} && request.method == "GET") {
        verifyUser(request, respond);
        return;
    }
    respond(dispatch(request));
}

// The order of the tests matters. Social paths and the upload come before the GET check because
// they decide about methods themselves; longer paths are matched before the single-segment
// endpoints. Whatever matches nothing ends in 404.
Answer DemoService::dispatch(const Request &request)
{
    const QStringList &s = request.segments;
    // value(0) gives an empty string for the root path, where an index of 0 would be out of range.
    const QString first = s.value(0);
    const bool get = request.method == "GET";

    // The social part sees its path without the leading "social" segment; an empty result means it
    // does not know the path.
    if (first == u"social") {
        if (auto answer = m_social->handle(request, s.mid(1)))
            return *answer;
        return Answer::error(404, QStringLiteral("Not found"));
    }
    if (s.size() == 2 && first == u"xml" && s[1] == u"attachment") {
        if (request.method != "POST")
            return Answer::error(405, QStringLiteral("Send the file with POST"));
        return upload(request);
    }
    // From here on GET is the one accepted method, also for the endpoints that create, change and
    // delete.
    if (!get)
        return Answer::error(405, QStringLiteral("Method not allowed"));
    if (s.isEmpty())
        return Answer::html(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>MyKuvero</title>"
                                           "</head><body><h1>MyKuvero demo service</h1></body></html>"));
    if (first == u"picture" && s.size() == 5 && s[1] == u"image" && s[3] == u"thumb")
        return picture(s);
    if (first == u"top" && s.size() == 3 && s[1] == u"detail")
        return detailPage(s);
    // The table and the line endpoints below look at the first segment alone, so without this test
    // a path such as fetch_recipes/extra would be served as fetch_recipes.
    if (s.size() != 1)
        return Answer::error(404, QStringLiteral("Not found"));

    using Handler = Answer (DemoService::*)(const Request &);
    // Built once, on the first request that gets this far. A new single-segment endpoint with the
    // Handler signature needs just an entry here; the line endpoints stay outside because they
    // take a second argument.
    static const QHash<QString, Handler> endpoints = {
        {QStringLiteral("fetch_recipes"), &DemoService::fetchRecipes},
        {QStringLiteral("search_recipe"), &DemoService::searchRecipe},
        {QStringLiteral("user_recipes"), &DemoService::userRecipes},
        {QStringLiteral("fetch_details"), &DemoService::fetchDetails},
        {QStringLiteral("fetch_glossaries"), &DemoService::fetchGlossaries},
        {QStringLiteral("fb_connect_xml"), &DemoService::fbConnect},
        {QStringLiteral("save_user"), &DemoService::saveUser},
        {QStringLiteral("create_recipe"), &DemoService::createRecipe},
        {QStringLiteral("update_recipe"), &DemoService::updateRecipe},
        {QStringLiteral("delete_recipe"), &DemoService::deleteRecipe},
        {QStringLiteral("picture_id"), &DemoService::pictureId},
    };
    if (const auto it = endpoints.constFind(first); it != endpoints.constEnd())
        return (this->*(*it))(request);
    if (first == u"add_ingredient" || first == u"add_instruction")
        return addLine(request, first == u"add_ingredient");
    if (first == u"delete_ingredient" || first == u"delete_instruction")
        return deleteLine(request, first == u"delete_ingredient");
    return Answer::error(404, QStringLiteral("Not found"));
}

// Shared by the paged lists and a member's own list. Without totalPages the element is left out
// altogether, which differs from sending 0.
Answer DemoService::recipeList(const QList<Catalogue::Recipe> &recipes, std::optional<int> totalPages)
{
    Xml xml(QStringLiteral("recipes"));
    for (const Catalogue::Recipe &r : recipes) {
        xml.open(QStringLiteral("recipe"));
        xml.recipeFields(r);
        xml.close();
    }
    if (totalPages)
        xml.number(QStringLiteral("total_pages"), *totalPages);
    return xml.answer();
}

// Sends one page of at most kPageSize recipes, with the page count on the first page alone: 23
// recipes give (23 + 9) / 10 = 3 pages.
Answer DemoService::fetchRecipes(const Request &request)
{
    const PageArg page = pageOf(request);
    if (page.bad)
        return badRequest(QStringLiteral("page must be a number"));
    Catalogue::Page info;
    // A page below 1 is not looked up and gives an empty list, so the catalogue is not asked for
    // rows before the first.
    const QList<Catalogue::Recipe> recipes = page.page >= 1 ? m_catalogue.recipes(page.page, &info) : QList<Catalogue::Recipe>();
    return recipeList(recipes, page.withTotal ? std::optional<int>(info.pages()) : std::nullopt);
}

// Like fetchRecipes but filtered by name. With no match, a request without page gets the plain
// text, while one with page=1 gets an empty recipes element with total_pages 0, as (0 + 9) / 10 is
// 0.
Answer DemoService::searchRecipe(const Request &request)
{
    const std::optional<QString> name = request.value(QStringLiteral("name"));
    if (!name)
        return badRequest(QStringLiteral("name is missing"));
    const PageArg page = pageOf(request);
    if (page.bad)
        return badRequest(QStringLiteral("page must be a number"));
    Catalogue::Page info;
    const QList<Catalogue::Recipe> recipes = page.page >= 1 ? m_catalogue.search(*name, page.page, &info) : QList<Catalogue::Recipe>();
    // The first search by name says so in words when nothing matches;
    // paging requests get an empty list.
    if (info.total == 0 && !request.value(QStringLiteral("page")))
        return Answer::text(QStringLiteral("No recipe found"));
    return recipeList(recipes, page.withTotal ? std::optional<int>(info.pages()) : std::nullopt);
}

// Sends a member's recipes unpaged. An empty result is answered in words, so the caller does not
// learn whether the member is unknown or has simply written nothing.
Answer DemoService::userRecipes(const Request &request)
{
    QList<Catalogue::Recipe> recipes;
    // The id wins when both fields are sent, and a malformed id is refused instead of falling back
    // to the name.
    if (const auto id = request.value(QStringLiteral("id"))) {
        const std::optional<int> userId = Http::parseId(*id);
        if (!userId)
            return badRequest(QStringLiteral("id must be a number"));
        recipes = m_catalogue.recipesOfUser(*userId);
    } else if (const auto name = request.value(QStringLiteral("name"))) {
        recipes = m_catalogue.recipesOfLogin(*name);
    } else {
        return badRequest(QStringLiteral("id or name is missing"));
    }
    if (recipes.isEmpty())
        return Answer::text(QStringLiteral("No recipes found"));
    return recipeList(recipes, std::nullopt);
}

// Sends one recipe with its lines. The recipe's own fields sit directly in the root, followed by
// the two groups of lines.
Answer DemoService::fetchDetails(const Request &request)
{
    const std::optional<int> id = Http::parseId(request.valueOr(QStringLiteral("id")));
    if (!id)
        return badRequest(QStringLiteral("id must be a number"));
    const std::optional<Catalogue::Recipe> recipe = m_catalogue.recipe(*id);
    if (!recipe)
        return Answer::error(404, QStringLiteral("No recipe with that id"));
    Xml xml(QStringLiteral("recipe"));
    xml.recipeFields(*recipe);
    const QList<Catalogue::Line> ingredients = m_catalogue.ingredients(*id);
    // An empty group is left out rather than sent as an empty element, so a reader must cope with
    // either group missing.
    if (!ingredients.isEmpty()) {
        xml.open(QStringLiteral("ingredients"));
        for (const Catalogue::Line &line : ingredients) {
            xml.open(QStringLiteral("ingredient"));
            xml.text(QStringLiteral("name"), line.name);
            xml.number(QStringLiteral("ingredient_id"), line.id);
            xml.close();
        }
        xml.close();
    }
    const QList<Catalogue::Line> instructions = m_catalogue.instructions(*id);
    if (!instructions.isEmpty()) {
        xml.open(QStringLiteral("instructions"));
        for (const Catalogue::Line &line : instructions) {
            xml.open(QStringLiteral("instruction"));
            xml.text(QStringLiteral("name"), line.name);
            xml.number(QStringLiteral("instruction_id"), line.id);
            xml.close();
        }
        xml.close();
    }
    return xml.answer();
}

// Pages in the same way as fetchRecipes, but writes its own records because glossary entries have
// different fields.
Answer DemoService::fetchGlossaries(const Request &request)
{
    const PageArg page = pageOf(request);
    if (page.bad)
        return badRequest(QStringLiteral("page must be a number"));
    Catalogue::Page info;
    const QList<Catalogue::Glossary> entries = page.page >= 1 ? m_catalogue.glossaries(page.page, &info) : QList<Catalogue::Glossary>();
    Xml xml(QStringLiteral("glossaries"));
    for (const Catalogue::Glossary &g : entries) {
        xml.open(QStringLiteral("glossary"));
        xml.number(QStringLiteral("glossary_id"), g.id);
        xml.text(QStringLiteral("title"), g.title);
        xml.text(QStringLiteral("description"), g.description);
        xml.text(QStringLiteral("created_on"), g.createdOn);
        xml.text(QStringLiteral("user_name"), g.userName);
        xml.text(QStringLiteral("picture_url"), g.pictureUrl);
        xml.close();
    }
    if (page.withTotal)
        xml.number(QStringLiteral("total_pages"), info.pages());
    return xml.answer();
}

// The last step of each kind of sign-in: opens a session for the member and adds its cookie to the
// finished reply. The answer is taken by value so that the headers can be appended to it.
Answer DemoService::signedIn(Answer answer, int userId)
{
    const QByteArray cookie = m_sessions->open(userId);
    // An empty cookie means that no session was opened. The prepared reply is dropped then, since
    // it would tell the client it is signed in when its next write would be refused.
    if (cookie.isEmpty())
        return Answer::error(500, QStringLiteral("Could not sign in"));
    answer.headers.append(qMakePair(QByteArray("Set-Cookie"), cookie));
    // Keeps caches from storing a reply that carries a session cookie and handing it to someone
    // else.
    answer.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("no-store")));
    return answer;
}

// The gate in front of writes. Returns the live session, or nothing with *refusal filled in; on
// success *refusal is left alone. refuseUnlessOwner builds on it for recipes that already exist.
std::optional<Sessions::Session> DemoService::session(const Request &request, Answer *refusal)
{
    // A browser names the page a request comes from: another page on this
    // machine (same site, other port) must not write with the member's cookie.
    const QByteArray origin = request.header("origin");
    const QByteArray site = request.header("sec-fetch-site");
    if ((!origin.isEmpty() && origin + '/' != m_publicUrl.toUtf8())
        || (!site.isEmpty() && site != "same-origin" && site != "none")) {
        *refusal = forbidden(QStringLiteral("Other web pages may not write here"));
        return std::nullopt;
    }
    const std::optional<Sessions::Session> live = m_sessions->live(request);
    if (!live)
        *refusal = forbidden(QStringLiteral("Please sign in first"));
    return live;
}

// An empty result means go ahead; otherwise the caller returns the answer it gets. The checks run
// from sign-in (403) through existence (404) to ownership (403), so someone who is not signed in
// is not told which recipe ids exist.
std::optional<Answer> DemoService::refuseUnlessOwner(const Request &request, int recipeId, Catalogue::Recipe *loaded)
{
    Answer refusal;
    const std::optional<Sessions::Session> writer = session(request, &refusal);
    if (!writer)
        return refusal;
    // Ids of 0 or less skip the query and end in the same 404 as an unknown recipe.
    const std::optional<Catalogue::Recipe> recipe = recipeId > 0 ? m_catalogue.recipe(recipeId) : std::nullopt;
    if (!recipe)
        return Answer::error(404, QStringLiteral("No recipe with that id"));
    if (recipe->userId != writer->member)
        return forbidden(QStringLiteral("This recipe is not yours"));
    // Filled in only when the member owns the recipe; callers that do not need the record leave
    // the pointer out.
    if (loaded)
        *loaded = *recipe;
    return std::nullopt;
}

// Password sign-in, slowed by the throttle. respond is called exactly once on each path: at once
// with 429, at once after the check, or from the timer.
void DemoService::verifyUser(const Request &request, const Http::Server::Respond &respond)
{
    // Trimmed as registration trims it, so a login is found as it was kept.
    const QString login = request.valueOr(QStringLiteral("login")).trimmed();
    const QString peer = request.remote.toString();
    // No value means the attempt is turned away without a password check; otherwise it is the
    // number of milliseconds to wait first, with 0 for no wait.
    const std::optional<qint64> wait = m_throttle->admit(login, peer);
    if (!wait) {
        respond(Answer::error(429, QStringLiteral("Too many failed sign-ins, try again in a minute")));
        return;
    }
    // Everything but this is captured by value, because the request and the callback belong to the
    // caller and may be gone when the timer fires.
    auto check = [this, request, login, peer, respond] {
        bool accepted = false;
        const Answer answer = checkPassword(request, login, &accepted);
        // Reports the outcome under the same login and peer that admit was given, so both calls
        // concern the same attempt. It comes before the reply, so the result is counted by the
        // time the client can try again.
        m_throttle->concluded(login, peer, accepted);
        respond(answer);
    };
    // With this as the timer's context, a waiting check is dropped if the service is destroyed
    // first, instead of running on a dead object.
    if (*wait == 0)
        check();
    else
        QTimer::singleShot(int(*wait), this, check);
}

// Looks up the member, compares the password and builds the signed-in reply. *accepted is left
// alone on refusal, so the caller starts it at false; it turns true once the password matches,
// even if opening the session then fails.
Answer DemoService::checkPassword(const Request &request, const QString &login, bool *accepted)
{
    const QString password = request.valueOr(QStringLiteral("password"));
    // Oversized input is treated like an unknown login, before any lookup or password work. The
    // bounds lie above those of saveUser (40 and 128 characters), so a registered login and
    // password fit.
    const std::optional<Catalogue::User> user = login.isEmpty() || login.size() > 100 || password.size() > 1024
        ? std::nullopt
        : m_catalogue.userByLogin(login);
    // An unknown login and a wrong password get the same text, so the wording does not tell which
    // of the two was wrong.
    if (!user || !Passwords::matches(password, user->digest))
        return Answer::text(QStringLiteral("Invalid username or password"));
    Xml xml(QStringLiteral("user"));
    xml.number(QStringLiteral("id"), user->id);
    xml.text(QStringLiteral("login"), user->login);
    xml.text(QStringLiteral("crypted-password"), user->digest);
    xml.text(QStringLiteral("email"), user->email);
    xml.text(QStringLiteral("job"), user->job);
    xml.text(QStringLiteral("location"), user->location);
    xml.text(QStringLiteral("birthday"), user->birthday);
    xml.text(QStringLiteral("membership"), user->membership);
    xml.text(QStringLiteral("created-at"), user->createdAt);
    *accepted = true;
    return signedIn(xml.answer(), user->id);
}

// Signs in a member of the social network and creates the local member on the first visit. Later
// visits find that member by fbUserId, and the username sent with them is ignored.
Answer DemoService::fbConnect(const Request &request)
{
    static const QRegularExpression memberId(QStringLiteral("^[0-9]{1,20}$"));
    const QString fbUserId = request.valueOr(QStringLiteral("fb_user_id"));
    const QString email = request.valueOr(QStringLiteral("email"));
    const QString username = request.valueOr(QStringLiteral("username")).trimmed().left(40);
    if (!memberId.match(fbUserId).hasMatch())
        return badRequest(QStringLiteral("fb_user_id must be a number"));
    // The network's token is the proof: it names the member, and the id and
    // address sent must be that member's.
    const std::optional<SocialNetwork::Member> who = m_social->memberOfToken(SocialNetwork::tokenOf(request));
    // The id must match exactly, the email without regard to case. A missing or unknown token
    // fails the same way as a mismatch.
    if (!who || who->id != fbUserId || who->email.compare(email, Qt::CaseInsensitive) != 0)
        return forbidden(QStringLiteral("Social sign-in not confirmed"));

    std::optional<Catalogue::User> user = m_catalogue.userByFbId(fbUserId);
    if (!user) {
        Catalogue::User fresh;
        // A name under 3 characters, the minimum saveUser sets too, is replaced by one built from
        // the id: 1234567890 gives "ahli567890".
        const QString base = username.size() >= 3 ? username : QStringLiteral("ahli") + fbUserId.right(6);
        fresh.digest = Passwords::locked(); // no password: this member signs in through the network
        fresh.email = email;
        fresh.membership = QStringLiteral("social");
        fresh.fbUserId = fbUserId;
        int id = 0;
        // addUser returns 0 for a taken login, so the loop goes on with a numbered name: "Siti",
        // then "Siti 2", "Siti 3" and so on up to 99. The bound keeps a persistent failure from
        // looping forever.
        for (int n = 1; id == 0 && n < 100; ++n) {
            fresh.login = n == 1 ? base : QStringLiteral("%1 %2").arg(base).arg(n);
            id = m_catalogue.addUser(fresh);
        }
        // Read back so that the reply shows the stored record. If all 99 names failed, id is still
        // 0 here and the lookup leads to the error below.
        user = m_catalogue.userById(id);
        if (!user)
            return Answer::error(500, QStringLiteral("Could not make the member"));
    }
    Xml xml(QStringLiteral("user"));
    xml.number(QStringLiteral("user_id"), user->id);
    xml.text(QStringLiteral("email"), user->email);
    xml.text(QStringLiteral("login"), user->login);
    return signedIn(xml.answer(), user->id);
}

// Registers a member and signs them in at once. The checks run from cheap to costly and stop at
// the first failure, so the screen shows one reason at a time. The login and email are trimmed,
// the password is not, in keeping with how checkPassword compares it.
Answer DemoService::saveUser(const Request &request)
{
    const QString login = request.valueOr(QStringLiteral("login")).trimmed();
    const QString password = request.valueOr(QStringLiteral("password"));
    const QString confirmation = request.valueOr(QStringLiteral("password_confirmation"));
    const QString email = request.valueOr(QStringLiteral("email")).trimmed();
    // A missing or non-numeric part becomes 0, which makes the date invalid, as does an impossible
    // day such as 31 February; the validity test below catches both.
    const QDate birthday(request.valueOr(QStringLiteral("user_birthday_1i")).toInt(),
                         request.valueOr(QStringLiteral("user_birthday_2i")).toInt(),
                         request.valueOr(QStringLiteral("user_birthday_3i")).toInt());

    // Refusals are bare text lines, so the registration screen can show them.
    if (login.size() < 3 || login.size() > 40)
        return Answer::text(QStringLiteral("Login must have 3 to 40 characters"));
    if (password.size() < 4 || password.size() > 128)
        return Answer::text(QStringLiteral("Password must have 4 to 128 characters"));
    if (password != confirmation)
        return Answer::text(QStringLiteral("Password doesn't match confirmation"));
    if (email.size() < 6 || email.size() > 254 || !email.contains(u'@'))
        return Answer::text(QStringLiteral("Email is not valid"));
    if (!birthday.isValid() || birthday > QDate::currentDate() || birthday.year() < 1900)
        return Answer::text(QStringLiteral("Birthday is not a valid date"));
    // Asked before the digest is computed, which spares the hashing for a name that is taken
    // anyway.
    if (m_catalogue.userByLogin(login))
        return Answer::text(QStringLiteral("Login has already been taken"));

    Catalogue::User user;
    user.login = login;
    user.digest = Passwords::digest(password);
    user.email = email;
    user.job = request.valueOr(QStringLiteral("job")).trimmed().left(100);
    user.location = request.valueOr(QStringLiteral("location")).trimmed().left(100);
    user.birthday = birthday.toString(Qt::ISODate);
    user.membership = QStringLiteral("member");
    // addUser has the final say on whether the login is free, so its 0 gives the same text as the
    // earlier test.
    const int id = m_catalogue.addUser(user);
    if (id == 0)
        return Answer::text(QStringLiteral("Login has already been taken"));
    Xml xml(QStringLiteral("user"));
    xml.number(QStringLiteral("id"), id);
    xml.text(QStringLiteral("login"), user.login);
    xml.text(QStringLiteral("email"), user.email);
    xml.text(QStringLiteral("job"), user.job);
    xml.text(QStringLiteral("location"), user.location);
    xml.text(QStringLiteral("birthday"), user.birthday);
    xml.text(QStringLiteral("membership"), user.membership);
    // The local user has no createdAt, so the reply gives the current day.
    xml.text(QStringLiteral("created-at"), Catalogue::today());
    return signedIn(xml.answer(), id);
}

namespace {
// The text fields of a recipe, checked for size.
struct RecipeText
{
    // error stays empty when the three fields may be used; callers must test it first, because the
    // fields are filled in either way.
    QString name, serving, description;
    QString error;
};
// Reports just the first problem, in the order name, serving, description. Trimming serves the
// blank test alone: the name is passed on with its spaces, and its size is measured with them.
RecipeText recipeText(const Request &request)
{
    RecipeText t{request.valueOr(QStringLiteral("name")), request.valueOr(QStringLiteral("serving")),
                 request.valueOr(QStringLiteral("description")), {}};
    if (t.name.trimmed().isEmpty())
        t.error = QStringLiteral("A recipe needs a name");
    else if (t.name.size() > kMaxName)
        t.error = QStringLiteral("name is longer than %1 characters").arg(kMaxName);
    else if (t.serving.size() > kMaxServing)
        t.error = QStringLiteral("serving is longer than %1 characters").arg(kMaxServing);
    else if (t.description.size() > kMaxDescription)
        t.error = QStringLiteral("description is longer than %1 characters").arg(kMaxDescription);
    return t;
}

// The reply to create and update, built from the stored record rather than from the request, so
// the client sees the picture and category the service chose.
Answer recipeReply(const Catalogue::Recipe &r)
{
    Xml xml(QStringLiteral("recipe"));
    xml.number(QStringLiteral("recipe_id"), r.id);
    xml.text(QStringLiteral("name"), r.name);
    xml.text(QStringLiteral("description"), r.description);
    xml.text(QStringLiteral("serving"), r.serving);
    xml.number(QStringLiteral("user_id"), r.userId);
    // The same missing picture is written as the word null here and as an empty element in
    // picture-id below.
    xml.text(QStringLiteral("picture_id"), r.pictureId > 0 ? QString::number(r.pictureId) : QStringLiteral("null"));
    xml.text(QStringLiteral("user_name"), r.userName);
    xml.text(QStringLiteral("picture_url"), r.pictureUrl);
    xml.idOrEmpty(QStringLiteral("category-id"), r.categoryId);
    xml.number(QStringLiteral("user-id"), r.userId);
    xml.idOrEmpty(QStringLiteral("picture-id"), r.pictureId);
    xml.text(QStringLiteral("created_on"), r.createdOn);
    xml.text(QStringLiteral("created-on"), r.createdOn);
    xml.text(QStringLiteral("updated-on"), r.updatedOn);
    return xml.answer();
}
} // namespace

// Stores a new recipe for the signed-in member. The form of the fields is checked first (400),
// then the session and the author (403), then the picture; nothing is stored until all of that has
// passed.
Answer DemoService::createRecipe(const Request &request)
{
    const RecipeText text = recipeText(request);
    if (!text.error.isEmpty())
        return badRequest(text.error);
    const std::optional<int> userId = Http::parseId(request.valueOr(QStringLiteral("user_id")));
    if (!userId)
        return badRequest(QStringLiteral("user_id must be a number"));
    bool bad = false;
    // Not const, because a recipe without a photo gets the id of a newly drawn picture further
    // down.
    std::optional<int> pictureId = pictureArg(request.valueOr(QStringLiteral("picture_id")), &bad);
    if (bad)
        return badRequest(QStringLiteral("picture_id must be a number or null"));
    Answer refusal;
    const std::optional<Sessions::Session> writer = session(request, &refusal);
    if (!writer)
        return refusal;
    // The author is named twice, by user_id and by the session, and the two must agree.
    if (*userId != writer->member)
        return forbidden(QStringLiteral("You can only write recipes as yourself"));
    if (*pictureId != Catalogue::kNoPicture && !m_catalogue.picture(*pictureId))
        return badRequest(QStringLiteral("Unknown picture"));
    // A drawn picture has uploader 0, so the plate of another recipe cannot be claimed by its id;
    // a member's own upload can, since upload recorded who sent it.
    if (*pictureId != Catalogue::kNoPicture && m_catalogue.uploader(*pictureId) != writer->member)
        return forbidden(QStringLiteral("This picture is not yours"));

    Catalogue::Recipe recipe;
    recipe.name = text.name;
    recipe.serving = text.serving;
    recipe.description = text.description;
    recipe.userId = *userId;
    // Clients do not send a category: it is found from a word in the name, and 0 means that none
    // fits.
    recipe.categoryId = m_catalogue.categoryIn(text.name);
    if (*pictureId == Catalogue::kNoPicture) {
        // Without a photo the recipe gets a drawn plate of its kind.
        Catalogue::Picture drawn;
        drawn.kind = QStringLiteral("recipe");
        // Follows from the category set just above, so this must come after it; 0 gives a plate of
        // no particular kind.
        drawn.style = recipe.categoryId;
        drawn.name = QStringLiteral("hidangan.jpg");
        pictureId = m_catalogue.addPicture(drawn);
    }
    recipe.pictureId = *pictureId;
    const int id = m_catalogue.addRecipe(recipe);
    // Reads the row again to pick up what the catalogue fills in, such as the author's name and
    // the picture's address.
    const std::optional<Catalogue::Recipe> stored = id ? m_catalogue.recipe(id) : std::nullopt;
    if (!stored)
        return Answer::error(500, QStringLiteral("Could not save the recipe"));
    return recipeReply(*stored);
}

// Replaces the text of a member's own recipe, and the picture if one is named. The recipe's
// current picture is accepted without asking for its uploader: a drawn plate has uploader 0, so a
// client sending back the id it was given would otherwise be refused.
Answer DemoService::updateRecipe(const Request &request)
{
    const std::optional<int> id = Http::parseId(request.valueOr(QStringLiteral("id")));
    if (!id)
        return badRequest(QStringLiteral("id must be a number"));
    const RecipeText text = recipeText(request);
    if (!text.error.isEmpty())
        return badRequest(text.error);
    bool bad = false;
    const std::optional<int> pictureId = pictureArg(request.valueOr(QStringLiteral("picture_id")), &bad);
    if (bad)
        return badRequest(QStringLiteral("picture_id must be a number or null"));
    Catalogue::Recipe recipe;
    if (const std::optional<Answer> refused = refuseUnlessOwner(request, *id, &recipe))
        return *refused;
    // kNoPicture skips this test and is passed on to the catalogue, where it means that the old
    // picture stays.
    if (*pictureId != Catalogue::kNoPicture && !m_catalogue.picture(*pictureId))
        return badRequest(QStringLiteral("Unknown picture"));
    // The recipe keeps its own picture or takes one its author uploaded.
    if (*pictureId != Catalogue::kNoPicture && *pictureId != recipe.pictureId
        && m_catalogue.uploader(*pictureId) != recipe.userId)
        return forbidden(QStringLiteral("This picture is not yours"));
    if (!m_catalogue.updateRecipe(*id, text.name, text.serving, text.description, *pictureId))
        return Answer::error(500, QStringLiteral("Could not save the recipe"));
    return recipeReply(*m_catalogue.recipe(*id));
}

Answer DemoService::deleteRecipe(const Request &request)
{
    const std::optional<int> id = Http::parseId(request.valueOr(QStringLiteral("id")));
    if (!id)
        return badRequest(QStringLiteral("id must be a number"));
    if (const std::optional<Answer> refused = refuseUnlessOwner(request, *id))
        return *refused;
    // Reached after the recipe was found and its owner confirmed, so false here means that the row
    // could not be removed after all.
    if (!m_catalogue.deleteRecipe(*id))
        return Answer::error(404, QStringLiteral("No recipe with that id"));
    return ok();
}

// Adds one line to either list; the flag picks the words and the table. The text is checked before
// the owner, and the count after, so how full a recipe is stays between the service and its
// author.
Answer DemoService::addLine(const Request &request, bool ingredient)
{
    // This one word names the request field, the root of the reply and, with "_id" added, the id
    // element: ingredient leads to ingredient_id.
    const QString kind = ingredient ? QStringLiteral("ingredient") : QStringLiteral("instruction");
    const std::optional<int> recipeId = Http::parseId(request.valueOr(QStringLiteral("recipe_id")));
    if (!recipeId)
        return badRequest(QStringLiteral("recipe_id must be a number"));
    const std::optional<QString> text = request.value(kind);
    if (!text)
        return badRequest(kind + QStringLiteral(" is missing"));
    // A blank line would only show as an empty row.
    if (text->trimmed().isEmpty())
        return badRequest(QStringLiteral("An empty line is not kept"));
    if (text->size() > kMaxLine)
        return badRequest(QStringLiteral("A line may have up to %1 characters").arg(kMaxLine));
    if (const std::optional<Answer> refused = refuseUnlessOwner(request, *recipeId))
        return *refused;
    // SQL cannot bind a table name as a value, so it is chosen from two fixed words and does not
    // come from the request.
    const QString table = ingredient ? QStringLiteral("ingredients") : QStringLiteral("instructions");
    // With 99 lines stored the hundredth is still taken; the one after it is refused.
    if (m_catalogue.lineCount(table, *recipeId) >= kMaxLinesPerRecipe)
        return badRequest(QStringLiteral("A recipe may have up to %1 lines of each kind").arg(kMaxLinesPerRecipe));
    const std::optional<Catalogue::Line> line =
        ingredient ? m_catalogue.addIngredient(*recipeId, *text) : m_catalogue.addInstruction(*recipeId, *text);
    if (!line)
        return Answer::error(500, QStringLiteral("Could not save the line"));
    Xml xml(kind);
    xml.text(QStringLiteral("name"), line->name);
    xml.number(kind + QStringLiteral("_id"), line->id);
    xml.number(QStringLiteral("recipe_id"), line->recipeId);
    return xml.answer();
}

// The request names just the line, so the recipe it belongs to is looked up first, and that
// recipe's owner decides. An unknown line therefore gives 404 even to someone who is not signed
// in.
Answer DemoService::deleteLine(const Request &request, bool ingredient)
{
    const std::optional<int> id = Http::parseId(request.valueOr(QStringLiteral("id")));
    if (!id)
        return badRequest(QStringLiteral("id must be a number"));
    // Ingredients and instructions have their ids in separate tables, so the same flag must pick
    // the table here and the delete call below.
    const int recipeId =
        m_catalogue.recipeOfLine(ingredient ? QStringLiteral("ingredients") : QStringLiteral("instructions"), *id);
    if (recipeId == 0)
        return Answer::error(404, QStringLiteral("No line with that id"));
    if (const std::optional<Answer> refused = refuseUnlessOwner(request, recipeId))
        return *refused;
    const bool deleted = ingredient ? m_catalogue.deleteIngredient(*id) : m_catalogue.deleteInstruction(*id);
    if (!deleted)
        return Answer::error(404, QStringLiteral("No line with that id"));
    return ok();
}

// Stores a picture and answers with its id, which the client then sends as picture_id to
// create_recipe or update_recipe. The session is checked before the multipart body is taken apart.
Answer DemoService::upload(const Request &request)
{
    Answer refusal;
    const std::optional<Sessions::Session> writer = session(request, &refusal);
    if (!writer)
        return refusal;
    // The allowance covers the picture plus its multipart framing, so a picture just under the
    // limit can still pass here; store then judges the picture by itself and reports TooLarge.
    if (request.body.size() > kMaxUploadRequestBytes)
        return Answer::error(413, QStringLiteral("The picture is larger than 8 MiB"));
    const std::optional<Http::FilePart> file =
        Http::multipartFile(request.header("content-type"), request.body, "Filedata");
    if (!file)
        return badRequest(QStringLiteral("Send the picture as the multipart part Filedata"));
    const Pictures::Upload stored = m_pictures->store(file->data, file->fileName);
    switch (stored.error) {
    case Pictures::UploadError::None: break;
    case Pictures::UploadError::TooLarge: return Answer::error(413, QStringLiteral("The picture is larger than 8 MiB"));
    case Pictures::UploadError::NotAnImage:
        return Answer::error(415, QStringLiteral("Only PNG, JPEG, GIF and WebP pictures are taken"));
    case Pictures::UploadError::Storage: return Answer::error(500, QStringLiteral("Could not keep the picture"));
    }

    // The upload belongs to its member, and to the session for picture_id.
    m_catalogue.setUploader(stored.pictureId, writer->member);
    // Keeps the map from growing without end. Tested before the insert, so the entry just made
    // survives the clearing; other sessions get an empty picture_id until their next upload.
    if (m_lastUpload.size() > 10000)
        m_lastUpload.clear();
    m_lastUpload.insert(writer->key, stored.pictureId);

    Xml xml(QStringLiteral("picture"));
    xml.number(QStringLiteral("picture_id"), stored.pictureId);
    return xml.answer();
}

// Tells a client the id of the last picture its session uploaded. The key is the session and not
// the member, so two sessions of one member do not see each other's uploads.
Answer DemoService::pictureId(const Request &request)
{
    // Asks for the live session directly instead of through session(), as nothing is written here.
    // Without a session, or before an upload, the reply holds an empty picture_id rather than an
    // error.
    const std::optional<Sessions::Session> live = m_sessions->live(request);
    const int id = live ? m_lastUpload.value(live->key, 0) : 0;
    Xml xml(QStringLiteral("picture"));
    xml.idOrEmpty(QStringLiteral("picture_id"), id);
    return xml.answer();
}

// Serves addresses of the form picture/image/7/thumb/name.jpg; dispatch has already made sure of
// the five segments, so the indexes are valid.
Answer DemoService::picture(const QStringList &segments)
{
    // One to 80 characters from a small set, and the first may not be a dot, so names such as ".."
    // do not match.
    static const QRegularExpression fileName(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]{0,79}$"));
    const std::optional<int> id = Http::parseId(segments[2]);
    if (!id || !fileName.match(segments[4]).hasMatch())
        return badRequest(QStringLiteral("Bad picture address"));
    const std::optional<QByteArray> jpeg = m_pictures->jpeg(*id, segments[4]);
    if (!jpeg)
        return Answer::error(404, QStringLiteral("No such picture"));
    return Answer::image(*jpeg);
}

// The page for reading a recipe in a browser, reached as top/detail/7. Its errors are small HTML
// pages with a fitting status, unlike the error answers of the other endpoints.
Answer DemoService::detailPage(const QStringList &segments)
{
    // Inserts title and body as they are, so callers must escape text from records first. Both go
    // in through one arg call with two values, which does not search inserted text again: a recipe
    // named "%2" stays as written, where two chained calls would replace it.
    auto htmlPage = [](const QString &title, const QString &body, int status = 200) {
        return Answer::html(
            QStringLiteral("<!DOCTYPE html><html lang=\"ms\"><head><meta charset=\"utf-8\">"
                           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                           "<title>%1 · MyKuvero</title><style>"
                           "body{margin:0;font-family:sans-serif;background:#fdf6ec;color:#3a2a1a}"
                           "header{background:#c0392b;color:#fff;padding:12px 16px;font-weight:bold}"
                           "main{max-width:640px;margin:0 auto;padding:16px}img{width:100%;border-radius:8px}"
                           "h1{margin:12px 0 4px}.meta{color:#7a6a5a;margin:0 0 12px}li{margin:4px 0}"
                           "</style></head><body><header>MyKuvero</header><main>%2</main></body></html>")
                .arg(title, body),
            status);
    };
    const std::optional<int> id = Http::parseId(segments[2]);
    if (!id)
        return htmlPage(QStringLiteral("Ralat"), QStringLiteral("<h1>Alamat tidak sah</h1>"), 400);
    const std::optional<Catalogue::Recipe> recipe = m_catalogue.recipe(*id);
    if (!recipe)
        return htmlPage(QStringLiteral("Tiada"), QStringLiteral("<h1>Kuvero tidak dijumpai</h1>"), 404);

    using Http::htmlEscape;
    QString body;
    // The stored address has no leading slash; the one added here makes it start at the root, or
    // the browser would look for it below top/detail/.
    if (!recipe->pictureUrl.isEmpty())
        body += QStringLiteral("<img src=\"/%1\" alt=\"%2\">").arg(htmlEscape(recipe->pictureUrl), htmlEscape(recipe->name));
    // All four values are passed in a single arg call for the same reason as in htmlPage: a
    // description containing "%1" must come out unchanged.
    body += QStringLiteral("<h1>%1</h1><p class=\"meta\">oleh %2 · %3</p><p>%4</p>")
                .arg(htmlEscape(recipe->name), htmlEscape(recipe->userName), htmlEscape(recipe->serving),
                     htmlEscape(recipe->description));
    const QList<Catalogue::Line> ingredients = m_catalogue.ingredients(*id);
    // A recipe without ingredients gets no heading either, and the steps below follow the same
    // rule. Steps use a numbered list because their order matters.
    if (!ingredients.isEmpty()) {
        body += QStringLiteral("<h2>Bahan-bahan</h2><ul>");
        for (const Catalogue::Line &line : ingredients)
            body += QStringLiteral("<li>%1</li>").arg(htmlEscape(line.name));
        body += QStringLiteral("</ul>");
    }
    const QList<Catalogue::Line> instructions = m_catalogue.instructions(*id);
    if (!instructions.isEmpty()) {
        body += QStringLiteral("<h2>Cara memasak</h2><ol>");
        for (const Catalogue::Line &line : instructions)
            body += QStringLiteral("<li>%1</li>").arg(htmlEscape(line.name));
        body += QStringLiteral("</ol>");
    }
    // The name is escaped once more because body holds its own escaped copy and the title is a
    // separate value.
    return htmlPage(htmlEscape(recipe->name), body);
}
