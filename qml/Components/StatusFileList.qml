import QtQuick 2.12

// One list of a status popup's details: a coloured heading and the files,
// one a line, as plain text (names from a stick are never markup).
Item {
    id: list
    property string heading: ""
    property color headingColor: "black"
    property var files: []

    Text {
        id: title
        anchors { left: parent.left; top: parent.top }
        text: list.heading
        color: list.headingColor
        font.pixelSize: 22
        font.bold: true
    }
    ListView {
        objectName: list.objectName + "View"
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: parent.bottom; topMargin: 6 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: list.files
        delegate: Text {
            width: ListView.view.width
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
            text: modelData
            color: "#2B2B2B"
            font.pixelSize: 16
        }
    }
}
