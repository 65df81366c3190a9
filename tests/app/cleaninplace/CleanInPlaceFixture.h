#pragma once

// What the clean-in-place tests share: the machine model and the real link
// beside the board simulator with its clean-in-place unit (MachineFixture.h),
// the smallest concrete sequencer, a round trip through the link that leaves
// the manual clock where it is, and the debug lines of the process.

#include "AutoCleanStateMachine.h"
#include "LogCapture.h"
#include "MachineFixture.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

namespace cip_fixture {

using machine_fixture::Board;

// The sequencer with every manager operation answered plainly, and the
// members the tests read.
class TestSequencer : public AutoCleanStateMachine_c
{
public:
    using AutoCleanStateMachine_c::AutoCleanStateMachine_c;

    bool isPrimeFromExternalEmpty() const override { return false; }
    quint16 internalTankVolume() const override { return tankVolume; }
    void setRAVOErrorDuringDoseHotWaterClean(bool set) override { doseErrorCalls << set; }
    bool errorDuringDoseHotWaterCleansLockout() override { return lockoutReached; }
    float swiperRinseVolume() const override { return swiperVolume; }
    float swiperRinseRate() const override { return swiperRate; }
    bool isDetectedGet() const override { return true; }
    bool onboardTankLowGet() const override { return false; }
    enum_Status stateStatusGet(enum_State) const override { return STATUS_UNKNOWN; }
    enum_LiqCleanerStatus liqCleanerStatusGet() const override { return LIQUID_CLEANER_STATUS_OK; }
    quint16 brewerDoseVol() const override { return 30; }
    int cleanerRemainingStatusGet() const override { return OK; }
    bool sensorLevelErrorGet() const override { return false; }
    bool swiperRinse(bool) override { return false; }
    bool sensorRinse(bool) override { return false; }
    bool chamberDose(quint16, bool, const QString &) override { return false; }
    bool refillTank(bool, bool) override { return false; }
    bool finishRinseHome(bool) override { return false; }
    bool serviceExitChamberRinseCmd() override { return false; }
    bool periodicFinishRinseCmd() override { return false; }
    bool tankLockOut() override { return false; }
    bool isMachineReady() override { return true; }
    void slot_TankEventsUpdate() override {}

    enum_State pausedState() const { return m_PausedState; }
    bool noRetriesMode() const { return m_NoRetriesMode; }
    quint16 volume() const { return m_Volume; }
    float rate() const { return m_Rate; }
    bool demoMode() const { return m_DemoMode; }
    int retries() const { return m_retryEvents; }
    void setRetries(int n) { m_retryEvents = n; }
    bool ticking() const { return m_tmrStates.isActive(); }
    int tickInterval() const { return m_tmrStates.interval(); }
    bool volumeReportsOn() const { return m_ReqVolume; }
    bool sensorFinishRinseNeeded() const { return m_SensorFinishRinseNeeded; }
    bool refillingActive() const { return m_RefillingActive; }
    bool finishRinseTimerActive() const { return m_FinishRinseTmr.isActive(); }
    int finishRinseTimerInterval() const { return m_FinishRinseTmr.interval(); }

    // What the manager would answer.
    quint16 tankVolume = 0;
    bool lockoutReached = false;
    float swiperVolume = 200;
    float swiperRate = 20;
    QList<bool> doseErrorCalls;
};

// The debug lines of every thread (LogCapture), with the clean-in-place
// categories on; the lines of a list containing a text.
namespace CleanLog {
inline void install()
{
    QLoggingCategory::setFilterRules(QStringLiteral("AutoCleanIOCmds_c.debug=true\nAutoCleanStateMachine_c.debug=true"));
    LogCapture::install();
}
inline QStringList with(const QStringList &all, const QString &text)
{
    QStringList out;
    for (const QString &l : all) {
        if (l.contains(text))
            out << l;
    }
    return out;
}
} // namespace CleanLog

// The board with its clean-in-place unit, and a round trip: everything the
// display queued has reached the board and everything the board answered
// or pushed has reached the model and the clean-in-place unit.
class CipBoard : public Board
{
public:
    int markers = 0;
    int scanned = 0;
    // The round trip's sentinel on the piston torque, leaving the position
    // count to the piston (tests of the piston's crossings).
    bool torqueSentinel = false;

    bool startFitted()
    {
        if (!start())
            return false;
        sim.setCleanInPlace(true);
        sim.setCleanInPlaceStepMs(0);
        return true;
    }

    template <typename Pred> static bool waitUntil(Pred pred, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (!pred()) {
            if (t.elapsed() > ms)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (!pred())
                QThread::usleep(100);
        }
        return true;
    }

    // A request for a subsystem nobody answers marks the end of what was sent.
    static constexpr quint8 MARKER_SUBSYSTEM = 99;
    static bool isMarker(const BoardFrame &f) { return f.type == 2 && f.id == 368 && f.data == QByteArray(1, char(MARKER_SUBSYSTEM)); }

    // Display to board, board to display, and once more to the board what
    // the display sent in answer.
    bool roundTrip() { return toBoard() && toDisplay() && toBoard(); }

    bool toBoard()
    {
        DisplayLink.requestMachineStatus(MARKER_SUBSYSTEM);
        const int wanted = ++markers;
        int seen = 0;
        const bool arrived = waitUntil([&] {
            const auto &r = sim.received();
            for (; scanned < r.size(); ++scanned) {
                if (isMarker(r.at(scanned)))
                    ++seenMarkers;
            }
            seen = seenMarkers;
            return seen >= wanted;
        });
        return arrived;
    }

    bool toDisplay()
    {
        // The piston count (or torque) travels in 16 bits of tenths.
        sentinel = sentinel % 3000 + 1;
        if (torqueSentinel) {
            // The torque travels in 16 signed bits of hundredths.
            const int torque = sentinel % 300 + 1;
            sim.send(BoardSimulator::pistonTorque(0, torque));
            return waitUntil([torque] { return ControlBoard.property("pistonPositionTorque").toFloat() == float(torque); });
        }
        sim.send(BoardSimulator::pistonCount(0, sentinel));
        return waitUntil([this] { return ControlBoard.property("pistonPositionCounts").toFloat() == float(sentinel); });
    }

    // The frames the display sent since the last call, markers left out.
    QVector<BoardFrame> takeSent()
    {
        QVector<BoardFrame> out;
        for (const BoardFrame &f : sim.received()) {
            if (!isMarker(f))
                out << f;
        }
        sim.clearReceived();
        scanned = 0;
        return out;
    }

    // Moves the clock on in 500 ms ticks, each followed by a round trip.
    bool run(qint64 ms)
    {
        for (qint64 done = 0; done < ms; done += 500) {
            MachineTimer_c::advanceForTesting(qMin<qint64>(500, ms - done));
            if (!roundTrip())
                return false;
        }
        return true;
    }

    // To the next whole second of the clock (the model's clean-in-place polls).
    bool alignToSecond()
    {
        const qint64 rest = MachineTimer_c::nowMs() % 1000;
        return rest == 0 || run(1000 - rest);
    }

private:
    int seenMarkers = 0;
};

// Where the responder's piston ends for each command: count and status
// (-1: none).
struct Target
{
    int command;
    float count;
    int status;
};
inline const Target TARGETS[] = {{ControlBoard_c::PISTON_CMD_HOME, 0, ControlBoard_c::PISTON_STATUS_HOME},
                          {ControlBoard_c::PISTON_CMD_LATCHED, 20, ControlBoard_c::PISTON_STATUS_LATCHED},
                          {ControlBoard_c::PISTON_CMD_CLOSED, 70, ControlBoard_c::PISTON_STATUS_IN_CHAMBER},
                          {ControlBoard_c::PISTON_CMD_NEAR_CLOSE, 60, ControlBoard_c::PISTON_STATUS_OUT_OF_CHAMBER},
                          {ControlBoard_c::PISTON_CMD_PUSH_OUT_SLOW, 100, ControlBoard_c::PISTON_STATUS_BOTTOM},
                          {ControlBoard_c::PISTON_CMD_SWIPER_REMOVE, 5, ControlBoard_c::PISTON_STATUS_SWIPER_REMOVE}};

// A small player of the piston and the pump, from the commands the display
// sends: the piston moves at once to its command's target and reports idle
// (unless never idle; never arrives: no report); the pump runs (speed =
// rate) for pumpTicks ticks after a 7537 with a rate (0: never starts, -1:
// never stops) and stops on 7538. answer() is called once a tick with what
// the display sent.
struct PistonPumpResponder
{
    bool pistonArrives = true;
    bool pistonGoesIdle = true;
    int pumpTicks = 3;
    int pumpLeft = 0;

    void answer(const QVector<BoardFrame> &sent, BoardSimulator &sim)
    {
        using CB = ControlBoard_c;
        QVector<BoardFrame> out;
        for (const BoardFrame &f : sent) {
            if (f.type != 5)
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
        for (const BoardFrame &frame : out)
            sim.send(frame);
    }
};

// A new manager as main makes it: the global pointer (given) set, the
// tank's pins and the detection request wired (init is the caller's).
template <typename Manager> inline Manager *wiredManager(Manager *&global)
{
    auto *manager = new Manager();
    global = manager;
    QObject::connect(&ControlBoard, &ControlBoard_c::sig_RAVOTankFullPinLevelChanged, manager, &Manager::slot_RAVOTankFullPinLevelChanged);
    QObject::connect(&ControlBoard, &ControlBoard_c::sig_RAVOTankLowPinLevelChanged, manager, &Manager::slot_RAVOTankLowPinLevelChanged);
    QObject::connect(&ControlBoard, &ControlBoard_c::sig_RAVODetectPinLevelChanged, manager, &Manager::slot_RAVODetectPinLevelChanged);
    QObject::connect(manager, &Manager::sig_SendReqForAutoCleanDetection, &DisplayLink, &DisplayLink_c::slot_SendReqForAutoCleanDetection);
    return manager;
}

inline QString hex(const QByteArray &data)
{
    return QString::fromLatin1(data.toHex(' ')).toUpper();
}

} // namespace cip_fixture
