import QtQuick 2.12

// One row of the active-notice lists: the event's log name on the left, its
// cause and remedy on the right; light grey and white in turn.
Row {
    id: row
    height: 125
    property real leftWidth: width * 5 / 12
    property real rightWidth: width * 7 / 12
    property string remedy: ""
    readonly property color cellColor: index % 2 === 1 ? "white" : "lightgray"

    Rectangle {
        width: row.leftWidth; height: row.height
        color: row.cellColor
        border.color: "transparent"
        Text {
            anchors { fill: parent; leftMargin: 25 }
            text: typeof EventManager !== "undefined" ? EventManager.eventLogName(modelData) : modelData
            color: "black"
            font.pointSize: 22
            minimumPointSize: 12
            fontSizeMode: Text.Fit
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
    }
    Rectangle {
        width: row.rightWidth; height: row.height
        color: row.cellColor
        border.color: "transparent"
        Text {
            anchors { fill: parent; leftMargin: 25 }
            text: row.remedy
            color: "black"
            font.pointSize: 22
            minimumPointSize: 8
            fontSizeMode: Text.Fit
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
    }
}
