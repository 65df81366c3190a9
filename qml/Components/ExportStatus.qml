import QtQuick 2.12

// The export status in the full-screen popup: the engine's state as a title,
// a description, instructions and a colour, and the list of exported files
// under "DETAILS". The kind of export comes from the popup's type: a new
// item's export, an addition, a local export or an export to the stick.
// Announces the outcome once per finished state (sigexportSuccess /
// sigexportFail). File names are shown as plain text.
Item {
    id: status
    objectName: "exportStatus"

    readonly property var engine: typeof ImportExport !== "undefined" ? ImportExport : null
    readonly property var popup: typeof fullScreenPopup !== "undefined" ? fullScreenPopup : null
    readonly property int kind: popup ? popup.popupType : 4
    readonly property bool newItem: popup !== null && kind === popup.exportNewItems
    readonly property bool addition: popup !== null && kind === popup.addNewItem
    readonly property bool local: popup !== null && kind === popup.exportItemsLocal

    property string titleText: ""
    property string descriptionText: ""
    property string instructionText: ""
    property color statusColor: "black"
    property bool finished: false
    property bool detailsOffered: false
    property bool detailsShown: false
    readonly property var exported: engine ? engine.exportSuccessPaths : []

    signal sigexportSuccess()
    signal sigexportFail()

    readonly property string doNotRemove: qsTr("PLEASE DO NOT REMOVE THE USB STICK...")
    readonly property string leaveFirst: qsTr("Do not remove the USB stick until you have left the screen")

    function withFilesInstructions() {
        if (newItem)
            return qsTr("1.  Select 'DETAILS' for file export status") + "\n\n\n" + leaveFirst
        if (local)
            return qsTr("1.  Select 'DETAILS' for file status")
        return qsTr("1.  Select 'DETAILS' for file status") + "\n" + qsTr("2.  It is now safe to remove USB Stick")
    }

    // One finished state: its texts, colour and outcome.
    function finish(title, description, instructions, colour, success, details) {
        if (title !== null)
            titleText = title
        if (description !== null)
            descriptionText = description
        if (instructions !== null)
            instructionText = instructions
        statusColor = colour
        finished = true
        detailsOffered = details
        if (success)
            sigexportSuccess()
        else
            sigexportFail()
    }

    function update() {
        if (!engine)
            return
        var s = engine.state
        finished = false
        switch (s) {
        case 1:     // STATE_EXPORTING
        case 13:    // STATE_CONTENT_EXPORT
            if (newItem)
                titleText = qsTr("EXPORT IN PROGRESS")
            else if (addition)
                titleText = qsTr("ADD IN PROGRESS")
            if (addition)
                descriptionText = qsTr("File addition in progress") + "\n\n" + doNotRemove + "\n \n"
            else if (local)
                descriptionText = qsTr("Files are being copied") + "\n"
            else
                descriptionText = qsTr("Files are being copied") + "\n\n" + doNotRemove + "\n \n"
            descriptionText += engine.fileBeingCopied
            instructionText = ""
            statusColor = "black"
            detailsOffered = false
            break
        case 9:     // STATE_CONTENT_VALIDATE_FAIL
        case 15:    // STATE_CONTENT_EXPORT_FAIL
        case 10:    // STATE_CONTENT_INVALID
        case 3:     // STATE_EXPORTING_FAIL
            finish(qsTr("FAILURE!"), addition ? qsTr("Addition failed!") : qsTr("Export failed!"),
                   addition ? qsTr("1.  Make sure USB Stick has been inserted") + "\n" + qsTr("2.  Insert USB stick and retry") + "\n"
                              + qsTr("3.  Select 'DETAILS' for file addition status") + "\n" + leaveFirst
                            : qsTr("1.  Make sure USB Stick has been inserted") + "\n" + qsTr("2.  Make sure USB Stick is not full") + "\n"
                              + qsTr("3.  Insert USB stick and retry"),
                   "red", false, true)
            break
        case 11:    // STATE_CONTENT_NO_FILES
            if (exported.length > 0) {
                finish(qsTr("SUCCESS!"), addition ? qsTr("File addition complete") : qsTr("File export complete"),
                       withFilesInstructions(), "green", true, true)
            } else if (newItem) {
                finish(qsTr("WARNING!"), qsTr("There are no files to export!"),
                       qsTr("1.  Make another selection and try again") + "\n" + qsTr("2.  Select 'DETAILS' for file export status") + "\n\n" + leaveFirst,
                       "orange", false, true)
            } else if (addition) {
                finish(qsTr("WARNING!"), qsTr("There is no file to add!"), qsTr("1.  Make another selection and try again."),
                       "orange", false, false)
            } else {
                finish(qsTr("WARNING!"), null,
                       qsTr("1.  Make another selection and try again") + "\n" + qsTr("2.  Select 'DETAILS' for file status") + "\n"
                       + qsTr("3.  It is now safe to remove USB Stick"),
                       "orange", false, true)
            }
            break
        case 16:    // STATE_CONTENT_EXPORT_SUCCESS
        case 4:     // STATE_EXPORTING_SUCCESS
        case 6:     // STATE_IMPORTING_SUCCESS
            finish(qsTr("SUCCESS!"), local ? null : "", withFilesInstructions(), "green", true, true)
            break
        case 14:    // STATE_CONTENT_FAIL_USB
            finish(qsTr("FAILURE!"), qsTr("No USB memory stick found!"),
                   qsTr("1.  Check to make sure USB stick has been inserted") + "\n" + qsTr("2.  Insert USB stick and retry"),
                   "red", false, true)
            break
        case 0:     // STATE_WAIT
            break
        default:
            sigexportFail()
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
        id: texts
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 10
        visible: !status.detailsShown
        Text {
            objectName: "exportStatusTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: status.titleText
            color: status.statusColor
            font.pixelSize: 40
            font.bold: true
        }
        Text {
            objectName: "exportStatusDescription"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: status.descriptionText
            color: status.statusColor
            font.pixelSize: 24
        }
        Text {
            objectName: "exportStatusInstructions"
            width: parent.width
            wrapMode: Text.WordWrap
            text: status.instructionText
            color: "#2B2B2B"
            font.pixelSize: 22
        }
    }

    StatusFileList {
        objectName: "exportedFiles"
        visible: status.detailsShown
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: detailsButton.top; margins: 16 }
        heading: status.addition ? qsTr("Added File") : qsTr("Exported Files")
        headingColor: "green"
        files: status.exported
    }

    NavigationButton {
        id: detailsButton
        objectName: "exportDetailsButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        width: 240; height: 64
        visible: status.finished && status.detailsOffered
        textOnButton: status.detailsShown ? qsTr("NO DETAILS") : qsTr("DETAILS")
        onClicked: status.detailsShown = !status.detailsShown
    }
}
