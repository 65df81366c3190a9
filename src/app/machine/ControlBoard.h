/*
 * Holds the machine's last known state in member fields, fed by slots that take the board's bytes
 * and numbers, and offers it to QML through properties and to C++ through getters. A report goes
 * from slot to field to notify signal; the readiness methods condense such state into a ready flag
 * and one reason code. Settings run the other way: a stored value, the figure last sent to the
 * board, and a verified flag for its echo. The store and counter-file pointers start out null, so
 * init() has to run before the settings and counters are used.
 */
#pragma once

// The display's model of the machine (global ControlBoard, QML "ControlBoard"):
// what the I/O and HVIO boards report (brew state, errors, inputs, doors,
// hoppers, grounds bin, tank temperatures, pressures, flows, currents,
// voltages, piston), the settings and calibrations pushed to the boards, the
// commands sent to them, readiness to dispense, counters, the test log and
// the service reports. It lives in the GUI thread; board data arrives as
// queued signals from the link thread.
//
// The implementation is split by area:
//   ControlBoard.cpp            construction, init, wiring, console commands
//   ControlBoardStatus.cpp      machine status per board subsystem
//   ControlBoardReadiness.cpp   dispense readiness
//   ControlBoardConnection.cpp  board connection status and event watch
//   ControlBoardInputs.cpp      digital inputs, doors, piston status
//   ControlBoardMeasured.cpp    measured values
//   ControlBoardErrors.cpp      machine errors
//   ControlBoardGroundsBin.cpp  grounds bin presence, fill estimate and full warnings
//   ControlBoardCommands.cpp    board commands, status polling, housekeeping tick
//   ControlBoardTankTemp.cpp    tank temperature settings, calibration offset, echoes
//   ControlBoardHoppers.cpp     bean hoppers: levels, empty alarms, thresholds
//   ControlBoardCounters.cpp    grinder, cycle, piston and water counters
//   ControlBoardFeatures.cpp    installed features, power-mode capability, machine voltage
//   ControlBoardDispense.cpp    hot and ambient water, cup lighting, the group save
//   ControlBoardTestLog.cpp     the test log database
//   ControlBoardReports.cpp     the six service reports of the test log
//   ControlBoardDataGroups.cpp  service data groups (DataGroupRxResults_c)
//   ControlBoardGrinderCal.cpp  grinder calibration

#include "FlushQueue.h"
#include "GroupSave.h"
#include "Seam.h"
#include "MachineTimer.h"

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QMutex;
class QSettings;
// The forward declarations are enough here because the header holds pointers to these types.
// QSqlDatabase is returned by value from testLogDatabase(), which a declaration allows, but a
// source file that defines or calls that method needs the complete type from Qt's SQL headers.
class QSqlDatabase;
class Settings_c;
class DataGroupRxResults_c;

// One object owns every field below and, apart from m_counterFileLock for the counter files, no
// lock in the class guards them. Code on another thread must therefore reach the model through
// queued signals, not by calling a getter or setter. QObject forbids copying, so pass the model by
// pointer or reference.
class ControlBoard_c : public QObject
{
    Q_OBJECT

public:
    // ---- enumerations (QML reads them through the type ControlBoard_c)
    enum enum_BrewState {
        // The order matters, because the board's status codes run in parallel one higher:
        // BREW_STATE_PAUSE is 1 and the board's pause code 2, BREW_STATE_PISTON_RESET is 30 and
        // the board's 31. Idle breaks the pattern, being 0 on both sides, and board code 1 (not
        // idle) has no brew state. A state inserted in the middle shifts every later one against
        // the board's numbering.
        BREW_STATE_IDLE = 0, BREW_STATE_PAUSE, BREW_STATE_START, BREW_STATE_PREFLUSH_INIT, BREW_STATE_PREFLUSH_WAIT,
        BREW_STATE_GRIND_INIT, BREW_STATE_GRIND_WAIT, BREW_STATE_CLOSE_INIT, BREW_STATE_CHAMBER_ADJUST,
        BREW_STATE_CLOSE_WAIT, BREW_STATE_INFUSE_INIT, BREW_STATE_INFUSE_WAIT, BREW_STATE_DWELL_INIT,
        BREW_STATE_DWELL_WAIT, BREW_STATE_PUMP_INIT, BREW_STATE_PUMP_WAIT, BREW_STATE_PUSH_OUT_INIT,
        BREW_STATE_PUSH_OUT_WAIT, BREW_STATE_PULLUP_INIT, BREW_STATE_PULLUP_WAIT, BREW_STATE_DRAIN_INIT,
        BREW_STATE_DRAIN_WAIT, BREW_STATE_EJECT_INIT, BREW_STATE_EJECT_INSIDE_WAIT, BREW_STATE_EJECT_OUTSIDE_WAIT,
        BREW_STATE_EJECT_WAIT, BREW_STATE_EJECT_SWIPE, BREW_STATE_EJECT_FLUSH, BREW_STATE_CLEANUP_INIT,
        BREW_STATE_CLEANUP_DRAIN, BREW_STATE_PISTON_RESET, BREW_STATE_COUNT
    };
    // Q_ENUM registers the enumerators with Qt's meta-object system, which is what lets QML use
    // their names and lets code turn a value into text. It has to stand inside the class and after
    // the enumeration it names.
    Q_ENUM(enum_BrewState)
    enum enum_BrewError {
        // The values 1 to 8 agree with the board's error codes 1 to 8, but the last two do not:
        // piston-not-closed is 9 here and 33 on the board, pump-flow-limit 10 here and 37 there. A
        // plain cast from a board code would turn 9, a locked grinder, into piston-not-closed.
        BREW_ERROR_NONE = 0, BREW_ERROR_NO_LATCH, BREW_ERROR_GRIND_TIMEOUT, BREW_ERROR_PISTON_MOVE_TIMEOUT,
        BREW_ERROR_PUMP_TIMEOUT, BREW_ERROR_PUSHOUT_TIMEOUT, BREW_ERROR_NO_SWIPE, BREW_ERROR_NO_SWIPE_RETURN,
        BREW_ERROR_PISTON_NOT_READY, BREW_ERROR_PISTON_NOT_CLOSED, BREW_ERROR_PUMP_FLOW_LIMIT, BREW_ERROR_COUNT
    };
    Q_ENUM(enum_BrewError)
    enum enum_DigitalInput {
        // The numbers index m_inputFirst and m_inputPrev, which have INPUT_DIGITAL_MAX = 15
        // entries. The gaps at 7, 8 and 11 have entries there too, although no name is given to
        // them. Raising the maximum means extending both initialiser lists, since entries left out
        // would start as false and 0 instead of true and 3.
        INPUT_DIGITAL_FIRST = 0, INPUT_DIGITAL_GROUNDS_BIN = 0, INPUT_DIGITAL_HOME_SWITCH = 1,
        INPUT_DIGITAL_SWIPER_SWITCH = 2, INPUT_DIGITAL_HOPPER_DETECT_LEFT_SWITCH = 3,
        INPUT_DIGITAL_HOPPER_DETECT_CENTER_SWITCH = 4, INPUT_DIGITAL_HOPPER_DETECT_RIGHT_SWITCH = 5,
        INPUT_DIGITAL_DRIP_TRAY_SWITCH = 6, INPUT_DIGITAL_AUTO_CLEAN_LIQUID_TANK_FULL = 9,
        INPUT_DIGITAL_AUTO_CLEAN_LIQUID_TANK_LOW = 10, INPUT_DIGITAL_AUTO_CLEAN_DETECT = 12,
        INPUT_DIGITAL_CLEAN_TAB_DETECT_STATUS = 13, INPUT_DIGITAL_LOW_POWER_MODE_DETECT = 14, INPUT_DIGITAL_MAX = 15
    };
    Q_ENUM(enum_DigitalInput)
    enum enum_GroupRxModes {
        // A mode arrives as a quint16 through slot_DataGroupRxModeSet, while the names cover 0 to
        // 4 only. The current one is kept in m_GroupDataRxMode, which starts at NONE.
        GROUP_RX_MODE_NONE = 0, GROUP_RX_MODE_SENSOR, GROUP_RX_MODE_TORQUE, GROUP_RX_MODE_PRESSURE, GROUP_RX_MODE_BREW
    };
    Q_ENUM(enum_GroupRxModes)
    // The enumerations the board's bytes are cast to (inputs, piston, door,
    // tank fill and heater states) have a fixed type, so a byte outside the
    // enumerators is a value the handlers test and log, never undefined.
    enum enum_DigitalInputStatus : int {
        // Many names share four numbers, so the meaning depends on the input: 1 is open, not at
        // home, not detected or inactive, and 2 is closed, at home, detected or active. A lookup
        // from number to name cannot tell the aliases apart. Compare against the name that fits
        // the input, and treat 0 as no information, not as open.
        INPUT_DIGITAL_NOT_SUPPORTED = 0, INPUT_DIGITAL_NOT_DEFINED = 0, INPUT_DIGITAL_DISABLED = 1,
        INPUT_DIGITAL_OPEN = 1, INPUT_DIGITAL_NOT_AT_HOME = 1, INPUT_DIGITAL_NOT_DETECTED = 1,
        INPUT_DIGITAL_INACTIVE = 1, INPUT_DIGITAL_ENABLED = 2, INPUT_DIGITAL_CLOSED = 2, INPUT_DIGITAL_AT_HOME = 2,
        INPUT_DIGITAL_DETECTED = 2, INPUT_DIGITAL_ACTIVE = 2, INPUT_DIGITAL_RESERVED = 3
    };
    Q_ENUM(enum_DigitalInputStatus)
    enum enum_PressureInput { INPUT_PRESSURE_FIRST = 0, INPUT_PRESSURE_WATERPUMP = 0, INPUT_PRESSURE_BREW = 1, INPUT_PRESSURE_MAX = 2 };
    Q_ENUM(enum_PressureInput)
    enum enum_FreqInput { INPUT_FREQ_FIRST = 0, INPUT_FREQ_FLOW_METER = 0, INPUT_FREQ_MAX = 1 };
    Q_ENUM(enum_FreqInput)
    enum enum_Output {
        // Outputs 1 to 17 stand before the mark OUTPUT_FIRST_PWM_OUTPUT = 18, whose number the
        // shaker motor shares. These are output numbers, not valve bits: the hot-water bypass is
        // output 3 here but bit 0x4 in the WP_VALVE masks.
        OUTPUT_UNDEFINED = 0, OUTPUT_FIRST_ONOFF = 1, OUTPUT_INLET = 1, OUTPUT_BREW_CHAMBER_FILL_VALVE = 2,
        OUTPUT_HOTWATER_BYPASS_VALVE = 3, OUTPUT_BREW_TANK_DRAIN_VALVE = 4, OUTPUT_BREW_CHAMBER_DISPENSE_VALVE = 5,
        OUTPUT_TOP_PISTON_VALVE = 6, OUTPUT_AMBIENT_VALVE = 7, OUTPUT_BREW_CHAMBER_DRAIN_VALVE = 8,
        OUTPUT_BREW_CHAMBER_VENT_VALVE = 9, OUTPUT_WATER_PUMP = 10, OUTPUT_HEATER_SSR1 = 11, OUTPUT_HEATER_SSR2 = 12,
        OUTPUT_HEATER_SSR3 = 13, OUTPUT_HEATER_SSR4 = 14, OUTPUT_GRINDER_1_RELAY = 15, OUTPUT_GRINDER_2_RELAY = 16,
        OUTPUT_GRINDER_3_RELAY = 17, OUTPUT_FIRST_PWM_OUTPUT = 18, OUTPUT_BREW_CHAMBER_SHAKER_MOTOR = 18,
        OUTPUT_VALVE_CHILLER_IN = 19, OUTPUT_VALVE_CHILLER_OUT = 20, OUTPUT_VALVE_CHILLER_WATER = 21,
        OUTPUT_GRINDER_1_REVERSE = 22, OUTPUT_GRINDER_2_REVERSE = 23, OUTPUT_GRINDER_3_REVERSE = 24,
        OUTPUT_HOTWATER_DIRECT_VALVE = 25, OUTPUT_VALVE_CLEAN_INJECT = 26, OUTPUT_VALVE_CLEAN_RESERVOIR = 27,
        OUTPUT_VALVE_CLEAN_PICKUP = 28, OUTPUT_EXTRA_4 = 29, OUTPUT_EXTRA_5 = 30, OUTPUT_MAX = 31
    };
    Q_ENUM(enum_Output)
    enum enum_PistonCommand {
        // The commands count from 0 to 15 and then jump to 254 for going to a location, so the
        // enumeration is not a dense range and cannot size an array. pistonCommandSet has location
        // and speed arguments that default to 0, which lets the simple commands be called with the
        // number alone.
        PISTON_CMD_STOP = 0, PISTON_CMD_INITIALIZE, PISTON_CMD_HOME, PISTON_CMD_PUSH_OUT_FAST, PISTON_CMD_LATCHED,
        PISTON_CMD_CLOSED, PISTON_CMD_UP_NO_SWIPE, PISTON_CMD_MANUAL_UP, PISTON_CMD_MANUAL_DOWN,
        PISTON_CMD_MOTOR_DISABLE, PISTON_CMD_MOTOR_ENABLE, PISTON_CMD_PUSH_OUT_SLOW, PISTON_CMD_SWIPER_REMOVE,
        PISTON_CMD_NEAR_CLOSE, PISTON_CMD_LATCH_TEST, PISTON_CMD_PRESSURE_TEST, PISTON_CMD_GOTO_LOCATION = 254
    };
    Q_ENUM(enum_PistonCommand)
    enum enum_PistonStatus : int {
        // PISTON_STATUS_MAX is 7 and is no position. It doubles as the starting value of
        // m_prevPistonStatus, so the first real status, 0 to 6, always differs from the remembered
        // one.
        PISTON_STATUS_UNKNOWN = 0, PISTON_STATUS_HOME, PISTON_STATUS_OUT_OF_CHAMBER, PISTON_STATUS_IN_CHAMBER,
        PISTON_STATUS_LATCHED, PISTON_STATUS_BOTTOM, PISTON_STATUS_SWIPER_REMOVE, PISTON_STATUS_MAX
    };
    Q_ENUM(enum_PistonStatus)
    enum enum_PistonError {
        // These numbers differ from the board's error codes by an offset that changes along the
        // list. Codes 14 to 29 stand for 1 to 16 (minus 13, so 17 is the seek-home timeout 4), and
        // 34 to 36 stand for 17 to 19 (minus 17). The later ones are scattered, for instance 38
        // for the motor configuration error 20 and 64 for the stall at the swiper 25.
        PISTON_ERROR_NONE = 0, PISTON_ERROR_CMD_WHILE_UKNOWN, PISTON_ERROR_HOME_NOT_OPEN,
        PISTON_ERROR_STALL_UP_NOT_HOME, PISTON_ERROR_TIMEOUT_SEEK_HOME, PISTON_ERROR_TIMEOUT_SEEK_BOTTOM,
        PISTON_ERROR_TIMEOUT_LOCATING, PISTON_ERROR_STALL_DOWN_NO_LATCH, PISTON_ERROR_STALL_DOWN_OUTSIDE,
        PISTON_ERROR_STALL_DOWN_CHAMBER_ENTRY, PISTON_ERROR_STALL_DOWN_ORING_ENTRY, PISTON_ERROR_STALL_DOWN_LATCHED,
        PISTON_ERROR_STALL_UP_LATCHED, PISTON_ERROR_STALL_UP_AT_LATCH, PISTON_ERROR_STALL_UP_INSIDE,
        PISTON_ERROR_STALL_UP_AT_HOME, PISTON_ERROR_STALL_UP_OUTSIDE, PISTON_ERROR_INIT_NO_LATCH,
        PISTON_ERROR_INIT_FAIL, PISTON_ERROR_COMM_FAIL, PISTON_ERROR_MOTOR_CFG, PISTON_ERROR_INIT_PRESSURE,
        PISTON_ERROR_STALL_DOWN_AT_SWIPER, PISTON_ERROR_HOME_NOT_DETECTED, PISTON_ERROR_INITIALIZE_PENDING,
        PISTON_ERROR_STALL_UP_AT_SWIPER, PISTON_ERROR_COUNT
    };
    Q_ENUM(enum_PistonError)
    enum enum_SwipeError { SWIPER_ERROR_NONE = 0, SWIPER_ERROR_NOT_FOUND, SWIPER_ERROR_NO_SWIPE, SWIPER_ERROR_NO_RETURN };
    Q_ENUM(enum_SwipeError)
    enum enum_WaterPumpError {
        // The first three errors are the board's codes 11 to 13 less 10, but the flow-meter
        // failure is 4 here and 41 on the board. It needs its own case in any conversion.
        WATER_PUMP_ERROR_NONE = 0, WATER_PUMP_ERROR_LOW_FLOW_BLOCKAGE, WATER_PUMP_ERROR_PUMP_STALL,
        WATER_PUMP_ERROR_LOW_FLOW_SUPPLY, WATER_PUMP_ERROR_FLOWMETER_FAIL
    };
    Q_ENUM(enum_WaterPumpError)
    enum enum_DoorStatus : int { DOOR_STATUS_UNSUPPORTED = 0, DOOR_STATUS_OPEN, DOOR_STATUS_CLOSED, DOOR_STATUS_RESERVED };
    Q_ENUM(enum_DoorStatus)
    enum enum_TankMode {
        // The modes choose between several target temperatures: the stored set point for brewing,
        // CLEANING_TEMPERATURE_C for cleaning, and the energy saver's and scheduler's figures from
        // the services. m_TankMode starts at brew.
        TANK_TEMP_MODE_BREW = 0, TANK_TEMP_MODE_CLEANING, TANK_TEMP_MODE_ENERGY_SAVER, TANK_TEMP_MODE_SCHEDULER, TANK_TEMP_MODE_OFF
    };
    Q_ENUM(enum_TankMode)
    enum enum_DripTrayStatus { DRIP_TRAY_STATUS_REMOVED = 0, DRIP_TRAY_STATUS_INSTALLED, DRIP_TRAY_STATUS_UNKNOWN };
    // Removed is 0 here, while the raw input statuses use 0 for not supported and 1 and 2 for the
    // two switch positions. A pin level therefore has to be translated, not cast. UNKNOWN is
    // neither installed nor removed, so both isDripTray tests answer false for it.
    Q_ENUM(enum_DripTrayStatus)
    enum enum_HopperPosition { HOPPER_LEFT = 0, HOPPER_CENTER, HOPPER_RIGHT, HOPPER_MAX, HOPPER_ALL = 255 };
    // HOPPER_MAX = 3 sizes m_hopperData and HOPPER_ALL = 255 is a wildcard, never an index.
    // Positions run in the same order as the grinders, so left, center and right are 0, 1 and 2 in
    // both enumerations.
    Q_ENUM(enum_HopperPosition)
    enum enum_Grinder { GRINDER_LEFT = 0, GRINDER_CENTER, GRINDER_RIGHT, GRINDER_MAX };
    Q_ENUM(enum_Grinder)
    enum enum_GrinderError {
        GRINDER_ERROR_NONE = 0, GRINDER_ERROR_OVERCURRENT, GRINDER_ERROR_NOCURRENT, GRINDER_ERROR_HOPPER_REMOVED, GRINDER_ERROR_MAX
    };
    Q_ENUM(enum_GrinderError)
    enum enum_GrinderStatus { GRINDER_STATUS_IDLE = 0, GRINDER_STATUS_READY, GRINDER_STATUS_TURNING, GRINDER_STATUS_CLEANUP };
    // The board reports the last three as codes 32, 33 and 34, which is this number plus 31:
    // turning is 2 here and 33 there. Idle is 0 in both.
    Q_ENUM(enum_GrinderStatus)
    enum enum_GrinderCalState {
        // PAUSED says nothing about the step that was under way. The model keeps
        // m_grinderCalPausedState beside m_grinderCalState, since a single field could not hold
        // both the pause and the step to return to.
        GRINDER_CAL_IDLE = 0, GRINDER_CAL_GRINDER_ON_WAIT, GRINDER_CAL_GRINDER_ON, GRINDER_CAL_PISTON_GO_TO_PUSH_OUT_WAIT,
        GRINDER_CAL_PISTON_GO_TO_PUSH_OUT, GRINDER_CAL_PISTON_GO_HOME_WAIT, GRINDER_CAL_PAUSED, GRINDER_CAL_STATE_MAX
    };
    Q_ENUM(enum_GrinderCalState)
    enum enum_HopperLevelStatus { HOPPER_LEVEL_UNSUPPORTED = 0, HOPPER_LEVEL_EMPTY, HOPPER_LEVEL_FULL };
    Q_ENUM(enum_HopperLevelStatus)
    enum enum_TankFillControlState : int {
        TANK_FILL_CONTROL_STATE_INIT = 0, TANK_FILL_CONTROL_STATE_TANK_FULL, TANK_FILL_CONTROL_STATE_TANK_NOT_FULL,
        TANK_FILL_CONTROL_STATE_DISABLED, TANK_FILL_CONTROL_STATE_MANUAL_OVERRIDE
    };
    Q_ENUM(enum_TankFillControlState)
    enum enum_TankIndex { TANK_FINISH = 0, TANK_PRE_HEAT = 1, TANK_INLET = 2, TANK_LAST = 2, TANK_MAX = 3, TANK_ALL = 255 };
    // The tanks are numbered from the finish tank backwards: finish 0, pre-heat 1, inlet 2.
    // TANK_LAST is the last valid index and TANK_MAX the array size, so a loop runs below TANK_MAX
    // or up to and including TANK_LAST. TANK_ALL = 255 must be dealt with before a tank number is
    // used as an index.
    Q_ENUM(enum_TankIndex)
    enum enum_VoltageIndex {
        // The first four entries, 0 to 3, belong to the I/O board and the next six, 4 to 9, to the
        // HVIO board. VOLTAGES_MAX = 10 sizes m_VoltageList, and the order is also the index order
        // for anything that addresses a rail by number.
        VOLTAGES_IO_5VI = 0, VOLTAGES_IO_5VP, VOLTAGES_IO_24V, VOLTAGES_IO_BREW_MOTOR, VOLTAGES_HVIO_5VI,
        VOLTAGES_HVIO_5VP, VOLTAGES_HVIO_16V, VOLTAGES_HVIO_24VI, VOLTAGES_HVIO_24VP, VOLTAGES_HVIO_48V,
        VOLTAGES_MAX, VOLTAGES_ALL = 255
    };
    Q_ENUM(enum_VoltageIndex)
    enum enum_HeaterControlState : int { HEATER_CONTROL_NOT_SUPPORTED = 0, HEATER_CONTROL_OFF, HEATER_CONTROL_ON, HEATER_CONTROL_RESERVED };
    Q_ENUM(enum_HeaterControlState)
    enum enum_HeaterControlStatus {
        // This is the reason behind a heater's state, not the state itself. On and off are told by
        // enum_HeaterControlState, where off is 1, whereas here off is 4 and 0 means no complaint.
        HEATER_CONTROL_STATUS_OK = 0, HEATER_CONTROL_STATUS_SENSOR_OPEN, HEATER_CONTROL_STATUS_SENSOR_SHORT,
        HEATER_CONTROL_STATUS_HEAT_TOO_LONG, HEATER_CONTROL_STATUS_OFF, HEATER_CONTROL_STATUS_OVER_TEMP,
        HEATER_CONTROL_STATUS_TEST_FAIL, HEATER_CONTROL_STATUS_LOW_VOLTAGE, HEATER_CONTROL_STATUS_UNEXPECTED_POWER,
        HEATER_CONTROL_STATUS_MAX
    };
    Q_ENUM(enum_HeaterControlStatus)
    enum enum_GroundsBinStatus { GROUNDS_BIN_NOT_INSTALLED = 1, GROUNDS_BIN_INSTALLED = 2 };
    // There is no name for 0, yet m_groundsBinStatus starts at 0. Until a status is set the bin is
    // thus neither installed nor not installed by these numbers, and a test for one is not the
    // negation of a test for the other.
    Q_ENUM(enum_GroundsBinStatus)
    enum enum_GroundsBinFullStatus {
        GROUNDS_BIN_FULL_STATUS_UNSUPPORTED = 0, GROUNDS_BIN_FULL_STATUS_NOT_FULL, GROUNDS_BIN_FULL_STATUS_FULL
    };
    Q_ENUM(enum_GroundsBinFullStatus)
    enum enum_ValveStatus { VALVE_STATUS_OFF = 0, VALVE_STATUS_ON, VALVE_STATUS_MAX };
    Q_ENUM(enum_ValveStatus)
    enum enum_DispenseReadyStatus {
        // One value names one reason, so when several things block a drink, only one can be shown.
        // The grinder reasons come in pairs from 9 on, overcurrent then no current: the right
        // grinder (index 2) starts at 9 + 2 × 2 = 13. The hopper reasons are 17 plus the position.
        // The maximum, 22, serves as a value no real reason has.
        DISPENSE_STATUS_READY = 0, DISPENSE_STATUS_DISPENSING_BEVERAGE, DISPENSE_STATUS_BREW_TANK_HEATING,
        DISPENSE_STATUS_HEATER_CONTROL_DISABLED, DISPENSE_STATUS_GROUNDS_BIN_FULL, DISPENSE_STATUS_GROUNDS_BIN_NOT_PRESENT,
        DISPENSE_STATUS_DOOR_NOT_CLOSED, DISPENSE_STATUS_TANK_FILL_NOT_FULL, DISPENSE_STATUS_CONTROL_BOARD_LOST,
        DISPENSE_STATUS_LEFT_GRINDER_OVERCURRENT, DISPENSE_STATUS_LEFT_GRINDER_NOCURRENT,
        DISPENSE_STATUS_CENTER_GRINDER_OVERCURRENT, DISPENSE_STATUS_CENTER_GRINDER_NOCURRENT,
        DISPENSE_STATUS_RIGHT_GRINDER_OVERCURRENT, DISPENSE_STATUS_RIGHT_GRINDER_NOCURRENT,
        DISPENSE_STATUS_PISTON_NOT_HOME, DISPENSE_STATUS_SWIPER_NOT_HOME, DISPENSE_STATUS_LEFT_HOPPER_NOT_DETECTED,
        DISPENSE_STATUS_CENTER_HOPPER_NOT_DETECTED, DISPENSE_STATUS_RIGHT_HOPPER_NOT_DETECTED,
        DISPENSE_STATUS_DRIP_TRAY_REMOVED, DISPENSE_STATUS_CLEAN_RINSE_BLOCKING, DISPENSE_STATUS_MAX
    };
    Q_ENUM(enum_DispenseReadyStatus)
    enum enum_MachineVoltage { MACHINE_VOLTAGE_120 = 0, MACHINE_VOLTAGE_208, MACHINE_VOLTAGE_230, MACHINE_VOLTAGE_240, MACHINE_VOLTAGE_MAX };
    // These are codes, not volts: 208 V is 1 and 230 V is 2. The pair m_machineVoltageSent and
    // m_machineVoltageFrequencySent starts at 1 and 0, that is 208 V and 60 Hz.
    Q_ENUM(enum_MachineVoltage)
    // The letters of these names are as the screens and logs know them.
    enum enum_MachineVoltageFrequency { MACHINE_VOLTAGE_FREQUECY_60HZ = 0, MACHINE_VOLTAGE_FREQUENCY_50HZ, MACHINE_VOLTAGE_FREQUNCY_MAX };
    Q_ENUM(enum_MachineVoltageFrequency)
    enum enum_LowPowerFeatureInstalled { POWER_FEATURE_UNDEFINED = 0, POWER_FEATURE_NOT_DETECTED, POWER_FEATURE_DETECTED, POWER_FEATURE_MAX };
    // Undefined and not detected are kept apart so that a machine that has not yet learned about
    // the feature can be told from one that knows it is missing. lowPowerModeCapableGet answers
    // false for both.
    Q_ENUM(enum_LowPowerFeatureInstalled)

    // Board subsystem numbers carried in status and error elements.
    enum enum_DspLnk_Subsystem {
        // The three grinders are 1 to 3 here but 0 to 2 in enum_Grinder, so a grinder index is the
        // subsystem number less one: the right grinder is subsystem 3 and index 2. Subtract only
        // after checking that the subsystem is a grinder.
        DSPLNK_SUBSYS_BREW = 0, DSPLNK_SUBSYS_LEFT_GRINDER, DSPLNK_SUBSYS_CENTER_GRINDER, DSPLNK_SUBSYS_RIGHT_GRINDER,
        DSPLNK_SUBSYS_WATER_PUMP, DSPLNK_SUBSYS_PISTON, DSPLNK_SUBSYS_SWIPER, DSPLNK_SUBSYS_SYS_SERVICE,
        DSPLNK_SUBSYS_SYS_LIQ_AUTO_CLEAN, DSPLNK_SUBSYS_MAX
    };
    Q_ENUM(enum_DspLnk_Subsystem)
    // Board status codes of element 368.
    enum enum_DspLnk_MachineStatus {
        // The codes are written out because they are wire values with holes: 35 to 40 and 49 have
        // no name. A value below COUNT = 53 is therefore not proof of a known status. UNDEFINED =
        // 255 is the largest value a status byte can carry.
        DSPLNK_MACHINE_STATUS_IDLE = 0, DSPLNK_MACHINE_STATUS_NOT_IDLE = 1, DSPLNK_MACHINE_STATUS_BREW_PAUSE = 2,
        DSPLNK_MACHINE_STATUS_BREW_START = 3, DSPLNK_MACHINE_STATUS_BREW_PREFLUSH_INIT = 4,
        DSPLNK_MACHINE_STATUS_BREW_PREFLUSH_WAIT = 5, DSPLNK_MACHINE_STATUS_BREW_GRIND_INIT = 6,
        DSPLNK_MACHINE_STATUS_BREW_GRIND_WAIT = 7, DSPLNK_MACHINE_STATUS_BREW_CLOSE_INIT = 8,
        DSPLNK_MACHINE_STATUS_BREW_CHAMBER_ADJUST = 9, DSPLNK_MACHINE_STATUS_BREW_CLOSE_WAIT = 10,
        DSPLNK_MACHINE_STATUS_BREW_INFUSE_INIT = 11, DSPLNK_MACHINE_STATUS_BREW_INFUSE_WAIT = 12,
        DSPLNK_MACHINE_STATUS_BREW_DWELL_INIT = 13, DSPLNK_MACHINE_STATUS_BREW_DWELL_WAIT = 14,
        DSPLNK_MACHINE_STATUS_BREW_PUMP_INIT = 15, DSPLNK_MACHINE_STATUS_BREW_PUMP_WAIT = 16,
        DSPLNK_MACHINE_STATUS_BREW_PUSH_OUT_INIT = 17, DSPLNK_MACHINE_STATUS_BREW_PUSH_OUT_WAIT = 18,
        DSPLNK_MACHINE_STATUS_BREW_PULLUP_INIT = 19, DSPLNK_MACHINE_STATUS_BREW_PULLUP_WAIT = 20,
        DSPLNK_MACHINE_STATUS_BREW_DRAIN_INIT = 21, DSPLNK_MACHINE_STATUS_BREW_DRAIN_WAIT = 22,
        DSPLNK_MACHINE_STATUS_BREW_EJECT_INIT = 23, DSPLNK_MACHINE_STATUS_BREW_EJECT_INSIDE_WAIT = 24,
        DSPLNK_MACHINE_STATUS_BREW_EJECT_OUTSIDE_WAIT = 25, DSPLNK_MACHINE_STATUS_BREW_EJECT_WAIT = 26,
        DSPLNK_MACHINE_STATUS_BREW_EJECT_SWIPE = 27, DSPLNK_MACHINE_STATUS_BREW_EJECT_FLUSH = 28,
        DSPLNK_MACHINE_STATUS_BREW_CLEANUP_INIT = 29, DSPLNK_MACHINE_STATUS_BREW_CLEANUP_DRAIN = 30,
        DSPLNK_MACHINE_STATUS_BREW_PISTON_RESET = 31, DSPLNK_MACHINE_STATUS_GRINDER_READY = 32,
        DSPLNK_MACHINE_STATUS_GRINDER_TURNING = 33, DSPLNK_MACHINE_STATUS_GRINDER_CLEAN_UP = 34,
        DSPLNK_MACHINE_STATUS_WAITING_FOR_DOOR = 41, DSPLNK_MACHINE_STATUS_WAITING_FOR_DRIP_TRAY = 42,
        DSPLNK_MACHINE_STATUS_DRAINING = 43, DSPLNK_MACHINE_STATUS_COOLING = 44, DSPLNK_MACHINE_STATUS_RESETTING = 45,
        DSPLNK_MACHINE_STATUS_SENSOR_TEST = 46, DSPLNK_MACHINE_STATUS_TORQUE_TEST = 47,
        DSPLNK_MACHINE_STATUS_PRESSURE_TEST = 48, DSPLNK_MACHINE_STATUS_RAVO_WAIT_DOOR = 50,
        DSPLNK_MACHINE_STATUS_RAVO_WAIT_DRIP_TRAY = 51, DSPLNK_MACHINE_STATUS_RAVO_IN_PROCESS = 52,
        DSPLNK_MACHINE_STATUS_COUNT = 53, DSPLNK_MACHINE_STATUS_UNDEFINED = 255
    };
    Q_ENUM(enum_DspLnk_MachineStatus)
    // Board error codes of element 620.
    enum enum_DspLnk_MachineErrors {
        // One flat list covers all subsystems, in the order the codes were assigned and not
        // grouped: piston errors lie at 14 to 29, 34 to 36, 38 to 40, 43, 44 and 64. The model's
        // own error enumerations number each subsystem from 0, so every code must be mapped to its
        // subsystem's value. The numbers are part of the link's protocol and must not be
        // renumbered.
        DSPLNK_MACHINE_ERROR_NO_ERROR = 0,
        DSPLNK_MACHINE_ERROR_BREW_NO_LATCH = 1,
        DSPLNK_MACHINE_ERROR_BREW_GRIND_TIMEOUT = 2,
        DSPLNK_MACHINE_ERROR_BREW_PISTON_MOVE_TIMEOUT = 3,
        DSPLNK_MACHINE_ERROR_BREW_PUMP_TIMEOUT = 4,
        DSPLNK_MACHINE_ERROR_BREW_PUSHOUT_TIMEOUT = 5,
        DSPLNK_MACHINE_ERROR_BREW_NO_SWIPE = 6,
        DSPLNK_MACHINE_ERROR_BREW_NO_SWIPE_RETURN = 7,
        DSPLNK_MACHINE_ERROR_BREW_PISTON_NOT_READY = 8,
        DSPLNK_MACHINE_ERROR_GRINDER_LOCKED = 9,
        DSPLNK_MACHINE_ERROR_GRINDER_OPEN = 10,
        DSPLNK_MACHINE_ERROR_WATER_PUMP_LOW_FLOW_DUE_TO_BLOCKAGE = 11,
        DSPLNK_MACHINE_ERROR_WATER_PUMP_STALL = 12,
        DSPLNK_MACHINE_ERROR_WATER_PUMP_LOW_FLOW_DUE_TO_WATER_SUPPLY = 13,
        DSPLNK_MACHINE_ERROR_PISTON_POSITION_UNKNOWN = 14,
        DSPLNK_MACHINE_ERROR_PISTON_HOME_NOT_OPEN = 15,
        DSPLNK_MACHINE_ERROR_PISTON_STALL_UP_NOT_HOME = 16,
        DSPLNK_MACHINE_ERROR_PISTON_TIMEOUT_SEEK_HOME = 17,
        DSPLNK_MACHINE_ERROR_PISTON_TIMEOUT_SEEK_BOTTOM = 18,
        DSPLNK_MACHINE_ERROR_PISTON_TIMEOUT_LOCATING = 19,
        DSPLNK_MACHINE_ERROR_PISTON_STALL_DOWN_NO_LATCH = 20,
        DSPLNK_MACHINE_ERROR_PISTON_STALL_DOWN_OUTSIDE = 21,
        DSPLNK_MACHINE_ERROR_PISTON_STALL_DOWN_CHAMBER_ENTRY = 22,
        DSPLNK_MACHINE_ERROR_PISTON_STALL_DOWN_ORING_ENTRY = 23,
        DSPLNK_MACHINE_ERROR_PISTON_STALL_DOWN_LATCHED = 24,
        DSPLNK_MACHINE_ERROR_PISTON_STALL_UP_LATCHED = 25,
        DSPLNK_MACHINE_ERROR_PISTON_STALL_UP_AT_LATCH = 26,
        DSPLNK_MACHINE_ERROR_PISTON_STALL_UP_INSIDE = 27,
        DSPLNK_MACHINE_ERROR_PISTON_STALL_UP_AT_HOME = 28,
        DSPLNK_MACHINE_ERROR_PISTON_STALL_UP_OUTSIDE = 29,
        DSPLNK_MACHINE_ERROR_SWIPER_NOT_FOUND = 30,
        DSPLNK_MACHINE_ERROR_SWIPER_NO_SWIPE = 31,
        DSPLNK_MACHINE_ERROR_SWIPER_NO_RETURN = 32,
        DSPLNK_MACHINE_ERROR_BREW_PISTON_NOT_CLOSED = 33,
        DSPLNK_MACHINE_ERROR_PISTON_INIT_NO_LATCH = 34,
        DSPLNK_MACHINE_ERROR_PISTON_INIT_FAIL = 35,
        DSPLNK_MACHINE_ERROR_PISTON_COMM_FAIL = 36,
        DSPLNK_MACHINE_ERROR_BREW_PUMP_FLOW_LIMIT = 37,
        DSPLNK_MACHINE_ERROR_PISTON_MOTOR_CFG = 38,
        DSPLNK_MACHINE_ERROR_PISTON_INIT_PRESSURE = 39,
        DSPLNK_MACHINE_ERROR_PISTON_STALL_DOWN_AT_SWIPER = 40,
        DSPLNK_MACHINE_ERROR_WATER_PUMP_FLOWMETER_FAIL = 41,
        DSPLNK_MACHINE_ERROR_HOPPER_REMOVED_WHILE_GRINDING = 42,
        DSPLNK_MACHINE_ERROR_PISTON_HOME_NOT_DETECTED = 43,
        DSPLNK_MACHINE_ERROR_PISTON_INIT_PENDING = 44,
        DSPLNK_MACHINE_ERROR_TANK_DRAIN_WITH_INLET_CONNECTED_AND_SUPPLY_ON = 45,
        DSPLNK_MACHINE_ERROR_TANK_DRAIN_WITH_INLET_BLOCKED = 46,
        DSPLNK_MACHINE_ERROR_TANK_DRAIN_WITH_UPPER_PISTON_BLOCKED = 47,
        DSPLNK_MACHINE_ERROR_TANK_DRAIN_WITH_CHILLER_BLOCKED = 48,
        DSPLNK_MACHINE_ERROR_TANK_DRAIN_WITH_CHILLER_WATER_BLOCKED = 49,
        DSPLNK_MACHINE_ERROR_TANK_DRAIN_WITH_HOT_WATER_BYPASS_BLOCKED = 50,
        DSPLNK_MACHINE_ERROR_TANK_DRAIN_PISTON_ERROR = 51,
        DSPLNK_MACHINE_ERROR_RAVO_NOT_DETECTED = 52,
        DSPLNK_MACHINE_ERROR_RAVO_OPTICAL_SENSOR_ERROR_COMM = 53,
        DSPLNK_MACHINE_ERROR_RAVO_CLEANER_EMPTY = 54,
        DSPLNK_MACHINE_ERROR_RAVO_CLEANER_MISMATCH = 55,
        DSPLNK_MACHINE_ERROR_RAVO_WATER_PUMP_TIMEOUT = 56,
        DSPLNK_MACHINE_ERROR_RAVO_PISTON_TIMEOUT = 57,
        DSPLNK_MACHINE_ERROR_TANK_DRAIN_VENT_COLOR_SENSOR_BLOCKED = 58,
        DSPLNK_MACHINE_ERROR_RAVO_OPTICAL_SENSOR_ERROR_RANGE = 59,
        DSPLNK_MACHINE_ERROR_RAVO_WATER_PUMP_ERROR = 60,
        DSPLNK_MACHINE_ERROR_RAVO_PISTON_ERROR = 61,
        DSPLNK_MACHINE_ERROR_TANK_DRAIN_HOT_WATER_VALVE_BLOCKED = 62,
        DSPLNK_MACHINE_ERROR_RAVO_CHAMBER_DRAIN_BLOCKED = 63,
        DSPLNK_MACHINE_ERROR_PISTON_STALL_UP_AT_SWIPER = 64,
        DSPLNK_MACHINE_ERROR_COUNT = 65,
        DSPLNK_MACHINE_ERROR_UNDEFINED = 255
    };
    Q_ENUM(enum_DspLnk_MachineErrors)
    // Door subsystems of element 216.
    enum enum_DspLnk_DoorSubsystem { DSPLNK_SUBSYS_DOOR_COMBINED = 0, DSPLNK_SUBSYS_DOOR_UPPER, DSPLNK_SUBSYS_DOOR_LOWER, DSPLNK_SUBSYS_DOOR_MAX };
    Q_ENUM(enum_DspLnk_DoorSubsystem)

private:
    // ---- QML properties (declaration order)
    Q_PROPERTY(bool connectedStatus READ connectedStatusGet WRITE connectedStatusSet NOTIFY signalIOConnectedStatusChanged)
    Q_PROPERTY(bool hvioConnectedStatus READ hvioConnectedStatusGet NOTIFY signalHVIOConnectedStatusChanged)
    // The I/O board runs its boot loader, boot updater or test software (its
    // connection management says so), connected or not: no drink then.
    Q_PROPERTY(bool ioBoardInBootOrTest READ ioBoardInBootOrTestGet NOTIFY signalIOBoardModeChanged)
    Q_PROPERTY(float inletTankTemp READ inletTankTempProperty NOTIFY signalTankTempChanged)
    Q_PROPERTY(float finishTankTemp READ finishTankTempProperty NOTIFY signalTankTempChanged)
    Q_PROPERTY(float preheatTankTemp READ preheatTankTempProperty NOTIFY signalTankTempChanged)
    Q_PROPERTY(QVariantList tankTemps READ tankTemps_ListGet NOTIFY signalTankTempChanged)
    Q_PROPERTY(QVariantList tankTempsValid READ tankTempsValid_ListGet NOTIFY signalTankTempChanged)
    Q_PROPERTY(QVariantList valveErrStatus READ valveErrStatusGet NOTIFY sig_ValveErrStatusChanged)
    Q_PROPERTY(float tankTempCalOffset READ tankTempCalOffsetGet WRITE tankTempCalOffsetWrite NOTIFY signalTankTempCalOffsetChanged)
    Q_PROPERTY(float acCurrent MEMBER m_acCurrent NOTIFY signalAC_CurrentChanged)
    Q_PROPERTY(float dcCurrent MEMBER m_dcCurrent NOTIFY signalDC_CurrentChanged)
    Q_PROPERTY(QVariantList voltages READ voltagesGet NOTIFY signalVoltageChanged)
    Q_PROPERTY(enum_DigitalInputStatus groundsBinPinLevel READ groundsBinPinLevelGet WRITE groundsBinPinLevelSet NOTIFY signalGroundsBinPinLevelChanged)
    Q_PROPERTY(quint16 groundsBinStatus READ groundsBinStatusGet WRITE groundsBinStatusSet NOTIFY signalGroundsBinStatusChanged)
    Q_PROPERTY(enum_GroundsBinFullStatus groundsBinFullStatus MEMBER m_groundsBinFullStatus NOTIFY signalGroundsBinFullStatusChanged)
    Q_PROPERTY(enum_BrewState brewState MEMBER m_brewState NOTIFY signalMachineStatusChanged)
    Q_PROPERTY(bool pistonIdle MEMBER m_pistonIdle NOTIFY signalPistonMachineStatusChanged)
    Q_PROPERTY(quint16 doorStatus MEMBER m_doorStatus NOTIFY signalDoorStatusChanged)
    Q_PROPERTY(quint16 doorStatusUpper MEMBER m_doorStatusUpper NOTIFY signalDoorStatusChanged)
    Q_PROPERTY(quint16 doorStatusLower MEMBER m_doorStatusLower NOTIFY signalDoorStatusChanged)
    Q_PROPERTY(enum_DigitalInputStatus dripTrayPinLevel READ dripTrayPinLevelGet WRITE dripTrayPinLevelSet NOTIFY signalDripTrayPinLevelChanged)
    Q_PROPERTY(quint16 dripTrayStatus MEMBER m_DripTrayStatus NOTIFY signalDripTrayStatusChanged)
    Q_PROPERTY(enum_DigitalInputStatus swiperStatus MEMBER m_swiperStatus NOTIFY signalSwiperStatusChanged)
    Q_PROPERTY(bool dripTrayRemoved READ isDripTrayRemoved NOTIFY signalDripTrayStatusChanged)
    Q_PROPERTY(bool groundsBinRemoved READ isGroundsBinRemoved NOTIFY signalGroundsBinStatusChanged)
    Q_PROPERTY(quint16 hopperADCValueLeft READ hopperADCValueLeftGet NOTIFY sig_HopperLevelReceived)
    Q_PROPERTY(quint16 hopperADCValueCenter READ hopperADCValueCenterGet NOTIFY sig_HopperLevelReceived)
    Q_PROPERTY(quint16 hopperADCValueRight READ hopperADCValueRightGet NOTIFY sig_HopperLevelReceived)
    Q_PROPERTY(quint16 hopperLevelStatusLeft READ hopperLevelStatusLeftGet NOTIFY sig_HopperLevelReceived)
    Q_PROPERTY(quint16 hopperLevelStatusCenter READ hopperLevelStatusCenterGet NOTIFY sig_HopperLevelReceived)
    Q_PROPERTY(quint16 hopperLevelStatusRight READ hopperLevelStatusRightGet NOTIFY sig_HopperLevelReceived)
    Q_PROPERTY(QVariantList hopperDetected READ hopperDetectedGet NOTIFY signalHopperDetectStatusChanged)
    Q_PROPERTY(bool readyStatus MEMBER m_readyStatus NOTIFY signalReadyStatusUpdate)
    Q_PROPERTY(enum_DispenseReadyStatus dispenseReadyStatus MEMBER m_dispenseReadyStatus NOTIFY signalReadyStatusUpdate)
    Q_PROPERTY(bool readyHotWaterStatus MEMBER m_readyHotWaterStatus NOTIFY signalReadyHotWaterStatusUpdate)
    Q_PROPERTY(bool chillerPresent READ chillerPresentGet NOTIFY signalChillerPresentChange)
    Q_PROPERTY(bool lowPowerModeCapable READ lowPowerModeCapableGet NOTIFY sig_LowPowerModeCapableChange)
    Q_PROPERTY(bool powerModeNeedsAck READ getPowerModeNeedsAck NOTIFY sig_LowPowerModeCapableChange)
    Q_PROPERTY(bool directHotWaterValve READ directHotWaterValveGet NOTIFY sig_DirectHotWaterValveChanged)
    Q_PROPERTY(bool audioAlertInstalled READ audioAlertInstalledGet NOTIFY sig_AudioAlertInstalledChange)
    Q_PROPERTY(bool waterPumpIdle MEMBER m_waterPumpIdle NOTIFY signalWaterPumpMachineStatusChanged)
    Q_PROPERTY(enum_WaterPumpError waterPumpError MEMBER m_waterPumpError NOTIFY signalWaterPumpErrorStatusChanged)
    Q_PROPERTY(float waterPumpSpeed READ waterPumpSpeedGet NOTIFY signalWaterPumpSpeedChanged)
    Q_PROPERTY(float waterPumpRate READ waterPumpRateGet NOTIFY signalWaterPumpRateChanged)
    Q_PROPERTY(enum_PistonError pistonError MEMBER m_pistonError NOTIFY signalPistonErrorStatusChanged)
    Q_PROPERTY(enum_SwipeError swiperError MEMBER m_swiperError NOTIFY signalSwiperErrorStatusChanged)
    Q_PROPERTY(enum_BrewError brewError MEMBER m_brewError NOTIFY signalBrewErrorStatusChanged)
    Q_PROPERTY(uint pistonCyclesUser MEMBER m_PistonCyclesUser NOTIFY signal_PistonCyclesChanged)
    Q_PROPERTY(uint pistonCyclesLifetime MEMBER m_PistonCyclesLifetime NOTIFY signal_PistonCyclesChanged)
    Q_PROPERTY(float waterUsageUser READ waterUsageUserGet WRITE waterUsageUserSet NOTIFY signal_WaterUsageChanged)
    Q_PROPERTY(float waterUsageLifetime READ waterUsageLifetimeGet WRITE waterUsageLifetimeSet NOTIFY signal_WaterUsageChanged)
    Q_PROPERTY(QString pistonErrorName READ pistonErrorNameGet NOTIFY signalPistonErrorStatusChanged)
    Q_PROPERTY(QString brewErrorName READ brewErrorNameGet NOTIFY signalBrewErrorStatusChanged)
    Q_PROPERTY(QString pistonStatusName READ pistonStatusNameGet NOTIFY signalPistonStatusChanged)
    Q_PROPERTY(QString brewStateName READ brewStateNameGet NOTIFY signalMachineStatusChanged)
    Q_PROPERTY(bool debugModeOn MEMBER m_debugModeOn NOTIFY sig_DebugModeChanged)
    Q_PROPERTY(float waterPumpPressure READ waterPumpPressureGet NOTIFY signalWaterPumpPressureChanged)
    Q_PROPERTY(QVariantList grinderStatus READ grinderErrorStatusGet NOTIFY signalGrinderErrorStatusChanged)
    Q_PROPERTY(QVariantList grinderActive READ grinderActiveGet NOTIFY signalGrinderActiveChanged)
    Q_PROPERTY(enum_GrinderCalState grinderCalState READ grinderCalStateGet WRITE grinderCalStateWrite NOTIFY signalGrinderCalStateChanged)
    Q_PROPERTY(bool brewLockoutActive READ brewLockoutStatusGet NOTIFY signalReadyStatusUpdate)
    Q_PROPERTY(QVariantList freqInCount READ freqInCountGet NOTIFY signalFreqInCountsChanged)
    Q_PROPERTY(float brewPressure READ brewPressureGet NOTIFY signalBrewPressureChanged)
    Q_PROPERTY(float pistonPositionCounts MEMBER m_pistonPositionCounts NOTIFY signalPistonPositionCountsChanged)
    Q_PROPERTY(float pistonPositionTorque MEMBER m_pistonPositionTorque NOTIFY signalPistonPositionTorqueChanged)
    Q_PROPERTY(enum_PistonStatus pistonStatus MEMBER m_pistonStatus NOTIFY signalPistonStatusChanged)
    Q_PROPERTY(enum_DigitalInputStatus homeSwitchStatus MEMBER m_homeSwitchStatus NOTIFY signalHomeSwitchStatusChanged)
    Q_PROPERTY(bool systemServiceActive MEMBER m_SystemServiceActive NOTIFY sig_SystemServiceActiveChange)
    Q_PROPERTY(QString systemServiceStatus MEMBER m_SystemServiceStatus NOTIFY sig_SystemServiceStatusChange)
    Q_PROPERTY(QString systemServiceErrorString MEMBER m_systemServiceErrorString NOTIFY systemServiceErrorStringChanged)
    Q_PROPERTY(QList<QObject *> dataGroupRxResults READ dataGroupRxResultsValuesGet NOTIFY sig_DataGroupRxResultsChange)
    Q_PROPERTY(QVariantList tankTempControlOn READ tankTempControlOnAllGet NOTIFY signaltankTempControlStateChanged)
    Q_PROPERTY(bool brewSystemIdle MEMBER m_BrewSystemIdle NOTIFY sig_BrewSystemIdleChanged)
    Q_PROPERTY(QStringList lightingCombinations MEMBER m_LightingCombinations NOTIFY sig_LightingCombinationsChanges)
    Q_PROPERTY(int lightingSelection READ lightingSelectionGet WRITE setLightingSelection NOTIFY sig_LightingSelectionChanges)
    Q_PROPERTY(bool lightControlEnabled MEMBER m_LightControlEnabled NOTIFY sig_LightingSelectionChanges)
    // Report file names and header lines.
    Q_PROPERTY(QString brewDataReportFileWExt MEMBER m_brewDataReportFileWExt CONSTANT)
    Q_PROPERTY(QString brewDataReportFileHeader MEMBER m_brewDataReportFileHeader CONSTANT)
    Q_PROPERTY(QString waterUsageReportFileWExt MEMBER m_WaterUsageReportFileWExt CONSTANT)
    Q_PROPERTY(QString waterUsageReportFileHeader MEMBER m_WaterUsageReportFileHeader CONSTANT)
    Q_PROPERTY(QString pressureTestReportFileWExt MEMBER m_PressureTestReportFileWExt CONSTANT)
    Q_PROPERTY(QString pressureTestReportFileHeader MEMBER m_PressureTestReportFileHeader CONSTANT)
    Q_PROPERTY(QString vacuumTestReportFileWExt MEMBER m_VacuumTestReportFileWExt CONSTANT)
    Q_PROPERTY(QString vacuumTestReportFileHeader MEMBER m_VacuumTestReportFileHeader CONSTANT)
    Q_PROPERTY(QString torqueTestReportFileWExt MEMBER m_TorqueTestReportFileWExt CONSTANT)
    Q_PROPERTY(QString torqueTestReportFileHeader MEMBER m_TorqueTestReportFileHeader CONSTANT)
    Q_PROPERTY(QString cleanerCycleTestReportFileWExt MEMBER m_CleanerCycleTestReportFileWExt CONSTANT)
    Q_PROPERTY(QString cleanerCycleTestReportFileHeader MEMBER m_CleanerCycleTestReportFileHeader CONSTANT)
    Q_PROPERTY(QString testLogDbFileWExt MEMBER m_TestLogDbFileWExt CONSTANT)

public:
    // What the model needs of services of later subsystems. Each owner fills
    // its part at its init(); an empty part falls back as noted.
    struct struct_Services
    {
        // Demo mode active (false).
        Seam_c<bool()> demoModeActive{"ControlBoard.demoModeActive <- demo mode"};
        // Remote-command mode of the remote-order service (false).
        Seam_c<bool()> remoteCmdMode{"ControlBoard.remoteCmdMode <- remote ordering"};
        // A multi-brew plan of the recipe controller is running (false).
        Seam_c<bool()> multiBrewActive{"ControlBoard.multiBrewActive <- recipes"};
        // Clears the dispense sequencer's brew and water start-pending flags (nothing).
        Seam_c<void()> clearStartPending{"ControlBoard.clearStartPending <- dispense sequencer"};
        // Sends a machine event through the connectivity link (nothing).
        Seam_c<void(int event)> sendMachineEvent{"ControlBoard.sendMachineEvent <- connectivity link"};
        // The power monitor's supply mode from the console (PowerMonitor_c::enum_PowerMode; nothing).
        Seam_c<void(int powerMode)> powerMonitorPowerModeSet{"ControlBoard.powerMonitorPowerModeSet <- system supervision"};
        // Whether the coffee hopper at a position is enabled (the hopper assignment; empty: enabled).
        Seam_c<bool(int position)> hopperEnabled{"ControlBoard.hopperEnabled <- hoppers"};
        // The care reminders' piston-cycle count (nothing).
        Seam_c<void(quint32 count)> logPistonEvent{"ControlBoard.logPistonEvent <- care and cleaning"};
        // Target temperatures of the energy saver (60 °C) and the scheduler (2 °C).
        Seam_c<float()> energySaverTemperatureC{"ControlBoard.energySaverTemperatureC <- system supervision"};
        Seam_c<float()> schedulerTemperatureC{"ControlBoard.schedulerTemperatureC <- system supervision"};
        // The cloud link's data message (element id, data bytes) for a forwarded
        // data-group point, and its brew-data record (dispense time, grounds
        // height, brew speed, brew pressure, grinder current, brew rate) (nothing).
        Seam_c<void(quint16 elementId, const QByteArray &data)> linkSendData{"ControlBoard.linkSendData <- connectivity link"};
        // The six figures travel as a bare list without names, so their order is the contract
        // between the sender and the owner of this seam. Adding or moving one changes the meaning
        // of the rest.
        Seam_c<void(const QDateTime &dispensed, const QList<qint32> &figures)> linkSendBrewMechData{"ControlBoard.linkSendBrewMechData <- connectivity link"};
        // The clean-in-place unit's detected flag, read when it signals a change (false).
        Seam_c<bool()> cleanInPlaceDetected{"ControlBoard.cleanInPlaceDetected <- clean-in-place"};
    };
    // Hands out the struct itself, so each owner can fill its seam in place. The order in which
    // the owners start does not matter to the model as long as an unfilled seam can be answered
    // with its noted fallback.
    struct_Services &services() { return m_services; }

    // ---- constants
    const float CONTROL_BOARD_MIN_TEMP_CELSIUS = 1.0f;
    // Both ends of the range are in Celsius, from 1 to 105, whatever unit the display shows. As
    // non-static const members they belong to an object and need one to be read, unlike the static
    // constexpr masks below.
    const float CONTROL_BOARD_MAX_TEMP_CELSIUS = 105.0f;
    // Each valve is one bit, so a set of open valves is the OR of its members: inlet and dispense
    // together are 0x1 | 0x10 = 0x11. Every value has to stay a distinct power of two, or two
    // valves could not be told apart in the mask.
    static constexpr quint32 WP_VALVE_INLET = 0x1;
    static constexpr quint32 WP_VALVE_BREW_FILL = 0x2;
    static constexpr quint32 WP_VALVE_HW_BYPASS = 0x4;
    static constexpr quint32 WP_VALVE_TANK_PURGE = 0x8;
    static constexpr quint32 WP_VALVE_DISPENSE = 0x10;
    static constexpr quint32 WP_VALVE_TOP_CLEAN = 0x20;
    static constexpr quint32 WP_VALVE_AMB_BYPASS = 0x40;
    static constexpr quint32 WP_VALVE_BREW_DRAIN_CLOSE = 0x80;
    static constexpr quint32 WP_VALVE_BREW_VENT_CLOSE = 0x100;
    // Up to here the bits follow the output numbers 1 to 9 as 1 << (output - 1); the vent, output
    // 9, is 0x100. From the chiller on the rule ends: chiller-in is output 19 but bit 9, and the
    // direct hot-water valve is output 25 but bit 15. valveBit() turns an output number into its
    // bit, so a shift must not replace it.
    static constexpr quint32 WP_VALVE_CHILLER_IN = 0x200;
    static constexpr quint32 WP_VALVE_CHILLER_OUT = 0x400;
    static constexpr quint32 WP_VALVE_CHILLER_WATER = 0x800;
    static constexpr quint32 WP_VALVE_CLEAN_INJECT = 0x1000;
    static constexpr quint32 WP_VALVE_CLEAN_RESERVOIR = 0x2000;
    static constexpr quint32 WP_VALVE_CLEAN_PICKUP = 0x4000;
    static constexpr quint32 WP_VALVE_HW_DIRECT = 0x8000;
    // The two options sit at bits 29 and 30, clear of the valve bits, which end at bit 15. They
    // can therefore share one 32-bit word with the valves: dispense with a drain afterwards is
    // 0x10 | 0x40000000 = 0x40000010. They match the two optional arguments of
    // waterPumpCommandStart.
    static constexpr quint32 WP_HOLD_CHAMBER_DRAIN_AFTER_COMPLETE = 0x20000000;
    static constexpr quint32 WP_DISPENSE_DRAIN_AFTER_COMPLETE = 0x40000000;

    // Keys of the settings stores and counter files.
    const QString keyGrindWeightMin = QStringLiteral("MinMaxValues/Min/GrindWeight");
    // These texts are what the values are filed under, so changing one makes an existing file's
    // value unreachable under the new name. The slashes in the two grind-weight keys give a path
    // with separate Min and Max branches for the same name.
    const QString keyGrindWeightMax = QStringLiteral("MinMaxValues/Max/GrindWeight");
    const QString keyBrewLockoutEnabled = QStringLiteral("BrewLockoutEnabled");
    const QString keyPushAndHoldHotWaterEnabled = QStringLiteral("PushAndHoldHotWaterEnabled");
    const QString keyPushAndHoldAmbientWaterEnabled = QStringLiteral("PushAndHoldAmbientWaterEnabled");
    // Every temperature key ends in C because the stores hold Celsius. A figure shown or typed in
    // Fahrenheit has to be converted before it is filed here.
    const QString keyTankTemperatureSetpointC = QStringLiteral("TankTemperatureSetpointC");
    const QString keyTankTemperatureSetpointMinC = QStringLiteral("TankTemperatureSetpointMinC");
    const QString keyTankTemperatureSetpointMaxC = QStringLiteral("TankTemperatureSetpointMaxC");
    const QString keyReadyTemperatureDeltaC = QStringLiteral("ReadyTemperatureDeltaC");
    const QString keyReadyTemperatureDeltaMinC = QStringLiteral("ReadyTemperatureDeltaMinC");
    const QString keyReadyTemperatureDeltaMaxC = QStringLiteral("ReadyTemperatureDeltaMaxC");
    const QString keyTemperatureCalOffsetC = QStringLiteral("TemperatureCalOffsetC");
    // There is one threshold per hopper but only one minimum and one maximum below, shared by the
    // three. hopperThresholdKey() picks among the three keys by position.
    const QString keyLeftHopperADCThreshold = QStringLiteral("LeftHopperADCThreshold");
    const QString keyCenterHopperADCThreshold = QStringLiteral("CenterHopperADCThreshold");
    const QString keyRightHopperADCThreshold = QStringLiteral("RightHopperADCThreshold");
    const QString keyHopperADCThresholdMin = QStringLiteral("HopperADCThresholdMin");
    const QString keyHopperADCThresholdMax = QStringLiteral("HopperADCThresholdMax");
    const QString keyLeftHopperMonitoringEnabled = QStringLiteral("LeftHopperMonitoringEnabled");
    const QString keyCenterHopperMonitoringEnabled = QStringLiteral("CenterHopperMonitoringEnabled");
    const QString keyRightHopperMonitoringEnabled = QStringLiteral("RightHopperMonitoringEnabled");
    // The door count is kept twice, as a current and as a lifetime figure, together with a time
    // stamp and the last door status. Keeping the status in the file lets it outlive a restart of
    // the program.
    const QString keyDoorCycleCurrent = QStringLiteral("DoorCycleCurrent");
    const QString keyDoorCycleLifeTime = QStringLiteral("DoorCycleLifeTime");
    const QString keyDoorCycleLastTimeStamp = QStringLiteral("DoorCycleLastTimeStamp");
    const QString keyDoorCycleLastDoorStatus = QStringLiteral("DoorCycleLastDoorStatus");
    // Current and lifetime weights have separate keys so that a reset of the current figure leaves
    // the lifetime one in place. The same split is used for piston cycles and water, there called
    // user and lifetime.
    const QString keyLeftGrinderWeightCurrent = QStringLiteral("LeftGrinderWeightCurrent");
    const QString keyCenterGrinderWeightCurrent = QStringLiteral("CenterGrinderWeightCurrent");
    const QString keyRightGrinderWeightCurrent = QStringLiteral("RightGrinderWeightCurrent");
    const QString keyLeftGrinderWeightLifetime = QStringLiteral("LeftGrinderWeightLifetime");
    const QString keyCenterGrinderWeightLifetime = QStringLiteral("CenterGrinderWeightLifetime");
    const QString keyRightGrinderWeightLifetime = QStringLiteral("RightGrinderWeightLifetime");
    const QString keyCycleCountLifetime = QStringLiteral("CycleCountLifetime");
    const QString keyPistonCyclesUser = QStringLiteral("PistonCyclesUser");
    const QString keyPistonCyclesLifetime = QStringLiteral("PistonCyclesLifetime");
    const QString keyWaterUsageUser = QStringLiteral("WaterUsageUser");
    const QString keyWaterUsageLifetime = QStringLiteral("WaterUsageLifetime");
    const QString keyGroundsBinMonitoringEnabled = QStringLiteral("GroundsBinMonitoringEnabled");
    const QString keyGroundsBinFullThresholdShutdown = QStringLiteral("GroundsBinFullThresholdShutdown");
    const QString keyGroundsBinFullThresholdMin = QStringLiteral("GroundsBinFullThresholdMin");
    const QString keyGroundsBinFullThresholdMax = QStringLiteral("GroundsBinFullThresholdMax");
    // The warning level is a percentage while the shutdown threshold has its own minimum and
    // maximum keys. As the warning is relative, moving the threshold moves the warning with it.
    const QString keyGroundsBinFullThresholdWarningPercent = QStringLiteral("GroundsBinFullThresholdWarningPercent");
    const QString keyGroundsBinFullCurrent = QStringLiteral("GroundsBinFullCurrent");
    const QString keyGroundsBinFullLifetime = QStringLiteral("GroundsBinFullLifetime");
    const QString keyGroundsBinFullLastTimestamp = QStringLiteral("GroundsBinFullLastTimestamp");
    // The four feature keys hold plain yes or no values and fit storeFeature(), which takes a key
    // and a bool. They remember what the machine had, so the model does not have to start blind
    // before the board reports.
    const QString keyChillerInstalled = QStringLiteral("ChillerInstalled");
    const QString keyLowPowerModeCapable = QStringLiteral("LowPowerModeCapable");
    const QString keyDirectHotWaterValveDetect = QStringLiteral("DirectHotWaterValveDetect");
    const QString keyAudioAlertInstalled = QStringLiteral("AudioAlertInstalled");

    // Multiplying a pressure in kPa by this gives psi: 100 kPa × 0.1450377 = 14.50377 psi.
    const float KPA_PER_PSI = 0.1450377f;
    // 96 °C, or 204.8 °F, lies inside the board range of 1 to 105 °C. It is a fixed figure and
    // does not follow the user's set point.
    static constexpr float CLEANING_TEMPERATURE_C = 96.0f;
    // Reset codes of control message 7507.
    enum enum_DspLnk_ResetCode {
        // The grinder codes are 5 plus the grinder index, so the center grinder (1) is code 6.
        // Each error code clears one subsystem; 255 is of another kind and resets the software, so
        // a loop over the error codes has to stop at 7.
        DSPLNK_RESET_BEVERAGE = 0, DSPLNK_RESET_ERROR_BREW = 1, DSPLNK_RESET_ERROR_PISTON = 2, DSPLNK_RESET_ERROR_WATER_PUMP = 3,
        DSPLNK_RESET_ERROR_SWIPER = 4, DSPLNK_RESET_ERROR_LEFT_GRINDER = 5, DSPLNK_RESET_ERROR_CENTER_GRINDER = 6,
        DSPLNK_RESET_ERROR_RIGHT_GRINDER = 7, DSPLNK_RESET_AUTO_CLEAN_COLOR_SENSOR_NORMALIZATION = 8, DSPLNK_RESET_SOFTWARE = 255
    };
    const quint8 M_GROUNDS_BIN_FULL_RESET = 5;

    // Grinder and hopper records.
    struct struct_GrinderData
    {
        // Status and error are independent fields, so an idle grinder can still carry an error.
        // Both start in their harmless value, and m_grinderData has one record per grinder.
        enum_GrinderStatus status = GRINDER_STATUS_IDLE;
        enum_GrinderError errorStatus = GRINDER_ERROR_NONE;
    };
    struct struct_HopperData
    {
        // A hopper starts unmonitored, unverified and with an unsupported level, so nothing is
        // claimed about its beans before a report. The threshold is a quint32 because the board's
        // calibration echo carries that width, while the reading beside it is a quint16; accepted
        // thresholds stay within 0 to 65535, so the two are comparable.
        bool monitoringEnabled = false;
        quint16 status = 0;
        // Tells whether the board has confirmed the threshold. It is kept per hopper because the
        // thresholds are sent and echoed one hopper at a time.
        bool calVerified = false;
        quint32 calThreshold = 0;
        quint16 ADCValue = 0;
        enum_HopperLevelStatus levelStatus = HOPPER_LEVEL_UNSUPPORTED;
        // Holds back the empty alarm for this hopper alone. Each position has its own release
        // timer and timeout slot, so suppressing the left hopper does not lengthen or shorten the
        // hold of another.
        bool suppressLevelAlarm = false;
    };

    // The global object is built during static initialisation, normally before main has created
    // the application object. Work that needs a running Qt application, files or timers belongs in
    // init(), not here.
    explicit ControlBoard_c(QObject *parent = nullptr);
    ~ControlBoard_c() override;

    // Start-up: stores, counter files, timers, wiring, console commands.
    void init();

    // ---- connection (ControlBoardConnection.cpp)
    bool connectedStatusGet() const { return m_IOConnectedStatus; }
    // Also the writer of the QML property connectedStatus, so a change may come from a screen as
    // well as from C++.
    void connectedStatusSet(bool value);
    // The HVIO board counts as connected only while the I/O board is too. At start the I/O flag is
    // false and the HVIO flag true, which gives false. Because the answer depends on both flags, a
    // change of the I/O connection has to raise signalHVIOConnectedStatusChanged as well for QML
    // to see it.
    bool hvioConnectedStatusGet() const { return m_IOConnectedStatus && m_HVIOConnectedStatus; }
    bool ioBoardInBootOrTestGet() const { return m_IOBoardInBootOrTest; }
    // Returns a stored verdict, not a fresh check, so it is as current as the last
    // slot_UpdateIOBoardsReadyToControl. A QML binding does not follow an invokable by itself;
    // sig_IOBoardsReadyToControlChanged is the cue to ask again.
    Q_INVOKABLE bool ioBoardsReadyToControl() const { return m_IOBoardsReadyToControl; }

    // ---- readiness (ControlBoardReadiness.cpp)
    void readyStatusUpdate();
    // Coffee and hot water are judged separately, each with its own flag, reason and remembered
    // previous state. That lets water stay available while something that matters only to coffee
    // blocks a brew.
    void readyCoffeeSystemStatusUpdate();
    void readyHotWaterSystemStatusUpdate();
    Q_INVOKABLE bool coreReadyGet() const;
    Q_INVOKABLE bool brewLockoutStatusGet() const;
    // The tank, lockout and readiness questions from here on are const: they answer from the state
    // at hand and change nothing, so screens may ask as often as they like.
    Q_INVOKABLE bool tanksAtReadyTempStatusGet() const;
    Q_INVOKABLE bool tanksFillTimeTooLong() const;
    bool tankControlReady() const;
    // These three take a recipe id because the answer can differ per drink on one machine state.
    // They are calls and not properties, so a screen has to ask again after a readiness signal.
    Q_INVOKABLE bool dispenseStatusUnavailable(const QString &recipeId) const;
    Q_INVOKABLE bool recipeStatusInReset(const QString &recipeId) const;
    Q_INVOKABLE bool recipeStatusDispensing(const QString &recipeId) const;
    // Reads the result of the last update. Before the first one the flag is false while the reason
    // still holds DISPENSE_STATUS_READY, so the flag decides and the reason explains it; the
    // reason alone does not mean a drink can start.
    bool readyStatusGet() const { return m_readyStatus; }
    bool readyHotWaterStatusGet() const { return m_readyHotWaterStatus; }
    enum_DispenseReadyStatus dispenseReadyStatusGet() const { return m_dispenseReadyStatus; }
    // The hot-water reason has no QML property; C++ code gets it here, while screens see only the
    // flag readyHotWaterStatus.
    enum_DispenseReadyStatus dispenseHotWaterReadyStatusGet() const { return m_dispenseHotWaterReadyStatus; }
    bool brewSystemIdleGet() const { return m_BrewSystemIdle; }
    enum_BrewState brewStateGet() const { return m_brewState; }

    // ---- inputs (ControlBoardInputs.cpp)
    enum_DigitalInputStatus groundsBinPinLevelGet() const { return m_groundsBinPinLevel; }
    // Stores the level and emits nothing, although it is also the property's writer. Whoever needs
    // the screens to follow must raise signalGroundsBinPinLevelChanged. The drip tray's pin-level
    // setter works the same way.
    void groundsBinPinLevelSet(enum_DigitalInputStatus level) { m_groundsBinPinLevel = level; }
    quint16 groundsBinStatusGet() const { return m_groundsBinStatus; }
    // Takes the interpreted presence, 1 or 2 from enum_GroundsBinStatus, as opposed to the raw pin
    // level above. It is not inline like its neighbour, since a change here is also what the
    // property groundsBinRemoved depends on.
    void groundsBinStatusSet(quint16 status);
    enum_DigitalInputStatus dripTrayPinLevelGet() const { return m_DripTrayPinLevel; }
    void dripTrayPinLevelSet(enum_DigitalInputStatus level) { m_DripTrayPinLevel = level; }
    // Not the opposite of isDripTrayRemoved: with the status UNKNOWN = 2 both are false. Code that
    // must have a tray should ask for installed, code that warns about a missing one should ask
    // for removed.
    Q_INVOKABLE bool isDripTrayInstalled() const { return m_DripTrayStatus == DRIP_TRAY_STATUS_INSTALLED; }
    Q_INVOKABLE bool isDripTrayRemoved() const { return m_DripTrayStatus == DRIP_TRAY_STATUS_REMOVED; }
    Q_INVOKABLE bool isGroundsBinRemoved() const;
    // Plain reads of the door, piston and error states (QML reads them as MEMBER properties).
    quint16 doorStatusGet() const { return m_doorStatus; }
    // Open and closed are tested separately because the status can also be 0, unsupported, or 3,
    // reserved. At start it is 0, and both tests answer false. Use isDoorClosed where a closed
    // door is required; a negated isDoorOpen would accept an unknown door.
    bool isDoorOpen() const { return m_doorStatus == DOOR_STATUS_OPEN; }
    bool isDoorClosed() const { return m_doorStatus == DOOR_STATUS_CLOSED; }
    enum_PistonStatus pistonStatusGet() const { return m_pistonStatus; }
    bool pistonIdleGet() const { return m_pistonIdle; }
    enum_PistonError pistonErrorGet() const { return m_pistonError; }
    float pistonPositionCountsGet() const { return m_pistonPositionCounts; }
    enum_WaterPumpError waterPumpErrorGet() const { return m_waterPumpError; }
    enum_SwipeError swiperErrorGet() const { return m_swiperError; }
    enum_BrewError brewErrorGet() const { return m_brewError; }
    Q_INVOKABLE quint32 doorCyclesCurrentGet() const { return m_doorCyclesCurrent; }
    Q_INVOKABLE quint32 doorCyclesLifetimeGet() const { return m_doorCyclesLifetime; }

    // ---- measured values (ControlBoardMeasured.cpp)
    float inletTankTempProperty() const { return inletTankTempGet(false); }
    // The property versions pass false, so Celsius is not forced and the figure suits the display.
    // Control code that compares with a stored Celsius limit must call the get methods with true:
    // 200 read as a display figure could be Fahrenheit.
    float finishTankTempProperty() const { return finishTankTempGet(false); }
    float preheatTankTempProperty() const { return preheatTankTempGet(false); }
    Q_INVOKABLE float finishTankTempGet(bool forceDegC) const;
    Q_INVOKABLE float preheatTankTempGet(bool forceDegC) const;
    Q_INVOKABLE float inletTankTempGet(bool forceDegC) const;
    Q_INVOKABLE bool tankControlOn(int tank) const;
    Q_INVOKABLE bool tankAvailable(int tank) const;
    // Returns one of four states, so it can tell a heater that is off from a tank that has no
    // heater control. The tank number is used as an index into three entries, and TANK_ALL = 255
    // is not one of them.
    Q_INVOKABLE enum_HeaterControlState tankTempControlStateGet(quint8 tank) const;
    Q_INVOKABLE float waterPumpPressureGet() const;
    Q_INVOKABLE float brewPressureGet() const;
    Q_INVOKABLE float waterPumpSpeedGet() const { return m_WaterPumpSpeed; }
    Q_INVOKABLE float waterPumpRateGet() const { return m_WaterPumpRate; }
    // The flag chooses whether the pump speed is used for the answer. The overload without an
    // argument simply returns the idle state last reported for the pump subsystem. QML picks
    // between the two by the number of arguments.
    Q_INVOKABLE bool isWaterPumpIdle(bool useSpeed) const;
    Q_INVOKABLE bool isWaterPumpIdle() const { return m_waterPumpIdle; }
    Q_INVOKABLE void flowMeterCountReset();
    // QML cannot read the fixed C arrays behind these values, so each list getter packs one into a
    // QVariantList. The position in the list is the enumeration's number, for tanks finish,
    // pre-heat, inlet. A list is a snapshot: changing it in QML does not change the model.
    Q_INVOKABLE QVariantList tankTemps_ListGet() const;
    // A separate list of flags runs beside the temperatures, since a number alone cannot say
    // whether a tank's reading can be used. Read both at the same index.
    Q_INVOKABLE QVariantList tankTempsValid_ListGet() const;
    Q_INVOKABLE QVariantList hopperDetectedGet() const;
    Q_INVOKABLE QVariantList grinderErrorStatusGet() const;
    Q_INVOKABLE QVariantList grinderActiveGet() const;
    Q_INVOKABLE QVariantList voltagesGet() const;
    Q_INVOKABLE QVariantList freqInCountGet() const;
    Q_INVOKABLE QVariantList tankTempControlOnAllGet() const;
    enum_TankFillControlState tankFillControlStateGet() const { return m_tankFillControlState; }

    // ---- service data groups (ControlBoardDataGroups.cpp)
    void dataGroupRxResultsDataSet(quint16 elementId, quint8 subsystem, const QString &value);
    Q_INVOKABLE void dataGroupRxResultsDataClear();
    // The list is passed by const reference but its elements are plain pointers, so no entry is
    // copied. The entries must stay alive for the length of the call.
    void forwardDataOnToQUELMlink(const QList<DataGroupRxResults_c *> &results);
    void logBrewMechGroupData(enum_GroupRxModes mode, const QList<DataGroupRxResults_c *> &results);
    void sendBrewMechGroupDataToQUELMlink(const QList<DataGroupRxResults_c *> &results);
    Q_INVOKABLE float brewChamberAvgTorqueGet(quint8 subsystem);
    // Kept apart from the arriving figures, so that the moment of the dispense and not that of the
    // transfer can be put on the record. Until it is first called the time stamp is an invalid
    // QDateTime.
    void brewGroupDataTimeStampSet(const QDateTime &dispensed) { m_BrewGroupData_TimeStamp = dispensed; }
    enum_GroupRxModes groupDataRxModeGet() const { return m_GroupDataRxMode; }

    // ---- test log (ControlBoardTestLog.cpp)
    static QMutex *logMutexGet();
    // False when the table cannot be read after it (the file is no database).
    bool createTable(const QString &table, const QStringList &fields, const QStringList &typeStrings);
    // Takes its values as a list, so their order has to match the columns of the table. The typed
    // variant below names its fields as arguments instead.
    void eventAdd(const QStringList &values);
    void add(const QString &type, const QString &recipeName, int size, int cycles, const QString &data);
    void brewMechDataAdd(const QVariantList &values);
    QString testLogFilePath() const;
    // A complete, consistent copy of the open test log (SQLite's online
    // backup under its lock), written atomically to targetPath.
    bool exportTestLogCopy(const QString &targetPath);
    // The bare file name, TestLog_db.sqlite, without a folder. Use testLogFilePath() to open or
    // copy the file.
    QString testLogFileName() const { return m_TestLogDbFileWExt; }
    // The name and size of the last drink are remembered here, since data that the board reports
    // later does not itself say which recipe it came from. They have to be set before such data is
    // logged.
    void setLastRecipeName(const QString &name) { m_LastRecipeName = name; }
    void setLastDrinkSize(int size) { m_LastDrinkSize = size; }

    // ---- service reports (ControlBoardReports.cpp): CSV rows (no header
    // line) of a day range "yyyy-MM-dd" .. "yyyy-MM-dd", both days included,
    // in the working database folder beside the test log.
    Q_INVOKABLE void buildBrewDataReport(const QString &strBeginDate, const QString &strEndDate);
    // The six builders return nothing, so success cannot be read from the call. Each kind of
    // report has its own fixed file name, and a second run for other dates uses the same name
    // again.
    Q_INVOKABLE void buildWaterUsageReport(const QString &strBeginDate, const QString &strEndDate);
    Q_INVOKABLE void buildPressureTestReport(const QString &strBeginDate, const QString &strEndDate);
    Q_INVOKABLE void buildVacuumTestReport(const QString &strBeginDate, const QString &strEndDate);
    Q_INVOKABLE void buildTorqueTestReport(const QString &strBeginDate, const QString &strEndDate);
    Q_INVOKABLE void buildCleanerCycleTestReport(const QString &strBeginDate, const QString &strEndDate);
    // Names and header lines come in pairs. As the rows are written without a header, whoever
    // exports a report has to put the matching header in front; taking it from another report
    // would mislabel the columns.
    QString brewDataReportFileWExt() const { return m_brewDataReportFileWExt; }
    QString brewDataReportFileHeader() const { return m_brewDataReportFileHeader; }
    QString waterUsageReportFileWExt() const { return m_WaterUsageReportFileWExt; }
    QString waterUsageReportFileHeader() const { return m_WaterUsageReportFileHeader; }
    QString pressureTestReportFileWExt() const { return m_PressureTestReportFileWExt; }
    QString pressureTestReportFileHeader() const { return m_PressureTestReportFileHeader; }
    QString vacuumTestReportFileWExt() const { return m_VacuumTestReportFileWExt; }
    QString vacuumTestReportFileHeader() const { return m_VacuumTestReportFileHeader; }
    QString torqueTestReportFileWExt() const { return m_TorqueTestReportFileWExt; }
    QString torqueTestReportFileHeader() const { return m_TorqueTestReportFileHeader; }
    QString cleanerCycleTestReportFileWExt() const { return m_CleanerCycleTestReportFileWExt; }
    QString cleanerCycleTestReportFileHeader() const { return m_CleanerCycleTestReportFileHeader; }

    // ---- grinder calibration (ControlBoardGrinderCal.cpp)
    Q_INVOKABLE void grinderCalStart(int grinder, float grindTime);
    // Start and stop take the grinder's number, pause and resume do not: they act on the
    // calibration that is under way, whose grinder is held in m_grinderCalCurrentGrinder. Only one
    // calibration can therefore run at a time.
    Q_INVOKABLE void grinderCalStop(int grinder);
    Q_INVOKABLE void grinderCalPause();
    Q_INVOKABLE void grinderCalResume();
    Q_INVOKABLE bool grinderCalIsReady() const;
    Q_INVOKABLE float grinderCalWeightMinGet() const;
    Q_INVOKABLE float grinderCalWeightMaxGet() const;
    // The C++ way to change the state. A write from QML goes through the private
    // grinderCalStateWrite instead, which stores and signals without sending a command.
    void grinderCalStateSet(enum_GrinderCalState state);
    void grinderCalUpdate();
    enum_GrinderCalState grinderCalStateGet() const { return m_grinderCalState; }

    // ---- installed features (ControlBoardFeatures.cpp)
    void chillerPresentSet(bool present);
    void audioAlertInstalledSet(bool installed);
    // The detected feature and the acknowledged one are two fields. Acknowledging settles the
    // difference that getPowerModeNeedsAck asks about; the capability shown to QML comes from the
    // pending field and does not wait for it.
    Q_INVOKABLE void acknowledgeLowPowerModeCapable();
    void machineVoltageSend();
    // False from the start. The figures sent are remembered in m_machineVoltageSent and
    // m_machineVoltageFrequencySent, to be held against the pair that
    // slot_MachineVoltageFrequencyReceived delivers.
    bool machineVoltageVerifiedGet() const { return m_machineVoltageVerified; }

    // ---- hot and ambient water, cup lighting, group save (ControlBoardDispense.cpp)
    Q_INVOKABLE bool machSettingsPushAndHoldHotWaterEnableGet() const;
    Q_INVOKABLE bool machSettingsPushAndHoldAmbientWaterEnableGet() const;
    // Setting, saving and discarding are three steps: a set changes the working value, Modified
    // tells whether something is waiting, and then either save or discard ends the edit. A screen
    // that is left without one of the two leaves the change pending.
    Q_INVOKABLE void machSettingsPushAndHoldHotWaterEnableSet(bool enabled);
    Q_INVOKABLE void machSettingsPushAndHoldAmbientWaterEnableSet(bool enabled);
    Q_INVOKABLE void machSettingsHotAndAmbientSave();
    Q_INVOKABLE bool machSettingsHotAndAmbientModified() const;
    Q_INVOKABLE void machSettingsHotAndAmbientDiscardModified();
    Q_INVOKABLE void setLightingCombinations(const QStringList &combinations);
    Q_INVOKABLE void lightingControlEnable(bool enable);
    // Not invokable, so QML cannot call it; screens use lightingControlEnable. It takes an output
    // number, which allows lights to be treated singly.
    void setLightingFeatureEnabled(int output, bool enable);
    Q_INVOKABLE void machSettingsDispenseSave();
    Q_INVOKABLE bool machSettingsDispenseModified() const;
    Q_INVOKABLE void machSettingsDispenseDiscardModified();
    Q_INVOKABLE bool grinderCal_Modified() const;
    Q_INVOKABLE void grinderCal_Save();
    Q_INVOKABLE void grinderCal_DiscardModified();
    // Asks the group-save helper whether it is holding saves back at the moment. The slots of the
    // cloud link's saves exist beside the ordinary save methods for this group.
    bool groupSaveActiveGet() const { return m_GroupSave.holding(); }

    // ---- board commands and polling (ControlBoardCommands.cpp)
    Q_INVOKABLE void waterPumpCommandStart(float rate, const QVariantList &listOfValves, float time, float volume,
                                           bool dispenseDrainAfter = false, bool holdChamberDrainClosedAfter = false);
    // Has no arguments because there is one pump: it ends whatever the last start asked for,
    // including its valves and options.
    Q_INVOKABLE void waterPumpCommandStop();
    // QML passes the command as an int; location is a quint8, so only 0 to 255 fits, and a larger
    // number would be cut to its low byte before the method sees it. Location matters to
    // PISTON_CMD_GOTO_LOCATION.
    Q_INVOKABLE void pistonCommandSet(int command, quint8 location = 0, quint32 speed = 0);
    Q_INVOKABLE void onOffOutputSet(int output, bool status);
    // Three ways to drive an output: a lasting on or off, an on for a given time, and a PWM value.
    // The first two take a state or a time, the last a level, which suits the outputs from
    // OUTPUT_FIRST_PWM_OUTPUT on.
    Q_INVOKABLE void onOffOutputDurationSet(int output, float onTime);
    Q_INVOKABLE void variablePWMOutputSet(int output, float pwm);
    Q_INVOKABLE void tankHeaterControlSet(int tank, bool on);
    void tankRefillControlSet(bool on);
    // The force flag lets a caller ask again for a mode that is already set, which is needed when
    // the board may have lost the target, for instance after a reconnect.
    void targetTankTemperatureModeSet(enum_TankMode mode, bool force);
    enum_TankMode tankModeGet() const { return m_TankMode; }
    // Takes a code of enum_DspLnk_ResetCode, not an error number: to clear the right grinder's
    // error pass 7, not its error code.
    void resetMachineErrors(quint16 resetCode);
    Q_INVOKABLE void resetPistonPosition();
    // The inlet check is on unless a caller switches it off explicitly, for both start and stop.
    // Keep the default at false so that a plain call keeps the check.
    Q_INVOKABLE void startTankDrain(bool disableInletCheck = false);
    Q_INVOKABLE void stopTankDrain(bool disableInletCheck = false);
    Q_INVOKABLE void startTankCool();
    Q_INVOKABLE void stopTankCool();
    Q_INVOKABLE void startServiceBrewSensor();
    Q_INVOKABLE void startServiceBrewTorque();
    Q_INVOKABLE void startServiceBrewPressure();
    // Each service test has its own start and stop, and stopAllService covers the case where the
    // caller does not know which one is running.
    Q_INVOKABLE void stopServiceBrewSensor();
    Q_INVOKABLE void stopServiceBrewTorque();
    Q_INVOKABLE void stopServiceBrewPressure();
    Q_INVOKABLE void stopAllService();
    // The two force updates ask for the present brew and pump state anew, for a screen that cannot
    // wait until something changes.
    Q_INVOKABLE void brewStateForceUpdate();
    Q_INVOKABLE void waterPumpForceUpdate();
    void featureInstalledRequest();

    // ---- tank temperature settings (ControlBoardTankTemp.cpp)
    Q_INVOKABLE float tankTempSetPointGet() const;
    // Takes a QVariant because an input field may hand over text or a number. The figure is one
    // the user sees, so it can be in Fahrenheit, while m_tankTempSetPointC and the store stay in
    // Celsius.
    Q_INVOKABLE void tankTempSetPointSet(const QVariant &value);
    Q_INVOKABLE float tankTempSetPointMin() const;
    Q_INVOKABLE float tankTempSetPointMax() const;
    Q_INVOKABLE float tankTempReadyDeltaGet() const;
    Q_INVOKABLE void tankTempReadyDeltaSet(const QVariant &value);
    Q_INVOKABLE float tankTempReadyDeltaMin() const;
    Q_INVOKABLE float tankTempReadyDeltaMax() const;
    // The ready temperature in the display's terms; tankTempReadyCGet further down returns the
    // same limit in Celsius whatever the display shows. Comparisons with a tank's Celsius reading
    // need the latter.
    Q_INVOKABLE float tankTempReadyGet() const;
    Q_INVOKABLE float tankTempOpenCircuitLimitGet() const;
    Q_INVOKABLE float tankTempShortCircuitLimitGet() const;
    Q_INVOKABLE bool machSettingsTankTempModified() const;
    Q_INVOKABLE void machSettingsTankTempSave();
    Q_INVOKABLE void machSettingsTankTempDiscardModified();
    // Takes back the confirmation of the set point, so that a value the board confirmed earlier
    // does not pass for a confirmation of the present one.
    void machSettingsTankTempSetPointVerifiedReset();
    Q_INVOKABLE float tankTempCalOffsetGet() const;
    // The calibration offset corrects the tank sensor by a few degrees: at
    // most 5 °C (9 °F) either way; outside that it is refused (false, a log
    // line, nothing for the board).
    static constexpr float TANK_TEMP_CAL_OFFSET_MAX_C = 5.0f;
    // An offset is a temperature difference, so it converts by 9/5 without the 32 degrees: 5 °C is
    // 9 °F. The argument must already be Celsius; 9 passed from a Fahrenheit screen would be taken
    // for 9 °C and refused. Being static, the check can be used without the model.
    static bool tankTempCalOffsetAllowed(float celsius);
    // The result has to be checked by the caller, because a refusal changes nothing and leaves the
    // earlier offset in force. An accepted value is still only pending until
    // tankTempCalOffsetSave.
    Q_INVOKABLE bool tankTempCalOffsetSet(const QVariant &value);
    Q_INVOKABLE bool tankTempCalOffsetModified() const;
    Q_INVOKABLE void tankTempCalOffsetSave();
    Q_INVOKABLE void tankTempCalOffsetDiscardModified();
    // The two send methods transmit and do not save. A value is confirmed only when its echo slot
    // has received it back, which the verified getters below report.
    void targetTankTemperatureSend(float temperature);
    void temperatureCalOffsetSend();
    Q_INVOKABLE bool brewLockoutEnabledGet();
    Q_INVOKABLE void brewLockoutEnabledSet(bool enabled);
    bool tankTempSetPointVerifiedGet() const { return m_tankTempSetPointVerified; }
    bool tankTempCalOffsetVerifiedGet() const { return m_tankTempCalOffsetVerified; }

    // ---- bean hoppers (ControlBoardHoppers.cpp)
    enum_HopperLevelStatus hopperLevelStatusGet(int hopper) const;
    // Pass true to hold the alarm back and false to release it. The release can also come from the
    // hopper's timer or from the signal sig_HopperSuppressionRelease.
    void suppressHopperLevelAlarm(int hopper, bool suppress);
    Q_INVOKABLE bool machSettingsHopperLevelMonitoringGet(uint hopperNumber) const;
    Q_INVOKABLE void machSettingsHopperLevelMonitoringSet(uint hopperNumber, bool enabled);
    Q_INVOKABLE bool machSettingsHopperLevelMonitoringModified() const;
    Q_INVOKABLE void machSettingsHopperLevelMonitoringSave();
    Q_INVOKABLE void machSettingsHopperLevelMonitoringDiscardModified();
    Q_INVOKABLE uint hopperCalThresholdGet(uint hopper) const;
    // False (and nothing stored) for a value outside the store's limits or 0..65535.
    Q_INVOKABLE bool hopperCalThresholdSet(uint hopper, const QVariant &value);
    Q_INVOKABLE uint hopperCalThresholdMinGet() const;
    Q_INVOKABLE uint hopperCalThresholdMaxGet() const;
    Q_INVOKABLE bool hopperCalThreshold_Modified() const;
    Q_INVOKABLE void hopperCalThreshold_Save();
    Q_INVOKABLE void hopperCalThreshold_DiscardModified();
    void hopperCalThreshold_Send(uint hopper, uint value);
    // The range test stands before the array access, and && stops at the first false, so -1 or
    // HOPPER_ALL = 255 gives false without reading outside m_hopperData. The order of the
    // conditions must be kept.
    bool hopperCalVerifiedGet(int hopper) const { return hopper >= 0 && hopper < HOPPER_MAX && m_hopperData[hopper].calVerified; }
    Q_INVOKABLE bool hopperAllDetected() const;
    Q_INVOKABLE bool grinderIsOk(int grinder) const;
    // Asks about the three grinders together. Use grinderIsOk with an index where one drink needs
    // only one of them.
    Q_INVOKABLE bool grindersAllOk() const;

    // ---- machine counters (ControlBoardCounters.cpp)
    // A drink's grams and its cycle: the counter file is written by the
    // settings writer's thread once the thread table runs it.
    void grinderWeightAdd(int grinder, float grams);
    // By default the file is synced on the calling thread; true hands the sync to the settings
    // writer so that a drink does not wait for the disk. Either way m_counterFileLock is held
    // while a counter file is synced.
    void saveMachineCycleCounters(bool elsewhere = false);
    // There is one reset per grinder, and they touch the current figure. The lifetime weights have
    // getters only, so no public call sets them back.
    Q_INVOKABLE void leftGrinderWeightCurrentReset();
    Q_INVOKABLE void centerGrinderWeightCurrentReset();
    Q_INVOKABLE void rightGrinderWeightCurrentReset();
    void cycleCountInc();
    // The argument is an amount to add. The board reports a running total, so the caller has to
    // work out the difference from the previous report first, or cycles would be counted again
    // with each report.
    void addPistonCycle(quint32 count);
    Q_INVOKABLE void pistonCyclesReset();
    void addWaterUsage(quint32 volume);
    Q_INVOKABLE void waterUsageReset();
    Q_INVOKABLE float leftGrinderWeightCurrentGet() const { return m_LeftGrinderWeightCurrent; }
    Q_INVOKABLE float centerGrinderWeightCurrentGet() const { return m_CenterGrinderWeightCurrent; }
    Q_INVOKABLE float rightGrinderWeightCurrentGet() const { return m_RightGrinderWeightCurrent; }
    Q_INVOKABLE float leftGrinderWeightLifetimeGet() const { return m_LeftGrinderWeightLifetime; }
    Q_INVOKABLE float centerGrinderWeightLifetimeGet() const { return m_CenterGrinderWeightLifetime; }
    Q_INVOKABLE float rightGrinderWeightLifetimeGet() const { return m_RightGrinderWeightLifetime; }
    Q_INVOKABLE uint cycleCountLifetimeGet() const { return m_cycleCountLifetime; }

    // ---- grounds bin (ControlBoardGroundsBin.cpp)
    Q_INVOKABLE bool isGroundsBinInstalled() const;
    // A question about fill, not presence. A bin that is missing and a bin that is full are
    // different reasons in enum_DispenseReadyStatus, so both questions have to be asked.
    Q_INVOKABLE bool doesGroundsBinNeedEmptied() const;
    Q_INVOKABLE void machSettingsGroundsBinMonitoringSet(bool enabled);
    Q_INVOKABLE bool machSettingsGroundsBinMonitoringModified() const;
    Q_INVOKABLE void machSettingsGroundsBinMonitoringDiscardModified();
    Q_INVOKABLE void machSettingsGroundsBinMonitoringSave();
    Q_INVOKABLE float machSettingsGroundsBinLevelGet() const;
    Q_INVOKABLE void machSettingsGroundsBinLevelSet(const QVariant &value);
    Q_INVOKABLE float machSettingsGroundsBinLevelMin() const;
    Q_INVOKABLE float machSettingsGroundsBinLevelMax() const;
    Q_INVOKABLE float machSettingsGroundsBinCurrentLevelGet() const;
    Q_INVOKABLE float machSettingsGroundsBinLifetimeLevelGet() const;
    Q_INVOKABLE void machSettingsGroundsBinLifetimeLevelSet(const QVariant &value);
    // The fill is an estimate built up from grams of coffee, as no method here takes a measured
    // level. Each grind must be added exactly once, and the level must be cleared when the bin is
    // emptied, or the estimate drifts from the truth.
    Q_INVOKABLE void machSettingsGroundsBinCurrentLevelAdd(float grams);
    Q_INVOKABLE void machSettingsGroundsBinCurrentLevelClear();
    void groundsBinLevelStatusUpdate();

    // ---- errors (ControlBoardErrors.cpp)
    Q_INVOKABLE QVariantList valveErrStatusGet() const;
    Q_INVOKABLE bool outputErrStatusGet(int output) const;

    // ---- values of areas still growing (hoppers, features, counters, settings)
    Q_INVOKABLE quint16 hopperADCValueLeftGet() const { return m_hopperData[HOPPER_LEFT].ADCValue; }
    Q_INVOKABLE quint16 hopperADCValueCenterGet() const { return m_hopperData[HOPPER_CENTER].ADCValue; }
    Q_INVOKABLE quint16 hopperADCValueRightGet() const { return m_hopperData[HOPPER_RIGHT].ADCValue; }
    // The level states are widened to quint16 because the properties are declared with that type.
    // In QML compare with the numbers of enum_HopperLevelStatus: 0 unsupported, 1 empty, 2 full.
    Q_INVOKABLE quint16 hopperLevelStatusLeftGet() const { return quint16(m_hopperData[HOPPER_LEFT].levelStatus); }
    Q_INVOKABLE quint16 hopperLevelStatusCenterGet() const { return quint16(m_hopperData[HOPPER_CENTER].levelStatus); }
    Q_INVOKABLE quint16 hopperLevelStatusRightGet() const { return quint16(m_hopperData[HOPPER_RIGHT].levelStatus); }
    Q_INVOKABLE bool machSettingsGroundsBinMonitoringGet() const;
    bool chillerPresentGet() const { return m_ChillerPresent; }
    // True only for DETECTED = 2 in the pending field, so it already holds before the change is
    // acknowledged. With 0, undefined, and 1, not detected, it is false; lowPowerCapableAckdGet
    // gives the acknowledged value.
    bool lowPowerModeCapableGet() const { return m_LowPowerCapablePending == POWER_FEATURE_DETECTED; }
    Q_INVOKABLE bool getPowerModeNeedsAck() const;
    bool directHotWaterValveGet() const { return m_DirectHotWaterValveDetect; }
    bool audioAlertInstalledGet() const { return m_AudioAlertInstalled; }
    enum_LowPowerFeatureInstalled lowPowerCapableAckdGet() const { return m_LowPowerCapableAckd; }
    // The counter is a whole number, converted to float just for the property. Add water through
    // addWaterUsage, which works on the integer, and not by reading this, adding and writing back.
    float waterUsageUserGet() const { return float(m_WaterUsageUser); }
    void waterUsageUserSet(float value);
    float waterUsageLifetimeGet() const { return float(m_WaterUsageLifetime); }
    void waterUsageLifetimeSet(float value);
    // These two read the cached Celsius values directly, with no conversion and no look into the
    // store. Before the settings are loaded both are 0.
    Q_INVOKABLE float tankTempReadyCGet() const { return m_tankTempReadyC; }
    Q_INVOKABLE float tankTempSetPointCGet() const { return m_tankTempSetPointC; }
    int lightingSelectionGet() const { return m_LightingSelection; }
    Q_INVOKABLE void setLightingSelection(int selection);
    Q_INVOKABLE bool lightingControlEnabledGet() const { return m_LightControlEnabled; }
    // Takes back what the board has confirmed, so the settings count as unconfirmed until their
    // echoes arrive again. That is needed whenever the board may have restarted with other values.
    Q_INVOKABLE void resetVerifiedStatus();
    // The keypad's service debug commands.
    void debugModeSet(bool on);
    // QML accepts a list of QObject pointers, so the typed list is repacked on each call. The list
    // is new but the objects are the model's own entries; do not delete them or keep them past a
    // clear.
    QList<QObject *> dataGroupRxResultsValuesGet() const;

    QString pistonErrorNameGet() const;
    QString brewErrorNameGet() const;
    QString pistonStatusNameGet() const;
    QString brewStateNameGet() const;

    // Paths of the counter files (valid after init).
    QString groundsBinFullDataFileName() const { return m_groundsBinFullDataFileName; }
    // Both counter paths are empty strings before init(), so a backup or export has to run after
    // it.
    QString doorCyclesPathFileName() const { return m_doorCyclesPathFileName; }
    QString machineCyclesPathFileName() const { return m_machineCyclesPathFileName; }
    // The lower door's reports in order: an opening waits for the file
    // systems' flush before it is shown and signalled (a test holds the flush).
    FlushQueue_c &lowerDoorSteps() { return m_lowerDoorSteps; }

public slots:
    // status per board subsystem
    void slot_MachineStatus(quint8 subsystem, quint8 status);
    void slot_RecipeSentSuccess();
    void slot_BrewSystemIdleCheck();
    // The overload with a bool lets signals that carry one be connected directly. With the pointer
    // syntax of connect the overload must be named, by qOverload or a cast, because the name alone
    // is ambiguous.
    void slot_BrewSystemIdleCheck(bool);
    // connection and event watch
    void slot_IOConnectedStatusSet(bool connected);
    // The link's boot, boot-updater or test mode changed (queued from its thread).
    void slot_IOBoardModeChanged();
    // Sets the HVIO board's own flag; what QML sees is that flag combined with the I/O board's.
    // slot_HVIOStatusDelay belongs to m_TmrHVIOStatusDelay, so a change can be acted on after a
    // delay.
    void slot_HVIOConnectedStatusSet(bool connected);
    void slot_HVIOStatusDelay();
    void slot_UpdateIOBoardsReadyToControl();
    void slot_UpdateIOBoardsReadyToControl(bool);
    // Events are told apart by their text name. A name spelled differently from the one emitted
    // matches nothing, and the compiler cannot notice.
    void slot_EventActivation(const QString &eventName);
    void slot_EventDeActivation(const QString &eventName);
    // test log
    void slot_TestDataReceived(quint8 kind, const QString &data);
    void slot_DataGroupRxModeSet(quint16 mode);
    // features and board echoes
    void slot_ChillerInstalledStatusReceived(bool installed);
    void slot_DirectHotWaterValveDetect(bool present);
    void slot_AudioAlertChanged();
    // Both arguments are codes of the two voltage enumerations, not volts and hertz: 230 V at 50
    // Hz arrives as 2 and 1.
    void slot_MachineVoltageFrequencyReceived(quint8 voltage, quint8 frequency);
    // cup lighting and the cloud link's saves
    void slot_UpdateCupLighting();
    // These slots repeat the names of the save methods, which are invokable but not slots. Having
    // both keeps a screen's save and one requested over the link as separate entries.
    void slot_MachSettingsDispenseSave();
    void slot_GroupSettingSaveSet(quint8 command);
    void slot_GrinderCal_Save();
    void slot_HopperCalThreshold_Save();
    void slot_MachSettingsGroundsBinMonitoringSave();
    void slot_MachSettingsHopperLevelMonitoringSave();
    void slot_MachSettingsHotAndAmbientSave();
    // commands, polling, echoes
    void slot_RequestIO_Data();
    void slot_ResetVerifiedStatus();
    void slot_TargetTankTempReceived(float value);
    // The offset is signed, because the correction goes either way. It comes back as the same
    // integer type as m_tankTempCalOffsetSentScaledF, so the echo can be compared exactly, without
    // the rounding of a float in Celsius.
    void slot_TemperatureCalOffsetReceived(qint16 value);
    void slot_MachSettingsTankTempSave();
    void slot_TankTempCalOffsetSave();
    // hoppers
    void slot_HopperLevelReceived(quint8 hopper, quint16 status, quint16 data);
    // The hopper number is a quint16 and the value a quint32 here, wider than in
    // slot_HopperLevelReceived. Check the number against HOPPER_MAX before using it as an index.
    void slot_HopperCalReceived(quint16 hopper, quint32 data);
    void slot_HopperSuppressionRelease(quint8 hopper);
    // A timer's timeout carries no argument, so each position has a slot of its own that stands
    // for its hopper number. They pair with the three suppression timers.
    void slot_HopperSuppressionReleaseTimeoutLeft();
    void slot_HopperSuppressionReleaseTimeoutCenter();
    void slot_HopperSuppressionReleaseTimeoutRight();
    // counters
    void slot_PistonCycleCountReceived(quint32 cycles);
    void slot_AllWaterUsageReceived(quint32 volume);
    // errors (ControlBoardErrors.cpp)
    void slot_MachineErrorStatus(quint8 subsystem, quint8 errorStatus);
    // inputs and doors (ControlBoardInputs.cpp)
    void slot_DigitalInputStatusSet(quint8 subSystem, quint8 value);
    void slot_DoorStatusReceived(quint8 subsys, quint8 status);
    // grounds bin (ControlBoardGroundsBin.cpp)
    void slot_GroundsBinStatusReceived(quint8 status);
    // measured values (ControlBoardMeasured.cpp)
    void slot_TankTempSet(quint8 tankNum, float value);
    void slot_TankFillControlStatusReceived(quint8 state, quint8 valveStatus);
    // State and reason come together: the state says whether the heater is on, the reason why.
    // They are kept per tank in m_tankTempControlState and m_reasonCode, so both have to be taken
    // from the same report.
    void slot_BrewTankControlStatusReceived(quint8 tank, quint8 state, quint8 reason);
    void slot_AC_CurrentReceived(quint8 subsystem, float value);
    void slot_DC_CurrentReceived(quint8 subsystem, float value);
    void slot_VoltageReceived(quint8 index, float value);
    void slot_FreqInCountsReceived(quint8 input, quint32 counts);
    // The step since the last count, delivered apart from the count itself.
    // sig_FreqInCountDeltaChanged passes it on for listeners who need the flow of a single
    // dispense and not the running total.
    void slot_FreqInCountDeltaChanged(quint8 input, quint32 delta);
    // Pressures arrive as signed 16-bit numbers and are stored that way; the getters return float.
    // Signed matters, since a reading below zero must not wrap to a large positive one.
    void slot_WaterPumpPressureReceived(quint8 subsystem, qint16 pressure);
    void slot_BrewPressureReceived(quint8 subsystem, qint16 pressure);
    void slot_BrewFlowReceived(quint8 subsystem, float flow);
    void slot_WaterPumpSpeedReceived(int subSys, float rpm);
    void slot_BrewPistonTorqueReceived(quint8 subSystem, float torque);
    // piston (console and link)
    void slot_BrewPistonStatusReceived(quint8 subSystem, quint8 status);
    void slot_BrewPistonCountReceived(quint8 subSystem, float count);
    // features (console and link)
    void slot_LowPowerModeCapableSet(quint16 value);
    // periodic update
    void slot_PeriodicUpdate();

signals:
    void signalIOConnectedStatusChanged(bool value);
    void signalIOBoardModeChanged();
    void signalHVIOConnectedStatusChanged(bool value);
    // One signal serves five properties: the three single temperatures, the list and the validity
    // list. The fields must all be up to date before it is emitted, as QML reads them at once.
    void signalTankTempChanged();
    void sig_ValveErrStatusChanged();
    void signalVoltageChanged();
    // Carries a bool, whereas the pin level has four values. A listener that has to tell open from
    // not supported should read the property and not rely on the argument.
    void signalGroundsBinPinLevelChanged(bool value);
    void signalDripTrayPinLevelChanged(bool value);
    void signalGroundsBinStatusChanged(quint16 value);
    void signalHomeSwitchStatusChanged();
    // QML handlers are named after the signal and resolved at run time, so the letters of these
    // names, the small t included, are part of the interface. A corrected spelling would compile
    // and yet leave the QML handlers unconnected.
    void signaltankTempControlStateChanged();
    void signalPulseCountsChanged();
    void signalMachineStatusChanged();
    void sig_BrewSystemIdleChanged();
    void sig_MachineStatusMultiBrewIdleCheck();
    void signalWaterPumpMachineStatusChanged();
    void signalWaterPumpSpeedChanged();
    void signalWaterPumpRateChanged();
    void signalPistonMachineStatusChanged();
    void signalDoorStatusChanged();
    void signalDripTrayStatusChanged();
    // Marks the moment of closing only, for work that has to happen once after the door was open.
    // signalDoorStatusChanged, in contrast, stands for every change of the three door properties.
    void signalDoorStatusOpenToClosed();
    // Shared by the six hopper properties, three readings and three levels. It does not say which
    // hopper changed.
    void sig_HopperLevelReceived();
    // Stands for the flag, the reason and brewLockoutActive alike, so a change of the lockout has
    // to raise it too.
    void signalReadyStatusUpdate();
    void signalTankTempCalOffsetChanged();
    void signalGroundsBinFullStatusChanged();
    void sig_GenSettingsChanged();
    void signalMachSettingsHopperLevelMonitoringChanged();
    void signalGrinderRateLeftChanged();
    void signalGrinderRateRightChanged();
    void signalGrinderStatusChanged();
    void signalBrewErrorStatusChanged();
    void signalGrinderErrorStatusChanged();
    void signalPistonErrorStatusChanged();
    void signalSwiperErrorStatusChanged();
    void signalGrinderActiveChanged();
    void signalGrinderCalStateChanged();
    void signalHotAndAmbientChanged();
    void signalReadyHotWaterStatusUpdate();
    void signalAC_CurrentChanged();
    void signalDC_CurrentChanged();
    void signalFreqInCountsChanged();
    void sig_DebugModeChanged();
    void sig_FreqInCountDeltaChanged(quint8 subSystem, quint32 delta);
    void sig_IOBoardsReadyToControlChanged();
    void signalWaterPumpPressureChanged();
    void signalBrewPressureChanged();
    void signalPistonPositionCountsChanged();
    void signalPistonPositionTorqueChanged();
    void signalPistonStatusChanged();
    void signalSwiperStatusChanged();
    void signalHopperDetectStatusChanged();
    void signalWaterPumpErrorStatusChanged();
    void signalChillerPresentChange();
    // Serves both the capability and the need for an acknowledgement. An acknowledgement must emit
    // it even though the capability itself stays the same.
    void sig_LowPowerModeCapableChange();
    void sig_DirectHotWaterValveChanged();
    void sig_AudioAlertInstalledChange();
    void signal_PistonCyclesChanged();
    void signal_WaterUsageChanged();
    void sig_SystemServiceActiveChange();
    void sig_SystemServiceStatusChange();
    void systemServiceErrorStringChanged();
    void sig_LightingCombinationsChanges();
    void sig_LightingSelectionChanges();
    void sig_HopperSuppressionRelease(quint8 hopper);
    void sig_DataGroupRxResultsChange();
    void sig_RAVOTankFullPinLevelChanged(bool active);
    void sig_RAVOTankLowPinLevelChanged(bool active);
    void sig_RAVODetectPinLevelChanged(bool detected);
    // The low-power jumper: a PowerMonitor_c::enum_PowerMode value.
    void sig_LowPowerModeDetectPinLevelRx(int lowPowerMode);
    void sig_RAVOIOErrorSet(int error);
    void sig_RAVOIOStatusSet(int status);

private:
    // Lets the tests reach private fields and methods without widening the public interface.
    friend class ControlBoardTestAccess;

    Settings_c *openStore(Settings_c *previous, bool scratch, const QString &baseName, const QString &working,
                          const QString &defaults);
    QSettings *openIni(QSettings *previous, const QString &path);
    void connectWiring();
    void registerConsoleCommands();
    // The three wrappers hide whether a seam has been filled. Code of the model should call them
    // and not the seam, so that the fallback, false or doing nothing, applies everywhere alike.
    bool demoModeActive() const;
    bool remoteCmdMode() const;
    void clearStartPending();
    float displayTemp(float celsius) const;
    void sendToBoard(int type, quint16 id, const QByteArray &data);
    // The shorter form for control messages: it has no type argument, unlike sendToBoard. The
    // 16-bit id selects the message and the bytes are its payload.
    void sendControl(quint16 id, const QByteArray &data);
    // Translates an enum_Output number into its WP_VALVE bit. It is static, as the answer depends
    // on the number alone, and it is where a new valve has to be added besides the two constants.
    static quint32 valveBit(int output);
    // One routine starts and stops all service operations, told apart by the code. A stop must
    // carry the same code as its start.
    void serviceOperation(bool start, quint8 code);
    void clearServiceDataGroups();
    // These return Celsius and cover the unfilled seam, with 60 for the energy saver and 2 for the
    // scheduler. Both lie inside the board's range of 1 to 105 °C.
    float energySaverTemperatureC() const;
    float schedulerTemperatureC() const;
    float displayFromCelsius(float celsius) const;
    void loadTankTempSettings();
    // Takes pairs of key and value, so that a file lacking some counters can be filled up. A new
    // counter has to be added to the list given for its file.
    void completeCounterFile(QSettings *file, const QList<QPair<QString, QVariant>> &keys);
    // A set point (°C) the heaters may be given: inside the board's plausible
    // range and inside the store's limits where the store has them.
    bool tankSetPointAllowed(float celsius) const;
    // A ready delta (°C) that keeps the ready temperature at or below the
    // set point: not negative, not above the board's range, inside the
    // store's limits where the store has them.
    bool tankReadyDeltaAllowed(float celsius) const;
    // A property writer cannot return anything, so the result of the set is dropped here. A
    // refused value such as 6 °C simply leaves the old offset; code that has to react to a refusal
    // must call tankTempCalOffsetSet itself.
    void tankTempCalOffsetWrite(float value) { tankTempCalOffsetSet(value); }
    // Returns a reference to one of the key members, which is valid as long as the model lives.
    // Never return a temporary from it, as the caller would be left with a dangling reference.
    const QString &hopperMonitoringKey(int h) const;
    const QString &hopperThresholdKey(int h) const;
    // Asks the hopper assignment; with no one to ask the position counts as enabled, so a machine
    // without that service still watches all three.
    bool hopperPositionEnabled(int h) const;
    void loadHopperMonitoring();
    void simulateHopperEchoInDemo();
    void writeCounter(const QString &key, const QVariant &value, bool elsewhere = false);
    // The end of an operation on a counter file (machine counters, grounds
    // bin, doors): synced here or (elsewhere) handed to the settings writer.
    void syncCounterFile(QSettings *file, bool elsewhere);
    // Held by every sync of a counter file, here and on the writer's thread.
    QMutex m_counterFileLock;
    void storeFeature(const QString &key, bool value);
    // A write from QML stores the state and signals; it sends nothing to the board.
    void grinderCalStateWrite(enum_GrinderCalState state)
    {
        // Writing the state that already holds does nothing, which keeps a two-way QML binding
        // from signalling in circles.
        if (state == m_grinderCalState)
            return;
        // The field is set before the signal, because handlers read the property as soon as the
        // signal runs and must find the new state.
        m_grinderCalState = state;
        emit signalGrinderCalStateChanged();
    }
    void openTestLog();
    bool createTestLogTables();
    // QSqlDatabase is a handle and its copies share one connection, so returning it by value opens
    // nothing new. A Qt SQL connection may be used only from the thread that created it.
    QSqlDatabase testLogDatabase() const;
    // Fields and values are matched by position and have to be of equal length. The fixed columns
    // and their values come as ready-made SQL text, so only text built by the program belongs
    // there, never user input.
    bool insertRow(const QString &table, const QStringList &fields, const QString &fixedColumns, const QString &fixedValues,
                   const QVariantList &values, const char *errorPrefix);
    // The common part of reports whose rows come from the test log: the type selects the rows and
    // the columns say what to print. The column order must follow the report's header line.
    void buildTestLogRowReport(const char *function, const QString &fileName, const QString &type, const QStringList &columns,
                               const char *errorText, const QString &strBeginDate, const QString &strEndDate);
    static QString serviceErrorText(quint8 code);
    void dataGroupCell(quint16 elementId, quint8 subsystem, const QString &value);
    // Decides whether a report is news, by means of the first-report flag and the previous value
    // of that input. The input number indexes two arrays of 15, so it has to be below
    // INPUT_DIGITAL_MAX.
    bool inputChanged(int input, quint8 value);
    // Takes the value as an int next to the last valid one. For a piston status the last one is 6,
    // so 7 and above are unknown; the board's byte can hold up to 255.
    static bool unknownStatusByte(const char *what, int value, int last);
    bool metricUnits() const;

    // Belongs to the model and lives as long as it does, so a function placed in a seam must not
    // refer to an owner that is destroyed earlier.
    struct_Services m_services;

    MachineTimer_c m_periodicDataRequestTimer;
    MachineTimer_c m_periodicUpdateTimer;
    MachineTimer_c m_TmrHVIOStatusDelay;
    MachineTimer_c m_HopperSuppressionReleaseTimerLeft;
    MachineTimer_c m_HopperSuppressionReleaseTimerCenter;
    MachineTimer_c m_HopperSuppressionReleaseTimerRight;
    bool m_IOConnectedStatus = false;
    bool m_IOBoardInBootOrTest = false;
    // Starts true, unlike the I/O flag. No false alarm about the HVIO board arises at start,
    // because hvioConnectedStatusGet still answers false until the I/O board is connected.
    bool m_HVIOConnectedStatus = true;
    // Celsius readings, indexed by enum_TankIndex. The starting 0 lies below the board's minimum
    // of 1 °C, so it can be told from a plausible reading.
    float m_tankTempC_List[TANK_MAX] = {0, 0, 0};
    float m_VoltageList[VOLTAGES_MAX] = {};
    enum_HeaterControlState m_tankTempControlState[TANK_MAX] = {HEATER_CONTROL_NOT_SUPPORTED, HEATER_CONTROL_NOT_SUPPORTED,
                                                                HEATER_CONTROL_NOT_SUPPORTED};
    quint8 m_reasonCode[TANK_MAX] = {0, 0, 0};
    QString m_machSettingsTankTempFileName;
    // Null until the store is opened. Each store has its file name in a member beside it, and a
    // new store needs both.
    Settings_c *m_machSettingsTankTemp = nullptr;
    QString m_machSettingsDispenseFileName;
    Settings_c *m_machSettingsDispense = nullptr;
    bool m_RecipeSent = false;
    // Set point, value sent and confirmation are three separate facts: what is wanted, what went
    // out last, and whether the board has it. Sending a new value makes an older confirmation
    // worthless, so the flag has to fall with it.
    bool m_tankTempSetPointVerified = false;
    float m_tankTempSetPointC = 0;
    // Needed because the set point starts at 0, which is a number like any other. Without the flag
    // a missing or refused setting could be taken for a wish for 0 °C.
    bool m_tankTempSetPointKnown = false; // a saved set point passed tankSetPointAllowed
    float m_tankTempSetPointSent = 0;
    float m_tankTempReadyDeltaC = 0;
    float m_tankTempReadyC = 0;
    bool m_brewLockoutEnabled = false;
    bool m_ChillerPresent = false;
    enum_LowPowerFeatureInstalled m_LowPowerCapableAckd = POWER_FEATURE_UNDEFINED;
    enum_LowPowerFeatureInstalled m_LowPowerCapablePending = POWER_FEATURE_UNDEFINED;
    bool m_DirectHotWaterValveDetect = false;
    bool m_AudioAlertInstalled = false;
    QString m_tankTempCalFileName;
    Settings_c *m_tankTempCal = nullptr;
    float tankTempCalOffsetStored() const;
    float m_tankTempCalOffsetC = 0;
    // The last offset sent, as the scaled Fahrenheit integer that goes over the link, and not the
    // Celsius float above. Keeping the transmitted form makes the comparison with the echo exact.
    qint16 m_tankTempCalOffsetSentScaledF = 0;
    bool m_tankTempCalOffsetVerified = false;
    QString m_machSettingsHotAndAmbientWaterFileName;
    Settings_c *m_machSettingsHotAndAmbient = nullptr;
    enum_DigitalInputStatus m_groundsBinPinLevel = INPUT_DIGITAL_NOT_SUPPORTED;
    quint16 m_groundsBinStatus = 0;
    QString m_groundsBinFullMonitoringFileName;
    Settings_c *m_groundsBinFullMonitoring = nullptr;
    QString m_groundsBinFullDataFileName;
    // The counter files are plain QSettings, whereas the editable settings use Settings_c with its
    // modify, save and discard steps. Every sync of such a file takes m_counterFileLock, since the
    // writer's thread may sync it too.
    QSettings *m_groundsBinFullData = nullptr;
    enum_GroundsBinFullStatus m_groundsBinFullStatus = GROUNDS_BIN_FULL_STATUS_UNSUPPORTED;
    enum_DigitalInputStatus m_DripTrayPinLevel = INPUT_DIGITAL_NOT_SUPPORTED;
    enum_TankFillControlState m_tankFillControlState = TANK_FILL_CONTROL_STATE_INIT;
    enum_BrewState m_brewState = BREW_STATE_IDLE;
    enum_BrewError m_brewError = BREW_ERROR_NONE;
    struct_GrinderData m_grinderData[GRINDER_MAX];
    QString m_grinderCalFileName;
    Settings_c *m_grinderCal = nullptr;
    enum_GrinderCalState m_grinderCalState = GRINDER_CAL_IDLE;
    enum_GrinderCalState m_grinderCalPausedState = GRINDER_CAL_IDLE;
    enum_Grinder m_grinderCalCurrentGrinder = GRINDER_LEFT;
    bool m_machineVoltageVerified = false;
    // These starting codes, 208 V and 60 Hz, were not sent by anyone yet. Only together with
    // m_machineVoltageVerified do they say something about the board.
    quint8 m_machineVoltageSent = 1;
    quint8 m_machineVoltageFrequencySent = 0;
    enum_DigitalInputStatus m_swiperStatus = INPUT_DIGITAL_NOT_SUPPORTED;
    quint16 m_doorStatus = 0;
    quint16 m_doorStatusUpper = 0;
    quint16 m_doorStatusLower = 0;
    // Starts as installed, so no removed tray is reported before the board has spoken. The door
    // and the grounds bin, in contrast, start at 0, a value that claims nothing.
    quint16 m_DripTrayStatus = DRIP_TRAY_STATUS_INSTALLED;
    quint32 m_doorCyclesCurrent = 0;
    quint32 m_doorCyclesLifetime = 0;
    QString m_doorCyclesLastTimestamp;
    QSettings *m_doorCyleData = nullptr;
    QString m_doorCyclesPathFileName;
    QSettings *m_machineCyleData = nullptr;
    QString m_machineCyclesPathFileName;
    QString m_hopperCalFileName;
    Settings_c *m_hopperCal = nullptr;
    QString m_hopperLevelMonitoringFileName;
    Settings_c *m_hopperLevelMonitoring = nullptr;
    QString m_featuresFileName;
    Settings_c *m_features = nullptr;
    float m_LeftGrinderWeightCurrent = 0;
    float m_CenterGrinderWeightCurrent = 0;
    float m_RightGrinderWeightCurrent = 0;
    float m_LeftGrinderWeightLifetime = 0;
    float m_CenterGrinderWeightLifetime = 0;
    float m_RightGrinderWeightLifetime = 0;
    quint32 m_cycleCountLifetime = 0;
    enum_TankMode m_TankMode = TANK_TEMP_MODE_BREW;
    GroupSave_c m_GroupSave;
    struct_HopperData m_hopperData[HOPPER_MAX];
    bool m_readyStatus = false;
    bool m_readyHotWaterStatus = false;
    enum_DispenseReadyStatus m_dispenseReadyStatus = DISPENSE_STATUS_READY;
    enum_DispenseReadyStatus m_dispenseHotWaterReadyStatus = DISPENSE_STATUS_READY;
    bool m_waterPumpIdle = true;
    // The first message is marked because the idle flag already starts true: a first report of
    // idle changes nothing, yet listeners may still need it once.
    bool m_waterPumpFirstMessage = true;
    enum_WaterPumpError m_waterPumpError = WATER_PUMP_ERROR_NONE;
    bool m_waterPumpFirstErrorMessage = true;
    // 254 is not a code of enum_DspLnk_MachineStatus, where 255 is taken for undefined. The first
    // status therefore always counts as a change, even if it is idle or undefined.
    quint8 m_prevCoffeeSubsystemStatus = 254;
    float m_acCurrent = 0;
    float m_dcCurrent = 0;
    quint32 m_freqInCounts[INPUT_FREQ_MAX] = {0};
    // The previous count of the same input, so a step can be formed. Both start at 0, hence the
    // extra flag m_freqFirstMessageReceived: without it a first count of 5000 would look like a
    // step of 5000.
    quint32 m_prevFreqInCounts[INPUT_FREQ_MAX] = {0};
    qint16 m_waterPumpPressure = 0;
    qint16 m_brewPressure = 0;
    float m_pistonPositionCounts = 0;
    float m_pistonPositionTorque = 0;
    enum_PistonStatus m_pistonStatus = PISTON_STATUS_UNKNOWN;
    bool m_pistonIdle = true;
    enum_PistonError m_pistonError = PISTON_ERROR_NONE;
    enum_SwipeError m_swiperError = SWIPER_ERROR_NONE;
    enum_DigitalInputStatus m_homeSwitchStatus = INPUT_DIGITAL_NOT_SUPPORTED;
    QString m_LastRecipeName;
    int m_LastDrinkSize = 0;
    const QString m_brewDataReportFileWExt = QStringLiteral("BrewDataReport.csv");
    // Adjacent string literals are joined into one line, so the space at the end of a fragment
    // counts: it separates Motor from Temperature where the line breaks. The header has 30
    // columns, and the rows of the brew report must have the same ones in the same order.
    const QString m_brewDataReportFileHeader = QStringLiteral(
        "Unit S/N, Date, Time, Recipe Name, Drink Size, Cycle #, DispenseTime, CycleTime, Pump Power, Pump Speed, "
        "Pump Flow, Pump Pressure, Brew Pressure, %Time Saturation, %Time Pressure Limit, Torque Outside Down, "
        "Torque Entry Peak, Torque Inside Down, Torque Inside Up, Torque Outside Up, Torque Release Peak, Motor "
        "Temperature, CBA Temperature, BrewErrorStatus, PistonErrorStatus, SwiperErrorStatus, PumpErrorStatus, "
        "GroundsHeight, GrinderAvgCurrent, Date2");
    const QString m_WaterUsageReportFileWExt = QStringLiteral("WaterUsageReport.csv");
    // Seven columns, with daily and cumulative figures side by side, each as pulses and litres.
    // Unlike the reports of single tests, it has no time column, as a row stands for a day.
    const QString m_WaterUsageReportFileHeader = QStringLiteral(
        "Unit S/N, Date, Daily Pulses, Daily Volume(L), Cumulative Pulses, Cumulative Volume(L), Date2");
    const QString m_PressureTestReportFileWExt = QStringLiteral("PressureTestReport.csv");
    const QString m_PressureTestReportFileHeader = QStringLiteral("Unit S/N, Date, Time, Max Position, Max Pressure, Date2");
    const QString m_VacuumTestReportFileWExt = QStringLiteral("VacuumTestReport.csv");
    const QString m_VacuumTestReportFileHeader = QStringLiteral("Unit S/N, Date, Time, Max Position, Max Vacuum, Date2");
    const QString m_TorqueTestReportFileWExt = QStringLiteral("TorqueTestReport.csv");
    // Twelve columns. The six torque figures come in the order of the piston's way, down, in, up
    // and out, which the column list must repeat.
    const QString m_TorqueTestReportFileHeader = QStringLiteral(
        "Unit S/N, Date, Time, Out Down, Entry, In Down, In Up, Out Up, Release, Bottom Pos, Motor SN, Date2");
    const QString m_CleanerCycleTestReportFileWExt = QStringLiteral("CleanerCycleTestReport.csv");
    // Seven columns, and the one header without the closing Date2, so code that handles the
    // reports alike must not assume that last column.
    const QString m_CleanerCycleTestReportFileHeader = QStringLiteral(
        "Unit S/N, Date, Time, Operation Type, Cycle Count, End Reason, Error Number");
    const QString m_TestLogDbFileWExt = QStringLiteral("TestLog_db.sqlite");
    bool m_captureBrewCompleteDispenseErrorStatus = false;
    bool m_BrewInProcess = false;
    quint32 m_WaterUsageUser = 0;
    quint32 m_WaterUsageLifetime = 0;
    // The remembered volume serves to turn a reported total into an increase. The user and
    // lifetime counters must both grow by the same increase; only the user one is reset.
    quint32 m_PrevWaterVolume = 0;
    quint32 m_PistonCyclesUser = 0;
    quint32 m_PistonCyclesLifetime = 0;
    float m_WaterPumpSpeed = 0;
    float m_WaterPumpRate = 0;
    bool m_BrewSystemIdle = true;
    bool m_SystemServiceActive = false;
    QString m_SystemServiceStatus;
    QString m_systemServiceErrorString;
    // Separate from m_brewLockoutEnabled, which is the user's setting. A forced lockout can thus
    // end without having touched the setting.
    bool m_forceBrewLockout = false;
    QStringList m_LightingCombinations;
    int m_LightingSelection = 1;
    bool m_LightControlEnabled = false;
    enum_GroupRxModes m_GroupDataRxMode = GROUP_RX_MODE_NONE;
    // Raw pointers without a parent shown in the type, so whoever removes an entry has to deal
    // with its object too, and tell QML through sig_DataGroupRxResultsChange.
    QList<DataGroupRxResults_c *> m_DataGroupRxResultsList;
    QDateTime m_BrewGroupData_TimeStamp;
    enum_DigitalInputStatus m_RAVOTankFullPinLevel = INPUT_DIGITAL_NOT_SUPPORTED;
    enum_DigitalInputStatus m_RAVOTankLowPinLevel = INPUT_DIGITAL_NOT_SUPPORTED;
    enum_DigitalInputStatus m_RAVODetectPinLevel = INPUT_DIGITAL_NOT_SUPPORTED;
    bool m_debugModeOn = false;
    bool m_IOBoardsReadyToControl = false;

    // Function statics of the Parts, kept as members so a second model (tests) starts fresh.
    quint8 m_prevGrinderSubsystemStatus[GRINDER_MAX] = {254, 254, 254};
    bool m_firstPistonMessage = true;
    bool m_coffeeFirstTimeSignal = true;
    bool m_coffeePrevReadyStatus = false;
    // MAX is a reason no check returns, so the first result always differs and is signalled. READY
    // here would hide a first result of READY.
    enum_DispenseReadyStatus m_coffeePrevDispenseReadyStatus = DISPENSE_STATUS_MAX;
    bool m_hotWaterFirstTimeSignal = true;
    bool m_hotWaterPrevReadyStatus = false;
    bool m_freqFirstMessageReceived = false;
    enum_PistonStatus m_prevPistonStatus = PISTON_STATUS_MAX;
    bool m_consoleRegistered = false;
    bool m_errorFirstBrew = true;
    // One flag for each grinder, as the three report separately: the first report of the left one
    // must not use up the first report of the others. Every flag turns false only once in the life
    // of the object.
    bool m_errorFirstGrinder[GRINDER_MAX] = {true, true, true};
    bool m_errorFirstPiston = true;
    bool m_errorFirstSwiper = true;
    bool m_inputFirst[INPUT_DIGITAL_MAX] = {true, true, true, true, true, true, true, true, true, true, true, true, true, true, true};
    // 3 is the reserved status, which an ordinary report of 0, 1 or 2 never equals. The list has
    // one entry for each number below INPUT_DIGITAL_MAX, the unnamed ones included.
    quint8 m_inputPrev[INPUT_DIGITAL_MAX] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    // The single doors start at 3, reserved, so a first report of open or closed is a change. The
    // combined status below starts at 0 and has the flag m_doorFirstStatusReceived for that
    // purpose.
    quint16 m_prevDoorStatusUpper = 3;
    quint16 m_prevDoorStatusLower = 3; // the last report (its step may still wait)
    FlushQueue_c m_lowerDoorSteps;
    bool m_doorFirstStatusReceived = false;
    quint16 m_prevDoorStatus = 0;
    // Counts repeated reports, so that a bin that bounces in its seat does not flip the status
    // with each one. It must go back to 0 when the reading changes its mind.
    quint8 m_groundsBinDebounceCnt = 0;
    quint8 m_pollStep = 1;
    const QString m_TestLogTable = QStringLiteral("tblTestLog");
    const QString m_BrewMechTable = QStringLiteral("tblBrewMechLog");
    // The three lists of a table describe its columns in parallel: name, SQL type text and type
    // number at the same index. A new column needs an entry in all three, at the same place, or
    // the values end up under other names.
    QStringList m_TestLogFields;
    QStringList m_TestLogTypeStrings;
    QList<int> m_TestLogTypeValues;
    QStringList m_BrewMechFields;
    QStringList m_BrewMechTypeStrings;
    QList<int> m_BrewMechTypeValues;
    quint32 m_prevWaterPulses = 0;
    // 0xFFFFFFFF = 4294967295 stands for no report yet. It has to be tested before a difference is
    // formed: with unsigned arithmetic a first total of 10 less this value gives 11, not 10.
    quint32 m_prevPistonCycles = 0xFFFFFFFFu;
    quint32 m_prevWaterVolumeTotal = 0xFFFFFFFFu;
};

// The single model for the whole program, defined in one source file. The order in which globals
// of different source files are built is not fixed, so the constructor of another global must not
// use it.
extern ControlBoard_c ControlBoard;
