import QtQuick 2.12
import EventManager_c 1.0
import "Components"

// "Your Brand" - Screensaver: the screen-saver video with its prompt button,
// the enable and prompt switches, the prompt text and the two idle times.
Item {
    id: saverPage
    objectName: "uiCustomizeUI_ScreenSaver"

    readonly property var store: typeof CustomizeUI !== "undefined" ? CustomizeUI : null
    property bool openEnable: false
    property bool openPrompt: false
    property int openCustomer: 0
    property int openSetup: 0
    property string openPromptText: ""
    // Held back until Save.
    property bool enableValue: false
    property int customerValue: 0
    property int setupValue: 0

    function changed() { customizeMain.saveEnabled = true }
    function keep() {
        if (!store)
            return
        if (store.screenSaverEnable !== enableValue)
            store.screenSaverEnable = enableValue
        if (store.screenSaverTimeoutCustomer !== customerValue)
            store.screenSaverTimeoutCustomer = customerValue
        if (store.screenSaverTimeoutSetup !== setupValue)
            store.screenSaverTimeoutSetup = setupValue
    }
    function discard() {
        if (!store)
            return
        store.screenSaverEnable = openEnable
        store.screenSaverPromptShow = openPrompt
        store.screenSaverTimeoutCustomer = openCustomer
        store.screenSaverTimeoutSetup = openSetup
        store.screenSaverPromptTextSetting = openPromptText
    }
    function editPrompt() {
        myKeyboardEntry.labelText = qsTr("Prompt Text:")
        myKeyboardEntry.maximumCharLength = 24
        myKeyboardEntry.typeInput = myKeyboardEntry.type_TEXT
        myKeyboardEntry.txtObjName = "customizePromptText"
        myKeyboardEntry.txtInitValue = store ? store.screenSaverPromptTextSetting : ""
        myKeyboardEntry.largeTextBox = false
        myKeyboardEntry.show()
    }
    function keyboardAccepted(objName, text) {
        if (objName !== "customizePromptText" || !store)
            return
        store.screenSaverPromptTextSetting = text
        changed()
    }

    Component.onCompleted: {
        if (store) {
            openEnable = store.screenSaverEnable
            openPrompt = store.screenSaverPromptShow
            openCustomer = store.screenSaverTimeoutCustomer
            openSetup = store.screenSaverTimeoutSetup
            openPromptText = store.screenSaverPromptTextSetting
            enableValue = openEnable
            customerValue = openCustomer
            setupValue = openSetup
        }
        myKeyboardEntry.sigAccepted.connect(keyboardAccepted)
    }
    Component.onDestruction: myKeyboardEntry.sigAccepted.disconnect(keyboardAccepted)

    CustomizeVideoPane {
        id: videoPane
        objectName: "screenSaverPane"
        anchors { left: parent.left; top: parent.top; margins: 16 }
        width: 560; height: 315
        folderUrl: typeof AppPaths !== "undefined" ? AppPaths.contentVideosScreenSaversWorkingUrl : ""
        fileNames: typeof AppPaths !== "undefined" ? AppPaths.getScreenSaverFileNames() : []
        currentName: saverPage.store ? saverPage.store.screenSaverName : ""
        selectorTitle: qsTr("Select Screensaver video...")
        popupType: typeof fullScreenPopup !== "undefined" ? fullScreenPopup.videoSelectorScreenSaver : 8
        mediaEvent: EventManager_c.INVALID_SCREENSAVER_MEDIA_EVENT
        audioLogLine: "Audio Detected in ScreenSaver Video"
        onChosen: { saverPage.store.screenSaverName = name; saverPage.changed() }

        Rectangle {
            objectName: "promptPreview"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
            visible: saverPage.store !== null && saverPage.store.screenSaverPromptShow
            width: Math.max(220, promptText.implicitWidth + 40); height: 48
            radius: 10
            color: "#80808080"
            border.color: "white"
            border.width: 2
            Text { id: promptText; anchors.centerIn: parent; text: saverPage.store ? saverPage.store.screenSaverPromptText : ""; color: "white"; font.pixelSize: 16 }
            MouseArea { anchors.fill: parent; onClicked: saverPage.editPrompt() }
        }
    }
    Column {
        anchors { left: videoPane.left; top: videoPane.bottom; topMargin: 6 }
        Text { visible: videoPane.changeOffered; text: qsTr("(Touch video to change)"); color: "#5A554F"; font.pixelSize: 16 }
        Text { text: qsTr("(Touch button to customize the text)"); color: "#5A554F"; font.pixelSize: 16 }
    }

    Column {
        id: controls
        anchors { left: videoPane.right; leftMargin: 24; right: parent.right; rightMargin: 16; top: parent.top; topMargin: 16 }
        spacing: 14
        Row {
            spacing: 12
            CheckboxCustom {
                objectName: "saverEnableBox"
                width: 50; height: 50
                selected: saverPage.enableValue
                onSelectionClicked: { saverPage.enableValue = selected; saverPage.changed() }
            }
            Text { anchors.verticalCenter: parent.verticalCenter; width: controls.width - 62; wrapMode: Text.WordWrap; text: qsTr("Screensaver Enable"); color: "#2B2B2B"; font.pixelSize: 18 }
        }
        Row {
            spacing: 12
            CheckboxCustom {
                objectName: "promptShowBox"
                width: 50; height: 50
                selected: saverPage.store !== null && saverPage.store.screenSaverPromptShow
                onSelectionClicked: { saverPage.store.screenSaverPromptShow = !saverPage.store.screenSaverPromptShow; saverPage.changed() }
            }
            Text { anchors.verticalCenter: parent.verticalCenter; width: controls.width - 62; wrapMode: Text.WordWrap; text: qsTr("Show Prompt Button"); color: "#2B2B2B"; font.pixelSize: 18 }
        }
        Text { width: controls.width; wrapMode: Text.WordWrap; text: qsTr("Screensaver Timeout - Customer"); color: "#2B2B2B"; font.pixelSize: 18 }
        Row {
            spacing: 10
            TextInputWNumberPad {
                objectName: "customerTimeout"
                width: 140; height: 56
                numberPadObject: myNumberPad
                dataName: qsTr("Screensaver Timeout - Customer") + qsTr(" (seconds)")
                dataValue: saverPage.customerValue
                dataMin: saverPage.store ? saverPage.store.screenSaverTimeoutCustomerMin : 0
                dataMax: saverPage.store ? saverPage.store.screenSaverTimeoutCustomerMax : 0
                onDataValueEditComplete: { saverPage.customerValue = value; saverPage.changed() }
            }
            Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("seconds"); color: "#2B2B2B"; font.pixelSize: 18 }
        }
        Text { width: controls.width; wrapMode: Text.WordWrap; text: qsTr("Screensaver Timeout - Setup"); color: "#2B2B2B"; font.pixelSize: 18 }
        Row {
            spacing: 10
            TextInputWNumberPad {
                objectName: "setupTimeout"
                width: 140; height: 56
                numberPadObject: myNumberPad
                dataName: qsTr("Screensaver Timeout - Setup") + qsTr(" (seconds)")
                dataValue: saverPage.setupValue
                dataMin: saverPage.store ? saverPage.store.screenSaverTimeoutSetupMin : 0
                dataMax: saverPage.store ? saverPage.store.screenSaverTimeoutSetupMax : 0
                onDataValueEditComplete: { saverPage.setupValue = value; saverPage.changed() }
            }
            Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("seconds"); color: "#2B2B2B"; font.pixelSize: 18 }
        }
    }
}
