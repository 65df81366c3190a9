#pragma once

// The care reminder settings: whether the rinse and the clean are reminded,
// at which hour and weekday, after how many beverages a rinse is
// recommended, whether an overdue clean locks beverages out, whether a due
// clean starts by itself (clean-in-place option only) and how the cleaning
// beeper sounds. Store "Reminders" (a Settings_c with its scratch copy) in
// the customisation settings folder. Global instance `Reminders`, QML
// "Reminders", type "Reminders_c". GUI thread only.
//
// Until init() opens the store every getter answers its default.

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QVariant>

Q_DECLARE_LOGGING_CATEGORY(log_Reminders)

class Settings_c;

class Reminders_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool rinseEnabled READ rinseEnabledGet NOTIFY signalRemindersChanged)
    Q_PROPERTY(ushort rinseHour READ rinseHourGet NOTIFY signalRemindersChanged)
    Q_PROPERTY(bool rinseAM READ rinseAMGet NOTIFY signalRemindersChanged)
    Q_PROPERTY(bool rinseLockoutEnabled READ rinseLockoutEnabledGet NOTIFY signalRemindersChanged)
    Q_PROPERTY(ushort rinseReminderCount READ rinseReminderCountGet NOTIFY signalRemindersChanged)
    Q_PROPERTY(bool cleanEnabled READ cleanEnabledGet NOTIFY signalRemindersChanged)
    Q_PROPERTY(ushort cleanHour READ cleanHourGet NOTIFY signalRemindersChanged)
    Q_PROPERTY(bool cleanAM READ cleanAMGet NOTIFY signalRemindersChanged)
    Q_PROPERTY(bool cleanLockoutEnabled READ cleanLockoutEnabledGet NOTIFY signalRemindersChanged)
    Q_PROPERTY(bool cleanAutoStartEnabled READ cleanAutoStartEnabledGet NOTIFY sig_CleanAutoStartEnabledChanged)
    Q_PROPERTY(bool cleanAudioAlertEnabled READ cleanAudioAlertEnabledGet NOTIFY sig_CleanAudioAlertEnabledChanged)

public:
    // The window before a due time, and the grace after it before the lockout.
    const qint32 REMINDERS_TWO_HOURS_BEFORE_IN_SECONDS;
    const qint32 REMINDERS_TWO_HOURS_AFTER_IN_SECONDS;

    // Keys of the store.
    static const QString keyRinseEnabled;
    static const QString keyRinseHour;
    static const QString keyRinseLockoutEnabled;
    static const QString keyRinseReminderCount;
    static const QString keyCleanEnabled;
    static const QString keyCleanHour;
    static const QString keyCleanDayOfWeekIndex;
    static const QString keyCleanFullDayOfWeekIndex_OBSOLETE;
    static const QString keyCleanLockoutEnabled;
    static const QString keyCleanAutoStartEnabled;
    static const QString keyCleanAudioAlertEnabled;
    static const QString keyCleanAudioAlertOnTime;
    static const QString keyCleanAudioAlertOffTime;
    static const QString keyCleanAudioAlertPulses;

    explicit Reminders_c(QObject *parent = nullptr);

    // Opens the store and reads the cached settings.
    void init();
    Settings_c *store() const { return m_reminders; }

    bool rinseEnabledGet() const;
    bool cleanEnabledGet() const;
    bool rinseLockoutEnabledGet() const;
    bool cleanLockoutEnabledGet() const;
    quint8 cleanDayOfWeekIndexGet() const;
    // The stored hour, 0 to 23.
    quint8 rinse24HourGet() const;
    quint8 clean24HourGet() const;
    // The hour as the clock shows it: the 24-hour value, or 12 for 0 and
    // 1 to 12 otherwise with the 12-hour format.
    ushort rinseHourGet() const;
    ushort cleanHourGet() const;
    bool rinseAMGet() const;
    bool cleanAMGet() const;
    // Whole minutes from now to the rinse hour today; 0 once it has passed.
    quint32 rinseDueInMinutes() const;
    ushort rinseReminderCountGet() const { return m_RinseReminderCount; }
    // Only with the clean-in-place option detected.
    bool cleanAutoStartEnabledGet() const;
    // Always with auto-start; otherwise when the beeper is fitted and the
    // setting is on.
    bool cleanAudioAlertEnabledGet() const;
    bool cleanAudioAlertRawEnabledGet() const { return m_CleanAudioAlertEnabled; }
    quint16 cleanAudioAlertSettingOnTimeGet() const { return m_AudioAlertOnTime; }
    quint16 cleanAudioAlertSettingOffTimeGet() const { return m_AudioAlertOffTime; }
    quint8 cleanAudioAlertSettingPulsesGet() const { return m_AudioAlertPulses; }

signals:
    void signalRemindersChanged();
    void sig_CleanAutoStartEnabledChanged();
    void sig_CleanAudioAlertEnabledChanged();

private:
    QVariant stored(const QString &key, const QVariant &absent) const;
    static ushort clockHour(quint8 hour24);

    Settings_c *m_reminders = nullptr;
    const QString m_remindersFileName = QStringLiteral("Reminders");
    quint16 m_RinseReminderCount = 200;
    bool m_CleanAutoStartEnabled = false;
    bool m_CleanAudioAlertEnabled = true;
    quint16 m_AudioAlertOnTime = 1000;
    quint16 m_AudioAlertOffTime = 1000;
    quint8 m_AudioAlertPulses = 255;
};

extern Reminders_c Reminders;
