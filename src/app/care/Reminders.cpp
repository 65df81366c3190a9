#include "Reminders.h"

#include "AppPaths.h"
#include "CareCleaning.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "Locale.h"
#include "Settings.h"

#include <QDateTime>

Q_LOGGING_CATEGORY(log_Reminders, "Reminders_c")

Reminders_c Reminders;

const QString Reminders_c::keyRinseEnabled = QStringLiteral("Rinse/Enabled");
const QString Reminders_c::keyRinseHour = QStringLiteral("Rinse/Hour");
const QString Reminders_c::keyRinseLockoutEnabled = QStringLiteral("Rinse/LockoutEnabled");
const QString Reminders_c::keyRinseReminderCount = QStringLiteral("Rinse/ReminderCount");
const QString Reminders_c::keyCleanEnabled = QStringLiteral("Clean/Enabled");
const QString Reminders_c::keyCleanHour = QStringLiteral("Clean/Hour");
const QString Reminders_c::keyCleanDayOfWeekIndex = QStringLiteral("Clean/DayOfWeekIndex");
const QString Reminders_c::keyCleanFullDayOfWeekIndex_OBSOLETE = QStringLiteral("Clean/CleanFullDayOfWeekIndex");
const QString Reminders_c::keyCleanLockoutEnabled = QStringLiteral("Clean/LockoutEnabled");
const QString Reminders_c::keyCleanAutoStartEnabled = QStringLiteral("Clean/AutoStartEnabled");
const QString Reminders_c::keyCleanAudioAlertEnabled = QStringLiteral("Clean/AudioAlertEnabled");
const QString Reminders_c::keyCleanAudioAlertOnTime = QStringLiteral("Clean/AudioAlertOnTime");
const QString Reminders_c::keyCleanAudioAlertOffTime = QStringLiteral("Clean/AudioAlertOffTime");
const QString Reminders_c::keyCleanAudioAlertPulses = QStringLiteral("Clean/AudioAlertPulses");

Reminders_c::Reminders_c(QObject *parent)
    : QObject(parent)
    , REMINDERS_TWO_HOURS_BEFORE_IN_SECONDS(-7200)
    , REMINDERS_TWO_HOURS_AFTER_IN_SECONDS(7200)
{
}

void Reminders_c::init()
{
    if (!m_reminders) {
        m_reminders = new Settings_c(true, AppPaths.customizeSettingsIniWorkingGet(false),
                                     AppPaths.customizeSettingsIniDefault(), this);
        m_reminders->loadSettings(m_remindersFileName);
    }
    m_RinseReminderCount = quint16(stored(keyRinseReminderCount, 200).toUInt());
    m_CleanAutoStartEnabled = stored(keyCleanAutoStartEnabled, false).toBool();
    m_CleanAudioAlertEnabled = stored(keyCleanAudioAlertEnabled, true).toBool();
    m_AudioAlertOnTime = quint16(stored(keyCleanAudioAlertOnTime, 1000).toUInt());
    m_AudioAlertOffTime = quint16(stored(keyCleanAudioAlertOffTime, 1000).toUInt());
    m_AudioAlertPulses = quint8(qMin(255u, stored(keyCleanAudioAlertPulses, 255).toUInt()));
    emit signalRemindersChanged();
}

QVariant Reminders_c::stored(const QString &key, const QVariant &absent) const
{
    if (!m_reminders || !m_reminders->exists(key))
        return absent;
    return m_reminders->getValue(key, absent);
}

bool Reminders_c::rinseEnabledGet() const { return stored(keyRinseEnabled, true).toBool(); }
bool Reminders_c::cleanEnabledGet() const { return stored(keyCleanEnabled, true).toBool(); }
bool Reminders_c::rinseLockoutEnabledGet() const { return stored(keyRinseLockoutEnabled, false).toBool(); }
bool Reminders_c::cleanLockoutEnabledGet() const { return stored(keyCleanLockoutEnabled, false).toBool(); }
quint8 Reminders_c::cleanDayOfWeekIndexGet() const { return quint8(stored(keyCleanDayOfWeekIndex, 0).toUInt()); }
quint8 Reminders_c::rinse24HourGet() const { return quint8(stored(keyRinseHour, 0).toUInt()); }
quint8 Reminders_c::clean24HourGet() const { return quint8(stored(keyCleanHour, 0).toUInt()); }

ushort Reminders_c::clockHour(quint8 hour24)
{
    if (Locale.timeFormat() == Locale_c::TwentyFourHour)
        return hour24;
    if (hour24 == 0)
        return 12;
    return hour24 > 12 ? ushort(hour24 - 12) : hour24;
}

ushort Reminders_c::rinseHourGet() const { return clockHour(rinse24HourGet()); }
ushort Reminders_c::cleanHourGet() const { return clockHour(clean24HourGet()); }
bool Reminders_c::rinseAMGet() const { return rinse24HourGet() < 12; }
bool Reminders_c::cleanAMGet() const { return clean24HourGet() < 12; }

quint32 Reminders_c::rinseDueInMinutes() const
{
    const QDateTime now = DateTime.getCurrentTime();
    const QDateTime due(now.date(), QTime(rinse24HourGet(), 0));
    if (now > due)
        return 0;
    return quint32(now.secsTo(due) / 60);
}

bool Reminders_c::cleanAutoStartEnabledGet() const
{
    return Cleaning.autoCleanDetectedGet() && m_CleanAutoStartEnabled;
}

bool Reminders_c::cleanAudioAlertEnabledGet() const
{
    if (cleanAutoStartEnabledGet())
        return true;
    return ControlBoard.audioAlertInstalledGet() && m_CleanAudioAlertEnabled;
}
