import QtQuick 2.12
import Vending_c 1.0
import EventManager_c 1.0
import "Components"
import "Components/VideoRetry.js" as VideoRetry

// The customer screen saver: the operator's video full screen, repeating,
// with the prompt button near the bottom. Any touch, a door, drip-tray or
// grounds-bin change (the board repeats its bin reports: only the bin taken
// out or put back counts), a file transfer, a scanned character or a remote
// recipe command goes back to the beverage selection; an accessibility key
// does so with the keypad mode toggled. A video that keeps failing is given
// up after the shared retries: the prompt stays on the dark ground.
Screen {
    id: screenSaver
    objectName: "uiScreenSaver"
    color: "#101010"

    property bool leaving: false
    property bool hasAudio: false
    property int videoRetries: 0
    property int videoRetryLeftMs: -1
    property bool videoGivenUp: false
    property bool manualClock: typeof qmlRoot !== "undefined" && qmlRoot.manualScreenClock === true
    property int groundsBinSeen: 0    // the bin state last reported, taken when shown
    readonly property bool promptShown: (typeof CustomizeUI !== "undefined" && CustomizeUI.screenSaverPromptShow === true) || videoGivenUp

    function videoSource() {
        if (typeof AppPaths === "undefined" || typeof CustomizeUI === "undefined" || CustomizeUI.screenSaverName === "")
            return ""
        return AppPaths.contentVideosScreenSaversWorkingUrl + CustomizeUI.screenSaverName
    }
    function freeCache() {
        if (typeof SysMonitor !== "undefined")
            SysMonitor.justFreeCache()
        else if (typeof RecipeController !== "undefined")
            RecipeController.gStreamerHack()    // until the system monitor: the recipe library's cache drop
    }
    function remoteScreenLockout() { return typeof RemoteCntl !== "undefined" && RemoteCntl.screenLockoutEnabled === true }

    // ---- Opening and leaving ----

    function opened() {
        if (typeof ViewManager !== "undefined")
            ViewManager.setScreenData("uiMain-adaMode", false)
        if (typeof Vending !== "undefined") {
            if (Vending.enabled === true) {
                var mode = Vending.cardReaderMode
                if (mode === Vending_c.VEND_MODE_ENABLED_APPROVED || mode === Vending_c.VEND_MODE_ENABLED_CARDREAD) {
                    console.log("Screen saver: pending vend cancelled")
                    Vending.cancelledSend()
                }
                Vending.freeVendSet(false)
            } else if (remoteScreenLockout() && Vending.freeVend === true) {
                Vending.freeVendSet(false)
            }
        }
        if (typeof LocaleClass !== "undefined" && LocaleClass.defaultLanguageIndex >= 0
                && LocaleClass.languageIndex !== LocaleClass.defaultLanguageIndex)
            LocaleClass.languageIndex = LocaleClass.defaultLanguageIndex
    }

    function leave(reason) {
        if (leaving)
            return
        leaving = true
        console.log("Screen saver left: " + reason)
        player.stop()
        if (typeof ViewManager !== "undefined")
            ViewManager.setCurrentScreen("UI_MAIN_SCREEN")
    }

    // 1: not installed, 2: installed; a first report after an unknown state
    // of an installed bin is no change.
    function groundsBinReported() {
        var now = typeof ControlBoard !== "undefined" ? ControlBoard.groundsBinStatus : 0
        var before = groundsBinSeen
        groundsBinSeen = now
        if (now !== before && (now === 1 || before === 1))
            leave("grounds bin")
    }

    function toggleAdaAndLeave(gpioId) {
        if (gpioId < 1 || gpioId > 5)    // the five accessibility keys
            return
        var on = typeof ViewManager !== "undefined" && ViewManager.getScreenData("uiMain-adaMode") !== true
        if (typeof ViewManager !== "undefined")
            ViewManager.setScreenData("uiMain-adaMode", on)
        leave("accessibility key, keypad mode " + (on ? "on" : "off"))
    }

    // ---- Video ----

    function handleAudioPresence(sound) {
        hasAudio = sound
        if (typeof EventManager === "undefined")
            return
        if (sound) {
            console.log("Audio Detected in ScreenSaver Video")
            EventManager.activateMediaPlayerEvent(EventManager_c.INVALID_SCREENSAVER_MEDIA_EVENT)
        } else {
            EventManager.deactivateMediaPlayerEvent(EventManager_c.INVALID_SCREENSAVER_MEDIA_EVENT)
        }
    }

    function handleVideoFailed(error, errorString) {
        console.log("justFreeCache - mediaplayer onErrorChanged " + error + " " + errorString)
        player.stop()
        freeCache()
        // One attempt may report more than once; its retry is already planned.
        if (leaving || videoGivenUp || videoRetryLeftMs >= 0)
            return
        var pause = VideoRetry.pauseBefore(videoRetries)
        if (pause < 0) {
            videoGivenUp = true
            player.source = ""
            console.log("uiScreenSaver: screen-saver video failed " + (videoRetries + 1) + " times, shown without video: " + videoSource())
            return
        }
        videoRetryLeftMs = pause
        ++videoRetries
    }

    function advance(ms) {
        if (videoRetryLeftMs < 0 || leaving)
            return
        videoRetryLeftMs = Math.max(0, videoRetryLeftMs - ms)
        if (videoRetryLeftMs === 0) {
            videoRetryLeftMs = -1
            player.source = ""
            player.source = videoSource()
            player.play()
        }
    }

    Timer {
        interval: 100
        repeat: true
        running: !screenSaver.manualClock && screenSaver.videoRetryLeftMs >= 0
        onTriggered: screenSaver.advance(interval)
    }

    // ---- Signals followed while shown ----

    readonly property var serviceConnections: [
        ["ControlBoard", "signalDoorStatusChanged", function() { leave("door") }],
        ["ControlBoard", "signalDripTrayStatusChanged", function() { leave("drip tray") }],
        ["ControlBoard", "signalGroundsBinStatusChanged", groundsBinReported],
        ["FileTransfer", "sig_FileTransferBusy", function() { leave("file transfer") }],
        ["QRCode", "sig_QRCodeCharRx", function() { leave("scanner") }],
        ["RecipeController", "sig_remoteRecipeCmdRx", function() { leave("remote recipe command") }],
        ["DigitalGPIO", "sig_InputHigh", toggleAdaAndLeave]
    ]
    function serviceObject(name) {
        switch (name) {
        case "ControlBoard": return typeof ControlBoard !== "undefined" ? ControlBoard : null
        case "FileTransfer": return typeof FileTransfer !== "undefined" ? FileTransfer : null
        case "QRCode": return typeof QRCode !== "undefined" ? QRCode : null
        case "RecipeController": return typeof RecipeController !== "undefined" ? RecipeController : null
        case "DigitalGPIO": return typeof DigitalGPIO !== "undefined" ? DigitalGPIO : null
        }
        return null
    }
    property var connectedSignals: []
    function connectServices(connect) {
        if (!connect) {
            for (var j = 0; j < connectedSignals.length; ++j)
                connectedSignals[j][0].disconnect(connectedSignals[j][1])
            connectedSignals = []
            return
        }
        var connected = []
        for (var i = 0; i < serviceConnections.length; ++i) {
            var c = serviceConnections[i]
            var service = serviceObject(c[0])
            if (service && service[c[1]] && service[c[1]].connect) {
                service[c[1]].connect(c[2])
                connected.push([service[c[1]], c[2]])
            }
        }
        connectedSignals = connected
    }

    Component.onCompleted: {
        groundsBinSeen = typeof ControlBoard !== "undefined" ? ControlBoard.groundsBinStatus : 0
        connectServices(true)
        opened()
    }
    Component.onDestruction: {
        connectServices(false)
        player.stop()
        if (typeof qmlRoot !== "undefined")
            qmlRoot.recipeSelectionReset()
    }

    // ---- Layout ----

    VideoPlayer {
        id: player
        objectName: "screenSaverVideo"
        visible: !screenSaver.videoGivenUp
        source: screenSaver.videoSource()
        onAudioPresenceDetected: screenSaver.handleAudioPresence(hasAudio)
        onFailed: screenSaver.handleVideoFailed(error, errorString)
    }

    Rectangle {
        id: promptButton
        objectName: "screenSaverPrompt"
        visible: screenSaver.promptShown
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
        width: Math.max(360, promptText.implicitWidth + 80)
        height: 80
        radius: 16
        color: "#80808080"
        border.color: "white"
        border.width: 2
        Text {
            id: promptText
            objectName: "screenSaverPromptText"
            anchors.centerIn: parent
            text: typeof CustomizeUI !== "undefined" ? CustomizeUI.screenSaverPromptText : ""
            color: "white"
            font.pixelSize: 24
        }
    }

    MouseArea {
        objectName: "screenSaverTouch"
        anchors.fill: parent
        onPressed: screenSaver.leave("touch")
    }
}
