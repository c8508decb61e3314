/*
 * Keeps the recipe catalogue in one SQLite file: opens or resets the data folder, creates the
 * tables, fills them once from the embedded JSON and answers queries as plain value structs. open
 * must succeed before any other query method is called, since they all reach the database through
 * the connection name it sets. Inserts made while seeding go through the same add methods as later
 * ones and join the seeding transaction because they share that connection. Failures are logged
 * and come back as 0, false, an empty list or nullopt, so callers can't tell an SQL error from a
 * missing row.
 */
#include "Catalogue.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "Passwords.h"

namespace {
// The twenty categories with the pictures the client names by address.
struct CategorySeed
{
    const char *name;
    // Becomes the primary key of the row in pictures, so it must be unique and stay below the
    // ranges used for glossary and recipe pictures.
    int pictureId;
    // Stored as the picture's name, which pictureUrl puts at the end of the address.
    const char *file;
};
// The position decides the category id: index + 1, so Ayam is 1 and Western Food is 20. seed
// writes those ids to the database, while categoryIn computes them from this array at run time.
// Reordering or inserting entries would make the two disagree for a database that is already
// seeded; new entries belong at the end.
constexpr CategorySeed kCategories[] = {
    {"Ayam", 565, "DSCF6102-1.jpg"},      {"Cookies", 702, "Picture_587.jpg"},
    {"Daging", 539, "IMG_6116c.jpg"},     {"Dessert", 730, "DSCF5392.jpg"},
    {"Ikan", 723, "no.jpg"},              {"Kek", 726, "Picture_606.jpg"},
    {"Kuih-muih", 678, "lopess.jpg"},     {"Laksa", 608, "Picture_507.jpg"},
    {"Mee", 764, "DSCF5407.jpg"},         {"Minuman", 624, "jusepalyogurt.jpg"},
    {"Nasi", 595, "DSCF5114.jpg"},        {"Pencicah", 528, "P1000904.jpg"},
    {"Roti", 786, "Egg_Mayo.jpg"},        {"Sayur", 812, "CIMG0781.jpg"},
    {"Seafood", 825, "Resize_of_DSCN4747.jpg"}, {"Snack", 398, "potatochip.jpg"},
    {"Sup", 713, "sup.jpg"},              {"Tart", 685, "EggTart3.jpg"},
    {"Telur", 679, "DSCF5198.jpg"},       {"Western Food", 505, "P1150011.jpg"},
};

// Seeded pictures sit in their own id ranges, clear of the category ones;
// uploads and later pictures continue after the highest.
constexpr int kGlossaryPictureBase = 900;
// Recipe i gets the picture id 1000 + i + 1 and glossary entry i gets 900 + i + 1. The glossary
// range thus holds 100 entries: the 101st would ask for 1001, the id of the first recipe picture,
// and seeding would fail on the duplicate key.
constexpr int kRecipePictureBase = 1000;

// readRecipes picks these columns by index, so both must change together. The inner join on users
// needs an author for each recipe, while the left join keeps recipes without a picture row. The
// trailing space lets callers append their own WHERE or ORDER BY.
constexpr const char *kRecipeColumns =
    "SELECT r.id, r.name, r.description, r.serving, r.category_id, r.user_id, u.login, "
    "r.picture_id, p.name, r.created_on, r.updated_on "
    "FROM recipes r JOIN users u ON u.id = r.user_id LEFT JOIN pictures p ON p.id = r.picture_id ";

// Turns a title into a file name of lower-case ASCII letters, digits and single hyphens. "Nasi
// Lemak (Kukus)" first becomes "nasi-lemak-kukus-" and then loses the last hyphen. Other
// characters, accented letters included, count as separators; a text with nothing usable gives
// "gambar".
QString slug(const QString &text)
{
    QString out;
    for (QChar c : text.toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            out += c;
        else if (!out.endsWith(u'-'))
            out += u'-';
    }
    while (out.endsWith(u'-'))
        out.chop(1);
    while (out.startsWith(u'-'))
        out.remove(0, 1);
    return out.isEmpty() ? QStringLiteral("gambar") : out.left(48);
}

// LIKE with the wildcards of the searched text taken literally.
QString likePattern(const QString &text)
{
    QString escaped = text;
    // The backslash has to be escaped first, or the ones added for % and _ would be doubled again.
    // The text 50%_a ends up as %50\%\_a% and works only in a query that declares ESCAPE '\'.
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

// Runs a prepared and bound query. The failure is logged in any case, and its text is copied out
// only when the caller passes somewhere to put it.
bool exec(QSqlQuery &query, QString *error = nullptr)
{
    if (query.exec())
        return true;
    if (error)
        *error = query.lastError().text();
    qWarning("sql: %s", qPrintable(query.lastError().text()));
    return false;
}
} // namespace

Catalogue::~Catalogue()
{
    // The name is empty until open reaches addDatabase, so an object that was never opened has
    // nothing to remove. Qt wants no live QSqlDatabase handle when a connection is removed; the
    // temporary used for closing is gone by the end of its statement.
    if (!m_connection.isEmpty()) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QSqlDatabase Catalogue::db() const
{
    // Passing false stops Qt from opening a closed connection by itself. Qt allows a connection to
    // be used only from the thread that created it, which binds the catalogue to the thread that
    // called open.
    return QSqlDatabase::database(m_connection, false);
}

QString Catalogue::today()
{
    // The local calendar date as yyyy-MM-dd, a form whose text order is also its date order.
    return QDate::currentDate().toString(Qt::ISODate);
}

QString Catalogue::pictureUrl(int id, const QString &name)
{
    // The address is relative, without host or leading slash: 565 and DSCF6102-1.jpg give
    // picture/image/565/thumb/DSCF6102-1.jpg.
    return QStringLiteral("picture/image/%1/thumb/%2").arg(id).arg(name);
}

// Returns true once the tables exist and the seed data is in place. Whenever it returns false,
// error has been written to, so it must not be null.
bool Catalogue::open(const QString &dataDir, bool reset, QString *error)
{
    QDir dir(dataDir);
    if (reset && dir.exists()) {
        // Only what this service writes there.
        QFile::remove(dir.filePath(QStringLiteral("mykuvero.sqlite")));
        // A journal left behind would belong to the deleted database, and SQLite could try to roll
        // it back into the new one.
        QFile::remove(dir.filePath(QStringLiteral("mykuvero.sqlite-journal")));
        QDir(dir.filePath(QStringLiteral("uploads"))).removeRecursively();
        QDir(dir.filePath(QStringLiteral("cache"))).removeRecursively();
    }
    if (!dir.mkpath(QStringLiteral("uploads")) || !dir.mkpath(QStringLiteral("cache"))) {
        *error = QStringLiteral("cannot create the data folder %1").arg(dataDir);
        return false;
    }
    // canonicalPath gives an empty string for a folder that doesn't exist, so it has to come after
    // the mkpath calls.
    m_dataDir = QDir(dataDir).canonicalPath();
    // Qt keeps connections in one global table by name. A fresh UUID lets several catalogues live
    // in one process without replacing each other's connection.
    m_connection = QStringLiteral("catalogue-") + QUuid::createUuid().toString(QUuid::Id128);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(QDir(m_dataDir).filePath(QStringLiteral("mykuvero.sqlite")));
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    QSqlQuery pragma(db);
    pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (!createSchema(error))
        return false;
    QSqlQuery seeded(db);
    seeded.prepare(QStringLiteral("SELECT value FROM meta WHERE key = 'seeded'"));
    if (!exec(seeded, error))
        return false;
    // The mark is committed together with the seed data, so finding it means an earlier seeding
    // ran to its end. After a failed one it is absent and the next open tries again.
    if (seeded.next())
        return true;
    return seed(error);
}

// Runs at each open and creates only what is missing. A column added to a statement here therefore
// doesn't reach a table that already exists in an older file.
bool Catalogue::createSchema(QString *error)
{
    // NOCASE on login makes "Ali" and "ali" the same account, both for the UNIQUE rule and for
    // comparisons with that column. fb_user_id is UNIQUE too, but SQLite lets any number of rows
    // hold NULL there. AUTOINCREMENT keeps the id of a deleted row from being handed out again.
    static const char *statements[] = {
        "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT)",
        "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " login TEXT NOT NULL UNIQUE COLLATE NOCASE, digest TEXT NOT NULL, email TEXT, job TEXT,"
        " location TEXT, birthday TEXT, membership TEXT, created_at TEXT, fb_user_id TEXT UNIQUE)",
        "CREATE TABLE IF NOT EXISTS categories (id INTEGER PRIMARY KEY, name TEXT NOT NULL, picture_id INTEGER)",
        "CREATE TABLE IF NOT EXISTS pictures (id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL,"
        " style INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL, file TEXT, created_at TEXT)",
        "CREATE TABLE IF NOT EXISTS recipes (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL,"
        " description TEXT, serving TEXT, category_id INTEGER, user_id INTEGER NOT NULL REFERENCES users(id),"
        " picture_id INTEGER, created_on TEXT, updated_on TEXT)",
        "CREATE TABLE IF NOT EXISTS ingredients (id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " recipe_id INTEGER NOT NULL REFERENCES recipes(id) ON DELETE CASCADE, name TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS instructions (id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " recipe_id INTEGER NOT NULL REFERENCES recipes(id) ON DELETE CASCADE, name TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS glossary (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL,"
        " description TEXT, user_id INTEGER REFERENCES users(id), picture_id INTEGER, created_on TEXT)",
        "CREATE TABLE IF NOT EXISTS social_members (id TEXT PRIMARY KEY, name TEXT NOT NULL, email TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS social_tokens (hash TEXT PRIMARY KEY, member_id TEXT NOT NULL,"
        " expires INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS social_posts (id INTEGER PRIMARY KEY AUTOINCREMENT, member_id TEXT NOT NULL,"
        " message TEXT, link TEXT, created INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS sessions (hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL, expires INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS upload_owners (picture_id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL)",
        "CREATE INDEX IF NOT EXISTS ingredients_recipe ON ingredients(recipe_id)",
        "CREATE INDEX IF NOT EXISTS instructions_recipe ON instructions(recipe_id)",
        "CREATE INDEX IF NOT EXISTS recipes_user ON recipes(user_id)",
    };
    // The SQLite driver accepts one statement per query, hence the loop. It stops at the first
    // failure, and the tables created up to then stay.
    for (const char *sql : statements) {
        QSqlQuery query(db());
        query.prepare(QString::fromLatin1(sql));
        if (!exec(query, error))
            return false;
    }
    return true;
}

// Fills an empty database in a single transaction, so it ends up either complete or untouched. The
// order matters: recipes look up their category by name and their author in authorIds, so
// categories and users must be stored first.
bool Catalogue::seed(QString *error)
{
    QFile file(QStringLiteral(":/seed/catalogue.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("the seed catalogue is missing");
        return false;
    }
    const QJsonObject seed = QJsonDocument::fromJson(file.readAll()).object();

    QSqlDatabase database = db();
    database.transaction();
    // Undoes the whole transaction, not only the failing step, and returns false so that callers
    // can write return fail(...). A text taken from lastError is passed as an argument and so is
    // read before the rollback.
    auto fail = [&](const QString &what) {
        database.rollback();
        *error = QStringLiteral("seeding failed: ") + what;
        return false;
    };

    for (int i = 0; i < int(std::size(kCategories)); ++i) {
        const CategorySeed &c = kCategories[i];
        QSqlQuery pic(database);
        pic.prepare(QStringLiteral("INSERT INTO pictures (id, kind, style, name) VALUES (?, 'category', ?, ?)"));
        pic.addBindValue(c.pictureId);
        // For categories the style is the category id, 1 to 20.
        pic.addBindValue(i + 1);
        pic.addBindValue(QString::fromLatin1(c.file));
        QSqlQuery cat(database);
        cat.prepare(QStringLiteral("INSERT INTO categories (id, name, picture_id) VALUES (?, ?, ?)"));
        cat.addBindValue(i + 1);
        cat.addBindValue(QString::fromUtf8(c.name));
        cat.addBindValue(c.pictureId);
        if (!exec(pic) || !exec(cat))
            return fail(QStringLiteral("categories"));
    }

    // Authors. The two demo accounts have passwords (the defaults can be
    // replaced through MYKUVERO_DEMO_PASSWORD_<LOGIN>); the other authors
    // cannot sign in.
    QHash<QString, int> authorIds;
    const QJsonArray authors = seed.value(u"authors").toArray();
    for (const QJsonValue &value : authors) {
        const QJsonObject a = value.toObject();
        User user;
        user.login = a.value(u"login").toString();
        QString password = a.value(u"password").toString();
        // For a login "ani" the variable is MYKUVERO_DEMO_PASSWORD_ANI. It replaces a password the
        // seed data already has; an author without one stays locked even if the variable is set.
        const QByteArray override = qgetenv(("MYKUVERO_DEMO_PASSWORD_" + user.login.toUpper()).toUtf8());
        if (!password.isEmpty() && !override.isEmpty())
            password = QString::fromUtf8(override);
        user.digest = password.isEmpty() ? Passwords::locked() : Passwords::digest(password);
        user.email = a.value(u"email").toString();
        user.job = a.value(u"job").toString();
        user.location = a.value(u"location").toString();
        user.birthday = a.value(u"birthday").toString();
        user.membership = a.value(u"membership").toString();
        user.createdAt = a.value(u"joined").toString();
        // A login that appears twice, even in different case, gives 0 here and ends the seeding.
        const int id = addUser(user);
        if (id == 0)
            return fail(user.login);
        authorIds.insert(user.login, id);
    }

    const QDate firstDay(2023, 1, 7);
    const QJsonArray recipes = seed.value(u"recipes").toArray();
    for (int i = 0; i < recipes.size(); ++i) {
        const QJsonObject r = recipes[i].toObject();
        Recipe recipe;
        recipe.name = r.value(u"name").toString();
        recipe.serving = r.value(u"serving").toString();
        recipe.description = r.value(u"description").toString();
        recipe.categoryId = categoryNamed(r.value(u"category").toString());
        recipe.userId = authorIds.value(r.value(u"author").toString());
        // Both lookups give 0 for a name they don't know. A typing error in the seed data thus
        // stops the seeding instead of storing a recipe without category or author.
        if (recipe.categoryId == 0 || recipe.userId == 0)
            return fail(recipe.name);
        // Dates are derived from the position so that each seeding gives the same ones. Recipe 5
        // is created 45 days after the first, on 2023-02-21, and updated one day later (5 % 4 =
        // 1).
        const QDate day = firstDay.addDays(i * 9);
        recipe.createdOn = day.toString(Qt::ISODate);
        recipe.updatedOn = day.addDays(i % 4).toString(Qt::ISODate);
        Picture picture;
        picture.id = kRecipePictureBase + i + 1;
        picture.kind = QStringLiteral("recipe");
        picture.style = recipe.categoryId;
        picture.name = slug(recipe.name) + QStringLiteral(".jpg");
        recipe.pictureId = addPicture(picture);
        const int id = addRecipe(recipe);
        // Picture and recipe are checked together after both inserts; if only one failed, the
        // rollback removes the other.
        if (id == 0 || recipe.pictureId == 0)
            return fail(recipe.name);
        // Lines are inserted in the order of the JSON array. Their rising ids keep that order,
        // since readLines sorts by id.
        for (const QJsonValue &line : r.value(u"ingredients").toArray())
            if (!addIngredient(id, line.toString()))
                return fail(recipe.name);
        for (const QJsonValue &line : r.value(u"steps").toArray())
            if (!addInstruction(id, line.toString()))
                return fail(recipe.name);
    }

    const QJsonArray glossary = seed.value(u"glossary").toArray();
    for (int i = 0; i < glossary.size(); ++i) {
        const QJsonObject g = glossary[i].toObject();
        Picture picture;
        picture.id = kGlossaryPictureBase + i + 1;
        picture.kind = QStringLiteral("glossary");
        picture.style = i + 1;
        picture.name = slug(g.value(u"title").toString()) + QStringLiteral(".jpg");
        const int pictureId = addPicture(picture);
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral(
            "INSERT INTO glossary (title, description, user_id, picture_id, created_on) VALUES (?, ?, ?, ?, ?)"));
        insert.addBindValue(g.value(u"title").toString());
        insert.addBindValue(g.value(u"description").toString());
        // An unknown author gives 0, which is no user's id, so the foreign key refuses the insert
        // and the seeding fails.
        insert.addBindValue(authorIds.value(g.value(u"author").toString()));
        insert.addBindValue(pictureId);
        // Entries are 11 days apart: the first on 2022-11-02, the second on 2022-11-13.
        insert.addBindValue(QDate(2022, 11, 2).addDays(i * 11).toString(Qt::ISODate));
        if (pictureId == 0 || !exec(insert))
            return fail(g.value(u"title").toString());
    }

    for (const QJsonValue &value : seed.value(u"socialMembers").toArray()) {
        const QJsonObject m = value.toObject();
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("INSERT INTO social_members (id, name, email) VALUES (?, ?, ?)"));
        insert.addBindValue(m.value(u"id").toString());
        insert.addBindValue(m.value(u"name").toString());
        insert.addBindValue(m.value(u"email").toString());
        if (!exec(insert))
            return fail(m.value(u"name").toString());
    }

    // Written last and inside the same transaction, so the mark can't exist without the data it
    // stands for.
    QSqlQuery done(database);
    done.prepare(QStringLiteral("INSERT INTO meta (key, value) VALUES ('seeded', ?)"));
    done.addBindValue(today());
    if (!exec(done))
        return fail(QStringLiteral("meta"));
    if (!database.commit())
        return fail(database.lastError().text());
    return true;
}

// Expects a query that is prepared from kRecipeColumns and bound but not yet run. An SQL error
// gives an empty list, just as no match does.
QList<Catalogue::Recipe> Catalogue::readRecipes(QSqlQuery &query)
{
    QList<Recipe> out;
    if (!exec(query))
        return out;
    while (query.next()) {
        Recipe r;
        r.id = query.value(0).toInt();
        r.name = query.value(1).toString();
        r.description = query.value(2).toString();
        r.serving = query.value(3).toString();
        r.categoryId = query.value(4).toInt();
        r.userId = query.value(5).toInt();
        r.userName = query.value(6).toString();
        r.pictureId = query.value(7).toInt();
        // The address stays empty when the recipe has no picture id or when the left join found no
        // row for it.
        if (r.pictureId > 0 && !query.value(8).isNull())
            r.pictureUrl = pictureUrl(r.pictureId, query.value(8).toString());
        r.createdOn = query.value(9).toString();
        r.updatedOn = query.value(10).toString();
        out.append(r);
    }
    return out;
}

// Newest first, with pages counted from 1. total covers the whole table rather than the page, and
// it keeps its former value if the count fails.
QList<Catalogue::Recipe> Catalogue::recipes(int page, Page *info)
{
    QSqlQuery count(db());
    count.prepare(QStringLiteral("SELECT COUNT(*) FROM recipes"));
    if (exec(count) && count.next())
        info->total = count.value(0).toInt();
    QSqlQuery query(db());
    query.prepare(QString::fromLatin1(kRecipeColumns) + QStringLiteral("ORDER BY r.id DESC LIMIT ? OFFSET ?"));
    query.addBindValue(kPageSize);
    // Widened before multiplying, so a very large page number can't overflow int. Page 1 starts at
    // offset 0; for page 0 the offset is negative, which SQLite treats as 0.
    query.addBindValue(qint64(page - 1) * kPageSize);
    return readRecipes(query);
}

QList<Catalogue::Recipe> Catalogue::search(const QString &name, int page, Page *info)
{
    const QString text = name.trimmed();
    // Set before the early return, so a blank search reports 0 hits. Without that return the
    // pattern would be two bare wildcards and match each recipe.
    info->total = 0;
    if (text.isEmpty())
        return {};
    // A category's name also finds the recipes filed under it.
    const int category = categoryNamed(text);
    // Shared by the count and the page query so that total and rows follow the same condition.
    // Both must bind the pattern first and the category second. LIKE ignores case for ASCII
    // letters in SQLite.
    const QString where = QStringLiteral("WHERE r.name LIKE ? ESCAPE '\\' OR r.category_id = ? ");
    QSqlQuery count(db());
    // Counts without joining users. The foreign key gives each recipe an existing author, so the
    // inner join in the page query drops no row and the numbers agree.
    count.prepare(QStringLiteral("SELECT COUNT(*) FROM recipes r ") + where);
    count.addBindValue(likePattern(text));
    count.addBindValue(category);
    if (exec(count) && count.next())
        info->total = count.value(0).toInt();
    QSqlQuery query(db());
    query.prepare(QString::fromLatin1(kRecipeColumns) + where + QStringLiteral("ORDER BY r.id DESC LIMIT ? OFFSET ?"));
    query.addBindValue(likePattern(text));
    query.addBindValue(category);
    query.addBindValue(kPageSize);
    query.addBindValue(qint64(page - 1) * kPageSize);
    return readRecipes(query);
}

// Not paged: returns the user's whole list, newest first.
QList<Catalogue::Recipe> Catalogue::recipesOfUser(int userId)
{
    QSqlQuery query(db());
    query.prepare(QString::fromLatin1(kRecipeColumns) + QStringLiteral("WHERE r.user_id = ? ORDER BY r.id DESC"));
    query.addBindValue(userId);
    return readRecipes(query);
}

QList<Catalogue::Recipe> Catalogue::recipesOfLogin(const QString &login)
{
    QSqlQuery query(db());
    // The comparison takes the NOCASE collation of the login column, so the case of ASCII letters
    // doesn't matter. An unknown login gives an empty list.
    query.prepare(QString::fromLatin1(kRecipeColumns) + QStringLiteral("WHERE u.login = ? ORDER BY r.id DESC"));
    query.addBindValue(login);
    return readRecipes(query);
}

std::optional<Catalogue::Recipe> Catalogue::recipe(int id)
{
    QSqlQuery query(db());
    query.prepare(QString::fromLatin1(kRecipeColumns) + QStringLiteral("WHERE r.id = ?"));
    query.addBindValue(id);
    const QList<Recipe> found = readRecipes(query);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

namespace {
// Sorting by id gives the lines in the order they were added, which is the order of the steps in a
// recipe.
QList<Catalogue::Line> readLines(const QSqlDatabase &db, const QString &table, int recipeId)
{
    QList<Catalogue::Line> out;
    QSqlQuery query(db);
    // The table name is one of two constants, never outside input.
    query.prepare(QStringLiteral("SELECT id, recipe_id, name FROM %1 WHERE recipe_id = ? ORDER BY id").arg(table));
    query.addBindValue(recipeId);
    if (!exec(query))
        return out;
    while (query.next())
        out.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString()});
    return out;
}

// Gives back the stored line with its new id, without reading it again. A recipe id that doesn't
// exist is refused by the foreign key and gives nullopt.
std::optional<Catalogue::Line> insertLine(const QSqlDatabase &db, const QString &table, int recipeId,
                                          const QString &text)
{
    QSqlQuery query(db);
    // SQL can't bind a table name as a value, so it is put into the text; only the recipe id and
    // the line are bound.
    query.prepare(QStringLiteral("INSERT INTO %1 (recipe_id, name) VALUES (?, ?)").arg(table));
    query.addBindValue(recipeId);
    query.addBindValue(text);
    if (!exec(query))
        return std::nullopt;
    return Catalogue::Line{query.lastInsertId().toInt(), recipeId, text};
}

bool deleteById(const QSqlDatabase &db, const QString &table, int id)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(table));
    query.addBindValue(id);
    // A DELETE that matches nothing is no SQL error, so the row count is what tells the caller
    // whether the id existed.
    return exec(query) && query.numRowsAffected() > 0;
}
} // namespace

QList<Catalogue::Line> Catalogue::ingredients(int recipeId)
{
    return readLines(db(), QStringLiteral("ingredients"), recipeId);
}

QList<Catalogue::Line> Catalogue::instructions(int recipeId)
{
    return readLines(db(), QStringLiteral("instructions"), recipeId);
}

int Catalogue::lineCount(const QString &table, int recipeId)
{
    // The name goes into the SQL text, so callers must pass one of these two constants. Q_ASSERT
    // checks this in debug builds only.
    Q_ASSERT(table == u"ingredients" || table == u"instructions");
    QSqlQuery query(db());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE recipe_id = ?").arg(table));
    query.addBindValue(recipeId);
    return exec(query) && query.next() ? query.value(0).toInt() : 0;
}

// Pages like recipes, but in ascending id order, so the oldest entries come first. The left joins
// keep entries whose user or picture is missing; their name or address is then empty.
QList<Catalogue::Glossary> Catalogue::glossaries(int page, Page *info)
{
    QSqlQuery count(db());
    count.prepare(QStringLiteral("SELECT COUNT(*) FROM glossary"));
    if (exec(count) && count.next())
        info->total = count.value(0).toInt();
    QSqlQuery query(db());
    query.prepare(QStringLiteral(
        "SELECT g.id, g.title, g.description, u.login, g.picture_id, p.name, g.created_on FROM glossary g "
        "LEFT JOIN users u ON u.id = g.user_id LEFT JOIN pictures p ON p.id = g.picture_id "
        "ORDER BY g.id LIMIT ? OFFSET ?"));
    query.addBindValue(kPageSize);
    query.addBindValue(qint64(page - 1) * kPageSize);
    QList<Glossary> out;
    if (!exec(query))
        return out;
    while (query.next()) {
        Glossary g;
        g.id = query.value(0).toInt();
        g.title = query.value(1).toString();
        g.description = query.value(2).toString();
        g.userName = query.value(3).toString();
        if (!query.value(5).isNull())
            g.pictureUrl = pictureUrl(query.value(4).toInt(), query.value(5).toString());
        g.createdOn = query.value(6).toString();
        out.append(g);
    }
    return out;
}

namespace {
// Reads the first row only, which is enough because the callers filter on id, login or fb_user_id,
// each unique. No match and an SQL error both give nullopt.
std::optional<Catalogue::User> readUser(QSqlQuery &query)
{
    if (!exec(query) || !query.next())
        return std::nullopt;
    Catalogue::User u;
    u.id = query.value(0).toInt();
    u.login = query.value(1).toString();
    u.digest = query.value(2).toString();
    u.email = query.value(3).toString();
    u.job = query.value(4).toString();
    u.location = query.value(5).toString();
    u.birthday = query.value(6).toString();
    u.membership = query.value(7).toString();
    u.createdAt = query.value(8).toString();
    u.fbUserId = query.value(9).toString();
    return u;
}
// The order must match the indexes in readUser, and the trailing space is needed for the WHERE
// that callers append.
constexpr const char *kUserColumns =
    "SELECT id, login, digest, email, job, location, birthday, membership, created_at, fb_user_id FROM users ";
} // namespace

std::optional<Catalogue::User> Catalogue::userById(int id)
{
    QSqlQuery query(db());
    query.prepare(QString::fromLatin1(kUserColumns) + QStringLiteral("WHERE id = ?"));
    query.addBindValue(id);
    return readUser(query);
}

std::optional<Catalogue::User> Catalogue::userByLogin(const QString &login)
{
    QSqlQuery query(db());
    // Finds the account whatever the case of ASCII letters in login, through the collation of the
    // column; the returned login has the stored spelling.
    query.prepare(QString::fromLatin1(kUserColumns) + QStringLiteral("WHERE login = ?"));
    query.addBindValue(login);
    return readUser(query);
}

std::optional<Catalogue::User> Catalogue::userByFbId(const QString &fbUserId)
{
    QSqlQuery query(db());
    // Accounts without such an id hold NULL, which is never equal to a bound value, so this can't
    // return one of them.
    query.prepare(QString::fromLatin1(kUserColumns) + QStringLiteral("WHERE fb_user_id = ?"));
    query.addBindValue(fbUserId);
    return readUser(query);
}

// Returns the new id, or 0 when nothing was stored. OR IGNORE turns a login or fb_user_id that is
// already taken into an insert of no rows instead of an SQL error, so this case isn't logged.
int Catalogue::addUser(const User &user)
{
    QSqlQuery query(db());
    query.prepare(QStringLiteral(
        "INSERT OR IGNORE INTO users (login, digest, email, job, location, birthday, membership, created_at, fb_user_id)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(user.login);
    query.addBindValue(user.digest);
    query.addBindValue(user.email);
    query.addBindValue(user.job);
    query.addBindValue(user.location);
    query.addBindValue(user.birthday);
    query.addBindValue(user.membership);
    query.addBindValue(user.createdAt.isEmpty() ? today() : user.createdAt);
    // An empty id is stored as NULL because UNIQUE admits many NULLs but only one empty string;
    // otherwise the second account without an id would be rejected.
    query.addBindValue(user.fbUserId.isEmpty() ? QVariant() : QVariant(user.fbUserId));
    // The row count must be checked before lastInsertId: after an ignored insert SQLite still
    // reports the id of an earlier one, and the caller would get another row's id.
    if (!exec(query) || query.numRowsAffected() != 1)
        return 0;
    return query.lastInsertId().toInt();
}

// Returns the new id or 0. userId must name an existing user, or the foreign key refuses the row;
// empty dates become today, which lets seeding supply its own.
int Catalogue::addRecipe(const Recipe &recipe)
{
    QSqlQuery query(db());
    query.prepare(QStringLiteral(
        "INSERT INTO recipes (name, description, serving, category_id, user_id, picture_id, created_on, updated_on)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(recipe.name);
    query.addBindValue(recipe.description);
    query.addBindValue(recipe.serving);
    query.addBindValue(recipe.categoryId);
    query.addBindValue(recipe.userId);
    query.addBindValue(recipe.pictureId);
    query.addBindValue(recipe.createdOn.isEmpty() ? today() : recipe.createdOn);
    query.addBindValue(recipe.updatedOn.isEmpty() ? today() : recipe.updatedOn);
    return exec(query) ? query.lastInsertId().toInt() : 0;
}

// Category, author and creation date are left alone, and updated_on is set to today. A pictureId
// of 0 or less keeps the current picture. Returns false when no recipe has this id.
bool Catalogue::updateRecipe(int id, const QString &name, const QString &serving, const QString &description,
                             int pictureId)
{
    QSqlQuery query(db());
    query.prepare(QStringLiteral(
        "UPDATE recipes SET name = ?, serving = ?, description = ?, updated_on = ?,"
        " picture_id = CASE WHEN ? > 0 THEN ? ELSE picture_id END WHERE id = ?"));
    query.addBindValue(name);
    query.addBindValue(serving);
    query.addBindValue(description);
    query.addBindValue(today());
    // Bound twice because the CASE has two placeholders for it: one for the test and one for the
    // new value.
    query.addBindValue(pictureId);
    query.addBindValue(pictureId);
    query.addBindValue(id);
    return exec(query) && query.numRowsAffected() > 0;
}

bool Catalogue::deleteRecipe(int id)
{
    // The cascade also removes the recipe's ingredients and instructions. Its rows in pictures and
    // upload_owners stay.
    return deleteById(db(), QStringLiteral("recipes"), id);
}

std::optional<Catalogue::Line> Catalogue::addIngredient(int recipeId, const QString &text)
{
    return insertLine(db(), QStringLiteral("ingredients"), recipeId, text);
}

std::optional<Catalogue::Line> Catalogue::addInstruction(int recipeId, const QString &text)
{
    return insertLine(db(), QStringLiteral("instructions"), recipeId, text);
}

bool Catalogue::deleteIngredient(int id)
{
    return deleteById(db(), QStringLiteral("ingredients"), id);
}

bool Catalogue::deleteInstruction(int id)
{
    return deleteById(db(), QStringLiteral("instructions"), id);
}

// Tells which recipe an ingredient or instruction belongs to. Here the table name is checked at
// run time, before it goes into the SQL text. An unknown table, a missing line and a failed query
// all give 0, which is never a real recipe id because AUTOINCREMENT starts at 1.
int Catalogue::recipeOfLine(const QString &table, int lineId)
{
    if (table != u"ingredients" && table != u"instructions")
        return 0;
    QSqlQuery query(db());
    query.prepare(QStringLiteral("SELECT recipe_id FROM %1 WHERE id = ?").arg(table));
    query.addBindValue(lineId);
    return exec(query) && query.next() ? query.value(0).toInt() : 0;
}

// Each picture has at most one owner: a second call for the same picture replaces the first.
bool Catalogue::setUploader(int pictureId, int userId)
{
    QSqlQuery query(db());
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO upload_owners (picture_id, user_id) VALUES (?, ?)"));
    query.addBindValue(pictureId);
    query.addBindValue(userId);
    return exec(query);
}

// 0 means that no owner is recorded, which holds for seeded pictures because seed doesn't call
// setUploader. User ids start at 1, so the two can't be confused.
int Catalogue::uploader(int pictureId)
{
    QSqlQuery query(db());
    query.prepare(QStringLiteral("SELECT user_id FROM upload_owners WHERE picture_id = ?"));
    query.addBindValue(pictureId);
    return exec(query) && query.next() ? query.value(0).toInt() : 0;
}

std::optional<Catalogue::Picture> Catalogue::picture(int id)
{
    QSqlQuery query(db());
    query.prepare(QStringLiteral("SELECT id, kind, style, name, file FROM pictures WHERE id = ?"));
    query.addBindValue(id);
    if (!exec(query) || !query.next())
        return std::nullopt;
    // A NULL file, as addPicture stores for a picture without one, comes back as an empty string.
    return Picture{query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt(),
                   query.value(3).toString(), query.value(4).toString()};
}

// With an id above 0 the picture takes exactly that id, and a taken one fails with 0. Otherwise
// NULL is bound and SQLite picks the next id above the highest ever used: after seeding 40
// recipes, whose pictures end at 1040, the next is 1041.
int Catalogue::addPicture(const Picture &picture)
{
    QSqlQuery query(db());
    query.prepare(QStringLiteral("INSERT INTO pictures (id, kind, style, name, file, created_at) VALUES (?, ?, ?, ?, ?, ?)"));
    query.addBindValue(picture.id > 0 ? QVariant(picture.id) : QVariant());
    query.addBindValue(picture.kind);
    query.addBindValue(picture.style);
    query.addBindValue(picture.name);
    query.addBindValue(picture.file.isEmpty() ? QVariant() : QVariant(picture.file));
    query.addBindValue(today());
    return exec(query) ? query.lastInsertId().toInt() : 0;
}

// Compares the whole name, ignoring outer spaces and the case of ASCII letters: " kuih-MUIH "
// gives 7. Returns 0 when no category has that name.
int Catalogue::categoryNamed(const QString &text)
{
    QSqlQuery query(db());
    query.prepare(QStringLiteral("SELECT id FROM categories WHERE lower(name) = lower(?)"));
    query.addBindValue(text.trimmed());
    return exec(query) && query.next() ? query.value(0).toInt() : 0;
}

// Guesses a category from a recipe's name, or gives 0. "Mee Telur" matches Mee (9) and then the
// longer Telur (19), so 19 wins. In "Nasi Ayam" both names have four letters, and the one earlier
// in the array, Ayam (1), is kept.
int Catalogue::categoryIn(const QString &recipeName)
{
    // The longest category name that stands in the recipe's name as a word.
    int best = 0;
    qsizetype bestLength = 0;
    for (int i = 0; i < int(std::size(kCategories)); ++i) {
        const QString name = QString::fromUtf8(kCategories[i].name);
        // The word boundaries keep Sup from matching inside "Superb". The name is escaped so that
        // its characters are taken literally in the pattern.
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)),
                                      QRegularExpression::CaseInsensitiveOption);
        // Strictly longer, so a tie keeps the earlier match; testing the length first also skips
        // matching names that couldn't win.
        if (name.size() > bestLength && word.match(recipeName).hasMatch()) {
            best = i + 1;
            bestLength = name.size();
        }
    }
    return best;
}
