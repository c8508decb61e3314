#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The service's data in one SQLite file: members, recipes with their lines,
// the glossary and the pictures. Every statement is prepared; values are
// bound, never pasted into SQL.
class Catalogue
{
public:
    static constexpr int kPageSize = 10;
    static constexpr int kNoPicture = 0;

    struct Recipe
    {
        int id = 0;
        QString name, description, serving;
        int categoryId = 0;
        int userId = 0;
        QString userName;
        int pictureId = 0;
        QString pictureUrl;
        QString createdOn, updatedOn;
    };
    struct Line
    {
        int id = 0;
        int recipeId = 0;
        QString name;
    };
    struct Glossary
    {
        int id = 0;
        QString title, description, userName, pictureUrl, createdOn;
    };
    struct User
    {
        int id = 0;
        QString login, digest, email, job, location, birthday, membership, createdAt, fbUserId;
    };
    struct Picture
    {
        int id = 0;
        QString kind;  // "category", "recipe", "glossary" or "upload"
        int style = 0; // what a drawn picture shows: a category id, or 0
        QString name;  // the file name in its address
        QString file;  // uploads: the stored file, relative to the data folder
    };
    struct Page
    {
        int total = 0; // records over all pages
        int pages() const { return (total + kPageSize - 1) / kPageSize; }
    };

    Catalogue() = default;
    ~Catalogue();
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;

    // Opens (and on first use seeds) data-dir/mykuvero.sqlite; with reset,
    // the data folder is emptied and seeded again.
    bool open(const QString &dataDir, bool reset, QString *error);
    QString dataDir() const { return m_dataDir; }
    QSqlDatabase db() const;

    // Recipe lists come newest first (id descending); page counts from 1.
    QList<Recipe> recipes(int page, Page *info);
    QList<Recipe> search(const QString &name, int page, Page *info);
    QList<Recipe> recipesOfUser(int userId);
    QList<Recipe> recipesOfLogin(const QString &login);
    std::optional<Recipe> recipe(int id);
    QList<Line> ingredients(int recipeId);
    QList<Line> instructions(int recipeId);

    QList<Glossary> glossaries(int page, Page *info);

    std::optional<User> userById(int id);
    std::optional<User> userByLogin(const QString &login);
    std::optional<User> userByFbId(const QString &fbUserId);
    int addUser(const User &user); // 0 when the login is taken

    int addRecipe(const Recipe &recipe);
    bool updateRecipe(int id, const QString &name, const QString &serving, const QString &description,
                      int pictureId /* kNoPicture keeps the old one */);
    bool deleteRecipe(int id);
    std::optional<Line> addIngredient(int recipeId, const QString &text);
    std::optional<Line> addInstruction(int recipeId, const QString &text);
    bool deleteIngredient(int id);
    bool deleteInstruction(int id);
    int lineCount(const QString &table, int recipeId);
    // The recipe a line of "ingredients" or "instructions" belongs to; 0 for none.
    int recipeOfLine(const QString &table, int lineId);

    std::optional<Picture> picture(int id);
    int addPicture(const Picture &picture);
    // The member who uploaded a photo; 0 for drawn pictures and unknown ids.
    bool setUploader(int pictureId, int userId);
    int uploader(int pictureId);
    static QString pictureUrl(int id, const QString &name);

    // The category (1..20) whose name is this text, or whose name the text
    // contains as a word; 0 for none.
    int categoryNamed(const QString &text);
    int categoryIn(const QString &recipeName);

    static QString today();

private:
    bool createSchema(QString *error);
    bool seed(QString *error);
    QList<Recipe> readRecipes(class QSqlQuery &query);

    QString m_dataDir;
    QString m_connection;
};
