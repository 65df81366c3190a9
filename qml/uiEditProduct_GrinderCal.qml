// Grinder calibration of the current product, the content of the nested
// full-screen popup opened from the product editor: a timed test grind of
// one grinder position, the operator weighs the grounds and enters the
// weight (directly or as the mean of up to three weighings), and the weight
// divided by the grind time becomes the position's grind rate.
import QtQuick 2.12
import ControlBoard_c 1.0
import "Components"

Rectangle {
    id: page
    objectName: "uiEditProduct_GrinderCal"
    width: 1280
    height: 560
    color: "white"

    readonly property real calGrindTime: 3          // seconds of the test grind
    readonly property int calWatchdogTicks: 45      // ticks of the watchdog timer
    property int tickInterval: 1000                 // one watchdog tick
    readonly property int averageDecimals: 1
    readonly property var positions: ["Left", "Center", "Right"]

    readonly property bool hasBoard: typeof ControlBoard !== "undefined"
    readonly property bool hasProduct: typeof CurrentProduct !== "undefined" && CurrentProduct !== null
    readonly property var popup: typeof nestedFullScreenPopup !== "undefined" ? nestedFullScreenPopup : null
    readonly property var numberPad: typeof myNumberPad !== "undefined" ? myNumberPad : null
    readonly property var dialog: typeof genericDialogBox !== "undefined" ? genericDialogBox : null

    property int selectedPosition: 0
    property int watchdogCount: 0
    readonly property bool calibrating: watchdogTimer.running
    property var scratchpad: [0.0, 0.0, 0.0]
    property real scratchpadAverage: 0.0
    readonly property string scratchpadAverageText: scratchpadAverage.toFixed(averageDecimals)
    readonly property bool applyActive: scratchpadAverageText !== (0).toFixed(averageDecimals)
    // A number text with the display language's decimal point.
    readonly property string decimalPoint: typeof LocaleClass !== "undefined" && LocaleClass.decimalPoint ? LocaleClass.decimalPoint : "."
    function localDecimal(text) { return text.replace(".", decimalPoint) }
    property bool startEnabled: false
    property bool selectedGrinderFault: false
    property string startText: qsTr("Start")
    readonly property int calState: hasBoard ? ControlBoard.grinderCalState : ControlBoard_c.GRINDER_CAL_IDLE
    // The grind rates of the product, by position.
    readonly property var grindRates: hasProduct ? CurrentProduct.grindRate : [0, 0, 0]

    signal popupShown()
    signal popupHidden()
    signal killParent()

    function positionName(position) { return positions[position] }
    function positionText(position) {
        return position === 0 ? qsTr("Left") : position === 1 ? qsTr("Center") : qsTr("Right")
    }
    function rateOf(position) {
        var rates = grindRates
        var i = rateIndex(position)
        return rates && i < rates.length ? Number(rates[i]) : 0
    }
    function rateIndex(position) {
        return hasProduct ? CurrentProduct.getGrindRateIndex(positionName(position)) : position
    }

    // The weight limits of the number pads. A limit that is not configured
    // reads 0; a weight of 0 (or less) would store a grind rate of 0, which
    // later divides a grind weight, so the lowest weight the pads take is
    // the smallest weight they can show.
    readonly property real smallestWeight: Math.pow(10, -averageDecimals)
    readonly property real weightMin: Math.max(hasBoard ? ControlBoard.grinderCalWeightMinGet() : 0, smallestWeight)
    readonly property real weightMax: hasBoard ? ControlBoard.grinderCalWeightMaxGet() : 0

    function statusText(state) {
        switch (state) {
        case ControlBoard_c.GRINDER_CAL_IDLE: return qsTr("Idle")
        case ControlBoard_c.GRINDER_CAL_GRINDER_ON_WAIT: return qsTr("Grinder Starting...")
        case ControlBoard_c.GRINDER_CAL_GRINDER_ON: return qsTr("Grinding...")
        case ControlBoard_c.GRINDER_CAL_PISTON_GO_TO_PUSH_OUT_WAIT:
        case ControlBoard_c.GRINDER_CAL_PISTON_GO_TO_PUSH_OUT: return qsTr("Compressing Coffee...")
        case ControlBoard_c.GRINDER_CAL_PISTON_GO_HOME_WAIT: return qsTr("Finishing Calibration") + "\n" + qsTr("Please Wait...")
        case ControlBoard_c.GRINDER_CAL_PAUSED: return qsTr("Calibration Paused...") + "\n" + qsTr("Press 'Resume' to Continue")
        default: return "GRINDER_CAL_STATE_MAX"
        }
    }

    function instructionText() {
        return [qsTr("1. Ensure there is a cup or catch container in place"),
                qsTr("    to catch the spent grounds from the brew chamber."),
                qsTr("2. Press Start and allow the unit to"),
                qsTr("    dispense."),
                qsTr("3. When complete, measure and enter the"),
                qsTr("    weight in the scratchpad."),
                qsTr("4. Repeat 3 times."),
                qsTr("5. Enter the Average Coffee Weight."),
                qsTr("    NOTE:  The calibration value for each grinder is unique.")].join("\n")
    }

    function grinderFault(position) { return hasBoard && !ControlBoard.grinderIsOk(position) }

    function updateStartButton() {
        if (!hasBoard || selectedGrinderFault) {
            startEnabled = false
            return
        }
        if (ControlBoard.grinderCalState === ControlBoard_c.GRINDER_CAL_IDLE)
            startEnabled = ControlBoard.grinderCalIsReady()
        else
            startEnabled = ControlBoard.connectedStatus && ControlBoard.doorStatus === ControlBoard_c.DOOR_STATUS_CLOSED
                    && ControlBoard.dripTrayStatus === ControlBoard_c.DRIP_TRAY_STATUS_INSTALLED
    }

    // A faulty grinder of the selected position: no start, a running
    // calibration ends on the next tick, and the grinder is stopped.
    function checkGrinder(position) {
        var fault = grinderFault(position)
        if (position === selectedPosition)
            selectedGrinderFault = fault
        if (!fault) {
            // A fault that cleared gives the start button back.
            if (position === selectedPosition && !startEnabled)
                updateStartButton()
            return
        }
        if (position === selectedPosition) {
            startEnabled = false
            if (calibrating)
                watchdogCount = 1
        }
        ControlBoard.grinderCalStop(position)
    }

    function selectPosition(position) {
        if (calibrating || position === selectedPosition)
            return
        selectedPosition = position
        scratchpad = [0.0, 0.0, 0.0]
        updateAverage()
        checkGrinder(position)
        updateStartButton()
    }

    function updateAverage() {
        var sum = 0
        var count = 0
        for (var i = 0; i < scratchpad.length; ++i) {
            if (scratchpad[i] > 0) {
                sum += scratchpad[i]
                ++count
            }
        }
        scratchpadAverage = count > 0 ? sum / count : 0.0
    }

    function setScratchpad(index, weight) {
        var s = scratchpad.slice()
        s[index] = weight
        scratchpad = s
        updateAverage()
    }

    // The rate is kept to 3 decimals of a gram per second.
    function setRate(position, weight) {
        if (!hasProduct || !(weight > 0))
            return
        var rate = Math.round(Number(weight.toFixed(3)) / calGrindTime * 1000) / 1000
        CurrentProduct.setGrindRate(positionName(position), rate)
        if (popup)
            popup.changeOkBtnToSave()
    }

    function applyAverage(all) {
        if (!applyActive)
            return
        var weight = Number(scratchpadAverageText)
        if (all) {
            for (var p = 0; p < positions.length; ++p)
                setRate(p, weight)
        } else {
            setRate(selectedPosition, weight)
        }
    }

    function startPressed() {
        if (!hasBoard)
            return
        if (!calibrating) {
            if (selectedPosition < 0 || selectedPosition >= positions.length)
                return
            if (popup)
                popup.hideButtons()
            startText = qsTr("Stop")
            watchdogCount = calWatchdogTicks
            watchdogTimer.start()
            ControlBoard.grinderCalStart(selectedPosition, calGrindTime)
        } else if (ControlBoard.grinderCalState === ControlBoard_c.GRINDER_CAL_PAUSED) {
            ControlBoard.grinderCalResume()
            startText = qsTr("Stop")
        } else {
            ControlBoard.grinderCalPause()
            startText = qsTr("Resume")
        }
    }

    function resetPage() {
        watchdogTimer.stop()
        watchdogCount = 0
        if (popup)
            popup.showButtons()
        startText = qsTr("Start")
        updateStartButton()
    }

    function watchdogTick() {
        if (hasBoard && ControlBoard.grinderCalState === ControlBoard_c.GRINDER_CAL_PAUSED)
            return
        watchdogCount -= 1
        if (watchdogCount <= 0)
            resetPage()
    }

    // A door opened or the drip tray taken out pauses a running calibration.
    function checkPause() {
        if (!calibrating || ControlBoard.grinderCalState === ControlBoard_c.GRINDER_CAL_PAUSED)
            return
        if (ControlBoard.doorStatus === ControlBoard_c.DOOR_STATUS_OPEN
                || ControlBoard.dripTrayStatus === ControlBoard_c.DRIP_TRAY_STATUS_REMOVED) {
            ControlBoard.grinderCalPause()
            startText = qsTr("Resume")
        }
    }

    function stopGrinderIfRunning() {
        if (calibrating) {
            ControlBoard.grinderCalStop(selectedPosition)
            resetPage()
        }
    }

    // The popup's protocol.
    function checkBadData() { return false }
    function saveChanges() {
        stopGrinderIfRunning()
        if (typeof ProductController !== "undefined" && ProductController.modified)
            ProductController.saveModified()
    }
    function checkUnsavedChanges() {
        stopGrinderIfRunning()
        if (typeof ProductController === "undefined" || !ProductController.modified || !dialog)
            return false
        dialog.titleBarColor = "yellow"
        dialog.buttonMode = dialog.modeYesNo
        dialog.eventDialogBox(qsTr("Unsaved Changes"), qsTr("Are you sure you want to cancel your changes?"), "unsavedChanges", true)
        page.popupShown()
        return true
    }
    function discardChanges() {
        stopGrinderIfRunning()
        if (typeof ProductController !== "undefined" && ProductController.modified)
            ProductController.discardModified()
    }

    Timer {
        id: watchdogTimer
        interval: page.tickInterval
        repeat: true
        onTriggered: page.watchdogTick()
    }

    function doorOrTrayChanged() { checkPause(); updateStartButton() }
    function grinderChanged() { checkGrinder(selectedPosition) }
    function calibrationStepChanged() {
        if (calibrating && ControlBoard.grinderCalState === ControlBoard_c.GRINDER_CAL_IDLE)
            resetPage()
    }
    function dialogAccepted(eventId) {
        if (eventId !== "unsavedChanges")
            return
        discardChanges()
        popupHidden()
        killParent()
    }
    function dialogCancelled() {
        if (dialog.eventId === "unsavedChanges")
            popupHidden()
    }
    // The machine model's signals and the page's handlers.
    readonly property var boardConnections: hasBoard ? [
        [ControlBoard.signalDoorStatusChanged, doorOrTrayChanged],
        [ControlBoard.signalDripTrayStatusChanged, doorOrTrayChanged],
        [ControlBoard.signalPistonMachineStatusChanged, updateStartButton],
        [ControlBoard.signalHopperDetectStatusChanged, updateStartButton],
        [ControlBoard.signalSwiperErrorStatusChanged, updateStartButton],
        [ControlBoard.signalIOConnectedStatusChanged, updateStartButton],
        [ControlBoard.signalGrinderStatusChanged, grinderChanged],
        [ControlBoard.signalGrinderErrorStatusChanged, grinderChanged],
        [ControlBoard.signalGrinderCalStateChanged, calibrationStepChanged]
    ] : []
    function connectAll(on) {
        for (var i = 0; i < boardConnections.length; ++i) {
            if (on)
                boardConnections[i][0].connect(boardConnections[i][1])
            else
                boardConnections[i][0].disconnect(boardConnections[i][1])
        }
        if (!dialog)
            return
        if (on) {
            dialog.dialogAccepted.connect(dialogAccepted)
            dialog.dialogCancelled.connect(dialogCancelled)
        } else {
            dialog.dialogAccepted.disconnect(dialogAccepted)
            dialog.dialogCancelled.disconnect(dialogCancelled)
        }
    }

    Component.onCompleted: {
        connectAll(true)
        for (var p = 0; p < positions.length; ++p)
            checkGrinder(p)
        updateStartButton()
    }
    Component.onDestruction: {
        connectAll(false)
        if (calibrating && hasBoard)
            ControlBoard.grinderCalStop(selectedPosition)
    }

    // Left half: position tabs (only the selected one while a calibration
    // runs), start button, warning, instructions or the calibration status.
    Item {
        id: leftHalf
        objectName: "grinderCalLeftHalf"
        x: 30; y: 20
        width: 620; height: parent.height - 40

        Row {
            id: tabs
            spacing: 12
            Repeater {
                model: 3
                Rectangle {
                    objectName: "grinderCalTab_" + page.positionName(index)
                    width: 196; height: 64
                    radius: 8
                    enabled: !page.calibrating || index === page.selectedPosition
                    opacity: enabled ? 1.0 : 0.4
                    color: index === page.selectedPosition ? "#1A1A1A" : "#EDEAE5"
                    border.color: "#1A1A1A"
                    border.width: 2
                    Text {
                        anchors.centerIn: parent
                        text: page.positionText(index)
                        color: index === page.selectedPosition ? "white" : "#1A1A1A"
                        font.pixelSize: 26
                        font.bold: true
                    }
                    MouseArea { anchors.fill: parent; onClicked: page.selectPosition(index) }
                }
            }
        }

        Row {
            id: startRow
            anchors { top: tabs.bottom; topMargin: 24 }
            spacing: 24
            NavigationButton {
                id: startButton
                objectName: "grinderCalStart"
                width: 220; height: 80
                color: "#1A1A1A"
                borderColor: "#1A1A1A"
                boldText: true
                textOnButton: page.startText
                enabled: page.startEnabled
                onClicked: page.startPressed()
            }
            Text {
                id: warning
                objectName: "grinderCalWarning"
                anchors.verticalCenter: startButton.verticalCenter
                width: 370
                color: "red"
                font.pixelSize: 22
                font.bold: true
                wrapMode: Text.WordWrap
                text: page.startEnabled ? qsTr("WARNING!") + "\n" + qsTr("Pressing Start Will Start Calibration!")
                                        : page.selectedGrinderFault ? qsTr("Grinder Error") + "\n" + qsTr("See Active Notice(s) screen.")
                                                                    : ""
            }
        }

        Text {
            id: instruction
            objectName: page.calibrating ? "grinderCalStatus" : "grinderCalInstruction"
            anchors { top: startRow.bottom; topMargin: 24; left: parent.left; right: parent.right }
            text: page.calibrating ? page.statusText(page.calState) : page.instructionText()
            color: "#2B2B2B"
            font.pixelSize: page.calibrating ? 34 : 21
            font.bold: page.calibrating
            wrapMode: Text.NoWrap
            // The lines as written, drawn smaller where one is longer than
            // the half (the French first line).
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            lineHeight: 1.1
        }
    }

    Rectangle {
        x: 670; y: 20
        width: 2; height: parent.height - 40
        color: "#C2B59B"
    }

    // Right half: the average coffee weight and the scratchpad; out of use
    // while a calibration runs.
    Item {
        id: rightHalf
        objectName: "grinderCalRightHalf"
        x: 700; y: 20
        width: 550; height: parent.height - 40
        enabled: !page.calibrating
        opacity: enabled ? 1.0 : 0.4

        Column {
            spacing: 10
            Row {
                spacing: 20
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 290
                    text: qsTr("Average Coffee Weight")
                    font.pixelSize: 24
                    font.bold: true
                    color: "#2B2B2B"
                    wrapMode: Text.WordWrap
                }
                TextInputWNumberPad {
                    id: averageWeight
                    objectName: "grinderCalAverageWeight"
                    width: 220; height: 60
                    numberPadObject: page.numberPad
                    dataName: qsTr("Average Coffee Weight")
                    dataValue: page.rateOf(page.selectedPosition) * page.calGrindTime
                    dataFloat: true
                    dataPrecision: 1
                    dataMin: page.weightMin
                    dataMax: page.weightMax
                    dataUnits: qsTr("grams")
                    onDataValueEditComplete: {
                        page.setRate(page.selectedPosition, value)
                        dataValue = Qt.binding(function() { return page.rateOf(page.selectedPosition) * page.calGrindTime })
                    }
                }
            }
            Text {
                objectName: "grinderCalRate"
                text: qsTr("Calculated Grind Rate: ~") + " " + page.localDecimal(page.rateOf(page.selectedPosition).toFixed(1)) + " " + qsTr("grams/second")
                font.pixelSize: 22
                color: "#2B2B2B"
            }
            Item { width: 1; height: 10 }
            Text {
                text: qsTr("Scratchpad")
                font.pixelSize: 24
                font.bold: true
                color: "#2B2B2B"
            }
            Repeater {
                model: 3
                Row {
                    spacing: 20
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 120
                        text: index === 0 ? qsTr("1st") : index === 1 ? qsTr("2nd") : qsTr("3rd")
                        font.pixelSize: 22
                        color: "#2B2B2B"
                    }
                    TextInputWNumberPad {
                        objectName: "grinderCalScratch_" + index
                        width: 200; height: 52
                        numberPadObject: page.numberPad
                        dataName: qsTr("Scratchpad")
                        dataValue: page.scratchpad[index]
                        dataFloat: true
                        dataPrecision: 1
                        dataMin: page.weightMin
                        dataMax: page.weightMax
                        dataUnits: qsTr("gm")
                        onDataValueEditComplete: {
                            page.setScratchpad(index, value)
                            dataValue = Qt.binding(function() { return page.scratchpad[index] })
                        }
                    }
                }
            }
            Row {
                spacing: 20
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 120
                    text: qsTr("Average")
                    font.pixelSize: 22
                    font.bold: true
                    color: "#2B2B2B"
                }
                Text {
                    objectName: "grinderCalScratchAverage"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    horizontalAlignment: Text.AlignHCenter
                    text: page.localDecimal(page.scratchpadAverageText)
                    font.pixelSize: 28
                    font.bold: true
                    color: "#2B2B2B"
                }
            }
            Row {
                spacing: 20
                NavigationButton {
                    objectName: "grinderCalApply"
                    width: 250; height: 64
                    color: "#1A1A1A"
                    borderColor: "#1A1A1A"
                    enabled: page.applyActive
                    textOnButton: page.selectedPosition === 0 ? qsTr("Apply to Left")
                                : page.selectedPosition === 1 ? qsTr("Apply to Center") : qsTr("Apply to Right")
                    onClicked: page.applyAverage(false)
                }
                NavigationButton {
                    objectName: "grinderCalApplyAll"
                    width: 250; height: 64
                    color: "#1A1A1A"
                    borderColor: "#1A1A1A"
                    enabled: page.applyActive
                    textOnButton: qsTr("Apply To All")
                    onClicked: page.applyAverage(true)
                }
            }
        }
    }
}
