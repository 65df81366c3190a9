/*
 * Runs a cleaning procedure as a timed state machine whose route is a list of states given by
 * setStateOrder, which must be set before start. Each timer tick calls stateAction for the current
 * state, then slot_StateTimeout reports a changed state and shuts the timer down once idle is
 * reached. State changes made here pass through enterState, mostly by way of advanceState, which
 * checks the target against the list. A constant table says for each state where to resume and
 * whether an open door or a removed drip tray interrupts it. Stops and interrupts remember the
 * interrupted state in m_PausedState, and resume combines that with the table to choose where to
 * continue.
 */
#include "AutoCleanStateMachine.h"

#include "ControlBoard.h"
#include "DemoMode.h"

#include <QMetaEnum>

Q_LOGGING_CATEGORY(log_AutoCleanStateMachine, "AutoCleanStateMachine_c")

namespace {

using SM = AutoCleanStateMachine_c;

// One row of the table below, keyed by state. It has the same facts as struct_StateInfo plus the
// key, so the table can stay a flat constant array until buildStateInfo turns it into a map.
struct StateRow
{
    SM::enum_State state;
    // Where resume goes after an interruption in this state. A confirm or monitor state usually
    // names its command state, so the step is done again: STATE_CMD_TO_DOSE_CONFIRM gives
    // STATE_CMD_TO_DOSE. STATE_MAX means there is no fixed target, and it has no row of its own,
    // so looking it up gives null.
    SM::enum_State resumeState;
    // Takes effect only when the state order also contains STATE_PAUSE_DOOR; see checkDoorOpened.
    bool doorOpenInterrupt;
    bool dripTrayRemoveInterrupt;
    // Marks states that must not overwrite m_PausedState when another pause follows. It also lets
    // resume use this row's own resumeState. STATE_STOP and STATE_STOP_WAIT are false here, so
    // enterPauseState names them separately.
    bool isPausedState;
};

// The per-state table: resume target, door and drip-tray pauses, pause or
// operator wait. The refill rows resume at the prime; the swiper and drain
// rows at the start of the rinse; the operator waits ignore door and tray.
constexpr StateRow STATE_ROWS[] = {
    {SM::STATE_IDLE, SM::STATE_IDLE, false, false, false},
    {SM::STATE_START, SM::STATE_START, true, true, false},
    {SM::STATE_START_NO_RETRIES, SM::STATE_START_NO_RETRIES, true, true, false},
    {SM::STATE_START_SERVICE, SM::STATE_START_SERVICE, true, true, false},
    {SM::STATE_CHECK_ONBOARD_INVALID, SM::STATE_CHECK_ONBOARD_INVALID, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE_CONFIRM, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME, true, true, false},
    {SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM, SM::STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME, true, true, false},
    {SM::STATE_CMD_TO_SENSOR_PRE_RINSE, SM::STATE_CMD_TO_SENSOR_PRE_RINSE, true, true, false},
    {SM::STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM, SM::STATE_CMD_TO_SENSOR_PRE_RINSE, true, true, false},
    {SM::STATE_CMD_TO_INSERT_PICKUP, SM::STATE_CMD_TO_INSERT_PICKUP, false, false, false},
    {SM::STATE_CMD_TO_INSERT_PICKUP_WAIT, SM::STATE_MAX, false, false, true},
    {SM::STATE_CMD_TO_PRIME, SM::STATE_CMD_TO_PRIME, true, true, false},
    {SM::STATE_CMD_TO_PRIME_CONFIRM, SM::STATE_CMD_TO_PRIME, true, true, false},
    {SM::STATE_CMD_TO_DRAIN, SM::STATE_CMD_TO_DRAIN, true, true, false},
    {SM::STATE_CMD_TO_DRAIN_CONFIRM, SM::STATE_CMD_TO_DRAIN, true, true, false},
    {SM::STATE_CMD_TO_RECLAIM, SM::STATE_CMD_TO_RECLAIM, true, true, false},
    {SM::STATE_CMD_TO_RECLAIM_CONFIRM, SM::STATE_CMD_TO_RECLAIM, true, true, false},
    {SM::STATE_CMD_TO_DOSE, SM::STATE_CMD_TO_DOSE, true, true, false},
    {SM::STATE_CMD_TO_DOSE_CONFIRM, SM::STATE_CMD_TO_DOSE, true, true, false},
    {SM::STATE_CMD_TO_REFILL, SM::STATE_CMD_TO_PRIME, true, true, false},
    {SM::STATE_CMD_TO_REFILL_CONFIRM, SM::STATE_CMD_TO_PRIME, true, true, false},
    {SM::STATE_CMD_TO_REMOVE_PICKUP, SM::STATE_CMD_TO_REMOVE_PICKUP, false, false, false},
    {SM::STATE_CMD_TO_REMOVE_PICKUP_WAIT, SM::STATE_MAX, false, false, true},
    {SM::STATE_CMD_TO_CLEAR_TUBE_IN, SM::STATE_CMD_TO_CLEAR_TUBE_IN, true, true, false},
    {SM::STATE_CMD_TO_CLEAR_TUBE_IN_CONFIRM, SM::STATE_CMD_TO_CLEAR_TUBE_IN, true, true, false},
    {SM::STATE_CMD_TO_CLEAR_TUBE_OUT, SM::STATE_CMD_TO_CLEAR_TUBE_OUT, true, true, false},
    {SM::STATE_CMD_TO_CLEAR_TUBE_OUT_CONFIRM, SM::STATE_CMD_TO_CLEAR_TUBE_OUT, true, true, false},
    {SM::STATE_CMD_TO_SENSOR_RINSE, SM::STATE_CMD_TO_SENSOR_RINSE, true, true, false},
    {SM::STATE_CMD_TO_SENSOR_RINSE_CONFIRM, SM::STATE_CMD_TO_SENSOR_RINSE, true, true, false},
    {SM::STATE_CMD_TO_LATCH, SM::STATE_CMD_TO_LATCH, true, true, false},
    {SM::STATE_CMD_TO_LATCH_CONFIRM, SM::STATE_CMD_TO_LATCH, true, true, false},
    {SM::STATE_CMD_TO_CLOSE, SM::STATE_CMD_TO_CLOSE, true, true, false},
    {SM::STATE_CMD_TO_CLOSE_CONFIRM, SM::STATE_CMD_TO_CLOSE, true, true, false},
    {SM::STATE_START_RINSE, SM::STATE_START_RINSE, true, true, false},
    {SM::STATE_START_RINSE_MONITOR, SM::STATE_START_RINSE, true, true, false},
    {SM::STATE_CMD_TO_SWIPER_REMOVE, SM::STATE_START_RINSE, true, true, false},
    {SM::STATE_CMD_TO_SWIPER_REMOVE_CONFIRM, SM::STATE_START_RINSE, true, true, false},
    {SM::STATE_CMD_TO_SWIPER_CLEAN_BEGIN, SM::STATE_START_RINSE, true, true, false},
    {SM::STATE_CMD_TO_SWIPER_CLEAN_NEXT, SM::STATE_START_RINSE, true, true, false},
    {SM::STATE_CMD_TO_MOVE_PISTON_DOWN, SM::STATE_START_RINSE, true, true, false},
    {SM::STATE_CMD_TO_MOVE_PISTON_DOWN_CONFIRM, SM::STATE_START_RINSE, true, true, false},
    {SM::STATE_CMD_TO_MOVE_PISTON_UP, SM::STATE_START_RINSE, true, true, false},
    {SM::STATE_CMD_TO_MOVE_PISTON_UP_CONFIRM, SM::STATE_START_RINSE, true, true, false},
    {SM::STATE_SWIPER_CLEAN_DONE, SM::STATE_START_RINSE, true, true, false},
    {SM::STATE_DRAIN_START, SM::STATE_START_RINSE, true, true, false},
    {SM::STATE_DRAIN_WAIT, SM::STATE_START_RINSE, true, true, false},
    {SM::STATE_CMD_TO_FINISH_RINSE, SM::STATE_CMD_TO_FINISH_RINSE, true, true, false},
    {SM::STATE_CMD_TO_FINISH_RINSE_CONFIRM, SM::STATE_CMD_TO_FINISH_RINSE, true, true, false},
    {SM::STATE_CMD_TO_FINISH_RINSE_HOME, SM::STATE_CMD_TO_FINISH_RINSE_HOME, true, true, false},
    {SM::STATE_CMD_TO_FINISH_RINSE_HOME_CONFIRM, SM::STATE_CMD_TO_FINISH_RINSE_HOME, true, true, false},
    {SM::STATE_CMD_TO_PUSH_OUT_SLOW, SM::STATE_CMD_TO_PUSH_OUT_SLOW, true, true, false},
    {SM::STATE_CMD_TO_STOP_RINSE_AT_CLOSE, SM::STATE_CMD_TO_PUSH_OUT_SLOW, true, true, false},
    {SM::STATE_CMD_TO_STOP_RINSE_AT_CLOSE_CONFIRM, SM::STATE_CMD_TO_PUSH_OUT_SLOW, true, true, false},
    {SM::STATE_CMD_TO_PUSH_OUT_SLOW_CONFIRM, SM::STATE_CMD_TO_PUSH_OUT_SLOW, true, true, false},
    {SM::STATE_CMD_TO_HOME, SM::STATE_CMD_TO_HOME, true, true, false},
    {SM::STATE_CMD_TO_HOME_CONFIRM, SM::STATE_CMD_TO_HOME, true, true, false},
    {SM::STATE_COMPLETE, SM::STATE_COMPLETE, true, true, false},
    {SM::STATE_QUIT, SM::STATE_QUIT, true, true, false},
    {SM::STATE_QUIT_DOOR_WAIT, SM::STATE_QUIT, false, false, false},
    {SM::STATE_QUIT_DRIP_TRAY_WAIT, SM::STATE_QUIT, false, false, false},
    {SM::STATE_PAUSE_DOOR, SM::STATE_PAUSE_DOOR, true, true, true},
    {SM::STATE_PAUSE_DOOR_WAIT, SM::STATE_MAX, true, true, true},
    {SM::STATE_PAUSE_DRIP_TRAY, SM::STATE_PAUSE_DRIP_TRAY, true, true, true},
    {SM::STATE_PAUSE_DRIP_TRAY_WAIT, SM::STATE_MAX, true, true, true},
    {SM::STATE_PAUSE_NO_CLEANER_DETECTED, SM::STATE_PAUSE_NO_CLEANER_DETECTED, true, true, false},
    {SM::STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT, SM::STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT, true, true, false},
    {SM::STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM, SM::STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT, true, true, false},
    {SM::STATE_PAUSE_NO_CLEANER_PROMPT_WAIT, SM::STATE_CMD_TO_PRIME, false, false, true},
    {SM::STATE_PAUSE_INVALID_CLEANER_DETECTED, SM::STATE_PAUSE_INVALID_CLEANER_DETECTED, true, true, false},
    {SM::STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT, SM::STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT, true, true, false},
    {SM::STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM, SM::STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT, true, true, false},
    {SM::STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE, SM::STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE, true, true, false},
    {SM::STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM, SM::STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE, true, true, false},
    {SM::STATE_PAUSE_INVALID_CLEANER_PROMPT_WAIT, SM::STATE_CMD_TO_PRIME, false, false, true},
    {SM::STATE_PAUSE_SYSTEM_LOCKOUT_ERROR, SM::STATE_QUIT, true, true, true},
    {SM::STATE_STOP_ONBOARD_INVALID, SM::STATE_STOP_ONBOARD_INVALID, true, true, false},
    {SM::STATE_STOP_ONBOARD_INVALID_WAIT, SM::STATE_STOP_ONBOARD_INVALID_WAIT, true, true, true},
    {SM::STATE_ERROR_PISTON, SM::STATE_ERROR_PISTON, true, true, true},
    {SM::STATE_ERROR_PISTON_WAIT, SM::STATE_ERROR_PISTON_WAIT, true, true, true},
    {SM::STATE_STOP, SM::STATE_STOP, true, true, false},
    {SM::STATE_STOP_WAIT, SM::STATE_STOP_WAIT, true, true, false},
    {SM::STATE_EXIT_START, SM::STATE_EXIT_START, true, true, false},
    {SM::STATE_EXIT_START_DELAY, SM::STATE_EXIT_START, true, true, false},
    {SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH, SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH, true, true, false},
    {SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM, SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH, true, true, false},
    {SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE, SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE, true, true, false},
    {SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE_CONFIRM, SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE, true, true, false},
    {SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM, SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM, true, true, false},
    {SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR, SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM, true, true, false},
    {SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP, SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP, true, true, false},
    {SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR, SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP, true, true, false},
    {SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT, SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT, true, true, false},
    {SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM, SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT, true, true, false},
    {SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY, SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY, true, true, false},
    {SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR, SM::STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY, true, true, false},
    {SM::STATE_EXIT_CMD_TO_RESET, SM::STATE_EXIT_CMD_TO_RESET, true, true, false},
    {SM::STATE_EXIT_CMD_TO_RESET_CONFIRM, SM::STATE_EXIT_CMD_TO_RESET, true, true, false},
    {SM::STATE_EXIT_WATER_OFF, SM::STATE_EXIT_WATER_OFF, true, true, false},
    {SM::STATE_EXIT_CMD_HOME, SM::STATE_EXIT_CMD_HOME, true, true, false},
    {SM::STATE_EXIT_WATER_CONFIRM, SM::STATE_EXIT_WATER_OFF, true, true, false},
    {SM::STATE_EXIT_CMD_HOME_CONFIRM, SM::STATE_EXIT_WATER_OFF, true, true, false},
    {SM::STATE_EXIT_DONE, SM::STATE_EXIT_DONE, true, true, false},
};

// Builds the lookup once for the constructor. A state with no row is treated as one that neither
// interrupts nor counts as paused, so a new enum value needs a row to be pausable by door or tray.
QMap<SM::enum_State, SM::struct_StateInfo> buildStateInfo()
{
    QMap<SM::enum_State, SM::struct_StateInfo> table;
    // The braces fill struct_StateInfo by position. Three of the four values are bool, so a
    // changed field order would still compile and silently swap the door, tray and pause meanings.
    // If a state had two rows, the later one would win, because insert replaces.
    for (const StateRow &row : STATE_ROWS)
        table.insert(row.state, {row.resumeState, row.doorOpenInterrupt, row.dripTrayRemoveInterrupt, row.isPausedState});
    return table;
}

} // namespace

// Only wires up the signals. The timer is not started here, so no state work runs until start is
// called.
AutoCleanStateMachine_c::AutoCleanStateMachine_c(QObject *parent)
    : AutoCleanIOCmds_c(parent)
    , m_tmrStates(this)
    , m_StateInfoMapLookup(buildStateInfo())
{
    connect(&m_tmrStates, &MachineTimer_c::timeout, this, &AutoCleanStateMachine_c::slot_StateTimeout);
    connect(this, &AutoCleanIOCmds_c::sig_CleanerInChamber, this, &AutoCleanStateMachine_c::slot_CleanerInChamber);
    // The door and tray handlers take no argument and ask ControlBoard for the present status.
    // That is why resume can also call them directly.
    connect(&ControlBoard, &ControlBoard_c::signalDoorStatusChanged, this, &AutoCleanStateMachine_c::slot_DoorStatusChanged);
    connect(&ControlBoard, &ControlBoard_c::signalDripTrayStatusChanged, this, &AutoCleanStateMachine_c::slot_DripTrayStatusChanged);
}

AutoCleanStateMachine_c::~AutoCleanStateMachine_c() = default;

// Includes the object name so that the output of several machines can be told apart: an object
// named X logging from stop gives (X)::stop. Callers use noquote, since QDebug would otherwise put
// quotation marks around the QString.
QString AutoCleanStateMachine_c::logPrefix(const char *function) const
{
    return QLatin1Char('(') + objectName() + QStringLiteral(")::") + QLatin1String(function);
}

const char *AutoCleanStateMachine_c::stateName(enum_State state)
{
    // valueToKey returns null for a value that is not in the enum, so the fallback text lets
    // callers stream the result without a check. The lookup needs the enum to be registered with
    // Qt's meta-object system.
    const char *key = QMetaEnum::fromType<enum_State>().valueToKey(int(state));
    return key ? key : "?";
}

// Returns null for a state without a row, and callers must test for that. The pointer refers into
// the map itself, so it stays valid only while the map is not modified; the code here fills the
// map once, in the constructor.
const AutoCleanStateMachine_c::struct_StateInfo *AutoCleanStateMachine_c::stateInfo(enum_State state) const
{
    const auto it = m_StateInfoMapLookup.constFind(state);
    return it == m_StateInfoMapLookup.constEnd() ? nullptr : &it.value();
}

// Replaces the route without touching the current state. If the current state is not in the new
// list, the next step to a following state ends in STATE_EXIT_DONE.
void AutoCleanStateMachine_c::setStateOrder(const QList<enum_State> &order)
{
    m_StateOrder = order;
}

void AutoCleanStateMachine_c::setObjName(const QString &name)
{
    setObjectName(name);
}

// Clears what the previous run left in the exit, piston and error fields, then enters the first
// state. The demoMode argument is only stored; whether the board error is cleared at the end
// depends on the global DemoMode object.
void AutoCleanStateMachine_c::start(quint16 volume, bool demoMode)
{
    m_Volume = volume;
    m_DemoMode = demoMode;
    m_ExitStarted = false;
    m_PistonAwayFromHome = false;
    m_PistonRecovery = false;
    errorCodeSet(ERROR_CODE_NONE);
    m_tmrStates.start(FIRST_TICK_MS);
    // The order decides the kind of run by which start state it contains, wherever that state
    // stands in the list. If it holds several, STATE_START_NO_RETRIES wins over
    // STATE_START_SERVICE, and both win over STATE_START. An order with none of them picks
    // STATE_START, which advanceState then turns into STATE_EXIT_DONE.
    const enum_State first = m_StateOrder.contains(STATE_START_NO_RETRIES) ? STATE_START_NO_RETRIES
                             : m_StateOrder.contains(STATE_START_SERVICE)  ? STATE_START_SERVICE
                                                                           : STATE_START;
    // A service start counts as a no-retries run too, since only STATE_START leaves this false.
    m_NoRetriesMode = first != STATE_START;
    advanceState(first, true);
    // A demonstration clears the board's clean-in-place error.
    if (DemoMode.activeGet())
        ControlBoard.slot_MachineErrorStatus(ControlBoard_c::DSPLNK_SUBSYS_SYS_LIQ_AUTO_CLEAN, ControlBoard_c::DSPLNK_MACHINE_ERROR_NO_ERROR);
}

// Stores the rate before handing over to the shorter overload. That overload does not reset
// m_Rate, so a later call to it keeps the rate given here. The hold time has no effect.
void AutoCleanStateMachine_c::start(quint16 volume, quint16 holdTime, float rate, bool demoMode)
{
    Q_UNUSED(holdTime)
    m_Rate = rate;
    start(volume, demoMode);
}

// Finds the successor by position. With an order of three states, the second is at index 1 and
// gives the entry at index 2, while the third is at index 2, equal to size minus 1, and gives
// STATE_EXIT_DONE. The search stops at the first match, so a state listed twice would always
// continue after its first place. Log lines carry the advanceState name.
AutoCleanStateMachine_c::enum_State AutoCleanStateMachine_c::stateAfter(enum_State from) const
{
    const int at = m_StateOrder.indexOf(from);
    if (at < 0) {
        qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("advanceState") << "STATE_ERROR - does not exist";
        return STATE_EXIT_DONE;
    }
    if (at == m_StateOrder.size() - 1) {
        qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("advanceState") << "STATE_ERROR(" << stateName(from) << ")";
        return STATE_EXIT_DONE;
    }
    return m_StateOrder.at(at + 1);
}

// Sets the state without checking the order; callers choose a valid target first. Invalidating the
// four timers keeps a time measured in the previous state from counting against the new one, and
// this also happens when the same state is entered again.
void AutoCleanStateMachine_c::enterState(enum_State state, bool resetRetries)
{
    m_State = state;
    m_RAVOCmdTimerElapsed.invalidate();
    m_PistonMoveTimerElapsed.invalidate();
    m_WaterOnOffConfirmTimerElapsed.invalidate();
    m_DelayTimerElapsed.invalidate();
    // Passing false keeps the count, so a step entered again as a retry can still reach its limit.
    if (resetRetries)
        m_retryEvents = 0;
}

// STATE_MAX asks for the state after the current one; any other value is a jump and must be in the
// order. A jump to an unlisted state ends the procedure through STATE_EXIT_DONE, which is entered
// even if the order does not list it.
void AutoCleanStateMachine_c::advanceState(enum_State newState, bool resetRetries)
{
    enum_State target = newState;
    if (newState == STATE_MAX) {
        target = stateAfter(m_State);
    } else if (!m_StateOrder.contains(newState)) {
        qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("advanceState") << "STATE_ERROR(" << stateName(newState) << ") - does not exist";
        target = STATE_EXIT_DONE;
    }
    enterState(target, resetRetries);
}

// Remembers where the procedure was, then enters the pause or stop state. The idle check matters
// because remembering idle and leaving it would start states with no run behind them.
void AutoCleanStateMachine_c::enterPauseState(enum_State newState, bool resetRetries)
{
    if (m_State == STATE_IDLE) {
        qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("enterPauseState") << "Pause/stop ignored - state machine already Idle";
        return;
    }
    // A pause or a stop entered from a pause or a stop keeps the state
    // remembered first: resuming from a second stop continues the procedure.
    const struct_StateInfo *row = stateInfo(m_State);
    // For example, a stop during STATE_CMD_TO_DOSE_CONFIRM stores that state. If the door then
    // interrupts STATE_STOP, the stored value is kept, and resume goes back to STATE_CMD_TO_DOSE
    // instead of to the stop.
    if (row && !row->isPausedState && m_State != STATE_STOP && m_State != STATE_STOP_WAIT)
        m_PausedState = m_State;
    qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("enterPauseState") << "Move to " << stateName(newState) << "from "
                                                 << stateName(m_State) << "pause state" << stateName(m_PausedState);
    advanceState(newState, resetRetries);
}

// Unlike quit and abort, this sends no stop command itself; it only moves to STATE_STOP and keeps
// the procedure resumable.
void AutoCleanStateMachine_c::stop()
{
    if (m_State == STATE_IDLE) {
        qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("stop") << "Pause/stop ignored - state machine already Idle";
        return;
    }
    qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("stop") << "Pause/stop pressed";
    enterPauseState(STATE_STOP, true);
}

// Chooses the target in three steps: the current pause state's own resume target, then the target
// of the remembered state, then STATE_EXIT_DONE if the remembered state has no row. Retries are
// cleared in each case, so the resumed step gets its full count.
void AutoCleanStateMachine_c::resume()
{
    // Nothing to resume: the idle order need not hold a way back to idle.
    if (m_State == STATE_IDLE) {
        qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("resume") << "resume ignored - state machine already Idle";
        return;
    }
    qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("resume") << "resume pressed";
    const struct_StateInfo *row = stateInfo(m_State);
    const struct_StateInfo *paused = stateInfo(m_PausedState);
    // Applies to waits with a fixed way out: STATE_PAUSE_NO_CLEANER_PROMPT_WAIT goes to
    // STATE_CMD_TO_PRIME, and STATE_PAUSE_SYSTEM_LOCKOUT_ERROR goes to STATE_QUIT. A row that
    // names itself, such as STATE_PAUSE_DOOR, or STATE_MAX, such as STATE_PAUSE_DOOR_WAIT, fails
    // the test and falls through to the remembered state.
    if (row && row->isPausedState && row->resumeState != m_State && stateInfo(row->resumeState)) {
        advanceState(row->resumeState, true);
    } else if (paused) {
        // The successor has to be counted from m_PausedState. Passing STATE_MAX to advanceState
        // would count from m_State, which is the pause itself.
        if (paused->resumeState == STATE_MAX)
            enterState(stateAfter(m_PausedState), true);
        else
            advanceState(paused->resumeState, true);
    } else {
        advanceState(STATE_EXIT_DONE, true);
    }
    // A door still open or a drip tray still out pauses again at once.
    slot_DoorStatusChanged();
    // With the door open and the tray out, and both pauses in the order, the door call can enter
    // STATE_PAUSE_DOOR and this call then moves on to STATE_PAUSE_DRIP_TRAY. The remembered state
    // survives because STATE_PAUSE_DOOR is marked as paused.
    slot_DripTrayStatusChanged();
}

// Ends the run through the quit states, so the procedure can still do its closing steps. The stop
// command goes out first, while the interrupted state is still current.
void AutoCleanStateMachine_c::quit()
{
    if (m_State == STATE_IDLE) {
        qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("quit") << "quit ignored - state machine already Idle";
        return;
    }
    qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("quit") << "quit issued";
    commandIO(CMD_TYPE_STOP, 0);
    advanceState(STATE_QUIT, true);
}

// Goes straight to idle and skips the quit and exit states. The timer is left running on purpose
// of the flow: the next tick sees idle, reports the exit and stops it. An order without STATE_IDLE
// leads to STATE_EXIT_DONE instead.
void AutoCleanStateMachine_c::abort()
{
    if (m_State == STATE_IDLE) {
        qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("abort") << "abort ignored - state machine already Idle";
        return;
    }
    qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("abort") << "abort issued";
    commandIO(CMD_TYPE_STOP, 0);
    advanceState(STATE_IDLE, true);
}

bool AutoCleanStateMachine_c::isPausedWaitingState() const
{
    const struct_StateInfo *row = stateInfo(m_State);
    return row && row->isPausedState;
}

// The list is fixed and does not consult m_StateOrder, so it has to be kept in step with the
// orders in use. The two confirm states in it are still interrupted by an open door according to
// the table, while the two pickup states are not.
bool AutoCleanStateMachine_c::nextStateNeedsDoorOpen()
{
    return m_State == STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM || m_State == STATE_CMD_TO_INSERT_PICKUP || m_State == STATE_CMD_TO_REFILL_CONFIRM
           || m_State == STATE_CMD_TO_REMOVE_PICKUP;
}

bool AutoCleanStateMachine_c::checkDoorOpened()
{
    const struct_StateInfo *row = stateInfo(m_State);
    // The order check lets a procedure opt out of door pauses by leaving STATE_PAUSE_DOOR out.
    // Without it, advanceState would reject the unlisted pause state and an open door would end
    // the run. The idle row is false, so an idle machine never reacts.
    return ControlBoard.isDoorOpen() && row && row->doorOpenInterrupt && m_StateOrder.contains(STATE_PAUSE_DOOR);
}

// Follows the same rule as checkDoorOpened, with the tray column of the table and
// STATE_PAUSE_DRIP_TRAY.
bool AutoCleanStateMachine_c::checkDripTrayRemoved()
{
    const struct_StateInfo *row = stateInfo(m_State);
    return ControlBoard.isDripTrayRemoved() && row && row->dripTrayRemoveInterrupt && m_StateOrder.contains(STATE_PAUSE_DRIP_TRAY);
}

void AutoCleanStateMachine_c::slot_DoorStatusChanged()
{
    // The STATE_STOP_WAIT row allows interrupts, so it is excluded here: a machine already waiting
    // after a stop stays there when the door opens. The door is tested again by resume.
    if (m_State != STATE_STOP_WAIT && checkDoorOpened())
        enterPauseState(STATE_PAUSE_DOOR, true);
}

void AutoCleanStateMachine_c::slot_DripTrayStatusChanged()
{
    if (m_State != STATE_STOP_WAIT && checkDripTrayRemoved())
        enterPauseState(STATE_PAUSE_DRIP_TRAY, true);
}

// Signals only a real change, so repeated reports of the same condition stay quiet. The flag is
// not cleared by start and carries over from one run to the next.
void AutoCleanStateMachine_c::slot_CleanerInChamber(bool dirty)
{
    if (dirty == m_LiquidCleanerRinseNeeded)
        return;
    m_LiquidCleanerRinseNeeded = dirty;
    emit sig_LiquidCleanerChamberRinseNeededChanged();
}

void AutoCleanStateMachine_c::errorCodeSet(enum_ErrorCode code)
{
    // Setting the same code again is silent, so start emits nothing when the last run ended
    // without an error. The new code is stored before the signal, so a directly connected handler
    // reads the new value.
    if (code == m_ErrorCode)
        return;
    m_ErrorCode = code;
    emit sig_ErrorStatusChanged();
}

// Compares the state with that of the previous tick. Several changes between two ticks therefore
// give one signal, for the last state, and entering the same state again gives none.
void AutoCleanStateMachine_c::slot_StateTimeout()
{
    stateAction();
    // Leaving idle replaces the first-tick interval set by start with the regular one.
    if (m_State != m_StatePrev) {
        if (m_StatePrev == STATE_IDLE)
            m_tmrStates.start(TICK_MS);
        else if (m_State == STATE_IDLE)
            m_tmrStates.start(IDLE_TICK_MS);
        qCDebug(log_AutoCleanStateMachine).noquote() << logPrefix("slot_StateTimeout") << " State Change to " << stateName(m_State);
        emit sig_StateChange();
    }
    m_StatePrev = m_State;
    // Stands outside the change test, so a run that is back at idle before its first tick still
    // reports its end. Success means only that no error code is set: an abort without an error
    // also reports true.
    if (m_State == STATE_IDLE) {
        emit sig_StateExitSuccess(m_ErrorCode == ERROR_CODE_NONE);
        m_tmrStates.stop();
    }
}
