import QtQuick 2.12

// Covers the clean tab after a clean started by itself: counts down from
// 10 and then lets the clean begin (sig_CountDownExpired); Cancel stops the
// auto-start and returns to the main screen. Only with the clean-in-place
// option.
Rectangle {
    id: cleaningAutoStartCountdown
    objectName: "cleaningAutoStartCountdown"
    width: 1280
    height: 800
    color: "white"

    property int intTimeRemaining: 10
    property bool countDownRunning: false
    readonly property bool cleanInPlaceDetected: typeof AutoClean !== "undefined" && AutoClean !== null && AutoClean.detected === true
    signal sig_CountDownExpired()

    onCountDownRunningChanged: {
        if (countDownRunning)
            tmrCountDown.start()
        else
            tmrCountDown.stop()
    }

    function accessPage() { return typeof qmlRoot !== "undefined" ? qmlRoot.servicePage() : null }
    function forceHide(on) {
        if (typeof qmlRoot !== "undefined" && qmlRoot.messageCenter)
            qmlRoot.messageCenter.forceHide = on
    }
    function enableNavigation() {
        if (typeof careAndCleaningMain !== "undefined")
            careAndCleaningMain.enableAllNavigationButtons()
    }
    function hideAccessPage() {
        var page = accessPage()
        if (page)
            page.forceHideAccessPageUp()
    }

    function tick() {
        if (intTimeRemaining > 1) {
            intTimeRemaining -= 1
        } else {
            tmrCountDown.stop()
            sig_CountDownExpired()
        }
    }
    function cancelPressed() {
        console.log("Auto Start cancel pressed")
        hideAccessPage()
        forceHide(false)
        enableNavigation()
        BrewerCleaning.cancelAutoStart()
        BrewerCleaning.clearAutoStartCleaning()
        if (BrewerCleaning.idle !== true)
            BrewerCleaning.cleanAbort()
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN")
    }
    // Shown: the notices and the access page stay away; a locked-out
    // cleaner tank gives the auto-start up at once.
    function shown() {
        forceHide(true)
        hideAccessPage()
        if (cleanInPlaceDetected && AutoClean.tankLockOut() && BrewerCleaning.autoStartTriggered === true) {
            hideAccessPage()
            forceHide(false)
            enableNavigation()
            BrewerCleaning.cancelAutoStart()
            ViewManager.setCurrentScreen("UI_ACTIVE_NOTICES")
        }
    }
    onVisibleChanged: if (visible) shown()
    Component.onCompleted: if (visible) shown()

    Timer {
        id: tmrCountDown
        objectName: "tmrCountDown"
        interval: 1000
        repeat: true
        running: false
        onTriggered: cleaningAutoStartCountdown.tick()
    }

    MouseArea { anchors.fill: parent }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
        width: parent.width - 80
        spacing: 20
        CleaningWarningLabel {
            width: parent.width
            height: 220
            strWarningStatement: qsTr("Place cleaning tube under the dispense nozzle")
        }
        Text {
            width: parent.width; horizontalAlignment: Text.AlignHCenter
            text: qsTr("CLEANING WILL BEGIN IN")
            font.pixelSize: 40; font.bold: true
        }
        Text {
            objectName: "txtTimeRemaining"
            width: parent.width; horizontalAlignment: Text.AlignHCenter
            text: cleaningAutoStartCountdown.intTimeRemaining
            font.pixelSize: 96; font.bold: true
        }
        Rectangle {
            objectName: "bCountDownCancel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300; height: 80; radius: 10
            color: "#C62828"
            border.color: "black"
            Text { anchors.centerIn: parent; text: qsTr("Cancel"); color: "white"; font.pixelSize: 30; font.bold: true }
            MouseArea { anchors.fill: parent; onClicked: cleaningAutoStartCountdown.cancelPressed() }
        }
        Text {
            objectName: "txtAutoStartNote"
            width: parent.width; horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: typeof BrewerCleaning !== "undefined" && BrewerCleaning.lastAutoStartAttempt === true
            color: "red"
            font.pixelSize: 22
            text: qsTr("NOTE:  Cancelling Auto Start will disable auto start for the this cleaning.  Cleaning will need to be started manually or the machine will be in cleaning lockout.")
        }
    }
}
