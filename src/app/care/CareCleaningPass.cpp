// The pass of the care engine, its epilogue, the idle state, and the state
// timing and progress.

#include "CareCleaning.h"

#include "ControlBoard.h"
#include "DisplayLink.h"
#include "MachineTimer.h"

#include <limits>

namespace {

// Equal when the difference times 100000 is at most the smaller absolute value.
bool fuzzyEqual(float a, float b)
{
    // The smaller absolute value sets the scale, so with 0 on one side only an exact match is
    // equal and a first tiny step away from 0 is noticed. For 0.5 and 0.500004 the scaled
    // difference is about 0.4, below 0.5, so they count as equal.
    return qAbs(a - b) * 100000.f <= qMin(qAbs(a), qAbs(b));
}

float ratio(qint64 elapsed, qint64 total)
{
    return total > 0 ? float(double(elapsed) / double(total)) : 0.f;
}

} // namespace

// One pass finds out whether the state is new, runs the handler of the state, and lets epilogue
// act on what the handler left in pass.
void CareCleaning_c::slotCleaningStateMachine()
{
    struct_Pass pass;
    const bool boolNewState = m_prevCareState != m_careState || m_ForceNewState;
    pass.boolNewState = boolNewState;
    // Both flags are cleared before the handler runs, so what the handler or epilogue sets is
    // still there at the end of this pass or the start of the next.
    m_ForceNewState = false;
    m_NewStateSet = false;

    if (boolNewState && log_CareCleaning().isDebugEnabled())
        qCDebug(log_CareCleaning) << Q_FUNC_INFO << "New Cleaning State - " << careStateNameGet();

    determineRunningStatus();
    DisplayLink.requestDoorStatus();
    // On disk before the state's first command.
    if (boolNewState)
        inProgressFollow();

    // A number above 171 (only CARE_STATE_MAX can occur) has no code.
    const int state = int(m_careState);
    // A state without a handler still goes through epilogue, so timing, interlocks and error moves
    // cover it too.
    if (state >= 0 && state < CARE_STATE_MAX && m_stateCode[size_t(state)])
        m_stateCode[size_t(state)](pass);

    epilogue(pass, boolNewState);
}

void CareCleaning_c::epilogue(struct_Pass &pass, bool boolNewState)
{
    // This has to come before m_prevCareState is overwritten, because the time just measured is
    // filed under the previous state.
    handleStateTimingAndProgress(boolNewState || m_NewStateSet);
    // Taken after the handler but before the moves below. A later move differs from it and so gets
    // an entry pass by itself, while a change made by the handler is already hidden here and needs
    // m_ForceNewState.
    m_prevCareState = m_careState;

    interlocks(pass);
    const bool moved = errorMoves(pass);

    // An error move or a pause in this same pass blocks the advance: errorMoves returns true for
    // the first, interlocks clears boolAdvState for the second.
    if (!moved && pass.boolAdvState) {
        qCDebug(log_CareCleaning) << Q_FUNC_INFO << "Auto ADVANCE";
        nextStep();
        retriesRemaining = RETRIES_PER_STATE;
        if (mptr_ImmediateTimer)
            mptr_ImmediateTimer->start(CLEANING_STATE_UPDATE_TIME_MS_IMMEDIATE);
    } else if (pass.boolFinished) {
        pumpOff();
        qCDebug(log_CareCleaning) << Q_FUNC_INFO << "Finished";
        m_careState = CARE_STATE_IDLE;
        // The procedure (or its reset) has ended: no mark is left for a
        // restart to find, also before idle's first pass.
        inProgressFollow();
        emit signalCareStateChanged();
    } else if (m_NewStateSet) {
        // A pause state set this way gets no entry pass.
        if (!isPauseState(m_careState))
            m_ForceNewState = true;
    } else if (pass.retryPump || pass.retryPiston || pass.boolResume || pass.boolAbort) {
        // The state number stays the same for a retry, so it takes the forced flag to make the
        // handler run its entry steps again.
        m_ForceNewState = true;
        if (pass.boolAbort)
            pumpOff();
    } else if (pass.boolRinseWait) {
        m_ForceNewState = true;
        m_careState = CARE_STATE_RINSE_WAIT_START;
        emit signalCareStateChanged();
    }

    if ((m_careState != m_prevCareState || m_ForceNewState) && mptr_ImmediateReturntimer)
        mptr_ImmediateReturntimer->start(CLEANING_STATE_UPDATE_TIME_MS_RETURN);
}

// The tray is checked first, then the grounds bin, then the door, and just the first one found out
// of place is acted on. With tray and bin both out, the tray is asked for first.
void CareCleaning_c::interlocks(struct_Pass &pass)
{
    const int state = int(m_careState);
    const bool guarded = isMachineGuardedState(state);
    const bool doorClosed = ControlBoard.isDoorClosed();
    auto framePause = [&](enum_PauseReasons reason) {
        pause(quint8(reason));
        pass.boolAdvState = false;
    };

    if (ControlBoard.isDripTrayRemoved()) {
        if (state == CARE_STATE_PAUSE_DRIP_TRAY || state == CARE_STATE_SWIPER_INSTALL_DECISION || guarded) {
            // A closed door has to be opened before the tray can go back, so that reason comes
            // first. With the door open, the tray's own pause state is left alone instead of being
            // paused again.
            if (doorClosed)
                framePause(PAUSE_REASON_DOOR_NEEDS_OPEN);
            else if (state != CARE_STATE_PAUSE_DRIP_TRAY)
                framePause(PAUSE_REASON_DRIP_TRAY);
        }
    } else if (ControlBoard.isGroundsBinRemoved()) {
        if (state == CARE_STATE_POSITION_SWIPER_EJECT || state == CARE_STATE_PAUSE_GROUNDS_BIN
            || state == CARE_STATE_SWIPER_INSTALL_DECISION || guarded) {
            if (doorClosed)
                framePause(PAUSE_REASON_DOOR_NEEDS_OPEN);
            else if (state != CARE_STATE_PAUSE_GROUNDS_BIN)
                framePause(PAUSE_REASON_GROUNDS_BIN);
        }
    } else if (ControlBoard.isDoorOpen()) {
        if (state == CARE_STATE_SWIPER_INSTALL_DECISION || state == CARE_STATE_POSITION_SWIPER_EJECT || guarded)
            framePause(PAUSE_REASON_DOOR);
    }
}

// The first flag set decides, even when it causes no move: a piston error in an exempt state also
// keeps a pump error from being looked at.
bool CareCleaning_c::errorMoves(const struct_Pass &pass)
{
    const int state = int(m_careState);
    enum_CareState target = m_careState;
    // The power-up chamber rinse running on the unit drives the pump and
    // the piston and handles their faults: the engine's error state would
    // stop the pump and home the piston under it.
    AutoCleanContract_c *u = unit();
    if ((state == CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD || state == CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD_CONFIRM) && u
        && u->stateGet() != AutoCleanContract_c::STATE_IDLE)
        return false;
    if (m_PistonError) {
        if (!isErrorExemptState(state))
            target = CARE_STATE_CLEANING_PISTON_ERROR;
    } else if (m_PumpError) {
        if (!isErrorExemptState(state))
            target = CARE_STATE_CLEANING_PUMP_ERROR;
    } else if (m_BrewError) {
        if (!isErrorExemptState(state))
            target = CARE_STATE_CLEANING_BREW_ERROR;
    } else if (m_SwiperError) {
        if (state >= CARE_STATE_SWIPER_CLEAN_COMPLETE && state <= CARE_STATE_RINSE_DONE)
            target = CARE_STATE_CLEANING_SWIPER_ERROR;
    } else if (m_SystemError) {
        if (!isErrorExemptState(state))
            target = CARE_STATE_CLEANING_RAVO_SYSTEM_ERROR;
    } else if (pass.boolCleanerLockout) {
        if (state == CARE_STATE_LIQUID_CLEANER_REFILL_EXIT || state == CARE_STATE_LIQUID_DOSE_CMD
            || state == CARE_STATE_LIQUID_DOSE_CMD_ERROR)
            target = CARE_STATE_CLEANER_LOCKOUT_ERROR;
    }
    if (target == m_careState)
        return false;
    m_careState = target;
    emit signalCareStateChanged();
    return true;
}

void CareCleaning_c::pumpOff()
{
    ControlBoard.waterPumpCommandStart(0, {}, 0, 0, false, false);
}

void CareCleaning_c::restartTick(int ms)
{
    if (mptr_timer)
        mptr_timer->start(ms);
}

void CareCleaning_c::stateIdle(struct_Pass &pass)
{
    m_SystemError = false;
    m_StepFailureHold = false;
    cleanStartedSet(false);
    rinseStartedSet(false);
    m_RinseOnly = false;

    restartTick(CLEANING_STATE_UPDATE_TIME_MS_NOT_ACTIVE);

    if (pass.boolNewState) {
        if (ControlBoard.pistonStatusGet() != ControlBoard_c::PISTON_STATUS_HOME)
            ControlBoard.pistonCommandSet(ControlBoard_c::PISTON_CMD_HOME, 0, 0);
        boolPistonMoving = false;
    }

    m_CleanDoorHasBeenOpened = false;
    // A rinse that is pending is picked up here; epilogue turns the request into
    // CARE_STATE_RINSE_WAIT_START.
    pass.boolRinseWait = m_RinsePending;

    AutoCleanContract_c *u = unit();
    // False only when a unit is present and detected, its tank is not low and no tray removal is
    // due. A missing unit is enough to make it true.
    m_OperatorInterventionRequired = !(u && u->isDetectedGet() && !u->onboardTankLowGet() && !removeDripTrayRequired());
}

void CareCleaning_c::determineRunningStatus()
{
    const int state = int(m_careState);
    m_CareRunning = !(state == CARE_STATE_IDLE || state == CARE_STATE_RINSE_INIT || state == CARE_STATE_COMPLETE
                      || isPauseState(state)
                      || (state >= CARE_STATE_RINSE_WAIT_START && state <= CARE_STATE_RINSE_WAIT_DRIP_TRAY)
                      || state == CARE_STATE_MAX);
}

void CareCleaning_c::handleStateTimingAndProgress(bool stateTransition)
{
    const int state = int(m_careState);
    const int prev = int(m_prevCareState);

    if (stateTransition) {
        // Entering idle files nothing, so the state a run ended in keeps its earlier time. The cap
        // keeps a very long stay from overflowing the 32-bit entry.
        if (state != CARE_STATE_IDLE && prev != CARE_STATE_MAX && prev >= 0 && prev < m_StateTimingList.size())
            m_StateTimingList[prev] = qint32(qMin<qint64>(m_StateTimer.elapsed(), std::numeric_limits<qint32>::max()));
        m_StateTimer.start();
    }

    float clean = 0;
    float rinse = 0;
    // The clean portion runs on through the rinse states, so there both figures move and the clean
    // one includes the rinse time.
    if (state >= CARE_STATE_CLEANING_HEATING_DELAY && state <= CARE_STATE_RINSE_HOME) {
        clean = portionProgress(CARE_STATE_CLEANING_HEATING_DELAY, m_elapsedCleanTime, m_totalCleanTime,
                                &CareCleaning_c::sig_elapsedCleanTimeChanged, &CareCleaning_c::sig_totalCleanTimeChanged);
        if (state >= CARE_STATE_RINSE_INIT)
            rinse = portionProgress(CARE_STATE_RINSE_INIT, m_elapsedRinseTime, m_totalRinseTime,
                                    &CareCleaning_c::sig_elapsedRinseTimeChanged, &CareCleaning_c::sig_totalRinseTimeChanged);
    } else if (isPauseState(state)) {
        // A pause works from the times last stored, so the progress stands still until the run
        // goes on.
        clean = ratio(m_elapsedCleanTime, m_totalCleanTime);
        rinse = ratio(m_elapsedRinseTime, m_totalRinseTime);
    } else {
        m_elapsedCleanTime = 0;
        m_elapsedRinseTime = 0;
    }
    storeProgress(clean, rinse);
}

float CareCleaning_c::portionProgress(int firstState, qint64 &elapsed, qint64 &total, void (CareCleaning_c::*elapsedChanged)(),
                                      void (CareCleaning_c::*totalChanged)())
{
    // The list holds each state's time from the last time it ran, also of
    // states this run skipped.
    qint64 sum = 0;
    for (int i = firstState; i < int(m_careState) && i < m_StateTimingList.size(); ++i)
        sum += m_StateTimingList.at(i);
    // With 2000 and 3000 ms filed for the two earlier states and 1000 ms spent in this one,
    // elapsed is 6000. Against a total of 10000 that gives 0.6; a total of 5000 is first raised to
    // 6000 and gives 1, so a slow run stops at full instead of passing it.
    elapsed = sum + m_StateTimer.elapsed();
    emit(this->*elapsedChanged)();
    if (elapsed > total) {
        total = elapsed;
        emit(this->*totalChanged)();
    }
    return ratio(elapsed, total);
}

void CareCleaning_c::storeProgress(float clean, float rinse)
{
    clean = qBound(0.f, clean, 1.f);
    rinse = qBound(0.f, rinse, 1.f);
    if (!fuzzyEqual(clean, m_ProgressClean)) {
        m_ProgressClean = clean;
        emit signalProgressCleanChanged();
    }
    if (!fuzzyEqual(rinse, m_ProgressRinse)) {
        m_ProgressRinse = rinse;
        emit signalProgressRinseChanged();
    }
}
