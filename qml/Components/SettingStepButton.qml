import QtQuick 2.12

// The minus or plus button of a SettingStepRow.
Rectangle {
    id: button
    property bool plus: false
    property bool allowed: true
    signal stepped()

    width: 64
    radius: 8
    color: area.pressed ? "#4f3a2b" : "#6b4f3a"
    opacity: allowed && enabled ? 1.0 : 0.4
    Text {
        anchors.centerIn: parent
        text: button.plus ? "+" : "\u2212"
        font.pixelSize: 34
        font.bold: true
        color: "white"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.allowed
        onClicked: button.stepped()
    }
}
