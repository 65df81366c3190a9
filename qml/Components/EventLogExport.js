// Export of the event log to the USB stick, shared by the event-log and
// notice-history screens: the stick folder, the database (when asked), then
// the active-notice report appended under its one header line. The message
// tells whether every step worked.

function exportEventLog(copyDataBase, dialogBox) {
    console.log("bExport clicked")
    var source = AppPaths.databaseUrl
    var destination = AppPaths.usbRootUrl + "EventLog/"
    console.log("makePathExist source " + source + " destination: " + destination)
    var ok = USBStick.makePathExist(source, destination)
    if (ok) {
        // A consistent copy of the live database, not its file as it lies.
        if (copyDataBase)
            ok = EventLog.exportDataBase(destination) && ok
        EventLog.buildAllActiveNoticeReport()
        var reportName = EventLog.activeNoticeReportFileWExt
        USBStick.addHeader(reportName, destination, EventLog.activeNoticeReportFileHeader)
        // addHeader reports nothing itself: the file must be there now.
        ok = USBStick.fileExists(AppPaths.usbRoot() + "EventLog/" + reportName) && ok
        ok = USBStick.appendFile(reportName, source, destination) && ok
    }
    if (dialogBox) {
        dialogBox.titleBarColor = ok ? "blue" : "red"
        // The box is shared: an earlier dialog may have left another mode.
        dialogBox.buttonMode = dialogBox.modeOkCancel
        dialogBox.genericDialogBox(qsTr("Export Complete"),
                                   ok ? qsTr("SUCCESS ") + "\n \n" + qsTr("Exporting the Event Log was Successful")
                                      : qsTr("FAILURE! ") + "\n \n" + qsTr("Exporting the Event Log Failed"),
                                   true)
    }
    return ok
}
