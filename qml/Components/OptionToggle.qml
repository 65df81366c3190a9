import QtQuick 2.12

// A latching option button of the customer screens (Bold, Leave Room):
// each touch toggles; lit while latched on.
Rectangle {
    id: toggle
    property string text: ""
    property bool latchedOn: false
    property bool focused: false
    property color accent: "#C2B59B"
    signal toggled()

    width: 230
    height: 90
    radius: 45
    color: latchedOn ? accent : "transparent"
    border.width: focused ? 8 : 3
    border.color: focused ? "#3D7BFF" : accent
    opacity: area.pressed ? 0.7 : 1.0

    // A long translation ("Laisser de l'espace") wraps and shrinks to stay
    // inside the pill, clear of its rounded ends, as the text buttons do.
    Text {
        anchors { fill: parent; leftMargin: 24; rightMargin: 24; topMargin: 6; bottomMargin: 6 }
        text: toggle.text
        color: toggle.latchedOn ? "#1A1715" : "white"
        font.pixelSize: 32
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: 18
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: toggle.toggled()
    }
}
