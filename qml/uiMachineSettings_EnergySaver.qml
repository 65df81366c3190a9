// The energy-saver page of the machine settings: switches the feature on
// or off (into the energy saver's pending copy; the machine-settings frame
// saves or discards it) and says what the two stages do.
import QtQuick 2.12
import "Components"

Rectangle {
    id: page
    objectName: "uiMachineSettings_EnergySaver"
    width: 1280
    height: 640
    color: "white"

    readonly property bool hasEnergySaver: typeof EnergySaver !== "undefined"
    readonly property color textColor: "#333333"

    function enableChanged(checked) {
        if (!hasEnergySaver)
            return
        EnergySaver.enable(checked)
        if (typeof tabLoader !== "undefined" && typeof machineSettings !== "undefined" && machineSettings.currentEntry !== null)
            lmTabs.setProperty(machineSettings.currentTab, "saveEnabled", true)
    }

    QuelmCheckBox {
        id: enableBox
        objectName: "energySaverEnabled"
        x: 40; y: 40
        text: qsTr("Energy Saver Enabled")
        labelPixelSize: 24
        labelColor: page.textColor
        Component.onCompleted: checked = page.hasEnergySaver && EnergySaver.enableGet()
        onCheckBoxClicked: page.enableChanged(checked)
    }

    Text {
        id: note
        objectName: "energySaverNote"
        anchors { left: enableBox.left; right: parent.right; rightMargin: 40; top: enableBox.bottom; topMargin: 30 }
        text: qsTr("Note:  If this feature is enabled, after:") + "\n"
              + qsTr("  Stage 1:  2 hours of inactivity - The screen saver video will be stopped") + "\n"
              + qsTr("and the backlight will dim.") + "\n"
              + qsTr("  Stage 2:  4 hours of inactivity - In addition to Stage 1, the brew tank") + "\n"
              + qsTr("temperature will be set to 140 degree F (60 C).") + "\n"
              + qsTr("  Touching the screen at any time will exit the Energy Saver feature.")
        wrapMode: Text.WordWrap
        font.italic: true
        font.pixelSize: 20
        lineHeight: 1.2
        color: page.textColor
    }

    Text {
        objectName: "energySaverOverlayNote"
        anchors { left: enableBox.left; right: parent.right; rightMargin: 40; top: note.bottom; topMargin: 30 }
        text: qsTr("Note: Ending sequence overlay branding image is used on the energy saver screen")
        wrapMode: Text.WordWrap
        font.italic: true
        font.pixelSize: 20
        color: page.textColor
    }
}
