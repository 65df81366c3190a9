// The coffee, powder and hot-water views of a recipe over a fixture recipe
// store: unit conversion both ways, missing keys, unchanged writes, size
// index and entry checks, the hot-water migration of the older "Time" keys.
#include "Locale.h"
#include "RecipeCoffee.h"
#include "RecipeFixtures.h"
#include "RecipeHotWater.h"
#include "RecipePowder.h"
#include "Settings.h"
#include "TestRoot.h"

#include <QSignalSpy>
#include <QtTest>

using namespace RecipeFixtures;

// Checks that the recipe views read, convert and write recipe values correctly through a settings
// store. Each test writes a small recipes.ini with open(), builds a view on the resulting store
// for one recipe group, calls its getters and setters, and then compares the change signals, the
// store's modified flag and the text in the scratch file. The store and the global measurement
// unit are shared state, so cleanup() resets both between tests and data rows. View indexes count
// from 0 while the stored keys count from 1, so index 2 is Size_3.
class TestRecipeViews : public QObject
{
    Q_OBJECT
    QString folder;
    // Replaced by open() and deleted by cleanup(). Views hold this pointer, so they are locals of
    // the test functions and are gone before cleanup() runs.
    Settings_c *store = nullptr;

    // The store's working copy: loaded values appear here and setters reach it without a separate
    // save, so stored results are read from this file and not from recipes.ini.
    QString scratch() const { return folder + "recipes_Scratch.ini"; }

    // Starts a test from exactly the given keys, written as full paths such as
    // "R/Coffee/Size_3/Volume". The measurement unit is left alone, so a test that depends on it
    // sets it itself.
    void open(const QList<QPair<QString, QVariant>> &values)
    {
        delete store;
        QList<QPair<QString, QVariant>> all = {{"Version", 1}};
        all << values;
        writeIni(folder + "recipes.ini", all);
        store = new Settings_c(true, folder, folder + "defaults/", this);
        store->loadSettings("recipes.ini");
    }

private slots:
    void initTestCase()
    {
        Locale.init();
        // The trailing slash matters, since file names are appended to this directly.
        folder = TestRoot::root() + "/fixture/";
    }

    void cleanup()
    {
        delete store;
        // Without the reset, the next open() or cleanup() would delete the same store twice.
        store = nullptr;
        // The unit is global and would otherwise carry over: the migration and powder tests set
        // none themselves.
        Locale.setMeasurementUnits(Locale_c::US);
    }

    void coffeeVolumes_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("stored");    // before; empty: key missing
        QTest::addColumn<QVariant>("entered");  // invalid: read only
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<bool>("signalled");
        // Metric reading divides ounces by 0.033814 and rounds to whole millilitres: 10.6 /
        // 0.033814 = 313.5, shown as 313.
        QTest::newRow("10.6 oz read in metric") << true << "10.6" << QVariant() << "10.6" << QVariant("313") << false;
        QTest::newRow("10.6 oz read in US") << false << "10.6" << QVariant() << "10.6" << QVariant("10.6") << false;
        // Writing goes the other way with one decimal: 313 * 0.033814 = 10.58, stored as 10.6,
        // which reads back as 313 again.
        QTest::newRow("313 ml stored") << true << "8" << QVariant(313) << "10.6" << QVariant("313") << true;
        QTest::newRow("355 ml stored and read back") << true << "8" << QVariant("355") << "12.0" << QVariant("355") << true;
        // A missing key reads as the number 0 in US units but as the text "0" in metric, and
        // reading does not create the key.
        QTest::newRow("missing key in US") << false << "" << QVariant() << "" << QVariant(0) << false;
        QTest::newRow("missing key in metric") << true << "" << QVariant() << "" << QVariant("0") << false;
        QTest::newRow("same text") << false << "7" << QVariant("7") << "7" << QVariant("7") << false;
        QTest::newRow("same number") << false << "7" << QVariant(7) << "7" << QVariant("7") << false;
        // Entering the value a missing key already reads as is no change, so no key is written and
        // no signal is sent.
        QTest::newRow("0 on a missing key") << false << "" << QVariant(0) << "" << QVariant(0) << false;
        QTest::newRow("US text kept unconverted") << false << "8" << QVariant("9.5") << "9.5" << QVariant("9.5") << true;
        // The refused entry leaves 8 oz in place, shown as 8 / 0.033814 = 236.6, rounded to 237.
        QTest::newRow("metric non-number refused") << true << "8" << QVariant("lots") << "8" << QVariant("237") << false;
    }

    void coffeeVolumes()
    {
        QFETCH(bool, metric);
        QFETCH(QString, stored);
        QFETCH(QVariant, entered);
        QFETCH(QString, storedAfter);
        QFETCH(QVariant, shown);
        QFETCH(bool, signalled);
        QList<QPair<QString, QVariant>> values;
        if (!stored.isEmpty())
            values << qMakePair(QString("R/Coffee/Size_3/Volume"), QVariant(stored));
        open(values);
        Locale.setMeasurementUnits(metric ? Locale_c::Metric : Locale_c::US);
        RecipeCoffee_c view("R", store, nullptr);
        QSignalSpy changed(&view, &RecipeCoffee_c::volumeCoffeeChanged);
        if (entered.isValid()) {
            // The expected warning has to be announced before the setter runs; QtTest also fails
            // the test if it never arrives.
            if (entered == QVariant("lots"))
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused: not a number"));
            view.setVolumeCoffee(2, entered);
        }
        QCOMPARE(changed.count(), signalled ? 1 : 0);
        // The signal and the modified flag go together: an entry that changes nothing must cause
        // neither.
        QCOMPARE(store->getModified(), signalled);
        if (storedAfter.isEmpty())
            QVERIFY(!iniContains(scratch(), "R/Coffee/Size_3/Volume"));
        else
            QCOMPARE(readIni(scratch(), "R/Coffee/Size_3/Volume").toString(), storedAfter);
        const QVariant element = view.volumeCoffee().at(2);
        QCOMPARE(element.toString(), shown.toString());
        // The number 0 and the text "0" give the same string, so the kind of value is compared
        // separately.
        QCOMPARE(element.type() == QVariant::Int, shown.type() == QVariant::Int);
        QCOMPARE(view.volumeCoffee().size(), 5);
    }

    void otherCoffeeParameters()
    {
        open({{"R/Coffee/Size_1/GrindWeight", "15.9"}, {"R/Coffee/Size_1/Dwell", "7"}, {"R/Coffee/Size_1/PreInfusionVolume", "1.0"}});
        Locale.setMeasurementUnits(Locale_c::Metric);
        RecipeCoffee_c view("R", store, nullptr);
        QCOMPARE(view.grindWeightCoffee().at(0).toString(), QString("15.9")); // never converted
        QCOMPARE(view.dwellCoffee().at(0).toString(), QString("7"));
        QCOMPARE(view.preInfusionVolumeCoffee().at(0).toString(), QString("30")); // 1.0 / 0.033814 = 29.57
        Locale.setMeasurementUnits(Locale_c::US);
        QSignalSpy bypass(&view, &RecipeCoffee_c::dilutionValveTimeCoffeeChanged);
        // The dilution valve time is stored under DilutionValveVolume, the key that
        // byPassVolumeCoffee() reads back below.
        view.setDilutionValveTimeCoffee(2, "1.5");
        QCOMPARE(bypass.count(), 1);
        QCOMPARE(readIni(scratch(), "R/Coffee/Size_3/DilutionValveVolume").toString(), QString("1.5"));
        QCOMPARE(view.byPassVolumeCoffee().at(2).toString(), QString("1.5"));
        QSignalSpy grind(&view, &RecipeCoffee_c::grindWeightCoffeeChanged);
        view.setGrindWeightCoffee(4, "40.0");
        view.setBrewRateCoffee(4, 35);
        // One signal after both writes shows that setting the brew rate does not announce a grind
        // weight change.
        QCOMPARE(grind.count(), 1);
        QCOMPARE(readIni(scratch(), "R/Coffee/Size_5/BrewRate").toInt(), 35);
    }

    void sizeIndexOutsideTheFiveIsIgnored()
    {
        open({});
        RecipeCoffee_c coffee("R", store, nullptr);
        RecipeHotWater_c water("R", store, nullptr);
        QSignalSpy volume(&coffee, &RecipeCoffee_c::volumeCoffeeChanged);
        QSignalSpy hot(&water, &RecipeHotWater_c::dispenseVolHotWaterChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("size index 5"));
        coffee.setVolumeCoffee(5, 10);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("size index -1"));
        coffee.setVolumeCoffee(-1, 10);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("size index 200"));
        coffee.setDwellCoffee(200, 10);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("size index 5"));
        water.setDispenseVolHotWater(5, 10);
        QCOMPARE(volume.count() + hot.count(), 0);
        QVERIFY(!store->getModified());
        // Size_6 and Size_0 are the keys that indexes 5 and -1 would give if the index were turned
        // into a key unchecked.
        QVERIFY(!iniContains(scratch(), "R/Coffee/Size_6/Volume"));
        QVERIFY(!iniContains(scratch(), "R/Coffee/Size_0/Volume"));
    }

    void hopperReadyFlag()
    {
        open({});
        RecipeCoffee_c view("R", store, nullptr);
        QSignalSpy ready(&view, &RecipeCoffee_c::hopperReadyChanged);
        // The flag starts out true, so setting it to true is no change; of the two calls with
        // false only the first signals.
        view.setHopperReady(true);
        QCOMPARE(ready.count(), 0);
        view.setHopperReady(false);
        view.setHopperReady(false);
        QCOMPARE(ready.count(), 1);
        QVERIFY(!view.hopperReady());
    }

    void hotWaterMigration_data()
    {
        QTest::addColumn<QString>("volume"); // empty: missing
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("expected");
        // An old Time value moves to Volume, but an existing Volume wins over it; with neither
        // key, a 0 is written.
        QTest::newRow("Time only") << "" << "9" << "9";
        QTest::newRow("both keys") << "12" << "9" << "12";
        QTest::newRow("neither") << "" << "" << "0";
        QTest::newRow("already migrated") << "10" << "" << "10";
    }

    void hotWaterMigration()
    {
        QFETCH(QString, volume);
        QFETCH(QString, time);
        QFETCH(QString, expected);
        QList<QPair<QString, QVariant>> values;
        // The other four sizes get a Volume, so that only Size_2 can need migrating and decide the
        // modified flag.
        for (int n = 1; n <= 5; ++n) {
            if (n != 2)
                values << qMakePair(QString("W/HotWater/Size_%1/Volume").arg(n), QVariant(8));
        }
        if (!volume.isEmpty())
            values << qMakePair(QString("W/HotWater/Size_2/Volume"), QVariant(volume));
        if (!time.isEmpty())
            values << qMakePair(QString("W/HotWater/Size_2/Time"), QVariant(time));
        open(values);
        RecipeHotWater_c view("W", store, nullptr);
        const QVariantList first = view.dispenseVolHotWater();
        QCOMPARE(first.at(1).toString(), expected);
        QCOMPARE(readIni(scratch(), "W/HotWater/Size_2/Volume").toString(), expected);
        // The old key goes even when its value was not used, as in the row with both keys.
        QVERIFY(!iniContains(scratch(), "W/HotWater/Size_2/Time"));
        // Kept as it always was: the migration marks the store modified.
        const bool migrated = volume.isEmpty() || !time.isEmpty();
        QCOMPARE(store->getModified(), migrated);
        // A second read changes nothing.
        const QByteArray after = fileBytes(scratch());
        QCOMPARE(view.dispenseVolHotWater(), first);
        // Comparing the whole file also catches changes to keys that this test does not name.
        QCOMPARE(fileBytes(scratch()), after);
    }

    void hotWaterVolumes()
    {
        open({{"W/HotWater/Size_1/Volume", "8"}});
        Locale.setMeasurementUnits(Locale_c::Metric);
        RecipeHotWater_c view("W", store, nullptr);
        QCOMPARE(view.dispenseVolHotWater().at(0).toString(), QString("237"));
        QSignalSpy changed(&view, &RecipeHotWater_c::dispenseVolHotWaterChanged);
        // Shown in metric this is the value already there, yet it signals, because the stored text
        // changes from 8 to 8.0.
        view.setDispenseVolHotWater(0, 237); // 8.01 oz, stored as the text 8.0
        view.setDispenseVolHotWater(1, 300);
        // Converts to the same 10.1 (300 * 0.033814 = 10.14) as the call before, so it sends no
        // signal.
        view.setDispenseVolHotWater(1, 300);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused: not a number"));
        view.setDispenseVolHotWater(2, "hot");
        // One signal for 237 and one for the first 300; the repeat and the refused text add none.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(readIni(scratch(), "W/HotWater/Size_1/Volume").toString(), QString("8.0"));
        QCOMPARE(readIni(scratch(), "W/HotWater/Size_2/Volume").toString(), QString("10.1"));
    }

    void powderValues()
    {
        open({{"P/Powder/Hopper/Strength", "3"}});
        RecipePowder_c view("P", store, nullptr);
        QSignalSpy rate(&view, &RecipePowder_c::signalDispenseRateChanged);
        QCOMPARE(view.dispenseRate().toInt(), 0);
        // A missing rate already reads as 0, so this must neither signal nor create the key.
        view.setDispenseRate(0);
        QCOMPARE(rate.count(), 0);
        QVERIFY(!iniContains(scratch(), "P/Powder/DispenseRate"));
        QCOMPARE(view.hopperStrength().toString(), QString("3"));
        QSignalSpy time(&view, &RecipePowder_c::dispenseTimePowderChanged);
        view.setDispenseTimePowder(4, "6");
        QCOMPARE(time.count(), 1);
        QCOMPARE(view.dispenseTimePowder().at(4).toString(), QString("6"));
        QCOMPARE(readIni(scratch(), "P/Powder/Size_5/Time").toString(), QString("6"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
DU_TEST_MAIN(TestRecipeViews)
#include "tst_recipeviews.moc"
