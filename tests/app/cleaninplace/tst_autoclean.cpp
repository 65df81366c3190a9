// The clean-in-place manager over the real link and the board simulator's
// unit: a fresh root's records, the stored flags cleared at start, the
// factory's colour match, the detection and its event across a lost link and
// a restart, the tank model as one table of pin levels and volume reports
// (care-log rows read with sqlite3), the fill fractions, the cleaner events
// and the lockout as one table, the remaining cleans, the dose-error days,
// the settings' save and discard (read with Python's INI parser), the
// care engine's contract over the real manager, the QML view of every
// property and the procedure names in the three languages.

#include "AutoClean.h"
#include "AutoCleanContractChecks.h"
#include "CareLog.h"
#include "CleanInPlaceFixture.h"
#include "DravelEventIds.h"
#include "LogCapture.h"
#include "Password.h"
#include "Settings.h"
#include "SwiperStyle.h"
#include "TestMessage.h"

#include <QFile>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTranslator>

#include <functional>

using namespace cip_fixture;
using machine_fixture::iniRead;
using machine_fixture::sqlite;

namespace {

// The warnings and criticals of every thread besides the capture's lines,
// under its lock.
QStringList g_warnings;

// Works as the line filter handed to LogCapture::install, so it sees each line the capture
// handles, from whichever thread logged it. It returns true for every type, so it only copies
// lines aside and never decides what the capture keeps.
bool keepWarning(QtMsgType type, const QMessageLogContext &, QString &line)
{
    // Debug, info and fatal messages are left out, so a test that expects an empty list still
    // passes when ordinary log lines are written.
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << line;
    return true;
}

// The lock is needed because the list is filled by whichever thread happens to log. Call this just
// before the action under test, since warnings from earlier tests stay in the list until then.
void clearWarnings()
{
    LogCapture::withLock([] { g_warnings.clear(); });
}

// Returns a copy made under the lock, so a test can compare or join the list at leisure while
// other threads go on logging.
QStringList warnings()
{
    return LogCapture::withLock([] { return g_warnings; });
}

} // namespace

// One simulated board serves the whole run, and most tests build their own manager on it with
// freshManager, so each sets up the records it needs. Qt Test runs the slots in the order they are
// declared, and a few read-only tests reuse the manager that an earlier one left behind. Tests
// that change a setting on such a shared manager, or the access level or a global pointer, put it
// back before they end.
class TestAutoClean : public QObject
{
    Q_OBJECT

    CipBoard board;
    // Owned by this class: freshManager deletes and replaces it and cleanupTestCase deletes the
    // last one. The global AutoClean is cleared along with it, so neither pointer outlives the
    // object.
    AutoClean_c *manager = nullptr;
    // Stands in for the piston pump in the tests that let a procedure run to its end: it is given
    // the frames the display sent and answers them through the simulator.
    PistonPumpResponder player;

    // The ini file with the unit's stored state, such as the volume and the tank flags. It is
    // separate from the settings file below, so a test can start from new records and still keep
    // saved settings.
    QString records() const { return AppPaths.databaseWorkingGet(false) + "ravoData.ini"; }
    QString careLog() const { return CareLog.databaseFilePath(); }
    QString settingsFile() const { return AppPaths.settingsIniWorkingGet(false) + "MachineSettings_AutoClean.ini"; }
    QMap<QString, QString> stored() const { return iniRead(records()); }

    // The care-log rows written since mark, "Event|Volume|Data" each.
    QString careRowsSince(int mark) const
    {
        return sqlite(careLog(), QString("SELECT Event, Volume, Data FROM tblCleanData WHERE rowid > %1 ORDER BY rowid;").arg(mark));
    }
    // Taken before an action and passed to careRowsSince afterwards, so rows of earlier tests do
    // not count. On an empty table MAX gives NULL, which IFNULL turns into 0, and every later row
    // then passes the "rowid > 0" test.
    int careMark() const { return sqlite(careLog(), "SELECT IFNULL(MAX(rowid), 0) FROM tblCleanData;").toInt(); }

    // A new manager on the given records (nothing: a fresh root) and the
    // saved settings, wired as main wires it, after init. The board's tank
    // inputs start inactive; no event is active.
    AutoClean_c *freshManager(const QByteArray &ravoData = QByteArray(), bool keepSettings = false)
    {
        // The old manager goes before its files do, so nothing it still does can write into the
        // records prepared below. Both pointers are nulled at once, because this method can return
        // early and must not leave them dangling.
        delete manager;
        manager = nullptr;
        AutoClean = nullptr;
        // Input 9 is the full sensor and input 10 the low sensor; level 1 is uncovered and level 2
        // covered. Settling here lets the change pass before the new manager exists, so it does
        // not take the reset for a movement of its own tank.
        board.sim.setCleanInPlaceInput(9, 1);
        board.sim.setCleanInPlaceInput(10, 1);
        board.settle();
        QFile::remove(records());
        if (!keepSettings) {
            // The scratch copy holds edits not yet saved. Left in place next to a removed settings
            // file, it could carry one test's edits into the next.
            QFile::remove(settingsFile());
            QFile::remove(AppPaths.settingsIniWorkingGet(false) + "MachineSettings_AutoClean_Scratch.ini");
        }
        // An empty array means no file at all, which is how a new machine starts; the manager then
        // has to write every record itself.
        if (!ravoData.isEmpty()) {
            QFile f(records());
            if (!f.open(QIODevice::WriteOnly))
                return nullptr;
            // The keys go under [General], the section QSettings uses for keys without a group.
            // That is why iniRead shows them as "General/Volume" while QSettings reads plain
            // "Volume". The file closes at the end of this block, so its content is on disk before
            // the manager reads it.
            f.write("[General]\n" + ravoData);
        }
        // Done before the new manager starts, so an event found active afterwards was raised by
        // this start or by the test.
        EventManager.deActivateAll();
        manager = wiredManager(AutoClean);
        manager->init();
        // The round trip lets the frames sent by init reach the board and be answered. A failure
        // gives null, which the callers' QVERIFY turns into a test failure. Detection may still be
        // under way here, so tests that need it wait with QTRY_VERIFY.
        return board.roundTrip() ? manager : nullptr;
    }

    // A new maximum; the full level comes down with it first (low <= full <= max).
    void lowerMax(quint16 max)
    {
        // The maximum's setter refuses a value below the full level, so the full level has to move
        // first. With full at 1420, lowerMax(1000) sets full to 1000 and then the maximum to 1000;
        // the other way round the maximum would stay at 1680. The qMax keeps the full level from
        // being asked to drop below the low one.
        if (max < manager->tankVolFullGet())
            manager->tankVolFullSet(qMax(max, manager->tankVolLowGet()));
        manager->tankVolMaxSet(max);
    }

    // One step of a tank script: "in INPUT LEVEL" (the board's input),
    // "vol ML" (a volume report), "max ML" (the maximum setting).
    void step(const QString &line)
    {
        // The first word picks the action and the numbers follow, separated by single blanks. A
        // line with any other first word changes nothing and only settles the board, so a misspelt
        // step shows up as a wrong estimate and not as an error.
        const QStringList w = line.split(' ');
        if (w[0] == "in")
            board.sim.setCleanInPlaceInput(w[1].toInt(), w[2].toInt());
        else if (w[0] == "vol")
            board.sim.send(BoardSimulator::cleanInPlaceVolumeReport(w[1].toInt()));
        else if (w[0] == "max")
            lowerMax(quint16(w[1].toUInt()));
        // Each step is carried through before the next one starts. The tank model depends on the
        // order of the changes, for example on the low sensor being covered before the full one.
        board.settle();
    }

    static QString stateNames(const QList<AutoCleanContract_c::enum_State> &order)
    {
        // Drops the six letters of "STATE_", so STATE_EXIT_DONE reads EXIT_DONE. A value that is
        // not in the enumeration has no key and gives an empty name, which leaves a gap in the
        // joined text.
        QStringList names;
        for (AutoCleanContract_c::enum_State s : order)
            names << QString::fromLatin1(QMetaEnum::fromType<AutoCleanContract_c::enum_State>().valueToKey(int(s))).mid(6);
        return names.join(' ');
    }

    // The clean-in-place controls among frames (start 7564, stop 7565).
    static QStringList controlFrames(const QVector<BoardFrame> &frames)
    {
        // All other traffic is skipped, so an empty result means that the unit was told neither to
        // start nor to stop, not that the link was silent. A stop with the data byte FF reads
        // "7565 FF".
        QStringList out;
        for (const BoardFrame &f : frames) {
            if (f.type == 5 && (f.id == 7564 || f.id == 7565))
                out << QString("%1 %2").arg(f.id).arg(hex(f.data));
        }
        return out;
    }

    // One line to the debug console over TCP, then the board settled.
    bool console(const QString &line)
    {
        // Connecting and writing may block here, since the operating system completes both without
        // the event loop. Waiting for the close may not: the console answers from this same
        // thread, so that wait has to keep events running, which waitUntil does.
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, quelm::test_message()->serverPort());
        if (!client.waitForConnected(5000))
            return false;
        // The line goes out without a line end, exactly as the test wrote it.
        client.write(line.toUtf8());
        if (!client.waitForBytesWritten(2000))
            return false;
        // The console (in this thread) closes the connection once it ran the command.
        if (!CipBoard::waitUntil([&client] { return client.state() == QAbstractSocket::UnconnectedState; }, 5000))
            return false;
        // The command may have changed the board's inputs or sent frames, so the link is carried
        // through once more before the caller looks at the manager.
        return board.roundTrip();
    }

private slots:
    void initTestCase()
    {
        // The console on a free port of its own.
        qputenv("DU_CONSOLE_PORT", "0");
        CleanLog::install();
        // keepWarning is installed once for the whole run and gathers from here on, which is why
        // tests that compare warnings call clearWarnings first.
        LogCapture::install(LogCapture::PassOn::All, keepWarning);
        QVERIFY(board.startFitted());
        // The tests look events up by identifier and by name, so the definitions are loaded before
        // the first manager can raise one. The link comes last, when both the events and the care
        // log are ready.
        EventManager.loadJSONSetupFile(QStringLiteral("://eventsAutoClean.json"), QString(), false);
        CareLog.init();
        board.connect();
    }

    void cleanupTestCase()
    {
        // The manager goes before the board it talks to is stopped. Deleting null is allowed, so
        // this also works when no test got as far as creating one.
        delete manager;
        AutoClean = nullptr;
        board.stop();
    }
    // Every row at the customer level (a row that failed at the factory
    // level stops there).
    void init()
    {
        // Qt Test calls this before each data row as well as before each plain test. It is what
        // restores the level after a failed check has left a test early, ahead of its own reset.
        if (Password.accessLevel() != Password_c::CUSTOMER)
            Password.setAccessLevel(Password_c::CUSTOMER);
    }

    // A fresh root: every missing record written, volume 0, the tank empty
    // and low, nothing detected (the board does not answer), idle.
    void freshRoot()
    {
        // A silent board neither confirms nor denies the unit. That is why the detection record is
        // still absent below, while the other records have been written with their starting
        // values.
        board.sim.setCleanInPlaceDetectAnswer(BoardSimulator::CIP_DETECT_SILENT);
        QVERIFY(freshManager());
        // Read from the file by a separate parser and not through the manager, so these checks
        // prove what was written to disk.
        const QMap<QString, QString> ini = stored();
        QCOMPARE(ini.value("General/Volume"), QString("0"));
        QCOMPARE(ini.value("General/OnboardTankEmpty"), QString("true"));
        QCOMPARE(ini.value("General/OnboardTankLow"), QString("true"));
        QCOMPARE(ini.value("General/OnboardTankInvalid"), QString("false"));
        QCOMPARE(ini.value("General/ExternalTankInvalid"), QString("false"));
        QCOMPARE(ini.value("General/ExternalTankEmpty"), QString("false"));
        QCOMPARE(ini.value("General/DripTrayRinseEnable"), QString("false"));
        QCOMPARE(ini.value("General/LiquidCleanerChamberRinseNeeded"), QString("true"));
        // Only the presence of the two lists is checked, because the text of an empty list in the
        // file is not what matters here.
        QVERIFY(ini.contains("General/HotWaterCleaningCleans"));
        QVERIFY(ini.contains("General/ErrorDuringDoseHotWaterCleans"));
        QVERIFY(!ini.contains("General/AutoCleanDetected"));
        QCOMPARE(manager->tankVolCurrentGet(), ushort(0));
        QVERIFY(manager->onboardTankEmptyGet());
        QVERIFY(manager->onboardTankLowGet());
        QVERIFY(!manager->isDetectedGet());
        QCOMPARE(manager->property("stateMachineName").toString(), QString("IOBoard"));
        QCOMPARE(manager->property("running").toBool(), false);
        // From here on the defaults are fixed, and later tests calculate with them: a dose of 30
        // ml, a full level of 1420 ml and a swiper rinse of 200 ml.
        QCOMPARE(manager->brewerDoseVol(), quint16(30));
        QCOMPARE(manager->property("tankVolFullLevel").toUInt(), 1420u);
        QCOMPARE(manager->swiperRinseVolume(), 200.0f);
        QCOMPARE(manager->swiperRinseRate(), 20.0f);
        // An empty tank holds no doses, so what remains is the hot-water part alone: 3 allowed
        // less 0 recorded gives 3, and the cleaner is not locked out.
        QCOMPARE(manager->cleanerRemainingStatus(), AutoCleanContract_c::HOT_WATER_ONLY_EMPTY);
        QCOMPARE(manager->cleansRemainingGet(), quint16(3));
        QVERIFY(!manager->tankLockOut());
        // The status table: idle and the end of a run are idle.
        QCOMPARE(manager->stateStatusGet(AutoCleanContract_c::STATE_EXIT_DONE), AutoCleanContract_c::STATUS_IDLE);
        QCOMPARE(manager->stateStatusGet(AutoCleanContract_c::STATE_CMD_TO_DOSE_CONFIRM), AutoCleanContract_c::STATUS_DOSE);
        QCOMPARE(manager->stateStatusGet(AutoCleanContract_c::STATE_CMD_TO_PUSH_OUT_SLOW), AutoCleanContract_c::STATUS_SWIPER_RINSING);
        QCOMPARE(manager->stateStatusGet(AutoCleanContract_c::STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP),
                 AutoCleanContract_c::STATUS_SENSOR_RINSE);
        // The name is looked up by its bare number, so inserting a status before this one would
        // shift the numbering and fail here.
        QCOMPARE(manager->stateStatusEnumName(22), QString("STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR"));
    }

    // Every state 1 to 117 has a status, none of them unknown; idle and the
    // end marker have none (idle).
    void everyStateHasItsStatus()
    {
        // The table needs no particular records, so the manager left by an earlier test is used;
        // without one the test stops here.
        QVERIFY(manager);
        int sensorRinse = 0;
        // The loop goes by number and not by name, so a state added inside the range without a
        // status of its own is caught as unknown.
        for (int s = 1; s <= 117; ++s) {
            const auto status = manager->stateStatusGet(AutoCleanContract_c::enum_State(s));
            QVERIFY(status != AutoCleanContract_c::STATUS_UNKNOWN);
            if (status == AutoCleanContract_c::STATUS_SENSOR_RINSE)
                ++sensorRinse;
        }
        // An exact count catches a state that has a known status but the wrong one, which the
        // check in the loop would let through.
        QCOMPARE(sensorRinse, 14);
        QCOMPARE(manager->stateStatusGet(AutoCleanContract_c::STATE_MAX), AutoCleanContract_c::STATUS_IDLE);
        QCOMPARE(manager->stateStatusGet(AutoCleanContract_c::STATE_QUIT_DRIP_TRAY_WAIT), AutoCleanContract_c::STATUS_ABORT_WAIT_DRIP_TRAY);
    }

    // The care engine's contract holds for the real manager.
    void contractHoldsForTheManager()
    {
        QVERIFY(freshManager());
        autoclean_contract::enumerationsAreFixed(*manager);
        // The shared checks are plain functions, so a failed check in there returns only from that
        // function. Without this test the second group would run on a manager that has already
        // failed the first.
        if (QTest::currentTestFailed())
            return;
        autoclean_contract::idleUnitIgnoresControls(*manager);
    }

    // One procedure at a time, as the care engine relies on, on the real
    // manager with the unit detected.
    void contractOneProcedureAtATime()
    {
        // The simulated unit has to answer the detection request, and the answer comes over the
        // link after the start, hence the wait before the contract is tried.
        board.sim.setCleanInPlaceDetectAnswer(BoardSimulator::CIP_DETECT_FOLLOW);
        QVERIFY(freshManager());
        QTRY_VERIFY(manager->isDetectedGet());
        autoclean_contract::oneProcedureAtATime(*manager);
        // Gives the last procedure time to wind down. The name "IOBoard" is the one the manager
        // carries when idle, so it shows that nothing is left running for the next test.
        QVERIFY(board.run(500));
        QCOMPARE(manager->objectName(), QString("IOBoard"));
    }

    // Stored flags cleared at every start; the factory runs without the
    // colour match, which stays stored on.
    void startClearsFlagsAndFactoryColourMatch()
    {
        // All three flags are stored as true, so a false afterwards can only come from the start
        // itself. The manager and the file are checked separately, since clearing the flags in
        // memory alone would bring them back at the next start.
        QVERIFY(freshManager("OnboardTankInvalid=true\nExternalTankEmpty=true\nExternalTankInvalid=true\n"));
        QVERIFY(!manager->onboardTankInvalidGet());
        QVERIFY(!manager->externalTankEmptyGet());
        QMap<QString, QString> ini = stored();
        QCOMPARE(ini.value("General/OnboardTankInvalid"), QString("false"));
        QCOMPARE(ini.value("General/ExternalTankEmpty"), QString("false"));
        QCOMPARE(ini.value("General/ExternalTankInvalid"), QString("false"));
        QVERIFY(manager->colorMatchGet());
        // On the wire 2 means colour match on and 1 means off.
        QCOMPARE(board.sim.cleanInPlaceColorMatchSets().last(), 2);

        // The factory level is held only while the manager starts. The checks that follow run at
        // the customer level and still find the match off, so the level at start decides and a
        // later change of level does not undo it.
        Password.setAccessLevel(Password_c::FACTORY);
        QVERIFY(freshManager());
        Password.setAccessLevel(Password_c::CUSTOMER);
        QVERIFY(!manager->colorMatchGet());
        QCOMPARE(board.sim.cleanInPlaceColorMatchSets().last(), 1);
        // Switching the match off for the factory is not an edit of the setting: nothing is marked
        // as changed and nothing reaches the settings file, so a later save cannot store it.
        QVERIFY(!manager->modified());
        QVERIFY(!iniRead(settingsFile()).contains("General/ColorMatch"));
        // The board reporting another state gets the display's again.
        const int sets = board.sim.cleanInPlaceColorMatchSets().size();
        // The board claims the match is on while the display holds it off. Exactly one more set,
        // with the value 1, shows that the display's state wins and that the correction is sent
        // once.
        board.sim.send(BoardSimulator::feature(5, 2));
        QVERIFY(board.roundTrip());
        QCOMPARE(board.sim.cleanInPlaceColorMatchSets().size(), sets + 1);
        QCOMPARE(board.sim.cleanInPlaceColorMatchSets().last(), 1);
        // The colour-sensor normalisation reset reaches the board.
        const int resets = board.sim.cleanInPlaceNormalisationResets();
        manager->resetColorSensorNormalization();
        QVERIFY(board.roundTrip());
        QCOMPARE(board.sim.cleanInPlaceNormalisationResets(), resets + 1);
    }

    // Detected, then not: "AutoCleanDetectError" once, not again at the
    // next start; a lost link makes the unit undetected and keeps the
    // record, the link back asks again.
    void detection()
    {
        // The spy is in place before the manager starts, so an activation during the start would
        // be counted as well.
        QSignalSpy activations(&EventManager, &EventManager_c::sigEventActivation);
        board.sim.setCleanInPlaceDetectAnswer(BoardSimulator::CIP_DETECT_FOLLOW);
        // Empties the capture, so the "AutoClean Installed" line found below belongs to this start
        // and not to an earlier test.
        LogCapture::take();
        QVERIFY(freshManager());
        QTRY_VERIFY(manager->isDetectedGet());
        QCOMPARE(stored().value("General/AutoCleanDetected"), QString("true"));
        QVERIFY(!CleanLog::with(LogCapture::take(), "AutoClean Installed").isEmpty());

        // The answer 1 means not installed and 2 means installed. Emitting the request by hand
        // asks the board again without waiting for a restart.
        board.sim.setCleanInPlaceDetectAnswer(1);
        emit manager->sig_SendReqForAutoCleanDetection();
        QVERIFY(board.roundTrip());
        QTRY_VERIFY(!manager->isDetectedGet());
        QCOMPARE(stored().value("General/AutoCleanDetected"), QString("false"));
        // The event marks the change from detected to not detected. The second request below gets
        // the same answer, finds no change, and must leave the count at one.
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_DETECT_ERROR));
        emit manager->sig_SendReqForAutoCleanDetection();
        QVERIFY(board.roundTrip());
        int raised = 0;
        // The spy records activations of every event, so they are sorted out by name; the
        // identifier used with isActive is not what the signal carries.
        for (const QList<QVariant> &a : activations)
            raised += a.at(0).toString() == "AutoCleanDetectError" ? 1 : 0;
        QCOMPARE(raised, 1);

        // The next start, the unit still missing: no event.
        EventManager.deActivateAll();
        // With false already on record, the missing unit is no change for this start, and so no
        // event is raised.
        const QByteArray missing = "AutoCleanDetected=false\n";
        QVERIFY(freshManager(missing));
        QVERIFY(board.roundTrip());
        QVERIFY(!manager->isDetectedGet());
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_DETECT_ERROR));

        // Installed again; the link lost: not detected, the record kept, no event.
        board.sim.setCleanInPlaceDetectAnswer(BoardSimulator::CIP_DETECT_FOLLOW);
        emit manager->sig_SendReqForAutoCleanDetection();
        QTRY_VERIFY(manager->isDetectedGet());
        board.lose();
        QTRY_VERIFY(!manager->isDetectedGet());
        // A lost link says nothing about the hardware, so only the live state drops. Had the
        // record gone to false as well, a unit missing at the next start would no longer be
        // noticed as a loss.
        QCOMPARE(stored().value("General/AutoCleanDetected"), QString("true"));
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_DETECT_ERROR));
        // Throws away what was sent so far, so a request found further down was sent over the new
        // link.
        board.takeSent();
        board.connect();
        QTRY_VERIFY(manager->isDetectedGet());
        bool asked = false;
        // The whole batch is searched, since other frames go out on a new link too and the
        // position of the request among them is not fixed.
        for (const BoardFrame &f : board.takeSent())
            asked |= f.type == 2 && f.id == 501 && f.data == QByteArray(1, char(4));
        QVERIFY(asked);
    }

    // The tank model: pin levels of the board's inputs and its volume
    // reports against the estimate, the care-log rows and the sensor error.
    void tankModel_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("estimate");
        QTest::addColumn<QString>("careRows");
        QTest::addColumn<bool>("sensorError");
        // Needed in every row, because a missing record makes the tank start as empty. Each row
        // then gives the estimate the tank begins with.
        const QByteArray notEmpty = "OnboardTankEmpty=false\n";
        // The care row holds the change, then the old and the new estimate: 1420 - 1300 = 120. The
        // low sensor is covered first, since a covered full sensor above an uncovered low one
        // would count as a contradiction.
        QTest::newRow("full covered below the full level")
            << QByteArray(notEmpty + "Volume=1300\n") << QStringList{"in 10 2", "in 9 2"} << 1420 << QString("Sensor Adj Full|120|1300,1420")
            << false;
        // Covering the full sensor at 1500 ml changes nothing, as the estimate is already above
        // 1420. When it uncovers, the level has just passed 1420, so the estimate drops by 80.
        QTest::newRow("full uncovering above the full level")
            << QByteArray(notEmpty + "Volume=1500\n") << QStringList{"in 10 2", "in 9 2", "in 9 1"} << 1420
            << QString("Sensor Adj Full|-80|1500,1420") << false;
        // The same rule at the low sensor: when it uncovers, the level is at 420 ml, so 600 is
        // corrected by -180.
        QTest::newRow("low uncovering above the low level")
            << QByteArray(notEmpty + "Volume=600\n") << QStringList{"in 10 2", "in 10 1"} << 420 << QString("Sensor Adj Low|-180|600,420")
            << false;
        // The board reports a running total, not single amounts. The totals -10, -25 and -25 give
        // changes of -10, -15 and 0, so 1000 goes to 975, and the repeated report leaves no row in
        // the care log.
        QTest::newRow("volume reports apply their differences")
            << QByteArray(notEmpty + "Volume=1000\n") << QStringList{"vol -10", "vol -25", "vol -25"} << 975
            << QString("Liquid Cleaner Usage|10|IOBoard\nLiquid Cleaner Usage|15|IOBoard") << false;
        // The estimate stops at 0 and does not go negative, and the log gets the 30 ml that were
        // there and not the 50 ml reported.
        QTest::newRow("a removal beyond the estimate empties it")
            << QByteArray(notEmpty + "Volume=30\n") << QStringList{"vol -50"} << 0 << QString("Liquid Cleaner Usage|30|IOBoard") << false;
        // Full covered while low is uncovered cannot both be true. The estimate is left alone, no
        // row is written and the sensor error is raised instead.
        QTest::newRow("contradicting sensors freeze the corrections")
            << QByteArray(notEmpty + "Volume=1300\n") << QStringList{"in 9 2"} << 1300 << QString() << true;
        // The full level has to come down from 1420 along with the maximum, which step leaves to
        // lowerMax. Capping 1200 to 1000 is a change of setting and not a use of cleaner, so the
        // care log gets no row.
        QTest::newRow("a lower maximum caps the estimate")
            << QByteArray(notEmpty + "Volume=1200\n") << QStringList{"max 1000"} << 1000 << QString() << false;
    }

    void tankModel()
    {
        QFETCH(QByteArray, records);
        QFETCH(QStringList, steps);
        QFETCH(int, estimate);
        QFETCH(QString, careRows);
        QFETCH(bool, sensorError);
        QVERIFY(freshManager(records));
        // Taken after the start, so rows the start itself might write do not count; what follows
        // is compared as one exact text, in order.
        const int mark = careMark();
        for (const QString &s : steps)
            step(s);
        QCOMPARE(int(manager->tankVolCurrentGet()), estimate);
        // The estimate in memory and the one on disk have to agree after every script, since a
        // restart goes on from the stored one.
        QCOMPARE(stored().value("General/Volume"), QString::number(estimate));
        QCOMPARE(careRowsSince(mark), careRows);
        QCOMPARE(manager->sensorLevelErrorGet(), sensorError);
        // The flag and the event are tied together: in the rows without an error the event has to
        // be inactive too.
        QCOMPARE(EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_LEVEL_SENSOR_ERROR), sensorError);
    }

    // Empty reported while the tank reads low: the estimate goes to 0 with
    // its care-log row; a report above 0 ends the empty flag.
    void emptyWhileLow()
    {
        QVERIFY(freshManager("OnboardTankEmpty=false\nVolume=250\n"));
        const int mark = careMark();
        // Emitting the signal stands in for a drain that runs dry, so no procedure is needed. The
        // checks follow without a wait, because the handling is finished when emit returns.
        emit manager->sig_EmptyDetectedUpdate(AutoCleanContract_c::STATE_CMD_TO_DRAIN_CONFIRM, true);
        QCOMPARE(manager->tankVolCurrentGet(), ushort(0));
        QVERIFY(manager->onboardTankEmptyGet());
        QCOMPARE(careRowsSince(mark), QString("Sensor Adj Empty|-250|250,0"));
        QCOMPARE(stored().value("General/OnboardTankEmpty"), QString("true"));
        // This is the first report the new manager gets, so the whole 40 ml counts as added: 0 +
        // 40. Volume above 0 is enough to end the empty flag.
        step("vol 40");
        QVERIFY(!manager->onboardTankEmptyGet());
        QCOMPARE(careRowsSince(mark), QString("Sensor Adj Empty|-250|250,0\nLiquid Cleaner Added|40|IOBoard"));
    }

    // Two scales are covered. The linear one is the volume over the full level, so 710 / 1420 =
    // 0.5, and it may pass 1, as 1680 / 1420 = 1.183 shows. The graphic one stops at 1.0 when the
    // volume is above the maximum.
    void fillFractions_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("volume");
        QTest::addColumn<bool>("graphic");
        QTest::addColumn<double>("fraction");
        QTest::newRow("graphic 250") << 1680 << 250 << true << 0.211;
        QTest::newRow("graphic 1000") << 1680 << 1000 << true << 0.690;
        QTest::newRow("graphic 1590") << 1680 << 1590 << true << 0.941;
        QTest::newRow("graphic at the maximum") << 1680 << 1680 << true << 1.0;
        QTest::newRow("graphic above the maximum") << 1000 << 1200 << true << 1.0;
        // Compare this with the row for 1680: being at the maximum does not by itself give 1.0.
        // With a maximum of 1500, which is also a volume of the lookup, the looked-up value 0.882
        // is used.
        QTest::newRow("graphic maximum at a lookup volume") << 1500 << 1500 << true << 0.882;
        QTest::newRow("linear 1680") << 1680 << 1680 << false << 1.183;
        QTest::newRow("linear 710") << 1680 << 710 << false << 0.5;
    }

    void fillFractions()
    {
        QFETCH(int, max);
        QFETCH(int, volume);
        QFETCH(bool, graphic);
        QFETCH(double, fraction);
        // The fractions depend on the levels and not on the stored tank, so a manager left by an
        // earlier test will do and no new start is needed for each row.
        if (!manager)
            QVERIFY(freshManager());
        lowerMax(quint16(max));
        // Makes sure the maximum was really taken. The setter refuses a contradicting value
        // silently, and the fraction would then be checked against the wrong tank.
        QCOMPARE(int(manager->tankVolMaxGet()), max);
        // The expected values are rounded to three decimals, which can be off by up to 0.0005; the
        // rest of the margin is for the float result.
        QVERIFY(qAbs(double(manager->determineLinearFillFromVolume(quint16(volume), graphic)) - fraction) < 0.0006);
        // Brings the maximum and the full level back for the next row. Without it the full level
        // of 1000 from the row with that maximum would stay, and "linear 1680" would give 1.68 in
        // place of 1.183.
        manager->discard();
    }

    // The cleaner events and the lockout from the stored flags, the
    // detection and the hot-water cleans.
    void cleanerEvents_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<bool>("detected");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<bool>("lockout");
        QTest::addColumn<bool>("emptyEvent");
        QTest::addColumn<bool>("lowEvent");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("remaining");
        // One hot-water clean is left, 3 - 2 = 1. An empty tank raises the empty event but not the
        // low one, so the operator is not told both.
        QTest::newRow("empty, 2 of 3 hot-water cleans")
            << QByteArray("OnboardTankEmpty=true\nHotWaterCleaningCleans=a, b\n") << true << 3 << false << true << false
            << int(AutoCleanContract_c::HOT_WATER_ONLY_EMPTY) << 1;
        // With the last allowed clean used up the status turns to locked and nothing remains.
        QTest::newRow("empty, 3 of 3") << QByteArray("OnboardTankEmpty=true\nHotWaterCleaningCleans=a, b, c\n") << true << 3 << true
                                       << true << false << int(AutoCleanContract_c::LOCKED_EMPTY) << 0;
        // With none allowed, an empty tank locks at once, without a single recorded clean.
        QTest::newRow("empty, none allowed") << QByteArray("OnboardTankEmpty=true\n") << true << 0 << true << true << false
                                             << int(AutoCleanContract_c::LOCKED_EMPTY) << 0;
        // The lockout does not depend on detection, but the event does: the same records as in the
        // row above lock the cleaner without raising the empty event.
        QTest::newRow("not detected, empty, none allowed")
            << QByteArray("OnboardTankEmpty=true\n") << false << 0 << true << false << false << int(AutoCleanContract_c::LOCKED_EMPTY) << 0;
        // The full tank holds 1420 / 30 = 47 whole doses, and 3 hot-water cleans come on top: 50.
        // The stored clean "a" does not reduce them, because a tank that is not empty drops the
        // list.
        QTest::newRow("low, a clean recorded before the refill")
            << QByteArray("OnboardTankEmpty=false\nOnboardTankLow=true\nVolume=1420\nHotWaterCleaningCleans=a\n") << true << 3 << false
            << false << true << int(AutoCleanContract_c::REFILL_NEEDED) << 50;
        // 900 / 30 = 30 doses plus 3 hot-water cleans gives 33.
        QTest::newRow("neither empty nor low") << QByteArray("OnboardTankEmpty=false\nOnboardTankLow=false\nVolume=900\n") << true << 3
                                               << false << false << false << int(AutoCleanContract_c::OK) << 33;
    }

    void cleanerEvents()
    {
        QFETCH(QByteArray, records);
        QFETCH(bool, detected);
        QFETCH(int, allowed);
        QFETCH(bool, lockout);
        QFETCH(bool, emptyEvent);
        QFETCH(bool, lowEvent);
        QFETCH(int, status);
        QFETCH(int, remaining);
        // The simulated answer matches the stored detection in each row, so the start sees no
        // change and no detection error gets mixed in with the events under test.
        board.sim.setCleanInPlaceDetectAnswer(detected ? 2 : 1);
        // One more line is added to the records, so each row's text has to end with a newline.
        QVERIFY(freshManager(records + (detected ? "AutoCleanDetected=true\n" : "AutoCleanDetected=false\n")));
        // Set after the start, so the lockout, the status and the events have to follow the
        // setting at once and not only at the next start.
        manager->numAllowedHotWaterCleansSet(quint16(allowed));
        QCOMPARE(manager->isDetectedGet(), detected);
        QCOMPARE(manager->tankLockOut(), lockout);
        QCOMPARE(EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_INTERNAL_EMPTY), emptyEvent);
        QCOMPARE(EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_CONTAINER_LOW), lowEvent);
        QCOMPARE(manager->cleanerRemainingStatusGet(), status);
        QCOMPARE(int(manager->cleansRemainingGet()), remaining);
        // A refilled tank forgets the hot-water cleans.
        if (!manager->onboardTankEmptyGet())
            QCOMPARE(manager->hotWaterCleansGet(), QStringList());
        // Returns the allowed number to its saved value.
        manager->discard();
    }

    // The first dose to run dry in a tank not yet known empty is recorded as
    // a hot-water clean; with one allowed it locks the cleaner out.
    void firstDryDoseCounts()
    {
        // The tank is low but still counted as holding 300 ml, so the dry dose below is what first
        // makes it known as empty.
        QVERIFY(freshManager("AutoCleanDetected=true\nOnboardTankEmpty=false\nOnboardTankLow=true\nVolume=300\n"));
        manager->numAllowedHotWaterCleansSet(1);
        QVERIFY(!manager->tankLockOut());
        // The identifier is what gets stored in the list, so it has to be set before the tank is
        // reported empty.
        manager->setCleaningUID("clean-1");
        // The state passed along matters: running dry while confirming a dose counts as a
        // hot-water clean, because the clean goes on without cleaner.
        emit manager->sig_EmptyDetectedUpdate(AutoCleanContract_c::STATE_CMD_TO_DOSE_CONFIRM, true);
        QVERIFY(manager->onboardTankEmptyGet());
        QCOMPARE(manager->hotWaterCleansGet(), QStringList({"clean-1"}));
        // One recorded out of one allowed is already enough, so the limit is reached when the
        // count equals the allowed number and not when it passes it.
        QVERIFY(manager->tankLockOut());
        QCOMPARE(manager->cleanerRemainingStatus(), AutoCleanContract_c::LOCKED_EMPTY);
        QVERIFY(manager->aboveCounterRefillCriticalGet());
        manager->discard();
    }

    // The third hot-water clean locks; the event is issued once per clean.
    void thirdHotWaterCleanLocks()
    {
        QVERIFY(freshManager("OnboardTankEmpty=true\nHotWaterCleaningCleans=a, b\n"));
        QVERIFY(!manager->tankLockOut());
        const QString eventDb = EventLog.databaseFilePath();
        // The event log is kept across tests, so the check below is for one row more than before
        // and not for a fixed number.
        const int before = sqlite(eventDb, "SELECT COUNT(*) FROM tblEvents WHERE Event LIKE '%Hot Water Only Clean' AND Data1 = 'MachineEventOn';").toInt();
        manager->setCleaningUID("clean-3");
        emit manager->sig_EmptyDetectedUpdate(AutoCleanContract_c::STATE_CMD_TO_DOSE_CONFIRM, true);
        // Sent twice on purpose with the same identifier. One clean can report the tank empty more
        // than once, but it must enter the list once and issue its event once.
        emit manager->sig_EmptyDetectedUpdate(AutoCleanContract_c::STATE_CMD_TO_DOSE_CONFIRM, true);
        QCOMPARE(manager->hotWaterCleansGet(), QStringList({"a", "b", "clean-3"}));
        QVERIFY(manager->tankLockOut());
        QCOMPARE(manager->cleanerRemainingStatus(), AutoCleanContract_c::LOCKED_EMPTY);
        // The row may reach the database a little later, so the count is polled until it arrives.
        QTRY_COMPARE(sqlite(eventDb, "SELECT COUNT(*) FROM tblEvents WHERE Event LIKE '%Hot Water Only Clean' AND Data1 = 'MachineEventOn';").toInt(), before + 1);
        // Raising the allowed number ends the lockout.
        manager->numAllowedHotWaterCleansSet(4);
        QVERIFY(!manager->tankLockOut());
        // 4 allowed less 3 recorded leaves 1.
        QCOMPARE(manager->cleansRemainingGet(), quint16(1));
        manager->discard();
        // Discarding brings the allowed number back to 3. All three are used, so the lockout
        // returns by itself, without a new report from the tank.
        QVERIFY(manager->tankLockOut());
    }

    // Remaining cleans: the hot-water part and the doses left in the tank.
    void remainingCleans()
    {
        QVERIFY(freshManager("OnboardTankEmpty=false\nOnboardTankLow=true\nVolume=1420\n"));
        QCOMPARE(manager->cleanerRemainingStatus(), AutoCleanContract_c::REFILL_NEEDED);
        // The list is set directly after the start, since a stored one would be dropped for a tank
        // that is not empty. The result is (3 - 1) + 1420 / 30 = 2 + 47 = 49.
        manager->hotWaterCleanCleansSet({"x"});
        QCOMPARE(manager->cleansRemainingGet(), quint16(49));
        // The low tank asks for a refill only if the unit is detected. Detection depends on what
        // an earlier test set on the simulator, so the two are compared with each other and not
        // with a fixed value.
        QVERIFY(manager->property("aboveCounterRefillNeeded").toBool() == manager->isDetectedGet());

        QVERIFY(freshManager("OnboardTankEmpty=true\nHotWaterCleaningCleans=a, b, c\n"));
        QCOMPARE(manager->cleansRemainingGet(), quint16(0));
        QVERIFY(manager->tankLockOut());
        Password.setAccessLevel(Password_c::FACTORY);
        // Read into a variable first, so the level is back at customer before the comparison can
        // leave the test.
        const quint16 atFactory = manager->cleansRemainingGet();
        Password.setAccessLevel(Password_c::CUSTOMER);
        QCOMPARE(atFactory, quint16(0)); // locked: none
        // Hot-water only with 3 recorded: none left, 3 at the factory
        // (where the recorded ones do not count).
        QVERIFY(freshManager("OnboardTankEmpty=true\nHotWaterCleaningCleans=a, b\n"));
        // Two are stored and three are set afterwards, so the status stays at hot water only
        // although no clean is left. The case above starts with three on record and is locked, and
        // there the factory gets 0 as well; here it gets the full 3.
        manager->hotWaterCleanCleansSet({"a", "b", "c"});
        manager->slot_CleanerRemainingStatusUpdate();
        QCOMPARE(manager->cleanerRemainingStatus(), AutoCleanContract_c::HOT_WATER_ONLY_EMPTY);
        QCOMPARE(manager->cleansRemainingGet(), quint16(0));
        Password.setAccessLevel(Password_c::FACTORY);
        QCOMPARE(manager->cleansRemainingGet(), quint16(3));
        Password.setAccessLevel(Password_c::CUSTOMER);

        // A stored dose of 0 gives the hot-water part only.
        QVERIFY(freshManager("OnboardTankEmpty=false\nOnboardTankLow=false\nVolume=900\n"));
        // Written straight into the store because brewerDoseVolSet refuses 0. The restart keeps
        // the settings, so the manager has to cope with a 0 it reads from the file.
        manager->settingsStore()->setValue("BrewerDoseVolume", 0);
        manager->save();
        QVERIFY(freshManager("OnboardTankEmpty=false\nOnboardTankLow=false\nVolume=900\n", true));
        QCOMPARE(manager->brewerDoseVol(), quint16(0));
        // With a dose of 0 there is nothing to divide the 900 ml by, so the tank adds no cleans
        // and the 3 hot-water ones remain.
        QCOMPARE(manager->cleansRemainingGet(), quint16(3));
    }

    // Failed doses: one date a day; more days than allowed lock.
    void doseErrorDays()
    {
        QVERIFY(freshManager());
        // Two failures on one day give a single entry, because the list holds dates and not
        // events.
        manager->setRAVOErrorDuringDoseHotWaterClean(true);
        manager->setRAVOErrorDuringDoseHotWaterClean(true);
        QCOMPARE(manager->errorDuringDoseHotWaterCleansGet(), QStringList({QDate::currentDate().toString(Qt::TextDate)}));
        QVERIFY(!manager->errorDuringDoseHotWaterCleansLockout());
        // The limit here is passed and not merely reached: 1 day is within the 3 allowed, but is
        // more than 0. The hot-water list differs, as it locks when the count equals the allowed
        // number.
        manager->numAllowedHotWaterCleansSet(0);
        QVERIFY(manager->errorDuringDoseHotWaterCleansLockout());
        // A dose that works clears the whole list and with it the lockout, while the allowed
        // number is still 0.
        manager->setRAVOErrorDuringDoseHotWaterClean(false);
        QVERIFY(!manager->errorDuringDoseHotWaterCleansLockout());
        // QSettings turns the stored entry back into a list, so the check does not depend on how
        // an empty list is spelled in the file.
        QCOMPARE(QSettings(records(), QSettings::IniFormat).value("ErrorDuringDoseHotWaterCleans").toStringList(), QStringList());
        manager->discard();
    }

    // The board's errors raise their events, each once; errors without an
    // event raise nothing.
    void boardErrorEvents()
    {
        QVERIFY(freshManager());
        // Created after the start, so only activations caused by the codes below are counted.
        QSignalSpy activations(&EventManager, &EventManager_c::sigEventActivation);
        // Code 56 comes twice with a 0 in between. The event is already active at the second one,
        // so it is raised once, and 0 and 54 raise nothing.
        for (int code : {56, 0, 56, 54})
            board.sim.send(BoardSimulator::machineError(8, code));
        QVERIFY(board.roundTrip());
        QStringList raised;
        for (const QList<QVariant> &a : activations)
            raised << a.at(0).toString();
        QCOMPARE(raised, QStringList({"AutoCleanPumpTimeout"}));
        QVERIFY(manager->activeNoticePresent());
        // The text is compared with its trailing blanks, which belong to the value.
        QCOMPARE(manager->property("serviceErrorStr").toString(), QString("NO CLEANER     "));
    }

    // The settings: kept in the scratch copy, saved, discarded back to the
    // saved values; a dose of 0 or above the largest one, a rate, low or full
    // level or maximum of 0 refused.
    void settingsSaveAndDiscard()
    {
        QVERIFY(freshManager());
        QSignalSpy general(manager, &AutoClean_c::sig_onGeneralChange);
        manager->brewerDoseVolSet(40);
        manager->tankVolLowSet(400);
        QVERIFY(manager->modified());
        // Two edits give one signal: it tells that the settings have become changed and is not
        // repeated for each further edit.
        QCOMPARE(general.count(), 1);
        // Until the save the edit lives in the scratch copy alone, so a restart on the settings
        // file would not see it.
        QVERIFY(!iniRead(settingsFile()).contains("General/BrewerDoseVolume"));
        manager->save();
        QVERIFY(!manager->modified());
        QMap<QString, QString> ini = iniRead(settingsFile());
        QCOMPARE(ini.value("General/BrewerDoseVolume"), QString("40"));
        QCOMPARE(ini.value("General/TankVolumeLow"), QString("400"));

        manager->brewerDoseVolSet(50);
        manager->colorMatchSet(false);
        manager->swiperRinseRateSet(12.5f);
        QCOMPARE(board.sim.cleanInPlaceColorMatchSets().isEmpty() ? 0 : 1, 1);
        manager->discard();
        // Discarding goes back to the saved 40 and 400, not to the built-in 30 and 420.
        QCOMPARE(manager->brewerDoseVol(), quint16(40));
        QCOMPARE(manager->tankVolLowGet(), ushort(400));
        QVERIFY(manager->colorMatchGet());
        QCOMPARE(manager->swiperRinseRate(), 20.0f);
        QVERIFY(!manager->modified());
        QVERIFY(board.roundTrip());
        // Turning the match off had reached the board, so discarding has to send the stored "on"
        // again; otherwise the display and the board would disagree.
        QCOMPARE(board.sim.cleanInPlaceColorMatchSets().last(), 2);

        // A refused value is dropped without an error, so all bad values can be tried in a row and
        // checked together. They lie just outside the range where they can: the largest dose is
        // 100, so 101 is used.
        manager->brewerDoseVolSet(0);
        manager->brewerDoseVolSet(101);
        manager->tankVolLowSet(0);
        manager->swiperRinseRateSet(0);
        manager->swiperRinseRateSet(-1);
        manager->tankVolFullSet(0);
        manager->tankVolMaxSet(0);
        // Levels that contradict one another: low above full, full below
        // low or above the maximum, the maximum below full.
        manager->tankVolLowSet(1421);
        // The limits by now are low 400, full 1420 and maximum 1680, so 399 and 1681 are each one
        // step outside what the full level may take, and 1419 is one step too low for the maximum.
        manager->tankVolFullSet(399);
        manager->tankVolFullSet(1681);
        manager->tankVolMaxSet(1419);
        // A refused value must not mark the settings as changed, or a save would be offered with
        // nothing to save.
        QVERIFY(!manager->modified());
        QCOMPARE(manager->brewerDoseVol(), quint16(40));
        QCOMPARE(manager->swiperRinseRate(), 20.0f);
        QCOMPARE(manager->tankVolLowGet(), ushort(400));
        QCOMPARE(manager->tankVolFullGet(), ushort(1420));
        QCOMPARE(manager->tankVolMaxGet(), ushort(1680));
        // The largest dose of one attempt is taken.
        manager->brewerDoseVolSet(100);
        QCOMPARE(manager->brewerDoseVol(), quint16(100));
        manager->discard();
        // A restart reads the saved values.
        QVERIFY(freshManager(QByteArray(), true));
        // The 100 taken just above was discarded, so the restart must find the 40 from the save.
        QCOMPARE(manager->brewerDoseVol(), quint16(40));
    }

    // QML reads every property of the manager without a warning; the
    // under-counter variant is off.
    void qmlReadsEveryProperty()
    {
        QVERIFY(freshManager());
        QQmlEngine engine;
        engine.rootContext()->setContextProperty("AutoClean", manager);
        QByteArray qml = "import QtQuick 2.12\nQtObject {\n";
        const QMetaObject *meta = manager->metaObject();
        QStringList names;
        // Starts at the class's own properties and leaves out inherited ones such as objectName.
        // Generating the QML from the meta-object means that a new property is read here without
        // anyone adding it.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QByteArray name = meta->property(i).name();
            names << QString::fromLatin1(name);
            // One binding for each property, named with a "p_" in front so that the name is legal
            // in QML and does not hide anything.
            qml += "    property var p_" + name + ": AutoClean." + name + "\n";
        }
        qml += "}\n";
        // Cleared last, so that only creating the object can add warnings; that is when the
        // bindings are evaluated.
        clearWarnings();
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(warnings(), QStringList());
        // A fixed number makes adding or removing a property a deliberate change, to be matched
        // here.
        QCOMPARE(names.size(), 52);
        // A binding that yields undefined leaves an invalid value without necessarily warning, so
        // each property is looked at by itself as well.
        for (const QString &n : names)
            QVERIFY2(object->property(("p_" + n).toLatin1()).isValid(), qPrintable(n));
        QCOMPARE(object->property("p_underCounterRefill").toBool(), false);
        QCOMPARE(object->property("p_maxDose").toInt(), 100);
        QCOMPARE(object->property("p_statusStr").toString(), QString("IDLE"));
        QVERIFY(manager->propertiesGet().contains("stateMachineName: IOBoard"));
    }

    // ---- the procedures

    // The catalogue: each of the 31 orders as it stands, in its order.
    void stateOrders_data()
    {
        // The row's tag is the name the order is looked up by. The states are written without
        // their "STATE_" prefix, in the form stateNames gives, and the count is kept beside them
        // so that a lost or doubled state shows at once. Each piece of text has to end with a
        // blank, or two names would run together.
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("states");
        // Like the other START_NO_RETRIES orders it has no pause, door or drip-tray states. Here
        // the quit state comes after EXIT_DONE; in the service orders further down it comes
        // before.
        QTest::newRow("chamberRinseStateOrder") << 20 << QString(
               "IDLE START_NO_RETRIES CMD_TO_CHAMBER_PRE_RINSE_LATCH CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_CLOSE CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_HOME CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM EXIT_DONE QUIT");
        QTest::newRow("rinseStateOrder") << 6 << QString(
               "IDLE START_NO_RETRIES CMD_TO_SENSOR_PRE_RINSE CMD_TO_SENSOR_PRE_RINSE_CONFIRM EXIT_DONE QUIT");
        QTest::newRow("finishRinseHomeStateOrder") << 6 << QString(
               "IDLE START_NO_RETRIES CMD_TO_FINISH_RINSE_HOME CMD_TO_FINISH_RINSE_HOME_CONFIRM EXIT_DONE QUIT");
        // This order ends with its pause and stop states and has no exit states of its own. The
        // only one of the short orders with a branch for missing and for invalid cleaner.
        QTest::newRow("dosageStateOrder") << 15 << QString(
               "IDLE START_NO_RETRIES CMD_TO_DOSE CMD_TO_DOSE_CONFIRM COMPLETE QUIT PAUSE_NO_CLEANER_DETECTED "
               "PAUSE_NO_CLEANER_PROMPT_WAIT PAUSE_INVALID_CLEANER_DETECTED PAUSE_INVALID_CLEANER_CMD_TO_RINSE "
               "PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM PAUSE_INVALID_CLEANER_PROMPT_WAIT "
               "PAUSE_SYSTEM_LOCKOUT_ERROR STOP STOP_WAIT");
        // The longest common pattern: rinse, prime and refill first, then the quit, pause, error
        // and stop branches, and last the exit sequence that resets the unit and homes the piston.
        QTest::newRow("refillUnderCounterStateOrder") << 60 << QString(
               "IDLE START CHECK_ONBOARD_INVALID CMD_TO_CHAMBER_PRE_RINSE_LATCH "
               "CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY "
               "CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR CMD_TO_CHAMBER_PRE_RINSE_CLOSE "
               "CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM CMD_TO_CHAMBER_PRE_RINSE_HOME "
               "CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM CMD_TO_SENSOR_PRE_RINSE CMD_TO_SENSOR_PRE_RINSE_CONFIRM "
               "CMD_TO_PRIME CMD_TO_PRIME_CONFIRM CMD_TO_REFILL CMD_TO_REFILL_CONFIRM CMD_TO_SENSOR_RINSE "
               "CMD_TO_SENSOR_RINSE_CONFIRM COMPLETE QUIT QUIT_DOOR_WAIT QUIT_DRIP_TRAY_WAIT PAUSE_DOOR "
               "PAUSE_DOOR_WAIT PAUSE_DRIP_TRAY PAUSE_DRIP_TRAY_WAIT PAUSE_NO_CLEANER_DETECTED "
               "PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT "
               "PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM PAUSE_NO_CLEANER_PROMPT_WAIT "
               "PAUSE_INVALID_CLEANER_DETECTED PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT "
               "PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM PAUSE_INVALID_CLEANER_CMD_TO_RINSE "
               "PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM PAUSE_INVALID_CLEANER_PROMPT_WAIT ERROR_PISTON "
               "ERROR_PISTON_WAIT STOP_ONBOARD_INVALID STOP_ONBOARD_INVALID_WAIT STOP STOP_WAIT EXIT_START "
               "EXIT_START_DELAY EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM EXIT_WATER_OFF EXIT_CMD_HOME "
               "EXIT_WATER_CONFIRM EXIT_CMD_HOME_CONFIRM EXIT_DONE");
        // The order above with a chamber rinse on the way out. Its 12 states sit between
        // EXIT_START_DELAY and EXIT_CMD_TO_RESET, so 60 + 12 = 72.
        QTest::newRow("refillUnderCounterWithPostChamberRinseStateOrder") << 72 << QString(
               "IDLE START CHECK_ONBOARD_INVALID CMD_TO_CHAMBER_PRE_RINSE_LATCH "
               "CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY "
               "CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR CMD_TO_CHAMBER_PRE_RINSE_CLOSE "
               "CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM CMD_TO_CHAMBER_PRE_RINSE_HOME "
               "CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM CMD_TO_SENSOR_PRE_RINSE CMD_TO_SENSOR_PRE_RINSE_CONFIRM "
               "CMD_TO_PRIME CMD_TO_PRIME_CONFIRM CMD_TO_REFILL CMD_TO_REFILL_CONFIRM CMD_TO_SENSOR_RINSE "
               "CMD_TO_SENSOR_RINSE_CONFIRM COMPLETE QUIT QUIT_DOOR_WAIT QUIT_DRIP_TRAY_WAIT PAUSE_DOOR "
               "PAUSE_DOOR_WAIT PAUSE_DRIP_TRAY PAUSE_DRIP_TRAY_WAIT PAUSE_NO_CLEANER_DETECTED "
               "PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT "
               "PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM PAUSE_NO_CLEANER_PROMPT_WAIT "
               "PAUSE_INVALID_CLEANER_DETECTED PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT "
               "PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM PAUSE_INVALID_CLEANER_CMD_TO_RINSE "
               "PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM PAUSE_INVALID_CLEANER_PROMPT_WAIT ERROR_PISTON "
               "ERROR_PISTON_WAIT STOP_ONBOARD_INVALID STOP_ONBOARD_INVALID_WAIT STOP STOP_WAIT EXIT_START "
               "EXIT_START_DELAY EXIT_CMD_TO_CHAMBER_RINSE_LATCH EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM "
               "EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE "
               "EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE_CONFIRM EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM "
               "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP "
               "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT "
               "EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY "
               "EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM "
               "EXIT_WATER_OFF EXIT_CMD_HOME EXIT_WATER_CONFIRM EXIT_CMD_HOME_CONFIRM EXIT_DONE");
        // Compared with the under-counter refill it has 6 more states, 60 + 6 = 66: inserting the
        // pickup at the start, then removing it and clearing the tube after the refill.
        QTest::newRow("refillAboveCounterStateOrder") << 66 << QString(
               "IDLE START CHECK_ONBOARD_INVALID CMD_TO_INSERT_PICKUP CMD_TO_INSERT_PICKUP_WAIT "
               "CMD_TO_CHAMBER_PRE_RINSE_LATCH CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_CLOSE CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_HOME CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM CMD_TO_SENSOR_PRE_RINSE "
               "CMD_TO_SENSOR_PRE_RINSE_CONFIRM CMD_TO_PRIME CMD_TO_PRIME_CONFIRM CMD_TO_REFILL "
               "CMD_TO_REFILL_CONFIRM CMD_TO_REMOVE_PICKUP CMD_TO_REMOVE_PICKUP_WAIT CMD_TO_CLEAR_TUBE_IN "
               "CMD_TO_CLEAR_TUBE_IN_CONFIRM CMD_TO_SENSOR_RINSE CMD_TO_SENSOR_RINSE_CONFIRM COMPLETE QUIT "
               "QUIT_DOOR_WAIT QUIT_DRIP_TRAY_WAIT PAUSE_DOOR PAUSE_DOOR_WAIT PAUSE_DRIP_TRAY "
               "PAUSE_DRIP_TRAY_WAIT PAUSE_NO_CLEANER_DETECTED PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT "
               "PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM PAUSE_NO_CLEANER_PROMPT_WAIT "
               "PAUSE_INVALID_CLEANER_DETECTED PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT "
               "PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM PAUSE_INVALID_CLEANER_CMD_TO_RINSE "
               "PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM PAUSE_INVALID_CLEANER_PROMPT_WAIT ERROR_PISTON "
               "ERROR_PISTON_WAIT STOP_ONBOARD_INVALID STOP_ONBOARD_INVALID_WAIT STOP STOP_WAIT EXIT_START "
               "EXIT_START_DELAY EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM EXIT_WATER_OFF EXIT_CMD_HOME "
               "EXIT_WATER_CONFIRM EXIT_CMD_HOME_CONFIRM EXIT_DONE");
        // Both additions together: 66 + 12 = 78.
        QTest::newRow("refillAboveCounterWithPostChamberRinseStateOrder") << 78 << QString(
               "IDLE START CHECK_ONBOARD_INVALID CMD_TO_INSERT_PICKUP CMD_TO_INSERT_PICKUP_WAIT "
               "CMD_TO_CHAMBER_PRE_RINSE_LATCH CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_CLOSE CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_HOME CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM CMD_TO_SENSOR_PRE_RINSE "
               "CMD_TO_SENSOR_PRE_RINSE_CONFIRM CMD_TO_PRIME CMD_TO_PRIME_CONFIRM CMD_TO_REFILL "
               "CMD_TO_REFILL_CONFIRM CMD_TO_REMOVE_PICKUP CMD_TO_REMOVE_PICKUP_WAIT CMD_TO_CLEAR_TUBE_IN "
               "CMD_TO_CLEAR_TUBE_IN_CONFIRM CMD_TO_SENSOR_RINSE CMD_TO_SENSOR_RINSE_CONFIRM COMPLETE QUIT "
               "QUIT_DOOR_WAIT QUIT_DRIP_TRAY_WAIT PAUSE_DOOR PAUSE_DOOR_WAIT PAUSE_DRIP_TRAY "
               "PAUSE_DRIP_TRAY_WAIT PAUSE_NO_CLEANER_DETECTED PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT "
               "PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM PAUSE_NO_CLEANER_PROMPT_WAIT "
               "PAUSE_INVALID_CLEANER_DETECTED PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT "
               "PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM PAUSE_INVALID_CLEANER_CMD_TO_RINSE "
               "PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM PAUSE_INVALID_CLEANER_PROMPT_WAIT ERROR_PISTON "
               "ERROR_PISTON_WAIT STOP_ONBOARD_INVALID STOP_ONBOARD_INVALID_WAIT STOP STOP_WAIT EXIT_START "
               "EXIT_START_DELAY EXIT_CMD_TO_CHAMBER_RINSE_LATCH EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM "
               "EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE "
               "EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE_CONFIRM EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM "
               "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP "
               "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT "
               "EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY "
               "EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM "
               "EXIT_WATER_OFF EXIT_CMD_HOME EXIT_WATER_CONFIRM EXIT_CMD_HOME_CONFIRM EXIT_DONE");
        // Primes without refilling, so the branches for missing and invalid cleaner are left out;
        // the door, drip-tray, piston and stop branches stay.
        QTest::newRow("pickupTubePrimeStateOrderWithPreRinse") << 29 << QString(
               "IDLE START CMD_TO_SENSOR_PRE_RINSE CMD_TO_SENSOR_PRE_RINSE_CONFIRM CMD_TO_PRIME "
               "CMD_TO_PRIME_CONFIRM COMPLETE QUIT QUIT_DOOR_WAIT QUIT_DRIP_TRAY_WAIT PAUSE_DOOR "
               "PAUSE_DOOR_WAIT PAUSE_DRIP_TRAY PAUSE_DRIP_TRAY_WAIT ERROR_PISTON ERROR_PISTON_WAIT "
               "STOP_ONBOARD_INVALID STOP_ONBOARD_INVALID_WAIT STOP STOP_WAIT EXIT_START EXIT_START_DELAY "
               "EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM EXIT_WATER_OFF EXIT_CMD_HOME EXIT_WATER_CONFIRM "
               "EXIT_CMD_HOME_CONFIRM EXIT_DONE");
        // The order above plus the two states of the finish rinse after the prime: 29 + 2 = 31.
        QTest::newRow("pickupTubePrimeStateOrderWithFinishRinse") << 31 << QString(
               "IDLE START CMD_TO_SENSOR_PRE_RINSE CMD_TO_SENSOR_PRE_RINSE_CONFIRM CMD_TO_PRIME "
               "CMD_TO_PRIME_CONFIRM CMD_TO_FINISH_RINSE_HOME CMD_TO_FINISH_RINSE_HOME_CONFIRM COMPLETE QUIT "
               "QUIT_DOOR_WAIT QUIT_DRIP_TRAY_WAIT PAUSE_DOOR PAUSE_DOOR_WAIT PAUSE_DRIP_TRAY "
               "PAUSE_DRIP_TRAY_WAIT ERROR_PISTON ERROR_PISTON_WAIT STOP_ONBOARD_INVALID "
               "STOP_ONBOARD_INVALID_WAIT STOP STOP_WAIT EXIT_START EXIT_START_DELAY EXIT_CMD_TO_RESET "
               "EXIT_CMD_TO_RESET_CONFIRM EXIT_WATER_OFF EXIT_CMD_HOME EXIT_WATER_CONFIRM "
               "EXIT_CMD_HOME_CONFIRM EXIT_DONE");
        // The sensor rinse comes before the pickup is inserted. The rinse on the way out has 10
        // states and not 12, as it does without the pull-out dispense.
        QTest::newRow("aboveCounterReclaimStateOrder") << 43 << QString(
               "IDLE START CMD_TO_SENSOR_PRE_RINSE CMD_TO_SENSOR_PRE_RINSE_CONFIRM CMD_TO_INSERT_PICKUP "
               "CMD_TO_INSERT_PICKUP_WAIT CMD_TO_RECLAIM CMD_TO_RECLAIM_CONFIRM CMD_TO_SENSOR_RINSE "
               "CMD_TO_SENSOR_RINSE_CONFIRM CMD_TO_REMOVE_PICKUP CMD_TO_REMOVE_PICKUP_WAIT COMPLETE QUIT "
               "QUIT_DOOR_WAIT QUIT_DRIP_TRAY_WAIT PAUSE_DOOR PAUSE_DOOR_WAIT PAUSE_DRIP_TRAY "
               "PAUSE_DRIP_TRAY_WAIT ERROR_PISTON ERROR_PISTON_WAIT STOP STOP_WAIT EXIT_START EXIT_START_DELAY "
               "EXIT_CMD_TO_CHAMBER_RINSE_LATCH EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM "
               "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR "
               "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR "
               "EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM "
               "EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR "
               "EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM EXIT_WATER_OFF EXIT_CMD_HOME EXIT_WATER_CONFIRM "
               "EXIT_CMD_HOME_CONFIRM EXIT_DONE");
        // The above-counter reclaim less the 4 states for inserting and removing the pickup: 43 -
        // 4 = 39.
        QTest::newRow("underCounterReclaimStateOrder") << 39 << QString(
               "IDLE START CMD_TO_SENSOR_PRE_RINSE CMD_TO_SENSOR_PRE_RINSE_CONFIRM CMD_TO_RECLAIM "
               "CMD_TO_RECLAIM_CONFIRM CMD_TO_SENSOR_RINSE CMD_TO_SENSOR_RINSE_CONFIRM COMPLETE QUIT "
               "QUIT_DOOR_WAIT QUIT_DRIP_TRAY_WAIT PAUSE_DOOR PAUSE_DOOR_WAIT PAUSE_DRIP_TRAY "
               "PAUSE_DRIP_TRAY_WAIT ERROR_PISTON ERROR_PISTON_WAIT STOP STOP_WAIT EXIT_START EXIT_START_DELAY "
               "EXIT_CMD_TO_CHAMBER_RINSE_LATCH EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM "
               "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR "
               "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR "
               "EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM "
               "EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR "
               "EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM EXIT_WATER_OFF EXIT_CMD_HOME EXIT_WATER_CONFIRM "
               "EXIT_CMD_HOME_CONFIRM EXIT_DONE");
        // The same 39 states as the under-counter reclaim, with the two drain states in place of
        // the two reclaim states.
        QTest::newRow("drainStateOrder") << 39 << QString(
               "IDLE START CMD_TO_SENSOR_PRE_RINSE CMD_TO_SENSOR_PRE_RINSE_CONFIRM CMD_TO_DRAIN "
               "CMD_TO_DRAIN_CONFIRM CMD_TO_SENSOR_RINSE CMD_TO_SENSOR_RINSE_CONFIRM COMPLETE QUIT "
               "QUIT_DOOR_WAIT QUIT_DRIP_TRAY_WAIT PAUSE_DOOR PAUSE_DOOR_WAIT PAUSE_DRIP_TRAY "
               "PAUSE_DRIP_TRAY_WAIT ERROR_PISTON ERROR_PISTON_WAIT STOP STOP_WAIT EXIT_START EXIT_START_DELAY "
               "EXIT_CMD_TO_CHAMBER_RINSE_LATCH EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM "
               "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR "
               "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR "
               "EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM "
               "EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR "
               "EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM EXIT_WATER_OFF EXIT_CMD_HOME EXIT_WATER_CONFIRM "
               "EXIT_CMD_HOME_CONFIRM EXIT_DONE");
        // Works the piston and the water and not the cleaner, so the way out goes straight from
        // the delay to EXIT_WATER_OFF, without the reset of the other long orders.
        QTest::newRow("swiperRinseStateOrder") << 42 << QString(
               "IDLE START CMD_TO_LATCH CMD_TO_LATCH_CONFIRM CMD_TO_SWIPER_REMOVE CMD_TO_SWIPER_REMOVE_CONFIRM "
               "START_RINSE START_RINSE_MONITOR CMD_TO_SWIPER_CLEAN_BEGIN CMD_TO_SWIPER_CLEAN_NEXT "
               "CMD_TO_MOVE_PISTON_DOWN CMD_TO_MOVE_PISTON_DOWN_CONFIRM CMD_TO_MOVE_PISTON_UP "
               "CMD_TO_MOVE_PISTON_UP_CONFIRM SWIPER_CLEAN_DONE CMD_TO_PUSH_OUT_SLOW "
               "CMD_TO_STOP_RINSE_AT_CLOSE CMD_TO_STOP_RINSE_AT_CLOSE_CONFIRM CMD_TO_PUSH_OUT_SLOW_CONFIRM "
               "DRAIN_START DRAIN_WAIT CMD_TO_HOME CMD_TO_HOME_CONFIRM COMPLETE QUIT QUIT_DOOR_WAIT "
               "QUIT_DRIP_TRAY_WAIT PAUSE_DOOR PAUSE_DOOR_WAIT PAUSE_DRIP_TRAY PAUSE_DRIP_TRAY_WAIT "
               "ERROR_PISTON ERROR_PISTON_WAIT STOP STOP_WAIT EXIT_START EXIT_START_DELAY EXIT_WATER_OFF "
               "EXIT_CMD_HOME EXIT_WATER_CONFIRM EXIT_CMD_HOME_CONFIRM EXIT_DONE");
        // The usual form of a service order: start, one command, its confirmation, then QUIT and
        // EXIT_DONE. There are no pause or error branches.
        QTest::newRow("servicePrimeCmdStateOrder") << 6 << QString(
               "IDLE START_SERVICE CMD_TO_PRIME CMD_TO_PRIME_CONFIRM QUIT EXIT_DONE");
        QTest::newRow("servicePullInPickupCmdStateOrder") << 6 << QString(
               "IDLE START_SERVICE CMD_TO_CLEAR_TUBE_IN CMD_TO_CLEAR_TUBE_IN_CONFIRM QUIT EXIT_DONE");
        QTest::newRow("serviceEngRefillCmdStateOrder") << 6 << QString(
               "IDLE START_SERVICE CMD_TO_REFILL CMD_TO_REFILL_CONFIRM QUIT EXIT_DONE");
        // Rinses and primes before the refill, unlike the engineer's one above. The pause for
        // invalid cleaner stands after EXIT_DONE, so it lies outside the normal path.
        QTest::newRow("serviceRefillCmdStateOrder") << 11 << QString(
               "IDLE START_SERVICE CMD_TO_SENSOR_RINSE CMD_TO_SENSOR_RINSE_CONFIRM CMD_TO_PRIME "
               "CMD_TO_PRIME_CONFIRM CMD_TO_REFILL CMD_TO_REFILL_CONFIRM QUIT EXIT_DONE "
               "PAUSE_INVALID_CLEANER_DETECTED");
        QTest::newRow("serviceSensorRinseCmdStateOrder") << 6 << QString(
               "IDLE START_SERVICE CMD_TO_SENSOR_RINSE CMD_TO_SENSOR_RINSE_CONFIRM QUIT EXIT_DONE");
        // The plain chamber rinse with the pull-out dispense and its confirmation added, 20 + 2 =
        // 22.
        QTest::newRow("serviceChamberRinseCmdStateOrder") << 22 << QString(
               "IDLE START_SERVICE CMD_TO_CHAMBER_PRE_RINSE_LATCH CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_CLOSE CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_HOME CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM QUIT EXIT_DONE");
        QTest::newRow("serviceFinishRinseCmdStateOrder") << 6 << QString(
               "IDLE START_SERVICE CMD_TO_FINISH_RINSE CMD_TO_FINISH_RINSE_CONFIRM QUIT EXIT_DONE");
        // State for state the same as the service chamber rinse; the two are kept as separate
        // catalogue entries with separate names.
        QTest::newRow("serviceExitChamberRinseCmdStateOrder") << 22 << QString(
               "IDLE START_SERVICE CMD_TO_CHAMBER_PRE_RINSE_LATCH CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_CLOSE CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_HOME CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM QUIT EXIT_DONE");
        QTest::newRow("serviceExitFinishRinseCmdStateOrder") << 12 << QString(
               "IDLE START_SERVICE CMD_TO_FINISH_RINSE CMD_TO_FINISH_RINSE_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_CLOSE CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_HOME CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM QUIT EXIT_DONE");
        // The finish rinse pair goes ahead of the complete chamber rinse: 22 + 2 = 24.
        QTest::newRow("serviceExitChamberAndFinishRinseCmdStateOrder") << 24 << QString(
               "IDLE START_SERVICE CMD_TO_FINISH_RINSE CMD_TO_FINISH_RINSE_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_LATCH CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_CLOSE CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM "
               "CMD_TO_CHAMBER_PRE_RINSE_HOME CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM QUIT EXIT_DONE");
        // Uses the finish rinse that ends at home, where the service finish rinse above uses the
        // one without.
        QTest::newRow("periodicFinishRinseCmdStateOrder") << 6 << QString(
               "IDLE START_SERVICE CMD_TO_FINISH_RINSE_HOME CMD_TO_FINISH_RINSE_HOME_CONFIRM QUIT EXIT_DONE");
        QTest::newRow("serviceResetCmdStateOrder") << 6 << QString(
               "IDLE START_SERVICE EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM QUIT EXIT_DONE");
        QTest::newRow("serviceDoseCmdStateOrder") << 6 << QString(
               "IDLE START_SERVICE CMD_TO_DOSE CMD_TO_DOSE_CONFIRM QUIT EXIT_DONE");
        // The stop is a single state without a confirmation, so this order has 5 entries where its
        // neighbours have 6.
        QTest::newRow("serviceStopCmdStateOrder") << 5 << QString(
               "IDLE START_SERVICE STOP QUIT EXIT_DONE");
        QTest::newRow("serviceDrainCmdStateOrder") << 6 << QString(
               "IDLE START_SERVICE CMD_TO_DRAIN CMD_TO_DRAIN_CONFIRM QUIT EXIT_DONE");
        QTest::newRow("serviceReclaimCmdStateOrder") << 6 << QString(
               "IDLE START_SERVICE CMD_TO_RECLAIM CMD_TO_RECLAIM_CONFIRM QUIT EXIT_DONE");
        QTest::newRow("servicePushOutPickupCmdStateOrder") << 6 << QString(
               "IDLE START_SERVICE CMD_TO_CLEAR_TUBE_OUT CMD_TO_CLEAR_TUBE_OUT_CONFIRM QUIT EXIT_DONE");
    }

    void stateOrders()
    {
        QFETCH(int, entries);
        QFETCH(QString, states);
        if (!manager)
            QVERIFY(freshManager());
        // The tag of the data row serves as the key, so a mistyped name gives an empty order and
        // fails on the count.
        const QList<AutoCleanContract_c::enum_State> order = manager->stateOrderGet(QTest::currentDataTag());
        // The count goes first because a wrong length is easier to read than two long texts that
        // differ somewhere.
        QCOMPARE(order.size(), entries);
        QCOMPARE(stateNames(order), states);
    }

    // Nothing else in the catalogue; an unknown name has no order; idle
    // holds the empty order.
    void catalogueHoldsNothingElse()
    {
        QVERIFY(freshManager());
        // Equals the number of rows in stateOrders_data, so an order added to the catalogue
        // without a row there fails here.
        QCOMPARE(AutoClean_c::stateOrderNames().size(), 31);
        // The empty order exists but is not offered by name. It gives the same empty list as an
        // unknown name, so callers cannot tell the two apart.
        QVERIFY(manager->stateOrderGet("emptyStateOrder").isEmpty());
        QVERIFY(manager->stateOrderGet("nothing").isEmpty());
        QVERIFY(manager->stateOrder().isEmpty());
    }

    // The ways out: from every state of every order a quit goes to the
    // order's quit state and an abort straight to idle; from the quit state
    // every order runs to idle over the board.
    void waysOut()
    {
        QVERIFY(freshManager());
        // Door and drip tray closed and the piston at home: without these the orders that watch
        // them could stop in a pause or an error on their way out.
        board.send({BoardSimulator::doorStatus(0, ControlBoard_c::DOOR_STATUS_CLOSED),
                    BoardSimulator::digitalInput(ControlBoard_c::INPUT_DIGITAL_DRIP_TRAY_SWITCH, ControlBoard_c::INPUT_DIGITAL_CLOSED),
                    BoardSimulator::machineStatus(5, 0), BoardSimulator::pistonStatus(ControlBoard_c::PISTON_STATUS_HOME)});
        using SM = AutoCleanContract_c;
        for (const AutoClean_c::OrderName &entry : AutoClean_c::stateOrderNames()) {
            // The catalogue entry holds a pointer to a member, so the order is read from this
            // manager and not from a copy in the table.
            const QList<SM::enum_State> order = manager->*(entry.order);
            for (SM::enum_State state : order) {
                if (state == SM::STATE_IDLE)
                    continue;
                // Set again for every state, because the return to idle at the end of each turn
                // takes the order away.
                manager->setStateOrder(order);
                // Jumps straight to the state without running the ones before it, which is what
                // makes every state of every order reachable in a short time.
                manager->advanceState(state, true);
                QCOMPARE(manager->stateGet(), state);
                manager->quit();
                QVERIFY2(manager->stateGet() == SM::STATE_QUIT, entry.name);
                manager->abort();
                QVERIFY2(manager->stateGet() == SM::STATE_IDLE, entry.name);
            }
            // The second half lets the board take part: the order is started properly, put into
            // its quit state and then left to find its own way to idle.
            manager->setStateOrder(order);
            manager->start(0, false);
            manager->advanceState(SM::STATE_QUIT, true);
            // At most 400 turns, so an order that hangs fails the test and does not block it. Each
            // turn moves the simulated unit on, lets the link run and then answers the piston
            // commands that came out of it.
            for (int t = 0; t < 400 && manager->stateGet() != SM::STATE_IDLE; ++t) {
                board.sim.cleanInPlaceStep();
                QVERIFY(board.run(100));
                player.answer(board.takeSent(), board.sim);
            }
            // The message names the order and the state it is stuck in, since all the orders share
            // this one loop.
            QVERIFY2(manager->stateGet() == SM::STATE_IDLE,
                     qPrintable(QString("%1 in %2").arg(entry.name, stateNames({manager->stateGet()}))));
        }
        QVERIFY(board.run(500));
    }

    // Each entry operation: its name, the clean's identifier, the order,
    // the start volume and the start text; a second start while it runs is
    // refused and changes nothing; start false quits it.
    void entryOperations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("volume");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<bool>("hasStartFlag");
        // The operation doubles as the tag. Its first word picks the call and anything after a
        // blank picks the variant. The defaults fit the most common case: no volume, no
        // identifier, and a start flag.
        const auto row = [](const char *op, const char *name, const char *order, const char *text, int volume = 0, const char *uid = "",
                            bool flag = true) {
            QTest::newRow(op) << QString(op) << QString(name) << QString(uid) << QString(order) << volume << QString(text) << flag;
        };
        row("chamberRinse", "Chamber Rinse", "chamberRinseStateOrder", "Chamber rinse routine start");
        // The word "pre" stands only for the variant with the pre-rinse; the call takes it as a
        // flag.
        row("pickupTubePrime pre", "Pickup Tube Prime(PreRinse)", "pickupTubePrimeStateOrderWithPreRinse",
            "Pickup Tube Prime(w/ PreRinse) start");
        row("pickupTubePrime", "Pickup Tube Prime", "pickupTubePrimeStateOrderWithFinishRinse", "Pickup Tube Prime start");
        row("finishRinseHome", "Finish Rinse", "finishRinseHomeStateOrder", "Finish rinse routine start");
        row("sensorRinse", "Sensor Rinse", "rinseStateOrder", "Sensor rinse routine start");
        row("drainTank", "Clean Tank Drain", "drainStateOrder", "drain routine start");
        row("reclaimTank", "Clean Tank Reclaim(above counter)", "aboveCounterReclaimStateOrder", "reclaim(above counter) routine start");
        // No volume is passed in; 200 is the default swiper rinse volume.
        row("swiperRinse", "Swiper Rinse", "swiperRinseStateOrder", "swiper rinse start", 200);
        // Both the 200 ml and the identifier "X" come from the call itself. This is the only row
        // with an identifier.
        row("chamberDose", "Chamber Dose", "dosageStateOrder", "chamber dose routine start", 200, "X");
        // Maximum 1680 ml, estimate 420 ml: (1680 - 420) x 0.95 = 1197.
        row("refillTank", "Above Counter Refill", "refillAboveCounterStateOrder", "Above Counter Refill routine start", 1197);
        row("refillTank rinse", "Above Counter Refill(w/ Rinse)", "refillAboveCounterWithPostChamberRinseStateOrder",
            "Above Counter Refill(w/ Rinse) routine start", 1197);
        // The operator's start takes no choice of variant and gives the refill with the rinse.
        row("refillTankOperatorStart", "Above Counter Refill(w/ Rinse)", "refillAboveCounterWithPostChamberRinseStateOrder",
            "Above Counter Refill(w/ Rinse) routine start", 1197);
        // With the estimate at the maximum the volume is (1680 - 1680) x 0.95 = 0, and the refill
        // still starts.
        row("refillTank at maximum", "Above Counter Refill", "refillAboveCounterStateOrder", "Above Counter Refill routine start", 0);
        // The service commands take no start flag, so the step that starts them with false is
        // skipped, and their log line says just "start".
        row("servicePrimeCmd", "Service Prime", "servicePrimeCmdStateOrder", "start", 0, "", false);
        row("servicePullInPickupCmd", "Service Pull In Pickup", "servicePullInPickupCmdStateOrder", "start", 0, "", false);
        row("serviceRefillToFullSensorCmd", "Service Refill", "serviceRefillCmdStateOrder", "start", 0, "", false);
        row("serviceEngRefillToFullSensorCmd", "Service Engineer Refill", "serviceEngRefillCmdStateOrder", "start", 0, "", false);
        // 65535 is the largest dose 16 bits can hold, and it must arrive unchanged.
        row("serviceDoseCmd", "Service Dose", "serviceDoseCmdStateOrder", "start", 65535, "", false);
        row("serviceDrainCmd", "Service Drain", "serviceDrainCmdStateOrder", "start", 0, "", false);
        row("serviceReclaimCmd", "Service Reclaim", "serviceReclaimCmdStateOrder", "start", 0, "", false);
        row("serviceSensorRinseCmd", "Service Sensor Rinse", "serviceSensorRinseCmdStateOrder", "start", 0, "", false);
        row("serviceChamberRinseCmd", "Service Chamber Rinse", "serviceChamberRinseCmdStateOrder", "start", 0, "", false);
        row("serviceFinishRinseCmd", "Service Finish Rinse", "serviceFinishRinseCmdStateOrder", "start", 0, "", false);
        row("serviceExitChamberRinseCmd", "Service Exit Chamber Rinse", "serviceExitChamberRinseCmdStateOrder", "start", 0, "", false);
        row("serviceExitFinishRinseCmd", "Service Exit Finish Rinse", "serviceExitFinishRinseCmdStateOrder", "start", 0, "", false);
        row("serviceExitChamberAndFinishRinseCmd", "Service Exit Chamber/Finish Rinse", "serviceExitChamberAndFinishRinseCmdStateOrder",
            "start", 0, "", false);
        // Runs a service-type order but writes its own name into the start text.
        row("periodicFinishRinseCmd", "Periodic Finish Rinse", "periodicFinishRinseCmdStateOrder", "Periodic Finish Rinse start", 0, "",
            false);
        row("serviceResetCmd", "Service Reset", "serviceResetCmdStateOrder", "start", 0, "", false);
        row("servicePushOutPickupCmd", "Service Push Out Pickup", "servicePushOutPickupCmdStateOrder", "start", 0, "", false);
    }

    void entryOperations()
    {
        QFETCH(QString, operation);
        QFETCH(QString, name);
        QFETCH(QString, uid);
        QFETCH(QString, order);
        QFETCH(int, volume);
        QFETCH(QString, startText);
        QFETCH(bool, hasStartFlag);
        const bool atMaximum = operation.endsWith("at maximum");
        // Both rows of records give an exact estimate, on which the refill volume depends.
        QVERIFY(freshManager(atMaximum ? "OnboardTankEmpty=false\nVolume=1680\n" : "OnboardTankEmpty=false\nVolume=420\n"));
        QCOMPARE(int(manager->tankVolCurrentGet()), atMaximum ? 1680 : 420);
        // The swiper rinse asks the global style whether the swiper can be removed, and creates
        // nothing if it can. The fixed one set here lets that row start a procedure like the
        // others.
        SwiperStyle_c style;
        style.nonremovableSwiperSet(true);
        SwiperStyle = &style;
        const QString op = operation.section(' ', 0, 0);
        const bool variant = operation.contains(' ');
        // All calls are brought to one form that takes the start flag. Operations without such a
        // flag ignore it, which is why the table also says which ones have it.
        const QMap<QString, std::function<bool(bool)>> ops = {
            {"chamberRinse", [this](bool s) { return manager->chamberRinse(s); }},
            {"pickupTubePrime", [this, variant](bool s) { return manager->pickupTubePrime(s, variant); }},
            {"finishRinseHome", [this](bool s) { return manager->finishRinseHome(s); }},
            {"sensorRinse", [this](bool s) { return manager->sensorRinse(s); }},
            {"drainTank", [this](bool s) { return manager->drainTank(s); }},
            {"reclaimTank", [this](bool s) { return manager->reclaimTank(s); }},
            {"swiperRinse", [this](bool s) { return manager->swiperRinse(s); }},
            {"chamberDose", [this](bool s) { return manager->chamberDose(200, s, "X"); }},
            {"refillTank", [this, operation](bool s) { return manager->refillTank(s, operation.endsWith("rinse")); }},
            {"refillTankOperatorStart", [this](bool s) { return manager->refillTankOperatorStart(s); }},
            {"servicePrimeCmd", [this](bool) { return manager->servicePrimeCmd(); }},
            {"servicePullInPickupCmd", [this](bool) { return manager->servicePullInPickupCmd(); }},
            {"serviceRefillToFullSensorCmd", [this](bool) { return manager->serviceRefillToFullSensorCmd(); }},
            {"serviceEngRefillToFullSensorCmd", [this](bool) { return manager->serviceEngRefillToFullSensorCmd(); }},
            {"serviceDoseCmd", [this](bool) { return manager->serviceDoseCmd(65535); }},
            {"serviceDrainCmd", [this](bool) { return manager->serviceDrainCmd(); }},
            {"serviceReclaimCmd", [this](bool) { return manager->serviceReclaimCmd(); }},
            {"serviceSensorRinseCmd", [this](bool) { return manager->serviceSensorRinseCmd(); }},
            {"serviceChamberRinseCmd", [this](bool) { return manager->serviceChamberRinseCmd(); }},
            {"serviceFinishRinseCmd", [this](bool) { return manager->serviceFinishRinseCmd(); }},
            {"serviceExitChamberRinseCmd", [this](bool) { return manager->serviceExitChamberRinseCmd(); }},
            {"serviceExitFinishRinseCmd", [this](bool) { return manager->serviceExitFinishRinseCmd(); }},
            {"serviceExitChamberAndFinishRinseCmd", [this](bool) { return manager->serviceExitChamberAndFinishRinseCmd(); }},
            {"periodicFinishRinseCmd", [this](bool) { return manager->periodicFinishRinseCmd(); }},
            {"serviceResetCmd", [this](bool) { return manager->serviceResetCmd(); }},
            {"servicePushOutPickupCmd", [this](bool) { return manager->servicePushOutPickupCmd(); }},
        };
        // Looking up an unknown name would give an empty function, and calling that throws; this
        // turns a typing error in the table into a plain failure.
        QVERIFY(ops.contains(op));
        LogCapture::take();
        QVERIFY(ops.value(op)(true));
        // The style is a local object, so the global pointer is cleared before the comparisons
        // below, any of which can end the test.
        SwiperStyle = nullptr;
        QCOMPARE(manager->objectName(), name);
        QCOMPARE(manager->property("stateMachineName").toString(), name);
        QCOMPARE(manager->procedureName(), name);
        QCOMPARE(manager->getCleaningUID(), uid);
        // Compared as names and not as numbers, so a difference can be read in the output.
        QCOMPARE(stateNames(manager->stateOrder()), stateNames(manager->stateOrderGet(order)));
        QCOMPARE(int(manager->startVolume()), volume);
        QVERIFY(manager->stateGet() != AutoCleanContract_c::STATE_IDLE);
        QVERIFY(manager->runningGet());
        // The operator's start goes through refillTank, and so the log carries that name.
        const QString function = op == "refillTankOperatorStart" ? "refillTank" : op;
        QCOMPARE(CleanLog::with(LogCapture::take(), QString("(%1)::%2 %3").arg(name, function, startText)).size(), 1);

        // A second start is refused; the running one is untouched.
        const AutoCleanContract_c::enum_State running = manager->stateGet();
        // One operation of each kind is tried, one with a start flag and one service command, as
        // both have to respect the running procedure. This holds even in the row where sensorRinse
        // is the one running.
        QVERIFY(!manager->sensorRinse(true));
        QVERIFY(!manager->serviceResetCmd());
        QCOMPARE(manager->stateGet(), running);
        QCOMPARE(manager->objectName(), name);
        QCOMPARE(manager->getCleaningUID(), uid);
        const QStringList log = LogCapture::take();
        // Two refusals give two lines. Only the sensor rinse adds that it was not created, so that
        // text appears once.
        QCOMPARE(CleanLog::with(log, "state machine already running").size(), 2);
        QCOMPARE(CleanLog::with(log, "Sensor rinse routine not created").size(), 1);

        // Start false asks it to quit.
        if (hasStartFlag) {
            QVERIFY(ops.value(op)(false));
            // Start with false only asks: the procedure goes to its quit state and would still run
            // its way out from there. The abort below cuts that short.
            QCOMPARE(manager->stateGet(), AutoCleanContract_c::STATE_QUIT);
        }
        manager->abort();
        // The idle name and the cleared identifier are checked only after the link has run for a
        // while.
        QVERIFY(board.run(500));
        QCOMPARE(manager->stateGet(), AutoCleanContract_c::STATE_IDLE);
        QCOMPARE(manager->objectName(), QString("IOBoard"));
        QCOMPARE(manager->getCleaningUID(), QString());
        QVERIFY(manager->stateOrder().isEmpty());
    }

    // A removable swiper is not rinsed by the unit: nothing is created and
    // the start succeeds; a running procedure is asked to quit.
    void removableSwiperCreatesNothing()
    {
        QVERIFY(freshManager());
        SwiperStyle_c style;
        style.nonremovableSwiperSet(false);
        SwiperStyle = &style;
        // A true result here does not mean that something is running, so the state has to be
        // checked as well.
        QVERIFY(manager->swiperRinse(true));
        QCOMPARE(manager->stateGet(), AutoCleanContract_c::STATE_IDLE);
        QCOMPARE(manager->objectName(), QString("IOBoard"));
        QVERIFY(manager->sensorRinse(true));
        // Even with a start flag of true, a removable swiper leads to the quit request, so the
        // sensor rinse that was running is ended.
        QVERIFY(manager->swiperRinse(true));
        QCOMPARE(manager->stateGet(), AutoCleanContract_c::STATE_QUIT);
        SwiperStyle = nullptr;
        manager->abort();
        QVERIFY(board.run(500));
    }

    // The service stop: idle, only its log line; running, the unit's stop
    // (7565 FF) and idle at once. A service dose above 65535 ml is refused
    // and sends nothing (16 bits would make 70000 ml a dose of 4464 ml).
    void serviceStopAndOversizedDose()
    {
        QVERIFY(freshManager());
        QVERIFY(board.roundTrip());
        // Drops the frames of the start, so what is found below was sent because of the stop.
        board.takeSent();
        LogCapture::take();
        manager->serviceStopCmd();
        QVERIFY(board.roundTrip());
        QCOMPARE(CleanLog::with(LogCapture::take(), "(IOBoard)::serviceStopCmd issued").size(), 1);
        QCOMPARE(controlFrames(board.takeSent()), QStringList());

        QVERIFY(manager->serviceDrainCmd());
        // The drain's own start has to be out on the link before the frames are dropped; otherwise
        // it would turn up beside the stop.
        QVERIFY(board.roundTrip());
        board.takeSent();
        manager->serviceStopCmd();
        // Checked before the link runs again: the stop goes to idle at once and does not wait for
        // an answer from the board.
        QCOMPARE(manager->stateGet(), AutoCleanContract_c::STATE_IDLE);
        QVERIFY(board.roundTrip());
        QCOMPARE(controlFrames(board.takeSent()), QStringList{"7565 FF"});
        QVERIFY(board.run(500));
        QCOMPARE(manager->objectName(), QString("IOBoard"));

        LogCapture::take();
        clearWarnings();
        // The result is kept and checked on the next line, with both the log and the warnings
        // emptied just before the call.
        const bool started = manager->serviceDoseCmd(70000);
        QVERIFY(!started);
        QCOMPARE(manager->stateGet(), AutoCleanContract_c::STATE_IDLE);
        const QStringList said = warnings();
        QVERIFY2(said.join('\n').contains("70000 ml refused"), qPrintable(said.join('\n')));
        // Waits well past the time of a normal command, so that a dose sent late would be seen
        // too.
        QVERIFY(board.run(2000));
        QCOMPARE(controlFrames(board.takeSent()), QStringList());
    }

    // The operator's Cancel ends the procedure as not done, with its text,
    // until the next start; a run that ends well reads as a success again.
    void cancelIsNotASuccess()
    {
        QVERIFY(freshManager());
        QVERIFY(manager->serviceDrainCmd());
        // Lets the drain get under way first; a cancel at idle would prove nothing.
        QVERIFY(board.run(300));
        QVERIFY(manager->stateGet() != AutoCleanContract_c::STATE_IDLE);
        manager->cancel();
        QVERIFY(board.run(500));
        QCOMPARE(manager->stateGet(), AutoCleanContract_c::STATE_IDLE);
        QCOMPARE(manager->exitSuccessStatusGet(), false);
        QCOMPARE(manager->exitErrorStrGet(), QString("Cancelled: the procedure did not finish."));

        QSignalSpy outcome(manager, &AutoClean_c::sig_ExitSuccessStatusChanged);
        // The next start wipes the old outcome: the status changes once, from failed back to good,
        // and the text is emptied before the procedure has done anything.
        QVERIFY(manager->serviceResetCmd());
        QCOMPARE(outcome.count(), 1);
        QCOMPARE(manager->exitErrorStrGet(), QString());
        // The same turn as in waysOut: move the unit, run the link, answer the piston. This time
        // the procedure has to finish by itself, within 100 turns.
        for (int t = 0; t < 100 && manager->stateGet() != AutoCleanContract_c::STATE_IDLE; ++t) {
            board.sim.cleanInPlaceStep();
            QVERIFY(board.run(100));
            player.answer(board.takeSent(), board.sim);
        }
        QCOMPARE(manager->stateGet(), AutoCleanContract_c::STATE_IDLE);
        QCOMPARE(manager->exitSuccessStatusGet(), true);
        QCOMPARE(manager->exitErrorStrGet(), QString());
    }

    // ---- the bench commands of the debug console, over TCP

    void consoleCommands_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("low");
        QTest::addColumn<bool>("full");
        QTest::addColumn<int>("estimate");
        // The tank has to read ok first. The estimate is corrected when the low sensor uncovers,
        // and after a fresh start it is uncovered already, so "low" alone would be no change. The
        // correction takes 900 to 420.
        QTest::newRow("tank low") << QStringList{"auto clean tank ok", "auto clean tank low"} << true << false << 420;
        // 900 lies between the low level of 420 and the full level of 1420, so the sensors agree
        // with the estimate and leave it alone.
        QTest::newRow("tank ok") << QStringList{"auto clean tank ok"} << false << false << 900;
        QTest::newRow("tank full") << QStringList{"auto clean tank full"} << false << true << 1420;
        // The full sensor uncovers at 1420, where the estimate already stands, so only the full
        // flag changes.
        QTest::newRow("ok after full uncovers full only") << QStringList{"auto clean tank full", "auto clean tank ok"} << false << false << 1420;
        // True means that the sensor is covered, so "low true" ends the low state. It has to come
        // first, as a covered full sensor above an uncovered low one would be a contradiction.
        QTest::newRow("sensor full true") << QStringList{"auto clean sensor low true", "auto clean sensor full true"} << false << true << 1420;
        // The reverse of the row above: false uncovers the low sensor, which makes the tank low
        // and brings the estimate to 420.
        QTest::newRow("sensor low false") << QStringList{"auto clean tank ok", "auto clean sensor low false"} << true << false << 420;
        // The last word has to match exactly, including its case. "falsely" and "True" are
        // ignored, so the state is the one left by "tank ok".
        QTest::newRow("a line ending in neither word")
            << QStringList{"auto clean tank ok", "auto clean sensor low falsely", "auto clean sensor full True"} << false << false << 900;
    }

    void consoleCommands()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, low);
        QFETCH(bool, full);
        QFETCH(int, estimate);
        QVERIFY(freshManager("OnboardTankEmpty=false\nVolume=900\n"));
        // Each line gets a connection of its own, and console returns only when the command has
        // run, so the lines take effect in order.
        for (const QString &line : lines)
            QVERIFY(console(line));
        QCOMPARE(manager->onboardTankLowGet(), low);
        QCOMPARE(manager->onboardTankFullGet(), full);
        QCOMPARE(int(manager->tankVolCurrentGet()), estimate);
    }

    // "Force Auto Clean Detect": detected, and the board's "not installed"
    // is ignored from then on. The service exits start by name.
    void consoleDetectAndServiceExits()
    {
        board.sim.setCleanInPlaceDetectAnswer(1);
        QVERIFY(freshManager());
        QVERIFY(board.roundTrip());
        QVERIFY(!manager->isDetectedGet());
        QVERIFY(console("Force Auto Clean Detect"));
        QVERIFY(manager->isDetectedGet());
        // Asks the board again while it still answers "not installed". The two round trips give
        // both the request and its answer time to arrive before the state is checked.
        emit manager->sig_SendReqForAutoCleanDetection();
        QVERIFY(board.roundTrip());
        QVERIFY(board.roundTrip());
        QVERIFY(manager->isDetectedGet());
        // Puts the simulator back to following the unit, since the answer stays set for the tests
        // that come after this one.
        board.sim.setCleanInPlaceDetectAnswer(BoardSimulator::CIP_DETECT_FOLLOW);

        // The pairs are the typed line and the procedure it starts. The middle line must not be
        // taken for the last, although both begin with "service exit finish".
        const QList<QPair<QString, QString>> exits = {{"service exit chamber", "Service Exit Chamber Rinse"},
                                                      {"service exit finish and chamber rinse", "Service Exit Chamber/Finish Rinse"},
                                                      {"service exit finish rinse", "Service Exit Finish Rinse"}};
        for (const auto &e : exits) {
            QVERIFY(console(e.first));
            QCOMPARE(manager->objectName(), e.second);
            QVERIFY(manager->runningGet());
            // A start is refused while another procedure runs, so each one is ended and given time
            // before the next line is sent.
            manager->abort();
            QVERIFY(board.run(500));
        }
    }

    // The rinse flags follow the procedure's own name in every language.
    void rinseInProgressInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("chamber");
        QTest::addColumn<bool>("swiper");
        // The names are the English source texts in all languages; the language decides only what
        // nameProcedure makes of them.
        for (const char *language : {"en_US", "es_US", "fr_CA"}) {
            QTest::addRow("%s chamber", language) << language << "Chamber Rinse" << true << false;
            QTest::addRow("%s swiper", language) << language << "Swiper Rinse" << false << true;
        }
    }

    void rinseInProgressInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(bool, chamber);
        QFETCH(bool, swiper);
        QVERIFY(freshManager());
        QTranslator translator;
        QVERIFY(translator.load(language, ":/translations"));
        // Installed just around nameProcedure, the one call that translates here, and removed
        // before the checks, so a failing row cannot leave its language to the next.
        QCoreApplication::installTranslator(&translator);
        manager->nameProcedure(name, "uid");
        QCoreApplication::removeTranslator(&translator);
        // Proves that a translation was really found. Without it the flags would be tested on
        // English names in all three languages and pass for the wrong reason.
        if (language != "en_US")
            QVERIFY2(manager->objectName() != name, qPrintable(manager->objectName()));
        // Having the name is not enough: nothing runs yet, so the flag has to be false until the
        // start.
        QVERIFY(!manager->chamberRinseInProgressGet());
        // The shortest useful order, since only the running state and the name matter and no
        // command has to reach the unit.
        manager->setStateOrder({AutoCleanContract_c::STATE_IDLE, AutoCleanContract_c::STATE_START, AutoCleanContract_c::STATE_EXIT_DONE});
        manager->start(0, false);
        QCOMPARE(manager->property("running").toBool(), true);
        QCOMPARE(manager->property("chamberRinseInProgress").toBool(), chamber);
        QCOMPARE(manager->property("swiperRinseInProgress").toBool(), swiper);
        manager->abort();
        QVERIFY(board.run(1000));
        QCOMPARE(manager->property("stateMachineName").toString(), QString("IOBoard"));
        // The untranslated name, which the flags go by, is emptied at the end, so it cannot mark
        // the next procedure as a rinse.
        QCOMPARE(manager->procedureName(), QString());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in a source file and not
// in a header; without it the class's meta-object would be missing at link time.
DU_TEST_MAIN(TestAutoClean)
#include "tst_autoclean.moc"
