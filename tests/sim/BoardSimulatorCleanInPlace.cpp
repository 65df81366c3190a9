// The board's clean-in-place unit: operation starts (7564) and stops (7565)
// played by a script per operation, the status and error of its subsystem 8
// (368, 620) and its running volume (705).

#include "BoardSimulator.h"

#include <QTimer>

namespace {

constexpr int DATA = 0, REQUEST = 2, CONTROL = 5;
constexpr int MACHINE_STATUS = 368, MACHINE_ERROR = 620, VOLUME = 705;
constexpr int OPERATION_START = 7564, OPERATION_STOP = 7565;
constexpr int VOLUME_SUBSYSTEM = 5;

} // namespace

void BoardSimulator::setupCleanInPlace()
{
    m_cipTimer = new QTimer(this);
    connect(m_cipTimer, &QTimer::timeout, this, &BoardSimulator::cleanInPlaceStep);
}

void BoardSimulator::setCleanInPlaceScript(int operation, const CleanInPlaceScript &script)
{
    m_cipScripts.insert(operation, script);
}

void BoardSimulator::setCleanInPlaceStepMs(int ms)
{
    m_cipStepMs = qMax(0, ms);
    if (m_cipStepMs == 0)
        m_cipTimer->stop();
    else if (m_cipPhase != CIP_PHASE_NONE)
        m_cipTimer->start(m_cipStepMs);
}

BoardFrame BoardSimulator::cleanInPlaceVolumeReport(int volume)
{
    const quint16 v = quint16(qint16(volume));
    return {DATA, VOLUME, QByteArray(1, char(VOLUME_SUBSYSTEM)) + char(0) + char(v >> 8) + char(v & 0xFF)};
}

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

void BoardSimulator::cleanInPlaceStep()
{
    switch (m_cipPhase) {
    case CIP_PHASE_STARTING:
        if (m_cipStepsLeft < 0 || --m_cipStepsLeft > 0)
            return;
        m_cipPhase = CIP_PHASE_RUNNING;
        m_cipStepsLeft = m_cipRunning.runSteps;
        setCleanInPlaceState(CIP_IN_PROGRESS, m_cipError);
        if (m_cipStepsLeft > 0)
            return;
        break;
    case CIP_PHASE_RUNNING:
        m_cipVolume = qBound(-32768, m_cipVolume + m_cipRunning.volumeStep, 32767);
        if (--m_cipStepsLeft > 0)
            return;
        break;
    case CIP_PHASE_NONE:
        return;
    }
    // The end of the run: idle with its error, or waiting.
    m_cipPhase = CIP_PHASE_NONE;
    m_cipTimer->stop();
    setCleanInPlaceState(m_cipRunning.waitStatus, m_cipRunning.endError);
}

void BoardSimulator::resetCleanInPlace()
{
    m_cipPhase = CIP_PHASE_NONE;
    m_cipTimer->stop();
    m_cipVolume = 0;
    setCleanInPlaceState(CIP_IDLE, 0);
}

bool BoardSimulator::cleanInPlaceFrame(const BoardFrame &frame)
{
    if (!m_cipFitted)
        return false;
    const QByteArray &d = frame.data;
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
        m_cipVolume = qint16(quint16((quint8(d.at(2)) << 8) | quint8(d.at(3))));
        m_cipVolumeResets << m_cipVolume;
        return true;
    }
    if (frame.type == CONTROL && frame.id == OPERATION_START && d.size() == 3) {
        const int operation = quint8(d.at(0));
        m_cipStarts << CleanInPlaceStart{operation, (quint8(d.at(1)) << 8) | quint8(d.at(2))};
        m_cipRunning = m_cipScripts.value(operation, CleanInPlaceScript());
        m_cipPhase = CIP_PHASE_STARTING;
        m_cipStepsLeft = m_cipRunning.startSteps;
        // A new operation clears the last one's error; until it starts the unit is idle.
        setCleanInPlaceState(CIP_IDLE, 0);
        if (m_cipStepMs > 0)
            m_cipTimer->start(m_cipStepMs);
        if (m_cipStepsLeft == 0) {
            m_cipStepsLeft = 1;
            cleanInPlaceStep();
        }
        return true;
    }
    if (frame.type == CONTROL && frame.id == OPERATION_STOP && d.size() == 1) {
        ++m_cipStops;
        m_cipPhase = CIP_PHASE_NONE;
        m_cipTimer->stop();
        setCleanInPlaceState(CIP_IDLE, m_cipError);
        return true;
    }
    return false;
}

bool BoardSimulator::cleanInPlaceScriptLine(const QStringList &words, int *operation, CleanInPlaceScript *script)
{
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
        else
            return false;
    }
    if (operation)
        *operation = op;
    if (script)
        *script = s;
    return true;
}
