import QtQuick 2.12

// One weekday of the schedule's settings page: its translated name over a
// check box. The page keeps the count of ticked days.
Item {
    id: dayItem
    width: 150
    height: 110

    property string dayName: ""
    property string dayKey: ""
    property alias checked: box.checked
    property bool noDayEnabled: false

    signal dayClicked(string key, bool checked)

    Text {
        objectName: "dayName_" + dayItem.dayKey
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: dayItem.dayName
        color: dayItem.noDayEnabled ? "red" : "#333333"
        font.pixelSize: 20
        font.bold: true
    }
    QuelmCheckBox {
        id: box
        objectName: "dayCheck_" + dayItem.dayKey
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        onCheckBoxClicked: dayItem.dayClicked(dayItem.dayKey, checked)
    }
}
