// Grounds bin: presence from the board's input, the fill estimate kept from
// the grind weight of every dispense (written by the settings writer's
// thread), and the full and almost-full warnings.

#include "ControlBoard.h"

#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "Settings.h"

#include <QDebug>
#include <QSettings>

#include <cstdio>

// Monitoring is on unless the settings explicitly turn it off: a missing settings object or key
// gives true.
bool ControlBoard_c::machSettingsGroundsBinMonitoringGet() const
{
    if (!m_groundsBinFullMonitoring || !m_groundsBinFullMonitoring->exists(keyGroundsBinMonitoringEnabled))
        return true;
    return m_groundsBinFullMonitoring->getValue(keyGroundsBinMonitoringEnabled, true).toBool();
}

// Stored as text; the getter's toBool reads "false" back as false. Status and events are not
// recalculated here, but in machSettingsGroundsBinMonitoringSave.
void ControlBoard_c::machSettingsGroundsBinMonitoringSet(bool enabled)
{
    if (m_groundsBinFullMonitoring)
        m_groundsBinFullMonitoring->setValue(keyGroundsBinMonitoringEnabled, enabled ? QStringLiteral("true") : QStringLiteral("false"));
}

bool ControlBoard_c::machSettingsGroundsBinMonitoringModified() const
{
    return m_groundsBinFullMonitoring && m_groundsBinFullMonitoring->getModified();
}

void ControlBoard_c::machSettingsGroundsBinMonitoringDiscardModified()
{
    if (m_groundsBinFullMonitoring)
        m_groundsBinFullMonitoring->discardModified();
}

// Saves the edits and then re-evaluates the level, so that a changed threshold or monitoring
// switch takes effect on the warnings at once rather than at the next dispense.
void ControlBoard_c::machSettingsGroundsBinMonitoringSave()
{
    if (!m_groundsBinFullMonitoring)
        return;
    m_groundsBinFullMonitoring->saveModified(false);
    m_groundsBinFullMonitoring->sync();
    groundsBinLevelStatusUpdate();
}

// The fill level above which the bin counts as full, in the same unit as the running estimate; 0
// when not configured.
float ControlBoard_c::machSettingsGroundsBinLevelGet() const
{
    const float value = m_groundsBinFullMonitoring ? m_groundsBinFullMonitoring->getValue(keyGroundsBinFullThresholdShutdown, 0).toFloat() : 0;
    qDebug().noquote() << "machSettingsGroundsBinLevelGet: data: " << value << " key: " << keyGroundsBinFullThresholdShutdown;
    return value;
}

// The value is passed on as given. Keeping it between machSettingsGroundsBinLevelMin and
// machSettingsGroundsBinLevelMax is up to the caller.
void ControlBoard_c::machSettingsGroundsBinLevelSet(const QVariant &value)
{
    if (m_groundsBinFullMonitoring)
        m_groundsBinFullMonitoring->setValue(keyGroundsBinFullThresholdShutdown, value);
}

float ControlBoard_c::machSettingsGroundsBinLevelMin() const
{
    return m_groundsBinFullMonitoring ? m_groundsBinFullMonitoring->getValue(keyGroundsBinFullThresholdMin, 0).toFloat() : 0;
}

float ControlBoard_c::machSettingsGroundsBinLevelMax() const
{
    return m_groundsBinFullMonitoring ? m_groundsBinFullMonitoring->getValue(keyGroundsBinFullThresholdMax, 0).toFloat() : 0;
}

// The estimate lives in its own data store, apart from the monitoring settings, and reads 0 when
// the store or the key is missing.
float ControlBoard_c::machSettingsGroundsBinCurrentLevelGet() const
{
    return m_groundsBinFullData ? m_groundsBinFullData->value(keyGroundsBinFullCurrent, 0).toFloat() : 0;
}

float ControlBoard_c::machSettingsGroundsBinLifetimeLevelGet() const
{
    return m_groundsBinFullData ? m_groundsBinFullData->value(keyGroundsBinFullLifetime, 0).toFloat() : 0;
}

// Overwrites the total rather than adding to it. A value that cannot be converted to a number is
// stored as 0.
void ControlBoard_c::machSettingsGroundsBinLifetimeLevelSet(const QVariant &value)
{
    if (!m_groundsBinFullData)
        return;
    m_groundsBinFullData->setValue(keyGroundsBinFullLifetime, double(value.toFloat()));
    syncCounterFile(m_groundsBinFullData, false);
}

// Adds one dispense to both totals, then re-evaluates the warnings. With 120 current and 5000
// lifetime, adding 18 stores 138 and 5018. Without a data store the dispense is not counted.
void ControlBoard_c::machSettingsGroundsBinCurrentLevelAdd(float grams)
{
    if (!m_groundsBinFullData)
        return;
    // The three values as one state, written by the settings writer's thread.
    m_groundsBinFullData->setValue(keyGroundsBinFullCurrent, double(machSettingsGroundsBinCurrentLevelGet() + grams));
    m_groundsBinFullData->setValue(keyGroundsBinFullLifetime, double(machSettingsGroundsBinLifetimeLevelGet() + grams));
    m_groundsBinFullData->setValue(keyGroundsBinFullLastTimestamp, DateTime.getCurrentTime().toString(Qt::TextDate));
    syncCounterFile(m_groundsBinFullData, true);
    groundsBinLevelStatusUpdate();
}

// Zeroes only the current estimate; the lifetime total and the last dispense time remain. The
// level update afterwards withdraws the full or almost-full event.
void ControlBoard_c::machSettingsGroundsBinCurrentLevelClear()
{
    if (!m_groundsBinFullData)
        return;
    m_groundsBinFullData->setValue(keyGroundsBinFullCurrent, 0);
    syncCounterFile(m_groundsBinFullData, false);
    groundsBinLevelStatusUpdate();
}

// Derives status and events from the stored estimate, so it has to run after each change to the
// estimate or the thresholds. At most one of the two events is left active.
void ControlBoard_c::groundsBinLevelStatusUpdate()
{
    // With monitoring off, warnings raised earlier are withdrawn as well, so none stays behind
    // after the switch.
    if (!machSettingsGroundsBinMonitoringGet()) {
        m_groundsBinFullStatus = GROUNDS_BIN_FULL_STATUS_NOT_FULL;
        EventManager.deActivate(DRAVEL_EVENT_ID_GROUNDS_BIN_FULL);
        EventManager.deActivate(DRAVEL_EVENT_ID_GROUNDS_BIN_ALMOST_FULL);
        return;
    }
    const float current = machSettingsGroundsBinCurrentLevelGet();
    // A missing threshold reads 0: any grounds at all count as full.
    const float threshold = machSettingsGroundsBinLevelGet();
    const float percent = m_groundsBinFullMonitoring ? m_groundsBinFullMonitoring->getValue(keyGroundsBinFullThresholdWarningPercent, 0).toFloat() : 0;
    // The warning level is a share of the full threshold: a threshold of 1000 and 80 percent give
    // 800. An estimate of 850 is then almost full, exactly 1000 is still only almost full, and
    // 1001 is full.
    const float warningLevel = threshold * (percent / 100.0f);
    if (current > threshold) {
        m_groundsBinFullStatus = GROUNDS_BIN_FULL_STATUS_FULL;
        EventManager.activate(DRAVEL_EVENT_ID_GROUNDS_BIN_FULL);
        // Full replaces almost full, so the two warnings are not shown together.
        EventManager.deActivate(DRAVEL_EVENT_ID_GROUNDS_BIN_ALMOST_FULL);
    } else {
        m_groundsBinFullStatus = GROUNDS_BIN_FULL_STATUS_NOT_FULL;
        EventManager.deActivate(DRAVEL_EVENT_ID_GROUNDS_BIN_FULL);
        // A percentage of 0 or a missing one gives a warning level of 0, which switches the early
        // warning off instead of raising it for the first grounds.
        if (warningLevel > 0 && current > warningLevel)
            EventManager.activate(DRAVEL_EVENT_ID_GROUNDS_BIN_ALMOST_FULL);
        else
            EventManager.deActivate(DRAVEL_EVENT_ID_GROUNDS_BIN_ALMOST_FULL);
    }
    // warningPercent is logged as a fraction, so 80 percent appears as 0.8.
    qDebug().noquote() << QString::asprintf("groundsBinLevelStatusUpdate : status: %d currentValue %2.1f currentLimit: %2.1f "
                                            "warningPercent: %2.1f warningLimit: %2.1f",
                                            int(m_groundsBinFullStatus), double(current), double(threshold), double(percent / 100.0f),
                                            double(warningLevel));
    emit signalGroundsBinFullStatusChanged();
}

// With monitoring off the bin counts as installed whatever the input says, so a missing sensor
// signal does not hold anything up.
bool ControlBoard_c::isGroundsBinInstalled() const
{
    return !machSettingsGroundsBinMonitoringGet() || m_groundsBinStatus == GROUNDS_BIN_INSTALLED;
}

// Not the exact opposite of isGroundsBinInstalled: with monitoring on, a status that is neither
// installed nor not installed makes both return false.
bool ControlBoard_c::isGroundsBinRemoved() const
{
    return machSettingsGroundsBinMonitoringGet() && m_groundsBinStatus == GROUNDS_BIN_NOT_INSTALLED;
}

// Asks the events rather than m_groundsBinFullStatus, because that status reads "not full" while
// the bin is almost full.
bool ControlBoard_c::doesGroundsBinNeedEmptied() const
{
    return EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_FULL) || EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_ALMOST_FULL);
}

// Signals only on a change and touches neither events nor the debounce count;
// slot_GroundsBinStatusReceived handles those and signals on every report.
void ControlBoard_c::groundsBinStatusSet(quint16 status)
{
    if (status == m_groundsBinStatus)
        return;
    m_groundsBinStatus = status;
    emit signalGroundsBinStatusChanged(status);
}

void ControlBoard_c::slot_GroundsBinStatusReceived(quint8 status)
{
    m_groundsBinStatus = status;
    if (status != GROUNDS_BIN_NOT_INSTALLED) {
        // One report of a present bin restarts the count, so only an unbroken run of "not
        // installed" reports can reset the fill estimate.
        m_groundsBinDebounceCnt = 0;
        EventManager.deActivate(DRAVEL_EVENT_ID_GROUNDS_BIN_REMOVED);
        EventManager.deActivate(DRAVEL_EVENT_ID_GROUNDS_BIN_SENSOR_ERROR);
    } else if (!machSettingsGroundsBinMonitoringGet()) {
        EventManager.deActivate(DRAVEL_EVENT_ID_GROUNDS_BIN_REMOVED);
        EventManager.deActivate(DRAVEL_EVENT_ID_GROUNDS_BIN_SENSOR_ERROR);
    } else {
        // The first report of a missing bin decides which event is raised. While either is active,
        // opening or closing the door does not swap it for the other.
        if (!EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_REMOVED) && !EventManager.isActive(DRAVEL_EVENT_ID_GROUNDS_BIN_SENSOR_ERROR)) {
            // With the door closed the bin cannot be out: the sensor is wrong.
            EventManager.activate(m_doorStatus == DOOR_STATUS_CLOSED ? DRAVEL_EVENT_ID_GROUNDS_BIN_SENSOR_ERROR
                                                                     : DRAVEL_EVENT_ID_GROUNDS_BIN_REMOVED);
        }
        // A bin that stays out long enough is taken as emptied. The count rises before the test,
        // so with a limit of 5 the fifth report in a row triggers the reset, while a brief flicker
        // of the input leaves the estimate alone.
        if (m_groundsBinDebounceCnt < M_GROUNDS_BIN_FULL_RESET)
            ++m_groundsBinDebounceCnt;
        if (m_groundsBinDebounceCnt >= M_GROUNDS_BIN_FULL_RESET) {
            // Counting starts over, so a bin that stays out is checked again after another full
            // run of reports. The test for a level above 0 then avoids rewriting an estimate that
            // is already zero.
            m_groundsBinDebounceCnt = 0;
            if (machSettingsGroundsBinCurrentLevelGet() > 0) {
                machSettingsGroundsBinCurrentLevelClear();
                std::printf("slot_GroundsBinStatusReceived-> Current Grounds Bin RESET\n");
                std::fflush(stdout);
                groundsBinLevelStatusUpdate();
            }
        }
    }
    emit signalGroundsBinStatusChanged(m_groundsBinStatus);
}
