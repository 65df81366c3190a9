import QtQuick 2.12

// An image button with a text band along its bottom. A click with a next
// screen set navigates there.
Rectangle {
    id: button
    width: 280
    height: 240
    radius: buttonRadius
    color: live ? buttonColor : "darkgrey"
    border.color: buttonBorderColor
    border.width: 2
    opacity: live ? 1.0 : 0.5
    scale: live && mouse.pressed ? 1.05 : 1.0
    clip: true

    property bool buttonDynamicEnable: true
    property bool buttonEnabled: true
    readonly property bool live: buttonDynamicEnable && buttonEnabled
    property string buttonNextScreen: ""
    property string buttonImage: ""
    property string buttonText: ""
    property color buttonColor: "#2A2622"
    property color textColor: "white"
    property color buttonBorderColor: "#C2B59B"
    property color textBackgroundColor: "#99000000"
    property int buttonRadius: 16
    property real imageScale: 0.8
    property bool boolKeepImageAspectRatio: true
    property bool boolBottomAlign: false
    property int buttonMaxFontPointSize: 28

    signal signalButtonClicked()
    signal signalButtonPressed()
    signal signalButtonReleased()
    signal signalButtonExited()
    signal signalButtonEntered()

    Behavior on scale { NumberAnimation { duration: 80 } }

    Image {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: boolBottomAlign ? textBand.y - height : (textBand.y - height) / 2
        width: parent.width * imageScale
        height: textBand.y * imageScale
        source: buttonImage
        fillMode: boolKeepImageAspectRatio ? Image.PreserveAspectFit : Image.Stretch
        smooth: true
        opacity: live && mouse.pressed ? 0.5 : 1.0
    }
    Rectangle {
        id: textBand
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.max(56, parent.height * 0.25)
        color: textBackgroundColor
        Text {
            anchors { fill: parent; margins: 8 }
            text: qsTranslate("ButtonWGraphic", button.buttonText)
            color: button.textColor
            opacity: live && mouse.pressed ? 0.5 : 1.0
            font.pixelSize: button.buttonMaxFontPointSize
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: button.live
        hoverEnabled: true
        onPressed: button.signalButtonPressed()
        onReleased: button.signalButtonReleased()
        onExited: button.signalButtonExited()
        onEntered: button.signalButtonEntered()
        onClicked: {
            button.signalButtonClicked()
            if (button.buttonNextScreen !== "" && typeof ViewManager !== "undefined")
                ViewManager.setCurrentScreen(button.buttonNextScreen)
        }
    }
}
