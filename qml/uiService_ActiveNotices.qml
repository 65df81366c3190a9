import QtQuick 2.12
import "Components"

// The technician's list of the notices active now (a tab of the service
// screen): each event's log name and the technician's cause and remedy.
Rectangle {
    id: serviceNotices
    objectName: "uiService_ActiveNotices"
    width: 1280
    height: 640
    color: "white"

    readonly property real leftCellWidth: titleRow.width * 5 / 12
    readonly property real rightCellWidth: titleRow.width * 7 / 12

    function refresh() {
        var names = typeof EventManager !== "undefined" ? EventManager.activeNoticeEventNamesSortedPriority : []
        noticeList.model = names
        emptyPanel.visible = names.length === 0
    }

    Row {
        id: titleRow
        anchors { left: parent.left; leftMargin: 40; top: parent.top; topMargin: 10 }
        width: parent.width - 80
        height: 50
        Repeater {
            model: [qsTr("Cause of Alert"), qsTr("Suggested Action")]
            Rectangle {
                width: index === 0 ? serviceNotices.leftCellWidth : serviceNotices.rightCellWidth
                height: titleRow.height
                color: "lightblue"
                Text {
                    anchors { fill: parent; leftMargin: 25 }
                    text: modelData
                    color: "black"
                    font.pointSize: 24
                    minimumPointSize: 12
                    fontSizeMode: Text.Fit
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
    Rectangle {
        anchors.centerIn: titleRow
        width: titleRow.width + 4; height: titleRow.height + 4
        color: "transparent"
        border { color: "black"; width: 2 }
    }

    Rectangle {
        id: listContainer
        anchors { left: parent.left; leftMargin: 40; top: titleRow.bottom; topMargin: 5 }
        width: titleRow.width
        height: serviceNotices.height - titleRow.height - titleRow.anchors.topMargin - 20
        color: "white"
        clip: true
        ListView {
            id: noticeList
            objectName: "noticeList"
            anchors.fill: parent
            delegate: NoticeRow {
                width: noticeList.width
                leftWidth: serviceNotices.leftCellWidth
                rightWidth: serviceNotices.rightCellWidth
                remedy: typeof EventManager !== "undefined" ? EventManager.eventProbableCauseAndOrSolutionTechnician(modelData) : ""
            }
        }
    }
    Rectangle {
        anchors.centerIn: listContainer
        width: listContainer.width + 4; height: listContainer.height + 4
        color: "transparent"
        border { color: "black"; width: 2 }
    }

    Rectangle {
        id: emptyPanel
        objectName: "noActiveNotices"
        anchors.fill: listContainer
        color: "lightgray"
        border { color: "black"; width: 1 }
        visible: false
        Text {
            anchors.centerIn: parent
            text: qsTr("No Active Notices")
            font.pointSize: 24
            minimumPointSize: 48
        }
    }

    Timer {
        interval: 1000
        repeat: true
        running: true
        triggeredOnStart: true
        onTriggered: serviceNotices.refresh()
    }
}
