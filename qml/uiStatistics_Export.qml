import QtQuick 2.12
import Password_c 1.0
import "Components"
import "Components/StatisticsExport.js" as Export

// Exports of the statistics to the USB stick, and the advanced report box.
Item {
    id: exportTab
    objectName: "uiStatistics_Export"

    readonly property int level: Password.accessLevel
    readonly property bool stick: USBStick.isUSBStickPresent
    property var pending: null
    // The summary export whose report is being built: its entry and the
    // number of its request (the store answers every caller's requests).
    property var building: null
    property int buildingRequest: 0

    // Each export: its button, who sees it, the progress text, the action
    // and the two result texts.
    readonly property var exports: [
        { id: "dailyTotals", text: qsTr("Daily Totals Report"), minLevel: Password_c.CUSTOMER,
          progress: qsTr("Exporting Daily Totals Report"),
          failure: qsTr("FAILURE! \n \nExporting the Daily Totals Report failed"),
          success: qsTr("SUCCESS \n \nExporting the Daily Totals Report was Successful") },
        { id: "hourly", text: qsTr("Hourly Beverage Report"), minLevel: Password_c.CUSTOMER,
          progress: qsTr("Exporting Hourly Beverage Report"),
          failure: qsTr("FAILURE! \n \nExporting the Hourly Beverage Report failed"),
          success: qsTr("SUCCESS \n \nExporting the Hourly Beverage Report was Successful") },
        { id: "database", text: qsTr("Beverage Database"), minLevel: Password_c.CUSTOMER,
          progress: qsTr("Exporting Beverage Database"),
          failure: qsTr("FAILURE! \n \nExporting the Beverage Database failed"),
          success: qsTr("SUCCESS \n \nExporting the Beverage Database was Successful") },
        { id: "commLog", text: qsTr("Export Comm Log"), minLevel: Password_c.ENGINEERING,
          progress: qsTr("Exporting Communication Log"),
          failure: qsTr("FAILURE! \n \nExporting the Comm Log Failed"),
          success: qsTr("SUCCESS \n \nExporting the Comm Log was Successful") },
        { id: "cleaningDb", text: qsTr("Cleaning DataBase"), minLevel: Password_c.ENGINEERING,
          progress: qsTr("Exporting Cleaning DataBase"),
          failure: qsTr("FAILURE! \n \nExporting the Cleaning Event Log Failed"),
          success: qsTr("SUCCESS \n \nExporting the Cleaning Event Log was Successful") }
    ]

    // The summaries and the database copy are made on the statistics
    // store's writer; the copy to the stick and the result follow when the
    // file is whole.
    function build(entry) {
        building = entry
        if (entry.id === "database") {
            // A consistent copy of the live database (its newest rows may
            // still be in the write-ahead log), made into the stick folder.
            var folder = Export.stickFolder("statistics/")
            if (folder === "") {
                building = null
                Export.showResult(genericDialogBox, false, entry.success, entry.failure)
                return
            }
            buildingRequest = DrinkMetrics.startDataBaseExport(folder)
        } else if (entry.id === "dailyTotals") {
            buildingRequest = DrinkMetrics.exportDayMetrics()
        } else {
            buildingRequest = DrinkMetrics.exportDayPartMetrics()
        }
    }

    Connections {
        target: DrinkMetrics
        function onReportFinished(fileName, written, request) {
            var entry = exportTab.building
            if (!entry || request !== exportTab.buildingRequest)
                return
            exportTab.building = null
            exportTab.buildingRequest = 0
            var ok = written && (entry.id === "database" || Export.copyToStick(fileName, "statistics/"))
            Export.showResult(genericDialogBox, ok, entry.success, entry.failure)
        }
    }

    function run(id) {
        switch (id) {
        case "commLog":
            return DisplayLink.exportDebugFile() === true
        case "cleaningDb":
            return typeof CareLog !== "undefined" && Export.copyToStick(CareLog.dataBaseNameWExt(), "CareLog/")
        }
        return false
    }

    function start(entry) {
        pending = entry
        Export.showProgress(genericDialogBox, entry.progress)
        exportTimer.restart()
    }

    Timer {
        id: exportTimer
        objectName: "exportTimer"
        interval: 3000
        onTriggered: {
            var entry = exportTab.pending
            exportTab.pending = null
            if (entry && (entry.id === "dailyTotals" || entry.id === "hourly" || entry.id === "database"))
                exportTab.build(entry)
            else if (entry)
                Export.showResult(genericDialogBox, exportTab.run(entry.id), entry.success, entry.failure)
        }
    }

    // The stick detection check of the USB manager, while this tab is shown.
    Timer {
        interval: 5000
        repeat: true
        running: true
        onTriggered: if (typeof USBManager !== "undefined") USBManager.fixUSBStickDetectionHack()
    }

    Text {
        id: prompt
        objectName: "exportPrompt"
        anchors { top: parent.top; topMargin: 20; horizontalCenter: parent.horizontalCenter }
        text: exportTab.stick ? qsTr("Tap a button to export statistics") : qsTr("Please insert a USB stick into the door")
        color: "#2B2B2B"
        font.pixelSize: 26
    }

    Flow {
        id: buttons
        anchors { top: prompt.bottom; topMargin: 20; left: parent.left; right: parent.right; margins: 20 }
        spacing: 16
        Repeater {
            model: exportTab.exports.length
            NavigationButton {
                readonly property var entry: exportTab.exports[index]
                objectName: "export_" + entry.id
                visible: exportTab.level >= entry.minLevel
                width: 300
                height: 80
                enabled: exportTab.stick
                opacity: enabled ? 1.0 : 0.5
                textOnButton: entry.text
                onClicked: exportTab.start(entry)
            }
        }
    }

    StatisticsAdvanced {
        id: advanced
        objectName: "statisticsAdvanced"
        visible: exportTab.level >= Password_c.TECHNICIAN
        anchors { top: buttons.bottom; topMargin: 24; left: parent.left; right: parent.right; margins: 20 }
        stickPresent: exportTab.stick
    }
}
