// The "Grounds Bin" tab of the machine-settings menu: bin monitoring, the
// fill level at which the bin counts as full (stepped by 50 g or typed on
// the number pad), and the present estimate.
// The menu's save and cancel controls call
// machSettingsGroundsBinMonitoringSave / DiscardModified.
import QtQuick 2.12
import "Components"

Rectangle {
    id: page
    objectName: "uiMachineSettings_GroundsBin"
    width: 1280
    height: 640
    color: "#ffffff"

    property int revision: 0
    readonly property real step: 50
    readonly property bool monitoring: { revision; return ControlBoard.machSettingsGroundsBinMonitoringGet() }
    readonly property real level: { revision; return ControlBoard.machSettingsGroundsBinLevelGet() }
    readonly property real levelMin: { revision; return ControlBoard.machSettingsGroundsBinLevelMin() }
    readonly property real levelMax: { revision; return ControlBoard.machSettingsGroundsBinLevelMax() }
    readonly property real current: { revision; ControlBoard.groundsBinFullStatus; return ControlBoard.machSettingsGroundsBinCurrentLevelGet() }

    function stepped(delta) {
        var v = level + delta
        if (levelMax > levelMin)
            v = Math.min(Math.max(v, levelMin), levelMax)
        return Math.max(v, 0)
    }

    Text {
        id: title
        x: 40; y: 24
        text: qsTr("Grounds bin")
        font.pixelSize: 26
        font.bold: true
        color: "#333333"
    }

    Column {
        x: 40
        anchors.top: title.bottom
        anchors.topMargin: 30
        spacing: 24

        SettingCheckRow {
            name: "groundsBinMonitoring"
            labelWidth: 460
            label: qsTr("Grounds Bin Monitoring:")
            checked: page.monitoring
            onToggled: { ControlBoard.machSettingsGroundsBinMonitoringSet(checked); page.revision++ }
        }
        SettingStepRow {
            name: "fullLevel"
            labelWidth: 460
            enabled: page.monitoring
            label: qsTr("Full At:")
            valueText: page.level.toFixed(0) + " g"
            canDecrease: page.levelMax <= page.levelMin || page.level > page.levelMin
            canIncrease: page.levelMax <= page.levelMin || page.level < page.levelMax
            onDecrease: { ControlBoard.machSettingsGroundsBinLevelSet(page.stepped(-page.step)); page.revision++ }
            onIncrease: { ControlBoard.machSettingsGroundsBinLevelSet(page.stepped(page.step)); page.revision++ }
            // Any weight within the limits on the number pad.
            padEnabled: true
            padValue: page.level
            padMin: page.levelMax > page.levelMin ? page.levelMin : 0
            padMax: page.levelMax > page.levelMin ? page.levelMax : 99999
            padFloat: false
            onValueEntered: { ControlBoard.machSettingsGroundsBinLevelSet(Math.round(value)); page.revision++ }
        }
        Text {
            objectName: "currentLevelText"
            x: 476
            text: qsTr("Grounds in the bin now: %1 g").arg(page.current.toFixed(0))
            font.pixelSize: 22
            color: "#333333"
        }
    }
}
