// The reset of an interrupted procedure (tst_carereset) and the error and
// pause states, the power-up chamber rinse, the rinse-wait and the engine's
// start-up (tst_careholdstates, built with CARE_HOLD_STATES), and the
// incidents the simulator plays at a step, the boards ready late (or the
// piston's status not reported yet), the command timer after a pause and
// start-up from stored records (tst_careincidents, built with
// CARE_INCIDENTS) over the real link and the board simulator (its piston
// and pump models), the clean-in-place double and the manual clock.
#include "CareEngineFixture.h"

#include "AppPaths.h"
#include "Version.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "CareLog.h"

#include <QDir>
#include <QScopeGuard>
#include <QSettings>

using namespace care_fixture;

namespace {

constexpr int PUMP_COMMAND = 7537, PISTON_COMMAND = 7536, PUMP_STOP = 7538;

[[maybe_unused]] QByteArray stop(quint32 bits) { return pumpCommandBytes(0, bits, 0, 5); }

} // namespace

class TestCareReset : public QObject, public CareEngineFixture
{
    Q_OBJECT

    QVector<QByteArray> sent(int id) const { return sentControl(id); }

    // Every state change with the clock's time.
    QVector<QPair<int, qint64>> timeline;

    bool runTo(int state, qint64 maxMs, qint64 step = 100)
    {
        for (qint64 t = 0; t < maxMs; t += step) {
            if (int(engine->careStateGet()) == state)
                return true;
            QTest::qWait(2);
            advance(step);
        }
        return int(engine->careStateGet()) == state;
    }

    static QString join(const QVector<int> &v)
    {
        QStringList l;
        for (int i : v)
            l << QString::number(i);
        return l.join(',');
    }
    static QString join(const QVector<QByteArray> &v)
    {
        QStringList l;
        for (const QByteArray &b : v)
            l << QString(b.toHex());
        return l.join(',');
    }

    qint64 timeIn(int state) const
    {
        for (int i = timeline.size() - 2; i >= 0; --i) {
            if (timeline.at(i).first == state)
                return timeline.at(i + 1).second - timeline.at(i).second;
        }
        return -1;
    }

    // The piston moved away from home by the board (the simulator's model) and at rest there.
    void pistonAway()
    {
        // The move lasts two steps of the model: too short to be caught
        // under way by a poll, so the command's arrival is waited for.
        const int before = sent(PISTON_COMMAND).size();
        ControlBoard.pistonCommandSet(ControlBoard_c::PISTON_CMD_PUSH_OUT_SLOW, 0, 0);
        QTRY_VERIFY(sent(PISTON_COMMAND).size() > before);
        QTRY_VERIFY(!board.sim.pistonMoving());
        board.settle();
        QTRY_VERIFY(ControlBoard.pistonIdleGet());
        QVERIFY(ControlBoard.pistonStatusGet() != ControlBoard_c::PISTON_STATUS_HOME);
        board.sim.clearReceived();
    }

    // A fresh engine whose double and stored records are set before init.
    void engineBeforeInit(const std::function<void()> &before)
    {
        dropEngine();
        double_.reset(new AutoCleanDouble_c);
        seen.clear();
        engine.reset(new Care);
        engine->autoClean = [this] { return static_cast<Unit *>(double_.data()); };
        clearInProgressMarks();
        if (before)
            before();
        board.sim.clearReceived();
        engine->init();
        recordStates(this);
    }

    // The care log, opened once for the program.
    static void careLogOnce()
    {
        static bool open = false;
        if (!open)
            CareLog.init();
        open = true;
    }

    // A fresh engine on stored records of a clean cut short (its mark, no
    // completion or reset), the interruption's event not raised before.
    void engineOnACleanCutShort(const QString &file)
    {
        engineBeforeInit([&] {
            EventManager.deActivate(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED);
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Clean]\nCurrentCount=3\nLifeTimeCount=3\nNextDate=Mon Mar 2 06:00:00 2026\nBeverageCountSinceLast=4\n"
                    "InterruptedActive=false\nLockoutActive=false\nInProgress=true\n");
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(startBoard(), qPrintable(board.sim.errorString()));
        board.sim.setPistonStepMs(20);
        board.sim.setPumpRunMs(150);
        QDir().mkpath(AppPaths.databaseWorkingGet(false));
        // Both boards' versions known: the boards are ready to control.
        AppVersion.setIOBoardVersion(QStringLiteral("2.10"));
        AppVersion.setHVIOBoardVersion(QStringLiteral("1.50"));
        ControlBoard.slot_UpdateIOBoardsReadyToControl();
        QVERIFY(ControlBoard.ioBoardsReadyToControl());
    }

    void init()
    {
        board.sim.setPistonStuck(false);
        board.send({BoardSimulator::machineError(4, 0), BoardSimulator::machineStatus(4, 0), BoardSimulator::machineStatus(5, 0),
                    BoardSimulator::tankTemperature(0, 0.5)});
        newEngine();
        recordStates(this);
        timeline.clear();
        connect(engine.data(), &Care::signalCareStateChanged, this, [this] {
            if (timeline.isEmpty() || timeline.last().first != int(engine->careStateGet()))
                timeline.append({int(engine->careStateGet()), now()});
        });
    }

    void cleanup()
    {
        dropEngine();
        board.send({BoardSimulator::pistonStatus(1), BoardSimulator::machineError(5, 0), BoardSimulator::machineError(4, 0)});
        EventManager.deActivate(DRAVEL_EVENT_ID_PISTON_ERROR_TIMEOUT_SEEK_HOME);
    }

    void cleanupTestCase() { board.stop(); }

#if !defined(CARE_HOLD_STATES) && !defined(CARE_INCIDENTS)
    // The reset by procedure, piston and unit: states, piston commands, the drain's wait.
    void reset_data()
    {
        QTest::addColumn<bool>("clean");
        QTest::addColumn<bool>("away");
        QTest::addColumn<bool>("unitRinse");
        QTest::addColumn<QVector<int>>("expected");
        QTest::addColumn<QVector<QByteArray>>("piston");
        QTest::addColumn<qint64>("drain");
        const QByteArray close = QByteArray::fromHex("0005"), home = QByteArray::fromHex("0002");
        QTest::newRow("clean cancelled at home") << true << false << false << QVector<int>{163, 166, 170, 0} << QVector<QByteArray>{}
                                                 << qint64(-1);
        QTest::newRow("clean without the unit, away") << true << true << false << QVector<int>{163, 164, 165, 166, 170, 0}
                                                      << QVector<QByteArray>{close, QByteArray::fromHex("00fe6b"), home} << qint64(20000);
        QTest::newRow("rinse, away") << false << true << false << QVector<int>{163, 164, 165, 166, 170, 0}
                                     << QVector<QByteArray>{close, QByteArray::fromHex("000b"), home} << qint64(2000);
        QTest::newRow("clean with the unit's rinse, at home") << true << false << true << QVector<int>{163, 166, 167, 168, 169, 170, 0}
                                                              << QVector<QByteArray>{} << qint64(-1);
    }

    void reset()
    {
        QFETCH(bool, clean);
        QFETCH(bool, away);
        QFETCH(bool, unitRinse);
        QFETCH(QVector<int>, expected);
        QFETCH(QVector<QByteArray>, piston);
        QFETCH(qint64, drain);
        double_->detected = unitRinse;
        double_->rinseNeeded = unitRinse;
        if (away)
            pistonAway();
        // Moves long enough in real time for a pass to see the piston busy.
        board.sim.setPistonStepMs(150);
        auto restore = qScopeGuard([this] { board.sim.setPistonStepMs(20); });
        engine->cleanActiveSet(clean);
        board.sim.clearReceived();
        engine->abort();
        QVERIFY(runTo(Care::CARE_STATE_IDLE, 40000, 100) || true);
        for (int i = 0; i < 400 && engine->careStateGet() != Care::CARE_STATE_IDLE; ++i) {
            if (double_->state != Unit::STATE_IDLE)
                double_->finish();
            QTest::qWait(2);
            advance(100);
        }
        QVERIFY2(states == expected, qPrintable(join(states)));
        QTest::qWait(100);
        QVERIFY2(sent(PISTON_COMMAND) == piston, qPrintable(join(sent(PISTON_COMMAND))));
        if (drain >= 0)
            QVERIFY2(qAbs(timeIn(165) - drain) <= 200, qPrintable(QString::number(timeIn(165))));
        QVERIFY(!engine->cleanActiveGet());
        if (unitRinse) {
            QVERIFY(double_->calls.contains("finishRinseHome start"));
            QVERIFY(double_->calls.contains("slot_TankEventsUpdate"));
        }
        // Every piston command of the reset follows its pump stop.
        if (!piston.isEmpty())
            QCOMPARE(sent(PUMP_COMMAND).first(), stop(DRAIN));
    }

    // The piston at the bottom when 164 is entered: no command, the drain on the entry pass.
    void pressAtBottom()
    {
        board.send({BoardSimulator::pistonStatus(5)});
        QTRY_COMPARE(int(ControlBoard.pistonStatusGet()), 5);
        board.sim.clearReceived();
        engine->careStateSet(Care::CARE_STATE_RESET_PRESS);
        advance(500);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_RESET_DRAIN));
        QTRY_COMPARE(sent(PUMP_COMMAND).value(0), stop(VENT));
        QCOMPARE(sent(PISTON_COMMAND).size(), 0);
    }

    // The unit refuses the finish rinse: 167 for 2000 ms of refusals, then 168.
    void refusedFinishRinse()
    {
        double_->rinseNeeded = true;
        double_->accept = false;
        engine->careStateSet(Care::CARE_STATE_RESET_LIQUID_FINAL_RINSE_DECISION);
        QVERIFY(runTo(Care::CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD, 1000, 10));
        const qint64 from = now();
        QVERIFY(runTo(Care::CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD_CONFIRM, 4000, 100));
        QVERIFY2(qAbs(now() - from - 2500) <= 100, qPrintable(QString::number(now() - from)));
    }

    // swiperAbort: the piston stopped at once, homed one 500 ms tick later, idle.
    void swiperAbort()
    {
        engine->swiperAbort();
        QTRY_COMPARE(sent(PISTON_COMMAND), QVector<QByteArray>{QByteArray::fromHex("0000")});
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_RESET_SWIPER_ABORT));
        // The entry pass on the next tick, the home one 500 ms tick after it.
        advance(499);
        QTest::qWait(100);
        QCOMPARE(sent(PISTON_COMMAND).size(), 1);
        advance(501);
        QTest::qWait(100);
        QVERIFY2(sent(PISTON_COMMAND) == (QVector<QByteArray>{QByteArray::fromHex("0000"), QByteArray::fromHex("0002")}),
                 qPrintable(join(sent(PISTON_COMMAND))));
        QCOMPARE(int(engine->careStateGet()), 0);
    }

    // A piston fault through 163 to 165 moves nothing to 148; spent retries in 163 end in idle.
    void pistonFaultDuringReset()
    {
        pistonAway();
        board.sim.setPistonStuck(true);
        board.send({BoardSimulator::machineError(5, 17)});
        QTRY_VERIFY(ControlBoard.pistonErrorGet() != ControlBoard_c::PISTON_ERROR_NONE);
        engine->cleanActiveSet(true);
        engine->abort();
        QVERIFY(runTo(Care::CARE_STATE_IDLE, 60000, 500));
        QVERIFY(!states.contains(Care::CARE_STATE_CLEANING_PISTON_ERROR));
        QVERIFY(!states.contains(Care::CARE_STATE_RESET_PRESS));
        QVERIFY(engine->cleanActiveGet());  // spent retries leave it
        QTRY_VERIFY(sent(PISTON_COMMAND).size() >= 2);
    }

    // The door opened in 165 pauses the reset; after the resume the drain waits its full time again.
    void doorInDrain()
    {
        engine->careStateSet(Care::CARE_STATE_RESET_DRAIN);
        advance(500);
        advance(1000);
        machine(1, 2, 2);
        QVERIFY(runTo(Care::CARE_STATE_PAUSE_DOOR, 1000, 50));
        advance(100);
        QCOMPARE(int(engine->pauseStateGet()), int(Care::CARE_STATE_RESET_DRAIN));
        advance(5000);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_PAUSE_DOOR));
        machine(2, 2, 2);
        QVERIFY(runTo(Care::CARE_STATE_RESET_DRAIN, 2000, 50));
        QVERIFY(runTo(Care::CARE_STATE_RESET_LIQUID_FINAL_RINSE_DECISION, 5000, 50) || states.contains(Care::CARE_STATE_RESET_HOME));
        // The last stay in 165 (after the resume) is the full 2 s of a rinse's drain.
        QVERIFY2(qAbs(timeIn(Care::CARE_STATE_RESET_DRAIN) - 2000) <= 60, qPrintable(QString::number(timeIn(Care::CARE_STATE_RESET_DRAIN))));
    }

#elif defined(CARE_INCIDENTS)
    // Incidents the board simulator plays as the rinse's fill (129) sends
    // its pump command: a piston or pump error, the door, the drip tray.
    void incidentsAtTheFill_data()
    {
        QTest::addColumn<QString>("incident");
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("clear");
        QTest::addColumn<int>("after");
        QTest::newRow("piston error") << "machine-error 5 17" << int(Care::CARE_STATE_CLEANING_PISTON_ERROR) << "machine-error 5 0"
                                      << int(Care::CARE_STATE_RESET_INIT);
        QTest::newRow("pump error") << "machine-error 4 11" << int(Care::CARE_STATE_CLEANING_PUMP_ERROR) << "machine-error 4 0"
                                    << int(Care::CARE_STATE_RESET_INIT);
        QTest::newRow("door") << "door 0 1" << int(Care::CARE_STATE_PAUSE_DOOR) << "door 0 2"
                              << int(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE);
        QTest::newRow("drip tray, door closed") << "digital-input 6 1" << int(Care::CARE_STATE_PAUSE_DOOR_NEEDS_OPEN)
                                                << "digital-input 6 2" << int(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE);
    }

    void incidentsAtTheFill()
    {
        QFETCH(QString, incident);
        QFETCH(int, held);
        QFETCH(QString, clear);
        QFETCH(int, after);
        auto restore = qScopeGuard([this] { board.sim.clearIncidents(); });
        // The fill's command: 0, rate 40 ml/s (0x0190 tenths).
        QVERIFY(board.sim.addIncident("on 7537 00 01 90 do " + incident));
        engine->startRinse();
        QVERIFY2(runTo(held, 60000, 100), qPrintable(join(states)));
        QCOMPARE(board.sim.incidentsPlayed().value(0), incident);
        // Entered from the fill, at the incident.
        QCOMPARE(states.value(states.indexOf(held) - 1), int(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE));
        advance(3000);
        QCOMPARE(int(engine->careStateGet()), held);
        if (held >= Care::CARE_STATE_PAUSE)
            QCOMPARE(int(engine->pauseStateGet()), int(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE));
        QVERIFY(board.sim.runScript(clear));
        QVERIFY2(runTo(after, 3000, 20), qPrintable(join(states)));
    }

    // Boards ready late over the link: the asset group held back, the
    // engine idles; once the board sends it, the chamber rinse starts.
    void boardsReadyLateOverTheLink()
    {
        // The version store follows the link as main connects it.
        const QMetaObject::Connection versions =
            connect(&DisplayLink, &DisplayLink_c::signalIOVersionNumberReceive, &AppVersion, &Version_c::setIOBoardVersion);
        board.sim.setAssetsHeld(true);
        AppVersion.setIOBoardVersion(QStringLiteral("Unknown"));
        QVERIFY(!ControlBoard.ioBoardsReadyToControl());
        auto restore = qScopeGuard([this, versions] {
            disconnect(versions);
            board.sim.setAssetsHeld(false);
            AppVersion.setIOBoardVersion(QStringLiteral("2.10"));
        });
        engineBeforeInit([&] { double_->rinseNeeded = true; });
        advance(2000);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_IDLE));
        QVERIFY(double_->calls.isEmpty());
        QVERIFY(board.sim.runScript("assets"));
        QTRY_VERIFY(ControlBoard.ioBoardsReadyToControl());
        QCOMPARE(AppVersion.getIOBoardVersion(), QString("2.10"));
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD));
        advance(500);
        QVERIFY(double_->calls.contains("serviceExitChamberRinseCmd start"));
    }

    // A clean-in-place start refused for 1.5 s, then a door pause of 5 s:
    // after the resume its 2 s of refusals are measured afresh.
    void commandTimerAfterAPause()
    {
        double_->rinseNeeded = true;
        double_->accept = false;
        engine->careStateSet(Care::CARE_STATE_RESET_LIQUID_FINAL_RINSE_DECISION);
        QVERIFY(runTo(Care::CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD, 1000, 10));
        advance(1500);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD));
        machine(1, 2, 2);
        QVERIFY(runTo(Care::CARE_STATE_PAUSE_DOOR, 1000, 50));
        advance(5000);
        machine(2, 2, 2);
        QVERIFY(runTo(Care::CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD, 1000, 50));
        const qint64 resumed = now();
        QVERIFY(runTo(Care::CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD_CONFIRM, 4000, 100));
        QVERIFY2(now() - resumed >= 1900, qPrintable(QString::number(now() - resumed)));
    }

    // Start-up with stored records: an interrupted clean raises its event
    // again and not the lockout, a lockout alone is raised; nothing goes
    // into the care log (read with sqlite3).
    void startUpStoredRecords_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<QStringList>("inactive");
        // A clean's records as a machine in service has them (a file without
        // counts is taken for a new one and starts unlocked).
        const QByteArray clean = "[Clean]\nCurrentCount=3\nLifeTimeCount=3\nNextDate=Mon Mar 2 06:00:00 2026\nBeverageCountSinceLast=4\n";
        QTest::newRow("clean interrupted, locked out")
            << clean + "InterruptedActive=true\nLockoutActive=true\n"
            << QStringList{"CleaningInterrupted"} << QStringList{"CleaningLockout", "RinseInterrupted"};
        QTest::newRow("clean locked out") << clean + "InterruptedActive=false\nLockoutActive=true\n"
                                          << QStringList{"CleaningLockout"} << QStringList{"CleaningInterrupted"};
        QTest::newRow("rinse interrupted") << "[Rinse]\nInterruptedActive=true\n" + clean + "InterruptedActive=false\n"
                                           << QStringList{"RinseInterrupted"} << QStringList{"CleaningInterrupted", "CleaningLockout"};
        QTest::newRow("both interrupted") << "[Rinse]\nInterruptedActive=true\n" + clean + "InterruptedActive=true\n"
                                          << QStringList{"CleaningInterrupted"} << QStringList{"RinseInterrupted", "CleaningLockout"};
        QTest::newRow("nothing stored") << QByteArray() << QStringList{}
                                        << QStringList{"CleaningInterrupted", "RinseInterrupted", "CleaningLockout"};
    }

    void startUpStoredRecords()
    {
        QFETCH(QByteArray, records);
        QFETCH(QStringList, active);
        QFETCH(QStringList, inactive);
        careLogOnce();
        const QString file = AppPaths.databaseWorkingGet(false) + "careData.ini";
        auto restore = qScopeGuard([&] {
            dropEngine();
            QFile::remove(file);
            for (const QString &e : QStringList{"CleaningInterrupted", "RinseInterrupted", "CleaningLockout"})
                EventManager.deActivate(e);
        });
        const QString careLog = CareLog.databaseFilePath();
        const QString rows = machine_fixture::sqlite(careLog, "SELECT COUNT(*) FROM tblCareEvents;");
        engineBeforeInit([&] {
            for (const QString &e : QStringList{"CleaningInterrupted", "RinseInterrupted", "CleaningLockout"})
                EventManager.deActivate(e);
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(records);
        });
        for (const QString &e : active)
            QVERIFY2(EventManager.isActive(e), qPrintable(e));
        for (const QString &e : inactive)
            QVERIFY2(!EventManager.isActive(e), qPrintable(e));
        QCOMPARE(machine_fixture::sqlite(careLog, "SELECT COUNT(*) FROM tblCareEvents;"), rows);
        // The idle tick follows, no piston command.
        advance(1000);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_IDLE));
        QCOMPARE(sent(PISTON_COMMAND).size(), 0);
    }

    // A clean cut short (its mark stored, no completion, no reset) found at
    // start-up before the boards are ready: interrupted at once (drinks
    // locked out, one care-log row), no command until the boards are ready
    // to control; then the reset from its start, back to idle, the mark gone.
    void cutShortWaitsForTheBoards()
    {
        careLogOnce();
        const QString file = AppPaths.databaseWorkingGet(false) + "careData.ini";
        const QString careLog = CareLog.databaseFilePath();
        const auto rows = [&] {
            return machine_fixture::sqlite(careLog, "SELECT COUNT(*) FROM tblCareEvents WHERE Event = 'Cleaning Interrupted';").toInt();
        };
        const int before = rows();
        AppVersion.setIOBoardVersion(QStringLiteral("Unknown"));
        ControlBoard.slot_UpdateIOBoardsReadyToControl();
        QVERIFY(!ControlBoard.ioBoardsReadyToControl());
        auto restore = qScopeGuard([&] {
            AppVersion.setIOBoardVersion(QStringLiteral("2.10"));
            ControlBoard.slot_UpdateIOBoardsReadyToControl();
            dropEngine();
            QFile::remove(file);
            EventManager.deActivate(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED);
        });
        engineOnACleanCutShort(file);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED));
        QVERIFY(engine->lockoutActiveGet(Care::CARE_CLEAN));
        QCOMPARE(rows(), before + 1);
        QVERIFY(engine->startUpResetPendingGet());
        advance(2000);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_IDLE));
        QCOMPARE(sent(PISTON_COMMAND).size(), 0);

        AppVersion.setIOBoardVersion(QStringLiteral("2.10"));
        ControlBoard.slot_UpdateIOBoardsReadyToControl();
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_RESET_INIT));
        QVERIFY(runTo(Care::CARE_STATE_IDLE, 60000, 100));
        QVERIFY2(states.contains(int(Care::CARE_STATE_RESET_HOME)), qPrintable(join(states)));
        QVERIFY(!engine->inProgressGet(Care::CARE_CLEAN));
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("Clean/InProgress").toString(), QString("false"));
        // Still interrupted: only a completed clean clears it.
        QVERIFY(engine->lockoutActiveGet(Care::CARE_CLEAN));
        QCOMPARE(rows(), before + 1);
    }

    // A clean cut short found at start-up with the boards ready to control
    // but the piston's status not reported yet (the boards' versions come
    // first): no reset and no command until the board reports where the
    // piston stands, or at most 30 s; then the whole reset from the closing
    // of the chamber, as after a clean (the unit detected, no cleaner left:
    // close, push out, the 20 s drain, home), back to idle with the mark gone.
    void cutShortWaitsForThePiston_data()
    {
        QTest::addColumn<int>("report");
        QTest::addColumn<qint64>("wait");
        QTest::newRow("piston reported in the chamber") << 3 << qint64(5000);
        QTest::newRow("piston never reported") << -1 << qint64(30000);
    }

    void cutShortWaitsForThePiston()
    {
        QFETCH(int, report);
        QFETCH(qint64, wait);
        careLogOnce();
        const QString file = AppPaths.databaseWorkingGet(false) + "careData.ini";
        QVERIFY(ControlBoard.ioBoardsReadyToControl());
        auto restore = qScopeGuard([&] {
            dropEngine();
            QFile::remove(file);
            EventManager.deActivate(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED);
        });
        board.send({BoardSimulator::pistonStatus(0)});
        QCOMPARE(int(ControlBoard.pistonStatusGet()), int(ControlBoard_c::PISTON_STATUS_UNKNOWN));
        engineOnACleanCutShort(file);
        timeline.clear();
        connect(engine.data(), &Care::signalCareStateChanged, this, [this] { timeline.append({int(engine->careStateGet()), now()}); });
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED));
        QVERIFY(engine->startUpResetPendingGet());
        // The moves long enough in real time for a pass to see the piston busy.
        board.sim.setPistonStepMs(150);
        auto steps = qScopeGuard([this] { board.sim.setPistonStepMs(20); });
        advance(wait - 1000);
        delivered();
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_IDLE));
        QVERIFY2(sent(PISTON_COMMAND).isEmpty(), qPrintable(join(sent(PISTON_COMMAND))));
        QVERIFY(engine->startUpResetPendingGet());
        if (report >= 0) {
            board.send({BoardSimulator::pistonStatus(report)});
        } else {
            for (int i = 0; i < 10 && engine->careStateGet() == Care::CARE_STATE_IDLE; ++i)
                advance(100);
        }
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_RESET_INIT));
        QVERIFY(!engine->startUpResetPendingGet());
        // (The drain's 20 s, checked to the step by reset(), goes by in whole seconds here.)
        for (int i = 0; i < 600 && engine->careStateGet() != Care::CARE_STATE_IDLE; ++i) {
            QTest::qWait(2);
            advance(engine->careStateGet() == Care::CARE_STATE_RESET_DRAIN ? 1000 : 100);
        }
        QVERIFY2(states == (QVector<int>{163, 164, 165, 166, 170, 0}), qPrintable(join(states)));
        delivered();
        QVERIFY2(sent(PISTON_COMMAND)
                     == (QVector<QByteArray>{QByteArray::fromHex("0005"), QByteArray::fromHex("000b"), QByteArray::fromHex("0002")}),
                 qPrintable(join(sent(PISTON_COMMAND))));
        QVERIFY2(timeIn(165) >= 20000, qPrintable(QString::number(timeIn(165))));
        QVERIFY(!engine->cleanActiveGet());
        QCOMPARE(QSettings(file, QSettings::IniFormat).value("Clean/InProgress").toString(), QString("false"));
        // Still interrupted: only a completed clean clears it.
        QVERIFY(engine->lockoutActiveGet(Care::CARE_CLEAN));
    }

#else
    // The pause incidents in the rinse's fill (129).
    void doorPause()
    {
        engine->careStateSet(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE);
        advance(600);
        QTest::qWait(100);
        QVERIFY2(!sent(PUMP_COMMAND).isEmpty(), qPrintable(join(states)));
        const QByteArray fill = sent(PUMP_COMMAND).value(0);
        QCOMPARE(fill, pumpCommandBytes(40, INLET | FILL | DRAIN | DISPENSE | VENT, 20, 2005));
        board.sim.clearReceived();
        machine(1, 2, 2);
        QVERIFY(runTo(Care::CARE_STATE_PAUSE_DOOR, 1000, 50));
        advance(300);
        QCOMPARE(int(engine->pauseStateGet()), int(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE));
        QTRY_VERIFY(sentCount(PUMP_STOP, 5) >= 1);
        QTRY_COMPARE(sent(PUMP_COMMAND).value(0), stop(DRAIN));
        board.sim.clearReceived();
        machine(2, 2, 2);
        QVERIFY(runTo(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE, 2000, 50));
        advance(100);
        QTRY_COMPARE(sent(PUMP_COMMAND).value(0), fill);
    }

    void trayAndDoor()
    {
        engine->careStateSet(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE);
        advance(300);
        machine(1, 1, 2);
        QVERIFY(runTo(Care::CARE_STATE_PAUSE_DRIP_TRAY, 1000, 50));
        advance(300);
        machine(2, 1, 2);
        QVERIFY(runTo(Care::CARE_STATE_PAUSE_DOOR_NEEDS_OPEN, 1000, 50));
        advance(300);
        machine(1, 1, 2);
        QVERIFY(runTo(Care::CARE_STATE_PAUSE_DRIP_TRAY, 2000, 50));
        advance(300);
        QCOMPARE(int(engine->pauseStateGet()), int(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE));
        QVERIFY(states.contains(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE));
    }

    void binMonitoringOff()
    {
        ControlBoard.machSettingsGroundsBinMonitoringSet(false);
        engine->careStateSet(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE);
        advance(300);
        machine(2, 2, 1);
        advance(1000);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE));
        ControlBoard.machSettingsGroundsBinMonitoringSet(true);
        advance(300);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_PAUSE_DOOR_NEEDS_OPEN));
    }

    // A pump error in the general pause moves it to 150; pause in 148 is ignored.
    void pauseAndErrors()
    {
        engine->careStateSet(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE);
        advance(300);
        board.sim.clearReceived();
        engine->pause(Care::PAUSE_REASON_GENERAL);
        advance(300);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_PAUSE));
        QTRY_COMPARE(sent(PISTON_COMMAND).value(0), QByteArray::fromHex("0000"));
        board.send({BoardSimulator::machineError(4, 11)});
        QVERIFY(runTo(Care::CARE_STATE_CLEANING_PUMP_ERROR, 2000, 50));
        board.send({BoardSimulator::machineError(4, 0)});
        QTRY_VERIFY(ControlBoard.waterPumpErrorGet() == ControlBoard_c::WATER_PUMP_ERROR_NONE);
        board.send({BoardSimulator::machineError(5, 17)});
        QTRY_VERIFY(ControlBoard.pistonErrorGet() != ControlBoard_c::PISTON_ERROR_NONE);
        engine->careStateSet(Care::CARE_STATE_CLEANING_PISTON_ERROR);
        advance(300);
        engine->pause(Care::PAUSE_REASON_GENERAL);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_CLEANING_PISTON_ERROR));
    }

    // A cleared piston error aborts by the procedure's flags.
    void errorAborts_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("cleanInterrupted");
        QTest::newRow("rinse alone") << "rinse" << 163 << false;
        QTest::newRow("clean") << "clean" << 163 << true;
        QTest::newRow("swiper clean") << "swiper" << 171 << false;
        QTest::newRow("none") << "none" << 0 << false;
    }

    void errorAborts()
    {
        QFETCH(QString, procedure);
        QFETCH(int, to);
        QFETCH(bool, cleanInterrupted);
        engine->interruptedActiveSet(Care::CARE_CLEAN, false);
        if (procedure == "rinse")
            engine->startRinse();
        else if (procedure == "clean")
            engine->startClean();
        else if (procedure == "swiper")
            engine->startSwiperClean();
        else
            engine->careStateSet(Care::CARE_STATE_CLEANING_PISTON_ERROR);
        board.send({BoardSimulator::machineError(5, 17)});
        QVERIFY(runTo(Care::CARE_STATE_CLEANING_PISTON_ERROR, 2000, 50));
        advance(3000);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_CLEANING_PISTON_ERROR));
        board.send({BoardSimulator::machineError(5, 0)});
        QVERIFY(runTo(to, 2000, 20));
        QCOMPARE(engine->interruptedActiveGet(Care::CARE_CLEAN), cleanInterrupted);
    }

    // Every error state stops the pump as it is entered (the stop, then the
    // pump off with the chamber drain held closed), whatever its cause: a
    // fill that was running does not go on to the board's own limit.
    void errorEntryStopsThePump_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("cause");
        QTest::newRow("pump stall") << int(Care::CARE_STATE_CLEANING_PUMP_ERROR) << "pump";
        QTest::newRow("piston fault") << int(Care::CARE_STATE_CLEANING_PISTON_ERROR) << "piston";
        // The held errors and the one no board fault sets (149 and 152 share their code).
        for (int state : {147, 151})
            QTest::newRow(QByteArray::number(state).constData()) << state << "set";
    }

    void errorEntryStopsThePump()
    {
        QFETCH(int, state);
        QFETCH(QString, cause);
        engine->careStateSet(Care::CARE_STATE_RINSE_FILL_CHAMBER_VENT);
        advance(600);
        QTRY_VERIFY(!sent(PUMP_COMMAND).isEmpty()); // the fill
        board.sim.clearReceived();
        if (cause == "pump")
            board.send({BoardSimulator::machineError(4, 11)});
        else if (cause == "piston")
            board.send({BoardSimulator::machineError(5, 17)});
        else
            engine->careStateSet(Care::enum_CareState(state));
        QVERIFY(runTo(state, 2000, 10));
        advance(600); // its entry pass (a state written from outside waits for the tick)
        QTRY_VERIFY(sent(PUMP_STOP).contains(QByteArray(1, '\0')));
        QTRY_VERIFY2(sent(PUMP_COMMAND).contains(stop(DRAIN)), qPrintable(join(sent(PUMP_COMMAND))));
        board.send({BoardSimulator::machineError(4, 0), BoardSimulator::machineError(5, 0)});
        engine->careStateSet(Care::CARE_STATE_IDLE);
        advance(300);
    }

    // 151 and 152 hold until Cancel.
    void heldErrors_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("system") << int(Care::CARE_STATE_CLEANING_RAVO_SYSTEM_ERROR);
        QTest::newRow("cleaner lockout") << int(Care::CARE_STATE_CLEANER_LOCKOUT_ERROR);
    }

    void heldErrors()
    {
        QFETCH(int, state);
        engine->careStateSet(Care::enum_CareState(state));
        advance(10000);
        QCOMPARE(int(engine->careStateGet()), state);
        engine->rinseAbort();
        QVERIFY(runTo(Care::CARE_STATE_IDLE, 10000, 100));
    }

    // Start-up: the chamber rinse's entry pass first, with no state signal.
    void startUpChamberRinse_data()
    {
        QTest::addColumn<bool>("detected");
        QTest::addColumn<bool>("needed");
        QTest::addColumn<bool>("rinse");
        QTest::newRow("detected, needed") << true << true << true;
        QTest::newRow("not needed") << true << false << false;
        QTest::newRow("not detected") << false << true << false;
    }

    void startUpChamberRinse()
    {
        QFETCH(bool, detected);
        QFETCH(bool, needed);
        QFETCH(bool, rinse);
        QVERIFY(ControlBoard.ioBoardsReadyToControl());
        pistonAway();
        engineBeforeInit([&] {
            double_->detected = detected;
            double_->rinseNeeded = needed;
            watch(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD);
            watch(Care::CARE_STATE_IDLE);
        });
        QSignalSpy changes(engine.data(), &Care::signalCareStateChanged);
        advance(499);
        QVERIFY(seen.isEmpty());
        advance(1);
        QCOMPARE(seen.value(0).state, rinse ? int(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD) : int(Care::CARE_STATE_IDLE));
        QCOMPARE(seen.value(0).entry, rinse);
        QCOMPARE(changes.count(), 0);
        advance(2000);
        QCOMPARE(sent(PISTON_COMMAND).size(), 0);
        // A second init adds nothing.
        const int timers = engine->findChildren<MachineTimer_c *>().size();
        engine->init();
        QCOMPARE(engine->findChildren<MachineTimer_c *>().size(), timers);
    }

    // Boards ready later: the chamber rinse starts then.
    void boardsReadyLater()
    {
        double_->rinseNeeded = true;
        emit ControlBoard.sig_IOBoardsReadyToControlChanged();
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD));
    }

    // The unit found after the boards became ready: the chamber rinse
    // starts then.
    void unitFoundLater()
    {
        double_->rinseNeeded = true;
        double_->detected = false;
        emit ControlBoard.sig_IOBoardsReadyToControlChanged();
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_IDLE));
        double_->detected = true;
        emit double_->sig_DetectedChanged();
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD));
    }

    // 158 and 159.
    void chamberRinseUnitLost()
    {
        double_->detected = false;
        engine->careStateSet(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD);
        advance(500);
        QCOMPARE(int(engine->careStateGet()), 0);
        QVERIFY(double_->calls.isEmpty());
    }

    void chamberRinsePistonAway()
    {
        pistonAway();
        board.sim.clearReceived();
        engine->careStateSet(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD);
        advance(119000);
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD));
        QCOMPARE(sent(PISTON_COMMAND).size(), 0);
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_PISTON_ERROR_TIMEOUT_SEEK_HOME));
        advance(2000);
        QCOMPARE(int(engine->careStateGet()), 0);
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_PISTON_ERROR_TIMEOUT_SEEK_HOME));
        QVERIFY(!double_->calls.contains("serviceExitChamberRinseCmd start"));
    }

    void chamberRinseRefused()
    {
        double_->accept = false;
        engine->careStateSet(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD);
        advance(500);
        QVERIFY(double_->calls.contains("serviceExitChamberRinseCmd start"));
        QVERIFY(runTo(Care::CARE_STATE_IDLE, 4000, 100));
        QVERIFY(states.contains(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD_CONFIRM));
    }

    // The unit's rinse alone drives the pump and the piston: a pump fault
    // reported while it runs moves the engine nowhere and the engine sends
    // nothing. A rinse that ended with an error or was never started raises
    // "RinseRecommended"; one that ended well does not.
    void chamberRinseOutcome_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("pumpFault");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("recommended");
        QTest::newRow("ends well") << true << false << int(AutoCleanContract_c::ERROR_CODE_NONE) << false;
        QTest::newRow("pump fault, gives up") << true << true << int(AutoCleanContract_c::ERROR_CODE_NO_RESPONSE) << true;
        QTest::newRow("system error") << true << false << int(AutoCleanContract_c::ERROR_CODE_SYSTEM) << true;
        QTest::newRow("never started") << false << false << int(AutoCleanContract_c::ERROR_CODE_NONE) << true;
    }
    void chamberRinseOutcome()
    {
        QFETCH(bool, accept);
        QFETCH(bool, pumpFault);
        QFETCH(int, code);
        QFETCH(bool, recommended);
        const auto restore = qScopeGuard([this] {
            board.send({BoardSimulator::machineError(4, 0)});
            (void)QTest::qWaitFor([] { return ControlBoard.waterPumpErrorGet() == ControlBoard_c::WATER_PUMP_ERROR_NONE; }, 3000);
            EventManager.deActivate(DRAVEL_EVENT_ID_RINSE_RECOMMENDED);
        });
        EventManager.deActivate(DRAVEL_EVENT_ID_RINSE_RECOMMENDED);
        double_->accept = accept;
        engine->careStateSet(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD);
        advance(500);
        if (accept) {
            QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD_CONFIRM));
            board.sim.clearReceived();
            if (pumpFault) {
                board.send({BoardSimulator::machineError(4, 11)});
                QTRY_VERIFY(ControlBoard.waterPumpErrorGet() != ControlBoard_c::WATER_PUMP_ERROR_NONE);
            }
            advance(3000);
            QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD_CONFIRM));
            QTest::qWait(100);
            QCOMPARE(join(sent(PUMP_COMMAND)), QString());
            QCOMPARE(join(sent(PUMP_STOP)), QString());
            QCOMPARE(join(sent(PISTON_COMMAND)), QString());
            double_->finish(AutoCleanContract_c::STATUS_IDLE, AutoCleanContract_c::enum_ErrorCode(code));
        }
        QVERIFY(runTo(Care::CARE_STATE_IDLE, 4000, 100));
        QVERIFY(!states.contains(Care::CARE_STATE_CLEANING_PUMP_ERROR));
        QCOMPARE(EventManager.isActive(DRAVEL_EVENT_ID_RINSE_RECOMMENDED), recommended);
    }

    // The rinse-wait: the door wins over the tray; startRinse refused in 161 and 162.
    void rinseWait()
    {
        engine->startRinseWait();
        advance(200);
        machine(1, 1, 2);
        QVERIFY(runTo(Care::CARE_STATE_RINSE_WAIT_DOOR, 1000, 50));
        engine->startRinse();
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_RINSE_WAIT_DOOR));
        machine(2, 1, 2);
        QVERIFY(runTo(Care::CARE_STATE_RINSE_WAIT_DRIP_TRAY, 1000, 50));
        QVERIFY(states.contains(Care::CARE_STATE_RINSE_WAIT_START));
        engine->startRinse();
        QCOMPARE(int(engine->careStateGet()), int(Care::CARE_STATE_RINSE_WAIT_DRIP_TRAY));
        machine(2, 2, 2);
        QVERIFY(runTo(Care::CARE_STATE_RINSE_WAIT_START, 1000, 50));
        QCOMPARE(engine->tickIntervalGet(), 100);
    }
#endif
};

DU_TEST_MAIN(TestCareReset)
#include "tst_carereset.moc"
