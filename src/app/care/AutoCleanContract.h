#pragma once

// What the care engine uses of the clean-in-place unit: the manager
// AutoClean_c (at the same time the sequencer AutoCleanStateMachine_c and the
// board-command client AutoCleanIOCmds_c) as the care engine sees it.
//
// The contract is the root QObject of that chain: AutoCleanIOCmds_c derives
// from AutoCleanContract_c (in place of QObject), so the care library names
// the unit without linking the clean-in-place library, and the names the
// clean-in-place code uses stay valid through inheritance
// (AutoCleanStateMachine_c::enum_State, AutoClean_c::enum_Status, ...).
//
// Rules for the classes that implement it:
// - The enumerations below are declared and Q_ENUM'd here, once, with their
//   fixed values; the derived classes use them and do not declare or Q_ENUM
//   them again (a second Q_ENUM of the same enumeration does not compile;
//   QMetaObject::indexOfEnumerator finds them from every derived meta-object).
// - The signals below are emitted as they are; a derived class that declared
//   a signal of the same name would hide this one from the care engine.
// - Every operation is pure virtual: the manager implements each one. A
//   derived overload (the manager's QML stateStatusGet() without argument)
//   needs "using AutoCleanContract_c::stateStatusGet;".
//
// Without a unit (the care engine's seam empty, or a unit that is not
// detected) the care engine treats it as not detected, its sequencer idle,
// and every start as refused.

#include <QObject>
#include <QString>

class AutoCleanContract_c : public QObject
{
    Q_OBJECT

public:
    // The sequencer's states (AutoCleanStateMachine_c::enum_State). STATE_MAX
    // is not a state: the end marker, "the state after the current one".
    enum enum_State {
        STATE_IDLE = 0,
        STATE_START = 1,
        STATE_START_NO_RETRIES = 2,
        STATE_START_SERVICE = 3,
        STATE_CHECK_ONBOARD_INVALID = 4,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH = 5,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM = 6,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE = 7,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE_CONFIRM = 8,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM = 9,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR = 10,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP = 11,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR = 12,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT = 13,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM = 14,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY = 15,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR = 16,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE = 17,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM = 18,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2 = 19,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM = 20,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME = 21,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM = 22,
        STATE_CMD_TO_SENSOR_PRE_RINSE = 23,
        STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM = 24,
        STATE_CMD_TO_INSERT_PICKUP = 25,
        STATE_CMD_TO_INSERT_PICKUP_WAIT = 26,
        STATE_CMD_TO_PRIME = 27,
        STATE_CMD_TO_PRIME_CONFIRM = 28,
        STATE_CMD_TO_DRAIN = 29,
        STATE_CMD_TO_DRAIN_CONFIRM = 30,
        STATE_CMD_TO_RECLAIM = 31,
        STATE_CMD_TO_RECLAIM_CONFIRM = 32,
        STATE_CMD_TO_DOSE = 33,
        STATE_CMD_TO_DOSE_CONFIRM = 34,
        STATE_CMD_TO_REFILL = 35,
        STATE_CMD_TO_REFILL_CONFIRM = 36,
        STATE_CMD_TO_REMOVE_PICKUP = 37,
        STATE_CMD_TO_REMOVE_PICKUP_WAIT = 38,
        STATE_CMD_TO_CLEAR_TUBE_IN = 39,
        STATE_CMD_TO_CLEAR_TUBE_IN_CONFIRM = 40,
        STATE_CMD_TO_CLEAR_TUBE_OUT = 41,
        STATE_CMD_TO_CLEAR_TUBE_OUT_CONFIRM = 42,
        STATE_CMD_TO_SENSOR_RINSE = 43,
        STATE_CMD_TO_SENSOR_RINSE_CONFIRM = 44,
        STATE_CMD_TO_LATCH = 45,
        STATE_CMD_TO_LATCH_CONFIRM = 46,
        STATE_CMD_TO_CLOSE = 47,
        STATE_CMD_TO_CLOSE_CONFIRM = 48,
        STATE_START_RINSE = 49,
        STATE_START_RINSE_MONITOR = 50,
        STATE_CMD_TO_SWIPER_REMOVE = 51,
        STATE_CMD_TO_SWIPER_REMOVE_CONFIRM = 52,
        STATE_CMD_TO_SWIPER_CLEAN_BEGIN = 53,
        STATE_CMD_TO_SWIPER_CLEAN_NEXT = 54,
        STATE_CMD_TO_MOVE_PISTON_DOWN = 55,
        STATE_CMD_TO_MOVE_PISTON_DOWN_CONFIRM = 56,
        STATE_CMD_TO_MOVE_PISTON_UP = 57,
        STATE_CMD_TO_MOVE_PISTON_UP_CONFIRM = 58,
        STATE_SWIPER_CLEAN_DONE = 59,
        STATE_DRAIN_START = 60,
        STATE_DRAIN_WAIT = 61,
        STATE_CMD_TO_FINISH_RINSE = 62,
        STATE_CMD_TO_FINISH_RINSE_CONFIRM = 63,
        STATE_CMD_TO_FINISH_RINSE_HOME = 64,
        STATE_CMD_TO_FINISH_RINSE_HOME_CONFIRM = 65,
        STATE_CMD_TO_PUSH_OUT_SLOW = 66,
        STATE_CMD_TO_STOP_RINSE_AT_CLOSE = 67,
        STATE_CMD_TO_STOP_RINSE_AT_CLOSE_CONFIRM = 68,
        STATE_CMD_TO_PUSH_OUT_SLOW_CONFIRM = 69,
        STATE_CMD_TO_HOME = 70,
        STATE_CMD_TO_HOME_CONFIRM = 71,
        STATE_COMPLETE = 72,
        STATE_QUIT = 73,
        STATE_QUIT_DOOR_WAIT = 74,
        STATE_QUIT_DRIP_TRAY_WAIT = 75,
        STATE_PAUSE_DOOR = 76,
        STATE_PAUSE_DOOR_WAIT = 77,
        STATE_PAUSE_DRIP_TRAY = 78,
        STATE_PAUSE_DRIP_TRAY_WAIT = 79,
        STATE_PAUSE_NO_CLEANER_DETECTED = 80,
        STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT = 81,
        STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM = 82,
        STATE_PAUSE_NO_CLEANER_PROMPT_WAIT = 83,
        STATE_PAUSE_INVALID_CLEANER_DETECTED = 84,
        STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT = 85,
        STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM = 86,
        STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE = 87,
        STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM = 88,
        STATE_PAUSE_INVALID_CLEANER_PROMPT_WAIT = 89,
        STATE_PAUSE_SYSTEM_LOCKOUT_ERROR = 90,
        STATE_STOP_ONBOARD_INVALID = 91,
        STATE_STOP_ONBOARD_INVALID_WAIT = 92,
        STATE_ERROR_PISTON = 93,
        STATE_ERROR_PISTON_WAIT = 94,
        STATE_STOP = 95,
        STATE_STOP_WAIT = 96,
        STATE_EXIT_START = 97,
        STATE_EXIT_START_DELAY = 98,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH = 99,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM = 100,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE = 101,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE_CONFIRM = 102,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM = 103,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR = 104,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP = 105,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR = 106,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT = 107,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM = 108,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY = 109,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR = 110,
        STATE_EXIT_CMD_TO_RESET = 111,
        STATE_EXIT_CMD_TO_RESET_CONFIRM = 112,
        STATE_EXIT_WATER_OFF = 113,
        STATE_EXIT_CMD_HOME = 114,
        STATE_EXIT_WATER_CONFIRM = 115,
        STATE_EXIT_CMD_HOME_CONFIRM = 116,
        STATE_EXIT_DONE = 117,
        STATE_MAX = 118
    };
    Q_ENUM(enum_State)

    // The exit error of the last procedure (AutoCleanStateMachine_c::enum_ErrorCode).
    enum enum_ErrorCode {
        ERROR_CODE_NONE = 0,
        ERROR_CODE_NO_CLEANER = 1,
        ERROR_CODE_INVALID_CLEANER = 2,
        ERROR_CODE_PISTON = 3,
        ERROR_CODE_DRAIN = 4,
        ERROR_CODE_SYSTEM = 5,
        ERROR_CODE_SENSOR_COMM = 6,
        ERROR_CODE_SENSOR_RANGE = 7,
        ERROR_CODE_NOT_DETECTED = 8,
        ERROR_CODE_NO_RESPONSE = 9,
        ERROR_CODE_INTERRUPTED = 10,
        ERROR_CODE_CLEANER_DETECTED = 11
    };
    Q_ENUM(enum_ErrorCode)

    // The argument of sig_Pause (AutoCleanStateMachine_c::enum_Pause).
    enum enum_Pause {
        PAUSE_DOOR = 0,
        PAUSE_DRIP_TRAY = 1,
        PAUSE_INSERT_PICKUP = 2,
        PAUSE_REMOVE_PICKUP = 3,
        PAUSE_STOP = 4
    };
    Q_ENUM(enum_Pause)

    // The status of a sequencer state from the manager's fixed table (AutoClean_c::enum_Status).
    enum enum_Status {
        STATUS_IDLE = 0,
        STATUS_START = 1,
        STATUS_SENSOR_PRE_RINSE = 2,
        STATUS_PICKUP_TUBE_WAIT_INSERT = 3,
        STATUS_PRIME = 4,
        STATUS_DRAIN = 5,
        STATUS_RECLAIM = 6,
        STATUS_DOSE = 7,
        STATUS_REFILL = 8,
        STATUS_SENSOR_RINSE = 9,
        STATUS_FINISH_RINSE = 10,
        STATUS_PICKUP_TUBE_WAIT_REMOVE = 11,
        STATUS_SWIPER_PISTON_POSITION = 12,
        STATUS_SWIPER_RINSING = 13,
        STATUS_SWIPER_CLEANUP = 14,
        STATUS_CLEANUP = 15,
        STATUS_PAUSE_DOOR = 16,
        STATUS_PAUSE_DRIP_TRAY = 17,
        STATUS_PAUSE_NO_CLEANER_CLEANUP = 18,
        STATUS_PAUSE_NO_CLEANER_PROMPT_WAIT = 19,
        STATUS_PAUSE_INVALID_CLEANER_CLEANUP = 20,
        STATUS_PAUSE_INVALID_CLEANER_PROMPT_WAIT = 21,
        STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR = 22,
        STATUS_ERROR = 23,
        STATUS_ONBOARD_INVALID = 24,
        STATUS_STOP = 25,
        STATUS_EXIT = 26,
        STATUS_ABORT_WAIT_DOOR = 27,
        STATUS_ABORT_WAIT_DRIP_TRAY = 28,
        STATUS_UNKNOWN = 29
    };
    Q_ENUM(enum_Status)

    // The last cleaner verdict (AutoClean_c::enum_LiqCleanerStatus).
    enum enum_LiqCleanerStatus {
        LIQUID_CLEANER_STATUS_OK = 0,
        LIQUID_CLEANER_STATUS_INVALID = 1,
        LIQUID_CLEANER_STATUS_EMPTY = 2
    };
    Q_ENUM(enum_LiqCleanerStatus)

    // The cleaner situation of the onboard tank (AutoClean_c::CleanerStatus):
    // what decides refills, hot-water-only cleans and the cleaner lockout.
    enum CleanerStatus {
        OK = 0,
        REFILL_NEEDED = 1,
        HOT_WATER_ONLY_EMPTY = 2,
        HOT_WATER_ONLY_INVALID = 3,
        LOCKED_INVALID = 4,
        LOCKED_EMPTY = 5
    };
    Q_ENUM(CleanerStatus)

    // Longest wait for one operation to end.
    static constexpr qint64 m_AutoCleanCmdTimeoutTimeMs = 600000;
    // How long a refused start is retried.
    static constexpr qint64 m_AutoCleanStateMachineCreateTimeoutTimeMs = 2000;
    static constexpr qint64 m_AutoCleanCmdExitTimeoutTimeMs = 2000;

    explicit AutoCleanContract_c(QObject *parent = nullptr) : QObject(parent) {}
    ~AutoCleanContract_c() override = default;

    // ---- read by the care engine
    // The unit is installed, as answered by the I/O board (m_detected).
    virtual bool isDetectedGet() const = 0;
    // The onboard tank is low (m_onboardTankLow).
    virtual bool onboardTankLowGet() const = 0;
    // Liquid cleaner is left in the brew chamber (the sequencer's m_LiquidCleanerRinseNeeded).
    virtual bool liquidCleanerRinseNeededGet() const = 0;
    // The sequencer's current state (m_State); STATE_IDLE when no procedure runs.
    virtual enum_State stateGet() const = 0;
    // The exit error of the last procedure (m_ErrorCode).
    virtual enum_ErrorCode errorCodeGet() const = 0;
    // The status of a sequencer state from the manager's fixed table.
    virtual enum_Status stateStatusGet(enum_State state) const = 0;
    // The last cleaner verdict (m_LiqCleanerStatus).
    virtual enum_LiqCleanerStatus liqCleanerStatusGet() const = 0;
    // The cleaner dose of one brewer clean, ml (setting "BrewerDoseVolume").
    virtual quint16 brewerDoseVol() const = 0;
    // The onboard tank's cleaner situation, a CleanerStatus as a number (the
    // drip-tray step asks it; a unit that is not there counts as OK).
    virtual int cleanerRemainingStatusGet() const = 0;
    // The onboard tank's level sensors disagree (the refill is skipped).
    virtual bool sensorLevelErrorGet() const = 0;

    // ---- procedures. With start true each loads its state order and starts
    // it when the sequencer is idle and returns true; while another procedure
    // runs it changes nothing and returns false. With start false it asks the
    // running procedure to quit and returns true.
    virtual bool swiperRinse(bool start) = 0;
    virtual bool sensorRinse(bool start) = 0;
    virtual bool chamberDose(quint16 volumeMl, bool start, const QString &cleaningId) = 0;
    virtual bool refillTank(bool start, bool postChamberRinse) = 0;
    virtual bool finishRinseHome(bool start) = 0;
    virtual bool serviceExitChamberRinseCmd() = 0;
    virtual bool periodicFinishRinseCmd() = 0;

    // ---- sequencer control
    Q_INVOKABLE virtual void stop() = 0;
    Q_INVOKABLE virtual void resume() = 0;
    Q_INVOKABLE virtual void quit() = 0;
    Q_INVOKABLE virtual void abort() = 0;
    // The current state is one of the sequencer's paused waiting states.
    virtual bool isPausedWaitingState() const = 0;

    // ---- other
    // The event "LiquidCleanerLockout" (out of liquid cleaner) is active.
    Q_INVOKABLE virtual bool tankLockOut() = 0;
    // Door closed, drip tray in, piston idle at home, brew state and water
    // pump idle, no beverage or hot-water start pending.
    virtual bool isMachineReady() = 0;

public slots:
    // Records whether cleaner is in the chamber; emits
    // sig_LiquidCleanerChamberRinseNeededChanged on a change.
    virtual void slot_CleanerInChamber(bool inChamber) = 0;
    // Re-evaluates the cleaner tank events.
    virtual void slot_TankEventsUpdate() = 0;

signals:
    // The unit's periodic finish-rinse timer asks for a finish rinse (only while detected).
    void sig_FinishRinseRequest();
    void sig_StateChange();
    void sig_StateExitSuccess(bool success);
    void sig_Pause(AutoCleanContract_c::enum_Pause reason);
    void sig_LiquidCleanerChamberRinseNeededChanged();
    // The unit was found or lost (isDetectedGet changed).
    void sig_DetectedChanged();
};
