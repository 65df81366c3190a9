// The clean over the real link, the board simulator, the clean-in-place
// double and the manual clock: clean auto-start and its checks, the dispense
// alert's beeper commands, the commands of every clean state per machine
// variant, its timelines, the failing piston steps, the liquid branch and a
// whole tablet clean to idle.
#include "CareEngineFixture.h"

#include "CareLog.h"
#include "DravelEventIds.h"
#include "Locale.h"
#include "LogCapture.h"
#include "PythonIni.h"
#include "Reminders.h"
#include "Settings.h"
#include "ViewManager.h"

#include <QRegularExpression>
#include <QScopeGuard>

using namespace care_fixture;

namespace {

// These ids pick one kind of command out of what the simulated board received; they are passed to
// sent(), and the expected lists below are compared with what it returns.
constexpr int PUMP_COMMAND = 7537, PISTON_COMMAND = 7536, BEEPER_COMMAND = 7557;

// Shorthand for an expected pump frame: rate, valve bits, time and volume field in that order. The
// volume goes in as the raw field value, so the numbers in the tests are those of the frame.
QByteArray pump(int rate, quint32 bits, int time, int volumeField) { return pumpCommandBytes(rate, bits, time, volumeField); }

// A stopped pump still names its valves: rate and time are zero, the volume field stays 5 and the
// bits say which valves are open, so stop(DRAIN) and stop(0) are different frames. The attribute
// is needed because only the CARE_CLEAN_RUNS build calls it.
[[maybe_unused]] QByteArray stop(quint32 bits) { return pump(0, bits, 0, 5); }

} // namespace

// CARE_CLEAN_RUNS splits the test slots between two builds of this source: without it come
// auto-start, alert, heating, liquid branch and the brew refusal, with it the long runs through
// many clean states. Helpers, init() and cleanup() are common to both, so a change there touches
// both programs. Each test row gets a new engine from init(), while the board simulator, the
// managers and the care log live on from row to row.
class TestCareClean : public QObject, public CareEngineFixture
{
    Q_OBJECT

    QVector<QByteArray> sent(int id) const { return sentControl(id); }

    // Feature 0 carries the chiller: 2 with it, 1 without.
    void features(bool chiller)
    {
        // The simulator's own feature table and the frames sent at once must agree, or a later
        // answer from the table could undo the frame.
        board.sim.setFeatures({{0, chiller ? 2 : 1}, {6, 1}, {7, 1}});
        board.send({BoardSimulator::feature(0, chiller ? 2 : 1), BoardSimulator::feature(7, 1)});
        // The frame arrives asynchronously, so the helper waits until ControlBoard shows the new
        // value. On a timeout the macro leaves only this helper; the calling test goes on with the
        // failure recorded.
        QTRY_COMPARE(ControlBoard.chillerPresentGet(), chiller);
    }

    // The auto-start switch through the reminders' setter (their cached
    // value is what the engine asks).
    void reminder(const QString &key, const QVariant &value)
    {
        // Only this one setting is supported. Another key fails here and returns before anything
        // is set, instead of silently switching auto-start.
        QCOMPARE(key, Reminders_c::keyCleanAutoStartEnabled);
        Reminders.cleanAutoStartEnabledSet(value.toBool());
    }

    // The unit's operations end as soon as they start.
    void finishOperations()
    {
        // Called on every pass of a run, so an idle unit must be left alone; finishing is only for
        // an operation that is under way.
        if (double_->state != Unit::STATE_IDLE)
            double_->finish();
    }

    int careLogRows(const QString &event)
    {
        // The event goes into the SQL text as it stands, so it must not hold a single quote. Rows
        // of earlier tests stay in the database, which is why callers compare a count taken before
        // with one taken after.
        return sqlite(CareLog.databaseFilePath(), QString("SELECT COUNT(*) FROM tblCareEvents WHERE Event = '%1'").arg(event)).toInt();
    }

    // A clean from the load-tablet state to the given state.
    bool cleanTo(int state, qint64 maxMs = 3600000)
    {
        // The order matters: the received commands and piston locations are cleared after
        // startClean(), so what a test reads later begins with the clean itself and not with the
        // way into the load-tablet state. The limit is in milliseconds, by default one hour. The
        // result is false when the state is not reached, and callers then print the state the
        // engine is in.
        enter(Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START);
        engine->startClean();
        board.sim.clearReceived();
        board.sim.clearPistonLocations();
        return runProcedureTo(state, maxMs, [this] { finishOperations(); });
    }

private slots:
    void initTestCase()
    {
        // Installed before the board starts so that the lines of the start-up are captured too.
        // Other messages are still passed on, debug ones are not.
        LogCapture::install(LogCapture::PassOn::AllButDebug);
        QVERIFY2(startBoard(), qPrintable(board.sim.errorString()));
        board.sim.setPistonStepMs(50);
        board.sim.setPumpRunMs(80);
        // SQLite creates a database file but not its folder, so the folder has to exist before the
        // care log opens its file.
        QDir().mkpath(AppPaths.databaseWorkingGet(false));
        CareLog.init();
        Reminders.init();
    }

    void init()
    {
        // The simulator outlives each test, so a stuck piston or a pressure test error left by the
        // row before is taken back first, then the machine errors, states and tank temperature are
        // sent afresh.
        board.sim.setPistonStuck(false);
        board.sim.setPressureTestError(0);
        board.send({BoardSimulator::machineError(4, 0), BoardSimulator::machineError(5, 0), BoardSimulator::machineStatus(4, 0),
                    BoardSimulator::machineStatus(5, 0), BoardSimulator::tankTemperature(0, 0.5)});
        features(false);
        newEngine();
        // The lambda looks up double_ on each call instead of keeping a pointer, so it follows
        // whichever double is current. cleanup() takes it away again.
        Cleaning.autoClean = [this] { return static_cast<Unit *>(double_.data()); };
        recordStates(this);
        ViewManager.serviceAccessClear();
        // The main screen is one the auto-start accepts. Together with the setting switched on it
        // makes "all well" the starting point, from which each row spoils only what it names.
        ViewManager.setCurrentScreen(QStringLiteral("UI_MAIN_SCREEN"));
        reminder(Reminders_c::keyCleanAutoStartEnabled, true);
        // Last, so that lines logged while setting up cannot be taken for the output of the test.
        LogCapture::clear();
    }

    void cleanup()
    {
        // The engine goes first; after that nothing of it can ask for the unit through the
        // function cleared next.
        dropEngine();
        Cleaning.autoClean = nullptr;
        // canAutoStart() raises these two events, and EventManager keeps them beyond the engine.
        // Left active, they would refuse auto-start in the rows that follow.
        EventManager.deActivate(DRAVEL_EVENT_ID_FILL_TIME_TOO_LONG);
        EventManager.deActivate(DRAVEL_EVENT_ID_NO_COMM_ERROR);
        board.send({BoardSimulator::pistonStatus(1), BoardSimulator::machineStatus(5, 0)});
    }

    void cleanupTestCase() { board.stop(); }

#ifndef CARE_CLEAN_RUNS
    // One failing condition a row: its reason is logged; two failing: the first only.
    void canAutoStart_data()
    {
        // Each row holds a list of words divided by blanks, which canAutoStart() turns into
        // conditions, and the text expected in the log. An empty list is the only case that must
        // answer true.
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("reason");
        QTest::newRow("all well") << "" << "true";
        QTest::newRow("screen") << "screen" << "false - unsupported screen";
        QTest::newRow("screen with a trailing blank") << "blank" << "false - unsupported screen";
        QTest::newRow("unit running") << "unit" << "false - AutoClean Running";
        QTest::newRow("drip tray") << "tray" << "false - Drip Tray Removed";
        QTest::newRow("grounds bin") << "bin" << "false - Grounds Bin Removed";
        QTest::newRow("door") << "door" << "false - Doors Opened";
        QTest::newRow("service access") << "service" << "false - On Service Access";
        QTest::newRow("no I/O communication") << "comm" << "false - IO Board not communicating";
        QTest::newRow("fill time") << "fill" << "false - Tank Fill Error";
        QTest::newRow("three refusals") << "refused" << "false - Cancel attempts exceeded";
        QTest::newRow("tray and door: the tray") << "tray door" << "false - Drip Tray Removed";
    }

    void canAutoStart()
    {
        QFETCH(QString, failing);
        QFETCH(QString, reason);
        // Splitting makes contains() compare whole words. "tray door" becomes two entries, so both
        // the tray and the door are reported open and the log must still give the tray as the one
        // reason.
        const QStringList f = failing.split(' ', QString::SkipEmptyParts);
        if (f.contains("screen"))
            ViewManager.setCurrentScreen(QStringLiteral("UI_SETUP_SERVICE_SCREEN"));
        // The blank at the end is the whole difference from the accepted screen: the id has to
        // match exactly, without trimming.
        if (f.contains("blank"))
            ViewManager.setCurrentScreen(QStringLiteral("UI_MAIN_SCREEN "));
        if (f.contains("unit"))
            double_->state = Unit::STATE_START;
        // The arguments are door, drip tray and grounds bin; 2 means closed or in place, 1 means
        // open or removed. The row "bin" therefore gives machine(2, 2, 1).
        machine(f.contains("door") ? 1 : 2, f.contains("tray") ? 1 : 2, f.contains("bin") ? 1 : 2);
        if (f.contains("service"))
            ViewManager.serviceAccessSet();
        if (f.contains("comm"))
            EventManager.activate(DRAVEL_EVENT_ID_NO_COMM_ERROR);
        if (f.contains("fill"))
            EventManager.activate(DRAVEL_EVENT_ID_FILL_TIME_TOO_LONG);
        // Three refusals are the smallest number that blocks; refusals() shows that after two the
        // start is still accepted.
        if (f.contains("refused"))
            for (int i = 0; i < 3; ++i)
                engine->cancelAutoStart();
        // The conditions above may log on their own account, so the list is emptied to leave the
        // answer of this single call. The comparison below takes the complete list, so a second
        // reason line would fail it.
        LogCapture::clear();
        QCOMPARE(engine->canAutoStart(), failing.isEmpty());
        QCOMPARE(LogCapture::startingWith("canAutoStart"), QStringList{"canAutoStart \"" + reason + "\""});
        double_->state = Unit::STATE_IDLE;
    }

    // The seam's I/O communication answer is the one used when filled.
    void canAutoStartAsksTheSupervision()
    {
        // All other conditions are in order and the no-communication event is not active, so the
        // refusal can come only from this function.
        engine->services().isIOCommunicating = [] { return false; };
        QVERIFY(!engine->canAutoStart());
        QCOMPARE(LogCapture::startingWith("canAutoStart"), QStringList{"canAutoStart \"false - IO Board not communicating\""});
    }

    void autoStartTriggered_data()
    {
        // A row sets the unit, the setting, force and the door, then says whether the start is
        // accepted and which line is logged. An empty line means a silent refusal, as for a
        // missing unit or the setting off. Force gets past an open door, but not past an engine
        // that is busy.
        QTest::addColumn<bool>("detected");
        QTest::addColumn<bool>("setting");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("doorOpen");
        QTest::addColumn<bool>("idle");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("line");
        QTest::newRow("accepted") << true << true << false << false << true << true << "Cleaning Auto Start - Moving to cleaning screen";
        QTest::newRow("no unit") << false << true << false << false << true << false << "";
        QTest::newRow("setting off") << true << false << false << false << true << false << "";
        QTest::newRow("door open") << true << true << false << true << true << false << "canAutoStart \"false - Doors Opened\"";
        QTest::newRow("door open, forced") << true << true << true << true << true << true << "Cleaning Auto Start - Moving to cleaning screen";
        QTest::newRow("not idle, forced") << true << true << true << false << false << false << "autoStartTriggeredSet \"false - cleaning not idle\"";
    }

    void autoStartTriggered()
    {
        QFETCH(bool, detected);
        QFETCH(bool, setting);
        QFETCH(bool, force);
        QFETCH(bool, doorOpen);
        QFETCH(bool, idle);
        QFETCH(bool, accepted);
        QFETCH(QString, line);
        double_->detected = detected;
        reminder(Reminders_c::keyCleanAutoStartEnabled, setting);
        machine(doorOpen ? 1 : 2, 2, 2);
        if (!idle)
            engine->careStateSet(Care::CARE_STATE_RINSE_WAIT_START);
        // The services report an active energy saver and a machine turned off by the scheduler. An
        // accepted start must therefore end both, each once and with true as the restore argument;
        // a refused one must touch neither.
        QVector<bool> energySaver;
        int turnedOn = 0;
        engine->services().energySaverActive = [] { return true; };
        engine->services().energySaverDeActivate = [&](bool restore) { energySaver << restore; };
        engine->services().schedulerMachineTurnedOff = [] { return true; };
        engine->services().schedulerTurnMachineOn = [&] { ++turnedOn; };
        QSignalSpy changed(engine.data(), &Care::sig_AutoStartTriggeredChanged);
        LogCapture::clear();
        engine->autoStartTriggeredSet(true, force);
        QCOMPARE(engine->autoStartTriggeredGet(), accepted);
        QCOMPARE(changed.count(), accepted ? 1 : 0);
        QCOMPARE(energySaver, accepted ? QVector<bool>{true} : QVector<bool>{});
        QCOMPARE(turnedOn, accepted ? 1 : 0);
        QCOMPARE(ViewManager.currentScreenId(), QString(accepted ? "UI_CARE_AND_CLEANING_MAIN" : "UI_MAIN_SCREEN"));
        // canAutoStart also logs its positive answer. The expression lets through only its
        // refusals, so the accepted row is left with the one line about the cleaning screen.
        const QStringList said = LogCapture::lines().filter(QRegularExpression("^(canAutoStart \"false|autoStartTriggeredSet|Cleaning Auto Start)"));
        QCOMPARE(said, line.isEmpty() ? QStringList{} : QStringList{line});
        if (!accepted)
            return;
        // (false, false) clears it, the setting off and the unit reading as
        // undetected for a moment.
        reminder(Reminders_c::keyCleanAutoStartEnabled, false);
        double_->detected = false;
        engine->autoStartTriggeredSet(false, false);
        QVERIFY(!engine->autoStartTriggeredGet());
        // One signal for setting the flag and one for clearing it.
        QCOMPARE(changed.count(), 2);
    }

    // The care screen left before its clean page has cleared the flag (its
    // page still loading): the flag goes with the screen; a language reload
    // of the care screen itself keeps it.
    void autoStartEndsWithTheScreen()
    {
        double_->detected = true;
        reminder(Reminders_c::keyCleanAutoStartEnabled, true);
        machine(2, 2, 2);
        engine->autoStartTriggeredSet(true, true);
        QVERIFY(engine->autoStartTriggeredGet());
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_CARE_AND_CLEANING_MAIN"));
        // Naming the same screen again stands for the language reload. Only the change to another
        // screen, next, may take the flag away.
        ViewManager.setCurrentScreen(QStringLiteral("UI_CARE_AND_CLEANING_MAIN"));
        QVERIFY(engine->autoStartTriggeredGet());
        ViewManager.setCurrentScreen(QStringLiteral("UI_ACTIVE_NOTICES"));
        QVERIFY(!engine->autoStartTriggeredGet());
        ViewManager.setCurrentScreen(QStringLiteral("UI_MAIN_SCREEN"));
    }

    // Two refusals: the last attempt; three: no auto-start until a procedure completes.
    void refusals()
    {
        // The limit step by step: after one refusal it is not yet the last attempt, after two it
        // is and a start still goes through, after the third the start is refused. Completing a
        // procedure brings the count back to 0.
        engine->cancelAutoStart();
        QVERIFY(!engine->lastAutoStartAttemptGet());
        engine->cancelAutoStart();
        QVERIFY(engine->lastAutoStartAttemptGet());
        engine->autoStartTriggeredSet(true, false);
        QVERIFY(engine->autoStartTriggeredGet());
        engine->clearAutoStartCleaning();
        // The accepted start moved to the cleaning screen. Without going back, the next start
        // would be refused because of the screen and the test would prove nothing about the count.
        ViewManager.setCurrentScreen(QStringLiteral("UI_MAIN_SCREEN"));
        engine->cancelAutoStart();
        engine->autoStartTriggeredSet(true, false);
        QVERIFY(!engine->autoStartTriggeredGet());
        // The count is reset by the code of the complete state, which needs time to pass before it
        // runs; setting the state alone is not enough.
        enter(Care::CARE_STATE_COMPLETE);
        advance(500);
        QCOMPARE(engine->autoStartCancelledAttemptsGet(), quint16(0));
        engine->autoStartTriggeredSet(true, false);
        QVERIFY(engine->autoStartTriggeredGet());
    }

    // The beeper from the reminders while a state dispenses; off otherwise,
    // and always off with the alert disabled.
    void dispenseAlert()
    {
        // The three values can be read in the expected frame 0002bc012c0c: 02bc is 700, 012c is
        // 300 and 0c is 12. The frame that switches the beeper off is all zeros.
        Reminders.cleanAudioAlertSettingSet(700, 300, 12);
        // Watched states are held, so the engine stays in each one until the test sets the next,
        // and their own code cannot add to the commands.
        for (Care::enum_CareState s : {Care::CARE_STATE_CLEANING_GOTO_FILL_POSITION1, Care::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_2})
            watch(s);
        watch(Care::CARE_STATE_CLEANING_REFILL_CHAMBER1);
        watch(Care::CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY1);
        engine->careStateSet(Care::CARE_STATE_CLEANING_GOTO_FILL_POSITION1);
        board.sim.clearReceived();
        engine->careStateSet(Care::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_2);
        QCOMPARE(engine->cleaningDispenseAlertGet(), 1);
        // Going from one dispensing state to the next must not start the beeper again: the alert
        // stays 1 and the list below still holds a single frame.
        engine->careStateSet(Care::CARE_STATE_CLEANING_REFILL_CHAMBER1);
        QCOMPARE(engine->cleaningDispenseAlertGet(), 1);
        // The link sends on its own thread: wait for the frames to arrive.
        QTRY_COMPARE(sent(BEEPER_COMMAND), QVector<QByteArray>{QByteArray::fromHex("0002bc012c0c")});
        engine->careStateSet(Care::CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY1);
        QCOMPARE(engine->cleaningDispenseAlertGet(), 0);
        QTRY_COMPARE(sent(BEEPER_COMMAND), (QVector<QByteArray>{QByteArray::fromHex("0002bc012c0c"), QByteArray::fromHex("000000000000")}));

        // Disabled (no auto-start, no beeper fitted): off when it turns on.
        reminder(Reminders_c::keyCleanAutoStartEnabled, false);
        ControlBoard.audioAlertInstalledSet(false);
        // Cleared so that the next frame stands alone. The same state that sent the beeper values
        // above must now send zeros.
        board.sim.clearReceived();
        engine->careStateSet(Care::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_2);
        QTRY_COMPARE(sent(BEEPER_COMMAND), QVector<QByteArray>{QByteArray::fromHex("000000000000")});
        engine->careStateSet(Care::CARE_STATE_IDLE);
    }

#else
    // The commands of a tablet clean up to the rinse, per variant.
    void cleanCommands_data()
    {
        // Two rows cover both values of both columns; they change together, so the differing
        // commands of each are told apart by the conditions in cleanCommands().
        QTest::addColumn<bool>("liquid");
        QTest::addColumn<bool>("chiller");
        QTest::newRow("tablet, no chiller") << false << false;
        QTest::newRow("liquid, chiller") << true << true;
    }

    void cleanCommands()
    {
        QFETCH(bool, liquid);
        QFETCH(bool, chiller);
        features(chiller);
        double_->detected = liquid;
        // Without the hold the rinse would send its own pump commands and lengthen the list.
        watch(Care::CARE_STATE_RINSE_START); // held there
        // The simulator counts pressure tests across all rows, so the check at the end is for one
        // more than now.
        const int pressureTests = board.sim.pressureTests();
        QVERIFY2(cleanTo(Care::CARE_STATE_RINSE_START), qPrintable(engine->careStateNameGet()));
        const quint32 ch = chiller ? CH_IN | CH_OUT : 0;
        // The two frames that recur most: the pump stopped with the drain open, and the refill at
        // rate 20 for time 5 with volume field 505.
        const QByteArray hold = stop(DRAIN), refill = pump(20, INLET | FILL | DRAIN | DISPENSE, 5, 505);
        // The numbers at the line ends are those of the states that send the commands. A filling
        // state sends two: the pump running, then the hold when it is done. Without a chiller the
        // full list has 100 commands: 8 here, 5 cycles of 15, and 17 for the rest.
        QVector<QByteArray> want{hold,                                              // 60
                                 pump(30, INLET | FILL | DRAIN, 10, 1742), hold,    // 61
                                 hold,                                              // 62
                                 stop(DRAIN | VENT | DISPENSE | ch),                // 64
                                 hold,                                              // 65
                                 pump(20, INLET | FILL | DRAIN | DISPENSE, 5, 511), hold}; // 67
        // A cycle is 10 holds for the strokes, 2 commands for pushing to the drain and returning,
        // and 3 for the refill with its dissolve delay. The chiller adds 2 in the second cycle
        // only, and 2 each at states 101 and 107, which makes 106 in all.
        for (int cycle = 1; cycle <= 5; ++cycle) {
            for (int stroke = 0; stroke < 10; ++stroke)
                want << hold;                    // oscillate
            want << stop(VENT) << hold;          // push drain, fill position
            want << refill << hold << hold;      // refill, dissolve delay
            if (cycle == 2 && chiller)
                want << pump(20, INLET | FILL | DRAIN | VENT | DISPENSE | CH_IN | CH_OUT, 5, 605) << hold; // 81
        }
        if (chiller)
            want << pump(20, INLET | FILL | DRAIN | VENT | CH_IN | CH_OUT | DISPENSE, 10, 505) << hold; // 101
        want << pump(20, INLET | FILL | DRAIN | VENT | DISPENSE, 10, 505) << hold // 102
             << pump(20, INLET | FILL | DRAIN, 10, 505) << hold                   // 103
             << hold                                                            // 104
             << pump(30, INLET | FILL | DRAIN | VENT | DISPENSE, 10, 1355) << hold; // 106
        if (chiller)
            want << pump(30, INLET | FILL | DRAIN | VENT | DISPENSE | CH_IN | CH_OUT, 10, 1355) << hold; // 107
        want << stop(DRAIN | VENT | DISPENSE | ch) // 108
             << stop(0) << stop(VENT) << stop(0)   // 109, 110, 111
             << hold << stop(0) << stop(VENT)      // 112, 113, 114
             << stop(0) << hold << stop(0);        // 115, 116, 118
        // A liquid clean holds in its dissolve delays too, and advances.
        QTRY_COMPARE(sent(PUMP_COMMAND).size(), want.size());
        const QVector<QByteArray> got = sent(PUMP_COMMAND);
        // Compared one by one so that a failure names the position and both frames. value() gives
        // an empty array past the end instead of asserting, so a shorter list shows up as a
        // missing frame.
        for (int i = 0; i < qMax(got.size(), want.size()); ++i)
            QVERIFY2(got.value(i) == want.value(i), qPrintable(QString("pump command %1: %2, expected %3").arg(i)
                                                                   .arg(QString(got.value(i).toHex())).arg(QString(want.value(i).toHex()))));

        // In the frames with fe the last byte is the piston location: 55 hex is 85, 64 hex is 100.
        // Each cycle has five pairs of strokes, matching the ten holds of the pump list, then a
        // push to 67 hex and the return. With 3 commands before and 6 after, that makes 69 in both
        // variants.
        QVector<QByteArray> piston{QByteArray::fromHex("00fe64"), QByteArray::fromHex("0004"), QByteArray::fromHex("00fe64")};
        for (int cycle = 0; cycle < 5; ++cycle) {
            for (int stroke = 0; stroke < 5; ++stroke)
                piston << QByteArray::fromHex("00fe55") << QByteArray::fromHex("00fe64");
            piston << QByteArray::fromHex("00fe67") << QByteArray::fromHex("00fe64");
        }
        piston << QByteArray::fromHex("0005") << QByteArray::fromHex("00fe6b") << QByteArray::fromHex("0005")
               << QByteArray::fromHex("00fe6b") << QByteArray::fromHex("0002") << QByteArray::fromHex("000f");
        QCOMPARE(sent(PISTON_COMMAND), piston);

        // Without the chiller its states pass silently; with the unit 52 to 59 run.
        QCOMPARE(states.contains(Care::CARE_STATE_CLEANING_FILL_CHILLER), true);
        // These two states belong to the unit, so they must be seen with it and must not be seen
        // without it. The chiller fill state is entered either way, but sends nothing when there
        // is no chiller.
        QCOMPARE(states.contains(Care::CARE_STATE_SWIPER_RINSE_CMD_CONFIRM), liquid);
        QCOMPARE(states.contains(Care::CARE_STATE_LIQUID_DOSE_CMD_CONFIRM), liquid);
        // The order counts: swiper rinse, sensor rinse, then the dose. The dose is booked under
        // the cleaning id of this clean, so the id is read from the engine.
        if (liquid)
            QCOMPARE(double_->calls.filter("start"),
                     (QStringList{"swiperRinse start", "sensorRinse start",
                                  QString("chamberDose 30 %1 start").arg(engine->cleaningIdGet())}));
        QCOMPARE(board.sim.pressureTests(), pressureTests + 1);
    }

    // Tablet: six 45 s dissolve delays and the 45 s soak; liquid: the soak only.
    void delays_data()
    {
        QTest::addColumn<bool>("liquid");
        QTest::addColumn<qint64>("dissolve");
        QTest::newRow("tablet") << false << qint64(45000);
        QTest::newRow("liquid") << true << qint64(0);
    }

    void delays()
    {
        QFETCH(bool, liquid);
        QFETCH(qint64, dissolve);
        double_->detected = liquid;
        // Every state change is noted with the time of the manual clock. The time spent in a state
        // is the distance to the next entry.
        QVector<QPair<int, qint64>> entered;
        connect(engine.data(), &Care::signalCareStateChanged, this,
                [&] { entered << qMakePair(int(engine->careStateGet()), now()); });
        QVERIFY(cleanTo(Care::CARE_STATE_CLEANING_FLUSH_DISPENSE));
        // Measures the first visit to a state. A state never entered or not yet left gives -1,
        // which fails the lower limit even in the liquid row, where the expected delay is 0.
        auto spent = [&](int state) {
            for (int i = 0; i + 1 < entered.size(); ++i)
                if (entered.at(i).first == state)
                    return entered.at(i + 1).second - entered.at(i).second;
            return qint64(-1);
        };
        // The 1100 ms above the limit allow for the delay being noticed on a later pass. A tablet
        // delay may thus last 45000 to 46100 ms, a liquid one 0 to 1100 ms.
        for (int s : {62, 73, 79, 87, 93, 99}) {
            const qint64 t = spent(s);
            QVERIFY2(t >= dissolve && t <= dissolve + 1100, qPrintable(QString("state %1: %2 ms").arg(s).arg(t)));
        }
        // The soak and the 3 s in state 63 are checked with fixed limits, as they do not depend on
        // the kind of cleaner.
        QVERIFY2(spent(104) >= 45000 && spent(104) <= 46100, qPrintable(QString::number(spent(104))));
        QVERIFY2(spent(63) >= 3000 && spent(63) <= 4100, qPrintable(QString::number(spent(63))));
    }

    // An oscillation whose third stroke never starts is entered again and
    // starts from its first stroke.
    void oscillationRetry()
    {
        double_->detected = false;
        QVERIFY(cleanTo(Care::CARE_STATE_CLEANING_OSCILATE_PISTON1));
        // Cleared once more because cleanTo() has recorded all moves up to here; the callback
        // below counts from the first stroke.
        board.sim.clearReceived();
        board.sim.clearPistonLocations();
        bool stuck = false;
        QVERIFY(runProcedureTo(Care::CARE_STATE_CLEANING_PUSH_DRAIN1, 600000, [&] {
            // Two recorded locations and a piston at rest mean that strokes one and two are done,
            // so the third command is the one that gets swallowed. The flag makes sure this
            // happens only once, and the piston is freed as soon as the retry has been logged.
            if (!stuck && board.sim.pistonLocations().size() == 2 && !board.sim.pistonMoving()) {
                stuck = true;
                board.sim.setPistonStuck(true);
            }
            if (stuck && !LogCapture::startingWith("Retry - Remaining-CARE_STATE_CLEANING_OSCILATE_PISTON5: ").isEmpty())
                board.sim.setPistonStuck(false);
        }));
        QCOMPARE(LogCapture::startingWith("Retry - Remaining-CARE_STATE_CLEANING_OSCILATE_PISTON5: "),
                 QStringList{"Retry - Remaining-CARE_STATE_CLEANING_OSCILATE_PISTON5: 4"});
        // Two strokes before the failure, then all ten again from the start: 12 moves. Had the
        // engine gone on at the third stroke, there would be only 10.
        QVector<int> moved{85, 100};
        for (int i = 0; i < 5; ++i)
            moved << 85 << 100;
        QCOMPARE(board.sim.pistonLocations(), moved);
        // The swallowed third stroke, then the first again.
        QCOMPARE(sent(PISTON_COMMAND).mid(0, 4), (QVector<QByteArray>{QByteArray::fromHex("00fe55"), QByteArray::fromHex("00fe64"),
                                                                       QByteArray::fromHex("00fe55"), QByteArray::fromHex("00fe55")}));
    }

    // A piston that never moves at the fill position: four retry lines, then
    // the error path, and no fill command.
    void pistonNeverMoves()
    {
        double_->detected = false;
        // The replaced code of the home state jams the piston and advances at once. The states
        // before it still find a piston that moves, and the first step to meet the jam is the fill
        // position.
        board.send({BoardSimulator::pistonStatus(1)});
        // Stuck from the fill position on (the piston home before).
        engine->stateCodeSet(Care::CARE_STATE_CLEANING_PISTON_TO_HOME, [this](Care::struct_Pass &pass) {
            board.sim.setPistonStuck(true);
            pass.boolAdvState = true;
        });
        QVERIFY2(cleanTo(Care::CARE_STATE_CLEANING_PISTON_ERROR, 600000), qPrintable(engine->careStateNameGet()));
        QVERIFY2(states.contains(Care::CARE_STATE_CLEANING_GOTO_FILL_POSITION), qPrintable(LogCapture::startingWith("Retry").join('\n')));
        // The number logged is what is left after each failure, from 4 down to 1. The next failure
        // logs no retry and goes to the error state.
        QCOMPARE(LogCapture::startingWith("Retry - Remaining-CARE_STATE_CLEANING_GOTO_FILL_POSITION5: "),
                 (QStringList{"Retry - Remaining-CARE_STATE_CLEANING_GOTO_FILL_POSITION5: 4",
                              "Retry - Remaining-CARE_STATE_CLEANING_GOTO_FILL_POSITION5: 3",
                              "Retry - Remaining-CARE_STATE_CLEANING_GOTO_FILL_POSITION5: 2",
                              "Retry - Remaining-CARE_STATE_CLEANING_GOTO_FILL_POSITION5: 1"}));
        QVERIFY(!states.contains(Care::CARE_STATE_CLEANING_FILL_CHAMBER));
        // Stops may still be sent on the way, so the list need not be empty; but in each frame
        // these two bytes must be zero, which a running fill would not satisfy.
        for (const QByteArray &d : sent(PUMP_COMMAND))
            QVERIFY2(d.at(1) == 0 && d.at(2) == 0, qPrintable(d.toHex()));
    }

#endif
#ifndef CARE_CLEAN_RUNS
    // 48 advances on entry when hot, after 240 s when cold; 51 at home sends nothing.
    void heating_data() { heatingRows(); }

    void heating()
    {
        QFETCH(double, celsius);
        QFETCH(qint64, held);
        double_->detected = false;
        enter(Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START);
        // The start is handed over as a function because the timeline has to set the temperature
        // before the clean begins.
        heatingTimeline(celsius, held, [this] { engine->startClean(); }, Care::CARE_STATE_CLEANING_HEATING_DELAY,
                        Care::CARE_STATE_CLEANING_INIT);
        board.send({BoardSimulator::tankTemperature(0, 0.5)});
    }

    // The liquid branch: without the unit 52 goes to 60; a low tank or a tray
    // to remove makes 46 wait; a failed dose goes on through 59; a lockout
    // at 57 ends in 152 without a dose.
    void liquidBranch_data()
    {
        // The expected list is the exact sequence of states after the load-tablet state. It shows
        // where the branches part: 52 goes straight to 60 without the unit, 58 goes to 60 after a
        // good dose and by way of 59 after a failed one.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QVector<int>>("expected");
        QTest::newRow("no unit") << "none" << QVector<int>{47, 48, 49, 50, 51, 52, 60};
        QTest::newRow("tank low: waits") << "low" << QVector<int>{};
        QTest::newRow("starts itself") << "" << QVector<int>{47, 48, 49, 50, 51, 52, 53, 55, 56, 57, 58, 60};
        QTest::newRow("failed dose") << "dose fails" << QVector<int>{47, 48, 49, 50, 51, 52, 53, 55, 56, 57, 58, 59, 60};
        QTest::newRow("lockout") << "lockout" << QVector<int>{47, 48, 49, 50, 51, 52, 53, 55, 56, 57, 152};
    }

    void liquidBranch()
    {
        QFETCH(QString, script);
        QFETCH(QVector<int>, expected);
        double_->detected = script != "none";
        double_->tankLow = script == "low";
        double_->lockout = script == "lockout";
        // Different from the 30 seen in cleanCommands(), so the call checked below proves that the
        // volume is taken from the unit.
        double_->doseVolume = 42;
        advance(600); // idle decides whether the operator is needed
        engine->careStateSet(Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START);
        // The waiting state itself is dropped from the record. Only the row without a unit then
        // calls startClean(); in the others the engine has to start by itself.
        states.clear();
        if (script == "none")
            engine->startClean();
        QTRY_VERIFY(!board.sim.pistonMoving());
        // At 100 ms a pass this allows 120 s. The row with the low tank has no final state to wait
        // for, so it stops after 120 passes, that is 12 s, and must have recorded nothing by then.
        for (int i = 0; i < 1200 && !(script == "low" && i >= 120); ++i) {
            if (double_->state != Unit::STATE_IDLE) {
                // The error is given only to the dose. The rinses before it finish well, otherwise
                // the run would not get as far as the dose.
                const bool dose = double_->calls.last().startsWith("chamberDose");
                double_->finish(Unit::STATUS_IDLE, dose && script == "dose fails" ? Unit::ERROR_CODE_NO_CLEANER : Unit::ERROR_CODE_NONE);
            }
            advanceQuickly(100);
            if (!states.isEmpty() && (states.last() == 60 || states.last() == 152))
                break;
        }
        // Joined into text so that a mismatch prints the path actually taken.
        QString seen;
        for (int st : states)
            seen += QString::number(st) + ' ';
        QVERIFY2(states == expected, qPrintable(seen));
        if (script == "" || script == "dose fails")
            QVERIFY(double_->calls.contains(QString("chamberDose 42 %1 start").arg(engine->cleaningIdGet())));
        // A failed dose must also be aborted at the unit, although the clean itself goes on.
        if (script == "dose fails")
            QVERIFY(double_->calls.contains("abort"));
        if (script == "lockout" || script == "none")
            QVERIFY(double_->calls.filter("chamberDose").isEmpty());
        engine->resetState();
    }

    // No procedure starts over a beverage, whoever asks: while the board
    // brews the start is refused with a log line and the engine stays where
    // it was; once the brew system is idle the same start goes.
    void noProcedureOverABrew_data()
    {
        // A row names the method to call, the state it is called from and the state it must reach
        // once the brew system is idle.
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("started");
        QTest::newRow("clean") << "startClean" << int(Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START) << int(Care::CARE_STATE_CLEANING_START);
        QTest::newRow("rinse") << "startRinse" << int(Care::CARE_STATE_IDLE) << int(Care::CARE_STATE_RINSE_START);
        QTest::newRow("swiper clean") << "startSwiperClean" << int(Care::CARE_STATE_IDLE) << int(Care::CARE_STATE_CHECK_PISTON_STOP);
    }

    void noProcedureOverABrew()
    {
        QFETCH(QString, procedure);
        QFETCH(int, from);
        QFETCH(int, started);
        double_->detected = false;
        // Called by name so that one body serves all rows; the method must be known to the
        // meta-object system. With the direct connection it has run when the call returns, so the
        // state can be checked at once.
        const auto start = [&] { QMetaObject::invokeMethod(engine.data(), qPrintable(procedure), Qt::DirectConnection); };
        engine->careStateSet(Care::enum_CareState(from));
        // Whatever the checks find, the brew system is idle for the next row.
        const auto idle = qScopeGuard([this] {
            board.send({BoardSimulator::machineStatus(0, 0)});
            engine->resetState();
        });
        board.send({BoardSimulator::machineStatus(0, 3)});
        // The status arrives over the link. Starting before ControlBoard shows the brew would test
        // nothing.
        QTRY_COMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_START);
        const QString refusal = "CareCleaning_c::" + procedure + " refused: a beverage is being dispensed";
        // Counted before and after instead of clearing the log: exactly one new refusal line is
        // expected from one call.
        const int refusals = LogCapture::startingWith(refusal).size();
        start();
        QCOMPARE(int(engine->careStateGet()), from);
        QCOMPARE(LogCapture::startingWith(refusal).size(), refusals + 1);
        board.send({BoardSimulator::machineStatus(0, 0)});
        QTRY_COMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_IDLE);
        start();
        QCOMPARE(int(engine->careStateGet()), started);
    }

#else
    // 116 counts 30 passes with the piston stopped before the pressure test;
    // 118 records the clean once and goes on into the rinse.
    void finish()
    {
        // The run starts at the piston home state, late in the clean, which keeps it short.
        board.send({BoardSimulator::pistonStatus(3)});
        engine->careStateSet(Care::CARE_STATE_CLEANING_PISTON_HOME);
        board.sim.clearReceived();
        const qint64 entered = now();
        QVERIFY2(runProcedureTo(Care::CARE_STATE_CLEANING_PRESSURE_TEST, 200000), qPrintable(engine->careStateNameGet()));
        // Home (a move of two simulator steps), then 30 passes at 100 ms.
        QVERIFY2(now() - entered >= 3000, qPrintable(QString::number(now() - entered)));
        QCOMPARE(sent(PISTON_COMMAND).value(0), QByteArray::fromHex("0002"));
        // Earlier tests may have completed cleans, so both the log rows and the lifetime count are
        // compared with their values before this one.
        const int rowsBefore = careLogRows("Clean Complete");
        const int countBefore = PythonIni::read(engine->careDataFilePath()).value("Clean/LifeTimeCount").toInt();
        QSignalSpy completed(engine.data(), &Care::signalCleanCompleted);
        // Holding here lets the clean finish and the rinse begin, but stops before the rinse does
        // its work.
        watch(Care::CARE_STATE_RINSE_INIT); // held there
        QVERIFY(runProcedureTo(Care::CARE_STATE_RINSE_INIT, 200000));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(careLogRows("Clean Complete"), rowsBefore + 1);
        QCOMPARE(PythonIni::read(engine->careDataFilePath()).value("Clean/LifeTimeCount").toInt(), countBefore + 1);
        QVERIFY(states.contains(Care::CARE_STATE_RINSE_START));
        engine->resetState();
    }

    // The rinse after a clean with the finish tank at ready temperature
    // (92.5 °C, the set point 93 °C less the delta of 5 makes 88) and the
    // display asking the board for the tanks' temperatures as it runs, as
    // the program's poll does: the heating wait is left on its entry pass,
    // as after a rinse on its own.
    void rinseAfterCleanAtReadyTemperature()
    {
        // The measurement units and tank settings are global, so the units are remembered here and
        // everything is put back before the checks further down.
        const Locale_c::MeasurementUnits units = Locale.measurementUnits();
        Locale.setMeasurementUnits(Locale_c::Metric);
        ControlBoard.tankTempSetPointSet(93);
        ControlBoard.tankTempReadyDeltaSet(5);
        ControlBoard.machSettingsTankTempSave();
        board.send({BoardSimulator::tankTemperature(0, 92.5), BoardSimulator::tankTemperature(1, 90.0),
                    BoardSimulator::tankTemperature(2, 85.0)});
        QCOMPARE(ControlBoard.tankTempReadyCGet(), 88.f);
        QMap<int, qint64> entered;
        // insert() replaces an earlier time, so for a state entered more than once the last entry
        // counts.
        connect(engine.data(), &Care::signalCareStateChanged, this, [&] { entered.insert(int(engine->careStateGet()), now()); });
        board.send({BoardSimulator::pistonStatus(3)});
        engine->careStateSet(Care::CARE_STATE_CLEANING_PISTON_HOME);
        // The callback runs on every pass, so answers with temperatures keep coming in during the
        // heating wait, which is the situation under test.
        const bool reached = runProcedureTo(Care::CARE_STATE_RINSE_CHECK_PISTON_STOP, 400000, [] {
            for (quint8 tank = 0; tank < ControlBoard_c::TANK_MAX; ++tank)
                DisplayLink.requestTankTemperature(tank);
        });
        // Read before the tank is set back to 0.5. The restoring comes before the checks because a
        // failing one returns from the function and would leave the changed settings to the next
        // test.
        const float finish = ControlBoard.finishTankTempGet(true);
        board.send({BoardSimulator::tankTemperature(0, 0.5)});
        ControlBoard.tankTempReadyDeltaSet(0);
        ControlBoard.machSettingsTankTempSave();
        Locale.setMeasurementUnits(units);
        QVERIFY2(reached, qPrintable(engine->careStateNameGet()));
        QVERIFY(entered.contains(Care::CARE_STATE_RINSE_HEATING_DELAY));
        QVERIFY(entered.contains(Care::CARE_STATE_RINSE_INIT));
        // From entering the heating wait to entering the state after it. Less than 1000 ms means
        // the ready temperature was recognised without waiting for a timeout.
        const qint64 held = entered.value(Care::CARE_STATE_RINSE_INIT) - entered.value(Care::CARE_STATE_RINSE_HEATING_DELAY);
        QVERIFY2(held < 1000, qPrintable(QString::number(held)));
        QCOMPARE(finish, 92.5f);
        engine->resetState();
    }

    // A whole tablet clean over the simulator to idle: records, care-log
    // rows, the clean-start and rinse-start machine events.
    void wholeTabletClean()
    {
        // Without the unit no operation has to be finished from outside, so the run below needs no
        // callback.
        double_->detected = false;
        QSignalSpy machineEvents(&EventManager, &EventManager_c::sigQLMachineEvent);
        const int cleans = careLogRows("Clean Complete");
        const int count = PythonIni::read(engine->careDataFilePath()).value("Clean/LifeTimeCount").toInt();
        enter(Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START);
        engine->startClean();
        advance(100);
        QVERIFY(runProcedureTo(Care::CARE_STATE_IDLE, 3600000));
        QCOMPARE(careLogRows("Clean Complete"), cleans + 1);
        const QMap<QString, QString> ini = PythonIni::read(engine->careDataFilePath());
        QCOMPARE(ini.value("Clean/LifeTimeCount").toInt(), count + 1);
        QVERIFY(ini.contains("Rinse/TotalTime"));
        // The clean-start machine event (its "on" id 67; the event has no
        // "off" id) once, and the rinse start's (64).
        QList<int> ids;
        // The first argument of each recorded signal is the event id. Counting over the whole run
        // catches an event sent twice as well as one not sent.
        for (const QList<QVariant> &call : machineEvents)
            ids << call.at(0).toInt();
        QCOMPARE(ids.count(67), 1);
        QCOMPARE(ids.count(64), 1);
        // A clean that has run through must not leave the mark of an interrupted one in the care
        // data.
        QCOMPARE(ini.value("Clean/InterruptedActive"), QString("false"));
        QVERIFY(ini.contains("Clean/TotalTime"));
        QVERIFY(states.contains(Care::CARE_STATE_COMPLETE));
    }
#endif
};

// The class is defined in this source file and not in a header, so its generated meta-object code
// has to be included after it, as the next line does.
DU_TEST_MAIN(TestCareClean)
#include "tst_careclean.moc"
