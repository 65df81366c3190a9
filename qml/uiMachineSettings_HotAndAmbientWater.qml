// The "Hot And Ambient Water" tab of the machine-settings menu: whether the
// hot-water and the ambient-water buttons dispense while held (push and
// hold). Values go to the hot and ambient water settings through
// ControlBoard; the menu's save and cancel controls call
// machSettingsHotAndAmbientSave / DiscardModified.
import QtQuick 2.12
import "Components"

Rectangle {
    id: page
    objectName: "uiMachineSettings_HotAndAmbientWater"
    width: 1280
    height: 640
    color: "#ffffff"

    // Getters are read again after every change made here and after a save.
    property int revision: 0
    readonly property bool hotWaterHold: { revision; return ControlBoard.machSettingsPushAndHoldHotWaterEnableGet() }
    readonly property bool ambientWaterHold: { revision; return ControlBoard.machSettingsPushAndHoldAmbientWaterEnableGet() }

    // Connected by hand: the handler form that Qt 5.15 wants of a
    // Connections object is not understood by 5.12, and the older form
    // warns on 5.15.
    function settingsChanged() { revision++ }
    Component.onCompleted: ControlBoard.signalHotAndAmbientChanged.connect(settingsChanged)
    Component.onDestruction: ControlBoard.signalHotAndAmbientChanged.disconnect(settingsChanged)

    Text {
        id: title
        x: 40; y: 24
        text: qsTr("Hot and ambient water")
        font.pixelSize: 26
        font.bold: true
        color: "#333333"
    }

    Column {
        x: 40
        width: page.width - 80
        anchors.top: title.bottom
        anchors.topMargin: 30
        spacing: 24

        SettingCheckRow {
            name: "hotWaterHold"
            labelWidth: 520
            label: qsTr("Hot Water Push And Hold:")
            checked: page.hotWaterHold
            onToggled: { ControlBoard.machSettingsPushAndHoldHotWaterEnableSet(checked); page.revision++ }
        }
        SettingCheckRow {
            name: "ambientWaterHold"
            labelWidth: 520
            label: qsTr("Ambient Water Push And Hold:")
            checked: page.ambientWaterHold
            onToggled: { ControlBoard.machSettingsPushAndHoldAmbientWaterEnableSet(checked); page.revision++ }
        }
        Text {
            objectName: "holdNote"
            x: 536
            width: parent.width - x
            wrapMode: Text.WordWrap
            text: qsTr("When on, water flows only while the button is held.")
            font.pixelSize: 18
            font.italic: true
            color: "#666666"
        }
    }
}
