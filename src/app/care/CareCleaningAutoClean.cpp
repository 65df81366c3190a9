// The clean-in-place operations of the care engine: a command state starts
// an operation of the unit, its confirm state follows the sequencer back to
// idle and maps the outcome onto the engine's next or error state.

#include "CareCleaning.h"

#include "ControlBoard.h"

namespace {

// The exit errors that lead to the error state, with their log texts. The
// others (none, piston, no response, interrupted, cleaner detected) count as
// success here: piston faults reach the engine through its own flag.
const char *errorStateText(AutoCleanContract_c::enum_ErrorCode code)
{
    // The returned text doubles as the verdict: any non-null pointer means the code is an error,
    // and the caller logs that text with the error state's number after it.
    switch (code) {
    case AutoCleanContract_c::ERROR_CODE_NO_CLEANER:
        return "No Cleaner return to error state: ";
    case AutoCleanContract_c::ERROR_CODE_INVALID_CLEANER:
        return "Invalid Cleaner return to error state: ";
    case AutoCleanContract_c::ERROR_CODE_DRAIN:
        return "Drain error return to error state: ";
    case AutoCleanContract_c::ERROR_CODE_SYSTEM:
        return "System error return to error state: ";
    case AutoCleanContract_c::ERROR_CODE_SENSOR_COMM:
        return "Sensor comm error return to error state: ";
    case AutoCleanContract_c::ERROR_CODE_SENSOR_RANGE:
        return "Sensor range error return to error state: ";
    case AutoCleanContract_c::ERROR_CODE_NOT_DETECTED:
        return "Not detected error return to error state: ";
    // A null result is what callers read as no error, so a code without a case of its own ends as
    // success once the sequencer is idle.
    default:
        return nullptr;
    }
}

const char *const lockoutText = "Liquid CLeaner Error Lockout:  aka STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR";

} // namespace

// Makes one start attempt per call and reports the outcome as a state: nextState once the unit
// accepts the operation, currentState to be called again for another attempt, errorState when the
// attempts have used up the creation timeout.
CareCleaning_c::enum_CareState CareCleaning_c::autoCleanHandleCMDState(enum_CareState currentState, enum_CareState nextState,
                                                                        enum_CareState errorState, quint16 volume)
{
    // A valid timer marks an attempt already under way, so retries add up against one timeout
    // instead of restarting it. The confirm step shares this timer, which is why every exit to
    // another state must invalidate it; otherwise the next step would inherit the elapsed time.
    if (!m_AutoCleanCmdTimerElapsed.isValid())
        m_AutoCleanCmdTimerElapsed.start();
    if (log_CareCleaning().isWarningEnabled())
        qCWarning(log_CareCleaning) << "Piston position before auto cleaning command: " << ControlBoard.pistonPositionCountsGet();

    AutoCleanContract_c *u = unit();
    bool started = false;
    // With no unit, started stays false, so the calls repeat until the timeout leads to
    // errorState.
    if (u) {
        switch (currentState) {
        case CARE_STATE_LIQUID_CLEANER_REFILL_CMD:
            started = u->refillTank(true, false);
            break;
        case CARE_STATE_SWIPER_RINSE_CMD:
            started = u->swiperRinse(true);
            break;
        case CARE_STATE_LIQUID_PRE_RINSE_CMD:
            started = u->sensorRinse(true);
            break;
        case CARE_STATE_LIQUID_DOSE_CMD:
            started = u->chamberDose(volume, true, m_CleaningId);
            break;
        case CARE_STATE_EXIT_LIQUID_FINAL_RINSE_CMD:
        case CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD:
            started = u->finishRinseHome(true);
            break;
        case CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD:
            started = u->serviceExitChamberRinseCmd();
            break;
        // A state not listed starts nothing and takes the same retry and timeout path as a refused
        // start.
        default:
            break;
        }
    }

    if (started) {
        m_AutoCleanCmdTimerElapsed.invalidate();
        return nextState;
    }
    // Tested only after the start attempt, so a start accepted on a late call still wins over the
    // timeout.
    if (m_AutoCleanCmdTimerElapsed.hasExpired(AutoCleanContract_c::m_AutoCleanStateMachineCreateTimeoutTimeMs)) {
        qCDebug(log_CareCleaning) << "Moving on from a timeout on the auto clean state machine creation";
        if (u)
            u->quit();
        m_AutoCleanCmdTimerElapsed.invalidate();
        return errorState;
    }
    // A refused start is followed by stop() before the next attempt, while the timeout above uses
    // quit(). The timer stays valid here so that the time keeps counting.
    if (u)
        u->stop();
    qCDebug(log_CareCleaning) << "retry auto clean state machine create";
    return currentState;
}

// Polled until the operation ends. update is only ever set to true, and only on success, so the
// caller must initialise it.
quint16 CareCleaning_c::autoCleanHandleCMDCompleteState(quint16 currentState, quint16 nextState, quint16 errorState, bool &update)
{
    if (!m_AutoCleanCmdTimerElapsed.isValid())
        m_AutoCleanCmdTimerElapsed.start();
    const float position = ControlBoard.pistonPositionCountsGet();
    // The last position is kept between calls so that repeated polling logs only changes.
    if (position != prevPistonPosition) {
        qCDebug(log_CareCleaning) << "Piston position: " << position;
        prevPistonPosition = position;
    }

    // Without a unit the sequencer reads as idle with no error.
    AutoCleanContract_c *u = unit();
    const AutoCleanContract_c::enum_State state = u ? u->stateGet() : AutoCleanContract_c::STATE_IDLE;
    const AutoCleanContract_c::enum_Status status = u ? u->stateStatusGet(state) : AutoCleanContract_c::STATUS_IDLE;
    const AutoCleanContract_c::enum_ErrorCode code = u ? u->errorCodeGet() : AutoCleanContract_c::ERROR_CODE_NONE;

    // Lockout is tested first because it is a status, not an error code, and it alone raises
    // m_SystemError. For example, idle with ERROR_CODE_DRAIN gives errorState and leaves update
    // alone, while idle with ERROR_CODE_NONE sets update and gives nextState.
    if (state == AutoCleanContract_c::STATE_IDLE) {
        quint16 result;
        if (status == AutoCleanContract_c::STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR) {
            qCDebug(log_CareCleaning) << lockoutText;
            m_SystemError = true;
            result = errorState;
        } else if (const char *text = errorStateText(code)) {
            qCDebug(log_CareCleaning) << text << errorState;
            result = errorState;
        } else {
            update = true;
            qCDebug(log_CareCleaning) << "return to next state: " << nextState;
            result = nextState;
        }
        qCDebug(log_CareCleaning) << "Piston position after auto clean command complete: " << ControlBoard.pistonPositionCountsGet();
        m_AutoCleanCmdTimerElapsed.invalidate();
        return result;
    }

    // u cannot be null here, since a missing unit reads as idle and has already returned above. A
    // paused wait always ends in errorState; the error code only decides what is logged.
    if (u->isPausedWaitingState()) {
        if (status == AutoCleanContract_c::STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR) {
            qCDebug(log_CareCleaning) << lockoutText;
            m_SystemError = true;
        } else if (const char *text = errorStateText(code)) {
            qCDebug(log_CareCleaning) << text << errorState;
        }
        qCDebug(log_CareCleaning) << "return to error state (paused): " << errorState << u->liqCleanerStatusGet();
        qCDebug(log_CareCleaning) << "Piston position after auto clean command paused: " << ControlBoard.pistonPositionCountsGet();
        m_AutoCleanCmdTimerElapsed.invalidate();
        return errorState;
    }

    // Given up after ten minutes; the sequencer is left running.
    if (m_AutoCleanCmdTimerElapsed.hasExpired(AutoCleanContract_c::m_AutoCleanCmdTimeoutTimeMs)) {
        // Reached only while the sequencer is neither idle nor paused, so an operation that ends
        // on a late call is still judged by its outcome.
        m_AutoCleanCmdTimerElapsed.invalidate();
        qCDebug(log_CareCleaning) << "timeout on auto clean command finish...: " << errorState;
        return errorState;
    }
    // Still running: the timer is left valid so the next call continues the same measurement.
    return currentState;
}
