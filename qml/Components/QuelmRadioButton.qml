import QtQuick 2.12

// A styled radio button with an optional highlight border.
Item {
    id: root
    width: row.width + (showHighlight ? 24 : 0)
    height: Math.max(indicatorSize, label.height) + (showHighlight ? 16 : 0)

    property bool checked: false
    property string text: ""
    property int indicatorSize: 44
    property int labelPixelSize: 26
    property color labelColor: "white"
    property color radioColor: "#C2B59B"
    property bool showHighlight: false
    property color highlightColor: "#C2B59B"

    signal clicked()

    Rectangle {
        anchors.fill: parent
        visible: root.showHighlight && root.checked
        color: "transparent"
        radius: 10
        border.color: root.highlightColor
        border.width: 3
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 14
        Rectangle {
            id: ring
            width: root.indicatorSize; height: root.indicatorSize
            radius: width / 2
            color: "transparent"
            border.color: root.radioColor
            border.width: 3
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 0.5; height: width; radius: width / 2
                color: root.radioColor
                visible: root.checked
            }
        }
        Text {
            id: label
            anchors.verticalCenter: ring.verticalCenter
            text: root.text
            color: root.labelColor
            font.pixelSize: root.labelPixelSize
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: { root.checked = true; root.clicked() }
    }
}
