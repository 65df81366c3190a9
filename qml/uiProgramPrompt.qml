import QtQuick 2.12
import QtQuick.Controls 2.12

// The programming prompt: offers the update found on a stick (board images
// or a display software package) or offered by the schedule, shows its
// notes, and on "Update" hands over to the system monitor (or the schedule)
// and tells what happens; "Ignore" goes back.
Rectangle {
    id: uiProgramPrompt
    objectName: "uiProgramPrompt"
    width: 1280
    height: 800
    color: "black"

    // The caller may say (screen data "uiProgramPrompt-autoUpdate") whether
    // the update starts by itself; it does unless told otherwise.
    readonly property string autoUpdateKey: "uiProgramPrompt-autoUpdate"
    property bool boolAutoUpdate: !ViewManager.containsScreenData(autoUpdateKey) || ViewManager.getScreenData(autoUpdateKey) === true
    property bool boolStartProgramming: boolAutoUpdate
    property bool boolUpdateNeeded: true
    property bool boolIOConnected: typeof AppVersion !== "undefined" && AppVersion.ioConnected === true
    property bool boolShowReleaseNotes: false

    // What the schedule offers (nothing while it is absent).
    readonly property bool softwareOffered: typeof Scheduler !== "undefined" && Scheduler.softwareAvailable === true
    readonly property bool configOffered: !softwareOffered && typeof Scheduler !== "undefined" && Scheduler.configAvailable === true
    readonly property string notesText: {
        if (configOffered) {
            if (typeof SysMonitor === "undefined" || typeof AppPaths === "undefined")
                return ""
            return SysMonitor.configNotesGet(AppPaths.nvmConfigurationsFolder(false) + Scheduler.getConfigName())
        }
        return typeof SysMonitor !== "undefined" ? SysMonitor.softwareReleaseNotesGet() : ""
    }

    function promptText() {
        var first = softwareOffered ? qsTr("Software update available! ")
                  : configOffered ? qsTr("Configuration update available! ")
                  : qsTr("Software Update available! ")
        return first + "\n\n" + qsTr("Would you like to update the system or ignore?")
    }

    function leave() {
        console.log("uiProgramPrompt - leaving, previous screen " + ViewManager.previousScreenId)
        var previous = ViewManager.previousScreenId
        ViewManager.setCurrentScreen(previous === "UI_PROGRAM_PROMPT_SCREEN" || previous === "" ? "UI_MAIN_SCREEN" : previous)
    }

    function stickRemoved() {
        console.log("Programming Stick removed, exit the Program Prompt screen")
        var internal = typeof SysMonitor !== "undefined" && SysMonitor.ioProgrammingPendingInternal === true
        if (!softwareOffered && !configOffered && !internal)
            leave()
    }

    Component.onCompleted: {
        ViewManager.removeScreenData(autoUpdateKey)
        if (typeof qmlRoot !== "undefined" && qmlRoot) {
            qmlRoot.disableIdleTimer()
            tmrMessageCenterWrite.start()
        }
        if (typeof USBStick !== "undefined")
            USBStick.deviceRemoved.connect(stickRemoved)
    }
    Component.onDestruction: {
        if (typeof USBStick !== "undefined")
            USBStick.deviceRemoved.disconnect(stickRemoved)
        var previous = ViewManager.previousScreenId
        if ((previous === "UI_PROGRAM_PROMPT_SCREEN" || previous === "UI_MAIN_SCREEN")
                && typeof qmlRoot !== "undefined" && qmlRoot && qmlRoot.messageCenter)
            qmlRoot.messageCenter.setupScreen = false
    }

    Timer {
        id: tmrMessageCenterWrite
        interval: 1000
        repeat: false
        onTriggered: {
            if (typeof qmlRoot !== "undefined" && qmlRoot && qmlRoot.messageCenter)
                qmlRoot.messageCenter.setupScreen = true
        }
    }

    Timer {
        id: timerStartProgramming
        objectName: "timerStartProgramming"
        property bool boolFirstTimeUpdateHere: true
        interval: 2000
        repeat: false
        running: uiProgramPrompt.boolStartProgramming
        onTriggered: {
            if (!boolFirstTimeUpdateHere || !uiProgramPrompt.boolUpdateNeeded) {
                uiProgramPrompt.leave()
                return
            }
            console.log("Update Starting...")
            if (uiProgramPrompt.softwareOffered) {
                console.log("Update softwareAvailable...")
                Scheduler.scheduleSoftwareUpdateNow()
                waitLonger()
            } else if (uiProgramPrompt.configOffered) {
                console.log("Update configAvailable...")
                Scheduler.scheduleConfigurationUpdateNow()
                waitLonger()
            } else if (typeof SysMonitor === "undefined" || SysMonitor.programmingUpdate() === false) {
                console.log("Update programmingUpdate...")
                uiProgramPrompt.boolUpdateNeeded = false
                waitLonger()
            }
            // Otherwise the restart or the board programmer ends the program.
        }
        function waitLonger() {
            interval = 10000
            boolFirstTimeUpdateHere = false
            restart()
        }
    }

    // ---- The offer ----
    Item {
        id: offer
        objectName: "offer"
        // Beside the notes panel while it shows.
        x: notesPanel.visible ? notesPanel.x + notesPanel.width : 0
        width: parent.width - x
        height: parent.height
        visible: !uiProgramPrompt.boolStartProgramming

        Text {
            id: txtPrompt
            objectName: "txtPrompt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: buttons.top
            anchors.bottomMargin: 60
            width: parent.width - 100
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 32
            text: uiProgramPrompt.promptText()
        }

        Row {
            id: buttons
            anchors.centerIn: parent
            spacing: 120
            Repeater {
                model: [
                    { name: "bUpdate", caption: qsTr("Update") },
                    { name: "bIgnore", caption: qsTr("Ignore") }
                ]
                delegate: Rectangle {
                    objectName: modelData.name
                    width: 150; height: 100
                    radius: 10
                    color: "silver"
                    opacity: area.pressed && area.containsMouse ? 0.25 : 1
                    Text {
                        anchors.centerIn: parent
                        width: parent.width - 10
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 12
                        font.pixelSize: 28
                        font.bold: true
                        text: modelData.caption
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        onClicked: {
                            if (modelData.name === "bUpdate")
                                uiProgramPrompt.boolStartProgramming = true
                            else
                                uiProgramPrompt.leave()
                        }
                    }
                }
            }
        }

        Rectangle {
            id: bNotes
            objectName: "bNotes"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: buttons.bottom
            anchors.topMargin: 60
            width: 250; height: 75
            radius: 10
            color: "silver"
            visible: uiProgramPrompt.notesText !== ""
            opacity: notesArea.pressed && notesArea.containsMouse ? 0.25 : 1
            Text {
                anchors.centerIn: parent
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 28
                text: (uiProgramPrompt.boolShowReleaseNotes ? qsTr("Hide") : qsTr("Show")) + "\n"
                      + (uiProgramPrompt.configOffered ? qsTr("Description Notes") : qsTr("Release Notes"))
            }
            MouseArea {
                id: notesArea
                anchors.fill: parent
                onClicked: {
                    uiProgramPrompt.boolShowReleaseNotes = !uiProgramPrompt.boolShowReleaseNotes
                    if (uiProgramPrompt.boolShowReleaseNotes)
                        notesFlick.contentY = 0
                }
            }
        }
    }

    // ---- The notes ----
    Rectangle {
        id: notesPanel
        objectName: "notesPanel"
        visible: uiProgramPrompt.boolShowReleaseNotes && !uiProgramPrompt.boolStartProgramming
        anchors { top: parent.top; bottom: parent.bottom; topMargin: 20; bottomMargin: 20; left: parent.left; leftMargin: 40 }
        width: 420
        color: "black"
        border.color: "white"
        border.width: 2

        Text {
            id: notesTitle
            objectName: "txtNotesTitle"
            anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter }
            color: "white"
            font.pixelSize: 20
            text: uiProgramPrompt.configOffered ? qsTr("Description Notes:") : qsTr("Release Notes:")
        }
        Rectangle {
            id: divider
            anchors { top: notesTitle.bottom; topMargin: 8; left: parent.left; right: parent.right; margins: 10 }
            height: 2
            color: "white"
        }
        Flickable {
            id: notesFlick
            anchors { top: divider.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: 12 }
            clip: true
            flickableDirection: Flickable.VerticalFlick
            contentHeight: notesBody.paintedHeight
            Text {
                id: notesBody
                objectName: "txtNotes"
                width: notesFlick.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: "white"
                font.pointSize: 16
                minimumPointSize: 12
                fontSizeMode: Text.HorizontalFit
                text: uiProgramPrompt.notesText
            }
        }
    }

    // ---- Progress ----
    Text {
        objectName: "txtProgress"
        visible: uiProgramPrompt.boolStartProgramming
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -75
        width: parent.width - 100
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: "white"
        font.bold: true
        font.pixelSize: 32
        text: {
            if (uiProgramPrompt.boolUpdateNeeded)
                return qsTr("System Update Started ") + "\n\n" + qsTr("The system will now be resetting and performing the update")
                        + "\n" + qsTr("Follow on screen prompts")
            if (uiProgramPrompt.boolIOConnected)
                return qsTr("System is Up to date ") + "\n\n" + qsTr("The system will return to normal operation")
            return qsTr("System can not be updated because IO board is not connected.") + "\n\n"
                    + qsTr("The system will return to normal operation")
        }
    }
}
