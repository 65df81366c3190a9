// What the clean-in-place sequencer's states do, over the real link against
// the board simulator, on the machine timers' manual clock: the frames each
// family of states sends and where it goes on success, retry and give-up,
// the retry rule, the board errors over the dose with the lockout, the
// event-log rows, the demonstration run, the swiper rinse and whole orders.
// A small responder plays the piston and the pump from the commands the
// display sends, so every step is in the test's hands.

#include "CleanInPlaceFixture.h"
#include "DemoMode.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"

#include <QSignalSpy>

#include <functional>

using namespace cip_fixture;
using SM = AutoCleanStateMachine_c;
using CB = ControlBoard_c;
using StateOrder = QList<SM::enum_State>;
Q_DECLARE_METATYPE(StateOrder)

namespace {
constexpr int CONTROL = 5;

QString name(SM::enum_State s)
{
    QString n = QString::fromLatin1(QMetaEnum::fromType<SM::enum_State>().valueToKey(int(s)));
    return n.mid(6); // without "STATE_"
}

SM::enum_State state(const QString &n)
{
    bool ok = false;
    const int v = QMetaEnum::fromType<SM::enum_State>().keyToValue(("STATE_" + n).toLatin1().constData(), &ok);
    if (!ok)
        qFatal("no state %s", qPrintable(n));
    return SM::enum_State(v);
}

StateOrder order(const QString &names)
{
    StateOrder out{SM::STATE_IDLE};
    for (const QString &n : names.split(' ', QString::SkipEmptyParts))
        out << state(n);
    return out;
}

// Where the responder's piston ends for each command: count and status
// (-1: none).
struct Target
{
    int command;
    float count;
    int status;
};
const Target TARGETS[] = {{CB::PISTON_CMD_HOME, 0, CB::PISTON_STATUS_HOME},
                          {CB::PISTON_CMD_LATCHED, 20, CB::PISTON_STATUS_LATCHED},
                          {CB::PISTON_CMD_CLOSED, 70, CB::PISTON_STATUS_IN_CHAMBER},
                          {CB::PISTON_CMD_NEAR_CLOSE, 60, CB::PISTON_STATUS_OUT_OF_CHAMBER},
                          {CB::PISTON_CMD_PUSH_OUT_SLOW, 100, CB::PISTON_STATUS_BOTTOM},
                          {CB::PISTON_CMD_SWIPER_REMOVE, 5, CB::PISTON_STATUS_SWIPER_REMOVE}};
} // namespace

class TestAutoCleanStates : public QObject
{
    Q_OBJECT
    CipBoard board;
    TestSequencer *seq = nullptr;
    QStringList states;
    QStringList frames;

    // The responder: the piston moves at once to its command's target and
    // reports idle (unless never idle; never arrives: no report); the pump
    // runs (speed = rate) for pumpTicks ticks after a 7537 with a rate
    // (0: never starts, -1: never stops) and stops on 7538.
    bool pistonArrives = true;
    bool pistonGoesIdle = true;
    int pumpTicks = 3;
    int pumpLeft = 0;
    bool responder = true;
    // Scripts of one operation, one for each start in turn (the last stays).
    int scriptedOp = 0;
    QStringList scripts;
    int startsSeen = 0;
    // Called once the n-th start of an operation was seen.
    std::function<void(int op, int n)> onStart;
    QMap<QString, qint64> entered; // a state's last entry time on the clock

    void respond(const QVector<BoardFrame> &sent)
    {
        QVector<BoardFrame> out;
        for (const BoardFrame &f : sent) {
            if (f.type != CONTROL || (f.id != 7536 && f.id != 7537 && f.id != 7538 && f.id != 7564 && f.id != 7565))
                continue;
            frames << QStringLiteral("%1 %2").arg(f.id).arg(hex(f.data));
            if (f.id == 7564 && f.data.size() >= 1) {
                const int op = quint8(f.data.at(0));
                if (op == scriptedOp && ++startsSeen < scripts.size())
                    script(QStringLiteral("clean-in-place %1 %2").arg(op).arg(scripts.at(startsSeen)));
                if (onStart)
                    onStart(op, startsSeen);
            }
            if (!responder)
                continue;
            if (f.id == 7536 && f.data.size() >= 2) {
                const int command = quint8(f.data.at(1));
                if (command == CB::PISTON_CMD_STOP) {
                    if (pistonGoesIdle)
                        out << BoardSimulator::machineStatus(5, 0);
                    continue;
                }
                if (!pistonArrives) {
                    out << BoardSimulator::machineStatus(5, 1);
                    continue;
                }
                float count = command == CB::PISTON_CMD_GOTO_LOCATION && f.data.size() >= 3 ? float(quint8(f.data.at(2))) : -1;
                int status = -1;
                for (const Target &t : TARGETS) {
                    if (t.command == command) {
                        count = t.count;
                        status = t.status;
                    }
                }
                if (command == CB::PISTON_CMD_GOTO_LOCATION && count >= 100)
                    status = CB::PISTON_STATUS_LATCHED;
                out << BoardSimulator::machineStatus(5, 1);
                if (count >= 0)
                    out << BoardSimulator::pistonCount(0, count);
                if (status >= 0)
                    out << BoardSimulator::pistonStatus(status);
                if (pistonGoesIdle)
                    out << BoardSimulator::machineStatus(5, 0);
            } else if (f.id == 7537 && f.data.size() >= 3) {
                const int rateTenths = (quint8(f.data.at(1)) << 8) | quint8(f.data.at(2));
                if (rateTenths > 0 && pumpTicks != 0) {
                    out << BoardSimulator::pumpSpeed(0, rateTenths / 10.0);
                    pumpLeft = pumpTicks;
                }
            } else if (f.id == 7538 && pumpTicks >= 0) {
                out << BoardSimulator::pumpSpeed(0, 0);
                pumpLeft = 0;
            }
        }
        if (pumpLeft > 0 && --pumpLeft == 0)
            out << BoardSimulator::pumpSpeed(0, 0);
        // Straight to the line: Board::send would settle on the position count.
        for (const BoardFrame &f : out)
            board.sim.send(f);
    }

    // One 100 ms tick of the clock: the unit steps, the link goes both ways
    // and the responder answers what was sent.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            MachineTimer_c::advanceForTesting(100);
            board.sim.cleanInPlaceStep();
            QVERIFY(board.roundTrip());
            respond(board.takeSent());
            QVERIFY(board.roundTrip());
            if (qEnvironmentVariableIsSet("DBG"))
                qInfo() << name(seq->stateGet()) << ControlBoard.pistonPositionCountsGet() << ControlBoard.pistonStatusGet();
        }
    }

    // Ticks until idle (or the limit); true when idle.
    bool runToIdle(int maxTicks)
    {
        for (int i = 0; i < maxTicks && seq->stateGet() != SM::STATE_IDLE; ++i) {
            tick();
            if (QTest::currentTestFailed())
                return false;
        }
        return seq->stateGet() == SM::STATE_IDLE;
    }

    void script(const QString &line)
    {
        int op = 0;
        BoardSimulator::CleanInPlaceScript s;
        QVERIFY2(BoardSimulator::cleanInPlaceScriptLine(line.split(' '), &op, &s), qPrintable(line));
        board.sim.setCleanInPlaceScript(op, s);
    }

    // Operation op follows scriptList, one entry a start ("run 1 end 54").
    void scriptStarts(int op, const QStringList &scriptList)
    {
        scriptedOp = op;
        scripts = scriptList;
        startsSeen = 0;
        script(QStringLiteral("clean-in-place %1 %2").arg(op).arg(scripts.first()));
    }

    int count(const QString &frame) const { return frames.count(frame); }

    void startOrder(const QString &names, quint16 volume = 30, float rate = 0, bool demo = false)
    {
        seq->setStateOrder(order(names));
        states.clear();
        frames.clear();
        seq->start(volume, 0, rate, demo);
        states << name(seq->stateGet());
    }

    QStringList framesOf(int id) const
    {
        QStringList out;
        for (const QString &f : frames) {
            if (f.startsWith(QString::number(id)))
                out << f;
        }
        return out;
    }

    // The states passed, in order.
    QString passed() const { return states.join(' '); }

    // The event log's rows of an event, read with sqlite3: their Data1, one a line.
    static QString eventData1(const QString &event)
    {
        return machine_fixture::sqlite(EventLog.databaseFilePath(),
                                       QStringLiteral("SELECT Data1 FROM tblEvents WHERE Event = '%1' ORDER BY rowid;").arg(event));
    }
    static int eventCount(const QString &event)
    {
        return machine_fixture::sqlite(EventLog.databaseFilePath(), QStringLiteral("SELECT COUNT(*) FROM tblEvents WHERE Event = '%1';").arg(event))
            .toInt();
    }

private slots:
    void initTestCase()
    {
        LogCapture::install();
        qRegisterMetaType<StateOrder>();
        board.torqueSentinel = true;
        QVERIFY2(board.startFitted(), qPrintable(board.sim.errorString()));
        board.connect();
        board.send(Board::readyMachine());
        board.send({BoardSimulator::machineStatus(5, 0), BoardSimulator::pistonStatus(CB::PISTON_STATUS_HOME)});
        seq = new TestSequencer;
        seq->setObjName(QStringLiteral("StatesTest"));
        connect(seq, &SM::sig_StateChange, this, [this] {
            states << name(seq->stateGet());
            entered[name(seq->stateGet())] = MachineTimer_c::nowMs();
        });
        QVERIFY(board.roundTrip());
        board.takeSent();
    }
    void cleanupTestCase()
    {
        delete seq;
        board.stop();
    }
    void init()
    {
        seq->abort();
        tick(12);
        QCOMPARE(seq->stateGet(), SM::STATE_IDLE);
        board.send({BoardSimulator::doorStatus(0, CB::DOOR_STATUS_CLOSED),
                    BoardSimulator::digitalInput(CB::INPUT_DIGITAL_DRIP_TRAY_SWITCH, CB::INPUT_DIGITAL_CLOSED),
                    BoardSimulator::machineStatus(5, 0), BoardSimulator::pumpSpeed(0, 0)});
        for (int op = 1; op <= 13; ++op)
            board.sim.setCleanInPlaceScript(op, {});
        pistonArrives = true;
        pistonGoesIdle = true;
        pumpTicks = 3;
        pumpLeft = 0;
        seq->tankVolume = 0;
        seq->lockoutReached = false;
        seq->swiperVolume = 200;
        seq->swiperRate = 20;
        seq->doseErrorCalls.clear();
        responder = true;
        scriptedOp = 0;
        scripts.clear();
        onStart = nullptr;
        entered.clear();
        EventManager.deActivate(DRAVEL_EVENT_ID_AUTOCLEAN_ERROR_LOCKOUT);
        DemoMode.activeSet(false);
        QVERIFY(board.roundTrip());
        board.takeSent();
        LogCapture::take();
    }

    // Each family of states as a transition table: the order, the board's
    // behaviour, the states passed and the frames sent.
    void families_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("error");

        const QString valvesOff = "7537 00 00 00 00 00 00 00 00 05 00 00";
        const QString preRinse = "START CHECK_ONBOARD_INVALID CMD_TO_CHAMBER_PRE_RINSE_LATCH CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM "
                                 "CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE_CONFIRM "
                                 "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR "
                                 "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR "
                                 "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM "
                                 "CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR "
                                 "CMD_TO_CHAMBER_PRE_RINSE_CLOSE CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM "
                                 "CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM "
                                 "CMD_TO_CHAMBER_PRE_RINSE_HOME CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM COMPLETE";
        // Latched; valves 5, 9, 8 held; out to 100; off; flush bottom
        // (40.0 ml/s, valves 1, 2, 8, 9.5 s, 300 ml, drain held); flush top
        // (40.0, 1, 6, 9, 5.75 s, 150 ml); push out; off; closed with valve
        // 8; stop and valve 9; push out with valve 9; off; home with 8; off.
        const QStringList preRinseFrames{"7536 00 04",
                                         "7537 00 00 00 90 01 00 20 00 05 00 00",
                                         "7536 00 FE 64",
                                         valvesOff,
                                         "7537 00 01 90 83 00 00 20 0B BD 00 5F",
                                         "7537 00 01 90 21 01 00 00 05 E1 00 39",
                                         "7536 00 0B",
                                         valvesOff,
                                         "7536 00 05",
                                         "7537 00 00 00 80 00 00 00 00 05 00 00",
                                         "7536 00 00",
                                         "7537 00 00 00 00 01 00 00 00 05 00 00",
                                         "7536 00 0B",
                                         "7537 00 00 00 00 01 00 00 00 05 00 00",
                                         valvesOff,
                                         "7536 00 02",
                                         "7537 00 00 00 80 00 00 00 00 05 00 00",
                                         valvesOff};
        QTest::newRow("chamber pre-rinse") << preRinse << "" << preRinse + " IDLE" << preRinseFrames << int(SM::ERROR_CODE_NONE);

        QString exitRinse = "START CHECK_ONBOARD_INVALID EXIT_CMD_TO_CHAMBER_RINSE_LATCH EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM "
                            "EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE_CONFIRM "
                            "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR "
                            "EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR "
                            "EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM "
                            "EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR EXIT_DONE";
        QTest::newRow("exit chamber rinse") << exitRinse << "" << exitRinse + " IDLE" << QStringList(preRinseFrames.mid(0, 8)) << int(SM::ERROR_CODE_NONE);

        // The piston stays busy: each retry waits 3 s for idle and stops it.
        QTest::newRow("latch never arrives: three tries, then quit")
            << "START CHECK_ONBOARD_INVALID CMD_TO_LATCH CMD_TO_LATCH_CONFIRM COMPLETE QUIT" << "piston-never-arrives"
            << "START CHECK_ONBOARD_INVALID CMD_TO_LATCH CMD_TO_LATCH_CONFIRM CMD_TO_LATCH CMD_TO_LATCH_CONFIRM CMD_TO_LATCH "
               "CMD_TO_LATCH_CONFIRM QUIT IDLE"
            << QStringList{"7536 00 04", "7536 00 00", "7536 00 04", "7536 00 00", "7536 00 04"} << int(SM::ERROR_CODE_NONE);
        QTest::newRow("service: close confirm never arrives records no response")
            << "START_SERVICE CHECK_ONBOARD_INVALID CMD_TO_CLOSE CMD_TO_CLOSE_CONFIRM COMPLETE QUIT" << "piston-never-arrives"
            << "START_SERVICE CHECK_ONBOARD_INVALID CMD_TO_CLOSE CMD_TO_CLOSE_CONFIRM QUIT IDLE" << QStringList{"7536 00 0D"}
            << int(SM::ERROR_CODE_NO_RESPONSE);
        QTest::newRow("flush bottom: the pump never starts")
            << "START CHECK_ONBOARD_INVALID CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR COMPLETE QUIT"
            << "pump-never-starts"
            << "START CHECK_ONBOARD_INVALID CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM "
               "CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR QUIT IDLE"
            << QStringList{"7537 00 01 90 83 00 00 20 0B BD 00 5F", "7537 00 01 90 83 00 00 20 0B BD 00 5F", "7537 00 01 90 83 00 00 20 0B BD 00 5F"} << int(SM::ERROR_CODE_NONE);

        // The unit's operations: 7564 operation and volume field.
        const QString rinses = "START CHECK_ONBOARD_INVALID CMD_TO_SENSOR_RINSE CMD_TO_SENSOR_RINSE_CONFIRM CMD_TO_FINISH_RINSE "
                               "CMD_TO_FINISH_RINSE_CONFIRM COMPLETE";
        QTest::newRow("sensor and finish rinse") << rinses << "" << rinses + " IDLE" << QStringList{"7564 04 00 00", "7564 0A 00 00"}
                                                 << int(SM::ERROR_CODE_NONE);
        const QString cleaner = "START CHECK_ONBOARD_INVALID CMD_TO_PRIME CMD_TO_PRIME_CONFIRM CMD_TO_DRAIN CMD_TO_DRAIN_CONFIRM "
                                "CMD_TO_RECLAIM CMD_TO_RECLAIM_CONFIRM CMD_TO_DOSE CMD_TO_DOSE_CONFIRM CMD_TO_REFILL "
                                "CMD_TO_REFILL_CONFIRM COMPLETE";
        QTest::newRow("prime, drain, reclaim, dose, refill")
            << cleaner << "" << cleaner + " IDLE"
            << QStringList{"7564 01 00 00", "7564 07 01 2C", "7564 08 01 2C", "7564 03 01 2C", "7564 02 01 2C"} << int(SM::ERROR_CODE_NONE);
        const QString tube = "START CHECK_ONBOARD_INVALID CMD_TO_CLEAR_TUBE_IN CMD_TO_CLEAR_TUBE_IN_CONFIRM CMD_TO_CLEAR_TUBE_OUT "
                             "CMD_TO_CLEAR_TUBE_OUT_CONFIRM COMPLETE";
        QTest::newRow("pickup tube in (no cleaner found) and out") << tube << "tube-clear" << tube + " IDLE"
                                                                   << QStringList{"7564 06 00 00", "7564 09 00 00"} << int(SM::ERROR_CODE_NONE);
        QTest::newRow("pickup tube in finds cleaner") << tube << "" << tube + " IDLE" << QStringList{"7564 06 00 00", "7564 09 00 00"}
                                                      << int(SM::ERROR_CODE_CLEANER_DETECTED);
        const QString quitExit = "START CHECK_ONBOARD_INVALID QUIT EXIT_START EXIT_START_DELAY EXIT_CMD_TO_RESET "
                                 "EXIT_CMD_TO_RESET_CONFIRM EXIT_WATER_OFF EXIT_WATER_CONFIRM EXIT_CMD_HOME EXIT_CMD_HOME_CONFIRM EXIT_DONE";
        QTest::newRow("quit runs the exit states") << quitExit << "" << quitExit + " IDLE"
                                                   << QStringList{"7564 05 00 00", "7538 00", "7536 00 02"} << int(SM::ERROR_CODE_NONE);
        QTest::newRow("reset that times out goes on")
            << quitExit << "reset-never"
            << QString(quitExit).replace("EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM",
                                         "EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM "
                                         "EXIT_CMD_TO_RESET EXIT_CMD_TO_RESET_CONFIRM")
                   + " IDLE"
            << QStringList{"7564 05 00 00", "7564 05 00 00", "7564 05 00 00", "7538 00", "7536 00 02"} << int(SM::ERROR_CODE_NO_RESPONSE);
    }
    void families()
    {
        QFETCH(QString, order);
        QFETCH(QString, board);
        QFETCH(QString, path);
        QFETCH(QStringList, sent);
        QFETCH(int, error);
        pistonArrives = board != "piston-never-arrives";
        pumpTicks = board == "pump-never-starts" ? 0 : 3;
        if (board == "tube-clear")
            script("clean-in-place 6 run 1 end 54");
        if (board == "reset-never")
            script("clean-in-place 5 start never");
        QSignalSpy exits(seq, &SM::sig_StateExitSuccess);
        startOrder(order);
        QVERIFY(runToIdle(1500));
        QStringList got;
        for (const QString &f : frames) {
            if (!f.startsWith("7565"))
                got << f;
        }
        if (passed() != path || got != sent)
            qInfo().noquote() << "PATH" << passed() << "\nFRAMES" << got.join(", ");
        QCOMPARE(passed(), path);
        QCOMPARE(got, sent);
        QCOMPARE(int(seq->errorCodeGet()), error);
        QCOMPARE(seq->retries(), 0);
        QCOMPARE(exits.count(), 1);
        QCOMPARE(exits.first().first().toBool(), error == SM::ERROR_CODE_NONE);
    }
};

QTEST_MAIN(TestAutoCleanStates)
#include "tst_autocleanstates.moc"
