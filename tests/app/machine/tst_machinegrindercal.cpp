// Grinder calibration over the real link: the commands the board receives
// (the simulator's capture), the steps driven by the board's grinder and
// piston reports on the 1 s update, pause and resume, the readiness test, and
// a whole run against the simulator's own calibration answers.

#include "MachineFixture.h"

using namespace machine_fixture;

using CB = ControlBoard_c;

class TestMachineGrinderCal : public QObject
{
    Q_OBJECT
    Board board;

    // The control messages (type 5) the board received, as "id bytes", up to the marker.
    QStringList commands()
    {
        ControlBoard.waterPumpCommandStop(); // marker
        const auto arrived = [this] {
            for (const BoardFrame &f : board.sim.received())
                if (f.type == 5 && f.id == 7538)
                    return true;
            return false;
        };
        if (!QTest::qWaitFor(arrived, 5000))
            return {"no marker"};
        QStringList out;
        for (const BoardFrame &f : board.sim.received()) {
            if (f.type == 5 && f.id == 7538)
                break;
            if (f.type == 5)
                out << QStringLiteral("%1 %2").arg(f.id).arg(QString::fromLatin1(f.data.toHex(' ')).toUpper());
        }
        board.sim.clearReceived();
        return out;
    }
    void update() { MachineTimer_c::advanceForTesting(1000); }
    CB::enum_GrinderCalState state() const { return ControlBoard.grinderCalStateGet(); }

private slots:
    void initTestCase()
    {
        QVERIFY2(board.start(), qPrintable(board.sim.errorString()));
        board.connect();
        board.send(Board::readyMachine() + QVector<BoardFrame>{BoardSimulator::digitalInput(2, 2), BoardSimulator::machineStatus(5, 0),
                                                               BoardSimulator::machineError(5, 0), BoardSimulator::machineError(6, 0)});
        commands();
    }
    void cleanupTestCase() { board.stop(); }

    void readiness()
    {
        QVERIFY(ControlBoard.grinderCalIsReady());
        board.send({BoardSimulator::doorStatus(0, 1)});
        QVERIFY(!ControlBoard.grinderCalIsReady());
        board.send({BoardSimulator::doorStatus(0, 2), BoardSimulator::digitalInput(4, 1)});
        QVERIFY(!ControlBoard.grinderCalIsReady()); // a hopper off the machine
        board.send({BoardSimulator::digitalInput(4, 2)});
        QVERIFY(ControlBoard.grinderCalIsReady());
        QCOMPARE(ControlBoard.grinderCalWeightMaxGet(), 0.0f); // no key
    }

    // A whole run: grind, push out, home.
    void normalRun()
    {
        ControlBoard.grinderCalStart(CB::GRINDER_LEFT, 4.5f);
        QCOMPARE(state(), CB::GRINDER_CAL_GRINDER_ON_WAIT);
        ControlBoard.grinderCalStart(CB::GRINDER_CENTER, 3.0f); // not idle: nothing
        QCOMPARE(commands(), QStringList{"7511 0F 01 C2"});
        board.send({BoardSimulator::machineStatus(1, 33)}); // turning
        update();
        QCOMPARE(state(), CB::GRINDER_CAL_GRINDER_ON);
        board.send({BoardSimulator::machineStatus(1, 0)});
        update();
        QCOMPARE(state(), CB::GRINDER_CAL_PISTON_GO_TO_PUSH_OUT_WAIT);
        QCOMPARE(commands(), QStringList{"7536 00 03"});
        board.send({BoardSimulator::machineStatus(5, 1)}); // moving
        update();
        QCOMPARE(state(), CB::GRINDER_CAL_PISTON_GO_TO_PUSH_OUT);
        board.send({BoardSimulator::pistonStatus(3), BoardSimulator::machineStatus(5, 0)});
        update();
        QCOMPARE(state(), CB::GRINDER_CAL_PISTON_GO_TO_PUSH_OUT); // idle elsewhere: waits
        board.send({BoardSimulator::pistonStatus(5)});
        update();
        QCOMPARE(state(), CB::GRINDER_CAL_PISTON_GO_HOME_WAIT);
        QCOMPARE(commands(), QStringList{"7536 00 02"});
        board.send({BoardSimulator::pistonStatus(1)});
        update();
        QCOMPARE(state(), CB::GRINDER_CAL_IDLE);
    }

    // A pause in the grind stops the grinder; resume pushes out what was ground.
    // A second pause changes nothing, so resume still continues.
    void pauseAndResume()
    {
        ControlBoard.grinderCalStart(CB::GRINDER_LEFT, 4.5f);
        commands();
        ControlBoard.grinderCalPause();
        QCOMPARE(state(), CB::GRINDER_CAL_PAUSED);
        QCOMPARE(commands(), QStringList{"7506 0F 01"});
        ControlBoard.grinderCalPause();
        QCOMPARE(commands(), QStringList());
        QCOMPARE(state(), CB::GRINDER_CAL_PAUSED);
        update();
        QCOMPARE(state(), CB::GRINDER_CAL_PAUSED);
        ControlBoard.grinderCalResume();
        QCOMPARE(state(), CB::GRINDER_CAL_PISTON_GO_TO_PUSH_OUT_WAIT);
        QCOMPARE(commands(), QStringList{"7536 00 03"});
        // Paused during the push-out at the bottom: resume goes home.
        board.send({BoardSimulator::pistonStatus(5)});
        ControlBoard.grinderCalPause();
        QCOMPARE(commands(), QStringList{"7536 00 00"});
        ControlBoard.grinderCalResume();
        QCOMPARE(state(), CB::GRINDER_CAL_PISTON_GO_HOME_WAIT);
        QCOMPARE(commands(), QStringList{"7536 00 02"});
        // Written back from the screen: idle without a command.
        ControlBoard.setProperty("grinderCalState", int(CB::GRINDER_CAL_IDLE));
        QCOMPARE(state(), CB::GRINDER_CAL_IDLE);
        QCOMPARE(commands(), QStringList());
        // A pause while idle: resume does nothing.
        ControlBoard.grinderCalPause();
        ControlBoard.grinderCalResume();
        QCOMPARE(state(), CB::GRINDER_CAL_PAUSED);
        ControlBoard.setProperty("grinderCalState", int(CB::GRINDER_CAL_IDLE));
        board.send({BoardSimulator::pistonStatus(1)});
    }

    // The simulator plays the board's side (100 ms a step, the grind at
    // 100 ms a second): a 3.0 s calibration of the left grinder runs through
    // every step to idle with no report sent by the test.
    void simulatorAnswers()
    {
        board.sim.setAnswerGrinderCal(true);
        board.sim.setGrinderCalStepMs(100);
        QVector<CB::enum_GrinderCalState> states;
        const auto spy = connect(&ControlBoard, &CB::signalGrinderCalStateChanged, this, [&] { states << state(); });
        ControlBoard.grinderCalStart(CB::GRINDER_LEFT, 3.0f);
        QElapsedTimer t;
        t.start();
        while (state() != CB::GRINDER_CAL_IDLE && t.elapsed() < 20000) {
            update();
            QTest::qWait(10);
        }
        disconnect(spy);
        board.sim.setAnswerGrinderCal(false);
        QCOMPARE(states, (QVector<CB::enum_GrinderCalState>{CB::GRINDER_CAL_GRINDER_ON_WAIT, CB::GRINDER_CAL_GRINDER_ON,
                                                             CB::GRINDER_CAL_PISTON_GO_TO_PUSH_OUT_WAIT, CB::GRINDER_CAL_PISTON_GO_TO_PUSH_OUT,
                                                             CB::GRINDER_CAL_PISTON_GO_HOME_WAIT, CB::GRINDER_CAL_IDLE}));
        QCOMPARE(commands(), (QStringList{"7511 0F 01 2C", "7536 00 03", "7536 00 02"}));
        QVERIFY(ControlBoard.grinderCalIsReady()); // idle at home again
    }
};

DU_TEST_MAIN(TestMachineGrinderCal)
#include "tst_machinegrindercal.moc"
