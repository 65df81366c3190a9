// The board's side of a grinder calibration: a timed grinder output (7511)
// runs that grinder for its on-time, an output off (7506) stops it, and the
// piston commands (7536) move the piston with its busy/idle (368, subsystem
// 5) and position (613) reports, one move step each stepMs. The same piston
// runs outside grinder calibration with setPistonModel, at its own step.

#include "BoardSimulator.h"

#include <QTimer>

#include <cmath>

namespace {

constexpr int REQUEST = 2, CONTROL = 5, MACHINE_STATUS = 368;
constexpr int OUTPUT_SET = 7506, OUTPUT_TIMED = 7511, PISTON_COMMAND = 7536;
constexpr int FIRST_GRINDER_OUTPUT = 15, GRINDERS = 3, OUTPUT_OFF = 1;
constexpr int GRINDER_IDLE = 0, GRINDER_TURNING = 33;
constexpr int SUBSYS_BREW = 0, SUBSYS_WATER_PUMP = 4, SUBSYS_PISTON = 5, PISTON_IDLE = 0, PISTON_BUSY = 1;
constexpr int PISTON_CMD_STOP = 0, PISTON_CMD_HOME = 2, PISTON_CMD_PUSH_OUT_FAST = 3, PISTON_CMD_PUSH_OUT_SLOW = 11;
constexpr int PISTON_HOME = 1, PISTON_IN_CHAMBER = 3, PISTON_BOTTOM = 5;
constexpr int PISTON_CMD_LATCHED = 4, PISTON_CMD_CLOSED = 5, PISTON_CMD_GOTO_LOCATION = 254;
constexpr int PISTON_OUT_OF_CHAMBER = 2, PISTON_LATCHED = 4;
constexpr int PISTON_CMD_SWIPER_REMOVE_STEP = 12, PISTON_AT_SWIPER_REMOVE = 6;
constexpr int PISTON_CMD_PRESSURE_TEST = 15, MACHINE_ERROR_SUBSYS_PISTON = 5;

// The grinder (0 to 2) an output drives, -1 for any other output.
int grinderOf(const QByteArray &data)
{
    const int g = data.isEmpty() ? -1 : quint8(data.at(0)) - FIRST_GRINDER_OUTPUT;
    return g >= 0 && g < GRINDERS ? g : -1;
}

} // namespace

// Has to run before stopGrinderCal or any grinder or piston command, as they use these timers
// unchecked. Grinder timers are single shot, one timeout ending one run; the piston timers repeat
// until their move is finished. Each lambda holds its own copy of g.
void BoardSimulator::setupGrinderCal()
{
    for (int g = 0; g < GRINDERS; ++g) {
        m_grinderTimers[g] = new QTimer(this);
        m_grinderTimers[g]->setSingleShot(true);
        connect(m_grinderTimers[g], &QTimer::timeout, this, [this, g]() { grinderDone(g); });
    }
    m_pistonTimer = new QTimer(this);
    connect(m_pistonTimer, &QTimer::timeout, this, &BoardSimulator::pistonStep);
    m_pistonCountTimer = new QTimer(this);
    connect(m_pistonCountTimer, &QTimer::timeout, this, &BoardSimulator::pistonCountStep);
}

// Stops everything silently: no idle is reported, and the piston's count and its away state stay
// as they were.
void BoardSimulator::stopGrinderCal()
{
    for (QTimer *t : m_grinderTimers)
        t->stop();
    m_pistonTimer->stop();
    m_pistonSteps.clear();
    m_pistonCountTimer->stop();
}

bool BoardSimulator::grinderRunning() const
{
    for (const QTimer *t : m_grinderTimers) {
        if (t->isActive())
            return true;
    }
    return false;
}

// Serves both the timeout and an early output off; the stop is for the latter, where the timer is
// still active. Grinder 0 reports as subsystem 1.
void BoardSimulator::grinderDone(int grinder)
{
    m_grinderTimers[grinder]->stop();
    send(machineStatus(grinder + 1, GRINDER_IDLE));
}

// Reports busy now, the chamber at the first tick, then the end position with idle at the second.
// A move already under way is replaced. The piston counts as away until pistonStep has sent the
// last entry of a move that ends at home.
void BoardSimulator::startPistonMove(int endPosition, int stepMs)
{
    m_pistonSteps = {{pistonStatus(PISTON_IN_CHAMBER)}, {pistonStatus(endPosition), machineStatus(SUBSYS_PISTON, PISTON_IDLE)}};
    m_pistonAway = true;
    m_pistonEndsHome = endPosition == PISTON_HOME;
    ++m_motionChanges;
    send(machineStatus(SUBSYS_PISTON, PISTON_BUSY));
    m_pistonTimer->start(stepMs);
}

// The variant where the piston has a count that travels towards a target. The command picks a
// target and the position to report on arrival; pistonCountStep does the travelling. False means
// the command is not in the table.
bool BoardSimulator::pistonCountCommand(int command, int location)
{
    constexpr int PISTON_CMD_LATCHED = 4, PISTON_CMD_CLOSED = 5, PISTON_CMD_SWIPER_REMOVE = 12, PISTON_CMD_NEAR_CLOSE = 13,
                  PISTON_CMD_GOTO_LOCATION = 254;
    constexpr int PISTON_OUT_OF_CHAMBER = 2, PISTON_LATCHED = 4, PISTON_SWIPER_REMOVE = 6;
    struct Move
    {
        int command;
        double target;
        int status;
    };
    // The -1 of the last entry means no position report on arrival; its target is the location
    // sent with the command.
    const Move moves[] = {{PISTON_CMD_HOME, 0, PISTON_HOME},
                          {PISTON_CMD_SWIPER_REMOVE, 5, PISTON_SWIPER_REMOVE},
                          {PISTON_CMD_LATCHED, 20, PISTON_LATCHED},
                          {PISTON_CMD_NEAR_CLOSE, 60, PISTON_OUT_OF_CHAMBER},
                          {PISTON_CMD_CLOSED, 70, PISTON_IN_CHAMBER},
                          {PISTON_CMD_PUSH_OUT_SLOW, 100, PISTON_BOTTOM},
                          {PISTON_CMD_GOTO_LOCATION, double(location), -1}};
    if (command == PISTON_CMD_STOP) {
        const bool moving = m_pistonCountTimer->isActive();
        m_pistonCountTimer->stop();
        // The count stays where the piston was stopped, and a stop while it stands still sends
        // nothing. A piston scripted not to go idle stops without the report.
        if (moving && !m_pistonNeverIdle) {
            ++m_motionChanges;
            send(machineStatus(SUBSYS_PISTON, PISTON_IDLE));
        }
        return true;
    }
    for (const Move &m : moves) {
        if (m.command != command)
            continue;
        // A command during a move just changes the target; the travel goes on from the present
        // count.
        m_pistonCountTarget = m.target;
        m_pistonCountStatus = m.status;
        if (command == PISTON_CMD_GOTO_LOCATION)
            m_pistonLocations.append(location);
        // Away from home until it is back (the program's script repeats wait).
        m_pistonAway = true;
        ++m_motionChanges;
        send(machineStatus(SUBSYS_PISTON, PISTON_BUSY));
        m_pistonCountTimer->start(m_pistonStepMs);
        return true;
    }
    return false;
}

void BoardSimulator::pistonCountStep()
{
    if (m_pistonCountRate <= 0) {
        m_pistonCountTimer->stop();
        return;
    }
    // The timer stays active here, so the piston goes on counting as moving.
    if (m_pistonNeverArrives || !motionStep())
        return;
    ++m_motionChanges;
    const double left = m_pistonCountTarget - m_pistonCount;
    // Within one rate of the target the count is set to it exactly, which makes the comparison
    // below reliable for doubles. From 0 to 70 at rate 30 it passes 30 and 60, then lands on 70.
    m_pistonCount = std::abs(left) <= m_pistonCountRate ? m_pistonCountTarget : m_pistonCount + (left > 0 ? m_pistonCountRate : -m_pistonCountRate);
    send(pistonCount(0, m_pistonCount));
    if (m_pistonCount != m_pistonCountTarget)
        return;
    m_pistonCountTimer->stop();
    // Home is count 0; arriving at any other target leaves the piston away.
    m_pistonAway = m_pistonCountTarget != 0;
    if (m_pistonCountStatus >= 0)
        send(pistonStatus(m_pistonCountStatus));
    if (!m_pistonNeverIdle)
        send(machineStatus(SUBSYS_PISTON, PISTON_IDLE));
}

// The command is the second data byte and the location the third, 0 if absent. Data too short for
// a command gives -1, which matches nothing and returns false. The pressure test is played in
// steps even when the count model is on.
bool BoardSimulator::pistonCommand(const BoardFrame &frame, int stepMs)
{
    const int command = frame.data.size() >= 2 ? quint8(frame.data.at(1)) : -1;
    if (m_pistonModel && m_pistonCountRate > 0 && command != PISTON_CMD_PRESSURE_TEST)
        return pistonCountCommand(command, frame.data.size() >= 3 ? quint8(frame.data.at(2)) : 0);
    if (command == PISTON_CMD_PUSH_OUT_FAST || command == PISTON_CMD_PUSH_OUT_SLOW)
        startPistonMove(PISTON_BOTTOM, stepMs);
    else if (command == PISTON_CMD_HOME)
        startPistonMove(PISTON_HOME, stepMs);
    else if (command == PISTON_CMD_CLOSED)
        startPistonMove(m_pistonClosesOutside ? PISTON_OUT_OF_CHAMBER : PISTON_IN_CHAMBER, stepMs);
    else if (command == PISTON_CMD_LATCHED)
        startPistonMove(PISTON_LATCHED, stepMs);
    else if (command == PISTON_CMD_SWIPER_REMOVE_STEP)
        startPistonMove(PISTON_AT_SWIPER_REMOVE, stepMs);
    else if (command == PISTON_CMD_GOTO_LOCATION) {
        // The location is reached at once as a count (no count report: the
        // count model below reports them).
        startPistonMove(PISTON_IN_CHAMBER, stepMs);
        m_pistonCount = frame.data.size() >= 3 ? quint8(frame.data.at(2)) : 0;
        m_pistonLocations.append(int(m_pistonCount));
    } else if (command == PISTON_CMD_PRESSURE_TEST) {
        // Busy for two steps, then idle, or the scripted piston error first.
        m_pistonSteps = {{}, {machineStatus(SUBSYS_PISTON, PISTON_IDLE)}};
        if (m_pressureTestError)
            m_pistonSteps.last().prepend(machineError(MACHINE_ERROR_SUBSYS_PISTON, m_pressureTestError));
        m_pistonAway = true;
        m_pistonEndsHome = false;
        ++m_motionChanges;
        send(machineStatus(SUBSYS_PISTON, PISTON_BUSY));
        m_pistonTimer->start(stepMs);
        ++m_pressureTests;
    }
    else if (command == PISTON_CMD_STOP) {
        if (pistonMoving()) {
            m_pistonTimer->stop();
            m_pistonSteps.clear();
            ++m_motionChanges;
            send(machineStatus(SUBSYS_PISTON, PISTON_IDLE));
        }
    } else
        return false;
    return true;
}

// Each entry of m_pistonSteps holds the frames of one tick. The gate is asked before an entry is
// taken, so a held step is not lost.
void BoardSimulator::pistonStep()
{
    if (m_pistonSteps.isEmpty()) {
        m_pistonTimer->stop();
        return;
    }
    if (!motionStep())
        return;
    ++m_motionChanges;
    for (const BoardFrame &f : m_pistonSteps.takeFirst())
        send(f);
    if (m_pistonSteps.isEmpty()) {
        m_pistonTimer->stop();
        m_pistonAway = !m_pistonEndsHome;
    }
}

int BoardSimulator::subsystemStatus(int subsystem) const
{
    // m_brewStatus can be -1 to force a report; a poll then reads 0.
    if (subsystem == SUBSYS_BREW)
        return qMax(0, m_brewStatus);
    if (subsystem >= 1 && subsystem <= GRINDERS)
        return m_grinderTimers[subsystem - 1]->isActive() ? GRINDER_TURNING : GRINDER_IDLE;
    if (subsystem == SUBSYS_WATER_PUMP)
        return m_pumpRunning ? 1 : 0;
    if (subsystem == SUBSYS_PISTON)
        return pistonMoving() ? PISTON_BUSY : PISTON_IDLE;
    return 0;
}

// Answers the piston's status poll and takes its commands when the piston model is on. A stuck
// piston swallows commands without a report, but its status is still answered.
bool BoardSimulator::pistonFrame(const BoardFrame &frame)
{
    if (!m_pistonModel)
        return false;
    if (frame.type == REQUEST && frame.id == MACHINE_STATUS && frame.data.size() == 1 && quint8(frame.data.at(0)) == SUBSYS_PISTON) {
        send(machineStatus(SUBSYS_PISTON, subsystemStatus(SUBSYS_PISTON)));
        return true;
    }
    if (frame.type != CONTROL || frame.id != PISTON_COMMAND)
        return false;
    if (m_pistonStuck)
        return true;
    return pistonCommand(frame, m_pistonStepMs);
}

// Returns true for frames it has taken. An output command for something other than a grinder, or
// one with too little data, is left to others.
bool BoardSimulator::grinderCalFrame(const BoardFrame &frame)
{
    if (!m_answerGrinderCal)
        return false;
    // The display polls the subsystems' status: the answer is the state
    // played here, so a poll never reports a running grinder idle.
    if (frame.type == REQUEST && frame.id == MACHINE_STATUS && frame.data.size() == 1) {
        const int subsystem = quint8(frame.data.at(0));
        send(machineStatus(subsystem, subsystemStatus(subsystem)));
        return true;
    }
    if (frame.type != CONTROL)
        return false;
    switch (frame.id) {
    case OUTPUT_TIMED: {
        // Output, on-time in hundredths of a second (hi, lo).
        const int g = grinderOf(frame.data);
        if (g < 0 || frame.data.size() < 3)
            return false;
        const int hundredths = (quint8(frame.data.at(1)) << 8) | quint8(frame.data.at(2));
        // A grinder already turning is not reported again; its timer starts over with the new
        // on-time, which replaces what was left.
        if (!m_grinderTimers[g]->isActive())
            send(machineStatus(g + 1, GRINDER_TURNING));
        // m_grinderCalStepMs is the real time played for one second of on-time: 250 hundredths at
        // 100 ms a second run for 250 ms. The product is formed in 64 bits so it cannot overflow.
        m_grinderTimers[g]->start(int(qint64(hundredths) * m_grinderCalStepMs / 100));
        return true;
    }
    case OUTPUT_SET: {
        const int g = grinderOf(frame.data);
        if (g < 0 || frame.data.size() < 2)
            return false;
        // An off for a grinder at rest is taken but sends nothing.
        if (quint8(frame.data.at(1)) == OUTPUT_OFF && m_grinderTimers[g]->isActive())
            grinderDone(g);
        return true;
    }
    case PISTON_COMMAND:
        if (m_pistonModel && m_pistonStuck)
            return true;
        // With the piston model on, its own step time applies here too, so the piston moves at one
        // pace whichever handler takes the command.
        return pistonCommand(frame, m_pistonModel ? m_pistonStepMs : m_grinderCalStepMs);
    default:
        return false;
    }
}
