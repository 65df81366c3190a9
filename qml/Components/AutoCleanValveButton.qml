import QtQuick 2.12

// A hold-to-run output of the service test screen: on while pressed, off
// at the release, at a cancelled touch (another item took the touch), when
// the button is hidden or disabled, and when it is destroyed, so that no
// output is left on after the technician's finger is gone.
Rectangle {
    id: valve
    width: 170
    height: 70
    radius: 10
    border.width: 1
    border.color: "black"
    color: isOn ? "#33cc33" : "#cccccc"

    property string label: ""
    property string onText: qsTr("ON")
    property string offText: qsTr("OFF")
    property bool isOn: false
    // The machine model's output switched (7506), or -1: only the signals.
    property int output: -1

    signal switchOn()
    signal switchOff()

    function setOutput(on) {
        if (output >= 0 && typeof ControlBoard !== "undefined" && ControlBoard !== null)
            ControlBoard.onOffOutputSet(output, on)
    }
    function turnOn() {
        if (isOn)
            return
        isOn = true
        setOutput(true)
        switchOn()
    }
    function turnOff() {
        if (!isOn)
            return
        isOn = false
        setOutput(false)
        switchOff()
    }

    onVisibleChanged: if (!visible) turnOff()
    onEnabledChanged: if (!enabled) turnOff()
    Component.onDestruction: turnOff()

    Column {
        anchors.centerIn: parent
        width: parent.width - 10
        Text {
            // A long name ("Tanque de reserva de limpieza") on two lines
            // above the state rather than drawn too small on one.
            width: parent.width
            height: valve.height - 28
            text: valve.label
            color: "black"
            font.bold: true
            font.pixelSize: 20
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: valve.objectName + "State"
            width: parent.width
            text: valve.isOn ? valve.onText : valve.offText
            color: "black"
            font.pixelSize: 20
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            horizontalAlignment: Text.AlignHCenter
        }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: valve.turnOn()
        onReleased: valve.turnOff()
        onCanceled: valve.turnOff()
    }
}
