// The liquid-cleaner refill of the weekly care (states 18 to 34): the care
// engine starts the clean-in-place unit's refill, follows it, and turns its
// pauses into operator steps (pickup tube in, container exchanged, tube
// back, door closed, drip tray in). Every operator wait gives up when the
// unit leaves its paused wait by itself; every way out ends in 34.

#include "CareCleaning.h"
#include "CareSteps.h"

using namespace care_steps;

namespace {

using AC = AutoCleanContract_c;

// Registers one handler for each refill state; a handler moves on by naming the next state or by
// raising pass.boolAdvState, and otherwise the state holds. The core is a loop: the monitor state
// hands a pause to the paused state, which picks an operator wait from the unit's status, and the
// wait resumes or quits the unit and returns to the monitor. The handlers share the portion-done
// flag, the operator's Next and Skip flags, and one command timer that has to be invalidated
// between uses.
bool doorClosed() { return ControlBoard.isDoorClosed(); }
bool doorOpen() { return ControlBoard.isDoorOpen(); }

} // namespace

// True means the move to the exit state is already made, so the caller must return at once. False
// guarantees that a unit exists and is paused, which is why callers then use unit() without a null
// check. A missing unit counts as given up too.
bool CareCleaning_c::refillWaitGivenUp(const char *stateName)
{
    AutoCleanContract_c *u = unit();
    if (u && u->isPausedWaitingState())
        return false;
    qCDebug(log_CareCleaning).noquote() << "Moving on from an error on the refill (" << stateName << ")";
    if (u)
        u->quit();
    setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_EXIT, true);
    return true;
}

// Signals only on a real change, so clearing a flag that is already false emits nothing.
void CareCleaning_c::refillPortionDoneSet(bool done)
{
    if (m_RefillPortionDone == done)
        return;
    m_RefillPortionDone = done;
    emit signalCurrentCountGetChanged();
}

void CareCleaning_c::installRefillStates()
{
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_START, [this](struct_Pass &pass) {
        if (!unitDetected()) {
            setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_EXIT, true);
            return;
        }
        // Cleared only here, so the flag survives the round trips between the monitor and the
        // operator waits.
        refillPortionDoneSet(false);
        pass.boolAdvState = true;
    });
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_LEVEL_CHECK, [this](struct_Pass &pass) {
        AutoCleanContract_c *u = unit();
        // Refills only a tank that reads low; with the level sensor in error that reading is not
        // used and the refill is left out.
        if (!u || u->sensorLevelErrorGet() || !u->onboardTankLowGet())
            setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_EXIT, true);
        else
            pass.boolAdvState = true;
    });
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_CMD, [this](struct_Pass &) {
        setNewCareState(autoCleanHandleCMDState(CARE_STATE_LIQUID_CLEANER_REFILL_CMD, CARE_STATE_LIQUID_CLEANER_REFILL_MONITOR,
                                                CARE_STATE_LIQUID_CLEANER_REFILL_EXIT, 0));
        requestStatus(SUBSYSTEM_PISTON);
    });
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_MONITOR, [this](struct_Pass &) {
        bool update = false;
        // The helper returns this same state while there is nothing to move on to, so the call
        // repeats on each pass. It requires update, but the result is not read here.
        setNewCareState(enum_CareState(autoCleanHandleCMDCompleteState(
            CARE_STATE_LIQUID_CLEANER_REFILL_MONITOR, CARE_STATE_LIQUID_CLEANER_REFILL_EXIT, CARE_STATE_LIQUID_CLEANER_REFILL_PAUSED, update)));
        requestStatus(SUBSYSTEM_PISTON);
    });
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_ERROR, [this](struct_Pass &) {
        if (AutoCleanContract_c *u = unit())
            u->abort();
        setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_EXIT, true);
    });

    // 23: the unit's pause, told by the status of its current state.
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_PAUSED, [this](struct_Pass &) {
        AutoCleanContract_c *u = unit();
        const AC::enum_Status status = u ? u->stateStatusGet(u->stateGet()) : AC::STATUS_UNKNOWN;
        // The fallback for a status not listed below, and for no unit at all (STATUS_UNKNOWN): the
        // error state aborts the unit and exits.
        enum_CareState next = CARE_STATE_LIQUID_CLEANER_REFILL_ERROR;
        switch (status) {
        case AC::STATUS_PICKUP_TUBE_WAIT_INSERT:
            next = CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_DOOR_OPEN;
            break;
        case AC::STATUS_PICKUP_TUBE_WAIT_REMOVE:
            next = CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_PICKUP_TUBE_RETURN_DOOR_OPEN;
            break;
        case AC::STATUS_PAUSE_DOOR:
            next = CARE_STATE_LIQUID_CLEANER_REFILL_PAUSED_WAIT_DOOR_CLOSE;
            break;
        case AC::STATUS_PAUSE_DRIP_TRAY:
            next = CARE_STATE_LIQUID_CLEANER_REFILL_PAUSED_WAIT_DRIP_TRAY_INSTALL;
            break;
        case AC::STATUS_PAUSE_NO_CLEANER_PROMPT_WAIT:
        case AC::STATUS_PAUSE_INVALID_CLEANER_PROMPT_WAIT:
            next = CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_WAIT;
            break;
        case AC::STATUS_ONBOARD_INVALID:
            // The out-of-cleaner lockout: the event "LiquidCleanerLockout" as the unit tests it.
            next = u->tankLockOut() ? CARE_STATE_LIQUID_CLEANER_REFILL_PAUSED_ONBOARD_INVALID : CARE_STATE_LIQUID_CLEANER_REFILL_EXIT;
            break;
        default:
            break;
        }
        setNewCareState(next, true);
        // The exit state starts this timer only when it is invalid. A start left over from, say,
        // three minutes ago would count as expired there and stop the unit on the first pass.
        m_AutoCleanCmdTimerElapsed.invalidate();
    });

    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_DOOR_OPEN, [this](struct_Pass &) {
        if (doorOpen())
            setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_PICKUP_TUBE_INSERT_WAIT, true);
    });
    // 25: the tube into the container and the door closed, or Skip.
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_PICKUP_TUBE_INSERT_WAIT, [this](struct_Pass &pass) {
        // Drops a Skip left from an earlier prompt, which would otherwise answer this one at once.
        if (pass.boolNewState)
            m_RAVOPromptSkip = false;
        if (refillWaitGivenUp("CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_PICKUP_TUBE_INSERT_WAIT"))
            return;
        // State 24 lets the sequence in here only after the door was seen open, so a closed door
        // now means the operator has finished. It is tested first and wins over a Skip pressed in
        // the same pass.
        if (doorClosed()) {
            unit()->resume();
            setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_MONITOR, true);
        } else if (m_RAVOPromptSkip) {
            unit()->quit();
            setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_SKIP_DOOR_CLOSED, true);
        }
    });
    // 26: the container exchanged and Next, or Skip.
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_WAIT, [this](struct_Pass &pass) {
        if (pass.boolNewState) {
            m_RAVOPromptContinue = false;
            m_RAVOPromptSkip = false;
        }
        if (refillWaitGivenUp("CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_WAIT"))
            return;
        // Next wins if both flags are set.
        if (m_RAVOPromptContinue) {
            unit()->resume();
            setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_MONITOR, true);
        } else if (m_RAVOPromptSkip) {
            // The unit is told to quit before the door steps, so states 27 and 28 watch only the
            // door and do not test for the paused wait.
            unit()->quit();
            // State 28 ends on a closed door. If the door is closed now, 27 must first see it
            // open, or 28 would pass at once without the operator having done anything.
            setNewCareState(doorClosed() ? CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_SKIP_DOOR_OPEN
                                         : CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_SKIP_DOOR_CLOSED,
                            true);
        }
    });
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_SKIP_DOOR_OPEN, [this](struct_Pass &) {
        if (doorOpen())
            setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_SKIP_DOOR_CLOSED, true);
    });
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_SKIP_DOOR_CLOSED, [this](struct_Pass &) {
        if (!doorClosed())
            return;
        // A skipped portion counts as done as well, just like one finished through state 30.
        refillPortionDoneSet(true);
        setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_MONITOR, true);
    });
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_PICKUP_TUBE_RETURN_DOOR_OPEN, [this](struct_Pass &) {
        if (doorOpen())
            setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_PICKUP_TUBE_RETURN_USER_WAIT, true);
    });
    // 30: the tube back inside the door, the door closed. The log names the
    // unit's state this wait answers.
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_PICKUP_TUBE_RETURN_USER_WAIT, [this](struct_Pass &) {
        if (refillWaitGivenUp("CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_PICKUP_TUBE_REMOVE"))
            return;
        if (!doorClosed())
            return;
        unit()->resume();
        refillPortionDoneSet(true);
        setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_MONITOR, true);
    });
    // 31 and 32: the unit leaves its door and drip-tray pauses by itself.
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_PAUSED_WAIT_DOOR_CLOSE, [this](struct_Pass &) {
        // The missing tray is tested first, so a closed door does not end the pause while the tray
        // is out. Neither this state nor 32 calls resume().
        if (ControlBoard.isDripTrayRemoved())
            setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_PAUSED_WAIT_DRIP_TRAY_INSTALL, true);
        else if (doorClosed())
            setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_MONITOR, true);
    });
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_PAUSED_WAIT_DRIP_TRAY_INSTALL, [this](struct_Pass &) {
        if (ControlBoard.isDripTrayInstalled())
            setNewCareState(CARE_STATE_LIQUID_CLEANER_REFILL_MONITOR, true);
    });

    // 34: on to the door once the unit is idle (stopped after 2000 ms).
    stateCodeSet(CARE_STATE_LIQUID_CLEANER_REFILL_EXIT, [this](struct_Pass &pass) {
        AutoCleanContract_c *u = unit();
        // Must come before the uses of u below, which have no null check of their own.
        if (!unitDetected()) {
            pass.boolAdvState = true;
            return;
        }
        // A lockout is reported on each pass and holds the exit here, before the timer is started.
        if (u->tankLockOut()) {
            pass.boolCleanerLockout = true;
            return;
        }
        // Started once and not on each pass, or the limit would never be reached.
        if (!m_AutoCleanCmdTimerElapsed.isValid())
            m_AutoCleanCmdTimerElapsed.start();
        if (u->stateGet() == AC::STATE_IDLE) {
            m_AutoCleanCmdTimerElapsed.invalidate();
            pass.boolAdvState = true;
        } else if (m_AutoCleanCmdTimerElapsed.hasExpired(AC::m_AutoCleanCmdExitTimeoutTimeMs)) {
            qCDebug(log_CareCleaning) << "Moving on from a timeout on the Refill exit (CARE_STATE_LIQUID_CLEANER_REFILL_EXIT)";
            u->stop();
            // Both ways out leave the timer invalid, so its next user measures from its own start.
            m_AutoCleanCmdTimerElapsed.invalidate();
            pass.boolAdvState = true;
        }
    });
}
