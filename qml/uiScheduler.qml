import QtQuick 2.12
import "Components"

// The scheduled-off screen: black, the ending-sequence branding overlay and
// the note that the machine reheats on leaving. A touch turns the machine
// back on for the rest of the day (the schedule's override), or, when the
// schedule asks for it, first opens the keypad for the scheduler code
// (closed again after 10 idle seconds). An accessibility key leaves it when
// no code is asked for.
Screen {
    id: schedulerScreen
    objectName: "schedulerScreen"
    color: "black"

    property bool keypadShown: false
    property int idleCount: 0
    readonly property int timeout: 10
    property bool leaving: false

    function passwordRequired() { return typeof Scheduler !== "undefined" && Scheduler.passwordToExitEnableGet() === true }

    function leave(reason) {
        if (leaving)
            return
        leaving = true
        console.log("Scheduled-off screen left: " + reason)
        if (typeof ViewManager !== "undefined")
            ViewManager.setCurrentScreen("UI_MAIN_SCREEN")
        if (typeof Scheduler !== "undefined")
            Scheduler.overrideOnSet()
    }

    function touched() {
        if (keypadShown)
            return
        if (passwordRequired()) {
            showKeypad(true)
            if (typeof SysMonitor !== "undefined" && typeof Scheduler !== "undefined")
                SysMonitor.setBacklight(Scheduler.savedBacklightGet(), false)
        } else {
            leave("touch")
        }
    }

    // Opened and closed with an empty entry: digits typed before a close
    // never join the next code.
    function showKeypad(show) {
        idleCount = 0
        keypad.clearEntry()
        keypadShown = show
        if (typeof qmlRoot !== "undefined")
            qmlRoot.resetIdleTimers()
        if (!show && !leaving && typeof SysMonitor !== "undefined" && typeof Scheduler !== "undefined")
            SysMonitor.setBacklight(Scheduler.schedulerBacklightGet(), false)
    }

    function codeEntered(value) {
        console.log("Value from Password component signal: ")
        if (typeof Password !== "undefined")
            Password.exitSchedulerPasswordEntered(value)
    }

    function passwordChanged() {
        if (!keypadShown)
            return
        if (Password.schedulerPasswordCorrect === true) {
            Password.commandModeClear()
            keypad.passwordClear = !keypad.passwordClear
            leave("exit code")
            keypadShown = false
        } else {
            console.log("onSignalSchedulerPasswordChanged: password wrong")
            keypad.invalidPassword = true
        }
    }

    function adaKey(gpioId) {
        if (gpioId < 1 || gpioId > 5 || passwordRequired())
            return
        if (typeof ViewManager !== "undefined")
            ViewManager.setScreenData("uiMain-adaMode", ViewManager.getScreenData("uiMain-adaMode") !== true)
        leave("accessibility key")
    }

    function machineOffChanged() {
        if (typeof Scheduler === "undefined" || Scheduler.machineOff === true || Scheduler.overrideOn === true)
            return
        console.log("onSignalMachineTurnedOffChanged: CALLED")
        if (!leaving && typeof ViewManager !== "undefined") {
            leaving = true
            ViewManager.setCurrentScreen("UI_MAIN_SCREEN")
        }
    }

    // One idle second while the keypad is up.
    function idleTick() {
        idleCount += 1
        if (idleCount >= timeout) {
            idleCount = 0
            showKeypad(false)
        }
    }

    Component.onCompleted: {
        if (typeof ViewManager !== "undefined")
            ViewManager.setScreenData("uiMain-adaMode", false)
        if (typeof LocaleClass !== "undefined" && LocaleClass.defaultLanguageIndex >= 0
                && LocaleClass.languageIndex !== LocaleClass.defaultLanguageIndex)
            LocaleClass.languageIndex = LocaleClass.defaultLanguageIndex
        if (typeof Password !== "undefined")
            Password.signalSchedulerPasswordChanged.connect(passwordChanged)
        if (typeof Scheduler !== "undefined")
            Scheduler.signalMachineTurnedOffChanged.connect(machineOffChanged)
        if (typeof DigitalGPIO !== "undefined")
            DigitalGPIO.sig_InputLow.connect(adaKey)
    }
    Component.onDestruction: {
        if (typeof Password !== "undefined")
            Password.signalSchedulerPasswordChanged.disconnect(passwordChanged)
        if (typeof Scheduler !== "undefined")
            Scheduler.signalMachineTurnedOffChanged.disconnect(machineOffChanged)
        if (typeof DigitalGPIO !== "undefined")
            DigitalGPIO.sig_InputLow.disconnect(adaKey)
    }

    Timer {
        id: tmrPasswordExit
        objectName: "tmrPasswordExit"
        interval: 1000
        repeat: true
        running: schedulerScreen.keypadShown && !(typeof qmlRoot !== "undefined" && qmlRoot.manualScreenClock === true)
        onTriggered: schedulerScreen.idleTick()
    }

    Image {
        objectName: "schedulerOverlay"
        anchors.centerIn: parent
        width: parent.width - 40
        height: 400
        fillMode: Image.PreserveAspectFit
        source: typeof AppPaths !== "undefined" && typeof CustomizeUI !== "undefined" && CustomizeUI.bevCompleteOverlay !== ""
                ? AppPaths.contentImagesOverlaysWorkingUrl + CustomizeUI.bevCompleteOverlay : ""
    }

    Column {
        visible: !schedulerScreen.keypadShown
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
        width: parent.width - 80
        spacing: 16
        Text {
            objectName: "schedulerText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("The machine is currently scheduled off, touch screen to exit.")
            color: "white"
            font.pixelSize: 30
        }
        Text {
            objectName: "schedulerNote"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Note: Upon exiting, the machine will typically take several minutes to reheat to proper brewing temperatures.")
            color: "#B0B0B0"
            font.pixelSize: 22
        }
    }

    MouseArea {
        objectName: "schedulerTouch"
        anchors.fill: parent
        enabled: !schedulerScreen.keypadShown
        onClicked: schedulerScreen.touched()
    }

    Item {
        id: keypadArea
        objectName: "schedulerKeypadArea"
        visible: schedulerScreen.keypadShown
        anchors.centerIn: parent
        width: keypad.width
        height: keypad.height + 60
        Text {
            id: keypadPrompt
            objectName: "schedulerKeypadPrompt"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            text: qsTr("A password is required to exit.")
            color: "white"
            font.pixelSize: 28
        }
        PasswordKeypad {
            id: keypad
            objectName: "schedulerKeypad"
            anchors { horizontalCenter: parent.horizontalCenter; top: keypadPrompt.bottom; topMargin: 16 }
            onPasswordValueAvailable: schedulerScreen.codeEntered(passwordValue)
            onPasswordExit: schedulerScreen.showKeypad(false)
        }
        MouseArea {
            // Presses on the keypad restart the idle count.
            anchors.fill: parent
            z: 10
            propagateComposedEvents: true
            onPressed: { schedulerScreen.idleCount = 0; mouse.accepted = false }
        }
    }
}
