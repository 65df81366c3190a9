// Pausing and resuming, the machine-status slots and the movement and
// pumping checks of the care engine.

#include "CareCleaning.h"
#include "CareSteps.h"
#include "BeverageManager.h"

#include "ControlBoard.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "MachineTimer.h"

#include <QMetaEnum>

namespace {

// More than the start wait has passed since the command was sent.
bool startWaitOver(quint64 beginTimeStamp)
{
    // The first test protects the unsigned subtraction. With beginTimeStamp 5000 and a clock at
    // 4990, now - beginTimeStamp would wrap to a huge number and count as a timeout; here it
    // counts as no wait at all.
    const quint64 now = DateTime.runTimeGet();
    return now > beginTimeStamp && now - beginTimeStamp > CareCleaning_c::MOVEMENT_START_TIMEOUT_MS;
}

} // namespace

namespace {
// No care procedure starts over a beverage, whoever asks (screen, console,
// schedule, cloud).
bool refusedWhileBrewing(const char *procedure)
{
    if (!BeverageManager.dispenseInProgress())
        return false;
    qWarning().noquote() << "CareCleaning_c::" + QString::fromLatin1(procedure) + " refused: a beverage is being dispensed";
    return true;
}
} // namespace

// Accepted from idle, from the tablet wait and from a completed procedure. In any other state the
// call changes nothing, so a second request cannot throw a running clean back to its first step.
void CareCleaning_c::startClean()
{
    qCDebug(log_CareCleaning) << "CareCleaning_c::startClean";
    if (refusedWhileBrewing("startClean"))
        return;
    if (m_careState != CARE_STATE_IDLE && m_careState != CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START
        && m_careState != CARE_STATE_COMPLETE)
        return;
    cleanActiveSet(true);
    cleanStartedSet(true);
    // Either flag may still be set from an earlier startSwiperClean() or startRinse(), and a full
    // clean must not run under it.
    m_SwiperCleanOnly = false;
    m_RinseOnly = false;
    m_careState = CARE_STATE_CLEANING_START;
    // The notice goes; the stored flag stays until this clean completes, so
    // a clean cut short keeps the earlier interruption on record.
    if (EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED)) {
        EventManager.deActivate(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED);
        emit signalInterruptedChanged();
    }
    emit signalCareStateChanged();
    EventManager.issueMachineEventOn(DRAVEL_EVENT_ID_CLEAN_START);
}

// Unlike startClean(), this accepts CARE_STATE_RINSE_WAIT_START, the state startRinseWait() leaves
// behind, and not the tablet wait.
void CareCleaning_c::startRinse()
{
    qCDebug(log_CareCleaning) << "CareCleaning_c::startRinse";
    if (refusedWhileBrewing("startRinse"))
        return;
    if (m_careState != CARE_STATE_IDLE && m_careState != CARE_STATE_COMPLETE && m_careState != CARE_STATE_RINSE_WAIT_START)
        return;
    cleanActiveSet(false);
    m_RinseOnly = true;
    m_careState = CARE_STATE_RINSE_START;
    emit signalCareStateChanged();
}

// Enters the wait only. The beverage check is left to startRinse(), which makes it when it is
// called from the wait state.
void CareCleaning_c::startRinseWait()
{
    qCDebug(log_CareCleaning) << "CareCleaning_c::startRinseWait";
    if (m_careState != CARE_STATE_IDLE && m_careState != CARE_STATE_COMPLETE) {
        // A request that comes during another procedure is remembered, not dropped. It is a flag
        // and not a count, so several requests merge into one.
        m_RinsePending = true;
        return;
    }
    cleanActiveSet(false);
    m_careState = CARE_STATE_RINSE_WAIT_START;
    emit signalCareStateChanged();
}

void CareCleaning_c::startSwiperClean()
{
    qCDebug(log_CareCleaning) << "CareCleaning_c::startSwiperClean";
    if (refusedWhileBrewing("startSwiperClean"))
        return;
    // Stricter than the clean and the rinse: a completed procedure must have gone back to idle
    // first.
    if (m_careState != CARE_STATE_IDLE)
        return;
    cleanActiveSet(false);
    m_SwiperCleanOnly = true;
    m_SwiperRemovalRequired = true;
    m_careState = CARE_STATE_CHECK_PISTON_STOP;
    emit signalCareStateChanged();
}

// Works from any state and sends no command to the boards itself; it only moves the engine to the
// start of the reset sequence. The hold flag is dropped first so that it does not carry over into
// the reset.
void CareCleaning_c::abort()
{
    m_StepFailureHold = false;
    m_careState = CARE_STATE_RESET_INIT;
    emit signalCareStateChanged();
}

void CareCleaning_c::cleanAbort()
{
    // Both totals are read back from the stored values, which replaces whatever the members held
    // for the run cut short.
    m_totalCleanTime = careValue(keyCleanTotalTime, 0).toLongLong();
    m_totalRinseTime = careValue(keyRinseTotalTime, 0).toLongLong();
    interruptedActiveSet(CARE_CLEAN, true, false);
    // The unit has a procedure of its own to end, so it is told separately, and only while it is
    // detected and busy.
    if (AutoCleanContract_c *u = unit(); u && u->isDetectedGet() && u->stateGet() != AutoCleanContract_c::STATE_IDLE)
        u->abort();
    abort();
}

void CareCleaning_c::cleanRinseAbort()
{
    m_totalRinseTime = careValue(keyRinseTotalTime, 0).toLongLong();
    // This comparison leans on the numeric order of the enum: an abort before the heating delay
    // records no interruption here. Moving or inserting states changes which aborts are recorded.
    if (int(m_careState) >= CARE_STATE_CLEANING_HEATING_DELAY)
        interruptedActiveSet(CARE_RINSE, true, false);
    abort();
}

// Records no interruption, unlike cleanAbort() and cleanRinseAbort().
void CareCleaning_c::rinseAbort()
{
    m_totalRinseTime = careValue(keyRinseTotalTime, 0).toLongLong();
    abort();
}

// Does not go through abort(): it has a reset state of its own, and the piston is told to stop at
// once, not left to a later step.
void CareCleaning_c::swiperAbort()
{
    m_SwiperCleanOnly = false;
    m_SwiperRemovalRequired = false;
    m_StepFailureHold = false;
    m_careState = CARE_STATE_RESET_SWIPER_ABORT;
    ControlBoard.pistonCommandSet(ControlBoard_c::PISTON_CMD_STOP, 0, 0);
    emit signalCareStateChanged();
}

bool CareCleaning_c::tanksAtCleaningTempStatusGet() const
{
    const float t = ControlBoard.finishTankTempGet(true);
    // A reading on or outside the limits counts as hot enough, so a caller that waits for the
    // temperature is not held up by a value that means nothing. The negated form matters: NaN
    // fails both comparisons and also ends up here.
    if (!(t > ControlBoard.CONTROL_BOARD_MIN_TEMP_CELSIUS && t < ControlBoard.CONTROL_BOARD_MAX_TEMP_CELSIUS))
        return true;
    return t >= CLEANING_TEMPERATURE_CELSIUS;
}

void CareCleaning_c::activateCleaningTemperature(bool activate)
{
    ControlBoard.targetTankTemperatureModeSet(activate ? ControlBoard_c::TANK_TEMP_MODE_CLEANING : ControlBoard_c::TANK_TEMP_MODE_BREW,
                                              false);
}

void CareCleaning_c::slot_IOBoardsReadyToControlChanged()
{
    AutoCleanContract_c *u = unit();
    const bool rinseNeeded = u && u->liquidCleanerRinseNeededGet();
    if (!m_StartUpResetPending && !rinseNeeded)
        return;
    // Refreshed before it is read, because slot_PistonStatusChanged() also calls this slot
    // directly, without any change of the boards' readiness.
    ControlBoard.slot_UpdateIOBoardsReadyToControl();
    if (!ControlBoard.ioBoardsReadyToControl() || m_careState != CARE_STATE_IDLE)
        return;
    if (m_StartUpResetPending) {
        // The reset's finish rinse also serves a chamber rinse the unit asks for.
        startUpReset(false);
    } else if (u->isDetectedGet()) {
        // The unit pointer cannot be null here: with no reset pending, only rinseNeeded gets past
        // the first return, and that requires a unit.
        m_careState = CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD;
    }
}

void CareCleaning_c::startUpReset(bool pistonWaitOver)
{
    // The reset's course depends on where the piston stands (at home the
    // chamber is empty and the piston steps are skipped), and the boards'
    // versions come before the board's first report of it: the reset waits
    // for that report, for at most STARTUP_RESET_PISTON_WAIT_MS, and then
    // starts from the closing of the chamber.
    if (ControlBoard.pistonStatusGet() == ControlBoard_c::PISTON_STATUS_UNKNOWN && !pistonWaitOver) {
        // The timer is started only when it is not running. Further calls during the wait would
        // otherwise push its end back each time, and the limit would not hold.
        if (m_StartUpResetPistonWait && !m_StartUpResetPistonWait->isActive()) {
            qCInfo(log_CareCleaning) << "The procedure cut short: its reset waits for the piston's status";
            m_StartUpResetPistonWait->start(STARTUP_RESET_PISTON_WAIT_MS);
            // The answer comes in through slot_PistonStatusChanged(), which leads back here
            // because m_StartUpResetPending stays set until the reset really starts.
            care_steps::requestStatus(care_steps::SUBSYSTEM_PISTON);
        }
        return;
    }
    if (ControlBoard.pistonStatusGet() == ControlBoard_c::PISTON_STATUS_UNKNOWN)
        qCWarning(log_CareCleaning) << "The procedure cut short: no piston status reported; its reset closes the chamber first";
    if (m_StartUpResetPistonWait)
        m_StartUpResetPistonWait->stop();
    // Cleared before the reset begins, so that the piston reports arriving while it runs do not
    // start it again.
    m_StartUpResetPending = false;
    qCInfo(log_CareCleaning) << "Reset of the procedure cut short";
    if (m_StartUpResetAfterClean)
        cleanActiveSet(true);
    m_careState = CARE_STATE_RESET_INIT;
    emit signalCareStateChanged();
}

void CareCleaning_c::slot_StartUpResetPistonWaitOver()
{
    // All conditions are checked again, as they may have changed during the wait. If the boards
    // are not ready now, the flag stays set and the next readiness or piston report tries again.
    if (m_StartUpResetPending && m_careState == CARE_STATE_IDLE && ControlBoard.ioBoardsReadyToControl())
        startUpReset(true);
}

void CareCleaning_c::slot_AutoCleanFinishRinseRequest()
{
    AutoCleanContract_c *u = unit();
    if (!u || !u->isDetectedGet())
        return;
    // The order of the tests matters: the command is sent only to a unit that is idle and ready. A
    // busy unit and a refused command both lead to the retry below, while an undetected unit has
    // already ended the retries above.
    if (u->stateGet() == AutoCleanContract_c::STATE_IDLE && u->isMachineReady() && u->periodicFinishRinseCmd())
        return;
    qCDebug(log_CareCleaning) << "Periodic Finish Rinse Cmd Retry";
    if (m_AutoCleanFinishRinseCmdRequestTmr)
        m_AutoCleanFinishRinseCmdRequestTmr->start(AUTO_CLEAN_FINISH_RINSE_RETRY_MS);
}

void CareCleaning_c::pause(quint8 reason)
{
    qCDebug(log_CareCleaning) << "Cleaning Pause!";
    // The error states are left alone: a pause would overwrite m_careState and the error with it.
    switch (m_careState) {
    case CARE_STATE_CLEANING_BREW_ERROR:
    case CARE_STATE_CLEANING_PISTON_ERROR:
    case CARE_STATE_CLEANING_SWIPER_ERROR:
    case CARE_STATE_CLEANING_PUMP_ERROR:
        return;
    default:
        break;
    }
    switch (reason) {
    case PAUSE_REASON_GENERAL:
        m_careState = CARE_STATE_PAUSE;
        // Only the general pause stops the unit from here; the other reasons just select the pause
        // state that names their cause.
        if (AutoCleanContract_c *u = unit(); u && u->isDetectedGet() && u->stateGet() != AutoCleanContract_c::STATE_IDLE)
            u->stop();
        break;
    case PAUSE_REASON_DOOR:
        m_careState = CARE_STATE_PAUSE_DOOR;
        break;
    case PAUSE_REASON_DRIP_TRAY:
        m_careState = CARE_STATE_PAUSE_DRIP_TRAY;
        break;
    case PAUSE_REASON_DOOR_NEEDS_OPEN:
        m_careState = CARE_STATE_PAUSE_DOOR_NEEDS_OPEN;
        break;
    case PAUSE_REASON_GROUNDS_BIN:
        m_careState = CARE_STATE_PAUSE_GROUNDS_BIN;
        break;
    default:
        break;
    }
    emit signalCareStateChanged();
    qCDebug(log_CareCleaning) << "CareCleaning_c::pause";
}

void CareCleaning_c::resume()
{
    qCDebug(log_CareCleaning) << "Cleaning Resume!";
    if (!isPauseState(m_careState))
        return;
    // CARE_STATE_MAX marks that no state was stored to return to; the engine then goes idle and
    // the unit gets no resume.
    if (m_pauseState == CARE_STATE_MAX) {
        m_careState = CARE_STATE_IDLE;
    } else {
        m_careState = m_pauseState;
        AutoCleanContract_c *u = unit();
        // A paused unit may read as idle, so its waiting state is asked for as well; testing for a
        // busy unit alone would leave such a unit paused.
        if (u && u->isDetectedGet()
            && (u->stateGet() != AutoCleanContract_c::STATE_IDLE || u->isPausedWaitingState()))
            u->resume();
    }
    emit signalCareStateChanged();
}

void CareCleaning_c::slot_PistonErrorStatusChanged()
{
    m_PistonError = ControlBoard.pistonErrorGet() != ControlBoard_c::PISTON_ERROR_NONE;
    if (m_PistonError)
        qDebug() << "Piston Error";
}

void CareCleaning_c::slot_WaterPumpErrorStatusChanged()
{
    const ControlBoard_c::enum_WaterPumpError error = ControlBoard.waterPumpErrorGet();
    m_PumpError = error != ControlBoard_c::WATER_PUMP_ERROR_NONE;
    qCDebug(log_CareCleaning) << "Pump Error Change: " << QMetaEnum::fromType<ControlBoard_c::enum_WaterPumpError>().valueToKey(error);
}

void CareCleaning_c::slot_SwiperErrorStatusChanged()
{
    const ControlBoard_c::enum_SwipeError error = ControlBoard.swiperErrorGet();
    m_SwiperError = error != ControlBoard_c::SWIPER_ERROR_NONE;
    qCDebug(log_CareCleaning) << "Swiper Error Change: " << QMetaEnum::fromType<ControlBoard_c::enum_SwipeError>().valueToKey(error);
}

void CareCleaning_c::slot_BrewErrorStatusChanged()
{
    // Brew errors of the board never move a care procedure.
    m_BrewError = false;
}

void CareCleaning_c::slot_PistonStatusChanged()
{
    // Home clears the flag, latched or bottom sets it. Other statuses keep the last value, so a
    // report made between these positions does not lose it.
    switch (ControlBoard.pistonStatusGet()) {
    case ControlBoard_c::PISTON_STATUS_HOME:
        m_PistonLatched = false;
        break;
    case ControlBoard_c::PISTON_STATUS_LATCHED:
    case ControlBoard_c::PISTON_STATUS_BOTTOM:
        m_PistonLatched = true;
        qCDebug(log_CareCleaning) << "Piston Latched";
        break;
    default:
        break;
    }
    // The reset of a procedure cut short may wait for this report.
    if (m_StartUpResetPending)
        slot_IOBoardsReadyToControlChanged();
}

// Polled after a piston command. An idle piston means "finished" only once it has been seen
// moving, and *moving carries that memory between calls. The function never clears it: the caller
// must set it to false and take a new time stamp for each command, or the next movement reads as
// complete before it starts.
CareCleaning_c::enum_MovementState CareCleaning_c::PistonMovementStopped(bool *moving, quint64 beginTimeStamp)
{
    if (!ControlBoard.pistonIdleGet()) {
        if (!*moving)
            qCDebug(log_CareCleaning) << Q_FUNC_INFO << "Piston is moving";
        *moving = true;
        return MOVEMENT_MOVING;
    }
    // A piston that has not moved yet is judged by time alone, so a board error at this stage
    // shows up as a timeout and not as MOVEMENT_ERROR.
    if (!*moving)
        return startWaitOver(beginTimeStamp) ? MOVEMENT_TIMEOUT : MOVEMENT_NOT_STARTED;
    // The door and the drip tray are tested before the piston error, so a stop with either of them
    // open or removed is reported by that cause even if the board also has an error set.
    if (ControlBoard.isDoorOpen()) {
        qCDebug(log_CareCleaning) << Q_FUNC_INFO << "Piston stopped due to door open";
        return MOVEMENT_STOPPED_DOOR;
    }
    if (ControlBoard.isDripTrayRemoved()) {
        qCDebug(log_CareCleaning) << Q_FUNC_INFO << "Piston stopped due to drip Tray removed";
        return MOVEMENT_STOPPED_DRIP_TRAY_REMOVED;
    }
    if (ControlBoard.pistonErrorGet() != ControlBoard_c::PISTON_ERROR_NONE) {
        qCDebug(log_CareCleaning) << Q_FUNC_INFO << "Piston error";
        return MOVEMENT_ERROR;
    }
    qCDebug(log_CareCleaning) << Q_FUNC_INFO << "PistonMovementStopped:: Piston stopped";
    return MOVEMENT_COMPLETE;
}

// Follows the same scheme as PistonMovementStopped(), with *pumping as the memory the caller must
// clear, but without door or drip tray results.
CareCleaning_c::enum_PumpingState CareCleaning_c::PumpingStopped(bool *pumping, quint64 beginTimeStamp)
{
    if (!ControlBoard.isWaterPumpIdle()) {
        if (!*pumping)
            qCDebug(log_CareCleaning) << Q_FUNC_INFO << "Pump is moving";
        *pumping = true;
        return PUMPING_MOVING;
    }
    if (*pumping) {
        if (ControlBoard.waterPumpErrorGet() != ControlBoard_c::WATER_PUMP_ERROR_NONE) {
            qCDebug(log_CareCleaning) << Q_FUNC_INFO << "Pump error";
            return PUMPING_ERROR;
        }
        qCDebug(log_CareCleaning) << Q_FUNC_INFO << "Pump stopped";
        return PUMPING_COMPLETE;
    }
    // Reached only while the pump has not been seen running; its error is not read here, so a pump
    // that refuses to start ends as a timeout.
    return startWaitOver(beginTimeStamp) ? PUMPING_TIMEOUT : PUMPING_NOT_STARTED;
}
