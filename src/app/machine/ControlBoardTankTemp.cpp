// Tank temperature settings (set point, ready delta, brew lockout, limits),
// the temperature calibration offset, and their confirmation by the board's echo.

#include "ControlBoard.h"

#include "DebugPrint.h"
#include "DisplayLink.h"
#include "ErrorLog.h"
#include "Locale.h"
#include "Settings.h"

#include <QDebug>

#include <cstdio>

namespace {
// Gives 0 for a missing store as well as a missing key. Callers that must tell "no value" from a
// real 0 have to check exists() first.
float storeValue(const Settings_c *store, const QString &key)
{
    return store && store->exists(key) ? store->getValue(key, 0).toFloat() : 0.0f;
}

// value lies in [low, high] and, where the store holds both limit keys, in
// [stored minimum, stored maximum] as well. A limit typed in degrees
// Fahrenheit comes back a few millionths off: 0.005 degrees are allowed.
bool insideLimits(const Settings_c *store, float value, float low, float high, const QString &minKey, const QString &maxKey)
{
    constexpr float slack = 0.005f;
    if (!(value >= low - slack && value <= high + slack)) // NaN is refused too
        return false;
    // Applied on top of the fixed range, so stored limits can narrow it but not widen it. If only
    // one of the two keys exists, neither is used.
    if (store && store->exists(minKey) && store->exists(maxKey))
        return value >= storeValue(store, minKey) - slack && value <= storeValue(store, maxKey) + slack;
    return true;
}

// Only reports the refusal, to the debug output and the error log. Keeping the old value is up to
// the caller, which has to return or repair.
void refused(const char *what, float value)
{
    const QString line = QStringLiteral("ControlBoard_c: %1 %2 C refused, outside its limits; the last good value stays")
                             .arg(QLatin1String(what))
                             .arg(double(value), 0, 'f', 1);
    qWarning().noquote() << line;
    ErrorLog_c::write(line, ErrorLog_c::EVENT_SEVERITY_WARNING);
}
} // namespace

bool ControlBoard_c::tankSetPointAllowed(float celsius) const
{
    return insideLimits(m_machSettingsTankTemp, celsius, CONTROL_BOARD_MIN_TEMP_CELSIUS, CONTROL_BOARD_MAX_TEMP_CELSIUS,
                        keyTankTemperatureSetpointMinC, keyTankTemperatureSetpointMaxC);
}

bool ControlBoard_c::tankReadyDeltaAllowed(float celsius) const
{
    // A delta is a difference, so its fixed range runs from 0 to the full width of the permitted
    // temperatures.
    return insideLimits(m_machSettingsTankTemp, celsius, 0.0f, CONTROL_BOARD_MAX_TEMP_CELSIUS - CONTROL_BOARD_MIN_TEMP_CELSIUS,
                        keyReadyTemperatureDeltaMinC, keyReadyTemperatureDeltaMaxC);
}

// For absolute temperatures only: 100 °C becomes 212 °F. Differences such as the ready delta and
// the calibration offset are multiplied by 1.8 without the 32 degree shift.
float ControlBoard_c::displayFromCelsius(float celsius) const
{
    return metricUnits() ? celsius : float(Locale.fahrenheitFromCelsius(double(celsius)));
}

float ControlBoard_c::tankTempSetPointGet() const
{
    // Checked before converting, because a missing value read as 0 °C would show as 32 in
    // Fahrenheit. This way "no value" is 0 in both units.
    if (!m_machSettingsTankTemp || !m_machSettingsTankTemp->exists(keyTankTemperatureSetpointC))
        return 0;
    return displayFromCelsius(storeValue(m_machSettingsTankTemp, keyTankTemperatureSetpointC));
}

// Changes only the edit buffer of the store. The value in force, m_tankTempSetPointC, follows when
// machSettingsTankTempSave runs loadTankTempSettings.
void ControlBoard_c::tankTempSetPointSet(const QVariant &value)
{
    const float v = value.toFloat();
    const float celsius = metricUnits() ? v : float(Locale.celsiusFromFahrenheit(double(v)));
    if (!tankSetPointAllowed(celsius)) {
        refused("tank set point", celsius);
        emit signalTankTempChanged(); // the screen shows the stored value again
        return;
    }
    if (m_machSettingsTankTemp)
        m_machSettingsTankTemp->setValue(keyTankTemperatureSetpointC, double(celsius));
    emit signalTankTempChanged();
    std::printf("tankTempSetPointSet : %2.1f\n", double(celsius));
    std::fflush(stdout);
}

float ControlBoard_c::tankTempSetPointMin() const
{
    if (!m_machSettingsTankTemp || !m_machSettingsTankTemp->exists(keyTankTemperatureSetpointMinC))
        return 0;
    return displayFromCelsius(storeValue(m_machSettingsTankTemp, keyTankTemperatureSetpointMinC));
}

float ControlBoard_c::tankTempSetPointMax() const
{
    if (!m_machSettingsTankTemp || !m_machSettingsTankTemp->exists(keyTankTemperatureSetpointMaxC))
        return 0;
    return displayFromCelsius(storeValue(m_machSettingsTankTemp, keyTankTemperatureSetpointMaxC));
}

float ControlBoard_c::tankTempReadyDeltaGet() const
{
    const float c = storeValue(m_machSettingsTankTemp, keyReadyTemperatureDeltaC);
    // A difference, so only the factor applies: 5 °C is shown as 9 °F.
    const float v = metricUnits() ? c : c * 1.8f;
    std::printf("tankTempReadyDeltaGet : %2.1f\n", double(v));
    std::fflush(stdout);
    return v;
}

void ControlBoard_c::tankTempReadyDeltaSet(const QVariant &value)
{
    const float v = value.toFloat();
    // The reverse of tankTempReadyDeltaGet: 9 typed in Fahrenheit is stored as 5 °C. The limits
    // are checked on the Celsius value.
    const float celsius = metricUnits() ? v : v / 1.8f;
    if (!tankReadyDeltaAllowed(celsius)) {
        refused("ready temperature delta", celsius);
        return;
    }
    if (m_machSettingsTankTemp)
        m_machSettingsTankTemp->setValue(keyReadyTemperatureDeltaC, double(celsius));
    qDebug().noquote() << "tankTempReadyDeltaSet: newValue: " << celsius;
}

float ControlBoard_c::tankTempReadyDeltaMin() const
{
    const float c = storeValue(m_machSettingsTankTemp, keyReadyTemperatureDeltaMinC);
    return metricUnits() ? c : c * 1.8f;
}

float ControlBoard_c::tankTempReadyDeltaMax() const
{
    const float c = storeValue(m_machSettingsTankTemp, keyReadyTemperatureDeltaMaxC);
    return metricUnits() ? c : c * 1.8f;
}

float ControlBoard_c::tankTempReadyGet() const
{
    // Shows the threshold in force, derived in loadTankTempSettings, and not an unsaved edit.
    return displayFromCelsius(m_tankTempReadyC);
}

float ControlBoard_c::tankTempOpenCircuitLimitGet() const
{
    // The same limit rounded for each unit: 0.56 °C is 33.0 °F.
    return metricUnits() ? 0.56f : 33.0f;
}

float ControlBoard_c::tankTempShortCircuitLimitGet() const
{
    // Here too one limit in two units: 99.4 °C is 210.9 °F, rounded to 211.
    return metricUnits() ? 99.4f : 211.0f;
}

bool ControlBoard_c::machSettingsTankTempModified() const
{
    return m_machSettingsTankTemp && m_machSettingsTankTemp->getModified();
}

// Called at start, after a save and after a discard, when the store's edit
// buffer equals its saved file. A stored value outside its limits (a damaged
// or hand-edited file) is refused: the last good one stays in force and is
// written back, or, with none yet, the key is dropped so the heaters get no
// target from it.
void ControlBoard_c::loadTankTempSettings()
{
    if (!m_machSettingsTankTemp)
        return;
    bool repaired = false;
    // Returns whether a good value is now in force: true after accepting, otherwise what known was
    // before. member is written only when the value is allowed, so it can serve as the source of
    // the repair.
    const auto take = [&](const QString &key, bool known, bool allowed, float value, float &member) {
        if (allowed) {
            member = value;
            return true;
        }
        refused(key == keyTankTemperatureSetpointC ? "stored tank set point" : "stored ready temperature delta", value);
        // With a good value in member, that value replaces the bad one in the store. Without one
        // the key goes, so the next load does not meet the bad value again.
        if (known)
            m_machSettingsTankTemp->setValue(key, double(member));
        else
            m_machSettingsTankTemp->removeKeyRecursive(key);
        repaired = true;
        return known;
    };
    if (m_machSettingsTankTemp->exists(keyTankTemperatureSetpointC)) {
        const float v = m_machSettingsTankTemp->getValue(keyTankTemperatureSetpointC, 0).toFloat();
        // The check also uses the minimum and maximum held in the same store, so a set point can
        // be refused because its stored limits were narrowed.
        m_tankTempSetPointKnown = take(keyTankTemperatureSetpointC, m_tankTempSetPointKnown, tankSetPointAllowed(v), v, m_tankTempSetPointC);
    }
    if (m_machSettingsTankTemp->exists(keyReadyTemperatureDeltaC)) {
        const float v = m_machSettingsTankTemp->getValue(keyReadyTemperatureDeltaC, 0).toFloat();
        // Passed as known because m_tankTempReadyDeltaC is taken as usable from the start, so a
        // bad delta is overwritten and its key is not removed. The result is not needed.
        take(keyReadyTemperatureDeltaC, true, tankReadyDeltaAllowed(v), v, m_tankTempReadyDeltaC);
    }
    // The file is written only after a repair, so an ordinary load leaves it alone.
    if (repaired)
        m_machSettingsTankTemp->saveModified(false);
    m_brewLockoutEnabled = m_machSettingsTankTemp->getValue(keyBrewLockoutEnabled, false).toBool();
    // A set point of 93 and a delta of 3 give 90, the threshold used by brewLockoutStatusGet and
    // tanksAtReadyTempStatusGet. If the delta is not below the set point, the previous threshold
    // stays.
    if (m_tankTempReadyDeltaC < m_tankTempSetPointC)
        m_tankTempReadyC = m_tankTempSetPointC - m_tankTempReadyDeltaC;
}

void ControlBoard_c::machSettingsTankTempSave()
{
    if (!m_machSettingsTankTemp)
        return;
    // The file is written first because loadTankTempSettings expects the edit buffer to equal it.
    // The verified flag is cleared so that the board's echo has to confirm the target again.
    m_machSettingsTankTemp->saveModified(false);
    m_machSettingsTankTemp->sync();
    m_tankTempSetPointVerified = false;
    loadTankTempSettings();
    qDebug().noquote() << "machSettingsTankTempSave-> m_tankTempSetPoint: " << m_tankTempSetPointC
                       << " m_tankTempReadyDelta: " << m_tankTempReadyDeltaC << " m_brewLockoutEnabled: "
                       << (m_brewLockoutEnabled ? "true" : "false");
}

void ControlBoard_c::machSettingsTankTempDiscardModified()
{
    if (!m_machSettingsTankTemp)
        return;
    // The edits are dropped before loading, so the values in force come from the saved file. The
    // verified flag stays as it is.
    m_machSettingsTankTemp->discardModified();
    m_machSettingsTankTemp->sync();
    loadTankTempSettings();
}

void ControlBoard_c::slot_MachSettingsTankTempSave()
{
    // While m_GroupSave holds, the slot saves nothing. A direct call to machSettingsTankTempSave
    // is not held back.
    if (!m_GroupSave.holding())
        machSettingsTankTempSave();
}

void ControlBoard_c::machSettingsTankTempSetPointVerifiedReset()
{
    m_tankTempSetPointVerified = false;
}

float ControlBoard_c::tankTempCalOffsetGet() const
{
    const float c = storeValue(m_tankTempCal, keyTemperatureCalOffsetC);
    const float v = metricUnits() ? c : c * 1.8f;
    std::printf("tankTempCalOffsetGet : %2.1f\n", double(v));
    std::fflush(stdout);
    return v;
}

bool ControlBoard_c::tankTempCalOffsetAllowed(float celsius)
{
    // No store is passed, so only the fixed band applies, the same width above and below zero.
    return insideLimits(nullptr, celsius, -TANK_TEMP_CAL_OFFSET_MAX_C, TANK_TEMP_CAL_OFFSET_MAX_C, QString(), QString());
}

bool ControlBoard_c::tankTempCalOffsetSet(const QVariant &value)
{
    // A temperature difference: degrees Fahrenheit / 1.8 (9 °F is 5 °C).
    const float v = value.toFloat();
    const float celsius = metricUnits() ? v : v / 1.8f;
    if (!tankTempCalOffsetAllowed(celsius)) {
        refused("temperature calibration offset", celsius);
        // Sent on refusal too, since the typed value is still on the screen. The return value
        // tells the caller which case it was.
        emit signalTankTempCalOffsetChanged(); // the screen shows the stored value again
        return false;
    }
    if (m_tankTempCal)
        m_tankTempCal->setValue(keyTemperatureCalOffsetC, double(celsius));
    emit signalTankTempCalOffsetChanged();
    std::printf("tankTempCalOffsetSet : %2.1f\n", double(celsius));
    std::fflush(stdout);
    return true;
}

// The offset the board gets: the stored one, or 0 when the store holds one
// outside the band (an old or damaged file).
float ControlBoard_c::tankTempCalOffsetStored() const
{
    // Unlike the set point, a bad stored offset is only reported and replaced by 0 for use; the
    // store itself is not repaired.
    const float celsius = m_tankTempCal ? m_tankTempCal->getValue(keyTemperatureCalOffsetC, 0).toFloat() : 0.0f;
    if (tankTempCalOffsetAllowed(celsius))
        return celsius;
    refused("stored temperature calibration offset", celsius);
    return 0.0f;
}

bool ControlBoard_c::tankTempCalOffsetModified() const
{
    return m_tankTempCal && m_tankTempCal->getModified();
}

void ControlBoard_c::tankTempCalOffsetSave()
{
    if (!m_tankTempCal)
        return;
    m_tankTempCal->saveModified(false);
    // Cleared until slot_TemperatureCalOffsetReceived sees the echo of the sent offset. This
    // method takes the value into m_tankTempCalOffsetC but does not send it.
    m_tankTempCalOffsetVerified = false;
    m_tankTempCalOffsetC = tankTempCalOffsetStored();
}

void ControlBoard_c::tankTempCalOffsetDiscardModified()
{
    if (!m_tankTempCal)
        return;
    m_tankTempCal->discardModified();
    m_tankTempCalOffsetC = tankTempCalOffsetStored();
}

void ControlBoard_c::slot_TankTempCalOffsetSave()
{
    if (!m_GroupSave.holding())
        tankTempCalOffsetSave();
}

void ControlBoard_c::targetTankTemperatureSend(float temperature)
{
    const float t10 = temperature * 10.0f;
    // Cuts to whole tenths, and zero or less becomes 0, because converting a negative float to an
    // unsigned integer is undefined in C++.
    const quint32 tenths = t10 <= 0 ? 0 : quint32(t10);
    // Keeps the value as sent, already cut to tenths, so that the echo is compared with what the
    // board got and not with the finer setting.
    m_tankTempSetPointSent = float(tenths) / 10.0f;
    // Each tank gets its own message: the tank number, then the tenths with the high byte first.
    // 93.5 °C is 935, or 0x03A7, and goes out as 03 A7.
    for (quint8 tank = 0; tank < TANK_MAX; ++tank)
        sendToBoard(DL_MSG_DATA, 245, QByteArray(1, char(tank)) + char((tenths >> 8) & 0xFF) + char(tenths & 0xFF));
}

void ControlBoard_c::temperatureCalOffsetSend()
{
    // Hundredths of a degree Fahrenheit as a difference, cut toward zero: 0.5 °C is 0.9 °F and
    // gives 90.
    const qint16 scaled = qint16(qint32(double(m_tankTempCalOffsetC) * 1.8 * 100.0));
    m_tankTempCalOffsetSentScaledF = scaled;
    // The unsigned copy gives the two's complement bytes, high byte first: 90 goes out as 00 5A
    // and -90 as FF A6.
    const quint16 bits = quint16(scaled);
    sendToBoard(DL_MSG_DATA, 358, QByteArray(1, char(0)) + char((bits >> 8) & 0xFF) + char(bits & 0xFF));
}

namespace {
// Cuts the same way as targetTankTemperatureSend. Both sides of the echo check go through it, so
// values are compared as whole numbers and float noise below a tenth drops out on equal terms.
quint32 tenthsOf(float celsius)
{
    const float t = celsius * 10.0f;
    return t <= 0 ? 0 : quint32(t);
}
} // namespace

void ControlBoard_c::slot_TargetTankTempReceived(float value)
{
    const QString text = QString::number(double(value), 'g', 6);
    DebugPrint_c::print(DebugPrint_c::PRINT_BREW_TANK, QStringLiteral("slot_TargetTankTempReceived: Data: ") + text);
    qDebug().noquote() << "slot_TargetTankTempReceived: Data: " << text;
    quint32 expected = 0;
    // The echo has to match the target of the current tank mode: cleaning, energy saver and
    // scheduler have their own temperatures, off expects 0, and the other modes expect the last
    // value sent.
    switch (m_TankMode) {
    case TANK_TEMP_MODE_CLEANING: expected = tenthsOf(CLEANING_TEMPERATURE_C); break;
    case TANK_TEMP_MODE_ENERGY_SAVER: expected = tenthsOf(energySaverTemperatureC()); break;
    case TANK_TEMP_MODE_SCHEDULER: expected = tenthsOf(schedulerTemperatureC()); break;
    case TANK_TEMP_MODE_OFF: expected = 0; break;
    default: expected = tenthsOf(m_tankTempSetPointSent); break;
    }
    // A different value leaves the flag as it was. It does not withdraw an earlier confirmation.
    if (tenthsOf(value) != expected)
        return;
    m_tankTempSetPointVerified = true;
    qDebug() << "slot_TargetTankTempReceived: Data Verified ";
    DebugPrint_c::print(DebugPrint_c::PRINT_BREW_TANK, QStringLiteral("slot_TargetTankTempReceived-> verified Sent: ")
                                                           + (m_tankTempSetPointSent == 0 ? QStringLiteral("false") : QStringLiteral("true"))
                                                           + QStringLiteral(" Received: ") + text);
}

void ControlBoard_c::slot_TemperatureCalOffsetReceived(qint16 value)
{
    // Compared exactly, since both sides are the scaled integer from temperatureCalOffsetSend.
    if (value != m_tankTempCalOffsetSentScaledF)
        return;
    m_tankTempCalOffsetVerified = true;
    qDebug().noquote() << "slot_TemperatureCalOffsetReceived verfied " << m_tankTempCalOffsetSentScaledF << " == " << value;
}

void ControlBoard_c::slot_ResetVerifiedStatus()
{
    resetVerifiedStatus();
}

bool ControlBoard_c::brewLockoutEnabledGet()
{
    // Not const because reading also refreshes m_brewLockoutEnabled, the member that
    // brewLockoutStatusGet tests. Without a store the last value is returned.
    if (m_machSettingsTankTemp)
        m_brewLockoutEnabled = m_machSettingsTankTemp->getValue(keyBrewLockoutEnabled, false).toBool();
    return m_brewLockoutEnabled;
}

void ControlBoard_c::brewLockoutEnabledSet(bool enabled)
{
    // Stored as text, which toBool() reads back: "false" gives false. m_brewLockoutEnabled does
    // not change here; it follows at the next brewLockoutEnabledGet or loadTankTempSettings.
    if (m_machSettingsTankTemp)
        m_machSettingsTankTemp->setValue(keyBrewLockoutEnabled, enabled ? QStringLiteral("true") : QStringLiteral("false"));
    std::printf("brewLockoutEnabledSet : %d\n", enabled ? 1 : 0);
    std::fflush(stdout);
}
