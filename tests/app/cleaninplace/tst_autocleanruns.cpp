// Whole clean-in-place procedures over the real manager, the real link and
// the board simulator, as one table of scripted boards: the simulator plays
// the unit (its operations scripted per start: cleaner found, empty or
// invalid at the n-th prime, a door opened mid-step, a silent unit, a
// blocked drain, the volume's pace, a tank that starts low), the piston (its
// position-count model) and the pump together; the sequencer runs on the
// machine timers' manual clock, which moves only while the simulator's
// real-time models stand still. Each row: the states passed, the unit's
// operations started (7564), the error code, sig_StateExitSuccess and the
// idle name "IOBoard" again.

#include "AutoClean.h"
#include "CareLog.h"
#include "CleanInPlaceFixture.h"
#include "EventManager.h"
#include "SwiperStyle.h"

#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace cip_fixture;
using SM = AutoCleanStateMachine_c;

namespace {

QString name(SM::enum_State s) { return QString::fromLatin1(QMetaEnum::fromType<SM::enum_State>().valueToKey(int(s))).mid(6); }

// True when every word of wanted appears in have, in order.
bool inOrder(const QStringList &have, const QStringList &wanted)
{
    int at = 0;
    for (const QString &w : wanted) {
        at = have.indexOf(w, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace

class TestAutoCleanRuns : public QObject
{
    Q_OBJECT

    CipBoard board;
    AutoClean_c *manager = nullptr;
    QStringList states;

    QString records() const { return AppPaths.databaseWorkingGet(false) + "ravoData.ini"; }

    // A manager on a fresh root, wired as main wires it.
    bool freshManager()
    {
        delete manager;
        manager = nullptr;
        AutoClean = nullptr;
        QFile::remove(records());
        QFile::remove(AppPaths.settingsIniWorkingGet(false) + "MachineSettings_AutoClean.ini");
        EventManager.deActivateAll();
        manager = wiredManager(AutoClean);
        connect(manager, &SM::sig_StateChange, this, [this] {
            const QString n = name(manager->stateGet());
            if (states.isEmpty() || states.last() != n)
                states << n;
        });
        manager->init();
        return board.roundTrip();
    }

    // One 100 ms tick: the simulator's models at rest first, then the clock,
    // the unit's step and the link both ways.
    bool tick()
    {
        if (!CipBoard::waitUntil([this] { return !board.sim.modelsMoving(); }, 5000)) {
            qWarning() << "still moving: pump" << board.sim.pumpRunning() << "piston" << board.sim.pistonMoving() << "count"
                       << board.sim.pistonCount();
            return false;
        }
        MachineTimer_c::advanceForTesting(100);
        board.sim.cleanInPlaceStep();
        const bool a = board.toBoard();
        const bool b = a && board.toDisplay();
        const bool c = b && board.toBoard();
        if (!c)
            qInfo() << "round trip" << a << b << c << board.sim.received().size();
        return c;
    }

    // Starts a catalogue order by its name, on a fresh manager (else on the
    // one there, idle) with every operation in progress for three steps.
    bool startOrder(const QString &orderName, bool fresh)
    {
        for (int op = 0; op <= 13; ++op)
            board.sim.setCleanInPlaceScript(op, BoardSimulator::CleanInPlaceScript{0, 3, op == 6 ? 54 : 0, 0, 0});
        board.sim.clearCleanInPlaceStarts();
        board.sim.setCleanInPlaceStepMs(0);
        board.sim.setCleanInPlaceTank(1000);
        if (fresh || !manager) {
            if (!freshManager())
                return false;
            for (int i = 0; i < 30; ++i) {
                if (!tick())
                    return false;
            }
        }
        if (manager->stateGet() != SM::STATE_IDLE)
            return false;
        const QList<SM::enum_State> order = manager->stateOrderGet(orderName);
        if (order.size() < 2)
            return false;
        board.takeSent();
        states.clear();
        manager->setStateOrder(order);
        manager->setObjName(orderName);
        manager->start(200, 0, 20.0f, false);
        return true;
    }

    // The display's commands to the piston, the pump and the unit since the last take.
    QStringList commandsSent()
    {
        QStringList out;
        for (const BoardFrame &f : board.takeSent()) {
            if (f.type == 5 && (f.id == 7536 || f.id == 7537 || f.id == 7564))
                out << QString::number(f.id);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        CleanLog::install();
        // The round trip's marker on the torque: the position count is the piston's.
        board.torqueSentinel = true;
        QVERIFY2(board.startFitted(), qPrintable(board.sim.errorString()));
        EventManager.loadJSONSetupFile(QStringLiteral("://eventsAutoClean.json"), QString(), false);
        CareLog.init();
        board.connect();
        board.send(Board::readyMachine());
        board.sim.setPistonModel(true);
        board.sim.setPistonStepMs(5);
        board.sim.setPistonCountRate(25);
        board.sim.setPumpRunMs(20);
        board.sim.setPumpSpeedReports(true);
        board.send({BoardSimulator::machineStatus(5, 0), BoardSimulator::pistonStatus(ControlBoard_c::PISTON_STATUS_HOME)});
    }

    void cleanupTestCase()
    {
        delete manager;
        AutoClean = nullptr;
        board.stop();
    }

    void procedures_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<int>("tankMl");
        QTest::addColumn<QString>("script");
        // What the operator does as each named state is reached, in turn:
        // "STATE resume|quit [a script line the board plays first]".
        QTest::addColumn<QStringList>("operatorActions");
        QTest::addColumn<QStringList>("passed");
        QTest::addColumn<QString>("operations");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("tankAfter"); // the manager's estimate (-1: not checked)

        // The refill's states around the unit's operations, in order.
        const QStringList pickup{"CMD_TO_INSERT_PICKUP_WAIT resume", "CMD_TO_REMOVE_PICKUP_WAIT resume"};
        const QStringList refill{"CHECK_ONBOARD_INVALID", "CMD_TO_INSERT_PICKUP_WAIT", "CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM",
                                 "CMD_TO_SENSOR_PRE_RINSE_CONFIRM", "CMD_TO_PRIME_CONFIRM", "CMD_TO_REFILL_CONFIRM",
                                 "CMD_TO_REMOVE_PICKUP_WAIT", "CMD_TO_CLEAR_TUBE_IN_CONFIRM", "CMD_TO_SENSOR_RINSE_CONFIRM", "COMPLETE",
                                 "EXIT_CMD_TO_RESET_CONFIRM", "EXIT_CMD_HOME_CONFIRM", "EXIT_DONE", "IDLE"};
        const QStringList dose{"CMD_TO_DOSE", "CMD_TO_DOSE_CONFIRM", "COMPLETE", "IDLE"};
        const QStringList exits{"EXIT_START", "EXIT_CMD_TO_RESET_CONFIRM", "EXIT_CMD_HOME_CONFIRM", "EXIT_DONE", "IDLE"};
        QTest::newRow("dose, clean") << "dose" << 1000 << "" << QStringList{} << dose << "3" << 0 << true << 390;
        // The tank below its low sensor: the refill brings it to the full one.
        QTest::newRow("refill, tank low") << "refill" << 300 << "" << pickup << refill << "4 1 2 6 4 5" << 0 << true << 1680;
        // Every prime finds the tank empty: two retries, the tube purged,
        // the prompt; the operator exchanges the container and goes on. The
        // exit error is cleared only at a start: the run ends reporting the
        // empty container.
        QTest::newRow("refill, empty, then exchanged")
            << "refill" << 300 << "clean-in-place 1 end 54"
            << QStringList{pickup[0], "PAUSE_NO_CLEANER_PROMPT_WAIT resume clean-in-place 1", pickup[1]}
            << QStringList{"CMD_TO_PRIME_CONFIRM", "CMD_TO_PRIME_CONFIRM", "CMD_TO_PRIME_CONFIRM", "PAUSE_NO_CLEANER_DETECTED",
                           "PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM", "PAUSE_NO_CLEANER_PROMPT_WAIT", "CMD_TO_REFILL_CONFIRM",
                           "COMPLETE", "EXIT_DONE", "IDLE"}
            << "4 1 1 1 9 1 2 6 4 5" << 1 << false << 1680;
        // Invalid cleaner at every prime: purged, the sensor rinsed, the
        // prompt; the operator quits: the exit states, a failure.
        QTest::newRow("refill, invalid") << "refill" << 300 << "clean-in-place 1 end 55"
                                         << QStringList{pickup[0], "PAUSE_INVALID_CLEANER_PROMPT_WAIT quit"}
                                         << QStringList{"CMD_TO_PRIME_CONFIRM", "PAUSE_INVALID_CLEANER_DETECTED",
                                                        "PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM", "PAUSE_INVALID_CLEANER_PROMPT_WAIT"}
                                                + exits
                                         << "4 1 1 1 9 4 5" << 2 << false << -1;
        // Empty at the first prime only, invalid at the first two: the
        // retries find good cleaner and the refill goes on.
        QTest::newRow("refill, empty at the first prime") << "refill" << 300 << "clean-in-place 1 nth 1 end 54" << pickup << refill
                                                          << "4 1 1 2 6 4 5" << 0 << true << 1680;
        QTest::newRow("refill, invalid at the first two primes")
            << "refill" << 300 << "clean-in-place 1 nth 1 end 55\nclean-in-place 1 nth 2 end 55" << pickup << refill << "4 1 1 1 2 6 4 5"
            << 0 << true << 1680;
        // The door opened during the refill's run: the pause, and once it is
        // closed the prime and the refill again.
        QTest::newRow("refill, door opened mid-step")
            << "refill" << 300 << "clean-in-place 2 nth 1 run 4 door 2 closed 3" << pickup
            << QStringList{"CMD_TO_REFILL_CONFIRM", "PAUSE_DOOR_WAIT", "CMD_TO_PRIME_CONFIRM", "CMD_TO_REFILL_CONFIRM", "COMPLETE", "IDLE"}
            << "4 1 2 1 2 6 4 5" << 0 << true << 1680;
        // A dose has no door states: the board's wait ends the step, interrupted.
        QTest::newRow("dose, door opened mid-step") << "dose" << 1000 << "clean-in-place 3 run 4 door 2 closed 2" << QStringList{}
                                                    << dose << "3" << 10 << false << 406;
        QTest::newRow("dose, drain blocked") << "dose" << 1000 << "clean-in-place 3 end 63" << QStringList{} << dose << "3" << 4
                                             << false << 390;
        // The volume's pace: 4 ml a step for 5 steps.
        QTest::newRow("dose, volume pace") << "dose" << 1000 << "clean-in-place 3 run 5 volume -4" << QStringList{} << dose << "3" << 0
                                           << true << 400;
        QTest::newRow("sensor rinse, silent unit") << "sensor rinse" << 1000 << "clean-in-place 4 start never" << QStringList{}
                                                   << QStringList{"CMD_TO_SENSOR_PRE_RINSE_CONFIRM", "QUIT", "EXIT_DONE", "IDLE"} << "4"
                                                   << 9 << false << 420;
    }

    void procedures()
    {
        QFETCH(QString, procedure);
        QFETCH(int, tankMl);
        QFETCH(QString, script);
        QFETCH(QStringList, operatorActions);
        QFETCH(QStringList, passed);
        QFETCH(QString, operations);
        QFETCH(int, error);
        QFETCH(bool, success);
        QFETCH(int, tankAfter);

        // Every operation in progress for three steps; the tube pulled in
        // out of the container finds no cleaner, as it should.
        for (int op = 0; op <= 13; ++op)
            board.sim.setCleanInPlaceScript(op, BoardSimulator::CleanInPlaceScript{0, 3, op == 6 ? 54 : 0, 0, 0});
        board.sim.clearCleanInPlaceStarts();
        board.sim.setCleanInPlaceStepMs(0);
        QVERIFY(board.sim.runScript(script));
        // The manager learns the tank's inputs as they change after its start.
        board.sim.setCleanInPlaceInput(9, 1);
        board.sim.setCleanInPlaceInput(10, 1);
        QVERIFY(board.roundTrip());
        QVERIFY(freshManager());
        board.sim.setCleanInPlaceTank(tankMl);
        for (int i = 0; i < 30; ++i)
            QVERIFY(tick());
        QVERIFY(manager->isDetectedGet());
        QCOMPARE(manager->onboardTankLowGet(), tankMl < 420);
        board.takeSent();
        states.clear();
        QSignalSpy exits(manager, &SM::sig_StateExitSuccess);

        bool started = false;
        if (procedure == "dose")
            started = manager->chamberDose(30, true, "X");
        else if (procedure == "refill")
            started = manager->refillTank(true, false);
        else if (procedure == "sensor rinse")
            started = manager->sensorRinse(true);
        QVERIFY(started);
        QStringList actions = operatorActions;
        for (int i = 0; i < 6000 && manager->stateGet() != SM::STATE_IDLE; ++i) {
            QVERIFY2(tick(), qPrintable(states.join(' ')));
            if (!actions.isEmpty() && name(manager->stateGet()) == actions.first().section(' ', 0, 0)) {
                const QString action = actions.takeFirst();
                for (int j = 0; j < 5; ++j)
                    QVERIFY(tick());
                QVERIFY(board.sim.runScript(action.section(' ', 2)));
                QVERIFY(board.roundTrip());
                if (action.section(' ', 1, 1) == "resume")
                    manager->resume();
                else
                    manager->quit();
            }
        }
        QStringList ops;
        for (const BoardSimulator::CleanInPlaceStart &s : board.sim.cleanInPlaceStarts())
            ops << QString::number(s.operation);
        if (qEnvironmentVariableIsSet("DBG"))
            qInfo().noquote() << QTest::currentDataTag() << "\n states:" << states.join(' ') << "\n ops:" << ops.join(' ')
                              << "\n error:" << int(manager->errorCodeGet()) << "exits:" << exits.count()
                              << (exits.isEmpty() ? QString() : exits.first().first().toString()) << "tank" << manager->internalTankVolume()
                              << "low" << manager->onboardTankLowGet() << "name" << manager->objectName();
        QCOMPARE(name(manager->stateGet()), QString("IDLE"));
        QVERIFY2(inOrder(states, passed), qPrintable(states.join(' ')));
        QCOMPARE(ops.join(' '), operations);
        QCOMPARE(int(manager->errorCodeGet()), error);
        QCOMPARE(exits.count(), 1);
        QCOMPARE(exits.first().first().toBool(), success);
        QCOMPARE(manager->objectName(), QString("IOBoard"));
        QVERIFY2(actions.isEmpty(), qPrintable(actions.join(", ")));
        if (tankAfter >= 0) {
            QCOMPARE(int(manager->internalTankVolume()), tankAfter);
            // The low flag follows the board's low sensor.
            QCOMPARE(manager->onboardTankLowGet(), board.sim.cleanInPlaceTank() < 420);
        }
    }

    // The orders that use water, the pump never starting: each gives up
    // (three tries of 5 s a step), runs its exit at most once more and ends
    // within five minutes of the clock, failed with no response, with the
    // piston it moved home again (an order with no exit states closes the
    // chamber, pushes out and homes on its quit).
    void pumpNeverStarts_data()
    {
        QTest::addColumn<QString>("order");
        for (const char *order : {"chamberRinseStateOrder", "refillUnderCounterStateOrder", "refillUnderCounterWithPostChamberRinseStateOrder",
                                  "refillAboveCounterStateOrder", "refillAboveCounterWithPostChamberRinseStateOrder",
                                  "aboveCounterReclaimStateOrder", "underCounterReclaimStateOrder", "drainStateOrder", "swiperRinseStateOrder",
                                  "serviceChamberRinseCmdStateOrder", "serviceExitChamberRinseCmdStateOrder",
                                  "serviceExitChamberAndFinishRinseCmdStateOrder"})
            QTest::newRow(order) << QString::fromLatin1(order);
    }
    void pumpNeverStarts()
    {
        QFETCH(QString, order);
        board.sim.setPumpNeverStarts(true);
        const bool started = startOrder(order, true);
        if (!started)
            board.sim.setPumpNeverStarts(false);
        QVERIFY(started);
        QSignalSpy ends(manager, &SM::sig_StateExitSuccess);
        const qint64 t0 = MachineTimer_c::nowMs();
        // The operator answers every wait (the pickup tube in and out).
        for (int i = 0; i < 3000 && manager->stateGet() != SM::STATE_IDLE; ++i) {
            QVERIFY2(tick(), qPrintable(states.join(' ')));
            if (manager->isPausedWaitingState()) {
                for (int j = 0; j < 5; ++j)
                    QVERIFY(tick());
                manager->resume();
            }
        }
        board.sim.setPumpNeverStarts(false);
        QVERIFY2(manager->stateGet() == SM::STATE_IDLE, qPrintable(states.join(' ')));
        QVERIFY(MachineTimer_c::nowMs() - t0 <= 5 * 60 * 1000);
        QVERIFY2(states.count("EXIT_START") <= 2, qPrintable(states.join(' ')));
        QVERIFY2(manager->errorCodeGet() == SM::ERROR_CODE_NO_RESPONSE, qPrintable(states.join(' ')));
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.first().first().toBool(), false);
        QVERIFY(board.roundTrip());
        QVERIFY2(ControlBoard.pistonStatusGet() == ControlBoard_c::PISTON_STATUS_HOME,
                 qPrintable(QString::number(ControlBoard.pistonStatusGet()) + ": " + states.join(' ')));
        QVERIFY(board.sim.pistonCount() < 1.0f);
    }

    // The quit's close, push-out and home with a piston that takes the
    // commands and no longer moves: each gives up onto the next and the rinse still ends,
    // within a few minutes of the clock, failed with no response.
    void recoveryGivesUpOntoTheNextStep()
    {
        board.sim.setPumpNeverStarts(true);
        const auto restore = qScopeGuard([this] {
            board.sim.setPumpNeverStarts(false);
            board.sim.setPistonStuck(false);
        });
        QVERIFY(startOrder("serviceChamberRinseCmdStateOrder", true));
        const qint64 t0 = MachineTimer_c::nowMs();
        for (int i = 0; i < 3000 && manager->stateGet() != SM::STATE_IDLE; ++i) {
            if (manager->stateGet() == SM::STATE_QUIT)
                board.sim.setPistonStuck(true);
            QVERIFY2(tick(), qPrintable(states.join(' ')));
        }
        QVERIFY2(manager->stateGet() == SM::STATE_IDLE, qPrintable(states.join(' ')));
        QVERIFY(MachineTimer_c::nowMs() - t0 <= 5 * 60 * 1000);
        QVERIFY2(inOrder(states, {"QUIT", "CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM", "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM",
                                  "CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM", "QUIT", "EXIT_DONE", "IDLE"}),
                 qPrintable(states.join(' ')));
        QCOMPARE(states.count("QUIT"), 2);
        QCOMPARE(manager->errorCodeGet(), SM::ERROR_CODE_NO_RESPONSE);
        // The piston is let go again and sent home, so the next row starts there.
        board.sim.setPistonStuck(false);
        ControlBoard.pistonCommandSet(ControlBoard_c::PISTON_CMD_HOME);
        for (int i = 0; i < 40 && ControlBoard.pistonStatusGet() != ControlBoard_c::PISTON_STATUS_HOME; ++i)
            QVERIFY(tick());
        QCOMPARE(int(ControlBoard.pistonStatusGet()), int(ControlBoard_c::PISTON_STATUS_HOME));
    }

    // Every order started with the drip tray out or the door open: one
    // without that pause sends nothing and ends interrupted (a failure);
    // one with it waits in the pause (tray) or goes on (door).
    void notReadyAtStart_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("hasPause");
        const QStringList withPauses{"refillUnderCounterStateOrder", "refillUnderCounterWithPostChamberRinseStateOrder",
                                     "refillAboveCounterStateOrder", "refillAboveCounterWithPostChamberRinseStateOrder",
                                     "pickupTubePrimeStateOrderWithPreRinse", "pickupTubePrimeStateOrderWithFinishRinse",
                                     "aboveCounterReclaimStateOrder", "underCounterReclaimStateOrder", "drainStateOrder",
                                     "swiperRinseStateOrder"};
        for (const AutoClean_c::OrderName &entry : AutoClean_c::stateOrderNames()) {
            const QString order = QString::fromLatin1(entry.name);
            for (const bool tray : {true, false})
                QTest::newRow(qPrintable(order + (tray ? ", drip tray out" : ", door open"))) << order << tray << withPauses.contains(order);
        }
    }
    void notReadyAtStart()
    {
        QFETCH(QString, order);
        QFETCH(bool, tray);
        QFETCH(bool, hasPause);
        board.send({tray ? BoardSimulator::digitalInput(ControlBoard_c::INPUT_DIGITAL_DRIP_TRAY_SWITCH, ControlBoard_c::INPUT_DIGITAL_OPEN)
                         : BoardSimulator::doorStatus(0, ControlBoard_c::DOOR_STATUS_OPEN)});
        QVERIFY(board.roundTrip());
        const bool ready = tray ? ControlBoard.isDripTrayRemoved() : ControlBoard.isDoorOpen();
        const bool started = ready && startOrder(order, false);
        QSignalSpy ends(manager, &SM::sig_StateExitSuccess);
        LogCapture::take();
        for (int i = 0; started && i < 10; ++i)
            QVERIFY(tick());
        const QStringList sent = commandsSent();
        const SM::enum_State state = manager->stateGet();
        const int error = int(manager->errorCodeGet());
        const QStringList log = LogCapture::take();
        manager->abort();
        board.send({BoardSimulator::digitalInput(ControlBoard_c::INPUT_DIGITAL_DRIP_TRAY_SWITCH, ControlBoard_c::INPUT_DIGITAL_CLOSED),
                    BoardSimulator::doorStatus(0, ControlBoard_c::DOOR_STATUS_CLOSED)});
        for (int i = 0; i < 12; ++i)
            QVERIFY(tick());
        QVERIFY(ready);
        QVERIFY(started);
        if (!hasPause) {
            QCOMPARE(name(state), QString("IDLE"));
            QCOMPARE(error, int(SM::ERROR_CODE_INTERRUPTED));
            QCOMPARE(ends.count(), 1);
            QCOMPARE(ends.first().first().toBool(), false);
            QCOMPARE(sent, QStringList());
            QVERIFY(!CleanLog::with(log, tray ? "not started: the drip tray is out" : "not started: the door is open").isEmpty());
        } else if (tray) {
            QCOMPARE(name(state), QString("PAUSE_DRIP_TRAY_WAIT"));
            QCOMPARE(sent, QStringList());
        } else {
            QVERIFY(state != SM::STATE_IDLE);
            QCOMPARE(error, int(SM::ERROR_CODE_NONE));
        }
    }
};

DU_TEST_MAIN(TestAutoCleanRuns)
#include "tst_autocleanruns.moc"
