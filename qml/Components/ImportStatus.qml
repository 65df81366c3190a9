import QtQuick 2.12

// The import status in the full-screen popup: the engine's state as a title,
// a description, instructions and a colour, and under "DETAILS" the
// imported, missing and invalid files. The screen that opens it says
// whether the source is local storage (localImport); an addition is told by
// the popup's type. Announces the outcome once per finished state
// (sigimportSuccess / sigimportFail). File names are shown as plain text.
Item {
    id: status
    objectName: "importStatus"

    readonly property var engine: typeof ImportExport !== "undefined" ? ImportExport : null
    readonly property var popup: typeof fullScreenPopup !== "undefined" ? fullScreenPopup : null
    readonly property int kind: popup ? popup.popupType : 3
    readonly property bool addition: popup !== null && kind === popup.addNewItem
    readonly property bool newItem: popup !== null && kind === popup.exportNewItems
    property bool localImport: false

    property string titleText: ""
    property string descriptionText: ""
    property string instructionText: ""
    property color statusColor: "black"
    property bool finished: false
    property bool detailsShown: false
    readonly property var imported: engine ? (addition ? engine.fileAdded : engine.successPaths) : []
    readonly property var missing: engine ? engine.emptyPaths : []
    readonly property var invalid: engine ? engine.failedPaths : []

    signal sigimportSuccess()
    signal sigimportFail()

    onLocalImportChanged: update()

    readonly property string localInstructions: qsTr("Select 'DETAILS' for file status")

    function finish(title, description, instructions, colour, success) {
        titleText = title
        descriptionText = description
        instructionText = localImport ? localInstructions : instructions
        statusColor = colour
        finished = true
        if (chainStopped)
            showStopped()
        if (success)
            sigimportSuccess()
        else
            sigimportFail()
    }
    function noFiles() {
        if (addition) {
            finish(qsTr("WARNING!"), qsTr("There is no file to add!"),
                   qsTr("1.  Make sure there is a proper file on the USB Stick and it comes from a reliable source") + "\n"
                   + qsTr("2.  Insert USB stick and retry") + "\n" + qsTr("3.  Select 'DETAILS' for file status"), "orange", false)
            return
        }
        finish(qsTr("WARNING!"), qsTr("There are no files to import!"),
               qsTr("1.  Make sure proper files are on USB Stick") + "\n" + qsTr("2.  Insert USB stick and retry") + "\n"
               + qsTr("3.  Select 'DETAILS' for file import status"), "orange", false)
        if (localImport)
            instructionText = qsTr("Select 'DETAILS' for import status")
    }

    // Cancel goes back to the restore point through revert (set by the
    // screen: true when reverted, or when there was nothing to revert).
    // When the restore point could not be read the popup stays and says so.
    property var revert: null
    property bool revertFailed: false
    function checkUnsavedChanges() {
        if (typeof revert !== "function" || revert())
            return false
        revertFailed = true
        titleText = qsTr("FAILURE!")
        descriptionText = qsTr("The changes were NOT reverted: the restore point could not be read")
        instructionText = qsTr("1.  Press OK to keep the imported configuration") + "\n" + qsTr("2.  Or import another configuration")
        statusColor = "red"
        finished = true
        return true
    }

    // A whole-configuration import that failed, as the screen settled it:
    // what became of the machine's content (note), and whether Cancel still
    // has something to revert (else OK only closes).
    // stopped: the chain ended on its own check (files it could not write,
    // or none at all) while the engine's last step reported no failure; the
    // popup then says the import failed, whatever that step's outcome says.
    property string outcomeNote: ""
    property bool revertOffered: true
    property bool chainStopped: false
    function chainEnded(note, canRevert, stopped) {
        outcomeNote = note
        revertOffered = canRevert
        if (stopped) {
            chainStopped = true
            showStopped()
        }
    }
    function showStopped() {
        titleText = qsTr("FAILURE!")
        descriptionText = qsTr("The import stopped: the configuration could not be imported whole")
        statusColor = "red"
    }

    // The restore point could not be written: nothing was cleared or copied.
    function restorePointFailed() {
        revertOffered = false
        finish(qsTr("FAILURE!"), qsTr("The restore point could not be written, nothing was changed"),
               qsTr("1.  Make sure there is free space in local storage") + "\n" + qsTr("2.  Retry the import"), "red", false)
    }

    function update() {
        if (!engine)
            return
        var s = engine.state
        finished = false
        switch (s) {
        case 0:     // STATE_WAIT
        case 8:     // STATE_CONTENT_UPDATE
            titleText = addition ? qsTr("Add in progress...") : qsTr("IMPORT IN PROGRESS")
            descriptionText = (addition ? qsTr("File is being validated") : qsTr("Files are being validated and copied")) + "\n\n"
                              + (localImport ? "" : qsTr(" PLEASE DO NOT REMOVE THE USB STICK...") + "\n \n") + engine.fileBeingCopied
            instructionText = ""
            statusColor = "black"
            break
        case 14:    // STATE_CONTENT_FAIL_USB
        case 5:     // STATE_IMPORTING_FAIL
            finish(qsTr("FAILURE!"), qsTr("No USB memory stick found!"),
                   qsTr("1.  Check to make sure USB stick has been inserted") + "\n" + qsTr("2.  Insert USB stick and retry"), "red", false)
            break
        case 9:     // STATE_CONTENT_VALIDATE_FAIL
            finish(qsTr("FAILURE!"), qsTr("Content validation failed!"),
                   qsTr("1.  Check to make sure USB stick has been inserted") + "\n" + qsTr("2.  Make sure proper files are on the USB Stick") + "\n"
                   + qsTr("3.  Insert USB stick and retry") + "\n" + qsTr("4.  Select 'DETAILS' for file status"), "red", false)
            break
        case 10:    // STATE_CONTENT_INVALID
            finish(qsTr("FAILURE!"), qsTr("Content failed authentication check!"),
                   qsTr("1.  Make sure proper files are on USB Stick") + "\n" + qsTr("2.  Insert USB stick and retry") + "\n"
                   + qsTr("3.  Select 'DETAILS' for file status"), "red", false)
            break
        case 11:    // STATE_CONTENT_NO_FILES
            if (imported.length === 0)
                noFiles()
            else if (addition)
                finish(qsTr("COMPLETE!"), qsTr("File not added, it seems to be missing"),
                       qsTr("1.  Select 'DETAILS' for file status") + "\n" + qsTr("2.  It is now safe to remove USB Stick"), "green", true)
            else
                finish(qsTr("COMPLETE!"), qsTr("File import complete, but some files are missing"),
                       qsTr("1.  Select 'DETAILS' for file import status") + "\n" + qsTr("2.  It is now safe to remove USB Stick"), "green", true)
            break
        case 6:     // STATE_IMPORTING_SUCCESS
            if (imported.length === 0) {
                noFiles()
                break
            }
            var partial = missing.length > 0 || invalid.length > 0
            var title = partial ? qsTr("COMPLETE!") : qsTr("SUCCESS!")
            if (addition)
                finish(title, qsTr("File addition complete"),
                       qsTr("1.  Select 'DETAILS' for file status.") + "\n" + qsTr("2.  It is now safe to remove the USB Stick."), "green", true)
            else
                finish(title, missing.length > 0 ? qsTr("Import complete, but some files are missing")
                                                 : invalid.length > 0 ? qsTr("Import complete, but some files failed to import") : qsTr("Import complete"),
                       qsTr("1.  Select 'DETAILS' for import status.") + "\n" + qsTr("2.  It is now safe to remove the USB Stick."),
                       partial ? "orange" : "green", true)
            break
        case 1:     // STATE_EXPORTING
        case 13:    // STATE_CONTENT_EXPORT
            if (newItem)
                titleText = qsTr("EXPORT IN PROGRESS")
            else if (addition)
                titleText = qsTr("ADD IN PROGRESS")
            descriptionText = (addition ? qsTr("File addition in progress") : qsTr("Files are being copied")) + "\n\n"
                              + qsTr("PLEASE DO NOT REMOVE THE USB STICK...") + "\n \n" + engine.fileBeingCopied
            instructionText = ""
            statusColor = "black"
            break
        default:
            sigimportFail()
            break
        }
    }

    Component.onCompleted: {
        if (engine)
            engine.sig_StateChange.connect(update)
        update()
    }
    Component.onDestruction: if (engine) engine.sig_StateChange.disconnect(update)

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 10
        visible: !status.detailsShown
        Text {
            objectName: "importStatusTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: status.titleText
            color: status.statusColor
            font.pixelSize: 40
            font.bold: true
        }
        Text {
            objectName: "importStatusDescription"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: status.descriptionText
            color: status.statusColor
            font.pixelSize: 24
        }
        Text {
            objectName: "importStatusOutcome"
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: status.outcomeNote
            color: status.statusColor
            font.pixelSize: 24
            font.bold: true
        }
        Text {
            objectName: "importStatusInstructions"
            width: parent.width
            wrapMode: Text.WordWrap
            text: status.instructionText
            color: "#2B2B2B"
            font.pixelSize: 22
        }
        Text {
            objectName: "importStatusAccept"
            width: parent.width
            visible: status.finished && !status.revertFailed && status.revertOffered
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Press OK to Accept Changes") + "\n" + qsTr("or") + "\n" + qsTr("Press Cancel to Revert Changes")
            color: "#2B2B2B"
            font.pixelSize: 20
        }
    }

    Row {
        visible: status.detailsShown
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: detailsButton.top; margins: 16 }
        spacing: 16
        StatusFileList {
            objectName: "importedFiles"
            width: (parent.width - 32) / 3; height: parent.height
            heading: status.addition ? qsTr("File Added and Imported") : qsTr("Imported Files")
            headingColor: "green"
            files: status.imported
        }
        StatusFileList {
            objectName: "missingFiles"
            width: (parent.width - 32) / 3; height: parent.height
            heading: qsTr("Missing Files")
            headingColor: "orange"
            files: status.missing
        }
        StatusFileList {
            objectName: "invalidFiles"
            width: (parent.width - 32) / 3; height: parent.height
            heading: qsTr("Invalid Files")
            headingColor: "red"
            files: status.invalid
        }
    }

    NavigationButton {
        id: detailsButton
        objectName: "importDetailsButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        width: 240; height: 64
        visible: status.finished
        textOnButton: status.detailsShown ? qsTr("NO DETAILS") : qsTr("DETAILS")
        onClicked: status.detailsShown = !status.detailsShown
    }
}
