#include "Reminders.h"

#include "CareCleaning.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "Settings.h"

#include <QMutexLocker>
#include <QSettings>
#include <QTextCodec>
#include <QTime>

namespace {

void clearIfActive(const QString &event)
{
    if (EventManager.isActive(event))
        EventManager.deActivate(event);
}

} // namespace

// A pending edit that changes what is in force: the scratch copy's value
// differs from the working file's, or, for a key the working file lacks, from
// what the getter reads when the key is absent. Setting a value that is
// already in force (ticking a box twice) is no change.
bool Reminders_c::changedSinceSaved(const QString &key, const QVariant &absent) const
{
    if (!m_reminders)
        return false;
    QVariant pending = absent;
    if (m_reminders->exists(key))
        pending = m_reminders->getValue(key, absent);
    QVariant inForce = absent;
    {
        QMutexLocker lock(Settings_c::settingMutexGet());
        QSettings working(m_reminders->workingFilePath(), QSettings::IniFormat);
        working.setIniCodec(QTextCodec::codecForName("UTF-8"));
        if (working.contains(key))
            inForce = working.value(key);
    }
    if (absent.type() == QVariant::Bool)
        return pending.toBool() != inForce.toBool();
    if (absent.type() == QVariant::Int || absent.type() == QVariant::UInt)
        return pending.toUInt() != inForce.toUInt();
    return pending.toString() != inForce.toString();
}

void Reminders_c::cleanDateTimeAndCountReset(bool cleanHourChanged)
{
    if (cleanHourChanged)
        Cleaning.nextDateTimeAndCountReset(CareCleaning_c::CARE_CLEAN, false);
}

void Reminders_c::save()
{
    if (!m_reminders)
        return;
    using C = CareCleaning_c;
    const bool rinseHourChanged = changedSinceSaved(keyRinseHour, 0);
    const bool rinseCountChanged = changedSinceSaved(keyRinseReminderCount, RINSE_REMINDER_COUNT_DEFAULT);
    const bool rinseEnabledChanged = changedSinceSaved(keyRinseEnabled, true);
    const bool cleanHourChanged = changedSinceSaved(keyCleanHour, 0);
    const bool cleanDayChanged = changedSinceSaved(keyCleanDayOfWeekIndex, 0);
    const bool cleanEnabledChanged = changedSinceSaved(keyCleanEnabled, true);

    // 1. The rinse hour: the next rinse from the current hour, counted afresh.
    if (rinseHourChanged) {
        Cleaning.nextRinseRawDateTimeAdvance(true, QTime(rinse24HourGet(), 0), false);
        Cleaning.beveragesSinceLastReset(C::CARE_RINSE);
        clearIfActive(DRAVEL_EVENT_ID_RINSE_RECOMMENDED);
    }
    // 2. The rinse count.
    if (rinseCountChanged) {
        Cleaning.eventsClear(C::CARE_RINSE);
        Cleaning.beveragesSinceLastReset(C::CARE_RINSE);
    }
    // 3. The rinse reminder switched.
    if (rinseEnabledChanged) {
        if (rinseEnabledGet()) {
            Cleaning.nextRinseRawDateTimeAdvance(true, QTime(rinse24HourGet(), 0), false);
            Cleaning.beveragesSinceLastReset(C::CARE_RINSE);
        }
        Cleaning.lockoutActiveSet(C::CARE_RINSE, false, false);
        clearIfActive(DRAVEL_EVENT_ID_RINSE_RECOMMENDED);
    }
    // 4. No rinse lockout allowed.
    if (!rinseLockoutEnabledGet())
        Cleaning.lockoutActiveSet(C::CARE_RINSE, false, false);
    // 5. The clean hour or weekday.
    if (cleanHourChanged || cleanDayChanged) {
        cleanDateTimeAndCountReset(cleanHourChanged);
        Cleaning.lockoutActiveSet(C::CARE_CLEAN, false, false);
        clearIfActive(DRAVEL_EVENT_ID_CLEANING_REQUIRED);
    }
    // 6. The clean reminder switched.
    if (cleanEnabledChanged) {
        if (cleanEnabledGet())
            cleanDateTimeAndCountReset(cleanHourChanged);
        Cleaning.lockoutActiveSet(C::CARE_CLEAN, false, false);
        clearIfActive(DRAVEL_EVENT_ID_CLEANING_REQUIRED);
    }
    // 7. No clean lockout allowed.
    if (!cleanLockoutEnabledGet())
        Cleaning.lockoutActiveSet(C::CARE_CLEAN, false, false);
    // 8. The cached rinse count.
    m_RinseReminderCount = quint16(stored(keyRinseReminderCount, 0).toUInt());
    // 9. In force.
    m_reminders->saveModified(false);
    m_reminders->sync();
    emit signalRemindersChanged();
}

void Reminders_c::discardModified()
{
    if (!m_reminders)
        return;
    m_reminders->discardModified();
    slotReminderUpdate();
    loadPMandFilterData();
    emit sig_PMDataChanged();
    emit sig_FilterDataChanged();
    cacheSettings(true);
    emit sig_CleanAutoStartEnabledChanged();
    emit sig_CleanAudioAlertEnabledChanged();
    emit signalRemindersChanged();
}

bool Reminders_c::modified() const { return m_reminders && m_reminders->getModified(); }

void Reminders_c::slot_Save()
{
    if (!m_GroupSave.holding())
        save();
}

void Reminders_c::slot_GroupSettingSaveSet(quint8 cmd)
{
    if (m_GroupSave.command(cmd))
        save();
}
