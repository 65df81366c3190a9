import QtQuick 2.12

// The supply mode (20 A or 30 A circuit) as the power monitor last read the
// machine's switch, and, while a change of the switch waits for it, the
// technician's confirmation that stores the new mode and clears the notice.
Rectangle {
    id: panel
    objectName: "supplyModePanel"
    readonly property bool monitorThere: typeof PowerMonitor !== "undefined" && PowerMonitor !== null
    readonly property bool fitted: typeof ControlBoard !== "undefined" && ControlBoard !== null && ControlBoard.lowPowerModeCapable === true
    readonly property bool needsConfirm: monitorThere && PowerMonitor.powerModeNeedsAck === true
    readonly property string modeText: !fitted || !monitorThere ? qsTr("Not fitted") : PowerMonitor.mode20Amp ? "20A" : "30A"

    width: 560
    height: content.height + 32
    radius: 10
    color: needsConfirm ? "#FFF4D6" : "#F4F4F4"
    border.color: needsConfirm ? "#D9A400" : "#C9C9C9"
    border.width: 2

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 12
        Row {
            spacing: 16
            Text {
                text: qsTr("Supply Mode:")
                font.pixelSize: 24
                color: "#2B2B2B"
            }
            Text {
                objectName: "supplyModeValue"
                text: panel.modeText
                font.pixelSize: 24
                font.bold: true
                color: "#2B2B2B"
            }
        }
        Text {
            objectName: "supplyModeChangedNote"
            visible: panel.needsConfirm
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("The supply switch was changed. Confirm the new supply mode to store it and clear the notice.")
            font.pixelSize: 20
            color: "#2B2B2B"
        }
        Rectangle {
            objectName: "confirmSupplyModeButton"
            visible: panel.needsConfirm
            width: Math.max(300, confirmText.implicitWidth + 48)
            height: 60
            radius: 8
            color: confirmArea.pressed ? "#4f3a2b" : "#6b4f3a"
            Text {
                id: confirmText
                anchors.centerIn: parent
                text: qsTr("Confirm Supply Mode")
                color: "white"
                font.pixelSize: 22
            }
            MouseArea {
                id: confirmArea
                anchors.fill: parent
                onClicked: {
                    console.log("Supply mode confirmed on the service screen: " + panel.modeText)
                    PowerMonitor.acknowledgeLowPowerMode()
                }
            }
        }
    }
}
