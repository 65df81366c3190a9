import QtQuick 2.12
import QtQuick.Controls 1.4

// The care-log table: event, time and long date of the care log's rows,
// newest first, for a date range or the whole life; buttons beside the
// scroll bar jump to the first and to the last (oldest) row.
Item {
    id: careLogTable
    objectName: "careLogTable"

    property int fontsize: 12
    property int tableWidth: width
    property int tableHeight: height
    property int numRows: 10
    property int maxColumns: 3
    property int numColumns: maxColumns
    property int headerHeight: 48
    property int tableColWidth: tableWidth / numColumns
    property int tableRowHeight: (tableHeight - headerHeight) / numRows
    property string txtTextHeaderColor: "black"
    property string txtTextColor: "black"
    property string strHeaderColor: "lightblue"
    property bool dateRanges: false
    property bool boolColumnVisible1: true
    property bool boolColumnVisible2: true
    property bool boolColumnVisible3: true
    property string strColumn1: qsTr("Date")
    property string strColumn2: qsTr("Time")
    property string strColumn3: qsTr("Event")
    property string beginDate: typeof DateTime !== "undefined" ? DateTime.getCurrentDate() : ""
    property string endDate: typeof DateTime !== "undefined" ? DateTime.getCurrentDate() : ""
    property real columnScaleFactor1: 1.0
    property real columnScaleFactor2: 1.0
    property real columnScaleFactor3: 1.0
    property real pixelsPerColumnAdjustment: 0
    readonly property alias rowCount: table.rowCount

    function columnWidth(c) {
        return careLogTable["boolColumnVisible" + c]
                ? tableColWidth * careLogTable["columnScaleFactor" + c] + pixelsPerColumnAdjustment : 0
    }

    function updateData() {
        if (dateRanges)
            CareLog.selectQueryWithDates(beginDate, endDate, null)
        else
            CareLog.selectQuery(null)
        table.model = CareLog.getModel()
    }

    function scrollToTheEnd() {
        table.positionViewAtRow(table.rowCount - 1, ListView.End)
        table.update()
        table.positionViewAtRow(table.rowCount - 1, ListView.End)
    }

    // Column 1 event, 2 time, 3 date.
    function cellText(column, value) {
        if (value === "")
            return ""
        if (column === 0)
            return qsTranslate("EventManager_c", value)
        if (typeof LocaleClass === "undefined")
            return value
        if (column === 1)
            return LocaleClass.formatTime(Date.fromLocaleTimeString(Qt.locale("C"), value, "hh:mm:ss"), false)
        return LocaleClass.formatLongDate(Date.fromLocaleDateString(Qt.locale("C"), value, "yyyy-MM-dd"), false)
    }

    TableView {
        id: table
        objectName: "careLogTableView"
        width: careLogTable.tableWidth
        height: careLogTable.tableHeight
        headerVisible: true
        frameVisible: false
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
        verticalScrollBarPolicy: Qt.ScrollBarAsNeeded
        backgroundVisible: false
        alternatingRowColors: false

        LogColumn { role: "Event"; title: careLogTable.strColumn1; width: careLogTable.columnWidth(1); visible: careLogTable.boolColumnVisible1 }
        LogColumn { role: "Time"; title: careLogTable.strColumn2; width: careLogTable.columnWidth(2); visible: careLogTable.boolColumnVisible2 }
        LogColumn { role: "Date"; title: careLogTable.strColumn3; width: careLogTable.columnWidth(3); visible: careLogTable.boolColumnVisible3 }

        headerDelegate: Rectangle {
            height: careLogTable.headerHeight
            color: careLogTable.strHeaderColor
            Text {
                anchors { fill: parent; leftMargin: 10 }
                text: styleData.value
                color: careLogTable.txtTextHeaderColor
                font.bold: true
                font.pixelSize: 0.65 * careLogTable.headerHeight
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                elide: Text.ElideMiddle
            }
        }
        rowDelegate: Rectangle {
            height: careLogTable.tableRowHeight
            color: styleData.row % 2 === 0 ? "lightgray" : "white"
            border.color: "transparent"
            border.width: 1
        }
        itemDelegate: Text {
            readonly property string value: styleData.value !== undefined && styleData.value !== null ? String(styleData.value) : ""
            text: careLogTable.cellText(styleData.column, value)
            color: "black"
            leftPadding: styleData.column === 1 ? 0 : 10
            font.pixelSize: careLogTable.fontsize
            minimumPixelSize: 12
            fontSizeMode: Text.Fit
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            horizontalAlignment: styleData.column === 1 ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }

    // The jump buttons, shown while the table can scroll.
    Item {
        id: jumpStrip
        width: 40
        anchors { left: table.right; leftMargin: 2; top: table.top; bottom: table.bottom }
        visible: table.flickableItem.contentHeight > table.flickableItem.height
        Image {
            objectName: "careLogSeekBegin"
            width: 40; height: 50
            anchors { top: parent.top; topMargin: careLogTable.headerHeight }
            source: "../../images/SeekBegin.png"
            rotation: -270
            opacity: beginArea.pressed && beginArea.containsMouse ? 0.4 : 1.0
            MouseArea {
                id: beginArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: table.positionViewAtRow(0, ListView.Beginning)
            }
        }
        Image {
            objectName: "careLogSeekEnd"
            width: 40; height: 50
            anchors.bottom: parent.bottom
            source: "../../images/SeekEnd.png"
            rotation: 90
            opacity: endArea.pressed && endArea.containsMouse ? 0.4 : 1.0
            MouseArea {
                id: endArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    CareLog.navigateToEnd()
                    careLogTable.scrollToTheEnd()
                }
            }
        }
    }

    Component.onCompleted: {
        updateData()
        var sum = 0
        for (var c = 1; c <= maxColumns; ++c)
            sum += columnWidth(c)
        pixelsPerColumnAdjustment = (tableWidth - sum) / numColumns + 0.5
    }
}
