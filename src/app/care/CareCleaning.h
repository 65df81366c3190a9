#pragma once

// The care engine: one timer-driven state machine of 172 states (plus the end
// marker CARE_STATE_MAX) in the GUI thread that runs every operator care
// procedure (clean with a tablet or liquid cleaner, rinse, swiper clean,
// drip-tray clean, liquid-cleaner refill, power-up chamber rinse, rinse-wait,
// reset) against what the I/O board reports. Global instance `Cleaning`,
// QML "BrewerCleaning"; its enumerations are registered as "CareCleaning_c".
//
// A pass (slotCleaningStateMachine) asks the board for the door, runs the
// current state's code (its entry part on the first pass after the state
// changed or was forced, its tick part otherwise), then the epilogue: state
// timing and progress, the interlocks (drip tray, grounds bin, door), the
// error moves and the automatic advance. A state's code is one entry of the
// state-code table (stateCodeSet); a state without code runs only the
// frame's steps.
//
// Files: CareCleaning.cpp (construction, init, QML interface),
// CareCleaningPass.cpp (the pass, its epilogue, idle, timing and progress),
// CareCleaningControl.cpp (pause, resume, the machine-status slots, the
// movement and pumping checks), CareCleaningAutoClean.cpp (the clean-in-place
// command and confirm pair), CareCleaningRecords.cpp (the care records),
// CareCleaningSwiper.cpp (the swiper and drip-tray cleans, states 1 to 17
// and 35 to 45), CareCleaningRefill.cpp (the liquid-cleaner refill, 18 to
// 34), CareCleaningClean.cpp (the clean's states, from its start to the rinse),
// CareCleaningRinse.cpp (the rinse states and the end of every procedure),
// CareCleaningReset.cpp (the reset, error, pause, power-up chamber rinse and
// rinse-wait states 147 to 171), CareCleaningAutoStart.cpp (clean auto-start and the dispense alert).

#include "AutoCleanContract.h"
#include "MachineElapsedTimer.h"
#include "Seam.h"

#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

#include <array>
#include <functional>

Q_DECLARE_LOGGING_CATEGORY(log_CareCleaning)

class MachineTimer_c;
class QSettings;

class CareCleaning_c : public QObject
{
    Q_OBJECT

public:
    enum enum_CareMode { CARE_CLEAN = 0, CARE_RINSE = 1 };
    Q_ENUM(enum_CareMode)

    enum enum_PauseReasons {
        PAUSE_REASON_GENERAL = 0,
        PAUSE_REASON_DOOR = 1,
        PAUSE_REASON_DRIP_TRAY = 2,
        PAUSE_REASON_DOOR_NEEDS_OPEN = 3,
        PAUSE_REASON_GROUNDS_BIN = 4
    };
    Q_ENUM(enum_PauseReasons)

    // Result of PistonMovementStopped.
    enum enum_MovementState {
        MOVEMENT_NOT_STARTED = 0,
        MOVEMENT_MOVING = 1,
        MOVEMENT_COMPLETE = 2,
        MOVEMENT_TIMEOUT = 3,
        MOVEMENT_STOPPED_DOOR = 4,
        MOVEMENT_STOPPED_DRIP_TRAY_REMOVED = 5,
        MOVEMENT_ERROR = 6
    };
    Q_ENUM(enum_MovementState)

    // Result of PumpingStopped.
    enum enum_PumpingState {
        PUMPING_NOT_STARTED = 0,
        PUMPING_MOVING = 1,
        PUMPING_COMPLETE = 2,
        PUMPING_TIMEOUT = 3,
        PUMPING_ERROR = 4
    };
    Q_ENUM(enum_PumpingState)

    // The numbering is fixed: an advance adds one, and the frame tests ranges.
    // A fixed type: a number written from QML outside the states (4294967295)
    // reaches careStateSet as a value it refuses, never an undefined one.
    enum enum_CareState : int {
        CARE_STATE_IDLE = 0,
        CARE_STATE_CHECK_PISTON_STOP = 1,
        CARE_STATE_POSITION_SWIPER_EJECT_DOOR_OPEN = 2,
        CARE_STATE_POSITION_SWIPER_EJECT = 3,
        CARE_STATE_BRUSH_WAIT_DOOR_OPEN = 4,
        CARE_STATE_BRUSH_WAIT = 5,
        CARE_STATE_BRUSH_WAIT_DECISION = 6,
        CARE_STATE_SWIPER_CLEAN_REMOVE_DELAY = 7,
        CARE_STATE_SWIPER_CLEAN_REMOVE = 8,
        CARE_STATE_SWIPER_INSTALL = 9,
        CARE_STATE_SWIPER_INSTALL_DECISION = 10,
        CARE_STATE_DRIP_TRAY_CLEAN_WAIT_DOOR_OPEN = 11,
        CARE_STATE_DRIP_TRAY_CLEAN_NOT_REMOVED = 12,
        CARE_STATE_DRIP_TRAY_CLEAN_NOT_INSTALLED = 13,
        CARE_STATE_DRIP_TRAY_CLEAN_LOWER_CHUTE = 14,
        CARE_STATE_TRAY_BIN_INSTALLED_CONFIRM_DOOR_OPEN_NEEDED = 15,
        CARE_STATE_TRAY_BIN_INSTALLED_CONFIRM = 16,
        CARE_STATE_TRAY_BIN_INSTALLED_CONFIRM_DOOR_CLOSE = 17,
        CARE_STATE_LIQUID_CLEANER_REFILL_START = 18,
        CARE_STATE_LIQUID_CLEANER_REFILL_LEVEL_CHECK = 19,
        CARE_STATE_LIQUID_CLEANER_REFILL_CMD = 20,
        CARE_STATE_LIQUID_CLEANER_REFILL_MONITOR = 21,
        CARE_STATE_LIQUID_CLEANER_REFILL_ERROR = 22,
        CARE_STATE_LIQUID_CLEANER_REFILL_PAUSED = 23,
        CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_DOOR_OPEN = 24,
        CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_PICKUP_TUBE_INSERT_WAIT = 25,
        CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_WAIT = 26,
        CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_SKIP_DOOR_OPEN = 27,
        CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_CLEANER_EXCHANGE_SKIP_DOOR_CLOSED = 28,
        CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_PICKUP_TUBE_RETURN_DOOR_OPEN = 29,
        CARE_STATE_LIQUID_CLEANER_REFILL_WAIT_FOR_PICKUP_TUBE_RETURN_USER_WAIT = 30,
        CARE_STATE_LIQUID_CLEANER_REFILL_PAUSED_WAIT_DOOR_CLOSE = 31,
        CARE_STATE_LIQUID_CLEANER_REFILL_PAUSED_WAIT_DRIP_TRAY_INSTALL = 32,
        CARE_STATE_LIQUID_CLEANER_REFILL_PAUSED_ONBOARD_INVALID = 33,
        CARE_STATE_LIQUID_CLEANER_REFILL_EXIT = 34,
        CARE_STATE_CLOSE_DOOR = 35,
        CARE_STATE_POSITION_PISTON_HOME = 36,
        CARE_STATE_SWIPER_CHECK = 37,
        CARE_STATE_POSITION_SWIPER_EJECT_DOOR_OPEN2 = 38,
        CARE_STATE_POSITION_SWIPER_EJECT2 = 39,
        CARE_STATE_SWIPER_INSTALL_NOT_FOUND = 40,
        CARE_STATE_CLOSE_DOOR2 = 41,
        CARE_STATE_POSITION_PISTON_HOME2 = 42,
        CARE_STATE_SWIPER_CHECK2 = 43,
        CARE_STATE_SWIPER_INSTALL_DONE_DECISION = 44,
        CARE_STATE_SWIPER_CLEAN_COMPLETE = 45,
        CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START = 46,
        CARE_STATE_CLEANING_START = 47,
        CARE_STATE_CLEANING_HEATING_DELAY = 48,
        CARE_STATE_CLEANING_INIT = 49,
        CARE_STATE_CLEANING_CHECK_PISTON_STOP = 50,
        CARE_STATE_CLEANING_PISTON_TO_HOME = 51,
        CARE_STATE_SWIPER_RINSE_CMD = 52,
        CARE_STATE_SWIPER_RINSE_CMD_CONFIRM = 53,
        CARE_STATE_SWIPER_RINSE_CMD_ERROR = 54,
        CARE_STATE_LIQUID_PRE_RINSE_CMD = 55,
        CARE_STATE_LIQUID_PRE_RINSE_CMD_CONFIRM = 56,
        CARE_STATE_LIQUID_DOSE_CMD = 57,
        CARE_STATE_LIQUID_DOSE_CMD_CONFIRM = 58,
        CARE_STATE_LIQUID_DOSE_CMD_ERROR = 59,
        CARE_STATE_CLEANING_GOTO_FILL_POSITION = 60,
        CARE_STATE_CLEANING_FILL_CHAMBER = 61,
        CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY_INITIAL = 62,
        CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_0 = 63,
        CARE_STATE_CLEANING_PISTON_TO_LATCH_WITH_DILUTION = 64,
        CARE_STATE_CLEANING_GOTO_FILL_POSITION_PRIOR_AFTER_LATCH = 65,
        CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_1 = 66,
        CARE_STATE_CLEANING_REFILL_CHAMBER_AFTER_LATCH = 67,
        CARE_STATE_CLEANING_OSCILATE_PISTON1 = 68,
        CARE_STATE_CLEANING_PUSH_DRAIN1 = 69,
        CARE_STATE_CLEANING_GOTO_FILL_POSITION1 = 70,
        CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_2 = 71,
        CARE_STATE_CLEANING_REFILL_CHAMBER1 = 72,
        CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY1 = 73,
        CARE_STATE_CLEANING_OSCILATE_PISTON2 = 74,
        CARE_STATE_CLEANING_PUSH_DRAIN2 = 75,
        CARE_STATE_CLEANING_GOTO_FILL_POSITION2 = 76,
        CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_3 = 77,
        CARE_STATE_CLEANING_REFILL_CHAMBER2 = 78,
        CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY2 = 79,
        CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_4 = 80,
        CARE_STATE_CLEANING_FILL_CHILLER = 81,
        CARE_STATE_CLEANING_OSCILATE_PISTON3 = 82,
        CARE_STATE_CLEANING_PUSH_DRAIN3 = 83,
        CARE_STATE_CLEANING_GOTO_FILL_POSITION3 = 84,
        CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_5 = 85,
        CARE_STATE_CLEANING_REFILL_CHAMBER3 = 86,
        CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY3 = 87,
        CARE_STATE_CLEANING_OSCILATE_PISTON4 = 88,
        CARE_STATE_CLEANING_PUSH_DRAIN4 = 89,
        CARE_STATE_CLEANING_GOTO_FILL_POSITION4 = 90,
        CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_6 = 91,
        CARE_STATE_CLEANING_REFILL_CHAMBER4 = 92,
        CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY4 = 93,
        CARE_STATE_CLEANING_OSCILATE_PISTON5 = 94,
        CARE_STATE_CLEANING_PUSH_DRAIN5 = 95,
        CARE_STATE_CLEANING_GOTO_FILL_POSITION5 = 96,
        CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_7 = 97,
        CARE_STATE_CLEANING_REFILL_CHAMBER5 = 98,
        CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY5 = 99,
        CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_8 = 100,
        CARE_STATE_CLEANING_CHILLER_TUBE_FILL = 101,
        CARE_STATE_CLEANING_DISPENSE_TUBE_FILL = 102,
        CARE_STATE_CLEANING_VENT_TUBE_FILL = 103,
        CARE_STATE_CLEANING_FINAL_TUBE_SOAK_DELAY = 104,
        CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_9 = 105,
        CARE_STATE_CLEANING_FLUSH_DISPENSE = 106,
        CARE_STATE_CLEANING_FLUSH_CHILLER = 107,
        CARE_STATE_CLEANING_PULL_BACK_EVACUATE_TUBING = 108,
        CARE_STATE_CLEANING_PULL_BACK_DELAY1 = 109,
        CARE_STATE_CLEANING_PUSH_OUT_DRAIN_FIRST = 110,
        CARE_STATE_CLEANING_PUSH_OUT_DELAY1 = 111,
        CARE_STATE_CLEANING_PULL_BACK_FINAL = 112,
        CARE_STATE_CLEANING_PULL_BACK_DELAY2 = 113,
        CARE_STATE_CLEANING_PUSH_OUT_DRAIN_FINAL = 114,
        CARE_STATE_CLEANING_HOME_DELAY = 115,
        CARE_STATE_CLEANING_PISTON_HOME = 116,
        CARE_STATE_CLEANING_PRESSURE_TEST = 117,
        CARE_STATE_CLEANING_DONE = 118,
        CARE_STATE_RINSE_START = 119,
        CARE_STATE_RINSE_HEATING_DELAY = 120,
        CARE_STATE_RINSE_INIT = 121,
        CARE_STATE_RINSE_CHECK_PISTON_STOP = 122,
        CARE_STATE_RINSE_PISTON_TO_HOME = 123,
        CARE_STATE_RINSE_CLOSE_CHAMBER = 124,
        CARE_STATE_RINSE_FILL_CHAMBER_VENT = 125,
        CARE_STATE_RINSE_DELAY1 = 126,
        CARE_STATE_RINSE_FILL_CHAMBER_DRAIN_PISTON = 127,
        CARE_STATE_DISPERSE_ALERT_DELAY_RINSE_1 = 128,
        CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE = 129,
        CARE_STATE_RINSE_FILL_CHAMBER_CHILLER_DISPENSE = 130,
        CARE_STATE_RINSE_FILL_CHAMBER_CHILLER_DRAIN = 131,
        CARE_STATE_DISPERSE_ALERT_DELAY_RINSE_2 = 132,
        CARE_STATE_RINSE_FLUSH_BYPASS_AMBIENT = 133,
        CARE_STATE_RINSE_FLUSH_DIRECT_HOT_WATER = 134,
        CARE_STATE_RINSE_FILL_CHAMBER_ALL = 135,
        CARE_STATE_RINSE_PUSH_OUT_DISPENSE = 136,
        CARE_STATE_RINSE_PULL_BACK = 137,
        CARE_STATE_RINSE_PUSH_OUT_DRAIN = 138,
        CARE_STATE_RINSE_HOME_DELAY = 139,
        CARE_STATE_EXIT_LIQUID_FINAL_RINSE_DECISION = 140,
        CARE_STATE_EXIT_LIQUID_FINAL_RINSE_CMD = 141,
        CARE_STATE_EXIT_LIQUID_FINAL_RINSE_CMD_CONFIRM = 142,
        CARE_STATE_EXIT_LIQUID_WRAPUP = 143,
        CARE_STATE_RINSE_HOME = 144,
        CARE_STATE_RINSE_DONE = 145,
        CARE_STATE_COMPLETE = 146,
        CARE_STATE_CLEANING_BREW_ERROR = 147,
        CARE_STATE_CLEANING_PISTON_ERROR = 148,
        CARE_STATE_CLEANING_SWIPER_ERROR = 149,
        CARE_STATE_CLEANING_PUMP_ERROR = 150,
        CARE_STATE_CLEANING_RAVO_SYSTEM_ERROR = 151,
        CARE_STATE_CLEANER_LOCKOUT_ERROR = 152,
        CARE_STATE_PAUSE = 153,
        CARE_STATE_PAUSE_DOOR = 154,
        CARE_STATE_PAUSE_DRIP_TRAY = 155,
        CARE_STATE_PAUSE_GROUNDS_BIN = 156,
        CARE_STATE_PAUSE_DOOR_NEEDS_OPEN = 157,
        CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD = 158,
        CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD_CONFIRM = 159,
        CARE_STATE_RINSE_WAIT_START = 160,
        CARE_STATE_RINSE_WAIT_DOOR = 161,
        CARE_STATE_RINSE_WAIT_DRIP_TRAY = 162,
        CARE_STATE_RESET_INIT = 163,
        CARE_STATE_RESET_PRESS = 164,
        CARE_STATE_RESET_DRAIN = 165,
        CARE_STATE_RESET_LIQUID_FINAL_RINSE_DECISION = 166,
        CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD = 167,
        CARE_STATE_RESET_LIQUID_FINAL_RINSE_CMD_CONFIRM = 168,
        CARE_STATE_RESET_LIQUID_WRAPUP = 169,
        CARE_STATE_RESET_HOME = 170,
        CARE_STATE_RESET_SWIPER_ABORT = 171,
        CARE_STATE_MAX = 172
    };
    Q_ENUM(enum_CareState)

private:
    Q_PROPERTY(int cleaningDispenseAlert READ cleaningDispenseAlertGet NOTIFY sig_CleaningDispenseAlert)
    Q_PROPERTY(int currentCleanCount READ currentCleanCountGet NOTIFY signalCurrentCountGetChanged)
    Q_PROPERTY(int currentRinseCount READ currentRinseCountGet NOTIFY signalCurrentCountGetChanged)
    Q_PROPERTY(bool refillPortionDone READ refillPortionDoneGet NOTIFY signalCurrentCountGetChanged)
    Q_PROPERTY(bool lastAutoStartAttempt READ lastAutoStartAttemptGet NOTIFY sig_lastAutoStartAttemptChanged)
    Q_PROPERTY(bool jumpToAutoStartPending READ jumpToAutoStartPendingGet WRITE jumpToAutoStartPendingSet NOTIFY sig_JumpToAutoStartPendingChanged)
    Q_PROPERTY(enum_CareState careState READ careStateGet WRITE careStateSet NOTIFY signalCareStateChanged)
    Q_PROPERTY(QString careStateName READ careStateNameGet NOTIFY signalCareStateChanged)
    Q_PROPERTY(float progressClean READ progressCleanGet WRITE progressCleanSet NOTIFY signalProgressCleanChanged)
    Q_PROPERTY(float progressRinse READ progressRinseGet WRITE progressRinseSet NOTIFY signalProgressRinseChanged)
    Q_PROPERTY(bool cleanActive READ cleanActiveGet WRITE cleanActiveSet NOTIFY signalCleaningActiveChanged)
    Q_PROPERTY(bool cleanStarted READ cleanStartedGet WRITE cleanStartedSet NOTIFY signalCleaningStartedChanged)
    Q_PROPERTY(bool rinseStarted READ rinseStartedGet WRITE rinseStartedSet NOTIFY signalRinseStartedChanged)
    Q_PROPERTY(qint64 elapsedCleanTime READ elapsedCleanTimeGet WRITE elapsedCleanTimeSet NOTIFY sig_elapsedCleanTimeChanged)
    Q_PROPERTY(qint64 elapsedRinseTime READ elapsedRinseTimeGet WRITE elapsedRinseTimeSet NOTIFY sig_elapsedRinseTimeChanged)
    Q_PROPERTY(qint64 totalCleanTime READ totalCleanTimeGet WRITE totalCleanTimeSet NOTIFY sig_totalCleanTimeChanged)
    Q_PROPERTY(qint64 totalRinseTime READ totalRinseTimeGet WRITE totalRinseTimeSet NOTIFY sig_totalRinseTimeChanged)
    Q_PROPERTY(bool idle READ idleGet WRITE idleSet NOTIFY signalActiveChanged)
    Q_PROPERTY(bool debugMode READ debugModeGet WRITE debugModeSet NOTIFY signalDebugModeChanged)
    Q_PROPERTY(bool ravoPromptSkip MEMBER m_RAVOPromptSkip)
    Q_PROPERTY(bool ravoPromptContinue MEMBER m_RAVOPromptContinue)
    Q_PROPERTY(bool autoStartTriggered READ autoStartTriggeredGet NOTIFY sig_AutoStartTriggeredChanged)

public:
    // ---- constants
    static constexpr quint32 MAX_NUMBER_AUTO_START_CANCELS = 3;
    static constexpr qint64 DEFAULT_CLEAN_TIME = 600000;
    static constexpr qint64 DEFAULT_RINSE_TIME = 180000;
    static constexpr qint64 MAX_CLEAN_TIME = 1200000;
    static constexpr qint64 MAX_RINSE_TIME = 360000;
    static constexpr quint16 CLEANING_STATE_UPDATE_TIME_MS_NOT_ACTIVE = 500;
    static constexpr quint16 CLEANING_STATE_UPDATE_TIME_MS_ACTIVE = 100;
    static constexpr quint16 CLEANING_STATE_UPDATE_TIME_MS_IMMEDIATE = 1;
    // Delay of the pass after a pass that changed or forced the state.
    static constexpr quint16 CLEANING_STATE_UPDATE_TIME_MS_RETURN = 5;
    static constexpr quint16 CLEANING_PISTON_REALLY_STOPPED_COUNT = 30;
    static constexpr quint16 CLEANING_STATE_DISSOLVE_DELAY_MS = 20000;
    static constexpr quint16 CLEANING_STATE_DISSOLVE_DELAY_MS_LONG = 45000;
    static constexpr quint16 CLEANING_STATE_SWIPER_REMOVE_DELAY = 5000;
    static constexpr quint16 CLEANING_STATE_DRIP_TRAY_REMOVE_DELAY = 5000;
    static constexpr quint16 CLEANING_STATE_RINSE_DELAY_MS = 20000;
    static constexpr quint16 CLEANING_STATE_RINSE_DELAY_MS_SHORT = 5000;
    static constexpr quint16 CLEANING_STATE_DELAY_HOME = 3000;
    static constexpr quint16 CLEANING_STATE_DELAY_DISPERSE_ALERT = 3000;
    static constexpr quint16 CLEANING_STATE_DELAY_PULL_BACK = 10000;
    static constexpr quint16 CLEANING_STATE_DELAY_PUSH_OUT = 5000;
    static constexpr quint16 CLEANING_STATE_DELAY_SWIPER = 3000;
    static constexpr quint32 CLEANING_STATE_HEAT_DELAY_MS = 240000;
    static constexpr quint16 CLEANING_STATE_RESET_DELAY_SHORT_MS = 2000;
    static constexpr quint16 CLEANING_STATE_RESET_DELAY_LONG_MS = 20000;
    // The movement and pumping checks wait this long for a start.
    static constexpr quint64 MOVEMENT_START_TIMEOUT_MS = 5000;
    // States with a time entry (0 to 171).
    static constexpr int STATE_COUNT = CARE_STATE_MAX;
    static constexpr quint8 RETRIES_PER_STATE = 4;
    // The longest a procedure step waits for the board to end it.
    static constexpr qint64 CARE_STEP_TIMEOUT_MS = 120000;
    // The longest wait of the reset of a procedure cut short for the
    // board's first report of the piston's status.
    static constexpr int STARTUP_RESET_PISTON_WAIT_MS = 30000;
    // A refused periodic finish rinse is asked for again after this long.
    static constexpr int AUTO_CLEAN_FINISH_RINSE_RETRY_MS = 10000;
    static constexpr float CLEANING_TEMPERATURE_CELSIUS = 94.0f;
    static constexpr qint64 RINSE_CLOSE_CHAMBER_LONG_TIMEOUT_MS = 15000;

    // The outcome of one pass: set by the state's code, read by the epilogue.
    struct struct_Pass {
        bool boolNewState = false;   // this pass is the entry pass of the state
        bool boolAdvState = false;   // advance to the next state number
        bool boolFinished = false;   // back to idle, pump off
        bool boolResume = false;     // re-enter the state
        bool retryPump = false;      // re-enter the state
        bool retryPiston = false;    // re-enter the state
        bool boolAbort = false;      // re-enter the state, pump off
        bool boolRinseWait = false;  // go to CARE_STATE_RINSE_WAIT_START
        bool boolCleanerLockout = false;
    };
    // The code of one state: its On entry part when pass.boolNewState, else its Each tick part.
    using StateCode = std::function<void(struct_Pass &pass)>;

    explicit CareCleaning_c(QObject *parent = nullptr);
    ~CareCleaning_c() override;

    // Start-up: timers (the 500 ms tick starts), the machine model's signals,
    // the timing list, the clean-in-place command timer, idle.
    void init();
    bool initialisedGet() const { return m_initialised; }

    // The clean-in-place unit (the manager AutoClean_c); empty or returning
    // nullptr: no unit (not detected, idle, starts refused).
    Seam_c<AutoCleanContract_c *()> autoClean{"Cleaning.autoClean <- clean-in-place"};

    // What the clean auto-start uses of the system supervision (energy
    // saver, scheduler, system monitor). Each empty member is absent.
    struct struct_Services {
        // Energy saving is active and not paused (absent: false).
        Seam_c<bool()> energySaverActive{"Cleaning.energySaverActive <- system supervision"};
        // Leaves energy saving; with true it also restores the normal tank
        // temperature mode and the saved backlight (absent: nothing).
        Seam_c<void(bool restore)> energySaverDeActivate{"Cleaning.energySaverDeActivate <- system supervision"};
        // The scheduler has turned the machine off (absent: false).
        Seam_c<bool()> schedulerMachineTurnedOff{"Cleaning.schedulerMachineTurnedOff <- system supervision"};
        // Leaves the scheduled-off state (absent: nothing).
        Seam_c<void()> schedulerTurnMachineOn{"Cleaning.schedulerTurnMachineOn <- system supervision"};
        // The I/O board communicates (absent: neither the no-communication
        // nor the loss-of-communication event is active).
        Seam_c<bool()> isIOCommunicating{"Cleaning.isIOCommunicating <- system supervision"};
    };
    struct_Services &services() { return m_services; }

    // ---- clean auto-start and the dispense alert (CareCleaningAutoStart.cpp)
    // A due clean brings up the care screen: with the clean-in-place unit
    // detected and the auto-start setting on, after canAutoStart (skipped
    // with force), only in idle. False clears the flag whatever the setting.
    void autoStartTriggeredSet(bool autoStartTriggered, bool force);
    // The safety checks in their order; the first that fails is logged.
    bool canAutoStart() const;
    bool onSupportedScreen() const;
    bool ioCommunicating() const;
    Q_INVOKABLE void jumpToAutoStartNextStep();
    Q_INVOKABLE void clearAutoStartCleaning();
    Q_INVOKABLE void cancelAutoStart();
    quint16 autoStartCancelledAttemptsGet() const { return m_AutoStartCancelledAttempts; }
    // Whether a state dispenses at the outlet (the dispense alert).
    bool dispenseAlertState(int state) const { return m_StateInfoMapDisperseLookup.value(state, false); }

    // ---- QML interface (CareCleaning.cpp)
    int cleaningDispenseAlertGet() const { return m_cleaningDispenseAlert ? 1 : 0; }
    int currentCleanCountGet() const { return int(currentCountGet(CARE_CLEAN)); }
    int currentRinseCountGet() const { return int(currentCountGet(CARE_RINSE)); }
    bool refillPortionDoneGet() const { return m_RefillPortionDone; }
    bool lastAutoStartAttemptGet() const { return m_AutoStartCancelledAttempts + 1u >= MAX_NUMBER_AUTO_START_CANCELS; }
    bool jumpToAutoStartPendingGet() const { return m_JumpToAutoStartPending; }
    void jumpToAutoStartPendingSet(bool value);
    enum_CareState careStateGet() const { return m_careState; }
    // A QML write: a number outside 0 to 172 is logged and ignored.
    void careStateSet(enum_CareState state);
    QString careStateNameGet() const;
    float progressCleanGet() const { return m_ProgressClean; }
    void progressCleanSet(float value);
    float progressRinseGet() const { return m_ProgressRinse; }
    void progressRinseSet(float value);
    bool cleanActiveGet() const { return m_cleaningActive; }
    void cleanActiveSet(bool value);
    bool cleanStartedGet() const { return m_cleaningStarted; }
    void cleanStartedSet(bool value);
    bool rinseStartedGet() const { return m_RinseStarted; }
    void rinseStartedSet(bool value);
    qint64 elapsedCleanTimeGet() const { return m_elapsedCleanTime; }
    void elapsedCleanTimeSet(qint64 value);
    qint64 elapsedRinseTimeGet() const { return m_elapsedRinseTime; }
    void elapsedRinseTimeSet(qint64 value);
    qint64 totalCleanTimeGet() const { return m_totalCleanTime; }
    void totalCleanTimeSet(qint64 value);
    qint64 totalRinseTimeGet() const { return m_totalRinseTime; }
    void totalRinseTimeSet(qint64 value);
    bool idleGet() const { return m_Idle; }
    void idleSet(bool value);
    bool debugModeGet() const { return m_DebugMode; }
    void debugModeSet(bool value);
    // The keypad's clean debug-mode commands: the flag set, its signal emitted.
    void debugModeCommand(bool on);
    bool autoStartTriggeredGet() const { return m_AutoStartTriggered; }

    // Moves on from a waiting state: the next state number, as an entry pass.
    Q_INVOKABLE void nextStep();
    // Back to idle; resets the piston, pump and swiper errors the board reports.
    Q_INVOKABLE void resetState();

    // ---- starting, pausing, resuming and aborting (CareCleaningControl.cpp)
    // A start outside the states it is allowed in is ignored.
    Q_INVOKABLE void startClean();
    Q_INVOKABLE void startRinse();
    // Outside idle and complete: only marks the rinse-wait pending (idle starts it).
    Q_INVOKABLE void startRinseWait();
    Q_INVOKABLE void startSwiperClean();
    Q_INVOKABLE void pause(quint8 reason);
    Q_INVOKABLE void resume();
    // All end in the reset sequence; the clean and rinse aborts reload the
    // stored totals and mark what they interrupt.
    Q_INVOKABLE void abort();
    Q_INVOKABLE void cleanAbort();
    Q_INVOKABLE void cleanRinseAbort();
    Q_INVOKABLE void rinseAbort();
    Q_INVOKABLE void swiperAbort();
    // The finish tank at 94.0 degrees or more; a reading outside the board's
    // range counts as at temperature.
    Q_INVOKABLE bool tanksAtCleaningTempStatusGet() const;
    Q_INVOKABLE void activateCleaningTemperature(bool activate);
    bool rinsePendingGet() const { return m_RinsePending; }
    bool rinseOnlyGet() const { return m_RinseOnly; }

    // ---- care records (CareCleaningRecords.cpp)
    Q_INVOKABLE quint32 currentCountGet(enum_CareMode mode) const;
    Q_INVOKABLE bool removeDripTrayRequired() const;

    // ---- care records, careData.ini (CareCleaningRecords.cpp)
    // Two groups, "Clean" and "Rinse"; date-times as Qt's text date of local
    // time, flags as "true"/"false". Every operation below writes its keys
    // and syncs the file once at its end, so a power cut leaves the file of
    // before or of after the operation, never half of it.
    static const QString keyCleanLastCompletedDate;
    static const QString keyRinseLastCompletedDate;
    static const QString keyCleanNextDate;
    static const QString keyRinseNextDate;
    static const QString keyCleanCurrentCount;
    static const QString keyRinseCurrentCount;
    static const QString keyCleanLifeTimeCount;
    static const QString keyRinseLifeTimeCount;
    static const QString keyCleanLegacyLifeTimeCount;
    static const QString keyRinseLegacyLifeTimeCount;
    static const QString keyCleanCurrentErrorCount;
    static const QString keyRinseCurrentErrorCount;
    static const QString keyCleanLifeTimeErrorCount;
    static const QString keyRinseLifeTimeErrorCount;
    static const QString keyCleanBeverageCountSinceLast;
    static const QString keyRinseBeverageCountSinceLast;
    static const QString keyCleanLockoutActive;
    static const QString keyRinseLockoutActive;
    static const QString keyCleanInterruptedActive;
    static const QString keyRinseInterruptedActive;
    static const QString keyCleanTotalTime;
    static const QString keyRinseTotalTime;
    // Set while a clean (its preparation included) or a rinse runs, cleared
    // at its completion and when the engine is back in idle (after the
    // reset): a mark found at start-up is a procedure cut by a power loss.
    // Absent reads false, so older files stay valid.
    static const QString keyCleanInProgress;
    static const QString keyRinseInProgress;
    static const QString keyCleanLastSwiperRemovalCompletedDate;
    static const QString keyCleanLastDripTrayCompletedDate;
    static const QString keyCleanLastFullCompletedDate_OBSOLETE;
    static const QString keyCleanFullNextDate_OBSOLETE;
    static const QString keyFullCleanLifeTimeCount_OBSOLETE;
    static const QString keySwiperCleanLifeTimeCount_OBSOLETE;
    // The last completion of a machine never cleaned: 1 January 2000, 00:00 local.
    static QDateTime neverCleanedDateTime();

    // Opens careData.ini, fills missing keys, migrates obsolete ones, reads
    // the stored totals: step 1 of init (tests open the records of an
    // engine without the rest of init).
    void openCareRecords();
    QString careDataFilePath() const { return m_careDataFileName; }
    // Returns once the records handed to the settings writer (the thread
    // table's "Settings Writer Task") after a drink's count are in the file.
    void waitForRecordsWritten();
    // The clean-in-place unit is there and detected (the swiper style and
    // the reminders ask too).
    bool autoCleanDetectedGet() const { return unitDetected(); }

    // Reading
    Q_INVOKABLE QString lastCompletedTimeGet(enum_CareMode mode) const;
    QDateTime lastCompletedRawDateTimeGet(enum_CareMode mode) const;
    QDateTime lastCompletedCleanDripTrayRawDateTimeGet() const;
    QDateTime lastCompletedRemoveSwiperRawDateTimeGet() const;
    // The year is later than 2000 (the never-cleaned value is not valid).
    bool lastCompletedRawDateTimeValid(enum_CareMode mode) const;
    bool lastCompletedCleanDripTrayRawDateTimeValid() const;
    bool lastCompletedRemoveSwiperRawDateTimeValid() const;
    QDateTime nextRawDateTimeGet(enum_CareMode mode) const;
    Q_INVOKABLE quint32 lifetimeCountGet(enum_CareMode mode) const;
    Q_INVOKABLE quint32 legacyLifetimeCountGet(enum_CareMode mode) const;
    Q_INVOKABLE quint32 currentErrorCountGet(enum_CareMode mode) const;
    Q_INVOKABLE quint32 lifetimeErrorCountGet(enum_CareMode mode) const;
    quint32 beveragesSinceLastGet(enum_CareMode mode) const;
    // The lockout flag, or else the interrupted flag: an interrupted care
    // locks beverages out as an overdue one does. False before init().
    bool lockoutActiveGet(enum_CareMode mode) const;
    bool interruptedActiveGet(enum_CareMode mode) const;
    // The mode's in-progress mark (false before init()).
    bool inProgressGet(enum_CareMode mode) const;
    // A procedure cut short was found at start-up and its reset waits for
    // the boards to be ready to control.
    bool startUpResetPendingGet() const { return m_StartUpResetPending; }
    Q_INVOKABLE bool isDripTrayCleaningRecommended() const;
    Q_INVOKABLE bool useDripTrayModeDayOfWeek() const;
    Q_INVOKABLE bool removeSwiperRequiredGet() const { return m_SwiperRemovalRequired; }

    // Writing
    Q_INVOKABLE void currentCountReset(enum_CareMode mode);
    // For every accepted beverage (rinse, then clean); the first one since a
    // reset recomputes the next-due date first.
    void beveragesSinceLastInc(enum_CareMode mode);
    // One accepted beverage: the rinse count, then the clean count, as one
    // operation whose file write runs on the records' worker thread once
    // the thread table has started it (before that, synced here).
    void countBeverage();
    // A reset of the clean count resets the rinse count too.
    void beveragesSinceLastReset(enum_CareMode mode);
    // The next-due date: the first time at reminderTime more than two hours
    // after currentTime (today or tomorrow, or the day after).
    void nextDateTimeAndCountReset(enum_CareMode mode, QTime reminderTime, QTime currentTime, bool resetCounts);
    void nextDateTimeAndCountReset(enum_CareMode mode, bool resetCounts);
    void nextDateTimeAdvance(enum_CareMode mode);
    void nextRinseRawDateTimeAdvance(bool determineNextBasedOnCurrentHour, QTime newTime, bool forceTwoDays);
    void cleanComplete(bool resetCounts);
    void rinseComplete(bool resetCounts);
    Q_INVOKABLE void lockoutActiveSet(enum_CareMode mode, bool active, bool init = false);
    Q_INVOKABLE void interruptedActiveSet(enum_CareMode mode, bool active, bool init = false);
    void eventsClear(enum_CareMode mode);
    void saveSwiperRemovalComplete();
    void saveDripTrayCleanComplete(const QDateTime &dateTime);
    Q_INVOKABLE void saveDripTrayCleanComplete();
    // Fewer than 20 hours since the last drip-tray clean; a missing or
    // future record becomes a day ago (and the answer false).
    Q_INVOKABLE bool isDripTrayClean();
    void cleanDripTrayRequiredSet(bool required, bool keyboardDebug);
    void removeSwiperRequiredSet(bool required, bool keyboardDebug);

    // ---- used by the state code
    // Asks for another state (forced: even the current one, as an entry pass).
    void setNewCareState(enum_CareState newState, bool force = false);
    // The code of a state (later procedures and tests install theirs).
    void stateCodeSet(enum_CareState state, StateCode code);
    enum_MovementState PistonMovementStopped(bool *moving, quint64 beginTimeStamp);
    enum_PumpingState PumpingStopped(bool *pumping, quint64 beginTimeStamp);
    // The clean-in-place command and confirm pair.
    enum_CareState autoCleanHandleCMDState(enum_CareState currentState, enum_CareState nextState, enum_CareState errorState, quint16 volume);
    quint16 autoCleanHandleCMDCompleteState(quint16 currentState, quint16 nextState, quint16 errorState, bool &update);

    // ---- state sets of the frame
    static bool isPauseState(int state) { return state >= CARE_STATE_PAUSE && state <= CARE_STATE_PAUSE_DOOR_NEEDS_OPEN; }
    static bool isMachineGuardedState(int state);
    static bool isErrorExemptState(int state);

    // ---- reads for the screens and tests
    enum_CareState prevCareStateGet() const { return m_prevCareState; }
    enum_CareState pauseStateGet() const { return m_pauseState; }
    bool careRunningGet() const { return m_CareRunning; }
    bool systemErrorGet() const { return m_SystemError; }
    bool pistonLatchedGet() const { return m_PistonLatched; }
    bool operatorInterventionRequiredGet() const { return m_OperatorInterventionRequired; }
    quint8 retriesRemainingGet() const { return retriesRemaining; }
    // A state's code spends a retry; the budget is RETRIES_PER_STATE again after every advance.
    void retriesRemainingSet(quint8 retries) { retriesRemaining = retries; }
    qint32 stateTimeGet(int state) const;
    int tickIntervalGet() const;
    QString cleaningIdGet() const { return m_CleaningId; }

public slots:
    void slotCleaningStateMachine();
    void slotCleaningDelayExpire();
    void slot_CheckIdle();
    void slot_WaterPumpErrorStatusChanged();
    void slot_SwiperErrorStatusChanged();
    void slot_PistonErrorStatusChanged();
    void slot_PistonStatusChanged();
    void slot_BrewErrorStatusChanged();
    void slot_IOBoardsReadyToControlChanged();
    void slot_StartUpResetPistonWaitOver();
    void slot_AutoCleanFinishRinseRequest();
    void slot_CheckDisperseAlert();
    void slot_CleaningDispenseAlert();
    // The navigator away from the care screen: a pending auto-start is over
    // (however far its page had loaded).
    void slot_ScreenChanged();

signals:
    void signalCareStateChanged();
    void signalCurrentCountGetChanged();
    void signalLockoutChanged();
    void signalInterruptedChanged();
    void signalProgressCleanChanged();
    void signalProgressRinseChanged();
    void signalActiveChanged();
    void signalDebugModeChanged();
    void signalCleaningActiveChanged();
    void signalCleaningStartedChanged();
    void signalRinseStartedChanged();
    void sig_elapsedCleanTimeChanged();
    void sig_elapsedRinseTimeChanged();
    void sig_totalCleanTimeChanged();
    void sig_totalRinseTimeChanged();
    void signalCleanCompleted();
    void sig_AutoStartTriggeredChanged();
    void sig_CleaningDispenseAlert();
    void sig_lastAutoStartAttemptChanged();
    void sig_JumpToAutoStartPendingChanged();

private:
    // A QML write: stores the value and emits its change signal when it differs.
    template <typename T>
    void assignAndNotify(T &member, T value, void (CareCleaning_c::*changed)())
    {
        if (member == value)
            return;
        member = value;
        emit(this->*changed)();
    }
    // The elapsed time of the clean or of its rinse portion, from its first
    // timed state to now, with the total raised to it; the progress.
    float portionProgress(int firstState, qint64 &elapsed, qint64 &total, void (CareCleaning_c::*elapsedChanged)(),
                          void (CareCleaning_c::*totalChanged)());

    // CareCleaningPass.cpp
    void epilogue(struct_Pass &pass, bool boolNewState);
    void interlocks(struct_Pass &pass);
    bool errorMoves(const struct_Pass &pass);
    void pumpOff();
    void stateIdle(struct_Pass &pass);
    void determineRunningStatus();
    void handleStateTimingAndProgress(bool stateTransition);
    void storeProgress(float clean, float rinse);
    void restartTick(int ms);
    void careStateAssign(enum_CareState state);
    AutoCleanContract_c *unit() const;
    bool unitDetected() const;

    // ---- the rinse and the end of a procedure (CareCleaningRinse.cpp)
    void installRinseStates();
    // One retry spent by a piston or pump step whose command failed: the
    // entry again while retries remain; when they are spent, the error path.
    void stepFailed(struct_Pass &pass, const char *stateName, const char *extra, bool pump);
    void pistonStepEntry(int command, quint8 location = 0);
    void pumpStepEntry(float rate, const QVariantList &valves, float time, float volume);
    void pumpStop(const QVariantList &valves);
    // A pump step's tick: stop with the drain held and advance once the
    // pump has run and stopped; retried (or not) on a failure; a step the
    // board never ends is stopped after CARE_STEP_TIMEOUT_MS.
    void pumpStepTick(struct_Pass &pass, const char *stateName, bool retry);
    void pistonStepFailures(struct_Pass &pass, enum_MovementState result, const char *stateName);
    // Shared step code of the clean and the rinse (CareCleaningRinse.cpp).
    // Cold tanks hold the procedure up to CLEANING_STATE_HEAT_DELAY_MS.
    void stateHeatingDelay(struct_Pass &pass);
    // The piston reported stopped for CLEANING_PISTON_REALLY_STOPPED_COUNT passes in a row.
    void stateCheckPistonStop(struct_Pass &pass, const char *stateName);
    // The hold command, the piston home, then reported stopped for that many passes.
    void stateHomeSettled(struct_Pass &pass, const char *stateName);
    // A piston step: an optional pump command first; a piston already at
    // its end status advances at once; else the command, then the
    // movement check (failures retried, then the error path).
    struct struct_PistonStep {
        enum_CareState state;
        int endStatus;  // ControlBoard_c::enum_PistonStatus; PISTON_STATUS_MAX: none
        int command;
        quint8 location;
        const QVariantList *stopFirst;
        const QVariantList *stopFirstChiller;  // with a chiller, in place of stopFirst (nullptr: the same)
        const char *name;  // in the retry lines
        bool statusRequest;
        bool logStopped;
    };
    void installPistonStep(const struct_PistonStep &step);
    // A pump step with its command, skipped without the chiller or the
    // direct valve it needs.
    struct struct_PumpStep {
        enum_CareState state;
        float rate;
        const QVariantList *valves;
        const QVariantList *chillerValves;  // with a chiller, in place of valves (nullptr: the same)
        float time;
        float volume;
        bool retry;
        bool needsChiller;
        bool needsDirect;
    };
    void installPumpStep(const struct_PumpStep &step);
    // A state held by the transition timer, with an optional pump command on entry.
    void installDelay(enum_CareState state, int ms, const QVariantList *stop);

    // ---- the swiper and drip-tray cleans (CareCleaningSwiper.cpp)
    void installSwiperStates();
    // A swiper step's failed try: the entry again while retries remain, then on to the next state.
    void swiperStepFailed(struct_Pass &pass, const char *stateName);
    // One more idle reading after a completed movement; advances at CLEANING_PISTON_REALLY_STOPPED_COUNT.
    void swiperReallyStopped(struct_Pass &pass);
    // ---- the liquid-cleaner refill (CareCleaningRefill.cpp)
    void installRefillStates();
    // The unit no longer waits paused: logged, quit, on to the refill exit (true).
    bool refillWaitGivenUp(const char *stateName);
    void refillPortionDoneSet(bool done);
    // ---- the reset, error, pause, power-up chamber rinse and rinse-wait
    // states (CareCleaningReset.cpp)
    void installResetStates();
    void installHoldStates();
    void installPowerUpStates();
    // A reset step's failed try: the entry again while retries remain; when
    // they are spent, advance or finish to idle.
    void resetStepFailed(struct_Pass &pass, const char *stateName, bool advanceWhenSpent);
    // The first pass of a pause: the interrupted state kept, the water stopped
    // with the drain held closed (and the piston stopped for the general pause).
    void pauseEntry(bool pistonStop);
    // Entering an error or pause state: the pump stopped, the chamber drain held closed.
    void waterStopDrainHeld();

    // ---- the clean (CareCleaningClean.cpp)
    void installCleanStates();
    void rinseDone(struct_Pass &pass);
    // The measured clean (after a clean only) and rinse times stored as the
    // totals when they differ from the stored ones (CareCleaningRecords.cpp).
    void totalTimesSave();

    // ---- care records (CareCleaningRecords.cpp)
    // Raises the stored interrupted and lockout flags' events again, without
    // care-log rows (step 11 of init).
    void restoreCareFlags();
    // A mark left by a procedure cut short (step 11 of init, before the
    // restore): its interrupted state raised (with its care-log row when
    // it was not already stored) and the reset made pending.
    void recoverCutProcedure();
    // The marks follow the state on every entry pass, before its code runs.
    void inProgressFollow();
    void inProgressSet(enum_CareMode mode, bool active);
    void errorDataSave(enum_CareMode mode);
    void nextRawDateTimeSet(enum_CareMode mode, const QDateTime &dateTime);
    void completedDataSave(enum_CareMode mode, bool resetCounts);
    QVariant careValue(const QString &key, const QVariant &absent = QVariant()) const;
    QDateTime careDateTime(const QString &key) const;
    quint32 careCount(const QString &key) const;
    bool careFlag(const QString &key) const;
    void careWrite(const QString &key, const QVariant &value);
    void careWriteDateTime(const QString &key, const QDateTime &dateTime);
    // Held by every writer: the file is synced once, when the outermost
    // writer of an operation ends.
    class CareRecordsWrite;
    int m_careWriteDepth = 0;
    bool m_careWritePending = false;
    // The end of an operation: the file synced here, or (elsewhere) the
    // whole records handed to the worker thread.
    void syncCareRecords(bool elsewhere);
    // Held by every sync of the file, here and on the writer's thread.
    QMutex m_careFileLock;

    bool m_initialised = false;
    // The reset of a procedure cut short, started once the boards are ready
    // to control (dropped when anything else starts first); after a clean
    // it runs as after a clean (the long drain).
    bool m_StartUpResetPending = false;
    bool m_StartUpResetAfterClean = false;
    // Started when the boards are ready before the board has reported the
    // piston's status; the reset starts at its end at the latest.
    MachineTimer_c *m_StartUpResetPistonWait = nullptr;
    void startUpReset(bool pistonWaitOver);

    enum_CareState m_careState = CARE_STATE_IDLE;
    enum_CareState m_prevCareState = CARE_STATE_IDLE;
    enum_CareState m_pauseState = CARE_STATE_MAX;
    QString m_careDataFileName;
    QSettings *m_careData = nullptr;
    float m_ProgressRinse = 0;
    float m_ProgressClean = 0;
    bool m_CareRunning = false;
    bool m_RinsePending = false;
    // The power-up chamber rinse was started on the unit (158 to 159).
    bool m_PowerUpRinseStarted = false;
    bool m_DripTrayCleanRequired = false;
    bool m_SwiperRemovalRequired = false;
    bool m_SwiperRemovalRequiredOverride = false;
    bool m_SwiperCleanOnly = false;
    bool m_DripTrayCleanRequiredOverride = false;
    // Time in ms last spent in each state, indexed by state number.
    QList<qint32> m_StateTimingList;
    MachineElapsedTimer_c m_StateTimer;
    qint64 m_elapsedCleanTime = 0;
    qint64 m_elapsedRinseTime = 0;
    qint64 m_totalCleanTime = DEFAULT_CLEAN_TIME;
    qint64 m_totalRinseTime = DEFAULT_RINSE_TIME;
    bool m_PistonError = false;
    bool m_PumpError = false;
    bool m_SwiperError = false;
    bool m_BrewError = false;
    bool m_SystemError = false;
    // A step whose retries were spent holds its error state like a board
    // fault until Cancel (cleared by the aborts and in idle).
    bool m_StepFailureHold = false;
    bool m_cleaningActive = false;
    bool m_cleaningStarted = false;
    bool m_RinseStarted = false;
    bool m_PistonLatched = false;
    bool m_CleanDoorHasBeenOpened = false;
    bool m_DebugMode = false;
    bool m_ForceNewState = false;
    bool m_NewStateSet = false;
    bool m_RinseOnly = false;
    MachineElapsedTimer_c m_AutoCleanCmdTimerElapsed;
    bool m_RAVOPromptSkip = false;
    bool m_RAVOPromptContinue = false;
    bool m_OperatorInterventionRequired = false;
    bool m_RefillPortionDone = false;
    bool m_Idle = true;
    QString m_CleaningId;
    quint16 m_AutoStartCancelledAttempts = 0;
    bool m_AutoStartTriggered = false;
    bool m_cleaningDispenseAlert = false;
    bool m_JumpToAutoStartPending = false;
    QMap<int, bool> m_StateInfoMapDisperseLookup;
    void buildDisperseLookup();
    void registerConsoleCommand();
    void unregisterConsoleEngine();
    struct_Services m_services;

    // The four timers of the state machine (owned; made by init).
    MachineTimer_c *mptr_timer = nullptr;
    MachineTimer_c *mptr_ImmediateReturntimer = nullptr;
    MachineTimer_c *mptr_ImmediateTimer = nullptr;
    MachineTimer_c *mptr_StateTransitionTimer = nullptr;
    // Retry of a refused periodic finish rinse (single shot, made by init).
    MachineTimer_c *m_AutoCleanFinishRinseCmdRequestTmr = nullptr;

    // The state machine's working variables, one set shared by all states.
    quint64 timestamp = 0;
    bool boolPistonMoving = false;
    bool boolPumpRunning = false;
    quint16 intPistonIdleCnt = 0;
    quint8 oscUp = 0;
    quint8 oscDown = 0;
    bool boolUp = false;
    quint8 retriesRemaining = RETRIES_PER_STATE;
    // The confirm state's last logged piston position.
    float prevPistonPosition = 0;

    std::array<StateCode, CARE_STATE_MAX + 1> m_stateCode;
};

extern CareCleaning_c Cleaning;
