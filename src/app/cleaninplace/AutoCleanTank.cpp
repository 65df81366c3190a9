// The manager's tank and volume model: the onboard volume estimate, moved by
// the board's volume reports and pulled to the full or low level when a
// sensor contradicts it (each correction a care-log row), the tank flags,
// the fill fractions of the screens and the cleaner situation.

#include "AutoClean.h"

#include "CareLog.h"
#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "EventManager.h"

#include <QMetaEnum>
#include <QSettings>

#include <cmath>

namespace {

// The tank's shape: the liquid's height in the drawing (thousandths) at
// these volumes (ml).
struct FillPoint
{
    int volume;
    int height;
};
// Entries must stay in ascending volume order, because graphicFill() stops at the first point
// above the volume it looks up.
constexpr FillPoint volumeFillPercentLookup[] = {{500, 422}, {1000, 690}, {1500, 882}};

const QString kSensorAdjFull = QStringLiteral("Sensor Adj Full");
const QString kSensorAdjLow = QStringLiteral("Sensor Adj Low");
const QString kSensorAdjEmpty = QStringLiteral("Sensor Adj Empty");

// Builds the "estimate,target" text of a correction row, e.g. "1380,1500".
QString pair(int a, int b)
{
    return QString::number(a) + QLatin1Char(',') + QString::number(b);
}

// Rounds to two decimals so that updateLowFullPercentages() ignores differences too small to show.
float hundredths(float v)
{
    return std::round(v * 100.0f) / 100.0f;
}

} // namespace

// ---- sensor inputs

void AutoClean_c::slot_RAVOTankFullPinLevelChanged(bool active)
{
    if (active == m_onboardTankFullSensor)
        return;
    m_onboardTankFullSensor = active;
    onboardTankFullResponse(active);
}

void AutoClean_c::slot_RAVOTankLowPinLevelChanged(bool active)
{
    if (active == m_onboardTankLowSensor)
        return;
    m_onboardTankLowSensor = active;
    // The low pin is active while liquid covers it, so the low state is its inverse.
    onboardTankLowResponse(!active);
}

// Moves the estimate only when the sensor contradicts it. With a full level of 1500 and an
// estimate of 1380, turning full logs and applies +120; turning not full at 1380 changes nothing,
// as 1380 is already below the level.
void AutoClean_c::onboardTankFullResponse(bool full)
{
    if (full == m_onboardTankFull)
        return;
    m_onboardTankFull = full;
    qCDebug(log_AutoClean).noquote() << QStringLiteral("Cleaning Tank ") + (full ? QStringLiteral("FULL") : QStringLiteral("NOT FULL"));
    emit sig_onboardTankFullChanged();
    // While the two sensors disagree, the flag still follows its pin but neither one may move the
    // estimate. The error state is the one found by the last
    // slot_CheckOnboardLevelSensorsForErrors() call.
    if (m_SensorLevelError)
        return;
    const int estimate = m_TankVolCurrent;
    if ((full && estimate < m_TankVolFull) || (!full && estimate > m_TankVolFull)) {
        CareLog.cleanerContainerDataLog(kSensorAdjFull, m_TankVolFull - estimate, pair(estimate, m_TankVolFull));
        // The correction already has its own row, so updateVolume() must not log it again as added
        // or used cleaner.
        updateVolume(m_TankVolFull - estimate, false);
    }
}

void AutoClean_c::onboardTankLowResponse(bool low)
{
    if (low == m_onboardTankLow)
        return;
    m_onboardTankLow = low;
    qCDebug(log_AutoClean).noquote() << QStringLiteral("Cleaning Tank ") + (low ? QStringLiteral("LOW") : QStringLiteral("NOT LOW"));
    writeRecord(keyOnboardTankLow, low);
    // A change of the low sensor in either direction ends the empty state. This call cannot touch
    // the estimate, since onboardTankEmptySet() returns early when clearing.
    onboardTankEmptySet(false);
    emit sig_onboardTankLowChanged();
    if (m_SensorLevelError)
        return;
    const int estimate = m_TankVolCurrent;
    // With a low level of 300, turning low at an estimate of 450 applies -150, and turning not low
    // at 120 applies +180.
    if ((low && estimate > m_TankVolLow) || (!low && estimate < m_TankVolLow)) {
        CareLog.cleanerContainerDataLog(kSensorAdjLow, m_TankVolLow - estimate, pair(estimate, m_TankVolLow));
        updateVolume(m_TankVolLow - estimate, false);
    }
}

// ---- tank flags

void AutoClean_c::onboardTankEmptySet(bool empty)
{
    if (empty == m_onboardTankEmpty)
        return;
    // The flag is set before the estimate goes to zero. updateVolume() clears it again only for a
    // volume above 0, so the reset below leaves it standing.
    setRecordedFlag(m_onboardTankEmpty, empty, keyOnboardTankEmpty, &AutoClean_c::sig_onboardTankEmptyChanged);
    if (!empty)
        return;
    // The estimate is zeroed only if the low sensor agrees; otherwise the tank is flagged empty
    // and keeps its estimate.
    if (m_onboardTankLow) {
        const int estimate = m_TankVolCurrent;
        CareLog.cleanerContainerDataLog(kSensorAdjEmpty, -estimate, pair(estimate, 0));
        resetTankLevel();
    }
    onboardTankInvalidSet(false);
}

void AutoClean_c::onboardTankInvalidSet(bool invalid)
{
    Q_UNUSED(invalid)
    if (!m_onboardTankInvalid)
        return;
    qCDebug(log_AutoClean) << "onboardTankInvalidSet: cleared";
    m_onboardTankInvalid = false;
    // Reached only if the flag was set, so the lockout release, the signal and the record go out
    // once per clearing.
    emit sig_OnBoardTankRefillLockoutSet(false);
    emit sig_onboardTankInvalidChanged();
    writeRecord(keyOnboardTankInvalid, false);
}

// Shared setter for flags that are kept as records. The new value is stored before the signal, so
// directly connected slots read the current state, and an unchanged value causes neither signal
// nor write.
void AutoClean_c::setRecordedFlag(bool &flag, bool value, const QString &key, void (AutoClean_c::*changed)())
{
    if (value == flag)
        return;
    qCDebug(log_AutoClean) << key << value;
    flag = value;
    emit(this->*changed)();
    writeRecord(key, value);
}

void AutoClean_c::externalTankEmptySet(bool empty)
{
    setRecordedFlag(m_externalTankEmpty, empty, keyExternalTankEmpty, &AutoClean_c::sig_externalTankEmptyChanged);
}

void AutoClean_c::externalTankInvalidSet(bool invalid)
{
    setRecordedFlag(m_externalTankInvalid, invalid, keyExternalTankInvalid, &AutoClean_c::sig_externalTankInvalidChanged);
}

// ---- the volume estimate

void AutoClean_c::updateVolume(int volChange, bool logChange)
{
    // With 80 ml left, a change of -120 is cut to -80, so the usage row shows 80 and the estimate
    // ends at 0.
    const int prev = m_TankVolCurrent;
    // A removal never takes the estimate below 0, an addition stops at the maximum.
    const int change = volChange < -prev ? -prev : volChange;
    const int estimate = qMin(prev + change, int(m_TankVolMax));
    m_TankVolCurrent = quint16(qMax(0, estimate));
    if (change != 0) {
        ++m_cycles;
        emit sig_CyclesChanged();
        emit sig_TankVolCurrentChanged();
        if (logChange) {
            if (change > 0)
                CareLog.cleanerContainerDataLog(QStringLiteral("Liquid Cleaner Added"), change, objectName());
            else
                CareLog.cleanerContainerDataLog(QStringLiteral("Liquid Cleaner Usage"), -change, objectName());
        }
    }
    // Compared separately from the change: an addition to a tank already at the maximum alters
    // nothing worth recording, while a zero change can still pull an estimate above the maximum
    // down to it.
    if (m_TankVolCurrent != prev) {
        writeRecord(keyLiquidContainerVolume, m_TankVolCurrent);
        if (m_TankVolCurrent > 0 && m_onboardTankEmpty)
            onboardTankEmptySet(false);
    }
    // Recomputed on every call, even for a zero change, because the fractions also depend on the
    // maximum and full levels.
    m_TankVolFillGraphicPercent = determineLinearFillFromVolume(m_TankVolCurrent, true);
    m_TankVolFillPercent = determineLinearFillFromVolume(m_TankVolCurrent, false);
    emit sig_TankVolFillPercentChanged();
}

void AutoClean_c::resetTankLevel()
{
    updateVolume(-int(m_TankVolCurrent), false);
}

void AutoClean_c::slot_AutoCleanVolumeChangeReceived(short volume)
{
    // The board reports a running total, so only the difference from the last report is applied.
    // Reports of -20, -50 and -50 change the estimate by -20, -30 and 0.
    const int previous = m_ReceivedVolume;
    if (volume != m_ReceivedVolume) {
        m_ReceivedVolume = volume;
        emit sig_VolumeRxChanged();
    }
    updateVolume(int(volume) - previous, true);
}

void AutoClean_c::slot_AutoCleanVolumeChangeReset()
{
    qCDebug(log_AutoClean) << "Operation requiring volume adjustment... Reset our volume Rx variable";
    // The stored total and the board's value restart together. If only the board's went back to 0
    // after a total of -50, a following report of -10 would count as +40. The estimate itself is
    // not touched.
    m_ReceivedVolume = 0;
    emit sig_VolumeRxChanged();
    DisplayLink.setVolumeChange(VOLUME_SUBSYSTEM, 0);
}

void AutoClean_c::slot_DemoVolumeStepChange(float fraction)
{
    // The fraction is of the maximum volume and may be negative; 0.25 of 2000 adds 500. Steps
    // below 1 ml truncate to 0 and are dropped.
    const int volume = int(float(m_TankVolMax) * fraction);
    if (volume != 0)
        updateVolume(volume, true);
}

// ---- fill fractions

// Through (0, 0), the lookup points and (max, 1000): the segment from the
// last point at or below vol to the next one.
float AutoClean_c::graphicFill(quint16 vol, quint16 max)
{
    FillPoint from{0, 0};
    FillPoint to{max, 1000};
    for (const FillPoint &p : volumeFillPercentLookup) {
        if (p.volume <= vol) {
            from = p;
        } else {
            to = p;
            break;
        }
    }
    // A zero-length segment (the maximum at a lookup volume): the point's own height.
    if (to.volume <= from.volume)
        return float(from.height) / 1000.0f;
    // For 750 ml the segment runs from (500, 422) to (1000, 690): 422 + 250 * 268 / 500 = 556,
    // returned as 0.556.
    const float height = float(from.height)
        + float(int(vol) - from.volume) * float(to.height - from.height) / float(to.volume - from.volume);
    return height / 1000.0f;
}

float AutoClean_c::determineLinearFillFromVolume(quint16 vol, bool graphicMode) const
{
    if (vol > m_TankVolMax)
        return 1.0f;
    if (graphicMode)
        return graphicFill(vol, m_TankVolMax);
    // A full level of 0 (never accepted by the setter) reads as full.
    if (m_TankVolFull == 0)
        return vol > 0 ? 1.0f : 0.0f;
    // Relative to the full level, not the maximum, so it can exceed 1: 1800 ml with a full level
    // of 1500 gives 1.2.
    return float(vol) / float(m_TankVolFull);
}

void AutoClean_c::updateLowFullPercentages()
{
    const float lowLinear = determineLinearFillFromVolume(m_TankVolLow, false);
    const float lowGraphic = determineLinearFillFromVolume(m_TankVolLow, true);
    // Both fractions are stored together under one signal as soon as either differs after
    // rounding; smaller differences leave the old pair in place.
    if (hundredths(lowLinear) != hundredths(m_TankVolLowPercent) || hundredths(lowGraphic) != hundredths(m_TankVolLowGraphicPercent)) {
        m_TankVolLowPercent = lowLinear;
        m_TankVolLowGraphicPercent = lowGraphic;
        emit sig_TankVolLowPercentChanged();
    }
    const float fullLinear = determineLinearFillFromVolume(m_TankVolFull, false);
    const float fullGraphic = determineLinearFillFromVolume(m_TankVolFull, true);
    if (hundredths(fullLinear) != hundredths(m_TankVolFullPercent)
        || hundredths(fullGraphic) != hundredths(m_TankVolFullGraphicPercent)) {
        m_TankVolFullPercent = fullLinear;
        m_TankVolFullGraphicPercent = fullGraphic;
        emit sig_TankVolFullPercentChanged();
    }
}

// ---- sensors and the cleaner situation

void AutoClean_c::slot_CheckOnboardLevelSensorsForErrors()
{
    // The full sensor covered while the low one is not.
    const bool error = m_onboardTankFull && m_onboardTankLow;
    if (error != m_SensorLevelError) {
        m_SensorLevelError = error;
        emit sig_SensorLevelErrorChanged();
    }
    // Before initialization only the flag is kept. The event is raised or cleared on every later
    // call, not just on a change, so an error found early is still reported by the next check.
    if (!m_Initialized)
        return;
    if (error)
        raiseEvent(DRAVEL_EVENT_ID_AUTOCLEAN_LEVEL_SENSOR_ERROR);
    else
        clearEvent(DRAVEL_EVENT_ID_AUTOCLEAN_LEVEL_SENSOR_ERROR);
}

void AutoClean_c::slot_CleanerRemainingStatusUpdate()
{
    const bool lockout = EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_CLEANER_LOCKOUT);
    // The order sets the priority: lockout first, then invalid, empty and low. A tank flagged both
    // low and empty without a lockout gives HOT_WATER_ONLY_EMPTY.
    CleanerStatus status = OK;
    if (lockout)
        status = m_onboardTankInvalid ? LOCKED_INVALID : LOCKED_EMPTY;
    else if (m_onboardTankInvalid)
        status = HOT_WATER_ONLY_INVALID;
    else if (m_onboardTankEmpty)
        status = HOT_WATER_ONLY_EMPTY;
    else if (m_onboardTankLow)
        status = REFILL_NEEDED;
    qCDebug(log_AutoClean).noquote() << "volPerClean: " << m_BrewerDoseVol << "m_TankVolCurrent: " << m_TankVolCurrent
                                     << "EventManager.isActive(DRAVEL_EVENT_ID_AUTOCLEAN_CLEANER_LOCKOUT): " << lockout
                                     << "m_CleanerRemainingStatus: " << QMetaEnum::fromType<CleanerStatus>().valueToKey(status);
    if (status == m_CleanerRemainingStatus)
        return;
    m_CleanerRemainingStatus = status;
    emit sig_CleanerRemainingStatusChanged();
}

bool AutoClean_c::tankWarningEventsPresent()
{
    // Any situation other than OK counts, REFILL_NEEDED included; without an AutoClean object the
    // answer is false. The status is the one stored by the last
    // slot_CleanerRemainingStatusUpdate() call.
    return AutoClean && AutoClean->cleanerRemainingStatus() != OK;
}
