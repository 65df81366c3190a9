/*
 * Books the machine's on and off periods in an INI file and follows the supply-mode switch through
 * an acknowledged and a pending value. init() opens the store, restores the acknowledged mode and
 * lets handlePowerUp() close the period the previous run left open, book the gap as off time and
 * begin a new on period. From then on slotUpdate() adds the elapsed run time at each timer tick
 * and rewrites the file at intervals; the time stamp saved there is what the next start measures
 * its off time from. Pin levels arrive by signal, and a level that differs from the acknowledged
 * mode raises a notice until it is confirmed or the pin goes back.
 */
#include "PowerMonitor.h"

#include "AppPaths.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "MachineTimer.h"
#include "Version.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaEnum>
#include <QSettings>
#include <QStringList>

PowerMonitor_c PowerMonitor;

const QString PowerMonitor_c::fileName = QStringLiteral("PowerMonitorData.ini");

namespace {

struct struct_SettingsData {
    QString KeyName;
    QVariant DefaultValue;
};

// The enumerators index PowerSettingsKeys and POWER_MAX gives its size, so a new key needs an
// enumerator and a table row at the same position.
enum class PowerKey { POWER_FIRST = 0, POWER_STATE_ON_TIME, POWER_STATE_OFF_TIME, POWER_ON_CYCLES, POWER_OFF_CYCLES,
                      POWER_ON_CURRENT_TIME, POWER_LAST_STAMP, POWER_ON_DATE, POWER_MODE, POWER_MAX };

// The defaults go into the file where init() finds a key missing. PowerFirst starts as true, which
// is how handlePowerUp() recognises a new file.
const struct_SettingsData PowerSettingsKeys[int(PowerKey::POWER_MAX)] = {
    {QStringLiteral("PowerFirst"), true},
    {QStringLiteral("PowerOnTime"), 0},
    {QStringLiteral("PowerOffTime"), 0},
    {QStringLiteral("PowerOnCycles"), 0},
    {QStringLiteral("PowerOffCycles"), 0},
    {QStringLiteral("PowerOnCurTime"), 0},
    {QStringLiteral("PowerLastTimeStamp"), 0},
    {QStringLiteral("PowerOnDate"), QStringLiteral(" ")},
    {QStringLiteral("PowerMode"), 0},
};

const QString &key(PowerKey k) { return PowerSettingsKeys[int(k)].KeyName; }

// A value without an enumerator gives a null key, which turns into an empty string in the log
// line.
QString modeName(PowerMonitor_c::enum_PowerMode mode)
{
    return QString::fromLatin1(QMetaEnum::fromType<PowerMonitor_c::enum_PowerMode>().valueToKey(mode));
}

// Seconds from one moment to a later one; 0 when the later one is not later
// (a clock set back) or either is unknown.
quint32 secondsBetween(const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    const qint64 s = from.secsTo(to);
    // Capped before narrowing: a span too long for 32 bits stays at the maximum instead of
    // wrapping to a small number.
    return s > 0 ? quint32(qMin<qint64>(s, 0xFFFFFFFF)) : 0;
}

} // namespace

PowerMonitor_c::PowerMonitor_c(QObject *parent)
    : QObject(parent)
{
}

void PowerMonitor_c::init()
{
    // Once, however often init() runs (the machine model reports the mode as
    // a plain number: it cannot name this class).
    if (!m_pinConnection)
        m_pinConnection = connect(&ControlBoard, &ControlBoard_c::sig_LowPowerModeDetectPinLevelRx, this,
                                  [this](int mode) { slot_LowPowerModeDetectPinLevelRx(enum_PowerMode(mode)); });
    // Base of getCurrentRunTime(). It has to be set before handlePowerUp(), whose saveSettings()
    // already writes the run time.
    m_StartDateTime = DateTime.getCurrentTime();
    m_MachineFilePath = AppPaths.machineDataWorkingGet(false) + fileName;
    delete m_ptrSettings;
    m_ptrSettings = new QSettings(m_MachineFilePath, QSettings::IniFormat, this);
    // Existing values are left alone, so the lifetime totals survive and a key added to the table
    // later gets its default in an old file.
    for (const struct_SettingsData &row : PowerSettingsKeys) {
        if (!m_ptrSettings->contains(row.KeyName))
            m_ptrSettings->setValue(row.KeyName, row.DefaultValue);
    }
    m_ptrSettings->sync();
    // Just the two real supply modes are restored as acknowledged. A stored POWER_MODE_NA becomes
    // undefined, so on a capable board the next known pin level is adopted without asking for
    // confirmation.
    const quint16 mode = quint16(m_ptrSettings->value(key(PowerKey::POWER_MODE), 0).toUInt());
    m_Mode20AmpAckd = (mode == POWER_MODE_30AMP || mode == POWER_MODE_20AMP) ? enum_PowerMode(mode) : POWER_MODE_UNDEFINED;
    // Needs the open store and the start time from above. It runs on each init() call, so calling
    // init() again books another off and on period.
    handlePowerUp();
    if (!mptr_Timer) {
        mptr_Timer = new MachineTimer_c(this);
        connect(mptr_Timer, &MachineTimer_c::timeout, this, &PowerMonitor_c::slotUpdate);
    }
    m_FileSyncCnt = 0;
    mptr_Timer->start(updatePeriodMs);
}

qint32 PowerMonitor_c::getCurrentRunTime() const
{
    // Capped to the largest signed value, so the result cannot turn negative in the conversion.
    return qint32(qMin<quint32>(secondsBetween(m_StartDateTime, DateTime.getCurrentTime()), 0x7FFFFFFF));
}

void PowerMonitor_c::loadSettings()
{
    m_TotalOnTime = m_ptrSettings->value(key(PowerKey::POWER_STATE_ON_TIME), 0).toUInt();
    m_TotalOffTime = m_ptrSettings->value(key(PowerKey::POWER_STATE_OFF_TIME), 0).toUInt();
    m_OnCycles = m_ptrSettings->value(key(PowerKey::POWER_ON_CYCLES), 0).toUInt();
    m_OffCycles = m_ptrSettings->value(key(PowerKey::POWER_OFF_CYCLES), 0).toUInt();
    m_CurrentRunTime = m_ptrSettings->value(key(PowerKey::POWER_ON_CURRENT_TIME), 0).toInt();
    // logEndEvent() takes the run time as unsigned; a negative number from the file would show up
    // there as a huge one.
    if (m_CurrentRunTime < 0)
        m_CurrentRunTime = 0;
    m_LastTimeStamp = m_ptrSettings->value(key(PowerKey::POWER_LAST_STAMP)).toDateTime();
}

// The run time is worked out afresh from the clock, while the totals and the stamp are those of
// the last tick or power-up.
void PowerMonitor_c::saveSettings()
{
    m_ptrSettings->setValue(key(PowerKey::POWER_STATE_ON_TIME), m_TotalOnTime);
    m_ptrSettings->setValue(key(PowerKey::POWER_STATE_OFF_TIME), m_TotalOffTime);
    m_ptrSettings->setValue(key(PowerKey::POWER_ON_CYCLES), m_OnCycles);
    m_ptrSettings->setValue(key(PowerKey::POWER_OFF_CYCLES), m_OffCycles);
    m_ptrSettings->setValue(key(PowerKey::POWER_ON_CURRENT_TIME), getCurrentRunTime());
    m_ptrSettings->setValue(key(PowerKey::POWER_LAST_STAMP), m_LastTimeStamp);
    m_ptrSettings->sync();
}

// With 5 on and 4 off periods stored and a last stamp of 10:00, a start at 10:30 logs: end of on
// period 5, begin of off period 5, end of off period 5 with 1800 seconds, begin of on period 6.
// The rows take their numbers from the counters, so the order of increments and log calls matters.
void PowerMonitor_c::handlePowerUp()
{
    const QDateTime now = DateTime.getCurrentTime();
    if (m_ptrSettings->value(key(PowerKey::POWER_FIRST), true).toBool()) {
        // Written to the file at once, so that the next start takes the other branch and keeps the
        // totals.
        m_ptrSettings->setValue(key(PowerKey::POWER_FIRST), false);
        m_ptrSettings->setValue(key(PowerKey::POWER_ON_DATE), DateTime.getCurrentDate());
        m_ptrSettings->sync();
        m_TotalOnTime = 0;
        m_TotalOffTime = 0;
        m_OffCycles = 0;
        m_OnCycles = 1;
        m_LastTimeStamp = now;
        m_CurrentRunTime = 0;
        saveSettings();
        logBeginEvent(true, 0);
    } else {
        loadSettings();
        // Logged before any counter moves: the row belongs to the period of the previous run, with
        // its saved run time and total.
        logEndEvent(true, quint32(m_CurrentRunTime));
        m_CurrentRunTime = 0;
        m_OffCycles += 1;
        logBeginEvent(false, 0);
        // Measured from the last saved stamp, so running time after the last save counts as off
        // time.
        const quint32 off = secondsBetween(m_LastTimeStamp, now);
        m_CurrentRunTime = qint32(qMin<quint32>(off, 0x7FFFFFFF));
        m_TotalOffTime += off;
        m_LastTimeStamp = now;
        logEndEvent(false, off);
        m_CurrentRunTime = 0;
        m_OnCycles += 1;
        logBeginEvent(true, 0);
        saveSettings();
    }
    // The log rows are written on each init(), but the machine event goes out once in the life of
    // this object.
    if (!m_powerUpEventIssued) {
        m_powerUpEventIssued = true;
        EventManager.issueMachineEventOn(DRAVEL_EVENT_ID_POWER);
    }
}

// Adds the growth of the run time since the previous tick: from 120 to 180 seconds adds 60. After
// a clock set back the shorter run time becomes the new base, so a fall from 600 to 300 adds
// nothing and a following 360 adds 60 again.
void PowerMonitor_c::slotUpdate()
{
    const qint32 prev = m_CurrentRunTime;
    m_LastTimeStamp = DateTime.getCurrentTime();
    m_CurrentRunTime = getCurrentRunTime();
    // A clock set back makes the run time shorter: nothing is taken off.
    if (m_CurrentRunTime > prev)
        m_TotalOnTime += quint32(m_CurrentRunTime - prev);
    emit powerOnTimeChanged();
    // With syncTicks at 16, ticks 1 to 15 count up and the 16th saves, about every 16 minutes at
    // the one-minute period.
    if (m_FileSyncCnt + 1 < syncTicks) {
        m_FileSyncCnt += 1;
    } else {
        m_FileSyncCnt = 0;
        saveSettings();
    }
}

// Splits into whole units and drops the seconds: 93784 gives 26 total hours, hence 1 day, 2 hours
// and 3 minutes. Parts that are zero are left out; the early return below ensures that at least
// one remains.
QString PowerMonitor_c::formatElapsedTimeFromSeconds(quint32 seconds)
{
    const quint32 totalMinutes = seconds / 60;
    if (totalMinutes == 0)
        return QCoreApplication::translate("PowerMonitor_c", "Less than one minute");
    const quint32 totalHours = seconds / 3600;
    const quint32 days = seconds / 86400;
    const quint32 hours = days > 0 ? totalHours % 24 : totalHours;
    const quint32 minutes = totalHours > 0 ? totalMinutes % 60 : totalMinutes;
    QStringList pieces;
    const auto piece = [&pieces](quint32 n, const char *text) {
        if (n > 0)
            pieces << QString::number(n) + QLatin1Char(' ') + QCoreApplication::translate("PowerMonitor_c", text, nullptr, int(n));
    };
    piece(days, " day(s), %n");
    piece(hours, " hour(s), %n");
    piece(minutes, " minute(s), %n");
    return pieces.join(QStringLiteral(", "));
}

QString PowerMonitor_c::getPowerOnDate() const
{
    // Empty until init() has opened the store.
    return m_ptrSettings ? m_ptrSettings->value(key(PowerKey::POWER_ON_DATE)).toString() : QString();
}

bool PowerMonitor_c::getPowerModeNeedsAck() const
{
    // The active notices themselves are the record of an open confirmation; no separate flag has
    // to be kept in step with them.
    return EventManager.isActive(DRAVEL_EVENT_ID_LOW_POWER_MODE_SETTING_30A)
           || EventManager.isActive(DRAVEL_EVENT_ID_LOW_POWER_MODE_SETTING_20A);
}

void PowerMonitor_c::storeMode(enum_PowerMode mode, const char *where)
{
    // Synced at once, so an acknowledged mode is there for init() to restore after a power cut.
    if (m_ptrSettings) {
        m_ptrSettings->setValue(key(PowerKey::POWER_MODE), int(mode));
        m_ptrSettings->sync();
    }
    qDebug().noquote() << QStringLiteral("PowerMonitor_c::%1() - Power Mode Switch saved - ").arg(QLatin1String(where)) + modeName(mode);
}

void PowerMonitor_c::clearNotices()
{
    EventManager.deActivate(DRAVEL_EVENT_ID_LOW_POWER_MODE_SETTING_30A);
    EventManager.deActivate(DRAVEL_EVENT_ID_LOW_POWER_MODE_SETTING_20A);
}

// Example with 30 A acknowledged: a 20 A level becomes pending and raises the 20 A notice, while
// the acknowledged mode and the file stay at 30 A. If the level returns to 30 A, the code at the
// end clears the notice and sets pending back; otherwise acknowledgeLowPowerMode() takes 20 A
// over.
void PowerMonitor_c::slot_LowPowerModeDetectPinLevelRx(PowerMonitor_c::enum_PowerMode mode)
{
    const enum_PowerMode ackd = m_Mode20AmpAckd;
    // The service screens show the mode and the confirmation: they are told
    // whenever either changes, also where no notice is raised.
    const bool neededAck = getPowerModeNeedsAck();
    // Both old values are captured before anything changes, as tellScreens() compares against
    // them.
    const enum_PowerMode pending = m_Mode20AmpPending;
    const auto tellScreens = [this, neededAck, pending] {
        if (getPowerModeNeedsAck() != neededAck || m_Mode20AmpPending != pending)
            emit mode20AmpChanged();
    };
    if (!ControlBoard.lowPowerModeCapableGet()) {
        clearNotices();
        if (m_Mode20AmpAckd != POWER_MODE_NA) {
            m_Mode20AmpAckd = POWER_MODE_NA;
            storeMode(POWER_MODE_NA, "slot_LowPowerModeDetectPinLevelRx");
        }
        m_Mode20AmpPending = POWER_MODE_NA;
        tellScreens();
        return;
    }
    // An undefined reading does not disturb a known mode or a notice that is waiting.
    if (mode == POWER_MODE_UNDEFINED && ackd != POWER_MODE_UNDEFINED)
        return;
    if (mode != ackd && mode != POWER_MODE_UNDEFINED) {
        m_Mode20AmpPending = mode;
        // With nothing acknowledged yet there is no change to confirm: the first known level is
        // adopted and stored directly.
        if (ackd == POWER_MODE_UNDEFINED) {
            m_Mode20AmpAckd = mode;
            clearNotices();
            storeMode(mode, "slot_LowPowerModeDetectPinLevelRx");
        } else if (mode == POWER_MODE_20AMP) {
            // The opposite notice goes first, so the two are not active together.
            EventManager.deActivate(DRAVEL_EVENT_ID_LOW_POWER_MODE_SETTING_30A);
            EventManager.activate(DRAVEL_EVENT_ID_LOW_POWER_MODE_SETTING_20A);
        } else {
            EventManager.deActivate(DRAVEL_EVENT_ID_LOW_POWER_MODE_SETTING_20A);
            EventManager.activate(DRAVEL_EVENT_ID_LOW_POWER_MODE_SETTING_30A);
        }
        emit mode20AmpChanged();
        return;
    }
    // Reached when the level equals the acknowledged mode, or when both are undefined.
    clearNotices();
    if (m_Mode20AmpPending != ackd)
        m_Mode20AmpPending = ackd;
    tellScreens();
}

void PowerMonitor_c::acknowledgeLowPowerMode()
{
    // Nothing is waiting: no level was seen yet, or it is the acknowledged one already.
    if (m_Mode20AmpPending == POWER_MODE_UNDEFINED || m_Mode20AmpPending == m_Mode20AmpAckd)
        return;
    m_Mode20AmpAckd = m_Mode20AmpPending;
    clearNotices();
    storeMode(m_Mode20AmpAckd, "acknowledgeLowPowerMode");
    emit mode20AmpChanged();
}

// The value column holds the total before the new period adds to it; the begin row of an on period
// also records the software version.
void PowerMonitor_c::logBeginEvent(bool on, quint32 runTime)
{
    if (on)
        EventLog.add(DRAVEL_EVENT_ID_POWER, EventLog_c::TRIGGER_BEGIN, int(m_OnCycles), runTime, QStringLiteral("On"),
                     QString::number(m_TotalOnTime), QString(), QStringLiteral("Disp: ") + AppVersion.getVersion());
    else
        EventLog.add(DRAVEL_EVENT_ID_POWER, EventLog_c::TRIGGER_BEGIN, int(m_OffCycles), runTime, QStringLiteral("Off"),
                     QString::number(m_TotalOffTime), QString(), QString());
}

void PowerMonitor_c::logEndEvent(bool on, quint32 runTime)
{
    if (on)
        EventLog.add(DRAVEL_EVENT_ID_POWER, EventLog_c::TRIGGER_END, int(m_OnCycles), runTime, QStringLiteral("On"),
                     QString::number(m_TotalOnTime), QString(), QString());
    else
        EventLog.add(DRAVEL_EVENT_ID_POWER, EventLog_c::TRIGGER_END, int(m_OffCycles), runTime, QStringLiteral("Off"),
                     QString::number(m_TotalOffTime), QString(), QString());
}
