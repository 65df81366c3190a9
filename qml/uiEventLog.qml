import QtQuick 2.12
import Password_c 1.0
import EventLog_c 1.0
import "Components"
import "Components/EventLogExport.js" as Export

// The event log: every row for technicians and above, otherwise the alarms
// and warnings; refresh and export to the USB stick.
Screen {
    id: eventLogScreen
    objectName: "uiEventLog"

    readonly property bool technician: Password.lastAccessLevel >= Password_c.TECHNICIAN

    ScreenNavigationHeader {
        id: header
        currentScreenNameText: qsTr("Event Log")
        returnScreenNameText: qsTr("Back")
        returnScreen: "UI_ACTIVE_NOTICES"
        returnScreenEnable: true
    }

    Text {
        id: fetching
        objectName: "fetchingData"
        anchors.centerIn: parent
        text: qsTr("Fetching Data...")
        font.pixelSize: 32
        color: "white"
    }

    DataLogTable {
        id: logTable
        visible: false
        anchors { top: header.bottom; topMargin: 5; left: parent.left }
        width: parent.width - 60
        height: parent.height - header.height - 100
        querySelect: eventLogScreen.technician ? EventLog_c.QUERY_EVERYTHING : EventLog_c.QUERY_ERRORS
        numColumns: maxColumns - 3
        boolColumnVisible1: false
        boolColumnVisible3: false
        boolColumnVisible4: false
        boolColumnVisible8: false
        // Wide enough that an event's name in any of the three languages,
        // the date and the time fit their cells at the smallest text size.
        columnScaleFactor2: 2.25
        columnScaleFactor5: 0.75
        columnScaleFactor6: 0.75
        columnScaleFactor7: 0.6
        columnScaleFactor9: 0.9
        columnScaleFactor10: 0.9
        columnScaleFactor11: 0.9
        columnScaleFactor12: 0.9
        strColumn9: qsTr("Data1")
    }

    NavigationButton {
        id: refreshButton
        objectName: "refreshButton"
        visible: false
        height: 70
        anchors { right: logTable.right; bottom: parent.bottom; bottomMargin: 2 }
        textOnButton: qsTr("Refresh Log")
        onClicked: EventLog.refreshModel()
    }
    NavigationButton {
        id: exportButton
        objectName: "exportButton"
        visible: false
        height: 70
        anchors { right: refreshButton.left; rightMargin: 10; bottom: parent.bottom; bottomMargin: 2 }
        textOnButton: eventLogScreen.technician ? qsTr("Export DB Log") : qsTr("Export Report")
        enabled: USBStick.isUSBStickPresent
        onClicked: Export.exportEventLog(eventLogScreen.technician, genericDialogBox)
    }

    Timer {
        id: openTimer
        objectName: "openTimer"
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
