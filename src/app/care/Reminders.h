#pragma once

// The care reminders. Their settings: whether the rinse and the clean are
// reminded, at which hour and weekday, after how many beverages a rinse is
// recommended, whether an overdue clean locks beverages out, whether a due
// clean starts by itself (clean-in-place option only) and how the cleaning
// beeper sounds. Store "Reminders" (a Settings_c with its scratch copy) in
// the customisation settings folder: the setters write the scratch copy,
// save() puts the edits in force (with what they change in the care
// records), discardModified() drops them.
//
// Once a minute (a machine timer) the reminders decide from the care
// records, the settings and the clock whether a rinse, a clean, a drip-tray
// clean or a swiper removal is due, raise "RinseRecommended" and
// "CleaningRequired", lock beverages out when a clean is more than two hours
// overdue and start a due clean by itself where the option allows.
//
// Preventive maintenance and the water filter: brew cycles, drinks and days
// counted towards their targets, their four due events, the resets, and the
// service log "Service.ini" (machine-data folder) with the reset and
// technician-visit dates (RemindersService.cpp).
//
// Global instance `Reminders`, QML "Reminders", type "Reminders_c". GUI
// thread only, except audioAlertForLink(), which the I/O link thread reads.
//
// Files: Reminders.cpp (start-up, getters and setters), RemindersSave.cpp
// (save, discard, the grouped save), RemindersUpdate.cpp (the minute tick),
// RemindersService.cpp (maintenance, filter and service log).
//
// Until init() opens the store every getter answers its default.

#include "DisplayLink.h"
#include "GroupSave.h"

#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

Q_DECLARE_LOGGING_CATEGORY(log_Reminders)

class MachineTimer_c;
class QSettings;
class Settings_c;

class Reminders_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool rinseEnabled READ rinseEnabledGet WRITE rinseEnabledSet NOTIFY signalRemindersChanged)
    Q_PROPERTY(ushort rinseHour READ rinseHourGet NOTIFY signalRemindersChanged)
    Q_PROPERTY(bool rinseAM READ rinseAMGet NOTIFY signalRemindersChanged)
    Q_PROPERTY(bool rinseLockoutEnabled READ rinseLockoutEnabledGet WRITE rinseLockoutEnabledSet NOTIFY signalRemindersChanged)
    Q_PROPERTY(ushort rinseReminderCount READ rinseReminderCountGet WRITE rinseReminderCountSet NOTIFY signalRemindersChanged)
    Q_PROPERTY(bool cleanEnabled READ cleanEnabledGet WRITE cleanEnabledSet NOTIFY signalRemindersChanged)
    Q_PROPERTY(ushort cleanHour READ cleanHourGet NOTIFY signalRemindersChanged)
    Q_PROPERTY(bool cleanAM READ cleanAMGet NOTIFY signalRemindersChanged)
    Q_PROPERTY(bool cleanLockoutEnabled READ cleanLockoutEnabledGet WRITE cleanLockoutEnabledSet NOTIFY signalRemindersChanged)
    Q_PROPERTY(bool cleanAutoStartEnabled READ cleanAutoStartEnabledGet WRITE cleanAutoStartEnabledSet NOTIFY sig_CleanAutoStartEnabledChanged)
    Q_PROPERTY(bool cleanAudioAlertEnabled READ cleanAudioAlertEnabledGet WRITE cleanAudioAlertEnabledSet NOTIFY sig_CleanAudioAlertEnabledChanged)

    // Maintenance and filter.
    Q_PROPERTY(bool pmCyclesEnabled READ pmCyclesEnabledGet WRITE pmCyclesEnabledSet NOTIFY sig_PMDataChanged)
    Q_PROPERTY(bool pmDaysEnabled READ pmDaysEnabledGet WRITE pmDaysEnabledSet NOTIFY sig_PMDataChanged)
    Q_PROPERTY(ushort pmCycles READ pmCyclesTargetGet WRITE pmCyclesTargetSet NOTIFY sig_PMDataChanged)
    Q_PROPERTY(ushort pmDays READ pmDaysTargetGet WRITE pmDaysTargetSet NOTIFY sig_PMDataChanged)
    Q_PROPERTY(ushort pmCyclesLeft READ pmCyclesLeftGet NOTIFY sig_PMDataChanged)
    Q_PROPERTY(ushort pmDaysLeft READ pmDaysLeftGet NOTIFY sig_PMDataChanged)
    Q_PROPERTY(bool pmCyclesPastDue READ pmCyclesPastDueGet NOTIFY sig_PMStatusChanged)
    Q_PROPERTY(bool pmDaysPastDue READ pmDaysPastDueGet NOTIFY sig_PMStatusChanged)
    Q_PROPERTY(bool filterCupsEnabled READ filterCupsEnabledGet WRITE filterCupsEnabledSet NOTIFY sig_FilterDataChanged)
    Q_PROPERTY(bool filterDaysEnabled READ filterDaysEnabledGet WRITE filterDaysEnabledSet NOTIFY sig_FilterDataChanged)
    Q_PROPERTY(uint filterCups READ filterCupsTargetGet WRITE filterCupsTargetSet NOTIFY sig_FilterDataChanged)
    Q_PROPERTY(ushort filterDays READ filterDaysTargetGet WRITE filterDaysTargetSet NOTIFY sig_FilterDataChanged)
    Q_PROPERTY(uint filterCupsLeft READ filterCupsLeftGet NOTIFY sig_FilterDataChanged)
    Q_PROPERTY(ushort filterDaysLeft READ filterDaysLeftGet NOTIFY sig_FilterDataChanged)
    Q_PROPERTY(bool filterCupsPastDue READ filterCupsPastDueGet NOTIFY sig_FilterStatusChanged)
    Q_PROPERTY(bool filterDaysPastDue READ filterDaysPastDueGet NOTIFY sig_FilterStatusChanged)
    // The targets' bands, for the pages' number fields.
    Q_PROPERTY(int rinseReminderCountMin READ rinseReminderCountMinGet CONSTANT)
    Q_PROPERTY(int rinseReminderCountMax READ rinseReminderCountMaxGet CONSTANT)
    Q_PROPERTY(int pmCyclesMin READ pmCyclesMinGet CONSTANT)
    Q_PROPERTY(int pmCyclesMax READ pmCyclesMaxGet CONSTANT)
    Q_PROPERTY(int pmDaysMin READ pmDaysMinGet CONSTANT)
    Q_PROPERTY(int pmDaysMax READ pmDaysMaxGet CONSTANT)
    Q_PROPERTY(int filterCupsMin READ filterCupsMinGet CONSTANT)
    Q_PROPERTY(int filterCupsMax READ filterCupsMaxGet CONSTANT)
    Q_PROPERTY(int filterDaysMin READ filterDaysMinGet CONSTANT)
    Q_PROPERTY(int filterDaysMax READ filterDaysMaxGet CONSTANT)
    Q_PROPERTY(QStringList pmEventsDates READ getPMEventsDates NOTIFY sig_ServiceLogUpdate)
    Q_PROPERTY(QStringList filterEventsDates READ getFilterEventsDates NOTIFY sig_ServiceLogUpdate)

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
    // Maintenance and filter settings (the same store).
    static const QString keyPMCyclesEnabled;
    static const QString keyPMDaysEnabled;
    static const QString keyPMBrewCycles;
    static const QString keyPMNumDays;
    static const QString keyFilterCupsEnabled;
    static const QString keyFilterDaysEnabled;
    static const QString keyFilterBrewCups;
    static const QString keyFilterNumDays;
    static const QString keyPMCyclesEnabled_OBSOLETE;
    static const QString keyPMDaysEnabled_OBSOLETE;
    static const QString keyPMBrewCycles_OBSOLETE;
    static const QString keyPMNumDays_OBSOLETE;
    // The service log's keys.
    static const QString keyLogPMEvent;
    static const QString keyLogFilterEvent;
    static const QString keyLogTechAccessEvent;
    static const QString keyAccumulatorPMCycles;
    static const QString keyAccumulatorFilterDrinks;

    static constexpr int REMINDER_TICK_MS = 60000;
    static constexpr quint16 RINSE_REMINDER_COUNT_DEFAULT = 200;
    static constexpr quint16 PM_CYCLES_DEFAULT = 35000;
    static constexpr quint16 PM_DAYS_DEFAULT = 180;
    static constexpr quint32 FILTER_CUPS_DEFAULT = 32000;
    static constexpr quint16 FILTER_DAYS_DEFAULT = 365;
    // The bands of the targets: the only definition. The setters refuse a
    // value outside (a log line; the target kept, so the cloud is answered
    // with it) whoever writes it, and the reminder pages offer these bands.
    static constexpr quint16 RINSE_REMINDER_COUNT_MIN = 50;
    static constexpr quint16 RINSE_REMINDER_COUNT_MAX = 200;
    static constexpr quint16 PM_CYCLES_MIN = 1;
    static constexpr quint16 PM_CYCLES_MAX = 40000;
    static constexpr quint16 PM_DAYS_MIN = 1;
    static constexpr quint16 PM_DAYS_MAX = 365;
    static constexpr quint32 FILTER_CUPS_MIN = 1;
    static constexpr quint32 FILTER_CUPS_MAX = 110000;
    static constexpr quint16 FILTER_DAYS_MIN = 1;
    static constexpr quint16 FILTER_DAYS_MAX = 730;
    static int rinseReminderCountMinGet() { return RINSE_REMINDER_COUNT_MIN; }
    static int rinseReminderCountMaxGet() { return RINSE_REMINDER_COUNT_MAX; }
    static int pmCyclesMinGet() { return PM_CYCLES_MIN; }
    static int pmCyclesMaxGet() { return PM_CYCLES_MAX; }
    static int pmDaysMinGet() { return PM_DAYS_MIN; }
    static int pmDaysMaxGet() { return PM_DAYS_MAX; }
    static int filterCupsMinGet() { return int(FILTER_CUPS_MIN); }
    static int filterCupsMaxGet() { return int(FILTER_CUPS_MAX); }
    static int filterDaysMinGet() { return FILTER_DAYS_MIN; }
    static int filterDaysMaxGet() { return FILTER_DAYS_MAX; }
    static constexpr int PM_LOG_ENTRIES = 10;
    static constexpr int FILTER_LOG_ENTRIES = 15;
    static constexpr int TECH_ACCESS_LOG_ENTRIES = 25;
    // The clock guard: a next clean more than this far ahead means the clock went back.
    static constexpr qint64 CLOCK_GUARD_SECONDS = 108000;
    static constexpr qint64 CLOCK_GUARD_RECORD_SECONDS = 14400;

    explicit Reminders_c(QObject *parent = nullptr);

    // Start-up: opens the store, migrates and fills its keys, starts the
    // minute tick, reads the cached settings, opens the service log and runs
    // the maintenance and filter checks. Does not evaluate the reminders.
    void init();
    // Right after the care engine's init(): the first evaluation, so that an
    // overdue clean locks beverages out before the first tick.
    void initCheckForLockout();
    Settings_c *store() const { return m_reminders; }
    QString serviceLogFilePath() const;

    // ---- reminder settings: getters
    bool rinseEnabledGet() const;
    bool cleanEnabledGet() const;
    bool rinseLockoutEnabledGet() const;
    bool cleanLockoutEnabledGet() const;
    Q_INVOKABLE int cleanDayOfWeekIndexGet() const;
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
    quint16 cleanAudioAlertSettingOnTimeGet() const;
    quint16 cleanAudioAlertSettingOffTimeGet() const;
    quint8 cleanAudioAlertSettingPulsesGet() const;
    // The beeper's on time, off time and pulses as one consistent reading;
    // safe from any thread (the I/O link's beeper command reads it).
    DisplayLink_c::struct_AudioAlert audioAlertForLink() const;

    // ---- reminder settings: setters (the scratch copy; save() commits)
    void rinseEnabledSet(bool enabled);
    void cleanEnabledSet(bool enabled);
    void rinseLockoutEnabledSet(bool enabled);
    void cleanLockoutEnabledSet(bool enabled);
    // 50 to 200 beverages.
    void rinseReminderCountSet(quint16 count);
    // The hour as the clock shows it; an hour that is none (above 23 once
    // converted) is logged and ignored.
    Q_INVOKABLE void rinseHourSet(ushort hour, bool am);
    Q_INVOKABLE void cleanHourSet(ushort hour, bool am);
    void rinse24HourSet(quint8 hour24);
    void clean24HourSet(quint8 hour24);
    Q_INVOKABLE void cleanDayOfWeekIndexSet(int index);
    void cleanAutoStartEnabledSet(bool autoStart);
    void cleanAudioAlertEnabledSet(bool audioAlert);
    // Commits the store at once.
    void cleanAudioAlertSettingSet(quint16 onTime, quint16 offTime, quint8 pulses);

    // ---- saving (RemindersSave.cpp)
    Q_INVOKABLE void save();
    Q_INVOKABLE void discardModified();
    Q_INVOKABLE bool modified() const;
    bool groupSaveActiveGet() const { return m_GroupSave.holding(); }

    // ---- maintenance and filter (RemindersService.cpp)
    bool pmCyclesEnabledGet() const { return m_PMCyclesEnabled; }
    bool pmDaysEnabledGet() const { return m_PMDaysEnabled; }
    ushort pmCyclesTargetGet() const { return m_PMCyclesTarget; }
    ushort pmDaysTargetGet() const { return m_PMDaysTarget; }
    bool filterCupsEnabledGet() const { return m_FilterCupsEnabled; }
    bool filterDaysEnabledGet() const { return m_FilterDaysEnabled; }
    uint filterCupsTargetGet() const { return m_FilterCupsTarget; }
    ushort filterDaysTargetGet() const { return m_FilterDaysTarget; }
    bool pmCyclesPastDueGet() const { return m_PMCyclesPastDue; }
    bool pmDaysPastDueGet() const { return m_PMDaysPastDue; }
    bool filterCupsPastDueGet() const { return m_FilterCupsPastDue; }
    bool filterDaysPastDueGet() const { return m_FilterDaysPastDue; }
    quint32 pmCycleCountGet() const { return m_PMCycleCount; }
    quint32 filterDrinksCountGet() const { return m_FilterDrinksCount; }
    void pmCyclesEnabledSet(bool enabled);
    void pmDaysEnabledSet(bool enabled);
    // The targets, each within its band above.
    void pmCyclesTargetSet(quint16 cycles);
    void pmDaysTargetSet(quint16 days);
    void filterCupsEnabledSet(bool enabled);
    void filterDaysEnabledSet(bool enabled);
    void filterCupsTargetSet(quint32 cycles);
    void filterDaysTargetSet(quint16 days);
    ushort pmCyclesLeftGet() const;
    quint32 filterCupsLeftGet() const;
    ushort pmDaysLeftGet() const;
    ushort filterDaysLeftGet() const;
    QStringList getPMEventsDates() const { return m_PMEvents; }
    QStringList getFilterEventsDates() const { return m_FilterEvents; }
    Q_INVOKABLE QStringList getTechAccessEventsDates() const { return m_TechAccessEvents; }
    // [year - 2000, month, day] of the newest entry; [0, 0, 0] for none.
    QList<quint8> getLastPMDate() const;
    QList<quint8> getLastWaterFilterDate() const;
    QList<quint8> getLastTechAccessDate() const;
    Q_INVOKABLE void pmReset();
    Q_INVOKABLE void filterReset();
    // The machine model: the rise of the board's piston cycle count.
    void logPistonEvent(quint32 cycles);
    // The dispense sequence: one logged beverage (in demo mode also one
    // piston cycle, which the board does not report there).
    void logDispenseEvent();
    // The access levels: a technician logged in.
    void logTechAccess();

public slots:
    void slotReminderUpdate();
    void slot_Save();
    // The connectivity link's grouped save: 1 opens it, 2 closes and saves,
    // 255 closes it leaving the edits pending.
    void slot_GroupSettingSaveSet(quint8 cmd);
    void checkDrinkCycleAlerts();
    void checkDailyAlerts();

signals:
    void signalRemindersChanged();
    void sig_CleanAutoStartEnabledChanged();
    void sig_CleanAudioAlertEnabledChanged();
    void sig_ServiceLogUpdate();
    void sig_PMDataChanged();
    void sig_FilterDataChanged();
    void sig_PMStatusChanged();
    void sig_FilterStatusChanged();

private:
    // value within [low, high]; otherwise a warning naming the target, the
    // refused value, the band and the kept value.
    static bool targetAllowed(const char *what, quint32 value, quint32 low, quint32 high, quint32 kept);
    QVariant stored(const QString &key, const QVariant &absent) const;
    static ushort clockHour(quint8 hour24);
    static quint8 hour24From(ushort hour, bool am);
    void hourWrite(const QString &key, quint8 hour24);
    // The four switches, written as "true" / "false".
    void flagWrite(const QString &key, bool value);
    void enabledWrite(int mode, const QString &key, bool enabled);
    void cacheSettings(bool absentAsZero);
    void audioAlertCache(quint16 onTime, quint16 offTime, quint8 pulses);

    // RemindersSave.cpp
    bool changedSinceSaved(const QString &key, const QVariant &absent) const;
    void cleanDateTimeAndCountReset(bool cleanHourChanged);

    // RemindersUpdate.cpp
    void rinseUpdate();
    void cleanUpdate();
    void cleanDripTrayUpdate();
    void removeSwiperUpdate();
    void triggerAutoStartCleaning();
    // The first chosen weekday after the day of last, plus extra days.
    QDateTime weeklyDue(const QDateTime &last, int extraDays) const;

    // RemindersService.cpp
    void openServiceLog();
    void migrateMaintenanceKeys();
    void loadPMandFilterData();
    void clearAllPMAlarms();
    void clearAllFilterAlarms();
    void logPMResetEvent();
    void logFilterResetEvent();
    void logResetEvent(QStringList &log, int max, const QString &logKey, quint32 &count, const QString &countKey,
                       void (Reminders_c::*dataChanged)());
    // Today put first in a log list (at most max entries); false when it was there.
    bool logToday(QStringList &list, int max, const QString &key);
    ushort daysLeft(const QStringList &log, quint16 target) const;
    static QList<quint8> lastDate(const QStringList &log);
    // One check step: the past-due flag follows "nothing left", the event
    // follows it while the reminder is enabled.
    void alertStep(bool nothingLeft, bool &pastDue, void (Reminders_c::*statusChanged)(), bool enabled,
                   const QString &event);
    // A change of the service log, synced here or (elsewhere) handed to
    // the settings writer's thread.
    void serviceWrite(const QString &key, const QVariant &value, bool elsewhere = false);
    void syncServiceLog(bool elsewhere);
    void countPistonCycles(quint32 cycles, bool elsewhere);
    // Held by every sync of the service log, here and on the writer's thread.
    QMutex m_serviceFileLock;
    // A maintenance or filter setting: member and scratch copy, then its signal.
    template <typename T>
    void settingSet(T &member, T value, const QString &key, void (Reminders_c::*changed)());

    Settings_c *m_reminders = nullptr;
    const QString m_remindersFileName = QStringLiteral("Reminders");
    MachineTimer_c *mptr_ReminderTimer = nullptr;
    GroupSave_c m_GroupSave;
    quint16 m_RinseReminderCount = RINSE_REMINDER_COUNT_DEFAULT;
    bool m_CleanAutoStartEnabled = false;
    bool m_CleanAudioAlertEnabled = true;
    // The beeper settings, read by the link thread too.
    mutable QMutex m_audioAlertMutex;
    quint16 m_AudioAlertOnTime = 1000;
    quint16 m_AudioAlertOffTime = 1000;
    quint8 m_AudioAlertPulses = 255;
    // The last due times written to the debug output.
    QDateTime prevNextDripTrayCleaningDateTime = QDateTime::fromSecsSinceEpoch(0);
    QDateTime prevNextSwiperCleaningDateTime = QDateTime::fromSecsSinceEpoch(0);

    // Maintenance and filter.
    QSettings *mptr_ServiceData = nullptr;
    bool m_PMCyclesEnabled = true;
    bool m_PMDaysEnabled = true;
    quint16 m_PMCyclesTarget = PM_CYCLES_DEFAULT;
    quint16 m_PMDaysTarget = PM_DAYS_DEFAULT;
    bool m_FilterCupsEnabled = true;
    bool m_FilterDaysEnabled = true;
    quint32 m_FilterCupsTarget = FILTER_CUPS_DEFAULT;
    quint16 m_FilterDaysTarget = FILTER_DAYS_DEFAULT;
    QStringList m_PMEvents;
    QStringList m_FilterEvents;
    QStringList m_TechAccessEvents;
    quint32 m_PMCycleCount = 0;
    quint32 m_FilterDrinksCount = 0;
    bool m_PMCyclesPastDue = false;
    bool m_PMDaysPastDue = false;
    bool m_FilterCupsPastDue = false;
    bool m_FilterDaysPastDue = false;
};

extern Reminders_c Reminders;
