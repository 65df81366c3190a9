import QtQuick 2.12

// The root item of the display. It hosts the current screen and its overlays.
Rectangle {
    id: root
    width: 1280
    height: 800
    color: "#1d1b19"

    Column {
        anchors.centerIn: parent
        spacing: 16
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Dravel")
            color: "#f4efe9"
            font.pixelSize: 96
            font.weight: Font.Light
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Starting…")
            color: "#c8b8a6"
            font.pixelSize: 32
        }
    }
}
