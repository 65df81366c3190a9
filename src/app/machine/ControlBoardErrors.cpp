// Machine errors of the board subsystems and the valve fault display.

#include "ControlBoard.h"

#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"

#include <QDebug>
#include <QMetaEnum>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using E = ControlBoard_c::enum_DspLnk_MachineErrors;

// Board error codes in the order of the display's enumerations: the
// position of a code is the display's error value.
const std::vector<quint8> BrewErrors{
    E::DSPLNK_MACHINE_ERROR_NO_ERROR, E::DSPLNK_MACHINE_ERROR_BREW_NO_LATCH, E::DSPLNK_MACHINE_ERROR_BREW_GRIND_TIMEOUT,
    E::DSPLNK_MACHINE_ERROR_BREW_PISTON_MOVE_TIMEOUT, E::DSPLNK_MACHINE_ERROR_BREW_PUMP_TIMEOUT,
    E::DSPLNK_MACHINE_ERROR_BREW_PUSHOUT_TIMEOUT, E::DSPLNK_MACHINE_ERROR_BREW_NO_SWIPE,
    E::DSPLNK_MACHINE_ERROR_BREW_NO_SWIPE_RETURN, E::DSPLNK_MACHINE_ERROR_BREW_PISTON_NOT_READY,
    E::DSPLNK_MACHINE_ERROR_BREW_PISTON_NOT_CLOSED, E::DSPLNK_MACHINE_ERROR_BREW_PUMP_FLOW_LIMIT};
// The position is cast to enum_GrinderError, so the order must match that enumeration.
// GrinderEvents has no entry for "no error" and is read at position - 1: the removed hopper at
// position 3 takes the event at index 2.
const std::vector<quint8> GrinderErrors{E::DSPLNK_MACHINE_ERROR_NO_ERROR, E::DSPLNK_MACHINE_ERROR_GRINDER_LOCKED,
                                        E::DSPLNK_MACHINE_ERROR_GRINDER_OPEN,
                                        E::DSPLNK_MACHINE_ERROR_HOPPER_REMOVED_WHILE_GRINDING};
// The order must match enum_WaterPumpError, and PumpEvents without its first entry: a stall at
// position 2 takes the event at index 1.
const std::vector<quint8> PumpErrors{E::DSPLNK_MACHINE_ERROR_NO_ERROR, E::DSPLNK_MACHINE_ERROR_WATER_PUMP_LOW_FLOW_DUE_TO_BLOCKAGE,
                                     E::DSPLNK_MACHINE_ERROR_WATER_PUMP_STALL,
                                     E::DSPLNK_MACHINE_ERROR_WATER_PUMP_LOW_FLOW_DUE_TO_WATER_SUPPLY,
                                     E::DSPLNK_MACHINE_ERROR_WATER_PUMP_FLOWMETER_FAIL};
// Position 0 is "no error"; positions 1 to 3 match SwiperEvents shifted by one.
const std::vector<quint8> SwiperErrors{E::DSPLNK_MACHINE_ERROR_NO_ERROR, E::DSPLNK_MACHINE_ERROR_SWIPER_NOT_FOUND,
                                       E::DSPLNK_MACHINE_ERROR_SWIPER_NO_SWIPE, E::DSPLNK_MACHINE_ERROR_SWIPER_NO_RETURN};
// Runs in step with PistonSystemEvents, entry for entry and without a shift, since that list also
// starts with a "no error" place. A code added here needs its event at the same position there and
// its value in enum_PistonError.
const std::vector<quint8> PistonErrors{
    E::DSPLNK_MACHINE_ERROR_NO_ERROR, E::DSPLNK_MACHINE_ERROR_PISTON_POSITION_UNKNOWN,
    E::DSPLNK_MACHINE_ERROR_PISTON_HOME_NOT_OPEN, E::DSPLNK_MACHINE_ERROR_PISTON_STALL_UP_NOT_HOME,
    E::DSPLNK_MACHINE_ERROR_PISTON_TIMEOUT_SEEK_HOME, E::DSPLNK_MACHINE_ERROR_PISTON_TIMEOUT_SEEK_BOTTOM,
    E::DSPLNK_MACHINE_ERROR_PISTON_TIMEOUT_LOCATING, E::DSPLNK_MACHINE_ERROR_PISTON_STALL_DOWN_NO_LATCH,
    E::DSPLNK_MACHINE_ERROR_PISTON_STALL_DOWN_OUTSIDE, E::DSPLNK_MACHINE_ERROR_PISTON_STALL_DOWN_CHAMBER_ENTRY,
    E::DSPLNK_MACHINE_ERROR_PISTON_STALL_DOWN_ORING_ENTRY, E::DSPLNK_MACHINE_ERROR_PISTON_STALL_DOWN_LATCHED,
    E::DSPLNK_MACHINE_ERROR_PISTON_STALL_UP_LATCHED, E::DSPLNK_MACHINE_ERROR_PISTON_STALL_UP_AT_LATCH,
    E::DSPLNK_MACHINE_ERROR_PISTON_STALL_UP_INSIDE, E::DSPLNK_MACHINE_ERROR_PISTON_STALL_UP_AT_HOME,
    E::DSPLNK_MACHINE_ERROR_PISTON_STALL_UP_OUTSIDE, E::DSPLNK_MACHINE_ERROR_PISTON_INIT_NO_LATCH,
    E::DSPLNK_MACHINE_ERROR_PISTON_INIT_FAIL, E::DSPLNK_MACHINE_ERROR_PISTON_COMM_FAIL,
    E::DSPLNK_MACHINE_ERROR_PISTON_MOTOR_CFG, E::DSPLNK_MACHINE_ERROR_PISTON_INIT_PRESSURE,
    E::DSPLNK_MACHINE_ERROR_PISTON_STALL_DOWN_AT_SWIPER, E::DSPLNK_MACHINE_ERROR_PISTON_HOME_NOT_DETECTED,
    E::DSPLNK_MACHINE_ERROR_PISTON_INIT_PENDING, E::DSPLNK_MACHINE_ERROR_PISTON_STALL_UP_AT_SWIPER};

// Events by the display's error value ("None": no event).
const QStringList &BrewSystemEvents()
{
    // Parallel to BrewErrors: the pump timeout is at position 4 in both. Being local, the list is
    // built on the first call, so it does not depend on the order in which global strings are
    // initialised.
    static const QStringList list{DRAVEL_EVENT_ID_NONE,
                                  DRAVEL_EVENT_ID_BREW_ERROR_NO_LATCH,
                                  DRAVEL_EVENT_ID_BREW_ERROR_GRIND_TIMEOUT,
                                  DRAVEL_EVENT_ID_BREW_ERROR_PISTON_MOVE_TIMEOUT,
                                  DRAVEL_EVENT_ID_BREW_ERROR_PUMP_TIMEOUT,
                                  DRAVEL_EVENT_ID_BREW_ERROR_PUSHOUT_TIMEOUT,
                                  DRAVEL_EVENT_ID_BREW_ERROR_NO_SWIPE,
                                  DRAVEL_EVENT_ID_BREW_ERROR_NO_SWIPE_RETURN,
                                  DRAVEL_EVENT_ID_BREW_ERROR_PISTON_NOT_READY,
                                  DRAVEL_EVENT_ID_BREW_ERROR_PISTON_NOT_CLOSED,
                                  DRAVEL_EVENT_ID_BREW_ERROR_PUMP_FLOW_LIMIT};
    return list;
}

const QStringList &PistonSystemEvents()
{
    // One entry for each entry of PistonErrors. The placeholder at index 0 keeps the two aligned,
    // and deactivateAll skips it.
    static const QStringList list{DRAVEL_EVENT_ID_NONE,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_CMD_WHILE_UKNOWN,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_HOME_NOT_OPEN,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_STALL_UP_NOT_HOME,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_TIMEOUT_SEEK_HOME,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_TIMEOUT_SEEK_BOTTOM,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_TIMEOUT_LOCATING,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_STALL_DOWN_NO_LATCH,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_STALL_DOWN_OUTSIDE,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_STALL_DOWN_CHAMBER_ENTRY,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_STALL_DOWN_ORING_ENTRY,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_STALL_DOWN_LATCHED,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_STALL_UP_LATCHED,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_STALL_UP_AT_LATCH,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_STALL_UP_INSIDE,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_STALL_UP_AT_HOME,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_STALL_UP_OUTSIDE,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_INIT_NO_LATCH,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_INIT_FAIL,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_COMM_FAIL,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_MOTOR_CFG,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_INIT_PRESSURE,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_STALL_DOWN_AT_SWIPER,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_HOME_NOT_DETECTED,
                                  DRAVEL_EVENT_ID_PISTON_INIT_PENDING,
                                  DRAVEL_EVENT_ID_PISTON_ERROR_STALL_UP_AT_SWIPER};
    return list;
}

// Per grinder: overcurrent, no current, hopper removed while grinding.
const QStringList &GrinderEvents(int grinder)
{
    // Left, center, right, the order of the subsystem codes that slot_MachineErrorStatus turns
    // into this index. Each inner list follows GrinderErrors from position 1 on.
    static const QStringList lists[] = {
        {DRAVEL_EVENT_ID_LEFT_GRINDER_OVERCURRENT, DRAVEL_EVENT_ID_LEFT_GRINDER_NOCURRENT, DRAVEL_EVENT_ID_GRINDER_LEFT_HOPPER_REMOVED},
        {DRAVEL_EVENT_ID_CENTER_GRINDER_OVERCURRENT, DRAVEL_EVENT_ID_CENTER_GRINDER_NOCURRENT, DRAVEL_EVENT_ID_GRINDER_CENTER_HOPPER_REMOVED},
        {DRAVEL_EVENT_ID_RIGHT_GRINDER_OVERCURRENT, DRAVEL_EVENT_ID_RIGHT_GRINDER_NOCURRENT, DRAVEL_EVENT_ID_GRINDER_RIGHT_HOPPER_REMOVED}};
    // The index is not checked; it must be 0 to 2.
    return lists[grinder];
}

// By enum_WaterPumpError 1..4.
const QStringList &PumpEvents()
{
    // Read at error value - 1, so callers must deal with "no error" first; otherwise the index
    // would be -1.
    static const QStringList list{DRAVEL_EVENT_ID_WATER_PUMP_LOW_FLOW_BLOCKAGE, DRAVEL_EVENT_ID_WATER_PUMP_STALLED,
                                  DRAVEL_EVENT_ID_WATER_PUMP_LOW_FLOW_SUPPLY, DRAVEL_EVENT_ID_WATER_PUMP_FLOWMETER_FAIL};
    return list;
}

// By enum_SwipeError 1..3.
const QStringList &SwiperEvents()
{
    // Read at error value - 1, like the pump events.
    static const QStringList list{DRAVEL_EVENT_ID_SWIPER_NOT_FOUND, DRAVEL_EVENT_ID_SWIPER_DID_NOT_EXTEND,
                                  DRAVEL_EVENT_ID_SWIPER_DID_NOT_RETURN};
    return list;
}

// Board code -> the clean-in-place command layer's error (its enum_RAVOIOError).
const std::map<quint8, int> RAVOErrorMap{
    {E::DSPLNK_MACHINE_ERROR_NO_ERROR, 0},
    {E::DSPLNK_MACHINE_ERROR_RAVO_NOT_DETECTED, 3},
    {E::DSPLNK_MACHINE_ERROR_RAVO_OPTICAL_SENSOR_ERROR_COMM, 4},
    {E::DSPLNK_MACHINE_ERROR_RAVO_CLEANER_EMPTY, 1},
    {E::DSPLNK_MACHINE_ERROR_RAVO_CLEANER_MISMATCH, 2},
    {E::DSPLNK_MACHINE_ERROR_RAVO_WATER_PUMP_TIMEOUT, 5},
    {E::DSPLNK_MACHINE_ERROR_RAVO_PISTON_TIMEOUT, 6},
    {E::DSPLNK_MACHINE_ERROR_RAVO_OPTICAL_SENSOR_ERROR_RANGE, 7},
    {E::DSPLNK_MACHINE_ERROR_RAVO_WATER_PUMP_ERROR, 8},
    {E::DSPLNK_MACHINE_ERROR_RAVO_PISTON_ERROR, 9},
    {E::DSPLNK_MACHINE_ERROR_RAVO_CHAMBER_DRAIN_BLOCKED, 10},
};

// Turns a board code into the display's error value. A code that is not in the list gives -1,
// which callers must test before using the result as an index.
int position(const std::vector<quint8> &list, quint8 code)
{
    const auto it = std::find(list.begin(), list.end(), code);
    return it == list.end() ? -1 : int(it - list.begin());
}

template <typename T>
const char *name(int value)
{
    // valueToKey returns null for a value without a name; the "?" keeps the log statements and
    // QString::fromLatin1 supplied with text. The pointer refers to the enumeration's static meta
    // data and must not be freed.
    const char *key = QMetaEnum::fromType<T>().valueToKey(value);
    return key ? key : "?";
}

// Ends every event of a subsystem, because the report of "no error" does not say which error went
// away. Events that are not active are passed on as well.
void deactivateAll(const QStringList &events)
{
    for (const QString &e : events) {
        if (e != DRAVEL_EVENT_ID_NONE)
            EventManager.deActivate(e);
    }
}

} // namespace

QString ControlBoard_c::serviceErrorText(quint8 code)
{
    // Built afresh each time so the texts follow the current language.
    const std::map<quint8, QString> texts{
        {E::DSPLNK_MACHINE_ERROR_NO_ERROR, QString()},
        {E::DSPLNK_MACHINE_ERROR_TANK_DRAIN_WITH_INLET_CONNECTED_AND_SUPPLY_ON, tr("Inlet connected and supply on")},
        {E::DSPLNK_MACHINE_ERROR_TANK_DRAIN_WITH_INLET_BLOCKED, tr("Inlet blocked")},
        {E::DSPLNK_MACHINE_ERROR_TANK_DRAIN_WITH_UPPER_PISTON_BLOCKED, tr("Upper piston blocked")},
        {E::DSPLNK_MACHINE_ERROR_TANK_DRAIN_WITH_CHILLER_BLOCKED, tr("Chiller blocked")},
        {E::DSPLNK_MACHINE_ERROR_TANK_DRAIN_WITH_CHILLER_WATER_BLOCKED, tr("Chiller water blocked")},
        {E::DSPLNK_MACHINE_ERROR_TANK_DRAIN_WITH_HOT_WATER_BYPASS_BLOCKED, tr("Hot water bypass blocked")},
        {E::DSPLNK_MACHINE_ERROR_TANK_DRAIN_PISTON_ERROR, tr("Piston Error")},
        {E::DSPLNK_MACHINE_ERROR_TANK_DRAIN_VENT_COLOR_SENSOR_BLOCKED, tr("Color sensor blocked")},
        {E::DSPLNK_MACHINE_ERROR_TANK_DRAIN_HOT_WATER_VALVE_BLOCKED, tr("Direct hot water valve blocked")},
    };
    // "No error" has an entry with an empty text, which clears the display. A code without an
    // entry is therefore shown as "Unknown error" and not mistaken for none.
    const auto it = texts.find(code);
    return it == texts.end() ? tr("Unknown error") : it->second;
}

// Takes each error report of the board. Service and auto-clean reports are handled first and keep
// no error value here. The other subsystems share one pattern: translate the code to a position,
// drop unknown and repeated values, store the new value, adjust the events, then signal. Only the
// brew case signals before it adjusts the events.
void ControlBoard_c::slot_MachineErrorStatus(quint8 subsystem, quint8 errorStatus)
{
    if (subsystem == DSPLNK_SUBSYS_SYS_SERVICE) {
        const QString text = serviceErrorText(errorStatus);
        // Compares texts, not codes, so two different unknown codes in a row cause a single
        // signal.
        if (text != m_systemServiceErrorString) {
            m_systemServiceErrorString = text;
            emit systemServiceErrorStringChanged();
        }
        return;
    }
    if (subsystem == DSPLNK_SUBSYS_SYS_LIQ_AUTO_CLEAN) {
        // Repeats are not filtered here: each report of a known code is emitted again, an empty
        // cleaner as 1 for example. Unknown codes are dropped.
        const auto it = RAVOErrorMap.find(errorStatus);
        if (it != RAVOErrorMap.end())
            emit sig_RAVOIOErrorSet(it->second);
        return;
    }
    if (subsystem == DSPLNK_SUBSYS_MAX) {
        qDebug() << "slot_MachineErrorStatus DSPLNK_SUBSYS_MAX - Unsupported";
        return;
    }
    if (subsystem > DSPLNK_SUBSYS_MAX) {
        qDebug().noquote() << "slot_MachineErrorStatus default UNSUPPORTED subsystem: " << subsystem;
        return;
    }

    switch (subsystem) {
    case DSPLNK_SUBSYS_BREW: {
        const int pos = position(BrewErrors, errorStatus);
        // The first-report flag lets the first known code through even if it equals the initial
        // value. A first "no error" thus still deactivates events that are active from before.
        // After that only changes pass, so a repeated report does not raise its event again.
        if (pos < 0 || (!m_errorFirstBrew && pos == m_brewError))
            return;
        qDebug().noquote() << "slot_MachineErrorStatus - BREW - firstTimeBrew: " << m_errorFirstBrew << " New: " << pos
                           << " Current: " << int(m_brewError);
        m_errorFirstBrew = false;
        // The cast relies on BrewErrors having the order of enum_BrewError.
        m_brewError = enum_BrewError(pos);
        const char *errorName = name<enum_BrewError>(pos);
        qDebug().noquote() << "Brew Error Status Changed to: " << errorName;
        emit signalBrewErrorStatusChanged();
        // A change from one error to another activates the new event and leaves the earlier one as
        // it is. The events end together when the board reports no error.
        if (m_brewError != BREW_ERROR_NONE) {
            if (BrewSystemEvents().at(pos) != DRAVEL_EVENT_ID_NONE) {
                EventManager.activate(BrewSystemEvents().at(pos));
                if (m_services.testLogAdd)
                    m_services.testLogAdd(200, QString::fromLatin1(errorName));
            }
        } else {
            deactivateAll(BrewSystemEvents());
        }
        // A cycle that ended in an error is logged as a failed dispense; a
        // cycle that ended without one is no failure.
        if (m_captureBrewCompleteDispenseErrorStatus && m_brewError != BREW_ERROR_NONE)
            EventLog.add(DRAVEL_EVENT_ID_DISPENSE_FAIL, EventLog_c::TRIGGER_END, 0, 0, m_LastRecipeName,
                         QString::number(m_LastDrinkSize), QString::fromLatin1(errorName), QStringLiteral("Brew Error"));
        // Cleared by the first accepted change, error or not, so a capture yields one failed
        // dispense at most. Repeated and unknown codes return earlier and leave it set.
        m_captureBrewCompleteDispenseErrorStatus = false;
        return;
    }
    case DSPLNK_SUBSYS_LEFT_GRINDER:
    case DSPLNK_SUBSYS_CENTER_GRINDER:
    case DSPLNK_SUBSYS_RIGHT_GRINDER: {
        static const char *const prefixes[] = {"slot_MachineErrorStatus - LEFT_GRINDER - firstTime: ",
                                               "slot_MachineErrorStatus - CENTER_GRINDER - firstTime: ",
                                               "slot_MachineErrorStatus - RIGHT_GRINDER - firstTime: "};
        static const char *const changed[] = {"Left Grinder Error Status Changed to: ", "Center Grinder Error Status Changed to: ",
                                              "Right Grinder Error Status Changed to: "};
        // Gives 0 to 2 and selects the log texts, the first-report flag, the stored status and the
        // events. The three subsystem codes must stay consecutive, in the order left, center,
        // right.
        const int g = subsystem - DSPLNK_SUBSYS_LEFT_GRINDER;
        const int pos = position(GrinderErrors, errorStatus);
        // Flag and status are kept per grinder, so the same error on a second grinder is not taken
        // for a repeat.
        if (pos < 0 || (!m_errorFirstGrinder[g] && pos == m_grinderData[g].errorStatus))
            return;
        qDebug().noquote() << prefixes[g] << m_errorFirstGrinder[g] << " New: " << pos << "  Current: " << int(m_grinderData[g].errorStatus);
        m_errorFirstGrinder[g] = false;
        m_grinderData[g].errorStatus = enum_GrinderError(pos);
        // A locked grinder at position 1 raises the overcurrent event at index 0, an open one at
        // position 2 the no-current event at index 1. Position 0 must not reach the second branch,
        // as it would read index -1.
        if (pos == GRINDER_ERROR_NONE)
            deactivateAll(GrinderEvents(g));
        else
            EventManager.activate(GrinderEvents(g).at(pos - 1));
        qDebug().noquote() << changed[g] << name<enum_GrinderError>(pos);
        emit signalGrinderErrorStatusChanged();
        return;
    }
    case DSPLNK_SUBSYS_WATER_PUMP: {
        const int pos = position(PumpErrors, errorStatus);
        if (pos < 0 || (!m_waterPumpFirstErrorMessage && pos == m_waterPumpError))
            return;
        qDebug().noquote() << "slot_MachineErrorStatus - Pump - firstTime: " << m_waterPumpFirstErrorMessage << " New: " << pos
                           << "  Current: " << int(m_waterPumpError);
        m_waterPumpFirstErrorMessage = false;
        m_waterPumpError = enum_WaterPumpError(pos);
        // "No error" ends all four pump events, whichever was raised. Other values are read with a
        // shift of one: the failed flow meter at position 4 takes index 3.
        if (pos == WATER_PUMP_ERROR_NONE) {
            for (const QString &e : {DRAVEL_EVENT_ID_WATER_PUMP_LOW_FLOW_BLOCKAGE, DRAVEL_EVENT_ID_WATER_PUMP_LOW_FLOW_SUPPLY,
                                     DRAVEL_EVENT_ID_WATER_PUMP_STALLED, DRAVEL_EVENT_ID_WATER_PUMP_FLOWMETER_FAIL})
                EventManager.deActivate(e);
        } else {
            EventManager.activate(PumpEvents().at(pos - 1));
        }
        qDebug().noquote() << "Water Pump Error Status Changed to: " << name<enum_WaterPumpError>(pos);
        emit signalWaterPumpErrorStatusChanged();
        return;
    }
    case DSPLNK_SUBSYS_PISTON: {
        const int pos = position(PistonErrors, errorStatus);
        if (pos < 0 || (!m_errorFirstPiston && pos == m_pistonError))
            return;
        qDebug().noquote() << "slot_MachineErrorStatus - PISTON - firstTime: " << m_errorFirstPiston << " New: " << pos
                           << "  Current: " << int(m_pistonError);
        m_errorFirstPiston = false;
        m_pistonError = enum_PistonError(pos);
        if (pos == PISTON_ERROR_NONE) {
            deactivateAll(PistonSystemEvents());
        } else if (PistonSystemEvents().at(pos) != DRAVEL_EVENT_ID_NONE) {
            // While the HVIO board is disconnected a piston error does not raise its event; an
            // active one is withdrawn instead. The error value is stored and signalled either way,
            // so the display still follows the board.
            if (m_HVIOConnectedStatus)
                EventManager.activate(PistonSystemEvents().at(pos));
            else
                EventManager.deActivate(PistonSystemEvents().at(pos));
        }
        qDebug().noquote() << "Piston Error Status Changed to: " << name<enum_PistonError>(pos);
        emit signalPistonErrorStatusChanged();
        return;
    }
    case DSPLNK_SUBSYS_SWIPER: {
        const int pos = position(SwiperErrors, errorStatus);
        if (pos < 0 || (!m_errorFirstSwiper && pos == m_swiperError))
            return;
        qDebug().noquote() << "slot_MachineErrorStatus - SWIPER - firstTime: " << m_errorFirstSwiper << " New: " << pos
                           << "  Current: " << int(m_swiperError);
        m_errorFirstSwiper = false;
        m_swiperError = enum_SwipeError(pos);
        // A missing swipe at position 2 raises DRAVEL_EVENT_ID_SWIPER_DID_NOT_EXTEND at index 1.
        // As with the pump, only the report of no error ends the events.
        if (pos == SWIPER_ERROR_NONE)
            deactivateAll(SwiperEvents());
        else
            EventManager.activate(SwiperEvents().at(pos - 1));
        qDebug().noquote() << "Swiper Error Status Changed to: " << name<enum_SwipeError>(pos);
        emit signalSwiperErrorStatusChanged();
        return;
    }
    // Subsystems below DSPLNK_SUBSYS_MAX without a case of their own end here without a log entry.
    default:
        return;
    }
}

// Reads the event registry on each call and keeps no state, so the answer follows events from any
// source. True means that the short circuit or the missing detection is active; an output without
// a row gives false.
bool ControlBoard_c::outputErrStatusGet(int output) const
{
    struct Row
    {
        int output;
        // Pointers to the id strings, not copies. The table is static and lives until the program
        // ends, so the strings must do so too.
        const QString *shorted;
        const QString *noDetect;
    };
    // Rows are found by their output number, so their order does not matter. An output must appear
    // only once, because the search stops at the first match.
    static const Row rows[] = {
        {OUTPUT_INLET, &DRAVEL_EVENT_ID_VALVE_INLET_SHORTED, &DRAVEL_EVENT_ID_VALVE_INLET_NO_DETECT},
        {OUTPUT_BREW_CHAMBER_FILL_VALVE, &DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_FILL_SHORTED, &DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_FILL_NO_DETECT},
        {OUTPUT_HOTWATER_BYPASS_VALVE, &DRAVEL_EVENT_ID_VALVE_HOTWATER_BYPASS_SHORTED, &DRAVEL_EVENT_ID_VALVE_HOTWATER_BYPASS_NO_DETECT},
        {OUTPUT_BREW_TANK_DRAIN_VALVE, &DRAVEL_EVENT_ID_VALVE_BREW_TANK_DRAIN_SHORTED, &DRAVEL_EVENT_ID_VALVE_BREW_TANK_DRAIN_NO_DETECT},
        {OUTPUT_BREW_CHAMBER_DISPENSE_VALVE, &DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_DISPENSE_SHORTED, &DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_DISPENSE_NO_DETECT},
        {OUTPUT_TOP_PISTON_VALVE, &DRAVEL_EVENT_ID_VALVE_TOP_PISTON_SHORTED, &DRAVEL_EVENT_ID_VALVE_TOP_PISTON_NO_DETECT},
        {OUTPUT_AMBIENT_VALVE, &DRAVEL_EVENT_ID_VALVE_AMBIENT_SHORTED, &DRAVEL_EVENT_ID_VALVE_AMBIENT_NO_DETECT},
        {OUTPUT_BREW_CHAMBER_DRAIN_VALVE, &DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_DRAIN_SHORTED, &DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_DRAIN_NO_DETECT},
        {OUTPUT_BREW_CHAMBER_VENT_VALVE, &DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_VENT_SHORTED, &DRAVEL_EVENT_ID_VALVE_BREW_CHAMBER_VENT_NO_DETECT},
        {OUTPUT_VALVE_CHILLER_IN, &DRAVEL_EVENT_ID_VALVE_CHILLER_IN_SHORTED, &DRAVEL_EVENT_ID_VALVE_CHILLER_IN_NO_DETECT},
        {OUTPUT_VALVE_CHILLER_OUT, &DRAVEL_EVENT_ID_VALVE_CHILLER_OUT_SHORTED, &DRAVEL_EVENT_ID_VALVE_CHILLER_OUT_NO_DETECT},
        {OUTPUT_VALVE_CHILLER_WATER, &DRAVEL_EVENT_ID_VALVE_CHILLER_WATER_SHORTED, &DRAVEL_EVENT_ID_VALVE_CHILLER_WATER_NO_DETECT},
        {OUTPUT_HOTWATER_DIRECT_VALVE, &DRAVEL_EVENT_ID_VALVE_HOTWATER_DIRECT_SHORTED, &DRAVEL_EVENT_ID_VALVE_HOTWATER_DIRECT_NO_DETECT},
        {OUTPUT_VALVE_CLEAN_INJECT, &DRAVEL_EVENT_ID_VALVE_CLEAN_INJECT_SHORTED, &DRAVEL_EVENT_ID_VALVE_CLEAN_INJECT_NO_DETECT},
        {OUTPUT_VALVE_CLEAN_RESERVOIR, &DRAVEL_EVENT_ID_VALVE_CLEAN_RESERVOIR_SHORTED, &DRAVEL_EVENT_ID_VALVE_CLEAN_RESERVOIR_NO_DETECT},
        {OUTPUT_VALVE_CLEAN_PICKUP, &DRAVEL_EVENT_ID_VALVE_CLEAN_PICKUP_SHORTED, &DRAVEL_EVENT_ID_VALVE_CLEAN_PICKUP_NO_DETECT},
    };
    for (const Row &r : rows) {
        if (r.output == output)
            return EventManager.isActive(*r.shorted) || EventManager.isActive(*r.noDetect);
    }
    return false;
}

// The place in the list stands for the output: the first entry is OUTPUT_UNDEFINED and OUTPUT_MAX
// is left out. Outputs without a row still add a false, since skipping them would shift all later
// entries. A new output before OUTPUT_MAX lengthens the list by itself but stays false until it
// has a row in outputErrStatusGet.
QVariantList ControlBoard_c::valveErrStatusGet() const
{
    QVariantList list;
    for (int output = OUTPUT_UNDEFINED; output < OUTPUT_MAX; ++output)
        list << outputErrStatusGet(output);
    return list;
}
