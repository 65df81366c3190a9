// The export flow of the statistics reports tab and the advanced report
// box: a progress dialog at the tap, the action 3000 ms later (the caller's
// timer), then the result dialog.

function showProgress(dialog, text) {
    dialog.titleBarColor = "blue"
    dialog.buttonMode = dialog.modeOkCancel
    dialog.okVisible = false
    dialog.genericDialogBox(qsTr("Export In Progress"), text, false)
}

function showResult(dialog, ok, successText, failureText) {
    dialog.titleBarColor = ok ? "blue" : "red"
    dialog.buttonMode = dialog.modeOkCancel
    dialog.okVisible = true
    dialog.genericDialogBox(qsTr("Export Complete"), ok ? successText : failureText, false)
}

// The stick folder below the stick's root, made when missing.
function stickFolder(name) {
    var destination = AppPaths.usbRootUrl + name
    return USBStick.makePathExist(AppPaths.databaseUrl, destination) ? destination : ""
}

// A file of the working database folder copied to the stick folder.
function copyToStick(fileName, folderName) {
    var destination = stickFolder(folderName)
    if (destination === "")
        return false
    return USBStick.copyFile(fileName, AppPaths.databaseUrl, destination)
}
