// Measured values: tank temperatures, heater and fill states, currents,
// voltages, flow counts, pressures, pump speed, piston position and torque.

#include "ControlBoard.h"

#include "Locale.h"

#include <QDebug>

bool ControlBoard_c::metricUnits() const
{
    return Locale.measurementUnits() == Locale_c::Metric;
}

float ControlBoard_c::displayTemp(float celsius) const
{
    return metricUnits() ? celsius : float(Locale.fahrenheitFromCelsius(double(celsius)));
}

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

bool ControlBoard_c::isWaterPumpIdle(bool useSpeed) const
{
    return useSpeed ? m_WaterPumpSpeed < 0.1f : m_waterPumpIdle;
}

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
    if (m_GroupDataRxMode != GROUP_RX_MODE_NONE && m_services.dataGroupCellSet)
        m_services.dataGroupCellSet(242, subSystem, QString::number(double(count), 'f', 2));
    if (subSystem != 0)
        return;
    m_pistonPositionCounts = count;
    emit signalPistonPositionCountsChanged();
}
