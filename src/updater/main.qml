import QtQuick 2.3
import QtQuick.Controls 1.4
import Update_GUI_interface 1.0

// The updater's only screen. A 500 ms poll reads the interface object and
// sets what is shown: the package, the check's result, the installation's
// progress and its end.
Rectangle {
    id: updater_window
    width: myApplication_Updater.UI_SCREEN_WIDTH
    height: myApplication_Updater.UI_SCREEN_HEIGHT
    visible: true
    color: "#151D71"

    property bool boolShowReleaseNotes: false
    property bool boolPromptForUSBRemoval: false
    property bool boolApplicationStarting: false
    property int translateX: myApplication_Updater.rotateView ? 128 : 0
    property int translateY: myApplication_Updater.rotateView ? -128 : 0
    property int originX: myApplication_Updater.rotateView ? 640 : 0
    property int originY: myApplication_Updater.rotateView ? 512 : 0
    property int angle: myApplication_Updater.rotateView ? 90 : 0
    property real tmp_percent: 0
    property bool validCheckDone: false
    readonly property int iconX: myApplication_Updater.rotateView ? 50 : 120

    transform: [
        Translate { x: updater_window.translateX; y: updater_window.translateY },
        Rotation { origin.x: updater_window.originX; origin.y: updater_window.originY; angle: updater_window.angle }
    ]

    Component.onCompleted: {
        console.log("UI_SCREEN_WIDTH: " + myApplication_Updater.UI_SCREEN_WIDTH)
        console.log("UI_SCREEN_HEIGHT: " + myApplication_Updater.UI_SCREEN_HEIGHT)
    }

    function check_update_valid() {
        if (myApplication_Updater.get_update_valid() === 1) {
            if (myApplication_Updater.autoUpdate) {
                console.log("check_update_valid - VALID, auto Update start")
                startUpdate()
            } else {
                console.log("check_update_valid - VALID, wait for start")
                program_button.enabled = true
                program_button.visible = true
                upgrade_invalid.visible = false
            }
        } else {
            program_button.enabled = false
            program_button.visible = false
            upgrade_invalid.visible = true
        }
    }

    function startUpdate() {
        if (myApplication_Updater.autoUpdate)
            console.log("Auto System Update Begin!")
        myApplication_Updater.set_application_update_status("")
        application_update_status.text = ""
        upgrade_success.visible = false
        upgrade_error.visible = false
        application_pb.visible = false
        application_pb.value = 0
        exit_button.enabled = false
        exit_button.visible = false
        myApplication_Updater.clear_update_status()
        myApplication_Updater.update_system()
        program_button.visible = false
        upgrade_success_text.text = "System Update Success!"
        upgrade_success_text.visible = false
    }

    function gpio_maint() {
        if (myApplication_Updater.get_update_valid() === 0) {
            program_button.enabled = false
            program_button.visible = false
            upgrade_invalid.visible = false
        } else if (!validCheckDone) {
            validCheckDone = true
            check_update_valid()
        }

        var now = new Date()
        current_time.text = Qt.formatDateTime(now, "hh:mm:ss")
        current_date.text = Qt.formatDateTime(now, "MM/dd/yyyy")

        var status = myApplication_Updater.get_application_update_status()
        if (status !== "") {
            application_update_status.text = status
            application_pb.value = tmp_percent
            application_pb.visible = true
            application_update_status.visible = true
            tmp_percent += 5
            if (tmp_percent >= 105)
                tmp_percent = 0
            if (status === "Upgrade Verified") {
                myApplication_Updater.set_application_update_status("")
                tmp_percent = 0
                application_pb.value = 100
                application_update_status.text = "Upgrade Verified"
            } else if (status === "Application Written") {
                myApplication_Updater.set_application_update_status("")
                tmp_percent = 0
                application_pb.value = 100
                application_update_status.text = "Application Updated"
                program_button.enabled = true
            }
            if (status === "Formatting Application Partition" || status === "Writing Application")
                do_not_remove_usb.visible = myApplication_Updater.realUSBPresent && !myApplication_Updater.quelmLinkGateway
            else
                do_not_remove_usb.visible = false
        }

        if (myApplication_Updater.get_update_complete()) {
            do_not_remove_usb.visible = false
            if (myApplication_Updater.get_update_error()) {
                upgrade_error.visible = true
                application_pb.visible = false
                application_update_status.visible = false
                exit_button.enabled = true
                exit_button.visible = true
                itmButtons.visible = true
                return
            }
            upgrade_success.visible = true
            upgrade_success_text.visible = true
            if (USBManager.usbStickPresent) {
                if (myApplication_Updater.realUSBPresent && !myApplication_Updater.quelmLinkGateway) {
                    boolPromptForUSBRemoval = true
                    exit_button.enabled = false
                    exit_button.visible = false
                } else {
                    boolPromptForUSBRemoval = false
                    exit_button.enabled = !myApplication_Updater.autoUpdate
                    exit_button.visible = !myApplication_Updater.autoUpdate
                }
            } else if (boolPromptForUSBRemoval) {
                boolPromptForUSBRemoval = false
                exit_button.enabled = false
                exit_button.visible = false
            } else {
                exit_button.enabled = true
                exit_button.visible = true
            }
            if (myApplication_Updater.autoUpdate) {
                timer_1.stop()
                console.log("auto update exit initiated...")
                tmrQuit.interval = 1000
                tmrQuit.start()
            }
        }
    }

    Timer {
        id: timer_1
        interval: 500
        repeat: true
        running: true
        onTriggered: updater_window.gpio_maint()
    }

    Timer {
        id: tmrQuit
        interval: 3000
        repeat: false
        running: false
        onTriggered: {
            updater_window.visible = false
            myApplication_Updater.exitUpdaterApplication()
        }
    }

    Item {
        id: qmlRoot
        anchors.fill: parent

        Rectangle {
            id: background
            anchors.fill: parent
            color: "#151D71"
            Text {
                id: txtAppStarting
                objectName: "txtAppStarting"
                anchors.centerIn: parent
                text: "Restarting Application"
                color: "white"
                font.pointSize: 48
                font.bold: true
                visible: updater_window.boolApplicationStarting
            }
        }

        // Everything but the background leaves while the program ends.
        Item {
            id: content
            anchors.fill: parent
            visible: !updater_window.boolApplicationStarting

            Rectangle {
                id: app_Title
                width: parent.width
                height: 100
                anchors.top: parent.top
                color: "transparent"
                Text {
                    objectName: "txtTitle"
                    y: 30
                    x: 60
                    text: "System Updater(" + myApplication_Updater.version + ")"
                    color: "white"
                    font.pointSize: 18
                    font.bold: true
                    font.italic: true
                }
            }

            Rectangle {
                id: clock
                width: 100
                height: 100
                y: 30
                anchors.right: parent.right
                anchors.rightMargin: 40
                color: "transparent"
                radius: 5
                border.width: 0
                Column {
                    width: 160
                    spacing: 10
                    Text { id: current_date; objectName: "current_date"; color: "white"; font.italic: true; text: Qt.formatDateTime(new Date(), "MM/dd/yyyy") }
                    Text { id: current_time; objectName: "current_time"; color: "white"; font.italic: true; text: Qt.formatDateTime(new Date(), "hh:mm:ss") }
                }
            }

            Rectangle {
                id: application_loader
                width: 100
                height: 100
                x: updater_window.iconX
                y: 310
                color: "transparent"
                radius: 2
                visible: !updater_window.boolApplicationStarting
                Image {
                    id: foldericon4
                    source: "images/folder-256.png"
                    anchors.fill: parent
                    anchors.topMargin: 12
                    fillMode: Image.PreserveAspectFit
                }
                Item {
                    id: itmInfo
                    anchors.left: foldericon4.right
                    anchors.leftMargin: 40
                    anchors.verticalCenter: foldericon4.verticalCenter
                    width: application_fname.width
                    height: txtCurrentVersion.height + 10 + application_fname.height + 10 + application_pb.height
                    Text {
                        id: txtCurrentVersion
                        objectName: "txtCurrentVersion"
                        text: "Current Version: " + myApplication_Updater.get_current_version()
                        color: "white"
                        font.pointSize: 14
                        font.italic: true
                    }
                    Text {
                        id: application_fname
                        objectName: "application_fname"
                        anchors.top: txtCurrentVersion.bottom
                        anchors.topMargin: 10
                        text: "Upgrade File: " + myApplication_Updater.get_application_shortpath()
                        color: "white"
                        font.pointSize: 14
                        font.italic: true
                    }
                    ProgressBar {
                        id: application_pb
                        objectName: "application_pb"
                        anchors.top: application_fname.bottom
                        anchors.topMargin: 10
                        width: application_fname.width
                        height: 30
                        minimumValue: 0
                        maximumValue: 100
                        value: 0
                        visible: false
                        Text {
                            id: application_update_status
                            objectName: "application_update_status"
                            anchors.left: parent.left
                            anchors.leftMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                            color: "black"
                            text: myApplication_Updater.get_application_update_status()
                            visible: false
                        }
                    }
                }
            }

            Rectangle {
                id: upgrade_invalid
                objectName: "upgrade_invalid"
                anchors.fill: parent
                color: "Red"
                visible: false
                Rectangle {
                    id: invalidIcon
                    width: 100
                    height: 100
                    x: updater_window.iconX
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: -100
                    color: "transparent"
                    Image {
                        source: "images/folder-256.png"
                        anchors.fill: parent
                        anchors.topMargin: 12
                        fillMode: Image.PreserveAspectFit
                    }
                    Image {
                        source: "images/circle-backslash.png"
                        anchors.fill: parent
                        anchors.topMargin: 20
                        fillMode: Image.PreserveAspectFit
                    }
                    Text {
                        anchors.left: parent.right
                        anchors.leftMargin: 40
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Upgrade File: " + myApplication_Updater.get_application_shortpath()
                        color: "white"
                        font.pointSize: 14
                    }
                }
                Text {
                    id: txtUpgradeFailed
                    objectName: "txtUpgradeFailed"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 100
                    text: "Validation failed - Upgrade file mismatch"
                    color: "black"
                    font.pointSize: 32
                    font.bold: true
                }
                Text {
                    id: txtUpgradeFailed_Instructions
                    objectName: "txtUpgradeFailed_Instructions"
                    anchors.top: txtUpgradeFailed.bottom
                    anchors.topMargin: 10
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Check for Correct Files on USB Stick"
                    color: "white"
                    font.pointSize: 18
                }
            }

            Rectangle {
                id: do_not_remove_usb
                objectName: "do_not_remove_usb"
                width: parent.width
                height: 100
                anchors.top: application_loader.bottom
                color: "transparent"
                visible: false
                Text {
                    anchors.centerIn: parent
                    text: "PLEASE DO NOT REMOVE THE USB STICK..."
                    color: "white"
                    font.pointSize: 22
                    font.bold: true
                    font.italic: true
                }
            }

            Rectangle {
                id: upgrade_success
                objectName: "upgrade_success"
                width: parent.width
                height: 100
                anchors.top: application_loader.bottom
                anchors.topMargin: 10
                color: "transparent"
                visible: false
                Text {
                    id: upgrade_success_text
                    objectName: "upgrade_success_text"
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Upgrade Verified"
                    color: "white"
                    font.pointSize: 32
                    font.bold: true
                }
                Text {
                    id: upgrade_success_text_Instructions
                    objectName: "upgrade_success_text_Instructions"
                    anchors.top: upgrade_success_text.bottom
                    anchors.topMargin: 10
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: myApplication_Updater.autoUpdate ? "Application Restarting..."
                        : updater_window.boolPromptForUSBRemoval ? "Please Remove USB Stick" : "Press Exit"
                    color: "white"
                    font.pointSize: 18
                    visible: !updater_window.boolApplicationStarting
                }
            }

            Rectangle {
                id: upgrade_error
                objectName: "upgrade_error"
                width: parent.width
                height: 100
                anchors.top: application_loader.bottom
                anchors.topMargin: 10
                color: "transparent"
                visible: false
                Text {
                    id: upgrade_error_text
                    objectName: "upgrade_error_text"
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "System Update Error!"
                    color: "Red"
                    font.pointSize: 32
                    font.bold: true
                }
                Text {
                    id: upgrade_error_text_Instructions
                    objectName: "upgrade_error_text_Instructions"
                    anchors.top: upgrade_error_text.bottom
                    anchors.topMargin: 10
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Please Power Cycle and Try Again"
                    color: "white"
                    font.pointSize: 18
                    visible: !updater_window.boolApplicationStarting
                }
            }

            Text {
                id: txtAutoUpdate
                objectName: "txtAutoUpdate"
                anchors.centerIn: itmButtons
                text: "Auto Update"
                color: "black"
                visible: myApplication_Updater.autoUpdate && !itmButtons.visible
            }

            Item {
                id: itmButtons
                objectName: "itmButtons"
                width: 175
                height: 225
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 5
                visible: (!myApplication_Updater.autoUpdate || upgrade_invalid.visible) && !updater_window.boolApplicationStarting

                Rectangle {
                    id: program_button
                    objectName: "program_button"
                    width: 150
                    height: 100
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "silver"
                    radius: 10
                    border.width: 2
                    border.color: "black"
                    enabled: myApplication_Updater.get_update_valid() !== 0
                    visible: myApplication_Updater.get_update_valid() !== 0 && !updater_window.boolApplicationStarting
                    Text { anchors.centerIn: parent; text: "Program"; color: "black" }
                    MouseArea {
                        anchors.fill: parent
                        onPressed: program_button.opacity = 0.25
                        onExited: program_button.opacity = 1
                        onReleased: {
                            program_button.opacity = 1
                            updater_window.startUpdate()
                        }
                    }
                }

                Rectangle {
                    id: exit_button
                    objectName: "exit_button"
                    width: 150
                    height: 100
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "silver"
                    radius: 10
                    border.width: 2
                    border.color: "black"
                    enabled: !updater_window.boolApplicationStarting
                    visible: !updater_window.boolApplicationStarting
                    Text { anchors.centerIn: parent; text: "Exit"; color: "black" }
                    MouseArea {
                        anchors.fill: parent
                        onPressed: exit_button.opacity = 0.25
                        onExited: exit_button.opacity = 1
                        onReleased: {
                            exit_button.opacity = 1
                            console.log("exiting updater...")
                            updater_window.boolApplicationStarting = true
                            tmrQuit.start()
                        }
                    }
                }
            }

            Rectangle {
                id: rectReleaseNotes
                objectName: "rectReleaseNotes"
                color: "white"
                border.width: 2
                border.color: "black"
                clip: true
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - (2 * itmButtons.width + 20)
                y: application_loader.y + application_loader.height + upgrade_success.height
                height: rectReleaseNotesButton.y - 20 - y
                visible: updater_window.boolShowReleaseNotes

                Text {
                    id: txtTitle
                    anchors.top: parent.top
                    anchors.topMargin: 5
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    height: 20
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Release Notes:")
                    color: "blue"
                    font.pixelSize: 20
                }
                Rectangle {
                    id: rectDivider
                    anchors.top: txtTitle.bottom
                    anchors.topMargin: 5
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 50
                    height: 2
                    color: "blue"
                }
                Rectangle {
                    id: rectReleaseNotesContent
                    anchors.top: rectDivider.bottom
                    anchors.topMargin: 5
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 20
                    clip: true
                    color: "transparent"
                    Flickable {
                        id: flickText
                        anchors.fill: parent
                        flickableDirection: Flickable.VerticalFlick
                        contentWidth: width - 20
                        contentHeight: txtReleaseNotes.height
                        onVisibleChanged: contentY = 0
                        Text {
                            id: txtReleaseNotes
                            objectName: "txtReleaseNotes"
                            width: flickText.width - 20
                            text: myApplication_Updater.softwareReleaseNotesGet()
                            color: "black"
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.WordWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPointSize: 12
                        }
                    }
                }
            }

            Rectangle {
                id: rectReleaseNotesButton
                objectName: "rectReleaseNotesButton"
                width: 250
                height: 75
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                anchors.horizontalCenter: parent.horizontalCenter
                color: "silver"
                radius: 5
                visible: txtReleaseNotes.text !== "" && !upgrade_invalid.visible
                Text {
                    objectName: "txtReleaseNotesButton"
                    anchors.centerIn: parent
                    horizontalAlignment: Text.AlignHCenter
                    color: "black"
                    font.pixelSize: 28
                    text: updater_window.boolShowReleaseNotes ? qsTr("Hide") + "\n" + qsTr("Release Notes")
                                                              : qsTr("Show") + "\n" + qsTr("Release Notes")
                }
                MouseArea {
                    anchors.fill: parent
                    onPressed: rectReleaseNotesButton.opacity = 0.25
                    onExited: rectReleaseNotesButton.opacity = 1
                    onReleased: {
                        rectReleaseNotesButton.opacity = 1
                        updater_window.boolShowReleaseNotes = !updater_window.boolShowReleaseNotes
                    }
                }
            }
        }
    }
}
