import QtQuick 2.12

// A text field that opens the on-screen keyboard when touched; the text is
// shown as plain text.
Rectangle {
    id: box
    property string text: ""
    signal pressed()

    height: 56
    radius: 6
    color: "white"
    border.color: "#8A847C"
    border.width: 2
    Text {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: box.text
        color: "#2B2B2B"
        font.pixelSize: 22
    }
    MouseArea { anchors.fill: parent; onClicked: box.pressed() }
}
