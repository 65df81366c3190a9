import QtQuick 2.12

// The restart screen: shown while the program restarts; after a minute it
// asks for a power cycle instead.
Rectangle {
    id: uiRestartScreen
    objectName: "uiRestartScreen"
    width: 1280
    height: 800
    color: "black"

    property bool promptToPowerCycle: false
    readonly property real waitingOpacity: promptToPowerCycle ? 0 : 1
    readonly property real powerCycleOpacity: promptToPowerCycle ? 1 : 0

    Component.onCompleted: {
        if (typeof qmlRoot !== "undefined" && qmlRoot && qmlRoot.messageCenter)
            qmlRoot.messageCenter.forceHide = true
    }

    Timer {
        id: powerCycleTimer
        objectName: "powerCycleTimer"
        interval: 60 * 1000
        running: true
        repeat: false
        onTriggered: uiRestartScreen.promptToPowerCycle = true
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 80
        spacing: 30

        Text {
            objectName: "txtRestartReason"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font.pixelSize: 72
            textFormat: Text.PlainText
            text: (typeof SysMonitor !== "undefined" ? SysMonitor.restartReason : qsTr("APPLYING CHANGES")) + "..."
            opacity: uiRestartScreen.waitingOpacity
            Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
        }
        Text {
            objectName: "txtPleaseBePatient"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font.pixelSize: 48
            text: qsTr("PLEASE BE PATIENT")
            opacity: uiRestartScreen.waitingOpacity
            Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
        }
        Text {
            objectName: "txtPowerCycleHint"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "white"
            font.pixelSize: 26
            text: qsTr("IF THIS MESSAGE IS SHOWN FOR MORE THAN ONE MINUTE PLEASE POWER CYCLE THE MACHINE.")
            opacity: uiRestartScreen.waitingOpacity
            Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 80
        spacing: 40

        Text {
            objectName: "txtPowerCycle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font.pixelSize: 54
            text: qsTr("PLEASE POWER CYCLE THE MACHINE")
            opacity: uiRestartScreen.powerCycleOpacity
            Behavior on opacity { NumberAnimation { duration: 1600; easing.type: Easing.InOutQuad } }
        }
        Text {
            objectName: "txtPowerSwitch"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "white"
            font.pixelSize: 30
            text: qsTr("THE POWER SWITCH IS LOCATED BEHIND THE BREWER DOOR.")
            opacity: uiRestartScreen.powerCycleOpacity
            Behavior on opacity { NumberAnimation { duration: 1600; easing.type: Easing.InOutQuad } }
        }
    }
}
