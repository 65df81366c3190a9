/*
 * Opens the "Reminders" store, brings its keys up to date, starts the minute timer and then serves
 * the rinse and clean settings. The switches, the hours and the weekday are read from the store on
 * each call through stored(); the rinse count, the auto-start and the beeper values also live in
 * members, which cacheSettings() fills and their setters change along with the store. The setters
 * share small writers that check a value, write it and emit the change signal. init() has to run
 * first: without the store the setters write nothing to it. The beeper's three values are shared
 * with the link thread and go through one mutex.
 */
#include "Reminders.h"

#include "AppPaths.h"
#include "CareCleaning.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Settings.h"

#include <QDateTime>
#include <QMutexLocker>

Q_LOGGING_CATEGORY(log_Reminders, "Reminders_c")

Reminders_c Reminders;

// The key texts are the format of the stored file: with a text changed, a value saved under the
// old one is no longer found and the getter falls back to its default. Statics of one source file
// are built in order of definition, so the constructor of the global above must not read these
// keys; init() can.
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
const QString Reminders_c::keyPMCyclesEnabled = QStringLiteral("PM/CyclesEnabledRev2");
const QString Reminders_c::keyPMDaysEnabled = QStringLiteral("PM/DaysEnabledRev2");
const QString Reminders_c::keyPMBrewCycles = QStringLiteral("PM/BrewCyclesRev2");
const QString Reminders_c::keyPMNumDays = QStringLiteral("PM/NumDaysRev2");
const QString Reminders_c::keyFilterCupsEnabled = QStringLiteral("Filter/CupsEnabled");
const QString Reminders_c::keyFilterDaysEnabled = QStringLiteral("Filter/DaysEnabled");
const QString Reminders_c::keyFilterBrewCups = QStringLiteral("Filter/BrewCups");
const QString Reminders_c::keyFilterNumDays = QStringLiteral("Filter/NumDays");
// The same four maintenance settings under their names without "Rev2".
const QString Reminders_c::keyPMCyclesEnabled_OBSOLETE = QStringLiteral("PM/CyclesEnabled");
const QString Reminders_c::keyPMDaysEnabled_OBSOLETE = QStringLiteral("PM/DaysEnabled");
const QString Reminders_c::keyPMBrewCycles_OBSOLETE = QStringLiteral("PM/BrewCycles");
const QString Reminders_c::keyPMNumDays_OBSOLETE = QStringLiteral("PM/NumDays");
const QString Reminders_c::keyLogPMEvent = QStringLiteral("log/PMEvent");
const QString Reminders_c::keyLogFilterEvent = QStringLiteral("log/FilterEvent");
const QString Reminders_c::keyLogTechAccessEvent = QStringLiteral("log/TechAccessEvent");
const QString Reminders_c::keyAccumulatorPMCycles = QStringLiteral("accumulator/PMCycles");
const QString Reminders_c::keyAccumulatorFilterDrinks = QStringLiteral("accumulator/FilterDrinks");

// Runs before main() for the global instance, when other files' globals may not be built yet, so
// it only sets the two constants (2 x 3600 = 7200 seconds, negative for before). Whatever needs
// the store, the timer or other globals waits for init().
Reminders_c::Reminders_c(QObject *parent)
    : QObject(parent)
    , REMINDERS_TWO_HOURS_BEFORE_IN_SECONDS(-7200)
    , REMINDERS_TWO_HOURS_AFTER_IN_SECONDS(7200)
{
}

void Reminders_c::init()
{
    // A second run would open another store and make each connection below again, so every slot
    // would then run twice per signal.
    if (m_reminders) {
        qCWarning(log_Reminders) << "Reminders_c::init called twice; ignored";
        return;
    }
    m_reminders = new Settings_c(true, AppPaths.customizeSettingsIniWorkingGet(false), AppPaths.customizeSettingsIniDefault(),
                                 this);
    m_reminders->loadSettings(m_remindersFileName);

    {
        // The keys of older versions moved and the ones a new unit lacks
        // filled, in one save.
        Settings_c::Batch batch(*m_reminders);
        // The weekday's key of older versions.
        if (m_reminders->exists(keyCleanFullDayOfWeekIndex_OBSOLETE)) {
            // The old key wins over a weekday already stored under the new one. It is copied
            // before it is removed, and with it gone later starts take the other branch.
            m_reminders->setValue(keyCleanDayOfWeekIndex, m_reminders->getValue(keyCleanFullDayOfWeekIndex_OBSOLETE));
            m_reminders->removeKeyRecursive(keyCleanFullDayOfWeekIndex_OBSOLETE);
            m_reminders->saveModified(false);
        } else if (!m_reminders->exists(keyCleanDayOfWeekIndex)) {
            m_reminders->setValue(keyCleanDayOfWeekIndex, 0);
            m_reminders->saveModified(false);
        }
        if (!m_reminders->exists(keyRinseReminderCount)) {
            m_reminders->setValue(keyRinseReminderCount, RINSE_REMINDER_COUNT_DEFAULT);
            m_reminders->saveModified(false);
        }

        m_RinseReminderCount = quint16(stored(keyRinseReminderCount, 0).toUInt());
        // Only absent keys are filled, so a stored false or a changed time survives a restart. The
        // pairs point at the static key strings.
        const QList<QPair<const QString *, QVariant>> filled{{&keyCleanAutoStartEnabled, false},
                                                             {&keyCleanAudioAlertEnabled, true},
                                                             {&keyCleanAudioAlertOnTime, 1000},
                                                             {&keyCleanAudioAlertOffTime, 1000},
                                                             {&keyCleanAudioAlertPulses, 255}};
        for (const auto &key : filled) {
            if (!m_reminders->exists(*key.first)) {
                m_reminders->setValue(*key.first, key.second);
                m_reminders->saveModified(false);
            }
        }
    }
    mptr_ReminderTimer = new MachineTimer_c(this);
    connect(mptr_ReminderTimer, &MachineTimer_c::timeout, this, &Reminders_c::slotReminderUpdate);
    mptr_ReminderTimer->start(REMINDER_TICK_MS);
    // Has to follow the filling above, so that the members start from the same values as the
    // store.
    cacheSettings(false);

    // The connectivity link application connects its save request and its
    // grouped save (sig_Reminders_Save, sig_GroupSettingSaveSet) to
    // slot_Save and slot_GroupSettingSaveSet when it is built.

    openServiceLog();
    migrateMaintenanceKeys();
    loadPMandFilterData();
    checkDailyAlerts();
    checkDrinkCycleAlerts();
    // Connected only after the load and the two first checks, so a data signal emitted during
    // those does not run the checks again. From here on a changed maintenance or filter setting is
    // checked at once; the hourly chime repeats the daily check alone, as drink counts do not move
    // with the clock.
    connect(this, &Reminders_c::sig_PMDataChanged, this, &Reminders_c::checkDailyAlerts);
    connect(this, &Reminders_c::sig_PMDataChanged, this, &Reminders_c::checkDrinkCycleAlerts);
    connect(this, &Reminders_c::sig_FilterDataChanged, this, &Reminders_c::checkDailyAlerts);
    connect(this, &Reminders_c::sig_FilterDataChanged, this, &Reminders_c::checkDrinkCycleAlerts);
    connect(&DateTime, &DateTime_c::sig_HourlyChime, this, &Reminders_c::checkDailyAlerts);
    // Properties read before this point showed defaults; the signal makes bound pages read the
    // store.
    emit signalRemindersChanged();
}

void Reminders_c::initCheckForLockout()
{
    // Calls the tick's own slot directly instead of waiting up to 60 seconds for the first
    // timeout.
    slotReminderUpdate();
}

// The cached settings from the store; absent keys read as their defaults, or
// (absentAsZero, after a discard) as false and 0.
void Reminders_c::cacheSettings(bool absentAsZero)
{
    // With absentAsZero the default given by the caller is ignored: a missing beeper switch reads
    // true normally but false after a discard, and missing pulses read 255 or 0.
    const auto value = [this, absentAsZero](const QString &key, const QVariant &absent) {
        return stored(key, absentAsZero ? QVariant(0) : absent);
    };
    m_RinseReminderCount = quint16(value(keyRinseReminderCount, absentAsZero ? 0 : RINSE_REMINDER_COUNT_DEFAULT).toUInt());
    m_CleanAutoStartEnabled = value(keyCleanAutoStartEnabled, false).toBool();
    m_CleanAudioAlertEnabled = value(keyCleanAudioAlertEnabled, true).toBool();
    // The pulses are capped before they are narrowed to 8 bits: a stored 300 becomes 255, where a
    // bare cast would wrap it to 44.
    audioAlertCache(quint16(value(keyCleanAudioAlertOnTime, 1000).toUInt()), quint16(value(keyCleanAudioAlertOffTime, 1000).toUInt()),
                    quint8(qMin(255u, value(keyCleanAudioAlertPulses, 255).toUInt())));
}

// Replaces all three values under one lock, so the link thread cannot pair a new on time with an
// old off time.
void Reminders_c::audioAlertCache(quint16 onTime, quint16 offTime, quint8 pulses)
{
    QMutexLocker lock(&m_audioAlertMutex);
    m_AudioAlertOnTime = onTime;
    m_AudioAlertOffTime = offTime;
    m_AudioAlertPulses = pulses;
}

// Hands out a copy made under the lock; the caller holds no lock afterwards and may keep the copy
// as long as it likes.
DisplayLink_c::struct_AudioAlert Reminders_c::audioAlertForLink() const
{
    QMutexLocker lock(&m_audioAlertMutex);
    DisplayLink_c::struct_AudioAlert alert;
    alert.onTimeMs = m_AudioAlertOnTime;
    alert.offTimeMs = m_AudioAlertOffTime;
    alert.pulses = m_AudioAlertPulses;
    return alert;
}

// Each of these getters takes a complete reading and uses one part of it. Three calls in a row can
// straddle a change, so code that needs matching values calls audioAlertForLink() once.
quint16 Reminders_c::cleanAudioAlertSettingOnTimeGet() const { return audioAlertForLink().onTimeMs; }
quint16 Reminders_c::cleanAudioAlertSettingOffTimeGet() const { return audioAlertForLink().offTimeMs; }
quint8 Reminders_c::cleanAudioAlertSettingPulsesGet() const { return audioAlertForLink().pulses; }

// The common read path. The caller's default is returned both before init() has made the store and
// when the key is missing.
QVariant Reminders_c::stored(const QString &key, const QVariant &absent) const
{
    if (!m_reminders || !m_reminders->exists(key))
        return absent;
    return m_reminders->getValue(key, absent);
}

// The defaults matter on a unit with nothing stored: both reminders are on, both lockouts are off,
// and the hours and the weekday are 0.
bool Reminders_c::rinseEnabledGet() const { return stored(keyRinseEnabled, true).toBool(); }
bool Reminders_c::cleanEnabledGet() const { return stored(keyCleanEnabled, true).toBool(); }
bool Reminders_c::rinseLockoutEnabledGet() const { return stored(keyRinseLockoutEnabled, false).toBool(); }
bool Reminders_c::cleanLockoutEnabledGet() const { return stored(keyCleanLockoutEnabled, false).toBool(); }
int Reminders_c::cleanDayOfWeekIndexGet() const { return stored(keyCleanDayOfWeekIndex, 0).toInt(); }
quint8 Reminders_c::rinse24HourGet() const { return quint8(stored(keyRinseHour, 0).toUInt()); }
quint8 Reminders_c::clean24HourGet() const { return quint8(stored(keyCleanHour, 0).toUInt()); }

// Reads the clock format on every call, so the shown hour follows a change of format while the
// stored one stays 0 to 23. In the 12-hour format 0 gives 12, 9 stays 9, 12 stays 12 and 15 gives
// 3.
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
// Taken from the stored 24-hour value and not from the shown hour, since midnight and noon both
// show as 12: hour 0 is AM, hour 12 is PM.
bool Reminders_c::rinseAMGet() const { return rinse24HourGet() < 12; }
bool Reminders_c::cleanAMGet() const { return clean24HourGet() < 12; }

quint32 Reminders_c::rinseDueInMinutes() const
{
    const QDateTime now = DateTime.getCurrentTime();
    const QDateTime due(now.date(), QTime(rinse24HourGet(), 0));
    // Also keeps the difference below from going negative, which the unsigned cast would turn into
    // a huge number.
    if (now > due)
        return 0;
    // Part minutes are dropped: at 9:30:30 with the rinse at 11:00, 5370 seconds give 89 minutes.
    return quint32(now.secsTo(due) / 60);
}

bool Reminders_c::cleanAutoStartEnabledGet() const
{
    // Without the option the stored choice is kept but reported as off.
    return Cleaning.autoCleanDetectedGet() && m_CleanAutoStartEnabled;
}

bool Reminders_c::cleanAudioAlertEnabledGet() const
{
    // An effective auto-start overrides both the beeper's own switch and the check for a fitted
    // beeper. cleanAudioAlertRawEnabledGet() gives the switch by itself.
    if (cleanAutoStartEnabledGet())
        return true;
    return ControlBoard.audioAlertInstalledGet() && m_CleanAudioAlertEnabled;
}

// ---- setters: the scratch copy

// Off: the mode's lockout is lifted at once.
void Reminders_c::enabledWrite(int mode, const QString &key, bool enabled)
{
    if (!m_reminders)
        return;
    // The mode arrives as an int because the header does not include CareCleaning.h; it is turned
    // back into the enum here.
    if (!enabled)
        Cleaning.lockoutActiveSet(CareCleaning_c::enum_CareMode(mode), false, false);
    flagWrite(key, enabled);
}

void Reminders_c::flagWrite(const QString &key, bool value)
{
    if (!m_reminders)
        return;
    // Stored as text, which QVariant's toBool() reads back correctly: "false" gives false. The
    // signal follows even when the value is unchanged.
    m_reminders->setValue(key, value ? QStringLiteral("true") : QStringLiteral("false"));
    emit signalRemindersChanged();
}

void Reminders_c::rinseEnabledSet(bool enabled) { enabledWrite(CareCleaning_c::CARE_RINSE, keyRinseEnabled, enabled); }
void Reminders_c::cleanEnabledSet(bool enabled) { enabledWrite(CareCleaning_c::CARE_CLEAN, keyCleanEnabled, enabled); }
// The lockout switches only write their setting; unlike enabledWrite() they do not touch a lockout
// already active.
void Reminders_c::rinseLockoutEnabledSet(bool enabled) { flagWrite(keyRinseLockoutEnabled, enabled); }
void Reminders_c::cleanLockoutEnabledSet(bool enabled) { flagWrite(keyCleanLockoutEnabled, enabled); }

// Both ends of the band are allowed: for the rinse count 50 and 200 pass, 49 and 201 are refused.
// It only judges and logs, so the caller must return on false before changing anything.
bool Reminders_c::targetAllowed(const char *what, quint32 value, quint32 low, quint32 high, quint32 kept)
{
    if (value >= low && value <= high)
        return true;
    qCWarning(log_Reminders).noquote() << QStringLiteral("Reminders_c: %1 %2 refused (%3 to %4); %5 kept")
                                              .arg(QLatin1String(what))
                                              .arg(value)
                                              .arg(low)
                                              .arg(high)
                                              .arg(kept);
    return false;
}

void Reminders_c::rinseReminderCountSet(quint16 count)
{
    // An unchanged count returns before the band check, so writing back the current value neither
    // logs nor signals.
    if (!m_reminders || count == m_RinseReminderCount)
        return;
    if (!targetAllowed("rinse reminder count", count, RINSE_REMINDER_COUNT_MIN, RINSE_REMINDER_COUNT_MAX, m_RinseReminderCount))
        return;
    qCDebug(log_Reminders) << "rinseReminderCountSet" << " count:" << count;
    // The member changes with the scratch copy, so the getter answers the new count before save();
    // dropping the edit therefore needs the members read again.
    m_RinseReminderCount = count;
    m_reminders->setValue(keyRinseReminderCount, count);
    emit signalRemindersChanged();
}

// With the 12-hour format 12 AM is 0 and the PM hours below 12 get 12 added.
quint8 Reminders_c::hour24From(ushort hour, bool am)
{
    uint h = hour;
    // In the 24-hour format the am flag is ignored. Otherwise 12 AM gives 0, 12 PM stays 12 and 3
    // PM gives 15.
    if (Locale.timeFormat() != Locale_c::TwentyFourHour) {
        if (am && h == 12)
            h = 0;
        else if (!am && h < 12)
            h += 12;
    }
    // Capped so that an oversized hour stays recognisable: 268 becomes 255, which hourWrite()
    // refuses, while a bare cast would make it a valid 12.
    return quint8(qMin(h, 255u));
}

void Reminders_c::rinseHourSet(ushort hour, bool am) { rinse24HourSet(hour24From(hour, am)); }
void Reminders_c::cleanHourSet(ushort hour, bool am) { clean24HourSet(hour24From(hour, am)); }

// An hour past 23 would leave the next-due dates without a time.
void Reminders_c::hourWrite(const QString &key, quint8 hour24)
{
    if (!m_reminders)
        return;
    // A refused hour leaves the stored one in place and emits nothing. Both the clock-format
    // setters and the 24-hour ones end here, so this is their common range check.
    if (hour24 > 23) {
        qCWarning(log_Reminders) << "Reminders_c:" << key << "- no such hour:" << hour24 << "- ignored";
        return;
    }
    m_reminders->setValue(key, hour24);
    emit signalRemindersChanged();
}

void Reminders_c::rinse24HourSet(quint8 hour24) { hourWrite(keyRinseHour, hour24); }
void Reminders_c::clean24HourSet(quint8 hour24) { hourWrite(keyCleanHour, hour24); }

void Reminders_c::cleanDayOfWeekIndexSet(int index)
{
    if (!m_reminders)
        return;
    // Seven days, 0 to 6; with -1 or 7 the stored day stays.
    if (index < 0 || index > 6) {
        qCWarning(log_Reminders) << "Reminders_c: cleaning day" << index << "- no such day of the week - ignored";
        return;
    }
    m_reminders->setValue(keyCleanDayOfWeekIndex, index);
    emit signalRemindersChanged();
}

void Reminders_c::cleanAutoStartEnabledSet(bool autoStart)
{
    // Compared with the member and not with the getter, which answers false without the
    // clean-in-place option: a stored true can then still be switched off.
    if (!m_reminders || autoStart == m_CleanAutoStartEnabled)
        return;
    m_CleanAutoStartEnabled = autoStart;
    m_reminders->setValue(keyCleanAutoStartEnabled, autoStart);
    emit sig_CleanAutoStartEnabledChanged();
    // The effective audio alert follows the auto-start.
    emit sig_CleanAudioAlertEnabledChanged();
}

// Changes the beeper's own switch. While auto-start is in effect the signal still goes out, but
// cleanAudioAlertEnabledGet() keeps answering true.
void Reminders_c::cleanAudioAlertEnabledSet(bool audioAlert)
{
    if (!m_reminders || audioAlert == m_CleanAudioAlertEnabled)
        return;
    m_CleanAudioAlertEnabled = audioAlert;
    m_reminders->setValue(keyCleanAudioAlertEnabled, audioAlert);
    emit sig_CleanAudioAlertEnabledChanged();
}

void Reminders_c::cleanAudioAlertSettingSet(quint16 onTime, quint16 offTime, quint8 pulses)
{
    // Cached before the store is looked at, so the link thread gets the new sound at once, even
    // before init().
    audioAlertCache(onTime, offTime, pulses);
    if (!m_reminders)
        return;
    m_reminders->setValue(keyCleanAudioAlertOnTime, onTime);
    m_reminders->setValue(keyCleanAudioAlertOffTime, offTime);
    m_reminders->setValue(keyCleanAudioAlertPulses, pulses);
    // One save after the three writes, so the stored times and pulses are committed together.
    m_reminders->saveModified(false);
}
