// Demo mode against the real machine model and the link's receive dispatch,
// on the manual clock (one advance of 1000 ms is one tick of the feed and of
// the step timer): the feed's first values, the brew, abort and hot-water
// timelines, stop, the console commands and the keypad toggle. Expected
// values are worked out by hand from the board's status codes and the
// demo tables.
#include "AppPaths.h"
#include "ControlBoard.h"
#include "DemoMode.h"
#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "LinkFrame.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "ProductController.h"
#include "RecipeController.h"
#include "RecipeFixtures.h"
#include "TestMessage.h"
#include "TestRoot.h"

#include <QSignalSpy>
#include <QtTest>

using RecipeFixtures::writeIni;

namespace {

using CB = ControlBoard_c;
using BM = BeverageManager_c;

void tick(int ticks = 1)
{
    for (int i = 0; i < ticks; ++i)
        MachineTimer_c::advanceForTesting(1000);
}

// The board status the model last took for the brew system (its brew state
// is the status code's place in the board's list: idle 0, pause 2 .. 31).
int modelBrewStatus()
{
    const int state = ControlBoard.property("brewState").toInt();
    return state == 0 ? 0 : state + 1;
}

// Records of the link's receive dispatch, as (element, data bytes).
QList<QPair<quint16, QByteArray>> g_received;

} // namespace

class TestDemoMode : public QObject
{
    Q_OBJECT
    int remoteRefreshes = 0;

    // A recipe library with one hot-water recipe whose first size holds volume (ounces).
    static void hotWaterLibrary(const QString &volume)
    {
        writeIni(AppPaths.recipesIniDefault() + "recipes_default.ini", {{"Version", 1}});
        writeIni(AppPaths.calibrationsIniDefault() + "RecipeLibraryLimits_default.ini", {{"Version", 1}});
        writeIni(AppPaths.productsIniDefault() + "products_default.ini", {{"Version", 1}});
        writeIni(AppPaths.productsIniWorkingGet(false) + "products.ini",
                 {{"Version", 1}, {"Water/General/Name", "Water"}, {"Water/General/Name2", ""},
                  {"Water/General/Category", "CATEGORY_HOT_WATER"}, {"Water/General/SortIndex", 1}});
        QList<QPair<QString, QVariant>> r = {{"Version", 1},
                                             {"W/General/Name", "Hot Water"},
                                             {"W/General/Name2", ""},
                                             {"W/General/SortIndex", 1},
                                             {"W/General/Enabled", "true"},
                                             {"W/General/EnabledUser", "true"},
                                             {"W/General/Product", "Water"}};
        for (int n = 1; n <= 5; ++n)
            r << qMakePair(QString("W/General/Size_%1/Available").arg(n), QVariant("true"));
        r << qMakePair(QString("W/HotWater/Size_1/Volume"), QVariant(volume));
        writeIni(AppPaths.recipesIniWorkingGet(false) + "recipes.ini", r);
        ProductController.init(nullptr);
        RecipeController.init(nullptr);
        RecipeController.setRecipeModelMode(RecipeController_c::RECIPE_MODEL_SETUP_ALL);
        RecipeController.setCurrentRecipeIndex(0);
    }

    // Demo mode on, nothing running, the model idle.
    void freshDemo()
    {
        DemoMode.stopBeverage();
        DemoMode.activeSet(true);
        QVERIFY(!DemoMode.dispenseRunningGet());
        tick();
        QCOMPARE(modelBrewStatus(), 0);
        QVERIFY(ControlBoard.property("waterPumpIdle").toBool());
    }

private slots:
    void initTestCase()
    {
        qputenv("DU_CONSOLE_PORT", "0");
        Model.init();
        AppPaths.init();
        Locale.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile(QStringLiteral("://DravelEventSetup.json"), QString(), false);
        MachineTimer_c::useManualClockForTesting();
        ControlBoard.init();
        ControlBoard.services().demoModeActive = [] { return DemoMode.activeGet(); };
        DisplayLink_c::setReceiveTapForTesting([](const struct_DSPLKRecord &r) {
            g_received << qMakePair(r.ElementID, QByteArray(reinterpret_cast<const char *>(r.Data), r.DataLength));
        });
        DemoMode.services().remoteUpdateAllReadyForUse = [this] { ++remoteRefreshes; };
        DemoMode.init();
    }

    // The feed's first values come first: its counters are kept across calls.
    void feedFirstValues()
    {
        // Seeded at init, demo mode off: doors closed, grounds bin in, drip tray in.
        QCOMPARE(DemoMode.activeGet(), false);
        QCOMPARE(ControlBoard.property("doorStatus").toInt(), int(CB::DOOR_STATUS_CLOSED));
        QCOMPARE(ControlBoard.property("groundsBinStatus").toInt(), int(CB::GROUNDS_BIN_INSTALLED));
        QCOMPARE(ControlBoard.property("dripTrayStatus").toInt(), int(CB::DRIP_TRAY_STATUS_INSTALLED));
        // Off: no feed.
        tick(3);
        QVERIFY(g_received.isEmpty());
        QVERIFY(!ControlBoard.connectedStatusGet());

        Locale.setMeasurementUnits(Locale_c::Metric);
        QSignalSpy active(&DemoMode, &DemoMode_c::activeChanged);
        DemoMode.activeSet(true);
        QCOMPARE(active.count(), 1);
        QVERIFY(g_received.isEmpty()); // the first feed is a second away
        QList<int> piston;
        tick();
        piston << int(ControlBoard.property("pistonPositionCounts").toFloat());
        // Pressures through the link's receive dispatch: 85 + 1 and 117 + 1.
        const QList<QPair<quint16, QByteArray>> first = {{611, QByteArray("\x00\x00\x56", 3)},
                                                        {612, QByteArray("\x00\x00\x76", 3)}};
        QCOMPARE(g_received, first);
        QCOMPARE(ControlBoard.waterPumpPressureGet(), 86.0f);
        QCOMPARE(ControlBoard.brewPressureGet(), 118.0f);
        QVERIFY(ControlBoard.connectedStatusGet());
        QVERIFY(ControlBoard.hvioConnectedStatusGet());
        for (int h = 0; h < 3; ++h)
            QCOMPARE(int(ControlBoard.hopperLevelStatusGet(CB::enum_HopperPosition(h))), int(CB::HOPPER_LEVEL_FULL));
        QCOMPARE(ControlBoard.property("pistonStatus").toInt(), int(CB::PISTON_STATUS_HOME));
        // Tanks 5 degrees C above the ready temperature, in the board's
        // Celsius whatever the screens show.
        Locale.setMeasurementUnits(Locale_c::US);
        tick();
        piston << int(ControlBoard.property("pistonPositionCounts").toFloat());
        QCOMPARE(ControlBoard.finishTankTempGet(true), ControlBoard.tankTempReadyCGet() + 5.0f);
        QCOMPARE(ControlBoard.preheatTankTempGet(true), ControlBoard.tankTempReadyCGet() + 5.0f);
        QCOMPARE(ControlBoard.inletTankTempGet(true), ControlBoard.tankTempReadyCGet() + 5.0f);
        QVERIFY(ControlBoard.property("readyStatus").toBool());
        QVERIFY(ControlBoard.property("readyHotWaterStatus").toBool());

        // Piston: -10, then up by 10 to 140, down to 0, up again.
        const QList<int> expected = {-10, 0,   10,  20,  30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140,
                                     130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20,  10,  0,   10,  20};
        while (piston.size() < expected.size()) {
            tick();
            piston << int(ControlBoard.property("pistonPositionCounts").toFloat());
        }
        QCOMPARE(piston, expected);
        // Pressures went on rising by one a second.
        Locale.setMeasurementUnits(Locale_c::Metric);
        QCOMPARE(ControlBoard.waterPumpPressureGet(), float(85 + expected.size()));
        QCOMPARE(ControlBoard.brewPressureGet(), float(117 + expected.size()));
        Locale.setMeasurementUnits(Locale_c::US);

        // Off: the feed stops.
        DemoMode.activeSet(false);
        QCOMPARE(active.count(), 2);
        const int received = g_received.size();
        tick(3);
        QCOMPARE(g_received.size(), received);
    }

    // A coffee: 3 at tick 1, 7 at ticks 2 and 3, 11 .. 15 two ticks each
    // from tick 4, 16 at tick 14, one higher each tick to 31 at tick 29,
    // idle at tick 30 (30 s in all).
    void coffeeTimeline()
    {
        freshDemo();
        QList<int> expected = {3, 7, 7, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15};
        for (int s = 16; s <= 31; ++s)
            expected << s;
        expected << 0 << 0 << 0;
        QCOMPARE(expected.size(), 32);

        QSignalSpy idle(&ControlBoard, &CB::sig_MachineStatusMultiBrewIdleCheck);
        DemoMode.startBeverage(BM::DISPENSE_COFFEE, 2);
        QCOMPARE(int(DemoMode.brewStatusGet()), 3);
        QList<int> model, demo;
        for (int t = 1; t <= expected.size(); ++t) {
            tick();
            model << modelBrewStatus();
            demo << int(DemoMode.brewStatusGet());
        }
        QCOMPARE(model, expected);
        QCOMPARE(demo, expected);
        QVERIFY(!DemoMode.dispenseRunningGet());
        // The model saw the brew system go idle once: a multi-brew may go on.
        QCOMPARE(idle.count(), 1);
    }

    void abortDuringBrew_data()
    {
        QTest::addColumn<int>("abortAfterTicks");
        QTest::newRow("while grinding") << 2;
        QTest::newRow("while pumping") << 13;
        QTest::newRow("at the piston reset") << 29;
    }

    // Abort: 29 for 10 s (ticks 1 .. 9 after the abort), idle at tick 10,
    // never the rest of the brew sequence.
    void abortDuringBrew()
    {
        QFETCH(int, abortAfterTicks);
        freshDemo();
        DemoMode.startBeverage(BM::DISPENSE_COFFEE, 0);
        tick(abortAfterTicks);
        QVERIFY(modelBrewStatus() != 0);
        DemoMode.abortBeverage();
        QCOMPARE(int(DemoMode.brewStatusGet()), 29);
        QList<int> seen, expected;
        for (int t = 1; t <= 15; ++t) {
            tick();
            seen << modelBrewStatus();
            expected << (t < 10 ? 29 : 0);
        }
        QCOMPARE(seen, expected);
        QVERIFY(!DemoMode.dispenseRunningGet());
    }

    void stopCoffee()
    {
        freshDemo();
        DemoMode.startBeverage(BM::DISPENSE_COFFEE, 0);
        tick(5);
        QCOMPARE(modelBrewStatus(), 11);
        DemoMode.stopBeverage();
        QCOMPARE(int(DemoMode.brewStatusGet()), 0);
        QVERIFY(!DemoMode.dispenseRunningGet());
        // The feed reports the idle brew system within the second.
        tick();
        QCOMPARE(modelBrewStatus(), 0);
        tick(30);
        QCOMPARE(modelBrewStatus(), 0);
    }

    // The hot-water figure in the display unit is the run's seconds, limited
    // to 255: 12 oz -> 12 ticks; the same 12 oz shown as 355 ml -> 255
    // ticks (not 355 modulo 256 = 99).
    void hotWaterRun_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("storedOunces");
        QTest::addColumn<int>("ticks");
        QTest::newRow("12 oz") << false << "12" << 12;
        QTest::newRow("12.9 oz: whole seconds") << false << "12.9" << 12;
        QTest::newRow("355 ml: limited to 255") << true << "12" << 255;
        QTest::newRow("255 oz") << false << "255" << 255;
        QTest::newRow("256 oz: limited, not 0") << false << "256" << 255;
        QTest::newRow("1 ml") << true << "0.034" << 1;
        QTest::newRow("negative: no run") << false << "-5" << 0;
    }

    void hotWaterRun()
    {
        QFETCH(bool, metric);
        QFETCH(QString, storedOunces);
        QFETCH(int, ticks);
        Locale.setMeasurementUnits(metric ? Locale_c::Metric : Locale_c::US);
        hotWaterLibrary(storedOunces);
        freshDemo();
        DemoMode.startBeverage(BM::DISPENSE_WATER, 0);
        QCOMPARE(int(DemoMode.waterPumpActiveTimeGet()), ticks);
        QVERIFY(!DemoMode.waterPumpIdleGet());
        // Busy on every tick before the last; idle at tick max(ticks, 1).
        int idleAt = 0;
        for (int t = 1; t <= 260 && !idleAt; ++t) {
            tick();
            if (ControlBoard.property("waterPumpIdle").toBool())
                idleAt = t;
        }
        QCOMPARE(idleAt, qMax(ticks, 1));
        QVERIFY(!DemoMode.dispenseRunningGet());
        QCOMPARE(modelBrewStatus(), 0);
        Locale.setMeasurementUnits(Locale_c::US);
    }

    void hotWaterStopAndAbort()
    {
        hotWaterLibrary("12");
        freshDemo();
        DemoMode.startBeverage(BM::DISPENSE_WATER, 0);
        tick(3);
        QVERIFY(!ControlBoard.property("waterPumpIdle").toBool());
        // An abort leaves a hot-water run alone.
        DemoMode.abortBeverage();
        QCOMPARE(int(DemoMode.brewStatusGet()), 0);
        tick();
        QVERIFY(!ControlBoard.property("waterPumpIdle").toBool());
        DemoMode.stopBeverage();
        QVERIFY(DemoMode.waterPumpIdleGet());
        tick();
        QVERIFY(ControlBoard.property("waterPumpIdle").toBool());
        QVERIFY(!DemoMode.dispenseRunningGet());
    }

    // Off: a start is refused and changes nothing.
    void startWhileOff()
    {
        freshDemo();
        DemoMode.activeSet(false);
        DemoMode.startBeverage(BM::DISPENSE_COFFEE, 0);
        QCOMPARE(int(DemoMode.brewStatusGet()), 0);
        QVERIFY(!DemoMode.dispenseRunningGet());
        DemoMode.startBeverage(BM::DISPENSE_WATER, 0);
        QVERIFY(DemoMode.waterPumpIdleGet());
        QVERIFY(!DemoMode.dispenseRunningGet());
    }

    // Switching off stops the feed and puts the simulated brew system back
    // to idle: the model hears idle at the next tick and the sequence ends.
    void offDuringBrew()
    {
        freshDemo();
        DemoMode.startBeverage(BM::DISPENSE_COFFEE, 0);
        tick(3);
        QCOMPARE(modelBrewStatus(), 7);
        DemoMode.activeSet(false);
        tick();
        QCOMPARE(modelBrewStatus(), 0);
        QVERIFY(!DemoMode.dispenseRunningGet());
    }

    // The six console commands; the clean-in-place ones work with demo mode off.
    void consoleCommands_data()
    {
        QTest::addColumn<bool>("startActive");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("ravoError"); // the clean-in-place error the model raised, -1 none
        QTest::newRow("enable") << false << "demo mode enable" << true << -1;
        QTest::newRow("disable") << true << "demo mode disable" << false << -1;
        QTest::newRow("enable with trailing text: no match") << false << "demo mode enable now" << false << -1;
        QTest::newRow("sensor comm") << false << "machine ravo sensor error comm" << false << 4;
        QTest::newRow("sensor range") << false << "machine ravo sensor error range" << false << 7;
        QTest::newRow("sensor ok") << true << "machine ravo sensor error ok" << true << 0;
        QTest::newRow("drain block") << false << "machine ravo drain block" << false << 10;
    }

    void consoleCommands()
    {
        QFETCH(bool, startActive);
        QFETCH(QString, command);
        QFETCH(bool, active);
        QFETCH(int, ravoError);
        DemoMode.activeSet(startActive);
        EventManager.activate(DRAVEL_EVENT_ID_NO_COMM_ERROR);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_NO_COMM_ERROR));
        remoteRefreshes = 0;
        QSignalSpy ravo(&ControlBoard, &CB::sig_RAVOIOErrorSet);
        quelm::test_message()->parse(command);
        QCOMPARE(DemoMode.activeGet(), active);
        const bool enabled = command == "demo mode enable";
        // Enabling clears the missing board's event and refreshes remote ordering.
        QCOMPARE(EventManager.isActive(DRAVEL_EVENT_ID_NO_COMM_ERROR), !enabled);
        QCOMPARE(remoteRefreshes, enabled ? 1 : 0);
        QCOMPARE(ravo.count(), ravoError < 0 ? 0 : 1);
        if (ravoError >= 0)
            QCOMPARE(ravo.at(0).at(0).toInt(), ravoError);
        EventManager.deActivate(DRAVEL_EVENT_ID_NO_COMM_ERROR);
        DemoMode.activeSet(false);
    }

    // The keypad command toggles; switching on clears "NoCommError".
    void keypadToggle()
    {
        DemoMode.activeSet(false);
        EventManager.activate(DRAVEL_EVENT_ID_NO_COMM_ERROR);
        DemoMode.toggle();
        QVERIFY(DemoMode.activeGet());
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_NO_COMM_ERROR));
        EventManager.activate(DRAVEL_EVENT_ID_NO_COMM_ERROR);
        DemoMode.toggle();
        QVERIFY(!DemoMode.activeGet());
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_NO_COMM_ERROR));
        EventManager.deActivate(DRAVEL_EVENT_ID_NO_COMM_ERROR);
    }

    // The tables as the rest of the program reads them.
    void tables()
    {
        const DemoMode_c::struct_DemoStep *brew = DemoMode.demoTblBrew1Get();
        const QList<int> statuses = {6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
        QList<int> s, t;
        for (int i = 0; i < DemoMode_c::DEMO_TBL_BREW1_STEPS; ++i) {
            s << int(brew[i].status);
            t << brew[i].timeInState;
        }
        QCOMPARE(s, statuses);
        QCOMPARE(t, (QList<int>{2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
        QCOMPARE(int(DemoMode.demoTblAbortGet()[0].status), 29);
        QCOMPARE(int(DemoMode.demoTblAbortGet()[0].timeInState), 10);
    }
};

DU_TEST_MAIN(TestDemoMode)
#include "tst_demomode.moc"
