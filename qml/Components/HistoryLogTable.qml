import QtQuick 2.12
import QtQuick.Controls 1.4

// The notice-history table: event, time and long date of the rows of the
// shared event-log model, newest first.
Item {
    id: historyLogTable
    objectName: "historyLogTable"

    property int querySelect: 0
    property int maxColumns: 6
    property int numColumns: maxColumns
    property int numRows: 10
    property int headerHeight: 48
    property real tableWidth: width
    property real tableHeight: height
    property real tableColWidth: tableWidth / numColumns
    property real tableRowHeight: (tableHeight - headerHeight) / numRows
    property int fontsize: 12
    readonly property int cellPixelSize: Math.max(10, Math.min(Math.round(fontsize * 4 / 3), Math.floor(tableRowHeight * 0.4)))
    property string strDays: "n/a"
    property real pixelsPerColumnAdjustment: 0
    readonly property alias rowCount: table.rowCount

    property bool boolColumnVisible1: true
    property bool boolColumnVisible2: true
    property bool boolColumnVisible3: true
    property bool boolColumnVisible4: false
    property bool boolColumnVisible5: false
    property bool boolColumnVisible6: false
    property real columnScaleFactor1: 1
    property real columnScaleFactor2: 1
    property real columnScaleFactor3: 1
    property real columnScaleFactor4: 1
    property real columnScaleFactor5: 1
    property real columnScaleFactor6: 1
    property string strColumn1: qsTr("Active")
    property string strColumn2: ""
    property string strColumn3: ""
    property string strColumn4: ""
    property string strColumn5: ""
    property string strColumn6: ""

    function columnWidth(c) {
        return historyLogTable["boolColumnVisible" + c]
                ? tableColWidth * historyLogTable["columnScaleFactor" + c] + pixelsPerColumnAdjustment : 0
    }

    // "W-012 Name": the prefix and number stay, the name is translated.
    function eventText(value) {
        var keep = value.length > 5 && value.charAt(5) === " " ? 6 : 7
        return value.substring(0, keep) + qsTranslate("EventManager_c", value.substring(keep))
    }

    function cellText(column, value) {
        if (column === 0)
            return eventText(value)
        if (column === 2 && typeof LocaleClass !== "undefined" && value !== "")
            return LocaleClass.formatLongDate(Date.fromLocaleString(Qt.locale("C"), value, "yyyy-MM-dd"), false)
        return value
    }

    function scrollToEnd() {
        if (table.rowCount > 0) {
            table.positionViewAtRow(table.rowCount - 1, ListView.End)
            table.positionViewAtRow(table.rowCount - 1, ListView.End)
        }
    }

    TableView {
        id: table
        objectName: "historyTableView"
        width: historyLogTable.tableWidth
        height: historyLogTable.tableHeight
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
        backgroundVisible: false
        alternatingRowColors: false

        LogColumn { role: "Event"; title: historyLogTable.strColumn1; width: historyLogTable.columnWidth(1); visible: historyLogTable.boolColumnVisible1 }
        LogColumn { role: "Time"; title: historyLogTable.strColumn2; width: historyLogTable.columnWidth(2); visible: historyLogTable.boolColumnVisible2 }
        LogColumn { role: "Date"; title: historyLogTable.strColumn3; width: historyLogTable.columnWidth(3); visible: historyLogTable.boolColumnVisible3 }
        LogColumn { role: "Event"; title: historyLogTable.strColumn4; width: historyLogTable.columnWidth(4); visible: historyLogTable.boolColumnVisible4 }
        LogColumn { role: "Date"; title: historyLogTable.strColumn5; width: historyLogTable.columnWidth(5); visible: historyLogTable.boolColumnVisible5 }
        LogColumn { role: "Time"; title: historyLogTable.strColumn6; width: historyLogTable.columnWidth(6); visible: historyLogTable.boolColumnVisible6 }

        headerDelegate: Rectangle {
            height: historyLogTable.headerHeight
            color: "lightblue"
            Text {
                anchors { fill: parent; leftMargin: 10 }
                text: styleData.value
                color: "black"
                font.pixelSize: 0.45 * historyLogTable.headerHeight
                verticalAlignment: Text.AlignVCenter
            }
        }
        rowDelegate: Rectangle {
            height: historyLogTable.tableRowHeight
            color: styleData.row % 2 === 0 ? "lightgray" : "white"
        }
        itemDelegate: Text {
            readonly property string value: styleData.value !== undefined && styleData.value !== null ? String(styleData.value) : ""
            text: historyLogTable.cellText(styleData.column, value)
            color: "black"
            leftPadding: 10
            // One size for every cell (a long name wraps to a second line
            // rather than shrinking on its own): the given size, or what
            // lets two lines fill the row.
            font.pixelSize: historyLogTable.cellPixelSize
            wrapMode: Text.WordWrap
            horizontalAlignment: styleData.column === 1 ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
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
        MouseArea { anchors.fill: parent; onClicked: { EventLog.navigateToEnd(); historyLogTable.scrollToEnd() } }
    }

    Component.onCompleted: {
        EventLog.setFilterStates(false, false)
        EventLog.selectQuery(querySelect)
        strDays = EventLog.daysInMetric() > 0 ? EventLog.daysInMetric() : "N/A"
        table.model = EventLog.getModel()
        scrollToEnd()
        var sum = 0
        for (var c = 1; c <= maxColumns; ++c)
            sum += columnWidth(c)
        pixelsPerColumnAdjustment = (tableWidth - sum) / numColumns + 0.5
    }
}
