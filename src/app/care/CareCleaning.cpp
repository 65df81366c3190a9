/*
 * Sets up the care engine's state table, timers and signal links, and holds the basic ways its
 * current state is read and changed. The constructor fills the table; init then opens the records,
 * creates the timers and starts the tick. After init, the methods here that change the state store
 * m_careState and then emit signalCareStateChanged, which refreshes the idle flag and the dispense
 * alert. Three of the timers call the pass, while the transition timer moves a running procedure
 * one state number further through nextStep. The property setters only store a value for QML and
 * signal a difference.
 */
#include "CareCleaning.h"

#include "ControlBoard.h"
#include "MachineTimer.h"
#include "ViewManager.h"

#include <QMetaEnum>

Q_LOGGING_CATEGORY(log_CareCleaning, "CareCleaning_c")

CareCleaning_c Cleaning;

// Cleaning is a global, so this runs before main. It only fills tables; timers and connections to
// ControlBoard and ViewManager wait for init, because C++ does not fix the construction order of
// globals in different source files.
CareCleaning_c::CareCleaning_c(QObject *parent)
    : QObject(parent)
{
    m_stateCode[CARE_STATE_IDLE] = [this](struct_Pass &pass) { stateIdle(pass); };
    installSwiperStates();
    installCleanStates();
    installRinseStates();
    installResetStates();
    installHoldStates();
    installPowerUpStates();
    buildDisperseLookup();
}

CareCleaning_c::~CareCleaning_c()
{
    unregisterConsoleEngine();
}

void CareCleaning_c::init()
{
    // A second run would create a second set of timers and connect every slot again, so each
    // signal would be handled twice.
    if (m_initialised) {
        qCWarning(log_CareCleaning) << "CareCleaning_c::init called twice; ignored";
        return;
    }
    m_initialised = true;

    // Comes first because the recovery and the flag restore near the end of init read these
    // records.
    openCareRecords();

    mptr_StateTransitionTimer = new MachineTimer_c(this);
    mptr_StateTransitionTimer->setSingleShot(true);
    connect(mptr_StateTransitionTimer, &MachineTimer_c::timeout, this, &CareCleaning_c::slotCleaningDelayExpire);

    mptr_ImmediateReturntimer = new MachineTimer_c(this);
    mptr_ImmediateReturntimer->setSingleShot(true);
    connect(mptr_ImmediateReturntimer, &MachineTimer_c::timeout, this, &CareCleaning_c::slotCleaningStateMachine);

    // The only repeating timer of the engine. The two single-shot timers around it call the same
    // slot, for passes that should not wait for the next tick.
    mptr_timer = new MachineTimer_c(this);
    connect(mptr_timer, &MachineTimer_c::timeout, this, &CareCleaning_c::slotCleaningStateMachine);
    mptr_timer->start(CLEANING_STATE_UPDATE_TIME_MS_NOT_ACTIVE);

    mptr_ImmediateTimer = new MachineTimer_c(this);
    mptr_ImmediateTimer->setSingleShot(true);
    connect(mptr_ImmediateTimer, &MachineTimer_c::timeout, this, &CareCleaning_c::slotCleaningStateMachine);

    connect(&ControlBoard, &ControlBoard_c::signalWaterPumpErrorStatusChanged, this, &CareCleaning_c::slot_WaterPumpErrorStatusChanged);
    connect(&ControlBoard, &ControlBoard_c::signalSwiperErrorStatusChanged, this, &CareCleaning_c::slot_SwiperErrorStatusChanged);
    connect(&ControlBoard, &ControlBoard_c::signalPistonErrorStatusChanged, this, &CareCleaning_c::slot_PistonErrorStatusChanged);
    connect(&ControlBoard, &ControlBoard_c::signalBrewErrorStatusChanged, this, &CareCleaning_c::slot_BrewErrorStatusChanged);
    connect(&ControlBoard, &ControlBoard_c::signalPistonStatusChanged, this, &CareCleaning_c::slot_PistonStatusChanged);

    // Emitted from the object's own thread, the signal runs these slots directly, so m_Idle is
    // already up to date when the emit returns.
    connect(this, &CareCleaning_c::signalCareStateChanged, this, &CareCleaning_c::slot_CheckDisperseAlert);
    connect(this, &CareCleaning_c::signalCareStateChanged, this, &CareCleaning_c::slot_CheckIdle);
    connect(&ViewManager, &ViewManager_c::currentScreenChanged, this, &CareCleaning_c::slot_ScreenChanged);

    // The clean-in-place links.
    m_AutoCleanFinishRinseCmdRequestTmr = new MachineTimer_c(this);
    m_AutoCleanFinishRinseCmdRequestTmr->setSingleShot(true);
    connect(m_AutoCleanFinishRinseCmdRequestTmr, &MachineTimer_c::timeout, this, &CareCleaning_c::slot_AutoCleanFinishRinseRequest);
    // The unit is asked for once here, so the autoClean seam must be filled before init for these
    // two signals to be connected.
    if (AutoCleanContract_c *u = unit()) {
        connect(u, &AutoCleanContract_c::sig_FinishRinseRequest, this, &CareCleaning_c::slot_AutoCleanFinishRinseRequest);
        // A unit found after the boards became ready still gets its rinse.
        connect(u, &AutoCleanContract_c::sig_DetectedChanged, this, &CareCleaning_c::slot_IOBoardsReadyToControlChanged);
    }
    m_StartUpResetPistonWait = new MachineTimer_c(this);
    m_StartUpResetPistonWait->setSingleShot(true);
    connect(m_StartUpResetPistonWait, &MachineTimer_c::timeout, this, &CareCleaning_c::slot_StartUpResetPistonWaitOver);
    connect(this, &CareCleaning_c::sig_CleaningDispenseAlert, this, &CareCleaning_c::slot_CleaningDispenseAlert);
    connect(&ControlBoard, &ControlBoard_c::sig_IOBoardsReadyToControlChanged, this,
            &CareCleaning_c::slot_IOBoardsReadyToControlChanged);

    // One zero per state, 0 to 171. CARE_STATE_MAX has no entry, and stateTimeGet answers 0 for
    // it.
    m_StateTimingList.clear();
    for (int i = 0; i < STATE_COUNT; ++i)
        m_StateTimingList.append(0);

    m_AutoCleanCmdTimerElapsed.invalidate();

    m_careState = CARE_STATE_IDLE;
    m_prevCareState = CARE_STATE_IDLE;

    recoverCutProcedure();
    restoreCareFlags();

    // The reset of a procedure cut short, or the power-up chamber rinse when
    // the unit asks for one; boards that become ready or a unit found later
    // start it from the same slot.
    slot_IOBoardsReadyToControlChanged();

    registerConsoleCommand();
}

AutoCleanContract_c *CareCleaning_c::unit() const
{
    return autoClean ? autoClean() : nullptr;
}

bool CareCleaning_c::unitDetected() const
{
    AutoCleanContract_c *u = unit();
    return u && u->isDetectedGet();
}

// ---- QML interface

void CareCleaning_c::careStateSet(enum_CareState state)
{
    const int number = int(state);
    if (number < 0 || number > CARE_STATE_MAX) {
        qCWarning(log_CareCleaning) << "careState write ignored: no state" << number;
        return;
    }
    if (state == m_careState)
        return;
    // Unlike nextStep and setNewCareState, this sets no entry flag: a QML write is just a changed
    // state number.
    m_careState = state;
    emit signalCareStateChanged();
}

QString CareCleaning_c::careStateNameGet() const
{
    // valueToKey returns null for a number without an enumerator, which becomes an empty name.
    const char *key = QMetaEnum::fromType<enum_CareState>().valueToKey(int(m_careState));
    return key ? QString::fromLatin1(key) : QString();
}

void CareCleaning_c::jumpToAutoStartPendingSet(bool value)
{
    assignAndNotify(m_JumpToAutoStartPending, value, &CareCleaning_c::sig_JumpToAutoStartPendingChanged);
}

void CareCleaning_c::progressCleanSet(float value)
{
    // The comparison is exact, with no tolerance, so even a tiny change of progress is signalled.
    assignAndNotify(m_ProgressClean, value, &CareCleaning_c::signalProgressCleanChanged);
}

void CareCleaning_c::progressRinseSet(float value)
{
    assignAndNotify(m_ProgressRinse, value, &CareCleaning_c::signalProgressRinseChanged);
}

void CareCleaning_c::cleanActiveSet(bool value)
{
    assignAndNotify(m_cleaningActive, value, &CareCleaning_c::signalCleaningActiveChanged);
}

void CareCleaning_c::cleanStartedSet(bool value)
{
    assignAndNotify(m_cleaningStarted, value, &CareCleaning_c::signalCleaningStartedChanged);
}

void CareCleaning_c::rinseStartedSet(bool value)
{
    assignAndNotify(m_RinseStarted, value, &CareCleaning_c::signalRinseStartedChanged);
}

void CareCleaning_c::elapsedCleanTimeSet(qint64 value)
{
    assignAndNotify(m_elapsedCleanTime, value, &CareCleaning_c::sig_elapsedCleanTimeChanged);
}

void CareCleaning_c::elapsedRinseTimeSet(qint64 value)
{
    assignAndNotify(m_elapsedRinseTime, value, &CareCleaning_c::sig_elapsedRinseTimeChanged);
}

void CareCleaning_c::totalCleanTimeSet(qint64 value)
{
    assignAndNotify(m_totalCleanTime, value, &CareCleaning_c::sig_totalCleanTimeChanged);
}

void CareCleaning_c::totalRinseTimeSet(qint64 value)
{
    assignAndNotify(m_totalRinseTime, value, &CareCleaning_c::sig_totalRinseTimeChanged);
}

void CareCleaning_c::idleSet(bool value)
{
    // Changes the flag alone, not the state. slot_CheckIdle derives it from m_careState again at
    // the next state change.
    assignAndNotify(m_Idle, value, &CareCleaning_c::signalActiveChanged);
}

void CareCleaning_c::debugModeSet(bool value)
{
    assignAndNotify(m_DebugMode, value, &CareCleaning_c::signalDebugModeChanged);
}

void CareCleaning_c::debugModeCommand(bool on)
{
    // Emits even when the flag already has this value, unlike debugModeSet.
    m_DebugMode = on;
    qCInfo(log_CareCleaning) << "debug mode" << (on ? "on" : "off");
    emit signalDebugModeChanged();
}

void CareCleaning_c::nextStep()
{
    // State 171 may still advance to 172, the end marker; from 172 the call is refused, so the
    // number never leaves the enumeration.
    if (m_careState >= CARE_STATE_MAX) {
        qCWarning(log_CareCleaning) << "nextStep ignored: no state after" << careStateNameGet();
        return;
    }
    m_careState = enum_CareState(int(m_careState) + 1);
    emit signalCareStateChanged();
    m_ForceNewState = true;
}

void CareCleaning_c::resetState()
{
    // Idle is stored before the errors are reset, so a slot that runs during the resets already
    // finds the engine in idle.
    m_careState = CARE_STATE_IDLE;
    m_RinsePending = false;
    if (ControlBoard.pistonErrorGet() != ControlBoard_c::PISTON_ERROR_NONE)
        ControlBoard.resetMachineErrors(2);
    if (ControlBoard.waterPumpErrorGet() != ControlBoard_c::WATER_PUMP_ERROR_NONE)
        ControlBoard.resetMachineErrors(3);
    if (ControlBoard.swiperErrorGet() != ControlBoard_c::SWIPER_ERROR_NONE)
        ControlBoard.resetMachineErrors(4);
    emit signalCareStateChanged();
}

void CareCleaning_c::setNewCareState(enum_CareState newState, bool force)
{
    // Asking for state 61 while in 61 does nothing without force; with force the state is flagged
    // as new and signalled again.
    if (!force && newState == m_careState)
        return;
    if (int(newState) < 0 || int(newState) > CARE_STATE_MAX) {
        qCWarning(log_CareCleaning) << "setNewCareState ignored: no state" << int(newState);
        return;
    }
    m_careState = newState;
    // Set before the signal, so slots that run during the emit already see the request.
    m_NewStateSet = true;
    emit signalCareStateChanged();
}

void CareCleaning_c::stateCodeSet(enum_CareState state, StateCode code)
{
    // The table has 173 entries, so CARE_STATE_MAX is a valid index too. Installing code replaces
    // what the state had before.
    if (int(state) < 0 || int(state) > CARE_STATE_MAX)
        return;
    m_stateCode[size_t(state)] = std::move(code);
}

bool CareCleaning_c::isMachineGuardedState(int state)
{
    // Covers states 49 to 145 and 163 to 170; the swiper abort, 171, lies outside.
    return (state >= CARE_STATE_CLEANING_INIT && state <= CARE_STATE_RINSE_DONE)
        || (state >= CARE_STATE_RESET_INIT && state <= CARE_STATE_RESET_HOME);
}

bool CareCleaning_c::isErrorExemptState(int state)
{
    // Covers 0, 146 to 151, 163 to 165, 170 and 171. The cleaner lockout, 152, and the reset's
    // final-rinse states, 166 to 169, are not exempt, although the latter are machine-guarded.
    return state == CARE_STATE_IDLE
        || (state >= CARE_STATE_COMPLETE && state <= CARE_STATE_CLEANING_RAVO_SYSTEM_ERROR)
        || (state >= CARE_STATE_RESET_INIT && state <= CARE_STATE_RESET_DRAIN)
        || state == CARE_STATE_RESET_HOME || state == CARE_STATE_RESET_SWIPER_ABORT;
}

qint32 CareCleaning_c::stateTimeGet(int state) const
{
    // Before init the list is empty, so every state reads 0.
    return state >= 0 && state < m_StateTimingList.size() ? m_StateTimingList.at(state) : 0;
}

int CareCleaning_c::tickIntervalGet() const
{
    return mptr_timer ? mptr_timer->interval() : 0;
}

void CareCleaning_c::slot_CheckIdle()
{
    const bool idle = m_careState == CARE_STATE_IDLE;
    if (idle == m_Idle)
        return;
    m_Idle = idle;
    emit signalActiveChanged();
}

void CareCleaning_c::slotCleaningDelayExpire()
{
    // The slot is public; when it is called directly, stopping the timer keeps a pending expiry
    // from advancing a second time.
    if (mptr_StateTransitionTimer)
        mptr_StateTransitionTimer->stop();
    // Without this check, a late expiry after a return to idle would step from 0 to 1 and enter
    // the swiper clean.
    if (!m_CareRunning)
        return;
    nextStep();
    qCDebug(log_CareCleaning) << "slotCleaningDelayExpire";
}
