// Grinder calibration: one grinder runs for a set time into the brew
// chamber, the piston pushes the grounds out and goes home; with pause and
// resume, the readiness test and the allowed weight range.

#include "ControlBoard.h"

#include "Settings.h"

#include <QDebug>
#include <QMetaEnum>

namespace {
template <typename T>
const char *enumName(int value)
{
    const char *key = QMetaEnum::fromType<T>().valueToKey(value);
    return key ? key : "?";
}

// Relies on the grinder relays having consecutive output numbers in grinder order: a grinder value
// of 1 gives OUTPUT_GRINDER_1_RELAY + 1. Callers check the range first.
int grinderOutput(int grinder)
{
    return ControlBoard_c::OUTPUT_GRINDER_1_RELAY + grinder;
}
} // namespace

// Single entry point for state changes: entering one of the two piston wait states also sends the
// matching piston command, so callers never send it themselves. Setting the current state again is
// ignored and does not repeat the command. The range test relies on GRINDER_CAL_PAUSED being the
// last valid value of the enum.
void ControlBoard_c::grinderCalStateSet(enum_GrinderCalState state)
{
    if (state > GRINDER_CAL_PAUSED || state == m_grinderCalState)
        return;
    qDebug().noquote() << "grinderCalStateSet: new state: " << enumName<enum_GrinderCalState>(state);
    // Stored before the piston command goes out, so anything reacting to that command already
    // finds the new state.
    m_grinderCalState = state;
    if (state == GRINDER_CAL_PISTON_GO_TO_PUSH_OUT_WAIT)
        pistonCommandSet(PISTON_CMD_PUSH_OUT_FAST, 0, 0);
    else if (state == GRINDER_CAL_PISTON_GO_HOME_WAIT)
        pistonCommandSet(PISTON_CMD_HOME, 0, 0);
    emit signalGrinderCalStateChanged();
}

// Starts only from idle, so a running or paused calibration cannot be restarted. From here
// grinderCalUpdate carries the sequence on as grinder and piston reports change. The readiness
// test is not made here; callers use grinderCalIsReady.
void ControlBoard_c::grinderCalStart(int grinder, float grindTime)
{
    if (m_grinderCalState != GRINDER_CAL_IDLE || grinder < GRINDER_LEFT || grinder >= GRINDER_MAX)
        return;
    m_grinderCalCurrentGrinder = enum_Grinder(grinder);
    grinderCalStateSet(GRINDER_CAL_GRINDER_ON_WAIT);
    onOffOutputDurationSet(grinderOutput(grinder), grindTime);
}

// Switches the relay off but leaves the state alone. In GRINDER_CAL_GRINDER_ON, the next update
// that sees the grinder idle therefore moves on to the push-out, so stopping early still clears
// the chamber.
void ControlBoard_c::grinderCalStop(int grinder)
{
    if (grinder < GRINDER_LEFT || grinder >= GRINDER_MAX)
        return;
    onOffOutputSet(grinderOutput(grinder), false);
}

void ControlBoard_c::grinderCalPause()
{
    // A second pause would record "paused" as the state to resume from, and
    // resume would then do nothing: a pause while paused is ignored.
    if (m_grinderCalState == GRINDER_CAL_PAUSED)
        return;
    m_grinderCalPausedState = m_grinderCalState;
    switch (m_grinderCalState) {
    case GRINDER_CAL_PISTON_GO_TO_PUSH_OUT_WAIT:
    case GRINDER_CAL_PISTON_GO_TO_PUSH_OUT:
    case GRINDER_CAL_PISTON_GO_HOME_WAIT:
        pistonCommandSet(PISTON_CMD_STOP, 0, 0);
        break;
    case GRINDER_CAL_GRINDER_ON_WAIT:
    case GRINDER_CAL_GRINDER_ON:
        grinderCalStop(m_grinderCalCurrentGrinder);
        break;
    default:
        break;
    }
    // While paused, grinderCalUpdate does nothing, so the grinder or piston coming to rest is not
    // mistaken for a finished step.
    grinderCalStateSet(GRINDER_CAL_PAUSED);
}

void ControlBoard_c::grinderCalResume()
{
    qDebug().noquote() << "grinderCalResume: resuming from: " << enumName<enum_GrinderCalState>(m_grinderCalPausedState);
    switch (m_grinderCalPausedState) {
    case GRINDER_CAL_GRINDER_ON_WAIT:
    case GRINDER_CAL_GRINDER_ON:
        // An interrupted grind is not continued: resuming goes straight to pushing out what has
        // been ground so far.
        grinderCalStateSet(GRINDER_CAL_PISTON_GO_TO_PUSH_OUT_WAIT);
        break;
    case GRINDER_CAL_PISTON_GO_TO_PUSH_OUT_WAIT:
    case GRINDER_CAL_PISTON_GO_TO_PUSH_OUT:
        // If the piston had already reached the push-out end before the pause took hold, only the
        // way home is left; otherwise the push-out command is sent again.
        grinderCalStateSet(m_pistonStatus == PISTON_STATUS_LATCHED || m_pistonStatus == PISTON_STATUS_BOTTOM
                               ? GRINDER_CAL_PISTON_GO_HOME_WAIT
                               : GRINDER_CAL_PISTON_GO_TO_PUSH_OUT_WAIT);
        break;
    case GRINDER_CAL_PISTON_GO_HOME_WAIT:
        // The state is still paused at this point, so this counts as a change and the home command
        // goes out again.
        grinderCalStateSet(GRINDER_CAL_PISTON_GO_HOME_WAIT);
        break;
    default:
        break;
    }
}

// Advances the sequence by at most one state per call, from the latest grinder and piston data.
// The order is grinder on, push out, go home, idle.
void ControlBoard_c::grinderCalUpdate()
{
    const enum_GrinderStatus grinder = m_grinderData[m_grinderCalCurrentGrinder].status;
    qDebug().noquote() << "grinderCalUpdate: state: " << enumName<enum_GrinderCalState>(m_grinderCalState)
                       << " grinder: " << enumName<enum_Grinder>(m_grinderCalCurrentGrinder)
                       << " status: " << enumName<enum_GrinderStatus>(grinder);
    switch (m_grinderCalState) {
    case GRINDER_CAL_GRINDER_ON_WAIT:
        // Waits to see the grinder leave idle first. Without this step, the idle status from
        // before the start would pass for a finished grind.
        if (grinder != GRINDER_STATUS_IDLE)
            grinderCalStateSet(GRINDER_CAL_GRINDER_ON);
        break;
    case GRINDER_CAL_GRINDER_ON:
        if (grinder == GRINDER_STATUS_IDLE)
            grinderCalStateSet(GRINDER_CAL_PISTON_GO_TO_PUSH_OUT_WAIT);
        break;
    case GRINDER_CAL_PISTON_GO_TO_PUSH_OUT_WAIT:
        // As with the grinder, the piston must be seen moving before its next rest can count as
        // the end of the push-out.
        if (!m_pistonIdle)
            grinderCalStateSet(GRINDER_CAL_PISTON_GO_TO_PUSH_OUT);
        break;
    case GRINDER_CAL_PISTON_GO_TO_PUSH_OUT:
        if (m_pistonIdle) {
            qDebug().noquote() << "grinderCalUpdate: m_pistonStatus: " << enumName<enum_PistonStatus>(m_pistonStatus);
            // Coming to rest is not enough: a piston stopped anywhere but latched or at the bottom
            // keeps the state unchanged, and no home command is sent.
            if (m_pistonStatus == PISTON_STATUS_LATCHED || m_pistonStatus == PISTON_STATUS_BOTTOM)
                grinderCalStateSet(GRINDER_CAL_PISTON_GO_HOME_WAIT);
        }
        break;
    case GRINDER_CAL_PISTON_GO_HOME_WAIT:
        // No separate moving step is needed here, because the home position itself shows that the
        // travel is complete.
        if (m_pistonIdle && m_pistonStatus == PISTON_STATUS_HOME)
            grinderCalStateSet(GRINDER_CAL_IDLE);
        break;
    default:
        break;
    }
}

// Every condition must hold at once: both boards connected, door closed, swiper and piston home
// without error, grinders fine and all hoppers detected. The piston must also be idle, since a
// home status alone does not show that it is at rest.
bool ControlBoard_c::grinderCalIsReady() const
{
    return m_IOConnectedStatus && m_HVIOConnectedStatus && m_doorStatus == DOOR_STATUS_CLOSED && m_swiperStatus == INPUT_DIGITAL_AT_HOME
           && m_swiperError == SWIPER_ERROR_NONE && m_pistonStatus == PISTON_STATUS_HOME && m_pistonError == PISTON_ERROR_NONE
           && grindersAllOk() && m_pistonIdle && hopperAllDetected();
}

// Reads 0 when the calibration settings or the key are absent, so 0 can mean "not configured" as
// well as a real limit.
float ControlBoard_c::grinderCalWeightMinGet() const
{
    const float v = m_grinderCal ? m_grinderCal->getValue(keyGrindWeightMin, 0).toFloat() : 0;
    qDebug() << "grinderCalWeightMinGet data: " << v;
    return v;
}

float ControlBoard_c::grinderCalWeightMaxGet() const
{
    return m_grinderCal ? m_grinderCal->getValue(keyGrindWeightMax, 0).toFloat() : 0;
}
