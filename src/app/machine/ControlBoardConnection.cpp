// Board connection status (I/O and HVIO), readiness to control, and the
// watch on the event registry for the HVIO and valve events.

#include "ControlBoard.h"

#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "Version.h"

#include <QDebug>

namespace {

// Both slots that follow the event registry treat these two names alike: either one stands for a
// lost HVIO link.
bool isHvioCommEvent(const QString &name)
{
    return name == DRAVEL_EVENT_ID_NO_COMM_ERROR_HVIO || name == DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR_HVIO;
}

// The 26 watched valve events (the clean-in-place valves are not watched).
bool isValveEvent(const QString &name)
{
    // Built on the first call and then kept. Names must match exactly, including case.
    static const QStringList events = {
        DRAVEL_EVENT_ID_VALVE_INLET_SHORTED, DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_FILL_SHORTED,
        DRAVEL_EVENT_ID_VALVE_HOTWATER_BYPASS_SHORTED, DRAVEL_EVENT_ID_VALVE_HOTWATER_DIRECT_SHORTED,
        DRAVEL_EVENT_ID_VALVE_BREW_TANK_DRAIN_SHORTED, DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_DISPENSE_SHORTED,
        DRAVEL_EVENT_ID_VALVE_TOP_PISTON_SHORTED, DRAVEL_EVENT_ID_VALVE_AMBIENT_SHORTED,
        DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_DRAIN_SHORTED, DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_VENT_SHORTED,
        DRAVEL_EVENT_ID_VALVE_CHILLER_IN_SHORTED, DRAVEL_EVENT_ID_VALVE_CHILLER_OUT_SHORTED,
        DRAVEL_EVENT_ID_VALVE_CHILLER_WATER_SHORTED, DRAVEL_EVENT_ID_VALVE_INLET_NO_DETECT,
        DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_FILL_NO_DETECT, DRAVEL_EVENT_ID_VALVE_HOTWATER_BYPASS_NO_DETECT,
        DRAVEL_EVENT_ID_VALVE_HOTWATER_DIRECT_NO_DETECT, DRAVEL_EVENT_ID_VALVE_BREW_TANK_DRAIN_NO_DETECT,
        DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_DISPENSE_NO_DETECT, DRAVEL_EVENT_ID_VALVE_TOP_PISTON_NO_DETECT,
        DRAVEL_EVENT_ID_VALVE_AMBIENT_NO_DETECT, DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_DRAIN_NO_DETECT,
        DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_VENT_NO_DETECT, DRAVEL_EVENT_ID_VALVE_CHILLER_IN_NO_DETECT,
        DRAVEL_EVENT_ID_VALVE_CHILLER_OUT_NO_DETECT, DRAVEL_EVENT_ID_VALVE_CHILLER_WATER_NO_DETECT,
    };
    return events.contains(name);
}

} // namespace

// Stores and signals the I/O status only. Unlike slot_IOConnectedStatusSet it neither touches the
// HVIO status or its timer nor updates readiness.
void ControlBoard_c::connectedStatusSet(bool value)
{
    if (value == m_IOConnectedStatus)
        return;
    m_IOConnectedStatus = value;
    emit signalIOConnectedStatusChanged(value);
}

void ControlBoard_c::slot_IOConnectedStatusSet(bool connected)
{
    if (connected == m_IOConnectedStatus)
        return;
    // On connect the HVIO status stays as it is and only the delay timer starts. On disconnect it
    // is set to connected, which also deactivates both HVIO communication events if the link was
    // marked as lost.
    m_IOConnectedStatus = connected;
    if (connected)
        m_TmrHVIOStatusDelay.start();
    else
        slot_HVIOConnectedStatusSet(true);
    // Runs after both status fields hold their new values, so readiness is not worked out from a
    // half-updated pair.
    readyStatusUpdate();
    if (!connected)
        resetVerifiedStatus();
    emit signalIOConnectedStatusChanged(m_IOConnectedStatus);
}

void ControlBoard_c::slot_IOBoardModeChanged()
{
    // Three modes fold into one flag, so a move from boot to test software leaves it true and
    // sends no second signal.
    const bool notRunning = DisplayLink.ioInBootGet() || DisplayLink.ioInBootUpdaterGet() || DisplayLink.ioInTestGet();
    if (notRunning == m_IOBoardInBootOrTest)
        return;
    m_IOBoardInBootOrTest = notRunning;
    qWarning().noquote() << "ControlBoard_c: the I/O board" << (notRunning ? "runs its boot or test software - not ready" : "runs its application again");
    readyStatusUpdate();
    emit signalIOBoardModeChanged();
}

void ControlBoard_c::slot_HVIOStatusDelay()
{
    // One active event of the two is enough to count the HVIO board as lost.
    if (EventManager.isActive(DRAVEL_EVENT_ID_NO_COMM_ERROR_HVIO) || EventManager.isActive(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR_HVIO)) {
        slot_HVIOConnectedStatusSet(false);
        qDebug() << "ControlBoard_c::slot_HVIOStatusDelay - Not Connected";
    } else {
        slot_HVIOConnectedStatusSet(true);
        qDebug() << "ControlBoard_c::slot_HVIOStatusDelay - Connected";
    }
}

void ControlBoard_c::slot_HVIOConnectedStatusSet(bool connected)
{
    if (connected == m_HVIOConnectedStatus)
        return;
    // Stored before the events are deactivated: if that comes back through slot_EventDeActivation,
    // the check above finds the status already true and ends the call.
    m_HVIOConnectedStatus = connected;
    readyStatusUpdate();
    if (connected) {
        EventManager.deActivate(DRAVEL_EVENT_ID_NO_COMM_ERROR_HVIO);
        EventManager.deActivate(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR_HVIO);
    } else {
        resetVerifiedStatus();
    }
    emit signalHVIOConnectedStatusChanged(m_HVIOConnectedStatus);
}

// Lets a signal that carries a bool trigger the check. The value is ignored because readiness is
// worked out afresh.
void ControlBoard_c::slot_UpdateIOBoardsReadyToControl(bool)
{
    slot_UpdateIOBoardsReadyToControl();
}

void ControlBoard_c::slot_UpdateIOBoardsReadyToControl()
{
    bool ready = false;
    // The versions count only while both boards are connected. A board whose version still reads
    // "Unknown" blocks control, as does a needed software update.
    if (m_IOConnectedStatus && m_HVIOConnectedStatus) {
        const QString unknown = QStringLiteral("Unknown");
        ready = !AppVersion.isSoftwareUpdateNeeded() && AppVersion.getHVIOBoardVersion() != unknown
                && AppVersion.getIOBoardVersion() != unknown;
    }
    if (ready == m_IOBoardsReadyToControl)
        return;
    m_IOBoardsReadyToControl = ready;
    emit sig_IOBoardsReadyToControlChanged();
}

void ControlBoard_c::slot_EventActivation(const QString &eventName)
{
    if (isHvioCommEvent(eventName))
        slot_HVIOConnectedStatusSet(false);
    else if (isValveEvent(eventName))
        emit sig_ValveErrStatusChanged();
}

// The end of either communication event marks HVIO as connected, and that change deactivates the
// other event too. For a valve event the signal names no valve; valveErrStatusGet reads all states
// again.
void ControlBoard_c::slot_EventDeActivation(const QString &eventName)
{
    if (isHvioCommEvent(eventName))
        slot_HVIOConnectedStatusSet(true);
    else if (isValveEvent(eventName))
        emit sig_ValveErrStatusChanged();
}
