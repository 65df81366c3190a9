// Hot and ambient water settings, the cup lighting (combinations, selection,
// operator control, the board's cup-light outputs), the dispense store, and
// the saves of settings received from the cloud link, held back during a group.

#include "ControlBoard.h"

#include "DisplayLink.h"
#include "Settings.h"

#include <QDebug>

namespace {
const QString keyCombinations = QStringLiteral("LightingCombinations");
const QString keySelection = QStringLiteral("LightingSelection");
const QString keyControl = QStringLiteral("LightingControlEnable");
// The board's cup lights are features 2 and 3; higher ids are other features.
constexpr int CUP_LIGHT_OUTPUTS = 2;
} // namespace

// A missing store or a key that was never set reads as disabled.
bool ControlBoard_c::machSettingsPushAndHoldHotWaterEnableGet() const
{
    return m_machSettingsHotAndAmbient && m_machSettingsHotAndAmbient->exists(keyPushAndHoldHotWaterEnabled)
           && m_machSettingsHotAndAmbient->getValue(keyPushAndHoldHotWaterEnabled, false).toBool();
}

bool ControlBoard_c::machSettingsPushAndHoldAmbientWaterEnableGet() const
{
    return m_machSettingsHotAndAmbient && m_machSettingsHotAndAmbient->exists(keyPushAndHoldAmbientWaterEnabled)
           && m_machSettingsHotAndAmbient->getValue(keyPushAndHoldAmbientWaterEnabled, false).toBool();
}

// Stored as the text "true" or "false", which toBool() reads back correctly. This only sets the
// value; saveModified is called by machSettingsHotAndAmbientSave.
void ControlBoard_c::machSettingsPushAndHoldHotWaterEnableSet(bool enabled)
{
    const QString text = enabled ? QStringLiteral("true") : QStringLiteral("false");
    if (m_machSettingsHotAndAmbient)
        m_machSettingsHotAndAmbient->setValue(keyPushAndHoldHotWaterEnabled, text);
    qDebug().noquote() << "machSettingsPushAndHoldHotWaterEnableSet: enabled: " << text;
}

void ControlBoard_c::machSettingsPushAndHoldAmbientWaterEnableSet(bool enabled)
{
    const QString text = enabled ? QStringLiteral("true") : QStringLiteral("false");
    if (m_machSettingsHotAndAmbient)
        m_machSettingsHotAndAmbient->setValue(keyPushAndHoldAmbientWaterEnabled, text);
    qDebug().noquote() << "machSettingsPushAndHoldAmbientWaterEnableSet: enabled: " << text;
}

// The signal goes out on every call with a store, whether or not anything was modified.
void ControlBoard_c::machSettingsHotAndAmbientSave()
{
    if (!m_machSettingsHotAndAmbient)
        return;
    m_machSettingsHotAndAmbient->saveModified(false);
    m_machSettingsHotAndAmbient->discardModified();
    emit signalHotAndAmbientChanged();
}

bool ControlBoard_c::machSettingsHotAndAmbientModified() const
{
    return m_machSettingsHotAndAmbient && m_machSettingsHotAndAmbient->getModified();
}

void ControlBoard_c::machSettingsHotAndAmbientDiscardModified()
{
    if (m_machSettingsHotAndAmbient)
        m_machSettingsHotAndAmbient->discardModified();
}

void ControlBoard_c::setLightingSelection(int selection)
{
    // A valid selection is an index into the combinations, 0 to size - 1. Anything else is ignored
    // silently, so with an empty list no selection can be made.
    if (selection == m_LightingSelection || selection >= m_LightingCombinations.size() || selection < 0)
        return;
    m_LightingSelection = selection;
    if (m_machSettingsDispense)
        m_machSettingsDispense->setValue(keySelection, selection);
    emit sig_LightingSelectionChanges();
}

void ControlBoard_c::setLightingCombinations(const QStringList &combinations)
{
    if (combinations == m_LightingCombinations)
        return;
    m_LightingCombinations = combinations;
    if (m_machSettingsDispense) {
        m_machSettingsDispense->setValue(keyCombinations, combinations);
        m_machSettingsDispense->saveModified(false);
    }
    // The selection is an index into this list, so its meaning can change although its number does
    // not; hence both signals. The index is not checked here; slot_UpdateCupLighting does that
    // before using it.
    emit sig_LightingCombinationsChanges();
    emit sig_LightingSelectionChanges();
}

void ControlBoard_c::lightingControlEnable(bool enable)
{
    if (enable == m_LightControlEnabled)
        return;
    m_LightControlEnabled = enable;
    if (m_machSettingsDispense)
        m_machSettingsDispense->setValue(keyControl, enable ? QStringLiteral("true") : QStringLiteral("false"));
    // Switching control off falls back to selection 1, provided at least two combinations exist.
    // It comes before saveModified so that the flag and the selection are saved together.
    if (!enable)
        setLightingSelection(1);
    if (m_machSettingsDispense)
        m_machSettingsDispense->saveModified(false);
    emit sig_LightingSelectionChanges();
}

void ControlBoard_c::setLightingFeatureEnabled(int output, bool enable)
{
    // The cup lights are features 2 and 3 of the board.
    const quint8 id = quint8(DisplayLink_c::DSPLNK_FEATURE_ID_CUP_LED_1_UNUSED + output);
    // The board takes 2 for on and 1 for off. Output 1 switched on is therefore sent as the two
    // bytes 3 and 2, the feature id first.
    const quint8 state = enable ? 2 : 1;
    qDebug().noquote() << "ControlBoard_c::setLightingFeatureEnabled: " + QString::number(id) + ", " + QString::number(state);
    sendToBoard(DL_MSG_DATA, 501, QByteArray(1, char(id)) + char(state));
}

void ControlBoard_c::slot_UpdateCupLighting()
{
    // An index left over from a longer list falls back to 1. Only the member changes; nothing is
    // stored or signalled here.
    if (m_LightingSelection >= m_LightingCombinations.size())
        m_LightingSelection = 1;
    // Each bit of the selection drives one output, and halving n counts the bits. The minimum of 4
    // makes sure both cup lights are sent even for a short list. With 4 combinations and selection
    // 2, output 0 goes off and output 1 on; with 8 combinations a third output is visited and only
    // logged.
    int n = qMax(int(m_LightingCombinations.size()), 4);
    int mask = 1;
    for (int output = 0;; ++output) {
        const bool on = (m_LightingSelection & mask) != 0;
        if (output < CUP_LIGHT_OUTPUTS)
            setLightingFeatureEnabled(output, on);
        else
            qWarning().noquote() << "ControlBoard_c::slot_UpdateCupLighting: cup-light output" << output << (on ? "on" : "off")
                                 << "is not supported by the board; not sent";
        // Halving any number from 4 upwards reaches 2 or 3, so this always ends the loop. The
        // check comes after the output was handled, so the last bit is included.
        if (n == 2 || n == 3)
            break;
        n /= 2;
        mask *= 2;
    }
}

void ControlBoard_c::machSettingsDispenseSave()
{
    if (!m_machSettingsDispense)
        return;
    m_machSettingsDispense->saveModified(false);
    m_machSettingsDispense->sync();
}

// Saves at once, even while a group is held, and so has no place in the list of
// slot_GroupSettingSaveSet.
void ControlBoard_c::slot_MachSettingsDispenseSave()
{
    machSettingsDispenseSave();
}

bool ControlBoard_c::machSettingsDispenseModified() const
{
    return m_machSettingsDispense && m_machSettingsDispense->getModified();
}

void ControlBoard_c::machSettingsDispenseDiscardModified()
{
    if (!m_machSettingsDispense)
        return;
    m_machSettingsDispense->discardModified();
    m_machSettingsDispense->sync();
    // The members are copies of the store and must be read again after the discard. Their present
    // values serve as defaults for keys the store does not hold.
    m_LightingCombinations = m_machSettingsDispense->getValue(keyCombinations, m_LightingCombinations).toStringList();
    m_LightingSelection = m_machSettingsDispense->getValue(keySelection, m_LightingSelection).toInt();
    emit sig_LightingSelectionChanges();
}

bool ControlBoard_c::grinderCal_Modified() const
{
    return m_grinderCal && m_grinderCal->getModified();
}

void ControlBoard_c::grinderCal_Save()
{
    if (!m_grinderCal)
        return;
    m_grinderCal->saveModified(false);
    m_grinderCal->discardModified();
}

void ControlBoard_c::grinderCal_DiscardModified()
{
    if (m_grinderCal)
        m_grinderCal->discardModified();
}

// While a group is held the request is dropped, not queued; slot_GroupSettingSaveSet makes up for
// it later. The other save slots below follow the same pattern, while a direct call of
// grinderCal_Save is not held back.
void ControlBoard_c::slot_GrinderCal_Save()
{
    if (!m_GroupSave.holding())
        grinderCal_Save();
}

void ControlBoard_c::slot_HopperCalThreshold_Save()
{
    if (!m_GroupSave.holding())
        hopperCalThreshold_Save();
}

void ControlBoard_c::slot_MachSettingsGroundsBinMonitoringSave()
{
    if (!m_GroupSave.holding())
        machSettingsGroundsBinMonitoringSave();
}

void ControlBoard_c::slot_MachSettingsHopperLevelMonitoringSave()
{
    if (!m_GroupSave.holding())
        machSettingsHopperLevelMonitoringSave();
}

void ControlBoard_c::slot_MachSettingsHotAndAmbientSave()
{
    if (!m_GroupSave.holding())
        machSettingsHotAndAmbientSave();
}

// Goes on only when the group state answers the command with true. No record is kept of which
// saves were asked for, so all of them run. The slots shown here check holding() again themselves,
// so they save only if the group is no longer held. A new setting whose slot waits for the group
// must be added here, or its save is lost.
void ControlBoard_c::slot_GroupSettingSaveSet(quint8 command)
{
    if (!m_GroupSave.command(command))
        return;
    slot_GrinderCal_Save();
    slot_HopperCalThreshold_Save();
    slot_MachSettingsGroundsBinMonitoringSave();
    slot_MachSettingsHopperLevelMonitoringSave();
    slot_MachSettingsTankTempSave();
    slot_TankTempCalOffsetSave();
    // Its save slot waited during the group like the others.
    slot_MachSettingsHotAndAmbientSave();
}
