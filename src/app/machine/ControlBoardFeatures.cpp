// Installed features (chiller, direct hot-water valve, audio alert, the
// power-mode capability with its acknowledgement) and the machine voltage
// exchanged with the board.

#include "ControlBoard.h"

#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "Model.h"
#include "Settings.h"

#include <QDebug>
#include <QMetaEnum>

namespace {
// Turns an enum value into its key name for the log. valueToKey returns null for a value the enum
// does not list, which raw board bytes can be, so "?" stands in. T must be known to Qt's
// meta-object system, or fromType does not compile.
template <typename T>
const char *enumName(int value)
{
    const char *key = QMetaEnum::fromType<T>().valueToKey(value);
    return key ? key : "?";
}
} // namespace

// Shared by the feature setters: changes the value and saves it in one go. Without a settings
// object nothing is stored, but the caller's member has still changed, so the feature state holds
// for the running session.
void ControlBoard_c::storeFeature(const QString &key, bool value)
{
    if (!m_features)
        return;
    m_features->setValue(key, value);
    m_features->saveModified(false);
}

// Acts only on a change, so repeated identical reports cause no settings write and no signal.
// Going from true to false activates the uninstalled event, stores false and signals; going from
// false to true clears the event instead.
void ControlBoard_c::chillerPresentSet(bool present)
{
    if (present == m_ChillerPresent)
        return;
    // Hardware that was fitted and is no longer reported raises its event.
    if (m_ChillerPresent)
        EventManager.activate(DRAVEL_EVENT_ID_CHILLER_UNINSTALLED);
    else
        EventManager.deActivate(DRAVEL_EVENT_ID_CHILLER_UNINSTALLED);
    // Must come after the event choice above, which reads the old value, and before the signal, so
    // that receivers already see the new one.
    m_ChillerPresent = present;
    storeFeature(keyChillerInstalled, present);
    emit signalChillerPresentChange();
}

void ControlBoard_c::slot_ChillerInstalledStatusReceived(bool installed)
{
    chillerPresentSet(installed);
}

// Follows the same steps as chillerPresentSet: the old value picks the event, then member,
// settings and signal are updated in that order.
void ControlBoard_c::slot_DirectHotWaterValveDetect(bool present)
{
    if (present == m_DirectHotWaterValveDetect)
        return;
    if (m_DirectHotWaterValveDetect)
        EventManager.activate(DRAVEL_EVENT_ID_DIRECT_HOT_WATER_VALVE_UNINSTALLED);
    else
        EventManager.deActivate(DRAVEL_EVENT_ID_DIRECT_HOT_WATER_VALVE_UNINSTALLED);
    m_DirectHotWaterValveDetect = present;
    storeFeature(keyDirectHotWaterValveDetect, present);
    emit sig_DirectHotWaterValveChanged();
}

// Unlike the chiller and the valve, losing this feature raises no event; the change is only stored
// and signalled.
void ControlBoard_c::audioAlertInstalledSet(bool installed)
{
    if (installed == m_AudioAlertInstalled)
        return;
    m_AudioAlertInstalled = installed;
    storeFeature(keyAudioAlertInstalled, installed);
    emit sig_AudioAlertInstalledChange();
}

// The callback is optional and is tested before the call; when unset, the last known value stays.
void ControlBoard_c::slot_AudioAlertChanged()
{
    if (m_services.cleanInPlaceDetected)
        audioAlertInstalledSet(m_services.cleanInPlaceDetected());
}

// Makes the pending capability the acknowledged one. Nothing happens while the pending value is
// undefined or already acknowledged, so a repeated call neither writes nor signals.
void ControlBoard_c::acknowledgeLowPowerModeCapable()
{
    if (m_LowPowerCapablePending == POWER_FEATURE_UNDEFINED || m_LowPowerCapablePending == m_LowPowerCapableAckd)
        return;
    m_LowPowerCapableAckd = m_LowPowerCapablePending;
    // Either event may be the active one, depending on the direction of the change, so both are
    // cleared.
    EventManager.deActivate(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_UNINSTALLED);
    EventManager.deActivate(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_INSTALLED);
    if (m_features) {
        m_features->setValue(keyLowPowerModeCapable, int(m_LowPowerCapableAckd));
        m_features->sync();
    }
    emit sig_LowPowerModeCapableChange();
    qDebug().noquote() << "ControlBoard_c::acknowledgeLowPowerModeCapable() - Power Mode board acknowledged - "
                       << enumName<enum_LowPowerFeatureInstalled>(m_LowPowerCapableAckd);
}

// Records what is sent, because slot_MachineVoltageFrequencyReceived compares the board's reply
// with these members. The payload is two bytes: the voltage code, then a zero.
void ControlBoard_c::machineVoltageSend()
{
    m_machineVoltageFrequencySent = MACHINE_VOLTAGE_FREQUECY_60HZ;
    if (Model.is208V())
        m_machineVoltageSent = MACHINE_VOLTAGE_208;
    sendToBoard(DL_MSG_DATA, 462, QByteArray(1, char(m_machineVoltageSent)) + char(0));
}

// Both values must match the last ones sent before the voltage counts as verified; a reply with
// only one of them right is just logged.
void ControlBoard_c::slot_MachineVoltageFrequencyReceived(quint8 voltage, quint8 frequency)
{
    if (voltage == m_machineVoltageSent && frequency == m_machineVoltageFrequencySent) {
        m_machineVoltageVerified = true;
        qDebug().noquote() << "slot_MachineVoltageFrequencyReceived-> verified voltage: " << enumName<enum_MachineVoltage>(voltage)
                           << " freq: " << enumName<enum_MachineVoltageFrequency>(frequency);
        return;
    }
    qDebug().noquote() << "slot_MachineVoltageFrequencyReceived INVALID: voltage: " << voltage << " frequency: " << frequency;
}
