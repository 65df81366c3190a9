// The board's clean-in-place unit: operation starts (7564) and stops (7565)
// played by a script per operation, the status and error of its subsystem 8
// (368, 620), its running volume (705), its detection and colour-match
// features (501 [4], [5]), its tank and the tank's inputs (340: 9, 10, 12).

#include "BoardSimulator.h"

#include <QTimer>

namespace {

constexpr int DATA = 0, REQUEST = 2, CONTROL = 5;
constexpr int MACHINE_STATUS = 368, MACHINE_ERROR = 620, VOLUME = 705;
constexpr int OPERATION_START = 7564, OPERATION_STOP = 7565;
constexpr int VOLUME_SUBSYSTEM = 5;
constexpr int FEATURE = 501, FEATURE_DETECT = 4, FEATURE_COLOR_MATCH = 5;
constexpr int RESET = 7507, RESET_COLOR_SENSOR_NORMALISATION = 8;
constexpr int INPUT = 340, INPUT_FULL = 9, INPUT_LOW = 10, INPUT_DETECT = 12;
constexpr int LEVEL_INACTIVE = 1, LEVEL_ACTIVE = 2;
constexpr int OPERATION_REFILL = 2, OPERATION_DOSE = 3;
// A refill ends this far above the full sensor.
constexpr int REFILL_ABOVE_FULL_ML = 50;

} // namespace

// The other clean-in-place methods use m_cipTimer without a null check, so this has to run before
// any of them starts, stops or resets the unit. The timer repeats; each timeout is one script
// step.
void BoardSimulator::setupCleanInPlace()
{
    m_cipTimer = new QTimer(this);
    connect(m_cipTimer, &QTimer::timeout, this, &BoardSimulator::cleanInPlaceStep);
}

// A run in progress works on its own copy in m_cipRunning, so a script set here takes effect at
// the operation's next start.
void BoardSimulator::setCleanInPlaceScript(int operation, const CleanInPlaceScript &script)
{
    m_cipScripts.insert(operation, script);
}

// The count is per operation and begins at 1 for the first start after clearCleanInPlaceStarts. A
// script set for that start wins over the operation's general one.
void BoardSimulator::setCleanInPlaceScriptAt(int operation, int nth, const CleanInPlaceScript &script)
{
    m_cipNthScripts.insert({operation, nth}, script);
}

// Counts and numbered scripts go together, so the next start is number 1 again. The general
// scripts in m_cipScripts stay.
void BoardSimulator::clearCleanInPlaceStarts()
{
    m_cipStartCounts.clear();
    m_cipNthScripts.clear();
}

// A step of 0, or a negative one, freezes the script: the timer stops but the phase and the steps
// left are kept, so a later positive value resumes the run where it stood.
void BoardSimulator::setCleanInPlaceStepMs(int ms)
{
    m_cipStepMs = qMax(0, ms);
    if (m_cipStepMs == 0)
        m_cipTimer->stop();
    else if (m_cipPhase != CIP_PHASE_NONE)
        m_cipTimer->start(m_cipStepMs);
}

// The volume travels as a signed 16-bit number, high byte first. For -300 the cast gives 0xFED4,
// so the data is 5, 0, 0xFE, 0xD4.
BoardFrame BoardSimulator::cleanInPlaceVolumeReport(int volume)
{
    const quint16 v = quint16(qint16(volume));
    return {DATA, VOLUME, QByteArray(1, char(VOLUME_SUBSYSTEM)) + char(0) + char(v >> 8) + char(v & 0xFF)};
}

// Both values are stored before anything is sent, and just the changed ones go out. The error
// precedes the status, so the display already has it when the status that ends a run arrives. With
// m_cipPushes off the display learns both by polling.
void BoardSimulator::setCleanInPlaceState(int status, int error)
{
    const bool errorChanged = error != m_cipError;
    const bool statusChanged = status != m_cipStatus;
    m_cipError = error;
    m_cipStatus = status;
    if (!m_cipPushes)
        return;
    if (errorChanged)
        send(machineError(CIP_SUBSYSTEM, m_cipError));
    if (statusChanged)
        send(machineStatus(CIP_SUBSYSTEM, m_cipStatus));
}

// One tick of the run: starting, running, perhaps door open, then none. A return leaves the run
// where it is; a break leads to the shared end below the switch.
void BoardSimulator::cleanInPlaceStep()
{
    switch (m_cipPhase) {
    case CIP_PHASE_STARTING:
        // A negative count is the script's "start never": it is not counted down, so the unit
        // stays idle in this phase. With 2 start steps the first tick leaves 1 and the second
        // begins the run.
        if (m_cipStepsLeft < 0 || --m_cipStepsLeft > 0)
            return;
        m_cipPhase = CIP_PHASE_RUNNING;
        m_cipStepsLeft = m_cipRunning.runSteps;
        setCleanInPlaceState(CIP_IN_PROGRESS, m_cipError);
        // A run of 0 steps ends in this same tick: the in-progress status is followed directly by
        // the end status, and no volume moves.
        if (m_cipStepsLeft > 0)
            return;
        break;
    case CIP_PHASE_RUNNING:
        moveCleanInPlaceVolume(m_cipRunStep);
        ++m_cipRunStepsDone;
        // The door is tested before the run is counted down, so with run 3 and door 3 the third
        // step opens the door instead of ending the run. A door step beyond the run's length is
        // not reached.
        if (m_cipRunning.doorOpenStep > 0 && m_cipRunStepsDone == m_cipRunning.doorOpenStep) {
            // The door opened mid-step: the unit waits for it.
            send(doorStatus(0, 1));
            setCleanInPlaceState(CIP_WAIT_DOOR, m_cipError);
            m_cipPhase = CIP_PHASE_DOOR_OPEN;
            // The counter now holds the steps until the door closes. At 0 the door stays open and
            // the phase remains until a stop, a new start or a reset.
            m_cipStepsLeft = m_cipRunning.doorClosedSteps;
            if (m_cipStepsLeft <= 0)
                m_cipTimer->stop();
            return;
        }
        if (--m_cipStepsLeft > 0)
            return;
        break;
    case CIP_PHASE_DOOR_OPEN:
        if (m_cipStepsLeft <= 0 || --m_cipStepsLeft > 0)
            return;
        // Closed again; the unit still waits for the display's next start.
        send(doorStatus(0, 2));
        // The status stays CIP_WAIT_DOOR, and the script's end status and end error are not
        // applied.
        m_cipPhase = CIP_PHASE_NONE;
        m_cipTimer->stop();
        return;
    case CIP_PHASE_NONE:
        return;
    }
    // The end of the run: idle with its error, or waiting.
    m_cipPhase = CIP_PHASE_NONE;
    m_cipTimer->stop();
    setCleanInPlaceState(m_cipRunning.waitStatus, m_cipRunning.endError);
}

// The running volume saturates at the 16-bit limits so its report cannot wrap. The tank stops at 0
// while the volume still takes the whole delta: 30 ml in the tank and a delta of -50 give an empty
// tank and a volume 50 lower.
void BoardSimulator::moveCleanInPlaceVolume(int delta)
{
    m_cipVolume = qBound(-32768, m_cipVolume + delta, 32767);
    m_cipTankMl = qMax(0, m_cipTankMl + delta);
    updateCleanInPlaceInputs();
}

void BoardSimulator::setCleanInPlaceTank(int ml, int lowMl, int fullMl)
{
    m_cipTankSet = true;
    m_cipTankMl = qMax(0, ml);
    m_cipLowMl = lowMl;
    m_cipFullMl = fullMl;
    // Inputs fixed by setCleanInPlaceInput follow the tank level again from here.
    m_cipInputsSet.clear();
    updateCleanInPlaceInputs();
}

// Fixes the input: the tank level no longer changes it until setCleanInPlaceTank is called. The
// level is stored even when the unit is not fitted, but then no frame is sent.
void BoardSimulator::setCleanInPlaceInput(int input, int level)
{
    m_cipInputsSet.insert(input);
    const bool changed = m_cipInputs.value(input, 0) != level;
    m_cipInputs.insert(input, level);
    if (changed && m_cipFitted)
        send(digitalInput(input, level));
}

// An input not yet in m_cipInputs reads as 0, which differs from both levels, so the first pass
// reports each input that is not fixed; later passes report changes. With low at 200, full at 1000
// and 500 ml in the tank, full is inactive and low is active.
void BoardSimulator::updateCleanInPlaceInputs()
{
    if (!m_cipFitted || !m_cipTankSet)
        return;
    const QPair<int, int> levels[] = {
        {INPUT_FULL, m_cipTankMl >= m_cipFullMl ? LEVEL_ACTIVE : LEVEL_INACTIVE},
        {INPUT_LOW, m_cipTankMl >= m_cipLowMl ? LEVEL_ACTIVE : LEVEL_INACTIVE},
        {INPUT_DETECT, LEVEL_ACTIVE},
    };
    for (const auto &l : levels) {
        if (m_cipInputsSet.contains(l.first) || m_cipInputs.value(l.first, 0) == l.second)
            continue;
        m_cipInputs.insert(l.first, l.second);
        send(digitalInput(l.first, l.second));
    }
}

// Counts the frame without claiming it, as there is no result to say it was handled. The data must
// be exactly the one reset code byte.
void BoardSimulator::cleanInPlaceNote(const BoardFrame &frame)
{
    if (frame.type == CONTROL && frame.id == RESET && frame.data == QByteArray(1, char(RESET_COLOR_SENSOR_NORMALISATION)))
        ++m_cipNormalisationResets;
}

// Works without a fitted unit, since "not fitted" is itself an answer: when following, detection
// gives 2 if fitted and 1 if not. A silent detection still returns true, so the request is taken
// but not answered.
bool BoardSimulator::cleanInPlaceFeatureFrame(const BoardFrame &frame)
{
    const QByteArray &d = frame.data;
    if (frame.id != FEATURE || d.isEmpty())
        return false;
    const int id = quint8(d.at(0));
    if (frame.type == REQUEST && d.size() == 1 && id == FEATURE_DETECT) {
        const int answer = m_cipDetectAnswer == CIP_DETECT_FOLLOW ? (m_cipFitted ? 2 : 1) : m_cipDetectAnswer;
        if (answer != CIP_DETECT_SILENT)
            send(feature(FEATURE_DETECT, answer));
        return true;
    }
    if (frame.type == REQUEST && d.size() == 1 && id == FEATURE_COLOR_MATCH) {
        send(feature(FEATURE_COLOR_MATCH, m_cipColorMatch ? 2 : 1));
        return true;
    }
    if (frame.type == DATA && d.size() == 2 && id == FEATURE_COLOR_MATCH) {
        const int state = quint8(d.at(1));
        // The raw state is recorded as received; 2 turns the feature on and any other value turns
        // it off.
        m_cipColorMatchSets << state;
        m_cipColorMatch = state == 2;
        return true;
    }
    return false;
}

// The tank, its inputs, the scripts and the start counts are left alone; the run, the volume, the
// status and the error are cleared.
void BoardSimulator::resetCleanInPlace()
{
    m_cipPhase = CIP_PHASE_NONE;
    m_cipTimer->stop();
    m_cipVolume = 0;
    setCleanInPlaceState(CIP_IDLE, 0);
}

// True means the frame was taken. Features come first because they are answered even when the unit
// is not fitted.
bool BoardSimulator::cleanInPlaceFrame(const BoardFrame &frame)
{
    if (cleanInPlaceFeatureFrame(frame))
        return true;
    if (!m_cipFitted)
        return false;
    const QByteArray &d = frame.data;
    if (frame.type == REQUEST && frame.id == INPUT && d.size() == 1 && m_cipInputs.contains(quint8(d.at(0)))) {
        const int input = quint8(d.at(0));
        send(digitalInput(input, m_cipInputs.value(input)));
        return true;
    }
    if (frame.type == REQUEST && (frame.id == MACHINE_STATUS || frame.id == MACHINE_ERROR) && d.size() == 1
        && quint8(d.at(0)) == CIP_SUBSYSTEM) {
        send(frame.id == MACHINE_STATUS ? machineStatus(CIP_SUBSYSTEM, m_cipStatus) : machineError(CIP_SUBSYSTEM, m_cipError));
        return true;
    }
    if (frame.type == REQUEST && frame.id == VOLUME && d.size() == 2 && quint8(d.at(0)) == VOLUME_SUBSYSTEM) {
        send(cleanInPlaceVolumeReport(m_cipVolume));
        return true;
    }
    if (frame.type == DATA && frame.id == VOLUME && d.size() == 4 && quint8(d.at(0)) == VOLUME_SUBSYSTEM) {
        // The bytes are joined unsigned and then read as signed, so 0xFF, 0x38 becomes -200. The
        // tank level does not change.
        m_cipVolume = qint16(quint16((quint8(d.at(2)) << 8) | quint8(d.at(3))));
        m_cipVolumeResets << m_cipVolume;
        return true;
    }
    if (frame.type == CONTROL && frame.id == OPERATION_START && d.size() == 3) {
        const int operation = quint8(d.at(0));
        m_cipStarts << CleanInPlaceStart{operation, (quint8(d.at(1)) << 8) | quint8(d.at(2))};
        // Counted before the lookup, so the first start is number 1. The numbered script is tried
        // first, then the operation's own, then a default one.
        const int nth = ++m_cipStartCounts[operation];
        m_cipRunning = m_cipNthScripts.value({operation, nth}, m_cipScripts.value(operation, CleanInPlaceScript()));
        m_cipRunStepsDone = 0;
        // The volume a step moves: the script's, else a dose's share of its
        // volume (tenths in the field) or a refill's share of the way to full.
        m_cipRunStep = m_cipRunning.volumeStep;
        // At least 1, since a run of 0 steps would otherwise divide by zero below.
        const int steps = qMax(1, m_cipRunning.runSteps);
        const int field = (quint8(d.at(1)) << 8) | quint8(d.at(2));
        // A dose field of 1500 is 150 ml, which over 5 steps moves -30 ml each. A refill from 250
        // ml with full at 1000 and 8 steps moves (1050 - 250) / 8 = 100 ml each. Remainders are
        // dropped, but a step moves at least 1 ml.
        if (m_cipRunStep == 0 && operation == OPERATION_DOSE && field > 0 && field < 0xFF00)
            m_cipRunStep = -qMax(1, field / 10 / steps);
        else if (m_cipRunStep == 0 && operation == OPERATION_REFILL && m_cipTankMl < m_cipFullMl + REFILL_ABOVE_FULL_ML)
            m_cipRunStep = qMax(1, (m_cipFullMl + REFILL_ABOVE_FULL_ML - m_cipTankMl) / steps);
        m_cipPhase = CIP_PHASE_STARTING;
        m_cipStepsLeft = m_cipRunning.startSteps;
        // A new operation clears the last one's error; until it starts the unit is idle.
        setCleanInPlaceState(CIP_IDLE, 0);
        if (m_cipStepMs > 0)
            m_cipTimer->start(m_cipStepMs);
        // With no start steps the run begins within this call: setting the count to 1 lets the
        // step's countdown reach 0. It comes after the timer start because a run of 0 steps stops
        // the timer again.
        if (m_cipStepsLeft == 0) {
            m_cipStepsLeft = 1;
            cleanInPlaceStep();
        }
        return true;
    }
    if (frame.type == CONTROL && frame.id == OPERATION_STOP && d.size() == 1) {
        ++m_cipStops;
        // Stopping the timer cancels a scripted closing, so the door is reported closed now. A
        // door scripted to stay open gets no such report.
        if (m_cipPhase == CIP_PHASE_DOOR_OPEN && m_cipRunning.doorClosedSteps > 0)
            send(doorStatus(0, 2));
        m_cipPhase = CIP_PHASE_NONE;
        m_cipTimer->stop();
        // The error outlives a stop; a new start or a reset clears it.
        setCleanInPlaceState(CIP_IDLE, m_cipError);
        return true;
    }
    return false;
}

// Reads "clean-in-place OP" followed by key and value pairs, such as "clean-in-place 3 start 2 run
// 5". The outputs may be null and are written once the whole line has passed, so a bad line leaves
// them untouched. An nth of 0 means the line names no particular start.
bool BoardSimulator::cleanInPlaceScriptLine(const QStringList &words, int *operation, CleanInPlaceScript *script, int *nth)
{
    int n_th = 0;
    if (words.size() < 2 || words[0] != QLatin1String("clean-in-place"))
        return false;
    bool ok = false;
    const int op = words[1].toInt(&ok);
    if (!ok || op < 0 || op > 255)
        return false;
    CleanInPlaceScript s;
    for (int i = 2; i < words.size(); i += 2) {
        if (i + 1 >= words.size())
            return false;
        const QString &key = words[i];
        const QString &value = words[i + 1];
        if (key == QLatin1String("start") && value == QLatin1String("never")) {
            s.startSteps = -1;
            continue;
        }
        const int n = value.toInt(&ok);
        if (!ok)
            return false;
        // The order matters for one pair: "door 2 closed 3" passes, but "closed 3 door 2" fails
        // because the door step is not yet set. When a key is repeated the last value wins.
        if (key == QLatin1String("start") && n >= 0)
            s.startSteps = n;
        else if (key == QLatin1String("run") && n >= 0)
            s.runSteps = n;
        else if (key == QLatin1String("end") && n >= 0 && n <= 255)
            s.endError = n;
        else if (key == QLatin1String("wait") && (n == CIP_WAIT_DOOR || n == CIP_WAIT_DRIP_TRAY))
            s.waitStatus = n;
        else if (key == QLatin1String("volume"))
            s.volumeStep = n;
        else if (key == QLatin1String("door") && n > 0)
            s.doorOpenStep = n;
        else if (key == QLatin1String("closed") && n > 0 && s.doorOpenStep > 0)
            s.doorClosedSteps = n;
        else if (key == QLatin1String("nth") && n > 0)
            n_th = n;
        else
            return false;
    }
    if (nth)
        *nth = n_th;
    if (operation)
        *operation = op;
    if (script)
        *script = s;
    return true;
}
