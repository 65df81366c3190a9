// Construction, start-up, the wiring of the model's slots and its debug-console commands.

#include "ControlBoard.h"

#include "AppPaths.h"
#include "DateTime.h"
#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "ErrorLog.h"
#include "EventManager.h"
#include "Password.h"
#include "Settings.h"
#include "SettingsFileWriter.h"
#include "TestMessage.h"
#include "Version.h"

#include <QDebug>
#include <QFile>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSettings>

// Keeps the machine model's stored settings and counters, feeds board reports into it and follows
// the low-power board feature. The constructor sets names and intervals. init() opens the stores
// and counter files, copies their values into members, and then calls connectWiring() and starts
// the periodic timers. From there signals drive the work: DisplayLink reports reach the slots,
// while the model's own change signals trigger the readiness, idle and lighting checks. init() may
// run again, because old files are synced and deleted, old connections dropped, and console
// commands registered once. Several console commands call the same slots as board reports, so
// typed input takes the normal path.
ControlBoard_c ControlBoard;

// ControlBoard is a global object, so this runs during static initialisation, before main(). It
// therefore opens no settings store and starts no timer; both wait for init(). The lighting list
// set here is also the default that init() stores when the dispense store has none.
ControlBoard_c::ControlBoard_c(QObject *parent)
    : QObject(parent)
    , m_periodicDataRequestTimer(this)
    , m_periodicUpdateTimer(this)
    , m_TmrHVIOStatusDelay(this)
    , m_HopperSuppressionReleaseTimerLeft(this)
    , m_HopperSuppressionReleaseTimerCenter(this)
    , m_HopperSuppressionReleaseTimerRight(this)
    , m_LightingCombinations({QStringLiteral("OFF"), QStringLiteral("ON")})
{
    // These base names are what init() hands to openStore(), which loads each store by its name.
    // Changing one makes init() look for settings under another name, so values already saved
    // under the old one are no longer picked up.
    m_machSettingsTankTempFileName = QStringLiteral("MachineSettings_TankTemp");
    m_machSettingsDispenseFileName = QStringLiteral("MachineSettings_Dispense");
    m_tankTempCalFileName = QStringLiteral("TemperatureCalibrationOffset");
    m_machSettingsHotAndAmbientWaterFileName = QStringLiteral("MachineSettings_HotAndAmbientWater");
    m_groundsBinFullMonitoringFileName = QStringLiteral("MachineSettings_GroundsBinMonitoring");
    m_grinderCalFileName = QStringLiteral("GrinderCalibration");
    m_hopperCalFileName = QStringLiteral("HopperCalibration");
    m_hopperLevelMonitoringFileName = QStringLiteral("MachineSettings_HopperLevelMonitoring");
    m_featuresFileName = QStringLiteral("MachineSettings_FeaturesInstalled");

    // The data groups read and parse the definitions themselves, once, when
    // the first result arrives; here it is only said early when the
    // resource is missing.
    Q_INIT_RESOURCE(machine);
    if (!QFile::exists(QStringLiteral(":/GroupDataRxDef.xml")))
        qWarning() << "ControlBoard_c: the data group definitions \":/GroupDataRxDef.xml\" are missing";

    // Single shot: one start gives one timeout 2 seconds later. The two periodic timers below keep
    // repeating instead, at 250 ms (four data requests a second) and at 1 second.
    m_TmrHVIOStatusDelay.setSingleShot(true);
    m_TmrHVIOStatusDelay.setInterval(2000);
    m_periodicDataRequestTimer.setInterval(250);
    m_periodicUpdateTimer.setInterval(1000);
    for (MachineTimer_c *t : {&m_HopperSuppressionReleaseTimerLeft, &m_HopperSuppressionReleaseTimerCenter,
                              &m_HopperSuppressionReleaseTimerRight}) {
        // Each hopper has its own 8 second one-shot timer, so the release of one hopper does not
        // shorten or extend that of another. connectWiring() gives each timer its own timeout
        // slot, which is how the expiry tells the hoppers apart.
        t->setSingleShot(true);
        t->setInterval(8000);
    }
}

ControlBoard_c::~ControlBoard_c() = default;

// Replaces a store: the previous one is synced first so that its pending values are not lost, then
// deleted. The caller must assign the result to the member it passed as previous, because that
// pointer is dangling afterwards. A null previous is the normal first call. An empty working path
// selects the constructor without file paths, and then defaults is ignored. The new store is a
// child of this object.
Settings_c *ControlBoard_c::openStore(Settings_c *previous, bool scratch, const QString &baseName,
                                      const QString &working, const QString &defaults)
{
    if (previous) {
        previous->sync();
        delete previous;
    }
    Settings_c *store = working.isEmpty() ? new Settings_c(scratch, this) : new Settings_c(scratch, working, defaults, this);
    store->loadSettings(baseName, QString());
    return store;
}

// Every counter file synced here is passed with the same m_counterFileLock, so the grounds bin,
// machine and door counters share one lock. Sync counter files through this method and not with
// QSettings::sync() directly, or that lock is bypassed.
void ControlBoard_c::syncCounterFile(QSettings *file, bool elsewhere)
{
    SettingsFileWriter_c::instance().sync(file, &m_counterFileLock, elsewhere);
}

// The counterpart of openStore() for the plain counter files, with the same ownership rule:
// previous is deleted, so its pointer must be overwritten with the result. The old file is written
// out through syncCounterFile() before the new QSettings reads, which matters when both use the
// same path.
QSettings *ControlBoard_c::openIni(QSettings *previous, const QString &path)
{
    if (previous) {
        syncCounterFile(previous, false);
        delete previous;
    }
    return new QSettings(path, QSettings::IniFormat, this);
}

// A new counter file gets every key; one that lacks some (a damaged or
// hand-edited file) keeps each value it has and gets only the missing keys,
// with a log line saying which.
void ControlBoard_c::completeCounterFile(QSettings *file, const QList<QPair<QString, QVariant>> &keys)
{
    // Must be read before the loop, since the first setValue() would make even a new file look
    // used. The flag decides only whether the repair is logged: an empty file is the normal first
    // start, a partly filled one is worth a warning.
    const bool fresh = file->allKeys().isEmpty();
    QStringList repaired;
    for (const auto &k : keys) {
        // Only presence counts, not the value. With a file that holds just the current count 12,
        // the 12 stays and the lifetime count and timestamp are added from the list; a key with an
        // odd value is left as it is.
        if (file->contains(k.first))
            continue;
        file->setValue(k.first, k.second);
        repaired << k.first;
    }
    if (repaired.isEmpty())
        return;
    // Written at once, so the added keys are handed over for saving even if no count follows. A
    // complete file returns above and causes no write at start-up.
    syncCounterFile(file, false);
    if (!fresh) {
        const QString line = QStringLiteral("ControlBoard_c: %1 lacked %2; the missing keys were added, the other values kept")
                                 .arg(file->fileName(), repaired.join(QStringLiteral(", ")));
        qWarning().noquote() << line;
        ErrorLog_c::write(line, ErrorLog_c::EVENT_SEVERITY_WARNING);
    }
}

// The steps build on each other: stores and counters are loaded before connectWiring(), because
// the wiring connects to the store objects and the slots work on the loaded members. Timers start
// only after the wiring. A second call reloads the members from the files, so values that exist
// only in memory are replaced.
void ControlBoard_c::init()
{
    // 1. counter file paths
    m_groundsBinFullDataFileName = AppPaths.databaseWorkingGet(false) + QStringLiteral("groundsBinFullData.ini");
    m_doorCyclesPathFileName = AppPaths.machineDataWorkingGet(false) + QStringLiteral("doorCycleData.ini");
    m_machineCyclesPathFileName = AppPaths.machineDataWorkingGet(false) + QStringLiteral("machineCycleData.ini");

    // 2. tank temperature and installed features
    m_machSettingsTankTemp = openStore(m_machSettingsTankTemp, true, m_machSettingsTankTempFileName, {}, {});
    m_features = openStore(m_features, false, m_featuresFileName, {}, {});
    m_ChillerPresent = m_features->getValue(keyChillerInstalled, false).toBool();
    // The number comes from a file, so it is checked before the cast to the enum. Anything other
    // than the two known states becomes POWER_FEATURE_UNDEFINED, and slot_LowPowerModeCapableSet()
    // then takes the first valid board report as the accepted state without asking for
    // acknowledgement.
    const uint lowPower = m_features->getValue(keyLowPowerModeCapable, 1).toUInt();
    m_LowPowerCapableAckd = (lowPower == POWER_FEATURE_NOT_DETECTED || lowPower == POWER_FEATURE_DETECTED)
                                ? enum_LowPowerFeatureInstalled(lowPower)
                                : POWER_FEATURE_UNDEFINED;
    m_DirectHotWaterValveDetect = m_features->getValue(keyDirectHotWaterValveDetect, false).toBool();

    // 3. the clean-in-place unit's detection is connected when that unit exists
    m_AudioAlertInstalled = m_features->getValue(keyAudioAlertInstalled, false).toBool();

    // 4. dispense store; tank temperatures
    m_machSettingsDispense = openStore(m_machSettingsDispense, true, m_machSettingsDispenseFileName, {}, {});
    loadTankTempSettings();

    // 5. hot and ambient water, hopper monitoring, grounds bin
    m_machSettingsHotAndAmbient = openStore(m_machSettingsHotAndAmbient, true, m_machSettingsHotAndAmbientWaterFileName, {}, {});
    emit signalHotAndAmbientChanged();
    // The access level is looked at once, at this moment. With factory access the monitoring
    // settings come from a separate store whose name ends in "_fact", so the two sets of hopper
    // settings do not overwrite each other.
    const QString hopperMonitoring = Password.accessLevel() == Password_c::FACTORY
                                         ? m_hopperLevelMonitoringFileName + QStringLiteral("_fact")
                                         : m_hopperLevelMonitoringFileName;
    m_hopperLevelMonitoring = openStore(m_hopperLevelMonitoring, true, hopperMonitoring, {}, {});
    m_SystemServiceStatus = tr("Not Active");
    // A missing key gives 0, which toBool() turns into false: hopper monitoring stays off until a
    // setting turns it on.
    m_hopperData[HOPPER_LEFT].monitoringEnabled = m_hopperLevelMonitoring->getValue(keyLeftHopperMonitoringEnabled, 0).toBool();
    m_hopperData[HOPPER_CENTER].monitoringEnabled = m_hopperLevelMonitoring->getValue(keyCenterHopperMonitoringEnabled, 0).toBool();
    m_hopperData[HOPPER_RIGHT].monitoringEnabled = m_hopperLevelMonitoring->getValue(keyRightHopperMonitoringEnabled, 0).toBool();
    suppressHopperLevelAlarm(HOPPER_LEFT, false);
    suppressHopperLevelAlarm(HOPPER_RIGHT, false);
    suppressHopperLevelAlarm(HOPPER_CENTER, false);
    // Unlike the stores opened above, this one names its working and default files, both the
    // customize settings ini, so openStore() takes the constructor with paths.
    m_groundsBinFullMonitoring = openStore(m_groundsBinFullMonitoring, true, m_groundsBinFullMonitoringFileName,
                                           AppPaths.customizeSettingsIniWorkingGet(false), AppPaths.customizeSettingsIniDefault());
    m_groundsBinFullData = openIni(m_groundsBinFullData, m_groundsBinFullDataFileName);
    SettingsFileWriter_c::holdDeferredFlush(m_groundsBinFullData);
    completeCounterFile(m_groundsBinFullData, {{keyGroundsBinFullCurrent, 0},
                                               {keyGroundsBinFullLifetime, 0},
                                               {keyGroundsBinFullLastTimestamp, DateTime.getCurrentTime().toString(Qt::TextDate)}});
    // Has to follow completeCounterFile(), which guarantees that the current count, lifetime count
    // and timestamp exist in the grounds bin file.
    groundsBinLevelStatusUpdate();

    // 6. temperature calibration
    m_tankTempCal = openStore(m_tankTempCal, true, m_tankTempCalFileName, AppPaths.calibrationsIniWorkingGet(false),
                              AppPaths.calibrationsIniDefault());
    m_tankTempCalOffsetC = tankTempCalOffsetStored();

    // 7. machine counters (the file is written by the first count)
    m_machineCyleData = openIni(m_machineCyleData, m_machineCyclesPathFileName);
    SettingsFileWriter_c::holdDeferredFlush(m_machineCyleData);
    // No completeCounterFile() for this file: a missing key reads as 0 here and is not written
    // back, so merely starting up adds no keys to it.
    m_LeftGrinderWeightCurrent = m_machineCyleData->value(keyLeftGrinderWeightCurrent, 0).toFloat();
    m_CenterGrinderWeightCurrent = m_machineCyleData->value(keyCenterGrinderWeightCurrent, 0).toFloat();
    m_RightGrinderWeightCurrent = m_machineCyleData->value(keyRightGrinderWeightCurrent, 0).toFloat();
    m_LeftGrinderWeightLifetime = m_machineCyleData->value(keyLeftGrinderWeightLifetime, 0).toFloat();
    m_CenterGrinderWeightLifetime = m_machineCyleData->value(keyCenterGrinderWeightLifetime, 0).toFloat();
    m_RightGrinderWeightLifetime = m_machineCyleData->value(keyRightGrinderWeightLifetime, 0).toFloat();
    m_cycleCountLifetime = quint32(m_machineCyleData->value(keyCycleCountLifetime, 0).toFloat());
    m_PistonCyclesUser = m_machineCyleData->value(keyPistonCyclesUser, 0).toUInt();
    m_PistonCyclesLifetime = m_machineCyleData->value(keyPistonCyclesLifetime, 0).toUInt();
    m_WaterUsageUser = m_machineCyleData->value(keyWaterUsageUser, 0).toUInt();
    m_WaterUsageLifetime = m_machineCyleData->value(keyWaterUsageLifetime, 0).toUInt();
    // Both start from the stored lifetime volume. With 5000 in the file the previous volume is
    // also 5000, not 0, so the stored amount does not look like new usage when the two are
    // compared.
    m_PrevWaterVolume = m_WaterUsageLifetime;

    // 8. door cycles
    m_doorCyleData = openIni(m_doorCyleData, m_doorCyclesPathFileName);
    completeCounterFile(m_doorCyleData, {{keyDoorCycleCurrent, 0},
                                         {keyDoorCycleLifeTime, 0},
                                         {keyDoorCycleLastTimeStamp, DateTime.getCurrentTime().toString(Qt::TextDate)},
                                         {keyDoorCycleLastDoorStatus, m_doorStatus}});
    // These reads need no default value, since completeCounterFile() has just made sure that all
    // the door keys are present. On a new file they return the zeros and the timestamp added a
    // moment ago.
    m_doorCyclesCurrent = m_doorCyleData->value(keyDoorCycleCurrent).toUInt();
    m_doorCyclesLifetime = m_doorCyleData->value(keyDoorCycleLifeTime).toUInt();
    m_doorCyclesLastTimestamp = m_doorCyleData->value(keyDoorCycleLastTimeStamp).toString();

    // 9. grinder and hopper calibration; cup lighting
    m_grinderCal = openStore(m_grinderCal, true, m_grinderCalFileName, AppPaths.calibrationsIniWorkingGet(false),
                             AppPaths.calibrationsIniDefault());
    // The tank temperature, grinder and hopper calibrations are three separate store objects over
    // the same calibrations ini, told apart by their base names. Keep those names different.
    m_hopperCal = openStore(m_hopperCal, true, m_hopperCalFileName, AppPaths.calibrationsIniWorkingGet(false),
                            AppPaths.calibrationsIniDefault());
    m_hopperData[HOPPER_LEFT].calThreshold = m_hopperCal->getValue(keyLeftHopperADCThreshold, 0).toUInt();
    m_hopperData[HOPPER_RIGHT].calThreshold = m_hopperCal->getValue(keyRightHopperADCThreshold, 0).toUInt();
    m_hopperData[HOPPER_CENTER].calThreshold = m_hopperCal->getValue(keyCenterHopperADCThreshold, 0).toUInt();
    const QString keyCombinations = QStringLiteral("LightingCombinations");
    const QString keySelection = QStringLiteral("LightingSelection");
    const QString keyControl = QStringLiteral("LightingControlEnable");
    // The same pattern serves all three lighting keys: store the member's current value if the key
    // is missing, then read the key back. After that the store and the member agree, and an
    // existing setting wins over the built-in default.
    if (!m_machSettingsDispense->exists(keyCombinations))
        m_machSettingsDispense->setValue(keyCombinations, m_LightingCombinations);
    m_LightingCombinations = m_machSettingsDispense->getValue(keyCombinations, m_LightingCombinations).toStringList();
    if (!m_machSettingsDispense->exists(keySelection))
        m_machSettingsDispense->setValue(keySelection, m_LightingSelection);
    m_LightingSelection = m_machSettingsDispense->getValue(keySelection, m_LightingSelection).toInt();
    // The flag is stored as the text "true" or "false". The read below still works because
    // QVariant::toBool() turns the string "false" into false.
    if (!m_machSettingsDispense->exists(keyControl))
        m_machSettingsDispense->setValue(keyControl, m_LightControlEnabled ? QStringLiteral("true") : QStringLiteral("false"));
    m_LightControlEnabled = m_machSettingsDispense->getValue(keyControl, m_LightControlEnabled).toBool();
    // With lighting control off the selection is forced to index 1, which is "ON" in the built-in
    // list {"OFF", "ON"}, whatever selection was loaded above.
    if (!m_LightControlEnabled)
        setLightingSelection(1);
    // Saves only when something changed, for example when a lighting key was just added. On an
    // ordinary start with all three keys present they cause no write.
    if (m_machSettingsDispense->getModified())
        m_machSettingsDispense->saveModified(false);

    // 10. wiring and timers
    connectWiring();
    // Started after connectWiring(), so that no timeout can pass before its slot is connected.
    m_periodicDataRequestTimer.start();
    m_periodicUpdateTimer.start();

    // 11. drip-tray event (the status starts installed)
    if (m_DripTrayStatus != DRIP_TRAY_STATUS_REMOVED)
        EventManager.deActivate(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED);
    else
        EventManager.activate(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED);

    // 12. the test log database
    openTestLog();

    // 13. Flush the file systems. Nothing below waits for the flush, which
    // can take a while on a busy card, so it runs beside start-up.
    AppPaths_c::flushFileSystemsInBackground();
    // 14.
    slot_BrewSystemIdleCheck();
    // 15.
    registerConsoleCommands();
}

// The wiring table, in its order. Rows whose sender or receiver does not
// exist yet are connected by their owner when it is built.
void ControlBoard_c::connectWiring()
{
    // Connections of an earlier init() go first, so a second init() does not double them.
    disconnect(&DisplayLink, nullptr, this, nullptr);
    // This wildcard removes every connection from this object to itself, including any made
    // outside connectWiring(). A self-connection that must survive a second init() therefore has
    // to be made below.
    disconnect(this, nullptr, this, nullptr);
    disconnect(&AppVersion, nullptr, this, nullptr);
    disconnect(&EventManager, nullptr, this, nullptr);
    // The opposite direction needs its own call: without it the two Version_c slots connected near
    // the end would run twice per change after a second init().
    disconnect(this, nullptr, &AppVersion, nullptr);
    for (MachineTimer_c *t : {&m_periodicDataRequestTimer, &m_periodicUpdateTimer, &m_TmrHVIOStatusDelay, &m_HopperSuppressionReleaseTimerLeft,
                              &m_HopperSuppressionReleaseTimerCenter, &m_HopperSuppressionReleaseTimerRight})
        disconnect(t, nullptr, this, nullptr);

    // 1: clean-in-place unit (later)
    connect(this, &ControlBoard_c::signalIOConnectedStatusChanged, this,
            qOverload<bool>(&ControlBoard_c::slot_UpdateIOBoardsReadyToControl)); // 2
    // The slot has a bool form and a form without arguments, so qOverload has to pick one.
    // Connection changes use the bool form, the version signals below the other.
    connect(this, &ControlBoard_c::signalHVIOConnectedStatusChanged, this,
            qOverload<bool>(&ControlBoard_c::slot_UpdateIOBoardsReadyToControl)); // 3
    connect(&AppVersion, &Version_c::sig_IOHVIOSoftwareUpdateNeeded, this,
            qOverload<>(&ControlBoard_c::slot_UpdateIOBoardsReadyToControl)); // 4
    // The boards' versions arriving after the link came up also decide readiness to control.
    connect(&AppVersion, &Version_c::ioSoftwareVersionChanged, this, qOverload<>(&ControlBoard_c::slot_UpdateIOBoardsReadyToControl));
    connect(&AppVersion, &Version_c::hvioSoftwareVersionChanged, this, qOverload<>(&ControlBoard_c::slot_UpdateIOBoardsReadyToControl));
    // Cup lighting is worked out again on each of four occasions: the link connects or drops, an
    // asset group was sent, one was received, or the selection changed.
    connect(&DisplayLink, &DisplayLink_c::sig_IOConnected_Changed, this, &ControlBoard_c::slot_UpdateCupLighting); // 5
    connect(&DisplayLink, &DisplayLink_c::sig_AssetGroupTxComplete, this, &ControlBoard_c::slot_UpdateCupLighting); // 6
    connect(&DisplayLink, &DisplayLink_c::sig_AssetGroupRxComplete, this, &ControlBoard_c::slot_UpdateCupLighting); // 7
    connect(this, &ControlBoard_c::sig_LightingSelectionChanges, this, &ControlBoard_c::slot_UpdateCupLighting); // 8
    // 9-11: the clean-in-place unit connects its own slots
    connect(&DisplayLink, &DisplayLink_c::signalIOAliveStatus, this, &ControlBoard_c::slot_IOConnectedStatusSet); // 12
    connect(&DisplayLink, &DisplayLink_c::signalResetVerifiedConnection, this, &ControlBoard_c::slot_ResetVerifiedStatus); // 13
    connect(&DisplayLink, &DisplayLink_c::signalTankTempReceived, this, &ControlBoard_c::slot_TankTempSet); // 14
    connect(&DisplayLink, &DisplayLink_c::signalDigitalInputStatusReceived, this, &ControlBoard_c::slot_DigitalInputStatusSet); // 15
    // 16: the recipe controller connects its own signal
    connect(&DisplayLink, &DisplayLink_c::signalProcessMachineStatusReceive, this, &ControlBoard_c::slot_MachineStatus); // 17
    // A board restarting into its boot loader or test software keeps the
    // link alive with its boot messages: the modes themselves make the
    // machine not ready.
    for (auto changed : {&DisplayLink_c::sig_IOInBootChanged, &DisplayLink_c::sig_IOInBootUpdaterChanged, &DisplayLink_c::sig_IOInTestChanged})
        connect(&DisplayLink, changed, this, &ControlBoard_c::slot_IOBoardModeChanged, Qt::QueuedConnection);
    connect(&DisplayLink, &DisplayLink_c::signalProcessMachineErrorStatusReceive, this, &ControlBoard_c::slot_MachineErrorStatus); // 18
    connect(&DisplayLink, &DisplayLink_c::signalDoorStatusReceived, this, &ControlBoard_c::slot_DoorStatusReceived); // 19
    connect(&DisplayLink, &DisplayLink_c::sig_PistonCycleCountReceived, this, &ControlBoard_c::slot_PistonCycleCountReceived); // 20
    connect(&DisplayLink, &DisplayLink_c::sig_AllWaterUsageReceived, this, &ControlBoard_c::slot_AllWaterUsageReceived); // 21
    connect(&DisplayLink, &DisplayLink_c::signalHopperLevelReceived, this, &ControlBoard_c::slot_HopperLevelReceived); // 22
    connect(&DisplayLink, &DisplayLink_c::signalWaterPumpSpeedReceived, this, &ControlBoard_c::slot_WaterPumpSpeedReceived); // 23
    connect(&DisplayLink, &DisplayLink_c::signalTargetTankTempReceived, this, &ControlBoard_c::slot_TargetTankTempReceived); // 24
    connect(&DisplayLink, &DisplayLink_c::signalTemperatureCalOffsetReceived, this,
            &ControlBoard_c::slot_TemperatureCalOffsetReceived); // 25
    connect(&DisplayLink, &DisplayLink_c::signalFreqInCountsReceived, this, &ControlBoard_c::slot_FreqInCountsReceived); // 26
    connect(&DisplayLink, &DisplayLink_c::signalWaterPumpPressureReceived, this, &ControlBoard_c::slot_WaterPumpPressureReceived); // 27
    connect(&DisplayLink, &DisplayLink_c::signalChillerInstalledStatusReceived, this,
            &ControlBoard_c::slot_ChillerInstalledStatusReceived); // 28
    connect(&DisplayLink, &DisplayLink_c::sig_LowPowerModeFeatureInstalledReceived, this, &ControlBoard_c::slot_LowPowerModeCapableSet); // 29
    connect(&DisplayLink, &DisplayLink_c::sig_DirectHotWaterValveReceived, this, &ControlBoard_c::slot_DirectHotWaterValveDetect); // 30
    connect(&DisplayLink, &DisplayLink_c::signalBrewPressureReceived, this, &ControlBoard_c::slot_BrewPressureReceived); // 31
    connect(&DisplayLink, &DisplayLink_c::signalBrewFlowReceived, this, &ControlBoard_c::slot_BrewFlowReceived); // 32
    connect(&DisplayLink, &DisplayLink_c::signalTestDataReceived, this, &ControlBoard_c::slot_TestDataReceived); // 33
    connect(&DisplayLink, &DisplayLink_c::signalBrewPistonCountReceived, this, &ControlBoard_c::slot_BrewPistonCountReceived); // 34
    connect(&DisplayLink, &DisplayLink_c::signalBrewPistonTorqueReceived, this, &ControlBoard_c::slot_BrewPistonTorqueReceived); // 35
    connect(&DisplayLink, &DisplayLink_c::sig_DataGroupRxModeSet, this, &ControlBoard_c::slot_DataGroupRxModeSet); // 36
    connect(&DisplayLink, &DisplayLink_c::signalBrewPistonStatusReceived, this, &ControlBoard_c::slot_BrewPistonStatusReceived); // 37
    connect(&DisplayLink, &DisplayLink_c::signalHopperCalReceived, this, &ControlBoard_c::slot_HopperCalReceived); // 38
    connect(&DisplayLink, &DisplayLink_c::signalTankFillControlReceived, this, &ControlBoard_c::slot_TankFillControlStatusReceived); // 39
    connect(&DisplayLink, &DisplayLink_c::signalBrewTankControlStatusReceived, this,
            &ControlBoard_c::slot_BrewTankControlStatusReceived); // 40
    connect(&DisplayLink, &DisplayLink_c::signalMachineVoltageFrequencyReceived, this,
            &ControlBoard_c::slot_MachineVoltageFrequencyReceived); // 41
    connect(&DisplayLink, &DisplayLink_c::signalAC_CurrentReceived, this, &ControlBoard_c::slot_AC_CurrentReceived); // 42
    connect(&DisplayLink, &DisplayLink_c::signalDC_CurrentReceived, this, &ControlBoard_c::slot_DC_CurrentReceived); // 43
    connect(&DisplayLink, &DisplayLink_c::signalVoltageReceived, this, &ControlBoard_c::slot_VoltageReceived); // 44
    connect(&EventManager, &EventManager_c::sigEventActivation, this, &ControlBoard_c::slot_EventActivation); // 45
    connect(&EventManager, &EventManager_c::sigEventDeActivation, this, &ControlBoard_c::slot_EventDeActivation); // 46
    connect(this, &ControlBoard_c::sig_FreqInCountDeltaChanged, this, &ControlBoard_c::slot_FreqInCountDeltaChanged); // 47
    connect(&m_periodicDataRequestTimer, &MachineTimer_c::timeout, this, &ControlBoard_c::slot_RequestIO_Data); // 48
    // These stores need no disconnect above, as openStore() deleted the earlier objects and Qt
    // drops an object's connections with it. The list also means that connectWiring() may run only
    // after init() has opened all seven stores, since connect() needs real objects.
    for (Settings_c *store : {m_machSettingsTankTemp, m_machSettingsDispense, m_tankTempCal, m_groundsBinFullMonitoring,
                              m_grinderCal, m_hopperCal, m_hopperLevelMonitoring})
        connect(store, &Settings_c::sig_SettingsChanged, this, &ControlBoard_c::sig_GenSettingsChanged); // 49
    // 50-57: connectivity link (later)
    connect(this, &ControlBoard_c::signalMachineStatusChanged, this, qOverload<>(&ControlBoard_c::slot_BrewSystemIdleCheck)); // 58
    // Whatever can start or end brew activity repeats the idle check: machine, piston and water
    // pump status through the form without arguments, the two board connections through the bool
    // form. init() makes the first check itself, as no signal has arrived by then.
    connect(this, &ControlBoard_c::signalPistonStatusChanged, this, qOverload<>(&ControlBoard_c::slot_BrewSystemIdleCheck)); // 59
    connect(this, &ControlBoard_c::signalWaterPumpMachineStatusChanged, this, qOverload<>(&ControlBoard_c::slot_BrewSystemIdleCheck)); // 60
    connect(this, &ControlBoard_c::signalHVIOConnectedStatusChanged, this, qOverload<bool>(&ControlBoard_c::slot_BrewSystemIdleCheck)); // 61
    connect(this, &ControlBoard_c::signalIOConnectedStatusChanged, this, qOverload<bool>(&ControlBoard_c::slot_BrewSystemIdleCheck)); // 62
    connect(this, &ControlBoard_c::sig_HopperSuppressionRelease, this, &ControlBoard_c::slot_HopperSuppressionRelease); // 63
    // 64: the cloud link's data side connects its group save
    connect(&m_periodicUpdateTimer, &MachineTimer_c::timeout, this, &ControlBoard_c::slot_PeriodicUpdate); // 65
    connect(&m_TmrHVIOStatusDelay, &MachineTimer_c::timeout, this, &ControlBoard_c::slot_HVIOStatusDelay); // 66
    connect(&m_HopperSuppressionReleaseTimerLeft, &MachineTimer_c::timeout, this, &ControlBoard_c::slot_HopperSuppressionReleaseTimeoutLeft); // 67
    connect(&m_HopperSuppressionReleaseTimerCenter, &MachineTimer_c::timeout, this,
            &ControlBoard_c::slot_HopperSuppressionReleaseTimeoutCenter);
    connect(&m_HopperSuppressionReleaseTimerRight, &MachineTimer_c::timeout, this, &ControlBoard_c::slot_HopperSuppressionReleaseTimeoutRight);

    // The version store follows the board connections.
    connect(this, &ControlBoard_c::signalIOConnectedStatusChanged, &AppVersion, &Version_c::updateIOBoardVersion);
    // Qt runs the slots of a signal in the order they were connected. The readiness and idle
    // checks for a board connection therefore run before the version store hears of it. When the
    // store then signals a version change, readiness is checked again.
    connect(this, &ControlBoard_c::signalHVIOConnectedStatusChanged, &AppVersion, &Version_c::updateHVIOBoardVersion);
    // The link's connection management reports the board's start-up (queued by the link).
    DisplayLink_c::peers().hvioConnectedStatusSet = [](bool connected) { ControlBoard.slot_HVIOConnectedStatusSet(connected); };
    // The keypad's service debug commands.
    Password.setCommandAction(Password_c::PASSWORD_COMMAND_ENABLE_SERVICE_DEBUG_MODE, [] { ControlBoard.debugModeSet(true); });
    // The lambdas capture nothing and use the global ControlBoard, not this. The keypad commands
    // therefore act on that one object, even if another ControlBoard_c were created.
    Password.setCommandAction(Password_c::PASSWORD_COMMAND_DISABLE_SERVICE_DEBUG_MODE, [] { ControlBoard.debugModeSet(false); });
    Password.setCommandAction(Password_c::PASSWORD_COMMAND_ENABLE_LIGHTING_CONTROL, [] { ControlBoard.lightingControlEnable(true); });
    Password.setCommandAction(Password_c::PASSWORD_COMMAND_DISABLE_LIGHTING_CONTROL, [] { ControlBoard.lightingControlEnable(false); });
}

void ControlBoard_c::debugModeSet(bool on)
{
    // Repeating a keypad command has no effect: enabling twice emits sig_DebugModeChanged once, so
    // receivers can treat the signal as a real change.
    if (m_debugModeOn == on)
        return;
    m_debugModeOn = on;
    emit sig_DebugModeChanged();
}

namespace {
// A console line without its line end.
QString lineText(QString line)
{
    // Strips any run of trailing line ends, so "true\r\n" becomes "true". Other trailing
    // characters, such as spaces, stay and are seen by the commands that use the text.
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}
} // namespace

void ControlBoard_c::registerConsoleCommands()
{
    // Unlike the connections, which are dropped and made again, the commands are registered only
    // once, because init() can run more than once. The handlers keep this pointer, so the object
    // must live as long as the console can call them.
    if (m_consoleRegistered)
        return;
    m_consoleRegistered = true;
    TestMessage *console = quelm::test_message();
    console->registerCommand(QStringLiteral("^force brew lockout "), [this](const QString &rest) {
        // QVariant decides what counts as false: an empty text, "0" or "false" in any letter case.
        // All other text gives true, even "off".
        m_forceBrewLockout = QVariant(lineText(rest)).toBool();
        qDebug() << "ControlBoard m_forceBrewLockout" << (m_forceBrewLockout ? "true" : "false");
    });
    console->registerCommand(QStringLiteral("^piston home$"), [this](const QString &) {
        // Calls the slot that DisplayLink's piston status signal is connected to, so the model
        // reacts as it would to a board report.
        slot_BrewPistonStatusReceived(0, PISTON_STATUS_HOME);
        qDebug() << "DEBUG - Piston to home position";
    });
    console->registerCommand(QStringLiteral("^piston bottom$"), [this](const QString &) {
        slot_BrewPistonStatusReceived(0, PISTON_STATUS_BOTTOM);
        qDebug() << "DEBUG - Piston to bottom position";
    });
    console->registerCommand(QStringLiteral("^piston location "), [this](const QString &rest) {
        // Takes the digits at the end of the line and ignores what stands before them: "12 40"
        // gives 40. A line that does not end in a digit is dropped without a message.
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+)$")).match(lineText(rest));
        if (!m.hasMatch())
            return;
        bool ok = false;
        const qulonglong location = m.captured(1).toULongLong(&ok);
        // Both limits are valid positions: 1 and 136 are passed on, 0 and 137 are not. ok is false
        // when the digits do not fit 64 bits, which also drops the command.
        if (!ok || location < 1 || location > 136)
            return;
        slot_BrewPistonCountReceived(0, float(location));
        qDebug() << "DEBUG - Piston to position " << location;
    });
    console->registerCommand(QStringLiteral("^PowerMode "), [this](const QString &rest) {
        // Expects a capability and a mode: "installed 20A" reports the feature as detected and
        // then sets mode 2. With one word nothing is applied. split() keeps empty parts, so two
        // spaces between the words make the second word empty and the mode is left alone.
        const QStringList words = lineText(rest).split(QLatin1Char(' '));
        if (words.size() < 2)
            return;
        const QString &capability = words.at(0);
        if (capability == QLatin1String("undefined"))
            slot_LowPowerModeCapableSet(POWER_FEATURE_UNDEFINED);
        else if (capability == QLatin1String("uninstalled"))
            slot_LowPowerModeCapableSet(POWER_FEATURE_NOT_DETECTED);
        else if (capability == QLatin1String("installed"))
            slot_LowPowerModeCapableSet(POWER_FEATURE_DETECTED);
        const QString &mode = words.at(1);
        // -1 stands for a mode word that is not known. An unknown word in either place is skipped
        // on its own, so the other one still takes effect.
        int powerMode = -1;
        if (mode == QLatin1String("undefined"))
            powerMode = 0; // POWER_MODE_UNDEFINED
        else if (mode == QLatin1String("30A"))
            powerMode = 1; // POWER_MODE_30AMP
        else if (mode == QLatin1String("20A"))
            powerMode = 2; // POWER_MODE_20AMP
        // The power monitor is reached through an installed function. Until one is set, only the
        // capability part of the command has an effect.
        if (powerMode >= 0 && m_services.powerMonitorPowerModeSet)
            m_services.powerMonitorPowerModeSet(powerMode);
        qDebug() << "DEBUG - PowerMode" << words;
    });
}

// ---- seams

bool ControlBoard_c::demoModeActive() const
{
    // Without an installed source the answer is false, so the model behaves as outside demo mode.
    // remoteCmdMode() below follows the same rule.
    return m_services.demoModeActive && m_services.demoModeActive();
}

bool ControlBoard_c::remoteCmdMode() const
{
    return m_services.remoteCmdMode && m_services.remoteCmdMode();
}

void ControlBoard_c::clearStartPending()
{
    // Does nothing until the function is installed, so callers need no check of their own.
    if (m_services.clearStartPending)
        m_services.clearStartPending();
}

// ---- small settings of areas that grow later

void ControlBoard_c::resetVerifiedStatus()
{
    // Only the verified marks are cleared, for the set point, the calibration offset, the voltage
    // and each hopper's calibration. The values themselves stay as they are.
    m_tankTempSetPointVerified = false;
    m_tankTempCalOffsetVerified = false;
    m_machineVoltageVerified = false;
    for (struct_HopperData &h : m_hopperData)
        h.calVerified = false;
}

// ---- features

bool ControlBoard_c::getPowerModeNeedsAck() const
{
    // The two events are themselves the record of an open question; there is no separate flag to
    // keep in step. Deactivating both is enough to make this false.
    return EventManager.isActive(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_UNINSTALLED)
           || EventManager.isActive(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_INSTALLED);
}

// Compares the board's report with the last accepted state. A valid, different value becomes
// pending and raises one of two events, while the accepted state stays. With "not detected"
// accepted, a report of "detected" raises the INSTALLED event; if the board then reports "not
// detected" again, the value matches and the events are withdrawn. An unknown value that differs
// from the accepted one changes nothing.
void ControlBoard_c::slot_LowPowerModeCapableSet(quint16 value)
{
    const enum_LowPowerFeatureInstalled acked = m_LowPowerCapableAckd;
    if ((value == POWER_FEATURE_NOT_DETECTED || value == POWER_FEATURE_DETECTED) && value != acked) {
        const auto v = enum_LowPowerFeatureInstalled(value);
        m_LowPowerCapablePending = v;
        // There is no earlier state to differ from, so the first valid report is accepted directly
        // and both events are cleared. It returns before sig_LowPowerModeCapableChange() is
        // emitted.
        if (acked == POWER_FEATURE_UNDEFINED) {
            m_LowPowerCapableAckd = v;
            EventManager.deActivate(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_UNINSTALLED);
            EventManager.deActivate(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_INSTALLED);
            // Before init() has opened the features store the value is kept in memory only.
            // Otherwise it is synced at once, so that the next init() reads it back as the
            // accepted state and a later change of hardware is noticed.
            if (m_features) {
                m_features->setValue(keyLowPowerModeCapable, int(v));
                m_features->sync();
            }
            qDebug().noquote() << "ControlBoard_c::slot_LowPowerModeCapableSet() - Power Mode board saved(Previously undefined Factory power up) -"
                               << QMetaEnum::fromType<enum_LowPowerFeatureInstalled>().valueToKey(v);
            return;
        }
        // The opposite event is withdrawn before the new one is raised, so the two are not active
        // together. Neither branch touches m_LowPowerCapableAckd, so the same report arriving
        // again takes this path again.
        if (v == POWER_FEATURE_NOT_DETECTED) {
            EventManager.deActivate(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_INSTALLED);
            EventManager.activate(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_UNINSTALLED);
        } else {
            EventManager.deActivate(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_UNINSTALLED);
            EventManager.activate(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_INSTALLED);
        }
        emit sig_LowPowerModeCapableChange();
        return;
    }
    // Reached when the report agrees with the accepted state, including "undefined" while nothing
    // has been accepted yet. A difference that has gone away needs no acknowledgement, so open
    // events are withdrawn and the pending value returns to the accepted one.
    if (value == acked) {
        if (EventManager.isActive(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_UNINSTALLED))
            EventManager.deActivate(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_UNINSTALLED);
        if (EventManager.isActive(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_INSTALLED))
            EventManager.deActivate(DRAVEL_EVENT_ID_LOW_POWER_MODE_CAPABLE_INSTALLED);
        if (m_LowPowerCapablePending != acked)
            m_LowPowerCapablePending = acked;
    }
}

// ---- enumerator names

namespace {
// Works for enums registered with Q_ENUM. A value without an enumerator makes valueToKey() return
// null, and fromLatin1() turns that into an empty string, so callers get an empty name instead of
// a crash.
template <typename E>
QString enumName(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}
} // namespace

// The type of the member selects the enum, so the same number in two different enums still gives
// each its own name.
QString ControlBoard_c::pistonErrorNameGet() const { return enumName(m_pistonError); }
QString ControlBoard_c::brewErrorNameGet() const { return enumName(m_brewError); }
QString ControlBoard_c::pistonStatusNameGet() const { return enumName(m_pistonStatus); }
QString ControlBoard_c::brewStateNameGet() const { return enumName(m_brewState); }
