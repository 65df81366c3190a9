import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/Components"

TestCase {
    id: testCase
    name: "FullScreenDialogBox"
    width: 1280; height: 800
    visible: true
    when: windowShown

    Component { id: boxComponent; FullScreenDialogBox { tickInterval: 10 } }
    SignalSpy { id: accepted; signalName: "dialogAccepted" }
    SignalSpy { id: cancelled; signalName: "dialogCancelled" }
    SignalSpy { id: expired; signalName: "dialogCancelledDueToTimerExpiring" }
    SignalSpy { id: hidden; signalName: "dialogHidden" }

    property var box: null

    function init() {
        box = createTemporaryObject(boxComponent, testCase)
        for (var s of [accepted, cancelled, expired, hidden]) { s.target = box; s.clear() }
        ViewManagerUtility.dialogBoxTimeout = 60
    }

    function test_queueShowsMessagesInTurnAndDropsDuplicateIds() {
        box.timeoutActive = false
        box.eventDialogBox("Hopper", "Left hopper empty", "LeftBeanHopperEmpty", false)
        box.eventDialogBox("Hopper", "again", "LeftBeanHopperEmpty", false)
        box.eventDialogBox("Hopper", "Right hopper empty", "RightBeanHopperEmpty", true)
        compare(box.queuedCount, 2)
        verify(box.visible)
        compare(box.message, "Left hopper empty")
        compare(box.cancelVisible, false)

        mouseClick(findChild(box, "dialogOkButton"))
        compare(accepted.count, 1)
        compare(accepted.signalArguments[0][0], "LeftBeanHopperEmpty")
        verify(box.visible)
        compare(box.message, "Right hopper empty")
        compare(box.eventId, "RightBeanHopperEmpty")
        compare(box.cancelVisible, true)

        // Once shown and closed, the same id may come again.
        box.eventDialogBox("Hopper", "Left hopper empty", "LeftBeanHopperEmpty", false)
        compare(box.queuedCount, 2)
        mouseClick(findChild(box, "dialogCancelButton"))
        compare(cancelled.count, 1)
        compare(box.eventId, "LeftBeanHopperEmpty")
        box.closeDialog()
        verify(!box.visible)
        compare(hidden.count, 1)
    }

    function test_genericDialogReplacesTheQueue() {
        box.timeoutActive = false
        box.eventDialogBox("A", "first", "E1", false)
        box.eventDialogBox("B", "second", "E2", false)
        box.genericDialogBox("Question", "Save?", true)
        compare(box.queuedCount, 1)
        compare(box.eventId, "0")
        box.messageUpdate("Save now?")
        compare(box.message, "Save now?")
        box.accept()
        compare(accepted.signalArguments[0][0], "0")
        verify(!box.visible)
    }

    function test_timeoutClosesAsCancel_data() {
        return [
            { tag: "own time-out", timeoutValue: 3, utilityTimeout: 60, ticks: 3 },
            { tag: "view utility's time-out when 0", timeoutValue: 0, utilityTimeout: 5, ticks: 5 },
        ]
    }
    function test_timeoutClosesAsCancel(data) {
        ViewManagerUtility.dialogBoxTimeout = data.utilityTimeout
        box.timeoutValue = data.timeoutValue
        box.eventDialogBox("T", "closes by itself", "E", true)
        tryCompare(box, "visible", false, 2000)
        compare(box.secondsShown, data.ticks)
        compare(expired.count, 1)
        compare(cancelled.count, 1)
        compare(accepted.count, 0)
    }

    function test_noTimeoutWhenInactive() {
        box.timeoutActive = false
        ViewManagerUtility.dialogBoxTimeout = 1
        box.eventDialogBox("T", "stays", "E", true)
        wait(100)
        verify(box.visible)
        compare(expired.count, 0)
    }

    function test_buttonModes_data() {
        return [
            { tag: "ok/cancel", mode: 0, ok: "OK", cancel: "Cancel" },
            { tag: "yes/no", mode: 1, ok: "Yes", cancel: "No" },
            { tag: "save/cancel", mode: 2, ok: "Save", cancel: "Cancel" },
            { tag: "reset/cancel", mode: 3, ok: "Reset", cancel: "Cancel" },
        ]
    }
    function test_buttonModes(data) {
        box.buttonMode = data.mode
        box.genericDialogBox("T", "m", true)
        compare(findChild(box, "dialogOkButton").textOnButton, data.ok)
        compare(findChild(box, "dialogCancelButton").textOnButton, data.cancel)
        verify(Qt.colorEqual(box.defaultTitleBarColor, "blue"))
    }
}
