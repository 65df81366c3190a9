import QtQuick 2.12
import CareCleaning_c 1.0
import "Components"

// The root item of the display: hosts the current screen and the overlays
// every screen can call, runs the idle timers that lead to the screen saver
// and the energy saver, and follows the machine-wide signals. Screens reach
// it as qmlRoot. Services that are not there (yet) read as "off".
Rectangle {
    id: qmlRoot
    width: typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.UI_SCREEN_WIDTH : 1280
    height: typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.UI_SCREEN_HEIGHT : 800
    color: "#1a1a1a"

    property int removeThisCounter: 0
    property bool doTransform: false
    property real translateX: 0
    property real translateY: 0
    property real originX: 0
    property real originY: 0
    property real angle: 0
    property int intCntr: 0
    property bool mobileOrderFeatureEnabled: typeof RemoteCntl !== "undefined" && RemoteCntl.remoteEnabled === true
    property bool mobileOrderActive: typeof RemoteCntl !== "undefined" && RemoteCntl.remoteCmdMode === true
    property int mobileOrderDispenseCountdown: 0
    property int intDialogHorizOffset: 0
    property string strDialogBackgroundColorDefault: "#C0000000"
    property string strDialogBackgroundColor: strDialogBackgroundColorDefault
    property bool qrCodeDisplayVisible: typeof RemoteCntl !== "undefined" && RemoteCntl.showBarcode === true
    property int qrCodeDisplayWidth: 128
    property int qrCodeDisplayMargin: 10
    property bool qrCodeDisplayForceHidden: false
    property string qrCodeDisplayImage: qrImageUrl()
    property bool openLanguageSelector: false
    property bool boolShowScreenLockoutPopup: false
    property bool timerIdleRunning: true
    // Tests drive the clocks of the customer screens by hand (their advance()).
    property bool manualScreenClock: false
    property alias messageCenter: messageCenter
    property alias mainServiceAccess: serviceAccessLoader.item
    property alias idleTimer: timerIdle

    readonly property int accessLevelFactory: 7
    readonly property string screenMain: "UI_MAIN_SCREEN"
    readonly property string screenMainOptions: "UI_MAIN_OPTIONS_SCREEN"
    readonly property string screenMainBrewing: "UI_MAIN_BREWING_SCREEN"
    readonly property string screenScreenSaver: "UI_SCREENSAVER_SCREEN"
    readonly property string screenEnergySaver: "UI_ENERGYSAVER_SCREEN"
    readonly property string screenScheduler: "UI_SCHEDULER_SCREEN"
    readonly property string screenActiveNotices: "UI_ACTIVE_NOTICES"
    readonly property string screenProgramPrompt: "UI_PROGRAM_PROMPT_SCREEN"

    signal hidePopUps()

    // ---- What the services say (false / 0 while a service is absent) ----

    function autoBrewEnabled() { return typeof AutoBrew !== "undefined" && AutoBrew.enableGet() === true }
    function schedulerMachineOff() { return typeof Scheduler !== "undefined" && Scheduler.machineOff === true }
    function energySaverEnabled() { return typeof EnergySaver !== "undefined" && EnergySaver.enableGet() === true }
    function energySaverActive() { return typeof EnergySaver !== "undefined" && EnergySaver.activeGet() === true }
    function screenSaverEnabled() { return typeof CustomizeUI !== "undefined" && CustomizeUI.screenSaverEnable === true }
    function customerTimeout() { return typeof CustomizeUI !== "undefined" ? CustomizeUI.screenSaverTimeoutCustomer : 0 }
    function setupTimeout() { return typeof CustomizeUI !== "undefined" ? CustomizeUI.screenSaverTimeoutSetup : 0 }
    function factoryMode() { return typeof Password !== "undefined" && Password.accessLevel === accessLevelFactory }

    // The service-access page, built now if it is not there yet.
    function servicePage() {
        serviceAccessLoader.active = true
        return serviceAccessLoader.item
    }

    // A page not built yet is up already.
    function slideUpServicePage() {
        if (mainServiceAccess)
            mainServiceAccess.state = "slideUpAccessPage"
    }

    function navigate(screenId) {
        if (typeof ViewManager !== "undefined")
            ViewManager.setCurrentScreen(screenId)
    }

    // ---- Functions for the screens ----

    function setNextScreen(screenId) {
        console.log("setNextScreen " + screenId)
        loaderUI.source = ""
        if (!autoBrewEnabled())
            enableIdleTimer()
        loaderUI.curScreen = screenId
        loaderUI.source = typeof ViewManager !== "undefined" ? ViewManager.currentScreenFilename : ""
    }

    function qrImageUrl() { return typeof QRCode !== "undefined" && QRCode.qrImage ? QRCode.qrImage : "" }
    // A new image under the same name: the code displays load it again.
    function reloadQrImage() {
        qrCodeDisplayImage = ""
        qrCodeDisplayImage = qrImageUrl()
    }

    function resetIdleTimers() {
        timerIdle.idleCount = 0
        timerIdle.screenSaverCount = 0
        timerIdle.energySaverCount = 0
    }

    function enableIdleTimer() { timerIdleRunning = true }
    function disableIdleTimer() { timerIdleRunning = false }

    function exitEnergySaver() {
        if (typeof EnergySaver !== "undefined")
            EnergySaver.deActivate(!schedulerMachineOff())
        navigate(screenMain)
    }

    function showScreenLockoutPopup() {
        boolShowScreenLockoutPopup = true
        tmrScreenLockoutPopup.restart()
    }

    function recipeSelectionReset() {
        if (typeof RecipeController === "undefined" || !RecipeController.recipeModel)
            return
        var model = RecipeController.recipeModel
        var n = model.count !== undefined ? model.count : (model.length !== undefined ? model.length : 0)
        for (var i = 0; i < n; ++i) {
            var recipe = model.get !== undefined ? model.get(i) : model[i]
            if (recipe && recipe.readyForUse === true) {
                RecipeController.currentRecipeIndex = i
                return
            }
        }
        RecipeController.currentRecipeIndex = 0
    }

    // A name shown as rich text with a superscript mark: the name itself is
    // escaped first, so markup in it is shown, not interpreted.
    function formatRegisteredTrademark(text) {
        var escaped = String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
        return escaped.replace(/\u00AE/g, "<font size=0.5><sup>\u00AE</sup></font>")
    }

    // "WATER_PUMP_ERROR_LOW_FLOW_BLOCKAGE" -> "LOW FLOW BLOCKAGE"
    function errorWords(enumName, prefix) {
        var s = String(enumName)
        if (s.indexOf(prefix) === 0)
            s = s.substring(prefix.length)
        return s.replace(/_/g, " ").toUpperCase()
    }
    function enumKeyOf(enumObject, value) {
        if (!enumObject)
            return ""
        for (var key in enumObject) {
            if (enumObject[key] === value)
                return key
        }
        return ""
    }
    function machineErrorText(label, property, enumName, prefix) {
        if (typeof ControlBoard === "undefined")
            return label
        var key = typeof ControlBoard_c !== "undefined" ? enumKeyOf(ControlBoard_c[enumName], ControlBoard[property]) : ""
        return label + errorWords(key !== "" ? key : String(ControlBoard[property]), prefix)
    }
    function functHandlePumpError() { return machineErrorText(qsTr("WATER PUMP ERROR: "), "waterPumpError", "enum_WaterPumpError", "WATER_PUMP_ERROR_") }
    function functHandleBrewError() { return machineErrorText(qsTr("BREW ERROR: "), "brewError", "enum_BrewError", "BREW_ERROR_") }
    function functHandleSwiperError() { return machineErrorText(qsTr("SWIPER ERROR: "), "swiperError", "enum_SwiperError", "SWIPER_ERROR_") }
    function functHandlePistonError() { return machineErrorText(qsTr("PISTON ERROR: "), "pistonError", "enum_PistonError", "PISTON_ERROR_") }

    function updateAutoCleanCleanerRemainingStatusString(forCustomer) {
        if (typeof AutoClean === "undefined" || !AutoClean || AutoClean.detected !== true)
            return ""
        var remaining = AutoClean.cleansRemainingGet()
        var status = AutoClean.cleanerRemainingStatusGet()
        var parts = []
        var e = typeof AutoClean_c !== "undefined" ? AutoClean_c : AutoClean
        if (status === e.REFILL_NEEDED) {
            parts.push(qsTr("Cleaner low"))
            parts.push(AutoClean.underCounterRefill ? qsTr("Please have cleaner available") : qsTr("Please refill cleaner"))
            parts.push(remaining + " " + (remaining === 1 ? qsTr("Clean remaining") : qsTr("Cleans remaining")))
        } else if (status === e.HOT_WATER_ONLY_INVALID || status === e.LOCKED_INVALID) {
            parts.push(qsTr("Cleaner Invalid"))
            parts.push(qsTr("Drain cleaner"))
        } else if (status === e.HOT_WATER_ONLY_EMPTY) {
            parts.push(qsTr("Cleaner out"))
            parts.push(remaining + " " + qsTr("additional clean(s) remaining"))
        } else if (status === e.LOCKED_EMPTY) {
            parts.push(forCustomer ? qsTr("Cleaner Empty") : qsTr("Cleaner Empty - Please Replace or Refill"))
        } else {
            parts.push(remaining + " " + (remaining === 1 ? qsTr("Clean remaining") : qsTr("Cleans remaining")))
        }
        return parts.join(" - ")
    }

    // ---- Idle timers ----

    function showScreenSaver() {
        messageCenter.autoExpand = false
        myKeyboardEntry.hide()
        navigate(screenScreenSaver)
        slideUpServicePage()
    }

    // One second of idleness.
    function idleTick() {
        var screen = loaderUI.curScreen
        var machineOff = schedulerMachineOff()
        if (energySaverEnabled() && !machineOff && screen !== screenEnergySaver) {
            timerIdle.energySaverCount += 1
            if (timerIdle.energySaverCount >= EnergySaver.stageOneTimeGet()) {
                console.log("timerIdle: Activate Stage One Energy Saver")
                timerIdle.energySaverCount = 0
                EnergySaver.stageOneActivate()
                navigate(screenEnergySaver)
                return
            }
        }
        if (machineOff || energySaverActive() || !screenSaverEnabled())
            return
        if (screen === screenMain || (screen === screenMainOptions && !autoBrewEnabled())) {
            timerIdle.screenSaverCount += 1
            if (timerIdle.screenSaverCount >= customerTimeout()) {
                timerIdle.screenSaverCount = 0
                showScreenSaver()
            }
        } else {
            timerIdle.screenSaverCount = 0
            if (screen === screenScreenSaver || screen === screenActiveNotices)
                timerIdle.idleCount = 0
            else
                timerIdle.idleCount += 1
            if (timerIdle.idleCount > 0 && timerIdle.idleCount >= setupTimeout()) {
                timerIdle.idleCount = 0
                if (screen !== screenScreenSaver)
                    showScreenSaver()
            }
        }
    }

    // ---- Machine-wide signals ----

    function handleMachineOffChanged() {
        if (!schedulerMachineOff())
            return
        resetIdleTimers()
        if (loaderUI.curScreen !== screenScheduler) {
            messageCenter.autoExpand = false
            navigate(screenScheduler)
            slideUpServicePage()
        }
    }

    // The programming prompt updates by itself for the shipped board images
    // and asks first for what a stick brings.
    property bool programPromptAutoUpdate: true
    function startProgrammingCheck(message, autoUpdate) {
        console.log(message)
        programPromptAutoUpdate = autoUpdate
        if (!timerProgrammingCheck.running)
            timerProgrammingCheck.start()
    }
    function handleIoUpdateNeeded() { startProgrammingCheck("QML - IO/HVIO software needs updated.  Beginning process.", true) }
    function handleIoFilesFound() { startProgrammingCheck("QML detected IO binaries, timer started to set the programming prompt screen", false) }
    function handleAppFilesFound() { startProgrammingCheck("QML detected App binaries, timer started to set the programming prompt screen", false) }
    function handleStickRemoved() {
        if (typeof SysMonitor !== "undefined" && SysMonitor.ioProgrammingPendingInternal === true)
            return
        console.log("QML Detected IO binaries device removed - ui.qml")
        timerProgrammingCheck.stop()
    }

    function programmingCheck() {
        console.log("Programming Prompt check")
        var idle = typeof ControlBoard !== "undefined" && ControlBoard.brewSystemIdle === true
        var careIdle = typeof BrewerCleaning === "undefined"
                || BrewerCleaning.careState === CareCleaning_c.CARE_STATE_IDLE
                || BrewerCleaning.careState === CareCleaning_c.CARE_STATE_COMPLETE
        var screen = loaderUI.curScreen
        if (idle && careIdle && screen !== screenMainOptions && screen !== screenMainBrewing) {
            hidePopUps()
            if (mainServiceAccess && !mainServiceAccess.isInSlideUpState)
                slideUpServicePage()
            console.log("Programming Prompt set")
            ViewManager.setScreenData("uiProgramPrompt-autoUpdate", programPromptAutoUpdate)
            navigate(screenProgramPrompt)
            timerProgrammingCheck.stop()
        }
    }

    function handleAdaKey(gpioId) {
        if (gpioId >= 1 && gpioId <= 5)    // the five accessibility keys
            resetIdleTimers()
    }

    function handleScreenSaverEnableChanged() {
        if (!screenSaverEnabled()) {
            console.log("Screen Saver disabled, setting screenSaverCount to 0")
            timerIdle.screenSaverCount = 0
        }
    }

    function handleRemoteCmdModeChanged() {
        if (loaderUI.curScreen !== screenMainBrewing)
            exitEnergySaver()
        if (schedulerMachineOff())
            Scheduler.overrideOnSet()
        navigate(screenMain)
        // Read the service itself: the binding may not have caught up yet.
        if (typeof RemoteCntl !== "undefined" && RemoteCntl.remoteCmdMode === true)
            mobileOrderDialog().open()
        else if (mobileOrderLoader.item)
            mobileOrderLoader.item.dialog.close()
    }
    function handleInvalidCodeEntered() { mobileOrderDialog().showNotice(qsTr("INVALID CODE ENTERED"), qsTr("CHECK BELOW AND TRY AGAIN")) }
    function handleInvalidDrinkSizeEntered() { mobileOrderDialog().showNotice(qsTr("DRINK SELECTION UNAVAILABLE"), qsTr("PLEASE TRY AGAIN")) }
    function handleRecipeSentSuccess() { if (mobileOrderLoader.item) mobileOrderLoader.item.dialog.close() }
    // The mobile-order dialog, built on first use.
    function mobileOrderDialog() {
        mobileOrderLoader.active = true
        return mobileOrderLoader.item.dialog
    }

    function handleExtRecipeCommandNotAvailable() {
        var title = qsTr("Recipe Dispense Command")
        if (typeof RemoteCntl !== "undefined" && RemoteCntl.customerName)
            title += qsTr(" from ") + RemoteCntl.customerName
        scannedRecipeDispenseDialogBox.genericDialogBox(title, qsTr("Machine/Recipe is not currently available for selection?"), false)
    }

    // Each service signal the root follows; a service that is absent is skipped.
    readonly property var serviceConnections: [
        ["ViewManager", "currentScreenChanged", function() { setNextScreen(ViewManager.currentScreenId) }],
        ["Scheduler", "signalMachineTurnedOffChanged", handleMachineOffChanged],
        ["AppVersion", "sig_IOHVIOSoftwareUpdateNeeded", handleIoUpdateNeeded],
        ["USBStick", "sig_IOProgrammingFilesDetected", handleIoFilesFound],
        ["USBStick", "sig_AppProgrammingFilesDetected", handleAppFilesFound],
        ["USBStick", "deviceRemoved", handleStickRemoved],
        ["DigitalGPIO", "sig_InputHigh", handleAdaKey],
        ["QRCode", "sig_QRCodeCharRx", resetIdleTimers],
        ["QRCode", "sig_QRImageChanged", reloadQrImage],
        ["FileTransfer", "sig_FileTransferBusy", resetIdleTimers],
        ["CustomizeUI", "sig_ScreenSaverEnableChange", handleScreenSaverEnableChanged],
        ["RemoteCntl", "sig_RemoteCmdModeChanged", handleRemoteCmdModeChanged],
        ["RemoteCntl", "sig_InvalidCodeEntered", handleInvalidCodeEntered],
        ["RemoteCntl", "sig_InvalidDrinkSizeEntered", handleInvalidDrinkSizeEntered],
        ["RecipeController", "signalRecipeSentSuccess", handleRecipeSentSuccess]
    ]
    function serviceObject(name) {
        switch (name) {
        case "ViewManager": return typeof ViewManager !== "undefined" ? ViewManager : null
        case "Scheduler": return typeof Scheduler !== "undefined" ? Scheduler : null
        case "AppVersion": return typeof AppVersion !== "undefined" ? AppVersion : null
        case "USBStick": return typeof USBStick !== "undefined" ? USBStick : null
        case "DigitalGPIO": return typeof DigitalGPIO !== "undefined" ? DigitalGPIO : null
        case "QRCode": return typeof QRCode !== "undefined" ? QRCode : null
        case "FileTransfer": return typeof FileTransfer !== "undefined" ? FileTransfer : null
        case "CustomizeUI": return typeof CustomizeUI !== "undefined" ? CustomizeUI : null
        case "RemoteCntl": return typeof RemoteCntl !== "undefined" ? RemoteCntl : null
        case "RecipeController": return typeof RecipeController !== "undefined" ? RecipeController : null
        }
        return null
    }
    // The signals connected, with their services: a root being replaced
    // (a language change) can no longer look its services up by name, so
    // it lets go of exactly these.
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
        if (typeof AppVersion !== "undefined" && AppVersion.isSimulation() === true && typeof DemoMode !== "undefined")
            DemoMode.active = true
        connectServices(true)
    }
    Component.onDestruction: connectServices(false)

    // ---- Children, bottom to top ----

    Loader {
        id: paletteLoader
        source: "./Components/Palette_User.qml"
    }

    Loader {
        id: loaderUI
        objectName: "loaderUI"
        property string curScreen: "UI_MAIN_SCREEN"
        anchors.fill: parent
        asynchronous: false
        clip: true
    }

    // Until the first screen is there: the brand on the dark background.
    Column {
        anchors.centerIn: parent
        spacing: 28
        visible: loaderUI.status !== Loader.Ready
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/images/QUELM_Brand_Logo.png"
            width: 480; height: 160
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Starting…")
            color: "#C2B59B"
            font.pixelSize: 32
        }
    }

    // The "Scan to Order" code over the main, screen-saver, energy-saver and
    // scheduled-off screens.
    QRCodeDisplay {
        id: qrCodeDisplay
        objectName: "qrCodeDisplay"
        anchors { top: parent.top; right: parent.right; margins: qmlRoot.qrCodeDisplayMargin }
        dimension: qmlRoot.qrCodeDisplayWidth
        sourceName: qmlRoot.qrCodeDisplayImage
        labelText: qsTr("Scan to Order")
        borderColor: "#C2B59B"
        borderWidth: 2
        borderRadius: 8
        visible: !qmlRoot.qrCodeDisplayForceHidden && qmlRoot.qrCodeDisplayVisible
                 && (loaderUI.curScreen === screenMain || loaderUI.curScreen === screenScreenSaver
                     || loaderUI.curScreen === screenEnergySaver || loaderUI.curScreen === screenScheduler)
    }

    // The service-access page (uiMainServiceAccess.qml) over the current
    // screen; the root and the screens reach it as servicePage() (or as
    // mainServiceAccess once it is there). It stays up, out of sight, until
    // asked for, so it is built only after the first screen is on the glass,
    // or at once when something asks for it before.
    Loader {
        id: serviceAccessLoader
        width: parent.width; height: parent.height
        active: typeof ViewManager !== "undefined" && ViewManager.firstFrameShown === true
        source: "uiMainServiceAccess.qml"
        onLoaded: {
            item.objectName = "mainServiceAccess"
            console.log("Service access page built")
        }
    }

    // The message centre strip of every screen (the system monitor's notices).
    Components_MessageCenter {
        id: messageCenter
        objectName: "messageCenter"
        // Under the keyboard while it is up: its information button would sit on the keys.
        z: myKeyboardEntry.visible ? 10 : 15
        anchors { left: parent.left; bottom: parent.bottom }
    }

    // The dialog box: events that must be acknowledged (the empty bean
    // hoppers), one at a time on the customer-care dialog.
    Timer {
        id: tmrDialogBox
        objectName: "tmrDialogBox"
        interval: 1000
        repeat: true
        running: typeof SysMonitor !== "undefined"
        onTriggered: {
            var queued = customerCareDialogBox.queue.map(function (m) { return m.eventId })
            for (var i = 0; i < SysMonitor.dialogBoxTextSizeGet(); i++) {
                var eventName = SysMonitor.dialogBoxEventGet(i)
                if (queued.indexOf(eventName) < 0)
                    customerCareDialogBox.eventDialogBox(qsTr("ATTENTION"), SysMonitor.dialogBoxTextGet(i), eventName, false)
            }
        }
    }

    FullScreenPopup {
        id: fullScreenPopup
        objectName: "fullScreenPopup"
        z: 9
        // The nested pop-up leaves only the top of this one's title bar in view.
        titleRoom: nestedFullScreenPopup.visible ? height - nestedFullScreenPopup.height : titleBarHeight
        onPopupAccepted: resetPopupDefaults()
        onPopupCancelled: resetPopupDefaults()
        onTouched: qmlRoot.resetIdleTimers()
    }
    FullScreenPopup {
        id: nestedFullScreenPopup
        objectName: "nestedFullScreenPopup"
        z: 10
        nested: true
        onPopupAccepted: resetPopupDefaults()
        onPopupCancelled: resetPopupDefaults()
        onTouched: qmlRoot.resetIdleTimers()
    }
    FullScreenPopup {
        id: sortPopup
        objectName: "sortPopup"
        z: 9
        onPopupAccepted: resetPopupDefaults()
        onPopupCancelled: resetPopupDefaults()
        onTouched: qmlRoot.resetIdleTimers()
    }

    MyKeyboardEntry {
        id: myKeyboardEntry
        objectName: "myKeyboardEntry"
        z: 11
    }

    FullScreenDialogBox {
        id: customerCareDialogBox
        objectName: "customerCareDialogBox"
        z: 11
        titleBarColor: "red"
        timeoutActive: false
        textFormat: Text.PlainText
        color: qmlRoot.strDialogBackgroundColor
        onTouched: qmlRoot.resetIdleTimers()
        onDialogAccepted: {
            qmlRoot.resetIdleTimers()
            if (eventId !== "0" && typeof SysMonitor !== "undefined")
                SysMonitor.ackAndRemoveFromDialogBox(eventId)
        }
    }
    FullScreenDialogBox {
        id: genericDialogBox
        objectName: "genericDialogBox"
        z: 12
        color: qmlRoot.strDialogBackgroundColor
        onTouched: qmlRoot.resetIdleTimers()
    }
    FullScreenDialogBox {
        id: genericDialogBox2
        objectName: "genericDialogBox2"
        z: 10
        color: qmlRoot.strDialogBackgroundColor
        onTouched: qmlRoot.resetIdleTimers()
    }

    NumberPad {
        id: myNumberPad
        objectName: "myNumberPad"
        z: 15
        onTouched: qmlRoot.resetIdleTimers()
    }
    NumberPad {
        id: myNumberPadWithZeroOff
        objectName: "myNumberPadWithZeroOff"
        z: 15
        boolAllowZeroAsOff: true
        onTouched: qmlRoot.resetIdleTimers()
    }

    // Every press anywhere is activity; it is passed on.
    MouseArea {
        anchors.fill: parent
        z: 100000
        propagateComposedEvents: true
        onPressed: { qmlRoot.resetIdleTimers(); mouse.accepted = false }
    }

    QtObject {
        id: scannedRecipeDispense
        Component.onCompleted: {
            if (typeof RecipeController !== "undefined" && RecipeController.sig_ExtRecipeCommandNotAvailable)
                RecipeController.sig_ExtRecipeCommandNotAvailable.connect(qmlRoot.handleExtRecipeCommandNotAvailable)
        }
        Component.onDestruction: {
            if (typeof RecipeController !== "undefined" && RecipeController.sig_ExtRecipeCommandNotAvailable)
                RecipeController.sig_ExtRecipeCommandNotAvailable.disconnect(qmlRoot.handleExtRecipeCommandNotAvailable)
        }
    }
    FullScreenDialogBox {
        id: scannedRecipeDispenseDialogBox
        objectName: "scannedRecipeDispenseDialogBox"
        z: 12
        titleBarColor: "yellow"
        timeoutActive: true
        timeoutValue: 5
        onTouched: qmlRoot.resetIdleTimers()
    }

    Timer {
        id: timerIdle
        objectName: "timerIdle"
        property int idleCount: 0
        property int screenSaverCount: 0
        property int energySaverCount: 0
        interval: 1000
        repeat: true
        running: qmlRoot.timerIdleRunning && !(mobileOrderLoader.item && mobileOrderLoader.item.dialog.visible)
        onRunningChanged: if (running) qmlRoot.resetIdleTimers()
        onTriggered: qmlRoot.idleTick()
    }

    Timer {
        id: timerProgrammingCheck
        objectName: "timerProgrammingCheck"
        interval: 500
        repeat: true
        running: false
        onTriggered: qmlRoot.programmingCheck()
    }

    Timer {
        id: heartbeat
        interval: 1000
        repeat: true
        running: true
        onTriggered: qmlRoot.intCntr += 1
    }

    ListModel {
        id: lmLeftRight
        ListElement { name: qsTr("Left"); untranslatedName: "Left" }
        ListElement { name: qsTr("Right"); untranslatedName: "Right" }
    }
    ListModel {
        id: lmLeftCenterRight
        ListElement { name: qsTr("Left"); untranslatedName: "Left" }
        ListElement { name: qsTr("Center"); untranslatedName: "Center" }
        ListElement { name: qsTr("Right"); untranslatedName: "Right" }
    }

    // The height the factory band takes at the bottom of the window (0
    // outside the factory level): a screen with controls along its bottom
    // keeps them above it.
    readonly property int factoryBannerRoom: rectFactoryBanner.visible ? rectFactoryBanner.height : 0
    // Along the bottom, clear of the screens' title bars.
    Item {
        id: rectFactoryBanner
        objectName: "rectFactoryBanner"
        z: 16
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 80
        visible: qmlRoot.factoryMode()
        Rectangle { anchors.fill: parent; color: "red"; opacity: 0.5 }
        Text {
            id: txtFactoryBanner
            anchors.centerIn: parent
            text: qsTr("FACTORY MODE")
            color: "white"
            font.pixelSize: 16
            font.bold: true
            font.letterSpacing: 4
        }
    }

    Text {
        z: 16
        anchors { top: parent.top; right: parent.right; margins: 4 }
        text: qmlRoot.intCntr
        color: "white"
        opacity: 0.05
        font.pixelSize: 12
    }

    // The mobile-order dialog, built the first time a mobile order needs it
    // (see mobileOrderDialog()).
    Loader {
        id: mobileOrderLoader
        objectName: "mobileOrderLoader"
        anchors.fill: parent
        active: false
        source: "MobileOrderDialog.qml"
    }

    Timer {
        id: tmrScreenLockoutPopup
        interval: 10000
        onTriggered: qmlRoot.boolShowScreenLockoutPopup = false
    }
    Item {
        id: rectLockoutCoverUp
        objectName: "rectLockoutCoverUp"
        anchors.fill: parent
        z: 17
        visible: qmlRoot.boolShowScreenLockoutPopup && !qmlRoot.mobileOrderActive && loaderUI.curScreen === screenMain
        Rectangle { anchors.fill: parent; color: "black"; opacity: 0.9 }
        MouseArea {
            anchors.fill: parent
            onClicked: console.log("Click Eater")
        }
        LazyContent {
            sourceComponent: Component {
                Item {
                    Column {
                        anchors.centerIn: parent
                        spacing: 30
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("Mobile Device Ordering Only")
                            color: "white"
                            font.pixelSize: 48
                            font.bold: true
                        }
                        QRCodeDisplay {
                            objectName: "lockoutQrCode"
                            anchors.horizontalCenter: parent.horizontalCenter
                            dimension: 200
                            sourceName: qmlRoot.qrCodeDisplayImage
                            borderColor: "#C2B59B"
                            borderWidth: 2
                            borderRadius: 8
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("Scan this Code to Order")
                            color: "#C2B59B"
                            font.pixelSize: 32
                        }
                    }
                }
            }
        }
    }

    onHidePopUps: {
        if (fullScreenPopup.visible)
            fullScreenPopup.closePopup(false)
        if (nestedFullScreenPopup.visible)
            nestedFullScreenPopup.closePopup(false)
        if (sortPopup.visible)
            sortPopup.closePopup(false)
    }
}
