// The states that are not a procedure of their own: the reset of an
// interrupted procedure (163 to 171), the error and pause states (147 to
// 157), the power-up chamber rinse (158, 159) and the rinse-wait (160 to 162).
//
// The reset brings the machine to rest after a Cancel or a fault: the
// chamber closed, its contents pressed out and drained, the clean-in-place
// unit's finish rinse when liquid cleaner may be left, the piston home. Its
// piston steps retry on the shared budget; when it is spent the reset ends in
// idle (the press goes on to the drain) with m_cleaningActive left as it was.
//
// An error state stops the pump on entry (the drain held closed), holds
// while its fault is reported and then aborts the procedure into the reset. A pause stops the water (the drain held closed);
// the door, drip-tray and grounds-bin pauses resume by themselves.

#include "CareCleaning.h"
#include "CareSteps.h"

#include "DravelEventIds.h"
#include "EventManager.h"
#include "MachineTimer.h"

using namespace care_steps;

namespace {

constexpr quint8 RESET_PRESS_LOCATION = 107;

} // namespace

void CareCleaning_c::resetStepFailed(struct_Pass &pass, const char *stateName, bool advanceWhenSpent)
{
    qCDebug(log_CareCleaning).noquote().nospace() << "Retry - Remaining-" << stateName << ": " << int(retriesRemaining);
    --retriesRemaining;
    if (retriesRemaining > 0)
        pass.retryPiston = true;
    else if (advanceWhenSpent)
        pass.boolAdvState = true;
    else
        pass.boolFinished = true;
}

void CareCleaning_c::pauseEntry(bool pistonStop)
{
    if (!isPauseState(m_prevCareState))
        m_pauseState = m_prevCareState;
    if (pistonStop)
        ControlBoard.pistonCommandSet(CB::PISTON_CMD_STOP, 0, 0);
    waterStopDrainHeld();
}

void CareCleaning_c::waterStopDrainHeld()
{
    // A fill that was running stops now, not at the board's own limit; the
    // chamber's contents stay until the reset drains them (or the resume).
    ControlBoard.waterPumpCommandStop();
    pumpStop(DRAIN);
}

void CareCleaning_c::installResetStates()
{
    // 163: close the chamber; a piston at home has nothing in the chamber.
    stateCodeSet(CARE_STATE_RESET_INIT, [this](struct_Pass &pass) {
        autoStartTriggeredSet(false, false);
        if (pass.boolNewState) {
            if (ControlBoard.pistonStatusGet() == CB::PISTON_STATUS_HOME) {
                setNewCareState(CARE_STATE_RESET_LIQUID_FINAL_RINSE_DECISION, true);
                return;
            }
            timestamp = runTime();
            pumpStop(DRAIN);
            ControlBoard.pistonCommandSet(CB::PISTON_CMD_CLOSED, 0, 0);
            boolPistonMoving = false;
        }
        const enum_MovementState result = PistonMovementStopped(&boolPistonMoving, timestamp);
        if (result == MOVEMENT_COMPLETE) {
            restartTick(CLEANING_STATE_UPDATE_TIME_MS_NOT_ACTIVE);
            pass.boolAdvState = true;
        } else if (failed(result)) {
            resetStepFailed(pass, "CARE_STATE_RESET_INIT", false);
        }
        requestStatus(SUBSYSTEM_PISTON);
    });

    // 164: press the contents out (after a clean without the unit: to location 107).
    stateCodeSet(CARE_STATE_RESET_PRESS, [this](struct_Pass &pass) {
        if (pass.boolNewState) {
            timestamp = runTime();
            pumpStop(VENT);
            boolPistonMoving = false;
            if (m_cleaningActive && !unitDetected()) {
                ControlBoard.pistonCommandSet(CB::PISTON_CMD_GOTO_LOCATION, RESET_PRESS_LOCATION, 0);
            } else if (ControlBoard.pistonStatusGet() == CB::PISTON_STATUS_BOTTOM) {
                pass.boolAdvState = true;
                return;
            } else {
                ControlBoard.pistonCommandSet(CB::PISTON_CMD_PUSH_OUT_SLOW, 0, 0);
            }
        }
        const enum_MovementState result = PistonMovementStopped(&boolPistonMoving, timestamp);
        if (result == MOVEMENT_COMPLETE) {
            restartTick(CLEANING_STATE_UPDATE_TIME_MS_NOT_ACTIVE);
            pass.boolAdvState = true;
        } else if (failed(result)) {
            resetStepFailed(pass, "CARE_STATE_RESET_PRESS", true);
        }
        requestStatus(SUBSYSTEM_PISTON);
    });

    // 165: every valve released; the chamber drains (the transition timer advances).
    stateCodeSet(CARE_STATE_RESET_DRAIN, [this](struct_Pass &pass) {
        if (!pass.boolNewState)
            return;
        mptr_StateTransitionTimer->start(m_cleaningActive ? CLEANING_STATE_RESET_DELAY_LONG_MS : CLEANING_STATE_RESET_DELAY_SHORT_MS);
        pumpStop(ALL_OFF);
    });

    // 166 to 169: the unit's finish rinse when liquid cleaner may be left in the chamber.
    stateCodeSet(CARE_STATE_RESET_LIQUID_FINAL_RINSE_DECISION, [this](struct_Pass &pass) {
        AutoCleanContract_c *u = unit();
        if (u && u->isDetectedGet() && u->liquidCleanerRinseNeededGet())
            pass.boolAdvState = true;
        else
            setNewCareState(CARE_STATE_RESET_HOME, true);
    });
    stateCodeSet(CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD, [this](struct_Pass &) {
        setNewCareState(autoCleanHandleCMDState(CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD, CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD_CONFIRM,
                                                CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD_CONFIRM, 0));
    });
    stateCodeSet(CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD_CONFIRM, [this](struct_Pass &) {
        bool update = false;
        setNewCareState(enum_CareState(autoCleanHandleCMDCompleteState(CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD_CONFIRM,
                                                                       CARE_STATE_RESET_LIQUID_WRAPUP, CARE_STATE_RESET_LIQUID_WRAPUP, update)));
    });
    stateCodeSet(CARE_STATE_RESET_LIQUID_WRAPUP, [this](struct_Pass &pass) {
        if (AutoCleanContract_c *u = unit())
            u->slot_TankEventsUpdate();
        pass.boolAdvState = true;
    });

    // 170: home; on success the clean is over and the engine finishes to idle.
    stateCodeSet(CARE_STATE_RESET_HOME, [this](struct_Pass &pass) {
        auto success = [&]() {
            if (m_cleaningActive)
                cleanActiveSet(false);
            restartTick(CLEANING_STATE_UPDATE_TIME_MS_NOT_ACTIVE);
            pass.boolFinished = true;
        };
        if (pass.boolNewState) {
            timestamp = runTime();
            if (ControlBoard.pistonStatusGet() == CB::PISTON_STATUS_HOME) {
                success();
                return;
            }
            pumpStop(DRAIN);
            ControlBoard.pistonCommandSet(CB::PISTON_CMD_HOME, 0, 0);
            boolPistonMoving = false;
        }
        const enum_MovementState result = PistonMovementStopped(&boolPistonMoving, timestamp);
        if (result == MOVEMENT_COMPLETE)
            success();
        else if (failed(result))
            resetStepFailed(pass, "CARE_STATE_RESET_HOME", false);
        requestStatus(SUBSYSTEM_PISTON);
    });

    // 171: the piston was stopped by swiperAbort; home one tick later.
    stateCodeSet(CARE_STATE_RESET_SWIPER_ABORT, [this](struct_Pass &pass) {
        if (pass.boolNewState) {
            restartTick(CLEANING_STATE_UPDATE_TIME_MS_NOT_ACTIVE);
            return;
        }
        ControlBoard.pistonCommandSet(CB::PISTON_CMD_HOME, 0, 0);
        setNewCareState(CARE_STATE_IDLE, true);
    });
}

void CareCleaning_c::installHoldStates()
{
    // 147 to 150: held while the fault is reported, then the procedure is aborted.
    auto errorState = [this](enum_CareState state, const bool *flag, const char *name) {
        stateCodeSet(state, [this, flag, name](struct_Pass &pass) {
            if (pass.boolNewState) {
                qCDebug(log_CareCleaning).noquote() << name << "- new";
                mptr_StateTransitionTimer->stop();
                waterStopDrainHeld();
            }
            if (*flag || m_StepFailureHold)
                return;
            if (m_cleaningActive)
                cleanAbort();
            else if (m_cleaningStarted)
                cleanRinseAbort();
            else if (m_RinseOnly)
                rinseAbort();
            else if (m_SwiperCleanOnly)
                swiperAbort();
            else {
                pass.boolFinished = true;
                return;
            }
            pass.boolAbort = true;
        });
    };
    errorState(CARE_STATE_CLEANING_BREW_ERROR, &m_BrewError, "CARE_STATE_CLEANING_BREW_ERROR");
    errorState(CARE_STATE_CLEANING_PISTON_ERROR, &m_PistonError, "CARE_STATE_CLEANING_PISTON_ERROR");
    errorState(CARE_STATE_CLEANING_SWIPER_ERROR, &m_SwiperError, "CARE_STATE_CLEANING_SWIPER_ERROR");
    errorState(CARE_STATE_CLEANING_PUMP_ERROR, &m_PumpError, "CARE_STATE_CLEANING_PUMP_ERROR");

    // 151, 152: held until the operator cancels.
    auto heldError = [this](enum_CareState state, const char *name) {
        stateCodeSet(state, [this, name](struct_Pass &pass) {
            if (!pass.boolNewState)
                return;
            mptr_StateTransitionTimer->stop();
            waterStopDrainHeld();
            qCDebug(log_CareCleaning).noquote() << name << "- new";
        });
    };
    heldError(CARE_STATE_CLEANING_RAVO_SYSTEM_ERROR, "CARE_STATE_CLEANING_RAVO_SYSTEM_ERROR");
    heldError(CARE_STATE_CLEANER_LOCKOUT_ERROR, "CARE_STATE_CLEANER_LOCKOUT_ERROR");

    // 153 to 157. Every tick of a pause invalidates the clean-in-place
    // command timer, so a command's time-out is measured afresh after it.
    stateCodeSet(CARE_STATE_PAUSE, [this](struct_Pass &pass) {
        if (pass.boolNewState)
            pauseEntry(true);
        m_AutoCleanCmdTimerElapsed.invalidate();
    });
    // 154 to 157: resumed once the cause is gone; else the next pause the
    // tick asks for. The entry notes the interrupted state even when the
    // cause is already gone (a door opened and closed within one pass):
    // the resume goes back to it instead of ending the procedure in idle.
    auto selfResuming = [this](enum_CareState state, std::function<bool()> resumeWhen, std::function<void()> everyTick) {
        stateCodeSet(state, [this, resumeWhen, everyTick](struct_Pass &pass) {
            if (pass.boolNewState)
                pauseEntry(false);
            if (resumeWhen()) {
                resume();
                pass.boolResume = true;
            } else if (everyTick) {
                everyTick();
            }
            m_AutoCleanCmdTimerElapsed.invalidate();
        });
    };
    selfResuming(CARE_STATE_PAUSE_DOOR, [] { return ControlBoard.isDoorClosed(); }, [this] {
        if (ControlBoard.isDripTrayRemoved())
            pause(PAUSE_REASON_DRIP_TRAY);
        else if (ControlBoard.isGroundsBinRemoved())
            pause(PAUSE_REASON_GROUNDS_BIN);
    });
    selfResuming(CARE_STATE_PAUSE_DRIP_TRAY, [] { return ControlBoard.isDripTrayInstalled(); }, [this] {
        if (ControlBoard.isDoorClosed())
            pause(PAUSE_REASON_DOOR_NEEDS_OPEN);
    });
    selfResuming(CARE_STATE_PAUSE_GROUNDS_BIN, [] { return ControlBoard.isGroundsBinInstalled(); }, [this] {
        if (ControlBoard.isDoorClosed())
            pause(PAUSE_REASON_DOOR_NEEDS_OPEN);
        else if (ControlBoard.isDripTrayRemoved())
            pause(PAUSE_REASON_DRIP_TRAY);
    });
    selfResuming(CARE_STATE_PAUSE_DOOR_NEEDS_OPEN, [] {
        return ControlBoard.isDoorOpen() || (ControlBoard.isDripTrayInstalled() && ControlBoard.isGroundsBinInstalled());
    }, {});
}

void CareCleaning_c::installPowerUpStates()
{
    // 158: the unit's chamber rinse once the sequencer and the piston are at
    // rest. A piston that never comes home ends the wait after
    // CARE_STEP_TIMEOUT_MS with its event, so care can start once it is
    // mended; the unit keeps the rinse needed.
    stateCodeSet(CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD, [this](struct_Pass &pass) {
        if (pass.boolNewState)
            timestamp = runTime();
        AutoCleanContract_c *u = unit();
        if (!u || !u->isDetectedGet()) {
            setNewCareState(CARE_STATE_IDLE, true);
            return;
        }
        const bool pistonAtRest = ControlBoard.pistonIdleGet() && ControlBoard.pistonStatusGet() == CB::PISTON_STATUS_HOME;
        if (u->stateGet() != AutoCleanContract_c::STATE_IDLE || !pistonAtRest) {
            if (runTime() > timestamp && runTime() - timestamp > quint64(CARE_STEP_TIMEOUT_MS)) {
                qCWarning(log_CareCleaning) << "power-up chamber rinse: no start within" << CARE_STEP_TIMEOUT_MS << "ms";
                if (!pistonAtRest)
                    EventManager.activate(DRAVEL_EVENT_ID_PISTON_ERROR_TIMEOUT_SEEK_HOME);
                setNewCareState(CARE_STATE_IDLE, true);
            }
            return;
        }
        const enum_CareState next = autoCleanHandleCMDState(CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD, CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD_CONFIRM,
                                                            CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD_CONFIRM, 0);
        m_PowerUpRinseStarted = u->stateGet() != AutoCleanContract_c::STATE_IDLE;
        setNewCareState(next);
    });
    // 159: the unit alone drives the pump and the piston until its rinse
    // ends (the frame leaves its faults to it, see errorMoves). A rinse that
    // was not made, or ended with an error, is told: "RinseRecommended".
    stateCodeSet(CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD_CONFIRM, [this](struct_Pass &) {
        bool update = false;
        const auto next = enum_CareState(autoCleanHandleCMDCompleteState(CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD_CONFIRM, CARE_STATE_IDLE,
                                                                         CARE_STATE_IDLE, update));
        if (next != CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD_CONFIRM) {
            AutoCleanContract_c *u = unit();
            const bool done = m_PowerUpRinseStarted && u && u->stateGet() == AutoCleanContract_c::STATE_IDLE
                              && u->errorCodeGet() == AutoCleanContract_c::ERROR_CODE_NONE;
            m_PowerUpRinseStarted = false;
            if (!done) {
                qCWarning(log_CareCleaning) << "power-up chamber rinse failed, error" << (u ? int(u->errorCodeGet()) : -1)
                                            << "- a rinse is recommended";
                if (!EventManager.isActive(DRAVEL_EVENT_ID_RINSE_RECOMMENDED))
                    EventManager.activate(DRAVEL_EVENT_ID_RINSE_RECOMMENDED);
            }
        }
        setNewCareState(next);
    });

    // 160 to 162: the waiting room of a rinse follows the door and the drip tray.
    stateCodeSet(CARE_STATE_RINSE_WAIT_START, [this](struct_Pass &pass) {
        m_RinsePending = false;
        if (pass.boolNewState)
            restartTick(CLEANING_STATE_UPDATE_TIME_MS_ACTIVE);
        if (ControlBoard.isDoorOpen()) {
            setNewCareState(CARE_STATE_RINSE_WAIT_DOOR, true);
            qCDebug(log_CareCleaning) << "Door opened: CareState Status Change";
        } else if (ControlBoard.isDripTrayRemoved()) {
            setNewCareState(CARE_STATE_RINSE_WAIT_DRIP_TRAY, true);
            qCDebug(log_CareCleaning) << "Drip Tray removed: CareState Status Change";
        }
    });
    stateCodeSet(CARE_STATE_RINSE_WAIT_DOOR, [this](struct_Pass &pass) {
        m_RinsePending = false;
        if (pass.boolNewState)
            restartTick(CLEANING_STATE_UPDATE_TIME_MS_ACTIVE);
        if (ControlBoard.isDoorClosed()) {
            setNewCareState(CARE_STATE_RINSE_WAIT_START, true);
            qCDebug(log_CareCleaning) << "Door closed: CareState Status Change";
        }
    });
    stateCodeSet(CARE_STATE_RINSE_WAIT_DRIP_TRAY, [this](struct_Pass &pass) {
        m_RinsePending = false;
        if (pass.boolNewState)
            restartTick(CLEANING_STATE_UPDATE_TIME_MS_ACTIVE);
        if (ControlBoard.isDripTrayInstalled()) {
            setNewCareState(CARE_STATE_RINSE_WAIT_START, true);
            qCDebug(log_CareCleaning) << "Drip Tray installed: CareState Status Change";
        }
    });
}
