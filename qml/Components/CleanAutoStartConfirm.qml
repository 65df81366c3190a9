import QtQuick 2.12

// Asked before clean auto-start is switched on: hot water will dispense
// with nobody there. "Yes" only once the statement is accepted; "No"
// switches auto-start off. Only with the clean-in-place option.
Rectangle {
    id: cleanAutoStartConfirm
    objectName: "cleanAutoStartConfirm"
    width: 1280
    height: 800
    color: "white"
    visible: false

    readonly property bool cleanInPlaceDetected: typeof AutoClean !== "undefined" && AutoClean !== null && AutoClean.detected === true
    readonly property bool boolAccept: cbConfirmationStatement.checked
    signal sigConfirmAccept()
    signal sigConfirmDecline()

    function openPopup() { if (cleanInPlaceDetected) visible = true }
    function closePopup() { visible = false }
    onVisibleChanged: if (visible) cbConfirmationStatement.checked = false

    MouseArea { anchors.fill: parent }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
        width: parent.width - 80
        spacing: 24
        CleaningWarningLabel {
            width: parent.width
            height: 220
            strWarningStatement: qsTr("HOT WATER WILL DISPENSE DURING CLEANING")
            boolWarningStatementBold: true
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: 24
            text: qsTr("With auto start cleaning enabled, hot water will dispense during cleaning when no attendant is present.  Proper caution should be considered to enable this feature at a time where customer presence is at a minimum.  An audio alert will sound and the screen will flash when dispensing hot liquid during cleaning.")
        }
        Row {
            spacing: 20
            Rectangle {
                id: cbConfirmationStatement
                objectName: "cbConfirmationStatement"
                property bool checked: false
                width: 56; height: 56; radius: 6
                border.color: "black"; border.width: 3
                color: checked ? "#2E8B3A" : "white"
                Text { anchors.centerIn: parent; visible: parent.checked; text: "\u2713"; color: "white"; font.pixelSize: 40; font.bold: true }
                MouseArea { anchors.fill: parent; onClicked: cbConfirmationStatement.checked = !cbConfirmationStatement.checked }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("I accept the responsibility of enabling this feature.")
                font.pixelSize: 24; font.bold: true
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 60
            Rectangle {
                objectName: "bConfirmYes"
                width: 260; height: 80; radius: 10
                enabled: cleanAutoStartConfirm.boolAccept
                color: enabled ? "#2E8B3A" : "#8C8984"
                border.color: "black"
                Text { anchors.centerIn: parent; text: qsTr("Yes"); color: "white"; font.pixelSize: 30; font.bold: true }
                MouseArea {
                    anchors.fill: parent
                    onClicked: { cleanAutoStartConfirm.closePopup(); cleanAutoStartConfirm.sigConfirmAccept() }
                }
            }
            Rectangle {
                objectName: "bConfirmNo"
                width: 260; height: 80; radius: 10
                color: "#C62828"
                border.color: "black"
                Text { anchors.centerIn: parent; text: qsTr("No"); color: "white"; font.pixelSize: 30; font.bold: true }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (typeof Reminders !== "undefined")
                            Reminders.cleanAutoStartEnabled = false
                        cleanAutoStartConfirm.sigConfirmDecline()
                        cleanAutoStartConfirm.closePopup()
                    }
                }
            }
        }
    }
}
