import QtQuick 2.12

// Title bar of a screen: back arrow with the name of the screen it returns
// to, the screen's own name (and picture), a USB mark while a stick is in.
Rectangle {
    id: header
    width: parent ? parent.width : 1280
    height: 80
    color: lightBackground ? "#F2F0EC" : "#1A1A1A"
    opacity: enabled ? 1.0 : 0.25

    property string currentScreenNameText: ""
    property string currentScreenImage: ""
    property string returnScreenNameText: qsTr("Back")
    property string returnScreen: "UI_MAIN_SCREEN"
    property bool returnScreenEnable: false
    property bool boolShowHighlight: false
    property color strHighlightColor: "#C2B59B"
    property int intHighlightWidth: 4
    property color dividerLineColor: lightBackground ? "#C8C2B8" : "#4A4642"
    property bool dividerLineVisible: true
    property bool lightBackground: false
    property bool boolShowUSB: true
    property bool forceWhiteText: false

    readonly property color textColor: forceWhiteText || !lightBackground ? "white" : "#2B2B2B"

    signal signalBackArrowPressed()

    // One navigation per press: a back handler that turns the return on
    // navigates through the change handler, and the press adds none.
    property bool navigatedThisPress: false
    property bool completed: false

    function goBack() {
        navigatedThisPress = true
        if (typeof ViewManager !== "undefined")
            ViewManager.setReturnScreen(returnScreen)
    }

    // Turning the return on navigates at once (not the screen's own
    // initial setting).
    onReturnScreenEnableChanged: if (returnScreenEnable && completed) goBack()
    Component.onCompleted: completed = true

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        visible: boolShowHighlight
        border.color: strHighlightColor
        border.width: intHighlightWidth
    }

    Item {
        id: backButton
        objectName: "screenBackArrow"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: backRow.width + 40
        opacity: backArea.pressed ? 0.5 : 1.0

        Row {
            id: backRow
            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
            spacing: 14
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 52; height: 52
                sourceSize: Qt.size(80, 80)
                source: lightBackground ? "../../images/BackNavigationArrow_forLightBackground.png"
                                        : "../../images/BackNavigationArrow.png"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: returnScreenNameText
                color: header.textColor
                font.pixelSize: 24
            }
        }
        MouseArea {
            id: backArea
            anchors.fill: parent
            onClicked: {
                header.navigatedThisPress = false
                header.signalBackArrowPressed()
                if (header.returnScreenEnable && !header.navigatedThisPress)
                    header.goBack()
            }
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 16
        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: currentScreenImage !== ""
            source: currentScreenImage
            height: 48
            fillMode: Image.PreserveAspectFit
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: currentScreenNameText
            color: header.textColor
            font.pixelSize: 36
            font.bold: true
        }
    }

    Image {
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 40; height: 40
        sourceSize: Qt.size(48, 48)
        source: "../../images/USB_Icon.png"
        visible: boolShowUSB && typeof USBStick !== "undefined" && USBStick.isUSBStickPresent === true
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 2
        color: dividerLineColor
        visible: dividerLineVisible
    }
}
