import QtQuick 2.12

// The content of a care page (clean or rinse): a title with its text,
// up to five instruction lines beside a grid of pictures, a full-screen
// header with text and picture, the progress view, the fill-level item and
// a row of two buttons. A page shows one view per care state: applyView()
// resets every widget and sets those its view names (see viewDefaults()).
// A button press disables the row for 500 ms and emits sigButtonClicked
// with the button's operation.
Item {
    id: itmtabContents
    objectName: "itmtabContents"

    readonly property int cleanMode: 0
    readonly property int rinseMode: 1
    property int mode: cleanMode
    readonly property bool isClean: mode === cleanMode

    property real intTotalTime: isClean ? engine("totalCleanTime", 0) : engine("totalRinseTime", 0)
    property real intElapsedTime: isClean ? engine("elapsedCleanTime", 0) : engine("elapsedRinseTime", 0)
    // The bar: the clean's progress on the clean page (its rinse included),
    // the rinse's own on the rinse page.
    readonly property real progressShown: Number(isClean ? engine("progressClean", 0) : engine("progressRinse", 0))
    property bool boolWarningBackground: false
    property int intTitlePointSize: 28
    property int intContentPointSize: 24
    property int intInstructionPointSize: 18
    property int intHeaderPointSize: 48
    property int intFullScreenTextPointSize: 24
    property string centeredText: ""
    property color centeredTextColor: "black"
    property int centeredTextSize: 28
    property int textCase: Font.MixedCase
    property bool doublePressPrevention: false
    property int intButtonHeight: 80
    property string strHighlightColor: "blue"
    // The page's own not-ready check replaces this one when false.
    property bool notReadyCheckEnabled: true
    // The instruction line (1 to 4) pressed last, 0 for none.
    property int pressedInstruction: 0

    readonly property string txtNextBtn: qsTr("Next")
    readonly property string txtDoneBtn: qsTr("Done")
    readonly property string txtPauseBtn: qsTr("Pause")
    readonly property string txtStartBtn: qsTr("Start")
    readonly property string txtCancelBtn: qsTr("Cancel")
    readonly property string txtRefillBtn: qsTr("Refill")
    readonly property string txtDrainBtn: qsTr("Drain")
    readonly property string txtContinueBtn: qsTr("Continue")
    readonly property string txtRAVOPromptSkipBtn: qsTr("Skip")
    // Actions only, never shown: kept out of the catalogues, so that no
    // translation can make one equal to a label ("Next" of a prompt).
    readonly property string txtRAVOPromptNextBtn: "RAVO PROMPT NEXT"
    readonly property string txtAbortToActiveNoticeBtn: "ABORT AND EXIT"
    readonly property string strUndefinedBtn: qsTr("UNDEFINED BUTTON")
    readonly property string strUndefinedBtnColor: "magenta"
    readonly property string strPleaseWait: qsTr("Please Wait...")

    // The view shown: what applyView() received, completed by the defaults.
    // Until a page applies its first view, no button shows.
    property var view: { var d = viewDefaults(); d.left = noButton(); return d }
    // What the widgets read: the applied view in typed properties (a
    // page's var properties are cleared before its bindings when it is torn
    // down; typed ones keep their values).
    property string vTitle: ""
    property string vTitleColor: "black"
    property string vContent: ""
    property bool vInstructions: false
    property int vRows: 1
    property int vCols: 1
    property string vLine1: ""
    property string vLine2: ""
    property string vLine3: ""
    property string vLine4: ""
    property string vLine5: ""
    property string vImage1: ""
    property string vImage2: ""
    property string vImage3: ""
    property string vImage4: ""
    property string vHeader: ""
    property string vText: ""
    property string vImage: ""
    property real vImageScale: 1.0
    property bool vProgress: false
    property bool vClean: true
    property bool vHeating: false
    property bool vPaused: false
    property bool vFillLevel: false
    property string vLeftText: ""
    property string vLeftOperation: ""
    property bool vLeftVisible: false
    property bool vLeftEnabled: true
    property string vRightText: ""
    property string vRightOperation: ""
    property bool vRightVisible: false
    property bool vRightEnabled: true
    property alias txtReminderTitle: txtReminderTitle
    property alias txtReminderContent: txtReminderContent
    property alias txtFullScreenHeader: txtFullScreenHeader
    property alias txtFullScreenText: txtFullScreenText
    property alias imgError: imgError
    property alias itmCleaningInProgress: itmCleaningInProgress
    property alias itmAutoCleanFillLevelAnimation: itmAutoCleanFillLevelAnimation
    readonly property bool notReadyShown: notReadyOverlay.visible
    readonly property string notReadyReason: notReadyOverlay.reason

    signal sigButtonClicked(string action)
    signal sigInstructionPressed(int line)

    function engine(name, fallback) {
        return typeof BrewerCleaning !== "undefined" && BrewerCleaning !== null && BrewerCleaning[name] !== undefined
                ? BrewerCleaning[name] : fallback
    }
    function unit(name, fallback) {
        return typeof AutoClean !== "undefined" && AutoClean !== null && AutoClean[name] !== undefined ? AutoClean[name] : fallback
    }

    function viewDefaults() {
        return {
            title: "", titleColor: "black", content: "",
            lines: ["", "", "", "", ""], images: ["", "", "", ""], rows: 1, cols: 1, instructions: false,
            header: "", text: "", image: "", imageScale: 1.0,
            progress: false, clean: isClean, heating: false, paused: false,
            fillLevel: false, centered: "",
            left: { text: strUndefinedBtn, operation: "", visible: true, enabled: true },
            right: { text: strUndefinedBtn, operation: "", visible: false, enabled: true }
        }
    }
    function button(text, operation) { return { text: text, operation: operation || text, visible: true, enabled: true } }
    function noButton() { return { text: strUndefinedBtn, operation: "", visible: false, enabled: true } }

    function applyView(v) {
        var d = viewDefaults()
        for (var k in v)
            if (v[k] !== undefined)
                d[k] = v[k]
        if (d.left.operation === "")
            d.left.operation = d.left.text
        if (d.right.operation === "")
            d.right.operation = d.right.text
        while (d.lines.length < 5)
            d.lines.push("")
        while (d.images.length < 4)
            d.images.push("")
        view = d
        vTitle = d.title; vTitleColor = d.titleColor; vContent = d.content; vInstructions = d.instructions
        vRows = d.rows; vCols = d.cols
        vLine1 = d.lines[0]; vLine2 = d.lines[1]; vLine3 = d.lines[2]; vLine4 = d.lines[3]; vLine5 = d.lines[4]
        vImage1 = d.images[0]; vImage2 = d.images[1]; vImage3 = d.images[2]; vImage4 = d.images[3]
        vHeader = d.header; vText = d.text; vImage = d.image; vImageScale = d.imageScale
        vProgress = d.progress; vClean = d.clean; vHeating = d.heating; vPaused = d.paused; vFillLevel = d.fillLevel
        vLeftText = d.left.text; vLeftOperation = d.left.operation; vLeftVisible = d.left.visible === true; vLeftEnabled = d.left.enabled !== false
        vRightText = d.right.text; vRightOperation = d.right.operation; vRightVisible = d.right.visible === true
        vRightEnabled = d.right.enabled !== false
        centeredText = d.centered
    }

    function buttonColor(label) {
        if (label === strUndefinedBtn)
            return strUndefinedBtnColor
        if ([txtStartBtn, txtContinueBtn, txtNextBtn, txtDoneBtn, txtRefillBtn, txtDrainBtn].indexOf(label) >= 0)
            return "#2E8B3A"
        return "#C62828"
    }

    function pressed(which, b) {
        console.log(which + " Button Clicked-> careState: " + engine("careState", 0) + " text: " + b.textOnButton
                    + " operation: " + b.operation + " brewState: "
                    + (typeof ControlBoard !== "undefined" ? ControlBoard.brewState : ""))
        buttonRow.enabled = false
        tmrEnableButtons.restart()
        sigButtonClicked(b.operation)
    }

    function twoDigits(n) { return n < 10 ? "0" + n : "" + n }
    function minutesSeconds(ms) {
        var s = Math.max(0, Math.floor(ms / 1000))
        return twoDigits(Math.floor(s / 60)) + ":" + twoDigits(s % 60)
    }
    readonly property string remainingTimeText: intElapsedTime < intTotalTime ? minutesSeconds(intTotalTime - intElapsedTime) : "--:--"
    // The count of a procedure that has completed: down to zero, whatever
    // the estimate was.
    readonly property string remainingTimeDoneText: qsTr("Remaining time: ") + minutesSeconds(0)
    property bool boolShowElapsedTime: false
    onRemainingTimeTextChanged: boolShowElapsedTime = intTotalTime <= intElapsedTime
    Component.onCompleted: boolShowElapsedTime = intTotalTime <= intElapsedTime

    // The hot-water alert: the background flashes while the engine warns.
    readonly property bool dispenseAlert: Number(engine("cleaningDispenseAlert", 0)) !== 0
    onDispenseAlertChanged: {
        boolWarningBackground = dispenseAlert
        if (dispenseAlert)
            tmrFlash.restart()
        else
            tmrFlash.stop()
    }
    Timer {
        id: tmrFlash
        objectName: "tmrFlash"
        interval: 1000
        repeat: true
        onTriggered: itmtabContents.boolWarningBackground = !itmtabContents.boolWarningBackground
    }

    Timer {
        id: tmrEnableButtons
        objectName: "tmrEnableButtons"
        interval: 500
        repeat: true
        onTriggered: { buttonRow.enabled = true; stop() }
    }

    Item {
        id: contentArea
        anchors.fill: parent
        enabled: !notReadyOverlay.visible
        opacity: notReadyOverlay.visible ? 0.25 : 1.0

        // ---- Title and its text (start page, instruction views)
        Column {
            id: titleBlock
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
            spacing: 6
            visible: txtReminderTitle.text !== ""
            Text {
                id: txtReminderTitle
                objectName: "txtReminderTitle"
                width: parent.width
                text: itmtabContents.vTitle
                color: itmtabContents.vTitleColor
                font.pixelSize: itmtabContents.intTitlePointSize
                font.bold: true
                font.capitalization: itmtabContents.textCase
                wrapMode: Text.WordWrap
            }
            Rectangle { width: parent.width; height: 2; color: txtReminderTitle.color }
            Text {
                id: txtReminderContent
                objectName: "txtReminderContent"
                width: parent.width
                visible: text !== ""
                text: itmtabContents.vContent
                font.pixelSize: itmtabContents.intContentPointSize
                wrapMode: Text.WordWrap
            }
        }

        // ---- Instruction lines beside their pictures
        Item {
            id: instructionBlock
            objectName: "instructionBlock"
            visible: itmtabContents.vInstructions
            anchors { left: parent.left; right: parent.right; top: titleBlock.visible ? titleBlock.bottom : parent.top
                      bottom: buttonRow.top; margins: 20 }
            Column {
                id: instructionLines
                width: parent.width * 0.45
                spacing: 12
                Repeater {
                    model: 5
                    Text {
                        objectName: "txtInstructions" + (index + 1)
                        width: instructionLines.width
                        visible: [itmtabContents.vLine1, itmtabContents.vLine2, itmtabContents.vLine3, itmtabContents.vLine4, itmtabContents.vLine5][index] !== ""
                        text: "- " + [itmtabContents.vLine1, itmtabContents.vLine2, itmtabContents.vLine3, itmtabContents.vLine4, itmtabContents.vLine5][index]
                        color: index < 4 && itmtabContents.pressedInstruction === index + 1 ? itmtabContents.strHighlightColor : "black"
                        font.pixelSize: itmtabContents.intInstructionPointSize
                        wrapMode: Text.WordWrap
                        MouseArea {
                            anchors.fill: parent
                            enabled: index < 4
                            onClicked: itmtabContents.togglePressed(index + 1)
                        }
                    }
                }
            }
            Rectangle {
                id: rectImageInstructionsContainer
                objectName: "rectImageInstructionsContainer"
                anchors { left: instructionLines.right; leftMargin: 20; right: parent.right; top: parent.top; bottom: parent.bottom }
                color: "transparent"
                Grid {
                    id: gridInstructionImages
                    objectName: "gridInstructionImages"
                    anchors.centerIn: parent
                    rows: itmtabContents.vRows
                    columns: itmtabContents.vCols
                    spacing: 10
                    Repeater {
                        model: 4
                        Image {
                            objectName: "imgInstructions" + (index + 1)
                            visible: [itmtabContents.vImage1, itmtabContents.vImage2, itmtabContents.vImage3, itmtabContents.vImage4][index] !== ""
                            source: [itmtabContents.vImage1, itmtabContents.vImage2, itmtabContents.vImage3, itmtabContents.vImage4][index]
                            width: Math.min((rectImageInstructionsContainer.width - 10 * (gridInstructionImages.columns - 1)) / gridInstructionImages.columns,
                                            ((rectImageInstructionsContainer.height - 10 * (gridInstructionImages.rows - 1)) / gridInstructionImages.rows) * 1.5)
                            height: width / 1.5
                            fillMode: Image.PreserveAspectFit
                            sourceSize: Qt.size(360, 240)
                            Rectangle {
                                anchors.fill: parent
                                color: "transparent"
                                visible: itmtabContents.pressedInstruction === index + 1
                                border.color: itmtabContents.strHighlightColor
                                border.width: 5
                            }
                            MouseArea { anchors.fill: parent; onClicked: itmtabContents.togglePressed(index + 1) }
                        }
                    }
                }
            }
        }

        // ---- Full-screen header, text and picture
        Column {
            id: fullScreenBlock
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
            width: parent.width - 40
            spacing: 16
            visible: !itmtabContents.vProgress && (txtFullScreenHeader.text !== "" || txtFullScreenText.text !== "" || imgError.source != "")
            Text {
                id: txtFullScreenHeader
                objectName: "txtFullScreenHeader"
                width: parent.width
                visible: text !== ""
                text: itmtabContents.vHeader
                font.pixelSize: itmtabContents.intHeaderPointSize
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Text {
                id: txtFullScreenText
                objectName: "txtFullScreenText"
                width: parent.width
                visible: text !== ""
                text: itmtabContents.vText
                font.pixelSize: itmtabContents.intFullScreenTextPointSize
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Image {
                id: imgError
                objectName: "imgError"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: source != ""
                source: itmtabContents.vImage
                width: 360 * itmtabContents.vImageScale
                height: 240 * itmtabContents.vImageScale
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(360, 240)
            }
        }

        // ---- Progress of a clean or a rinse
        Item {
            id: itmCleaningInProgress
            objectName: "itmCleaningInProgress"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttonRow.top; margins: 10 }
            visible: itmtabContents.vProgress
            property bool boolClean: itmtabContents.vClean
            property bool boolHeating: itmtabContents.vHeating
            Column {
                anchors.fill: parent
                spacing: 8
                CleaningWarningLabel {
                    id: progressWarning
                    width: parent.width
                    height: 200
                    boolWarningBackground: itmtabContents.boolWarningBackground
                    strWarningStatement: (itmtabContents.isClean ? qsTr("Cleaning in Progress") : qsTr("Rinsing in Progress"))
                                         + "\n" + qsTr("HOT WATER WILL DISPENSE WHEN FLASHING")
                }
                Text {
                    objectName: "txtProgressHeader"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: itmtabContents.intTitlePointSize
                    font.bold: true
                    text: itmtabContents.vPaused ? (itmtabContents.isClean ? qsTr("Cleaning Paused...") : qsTr("Rinsing Paused..."))
                          : (itmCleaningInProgress.boolHeating ? qsTr("Heating")
                             : (itmCleaningInProgress.boolClean ? qsTr("Cleaning") : qsTr("Rinsing"))) + " - " + itmtabContents.strPleaseWait
                }
                Rectangle {
                    objectName: "progressBar"
                    width: parent.width - 80
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 30
                    radius: 6
                    color: "#D8D4CE"
                    border.color: "#211E16"
                    Rectangle {
                        objectName: "progressBarFill"
                        width: parent.width * Math.max(0, Math.min(1.01, itmtabContents.progressShown)) / 1.01
                        height: parent.height
                        radius: 6
                        color: "#2E8B3A"
                    }
                }
                Text {
                    objectName: "txtElapsedTime"
                    visible: itmtabContents.boolShowElapsedTime
                    width: parent.width; horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: itmtabContents.intContentPointSize
                    text: qsTr("Elapsed Time: ") + itmtabContents.minutesSeconds(itmtabContents.intElapsedTime)
                }
                Text {
                    objectName: "txtRemainingTime"
                    width: parent.width; horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: itmtabContents.intContentPointSize
                    text: qsTr("Remaining time: ") + itmtabContents.remainingTimeText
                }
                Text {
                    objectName: "txtTotalTime"
                    visible: false
                    text: qsTr("Last cleaning time: ") + itmtabContents.minutesSeconds(itmtabContents.intTotalTime)
                }
                Text {
                    width: parent.width; horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: itmtabContents.intContentPointSize
                    font.bold: true
                    text: qsTr("Do not open the door during the cleaning cycle!")
                }
                Text {
                    objectName: "txtDebug"
                    visible: itmtabContents.engine("debugMode", false) === true
                    font.pixelSize: 16
                    text: itmtabContents.engine("careStateName", "") + "  " + "Piston Pos: "
                          + (typeof ControlBoard !== "undefined" ? Number(ControlBoard.pistonPositionCounts).toFixed(1) : "")
                }
            }
        }

        // ---- Fill level of the cleaner tank, or the busy picture
        Item {
            id: itmAutoCleanFillLevelAnimation
            objectName: "itmAutoCleanFillLevelAnimation"
            visible: itmtabContents.vFillLevel
            anchors { horizontalCenter: parent.horizontalCenter; top: fullScreenBlock.visible ? fullScreenBlock.bottom : parent.top; topMargin: 20 }
            width: 300; height: 300
            readonly property bool refilling: itmtabContents.unit("refillingActive", false) === true
            Loader {
                id: fillLevelLoader
                anchors.fill: parent
                active: itmAutoCleanFillLevelAnimation.visible && itmAutoCleanFillLevelAnimation.refilling
                sourceComponent: tankComponent
            }
            // A dark disc under the white busy picture: the page is white.
            Rectangle {
                objectName: "swirlDisc"
                anchors.centerIn: parent
                visible: swirl.visible
                width: 250; height: 250; radius: 125
                color: "#3A3632"
            }
            Image {
                id: swirl
                objectName: "imgSwirl"
                anchors.centerIn: parent
                visible: !itmAutoCleanFillLevelAnimation.refilling
                source: "qrc:/images/SwirlWhite.png"
                width: 220; height: 220
                sourceSize: Qt.size(220, 220)
                RotationAnimation on rotation {
                    running: itmtabContents.vFillLevel && !itmAutoCleanFillLevelAnimation.refilling
                    from: 0; to: 360; duration: 10000; loops: Animation.Infinite
                }
            }
            Rectangle {
                anchors.centerIn: parent
                visible: !itmAutoCleanFillLevelAnimation.refilling && itmtabContents.centeredText !== ""
                width: centeredLabel.implicitWidth + 30
                height: centeredLabel.implicitHeight + 16
                color: "white"
                Text {
                    id: centeredLabel
                    objectName: "txtCenteredText"
                    anchors.centerIn: parent
                    text: itmtabContents.centeredText
                    color: itmtabContents.centeredTextColor
                    font.pixelSize: itmtabContents.centeredTextSize
                    font.bold: true
                }
            }
        }
        Component {
            id: tankComponent
            Column {
                spacing: 6
                // The tank drawing of the clean-in-place screens when it is built.
                Loader {
                    id: tankLoader
                    width: 300; height: 260
                    Component.onCompleted: {
                        var c = Qt.createComponent(Qt.resolvedUrl("AutoCleanFillLevel.qml"), Component.PreferSynchronous)
                        if (c.status === Component.Ready)
                            setSource(Qt.resolvedUrl("AutoCleanFillLevel.qml"), { showLevel: false, boolGraphicMode: false })
                        else
                            sourceComponent = plainTank
                    }
                }
                Text { objectName: "txtCleanerLevel"; text: qsTr("Cleaner Level"); font.pixelSize: 22; anchors.horizontalCenter: parent.horizontalCenter }
            }
        }
        Component {
            id: plainTank
            Rectangle {
                border.color: "#211E16"; border.width: 4; radius: 10; color: "white"
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
                    height: (parent.height - 12) * Math.max(0, Math.min(1, Number(itmtabContents.unit("tankVolFillPercent", 0)) / 100))
                    color: "#43A047"; radius: 6
                }
            }
        }

        // ---- The two buttons
        Row {
            id: buttonRow
            objectName: "buttonRow"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            spacing: 40
            opacity: enabled ? 1.0 : 0.25
            Repeater {
                model: 2
                Rectangle {
                    id: opButton
                    objectName: index === 0 ? "bOperationLeft" : "bOperationRight"
                    property string textOnButton: index === 0 ? itmtabContents.vLeftText : itmtabContents.vRightText
                    property string operation: index === 0 ? itmtabContents.vLeftOperation : itmtabContents.vRightOperation
                    visible: index === 0 ? itmtabContents.vLeftVisible : itmtabContents.vRightVisible
                    enabled: index === 0 ? itmtabContents.vLeftEnabled : itmtabContents.vRightEnabled
                    opacity: enabled ? 1.0 : 0.5
                    width: Math.max(260, label.implicitWidth + 40)
                    height: itmtabContents.intButtonHeight
                    radius: 10
                    color: itmtabContents.buttonColor(textOnButton)
                    border.color: "black"
                    border.width: 1
                    Text {
                        id: label
                        anchors.centerIn: parent
                        text: opButton.textOnButton
                        color: "white"
                        font.pixelSize: 28
                        font.bold: true
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: itmtabContents.pressed(index === 0 ? "bOperationLeft" : "bOperationRight", opButton)
                    }
                }
            }
        }
    }

    // A page that opens resets the engine only where nothing runs: idle,
    // completion and the waiting rinse. Under a running procedure (the
    // power-up chamber rinse) the page follows the state as it is.
    function resetIfNothingRuns() {
        var n = Number(engine("careState", 0))
        if (n === 0 || n === 146 || (n >= 160 && n <= 162))
            BrewerCleaning.resetState()
        else
            console.log("Care page opened in state " + engine("careStateName", "") + ": followed, not reset")
    }

    function togglePressed(line) {
        pressedInstruction = pressedInstruction === line ? 0 : line
        sigInstructionPressed(line)
    }

    // ---- The system-not-ready overlay, checked only while the engine is idle.
    function ioCommunicating() {
        if (typeof SysMonitor !== "undefined" && SysMonitor !== null && SysMonitor.isIOCommunicating !== undefined)
            return SysMonitor.isIOCommunicating === true
        return typeof ControlBoard !== "undefined" && ControlBoard.connectedStatus === true
    }
    function notReadyCheck() {
        if (!notReadyCheckEnabled || Number(engine("careState", 0)) !== 0)
            return ""
        if (!ioCommunicating())
            return qsTr("No Communication with I/O Circuit Board")
        if (typeof ControlBoard !== "undefined" && ControlBoard.hvioConnectedStatus !== true)
            return qsTr("No Communication with HV I/O Circuit Board")
        if (typeof ControlBoard !== "undefined" && typeof ControlBoard.tanksFillTimeTooLong === "function" && ControlBoard.tanksFillTimeTooLong())
            return qsTr("Fill Time Too Long error")
        return ""
    }
    Timer {
        id: tmrEnableOverall
        objectName: "tmrEnableOverall"
        interval: 250
        repeat: true
        running: true
        triggeredOnStart: true
        onTriggered: notReadyOverlay.reason = itmtabContents.notReadyCheck()
    }
    Rectangle {
        id: notReadyOverlay
        objectName: "notReadyOverlay"
        property string reason: ""
        anchors.fill: parent
        visible: reason !== ""
        color: Qt.rgba(0.5, 0.5, 0.5, 0.5)
        MouseArea { anchors.fill: parent }
        Text {
            objectName: "txtNotReady"
            anchors.centerIn: parent
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 32
            font.bold: true
            text: (itmtabContents.isClean ? qsTr("Unable to Perform Cleaning:") : qsTr("Unable to Perform Rinsing:")) + "\n" + notReadyOverlay.reason
        }
    }
}
