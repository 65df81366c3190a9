import QtQuick 2.12
import Password_c 1.0
import "Components"

// The machine-settings screen: one tab per settings area, chosen by the
// access level and the fitted options. Leaving a tab or the screen with
// unsaved changes asks whether to save them; the answer is carried out on
// every settings owner that reports a change.
Screen {
    id: machineSettings
    objectName: "uiMachineSettingsMain"

    property int currentTab: 0
    property string savedSerialNum: ""
    // What to do once the unsaved-change question is answered:
    // a tab index, or -1 for leaving the screen.
    property int pendingTarget: -1
    property bool leaving: false
    // Tab changes on this screen, for the UI-navigation rows of the event log.
    property int tabChangeCount: 0
    // A tab whose edits may not be saved as they stand (the schedule's
    // invalid times) keeps Save off and, while edited, the user on the tab.
    property bool saveBlocked: false

    readonly property int level: Password.accessLevel
    // Owners that report their flag through an operation are asked again
    // every half second; flag properties update the binding at once.
    property int modifiedPoll: 0
    readonly property bool ownersModified: { modifiedPoll; return anyOwnerModified() }
    readonly property var currentEntry: currentTab >= 0 && currentTab < lmTabs.count ? lmTabs.get(currentTab) : null

    // ---- Settings owners ----

    function service(name) {
        switch (name) {
        case "ControlBoard": return typeof ControlBoard !== "undefined" ? ControlBoard : null
        case "QuelmLink": return typeof QuelmLink !== "undefined" ? QuelmLink : null
        case "EnergySaver": return typeof EnergySaver !== "undefined" ? EnergySaver : null
        case "Scheduler": return typeof Scheduler !== "undefined" ? Scheduler : null
        case "Vending": return typeof Vending !== "undefined" ? Vending : null
        case "BarcodePrinter": return BarcodePrinter
        case "RecipeController": return typeof RecipeController !== "undefined" ? RecipeController : null
        case "RemoteCntl": return typeof RemoteCntl !== "undefined" ? RemoteCntl : null
        case "ServiceInfo": return typeof ServiceInfo !== "undefined" ? ServiceInfo : null
        case "AutoClean": return typeof AutoClean !== "undefined" ? AutoClean : null
        case "SwiperStyle": return typeof SwiperStyle !== "undefined" ? SwiperStyle : null
        case "Model": return typeof Model !== "undefined" ? Model : null
        case "TrainingMaterial": return typeof TrainingMaterial !== "undefined" ? TrainingMaterial : null
        }
        return null
    }

    // Each owner of settings the tabs edit: its service, and the names of its
    // modified flag (property or operation), save and discard operations.
    readonly property var settingsOwners: [
        ["ControlBoard", "machSettingsTankTempModified", "machSettingsTankTempSave", "machSettingsTankTempDiscardModified"],
        ["ControlBoard", "machSettingsDispenseModified", "machSettingsDispenseSave", "machSettingsDispenseDiscardModified"],
        ["ControlBoard", "machSettingsHopperLevelMonitoringModified", "machSettingsHopperLevelMonitoringSave", "machSettingsHopperLevelMonitoringDiscardModified"],
        ["ControlBoard", "machSettingsGroundsBinMonitoringModified", "machSettingsGroundsBinMonitoringSave", "machSettingsGroundsBinMonitoringDiscardModified"],
        ["ControlBoard", "machSettingsHotAndAmbientModified", "machSettingsHotAndAmbientSave", "machSettingsHotAndAmbientDiscardModified"],
        ["QuelmLink", "modified", "saveModified", "discardModified"],
        ["EnergySaver", "modified", "save", "discardModified"],
        ["Scheduler", "modified", "save", "discardModified"],
        ["Vending", "modified", "save", "discardModified"],
        ["BarcodePrinter", "modified", "save", "discardModified"],
        ["RecipeController", "modified", "saveModified", "discardModified"],
        ["RemoteCntl", "modified", "saveModified", "discardModified"],
        ["ControlBoard", "hopperCalThreshold_Modified", "hopperCalThreshold_Save", "hopperCalThreshold_DiscardModified"],
        ["ServiceInfo", "modified", "saveModified", "discardModified"],
        ["TrainingMaterial", "modified", "save", "discardModified"],
        ["SwiperStyle", "modified", "save", "discardModified"],
        ["AutoClean", "modified", "save", "discard"]
    ]

    function ownerModified(owner) {
        var s = service(owner[0])
        if (!s || s[owner[1]] === undefined)
            return false
        return typeof s[owner[1]] === "function" ? s[owner[1]]() === true : s[owner[1]] === true
    }
    function ownerCall(owner, operation) {
        var s = service(owner[0])
        if (s && typeof s[operation] === "function")
            s[operation]()
    }

    function anyOwnerModified() {
        for (var i = 0; i < settingsOwners.length; ++i) {
            if (ownerModified(settingsOwners[i]))
                return true
        }
        return false
    }
    // A tab's own edits (recipe ids and prices on the Barcode tab) light Save.
    function enableSave() {
        if (currentEntry !== null)
            lmTabs.setProperty(currentTab, "saveEnabled", true)
    }
    // The current tab loaded again (its page rebuilt from the services).
    function reloadCurrentTab() {
        var index = currentTab
        tabLoader.sourceComponent = null
        loadTab(index, true)
    }
    function tabModified() { return anyOwnerModified() || (currentEntry !== null && currentEntry.saveEnabled === true) }

    function saveAll() {
        for (var i = 0; i < settingsOwners.length; ++i) {
            if (ownerModified(settingsOwners[i]))
                ownerCall(settingsOwners[i], settingsOwners[i][2])
        }
        rememberSerialNumber()
        if (currentEntry !== null)
            lmTabs.setProperty(currentTab, "saveEnabled", false)
    }
    function discardAll() {
        for (var i = 0; i < settingsOwners.length; ++i) {
            if (ownerModified(settingsOwners[i]))
                ownerCall(settingsOwners[i], settingsOwners[i][3])
        }
        restoreSerialNumber()
        if (currentEntry !== null)
            lmTabs.setProperty(currentTab, "saveEnabled", false)
    }

    function serialNumberText() {
        var m = service("Model")
        return m && m.serialNumberString ? String(m.serialNumberString) : ""
    }
    function rememberSerialNumber() { savedSerialNum = serialNumberText() }
    function restoreSerialNumber() {
        var m = service("Model")
        if (!m || savedSerialNum === "" || serialNumberText() === savedSerialNum)
            return
        // The text is the four-character header and the number.
        var n = parseInt(savedSerialNum.substring(4), 10)
        if (!isNaN(n))
            m.serialNumberSet(n)
    }

    // ---- Tabs ----

    ListModel { id: lmTabs }

    // A tab is offered once its page is part of the program.
    function pageExists(sourceQML) {
        var component = Qt.createComponent(Qt.resolvedUrl(sourceQML), Component.PreferSynchronous)
        return component.status === Component.Ready
    }

    function addTab(name, sourceQML, saveVisible) {
        if (!pageExists(sourceQML))
            return
        lmTabs.append({ name: name, sourceQML: sourceQML, saveVisible: saveVisible, saveEnabled: false, showLoadingDialog: false })
    }

    function buildTabs() {
        lmTabs.clear()
        var autoClean = service("AutoClean")
        var cipDetected = autoClean !== null && autoClean.detected === true
        var board = service("ControlBoard")
        addTab(qsTr("Temperature"), "../qml/uiMachineSettings_Temperature.qml", true)
        addTab(qsTr("Bean Hopper"), "../qml/uiMachineSettings_Hopper.qml", true)
        addTab(qsTr("Grounds Bin"), "../qml/uiMachineSettings_GroundsBin.qml", true)
        addTab(qsTr("Hot And") + "\n" + qsTr("Ambient Water"), "../qml/uiMachineSettings_HotAndAmbientWater.qml", true)
        addTab(qsTr("QUELMlink"), "../qml/uiMachineSettings_QuelmLink.qml", false)
        addTab(qsTr("Energy Saver"), "../qml/uiMachineSettings_EnergySaver.qml", true)
        addTab(qsTr("Scheduler"), "../qml/uiMachineSettings_Scheduler.qml", true)
        // Mobile ordering, from the technician level up (its web address
        // needs that level too).
        if (level >= Password_c.TECHNICIAN && service("RemoteCntl") !== null)
            addTab(qsTr("Mobile Order"), "../qml/uiMachineSettings_Remote.qml", true)
        if (level >= Password_c.ENGINEERING)
            addTab(qsTr("Barcode"), "../qml/uiMachineSettings_Barcode.qml", true)
        if (board !== null && board.lightControlEnabled === true)
            addTab(qsTr("Dispense"), "../qml/uiMachineSettings_Dispense.qml", true)
        if (cipDetected && level === Password_c.ENGINEERING)
            addTab(qsTr("Auto Clean"), "../qml/uiMachineSettings_AutoClean.qml", true)
        if (!cipDetected && level >= Password_c.TECHNICIAN)
            addTab(qsTr("Swiper"), "../qml/uiMachineSettings_Swiper.qml", true)
        // The two lines are translated apart, in the language's order
        // ("Información / de servicio").
        addTab(qsTr("Service") + "\n" + qsTr("Information"), "../qml/uiMachineSettings_ServiceInfo.qml", true)
        addTab(qsTr("Factory Reset"), "../qml/uiMachineSettings_FactoryReset.qml", false)
        if (level >= Password_c.ENGINEERING)
            addTab(qsTr("DEBUG"), "../qml/uiMachineSettings_DEBUG.qml", false)
    }

    function tabNames() {
        var names = []
        for (var i = 0; i < lmTabs.count; ++i)
            names.push(lmTabs.get(i).name)
        return names
    }

    // The first tab is loaded at start; later loads are tab changes, each a
    // row of the event log while UI-navigation logging is on.
    function loadTab(index, atStart) {
        currentTab = index
        tabList.positionViewAtIndex(index, ListView.Contain)
        var entry = lmTabs.get(index)
        if (!entry) {
            tabLoader.sourceComponent = null
            return
        }
        tabLoader.sourceComponent = Qt.createComponent(Qt.resolvedUrl(entry.sourceQML), Component.PreferSynchronous)
        if (atStart === true)
            return
        tabChangeCount += 1
        if (typeof EventManager !== "undefined" && EventManager.uiLoggingEnabledGet() === true && typeof EventLog !== "undefined")
            EventLog.addUITabChange(tabChangeCount, "Machine Settings - " + String(entry.name).replace(/\n/g, " "))
    }

    // ---- Unsaved changes ----

    function askToSave(target) {
        pendingTarget = target
        genericDialogBox.titleBarColor = "yellow"
        genericDialogBox.buttonMode = genericDialogBox.modeSaveCancel
        genericDialogBox.eventDialogBox(qsTr("Values Modified"), qsTr("Would you like to Save your changes?"), "machineSettingsModified", true)
    }

    function goTo(target) {
        if (target < 0) {
            leaving = true
            ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN")
        } else {
            loadTab(target)
        }
    }

    function requestTab(index) {
        if (index === currentTab || (saveBlocked && tabModified()))
            return
        if (tabModified())
            askToSave(index)
        else
            goTo(index)
    }

    function requestLeave() {
        if (saveBlocked && tabModified())
            return
        if (tabModified())
            askToSave(-1)
        else
            goTo(-1)
    }

    function onDialogAccepted(eventId) {
        if (eventId !== "machineSettingsModified")
            return
        saveAll()
        goTo(pendingTarget)
    }
    function onDialogCancelled() {
        if (genericDialogBox.eventId !== "machineSettingsModified")
            return
        discardAll()
        goTo(pendingTarget)
    }

    // Texts accepted on the root keyboard by the tabs.
    function keyboardAccepted(objectName, text) {
        var info = service("ServiceInfo")
        switch (objectName) {
        case "contactName": case "company": case "phoneNumber": case "assetTag":
            if (info)
                info[objectName] = text
            break
        case "serialNumber":
            var n = parseInt(String(text).replace(/^[A-Za-z]+/, ""), 10)
            var model = service("Model")
            if (model && !isNaN(n))
                model.serialNumberSet(n)
            break
        case "objNameQRCodePath":
            var remote = service("RemoteCntl")
            if (remote)
                remote.linkPath = text
            break
        case "trainingLink":
            var training = service("TrainingMaterial")
            if (training)
                training.trainingLink = text
            break
        default:
            return
        }
        if (currentEntry !== null)
            lmTabs.setProperty(currentTab, "saveEnabled", true)
    }

    Component.onCompleted: {
        genericDialogBox.dialogAccepted.connect(onDialogAccepted)
        genericDialogBox.dialogCancelled.connect(onDialogCancelled)
        myKeyboardEntry.sigAccepted.connect(keyboardAccepted)
        rememberSerialNumber()
        buildTabs()
        loadTab(0, true)
    }
    // Changes still open when the screen goes are dropped.
    Component.onDestruction: {
        genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)
        genericDialogBox.dialogCancelled.disconnect(onDialogCancelled)
        myKeyboardEntry.sigAccepted.disconnect(keyboardAccepted)
        if (!leaving && anyOwnerModified())
            discardAll()
    }

    Timer { interval: 500; repeat: true; running: true; onTriggered: machineSettings.modifiedPoll += 1 }

    // ---- Layout ----

    ScreenNavigationHeader {
        id: screenNavHeader
        currentScreenNameText: qsTr("Machine Settings")
        returnScreenNameText: qsTr("Back")
        returnScreen: "UI_SETUP_MAIN_SCREEN"
        returnScreenEnable: false
        onSignalBackArrowPressed: machineSettings.requestLeave()
    }

    ListView {
        id: tabList
        objectName: "tabList"
        anchors { left: parent.left; right: parent.right; top: screenNavHeader.bottom; leftMargin: 10; rightMargin: 10; topMargin: 8 }
        height: 76
        orientation: ListView.Horizontal
        spacing: 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: lmTabs
        delegate: Rectangle {
            objectName: "tab_" + index
            width: Math.max(128, tabText.implicitWidth + 28)
            height: 76
            radius: 10
            color: index === machineSettings.currentTab ? "#F7F5F2" : "#2A2622"
            border.color: index === machineSettings.currentTab ? "#C2B59B" : "#4A4642"
            border.width: 2
            Text {
                id: tabText
                anchors.centerIn: parent
                text: name
                horizontalAlignment: Text.AlignHCenter
                color: index === machineSettings.currentTab ? "#2B2B2B" : "white"
                font.pixelSize: 19
                font.bold: index === machineSettings.currentTab
            }
            MouseArea { anchors.fill: parent; onClicked: machineSettings.requestTab(index) }
        }
    }

    Rectangle {
        id: tabArea
        anchors { left: parent.left; right: parent.right; top: tabList.bottom; bottom: footer.top; topMargin: 6 }
        color: "white"
        clip: true
        Loader {
            id: tabLoader
            objectName: "tabLoader"
            anchors.fill: parent
        }
    }

    Rectangle {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 90
        color: "#1A1A1A"
        NavigationButton {
            id: bSave
            objectName: "bSave"
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: 220; height: 70
            visible: machineSettings.currentEntry !== null && machineSettings.currentEntry.saveVisible
            enabled: machineSettings.currentEntry !== null && !machineSettings.saveBlocked
                     && (machineSettings.currentEntry.saveEnabled || machineSettings.ownersModified)
            color: "#C2B59B"
            borderColor: "#C2B59B"
            textColor: "#1A1A1A"
            boldText: true
            textOnButton: qsTr("Save")
            onClicked: machineSettings.saveAll()
        }
    }
}
