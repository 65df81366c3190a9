import QtQuick 2.12
import "Components"

// The "Voltages" tab of the service screen: the supply voltages the I/O and
// HVIO boards report, the AC and DC currents, and the supply mode with its
// confirmation after the supply switch was changed.
Rectangle {
    id: voltages
    objectName: "uiService_Voltages"
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 640
    color: "white"

    readonly property bool boardThere: typeof ControlBoard !== "undefined" && ControlBoard !== null
    // The rails in the machine model's order (I/O board, then HVIO board).
    readonly property var rails: ["I/O 5VI", "I/O 5VP", "I/O 24V", "I/O Brew Motor", "HVIO 5VI", "HVIO 5VP", "HVIO 16V",
                                  "HVIO 24VI", "HVIO 24VP", "HVIO 48V"]
    function volts(i) {
        var list = boardThere ? ControlBoard.voltages : []
        return list && list.length > i ? Number(list[i]).toFixed(2) + " V" : "--"
    }

    Text {
        id: title
        x: 40; y: 30
        text: qsTr("Supply Voltages")
        font.pixelSize: 26
        font.bold: true
        color: "#2B2B2B"
    }
    Grid {
        id: grid
        anchors { left: title.left; top: title.bottom; topMargin: 14 }
        columns: 2
        columnSpacing: 60
        rowSpacing: 8
        flow: Grid.TopToBottom
        rows: 5
        Repeater {
            model: voltages.rails.length
            delegate: Row {
                spacing: 16
                Text {
                    width: 200
                    text: voltages.rails[index]
                    font.pixelSize: 22
                    color: "#2B2B2B"
                }
                Text {
                    objectName: "voltage_" + index
                    width: 120
                    horizontalAlignment: Text.AlignRight
                    text: voltages.volts(index)
                    font.pixelSize: 22
                    color: "#2B2B2B"
                }
            }
        }
    }

    Column {
        id: currents
        anchors { left: grid.right; leftMargin: 80; top: grid.top }
        spacing: 8
        Text {
            objectName: "acCurrent"
            text: qsTr("AC Current:") + " " + (voltages.boardThere ? Number(ControlBoard.acCurrent).toFixed(1) + " A" : "--")
            font.pixelSize: 22
            color: "#2B2B2B"
        }
        Text {
            objectName: "dcCurrent"
            text: qsTr("DC Current:") + " " + (voltages.boardThere ? Number(ControlBoard.dcCurrent).toFixed(1) + " A" : "--")
            font.pixelSize: 22
            color: "#2B2B2B"
        }
    }

    SupplyModePanel {
        anchors { left: title.left; top: grid.bottom; topMargin: 30 }
    }
}
