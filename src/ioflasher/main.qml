import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import BootLoader_c 1.0

// The programmer's only screen: starts the run by itself, shows each
// board's versions, progress and status, the failure texts and the overall
// result, and once the run has ended and the stick is out starts the
// display program again. Everything shown is polled from BootLoader.
Rectangle {
    id: rectScreen
    objectName: "rectScreen"
    width: BootLoader.UI_SCREEN_WIDTH
    height: BootLoader.UI_SCREEN_HEIGHT

    property int intBoard1Progress: 0
    property int intBoard2Progress: 0
    property bool boolBoard1Success: true
    property bool boolBoard2Success: true
    property bool boolRebooting: false
    property bool boolDone: false
    property bool boolAutoStart: true
    property bool boolShowButtons: false
    property bool boolProgrammingStarted: false
    property string strOverAllStatus: ""
    property string strBoard1Status: ""
    property string strBoard2Status: ""
    property string strBoard1ErrorText: " "
    property string strBoard2ErrorText: " "
    property string strBoard1CurrentVersion: ""
    property string strBoard1UpgradeVersion: ""
    property string strBoard2CurrentVersion: ""
    property string strBoard2UpgradeVersion: ""

    transform: [
        Translate { x: BootLoader.rotateView ? 128 : 0; y: BootLoader.rotateView ? -128 : 0 },
        Rotation { origin.x: BootLoader.rotateView ? 640 : 0; origin.y: BootLoader.rotateView ? 512 : 0; angle: BootLoader.rotateView ? 90 : 0 }
    ]

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#151D71" }
        GradientStop { position: 0.88; color: "white" }
        GradientStop { position: 0.89; color: "white" }
        GradientStop { position: 1.0; color: "#151D71" }
    }

    function functProgress(board) {
        var status = BootLoader.getStatus(board)
        if (status === BootLoader_c.STATUS_NA || status === BootLoader_c.STATUS_VERIFY
                || status === BootLoader_c.STATUS_SUCCESS)
            return 100
        if (status === BootLoader_c.STATUS_PROGRAM)
            return BootLoader.getProgress()
        return 0
    }
    function functIOProgressGet() { return functProgress(BootLoader_c.BOARD_1) }
    function functBoard2ProgressGet() { return functProgress(BootLoader_c.BOARD_2) }

    function functStatusText(board) {
        switch (BootLoader.getStatus(board)) {
        case BootLoader_c.STATUS_WAIT: return ["Waiting...", true]
        case BootLoader_c.STATUS_CONNECT: return ["Connecting...", true]
        case BootLoader_c.STATUS_ERASE: return ["Erasing...", true]
        case BootLoader_c.STATUS_PROGRAM: return ["Updating...", true]
        case BootLoader_c.STATUS_VERIFY: return ["Verifying...", true]
        case BootLoader_c.STATUS_FAIL: return ["Error!", false]
        case BootLoader_c.STATUS_SUCCESS: return ["Complete!", true]
        case BootLoader_c.STATUS_NA: return ["No Update Needed", true]
        }
        return ["", true]
    }
    function functIOStatusGet() {
        var s = functStatusText(BootLoader_c.BOARD_1)
        boolBoard1Success = s[1]
        return s[0]
    }
    function functBoard2StatusGet() {
        var s = functStatusText(BootLoader_c.BOARD_2)
        boolBoard2Success = s[1]
        return s[0]
    }

    function functErrorText(board, prefix) {
        return errorTextFor(BootLoader.getErrorStatus(board), prefix)
    }
    function errorTextFor(code, prefix) {
        switch (code) {
        case BootLoader_c.ERROR_FILE: return prefix + "Failure:  No File Found"
        case BootLoader_c.ERROR_CONNECT: return prefix + "Failure:  Did not Connect"
        case BootLoader_c.ERROR_VERSION: return prefix + "Failure:  No Version Response"
        case BootLoader_c.ERROR_ERASE: return prefix + "Failure:  Erase Failure"
        case BootLoader_c.ERROR_PROGRAM: return prefix + "Failure:  Programming Failure"
        case BootLoader_c.ERROR_VERIFY: return prefix + "Failure:  Verification Failure"
        case BootLoader_c.ERROR_UNKNOWN: return prefix + "Failure:  Unknown Response"
        }
        return ""
    }
    function functIOErrorTextGet() { return functErrorText(BootLoader_c.BOARD_1, "IO ") }
    function functBoard2ErrorTextGet() { return functErrorText(BootLoader_c.BOARD_2, "HVIO ") }

    function endedWell(status) {
        return status === BootLoader_c.STATUS_NA || status === BootLoader_c.STATUS_SUCCESS
    }
    function functOverAllStatusGet() {
        var s1 = BootLoader.getStatus(BootLoader_c.BOARD_1)
        var s2 = BootLoader.getStatus(BootLoader_c.BOARD_2)
        var fail = BootLoader_c.STATUS_FAIL
        if ((s1 === fail && s2 === fail) || (s1 === fail && endedWell(s2)) || (s2 === fail && endedWell(s1))) {
            boolDone = true
            return "Error!"
        }
        if (endedWell(s1) && endedWell(s2)) {
            var text = "Success!"
            if (boolRebooting)
                text = "Success!  System is Restarting."
            else if (BootLoader.isUSBStickPresent())
                text = "Success!  Please Remove the USB Stick."
            if (!tmrAutoExit.running)
                tmrAutoExit.start()
            boolDone = true
            return text
        }
        boolDone = false
        if (s1 === BootLoader_c.STATUS_WAIT && s2 === BootLoader_c.STATUS_WAIT)
            return "Waiting..."
        return "Updating..."
    }

    function manualCommand(label) {
        switch (label) {
        case "Connect": BootLoader.sendCommand(BootLoader_c.JMP_TO_BOOT, 1, 10); break
        case "Set IO Device": BootLoader.sendCommand(BootLoader_c.SET_DEVICE, 1, 10, BootLoader_c.DEVICE_1); break
        case "Set HVIO Device": BootLoader.sendCommand(BootLoader_c.SET_DEVICE, 1, 10, BootLoader_c.DEVICE_2); break
        case "Version": BootLoader.sendCommand(BootLoader_c.READ_BOOT_INFO, 50, 200); break
        case "App": BootLoader.sendCommand(BootLoader_c.JMP_TO_APP, 1, 10); break
        case "Erase": BootLoader.sendCommand(BootLoader_c.ERASE_FLASH, 3, 10000); break
        case "Program": BootLoader.sendCommand(BootLoader_c.PROGRAM_FLASH, 3, 5000); break
        case "Verify": BootLoader.sendCommand(BootLoader_c.READ_CRC, 3, 10000); break
        case "Auto": BootLoader.startAuto(); boolProgrammingStarted = true; break
        case "Clear IO": BootLoader.clearCurrentVersion(BootLoader_c.BOARD_1); break
        case "Clear HVIO": BootLoader.clearCurrentVersion(BootLoader_c.BOARD_2); break
        case "Set IO": BootLoader.setCurrentVersion(BootLoader_c.BOARD_1); break
        case "Set HVIO": BootLoader.setCurrentVersion(BootLoader_c.BOARD_2); break
        }
    }

    onBoolDoneChanged: {
        if (boolDone && boolProgrammingStarted) {
            tmrAutoExit.start()
            boolProgrammingStarted = false
        }
    }

    Component.onCompleted: {
        console.log("UI_SCREEN_WIDTH: " + BootLoader.UI_SCREEN_WIDTH)
        console.log("UI_SCREEN_HEIGHT: " + BootLoader.UI_SCREEN_HEIGHT)
        if (boolAutoStart)
            tmrAutoStart.start()
    }

    Timer {
        objectName: "tmrStatus"
        interval: 500
        repeat: true
        running: true
        onTriggered: {
            strOverAllStatus = functOverAllStatusGet()
            strBoard1Status = functIOStatusGet()
            strBoard2Status = functBoard2StatusGet()
            intBoard1Progress = functIOProgressGet()
            intBoard2Progress = functBoard2ProgressGet()
            strBoard1CurrentVersion = BootLoader.getCurrentVersion(BootLoader_c.BOARD_1)
            strBoard1UpgradeVersion = BootLoader.getUpgradeVersion(BootLoader_c.BOARD_1)
            strBoard2CurrentVersion = BootLoader.getCurrentVersion(BootLoader_c.BOARD_2)
            strBoard2UpgradeVersion = BootLoader.getUpgradeVersion(BootLoader_c.BOARD_2)
            strBoard1ErrorText = functIOErrorTextGet()
            strBoard2ErrorText = functBoard2ErrorTextGet()
        }
    }
    Timer {
        id: tmrAutoStart
        objectName: "tmrAutoStart"
        interval: 5000
        repeat: false
        onTriggered: {
            BootLoader.startAuto()
            boolProgrammingStarted = true
            // A run that cannot start (a due board's file is missing and
            // the other board is not due) has ended before it began: the
            // display program must still be started again.
            if (boolDone) {
                tmrAutoExit.start()
                boolProgrammingStarted = false
            }
        }
    }
    Timer {
        id: tmrAutoExit
        objectName: "tmrAutoExit"
        interval: 1000
        repeat: true
        onTriggered: {
            console.log("Checking USB Stick ...")
            if (!BootLoader.isUSBStickPresent() && !boolRebooting) {
                boolRebooting = true
                tmrAutoExit.repeat = false
                tmrAutoExit.running = false
                tmrExit.start()
            }
        }
    }
    Timer {
        id: tmrExit
        objectName: "tmrExit"
        interval: 3000
        repeat: false
        onTriggered: {
            console.log("Starting Application ...")
            BootLoader.startApplication()
        }
    }

    Column {
        id: colBoards
        objectName: "colBoards"
        x: 0
        y: 0
        spacing: 50

        Repeater {
            model: 2
            delegate: Item {
                id: boardRow
                objectName: index === 0 ? "rowBoard1" : "rowBoard2"
                readonly property bool first: index === 0
                visible: first ? BootLoader.getFileName1() !== "" : BootLoader.getFileName2() !== ""
                width: rectScreen.width
                height: visible ? 100 : 0

                Image {
                    id: imgFolder
                    width: 100
                    height: 100
                    source: "images/folder-256.png"
                    Text {
                        anchors.centerIn: parent
                        text: boardRow.first ? "I/O" : "HVI/O"
                        font.pointSize: 12
                        color: "black"
                    }
                }
                Image {
                    width: 100
                    height: 100
                    source: "images/circle-backslash.png"
                    visible: false
                }
                Grid {
                    id: gridVersions
                    x: imgFolder.width + 20
                    y: imgFolder.height / 2 - 15 - height / 2
                    columns: 2
                    Text { text: "Current Version: "; color: "white"; font.pointSize: 14 }
                    Text {
                        objectName: boardRow.first ? "txtBoard1Current" : "txtBoard2Current"
                        text: boardRow.first ? strBoard1CurrentVersion : strBoard2CurrentVersion
                        color: "white"
                        font.pointSize: 14
                    }
                    Text { text: "Upgrade Version: "; color: "white"; font.pointSize: 14 }
                    Text {
                        objectName: boardRow.first ? "txtBoard1Upgrade" : "txtBoard2Upgrade"
                        text: boardRow.first ? strBoard1UpgradeVersion : strBoard2UpgradeVersion
                        color: "white"
                        font.pointSize: 14
                    }
                }
                ProgressBar {
                    id: pbBoard
                    objectName: boardRow.first ? "pbBoard1" : "pbBoard2"
                    x: gridVersions.x + 25
                    y: gridVersions.y + gridVersions.height + 10
                    width: rectScreen.width - x - 100
                    height: gridVersions.height / 2
                    minimumValue: 0
                    maximumValue: 100
                    value: boardRow.first ? intBoard1Progress : intBoard2Progress
                    Text {
                        objectName: boardRow.first ? "txtBoard1Status" : "txtBoard2Status"
                        anchors.centerIn: parent
                        text: boardRow.first ? strBoard1Status : strBoard2Status
                        color: (boardRow.first ? boolBoard1Success : boolBoard2Success) ? "black" : "red"
                        font.pointSize: 14
                    }
                }
            }
        }
    }

    Column {
        anchors.top: colBoards.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        Text {
            objectName: "txtBoard1Error"
            anchors.horizontalCenter: parent.horizontalCenter
            text: strBoard1ErrorText
            color: "red"
            font.bold: true
            font.pointSize: 36
        }
        Text {
            objectName: "txtBoard2Error"
            anchors.horizontalCenter: parent.horizontalCenter
            text: strBoard2ErrorText
            color: "red"
            font.bold: true
            font.pointSize: 36
        }
    }

    Text {
        objectName: "txtOverAllStatus"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 50
        text: strOverAllStatus
        font.bold: true
        font.pointSize: 32
        color: !boolDone ? "black" : (boolBoard1Success && boolBoard2Success ? "green" : "red")
    }

    Rectangle {
        id: btnProgram
        objectName: "btnProgram"
        width: 300
        height: 75
        color: "green"
        radius: 10
        border.color: "black"
        border.width: 2
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 100
        visible: !boolAutoStart && !boolShowButtons
        Text { anchors.centerIn: parent; text: "Program"; font.pointSize: 14 }
        MouseArea {
            anchors.fill: parent
            onPressed: parent.opacity = 0.25
            onExited: parent.opacity = 1
            onReleased: {
                parent.opacity = 1
                BootLoader.startAuto()
                boolProgrammingStarted = true
            }
        }
    }

    Rectangle {
        id: btnExit
        objectName: "btnExit"
        width: 150
        height: 100
        color: "silver"
        border.color: "black"
        border.width: 2
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        property bool hidden: false
        visible: !hidden && !boolDone && !boolAutoStart
        Text { anchors.centerIn: parent; text: boolProgrammingStarted ? "Cancel" : "Exit"; font.pointSize: 14 }
        MouseArea {
            anchors.fill: parent
            onPressed: parent.opacity = 0.25
            onExited: parent.opacity = 1
            onReleased: {
                parent.opacity = 1
                BootLoader.startApplication()
                btnExit.hidden = true
            }
        }
    }

    Grid {
        objectName: "gridManual"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 125
        rows: 3
        columns: 5
        spacing: 5
        visible: boolShowButtons
        Repeater {
            model: ["Connect", "Set IO Device", "Set HVIO Device", "Version", "App", "Erase", "Program",
                    "Verify", "Auto", "Clear IO", "Clear HVIO", "Set IO", "Set HVIO"]
            delegate: Rectangle {
                width: 150
                height: 100
                color: "steelblue"
                radius: 25
                Text { anchors.centerIn: parent; text: modelData; font.pointSize: 10 }
                MouseArea {
                    anchors.fill: parent
                    onPressed: parent.opacity = 0.25
                    onExited: parent.opacity = 1
                    onReleased: {
                        parent.opacity = 1
                        rectScreen.manualCommand(modelData)
                    }
                }
            }
        }
    }
}
