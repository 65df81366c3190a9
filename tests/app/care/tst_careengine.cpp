// The care engine's frame over the real link and the board simulator, with
// the scriptable clean-in-place unit and the machine timers' manual clock:
// when passes run and which are entry passes, the idle state, the
// interlocks, the error moves, progress, pause and resume, and the
// clean-in-place command and confirm pair.
#include "CareEngineFixture.h"

using namespace care_fixture;

class TestCareEngine : public QObject, public CareEngineFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(startBoard(), qPrintable(board.sim.errorString())); }

    void init() { newEngine(); }

    void cleanup() { dropEngine(); }

    void cleanupTestCase() { board.stop(); }

    // Which passes follow a state's request: a state set from a tick gets
    // its entry pass 5 ms later; a pause state set so gets none (its first
    // pass is the next tick); an advance gets its entry pass 1 ms later and
    // a tick 5 ms later, with the retry budget full again.
    void passTiming_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("byAdvance");
        QTest::addColumn<QVector<bool>>("entries");
        QTest::addColumn<QVector<qint64>>("delays");
        QTest::newRow("state set from a tick") << int(Care::CARE_STATE_CLEANING_GOTO_FILL_POSITION) << false
                                               << QVector<bool>{true, false} << QVector<qint64>{5, 500};
        QTest::newRow("pause state set from a tick") << int(Care::CARE_STATE_PAUSE) << false << QVector<bool>{false, false}
                                                     << QVector<qint64>{500, 1000};
        QTest::newRow("advance") << int(Care::CARE_STATE_CLEANING_HEATING_DELAY) << true << QVector<bool>{true, false}
                                 << QVector<qint64>{1, 5};
    }

    void passTiming()
    {
        QFETCH(int, target);
        QFETCH(bool, byAdvance);
        QFETCH(QVector<bool>, entries);
        QFETCH(QVector<qint64>, delays);
        qint64 askedAt = -1;
        watch(Care::CARE_STATE_CLEANING_START, [&](Care::struct_Pass &pass) {
            if (pass.boolNewState || askedAt >= 0)
                return;
            askedAt = now();
            engine->retriesRemainingSet(1);
            if (byAdvance)
                pass.boolAdvState = true;
            else
                engine->setNewCareState(Care::enum_CareState(target));
        });
        watch(Care::enum_CareState(target));
        enter(Care::CARE_STATE_CLEANING_START);
        advance(1600);
        QVERIFY(askedAt >= 0);
        QVector<bool> gotEntries;
        QVector<qint64> gotDelays;
        for (const PassSeen &p : seen) {
            if (p.state == target && gotEntries.size() < 2) {
                gotEntries << p.entry;
                gotDelays << p.at - askedAt;
            }
        }
        QCOMPARE(gotEntries, entries);
        QCOMPARE(gotDelays, delays);
        QCOMPARE(int(engine->retriesRemainingGet()), byAdvance ? 4 : 1);
    }

    // The other outcomes of a pass: finishing goes to idle with the pump
    // off; an abort runs the state's entry again with the pump off; a retry
    // runs the entry again; a rinse-wait goes to its first state.
    void passOutcomes_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("pumpOff");
        QTest::addColumn<int>("entries");
        QTest::newRow("finished") << 0 << int(Care::CARE_STATE_IDLE) << true << 1;
        QTest::newRow("abort") << 1 << int(Care::CARE_STATE_CLEANING_START) << true << 2;
        QTest::newRow("retry pump") << 2 << int(Care::CARE_STATE_CLEANING_START) << false << 2;
        QTest::newRow("retry piston") << 3 << int(Care::CARE_STATE_CLEANING_START) << false << 2;
        QTest::newRow("resume") << 4 << int(Care::CARE_STATE_CLEANING_START) << false << 2;
        QTest::newRow("rinse-wait") << 5 << int(Care::CARE_STATE_RINSE_WAIT_START) << false << 1;
    }

    void passOutcomes()
    {
        QFETCH(int, outcome);
        QFETCH(int, expected);
        QFETCH(bool, pumpOff);
        QFETCH(int, entries);
        bool done = false;
        watch(Care::CARE_STATE_CLEANING_START, [&](Care::struct_Pass &pass) {
            if (pass.boolNewState || done)
                return;
            done = true;
            bool *flags[] = {&pass.boolFinished, &pass.boolAbort, &pass.retryPump, &pass.retryPiston, &pass.boolResume, &pass.boolRinseWait};
            *flags[outcome] = true;
        });
        enter(Care::CARE_STATE_CLEANING_START);
        advance(510);
        QCOMPARE(int(engine->careStateGet()), expected);
        int seenEntries = 0;
        for (const PassSeen &p : seen)
            seenEntries += p.state == Care::CARE_STATE_CLEANING_START && p.entry;
        QCOMPARE(seenEntries, entries);
        board.settle();
        // The pump command with rate 0 and no valves.
        int off = 0;
        for (const BoardFrame &f : board.sim.received())
            off += f.type == 5 && f.id == 7537 && f.data.size() == 11 && f.data.left(7) == QByteArray(7, 0);
        QCOMPARE(off, pumpOff ? 1 : 0);
    }

    // The piston-latched flag follows the piston status: latched or at the
    // bottom sets it, home clears it, other positions leave it.
    void pistonLatched()
    {
        QVERIFY(!engine->pistonLatchedGet());
        board.send({BoardSimulator::pistonStatus(4)});
        QVERIFY(engine->pistonLatchedGet());
        board.send({BoardSimulator::pistonStatus(3)});
        QVERIFY(engine->pistonLatchedGet());
        board.send({BoardSimulator::pistonStatus(1)});
        QVERIFY(!engine->pistonLatchedGet());
        board.send({BoardSimulator::pistonStatus(5)});
        QVERIFY(engine->pistonLatchedGet());
        board.send({BoardSimulator::pistonStatus(1)});
    }

    // Start-up: the first pass is a tick of idle (no piston command);
    // idle's entry pass homes the piston once, and only when it is not
    // home; every pass asks the board for the door.
    void idleAndDoorRequests()
    {
        board.send({BoardSimulator::pistonStatus(3)});
        // Ten passes in 5 s, and the model's own poll once a second.
        advance(5000);
        QTRY_COMPARE(sentCount(216, 2), 15);
        QCOMPARE(sentCount(7536), 0);

        enter(Care::CARE_STATE_CLEANING_START);
        engine->careStateSet(Care::CARE_STATE_IDLE);
        advance(500);
        QTRY_COMPARE(sentCount(7536, 5, ControlBoard_c::PISTON_CMD_HOME), 1);
        QTRY_COMPARE(ControlBoard.pistonStatusGet(), ControlBoard_c::PISTON_STATUS_HOME);
        advance(1000);
        QCOMPARE(sentCount(7536), 1);
        // Home now: idle entered again sends nothing.
        enter(Care::CARE_STATE_CLEANING_START);
        engine->careStateSet(Care::CARE_STATE_IDLE);
        advance(1000);
        board.settle();
        QCOMPARE(sentCount(7536), 1);
        // Without the engine only the model's poll asks for the door.
        // (The link thread writes the last request after the clock's step:
        // waited for; the clock stands still, so no sixth comes.)
        engine.reset();
        board.sim.clearReceived();
        advance(5000);
        board.settle();
        QTRY_COMPARE(sentCount(216, 2), 5);
    }

    // The interlocks of the epilogue, first matching only.
    void interlocks_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("door");
        QTest::addColumn<int>("tray");
        QTest::addColumn<int>("bin");
        QTest::addColumn<bool>("monitoring");
        QTest::addColumn<int>("expected");
        const int fill = Care::CARE_STATE_CLEANING_GOTO_FILL_POSITION, reset = Care::CARE_STATE_RESET_PRESS;
        QTest::newRow("tray out, door closed, in a clean") << fill << 2 << 1 << 2 << true << int(Care::CARE_STATE_PAUSE_DOOR_NEEDS_OPEN);
        QTest::newRow("tray out, door open, in a clean") << fill << 1 << 1 << 2 << true << int(Care::CARE_STATE_PAUSE_DRIP_TRAY);
        QTest::newRow("tray out, door open, paused for it") << int(Care::CARE_STATE_PAUSE_DRIP_TRAY) << 1 << 1 << 2 << true
                                                            << int(Care::CARE_STATE_PAUSE_DRIP_TRAY);
        QTest::newRow("tray out, door closed, paused for it") << int(Care::CARE_STATE_PAUSE_DRIP_TRAY) << 2 << 1 << 2 << true
                                                              << int(Care::CARE_STATE_PAUSE_DOOR_NEEDS_OPEN);
        QTest::newRow("tray out, waiting to start") << int(Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START) << 1 << 1 << 2 << true
                                                    << int(Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START);
        QTest::newRow("bin out, monitoring off") << fill << 2 << 2 << 1 << false << fill;
        QTest::newRow("bin out, door open") << fill << 1 << 2 << 1 << true << int(Care::CARE_STATE_PAUSE_GROUNDS_BIN);
        QTest::newRow("bin out, door closed, swiper eject") << int(Care::CARE_STATE_POSITION_SWIPER_EJECT) << 2 << 2 << 1 << true
                                                            << int(Care::CARE_STATE_PAUSE_DOOR_NEEDS_OPEN);
        QTest::newRow("door open, in a clean") << fill << 1 << 2 << 2 << true << int(Care::CARE_STATE_PAUSE_DOOR);
        QTest::newRow("door open, in a reset") << reset << 1 << 2 << 2 << true << int(Care::CARE_STATE_PAUSE_DOOR);
        QTest::newRow("door open, swiper decision") << int(Care::CARE_STATE_SWIPER_INSTALL_DECISION) << 1 << 2 << 2 << true
                                                    << int(Care::CARE_STATE_PAUSE_DOOR);
        QTest::newRow("door open, waiting to start") << int(Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START) << 1 << 2 << 2 << true
                                                     << int(Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START);
        QTest::newRow("door open, system error shown") << int(Care::CARE_STATE_CLEANING_RAVO_SYSTEM_ERROR) << 1 << 2 << 2 << true
                                                       << int(Care::CARE_STATE_CLEANING_RAVO_SYSTEM_ERROR);
    }

    void interlocks()
    {
        QFETCH(int, state);
        QFETCH(int, door);
        QFETCH(int, tray);
        QFETCH(int, bin);
        QFETCH(bool, monitoring);
        QFETCH(int, expected);
        ControlBoard.machSettingsGroundsBinMonitoringSet(monitoring);
        machine(door, tray, bin);
        // Without the unit the clean waits there for the operator's start.
        double_->detected = state != Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START;
        // The frame's rule alone: state 10's own code would move on first.
        if (state == Care::CARE_STATE_SWIPER_INSTALL_DECISION)
            engine->stateCodeSet(Care::CARE_STATE_SWIPER_INSTALL_DECISION, {});
        enter(Care::enum_CareState(state));
        advance(10);
        QCOMPARE(int(engine->careStateGet()), expected);
    }

    // The error moves: a flag moves a state out of its range, not an
    // exempt one, and an advance asked in the same pass does not happen.
    void errorMoves_data()
    {
        QTest::addColumn<int>("subsystem");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("expected");
        QTest::newRow("piston error in a reset drain") << 5 << 14 << int(Care::CARE_STATE_RESET_DRAIN) << int(Care::CARE_STATE_RESET_DRAIN);
        QTest::newRow("piston error in a rinse fill") << 5 << 14 << int(Care::CARE_STATE_RINSE_FILL_CHAMBER_VENT)
                                                      << int(Care::CARE_STATE_CLEANING_PISTON_ERROR);
        QTest::newRow("swiper error in a rinse-wait") << 6 << 30 << int(Care::CARE_STATE_RINSE_WAIT_START)
                                                      << int(Care::CARE_STATE_RINSE_WAIT_START);
        QTest::newRow("swiper error in a clean") << 6 << 30 << int(Care::CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_8)
                                                 << int(Care::CARE_STATE_CLEANING_SWIPER_ERROR);
        QTest::newRow("swiper error at the swiper clean's end") << 6 << 30 << int(Care::CARE_STATE_SWIPER_CLEAN_COMPLETE)
                                                                << int(Care::CARE_STATE_CLEANING_SWIPER_ERROR);
        QTest::newRow("swiper error before it") << 6 << 30 << int(Care::CARE_STATE_SWIPER_INSTALL_DONE_DECISION)
                                                << int(Care::CARE_STATE_SWIPER_INSTALL_DONE_DECISION);
        QTest::newRow("pump error in a clean") << 4 << 12 << int(Care::CARE_STATE_CLEANING_FILL_CHAMBER)
                                               << int(Care::CARE_STATE_CLEANING_PUMP_ERROR);
    }

    void errorMoves()
    {
        QFETCH(int, subsystem);
        QFETCH(int, code);
        QFETCH(int, state);
        QFETCH(int, expected);
        bool advanced = false;
        watch(Care::enum_CareState(state), [](Care::struct_Pass &pass) { pass.boolAdvState = true; });
        watch(Care::enum_CareState(state + 1), [&](Care::struct_Pass &) { advanced = true; });
        QSignalSpy moved(engine.data(), &Care::signalCareStateChanged);
        board.send({BoardSimulator::machineError(subsystem, code)});
        engine->careStateSet(Care::enum_CareState(state));
        advance(500);
        if (expected != state) {
            QCOMPARE(int(engine->careStateGet()), expected);
            QVERIFY(!advanced);
            QCOMPARE(moved.count(), 2);
        } else {
            // Exempt or outside the range: the state's own advance goes on.
            QCOMPARE(int(engine->careStateGet()), state + 1);
        }
        // Back to idle: the reset asks the board to clear what it reports.
        board.sim.clearReceived();
        engine->resetState();
        QTRY_COMPARE(sentCount(7507, 5), 1);
        board.settle();
        QCOMPARE(ControlBoard.pistonErrorGet(), ControlBoard_c::PISTON_ERROR_NONE);
        QCOMPARE(ControlBoard.swiperErrorGet(), ControlBoard_c::SWIPER_ERROR_NONE);
        QCOMPARE(ControlBoard.waterPumpErrorGet(), ControlBoard_c::WATER_PUMP_ERROR_NONE);
    }

    // Progress: clean progress is the time since the clean's first timed
    // state over the expected total; a longer clean raises the total; it
    // holds during a pause and drops to 0 in idle. A transition delay that
    // expires during the pause does not advance.
    void progressAndPause()
    {
        QSignalSpy progress(engine.data(), &Care::signalProgressCleanChanged);
        enter(Care::CARE_STATE_CLEANING_GOTO_FILL_POSITION);
        advance(1500);
        QCOMPARE(engine->elapsedCleanTimeGet(), qint64(1500));
        QCOMPARE(engine->progressCleanGet(), 1500.f / 600000.f);
        QCOMPARE(engine->progressRinseGet(), 0.f);
        const int changes = progress.count();
        engine->pause(Care::PAUSE_REASON_GENERAL);
        QCOMPARE(engine->careStateGet(), Care::CARE_STATE_PAUSE);
        advance(3000);
        QCOMPARE(engine->progressCleanGet(), 1500.f / 600000.f);
        QCOMPARE(progress.count(), changes);
        QVERIFY(!engine->careRunningGet());

        // Resume returns to the interrupted state; back in idle, progress 0.
        engine->resume();
        QCOMPARE(engine->careStateGet(), Care::CARE_STATE_CLEANING_GOTO_FILL_POSITION);
        engine->resetState();
        QCOMPARE(engine->careStateGet(), Care::CARE_STATE_IDLE);
        advance(500);
        QCOMPARE(engine->progressCleanGet(), 0.f);
        QCOMPARE(engine->elapsedCleanTimeGet(), qint64(0));

        // A clean longer than its stored total: the total follows, progress 1.
        engine->totalCleanTimeSet(1000);
        enter(Care::CARE_STATE_CLEANING_GOTO_FILL_POSITION);
        advance(1500);
        QCOMPARE(engine->totalCleanTimeGet(), qint64(1500));
        QCOMPARE(engine->progressCleanGet(), 1.f);
    }

    // pause and resume: the error states 147 to 150 refuse a pause, the
    // system error state takes one; a general pause stops a running
    // clean-in-place procedure; resume only from a pause state.
    void pauseAndResume_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("expected");
        QTest::newRow("door, pump error") << int(Care::CARE_STATE_CLEANING_PUMP_ERROR) << 1 << int(Care::CARE_STATE_CLEANING_PUMP_ERROR);
        QTest::newRow("door, system error") << int(Care::CARE_STATE_CLEANING_RAVO_SYSTEM_ERROR) << 1 << int(Care::CARE_STATE_PAUSE_DOOR);
        QTest::newRow("drip tray") << int(Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START) << 2 << int(Care::CARE_STATE_PAUSE_DRIP_TRAY);
        QTest::newRow("grounds bin") << int(Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START) << 4 << int(Care::CARE_STATE_PAUSE_GROUNDS_BIN);
        QTest::newRow("unknown reason") << int(Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START) << 9
                                        << int(Care::CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START);
    }

    void pauseAndResume()
    {
        QFETCH(int, state);
        QFETCH(int, reason);
        QFETCH(int, expected);
        engine->careStateSet(Care::enum_CareState(state));
        QSignalSpy changed(engine.data(), &Care::signalCareStateChanged);
        engine->pause(quint8(reason));
        QCOMPARE(int(engine->careStateGet()), expected);
        QCOMPARE(changed.count(), state == expected && reason != 9 ? 0 : 1);
        engine->resume();
        QCOMPARE(int(engine->careStateGet()), Care::isPauseState(expected) ? int(Care::CARE_STATE_IDLE) : expected);
    }

    void generalPauseStopsTheUnit()
    {
        QVERIFY(double_->sensorRinse(true));
        engine->careStateSet(Care::CARE_STATE_LIQUID_PRE_RINSE_CMD_CONFIRM);
        engine->pause(Care::PAUSE_REASON_GENERAL);
        QCOMPARE(double_->calls.last(), QString("stop"));
        double_->detected = false;
        engine->careStateSet(Care::CARE_STATE_LIQUID_PRE_RINSE_CMD_CONFIRM);
        double_->calls.clear();
        engine->pause(Care::PAUSE_REASON_GENERAL);
        QCOMPARE(double_->calls, QStringList());
    }

    // The command state of each pair starts its operation; a refused start
    // is retried (the sequencer stopped) for 2000 ms, then the sequencer is
    // quit and the error state taken.
    void commandStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("unitThere");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("expected");
        QTest::newRow("refill") << 20 << true << true << "refillTank 0 start" << 21 << 34 << 21;
        QTest::newRow("swiper rinse") << 52 << true << true << "swiperRinse start" << 53 << 53 << 53;
        QTest::newRow("sensor rinse") << 55 << true << true << "sensorRinse start" << 56 << 56 << 56;
        QTest::newRow("dose") << 57 << true << true << "chamberDose 30  start" << 58 << 59 << 58;
        QTest::newRow("final rinse") << 141 << true << true << "finishRinseHome start" << 142 << 142 << 142;
        QTest::newRow("power-up rinse") << 158 << true << true << "serviceExitChamberRinseCmd start" << 159 << 159 << 159;
        QTest::newRow("reset final rinse") << 167 << true << true << "finishRinseHome start" << 168 << 168 << 168;
        QTest::newRow("dose refused") << 57 << false << true << "chamberDose 30  start" << 58 << 59 << 59;
        QTest::newRow("swiper rinse refused") << 52 << false << true << "swiperRinse start" << 53 << 53 << 53;
        QTest::newRow("not a command state") << 60 << true << true << "" << 61 << 62 << 62;
        QTest::newRow("no unit") << 57 << true << false << "" << 58 << 59 << 59;
    }

    void commandStates()
    {
        QFETCH(int, state);
        QFETCH(bool, accept);
        QFETCH(bool, unitThere);
        QFETCH(QString, call);
        QFETCH(int, next);
        QFETCH(int, error);
        QFETCH(int, expected);
        double_->accept = accept;
        if (!unitThere)
            engine->autoClean = nullptr;
        const auto command = [&] {
            return int(engine->autoCleanHandleCMDState(Care::enum_CareState(state), Care::enum_CareState(next),
                                                       Care::enum_CareState(error), 30));
        };
        const int first = command();
        if (!call.isEmpty())
            QCOMPARE(double_->calls.value(0), call);
        if (expected == next && accept && unitThere && call.size()) {
            QCOMPARE(first, next);
            return;
        }
        QCOMPARE(first, state);
        if (unitThere)
            QCOMPARE(double_->calls.last(), QString("stop"));
        advance(2000);
        QCOMPARE(command(), state);
        advance(1);
        QCOMPARE(command(), expected);
        if (unitThere)
            QCOMPARE(double_->calls.last(), QString("quit"));
        // The timer starts afresh for the next command.
        QCOMPARE(command(), state);
    }

    // The confirm state follows the sequencer to idle and maps its ending.
    void confirmStates_data()
    {
        QTest::addColumn<int>("ending"); // 0 finished, 1 paused waiting, 2 still running
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("systemError");
        const int ok = Unit::STATUS_IDLE, lockout = Unit::STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR;
        QTest::newRow("no error") << 0 << ok << int(Unit::ERROR_CODE_NONE) << 60 << false;
        QTest::newRow("piston") << 0 << ok << int(Unit::ERROR_CODE_PISTON) << 60 << false;
        QTest::newRow("no response") << 0 << ok << int(Unit::ERROR_CODE_NO_RESPONSE) << 60 << false;
        QTest::newRow("interrupted") << 0 << ok << int(Unit::ERROR_CODE_INTERRUPTED) << 60 << false;
        QTest::newRow("cleaner detected") << 0 << ok << int(Unit::ERROR_CODE_CLEANER_DETECTED) << 60 << false;
        QTest::newRow("no cleaner") << 0 << ok << int(Unit::ERROR_CODE_NO_CLEANER) << 59 << false;
        QTest::newRow("invalid cleaner") << 0 << ok << int(Unit::ERROR_CODE_INVALID_CLEANER) << 59 << false;
        QTest::newRow("drain") << 0 << ok << int(Unit::ERROR_CODE_DRAIN) << 59 << false;
        QTest::newRow("system") << 0 << ok << int(Unit::ERROR_CODE_SYSTEM) << 59 << false;
        QTest::newRow("sensor comm") << 0 << ok << int(Unit::ERROR_CODE_SENSOR_COMM) << 59 << false;
        QTest::newRow("sensor range") << 0 << ok << int(Unit::ERROR_CODE_SENSOR_RANGE) << 59 << false;
        QTest::newRow("not detected") << 0 << ok << int(Unit::ERROR_CODE_NOT_DETECTED) << 59 << false;
        QTest::newRow("lockout") << 0 << lockout << int(Unit::ERROR_CODE_NONE) << 59 << true;
        QTest::newRow("paused waiting") << 1 << ok << int(Unit::ERROR_CODE_NONE) << 59 << false;
        QTest::newRow("still running") << 2 << ok << int(Unit::ERROR_CODE_NONE) << 58 << false;
    }

    void confirmStates()
    {
        QFETCH(int, ending);
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(int, expected);
        QFETCH(bool, systemError);
        QCOMPARE(int(engine->autoCleanHandleCMDState(Care::CARE_STATE_LIQUID_DOSE_CMD, Care::CARE_STATE_LIQUID_DOSE_CMD_CONFIRM,
                                                     Care::CARE_STATE_LIQUID_DOSE_CMD_ERROR, 30)),
                 58);
        if (ending == 0)
            double_->finish(Unit::enum_Status(status), Unit::enum_ErrorCode(code));
        else if (ending == 1)
            double_->waitPaused();
        bool update = false;
        QCOMPARE(int(engine->autoCleanHandleCMDCompleteState(58, 60, 59, update)), expected);
        QCOMPARE(update, expected == 60);
        QCOMPARE(engine->systemErrorGet(), systemError);
    }

    // A transition delay that expires while care is not running does not advance.
    void idleTracksTheState()
    {
        QSignalSpy active(engine.data(), &Care::signalActiveChanged);
        engine->careStateSet(Care::CARE_STATE_RINSE_START);
        QVERIFY(!engine->idleGet());
        engine->careStateSet(Care::CARE_STATE_IDLE);
        QVERIFY(engine->idleGet());
        QCOMPARE(active.count(), 2);
        QCOMPARE(engine->careStateNameGet(), QString("CARE_STATE_IDLE"));
        engine->careStateSet(Care::CARE_STATE_MAX);
        QCOMPARE(engine->careStateNameGet(), QString("CARE_STATE_MAX"));
        advance(1000);
        QCOMPARE(engine->careStateGet(), Care::CARE_STATE_MAX);
        QVERIFY(!engine->careRunningGet());
        engine->nextStep();
        QCOMPARE(engine->careStateGet(), Care::CARE_STATE_MAX);
        engine->careStateSet(Care::CARE_STATE_RINSE_WAIT_START);
        advance(500);
        engine->slotCleaningDelayExpire();
        QCOMPARE(engine->careStateGet(), Care::CARE_STATE_RINSE_WAIT_START);
        engine->careStateSet(Care::CARE_STATE_RINSE_WAIT_START);
    }
    // An operation still running after 10 minutes is given up (the
    // sequencer left running); a lockout reached through the pass diverts
    // to the system error state, which idle clears.
    void confirmTimeoutAndLockout()
    {
        bool update = false;
        QVERIFY(double_->chamberDose(30, true, QString()));
        QCOMPARE(engine->autoCleanHandleCMDCompleteState(58, 60, 59, update), quint16(58));
        advance(600000);
        QCOMPARE(engine->autoCleanHandleCMDCompleteState(58, 60, 59, update), quint16(58));
        advance(1);
        QCOMPARE(engine->autoCleanHandleCMDCompleteState(58, 60, 59, update), quint16(59));
        QCOMPARE(double_->stateGet(), Unit::STATE_START);
        QCOMPARE(double_->calls, QStringList{"chamberDose 30  start"});

        double_->finish(Unit::STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR);
        engine->stateCodeSet(Care::CARE_STATE_LIQUID_DOSE_CMD_CONFIRM, [this](Care::struct_Pass &) {
            bool up = false;
            engine->setNewCareState(Care::enum_CareState(engine->autoCleanHandleCMDCompleteState(58, 60, 59, up)));
        });
        enter(Care::CARE_STATE_LIQUID_DOSE_CMD_CONFIRM);
        QCOMPARE(engine->careStateGet(), Care::CARE_STATE_CLEANING_RAVO_SYSTEM_ERROR);
        engine->careStateSet(Care::CARE_STATE_IDLE);
        advance(500);
        QVERIFY(!engine->systemErrorGet());
    }
};

DU_TEST_MAIN(TestCareEngine)
#include "tst_careengine.moc"
