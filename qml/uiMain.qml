import QtQuick 2.12
import ControlBoard_c 1.0
import Digital_IO_c 1.0
import Password_c 1.0
import RecipeEnums 1.0
import Vending_c 1.0
import "Components"
import "Components/ContentFiles.js" as Files

// The customer main screen: the operator's background, logo and slogan, the
// paged grid of the offered beverages, push-and-hold hot and ambient water
// and the language selector. The grid stays locked while the machine cannot
// brew, and a pop-up says why (hoppers, doors, grounds bin, drip tray, board
// communication). A beverage (touched, ordered remotely or scanned, or
// chosen on the accessibility keypad) leads to the options screen; holding
// the logo opens the service-access page. Services of later parts that are
// not there read as "off".
Screen {
    id: uiMain
    objectName: "uiMain"

    // ---- Screen data ----

    property bool adaMode: false
    property int intSelectionMode: intSELECT_RECIPE
    property bool adaPressed: false
    property int intAdaRecipeIndex: 0       // focused beverage (index in the list) in accessibility mode
    property bool languageDropDownOpen: false
    property int languageBeforeDropDown: -1
    property int intGridNumCols: typeof CustomizeUI !== "undefined" && CustomizeUI.gridCols > 0 ? CustomizeUI.gridCols : 3
    property int intGridNumRows: typeof CustomizeUI !== "undefined" && CustomizeUI.gridRows > 0 ? CustomizeUI.gridRows : 2
    property int intNumItemsInGrid: intGridNumCols * intGridNumRows
    property var recipes: typeof RecipeController !== "undefined" && RecipeController.recipeModel ? RecipeController.recipeModel : []
    property int recipeModelLength: recipes ? recipes.length : 0
    property int numPages: Math.max(1, Math.ceil(recipeModelLength / intNumItemsInGrid))
    property int currentPage: 1
    property string txtSystemNotReadyText: qsTr("Please Wait...")
    property bool gridLocked: true
    property int intLangIdleInterval: 60000
    property int logoHoldTicks: 0
    property bool hotWaterActive: false
    property bool ambientWaterActive: false

    readonly property int intSELECT_LANGUAGE: 0
    readonly property int intSELECT_LANGUAGE_DROP_DOWN: 1
    readonly property int intSELECT_RECIPE: 2
    readonly property int intSELECT_PUSH_AND_HOLD_AMBIENT_WATER: 3
    readonly property int intSELECT_PUSH_AND_HOLD_HOT_WATER: 4
    readonly property int intSELECT_PREVIOUS_BUTTON: 5
    readonly property int intSELECT_MORE_BUTTON: 6

    readonly property string screenOptions: "UI_MAIN_OPTIONS_SCREEN"

    // ---- The machine, as the model reports it ----

    function cb(name, fallback) { return typeof ControlBoard !== "undefined" && ControlBoard[name] !== undefined ? ControlBoard[name] : fallback }
    function cbAsk(name) { return typeof ControlBoard !== "undefined" && typeof ControlBoard[name] === "function" && ControlBoard[name]() === true }
    function hopperMissing(position) {
        var detected = cb("hopperDetected", [])
        return detected.length > position && detected[position] === ControlBoard_c.INPUT_DIGITAL_NOT_DETECTED
    }
    property bool dripTrayRemoved: cb("dripTrayStatus", ControlBoard_c.DRIP_TRAY_STATUS_INSTALLED) === ControlBoard_c.DRIP_TRAY_STATUS_REMOVED
    property bool upperDoorOpened: cb("doorStatusUpper", 0) === ControlBoard_c.DOOR_STATUS_OPEN
    property bool lowerDoorOpened: cb("doorStatusLower", 0) === ControlBoard_c.DOOR_STATUS_OPEN
    property bool combinedDoorOpened: cb("doorStatus", 0) === ControlBoard_c.DOOR_STATUS_OPEN
    property bool groundsBinRemoved: groundsBinMonitoring() && cb("groundsBinStatus", ControlBoard_c.GROUNDS_BIN_INSTALLED) !== ControlBoard_c.GROUNDS_BIN_INSTALLED
    property bool hopperLeftRemoved: hopperMissing(0)
    property bool hopperCenterRemoved: hopperMissing(1)
    property bool hopperRightRemoved: hopperMissing(2)
    readonly property bool hotWaterAvailable: cb("readyHotWaterStatus", false) === true
    readonly property bool ambientWaterAvailable: cb("doorStatus", 0) !== ControlBoard_c.DOOR_STATUS_OPEN && !dripTrayRemoved
                                                  && cb("connectedStatus", false) === true
    readonly property bool hotWaterButtonShown: cbAsk("machSettingsPushAndHoldHotWaterEnableGet")
    readonly property bool ambientWaterButtonShown: cbAsk("machSettingsPushAndHoldAmbientWaterEnableGet")

    // Each change shows or hides its pop-up and locks or frees the grid at
    // once.
    function machineChanged(check) {
        check()
        machineStatusCheck()
        qmlRoot.resetIdleTimers()
    }
    onDripTrayRemovedChanged: machineChanged(dripTrayCheck)
    onUpperDoorOpenedChanged: machineChanged(doorCheck)
    onLowerDoorOpenedChanged: machineChanged(doorCheck)
    onCombinedDoorOpenedChanged: machineChanged(doorCheck)
    onGroundsBinRemovedChanged: machineChanged(groundsBinCheck)
    onHopperLeftRemovedChanged: machineChanged(hopperCheck)
    onHopperCenterRemovedChanged: machineChanged(hopperCheck)
    onHopperRightRemovedChanged: machineChanged(hopperCheck)
    onHotWaterAvailableChanged: if (!hotWaterAvailable) stopWater()
    onAmbientWaterAvailableChanged: if (!ambientWaterAvailable) stopWater()

    function groundsBinMonitoring() { return cbAsk("machSettingsGroundsBinMonitoringGet") }

    // The rest of what the machine-status check reads: the boards'
    // connection, the communication watch and the card reader. The check
    // runs when one of them changes (and with each change above); with both
    // boards connected nothing polls. The link's boot and test states live
    // on the link's thread and cannot be bound here: they are read every
    // 100 ms while a board is not connected, the only time they are shown.
    readonly property bool boardsConnected: cb("connectedStatus", false) === true && cb("hvioConnectedStatus", false) === true
    // A board in its boot loader or test software may stay connected (its
    // boot messages keep the link alive): it is shown all the same.
    readonly property bool boardInBootOrTest: cb("ioBoardInBootOrTest", false) === true
    readonly property var machineStatusInputs: [boardsConnected, boardInBootOrTest, ioCommunicating(), hvioCommunicating(), cardReaderToEnable]
    onMachineStatusInputsChanged: machineStatusCheck()
    // An enabled card reader that reports itself disabled is asked to enable,
    // again every 100 ms until it does.
    readonly property bool cardReaderToEnable: typeof Vending !== "undefined" && Vending.enabled === true
                                               && Vending.cardReaderMode === Vending_c.VEND_MODE_DISABLED

    // ---- Other services (absent ones read as "off") ----

    function remoteEnabled() { return typeof RemoteCntl !== "undefined" && RemoteCntl.remoteEnabled === true }
    function remoteLockout() { return remoteEnabled() && RemoteCntl.screenLockoutEnabled === true }
    function freeVend() { return typeof Vending !== "undefined" && Vending.freeVend === true }
    function cleaning(name) { return typeof BrewerCleaning !== "undefined" && typeof BrewerCleaning[name] === "function" && BrewerCleaning[name]() === true }
    function ioCommunicating() {
        if (typeof SysMonitor !== "undefined")
            return SysMonitor.isIOCommunicating === true
        return cb("connectedStatus", false) === true
    }
    // Until the system monitor watches the HVIO link, it counts as
    // communicating while the I/O board is (it speaks through it).
    function hvioCommunicating() {
        if (typeof SysMonitor !== "undefined")
            return SysMonitor.isHVIOCommunicating === true
        return cb("connectedStatus", false) === true
    }
    function link(name) { return typeof DisplayLink !== "undefined" && DisplayLink[name] === true }
    function scanActive() { return typeof RecipeController !== "undefined" && RecipeController.scanDispenseActive === true }
    function scanPending() { return typeof RecipeController !== "undefined" && RecipeController.scanDispensePending === true }
    function factoryMode() { return typeof Password !== "undefined" && Password.accessLevel === Password_c.FACTORY }
    function simulation() { return typeof AppVersion !== "undefined" && typeof AppVersion.isSimulation === "function" && AppVersion.isSimulation() === true }
    function languageIndex() { return typeof LocaleClass !== "undefined" ? LocaleClass.languageIndex : 0 }
    function defaultLanguageIndex() { return typeof LocaleClass !== "undefined" ? LocaleClass.defaultLanguageIndex : 0 }

    // ---- The pop-ups (one row each, shown and hidden by name) ----

    ListModel {
        id: popupModel
        ListElement { name: "Hoppers"; title: ""; textAbove: ""; image: "qrc:/images/BeanHoppers.png"; textBelow: ""; centerText: ""; yesNo: false; shown: false }
        ListElement { name: "Door"; title: ""; textAbove: ""; image: "qrc:/images/Clean_OpenDoor.png"; textBelow: ""; centerText: ""; yesNo: false; shown: false }
        ListElement { name: "GroundsBin"; title: ""; textAbove: ""; image: "qrc:/images/Clean_Remove_CleanGroundsBin.png"; textBelow: ""; centerText: ""; yesNo: false; shown: false }
        ListElement { name: "GroundsBinWithClean"; title: ""; textAbove: ""; image: "qrc:/images/EmptyGrounds.png"; textBelow: ""; centerText: ""; yesNo: false; shown: false }
        ListElement { name: "DripTrayInstalled"; title: ""; textAbove: ""; image: ""; textBelow: ""; centerText: ""; yesNo: true; shown: false }
        ListElement { name: "DripTrayRemoved"; title: ""; textAbove: ""; image: "qrc:/images/Clean_CleanDripTray.png"; textBelow: ""; centerText: ""; yesNo: false; shown: false }
        ListElement { name: "DripTrayClean"; title: ""; textAbove: ""; image: "qrc:/images/Clean_Drip_Tray.jpg"; textBelow: ""; centerText: ""; yesNo: false; shown: false }
        ListElement { name: "Error"; title: ""; textAbove: ""; image: "qrc:/images/warning.png"; textBelow: ""; centerText: ""; yesNo: false; shown: false }
    }
    // The texts of each row (translated when the row is shown).
    function popupTexts(name) {
        switch (name) {
        case "Hoppers": return [qsTr("Hopper(s) Removed"), "", qsTr("Install Hoppers to Continue"), ""]
        case "Door": return [qsTr("Door Opened"), "", qsTr("Close the Door to Continue."), ""]
        case "GroundsBin": return [qsTr("Grounds Bin Removed"), "", qsTr("Install Grounds Bin to Continue."), ""]
        case "GroundsBinWithClean": return [qsTr("Grounds Bin Removed"), qsTr("Empty and Clean Grounds Bin"), qsTr("Install Grounds Bin to Continue."), ""]
        case "DripTrayInstalled": return [qsTr("Drip Tray Installed"), "", "", qsTr("Did you Clean the Drip Tray?")]
        case "DripTrayRemoved": return [qsTr("Drip Tray Removed"), "", qsTr("Install the Drip Tray to Continue."), ""]
        case "DripTrayClean": return [qsTr("Drip Tray Removed"), qsTr("Drip Tray Cleaning Recommended"), qsTr("Install the Drip Tray to Continue."), ""]
        case "Error": return [qsTr("Error"), qsTr("Communication Error"), qsTr("Power Cycle and if Error Persists, Call for Service."), ""]
        }
        return ["", "", "", ""]
    }
    function popupRow(name) {
        for (var i = 0; i < popupModel.count; ++i)
            if (popupModel.get(i).name === name)
                return i
        return -1
    }
    function popupVisible(name) { var i = popupRow(name); return i >= 0 && popupModel.get(i).shown }
    // changes: the fields that differ from the row's own texts and image.
    function showPopup(name, changes) {
        var i = popupRow(name)
        if (i < 0)
            return
        var t = popupTexts(name)
        popupModel.setProperty(i, "title", t[0])
        popupModel.setProperty(i, "textAbove", t[1])
        popupModel.setProperty(i, "textBelow", t[2])
        popupModel.setProperty(i, "centerText", t[3])
        if (changes)
            for (var key in changes)
                popupModel.setProperty(i, key, changes[key])
        if (!popupModel.get(i).shown) {
            console.log("uiMain: pop-up " + name + " shown")
            popupModel.setProperty(i, "shown", true)
        }
    }
    function hidePopup(name) {
        var i = popupRow(name)
        if (i >= 0 && popupModel.get(i).shown) {
            console.log("uiMain: pop-up " + name + " hidden")
            popupModel.setProperty(i, "shown", false)
        }
    }
    readonly property bool blockingPopupShown: popupCount > 0
    property int popupCount: 0
    function countPopups() {
        var n = 0
        for (var i = 0; i < popupModel.count; ++i)
            if (popupModel.get(i).shown)
                ++n
        popupCount = n
    }

    // ---- Grid lock ----

    function lockGrid(waitText) {
        gridLocked = true
        txtSystemNotReadyText = waitText
    }
    function unlockGrid() {
        if (popupVisible("DripTrayInstalled") || popupVisible("DripTrayRemoved") || popupVisible("DripTrayClean")
                || popupVisible("GroundsBin") || popupVisible("GroundsBinWithClean") || popupVisible("Door"))
            return
        gridLocked = false
        txtSystemNotReadyText = ""
    }

    // ---- Machine-status check (on each change of what it reads, and when the screen opens) ----

    function machineStatusCheck() {
        if (boardsConnected && !boardInBootOrTest) {
            // The hoppers' own properties: a binding made from them may not
            // have followed yet when a hopper's change runs this.
            if (dripTrayRemoved || groundsBinRemoved || combinedDoorOpened || hopperMask() !== 0) {
                stopHotWater()
                lockGrid("")
                leaveAdaMode()
            } else {
                unlockGrid()
            }
            hidePopup("Error")
        } else {
            lockGrid(txtSystemNotReadyText)
            var above = "", below = qsTr("Power Cycle and if Error Persists, Call for Service.")
            if (link("ioInBoot"))
                above = qsTr("Control Board Boot Software Present...")
            else if (link("ioInBootUpdater"))
                above = qsTr("Control Board Boot Updater Software Present...")
            else if (link("ioInTest"))
                above = qsTr("Control Board Test Software Present...")
            else if (!ioCommunicating())
                above = qsTr("Control Board Not Connected.")
            else if (!hvioCommunicating())
                above = qsTr("HVIO Control Board Not Connected.")
            if (above !== "") {
                if (link("ioInBoot") || link("ioInBootUpdater") || link("ioInTest"))
                    below = ""
                showPopup("Error", { textAbove: above, textBelow: below })
                txtSystemNotReadyText = ""
            } else {
                hidePopup("Error")
                txtSystemNotReadyText = qsTr("Initialization, Please Wait...")
            }
            leaveAdaMode()
            stopWater()
        }
        if (cardReaderToEnable)
            Vending.enableStateSend()
    }

    // ---- The pop-up checks ----

    function doorCheck() {
        if (upperDoorOpened)
            showPopup("Door", { title: qsTr("Upper Door Opened"), textBelow: qsTr("Close the Upper Door to Continue."),
                                image: "qrc:/images/Clean_DoorLower.jpg" })
        else if (lowerDoorOpened)
            showPopup("Door", { title: qsTr("Lower Door Opened"), textBelow: qsTr("Close Lower Door to Continue."),
                                image: "qrc:/images/Clean_OpenDoor.png" })
        else if (combinedDoorOpened)
            showPopup("Door", { image: "qrc:/images/Clean_OpenDoor.png" })
        else
            hidePopup("Door")
        if (combinedDoorOpened)
            stopWater()
    }

    function groundsBinCheck() {
        if (groundsBinRemoved) {
            if (cbAsk("doesGroundsBinNeedEmptied")) {
                hidePopup("GroundsBin")
                showPopup("GroundsBinWithClean")
            } else {
                hidePopup("GroundsBinWithClean")
                showPopup("GroundsBin")
            }
        } else {
            hidePopup("GroundsBin")
            hidePopup("GroundsBinWithClean")
        }
    }

    // Positions not detected: left 1, centre 2, right 4.
    readonly property var hopperTable: [
        null,
        [qsTr("Hopper Removed"), qsTr("Left Hopper Not Detected"), qsTr("Install Left Hopper to Continue"), "BeanHoppersCR"],
        [qsTr("Hopper Removed"), qsTr("Center Hopper Not Detected"), qsTr("Install Center Hopper to Continue"), "BeanHoppersLR"],
        [qsTr("Hoppers Removed"), qsTr("Left and Center Hopper Not Detected"), qsTr("Install Left and Center Hopper to Continue"), "BeanHoppersR"],
        [qsTr("Hopper Removed"), qsTr("Right Hopper Not Detected"), qsTr("Install Right Hopper to Continue"), "BeanHoppersLC"],
        [qsTr("Hoppers Removed"), qsTr("Left and Right Hopper Not Detected"), qsTr("Install Left and Right Hopper to Continue"), "BeanHoppersC"],
        [qsTr("Hoppers Removed"), qsTr("Center and Right Hopper Not Detected"), qsTr("Install Center and Right Hopper to Continue"), "BeanHoppersL"],
        [qsTr("Hoppers Removed"), qsTr("No Hoppers Detected"), qsTr("Install All Hoppers to Continue"), "BeanHoppersNone"]
    ]
    function hopperMask() { return (hopperLeftRemoved ? 1 : 0) | (hopperCenterRemoved ? 2 : 0) | (hopperRightRemoved ? 4 : 0) }
    function hopperCheck() {
        var row = hopperTable[hopperMask()]
        if (!row) {
            hidePopup("Hoppers")
            return
        }
        showPopup("Hoppers", { title: row[0], textAbove: row[1], textBelow: row[2], image: "qrc:/images/" + row[3] + ".png" })
    }

    function dripTrayCheck() {
        if (dripTrayRemoved) {
            stopWater()
            hidePopup("DripTrayInstalled")
            if (cleaning("isDripTrayCleaningRecommended")) {
                hidePopup("DripTrayRemoved")
                showPopup("DripTrayClean")
                qmlRoot.disableIdleTimer()
            } else {
                hidePopup("DripTrayClean")
                showPopup("DripTrayRemoved")
            }
        } else {
            var wasShown = popupVisible("DripTrayRemoved") || popupVisible("DripTrayClean")
            hidePopup("DripTrayRemoved")
            hidePopup("DripTrayClean")
            if (wasShown && !cleaning("isDripTrayClean") && cleaning("useDripTrayModeDayOfWeek")) {
                showPopup("DripTrayInstalled")
                lockGrid("")
            } else {
                qmlRoot.enableIdleTimer()
            }
        }
    }
    function dripTrayAnswer(cleaned) {
        if (cleaned && typeof BrewerCleaning !== "undefined" && typeof BrewerCleaning.saveDripTrayCleanComplete === "function")
            BrewerCleaning.saveDripTrayCleanComplete()
        hidePopup("DripTrayInstalled")
        hidePopup("DripTrayRemoved")
        hidePopup("DripTrayClean")
        qmlRoot.enableIdleTimer()
        machineStatusCheck()
    }

    // ---- Pages ----

    function pageOfIndex(index) { return Math.floor(Math.max(0, index) / intNumItemsInGrid) + 1 }
    function showPage(page, animate) {
        page = Math.max(1, Math.min(numPages, page))
        currentPage = page
        var x = (page - 1) * pager.width
        if (animate) {
            pageAnimation.to = x
            pageAnimation.restart()
        } else {
            pager.contentX = x
        }
    }
    function movePage(step) {
        if (pageAnimation.running)
            return
        showPage(currentPage + step, true)
    }

    // ---- Beverage choice ----

    function recipeSelected(index) {
        restartLanguageTimer()
        if (remoteLockout() && !freeVend()) {
            qmlRoot.showScreenLockoutPopup()
            return
        }
        qmlRoot.boolShowScreenLockoutPopup = false
        if (gridLocked)
            return
        console.log("uiMain: beverage " + index + " chosen")
        RecipeController.currentRecipeIndex = index
        selectSmallestSize()
        ViewManager.setCurrentScreen(screenOptions)
    }
    function selectSmallestSize() {
        if (typeof CurrentRecipe === "undefined" || !CurrentRecipe || typeof RecipeController === "undefined")
            return
        var sizes = CurrentRecipe.sizeAvailableUser
        var smallest = RecipeEnums.SIZE_SMALL
        for (var s = 0; sizes && s < sizes.length; ++s) {
            if (sizes[s] === true) {
                smallest = s
                break
            }
        }
        RecipeController.currentSize = smallest
    }

    // A scanned or remote request: its beverage, then the options screen
    // when it can be brewed; otherwise the request is dropped.
    function scanRequestCheck() {
        if (!scanActive() && !scanPending())
            return
        var index = RecipeController.recipeIndexFromId(RecipeController.scanDispenseRecipeId)
        var recipe = index >= 0 && index < recipes.length ? recipes[index] : null
        if (recipe && recipe.readyForUse === true) {
            RecipeController.currentRecipeIndex = index
            ViewManager.setCurrentScreen(screenOptions)
        } else {
            console.log("uiMain: requested beverage not available, request cleared")
            RecipeController.scanDispenseVariableClear()
        }
    }
    function remoteDrinkSelected() {
        if (typeof RemoteCntl === "undefined" || RemoteCntl.selectedDrinkIndex === 255)
            return
        RecipeController.currentRecipeIndex = RemoteCntl.selectedDrinkIndex
        ViewManager.setCurrentScreen(screenOptions)
    }

    // ---- Push-and-hold water ----

    function startHotWater() {
        if (!hotWaterAvailable || hotWaterActive || ambientWaterActive)
            return
        restartLanguageTimer()
        hotWaterActive = true
        EventManager.activate("PushAndHoldHotWater")
        var direct = ControlBoard.directHotWaterValve === true
        ControlBoard.waterPumpCommandStart(direct ? 30 : 45,
                                           [ControlBoard_c.OUTPUT_INLET, direct ? ControlBoard_c.OUTPUT_HOTWATER_DIRECT_VALVE
                                                                                : ControlBoard_c.OUTPUT_HOTWATER_BYPASS_VALVE],
                                           30, 0, true)
    }
    function startAmbientWater() {
        if (!ambientWaterAvailable || hotWaterActive || ambientWaterActive)
            return
        restartLanguageTimer()
        ambientWaterActive = true
        EventManager.activate("PushAndHoldAmbientWater")
        ControlBoard.waterPumpCommandStart(45, [ControlBoard_c.OUTPUT_INLET, ControlBoard_c.OUTPUT_AMBIENT_VALVE], 30, 0, true)
    }
    function stopHotWater() {
        if (!hotWaterActive)
            return
        hotWaterActive = false
        ControlBoard.waterPumpCommandStart(0, [], 0, 0, true)
        EventManager.deActivate("PushAndHoldHotWater")
    }
    function stopAmbientWater() {
        if (!ambientWaterActive)
            return
        ambientWaterActive = false
        ControlBoard.waterPumpCommandStart(0, [], 0, 0, true)
        EventManager.deActivate("PushAndHoldAmbientWater")
    }
    function stopWater() {
        stopHotWater()
        stopAmbientWater()
    }

    // ---- Service access: hold the logo ----

    function logoPressed() {
        logoHoldTicks = 0
        if (factoryMode()) {
            openServiceAccess()
            return
        }
        tmrLogoHold.start()
    }
    function logoReleased() {
        tmrLogoHold.stop()
        logoHoldTicks = 0
    }
    function logoTick() {
        ++logoHoldTicks
        if (logoHoldTicks >= (simulation() ? 2 : 12)) {
            tmrLogoHold.stop()
            logoHoldTicks = 0
            openServiceAccess()
        }
    }
    function openServiceAccess() {
        console.log("uiMain: service access")
        qmlRoot.servicePage().slideDownAccessPage()
        qmlRoot.messageCenter.forceCollapsed = true
    }

    // ---- Language ----

    function chooseLanguage(index) {
        if (typeof LocaleClass === "undefined" || index < 0 || index === LocaleClass.languageIndex)
            return
        console.log("uiMain: language " + index + " chosen")
        LocaleClass.languageIndex = index
    }
    function restartLanguageTimer() {
        if (languageIndex() !== defaultLanguageIndex())
            tmrLanguageIdle.restart()
        else
            tmrLanguageIdle.stop()
    }
    function languageTimeout() {
        console.log("uiMain: language idle, back to the default language")
        chooseLanguage(defaultLanguageIndex())
    }

    // ---- Accessibility keypad ----

    function readyRecipe(index) { return index >= 0 && index < recipes.length && recipes[index] && recipes[index].readyForUse === true }
    function firstReadyOnPage() {
        var first = (currentPage - 1) * intNumItemsInGrid
        for (var i = first; i < Math.min(recipes.length, first + intNumItemsInGrid); ++i)
            if (readyRecipe(i))
                return i
        return -1
    }
    // Focus as the screen opens: first available beverage, else the ambient
    // water, else the hot water, else the language selector.
    function setInitialFocus() {
        var r = firstReadyOnPage()
        if (r >= 0) {
            intSelectionMode = intSELECT_RECIPE
            intAdaRecipeIndex = r
        } else if (ambientWaterButtonShown) {
            intSelectionMode = intSELECT_PUSH_AND_HOLD_AMBIENT_WATER
        } else if (hotWaterButtonShown) {
            intSelectionMode = intSELECT_PUSH_AND_HOLD_HOT_WATER
        } else if (languageSelectorShown) {
            intSelectionMode = intSELECT_LANGUAGE
        } else {
            setAdaMode(false)
            return
        }
        ViewManager.setScreenData("uiMain-adaSelection", intSelectionMode)
    }
    function setAdaMode(on) {
        if (adaMode === on)
            return
        adaMode = on
        ViewManager.setScreenData("uiMain-adaMode", on)
        if (on) {
            tmrAdaTimeout.restart()
        } else {
            tmrAdaTimeout.stop()
            languageDropDownOpen = false
            stopWater()
        }
    }
    function leaveAdaMode() { setAdaMode(false) }

    // The keypad focus targets in Right order, each with whether it is shown now.
    function focusTargets() {
        var list = []
        var first = (currentPage - 1) * intNumItemsInGrid
        for (var i = first; i < Math.min(recipes.length, first + intNumItemsInGrid); ++i)
            list.push({ mode: intSELECT_RECIPE, index: i })
        if (ambientWaterButtonShown)
            list.push({ mode: intSELECT_PUSH_AND_HOLD_AMBIENT_WATER, index: -1 })
        if (hotWaterButtonShown)
            list.push({ mode: intSELECT_PUSH_AND_HOLD_HOT_WATER, index: -1 })
        if (languageSelectorShown)
            list.push({ mode: intSELECT_LANGUAGE, index: -1 })
        if (pageButtonsShown) {
            list.push({ mode: intSELECT_PREVIOUS_BUTTON, index: -1 })
            list.push({ mode: intSELECT_MORE_BUTTON, index: -1 })
        }
        return list
    }
    function moveFocus(step) {
        var list = focusTargets()
        if (list.length === 0)
            return
        var at = 0
        for (var i = 0; i < list.length; ++i)
            if (list[i].mode === intSelectionMode && (list[i].mode !== intSELECT_RECIPE || list[i].index === intAdaRecipeIndex))
                at = i
        var next = list[(at + step + list.length) % list.length]
        intSelectionMode = next.mode
        if (next.mode === intSELECT_RECIPE)
            intAdaRecipeIndex = next.index
        ViewManager.setScreenData("uiMain-adaSelection", intSelectionMode)
    }

    function adaKeyDown(id) {
        adaPressed = true
        if (adaMode && id === Digital_IO_c.DIG_ID_ADA_OK && !languageDropDownOpen) {
            if (intSelectionMode === intSELECT_PUSH_AND_HOLD_HOT_WATER)
                startHotWater()
            else if (intSelectionMode === intSELECT_PUSH_AND_HOLD_AMBIENT_WATER)
                startAmbientWater()
        }
    }
    function adaKeyUp(id) {
        if (id < Digital_IO_c.DIG_ID_ADA_CANCEL || id > Digital_IO_c.DIG_ID_ADA_ON_OFF)
            return
        if (!adaPressed)
            return
        adaPressed = false
        qmlRoot.resetIdleTimers()
        restartLanguageTimer()
        if (remoteLockout()) {
            qmlRoot.showScreenLockoutPopup()
            return
        }
        if (adaMode)
            tmrAdaTimeout.restart()
        switch (id) {
        case Digital_IO_c.DIG_ID_ADA_ON_OFF:
            if (adaMode) {
                setAdaMode(false)
            } else if (!combinedDoorOpened && !dripTrayRemoved) {
                setAdaMode(true)
                setInitialFocus()
            }
            break
        case Digital_IO_c.DIG_ID_ADA_NAV_RIGHT:
        case Digital_IO_c.DIG_ID_ADA_NAV_LEFT:
            if (!adaMode)
                break
            var step = id === Digital_IO_c.DIG_ID_ADA_NAV_RIGHT ? 1 : -1
            if (languageDropDownOpen) {
                var n = typeof LocaleClass !== "undefined" ? LocaleClass.languageList.length : 1
                languageHighlight = (languageHighlight + step + n) % n
            } else {
                moveFocus(step)
            }
            break
        case Digital_IO_c.DIG_ID_ADA_OK:
            if (!adaMode)
                break
            adaOk()
            break
        case Digital_IO_c.DIG_ID_ADA_CANCEL:
            if (!adaMode)
                break
            if (languageDropDownOpen) {
                languageDropDownOpen = false
                languageHighlight = languageIndex()
                intSelectionMode = intSELECT_LANGUAGE
            } else {
                setAdaMode(false)
            }
            break
        }
    }
    property int languageHighlight: 0
    function adaOk() {
        switch (intSelectionMode) {
        case intSELECT_RECIPE:
            if (readyRecipe(intAdaRecipeIndex))
                recipeSelected(intAdaRecipeIndex)
            break
        case intSELECT_LANGUAGE:
            languageHighlight = languageIndex()
            languageDropDownOpen = true
            intSelectionMode = intSELECT_LANGUAGE_DROP_DOWN
            break
        case intSELECT_LANGUAGE_DROP_DOWN:
            languageDropDownOpen = false
            intSelectionMode = intSELECT_LANGUAGE
            tmrAdaLanguage.index = languageHighlight
            tmrAdaLanguage.restart()
            break
        case intSELECT_PREVIOUS_BUTTON:
            movePage(-1)
            break
        case intSELECT_MORE_BUTTON:
            movePage(1)
            break
        case intSELECT_PUSH_AND_HOLD_HOT_WATER:
        case intSELECT_PUSH_AND_HOLD_AMBIENT_WATER:
            stopWater()
            break
        }
    }

    // ---- Opening and closing ----

    readonly property bool languageSelectorShown: typeof LocaleClass !== "undefined" && LocaleClass.showLanguageSelectorMain === true
                                                  && LocaleClass.languageList.length > 1
    readonly property bool pageButtonsShown: numPages > 1 && !qmlRoot.mobileOrderActive

    Component.onCompleted: {
        if (typeof RecipeController !== "undefined")
            RecipeController.setRecipeModelMode(RecipeEnums.RECIPE_MODEL_MAIN_UI)
        qmlRoot.messageCenter.setupScreen = false
        qmlRoot.messageCenter.fullWidth = ambientWaterButtonShown || hotWaterButtonShown ? waterColumn.x : uiMain.width
        var page = qmlRoot.mainServiceAccess
        // Held up once (a completed clean returns here): then free again,
        // or the page could never be pulled down.
        if (page && page.forceAccessPageUp) {
            if (!page.isInSlideUpState)
                page.forceHideAccessPageUp()
            page.forceAccessPageUp = false
        } else if (page && !page.isInSlideUpState) {
            page.showAccessPage()
        }
        if (ViewManager.containsScreenData("uiMainServiceAccess")) {
            ViewManager.removeScreenData("uiMainServiceAccess")
            qmlRoot.servicePage().showAccessPage()
        }
        if (ViewManager.containsScreenData("uiMain-adaMode"))
            adaMode = ViewManager.getScreenData("uiMain-adaMode") === true
        if (ViewManager.containsScreenData("uiMain-adaSelection"))
            intSelectionMode = ViewManager.getScreenData("uiMain-adaSelection")
        showPage(pageOfIndex(typeof RecipeController !== "undefined" ? RecipeController.currentRecipeIndex : 0), false)
        machineStatusCheck()
        doorCheck()
        dripTrayCheck()
        groundsBinCheck()
        hopperCheck()
        selectSmallestSize()
        if (adaMode) {
            tmrAdaTimeout.restart()
            setInitialFocus()
        }
        var previous = ViewManager.previousScreenId
        if (previous !== "UI_MAIN_SCREEN" && previous !== screenOptions && languageIndex() !== defaultLanguageIndex())
            chooseLanguage(defaultLanguageIndex())
        restartLanguageTimer()
        scanRequestCheck()
        connectServices(true)
    }
    Component.onDestruction: {
        stopWater()
        connectServices(false)
    }

    readonly property var serviceConnections: [
        ["RecipeController", "sig_ScanDispenseActiveChanged", scanRequestCheck],
        ["RecipeController", "sig_ScanDispensePendingChanged", scanRequestCheck],
        ["RemoteCntl", "sig_SelectedDrinkChanged", remoteDrinkSelected],
        ["DigitalGPIO", "sig_InputLow", adaKeyDown],
        ["DigitalGPIO", "sig_InputHigh", adaKeyUp]
    ]
    function serviceObject(name) {
        switch (name) {
        case "RecipeController": return typeof RecipeController !== "undefined" ? RecipeController : null
        case "RemoteCntl": return typeof RemoteCntl !== "undefined" ? RemoteCntl : null
        case "DigitalGPIO": return typeof DigitalGPIO !== "undefined" ? DigitalGPIO : null
        }
        return null
    }
    function connectServices(connect) {
        for (var i = 0; i < serviceConnections.length; ++i) {
            var c = serviceConnections[i]
            var service = serviceObject(c[0])
            if (service && service[c[1]] && service[c[1]].connect) {
                if (connect)
                    service[c[1]].connect(c[2])
                else
                    service[c[1]].disconnect(c[2])
            }
        }
    }

    // ---- Timers ----

    Timer {
        id: tmrLinkStateCheck
        objectName: "tmrLinkStateCheck"
        interval: 100; repeat: true
        running: !boardsConnected
        onTriggered: machineStatusCheck()
    }
    Timer {
        id: tmrCardReaderEnable
        objectName: "tmrCardReaderEnable"
        interval: 100; repeat: true
        running: cardReaderToEnable
        onTriggered: Vending.enableStateSend()
    }
    Timer {
        id: tmrLogoHold
        objectName: "tmrLogoHold"
        interval: 250; repeat: true
        onTriggered: logoTick()
    }
    Timer {
        id: tmrLanguageIdle
        objectName: "tmrLanguageIdle"
        interval: intLangIdleInterval
        onTriggered: languageTimeout()
    }
    Timer {
        id: tmrAdaTimeout
        objectName: "tmrAdaTimeout"
        interval: 30000
        onTriggered: { console.log("uiMain: keypad idle, accessibility mode off"); setAdaMode(false) }
    }
    Timer {
        id: tmrAdaLanguage
        property int index: 0
        interval: 5
        onTriggered: chooseLanguage(index)
    }

    // ---- What is drawn ----

    Loader {
        id: palette
        source: adaMode ? "Components/Palette_ADA.qml" : "Components/Palette_User.qml"
    }
    readonly property color textColor: palette.item ? palette.item.textColor : "white"
    readonly property color highlightColor: adaMode && palette.item ? palette.item.highlightBorderColor : "#2F80ED"

    // Background: the operator's picture over a warm gradient.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2B2520" }
            GradientStop { position: 1.0; color: "#0E0C0B" }
        }
    }
    Image {
        anchors.fill: parent
        visible: !adaMode && status === Image.Ready
        fillMode: Image.PreserveAspectCrop
        source: typeof CustomizeUI !== "undefined" && CustomizeUI.backgroundName && typeof AppPaths !== "undefined"
                && AppPaths.getBackgroundFileNames().indexOf(CustomizeUI.backgroundName) >= 0
                ? AppPaths.contentImagesBackgroundsWorkingUrl + CustomizeUI.backgroundName : ""
    }

    // Header: logo (held for the service page), slogan, language selector.
    Item {
        id: header
        anchors { top: parent.top; left: parent.left; right: parent.right }
        height: 150

        Item {
            id: logoButton
            objectName: "logoButton"
            anchors { left: parent.left; leftMargin: 30; verticalCenter: parent.verticalCenter }
            width: 300; height: 120
            visible: !adaMode
            Image {
                id: logoImage
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                // The operator's logo when its file is there, else the brand's.
                source: typeof CustomizeUI !== "undefined" && typeof AppPaths !== "undefined"
                        ? Files.logoUrl(AppPaths.contentImagesIconsWorkingUrl, CustomizeUI.logoName, AppPaths.getLogoFileNames())
                        : "qrc:/images/QUELM_Brand_Logo.png"
            }
            MouseArea {
                anchors.fill: parent
                onPressed: logoPressed()
                onReleased: logoReleased()
                onCanceled: logoReleased()
            }
        }

        Text {
            objectName: "txtSlogan"
            anchors { left: logoButton.right; leftMargin: 20; right: languageSelector.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
            text: typeof CustomizeUI !== "undefined" && CustomizeUI.slogan ? CustomizeUI.slogan : ""
            // A slogan may come from the cloud: shown as it is, never as markup.
            textFormat: Text.PlainText
            color: textColor
            font.pixelSize: 34
            font.italic: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        // The language selector: the current flag; touched, the list of languages.
        Rectangle {
            id: languageSelector
            objectName: "languageSelector"
            anchors { right: parent.right; rightMargin: qmlRoot.qrCodeDisplayVisible ? qmlRoot.qrCodeDisplayWidth + 40 : 30; verticalCenter: parent.verticalCenter }
            width: visible ? 220 : 0; height: 64
            visible: languageSelectorShown
            radius: 12
            color: "#33000000"
            border.width: adaMode && (intSelectionMode === intSELECT_LANGUAGE || intSelectionMode === intSELECT_LANGUAGE_DROP_DOWN) ? 5 : 2
            border.color: adaMode && (intSelectionMode === intSELECT_LANGUAGE || intSelectionMode === intSELECT_LANGUAGE_DROP_DOWN)
                          ? highlightColor : "#C2B59B"
            Row {
                anchors.centerIn: parent
                spacing: 12
                Image {
                    width: 57; height: 40
                    fillMode: Image.PreserveAspectFit
                    source: typeof LocaleClass !== "undefined" && LocaleClass.languageList.length > languageIndex() && languageIndex() >= 0
                            ? "qrc:/images/" + LocaleClass.localeImage(LocaleClass.languageList[languageIndex()]) : ""
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: typeof LocaleClass !== "undefined" && LocaleClass.translatedLanguageList.length > languageIndex() && languageIndex() >= 0
                          ? LocaleClass.translatedLanguageList[languageIndex()] : ""
                    color: "white"
                    font.pixelSize: 24
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    restartLanguageTimer()
                    languageHighlight = languageIndex()
                    languageDropDownOpen = !languageDropDownOpen
                }
            }
        }
    }

    // The beverage grid: pages side by side.
    Flickable {
        id: pager
        objectName: "recipePager"
        anchors { top: header.bottom; left: parent.left; leftMargin: 40; right: waterColumn.left; rightMargin: 20; bottom: footer.top }
        clip: true
        contentWidth: width * numPages
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: numPages > 1 && !gridLocked && !adaMode
        boundsBehavior: Flickable.StopAtBounds
        onMovementEnded: {
            var page = Math.round(contentX / width) + 1
            showPage(page, true)
        }
        Row {
            Repeater {
                model: numPages
                RecipeButtonPage {
                    width: pager.width
                    height: pager.height
                    pageIndex: index
                    columns: intGridNumCols
                    rows: intGridNumRows
                    recipes: uiMain.recipes
                    locked: gridLocked
                    textColor: uiMain.textColor
                    highlightColor: uiMain.highlightColor
                    highlightedIndex: adaMode && intSelectionMode === intSELECT_RECIPE ? intAdaRecipeIndex : -1
                    onRecipeSelected: uiMain.recipeSelected(index)
                    onImageSizeKnown: {
                        if (typeof CustomizeUI !== "undefined" && CustomizeUI.setRecipeImageWidth !== undefined) {
                            CustomizeUI.setRecipeImageWidth(width)
                            CustomizeUI.setRecipeImageHeight(height)
                        }
                    }
                }
            }
        }
        NumberAnimation { id: pageAnimation; target: pager; property: "contentX"; duration: 250; easing.type: Easing.OutCubic }
    }

    // Busy swirl and its text while the grid is locked without a pop-up.
    Item {
        anchors.fill: pager
        visible: gridLocked && txtSystemNotReadyText !== "" && popupCount === 0
        LazyContent {
            sourceComponent: Component {
                Item {
                    Rectangle { anchors.fill: parent; color: "#A0000000"; radius: 20 }
                    Column {
                        anchors.centerIn: parent
                        spacing: 24
                        Image {
                            id: busySwirl
                            objectName: "busySwirl"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 120; height: 120
                            sourceSize: Qt.size(120, 120)
                            source: "qrc:/images/SwirlWhite.png"
                            RotationAnimation on rotation {
                                from: 0; to: 360; duration: 5000
                                loops: Animation.Infinite
                                running: busySwirl.visible
                            }
                        }
                        Text {
                            objectName: "txtSystemNotReady"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: txtSystemNotReadyText
                            color: "white"
                            font.pixelSize: 32
                        }
                    }
                }
            }
        }
    }

    // Push-and-hold water buttons.
    Column {
        id: waterColumn
        anchors { right: parent.right; rightMargin: ambientWaterButtonShown || hotWaterButtonShown ? 30 : 0; verticalCenter: pager.verticalCenter }
        width: ambientWaterButtonShown || hotWaterButtonShown ? 200 : 0
        spacing: 30
        Repeater {
            model: [
                { name: "bAmbientWater", text: qsTr("Water"), mode: intSELECT_PUSH_AND_HOLD_AMBIENT_WATER },
                { name: "bHotWater", text: qsTr("Hot Water"), mode: intSELECT_PUSH_AND_HOLD_HOT_WATER }
            ]
            Rectangle {
                readonly property bool hot: modelData.mode === intSELECT_PUSH_AND_HOLD_HOT_WATER
                readonly property bool available: hot ? hotWaterAvailable : ambientWaterAvailable
                readonly property bool active: hot ? hotWaterActive : ambientWaterActive
                objectName: modelData.name
                visible: hot ? hotWaterButtonShown : ambientWaterButtonShown
                width: 200; height: 200
                radius: 100
                color: active ? (hot ? "#C0392B" : "#2F80ED") : "#33000000"
                border.width: adaMode && intSelectionMode === modelData.mode ? 6 : 3
                border.color: adaMode && intSelectionMode === modelData.mode ? highlightColor : (hot ? "#E07A5F" : "#7FB8E6")
                opacity: available ? 1.0 : 0.4
                Column {
                    anchors.centerIn: parent
                    spacing: 6
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.text
                        color: "white"
                        font.pixelSize: 26
                        font.bold: true
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Push and Hold")
                        color: "white"
                        font.pixelSize: 18
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: parent.available && !gridLocked
                    onPressed: hot ? startHotWater() : startAmbientWater()
                    onReleased: stopWater()
                    onCanceled: stopWater()
                    onExited: stopWater()
                    onEnabledChanged: if (!enabled) stopWater()
                }
            }
        }
    }

    // Footer: Back and More with the page dots.
    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 70 }
        height: 90
        visible: pageButtonsShown
        NavigationButton {
            id: bBack
            objectName: "bPreviousPage"
            anchors { left: parent.left; leftMargin: 40; verticalCenter: parent.verticalCenter }
            width: 200; height: 70
            textOnButton: qsTr("Back")
            enabled: currentPage > 1
            opacity: enabled ? 1.0 : 0.3
            borderWidth: adaMode && intSelectionMode === intSELECT_PREVIOUS_BUTTON ? 6 : 2
            borderColor: adaMode && intSelectionMode === intSELECT_PREVIOUS_BUTTON ? highlightColor : "#C2B59B"
            onClicked: { restartLanguageTimer(); movePage(-1) }
        }
        Row {
            anchors.centerIn: parent
            spacing: 14
            Repeater {
                model: numPages
                Rectangle { width: 16; height: 16; radius: 8; color: index + 1 === currentPage ? "#C2B59B" : "#55C2B59B" }
            }
        }
        NavigationButton {
            id: bMore
            objectName: "bMorePage"
            anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
            width: 200; height: 70
            textOnButton: qsTr("More")
            enabled: currentPage < numPages
            opacity: enabled ? 1.0 : 0.3
            borderWidth: adaMode && intSelectionMode === intSELECT_MORE_BUTTON ? 6 : 2
            borderColor: adaMode && intSelectionMode === intSELECT_MORE_BUTTON ? highlightColor : "#C2B59B"
            onClicked: { restartLanguageTimer(); movePage(1) }
        }
    }

    // Accessibility mode: touches are swallowed (the keypad works).
    MouseArea {
        anchors.fill: parent
        visible: adaMode
        onPressed: console.log("uiMain: touch ignored in accessibility mode")
    }
    Rectangle {
        objectName: "adaBanner"
        visible: adaMode
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 16 }
        width: adaText.width + 40; height: 48; radius: 24
        color: "#0A3D91"
        Text {
            id: adaText
            anchors.centerIn: parent
            text: qsTr("Keypad Navigation")
            color: "white"
            font.pixelSize: 24
            font.bold: true
        }
    }

    // The language list (touch or keypad).
    Rectangle {
        id: languageList
        objectName: "languageList"
        visible: languageDropDownOpen
        anchors { top: header.bottom; right: parent.right; rightMargin: languageSelector.anchors.rightMargin }
        width: 320
        height: (typeof LocaleClass !== "undefined" ? LocaleClass.translatedLanguageList.length : 0) * 64 + 20
        radius: 12
        color: "#F0201C19"
        border.color: "#C2B59B"
        border.width: 2
        LazyContent {
            sourceComponent: Component {
                Item {
                    Column {
                        id: languageColumn
                        anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter }
                        Repeater {
                            model: typeof LocaleClass !== "undefined" ? LocaleClass.translatedLanguageList : []
                            Rectangle {
                                objectName: "language_" + index
                                width: 300; height: 64
                                radius: 8
                                color: (adaMode && languageHighlight === index) || index === languageIndex() ? "#40C2B59B" : "transparent"
                                border.width: adaMode && languageHighlight === index ? 4 : 0
                                border.color: highlightColor
                                Row {
                                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                                    spacing: 16
                                    Image {
                                        width: 57; height: 40
                                        fillMode: Image.PreserveAspectFit
                                        source: "qrc:/images/" + LocaleClass.localeImage(LocaleClass.languageList[index])
                                    }
                                    Text { anchors.verticalCenter: parent.verticalCenter; text: modelData; color: "white"; font.pixelSize: 26 }
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    enabled: !adaMode
                                    onClicked: { languageDropDownOpen = false; chooseLanguage(index) }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The pop-ups: each shown row as a card over the screen, the later on top.
    Repeater {
        model: popupModel
        onItemAdded: countPopups()
        Item {
            objectName: "popup_" + model.name
            anchors.fill: parent
            visible: model.shown
            onVisibleChanged: countPopups()
            z: 5 + index
            // Built when the card first shows.
            LazyContent {
                sourceComponent: Component {
                    Item {
                        Rectangle { anchors.fill: parent; color: "#B0000000" }
                        MouseArea { anchors.fill: parent; onPressed: qmlRoot.resetIdleTimers() }
                        Rectangle {
                            anchors.centerIn: parent
                            width: 760; height: 560
                            radius: 24
                            color: "#201C19"
                            border.color: "#C2B59B"
                            border.width: 3
                            Rectangle {
                                id: titleBar
                                anchors { top: parent.top; left: parent.left; right: parent.right; margins: parent.border.width }
                                height: 80; radius: 21
                                color: model.name === "Error" ? "#8E2A1E" : "#5A4632"
                                Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom; height: 24; color: parent.color }
                                Text {
                                    anchors.centerIn: parent
                                    width: parent.width - 40
                                    text: model.title !== "" ? model.title : qsTr("Attention!")
                                    color: "white"
                                    font.pixelSize: 34
                                    font.bold: true
                                    horizontalAlignment: Text.AlignHCenter
                                    elide: Text.ElideRight
                                }
                            }
                            Column {
                                anchors { top: titleBar.bottom; topMargin: 24; horizontalCenter: parent.horizontalCenter }
                                width: parent.width - 60
                                spacing: 18
                                Text {
                                    width: parent.width
                                    visible: model.textAbove !== ""
                                    text: model.textAbove
                                    color: "#F2C94C"
                                    font.pixelSize: 30
                                    font.bold: true
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.WordWrap
                                }
                                Image {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    visible: model.image !== ""
                                    width: 360; height: 240
                                    fillMode: Image.PreserveAspectFit
                                    source: model.image
                                }
                                Text {
                                    width: parent.width
                                    visible: model.textBelow !== ""
                                    text: model.textBelow
                                    color: "white"
                                    font.pixelSize: 28
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.WordWrap
                                }
                                Text {
                                    width: parent.width
                                    height: model.centerText !== "" ? 200 : 0
                                    visible: model.centerText !== ""
                                    text: model.centerText
                                    color: "white"
                                    font.pixelSize: 34
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    wrapMode: Text.WordWrap
                                }
                                Row {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    visible: model.yesNo
                                    spacing: 60
                                    NavigationButton {
                                        objectName: "popupYes"
                                        width: 220; height: 80
                                        textOnButton: qsTr("Yes")
                                        onClicked: dripTrayAnswer(true)
                                    }
                                    NavigationButton {
                                        objectName: "popupNo"
                                        width: 220; height: 80
                                        textOnButton: qsTr("No")
                                        onClicked: dripTrayAnswer(false)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
