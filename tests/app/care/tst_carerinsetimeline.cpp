// The rinse's timelines on the manual clock over the real link and the board
// simulator: heating, the piston settle count, steps that fail or never end,
// the stored totals, the final-rinse exit with and without the clean-in-place
// unit, and the periodic finish-rinse requests.
#include "CareEngineFixture.h"

#include "PythonIni.h"

using namespace care_fixture;

namespace {

constexpr int PUMP_COMMAND = 7537, PISTON_COMMAND = 7536;

} // namespace

class TestCareRinseTimeline : public QObject, public CareEngineFixture
{
    Q_OBJECT

    QVector<QByteArray> sent(int id) const { return sentControl(id); }

    int pistonCommands(int command) const
    {
        int n = 0;
        for (const QByteArray &d : sent(PISTON_COMMAND))
            n += d.size() >= 2 && quint8(d.at(1)) == command;
        return n;
    }

    // Pump commands that start the pump (rate above 0).
    int pumpStarts() const
    {
        int n = 0;
        for (const QByteArray &d : sent(PUMP_COMMAND))
            n += d.size() >= 3 && (d.at(1) != 0 || d.at(2) != 0);
        return n;
    }

    // Runs until the engine is in state; false when maxMs passed first.
    bool runTo(int state, qint64 maxMs, qint64 step = 100)
    {
        for (qint64 t = 0; t < maxMs; t += step) {
            if (int(engine->careStateGet()) == state)
                return true;
            advance(step);
        }
        return int(engine->careStateGet()) == state;
    }

    QMap<QString, QString> ini() const { return PythonIni::read(engine->careDataFilePath()); }

private slots:
    void initTestCase()
    {
        QVERIFY2(startBoard(), qPrintable(board.sim.errorString()));
        board.sim.setPistonStepMs(100);
        board.sim.setPumpRunMs(150);
    }

    void init()
    {
        board.sim.setPistonStuck(false);
        board.sim.setPistonClosesOutside(false);
        board.sim.setPumpRunMs(150);
        board.send({BoardSimulator::machineError(4, 0), BoardSimulator::machineStatus(4, 0), BoardSimulator::machineStatus(5, 0),
                    BoardSimulator::tankTemperature(0, 0.5)});
        newEngine();
        recordStates(this);
    }

    void cleanup()
    {
        dropEngine();
        board.send({BoardSimulator::pistonStatus(1), BoardSimulator::machineStatus(5, 0)});
    }

    void cleanupTestCase() { board.stop(); }

    // Hot tanks: 120 advances on its entry pass; cold ones hold the rinse 240 s.
    void heating_data() { heatingRows(); }

    void heating()
    {
        QFETCH(double, celsius);
        QFETCH(qint64, held);
        heatingTimeline(celsius, held, [this] { engine->startRinse(); }, Care::CARE_STATE_RINSE_HEATING_DELAY,
                        Care::CARE_STATE_RINSE_INIT);
    }

    // 122 goes on after 30 passes with the piston stopped (about 3 s at the
    // 100 ms tick); a move in between starts the count again.
    void pistonSettle_data()
    {
        QTest::addColumn<bool>("moves");
        QTest::newRow("still") << false;
        QTest::newRow("moves at 1 s") << true;
    }

    void pistonSettle()
    {
        QFETCH(bool, moves);
        watch(Care::CARE_STATE_RINSE_PISTON_TO_HOME);
        engine->startRinse();
        QVERIFY(runTo(Care::CARE_STATE_RINSE_CHECK_PISTON_STOP, 1000, 10));
        qint64 start = now();
        if (moves) {
            advance(1000);
            ControlBoard.pistonCommandSet(ControlBoard_c::PISTON_CMD_PUSH_OUT_SLOW, 0, 0);
            QTRY_VERIFY(board.sim.pistonMoving());
            while (board.sim.pistonMoving())
                advance(100);
            board.settle();
            QCOMPARE(engine->careStateGet(), Care::CARE_STATE_RINSE_CHECK_PISTON_STOP);
            start = now();
        }
        while (engine->careStateGet() == Care::CARE_STATE_RINSE_CHECK_PISTON_STOP && now() - start < 10000)
            advance(100);
        const qint64 took = now() - start;
        QVERIFY2(took >= 2700 && took <= 3200, qPrintable(QString::number(took)));
    }

    // A piston that never moves in 123: the home command four times, four
    // retry lines counting 4 to 1, then the piston error state; 124's close
    // is never sent. A chamber that never closes in 124: no fill.
    void failingPistonSteps_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("closesOutside");
        QTest::newRow("123 never moves") << 123 << 2 << "Retry - Remaining-CARE_STATE_RINSE_PISTON_TO_HOME: " << false;
        QTest::newRow("124 never moves") << 124 << 5 << "Retry - Remaining-CARE_STATE_RINSE_CLOSE_CHAMBER: " << false;
        QTest::newRow("124 stops outside") << 124 << 5 << "Retry - Remaining-CARE_STATE_RINSE_CLOSE_CHAMBER: Long Timeout: "
                                           << true;
    }

    void failingPistonSteps()
    {
        QFETCH(int, state);
        QFETCH(int, command);
        QFETCH(QString, line);
        QFETCH(bool, closesOutside);
        if (state == 123)
            board.send({BoardSimulator::pistonStatus(3)});
        board.sim.setPistonStuck(!closesOutside);
        board.sim.setPistonClosesOutside(closesOutside);
        for (int n = 4; n >= 1; --n)
            QTest::ignoreMessage(QtDebugMsg, qPrintable(line + QString::number(n)));
        engine->startRinse();
        QVERIFY(runTo(Care::CARE_STATE_CLEANING_PISTON_ERROR, 90000, 1000));
        board.settle();
        QCOMPARE(pistonCommands(command), 4);
        QCOMPARE(pistonCommands(5), state == 123 ? 0 : 4);
        QCOMPARE(pumpStarts(), 0);
        QVERIFY(!states.contains(state + 1));
    }

    // A pump that never stops in 133: after the step time-out of 120 s the
    // pump is stopped and the rinse ends in the pump error state.
    void pumpNeverStops()
    {
        board.sim.setPumpRunMs(3600000);
        engine->startRinse();
        advance(10);
        engine->careStateSet(Care::CARE_STATE_RINSE_FLUSH_BYPASS_AMBIENT);
        for (int i = 0; i < 20 && !board.sim.pumpRunning(); ++i)
            advance(100);
        QVERIFY(board.sim.pumpRunning());
        const qint64 start = now();
        advance(119000);
        QCOMPARE(engine->careStateGet(), Care::CARE_STATE_RINSE_FLUSH_BYPASS_AMBIENT);
        board.sim.clearReceived();
        advance(1500);
        QCOMPARE(engine->careStateGet(), Care::CARE_STATE_CLEANING_PUMP_ERROR);
        QVERIFY(now() - start <= 121000);
        board.settle();
        QVERIFY(sent(PUMP_COMMAND).contains(QByteArray::fromHex("0000000000000000050000")));
        QTRY_VERIFY(!board.sim.pumpRunning());
    }

    // The stored totals: the rinse's always, the clean's after a clean only,
    // capped, and not written again when unchanged.
    void totals_data()
    {
        QTest::addColumn<bool>("afterClean");
        QTest::addColumn<qint64>("clean");
        QTest::addColumn<qint64>("rinse");
        QTest::addColumn<QString>("storedClean");
        QTest::addColumn<QString>("storedRinse");
        QTest::newRow("rinse alone") << false << qint64(500000) << qint64(200000) << "" << "200000";
        QTest::newRow("after a clean") << true << qint64(500000) << qint64(200000) << "500000" << "200000";
        QTest::newRow("capped") << true << qint64(1300000) << qint64(400000) << "1200000" << "360000";
    }

    void totals()
    {
        QFETCH(bool, afterClean);
        QFETCH(qint64, clean);
        QFETCH(qint64, rinse);
        QFETCH(QString, storedClean);
        QFETCH(QString, storedRinse);
        const QString cleanBefore = ini().value("Clean/TotalTime");
        auto runDone = [&] {
            if (afterClean)
                engine->startClean();
            else
                engine->startRinse();
            engine->careStateSet(Care::CARE_STATE_RINSE_DONE);
            engine->elapsedCleanTimeSet(clean);
            engine->elapsedRinseTimeSet(rinse);
            advance(500);
        };
        runDone();
        QCOMPARE(ini().value("Rinse/TotalTime"), storedRinse);
        QCOMPARE(ini().value("Clean/TotalTime"), storedClean.isEmpty() ? cleanBefore : storedClean);
        QCOMPARE(engine->totalRinseTimeGet(), storedRinse.toLongLong());
        QVERIFY(runTo(Care::CARE_STATE_IDLE, 2000));
        // The same measured times again: unchanged ones are not written or signalled.
        if (rinse <= 360000) {
            QSignalSpy rinseTotal(engine.data(), &Care::sig_totalRinseTimeChanged);
            runDone();
            QCOMPARE(rinseTotal.count(), 0);
        }
    }

    // The end of a procedure with the clean-in-place unit: a rinse alone goes
    // 140 to 144 without a call of the unit; a clean's rinse runs the unit's
    // final rinse, 141 retrying a busy unit until its 2 s start time-out.
    void finalRinseExit_data()
    {
        QTest::addColumn<bool>("afterClean");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QVector<int>>("expected");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("rinse alone") << false << false << QVector<int>{140, 144, 145, 146, 0} << QStringList{};
        QTest::newRow("after a clean") << true << false << QVector<int>{140, 141, 142, 143, 144, 145, 146, 0}
                                       << QStringList{"finishRinseHome start", "slot_TankEventsUpdate"};
        QTest::newRow("after a clean, unit busy") << true << true << QVector<int>{140, 141, 142, 143, 144, 145, 146, 0}
                                                  << QStringList{"finishRinseHome start", "stop", "quit", "slot_TankEventsUpdate"};
    }

    void finalRinseExit()
    {
        QFETCH(bool, afterClean);
        QFETCH(bool, busy);
        QFETCH(QVector<int>, expected);
        QFETCH(QStringList, calls);
        if (afterClean)
            engine->startClean();
        else
            engine->startRinse();
        if (busy)
            double_->state = Unit::STATE_START;
        states.clear();
        engine->careStateSet(Care::CARE_STATE_EXIT_LIQUID_FINAL_RINSE_DECISION);
        advance(500);
        if (afterClean && !busy) {
            QVERIFY(runTo(Care::CARE_STATE_EXIT_LIQUID_FINAL_RINSE_CMD_CONFIRM, 1000, 10));
            double_->finish();
        }
        if (busy) {
            // Retried on each pass (500 ms apart here) until the 2 s start time-out, then given up.
            QVERIFY(runTo(Care::CARE_STATE_EXIT_LIQUID_FINAL_RINSE_CMD, 1000, 1));
            const qint64 start = now();
            QVERIFY(runTo(Care::CARE_STATE_EXIT_LIQUID_FINAL_RINSE_CMD_CONFIRM, 3000, 100));
            QVERIFY2(now() - start >= 2000 && now() - start <= 2600, qPrintable(QString::number(now() - start)));
            double_->finish();
        }
        QVERIFY(runTo(Care::CARE_STATE_IDLE, 10000));
        QCOMPARE(states, expected);
        QStringList got = double_->calls;
        got.removeAll("slot_CleanerInChamber");
        if (busy)
            QVERIFY(got.count("finishRinseHome start") > 1);
        got.removeDuplicates();
        QVERIFY2(got == calls, qPrintable(got.join(", ")));
        // Idle at last, all valves released (everything the display queued
        // has reached the simulator: the link thread writes it).
        delivered();
        QCOMPARE(sent(PUMP_COMMAND).last(), QByteArray::fromHex("0000000000000000050000"));
    }

    // The boards ready to control: the power-up chamber rinse starts when the
    // unit has liquid cleaner in the chamber and the engine is idle.
    void boardsReady_data()
    {
        QTest::addColumn<bool>("rinseNeeded");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("starts");
        QTest::newRow("cleaner in the chamber, idle") << true << 0 << true;
        QTest::newRow("no cleaner in the chamber") << false << 0 << false;
        QTest::newRow("cleaner in the chamber, busy") << true << 125 << false;
    }

    void boardsReady()
    {
        QFETCH(bool, rinseNeeded);
        QFETCH(int, from);
        QFETCH(bool, starts);
        double_->rinseNeeded = rinseNeeded;
        engine->careStateSet(Care::enum_CareState(from));
        emit ControlBoard.sig_IOBoardsReadyToControlChanged();
        const bool ready = ControlBoard.ioBoardsReadyToControl();
        QCOMPARE(int(engine->careStateGet()), starts && ready ? 158 : from);
        engine->careStateSet(Care::CARE_STATE_IDLE);
    }

    // A refused periodic finish rinse is asked for again every 10 s; an accepted one is not.
    void finishRinseRequests_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QVector<int>>("counts");
        QTest::newRow("refused") << false << QVector<int>{1, 1, 2, 3};
        QTest::newRow("accepted") << true << QVector<int>{1, 1, 1, 1};
    }

    void finishRinseRequests()
    {
        QFETCH(bool, accept);
        QFETCH(QVector<int>, counts);
        double_->accept = accept;
        auto asked = [this] { return double_->calls.count("periodicFinishRinseCmd start"); };
        emit double_->sig_FinishRinseRequest();
        QCOMPARE(asked(), counts[0]);
        advance(9999);
        QCOMPARE(asked(), counts[1]);
        advance(1);
        QCOMPARE(asked(), counts[2]);
        advance(10000);
        QCOMPARE(asked(), counts[3]);
    }
};

DU_TEST_MAIN(TestCareRinseTimeline)
#include "tst_carerinsetimeline.moc"
