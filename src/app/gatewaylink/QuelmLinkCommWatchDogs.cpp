// The two connection watchdogs: the serial one, fed by the gateway's
// connection management, and the cloud one, fed by every gateway status
// that reports the cloud connected. A trip power-resets the gateway,
// counts in "connectionData.ini" and is reported to the cloud (element 849)
// once the gateway shows the cloud connected again.

#include "QuelmLinkComm.h"

#include "AppPaths.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Settings.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QSettings>
#include <QTimer>

namespace {

// The day has no leading zero but the time fields do: 5 March 2024, 07:08:09 becomes "Tue Mar 5
// 07:08:09 2024".
const QString kTimestampFormat = QStringLiteral("ddd MMM d HH:mm:ss yyyy");

// The text date form: English three-letter weekday and month, day, time, year.
QString timestampText(const QDateTime &when)
{
    // The C locale keeps the names English whatever language the system runs in, so parseTimestamp
    // can read the text back after a language change.
    return QLocale::c().toString(when, kTimestampFormat);
}

// Tries the format written by timestampText first and then Qt's own text form. Empty or unreadable
// text gives an invalid QDateTime, which sendTriggerNow reports as "no time".
QDateTime parseTimestamp(const QString &text)
{
    QDateTime when = QLocale::c().toDateTime(text, kTimestampFormat);
    if (!when.isValid())
        when = QDateTime::fromString(text, Qt::TextDate);
    return when;
}

} // namespace

// Anything other than the cloud value falls to the serial group, so the setters check the
// subsystem before a key is built from it.
QString QuelmLinkComm_c::settingsPrefix(enum_WD_SUBSYS subsystem)
{
    return subsystem == SUBSYS_WD_CLOUD ? QStringLiteral("DataCloudConnWD/") : QStringLiteral("SerialConnWD/");
}

// Counters and pending flags live under these keys in connectionData.ini, apart from the settings
// store that uses settingsPrefix.
QString QuelmLinkComm_c::countersPrefix(enum_WD_SUBSYS subsystem)
{
    return subsystem == SUBSYS_WD_CLOUD ? QStringLiteral("QLDataCloudConnWD/") : QStringLiteral("QLSerialConnWD/");
}

// Unlike the prefix helpers, this does not treat an unknown subsystem as serial: it returns null,
// and the setters test the pointer before use.
WatchDog_c *QuelmLinkComm_c::watchDog(enum_WD_SUBSYS subsystem) const
{
    return subsystem == SUBSYS_WD_CLOUD ? m_DataCloudConnectionWD : subsystem == SUBSYS_WD_SERIAL ? m_SerialConnectionWD : nullptr;
}

namespace {
// A watchdog without a time-out (never configured) does not run: it would
// trip, and power-reset the gateway, on every pass of the event loop.
WatchDog_c::enum_WDMode modeInForce(WatchDog_c::enum_WDMode mode, unsigned int timeoutMs)
{
    return timeoutMs == 0 ? WatchDog_c::Mode_Off : mode;
}
} // namespace

// Creates the settings with their watchdogs, then the counters with their save timer. Each half is
// guarded by its own pointer, so a repeated call neither builds a second set nor connects the
// slots twice.
void QuelmLinkComm_c::loadWatchDogs()
{
    if (!m_QuelmLinkConnWdSettings) {
        m_QuelmLinkConnWdSettings = new Settings_c(false, this);
        m_QuelmLinkConnWdSettings->loadSettings(QStringLiteral("QuelmLinkCommWDSettings"), QString());
        for (enum_WD_SUBSYS s : {SUBSYS_WD_CLOUD, SUBSYS_WD_SERIAL}) {
            const QString prefix = settingsPrefix(s);
            const uint mode = m_QuelmLinkConnWdSettings->getValue(prefix + QStringLiteral("Mode"), 0).toUInt();
            // A stored number outside the enum range counts as off instead of being cast to a mode
            // that does not exist.
            m_WDMode[s] = mode < WatchDog_c::Mode_Max ? WatchDog_c::enum_WDMode(mode) : WatchDog_c::Mode_Off;
            m_WDTimeout[s] = m_QuelmLinkConnWdSettings->getValue(prefix + QStringLiteral("TimeoutMs"), 0).toUInt();
            m_WDDuration[s] = m_QuelmLinkConnWdSettings->getValue(prefix + QStringLiteral("DurationMs"), 0).toUInt();
        }
        // The watchdog gets the mode in force, while m_WDMode keeps the configured one. With a
        // stored mode but a time-out of 0 it starts off, and setConnectionWatchDogTimeout brings
        // the kept mode in later.
        m_DataCloudConnectionWD = new WatchDog_c(m_WDTimeout[SUBSYS_WD_CLOUD],
                                                 modeInForce(m_WDMode[SUBSYS_WD_CLOUD], m_WDTimeout[SUBSYS_WD_CLOUD]), true, this);
        m_DataCloudConnectionWD->setObjectName(QStringLiteral("DataCloudConnectionWD"));
        m_SerialConnectionWD = new WatchDog_c(m_WDTimeout[SUBSYS_WD_SERIAL],
                                              modeInForce(m_WDMode[SUBSYS_WD_SERIAL], m_WDTimeout[SUBSYS_WD_SERIAL]), true, this);
        m_SerialConnectionWD->setObjectName(QStringLiteral("SerialConnectionWD"));
        // A direct connection runs the trip inside the emission of sig_Reset, in the emitting
        // thread, without waiting for an event loop.
        connect(m_DataCloudConnectionWD, &WatchDog_c::sig_Reset, this, &QuelmLinkComm_c::slot_DataCloudWDReset, Qt::DirectConnection);
        connect(m_SerialConnectionWD, &WatchDog_c::sig_Reset, this, &QuelmLinkComm_c::slot_SerialWDReset, Qt::DirectConnection);
    }
    if (!m_WDResetSettingsData) {
        m_WDResetSettingsData = new QSettings(AppPaths.machineDataWorkingGet(false) + QStringLiteral("connectionData.ini"),
                                              QSettings::IniFormat, this);
        // Pending flags outlast a restart: a trip not yet reported is picked up here and sent on
        // the next connected ID_LOGGER_STATUS.
        for (enum_WD_SUBSYS s : {SUBSYS_WD_CLOUD, SUBSYS_WD_SERIAL})
            m_WDTriggerPending[s] = m_WDResetSettingsData->value(countersPrefix(s) + QStringLiteral("TriggerPending"), false).toBool();
        // Without a stored key the count keeps the value it already has.
        if (m_WDResetSettingsData->contains(m_keyFlowPauseCount))
            m_flowPauseCount = m_WDResetSettingsData->value(m_keyFlowPauseCount).toUInt();
        m_lastFlowPauseCount = m_flowPauseCount;
        mptr_timerSaveFlowPauseCount = new QTimer;
        connect(mptr_timerSaveFlowPauseCount, &QTimer::timeout, this, &QuelmLinkComm_c::saveFlowPauseCount);
        mptr_timerSaveFlowPauseCount->start(FLOW_PAUSE_SAVE_MS);
    }
}

// ---------------------------------------------------------------- gateway status

void QuelmLinkComm_c::processLoggerStatus(const struct_QUELMLinkMsg &msg)
{
    // Both status elements share one layout but have separate edges, so one reporting the cloud
    // does not swallow the event of the other. It is a reference: the assignments below change the
    // chosen member.
    bool &edge = msg.ElementID == ID_LOGGER_STATUS ? m_cloudConnectedEdge273 : m_cloudConnectedEdge729;
    // Bits 4 and 5 of the second byte hold the cloud state, and only 2 means connected: 0x20 gives
    // 2, 0x10 gives 1 and is not connected. A frame under two bytes counts as not connected.
    const bool cloudConnected = msg.DataLength >= 2 && ((msg.Data[1] >> 4) & 0x03) == 2;
    if (!cloudConnected) {
        // Clearing the edge lets the next connected status raise the event again. The watchdog is
        // not fed on this path, so its time-out keeps running.
        edge = false;
        return;
    }
    // Fed on every connected status of either element, not just on the change, because a steady
    // connection must hold off the trip.
    if (m_DataCloudConnectionWD)
        m_DataCloudConnectionWD->serviceWD();
    if (msg.ElementID == ID_LOGGER_STATUS) {
        for (enum_WD_SUBSYS s : {SUBSYS_WD_CLOUD, SUBSYS_WD_SERIAL}) {
            if (!m_WDTriggerPending.value(s))
                continue;
            // The flag is cleared and written out before the report goes, so a restart in between
            // cannot send the same trip twice.
            m_WDTriggerPending[s] = false;
            if (m_WDResetSettingsData) {
                m_WDResetSettingsData->setValue(countersPrefix(s) + QStringLiteral("TriggerPending"), false);
                m_WDResetSettingsData->sync();
            }
            sendTriggerNow(s);
        }
        if (!edge)
            EventManager.issueMachineEventOn(QStringLiteral("QUELMlinkDataCloudConnected"));
    } else if (!edge) {
        EventManager.issueMachineEventOn(QStringLiteral("QUELMlinkFTCloudConnected"));
    }
    edge = true;
}

// ---------------------------------------------------------------- trips

void QuelmLinkComm_c::slot_DataCloudWDReset() { watchDogTrip(SUBSYS_WD_CLOUD); }

void QuelmLinkComm_c::slot_SerialWDReset() { watchDogTrip(SUBSYS_WD_SERIAL); }

// The trip is recorded and synced before the power reset, so the count, time and pending flag are
// already on file when the gateway goes down. The report itself waits for processLoggerStatus.
void QuelmLinkComm_c::watchDogTrip(enum_WD_SUBSYS subsystem)
{
    const QString prefix = countersPrefix(subsystem);
    m_WDTriggerPending[subsystem] = true;
    if (m_WDResetSettingsData) {
        m_WDResetSettingsData->setValue(prefix + QStringLiteral("TriggerPending"), true);
        m_WDResetSettingsData->setValue(prefix + QStringLiteral("LastTimestamp"), timestampText(QDateTime::currentDateTime()));
        // The count is read back from the file, so it carries on over restarts; a missing key
        // starts at 0 and the first trip stores 1.
        m_WDResetSettingsData->setValue(prefix + QStringLiteral("ResetCount"),
                                        m_WDResetSettingsData->value(prefix + QStringLiteral("ResetCount"), 0).toInt() + 1);
        m_WDResetSettingsData->sync();
    }
    gatewayPowerReset(m_WDDuration.value(subsystem));
    // Without the counters file the event row still appears, with count 0 and an empty time.
    const int count = m_WDResetSettingsData ? m_WDResetSettingsData->value(prefix + QStringLiteral("ResetCount"), 0).toInt() : 0;
    const QString stamp = m_WDResetSettingsData ? m_WDResetSettingsData->value(prefix + QStringLiteral("LastTimestamp")).toString() : QString();
    const QString na = QStringLiteral("N/A");
    EventLog.add(subsystem == SUBSYS_WD_CLOUD ? QStringLiteral("QUELMlinkCloudWatchDog") : QStringLiteral("QUELMlinkSerialWatchDog"),
                 EventLog_c::TRIGGER_CHANGE, count, 0, stamp, na, na, na);
}

// Sends the stored count and time on demand. The pending flag is left alone, so a waiting trip is
// still reported by processLoggerStatus.
void QuelmLinkComm_c::sendConnectionWDTrigger(enum_WD_SUBSYS subsystem)
{
    if (subsystem != SUBSYS_WD_CLOUD && subsystem != SUBSYS_WD_SERIAL)
        return;
    inTransportThread([this, subsystem] { sendTriggerNow(subsystem); });
}

void QuelmLinkComm_c::sendTriggerNow(enum_WD_SUBSYS subsystem)
{
    const QString prefix = countersPrefix(subsystem);
    const int count = m_WDResetSettingsData ? m_WDResetSettingsData->value(prefix + QStringLiteral("ResetCount"), 0).toInt() : 0;
    const QDateTime when = m_WDResetSettingsData
                               ? parseTimestamp(m_WDResetSettingsData->value(prefix + QStringLiteral("LastTimestamp")).toString())
                               : QDateTime();
    // Byte 0 is the subsystem, bytes 1 to 6 the time of the last trip and bytes 7 and 8 the count,
    // high byte first: 300 goes out as 1, 44. The time bytes stay 255 when no valid time is
    // stored.
    quint8 data[9] = {quint8(subsystem), 255, 255, 255, 255, 255, 255, quint8(count >> 8), quint8(count)};
    if (when.isValid()) {
        // The year must fit one byte: 2024 is sent as 24.
        data[1] = quint8(when.date().year() % 2000);
        data[2] = quint8(when.date().month());
        data[3] = quint8(when.date().day());
        data[4] = quint8(when.time().hour());
        data[5] = quint8(when.time().minute());
        data[6] = quint8(when.time().second());
    }
    txFormattedMsg(QL_MSG_DATA, ID_CONNECTION_WATCHDOG_TRIGGER, sizeof data, data, false);
}

// ---------------------------------------------------------------- remote settings

void QuelmLinkComm_c::storeWatchDogSetting(enum_WD_SUBSYS subsystem, const QString &key, const QVariant &value)
{
    // Without a settings store the new value still applies in memory, since the callers set their
    // member first.
    if (!m_QuelmLinkConnWdSettings)
        return;
    m_QuelmLinkConnWdSettings->setValue(settingsPrefix(subsystem) + key, value);
    m_QuelmLinkConnWdSettings->saveModified(false);
    m_QuelmLinkConnWdSettings->sync();
}

// An unknown subsystem or mode is dropped and the old value stays. The cast to uint lets a single
// comparison also reject negative values.
void QuelmLinkComm_c::setConnectionWatchDogMode(enum_WD_SUBSYS subsystem, WatchDog_c::enum_WDMode mode)
{
    if ((subsystem != SUBSYS_WD_CLOUD && subsystem != SUBSYS_WD_SERIAL) || uint(mode) > WatchDog_c::Mode_SingleShot)
        return;
    inTransportThread([this, subsystem, mode] {
        // Keeps the requested mode even if modeInForce holds the watchdog off for want of a
        // time-out.
        m_WDMode[subsystem] = mode;
        storeWatchDogSetting(subsystem, QStringLiteral("Mode"), quint8(mode));
        if (WatchDog_c *wd = watchDog(subsystem))
            wd->setMode(modeInForce(mode, m_WDTimeout.value(subsystem)));
    });
}

// Both limits are themselves accepted; a value outside them changes nothing, in memory or in the
// store.
void QuelmLinkComm_c::setConnectionWatchDogTimeout(enum_WD_SUBSYS subsystem, unsigned int timeoutMs)
{
    if ((subsystem != SUBSYS_WD_CLOUD && subsystem != SUBSYS_WD_SERIAL) || timeoutMs < WD_TIMEOUT_MIN_MS
        || timeoutMs > WD_TIMEOUT_MAX_MS)
        return;
    inTransportThread([this, subsystem, timeoutMs] {
        m_WDTimeout[subsystem] = timeoutMs;
        storeWatchDogSetting(subsystem, QStringLiteral("TimeoutMs"), timeoutMs);
        if (WatchDog_c *wd = watchDog(subsystem)) {
            // The mode held back for want of a time-out comes into force.
            if (wd->mode() != m_WDMode.value(subsystem))
                wd->setMode(m_WDMode.value(subsystem));
            wd->setTimeout(timeoutMs);
        }
    });
}

// No watchdog call is needed: watchDogTrip reads the duration at the moment of a trip, so a new
// value applies from the next one.
void QuelmLinkComm_c::setConnectionWatchDogDuration(enum_WD_SUBSYS subsystem, unsigned int durationMs)
{
    if ((subsystem != SUBSYS_WD_CLOUD && subsystem != SUBSYS_WD_SERIAL) || durationMs < WD_DURATION_MIN_MS
        || durationMs > WD_DURATION_MAX_MS)
        return;
    inTransportThread([this, subsystem, durationMs] {
        m_WDDuration[subsystem] = durationMs;
        storeWatchDogSetting(subsystem, QStringLiteral("DurationMs"), durationMs);
    });
}

// The lambda writes to a local by reference, so the getters here rely on inTransportThread
// returning only after it has run.
WatchDog_c::enum_WDMode QuelmLinkComm_c::connectionWatchDogMode(enum_WD_SUBSYS subsystem)
{
    WatchDog_c::enum_WDMode mode = WatchDog_c::Mode_Off;
    inTransportThread([&] { mode = m_WDMode.value(subsystem, WatchDog_c::Mode_Off); });
    return mode;
}

// A subsystem without an entry reads as 0, the same as a time-out that was never configured.
unsigned int QuelmLinkComm_c::connectionWatchDogTimeout(enum_WD_SUBSYS subsystem)
{
    unsigned int value = 0;
    inTransportThread([&] { value = m_WDTimeout.value(subsystem); });
    return value;
}

unsigned int QuelmLinkComm_c::connectionWatchDogDuration(enum_WD_SUBSYS subsystem)
{
    unsigned int value = 0;
    inTransportThread([&] { value = m_WDDuration.value(subsystem); });
    return value;
}

// True from a trip until the report is handed over on the next connected ID_LOGGER_STATUS.
bool QuelmLinkComm_c::connectionWatchDogTriggerPending(enum_WD_SUBSYS subsystem)
{
    bool value = false;
    inTransportThread([&] { value = m_WDTriggerPending.value(subsystem); });
    return value;
}
