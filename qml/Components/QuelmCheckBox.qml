import QtQuick 2.12

// A styled check box with a label.
Item {
    id: root
    width: row.width
    height: Math.max(intBoxSize, label.height)

    property alias checked: box.selected
    property string text: ""
    property int intBoxSize: 48
    property int labelPixelSize: 26
    property color labelColor: "white"
    property color checkBoxColor: "#C2B59B"

    signal checkBoxClicked(bool checked)

    Row {
        id: row
        spacing: 16
        Rectangle {
            id: frame
            width: root.intBoxSize; height: root.intBoxSize
            radius: 8
            color: box.selected ? root.checkBoxColor : "transparent"
            border.color: root.checkBoxColor
            border.width: 3
            QtObject { id: box; property bool selected: false }
            Text {
                anchors.centerIn: parent
                visible: box.selected
                text: "\u2713"
                color: "#1A1A1A"
                font.pixelSize: root.intBoxSize * 0.7
                font.bold: true
            }
        }
        Text {
            id: label
            anchors.verticalCenter: frame.verticalCenter
            text: root.text
            color: root.labelColor
            font.pixelSize: root.labelPixelSize
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: { box.selected = !box.selected; root.checkBoxClicked(box.selected) }
    }
}
