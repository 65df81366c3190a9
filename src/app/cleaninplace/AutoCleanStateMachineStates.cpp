// What every state of AutoCleanStateMachine_c does on a tick: the commands
// to the piston, pump and valves (ControlBoard_c) or to the unit
// (commandIO), the four confirmations they share, the retry rule and the
// idle-piston wait.

#include "AutoCleanStateMachine.h"

#include "ControlBoard.h"
#include "DemoMode.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"

namespace {

using CB = ControlBoard_c;

// Builds the QVariantList that the pump command takes from output constants, in the order they are
// given.
QVariantList valves(std::initializer_list<int> outputs)
{
    QVariantList list;
    for (const int output : outputs)
        list << output;
    return list;
}

// The pump runs at this speed or more.
constexpr float PUMP_RUNNING_SPEED = 0.1f;
// The waits are tested on the 100 ms tick, so a delay ends on the first tick at or after its
// value: 5000 ms is about 50 ticks.
constexpr qint64 DRAIN_DELAY_MS = 5000;
constexpr qint64 EXIT_DELAY_MS = 5000;
// Demonstration durations, handed to handleRAVOConfirmCommand as demoTimeout. 10000 ms is 100
// ticks of 100 ms, so a volume step of 1 or -1 is spread as 0.01 or -0.01 per tick.
constexpr int DEMO_CMD_MS = 10000;
// 300 ticks of 100 ms, so the demonstration refill rises by 1/300 per tick.
constexpr int DEMO_REFILL_MS = 30000;
constexpr int DEMO_SHORT_CMD_MS = 5000;

} // namespace

// Counts first and compares afterwards: with MAX_RETRIES 3 the counts 1 and 2 allow another
// attempt and 3 refuses it, so a command goes out at most three times. In no-retries mode the
// first failure is already final. The count is shared by all confirmations, so it has to be reset
// when a step succeeds.
bool AutoCleanStateMachine_c::retryAllowed()
{
    ++m_retryEvents;
    return !m_NoRetriesMode && m_retryEvents < MAX_RETRIES;
}

// Moves the state on both paths, so the calling confirmation must return false and its caller must
// not advance again.
void AutoCleanStateMachine_c::retryOrGiveUp(enum_State retryState, enum_State abortState, const char *function)
{
    if (retryAllowed()) {
        qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix(function) << "Timeout - retrying";
        // The count is kept here; a reset would let a command that is never answered be repeated
        // for ever.
        advanceState(retryState, false);
        return;
    }
    qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix(function) << "Timeout - giving up";
    // Every procedure records the missing answer: a run that gave up never
    // reports success.
    errorCodeSet(ERROR_CODE_NO_RESPONSE);
    // The state given up to starts with a fresh count, so its own commands have their full number
    // of attempts.
    advanceState(abortState, true);
}

// Looks the steps up in the order first, because moving to a state the order lacks would end the
// run. An order without the reset but with the water off, for example, yields
// STATE_EXIT_WATER_OFF. Used by a give-up in the exit chamber rinse and by a quit after the exit
// has begun.
AutoCleanStateMachine_c::enum_State AutoCleanStateMachine_c::exitStepAfterRinse() const
{
    for (const enum_State step : {STATE_EXIT_CMD_TO_RESET, STATE_EXIT_WATER_OFF, STATE_EXIT_CMD_HOME}) {
        if (m_StateOrder.contains(step))
            return step;
    }
    return STATE_EXIT_DONE;
}

// Called from the start states before any command has gone out. The next tick handles
// STATE_EXIT_DONE, which returns the sequencer to idle.
void AutoCleanStateMachine_c::endNotStarted(const char *reason)
{
    qCWarning(log_AutoCleanStateMachine).noquote() << logPrefix("stateAction") << "not started:" << reason;
    errorCodeSet(ERROR_CODE_INTERRUPTED);
    enterState(STATE_EXIT_DONE, true);
}

// Serves both as the test that the pump has started and as the test that it has stopped: a speed
// of 0.05 counts as stopped, 0.1 as running.
bool AutoCleanStateMachine_c::pumpRunning() const
{
    return ControlBoard.waterPumpSpeedGet() >= PUMP_RUNNING_SPEED;
}

// An empty list with holdDrainClosed false is what the states send when a step with open valves is
// over.
void AutoCleanStateMachine_c::valvesOnly(const QVariantList &list, bool holdDrainClosed)
{
    ControlBoard.waterPumpCommandStart(0, list, 0, 0, false, holdDrainClosed);
}

void AutoCleanStateMachine_c::startWater(float rate, const QVariantList &list, float time, float volume, bool holdDrainClosed)
{
    ControlBoard.waterPumpCommandStart(rate, list, time, volume, false, holdDrainClosed);
    // Sampled anew for each water command. A true left over from an earlier step would let a wait
    // for the idle pump succeed before this water has even started. When it is still false,
    // handleWaterConfirmCommand samples again on its ticks.
    m_PumpStarted = pumpRunning();
}

// The signal goes out on every call, also when the value stays the same, so receivers must
// tolerate repeats.
void AutoCleanStateMachine_c::setRefillingActive(bool active)
{
    m_RefillingActive = active;
    emit sig_RefillingActiveChanged();
}

// Called on every tick while a command state waits for the piston. When it returns true the state
// has already moved, so whatever the caller adds, such as valves or the away-from-home flag, runs
// with m_State at the following state.
bool AutoCleanStateMachine_c::commandIdlePiston(int command, quint8 location, quint32 speed, bool keepIdleTimer)
{
    if (ControlBoard.pistonIdleGet()) {
        ControlBoard.pistonCommandSet(command, location, speed);
        // The retry count is kept because a confirmation that timed out comes back through this
        // command state; a reset here would make its retries endless.
        advanceState(STATE_MAX, false);
        if (!keepIdleTimer)
            m_PistonIdleTimerElapsed.invalidate();
        return true;
    }
    // The first tick with a busy piston starts the timer. Busy from 0 ms, the stop goes out at
    // about 3000 ms, the timer starts again on the next tick and a second stop follows about 3000
    // ms after that. No retry is counted: the state stays until the piston is idle.
    if (!m_PistonIdleTimerElapsed.isValid()) {
        m_PistonIdleTimerElapsed.start();
    } else if (m_PistonIdleTimerElapsed.elapsed() >= qint64(m_PistonIdleTimeoutMs)) {
        qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("stateAction") << "piston not idle - stop sent";
        ControlBoard.pistonCommandSet(CB::PISTON_CMD_STOP);
        m_PistonIdleTimerElapsed.invalidate();
    }
    return false;
}

// Polled on every tick of a confirm state. True does not mean success: it is also returned once a
// board error has used up its retries, or when a needed pause is not in the order. A caller that
// depends on the outcome must look at m_CmdStatus, as doseResult and finishRinseResult do. False
// means either still waiting or already moved to a retry, pause or abort state.
bool AutoCleanStateMachine_c::handleRAVOConfirmCommand(enum_State errorRetryState, int demoTimeout, int signalVolumeChangeMultiplier,
                                                       bool sensorRetry, enum_State abortState)
{
    // This timer paces the demonstration only; outside it, a time-out arrives as
    // CMD_STATUS_TIMEOUT.
    if (!m_RAVOCmdTimerElapsed.isValid())
        m_RAVOCmdTimerElapsed.start();
    if (m_DemoMode) {
        // Splits the whole change over the ticks: 10000 ms gives 100 ticks, so VOLUME_DECREMENT
        // sends -0.01 each time and about -1 in total. A duration under 100 ms gives 0 ticks, and
        // the check below then avoids dividing by zero.
        const int ticks = demoTimeout / TICK_MS;
        emit sig_DemoVolumeStepChange(ticks > 0 ? float(signalVolumeChangeMultiplier) / float(ticks) : 0.0f);
        if (m_RAVOCmdTimerElapsed.elapsed() >= demoTimeout) {
            // Ended here so that the next command of the demonstration measures its own full time.
            m_RAVOCmdTimerElapsed.invalidate();
            return true;
        }
        return false;
    }
    // A demonstration switched on during a run takes over from the next tick; the rest of this
    // call still evaluates the board's status.
    if (DemoMode.activeGet())
        m_DemoMode = true;
    const bool service = inServiceProcedure();
    // The result is false because the state has already moved back to the command; the count stays
    // so that the attempts are limited.
    const auto retry = [&] {
        advanceState(errorRetryState, false);
        return false;
    };
    // Handles a missing or invalid cleaner once no retry is left. With the pause in the order the
    // run waits there; without it the code is stored and the run goes on.
    const auto cleanerPause = [&](enum_ErrorCode code, enum_State pause, bool invalid) {
        if (!service) {
            // The signals carry m_State, so they must go out before enterPauseState changes it.
            if (invalid)
                emit sig_InvalidDetectedUpdate(m_State, true);
            else
                emit sig_EmptyDetectedUpdate(m_State, true);
        }
        errorCodeSet(code);
        if (m_StateOrder.contains(pause)) {
            enterPauseState(pause, true);
            return false;
        }
        return true;
    };
    // A board error never sends the run to the abort state: the first two are retried, the third
    // stores the code and lets the step pass as finished. In no-retries mode this happens on the
    // first error.
    const auto boardError = [&](enum_ErrorCode code, const char *text) {
        if (retryAllowed()) {
            qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("handleRAVOConfirmCommand") << "Cmd retry (Error): " << m_retryEvents;
            return retry();
        }
        qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("handleRAVOConfirmCommand") << text;
        errorCodeSet(code);
        return true;
    };
    // Without its pause state the step ends interrupted, in every procedure:
    // a step the board held for the door or the drip tray is not done.
    const auto doorOrTray = [&](enum_State pause, const char *serviceText) {
        if (m_StateOrder.contains(pause)) {
            // enterPauseState remembers the interrupted state, which is what resume() later works
            // from.
            enterPauseState(pause, true);
            return false;
        }
        errorCodeSet(ERROR_CODE_INTERRUPTED);
        if (service)
            qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("handleRAVOConfirmCommand") << serviceText;
        else
            qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("handleRAVOConfirmCommand") << "interrupted by the board's pause in "
                                                         << stateName(m_State);
        return true;
    };

    switch (m_CmdStatus) {
    // Takes back any earlier invalid or empty report for this state, unless the demonstration is
    // active.
    case CMD_STATUS_SUCCESS:
        if (!DemoMode.activeGet()) {
            emit sig_InvalidDetectedUpdate(m_State, false);
            emit sig_EmptyDetectedUpdate(m_State, false);
        }
        return true;
    case CMD_STATUS_PENDING:
    case CMD_STATUS_RUNNING:
        return false;
    case CMD_STATUS_PAUSE_DOOR:
        return doorOrTray(STATE_PAUSE_DOOR, "Service exit interrupted by door, we will go on and log the error");
    case CMD_STATUS_PAUSE_DRIP_TRAY:
        return doorOrTray(STATE_PAUSE_DRIP_TRAY, "Service exit interrupted by drip tray, we will go on and log the error");
    case CMD_STATUS_TIMEOUT:
        // Can be true here only when the demonstration was switched on earlier in this same call,
        // since a run already in it has returned above.
        if (m_DemoMode)
            return true;
        // Unlike the board errors, a time-out that has used its attempts does not let the step
        // pass: the run leaves for abortState.
        if (retryAllowed()) {
            qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("handleRAVOConfirmCommand") << "Cmd retry (Timeout): " << m_retryEvents;
            return retry();
        }
        qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("handleRAVOConfirmCommand") << "Cmd Timeout abort to: " << stateName(abortState);
        advanceState(abortState, true);
        errorCodeSet(ERROR_CODE_NO_RESPONSE);
        return false;
    case CMD_STATUS_NO_CLEANER:
        // retryAllowed() is evaluated first, so the attempt is counted even when sensorRetry is
        // false and the cleaner pause follows at once.
        if (retryAllowed() && sensorRetry)
            return retry();
        return cleanerPause(ERROR_CODE_NO_CLEANER, STATE_PAUSE_NO_CLEANER_DETECTED, false);
    case CMD_STATUS_INVALID_CLEANER:
        if (retryAllowed() && sensorRetry)
            return retry();
        return cleanerPause(ERROR_CODE_INVALID_CLEANER, STATE_PAUSE_INVALID_CLEANER_DETECTED, true);
    // Has no pause of its own: after the retries the code is stored and the run goes on.
    case CMD_STATUS_CLEANER_DETECTED:
        if (retryAllowed() && sensorRetry)
            return retry();
        if (!service)
            emit sig_EmptyDetectedUpdate(m_State, true);
        errorCodeSet(ERROR_CODE_CLEANER_DETECTED);
        return true;
    // This and the next four statuses follow the same rule and differ only in the code stored.
    // doseResult tests them as one range of the enumeration.
    case CMD_STATUS_ERROR_SENSOR_COMM:
        return boardError(ERROR_CODE_SENSOR_COMM, "Cmd Sensor Comm Error ignore/advance");
    case CMD_STATUS_ERROR_SENSOR_RANGE:
        return boardError(ERROR_CODE_SENSOR_RANGE, "Cmd Sensor Range Error ignore/advance");
    case CMD_STATUS_ERROR_NOT_DETECTED:
        return boardError(ERROR_CODE_NOT_DETECTED, "Cmd Not Detected Error ignore/advance");
    case CMD_STATUS_ERROR_DRAIN:
        return boardError(ERROR_CODE_DRAIN, "Cmd Drain Error  ignore/advance");
    case CMD_STATUS_ERROR_SYSTEM:
        return boardError(ERROR_CODE_SYSTEM, "Cmd Sensor Error ignore/advance");
    }
    // A status without a case above leaves the state waiting for the next tick.
    return false;
}

// Works in two phases. Until the pump has been seen running, only the time-out counts and can lead
// to a retry. After that m_PumpStarted is true and the time-out no longer applies: with
// confirmIdle the wait lasts until the speed falls below the running limit, without it the running
// pump itself is the answer.
bool AutoCleanStateMachine_c::handleWaterConfirmCommand(enum_State retryState, int timeout, bool confirmIdle, enum_State abortState)
{
    if (!m_WaterOnOffConfirmTimerElapsed.isValid())
        m_WaterOnOffConfirmTimerElapsed.start();
    if (m_DemoMode)
        return m_WaterOnOffConfirmTimerElapsed.elapsed() >= timeout;
    if (m_PumpStarted)
        return confirmIdle ? !pumpRunning() : pumpRunning();
    if (m_WaterOnOffConfirmTimerElapsed.elapsed() >= timeout) {
        retryOrGiveUp(retryState, abortState, "handleWaterConfirmCommand");
        return false;
    }
    // Sampled last, so a pump that starts now is acted on by the next tick.
    m_PumpStarted = pumpRunning();
    return false;
}

// The timer starts on the first tick of the wait, not when the command was sent. The status is
// looked at before the time, so a piston that arrives on the very tick of the time-out still
// counts as arrived.
bool AutoCleanStateMachine_c::handlePistonConfirmLocation(int location, enum_State retryState, int timeout, enum_State abortState)
{
    if (!m_PistonMoveTimerElapsed.isValid())
        m_PistonMoveTimerElapsed.start();
    if (m_DemoMode)
        return m_PistonMoveTimerElapsed.elapsed() >= timeout;
    if (int(ControlBoard.pistonStatusGet()) == location)
        return true;
    if (m_PistonMoveTimerElapsed.elapsed() >= timeout)
        retryOrGiveUp(retryState, abortState, "handlePistonConfirmLocation");
    return false;
}

bool AutoCleanStateMachine_c::handlePistonConfirmLocationCross(bool crossIncreasing, float crossPosition, enum_State retryState, int timeout,
                                                               enum_State abortState)
{
    if (!m_PistonMoveTimerElapsed.isValid())
        m_PistonMoveTimerElapsed.start();
    if (m_DemoMode) {
        if (m_PistonMoveTimerElapsed.elapsed() >= timeout) {
            m_PistonMoveTimerElapsed.invalidate();
            return true;
        }
        return false;
    }
    const float counts = ControlBoard.pistonPositionCountsGet();
    if (crossIncreasing ? counts >= crossPosition : counts <= crossPosition) {
        // Reset here as well as by most callers, because a caller may advance with the retries
        // kept, as STATE_CMD_TO_STOP_RINSE_AT_CLOSE does.
        m_retryEvents = 0;
        m_PistonMoveTimerElapsed.invalidate();
        return true;
    }
    if (m_PistonMoveTimerElapsed.elapsed() >= timeout) {
        // A give-up resets the retries with the move.
        retryOrGiveUp(retryState, abortState, "handlePistonConfirmLocationCross");
        m_PistonMoveTimerElapsed.invalidate();
    }
    return false;
}

// Called once the dose confirmation returned true, which can also be after an error. It sorts the
// final status into three results: held by the door or tray, board error, or anything else, and
// moves the state in each of them.
void AutoCleanStateMachine_c::doseResult()
{
    // Written before the status is examined, so every dose that gets here leaves an entry with the
    // starting volume, for example "40 mL".
    EventLog.add(DRAVEL_EVENT_ID_AUTOCLEAN_LOG_DOSE, EventLog_c::TRIGGER_BEGIN, 0, 0, QString::number(m_Volume) + QStringLiteral(" mL"),
                 QString(), QString(), QString());
    // A dose the board held for the door or the drip tray is neither a good
    // dose nor a board error: the hot-water-clean record stays as it is.
    if (m_CmdStatus == CMD_STATUS_PAUSE_DOOR || m_CmdStatus == CMD_STATUS_PAUSE_DRIP_TRAY) {
        advanceState(STATE_MAX, true);
        return;
    }
    // Relies on the enumeration keeping the board errors in one unbroken run from
    // CMD_STATUS_ERROR_SENSOR_COMM to CMD_STATUS_ERROR_SYSTEM. A new status placed between them
    // would count as a board error here.
    const bool boardError = m_CmdStatus == CMD_STATUS_TIMEOUT || (m_CmdStatus >= CMD_STATUS_ERROR_SENSOR_COMM && m_CmdStatus <= CMD_STATUS_ERROR_SYSTEM);
    if (boardError) {
        // Recorded before the lockout is asked for, so that the answer can take this failure into
        // account.
        setRAVOErrorDuringDoseHotWaterClean(true);
        if (errorDuringDoseHotWaterCleansLockout()) {
            // The lockout pause replaces the normal advance, hence the return below; the event is
            // activated only when it is not active yet.
            enterPauseState(STATE_PAUSE_SYSTEM_LOCKOUT_ERROR, true);
            if (!EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_ERROR_LOCKOUT))
                EventManager.activate(DRAVEL_EVENT_ID_AUTOCLEAN_ERROR_LOCKOUT);
            return;
        }
        if (EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_ERROR_LOCKOUT))
            EventManager.deActivate(DRAVEL_EVENT_ID_AUTOCLEAN_ERROR_LOCKOUT);
        // Recorded a second time, as the hot-water clean's count expects.
        setRAVOErrorDuringDoseHotWaterClean(true);
        advanceState(STATE_MAX, true);
        return;
    }
    if (EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_ERROR_LOCKOUT))
        EventManager.deActivate(DRAVEL_EVENT_ID_AUTOCLEAN_ERROR_LOCKOUT);
    // Reached by every status that is neither a hold nor a board error, and clears the failure
    // record and any active lockout event.
    setRAVOErrorDuringDoseHotWaterClean(false);
    advanceState(STATE_MAX, true);
}

// Shared by the two finish-rinse confirmations.
void AutoCleanStateMachine_c::finishRinseResult()
{
    // Depends on the order of the enumeration: any status above CMD_STATUS_RUNNING is taken as a
    // failure.
    if (m_CmdStatus > CMD_STATUS_RUNNING) {
        qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("stateAction") << "finish rinse failed - next in 1 min";
        // The rinse stays marked as due and its timer is restarted for another try; then abort()
        // ends this run, so no exit state is passed through.
        m_SensorFinishRinseNeeded = true;
        finishRinseTmrRestart(FINISH_RINSE_FAIL_RETRY);
        abort();
        return;
    }
    advanceState(STATE_MAX, true);
    // The cleaner commands set this flag when they are sent; a finish rinse that succeeded clears
    // it.
    m_SensorFinishRinseNeeded = false;
}

// The chamber pre-rinse and the exit chamber rinse (the same steps), the
// piston moves of the rinses and the plain latch, close and home.
void AutoCleanStateMachine_c::stateActionChamberRinse()
{
    const int tPiston = int(pistonConfirmTimeout());
    const int tWater = int(waterConfirmTimeout());
    // A range test on the enumeration: the exit rinse states must stay contiguous between these
    // two, or a state would retry into the wrong rinse.
    const bool exitRinse = m_State >= STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH && m_State <= STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR;
    // The cases below serve both rinses, so the retry targets are chosen here to keep a retry
    // inside the rinse that is running.
    const enum_State latch = exitRinse ? STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH : STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH;
    const enum_State flushBottom = exitRinse ? STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM : STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM;
    const enum_State flushTop = exitRinse ? STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP : STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP;
    const enum_State pushOut = exitRinse ? STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT : STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT;
    // A give-up in the exit rinse goes on with the exit's next step: the
    // quit would run the same exit rinse again, for ever.
    const enum_State giveUp = exitRinse ? exitStepAfterRinse() : STATE_QUIT;

    switch (m_State) {
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH:
    case STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH:
    case STATE_CMD_TO_LATCH:
        // The flag is set only once the command has really gone out. STATE_QUIT uses it to decide
        // whether the piston must be brought home first.
        if (commandIdlePiston(CB::PISTON_CMD_LATCHED))
            m_PistonAwayFromHome = true;
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM:
    case STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM:
        // A time-out sends the latch command again through the command state; arriving resets the
        // count for the next step.
        if (handlePistonConfirmLocation(CB::PISTON_STATUS_LATCHED, latch, tPiston, giveUp))
            advanceState(STATE_MAX, true);
        break;
    case STATE_CMD_TO_LATCH_CONFIRM:
        if (handlePistonConfirmLocation(CB::PISTON_STATUS_LATCHED, STATE_CMD_TO_LATCH, tPiston, STATE_QUIT))
            advanceState(STATE_MAX, true);
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE:
    case STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE:
        // Checked separately so that the valves are set before the piston starts to move, and only
        // on the tick that also sends the move. While the piston is busy nothing goes to the
        // valves.
        if (ControlBoard.pistonIdleGet())
            valvesOnly(valves({CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE, CB::OUTPUT_BREW_CHAMBER_VENT_VALVE, CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE}), true);
        if (commandIdlePiston(CB::PISTON_CMD_GOTO_LOCATION, 100, 0))
            m_PistonAwayFromHome = true;
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE_CONFIRM:
    case STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE_CONFIRM:
        // The pull-out ends in the latched status too. A retry goes back to the latch step and not
        // to the pull-out, so both moves are done again.
        if (handlePistonConfirmLocation(CB::PISTON_STATUS_LATCHED, latch, tPiston, giveUp)) {
            valvesOnly({}, false);
            advanceState(STATE_MAX, true);
        }
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM:
    case STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM:
        // The time is the volume divided by the rate plus 2 s: 300 / 40 = 7.5, and 2 more give
        // 9.5. The volume should therefore end the flush, with the time as the upper limit. Keep
        // the three numbers in step when changing one.
        startWater(40.0f, valves({CB::OUTPUT_INLET, CB::OUTPUT_BREW_CHAMBER_FILL_VALVE, CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE}), 9.5f, 300.0f, true);
        advanceState(STATE_MAX, false);
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR:
    case STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR:
        // Passes only after the pump has been seen running and then stopped, so a flush that never
        // started is repeated instead of taken as finished.
        if (handleWaterConfirmCommand(flushBottom, tWater, true, giveUp))
            advanceState(STATE_MAX, true);
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP:
    case STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP:
        // Same rule as the bottom flush: 150 / 40 = 3.75, plus 2 gives 5.75 s.
        startWater(40.0f, valves({CB::OUTPUT_INLET, CB::OUTPUT_TOP_PISTON_VALVE, CB::OUTPUT_BREW_CHAMBER_VENT_VALVE}), 5.75f, 150.0f);
        advanceState(STATE_MAX, false);
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR:
    case STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR:
        if (handleWaterConfirmCommand(flushTop, tWater, true, giveUp))
            advanceState(STATE_MAX, true);
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT:
    case STATE_CMD_TO_PUSH_OUT_SLOW:
    case STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT:
        if (commandIdlePiston(CB::PISTON_CMD_PUSH_OUT_SLOW))
            m_PistonAwayFromHome = true;
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM:
    case STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM:
        if (handlePistonConfirmLocation(CB::PISTON_STATUS_BOTTOM, pushOut, tPiston, giveUp)) {
            // The exit rinse reports the chamber as soon as the piston is at the bottom; the
            // pre-rinse does so only after its drain delay.
            if (exitRinse)
                slot_CleanerInChamber(false);
            advanceState(STATE_MAX, true);
        }
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY:
    case STATE_DRAIN_START:
    case STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY:
        // Ends the valve step before the wait; the delay itself is counted by the monitor state
        // that follows.
        valvesOnly({}, false);
        advanceState(STATE_MAX, false);
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR:
    case STATE_DRAIN_WAIT:
    case STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR:
        // Started on the first tick of the wait, so the 5000 ms run from here and not from the
        // valve command.
        if (!m_DelayTimerElapsed.isValid())
            m_DelayTimerElapsed.start();
        if (m_DelayTimerElapsed.elapsed() >= DRAIN_DELAY_MS) {
            // The plain drain shares only the wait. It has rinsed nothing, so it must leave the
            // chamber's rinse flags alone.
            if (m_State != STATE_DRAIN_WAIT) {
                m_ChamberCoffeeRinseNeeded = false;
                emit sig_ChamberCoffeeRinseNeededChanged();
                slot_CleanerInChamber(false);
            }
            advanceState(STATE_MAX, true);
            m_DelayTimerElapsed.invalidate();
        }
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE:
        // The drain valve is set only after the close command was accepted, not on the ticks that
        // wait for an idle piston.
        if (commandIdlePiston(CB::PISTON_CMD_CLOSED)) {
            m_PistonAwayFromHome = true;
            valvesOnly(valves({CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE}), false);
        }
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM:
        // Passes when the counts have come down to 71 + 0.5 = 71.5. A give-up normally goes to
        // STATE_QUIT, but during the recovery it goes on to the second push-out, so that the
        // piston still gets a chance to reach home.
        if (handlePistonConfirmLocationCross(false, float(m_pistonClosedPosition) + 0.5f, STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE, tPiston,
                                             chamberTailGiveUp(STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2))) {
            // The move is cut off at the crossing, so the piston has to be stopped explicitly
            // before the vent valve is set and the push-out begins.
            ControlBoard.pistonCommandSet(CB::PISTON_CMD_STOP);
            valvesOnly(valves({CB::OUTPUT_BREW_CHAMBER_VENT_VALVE}), false);
            advanceState(STATE_MAX, true);
        }
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2:
        if (commandIdlePiston(CB::PISTON_CMD_PUSH_OUT_SLOW)) {
            m_PistonAwayFromHome = true;
            // Set again although the close confirmation already did so: a recovery that gave up on
            // the close skipped that step and still has the drain valve selected.
            valvesOnly(valves({CB::OUTPUT_BREW_CHAMBER_VENT_VALVE}), false);
        }
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM:
        // In the recovery a give-up goes on to the home step instead of to the quit.
        if (handlePistonConfirmLocation(CB::PISTON_STATUS_BOTTOM, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2, tPiston,
                                        chamberTailGiveUp(STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME))) {
            valvesOnly({}, false);
            advanceState(STATE_MAX, true);
        }
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME:
        if (commandIdlePiston(CB::PISTON_CMD_HOME))
            valvesOnly(valves({CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE}), false);
        break;
    case STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM:
        // A give-up goes to STATE_QUIT even in the recovery; the quit sees m_PistonRecovery set
        // and ends the run instead of starting the recovery again.
        if (handlePistonConfirmLocation(CB::PISTON_STATUS_HOME, STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME, tPiston, STATE_QUIT)) {
            // From here a quit no longer needs to bring the piston back.
            m_PistonAwayFromHome = false;
            valvesOnly({}, false);
            advanceState(STATE_MAX, true);
        }
        break;
    case STATE_CMD_TO_CLOSE:
        commandIdlePiston(CB::PISTON_CMD_NEAR_CLOSE);
        break;
    case STATE_CMD_TO_CLOSE_CONFIRM:
        // The near-close command is confirmed by the out-of-chamber status, not by a closed one.
        if (handlePistonConfirmLocation(CB::PISTON_STATUS_OUT_OF_CHAMBER, STATE_CMD_TO_CLOSE, tPiston, STATE_QUIT))
            advanceState(STATE_MAX, true);
        break;
    case STATE_CMD_TO_STOP_RINSE_AT_CLOSE:
        // Watches the slow push-out while it is still moving and acts when the counts rise to 71.
        // The state must therefore follow STATE_CMD_TO_PUSH_OUT_SLOW in the order, and a retry
        // sends that command again.
        if (handlePistonConfirmLocationCross(true, float(m_pistonClosedPosition), STATE_CMD_TO_PUSH_OUT_SLOW, tPiston, STATE_QUIT)) {
            // A rate of 0 ends the rinse water while the vent valve stays selected; the next state
            // waits for the pump to be idle.
            valvesOnly(valves({CB::OUTPUT_BREW_CHAMBER_VENT_VALVE}), true);
            advanceState(STATE_MAX, false);
        }
        break;
    case STATE_CMD_TO_STOP_RINSE_AT_CLOSE_CONFIRM:
        if (handleWaterConfirmCommand(STATE_CMD_TO_STOP_RINSE_AT_CLOSE, tWater, true, STATE_QUIT))
            advanceState(STATE_MAX, true);
        break;
    case STATE_CMD_TO_PUSH_OUT_SLOW_CONFIRM:
        if (handlePistonConfirmLocation(CB::PISTON_STATUS_BOTTOM, STATE_CMD_TO_PUSH_OUT_SLOW, tPiston, STATE_QUIT))
            advanceState(STATE_MAX, true);
        break;
    case STATE_CMD_TO_HOME:
        commandIdlePiston(CB::PISTON_CMD_HOME);
        break;
    case STATE_CMD_TO_HOME_CONFIRM:
        if (handlePistonConfirmLocation(CB::PISTON_STATUS_HOME, STATE_CMD_TO_HOME, tPiston, STATE_QUIT)) {
            m_PistonAwayFromHome = false;
            valvesOnly({}, false);
            advanceState(STATE_MAX, true);
        }
        break;
    default:
        break;
    }
}

// The unit's operations: sensor and finish rinses, prime, refill, drain,
// reclaim, dose and the pickup tube.
void AutoCleanStateMachine_c::stateActionCleaner()
{
    // The states work in pairs. A command state sends once and moves on with the retries kept; its
    // confirm state polls the answer and on a retry returns to the command state. The count is
    // reset when the confirm state passes, with the exception of the prime.
    switch (m_State) {
    case STATE_CMD_TO_SENSOR_PRE_RINSE:
    case STATE_CMD_TO_SENSOR_RINSE:
        commandIO(CMD_TYPE_SENSOR_RINSE, 0);
        // Set when the command is sent and not when it succeeds, so a rinse that fails halfway
        // still leaves a finish rinse due.
        m_SensorFinishRinseNeeded = true;
        advanceState(STATE_MAX, false);
        break;
    case STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM:
        if (handleRAVOConfirmCommand(STATE_CMD_TO_SENSOR_PRE_RINSE, DEMO_CMD_MS, VOLUME_NO_CHANGE, false, STATE_QUIT))
            advanceState(STATE_MAX, true);
        break;
    case STATE_CMD_TO_SENSOR_RINSE_CONFIRM:
        if (handleRAVOConfirmCommand(STATE_CMD_TO_SENSOR_RINSE, DEMO_CMD_MS, VOLUME_NO_CHANGE, false, STATE_QUIT))
            advanceState(STATE_MAX, true);
        break;
    case STATE_CMD_TO_PRIME:
        commandIO(isPrimeFromExternalEmpty() ? CMD_TYPE_PRIME_FROM_EMPTY : CMD_TYPE_PRIME, 0);
        m_SensorFinishRinseNeeded = true;
        // The confirm state is named here instead of taken as the next one, so an order that
        // contains the prime must contain its confirmation as well; otherwise the run would end.
        advanceState(STATE_CMD_TO_PRIME_CONFIRM, false);
        break;
    case STATE_CMD_TO_PRIME_CONFIRM:
        // The retries are kept on purpose of the refill, which retries by way of the prime: a
        // reset here would give each failing refill a new count and the two could alternate
        // without end.
        if (handleRAVOConfirmCommand(STATE_CMD_TO_PRIME, DEMO_CMD_MS, VOLUME_NO_CHANGE, true, STATE_QUIT))
            advanceState(STATE_MAX, false);
        break;
    case STATE_CMD_TO_DRAIN:
        commandIO(CMD_TYPE_DRAIN_CLEANER, m_Volume);
        advanceState(STATE_CMD_TO_DRAIN_CONFIRM, false);
        m_SensorFinishRinseNeeded = true;
        break;
    case STATE_CMD_TO_DRAIN_CONFIRM:
        // With sensorRetry true a missing or invalid cleaner is tried again before it leads to a
        // pause.
        if (handleRAVOConfirmCommand(STATE_CMD_TO_DRAIN, DEMO_CMD_MS, VOLUME_DECREMENT, true, STATE_QUIT)) {
            EventLog.add(DRAVEL_EVENT_ID_AUTOCLEAN_LOG_DRAIN, EventLog_c::TRIGGER_BEGIN, 0, 0, QString(), QString(), QString(), QString());
            advanceState(STATE_MAX, true);
        }
        break;
    case STATE_CMD_TO_RECLAIM:
        commandIO(CMD_TYPE_RECLAIM_CLEANER, m_Volume);
        advanceState(STATE_CMD_TO_RECLAIM_CONFIRM, false);
        m_SensorFinishRinseNeeded = true;
        break;
    case STATE_CMD_TO_RECLAIM_CONFIRM:
        // With sensorRetry false a missing or invalid cleaner goes to its pause on the first
        // report.
        if (handleRAVOConfirmCommand(STATE_CMD_TO_RECLAIM, DEMO_CMD_MS, VOLUME_DECREMENT, false, STATE_QUIT)) {
            EventLog.add(DRAVEL_EVENT_ID_AUTOCLEAN_LOG_RECLAIM, EventLog_c::TRIGGER_BEGIN, 0, 0, QString(), QString(), QString(), QString());
            advanceState(STATE_MAX, true);
        }
        break;
    case STATE_CMD_TO_DOSE:
        commandIO(CMD_TYPE_DOSE, m_Volume);
        advanceState(STATE_CMD_TO_DOSE_CONFIRM, false);
        m_SensorFinishRinseNeeded = true;
        break;
    case STATE_CMD_TO_DOSE_CONFIRM:
        // The state is moved by doseResult and not here, because a true answer may also stand for
        // a failed dose.
        if (handleRAVOConfirmCommand(STATE_CMD_TO_DOSE, DEMO_CMD_MS, VOLUME_DECREMENT, true, STATE_QUIT))
            doseResult();
        break;
    case STATE_CMD_TO_REFILL:
        // Read before the command goes out, so that the confirmation can tell whether any liquid
        // has arrived since.
        m_RefillStartTankVolume = internalTankVolume();
        setRefillingActive(true);
        commandIO(CMD_TYPE_REFILL, m_Volume);
        m_SensorFinishRinseNeeded = true;
        advanceState(STATE_CMD_TO_REFILL_CONFIRM, false);
        break;
    case STATE_CMD_TO_REFILL_CONFIRM:
        // A missing or invalid cleaner is retried only while the tank volume is unchanged. Started
        // at 500 ml and still at 500, the run tries again; at 650 something has been drawn in and
        // the pause follows at once. Any retry starts with the prime, not with the refill, so the
        // order needs both.
        if (handleRAVOConfirmCommand(STATE_CMD_TO_PRIME, DEMO_REFILL_MS, VOLUME_INCREMENT, internalTankVolume() == m_RefillStartTankVolume,
                                     STATE_QUIT)) {
            EventLog.add(DRAVEL_EVENT_ID_AUTOCLEAN_LOG_REFILL, EventLog_c::TRIGGER_BEGIN, 0, 0, QString(), QString(), QString(), QString());
            advanceState(STATE_MAX, true);
            // Cleared here when the confirmation passes. A run that leaves in another way has it
            // cleared when it reaches the completion, the exit start or a stop state.
            setRefillingActive(false);
        }
        break;
    case STATE_CMD_TO_CLEAR_TUBE_IN:
        commandIO(CMD_TYPE_CLEAR_PICKUP_TUBE_IN, 0);
        advanceState(STATE_MAX, false);
        break;
    case STATE_CMD_TO_CLEAR_TUBE_IN_CONFIRM:
        if (handleRAVOConfirmCommand(STATE_CMD_TO_CLEAR_TUBE_IN, DEMO_SHORT_CMD_MS, VOLUME_NO_CHANGE, false, STATE_QUIT))
            advanceState(STATE_MAX, true);
        break;
    // The normal step and both cleaner pauses purge the tube with the same command; they differ
    // only in the state that follows in the order.
    case STATE_CMD_TO_CLEAR_TUBE_OUT:
    case STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT:
    case STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT:
        commandIO(CMD_TYPE_CLEAR_PICKUP_TUBE_OUT, m_Volume);
        advanceState(STATE_MAX, false);
        break;
    case STATE_CMD_TO_CLEAR_TUBE_OUT_CONFIRM:
    case STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM:
    case STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM: {
        // Finds the command state that belongs to this confirmation, so a retry stays in the same
        // branch and does not jump from a pause into the normal sequence.
        const enum_State command = m_State == STATE_CMD_TO_CLEAR_TUBE_OUT_CONFIRM ? STATE_CMD_TO_CLEAR_TUBE_OUT
                                   : m_State == STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM
                                       ? STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT
                                       : STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT;
        if (handleRAVOConfirmCommand(command, DEMO_CMD_MS, VOLUME_NO_CHANGE, false, STATE_QUIT))
            advanceState(STATE_MAX, true);
        break;
    }
    case STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE:
        commandIO(CMD_TYPE_SENSOR_RINSE, 0);
        advanceState(STATE_MAX, false);
        break;
    case STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM:
        if (handleRAVOConfirmCommand(STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE, DEMO_CMD_MS, VOLUME_NO_CHANGE, false, STATE_QUIT))
            advanceState(STATE_MAX, true);
        break;
    case STATE_CMD_TO_FINISH_RINSE:
        commandIO(CMD_TYPE_FINISH_RINSE, 0);
        advanceState(STATE_MAX, false);
        break;
    case STATE_CMD_TO_FINISH_RINSE_HOME:
        commandIO(CMD_TYPE_FINISH_RINSE_HOME, 0);
        advanceState(STATE_MAX, false);
        break;
    case STATE_CMD_TO_FINISH_RINSE_CONFIRM:
        // Only an answered command reaches finishRinseResult; after repeated time-outs the run has
        // already gone to STATE_QUIT.
        if (handleRAVOConfirmCommand(STATE_CMD_TO_FINISH_RINSE, DEMO_CMD_MS, VOLUME_NO_CHANGE, false, STATE_QUIT))
            finishRinseResult();
        break;
    case STATE_CMD_TO_FINISH_RINSE_HOME_CONFIRM:
        if (handleRAVOConfirmCommand(STATE_CMD_TO_FINISH_RINSE_HOME, DEMO_CMD_MS, VOLUME_NO_CHANGE, false, STATE_QUIT))
            finishRinseResult();
        break;
    default:
        break;
    }
}

// The swiper rinse: the water, the swiper out and the strokes until the
// rinse time (volume / rate) has passed.
void AutoCleanStateMachine_c::stateActionSwiper()
{
    // The water starts first and keeps running while the piston strokes.
    // STATE_CMD_TO_SWIPER_CLEAN_NEXT is the head of the loop: it lets one stroke down and one up
    // follow, and the end of the upward stroke returns to it until the rinse time is over.
    switch (m_State) {
    case STATE_START_RINSE:
        // A stored rate of 0 or less has no rinse time: nothing goes to the pump.
        if (!(m_Rate > 0)) {
            qCWarning(log_AutoCleanStateMachine).noquote() << logPrefix("stateAction") << "swiper rinse rate" << m_Rate << "is not above 0 - quit";
            errorCodeSet(ERROR_CODE_SYSTEM);
            advanceState(STATE_QUIT, true);
            break;
        }
        // The time limit leaves 2 s beyond the calculated duration: 300 ml at 10 ml/s gives 30 + 2
        // = 32 s, so the volume should be reached first.
        startWater(m_Rate, valves({CB::OUTPUT_INLET, CB::OUTPUT_TOP_PISTON_VALVE, CB::OUTPUT_BREW_CHAMBER_VENT_VALVE}), float(m_Volume) / m_Rate + 2,
                   float(m_Volume));
        advanceState(STATE_MAX, false);
        break;
    case STATE_START_RINSE_MONITOR:
        // Here confirmIdle is false: the state passes as soon as the pump runs, since the strokes
        // need the water flowing.
        if (handleWaterConfirmCommand(STATE_START_RINSE, int(waterConfirmTimeout()), false, STATE_QUIT))
            advanceState(STATE_MAX, true);
        break;
    case STATE_CMD_TO_SWIPER_REMOVE:
        commandIdlePiston(CB::PISTON_CMD_SWIPER_REMOVE);
        break;
    case STATE_CMD_TO_SWIPER_REMOVE_CONFIRM:
        if (handlePistonConfirmLocation(CB::PISTON_STATUS_SWIPER_REMOVE, STATE_CMD_TO_SWIPER_REMOVE, int(pistonConfirmTimeout()), STATE_QUIT))
            advanceState(STATE_MAX, true);
        break;
    case STATE_CMD_TO_SWIPER_CLEAN_BEGIN:
        // One timer covers the whole loop; it is started only when not yet running, so that coming
        // through here again does not lengthen the rinse.
        if (!m_SwiperRinseTimerElapsed.isValid())
            m_SwiperRinseTimerElapsed.start();
        advanceState(STATE_MAX, true);
        break;
    case STATE_CMD_TO_SWIPER_CLEAN_NEXT: {
        const float rate = swiperRinseRate();
        // Written as "not above 0" so that a value that is not a number ends here too, before the
        // division below. The rate is read again in each round.
        if (!(rate > 0)) {
            qCWarning(log_AutoCleanStateMachine).noquote() << logPrefix("stateAction") << "swiper rinse rate" << rate << "is not above 0 - quit";
            m_SwiperRinseTimerElapsed.invalidate();
            errorCodeSet(ERROR_CODE_SYSTEM);
            advanceState(STATE_QUIT, true);
            break;
        }
        // For example 300 ml at 10 ml/s gives 30000 ms. The time is tested only between strokes,
        // so a pair of strokes that has begun is finished even if the time runs out meanwhile.
        const qint64 rinseMs = qint64(swiperRinseVolume() / rate * 1000);
        if (m_SwiperRinseTimerElapsed.elapsed() >= rinseMs) {
            m_SwiperRinseTimerElapsed.invalidate();
            // Leaves the loop by name; the other branch relies on the downward stroke being next
            // in the order.
            advanceState(STATE_SWIPER_CLEAN_DONE, true);
        } else {
            advanceState(STATE_MAX, true);
        }
        break;
    }
    case STATE_CMD_TO_MOVE_PISTON_DOWN:
        // The position is cut to a whole number for the command: 9.0 is sent as 9, and 9.7 would
        // be sent as 9 too. The idle timer is left as it is for the strokes.
        commandIdlePiston(CB::PISTON_CMD_GOTO_LOCATION, quint8(unsigned(m_SwipeRetractPosition) & 0xff), m_SwiperRinsePistonSpeed, true);
        break;
    case STATE_CMD_TO_MOVE_PISTON_DOWN_CONFIRM:
        // Moving down raises the counts. The limit lies 0.1 before the target, at 8.9, so that a
        // piston stopping a little short of 9 still passes.
        if (handlePistonConfirmLocationCross(true, m_SwipeRetractPosition - 0.1f, STATE_CMD_TO_MOVE_PISTON_DOWN, int(m_SwiperRinseMovementTimeout),
                                             STATE_QUIT))
            advanceState(STATE_MAX, true);
        break;
    case STATE_CMD_TO_MOVE_PISTON_UP:
        commandIdlePiston(CB::PISTON_CMD_GOTO_LOCATION, quint8(unsigned(m_SwiperExtendPosition) & 0xff), m_SwiperRinsePistonSpeed, true);
        break;
    case STATE_CMD_TO_MOVE_PISTON_UP_CONFIRM:
        // The mirror case: the counts fall, and 6.1 is accepted for the target 6. Success goes
        // back to the head of the loop, which decides on another round.
        if (handlePistonConfirmLocationCross(false, m_SwiperExtendPosition + 0.1f, STATE_CMD_TO_MOVE_PISTON_UP, int(m_SwiperRinseMovementTimeout),
                                             STATE_QUIT))
            advanceState(STATE_CMD_TO_SWIPER_CLEAN_NEXT, true);
        break;
    default:
        break;
    }
}

// Completion, quit, the pauses and the stops.
void AutoCleanStateMachine_c::stateActionQuitPause()
{
    switch (m_State) {
    case STATE_COMPLETE:
        // Without exit states in the order, a completed run goes directly to idle.
        advanceState(m_StateOrder.contains(STATE_EXIT_START) ? STATE_EXIT_START : STATE_IDLE, true);
        setRefillingActive(false);
        break;
    case STATE_QUIT:
        // The checks are ordered. The tray and the door come first, because everything after them
        // may move the piston or run water. Then come an exit already begun, the piston recovery,
        // the exit from its start, and last the direct end. Both waits return here, so each
        // condition is tested again.
        if (ControlBoard.isDripTrayRemoved())
            advanceState(STATE_QUIT_DRIP_TRAY_WAIT, true);
        else if (ControlBoard.isDoorOpen())
            advanceState(STATE_QUIT_DOOR_WAIT, true);
        else if (m_ExitStarted)
            // A quit once the exit has begun goes on after its rinse.
            advanceState(exitStepAfterRinse(), true);
        else if (quitThroughPistonRecovery())
            break;
        else if (m_StateOrder.contains(STATE_EXIT_START))
            advanceState(STATE_EXIT_START, true);
        else if (m_StateOrder.contains(STATE_EXIT_DONE))
            advanceState(STATE_EXIT_DONE, true);
        else
            advanceState(STATE_IDLE, true);
        break;
    case STATE_QUIT_DOOR_WAIT:
        if (ControlBoard.isDoorClosed())
            advanceState(STATE_QUIT, true);
        break;
    case STATE_QUIT_DRIP_TRAY_WAIT:
        if (ControlBoard.isDripTrayInstalled())
            advanceState(STATE_QUIT, true);
        break;
    case STATE_PAUSE_DOOR:
        // Sent once per entry: this state leaves on the same tick, and the wait state that follows
        // does not send it again. A door already closed by now resumes at once, and a removed tray
        // takes precedence over the door.
        emit sig_Pause(PAUSE_DOOR);
        if (ControlBoard.isDripTrayRemoved())
            advanceState(STATE_PAUSE_DRIP_TRAY, true);
        else if (ControlBoard.isDoorClosed())
            resume();
        else
            advanceState(STATE_MAX, true);
        break;
    case STATE_PAUSE_DOOR_WAIT:
        if (ControlBoard.isDripTrayRemoved())
            advanceState(STATE_PAUSE_DRIP_TRAY, true);
        else if (ControlBoard.isDoorClosed())
            resume();
        break;
    case STATE_PAUSE_DRIP_TRAY:
        emit sig_Pause(PAUSE_DRIP_TRAY);
        // The run resumes only with the tray in and the door closed; with the tray back but the
        // door open, the pause changes to the door's.
        if (!ControlBoard.isDripTrayInstalled())
            advanceState(STATE_MAX, true);
        else if (ControlBoard.isDoorClosed())
            resume();
        else
            advanceState(STATE_PAUSE_DOOR, true);
        break;
    case STATE_PAUSE_DRIP_TRAY_WAIT:
        if (ControlBoard.isDripTrayInstalled()) {
            if (ControlBoard.isDoorClosed())
                resume();
            else
                advanceState(STATE_PAUSE_DOOR, true);
        }
        break;
    case STATE_PAUSE_NO_CLEANER_DETECTED:
    case STATE_PAUSE_INVALID_CLEANER_DETECTED: {
        const bool invalid = m_State == STATE_PAUSE_INVALID_CLEANER_DETECTED;
        const enum_State purge = invalid ? STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT : STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT;
        const enum_State prompt = invalid ? STATE_PAUSE_INVALID_CLEANER_PROMPT_WAIT : STATE_PAUSE_NO_CLEANER_PROMPT_WAIT;
        // Prefers to purge the pickup tube before asking the operator, falls back to the prompt
        // alone, and quits when the order has neither.
        advanceState(m_StateOrder.contains(purge) ? purge : m_StateOrder.contains(prompt) ? prompt : STATE_QUIT, true);
        break;
    }
    case STATE_CMD_TO_INSERT_PICKUP_WAIT:
    case STATE_CMD_TO_REMOVE_PICKUP_WAIT:
    case STATE_PAUSE_NO_CLEANER_PROMPT_WAIT:
    case STATE_PAUSE_INVALID_CLEANER_PROMPT_WAIT:
        // Nothing here moves the state: it waits for the operator through one of the sequencer
        // controls. The state is stored on every tick so that resume() continues from this wait.
        m_PausedState = m_State;
        break;
    case STATE_PAUSE_SYSTEM_LOCKOUT_ERROR:
        // A service procedure does not wait for an operator at the lockout but quits by itself.
        if (inServiceProcedure())
            advanceState(STATE_QUIT, true);
        else
            m_PausedState = m_State;
        break;
    case STATE_STOP_ONBOARD_INVALID:
    case STATE_STOP:
        emit sig_Pause(PAUSE_STOP);
        // The unit, the piston and the pump are driven separately, so each has to be stopped on
        // its own.
        commandIO(CMD_TYPE_STOP, 0);
        ControlBoard.pistonCommandSet(CB::PISTON_CMD_STOP);
        ControlBoard.waterPumpCommandStop();
        if (m_State == STATE_STOP_ONBOARD_INVALID)
            emit sig_InvalidDetectedUpdate(STATE_STOP_ONBOARD_INVALID, true);
        advanceState(STATE_MAX, true);
        setRefillingActive(false);
        break;
    // These states only mark a place in the order and pass on at the next tick.
    case STATE_CMD_TO_INSERT_PICKUP:
    case STATE_CMD_TO_REMOVE_PICKUP:
    case STATE_SWIPER_CLEAN_DONE:
    case STATE_ERROR_PISTON:
        advanceState(STATE_MAX, true);
        break;
    default:
        break;
    }
}

// Called from STATE_QUIT once the tray and the door allow movement. A true result means the state
// has already moved, so the quit must not choose another. The path is close, second push-out and
// home, each with its confirmation following it in the order.
bool AutoCleanStateMachine_c::quitThroughPistonRecovery()
{
    // An order with exit states homes the piston there; one without them
    // would end with the piston latched in the chamber and every drink
    // unavailable.
    if (!m_PistonAwayFromHome || m_PistonRecovery || m_StateOrder.contains(STATE_EXIT_START))
        return false;
    // All three steps must be present: moving to one the order lacks would end the run with the
    // piston still out.
    for (const enum_State step : {STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2, STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME}) {
        if (!m_StateOrder.contains(step))
            return false;
    }
    qCWarning(log_AutoCleanStateMachine).noquote() << logPrefix("stateAction")
                                                   << "quit with the piston away from home: closing, pushing out and homing it";
    // Set before the move, so that give-ups continue with the next recovery step and a later quit
    // does not begin the recovery a second time.
    m_PistonRecovery = true;
    if (!m_DemoMode)
        ControlBoard.waterPumpCommandStop();
    advanceState(STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE, true);
    return true;
}

// The start states, the onboard check and the exit states.
void AutoCleanStateMachine_c::stateActionExit()
{
    switch (m_State) {
    case STATE_START:
    case STATE_START_NO_RETRIES:
    case STATE_START_SERVICE:
        // Both the service and the no-retries start switch retries off, so the first failure of
        // any command is final.
        m_NoRetriesMode = m_State != STATE_START;
        m_tmrStates.start(TICK_MS);
        // With the tray in and the door closed, the start state waits here for an idle piston, and
        // this whole block runs again on each tick until then. The elapsed time therefore counts
        // from the last such tick.
        m_retryEvents = 0;
        errorCodeSet(ERROR_CODE_NONE);
        m_RefillingActive = false;
        m_ElapsedCmdTimer.start();
        // An order without the pause states is not started with the drip
        // tray out or the door open: it ends interrupted, nothing sent.
        if (ControlBoard.isDripTrayRemoved()) {
            if (m_StateOrder.contains(STATE_PAUSE_DRIP_TRAY))
                enterPauseState(STATE_PAUSE_DRIP_TRAY, false);
            else
                endNotStarted("the drip tray is out");
        } else if (ControlBoard.isDoorOpen()) {
            if (!m_StateOrder.contains(STATE_PAUSE_DOOR))
                endNotStarted("the door is open");
            else if (nextStateNeedsDoorOpen())
                enterPauseState(STATE_PAUSE_DOOR, false);
            else
                advanceState(STATE_MAX, true);
        } else if (ControlBoard.pistonIdleGet())
            advanceState(STATE_MAX, true);
        break;
    case STATE_CHECK_ONBOARD_INVALID:
        // A refill lockout ends the run through the stop state, which also reports the invalid
        // cleaner.
        if (m_OnBoardTankRefillLockout)
            enterPauseState(STATE_STOP_ONBOARD_INVALID, false);
        else
            advanceState(STATE_MAX, true);
        break;
    case STATE_EXIT_START:
        // From here on a quit continues with the steps after the exit rinse instead of running the
        // exit from the beginning.
        m_ExitStarted = true;
        setRefillingActive(false);
        advanceState(STATE_MAX, true);
        // Started after the move, which ends every state's timers.
        m_DelayTimerElapsed.start();
        break;
    case STATE_EXIT_START_DELAY:
        // Normally already started by STATE_EXIT_START; this covers an entry with the timer not
        // running.
        if (!m_DelayTimerElapsed.isValid())
            m_DelayTimerElapsed.start();
        if (m_DelayTimerElapsed.elapsed() >= EXIT_DELAY_MS) {
            advanceState(STATE_MAX, true);
            m_DelayTimerElapsed.invalidate();
        }
        break;
    case STATE_EXIT_CMD_TO_RESET:
        commandIO(CMD_TYPE_RESET, 0);
        advanceState(STATE_MAX, false);
        break;
    case STATE_EXIT_CMD_TO_RESET_CONFIRM:
        // The exit confirmations give up onto the state after themselves and not onto STATE_QUIT,
        // so a unit that does not answer cannot keep the exit from reaching its end.
        if (handleRAVOConfirmCommand(STATE_EXIT_CMD_TO_RESET, DEMO_SHORT_CMD_MS, VOLUME_NO_CHANGE, false, stateAfter(m_State)))
            advanceState(STATE_MAX, true);
        break;
    case STATE_EXIT_WATER_OFF:
        if (!m_DemoMode)
            ControlBoard.waterPumpCommandStop();
        // Marks the pump as already started, so the confirmation waits only for it to be idle.
        // Otherwise a pump that was off all along would count as one that never started, and would
        // time out.
        m_PumpStarted = true;
        advanceState(STATE_MAX, false);
        break;
    // In the demonstration no home command is sent; the confirmation then passes by time alone.
    case STATE_EXIT_CMD_HOME:
        if (m_DemoMode)
            advanceState(STATE_MAX, false);
        else
            commandIdlePiston(CB::PISTON_CMD_HOME);
        break;
    case STATE_EXIT_WATER_CONFIRM:
        if (handleWaterConfirmCommand(STATE_EXIT_WATER_OFF, int(waterConfirmTimeout()), true, stateAfter(m_State)))
            advanceState(STATE_MAX, true);
        break;
    case STATE_EXIT_CMD_HOME_CONFIRM:
        // A piston that never reports home uses up its retries here, and the exit then still goes
        // on to its next state.
        if (handlePistonConfirmLocation(CB::PISTON_STATUS_HOME, STATE_EXIT_CMD_HOME, int(pistonConfirmTimeout()), stateAfter(m_State)))
            advanceState(STATE_MAX, true);
        break;
    case STATE_EXIT_DONE:
        advanceState(STATE_IDLE, true);
        // Logged in seconds, so 83500 ms appears as 83.5. The timer is ended so that the time is
        // reported once per run.
        if (m_ElapsedCmdTimer.isValid()) {
            qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("stateAction") << "Completed in "
                                                         << QString::number(m_ElapsedCmdTimer.elapsed() / 1000.0) << " seconds";
            m_ElapsedCmdTimer.invalidate();
        }
        break;
    default:
        break;
    }
}

// Offers the current state to the five groups in turn. Each group ignores states it has no case
// for, and the comparison stops the chain once the state has changed; without it a state just
// entered could act in the same tick. A new state should get a case in one group only, or it would
// act twice on each tick it waits.
void AutoCleanStateMachine_c::stateAction()
{
    const enum_State state = m_State;
    stateActionExit();
    if (m_State == state)
        stateActionChamberRinse();
    if (m_State == state)
        stateActionCleaner();
    if (m_State == state)
        stateActionSwiper();
    if (m_State == state)
        stateActionQuitPause();
}
