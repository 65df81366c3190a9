// The board's side of a dispense: the recipe elements the display writes,
// the start 7503 and its scripted answer 7501, a brew cycle of 368 statuses,
// stop 7504 and abort 7507 (reset code 0; the other codes reset a
// subsystem's errors), and the water pump run by 7537 and 7538.

#include "BoardSimulator.h"

#include <QTimer>

#include <cmath>

namespace {

constexpr int DATA = 0, CONTROL = 5;
constexpr int COMMAND_ANSWER = 7501, DISPENSE_START = 7503, DISPENSE_STOP = 7504, DISPENSE_ABORT = 7507;
constexpr int PUMP_START = 7537, PUMP_STOP = 7538;
constexpr int SUBSYS_BREW = 0, SUBSYS_WATER_PUMP = 4;
const int recipeElementIds[] = {362, 289, 288, 253, 287, 256, 618, 812};

// High byte first: 7503 becomes 0x1D, 0x4F. A value of -1 becomes 0xFF, 0xFF.
QByteArray u16(int v) { return QByteArray(1, char((v >> 8) & 0xFF)) + char(v & 0xFF); }

// Reads the last two bytes whatever comes before them, so 00 01 2C gives 300. Data shorter than
// two bytes gives -1.
int lastU16(const QByteArray &data)
{
    return data.size() >= 2 ? (quint8(data.at(data.size() - 2)) << 8) | quint8(data.back()) : -1;
}

} // namespace

// The last matching element wins when the display wrote one more than once. A negative grinder
// matches any element of that id; otherwise the first data byte must equal it. No match gives -1.
int BoardSimulator::DispenseStart::value(int id, int grinder) const
{
    int found = -1;
    for (const BoardFrame &f : elements) {
        if (f.id == id && (grinder < 0 || (!f.data.isEmpty() && quint8(f.data.at(0)) == grinder)))
            found = lastU16(f.data);
    }
    return found;
}

QVector<int> BoardSimulator::DispenseStart::ids() const
{
    QVector<int> out;
    for (const BoardFrame &f : elements)
        out << f.id;
    return out;
}

// The list has 31 entries, one for each timer step, and its last is the idle that brewStep
// recognises by position.
QVector<int> BoardSimulator::brewCycle()
{
    // 3 for two steps, 7 to 15 two steps each, 16 to 31 one step each, idle.
    QVector<int> states{3, 3};
    for (int s : {7, 11, 12, 13, 14, 15})
        states << s << s;
    for (int s = 16; s <= 31; ++s)
        states << s;
    states << 0;
    return states;
}

// Sends changes only. Callers that need a report regardless set m_brewStatus to -1 first.
void BoardSimulator::setBrewStatus(int status)
{
    if (m_brewStatus == status)
        return;
    m_brewStatus = status;
    send(machineStatus(SUBSYS_BREW, status));
}

void BoardSimulator::setPump(bool running)
{
    // The refused stop sends no report and leaves the timer running.
    if (!running && m_pumpRunning && m_pumpNeverStops)
        return;
    if (running != m_pumpRunning)
        ++m_motionChanges;
    m_pumpRunning = running;
    if (!running)
        m_pumpRunTimer->stop();
    // Sent on each accepted call, even when the state is unchanged; m_motionChanges counts real
    // changes alone.
    send(machineStatus(SUBSYS_WATER_PUMP, running ? 1 : 0));
    if (m_pumpSpeedReports)
        send(pumpSpeed(0, running ? m_pumpRateTenths / 10.0 : 0.0));
}

// True means the start has been dealt with and the caller must not run its own. Not starting takes
// precedence over the error, and the error over the fixed run time. That run is a single tick of
// m_pumpRunMs.
bool BoardSimulator::pumpStartScripted(int rate, int volume)
{
    if (m_pumpNeverStarts)
        return true;
    if (m_pumpErrorCode != 0) {
        send(machineError(SUBSYS_WATER_PUMP, m_pumpErrorCode));
        return true;
    }
    if (m_pumpRunMs <= 0)
        return false;
    m_pumpStepsLeft = 1;
    m_pumpRateTenths = rate;
    m_pumpVolumeLeftTenths = volume;
    setPump(true);
    m_pumpRunTimer->start(m_pumpRunMs);
    return true;
}

void BoardSimulator::brewStep()
{
    static const QVector<int> cycle = brewCycle();
    ++m_brewTick;
    // Entry 0 was sent at the start, so the tick is advanced first and the cycle ends on tick 30,
    // the last index.
    if (m_brewTick >= cycle.size() - 1) {
        m_brewTimer->stop();
        setBrewStatus(0);
        // A cycle run to its end: one piston cycle and its water.
        ++m_pistonCycleTotal;
        if (!m_dispenseStarts.isEmpty()) {
            const DispenseStart &start = m_dispenseStarts.last();
            // An element the display did not write reads as -1 and is raised to 0, so it adds no
            // water.
            m_waterTenths += quint64(qMax(0, start.value(362)) + qMax(0, start.value(288)));
        }
        if (m_brewDataGroup)
            sendBrewDataGroup();
        return;
    }
    setBrewStatus(cycle.at(m_brewTick));
}

// The brew mechanics of the cycle just ended, as the board reports them.
void BoardSimulator::sendBrewDataGroup()
{
    constexpr int group = 8;
    // Markers 1 and 2 open and close the group, so the reports have to stay between them.
    sendGroupMarker(1, group);
    send(pistonCount(8, m_brewData.groundsHeight));
    send(pumpSpeed(1, m_brewData.brewSpeed));
    send(brewPressure(7, m_brewData.brewPressure));
    send(dcCurrent(1, m_brewData.grinderCurrent));
    send(brewFlow(1, m_brewData.brewRate));
    sendGroupMarker(2, group);
    ++m_brewDataGroupsSent;
}

// Without a gate each step may proceed. When the gate refuses, the caller returns with its state
// untouched and its timer running, so the same step is tried at the next tick.
bool BoardSimulator::motionStep() { return !m_motionGate || m_motionGate(); }

void BoardSimulator::pumpStep()
{
    if (!motionStep())
        return;
    // One step delivers the rate's volume, the last one what is left.
    const int delivered = qMin(m_pumpRateTenths, m_pumpVolumeLeftTenths);
    m_pumpVolumeLeftTenths -= delivered;
    m_waterTenths += quint64(delivered);
    if (--m_pumpStepsLeft <= 0)
        setPump(false);
}

// Recipe elements gather in m_recipeElements until a start moves them into its record, so each
// recorded start holds what was written since the one before.
bool BoardSimulator::dispenseFrame(const BoardFrame &frame)
{
    if (frame.type == DATA) {
        for (int id : recipeElementIds) {
            if (frame.id == id) {
                m_recipeElements.append(frame);
                return true;
            }
        }
        return false;
    }
    if (frame.type != CONTROL)
        return false;
    switch (frame.id) {
    case DISPENSE_START: {
        DispenseStart start;
        start.sequence = frame.data.size() == 3 ? lastU16(frame.data) : -1;
        start.elements = m_recipeElements;
        m_recipeElements.clear();
        m_dispenseStarts.append(start);
        // Taken from the queue even when answering is off, so queued answers stay matched to
        // starts one for one.
        const StartAnswer answer = m_startAnswers.isEmpty() ? StartAnswer() : m_startAnswers.takeFirst();
        if (!m_answerStart || answer.kind == START_SILENT)
            return true;
        const bool accept = answer.kind == START_ACCEPT;
        // Seven bytes: accepted or not, the command answered, the reason (0 when accepted) and the
        // start's sequence.
        send(CONTROL, COMMAND_ANSWER,
             QByteArray(1, char(accept ? 1 : 0)) + u16(DISPENSE_START) + u16(accept ? 0 : answer.reason) + u16(start.sequence));
        if (accept && m_brewStepMs > 0) {
            m_brewTick = 0;
            // Makes the first status go out even if it equals the last one sent.
            m_brewStatus = -1;
            setBrewStatus(brewCycle().first());
            m_brewTimer->start(m_brewStepMs);
        }
        return true;
    }
    case DISPENSE_ABORT:
        // 7507 with a reset code other than 0 resets a subsystem's errors.
        if (!frame.data.isEmpty() && quint8(frame.data.at(0)) != 0) {
            const int subsystem = errorSubsystemOfReset(quint8(frame.data.at(0)));
            if (subsystem >= 0)
                send(machineError(subsystem, 0));
            return true;
        }
        m_brewTimer->stop();
        // Forces an idle report even if the brew was already idle. An aborted cycle adds neither a
        // piston cycle nor water, as those are counted at its natural end.
        m_brewStatus = -1;
        setBrewStatus(0);
        return true;
    case DISPENSE_STOP:
        m_brewTimer->stop();
        m_brewStatus = -1;
        setBrewStatus(0);
        return true;
    case PUMP_START: {
        // 0, rate x10 (hi, lo), valve bits (4, low byte first), volume x10, time x10.
        if (frame.data.size() < 11)
            return true;
        const int rate = (quint8(frame.data.at(1)) << 8) | quint8(frame.data.at(2));
        const int volume = (quint8(frame.data.at(7)) << 8) | quint8(frame.data.at(8));
        // A rate of 0 is a stop, and catching it here keeps it out of the division below.
        if (rate == 0) {
            setPump(false);
            return true;
        }
        if (pumpStartScripted(rate, volume))
            return true;
        // Rounded up so the remainder gets a step: a volume of 250 at rate 100 takes 3 steps,
        // which deliver 100, 100 and 50.
        m_pumpStepsLeft = qMax(1, int(std::ceil(double(volume) / rate)));
        m_pumpRateTenths = rate;
        m_pumpVolumeLeftTenths = volume;
        setPump(true);
        // With no brew step time the pump runs until it is told to stop.
        if (m_brewStepMs > 0)
            m_pumpRunTimer->start(m_brewStepMs);
        return true;
    }
    case PUMP_STOP:
        setPump(false);
        return true;
    default:
        return false;
    }
}
