// QuelmLink_c: the machine's alarms, events and customer-care notices out
// to the cloud (8000, 8001, 8002 with its follow-ups, 8005), the alarm
// state (8004), the active alarms, the activation from the cloud (330), the
// cloud's resets (7507) and debug features (7525, 7526, 501), and the
// connections of this whole part of the link application.
//
// Threads: the event slots run in the thread of the emitting registry and
// only queue frames (the encoders take any thread). The transport's slots
// run in the link data thread; whatever touches an owner (resets, debug
// switches) goes to the GUI thread through serve(), so the owners are
// called in their own thread and one reset's steps keep their order: the
// deletions before the restart.

#include "QuelmLink.h"

#include "AppPaths.h"
#include "CareLog.h"
#include "ControlBoard.h"
#include "DrinkMetrics.h"
#include "ErrorLog.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Model.h"
#include "Reminders.h"
#include "RemoteCntl.h"
#include "SysMonitor.h"

#include <QDebug>
#include <QFile>

namespace {

// Gives the log name of a debug feature, or nullptr for a code it does not know. debugFeature()
// uses that nullptr as its validity check, so a new feature needs a case here as well as in the
// two switches further down. The names are string literals and stay valid for the whole run.
const char *featureName(quint8 feature)
{
    switch (feature) {
    case QuelmLink_c::CONTROL_SUB_SYS_FEATURE_QL_LOG:
        return "CONTROL_SUB_SYS_FEATURE_QL_LOG";
    case QuelmLink_c::CONTROL_SUB_SYS_FEATURE_UI_LOG:
        return "CONTROL_SUB_SYS_FEATURE_UI_LOG";
    case QuelmLink_c::CONTROL_SUB_SYS_FEATURE_EVENT_BUTTONS:
        return "CONTROL_SUB_SYS_FEATURE_EVENT_BUTTONS";
    case QuelmLink_c::CONTROL_SUB_SYS_FEATURE_CUP_LIGHTING_CNTL:
        return "CONTROL_SUB_SYS_FEATURE_CUP_LIGHTING_CNTL";
    case QuelmLink_c::CONTROL_SUB_SYS_FEATURE_DISPENSE_PIN_LOCK:
        return "CONTROL_SUB_SYS_FEATURE_DISPENSE_PIN_LOCK";
    default:
        // Not an empty string: the caller tests the pointer and drops the command before any work
        // is handed to the GUI thread.
        return nullptr;
    }
}

// A file of the database folder removed as a file (never through a shell:
// the name is not a command); a missing one is no fault. The folder is the
// one the statistics store and the link's message log write to.
void removeDatabaseFile(const QString &logText, const QString &name)
{
    // Folder and name are joined as they are, with no separator put in between, so the folder text
    // has to end with one. If it did not, the path would name another file and the removal would
    // quietly find nothing.
    const QString path = AppPaths.databaseWorkingGet(false) + name;
    qDebug().noquote() << logText + path;
    // The test for existence comes first because QFile::remove() also returns false for a missing
    // file, which would log a warning for a database that was never created. A real failure is
    // logged and nothing more: the caller carries on with its next file and the restart.
    if (QFile::exists(path) && !QFile::remove(path))
        qWarning().noquote() << "QuelmLink_c::slot_ControlReset could not remove" << path;
}

} // namespace

// ---- connections

void QuelmLink_c::connectEventsAndSettings()
{
    // Signals and slots are given as member pointers, so a mismatch in their arguments stops the
    // build instead of failing at run time. The connections are not marked unique: calling this
    // function twice would run each slot twice per signal and send answers double.
    QuelmLinkData_c *d = &QuelmLinkData;
    // A direct slot runs in the thread that emits, and the emit returns after the slot has. That
    // keeps answers in the order of the requests. With the default type, a signal from another
    // thread would be queued to this object's thread and the emitter would go on without waiting.
    const auto direct = Qt::DirectConnection;
    connect(&EventManager, &EventManager_c::sigQLAlarmActivation, this, &QuelmLink_c::slot_AlarmActivation, direct);
    connect(&EventManager, &EventManager_c::sigQLAlarmDeActivation, this, &QuelmLink_c::slot_AlarmDeActivation, direct);
    connect(&EventManager, &EventManager_c::sigQLMachineEvent, this, &QuelmLink_c::slot_MachineEvent, direct);
    // The two customer-care signals use the default connection type, unlike the three above.
    // Emitted in the thread this object lives in, they run at once; emitted elsewhere, they are
    // queued to that thread and the emitter does not wait. Their order against the direct alarm
    // slots is therefore not fixed when threads differ.
    connect(&EventManager, &EventManager_c::sig_CustomerCareOnCount, this, &QuelmLink_c::slot_CustomerCareOnCount);
    connect(&EventManager, &EventManager_c::sig_CustomerCareTimeout, this, &QuelmLink_c::slot_CustomerCareTimeout);
    // This slot and the next answer in the emitting thread itself, without serve(), so they read
    // the event registry from whichever thread the request came in.
    connect(d, &QuelmLinkData_c::sig_ReqAlarmStatus, this, &QuelmLink_c::slot_ReqAlarmStatus, direct);
    connect(d, &QuelmLinkData_c::sig_ReqActiveEvents, this, &QuelmLink_c::slot_ReqActiveEvents, direct);
    connect(d, &QuelmLinkData_c::sig_RxGroupEventActivation, this, &QuelmLink_c::slot_RxGroupEventActivation, direct);
    connect(d, &QuelmLinkData_c::sig_ControlReset, this, &QuelmLink_c::slot_ControlReset, direct);
    connect(d, &QuelmLinkData_c::sig_ControlDebugFeatureEnable, this, &QuelmLink_c::slot_ControlDebugFeatureEnable, direct);
    connect(d, &QuelmLinkData_c::sig_ControlDebugFeatureDisable, this, &QuelmLink_c::slot_ControlDebugFeatureDisable, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForDebugFeatureStatus, this, &QuelmLink_c::slot_ReqForDebugFeatureStatus, direct);
    // The slots of this line and the next two are in QuelmLinkCommands.cpp. The start of a file
    // transfer has no connection here: startFileTransfer() is a plain call, because its caller
    // needs the returned result.
    connect(d, &QuelmLinkData_c::sig_ReqForFileTransResult, this, &QuelmLink_c::slot_ReqForFileTransResult, direct);
    connect(d, &QuelmLinkData_c::sig_ReqRemoteEnable, this, &QuelmLink_c::slot_ReqRemoteEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetRemoteEnable, this, &QuelmLink_c::slot_SetRemoteEnable, direct);

    // Machine settings.
    connect(d, &QuelmLinkData_c::sig_ReqTargetBrewTankTemp, this, &QuelmLink_c::slot_ReqTargetBrewTankTemp, direct);
    // A setting the cloud can read and write needs both its request and its set signal connected.
    // Qt reports nothing when a signal without a receiver is emitted, so a forgotten line shows up
    // merely as a frame that gets no reaction.
    connect(d, &QuelmLinkData_c::sig_SetTargetBrewTankTemp, this, &QuelmLink_c::slot_SetTargetBrewTankTemp, direct);
    connect(d, &QuelmLinkData_c::sig_ReqTankTempReadyDelta, this, &QuelmLink_c::slot_ReqTankTempReadyDelta, direct);
    connect(d, &QuelmLinkData_c::sig_SetTankTempReadyDelta, this, &QuelmLink_c::slot_SetTankTempReadyDelta, direct);
    connect(d, &QuelmLinkData_c::sig_RequestForTemperatureCalibration, this, &QuelmLink_c::slot_RequestForTemperatureCalibration, direct);
    connect(d, &QuelmLinkData_c::sig_SetTemperatureCalibration, this, &QuelmLink_c::slot_SetTemperatureCalibration, direct);
    connect(d, &QuelmLinkData_c::sig_RequestForPuckBinWarningEnable, this, &QuelmLink_c::slot_RequestForPuckBinWarningEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetPuckBinWarningEnable, this, &QuelmLink_c::slot_SetPuckBinWarningEnable, direct);
    connect(d, &QuelmLinkData_c::sig_RequestForGroundsBinFullLevel, this, &QuelmLink_c::slot_RequestForGroundsBinFullLevel, direct);
    connect(d, &QuelmLinkData_c::sig_SetGroundsBinFullLevel, this, &QuelmLink_c::slot_SetGroundsBinFullLevel, direct);
    connect(d, &QuelmLinkData_c::sig_RequestForHopperMonitoringEnable, this, &QuelmLink_c::slot_RequestForHopperMonitoringEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetHopperMonitoringEnable, this, &QuelmLink_c::slot_SetHopperMonitoringEnable, direct);
    connect(d, &QuelmLinkData_c::sig_RequestForHopperCalibrationAdc, this, &QuelmLink_c::slot_RequestForHopperCalibrationAdc, direct);
    connect(d, &QuelmLinkData_c::sig_SetHopperCalibrationAdc, this, &QuelmLink_c::slot_SetHopperCalibrationAdc, direct);
    connect(d, &QuelmLinkData_c::sig_ReqHopperEnable, this, &QuelmLink_c::slot_ReqHopperEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetHopperEnable, this, &QuelmLink_c::slot_SetHopperEnable, direct);
    connect(d, &QuelmLinkData_c::sig_RequestForBrewLockoutEnable, this, &QuelmLink_c::slot_RequestForBrewLockoutEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetBrewLockoutEnable, this, &QuelmLink_c::slot_SetBrewLockoutEnable, direct);
    connect(d, &QuelmLinkData_c::sig_RequestForVendingEnable, this, &QuelmLink_c::slot_RequestForVendingEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetVendingEnable, this, &QuelmLink_c::slot_SetVendingEnable, direct);
    connect(d, &QuelmLinkData_c::sig_RequestForEnergySaverEnable, this, &QuelmLink_c::slot_RequestForEnergySaverEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetEnergySaverEnable, this, &QuelmLink_c::slot_SetEnergySaverEnable, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForPushAndHoldWaterEnable, this, &QuelmLink_c::slot_ReqForPushAndHoldWaterEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetPushAndHoldWaterEnable, this, &QuelmLink_c::slot_SetPushAndHoldWaterEnable, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForCupLightingSelection, this, &QuelmLink_c::slot_ReqForCupLightingSelection, direct);
    connect(d, &QuelmLinkData_c::sig_SetCupLightingSelection, this, &QuelmLink_c::slot_SetCupLightingSelection, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForCupLightingOptions, this, &QuelmLink_c::slot_ReqForCupLightingOptions, direct);
    connect(d, &QuelmLinkData_c::sig_SetCupLightingOptions, this, &QuelmLink_c::slot_SetCupLightingOptions, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForHardwareInstalled, this, &QuelmLink_c::slot_ReqForHardwareInstalled, direct);
    connect(d, &QuelmLinkData_c::sig_SetHardwareInstall, this, &QuelmLink_c::slot_SetHardwareInstall, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForBoldPercentage, this, &QuelmLink_c::slot_ReqForBoldPercentage, direct);
    connect(d, &QuelmLinkData_c::sig_SetBoldPercentage, this, &QuelmLink_c::slot_SetBoldPercentage, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForLeaveRoomPercentage, this, &QuelmLink_c::slot_ReqForLeaveRoomPercentage, direct);
    connect(d, &QuelmLinkData_c::sig_SetLeaveRoomPercentage, this, &QuelmLink_c::slot_SetLeaveRoomPercentage, direct);

    // Care reminders, scheduler, service data.
    connect(d, &QuelmLinkData_c::sig_ReqRinseReminderEnable, this, &QuelmLink_c::slot_ReqRinseReminderEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetRinseReminderEnable, this, &QuelmLink_c::slot_SetRinseReminderEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetRinseReminderHour, this, &QuelmLink_c::slot_SetRinseReminderHour, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForRinseReminderCounts, this, &QuelmLink_c::slot_ReqForRinseReminderCounts, direct);
    connect(d, &QuelmLinkData_c::sig_SetRinseReminderCounts, this, &QuelmLink_c::slot_SetRinseReminderCounts, direct);
    connect(d, &QuelmLinkData_c::sig_ReqCleaningReminderEnable, this, &QuelmLink_c::slot_ReqCleaningReminderEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetCleaningReminderEnable, this, &QuelmLink_c::slot_SetCleaningReminderEnable, direct);
    connect(d, &QuelmLinkData_c::sig_ReqCleaningReminderDay, this, &QuelmLink_c::slot_ReqCleaningReminderDay, direct);
    connect(d, &QuelmLinkData_c::sig_SetCleaningReminderDay, this, &QuelmLink_c::slot_SetCleaningReminderDay, direct);
    connect(d, &QuelmLinkData_c::sig_ReqCleaningReminderHour, this, &QuelmLink_c::slot_ReqCleaningReminderHour, direct);
    connect(d, &QuelmLinkData_c::sig_SetCleaningReminderHour, this, &QuelmLink_c::slot_SetCleaningReminderHour, direct);
    connect(d, &QuelmLinkData_c::sig_ReqCleaningLockoutEnable, this, &QuelmLink_c::slot_ReqCleaningLockoutEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetCleaningLockoutEnable, this, &QuelmLink_c::slot_SetCleaningLockoutEnable, direct);
    connect(d, &QuelmLinkData_c::sig_ReqAutoStartEnable, this, &QuelmLink_c::slot_ReqAutoStartEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetAutoStartEnable, this, &QuelmLink_c::slot_SetAutoStartEnable, direct);
    connect(d, &QuelmLinkData_c::sig_ReqAudioAlertEnable, this, &QuelmLink_c::slot_ReqAudioAlertEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetAudioAlertEnable, this, &QuelmLink_c::slot_SetAudioAlertEnable, direct);
    connect(d, &QuelmLinkData_c::sig_ReqAudioAlertSetting, this, &QuelmLink_c::slot_ReqAudioAlertSetting, direct);
    connect(d, &QuelmLinkData_c::sig_SetAudioAlertSetting, this, &QuelmLink_c::slot_SetAudioAlertSetting, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForPreventativeMaintenanceCyclesEnable, this,
            &QuelmLink_c::slot_ReqForPreventativeMaintenanceCyclesEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetPreventativeMaintenanceCyclesEnable, this,
            &QuelmLink_c::slot_SetPreventativeMaintenanceCyclesEnable, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForPreventativeMaintenanceDaysEnable, this,
            &QuelmLink_c::slot_ReqForPreventativeMaintenanceDaysEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetPreventativeMaintenanceDaysEnable, this,
            &QuelmLink_c::slot_SetPreventativeMaintenanceDaysEnable, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForPreventativeMaintenanceCyclesDuration, this,
            &QuelmLink_c::slot_ReqForPreventativeMaintenanceCyclesDuration, direct);
    connect(d, &QuelmLinkData_c::sig_SetPreventativeMaintenanceCyclesDuration, this,
            &QuelmLink_c::slot_SetPreventativeMaintenanceCyclesDuration, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForPreventativeMaintenanceDaysDuration, this,
            &QuelmLink_c::slot_ReqForPreventativeMaintenanceDaysDuration, direct);
    connect(d, &QuelmLinkData_c::sig_SetPreventativeMaintenanceDaysDuration, this,
            &QuelmLink_c::slot_SetPreventativeMaintenanceDaysDuration, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForWaterFilterCupsEnable, this, &QuelmLink_c::slot_ReqForWaterFilterCupsEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetWaterFilterCupsEnable, this, &QuelmLink_c::slot_SetWaterFilterCupsEnable, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForWaterFilterDaysEnable, this, &QuelmLink_c::slot_ReqForWaterFilterDaysEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetWaterFilterDaysEnable, this, &QuelmLink_c::slot_SetWaterFilterDaysEnable, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForWaterFilterCupsDuration, this, &QuelmLink_c::slot_ReqForWaterFilterCupsDuration, direct);
    connect(d, &QuelmLinkData_c::sig_SetWaterFilterCupsDuration, this, &QuelmLink_c::slot_SetWaterFilterCupsDuration, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForWaterFilterDaysDuration, this, &QuelmLink_c::slot_ReqForWaterFilterDaysDuration, direct);
    connect(d, &QuelmLinkData_c::sig_SetWaterFilterDaysDuration, this, &QuelmLink_c::slot_SetWaterFilterDaysDuration, direct);
    // From here to the technician's last access date there are requests and no set signals:
    // through these connections the cloud can read the remaining days, cycles and cups and the
    // last dates, but not write them.
    connect(d, &QuelmLinkData_c::sig_ReqForPMDaysRemain, this, &QuelmLink_c::slot_ReqForPMDaysRemain, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForPMCyclesRemain, this, &QuelmLink_c::slot_ReqForPMCyclesRemain, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForWaterFilterDayRemain, this, &QuelmLink_c::slot_ReqForWaterFilterDayRemain, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForWaterFilterCupsRemain, this, &QuelmLink_c::slot_ReqForWaterFilterCupsRemain, direct);
    connect(d, &QuelmLinkData_c::sig_ReqPMLastPerformedDate, this, &QuelmLink_c::slot_ReqPMLastPerformedDate, direct);
    connect(d, &QuelmLinkData_c::sig_ReqWaterFilterLastPerformedDate, this, &QuelmLink_c::slot_ReqWaterFilterLastPerformedDate, direct);
    connect(d, &QuelmLinkData_c::sig_ReqTechAccessLastDate, this, &QuelmLink_c::slot_ReqTechAccessLastDate, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForSchedulerEnable, this, &QuelmLink_c::slot_ReqForSchedulerEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetSchedulerEnable, this, &QuelmLink_c::slot_SetSchedulerEnable, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForSchedulerTimeOfDay, this, &QuelmLink_c::slot_ReqForSchedulerTimeOfDay, direct);
    connect(d, &QuelmLinkData_c::sig_SetSchedulerTimeOfDay, this, &QuelmLink_c::slot_SetSchedulerTimeOfDay, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForServiceInfo, this, &QuelmLink_c::slot_ReqForServiceInfo, direct);
    connect(d, &QuelmLinkData_c::sig_SetServiceInfo, this, &QuelmLink_c::slot_SetServiceInfo, direct);

    // Customer screens, regional settings, clock, link items.
    connect(d, &QuelmLinkData_c::sig_ReqScreensaverTimeout, this, &QuelmLink_c::slot_ReqScreensaverTimeout, direct);
    connect(d, &QuelmLinkData_c::sig_SetScreensaverTimeout, this, &QuelmLink_c::slot_SetScreensaverTimeout, direct);
    connect(d, &QuelmLinkData_c::sig_ReqDispenseEndingSequenceEnable, this, &QuelmLink_c::slot_ReqDispenseEndingSequenceEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetDispenseEndingSequenceEnable, this, &QuelmLink_c::slot_SetDispenseEndingSequenceEnable, direct);
    connect(d, &QuelmLinkData_c::sig_ReqSloganText, this, &QuelmLink_c::slot_ReqSloganText, direct);
    connect(d, &QuelmLinkData_c::sig_SetSloganText, this, &QuelmLink_c::slot_SetSloganText, direct);
    connect(d, &QuelmLinkData_c::sig_ReqMessageBoxOptions, this, &QuelmLink_c::slot_ReqMessageBoxOptions, direct);
    connect(d, &QuelmLinkData_c::sig_SetMessageBoxOptions, this, &QuelmLink_c::slot_SetMessageBoxOptions, direct);
    connect(d, &QuelmLinkData_c::sig_ReqMessageBoxText, this, &QuelmLink_c::slot_ReqMessageBoxText, direct);
    connect(d, &QuelmLinkData_c::sig_SetMessageBoxText, this, &QuelmLink_c::slot_SetMessageBoxText, direct);
    connect(d, &QuelmLinkData_c::sig_ReqAdvertisementBoxOptions, this, &QuelmLink_c::slot_ReqAdvertisementBoxOptions, direct);
    connect(d, &QuelmLinkData_c::sig_SetAdvertisementBoxOptions, this, &QuelmLink_c::slot_SetAdvertisementBoxOptions, direct);
    connect(d, &QuelmLinkData_c::sig_ReqAdvertisementBoxText, this, &QuelmLink_c::slot_ReqAdvertisementBoxText, direct);
    connect(d, &QuelmLinkData_c::sig_SetAdvertisementBoxText, this, &QuelmLink_c::slot_SetAdvertisementBoxText, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForUIFeatureEnable, this, &QuelmLink_c::slot_ReqForUIFeatureEnable, direct);
    connect(d, &QuelmLinkData_c::sig_SetUIFeatureEnable, this, &QuelmLink_c::slot_SetUIFeatureEnable, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForUIThemeColor, this, &QuelmLink_c::slot_ReqForUIThemeColor, direct);
    connect(d, &QuelmLinkData_c::sig_SetUIThemeColor, this, &QuelmLink_c::slot_SetUIThemeColor, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForUILayoutRows, this, &QuelmLink_c::slot_ReqForUILayoutRows, direct);
    connect(d, &QuelmLinkData_c::sig_SetUILayoutRows, this, &QuelmLink_c::slot_SetUILayoutRows, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForUILayoutColumns, this, &QuelmLink_c::slot_ReqForUILayoutColumns, direct);
    connect(d, &QuelmLinkData_c::sig_SetUILayoutColumns, this, &QuelmLink_c::slot_SetUILayoutColumns, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForScreenSaverTouchToBegin, this, &QuelmLink_c::slot_ReqForScreenSaverTouchToBegin, direct);
    connect(d, &QuelmLinkData_c::sig_SetScreenSaverTouchToBegin, this, &QuelmLink_c::slot_SetScreenSaverTouchToBegin, direct);
    connect(d, &QuelmLinkData_c::sig_ReqCustomerCareNotificationTimeout, this, &QuelmLink_c::slot_ReqCustomerCareNotificationTimeout,
            direct);
    connect(d, &QuelmLinkData_c::sig_SetCustomerCareNotificationTimeout, this, &QuelmLink_c::slot_SetCustomerCareNotificationTimeout,
            direct);
    connect(d, &QuelmLinkData_c::sig_ReqRegionalSettingsLanguage, this, &QuelmLink_c::slot_ReqRegionalSettingsLanguage, direct);
    connect(d, &QuelmLinkData_c::sig_SetRegionalSettingsLanguage, this, &QuelmLink_c::slot_SetRegionalSettingsLanguage, direct);
    connect(d, &QuelmLinkData_c::sig_ReqRegionalSettingsTimeFormat, this, &QuelmLink_c::slot_ReqRegionalSettingsTimeFormat, direct);
    connect(d, &QuelmLinkData_c::sig_SetRegionalSettingsTimeFormat, this, &QuelmLink_c::slot_SetRegionalSettingsTimeFormat, direct);
    connect(d, &QuelmLinkData_c::sig_ReqRegionalSettingsUnits, this, &QuelmLink_c::slot_ReqRegionalSettingsUnits, direct);
    connect(d, &QuelmLinkData_c::sig_SetRegionalSettingsUnits, this, &QuelmLink_c::slot_SetRegionalSettingsUnits, direct);
    // The clock goes one way: this list connects a set signal for it and no matching request.
    connect(d, &QuelmLinkData_c::sig_SetCurLocTimeDate, this, &QuelmLink_c::slot_SetCurLocTimeDate, direct);
    connect(d, &QuelmLinkData_c::sig_ReqWebURL, this, &QuelmLink_c::slot_ReqWebURL, direct);
    connect(d, &QuelmLinkData_c::sig_SetWebURL, this, &QuelmLink_c::slot_SetWebURL, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForQUELMlinkTemplate, this, &QuelmLink_c::slot_ReqForQUELMlinkTemplate, direct);
    connect(d, &QuelmLinkData_c::sig_SetQUELMlinkTemplate, this, &QuelmLink_c::slot_SetQUELMlinkTemplate, direct);
}

// ---- events out

void QuelmLink_c::slot_AlarmActivation(quint16 id)
{
    // While the link is off an alarm is dropped, not kept for later. Once it is on again, the
    // cloud can still learn of alarms that are active through slot_ReqActiveEvents(), which reads
    // the registry afresh.
    if (!enabledNow())
        return;
    qDebug().noquote() << "QuelmLink_c::slot_AlarmActivation -" << id;
    // The same call slot_ReqActiveEvents() uses, so a new alarm and one repeated on request reach
    // the cloud in the same form.
    QuelmLinkData.SendAlarmEvent(id);
}

void QuelmLink_c::slot_AlarmDeActivation(quint16 id)
{
    // The same gate as for an activation. A clearing that falls in a time with the link off is not
    // sent afterwards; a later request for the alarm status is answered from the registry's
    // current lists and no longer counts that alarm.
    if (!enabledNow())
        return;
    qDebug().noquote() << "QuelmLink_c::slot_AlarmDeActivation -" << id;
    QuelmLinkData.SendAlarmCleared(id);
}

// This slot and the timeout below hand the same call nothing but the id, so the frame does not say
// whether a count or a timeout raised the notice. The log line does, which is why the two are kept
// as separate slots.
void QuelmLink_c::slot_CustomerCareOnCount(quint16 id)
{
    if (!enabledNow())
        return;
    qDebug().noquote() << "QuelmLink_c::slot_CustomerCareOnCount -" << id;
    QuelmLinkData.SendCustomerCareEvent(id);
}

void QuelmLink_c::slot_CustomerCareTimeout(quint16 id)
{
    if (!enabledNow())
        return;
    qDebug().noquote() << "QuelmLink_c::slot_CustomerCareTimeout -" << id;
    QuelmLinkData.SendCustomerCareEvent(id);
}

void QuelmLink_c::slot_MachineEvent(quint16 id)
{
    // The gate covers the follow-ups too: with the link off, neither the event nor the states it
    // concerns go out.
    if (!enabledNow())
        return;
    qDebug().noquote() << "QuelmLink_c::slot_MachineEvent -" << id;
    QuelmLinkData.SendMachineEvent(id);
    // Comes after the event itself, so the cloud hears first what happened and then receives the
    // fresh state that goes with it.
    machineEventFollowUp(id);
}

// The state an event concerns goes again, as the cloud's own request for
// it would ask (the served request slots answer).
void QuelmLink_c::machineEventFollowUp(quint16 id)
{
    // Emitting the data layer's own request signals reuses the slots that answer the cloud, so
    // there is no second place that builds these answers. A directly connected slot runs within
    // the emit, and its answer then leaves in the order of the lines below.
    QuelmLinkData_c *d = &QuelmLinkData;
    switch (id) {
    // Four event ids share one set of answers. Event 81, for example, asks for the cleaning
    // status, then the user and lifetime cycle counts, then the user and lifetime error counts:
    // five requests for one event.
    case 6:
    case 60:
    case 81:
    case 86:
        emit d->sig_ReqCleanCycleStatus();
        emit d->sig_ReqCleanCycleCountUser();
        emit d->sig_ReqCleanCycleCountLifetime();
        emit d->sig_ReqCleanCycleErrorCountUser();
        emit d->sig_ReqCleanCycleErrorCountLifetime();
        break;
    case 62:
    case 63:
        // The id does not say which door moved, so the state of all three is asked for: event 62
        // leads to requests for doors 0, 1 and 2.
        for (quint8 door = 0; door < 3; ++door)
            emit d->sig_ReqDoorStatus(door);
        break;
    case 64:
    case 65:
        emit d->sig_ReqPuckBinStatus();
        break;
    // The hopper ids come in pairs three apart: 72 and 75 are the right one, 73 and 76 the left,
    // 74 and 77 the centre. Event 76 thus asks for the left level alone. The order is right, left,
    // centre, so a hopper number cannot be taken straight from the id.
    case 72:
    case 75:
        emit d->sig_ReqHopperLevel(ControlBoard_c::HOPPER_RIGHT);
        break;
    case 73:
    case 76:
        emit d->sig_ReqHopperLevel(ControlBoard_c::HOPPER_LEFT);
        break;
    case 74:
    case 77:
        emit d->sig_ReqHopperLevel(ControlBoard_c::HOPPER_CENTER);
        break;
    // A different request from the one for 64 and 65: those ask for the bin's status, these for
    // its full status.
    case 78:
    case 79:
        emit d->sig_ReqPuckBinFullStatus();
        break;
    case 82:
    case 83:
        emit d->sig_ReqDripTrayStatus();
        break;
    // An id without a case needs no follow-up. The event has already been sent by
    // slot_MachineEvent(), so nothing is lost here.
    default:
        break;
    }
}

// Answered whether or not the link is enabled.
void QuelmLink_c::slot_ReqAlarmStatus()
{
    // One active alarm or one active warning is enough for true; the warnings are looked up only
    // when there is no alarm. Events of other severities do not count.
    const bool active = !EventManager.activeQLEventNumbers(EventManager_c::EVENT_SEVERITY_ALARM).isEmpty()
                        || !EventManager.activeQLEventNumbers(EventManager_c::EVENT_SEVERITY_WARNING).isEmpty();
    // An answer goes out in both cases, so the cloud can tell "nothing active" from "no reply".
    // The list of active events below has no such sign.
    QuelmLinkData.SendAlarmStatus(active);
}

// Like the status, this is not held back by the enabled switch. It sends one alarm frame per
// active event and no closing frame, so with nothing active the cloud receives nothing at all.
void QuelmLink_c::slot_ReqActiveEvents()
{
    // All warnings go first, then all alarms. Both use the same frame, which carries the id and
    // not the severity.
    for (int severity : {EventManager_c::EVENT_SEVERITY_WARNING, EventManager_c::EVENT_SEVERITY_ALARM}) {
        for (const QString &number : EventManager.activeQLEventNumbers(severity)) {
            bool ok = false;
            // The registry gives event numbers as text. An empty or non-numeric one leaves ok
            // false and is skipped; without the flag it would read as 0 and go out as event 0.
            const uint id = number.toUInt(&ok);
            // The frame takes 16 bits. 65535 still passes; 65536 would become 0 in the cast below
            // and name the wrong event, so larger numbers are left out and the loop goes on with
            // the next.
            if (ok && id <= 0xFFFF)
                QuelmLinkData.SendAlarmEvent(quint16(id));
        }
    }
}

void QuelmLink_c::slot_RxGroupEventActivation(bool activated)
{
    // The comparison and the change are one piece of work in the GUI thread, so two activations
    // close together cannot both compare against the old state.
    serve([this, activated] {
        // A repeated activation, or a repeated deactivation, ends here: no log line, no call of
        // enabledSet() and no save requested.
        if (activated == m_Enabled)
            return;
        qDebug().noquote() << QStringLiteral("QuelmLink_c::slot_RxGroupEventActivation - ") + (activated ? "true" : "false");
        enabledSet(activated);
        // Only a mark that the new state has still to be saved; nothing is stored at this point.
        // It is set after enabledSet(), and just for a real change.
        m_ActivationSavePending = true;
    });
}

// ---- resets

void QuelmLink_c::slot_ControlReset(quint8 kind)
{
    // The name serves as the validity check. A kind without one is dropped here, before the GUI
    // thread is troubled, so a new kind needs its name in the data layer as well as a case in
    // runReset(). With the name alone it would be logged and do nothing.
    const QString name = QuelmLinkData_c::resetKindName(kind);
    if (name.isEmpty())
        return;
    qDebug().noquote() << name;
    // The whole row in the GUI thread, in order: a reset's deletions end
    // before its restart begins, and the next frame waits for both.
    serve([this, kind] { runReset(kind); });
}

// To be called through serve(), as slot_ControlReset() does: the steps touch owners that live in
// the GUI thread, and there is no thread check in here.
void QuelmLink_c::runReset(quint8 kind)
{
    // Shared by the rows that restart, so they all pass the same reason and flag. It belongs at
    // the end of a row: a step placed after it could not count on the program still being there to
    // finish it.
    auto restart = [] { SysMonitor.restart(SysMonitor_c::APPLYING_CHANGES, false); };
    switch (kind) {
    // The I/O board comes first because this program has to give that command itself, which it
    // must do before its own restart is under way.
    case CONTROL_SUB_SYS_RESET_REBOOT_ALL:
        SysMonitor.rebootIOBoard();
        restart();
        break;
    case CONTROL_SUB_SYS_RESET_REBOOT_DISPLAY:
        restart();
        break;
    // The reverse of the display row: the board is rebooted and this program keeps running, so
    // there is no restart.
    case CONTROL_SUB_SYS_RESET_REBOOT_IO:
        SysMonitor.rebootIOBoard();
        break;
    case CONTROL_SUB_SYS_RESET_NVM:
        Model.clearAllNonCalibrationNVM();
        restart();
        break;
    case CONTROL_SUB_SYS_RESET_DB:
        EventLog.deleteDataBase();
        restart();
        break;
    case CONTROL_SUB_SYS_RESET_STAT_DB:
        // Closed before the files go. On Linux an open file can be removed, but the process would
        // keep writing to the nameless remainder; on Windows the removal would usually fail.
        DrinkMetrics.closeDatabase();
        // Three files make up the statistics: the metrics, the day summary and the day-part
        // summary. Each is removed on its own, so one that is missing or cannot be removed does
        // not keep the other two, or the restart, from their turn.
        removeDatabaseFile(QStringLiteral("CONTROL_SUB_SYS_RESET_STAT_DB Metric -> remove: "), DrinkMetrics.dataBaseNameWExt());
        removeDatabaseFile(QStringLiteral("CONTROL_SUB_SYS_RESET_STAT_DB Summary -> remove: "), DrinkMetrics.summaryDayFileWExt());
        removeDatabaseFile(QStringLiteral("CONTROL_SUB_SYS_RESET_STAT_DB Day Part-> remove: "), DrinkMetrics.summaryDayPartFileWExt());
        restart();
        break;
    case CONTROL_SUB_SYS_RESET_QL_DB:
        // The same order as for the statistics: close, remove, restart.
        QuelmLinkComm.closeDatabase();
        // The file name is written out here, while the statistics names are asked from their
        // owner. It has to match the name the message log is opened under; if that changes, this
        // row would find no file and still restart.
        removeDatabaseFile(QStringLiteral("CONTROL_SUB_SYS_RESET_QL_DB -> remove: "), QStringLiteral("QuelmLink_db.sqlite"));
        restart();
        break;
    case CONTROL_SUB_SYS_RESET_REBOOT_GATEWAY:
        // The gateway's reboot is a function wired in from outside. While none is set, the command
        // has been logged by name but does nothing. The reference is to a member of the static
        // services object, so it stays valid for the call.
        if (const auto &reboot = fileTransferServices().rebootGateway)
            reboot();
        break;
    case CONTROL_SUB_SYS_RESET_CLEAN_DB:
        CareLog.deleteDataBase();
        restart();
        break;
    // This row and the filter row reset a reminder in the running program and need no restart.
    case CONTROL_SUB_SYS_RESET_PM:
        Reminders.pmReset();
        break;
    case CONTROL_SUB_SYS_RESET_FILTER:
        Reminders.filterReset();
        break;
    // The four day-part kinds differ in nothing but the number of days handed on: 7, 30, 60 or 90.
    // No file is removed and no restart follows, so the program goes on running after the counts
    // are sent again.
    case CONTROL_SUB_SYS_RESET_DAYPART_COUNTS_7_DAYS:
        resendDayPartCounts(7);
        break;
    case CONTROL_SUB_SYS_RESET_DAYPART_COUNTS_30_DAYS:
        resendDayPartCounts(30);
        break;
    case CONTROL_SUB_SYS_RESET_DAYPART_COUNTS_60_DAYS:
        resendDayPartCounts(60);
        break;
    case CONTROL_SUB_SYS_RESET_DAYPART_COUNTS_90_DAYS:
        resendDayPartCounts(90);
        break;
    default:
        break;
    }
}

// ---- debug features

void QuelmLink_c::slot_ControlDebugFeatureEnable(quint8 feature)
{
    debugFeature(feature, true);
}

void QuelmLink_c::slot_ControlDebugFeatureDisable(quint8 feature)
{
    debugFeature(feature, false);
}

// The common path for switching on and off. The feature is checked and the log line made in the
// calling thread; the switch itself is changed in the GUI thread.
void QuelmLink_c::debugFeature(quint8 feature, bool enable)
{
    const char *name = featureName(feature);
    if (!name)
        return;
    // Built before the work is handed over and captured by value, so the lambda reads nothing from
    // this call's stack. The text still names the slot the command came in through, although both
    // share this function.
    const QString line = QString::fromLatin1(enable ? "QuelmLink_c::slot_ControlDebugFeatureEnable - "
                                                    : "QuelmLink_c::slot_ControlDebugFeatureDisable - ")
                         + QLatin1String(name);
    serve([this, feature, enable, line] {
        switch (feature) {
        case CONTROL_SUB_SYS_FEATURE_QL_LOG:
            // The switch of this run only: "LogEnabled" stays as it is.
            if (enable == m_loggingEnabled)
                return;
            qDebug().noquote() << line;
            // Set before the call and the signal below, so a listener that reads the switch on
            // sig_LoggingEnabledChanged() finds the new value.
            m_loggingEnabled = enable;
            // With this connection type the lambda runs at once if QuelmLinkComm lives in the
            // current thread and is queued to its thread otherwise. The switch there may therefore
            // change a little after this work is done, which is why enable is captured by value
            // and not by reference.
            QMetaObject::invokeMethod(&QuelmLinkComm, [enable] { QuelmLinkComm.loggingEnabledSet(enable); }, Qt::AutoConnection);
            emit sig_LoggingEnabledChanged();
            break;
        // Unlike the link log, this feature and the ones below are not compared with their present
        // state: a repeated command is logged and passed on again.
        case CONTROL_SUB_SYS_FEATURE_UI_LOG:
            qDebug().noquote() << line;
            EventManager.uiLoggingEnabledSet(enable);
            break;
        case CONTROL_SUB_SYS_FEATURE_EVENT_BUTTONS:
            qDebug().noquote() << line;
            EventManager.uiEventButtonsEnabledSet(enable);
            break;
        case CONTROL_SUB_SYS_FEATURE_CUP_LIGHTING_CNTL:
            qDebug().noquote() << line;
            ControlBoard.lightingControlEnable(enable);
            break;
        case CONTROL_SUB_SYS_FEATURE_DISPENSE_PIN_LOCK:
            qDebug().noquote() << line;
            // Remote ordering decides whether the test code may go on.
            RemoteCntl.runInServiceThread([enable] { RemoteCntl.testPinEnableSet(enable); });
            break;
        // Codes unknown to featureName() were turned away before this work was handed over. A
        // feature that has a name but no case here would be accepted and then do nothing, without
        // a log line.
        default:
            break;
        }
    });
}

void QuelmLink_c::slot_ReqForDebugFeatureStatus(quint8 feature)
{
    // There is no name check on this path: an unknown feature makes the trip to the GUI thread,
    // falls through to the default and gets no answer. The values are read at the moment of the
    // answer, after any switch command served earlier.
    serve([this, feature] {
        switch (feature) {
        case CONTROL_SUB_SYS_FEATURE_QL_LOG:
            // Answers from this object's own switch, not from QuelmLinkComm. Asked straight after
            // an enable, it says true even if the call queued to the other thread has not run yet.
            QuelmLinkData.SendDebugFeatureStatus(feature, m_loggingEnabled);
            break;
        case CONTROL_SUB_SYS_FEATURE_UI_LOG:
            QuelmLinkData.SendDebugFeatureStatus(feature, EventManager.uiLoggingEnabledGet());
            break;
        case CONTROL_SUB_SYS_FEATURE_EVENT_BUTTONS:
            QuelmLinkData.SendDebugFeatureStatus(feature, EventManager.uiEventButtonsEnabledGet());
            break;
        case CONTROL_SUB_SYS_FEATURE_CUP_LIGHTING_CNTL:
            QuelmLinkData.SendDebugFeatureStatus(feature, ControlBoard.lightingControlEnabledGet());
            break;
        // The braces are needed because the case declares a variable with a start value; C++ does
        // not let the jump to the default label pass over such a declaration.
        case CONTROL_SUB_SYS_FEATURE_DISPENSE_PIN_LOCK: {
            bool on = false;
            // Capturing on by reference works only because the call blocks until the lambda has
            // run in the service thread. If it returned early, the lambda would write to a
            // variable that no longer exists and the answer would carry the starting false.
            RemoteCntl.runInServiceThread([&on] { on = RemoteCntl.testPinEnabledGet(); });
            // Sent from this thread after the wait, not from the service thread, so this answer
            // keeps its place among the others.
            QuelmLinkData.SendDebugFeatureStatus(feature, on);
            break;
        }
        // No answer for an unknown feature: the cloud sees silence rather than a false that would
        // look like a feature switched off.
        default:
            break;
        }
    });
}
