// Dispense readiness: whether coffee and hot water can be dispensed now, and why not.

#include "ControlBoard.h"

#include "DravelEventIds.h"
#include "EventManager.h"
#include "Model.h"

#include <QDebug>
#include <QMetaEnum>

namespace {
// valueToKey() returns null for a number without an enumerator, so the log line shows "?" and no
// null pointer reaches the stream.
const char *reasonName(ControlBoard_c::enum_DispenseReadyStatus reason)
{
    const char *key = QMetaEnum::fromType<ControlBoard_c::enum_DispenseReadyStatus>().valueToKey(reason);
    return key ? key : "?";
}
} // namespace

// Recomputes both verdicts from the current members. slot_MachineStatus calls it after a brew
// state change; repeated calls are harmless because each part compares with its previous result
// before it signals.
void ControlBoard_c::readyStatusUpdate()
{
    readyCoffeeSystemStatusUpdate();
    readyHotWaterSystemStatusUpdate();
}

// The first matching condition wins, so the order of the chain is the priority of the reasons:
// with the door open and the tank not full, the door is reported. The result goes to
// m_dispenseReadyStatus, which coreReadyGet, dispenseStatusUnavailable and recipeStatusDispensing
// read later without checking the inputs again.
void ControlBoard_c::readyCoffeeSystemStatusUpdate()
{
    // Guards the right grinder and the right hopper below. On a model without three hoppers their
    // stored values are ignored, while left and center are checked on either model.
    const bool three = Model.hasThreeBeanHoppers();
    const enum_GrinderError left = m_grinderData[GRINDER_LEFT].errorStatus;
    const enum_GrinderError center = m_grinderData[GRINDER_CENTER].errorStatus;
    const enum_GrinderError right = m_grinderData[GRINDER_RIGHT].errorStatus;
    enum_DispenseReadyStatus reason = DISPENSE_STATUS_READY;
    // Comes first, so while a board link is down, or the IO board is in boot or test, none of the
    // reasons below can be reported.
    if (!m_IOConnectedStatus || !m_HVIOConnectedStatus || m_IOBoardInBootOrTest)
        reason = DISPENSE_STATUS_CONTROL_BOARD_LOST;
    else if (m_doorStatus == DOOR_STATUS_OPEN)
        reason = DISPENSE_STATUS_DOOR_NOT_CLOSED;
    else if (m_DripTrayStatus == DRIP_TRAY_STATUS_REMOVED)
        reason = DISPENSE_STATUS_DRIP_TRAY_REMOVED;
    else if (EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_INTERRUPTED) || EventManager.isActive(DRAVEL_EVENT_ID_CLEANING_LOCKOUT)
             || EventManager.isActive(DRAVEL_EVENT_ID_RINSE_INTERRUPTED) || EventManager.isActive(DRAVEL_EVENT_ID_RINSE_LOCKOUT))
        reason = DISPENSE_STATUS_CLEAN_RINSE_BLOCKING;
    else if (m_tankFillControlState == TANK_FILL_CONTROL_STATE_TANK_NOT_FULL)
        reason = DISPENSE_STATUS_TANK_FILL_NOT_FULL;
    else if (!tankControlReady())
        reason = DISPENSE_STATUS_HEATER_CONTROL_DISABLED;
    else if (left == GRINDER_ERROR_OVERCURRENT)
        reason = DISPENSE_STATUS_LEFT_GRINDER_OVERCURRENT;
    else if (left == GRINDER_ERROR_NOCURRENT)
        reason = DISPENSE_STATUS_LEFT_GRINDER_NOCURRENT;
    else if (center == GRINDER_ERROR_OVERCURRENT)
        reason = DISPENSE_STATUS_CENTER_GRINDER_OVERCURRENT;
    else if (center == GRINDER_ERROR_NOCURRENT)
        reason = DISPENSE_STATUS_CENTER_GRINDER_NOCURRENT;
    else if (three && right == GRINDER_ERROR_OVERCURRENT)
        reason = DISPENSE_STATUS_RIGHT_GRINDER_OVERCURRENT;
    else if (three && right == GRINDER_ERROR_NOCURRENT)
        reason = DISPENSE_STATUS_RIGHT_GRINDER_NOCURRENT;
    else if (m_hopperData[HOPPER_LEFT].status == INPUT_DIGITAL_NOT_DETECTED)
        reason = DISPENSE_STATUS_LEFT_HOPPER_NOT_DETECTED;
    else if (m_hopperData[HOPPER_CENTER].status == INPUT_DIGITAL_NOT_DETECTED)
        reason = DISPENSE_STATUS_CENTER_HOPPER_NOT_DETECTED;
    else if (three && m_hopperData[HOPPER_RIGHT].status == INPUT_DIGITAL_NOT_DETECTED)
        reason = DISPENSE_STATUS_RIGHT_HOPPER_NOT_DETECTED;
    else if (m_brewState != BREW_STATE_IDLE)
        reason = DISPENSE_STATUS_DISPENSING_BEVERAGE;
    else if (m_pistonStatus != PISTON_STATUS_HOME)
        reason = DISPENSE_STATUS_PISTON_NOT_HOME;
    else if (m_swiperStatus == INPUT_DIGITAL_NOT_AT_HOME)
        reason = DISPENSE_STATUS_SWIPER_NOT_HOME;
    else if (m_groundsBinFullStatus == GROUNDS_BIN_FULL_STATUS_FULL)
        reason = DISPENSE_STATUS_GROUNDS_BIN_FULL;
    else if (machSettingsGroundsBinMonitoringGet() && m_groundsBinStatus == GROUNDS_BIN_NOT_INSTALLED)
        reason = DISPENSE_STATUS_GROUNDS_BIN_NOT_PRESENT;
    else if (brewLockoutStatusGet())
        reason = DISPENSE_STATUS_BREW_TANK_HEATING;
    // The real reason is stored in demo mode too. Only the ready flag on the next line is forced
    // to true, so ready can be true beside a blocking reason, and readers of the reason have to
    // ask demoModeActive() themselves.
    m_dispenseReadyStatus = reason;
    m_readyStatus = demoModeActive() || reason == DISPENSE_STATUS_READY;

    // At most one signal leaves per call, for a changed flag or a changed reason. Closing the door
    // while the drip tray is out keeps the flag false but changes the reason, and that alone is
    // enough to signal. The first call counts as a flag change whatever the previous values hold.
    if (m_coffeeFirstTimeSignal || m_readyStatus != m_coffeePrevReadyStatus) {
        m_coffeeFirstTimeSignal = false;
        qDebug().noquote() << "ControlBoard_c::readyCoffeeSystemStatusUpdate: m_readyStatus" << (m_readyStatus ? "true" : "false");
        m_coffeePrevReadyStatus = m_readyStatus;
        // The flag changed and the reason did not, for example when demo mode starts with the door
        // open. The signal goes out here and the reason is not logged again.
        if (reason == m_coffeePrevDispenseReadyStatus) {
            emit signalReadyStatusUpdate();
            return;
        }
    } else if (reason == m_coffeePrevDispenseReadyStatus) {
        return;
    }
    qDebug().noquote() << "ControlBoard_c::readyCoffeeSystemStatusUpdate: m_dispenseReadyStatus" << reasonName(reason);
    // Stored before the signal, so a directly connected slot that triggers another update finds no
    // change and the signal does not repeat.
    m_coffeePrevDispenseReadyStatus = reason;
    emit signalReadyStatusUpdate();
}

// A shorter chain than for coffee: grinders, hoppers, swiper, grounds bin and the cleaning and
// rinse events do not hold back hot water. The order differs as well. While brewing with the tank
// not full, coffee reports the tank and hot water reports the running dispense.
void ControlBoard_c::readyHotWaterSystemStatusUpdate()
{
    enum_DispenseReadyStatus reason = DISPENSE_STATUS_READY;
    if (!m_IOConnectedStatus || !m_HVIOConnectedStatus || m_IOBoardInBootOrTest)
        reason = DISPENSE_STATUS_CONTROL_BOARD_LOST;
    else if (m_doorStatus == DOOR_STATUS_OPEN)
        reason = DISPENSE_STATUS_DOOR_NOT_CLOSED;
    else if (m_DripTrayStatus == DRIP_TRAY_STATUS_REMOVED)
        reason = DISPENSE_STATUS_DRIP_TRAY_REMOVED;
    else if (m_brewState != BREW_STATE_IDLE)
        reason = DISPENSE_STATUS_DISPENSING_BEVERAGE;
    else if (m_pistonStatus != PISTON_STATUS_HOME)
        reason = DISPENSE_STATUS_PISTON_NOT_HOME;
    else if (m_tankFillControlState == TANK_FILL_CONTROL_STATE_TANK_NOT_FULL)
        reason = DISPENSE_STATUS_TANK_FILL_NOT_FULL;
    else if (!tankControlReady())
        reason = DISPENSE_STATUS_HEATER_CONTROL_DISABLED;
    else if (brewLockoutStatusGet())
        reason = DISPENSE_STATUS_BREW_TANK_HEATING;
    m_dispenseHotWaterReadyStatus = reason;
    m_readyHotWaterStatus = demoModeActive() || reason == DISPENSE_STATUS_READY;
    // Only the flag decides here. When the reason changes and the flag stays false,
    // m_dispenseHotWaterReadyStatus is updated without a log line or a signal.
    if (!m_hotWaterFirstTimeSignal && m_readyHotWaterStatus == m_hotWaterPrevReadyStatus)
        return;
    m_hotWaterFirstTimeSignal = false;
    qDebug().noquote() << "ControlBoard_c::readyHotWaterSystemStatusUpdate: " << (m_readyHotWaterStatus ? "true" : "false")
                       << " m_dispenseHotWaterReadyStatus: " << reasonName(reason);
    emit signalReadyHotWaterStatusUpdate();
    m_hotWaterPrevReadyStatus = m_readyHotWaterStatus;
}

// Judges the reason stored by the last readyCoffeeSystemStatusUpdate, so it is only as fresh as
// that call.
bool ControlBoard_c::coreReadyGet() const
{
    if (demoModeActive())
        return true;
    switch (m_dispenseReadyStatus) {
    case DISPENSE_STATUS_HEATER_CONTROL_DISABLED:
    case DISPENSE_STATUS_DOOR_NOT_CLOSED:
    case DISPENSE_STATUS_TANK_FILL_NOT_FULL:
    case DISPENSE_STATUS_CONTROL_BOARD_LOST:
    case DISPENSE_STATUS_DRIP_TRAY_REMOVED:
        return false;
    // Grinder, hopper, grounds bin, brewing and heating reasons end up here and count as core
    // ready. A new reason does too unless it is added to the list above.
    default:
        return true;
    }
}

// Feeds the last check of both readiness chains. The forced lockout comes first and so holds even
// with the setting off or in remote command mode.
bool ControlBoard_c::brewLockoutStatusGet() const
{
    if (m_forceBrewLockout)
        return true;
    if (!m_brewLockoutEnabled || remoteCmdMode())
        return false;
    // A reading at or beyond the limits gives no lockout. With a ready temperature of 90, a
    // reading of 89.9 locks and 90.0 does not, because the comparison is strict.
    const float t = finishTankTempGet(true);
    return t > CONTROL_BOARD_MIN_TEMP_CELSIUS && t < CONTROL_BOARD_MAX_TEMP_CELSIUS && t < m_tankTempReadyC;
}

bool ControlBoard_c::tanksAtReadyTempStatusGet() const
{
    const float t = finishTankTempGet(true);
    // Written as a negated range so that NaN, which fails both comparisons, also takes this
    // branch. brewLockoutStatusGet likewise does not lock on such a reading, so the two answers
    // agree.
    if (!(t > CONTROL_BOARD_MIN_TEMP_CELSIUS && t < CONTROL_BOARD_MAX_TEMP_CELSIUS))
        return true; // no trustworthy reading
    return t >= m_tankTempReadyC;
}

bool ControlBoard_c::tanksFillTimeTooLong() const
{
    return EventManager.isActive(DRAVEL_EVENT_ID_FILL_TIME_TOO_LONG);
}

// One tank whose control is off is enough to make this false, which both readiness chains report
// as DISPENSE_STATUS_HEATER_CONTROL_DISABLED.
bool ControlBoard_c::tankControlReady() const
{
    return tankControlOn(TANK_FINISH) && tankControlOn(TANK_PRE_HEAT) && tankControlOn(TANK_INLET);
}

bool ControlBoard_c::dispenseStatusUnavailable(const QString &) const
{
    if (demoModeActive())
        return false;
    // Depends on the numeric order of enum_DispenseReadyStatus: the reasons from
    // DISPENSE_STATUS_HEATER_CONTROL_DISABLED upward count as unavailable. Moving or inserting an
    // enumerator changes the result. The recipe argument is ignored, so the answer is the same for
    // each recipe.
    return m_dispenseReadyStatus >= DISPENSE_STATUS_HEATER_CONTROL_DISABLED;
}

bool ControlBoard_c::recipeStatusInReset(const QString &) const
{
    return false;
}

// True only when the brew check was the first match in the coffee chain; a reason ranked above it,
// such as an open door, hides a running dispense. Demo mode is not consulted.
bool ControlBoard_c::recipeStatusDispensing(const QString &) const
{
    return m_dispenseReadyStatus == DISPENSE_STATUS_DISPENSING_BEVERAGE;
}
