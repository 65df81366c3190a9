// Commands to the I/O board (pump, valves, outputs, piston, heaters, tank
// mode, service operations, error reset) in the board's byte layouts, the
// four-step status polling and the one-second housekeeping tick.

#include "ControlBoard.h"

#include "DisplayLink.h"
#include "Model.h"
#include "Settings.h"

#include <QDebug>
#include <QMetaEnum>

namespace {
// Turns a numeric enum value into its name for the debug log. The lookup returns null for a value
// the enum does not declare, so "?" is returned instead and callers can stream the result without
// a check.
template <typename T>
const char *enumName(int value)
{
    const char *key = QMetaEnum::fromType<T>().valueToKey(value);
    return key ? key : "?";
}

// A scaled value as the board takes it: truncated toward zero, negative as 0, low 16 bits.
quint16 scaled16(double value)
{
    return value <= 0 ? 0 : quint16(quint32(value) & 0xFFFF);
}
} // namespace

// Common exit for the commands and the feature request. The length travels as one byte, so a
// payload must not exceed 255 bytes.
void ControlBoard_c::sendToBoard(int type, quint16 id, const QByteArray &data)
{
    DisplayLink.txFormattedMsg(enum_DL_MSG_TYPE(type), id, quint8(data.size()),
                               reinterpret_cast<const quint8 *>(data.constData()));
}

void ControlBoard_c::sendControl(quint16 id, const QByteArray &data)
{
    sendToBoard(DL_MSG_CONTROL, id, data);
}

// Maps an output number to its flag in the pump command's valve mask. An output without a flag
// gives 0, which leaves the mask unchanged when it is ORed in, so unknown entries in a valve list
// are dropped silently.
quint32 ControlBoard_c::valveBit(int output)
{
    switch (output) {
    case OUTPUT_INLET: return WP_VALVE_INLET;
    case OUTPUT_BREW_CHAMBER_FILL_VALVE: return WP_VALVE_BREW_FILL;
    case OUTPUT_HOTWATER_BYPASS_VALVE: return WP_VALVE_HW_BYPASS;
    case OUTPUT_BREW_TANK_DRAIN_VALVE: return WP_VALVE_TANK_PURGE;
    case OUTPUT_BREW_CHAMBER_DISPENSE_VALVE: return WP_VALVE_DISPENSE;
    case OUTPUT_TOP_PISTON_VALVE: return WP_VALVE_TOP_CLEAN;
    case OUTPUT_AMBIENT_VALVE: return WP_VALVE_AMB_BYPASS;
    case OUTPUT_BREW_CHAMBER_DRAIN_VALVE: return WP_VALVE_BREW_DRAIN_CLOSE;
    case OUTPUT_BREW_CHAMBER_VENT_VALVE: return WP_VALVE_BREW_VENT_CLOSE;
    case OUTPUT_VALVE_CHILLER_IN: return WP_VALVE_CHILLER_IN;
    case OUTPUT_VALVE_CHILLER_OUT: return WP_VALVE_CHILLER_OUT;
    case OUTPUT_VALVE_CHILLER_WATER: return WP_VALVE_CHILLER_WATER;
    case OUTPUT_VALVE_CLEAN_INJECT: return WP_VALVE_CLEAN_INJECT;
    case OUTPUT_VALVE_CLEAN_RESERVOIR: return WP_VALVE_CLEAN_RESERVOIR;
    case OUTPUT_VALVE_CLEAN_PICKUP: return WP_VALVE_CLEAN_PICKUP;
    case OUTPUT_HOTWATER_DIRECT_VALVE: return WP_VALVE_HW_DIRECT;
    default: return 0;
    }
}

// Builds one 11-byte message: a zero byte, rate (2), valve mask (4), volume (2) and time (2). Rate
// and time go out in tenths, high byte first: a rate of 2.5 becomes 25, sent as 00 19, and a time
// of 30 becomes 300, sent as 01 2C. Because each is held in 16 bits, 6553.5 is the largest rate or
// time that fits.
void ControlBoard_c::waterPumpCommandStart(float rate, const QVariantList &listOfValves, float time, float volume,
                                           bool dispenseDrainAfter, bool holdChamberDrainClosedAfter)
{
    quint32 bits = 0;
    for (const QVariant &v : listOfValves)
        bits |= valveBit(int(v.toUInt()));
    // The two follow-up flags are never sent together. If the caller asks for both, draining after
    // the dispense wins and the hold request is ignored.
    if (dispenseDrainAfter)
        bits |= WP_DISPENSE_DRAIN_AFTER_COMPLETE;
    else if (holdChamberDrainClosedAfter)
        bits |= WP_HOLD_CHAMBER_DRAIN_AFTER_COMPLETE;
    qDebug().noquote() << "ControlBoard_c::waterPumpCommandStart - rate:" << rate << "listOfValves: " << listOfValves
                       << "volume: " << volume << "time: " << time << "bitFieldOfValves: " << bits;
    const quint16 r = scaled16(double(rate * 10.0f));
    const quint16 v = scaled16(double((volume + 0.5f) * 10.0f));
    const quint16 t = scaled16(double(time * 10.0f));
    QByteArray data;
    data.append(char(0));
    data.append(char(r >> 8)).append(char(r & 0xFF));
    // Lowest byte first: a mask of 0x00010203 leaves as 03 02 01 00. Reversing the order to match
    // the other fields would address different valves.
    for (int i = 0; i < 4; ++i)
        data.append(char((bits >> (8 * i)) & 0xFF)); // the one little-endian field of the link
    data.append(char(v >> 8)).append(char(v & 0xFF));
    data.append(char(t >> 8)).append(char(t & 0xFF));
    sendControl(7537, data);
}

void ControlBoard_c::waterPumpCommandStop()
{
    qDebug() << "ControlBoard_c::waterPumpCommandStop";
    sendControl(7538, QByteArray(1, char(0)));
}

void ControlBoard_c::pistonCommandSet(int command, quint8 location, quint32 speed)
{
    // The go-to-location command is tested separately from the contiguous stop to pressure-test
    // range. Anything else is logged and dropped before a message is built.
    if (!((command >= PISTON_CMD_STOP && command <= PISTON_CMD_PRESSURE_TEST) || command == PISTON_CMD_GOTO_LOCATION)) {
        qDebug().noquote() << "ControlBoard_c::pistonCommandSet UNSUPPORTED command: " << command;
        return;
    }
    qDebug().noquote() << "ControlBoard_c::pistonCommandSet - command: " << enumName<enum_PistonCommand>(command);
    QByteArray data;
    data.append(char(0)).append(char(command)).append(char(location)).append(char(speed & 0xFF));
    // The message is cut to the fields in use. A nonzero speed needs all four bytes, because speed
    // sits behind location; otherwise go-to-location keeps three bytes and the remaining commands
    // send two. A location passed with another command and zero speed is therefore not
    // transmitted.
    const int length = speed != 0 ? 4 : command == PISTON_CMD_GOTO_LOCATION ? 3 : 2;
    sendControl(7536, data.left(length));
}

void ControlBoard_c::onOffOutputSet(int output, bool status)
{
    qDebug().noquote() << "Called ControlBoard_c::onOffOutputSet: Status: " << (status ? "true" : "false")
                       << " Output: " << enumName<enum_Output>(output);
    // The state byte is 2 for on and 1 for off, unlike the 1 and 0 used by the tank refill
    // command, so the two encodings must not be swapped.
    sendControl(7506, QByteArray(1, char(output)) + char(status ? 2 : 1));
}

void ControlBoard_c::onOffOutputDurationSet(int output, float onTime)
{
    qDebug().noquote() << "ControlBoard_c::onOffOutputDurationSet Output: " << enumName<enum_Output>(output) << " onTime: " << onTime;
    // The duration is sent in hundredths, high byte first: 1.5 becomes 150 and goes out as 00 96.
    // The largest duration that fits in 16 bits is 655.35.
    const quint16 hundredths = scaled16(double(onTime * 100.0f));
    sendControl(7511, QByteArray(1, char(output)) + char(hundredths >> 8) + char(hundredths & 0xFF));
}

void ControlBoard_c::variablePWMOutputSet(int output, float pwm)
{
    qDebug().noquote() << "ControlBoard_c::variablePWMOutputSet - Output: " << enumName<enum_Output>(output) << " PWM: " << pwm;
    // Outputs numbered below the first PWM output are refused. The log line above has already run,
    // so a refused request still shows up in the log although nothing was sent.
    if (output < OUTPUT_FIRST_PWM_OUTPUT)
        return;
    // Hundredths again: a PWM of 45.5 becomes 4550, sent as 11 C6.
    const quint16 value = scaled16(double(pwm * 100.0f));
    sendControl(7505, QByteArray(1, char(output)) + char(value >> 8) + char(value & 0xFF));
}

void ControlBoard_c::tankHeaterControlSet(int tank, bool on)
{
    // The tank number indexes the state array below, so it has to be checked before the write.
    if (tank < 0 || tank >= TANK_MAX)
        return;
    // The state records what was commanded, not what the board has confirmed. It is stored before
    // the signal is emitted, so a directly connected slot already reads the new value. The signal
    // also fires when the value did not change.
    m_tankTempControlState[tank] = on ? HEATER_CONTROL_ON : HEATER_CONTROL_OFF;
    emit signaltankTempControlStateChanged();
    sendControl(7519, QByteArray(1, char(tank)) + char(on ? HEATER_CONTROL_ON : HEATER_CONTROL_OFF));
}

void ControlBoard_c::tankRefillControlSet(bool on)
{
    sendControl(7518, QByteArray(1, char(0)) + char(on ? 1 : 0));
}

// Switches the tank mode and sends the matching heater and set point commands. Asking for the
// current mode does nothing unless force is set; the fourth polling step uses force to repeat the
// commands while the set point is unverified.
void ControlBoard_c::targetTankTemperatureModeSet(enum_TankMode mode, bool force)
{
    if (mode == m_TankMode && !force)
        return;
    // Kept before the member is overwritten, because the heaters are switched on only when leaving
    // a mode that had them off.
    const enum_TankMode previous = m_TankMode;
    m_TankMode = mode;
    machSettingsTankTempSetPointVerifiedReset();
    // In these two modes the heaters are turned off and no set point is sent from here.
    if (mode == TANK_TEMP_MODE_SCHEDULER || mode == TANK_TEMP_MODE_OFF) {
        for (int t = TANK_FINISH; t <= TANK_LAST; ++t)
            tankHeaterControlSet(t, false);
        return;
    }
    // On a forced repeat of a heating mode, previous equals mode, so this block is skipped and
    // only the set point goes out again.
    if (previous == TANK_TEMP_MODE_SCHEDULER || previous == TANK_TEMP_MODE_OFF) {
        for (int t = TANK_FINISH; t <= TANK_LAST; ++t)
            tankHeaterControlSet(t, true);
    }
    switch (mode) {
    case TANK_TEMP_MODE_CLEANING:
        targetTankTemperatureSend(CLEANING_TEMPERATURE_C);
        break;
    case TANK_TEMP_MODE_ENERGY_SAVER:
        targetTankTemperatureSend(energySaverTemperatureC());
        break;
    default:
        // The saved set point, never the edit buffer of the Temperature tab.
        if (m_tankTempSetPointKnown)
            targetTankTemperatureSend(m_tankTempSetPointC);
        break;
    }
}

// The temperature comes from an optional callback; 60 is used when none has been installed.
float ControlBoard_c::energySaverTemperatureC() const
{
    return m_services.energySaverTemperatureC ? m_services.energySaverTemperatureC() : 60.0f;
}

float ControlBoard_c::schedulerTemperatureC() const
{
    return m_services.schedulerTemperatureC ? m_services.schedulerTemperatureC() : 2.0f;
}

// Only the low byte of the reset code reaches the board, so codes must stay within 0 to 255.
void ControlBoard_c::resetMachineErrors(quint16 resetCode)
{
    sendControl(7507, QByteArray(1, char(resetCode & 0xFF)));
}

// There is no separate message for this: it is an error reset carrying the piston code.
void ControlBoard_c::resetPistonPosition()
{
    resetMachineErrors(DSPLNK_RESET_ERROR_PISTON);
}

// Start and stop are separate message ids sharing the same one-byte operation code, so a stop has
// to carry the code its start used.
void ControlBoard_c::serviceOperation(bool start, quint8 code)
{
    sendControl(start ? 7562 : 7563, QByteArray(1, char(code)));
}

void ControlBoard_c::clearServiceDataGroups()
{
    dataGroupRxResultsDataClear();
}

// Code 6 is the drain without the inlet check and code 1 the ordinary one. Pass the same flag to
// the stop call, otherwise it names the other operation.
void ControlBoard_c::startTankDrain(bool disableInletCheck) { serviceOperation(true, disableInletCheck ? 6 : 1); }
void ControlBoard_c::stopTankDrain(bool disableInletCheck) { serviceOperation(false, disableInletCheck ? 6 : 1); }
void ControlBoard_c::startTankCool() { serviceOperation(true, 2); }
void ControlBoard_c::stopTankCool() { serviceOperation(false, 2); }

// Earlier results are cleared before the start command is sent, so that data from a previous run
// is not mixed with the new one. The torque and pressure tests follow the same order, while their
// individual stop calls leave the collected data in place.
void ControlBoard_c::startServiceBrewSensor()
{
    clearServiceDataGroups();
    serviceOperation(true, 3);
}

void ControlBoard_c::startServiceBrewTorque()
{
    clearServiceDataGroups();
    serviceOperation(true, 4);
}

void ControlBoard_c::startServiceBrewPressure()
{
    clearServiceDataGroups();
    serviceOperation(true, 5);
}

void ControlBoard_c::stopServiceBrewSensor() { serviceOperation(false, 3); }
void ControlBoard_c::stopServiceBrewTorque() { serviceOperation(false, 4); }
void ControlBoard_c::stopServiceBrewPressure() { serviceOperation(false, 5); }

// Code 255 stops every service operation at once. Unlike the individual stops, this also discards
// the collected results.
void ControlBoard_c::stopAllService()
{
    clearServiceDataGroups();
    serviceOperation(false, 255);
}

// Sends nothing to the board; it only replaces the remembered brew status with 254.
void ControlBoard_c::brewStateForceUpdate()
{
    m_prevCoffeeSubsystemStatus = 254;
}

// Status and error messages have separate first-message flags, so both are set again. No request
// is sent from here.
void ControlBoard_c::waterPumpForceUpdate()
{
    m_waterPumpFirstMessage = true;
    m_waterPumpFirstErrorMessage = true;
}

void ControlBoard_c::featureInstalledRequest()
{
    sendToBoard(DL_MSG_REQUEST, 501, QByteArray(1, char(DisplayLink_c::DSPLNK_FEATURE_ID_ALL)));
}

// Spreads the status requests over four calls, one step per call, so that a full round is not sent
// in one burst.
void ControlBoard_c::slot_RequestIO_Data()
{
    // While disconnected the step is not advanced, so polling resumes at the step where it
    // stopped.
    if (!m_IOConnectedStatus)
        return;
    const bool service = m_SystemServiceActive;
    const bool three = Model.hasThreeBeanHoppers();
    switch (m_pollStep) {
    case 1:
        for (quint8 t = 0; t < TANK_MAX; ++t)
            DisplayLink.requestTankTemperature(t);
        for (quint8 t = 0; t < TANK_MAX; ++t)
            DisplayLink.requestBrewTankControlStatus(t);
        DisplayLink.requestTankFillControlStatus(0);
        DisplayLink.requestAC_Current(0);
        DisplayLink.requestDC_Current(0);
        DisplayLink.requestFreqInCounts(0);
        DisplayLink.requestWaterPumpPressure(0);
        DisplayLink.requestMotorSpeed(0);
        DisplayLink.requestBrewPressure(0);
        // In service mode, piston position and brew pressure are requested in every step instead
        // of once per round. Each step adds whichever of the two it does not already request.
        if (service)
            DisplayLink.requestPistonPositionCounts(0);
        DisplayLink.requestAllVoltages(255);
        break;
    case 2:
        // Relies on the input numbering: every input from 0 up to and including the swiper switch
        // is polled here. Inputs requested by name in the later steps do not depend on this range.
        for (quint8 i = 0; i <= INPUT_DIGITAL_SWIPER_SWITCH; ++i)
            DisplayLink.requestDigitalInputStatus(i);
        if (service)
            DisplayLink.requestBrewPressure(0);
        DisplayLink.requestPistonPositionCounts(0);
        DisplayLink.requestPistonStatus(0);
        DisplayLink.requestMachineErrorStatus(DSPLNK_SUBSYS_PISTON);
        DisplayLink.requestMachineErrorStatus(DSPLNK_SUBSYS_SWIPER);
        DisplayLink.requestMachineStatus(DSPLNK_SUBSYS_PISTON);
        DisplayLink.requestMachineErrorStatus(DSPLNK_SUBSYS_BREW);
        DisplayLink.requestMachineStatus(DSPLNK_SUBSYS_BREW);
        DisplayLink.requestMachineErrorStatus(DSPLNK_SUBSYS_WATER_PUMP);
        DisplayLink.requestMachineStatus(DSPLNK_SUBSYS_WATER_PUMP);
        break;
    case 3:
        DisplayLink.requestDoorStatus();
        DisplayLink.requestMachineStatus(DSPLNK_SUBSYS_LEFT_GRINDER);
        DisplayLink.requestMachineStatus(DSPLNK_SUBSYS_CENTER_GRINDER);
        // The right grinder and its hopper switch are polled only on machines with three hoppers.
        if (three)
            DisplayLink.requestMachineStatus(DSPLNK_SUBSYS_RIGHT_GRINDER);
        DisplayLink.requestMachineErrorStatus(DSPLNK_SUBSYS_LEFT_GRINDER);
        DisplayLink.requestMachineErrorStatus(DSPLNK_SUBSYS_CENTER_GRINDER);
        if (three)
            DisplayLink.requestMachineErrorStatus(DSPLNK_SUBSYS_RIGHT_GRINDER);
        DisplayLink.requestDigitalInputStatus(INPUT_DIGITAL_HOPPER_DETECT_LEFT_SWITCH);
        DisplayLink.requestDigitalInputStatus(INPUT_DIGITAL_HOPPER_DETECT_CENTER_SWITCH);
        if (three)
            DisplayLink.requestDigitalInputStatus(INPUT_DIGITAL_HOPPER_DETECT_RIGHT_SWITCH);
        DisplayLink.requestHopperLevelStatus(HOPPER_ALL);
        if (service) {
            DisplayLink.requestPistonPositionCounts(0);
            DisplayLink.requestBrewPressure(0);
        }
        break;
    // Handles step 4, and also any unexpected step value, after which the counter falls back into
    // the normal cycle.
    default:
        DisplayLink.requestDigitalInputStatus(INPUT_DIGITAL_DRIP_TRAY_SWITCH);
        // Repeats the mode's commands once per round until the set point is verified. Force is
        // needed because the mode itself has not changed and the call would otherwise return at
        // once.
        if (!m_tankTempSetPointVerified)
            targetTankTemperatureModeSet(m_TankMode, true);
        // The calibration offset is confirmed by echo like the set point.
        if (!m_tankTempCalOffsetVerified)
            temperatureCalOffsetSend();
        DisplayLink.requestMachineErrorStatus(DSPLNK_SUBSYS_SYS_SERVICE);
        DisplayLink.requestMachineStatus(DSPLNK_SUBSYS_SYS_SERVICE);
        DisplayLink.requestMachineErrorStatus(DSPLNK_SUBSYS_SYS_LIQ_AUTO_CLEAN);
        DisplayLink.requestMachineStatus(DSPLNK_SUBSYS_SYS_LIQ_AUTO_CLEAN);
        DisplayLink.requestPistonCycleCount();
        DisplayLink.requestWaterUsage();
        DisplayLink.requestWaterFlowRate();
        if (service) {
            DisplayLink.requestPistonPositionCounts(0);
            DisplayLink.requestBrewPressure(0);
        }
        // Each hopper's calibration threshold is sent again every round until it is marked
        // verified.
        for (int h = HOPPER_LEFT; h < HOPPER_MAX; ++h) {
            if (!m_hopperData[h].calVerified)
                hopperCalThreshold_Send(uint(h), m_hopperData[h].calThreshold);
        }
        featureInstalledRequest();
        for (quint8 i : {INPUT_DIGITAL_AUTO_CLEAN_LIQUID_TANK_FULL, INPUT_DIGITAL_AUTO_CLEAN_LIQUID_TANK_LOW, INPUT_DIGITAL_AUTO_CLEAN_DETECT,
                         INPUT_DIGITAL_LOW_POWER_MODE_DETECT})
            DisplayLink.requestDigitalInputStatus(i);
        break;
    }
    // Runs 1, 2, 3, 4 and back to 1. A value above 4 also returns to 1.
    m_pollStep = m_pollStep >= 4 ? 1 : m_pollStep + 1;
}

// Ready status is refreshed on every tick, while the grinder calibration is advanced only when one
// is in progress.
void ControlBoard_c::slot_PeriodicUpdate()
{
    readyStatusUpdate();
    if (m_grinderCalState != GRINDER_CAL_IDLE)
        grinderCalUpdate();
}
