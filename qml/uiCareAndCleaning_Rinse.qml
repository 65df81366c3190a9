import QtQuick 2.12
import CareCleaning_c 1.0
import "Components"

// The rinse tab: one view per care state (viewFor), shown by the content
// component in its rinse wording; its buttons drive the care engine
// (buttonAction). A clean-side procedure that shows up while this page is
// open is sent back to idle 50 ms later.
Rectangle {
    id: rectCleaningMain
    objectName: "uiCareAndCleaning_Rinse"
    height: 600
    width: parent ? parent.width : 1080
    state: itmtabContents.engine("careStateName", "CARE_STATE_IDLE")
    color: itmtabContents.boolWarningBackground && itmtabContents.view.progress ? clrSafetyOrange : "white"

    readonly property color clrSafetyOrange: "#e57200"
    readonly property int careStateNumber: Number(itmtabContents.engine("careState", 0))
    readonly property string strPleaseWait: qsTr("Please Wait...")
    readonly property string strErrorImage: "qrc:///images/warning.png"
    readonly property string strPauseImage: "qrc:///images/PauseBlack.png"
    readonly property bool boolDebugOn: itmtabContents.engine("debugMode", false) === true
    property bool boolShowElapsedTime: false
    property bool boolShowRemainingTime: true
    property bool boolShowTotalTime: false
    // A completed rinse keeps its completion view until Done (the engine
    // itself is back in idle in the same pass); anything started meanwhile
    // ends the hold.
    property bool rinseCompleteHeld: false

    // The clean, swiper and drip-tray states this page undoes (their
    // clean-in-place command states, the refill, the dispense-alert delays,
    // the swiper-install decision, the drip-tray door wait and the
    // swiper-not-found state are left alone).
    readonly property var cleanSideStates: [[1, 9], [12, 17], [35, 39], [41, 51], [60, 62], [64, 65], [67, 70], [72, 76], [78, 79],
                                            [81, 84], [86, 90], [92, 96], [98, 99], [101, 104], [106, 118]]
    function cleanSide(n) {
        for (var i = 0; i < cleanSideStates.length; ++i)
            if (n >= cleanSideStates[i][0] && n <= cleanSideStates[i][1])
                return true
        return false
    }

    function mainPage() { return typeof careAndCleaningMain !== "undefined" ? careAndCleaningMain : null }
    function setMessageCenterForceHide(on) {
        if (typeof qmlRoot !== "undefined" && qmlRoot.messageCenter)
            qmlRoot.messageCenter.forceHide = on
    }
    function go(screen) { ViewManager.setCurrentScreen(screen) }

    // ---- Views
    function btn(text, operation) { return itmtabContents.button(text, operation) }
    function none() { return itmtabContents.noButton() }
    function blankWithCancel() { return { left: btn(itmtabContents.txtCancelBtn, itmtabContents.txtAbortToActiveNoticeBtn) } }
    function rinsingInProgress(heating) {
        return { progress: true, clean: false, heating: heating, left: btn(itmtabContents.txtPauseBtn) }
    }
    function errorView(header) {
        return { header: header, text: qsTr("Press Cancel to exit"), image: strErrorImage, imageScale: 0.5,
                 left: btn(itmtabContents.txtCancelBtn, itmtabContents.txtAbortToActiveNoticeBtn) }
    }
    function rinseStart(startEnabled, text) {
        var start = btn(itmtabContents.txtStartBtn)
        start.enabled = startEnabled
        return { header: qsTr("Rinse"), text: text || qsTr("Press Start to begin rinse cycle."),
                 image: "qrc:///images/hotWaterDispenseWarning.png", imageScale: 0.75, left: start }
    }
    // The rinse's count ends at zero as it completes (its estimate may have been longer).
    function completeView() {
        return { header: qsTr("Machine Rinse is Complete!"), text: itmtabContents.remainingTimeDoneText, left: btn(itmtabContents.txtDoneBtn) }
    }
    function pauseView(header, text, image) { return { header: header, text: text, image: image, left: none() } }

    // The view of care state n; null where the page keeps what it shows.
    function viewFor(n) {
        var t = itmtabContents
        if (n === 0 && rinseCompleteHeld)
            return completeView()
        if (n === 0 || n === 160)
            return rinseStart(true)
        if (n >= 119 && n <= 142)
            return rinsingInProgress(n === CareCleaning_c.CARE_STATE_RINSE_HEATING_DELAY)
        if (n === 143 || n === 151 || n === 152 || n === 158 || n === 159)
            return blankWithCancel()
        if (n === 146)
            return completeView()
        if (n >= 147 && n <= 150) {
            var header = n === 147 ? qmlRoot.functHandleBrewError() : n === 148 ? qmlRoot.functHandlePistonError()
                       : n === 149 ? qmlRoot.functHandleSwiperError() : qmlRoot.functHandlePumpError()
            return errorView(header)
        }
        if (n === 153)
            return { header: qsTr("Rinsing Paused..."), text: qsTr("Press Continue to finish the rinse cycle or Cancel to stop."),
                     image: strPauseImage, imageScale: 0.5, left: btn(t.txtContinueBtn), right: btn(t.txtCancelBtn) }
        if (n === 154)
            return pauseView(qsTr("Door Open Interrupt..."), qsTr("Close door to continue rinse cycle."), "qrc:///images/Clean_DoorClose.png")
        if (n === 155)
            return pauseView(qsTr("Drip Tray Removed Interrupt..."), qsTr("Install the drip tray to continue rinse cycle."),
                             "qrc:///images/Clean_RemovingDripTray.png")
        if (n === 156)
            return pauseView(qsTr("Grounds Bin Removed Interrupt..."), qsTr("Install the grounds bin to continue rinse cycle."),
                             "qrc:///images/Clean_Remove_CleanGroundsBin.png")
        if (n === 157)
            return pauseView(qsTr("Door Open Required..."), qsTr("Open lower door to continue rinse cycle."), "qrc:///images/Clean_OpenDoor.png")
        if (n === 161)
            return rinseStart(false, qsTr("Close door to proceed."))
        if (n === 162)
            return rinseStart(false, qsTr("Install drip tray to proceed."))
        if (n >= 163 && n <= 171)
            return { header: qsTr("Resetting..."), image: "qrc:///images/Refresh.png", imageScale: 0.5, left: none() }
        return null
    }

    function stateChanged() {
        var n = careStateNumber
        console.log("State Change-rinse " + itmtabContents.engine("careStateName", ""))
        if (cleanSide(n))
            tmrReset.start()
        if (n === 146)
            rinseCompleteHeld = true
        else if (n !== 0)
            rinseCompleteHeld = false
        var v = viewFor(n)
        if (v !== null)
            itmtabContents.applyView(v)
        if (n === 146) {
            console.log("Rinse is complete!")
            if (typeof mainServiceAccess !== "undefined" && mainServiceAccess)
                mainServiceAccess.forceAccessPageUp = true
        }
    }
    onCareStateNumberChanged: stateChanged()

    Timer {
        id: tmrReset
        objectName: "tmrReset"
        interval: 50
        running: false
        repeat: false
        onTriggered: BrewerCleaning.careState = CareCleaning_c.CARE_STATE_IDLE
    }

    // ---- Actions
    function stopSequence() {
        if (BrewerCleaning.cleanActive) {
            BrewerCleaning.cleanAbort()
            return
        }
        if (itmtabContents.unit("running", false) === true)
            AutoClean.abort()
        if (BrewerCleaning.cleanStarted)
            BrewerCleaning.cleanRinseAbort()
        else if (BrewerCleaning.rinseStarted)
            BrewerCleaning.rinseAbort()
        else
            BrewerCleaning.abort()
    }
    function buttonAction(action) {
        var t = itmtabContents
        console.log("Rinsing Button Clicked - " + action)
        if (action === t.txtStartBtn) {
            qmlRoot.disableIdleTimer()
            BrewerCleaning.startRinse()
        } else if (action === t.txtContinueBtn) {
            BrewerCleaning.resume()
        } else if (action === t.txtPauseBtn) {
            BrewerCleaning.pause(CareCleaning_c.PAUSE_REASON_GENERAL)
        } else if (action === t.txtCancelBtn) {
            BrewerCleaning.rinseAbort()
        } else if (action === t.txtDoneBtn) {
            rinseCompleteHeld = false
            BrewerCleaning.careState = CareCleaning_c.CARE_STATE_IDLE
            setMessageCenterForceHide(false)
            go("UI_MAIN_SCREEN")
        } else if (action === t.txtAbortToActiveNoticeBtn) {
            stopSequence()
            go("UI_ACTIVE_NOTICES")
            setMessageCenterForceHide(false)
        }
    }

    // The operator cannot leave the tab while a procedure runs.
    function engineActiveChanged() {
        var m = mainPage()
        if (BrewerCleaning.idle) {
            if (m)
                m.enableAllNavigationButtons()
            qmlRoot.enableIdleTimer()
        } else {
            if (m)
                m.disableAllNavigationButtons()
            qmlRoot.disableIdleTimer()
        }
    }

    // Completion: a reset only where nothing runs (idle, completion and the
    // waiting rinse); a running procedure is followed as it is.
    Component.onCompleted: {
        BrewerCleaning.signalActiveChanged.connect(engineActiveChanged)
        qmlRoot.disableIdleTimer()
        console.log("Rinse page opened in " + careStateNumber)
        itmtabContents.resetIfNothingRuns()
        // Opened on a finished procedure: the start, not its completion.
        rinseCompleteHeld = false
        stateChanged()
        if (!BrewerCleaning.idle)
            engineActiveChanged()
    }
    Component.onDestruction: {
        BrewerCleaning.signalActiveChanged.disconnect(engineActiveChanged)
        qmlRoot.enableIdleTimer()
        setMessageCenterForceHide(false)
    }

    CleanTabContents {
        id: itmtabContents
        anchors.fill: parent
        mode: rinseMode
        opacity: enabled ? 1 : 0.25
        intButtonHeight: rectCleaningMain.mainPage() ? rectCleaningMain.mainPage().intButtonHeight : 80
        onSigButtonClicked: rectCleaningMain.buttonAction(action)
    }
}
