import QtQuick 2.12
import QtQuick.Controls 1.4 as Controls1
import Password_c 1.0
import CareCleaning_c 1.0
import "Components"
import "Components/StatisticsExport.js" as Export

// The care tab of the statistics screen: how often the brewer was cleaned,
// rinsed, interrupted and locked out, for a date range and for its
// lifetime, the last clean and rinse, the liquid cleaner used (with the
// clean-in-place unit), the care log, and the care report's export to the
// stick's "CareLog/" folder.
Item {
    id: cleaningTab
    objectName: "uiStatistics_Cleaning"
    height: parent ? parent.height - 20 : 780

    property string sourceFolder: ""
    property string destinationFolder: ""
    property bool dateRanges: false
    property string beginDate: DateTime.getFirstOfThisMonth()
    property string endDate: DateTime.getCurrentDate()
    property string txtTextColor: "black"
    property int strDatesFontSize: 30
    readonly property bool optionDetected: typeof AutoClean !== "undefined" && AutoClean !== null
                                           && AutoClean.detected === true
    readonly property var rangeList: CareLog.accumRangeList
    readonly property var lifetimeList: CareLog.accumLifetimeList

    function getCleanerUsageText(ml) {
        if (LocaleClass.localeName === "en_US" && Password.accessLevel < Password_c.TECHNICIAN) {
            var oz = LocaleClass.ouncesFromMilliliters(ml)
            if (oz > 128)
                return (oz / 128).toFixed(2) + " gal"
            return oz.toFixed(2) + " oz"
        }
        if (ml > 1000)
            return (ml / 1000).toFixed(2) + " L"
        return ml + " mL"
    }

    // The range usage follows the bounds and every recount.
    function rangeUsageText() {
        if (rangeList.length < 0)
            return ""
        return getCleanerUsageText(dateRanges ? CareLog.cleanerUsageGetWithDates(beginDate, endDate)
                                              : CareLog.cleanerUsageGet())
    }
    function lifetimeUsageText() {
        return lifetimeList.length < 0 ? "" : getCleanerUsageText(CareLog.cleanerUsageGet())
    }

    function showExportInProgress(message) {
        Export.showProgress(genericDialogBox, message)
        rectPopupBackground.visible = true
    }
    function showExportComplete(ok, successMessage, failureMessage) {
        Export.showResult(genericDialogBox, ok, successMessage, failureMessage)
        rectPopupBackground.visible = true
    }

    // Success only when the stick folder, the report and its copy all worked.
    function runExport() {
        var written = CareLog.createReport(beginDate, endDate, dateRanges)
        sourceFolder = AppPaths.databaseUrl
        destinationFolder = AppPaths.usbRootUrl + "CareLog/"
        console.log("makePathExist source " + sourceFolder + " destination: " + destinationFolder)
        var ok = USBStick.makePathExist(sourceFolder, destinationFolder) === true
        if (ok)
            ok = CareLog.prependReport(destinationFolder + CareLog.reportNameWExt()) === true && written === true
        showExportComplete(ok, qsTr("SUCCESS \n \nExporting the Care and Cleaning Report was Successful"),
                           qsTr("FAILURE! \n \nExporting the Care and Cleaning Report Failed"))
    }

    function closeCalendars() {
        calBegin.visible = false
        calEnd.visible = false
    }

    function toggleCalendar(calendar, other, bound) {
        other.visible = false
        if (!calendar.visible) {
            var parts = bound.split("-")
            if (parts.length === 3)
                calendar.selectedDate = new Date(parseInt(parts[0], 10), parseInt(parts[1], 10) - 1, parseInt(parts[2], 10))
        }
        calendar.visible = !calendar.visible
    }

    function dateSelected(isBegin, date) {
        var bound = Qt.formatDate(date, "yyyy-MM-dd")
        if (isBegin)
            beginDate = bound
        else
            endDate = bound
        console.log("Date Selected: " + bound)
        closeCalendars()
        CareLog.selectQueryWithDates(beginDate, endDate)
        clTable.updateData()
    }

    onDateRangesChanged: {
        clTable.dateRanges = dateRanges
        closeCalendars()
        clTable.updateData()
    }

    Component.onCompleted: {
        tmrFetchingData.start()
        CareLog.refreshModel()
        clTable.updateData()
    }

    Timer {
        id: tmrFetchingData
        objectName: "tmrFetchingData"
        interval: 2000
        repeat: false
    }

    Timer {
        id: tmrKickOffExport
        objectName: "tmrKickOffExport"
        interval: 3000
        repeat: false
        onTriggered: cleaningTab.runExport()
    }

    Text {
        objectName: "fetchingData"
        anchors.centerIn: parent
        visible: tmrFetchingData.running
        text: qsTr("Fetching Data...")
        color: cleaningTab.txtTextColor
        font.pixelSize: 32
    }

    // Date Range or Lifetime.
    Column {
        id: rangeChoice
        anchors { left: parent.left; top: parent.top; leftMargin: 14; topMargin: 16 }
        spacing: 14
        Repeater {
            model: [{ name: "rangeDateRange", text: QT_TR_NOOP("Date Range"), range: true },
                    { name: "rangeLifetime", text: QT_TR_NOOP("Lifetime"), range: false }]
            Row {
                spacing: 10
                Rectangle {
                    objectName: modelData.name
                    width: 34; height: 34; radius: 17
                    border.color: "gray"
                    border.width: 2
                    color: cleaningTab.dateRanges === modelData.range ? "gray" : "transparent"
                    MouseArea { anchors.fill: parent; onClicked: cleaningTab.dateRanges = modelData.range }
                }
                Text {
                    width: 170; height: 34
                    text: qsTr(modelData.text)
                    color: cleaningTab.txtTextColor
                    font.pixelSize: 22
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    // The bounds, with the calendar that edits each.
    Row {
        id: bounds
        visible: cleaningTab.dateRanges
        anchors { left: rangeChoice.right; top: parent.top; leftMargin: 24; topMargin: 6 }
        spacing: 24
        Repeater {
            model: [{ name: "begin", label: QT_TR_NOOP("Begin") }, { name: "end", label: QT_TR_NOOP("End") }]
            Column {
                id: boundColumn
                readonly property bool isBegin: index === 0
                readonly property var calendar: isBegin ? calBegin : calEnd
                readonly property var other: isBegin ? calEnd : calBegin
                readonly property string bound: isBegin ? cleaningTab.beginDate : cleaningTab.endDate
                readonly property color textColor: calendar.visible ? "red" : (other.visible ? "lightgray" : cleaningTab.txtTextColor)
                width: 230
                spacing: 2
                // The other bound is inactive (and drawn faint) while one is edited.
                Text {
                    enabled: !boundColumn.other.visible
                    text: qsTr(modelData.label)
                    color: boundColumn.textColor
                    font.pixelSize: 18
                    font.bold: true
                }
                Row {
                    spacing: 8
                    Text {
                        objectName: modelData.name + "DateText"
                        enabled: !boundColumn.other.visible
                        width: 180
                        text: boundColumn.bound === "" ? "xxxx-xx-xx" : boundColumn.bound
                        color: boundColumn.textColor
                        font.pixelSize: cleaningTab.strDatesFontSize
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 16
                    }
                    Image {
                        objectName: modelData.name + "CalendarIcon"
                        width: 40; height: 40
                        source: "../images/calendar.png"
                        opacity: iconArea.pressed && iconArea.containsMouse ? 0.4 : 1.0
                        MouseArea {
                            id: iconArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: cleaningTab.toggleCalendar(boundColumn.calendar, boundColumn.other, boundColumn.bound)
                        }
                    }
                }
                Text {
                    objectName: modelData.name + "Hint"
                    text: boundColumn.calendar.visible ? qsTr("Press to Cancel") : qsTr("Press to Edit")
                    color: boundColumn.calendar.visible ? "red" : "black"
                    font.pixelSize: 12
                }
            }
        }
    }

    NavigationButton {
        id: bExportLog
        objectName: "bExportLog"
        anchors { right: parent.right; top: parent.top; rightMargin: 14; topMargin: 16 }
        width: 250; height: 70
        visible: !tmrFetchingData.running
        enabled: USBStick.isUSBStickPresent
        opacity: enabled ? 1.0 : 0.5
        textOnButton: qsTr("Export Report")
        onClicked: {
            console.log("bExport clicked")
            cleaningTab.closeCalendars()
            tmrKickOffExport.start()
            cleaningTab.showExportInProgress(qsTr("Exporting the Care and Cleaning Report"))
        }
    }

    // The counts, the last clean and rinse and the cleaner used.
    Row {
        id: headerBlock
        objectName: "careCounts"
        anchors { left: parent.left; top: parent.top; leftMargin: 10; topMargin: 124 }
        height: 7 * 30
        spacing: 4
        CareCountColumn {
            objectName: "cleanLabels"
            allBold: true
            entries: ["", qsTr("Clean Complete:"), qsTr("Cleaning Interrupted:"), qsTr("Cleaning Rinse Interrupted:"),
                      qsTr("Cleaning Required Lockout:"), qsTr("Last Clean Date/Time:"),
                      cleaningTab.optionDetected ? qsTr("Cleaner Usage:") : ""]
        }
        CareCountColumn {
            objectName: "cleanRange"
            visible: cleaningTab.dateRanges
            entries: [qsTr("Range"), cleaningTab.rangeList[0], cleaningTab.rangeList[1], cleaningTab.rangeList[4],
                      cleaningTab.rangeList[2], "", cleaningTab.optionDetected ? cleaningTab.rangeUsageText() : ""]
        }
        CareCountColumn {
            objectName: "cleanLifetime"
            entries: [qsTr("Lifetime"),
                      cleaningTab.lifetimeList[0] + BrewerCleaning.legacyLifetimeCountGet(CareCleaning_c.CARE_CLEAN),
                      cleaningTab.lifetimeList[1], cleaningTab.lifetimeList[4], cleaningTab.lifetimeList[2],
                      BrewerCleaning.lastCompletedTimeGet(CareCleaning_c.CARE_CLEAN),
                      cleaningTab.optionDetected ? cleaningTab.lifetimeUsageText() : ""]
        }
        Rectangle {
            objectName: "countsSeparator"
            width: 2; height: 7 * 30
            color: "black"
        }
        CareCountColumn {
            objectName: "rinseLabels"
            allBold: true
            entries: ["", qsTr("Rinse Complete:"), "", "", "", qsTr("Last Rinse Date/Time:")]
        }
        CareCountColumn {
            objectName: "rinseRange"
            visible: cleaningTab.dateRanges
            entries: [qsTr("Range"), cleaningTab.rangeList[3], ""]
        }
        CareCountColumn {
            objectName: "rinseLifetime"
            entries: [qsTr("Lifetime"),
                      cleaningTab.lifetimeList[3] + BrewerCleaning.legacyLifetimeCountGet(CareCleaning_c.CARE_RINSE),
                      "", "", "", BrewerCleaning.lastCompletedTimeGet(CareCleaning_c.CARE_RINSE)]
        }
    }

    Rectangle {
        id: tableFrame
        anchors { left: parent.left; right: parent.right; top: headerBlock.bottom; bottom: parent.bottom
                  leftMargin: 10; rightMargin: 10; topMargin: 8; bottomMargin: 4 }
        visible: !tmrFetchingData.running
        color: "white"
        border.color: "black"
        border.width: 2
        CareLogTable {
            id: clTable
            objectName: "clTable"
            anchors { fill: parent; margins: 2 }
            tableWidth: width - 44
            numRows: 5
            fontsize: 24
            strColumn1: qsTr("Event")
            strColumn2: qsTr("Time")
            strColumn3: qsTr("Date")
            columnScaleFactor1: 1.21
            columnScaleFactor2: 0.52
            columnScaleFactor3: 1.28
            strHeaderColor: "gray"
            txtTextHeaderColor: "white"
            beginDate: cleaningTab.beginDate
            endDate: cleaningTab.endDate
        }
    }

    Controls1.Calendar {
        id: calBegin
        objectName: "calBegin"
        // A drop-down over the page: what it covers is covered by design.
        property bool dropsOver: true
        // Its days are drawn by the stock calendar style.
        property bool stockStyled: true
        visible: false
        z: 10
        width: 500; height: 340
        x: bounds.x
        y: bounds.y + bounds.height + 4
        onClicked: cleaningTab.dateSelected(true, date)
    }
    Controls1.Calendar {
        id: calEnd
        objectName: "calEnd"
        // A drop-down over the page: what it covers is covered by design.
        property bool dropsOver: true
        // Its days are drawn by the stock calendar style.
        property bool stockStyled: true
        visible: false
        z: 10
        width: 500; height: 340
        x: bounds.x + 254
        y: bounds.y + bounds.height + 4
        onClicked: cleaningTab.dateSelected(false, date)
    }

    // Behind the export dialogs.
    Rectangle {
        id: rectPopupBackground
        objectName: "rectPopupBackground"
        anchors.fill: parent
        visible: false
        z: 20
        color: "#80000000"
        MouseArea { anchors.fill: parent }
    }
    Connections {
        target: genericDialogBox
        function onDialogHidden() { rectPopupBackground.visible = false }
    }
}
