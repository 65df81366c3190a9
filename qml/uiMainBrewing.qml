import QtQuick 2.12
import ControlBoard_c 1.0
import Digital_IO_c 1.0
import EventManager_c 1.0
import "Components"
import "Components/CustomerFlow.js" as Flow
import "Components/VideoRetry.js" as VideoRetry

// The brewing screen: shown from the board's acceptance of a beverage start
// until the beverage is done. Follows the brew state (coffee) or the water
// pump (hot water), shows the beverage or the brew video, lets the customer
// cancel, explains an interruption and then leaves for the enjoy screen, the
// screen saver or the main screen (the options screen with auto-brew).
// Its time runs on one clock (advance); tests drive it by hand.
Screen {
    id: brewing
    objectName: "uiMainBrewing"
    color: "black"

    // The dispense sequencer's dispense types (DISPENSE_INVALID, _COFFEE, _WATER).
    readonly property int dispenseInvalid: 0
    readonly property int dispenseCoffee: 1
    readonly property int dispenseWater: 2
    readonly property int headerHeight: 80

    // ---- Screen state ----
    property bool adaMode: typeof ViewManager !== "undefined" && ViewManager.containsScreenData("uiMain-adaMode")
                           ? ViewManager.getScreenData("uiMain-adaMode") === true : false
    property bool grinderLeftIssueDetected: false
    property bool grinderCenterIssueDetected: false
    property bool grinderRightIssueDetected: false
    property bool pistonErrorDetected: false
    property bool brewErrorDetected: false
    property bool boolDripTrayRemoved: false
    property bool boolDoorOpened: false
    // The board fell silent during the beverage: ends as a brew error does.
    property bool linkLostDetected: false
    property bool boolError: grinderLeftIssueDetected || grinderCenterIssueDetected || grinderRightIssueDetected
                             || pistonErrorDetected || brewErrorDetected || boolDripTrayRemoved || boolDoorOpened
                             || linkLostDetected
    property bool boolResetInProcess: false
    property bool boolPlayVideo: videoWanted()
    property bool boolVideoPaused: false
    property string strNextScreen: ""
    property bool headerForcedHidden: false
    property int currentDispenseType: dispenseInvalid
    property string statusText: currentDispenseType === dispenseWater ? txtDispensing : txtPreparing
    property bool waterPumpHasRun: false
    property int monitorPrevBrewState: -1
    property bool monitorPrevPumpIdle: true
    property bool monitorFirstTick: true
    property bool leaving: false
    property bool navigated: false

    // Clock: the monitor (3000 ms), the exit delay (3000 ms), the fade-out
    // and the video retries all count on it.
    property bool manualClock: typeof qmlRoot !== "undefined" && qmlRoot.manualScreenClock === true
    readonly property int monitorPeriodMs: 3000
    readonly property int exitDelayMs: 3000
    property int monitorElapsedMs: 0
    property int exitDelayLeftMs: -1
    property int fadeElapsedMs: -1
    property int fadeDurationMs: 500
    property bool exitDelayRunning: exitDelayLeftMs >= 0

    // Brew video: a playback error frees the file cache and plays again
    // after a pause that doubles each time, at most three times; then the
    // screen goes on without the video.
    readonly property int videoRetryMax: VideoRetry.retryMax
    property int videoRetries: 0
    property int videoRetryLeftMs: -1
    property bool videoGivenUp: false

    // ---- Interruption texts ----
    readonly property string strLeftGrinderError: qsTr("An issue has been detected with the left grinder.")
    readonly property string strCenterGrinderError: qsTr("An issue has been detected with the center grinder.")
    readonly property string strRightGrinderError: qsTr("An issue has been detected with the right grinder.")
    readonly property string strGrinderHopperError: qsTr("Bean hopper removed and brew interrupted.")
    readonly property string strPistonError: qsTr("An issue has been detected with the piston.")
    readonly property string strBrewMechError: qsTr("An issue has been detected with the brew mechanism")
    readonly property string strDripTrayRemoved: qsTr("Machine Stopped Due to Drip Tray Removed") + "\n"
                                                + qsTr("Machine will Reset when Drip Tray is Installed")
    readonly property string strDoorOpened: qsTr("Machine Stopped Due to Door Opened") + "\n"
                                           + qsTr("Machine will Reset when Door is Closed")
    readonly property string strLinkLost: qsTr("Connection to the machine lost and brew interrupted.")
    readonly property string strCanceled: qsTr("Beverage canceled machine resetting")

    // ---- Brew status texts ----
    readonly property string txtPreparing: qsTr("Preparing...")
    readonly property string txtInterrupted: qsTr("Beverage Interrupted Sorry for the Inconvenience...")
    readonly property string txtGrinding: qsTr("Grinding...")
    readonly property string txtBrewing: qsTr("Brewing...")
    readonly property string txtDispensing: qsTr("Dispensing...")
    readonly property string txtComplete: qsTr("Beverage Complete...")
    readonly property string txtCompleteRinse: qsTr("Beverage Complete... Cleaning up")
    readonly property string txtNextCycle: qsTr("Preparing for Next Brew Cycle...")
    readonly property string txtDone: qsTr("Done...")

    // The three lists of 32 texts by brew state; they differ only from pull-up
    // (18) to piston reset (30).
    function statusList(endText) {
        var list = []
        for (var s = 0; s < 32; ++s) {
            if (s === 1) list.push(txtInterrupted)
            else if (s >= 31) list.push(txtDone)
            else if (s >= 18) list.push(endText)
            else if (s >= 14) list.push(txtDispensing)
            else if (s >= 7) list.push(txtBrewing)
            else if (s >= 5) list.push(txtGrinding)
            else list.push(txtPreparing)
        }
        return list
    }
    readonly property var brewStatusSingle: statusList(txtComplete)
    readonly property var brewStatusFinishRinse: statusList(txtCompleteRinse)
    readonly property var brewStatusMultiBrew: statusList(txtNextCycle)

    // ---- Readers of the services ----
    function board() { return typeof ControlBoard !== "undefined" ? ControlBoard : null }
    function recipe() { return typeof RecipeController !== "undefined" ? RecipeController.currentRecipe : null }
    function multiBrew() { return typeof RecipeController !== "undefined" && RecipeController.multiBrewEnabled === true }
    function finishRinse() { var r = recipe(); return r !== null && r !== undefined && r.finishRinseEnabled === true }
    function brewState() { return board() ? board().brewState : ControlBoard_c.BREW_STATE_IDLE }
    function doorOpen() { return board() !== null && board().doorStatus === ControlBoard_c.DOOR_STATUS_OPEN }
    function doorClosedNow() { return board() === null || board().doorStatus !== ControlBoard_c.DOOR_STATUS_OPEN }
    function dripTrayRemovedNow() { return board() !== null && board().dripTrayStatus === ControlBoard_c.DRIP_TRAY_STATUS_REMOVED }
    function demoModeActive() { return typeof DemoMode !== "undefined" && DemoMode.activeGet() === true }
    function dispenseTypeNow() {
        var t = dispenseInvalid
        if (typeof RecipeController !== "undefined" && RecipeController.currentDispenseType !== undefined)
            t = RecipeController.currentDispenseType
        else if (typeof BeverageManager !== "undefined" && BeverageManager.currentDispenseType !== undefined)
            t = BeverageManager.currentDispenseType
        if (typeof t === "function")
            t = t()
        if (t === dispenseCoffee || t === dispenseWater)
            return t
        // No dispense type reported: a hot-water recipe (category 4) is a water dispense.
        var r = recipe()
        return r && r.category === 4 ? dispenseWater : dispenseCoffee
    }
    function isCoffee() { return currentDispenseType === dispenseCoffee }
    function isWater() { return currentDispenseType === dispenseWater }
    function grinderFault() { return grinderLeftIssueDetected || grinderCenterIssueDetected || grinderRightIssueDetected }
    // The faults after which the header offers "Exit".
    function exitOffered() { return grinderFault() || pistonErrorDetected || brewErrorDetected || linkLostDetected || doorOpen() }
    function videoWanted() {
        return typeof CustomizeUI !== "undefined" && CustomizeUI.brewVideoEnable === true
                && CustomizeUI.brewVideoName !== "" && !Flow.fileTransferInProgress()
    }
    function videoSource() {
        if (typeof AppPaths === "undefined" || typeof CustomizeUI === "undefined" || Flow.fileTransferInProgress())
            return ""
        return AppPaths.contentVideosBrewVideosWorkingUrl + CustomizeUI.brewVideoName
    }
    function hopperRemoved() {
        var s = board() ? board().grinderStatus : []
        for (var g = 0; g < 3; ++g)
            if (s && s[g] === ControlBoard_c.GRINDER_ERROR_HOPPER_REMOVED)
                return true
        return false
    }
    function setAdaScreenData(on) {
        if (typeof ViewManager !== "undefined")
            ViewManager.setScreenData("uiMain-adaMode", on)
    }
    function freeCache() {
        if (typeof SysMonitor !== "undefined")
            SysMonitor.justFreeCache()
        else if (typeof RecipeController !== "undefined")
            RecipeController.gStreamerHack()    // until the system monitor: the recipe library's cache drop
    }
    function beverageName() {
        var r = recipe()
        if (!r)
            return ""
        var name = r.nameLine2 !== "" ? r.nameLine1 + " " + r.nameLine2 : r.nameLine1
        return typeof qmlRoot !== "undefined" ? qmlRoot.formatRegisteredTrademark(name) : name
    }
    function sizeText() {
        if (typeof CurrentRecipe === "undefined" || !CurrentRecipe || typeof RecipeController === "undefined")
            return ""
        var labels = CurrentRecipe.sizeLabel
        var label = labels && RecipeController.currentSize < labels.length ? labels[RecipeController.currentSize] : ""
        return qsTr("Size: ") + qsTr(label)
    }

    // ---- Reset, cancel, leaving ----

    function issueResetCommand(send) {
        console.log("issueResetCommand")
        boolResetInProcess = true
        if (send && exitDelayRunning)
            exitDelayLeftMs = -1
        if (boolPlayVideo) {
            brewVideo.pause()
            boolPlayVideo = false
        }
        if (send && typeof RecipeController !== "undefined")
            RecipeController.abortBrew()
    }

    function cancelPressed() {
        console.log("CANCEL BUTTON PRESSED")
        var exit = exitOffered()
        issueResetCommand(true)
        if (exit) {
            startExitDelay()
            headerForcedHidden = true
        }
    }

    function startExitDelay() {
        if (!exitDelayRunning)
            exitDelayLeftMs = exitDelayMs
    }

    function stopVideo() {
        brewVideo.stop()
        brewVideo.source = ""
    }

    function leaveScreen() {
        if (leaving)
            return
        leaving = true
        var withVideo = boolPlayVideo
        stopVideo()
        if (Flow.autoBrewEnabled()) {
            navigated = true
            Flow.autoBrewNext()
            return
        }
        fadeDurationMs = withVideo ? 100 : 500
        fadeElapsedMs = 0
    }

    function fadeStopped() {
        console.log("animateFadeout. stopped")
        var mobile = typeof qmlRoot !== "undefined" && qmlRoot.mobileOrderFeatureEnabled === true
        strNextScreen = typeof CustomizeUI !== "undefined" && CustomizeUI.bevCompleteShow === true
                        ? Flow.screenEnjoy : Flow.screenSaverOrMain(mobile)
        navigated = true
        Flow.go(strNextScreen)
    }

    // ---- Clock ----

    function advance(ms) {
        if (navigated)
            return
        monitorElapsedMs += ms
        while (monitorElapsedMs >= monitorPeriodMs && !navigated) {
            monitorElapsedMs -= monitorPeriodMs
            monitorTick()
        }
        if (exitDelayLeftMs >= 0 && !navigated) {
            exitDelayLeftMs = Math.max(0, exitDelayLeftMs - ms)
            if (exitDelayLeftMs === 0) {
                exitDelayLeftMs = -1
                setAdaScreenData(false)
                leaveScreen()
                ms = 0  // the fade starts now
            }
        }
        if (videoRetryLeftMs >= 0 && !navigated) {
            videoRetryLeftMs = Math.max(0, videoRetryLeftMs - ms)
            if (videoRetryLeftMs === 0) {
                videoRetryLeftMs = -1
                if (boolPlayVideo) {
                    brewVideo.source = videoSource()
                    brewVideo.play()
                }
            }
        }
        if (fadeElapsedMs >= 0 && !navigated) {
            fadeElapsedMs += ms
            brewing.opacity = Math.max(0, 1 - fadeElapsedMs / fadeDurationMs)
            if (fadeElapsedMs >= fadeDurationMs) {
                fadeElapsedMs = -1
                fadeStopped()
            }
        }
    }

    // Makes the machine model report the current state again, so a finished
    // beverage is still noticed when no change is ever reported.
    function monitorTick() {
        console.log("uiMainBrewing: tmrMonitor")
        var cb = board()
        if (!cb)
            return
        if (isCoffee()) {
            var state = cb.brewState
            if (monitorFirstTick || state === monitorPrevBrewState) {
                console.log("uiMainBrewing: tmrMonitor - FORCE ONCHANGE")
                cb.brewStateForceUpdate()
            }
            monitorPrevBrewState = state
        } else if (isWater()) {
            var idle = cb.waterPumpIdle === true
            if (monitorFirstTick || idle === monitorPrevPumpIdle) {
                console.log("uiMainBrewing: tmrMonitor - FORCE WATER PUMP ONCHANGE")
                cb.waterPumpForceUpdate()
                waterPumpHasRun = true
            }
            monitorPrevPumpIdle = idle
        }
        monitorFirstTick = false
    }

    Timer {
        id: clock
        interval: 100
        repeat: true
        running: !brewing.manualClock && !brewing.navigated
        onTriggered: brewing.advance(interval)
    }

    // ---- Machine-model handlers ----

    function handleGrinderStatusChanged() {
        console.log("Connections: onGrinderStatusChanged")
        var cb = board()
        var names = ["LEFT", "CENTER", "RIGHT"]
        var texts = [strLeftGrinderError, strCenterGrinderError, strRightGrinderError]
        for (var g = 0; g < 3; ++g) {
            if (cb.grinderIsOk(g))
                continue
            console.log("Connections: onGrinderStatusChanged-> " + names[g] + " GRINDER not OK: " + cb.grinderStatus[g])
            if (g === 0) grinderLeftIssueDetected = true
            else if (g === 1) grinderCenterIssueDetected = true
            else grinderRightIssueDetected = true
            statusText = hopperRemoved() ? strGrinderHopperError : texts[g]
            issueResetCommand(false)
            return
        }
    }

    function handleBrewErrorChanged() {
        var e = board().brewError
        if (e === ControlBoard_c.BREW_ERROR_NONE)
            return
        console.log("Connections: onBrewErrorChanged-> Brew System not OK: " + e)
        brewErrorDetected = true
        statusText = strBrewMechError
        issueResetCommand(false)
    }

    function handlePistonErrorChanged() {
        var e = board().pistonError
        if (e === ControlBoard_c.PISTON_ERROR_NONE)
            return
        console.log("Connections: onPistonErrorChanged-> Piston not OK: " + e)
        pistonErrorDetected = true
        statusText = strPistonError
        issueResetCommand(false)
    }

    function handleDoorStatusChanged() {
        var s = board().doorStatus
        console.log("Connections: onDoorStatusChanged-> doorStatus:" + s)
        if (s !== ControlBoard_c.DOOR_STATUS_OPEN)
            return
        boolDoorOpened = true
        if (isWater())
            statusText = strDoorOpened
        issueResetCommand(isWater())
    }

    function handleDripTrayStatusChanged() {
        var s = board().dripTrayStatus
        console.log("Connections: onDripTrayStatusChanged-> dripTrayStatus:" + s)
        if (s !== ControlBoard_c.DRIP_TRAY_STATUS_REMOVED)
            return
        boolDripTrayRemoved = true
        if (isWater())
            statusText = strDripTrayRemoved
        issueResetCommand(isWater())
    }

    function handleWaterPumpIdleChanged() {
        var idle = board().waterPumpIdle === true
        console.log("onWaterPumpIdleChanged: waterPumpIdle: " + idle + " currentDispenseType: " + currentDispenseType)
        if (!isWater())
            return
        if (!idle) {
            console.log("onWaterPumpIdleChanged: Water pump has gone ACTIVE!")
            waterPumpHasRun = true
        } else if (waterPumpHasRun) {
            console.log("onWaterPumpIdleChanged: Water pump has gone from ACTIVE to INACTIVE - Beverage COMPLETE")
            waterPumpHasRun = false
            leaveScreen()
        }
    }

    function handleWaterPumpErrorChanged() {
        var e = board().waterPumpError
        console.log("onWaterPumpErrorChanged: waterPumpError: " + e)
        if (e !== ControlBoard_c.WATER_PUMP_ERROR_NONE)
            leaveScreen()
    }

    function handleBrewStateChanged() {
        if (!isCoffee())
            return
        var state = brewState()
        console.log("onBrewStateChanged: currentDispenseType: " + currentDispenseType + " " + state)
        console.log("onBrewStateChanged: currentDispenseType: " + currentDispenseType + "DISPENSE_COFFEE: " + dispenseCoffee)
        if (state <= ControlBoard_c.BREW_STATE_IDLE && !multiBrew()) {
            console.log("onBrewStateChanged: BREW_STATE_IDLE")
            setAdaScreenData(false)
            leaveScreen()
        } else if (state >= ControlBoard_c.BREW_STATE_PULLUP_INIT && !boolResetInProcess && !multiBrew() && !finishRinse()) {
            console.log("onBrewStateChanged: >= BREW_STATE_PULLUP_INIT")
            statusText = brewStatusSingle[state]
            startExitDelay()
        } else {
            statusText = statusForState(state)
        }
    }

    // The status line by priority: the fault, the door or tray, the reset,
    // else the list text of the state.
    function statusForState(state) {
        if (grinderLeftIssueDetected)
            return hopperRemoved() ? strGrinderHopperError : strLeftGrinderError
        if (grinderCenterIssueDetected)
            return hopperRemoved() ? strGrinderHopperError : strCenterGrinderError
        if (grinderRightIssueDetected)
            return hopperRemoved() ? strGrinderHopperError : strRightGrinderError
        if (pistonErrorDetected)
            return strPistonError
        if (brewErrorDetected)
            return strBrewMechError
        if (linkLostDetected)
            return strLinkLost
        if (dripTrayRemovedNow())
            return strDripTrayRemoved
        if (doorOpen())
            return strDoorOpened
        if (boolResetInProcess)
            return strCanceled
        var list = multiBrew() ? brewStatusMultiBrew : (finishRinse() ? brewStatusFinishRinse : brewStatusSingle)
        return list[Math.max(0, Math.min(31, state))]
    }

    // A board that falls silent mid-brew would leave the customer here for
    // ever: end as for a brew error (demo mode has no board to hear).
    function handleConnectedChanged() {
        var cb = board()
        if (cb.connectedStatus === true || demoModeActive() || linkLostDetected)
            return
        console.log("uiMainBrewing: I/O board connection lost during the beverage")
        linkLostDetected = true
        statusText = strLinkLost
        issueResetCommand(false)
    }

    function handleFileTransferBusy() {
        if (!boolPlayVideo)
            return
        console.log("uiMainBrewing: file transfer started, brew video stopped")
        stopVideo()
        boolPlayVideo = false
    }

    function handleDispenseTypeChanged() {
        var t = dispenseTypeNow()
        if (t === dispenseCoffee || t === dispenseWater)
            currentDispenseType = t
    }

    function handleAdaKey(gpioId) {
        if (gpioId === Digital_IO_c.DIG_ID_ADA_ON_OFF) {
            adaMode = !adaMode
            setAdaScreenData(adaMode)
        } else if ((gpioId === Digital_IO_c.DIG_ID_ADA_OK || gpioId === Digital_IO_c.DIG_ID_ADA_CANCEL) && adaMode && doorClosedNow()
                   && !dripTrayRemovedNow() && !boolResetInProcess) {
            issueResetCommand(true)
        }
    }

    // ---- Video handlers ----

    function handleVideoFailed(error, errorString) {
        console.log("justFreeCache - brewVideo onErrorChanged " + error + " " + errorString)
        brewVideo.stop()
        freeCache()
        // One attempt may report more than once; its retry is already planned.
        if (!boolPlayVideo || videoGivenUp || videoRetryLeftMs >= 0)
            return
        var pause = VideoRetry.pauseBefore(videoRetries)
        if (pause < 0) {
            videoGivenUp = true
            console.log("uiMainBrewing: brew video failed " + (videoRetries + 1) + " times, shown without video: " + videoSource())
            stopVideo()
            boolPlayVideo = false
            return
        }
        videoRetryLeftMs = pause
        ++videoRetries
    }

    function handleVideoStopped() {
        console.log("justFreeCache - brewVideo onStopped")
        freeCache()
    }

    function handleAudioPresence(hasAudio) {
        if (typeof EventManager === "undefined")
            return
        if (hasAudio) {
            console.log("Audio Detected in Brew Video")
            EventManager.activateMediaPlayerEvent(EventManager_c.INVALID_BREW_MEDIA_EVENT)
        } else {
            EventManager.deactivateMediaPlayerEvent(EventManager_c.INVALID_BREW_MEDIA_EVENT)
        }
    }

    // Each service signal the screen follows while it is shown.
    function connections() {
        var list = []
        var cb = board()
        if (cb)
            list.push([cb.signalGrinderErrorStatusChanged, handleGrinderStatusChanged],
                      [cb.signalBrewErrorStatusChanged, handleBrewErrorChanged],
                      [cb.signalPistonErrorStatusChanged, handlePistonErrorChanged],
                      [cb.signalDoorStatusChanged, handleDoorStatusChanged],
                      [cb.signalDripTrayStatusChanged, handleDripTrayStatusChanged],
                      [cb.signalWaterPumpMachineStatusChanged, handleWaterPumpIdleChanged],
                      [cb.signalWaterPumpErrorStatusChanged, handleWaterPumpErrorChanged],
                      [cb.signalMachineStatusChanged, handleBrewStateChanged],
                      [cb.signalIOConnectedStatusChanged, handleConnectedChanged])
        if (typeof RecipeController !== "undefined")
            list.push([RecipeController.currentDispenseTypeChanged, handleDispenseTypeChanged])
        if (typeof FileTransfer !== "undefined" && FileTransfer.sig_FileTransferBusy)
            list.push([FileTransfer.sig_FileTransferBusy, handleFileTransferBusy])
        if (typeof DigitalGPIO !== "undefined")
            list.push([DigitalGPIO.sig_InputHigh, handleAdaKey])
        return list
    }
    property var connected: []

    Component.onCompleted: {
        currentDispenseType = dispenseTypeNow()
        if (typeof qmlRoot !== "undefined")
            qmlRoot.disableIdleTimer()
        connected = connections()
        for (var i = 0; i < connected.length; ++i)
            connected[i][0].connect(connected[i][1])
        if (boolPlayVideo) {
            if (typeof qmlRoot !== "undefined" && qmlRoot.messageCenter)
                qmlRoot.messageCenter.forceHide = true
            brewVideo.source = videoSource()
            brewVideo.play()
        }
        if (isWater())
            waterPulse.start()
    }

    Component.onDestruction: {
        for (var i = 0; i < connected.length; ++i)
            connected[i][0].disconnect(connected[i][1])
        stopVideo()
        if (typeof qmlRoot !== "undefined") {
            if (qmlRoot.messageCenter)
                qmlRoot.messageCenter.forceHide = false
            if (!Flow.autoBrewEnabled())
                qmlRoot.recipeSelectionReset()
            if (qmlRoot.mobileOrderActive === true && typeof RemoteCntl !== "undefined")
                RemoteCntl.remoteModeReset()
        }
    }

    // ---- What is on the glass ----

    Image {
        id: background
        objectName: "brewBackground"
        anchors.fill: parent
        visible: !brewing.boolPlayVideo
        fillMode: Image.PreserveAspectCrop
        source: typeof AppPaths !== "undefined" && typeof CustomizeUI !== "undefined" && CustomizeUI.backgroundName !== ""
                ? AppPaths.contentImagesBackgroundsWorkingUrl + CustomizeUI.backgroundName : ""
    }

    // The video fills the screen between the header and a bottom band of the same height.
    Item {
        id: videoArea
        objectName: "brewVideoArea"
        y: brewing.headerHeight
        width: parent.width
        height: parent.height - 2 * brewing.headerHeight
        visible: brewing.boolPlayVideo
        Rectangle { anchors.fill: parent; color: "#101010" }
        Video {
            id: brewVideo
            objectName: "brewVideo"
            onFailed: brewing.handleVideoFailed(error, errorString)
            onStopped: brewing.handleVideoStopped()
            onAudioPresenceDetected: brewing.handleAudioPresence(hasAudio)
        }
    }

    // Header: blue in accessibility mode, transparent otherwise.
    Rectangle {
        id: header
        objectName: "brewHeader"
        width: parent.width
        height: brewing.headerHeight
        color: brewing.adaMode ? "#0B4F9C" : "transparent"
        visible: !brewing.headerForcedHidden && (!brewing.boolResetInProcess || brewing.exitOffered())

        Image {
            objectName: "brewAdaSymbol"
            visible: brewing.adaMode
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            width: 56; height: 56
            sourceSize: Qt.size(112, 112)
            source: "qrc:/images/ADASymbolWhite.png"
        }

        Text {
            id: headerStatus
            objectName: "brewHeaderStatus"
            visible: brewing.boolPlayVideo
            anchors { left: parent.left; leftMargin: 96; right: headerButton.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
            color: "white"
            font.pixelSize: 30
            elide: Text.ElideRight
            text: brewing.statusText
        }

        Rectangle {
            id: headerButton
            objectName: "brewHeaderButton"
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            width: 200; height: 60; radius: 8
            color: mouse.pressed ? "#60FFFFFF" : "#30FFFFFF"
            border { color: "white"; width: 2 }
            Text {
                objectName: "brewHeaderButtonText"
                anchors.centerIn: parent
                color: "white"
                font.pixelSize: 28
                text: brewing.exitOffered() ? qsTr("Exit") : qsTr("Cancel")
            }
            MouseArea { id: mouse; anchors.fill: parent; onClicked: brewing.cancelPressed() }
        }
    }

    // Without video: the beverage, its size and the swirl with the status line.
    Item {
        id: beverageArea
        objectName: "brewBeverageArea"
        anchors { top: header.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.topMargin: header.visible ? 0 : brewing.headerHeight
        visible: !brewing.boolPlayVideo

        readonly property bool showPicture: typeof CustomizeUI !== "undefined" && CustomizeUI.showBrewImage === true

        Image {
            id: logo
            objectName: "brewLogo"
            visible: beverageArea.showPicture && typeof CustomizeUI !== "undefined" && CustomizeUI.logoName !== ""
            anchors { left: parent.left; leftMargin: 40; top: parent.top }
            width: 350; height: 80
            fillMode: Image.PreserveAspectFit
            source: visible ? AppPaths.contentImagesIconsWorkingUrl + CustomizeUI.logoName : ""
        }

        Image {
            id: picture
            objectName: "brewPicture"
            visible: beverageArea.showPicture && !brewing.boolError && !brewing.boolResetInProcess
            anchors { left: parent.left; leftMargin: 40; top: logo.bottom; topMargin: 10 }
            width: 350; height: Math.min(550, parent.height - 100)
            fillMode: Image.PreserveAspectFit
            source: {
                var r = brewing.recipe()
                return r && r.imagePath !== "" && typeof AppPaths !== "undefined"
                        ? AppPaths.contentImagesRecipesWorkingUrl + r.imagePath : ""
            }
        }

        Column {
            id: nameColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 20 }
            anchors.leftMargin: beverageArea.showPicture ? 420 : 40
            anchors.rightMargin: 40
            spacing: 10
            Text {
                objectName: "brewBeverageName"
                visible: !beverageArea.showPicture
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                color: paletteUser.textColor
                font.pixelSize: 56
                text: brewing.beverageName()
            }
            Text {
                objectName: "brewSize"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: paletteUser.textColor
                font.pixelSize: 36
                text: brewing.sizeText()
            }
        }

        Item {
            id: swirlArea
            anchors { left: nameColumn.left; right: nameColumn.right; top: nameColumn.bottom; bottom: parent.bottom }
            Image {
                id: swirl
                objectName: "brewSwirl"
                anchors.centerIn: parent
                width: 300; height: 300
                sourceSize: Qt.size(300, 300)
                opacity: 0.3
                source: "qrc:/images/SwirlWhite.png"
                RotationAnimation on rotation {
                    from: 0; to: 360; duration: 5000
                    loops: Animation.Infinite
                    running: !brewing.boolVideoPaused && swirl.visible
                }
            }
            Text {
                id: statusLine
                objectName: "brewStatus"
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: paletteUser.textColor
                style: Text.Raised
                styleColor: "black"
                font.pixelSize: 40
                text: brewing.statusText
                onTextChanged: if (brewing.isCoffee()) pulse.restart()
            }
        }
    }

    SequentialAnimation {
        id: pulse
        NumberAnimation { target: statusLine; property: "scale"; to: 1.0; duration: 100 }
        NumberAnimation { target: statusLine; property: "scale"; to: 1.25; duration: 500 }
        NumberAnimation { target: statusLine; property: "scale"; to: 1.0; duration: 500 }
    }
    SequentialAnimation {
        id: waterPulse
        NumberAnimation { target: statusLine; property: "scale"; to: 1.5; duration: 500 }
        NumberAnimation { target: statusLine; property: "scale"; to: 1.0; duration: 500 }
    }

    Palette_User { id: paletteUser }
}
