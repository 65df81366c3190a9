import QtQuick 2.12

// A tab button above the panels of a page: white while its panel is shown,
// grey otherwise.
Rectangle {
    id: tab
    property string text: ""
    property bool selected: false
    signal pressed()

    width: Math.max(200, label.implicitWidth + 40)
    height: 60
    radius: 10
    color: selected ? "white" : "#B8B4AE"
    border.color: "#8A847C"
    border.width: 2
    Text {
        id: label
        anchors.centerIn: parent
        text: tab.text
        color: "#2B2B2B"
        font.pixelSize: 22
        font.bold: tab.selected
    }
    MouseArea { anchors.fill: parent; onClicked: tab.pressed() }
}
