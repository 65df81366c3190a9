import QtQuick 2.12
import "Components"

// The "Heaters" tab of the service screen: each tank's temperature and
// whether its heater is switched on, and the supply mode with its
// confirmation after the supply switch was changed.
Rectangle {
    id: heaters
    objectName: "uiService_Heaters"
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 640
    color: "white"

    readonly property bool boardThere: typeof ControlBoard !== "undefined" && ControlBoard !== null
    readonly property string unit: typeof LocaleClass !== "undefined" && LocaleClass.measurementUnits === 1 ? "\u00B0C" : "\u00B0F"
    function at(list, i) { return list && list.length > i ? list[i] : undefined }

    Column {
        id: tanks
        x: 40; y: 30
        spacing: 14
        Text {
            text: qsTr("Tank Heaters")
            font.pixelSize: 26
            font.bold: true
            color: "#2B2B2B"
        }
        Repeater {
            // In the machine model's order: finish, preheat, inlet.
            model: [qsTr("Finish Tank"), qsTr("Preheat Tank"), qsTr("Inlet Tank")]
            delegate: Row {
                spacing: 20
                readonly property bool valid: heaters.boardThere && heaters.at(ControlBoard.tankTempsValid, index) === true
                readonly property var temp: heaters.boardThere ? heaters.at(ControlBoard.tankTemps, index) : undefined
                readonly property bool on: heaters.boardThere && heaters.at(ControlBoard.tankTempControlOn, index) === true
                Text {
                    width: 240
                    text: modelData
                    font.pixelSize: 22
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    color: "#2B2B2B"
                }
                Text {
                    objectName: "tankTemp_" + index
                    width: 160
                    text: valid && temp !== undefined ? Number(temp).toFixed(1) + " " + heaters.unit : "--"
                    font.pixelSize: 22
                    color: "#2B2B2B"
                }
                Rectangle {
                    objectName: "heaterState_" + index
                    width: 150
                    height: 34
                    radius: 17
                    color: on ? "#C0392B" : "#7F8C8D"
                    Text {
                        anchors.centerIn: parent
                        width: parent.width - 12
                        horizontalAlignment: Text.AlignHCenter
                        text: on ? qsTr("Heater On") : qsTr("Heater Off")
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        font.pixelSize: 18
                        color: "white"
                    }
                }
            }
        }
    }

    SupplyModePanel {
        anchors { left: tanks.left; top: tanks.bottom; topMargin: 30 }
    }
}
