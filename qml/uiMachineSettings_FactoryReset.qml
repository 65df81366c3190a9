import QtQuick 2.12
import "Components"

// The "Factory Reset" tab of the machine settings: after a warning the
// identity service restores the factory settings (and the machine restarts).
Rectangle {
    id: factoryReset
    objectName: "uiMachineSettings_FactoryReset"
    width: 1280
    height: 560
    color: "white"

    readonly property bool desktopSimulation: typeof AppVersion !== "undefined" && AppVersion.isDesktopSimulation() === true
    readonly property string eventId: "factoryReset"

    function warningText() {
        if (desktopSimulation)
            return qsTr("Warning - Factory settings will be restored and all custom settings will be lost. The app will need to be restarted for the changes to take effect.  Continue?")
        return qsTr("Warning - Factory settings will be restored and all custom settings will be lost. A reboot will be required to complete the process. During this process the screen will go black/blank for several minutes.  DO NOT SHUT OFF THE MACHINE DURING THIS TIME!  Continue?")
    }

    function askReset() {
        genericDialogBox.titleBarColor = "red"
        genericDialogBox.buttonMode = genericDialogBox.modeYesNo
        genericDialogBox.eventDialogBox(qsTr("Factory Reset"), warningText(), eventId, true)
    }

    function reset() {
        if (typeof Model === "undefined")
            return
        console.log("Factory Reset: " + Model.customerIdGet())
        if (Model.factoryReset() === false) {
            // Nothing was reset: say so instead of leaving the promise standing.
            genericDialogBox.titleBarColor = "red"
            genericDialogBox.buttonMode = genericDialogBox.modeOkCancel
            genericDialogBox.eventDialogBox(qsTr("Factory Reset"), failedText(), failedEventId, false)
        }
    }

    readonly property string failedEventId: "factoryResetFailed"
    function failedText() {
        return qsTr("The factory reset was NOT done: this machine's installation settings hold no model code for it. Nothing was changed. Please call service.")
    }

    // "No" and the dialog's time-out do nothing.
    function onDialogAccepted(id) { if (id === eventId) reset() }
    Component.onCompleted: genericDialogBox.dialogAccepted.connect(onDialogAccepted)
    Component.onDestruction: genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)

    Column {
        anchors.centerIn: parent
        spacing: 50

        Rectangle {
            id: bReset
            objectName: "bFactoryReset"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 520; height: 120
            radius: 14
            color: resetArea.pressed ? "grey" : "#C62828"
            Text {
                anchors.centerIn: parent
                text: qsTr("Reset to Factory Defaults")
                color: "white"
                font.pixelSize: 32
                font.bold: true
            }
            MouseArea {
                id: resetArea
                anchors.fill: parent
                onClicked: factoryReset.askReset()
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 900
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Note: A Factory Reset will remove any custom settings and images. This operation can not be undone!")
            color: "#2B2B2B"
            font.pixelSize: 24
        }
    }
}
