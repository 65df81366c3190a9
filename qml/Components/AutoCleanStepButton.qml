import QtQuick 2.12

// A button of the clean-in-place step panel: drawn larger while pressed,
// faded between press and release; a click locks the panel's buttons and
// moves the panel's host to the button's next state.
Rectangle {
    id: stepButton
    property Item steps: null
    property string label: ""
    property string nextState: ""
    property int labelPixelSize: 24
    width: steps ? steps.intButtonWidth : 300
    height: steps ? steps.intButtonHeight : 80
    radius: steps ? steps.intButtonRadius : 10
    border.width: steps ? steps.intButtonBorderWidth : 1
    border.color: steps ? steps.strButtonBorderColor : "black"
    visible: label !== ""
    scale: stepArea.pressed ? 1.025 : 1
    Text {
        anchors { fill: parent; margins: 6 }
        text: stepButton.label
        color: "#000000"
        font.bold: true
        font.pixelSize: stepButton.labelPixelSize
        font.capitalization: stepButton.steps ? stepButton.steps.textCase : Font.MixedCase
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    MouseArea {
        id: stepArea
        anchors.fill: parent
        onPressed: stepButton.opacity = 0.25
        onReleased: stepButton.opacity = 1
        onExited: stepButton.opacity = 1
        onCanceled: stepButton.opacity = 1
        onClicked: {
            stepButton.opacity = 1
            if (stepButton.steps)
                stepButton.steps.go(stepButton.nextState)
        }
    }
}
