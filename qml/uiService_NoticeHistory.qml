import QtQuick 2.12
import Password_c 1.0
import EventLog_c 1.0
import "Components"
import "Components/EventLogExport.js" as Export

// The notice history tab of the service screen.
Rectangle {
    id: serviceNoticeHistory
    objectName: "uiService_NoticeHistory"
    width: 1280
    height: 640
    color: "white"
    // The factory band along the window's bottom: the table and the buttons above it.
    readonly property int bannerRoom: typeof qmlRoot !== "undefined" && qmlRoot.factoryBannerRoom ? qmlRoot.factoryBannerRoom : 0

    Rectangle {
        id: box
        anchors { left: parent.left; leftMargin: 20; top: parent.top; topMargin: 5 }
        width: parent.width - 40
        height: parent.height - 100 - serviceNoticeHistory.bannerRoom
        color: "lightgrey"
        border { color: "black"; width: 2 }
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
            columnScaleFactor1: 1.45
            columnScaleFactor2: 0.45
            columnScaleFactor3: 1.15
            fontsize: 24
        }
    }

    NavigationButton {
        id: refreshButton
        objectName: "refreshButton"
        height: 70
        anchors { right: box.right; bottom: parent.bottom; bottomMargin: 10 + serviceNoticeHistory.bannerRoom }
        textOnButton: qsTr("Refresh")
        onClicked: EventLog.refreshModel()
    }
    NavigationButton {
        objectName: "exportButton"
        height: 70
        visible: Password.accessLevel === Password_c.TECHNICIAN
        enabled: USBStick.isUSBStickPresent
        anchors { right: refreshButton.left; rightMargin: 10; bottom: refreshButton.bottom }
        textOnButton: qsTr("Export DB Log")
        onClicked: Export.exportEventLog(true, genericDialogBox)
    }
}
