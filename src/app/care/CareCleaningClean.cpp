// The clean (states 46 to 118): the wait for its start, heating, the piston
// checks, the clean-in-place unit's swiper rinse, sensor rinse and cleaner
// dose (liquid clean only), the chamber fill, five dissolve, oscillate,
// drain and refill cycles, the tube fills and soak, the flushes, the
// evacuation, home, the board's pressure test and the record; then the rinse.
//
// A tablet clean (no unit detected) waits 45 s in each of the six dissolve
// delays; a liquid clean skips them. The piston and pump steps are those of
// the rinse: a failing command is sent again while retries remain; when they
// are spent the clean ends through the piston or pump error state with the
// step's event raised, and the next step never runs.

#include "CareCleaning.h"
#include "CareSteps.h"

#include "MachineTimer.h"

#include <QDateTime>

using namespace care_steps;

namespace {

constexpr quint8 LOCATION_FILL = 100;
constexpr quint8 LOCATION_OSCILLATE_TOP = 85;
constexpr quint8 LOCATION_PUSH_DRAIN = 103;
constexpr quint8 LOCATION_PUSH_OUT_DRAIN = 107;
// Strokes to the fill position in one oscillate state.
constexpr quint8 OSCILLATION_STROKES = 5;

const QVariantList FILL{CB::OUTPUT_INLET, CB::OUTPUT_BREW_CHAMBER_FILL_VALVE, CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE};
const QVariantList REFILL{CB::OUTPUT_INLET, CB::OUTPUT_BREW_CHAMBER_FILL_VALVE, CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE,
                          CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE};
const QVariantList FILL_CHILLER{CB::OUTPUT_INLET, CB::OUTPUT_BREW_CHAMBER_FILL_VALVE, CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE,
                                CB::OUTPUT_BREW_CHAMBER_VENT_VALVE, CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE,
                                CB::OUTPUT_VALVE_CHILLER_IN, CB::OUTPUT_VALVE_CHILLER_OUT};
const QVariantList CHILLER_TUBE{CB::OUTPUT_INLET, CB::OUTPUT_BREW_CHAMBER_FILL_VALVE, CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE,
                                CB::OUTPUT_BREW_CHAMBER_VENT_VALVE, CB::OUTPUT_VALVE_CHILLER_IN, CB::OUTPUT_VALVE_CHILLER_OUT,
                                CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE};
const QVariantList DISPENSE_TUBE{CB::OUTPUT_INLET, CB::OUTPUT_BREW_CHAMBER_FILL_VALVE, CB::OUTPUT_BREW_CHAMBER_DRAIN_VALVE,
                                 CB::OUTPUT_BREW_CHAMBER_VENT_VALVE, CB::OUTPUT_BREW_CHAMBER_DISPENSE_VALVE};

} // namespace

void CareCleaning_c::installCleanStates()
{
    // 46: a tablet clean waits for the operator's start; a liquid clean
    // that needs no operator starts itself.
    stateCodeSet(CARE_STATE_CLEAN_LOAD_TABLET_WAIT_START, [this](struct_Pass &) {
        if (!m_cleaningActive && !unitDetected()) {
            m_cleaningActive = true;
            emit signalCleaningActiveChanged();
        } else if (!m_OperatorInterventionRequired) {
            startClean();
        }
    });

    // 47: the clean's identifier, its start as local text (every pass advances).
    stateCodeSet(CARE_STATE_CLEANING_START, [this](struct_Pass &pass) {
        m_CleaningId = QDateTime::currentDateTime().toString(Qt::TextDate);
        pass.boolAdvState = true;
    });

    stateCodeSet(CARE_STATE_CLEANING_HEATING_DELAY, [this](struct_Pass &pass) { stateHeatingDelay(pass); });
    stateCodeSet(CARE_STATE_CLEANING_INIT, [](struct_Pass &pass) { pass.boolAdvState = true; });

    // 50: the active tick from here on; the piston really stopped.
    stateCodeSet(CARE_STATE_CLEANING_CHECK_PISTON_STOP, [this](struct_Pass &pass) {
        if (pass.boolNewState)
            restartTick(CLEANING_STATE_UPDATE_TIME_MS_ACTIVE);
        stateCheckPistonStop(pass, "CARE_STATE_CLEANING_CHECK_PISTON_STOP");
    });

    installPistonStep({CARE_STATE_CLEANING_PISTON_TO_HOME, CB::PISTON_STATUS_HOME, CB::PISTON_CMD_HOME, 0, nullptr, nullptr,
                       "CARE_STATE_CLEANING_PISTON_TO_HOME", true, false});

    // 52 to 59: the unit's swiper rinse, sensor rinse and dose (liquid clean only).
    stateCodeSet(CARE_STATE_SWIPER_RINSE_CMD, [this](struct_Pass &) {
        if (!unitDetected()) {
            setNewCareState(CARE_STATE_CLEANING_GOTO_FILL_POSITION, true);
            return;
        }
        setNewCareState(autoCleanHandleCMDState(CARE_STATE_SWIPER_RINSE_CMD, CARE_STATE_SWIPER_RINSE_CMD_CONFIRM,
                                                CARE_STATE_SWIPER_RINSE_CMD_CONFIRM, 0));
        requestStatus(SUBSYSTEM_PISTON);
    });
    stateCodeSet(CARE_STATE_SWIPER_RINSE_CMD_CONFIRM, [this](struct_Pass &) {
        bool update = false;
        setNewCareState(enum_CareState(autoCleanHandleCMDCompleteState(CARE_STATE_SWIPER_RINSE_CMD_CONFIRM, CARE_STATE_LIQUID_PRE_RINSE_CMD,
                                                                       CARE_STATE_SWIPER_RINSE_CMD_ERROR, update)));
        requestStatus(SUBSYSTEM_PISTON);
    });
    stateCodeSet(CARE_STATE_SWIPER_RINSE_CMD_ERROR, [](struct_Pass &pass) {
        if (pass.boolNewState)
            qCWarning(log_CareCleaning) << "timeout on the brewer swiper rinse...";
        pass.boolAdvState = true;
    });
    stateCodeSet(CARE_STATE_LIQUID_PRE_RINSE_CMD, [this](struct_Pass &) {
        if (!unitDetected()) {
            setNewCareState(CARE_STATE_CLEANING_GOTO_FILL_POSITION, true);
            return;
        }
        setNewCareState(autoCleanHandleCMDState(CARE_STATE_LIQUID_PRE_RINSE_CMD, CARE_STATE_LIQUID_PRE_RINSE_CMD_CONFIRM,
                                                CARE_STATE_LIQUID_PRE_RINSE_CMD_CONFIRM, 0));
    });
    stateCodeSet(CARE_STATE_LIQUID_PRE_RINSE_CMD_CONFIRM, [this](struct_Pass &) {
        bool update = false;
        setNewCareState(enum_CareState(autoCleanHandleCMDCompleteState(CARE_STATE_LIQUID_PRE_RINSE_CMD_CONFIRM, CARE_STATE_LIQUID_DOSE_CMD,
                                                                       CARE_STATE_LIQUID_DOSE_CMD, update)));
    });
    stateCodeSet(CARE_STATE_LIQUID_DOSE_CMD, [this](struct_Pass &pass) {
        AutoCleanContract_c *u = unit();
        pass.boolCleanerLockout = u && u->tankLockOut();
        if (pass.boolCleanerLockout)
            return;
        if (unitDetected()) {
            m_cleaningActive = true;
            emit signalCleaningActiveChanged();
        }
        setNewCareState(autoCleanHandleCMDState(CARE_STATE_LIQUID_DOSE_CMD, CARE_STATE_LIQUID_DOSE_CMD_CONFIRM,
                                                CARE_STATE_LIQUID_DOSE_CMD_CONFIRM, u ? u->brewerDoseVol() : 0));
        requestStatus(SUBSYSTEM_PISTON);
    });
    stateCodeSet(CARE_STATE_LIQUID_DOSE_CMD_CONFIRM, [this](struct_Pass &) {
        bool update = false;
        setNewCareState(enum_CareState(autoCleanHandleCMDCompleteState(CARE_STATE_LIQUID_DOSE_CMD_CONFIRM, CARE_STATE_CLEANING_GOTO_FILL_POSITION,
                                                                       CARE_STATE_LIQUID_DOSE_CMD_ERROR, update)));
        requestStatus(SUBSYSTEM_PISTON);
    });
    // 59: the dose failed; the clean goes on without cleaner.
    stateCodeSet(CARE_STATE_LIQUID_DOSE_CMD_ERROR, [this](struct_Pass &pass) {
        if (pass.boolNewState) {
            qCWarning(log_CareCleaning) << "the cleaner dose failed; the clean goes on without cleaner";
            if (AutoCleanContract_c *u = unit())
                u->abort();
        }
        pass.boolAdvState = true;
    });

    // The go-to-fill-position family: the hold command, the piston to 100.
    for (enum_CareState state : {CARE_STATE_CLEANING_GOTO_FILL_POSITION, CARE_STATE_CLEANING_GOTO_FILL_POSITION_PRIOR_AFTER_LATCH,
                                 CARE_STATE_CLEANING_GOTO_FILL_POSITION1, CARE_STATE_CLEANING_GOTO_FILL_POSITION2,
                                 CARE_STATE_CLEANING_GOTO_FILL_POSITION3, CARE_STATE_CLEANING_GOTO_FILL_POSITION4,
                                 CARE_STATE_CLEANING_GOTO_FILL_POSITION5})
        installPistonStep({state, CB::PISTON_STATUS_MAX, CB::PISTON_CMD_GOTO_LOCATION, LOCATION_FILL, &DRAIN, nullptr,
                           "CARE_STATE_CLEANING_GOTO_FILL_POSITION5", true, false});

    // The pump steps (the chiller's only with a chiller).
    static const struct_PumpStep pumpSteps[] = {
        {CARE_STATE_CLEANING_FILL_CHAMBER, 30, &FILL, nullptr, 10, 173.72f, true, false, false},
        {CARE_STATE_CLEANING_REFILL_CHAMBER_AFTER_LATCH, 20, &REFILL, nullptr, 5, 50.6f, true, false, false},
        {CARE_STATE_CLEANING_REFILL_CHAMBER1, 20, &REFILL, nullptr, 5, 50.0f, true, false, false},
        {CARE_STATE_CLEANING_REFILL_CHAMBER2, 20, &REFILL, nullptr, 5, 50.0f, true, false, false},
        {CARE_STATE_CLEANING_REFILL_CHAMBER3, 20, &REFILL, nullptr, 5, 50.0f, true, false, false},
        {CARE_STATE_CLEANING_REFILL_CHAMBER4, 20, &REFILL, nullptr, 5, 50.0f, true, false, false},
        {CARE_STATE_CLEANING_REFILL_CHAMBER5, 20, &REFILL, nullptr, 5, 50.0f, true, false, false},
        {CARE_STATE_CLEANING_FILL_CHILLER, 20, &FILL_CHILLER, nullptr, 5, 60.0f, true, true, false},
        {CARE_STATE_CLEANING_CHILLER_TUBE_FILL, 20, &CHILLER_TUBE, nullptr, 10, 50.0f, true, true, false},
        {CARE_STATE_CLEANING_DISPENSE_TUBE_FILL, 20, &DISPENSE_TUBE, nullptr, 10, 50.0f, true, false, false},
        {CARE_STATE_CLEANING_VENT_TUBE_FILL, 20, &FILL, nullptr, 10, 50.0f, true, false, false},
        {CARE_STATE_CLEANING_FLUSH_DISPENSE, 30, &DISPENSE_TUBE, nullptr, 10, 135.0f, true, false, false},
        {CARE_STATE_CLEANING_FLUSH_CHILLER, 30, &FILL_CHILLER, nullptr, 10, 135.0f, true, true, false},
    };
    for (const struct_PumpStep &step : pumpSteps)
        installPumpStep(step);

    // The tablet dissolve delays: 45 s for a tablet, none for liquid cleaner.
    for (enum_CareState state : {CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY_INITIAL, CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY1,
                                 CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY2, CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY3,
                                 CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY4, CARE_STATE_CLEANING_TABLET_DISSOLVE_DELAY5}) {
        stateCodeSet(state, [this](struct_Pass &pass) {
            if (!pass.boolNewState)
                return;
            if (unitDetected()) {
                pumpStop(DRAIN);
                pass.boolAdvState = true;
                return;
            }
            mptr_StateTransitionTimer->start(CLEANING_STATE_DISSOLVE_DELAY_MS_LONG);
            qCDebug(log_CareCleaning) << " new state CARE_STATE_CLEANING_DELAYS";
            pumpStop(DRAIN);
        });
    }

    // The warning pauses before the states that dispense.
    for (enum_CareState state : {CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_0, CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_1,
                                 CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_2, CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_3,
                                 CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_4, CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_5,
                                 CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_6, CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_7,
                                 CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_8, CARE_STATE_DISPERSE_ALERT_DELAY_CLEAN_9})
        installDelay(state, CLEANING_STATE_DELAY_DISPERSE_ALERT, nullptr);

    // 64: the outlets open, the piston latched.
    installPistonStep({CARE_STATE_CLEANING_PISTON_TO_LATCH_WITH_DILUTION, CB::PISTON_STATUS_LATCHED, CB::PISTON_CMD_LATCHED, 0,
                       &PULL_BACK, &PULL_BACK_CHILLER, "CARE_STATE_CLEANING_PISTON_TO_LATCH_WITH_DILUTION", true, false});

    // The oscillate family: 85, 100, 85, 100, ... ending at 100 after five
    // strokes each way; a retry starts again from the first stroke.
    for (enum_CareState state : {CARE_STATE_CLEANING_OSCILATE_PISTON1, CARE_STATE_CLEANING_OSCILATE_PISTON2,
                                 CARE_STATE_CLEANING_OSCILATE_PISTON3, CARE_STATE_CLEANING_OSCILATE_PISTON4,
                                 CARE_STATE_CLEANING_OSCILATE_PISTON5}) {
        stateCodeSet(state, [this](struct_Pass &pass) {
            auto stroke = [this](quint8 location) {
                pumpStop(DRAIN);
                pistonStepEntry(CB::PISTON_CMD_GOTO_LOCATION, location);
            };
            if (pass.boolNewState) {
                stroke(LOCATION_OSCILLATE_TOP);
                boolUp = true;
                oscDown = 0;
            }
            const enum_MovementState result = PistonMovementStopped(&boolPistonMoving, timestamp);
            if (result == MOVEMENT_COMPLETE) {
                boolPistonMoving = false;
                if (boolUp) {
                    boolUp = false;
                    stroke(LOCATION_FILL);
                } else if (++oscDown >= OSCILLATION_STROKES) {
                    pass.boolAdvState = true;
                } else {
                    boolUp = true;
                    stroke(LOCATION_OSCILLATE_TOP);
                }
            } else if (failed(result)) {
                pistonStepFailures(pass, result, "CARE_STATE_CLEANING_OSCILATE_PISTON5");
            }
            requestStatus(SUBSYSTEM_PISTON);
        });
    }

    // The push-drain family: the vent alone, the piston to 103.
    for (enum_CareState state : {CARE_STATE_CLEANING_PUSH_DRAIN1, CARE_STATE_CLEANING_PUSH_DRAIN2, CARE_STATE_CLEANING_PUSH_DRAIN3,
                                 CARE_STATE_CLEANING_PUSH_DRAIN4, CARE_STATE_CLEANING_PUSH_DRAIN5})
        installPistonStep({state, CB::PISTON_STATUS_MAX, CB::PISTON_CMD_GOTO_LOCATION, LOCATION_PUSH_DRAIN, &VENT, nullptr,
                           "CARE_STATE_CLEANING_PUSH_DRAIN5", true, false});

    // 104: the final soak, 45 s in both variants.
    installDelay(CARE_STATE_CLEANING_FINAL_TUBE_SOAK_DELAY, CLEANING_STATE_DISSOLVE_DELAY_MS_LONG, &DRAIN);

    // 108 and 112: the piston closed, drawing the tubes back.
    installPistonStep({CARE_STATE_CLEANING_PULL_BACK_EVACUATE_TUBING, CB::PISTON_STATUS_MAX, CB::PISTON_CMD_CLOSED, 0, &PULL_BACK,
                       &PULL_BACK_CHILLER, "CARE_STATE_CLEANING_PULL_BACK_EVACUATE_TUBING", true, false});
    installPistonStep({CARE_STATE_CLEANING_PULL_BACK_FINAL, CB::PISTON_STATUS_MAX, CB::PISTON_CMD_CLOSED, 0, &DRAIN, nullptr,
                       "CARE_STATE_CLEANING_PULL_BACK_FINAL", true, false});
    installDelay(CARE_STATE_CLEANING_PULL_BACK_DELAY1, CLEANING_STATE_DELAY_PULL_BACK, &ALL_OFF);
    installDelay(CARE_STATE_CLEANING_PULL_BACK_DELAY2, CLEANING_STATE_DELAY_PULL_BACK, &ALL_OFF);

    // 110 and 114: pushed out to the drain (nothing to move at the bottom).
    for (enum_CareState state : {CARE_STATE_CLEANING_PUSH_OUT_DRAIN_FIRST, CARE_STATE_CLEANING_PUSH_OUT_DRAIN_FINAL})
        installPistonStep({state, CB::PISTON_STATUS_BOTTOM, CB::PISTON_CMD_GOTO_LOCATION, LOCATION_PUSH_OUT_DRAIN, &VENT, nullptr,
                           "CARE_STATE_CLEANING_PUSH_OUT_DRAIN_FINAL", true, true});
    installDelay(CARE_STATE_CLEANING_PUSH_OUT_DELAY1, CLEANING_STATE_DELAY_PUSH_OUT, &ALL_OFF);
    installDelay(CARE_STATE_CLEANING_HOME_DELAY, CLEANING_STATE_DELAY_HOME, &ALL_OFF);

    stateCodeSet(CARE_STATE_CLEANING_PISTON_HOME, [this](struct_Pass &pass) { stateHomeSettled(pass, "CARE_STATE_CLEANING_PISTON_HOME"); });

    // 117: the board's pressure test; a failed test is a piston error.
    installPistonStep({CARE_STATE_CLEANING_PRESSURE_TEST, CB::PISTON_STATUS_MAX, CB::PISTON_CMD_PRESSURE_TEST, 0, nullptr, nullptr,
                       "CARE_STATE_CLEANING_PRESSURE_TEST", false, true});

    // 118: recorded, then the rinse.
    stateCodeSet(CARE_STATE_CLEANING_DONE, [this](struct_Pass &pass) {
        if (pass.boolNewState) {
            pumpStop(ALL_OFF);
            cleanComplete(true);
        }
        pass.boolAdvState = true;
    });
}
