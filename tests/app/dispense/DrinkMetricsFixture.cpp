/*
 * Feeds a drink statistics store from in-memory recipe and product maps and reads the results back
 * from its database file. Tests fill the maps, freshStore() wires a store to them through
 * connect() and starts it, and drink() logs drinks at the fixture's own time. The text helpers run
 * the sqlite3 tool as a separate process, so they see only what the store has committed. The seams
 * and the clock hold a pointer to the fixture, which must therefore outlive the stores it
 * connects.
 */
#include "DrinkMetricsFixture.h"

#include "AppPaths.h"
#include "DateTime.h"
#include "EventLog.h"
#include "EventManager.h"
#include "EventTimer.h"

#include <QDir>
#include <QFile>
#include <QProcess>

DrinkMetricsFixture::DrinkMetricsFixture()
    : now(QDate(2024, 3, 5), QTime(10, 15))
{
    // The lambda reads now at each call, so a test moves time just by assigning to now.
    DateTime.setClock([this] { return now; });
}

// The clock lambda captured this fixture, so it must be replaced before the object is gone.
DrinkMetricsFixture::~DrinkMetricsFixture() { DateTime.setClock(nullptr); }

void DrinkMetricsFixture::addProduct(const QString &id, const QString &name, bool hotWater)
{
    DrinkMetrics_c::struct_ProductFacts p;
    p.productId = id;
    p.name = name;
    p.imagePath = id + QStringLiteral(".png");
    p.hotWater = hotWater;
    products.insert(id, p);
}

// Product name, type and image are copied here, so products must be added before the recipes that
// use them; an unknown productId leaves those fields at their defaults.
void DrinkMetricsFixture::addRecipe(const QString &id, const QString &name, const QString &productId,
                                    const QString &product2Id, const QString &category)
{
    DrinkMetrics_c::struct_RecipeFacts r;
    r.recipeId = id;
    r.name = name;
    r.categoryName = category;
    r.imagePath = id + QStringLiteral(".jpg");
    r.productId = productId;
    if (products.contains(productId)) {
        r.productName = products.value(productId).name;
        r.productType = products.value(productId).hotWater ? QStringLiteral("Hot Water") : QStringLiteral("Regular");
        r.productImage = products.value(productId).imagePath;
    }
    if (!product2Id.isEmpty()) {
        r.hasSecondProduct = true;
        r.product2Id = product2Id;
        r.product2Name = products.value(product2Id).name;
    }
    recipes.insert(id, r);
}

void DrinkMetricsFixture::startEvents()
{
    EventTimer_c::setVirtualClock(true);
    EventLog.init();
    EventManager.init();
    EventManager.loadJSONSetupFile(QStringLiteral("://DravelEventSetup.json"), QString(), false);
}

void DrinkMetricsFixture::addBlendLibrary()
{
    addProduct(QStringLiteral("Medium"), QStringLiteral("Medium Roast"));
    addProduct(QStringLiteral("Dark"), QStringLiteral("Dark Roast"));
    addRecipe(QStringLiteral("Espresso"), QStringLiteral("Espresso"), QStringLiteral("Medium"));
    addRecipe(QStringLiteral("Blend"), QStringLiteral("Half and Half"), QStringLiteral("Medium"), QStringLiteral("Dark"));
    addRecipe(QStringLiteral("abc"), QStringLiteral("ABC"), QStringLiteral("Medium"));
}

// An id not in the map gets a new blank recipe holding only this name, as operator[] inserts it.
void DrinkMetricsFixture::rename(const QString &recipeId, const QString &newName) { recipes[recipeId].name = newName; }

void DrinkMetricsFixture::connect(DrinkMetrics_c &store)
{
    auto &s = store.services();
    // The lookups read the maps at call time, so a rename() or a late addRecipe() shows at the
    // store's next query; for an unknown id facts stays untouched.
    s.recipeById = [this](const QString &id, DrinkMetrics_c::struct_RecipeFacts &facts) {
        if (!recipes.contains(id))
            return false;
        facts = recipes.value(id);
        return true;
    };
    s.recipeNameFromId = [this](const QString &id) { return recipes.value(id).name; };
    s.recipeNames = [this] {
        QHash<QString, QString> names;
        for (auto r = recipes.cbegin(); r != recipes.cend(); ++r)
            names.insert(r.key(), r.value().name);
        return names;
    };
    s.linkRecipeIds = [this] { return linkRecipeIds; };
    s.productById = [this](const QString &id, DrinkMetrics_c::struct_ProductFacts &facts) {
        if (!products.contains(id))
            return false;
        facts = products.value(id);
        return true;
    };
    s.countCareBeverage = [this] { ++careCounts; };
    s.sendRecipeDispensedInfo = [this](const QString &name, quint16 volume, quint8 size, const QDateTime &start,
                                       quint8) { sent.append({name, volume, size, start}); };
    s.sendMachineEvent = [this](quint16 id) { linkEvents << id; };
    s.remoteCommandMode = [this] { return remote; };
}

QString DrinkMetricsFixture::databaseFolder() { return AppPaths.databaseWorkingGet(false); }
QString DrinkMetricsFixture::databaseFile() { return databaseFolder() + QStringLiteral("DrinkMetricsDatabase.sqlite"); }

// With clearFolder false the files stay, so a second store opens what an earlier one wrote; with
// refresh false the caller decides when initRecipeAndProductMetric() runs.
std::unique_ptr<DrinkMetrics_c> DrinkMetricsFixture::freshStore(bool clearFolder, bool refresh)
{
    if (clearFolder) {
        QDir(databaseFolder()).removeRecursively();
        QDir().mkpath(databaseFolder());
    }
    auto store = std::make_unique<DrinkMetrics_c>();
    // The seams go in before init(), so whatever init() asks of the services is already answered
    // from the maps.
    connect(*store);
    store->init();
    if (refresh)
        store->initRecipeAndProductMetric();
    return store;
}

void DrinkMetricsFixture::drink(DrinkMetrics_c &store, const QString &recipeId, quint32 size, float volume, float usage,
                                float left, float center, float right)
{
    store.addDispense(recipes.value(recipeId), size, volume, usage, left, center, right, now);
}

// Only standard output is returned: a query that fails or runs past 30 s can give an empty string,
// just like one without rows.
QString DrinkMetricsFixture::sqlite(const QString &sql, const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file, sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString DrinkMetricsFixture::recipeTotals()
{
    // A NULL column would make the joined text NULL, and group_concat skips NULLs, so such a row
    // would be missing from the result.
    return sqlite(QStringLiteral(
        "SELECT group_concat(r, ' ') FROM (SELECT RecipeID || '|' || SizeIndex || '|' || Rows || '|' || Count || '|' "
        "|| CountLife AS r FROM DrinkTotals ORDER BY RecipeID, SizeIndex)"));
}

QString DrinkMetricsFixture::productTotals()
{
    return sqlite(QStringLiteral(
        "SELECT group_concat(r, ' ') FROM (SELECT ProductID || '|' || Second || '|' || Rows || '|' || Usage || '|' "
        "|| UsageLife AS r FROM DrinkProductTotals WHERE ProductID <> '' ORDER BY ProductID, Second)"));
}
