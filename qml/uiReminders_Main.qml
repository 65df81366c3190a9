import QtQuick 2.12
import "Components"

// "Reminders": the operator's and the technician's reminder settings on four
// tabs (cleaning, rinse, preventative maintenance, water filter). Every edit
// goes into the reminder store's scratch copy at once; Save puts it in force,
// and a tab change or Back with an edit pending asks whether to save it.
// Leaving any other way drops the edit.
Screen {
    id: remindersMain
    objectName: "uiReminders_Main"
    color: "#1A1A1A"

    property bool showPopup: false
    // The tab a pending tab change goes to once the question is answered.
    property int targetTab: -1
    // Set once the screen is left through a saved or discarded edit.
    property bool leaving: false

    signal sigAutoStartConfirm()
    signal sigAutoStartDecline()

    function reminders() { return typeof Reminders !== "undefined" ? Reminders : null }

    function dataModifiedCheck() {
        var r = reminders()
        return r !== null && r.modified() === true
    }
    function saveModified() {
        var r = reminders()
        if (r !== null && r.modified() === true)
            r.save()
    }
    function discardModified() {
        var r = reminders()
        if (r !== null)
            r.discardModified()
    }

    // ---- Tabs ----

    ListModel {
        id: lmTabs
        ListElement { name: qsTr("Cleaning"); saveVisible: true; saveEnabled: false; sourceQML: "../qml/uiReminders_Clean.qml" }
    }

    function tabNames() {
        var names = []
        for (var i = 0; i < lmTabs.count; ++i)
            names.push(lmTabs.get(i).name)
        return names
    }

    function switchTab(index) {
        lvTabs.currentIndex = index
        loaderReminders.source = lmTabs.get(index).sourceQML
    }

    function requestTab(index) {
        if (index === lvTabs.currentIndex || index < 0 || index >= lmTabs.count)
            return
        targetTab = index
        if (dataModifiedCheck())
            askToSave("tabChange")
        else
            switchTab(index)
    }

    function requestBack() {
        if (dataModifiedCheck()) {
            askToSave("backButton")
            return
        }
        discardModified()
        leaving = true
        screenNavHeader.returnScreenEnable = true
    }

    function askToSave(eventId) {
        genericDialogBox.titleBarColor = "yellow"
        genericDialogBox.buttonMode = genericDialogBox.modeSaveCancel
        genericDialogBox.eventDialogBox(qsTr("Values Modified"), qsTr("Would you like to Save your changes?"), eventId, true)
    }

    function leaveToSetup() {
        leaving = true
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN")
    }

    // Each answer acts on its own question only.
    function onDialogAccepted(eventId) {
        if (eventId === "tabChange") {
            saveModified()
            switchTab(targetTab)
        } else if (eventId === "backButton") {
            saveModified()
            leaveToSetup()
        }
    }
    function onDialogCancelled() {
        var eventId = genericDialogBox.eventId
        if (eventId === "tabChange") {
            discardModified()
            switchTab(targetTab)
        } else if (eventId === "backButton") {
            discardModified()
            leaveToSetup()
        }
    }

    // ---- The auto-start confirmation ----

    function onConfirmAccept() {
        var r = reminders()
        if (r !== null)
            r.cleanAutoStartEnabled = true
        loaderReminders.saveButtonEnabled = true
        sigAutoStartConfirm()
    }
    function onConfirmDecline() {
        var r = reminders()
        if (r !== null)
            r.cleanAutoStartEnabled = false
        sigAutoStartDecline()
    }

    onShowPopupChanged: {
        if (showPopup) {
            autoStartConfirm.openPopup()
            // Without the option there is nothing to confirm.
            if (!autoStartConfirm.visible) {
                showPopup = false
                return
            }
        }
        if (showPopup)
            loaderReminders.disableAllNavigationButtons()
        else
            loaderReminders.enableAllNavigationButtons()
        messageCenter.forceHide = showPopup
    }

    Component.onCompleted: {
        genericDialogBox.dialogAccepted.connect(onDialogAccepted)
        genericDialogBox.dialogCancelled.connect(onDialogCancelled)
        lmTabs.append({ name: qsTr("Rinse"), saveVisible: true, saveEnabled: false, sourceQML: "../qml/uiReminders_Rinse.qml" })
        lmTabs.append({ name: qsTr("Preventative") + "\n" + qsTr("Maintenance"), saveVisible: true, saveEnabled: false, sourceQML: "../qml/uiReminders_Maintenance.qml" })
        lmTabs.append({ name: qsTr("Water") + "\n" + qsTr("Filter"), saveVisible: true, saveEnabled: false, sourceQML: "../qml/uiReminders_WaterFilter.qml" })
    }
    // An edit still pending when the screen goes is dropped.
    Component.onDestruction: {
        genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)
        genericDialogBox.dialogCancelled.disconnect(onDialogCancelled)
        if (showPopup)
            messageCenter.forceHide = false
        if (dataModifiedCheck())
            discardModified()
    }

    // ---- Layout ----

    ScreenNavigationHeader {
        id: screenNavHeader
        currentScreenNameText: qsTr("Reminders")
        returnScreenNameText: qsTr("Back")
        returnScreen: "UI_SETUP_MAIN_SCREEN"
        returnScreenEnable: false
        onSignalBackArrowPressed: remindersMain.requestBack()
    }

    ListView {
        id: lvTabs
        objectName: "tabList"
        anchors { left: parent.left; top: screenNavHeader.bottom; bottom: footer.top; leftMargin: 10; topMargin: 10 }
        width: 200
        spacing: 8
        interactive: false
        currentIndex: 0
        model: lmTabs
        opacity: enabled ? 1 : 0.25
        delegate: Rectangle {
            objectName: "tab_" + index
            width: 200
            height: 75
            radius: 25
            color: index === lvTabs.currentIndex ? "white" : "#8A8782"
            Text {
                anchors.centerIn: parent
                width: parent.width - 20
                text: name
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 14
                height: parent.height - 8
                verticalAlignment: Text.AlignVCenter
                color: "#1A1A1A"
                font.pixelSize: 22
                font.bold: index === lvTabs.currentIndex
            }
            MouseArea { anchors.fill: parent; onClicked: remindersMain.requestTab(index) }
        }
    }

    Rectangle {
        id: pageArea
        anchors { left: lvTabs.right; right: parent.right; top: screenNavHeader.bottom; bottom: footer.top; leftMargin: 10; topMargin: 10; rightMargin: 10 }
        color: "white"
        radius: 10
        clip: true
        visible: !remindersMain.showPopup

        Loader {
            id: loaderReminders
            objectName: "remindersLoader"
            anchors.fill: parent
            asynchronous: false
            source: "../qml/uiReminders_Clean.qml"

            property bool saveButtonEnabled: false
            property int tabNavigationCount: 0

            function disableAllNavigationButtons() {
                screenNavHeader.enabled = false
                lvTabs.enabled = false
            }
            function enableAllNavigationButtons() {
                screenNavHeader.enabled = true
                lvTabs.enabled = true
            }
            function showPopUp() { remindersMain.showPopup = true }
            function closePopup() { remindersMain.showPopup = false }

            onSourceChanged: {
                var entry = lmTabs.get(lvTabs.currentIndex)
                saveButtonEnabled = false
                bSave.visible = entry.saveVisible
                saveButtonEnabled = entry.saveEnabled
                tabNavigationCount += 1
                if (typeof EventManager !== "undefined" && EventManager.uiLoggingEnabledGet() === true && typeof EventLog !== "undefined")
                    EventLog.addUITabChange(tabNavigationCount, "Reminders - " + String(entry.name).replace(/\n/g, " "))
            }
        }
    }

    Rectangle {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 80
        color: "#1A1A1A"
        visible: !remindersMain.showPopup
        NavigationButton {
            id: bSave
            objectName: "bSave"
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: 220; height: 64
            enabled: loaderReminders.saveButtonEnabled
            opacity: enabled ? 1 : 0.5
            color: "#C2B59B"
            borderColor: "#C2B59B"
            textColor: "#1A1A1A"
            boldText: true
            textOnButton: qsTr("Save")
            onClicked: {
                remindersMain.saveModified()
                remindersMain.leaveToSetup()
            }
        }
    }

    // The clean auto-start confirmation, over the whole screen; it closes
    // itself. Any press on its layer counts as the user being there.
    CleanAutoStartConfirm {
        id: autoStartConfirm
        z: 10
        onSigConfirmAccept: remindersMain.onConfirmAccept()
        onSigConfirmDecline: remindersMain.onConfirmDecline()
        onVisibleChanged: if (!visible) loaderReminders.closePopup()
    }
    MouseArea {
        objectName: "autoStartPopupLayer"
        anchors.fill: parent
        z: 11
        visible: remindersMain.showPopup
        onPressed: { qmlRoot.resetIdleTimers(); mouse.accepted = false }
    }
}
