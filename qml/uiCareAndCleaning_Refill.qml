import QtQuick 2.12
import "Components"

// The "Refill" tab of the care screen: the cleaner container set up for the
// refill. With the care screen's automatic-refill flag set the refill starts
// at once (the flag is cleared). A communication check covers the page while
// the I/O board or the HV I/O board does not answer.
Item {
    id: refillPage
    objectName: "uiCareAndCleaning_Refill"
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 640

    // The care screen around the page, when there is one.
    readonly property var careMain: typeof careAndCleaningMain !== "undefined" ? careAndCleaningMain : null
    readonly property bool autoStartRefill: careMain !== null && careMain.autoStartRefill === true
    property string commErrorText: ""

    function frameCall(name) {
        if (careMain !== null && typeof careMain[name] === "function")
            careMain[name]()
    }
    function ioCommunicating() {
        if (typeof SysMonitor !== "undefined" && SysMonitor !== null)
            return SysMonitor.isIOCommunicating === true
        return typeof ControlBoard !== "undefined" && ControlBoard.connectedStatus === true
    }
    function hvioCommunicating() { return typeof ControlBoard !== "undefined" && ControlBoard.hvioConnectedStatus === true }
    function checkCommunication() {
        commErrorText = !ioCommunicating() ? qsTr("No Communication with I/O Circuit Board")
                      : !hvioCommunicating() ? qsTr("No Communication with HV I/O Circuit Board") : ""
    }

    LiquidCleanerContainer {
        id: container
        objectName: "refillContainer"
        showRefill: true
        showReclaim: false
        showDrain: false
        showRefillStart: true
        intButtonHeight: refillPage.careMain !== null && refillPage.careMain.intButtonHeight !== undefined ? refillPage.careMain.intButtonHeight : 80
        onDisableAllNavigationButtons: refillPage.frameCall("disableAllNavigationButtons")
        onEnableAllNavigationButtons: refillPage.frameCall("enableAllNavigationButtons")
    }

    Component.onCompleted: {
        checkCommunication()
        if (autoStartRefill) {
            careMain.autoStartRefill = false
            if (commErrorText === "" && !container.followRun)
                container.state = "START"
        }
    }

    Timer {
        id: tmrCommCheck
        interval: 1000
        repeat: true
        running: true
        onTriggered: refillPage.checkCommunication()
    }

    Rectangle {
        objectName: "refillCommCover"
        anchors.fill: parent
        color: "#E0000000"
        visible: refillPage.commErrorText !== ""
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            width: parent.width - 80
            spacing: 20
            Text {
                width: parent.width
                text: qsTr("Unable to Perform Refill:")
                color: "white"
                font.bold: true
                font.pixelSize: 48
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                objectName: "refillCommErrorText"
                width: parent.width
                text: refillPage.commErrorText
                color: "white"
                font.pixelSize: 40
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
