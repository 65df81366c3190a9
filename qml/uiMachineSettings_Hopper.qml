// The "Bean Hopper" tab of the machine-settings menu: level monitoring and
// the level sensor's threshold per hopper, with the sensor's present reading.
// Monitoring and thresholds are two stores of ControlBoard; the menu's save
// and cancel controls call their save / discard operations.
import QtQuick 2.12
import "Components"

Rectangle {
    id: page
    objectName: "uiMachineSettings_Hopper"
    width: 1280
    height: 640
    color: "#ffffff"

    property int revision: 0
    readonly property int thresholdStep: 10
    readonly property int thresholdMin: { revision; return ControlBoard.hopperCalThresholdMinGet() }
    readonly property int thresholdMax: { revision; return ControlBoard.hopperCalThresholdMaxGet() }
    readonly property bool threeHoppers: Model.hasThreeBeanHoppers()

    function levelText(status) { return status === 1 ? qsTr("Empty") : status === 2 ? qsTr("Full") : qsTr("Unknown") }
    function stepped(value, delta) {
        var v = value + delta
        if (thresholdMax > thresholdMin)
            v = Math.min(Math.max(v, thresholdMin), thresholdMax)
        return Math.min(Math.max(v, 0), 65535)
    }

    Text {
        id: title
        x: 40; y: 24
        text: qsTr("Bean hopper level")
        font.pixelSize: 26
        font.bold: true
        color: "#333333"
    }

    Column {
        x: 40
        anchors.top: title.bottom
        anchors.topMargin: 24
        spacing: 14

        Repeater {
            model: [
                { key: "left", hopper: 0, label: qsTr("Left Hopper") },
                { key: "center", hopper: 1, label: qsTr("Center Hopper") },
                { key: "right", hopper: 2, label: qsTr("Right Hopper") }
            ]
            Column {
                spacing: 8
                visible: modelData.hopper !== 2 || page.threeHoppers
                readonly property int threshold: { page.revision; return ControlBoard.hopperCalThresholdGet(modelData.hopper) }
                readonly property int reading: modelData.hopper === 0 ? ControlBoard.hopperADCValueLeft
                                              : modelData.hopper === 1 ? ControlBoard.hopperADCValueCenter : ControlBoard.hopperADCValueRight
                readonly property int level: modelData.hopper === 0 ? ControlBoard.hopperLevelStatusLeft
                                            : modelData.hopper === 1 ? ControlBoard.hopperLevelStatusCenter : ControlBoard.hopperLevelStatusRight
                SettingCheckRow {
                    name: modelData.key + "Monitoring"
                    labelWidth: 500
                    label: modelData.label + " " + qsTr("Level Monitoring:")
                    checked: { page.revision; return ControlBoard.machSettingsHopperLevelMonitoringGet(modelData.hopper) }
                    onToggled: { ControlBoard.machSettingsHopperLevelMonitoringSet(modelData.hopper, checked); page.revision++ }
                }
                Row {
                    spacing: 24
                    SettingStepRow {
                        name: modelData.key + "Threshold"
                        labelWidth: 500
                        label: qsTr("Threshold:")
                        valueText: parent.parent.threshold
                        canDecrease: parent.parent.threshold > Math.max(page.thresholdMin, 0)
                        canIncrease: parent.parent.threshold < (page.thresholdMax > page.thresholdMin ? page.thresholdMax : 65535)
                        onDecrease: { ControlBoard.hopperCalThresholdSet(modelData.hopper, page.stepped(parent.parent.threshold, -page.thresholdStep)); page.revision++ }
                        onIncrease: { ControlBoard.hopperCalThresholdSet(modelData.hopper, page.stepped(parent.parent.threshold, page.thresholdStep)); page.revision++ }
                    }
                    Text {
                        objectName: modelData.key + "Reading"
                        height: 56
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Sensor: %1 (%2)").arg(parent.parent.reading).arg(page.levelText(parent.parent.level))
                        font.pixelSize: 20
                        color: "#555555"
                    }
                }
            }
        }
    }
}
