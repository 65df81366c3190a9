import QtQuick 2.12
import Password_c 1.0
import EventLog_c 1.0
import "Components"
import "Components/EventLogExport.js" as Export

// The event log tab of the service screen: every row for engineering, the
// notice history otherwise; refresh and export to the USB stick.
Rectangle {
    id: serviceEventLog
    objectName: "uiService_EventLog"
    width: 1280
    height: 640
    color: "white"

    readonly property bool engineering: Password.accessLevel >= Password_c.ENGINEERING
    // The factory band along the window's bottom: the table and the buttons above it.
    readonly property int bannerRoom: typeof qmlRoot !== "undefined" && qmlRoot.factoryBannerRoom ? qmlRoot.factoryBannerRoom : 0

    Text {
        id: fetching
        objectName: "fetchingData"
        anchors.centerIn: parent
        text: qsTr("Fetching Data...")
        font.pixelSize: 32
        color: "black"
    }

    DataLogTable {
        id: logTable
        visible: false
        anchors { top: parent.top; topMargin: 5; left: parent.left }
        width: parent.width - 60
        height: parent.height - 100 - serviceEventLog.bannerRoom
        txtTextColor: "black"
        querySelect: serviceEventLog.engineering ? EventLog_c.QUERY_EVERYTHING : EventLog_c.QUERY_EVENTLOG_HISTORY
        numColumns: serviceEventLog.engineering ? maxColumns - 3 : 5
        boolColumnVisible1: false
        boolColumnVisible3: false
        boolColumnVisible4: false
        boolColumnVisible8: false
        boolColumnVisible10: serviceEventLog.engineering
        boolColumnVisible11: serviceEventLog.engineering
        boolColumnVisible12: serviceEventLog.engineering
        // The date and the time whole on one line at the smallest text size,
        // the count column wide enough for its title ("Nombre").
        columnScaleFactor2: serviceEventLog.engineering ? 1.4 : 2
        columnScaleFactor5: serviceEventLog.engineering ? 0.8 : 0.75
        columnScaleFactor6: serviceEventLog.engineering ? 0.6 : 0.6
        columnScaleFactor7: serviceEventLog.engineering ? 0.55 : 0.45
        columnScaleFactor9: serviceEventLog.engineering ? 0.75 : 1.63
        columnScaleFactor10: serviceEventLog.engineering ? 0.8 : 1
        columnScaleFactor11: serviceEventLog.engineering ? 0.8 : 1
        columnScaleFactor12: serviceEventLog.engineering ? 0.8 : 1
        strColumn9: serviceEventLog.engineering ? qsTr("Data1") : qsTr("Reason")
    }
    Rectangle {
        visible: logTable.visible
        anchors.centerIn: logTable
        width: logTable.width + 4; height: logTable.height + 4
        color: "transparent"
        border { color: "black"; width: 2 }
    }

    NavigationButton {
        id: refreshButton
        objectName: "refreshButton"
        visible: false
        width: 250; height: 70
        anchors { right: logTable.right; bottom: parent.bottom; bottomMargin: 2 + serviceEventLog.bannerRoom }
        textOnButton: qsTr("Refresh Log")
        onClicked: EventLog.refreshModel()
    }
    NavigationButton {
        id: exportButton
        objectName: "exportButton"
        visible: false
        width: 250; height: 70
        anchors { right: refreshButton.left; rightMargin: 10; bottom: refreshButton.bottom }
        textOnButton: qsTr("Export DB Log")
        enabled: USBStick.isUSBStickPresent
        onClicked: Export.exportEventLog(true, genericDialogBox)
    }

    Timer {
        id: openTimer
        // Opens at the newest rows, which come first: the table is shown
        // (a hidden view does not move), every row is fetched, then the
        // view shows the first row, once more after the rows are laid out.
        onTriggered: {
            EventLog.refreshModel()
            fetching.visible = false
            logTable.visible = true
            refreshButton.visible = true
            exportButton.visible = true
            EventLog.navigateToEnd()
            logTable.showNewest()
            Qt.callLater(logTable.showNewest)
        }
    }
    Component.onCompleted: openTimer.start()
}
