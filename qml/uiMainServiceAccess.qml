import QtQuick 2.12
import Password_c 1.0
import "Components"

// The service-access page: drops down over the customer screens, shows the
// machine's state at a glance, leads to care, notices and the setup menu,
// and carries the code keypad through which access and command codes reach
// Password. Sliding it up ends command mode and, outside factory mode,
// returns the access level to the customer level. Services of later parts
// that are not there read as "off".
Rectangle {
    id: rectMainServiceAccess
    width: typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.UI_SCREEN_WIDTH : 1280
    height: typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.UI_SCREEN_HEIGHT : 800
    color: "black"
    y: -height
    // Nothing is drawn while the page is all the way up.
    visible: y > -height

    // The interface the root window and the customer screens use:
    // forceAccessPageUp holds the page up (care screens); setting
    // slideUpActive slides it up once (the root window).
    property bool cleanScreenActive: false
    property bool forceAccessPageUp: false
    property bool slideUpActive: false
    readonly property bool isInSlideUpState: state === "slideUpAccessPage" || state === "hideAccessPage"
                                             || state === "hiddenWhileInAdvancedMode" || state === ""
    readonly property bool pageShown: state === "slideDownAccessPage" || state === "showAccessPage"

    // The message centre's setup flag follows the state.
    property bool setupScreen: false

    property bool freeVendEntry: false
    property bool keypadShown: false
    property bool exitingFactoryMode: false
    // The last USB software packaging: 0 none (or one running), 1 done,
    // 2 failed.
    property int softwarePackageOutcome: 0
    property int shownTimeoutMs: 120000
    property int cleanScreenSeconds: 0
    property string nowText: ""
    property string previousState: ""

    readonly property string screenSetupMain: "UI_SETUP_MAIN_SCREEN"

    // ---- What the other services say ----

    function factoryMode() { return Password.accessLevel === Password_c.FACTORY }
    function reminder(name) { return typeof Reminders !== "undefined" && Reminders[name] === true }
    readonly property bool pmDue: (reminder("pmCyclesPastDue") && reminder("pmCyclesEnabled"))
                                  || (reminder("pmDaysPastDue") && reminder("pmDaysEnabled"))
    readonly property bool filterDue: (reminder("filterCupsPastDue") && reminder("filterCupsEnabled"))
                                      || (reminder("filterDaysPastDue") && reminder("filterDaysEnabled"))
    readonly property bool freeVendActive: typeof Vending !== "undefined" && Vending.freeVend === true
    // Single dispense is a customer-screen function; with the customer
    // screens locked to mobile ordering it is not offered.
    readonly property bool singleDispenseOffered: !(typeof RemoteCntl !== "undefined" && RemoteCntl.remoteEnabled === true
                                                    && RemoteCntl.screenLockoutEnabled === true)
    readonly property bool updateAvailable: typeof Scheduler !== "undefined"
                                            && (Scheduler.softwareAvailable === true || Scheduler.configAvailable === true
                                                || (typeof Scheduler.remoteSoftwareUpdatePending === "function"
                                                    && Scheduler.remoteSoftwareUpdatePending() === true))
    property string trainingLinkImage: ""
    readonly property bool trainingIsTessary: typeof TrainingMaterial !== "undefined" && TrainingMaterial.isTessary === true
    readonly property int signalQuality: typeof QuelmLink !== "undefined" && QuelmLink.loggerSigQuality !== undefined
                                         ? QuelmLink.loggerSigQuality : 0
    readonly property color linkColor: typeof QuelmLink === "undefined" || QuelmLink.connected !== true ? "#6E6A64"
                                       : (QuelmLink.loggerCloudConnect === true ? "#4CAF50" : "#F2C94C")
    // The customised logo when its file is there (else the brand logo).
    readonly property string logoSource: typeof CustomizeUI !== "undefined" && CustomizeUI.logoName
                                         && typeof AppPaths !== "undefined"
                                         && AppPaths.getLogoFileNames().indexOf(CustomizeUI.logoName) >= 0
                                         ? AppPaths.contentImagesIconsWorkingUrl + CustomizeUI.logoName : ""
    // A refused free-vend code says which code Single Dispense takes (the
    // codes themselves are never shown).
    readonly property string statusText: Password.commandMode ? "****"
                                         : !keypad.invalidPassword ? ""
                                         : freeVendEntry ? qsTr("Invalid Password") + "\n" + qsTr("Enter the free vend password")
                                         : qsTr("Invalid Password")

    function navigate(screenId) {
        if (typeof ViewManager !== "undefined")
            ViewManager.setCurrentScreen(screenId)
    }

    // A button that leads to another screen: the page goes away with it. A
    // screen that is not there (refused by the navigator) leaves the page up.
    function leaveTo(screenId) {
        navigate(screenId)
        if (typeof ViewManager === "undefined" || ViewManager.currentScreenId === screenId) {
            hideKeypad()
            state = "hideAccessPage"
        }
    }

    // The screens of a customer's drink and of an idle machine: arriving on
    // one ends a service session. The main screen is not among them: the
    // setup menu's Back leads there, and the page pulled down again serves
    // the same level ("Advanced" straight to the setup menu, the notices and
    // their event log) until it slides up.
    readonly property var sessionEndScreens: ["UI_MAIN_OPTIONS_SCREEN", "UI_MAIN_BREWING_SCREEN",
        "UI_MAIN_ENJOY_SCREEN", "UI_SCREENSAVER_SCREEN", "UI_ENERGYSAVER_SCREEN", "UI_SCHEDULER_SCREEN"]
    function onScreenChanged() {
        if (pageShown || sessionEndScreens.indexOf(ViewManager.currentScreenId) < 0)
            return
        // The same as sliding the page up: the level falls back (except in
        // factory mode) and the next pull starts with the keypad closed.
        if (state !== "slideUpAccessPage")
            state = "slideUpAccessPage"
        else
            pageClosed()
    }

    // Set to "" and back: the code image is read afresh after every change.
    function refreshTrainingLink() {
        trainingLinkImage = ""
        trainingLinkImage = typeof TrainingMaterial !== "undefined" && TrainingMaterial.trainingLinkExists === true
                && TrainingMaterial.trainingLinkImage ? TrainingMaterial.trainingLinkImage : ""
    }

    function refreshClock() {
        var now = typeof DateTime !== "undefined" ? DateTime.getCurrentTime() : new Date()
        nowText = typeof LocaleClass !== "undefined" && LocaleClass.formatLongDate !== undefined
                ? LocaleClass.formatLongDate(now) + "  " + LocaleClass.formatTime(now)
                : Qt.formatDateTime(now, "dddd, MMMM d, yyyy  h:mm ap")
    }

    // ---- The interface ----

    function showAccessPage() { if (!forceAccessPageUp) state = "showAccessPage" }
    function hideAccessPage() { state = "hideAccessPage" }
    function slideDownAccessPage() { if (!forceAccessPageUp) state = "slideDownAccessPage" }
    function forceHideAccessPageUp() { state = "slideUpAccessPage" }
    function slideUp() { state = "slideUpAccessPage" }

    onForceAccessPageUpChanged: if (forceAccessPageUp && !isInSlideUpState) slideUp()
    onSlideUpActiveChanged: if (slideUpActive) { slideUp(); slideUpActive = false }

    function showKeypad(forFreeVend) {
        freeVendEntry = forFreeVend
        keypad.passwordClear = !keypad.passwordClear
        keypadShown = true
        activity()
    }
    function hideKeypad() {
        keypadShown = false
        freeVendEntry = false
        keypad.passwordClear = !keypad.passwordClear
    }

    function activity() { if (tmrServiceAccessShownTimeout.running) tmrServiceAccessShownTimeout.restart() }

    // The keypad's cancel key: the entry is dropped and command mode ends.
    function keypadCancelled() {
        hideKeypad()
        if (Password.commandMode)
            Password.commandModeClear()
    }

    function codeEntered(value) {
        activity()
        if (freeVendEntry)
            Password.freeVendPasswordEntered(value)
        else
            Password.passwordEntered(value)
    }

    function advancedPressed() {
        if (Password.accessLevel >= Password_c.SERVICE) {
            openSetupMenu()
            return
        }
        showKeypad(false)
    }

    function openSetupMenu() {
        hideKeypad()
        if (typeof ViewManager !== "undefined" && ViewManager.currentScreenId === screenSetupMain) {
            if (pageShown)
                state = "hideAccessPage"
            return
        }
        leaveTo(screenSetupMain)
    }

    // Closing the page: command mode ends, the entry goes, and the level
    // falls back to the customer's except in factory mode.
    function pageClosed() {
        hideKeypad()
        cleanScreenActive = false
        Password.commandModeClear()
        var level = Password.accessLevel
        if (level !== Password_c.FACTORY && level !== Password_c.CUSTOMER)
            Password.setAccessLevelDefault()
    }

    onStateChanged: {
        var from = previousState
        previousState = state
        if (state === "slideUpAccessPage" && from !== "" && from !== "slideUpAccessPage")
            pageClosed()
    }
    function pushSetupScreen() {
        if (typeof messageCenter !== "undefined" && messageCenter)
            messageCenter.setupScreen = setupScreen
    }
    onSetupScreenChanged: pushSetupScreen()

    onPageShownChanged: {
        if (typeof ViewManager !== "undefined") {
            if (pageShown)
                ViewManager.serviceAccessSet()
            else
                ViewManager.serviceAccessClear()
        }
        if (typeof QuelmLink !== "undefined" && QuelmLink.statusRequestSetupMode !== undefined)
            QuelmLink.statusRequestSetupMode(pageShown)
        if (pageShown) {
            refreshClock()
            refreshTrainingLink()
            tmrServiceAccessShownTimeout.restart()
        } else {
            tmrServiceAccessShownTimeout.stop()
        }
    }

    // ---- What the services tell the page ----

    function onInvalidPasswordEntered() { keypad.invalidPassword = true }
    function onAccessLevelChanged() {
        // Any rise to the service level or above opens the setup menu (free-vend
        // codes never change the level).
        if (!freeVendEntry && Password.accessLevel >= Password_c.SERVICE)
            openSetupMenu()
    }
    function onFactoryModeReqChanged() {
        if (!Password.factoryModeReq)
            return
        if (typeof messageCenter !== "undefined" && messageCenter)
            messageCenter.autoExpand = false
        hideKeypad()
        state = "hideAccessPage"
        navigate("UI_FACTORY_MAIN")
    }
    function onFreeVendAnswer() {
        if (!freeVendEntry)
            return
        if (Password.freeVendPasswordCorrect) {
            if (typeof Vending !== "undefined")
                Vending.freeVendSet(true)
            hideKeypad()
        } else {
            keypad.invalidPassword = true
        }
    }
    function onHiddenInAdvancedMode() { state = "hiddenWhileInAdvancedMode" }

    function connectPassword(connect) {
        var pairs = [[Password.invalidPasswordEntered, onInvalidPasswordEntered],
                     [Password.accessLevelChanged, onAccessLevelChanged],
                     [Password.factoryModeReqChanged, onFactoryModeReqChanged],
                     [Password.signalfreeVendPasswordEnteredChanged, onFreeVendAnswer],
                     [Password.hiddenInAdvancedMode, onHiddenInAdvancedMode]]
        for (var i = 0; i < pairs.length; ++i) {
            if (connect)
                pairs[i][0].connect(pairs[i][1])
            else
                pairs[i][0].disconnect(pairs[i][1])
        }
    }

    // Optional services: connected by hand, so an absent one costs nothing.
    function onPackageComplete() { softwarePackageOutcome = ImportExport.state === 4 ? 1 : 2 }   // STATE_EXPORTING_SUCCESS
    function onEngineState() { if (ImportExport.state === 7) softwarePackageOutcome = 0 }       // STATE_PACKAGE_SOFTWARE
    Component.onCompleted: {
        connectPassword(true)
        if (typeof ViewManager !== "undefined")
            ViewManager.currentScreenChanged.connect(onScreenChanged)
        pushSetupScreen()
        if (typeof TrainingMaterial !== "undefined" && TrainingMaterial.sig_TrainingLinkChanged)
            TrainingMaterial.sig_TrainingLinkChanged.connect(refreshTrainingLink)
        if (typeof ImportExport !== "undefined" && ImportExport.sig_SoftwarePackageComplete) {
            ImportExport.sig_SoftwarePackageComplete.connect(onPackageComplete)
            ImportExport.sig_StateChange.connect(onEngineState)
        }
        refreshTrainingLink()
        refreshClock()
    }
    Component.onDestruction: {
        connectPassword(false)
        if (typeof ViewManager !== "undefined")
            ViewManager.currentScreenChanged.disconnect(onScreenChanged)
        if (typeof TrainingMaterial !== "undefined" && TrainingMaterial.sig_TrainingLinkChanged)
            TrainingMaterial.sig_TrainingLinkChanged.disconnect(refreshTrainingLink)
        if (typeof ImportExport !== "undefined" && ImportExport.sig_SoftwarePackageComplete) {
            ImportExport.sig_SoftwarePackageComplete.disconnect(onPackageComplete)
            ImportExport.sig_StateChange.disconnect(onEngineState)
        }
    }

    Timer {
        id: tmrServiceAccessShownTimeout
        objectName: "tmrServiceAccessShownTimeout"
        interval: rectMainServiceAccess.shownTimeoutMs
        onTriggered: {
            console.log("uiMainServiceAccess Visible Timeout... Hiding the MainServiceAccess Drop Down page")
            rectMainServiceAccess.slideUp()
        }
    }

    Timer {
        interval: 1000
        repeat: true
        running: rectMainServiceAccess.pageShown
        onTriggered: rectMainServiceAccess.refreshClock()
    }

    // ---- States ----

    state: "slideUpAccessPage"
    states: [
        State { name: "slideUpAccessPage"; PropertyChanges { target: rectMainServiceAccess; y: -rectMainServiceAccess.height; setupScreen: false } },
        State { name: "slideDownAccessPage"; PropertyChanges { target: rectMainServiceAccess; y: 0; setupScreen: true } },
        State { name: "hideAccessPage"; PropertyChanges { target: rectMainServiceAccess; y: -rectMainServiceAccess.height; setupScreen: false } },
        State { name: "showAccessPage"; PropertyChanges { target: rectMainServiceAccess; y: 0; setupScreen: true } },
        State { name: "hiddenWhileInAdvancedMode"; PropertyChanges { target: rectMainServiceAccess; y: -rectMainServiceAccess.height; setupScreen: true } }
    ]
    transitions: [
        Transition { from: "hideAccessPage"; to: "slideUpAccessPage" },
        Transition { to: "slideUpAccessPage"; NumberAnimation { properties: "y"; duration: 250; easing.type: Easing.InCubic } },
        Transition { to: "slideDownAccessPage"; NumberAnimation { properties: "y"; duration: 750; easing.type: Easing.OutBounce } }
    ]

    // ---- Content ----

    // A flick up anywhere on the page background slides it up; every press
    // is activity for the visibility timer.
    MouseArea {
        id: pageFlick
        anchors.fill: parent
        property real startY: 0
        onPressed: { startY = mouse.y; rectMainServiceAccess.activity() }
        onReleased: if (startY - mouse.y > 80) rectMainServiceAccess.slideUp()
    }

    // Header
    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 90
        Text {
            anchors { left: parent.left; leftMargin: 40; verticalCenter: parent.verticalCenter }
            text: qsTr("Service Access")
            color: "white"
            font.pixelSize: 40
            font.bold: true
        }
        Row {
            objectName: "linkStatus"
            anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
            spacing: 14
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "QUELMlink"
                color: rectMainServiceAccess.linkColor
                font.pixelSize: 26
                font.bold: true
            }
            Row {
                anchors.bottom: parent.bottom
                spacing: 4
                Repeater {
                    model: 5
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: 8
                        height: 10 + index * 7
                        radius: 2
                        // Bars light in steps of a fifth of the gateway's 0..31 quality scale.
                        color: rectMainServiceAccess.signalQuality > index * 6 ? "#4CAF50" : "#4A4642"
                    }
                }
            }
        }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 40; rightMargin: 40 } height: 2; color: "#3A3632" }
    }

    // Machine information
    Column {
        id: info
        anchors { left: parent.left; leftMargin: 40; top: header.bottom; topMargin: 16 }
        spacing: 6
        Text {
            text: qsTr("Software Version: ") + (typeof AppVersion !== "undefined"
                                               ? AppVersion.getVersion() + "  (" + AppVersion.getBuildDate() + " " + AppVersion.getBuildTime() + ")"
                                               : "")
            color: "#C2B59B"
            font.pixelSize: 22
        }
        Text {
            text: qsTr("Machine Serial Number: ") + (typeof Model !== "undefined" && Model.serialNumberString ? Model.serialNumberString : "")
            color: "#C2B59B"
            font.pixelSize: 22
        }
        Text {
            visible: rectMainServiceAccess.pmDue
            text: qsTr("Preventative Maintenance Due - Please schedule service")
            color: "#FF5252"
            font.pixelSize: 22
            font.bold: true
        }
        Text {
            visible: rectMainServiceAccess.filterDue
            text: qsTr("Water Filter Due - Please replace filter")
            color: "#FF5252"
            font.pixelSize: 22
            font.bold: true
        }
        Text {
            objectName: "clockText"
            text: rectMainServiceAccess.nowText
            color: "white"
            font.pixelSize: 22
        }
    }

    // The three main buttons
    Row {
        id: mainButtons
        anchors { left: parent.left; leftMargin: 40; top: parent.top; topMargin: 270 }
        spacing: 24
        ButtonWGraphic {
            objectName: "bCareAndCleaning"
            width: 230; height: 250
            buttonText: qsTr("Care And Cleaning")
            buttonImage: Qt.resolvedUrl("../images/SA_icon_Care.png")
            buttonMaxFontPointSize: 24
            onSignalButtonClicked: rectMainServiceAccess.leaveTo("UI_CARE_AND_CLEANING_MAIN")
        }
        ButtonWGraphic {
            objectName: "bActiveNotices"
            width: 230; height: 250
            buttonText: qsTr("Active Notices")
            buttonImage: Qt.resolvedUrl("../images/SA_icon_Notices.png")
            buttonMaxFontPointSize: 24
            onSignalButtonClicked: rectMainServiceAccess.leaveTo("UI_ACTIVE_NOTICES")
        }
        ButtonWGraphic {
            objectName: "bAdvanced"
            width: 230; height: 250
            buttonText: qsTr("Advanced")
            buttonImage: Qt.resolvedUrl("../images/SA_icon_Advanced.png")
            buttonMaxFontPointSize: 24
            onSignalButtonClicked: rectMainServiceAccess.advancedPressed()
        }
    }

    // Quick functions
    Row {
        id: quickFunctions
        anchors { left: mainButtons.left; top: mainButtons.bottom; topMargin: 30 }
        spacing: 24
        NavigationButton {
            objectName: "bCleanScreen"
            width: 300; height: 84
            textOnButton: qsTr("Clean Screen")
            buttonMaxFontPointSize: 26
            onClicked: cleanScreen.start()
        }
        NavigationButton {
            objectName: "bSingleDispense"
            visible: rectMainServiceAccess.singleDispenseOffered
            width: 300; height: 84
            textOnButton: qsTr("Single Dispense")
            buttonMaxFontPointSize: 26
            onClicked: rectMainServiceAccess.showKeypad(true)
            Text {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 6 }
                visible: rectMainServiceAccess.freeVendActive
                text: qsTr("(Active)")
                color: "red"
                font.pixelSize: 22
                font.bold: true
            }
        }
    }

    // Special button: leave factory mode, or a waiting update
    NavigationButton {
        id: specialButton
        objectName: "bSpecial"
        anchors { right: parent.right; rightMargin: 40; top: header.bottom; topMargin: 20 }
        width: 420; height: 70
        visible: rectMainServiceAccess.factoryMode() || rectMainServiceAccess.updateAvailable
        color: rectMainServiceAccess.factoryMode() ? "#B71C1C" : "#1E5AA8"
        borderColor: color
        boldText: true
        buttonMaxFontPointSize: 26
        textOnButton: rectMainServiceAccess.factoryMode()
                      ? (rectMainServiceAccess.exitingFactoryMode ? qsTr("Exiting Factory Mode") : qsTr("Exit Factory Mode"))
                      : qsTr("Update Available")
        onClicked: {
            if (rectMainServiceAccess.factoryMode()) {
                rectMainServiceAccess.exitingFactoryMode = true
                if (typeof SysMonitor !== "undefined")
                    SysMonitor.exitFactoryMode()
            } else {
                // The operator asked: the prompt offers, it does not start.
                if (typeof ViewManager !== "undefined")
                    ViewManager.setScreenData("uiProgramPrompt-autoUpdate", false)
                rectMainServiceAccess.leaveTo("UI_PROGRAM_PROMPT_SCREEN")
            }
        }
    }

    // The training link
    Column {
        objectName: "trainingLink"
        anchors { horizontalCenter: specialButton.horizontalCenter; top: parent.top; topMargin: 200 }
        spacing: 10
        visible: !rectMainServiceAccess.keypadShown
        QRCodeDisplay {
            objectName: "trainingLinkImage"
            dimension: 260
            borderRadius: 8
            showUnavailable: false
            visible: rectMainServiceAccess.trainingLinkImage !== ""
            sourceName: rectMainServiceAccess.trainingLinkImage.charAt(0) === "/"
                        ? "file://" + rectMainServiceAccess.trainingLinkImage : rectMainServiceAccess.trainingLinkImage
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: rectMainServiceAccess.trainingLinkImage !== ""
            text: rectMainServiceAccess.trainingIsTessary ? qsTr("Tessary") : qsTr("Information")
            color: "white"
            font.pixelSize: 24
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: rectMainServiceAccess.trainingLinkImage !== ""
            source: "qrc:///images/QUELM_Brand_Logo.png"
            width: 210; height: 70
            fillMode: Image.PreserveAspectFit
        }
    }

    // USB software package finished: done only when the package was checked
    // onto the stick.
    Text {
        objectName: "packageComplete"
        anchors { left: parent.left; leftMargin: 40; bottom: bottomStrip.top; bottomMargin: 16 }
        visible: rectMainServiceAccess.softwarePackageOutcome !== 0
        text: rectMainServiceAccess.softwarePackageOutcome === 1
              ? qsTr("Software Package is Complete") + "\n" + qsTr("You Can Remove the USB Drive")
              : qsTr("Software Packaging Failed") + "\n" + qsTr("Make sure a USB Drive is inserted and has free space")
        color: rectMainServiceAccess.softwarePackageOutcome === 1 ? "#4CAF50" : "red"
        font.pixelSize: 24
        font.bold: true
    }

    // The code keypad and its status line
    Item {
        id: keypadArea
        anchors { right: parent.right; rightMargin: 40; top: parent.top; topMargin: 100 }
        width: keypad.width
        height: keypad.height + 50
        z: 5
        visible: rectMainServiceAccess.keypadShown
        PasswordKeypad {
            id: keypad
            objectName: "passwordKeypad"
            passwordLabelText: rectMainServiceAccess.freeVendEntry ? qsTr("Free Vend Password") : ""
            onPasswordValueAvailable: rectMainServiceAccess.codeEntered(passwordValue)
            onPasswordExit: rectMainServiceAccess.keypadCancelled()
        }
        Text {
            id: statusLabel
            objectName: "statusLabel"
            anchors { horizontalCenter: keypad.horizontalCenter; top: keypad.bottom; topMargin: 8 }
            // Up to two lines (a refused free-vend code), shrunk to fit
            // between the keypad and the bottom strip.
            width: keypad.width + 40
            height: 56
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            text: rectMainServiceAccess.statusText
            color: Password.commandMode ? "#C2B59B" : "#FF5252"
            font.pixelSize: 28
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
            font.bold: true
        }
        MouseArea {
            // Presses on the keypad keep the page up.
            anchors.fill: parent
            z: 10
            propagateComposedEvents: true
            onPressed: { rectMainServiceAccess.activity(); mouse.accepted = false }
        }
    }

    // The bottom strip with the customer logo: a touch slides the page up.
    Rectangle {
        id: bottomStrip
        objectName: "bottomStrip"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 70
        color: "#141312"
        Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 2; color: "#3A3632" }
        Image {
            anchors { centerIn: parent }
            height: 50; width: 300
            source: rectMainServiceAccess.logoSource !== "" ? rectMainServiceAccess.logoSource : "qrc:///images/QUELM_Brand_Logo.png"
            fillMode: Image.PreserveAspectFit
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
            width: 90; height: 6; radius: 3
            color: "#6E6A64"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: rectMainServiceAccess.slideUp()
        }
    }

    // Clean screen: everything is covered and touches do nothing until the
    // countdown ends.
    Rectangle {
        id: cleanScreen
        objectName: "cleanScreenCover"
        anchors.fill: parent
        z: 100
        color: "black"
        visible: rectMainServiceAccess.cleanScreenActive
        function start() {
            rectMainServiceAccess.cleanScreenSeconds = 15
            rectMainServiceAccess.cleanScreenActive = true
            cleanScreenTimer.restart()
            tmrServiceAccessShownTimeout.stop()
        }
        Timer {
            id: cleanScreenTimer
            interval: 1000
            repeat: true
            onTriggered: {
                rectMainServiceAccess.cleanScreenSeconds -= 1
                if (rectMainServiceAccess.cleanScreenSeconds <= 0) {
                    stop()
                    rectMainServiceAccess.cleanScreenActive = false
                    if (rectMainServiceAccess.pageShown)
                        tmrServiceAccessShownTimeout.restart()
                }
            }
        }
        MultiPointTouchArea { anchors.fill: parent; mouseEnabled: true }
        Column {
            anchors.centerIn: parent
            spacing: 30
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Screen Deactivated")
                color: "white"
                font.pixelSize: 48
                font.bold: true
            }
            Text {
                objectName: "cleanScreenCountdown"
                anchors.horizontalCenter: parent.horizontalCenter
                text: rectMainServiceAccess.cleanScreenSeconds
                color: "#C2B59B"
                font.pixelSize: 120
                font.bold: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Use a clean, soft cloth to wipe the touch panel free of any contaminants.")
                color: "white"
                font.pixelSize: 26
            }
        }
    }
}
