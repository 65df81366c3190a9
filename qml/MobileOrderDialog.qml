import QtQuick 2.12
import QtQuick.Controls 2.12

// The root window's mobile-order dialog (a Qt Quick Controls dialog, the root
// window's only one): loaded by the root the first time a mobile order needs
// it, so start-up loads neither the dialog nor the controls module. Like the
// screens it reads the root window (qmlRoot) and the remote-control service.
Item {
    property alias dialog: dialogMobileOrder

    Dialog {
        id: dialogMobileOrder
        objectName: "dialogMobileOrder"
        modal: true
        closePolicy: Popup.NoAutoClose
        x: (qmlRoot.width - width) / 2 + qmlRoot.intDialogHorizOffset
        y: (qmlRoot.height - height) / 2
        width: 900
        height: 540
        padding: 0
        property string noticeLine1: ""
        property string noticeLine2: ""
        readonly property bool counting: typeof RemoteCntl !== "undefined"
                                         && RemoteCntl.remoteDispenseStatus === RemoteCntl.REMOTE_DISPENSE_STATUS_COUNTDOWN
        function showNotice(line1, line2) {
            noticeLine1 = line1
            noticeLine2 = line2
            noticeTimer.restart()
        }
        onClosed: { noticeTimer.stop(); countdownTimer.stop(); noticeLine1 = ""; noticeLine2 = "" }
        onOpened: countdownTimer.restart()

        Timer { id: noticeTimer; interval: 5000; onTriggered: { dialogMobileOrder.noticeLine1 = ""; dialogMobileOrder.noticeLine2 = "" } }
        Timer {
            id: countdownTimer
            interval: 100
            repeat: true
            onTriggered: if (qmlRoot.mobileOrderDispenseCountdown > 0) qmlRoot.mobileOrderDispenseCountdown -= 1
        }

        background: Rectangle { color: "#1F1D1B"; radius: 20; border.color: "#C2B59B"; border.width: 2 }

        contentItem: Item {
            Item {
                id: backArrow
                anchors { left: parent.left; top: parent.top; margins: 24 }
                width: 170; height: 60
                opacity: backArea.pressed ? 0.5 : 1.0
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    Image { width: 48; height: 48; sourceSize: Qt.size(80, 80); source: "qrc:/images/BackNavigationArrow.png" }
                    Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Back"); color: "white"; font.pixelSize: 26 }
                }
                MouseArea {
                    id: backArea
                    anchors.fill: parent
                    onReleased: if (typeof RemoteCntl !== "undefined") RemoteCntl.slot_RemoteModeExit()
                }
            }
            Column {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                spacing: 16
                width: parent.width - 80
                Item {
                    width: parent.width; height: 110
                    readonly property string recipeName: typeof RecipeController !== "undefined" && RecipeController.currentRecipe
                                                         ? RecipeController.currentRecipe.nameLine1 : ""
                    Text {
                        anchors.centerIn: parent
                        visible: parent.recipeName !== ""
                        text: qmlRoot.formatRegisteredTrademark(parent.recipeName)
                        textFormat: Text.RichText
                        color: "white"
                        font.pixelSize: 48
                        font.bold: true
                    }
                    Image {
                        anchors.centerIn: parent
                        visible: parent.recipeName === ""
                        source: "qrc:/images/QUELM_Brand_Logo.png"
                        width: 300; height: 100
                    }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Mobile Device Order Mode")
                    color: "#C2B59B"
                    font.pixelSize: 30
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !dialogMobileOrder.counting
                    text: typeof RemoteCntl !== "undefined" ? RemoteCntl.dispenseId : ""
                    color: "white"
                    font.pixelSize: 100
                    font.bold: true
                    font.letterSpacing: 12
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !dialogMobileOrder.counting
                    horizontalAlignment: Text.AlignHCenter
                    text: dialogMobileOrder.noticeLine1 !== ""
                          ? dialogMobileOrder.noticeLine1 + "\n" + dialogMobileOrder.noticeLine2
                          : qsTr("Please Make Selections and Enter") + "\n" + qsTr("This Code on the Mobile Device")
                    color: dialogMobileOrder.noticeLine1 !== "" ? "#FF5252" : "white"
                    font.pixelSize: 30
                    lineHeight: 1.2
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: dialogMobileOrder.counting
                    text: qsTr("Your Drink Will Begin In:")
                    color: "white"
                    font.pixelSize: 34
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: dialogMobileOrder.counting
                    text: Math.ceil(qmlRoot.mobileOrderDispenseCountdown / 10)
                    color: "#C2B59B"
                    font.pixelSize: 100
                    font.bold: true
                }
            }
        }
    }
}
