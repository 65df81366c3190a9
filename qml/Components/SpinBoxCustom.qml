import QtQuick 2.12

// A value with up and down arrows; the arrows step by one within the limits
// and repeat while held.
Rectangle {
    id: spin
    width: 140
    height: 220
    radius: 12
    color: "#1F1D1B"
    border.color: "#4A4642"
    border.width: 2

    property int valueShown: 50
    property int valueMax: 100
    property int valueMin: 0
    property color textColor: "white"

    function increment() { if (valueShown < valueMax) valueShown += 1 }
    function decrement() { if (valueShown > valueMin) valueShown -= 1 }

    Column {
        anchors.centerIn: parent
        spacing: 6
        Repeater {
            model: 3
            Item {
                width: spin.width - 20
                height: index === 1 ? 70 : 64
                Text {
                    anchors.centerIn: parent
                    visible: index === 1
                    text: spin.valueShown
                    color: spin.textColor
                    font.pixelSize: 44
                    font.bold: true
                }
                Image {
                    anchors.centerIn: parent
                    visible: index !== 1
                    width: 48; height: 48
                    sourceSize: Qt.size(64, 64)
                    source: index === 0 ? "../../images/ArrowUp.png" : "../../images/ArrowDown.png"
                    opacity: (index === 0 ? spin.valueShown < spin.valueMax : spin.valueShown > spin.valueMin)
                             ? (arrowArea.pressed ? 0.5 : 1.0) : 0.25
                }
                MouseArea {
                    id: arrowArea
                    anchors.fill: parent
                    enabled: index !== 1
                    onPressed: index === 0 ? spin.increment() : spin.decrement()
                }
                Timer {
                    interval: 150
                    repeat: true
                    running: arrowArea.pressed
                    triggeredOnStart: false
                    onTriggered: index === 0 ? spin.increment() : spin.decrement()
                }
            }
        }
    }
}
