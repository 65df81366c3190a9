/*
 * Switches the machine off and on by weekday and time of day, and keeps one pending software
 * update and one pending configuration update until they are due. init() loads the settings store,
 * restores the last off state and starts a minute tick; the tick weighs clock, weekday row, pause,
 * override and brew state and calls turnMachineOn() or turnMachineOff(), which move backlight,
 * tank temperature mode and the stored flag together. Screen edits go into the store as pending
 * changes that save() commits and discardModified() drops. An announced update gets a due time and
 * is stored, the same tick checks it and emits a signal to start it, and the completion slots
 * clear it again.
 */
#include "Scheduler.h"

#include "AppPaths.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "EnergySaver.h"
#include "EventManager.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Scheduler_DayOfWeekConfigModel.h"
#include "Settings.h"
#include "SysMonitor.h"
#include "TestMessage.h"
#include "ViewManager.h"

#include <QCoreApplication>
#include <QDebug>

Scheduler_c Scheduler;

namespace {
// Also the form in which flags are stored: QVariant::toBool() reads the text "false" back as
// false.
QString yesNo(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
QString stamp(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
QString clockText(const QTime &t) { return t.toString(QStringLiteral("hh:mm:ss ap")); }

// The weekday names for the translation catalogues.
const char *const weekdayTexts[] = {QT_TRANSLATE_NOOP("Scheduler_c", "Monday"),   QT_TRANSLATE_NOOP("Scheduler_c", "Tuesday"),
                                    QT_TRANSLATE_NOOP("Scheduler_c", "Wednesday"), QT_TRANSLATE_NOOP("Scheduler_c", "Thursday"),
                                    QT_TRANSLATE_NOOP("Scheduler_c", "Friday"),    QT_TRANSLATE_NOOP("Scheduler_c", "Saturday"),
                                    QT_TRANSLATE_NOOP("Scheduler_c", "Sunday")};

// An out-of-range value becomes 0 and is not pulled to the nearest limit: hour 24 turns into 0,
// not 23.
int inRange(int value, int max) { return value >= 0 && value <= max ? value : 0; }
} // namespace

Scheduler_c::Scheduler_c(QObject *parent)
    : QObject(parent)
{
}

void Scheduler_c::init()
{
    // Store, timer and connection are made once; a repeated init() reloads into the same objects,
    // so a tick is not delivered twice.
    if (!m_scheduler) {
        m_scheduler = new Settings_c(true, AppPaths.customizeSettingsIniWorkingGet(false), AppPaths.customizeSettingsIniDefault(), this);
        m_schedulerTimer = new MachineTimer_c(this);
        connect(m_schedulerTimer, &MachineTimer_c::timeout, this, &Scheduler_c::slotSchedulerPeriodic);
    }
    m_scheduler->loadSettings(QStringLiteral("MachineSettings_Scheduler"), QString());
    // A restart during the scheduled off time begins in the off state. This sets the variables
    // alone; initCheck() brings the hardware in line.
    m_schedulerMachineTurnedOff = boolKey(keyMachineTurnedOff);
    m_schedulerState = m_schedulerMachineTurnedOff ? SCHEDULER_MACHINE_OFF : SCHEDULER_MACHINE_ON;
    loadUpdateSlots();
    // The minute tick runs whatever "SchedulerEnabled" says; only enable()
    // stops it, until the next start.
    m_schedulerTimer->start(tickPeriodMs);
    loadDayOfWeekConfig();
    validateTimes();
    registerConsoleCommands();
    // Brings the two update notices in line with the flags just loaded, without waiting for the
    // first tick.
    checkForSoftwareUpdate();
    checkForConfigUpdate();
}

// "set update software pending" and "update software now" stand in for the
// remote file transfer; the debug console listens on the local host only.
void Scheduler_c::registerConsoleCommands()
{
    // One flag for the whole process: the commands stay bound to the object that registered them
    // first.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    quelm::test_message()->registerCommand(QStringLiteral("^set update software pending"),
                                           [this](const QString &) { slot_SoftwareSchedule(); });
    quelm::test_message()->registerCommand(QStringLiteral("^update software now"),
                                           [this](const QString &) { scheduleSoftwareUpdateNow(); });
}

// False before init() has made the store, and for a key that is not there.
bool Scheduler_c::boolKey(const QString &key) const
{
    return m_scheduler && m_scheduler->getValue(key, false).toBool();
}

// Does without saveModified(), unlike commit(): the change stays a pending edit that
// discardModified() can still take back.
void Scheduler_c::writeBool(const QString &key, bool value)
{
    if (!m_scheduler)
        return;
    m_scheduler->setValue(key, yesNo(value));
    m_scheduler->sync();
}

void Scheduler_c::commit()
{
    // saveModified() comes first, so that the pending edits are part of what sync() handles.
    m_scheduler->saveModified(false);
    m_scheduler->sync();
}

// ---- off and on

void Scheduler_c::initCheck()
{
    // Repeats the full switch-off after a restart, because init() restored the flag but touched
    // neither backlight nor tank temperature. It has to be called after init().
    if (m_schedulerMachineTurnedOff)
        turnMachineOff();
}

void Scheduler_c::turnMachineOff()
{
    m_schedulerState = SCHEDULER_MACHINE_OFF;
    // While the energy saver is active, the level it saved is taken over and the backlight is left
    // as it is. Otherwise the present level is remembered before the scheduler's own is set.
    // Either way turnMachineOn() has the level to go back to.
    if (EnergySaver.activeGet()) {
        m_schedulerSavedBacklight = EnergySaver.savedBacklightGet();
    } else {
        m_schedulerSavedBacklight = SysMonitor.getBacklight();
        SysMonitor.setBacklight(m_schedulerBacklight, false);
    }
    // Paired with resume() in turnMachineOn().
    EnergySaver.pause();
    // Read before the mode changes, so it records the temperature at the moment of switching off.
    m_tempEnteringScheduler = ControlBoard.finishTankTempGet(true);
    ControlBoard.targetTankTemperatureModeSet(ControlBoard_c::TANK_TEMP_MODE_SCHEDULER, false);
    m_dateTimeEnteringScheduler = DateTime.getCurrentTime();
    // An override left standing would keep the tick from switching the machine on again at the
    // next on time.
    m_overrideOn = false;
    machineTurnedOffSet(true);
    qDebug().noquote() << "Scheduler_c::turnMachineOff  m_schedulerSavedBacklight: " << m_schedulerSavedBacklight
                       << "m_schedulerTemperatureC: " << m_schedulerTemperatureC
                       << "finish tank in C: " << m_tempEnteringScheduler;
    EventManager.issueMachineEventOff(DRAVEL_EVENT_ID_MACHINE_SCHEDULER);
}

void Scheduler_c::turnMachineOn()
{
    // The state changes before the hardware calls and the stored flag, mirroring turnMachineOff().
    m_schedulerState = SCHEDULER_MACHINE_ON;
    ControlBoard.targetTankTemperatureModeSet(ControlBoard_c::TANK_TEMP_MODE_BREW, false);
    SysMonitor.setBacklight(m_schedulerSavedBacklight, false);
    // The set point as the screens show it, logged in degrees Celsius.
    const double setPoint = ControlBoard.tankTempSetPointGet();
    // The conversion serves the log line alone: a set point of 200 on a Fahrenheit display is
    // logged as about 93.3.
    const double setPointC = Locale.measurementUnits() == Locale_c::Metric ? setPoint : Locale.celsiusFromFahrenheit(setPoint);
    qDebug().noquote() << "Scheduler_c::turnMachineOn restoring temp to: " << setPointC << "C"
                       << " and backlight to :" << m_schedulerSavedBacklight;
    EnergySaver.resume();
    machineTurnedOffSet(false);
    EventManager.issueMachineEventOn(DRAVEL_EVENT_ID_MACHINE_SCHEDULER);
}

// The store has one scratch pad: committing "MachineTurnedOff" commits any
// other pending edit with it (the settings screen pauses the schedule, so
// the tick does not meet an open edit).
void Scheduler_c::machineTurnedOffSet(bool newState)
{
    m_schedulerMachineTurnedOff = newState;
    if (m_scheduler) {
        m_scheduler->setValue(keyMachineTurnedOff, yesNo(newState));
        commit();
    }
    // The flag is stored on each call, but the signal goes out on the first call and on a real
    // change. The comparison uses the value last set through this method, not the member, which
    // machineOffWrite() can alter separately.
    if (m_offSetFirstTime || newState != m_offSetPrevState) {
        qDebug().noquote() << "Scheduler_c::machineTurnedOffSet: firstTime: " << m_offSetFirstTime << " prevState: " << m_offSetPrevState
                           << " newState: " << newState;
        m_offSetFirstTime = false;
        emit signalMachineTurnedOffChanged();
    }
    m_offSetPrevState = newState;
}

// Changes the flag and tells the listeners, without storing it or switching anything;
// machineTurnedOffSet() is the way that persists.
void Scheduler_c::machineOffWrite(bool v)
{
    if (v == m_schedulerMachineTurnedOff)
        return;
    m_schedulerMachineTurnedOff = v;
    emit signalMachineTurnedOffChanged();
}

void Scheduler_c::overrideOnWrite(bool v)
{
    if (v == m_overrideOn)
        return;
    m_overrideOn = v;
    emit signalOverrideOnChanged();
}

// Holds the machine on against the schedule. With an off time of 18:00, a machine switched on by
// hand at 20:00 would otherwise go off at the next tick. The override ends with a new day, with
// turnMachineOff() or with save().
void Scheduler_c::overrideOnSet()
{
    m_overrideOn = true;
    emit signalOverrideOnChanged();
    turnMachineOn();
}

// ---- the minute tick

bool Scheduler_c::dispensing() const
{
    return ControlBoard.dispenseReadyStatusGet() == ControlBoard_c::DISPENSE_STATUS_DISPENSING_BEVERAGE;
}

void Scheduler_c::slotSchedulerPeriodic()
{
    const QTime on = realOnTimeGet();
    const QTime off = realOffTimeGet();
    const QDateTime nowDateTime = DateTime.getCurrentTime();
    const QTime now = nowDateTime.time();
    const int day = DateTime.getCurrentDayOfWeek();
    const bool enabled = enableGet();
    // Day 1 is row 0, Monday. A day number outside the rows counts as not enabled, which also
    // guards the list access.
    const bool dayEnabled = day >= 1 && day <= m_dayOfWeekConfigList.size() && m_dayOfWeekConfigList.at(day - 1)->dayEnabled();
    // The first tick adopts the current day, so that starting up is not taken for a change of day.
    if (m_prevDayOfWeekIndex < 0)
        m_prevDayOfWeekIndex = day;
    if (enabled)
        qDebug().noquote() << "Scheduler-" + stamp(nowDateTime) << "dayEnabled: " << dayEnabled << " m_schedulerState: " << m_schedulerState
                           << " currentTime: " + clockText(now) << " onTime: " + clockText(on) << " offTime: " + clockText(off)
                           << "m_overrideOn: " << m_overrideOn << " m_schedulerMachineTurnedOff: " << m_schedulerMachineTurnedOff
                           << " indexDayOfWeek: " << day << " prevDayOfWeekIndex: " << m_prevDayOfWeekIndex
                           << " coffeeState: " << ControlBoard.brewStateGet();
    // Stands outside the enabled and paused tests, so an override also expires while the schedule
    // is not acting.
    if (day != m_prevDayOfWeekIndex) {
        m_overrideOn = false;
        qDebug() << "Scheduler - It's a new day -> m_overrideOn = false";
        m_prevDayOfWeekIndex = day;
    }
    if (enabled && m_paused)
        qDebug() << "Scheduler - feature paused ";
    // Not being idle merely postpones the switch: the state stays as it is and the next tick tests
    // again.
    if (enabled && !m_paused && !m_overrideOn && ControlBoard.brewStateGet() == ControlBoard_c::BREW_STATE_IDLE && dayEnabled) {
        const int nowMs = now.msecsSinceStartOfDay();
        // On at 06:00 and off at 18:00 switches on between the two, both ends excluded. With on at
        // 22:00 and off at 06:00 no time of day meets both conditions, so a window across midnight
        // does not switch the machine on.
        if (m_schedulerState == SCHEDULER_MACHINE_OFF) {
            if (on.msecsSinceStartOfDay() < nowMs && nowMs < off.msecsSinceStartOfDay())
                turnMachineOn();
        } else {
            qDebug().noquote() << "SCHEDULER_MACHINE_ON: currentTime: " + clockText(now) << " realOffTime: " + clockText(off);
            // Switching off waits until one of these three screens is showing, so someone working
            // in another screen is not interrupted; each later tick tries again. A time before the
            // on time does not switch off, as the off time must have passed.
            const QString screen = ViewManager.currentScreenId();
            if (off.msecsSinceStartOfDay() < nowMs
                && (screen == QLatin1String("UI_MAIN_SCREEN") || screen == QLatin1String("UI_SCREENSAVER_SCREEN")
                    || screen == QLatin1String("UI_ENERGYSAVER_SCREEN")))
                turnMachineOff();
        }
    }
    // Outside the schedule's conditions: the updates are checked even when the schedule is
    // disabled, paused or overridden.
    checkForSoftwareUpdate();
    checkForConfigUpdate();
}

// ---- settings

void Scheduler_c::enable(bool newState)
{
    // The update checks share this tick. With the timer stopped, they still run from
    // slot_QLConnectedChanged().
    if (newState)
        m_schedulerTimer->start(tickPeriodMs);
    else
        m_schedulerTimer->stop();
    writeBool(keySchedulerEnabled, newState);
    emit signalEnabledChanged();
}

bool Scheduler_c::enableGet() const { return boolKey(keySchedulerEnabled); }

void Scheduler_c::passwordToExitEnable(bool newState)
{
    writeBool(keyPasswordPromptToExit, newState);
    emit signalPasswordToExitChanged();
}

bool Scheduler_c::passwordToExitEnableGet() const { return boolKey(keyPasswordPromptToExit); }

// Brings the rows in line with the store, pending edits included. The day names are translated
// anew on each call, so they follow a change of language.
void Scheduler_c::loadDayOfWeekConfig()
{
    // Seven rows for the life of the scheduler: QML may still show rows of
    // an earlier read, so they are refreshed, never replaced.
    if (m_dayOfWeekConfigList.isEmpty()) {
        for (const QString &day : dayOfWeek) {
            auto *row = new Scheduler_DayOfWeekConfigModel_c(this);
            row->setDayOfWeek(day);
            m_dayOfWeekConfigList.append(row);
        }
    }
    quint16 count = 0;
    for (int i = 0; i < m_dayOfWeekConfigList.size(); ++i) {
        Scheduler_DayOfWeekConfigModel_c *row = m_dayOfWeekConfigList.at(i);
        // weekdayTexts and dayOfWeek are read with the same index and must keep the same order and
        // length.
        row->setDayOfWeekTranslated(QCoreApplication::translate("Scheduler_c", weekdayTexts[i]));
        row->setDayEnabled(dayOfWeekEnableGet(dayOfWeek.at(i)));
        if (row->dayEnabled())
            ++count;
    }
    m_dayOfWeekCnt = count;
    emit signalDayOfWeekCntChanged();
}

// Refreshed before it is handed out. The rows are children of the scheduler, so the caller must
// not delete them.
QList<QObject *> Scheduler_c::dayOfWeekModel()
{
    loadDayOfWeekConfig();
    QList<QObject *> rows;
    for (Scheduler_DayOfWeekConfigModel_c *row : m_dayOfWeekConfigList)
        rows << row;
    return rows;
}

void Scheduler_c::dayOfWeekCntWrite(quint16 v)
{
    if (v == m_dayOfWeekCnt)
        return;
    m_dayOfWeekCnt = v;
    emit signalDayOfWeekCntChanged();
}

void Scheduler_c::validTimesWrite(bool v)
{
    if (v == m_validTimes)
        return;
    m_validTimes = v;
    emit signalValidTimeChanged();
}

// The key becomes part of the settings path, so an unknown name is turned away. The row changes
// along with the store and the tick reads the rows: the new choice counts from the next tick, even
// before save().
void Scheduler_c::dayOfWeekEnableSet(const QString &key, bool enabled)
{
    if (!dayOfWeek.contains(key))
        return;
    qDebug().noquote() << "Scheduler_c::dayOfWeekEnableSet: key: " + key + " enabled: " + yesNo(enabled);
    for (Scheduler_DayOfWeekConfigModel_c *row : m_dayOfWeekConfigList)
        if (row->dayOfWeek() == key)
            row->dayEnabledWrite(enabled);
    writeBool(key + QLatin1Char('/') + keyDayEnabled, enabled);
    emit signalDayOfWeekModelChanged();
}

bool Scheduler_c::dayOfWeekEnableGet(const QString &key) const
{
    return boolKey(key + QLatin1Char('/') + keyDayEnabled);
}

// The stored hour is on the 24-hour clock whatever the display format; a missing or out-of-range
// value reads as 0.
quint16 Scheduler_c::storedHour(bool onTime) const
{
    return quint16(inRange(m_scheduler ? m_scheduler->getValue(hourKey(onTime), 0).toInt() : 0, 23));
}

quint16 Scheduler_c::storedMinute(bool onTime) const
{
    return quint16(inRange(m_scheduler ? m_scheduler->getValue(minuteKey(onTime), 0).toInt() : 0, 59));
}

// On the twelve-hour clock 0 becomes 12, 12 stays 12 and 15 becomes 3. The morning or afternoon
// half is lost here and comes from timePMGet().
quint16 Scheduler_c::adjustForTimeFormat(quint16 hour, bool twelveHour)
{
    if (!twelveHour)
        return hour;
    if (hour == 0)
        return 12;
    return hour <= 12 ? hour : quint16(hour - 12);
}

quint16 Scheduler_c::timeHourGet(bool onTime) const
{
    return adjustForTimeFormat(storedHour(onTime), Locale.timeFormat() == Locale_c::TwelveHour);
}

quint16 Scheduler_c::timeMinuteGet(bool onTime) const { return storedMinute(onTime); }

// Takes the 24-hour value, not the one timeHourGet() may show. A negative number converted to
// quint16 is far above 23 and is refused.
void Scheduler_c::timeHourSet(bool onTime, quint16 hour)
{
    if (!m_scheduler || hour > 23)
        return;
    qDebug().noquote() << "Scheduler_c:: timeHourSet key: " + hourKey(onTime) << " hour: " << hour;
    m_scheduler->setValue(hourKey(onTime), hour);
    m_scheduler->sync();
    // Reads the hours back from the store, so it has to follow setValue().
    validateTimes();
    emit signalTimeHourChanged();
}

void Scheduler_c::timeMinuteSet(bool onTime, quint16 minute)
{
    if (!m_scheduler || minute > 59)
        return;
    qDebug().noquote() << "Scheduler_c:: timeMinuteSet minute: " << minute;
    m_scheduler->setValue(minuteKey(onTime), minute);
    m_scheduler->sync();
    validateTimes();
    emit signalTimeMinuteChanged();
}

bool Scheduler_c::timePMGet(bool onTime) const { return boolKey(pmKey(onTime)); }

// Moves the stored hour into the chosen half of the day: 9 with PM becomes 21, and 21 without it
// becomes 9. An hour already in that half stays, such as 12 with PM or 0 without.
void Scheduler_c::timePMSet(bool onTime, bool pm)
{
    const quint16 h = storedHour(onTime);
    if (pm && h < 12)
        timeHourSet(onTime, quint16(h + 12));
    else if (!pm && h > 11)
        timeHourSet(onTime, quint16(h - 12));
    writeBool(pmKey(onTime), pm);
    emit signalTimePMChanged();
}

// The PM flag is set before the stepped hour is stored, so it follows it.
void Scheduler_c::hourStep(bool onTime, int step)
{
    // Read before timePMSet() below, which may itself shift the stored hour by 12. From 11 one
    // step up, it first stores 23 and sets the flag; the last line then stores the intended 12.
    const int old = storedHour(onTime);
    qDebug().noquote() << "Scheduler_c::hourStep " + hourKey(onTime) << " old hour: " << old;
    int hour = old + step;
    // Wraps within the day: 23 goes on to 0 and the flag is cleared, 0 goes back to 23 and the
    // flag is set.
    if (hour > 23) {
        hour = 0;
        timePMSet(onTime, false);
    } else if (hour < 0) {
        hour = 23;
        timePMSet(onTime, true);
    } else if (step > 0 && hour >= 12) {
        timePMSet(onTime, true);
    } else if (step < 0 && hour <= 11) {
        timePMSet(onTime, false);
    }
    timeHourSet(onTime, quint16(hour));
}

// Carries into the hour: 10:59 one step up gives 11:00, and 00:00 one step down gives 23:59. The
// hour is stored first and the minute last, so validateTimes() ends with the finished time.
void Scheduler_c::minuteStep(bool onTime, int step)
{
    const int old = storedMinute(onTime);
    qDebug().noquote() << "Scheduler_c::minuteStep " + minuteKey(onTime) << " old minute: " << old;
    int minute = old + step;
    if (minute > 59) {
        minute = 0;
        hourStep(onTime, +1);
    } else if (minute < 0) {
        minute = 59;
        hourStep(onTime, -1);
    }
    timeMinuteSet(onTime, quint16(minute));
}

// The limits in storedHour() and storedMinute() keep both times valid; a time that was not set is
// midnight.
QTime Scheduler_c::realOnTimeGet() const { return QTime(storedHour(true), storedMinute(true), 0); }
QTime Scheduler_c::realOffTimeGet() const { return QTime(storedHour(false), storedMinute(false), 0); }

// Hour times 100 plus minute keeps the order of the clock: 09:30 is 930 and 17:05 is 1705. Equal
// times are not valid. The tick does not consult this result; it compares the times itself.
void Scheduler_c::validateTimes()
{
    const quint16 on = quint16(storedHour(true) * 100 + storedMinute(true));
    const quint16 off = quint16(storedHour(false) * 100 + storedMinute(false));
    m_validTimes = on < off;
    emit signalValidTimeChanged();
}

void Scheduler_c::save()
{
    // With the override gone, the edited schedule can act from the next tick.
    m_overrideOn = false;
    // Saved while scheduled off (the cloud's save): the machine comes back
    // on as a whole, heaters and backlight with the flag.
    if (m_schedulerState == SCHEDULER_MACHINE_OFF && m_schedulerMachineTurnedOff)
        turnMachineOn();
    else
        machineTurnedOffSet(false);
    commit();
    emit sig_GenSettingChange();
}

void Scheduler_c::discardModified()
{
    qDebug() << "Scheduler_c::discardModified";
    // Has to come before the reload below, which would otherwise read the dropped edits back into
    // the rows.
    if (m_scheduler)
        m_scheduler->discardModified();
    // The tick reads the rows: back to the stored weekdays.
    loadDayOfWeekConfig();
    validateTimes();
    // The getters read the store directly, so these signals are what makes the screens fetch the
    // old values again.
    emit signalEnabledChanged();
    emit signalPasswordToExitChanged();
    emit signalTimeHourChanged();
    emit signalTimeMinuteChanged();
    emit signalTimePMChanged();
    emit signalDayOfWeekModelChanged();
}

bool Scheduler_c::modified() const
{
    // No debug line: the settings frame asks every half second.
    return m_scheduler && m_scheduler->getModified();
}

void Scheduler_c::slot_SaveModified()
{
    // save() also ends an override and may switch the machine on, so it is not run when nothing
    // was edited.
    if (modified())
        save();
}

// ---- remote updates

int Scheduler_c::remoteResult() const
{
    // The callback is optional. Without it the result is neither success nor failure, and
    // checkForSoftwareUpdate() goes by its own flag.
    return m_services.remoteSoftwareUpdateResult ? m_services.remoteSoftwareUpdateResult() : REMOTE_SOFTWARE_RESULT_NA;
}

// Accepts a single path component: "a.b" passes, while "../a", "a/b" and an empty name are
// refused.
bool Scheduler_c::plainConfigName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/'))
           && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('\0'));
}

void Scheduler_c::loadUpdateSlots()
{
    m_ConfigAvailable = m_scheduler->getValue(keyConfigAvailable, false).toBool();
    m_SoftwareAvailable = m_scheduler->getValue(keySoftwareAvailable, false).toBool();
    qDebug().noquote() << "Software Update: Scheduler_c::init: loading m_SoftwareAvailable = " + yesNo(m_SoftwareAvailable);
    m_ConfigUpdateDateTime = m_scheduler->getValue(keyScheduleConfigTime, QDateTime()).toDateTime();
    m_SoftwareUpdateDateTime = m_scheduler->getValue(keyScheduleSoftwareTime, QDateTime()).toDateTime();
    m_ConfigName = m_scheduler->getValue(keyConfigName, QString()).toString();
    // A stored name must pass the same test as an announced one; a refused one is dropped from
    // memory.
    if (!m_ConfigName.isEmpty() && !plainConfigName(m_ConfigName)) {
        qWarning().noquote() << "Scheduler_c::init: configuration name refused:" << m_ConfigName;
        m_ConfigName.clear();
    }
    m_ConfigUpdateHour = inRange(m_scheduler->getValue(keyScheduleConfigHour, 0).toInt(), 23);
    m_AutoConfigUpdateEnable = m_scheduler->getValue(keyScheduleAutoConfigUpdateEnable, false).toBool();
    m_AutoSoftwareUpdateEnable = m_scheduler->getValue(keyScheduleAutoSoftwareUpdateEnable, false).toBool();
    // Writes the value out once, so the key exists from the first start on.
    if (!m_scheduler->exists(keyScheduleAutoSoftwareUpdateEnable)) {
        m_scheduler->setValue(keyScheduleAutoSoftwareUpdateEnable, m_AutoSoftwareUpdateEnable);
        commit();
    }
    // Removed after the current key is sure to exist. The old value is not carried over.
    if (m_scheduler->exists(keyScheduleAutoSoftwareUpdateEnableLegacy)) {
        m_scheduler->removeKeyRecursive(keyScheduleAutoSoftwareUpdateEnableLegacy);
        commit();
    }
    m_SoftwareUpdateHour = inRange(m_scheduler->getValue(keyScheduleSoftwareHour, 0).toInt(), 23);
    m_ConfigUpdateMin = inRange(m_scheduler->getValue(keyScheduleConfigMin, 0).toInt(), 59);
    m_SoftwareUpdateMin = inRange(m_scheduler->getValue(keyScheduleSoftwareMin, 0).toInt(), 59);
}

// Gives the next moment with this time of day. At 14:00, a setting of 15:00 means today and 02:30
// means tomorrow. The pattern takes numbers without leading zeros, as arg() writes them.
QDateTime Scheduler_c::dueAt(int hour, int minute) const
{
    const QDateTime now = DateTime.getCurrentTime();
    QDateTime due(now.date(), QTime::fromString(QStringLiteral("%1:%2:00").arg(hour).arg(minute), QStringLiteral("h:m:ss")),
                  now.timeSpec());
    if (due < now)
        due = due.addDays(1);
    return due;
}

void Scheduler_c::slot_ConfigSchedule(const QString &configName)
{
    if (!plainConfigName(configName)) {
        qWarning().noquote() << "slot_ScheduleConfig: configuration name refused:" << configName;
        return;
    }
    // Fixed at the time of the announcement; a later change of hour or minute does not move it.
    m_ConfigUpdateDateTime = dueAt(m_ConfigUpdateHour, m_ConfigUpdateMin);
    qDebug() << "slot_ScheduleConfig scheduled for " << m_ConfigUpdateDateTime;
    m_ConfigAvailable = true;
    m_ConfigName = configName;
    emit sig_ConfigAvailable();
    if (!EventManager.isActive(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_AVAILABLE))
        EventManager.activate(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_AVAILABLE);
    // Stored so that loadUpdateSlots() finds the pending update, its due time and its name after a
    // restart.
    m_scheduler->setValue(keyConfigAvailable, true);
    m_scheduler->setValue(keyScheduleConfigTime, m_ConfigUpdateDateTime);
    m_scheduler->setValue(keyConfigName, m_ConfigName);
    commit();
}

// Works like slot_ConfigSchedule() without a name, and also reports the pending state through an
// optional callback. The debug console can call it too.
void Scheduler_c::slot_SoftwareSchedule()
{
    m_SoftwareUpdateDateTime = dueAt(m_SoftwareUpdateHour, m_SoftwareUpdateMin);
    qDebug() << "slot_SoftwareSchedule curDateTime is " << DateTime.getCurrentTime().toUTC();
    qDebug() << "slot_SoftwareSchedule scheduled for " << m_SoftwareUpdateDateTime.toUTC();
    m_SoftwareAvailable = true;
    if (m_services.setSoftwareUpdatePending)
        m_services.setSoftwareUpdatePending();
    emit sig_SoftwareAvailable();
    if (!EventManager.isActive(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_AVAILABLE))
        EventManager.activate(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_AVAILABLE);
    qDebug().noquote() << "Software Update: Scheduler_c::slot_SoftwareSchedule: setting m_SoftwareAvailable = " + yesNo(true);
    m_scheduler->setValue(keySoftwareAvailable, true);
    m_scheduler->setValue(keyScheduleSoftwareTime, m_SoftwareUpdateDateTime);
    commit();
}

void Scheduler_c::checkForSoftwareUpdate()
{
    qDebug() << "Software Update: Scheduler_c::checkForSoftwareUpdate";
    const int result = remoteResult();
    // A finished result withdraws the notice even while the available flag is still set; the flag
    // itself is cleared in removeRemoteSoftware().
    if (!m_SoftwareAvailable || result == REMOTE_SOFTWARE_RESULT_SUCCESS || result == REMOTE_SOFTWARE_RESULT_FAIL) {
        if (EventManager.isActive(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_AVAILABLE))
            EventManager.deActivate(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_AVAILABLE);
        return;
    }
    qDebug() << "Software Update: Scheduler_c::checkForSoftwareUpdate: update needed";
    if (!EventManager.isActive(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_AVAILABLE))
        EventManager.activate(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_AVAILABLE);
    // Without automatic updates the notice stays up and nothing is started from here.
    if (!m_AutoSoftwareUpdateEnable)
        return;
    const QDateTime now = DateTime.getCurrentTime();
    qDebug() << "checkForSoftwareUpdate -> CurrentTime is " << now;
    qDebug() << "checkForSoftwareUpdate -> Auto Update Time is " << m_SoftwareUpdateDateTime;
    // An update that falls due while a beverage is dispensed waits for a later check. Starting it
    // does not clear the flag, so the signal is repeated at later checks until a result is in or
    // the update is removed; the receiver has to cope with that.
    if (m_SoftwareUpdateDateTime.isValid() && m_SoftwareUpdateDateTime < now && !dispensing()) {
        qDebug() << "Software Auto Update";
        scheduleSoftwareUpdateNow();
    }
}

void Scheduler_c::checkForConfigUpdate()
{
    if (!m_ConfigAvailable) {
        if (EventManager.isActive(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_AVAILABLE))
            EventManager.deActivate(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_AVAILABLE);
        return;
    }
    if (!EventManager.isActive(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_AVAILABLE))
        EventManager.activate(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_AVAILABLE);
    // From here on as for the software, but there is no result to consult: the request repeats
    // until slot_ConfigUpdateComplete() or slot_ConfigUpdateFailed() clears the flag.
    if (!m_AutoConfigUpdateEnable)
        return;
    const QDateTime now = DateTime.getCurrentTime();
    qDebug() << "checkForConfigUpdate -> CurrentTime is " << now;
    qDebug() << "checkForConfigUpdate -> Auto Update Time is " << m_ConfigUpdateDateTime;
    if (m_ConfigUpdateDateTime.isValid() && m_ConfigUpdateDateTime < now && !dispensing()) {
        qDebug() << "Config Auto Update";
        scheduleConfigurationUpdateNow();
    }
}

// Tests neither the due time nor dispensing. The automatic path does so beforehand; the console
// command comes here directly.
void Scheduler_c::scheduleSoftwareUpdateNow()
{
    qDebug() << "Scheduler_c::scheduleSoftwareUpdateNow";
    emit sig_ScheduleSoftwareUpdateNow();
}

void Scheduler_c::scheduleConfigurationUpdateNow()
{
    qDebug() << "Scheduler_c::scheduleConfigurationUpdateNow";
    emit sig_ScheduleConfigurationUpdateNow();
}

void Scheduler_c::slot_SoftwareUpdateComplete()
{
    if (EventManager.isActive(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_AVAILABLE))
        EventManager.deActivate(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_AVAILABLE);
    EventManager.activate(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_SUCCESS);
    removeRemoteSoftware();
}

// Differs from completion in the event it raises: a cancelled update is reported as a failure.
void Scheduler_c::slot_SoftwareUpdateCancel()
{
    if (EventManager.isActive(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_AVAILABLE))
        EventManager.deActivate(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_AVAILABLE);
    EventManager.activate(DRAVEL_EVENT_ID_SOFTWARE_UPDATE_FAILURE);
    removeRemoteSoftware();
}

// Shared end of success and cancellation. The due time is overwritten with the present, but with
// the flag false the checks return before they look at it.
void Scheduler_c::removeRemoteSoftware()
{
    m_SoftwareAvailable = false;
    if (m_services.setSoftwareUpdateNA)
        m_services.setSoftwareUpdateNA();
    emit sig_SoftwareAvailable();
    m_SoftwareUpdateDateTime = DateTime.getCurrentTime();
    qDebug().noquote() << "Software Update: Scheduler_c::removeRemoteSoftware: setting m_SoftwareAvailable = " + yesNo(false);
    m_scheduler->setValue(keySoftwareAvailable, false);
    m_scheduler->setValue(keyScheduleSoftwareTime, m_SoftwareUpdateDateTime);
    commit();
}

// Uses the failure slot for the clearing, which raises no failure event itself, and then adds the
// success event.
void Scheduler_c::slot_ConfigUpdateComplete()
{
    slot_ConfigUpdateFailed();
    EventManager.activate(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_SUCCESS);
}

void Scheduler_c::slot_ConfigUpdateFailed()
{
    m_ConfigAvailable = false;
    m_ConfigName.clear();
    emit sig_ConfigAvailable();
    if (EventManager.isActive(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_AVAILABLE))
        EventManager.deActivate(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_AVAILABLE);
    m_ConfigUpdateDateTime = DateTime.getCurrentTime();
    m_scheduler->setValue(keyConfigAvailable, false);
    m_scheduler->setValue(keyScheduleConfigTime, m_ConfigUpdateDateTime);
    // The name is empty by now, so the stored one is wiped together with the flag.
    m_scheduler->setValue(keyConfigName, m_ConfigName);
    commit();
}

// Checks at once and does not depend on the minute tick, which enable() may have stopped.
void Scheduler_c::slot_QLConnectedChanged()
{
    checkForSoftwareUpdate();
    checkForConfigUpdate();
}

void Scheduler_c::setConfigUpdateHour(int hour)
{
    // The cast turns a negative hour into a very large number, so one comparison covers both
    // limits.
    if (uint(hour) > 23 || hour == m_ConfigUpdateHour)
        return;
    // Counts for the next announcement; an update already scheduled keeps its due time.
    m_ConfigUpdateHour = hour;
    m_scheduler->setValue(keyScheduleConfigHour, hour);
    commit();
}

void Scheduler_c::setSoftwareUpdateHour(int hour)
{
    if (uint(hour) > 23 || hour == m_SoftwareUpdateHour)
        return;
    m_SoftwareUpdateHour = hour;
    m_scheduler->setValue(keyScheduleSoftwareHour, hour);
    commit();
}

void Scheduler_c::setConfigUpdateMin(int minute)
{
    if (uint(minute) > 59 || minute == m_ConfigUpdateMin)
        return;
    m_ConfigUpdateMin = minute;
    m_scheduler->setValue(keyScheduleConfigMin, minute);
    commit();
}

void Scheduler_c::setSoftwareUpdateMin(int minute)
{
    if (uint(minute) > 59 || minute == m_SoftwareUpdateMin)
        return;
    m_SoftwareUpdateMin = minute;
    m_scheduler->setValue(keyScheduleSoftwareMin, minute);
    commit();
}

void Scheduler_c::softwareAutoUpdateEnableSet(bool enable)
{
    if (enable == m_AutoSoftwareUpdateEnable)
        return;
    // The member counts from the next check on. The stored value is not committed here and waits
    // for a later commit(), such as the one in save().
    m_AutoSoftwareUpdateEnable = enable;
    m_scheduler->setValue(keyScheduleAutoSoftwareUpdateEnable, enable);
}

void Scheduler_c::configAutoUpdateEnableSet(bool enable)
{
    if (enable == m_AutoConfigUpdateEnable)
        return;
    m_AutoConfigUpdateEnable = enable;
    m_scheduler->setValue(keyScheduleAutoConfigUpdateEnable, enable);
}
