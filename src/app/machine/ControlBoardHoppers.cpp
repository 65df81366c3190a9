// Bean hoppers: level reports, the empty alarms and their suppression while
// a hopper is off the machine, level monitoring settings, and the
// calibration thresholds confirmed by the board's echo.

#include "ControlBoard.h"

#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "Model.h"
#include "Settings.h"

#include <QDebug>
#include <QMutex>

#include <cstdio>

namespace {
// The lock sits on the heap and is built at the first call, so it remains usable while other
// static objects are torn down at exit. It is recursive, so a thread that already holds it may
// lock it again without blocking itself.
QMutex &gHopperSuppressionMutex()
{
    static auto *mutex = new QMutex(QMutex::Recursive); // never destroyed
    return *mutex;
}

// Maps a hopper index to its alarm id in the order left, center, right. The index is not checked
// here, so callers must pass 0 to 2. The pointer table is local but the ids it points to are not,
// so the returned reference outlives the call.
const QString &emptyEvent(int h)
{
    const QString *events[] = {&DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY, &DRAVEL_EVENT_ID_CENTER_BEAN_HOPPER_EMPTY,
                               &DRAVEL_EVENT_ID_RIGHT_BEAN_HOPPER_EMPTY};
    return *events[h];
}

const QString &notDetectedEvent(int h)
{
    const QString *events[] = {&DRAVEL_EVENT_ID_LEFT_HOPPER_NOT_DETECTED, &DRAVEL_EVENT_ID_CENTER_HOPPER_NOT_DETECTED,
                               &DRAVEL_EVENT_ID_RIGHT_HOPPER_NOT_DETECTED};
    return *events[h];
}
} // namespace

// Settings key of one hopper's monitoring switch. As with the event tables, h must already be
// within 0 to 2; the public getter and setter test the range before calling.
const QString &ControlBoard_c::hopperMonitoringKey(int h) const
{
    const QString *keys[] = {&keyLeftHopperMonitoringEnabled, &keyCenterHopperMonitoringEnabled, &keyRightHopperMonitoringEnabled};
    return *keys[h];
}

const QString &ControlBoard_c::hopperThresholdKey(int h) const
{
    const QString *keys[] = {&keyLeftHopperADCThreshold, &keyCenterHopperADCThreshold, &keyRightHopperADCThreshold};
    return *keys[h];
}

// The hopperEnabled service is optional. With none installed every position counts as enabled, so
// the empty alarm still works.
bool ControlBoard_c::hopperPositionEnabled(int h) const
{
    return !m_services.hopperEnabled || m_services.hopperEnabled(h);
}

// Stores the report, then decides on the empty alarm in three cases: monitoring off clears it, an
// empty hopper in an enabled position may raise it, and whatever else is reported clears it. An
// empty report for a disabled position therefore lands in the clearing case.
void ControlBoard_c::slot_HopperLevelReceived(quint8 hopper, quint16 status, quint16 data)
{
    // The center index is only accepted on models that have that hopper. This test also guards the
    // array access below, since the index comes straight from the message.
    const bool handled = hopper == HOPPER_LEFT || hopper == HOPPER_RIGHT || (hopper == HOPPER_CENTER && Model.hasCenterBeanHopper());
    if (handled) {
        struct_HopperData &h = m_hopperData[hopper];
        h.ADCValue = data;
        h.levelStatus = enum_HopperLevelStatus(status);
        const QString &empty = emptyEvent(hopper);
        if (!h.monitoringEnabled) {
            if (EventManager.isActive(empty)) {
                EventManager.deActivate(empty);
                suppressHopperLevelAlarm(hopper, false);
            }
        } else if (status == HOPPER_LEVEL_EMPTY && hopperPositionEnabled(hopper)) {
            // An empty reading while the hopper is reported missing says nothing about beans, so
            // suppression is switched on first and the next test then holds the alarm back. The
            // flag outlives the missing state until a release timeout or a clearing report resets
            // it.
            if (EventManager.isActive(notDetectedEvent(hopper)))
                suppressHopperLevelAlarm(hopper, true);
            // An acknowledged alarm is not raised again by repeated empty reports. It can return
            // only after a report from the clearing case below has ended it.
            if (!EventManager.isActive(empty) && !h.suppressLevelAlarm && !EventManager.isAcknowledged(empty))
                EventManager.activate(empty);
        } else if (EventManager.isActive(empty) || EventManager.isAcknowledged(empty)) {
            EventManager.deActivate(empty);
            suppressHopperLevelAlarm(hopper, false);
        }
    }
    // Emitted for every report, including one whose index was not accepted and changed nothing.
    emit sig_HopperLevelReceived();
}

ControlBoard_c::enum_HopperLevelStatus ControlBoard_c::hopperLevelStatusGet(int hopper) const
{
    return hopper >= HOPPER_LEFT && hopper < HOPPER_MAX ? m_hopperData[hopper].levelStatus : HOPPER_LEVEL_UNSUPPORTED;
}

// Single place where the suppression flag is written, under the mutex. An index out of range is
// ignored, so callers need not test it.
void ControlBoard_c::suppressHopperLevelAlarm(int hopper, bool suppress)
{
    if (hopper < HOPPER_LEFT || hopper >= HOPPER_MAX)
        return;
    QMutexLocker lock(&gHopperSuppressionMutex());
    m_hopperData[hopper].suppressLevelAlarm = suppress;
}

// Starts the hopper's delay instead of lifting the suppression at once. Until the timeout slot
// runs, empty reports still raise no alarm, which gives a refitted hopper time to deliver a fresh
// level.
void ControlBoard_c::slot_HopperSuppressionRelease(quint8 hopper)
{
    MachineTimer_c *timers[] = {&m_HopperSuppressionReleaseTimerLeft, &m_HopperSuppressionReleaseTimerCenter,
                                &m_HopperSuppressionReleaseTimerRight};
    if (hopper < HOPPER_MAX)
        timers[hopper]->start();
}

void ControlBoard_c::slot_HopperSuppressionReleaseTimeoutLeft()
{
    // Stopping the timer first keeps this to one release per start, even if the timer is a
    // repeating one.
    m_HopperSuppressionReleaseTimerLeft.stop();
    suppressHopperLevelAlarm(HOPPER_LEFT, false);
}

void ControlBoard_c::slot_HopperSuppressionReleaseTimeoutCenter()
{
    m_HopperSuppressionReleaseTimerCenter.stop();
    suppressHopperLevelAlarm(HOPPER_CENTER, false);
}

void ControlBoard_c::slot_HopperSuppressionReleaseTimeoutRight()
{
    m_HopperSuppressionReleaseTimerRight.stop();
    suppressHopperLevelAlarm(HOPPER_RIGHT, false);
}

// Reads the settings store, including edits not yet saved into the flags. The alarm logic uses
// m_hopperData[].monitoringEnabled instead, which follows only on save or discard.
bool ControlBoard_c::machSettingsHopperLevelMonitoringGet(uint hopperNumber) const
{
    if (hopperNumber >= HOPPER_MAX || !m_hopperLevelMonitoring)
        return false;
    return m_hopperLevelMonitoring->getValue(hopperMonitoringKey(int(hopperNumber)), false).toBool();
}

void ControlBoard_c::machSettingsHopperLevelMonitoringSet(uint hopperNumber, bool enabled)
{
    // The switch is stored as the text "true" or "false", which toBool() reads back correctly. The
    // signal below goes out even if the index or the missing store prevented the write.
    if (hopperNumber < HOPPER_MAX && m_hopperLevelMonitoring)
        m_hopperLevelMonitoring->setValue(hopperMonitoringKey(int(hopperNumber)), enabled ? QStringLiteral("true") : QStringLiteral("false"));
    emit signalMachSettingsHopperLevelMonitoringChanged();
}

bool ControlBoard_c::machSettingsHopperLevelMonitoringModified() const
{
    return m_hopperLevelMonitoring && m_hopperLevelMonitoring->getModified();
}

// Copies the stored switches into the flags the level slot tests. The store pointer is not
// checked, so callers must do so, as save and discard here both do. A missing key counts as off.
void ControlBoard_c::loadHopperMonitoring()
{
    for (int h = HOPPER_LEFT; h < HOPPER_MAX; ++h)
        m_hopperData[h].monitoringEnabled = m_hopperLevelMonitoring->getValue(hopperMonitoringKey(h), false).toBool();
}

void ControlBoard_c::machSettingsHopperLevelMonitoringSave()
{
    if (!m_hopperLevelMonitoring)
        return;
    m_hopperLevelMonitoring->saveModified(false);
    m_hopperLevelMonitoring->sync();
    // Must follow the save, so that the flags take over the values just written.
    loadHopperMonitoring();
    for (int h = HOPPER_LEFT; h < HOPPER_MAX; ++h) {
        // A hopper whose monitoring is now off loses its alarm here, without waiting for another
        // level report. Acknowledged alarms are ended as well as active ones.
        if (!m_hopperData[h].monitoringEnabled && (EventManager.isActive(emptyEvent(h)) || EventManager.isAcknowledged(emptyEvent(h))))
            EventManager.deActivate(emptyEvent(h));
    }
}

void ControlBoard_c::machSettingsHopperLevelMonitoringDiscardModified()
{
    if (!m_hopperLevelMonitoring)
        return;
    m_hopperLevelMonitoring->discardModified();
    m_hopperLevelMonitoring->sync();
    loadHopperMonitoring();
}

// Returns 0 when the index is out of range, the store is absent or the key does not exist, so 0
// can also mean that no threshold is known.
uint ControlBoard_c::hopperCalThresholdGet(uint hopper) const
{
    uint value = 0;
    if (hopper < HOPPER_MAX && m_hopperCal && m_hopperCal->exists(hopperThresholdKey(int(hopper))))
        value = m_hopperCal->getValue(hopperThresholdKey(int(hopper)), 0).toUInt();
    std::printf("hopperCalThresholdGet : hopper: %u value: %u\n", hopper, value);
    std::fflush(stdout);
    return value;
}

// Checks the value, then puts it both in the store and in calThreshold, the number the board's
// echo is compared with. A refusal returns false and leaves both untouched. Nothing is sent to the
// board from here.
bool ControlBoard_c::hopperCalThresholdSet(uint hopper, const QVariant &value)
{
    bool ok = false;
    const qlonglong v = value.toLongLong(&ok);
    std::printf("hopperCalThresholdSet : hopper: %u value: %lld\n", hopper, v);
    std::fflush(stdout);
    if (hopper >= HOPPER_MAX || !m_hopperCal)
        return false;
    // The board holds 16 bits: a larger value would go out truncated and
    // never match its echo. The store's limits apply where it has them.
    const qlonglong minimum = m_hopperCal->exists(keyHopperADCThresholdMin) ? m_hopperCal->getValue(keyHopperADCThresholdMin, 0).toLongLong() : 0;
    const qlonglong maximum = m_hopperCal->exists(keyHopperADCThresholdMax) ? m_hopperCal->getValue(keyHopperADCThresholdMax, 0).toLongLong()
                                                                            : 65535;
    // A stored maximum of 0 means no upper limit beyond the 16 bits. With limits 100 and 4000, 50
    // and 4500 are refused and 4000 passes; with a maximum of 0, 4500 passes too. Text that is no
    // number fails through ok.
    if (!ok || v < 0 || v > 65535 || v < minimum || (maximum > 0 && v > maximum)) {
        qWarning().noquote() << "hopperCalThresholdSet: refused" << value.toString() << "for hopper" << hopper;
        return false;
    }
    m_hopperCal->setValue(hopperThresholdKey(int(hopper)), uint(v));
    m_hopperData[hopper].calThreshold = quint32(v);
    return true;
}

uint ControlBoard_c::hopperCalThresholdMinGet() const
{
    return m_hopperCal && m_hopperCal->exists(keyHopperADCThresholdMin) ? m_hopperCal->getValue(keyHopperADCThresholdMin, 0).toUInt() : 0;
}

uint ControlBoard_c::hopperCalThresholdMaxGet() const
{
    return m_hopperCal && m_hopperCal->exists(keyHopperADCThresholdMax) ? m_hopperCal->getValue(keyHopperADCThresholdMax, 0).toUInt() : 0;
}

bool ControlBoard_c::hopperCalThreshold_Modified() const
{
    return m_hopperCal && m_hopperCal->getModified();
}

// With no board to answer in demo mode, the stored thresholds are fed to the echo slot as if they
// had come back. Outside demo mode this does nothing.
void ControlBoard_c::simulateHopperEchoInDemo()
{
    if (!demoModeActive())
        return;
    for (uint h = HOPPER_LEFT; h < HOPPER_MAX; ++h)
        slot_HopperCalReceived(quint16(h), hopperCalThresholdGet(h));
}

void ControlBoard_c::hopperCalThreshold_Save()
{
    if (!m_hopperCal)
        return;
    m_hopperCal->saveModified(false);
    m_hopperCal->discardModified();
    // Earlier confirmations no longer hold after a save, so each hopper waits for a new echo. This
    // has to come before the demo echo, which would otherwise have its result wiped.
    for (struct_HopperData &h : m_hopperData)
        h.calVerified = false;
    simulateHopperEchoInDemo();
}

void ControlBoard_c::hopperCalThreshold_DiscardModified()
{
    if (!m_hopperCal)
        return;
    m_hopperCal->discardModified();
    // Brings the expected echo values back in line with the store once the edits are gone. Reading
    // before the discard would pick up the abandoned values.
    for (uint h : {uint(HOPPER_LEFT), uint(HOPPER_RIGHT), uint(HOPPER_CENTER)})
        m_hopperData[h].calThreshold = hopperCalThresholdGet(h);
    simulateHopperEchoInDemo();
}

void ControlBoard_c::hopperCalThreshold_Send(uint hopper, uint value)
{
    qDebug().noquote() << "** ControlBoard_c::hopperCalThreshold_Send ** " << "Hopper: " << hopper << " value: " << value;
    // Payload of three bytes: hopper, then the value with its high byte first. A value of 1000
    // (0x03E8) goes out as 0x03, 0xE8; bits above the 16th are dropped.
    sendToBoard(DL_MSG_DATA, 383, QByteArray(1, char(hopper & 0xFF)) + char((value >> 8) & 0xFF) + char(value & 0xFF));
}

// Marks a threshold as verified only when the echoed number equals the expected one. A different
// number or an unknown hopper is ignored and leaves calVerified as it was.
void ControlBoard_c::slot_HopperCalReceived(quint16 hopper, quint32 data)
{
    static const char *const names[] = {"left", "center", "right"};
    if (hopper >= HOPPER_MAX || data != m_hopperData[hopper].calThreshold)
        return;
    m_hopperData[hopper].calVerified = true;
    qDebug().noquote() << "slot_HopperCalReceived-> " << names[hopper] << " verified " << data << " == " << m_hopperData[hopper].calThreshold;
}

bool ControlBoard_c::hopperAllDetected() const
{
    if (Model.hasThreeBeanHoppers())
        return m_hopperData[0].status == INPUT_DIGITAL_DETECTED && m_hopperData[1].status == INPUT_DIGITAL_DETECTED
               && m_hopperData[2].status == INPUT_DIGITAL_DETECTED;
    if (Model.hasTwoBeanHoppers())
        return m_hopperData[0].status == INPUT_DIGITAL_DETECTED && m_hopperData[1].status == INPUT_DIGITAL_DETECTED;
    // A model that reports neither hopper count never counts as fully detected.
    return false;
}

// The range test comes first and protects the array access; an index outside the grinders gives
// false, not an error.
bool ControlBoard_c::grinderIsOk(int grinder) const
{
    return grinder >= GRINDER_LEFT && grinder < GRINDER_MAX && m_grinderData[grinder].errorStatus == GRINDER_ERROR_NONE;
}

bool ControlBoard_c::grindersAllOk() const
{
    if (Model.hasThreeBeanHoppers())
        return grinderIsOk(0) && grinderIsOk(1) && grinderIsOk(2);
    if (Model.hasTwoBeanHoppers())
        return grinderIsOk(0) && grinderIsOk(1);
    return false;
}
