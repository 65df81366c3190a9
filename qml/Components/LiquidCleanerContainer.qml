import QtQuick 2.12
import ControlBoard_c 1.0

// The operator's and the technician's refill, reclaim and drain of the
// onboard cleaner tank, step by step on the step panel. Before a start the
// container offers the procedures and the start view of the chosen one;
// while a procedure it started runs, its view state is the manager's status
// name (stateStatusEnumName of stateStatusGet), refreshed on every status
// change and by a timer. A cover hides everything while the I/O board is
// lost, the piston motor does not answer, or (outside a run) the door is open.
Item {
    id: screen
    objectName: "liquidCleanerContainer"
    anchors.fill: parent

    readonly property bool hasManager: typeof AutoClean !== "undefined" && AutoClean !== null
    readonly property bool hasBoard: typeof ControlBoard !== "undefined" && ControlBoard !== null

    property bool showRefill: true
    property bool showReclaim: true
    property bool showDrain: true
    // Straight to one procedure's start view, without the selection.
    property bool showRefillStart: false
    property bool showDrainStart: false
    property int intButtonWidth: 300
    property int intButtonHeight: 80
    property int intButtonRadius: 10
    property int textCase: Font.MixedCase
    property bool primaryButtonLeft: true
    property string colorStart: "green"
    property string colorPause: "red"
    property string colorNext: "green"
    property string colorCancel: "red"
    property string colorContinue: "green"
    property string colorExit: "#cccccc"
    property string colorDone: "green"
    property string colorMenuButton: "#cccccc"
    property string colorBackground: "gray"
    property bool darkBackground: true
    property bool useInProgress: true
    property bool showEngineeringMsgs: false
    // The procedure chosen: a refill (else a reclaim or a drain).
    property bool boolRefill: false
    property string procedure: ""

    // A procedure started here is followed to its end.
    property bool followRun: false
    // Next or Continue pressed before the procedure waits for it: taken
    // once it does (an early resume would end the procedure).
    property bool resumePending: false
    property bool lastRunSucceeded: true
    // The run followed here was cancelled by the operator.
    property bool runCancelled: false

    signal disableAllNavigationButtons()
    signal enableAllNavigationButtons()
    signal signalStateReset()

    readonly property bool running: hasManager && AutoClean.running === true
    readonly property bool boardConnected: hasBoard && ControlBoard.connectedStatus === true
    readonly property bool pistonCommFailure: hasBoard && ControlBoard.pistonError === ControlBoard_c.PISTON_ERROR_COMM_FAIL
    readonly property bool doorOpen: hasBoard && ControlBoard.doorStatus === ControlBoard_c.DOOR_STATUS_OPEN
    readonly property bool metric: typeof LocaleClass !== "undefined" && LocaleClass.measurementUnits === 1
    readonly property string coverText: !boardConnected ? qsTr("IO CONTROL BOARD COMMUNICATION ERROR")
                                        : pistonCommFailure ? qsTr("Piston Motor Communication Failure")
                                        : doorOpen && !followRun ? qsTr("Door Open - Close to continue") : ""

    function startView() {
        if (showRefillStart)
            return "REFILL_SELECTED"
        if (showDrainStart)
            return "DRAIN_SELECTED"
        return "MENU"
    }

    function reclaimDescription() {
        if (hasManager && AutoClean.underCounterRefill === true)
            return qsTr("Empty internal container into the under counter container")
        return qsTr("Empty internal container into a container") + " "
                + (metric ? qsTr("that can hold 2 liters of liquid.") : qsTr("that can hold a half gallon of liquid."))
    }

    function title() {
        if (procedure === "reclaim")
            return qsTr("Reclaim Cleaner Container")
        if (procedure === "drain")
            return qsTr("Drain Cleaner Container")
        return qsTr("Refill Cleaner Container")
    }

    // The panel back to its defaults, then the view's own settings.
    function clearPanel() {
        var p = panel
        p.textInstruct = ""
        p.imageInstruction = ""
        p.imgInstructionText = ""
        p.useLevelAnimation = false
        p.showBusyIndicator = false
        p.centeredText = ""
        p.showStatus = false
        p.showError = false
        p.primaryButtonText = ""
        p.centerButtonText = ""
        p.secondaryButtonText = ""
        p.primaryButtonNextState = ""
        p.centerButtonNextState = ""
        p.secondaryButtonNextState = ""
        p.topButtonText = ""
        p.middleButtonText = ""
        p.bottomButtonText = ""
        p.topButtonDescription = ""
        p.middleButtonDescription = ""
        p.bottomButtonDescription = ""
    }
    function buttons(primary, primaryColor, primaryNext, secondary, secondaryColor, secondaryNext) {
        panel.primaryButtonText = primary
        panel.primaryButtonColor = primaryColor
        panel.primaryButtonNextState = primaryNext
        panel.secondaryButtonText = secondary === undefined ? "" : secondary
        panel.secondaryButtonColor = secondaryColor === undefined ? colorCancel : secondaryColor
        panel.secondaryButtonNextState = secondaryNext === undefined ? "" : secondaryNext
    }
    function progress(instruct, centred) {
        panel.textInstruct = instruct
        panel.centeredText = centred
        panel.showBusyIndicator = true
        panel.showStatus = showEngineeringMsgs
        panel.showError = true
        if (useInProgress)
            buttons(qsTr("Pause"), colorPause, "PAUSE")
    }
    function exitButtonNext() { return followRun ? "CANCEL" : "EXIT" }

    // The view of a state name: a selection or start view, an action, or
    // the view of a status.
    function applyView(name) {
        clearPanel()
        switch (name) {
        case "MENU":
            procedure = ""
            if (showRefill) {
                panel.topButtonText = qsTr("Refill")
                panel.topButtonNextState = "REFILL_SELECTED"
                panel.topButtonDescription = qsTr("Fill internal cleaner container.")
            }
            if (showReclaim) {
                panel.middleButtonText = qsTr("Reclaim")
                panel.middleButtonNextState = "RECLAIM_SELECTED"
                panel.middleButtonDescription = reclaimDescription()
            }
            if (showDrain) {
                panel.bottomButtonText = qsTr("Drain")
                panel.bottomButtonNextState = "DRAIN_SELECTED"
                panel.bottomButtonDescription = qsTr("Empty internal container down the drain.")
            }
            return
        case "REFILL_SELECTED":
        case "RECLAIM_SELECTED":
        case "DRAIN_SELECTED":
            procedure = name === "REFILL_SELECTED" ? "refill" : name === "RECLAIM_SELECTED" ? "reclaim" : "drain"
            boolRefill = procedure === "refill"
            panel.textInstruct = title()
            var full = hasManager && AutoClean.onboardTankFull === true
            var empty = hasManager && AutoClean.onboardTankEmpty === true
            var back = startView() === "MENU" ? qsTr("Exit") : ""
            if ((boolRefill && full) || (!boolRefill && empty)) {
                // A full container is a good state: its level, no warning.
                if (boolRefill)
                    panel.useLevelAnimation = true
                else
                    panel.imageInstruction = "qrc:/images/warning.png"
                panel.imgInstructionText = boolRefill ? qsTr("Liquid Cleaner Container Full") : qsTr("Liquid Cleaner Container Empty!")
                buttons(back, colorExit, "EXIT")
                return
            }
            panel.imageInstruction = "qrc:/images/cleaning/AutoClean/FullBottle.png"
            panel.imgInstructionText = boolRefill ? qsTr("Have cleaner available and press Start to begin.")
                                                  : procedure === "reclaim" ? reclaimDescription()
                                                                            : qsTr("Empty internal container down the drain.")
            buttons(qsTr("Start"), colorStart, "START", back, colorExit, "EXIT")
            return
        case "FINISHED":
            panel.textInstruct = title()
            // A cancelled or failed run says so, and why.
            if (runCancelled || !lastRunSucceeded) {
                panel.imageInstruction = "qrc:/images/warning.png"
                var why = hasManager ? String(AutoClean.exitErrorStr) : ""
                panel.imgInstructionText = runCancelled ? qsTr("Cancelled: the procedure did not finish.")
                                                        : qsTr("The procedure did not finish.") + (why !== "" ? "\n" + why : "")
                buttons(qsTr("Done"), colorDone, "EXIT")
                return
            }
            panel.useLevelAnimation = true
            var notFull = boolRefill && !(hasManager && AutoClean.onboardTankFull === true)
            var notEmpty = !boolRefill && !(hasManager && AutoClean.onboardTankEmpty === true)
            if (notFull || notEmpty) {
                panel.useLevelAnimation = false
                panel.imageInstruction = "qrc:/images/warning.png"
                panel.imgInstructionText = notFull ? qsTr("Liquid Cleaner Container Not Full!") : qsTr("Liquid Cleaner Container Not Empty!")
            }
            buttons(qsTr("Done"), colorDone, "EXIT")
            return
        case "STATUS_START":
            progress(title(), qsTr("Initializing..."))
            return
        case "STATUS_SENSOR_PRE_RINSE":
            progress(qsTr("Pre-Rinsing in Progress..."), qsTr("Pre-Rinsing..."))
            return
        case "STATUS_PICKUP_TUBE_WAIT_INSERT":
            panel.textInstruct = qsTr("Open lower door and remove the pickup tube from the inside of the door.")
            panel.imageInstruction = "qrc:/images/cleaning/AutoClean/OpenDoor_RemoveWandAndPlaceInBottle.gif"
            panel.imgInstructionText = qsTr("Insert the pickup tube into the container of cleaner.") + "\n"
                    + qsTr("Close the door and press Next when finished.")
            buttons(qsTr("Next"), colorNext, "CONTINUE", qsTr("Cancel"), colorCancel, "CANCEL")
            return
        case "STATUS_PRIME":
        case "STATUS_REFILL":
        case "STATUS_DRAIN":
            panel.textInstruct = title()
            panel.useLevelAnimation = true
            panel.imgInstructionText = qsTr("In Progress...")
            panel.showStatus = showEngineeringMsgs
            panel.showError = true
            if (useInProgress)
                buttons(qsTr("Pause"), colorPause, "PAUSE")
            return
        case "STATUS_RECLAIM":
            progress(qsTr("Reclaiming Cleaner in Progress"), qsTr("Reclaiming Cleaner..."))
            return
        case "STATUS_SENSOR_RINSE":
        case "STATUS_FINISH_RINSE":
            progress(qsTr("Rinsing in Progress..."), qsTr("Rinsing..."))
            return
        case "STATUS_PICKUP_TUBE_WAIT_REMOVE":
            panel.textInstruct = qsTr("Open lower door, wipe off the pickup tube and replace it in the inside of the door.")
            panel.imageInstruction = "qrc:/images/cleaning/AutoClean/RemoveWandFromBottleAndInstall.gif"
            panel.imgInstructionText = qsTr("Close the door when finished and press Next.")
            buttons(qsTr("Next"), colorNext, "CONTINUE")
            return
        case "STATUS_SWIPER_PISTON_POSITION":
        case "STATUS_SWIPER_RINSING":
        case "STATUS_SWIPER_CLEANUP":
            progress(title(), qsTr("In Progress..."))
            return
        case "STATUS_CLEANUP":
            progress(qsTr("Clean Up in Progress..."), qsTr("Cleaning Up..."))
            buttons("", colorPause, "")
            return
        case "STATUS_EXIT":
            progress(title(), qsTr("Finishing..."))
            buttons("", colorPause, "")
            return
        case "STATUS_STOP":
            panel.textInstruct = qsTr("Process has been stopped.")
            panel.imageInstruction = "qrc:///images/PauseBlack.png"
            panel.imgInstructionText = qsTr("Press Continue to continue or press Cancel to exit")
            buttons(qsTr("Continue"), colorContinue, "CONTINUE", qsTr("Cancel"), colorCancel, "CANCEL")
            return
        case "STATUS_PAUSE_DOOR":
        case "STATUS_ABORT_WAIT_DOOR":
            panel.textInstruct = qsTr("Close door to continue or press Cancel")
            panel.imageInstruction = "qrc:/images/Clean_DoorClose.png"
            buttons(qsTr("Cancel"), colorCancel, "CANCEL")
            return
        case "STATUS_PAUSE_DRIP_TRAY":
        case "STATUS_ABORT_WAIT_DRIP_TRAY":
            panel.textInstruct = qsTr("Install drip tray to continue or press Cancel")
            panel.imageInstruction = "qrc:/images/Clean_CleanDripTray.png"
            buttons(qsTr("Cancel"), colorCancel, "CANCEL")
            return
        case "STATUS_PAUSE_NO_CLEANER_CLEANUP":
        case "STATUS_PAUSE_INVALID_CLEANER_CLEANUP":
            progress(title(), qsTr("Cleaning up..."))
            buttons("", colorPause, "")
            return
        case "STATUS_PAUSE_NO_CLEANER_PROMPT_WAIT":
            panel.textInstruct = boolRefill ? qsTr("The refill bottle is empty.")
                                            : qsTr("The container is empty.  Insert the pickup tube into a new cleaner container.")
            panel.imageInstruction = "qrc:/images/cleaning/AutoClean/ReplaceBottle.png"
            panel.imgInstructionText = qsTr("Press Next to continue or press Done to exit.")
            buttons(qsTr("Next"), colorNext, "CONTINUE", qsTr("Done"), colorDone, "QUIT")
            return
        case "STATUS_PAUSE_INVALID_CLEANER_PROMPT_WAIT":
            panel.textInstruct = qsTr("Incorrect cleaner detected.  Insert pickup tube into the correct cleaner container.")
            panel.imageInstruction = "qrc:/images/cleaning/AutoClean/InvalidBottle.png"
            panel.imgInstructionText = qsTr("Press Next to continue or press Cancel to exit")
            buttons(qsTr("Next"), colorNext, "CONTINUE", qsTr("Cancel"), colorCancel, "CANCEL")
            return
        case "STATUS_ONBOARD_INVALID":
            panel.textInstruct = qsTr("Invalid cleaner detected in internal cleaner container.  It must be drained.")
            panel.imageInstruction = "qrc:/images/warning.png"
            panel.imgInstructionText = qsTr("Press Cancel to exit")
            buttons(qsTr("Cancel"), colorCancel, "CANCEL")
            return
        case "STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR":
            panel.textInstruct = qsTr("System Error!")
            panel.imageInstruction = "qrc:/images/warning.png"
            panel.showError = true
            buttons(qsTr("Cancel"), colorCancel, "CANCEL")
            return
        case "STATUS_ERROR":
            panel.textInstruct = qsTr("Error!")
            panel.imageInstruction = "qrc:/images/warning.png"
            panel.imgInstructionText = qsTr("Press Cancel to exit.")
            panel.showError = true
            buttons(qsTr("Cancel"), colorCancel, "CANCEL")
            return
        }
    }

    // The chosen procedure started (a piston idle away from home is sent home first).
    function startProcedure() {
        if (!hasManager)
            return false
        if (hasBoard && ControlBoard.pistonIdle === true && ControlBoard.pistonStatus !== ControlBoard_c.PISTON_STATUS_HOME)
            ControlBoard.pistonCommandSet(ControlBoard_c.PISTON_CMD_HOME)
        if (procedure === "reclaim")
            return AutoClean.reclaimTank(true) === true
        if (procedure === "drain")
            return AutoClean.drainTank(true) === true
        return AutoClean.refillTankOperatorStart(true) === true
    }

    // The view of the followed procedure's status; its end shows the result.
    // The resume is given a moment after the procedure reached its waiting
    // state, once the sequencer has run that state (never from inside its
    // own state change).
    function resumeWhenWaiting() {
        if (!resumePending)
            return
        if (!AutoClean.running)
            resumePending = false
        else if (waitingForOperator() && !tmrResume.running)
            tmrResume.start()
    }
    // A waiting state of the procedure, or its stop (which remembered where to go on).
    function waitingForOperator() { return AutoClean.isPausedWaitingState() || statusName() === "STATUS_STOP" }
    Timer {
        id: tmrResume
        interval: 250
        onTriggered: {
            if (!screen.resumePending || !screen.hasManager || !AutoClean.running) {
                screen.resumePending = false
            } else if (screen.waitingForOperator()) {
                screen.resumePending = false
                AutoClean.resume()
            }
        }
    }
    function statusName() { return String(AutoClean.stateStatusEnumName(AutoClean.stateStatusGet())) }

    function syncStatus() {
        if (!hasManager || !followRun)
            return
        resumeWhenWaiting()
        if (!AutoClean.running) {
            followRun = false
            resumePending = false
            lastRunSucceeded = AutoClean.exitSuccessStatus === true
            goTo("FINISHED")
            enableAllNavigationButtons()
            return
        }
        var name = statusName()
        if (name !== "" && name !== "STATUS_IDLE" && name !== "STATUS_UNKNOWN" && name !== state)
            goTo(name)
    }

    function refreshStartView() {
        if (!followRun && (state === "REFILL_SELECTED" || state === "RECLAIM_SELECTED" || state === "DRAIN_SELECTED"))
            applyView(state)
    }

    // A state set while a state change is being applied waits for it to end.
    function goTo(name) { Qt.callLater(function () { screen.state = name }) }

    // Actions are states the buttons enter; each is carried out and left
    // for the view that follows it.
    onStateChanged: {
        switch (state) {
        case "START":
            runCancelled = false
            if (startProcedure()) {
                followRun = true
                disableAllNavigationButtons()
                goTo("STATUS_START")
                Qt.callLater(syncStatus)
            } else {
                goTo(procedure === "reclaim" ? "RECLAIM_SELECTED" : procedure === "drain" ? "DRAIN_SELECTED" : "REFILL_SELECTED")
            }
            return
        case "PAUSE":
            if (hasManager)
                AutoClean.stop()
            goTo("STATUS_STOP")
            Qt.callLater(syncStatus)
            return
        case "CONTINUE":
            resumePending = true
            if (hasManager)
                resumeWhenWaiting()
            goTo(hasManager && AutoClean.running ? statusName() : "STATUS_START")
            Qt.callLater(syncStatus)
            return
        case "CANCEL":
        case "QUIT":
            if (hasManager && AutoClean.running) {
                // Cancel ends at once and sends the piston home; Done ends through the exit steps.
                if (state === "CANCEL") {
                    runCancelled = true
                    AutoClean.cancel()
                } else {
                    AutoClean.quit()
                }
            }
            goTo("STATUS_EXIT")
            Qt.callLater(syncStatus)
            return
        case "EXIT":
            followRun = false
            resumePending = false
            enableAllNavigationButtons()
            signalStateReset()
            goTo(startView())
            return
        }
        applyView(state)
    }

    // A procedure of this container already running (the page was left and
    // opened again) is followed; otherwise the selection shows.
    function ownProcedureRunning() {
        if (!running)
            return ""
        var name = String(AutoClean.stateMachineName)
        var named = function (source) { return name === source || name === qsTranslate("AutoClean_c", source) }
        if (named("Above Counter Refill(w/ Rinse)") || named("Above Counter Refill"))
            return "refill"
        if (named("Clean Tank Drain"))
            return "drain"
        if (named("Clean Tank Reclaim(above counter)"))
            return "reclaim"
        return ""
    }

    Component.onCompleted: {
        var own = ownProcedureRunning()
        if (own !== "") {
            procedure = own
            boolRefill = own === "refill"
            followRun = true
            disableAllNavigationButtons()
            state = "STATUS_START"
            syncStatus()
        } else {
            state = startView()
        }
    }

    Connections {
        target: screen.hasManager ? AutoClean : null
        ignoreUnknownSignals: true
        function onSig_StatusChanged() { Qt.callLater(screen.syncStatus) }
        function onSig_runningChanged() { Qt.callLater(screen.syncStatus) }
        function onSig_StateChange() { Qt.callLater(screen.syncStatus) }
        // The start views follow the tank (full, empty).
        function onSig_onboardTankFullChanged() { screen.refreshStartView() }
        function onSig_onboardTankEmptyChanged() { screen.refreshStartView() }
    }
    Timer {
        id: tmrStatus
        objectName: "tmrStatus"
        interval: 500
        repeat: true
        running: screen.followRun
        onTriggered: screen.syncStatus()
    }

    AutoCleanStateMachineUI {
        id: panel
        objectName: "liquidCleanerSteps"
        colorBackground: screen.colorBackground
        darkBackground: screen.darkBackground
        textCase: screen.textCase
        primaryButtonLeft: screen.primaryButtonLeft
        intButtonWidth: screen.intButtonWidth
        intButtonHeight: screen.intButtonHeight
        intButtonRadius: screen.intButtonRadius
        strVerticalButtonColor: screen.colorMenuButton
    }

    Rectangle {
        id: cover
        objectName: "liquidCleanerCover"
        anchors.fill: parent
        color: "#E0000000"
        visible: screen.coverText !== ""
        MouseArea { anchors.fill: parent }
        Text {
            objectName: "liquidCleanerCoverText"
            anchors.centerIn: parent
            width: parent.width - 80
            text: screen.coverText
            color: "white"
            font.bold: true
            font.pixelSize: 48
            font.capitalization: screen.textCase
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
