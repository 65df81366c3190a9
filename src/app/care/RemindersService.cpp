#include "Reminders.h"

#include "AppPaths.h"
#include "DateTime.h"
#include "DemoMode.h"
#include "DravelEventIds.h"
#include "ErrorLog.h"
#include "EventManager.h"
#include "Settings.h"
#include "SettingsFileWriter.h"

#include <QFile>
#include <QSettings>

// Preventive maintenance and the water filter: their settings live in the
// reminder store (scratch copy, committed by save()); their counters and
// dates in the service log, written and synced at every change.

namespace {

const QString kServiceLogFile = QStringLiteral("Service.ini");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

void clearIfActive(const QString &event)
{
    if (EventManager.isActive(event))
        EventManager.deActivate(event);
}

} // namespace

QString Reminders_c::serviceLogFilePath() const { return AppPaths.machineDataWorkingGet(false) + kServiceLogFile; }

// A damaged log (binary bytes, a line the INI reader refuses) is kept aside
// as "Service.ini.corrupt" and the log starts empty; the error log says so.
void Reminders_c::openServiceLog()
{
    if (mptr_ServiceData)
        return;
    const QString path = serviceLogFilePath();
    if (QFile::exists(path) && Settings_c::fileLooksDamaged(path)) {
        const QString kept = path + QStringLiteral(".corrupt");
        const bool saved = Settings_c::replaceFile(path, kept);
        QFile::remove(path);
        const QString line = QStringLiteral("Service log %1 is damaged; %2, the counters and dates start empty")
                                 .arg(path, saved ? QStringLiteral("kept as ") + kept : QStringLiteral("no copy could be kept"));
        qCCritical(log_Reminders).noquote() << line;
        ErrorLog_c::write(line, ErrorLog_c::EVENT_SEVERITY_ERROR);
    }
    mptr_ServiceData = new QSettings(path, QSettings::IniFormat, this);
    SettingsFileWriter_c::holdDeferredFlush(mptr_ServiceData);
}

// The maintenance keys of older versions: kept only where they differed
// from the former defaults of 35000 cycles and 180 days (the old day switch
// only together with a changed day count).
void Reminders_c::migrateMaintenanceKeys()
{
    Settings_c *s = m_reminders;
    if (s->exists(keyPMCyclesEnabled_OBSOLETE)) {
        s->setValue(keyPMCyclesEnabled, s->getValue(keyPMCyclesEnabled_OBSOLETE));
        s->removeKeyRecursive(keyPMCyclesEnabled_OBSOLETE);
        s->saveModified(false);
    }
    if (s->exists(keyPMBrewCycles_OBSOLETE)) {
        const QVariant old = s->getValue(keyPMBrewCycles_OBSOLETE);
        if (old.toUInt() != PM_CYCLES_DEFAULT)
            s->setValue(keyPMBrewCycles, old);
        s->removeKeyRecursive(keyPMBrewCycles_OBSOLETE);
        s->saveModified(false);
    }
    bool dayCountChanged = false;
    if (s->exists(keyPMNumDays_OBSOLETE)) {
        const QVariant old = s->getValue(keyPMNumDays_OBSOLETE);
        dayCountChanged = old.toUInt() != PM_DAYS_DEFAULT;
        if (dayCountChanged)
            s->setValue(keyPMNumDays, old);
        s->removeKeyRecursive(keyPMNumDays_OBSOLETE);
        s->saveModified(false);
    }
    if (s->exists(keyPMDaysEnabled_OBSOLETE)) {
        if (dayCountChanged)
            s->setValue(keyPMDaysEnabled, s->getValue(keyPMDaysEnabled_OBSOLETE));
        s->removeKeyRecursive(keyPMDaysEnabled_OBSOLETE);
        s->saveModified(false);
    }
}

// The eight settings (an absent key gives its default, so a discard undoes
// an edit of a key the store lacks), then the service log.
void Reminders_c::loadPMandFilterData()
{
    m_PMCyclesEnabled = stored(keyPMCyclesEnabled, true).toBool();
    m_PMDaysEnabled = stored(keyPMDaysEnabled, true).toBool();
    m_PMCyclesTarget = quint16(stored(keyPMBrewCycles, PM_CYCLES_DEFAULT).toUInt());
    m_PMDaysTarget = quint16(stored(keyPMNumDays, PM_DAYS_DEFAULT).toUInt());
    m_FilterCupsEnabled = stored(keyFilterCupsEnabled, true).toBool();
    m_FilterDaysEnabled = stored(keyFilterDaysEnabled, true).toBool();
    m_FilterCupsTarget = stored(keyFilterBrewCups, FILTER_CUPS_DEFAULT).toUInt();
    m_FilterDaysTarget = quint16(stored(keyFilterNumDays, FILTER_DAYS_DEFAULT).toUInt());
    if (!mptr_ServiceData)
        return;
    m_PMEvents = mptr_ServiceData->value(keyLogPMEvent).toStringList();
    m_FilterEvents = mptr_ServiceData->value(keyLogFilterEvent).toStringList();
    m_TechAccessEvents = mptr_ServiceData->value(keyLogTechAccessEvent).toStringList();
    m_PMCycleCount = mptr_ServiceData->value(keyAccumulatorPMCycles, 0).toUInt();
    m_FilterDrinksCount = mptr_ServiceData->value(keyAccumulatorFilterDrinks, 0).toUInt();
}

// ---- settings

template <typename T>
void Reminders_c::settingSet(T &member, T value, const QString &key, void (Reminders_c::*changed)())
{
    if (!m_reminders || member == value)
        return;
    member = value;
    m_reminders->setValue(key, value);
    emit(this->*changed)();
}

void Reminders_c::pmCyclesEnabledSet(bool enabled)
{
    settingSet(m_PMCyclesEnabled, enabled, keyPMCyclesEnabled, &Reminders_c::sig_PMDataChanged);
}
void Reminders_c::pmDaysEnabledSet(bool enabled)
{
    settingSet(m_PMDaysEnabled, enabled, keyPMDaysEnabled, &Reminders_c::sig_PMDataChanged);
}
void Reminders_c::pmCyclesTargetSet(quint16 cycles)
{
    if (targetAllowed("maintenance cycles", cycles, PM_CYCLES_MIN, PM_CYCLES_MAX, m_PMCyclesTarget))
        settingSet(m_PMCyclesTarget, cycles, keyPMBrewCycles, &Reminders_c::sig_PMDataChanged);
}
void Reminders_c::pmDaysTargetSet(quint16 days)
{
    if (targetAllowed("maintenance days", days, PM_DAYS_MIN, PM_DAYS_MAX, m_PMDaysTarget))
        settingSet(m_PMDaysTarget, days, keyPMNumDays, &Reminders_c::sig_PMDataChanged);
}
void Reminders_c::filterCupsEnabledSet(bool enabled)
{
    settingSet(m_FilterCupsEnabled, enabled, keyFilterCupsEnabled, &Reminders_c::sig_FilterDataChanged);
}
void Reminders_c::filterDaysEnabledSet(bool enabled)
{
    settingSet(m_FilterDaysEnabled, enabled, keyFilterDaysEnabled, &Reminders_c::sig_FilterDataChanged);
}
void Reminders_c::filterCupsTargetSet(quint32 cycles)
{
    if (targetAllowed("water filter cups", cycles, FILTER_CUPS_MIN, FILTER_CUPS_MAX, m_FilterCupsTarget))
        settingSet(m_FilterCupsTarget, cycles, keyFilterBrewCups, &Reminders_c::sig_FilterDataChanged);
}
void Reminders_c::filterDaysTargetSet(quint16 days)
{
    if (targetAllowed("water filter days", days, FILTER_DAYS_MIN, FILTER_DAYS_MAX, m_FilterDaysTarget))
        settingSet(m_FilterDaysTarget, days, keyFilterNumDays, &Reminders_c::sig_FilterDataChanged);
}

// ---- what is left

ushort Reminders_c::pmCyclesLeftGet() const
{
    return m_PMCycleCount < m_PMCyclesTarget ? ushort(m_PMCyclesTarget - m_PMCycleCount) : ushort(0);
}

quint32 Reminders_c::filterCupsLeftGet() const
{
    return m_FilterDrinksCount < m_FilterCupsTarget ? m_FilterCupsTarget - m_FilterDrinksCount : 0u;
}

// Days from the newest log date to today; an empty log counts as the whole
// target elapsed, a date in the future or an unreadable one as none.
ushort Reminders_c::daysLeft(const QStringList &log, quint16 target) const
{
    qint32 elapsed = target;
    if (!log.isEmpty()) {
        const QDate newest = QDate::fromString(log.first(), kDateFormat);
        elapsed = newest.isValid() ? qint16(newest.daysTo(DateTime.getCurrentTime().date())) : 0;
        if (elapsed < 0)
            elapsed = 0;
    }
    return elapsed < target ? ushort(target - elapsed) : ushort(0);
}

ushort Reminders_c::pmDaysLeftGet() const { return daysLeft(m_PMEvents, m_PMDaysTarget); }
ushort Reminders_c::filterDaysLeftGet() const { return daysLeft(m_FilterEvents, m_FilterDaysTarget); }

QList<quint8> Reminders_c::lastDate(const QStringList &log)
{
    const QStringList parts = log.isEmpty() ? QStringList() : log.first().split(QLatin1Char('-'));
    if (parts.size() != 3)
        return {0, 0, 0};
    return {quint8(parts.at(0).toInt() % 2000), quint8(parts.at(1).toInt()), quint8(parts.at(2).toInt())};
}

QList<quint8> Reminders_c::getLastPMDate() const { return lastDate(m_PMEvents); }
QList<quint8> Reminders_c::getLastWaterFilterDate() const { return lastDate(m_FilterEvents); }
QList<quint8> Reminders_c::getLastTechAccessDate() const { return lastDate(m_TechAccessEvents); }

// ---- counting

void Reminders_c::serviceWrite(const QString &key, const QVariant &value, bool elsewhere)
{
    if (!mptr_ServiceData)
        return;
    // A value the file already holds is not written again: the piston
    // count arrives once a second, mostly with nothing added, and each
    // write would rewrite and sync the service log.
    if (mptr_ServiceData->contains(key) && mptr_ServiceData->value(key) == value)
        return;
    mptr_ServiceData->setValue(key, value);
    syncServiceLog(elsewhere);
}

void Reminders_c::syncServiceLog(bool elsewhere)
{
    if (mptr_ServiceData)
        SettingsFileWriter_c::instance().sync(mptr_ServiceData, &m_serviceFileLock, elsewhere);
}

void Reminders_c::logPistonEvent(quint32 cycles) { countPistonCycles(cycles, false); }

void Reminders_c::countPistonCycles(quint32 cycles, bool elsewhere)
{
    m_PMCycleCount += cycles;
    emit sig_PMDataChanged();
    serviceWrite(keyAccumulatorPMCycles, m_PMCycleCount, elsewhere);
}

// A drink's count (and in demo mode its piston cycle): written by the
// settings writer's thread once the thread table runs it.
void Reminders_c::logDispenseEvent()
{
    m_FilterDrinksCount += 1;
    emit sig_FilterDataChanged();
    serviceWrite(keyAccumulatorFilterDrinks, m_FilterDrinksCount, true);
    if (DemoMode.activeGet())
        countPistonCycles(1, true);
}

bool Reminders_c::logToday(QStringList &list, int max, const QString &key)
{
    const QString today = DateTime.getCurrentTime().date().toString(kDateFormat);
    if (list.contains(today))
        return false;
    list.prepend(today);
    while (list.size() > max)
        list.removeLast();
    serviceWrite(key, list);
    return true;
}

void Reminders_c::logTechAccess()
{
    logToday(m_TechAccessEvents, TECH_ACCESS_LOG_ENTRIES, keyLogTechAccessEvent);
}

// ---- the checks

void Reminders_c::alertStep(bool nothingLeft, bool &pastDue, void (Reminders_c::*statusChanged)(), bool enabled,
                            const QString &event)
{
    if (pastDue != nothingLeft) {
        pastDue = nothingLeft;
        emit(this->*statusChanged)();
    }
    if (nothingLeft && enabled) {
        if (!EventManager.isActive(event))
            EventManager.activate(event);
    } else {
        clearIfActive(event);
    }
}

void Reminders_c::checkDrinkCycleAlerts()
{
    alertStep(pmCyclesLeftGet() == 0, m_PMCyclesPastDue, &Reminders_c::sig_PMStatusChanged, m_PMCyclesEnabled,
              DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_CYCLES);
    alertStep(filterCupsLeftGet() == 0, m_FilterCupsPastDue, &Reminders_c::sig_FilterStatusChanged, m_FilterCupsEnabled,
              DRAVEL_EVENT_ID_WATER_FILTER_WARNING_CYCLES);
}

void Reminders_c::checkDailyAlerts()
{
    alertStep(pmDaysLeftGet() == 0, m_PMDaysPastDue, &Reminders_c::sig_PMStatusChanged, m_PMDaysEnabled,
              DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_DAYS);
    alertStep(filterDaysLeftGet() == 0, m_FilterDaysPastDue, &Reminders_c::sig_FilterStatusChanged, m_FilterDaysEnabled,
              DRAVEL_EVENT_ID_WATER_FILTER_WARNING_DAYS);
}

// ---- resets

void Reminders_c::clearAllPMAlarms()
{
    clearIfActive(DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_CYCLES);
    clearIfActive(DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_DAYS);
}

void Reminders_c::clearAllFilterAlarms()
{
    clearIfActive(DRAVEL_EVENT_ID_WATER_FILTER_WARNING_CYCLES);
    clearIfActive(DRAVEL_EVENT_ID_WATER_FILTER_WARNING_DAYS);
}

// Today into the reset log; the count back to 0; the checks run again. A
// second reset on one day with nothing counted since changes nothing.
void Reminders_c::logResetEvent(QStringList &log, int max, const QString &logKey, quint32 &count, const QString &countKey,
                                void (Reminders_c::*dataChanged)())
{
    if (logToday(log, max, logKey))
        emit sig_ServiceLogUpdate();
    else if (count == 0)
        return;
    if (count != 0) {
        count = 0;
        serviceWrite(countKey, 0u);
    }
    checkDailyAlerts();
    checkDrinkCycleAlerts();
    emit(this->*dataChanged)();
    syncServiceLog(false);
}

void Reminders_c::logPMResetEvent()
{
    logResetEvent(m_PMEvents, PM_LOG_ENTRIES, keyLogPMEvent, m_PMCycleCount, keyAccumulatorPMCycles, &Reminders_c::sig_PMDataChanged);
}

void Reminders_c::logFilterResetEvent()
{
    logResetEvent(m_FilterEvents, FILTER_LOG_ENTRIES, keyLogFilterEvent, m_FilterDrinksCount, keyAccumulatorFilterDrinks,
                  &Reminders_c::sig_FilterDataChanged);
}

void Reminders_c::pmReset()
{
    clearAllPMAlarms();
    logPMResetEvent();
}

void Reminders_c::filterReset()
{
    clearAllFilterAlarms();
    logFilterResetEvent();
}
