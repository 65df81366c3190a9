import QtQuick 2.12

// One step of a clean-in-place procedure: an instruction line, a picture
// with its caption, the tank drawing, a busy swirl with a centred text, a
// status and an error line, up to three buttons in a row and three stacked
// buttons with descriptions. The host (an object with the id "screen")
// sets the properties in each of its view states; a button only moves the
// host's state to the button's next state. After a press every button is
// locked for a second.
Item {
    id: itmSteps
    objectName: "autoCleanSteps"
    anchors.fill: parent

    readonly property bool hasManager: typeof AutoClean !== "undefined" && AutoClean !== null

    property string colorBackground: "gray"
    property int rowYLocation: (parent ? parent.height : height) - (intButtonHeight + 10)
    property bool darkBackground: true
    property string textInstruct: ""
    property string textColorInstruct: darkBackground ? "white" : "black"
    property int instructFontHeight: 36
    property string imageInstruction: ""
    property real imgInstructionsScale: 1.0
    property string imgInstructionText: ""
    property string imgInstructionTextColor: darkBackground ? "white" : "black"
    property int imgInstructionTextSize: 32
    property bool useLevelAnimation: false
    property bool showBusyIndicator: false
    property string centeredText: ""
    property string centeredTextColor: darkBackground ? "white" : "black"
    property int centeredTextSize: 48
    property int textCase: Font.MixedCase
    property bool primaryButtonLeft: true
    property string primaryButtonText: ""
    property string centerButtonText: ""
    property string secondaryButtonText: ""
    property string primaryButtonNextState: ""
    property string centerButtonNextState: ""
    property string secondaryButtonNextState: ""
    property string primaryButtonColor: strVerticalButtonColor
    property string centerButtonColor: strVerticalButtonColor
    property string secondaryButtonColor: strVerticalButtonColor
    property string leftButtonText: primaryButtonLeft ? primaryButtonText : secondaryButtonText
    property string leftButtonColor: primaryButtonLeft ? primaryButtonColor : secondaryButtonColor
    property string leftButtonNextState: primaryButtonLeft ? primaryButtonNextState : secondaryButtonNextState
    property string rightButtonText: primaryButtonLeft ? secondaryButtonText : primaryButtonText
    property string rightButtonColor: primaryButtonLeft ? secondaryButtonColor : primaryButtonColor
    property string rightButtonNextState: primaryButtonLeft ? secondaryButtonNextState : primaryButtonNextState
    property string topButtonText: ""
    property string middleButtonText: ""
    property string bottomButtonText: ""
    property string topButtonNextState: ""
    property string middleButtonNextState: ""
    property string bottomButtonNextState: ""
    property string topButtonDescription: ""
    property string middleButtonDescription: ""
    property string bottomButtonDescription: ""
    property string strVerticalButtonColor: "#cccccc"
    property int intButtonWidth: 300
    property int intButtonHeight: 80
    property int intButtonRadius: 10
    property int intButtonBorderWidth: 1
    property string strButtonBorderColor: "black"
    property bool showStatus: false
    property bool showError: false
    property string statusColor: "blue"
    property string errorColor: "red"
    property string strStatus: qsTr("STATUS") + ":\n" + (hasManager ? AutoClean.statusStr : "")
    // The error line only with a cleaner status to show.
    readonly property string managerError: hasManager ? String(AutoClean.liqCleanerStatusStr) : ""
    property string strError: managerError !== "" ? qsTr("ERROR") + ":\n" + managerError : ""
    property bool doublePressPrevention: false

    function preventButtonDoubleClick() {
        tmrEnableButtons.restart()
        doublePressPrevention = true
        rowHorizontalButtons.enabled = false
        colVerticalButtons.enabled = false
    }

    // A click moves the host to the button's next state.
    function go(nextState) {
        preventButtonDoubleClick()
        if (typeof screen !== "undefined" && screen !== null)
            screen.state = nextState
    }

    Timer {
        id: tmrEnableButtons
        interval: 1000
        repeat: true
        running: false
        onTriggered: {
            if (!itmSteps.doublePressPrevention)
                return
            rowHorizontalButtons.enabled = true
            colVerticalButtons.enabled = true
            itmSteps.doublePressPrevention = false
        }
    }

    Rectangle {
        anchors.fill: parent
        color: itmSteps.colorBackground
        opacity: 0.4
    }

    Text {
        id: txtInstruct
        objectName: "txtInstruct"
        y: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: itmSteps.width - 40
        text: itmSteps.textInstruct
        visible: text !== ""
        font.bold: true
        font.pixelSize: 2 * itmSteps.instructFontHeight
        font.capitalization: itmSteps.textCase
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: itmSteps.textColorInstruct
    }

    Item {
        id: itmImageContainer
        objectName: "itmImageContainer"
        y: txtInstruct.y + (txtInstruct.visible ? txtInstruct.height : 0) + 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: itmSteps.width - 2 * txtLineLeft.width
        height: Math.max(0, itmSteps.rowYLocation - 2 * 10 - y)

        AutoCleanFillLevel {
            id: fillLevel
            objectName: "stepFillLevel"
            // At the top with a caption below the picture, so that its
            // "Cleaner Level" label stays clear of the caption.
            anchors.horizontalCenter: parent.horizontalCenter
            y: itmSteps.imgInstructionText !== "" ? 0 : (itmImageContainer.height - height) / 2
            width: 300
            height: 0.8 * itmImageContainer.height - (itmSteps.imgInstructionText !== "" ? 40 : 0)
            showLevel: false
            boolGraphicMode: false
            intLevelBarWidthLow: width
            intLevelBarWidthFull: width
            visible: itmSteps.useLevelAnimation
        }
        Text {
            objectName: "txtCleanerLevel"
            anchors { top: fillLevel.bottom; horizontalCenter: fillLevel.horizontalCenter }
            text: qsTr("Cleaner Level")
            font.pixelSize: 24
            font.capitalization: itmSteps.textCase
            color: itmSteps.textColorInstruct
            visible: itmSteps.useLevelAnimation
        }

        AnimatedImage {
            id: imgInstructions
            objectName: "imgInstructions"
            cache: false
            width: itmImageContainer.width
            height: 0.8 * itmImageContainer.height
            fillMode: Image.PreserveAspectFit
            scale: itmSteps.imgInstructionsScale
            anchors.centerIn: parent
            anchors.verticalCenterOffset: itmSteps.imgInstructionText !== "" ? -25 : 0
            source: itmSteps.imageInstruction
            visible: itmSteps.imageInstruction !== ""
            onSourceChanged: playing = true
        }

        // Above the centred text when there is one, never under it.
        Image {
            id: imgSwirl
            objectName: "busySwirl"
            anchors.horizontalCenter: parent.horizontalCenter
            y: itmSteps.centeredText !== "" ? itmImageContainer.height / 2 - 10 - height : (itmImageContainer.height - height) / 2
            width: itmImageContainer.width
            height: Math.min(0.25 * itmImageContainer.height, Math.max(0, itmImageContainer.height / 2 - 20))
            fillMode: Image.PreserveAspectFit
            source: "qrc:/images/SwirlWhite.png"
            visible: itmSteps.showBusyIndicator
            RotationAnimation on rotation {
                from: 0; to: 360
                duration: 10000
                loops: Animation.Infinite
                running: imgSwirl.visible
            }
        }

    }

    // The caption and the centred text span the panel's width.
    Text {
        id: txtImgInstructions
        objectName: "txtImgInstructions"
        width: itmSteps.width
        height: 100
        anchors.horizontalCenter: parent.horizontalCenter
        y: itmSteps.rowYLocation - height
        text: itmSteps.imgInstructionText
        visible: text !== ""
        font.bold: true
        font.pixelSize: itmSteps.imgInstructionTextSize
        font.capitalization: itmSteps.textCase
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: itmSteps.imgInstructionTextColor
    }

    // Below the busy swirl while it turns, else in the middle.
    Text {
        id: txtCentered
        objectName: "txtCentered"
        anchors.horizontalCenter: itmImageContainer.horizontalCenter
        y: itmImageContainer.y + (itmSteps.showBusyIndicator ? itmImageContainer.height / 2 + 10 : 0)
        width: itmSteps.width
        height: itmSteps.showBusyIndicator ? Math.max(0, itmImageContainer.height / 2 - 10) : itmImageContainer.height
        text: itmSteps.centeredText
        visible: text !== ""
        font.bold: true
        font.pixelSize: itmSteps.centeredTextSize
        font.capitalization: itmSteps.textCase
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: itmSteps.showBusyIndicator ? Text.AlignTop : Text.AlignVCenter
        color: itmSteps.centeredTextColor
    }
    Text {
        id: txtLineLeft
        objectName: "txtLineLeft"
        anchors { left: parent.left; verticalCenter: itmImageContainer.verticalCenter }
        width: 0.25 * itmSteps.width
        height: itmImageContainer.height
        text: itmSteps.strStatus
        visible: itmSteps.showStatus
        font.bold: true
        font.pixelSize: 32
        font.capitalization: itmSteps.textCase
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: itmSteps.statusColor
    }

    Text {
        id: txtLineRight
        objectName: "txtLineRight"
        anchors { right: parent.right; verticalCenter: itmImageContainer.verticalCenter }
        width: 0.25 * itmSteps.width
        height: itmImageContainer.height
        text: itmSteps.strError
        visible: itmSteps.showError && itmSteps.strError !== ""
        font.bold: true
        font.pixelSize: 32
        font.capitalization: itmSteps.textCase
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: itmSteps.errorColor
    }

    Row {
        id: rowHorizontalButtons
        objectName: "rowHorizontalButtons"
        y: itmSteps.rowYLocation
        anchors.horizontalCenter: parent.horizontalCenter
        height: itmSteps.intButtonHeight
        spacing: 50
        opacity: enabled ? 1 : 0.25
        AutoCleanStepButton {
            objectName: "leftButton"
            steps: itmSteps
            label: itmSteps.leftButtonText
            color: itmSteps.leftButtonColor
            nextState: itmSteps.leftButtonNextState
        }
        AutoCleanStepButton {
            objectName: "centerButton"
            steps: itmSteps
            label: itmSteps.centerButtonText
            color: itmSteps.centerButtonColor
            nextState: itmSteps.centerButtonNextState
        }
        AutoCleanStepButton {
            objectName: "rightButton"
            steps: itmSteps
            label: itmSteps.rightButtonText
            color: itmSteps.rightButtonColor
            nextState: itmSteps.rightButtonNextState
        }
    }

    Column {
        id: colVerticalButtons
        objectName: "colVerticalButtons"
        x: 50
        anchors.verticalCenter: parent.verticalCenter
        spacing: 50
        opacity: enabled ? 1 : 0.25
        Repeater {
            model: [
                { name: "top", text: itmSteps.topButtonText, next: itmSteps.topButtonNextState, description: itmSteps.topButtonDescription },
                { name: "middle", text: itmSteps.middleButtonText, next: itmSteps.middleButtonNextState, description: itmSteps.middleButtonDescription },
                { name: "bottom", text: itmSteps.bottomButtonText, next: itmSteps.bottomButtonNextState, description: itmSteps.bottomButtonDescription }
            ]
            delegate: Item {
                width: itmSteps.width - 2 * colVerticalButtons.x
                height: itmSteps.intButtonHeight
                visible: modelData.text !== ""
                AutoCleanStepButton {
                    id: stacked
                    objectName: modelData.name + "Button"
                    steps: itmSteps
                    label: modelData.text
                    nextState: modelData.next
                    color: itmSteps.strVerticalButtonColor
                    labelPixelSize: 32
                }
                Text {
                    objectName: modelData.name + "ButtonDescription"
                    x: stacked.width + 50
                    height: stacked.height
                    width: itmSteps.width - (colVerticalButtons.x + x) - 100
                    text: modelData.description
                    font.weight: Font.Medium
                    font.pixelSize: 24
                    font.capitalization: itmSteps.textCase
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 12
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                    color: itmSteps.textColorInstruct
                }
            }
        }
    }
}
