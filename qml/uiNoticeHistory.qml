import QtQuick 2.12
import Password_c 1.0
import EventLog_c 1.0
import "Components"

// The history of raised notices, newest first.
Screen {
    id: noticeHistory
    objectName: "uiNoticeHistory"

    ScreenNavigationHeader {
        id: header
        currentScreenNameText: qsTr("Notice History")
        returnScreenNameText: qsTr("Back")
        returnScreen: "UI_ACTIVE_NOTICES"
        returnScreenEnable: true
    }

    Rectangle {
        id: box
        anchors { left: parent.left; leftMargin: 40; top: header.bottom; topMargin: 5 }
        width: parent.width - 80
        height: parent.height - 260
        color: "lightgrey"
        border { color: "black"; width: 1 }
        HistoryLogTable {
            id: historyTable
            anchors.fill: parent
            anchors.rightMargin: 60
            querySelect: EventLog_c.QUERY_ACTIVE_ERRORS_ONLY
            numRows: 7
            numColumns: 3
            strColumn1: qsTr("Event")
            strColumn2: qsTr("Time")
            strColumn3: qsTr("Date")
            // The time column wide enough for "12:53:49 p. m." on one line.
            columnScaleFactor1: 1.3
            columnScaleFactor2: 0.65
            columnScaleFactor3: 1.05
            fontsize: 32
        }
    }

    NavigationButton {
        id: refreshButton
        objectName: "refreshButton"
        height: 70
        anchors { right: box.right; bottom: parent.bottom; bottomMargin: 88 }
        textOnButton: qsTr("Refresh")
        onClicked: EventLog.refreshModel()
    }
    NavigationButton {
        objectName: "eventLogButton"
        height: 70
        visible: Password.accessLevel >= Password_c.ENGINEERING
        anchors { right: refreshButton.left; rightMargin: 10; bottom: parent.bottom; bottomMargin: 88 }
        textOnButton: qsTr("Event Log")
        onClicked: ViewManager.setCurrentScreen("UI_EVENTS_LOG")
    }
}
