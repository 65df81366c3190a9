// The recipe and product statistics lists and the store's counters, rebuilt
// from the table after each change, under QAbstractItemModelTester.
#include "DrinkMetricsFixture.h"

#include "DrinkMetricModel.h"
#include "EventLog.h"
#include "EventManager.h"
#include "EventTimer.h"
#include "TestRoot.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

using M = DrinkMetricModel_c;

// Every role is read through column 0. The row isn't checked here, so tests can pass -1 or
// rowCount() to see how the model answers outside its rows.
QVariant field(DrinkMetricModel_c *m, int row, int role) { return m->data(m->index(row, 0), role); }

// "name: current sizes / lifetime sizes" of every recipe row.
QStringList recipeRows(DrinkMetricModel_c *m)
{
    // The rows are sorted before they are returned, so an expected list doesn't depend on the
    // order in which the model holds its recipes.
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cur, life;
        for (int s = 0; s < 5; ++s) {
            // Adding s to the first role works only while the five size roles have consecutive
            // values; a role put between them would shift the sizes read here.
            cur << field(m, r, M::CURRENT_CUP_COUNT1 + s).toString();
            life << field(m, r, M::LIFETIME_CUP_COUNT1 + s).toString();
        }
        // After the sizes comes " = current total/lifetime total", so a total that disagrees with
        // its sizes shows up in the same compared string.
        out << field(m, r, M::NAME_ROLE).toString() + ": " + cur.join(',') + " / " + life.join(',') + " = "
                   + field(m, r, M::CURRENT_CUP_COUNT_TOTAL).toString() + "/"
                   + field(m, r, M::LIFETIME_CUP_COUNT_TOTAL).toString();
    }
    out.sort();
    return out;
}

// "product: current / lifetime" of every product row.
QStringList productRows(DrinkMetricModel_c *m)
{
    // Going through double and QString::number gives short text, such as "16" for 16.0, which
    // keeps the expected strings independent of how the model stores its usage.
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << field(m, r, M::PRODUCT_NAME).toString() + " (" + field(m, r, M::PRODUCT_ID).toString()
                   + "): " + QString::number(field(m, r, M::CURRENT_USAGE).toDouble()) + " / "
                   + QString::number(field(m, r, M::LIFETIME_USAGE).toDouble());
    out.sort();
    return out;
}

} // namespace

// Every test function gets a new store from init(), but the fixture and its library of recipes and
// products live as long as the object. A test that changes the library can therefore affect the
// ones after it.
class TestDrinkMetricModels : public QObject
{
    Q_OBJECT
    DrinkMetricsFixture fx;
    std::unique_ptr<DrinkMetrics_c> store;
    // The testers watch the store's two models and check the model rules at each change signal, so
    // tests need no calls of their own for that.
    std::unique_ptr<QAbstractItemModelTester> recipeTester, productTester;

private slots:
    void initTestCase()
    {
        EventTimer_c::setVirtualClock(true);
        EventLog.init();
        EventManager.init();
        fx.addProduct("Medium", "Medium Roast");
        fx.addProduct("Dark", "Dark Roast");
        fx.addProduct("Decaf", "Decaf");
        // This product is added with an extra true, unlike the others;
        // productRowsFromBothColumns() expects no row for it in the product list.
        fx.addProduct("HotWater", "Hot Water", true);
        fx.addRecipe("Espresso", "Espresso", "Medium");
        // The only recipe here with two products, which makes it the one that fills the second
        // product's columns.
        fx.addRecipe("Blend", "Half and Half", "Medium", "Dark");
        fx.addRecipe("Water", "Hot Water", "HotWater", QString(), "Hot Water");
    }

    void init()
    {
        // Some tests rename this product or recipe, or remove the recipe from the library. Both
        // are put back before the store is built, so each test starts with the English names.
        fx.addProduct("Medium", "Medium Roast");
        fx.addRecipe("Espresso", "Espresso", "Medium");
        store = fx.freshStore();
        using Mode = QAbstractItemModelTester::FailureReportingMode;
        // The testers are attached while the table is still empty, so the very first row is
        // already checked. In QtTest mode a broken model rule fails the running test.
        recipeTester = std::make_unique<QAbstractItemModelTester>(store->getRecipeMetricModel(), Mode::QtTest);
        productTester = std::make_unique<QAbstractItemModelTester>(store->getProductMetricModel(), Mode::QtTest);
    }

    void cleanup()
    {
        // The testers go before the store because they watch models obtained from it.
        recipeTester.reset();
        productTester.reset();
        store.reset();
    }

    void emptyTable()
    {
        for (DrinkMetricModel_c *m : {store->getRecipeMetricModel(), store->getProductMetricModel()}) {
            QCOMPARE(m->rowCount(), 0);
            // With no rows the model also reports no columns; recipeRowsAndCounters() expects 19
            // once there are rows.
            QCOMPARE(m->columnCount(), 0);
        }
        // An empty table still gives five zeros, one for each size, not an empty list.
        QCOMPARE(store->countCurrentCupCountPerSize(), (QList<int>{0, 0, 0, 0, 0}));
        QCOMPARE(store->countLifeTimeCupCountPerSize(), (QList<int>{0, 0, 0, 0, 0}));
        QCOMPARE(store->totalCupCountsCurrentGet(), 0u);
        QCOMPARE(store->totalMachineCupCountsLifetimeGet(), 0u);
        QCOMPARE(store->productLifeTimeTotal(), 0.0f);
    }

    void roleNames()
    {
        const QHash<int, QByteArray> names = store->getRecipeMetricModel()->roleNames();
        const QList<QByteArray> expected = {
            "name", "recipeID", "imgPath", "productName", "productID", "imgPathProduct", "currentUsageTotal",
            "lifeTimeUsageTotal", "currentCupCountSize1", "currentCupCountSize2", "currentCupCountSize3",
            "currentCupCountSize4", "currentCupCountVol5", "currentCupCountTotal", "lifeTimeVo11", "lifeTimeVo12",
            "lifeTimeVo13", "lifeTimeVo14", "lifeTimeVo15", "lifeTimeCupCountTotal", "altProductName", "altProductID"};
        QCOMPARE(names.size(), expected.size());
        // 257 is Qt::UserRole + 1, and the names must follow without gaps: "name" at 257, the
        // current sizes from 265 to 269 and "altProductID" at 278. The size comparison above rules
        // out additional roles.
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(names.value(257 + i), expected.at(i));
    }

    void recipeRowsAndCounters()
    {
        // The third argument is the size index, from 0 to 4. Espresso at sizes 0 and 4 gives
        // "1,0,0,0,1" and a total of 2.
        fx.drink(*store, "Espresso", 0);
        fx.drink(*store, "Espresso", 4);
        fx.drink(*store, "Blend", 1);
        fx.drink(*store, "Water", 2, 200, 0);
        DrinkMetricModel_c *m = store->getRecipeMetricModel();
        QCOMPARE(recipeRows(m), (QStringList{"Espresso: 1,0,0,0,1 / 1,0,0,0,1 = 2/2",
                                             "Half and Half: 0,1,0,0,0 / 0,1,0,0,0 = 1/1",
                                             "Hot Water: 0,0,1,0,0 / 0,0,1,0,0 = 1/1"}));
        QCOMPARE(m->columnCount(), 19);
        // Editable is the only flag, so the items are neither enabled nor selectable.
        QCOMPARE(m->flags(m->index(0, 0)), Qt::ItemFlags(Qt::ItemIsEditable));
        // Three reads must give an invalid QVariant: a row before the first, a row after the last,
        // and a role the model doesn't provide.
        QVERIFY(!m->data(m->index(-1, 0), M::NAME_ROLE).isValid());
        QVERIFY(!field(m, m->rowCount(), M::NAME_ROLE).isValid());
        QVERIFY(!field(m, 0, Qt::DisplayRole).isValid());
        // The recipe row carries the library's id, image and first product.
        int espresso = -1;
        // The row is looked up by name because the order of the model's rows isn't assumed.
        for (int r = 0; r < m->rowCount(); ++r)
            if (field(m, r, M::NAME_ROLE) == "Espresso")
                espresso = r;
        QCOMPARE(field(m, espresso, M::RECIPE_ID).toString(), QString("Espresso"));
        QCOMPARE(field(m, espresso, M::IMG_PATH).toString(), QString("Espresso.jpg"));
        QCOMPARE(field(m, espresso, M::PRODUCT_ID).toString(), QString("Medium"));
        QCOMPARE(field(m, espresso, M::IMG_PATH_PRODUCT).toString(), QString("Medium.png"));
        // For a recipe with one product the second name is an empty string, while the second id is
        // no value at all.
        QCOMPARE(field(m, espresso, M::ALT_PRODUCT_NAME), QVariant(QString()));
        QVERIFY(!field(m, espresso, M::ALT_PRODUCT_ID).isValid());

        // These are sums over all three recipes: sizes 0 and 4 come from Espresso, 1 from Blend
        // and 2 from Water, which makes 4 cups.
        QCOMPARE(store->countCurrentCupCountPerSize(), (QList<int>{1, 1, 1, 0, 1}));
        QCOMPARE(store->totalCupCountsCurrentGet(), 4u);
        QCOMPARE(store->totalCupCountsLifetimeGet(), 4u);
        QCOMPARE(store->totalMachineCupCountsLifetimeGet(), 4u);
        // One entry per recipe, not per drink: 3 for the 4 cups.
        QCOMPARE(store->recipeCupCountsLifetimeGet().size(), 3);

        // The same model pointer is read again afterwards, so the clear itself has to refresh the
        // rows. Only the current half drops to 0.
        store->clearAllCurrentCupCountData();
        QCOMPARE(recipeRows(m), (QStringList{"Espresso: 0,0,0,0,0 / 1,0,0,0,1 = 0/2",
                                             "Half and Half: 0,0,0,0,0 / 0,1,0,0,0 = 0/1",
                                             "Hot Water: 0,0,0,0,0 / 0,0,1,0,0 = 0/1"}));
        QCOMPARE(store->totalCupCountsCurrentGet(), 0u);
        QCOMPARE(store->totalCupCountsLifetimeGet(), 4u);
    }

    void renamedRecipeCountsUnderItsCurrentName()
    {
        // Three drinks end up in two table rows, 2 + 1, with different stored names. They must
        // still show as one recipe with 3 cups under the library's present name.
        fx.drink(*store, "Espresso", 1);
        fx.rename("Espresso", "Espresso Forte");
        fx.drink(*store, "Espresso", 1); // same hour: the old row (old name) counts it
        fx.now = fx.now.addSecs(3600);
        fx.drink(*store, "Espresso", 1); // new hour: a row under the new name
        QCOMPARE(recipeRows(store->getRecipeMetricModel()),
                 QStringList{"Espresso Forte: 0,3,0,0,0 / 0,3,0,0,0 = 3/3"});
        QCOMPARE(store->totalCupCountsLifetimeGet(), 3u);
        QCOMPARE(store->countLifeTimeCupCountPerSize(), (QList<int>{0, 3, 0, 0, 0}));
        QCOMPARE(store->totalMachineCupCountsLifetimeGet(), 3u);
        // A recipe gone from the library counts only in the machine total.
        fx.recipes.remove("Espresso");
        // Taking a recipe out of the library doesn't touch the table, so the lists are rebuilt by
        // hand. The 3 cups stay in the machine total, which doesn't depend on the library.
        store->updateRecipeMetrics();
        QCOMPARE(recipeRows(store->getRecipeMetricModel()), QStringList());
        QCOMPARE(store->totalCupCountsLifetimeGet(), 0u);
        QCOMPARE(store->totalMachineCupCountsLifetimeGet(), 3u);
    }

    // One drink logged in English and one in Spanish (an hour apart, so two
    // rows with their own stored names) count 2 under the recipe's and the
    // product's names of whichever language is shown.
    void everyLanguageCountsEveryDrink_data()
    {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("product");
        // The shown language is that of the first drink, of the second, or of neither. In the last
        // case no stored name matches, so only the ids can bring the two rows together.
        QTest::newRow("en_US") << "Espresso" << "Medium Roast";
        QTest::newRow("es_US") << QString::fromUtf8("Café Expreso") << "Tostado Medio";
        QTest::newRow("fr_CA") << QString::fromUtf8("Café Espresso") << QString::fromUtf8("Torréfaction Moyenne");
    }
    void everyLanguageCountsEveryDrink()
    {
        QFETCH(QString, recipe);
        QFETCH(QString, product);
        // Changes the names only; the ids "Medium" and "Espresso" stay the same, as they do when
        // the machine's language is switched.
        const auto speak = [this](const QString &recipeName, const QString &productName) {
            fx.addProduct("Medium", productName);
            fx.addRecipe("Espresso", recipeName, "Medium");
        };
        speak("Espresso", "Medium Roast");
        fx.drink(*store, "Espresso", 2, 100, 8.0f);
        speak(QString::fromUtf8("Café Expreso"), "Tostado Medio");
        fx.now = fx.now.addSecs(3600);
        fx.drink(*store, "Espresso", 2, 100, 8.0f);
        speak(recipe, product);
        // No drink follows the last change of names, so the refresh has to be asked for.
        store->updateRecipeMetrics();
        QCOMPARE(recipeRows(store->getRecipeMetricModel()), QStringList{recipe + ": 0,0,2,0,0 / 0,0,2,0,0 = 2/2"});
        QCOMPARE(store->totalCupCountsCurrentGet(), 2u);
        QCOMPARE(store->countCurrentCupCountPerSize(), (QList<int>{0, 0, 2, 0, 0}));
        // Two drinks of 8 g each give 16.
        QCOMPARE(productRows(store->getProductMetricModel()), QStringList{product + " (Medium): 16 / 16"});
    }

    void productRowsFromBothColumns()
    {
        // A two-product recipe counts its grams for each product: Medium gets 9 + 7 = 16, Dark
        // gets 9, and the lifetime total is 25.
        fx.drink(*store, "Blend", 1, 100, 9.0f);
        fx.drink(*store, "Espresso", 1, 100, 7.0f);
        fx.drink(*store, "Water", 1, 100, 0.0f);
        DrinkMetricModel_c *m = store->getProductMetricModel();
        // Dark is only ever a second product; hot water is never listed.
        QCOMPARE(productRows(m), (QStringList{"Dark Roast (Dark): 9 / 9", "Medium Roast (Medium): 16 / 16"}));
        QCOMPARE(store->productLifeTimeTotal(), 25.0f);
        // In a product row the recipe name is an empty string, but the second product's name is
        // invalid.
        QCOMPARE(field(m, 0, M::NAME_ROLE).toString(), QString());
        QVERIFY(!field(m, 0, M::ALT_PRODUCT_NAME).isValid());
        // The clear takes the product's id, not its name. Dark's 9 g go from the current total, 25
        // - 9 = 16, and stay in the lifetime figure.
        store->clearCurrentProductData(QVariant("Dark"));
        QCOMPARE(productRows(m), (QStringList{"Dark Roast (Dark): 0 / 9", "Medium Roast (Medium): 16 / 16"}));
        QCOMPARE(store->productCurrentTotal(), 16.0f);
    }

    void signalsAfterEachRefresh()
    {
        QSignalSpy machine(store.get(), &DrinkMetrics_c::sig_TotalMachineCupCountsLifetimeChanged);
        QSignalSpy usage(store.get(), &DrinkMetrics_c::signalcurrentUsagePerProductChanged);
        QSignalSpy reset(store->getRecipeMetricModel(), &QAbstractItemModel::modelReset);
        fx.drink(*store, "Espresso", 1);
        QVERIFY(machine.count() >= 1);
        QVERIFY(usage.count() >= 1);
        // Exactly one reset per drink: the list is rebuilt in one go. The two store signals above
        // may come more than once.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(store->totalMachineCupCountsLifetime(), 1u);
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this .cpp file.
DU_TEST_MAIN(TestDrinkMetricModels)
#include "tst_drinkmetricmodels.moc"
