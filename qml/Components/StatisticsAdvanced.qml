import QtQuick 2.12
import QtQuick.Controls 1.4 as Controls1
import "StatisticsExport.js" as Export

// The advanced report box: today, yesterday or a range, and one export of
// every date-range report to the stick's "Reports/" folder.
Rectangle {
    id: box
    property string beginDate: ""
    property string endDate: ""
    property int range: 1          // 0 today, 1 yesterday, 2 range
    property bool stickPresent: false
    property int openCalendar: -1  // 0 start, 1 end
    height: 330
    radius: 8
    color: "#F7F5F2"
    border.color: "#C8C2B8"
    border.width: 2

    function setRange(r) {
        range = r
        openCalendar = -1
        if (r === 0) {
            beginDate = DateTime.getCurrentDate()
            endDate = beginDate
        } else if (r === 1) {
            DateTime.captureCurrentTime()
            DateTime.subtractCapturedDay()
            beginDate = DateTime.getCapturedDate()
            endDate = beginDate
        }
    }
    function buttonText() {
        return [qsTr("Export Today's Reports"), qsTr("Export Yesterday's Reports"), qsTr("Export This Range Reports")][range]
    }
    function progressText() {
        return [qsTr("Exporting Today's Report"), qsTr("Exporting Yesterday's Report"), qsTr("Exporting Date Range Report")][range]
    }
    // The number of this box's export under way (0: none). Built and copied
    // off this thread; its result comes with reportExportFinished under that
    // number (other callers' exports have numbers of their own).
    property int request: 0
    // missed: the files that did not reach the stick (the others are there whole).
    function showResult(ok, missed) {
        Export.showResult(genericDialogBox, ok,
                          qsTr("SUCCESS \n \nExporting the Reports was Successful"),
                          qsTr("FAILURE! \n \nExporting the Reports Failed")
                          + (missed.length > 0 ? "\n \n" + qsTr("Not exported: ") + missed.join(", ") : ""))
    }
    function runExport() {
        request = ImportExport.startReportExport(beginDate, endDate, AppPaths.databaseUrl, AppPaths.usbRootUrl + "Reports/")
        // Refused: another export is under way.
        if (request === 0)
            showResult(false, [])
    }

    Connections {
        target: ImportExport
        function onReportExportFinished(request, ok) {
            if (request === 0 || request !== box.request)
                return
            box.request = 0
            box.showResult(ok, ImportExport.reportsNotExported)
        }
    }

    Component.onCompleted: setRange(range)

    Timer {
        id: timer
        objectName: "advancedTimer"
        interval: 3000
        onTriggered: box.runExport()
    }

    Text {
        id: title
        anchors { left: parent.left; top: parent.top; margins: 12 }
        text: qsTr("Advanced Reports")
        color: "#2B2B2B"
        font.pixelSize: 24
        font.bold: true
    }

    Row {
        id: ranges
        anchors { left: parent.left; top: title.bottom; margins: 12 }
        spacing: 12
        Repeater {
            model: [QT_TR_NOOP("Today"), QT_TR_NOOP("Yesterday"), QT_TR_NOOP("Range")]
            Rectangle {
                objectName: "range_" + index
                width: 160; height: 60; radius: 8
                color: box.range === index ? "#2A2622" : "#C8C2B8"
                Text { anchors.centerIn: parent; text: qsTr(modelData); color: box.range === index ? "white" : "#2B2B2B"; font.pixelSize: 22 }
                MouseArea { anchors.fill: parent; onClicked: box.setRange(index) }
            }
        }
    }

    Row {
        id: dates
        visible: box.range === 2
        anchors { left: parent.left; top: ranges.bottom; margins: 12 }
        spacing: 12
        Text { objectName: "startDate"; text: qsTr("Start: ") + (box.beginDate === "" ? "xxxx-xx-xx" : box.beginDate); color: box.openCalendar === 0 ? "red" : "#2B2B2B"; font.pixelSize: 22 }
        CalendarIcon { objectName: "startCalendarIcon"; onClicked: box.openCalendar = box.openCalendar === 0 ? -1 : 0 }
        Item { width: 30; height: 1 }
        Text { objectName: "endDate"; text: qsTr("End:  ") + (box.endDate === "" ? "xxxx-xx-xx" : box.endDate); color: box.openCalendar === 1 ? "red" : "#2B2B2B"; font.pixelSize: 22 }
        CalendarIcon { objectName: "endCalendarIcon"; onClicked: box.openCalendar = box.openCalendar === 1 ? -1 : 1 }
    }

    NavigationButton {
        objectName: "advancedExport"
        anchors { left: parent.left; bottom: parent.bottom; margins: 12 }
        width: 420; height: 70
        enabled: box.stickPresent
        opacity: enabled ? 1.0 : 0.5
        textOnButton: box.buttonText()
        onClicked: {
            box.openCalendar = -1
            Export.showProgress(genericDialogBox, box.progressText())
            timer.restart()
        }
    }

    Controls1.Calendar {
        id: calendar
        objectName: "rangeCalendar"
        visible: box.openCalendar >= 0
        z: 5
        width: 420; height: 320
        anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
        onClicked: {
            var text = Qt.formatDate(date, "yyyy-MM-dd")
            if (box.openCalendar === 0)
                box.beginDate = text
            else
                box.endDate = text
            box.openCalendar = -1
        }
    }
}
