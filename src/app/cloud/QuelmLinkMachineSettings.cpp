// QuelmLink_c: the machine settings the cloud reads and writes. The link
// speaks °C (set point, ready band), °F degrees (calibration offset) and a
// percentage of the grounds-bin range; the machine model speaks the
// display's unit. Every write goes through the owner's setter, asks the
// owner to save (queued) and is answered with the value read back. All of
// it runs in the GUI thread through serve().

#include "QuelmLink.h"

#include "AutoClean.h"
#include "ControlBoard.h"
#include "EnergySaver.h"
#include "HopperManager.h"
#include "Locale.h"
#include "RecipeController.h"
#include "SwiperStyle.h"
#include "Vending.h"

#include <QTextCodec>

namespace {

// As a hardware item, 255 asks for the answer of both items below; it is accepted in requests,
// while a write with it changes nothing.
constexpr quint8 ALL = 255;
// Hopper numbers run from 0 to 2. The slots below test against this bound before they use a number
// as an index into the machine model.
constexpr quint8 HOPPERS = 3;
constexpr quint8 HARDWARE_SWIPER = 1;
constexpr quint8 HARDWARE_CLEAN_IN_PLACE = 2;

// Called inside the served blocks, so the unit is the one in force when the request is served. Any
// unit other than US is handled as metric.
bool us()
{
    return Locale.measurementUnits() == Locale_c::US;
}

// Goes through the property system, so the name is checked only at run time: a name the object
// does not have gives an invalid QVariant and from it an empty list.
QStringList lightingCombinations()
{
    return ControlBoard.property("lightingCombinations").toStringList();
}

} // namespace

// Rounds to the nearest whole percent and stays within 0 to 100. With min 10 and max 20, a level
// of 12.46 gives 24.6 + 0.5 = 25.1, which is cut to 25.
quint8 QuelmLink_c::groundsBinPercent(float level, float min, float max)
{
    // Written as negated comparisons so that a NaN also ends here as 0. An empty or reversed range
    // leaves before the division, and a level at or below min never reaches the unsigned cast as a
    // negative number.
    if (!(max > min) || !(level > min))
        return 0;
    // The half added here turns the truncation of the cast below into rounding. The upper clamp
    // must stay before the cast, because a level far above max would not fit in a quint8.
    const double percent = double(level - min) / double(max - min) * 100.0 + 0.5;
    return quint8(qMin(100.0, percent));
}

// The inverse of groundsBinPercent: with min 10 and max 20, 50 percent gives 15. Percentages above
// 100 count as 100, and a range without width gives min.
float QuelmLink_c::groundsBinLevel(quint8 percent, float min, float max)
{
    const float p = float(qMin<quint8>(percent, 100));
    return max > min ? min + p / 100.0f * (max - min) : min;
}

// ---- tank temperature

void QuelmLink_c::slot_ReqTargetBrewTankTemp()
{
    serve([] {
        const double value = ControlBoard.tankTempSetPointGet();
        // The set point is an absolute temperature, so the full conversion with its offset of 32
        // applies: 212 °F is sent as 100 °C.
        QuelmLinkData.sendTargetBrewTankTemp(float(us() ? Locale.celsiusFromFahrenheit(value) : value));
    });
}

// The read-back comes last, after the setter, so the cloud receives what the owner now holds and
// not an echo of its own value. The other setters keep the same order.
void QuelmLink_c::slot_SetTargetBrewTankTemp(float celsius)
{
    serve([this, celsius] {
        ControlBoard.tankTempSetPointSet(us() ? Locale.fahrenheitFromCelsius(celsius) : double(celsius));
        emit sig_ControlBoard_MachSettingsTankTempSave();
        slot_ReqTargetBrewTankTemp();
    });
}

void QuelmLink_c::slot_ReqTankTempReadyDelta()
{
    serve([] {
        const double value = ControlBoard.tankTempReadyDeltaGet();
        // A band is a difference between temperatures, so only the scale of 5/9 applies and no
        // offset of 32: 9 °F is sent as 5 °C. Using Locale.celsiusFromFahrenheit here would give a
        // wrong band.
        QuelmLinkData.sendTankTempReadyDelta(float(us() ? value * 0.5555555555555556 : value));
    });
}

void QuelmLink_c::slot_SetTankTempReadyDelta(float celsius)
{
    serve([this, celsius] {
        // The opposite scale to the request: 5 °C is stored as 9 when the display is in °F.
        ControlBoard.tankTempReadyDeltaSet(us() ? double(celsius) * 1.8 : double(celsius));
        emit sig_ControlBoard_MachSettingsTankTempSave();
        slot_ReqTankTempReadyDelta();
    });
}

void QuelmLink_c::slot_RequestForTemperatureCalibration()
{
    serve([] {
        const double value = ControlBoard.tankTempCalOffsetGet();
        // The offset is also a difference, but the link wants it in °F, so here the metric value
        // is the one that is scaled: 2 °C goes out as 3.6.
        const float fahrenheit = float(us() ? value : value * 1.8);
        // The model has one offset for the machine while the link asks per item, so items 0 to 2
        // all carry the same value.
        for (quint8 item = 0; item < 3; ++item)
            QuelmLinkData.sendTemperatureCalibration(item, fahrenheit);
    });
}

void QuelmLink_c::slot_SetTemperatureCalibration(float fahrenheit)
{
    serve([this, fahrenheit] {
        // The save is asked for only when the setter returns true; the answer below goes out in
        // both cases. On a metric display 3.6 °F is handed over as 2 °C.
        if (ControlBoard.tankTempCalOffsetSet(us() ? double(fahrenheit) : double(fahrenheit) / 1.8))
            emit sig_ControlBoard_TankTempCalOffsetSave();
        slot_RequestForTemperatureCalibration();
    });
}

// ---- grounds bin, hoppers

void QuelmLink_c::slot_RequestForPuckBinWarningEnable()
{
    serve([] { QuelmLinkData.sendPuckBinWarningEnable(ControlBoard.machSettingsGroundsBinMonitoringGet()); });
}

void QuelmLink_c::slot_SetPuckBinWarningEnable(bool enable)
{
    serve([this, enable] {
        ControlBoard.machSettingsGroundsBinMonitoringSet(enable);
        emit sig_ControlBoard_MachSettingsGroundsBinMonitoringSave();
        slot_RequestForPuckBinWarningEnable();
    });
}

void QuelmLink_c::slot_RequestForGroundsBinFullLevel()
{
    serve([] {
        QuelmLinkData.sendGroundsBinFullLevel(groundsBinPercent(ControlBoard.machSettingsGroundsBinLevelGet(),
                                                                ControlBoard.machSettingsGroundsBinLevelMin(),
                                                                ControlBoard.machSettingsGroundsBinLevelMax()));
    });
}

void QuelmLink_c::slot_SetGroundsBinFullLevel(quint8 percent)
{
    serve([this, percent] {
        // The percentage is applied to the owner's current limits, the same ones the request uses,
        // so a written value reads back on the same scale.
        ControlBoard.machSettingsGroundsBinLevelSet(
            groundsBinLevel(percent, ControlBoard.machSettingsGroundsBinLevelMin(), ControlBoard.machSettingsGroundsBinLevelMax()));
        // The full level shares its save signal with the monitoring switch above.
        emit sig_ControlBoard_MachSettingsGroundsBinMonitoringSave();
        slot_RequestForGroundsBinFullLevel();
    });
}

void QuelmLink_c::slot_RequestForHopperMonitoringEnable(quint8 hopper)
{
    serve([hopper] {
        // The range test comes first in the && so that the getter is not called with a hopper
        // number it has no entry for. Such a number is still answered, with false.
        QuelmLinkData.sendHopperMonitoringEnable(hopper, hopper < HOPPERS && ControlBoard.machSettingsHopperLevelMonitoringGet(hopper));
    });
}

void QuelmLink_c::slot_SetHopperMonitoringEnable(quint8 hopper, bool enable)
{
    serve([this, hopper, enable] {
        if (hopper < HOPPERS) {
            ControlBoard.machSettingsHopperLevelMonitoringSet(hopper, enable);
            emit sig_ControlBoard_MachSettingsHopperLevelMonitoringSave();
        }
        // Outside the range test on purpose of the protocol here: an unknown hopper changes
        // nothing but still gets its answer.
        slot_RequestForHopperMonitoringEnable(hopper);
    });
}

void QuelmLink_c::slot_RequestForHopperCalibrationAdc(quint8 hopper)
{
    serve([hopper] {
        // An unknown hopper is answered with a threshold of 0, without asking the model.
        QuelmLinkData.sendHopperCalibrationAdc(hopper, hopper < HOPPERS ? quint16(ControlBoard.hopperCalThresholdGet(hopper)) : 0);
    });
}

void QuelmLink_c::slot_SetHopperCalibrationAdc(quint8 hopper, quint16 adc)
{
    serve([this, hopper, adc] {
        if (hopper < HOPPERS)
            ControlBoard.hopperCalThresholdSet(hopper, adc);
        emit sig_ControlBoard_HopperCalThreshold_Save();
        slot_RequestForHopperCalibrationAdc(hopper);
    });
}

void QuelmLink_c::slot_ReqHopperEnable(quint8 hopper)
{
    serve([hopper] {
        if (hopper >= HOPPERS) {
            QuelmLinkData.SendHopperEnable(hopper, false, false);
            return;
        }
        // Hopper 1 is the centre one, which depends on the model; 0 and 2 are reported as
        // supported on every machine.
        const bool supported = hopper != 1 || Model.hasCenterBeanHopper();
        QuelmLinkData.SendHopperEnable(hopper, HopperManager.enabledGet(true, hopper), supported);
    });
}

void QuelmLink_c::slot_SetHopperEnable(quint8 hopper, bool enable)
{
    serve([this, hopper, enable] {
        if (hopper < HOPPERS) {
            HopperManager.enabledSet(true, hopper, enable);
            emit sig_HopperManager_Save();
        }
        slot_ReqHopperEnable(hopper);
    });
}

// ---- switches

void QuelmLink_c::slot_RequestForBrewLockoutEnable()
{
    serve([] { QuelmLinkData.sendBrewLockoutEnable(ControlBoard.brewLockoutEnabledGet()); });
}

void QuelmLink_c::slot_SetBrewLockoutEnable(bool enable)
{
    serve([this, enable] {
        ControlBoard.brewLockoutEnabledSet(enable);
        // The brew lockout is saved through the same signal as the tank temperatures.
        emit sig_ControlBoard_MachSettingsTankTempSave();
        slot_RequestForBrewLockoutEnable();
    });
}

void QuelmLink_c::slot_RequestForVendingEnable()
{
    serve([] { QuelmLinkData.sendVendingEnable(Vending.enableGet()); });
}

void QuelmLink_c::slot_SetVendingEnable(bool enable)
{
    serve([this, enable] {
        Vending.enable(enable);
        emit sig_Vending_Save();
        slot_RequestForVendingEnable();
    });
}

void QuelmLink_c::slot_RequestForEnergySaverEnable()
{
    serve([] { QuelmLinkData.sendEnergySaverEnable(EnergySaver.enableGet()); });
}

void QuelmLink_c::slot_SetEnergySaverEnable(bool enable)
{
    serve([this, enable] {
        EnergySaver.enable(enable);
        emit sig_EnergySaver_Save();
        slot_RequestForEnergySaverEnable();
    });
}

// The parameter here means ambient, while the first argument of the answer means hot water, so the
// two are opposite: a request with true is answered with false first.
void QuelmLink_c::slot_ReqForPushAndHoldWaterEnable(bool ambient)
{
    serve([ambient] {
        if (ambient)
            QuelmLinkData.sendPushAndHoldWaterEnable(false, ControlBoard.machSettingsPushAndHoldAmbientWaterEnableGet());
        else
            QuelmLinkData.sendPushAndHoldWaterEnable(true, ControlBoard.machSettingsPushAndHoldHotWaterEnableGet());
    });
}

void QuelmLink_c::slot_SetPushAndHoldWaterEnable(bool hotWater, bool enable)
{
    serve([this, hotWater, enable] {
        if (hotWater)
            ControlBoard.machSettingsPushAndHoldHotWaterEnableSet(enable);
        else
            ControlBoard.machSettingsPushAndHoldAmbientWaterEnableSet(enable);
        emit sig_MachSettingsHotAndAmbientSave();
        // The request slot takes the ambient flag, so the hot-water flag must be inverted. Without
        // the negation the answer would describe the other kind of water.
        slot_ReqForPushAndHoldWaterEnable(!hotWater);
    });
}

// ---- cup lighting

void QuelmLink_c::slot_ReqForCupLightingSelection()
{
    // The link carries one byte, so only the low eight bits of the selection are sent.
    serve([] { QuelmLinkData.sendCupLightingSelection(quint8(ControlBoard.lightingSelectionGet() & 0xFF)); });
}

void QuelmLink_c::slot_SetCupLightingSelection(quint8 selection)
{
    serve([this, selection] {
        // An unchanged selection is neither set nor saved again, but it is still answered.
        if (selection != ControlBoard.lightingSelectionGet()) {
            ControlBoard.setLightingSelection(selection);
            emit sig_ControlBoard_MachSettingsDispenseSave();
        }
        slot_ReqForCupLightingSelection();
    });
}

void QuelmLink_c::slot_ReqForCupLightingOptions()
{
    serve([] { QuelmLinkData.sendCupLightingOptions(lightingCombinations().join(QLatin1Char(','))); });
}

// Takes the options in the form the request sends them, separated by commas. A comma therefore
// cannot be part of an option's name.
void QuelmLink_c::slot_SetCupLightingOptions(const QByteArray &options)
{
    serve([this, options] {
        QStringList list;
        QTextCodec *codec = QTextCodec::codecForLocale();
        // Empty parts are kept, so "a,,b" gives three entries. The bytes are decoded with the
        // codec of the system locale.
        for (const QByteArray &part : options.split(','))
            list << codec->toUnicode(part);
        // The comparison includes the order, so the same options in another order count as a
        // change and are saved.
        if (list != lightingCombinations()) {
            ControlBoard.setLightingCombinations(list);
            emit sig_ControlBoard_MachSettingsDispenseSave();
        }
        slot_ReqForCupLightingOptions();
    });
}

// ---- installed hardware

void QuelmLink_c::slot_ReqForHardwareInstalled(quint8 item)
{
    serve([item] {
        // These are two separate tests and not an else chain, so that 255 sends both messages. Any
        // other unknown item gets no answer. SwiperStyle and AutoClean are pointers that may be
        // null, and a null one is reported as not installed.
        if (item == HARDWARE_SWIPER || item == ALL)
            QuelmLinkData.sendHardwareInstalled(HARDWARE_SWIPER, SwiperStyle && SwiperStyle->nonremovableSwiperGet());
        if (item == HARDWARE_CLEAN_IN_PLACE || item == ALL)
            QuelmLinkData.sendHardwareInstalled(HARDWARE_CLEAN_IN_PLACE, AutoClean && AutoClean->isDetectedGet());
    });
}

void QuelmLink_c::slot_SetHardwareInstall(quint8 item, bool installed)
{
    // The swiper style is saved in the GUI thread, with every other owner.
    serve([this, item, installed] {
        // Only the swiper can be written. For clean in place the write is ignored and the answer
        // carries the detected state.
        if (item == HARDWARE_SWIPER && SwiperStyle) {
            SwiperStyle->nonremovableSwiperSet(installed);
            SwiperStyle->save();
        }
        slot_ReqForHardwareInstalled(item);
    });
}

// ---- modifier strengths

void QuelmLink_c::slot_ReqForBoldPercentage()
{
    serve([] { QuelmLinkData.sendBoldPercentage(RecipeController.boldValue()); });
}

void QuelmLink_c::slot_SetBoldPercentage(float percent)
{
    serve([this, percent] {
        // The value is handed over as received, with no conversion or limit here; the answer shows
        // what the controller reports afterwards.
        RecipeController.setBoldValue(percent);
        emit sig_RecipeController_Save();
        slot_ReqForBoldPercentage();
    });
}

void QuelmLink_c::slot_ReqForLeaveRoomPercentage()
{
    serve([] { QuelmLinkData.sendLeaveRoomPercentage(RecipeController.getLeaveRoomValue()); });
}

void QuelmLink_c::slot_SetLeaveRoomPercentage(float percent)
{
    serve([this, percent] {
        RecipeController.setLeaveRoomValue(percent);
        emit sig_RecipeController_Save();
        slot_ReqForLeaveRoomPercentage();
    });
}
