// Machine status per board subsystem (element 368): brew state, grinders,
// water pump, piston, service operations and the clean-in-place unit.

#include "ControlBoard.h"

#include <QDebug>
#include <QMetaEnum>

#include <algorithm>
#include <vector>

namespace {

// Board codes in enum_BrewState order: the position of a code is the brew state.
const std::vector<quint8> &BrewStatus()
{
    // Built once, on the first call. Idle takes position 0, DSPLNK_MACHINE_STATUS_BREW_PAUSE
    // position 1, the code after it position 2 and so on. The loop takes in each number between
    // the two end codes, so a gap in the board codes or a new enum_BrewState in the middle would
    // shift the states behind it.
    static const std::vector<quint8> list = [] {
        std::vector<quint8> codes{ControlBoard_c::DSPLNK_MACHINE_STATUS_IDLE};
        for (int c = ControlBoard_c::DSPLNK_MACHINE_STATUS_BREW_PAUSE; c <= ControlBoard_c::DSPLNK_MACHINE_STATUS_BREW_PISTON_RESET; ++c)
            codes.push_back(quint8(c));
        return codes;
    }();
    return list;
}

// Board codes in enum_GrinderStatus order.
const std::vector<quint8> &GrinderStatus()
{
    // Idle is 0, ready 1, turning 2 and clean up 3. slot_MachineStatus casts the position straight
    // to enum_GrinderStatus, so the order must follow that enum.
    static const std::vector<quint8> list{ControlBoard_c::DSPLNK_MACHINE_STATUS_IDLE, ControlBoard_c::DSPLNK_MACHINE_STATUS_GRINDER_READY,
                                          ControlBoard_c::DSPLNK_MACHINE_STATUS_GRINDER_TURNING,
                                          ControlBoard_c::DSPLNK_MACHINE_STATUS_GRINDER_CLEAN_UP};
    return list;
}

// Board code -> status of the clean-in-place unit's command layer
// (its enum_RAVOIOStatus: idle 0, in progress 1, waiting for the door 2,
// waiting for the drip tray 3); -1 when the code has no row.
int RAVOStatusMap(quint8 code)
{
    switch (code) {
    case ControlBoard_c::DSPLNK_MACHINE_STATUS_IDLE: return 0;
    case ControlBoard_c::DSPLNK_MACHINE_STATUS_RAVO_WAIT_DOOR: return 2;
    case ControlBoard_c::DSPLNK_MACHINE_STATUS_RAVO_WAIT_DRIP_TRAY: return 3;
    case ControlBoard_c::DSPLNK_MACHINE_STATUS_RAVO_IN_PROCESS: return 1;
    // slot_MachineStatus emits nothing for -1, so an unknown code leaves the unit's status as it
    // was.
    default: return -1;
    }
}

// Returns the index of the code or -1. The callers keep the old status on -1, since casting it
// would give a state outside the enum.
int position(const std::vector<quint8> &list, quint8 code)
{
    const auto it = std::find(list.begin(), list.end(), code);
    return it == list.end() ? -1 : int(it - list.begin());
}

// Takes an int because the previous states are kept as plain numbers. E has to be registered with
// Qt's meta-object system for fromType to work.
template <typename E>
const char *name(int value)
{
    const char *key = QMetaEnum::fromType<E>().valueToKey(value);
    return key ? key : "?";
}

} // namespace

// Each message carries the status of one subsystem. The brew, grinder, pump, piston and service
// branches compare it with what they stored and stay silent on a repeat, so a board that sends the
// same status again causes no extra signals.
void ControlBoard_c::slot_MachineStatus(quint8 subsystem, quint8 status)
{
    switch (subsystem) {
    case DSPLNK_SUBSYS_BREW: {
        const int pos = position(BrewStatus(), status);
        // An unknown code keeps the old state, which normally equals the previous one, and the
        // next check then ends the call.
        if (pos >= 0)
            m_brewState = enum_BrewState(pos);
        if (m_brewState == m_prevCoffeeSubsystemStatus)
            return;
        qDebug().noquote() << "slot_MachineStatus - DSPLNK_SUBSYS_BREW - status: " << name<enum_BrewState>(m_brewState)
                           << " m_prevCoffeeSubsystemStatus: " << name<enum_BrewState>(m_prevCoffeeSubsystemStatus);
        // Stays set through all the non-idle states, so the branch below runs once per brew, on
        // the return to idle.
        if (m_brewState != BREW_STATE_IDLE) {
            m_BrewInProcess = true;
        } else if (m_BrewInProcess) {
            m_captureBrewCompleteDispenseErrorStatus = true;
            // The service hooks are optional, so each is tested before it is called. The event
            // goes out only for a recipe reported by slot_RecipeSentSuccess, outside remote
            // command mode and outside a multi brew.
            const bool multiBrew = m_services.multiBrewActive && m_services.multiBrewActive();
            if (!remoteCmdMode() && !multiBrew && m_RecipeSent && m_services.sendMachineEvent)
                m_services.sendMachineEvent(46);
            // Cleared even when no event was sent, so an old recipe cannot cause an event at the
            // end of a later brew.
            m_RecipeSent = false;
            m_BrewInProcess = false;
        }
        // Needs the new m_brewState and comes before the signal, so that listeners already read
        // the matching readiness.
        readyStatusUpdate();
        emit signalMachineStatusChanged();
        // Compares with the state before this message, which is why m_prevCoffeeSubsystemStatus is
        // updated only afterwards. Leaving idle is the sign that the requested start has happened.
        if (m_prevCoffeeSubsystemStatus == BREW_STATE_IDLE && m_BrewInProcess)
            clearStartPending();
        m_prevCoffeeSubsystemStatus = quint8(m_brewState);
        // Emitted last, when the flags and the previous state are settled, so a directly connected
        // slot sees a finished brew.
        if (m_brewState == BREW_STATE_IDLE)
            emit sig_MachineStatusMultiBrewIdleCheck();
        return;
    }
    case DSPLNK_SUBSYS_LEFT_GRINDER:
    case DSPLNK_SUBSYS_CENTER_GRINDER:
    case DSPLNK_SUBSYS_RIGHT_GRINDER: {
        static const char *const names[] = {"LEFT", "CENTER", "RIGHT"};
        // Works because the three grinder subsystem numbers follow each other in the order left,
        // center, right: center minus left is 1, which picks "CENTER" and the second entry of the
        // arrays.
        const int g = subsystem - DSPLNK_SUBSYS_LEFT_GRINDER;
        const int pos = position(GrinderStatus(), status);
        if (pos >= 0)
            m_grinderData[g].status = enum_GrinderStatus(pos);
        if (m_grinderData[g].status == m_prevGrinderSubsystemStatus[g])
            return;
        qDebug().noquote() << QStringLiteral("slot_MachineStatus - DSPLNK_SUBSYS_%1_GRINDER - status: ").arg(QLatin1String(names[g]))
                           << name<enum_GrinderStatus>(m_grinderData[g].status) << " previousStatus: "
                           << name<enum_GrinderStatus>(m_prevGrinderSubsystemStatus[g]);
        emit signalGrinderStatusChanged();
        m_prevGrinderSubsystemStatus[g] = quint8(m_grinderData[g].status);
        return;
    }
    case DSPLNK_SUBSYS_WATER_PUMP: {
        // Only 0 (idle) and 1 (running) are accepted. Any other code leaves the pump state and the
        // first-message flag untouched.
        if (status > 1)
            return;
        const bool idle = status == 0;
        // The first message passes even if it matches the initial m_waterPumpIdle, so listeners
        // get one signal with a state that really came from the board.
        if (!m_waterPumpFirstMessage && m_waterPumpIdle == idle)
            return;
        qDebug().noquote() << "slot_MachineStatus - DSPLNK_SUBSYS_WATER_PUMP - status CHANGED: " << (idle ? "Idle" : "Not Idle");
        if (m_waterPumpIdle && !idle)
            clearStartPending();
        // The pump went from running to idle. The first message is excluded because no run was
        // seen before it. m_RecipeSent is shared with the brew branch, so if the pump stops first,
        // the brew end sends no second event for that recipe.
        if (!m_waterPumpIdle && idle && !m_waterPumpFirstMessage) {
            if (!remoteCmdMode() && m_RecipeSent && m_services.sendMachineEvent)
                m_services.sendMachineEvent(46);
            m_RecipeSent = false;
        }
        m_waterPumpIdle = idle;
        m_waterPumpFirstMessage = false;
        emit signalWaterPumpMachineStatusChanged();
        return;
    }
    case DSPLNK_SUBSYS_PISTON: {
        if (status > 1)
            return;
        // m_pistonIdle is also what slot_BrewSystemIdleCheck uses to decide whether the brew
        // system rests.
        const bool idle = status == 0;
        if (!m_firstPistonMessage && m_pistonIdle == idle)
            return;
        qDebug().noquote() << "slot_MachineStatus - DSPLNK_SUBSYS_PISTON - status: " << (idle ? "Idle" : "Not Idle");
        m_pistonIdle = idle;
        m_firstPistonMessage = false;
        emit signalPistonMachineStatusChanged();
        return;
    }
    case DSPLNK_SUBSYS_SYS_SERVICE: {
        QString text;
        switch (status) {
        case DSPLNK_MACHINE_STATUS_IDLE: text = tr("Not Active"); break;
        case DSPLNK_MACHINE_STATUS_WAITING_FOR_DOOR: text = tr("Waiting For Door Close"); break;
        case DSPLNK_MACHINE_STATUS_WAITING_FOR_DRIP_TRAY: text = tr("Waiting For Drip Tray Install"); break;
        case DSPLNK_MACHINE_STATUS_DRAINING: text = tr("Draining"); break;
        case DSPLNK_MACHINE_STATUS_COOLING: text = tr("Cooling"); break;
        case DSPLNK_MACHINE_STATUS_RESETTING: text = tr("Resetting"); break;
        case DSPLNK_MACHINE_STATUS_SENSOR_TEST: text = tr("Sensor Test"); break;
        case DSPLNK_MACHINE_STATUS_TORQUE_TEST: text = tr("Torque Test"); break;
        case DSPLNK_MACHINE_STATUS_PRESSURE_TEST: text = tr("Pressure Test"); break;
        // An unknown code changes neither the text nor the active flag.
        default: return;
        }
        // Flag and text are compared separately. Going from draining to cooling changes only the
        // text, so one signal is sent; going from idle to draining sends both, the flag first.
        const bool active = status != DSPLNK_MACHINE_STATUS_IDLE;
        if (m_SystemServiceActive != active) {
            m_SystemServiceActive = active;
            emit sig_SystemServiceActiveChange();
        }
        if (text != m_SystemServiceStatus) {
            m_SystemServiceStatus = text;
            emit sig_SystemServiceStatusChange();
        }
        return;
    }
    // Repeats are not filtered here: each known code is passed on, even if it equals the last one.
    case DSPLNK_SUBSYS_SYS_LIQ_AUTO_CLEAN: {
        const int mapped = RAVOStatusMap(status);
        if (mapped >= 0)
            emit sig_RAVOIOStatusSet(mapped);
        return;
    }
    case DSPLNK_SUBSYS_MAX:
        qDebug() << "slot_MachineStatus DSPLNK_SUBSYS_MAX - Unsupported";
        return;
    default:
        qDebug() << "slot_MachineStatus default - Unsupported subsystem: " << subsystem;
        return;
    }
}

void ControlBoard_c::slot_RecipeSentSuccess()
{
    // Stays set until the brew or the water pump goes back to idle in slot_MachineStatus.
    m_RecipeSent = true;
}

// Lets a signal that carries a bool be connected. The value is ignored and the state is worked out
// again.
void ControlBoard_c::slot_BrewSystemIdleCheck(bool)
{
    slot_BrewSystemIdleCheck();
}

void ControlBoard_c::slot_BrewSystemIdleCheck()
{
    bool idle = true;
    // With a board link down the system counts as idle, whatever state was last received.
    // Otherwise a paused brew counts like an idle one, and both also need the piston at rest.
    if (m_IOConnectedStatus && m_HVIOConnectedStatus)
        idle = (m_brewState == BREW_STATE_IDLE || m_brewState == BREW_STATE_PAUSE) ? m_pistonIdle : false;
    // Signals only on a real change, so the check can be connected to many triggers.
    if (idle == m_BrewSystemIdle)
        return;
    m_BrewSystemIdle = idle;
    emit sig_BrewSystemIdleChanged();
}
