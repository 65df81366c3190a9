import QtQuick 2.12
import QtTest 1.12

TestCase {
    id: testCase
    name: "RootWindow"
    width: 1280; height: 800
    visible: true
    when: windowShown

    property var root: null
    property var timer: null

    function init() {
        CustomizeUI.screenSaverEnable = true
        CustomizeUI.screenSaverTimeoutCustomer = 3
        CustomizeUI.screenSaverTimeoutSetup = 4
        EnergySaver.enabled = false
        EnergySaver.active = false
        EnergySaver.activations = 0
        Scheduler.machineOff = false
        AutoBrew.enabled = false
        var component = Qt.createComponent("qrc:/qml/ui.qml")
        compare(component.status, Component.Ready, component.errorString())
        root = createTemporaryObject(component, testCase)
        timer = root.idleTimer
        timer.interval = 3600000   // ticks are driven by the test
        goTo("UI_MAIN_SCREEN")
        root.resetIdleTimers()
    }

    function goTo(id) {
        ViewManager.setCurrentScreen(id)
        compare(findChild(root, "loaderUI").curScreen, id)
    }
    function ticks(n) { for (var i = 0; i < n; ++i) root.idleTick() }

    function test_screenSaverAfterCustomerTimeout() {
        root.messageCenter.autoExpand = true
        root.servicePage().state = "showAccessPage"
        ticks(2)
        compare(ViewManager.currentScreenId, "UI_MAIN_SCREEN")
        compare(timer.screenSaverCount, 2)
        ticks(1)
        compare(ViewManager.currentScreenId, "UI_SCREENSAVER_SCREEN")
        compare(timer.screenSaverCount, 0)
        compare(root.messageCenter.autoExpand, false)
        compare(findChild(root, "mainServiceAccess").state, "slideUpAccessPage")
    }

    function test_setupScreensUseTheSetupTimeout() {
        goTo("UI_SETUP_MAIN_SCREEN")
        ticks(3)
        compare(timer.idleCount, 3)
        compare(timer.screenSaverCount, 0)
        ticks(1)
        compare(ViewManager.currentScreenId, "UI_SCREENSAVER_SCREEN")
        // On the screen saver itself nothing counts.
        ticks(10)
        compare(timer.idleCount, 0)
        compare(ViewManager.currentScreenId, "UI_SCREENSAVER_SCREEN")
    }

    function test_activeNoticesAreNeverReplaced() {
        goTo("UI_ACTIVE_NOTICES")
        ticks(20)
        compare(timer.idleCount, 0)
        compare(ViewManager.currentScreenId, "UI_ACTIVE_NOTICES")
    }

    function test_optionsScreenCountsAsCustomerUnlessAutoBrew() {
        goTo("UI_MAIN_OPTIONS_SCREEN")
        ticks(2)
        compare(timer.screenSaverCount, 2)
        AutoBrew.enabled = true
        ticks(1)
        compare(timer.screenSaverCount, 0)
        compare(timer.idleCount, 1)
    }

    function test_touchResetsTheCounters() {
        ticks(2)
        goTo("UI_SETUP_MAIN_SCREEN")
        ticks(2)
        verify(timer.idleCount > 0)
        mousePress(root, 600, 400)
        mouseRelease(root, 600, 400)
        compare(timer.idleCount, 0)
        compare(timer.screenSaverCount, 0)
        compare(timer.energySaverCount, 0)
    }

    function test_nothingCountsWhileOffOrDisabled_data() {
        return [
            { tag: "screen saver disabled", disable: function() { CustomizeUI.screenSaverEnable = false } },
            { tag: "energy saver active", disable: function() { EnergySaver.active = true } },
        ]
    }
    function test_nothingCountsWhileOffOrDisabled(data) {
        data.disable()
        ticks(10)
        compare(ViewManager.currentScreenId, "UI_MAIN_SCREEN")
        compare(timer.screenSaverCount, 0)
    }

    function test_schedulerOffShowsTheSchedulerScreen() {
        ticks(2)
        Scheduler.machineOff = true
        compare(ViewManager.currentScreenId, "UI_SCHEDULER_SCREEN")
        compare(timer.screenSaverCount, 0)
        ticks(10)
        compare(ViewManager.currentScreenId, "UI_SCHEDULER_SCREEN")
    }

    function test_energySaverStageOne() {
        EnergySaver.enabled = true
        EnergySaver.stageOneTime = 2
        CustomizeUI.screenSaverTimeoutCustomer = 100
        ticks(1)
        compare(EnergySaver.activations, 0)
        ticks(1)
        compare(EnergySaver.activations, 1)
        compare(ViewManager.currentScreenId, "UI_ENERGYSAVER_SCREEN")
        compare(timer.energySaverCount, 0)
        ticks(5)
        compare(EnergySaver.activations, 1)
        root.exitEnergySaver()
        compare(EnergySaver.active, false)
        compare(ViewManager.currentScreenId, "UI_MAIN_SCREEN")
    }

    function test_screenChangeReenablesTheIdleTimerUnlessAutoBrew() {
        root.disableIdleTimer()
        goTo("UI_SETUP_MAIN_SCREEN")
        compare(root.timerIdleRunning, true)
        AutoBrew.enabled = true
        root.disableIdleTimer()
        goTo("UI_MAIN_SCREEN")
        compare(root.timerIdleRunning, false)
    }

    function test_idleTimerStartResetsTheCounters() {
        root.disableIdleTimer()
        timer.screenSaverCount = 2
        timer.idleCount = 2
        root.enableIdleTimer()
        compare(timer.running, true)
        compare(timer.screenSaverCount, 0)
        compare(timer.idleCount, 0)
    }

    function test_sameScreenAgainReloadsIt() {
        var loader = findChild(root, "loaderUI")
        var first = loader.item
        verify(first)
        goTo("UI_MAIN_SCREEN")
        verify(loader.item)
        verify(loader.item !== first)
    }

    // What nobody sees at the start is built when it first shows, and kept.
    function test_hiddenPartsBuiltWhenFirstShown() {
        // No first frame here: the service page waits until asked for.
        compare(root.mainServiceAccess, null)
        var page = root.servicePage()
        verify(page)
        compare(page.objectName, "mainServiceAccess")
        compare(root.mainServiceAccess, page)
        compare(root.servicePage(), page)

        var box = findChild(root, "genericDialogBox")
        compare(findChild(box, "dialogOkButton"), null)
        box.genericDialogBox("Title", "Message", false)
        var ok = findChild(box, "dialogOkButton")
        verify(ok && ok.visible)
        box.accept()
        verify(!box.visible)
        compare(findChild(box, "dialogOkButton"), ok)

        var pad = findChild(root, "myNumberPad")
        compare(findChild(pad, "numberPadKey_5"), null)
        pad.show()
        verify(findChild(pad, "numberPadKey_5").visible)
        pad.hide()

        var popup = findChild(root, "fullScreenPopup")
        compare(findChild(popup, "popupOkButton"), null)
        popup.showPopup("Title", "", popup.recipeEditor)
        verify(findChild(popup, "popupOkButton").visible)
        popup.closePopup(false)
    }

    function test_formatRegisteredTrademark_data() {
        return [
            { tag: "mark", text: "Dravel\u00AE Roast", result: "Dravel<font size=0.5><sup>\u00AE</sup></font> Roast" },
            { tag: "two marks", text: "A\u00AEB\u00AE", result: "A<font size=0.5><sup>\u00AE</sup></font>B<font size=0.5><sup>\u00AE</sup></font>" },
            { tag: "markup is shown", text: "<b>Bold</b> & Co\u00AE", result: "&lt;b&gt;Bold&lt;/b&gt; &amp; Co<font size=0.5><sup>\u00AE</sup></font>" },
            { tag: "plain", text: "Coffee", result: "Coffee" },
        ]
    }
    function test_formatRegisteredTrademark(data) {
        compare(root.formatRegisteredTrademark(data.text), data.result)
    }
}
