// Machine counters: grams ground per grinder, brew cycles, piston cycles and
// water used, kept in "machineCycleData.ini" and written at every change
// (a board report that changes no counter leaves the file untouched; a
// drink's grams and cycle are written by the settings writer's thread).

#include "ControlBoard.h"

#include <QSettings>

namespace {

// Stores a counter unless the file already holds that value; true when it
// wrote. The board reports its piston and water totals once a second, so a
// report that adds nothing would otherwise rewrite and sync the file (and
// the flash under it) every second while the machine stands idle. A value
// the file does not hold yet (a QML write of the member) is still written
// at the next report.
bool storeCounter(QSettings &file, const QString &key, quint32 value)
{
    if (file.contains(key) && file.value(key).toString() == QString::number(value))
        return false;
    file.setValue(key, value);
    return true;
}

} // namespace

void ControlBoard_c::saveMachineCycleCounters(bool elsewhere)
{
    if (!m_machineCyleData)
        return;
    m_machineCyleData->setValue(keyLeftGrinderWeightCurrent, double(m_LeftGrinderWeightCurrent));
    m_machineCyleData->setValue(keyCenterGrinderWeightCurrent, double(m_CenterGrinderWeightCurrent));
    m_machineCyleData->setValue(keyRightGrinderWeightCurrent, double(m_RightGrinderWeightCurrent));
    m_machineCyleData->setValue(keyLeftGrinderWeightLifetime, double(m_LeftGrinderWeightLifetime));
    m_machineCyleData->setValue(keyCenterGrinderWeightLifetime, double(m_CenterGrinderWeightLifetime));
    m_machineCyleData->setValue(keyRightGrinderWeightLifetime, double(m_RightGrinderWeightLifetime));
    syncCounterFile(m_machineCyleData, elsewhere);
}

void ControlBoard_c::grinderWeightAdd(int grinder, float grams)
{
    switch (grinder) {
    case GRINDER_LEFT:
        m_LeftGrinderWeightCurrent += grams;
        m_LeftGrinderWeightLifetime += grams;
        break;
    case GRINDER_CENTER:
        m_CenterGrinderWeightCurrent += grams;
        m_CenterGrinderWeightLifetime += grams;
        break;
    case GRINDER_RIGHT:
        m_RightGrinderWeightCurrent += grams;
        m_RightGrinderWeightLifetime += grams;
        break;
    default:
        break;
    }
    saveMachineCycleCounters(true);
}

void ControlBoard_c::writeCounter(const QString &key, const QVariant &value, bool elsewhere)
{
    if (!m_machineCyleData)
        return;
    m_machineCyleData->setValue(key, value);
    syncCounterFile(m_machineCyleData, elsewhere);
}

void ControlBoard_c::leftGrinderWeightCurrentReset()
{
    m_LeftGrinderWeightCurrent = 0;
    writeCounter(keyLeftGrinderWeightCurrent, m_LeftGrinderWeightCurrent);
}

void ControlBoard_c::centerGrinderWeightCurrentReset()
{
    m_CenterGrinderWeightCurrent = 0;
    writeCounter(keyCenterGrinderWeightCurrent, m_CenterGrinderWeightCurrent);
}

void ControlBoard_c::rightGrinderWeightCurrentReset()
{
    m_RightGrinderWeightCurrent = 0;
    writeCounter(keyRightGrinderWeightCurrent, m_RightGrinderWeightCurrent);
}

void ControlBoard_c::cycleCountInc()
{
    ++m_cycleCountLifetime;
    writeCounter(keyCycleCountLifetime, m_cycleCountLifetime, true);
}

void ControlBoard_c::slot_PistonCycleCountReceived(quint32 cycles)
{
    const quint32 delta = cycles > m_prevPistonCycles ? cycles - m_prevPistonCycles : 0;
    m_prevPistonCycles = cycles;
    addPistonCycle(delta);
}

void ControlBoard_c::addPistonCycle(quint32 count)
{
    m_PistonCyclesUser += count;
    m_PistonCyclesLifetime += count;
    if (m_services.logPistonEvent)
        m_services.logPistonEvent(count);
    emit signal_PistonCyclesChanged();
    if (!m_machineCyleData)
        return;
    const bool user = storeCounter(*m_machineCyleData, keyPistonCyclesUser, m_PistonCyclesUser);
    if (storeCounter(*m_machineCyleData, keyPistonCyclesLifetime, m_PistonCyclesLifetime) || user)
        syncCounterFile(m_machineCyleData, false);
}

void ControlBoard_c::pistonCyclesReset()
{
    m_PistonCyclesUser = 0;
    writeCounter(keyPistonCyclesUser, m_PistonCyclesUser);
    emit signal_PistonCyclesChanged();
}

void ControlBoard_c::slot_AllWaterUsageReceived(quint32 volume)
{
    const quint32 delta = volume > m_prevWaterVolumeTotal ? volume - m_prevWaterVolumeTotal : 0;
    m_prevWaterVolumeTotal = volume;
    addWaterUsage(delta);
}

void ControlBoard_c::addWaterUsage(quint32 volume)
{
    m_WaterUsageUser += volume;
    m_WaterUsageLifetime += volume;
    emit signal_WaterUsageChanged();
    if (!m_machineCyleData)
        return;
    const bool user = storeCounter(*m_machineCyleData, keyWaterUsageUser, m_WaterUsageUser);
    if (storeCounter(*m_machineCyleData, keyWaterUsageLifetime, m_WaterUsageLifetime) || user)
        syncCounterFile(m_machineCyleData, false);
}

void ControlBoard_c::waterUsageReset()
{
    m_WaterUsageUser = 0;
    writeCounter(keyWaterUsageUser, m_WaterUsageUser);
    emit signal_WaterUsageChanged();
}

void ControlBoard_c::waterUsageUserSet(float value)
{
    const quint32 v = quint32(value);
    if (v == m_WaterUsageUser)
        return;
    m_WaterUsageUser = v;
    emit signal_WaterUsageChanged();
}

void ControlBoard_c::waterUsageLifetimeSet(float value)
{
    const quint32 v = quint32(value);
    if (v == m_WaterUsageLifetime)
        return;
    m_WaterUsageLifetime = v;
    emit signal_WaterUsageChanged();
}
