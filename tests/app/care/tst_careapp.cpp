// The care engine, the care records and the care log in the real program
// beside the board simulator. The engine asks the board for the door on
// its idle passes from start-up on, beside the model's poll, and sends no
// piston command; its run time reads the machine timers' clock (the seam
// main fills); the keypad switches its debug mode. A fresh root gets
// careData.ini and the care log; an accepted drink counts for the rinse and
// the clean; the keypad's care reset and care-log delete (through the
// console's password command) change the files; a root whose records hold a
// clean lockout or an interrupted clean raises its event again, offers no
// coffee, logs no care-log row and sends no piston command. The clean
// auto-start's console command without the clean-in-place unit leaves the
// main screen. With the simulator's unit, the clean page's Start by the
// console's tap starts a clean and Cancel aborts it; the auto-start's
// count-down shows and its Cancel returns to the main screen. Built with
// CARE_APP_CUT_SHORT (tst_careappcutshort): a clean cut short by a kill is
// reset at the next start.
#include "AppBesideBoard.h"
#include "CleanInPlaceAppChecks.h"
#include "NoCoffeeOffered.h"
#include "PythonIni.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

const QByteArray kCodes = "[AccessCodes]\nPASSWORD_COMMAND=4100\nPASSWORD_COMMAND_CARE_RESET=4200\n"
                          "PASSWORD_COMMAND_DELETE_STEP1=4300\nPASSWORD_COMMAND_DELETE_EVENT_CLEAN_DB=4301\n";

} // namespace

class TestCareApp : public QObject
{
    Q_OBJECT

    // Taps a button of the care page until the press is taken (its log
    // line, taken): a press within 500 ms of the last one finds the
    // button row disabled (the page's double-press guard, a timer of the
    // program's) and is dropped, and another tap follows, so no fixed wait
    // races that timer. A taken press logs its line in the tap's own
    // handling, before the program reads the console's next command: a
    // marker tap of no item after it shows a dropped one.
    static bool tapTaken(AppProcess &du, const QByteArray &button, const QByteArray &taken, int ms = 20000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            const int from = du.messages().size();
            if (!du.tapShown(button, from) || !du.console("view tap noItemTapped")
                || !du.waitFor("view tap: no visible item [noItemTapped]", 10000, from))
                return false;
            if (du.messages().indexOf(taken, from) >= 0)
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    // The program beside the board simulator with its clean-in-place unit
    // (the tank full), on the care screen's clean page, Start tapped: the
    // clean started. A QTest check.
    static void cleanStartedWithTheUnit(AppProcess &du, BoardSimulator &sim)
    {
        sim.setCleanInPlace(true);
        sim.setCleanInPlaceStepMs(100);
        sim.setCleanInPlaceTank(1500);
        sim.setPistonModel(true);
        sim.setPistonStepMs(50);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.waitFor("AutoClean Installed"));
        QVERIFY(du.waitFor("First frame shown"));
        int from = du.messages().size();
        QVERIFY(du.console("view set UI_CARE_AND_CLEANING_MAIN"));
        QVERIFY(du.waitFor("State Change-cleaning CARE_STATE_IDLE", 10000, from));
        // (The start page's reminder text spans lines, which "view texts"
        // cannot show: the buttons' own log lines name their labels.)
        from = du.messages().size();
        QVERIFY(tapTaken(du, "bOperationLeft", "bOperationLeft Button Clicked-> careState: 0 text: Start operation: Start"));
        QVERIFY(du.waitFor("Cleaning Button Clicked - Start", 10000, from));
        QVERIFY(du.waitFor("State Change-cleaning CARE_STATE_CLEANING_START", 10000, from));
    }

private slots:
    // Each function on a root of its own: a lockout or an interrupted clean
    // one leaves must not hold the next one's machine.
    void init() { TestRoot::clear(); }

#ifndef CARE_APP_CUT_SHORT
    void idleEngineInTheProgram()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.put("etc/quelm/installation.ini",
                       AppProcess::installation()
                           + "[AccessCodes]\nPASSWORD_COMMAND=4100\nPASSWORD_COMMAND_ENABLE=4103\n"
                             "PASSWORD_COMMAND_ENABLE_CLEAN_DEBUG_MODE=4111\nPASSWORD_COMMAND_DISABLE_CLEAN_DEBUG_MODE=4112\n"));
        BoardSimulator sim;
        // The door requests, and the model's poll cycles (each asks for the
        // door once, with the left grinder's status).
        int doorRequests = 0, pollCycles = 0, pistonCommands = 0;
        connect(&sim, &BoardSimulator::frameReceived, this, [&](const BoardFrame &f) {
            if (f.type == 2 && f.id == 216)
                ++doorRequests;
            else if (f.type == 2 && f.id == 368 && f.data == QByteArray(1, 1))
                ++pollCycles;
            else if (f.id == 7536)
                ++pistonCommands;
        });
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.waitFor("First frame shown"));

        // The engine's passes ask for the door beside the model's poll: the
        // requests beyond the poll's are the engine's, at least as many as
        // the poll's cycles (every 500 ms against once a second; the periods
        // themselves are checked on the manual clock, by tst_careengine).
        doorRequests = pollCycles = 0;
        QTRY_VERIFY_WITH_TIMEOUT(doorRequests - pollCycles >= 8, 30000);
        QVERIFY2(doorRequests - pollCycles >= pollCycles - 1,
                 qPrintable(QString("%1 door requests, %2 poll cycles").arg(doorRequests).arg(pollCycles)));
        QCOMPARE(pistonCommands, 0);

        QVERIFY(du.consoleBytes("wiring"));
        QVERIFY(du.waitFor("wiring: filled DateTime.runTimeSource <- machine control"));
        QVERIFY(du.waitFor("wiring: filled Cleaning.autoClean <- clean-in-place"));

        // The clean auto-start's console command matches the engine's
        // pattern; without the clean-in-place unit nothing follows and the
        // main screen stays.
        const int logFrom = du.messages().size();
        QVERIFY(du.consoleBytes("Trigger Clean AutoStart"));
        QVERIFY(du.waitFor("parse command match [^Trigger Clean AutoStart$]", 10000, logFrom));
        QTest::qWait(1000);
        const QByteArray after = du.messages().mid(logFrom);
        QVERIFY2(!after.contains("Cleaning Auto Start") && !after.contains("ViewManager history") && !after.contains("canAutoStart"),
                 after.constData());

        // The keypad's clean debug-mode commands switch the engine's flag.
        QVERIFY(du.console("password 4100 4103 4111"));
        QVERIFY(du.waitFor("CareCleaning_c) debug mode on"));
        QVERIFY(du.console("password 4100 4103 4112"));
        QVERIFY(du.waitFor("CareCleaning_c) debug mode off"));
    }

    // The care screen in the program by the console: opened on the clean
    // page, its tabs by touch, left by Back with the pump stop at the board.
    // (The offscreen window is 800 x 600: the page's button row, lower down,
    // is tapped in the screen test instead.)
    void careScreenByConsole()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        BoardSimulator sim;
        int pumpStops = 0;
        connect(&sim, &BoardSimulator::frameReceived, this, [&](const BoardFrame &f) {
            if (f.type == 5 && f.id == 7538)
                ++pumpStops;
        });
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.waitFor("First frame shown"));
        int from = du.messages().size();
        QVERIFY(du.console("view set UI_CARE_AND_CLEANING_MAIN"));
        QVERIFY(du.waitFor("State Change-cleaning CARE_STATE_IDLE", 10000, from));
        QVERIFY(du.tapShown("tab_Rinse", from));
        QVERIFY(du.waitFor("name: Rinse clicked", 5000, from));
        QVERIFY(du.tapShown("tab_Swiper", from));
        QVERIFY(du.waitFor("name: Swiper clicked", 5000, from));
        QVERIFY(du.tapShown("tab_Clean", from));
        QVERIFY(du.waitFor("name: Clean clicked", 5000, from));
        from = du.messages().size();
        const int stopsBefore = pumpStops;
        QVERIFY(du.tapShown("screenBackArrow", from));
        QVERIFY(du.waitFor("setNextScreen UI_MAIN_SCREEN", 10000, from));
        QTRY_VERIFY(pumpStops > stopsBefore);
        QCOMPARE(du.stop(), 0);
    }

    void freshRootDrinkAndKeypad()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.put("etc/quelm/installation.ini", AppProcess::installation() + kCodes));
        BoardSimulator sim;
        sim.setBrewStepMs(20);
        QVERIFY(startBesideBoard(du, sim));
        const QString data = du.root() + "/opt/Quelm/nvm/data/";
        const QString records = data + "careData.ini";
        const QString careLog = data + "CareLog_db.sqlite";
        QMap<QString, QString> ini = PythonIni::read(records);
        QCOMPARE(ini.value("Clean/CurrentCount"), QString("0"));
        QCOMPARE(ini.value("Clean/LastCompletedDate"), QString("Sat Jan 1 00:00:00 2000"));
        QCOMPARE(ini.value("Rinse/LockoutActive"), QString("false"));
        QVERIFY(!ini.contains("Clean/BeverageCountSinceLast"));
        QCOMPARE(AppProcess::sqlite(careLog, "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'tbl%' ORDER BY name;"),
                 QString("tblCareEvents\ntblCleanData"));

        // An accepted drink: both beverage counts 1.
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.console("dispense start HouseBlend 0\n"));
        QTRY_VERIFY_WITH_TIMEOUT(sim.dispenseStarts().size() == 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::readBeside(records).value("Rinse/BeverageCountSinceLast"), QString("1"), 20000);
        QCOMPARE(PythonIni::read(records).value("Clean/BeverageCountSinceLast"), QString("1"));
        QTRY_COMPARE_WITH_TIMEOUT(sim.brewStatus(), 0, 10000);

        // The keypad's care reset: a clean completed (counts, date, a care-log
        // row); the beverage counts stay.
        QVERIFY(du.consoleBytes("password 4100 4200"));
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::readBeside(records).value("Clean/CurrentCount"), QString("1"), 10000);
        ini = PythonIni::read(records);
        QCOMPARE(ini.value("Clean/LifeTimeCount"), QString("1"));
        QVERIFY(ini.value("Clean/LastCompletedDate") != QString("Sat Jan 1 00:00:00 2000"));
        QCOMPARE(ini.value("Clean/BeverageCountSinceLast"), QString("1"));
        QCOMPARE(ini.value("Rinse/CurrentCount"), QString("0"));
        QCOMPARE(AppProcess::sqlite(careLog, "SELECT Event FROM tblCareEvents;"), QString("Clean Complete"));

        // The care-log delete: a new, empty file at once, which takes the next row.
        QVERIFY(du.consoleBytes("password 4100 4300 4301"));
        QVERIFY(du.waitFor("PASSWORD_COMMAND_DELETE_EVENT_CLEAN_DB"));
        QTRY_COMPARE_WITH_TIMEOUT(AppProcess::sqliteBeside(careLog, "SELECT COUNT(*) FROM tblCareEvents;"), QString("0"), 10000);
        QVERIFY(du.consoleBytes("password 4100 4200"));
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::readBeside(records).value("Clean/CurrentCount"), QString("2"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(AppProcess::sqliteBeside(careLog, "SELECT Event FROM tblCareEvents;"), QString("Clean Complete"), 10000);
        QCOMPARE(du.stop(), 0);
    }

    // Records of a machine whose clean is locked out, or was interrupted:
    // the event is raised again at start-up and the coffee is not offered.
    void lockedOutRootOffersNoCoffee_data()
    {
        QTest::addColumn<QByteArray>("flags");
        QTest::newRow("lockout") << QByteArray("LockoutActive=true\nInterruptedActive=false\n");
        QTest::newRow("interrupted") << QByteArray("LockoutActive=false\nInterruptedActive=true\n");
    }
    void lockedOutRootOffersNoCoffee()
    {
        QFETCH(QByteArray, flags);
        AppProcess du;
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        QVERIFY(du.put("opt/Quelm/nvm/data/careData.ini",
                       "[Clean]\nCurrentCount=3\nLifeTimeCount=3\n" + flags
                           + "NextDate=Mon Mar 2 06:00:00 2026\nBeverageCountSinceLast=4\n"));
        BoardSimulator sim;
        // (The root may keep a care log of an earlier program: its rows are counted first.)
        const QString careLog = du.root() + "/opt/Quelm/nvm/data/CareLog_db.sqlite";
        const QString rows = QFile::exists(careLog) ? AppProcess::sqlite(careLog, "SELECT COUNT(*) FROM tblCareEvents;") : QString("0");
        const int mark = du.messages().size();
        QVERIFY(startBesideBoard(du, sim));
        // The stored flag's event is raised again (the lockout's only when
        // the clean is not interrupted).
        const bool interrupted = QString(flags).contains("InterruptedActive=true");
        QVERIFY(du.waitFor(interrupted ? "slotQLEventActivation eventID:  \"CleaningInterrupted\""
                                       : "slotQLEventActivation eventID:  \"CleaningLockout\"", 20000, mark));
        QVERIFY(sim.runScript(BoardSimulator::demoScript().section(QStringLiteral("delay 4000"), 0, 0)));
        QVERIFY(du.waitFor("m_dispenseReadyStatus DISPENSE_STATUS_CLEAN_RINSE_BLOCKING"));
        QVERIFY(du.waitFor("slot_HVIOStatusDelay - Connected"));
        QVERIFY(du.waitFor("setNextScreen UI_MAIN_SCREEN"));
        verifyNoCoffeeOffered(du);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, QString> ini = PythonIni::read(du.root() + "/opt/Quelm/nvm/data/careData.ini");
        QCOMPARE(ini.value("Clean/LockoutActive") + "\n", QString(flags).section('\n', 0, 0).section('=', 1) + "\n");
        QCOMPARE(ini.value("Clean/InterruptedActive"), QString(flags).section('\n', 1, 1).section('=', 1));
        if (interrupted)
            QVERIFY(du.messages().indexOf("slotQLEventActivation eventID:  \"CleaningLockout\"", mark) < 0);
        // Nothing new in the care log; the board was never told to move the piston.
        QCOMPARE(AppProcess::sqlite(careLog, "SELECT COUNT(*) FROM tblCareEvents;"), rows);
        for (const BoardFrame &f : sim.received())
            QVERIFY2(f.id != 7536, qPrintable(BoardCodec::toHex(f.data)));
        QCOMPARE(du.stop(), 0);
    }

#else
    // The program killed (as by a power loss) in the middle of a clean with
    // the clean-in-place unit, the piston down at the swiper for the unit's
    // swiper rinse, started again on the same root beside the same board:
    // the clean's in-progress mark raises its interruption (one care-log
    // row), no coffee is offered, and once the boards are ready to control
    // (the asset group names both) and the board has reported the piston
    // where the cut left it, the reset closes the chamber, presses it out,
    // drains it and takes the piston home, the mark cleared.
    void killedInACleanAndStartedAgain()
    {
        using namespace CleanInPlaceAppChecks;
        AppProcess du;
        du.platform = QStringLiteral("xcb");
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        // New records (an earlier program's may hold an interrupted clean).
        QFile::remove(du.root() + "/opt/Quelm/nvm/data/careData.ini");
        // No cleaner left in the chamber: no power-up chamber rinse holds the
        // care engine when the clean is started.
        QVERIFY(du.put("opt/Quelm/nvm/data/ravoData.ini", "[General]\nLiquidCleanerChamberRinseNeeded=false\n"));
        BoardSimulator sim;
        const int started = du.messages().size();
        cleanStartedWithTheUnit(du, sim);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(du.waitFor("pistonCommandSet - command:  PISTON_CMD_SWIPER_REMOVE", 60000, started));
        QTRY_VERIFY_WITH_TIMEOUT(sim.pistonAway() && !sim.pistonMoving(), 10000);
        const QString records = du.root() + "/opt/Quelm/nvm/data/careData.ini";
        QCOMPARE(PythonIni::read(records).value("Clean/InProgress"), QString("true"));
        du.app.kill();
        QVERIFY(du.app.waitForFinished(10000));
        // (The root may keep a care log of an earlier program: its rows are counted first.)
        const QString careLog = du.root() + "/opt/Quelm/nvm/data/CareLog_db.sqlite";
        const auto interruptions = [&] {
            return AppProcess::sqlite(careLog, "SELECT COUNT(*) FROM tblCareEvents WHERE Event = 'Cleaning Interrupted';").toInt();
        };
        const int before = interruptions();

        // The reset's piston steps tick at 500 ms and see a move by the
        // board's busy status: the moves last seconds, as the machine's do.
        sim.setPistonStepMs(2000);
        sim.clearReceived();
        const int from = du.messages().size();
        QVERIFY(du.start());
        QVERIFY(du.waitFor("slotQLEventActivation eventID:  \"CleaningInterrupted\"", 20000, from));
        // The machine ready, its piston where the cut left it: at the swiper (6).
        const QString ready = BoardSimulator::demoScript().section(QStringLiteral("delay 4000"), 0, 0);
        QVERIFY(ready.contains(QStringLiteral("piston-status 0 1\n")));
        QVERIFY(sim.runScript(QString(ready).replace(QStringLiteral("piston-status 0 1\n"), QStringLiteral("piston-status 0 6\n"))));
        QVERIFY(du.waitFor("m_dispenseReadyStatus DISPENSE_STATUS_CLEAN_RINSE_BLOCKING", 30000, from));
        QVERIFY(du.waitFor("setNextScreen UI_MAIN_SCREEN", 30000, from));
        verifyNoCoffeeOffered(du);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(interruptions(), before + 1);
        QVERIFY2(du.waitFor("Reset of the procedure cut short", 30000, from), du.messages().mid(from).right(3000).constData());
        // From the reset's first command on (a step the killed program sent
        // may come in before it): close, push out, home, the 20 s drain
        // after a clean between the last two.
        const auto reset = [&] {
            const QStringList all = framesOf(sim, 7536);
            return all.mid(all.indexOf(QStringLiteral("00 05")));
        };
        QTRY_COMPARE_WITH_TIMEOUT(reset(), (QStringList{"00 05", "00 0B", "00 02"}), 90000);
        // (Read with the test's event loop running: the simulator beside
        // keeps the link up while Python reads.)
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::readBeside(records).value("Clean/InProgress"), QString("false"), 30000);
        QCOMPARE(PythonIni::read(records).value("Clean/InterruptedActive"), QString("true"));
        QCOMPARE(du.stop(), 0);
    }

#endif

#ifndef CARE_APP_CUT_SHORT
    // Last: its care-log rows would be another test's. With the
    // clean-in-place unit (its tank full): Start on the clean page
    // starts the clean, Pause and Cancel abort it, the pump stopped; the
    // console's auto-start trigger shows the count-down, whose Cancel
    // returns to the main screen. (On the test's X display, 1280 x 800 as
    // the machine's, so the page's button row is on the screen.)
    void cleanStartAndAutoStartWithTheUnit()
    {
        using namespace CleanInPlaceAppChecks;
        AppProcess du;
        du.platform = QStringLiteral("xcb");
        QVERIFY(du.prepare());
        QVERIFY(du.put("opt/Quelm/nvm/settings/Reminders.ini", "[General]\nVersion=1\n[Clean]\nAutoStartEnabled=true\n"));
        // No cleaner left in the chamber: no power-up chamber rinse holds the
        // care engine when the clean is started.
        QVERIFY(du.put("opt/Quelm/nvm/data/ravoData.ini", "[General]\nLiquidCleanerChamberRinseNeeded=false\n"));
        BoardSimulator sim;
        cleanStartedWithTheUnit(du, sim);
        if (QTest::currentTestFailed())
            return;
        int from = du.messages().size();
        QVERIFY(tapTaken(du, "bOperationLeft", "text: Pause operation: Pause"));
        QVERIFY(du.waitFor("State Change-cleaning CARE_STATE_PAUSE", 10000, from));
        sim.clearReceived();
        from = du.messages().size();
        QVERIFY(tapTaken(du, "bOperationRight", "bOperationRight Button Clicked-> careState: 153 text: Cancel operation: Cancel"));
        QVERIFY(du.waitFor("State Change-cleaning CARE_STATE_RESET_INIT", 10000, from));
        QVERIFY(du.waitFor("State Change-cleaning CARE_STATE_IDLE", 60000, from));
        // The reset stops the pump (rate 0, no valves).
        QTRY_VERIFY_WITH_TIMEOUT(!framesOf(sim, 7537).isEmpty() || !framesOf(sim, 7538).isEmpty(), 10000);

        // The auto-start: the count-down, Cancel to the main screen.
        QVERIFY(du.console("view set UI_MAIN_SCREEN"));
        QVERIFY(du.waitFor("setNextScreen UI_MAIN_SCREEN", 10000, from));
        from = du.messages().size();
        QVERIFY(du.consoleBytes("Trigger Clean AutoStart"));
        QVERIFY2(du.waitFor("Cleaning Auto Start - Moving to cleaning screen", 30000, from), du.messages().mid(from).right(3000).constData());
        // The count-down's Cancel is there to be tapped only while it shows.
        QVERIFY(du.waitFor("onForceHideChanged: true", 10000, from));
        from = du.messages().size();
        QVERIFY(du.tapShown("bCountDownCancel", from));
        QVERIFY(du.waitFor("Auto Start cancel pressed", 10000, from));
        QVERIFY(du.waitFor("setNextScreen UI_MAIN_SCREEN", 10000, from));
        QCOMPARE(du.stop(), 0);
    }
#endif
};

DU_TEST_MAIN(TestCareApp)
#include "tst_careapp.moc"
