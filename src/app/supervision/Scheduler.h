/*
 * Declares the object that joins the weekly on/off times and the remote-update slots to the
 * settings screen through properties, invokable calls and signals. On and off times share one set
 * of functions taking an onTime flag, and that flag picks the settings key, so a change there
 * affects both times. The file-transfer worker is reached through the seams in Services, and its
 * int answer is compared with the update result enum. News of updates comes in through the public
 * slots, and requests to act at once go out as signals.
 */
#pragma once

#include "Seam.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

// Just pointers to these three types appear here, so forward declarations are enough; a source
// file that uses their members needs their headers.
class MachineTimer_c;
class Settings_c;
class Scheduler_DayOfWeekConfigModel_c;

// The weekly machine schedule: one on and one off time for every enabled
// weekday. Off means heaters in the scheduler mode, the backlight dimmed,
// the energy saver paused and the scheduled-off screen shown; the program
// keeps running. The same store ("MachineSettings_Scheduler") holds the
// daily time slots of remote software and configuration updates, which the
// minute tick applies when due.
class Scheduler_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool configAvailable READ getConfigAvailable NOTIFY sig_ConfigAvailable)
    Q_PROPERTY(bool softwareAvailable READ getSoftwareAvailable NOTIFY sig_SoftwareAvailable)
    Q_PROPERTY(bool enabled READ enableGet NOTIFY signalEnabledChanged)
    Q_PROPERTY(bool passwordToExit READ passwordToExitEnableGet NOTIFY signalPasswordToExitChanged)
    Q_PROPERTY(bool paused MEMBER m_paused)
    Q_PROPERTY(bool machineOff READ machineOffGet WRITE machineOffWrite NOTIFY signalMachineTurnedOffChanged)
    Q_PROPERTY(bool overrideOn READ overrideOnGet WRITE overrideOnWrite NOTIFY signalOverrideOnChanged)
    Q_PROPERTY(quint16 onTimeHour READ onTimeHourGet NOTIFY signalTimeHourChanged)
    Q_PROPERTY(quint16 offTimeHour READ offTimeHourGet NOTIFY signalTimeHourChanged)
    Q_PROPERTY(quint16 onTimeMinute READ onTimeMinuteGet NOTIFY signalTimeMinuteChanged)
    Q_PROPERTY(quint16 offTimeMinute READ offTimeMinuteGet NOTIFY signalTimeMinuteChanged)
    Q_PROPERTY(bool onHourPM READ onTimeHourPMGet WRITE onTimeHourPMSet NOTIFY signalTimePMChanged)
    Q_PROPERTY(bool offHourPM READ offTimeHourPMGet WRITE offTimeHourPMSet NOTIFY signalTimePMChanged)
    Q_PROPERTY(QList<QObject *> dayOfWeekModel READ dayOfWeekModel NOTIFY signalDayOfWeekModelChanged)
    Q_PROPERTY(quint16 dayOfWeekCnt READ dayOfWeekCntGet WRITE dayOfWeekCntWrite NOTIFY signalDayOfWeekCntChanged)
    Q_PROPERTY(bool validTimes READ validTimesGet WRITE validTimesWrite NOTIFY signalValidTimeChanged)

public:
    // m_schedulerState starts as SCHEDULER_MACHINE_OFF while m_schedulerMachineTurnedOff starts as
    // false, so at start-up one cannot be derived from the other.
    enum enum_SchedulerState { SCHEDULER_MACHINE_OFF = 0, SCHEDULER_MACHINE_ON };
    Q_ENUM(enum_SchedulerState)
    // The file-transfer worker's result of the last remote software update.
    enum enum_RemoteSoftwareUpdateResult { REMOTE_SOFTWARE_RESULT_FAIL = 0, REMOTE_SOFTWARE_RESULT_SUCCESS,
                                           // PENDING is 2 and NA is 3. None of the three
                                           // remoteSoftwareUpdate queries below tests for NA, so
                                           // it shows as all three returning false, while a plain
                                           // 0 reads as a failure.
                                           REMOTE_SOFTWARE_RESULT_PENDING, REMOTE_SOFTWARE_RESULT_NA };

    // 60000 ms is one minute, the finest unit in which the on, off and update times are given.
    static constexpr int tickPeriodMs = 60000;

    // What the schedule needs of the remote file-transfer worker.
    struct Services {
        // Its result of the last remote software update (empty: not applicable).
        Seam_c<int()> remoteSoftwareUpdateResult{"Scheduler.remoteSoftwareUpdateResult <- file transfer"};
        // Marks a received package pending in its result file (nothing).
        Seam_c<void()> setSoftwareUpdatePending{"Scheduler.setSoftwareUpdatePending <- file transfer"};
        // Deletes the received package, result not applicable (nothing).
        Seam_c<void()> setSoftwareUpdateNA{"Scheduler.setSoftwareUpdateNA <- file transfer"};
    };
    // Hands out the member itself and not a copy, so a seam bound through this reference takes
    // effect in this object.
    Services &services() { return m_services; }

    // These texts are the stored format: after a rename, values saved under the old key are no
    // longer found. Hour, minute and PM flag are separate entries, so one time of day is spread
    // over three keys.
    const QString keySchedulerEnabled = QStringLiteral("SchedulerEnabled");
    const QString keyMachineTurnedOff = QStringLiteral("MachineTurnedOff");
    const QString keyPasswordPromptToExit = QStringLiteral("PasswordPromptToExit");
    const QString keyOnTimeHR = QStringLiteral("OnTimeHR");
    const QString keyOnTimeMinute = QStringLiteral("OnTimeMIN");
    const QString keyOnTimePM = QStringLiteral("OnTimePM");
    const QString keyScheduleConfigTime = QStringLiteral("ConfigUpdate/Time");
    const QString keyScheduleSoftwareTime = QStringLiteral("SoftwareUpdate/Time");
    const QString keyScheduleConfigHour = QStringLiteral("ConfigUpdate/Hour");
    const QString keyScheduleSoftwareHour = QStringLiteral("SoftwareUpdate/Hour");
    // This key and the legacy one differ just in the V1 ending, and a value saved under one is not
    // seen when reading the other.
    const QString keyScheduleAutoSoftwareUpdateEnable = QStringLiteral("SoftwareUpdate/AutoUpdateEnableV1");
    const QString keyScheduleAutoSoftwareUpdateEnableLegacy = QStringLiteral("SoftwareUpdate/AutoUpdateEnable");
    const QString keyScheduleAutoConfigUpdateEnable = QStringLiteral("ConfigUpdate/AutoUpdateEnable");
    const QString keyScheduleConfigMin = QStringLiteral("ConfigUpdate/Min");
    const QString keyScheduleSoftwareMin = QStringLiteral("SoftwareUpdate/Min");
    const QString keyConfigAvailable = QStringLiteral("ConfigUpdate/Available");
    const QString keyConfigName = QStringLiteral("ConfigUpdate/Name");
    const QString keySoftwareAvailable = QStringLiteral("SoftwareUpdate/Available");
    const QString keyOffTimeHR = QStringLiteral("OffTimeHR");
    const QString keyOffTimeMinute = QStringLiteral("OffTimeMIN");
    const QString keyOffTimePM = QStringLiteral("OffTimePM");
    const QString keyDayEnabled = QStringLiteral("DayEnabled");
    // Monday comes first, as in QDate::dayOfWeek(), but that counts from 1: Wednesday is 3 there
    // and index 2 here, so subtract 1 before indexing.
    const QStringList dayOfWeek{QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
                                QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday"),
                                QStringLiteral("Sunday")};

    // The global instance at the end is built during static initialisation, before main() has
    // created the application object, so work that depends on the application belongs in a later
    // call.
    explicit Scheduler_c(QObject *parent = nullptr);

    void init();
    void initCheck();
    void turnMachineOff();
    void turnMachineOn();
    void machineTurnedOffSet(bool newState);
    bool machineOffGet() const { return m_schedulerMachineTurnedOff; }
    void machineOffWrite(bool v);
    bool overrideOnGet() const { return m_overrideOn; }
    void overrideOnWrite(bool v);
    enum_SchedulerState stateGet() const { return m_schedulerState; }
    bool pausedGet() const { return m_paused; }
    float temperatureC() const { return m_schedulerTemperatureC; }
    // Hands out the pointer as it stands. Its initial value is null, so a caller that may run
    // early has to test it.
    Settings_c *settings() const { return m_scheduler; }

    // The enabled property has no WRITE function, so QML changes it through this call and follows
    // it through signalEnabledChanged.
    Q_INVOKABLE void enable(bool newState);
    Q_INVOKABLE bool enableGet() const;
    Q_INVOKABLE void passwordToExitEnable(bool newState);
    Q_INVOKABLE bool passwordToExitEnableGet() const;
    Q_INVOKABLE void overrideOnSet();
    // The eight step calls differ in two arguments: true or false picks the on or the off time,
    // and +1 or -1 gives the direction. Wrapping and limits therefore belong in hourStep and
    // minuteStep, not here.
    Q_INVOKABLE void onTimeHourInc() { hourStep(true, +1); }
    Q_INVOKABLE void onTimeHourDec() { hourStep(true, -1); }
    Q_INVOKABLE void onTimeMinuteInc() { minuteStep(true, +1); }
    Q_INVOKABLE void onTimeMinuteDec() { minuteStep(true, -1); }
    Q_INVOKABLE void offTimeHourInc() { hourStep(false, +1); }
    Q_INVOKABLE void offTimeHourDec() { hourStep(false, -1); }
    Q_INVOKABLE void offTimeMinuteInc() { minuteStep(false, +1); }
    Q_INVOKABLE void offTimeMinuteDec() { minuteStep(false, -1); }
    // The key is the English name from dayOfWeek, not the translated text that a row shows.
    Q_INVOKABLE void dayOfWeekEnableSet(const QString &key, bool enabled);
    Q_INVOKABLE void validateTimes();
    Q_INVOKABLE void save();
    Q_INVOKABLE void discardModified();
    Q_INVOKABLE bool modified() const;
    Q_INVOKABLE quint8 savedBacklightGet() const { return m_schedulerSavedBacklight; }
    Q_INVOKABLE quint8 schedulerBacklightGet() const { return m_schedulerBacklight; }

    quint16 onTimeHourGet() const { return timeHourGet(true); }
    quint16 offTimeHourGet() const { return timeHourGet(false); }
    quint16 onTimeMinuteGet() const { return timeMinuteGet(true); }
    quint16 offTimeMinuteGet() const { return timeMinuteGet(false); }
    bool onTimeHourPMGet() const { return timePMGet(true); }
    bool offTimeHourPMGet() const { return timePMGet(false); }
    void onTimeHourPMSet(bool pm) { timePMSet(true, pm); }
    void offTimeHourPMSet(bool pm) { timePMSet(false, pm); }
    // A QList of row pointers does not convert to a QList of QObject pointers, so
    // m_dayOfWeekConfigList cannot be returned as it is. QML rereads the list when
    // signalDayOfWeekModelChanged is emitted.
    QList<QObject *> dayOfWeekModel();
    quint16 dayOfWeekCntGet() const { return m_dayOfWeekCnt; }
    void dayOfWeekCntWrite(quint16 v);
    bool validTimesGet() const { return m_validTimes; }
    void validTimesWrite(bool v);
    bool dayOfWeekEnableGet(const QString &key) const;
    void loadDayOfWeekConfig();
    static quint16 adjustForTimeFormat(quint16 hour, bool twelveHour);
    quint16 timeHourGet(bool onTime) const;
    quint16 timeMinuteGet(bool onTime) const;
    void timeHourSet(bool onTime, quint16 hour);
    void timeMinuteSet(bool onTime, quint16 minute);
    bool timePMGet(bool onTime) const;
    void timePMSet(bool onTime, bool pm);
    quint16 storedHour(bool onTime) const;
    quint16 storedMinute(bool onTime) const;
    QTime realOnTimeGet() const;
    QTime realOffTimeGet() const;

    // Remote updates.
    bool getConfigAvailable() const { return m_ConfigAvailable; }
    bool getSoftwareAvailable() const { return m_SoftwareAvailable; }
    Q_INVOKABLE QString getConfigName() const { return m_ConfigName; }
    // Each of these three queries calls remoteResult() anew, so two of them in a row can disagree
    // if the worker's result changes in between. For one given result at most one of them is true.
    Q_INVOKABLE bool remoteSoftwareUpdatePending() const { return remoteResult() == REMOTE_SOFTWARE_RESULT_PENDING; }
    Q_INVOKABLE bool remoteSoftwareUpdateSuccess() const { return remoteResult() == REMOTE_SOFTWARE_RESULT_SUCCESS; }
    Q_INVOKABLE bool remoteSoftwareUpdateFailure() const { return remoteResult() == REMOTE_SOFTWARE_RESULT_FAIL; }
    Q_INVOKABLE void scheduleSoftwareUpdateNow();
    Q_INVOKABLE void scheduleConfigurationUpdateNow();
    void checkForSoftwareUpdate();
    void checkForConfigUpdate();
    void removeRemoteSoftware();
    // The int type does not hold the hour to 0 to 23 or the minute to 0 to 59, and a QTime built
    // from values outside those ranges is invalid.
    void setConfigUpdateHour(int hour);
    void setSoftwareUpdateHour(int hour);
    void setConfigUpdateMin(int minute);
    void setSoftwareUpdateMin(int minute);
    bool softwareAutoUpdateEnableGet() const { return m_AutoSoftwareUpdateEnable; }
    bool configAutoUpdateEnableGet() const { return m_AutoConfigUpdateEnable; }
    void softwareAutoUpdateEnableSet(bool enable);
    void configAutoUpdateEnableSet(bool enable);
    QDateTime configUpdateDateTime() const { return m_ConfigUpdateDateTime; }
    QDateTime softwareUpdateDateTime() const { return m_SoftwareUpdateDateTime; }
    int configUpdateHourGet() const { return m_ConfigUpdateHour; }
    int softwareUpdateHourGet() const { return m_SoftwareUpdateHour; }
    int configUpdateMinGet() const { return m_ConfigUpdateMin; }
    int softwareUpdateMinGet() const { return m_SoftwareUpdateMin; }
    // A configuration name arrives from the cloud and becomes a folder
    // name: one plain path component only.
    static bool plainConfigName(const QString &name);

public slots:
    void slotSchedulerPeriodic();
    void slot_SaveModified();
    // The name ends up as a folder name, which is the case plainConfigName exists for.
    void slot_ConfigSchedule(const QString &configName);
    void slot_SoftwareSchedule();
    void slot_SoftwareUpdateComplete();
    void slot_SoftwareUpdateCancel();
    void slot_ConfigUpdateComplete();
    // The worker could not apply the waiting configuration: it is forgotten
    // without the success notice.
    void slot_ConfigUpdateFailed();
    void slot_QLConnectedChanged();

signals:
    void signalEnabledChanged();
    // Shared by the on and the off hour, so a change of either makes QML reread both; the minute
    // and PM signals work the same way.
    void signalTimeHourChanged();
    void signalTimeMinuteChanged();
    void signalTimePMChanged();
    void signalDayOfWeekModelChanged();
    void signalDayOfWeekCntChanged();
    void signalValidTimeChanged();
    void signalMachineTurnedOffChanged();
    void signalOverrideOnChanged();
    void signalPasswordToExitChanged();
    void sig_GenSettingChange();
    void sig_ConfigAvailable();
    void sig_SoftwareAvailable();
    void sig_ScheduleSoftwareUpdateNow();
    void sig_ScheduleConfigurationUpdateNow();

private:
    // Returns a reference to the member, without a copy: true gives "OnTimeHR", false gives
    // "OffTimeHR". The reference is good for as long as this object lives.
    const QString &hourKey(bool onTime) const { return onTime ? keyOnTimeHR : keyOffTimeHR; }
    const QString &minuteKey(bool onTime) const { return onTime ? keyOnTimeMinute : keyOffTimeMinute; }
    const QString &pmKey(bool onTime) const { return onTime ? keyOnTimePM : keyOffTimePM; }
    bool boolKey(const QString &key) const;
    void writeBool(const QString &key, bool value);
    void hourStep(bool onTime, int step);
    void minuteStep(bool onTime, int step);
    // The arguments carry no date but the result does, so the day has to be worked out inside.
    QDateTime dueAt(int hour, int minute) const;
    void commit();
    int remoteResult() const;
    void loadUpdateSlots();
    void registerConsoleCommands();
    bool dispensing() const;

    Services m_services;
    enum_SchedulerState m_schedulerState = SCHEDULER_MACHINE_OFF;
    // Exposed through MEMBER without NOTIFY: QML can read and write it with no setter in between,
    // but a binding on it is not re-evaluated when it changes.
    bool m_paused = false;
    bool m_overrideOn = false;
    bool m_schedulerMachineTurnedOff = false;
    Settings_c *m_scheduler = nullptr;
    MachineTimer_c *m_schedulerTimer = nullptr;
    // A default QDateTime is invalid, so isValid() tells whether a moment has been recorded.
    QDateTime m_dateTimeEnteringScheduler;
    float m_tempEnteringScheduler = 0.0f;
    const float m_schedulerTemperatureC = 2.0f;
    const quint8 m_schedulerBacklight = 1;
    // Starts at 0, so savedBacklightGet() alone cannot tell a level that was never saved from a
    // saved 0.
    quint8 m_schedulerSavedBacklight = 0;
    // The list holds raw pointers and deletes nothing itself: clearing it leaves the rows alive
    // unless a parent or an explicit delete disposes of them.
    QList<Scheduler_DayOfWeekConfigModel_c *> m_dayOfWeekConfigList;
    quint16 m_dayOfWeekCnt = 0;
    // Starts as false, so the times count as not valid until something has written a result.
    bool m_validTimes = false;
    bool m_ConfigAvailable = false;
    QString m_ConfigName;
    bool m_SoftwareAvailable = false;
    bool m_AutoSoftwareUpdateEnable = false;
    bool m_AutoConfigUpdateEnable = false;
    QDateTime m_ConfigUpdateDateTime;
    QDateTime m_SoftwareUpdateDateTime;
    // The zero defaults of hour and minute read as 00:00, which is also a real slot, so these
    // numbers cannot show whether a slot has been loaded.
    int m_ConfigUpdateHour = 0;
    int m_SoftwareUpdateHour = 0;
    int m_ConfigUpdateMin = 0;
    int m_SoftwareUpdateMin = 0;
    // machineTurnedOffSet's change detection and the tick's weekday.
    bool m_offSetFirstTime = true;
    // False is also a real state, so this value alone could not tell a first call from a repeated
    // one; hence the separate first-time flag.
    bool m_offSetPrevState = false;
    // -1 matches no index of dayOfWeek (0 to 6), so the first comparison with a real weekday shows
    // a change.
    int m_prevDayOfWeekIndex = -1;
};

// The order in which globals of different source files are built is not defined, so the
// constructor of another global must not rely on this one.
extern Scheduler_c Scheduler;
