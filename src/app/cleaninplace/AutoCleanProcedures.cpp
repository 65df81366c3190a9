/*
 * A cleaning procedure here is a list of states plus a small static record that holds its name,
 * its log texts and a pointer to the member holding the list. Entry methods hand their record to
 * startOrQuit or straight to startProcedure; createStateMachine accepts it only while m_State is
 * STATE_IDLE and loads list and name, after which start() sets it going. The records point at
 * members, not at contents, so buildStateOrders must have filled the lists before a procedure is
 * started. Console commands call the same methods on the manager held in s_consoleManager.
 */
#include "AutoClean.h"

#include "DemoMode.h"
#include "DisplayLink.h"
#include "SwiperStyle.h"
#include "TestMessage.h"

#include <QPointer>
#include <QRegularExpression>

// The procedures: the catalogue of state orders, the entry operations that
// name a procedure, load its order and start it, the service stop, and the
// bench commands of the debug console.

namespace {

using AC = AutoClean_c;

// The largest volume one board operation carries, ml.
constexpr quint32 kMaxOperationVolumeMl = 0xFFFF;

// Hold time of the swiper rinse, ms.
constexpr quint16 kSwiperRinseHoldTimeMs = 3000;

// The console speaks to the last manager made.
QPointer<AutoClean_c> s_consoleManager;

} // namespace

// ---- the catalogue

void AutoClean_c::buildStateOrders()
{
    // The lists are members of this object and are assigned whole, so building them again gives
    // the same contents. This short order begins with STATE_START_NO_RETRIES and has no pause,
    // error, stop or complete states. It differs from the service chamber rinse below, which also
    // has the PULL_OUT_DISPENSE pair after the latch.
    chamberRinseStateOrder = {
        STATE_IDLE, STATE_START_NO_RETRIES, STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM, STATE_EXIT_DONE, STATE_QUIT
    };
    // Despite its general name this is the order sensorRinse() runs, and its one command is the
    // sensor pre rinse, not the STATE_CMD_TO_SENSOR_RINSE of the service order.
    rinseStateOrder = {
        STATE_IDLE, STATE_START_NO_RETRIES, STATE_CMD_TO_SENSOR_PRE_RINSE, STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM,
        STATE_EXIT_DONE, STATE_QUIT
    };
    // Holds the same command pair as periodicFinishRinseCmdStateOrder, but starts with
    // STATE_START_NO_RETRIES and puts STATE_EXIT_DONE before STATE_QUIT, where the service orders
    // put it after.
    finishRinseHomeStateOrder = {
        STATE_IDLE, STATE_START_NO_RETRIES, STATE_CMD_TO_FINISH_RINSE_HOME, STATE_CMD_TO_FINISH_RINSE_HOME_CONFIRM,
        STATE_EXIT_DONE, STATE_QUIT
    };
    // The pauses here concern the cleaner only: none found, an invalid one, or a system lockout.
    // The invalid branch goes from detection to a rinse and then the prompt, without the pickup
    // tube purge that the refill orders have. There are no door, drip tray or piston error states
    // and no exit sequence.
    dosageStateOrder = {
        STATE_IDLE, STATE_START_NO_RETRIES, STATE_CMD_TO_DOSE, STATE_CMD_TO_DOSE_CONFIRM, STATE_COMPLETE, STATE_QUIT,
        STATE_PAUSE_NO_CLEANER_DETECTED, STATE_PAUSE_NO_CLEANER_PROMPT_WAIT, STATE_PAUSE_INVALID_CLEANER_DETECTED,
        STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE, STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM,
        STATE_PAUSE_INVALID_CLEANER_PROMPT_WAIT, STATE_PAUSE_SYSTEM_LOCKOUT_ERROR, STATE_STOP, STATE_STOP_WAIT
    };
    // The list is laid out in groups: the main path up to STATE_COMPLETE, the quit states, then
    // the pause, error and stop branches, and last the exit sequence ending in STATE_EXIT_DONE. In
    // that exit sequence the water-off and home commands both come before either of their
    // confirms, unlike the usual command followed at once by its confirm.
    refillUnderCounterStateOrder = {
        STATE_IDLE, STATE_START, STATE_CHECK_ONBOARD_INVALID, STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM, STATE_CMD_TO_SENSOR_PRE_RINSE,
        STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM, STATE_CMD_TO_PRIME, STATE_CMD_TO_PRIME_CONFIRM, STATE_CMD_TO_REFILL,
        STATE_CMD_TO_REFILL_CONFIRM, STATE_CMD_TO_SENSOR_RINSE, STATE_CMD_TO_SENSOR_RINSE_CONFIRM, STATE_COMPLETE,
        STATE_QUIT, STATE_QUIT_DOOR_WAIT, STATE_QUIT_DRIP_TRAY_WAIT, STATE_PAUSE_DOOR, STATE_PAUSE_DOOR_WAIT,
        STATE_PAUSE_DRIP_TRAY, STATE_PAUSE_DRIP_TRAY_WAIT, STATE_PAUSE_NO_CLEANER_DETECTED,
        STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT,
        STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM, STATE_PAUSE_NO_CLEANER_PROMPT_WAIT,
        STATE_PAUSE_INVALID_CLEANER_DETECTED, STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT,
        STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM, STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE,
        STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM, STATE_PAUSE_INVALID_CLEANER_PROMPT_WAIT, STATE_ERROR_PISTON,
        STATE_ERROR_PISTON_WAIT, STATE_STOP_ONBOARD_INVALID, STATE_STOP_ONBOARD_INVALID_WAIT, STATE_STOP,
        STATE_STOP_WAIT, STATE_EXIT_START, STATE_EXIT_START_DELAY, STATE_EXIT_CMD_TO_RESET,
        STATE_EXIT_CMD_TO_RESET_CONFIRM, STATE_EXIT_WATER_OFF, STATE_EXIT_CMD_HOME, STATE_EXIT_WATER_CONFIRM,
        STATE_EXIT_CMD_HOME_CONFIRM, STATE_EXIT_DONE
    };
    // Same as refillUnderCounterStateOrder except for twelve STATE_EXIT_CMD_TO_CHAMBER_RINSE
    // states placed between STATE_EXIT_START_DELAY and STATE_EXIT_CMD_TO_RESET. The two lists are
    // written out separately, so a change to the common part has to be made in both.
    refillUnderCounterWithPostChamberRinseStateOrder = {
        STATE_IDLE, STATE_START, STATE_CHECK_ONBOARD_INVALID, STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM, STATE_CMD_TO_SENSOR_PRE_RINSE,
        STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM, STATE_CMD_TO_PRIME, STATE_CMD_TO_PRIME_CONFIRM, STATE_CMD_TO_REFILL,
        STATE_CMD_TO_REFILL_CONFIRM, STATE_CMD_TO_SENSOR_RINSE, STATE_CMD_TO_SENSOR_RINSE_CONFIRM, STATE_COMPLETE,
        STATE_QUIT, STATE_QUIT_DOOR_WAIT, STATE_QUIT_DRIP_TRAY_WAIT, STATE_PAUSE_DOOR, STATE_PAUSE_DOOR_WAIT,
        STATE_PAUSE_DRIP_TRAY, STATE_PAUSE_DRIP_TRAY_WAIT, STATE_PAUSE_NO_CLEANER_DETECTED,
        STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT,
        STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM, STATE_PAUSE_NO_CLEANER_PROMPT_WAIT,
        STATE_PAUSE_INVALID_CLEANER_DETECTED, STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT,
        STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM, STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE,
        STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM, STATE_PAUSE_INVALID_CLEANER_PROMPT_WAIT, STATE_ERROR_PISTON,
        STATE_ERROR_PISTON_WAIT, STATE_STOP_ONBOARD_INVALID, STATE_STOP_ONBOARD_INVALID_WAIT, STATE_STOP,
        STATE_STOP_WAIT, STATE_EXIT_START, STATE_EXIT_START_DELAY, STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM, STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE_CONFIRM, STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR, STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR, STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM, STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR, STATE_EXIT_CMD_TO_RESET, STATE_EXIT_CMD_TO_RESET_CONFIRM,
        STATE_EXIT_WATER_OFF, STATE_EXIT_CMD_HOME, STATE_EXIT_WATER_CONFIRM, STATE_EXIT_CMD_HOME_CONFIRM,
        STATE_EXIT_DONE
    };
    // Adds to the under counter refill the steps around a pickup tube: insert it and wait before
    // the chamber rinse, then after the refill remove it, wait, and clear the tube inwards before
    // the sensor rinse. Everything from STATE_COMPLETE on matches the under counter list.
    refillAboveCounterStateOrder = {
        STATE_IDLE, STATE_START, STATE_CHECK_ONBOARD_INVALID, STATE_CMD_TO_INSERT_PICKUP,
        STATE_CMD_TO_INSERT_PICKUP_WAIT, STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM, STATE_CMD_TO_SENSOR_PRE_RINSE,
        STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM, STATE_CMD_TO_PRIME, STATE_CMD_TO_PRIME_CONFIRM, STATE_CMD_TO_REFILL,
        STATE_CMD_TO_REFILL_CONFIRM, STATE_CMD_TO_REMOVE_PICKUP, STATE_CMD_TO_REMOVE_PICKUP_WAIT,
        STATE_CMD_TO_CLEAR_TUBE_IN, STATE_CMD_TO_CLEAR_TUBE_IN_CONFIRM, STATE_CMD_TO_SENSOR_RINSE,
        STATE_CMD_TO_SENSOR_RINSE_CONFIRM, STATE_COMPLETE, STATE_QUIT, STATE_QUIT_DOOR_WAIT, STATE_QUIT_DRIP_TRAY_WAIT,
        STATE_PAUSE_DOOR, STATE_PAUSE_DOOR_WAIT, STATE_PAUSE_DRIP_TRAY, STATE_PAUSE_DRIP_TRAY_WAIT,
        STATE_PAUSE_NO_CLEANER_DETECTED, STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT,
        STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM, STATE_PAUSE_NO_CLEANER_PROMPT_WAIT,
        STATE_PAUSE_INVALID_CLEANER_DETECTED, STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT,
        STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM, STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE,
        STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM, STATE_PAUSE_INVALID_CLEANER_PROMPT_WAIT, STATE_ERROR_PISTON,
        STATE_ERROR_PISTON_WAIT, STATE_STOP_ONBOARD_INVALID, STATE_STOP_ONBOARD_INVALID_WAIT, STATE_STOP,
        STATE_STOP_WAIT, STATE_EXIT_START, STATE_EXIT_START_DELAY, STATE_EXIT_CMD_TO_RESET,
        STATE_EXIT_CMD_TO_RESET_CONFIRM, STATE_EXIT_WATER_OFF, STATE_EXIT_CMD_HOME, STATE_EXIT_WATER_CONFIRM,
        STATE_EXIT_CMD_HOME_CONFIRM, STATE_EXIT_DONE
    };
    // The above counter refill with the same twelve exit chamber rinse states that the under
    // counter variant gains. refillTank() chooses between this list and the one before it.
    refillAboveCounterWithPostChamberRinseStateOrder = {
        STATE_IDLE, STATE_START, STATE_CHECK_ONBOARD_INVALID, STATE_CMD_TO_INSERT_PICKUP,
        STATE_CMD_TO_INSERT_PICKUP_WAIT, STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM, STATE_CMD_TO_SENSOR_PRE_RINSE,
        STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM, STATE_CMD_TO_PRIME, STATE_CMD_TO_PRIME_CONFIRM, STATE_CMD_TO_REFILL,
        STATE_CMD_TO_REFILL_CONFIRM, STATE_CMD_TO_REMOVE_PICKUP, STATE_CMD_TO_REMOVE_PICKUP_WAIT,
        STATE_CMD_TO_CLEAR_TUBE_IN, STATE_CMD_TO_CLEAR_TUBE_IN_CONFIRM, STATE_CMD_TO_SENSOR_RINSE,
        STATE_CMD_TO_SENSOR_RINSE_CONFIRM, STATE_COMPLETE, STATE_QUIT, STATE_QUIT_DOOR_WAIT, STATE_QUIT_DRIP_TRAY_WAIT,
        STATE_PAUSE_DOOR, STATE_PAUSE_DOOR_WAIT, STATE_PAUSE_DRIP_TRAY, STATE_PAUSE_DRIP_TRAY_WAIT,
        STATE_PAUSE_NO_CLEANER_DETECTED, STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT,
        STATE_PAUSE_NO_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM, STATE_PAUSE_NO_CLEANER_PROMPT_WAIT,
        STATE_PAUSE_INVALID_CLEANER_DETECTED, STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT,
        STATE_PAUSE_INVALID_CLEANER_CMD_TO_PURGE_PICKUP_TUBE_OUT_CONFIRM, STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE,
        STATE_PAUSE_INVALID_CLEANER_CMD_TO_RINSE_CONFIRM, STATE_PAUSE_INVALID_CLEANER_PROMPT_WAIT, STATE_ERROR_PISTON,
        STATE_ERROR_PISTON_WAIT, STATE_STOP_ONBOARD_INVALID, STATE_STOP_ONBOARD_INVALID_WAIT, STATE_STOP,
        STATE_STOP_WAIT, STATE_EXIT_START, STATE_EXIT_START_DELAY, STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM, STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_PULL_OUT_DISPENSE_CONFIRM, STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR, STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR, STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM, STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR, STATE_EXIT_CMD_TO_RESET, STATE_EXIT_CMD_TO_RESET_CONFIRM,
        STATE_EXIT_WATER_OFF, STATE_EXIT_CMD_HOME, STATE_EXIT_WATER_CONFIRM, STATE_EXIT_CMD_HOME_CONFIRM,
        STATE_EXIT_DONE
    };
    // Primes after a sensor pre rinse. It has no cleaner detection pauses, but it does keep the
    // door, drip tray, piston error and stop branches and the full exit sequence.
    pickupTubePrimeStateOrderWithPreRinse = {
        STATE_IDLE, STATE_START, STATE_CMD_TO_SENSOR_PRE_RINSE, STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM,
        STATE_CMD_TO_PRIME, STATE_CMD_TO_PRIME_CONFIRM, STATE_COMPLETE, STATE_QUIT, STATE_QUIT_DOOR_WAIT,
        STATE_QUIT_DRIP_TRAY_WAIT, STATE_PAUSE_DOOR, STATE_PAUSE_DOOR_WAIT, STATE_PAUSE_DRIP_TRAY,
        STATE_PAUSE_DRIP_TRAY_WAIT, STATE_ERROR_PISTON, STATE_ERROR_PISTON_WAIT, STATE_STOP_ONBOARD_INVALID,
        STATE_STOP_ONBOARD_INVALID_WAIT, STATE_STOP, STATE_STOP_WAIT, STATE_EXIT_START, STATE_EXIT_START_DELAY,
        STATE_EXIT_CMD_TO_RESET, STATE_EXIT_CMD_TO_RESET_CONFIRM, STATE_EXIT_WATER_OFF, STATE_EXIT_CMD_HOME,
        STATE_EXIT_WATER_CONFIRM, STATE_EXIT_CMD_HOME_CONFIRM, STATE_EXIT_DONE
    };
    // Differs from the list above only by the finish rinse pair between the prime and
    // STATE_COMPLETE; the sensor pre rinse is in both lists.
    pickupTubePrimeStateOrderWithFinishRinse = {
        STATE_IDLE, STATE_START, STATE_CMD_TO_SENSOR_PRE_RINSE, STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM,
        STATE_CMD_TO_PRIME, STATE_CMD_TO_PRIME_CONFIRM, STATE_CMD_TO_FINISH_RINSE_HOME,
        STATE_CMD_TO_FINISH_RINSE_HOME_CONFIRM, STATE_COMPLETE, STATE_QUIT, STATE_QUIT_DOOR_WAIT,
        STATE_QUIT_DRIP_TRAY_WAIT, STATE_PAUSE_DOOR, STATE_PAUSE_DOOR_WAIT, STATE_PAUSE_DRIP_TRAY,
        STATE_PAUSE_DRIP_TRAY_WAIT, STATE_ERROR_PISTON, STATE_ERROR_PISTON_WAIT, STATE_STOP_ONBOARD_INVALID,
        STATE_STOP_ONBOARD_INVALID_WAIT, STATE_STOP, STATE_STOP_WAIT, STATE_EXIT_START, STATE_EXIT_START_DELAY,
        STATE_EXIT_CMD_TO_RESET, STATE_EXIT_CMD_TO_RESET_CONFIRM, STATE_EXIT_WATER_OFF, STATE_EXIT_CMD_HOME,
        STATE_EXIT_WATER_CONFIRM, STATE_EXIT_CMD_HOME_CONFIRM, STATE_EXIT_DONE
    };
    // The pickup is inserted after the sensor pre rinse and removed after the closing sensor
    // rinse, so both the reclaim and that rinse run with it in place. The exit chamber rinse here
    // has ten states, since it goes from the latch straight to the bottom flush without the
    // PULL_OUT_DISPENSE pair of the refill variants.
    aboveCounterReclaimStateOrder = {
        STATE_IDLE, STATE_START, STATE_CMD_TO_SENSOR_PRE_RINSE, STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM,
        STATE_CMD_TO_INSERT_PICKUP, STATE_CMD_TO_INSERT_PICKUP_WAIT, STATE_CMD_TO_RECLAIM,
        STATE_CMD_TO_RECLAIM_CONFIRM, STATE_CMD_TO_SENSOR_RINSE, STATE_CMD_TO_SENSOR_RINSE_CONFIRM,
        STATE_CMD_TO_REMOVE_PICKUP, STATE_CMD_TO_REMOVE_PICKUP_WAIT, STATE_COMPLETE, STATE_QUIT, STATE_QUIT_DOOR_WAIT,
        STATE_QUIT_DRIP_TRAY_WAIT, STATE_PAUSE_DOOR, STATE_PAUSE_DOOR_WAIT, STATE_PAUSE_DRIP_TRAY,
        STATE_PAUSE_DRIP_TRAY_WAIT, STATE_ERROR_PISTON, STATE_ERROR_PISTON_WAIT, STATE_STOP, STATE_STOP_WAIT,
        STATE_EXIT_START, STATE_EXIT_START_DELAY, STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM, STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR, STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR, STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM, STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR, STATE_EXIT_CMD_TO_RESET, STATE_EXIT_CMD_TO_RESET_CONFIRM,
        STATE_EXIT_WATER_OFF, STATE_EXIT_CMD_HOME, STATE_EXIT_WATER_CONFIRM, STATE_EXIT_CMD_HOME_CONFIRM,
        STATE_EXIT_DONE
    };
    // The above counter reclaim without the four insert and remove pickup states; the rest is
    // identical.
    underCounterReclaimStateOrder = {
        STATE_IDLE, STATE_START, STATE_CMD_TO_SENSOR_PRE_RINSE, STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM,
        STATE_CMD_TO_RECLAIM, STATE_CMD_TO_RECLAIM_CONFIRM, STATE_CMD_TO_SENSOR_RINSE,
        STATE_CMD_TO_SENSOR_RINSE_CONFIRM, STATE_COMPLETE, STATE_QUIT, STATE_QUIT_DOOR_WAIT, STATE_QUIT_DRIP_TRAY_WAIT,
        STATE_PAUSE_DOOR, STATE_PAUSE_DOOR_WAIT, STATE_PAUSE_DRIP_TRAY, STATE_PAUSE_DRIP_TRAY_WAIT, STATE_ERROR_PISTON,
        STATE_ERROR_PISTON_WAIT, STATE_STOP, STATE_STOP_WAIT, STATE_EXIT_START, STATE_EXIT_START_DELAY,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH, STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM, STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP, STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT, STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY, STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR,
        STATE_EXIT_CMD_TO_RESET, STATE_EXIT_CMD_TO_RESET_CONFIRM, STATE_EXIT_WATER_OFF, STATE_EXIT_CMD_HOME,
        STATE_EXIT_WATER_CONFIRM, STATE_EXIT_CMD_HOME_CONFIRM, STATE_EXIT_DONE
    };
    // Has the shape of underCounterReclaimStateOrder with the drain pair in place of the reclaim
    // pair, so a change to the common states of one usually concerns the other as well.
    drainStateOrder = {
        STATE_IDLE, STATE_START, STATE_CMD_TO_SENSOR_PRE_RINSE, STATE_CMD_TO_SENSOR_PRE_RINSE_CONFIRM,
        STATE_CMD_TO_DRAIN, STATE_CMD_TO_DRAIN_CONFIRM, STATE_CMD_TO_SENSOR_RINSE, STATE_CMD_TO_SENSOR_RINSE_CONFIRM,
        STATE_COMPLETE, STATE_QUIT, STATE_QUIT_DOOR_WAIT, STATE_QUIT_DRIP_TRAY_WAIT, STATE_PAUSE_DOOR,
        STATE_PAUSE_DOOR_WAIT, STATE_PAUSE_DRIP_TRAY, STATE_PAUSE_DRIP_TRAY_WAIT, STATE_ERROR_PISTON,
        STATE_ERROR_PISTON_WAIT, STATE_STOP, STATE_STOP_WAIT, STATE_EXIT_START, STATE_EXIT_START_DELAY,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH, STATE_EXIT_CMD_TO_CHAMBER_RINSE_LATCH_CONFIRM,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM, STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_BOTTOM_MONITOR,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP, STATE_EXIT_CMD_TO_CHAMBER_RINSE_FLUSH_TOP_MONITOR,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT, STATE_EXIT_CMD_TO_CHAMBER_RINSE_PUSH_OUT_CONFIRM,
        STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY, STATE_EXIT_CMD_TO_CHAMBER_RINSE_DRAIN_DELAY_MONITOR,
        STATE_EXIT_CMD_TO_RESET, STATE_EXIT_CMD_TO_RESET_CONFIRM, STATE_EXIT_WATER_OFF, STATE_EXIT_CMD_HOME,
        STATE_EXIT_WATER_CONFIRM, STATE_EXIT_CMD_HOME_CONFIRM, STATE_EXIT_DONE
    };
    // The stop-rinse pair sits between STATE_CMD_TO_PUSH_OUT_SLOW and its confirm, so here a
    // command is not followed by its own confirm: the rinse is stopped while the push out is still
    // unconfirmed. The exit sequence goes from its delay straight to water off and home, with
    // neither a chamber rinse nor the reset pair that the refill, reclaim and drain orders have.
    // startProcedure() recognises this member by its address and starts it with different
    // arguments.
    swiperRinseStateOrder = {
        STATE_IDLE, STATE_START, STATE_CMD_TO_LATCH, STATE_CMD_TO_LATCH_CONFIRM, STATE_CMD_TO_SWIPER_REMOVE,
        STATE_CMD_TO_SWIPER_REMOVE_CONFIRM, STATE_START_RINSE, STATE_START_RINSE_MONITOR,
        STATE_CMD_TO_SWIPER_CLEAN_BEGIN, STATE_CMD_TO_SWIPER_CLEAN_NEXT, STATE_CMD_TO_MOVE_PISTON_DOWN,
        STATE_CMD_TO_MOVE_PISTON_DOWN_CONFIRM, STATE_CMD_TO_MOVE_PISTON_UP, STATE_CMD_TO_MOVE_PISTON_UP_CONFIRM,
        STATE_SWIPER_CLEAN_DONE, STATE_CMD_TO_PUSH_OUT_SLOW, STATE_CMD_TO_STOP_RINSE_AT_CLOSE,
        STATE_CMD_TO_STOP_RINSE_AT_CLOSE_CONFIRM, STATE_CMD_TO_PUSH_OUT_SLOW_CONFIRM, STATE_DRAIN_START,
        STATE_DRAIN_WAIT, STATE_CMD_TO_HOME, STATE_CMD_TO_HOME_CONFIRM, STATE_COMPLETE, STATE_QUIT,
        STATE_QUIT_DOOR_WAIT, STATE_QUIT_DRIP_TRAY_WAIT, STATE_PAUSE_DOOR, STATE_PAUSE_DOOR_WAIT,
        STATE_PAUSE_DRIP_TRAY, STATE_PAUSE_DRIP_TRAY_WAIT, STATE_ERROR_PISTON, STATE_ERROR_PISTON_WAIT, STATE_STOP,
        STATE_STOP_WAIT, STATE_EXIT_START, STATE_EXIT_START_DELAY, STATE_EXIT_WATER_OFF, STATE_EXIT_CMD_HOME,
        STATE_EXIT_WATER_CONFIRM, STATE_EXIT_CMD_HOME_CONFIRM, STATE_EXIT_DONE
    };
    // The service orders share one frame: STATE_IDLE and STATE_START_SERVICE first, STATE_QUIT and
    // then STATE_EXIT_DONE after the commands. They have no door, drip tray or piston error
    // states, so none of those branches is available to them.
    servicePrimeCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_PRIME, STATE_CMD_TO_PRIME_CONFIRM, STATE_QUIT, STATE_EXIT_DONE
    };
    servicePullInPickupCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_CLEAR_TUBE_IN, STATE_CMD_TO_CLEAR_TUBE_IN_CONFIRM, STATE_QUIT,
        STATE_EXIT_DONE
    };
    // Only the refill command, without the sensor rinse and prime that the plain service refill
    // performs first.
    serviceEngRefillCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_REFILL, STATE_CMD_TO_REFILL_CONFIRM, STATE_QUIT, STATE_EXIT_DONE
    };
    // Rinses the sensor and primes before it refills. It is the one service order with a further
    // state after STATE_EXIT_DONE: an invalid cleaner can be detected, but the purge, rinse and
    // prompt states that follow this detection in the refill orders are not listed.
    serviceRefillCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_SENSOR_RINSE, STATE_CMD_TO_SENSOR_RINSE_CONFIRM,
        STATE_CMD_TO_PRIME, STATE_CMD_TO_PRIME_CONFIRM, STATE_CMD_TO_REFILL, STATE_CMD_TO_REFILL_CONFIRM, STATE_QUIT,
        STATE_EXIT_DONE, STATE_PAUSE_INVALID_CLEANER_DETECTED
    };
    serviceSensorRinseCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_SENSOR_RINSE, STATE_CMD_TO_SENSOR_RINSE_CONFIRM, STATE_QUIT,
        STATE_EXIT_DONE
    };
    serviceChamberRinseCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM, STATE_QUIT, STATE_EXIT_DONE
    };
    serviceFinishRinseCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_FINISH_RINSE, STATE_CMD_TO_FINISH_RINSE_CONFIRM, STATE_QUIT,
        STATE_EXIT_DONE
    };
    // Currently the same sequence as serviceChamberRinseCmdStateOrder, but held in its own member,
    // so editing one list leaves the other command as it was.
    serviceExitChamberRinseCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR, STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM, STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM, STATE_QUIT, STATE_EXIT_DONE
    };
    // After the finish rinse it runs just the closing part of the chamber sequence: close, second
    // push out and home.
    serviceExitFinishRinseCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_FINISH_RINSE, STATE_CMD_TO_FINISH_RINSE_CONFIRM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE, STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME, STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM, STATE_QUIT, STATE_EXIT_DONE
    };
    // The finish rinse comes first and the whole chamber sequence follows, so the close, second
    // push out and home steps occur once, at the end, and not after each rinse.
    serviceExitChamberAndFinishRinseCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_FINISH_RINSE, STATE_CMD_TO_FINISH_RINSE_CONFIRM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH, STATE_CMD_TO_CHAMBER_PRE_RINSE_LATCH_CONFIRM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE, STATE_CMD_TO_CHAMBER_PRE_RINSE_PULL_OUT_DISPENSE_CONFIRM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_BOTTOM_MONITOR,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP, STATE_CMD_TO_CHAMBER_PRE_RINSE_FLUSH_TOP_MONITOR,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT_CONFIRM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY, STATE_CMD_TO_CHAMBER_PRE_RINSE_DRAIN_DELAY_MONITOR,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE, STATE_CMD_TO_CHAMBER_PRE_RINSE_CLOSE_CONFIRM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2, STATE_CMD_TO_CHAMBER_PRE_RINSE_PUSH_OUT2_CONFIRM,
        STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME, STATE_CMD_TO_CHAMBER_PRE_RINSE_HOME_CONFIRM, STATE_QUIT, STATE_EXIT_DONE
    };
    periodicFinishRinseCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_FINISH_RINSE_HOME, STATE_CMD_TO_FINISH_RINSE_HOME_CONFIRM,
        STATE_QUIT, STATE_EXIT_DONE
    };
    // Borrows the reset pair of the exit sequence and runs it as an ordinary command step.
    serviceResetCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_EXIT_CMD_TO_RESET, STATE_EXIT_CMD_TO_RESET_CONFIRM, STATE_QUIT,
        STATE_EXIT_DONE
    };
    serviceDoseCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_DOSE, STATE_CMD_TO_DOSE_CONFIRM, STATE_QUIT, STATE_EXIT_DONE
    };
    // serviceStopCmd() does not load this order; it sends the stop command itself, because loading
    // any order needs an idle machine.
    serviceStopCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_STOP, STATE_QUIT, STATE_EXIT_DONE
    };
    serviceDrainCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_DRAIN, STATE_CMD_TO_DRAIN_CONFIRM, STATE_QUIT, STATE_EXIT_DONE
    };
    serviceReclaimCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_RECLAIM, STATE_CMD_TO_RECLAIM_CONFIRM, STATE_QUIT,
        STATE_EXIT_DONE
    };
    servicePushOutPickupCmdStateOrder = {
        STATE_IDLE, STATE_START_SERVICE, STATE_CMD_TO_CLEAR_TUBE_OUT, STATE_CMD_TO_CLEAR_TUBE_OUT_CONFIRM, STATE_QUIT,
        STATE_EXIT_DONE
    };
}

// Pairs each list's name with a pointer to the member that holds it. The pointers are not tied to
// an object, so a single table serves every manager and stateOrderGet() applies them to its own
// this. An order added to buildStateOrders() needs a row here too, or its name will not be found.
// The text is a plain string the compiler cannot check against the member, so rename both
// together.
const QList<AutoClean_c::OrderName> &AutoClean_c::stateOrderNames()
{
    // Built on the first call and kept for the life of the process, which is why a reference to it
    // can be returned.
    static const QList<OrderName> names = {
        {"chamberRinseStateOrder", &AutoClean_c::chamberRinseStateOrder},
        {"rinseStateOrder", &AutoClean_c::rinseStateOrder},
        {"finishRinseHomeStateOrder", &AutoClean_c::finishRinseHomeStateOrder},
        {"dosageStateOrder", &AutoClean_c::dosageStateOrder},
        {"refillUnderCounterStateOrder", &AutoClean_c::refillUnderCounterStateOrder},
        {"refillUnderCounterWithPostChamberRinseStateOrder", &AutoClean_c::refillUnderCounterWithPostChamberRinseStateOrder},
        {"refillAboveCounterStateOrder", &AutoClean_c::refillAboveCounterStateOrder},
        {"refillAboveCounterWithPostChamberRinseStateOrder", &AutoClean_c::refillAboveCounterWithPostChamberRinseStateOrder},
        {"pickupTubePrimeStateOrderWithPreRinse", &AutoClean_c::pickupTubePrimeStateOrderWithPreRinse},
        {"pickupTubePrimeStateOrderWithFinishRinse", &AutoClean_c::pickupTubePrimeStateOrderWithFinishRinse},
        {"aboveCounterReclaimStateOrder", &AutoClean_c::aboveCounterReclaimStateOrder},
        {"underCounterReclaimStateOrder", &AutoClean_c::underCounterReclaimStateOrder},
        {"drainStateOrder", &AutoClean_c::drainStateOrder},
        {"swiperRinseStateOrder", &AutoClean_c::swiperRinseStateOrder},
        {"servicePrimeCmdStateOrder", &AutoClean_c::servicePrimeCmdStateOrder},
        {"servicePullInPickupCmdStateOrder", &AutoClean_c::servicePullInPickupCmdStateOrder},
        {"serviceEngRefillCmdStateOrder", &AutoClean_c::serviceEngRefillCmdStateOrder},
        {"serviceRefillCmdStateOrder", &AutoClean_c::serviceRefillCmdStateOrder},
        {"serviceSensorRinseCmdStateOrder", &AutoClean_c::serviceSensorRinseCmdStateOrder},
        {"serviceChamberRinseCmdStateOrder", &AutoClean_c::serviceChamberRinseCmdStateOrder},
        {"serviceFinishRinseCmdStateOrder", &AutoClean_c::serviceFinishRinseCmdStateOrder},
        {"serviceExitChamberRinseCmdStateOrder", &AutoClean_c::serviceExitChamberRinseCmdStateOrder},
        {"serviceExitFinishRinseCmdStateOrder", &AutoClean_c::serviceExitFinishRinseCmdStateOrder},
        {"serviceExitChamberAndFinishRinseCmdStateOrder", &AutoClean_c::serviceExitChamberAndFinishRinseCmdStateOrder},
        {"periodicFinishRinseCmdStateOrder", &AutoClean_c::periodicFinishRinseCmdStateOrder},
        {"serviceResetCmdStateOrder", &AutoClean_c::serviceResetCmdStateOrder},
        {"serviceDoseCmdStateOrder", &AutoClean_c::serviceDoseCmdStateOrder},
        {"serviceStopCmdStateOrder", &AutoClean_c::serviceStopCmdStateOrder},
        {"serviceDrainCmdStateOrder", &AutoClean_c::serviceDrainCmdStateOrder},
        {"serviceReclaimCmdStateOrder", &AutoClean_c::serviceReclaimCmdStateOrder},
        {"servicePushOutPickupCmdStateOrder", &AutoClean_c::servicePushOutPickupCmdStateOrder},
    };
    return names;
}

// Looks the name up by walking the table from the top. The match is exact and case sensitive:
// "drainStateOrder" finds the drain list, "drainstateorder" does not.
QList<AutoClean_c::enum_State> AutoClean_c::stateOrderGet(const QString &name) const
{
    for (const OrderName &entry : stateOrderNames()) {
        if (name == QLatin1String(entry.name))
            return this->*entry.order;
    }
    // An unknown name yields an empty list and no log entry. A known order looks just the same
    // before buildStateOrders() has run, so the caller cannot tell these two cases apart.
    return {};
}

// ---- creating and starting a procedure

bool AutoClean_c::createStateMachine(const QList<enum_State> &stateOrder, const QString &objName, const QString &cleaningUID)
{
    // The idle test comes before anything is written, so a refused call leaves the running
    // procedure's order and name untouched.
    if (m_State != STATE_IDLE) {
        qCWarning(log_AutoClean).noquote() << logPrefix("createStateMachine") << "state machine already running";
        return false;
    }
    setStateOrder(stateOrder);
    nameProcedure(objName, cleaningUID);
    // The idle procedure has no name to show, so whatever nameProcedure() stored for it is cleared
    // again; this therefore has to come after that call.
    if (objName == QLatin1String(IDLE_PROCEDURE_NAME))
        m_ProcedureName.clear();
    return true;
}

// Loads the record's order and name, resets the outcome of the previous run and calls start(). A
// refusal by createStateMachine() is logged a second time here with the entry's own prefix and
// text. True means that the procedure was created and start() was called, not that the cleaning
// succeeded.
bool AutoClean_c::startProcedure(const Procedure &procedure, quint16 volume, const QString &cleaningUID)
{
    // The name is the untranslated source text: QT_TRANSLATE_NOOP only marks the string for
    // translation and returns it unchanged.
    const QString name = QString::fromLatin1(procedure.name);
    // Nothing below runs on a refusal, so the cancel and exit flags of the procedure still in
    // progress keep their values.
    if (!createStateMachine(this->*procedure.order, name, cleaningUID)) {
        qCWarning(log_AutoClean).noquote() << logPrefix(procedure.function) << procedure.refusedText;
        return false;
    }
    qCDebug(log_AutoClean).noquote() << logPrefix(procedure.function) << procedure.startText;
    // The last procedure's outcome is shown until this start.
    m_CancelRequested = false;
    m_ExitCancelled = false;
    // The signal goes out only on a real change from false to true; after a successful run the
    // flag is already true and listeners are not notified again.
    if (!m_ExitSuccessStatus) {
        m_ExitSuccessStatus = true;
        emit sig_ExitSuccessStatusChanged();
    }
    // Comparing the member pointer singles out the swiper rinse. It takes its volume and rate from
    // the manager's own fields and ignores the volume argument, and it alone passes a hold time.
    // The other procedures pass on the volume they were given. Demo mode is read at this moment,
    // so both branches use its current value.
    if (procedure.order == &AutoClean_c::swiperRinseStateOrder)
        start(m_SwiperRinseVolume, kSwiperRinseHoldTimeMs, m_SwiperRinseRate, DemoMode.activeGet());
    else
        start(volume, DemoMode.activeGet());
    return true;
}

// Common body of the entry methods that have a start flag. The parameter start hides the member
// function start() in here; that one is called from startProcedure().
bool AutoClean_c::startOrQuit(bool start, const Procedure &procedure, quint16 volume, const QString &cleaningUID)
{
    // quit() is not told which procedure was meant, so chamberRinse(false) and drainTank(false) do
    // the same thing. The answer is true even when nothing was running, so false can only mean
    // that a start was refused.
    if (!start) {
        quit();
        return true;
    }
    return startProcedure(procedure, volume, cleaningUID);
}

// Shows the pattern of the entry methods. The static record lists, in order, the function name
// used as log prefix, the translatable procedure name, the state order, the text logged on a start
// and the text logged on a refusal. It is made once and refers to no particular manager;
// startProcedure() applies the order pointer to this.
bool AutoClean_c::chamberRinse(bool start)
{
    static const Procedure p{"chamberRinse", QT_TRANSLATE_NOOP("AutoClean_c", "Chamber Rinse"), &AutoClean_c::chamberRinseStateOrder,
                             "Chamber rinse routine start", "chamber rinse routine not created"};
    return startOrQuit(start, p);
}

// Both variants do the sensor pre rinse. What preClean decides is the ending: true stops after the
// prime, false adds the finish rinse before the procedure completes. The two records share a log
// prefix but carry different names and texts, so the log shows which one ran.
bool AutoClean_c::pickupTubePrime(bool start, bool preClean)
{
    static const Procedure withPreRinse{"pickupTubePrime", QT_TRANSLATE_NOOP("AutoClean_c", "Pickup Tube Prime(PreRinse)"),
                                        &AutoClean_c::pickupTubePrimeStateOrderWithPreRinse, "Pickup Tube Prime(w/ PreRinse) start",
                                        "Pickup Tube Prime(w/ PreRinse) routine not created"};
    static const Procedure withFinishRinse{"pickupTubePrime", QT_TRANSLATE_NOOP("AutoClean_c", "Pickup Tube Prime"),
                                           &AutoClean_c::pickupTubePrimeStateOrderWithFinishRinse, "Pickup Tube Prime start",
                                           "Pickup Tube Prime routine not created"};
    return startOrQuit(start, preClean ? withPreRinse : withFinishRinse);
}

// Runs the same finish rinse commands as periodicFinishRinseCmd(), but can also be called with
// false to quit, which that command does not offer.
bool AutoClean_c::finishRinseHome(bool start)
{
    static const Procedure p{"finishRinseHome", QT_TRANSLATE_NOOP("AutoClean_c", "Finish Rinse"), &AutoClean_c::finishRinseHomeStateOrder,
                             "Finish rinse routine start", "Finish Rinse routine not created"};
    return startOrQuit(start, p);
}

bool AutoClean_c::sensorRinse(bool start)
{
    static const Procedure p{"sensorRinse", QT_TRANSLATE_NOOP("AutoClean_c", "Sensor Rinse"), &AutoClean_c::rinseStateOrder,
                             "Sensor rinse routine start", "Sensor rinse routine not created"};
    return startOrQuit(start, p);
}

// The drain is enclosed by a sensor rinse before and after it, and the order's exit sequence
// rinses the chamber as well, so more than the drain itself runs.
bool AutoClean_c::drainTank(bool start)
{
    static const Procedure p{"drainTank", QT_TRANSLATE_NOOP("AutoClean_c", "Clean Tank Drain"), &AutoClean_c::drainStateOrder,
                             "drain routine start", "drain routine not created"};
    return startOrQuit(start, p);
}

// Always uses the above counter order, with its insert and remove pickup steps; nothing here looks
// at how the unit is installed.
bool AutoClean_c::reclaimTank(bool start)
{
    static const Procedure p{"reclaimTank", QT_TRANSLATE_NOOP("AutoClean_c", "Clean Tank Reclaim(above counter)"),
                             &AutoClean_c::aboveCounterReclaimStateOrder, "reclaim(above counter) routine start",
                             "reclaim(above counter) routine not created"};
    return startOrQuit(start, p);
}

// Only a non-removable swiper is rinsed by the unit; a removable one is
// cleaned by hand, so the start quits whatever runs and succeeds.
bool AutoClean_c::swiperRinse(bool start)
{
    static const Procedure p{"swiperRinse", QT_TRANSLATE_NOOP("AutoClean_c", "Swiper Rinse"), &AutoClean_c::swiperRinseStateOrder,
                             "swiper rinse start", "swiper rinse not created"};
    // SwiperStyle may be null, and the test on it has to come first. Without a style object the
    // swiper counts as removable and no rinse is started.
    const bool nonremovable = SwiperStyle && SwiperStyle->nonremovableSwiperGet();
    // Folding both conditions into the start flag turns a start with a removable swiper into
    // quit(). For example start = true with nonremovable = false passes false, and the call
    // returns true although no rinse began. A caller cannot take true as proof that the swiper is
    // being rinsed.
    return startOrQuit(start && nonremovable, p);
}

// The one entry here that passes a cleaning id on, through startProcedure() to nameProcedure().
// The volume is already 16 bits wide on arrival, so the range check made in serviceDoseCmd() has
// no counterpart here.
bool AutoClean_c::chamberDose(quint16 volumeMl, bool start, const QString &cleaningId)
{
    static const Procedure p{"chamberDose", QT_TRANSLATE_NOOP("AutoClean_c", "Chamber Dose"), &AutoClean_c::dosageStateOrder,
                             "chamber dose routine start", "chamber dose routine not created"};
    return startOrQuit(start, p, volumeMl, cleaningId);
}

// Fills to 95 % of the room left below the maximum; with the estimate at or
// above the maximum the board is asked for 0 ml, that is to the full sensor.
quint16 AutoClean_c::refillVolume() const
{
    // Returning early also keeps the subtraction below from going under zero when the estimate
    // exceeds the maximum.
    if (m_TankVolCurrent >= m_TankVolMax)
        return 0;
    // The cast drops the fraction: with a maximum of 1000 and an estimate of 750 the room is 250,
    // 95 % of it is 237.5, and 237 is requested. With 1 ml of room, 0.95 becomes 0, the same value
    // as for a full tank, and so also means filling to the sensor.
    return quint16(double(m_TankVolMax - m_TankVolCurrent) * 0.95);
}

// Both variants are above counter refills; postChamberRinse selects the order whose exit sequence
// includes the chamber rinse. refillVolume() is evaluated on every call, before startOrQuit()
// looks at start, and its result is simply unused when the call is a quit.
bool AutoClean_c::refillTank(bool start, bool postChamberRinse)
{
    static const Procedure withRinse{"refillTank", QT_TRANSLATE_NOOP("AutoClean_c", "Above Counter Refill(w/ Rinse)"),
                                     &AutoClean_c::refillAboveCounterWithPostChamberRinseStateOrder,
                                     "Above Counter Refill(w/ Rinse) routine start", "Above Counter Refill(w/ Rinse) routine not created"};
    static const Procedure plain{"refillTank", QT_TRANSLATE_NOOP("AutoClean_c", "Above Counter Refill"),
                                 &AutoClean_c::refillAboveCounterStateOrder, "Above Counter Refill routine start",
                                 "Above Counter Refill routine not created"};
    return startOrQuit(start, postChamberRinse ? withRinse : plain, refillVolume());
}

// ---- the service operations: each always tries to create its procedure

#define SERVICE_PROCEDURE(function, name, order)                                                                   \
    bool AutoClean_c::function()                                                                                   \
    {                                                                                                              \
        static const Procedure p{#function, QT_TRANSLATE_NOOP("AutoClean_c", name), &AutoClean_c::order, "start", \
                                 "not created"};                                                                   \
        return startProcedure(p);                                                                                  \
    }

// Each use defines a complete method without arguments, which is why the lines carry no semicolon.
// The macro turns the function's name into the log prefix, so the log tells apart commands that
// share the texts "start" and "not created". These methods have no start flag: calling one while a
// procedure runs does not quit it but is refused with false. Note the two refills:
// serviceRefillToFullSensorCmd rinses and primes first, serviceEngRefillToFullSensorCmd only
// refills.
SERVICE_PROCEDURE(servicePrimeCmd, "Service Prime", servicePrimeCmdStateOrder)
SERVICE_PROCEDURE(servicePullInPickupCmd, "Service Pull In Pickup", servicePullInPickupCmdStateOrder)
SERVICE_PROCEDURE(serviceRefillToFullSensorCmd, "Service Refill", serviceRefillCmdStateOrder)
SERVICE_PROCEDURE(serviceEngRefillToFullSensorCmd, "Service Engineer Refill", serviceEngRefillCmdStateOrder)
SERVICE_PROCEDURE(serviceDrainCmd, "Service Drain", serviceDrainCmdStateOrder)
SERVICE_PROCEDURE(serviceReclaimCmd, "Service Reclaim", serviceReclaimCmdStateOrder)
SERVICE_PROCEDURE(serviceSensorRinseCmd, "Service Sensor Rinse", serviceSensorRinseCmdStateOrder)
SERVICE_PROCEDURE(serviceChamberRinseCmd, "Service Chamber Rinse", serviceChamberRinseCmdStateOrder)
SERVICE_PROCEDURE(serviceFinishRinseCmd, "Service Finish Rinse", serviceFinishRinseCmdStateOrder)
SERVICE_PROCEDURE(serviceExitChamberRinseCmd, "Service Exit Chamber Rinse", serviceExitChamberRinseCmdStateOrder)
SERVICE_PROCEDURE(serviceExitFinishRinseCmd, "Service Exit Finish Rinse", serviceExitFinishRinseCmdStateOrder)
SERVICE_PROCEDURE(serviceExitChamberAndFinishRinseCmd, "Service Exit Chamber/Finish Rinse",
                  serviceExitChamberAndFinishRinseCmdStateOrder)
SERVICE_PROCEDURE(serviceResetCmd, "Service Reset", serviceResetCmdStateOrder)
SERVICE_PROCEDURE(servicePushOutPickupCmd, "Service Push Out Pickup", servicePushOutPickupCmdStateOrder)

#undef SERVICE_PROCEDURE

bool AutoClean_c::periodicFinishRinseCmd()
{
    // Written out and not made with the macro because it logs its own start and refusal texts. It
    // behaves like the service commands otherwise: refused unless the machine is idle.
    static const Procedure p{"periodicFinishRinseCmd", QT_TRANSLATE_NOOP("AutoClean_c", "Periodic Finish Rinse"),
                             &AutoClean_c::periodicFinishRinseCmdStateOrder, "Periodic Finish Rinse start",
                             "Periodic Finish Rinse not created"};
    return startProcedure(p);
}

// A board operation carries 16 bits of volume: a larger dose is refused
// rather than wrapped (70000 ml would otherwise dose 4464 ml).
bool AutoClean_c::serviceDoseCmd(quint32 volMl)
{
    static const Procedure p{"serviceDoseCmd", QT_TRANSLATE_NOOP("AutoClean_c", "Service Dose"), &AutoClean_c::serviceDoseCmdStateOrder,
                             "start", "not created"};
    // The limit itself is allowed: 65535 passes and 65536 is refused. The check precedes
    // startProcedure(), so an oversized dose is turned down without loading an order or touching
    // the outcome of the last procedure.
    if (volMl > kMaxOperationVolumeMl) {
        qCWarning(log_AutoClean).noquote() << logPrefix("serviceDoseCmd") << "volume" << volMl << "ml refused: at most"
                                           << kMaxOperationVolumeMl << "ml";
        return false;
    }
    // After the check above the narrowing cannot lose any bits.
    return startProcedure(p, quint16(volMl));
}

// Sends only the unit's stop: a water run or a piston move ends by its own limits.
void AutoClean_c::serviceStopCmd()
{
    qCDebug(log_AutoClean).noquote() << logPrefix("serviceStopCmd") << "issued";
    // The request has been logged by now, so the log shows "issued" even when the machine was idle
    // and no command was sent.
    if (m_State == STATE_IDLE)
        return;
    commandIO(CMD_TYPE_STOP, 0);
    // The state is read a second time in case sending the command has already brought the machine
    // to idle; only a machine that is still busy is moved there. This path does not go through
    // quit().
    if (m_State != STATE_IDLE)
        advanceState(STATE_IDLE, true);
}

// ---- the bench commands of the debug console

// Registered once per process; each command acts on the last manager made.
void AutoClean_c::registerConsoleCommands()
{
    // Set before the registered check so that a second manager takes over the commands already
    // registered. Being a QPointer it turns null when that manager is destroyed, and it does not
    // go back to an earlier manager that may still exist.
    s_consoleManager = this;
    static bool registered = false;
    // The flag is shared by all managers; without it every new one would register the whole set of
    // commands again.
    if (registered)
        return;
    registered = true;
    TestMessage *console = quelm::test_message();
    // Wraps a pattern and an action into a console command. The action is a plain function
    // pointer, so the lambdas below must not capture anything; they get the manager as an argument
    // instead. That manager is looked up when the command is entered, not when it is registered,
    // and a command entered while no manager exists does nothing.
    const auto command = [console](const char *pattern, void (*action)(AutoClean_c &, const QString &)) {
        console->registerCommand(QString::fromLatin1(pattern), [action](const QString &rest) {
            if (s_consoleManager)
                action(*s_consoleManager, rest);
        });
    };
    // Board detection answers are ignored from here on, until the program restarts.
    command("^Force Auto Clean Detect", [](AutoClean_c &m, const QString &) {
        // The connection is removed first and the slot is then called directly with true, so a
        // later answer from the board cannot replace the forced result for this manager.
        QObject::disconnect(&DisplayLink, &DisplayLink_c::sig_AutoCleanInPlaceInstalledStatusReceived, &m,
                            &AutoClean_c::slot_AutoCleanDetectResponse);
        m.slot_AutoCleanDetectResponse(true);
    });
    command("^service exit chamber", [](AutoClean_c &m, const QString &) { m.serviceExitChamberRinseCmd(); });
    // This pattern and the next one part right after "service exit finish ", so neither is the
    // beginning of the other and their order of registration does not decide which one a line
    // means.
    command("^service exit finish and chamber rinse", [](AutoClean_c &m, const QString &) { m.serviceExitChamberAndFinishRinseCmd(); });
    command("^service exit finish rinse", [](AutoClean_c &m, const QString &) { m.serviceExitFinishRinseCmd(); });
    // The three tank commands imitate the two level pins: low sets both false, ok sets the low pin
    // true and the full pin false, full sets both true. Each command sets both pins, so its result
    // does not depend on the one before. The remaining combination, low pin false with full pin
    // true, can be produced only with the single sensor commands below.
    command("^auto clean tank low", [](AutoClean_c &m, const QString &) {
        m.slot_RAVOTankLowPinLevelChanged(false);
        m.slot_RAVOTankFullPinLevelChanged(false);
        qCDebug(log_AutoClean) << "AutoClean Tank Low";
    });
    command("^auto clean tank ok", [](AutoClean_c &m, const QString &) {
        m.slot_RAVOTankLowPinLevelChanged(true);
        m.slot_RAVOTankFullPinLevelChanged(false);
        qCDebug(log_AutoClean) << "AutoClean Tank OK";
    });
    command("^auto clean tank full", [](AutoClean_c &m, const QString &) {
        m.slot_RAVOTankLowPinLevelChanged(true);
        m.slot_RAVOTankFullPinLevelChanged(true);
        qCDebug(log_AutoClean) << "AutoClean Tank Full";
    });
    // Changes this one pin and leaves the other as it is. A line that does not end in true or
    // false is dropped without a message.
    command("^auto clean sensor low ", [](AutoClean_c &m, const QString &rest) {
        bool level = false;
        if (sensorArgument(rest, level)) {
            qCDebug(log_AutoClean) << "AutoClean sensor low" << level;
            m.slot_RAVOTankLowPinLevelChanged(level);
        }
    });
    // The counterpart for the full pin, with the same argument rule.
    command("^auto clean sensor full ", [](AutoClean_c &m, const QString &rest) {
        bool level = false;
        if (sensorArgument(rest, level)) {
            qCDebug(log_AutoClean) << "AutoClean sensor full" << level;
            m.slot_RAVOTankFullPinLevelChanged(level);
        }
    });
    // A bench's refill to the full sensor (the service refill: no prompts).
    command("^service refill$", [](AutoClean_c &m, const QString &) { m.serviceRefillToFullSensorCmd(); });
}

// Reads the pin level from the end of the text. Since only the end is examined, it does not matter
// whether the caller passes the whole line or just the argument: "auto clean sensor low true" and
// "true" both give true. The words are case sensitive, and a trailing space prevents a match. On
// failure the method returns false and leaves level unchanged, so callers must test the result
// before using it.
bool AutoClean_c::sensorArgument(const QString &line, bool &level)
{
    // Static so that the expression is built once and reused for later lines.
    static const QRegularExpression word(QStringLiteral("(true|false)$"));
    const QRegularExpressionMatch match = word.match(line);
    if (!match.hasMatch())
        return false;
    // The pattern admits just two words, so anything other than "true" at this point is "false".
    level = match.captured(1) == QLatin1String("true");
    return true;
}
