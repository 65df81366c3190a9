// A button of the connectivity link's settings page: a rounded rectangle
// (gray with a black 2-pixel border unless told otherwise) with a centred
// text; pressing dims it to pressedOpacity, leaving or releasing restores it.
import QtQuick 2.12

Rectangle {
    id: button
    property alias text: label.text
    property color textColor: "black"
    property real pressedOpacity: 0.2
    property bool pressedNow: false
    signal clicked()

    width: 400
    height: 64
    radius: 10
    color: "#BDBDBD"
    border.color: "black"
    border.width: 2
    opacity: pressedNow ? pressedOpacity : (enabled ? 1 : 0.4)

    Text {
        id: label
        objectName: button.objectName + "Text"
        anchors.centerIn: parent
        width: parent.width - 16
        height: parent.height - 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        // Smaller rather than past the button when the page makes it low.
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
        font.pixelSize: 22
        color: button.textColor
    }
    MouseArea {
        anchors.fill: parent
        onPressed: button.pressedNow = true
        onReleased: button.pressedNow = false
        onExited: button.pressedNow = false
        onCanceled: button.pressedNow = false
        onClicked: button.clicked()
    }
}
