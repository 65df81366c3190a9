// The recipe object over fixture stores: store rules, locale companion,
// unit conversions, products and category, size names and availability,
// the volume check, and readiness against the machine model driven over the
// real link by the board simulator, also from a remote-order thread.
#include "AppPaths.h"
#include "BoardSimulator.h"
#include "ControlBoard.h"
#include "DisplayLink.h"
#include "EventLog.h"
#include "EventManager.h"
#include "LinkThread.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "Product.h"
#include "ProductController.h"
#include "Recipe.h"
#include "RecipeCoffee.h"
#include "RecipeController.h"
#include "RecipeFixtures.h"
#include "Settings.h"
#include "TestRoot.h"

#include <QMutex>
#include <QMutexLocker>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>

using namespace RecipeFixtures;

// Sets ControlBoard's members directly for states the tests do not bring about through the
// simulator. Nothing is recomputed here, so a caller sets the inputs it wants and then calls
// readyStatusUpdate() before asking a recipe for its readiness.
class ControlBoardTestAccess
{
public:
    static ControlBoard_c &m() { return ControlBoard; }
    // Baseline for the readiness tests: every tank's heater control on and the piston at home.
    // Door, grounds bin and brew lockout are not touched, so a test that changes those has to put
    // them back itself.
    static void setReadyInputs()
    {
        for (auto &t : m().m_tankTempControlState)
            t = ControlBoard_c::HEATER_CONTROL_ON;
        m().m_pistonStatus = ControlBoard_c::PISTON_STATUS_HOME;
    }
    static void setGroundsBinFull(bool full)
    {
        m().m_groundsBinFullStatus = full ? ControlBoard_c::GROUNDS_BIN_FULL_STATUS_FULL : ControlBoard_c::GROUNDS_BIN_FULL_STATUS_NOT_FULL;
    }
    static void setForceBrewLockout(bool on) { m().m_forceBrewLockout = on; }
    // The model does not take the board's door reports yet.
    static void setDoorOpen(bool open) { m().m_doorStatus = open ? ControlBoard_c::DOOR_STATUS_OPEN : ControlBoard_c::DOOR_STATUS_CLOSED; }
};

namespace {
// Run time handed to DisplayLink_c in place of a real source. It is atomic so that it can be read
// from whichever thread asks, and it stays at 0 because no test moves it.
std::atomic<quint64> runTimeNow{0};
quint64 testRunTime() { return runTimeNow; }

// Answers given by the Recipe_c services that initTestCase() installs. The defaults describe a
// machine with no rinse lockout and no printer set up, so a row changes just the fields its
// situation is about.
struct Cases {
    bool rinseLockout = false;
    bool printerInit = false;
    bool printerEnabled = false;
    bool printerOnline = true;
};
// At namespace scope so that the service lambdas can read it without a capture. They look at it on
// each call, so a change takes effect at the next readiness computation, and cleanup() resets it
// after each test.
Cases cases;
} // namespace

class TestRecipe : public QObject
{
    Q_OBJECT
    BoardSimulator sim;
    LinkThread link;
    QString folder;
    Settings_c *store = nullptr;
    Settings_c *companion = nullptr;

    // Recipe setters land in this scratch file next to recipes.ini. Reading it back shows what a
    // setter wrote, while recipes.ini itself is read where a test expects the value to have been
    // saved.
    QString scratch() const { return folder + "recipes_Scratch.ini"; }

    // Writes recipes.ini from the given values, with a Version entry put in front, and loads it as
    // the working store. With withCompanion it does the same for the es_US text file; otherwise
    // companion stays null. Call it before building a Recipe_c, because the recipe works on the
    // store pointer it is given.
    void openStore(const QList<QPair<QString, QVariant>> &values, const QList<QPair<QString, QVariant>> &localeValues = {},
                   bool withCompanion = false)
    {
        // The previous stores go first, so a Recipe_c built on them must already be gone. Deleting
        // is harmless on the first call, when both pointers are still null.
        delete store;
        delete companion;
        companion = nullptr;
        QList<QPair<QString, QVariant>> all = {{"Version", 1}};
        all << values;
        writeIni(folder + "recipes.ini", all);
        store = new Settings_c(true, folder, folder + "defaults/", this);
        store->loadSettings("recipes.ini");
        if (withCompanion) {
            QList<QPair<QString, QVariant>> loc = {{"Version", 1}};
            loc << localeValues;
            writeIni(folder + "recipes_es_US.ini", loc);
            companion = new Settings_c(true, folder, folder + "defaults/", this);
            companion->loadSettings("recipes_es_US.ini");
        }
    }

    // The smallest coffee recipe the tests need: a two-line name, "House" and "Blend", and a
    // product id. Everything else is left to the recipe's own defaults.
    static QList<QPair<QString, QVariant>> coffeeRecipe(const QString &id, const QString &product)
    {
        return {{id + "/General/Name", "House"}, {id + "/General/Name2", "Blend"}, {id + "/General/Product", product}};
    }

private slots:
    // Runs once, and the order matters: paths and model come before the things that use them, the
    // simulator is listening before the link threads start, and the product file is written before
    // ProductController reads it.
    void initTestCase()
    {
        qputenv("DU_CONSOLE_PORT", "0");
        Model.init();
        AppPaths.init();
        Locale.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        // From here machine timers follow a hand-driven clock, so time passes for them when a test
        // calls advanceForTesting() and not while it waits.
        MachineTimer_c::useManualClockForTesting();
        DisplayLink_c::setRunTimeSourceForTesting(testRunTime);
        sim.setAnswerConnectionManagement(true);
        // The simulated board reports the model id that Model holds, so that both ends of the link
        // agree on the machine.
        sim.setAssets("2.10", "IO12345", 30, int(Model.modelIdGet()));
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        ControlBoard.init();
        link.threads.init();

        // Products: a coffee and a hot water.
        const QString products = AppPaths.productsIniWorkingGet(false);
        writeIni(AppPaths.productsIniDefault() + "products_default.ini", {{"Version", 1}});
        writeIni(products + "products.ini", {{"Version", 1},
                                             {"Bean/General/Name", "Bean"}, {"Bean/General/Name2", ""},
                                             {"Bean/General/Category", "CATEGORY_COFFEE"}, {"Bean/General/SortIndex", 1},
                                             {"Water/General/Name", "Water"}, {"Water/General/Name2", ""},
                                             {"Water/General/Category", "CATEGORY_HOT_WATER"}, {"Water/General/SortIndex", 2}});
        // The id list has to come out as Bean, then Water, which matches their SortIndex values 1
        // and 2. Later tests rely on both ids existing and on "Nope" and "Gone" being unknown.
        ProductController.init(nullptr);
        QCOMPARE(ProductController.productIds(), QStringList({"Bean", "Water"}));

        Recipe_c::init();
        Recipe_c::Services &s = Recipe_c::services();
        // The lockout is reported for the rinse mode alone; for another care mode the answer is
        // false whatever the case says.
        s.cleaningLockoutActive = [](int mode) { return mode == Recipe_c::CARE_RINSE && cases.rinseLockout; };
        s.printerInitialised = [] { return cases.printerInit; };
        s.printerEnabled = [] { return cases.printerEnabled; };
        s.printerOnline = [] { return cases.printerOnline; };
        folder = TestRoot::root() + "/fixture/";

        // The board connects over the link.
        sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
        // The connection is made by the link threads, so this waits with the event loop running.
        // The HVIO status below is checked without waiting, straight after the manual clock has
        // moved on by 2000.
        QTRY_VERIFY(ControlBoard.connectedStatusGet());
        MachineTimer_c::advanceForTesting(2000);
        QVERIFY(ControlBoard.hvioConnectedStatusGet());
    }

    // Stops the link threads before the test object, which owns both them and the simulator, is
    // destroyed.
    void cleanupTestCase() { link.threads.close(); }

    // Runs after each test function and each data row. The recipes are locals of the test
    // functions, so they are already destroyed when their stores are deleted here.
    void cleanup()
    {
        delete store;
        delete companion;
        // The pointers must be cleared, because openStore() deletes whatever they hold when the
        // next test starts.
        store = companion = nullptr;
        // Units, cases and label services are global to the process, so a test that changed them
        // would otherwise alter the results of the ones after it.
        Locale.setMeasurementUnits(Locale_c::US);
        cases = Cases();
        Recipe_c::services().sizeLabelsLine1Iced = nullptr;
        Recipe_c::services().sizeLabelsLine1Hot = nullptr;
    }

    // ---- store rules
    void flagReadings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");   // lenient
        QTest::addColumn<bool>("available"); // strict
        QTest::newRow("TRUE") << "TRUE" << true << true;
        QTest::newRow("true") << "true" << true << true;
        QTest::newRow("1") << "1" << true << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("false") << "false" << false << false;
        QTest::newRow("0") << "0" << false << false;
    }

    void flagReadings()
    {
        QFETCH(QString, text);
        // AvailableUser is fixed at "true" so that it cannot be what turns the size off; the
        // strict reading of Available is the one thing that varies.
        openStore({{"R/General/Enabled", text}, {"R/General/Size_1/Available", text}, {"R/General/Size_1/AvailableUser", "true"}});
        Recipe_c r("R", store, nullptr, nullptr);
        QTEST(r.enabled(), "enabled");
        QTEST(r.sizeAvailable().at(0).toBool(), "available");
    }

    // Text is looked up in the companion first, then in the working store, and reads "0" when
    // neither has it. Writes go to the companion while one is attached.
    void localeCompanionAndSizeLabels()
    {
        openStore({{"R/General/Name", "Coffee"}, {"R/General/Description", "Fresh"}, {"R/General/Size_2/SizeLabel", "Tall"}},
                  {{"R/General/Name", "Café"}}, true);
        Recipe_c r("R", store, companion, nullptr);
        QCOMPARE(r.nameLine1(), QString("Café"));
        QCOMPARE(r.description(), QString("Fresh")); // from the working store
        QCOMPARE(r.description2(), QString("0"));    // nowhere
        r.setDescription("Fresco");
        // The new text must be in the companion's scratch file, and the working store must still
        // hold "Fresh"; otherwise translating a recipe would overwrite its base text.
        QCOMPARE(readIni(folder + "recipes_es_US_Scratch.ini", "R/General/Description").toString(), QString("Fresco"));
        QCOMPARE(readIni(scratch(), "R/General/Description").toString(), QString("Fresh"));
        // Closing the companion shows the working store's text again.
        r.setLocaleSettingsFile(nullptr);
        QCOMPARE(r.description(), QString("Fresh"));
        // SizeLabels created where missing, and saved at once.
        const QStringList expected = {"Small", "Tall", "Large", "Extra Large", "Carafe"};
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(readIni(folder + "recipes.ini", QString("R/General/Size_%1/SizeLabel").arg(n)).toString(), expected.at(n - 1));
    }

    // ---- recipe object
    void volumeLabelsAndFinishRinse()
    {
        openStore(coffeeRecipe("R", "Bean"));
        Recipe_c r("R", store, nullptr, nullptr);
        Locale.setMeasurementUnits(Locale_c::Metric);
        QSignalSpy volume(&r, &Recipe_c::volumeLabelChanged);
        // Labels are stored in whole ounces: 350 ml is about 11.8 oz and is stored as 12, which
        // reads back as 355 ml. A metric entry can therefore come back slightly changed.
        r.setVolumeLabel(0, 350);
        QCOMPARE(readIni(scratch(), "R/General/Size_1/VolumeLabel").toString(), QString("12"));
        QCOMPARE(r.volumeLabel().at(0), QString("355"));
        QCOMPARE(volume.count(), 1);
        Locale.setMeasurementUnits(Locale_c::US);
        // In US units the number is already in ounces, so 12 goes in and comes out unchanged.
        r.setVolumeLabel(1, 12);
        QCOMPARE(r.volumeLabel().at(1), QString("12"));

        QSignalSpy rinse(&r, &Recipe_c::finishRinseEnabledChanged);
        // Setting the volume also drives the enabled flag. 2 oz is about 59.15 ml, which
        // getFinishRinseVolume(true) returns, while finishRinseVolume() gives the 2 back in
        // display units.
        r.setFinishRinseVolume(2);
        QVERIFY(qAbs(r.getFinishRinseVolume(true) - 59.15f) < 0.01f);
        QVERIFY(r.finishRinseEnabled());
        QCOMPARE(readIni(scratch(), "R/Coffee/FinishRinseAvailable").toString(), QString("true"));
        QVERIFY(qAbs(r.finishRinseVolume() - 2.0f) < 0.001f);
        r.setFinishRinseVolume(0);
        QVERIFY(!r.finishRinseEnabled());
        QCOMPARE(readIni(scratch(), "R/Coffee/FinishRinseAvailable").toString(), QString("false"));
        // One signal for switching on with 2 and one for switching off with 0.
        QCOMPARE(rinse.count(), 2);
    }

    // The category comes from the product together with the iced flag. Both recipes store the flag
    // as true, but the hot water one must ignore it and stay CATEGORY_HOT_WATER, while the coffee
    // becomes CATEGORY_ICED_COFFEE.
    void productsAndCategory()
    {
        openStore({{"W/General/Product", "Water"}, {"W/General/IcedBeverageEnabled", "true"},
                   {"C/General/Product", "Bean"}, {"C/General/IcedBeverageEnabled", "true"}});
        Recipe_c water("W", store, nullptr, nullptr);
        QVERIFY(!water.icedBeverageEnabled());
        QCOMPARE(water.category(), Recipe_c::CATEGORY_HOT_WATER);
        Recipe_c coffee("C", store, nullptr, nullptr);
        QCOMPARE(coffee.category(), Recipe_c::CATEGORY_ICED_COFFEE);
        QCOMPARE(coffee.recipeCategoryStringGet(Recipe_c::CATEGORY_ICED_COFFEE), QString("Iced Coffee"));

        QSignalSpy product(&coffee, &Recipe_c::productIdRefChanged);
        QSignalSpy category(&coffee, &Recipe_c::categoryChanged);
        // An unknown id is stored as an empty string. The second call compares "Nope" with that
        // empty string, finds a difference and signals again, which is why both spies expect 2.
        coffee.setProductIdRef("Nope");
        QCOMPARE(readIni(scratch(), "C/General/Product").toString(), QString());
        coffee.setProductIdRef("Nope"); // "" differs from the id: again
        QCOMPARE(product.count(), 2);
        QCOMPARE(category.count(), 2);
        // Without a product the recipe falls back to plain coffee, although its stored iced flag
        // is still true, and the product index becomes -1.
        QCOMPARE(coffee.recipeProduct(), nullptr);
        QCOMPARE(coffee.category(), Recipe_c::CATEGORY_COFFEE);
        QCOMPARE(coffee.productIndex(), -1);
    }

    void namesAndTheirSignal()
    {
        openStore(coffeeRecipe("R", "Bean"));
        Recipe_c r("R", store, nullptr, nullptr);
        QSignalSpy name(&r, &Recipe_c::nameChanged);
        r.setNameLine2("");
        QCOMPARE(name.count(), 1);
        QCOMPARE(name.at(0).at(0).toString(), QString("House Blend"));
        QCOMPARE(name.at(0).at(1).toString(), QString("House"));
        QCOMPARE(r.doubleLineName(), QString("House"));

        // A QML binding follows the signal.
        QQmlEngine engine;
        // The engine is declared after the recipe, so it is destroyed first and the binding never
        // outlives the object it reads.
        engine.rootContext()->setContextProperty("recipe", &r);
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.12\nQtObject { property string shown: recipe.name }", QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("shown").toString(), QString("House"));
        r.setNameLine1("Mild");
        QCOMPARE(object->property("shown").toString(), QString("Mild"));
        // The recipe lives on the stack, so the QML engine must not take ownership of it: garbage
        // collection would then delete an object that C++ destroys as well.
        QCOMPARE(QQmlEngine::objectOwnership(&r), QQmlEngine::CppOwnership);
    }

    // Shows where size labels come from: the hot or iced list of the services, chosen by the iced
    // flag, or the recipe's own stored labels once the override is on.
    void icedSizeLabels()
    {
        // Six labels are supplied for five sizes; the sixth, "extra", has to be dropped from the
        // recipe's list.
        Recipe_c::services().sizeLabelsLine1Hot = [] { return QStringList({"S", "M", "L", "XL", "C", "extra"}); };
        Recipe_c::services().sizeLabelsLine1Iced = [] { return QStringList({"iS", "iM", "iL", "iXL", "iC"}); };
        openStore(coffeeRecipe("R", "Bean"));
        Recipe_c r("R", store, nullptr, nullptr);
        QCOMPARE(r.sizeLabel(), QStringList({"S", "M", "L", "XL", "C"}));
        QSignalSpy labels(&r, &Recipe_c::sizeLabelChanged);
        r.setIcedBeverageEnabled(true);
        // Switching to iced swaps the whole list, so one sizeLabelChanged is expected and not one
        // per size.
        QCOMPARE(labels.count(), 1);
        QCOMPARE(r.sizeLabel(), QStringList({"iS", "iM", "iL", "iXL", "iC"}));
        r.setSizeLabelOverride(true);
        QCOMPARE(r.sizeLabel(), QStringList({"Small", "Medium", "Large", "Extra Large", "Carafe"}));
        r.setSizeLabel(4, "Pot");
        // Valid size indexes are 0 to 4, so index 5 is out of range and the call must have no
        // effect.
        r.setSizeLabel(5, "ignored");
        QCOMPARE(r.sizeLabel().at(4), QString("Pot"));
        QCOMPARE(readIni(scratch(), "R/General/SizeLabelOverride").toString(), QString("true"));
    }

    // ---- sizes
    void sizeAvailability()
    {
        const QStringList available = {"true", "true", "false", "true", "false"};
        const QStringList user = {"false", "true", "true", "true", "true"};
        QList<QPair<QString, QVariant>> values = coffeeRecipe("R", "Bean");
        for (int n = 1; n <= 5; ++n) {
            values << qMakePair(QString("R/General/Size_%1/Available").arg(n), QVariant(available.at(n - 1)));
            values << qMakePair(QString("R/General/Size_%1/AvailableUser").arg(n), QVariant(user.at(n - 1)));
            values << qMakePair(QString("R/General/Size_%1/Price").arg(n), QVariant(QString("%1.50").arg(n)));
        }
        openStore(values);
        Recipe_c r("R", store, nullptr, nullptr);
        // Only sizes 2 and 4 have both flags set, so the user count is 2 and the smallest index is
        // 1, whose price is 2.50. Available alone is true for sizes 1, 2 and 4, giving 3.
        QCOMPARE(r.sizeAvailableUser(), QVariantList({false, true, false, true, false}));
        QCOMPARE(r.getSmallestSizeAvailable(), 1);
        QCOMPARE(r.sizeAvailableUserCount(), 2);
        QCOMPARE(r.sizeAvailableCount(), 3);
        QCOMPARE(r.startingPrice(), QString("2.50"));
        QSignalSpy a(&r, &Recipe_c::sizeAvailableChanged);
        QSignalSpy u(&r, &Recipe_c::sizeAvailableUserCountChanged);
        r.setSizeAvailable(0, true);
        r.setSizeAvailable(0, true); // always emits
        r.setSizeAvailableUser(4, "true");
        // The setter takes a variant, and the number 1 counts as true and is stored as the text
        // "true". The strict reading of stored flags would not accept "1".
        r.setSizeAvailableUser(4, 1);
        QCOMPARE(a.count(), 2);
        QCOMPARE(u.count(), 2);
        QCOMPARE(readIni(scratch(), "R/General/Size_5/AvailableUser").toString(), QString("true"));
        // With no size left, the smallest available size falls back to index 0, so the starting
        // price becomes that of Size_1, 1.50, instead of being empty.
        for (int i = 0; i < 5; ++i)
            r.setSizeAvailableUser(quint8(i), false);
        QCOMPARE(r.getSmallestSizeAvailable(), 0);
        QCOMPARE(r.startingPrice(), QString("1.50"));
    }

    // The rows differ in the dilution volume of size 3 and in whether that size is offered. With
    // the other values fixed, 10.0 passes and 10.2 fails, so the limit lies between them.
    void volumeCheck_data()
    {
        QTest::addColumn<QString>("bypass");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("correct");
        QTest::newRow("bypass 10.0") << "10.0" << true << true;
        QTest::newRow("bypass 10.2") << "10.2" << true << false;
        QTest::newRow("size not offered still counts") << "10.2" << false << false;
    }

    void volumeCheck()
    {
        QFETCH(QString, bypass);
        QFETCH(bool, offered);
        QList<QPair<QString, QVariant>> values;
        for (int n = 1; n <= 5; ++n) {
            values << qMakePair(QString("R/Coffee/Size_%1/Volume").arg(n), QVariant("10.6"));
            values << qMakePair(QString("R/Coffee/Size_%1/PreInfusionVolume").arg(n), QVariant("1.0"));
            // Sizes 1, 2, 4 and 5 get no dilution, so they are the same in each row and the result
            // turns on size 3 alone. One size that fails makes the whole recipe incorrect.
            values << qMakePair(QString("R/Coffee/Size_%1/DilutionValveVolume").arg(n), QVariant(n == 3 ? bypass : "0.0"));
            values << qMakePair(QString("R/Coffee/Size_%1/GrindWeight").arg(n), QVariant("15.9"));
        }
        values << qMakePair(QString("R/General/Size_3/Available"), QVariant(offered ? "true" : "false"));
        openStore(values);
        Recipe_c r("R", store, nullptr, nullptr);
        QTEST(r.areRecipeVolumesCorrect(), "correct");
    }

    // ---- readiness, against the model the simulator drives
    void readiness_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("linkReady");
        QTest::newRow("coffee, all ready") << "Bean" << "" << true << true;
        QTest::newRow("coffee, rinse lockout") << "Bean" << "rinse lockout" << false << false;
        QTest::newRow("coffee, hopper not ready") << "Bean" << "hopper" << false << false;
        QTest::newRow("coffee, brew tank heating") << "Bean" << "heating" << false << true;
        QTest::newRow("coffee, brewing") << "Bean" << "brewing" << false << true;
        QTest::newRow("hot water, door open") << "Water" << "door" << false << false;
        QTest::newRow("hot water, bin full") << "Water" << "bin full" << true << true;
        QTest::newRow("coffee, printer cover open") << "Bean" << "cover open" << false << true;
        QTest::newRow("coffee, printer low on paper") << "Bean" << "low paper" << true << true;
        QTest::newRow("product removed") << "Gone" << "" << false << false;
    }

    void readiness()
    {
        QFETCH(QString, product);
        QFETCH(QString, situation);
        openStore({{"R/General/Product", product}});
        Recipe_c r("R", store, nullptr, nullptr);
        // A stale earlier result must not survive a vanished product.
        r.setReadyForUse(true);
        ControlBoardTestAccess::setReadyInputs();
        ControlBoardTestAccess::setDoorOpen(situation == "door");
        // A status value of 3 makes the model report BREW_STATE_START, and 0 gives
        // BREW_STATE_IDLE. The message crosses the real link, so the test waits for the state to
        // arrive before going on.
        sim.send(BoardSimulator::machineStatus(0, situation == "brewing" ? 3 : 0));
        QTRY_COMPARE(ControlBoard.brewStateGet(), situation == "brewing" ? ControlBoard_c::BREW_STATE_START : ControlBoard_c::BREW_STATE_IDLE);
        ControlBoardTestAccess::setGroundsBinFull(situation == "bin full");
        ControlBoardTestAccess::setForceBrewLockout(situation == "heating");
        // The model has to work out its ready status again after the direct changes above; the
        // recipe's own update further down builds on that result.
        ControlBoard.readyStatusUpdate();
        cases.rinseLockout = situation == "rinse lockout";
        cases.printerInit = situation == "cover open" || situation == "low paper";
        // The printer counts in the two printer rows alone. For the rest it is neither initialised
        // nor enabled, so its online state has no bearing on them.
        cases.printerEnabled = cases.printerInit;
        cases.printerOnline = situation != "cover open"; // online or low paper
        // Done before the spy is attached, so that a signal caused by the hopper change is not
        // counted. The "Gone" row also passes here, so recipeCoffee() must exist even without a
        // product.
        r.recipeCoffee()->setHopperReady(situation != "hopper");
        QSignalSpy changed(&r, &Recipe_c::readyForUseUpdateChanged);
        r.updateThisReadyForUse();
        // On the GUI thread the update is finished when the call returns, with exactly one signal,
        // so the flags can be checked at once.
        QCOMPARE(changed.count(), 1);
        QTEST(r.getReadyForUse(), "ready");
        QTEST(r.getQUELMlinkMenuReadyForUse(), "linkReady");
        // ControlBoard is shared by all the rows, so the brew state, door, lockout and bin are put
        // back for the next one.
        sim.send(BoardSimulator::machineStatus(0, 0));
        QTRY_COMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_IDLE);
        ControlBoardTestAccess::setDoorOpen(false);
        ControlBoardTestAccess::setForceBrewLockout(false);
        ControlBoardTestAccess::setGroundsBinFull(false);
    }

    // A remote order asks from its own thread while the GUI thread updates:
    // the signal comes only on the GUI thread, the flags are always whole.
    void readinessFromAnotherThread()
    {
        openStore({{"R/General/Product", "Bean"}});
        Recipe_c r("R", store, nullptr, nullptr);
        ControlBoardTestAccess::setReadyInputs();
        ControlBoard.readyStatusUpdate();
        std::atomic<int> offThread{0};
        std::atomic<int> emitted{0};
        // The direct connection is essential: the lambda then runs in whichever thread emits, so
        // currentThread() names the emitter. A queued delivery would run on the GUI thread and
        // hide a signal sent from the wrong one.
        connect(&r, &Recipe_c::readyForUseUpdateChanged, this, [&] {
            ++emitted;
            if (QThread::currentThread() != QCoreApplication::instance()->thread())
                ++offThread;
        }, Qt::DirectConnection);
        std::atomic<bool> stop{false};
        std::atomic<int> asked{0};
        // Asks up to 200 times without pausing, so that its requests and flag reads overlap with
        // the updates of the GUI loop below.
        QThread *remote = QThread::create([&] {
            while (!stop && asked < 200) {
                r.updateThisReadyForUse();
                (void)r.getReadyForUse();
                (void)r.getQUELMlinkMenuReadyForUse();
                ++asked;
            }
        });
        remote->start();
        for (int i = 0; i < 200 && !remote->isFinished(); ++i) {
            // The hopper flips between not ready and ready on each pass, so the result keeps
            // changing while the other thread reads it.
            r.recipeCoffee()->setHopperReady(i % 2);
            r.updateThisReadyForUse();
            // Requests made by the remote thread are carried out on the GUI thread, so its events
            // have to be processed or they would pile up unanswered.
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY(remote->isFinished());
        stop = true;
        remote->wait();
        delete remote;
        // Every ask of the remote thread is computed on the GUI thread.
        QTRY_VERIFY(emitted >= 200);
        QCOMPARE(int(offThread), 0);
    }

    // A link reader holds the recipe-list mutex while it asks, and the GUI
    // thread wants the same mutex meanwhile (a reload): the reader reads the
    // flags as they stand and lets go, the computation it asked for follows
    // on the GUI thread.
    void readinessAskedWhileHoldingTheListMutex()
    {
        openStore({{"R/General/Product", "Bean"}});
        Recipe_c r("R", store, nullptr, nullptr);
        ControlBoardTestAccess::setReadyInputs();
        ControlBoard.readyStatusUpdate();
        r.recipeCoffee()->setHopperReady(true);
        // Gives the reader a known old value to find. The inputs above are all ready, so the later
        // change to true can come only from the computation the reader asked for.
        r.setReadyForUse(false);
        std::atomic<bool> holding{false};
        // Starts as true so that the final check for false proves the reader really stored what it
        // saw.
        std::atomic<bool> readFlag{true};
        QThread *reader = QThread::create([&] {
            QMutexLocker lock(recipeListMutexGet());
            holding = true;
            QThread::msleep(100); // the GUI thread is waiting for the mutex by now
            r.updateThisReadyForUse();
            readFlag = r.getReadyForUse();
        });
        reader->start();
        // Waits until the reader owns the mutex; otherwise this thread could take it first and the
        // contention would not occur. No events are processed here.
        while (!holding)
            QThread::yieldCurrentThread();
        // A reader that waited for the GUI thread would keep the mutex: the
        // lock gives up after 5 s and the events below let the reader end.
        const bool locked = recipeListMutexGet()->tryLock(5000);
        if (locked)
            recipeListMutexGet()->unlock();
        QTRY_VERIFY(reader->isFinished());
        reader->wait();
        delete reader;
        // Checked after the reader has been joined, because a failed check leaves the function and
        // destroys the recipe and the atomics the reader uses.
        QVERIFY2(locked, "the GUI thread never got the recipe-list mutex");
        QVERIFY(!readFlag); // as it stood: nothing had computed it yet
        // The event loop runs during this wait, and the queued computation now turns the flag to
        // true.
        QTRY_VERIFY(r.getReadyForUse());
    }
};

DU_TEST_GUI_MAIN(TestRecipe)
#include "tst_recipe.moc"
