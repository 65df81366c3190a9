// The drink statistics store's running totals: after each kind of change of
// the history they hold what the history says (read back with the sqlite3
// tool, with the lists' counters beside them), and a refresh of the lists
// reads them alone, never the history (every statement the refresh runs is
// traced on the store's own connection).
#include "DrinkMetricsFixture.h"

#include "DrinkMetricModel.h"
#include "TestRoot.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QtTest>

#include <sqlite3.h>

#include <functional>

namespace {

using Change = std::function<void(DrinkMetrics_c &, DrinkMetricsFixture &)>;

// SQLite calls this for each statement that starts while the trace is on. The context is the
// QStringList handed to sqlite3_trace_v2, and sqlite3_sql gives the text with its placeholders
// unfilled, so bound values do not show up in it.
int traceStatement(unsigned, void *context, void *statement, void *)
{
    auto *seen = static_cast<QStringList *>(context);
    *seen << QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
    return 0;
}

} // namespace

// Lets a Change be stored in a test data column and fetched again. It has to stand outside the
// unnamed namespace and before the first addColumn<Change>.
Q_DECLARE_METATYPE(Change)

class TestDrinkMetricsTotals : public QObject
{
    Q_OBJECT
    DrinkMetricsFixture fx;

    void at(const QString &time) { fx.now = QDateTime::fromString("2024-03-05 " + time, "yyyy-MM-dd hh:mm"); }

    // Five drinks in four rows: Espresso size 1 twice at 10 and once at 11
    // (10 g each), the blend size 2 at 10 (9 g of each product), abc size 0
    // at 11 (8 g).
    std::unique_ptr<DrinkMetrics_c> storeWithDrinks()
    {
        auto store = fx.freshStore();
        // The clock lives in fx and keeps the time the previous data row left, so it is set before
        // the first drink.
        at("10:15");
        fx.drink(*store, "Espresso", 1, 100, 10);
        // Same recipe, size and hour as the drink before, so it raises that row's count instead of
        // adding a row.
        fx.drink(*store, "Espresso", 1, 100, 10);
        // The blend books 9 g on each of its products. Together with the other drinks Medium comes
        // to 10+10+9+10+8=47 g and Dark to 9 g.
        fx.drink(*store, "Blend", 2, 100, 9);
        at("11:15");
        fx.drink(*store, "Espresso", 1, 100, 10);
        fx.drink(*store, "abc", 0, 100, 8);
        return store;
    }

private slots:
    void initTestCase()
    {
        fx.startEvents();
        fx.addBlendLibrary();
    }

    void totalsFollowEveryChange_data()
    {
        // The values streamed into each row must follow this column order and have exactly these
        // types, hence the explicit Change around each lambda and the u and f suffixes.
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("recipes");  // RecipeID|size|rows|cups|lifetime cups
        QTest::addColumn<QString>("products"); // ProductID|second|rows|grams|lifetime grams
        QTest::addColumn<uint>("machine");     // lifetime cups of the machine
        QTest::addColumn<uint>("current");     // current cups of the listed recipes
        QTest::addColumn<float>("grams");      // current grams of the listed products

        const QString base = "Blend|2|1|1|1 Espresso|1|2|3|3 abc|0|1|1|1";
        QTest::addRow("as logged") << Change([](DrinkMetrics_c &, DrinkMetricsFixture &) {}) << base
                                   << "Dark|1|1|9.0|9.0 Medium|0|4|47.0|47.0" << 5u << 5u << 56.0f;
        // 11:40 is still in the hour of the 11:15 drink: the cups go from 3 to 4 and Medium from
        // 47 to 57 g, while the row counts stay.
        QTest::addRow("a drink in a row's hour") << Change([this](DrinkMetrics_c &s, DrinkMetricsFixture &f) {
            at("11:40");
            f.drink(s, "Espresso", 1, 100, 10);
        }) << "Blend|2|1|1|1 Espresso|1|2|4|4 abc|0|1|1|1"
                                                 << "Dark|1|1|9.0|9.0 Medium|0|4|57.0|57.0" << 6u << 6u << 66.0f;
        // Hour 12 has no row yet, so Blend and both its products gain a row, and the grams grow by
        // 9 on each side: 56+18=74.
        QTest::addRow("a two-product drink in a new hour") << Change([this](DrinkMetrics_c &s, DrinkMetricsFixture &f) {
            at("12:05");
            f.drink(s, "Blend", 2, 100, 9);
        }) << "Blend|2|2|2|2 Espresso|1|2|3|3 abc|0|1|1|1"
                                                           << "Dark|1|2|18.0|18.0 Medium|0|5|56.0|56.0" << 6u << 6u
                                                           << 74.0f;
        // Taking a drink back lowers the current and the lifetime cups, but the grams stay at 56
        // and the row remains.
        QTest::addRow("a drink taken back") << Change([](DrinkMetrics_c &s, DrinkMetricsFixture &) {
            s.takeBackDispense("Espresso", 1, 100, "2024-03-05", 10);
        }) << "Blend|2|1|1|1 Espresso|1|2|2|2 abc|0|1|1|1"
                                            << "Dark|1|1|9.0|9.0 Medium|0|4|47.0|47.0" << 4u << 4u << 56.0f;
        // A clear touches only the current cups: Espresso keeps its 3 lifetime cups, the machine
        // its 5, and the current sum drops to 2.
        QTest::addRow("a recipe's cups cleared") << Change([](DrinkMetrics_c &s, DrinkMetricsFixture &) {
            s.clearCurrentCupCountData(QVariant("Espresso"));
        }) << "Blend|2|1|1|1 Espresso|1|2|0|3 abc|0|1|1|1"
                                                 << "Dark|1|1|9.0|9.0 Medium|0|4|47.0|47.0" << 5u << 2u << 56.0f;
        // The current count is already 0 and must stay there instead of going below; only the
        // lifetime cups fall, from 3 to 2.
        QTest::addRow("taken back after the clear") << Change([](DrinkMetrics_c &s, DrinkMetricsFixture &) {
            s.clearCurrentCupCountData(QVariant("Espresso"));
            s.takeBackDispense("Espresso", 1, 100, "2024-03-05", 10);
        }) << "Blend|2|1|1|1 Espresso|1|2|0|2 abc|0|1|1|1"
                                                    << "Dark|1|1|9.0|9.0 Medium|0|4|47.0|47.0" << 4u << 2u << 56.0f;
        QTest::addRow("every recipe's cups cleared") << Change([](DrinkMetrics_c &s, DrinkMetricsFixture &) {
            s.clearAllCurrentCupCountData();
        }) << "Blend|2|1|0|1 Espresso|1|2|0|3 abc|0|1|0|1"
                                                     << "Dark|1|1|9.0|9.0 Medium|0|4|47.0|47.0" << 5u << 0u << 56.0f;
        // Dark occurs only as the blend's second product. Its current grams go to 0 and its
        // lifetime grams stay, leaving Medium's 47.
        QTest::addRow("a second product cleared") << Change([](DrinkMetrics_c &s, DrinkMetricsFixture &) {
            s.clearCurrentProductData(QVariant("Dark"));
        }) << base << "Dark|1|1|0.0|9.0 Medium|0|4|47.0|47.0" << 5u << 5u << 47.0f;
        QTest::addRow("a first product cleared") << Change([](DrinkMetrics_c &s, DrinkMetricsFixture &) {
            s.clearCurrentProductData(QVariant("Medium"));
        }) << base << "Dark|1|1|9.0|9.0 Medium|0|4|0.0|47.0" << 5u << 5u << 9.0f;
        QTest::addRow("every product cleared") << Change([](DrinkMetrics_c &s, DrinkMetricsFixture &) {
            s.clearAllCurrentProductData();
        }) << base << "Dark|1|1|0.0|9.0 Medium|0|4|0.0|47.0" << 5u << 5u << 0.0f;
        // Unlike a clear, this removes the recipe's rows, so lifetime values shrink too: Medium
        // loses two rows and 30 g, leaving 9+8=17.
        QTest::addRow("a recipe's statistics deleted") << Change([](DrinkMetrics_c &s, DrinkMetricsFixture &) {
            s.deleteRecipeStatistics("Espresso");
        }) << "Blend|2|1|1|1 abc|0|1|1|1"
                                                       << "Dark|1|1|9.0|9.0 Medium|0|2|17.0|17.0" << 2u << 2u << 26.0f;
        // The drink afterwards shows that the totals start from nothing and that no zero entries
        // of the old recipes remain.
        QTest::addRow("every statistic deleted, then a drink") << Change([this](DrinkMetrics_c &s, DrinkMetricsFixture &f) {
            s.deleteAllStatistics();
            at("12:05");
            f.drink(s, "abc", 3, 100, 8);
        }) << "abc|3|1|1|1"
                                                               << "Medium|0|1|8.0|8.0" << 1u << 1u << 8.0f;
        QTest::addRow("the database reset, then a drink") << Change([this](DrinkMetrics_c &s, DrinkMetricsFixture &f) {
            s.deleteAndResetDatabase();
            at("12:05");
            f.drink(s, "Espresso", 1, 100, 10);
        }) << "Espresso|1|1|1|1"
                                                          << "Medium|0|1|10.0|10.0" << 1u << 1u << 10.0f;
        // Here the store is initialised again before it takes a drink, a step the reset case above
        // does without. QVERIFY returns from the function it stands in, which works because the
        // lambda returns nothing.
        QTest::addRow("a damaged database set aside, then a drink")
            << Change([this](DrinkMetrics_c &s, DrinkMetricsFixture &f) {
                   QVERIFY(s.setDamagedDatabaseAside(QStringLiteral("cut short")));
                   s.init();
                   at("12:05");
                   f.drink(s, "Blend", 2, 100, 9);
               })
            << "Blend|2|1|1|1" << "Dark|1|1|9.0|9.0 Medium|0|1|9.0|9.0" << 1u << 1u << 18.0f;
    }
    void totalsFollowEveryChange()
    {
        QFETCH(Change, change);
        QFETCH(QString, recipes);
        QFETCH(QString, products);
        QFETCH(uint, machine);
        QFETCH(uint, current);
        QFETCH(float, grams);
        // Each data row starts from its own store with the same five drinks, so the changes do not
        // build on one another.
        auto store = storeWithDrinks();
        change(*store, fx);
        // The first two checks read the totals from the file with the sqlite3 tool, the next three
        // ask the open store, so both have to agree with the expected history.
        QCOMPARE(fx.recipeTotals(), recipes);
        QCOMPARE(fx.productTotals(), products);
        QCOMPARE(store->totalMachineCupCountsLifetimeGet(), machine);
        QCOMPARE(store->totalCupCountsCurrentGet(), current);
        QCOMPARE(store->productCurrentTotal(), grams);
        // A store opened anew on the file reads the same from its totals.
        store.reset();
        // Passing false keeps the existing file, so these numbers can come only from what was
        // saved. The first store is released beforehand.
        auto again = fx.freshStore(false);
        QCOMPARE(again->totalMachineCupCountsLifetimeGet(), machine);
        QCOMPARE(again->totalCupCountsCurrentGet(), current);
        QCOMPARE(again->productCurrentTotal(), grams);
    }

    // Every statement of a refresh, on the store's connection: the totals
    // only, whatever the history holds.
    void refreshReadsOnlyTheTotals()
    {
        auto store = storeWithDrinks();
        // False asks for the existing connection without opening it, so the trace sits on the very
        // connection the store uses.
        const QVariant handle = QSqlDatabase::database("DrinkMetricsDatabase", false).driver()->handle();
        QVERIFY(handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0);
        // The variant holds the pointer itself, so its data is a pointer to that pointer; the type
        // name is checked first because the cast is unchecked. The handle goes straight into
        // sqlite3 calls, so Qt's driver and this test must share one SQLite library.
        sqlite3 *db = *static_cast<sqlite3 *const *>(handle.data());
        QStringList seen;
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traceStatement, &seen);
        store->updateRecipeMetrics();
        // Switches the trace off before the checks below and before seen goes out of scope, since
        // SQLite keeps only its address.
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
        // Without this, a trace that caught nothing would let the loop pass with no statement
        // examined.
        QVERIFY(!seen.isEmpty());
        for (const QString &statement : qAsConst(seen))
            QVERIFY2(!statement.contains("DrinkLog"), qPrintable(statement));
        // The refresh must also have done its work: three recipe and size pairs are listed, with
        // 1+3+1=5 lifetime cups.
        QCOMPARE(store->getRecipeMetricModel()->rowCount(), 3);
        QCOMPARE(store->totalCupCountsLifetimeGet(), 5u);
    }
};

DU_TEST_MAIN(TestDrinkMetricsTotals)
#include "tst_drinkmetricstotals.moc"
