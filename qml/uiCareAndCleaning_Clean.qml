import QtQuick 2.12
import AutoClean_c 1.0
import CareCleaning_c 1.0
import "Components"

// The clean tab: one view per care state (viewFor), shown by the content
// component; its buttons drive the care engine (buttonAction). The page
// follows the engine's state name; the count-down of an auto-started clean
// covers it.
Rectangle {
    id: rectCleaningMain
    objectName: "uiCareAndCleaning_Clean"
    height: 600
    width: parent ? parent.width : 1080
    state: engine("careStateName", "CARE_STATE_IDLE")
    color: itmtabContents.boolWarningBackground && itmtabContents.view.progress ? clrSafetyOrange : "white"

    readonly property color clrSafetyOrange: "#e57200"
    readonly property bool runningInAutoStartMode: engine("autoStartTriggered", false) === true
    readonly property int careStateNumber: Number(engine("careState", 0))
    property string strCleanerRemainingStatus: ""
    property string openDoorImage: "qrc:///images/Clean_OpenDoorChute.png"
    property string cleanRemoveGroundsBinImage: ""
    readonly property bool boolInstruction1Pressed: itmtabContents.pressedInstruction === 1
    readonly property bool boolInstruction2Pressed: itmtabContents.pressedInstruction === 2
    readonly property bool boolInstruction3Pressed: itmtabContents.pressedInstruction === 3
    readonly property bool boolInstruction4Pressed: itmtabContents.pressedInstruction === 4
    property bool boolShowElapsedTime: false
    property bool boolShowRemainingTime: true
    property bool boolShowTotalTime: false
    property bool boolCleaningStarted: false
    readonly property bool boolDebugOn: engine("debugMode", false) === true
    property string strUpdatedInstruct1: ""
    property string strUpdatedInstruct2: ""
    property string strUpdatedInstruct3: ""
    property string strUpdatedInstruct4: ""
    property string imgUpdatedInstruct1: ""
    property string imgUpdatedInstruct2: ""
    property string imgUpdatedInstruct3: ""
    property string imgUpdatedInstruct4: ""
    property int intStartUpNumImageRows: 1
    property int intStartUpNumImageCols: 1

    // Texts and pictures.
    readonly property string strPressStartToBegin: qsTr("Press Start to begin")
    readonly property string strPressNextToContinue: qsTr("Press Next to continue")
    readonly property string strSwiperCleaning: qsTr("Swiper Cleaning")
    readonly property string strDripTrayCleaning: qsTr("Drip Tray Cleaning")
    readonly property string strHaveCleaningTubeReadyText: qsTr("Please have cleaning tube ready")
    readonly property string strPlaceCleaningTubeText: qsTr("Place cleaning tube under the dispense nozzle")
    readonly property string strHaveCleanerReadyText: qsTr("Please have liquid cleaner available.")
    readonly property string strLastChanceCleaner: qsTr("Last chance to have liquid cleaner available")
    readonly property string strReplaceUnderCounterText: qsTr("Replace or refill under counter liquid cleaner.")
    readonly property string strPleaseWait: qsTr("Please Wait...")
    readonly property string strLiquidCleanerRefillInProgressText: qsTr("Liquid Cleaner Refill")
    readonly property string strLiquidCleanerRefillInProgressPleaseWaitText: strLiquidCleanerRefillInProgressText + " " + qsTr("In Progress")
    readonly property string strLiquidCleanerRefillFinishingText: qsTr("Liquid Cleaner Refill Finishing Up")
    readonly property string strCloseDoorToContinueText: qsTr("Close the door to continue")
    readonly property string strReplacePickupTubeInDoorText: qsTr("Wipe off the pickup tube and place it inside the lower door")
    readonly property string strOpenDoorToContinue: qsTr("Open lower door to continue")
    readonly property string strCheckingLiquidCleanerText: qsTr("Checking Liquid Cleaner Level...")
    readonly property string stLiquidCleanerError: qsTr("Liquid Cleaner Refill Error!")
    readonly property string strRemovePickupTubeFromDoorText: qsTr("Remove the pickup tube from the inside of the door")
    readonly property string strInsertPickupTubeInCleanerText: qsTr("Insert the pickup tube into the container of cleaner")
    readonly property string strInsertPickupTubeInNewCleanerText: qsTr("Please insert the pickup tube into a new container of cleaner")
    readonly property string strRemovePickupTubeFromCleanerText: qsTr("Remove the pickup tube from the container of cleaner")
    readonly property string strCloseDoorOrSkipText: qsTr("Close the door to continue or press Skip to finish the refill")
    readonly property string strNewCleanerButtonInstructions: qsTr("Press Next to continue or press Skip to finish the refill")
    readonly property string strPleaseRefillCleaner: qsTr("Please Refill Cleaner")
    readonly property string strPressDoneWhenFinished: qsTr("Press Done when finished.")
    readonly property string strPressDoneToExit: qsTr("Press Done to exit.")
    readonly property string strMachineCleanComplete: qsTr("Machine cleaning is complete!")
    readonly property string strAttention: qsTr("Attention!")
    readonly property string strDripSwiperReminder: qsTr("Weekly cleaning is due which requires drip tray and swiper cleaning")
    readonly property string strSwiperReminder: qsTr("Weekly cleaning is due which requires swiper cleaning")
    readonly property string strDripReminder: unitDetected ? qsTr("Drip tray cleaning is due")
                                                           : qsTr("Weekly cleaning is due which requires drip tray cleaning")
    readonly property string strAttentionCommon: "\n" + (unitDetected
        ? (unit("isCleanerRemainingOK", true) === true ? "" : strCleanerRemainingStatus + "\n")
        : qsTr("Please check your stock of cleaning supplies.")
          + (supplyPhone() !== "" ? "\n" + qsTr("To order call %1").arg(supplyPhone()) : "")
          + (tabletPartNumber() !== "" ? "\n" + qsTr("Cleaning tablets part number %1").arg(tabletPartNumber()) : ""))
    readonly property string raiseUpperDoorImage: "qrc:///images/Clean_DoorLift.jpg"
    readonly property string closeDoorImage: "qrc:///images/Clean_DoorClose.png"
    readonly property string replacePickupTubeInDoor: "qrc:///images/cleaning/AutoClean/InstallWand_CloseDoor.gif"
    readonly property string removePickupTubeFromDoor: "qrc:///images/cleaning/AutoClean/OpenDoor_RemoveWand.gif"
    readonly property string strHaveClothWithTubeReadyImage: "qrc:///images/Clean_CleaningTowelwithTube.png"
    readonly property string strHaveCleaningTubeImage: "qrc:///images/Clean_CleaningTube.png"
    readonly property string strPlaceCleaningTubeImage: "qrc:///images/Clean_CatchContainer.png"
    readonly property string strReplaceUnderCounterImage: "qrc:///images/cleaning/AutoClean/undercounterContainer.png"
    readonly property string strHaveCleanerReadyImage: "qrc:///images/cleaning/AutoClean/FullBottle.png"
    readonly property string insertPickupTubeInCleaner: "qrc:///images/cleaning/AutoClean/PlaceWandInBottle.gif"
    readonly property string invalidCleaner: "qrc:///images/cleaning/AutoClean/InvalidBottle.png"
    readonly property string removePickupTubeFromCleaner: "qrc:///images/cleaning/AutoClean/RemoveWandFromBottle.gif"
    readonly property string strErrorImage: "qrc:///images/warning.png"
    readonly property string strPauseImage: "qrc:///images/PauseBlack.png"

    // ---- Services (absent ones read as their defaults)
    function engine(name, fallback) {
        return typeof BrewerCleaning !== "undefined" && BrewerCleaning !== null && BrewerCleaning[name] !== undefined
                ? BrewerCleaning[name] : fallback
    }
    function engineCall(name) {
        if (typeof BrewerCleaning !== "undefined" && BrewerCleaning !== null && typeof BrewerCleaning[name] === "function")
            return BrewerCleaning[name]()
        return undefined
    }
    function unit(name, fallback) {
        return typeof AutoClean !== "undefined" && AutoClean !== null && AutoClean[name] !== undefined ? AutoClean[name] : fallback
    }
    readonly property bool unitDetected: unit("detected", false) === true
    // Without the unit there is no cleaner to run short of.
    function cleanerOk() { return !unitDetected || unit("isCleanerRemainingOK", true) === true }
    function unitRunning() { return unit("running", false) === true }
    function abortUnitIfRunning() { if (unitRunning()) AutoClean.abort() }
    function monitoring() { return typeof ControlBoard !== "undefined" && typeof ControlBoard.machSettingsGroundsBinMonitoringGet === "function"
                                     && ControlBoard.machSettingsGroundsBinMonitoringGet() === true }
    function dripTrayRequired() { return engineCall("removeDripTrayRequired") === true }
    function swiperRequired() { return engineCall("removeSwiperRequiredGet") === true }
    function invalidPrompt() {
        return unitDetected && AutoClean.stateStatusGet() === AutoClean_c.STATUS_PAUSE_INVALID_CLEANER_PROMPT_WAIT
    }
    function supplyPhone() { return typeof CustomizeUI !== "undefined" && CustomizeUI.cleaningSuppliesPhone !== undefined ? CustomizeUI.cleaningSuppliesPhone : "" }
    function tabletPartNumber() { return typeof CustomizeUI !== "undefined" && CustomizeUI.cleaningTabletPartNumber !== undefined ? CustomizeUI.cleaningTabletPartNumber : "" }
    function setMessageCenterForceHide(on) {
        if (typeof qmlRoot !== "undefined" && qmlRoot.messageCenter)
            qmlRoot.messageCenter.forceHide = on
    }
    function mainPage() { return typeof careAndCleaningMain !== "undefined" ? careAndCleaningMain : null }
    function navigationButtons(enable) {
        var m = mainPage()
        if (!m)
            return
        if (enable)
            m.enableAllNavigationButtons()
        else
            m.disableAllNavigationButtons()
    }
    function go(screen) { if (typeof ViewManager !== "undefined") ViewManager.setCurrentScreen(screen) }

    // ---- Start page
    function setUpdatedStartInstructions() {
        var l = ["", "", "", ""], p = ["", "", "", ""], rows = 1
        if (!unitDetected) {
            l = [qsTr("Please have soft cloth, brush, and cleaning tablets ready."), strPressNextToContinue, "", ""]
            p = ["qrc:///images/Clean_CleaningTools.png", "", "", ""]
        } else if (unit("underCounterReplaceNeeded", false) === true) {
            rows = 2
            if (dripTrayRequired()) {
                l = [strHaveCleaningTubeReadyText, strReplaceUnderCounterText, strPressNextToContinue, ""]
                p = [strHaveCleaningTubeImage, strReplaceUnderCounterImage, "", ""]
            } else {
                l = [strReplaceUnderCounterText, strPlaceCleaningTubeText, strPressStartToBegin, ""]
                p = [strReplaceUnderCounterImage, strPlaceCleaningTubeImage, "", ""]
            }
        } else if (unit("aboveCounterRefillNeeded", false) === true) {
            rows = 2
            l = [strHaveCleaningTubeReadyText, unit("aboveCounterRefillCritical", false) === true ? strLastChanceCleaner : strHaveCleanerReadyText,
                 strPressNextToContinue, ""]
            p = [strHaveCleaningTubeImage, strHaveCleanerReadyImage, "", ""]
        } else if (dripTrayRequired()) {
            l = [strHaveCleaningTubeReadyText, strPressNextToContinue, "", ""]
            p = [strHaveCleaningTubeImage, "", "", ""]
        } else {
            l = [strPlaceCleaningTubeText, strPressStartToBegin, "", ""]
            p = [strPlaceCleaningTubeImage, "", "", ""]
        }
        strUpdatedInstruct1 = l[0]; strUpdatedInstruct2 = l[1]; strUpdatedInstruct3 = l[2]; strUpdatedInstruct4 = l[3]
        imgUpdatedInstruct1 = p[0]; imgUpdatedInstruct2 = p[1]; imgUpdatedInstruct3 = p[2]; imgUpdatedInstruct4 = p[3]
        intStartUpNumImageRows = rows
        intStartUpNumImageCols = 1
    }

    // ---- Views
    function btn(text, operation) { return itmtabContents.button(text, operation) }
    function none() { return itmtabContents.noButton() }
    function instructions(rows, cols, title, lines, images, left, right) {
        return { instructions: true, rows: rows, cols: cols, title: title, lines: lines, images: images,
                 left: left || none(), right: right || none() }
    }
    function progressView(clean, heating) {
        return { progress: true, clean: clean, heating: heating, left: btn(itmtabContents.txtPauseBtn) }
    }
    function errorView(header, scale) {
        return { header: header, text: qsTr("Press Cancel to exit"), image: strErrorImage, imageScale: scale || 0.5,
                 left: btn(itmtabContents.txtCancelBtn, itmtabContents.txtAbortToActiveNoticeBtn) }
    }
    function fullScreen(header, text, image, left, scale) {
        return { header: header, text: text, image: image, imageScale: scale || 1.0, left: left || none() }
    }
    function prepareView() {
        return { header: qsTr("Preparing the Brew Chamber"), fillLevel: true, centered: strPleaseWait, left: btn(itmtabContents.txtCancelBtn) }
    }
    function closeDoorView(title) {
        return instructions(1, 1, title || qsTr("Preparing..."), [qsTr("Close door to prepare brew chamber")], [closeDoorImage],
                            btn(itmtabContents.txtCancelBtn))
    }
    function liquidCleanerView() {
        return { header: engine("refillPortionDone", false) === true ? strLiquidCleanerRefillFinishingText : strLiquidCleanerRefillInProgressPleaseWaitText,
                 centered: strPleaseWait, fillLevel: true, left: btn(itmtabContents.txtPauseBtn) }
    }
    function inList(n, list) { return list.indexOf(n) >= 0 }

    function startPageView() {
        setUpdatedStartInstructions()
        var ok = cleanerOk()
        var drip = dripTrayRequired(), swiper = swiperRequired()
        var content = drip && swiper ? strDripSwiperReminder + strAttentionCommon
                    : drip ? strDripReminder + strAttentionCommon
                    : swiper ? strSwiperReminder + strAttentionCommon : strAttentionCommon
        var label = unit("isCleanerDrainRequired", false) === true ? itmtabContents.txtDrainBtn
                  : unitDetected && unit("aboveCounterRefillNeeded", false) !== true && !drip ? itmtabContents.txtStartBtn
                  : itmtabContents.txtNextBtn
        var left = btn(label)
        left.visible = !runningInAutoStartMode
        return { instructions: true, title: ok ? qsTr("Instructions") : strAttention, titleColor: ok ? "black" : "red",
                 content: content, rows: intStartUpNumImageRows, cols: intStartUpNumImageCols,
                 lines: [strUpdatedInstruct1, strUpdatedInstruct2, strUpdatedInstruct3, strUpdatedInstruct4],
                 images: [imgUpdatedInstruct1, imgUpdatedInstruct2, imgUpdatedInstruct3, imgUpdatedInstruct4],
                 left: left }
    }

    function brushLines() {
        var m = monitoring()
        var dripOrRemoved = dripTrayRequired() || controlBoard("dripTrayRemoved") || controlBoard("groundsBinRemoved")
        var plainLine = dripOrRemoved ? qsTr("Press next when complete") : qsTr("Close door and press next when complete")
        var line4 = m ? (dripTrayRequired() ? qsTr("Remove and clean grounds bin") : qsTr("Remove, clean, and replace grounds bin")) : plainLine
        return [qsTr("Open lower door"), qsTr("Raise the upper door for access"),
                m ? qsTr("Use the brush to sweep loose grounds from the brewing chamber into the grounds bin")
                  : qsTr("Use the brush to sweep loose grounds from the brewing chamber down the grounds chute"),
                line4, m ? plainLine : ""]
    }
    function controlBoard(name) { return typeof ControlBoard !== "undefined" && ControlBoard[name] === true }

    // The view of care state n.
    function viewFor(n) {
        var t = itmtabContents
        var cancel = btn(t.txtCancelBtn)
        if (n === 0)
            return startPageView()
        if (inList(n, [1, 3, 36, 37, 39, 42, 43]))
            return prepareView()
        if (n === 2)
            return closeDoorView(strSwiperCleaning)
        if (inList(n, [17, 35, 38, 41]))
            return closeDoorView()
        if (n === 4 || n === 11)
            return instructions(1, 1, n === 4 ? strSwiperCleaning : strDripTrayCleaning, [qsTr("Open lower door")], [openDoorImage], cancel)
        if (n === 5 || n === 6)
            return instructions(2, 2, strSwiperCleaning, brushLines(),
                                [openDoorImage, raiseUpperDoorImage,
                                 monitoring() ? "qrc:///images/Clean_SweepGounds.png" : "qrc:///images/Clean_SweepGoundsChute.png",
                                 cleanRemoveGroundsBinImage], btn(t.txtNextBtn), cancel)
        if (n === 7 || n === 8)
            return instructions(3, 1, strSwiperCleaning,
                                [qsTr("Raise the upper door for access"), qsTr("Slide release lever to the left and remove swiper for cleaning"),
                                 qsTr("Lower the upper door and press next when complete")],
                                ["qrc:///images/Clean_DoorLift.jpg", "qrc:///images/Clean_RemovingSwiper.png", "qrc:///images/Clean_DoorLower.jpg"],
                                btn(t.txtNextBtn))
        if (n === 9 || n === 10)
            return instructions(2, 2, strSwiperCleaning,
                                [qsTr("Wash and rinse the top of the swiper assembly"), qsTr("Wash and rinse the bottom of the swiper assembly"),
                                 qsTr("Raise the upper door for access"), qsTr("Install swiper making sure it fully latches (clicks)"),
                                 qsTr("Press next when complete")],
                                ["qrc:///images/Clean_WashSwiperTop.jpg", "qrc:///images/Clean_WashSwiper.jpg",
                                 "qrc:///images/Clean_DoorLift.jpg", "qrc:///images/Clean_InstallingSwiper.png"], btn(t.txtNextBtn))
        if (n === 12)
            return monitoring() ? instructions(1, 1, strDripTrayCleaning, [qsTr("Remove drip tray")], ["qrc:///images/Clean_RemovingDripTray.png"], cancel)
                                : instructions(2, 1, strDripTrayCleaning, [qsTr("Lift chute up until it latches (clicks)"), qsTr("Remove drip tray")],
                                               ["qrc:///images/Clean_LiftingChute.jpg", "qrc:///images/Clean_Remove_DripTray_Chute.png"], cancel)
        if (n === 13)
            return instructions(2, 1, strDripTrayCleaning, [qsTr("Clean the drip tray"), qsTr("Re-install the drip tray")],
                                ["qrc:///images/Clean_Drip_Tray.jpg",
                                 monitoring() ? "qrc:///images/Clean_RemovingDripTray.png" : "qrc:///images/Clean_Remove_DripTray_Chute.png"], cancel)
        if (n === 14) {
            var ok = cleanerOk()
            var next = btn(t.txtNextBtn)
            next.visible = !ok
            return instructions(ok ? 2 : 1, 1, strDripTrayCleaning,
                                [qsTr("Hold the chute and press the tab on the side of the chute to release"), qsTr("Lower chute through the drip tray"),
                                 ok ? qsTr("Close the door when complete") : strPressNextToContinue],
                                ok ? ["qrc:///images/Clean_ReleaseChute.jpg", "qrc:///images/Clean_OpenDoorChute.png"] : ["qrc:///images/Clean_ReleaseChute.jpg"],
                                next)
        }
        if (n === 15)
            return instructions(1, 1, qsTr("Lower Door"), [qsTr("Open lower door")], [openDoorImage], cancel)
        if (n === 16) {
            var tray = controlBoard("dripTrayRemoved"), bin = !tray && controlBoard("groundsBinRemoved")
            return instructions(1, 1, tray ? qsTr("Drip Tray") : bin ? qsTr("Grounds Bin") : "",
                                [tray ? qsTr("Install Drip Tray") : bin ? qsTr("Install Grounds Bin") : ""],
                                [tray ? "qrc:///images/Clean_RemovingDripTray.png" : bin ? cleanRemoveGroundsBinImage : ""], cancel)
        }
        if (inList(n, [18, 19, 20, 21, 23, 34]))
            return liquidCleanerView()
        if (n === 22)
            return errorView(stLiquidCleanerError, 0.75)
        if (n === 24 || n === 27 || n === 29)
            return instructions(1, 1, strLiquidCleanerRefillInProgressText, [strOpenDoorToContinue], [openDoorImage], cancel)
        if (n === 25)
            return instructions(3, 1, strLiquidCleanerRefillInProgressText,
                                [strRemovePickupTubeFromDoorText, strInsertPickupTubeInCleanerText, strCloseDoorOrSkipText],
                                [removePickupTubeFromDoor, insertPickupTubeInCleaner, closeDoorImage],
                                btn(t.txtRAVOPromptSkipBtn, t.txtRAVOPromptSkipBtn))
        if (n === 26) {
            var invalid = invalidPrompt()
            return instructions(invalid ? 2 : 1, 1, strLiquidCleanerRefillInProgressText,
                                invalid ? [qsTr("Container invalid"), strInsertPickupTubeInNewCleanerText, strNewCleanerButtonInstructions]
                                        : [qsTr("Container empty") + ",  " + strInsertPickupTubeInNewCleanerText, strNewCleanerButtonInstructions],
                                invalid ? [invalidCleaner, insertPickupTubeInCleaner] : [insertPickupTubeInCleaner],
                                btn(t.txtNextBtn, t.txtRAVOPromptNextBtn), btn(t.txtRAVOPromptSkipBtn, t.txtRAVOPromptSkipBtn))
        }
        if (n === 28)
            return instructions(1, 1, strLiquidCleanerRefillInProgressText, [strReplacePickupTubeInDoorText, strCloseDoorToContinueText],
                                [replacePickupTubeInDoor], cancel)
        if (n === 30)
            return instructions(2, 1, strLiquidCleanerRefillInProgressText,
                                [strRemovePickupTubeFromCleanerText, strReplacePickupTubeInDoorText, strCloseDoorToContinueText],
                                [removePickupTubeFromCleaner, replacePickupTubeInDoor], cancel)
        if (n === 31)
            return fullScreen(qsTr("Door Open Interrupt..."), qsTr("Close door to continue cleaning cycle."), "qrc:///images/Clean_DoorClose.png")
        if (n === 32)
            return fullScreen(qsTr("Drip Tray Removed Interrupt..."), qsTr("Install the drip tray to continue cleaning cycle."),
                              "qrc:///images/Clean_RemovingDripTray.png", cancel)
        if (n === 33)
            return fullScreen(qsTr("Invalid Liquid Cleaner"), qsTr("Press Cancel and drain the liquid cleaner container."), strErrorImage, cancel, 0.5)
        if (n === 40)
            return instructions(1, 1, qsTr("Swiper Detection"),
                                [qsTr("Swiper was not found") + "\n" + qsTr("  Did you install it?") + "\n"
                                 + qsTr("  Is it fully latched (clicked in place)?") + "\n" + qsTr("  Push swiper in as far as it will go"),
                                 qsTr("Press next when complete")],
                                ["qrc:///images/Clean_InstallingSwiper.png"], btn(t.txtNextBtn))
        if (n === 44)
            return { left: none() }
        if (n === 45 || n === 158 || n === 159)
            return { left: btn(t.txtCancelBtn, t.txtAbortToActiveNoticeBtn) }
        if (n === 46) {
            var lines = unitDetected ? [strPlaceCleaningTubeText, "", strPressStartToBegin]
                                     : [qsTr("Place a single cleaning tablet in the drop tube") + "\n"
                                        + qsTr("Ensure the tablet is completely pushed through the rubber seal"),
                                        strPlaceCleaningTubeText, strPressStartToBegin]
            var pictures = unitDetected ? [strPlaceCleaningTubeImage] : ["qrc:///images/Clean_InsertSanitizer.png", strPlaceCleaningTubeImage]
            return instructions(unitDetected ? 1 : 2, 1, qsTr("Begin Cleaning"), lines, pictures, btn(t.txtStartBtn), btn(t.txtCancelBtn))
        }
        if (n === 48 || n === 120)
            return progressView(n === 48, true)
        if (n === 47 || (n >= 49 && n <= 118) || (n >= 140 && n <= 143))
            return progressView(true, false)
        if (n === 119 || (n >= 121 && n <= 139) || n === 144 || n === 145)
            return progressView(false, false)
        if (n === 146)
            return fullScreen(qsTr("Machine Cleaning is Complete!"), "", "", btn(t.txtDoneBtn))
        if (n >= 147 && n <= 150) {
            var header = n === 147 ? qmlRoot.functHandleBrewError() : n === 148 ? qmlRoot.functHandlePistonError()
                       : n === 149 ? qmlRoot.functHandleSwiperError() : qmlRoot.functHandlePumpError()
            return errorView(header)
        }
        if (n === 151)
            return errorView(qsTr("Liquid Cleaner System Error") + "\n" + qsTr("Number of days with a failure exceeded"))
        if (n === 152) {
            var tankInvalid = unit("onboardTankInvalid", false) === true
            return { header: qsTr("Cleaning Lockout") + " - " + strPleaseRefillCleaner,
                     text: (tankInvalid ? qsTr("Press Drain to run the drain process") : qsTr("Press Refill if you have a bottle of cleaner available"))
                           + ",\n" + qsTr("or press Cancel to exit"),
                     image: strHaveCleanerReadyImage,
                     left: btn(tankInvalid ? t.txtDrainBtn : t.txtRefillBtn),
                     right: btn(t.txtCancelBtn, t.txtAbortToActiveNoticeBtn) }
        }
        if (n === 153) {
            var paused = fullScreen(qsTr("Cleaning Paused..."), qsTr("Press Continue to finish cleaning cycle or Cancel to stop."),
                                    strPauseImage, btn(t.txtContinueBtn), 0.5)
            paused.right = btn(t.txtCancelBtn)
            return paused
        }
        if (n === 154)
            return fullScreen(qsTr("Door Open Interrupt..."), qsTr("Close door to continue cleaning cycle."), "qrc:///images/Clean_DoorClose.png")
        if (n === 155)
            return fullScreen(qsTr("Drip Tray Removed Interrupt..."), qsTr("Install the drip tray to continue cleaning cycle."),
                              "qrc:///images/Clean_RemovingDripTray.png")
        if (n === 156)
            return fullScreen(qsTr("Grounds Bin Removed Interrupt..."), qsTr("Install the grounds bin to continue cleaning cycle."),
                              "qrc:///images/Clean_Remove_CleanGroundsBin.png")
        if (n === 157)
            return fullScreen(qsTr("Door Open Required..."), qsTr("Open lower door to continue cleaning cycle."), "qrc:///images/Clean_OpenDoor.png")
        if (n >= 160 && n <= 162) {
            var start = btn(t.txtStartBtn)
            start.enabled = n === 160
            var extra = n === 161 ? "\n" + qsTr("Close door to proceed.") : n === 162 ? "\n" + qsTr("Install drip tray to proceed.") : ""
            return fullScreen(qsTr("Rinse"), qsTr("Press Start to begin rinse cycle.") + extra, "qrc:///images/hotWaterDispenseWarning.png", start, 0.75)
        }
        if (n >= 163 && n <= 171)
            return fullScreen(qsTr("Resetting..."), "", "qrc:///images/Refresh.png")
        return { left: none() }
    }

    function refreshView() {
        itmtabContents.pressedInstruction = 0
        itmtabContents.applyView(viewFor(careStateNumber))
    }

    // ---- Actions
    function stopSequence() {
        if (engine("cleanActive", false) === true) {
            BrewerCleaning.cleanAbort()
            return
        }
        abortUnitIfRunning()
        if (engine("cleanStarted", false) === true)
            BrewerCleaning.cleanRinseAbort()
        else if (engine("rinseStarted", false) === true)
            BrewerCleaning.rinseAbort()
        else
            BrewerCleaning.abort()
    }
    function buttonAction(action) {
        var t = itmtabContents
        console.log("Cleaning Button Clicked - " + action)
        if (action === t.txtRAVOPromptSkipBtn) {
            BrewerCleaning.ravoPromptSkip = true
        } else if (action === t.txtRAVOPromptNextBtn) {
            BrewerCleaning.ravoPromptContinue = true
        } else if (action === t.txtAbortToActiveNoticeBtn) {
            stopSequence()
            go("UI_ACTIVE_NOTICES")
            setMessageCenterForceHide(false)
        } else if (action === t.txtStartBtn) {
            if (typeof qmlRoot !== "undefined")
                qmlRoot.disableIdleTimer()
            BrewerCleaning.startClean()
        } else if (action === t.txtContinueBtn) {
            BrewerCleaning.resume()
        } else if (action === t.txtPauseBtn) {
            BrewerCleaning.pause(CareCleaning_c.PAUSE_REASON_GENERAL)
        } else if (action === t.txtCancelBtn) {
            stopSequence()
        } else if (action === t.txtNextBtn) {
            BrewerCleaning.nextStep()
        } else if (action === t.txtRefillBtn) {
            stopSequence()
            if (mainPage()) {
                mainPage().autoStartRefill = false
                mainPage().selectTab("Refill")
            }
        } else if (action === t.txtDrainBtn) {
            stopSequence()
            if (mainPage())
                mainPage().selectTab("Drain")
        } else if (action === t.txtDoneBtn) {
            donePressed()
        }
    }

    function donePressed() {
        abortUnitIfRunning()
        console.log("itmtabContents.txtDoneBtn button pressed")
        BrewerCleaning.careState = CareCleaning_c.CARE_STATE_IDLE
        setMessageCenterForceHide(false)
        go(unitDetected && AutoClean.activeNoticePresent() ? "UI_ACTIVE_NOTICES" : "UI_MAIN_SCREEN")
    }
    function autoExitWhenDone() {
        abortUnitIfRunning()
        console.log("autoExitWhenDone to Main Screen")
        setMessageCenterForceHide(false)
        go(unitDetected && AutoClean.activeNoticePresent() ? "UI_ACTIVE_NOTICES" : "UI_MAIN_SCREEN")
    }

    function stateChanged() {
        console.log("State Change-cleaning " + engine("careStateName", ""))
        var n = careStateNumber
        if (n === 160 || n === 161 || n === 162)
            tmrReset.restart()
        refreshView()
        if (n === 146) {
            console.log("Care and Cleaning is complete!")
            if (typeof mainServiceAccess !== "undefined" && mainServiceAccess)
                mainServiceAccess.forceAccessPageUp = true
            autoExitWhenDone()
        }
    }
    onCareStateNumberChanged: stateChanged()
    // An auto-start while the page is open: the count-down starts over.
    onRunningInAutoStartModeChanged: {
        if (!runningInAutoStartMode)
            return
        navigationButtons(false)
        countDownScreen.intTimeRemaining = 10
        countDownScreen.countDownRunning = true
        refreshView()
    }

    Timer {
        id: tmrReset
        objectName: "tmrReset"
        interval: 75
        onTriggered: BrewerCleaning.careState = CareCleaning_c.CARE_STATE_IDLE
    }

    function engineActiveChanged() {
        if (BrewerCleaning.idle) {
            navigationButtons(true)
        } else {
            navigationButtons(false)
            if (typeof qmlRoot !== "undefined")
                qmlRoot.disableIdleTimer()
            boolCleaningStarted = true
        }
    }
    function machineInputChanged() {
        var n = careStateNumber
        if (n === 5 || n === 6 || n === 16)
            refreshView()
    }
    function cleanerRemainingChanged() { cleanerStatusChanged("sig_CleanerRemainingStatusChanged") }
    function hotWaterCleansChanged() { cleanerStatusChanged("sig_NumHotWaterCleansChanged") }
    function reloaded() { if (engine("jumpToAutoStartPending", false) === true) jumpAfterReload() }
    // The signals this page follows besides the state: [signal, handler]
    // (those a service has; a stand-in may lack some).
    function follow(out, object, name, handler) {
        if (typeof object !== "undefined" && object !== null && object[name] !== undefined && typeof object[name].connect === "function")
            out.push([object[name], handler])
    }
    function followed() {
        var out = []
        var engineObject = typeof BrewerCleaning !== "undefined" ? BrewerCleaning : null
        var unitObject = typeof AutoClean !== "undefined" ? AutoClean : null
        var board = typeof ControlBoard !== "undefined" ? ControlBoard : null
        follow(out, engineObject, "signalActiveChanged", engineActiveChanged)
        follow(out, engineObject, "signalCurrentCountGetChanged", refreshView)
        follow(out, unitObject, "sig_CleanerRemainingStatusChanged", cleanerRemainingChanged)
        follow(out, unitObject, "sig_NumHotWaterCleansChanged", hotWaterCleansChanged)
        follow(out, unitObject, "sig_IsdetectedChanged", refreshView)
        follow(out, unitObject, "sig_CleanerAttentionNeeded", refreshView)
        follow(out, unitObject, "sig_onboardTankInvalidChanged", refreshView)
        follow(out, board, "signalDripTrayStatusChanged", machineInputChanged)
        follow(out, board, "signalGroundsBinStatusChanged", machineInputChanged)
        follow(out, typeof ViewManager !== "undefined" ? ViewManager : null, "qmlReloaded", reloaded)
        return out
    }
    property var followedSignals: []
    function cleanerStatusChanged(what) {
        console.log("Clean page: " + what)
        if (typeof qmlRoot !== "undefined")
            strCleanerRemainingStatus = qmlRoot.updateAutoCleanCleanerRemainingStatusString(false)
        refreshView()
    }

    // Completion: a reset only where nothing runs (idle, completion and the
    // waiting rinse); a running procedure (the power-up chamber rinse) is
    // followed as it is.
    Component.onCompleted: {
        followedSignals = followed()
        for (var i = 0; i < followedSignals.length; ++i)
            followedSignals[i][0].connect(followedSignals[i][1])
        if (typeof qmlRoot !== "undefined")
            qmlRoot.disableIdleTimer()
        itmtabContents.resetIfNothingRuns()
        if (monitoring()) {
            openDoorImage = "qrc:///images/Clean_OpenDoor.png"
            cleanRemoveGroundsBinImage = "qrc:///images/Clean_Remove_CleanGroundsBin.png"
        } else {
            openDoorImage = typeof SwiperStyle !== "undefined" && SwiperStyle !== null && SwiperStyle.nonremovableSwiper === true
                    ? "qrc:///images/Clean_OpenDoorChuteNonRemovable.png" : "qrc:///images/Clean_OpenDoorChute.png"
            cleanRemoveGroundsBinImage = ""
        }
        if (typeof qmlRoot !== "undefined")
            strCleanerRemainingStatus = qmlRoot.updateAutoCleanCleanerRemainingStatusString(false)
        navigationButtons(!runningInAutoStartMode)
        if (runningInAutoStartMode)
            countDownScreen.countDownRunning = true
        stateChanged()
        // The count-down expired in another language: the jump follows the reload.
        if (engine("jumpToAutoStartPending", false) === true)
            jumpAfterReload()
    }
    Component.onDestruction: {
        for (var i = 0; i < followedSignals.length; ++i)
            followedSignals[i][0].disconnect(followedSignals[i][1])
        abortUnitIfRunning()
        if (typeof BrewerCleaning !== "undefined")
            BrewerCleaning.clearAutoStartCleaning()
        countDownScreen.countDownRunning = false
        if (typeof qmlRoot !== "undefined")
            qmlRoot.enableIdleTimer()
        setMessageCenterForceHide(false)
    }

    CleanTabContents {
        id: itmtabContents
        anchors.fill: parent
        mode: cleanMode
        intButtonHeight: mainPage() ? mainPage().intButtonHeight : 80
        onSigButtonClicked: rectCleaningMain.buttonAction(action)
    }

    // ---- Auto-start count-down
    function countDownExpired() {
        countDownScreen.visible = false
        console.log("AutoStart Countdown expire")
        if (!runningInAutoStartMode)
            return
        if (LocaleClass.languageIndex !== LocaleClass.defaultLanguageIndex) {
            BrewerCleaning.jumpToAutoStartPending = true
            LocaleClass.languageIndex = LocaleClass.defaultLanguageIndex
        } else {
            BrewerCleaning.jumpToAutoStartNextStep()
        }
    }
    function jumpAfterReload() {
        BrewerCleaning.jumpToAutoStartPending = false
        console.log("jumpToAutoStartNextStep called.")
        BrewerCleaning.jumpToAutoStartNextStep()
    }
    CleaningAutoStartCountdown {
        id: countDownScreen
        objectName: "countDownScreen"
        parent: rectCleaningMain.mainPage() ? rectCleaningMain.mainPage() : rectCleaningMain
        z: 100
        visible: rectCleaningMain.runningInAutoStartMode && cleanInPlaceDetected
        onSig_CountDownExpired: rectCleaningMain.countDownExpired()
    }
}
