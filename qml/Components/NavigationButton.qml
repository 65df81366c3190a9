import QtQuick 2.12

// A text button.
Rectangle {
    id: button
    width: 260
    height: 80
    radius: buttonRadius
    color: "#2A2622"
    border.color: borderColor
    border.width: borderWidth
    opacity: !enabled || mouse.pressed ? 0.5 : 1.0

    property string textOnButton: ""
    property color textColor: "white"
    property color borderColor: "#C2B59B"
    property int borderWidth: 2
    property bool boldText: false
    property int textCase: Font.MixedCase
    property int buttonRadius: 12
    property int buttonMaxFontPointSize: 28

    signal clicked()
    signal pressed()
    signal released()
    signal exited()

    Text {
        anchors { fill: parent; margins: 10 }
        text: qsTranslate("NavigationButton", button.textOnButton)
        color: button.textColor
        font.bold: button.boldText
        font.capitalization: button.textCase
        font.pixelSize: button.buttonMaxFontPointSize
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: button.clicked()
        onPressed: button.pressed()
        onReleased: button.released()
        onExited: button.exited()
    }
}
