#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <memory>

#include "Catalogue.h"
#include "Http.h"
#include "Pictures.h"
#include "SocialNetwork.h"

class QHttpServer;

// The web service the app talks to: every endpoint of its protocol, the
// photo upload, the pictures, the public recipe pages and the social
// network's stand-in, over Qt HttpServer.
class DemoService : public QObject
{
    Q_OBJECT

public:
    explicit DemoService(QObject *parent = nullptr);
    ~DemoService() override;

    bool open(const QString &dataDir, bool reset, QString *error);
    // The port listened on (a free one for port 0), or 0 on failure.
    quint16 listen(const QHostAddress &host, quint16 port);

    Http::Answer dispatch(const Http::Request &request);

private:
    Http::Answer recipeList(const QList<Catalogue::Recipe> &recipes, std::optional<int> totalPages);
    Http::Answer fetchRecipes(const Http::Request &request);
    Http::Answer searchRecipe(const Http::Request &request);
    Http::Answer userRecipes(const Http::Request &request);
    Http::Answer fetchDetails(const Http::Request &request);
    Http::Answer fetchGlossaries(const Http::Request &request);
    Http::Answer verifyUser(const Http::Request &request);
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
    Http::Answer detailPage(const QStringList &segments);

    Catalogue m_catalogue;
    std::unique_ptr<Pictures> m_pictures;
    std::unique_ptr<SocialNetwork> m_social;
    std::unique_ptr<QHttpServer> m_server;
    // Upload cookie digest -> the picture last uploaded with it.
    QHash<QByteArray, int> m_lastUpload;
};
