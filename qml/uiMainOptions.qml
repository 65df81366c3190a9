import QtQuick 2.12
import Vending_c 1.0
import ControlBoard_c 1.0
import Locale_c 1.0
import Digital_IO_c 1.0
import "Components"

// The beverage options screen: the chosen beverage with its sizes, Bold and
// Leave Room, payment through the card reader when one is enabled, and
// START. Also serves remote and scanned orders (a countdown, then the order
// starts by itself), auto-brew (the "Auto Brew" box) and the accessibility
// keypad. Services of later parts (remote ordering,
// clean-in-place, auto-brew) are read only when they exist.
Screen {
    id: uiMainOptions
    objectName: "uiMainOptions"

    // ---- Services that may be absent ----
    readonly property bool remoteExists: typeof RemoteCntl !== "undefined" && RemoteCntl !== null
    readonly property bool autoBrewExists: typeof AutoBrew !== "undefined" && AutoBrew !== null
    readonly property bool autoCleanRunning: typeof AutoClean !== "undefined" && AutoClean !== null && AutoClean.running === true
    // An enabled receipt printer that prints the price shows the price labels.
    readonly property bool printerShowsPrice: BarcodePrinter.enabled === true && BarcodePrinter.printRecipePrice === true
    readonly property var recipe: typeof CurrentRecipe !== "undefined" ? CurrentRecipe : null

    // ---- Screen state ----
    property bool adaMode: ViewManager.containsScreenData("uiMain-adaMode") ? ViewManager.getScreenData("uiMain-adaMode") === true : false
    onAdaModeChanged: ViewManager.setScreenData("uiMain-adaMode", adaMode)

    readonly property int intSELECT_BACK: 0
    readonly property int intSELECT_SIZE_SELECTION: 1
    readonly property int intSELECT_BOLD: 2
    readonly property int intSELECT_LEAVEROOM: 3
    readonly property int intSELECT_CHECKOUT: 4
    readonly property int intSELECT_START: 5
    readonly property int maxSize: 5 // MAX_SIZE: "no such size"

    property int intADASelectionMode: intSELECT_START
    property int intSUB_SELECT_SIZE: RecipeController.currentSize
    property bool boolResetScanOnExit: true
    property bool showVolume: CustomizeUI.showVolume
    property bool showCalories: CustomizeUI.showCalories
    property bool showPriceLabels: Vending.enabled || printerShowsPrice || CustomizeUI.showPrice
    property bool startBeveragePending: false
    property int startBeverageRetryAttempts: 0
    property int numOfBeverageRetryAttemptsMax: 2
    property bool startBeverageFailed: false
    property int intLangIdleInterval: 60000
    property bool boldOn: false
    property bool leaveRoomOn: false
    property bool paymentCoverShown: Vending.enabled
    property bool checkoutShown: false
    // The card's charge sent and not answered yet: CHECKOUT says so and
    // takes no second press until the reader approves or refuses it.
    property bool chargePending: false
    property int orderCount: 0
    property int autoBrewCount: 0
    property bool autoBrewRunning: false
    property bool sizeRowLocked: false   // after approval, or while the sequencer restarts
    property bool headerLocked: false
    property bool startStatusVisible: false
    property string startStatusText: ""

    readonly property bool scanActiveOrPending: RecipeController.scanDispenseActive || RecipeController.scanDispensePending
    readonly property bool remoteOrder: qmlRoot.mobileOrderActive
    readonly property var sizesOffered: recipe && recipe.sizeAvailableUser ? recipe.sizeAvailableUser : []
    readonly property int sizeCount: recipe ? recipe.sizeAvailableUserCount : 0
    readonly property bool showBrewImage: CustomizeUI.showBrewImage
    readonly property bool iced: recipe ? recipe.icedBeverageEnabled === true : false
    readonly property bool boldShown: RecipeController.boldAvailableToRecipes && recipe !== null && recipe.boldEnabled === true
    readonly property bool leaveRoomShown: RecipeController.leaveRoomAvailableToRecipes && recipe !== null && recipe.leaveRoomEnabled === true
    readonly property bool sizeRowShown: sizeCount > 1
    readonly property bool sizeRowEnabled: sizeRowShown && !scanActiveOrPending && !sizeRowLocked
    readonly property real currentPrice: priceOf(RecipeController.currentSize)
    readonly property bool freePrice: currentPrice < 0.01
    readonly property bool paid: Vending.enabled && !Vending.freeVend && Vending.cardReaderMode === Vending_c.VEND_MODE_ENABLED_APPROVED

    // A size whose values lie outside the recipe limits is not brewed (the
    // sequencer refuses it): START stays off and the screen says so.
    readonly property bool sizeWithinLimits: recipe === null || typeof recipe.sizeWithinLimits !== "function"
                                             || recipe.sizeWithinLimits(RecipeController.currentSize)
    readonly property bool startUsable: sizeWithinLimits && !autoCleanRunning
                                        && ControlBoard.doorStatus === ControlBoard_c.DOOR_STATUS_CLOSED
                                        && ControlBoard.dripTrayStatus === ControlBoard_c.DRIP_TRAY_STATUS_INSTALLED
                                        && recipe !== null && recipe.readyForUse === true
                                        && !scanActiveOrPending
                                        && (!ControlBoard.machSettingsGroundsBinMonitoringGet()
                                            || ControlBoard.groundsBinStatus === ControlBoard_c.GROUNDS_BIN_INSTALLED)
    onStartUsableChanged: log("uiMainOptions - START usable: " + startUsable)
    readonly property bool startShown: !remoteOrder && (!Vending.enabled || (!checkoutShown && !paymentCoverShown))
    readonly property bool startEnabled: startUsable && !startBeverageFailed
    readonly property bool checkoutVisible: !remoteOrder && !paymentCoverShown && !startShown

    property var palette: paletteLoader.item

    function log(text) { console.log(text) }
    function dateText() { return Qt.formatDateTime(new Date(), "yyyy-MM-dd hh:mm:ss") }

    // ---- Sizes ----
    function offered(s) { return sizesOffered.length > s && sizesOffered[s] === true }
    function smallestSize() { for (var s = 0; s < maxSize; ++s) if (offered(s)) return s; return 0 }
    function largestSize() { for (var s = maxSize - 1; s >= 0; --s) if (offered(s)) return s; return 4 }
    function nextSize() { for (var s = intSUB_SELECT_SIZE + 1; s < maxSize; ++s) if (offered(s)) return s; return maxSize }
    function previousSize() { for (var s = intSUB_SELECT_SIZE - 1; s >= 0; --s) if (offered(s)) return s; return maxSize }
    function priceOf(s) {
        if (!recipe || !recipe.priceLabel || s < 0 || s >= recipe.priceLabel.length)
            return 0
        var p = parseFloat(recipe.priceLabel[s])
        return isNaN(p) ? 0 : p
    }
    function sizeImageName(s) {
        var hot = [CustomizeUI.size1ImageNameHot, CustomizeUI.size2ImageNameHot, CustomizeUI.size3ImageNameHot,
                   CustomizeUI.size4ImageNameHot, CustomizeUI.size5ImageNameHot]
        var ice = [CustomizeUI.size1ImageNameIced, CustomizeUI.size2ImageNameIced, CustomizeUI.size3ImageNameIced,
                   CustomizeUI.size4ImageNameIced, CustomizeUI.size5ImageNameIced]
        return iced ? ice[s] : hot[s]
    }
    function sizeDetails(s) {
        if (!recipe)
            return ""
        var t = ""
        if (showVolume)
            t += recipe.volumeLabel[s] + " " + (LocaleClass.measurementUnits === Locale_c.US ? qsTr("oz") : qsTr("mL"))
        if (showVolume && showCalories)
            t += " | "
        if (showCalories)
            t += recipe.calorieLabel[s] + " " + qsTr("cal")
        return t
    }
    function selectSize(s) {
        if (s < 0 || s >= maxSize)
            return
        RecipeController.currentSize = s
        intSUB_SELECT_SIZE = s
    }
    function alignSizeRow() { intSUB_SELECT_SIZE = RecipeController.currentSize }
    function sizeTouched(s) {
        if (!sizeRowEnabled)
            return
        selectSize(s)
        restartLanguageTimer()
    }

    // ---- Keypad focus ----
    function endButton() {
        if (Vending.enabled) {
            if (paymentCoverShown) return intSELECT_BACK
            if (checkoutVisible) return intSELECT_CHECKOUT
            if (startShown) return intSELECT_START
            return intADASelectionMode
        }
        return intSELECT_START
    }
    function focusSizes(s) { intSUB_SELECT_SIZE = s; intADASelectionMode = intSELECT_SIZE_SELECTION }
    function initialFocus() {
        if (sizeRowEnabled && sizeCount > 1)
            intADASelectionMode = intSELECT_SIZE_SELECTION
        else
            intADASelectionMode = endButton()
        alignSizeRow()
    }
    // Left from Bold / Leave Room once the rest of the chain is used up.
    function leftPastOptions(logText) {
        if (Vending.enabled && paid && !paymentCoverShown) {
            log(logText)
            intADASelectionMode = intSELECT_BACK
        } else if (sizeRowEnabled) {
            focusSizes(largestSize())
        } else {
            intADASelectionMode = intSELECT_BACK
        }
    }
    function adaRight() {
        log(" adaRightClicked intADASelectionMode: " + intADASelectionMode)
        switch (intADASelectionMode) {
        case intSELECT_BACK:
            if (sizeRowEnabled || freePrice) {
                if (sizeCount > 1 && sizeRowEnabled) focusSizes(smallestSize())
                else intADASelectionMode = endButton()
            } else if (checkoutVisible) intADASelectionMode = intSELECT_CHECKOUT
            else if (startShown) intADASelectionMode = intSELECT_START
            break
        case intSELECT_SIZE_SELECTION:
            var n = nextSize()
            if (n !== maxSize) intSUB_SELECT_SIZE = n
            else if (boldShown) intADASelectionMode = intSELECT_BOLD
            else if (leaveRoomShown) intADASelectionMode = intSELECT_LEAVEROOM
            else intADASelectionMode = endButton()
            break
        case intSELECT_BOLD:
            intADASelectionMode = leaveRoomShown ? intSELECT_LEAVEROOM : endButton()
            break
        case intSELECT_LEAVEROOM:
            intADASelectionMode = endButton()
            break
        case intSELECT_CHECKOUT:
        case intSELECT_START:
            intADASelectionMode = intSELECT_BACK
            break
        }
    }
    function adaLeft() {
        switch (intADASelectionMode) {
        case intSELECT_BACK:
            if (Vending.enabled && paymentCoverShown) {
                if (leaveRoomShown) intADASelectionMode = intSELECT_LEAVEROOM
                else if (boldShown) intADASelectionMode = intSELECT_BOLD
                else if (sizeRowEnabled) focusSizes(largestSize())
                else intADASelectionMode = intSELECT_BACK
            } else if (Vending.enabled) {
                if (checkoutVisible) intADASelectionMode = intSELECT_CHECKOUT
                else if (startShown) intADASelectionMode = intSELECT_START
            } else {
                intADASelectionMode = intSELECT_START
            }
            break
        case intSELECT_SIZE_SELECTION:
            var p = previousSize()
            if (p !== maxSize) intSUB_SELECT_SIZE = p
            else intADASelectionMode = intSELECT_BACK
            break
        case intSELECT_BOLD:
            leftPastOptions("intADASelectionMode == intSELECT_BOLD - User already approved - can't change size, go to BACK button")
            break
        case intSELECT_LEAVEROOM:
            if (boldShown) intADASelectionMode = intSELECT_BOLD
            else leftPastOptions("intADASelectionMode == intSELECT_LEAVEROOM - User already approved - can't change size, go to BACK button")
            break
        case intSELECT_CHECKOUT:
            if (leaveRoomShown) intADASelectionMode = intSELECT_LEAVEROOM
            else if (boldShown) intADASelectionMode = intSELECT_BOLD
            else if (sizeRowEnabled) focusSizes(RecipeController.currentSize)
            else intADASelectionMode = intSELECT_BACK
            break
        case intSELECT_START:
            if (leaveRoomShown) intADASelectionMode = intSELECT_LEAVEROOM
            else if (boldShown) intADASelectionMode = intSELECT_BOLD
            else if (Vending.enabled && (Vending.freeVend || freePrice)) {
                if (sizeRowEnabled) focusSizes(RecipeController.currentSize)
                else intADASelectionMode = intSELECT_BACK
            } else if (Vending.enabled && paid) {
                log("User already approved - can't change size, go to BACK button")
                intADASelectionMode = intSELECT_BACK
            } else if (sizeRowEnabled) focusSizes(largestSize())
            else intADASelectionMode = intSELECT_BACK
            break
        }
    }
    function cancelApprovedOrRead() {
        if (Vending.enabled && (Vending.cardReaderMode === Vending_c.VEND_MODE_ENABLED_APPROVED
                                || Vending.cardReaderMode === Vending_c.VEND_MODE_ENABLED_CARDREAD))
            Vending.cancelledSend()
    }
    function adaOnOff() {
        adaMode = !adaMode
        if (!adaMode) {
            initialFocus()
            return
        }
        if (Vending.enabled) {
            if (paymentCoverShown) {
                if (sizeCount > 1) focusSizes(RecipeController.currentSize)
                else intADASelectionMode = intSELECT_BACK
            } else if (checkoutVisible) intADASelectionMode = intSELECT_CHECKOUT
            else if (startShown) intADASelectionMode = intSELECT_START
        } else {
            if (sizeCount > 1) focusSizes(RecipeController.currentSize)
            else intADASelectionMode = intSELECT_START
        }
    }
    function adaOk() {
        switch (intADASelectionMode) {
        case intSELECT_BACK:
            cancelApprovedOrRead()
            leaveTo(qmlRoot.screenMain)
            break
        case intSELECT_SIZE_SELECTION:
            if (sizeRowEnabled)
                selectSize(intSUB_SELECT_SIZE)
            break
        case intSELECT_CHECKOUT:
            intADASelectionMode = intSELECT_START
            checkout()
            break
        case intSELECT_START:
            if (startShown && startEnabled)
                startPressed("START clicked!")
            break
        case intSELECT_BOLD:
            boldOn = !boldOn
            break
        case intSELECT_LEAVEROOM:
            leaveRoomOn = !leaveRoomOn
            break
        }
    }
    function adaCancel() {
        cancelApprovedOrRead()
        if (intADASelectionMode === intSELECT_SIZE_SELECTION)
            intSUB_SELECT_SIZE = RecipeController.currentSize
        leaveTo(qmlRoot.screenMain)
    }
    function keypadKey(id) {
        if (id === Digital_IO_c.DIG_ID_ADA_ON_OFF)
            adaOnOff()
        else if (!adaMode)
            return
        else if (id === Digital_IO_c.DIG_ID_ADA_NAV_LEFT)
            adaLeft()
        else if (id === Digital_IO_c.DIG_ID_ADA_NAV_RIGHT)
            adaRight()
        else if (id === Digital_IO_c.DIG_ID_ADA_OK)
            adaOk()
        else if (id === Digital_IO_c.DIG_ID_ADA_CANCEL)
            adaCancel()
        else
            return
        if (adaMode)
            tmrADATimeout.restart()
        else
            tmrADATimeout.stop()
        restartLanguageTimer()
    }
    function adaTimeout() {
        log("tmrADATimeout")
        adaMode = false
        initialFocus()
        cancelApprovedOrRead()
    }

    // ---- Start ----
    function startPressed(logText) {
        log(logText)
        startBeveragePreCheck()
    }
    function startBeveragePreCheck() {
        log("uiMainOptions.qml - startBeveragePreCheck")
        startStatusVisible = false
        if (Vending.enabled && !Vending.freeVend) {
            if (currentPrice < 0.01) {
                cancelApprovedOrRead()
                startBeverage()
            } else {
                startBeveragePending = true
                // The reader's protocol takes the sale as done here, before
                // the board has accepted the start: it has no refund path.
                log("uiMainOptions.qml - card sale reported successful before the board accepts the start")
                Vending.successSend()
            }
        } else if (Vending.enabled) {
            startBeverage()
        } else {
            log("Starting Beverage with SizeSelected: " + RecipeController.currentSize)
            startBeverage()
        }
    }
    function startBeverage() {
        log("startBeverage")
        qmlRoot.disableIdleTimer()
        RecipeController.startBeverage(boldShown && boldOn, leaveRoomShown && leaveRoomOn)
        if (Vending.enabled && Vending.freeVend) {
            Vending.freeVendLog()
            Vending.freeVendSet(false)
        } else if (!Vending.enabled && remoteExists && RemoteCntl.screenLockoutEnabled === true && Vending.freeVend) {
            Vending.freeVendSet(false)
        }
    }
    function checkout() {
        if (!Vending.enabled)
            return
        if (!Vending.freeVend) {
            if (chargePending)
                return
            log("CHECKOUT clicked - Vending.chargeUserSend: " + currentPrice)
            chargePending = true
            Vending.chargeUserSend(currentPrice)
        } else {
            log("CHECKOUT clicked - FREE VEND")
        }
    }

    // ---- Leaving ----
    function leaveTo(screenId) { ViewManager.setCurrentScreen(screenId) }
    function backArrowPressed() {
        if (Vending.enabled) {
            log("onSignalBackArrowPressed: vending enabled - state: " + Vending.cardReaderDebugModeText)
            if (Vending.cardReaderMode === Vending_c.VEND_MODE_ENABLED_APPROVED
                    || Vending.cardReaderMode === Vending_c.VEND_MODE_ENABLED_CARDREAD) {
                log("onSignalBackArrowPressed: vending enabled - CANCEL SEND: " + Vending.cardReaderDebugModeText)
                Vending.cancelledSend()
            }
        }
    }
    // What the card-reader check and time-outs do "as the back arrow".
    function actAsBackArrow() {
        backArrowPressed()
        leaveTo(header.returnScreen)
    }

    // ---- Card reader ----
    function vendingCheck() {
        var mode = Vending.cardReaderMode
        var text = Vending.cardReaderDebugModeText
        if (mode !== Vending_c.VEND_MODE_ENABLED_CARDREAD && mode !== Vending_c.VEND_MODE_ENABLED_W4APPROVAL)
            chargePending = false
        if (startBeveragePending) {
            if (mode === Vending_c.VEND_MODE_ENABLED_APPROVED || mode === Vending_c.VEND_MODE_ENABLED_SESSION_ENDING)
                return
            startBeveragePending = false
            if (mode === Vending_c.VEND_MODE_DISABLED || mode === Vending_c.VEND_MODE_RESETTING) {
                log("vendingCheck - Pending Start TIMEOUT! Vend state: " + text)
                actAsBackArrow()
            } else if (mode === Vending_c.VEND_MODE_ENABLED) {
                log("vendingCheck - Pending Start OK! Vend state: " + text)
                startBeverage()
            } else {
                log("vendingCheck - Vend state error after pressing start: " + text + " simulate Previous button press")
                actAsBackArrow()
            }
            return
        }
        if (mode === Vending_c.VEND_MODE_DISABLED)
            Vending.enableStateSend()
        if (currentPrice < 0.01) {
            paymentCoverShown = false
            checkoutShown = false
        } else if (mode === Vending_c.VEND_MODE_ENABLED_CARDREAD) {
            if (Vending.freeVend)
                Vending.freeVendSet(false)
            paymentCoverShown = false
            if (!checkoutShown) {
                checkoutShown = true
                intADASelectionMode = intSELECT_CHECKOUT
            }
        } else if (mode === Vending_c.VEND_MODE_ENABLED_APPROVED) {
            if (!Vending.freeVend && sizeRowShown)
                sizeRowLocked = true
            checkoutShown = false
            paymentCoverShown = false
        } else if (mode === Vending_c.VEND_MODE_ENABLED_DENIED || mode === Vending_c.VEND_MODE_ENABLED_VENDFAILED
                   || mode === Vending_c.VEND_MODE_ENABLED_CARDREADERCANCELLED
                   || mode === Vending_c.VEND_MODE_ENABLED_SESSION_ENDING || mode === Vending_c.VEND_MODE_ENABLED_ERROR) {
            actAsBackArrow()
        } else if (Vending.freeVend) {
            paymentCoverShown = false
            checkoutShown = false
        } else if (mode !== Vending_c.VEND_MODE_ENABLED_W4APPROVAL) {
            paymentCoverShown = true
            checkoutShown = false
        }
    }

    // ---- Auto-brew ----
    function autoBrewEnabled() { return autoBrewExists && AutoBrew.enableGet() === true }
    function autoBrewStart() {
        if (autoBrewCount <= 0)
            autoBrewCount = AutoBrew.timeBetweenBrews
        AutoBrew.activeSet(true)
        autoBrewRunning = true
        tmrAutoBrew.start()
    }
    function autoBrewPause() {
        AutoBrew.activeSet(false)
        autoBrewRunning = false
        tmrAutoBrew.stop()
    }
    function autoBrewTick() {
        log("Autobrew Count Down: " + autoBrewCount)
        if (startShown && startEnabled) {
            if (autoBrewCount > 0)
                autoBrewCount -= 1
            if (autoBrewCount <= 0) {
                tmrAutoBrew.stop()
                autoBrewRunning = false
                startPressed("START clicked!")
            }
        } else {
            RecipeController.refreshContextProperties()
        }
    }

    // ---- Orders ----
    function startOrderCountdown() {
        orderCount = 50
        qmlRoot.mobileOrderDispenseCountdown = orderCount
        log("uiMainOptions - order countdown 5")
        tmrOrderCountdown.restart()
    }
    function orderTick() {
        orderCount -= 1
        qmlRoot.mobileOrderDispenseCountdown = orderCount
        // Each second of the count the customer sees (5 to 1).
        if (orderCount > 0 && orderCount % 10 === 0)
            log("uiMainOptions - order countdown " + orderCount / 10)
        if (orderCount <= 0) {
            tmrOrderCountdown.stop()
            startBeveragePreCheck()
        }
    }
    function takeOrderSelection() {
        selectSize(RecipeController.scanDispenseRecipeSize)
        boldOn = RecipeController.scanDispenseRecipeBoldEn
        leaveRoomOn = RecipeController.scanDispenseRecipeLeaveRoomEn
    }
    function orderRequestChanged() {
        if (scanActiveOrPending) {
            boolResetScanOnExit = false
            leaveTo(qmlRoot.screenMain)
        }
    }

    // ---- Language ----
    function languageTimerCheck() {
        if (LocaleClass.languageIndex !== LocaleClass.defaultLanguageIndex) {
            if (!tmrLanguageIdle.running) {
                log("Main Options Screen Language Idle Timer Started: " + dateText())
                tmrLanguageIdle.start()
            }
        } else if (tmrLanguageIdle.running) {
            log("Main Options Screen Language Idle Timer Stopped: " + dateText())
            tmrLanguageIdle.stop()
        }
    }
    function restartLanguageTimer() {
        if (tmrLanguageIdle.running) {
            log("Main Options Screen Language Idle Timer Restart: " + dateText())
            tmrLanguageIdle.restart()
        }
    }
    function languageExpired() {
        log("Main Options Screen Language Idle Timer Expired: " + dateText())
        LocaleClass.languageIndex = LocaleClass.defaultLanguageIndex
        leaveTo(qmlRoot.screenMain)
    }

    // ---- Answers of the dispense start ----
    function recipeSentSuccess() {
        log("Recipe Sent Successfully - Change screens")
        leaveTo(qmlRoot.screenMainBrewing)
    }
    function startAttemptFailed() {
        log("Need to prompt user to try again")
        startBeverageRetryAttempts += 1
        if (startBeverageRetryAttempts >= numOfBeverageRetryAttemptsMax) {
            startBeverageFailed = true
            startStatusVisible = false
        } else {
            startStatusText = qsTr("PRESS START AGAIN")
        }
    }
    function retryStartingBeverage() {
        log("NACKED 12 Times from IO board...")
        startStatusText = qsTr("Please Wait...")
        startStatusVisible = true
        headerLocked = true
        sizeRowLocked = true
    }

    // ---- Service signals (a service that is absent is skipped) ----
    function vendingEnabledChanged() {
        if (Vending.enabled) {
            paymentCoverShown = true
            tmrVending.start()
        } else {
            tmrVending.stop()
            paymentCoverShown = false
            checkoutShown = false
        }
    }
    function readyStatusUpdate() { if (!tmrReady.running) tmrReady.start() }
    function remoteSizeChanged() {
        if (RemoteCntl.selectedDrinkSize !== 255) {
            log("uiMainOptions - remote size changed")
            selectSize(RemoteCntl.selectedDrinkSize)
        }
    }
    function remoteBoldChanged() { log("uiMainOptions - remote bold changed"); boldOn = RemoteCntl.boldEnabled === true }
    function remoteLeaveRoomChanged() { log("uiMainOptions - remote leave room changed"); leaveRoomOn = RemoteCntl.leaveRoomEnabled === true }
    readonly property var serviceConnections: [
        [Vending, "sig_EnabledChanged", vendingEnabledChanged],
        [ControlBoard, "signalReadyStatusUpdate", readyStatusUpdate],
        [LocaleClass, "languageIndexChanged", languageTimerCheck],
        [RecipeController, "signalRecipeSentSuccess", recipeSentSuccess],
        [RecipeController, "signalStartAttemptFailed", startAttemptFailed],
        [RecipeController, "signalReTryStartingBeverage", retryStartingBeverage],
        [RecipeController, "sig_ScanDispenseActiveChanged", orderRequestChanged],
        [RecipeController, "sig_ScanDispensePendingChanged", orderRequestChanged],
        [remoteExists ? RemoteCntl : null, "sig_SelectedDrinkSizeChanged", remoteSizeChanged],
        [remoteExists ? RemoteCntl : null, "sig_BoldEnabledChanged", remoteBoldChanged],
        [remoteExists ? RemoteCntl : null, "sig_LeaveRoomEnabledChanged", remoteLeaveRoomChanged],
        [remoteExists ? RemoteCntl : null, "sig_SelectedDrinkStartMsg", startOrderCountdown],
        [DigitalGPIO, "sig_InputHigh", keypadKey]
    ]
    function connectServices(connect) {
        for (var i = 0; i < serviceConnections.length; ++i) {
            var c = serviceConnections[i]
            if (c[0] && c[0][c[1]] && c[0][c[1]].connect) {
                if (connect)
                    c[0][c[1]].connect(c[2])
                else
                    c[0][c[1]].disconnect(c[2])
            }
        }
    }

    Component.onCompleted: {
        connectServices(true)
        qmlRoot.enableIdleTimer()
        if (autoBrewEnabled()) {
            if (sizeCount === 1)
                RecipeController.currentSize = smallestSize()
            alignSizeRow()
            autoBrewStart()
        } else if (RecipeController.scanDispenseActive) {
            takeOrderSelection()
            startOrderCountdown()
            tmrOrderTimeout.stop()
        } else if (RecipeController.scanDispensePending) {
            takeOrderSelection()
            tmrOrderTimeout.start()
        } else {
            RecipeController.currentSize = smallestSize()
        }
        alignSizeRow()
        initialFocus()
        startBeveragePending = false
        log("uiMainOptions - opened: " + (recipe ? recipe.recipeId : "no beverage") + " ready: " + (recipe ? recipe.readyForUse : false)
            + " START usable: " + startUsable)
        qmlRoot.intDialogHorizOffset = showBrewImage ? -Math.round(picture.width / 2) : 0
        qmlRoot.strDialogBackgroundColor = "#50000000"
        languageTimerCheck()
        if (Vending.enabled)
            tmrVending.start()
    }
    Component.onDestruction: {
        connectServices(false)
        if (boolResetScanOnExit)
            RecipeController.scanDispenseVariableClear()
        qmlRoot.intDialogHorizOffset = 0
        qmlRoot.strDialogBackgroundColor = qmlRoot.strDialogBackgroundColorDefault
    }

    // ---- Timers ----
    Timer {
        id: tmrVending
        objectName: "tmrVending"
        interval: 100
        repeat: true
        onTriggered: vendingCheck()
    }
    Timer {
        id: tmrStartFlash
        objectName: "tmrStartFlash"
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: startShown && startEnabled && !showBrewImage
        onTriggered: startFlash.opacity = startFlash.opacity > 0 ? 0 : 0.5
        onRunningChanged: if (!running) startFlash.opacity = 0
    }
    Timer {
        id: tmrAutoBrew
        objectName: "tmrAutoBrew"
        interval: 1000
        repeat: true
        onTriggered: autoBrewTick()
    }
    Timer {
        id: tmrOrderCountdown
        objectName: "tmrOrderCountdown"
        interval: 100
        repeat: true
        onTriggered: orderTick()
    }
    Timer {
        id: tmrOrderTimeout
        objectName: "tmrOrderTimeout"
        interval: 60000
        onTriggered: {
            boolResetScanOnExit = true
            log("tmrTimeout")
            leaveTo(qmlRoot.screenMain)
        }
    }
    Timer {
        id: tmrReady
        objectName: "tmrReady"
        interval: 3000
        onTriggered: {
            var status = ControlBoard.dispenseReadyStatus
            var autoBrewActive = autoBrewExists && AutoBrew.activeGet() === true
            if (!(recipe && recipe.readyForUse === true)
                    && status !== ControlBoard_c.DISPENSE_STATUS_PISTON_NOT_HOME
                    && status !== ControlBoard_c.DISPENSE_STATUS_DISPENSING_BEVERAGE
                    && !autoBrewActive)
                leaveTo(qmlRoot.screenMain)
        }
    }
    Timer {
        id: tmrLanguageIdle
        objectName: "tmrLanguageIdle"
        interval: intLangIdleInterval
        onTriggered: languageExpired()
    }
    Timer {
        id: tmrADATimeout
        objectName: "tmrADATimeout"
        interval: 30000
        onTriggered: adaTimeout()
    }


    Loader {
        id: paletteLoader
        source: adaMode ? "./Components/Palette_ADA.qml" : "./Components/Palette_User.qml"
    }

    // ---- Look ----
    readonly property color accent: "#C2B59B"
    readonly property color panelColor: "#D91A1715"
    readonly property color focusColor: adaMode ? "#3D7BFF" : accent
    readonly property int focusWidth: palette ? palette.highlightBorderWidth : 5
    readonly property color textColor: palette ? palette.textColor : "white"

    Image {
        id: background
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: CustomizeUI.backgroundName !== "" ? AppPaths.contentImagesBackgroundsWorkingUrl + CustomizeUI.backgroundName : ""
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: background.status === Image.Ready ? "#80000000" : "#2A2420" }
            GradientStop { position: 1.0; color: background.status === Image.Ready ? "#C0000000" : "#0E0C0B" }
        }
    }

    ScreenNavigationHeader {
        id: header
        objectName: "optionsHeader"
        anchors { top: parent.top; left: parent.left; right: parent.right }
        color: adaMode ? "#1F4FC2" : "transparent"
        forceWhiteText: adaMode
        dividerLineVisible: false
        boolShowHighlight: adaMode && intADASelectionMode === intSELECT_BACK
        strHighlightColor: focusColor
        intHighlightWidth: focusWidth
        returnScreen: "UI_MAIN_SCREEN"
        returnScreenEnable: true
        returnScreenNameText: scanActiveOrPending ? qsTr("Cancel") : qsTr("Back")
        enabled: !headerLocked
        onSignalBackArrowPressed: backArrowPressed()
        Image {
            anchors { right: parent.right; rightMargin: 90; verticalCenter: parent.verticalCenter }
            height: 56; width: 56
            sourceSize: Qt.size(112, 112)
            visible: adaMode
            source: "../images/ADASymbolWhite.png"
        }
    }

    // Left: the beverage.
    Item {
        id: beverageArea
        anchors { top: header.bottom; left: parent.left; bottom: parent.bottom; topMargin: 10; bottomMargin: 30 }
        width: 470

        Image {
            id: logo
            objectName: "optionsLogo"
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
            width: 300; height: 110
            fillMode: Image.PreserveAspectFit
            visible: !remoteOrder && !adaMode && CustomizeUI.showBrewImage
            source: visible && CustomizeUI.logoName !== "" ? AppPaths.contentImagesIconsWorkingUrl + CustomizeUI.logoName : ""
        }
        Text {
            id: beverageName
            objectName: "beverageName"
            anchors { top: parent.top; topMargin: 40; left: parent.left; right: parent.right; leftMargin: 40; rightMargin: 20 }
            visible: !remoteOrder && !showBrewImage
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: textColor
            font.pixelSize: 64
            font.bold: true
            text: recipe ? qmlRoot.formatRegisteredTrademark(recipe.nameLine1) + " " + qmlRoot.formatRegisteredTrademark(recipe.nameLine2) : ""
        }
        Text {
            anchors { top: beverageName.bottom; topMargin: 16; left: beverageName.left; right: beverageName.right }
            visible: beverageName.visible && recipe !== null && recipe.description !== ""
            wrapMode: Text.WordWrap
            color: accent
            font.pixelSize: 28
            font.italic: true
            text: recipe ? recipe.description : ""
        }
        Item {
            id: picture
            objectName: "beveragePicture"
            anchors { top: logo.visible ? logo.bottom : parent.top; bottom: iceText.top; left: parent.left; right: parent.right; margins: 20 }
            visible: showBrewImage
            readonly property bool usable: startShown && startEnabled && !scanActiveOrPending
            opacity: pictureArea.pressed || !usable ? 0.5 : 1.0
            Image {
                id: pictureImage
                anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; bottom: pictureText.top; bottomMargin: 8 }
                width: parent.width
                fillMode: Image.PreserveAspectFit
                sourceSize: CustomizeUI.useFullSizeRecipeImage
                            ? Qt.size(CustomizeUI.getRecipeImageWidth(), CustomizeUI.getRecipeImageHeight()) : undefined
                source: recipe && recipe.imagePath !== "" ? AppPaths.contentImagesRecipesWorkingUrl + recipe.imagePath : ""
            }
            Column {
                id: pictureText
                anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
                Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; color: textColor; font.pixelSize: 34; font.bold: true
                       text: recipe ? recipe.doubleLineName : ""; wrapMode: Text.WordWrap }
                Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; color: accent; font.pixelSize: 24
                       text: recipe ? recipe.description : ""; visible: text !== "" }
                Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; color: accent; font.pixelSize: 22
                       text: recipe ? recipe.description2 : ""; visible: text !== "" }
            }
            MouseArea {
                id: pictureArea
                anchors.fill: parent
                enabled: picture.usable
                onClicked: startPressed("Recipe clicked!")
            }
        }
        Text {
            id: iceText
            objectName: "iceText"
            anchors { bottom: cupText.top; bottomMargin: 6; horizontalCenter: parent.horizontalCenter }
            visible: iced
            height: visible ? implicitHeight : 0
            color: textColor
            font.pixelSize: 30
            text: qsTr("Fill your cup with ice")
        }
        Text {
            id: cupText
            objectName: "placeCupText"
            // Clear of the message centre's information button (bottom
            // left) while there are notices to show.
            readonly property bool infoButtonRoom: qmlRoot.messageCenter !== undefined && qmlRoot.messageCenter !== null
                                                   && qmlRoot.messageCenter.messageCount > 0
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right
                      leftMargin: infoButtonRoom ? 100 : 20; rightMargin: 20 }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: textColor
            font.pixelSize: 30
            text: qsTr("Place cup below")
        }
    }

    // Right: sizes, options, start.
    Rectangle {
        id: controlPanel
        anchors { top: header.bottom; right: parent.right; bottom: parent.bottom; left: beverageArea.right
                  topMargin: 16; rightMargin: 30; bottomMargin: 30 }
        radius: 24
        color: panelColor
        border.color: "#4A4642"
        border.width: 1

        // Size row (more than one size).
        Rectangle {
            id: sizeRowFocus
            anchors.fill: sizeRow
            anchors.margins: -8
            color: "transparent"
            radius: 12
            border.width: adaMode && intADASelectionMode === intSELECT_SIZE_SELECTION ? focusWidth : 0
            border.color: focusColor
        }
        Row {
            id: sizeRow
            objectName: "sizeRow"
            anchors { top: parent.top; topMargin: 36; horizontalCenter: parent.horizontalCenter }
            spacing: 12
            visible: sizeRowShown
            enabled: sizeRowEnabled
            opacity: sizeRowLocked ? 0.25 : (enabled ? 1.0 : 0.5)
            Repeater {
                model: 5
                delegate: SizeColumn {
                    screen: uiMainOptions
                    width: Math.min(150, Math.floor((controlPanel.width - 40 - (sizeCount - 1) * sizeRow.spacing) / Math.max(1, sizeCount)))
                    sizeIndex: index
                    visible: offered(index)
                }
            }
        }
        // One-size panel.
        Item {
            id: oneSizePanel
            objectName: "oneSizePanel"
            anchors { top: parent.top; topMargin: 36; horizontalCenter: parent.horizontalCenter }
            width: oneSize.width; height: oneSize.height
            visible: sizeCount === 1
            enabled: !scanActiveOrPending
            SizeColumn {
                id: oneSize
                screen: uiMainOptions
                sizeIndex: RecipeController.currentSize
                single: true
            }
        }

        Row {
            id: optionsRow
            anchors { top: parent.top; topMargin: 356; horizontalCenter: parent.horizontalCenter }
            spacing: 40
            OptionToggle {
                objectName: "boldButton"
                visible: boldShown
                text: qsTr("Bold")
                latchedOn: boldOn
                focused: adaMode && intADASelectionMode === intSELECT_BOLD
                onToggled: { boldOn = !boldOn; restartLanguageTimer() }
            }
            OptionToggle {
                objectName: "leaveRoomButton"
                visible: leaveRoomShown
                text: qsTr("Leave Room")
                latchedOn: leaveRoomOn
                focused: adaMode && intADASelectionMode === intSELECT_LEAVEROOM
                onToggled: { leaveRoomOn = !leaveRoomOn; restartLanguageTimer() }
            }
        }

        Text {
            id: startStatus
            objectName: "startStatusText"
            anchors { bottom: startButton.top; bottomMargin: 14; horizontalCenter: parent.horizontalCenter }
            visible: startStatusVisible || !sizeWithinLimits
            text: sizeWithinLimits ? startStatusText : qsTr("This Size Is Unavailable")
            color: "#FFD37A"
            font.pixelSize: 30
            font.bold: true
        }

        // START
        Rectangle {
            id: startButton
            objectName: "startButton"
            anchors { bottom: parent.bottom; bottomMargin: 40; horizontalCenter: parent.horizontalCenter }
            width: 420; height: 110
            radius: 55
            visible: startShown
            enabled: startEnabled
            opacity: startBeverageFailed ? 0.25 : (enabled ? (startArea.pressed ? 0.7 : 1.0) : 0.4)
            color: "#2E7D32"
            border.width: adaMode && intADASelectionMode === intSELECT_START ? focusWidth : 2
            border.color: adaMode && intADASelectionMode === intSELECT_START ? focusColor : "#A5D6A7"
            Rectangle {
                id: startFlash
                objectName: "startFlash"
                anchors.fill: parent
                radius: parent.radius
                color: "#C8E6C9"
                opacity: 0
            }
            Text {
                anchors.centerIn: parent
                text: qsTr("START")
                color: "white"
                font.pixelSize: 52
                font.bold: true
                font.letterSpacing: 4
            }
            MouseArea {
                id: startArea
                anchors.fill: parent
                onClicked: startPressed("START clicked!")
            }
        }

        // CHECKOUT
        Rectangle {
            id: checkoutButton
            objectName: "checkoutButton"
            anchors.fill: startButton
            radius: startButton.radius
            visible: checkoutVisible
            enabled: Vending.enabled && !chargePending
            color: chargePending ? "#5C6B7A" : "#1565C0"
            border.width: adaMode && intADASelectionMode === intSELECT_CHECKOUT ? focusWidth : 2
            border.color: adaMode && intADASelectionMode === intSELECT_CHECKOUT ? focusColor : "#90CAF9"
            opacity: checkoutArea.pressed ? 0.7 : 1.0
            Text {
                objectName: "checkoutText"
                anchors.centerIn: parent
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                text: chargePending ? qsTr("Charging card...") : qsTr("CHECKOUT")
                color: "white"
                font.pixelSize: chargePending ? 36 : 48
                font.bold: true
                font.letterSpacing: chargePending ? 1 : 3
            }
            MouseArea {
                id: checkoutArea
                anchors.fill: parent
                onClicked: checkout()
            }
        }

        // Payment cover over the start area.
        Rectangle {
            id: paymentCover
            objectName: "paymentCover"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
            height: 150
            radius: 18
            visible: paymentCoverShown
            color: "#E6101010"
            border.color: accent
            border.width: 2
            Row {
                anchors.centerIn: parent
                spacing: 24
                Rectangle {
                    width: 74; height: 50; radius: 8
                    anchors.verticalCenter: parent.verticalCenter
                    color: "transparent"; border.color: accent; border.width: 3
                    Rectangle { x: 0; y: 12; width: parent.width; height: 9; color: accent }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Pay using the card reader below")
                    color: "white"
                    font.pixelSize: 34
                    font.bold: true
                }
            }
            MouseArea { anchors.fill: parent } // the controls below it are not reachable
        }

        Text {
            objectName: "volumeDisclaimer"
            anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: Vending.enabled && qmlRoot.messageCenter && qmlRoot.messageCenter.state !== "slideOutMessageCenter"
            text: qsTr("Menu represents cup size. Actual beverage volume varies based on product.")
            color: "#B0A89C"
            font.pixelSize: 16
        }
    }

    // Auto-brew, in the header's free stretch (no size column, option or
    // START below it), left of the accessibility symbol and the USB mark.
    Row {
        id: autoBrewControls
        objectName: "autoBrewControls"
        anchors { right: parent.right; rightMargin: 160; verticalCenter: header.verticalCenter }
        spacing: 16
        visible: autoBrewExists && AutoBrew.enableGet() === true
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text { text: qsTr("Time Between Brews"); color: "white"; font.pixelSize: 18 }
            TextInputWNumberPad {
                objectName: "autoBrewInterval"
                width: 160; height: 48
                enabled: !autoBrewRunning
                opacity: enabled ? 1.0 : 0.5
                numberPadObject: typeof myNumberPad !== "undefined" ? myNumberPad : null
                dataName: qsTr("Auto Brew Interval")
                dataValue: autoBrewExists ? AutoBrew.timeBetweenBrews : 15
                dataMin: 5
                dataMax: 2000
                dataDigitsMax: 4
                onDataValueEditComplete: {
                    AutoBrew.timeBetweenBrewSet(Math.round(value))
                    autoBrewCount = AutoBrew.timeBetweenBrewGet()
                }
            }
        }
        Rectangle {
            id: autoBrewBox
            objectName: "autoBrewBox"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(240, autoBrewTitle.implicitWidth + 32); height: 72
            radius: 10
            color: autoBrewRunning ? "#2E7D32" : "#B71C1C"
            Column {
                anchors.centerIn: parent
                Text { id: autoBrewTitle; anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Auto Brew"); color: "white"; font.pixelSize: 24; font.bold: true }
                Text { objectName: "autoBrewCount"; anchors.horizontalCenter: parent.horizontalCenter; text: autoBrewCount; color: "white"; font.pixelSize: 26 }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: autoBrewRunning ? autoBrewPause() : autoBrewStart()
            }
        }
    }

    // Order cover over the controls while a scanned or remote request is active or pending.
    Rectangle {
        id: orderCover
        objectName: "orderCover"
        anchors.fill: controlPanel
        radius: controlPanel.radius
        visible: scanActiveOrPending
        color: "#F0141210"
        border.color: accent
        border.width: 2
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            width: parent.width - 60
            spacing: 20
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: "white"
                font.pixelSize: 36
                font.bold: true
                text: {
                    if (RecipeController.scanDispenseActive) {
                        var name = remoteExists && RemoteCntl.customerName ? String(RemoteCntl.customerName) : ""
                        var t = name !== "" ? qsTr("Welcome ") + name + "!" + "\n" : ""
                        return t + qsTr("Please Place Cup Under Dispense Nozzle") + "\n" + qsTr("Your Drink will Begin in:")
                    }
                    return qsTr("Please Enter this Code in the Mobile Device")
                }
            }
            Text {
                objectName: "orderCountdownText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: accent
                font.pixelSize: 96
                font.bold: true
                text: RecipeController.scanDispenseActive ? String(Math.ceil(orderCount / 10))
                                                          : (remoteExists && RemoteCntl.dispenseId !== undefined ? String(RemoteCntl.dispenseId) : "")
            }
        }
    }

    // In accessibility mode touches are swallowed.
    MouseArea {
        anchors.fill: parent
        visible: adaMode
        onClicked: log("Click Eater")
    }
}
