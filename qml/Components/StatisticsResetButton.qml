import QtQuick 2.12

// The "Reset" button of a statistics row: half opacity while pressed.
Rectangle {
    id: button
    width: 100; height: 44
    radius: 8
    color: "#2A2622"
    border.color: "#C2B59B"
    border.width: 2
    opacity: area.pressed ? 0.5 : 1.0
    signal clicked()
    Text {
        anchors.centerIn: parent
        // "Restablecer", "Réinitialiser": drawn smaller to stay inside.
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        text: qsTr("Reset")
        color: "white"
        font.pixelSize: 20
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: button.clicked() }
}
