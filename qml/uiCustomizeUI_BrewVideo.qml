import QtQuick 2.12
import EventManager_c 1.0
import "Components"

// "Your Brand" - Brew Video: the video the brewing screen plays, and whether
// it plays.
Item {
    id: brewPage
    objectName: "uiCustomizeUI_BrewVideo"

    readonly property var store: typeof CustomizeUI !== "undefined" ? CustomizeUI : null
    property bool enableValue: false

    function changed() { customizeMain.saveEnabled = true }
    function keep() {
        if (store && store.brewVideoEnable !== enableValue)
            store.brewVideoEnable = enableValue
    }
    function discard() {}

    Component.onCompleted: enableValue = store !== null && store.brewVideoEnable

    CustomizeVideoPane {
        id: videoPane
        objectName: "brewVideoPane"
        anchors { left: parent.left; top: parent.top; margins: 16 }
        width: 560; height: 315
        folderUrl: typeof AppPaths !== "undefined" ? AppPaths.contentVideosBrewVideosWorkingUrl : ""
        fileNames: typeof AppPaths !== "undefined" ? AppPaths.getBrewVideoFileNames() : []
        currentName: brewPage.store ? brewPage.store.brewVideoName : ""
        selectorTitle: qsTr("Select BrewVideo video...")
        popupType: typeof fullScreenPopup !== "undefined" ? fullScreenPopup.videoSelectorBrewVideo : 23
        mediaEvent: EventManager_c.INVALID_BREW_MEDIA_EVENT
        audioLogLine: "Audio Detected in Brew Video"
        onChosen: { brewPage.store.brewVideoName = name; brewPage.changed() }
    }
    Text {
        anchors { left: videoPane.left; top: videoPane.bottom; topMargin: 6 }
        visible: videoPane.changeOffered || videoPane.currentName === ""
        text: videoPane.currentName !== "" ? qsTr("Touch video to change") : qsTr("Touch to select video")
        color: "#5A554F"
        font.pixelSize: 16
    }
    Row {
        anchors { left: videoPane.right; leftMargin: 24; top: parent.top; topMargin: 16 }
        spacing: 12
        CheckboxCustom {
            objectName: "brewVideoEnableBox"
            width: 50; height: 50
            selected: brewPage.enableValue
            onSelectionClicked: { brewPage.enableValue = selected; brewPage.changed() }
        }
        Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Brew Video Enable"); color: "#2B2B2B"; font.pixelSize: 18 }
    }
}
