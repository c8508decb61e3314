#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <memory>

#include "Catalogue.h"
#include "Http.h"
#include "HttpServer.h"
#include "Pictures.h"
#include "Sessions.h"
#include "SignInThrottle.h"
#include "SocialNetwork.h"

class QCommandLineParser;

// The web service the app talks to: every endpoint of its protocol, the
// photo upload, the pictures, the public recipe pages and the social
// network's stand-in, over its own bounded HTTP listener.
class DemoService : public QObject
{
    Q_OBJECT

public:
    explicit DemoService(QObject *parent = nullptr);
    ~DemoService() override;

    // The command-line options for limits, timeouts and the public address.
    static void addOptions(QCommandLineParser &parser);
    bool configure(const QCommandLineParser &parser, QString *error);

    bool open(const QString &dataDir, bool reset, QString *error);
    // The port listened on (a free one for port 0), or 0 on failure.
    quint16 listen(const QHostAddress &host, quint16 port);
    // http://host:port/, an IPv6 host in brackets.
    static QString baseUrl(const QHostAddress &host, quint16 port);

    void handle(const Http::Request &request, const Http::Server::Respond &respond);
    Http::Answer dispatch(const Http::Request &request);

private:
    Http::Answer recipeList(const QList<Catalogue::Recipe> &recipes, std::optional<int> totalPages);
    Http::Answer fetchRecipes(const Http::Request &request);
    Http::Answer searchRecipe(const Http::Request &request);
    Http::Answer userRecipes(const Http::Request &request);
    Http::Answer fetchDetails(const Http::Request &request);
    Http::Answer fetchGlossaries(const Http::Request &request);
    void verifyUser(const Http::Request &request, const Http::Server::Respond &respond);
    Http::Answer checkPassword(const Http::Request &request, const QString &login, bool *accepted);
    Http::Answer fbConnect(const Http::Request &request);
    Http::Answer saveUser(const Http::Request &request);
    Http::Answer createRecipe(const Http::Request &request);
    Http::Answer updateRecipe(const Http::Request &request);
    Http::Answer deleteRecipe(const Http::Request &request);
    Http::Answer addLine(const Http::Request &request, bool ingredient);
    Http::Answer deleteLine(const Http::Request &request, bool ingredient);
    Http::Answer upload(const Http::Request &request);
    Http::Answer pictureId(const Http::Request &request);
    Http::Answer picture(const QStringList &segments);
    // The request's live session, or the refusal to answer instead.
    std::optional<Sessions::Session> session(const Http::Request &request, Http::Answer *refusal);
    // A refusal unless the session's member owns the recipe (then *loaded, when
    // given, is the recipe as read for the check).
    std::optional<Http::Answer> refuseUnlessOwner(const Http::Request &request, int recipeId,
                                                  Catalogue::Recipe *loaded = nullptr);
    Http::Answer signedIn(Http::Answer answer, int userId);
    Http::Answer detailPage(const QStringList &segments);

    Catalogue m_catalogue;
    std::unique_ptr<Pictures> m_pictures;
    std::unique_ptr<SocialNetwork> m_social;
    std::unique_ptr<Sessions> m_sessions;
    std::unique_ptr<Http::Server> m_server;
    Http::Limits m_limits;
    SignInThrottle::Rule m_throttleRule;
    std::unique_ptr<SignInThrottle> m_throttle;
    QString m_publicUrl;
    // Session digest -> the picture last uploaded in it.
    QHash<QByteArray, int> m_lastUpload;
};
