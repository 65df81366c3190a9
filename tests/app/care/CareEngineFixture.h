#pragma once

// The care engine over the real link and the board simulator, with the
// scriptable clean-in-place unit and the machine timers' manual clock: the
// fixture of the engine's tests (a test class derives from QObject and it).
#include "AppPaths.h"
#include "AutoCleanDouble.h"
#include "CareCleaning.h"
#include "DateTime.h"
#include "MachineFixture.h"

#include <QElapsedTimer>
#include <memory>
#include <QMetaEnum>
#include <QThread>
#include <QTimer>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace care_fixture {

using namespace machine_fixture;
using Care = CareCleaning_c;
using Unit = AutoCleanContract_c;

inline qint64 now() { return MachineTimer_c::nowMs(); }

// The pump command 7537 as the board receives it: 0, rate x10, the valve
// bits (four bytes, lowest first), the volume field ((volume + 0.5) x10),
// time x10.
inline QByteArray pumpCommandBytes(int rate, quint32 bits, int time, int volumeField)
{
    const int r = rate * 10, t = time * 10;
    QByteArray d(1, 0);
    d.append(char(r >> 8)).append(char(r & 0xFF));
    for (int i = 0; i < 4; ++i)
        d.append(char((bits >> (8 * i)) & 0xFF));
    d.append(char(volumeField >> 8)).append(char(volumeField & 0xFF));
    d.append(char(t >> 8)).append(char(t & 0xFF));
    return d;
}

// The board's valve bits: inlet 0x1, fill 0x2, bypass 0x4, dispense 0x10,
// top piston 0x20, ambient 0x40, drain 0x80, vent 0x100, chiller in 0x200,
// chiller out 0x400, direct 0x8000.
enum : quint32 {
    INLET = 0x1, FILL = 0x2, BYPASS = 0x4, DISPENSE = 0x10, TOP = 0x20, AMBIENT = 0x40, DRAIN = 0x80, VENT = 0x100,
    CH_IN = 0x200, CH_OUT = 0x400, DIRECT = 0x8000
};

// The rows of the heating timelines: hot tanks advance at once, cold ones after 240 s.
inline void heatingRows()
{
    QTest::addColumn<double>("celsius");
    QTest::addColumn<qint64>("held");
    QTest::newRow("hot") << 0.5 << qint64(0);
    QTest::newRow("cold") << 20.0 << qint64(240000);
}

struct PassSeen {
    int state;
    bool entry;
    qint64 at;
};

struct CareEngineFixture {
    Board board;
    QScopedPointer<Care> engine;
    QScopedPointer<AutoCleanDouble_c> double_;
    QVector<PassSeen> seen;

    // The manual clock moved on, at most 2 s at a time: the link runs
    // on it too and counts the board lost 3 s after its last connection
    // management, so the board sends one before each step.
    void advance(qint64 ms, qint64 maxStep = 2000)
    {
        while (ms > 0) {
            const qint64 step = qMin<qint64>(ms, maxStep);
            board.sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
            board.settle();
            MachineTimer_c::advanceForTesting(step);
            ms -= step;
        }
    }

    // Waits until done (false when ms passed first), asleep in the event
    // loop until something arrives for it (a simulator's frame, the link's
    // queued report) or 2 ms pass: a fine poll (QTRY's 50 ms would be most
    // of a step) that leaves the processor to the link and the simulator.
    static bool waitUntil(const std::function<bool()> &done, int ms)
    {
        QElapsedTimer waited;
        waited.start();
        QTimer wake;
        wake.start(2);
        while (!done() && waited.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return done();
    }

    // Everything the display queued before it has reached the simulator
    // once the marker has (the link writes its queue in order): a piston
    // cycle-count request, which the simulator leaves unanswered here.
    void delivered() { QVERIFY2(waitUntil(displayMarker(), 30000), "the display's marker did not reach the board"); }
    // Sends the display's marker; the check that it has reached the board.
    // The marker carries a byte of its own (1 to 255, the next each time;
    // the program's own cycle-count requests carry 0): the board's periodic
    // status requests, queued before the marker and still on their way, are
    // not taken for it.
    quint8 markerByte = 0;
    std::function<bool()> displayMarker()
    {
        constexpr int REQUEST = 2, PISTON_CYCLES = 219;
        markerByte = quint8(markerByte % 255 + 1);
        const QByteArray mark(1, char(markerByte));
        auto from = std::make_shared<int>(board.sim.received().size());
        DisplayLink.txFormattedMsg(DL_MSG_REQUEST, PISTON_CYCLES, 1, &markerByte);
        return [this, from, mark] {
            const QVector<BoardFrame> &got = board.sim.received();
            for (*from = qMin(*from, got.size()); *from < got.size(); ++*from) {
                if (got.at(*from).id == PISTON_CYCLES && got.at(*from).type == REQUEST && got.at(*from).data == mark)
                    return true;
            }
            return false;
        };
    }

    // As advance, with the model's check for the board's reports polled
    // finely (about 1 ms a step in place of a 50 ms poll): for long
    // procedures. Each step, what the simulator sent has reached the display
    // (its marker came back) and what the display queued has reached the
    // simulator (delivered's marker) before the clock moves on, so that
    // neither a starved link thread nor a starved test leaves one side
    // behind while the clock runs on towards a time limit.
    // The simulator's motions take their next timed step (a pump run's end,
    // a piston move's next report) only once the engine has run a pass over
    // the last change of the pump or the piston: a short pump run could
    // otherwise start and end between two passes on a loaded machine, and
    // the engine, never seeing it run, would wait for it to its time limit.
    // While the simulator's piston moves or its pump runs (on real time)
    // the clock goes at most ten times as fast as real time, so that a quick
    // loop does not spend a move's or a pump run's time limit (15 s for
    // closing the chamber) in a run of a few hundred milliseconds. Once 2 s
    // of the clock have gone by with no change of the move or run, the clock
    // waits for its next change (up to 20 s of real time, once a change: on
    // a loaded machine the simulator falls behind the tenfold pace); a move
    // that outlasts that wait (a test's endless one) is then followed at the
    // tenfold pace again.
    qint64 busyClockMs = 0;
    bool busyWaited = false;
    int busyChanges = -1;
    int motionChangesSeen = 0;
    void advanceQuickly(qint64 ms, qint64 maxStep = 2000)
    {
        struct Gate {
            BoardSimulator &sim;
            ~Gate() { sim.setMotionGate({}); }
        } gate{board.sim};
        board.sim.setMotionGate([this] { return board.sim.motionChanges() == motionChangesSeen; });
        const auto busy = [this] { return board.sim.pistonMoving() || board.sim.pumpRunning(); };
        while (ms > 0) {
            const qint64 step = qMin<qint64>(ms, maxStep);
            QElapsedTimer real;
            real.start();
            const int changes = board.sim.motionChanges();
            board.sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
            // The count field holds a few thousand counts: the marker goes round.
            board.sentinel = board.sentinel % 1000 + 1;
            board.sim.send(BoardSimulator::pistonCount(0, board.sentinel));
            const float marker = float(board.sentinel);
            // Both markers on their way at once.
            bool back = false;
            const auto arrived = [&] { return back = back || ControlBoard.property("pistonPositionCounts").toFloat() == marker; };
            const auto reached = displayMarker();
            waitUntil([&] { return arrived() && reached(); }, 30000);
            if (QTest::currentTestFunction()) { // not in a child program without QTest
                QVERIFY2(arrived(), "the board's marker did not come back");
                QVERIFY2(reached(), "the display's marker did not reach the board");
            }
            // (A move the gate holds waits for this step's pass, not for time.)
            const bool free = board.sim.motionChanges() == motionChangesSeen;
            if (busy() && free) {
                if (busyChanges != motionChangesSeen) {
                    busyChanges = motionChangesSeen;
                    busyClockMs = 0;
                    busyWaited = false;
                }
                waitUntil([&] { return !busy() || real.elapsed() >= step / 10; }, int(step / 10));
                busyClockMs += step;
                if (busy() && busyClockMs >= 2000 && !busyWaited) {
                    busyWaited = true;
                    waitUntil([&] { return !busy() || board.sim.motionChanges() != busyChanges; }, 20000);
                }
            }
            if (!busy()) {
                busyClockMs = 0;
                busyWaited = false;
            }
            MachineTimer_c::advanceForTesting(step);
            motionChangesSeen = changes;
            ms -= step;
        }
    }

    // A state's code that records its passes, then runs more.
    void watch(Care::enum_CareState state, std::function<void(Care::struct_Pass &)> more = {})
    {
        engine->stateCodeSet(state, [this, state, more](Care::struct_Pass &pass) {
            seen.append({int(state), pass.boolNewState, now()});
            if (more)
                more(pass);
        });
    }

    // Frames the display sent since the last clear, of one id.
    int sentCount(int id, int type = -1, int firstByte = -1) const
    {
        int n = 0;
        for (const BoardFrame &f : board.sim.received()) {
            if (f.id == id && (type < 0 || f.type == type) && (firstByte < 0 || (f.data.size() > 1 && quint8(f.data.at(1)) == firstByte)))
                ++n;
        }
        return n;
    }

    // The data of the control frames (type 5) of one id the display sent since the last clear.
    QVector<QByteArray> sentControl(int id) const
    {
        QVector<QByteArray> out;
        for (const BoardFrame &f : board.sim.received()) {
            if (f.type == 5 && f.id == id)
                out << f.data;
        }
        return out;
    }

    // Every state the engine goes to, in order, into states.
    QVector<int> states;
    void recordStates(QObject *context)
    {
        states.clear();
        QObject::connect(engine.data(), &Care::signalCareStateChanged, context, [this] {
            if (states.isEmpty() || states.last() != int(engine->careStateGet()))
                states << int(engine->careStateGet());
        });
    }

    // The states that only wait for their transition timer (3 s or more).
    static bool timerState(int state)
    {
        static const QSet<int> states{Care::CARE_STATE_CLEANING_HEATING_DELAY, Care::CARE_STATE_RINSE_HEATING_DELAY,
                                      Care::CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY_INITIAL, Care::CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY1,
                                      Care::CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY2, Care::CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY3,
                                      Care::CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY4, Care::CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY5,
                                      Care::CARE_STATE_CLEANING_FINAL_TUBE_SOAK_DELAY, Care::CARE_STATE_CLEANING_PULL_BACK_DELAY1,
                                      Care::CARE_STATE_CLEANING_PULL_BACK_DELAY2, Care::CARE_STATE_CLEANING_PUSH_OUT_DELAY1,
                                      Care::CARE_STATE_CLEANING_HOME_DELAY, Care::CARE_STATE_RINSE_DELAY1, Care::CARE_STATE_RINSE_HOME_DELAY};
        const char *name = QMetaEnum::fromType<Care::enum_CareState>().valueToKey(state);
        return states.contains(state) || (name && QByteArray(name).startsWith("CARE_STATE_DISPERSE_ALERT_DELAY"));
    }

    // The engine the procedures run on: the fixture's own, or (for tests of
    // the screens, which show the program's) the global one.
    Care &careEngine() const { return engine ? *engine : Cleaning; }

    // Runs the engine until it is in state (false when maxMs of the clock
    // passed first): 100 ms steps, 1 s in the states that wait for their
    // timer (the simulator's piston and pump run on real time). Each pass
    // of the loop runs more first (a test finishes the unit's operations).
    bool runProcedureTo(int state, qint64 maxMs, const std::function<void()> &more = {})
    {
        for (qint64 t = 0; t < maxMs;) {
            const int now = int(careEngine().careStateGet());
            if (now == state)
                return true;
            if (more)
                more();
            const qint64 step = timerState(now) ? 1000 : 100;
            advanceQuickly(step);
            t += step;
        }
        return int(careEngine().careStateGet()) == state;
    }

    // A procedure's heating wait with the finish tank at celsius (the set
    // point 93 saved): start it, see it held in heating for held ms (0: not
    // at all), then in after. A QTest check (returns early on a failure).
    void heatingTimeline(double celsius, qint64 held, const std::function<void()> &start, Care::enum_CareState heating,
                         Care::enum_CareState after)
    {
        ControlBoard.tankTempSetPointSet(93);
        ControlBoard.machSettingsTankTempSave();
        board.send({BoardSimulator::tankTemperature(0, celsius)});
        QCOMPARE(ControlBoard.tanksAtReadyTempStatusGet(), held == 0);
        watch(after);
        start();
        advance(600);
        if (held) {
            QCOMPARE(engine->careStateGet(), heating);
            advance(held - 1000);
            QCOMPARE(engine->careStateGet(), heating);
            advance(1000);
        }
        QCOMPARE(engine->careStateGet(), after);
    }

    // Door, drip tray and grounds bin as the board reports them (1 open/removed, 2 closed/in).
    void machine(int door, int tray, int bin)
    {
        board.send({BoardSimulator::doorStatus(0, door), BoardSimulator::digitalInput(6, tray), BoardSimulator::groundsBin(bin)});
    }

    // The engine in state, after the pass that entered it.
    void enter(Care::enum_CareState state)
    {
        engine->careStateSet(state);
        advance(500);
    }

    // initTestCase: the board connected, ready, its piston modelled.
    bool startBoard()
    {
        if (!board.start())
            return false;
        // Every run-time measurement on the manual clock.
        DateTime.runTimeSource = [] { return quint64(MachineTimer_c::nowMs()); };
        board.connect();
        DisplayLink_c::setRunTimeSourceForTesting([] { return quint64(MachineTimer_c::nowMs()); });
        board.sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
        board.send(Board::readyMachine());
        board.sim.setPistonModel(true);
        board.sim.setPistonStepMs(10);
        return true;
    }

    // The in-progress marks an engine of an earlier test left in the
    // records (dropped mid-procedure): gone, as after a procedure that
    // ended, so the next engine does not start with a reset.
    static void clearInProgressMarks()
    {
        QSettings records(AppPaths.databaseWorkingGet(false) + QStringLiteral("careData.ini"), QSettings::IniFormat);
        records.remove(QStringLiteral("Clean/InProgress"));
        records.remove(QStringLiteral("Rinse/InProgress"));
        records.sync();
    }

    // init: the machine closed, without errors, the piston home; a new
    // engine on a new double, on the records without in-progress marks.
    void newEngine()
    {
        clearInProgressMarks();
        ControlBoard.machSettingsGroundsBinMonitoringSet(true);
        machine(2, 2, 2);
        board.send({BoardSimulator::machineError(5, 0), BoardSimulator::machineError(6, 0), BoardSimulator::pistonStatus(1)});
        double_.reset(new AutoCleanDouble_c);
        seen.clear();
        engine.reset(new Care);
        engine->autoClean = [this] { return static_cast<Unit *>(double_.data()); };
        engine->init();
        board.sim.clearReceived();
    }

    void dropEngine()
    {
        engine.reset();
        double_.reset();
    }
};

} // namespace care_fixture
