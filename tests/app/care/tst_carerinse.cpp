// The care engine's starts and aborts, its movement and pumping checks, the
// cleaning temperature and the rinse from start to complete over the real
// link and the board simulator (its piston and pump models), the
// clean-in-place double and the manual clock.
#include "CareEngineFixture.h"

#include "AppPaths.h"
#include "CareLog.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "Model.h"
#include "PythonIni.h"

#include <QDir>

#include <QSettings>

using namespace care_fixture;

namespace {

constexpr int PUMP_COMMAND = 7537, PISTON_COMMAND = 7536;

// The pump command with a whole volume in millilitres (0: none).
QByteArray pumpBytes(int rate, quint32 bits, int time, int volume)
{
    return pumpCommandBytes(rate, bits, time, volume == 0 ? 5 : volume * 10 + 5);
}

QByteArray stop(quint32 bits) { return pumpBytes(0, bits, 0, 0); }

} // namespace

class TestCareRinse : public QObject, public CareEngineFixture
{
    Q_OBJECT

    QVector<QByteArray> sent(int id) const { return sentControl(id); }

    // Runs the engine until it is back in idle (or the time is up) in
    // steps of 250 ms, 10 ms of real time each: the simulator's piston and
    // pump run on real time (a move 200 ms, a pump run 150 ms). The clock
    // waits for the commands of each step to reach the simulator, and the
    // next step for its answers to reach the model (advance), so the 5 s
    // a pump or piston has to start is never run through while its
    // command is still on its way.
    bool runToIdle(qint64 maxMs)
    {
        for (qint64 t = 0; t < maxMs; t += 250) {
            advance(250);
            QTest::qWait(10);
            delivered();
            if (engine->careStateGet() == Care::CARE_STATE_IDLE)
                return true;
        }
        return false;
    }

    // Runs until the engine reaches state (or the time is up).
    bool runTo(int state, qint64 maxMs, qint64 step = 250)
    {
        for (qint64 t = 0; t < maxMs; t += step) {
            if (int(engine->careStateGet()) == state)
                return true;
            advance(step);
        }
        return int(engine->careStateGet()) == state;
    }

    // The board reports them (also when the display asks again).
    void features(bool chiller, bool direct)
    {
        board.sim.setFeatures({{0, chiller ? 2 : 1}, {6, 1}, {7, direct ? 2 : 1}});
        board.send({BoardSimulator::feature(0, chiller ? 2 : 1), BoardSimulator::feature(7, direct ? 2 : 1)});
        QTRY_COMPARE(ControlBoard.chillerPresentGet(), chiller);
        QTRY_COMPARE(ControlBoard.directHotWaterValveGet(), direct);
    }

    int careLogRows(const QString &event)
    {
        CareLog.selectQuery();
        int rows = 0;
        SqlQueryModel_c *model = CareLog.getModel();
        for (int r = 0; r < model->rowCount(); ++r)
            rows += model->data(model->index(r, 0), Qt::UserRole + 1 + 4).toString() == event ? 1 : 0;
        return rows;
    }

    QSettings *records() const { return new QSettings(engine->careDataFilePath(), QSettings::IniFormat); }

private slots:
    void initTestCase()
    {
        QVERIFY2(startBoard(), qPrintable(board.sim.errorString()));
        board.sim.setPistonStepMs(100);
        board.sim.setPumpRunMs(150);
        QDir().mkpath(AppPaths.databaseWorkingGet(false));
        CareLog.init();
    }

    void init()
    {
        board.sim.setPistonStuck(false);
        board.sim.setPistonClosesOutside(false);
        board.sim.setPumpNeverStarts(false);
        board.sim.setPumpError(0);
        board.send({BoardSimulator::machineError(4, 0), BoardSimulator::machineStatus(4, 0), BoardSimulator::machineStatus(5, 0),
                    BoardSimulator::tankTemperature(0, 0.5)});
        features(false, false);
        newEngine();
        recordStates(this);
    }

    void cleanup() { dropEngine(); }

    void cleanupTestCase() { board.stop(); }

    // Which start or abort is taken in which state.
    void startsAndAborts_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("startClean idle") << "startClean" << 0 << 47;
        QTest::newRow("startClean tablet wait") << "startClean" << 46 << 47;
        QTest::newRow("startClean complete") << "startClean" << 146 << 47;
        QTest::newRow("startClean during a rinse") << "startClean" << 125 << 125;
        QTest::newRow("startRinse idle") << "startRinse" << 0 << 119;
        QTest::newRow("startRinse complete") << "startRinse" << 146 << 119;
        QTest::newRow("startRinse rinse-wait") << "startRinse" << 160 << 119;
        QTest::newRow("startRinse rinse-wait door") << "startRinse" << 161 << 161;
        QTest::newRow("startRinse rinse-wait tray") << "startRinse" << 162 << 162;
        QTest::newRow("startSwiperClean idle") << "startSwiperClean" << 0 << 1;
        QTest::newRow("startSwiperClean complete") << "startSwiperClean" << 146 << 146;
        QTest::newRow("startRinseWait idle") << "startRinseWait" << 0 << 160;
        QTest::newRow("startRinseWait during a clean") << "startRinseWait" << 61 << 61;
        QTest::newRow("abort") << "abort" << 125 << 163;
        QTest::newRow("rinseAbort") << "rinseAbort" << 125 << 163;
        QTest::newRow("cleanAbort") << "cleanAbort" << 61 << 163;
        QTest::newRow("cleanRinseAbort tablet wait") << "cleanRinseAbort" << 46 << 163;
        QTest::newRow("cleanRinseAbort heating") << "cleanRinseAbort" << 48 << 163;
        QTest::newRow("swiperAbort") << "swiperAbort" << 5 << 171;
    }

    void startsAndAborts()
    {
        QFETCH(QString, operation);
        QFETCH(int, from);
        QFETCH(int, to);
        engine->careStateSet(Care::enum_CareState(from));
        QVERIFY(QMetaObject::invokeMethod(engine.data(), qPrintable(operation)));
        QCOMPARE(int(engine->careStateGet()), to);
        QScopedPointer<QSettings> ini(records());
        if (operation == "cleanRinseAbort")
            QCOMPARE(ini->value("Rinse/InterruptedActive").toString(), from >= 48 ? QString("true") : QString("false"));
        if (operation == "cleanAbort")
            QCOMPARE(ini->value("Clean/InterruptedActive").toString(), QString("true"));
        if (operation == "startRinse" && to == 119)
            QVERIFY(engine->rinseOnlyGet());
        QCOMPARE(engine->rinsePendingGet(), operation == "startRinseWait" && from == 61);
    }

    // A rinse-wait asked for during a clean starts once the engine is idle.
    void rinseWaitPending()
    {
        engine->careStateSet(Care::CARE_STATE_CLEANING_FILL_CHAMBER);
        engine->startRinseWait();
        QCOMPARE(engine->careStateGet(), Care::CARE_STATE_CLEANING_FILL_CHAMBER);
        engine->stateCodeSet(Care::CARE_STATE_RINSE_WAIT_START, {});
        engine->careStateSet(Care::CARE_STATE_IDLE);
        advance(500);
        QCOMPARE(engine->careStateGet(), Care::CARE_STATE_RINSE_WAIT_START);
    }

    // The movement and pumping checks.
    void movementAndPumping_data()
    {
        QTest::addColumn<QString>("check");
        QTest::addColumn<bool>("started");
        QTest::addColumn<qint64>("since");
        QTest::addColumn<int>("expected");
        QTest::newRow("piston 5000 ms") << "piston" << false << qint64(5000) << int(Care::MOVEMENT_NOT_STARTED);
        QTest::newRow("piston 5001 ms") << "piston" << false << qint64(5001) << int(Care::MOVEMENT_TIMEOUT);
        QTest::newRow("piston door and tray") << "piston door tray" << true << qint64(0) << int(Care::MOVEMENT_STOPPED_DOOR);
        QTest::newRow("piston tray") << "piston tray" << true << qint64(0) << int(Care::MOVEMENT_STOPPED_DRIP_TRAY_REMOVED);
        QTest::newRow("piston stopped") << "piston" << true << qint64(0) << int(Care::MOVEMENT_COMPLETE);
        QTest::newRow("pump 5000 ms") << "pump" << false << qint64(5000) << int(Care::PUMPING_NOT_STARTED);
        QTest::newRow("pump 5001 ms") << "pump" << false << qint64(5001) << int(Care::PUMPING_TIMEOUT);
        QTest::newRow("pump error") << "pump error" << true << qint64(0) << int(Care::PUMPING_ERROR);
        QTest::newRow("pump stopped") << "pump" << true << qint64(0) << int(Care::PUMPING_COMPLETE);
    }

    void movementAndPumping()
    {
        if (now() < 10000)
            advance(10000);
        QFETCH(QString, check);
        QFETCH(bool, started);
        QFETCH(qint64, since);
        QFETCH(int, expected);
        machine(check.contains("door") ? 1 : 2, check.contains("tray") ? 1 : 2, 2);
        if (check.contains("error"))
            board.send({BoardSimulator::machineError(4, 12)});
        QCOMPARE(ControlBoard.waterPumpErrorGet() != ControlBoard_c::WATER_PUMP_ERROR_NONE, check.contains("error"));
        const quint64 begin = quint64(now() - since);
        bool flag = started;
        const int got = check.startsWith("piston") ? int(engine->PistonMovementStopped(&flag, begin))
                                                   : int(engine->PumpingStopped(&flag, begin));
        QCOMPARE(got, expected);
        machine(2, 2, 2);
    }

    // The finish tank against the cleaning temperature; the cleaning set point sent.
    void temperatures()
    {
        const QVector<QPair<double, bool>> cases{{93.9, false}, {94.0, true}, {0.5, true}, {110.0, true}};
        for (const auto &c : cases) {
            board.send({BoardSimulator::tankTemperature(0, c.first)});
            QVERIFY2(engine->tanksAtCleaningTempStatusGet() == c.second, qPrintable(QString::number(c.first)));
        }
        board.sim.clearReceived();
        engine->activateCleaningTemperature(true);
        QTRY_VERIFY(!board.sim.received().isEmpty());
        board.settle();
        int setPoints = 0;
        for (const BoardFrame &f : board.sim.received())
            setPoints += f.id == 245 && f.data.mid(1) == QByteArray::fromHex("03c0");
        QVERIFY(setPoints >= 1);
        engine->activateCleaningTemperature(false);
    }

    // A rinse alone on each machine variant: the pump and piston commands
    // each state sends, in order, and the states it goes through.
    void rinse_data()
    {
        QTest::addColumn<bool>("chiller");
        QTest::addColumn<bool>("direct");
        QTest::newRow("neither") << false << false;
        QTest::newRow("chiller") << true << false;
        QTest::newRow("direct valve") << false << true;
        QTest::newRow("both") << true << true;
    }

    void rinse()
    {
        QFETCH(bool, chiller);
        QFETCH(bool, direct);
        features(chiller, direct);
        const int completedBefore = careLogRows("Rinse Complete");
        const int lifetimeBefore = PythonIni::read(engine->careDataFilePath()).value("Rinse/LifeTimeCount").toInt();
        engine->startRinse();
        QVERIFY2(runToIdle(90000), qPrintable(engine->careStateNameGet()));
        board.settle();
        // A rinse alone: its record and one care-log row.
        QCOMPARE(careLogRows("Rinse Complete"), completedBefore + 1);
        QCOMPARE(PythonIni::read(engine->careDataFilePath()).value("Rinse/LifeTimeCount").toInt(), lifetimeBefore + 1);

        QVector<QByteArray> pump{
            pumpBytes(30, INLET | FILL | DRAIN, 30, 325), stop(DRAIN), // 125
            stop(DRAIN),                                                // 126
            pumpBytes(30, INLET | TOP | VENT, 20, 200), stop(DRAIN),   // 127
            pumpBytes(40, INLET | FILL | DRAIN | DISPENSE | VENT, 20, 200), stop(DRAIN), // 129
        };
        if (chiller)
            pump << pumpBytes(30, INLET | FILL | DRAIN | VENT | DISPENSE | CH_IN | CH_OUT, 20, 200) << stop(DRAIN) // 130
                 << pumpBytes(20, INLET | FILL | DRAIN | VENT | DISPENSE | CH_IN, 20, 200) << stop(DRAIN);         // 131
        pump << pumpBytes(40, INLET | DRAIN | BYPASS | AMBIENT, 10, 100) << stop(DRAIN); // 133
        if (direct)
            pump << pumpBytes(40, INLET | DIRECT, 10, 100) << stop(DRAIN); // 134
        pump << pumpBytes(40, INLET | FILL | DRAIN | VENT | DISPENSE | BYPASS | AMBIENT | (chiller ? CH_IN | CH_OUT : 0), 20, 200)
             << stop(DRAIN)                                                      // 135
             << stop(DISPENSE)                                                   // 136
             << stop(DRAIN | VENT | DISPENSE | (chiller ? CH_IN | CH_OUT : 0))   // 137
             << stop(VENT)                                                       // 138
             << stop(DISPENSE)                                                   // 139
             << stop(DRAIN)                                                      // 144
             << stop(0)                                                          // 145
             << stop(0);                                                         // 146, finished
        const QVector<QByteArray> gotPump = sent(PUMP_COMMAND);
        for (int i = 0; i < qMax(gotPump.size(), pump.size()); ++i) {
            const QByteArray got = gotPump.value(i), want = pump.value(i);
            QVERIFY2(got == want, qPrintable(QString("pump command %1: %2, expected %3").arg(i).arg(QString(got.toHex())).arg(QString(want.toHex()))));
        }

        // 124 close, 136 push out, 137 to its location and latched, 138 push out, 144 home.
        const QVector<QByteArray> piston{QByteArray::fromHex("0005"), QByteArray::fromHex("000b"),
                                         QByteArray::fromHex(chiller ? "00fe6b" : "00fe75"), QByteArray::fromHex("0004"),
                                         QByteArray::fromHex("000b"), QByteArray::fromHex("0002")};
        QCOMPARE(sent(PISTON_COMMAND), piston);

        // The piston was home at 123: no command, straight on; 140 to 144 without the unit's rinse.
        QVector<int> expected{119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 144, 145, 146, 0};
        QCOMPARE(states, expected);
        QVERIFY(double_->calls.isEmpty() || !double_->calls.join(",").contains("finishRinseHome"));
        QCOMPARE(engine->tickIntervalGet(), 500);
        QVERIFY(!engine->rinseStartedGet());
    }
};

DU_TEST_MAIN(TestCareRinse)
#include "tst_carerinse.moc"
