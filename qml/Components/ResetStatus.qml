import QtQuick 2.12

// The content of the reset status popup: the engine's reset as it runs, its
// outcome, and on request the account of what was deleted, kept unchanged
// and could not be removed.
Item {
    id: resetStatus
    objectName: "resetStatus"

    property string statusTitle: qsTr("RESET IN PROGRESS")
    property string description: qsTr("Files are being checked and removed") + "\n\n" + qsTr("Please wait...")
    property string instructions: ""
    property color statusColor: "black"
    property bool finished: false
    property bool detailsShown: false

    signal sigResetSuccess()
    signal sigResetFail()

    function engine() { return typeof ImportExport !== "undefined" ? ImportExport : null }
    function popup() { return typeof fullScreenPopup !== "undefined" ? fullScreenPopup : null }
    function lines(list) { return list ? list.join("\n") : "" }

    function follow() {
        var e = engine()
        if (!e)
            return
        var s = e.state
        if (s === 0 || s === 12) {               // waiting, reset running
            statusTitle = qsTr("RESET IN PROGRESS")
            description = qsTr("Files are being checked and removed") + "\n\n" + qsTr("Please wait...")
            instructions = ""
            statusColor = "black"
        } else if (s === 18) {                    // reset failed
            statusTitle = qsTr("FAILURE!")
            description = qsTr("Files did not remove")
            instructions = ""
            statusColor = "red"
            finish()
            sigResetFail()
        } else if (s === 17) {                    // reset done
            statusTitle = qsTr("SUCCESS!")
            description = qsTr("File Reset complete")
            instructions = qsTr("1.  Select 'DETAILS' for file Reset status") + "\n"
                    + qsTr("2.  Press reboot when finished resetting items")
            statusColor = "green"
            finish()
            sigResetSuccess()
        } else {
            // Another job's state: the texts stay, the reset counts as failed.
            finish()
            sigResetFail()
        }
    }
    function finish() {
        finished = true
        var p = popup()
        if (p)
            p.enableButtons()
    }

    Component.onCompleted: {
        var p = popup()
        if (p)
            p.disableButtons()
        follow()
    }

    Connections {
        target: resetStatus.engine()
        ignoreUnknownSignals: true
        function onSig_StateChange() { resetStatus.follow() }
    }

    Column {
        anchors { top: parent.top; topMargin: 30; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 120
        spacing: 18
        visible: !resetStatus.detailsShown
        Text {
            objectName: "resetStatusTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: resetStatus.statusTitle
            textFormat: Text.PlainText
            color: resetStatus.statusColor
            font.pixelSize: 44
            font.bold: true
        }
        Text {
            objectName: "resetStatusDescription"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: resetStatus.description
            textFormat: Text.PlainText
            color: resetStatus.statusColor
            font.pixelSize: 28
        }
        Text {
            objectName: "resetStatusInstructions"
            width: parent.width
            visible: text !== ""
            wrapMode: Text.WordWrap
            text: resetStatus.instructions
            textFormat: Text.PlainText
            color: "#2B2B2B"
            font.pixelSize: 24
        }
    }

    // The account: file names shown as plain text.
    Flickable {
        id: details
        objectName: "resetDetails"
        visible: resetStatus.detailsShown
        anchors { fill: parent; leftMargin: 40; rightMargin: 40; topMargin: 20; bottomMargin: 90 }
        contentHeight: detailColumn.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: detailColumn
            width: details.width
            spacing: 8
            Repeater {
                model: [
                    { name: "deletedFiles", title: qsTr("Deleted Files"), colour: "green", list: "successPaths" },
                    { name: "unchangedFiles", title: qsTr("Unchanged Files"), colour: "#B8860B", list: "emptyPaths" },
                    { name: "failedFiles", title: qsTr("Failed Files"), colour: "red", list: "failedPaths" }
                ]
                delegate: Column {
                    width: detailColumn.width
                    spacing: 4
                    Text {
                        text: modelData.title
                        color: modelData.colour
                        font.pixelSize: 26
                        font.bold: true
                    }
                    Text {
                        objectName: modelData.name
                        width: parent.width
                        wrapMode: Text.WrapAnywhere
                        textFormat: Text.PlainText
                        text: resetStatus.engine() ? resetStatus.lines(resetStatus.engine()[modelData.list]) : ""
                        color: modelData.colour
                        font.pixelSize: 20
                    }
                }
            }
        }
    }

    NavigationButton {
        objectName: "bResetDetails"
        anchors { bottom: parent.bottom; bottomMargin: 10; horizontalCenter: parent.horizontalCenter }
        width: 280; height: 70
        visible: resetStatus.finished
        textOnButton: resetStatus.detailsShown ? qsTr("NO DETAILS") : qsTr("DETAILS")
        onClicked: resetStatus.detailsShown = !resetStatus.detailsShown
    }
}
