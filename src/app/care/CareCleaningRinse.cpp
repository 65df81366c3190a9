// The rinse (states 119 to 145), the clean-in-place unit's final rinse after
// a clean (140 to 143) and the completion of every procedure (146).
//
// Two step patterns carry the rinse. A piston step sends its command on
// entry and waits for the board to report the piston stopped; a pump step
// starts the pump on entry and waits for it to run and stop. A command that
// fails is sent again while retries remain; when they are spent the rinse
// ends in the piston or pump error state with the step's time-out event
// raised, and the next step never runs (a chamber that never closed is not
// filled). A pump the board never reports stopped is stopped after
// CARE_STEP_TIMEOUT_MS and ends the same way.

#include "CareCleaning.h"
#include "CareSteps.h"

#include "DravelEventIds.h"
#include "EventManager.h"
#include "MachineTimer.h"

#include <QMetaEnum>

using namespace care_steps;

namespace {

// Locations for PISTON_CMD_GOTO_LOCATION in CARE_STATE_RINSE_PULL_BACK: 107 when a chiller is
// present, 117 when not.
constexpr quint8 PULL_BACK_LOCATION_CHILLER = 107;
constexpr quint8 PULL_BACK_LOCATION = 117;

// The valve lists of the pump steps.
const QVariantList FILL_VENT{CB::OUTPUT_INLET, CB::OUTPUT_BREW_CHAMBER_FILL_VALVE, CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE};
// The one list here that opens the top piston valve; it leaves out the chamber fill valve that the
// other FILL lists carry.
const QVariantList FILL_DRAIN_PISTON{CB::OUTPUT_INLET, CB::OUTPUT_TOP_PISTON_VALVE, CB::OUTPUT_BREW_CHAMBER_VENT_VALVE};
const QVariantList FILL_DISPENSE{CB::OUTPUT_INLET, CB::OUTPUT_BREW_CHAMBER_FILL_VALVE, CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE,
                                 CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE, CB::OUTPUT_BREW_CHAMBER_VENT_VALVE};
// The outputs of FILL_DISPENSE plus both chiller valves, so the same fill also goes through the
// chiller.
const QVariantList FILL_CHILLER_DISPENSE{CB::OUTPUT_INLET, CB::OUTPUT_BREW_CHAMBER_FILL_VALVE, CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE,
                                         CB::OUTPUT_BREW_CHAMBER_VENT_VALVE, CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE,
                                         CB::OUTPUT_VALVE_CHILLER_IN, CB::OUTPUT_VALVE_CHILLER_OUT};
// FILL_CHILLER_DISPENSE without OUTPUT_VALVE_CHILLER_OUT. Keep the two lists in step when a
// chamber valve is added or dropped.
const QVariantList FILL_CHILLER_DRAIN{CB::OUTPUT_INLET, CB::OUTPUT_BREW_CHAMBER_FILL_VALVE, CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE,
                                      CB::OUTPUT_BREW_CHAMBER_VENT_VALVE, CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE,
                                      CB::OUTPUT_VALVE_CHILLER_IN};
const QVariantList FLUSH_BYPASS_AMBIENT{CB::OUTPUT_INLET, CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE, CB::OUTPUT_HOTWATER_BYPASS_VALVE,
                                        CB::OUTPUT_AMBIENT_VALVE};
const QVariantList FLUSH_DIRECT{CB::OUTPUT_INLET, CB::OUTPUT_HOTWATER_DIRECT_VALVE};
// FILL_ALL plus the two chiller valves. installPumpStep picks between the two lists on entry, so a
// change to one usually belongs in the other as well.
const QVariantList FILL_ALL_CHILLER{CB::OUTPUT_INLET, CB::OUTPUT_BREW_CHAMBER_FILL_VALVE, CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE,
                                    CB::OUTPUT_BREW_CHAMBER_VENT_VALVE, CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE,
                                    CB::OUTPUT_VALVE_CHILLER_IN, CB::OUTPUT_VALVE_CHILLER_OUT, CB::OUTPUT_HOTWATER_BYPASS_VALVE,
                                    CB::OUTPUT_AMBIENT_VALVE};
const QVariantList FILL_ALL{CB::OUTPUT_INLET, CB::OUTPUT_BREW_CHAMBER_FILL_VALVE, CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE,
                            CB::OUTPUT_BREW_CHAMBER_VENT_VALVE, CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE,
                            CB::OUTPUT_HOTWATER_BYPASS_VALVE, CB::OUTPUT_AMBIENT_VALVE};
} // namespace

// A stop is a start command with rate, time and volume all zero. The list still goes to the board,
// so the caller chooses the outputs that go with the stop, for example DRAIN after a fill or
// DISPENSE before a push-out.
void CareCleaning_c::pumpStop(const QVariantList &valves)
{
    ControlBoard.waterPumpCommandStart(0, valves, 0, 0, false, false);
}

// Call this on the entry pass only, because each call sends the command again and restarts the
// step's clock. The timestamp is taken before the command goes out, so the elapsed time includes
// the sending.
void CareCleaning_c::pistonStepEntry(int command, quint8 location)
{
    timestamp = runTime();
    ControlBoard.pistonCommandSet(command, location, 0);
    // PistonMovementStopped gets this flag by address on each pass. Clearing it here keeps a
    // movement seen in an earlier step from counting for the new command.
    boolPistonMoving = false;
}

// The pump's counterpart of pistonStepEntry: the clock restarts and boolPumpRunning is cleared, so
// that pumpStepTick judges this start and not the run before it.
void CareCleaning_c::pumpStepEntry(float rate, const QVariantList &valves, float time, float volume)
{
    timestamp = runTime();
    ControlBoard.waterPumpCommandStart(rate, valves, time, volume, false, false);
    boolPumpRunning = false;
}

// Counts one failure and either asks for a retry or ends the rinse. With retriesRemaining at 3,
// the first two failures leave 2 and 1 and set a retry flag; the third leaves 0 and takes the
// error path. The extra text goes only into the log line.
void CareCleaning_c::stepFailed(struct_Pass &pass, const char *stateName, const char *extra, bool pump)
{
    qCDebug(log_CareCleaning).noquote().nospace()
        << "Retry - Remaining-" << stateName << ": " << extra << int(retriesRemaining);
    --retriesRemaining;
    if (retriesRemaining > 0) {
        (pump ? pass.retryPump : pass.retryPiston) = true;
        return;
    }
    // Spent: the error path, as a board error takes it.
    retriesRemaining = RETRIES_PER_STATE;
    // Cleared so that an advance set earlier in this pass does not compete with the jump to the
    // error state below.
    pass.boolAdvState = false;
    m_StepFailureHold = true;
    // The pump goes off before the event is raised and the state changes. A piston failure sends
    // no pump command here.
    if (pump)
        pumpOff();
    EventManager.issueMachineEventOn(pump ? DRAVEL_EVENT_ID_BREW_ERROR_PUMP_TIMEOUT : DRAVEL_EVENT_ID_BREW_ERROR_PISTON_MOVE_TIMEOUT);
    setNewCareState(pump ? CARE_STATE_CLEANING_PUMP_ERROR : CARE_STATE_CLEANING_PISTON_ERROR);
}

// Callers may pass any result that is not a completion: a piston still on its way is not failed()
// and leaves the pass untouched, so the state simply waits for the next one.
void CareCleaning_c::pistonStepFailures(struct_Pass &pass, enum_MovementState result, const char *stateName)
{
    if (failed(result))
        stepFailed(pass, stateName, "", false);
}

// Runs on each pass of a pump step, the entry pass included. Completion is tested first, so a pump
// that stops just as the time runs out still counts as done.
void CareCleaning_c::pumpStepTick(struct_Pass &pass, const char *stateName, bool retry)
{
    const enum_PumpingState result = PumpingStopped(&boolPumpRunning, timestamp);
    if (result == PUMPING_COMPLETE) {
        pumpStop(DRAIN);
        pass.boolAdvState = true;
    } else if ((result == PUMPING_ERROR || result == PUMPING_TIMEOUT) && retry) {
        stepFailed(pass, stateName, "", true);
    } else if (runTime() > timestamp && runTime() - timestamp > quint64(CARE_STEP_TIMEOUT_MS)) {
        qCWarning(log_CareCleaning).noquote() << stateName << "the pump did not stop within" << CARE_STEP_TIMEOUT_MS << "ms";
        // Setting 1 makes stepFailed count down to 0 and take the error path at once. A pump that
        // ran this long is not started again, whatever retries were left.
        retriesRemaining = 1;
        stepFailed(pass, stateName, "Step Timeout: ", true);
    }
    requestStatus(SUBSYSTEM_WATER_PUMP);
}

void CareCleaning_c::rinseDone(struct_Pass &pass)
{
    // Cleared before the signal, so that a directly connected slot reading the flag sees the rinse
    // as ended.
    m_RinseStarted = false;
    emit signalRinseStartedChanged();
    totalTimesSave();
    rinseComplete(true);
    pumpOff();
    pass.boolAdvState = true;
}

// The timer starts on entry even when the tanks are already hot; the check below then stops it in
// the same pass. It must be stopped before advancing, or its expiry could act on a later state.
void CareCleaning_c::stateHeatingDelay(struct_Pass &pass)
{
    if (pass.boolNewState)
        mptr_StateTransitionTimer->start(int(CLEANING_STATE_HEAT_DELAY_MS));
    if (ControlBoard.tanksAtReadyTempStatusGet()) {
        qCDebug(log_CareCleaning) << "At ready temperature";
        mptr_StateTransitionTimer->stop();
        pass.boolAdvState = true;
    }
}

// Sends no command and only watches. A single stopped report is not enough: the count must reach
// CLEANING_PISTON_REALLY_STOPPED_COUNT without a moving report in between. After 29 stopped
// passes, one moving report puts the count back to 0 and the 30 start over.
void CareCleaning_c::stateCheckPistonStop(struct_Pass &pass, const char *stateName)
{
    if (pass.boolNewState) {
        timestamp = runTime();
        // Starts true, unlike in the steps that send a command, because there is no new movement
        // whose start has to be seen first.
        boolPistonMoving = true;
        intPistonIdleCnt = 0;
    }
    const enum_MovementState result = PistonMovementStopped(&boolPistonMoving, timestamp);
    if (result == MOVEMENT_COMPLETE) {
        // Each stopped report restarts the clock, so the time needed to collect the whole count
        // does not itself run into the movement time-out.
        timestamp = runTime();
        if (++intPistonIdleCnt >= CLEANING_PISTON_REALLY_STOPPED_COUNT)
            pass.boolAdvState = true;
    } else if (failed(result)) {
        pistonStepFailures(pass, result, stateName);
    } else {
        intPistonIdleCnt = 0;
    }
    requestStatus(SUBSYSTEM_PISTON);
}

// Ends the rinse's piston travel. The pump is stopped before the piston is looked at, so the stop
// goes out even when the piston is already home and the state advances in its first pass without a
// command.
void CareCleaning_c::stateHomeSettled(struct_Pass &pass, const char *stateName)
{
    if (pass.boolNewState) {
        timestamp = runTime();
        pumpStop(DRAIN);
        boolPistonMoving = false;
        intPistonIdleCnt = 0;
        if (ControlBoard.pistonStatusGet() == CB::PISTON_STATUS_HOME) {
            pass.boolAdvState = true;
            return;
        }
        ControlBoard.pistonCommandSet(CB::PISTON_CMD_HOME, 0, 0);
    }
    const enum_MovementState result = PistonMovementStopped(&boolPistonMoving, timestamp);
    if (result == MOVEMENT_COMPLETE) {
        if (++intPistonIdleCnt >= CLEANING_PISTON_REALLY_STOPPED_COUNT) {
            qCDebug(log_CareCleaning) << "Piston stopped";
            pass.boolAdvState = true;
        }
    } else {
        pistonStepFailures(pass, result, stateName);
    }
}

// Builds the handler for one piston step. The step is captured by value because callers pass
// temporaries. The valve lists inside it stay pointers, so they must live as long as the handler,
// as the namespace-level lists do.
void CareCleaning_c::installPistonStep(const struct_PistonStep &step)
{
    stateCodeSet(step.state, [this, step](struct_Pass &pass) {
        if (pass.boolNewState) {
            timestamp = runTime();
            // The pump stop precedes the end-position check, so the valves are set even when the
            // piston has nowhere to go. The chiller's list wins when it is given and a chiller is
            // present; with neither list no stop is sent.
            if (step.stopFirstChiller && ControlBoard.chillerPresentGet())
                pumpStop(*step.stopFirstChiller);
            else if (step.stopFirst)
                pumpStop(*step.stopFirst);
            // Advancing without a command matters here: a piston already at its end might never
            // report a movement, and the step would wait for one until it failed.
            if (ControlBoard.pistonStatusGet() == step.endStatus) {
                boolPistonMoving = false;
                pass.boolAdvState = true;
                return;
            }
            pistonStepEntry(step.command, step.location);
        }
        const enum_MovementState result = PistonMovementStopped(&boolPistonMoving, timestamp);
        if (result == MOVEMENT_COMPLETE) {
            if (step.logStopped)
                qCDebug(log_CareCleaning) << "Piston stopped";
            pass.boolAdvState = true;
        } else {
            pistonStepFailures(pass, result, step.name);
        }
        if (step.statusRequest)
            requestStatus(SUBSYSTEM_PISTON);
    });
}

// Builds the handler for one pump step, again with its own copy of the step. The valve lists are
// reached through pointers and must outlive the handler.
void CareCleaning_c::installPumpStep(const struct_PumpStep &step)
{
    stateCodeSet(step.state, [this, step](struct_Pass &pass) {
        // Tested before the entry code, so a step whose hardware is absent advances without
        // starting the pump. On a machine with no chiller the two chiller fills are passed over
        // this way.
        if ((step.needsChiller && !ControlBoard.chillerPresentGet()) || (step.needsDirect && !ControlBoard.directHotWaterValveGet())) {
            pass.boolAdvState = true;
            return;
        }
        if (pass.boolNewState) {
            const QVariantList &valves = step.chillerValves && ControlBoard.chillerPresentGet() ? *step.chillerValves : *step.valves;
            pumpStepEntry(step.rate, valves, step.time, step.volume);
        }
        // The log name comes from the enum's meta-object, which spares the table a name column. It
        // works only for values of an enum registered with Qt; valueToKey returns null for a value
        // it does not know.
        pumpStepTick(pass, QMetaEnum::fromType<enum_CareState>().valueToKey(step.state), step.retry);
    });
}

// The handler acts on the entry pass alone and never sets boolAdvState; the timer has to move the
// state on. The stop list is kept as a pointer and may be null, in which case the pump is left as
// it is.
void CareCleaning_c::installDelay(enum_CareState state, int ms, const QVariantList *stop)
{
    stateCodeSet(state, [=](struct_Pass &pass) {
        if (!pass.boolNewState)
            return;
        mptr_StateTransitionTimer->start(ms);
        if (stop)
            pumpStop(*stop);
    });
}

void CareCleaning_c::installRinseStates()
{
    // 119: the rinse starts (each pass, so every pass advances).
    stateCodeSet(CARE_STATE_RINSE_START, [this](struct_Pass &pass) {
        m_RinseStarted = true;
        emit signalRinseStartedChanged();
        restartTick(CLEANING_STATE_UPDATE_TIME_MS_ACTIVE);
        EventManager.issueMachineEventOn(DRAVEL_EVENT_ID_RINSE_START);
        pass.boolAdvState = true;
    });

    // 120: hot tanks advance at once; cold ones hold the rinse up to 240 s.
    stateCodeSet(CARE_STATE_RINSE_HEATING_DELAY, [this](struct_Pass &pass) { stateHeatingDelay(pass); });

    stateCodeSet(CARE_STATE_RINSE_INIT, [](struct_Pass &pass) { pass.boolAdvState = true; });

    // 122: the piston reported stopped for 30 passes in a row.
    stateCodeSet(CARE_STATE_RINSE_CHECK_PISTON_STOP,
                 [this](struct_Pass &pass) { stateCheckPistonStop(pass, "CARE_STATE_RINSE_CHECK_PISTON_STOP"); });

    // 123, 136 and 138: a piston step already at its end sends nothing.
    installPistonStep({CARE_STATE_RINSE_PISTON_TO_HOME, CB::PISTON_STATUS_HOME, CB::PISTON_CMD_HOME, 0, nullptr, nullptr,
                       "CARE_STATE_RINSE_PISTON_TO_HOME", true, false});
    // Both push-outs use the same slow command and end at PISTON_STATUS_BOTTOM. They differ in the
    // valve list sent with the pump stop: DISPENSE here, VENT in the next one.
    installPistonStep({CARE_STATE_RINSE_PUSH_OUT_DISPENSE, CB::PISTON_STATUS_BOTTOM, CB::PISTON_CMD_PUSH_OUT_SLOW, 0, &DISPENSE, nullptr,
                       "CARE_STATE_RINSE_PUSH_OUT_DISPENSE", false, true});
    installPistonStep({CARE_STATE_RINSE_PUSH_OUT_DRAIN, CB::PISTON_STATUS_BOTTOM, CB::PISTON_CMD_PUSH_OUT_SLOW, 0, &VENT, nullptr,
                       "CARE_STATE_RINSE_PUSH_OUT_DRAIN", true, true});

    // 124: closed means in the chamber or beyond; a move that stops outside,
    // or none within 15 s, is a failed one.
    stateCodeSet(CARE_STATE_RINSE_CLOSE_CHAMBER, [this](struct_Pass &pass) {
        if (pass.boolNewState) {
            pistonStepEntry(CB::PISTON_CMD_CLOSED);
            qCDebug(log_CareCleaning) << "closing chamber for rinse";
        }
        const enum_MovementState result = PistonMovementStopped(&boolPistonMoving, timestamp);
        // The comparison relies on the order of the status values: those above
        // PISTON_STATUS_OUT_OF_CHAMBER count as closed. A new status must be placed with that in
        // mind.
        if (result == MOVEMENT_COMPLETE && ControlBoard.pistonStatusGet() > CB::PISTON_STATUS_OUT_OF_CHAMBER) {
            qCDebug(log_CareCleaning) << "Piston stopped";
            pass.boolAdvState = true;
        } else if (failed(result)) {
            pistonStepFailures(pass, result, "CARE_STATE_RINSE_CLOSE_CHAMBER");
        } else if (runTime() > timestamp && runTime() - timestamp > quint64(RINSE_CLOSE_CHAMBER_LONG_TIMEOUT_MS)) {
            // Unlike the time-out in pumpStepTick, this one leaves retriesRemaining alone, so
            // closing is tried again until the retries are spent.
            stepFailed(pass, "CARE_STATE_RINSE_CLOSE_CHAMBER", "Long Timeout: ", false);
        }
    });

    // The pump steps.
    static const struct_PumpStep pumpSteps[] = {
        {CARE_STATE_RINSE_FILL_CHAMBER_VENT, 30, &FILL_VENT, nullptr, 30, 325, true, false, false},
        {CARE_STATE_RINSE_FILL_CHAMBER_DRAIN_PISTON, 30, &FILL_DRAIN_PISTON, nullptr, 20, 200, true, false, false},
        {CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE, 40, &FILL_DISPENSE, nullptr, 20, 200, true, false, false},
        {CARE_STATE_RINSE_FILL_CHAMBER_CHILLER_DISPENSE, 30, &FILL_CHILLER_DISPENSE, nullptr, 20, 200, true, true, false},
        {CARE_STATE_RINSE_FILL_CHAMBER_CHILLER_DRAIN, 20, &FILL_CHILLER_DRAIN, nullptr, 20, 200, true, true, false},
        {CARE_STATE_RINSE_FLUSH_BYPASS_AMBIENT, 40, &FLUSH_BYPASS_AMBIENT, nullptr, 10, 100, false, false, false},
        {CARE_STATE_RINSE_FLUSH_DIRECT_HOT_WATER, 40, &FLUSH_DIRECT, nullptr, 10, 100, false, false, true},
        {CARE_STATE_RINSE_FILL_CHAMBER_ALL, 40, &FILL_ALL, &FILL_ALL_CHILLER, 20, 200, false, false, false},
    };
    // Each row is copied into its handler. The first one, for example, pumps at rate 30 with time
    // 30 and volume 325 and is retried on failure. The last three rows have retry off, and
    // FLUSH_DIRECT runs only with a direct hot water valve.
    for (const struct_PumpStep &step : pumpSteps)
        installPumpStep(step);

    // 126, 128, 132 and 139: held by the transition timer.
    installDelay(CARE_STATE_RINSE_DELAY1, CLEANING_STATE_RINSE_DELAY_MS_SHORT, &DRAIN);
    installDelay(CARE_STATE_DISPERSE_ALERT_DELAY_RINSE_1, CLEANING_STATE_DELAY_DISPERSE_ALERT, nullptr);
    installDelay(CARE_STATE_DISPERSE_ALERT_DELAY_RINSE_2, CLEANING_STATE_DELAY_DISPERSE_ALERT, nullptr);
    installDelay(CARE_STATE_RINSE_HOME_DELAY, CLEANING_STATE_DELAY_HOME, &DISPENSE);

    // 137: back to the chiller's or the plain location, then latched.
    stateCodeSet(CARE_STATE_RINSE_PULL_BACK, [this](struct_Pass &pass) {
        if (pass.boolNewState) {
            const bool chiller = ControlBoard.chillerPresentGet();
            pumpStop(chiller ? PULL_BACK_CHILLER : PULL_BACK);
            pistonStepEntry(CB::PISTON_CMD_GOTO_LOCATION, chiller ? PULL_BACK_LOCATION_CHILLER : PULL_BACK_LOCATION);
            // The latch command follows the move in the same pass, without waiting for it. The
            // clock and flag set by pistonStepEntry then serve both commands, and a single
            // completion ends the state.
            ControlBoard.pistonCommandSet(CB::PISTON_CMD_LATCHED, 0, 0);
        }
        const enum_MovementState result = PistonMovementStopped(&boolPistonMoving, timestamp);
        if (result == MOVEMENT_COMPLETE)
            pass.boolAdvState = true;
        else
            pistonStepFailures(pass, result, "CARE_STATE_RINSE_PULL_BACK");
        requestStatus(SUBSYSTEM_PISTON);
    });

    // 140 to 143: the unit's final rinse, after a clean only.
    stateCodeSet(CARE_STATE_EXIT_LIQUID_FINAL_RINSE_DECISION, [this](struct_Pass &pass) {
        // Both conditions must hold. A rinse-only run jumps from 140 straight to 144 even with the
        // unit attached, and so does a clean without the unit.
        if (unitDetected() && !m_RinseOnly)
            pass.boolAdvState = true;
        else
            setNewCareState(CARE_STATE_RINSE_HOME, true);
    });
    // The helper's return value decides the state, so this handler sets no advance of its own.
    // Both follow-on arguments name the confirm state, so either one leads there.
    stateCodeSet(CARE_STATE_EXIT_LIQUID_FINAL_RINSE_CMD, [this](struct_Pass &) {
        setNewCareState(autoCleanHandleCMDState(CARE_STATE_EXIT_LIQUID_FINAL_RINSE_CMD, CARE_STATE_EXIT_LIQUID_FINAL_RINSE_CMD_CONFIRM,
                                                CARE_STATE_EXIT_LIQUID_FINAL_RINSE_CMD_CONFIRM, 0));
    });
    stateCodeSet(CARE_STATE_EXIT_LIQUID_FINAL_RINSE_CMD_CONFIRM, [this](struct_Pass &) {
        bool update = false;
        // Both outcomes passed in are the wrap-up state, so the procedure goes on to its end
        // whichever of them the helper returns.
        setNewCareState(enum_CareState(autoCleanHandleCMDCompleteState(CARE_STATE_EXIT_LIQUID_FINAL_RINSE_CMD_CONFIRM,
                                                                       CARE_STATE_EXIT_LIQUID_WRAPUP, CARE_STATE_EXIT_LIQUID_WRAPUP, update)));
    });
    stateCodeSet(CARE_STATE_EXIT_LIQUID_WRAPUP, [this](struct_Pass &pass) {
        // The unit may be gone by now, so the pointer is checked; the state advances with or
        // without it.
        if (AutoCleanContract_c *u = unit())
            u->slot_TankEventsUpdate();
        pass.boolAdvState = true;
    });

    // 144: home, then reported stopped for 30 passes.
    stateCodeSet(CARE_STATE_RINSE_HOME, [this](struct_Pass &pass) { stateHomeSettled(pass, "CARE_STATE_RINSE_HOME"); });

    stateCodeSet(CARE_STATE_RINSE_DONE, [this](struct_Pass &pass) { rinseDone(pass); });

    // 146: the procedure closes; back to idle.
    stateCodeSet(CARE_STATE_COMPLETE, [this](struct_Pass &pass) {
        // The one-time closing work belongs to the entry pass, while boolFinished is set on each
        // pass. Moving the work out of this block would restart the tick on each of them.
        if (pass.boolNewState) {
            restartTick(CLEANING_STATE_UPDATE_TIME_MS_NOT_ACTIVE);
            if (AutoCleanContract_c *u = unit())
                u->slot_CleanerInChamber(false);
            m_AutoStartCancelledAttempts = 0;
        }
        pass.boolFinished = true;
    });
}
