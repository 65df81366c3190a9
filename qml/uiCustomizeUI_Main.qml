import QtQuick 2.12
import Password_c 1.0
import "Components"

// "Your Brand": the operator brands the customer screens. A column of tabs
// on the left loads one page on the right; the bottom bar holds Save and
// Reboot. A page writes each change to the customisation store at once
// (live and stored) and remembers what it found on opening: Save keeps the
// changes, leaving with changes asks, and Cancel there writes the
// remembered values back.
Screen {
    id: customizeMain
    objectName: "uiCustomizeUI_Main"
    color: "#1A1A1A"

    property int currentTab: 0
    property int tabChangeCount: 0
    property bool saveEnabled: false
    property bool rebootEnabled: false
    // What follows the answer to a question: a tab index, or -1 for leaving.
    property int pendingTarget: -1
    readonly property var currentEntry: currentTab >= 0 && currentTab < lmTabs.count ? lmTabs.get(currentTab) : null
    readonly property var page: tabLoader.item

    signal savePressed()

    // A due reboot keeps the idle time-out from leaving the screen.
    onRebootEnabledChanged: if (rebootEnabled && typeof qmlRoot !== "undefined") qmlRoot.disableIdleTimer()

    function store() { return typeof CustomizeUI !== "undefined" ? CustomizeUI : null }
    function level() { return typeof Password !== "undefined" ? Password.accessLevel : 0 }

    // ---- Tabs ----

    ListModel { id: lmTabs }

    function addTab(name, logName, sourceQML, saveVisible, rebootVisible, idleOff) {
        lmTabs.append({ name: name, logName: logName, sourceQML: sourceQML, saveVisible: saveVisible,
                        rebootVisible: rebootVisible, idleOff: idleOff })
    }
    function sizeSelectionOffered() {
        var s = store()
        return s !== null && (s.optionShowBrewImage || s.optionShowVolume || s.optionShowCalories || s.optionShowCupName
                              || s.optionUseSizeImages || s.optionGlobalCupSizeNameEdit)
    }
    function brewVideosExist() { return typeof AppPaths !== "undefined" && AppPaths.getBrewVideoFileNames().length > 0 }

    function buildTabs() {
        lmTabs.clear()
        var creator = level() >= Password_c.CONTENT_CREATE
        addTab(qsTr("Home Screen"), "Home Screen", "uiCustomizeUI_MainUI.qml", true, false, false)
        if (sizeSelectionOffered())
            addTab(qsTr("Size Selection") + "\n" + qsTr("Screen"), "Size Selection Screen", "uiCustomizeUI_MainOptions.qml", true, false, false)
        addTab(qsTr("Ending") + "\n" + qsTr("Sequence"), "Ending Sequence", "uiCustomizeUI_SecondaryUI.qml", true, false, false)
        addTab(qsTr("Screensaver"), "Screensaver", "uiCustomizeUI_ScreenSaver.qml", true, false, false)
        if (brewVideosExist())
            addTab(qsTr("Brew Video"), "Brew Video", "uiCustomizeUI_BrewVideo.qml", true, false, false)
        if (creator)
            addTab(qsTr("Add"), "Add", "uiCustomizeUI_AddContent.qml", false, true, true)
        addTab(qsTr("Import"), "Import", "uiCustomizeUI_Import.qml", false, true, true)
        addTab(qsTr("Export"), "Export", "uiCustomizeUI_Export.qml", false, true, true)
        if (creator)
            addTab(qsTr("Reset"), "Reset", "uiCustomizeUI_Reset.qml", false, true, false)
    }
    function tabNames() {
        var names = []
        for (var i = 0; i < lmTabs.count; ++i)
            names.push(lmTabs.get(i).name)
        return names
    }

    function loadTab(index) {
        if (page && typeof page.closing === "function")
            page.closing()
        currentTab = index
        saveEnabled = false
        rebootEnabled = false
        var entry = lmTabs.get(index)
        tabLoader.source = ""
        if (!entry)
            return
        if (typeof qmlRoot !== "undefined") {
            if (entry.idleOff)
                qmlRoot.disableIdleTimer()
            else
                qmlRoot.enableIdleTimer()
        }
        tabLoader.source = entry.sourceQML
        tabChangeCount += 1
        if (typeof EventManager !== "undefined" && EventManager.uiLoggingEnabledGet() === true && typeof EventLog !== "undefined")
            EventLog.addUITabChange(tabChangeCount, "Media - " + entry.logName)
    }

    // ---- Questions ----

    function askToSave(target) {
        pendingTarget = target
        genericDialogBox.titleBarColor = "yellow"
        genericDialogBox.buttonMode = genericDialogBox.modeSaveCancel
        genericDialogBox.eventDialogBox(qsTr("Values Modified"), qsTr("Would you like to Save your changes?"), "customizeValuesModified", true)
    }
    function askToReboot(target) {
        pendingTarget = target
        genericDialogBox.titleBarColor = "red"
        genericDialogBox.buttonMode = genericDialogBox.modeOkCancel
        genericDialogBox.eventDialogBox(qsTr("Reboot Required"), qsTr("Press OK to reboot the system."), "customizeRebootRequired", true)
    }

    function goTo(target) {
        if (target < 0)
            leaveTo("UI_SETUP_MAIN_SCREEN")
        else
            loadTab(target)
    }
    function leaveTo(screenId) {
        if (page && typeof page.closing === "function")
            page.closing()
        tabLoader.source = ""
        if (typeof qmlRoot !== "undefined")
            qmlRoot.enableIdleTimer()
        ViewManager.setCurrentScreen(screenId)
    }
    function requestTab(index) {
        if (index === currentTab)
            return
        if (rebootEnabled)
            askToReboot(-2)     // a tab change is refused while a reboot is due
        else if (saveEnabled)
            askToSave(index)
        else
            goTo(index)
    }
    function requestLeave() {
        if (rebootEnabled)
            askToReboot(-1)
        else if (saveEnabled)
            askToSave(-1)
        else
            goTo(-1)
    }
    // The home page's "Layout" button: to the grid screen, after the question.
    function requestLayout() {
        if (saveEnabled)
            askToSave(-3)
        else
            leaveTo("UI_RECIPE_GRID_SCREEN")
    }
    function followUp(target) {
        if (target === -3)
            leaveTo("UI_RECIPE_GRID_SCREEN")
        else if (target !== -2)
            goTo(target)
    }
    function reboot() {
        if (typeof SysMonitor !== "undefined")
            SysMonitor.restart()
    }

    function onDialogAccepted(eventId) {
        if (eventId === "customizeValuesModified") {
            if (page && typeof page.keep === "function")
                page.keep()
            saveEnabled = false
            followUp(pendingTarget)
        } else if (eventId === "customizeRebootRequired") {
            // Confirmed: the restart, and the mark cleared.
            reboot()
            rebootEnabled = false
        }
    }
    function onDialogCancelled() {
        // Declined on the way out: back to where the operator came from,
        // without the reboot; declined on a tab change: the tab stays.
        if (genericDialogBox.eventId === "customizeRebootRequired") {
            if (pendingTarget === -1) {
                rebootEnabled = false
                goTo(-1)
            }
            return
        }
        if (genericDialogBox.eventId !== "customizeValuesModified")
            return
        if (page && typeof page.discard === "function")
            page.discard()
        saveEnabled = false
        followUp(pendingTarget)
    }

    function save() {
        savePressed()
        saveEnabled = false
        leaveTo("UI_SETUP_MAIN_SCREEN")
    }

    Component.onCompleted: {
        genericDialogBox.dialogAccepted.connect(onDialogAccepted)
        genericDialogBox.dialogCancelled.connect(onDialogCancelled)
        buildTabs()
        tabChangeCount = -1     // the first page is not a tab change
        loadTab(0)
    }
    Component.onDestruction: {
        genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)
        genericDialogBox.dialogCancelled.disconnect(onDialogCancelled)
    }

    // ---- Layout ----

    ScreenNavigationHeader {
        id: screenNavHeader
        currentScreenNameText: qsTr("Your Brand")
        returnScreenNameText: qsTr("Back")
        returnScreen: "UI_SETUP_MAIN_SCREEN"
        returnScreenEnable: false
        onSignalBackArrowPressed: customizeMain.requestLeave()
    }

    ListView {
        id: tabList
        objectName: "tabList"
        anchors { left: parent.left; top: screenNavHeader.bottom; bottom: footer.top; leftMargin: 10; topMargin: 8; bottomMargin: 8 }
        width: 200
        spacing: 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: lmTabs
        delegate: Rectangle {
            objectName: "tab_" + index
            width: tabList.width
            // Every tab in view at once, however many the level shows.
            height: Math.min(76, (tabList.height - tabList.spacing * (tabList.count - 1)) / Math.max(1, tabList.count))
            radius: 10
            color: index === customizeMain.currentTab ? "#F7F5F2" : "#2A2622"
            border.color: index === customizeMain.currentTab ? "#C2B59B" : "#4A4642"
            border.width: 2
            Text {
                anchors.centerIn: parent
                width: parent.width - 16
                text: name
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: index === customizeMain.currentTab ? "#2B2B2B" : "white"
                font.pixelSize: 20
                font.bold: index === customizeMain.currentTab
            }
            MouseArea { anchors.fill: parent; onClicked: customizeMain.requestTab(index) }
        }
    }

    Rectangle {
        id: pageArea
        anchors { left: tabList.right; right: parent.right; top: screenNavHeader.bottom; bottom: footer.top; leftMargin: 10; topMargin: 8 }
        color: "#F7F5F2"
        clip: true
        Loader {
            id: tabLoader
            objectName: "customizePageLoader"
            anchors.fill: parent
            onLoaded: customizeMain.savePressed.connect(item.keep)
        }
    }

    Rectangle {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 90
        color: "#1A1A1A"
        Row {
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            spacing: 16
            NavigationButton {
                id: bReboot
                objectName: "bReboot"
                width: 220; height: 70
                visible: customizeMain.currentEntry !== null && customizeMain.currentEntry.rebootVisible
                enabled: customizeMain.rebootEnabled
                opacity: enabled ? 1 : 0.4
                textOnButton: qsTr("Reboot")
                onClicked: customizeMain.askToReboot(-2)
            }
            NavigationButton {
                id: bSave
                objectName: "bSave"
                width: 220; height: 70
                visible: customizeMain.currentEntry !== null && customizeMain.currentEntry.saveVisible
                enabled: customizeMain.saveEnabled
                opacity: enabled ? 1 : 0.4
                color: "#C2B59B"
                borderColor: "#C2B59B"
                textColor: "#1A1A1A"
                boldText: true
                textOnButton: qsTr("Save")
                onClicked: customizeMain.save()
            }
        }
    }
}
