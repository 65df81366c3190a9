import QtQuick 2.12

// Stand-ins for the later services the service-access page, the setup menus
// and the regional settings reach; each child becomes the context property
// named by its objectName. The settings owners count their saves and
// discards.
Item {
    QtObject {
        objectName: "Model"
        property string serialNumberString: "DV00001234"
        property int factoryResets: 0
        property var serialNumbersSet: []
        function serialNumberStringGet() { return serialNumberString }
        function customerIdGet() { return 0 }
        function hasThreeBeanHoppers() { return true }
        property bool factoryResetResult: true
        function factoryReset() { factoryResets += 1; return factoryResetResult }
        function serialNumberSet(n) {
            serialNumbersSet = serialNumbersSet.concat([n])
            serialNumberString = "DV00" + ("000000" + n).slice(-6)
        }
    }
    QtObject {
        objectName: "AppVersion"
        function getVersion() { return "11.00" }
        function getBuildDate() { return "Dec 16 2026" }
        function getBuildTime() { return "21:00:00" }
        function isDesktopSimulation() { return false }
        function isSimulation() { return false }
    }
    QtObject {
        objectName: "Reminders"
        property bool pmCyclesPastDue: true
        property bool pmCyclesEnabled: true
        property bool pmDaysPastDue: false
        property bool pmDaysEnabled: false
        property bool filterCupsPastDue: true
        property bool filterCupsEnabled: false
        property bool filterDaysPastDue: true
        property bool filterDaysEnabled: true
    }
    QtObject {
        objectName: "TrainingMaterial"
        property string trainingLinkImage: ""
        property string trainingLink: ""
        property bool trainingLinkExists: trainingLinkImage !== ""
        property bool isTessary: false
        property bool exists: false
        signal sig_TrainingLinkChanged()
        function getTrainingMaterialExist(i) { return exists }
        function getTrainingMaterialFeatureSupported() { return true }
    }
    QtObject {
        objectName: "QuelmLink"
        property bool connected: true
        property bool loggerCloudConnect: true
        property int loggerSigQuality: 20
        property var setupModeRequests: []
        property bool modified: false
        property int saves: 0
        property int discards: 0
        function statusRequestSetupMode(on) { setupModeRequests = setupModeRequests.concat([on]) }
        function saveModified() { saves += 1; modified = false }
        function discardModified() { discards += 1; modified = false }
    }
    QtObject {
        objectName: "Vending"
        property bool freeVend: false
        property bool enabled: false
        property real minPrice: 0.5
        property real maxPrice: 20
        property bool modified: false
        property int saves: 0
        property int discards: 0
        function freeVendSet(on) { freeVend = on }
        function save() { saves += 1; modified = false }
        function discardModified() { discards += 1; modified = false }
    }
    QtObject {
        objectName: "ControlBoard"
        property bool lightControlEnabled: false
        property bool tankTempModified: false
        property int tankTempSaves: 0
        property int tankTempDiscards: 0
        property int hotAndAmbientSaves: 0
        property int hotAndAmbientDiscards: 0
        function machSettingsTankTempModified() { return tankTempModified }
        function machSettingsTankTempSave() { tankTempSaves += 1; tankTempModified = false }
        function machSettingsTankTempDiscardModified() { tankTempDiscards += 1; tankTempModified = false }
        function machSettingsHotAndAmbientModified() { return false }
        function machSettingsHotAndAmbientSave() { hotAndAmbientSaves += 1 }
        function machSettingsHotAndAmbientDiscardModified() { hotAndAmbientDiscards += 1 }
        // What the Hot And Ambient Water tab reads and writes.
        property bool pushAndHoldHotWater: false
        property bool pushAndHoldAmbientWater: false
        signal signalHotAndAmbientChanged()
        function machSettingsPushAndHoldHotWaterEnableGet() { return pushAndHoldHotWater }
        function machSettingsPushAndHoldHotWaterEnableSet(on) { pushAndHoldHotWater = on; signalHotAndAmbientChanged() }
        function machSettingsPushAndHoldAmbientWaterEnableGet() { return pushAndHoldAmbientWater }
        function machSettingsPushAndHoldAmbientWaterEnableSet(on) { pushAndHoldAmbientWater = on; signalHotAndAmbientChanged() }
        // What the Temperature, Bean Hopper and Grounds Bin tabs read and write.
        property int hopperADCValueLeft: 0
        property int hopperADCValueCenter: 0
        property int hopperADCValueRight: 0
        property int hopperLevelStatusLeft: 0
        property int hopperLevelStatusCenter: 0
        property int hopperLevelStatusRight: 0
        property int groundsBinFullStatus: 0
        function tankTempSetPointGet() { return 93.5 }
        function tankTempSetPointMin() { return 85 }
        function tankTempSetPointMax() { return 96 }
        function tankTempSetPointSet(v) { tankTempModified = true }
        function tankTempReadyDeltaGet() { return 5 }
        function tankTempReadyDeltaMin() { return 1 }
        function tankTempReadyDeltaMax() { return 10 }
        function tankTempReadyDeltaSet(v) { tankTempModified = true }
        function brewLockoutEnabledGet() { return false }
        function brewLockoutEnabledSet(on) { tankTempModified = true }
        function hopperCalThresholdGet(h) { return 500 }
        function hopperCalThresholdSet(h, v) { return true }
        function hopperCalThresholdMinGet() { return 0 }
        function hopperCalThresholdMaxGet() { return 1000 }
        function machSettingsHopperLevelMonitoringGet(h) { return false }
        function machSettingsHopperLevelMonitoringSet(h, on) {}
        function machSettingsGroundsBinMonitoringGet() { return true }
        function machSettingsGroundsBinMonitoringSet(on) {}
        function machSettingsGroundsBinLevelGet() { return 1000 }
        function machSettingsGroundsBinLevelSet(v) {}
        function machSettingsGroundsBinLevelMin() { return 500 }
        function machSettingsGroundsBinLevelMax() { return 2000 }
        function machSettingsGroundsBinCurrentLevelGet() { return 0 }
    }
    QtObject {
        objectName: "AutoClean"
        property bool detected: false
    }
    QtObject {
        objectName: "Scheduler"
        property bool machineOff: false
        property bool softwareAvailable: false
        property bool configAvailable: false
        property bool updatePending: false
        // What the schedule's settings tab reads.
        property bool paused: false
        property bool overrideOn: false
        property bool validTimes: true
        property int onTimeHour: 6
        property int onTimeMinute: 0
        property int offTimeHour: 18
        property int offTimeMinute: 0
        property bool onHourPM: false
        property bool offHourPM: true
        property var dayOfWeekModel: []
        signal signalMachineTurnedOffChanged()
        function remoteSoftwareUpdatePending() { return updatePending }
        function overrideOnSet() { machineOff = false }
        function enableGet() { return false }
        function passwordToExitEnableGet() { return false }
        function validateTimes() {}
        function savedBacklightGet() { return 10 }
        function schedulerBacklightGet() { return 1 }
        function modified() { return false }
        // The programming prompt's calls.
        property int softwareUpdatesNow: 0
        property int configurationUpdatesNow: 0
        function scheduleSoftwareUpdateNow() { softwareUpdatesNow += 1 }
        function scheduleConfigurationUpdateNow() { configurationUpdatesNow += 1 }
        function getConfigName() { return "Spring" }
        // The link page's stand-in for a received package.
        property bool softwareMarkable: true
        property int softwareSchedules: 0
        function slot_SoftwareSchedule() { softwareSchedules += 1; softwareAvailable = softwareMarkable }
    }
    QtObject {
        objectName: "FileTransfer"
        function remoteSoftwareNotesGet() { return "11.01: faster start-up.\nNew cleaning reminders." }
        function remoteConfigNotesGet() { return "Menu of the spring season." }
    }
    QtObject {
        objectName: "EventManager"
        property bool uiLogging: true
        function uiLoggingEnabledGet() { return uiLogging }
    }
    QtObject {
        objectName: "EventLog"
        property var tabRows: []
        function addUITabChange(count, titleText) { tabRows = tabRows.concat([count + " " + titleText]) }
    }
}
