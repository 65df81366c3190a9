import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The event-log table: a date-range bar, optional filter rows, the rows of
// the shared event-log model and seek buttons to its first and last row.
Item {
    id: dataLogTable
    objectName: "dataLogTable"

    property int querySelect: 0
    property bool dateRanges: false
    property string beginDate: typeof DateTime !== "undefined" ? DateTime.getCurrentDate() : ""
    property string endDate: typeof DateTime !== "undefined" ? DateTime.getCurrentDate() : ""
    property int maxColumns: 12
    property int numColumns: maxColumns
    property int numRows: 10
    property int headerHeight: 48
    property real tableWidth: width
    property real tableHeight: 0.82 * height
    property real tableColWidth: tableWidth / numColumns
    property real tableRowHeight: (tableHeight - headerHeight) / numRows
    property int fontsize: 12
    property color txtTextColor: "white"
    property bool boolEventTypeFilter: false
    property bool boolProductFilter: false
    property bool boolEventListShow: false
    property bool boolProductListShow: false
    property string strDays: "n/a"
    property real pixelsPerColumnAdjustment: 0
    readonly property alias rowCount: table.rowCount

    property bool boolColumnVisible1: true
    property bool boolColumnVisible2: true
    property bool boolColumnVisible3: true
    property bool boolColumnVisible4: true
    property bool boolColumnVisible5: true
    property bool boolColumnVisible6: true
    property bool boolColumnVisible7: true
    property bool boolColumnVisible8: true
    property bool boolColumnVisible9: true
    property bool boolColumnVisible10: true
    property bool boolColumnVisible11: true
    property bool boolColumnVisible12: true
    property real columnScaleFactor1: 1
    property real columnScaleFactor2: 1
    property real columnScaleFactor3: 1
    property real columnScaleFactor4: 1
    property real columnScaleFactor5: 1
    property real columnScaleFactor6: 1
    property real columnScaleFactor7: 1
    property real columnScaleFactor8: 1
    property real columnScaleFactor9: 1
    property real columnScaleFactor10: 1
    property real columnScaleFactor11: 1
    property real columnScaleFactor12: 1
    property string strColumn1: qsTr("Unit ID")
    property string strColumn2: qsTr("Event")
    property string strColumn3: qsTr("Severity")
    property string strColumn4: qsTr("Trigger")
    property string strColumn5: qsTr("Date")
    property string strColumn6: qsTr("Time")
    property string strColumn7: qsTr("Count")
    property string strColumn8: qsTr("Run Time")
    property string strColumn9: qsTr("Data1")
    property string strColumn10: qsTr("Data2")
    property string strColumn11: qsTr("Data3")
    property string strColumn12: qsTr("Data4")


    function columnWidth(c) {
        return dataLogTable["boolColumnVisible" + c]
                ? tableColWidth * dataLogTable["columnScaleFactor" + c] + pixelsPerColumnAdjustment : 0
    }

    function scrollToEnd() {
        if (table.rowCount > 0) {
            table.positionViewAtRow(table.rowCount - 1, ListView.End)
            table.positionViewAtRow(table.rowCount - 1, ListView.End)
            // The very end of the list (the row view stops short by the
            // overlaid header when it places the last row).
            var f = table.flickableItem
            if (f && !f.atYEnd && f.contentHeight > f.height)
                f.contentY = f.originY + f.contentHeight - f.height
        }
    }

    // The rows come newest first: the first row is the newest.
    function showNewest() {
        table.positionViewAtRow(0, ListView.Beginning)
        if (table.flickableItem)
            table.flickableItem.contentY = table.flickableItem.originY
    }

    function update() {
        EventLog.setBeginDate(beginDate)
        EventLog.setEndDate(endDate)
        EventLog.setQueryRangeState(dateRanges)
        EventLog.setFilterStates(boolEventTypeFilter, boolProductFilter)
        var filter = boolEventTypeFilter || boolProductFilter
        console.log(filter ? "Filter ON" : "Filter OFF")
        if (dateRanges)
            EventLog.selectQueryWithDates(querySelect, beginDate, endDate, null, filter)
        else
            EventLog.selectQuery(querySelect, null, filter)
        strDays = EventLog.daysInMetric() > 0 ? EventLog.daysInMetric() : "N/A"
        table.model = EventLog.getModel()
        showNewest()
    }

    function pickDay(isBegin, date) {
        // The calendar's day at local midnight, as "yyyy-MM-dd".
        var day = Qt.formatDate(date, "yyyy-MM-dd")
        if (isBegin) {
            console.log("Before: " + beginDate)
            beginDate = day
            console.log("After: " + beginDate)
            beginCalendar.visible = false
        } else {
            endDate = day
            endCalendar.visible = false
        }
        EventLog.selectQueryWithDates(querySelect, beginDate, endDate)
        showNewest()
    }

    // Range bar.
    Item {
        id: rangeBar
        width: parent.width
        height: 50

        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: 10
            visible: dataLogTable.dateRanges
            Text { text: qsTr("Start: "); font.pixelSize: 30; color: dataLogTable.txtTextColor }
            Text {
                objectName: "beginDateText"
                text: dataLogTable.beginDate !== "" ? dataLogTable.beginDate : "xxxx-xx-xx"
                font.pixelSize: 30
                color: beginCalendar.visible ? "red" : dataLogTable.txtTextColor
            }
            CalendarIcon { onClicked: { endCalendar.visible = false; beginCalendar.visible = !beginCalendar.visible } }
        }

        Rectangle {
            id: rangeButton
            objectName: "dateRangeButton"
            anchors.centerIn: parent
            width: 180; height: 46
            radius: 10
            color: dataLogTable.dateRanges ? "white" : "gray"
            border { color: "green"; width: dataLogTable.dateRanges ? 5 : 0 }
            Text { anchors.centerIn: parent; text: qsTr("Date Range"); font.pixelSize: 24; color: "black" }
            MouseArea {
                anchors.fill: parent
                onClicked: { dataLogTable.dateRanges = !dataLogTable.dateRanges; dataLogTable.update() }
            }
        }

        Row {
            anchors { right: parent.right; rightMargin: 70; verticalCenter: parent.verticalCenter }
            spacing: 10
            visible: dataLogTable.dateRanges
            Text { text: qsTr("End:  "); font.pixelSize: 30; color: dataLogTable.txtTextColor }
            Text {
                objectName: "endDateText"
                text: dataLogTable.endDate !== "" ? dataLogTable.endDate : "xxxx-xx-xx"
                font.pixelSize: 30
                color: endCalendar.visible ? "red" : dataLogTable.txtTextColor
            }
            CalendarIcon { onClicked: { beginCalendar.visible = false; endCalendar.visible = !endCalendar.visible } }
        }
    }

    // Filter rows.
    Column {
        id: filterRows
        anchors.top: rangeBar.bottom
        visible: dataLogTable.boolEventTypeFilter || dataLogTable.boolProductFilter
        height: visible ? implicitHeight : 0
        Repeater {
            model: [{ label: qsTr("Event Type Filter"), product: false }, { label: qsTr("Product Filter"), product: true }]
            Row {
                spacing: 10
                height: 40
                Text { text: modelData.label; font.pixelSize: 24; color: dataLogTable.txtTextColor; anchors.verticalCenter: parent.verticalCenter }
                Image {
                    width: 36; height: 36
                    readonly property bool ticked: modelData.product ? dataLogTable.boolProductListShow : dataLogTable.boolEventListShow
                    source: ticked ? "../../images/Check.png" : "../../images/filter.png"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            var wasTicked = parent.ticked
                            if (modelData.product)
                                dataLogTable.boolProductListShow = !wasTicked
                            else
                                dataLogTable.boolEventListShow = !wasTicked
                            if (wasTicked)
                                dataLogTable.update()
                        }
                    }
                }
            }
        }
    }

    TableView {
        id: table
        objectName: "eventLogTableView"
        anchors { top: filterRows.bottom; topMargin: 4; left: parent.left }
        width: dataLogTable.tableWidth
        height: dataLogTable.tableHeight
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
        verticalScrollBarPolicy: Qt.ScrollBarAsNeeded
        backgroundVisible: false
        alternatingRowColors: false

        LogColumn { role: "Unit_ID"; title: dataLogTable.strColumn1; width: dataLogTable.columnWidth(1); visible: dataLogTable.boolColumnVisible1; translated: true }
        LogColumn { role: "Event"; title: dataLogTable.strColumn2; width: dataLogTable.columnWidth(2); visible: dataLogTable.boolColumnVisible2; translated: true }
        LogColumn { role: "Severity"; title: dataLogTable.strColumn3; width: dataLogTable.columnWidth(3); visible: dataLogTable.boolColumnVisible3; translated: true }
        LogColumn { role: "EventTrigger"; title: dataLogTable.strColumn4; width: dataLogTable.columnWidth(4); visible: dataLogTable.boolColumnVisible4; translated: true }
        LogColumn { role: "Date"; title: dataLogTable.strColumn5; width: dataLogTable.columnWidth(5); visible: dataLogTable.boolColumnVisible5; translated: false }
        LogColumn { role: "Time"; title: dataLogTable.strColumn6; width: dataLogTable.columnWidth(6); visible: dataLogTable.boolColumnVisible6; translated: false }
        LogColumn { role: "Count"; title: dataLogTable.strColumn7; width: dataLogTable.columnWidth(7); visible: dataLogTable.boolColumnVisible7; translated: false }
        LogColumn { role: "RunTime"; title: dataLogTable.strColumn8; width: dataLogTable.columnWidth(8); visible: dataLogTable.boolColumnVisible8; translated: false }
        LogColumn { role: "Data1"; title: dataLogTable.strColumn9; width: dataLogTable.columnWidth(9); visible: dataLogTable.boolColumnVisible9; translated: true }
        LogColumn { role: "Data2"; title: dataLogTable.strColumn10; width: dataLogTable.columnWidth(10); visible: dataLogTable.boolColumnVisible10; translated: true }
        LogColumn { role: "Data3"; title: dataLogTable.strColumn11; width: dataLogTable.columnWidth(11); visible: dataLogTable.boolColumnVisible11; translated: true }
        LogColumn { role: "Data4"; title: dataLogTable.strColumn12; width: dataLogTable.columnWidth(12); visible: dataLogTable.boolColumnVisible12; translated: true }

        headerDelegate: Rectangle {
            height: dataLogTable.headerHeight
            color: "grey"
            Text {
                anchors { fill: parent; leftMargin: 3; rightMargin: 3 }
                text: styleData.value
                color: "white"
                font.pixelSize: 0.45 * dataLogTable.headerHeight
                // A title wider than its column ("Count" at the engineering
                // level) is drawn smaller, cut only below the smallest size.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
        rowDelegate: Rectangle {
            height: dataLogTable.tableRowHeight
            color: styleData.row % 2 === 0 ? "lightblue" : "white"
        }
        itemDelegate: Rectangle {
            color: styleData.row % 2 === 0 ? "lightblue" : "white"
            border { color: "black"; width: 1 }
            Text {
                anchors { fill: parent; margins: 2 }
                readonly property string value: styleData.value !== undefined && styleData.value !== null ? String(styleData.value) : ""
                readonly property bool translated: table.getColumn(styleData.column) ? table.getColumn(styleData.column).translated : true
                // An event's log name ("W-012 Name") keeps its prefix; the name
                // is translated.
                readonly property bool eventName: table.getColumn(styleData.column) && table.getColumn(styleData.column).role === "Event"
                readonly property int keep: value.length > 5 && value.charAt(5) === " " ? 6 : 7
                text: !translated ? value
                                  : eventName && value.length > keep ? value.substring(0, keep) + qsTranslate("EventManager_c", value.substring(keep))
                                                                     : qsTranslate("EventManager_c", value)
                color: "black"
                font.pointSize: dataLogTable.fontsize + 4
                minimumPointSize: dataLogTable.fontsize
                fontSizeMode: Text.Fit
                // Long words (screen ids) break too; dates, times and numbers
                // never do: they shrink to fit their cell on one line.
                wrapMode: translated ? Text.WrapAtWordBoundaryOrAnywhere : Text.NoWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Image {
        objectName: "seekBegin"
        anchors { left: table.right; leftMargin: 2; top: table.top }
        width: 56; height: 56
        source: "../../images/SeekBegin.png"
        MouseArea { anchors.fill: parent; onClicked: table.positionViewAtRow(0, ListView.Beginning) }
    }
    Image {
        objectName: "seekEnd"
        anchors { left: table.right; leftMargin: 2; bottom: table.bottom }
        width: 56; height: 56
        source: "../../images/SeekEnd.png"
        MouseArea { anchors.fill: parent; onClicked: { EventLog.navigateToEnd(); dataLogTable.scrollToEnd() } }
    }

    Calendar {
        id: beginCalendar
        objectName: "beginCalendar"
        visible: false
        z: 10
        width: 0.9 * dataLogTable.width
        height: 0.9 * (dataLogTable.height - table.y)
        anchors { horizontalCenter: parent.horizontalCenter; top: table.top }
        onClicked: dataLogTable.pickDay(true, date)
    }
    Calendar {
        id: endCalendar
        objectName: "endCalendar"
        visible: false
        z: 10
        width: 0.9 * dataLogTable.width
        height: 0.9 * (dataLogTable.height - table.y)
        anchors { horizontalCenter: parent.horizontalCenter; top: table.top }
        onClicked: dataLogTable.pickDay(false, date)
    }

    Component.onCompleted: {
        dateRanges = EventLog.getQueryRangeState()
        update()
        // The spare width goes to the shown columns, so that together they
        // fill the table exactly.
        var sum = 0
        var shown = 0
        for (var c = 1; c <= 12; ++c) {
            sum += columnWidth(c)
            if (dataLogTable["boolColumnVisible" + c])
                shown += 1
        }
        pixelsPerColumnAdjustment = shown > 0 ? (tableWidth - sum) / shown : 0
    }
}
