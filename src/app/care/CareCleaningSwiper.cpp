// The swiper clean (states 1 to 10 and 35 to 45), the drip-tray clean (11 to
// 17) and the liquid-cleaner refill (18 to 34) that the weekly care runs
// before a clean. Unlike the clean and the rinse, a piston step here whose
// retries are spent goes on to the next state: the operator is at the
// machine and the swiper check that follows shows what went wrong.

#include "CareCleaning.h"
#include "CareSteps.h"

#include "MachineTimer.h"

using namespace care_steps;

namespace {

using AC = AutoCleanContract_c;

// Open and closed are two separate queries to the board. Neither is derived as the opposite of the
// other, so a handler should ask for the one it needs.
bool doorClosed() { return ControlBoard.isDoorClosed(); }
bool doorOpen() { return ControlBoard.isDoorOpen(); }
// The property is looked up by its name at run time, so a misspelt or renamed property compiles
// and then reads as 0.
bool swiperDetected() { return ControlBoard.property("swiperStatus").toInt() == CB::INPUT_DIGITAL_DETECTED; }
int dripTrayStatus() { return ControlBoard.property("dripTrayStatus").toInt(); }

} // namespace

// Uses the same countdown as stepFailed: from 3, two failures ask for a retry and the third
// advances. It raises no event and enters no error state, so later states cannot assume the piston
// got where it was sent.
void CareCleaning_c::swiperStepFailed(struct_Pass &pass, const char *stateName)
{
    qCDebug(log_CareCleaning).noquote().nospace() << "Retry - Remaining-" << stateName << ": " << int(retriesRemaining);
    --retriesRemaining;
    if (retriesRemaining > 0)
        pass.retryPiston = true;
    else
        pass.boolAdvState = true;
}

// Called once for each pass that reports the piston stopped; with a count of 30, the first 29
// calls only restart the clock and the 30th advances. The calling state must zero intPistonIdleCnt
// on entry, or an old count would cut the wait short.
void CareCleaning_c::swiperReallyStopped(struct_Pass &pass)
{
    timestamp = runTime();
    if (++intPistonIdleCnt >= CLEANING_PISTON_REALLY_STOPPED_COUNT) {
        pass.boolAdvState = true;
        emit signalCareStateChanged();
    }
}

void CareCleaning_c::installSwiperStates()
{
    // 1: the active tick; a piston at home or at the swiper release needs no wait.
    stateCodeSet(CARE_STATE_CHECK_PISTON_STOP, [this](struct_Pass &pass) {
        if (pass.boolNewState) {
            // Comes before the position check, so the active tick also runs when the wait is
            // skipped.
            restartTick(CLEANING_STATE_UPDATE_TIME_MS_ACTIVE);
            const int status = ControlBoard.pistonStatusGet();
            if (status == CB::PISTON_STATUS_HOME || status == CB::PISTON_STATUS_SWIPER_REMOVE) {
                pass.boolAdvState = true;
                return;
            }
            timestamp = runTime();
            // True from the start because this state sends no command; it only waits for a
            // movement that may still be under way.
            boolPistonMoving = true;
            intPistonIdleCnt = 0;
        }
        const enum_MovementState result = PistonMovementStopped(&boolPistonMoving, timestamp);
        if (result == MOVEMENT_COMPLETE)
            swiperReallyStopped(pass);
        else if (failed(result))
            swiperStepFailed(pass, "CARE_STATE_CLEANING_CHECK_PISTON_STOP");
        else
            intPistonIdleCnt = 0;
        requestStatus(SUBSYSTEM_PISTON);
    });

    // 2: with the unit the swiper counts as non-removable: no release position.
    stateCodeSet(CARE_STATE_POSITION_SWIPER_EJECT_DOOR_OPEN, [this](struct_Pass &pass) {
        // The unit is tested before the door, so with the unit attached the state jumps ahead
        // whether the door is open or closed.
        if (unitDetected())
            setNewCareState(CARE_STATE_BRUSH_WAIT_DECISION, true);
        else if (doorClosed())
            pass.boolAdvState = true;
    });

    // 3 and 39: the piston to the swiper-release position (39 not with the unit).
    auto releasePosition = [this](struct_Pass &pass) {
        if (pass.boolNewState) {
            timestamp = runTime();
            // Cleared because a command follows, so the stop must belong to the new movement. If
            // the piston is already at the release position, nothing is sent and the settling
            // count is skipped.
            boolPistonMoving = false;
            intPistonIdleCnt = 0;
            if (ControlBoard.pistonStatusGet() == CB::PISTON_STATUS_SWIPER_REMOVE) {
                pass.boolAdvState = true;
                return;
            }
            ControlBoard.pistonCommandSet(CB::PISTON_CMD_SWIPER_REMOVE, 0, 0);
        }
        const enum_MovementState result = PistonMovementStopped(&boolPistonMoving, timestamp);
        if (result == MOVEMENT_COMPLETE)
            swiperReallyStopped(pass);
        else if (failed(result))
            swiperStepFailed(pass, "CARE_STATE_CLEANING_PISTON_TO_HOME");
        requestStatus(SUBSYSTEM_PISTON);
    };
    stateCodeSet(CARE_STATE_POSITION_SWIPER_EJECT, releasePosition);
    // Holds its own copy of the releasePosition closure, since the local one ends with this
    // method. With the unit attached it goes on to the door check without moving the piston.
    stateCodeSet(CARE_STATE_POSITION_SWIPER_EJECT2, [this, releasePosition](struct_Pass &pass) {
        if (unitDetected()) {
            setNewCareState(CARE_STATE_CLOSE_DOOR2, true);
            return;
        }
        releasePosition(pass);
    });

    stateCodeSet(CARE_STATE_BRUSH_WAIT_DOOR_OPEN, [](struct_Pass &pass) { pass.boolAdvState = doorOpen(); });
    // A swiper-only clean passes straight through. In the weekly care this handler never advances,
    // and the state holds until something outside it moves on.
    stateCodeSet(CARE_STATE_BRUSH_WAIT, [this](struct_Pass &pass) { pass.boolAdvState = m_SwiperCleanOnly; });

    // 6 and 10: on to the swiper, or to the drip tray of the weekly care.
    auto dripTrayBranch = [this]() {
        setNewCareState(removeDripTrayRequired() ? CARE_STATE_DRIP_TRAY_CLEAN_WAIT_DOOR_OPEN
                                                 : CARE_STATE_TRAY_BIN_INSTALLED_CONFIRM_DOOR_OPEN_NEEDED,
                        true);
    };
    // State 2 jumps here when the unit is attached, so this test also decides whether such a
    // machine goes through the swiper steps at all.
    stateCodeSet(CARE_STATE_BRUSH_WAIT_DECISION, [this, dripTrayBranch](struct_Pass &pass) {
        if (m_SwiperRemovalRequired || m_SwiperCleanOnly)
            pass.boolAdvState = true;
        else
            dripTrayBranch();
    });
    stateCodeSet(CARE_STATE_SWIPER_CLEAN_REMOVE_DELAY, [](struct_Pass &pass) { pass.boolAdvState = true; });
    stateCodeSet(CARE_STATE_SWIPER_INSTALL_DECISION, [this, dripTrayBranch](struct_Pass &) {
        // The removal is saved before the flag is cleared, and clearing it keeps a later pass from
        // saving it again. A swiper-only clean then goes to the door and leaves out the tray and
        // refill states.
        if (m_SwiperRemovalRequired) {
            saveSwiperRemovalComplete();
            m_SwiperRemovalRequired = false;
        }
        if (m_SwiperCleanOnly)
            setNewCareState(CARE_STATE_CLOSE_DOOR, true);
        else
            dripTrayBranch();
        requestStatus(SUBSYSTEM_PISTON);
    });

    // 11 to 17: the drip tray cleaned when due; tray and grounds bin back in place.
    stateCodeSet(CARE_STATE_DRIP_TRAY_CLEAN_WAIT_DOOR_OPEN, [](struct_Pass &pass) { pass.boolAdvState = doorOpen(); });
    stateCodeSet(CARE_STATE_DRIP_TRAY_CLEAN_NOT_REMOVED, [this](struct_Pass &pass) {
        // A timer left running could end this wait early, so it is stopped on each pass; stopping
        // an idle timer does nothing. Only a removed tray, or no cleaning being due, moves the
        // state on.
        mptr_StateTransitionTimer->stop();
        pass.boolAdvState = !removeDripTrayRequired() || dripTrayStatus() == CB::DRIP_TRAY_STATUS_REMOVED;
    });
    stateCodeSet(CARE_STATE_DRIP_TRAY_CLEAN_NOT_INSTALLED, [this](struct_Pass &pass) {
        if (dripTrayStatus() != CB::DRIP_TRAY_STATUS_INSTALLED)
            return;
        // The date is saved only when a cleaning was due, so simply having the tray in place does
        // not count as one.
        if (removeDripTrayRequired())
            saveDripTrayCleanComplete(QDateTime::currentDateTime());
        pass.boolAdvState = true;
    });
    stateCodeSet(CARE_STATE_DRIP_TRAY_CLEAN_LOWER_CHUTE, [this](struct_Pass &pass) {
        if (!removeDripTrayRequired()) {
            pass.boolAdvState = true;
            return;
        }
        AutoCleanContract_c *u = unit();
        // No unit counts as cleaner OK. With monitoring off and no unit, an open door holds the
        // state and closing it advances; with monitoring on, neither the cleaner nor the door
        // matters.
        const bool cleanerOk = !u || u->cleanerRemainingStatusGet() == AC::OK;
        const bool monitoring = ControlBoard.machSettingsGroundsBinMonitoringGet();
        pass.boolAdvState = monitoring || (cleanerOk && doorClosed());
    });
    stateCodeSet(CARE_STATE_TRAY_BIN_INSTALLED_CONFIRM_DOOR_OPEN_NEEDED, [](struct_Pass &pass) {
        // Decides only whether the door has to be opened: with tray and bin in place the state
        // advances behind a closed door. The next state makes the stricter check that both are
        // reported installed.
        const bool inPlace = dripTrayStatus() != CB::DRIP_TRAY_STATUS_REMOVED && !ControlBoard.isGroundsBinRemoved();
        pass.boolAdvState = inPlace || doorOpen();
    });
    stateCodeSet(CARE_STATE_TRAY_BIN_INSTALLED_CONFIRM, [](struct_Pass &pass) {
        pass.boolAdvState = dripTrayStatus() == CB::DRIP_TRAY_STATUS_INSTALLED && ControlBoard.isGroundsBinInstalled();
    });
    stateCodeSet(CARE_STATE_TRAY_BIN_INSTALLED_CONFIRM_DOOR_CLOSE, [](struct_Pass &pass) { pass.boolAdvState = doorClosed(); });

    installRefillStates();

    // 35 to 45: door closed, piston home, the swiper checked (twice at most).
    for (enum_CareState state : {CARE_STATE_CLOSE_DOOR, CARE_STATE_POSITION_SWIPER_EJECT_DOOR_OPEN2, CARE_STATE_CLOSE_DOOR2})
        stateCodeSet(state, [](struct_Pass &pass) { pass.boolAdvState = doorClosed(); });
    for (auto home : {std::make_pair(CARE_STATE_POSITION_PISTON_HOME, "CARE_STATE_CLEANING_PISTON_TO_HOME"),
                      std::make_pair(CARE_STATE_POSITION_PISTON_HOME2, "CARE_STATE_POSITION_PISTON_HOME2")}) {
        // The names are string literals, so the pointer captured by the handler stays valid after
        // the loop ends.
        const char *name = home.second;
        stateCodeSet(home.first, [this, name](struct_Pass &pass) {
            if (pass.boolNewState) {
                timestamp = runTime();
                if (ControlBoard.pistonStatusGet() == CB::PISTON_STATUS_HOME)
                    pass.boolAdvState = true;
                else
                    ControlBoard.pistonCommandSet(CB::PISTON_CMD_HOME, 0, 0);
                boolPistonMoving = false;
                requestStatus(SUBSYSTEM_PISTON);
                // The entry pass ends here, so the movement is first judged on the next pass,
                // after the command has gone out.
                return;
            }
            const enum_MovementState result = PistonMovementStopped(&boolPistonMoving, timestamp);
            if (result == MOVEMENT_COMPLETE)
                pass.boolAdvState = true;
            else if (failed(result))
                swiperStepFailed(pass, name);
            requestStatus(SUBSYSTEM_PISTON);
        });
    }
    // 37 and 43: a detected swiper leads to 44; otherwise the delay moves on
    // (37 to the second try at 38, 43 to 44 as well).
    for (enum_CareState state : {CARE_STATE_SWIPER_CHECK, CARE_STATE_SWIPER_CHECK2}) {
        stateCodeSet(state, [this](struct_Pass &pass) {
            // The entry pass only starts the delay; the swiper is first looked at on the pass
            // after it.
            if (pass.boolNewState) {
                mptr_StateTransitionTimer->start(CLEANING_STATE_DELAY_SWIPER);
                return;
            }
            if (swiperDetected()) {
                // Stopped before the jump, so the delay cannot expire later and push on the state
                // that follows.
                mptr_StateTransitionTimer->stop();
                setNewCareState(CARE_STATE_SWIPER_INSTALL_DONE_DECISION, true);
            }
        });
    }
    // No timer and no advance here: the state waits until the swiper is detected.
    stateCodeSet(CARE_STATE_SWIPER_INSTALL_NOT_FOUND, [this](struct_Pass &) {
        if (swiperDetected())
            setNewCareState(CARE_STATE_SWIPER_INSTALL_DONE_DECISION, true);
    });
    stateCodeSet(CARE_STATE_SWIPER_INSTALL_DONE_DECISION, [this](struct_Pass &pass) {
        // The only place where the two uses part after the swiper check: a swiper-only clean is
        // finished, while the weekly care goes on to the tablet.
        if (pass.boolNewState)
            setNewCareState(m_SwiperCleanOnly ? CARE_STATE_SWIPER_CLEAN_COMPLETE : CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START, true);
    });
    stateCodeSet(CARE_STATE_SWIPER_CLEAN_COMPLETE, [this](struct_Pass &pass) {
        if (!pass.boolNewState)
            return;
        saveSwiperRemovalComplete();
        // Must stay set until this point, because the earlier decisions read it to choose their
        // route. Cleared now so that the next procedure does not start out as a swiper-only clean.
        m_SwiperCleanOnly = false;
        m_SwiperRemovalRequired = false;
    });
}
