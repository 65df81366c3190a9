/*
 * Stands in for the unit with plain public fields that a test sets and the overrides report back.
 * Each start goes through procedure(), which records the call and, if accepted, moves state from
 * idle to STATE_START. Nothing advances by itself after that: the test calls finish() or
 * waitPaused(), which change the fields and emit the signals a listener waits for. The controls
 * stop, resume, quit and abort change state silently, without a signal.
 */
#pragma once

// A scriptable clean-in-place unit for the care engine's tests: it accepts or
// refuses starts, runs the accepted procedure until the test ends it with a
// status and an exit error, or waits paused (for the door); every call it
// gets is recorded in calls.

#include "AutoCleanContract.h"

#include <QStringList>

class AutoCleanDouble_c : public AutoCleanContract_c
{
public:
    bool detected = true;
    bool tankLow = false;
    bool rinseNeeded = false;
    // Starts are accepted (while idle) or refused.
    bool accept = true;
    // This flag and lockout are only reported: they do not make a start fail. Refusals come from
    // accept, detected and a state other than idle.
    bool machineReady = true;
    bool lockout = false;
    quint16 doseVolume = 30;
    enum_State state = STATE_IDLE;
    enum_ErrorCode errorCode = ERROR_CODE_NONE;
    // The status reported for STATE_IDLE (the one the last procedure ended with).
    enum_Status idleStatus = STATUS_IDLE;
    enum_LiqCleanerStatus cleanerStatus = LIQUID_CLEANER_STATUS_OK;
    // The status reported for a running state without one of its own.
    enum_Status runningStatus = STATUS_START;
    CleanerStatus remaining = OK;
    bool sensorLevelError = false;
    QStringList calls;

    // The running procedure ends: back to idle with this status and error.
    void finish(enum_Status status = STATUS_IDLE, enum_ErrorCode code = ERROR_CODE_NONE)
    {
        // All three fields are set before the first signal, so a directly connected slot already
        // reads the final status and error, and may start the next procedure from idle.
        state = STATE_IDLE;
        idleStatus = status;
        errorCode = code;
        emit sig_StateChange();
        emit sig_StateExitSuccess(code == ERROR_CODE_NONE);
    }
    // The running procedure waits, paused, for the door to close.
    void waitPaused()
    {
        // There is no check that a procedure runs, so a test can put an idle unit into the wait as
        // well.
        state = STATE_PAUSE_DOOR_WAIT;
        emit sig_StateChange();
        emit sig_Pause(PAUSE_DOOR);
    }

    bool isDetectedGet() const override { return detected; }
    bool onboardTankLowGet() const override { return tankLow; }
    bool liquidCleanerRinseNeededGet() const override { return rinseNeeded; }
    enum_State stateGet() const override { return state; }
    enum_ErrorCode errorCodeGet() const override { return errorCode; }
    enum_Status stateStatusGet(enum_State s) const override
    {
        // Answers for the state passed in, not for the current one: asking for STATE_IDLE gives
        // the last idleStatus even while a procedure runs.
        switch (s) {
        case STATE_IDLE:
            return idleStatus;
        case STATE_PAUSE_DOOR:
        case STATE_PAUSE_DOOR_WAIT:
            return STATUS_PAUSE_DOOR;
        case STATE_STOP:
        case STATE_STOP_WAIT:
            return STATUS_STOP;
        // Covers STATE_START and STATE_QUIT, but also the pauses not listed above, such as the
        // drip tray's; set runningStatus when a test needs another answer for them.
        default:
            return runningStatus;
        }
    }
    enum_LiqCleanerStatus liqCleanerStatusGet() const override { return cleanerStatus; }
    quint16 brewerDoseVol() const override { return doseVolume; }
    int cleanerRemainingStatusGet() const override { return int(remaining); }
    bool sensorLevelErrorGet() const override { return sensorLevelError; }

    bool swiperRinse(bool start) override { return procedure(QStringLiteral("swiperRinse"), start); }
    bool sensorRinse(bool start) override { return procedure(QStringLiteral("sensorRinse"), start); }
    bool chamberDose(quint16 volumeMl, bool start, const QString &cleaningId) override
    {
        // The id is filled in last, so a "%1" inside it would stay as it is. chamberDose(30, true,
        // "other") is recorded as "chamberDose 30 other start".
        return procedure(QStringLiteral("chamberDose %1 %2").arg(volumeMl).arg(cleaningId), start);
    }
    bool refillTank(bool start, bool postChamberRinse) override
    {
        // The flag is written as a number: a start with postChamberRinse true is recorded as
        // "refillTank 1 start".
        return procedure(QStringLiteral("refillTank %1").arg(postChamberRinse), start);
    }
    bool finishRinseHome(bool start) override { return procedure(QStringLiteral("finishRinseHome"), start); }
    // This command and the next have no start argument, so they can be refused but never ask a
    // running procedure to quit.
    bool serviceExitChamberRinseCmd() override { return procedure(QStringLiteral("serviceExitChamberRinseCmd"), true); }
    bool periodicFinishRinseCmd() override { return procedure(QStringLiteral("periodicFinishRinseCmd"), true); }

    void stop() override
    {
        calls << QStringLiteral("stop");
        // An idle unit stays idle, as the contract checks demand; the call is recorded either way.
        if (state != STATE_IDLE)
            state = STATE_STOP;
    }
    void resume() override
    {
        calls << QStringLiteral("resume");
        // Goes back to STATE_START from whatever state was current; the state before the pause is
        // not kept.
        if (state != STATE_IDLE)
            state = STATE_START;
    }
    void quit() override
    {
        calls << QStringLiteral("quit");
        if (state != STATE_IDLE)
            state = STATE_QUIT;
    }
    void abort() override
    {
        calls << QStringLiteral("abort");
        // Ends at once, unlike quit, which stays in STATE_QUIT until finish() or abort().
        // idleStatus and errorCode keep their values.
        state = STATE_IDLE;
    }
    bool isPausedWaitingState() const override
    {
        // STATE_STOP is not in the list, so after stop() the unit does not count as paused and
        // waiting; after waitPaused() it does.
        switch (state) {
        case STATE_CMD_TO_INSERT_PICKUP_WAIT:
        case STATE_CMD_TO_REMOVE_PICKUP_WAIT:
        case STATE_PAUSE_DOOR:
        case STATE_PAUSE_DOOR_WAIT:
        case STATE_PAUSE_DRIP_TRAY:
        case STATE_PAUSE_DRIP_TRAY_WAIT:
        case STATE_PAUSE_NO_CLEANER_PROMPT_WAIT:
        case STATE_PAUSE_INVALID_CLEANER_PROMPT_WAIT:
        case STATE_PAUSE_SYSTEM_LOCKOUT_ERROR:
        case STATE_STOP_ONBOARD_INVALID_WAIT:
        case STATE_ERROR_PISTON:
        case STATE_ERROR_PISTON_WAIT:
            return true;
        default:
            return false;
        }
    }
    bool tankLockOut() override { return lockout; }
    bool isMachineReady() override { return machineReady; }
    void slot_CleanerInChamber(bool inChamber) override
    {
        // Signals only a change: a repeated value returns early. A test that writes rinseNeeded
        // directly gets no signal.
        if (inChamber == rinseNeeded)
            return;
        rinseNeeded = inChamber;
        emit sig_LiquidCleanerChamberRinseNeededChanged();
    }
    void slot_TankEventsUpdate() override { calls << QStringLiteral("slot_TankEventsUpdate"); }

private:
    bool procedure(const QString &name, bool start)
    {
        // Recorded before any check, so refused starts appear in calls too; look at the return
        // value or state to tell them apart.
        calls << name + (start ? QStringLiteral(" start") : QStringLiteral(" quit"));
        if (!start) {
            // A quit request succeeds even when nothing runs, and accept has no say in it.
            if (state != STATE_IDLE)
                state = STATE_QUIT;
            return true;
        }
        // STATE_QUIT is not idle either, so a new start is refused until the old procedure has
        // ended.
        if (!accept || !detected || state != STATE_IDLE)
            return false;
        state = STATE_START;
        // Clears the last procedure's error before the signal; idleStatus is left alone until
        // finish() sets it.
        errorCode = ERROR_CODE_NONE;
        emit sig_StateChange();
        return true;
    }
};
