#pragma once

// The clean-in-place sequencer: runs one procedure at a time as an ordered
// list of states (the state order), stepped by a timer in the GUI thread,
// with a fixed per-state table of resume targets and pause rules. It pauses
// for an opened door or a removed drip tray where the state allows it, and
// stops (pauses), resumes, quits (through the order's quit and exit states)
// and aborts (at once to idle).
//
// Abstract: the manager AutoClean_c, its only derived class, supplies the
// four pure operations below and the care engine's contract. The states,
// error codes and pause reasons are the contract's enumerations
// (AutoCleanContract_c), reached here as AutoCleanStateMachine_c::enum_State
// and so on. Debug output goes to the logging category
// "AutoCleanStateMachine_c", each line beginning "(<object name>)::<function>".

#include "AutoCleanIOCmds.h"

#include <QList>
#include <QMap>

Q_DECLARE_LOGGING_CATEGORY(log_AutoCleanStateMachine)

class AutoCleanStateMachine_c : public AutoCleanIOCmds_c
{
    Q_OBJECT

public:
    // One row of the per-state table.
    struct struct_StateInfo
    {
        enum_State resumeState; // where resume continues (STATE_MAX: the state after it)
        bool doorOpenInterrupt; // an opened door pauses this state
        bool dripTrayRemoveInterrupt; // a removed drip tray pauses this state
        bool isPausedState; // a pause or an operator wait
    };

    static constexpr int MAX_RETRIES = 3;
    static constexpr quint64 PISTON_TIMEOUT = 20000;
    static constexpr quint64 PISTON_TIMEOUT_DEMO = 4000;
    static constexpr quint64 WATER_TIMEOUT = 5000;
    static constexpr quint64 WATER_TIMEOUT_DEMO = 2000;
    // Multipliers of the demonstration volume steps.
    static constexpr int VOLUME_INCREMENT = 1;
    static constexpr int VOLUME_DECREMENT = -1;
    static constexpr int VOLUME_NO_CHANGE = 0;
    // The tick: 10 ms for the first after a start, then 100 ms.
    static constexpr int FIRST_TICK_MS = 10;
    static constexpr int TICK_MS = 100;
    static constexpr int IDLE_TICK_MS = 1000;

    explicit AutoCleanStateMachine_c(QObject *parent = nullptr);
    ~AutoCleanStateMachine_c() override;

    // The per-state table, built once by the constructor from one constant
    // table; every state 0 to 117 has a row, STATE_MAX none.
    const QMap<enum_State, struct_StateInfo> &stateInfoTable() const { return m_StateInfoMapLookup; }

    // Starts the installed order with a volume: the first tick 10 ms later,
    // in its first start state (no-retries, else service, else plain).
    void start(quint16 volume, bool demoMode);
    // As above with the swiper rinse's flow rate; the hold time has no effect.
    void start(quint16 volume, quint16 holdTime, float rate, bool demoMode);
    void setStateOrder(const QList<enum_State> &order);
    const QList<enum_State> &stateOrder() const { return m_StateOrder; }
    // Names the procedure in the debug log and for the manager.
    void setObjName(const QString &name);

    // To newState, or with STATE_MAX to the state after the current one in
    // the order; a state the order lacks ends the run through STATE_EXIT_DONE.
    void advanceState(enum_State newState, bool resetRetries);
    // To newState, remembering the state to resume (not a pause or a stop).
    void enterPauseState(enum_State newState, bool resetRetries);

    // The contract's sequencer controls.
    void stop() override;
    void resume() override;
    void quit() override;
    void abort() override;
    bool isPausedWaitingState() const override;
    enum_State stateGet() const override { return m_State; }
    enum_ErrorCode errorCodeGet() const override { return m_ErrorCode; }
    bool liquidCleanerRinseNeededGet() const override { return m_LiquidCleanerRinseNeeded; }

    // The state just before or at the operator's pickup-tube handling.
    bool nextStateNeedsDoorOpen();
    // The door is open, the current state pauses for it and the order has its pause.
    bool checkDoorOpened();
    // The drip tray is out, the current state pauses for it and the order has its pause.
    bool checkDripTrayRemoved();

    // Stores the code; sig_ErrorStatusChanged when it changes.
    void errorCodeSet(enum_ErrorCode code);
    QString getCleaningUID() const { return m_CleaningUID; }
    // The volume the running procedure was started with, ml.
    quint16 startVolume() const { return m_Volume; }
    void setCleaningUID(const QString &uid) { m_CleaningUID = uid; }

    quint64 pistonConfirmTimeout() const { return m_DemoMode ? PISTON_TIMEOUT_DEMO : PISTON_TIMEOUT; }
    quint64 waterConfirmTimeout() const { return m_DemoMode ? WATER_TIMEOUT_DEMO : WATER_TIMEOUT; }

    // Supplied by the manager.
    virtual bool isPrimeFromExternalEmpty() const = 0;
    // The onboard tank's volume, ml.
    virtual quint16 internalTankVolume() const = 0;
    virtual void setRAVOErrorDuringDoseHotWaterClean(bool set) = 0;
    virtual bool errorDuringDoseHotWaterCleansLockout() = 0;
    // The swiper rinse settings: volume in ml and rate in ml/s.
    virtual float swiperRinseVolume() const = 0;
    virtual float swiperRinseRate() const = 0;

    // The four confirmations shared by the states. Each returns true when
    // the state may go on; on giving up each has already moved the state.
    // Follows a clean-in-place board command.
    bool handleRAVOConfirmCommand(enum_State errorRetryState, int demoTimeout, int signalVolumeChangeMultiplier, bool sensorRetry,
                                  enum_State abortState);
    // Follows a water-pump command: with confirmIdle that the water stopped, else that it runs.
    bool handleWaterConfirmCommand(enum_State retryState, int timeout, bool confirmIdle, enum_State abortState);
    // Waits for a piston status.
    bool handlePistonConfirmLocation(int location, enum_State retryState, int timeout, enum_State abortState);
    // Waits for the piston to pass a position.
    bool handlePistonConfirmLocationCross(bool crossIncreasing, float crossPosition, enum_State retryState, int timeout,
                                          enum_State abortState);

public slots:
    // The tick.
    void slot_StateTimeout();
    void slot_DoorStatusChanged();
    void slot_DripTrayStatusChanged();
    void slot_CleanerInChamber(bool dirty) override;
    void slot_OnBoardTankRefillLockoutSet(bool set) { m_OnBoardTankRefillLockout = set; }

signals:
    void sig_ChamberCoffeeRinseNeededChanged();
    void sig_ErrorStatusChanged();
    void sig_DemoVolumeStepChange(float percentage);
    void sig_InvalidDetectedUpdate(AutoCleanContract_c::enum_State state, bool set);
    void sig_EmptyDetectedUpdate(AutoCleanContract_c::enum_State state, bool set);
    void sig_RefillingActiveChanged();

protected:
    // "(<object name>)::<function>": the start of every debug line.
    QString logPrefix(const char *function) const;
    static const char *stateName(enum_State state);
    // The row of a state, nullptr for none.
    const struct_StateInfo *stateInfo(enum_State state) const;
    // The current state's action on a tick (AutoCleanStateMachineStates.cpp).
    void stateAction();
    // Adds one to the retry count: whether another attempt is allowed.
    bool retryAllowed();
    // A piston or water time-out: to retryState (retries kept) when a retry
    // is allowed, else to abortState (reset), with ERROR_CODE_NO_RESPONSE
    // in a service procedure.
    void retryOrGiveUp(enum_State retryState, enum_State abortState, const char *function);
    // The exit's first step after its chamber rinse: the reset, the water
    // off or the home, else STATE_EXIT_DONE.
    enum_State exitStepAfterRinse() const;
    // Ends a procedure that must not start (ERROR_CODE_INTERRUPTED), nothing sent.
    void endNotStarted(const char *reason);
    // The order contains STATE_START_SERVICE.
    bool inServiceProcedure() const { return m_StateOrder.contains(STATE_START_SERVICE); }
    // The idle-piston wait: sends command once the piston is idle (then
    // next, retries kept) and whether it was sent; a piston not idle for
    // 3000 ms gets PISTON_CMD_STOP and the wait starts again.
    bool commandIdlePiston(int command, quint8 location = 0, quint32 speed = 0, bool keepIdleTimer = false);
    // The pump with valves only (rate, time and volume 0).
    static void valvesOnly(const QVariantList &valves, bool holdDrainClosed);
    // Starts the pump and notes whether it already runs.
    void startWater(float rate, const QVariantList &valves, float time, float volume, bool holdDrainClosed = false);
    bool pumpRunning() const;
    void setRefillingActive(bool active);
    void doseResult();
    void finishRinseResult();
    void stateActionChamberRinse();
    void stateActionCleaner();
    void stateActionSwiper();
    void stateActionQuitPause();
    void stateActionExit();
    // The quit of an order with no exit states, the piston away from home:
    // true when it went on to close, push out and home the piston.
    bool quitThroughPistonRecovery();
    // Where a give-up of the chamber-rinse close, push-out or home goes.
    enum_State chamberTailGiveUp(enum_State next) const { return m_PistonRecovery ? next : STATE_QUIT; }

    QList<enum_State> m_StateOrder{STATE_IDLE};
    enum_ErrorCode m_ErrorCode = ERROR_CODE_NONE;
    bool m_RefillingActive = false;
    bool m_ChamberCoffeeRinseNeeded = false;
    bool m_LiquidCleanerRinseNeeded = false;
    bool m_SensorFinishRinseNeeded = false;
    int m_retryEvents = 0;
    MachineTimer_c m_tmrStates;
    enum_State m_State = STATE_IDLE;
    enum_State m_PausedState = STATE_IDLE;
    enum_State m_StatePrev = STATE_IDLE;
    quint16 m_Volume = 0;
    quint16 m_RefillStartTankVolume = 0;
    float m_Rate = 0;
    bool m_DemoMode = false;
    bool m_PumpStarted = false;
    MachineElapsedTimer_c m_PistonIdleTimerElapsed;
    const quint64 m_PistonIdleTimeoutMs = 3000;
    MachineElapsedTimer_c m_PistonMoveTimerElapsed;
    MachineElapsedTimer_c m_WaterOnOffConfirmTimerElapsed;
    MachineElapsedTimer_c m_RAVOCmdTimerElapsed;
    MachineElapsedTimer_c m_SwiperRinseTimerElapsed;
    MachineElapsedTimer_c m_DelayTimerElapsed;
    const unsigned m_pistonClosedPosition = 71;
    const QMap<enum_State, struct_StateInfo> m_StateInfoMapLookup;
    float m_SwipeRetractPosition = 9.0f;
    float m_SwiperExtendPosition = 6.0f;
    unsigned m_SwiperRinsePistonSpeed = 6;
    unsigned m_SwiperRinseMovementTimeout = 2000;
    bool m_NoRetriesMode = false;
    bool m_OnBoardTankRefillLockout = false;
    QString m_CleaningUID;
    MachineElapsedTimer_c m_ElapsedCmdTimer;
    // The exit states have begun in this run.
    bool m_ExitStarted = false;
    // A chamber-rinse step of this run moved the piston out of home and it
    // has not been seen home since; and the quit is bringing it back (close,
    // push out, home), each of those steps giving up onto the next.
    bool m_PistonAwayFromHome = false;
    bool m_PistonRecovery = false;

private:
    // The state after from in the order; STATE_EXIT_DONE (logged) when from
    // is not in it or is its last element.
    enum_State stateAfter(enum_State from) const;
    void enterState(enum_State state, bool resetRetries);
};
