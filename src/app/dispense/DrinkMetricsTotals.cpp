/*
 * Keeps running totals of the drink history in the same SQLite database, so that sums per recipe
 * and per product are read from small tables instead of the whole of DrinkLog. Triggers on
 * DrinkLog carry each change of a history row into the totals within the same statement; the C++
 * code only makes, checks and reads them. inPlace tests that the tables and triggers exist in this
 * version, consistent compares their sums with the history, and build makes them anew. readRecipes
 * and readProducts then fill a struct_RefreshData and need the tables in place.
 */
#include "DrinkMetricsTotals.h"

#include <QDebug>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Bumped whenever the tables or triggers change: a file with another
// version gets its totals made anew from the history.
const int kVersion = 1;

// The keys of a history row (old. or new.), as the totals hold them.
#define RECIPE_KEY(row) "RecipeID = COALESCE(" row ".RecipeID, '') AND SizeIndex = COALESCE(" row ".SizeIndex, -1)"
#define PRODUCT_KEY(row) "ProductID = COALESCE(" row ".ProductID, '') AND Second = 0"
// Second products share the table of the first ones, told apart by Second = 1, so one product can
// have a row in each role.
#define SECOND_KEY(row) "ProductID = COALESCE(" row ".AltProductID, '') AND Second = 1"
// The parentheses belong to the macro: it is used after NOT and joined by AND, where a bare OR
// would bind wrongly.
#define RECIPE_MOVED                                                                                                   \
    "(COALESCE(old.RecipeID, '') <> COALESCE(new.RecipeID, '') OR COALESCE(old.SizeIndex, -1) <> "                     \
    "COALESCE(new.SizeIndex, -1))"
// Has no parentheses of its own, so a NOT in front of it needs them at the place of use.
#define PRODUCT_MOVED "COALESCE(old.ProductID, '') <> COALESCE(new.ProductID, '')"
#define SECOND_MOVED "COALESCE(old.AltProductID, '') <> COALESCE(new.AltProductID, '')"

// What one history row adds to (+) or takes from (-) each total.
#define ADD_RECIPE(row, sign, condition)                                                                               \
    "INSERT OR IGNORE INTO DrinkTotals SELECT COALESCE(" row ".RecipeID, ''), COALESCE(" row ".SizeIndex, -1), 0, "    \
    "0, 0, " row ".id WHERE " condition ";"                                                                            \
    "UPDATE DrinkTotals SET Rows = Rows " sign " 1, Count = Count " sign " COALESCE(" row ".Count, 0), "               \
    "CountLife = CountLife " sign " COALESCE(" row ".CountLife, 0), FirstId = MIN(FirstId, " row ".id) "               \
    "WHERE " RECIPE_KEY(row) " AND " condition ";"
// The INSERT makes a zero row when the key has none yet and is ignored otherwise, so the UPDATE
// finds a row to change. A first drink with Usage 8 thus goes in as 0 rows and 0 usage, then
// becomes 1 and 8. The condition stands in both statements because a trigger body has no branches:
// in the move trigger it turns off the parts whose key did not change.
#define ADD_PRODUCT(row, sign, condition, key, id, usage, usageLife, second)                                           \
    "INSERT OR IGNORE INTO DrinkProductTotals SELECT COALESCE(" row "." id ", ''), " second ", 0, 0, 0, " row ".id "   \
    "WHERE " condition ";"                                                                                             \
    "UPDATE DrinkProductTotals SET Rows = Rows " sign " 1, Usage = Usage " sign " COALESCE(" row "." usage ", 0), "    \
    "UsageLife = UsageLife " sign " COALESCE(" row "." usageLife ", 0), FirstId = MIN(FirstId, " row ".id) "           \
    "WHERE " key " AND " condition ";"
#define ADD_FIRST(row, sign, condition)                                                                                \
    ADD_PRODUCT(row, sign, condition, PRODUCT_KEY(row), "ProductID", "Usage", "UsageLife", "0")
#define ADD_SECOND(row, sign, condition)                                                                               \
    ADD_PRODUCT(row, sign, condition, SECOND_KEY(row), "AltProductID", "AltUsage", "AltUsageLife", "1")
// Must come after the subtracting statements: a key whose last history row has gone is left with
// Rows = 0 and would stay as an empty entry.
#define DROP_EMPTY "DELETE FROM DrinkTotals WHERE Rows <= 0; DELETE FROM DrinkProductTotals WHERE Rows <= 0;"

// The order of the columns matters: kFill and the ADD_ macros insert by position, without a column
// list. The keys are NOT NULL, which is why a missing id is stored as '' and a missing size as -1.
const char *const kTables[] = {
    "CREATE TABLE DrinkTotals (RecipeID TEXT NOT NULL, SizeIndex INT NOT NULL, Rows INT NOT NULL, Count INT NOT NULL, "
    "CountLife INT NOT NULL, FirstId INT NOT NULL, PRIMARY KEY (RecipeID, SizeIndex)) WITHOUT ROWID",
    "CREATE TABLE DrinkProductTotals (ProductID TEXT NOT NULL, Second INT NOT NULL, Rows INT NOT NULL, "
    "Usage REAL NOT NULL, UsageLife REAL NOT NULL, FirstId INT NOT NULL, PRIMARY KEY (ProductID, Second)) WITHOUT ROWID",
    "CREATE TABLE DrinkTotalsState (Version INT NOT NULL)",
};

// GROUP BY 1 means the first result column, after COALESCE. Grouping by the raw column would give
// NULL and '' a group each, and the second of them would break the primary key.
const char *const kFill[] = {
    "INSERT INTO DrinkTotals SELECT COALESCE(RecipeID, ''), COALESCE(SizeIndex, -1), COUNT(*), "
    "COALESCE(SUM(Count), 0), COALESCE(SUM(CountLife), 0), MIN(id) FROM DrinkLog GROUP BY 1, 2",
    "INSERT INTO DrinkProductTotals SELECT COALESCE(ProductID, ''), 0, COUNT(*), COALESCE(SUM(Usage), 0), "
    "COALESCE(SUM(UsageLife), 0), MIN(id) FROM DrinkLog GROUP BY 1",
    "INSERT INTO DrinkProductTotals SELECT COALESCE(AltProductID, ''), 1, COUNT(*), COALESCE(SUM(AltUsage), 0), "
    "COALESCE(SUM(AltUsageLife), 0), MIN(id) FROM DrinkLog GROUP BY 1",
};

// Rows deleted keep the first-row ids of what remains (a product keeps its
// place in the list when one recipe's history goes).
const char *const kDeleteTrigger =
    "CREATE TRIGGER DrinkTotalsDelete AFTER DELETE ON DrinkLog BEGIN " ADD_RECIPE("old", "-", "1")
        ADD_FIRST("old", "-", "1") ADD_SECOND("old", "-", "1") DROP_EMPTY " END";

// The triggers for changed figures stand back when their key changes too, as the move trigger then
// carries the whole row. If a row goes from recipe A to B while Count goes from 3 to 4, the move
// takes 3 from A and adds 4 to B; the count trigger would add 1 more to B.
const char *const kTriggers[] = {
    "CREATE TRIGGER DrinkTotalsInsert AFTER INSERT ON DrinkLog BEGIN " ADD_RECIPE("new", "+", "1")
        ADD_FIRST("new", "+", "1") ADD_SECOND("new", "+", "1") " END",
    // A drink, a take-back or a clear: the row keeps its keys.
    "CREATE TRIGGER DrinkTotalsCount AFTER UPDATE OF Count, CountLife ON DrinkLog WHEN NOT " RECIPE_MOVED " BEGIN "
    "UPDATE DrinkTotals SET Count = Count + COALESCE(new.Count, 0) - COALESCE(old.Count, 0), "
    "CountLife = CountLife + COALESCE(new.CountLife, 0) - COALESCE(old.CountLife, 0) WHERE " RECIPE_KEY("new") "; END",
    "CREATE TRIGGER DrinkTotalsUsage AFTER UPDATE OF Usage, UsageLife ON DrinkLog WHEN NOT (" PRODUCT_MOVED ") BEGIN "
    "UPDATE DrinkProductTotals SET Usage = Usage + COALESCE(new.Usage, 0) - COALESCE(old.Usage, 0), "
    "UsageLife = UsageLife + COALESCE(new.UsageLife, 0) - COALESCE(old.UsageLife, 0) WHERE " PRODUCT_KEY("new") "; END",
    "CREATE TRIGGER DrinkTotalsAltUsage AFTER UPDATE OF AltUsage, AltUsageLife ON DrinkLog WHEN NOT (" SECOND_MOVED
    ") BEGIN "
    "UPDATE DrinkProductTotals SET Usage = Usage + COALESCE(new.AltUsage, 0) - COALESCE(old.AltUsage, 0), "
    "UsageLife = UsageLife + COALESCE(new.AltUsageLife, 0) - COALESCE(old.AltUsageLife, 0) WHERE " SECOND_KEY("new")
    "; END",
    // A row given other keys (never by the store): its whole figures move.
    "CREATE TRIGGER DrinkTotalsMove AFTER UPDATE OF RecipeID, SizeIndex, ProductID, AltProductID ON DrinkLog WHEN "
    RECIPE_MOVED " OR " PRODUCT_MOVED " OR " SECOND_MOVED " BEGIN " ADD_RECIPE("old", "-", RECIPE_MOVED)
        ADD_RECIPE("new", "+", RECIPE_MOVED) ADD_FIRST("old", "-", PRODUCT_MOVED) ADD_FIRST("new", "+", PRODUCT_MOVED)
            ADD_SECOND("old", "-", SECOND_MOVED) ADD_SECOND("new", "+", SECOND_MOVED) DROP_EMPTY " END",
    kDeleteTrigger,
};

// Must name everything that kTables and kTriggers create: build drops by this list, and a CREATE
// fails on an object left standing. inPlace asks for the same names.
const char *const kObjects[] = {"DrinkTotals",      "DrinkProductTotals", "DrinkTotalsState", "DrinkTotalsInsert",
                                "DrinkTotalsCount", "DrinkTotalsUsage",   "DrinkTotalsAltUsage", "DrinkTotalsMove",
                                "DrinkTotalsDelete"};

bool run(QSqlQuery &q, const QString &statement)
{
    if (q.exec(statement))
        return true;
    qWarning().noquote() << "Drink totals: " + q.lastError().text() + " in: " + statement.left(120);
    return false;
}

bool runAll(QSqlQuery &q, std::initializer_list<const char *> statements)
{
    for (const char *statement : statements) {
        if (!run(q, QLatin1String(statement)))
            return false;
    }
    return true;
}

bool near(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(a)); }

// Commits when the function opened the transaction itself.
struct Transaction {
    QSqlDatabase &db;
    // False when a transaction is already open, since SQLite refuses a second BEGIN; the outer one
    // then decides about the work done here.
    bool own;
    explicit Transaction(QSqlDatabase &d)
        : db(d)
        , own(d.transaction())
    {
    }
    // There is no destructor to end the transaction, so every path of a user must come through
    // here once.
    bool finish(bool ok)
    {
        if (!own)
            return ok;
        // A failed commit falls through to the rollback, so that no transaction stays open on the
        // connection.
        if (ok && db.commit())
            return true;
        db.rollback();
        return false;
    }
};

} // namespace

bool DrinkMetricsTotals_c::inPlace(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE name LIKE 'DrinkTotals%' OR name = 'DrinkProductTotals'")))
        return false;
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    for (const char *object : kObjects) {
        if (!names.contains(QLatin1String(object)))
            return false;
    }
    // Exactly one version row is accepted: none, a second one or another number counts as not in
    // place.
    return q.exec(QStringLiteral("SELECT Version FROM DrinkTotalsState")) && q.next() && q.value(0).toInt() == kVersion
           && !q.next();
}

// Compares sums over the whole tables, not key by key. A failed query, such as on a missing table,
// counts as inconsistent.
bool DrinkMetricsTotals_c::consistent(const QSqlDatabase &db)
{
    QSqlQuery history(db);
    QSqlQuery totals(db);
    if (!history.exec(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(Count), 0), COALESCE(SUM(CountLife), 0), "
                                     "COALESCE(SUM(Usage), 0), COALESCE(SUM(UsageLife), 0), COALESCE(SUM(AltUsage), 0), "
                                     "COALESCE(SUM(AltUsageLife), 0) FROM DrinkLog"))
        || !history.next())
        return false;
    if (!totals.exec(QStringLiteral(
            "SELECT (SELECT COALESCE(SUM(Rows), 0) FROM DrinkTotals), (SELECT COALESCE(SUM(Count), 0) FROM DrinkTotals), "
            "(SELECT COALESCE(SUM(CountLife), 0) FROM DrinkTotals), "
            "(SELECT COALESCE(SUM(Rows), 0) FROM DrinkProductTotals WHERE Second = 0), "
            "(SELECT COALESCE(SUM(Usage), 0) FROM DrinkProductTotals WHERE Second = 0), "
            "(SELECT COALESCE(SUM(UsageLife), 0) FROM DrinkProductTotals WHERE Second = 0), "
            "(SELECT COALESCE(SUM(Rows), 0) FROM DrinkProductTotals WHERE Second = 1), "
            "(SELECT COALESCE(SUM(Usage), 0) FROM DrinkProductTotals WHERE Second = 1), "
            "(SELECT COALESCE(SUM(UsageLife), 0) FROM DrinkProductTotals WHERE Second = 1)"))
        || !totals.next())
        return false;
    const qint64 rows = history.value(0).toLongLong();
    // Each history row counts once in DrinkTotals, once as first product and once as second
    // product (under '' when it has none), so all three row sums must equal the history's row
    // count. Counts are compared exactly, usage by near.
    return totals.value(0).toLongLong() == rows && totals.value(3).toLongLong() == rows
           && totals.value(6).toLongLong() == rows && totals.value(1).toLongLong() == history.value(1).toLongLong()
           && totals.value(2).toLongLong() == history.value(2).toLongLong()
           && near(totals.value(4).toDouble(), history.value(3).toDouble())
           && near(totals.value(5).toDouble(), history.value(4).toDouble())
           && near(totals.value(7).toDouble(), history.value(5).toDouble())
           && near(totals.value(8).toDouble(), history.value(6).toDouble());
}

// After the first failure the ok chain skips every later step and finish rolls back, or leaves
// that to the outer transaction. Being one transaction also keeps another connection from logging
// a drink between the fill and the triggers, which the totals would miss.
bool DrinkMetricsTotals_c::build(QSqlDatabase &db)
{
    Transaction t(db);
    QSqlQuery q(db);
    bool ok = true;
    for (const char *object : kObjects) {
        const QString name = QLatin1String(object);
        // The kind is told by name: a further table has to be added here as well, or it would be
        // taken for a trigger and not dropped.
        const bool trigger = name != QLatin1String("DrinkTotals") && name != QLatin1String("DrinkProductTotals")
                             && name != QLatin1String("DrinkTotalsState");
        ok = ok && run(q, (trigger ? QStringLiteral("DROP TRIGGER IF EXISTS ") : QStringLiteral("DROP TABLE IF EXISTS ")) + name);
    }
    for (const char *statement : kTables)
        ok = ok && run(q, QLatin1String(statement));
    for (const char *statement : kFill)
        ok = ok && run(q, QLatin1String(statement));
    for (const char *statement : kTriggers)
        ok = ok && run(q, QLatin1String(statement));
    ok = ok && run(q, QStringLiteral("INSERT INTO DrinkTotalsState (Version) VALUES (%1)").arg(kVersion));
    return t.finish(ok);
}

void DrinkMetricsTotals_c::readRecipes(const QSqlDatabase &db, DrinkMetrics_c::struct_RefreshData &data)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT RecipeID, SizeIndex, Count, CountLife, FirstId FROM DrinkTotals WHERE Rows > 0"))) {
        qWarning().noquote() << "Drink Metric Error Per RecipeName List Entry: " + q.lastError().text();
        std::printf("Drink Metric Lifetime Entry: %s\n", q.lastError().text().toLocal8Bit().constData());
        std::fflush(stdout);
        return;
    }
    // Recipes in the order of their first drink.
    QHash<QString, qint64> first;
    // Summed in 64 bits and narrowed only at the end.
    qint64 machine = 0;
    while (q.next()) {
        const QString id = q.value(0).toString();
        const int size = q.value(1).toInt();
        // Added before the checks below, so drinks without a recipe or with an unknown size still
        // count for the machine.
        machine += q.value(3).toLongLong();
        if (id.isEmpty())
            continue;
        const qint64 firstId = q.value(4).toLongLong();
        // A recipe has one row per size; its place comes from the smallest first id. With size 0
        // first seen at id 40 and size 2 at id 12, it sorts by 12.
        const auto known = first.find(id);
        if (known == first.end())
            first.insert(id, firstId);
        else if (firstId < *known)
            *known = firstId;
        // Also drops the -1 of a missing size, which must not index the arrays. The recipe is
        // already noted in first, so it is listed all the same.
        if (size < 0 || size >= DrinkMetrics_c::SIZE_COUNT)
            continue;
        DrinkMetrics_c::struct_RefreshData::Counts &c = data.counts[id];
        c.current[size_t(size)] = q.value(2).toInt();
        c.lifetime[size_t(size)] = q.value(3).toInt();
    }
    data.recipeIds = first.keys();
    // The keys of a QHash come in no set order, hence the sort.
    std::sort(data.recipeIds.begin(), data.recipeIds.end(),
              [&first](const QString &a, const QString &b) { return first.value(a) < first.value(b); });
    data.machineLifetime = quint32(machine);
}

void DrinkMetricsTotals_c::readProducts(const QSqlDatabase &db, DrinkMetrics_c::struct_RefreshData &data)
{
    QSqlQuery q(db);
    // First products in the order of their first drink, then second
    // products not yet listed, likewise.
    if (!q.exec(QStringLiteral("SELECT ProductID, Second, Usage, UsageLife FROM DrinkProductTotals WHERE Rows > 0 "
                               "ORDER BY Second, FirstId"))) {
        qWarning().noquote() << "Drink Metric Error Per ProductName List Entry: " + q.lastError().text();
        return;
    }
    while (q.next()) {
        const QString id = q.value(0).toString();
        // The two roles keep separate sums, while the list names a product once. With first
        // products A (id 3) and B (id 7) and second products B (id 1) and C (id 5), the list is A,
        // B, C.
        const bool second = q.value(1).toInt() != 0;
        (second ? data.secondSums : data.firstSums).insert(id, {q.value(2).toDouble(), q.value(3).toDouble()});
        // The empty id holds the rows without a product: its sums are kept, but it is not listed.
        if (!id.isEmpty() && !data.productIds.contains(id))
            data.productIds << id;
    }
}

bool DrinkMetricsTotals_c::deleteAll(QSqlDatabase &db)
{
    // The whole history at once, without the trigger a row: the totals are
    // made anew beside it (empty, and in place also where they were not),
    // in one transaction.
    Transaction t(db);
    QSqlQuery q(db);
    // build runs inside the transaction opened above, so its own finish only passes the result on.
    // If it fails, the rollback brings back the history together with the dropped trigger; if it
    // succeeds, kTriggers has made that trigger again.
    const bool ok = runAll(q, {"DROP TRIGGER IF EXISTS DrinkTotalsDelete", "DELETE FROM DrinkLog"}) && build(db);
    return t.finish(ok);
}
