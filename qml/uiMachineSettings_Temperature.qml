// The "Temperature" tab of the machine-settings menu: the tank set point,
// the ready delta and the brew lockout, in the display's units. Values go to
// the tank-temperature settings through ControlBoard; the menu's save and
// cancel controls call machSettingsTankTempSave / DiscardModified.
import QtQuick 2.12
import "Components"

Rectangle {
    id: page
    objectName: "uiMachineSettings_Temperature"
    width: 1280
    height: 640
    color: "#ffffff"

    // Getters are read again after every change made here.
    property int revision: 0
    readonly property bool metric: LocaleClass.measurementUnits === 1
    readonly property string unit: metric ? "\u00B0C" : "\u00B0F"
    readonly property real step: metric ? 0.5 : 1.0
    readonly property real setPoint: { revision; return ControlBoard.tankTempSetPointGet() }
    readonly property real setPointMin: { revision; return ControlBoard.tankTempSetPointMin() }
    readonly property real setPointMax: { revision; return ControlBoard.tankTempSetPointMax() }
    readonly property real readyDelta: { revision; return ControlBoard.tankTempReadyDeltaGet() }
    readonly property real readyDeltaMin: { revision; return ControlBoard.tankTempReadyDeltaMin() }
    readonly property real readyDeltaMax: { revision; return ControlBoard.tankTempReadyDeltaMax() }
    readonly property bool lockout: { revision; return ControlBoard.brewLockoutEnabledGet() }

    function clamp(v, lo, hi) { return hi > lo ? Math.min(Math.max(v, lo), hi) : v }
    function shown(v) { return v.toFixed(1) + " " + unit }

    Text {
        id: title
        x: 40; y: 24
        text: qsTr("Tank temperature")
        font.pixelSize: 26
        font.bold: true
        color: "#333333"
    }

    Column {
        x: 40
        anchors.top: title.bottom
        anchors.topMargin: 30
        spacing: 24

        SettingStepRow {
            name: "setPoint"
            labelWidth: 460
            label: qsTr("Set Point:")
            valueText: page.shown(page.setPoint)
            canDecrease: page.setPointMax <= page.setPointMin || page.setPoint > page.setPointMin
            canIncrease: page.setPointMax <= page.setPointMin || page.setPoint < page.setPointMax
            onDecrease: { ControlBoard.tankTempSetPointSet(page.clamp(page.setPoint - page.step, page.setPointMin, page.setPointMax)); page.revision++ }
            onIncrease: { ControlBoard.tankTempSetPointSet(page.clamp(page.setPoint + page.step, page.setPointMin, page.setPointMax)); page.revision++ }
        }
        SettingStepRow {
            name: "readyDelta"
            labelWidth: 460
            label: qsTr("Ready Below Set Point:")
            valueText: page.shown(page.readyDelta)
            canDecrease: page.readyDeltaMax <= page.readyDeltaMin || page.readyDelta > page.readyDeltaMin
            canIncrease: page.readyDeltaMax <= page.readyDeltaMin || page.readyDelta < page.readyDeltaMax
            onDecrease: { ControlBoard.tankTempReadyDeltaSet(page.clamp(page.readyDelta - page.step, page.readyDeltaMin, page.readyDeltaMax)); page.revision++ }
            onIncrease: { ControlBoard.tankTempReadyDeltaSet(page.clamp(page.readyDelta + page.step, page.readyDeltaMin, page.readyDeltaMax)); page.revision++ }
        }
        SettingCheckRow {
            name: "brewLockout"
            labelWidth: 460
            label: qsTr("Brew Lockout While Heating:")
            checked: page.lockout
            onToggled: { ControlBoard.brewLockoutEnabledSet(checked); page.revision++ }
        }
        Text {
            objectName: "limitsText"
            x: 476
            text: qsTr("Set point from %1 to %2").arg(page.shown(page.setPointMin)).arg(page.shown(page.setPointMax))
            font.pixelSize: 18
            font.italic: true
            color: "#666666"
        }
    }
}
