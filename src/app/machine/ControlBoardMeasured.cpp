// Measured values: tank temperatures, heater and fill states, currents,
// voltages, flow counts, pressures, pump speed, piston position and torque.

#include "ControlBoard.h"

#include "DravelEventIds.h"
#include "EventManager.h"
#include "Locale.h"

#include <QDebug>

// Decides the unit for the display getters. Temperatures are held in Celsius throughout and
// converted only on reading, so a change of the unit setting takes effect at the next read without
// touching stored values.
bool ControlBoard_c::metricUnits() const
{
    return Locale.measurementUnits() == Locale_c::Metric;
}

float ControlBoard_c::displayTemp(float celsius) const
{
    return metricUnits() ? celsius : float(Locale.fahrenheitFromCelsius(double(celsius)));
}

// forceDegC returns the stored Celsius value whatever the display setting, for callers that
// compare with fixed limits.
float ControlBoard_c::finishTankTempGet(bool forceDegC) const
{
    return forceDegC ? m_tankTempC_List[TANK_FINISH] : displayTemp(m_tankTempC_List[TANK_FINISH]);
}

float ControlBoard_c::preheatTankTempGet(bool forceDegC) const
{
    return forceDegC ? m_tankTempC_List[TANK_PRE_HEAT] : displayTemp(m_tankTempC_List[TANK_PRE_HEAT]);
}

float ControlBoard_c::inletTankTempGet(bool forceDegC) const
{
    return forceDegC ? m_tankTempC_List[TANK_INLET] : displayTemp(m_tankTempC_List[TANK_INLET]);
}

bool ControlBoard_c::tankControlOn(int tank) const
{
    return tank >= 0 && tank < TANK_MAX && m_tankTempControlState[tank] == HEATER_CONTROL_ON;
}

// Only the plain on and off states count as available; a tank in any other state, or an index out
// of range, does not.
bool ControlBoard_c::tankAvailable(int tank) const
{
    return tank >= 0 && tank < TANK_MAX
           && (m_tankTempControlState[tank] == HEATER_CONTROL_OFF || m_tankTempControlState[tank] == HEATER_CONTROL_ON);
}

ControlBoard_c::enum_HeaterControlState ControlBoard_c::tankTempControlStateGet(quint8 tank) const
{
    return tank < TANK_MAX ? m_tankTempControlState[tank] : HEATER_CONTROL_NOT_SUPPORTED;
}

float ControlBoard_c::waterPumpPressureGet() const
{
    return metricUnits() ? float(m_waterPumpPressure) : float(m_waterPumpPressure) * KPA_PER_PSI;
}

float ControlBoard_c::brewPressureGet() const
{
    return metricUnits() ? float(m_brewPressure) : float(m_brewPressure) * KPA_PER_PSI;
}

// With useSpeed the reported speed decides, and anything below 0.1 counts as standing still, so
// small residual readings do not keep the pump busy. Otherwise the separate idle flag is returned.
bool ControlBoard_c::isWaterPumpIdle(bool useSpeed) const
{
    return useSpeed ? m_WaterPumpSpeed < 0.1f : m_waterPumpIdle;
}

// Clears only the running total. The last board reading in m_prevFreqInCounts stays, so if that
// was 500 and the next report says 520, the total becomes 20 and not 520.
void ControlBoard_c::flowMeterCountReset()
{
    m_freqInCounts[INPUT_FREQ_FLOW_METER] = 0;
    emit signalFreqInCountsChanged();
}

QVariantList ControlBoard_c::tankTemps_ListGet() const
{
    return {displayTemp(m_tankTempC_List[TANK_FINISH]), displayTemp(m_tankTempC_List[TANK_PRE_HEAT]),
            displayTemp(m_tankTempC_List[TANK_INLET])};
}

// One flag per tank in index order, matching the order of the temperature list. The limits are
// inclusive and tested on the stored Celsius value, so the display unit has no influence. A tank
// whose control is neither on nor off is invalid even with a plausible reading.
QVariantList ControlBoard_c::tankTempsValid_ListGet() const
{
    QVariantList list;
    for (int t = 0; t < TANK_MAX; ++t) {
        const float c = m_tankTempC_List[t];
        list << (c >= CONTROL_BOARD_MIN_TEMP_CELSIUS && c <= CONTROL_BOARD_MAX_TEMP_CELSIUS && tankAvailable(t));
    }
    return list;
}

QVariantList ControlBoard_c::hopperDetectedGet() const
{
    return {int(m_hopperData[HOPPER_LEFT].status), int(m_hopperData[HOPPER_CENTER].status), int(m_hopperData[HOPPER_RIGHT].status)};
}

QVariantList ControlBoard_c::grinderErrorStatusGet() const
{
    return {int(m_grinderData[GRINDER_LEFT].errorStatus), int(m_grinderData[GRINDER_CENTER].errorStatus),
            int(m_grinderData[GRINDER_RIGHT].errorStatus)};
}

// Any status other than idle counts as active, not just running.
QVariantList ControlBoard_c::grinderActiveGet() const
{
    return {m_grinderData[GRINDER_LEFT].status != GRINDER_STATUS_IDLE, m_grinderData[GRINDER_CENTER].status != GRINDER_STATUS_IDLE,
            m_grinderData[GRINDER_RIGHT].status != GRINDER_STATUS_IDLE};
}

QVariantList ControlBoard_c::voltagesGet() const
{
    QVariantList list;
    for (float v : m_VoltageList)
        list << v;
    return list;
}

QVariantList ControlBoard_c::freqInCountGet() const
{
    return {m_freqInCounts[INPUT_FREQ_FLOW_METER]};
}

QVariantList ControlBoard_c::tankTempControlOnAllGet() const
{
    return {tankControlOn(TANK_FINISH), tankControlOn(TANK_PRE_HEAT), tankControlOn(TANK_INLET)};
}

void ControlBoard_c::slot_BrewPistonCountReceived(quint8 subSystem, float count)
{
    // Done before the subsystem test, so counts from other subsystems still reach a data group
    // being collected; only subsystem 0 moves the piston position.
    dataGroupCell(242, subSystem, QString::number(double(count), 'f', 2));
    if (subSystem != 0)
        return;
    m_pistonPositionCounts = count;
    emit signalPistonPositionCountsChanged();
}

namespace {
// Heater fault events by reason x 3 + tank ("None": no event).
const QStringList &HeaterControlStatusEvents()
{
    // One row of three per reason, the tanks in the order finish, preheat, inlet. Reason 2 on tank
    // 1 gives index 7, the preheat sensor short. The nine rows must stay in step with the reason
    // codes: HEATER_CONTROL_STATUS_MAX may not exceed them, or the lookup would run past the list.
    static const QStringList list{
        DRAVEL_EVENT_ID_NONE, DRAVEL_EVENT_ID_NONE, DRAVEL_EVENT_ID_NONE,
        DRAVEL_EVENT_ID_FINISH_TANK_SENSOR_OPEN, DRAVEL_EVENT_ID_PREHEAT_TANK_SENSOR_OPEN, DRAVEL_EVENT_ID_INLET_TANK_SENSOR_OPEN,
        DRAVEL_EVENT_ID_FINISH_TANK_SENSOR_SHORT, DRAVEL_EVENT_ID_PREHEAT_TANK_SENSOR_SHORT, DRAVEL_EVENT_ID_INLET_TANK_SENSOR_SHORT,
        DRAVEL_EVENT_ID_FINISH_TANK_HEAT_TOO_LONG, DRAVEL_EVENT_ID_PREHEAT_TANK_HEAT_TOO_LONG, DRAVEL_EVENT_ID_INLET_TANK_HEAT_TOO_LONG,
        DRAVEL_EVENT_ID_FINISH_TANK_HEAT_OFF, DRAVEL_EVENT_ID_PREHEAT_TANK_HEAT_OFF, DRAVEL_EVENT_ID_INLET_TANK_HEAT_OFF,
        DRAVEL_EVENT_ID_FINISH_TANK_OVER_TEMP, DRAVEL_EVENT_ID_PREHEAT_TANK_OVER_TEMP, DRAVEL_EVENT_ID_INLET_TANK_OVER_TEMP,
        DRAVEL_EVENT_ID_FINISH_TANK_HEAT_TEST_FAIL, DRAVEL_EVENT_ID_PREHEAT_TANK_HEAT_TEST_FAIL, DRAVEL_EVENT_ID_INLET_TANK_HEAT_TEST_FAIL,
        DRAVEL_EVENT_ID_FINISH_TANK_LOW_VOLTAGE, DRAVEL_EVENT_ID_PREHEAT_TANK_LOW_VOLTAGE, DRAVEL_EVENT_ID_INLET_TANK_LOW_VOLTAGE,
        DRAVEL_EVENT_ID_FINISH_TANK_UNEXPECTED_POWER, DRAVEL_EVENT_ID_PREHEAT_TANK_UNEXPECTED_POWER,
        DRAVEL_EVENT_ID_INLET_TANK_UNEXPECTED_POWER};
    return list;
}

// Walks down one tank's column by stepping a whole row at a time: tank 1 visits 1, 4, 7 and so on
// up to 25. Other tanks' events are left alone.
void deactivateTankEvents(int tank)
{
    const QStringList &events = HeaterControlStatusEvents();
    for (int i = tank; i < events.size(); i += ControlBoard_c::TANK_MAX) {
        if (events.at(i) != DRAVEL_EVENT_ID_NONE)
            EventManager.deActivate(events.at(i));
    }
}

QString twoDecimals(float value)
{
    return QString::number(double(value), 'f', 2);
}
} // namespace

// Values are copied into the group results only while a group reception is running; at other times
// the call does nothing, so the slots may call it freely.
void ControlBoard_c::dataGroupCell(quint16 elementId, quint8 subsystem, const QString &value)
{
    if (m_GroupDataRxMode != GROUP_RX_MODE_NONE)
        dataGroupRxResultsDataSet(elementId, subsystem, value);
}

void ControlBoard_c::slot_TankTempSet(quint8 tankNum, float value)
{
    if (tankNum >= TANK_MAX)
        return;
    m_tankTempC_List[tankNum] = value;
    // Only an inlet report emits the signal. New finish and preheat values are stored silently and
    // reach signal-driven readers with the next inlet report.
    if (tankNum == TANK_INLET)
        emit signalTankTempChanged();
}

void ControlBoard_c::slot_TankFillControlStatusReceived(quint8 state, quint8)
{
    if (unknownStatusByte("tank fill", state, TANK_FILL_CONTROL_STATE_MANUAL_OVERRIDE))
        return;
    m_tankFillControlState = enum_TankFillControlState(state);
}

// Keeps state and reason per tank and turns them into fault events. A reason matters only while
// the control is off; in any other state all of the tank's fault events are withdrawn.
void ControlBoard_c::slot_BrewTankControlStatusReceived(quint8 tank, quint8 state, quint8 reason)
{
    if (tank >= TANK_MAX)
        return;
    if (unknownStatusByte("heater control", state, HEATER_CONTROL_RESERVED))
        return;
    if (state != m_tankTempControlState[tank]) {
        m_tankTempControlState[tank] = enum_HeaterControlState(state);
        emit signaltankTempControlStateChanged();
    }
    m_reasonCode[tank] = reason;
    if (state != HEATER_CONTROL_OFF) {
        deactivateTankEvents(tank);
        return;
    }
    // The reason comes from the board, so it is checked before it is used as an index; an unknown
    // one is treated like no event.
    const QString event = reason < HEATER_CONTROL_STATUS_MAX ? HeaterControlStatusEvents().at(reason * TANK_MAX + tank)
                                                             : DRAVEL_EVENT_ID_NONE;
    // Without the HVIO connection heater faults are not raised, and those still standing are
    // withdrawn.
    if (event == DRAVEL_EVENT_ID_NONE || !m_HVIOConnectedStatus)
        deactivateTankEvents(tank);
    else
        EventManager.activate(event);
}

void ControlBoard_c::slot_AC_CurrentReceived(quint8, float value)
{
    m_acCurrent = value;
    emit signalAC_CurrentChanged();
}

void ControlBoard_c::slot_DC_CurrentReceived(quint8 subsystem, float value)
{
    dataGroupCell(241, subsystem, twoDecimals(value));
    m_dcCurrent = value;
    emit signalDC_CurrentChanged();
}

void ControlBoard_c::slot_VoltageReceived(quint8 index, float value)
{
    // The index test must come first, as it guards the comparison. Equal readings are dropped, so
    // the signal means a real change.
    if (index >= VOLTAGES_MAX || m_VoltageList[index] == value)
        return;
    m_VoltageList[index] = value;
    emit signalVoltageChanged();
}

// Turns the board's running counter into a total of its own by adding differences. Reports of
// 1000, 1030, 5 and 12 give totals of 0, 30, 30 and 37: the first only sets the reference, and a
// counter that fell back starts a new one.
void ControlBoard_c::slot_FreqInCountsReceived(quint8 input, quint32 counts)
{
    if (input != INPUT_FREQ_FLOW_METER)
        return;
    if (!m_freqFirstMessageReceived) {
        m_freqInCounts[input] = 0;
        m_prevFreqInCounts[input] = counts;
        m_freqFirstMessageReceived = true;
    } else if (counts > m_prevFreqInCounts[input]) {
        // The counter is known to be larger here, so the unsigned subtraction cannot wrap.
        const quint32 delta = counts - m_prevFreqInCounts[input];
        m_freqInCounts[input] += delta;
        m_prevFreqInCounts[input] = counts;
        emit sig_FreqInCountDeltaChanged(input, delta);
    } else {
        // The counter stood still or went back. Taking it as the new reference keeps the total and
        // lets counting resume from there.
        m_prevFreqInCounts[input] = counts;
    }
    emit signalFreqInCountsChanged();
}

void ControlBoard_c::slot_FreqInCountDeltaChanged(quint8, quint32) {}

void ControlBoard_c::slot_WaterPumpPressureReceived(quint8, qint16 pressure)
{
    m_waterPumpPressure = pressure;
    emit signalWaterPumpPressureChanged();
}

void ControlBoard_c::slot_BrewPressureReceived(quint8 subsystem, qint16 pressure)
{
    // Pressures of other subsystems go only to the data group and never overwrite the brew
    // pressure.
    if (subsystem != 0) {
        dataGroupCell(612, subsystem, QString::number(pressure));
        return;
    }
    m_brewPressure = pressure;
    emit signalBrewPressureChanged();
}

void ControlBoard_c::slot_BrewFlowReceived(quint8 subsystem, float flow)
{
    // Subsystem 1 feeds only the data group, subsystem 0 only the pump rate; others are ignored.
    if (subsystem == 1) {
        dataGroupCell(618, subsystem, twoDecimals(flow));
        return;
    }
    if (subsystem != 0 || flow == m_WaterPumpRate)
        return;
    m_WaterPumpRate = flow;
    emit signalWaterPumpRateChanged();
}

void ControlBoard_c::slot_WaterPumpSpeedReceived(int subSys, float rpm)
{
    // Filled before the tests below, so a group being collected also gets unchanged speeds and
    // those of other subsystems. Only a new speed from subsystem 0 is stored and signalled.
    dataGroupCell(363, quint8(subSys & 0xFF), twoDecimals(rpm));
    if (subSys != 0 || rpm == m_WaterPumpSpeed)
        return;
    m_WaterPumpSpeed = rpm;
    emit signalWaterPumpSpeedChanged();
}

void ControlBoard_c::slot_BrewPistonTorqueReceived(quint8 subSystem, float torque)
{
    // Torque of other subsystems is for the data group alone; subsystem 0 is stored and signalled
    // on every report, changed or not.
    if (subSystem != 0) {
        dataGroupCell(826, subSystem, twoDecimals(torque));
        return;
    }
    m_pistonPositionTorque = torque;
    emit signalPistonPositionTorqueChanged();
}
