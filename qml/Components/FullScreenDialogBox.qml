import QtQuick 2.12

// A message box over the whole screen, with a queue: messages wait their
// turn, and a message whose event id is already queued is not added again.
// With timeoutActive the box closes by itself, as a cancel.
Rectangle {
    id: messagePopup
    z: 20000
    width: typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.UI_SCREEN_WIDTH : 1280
    height: typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.UI_SCREEN_HEIGHT : 800
    color: backgroundColor
    visible: false

    readonly property int modeOkCancel: 0
    readonly property int modeYesNo: 1
    readonly property int modeSaveCancel: 2
    readonly property int modeResetCancel: 3
    readonly property color defaultTitleBarColor: "blue"

    property int buttonMode: modeOkCancel
    property color titleBarColor: defaultTitleBarColor
    property color backgroundColor: "#C0000000"
    property bool timeoutActive: true
    property int timeoutValue: 0            // seconds; 0: the view utility's dialog time-out
    property int tickInterval: 1000         // one time-out step
    property int secondsShown: 0
    property string cancelButtonText: ""    // empty: "No" in the Yes/No mode, else "Cancel"

    // The message shown (the head of the queue).
    property string title: ""
    property string message: ""
    property string eventId: "0"
    // Text.PlainText for texts from outside (event texts, the cloud).
    property int textFormat: Text.AutoText
    property bool cancelVisible: true
    // A progress message has no OK button; shown again when the dialog closes.
    property bool okVisible: true
    property var queue: []
    readonly property int queuedCount: queue.length

    signal dialogAccepted(string eventId)
    signal dialogCancelled()
    signal dialogCancelledDueToTimerExpiring()
    signal dialogShown()
    signal dialogHidden()
    signal touched()

    function timeoutSeconds() {
        if (timeoutValue > 0)
            return timeoutValue
        return typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.dialogBoxTimeout : 60
    }

    function eventDialogBox(newTitle, newMessage, newEventId, showCancel) {
        var id = String(newEventId)
        for (var i = 0; i < queue.length; ++i) {
            if (queue[i].eventId === id) {
                console.log("FullScreenDialogBox: duplicate event id " + id)
                return
            }
        }
        var q = queue
        q.push({ title: newTitle, message: newMessage, eventId: id, cancel: showCancel === true })
        queue = q
        if (!visible)
            showHead()
    }

    function genericDialogBox(newTitle, newMessage, showCancel) {
        queue = []
        visible = false
        eventDialogBox(newTitle, newMessage, "0", showCancel)
    }

    function messageUpdate(newText) { message = newText }

    function closeDialog() {
        var q = queue
        q.shift()
        queue = q
        if (q.length > 0) {
            showHead()
        } else {
            timeoutTimer.stop()
            visible = false
            okVisible = true
            dialogHidden()
        }
    }

    function showHead() {
        var m = queue[0]
        title = m.title
        message = m.message
        eventId = m.eventId
        cancelVisible = m.cancel
        secondsShown = 0
        visible = true
        if (timeoutActive)
            timeoutTimer.restart()
        else
            timeoutTimer.stop()
        dialogShown()
    }

    function accept() {
        var id = eventId
        dialogAccepted(id)
        closeDialog()
    }

    function cancel() {
        dialogCancelled()
        closeDialog()
    }

    function okText() {
        switch (buttonMode) {
        case modeYesNo: return qsTr("Yes")
        case modeSaveCancel: return qsTr("Save")
        case modeResetCancel: return qsTr("Reset")
        default: return qsTr("OK")
        }
    }

    Timer {
        id: timeoutTimer
        interval: messagePopup.tickInterval
        repeat: true
        onTriggered: {
            messagePopup.secondsShown += 1
            if (messagePopup.secondsShown >= messagePopup.timeoutSeconds()) {
                messagePopup.dialogCancelledDueToTimerExpiring()
                messagePopup.cancel()
            }
        }
    }

    // Eats touches outside the box; any touch counts as activity.
    MouseArea {
        anchors.fill: parent
        onPressed: messagePopup.touched()
    }

    LazyContent {
        sourceComponent: Component {
            Item {
                Rectangle {
                    id: box
                    anchors.centerIn: parent
                    width: 760
                    height: Math.max(360, 80 + messageText.contentHeight + 170)
                    radius: 16
                    color: "#F7F5F2"
                    clip: true

                    Rectangle {
                        id: titleBar
                        anchors { left: parent.left; right: parent.right; top: parent.top }
                        height: 80
                        radius: 16
                        color: messagePopup.titleBarColor
                        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 16; color: parent.color }
                        Text {
                            anchors { fill: parent; leftMargin: 30; rightMargin: 30 }
                            text: messagePopup.title
                            textFormat: messagePopup.textFormat
                            color: Qt.colorEqual(messagePopup.titleBarColor, "yellow") ? "black" : "white"
                            font.pixelSize: 32
                            font.bold: true
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                    Text {
                        id: messageText
                        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; margins: 40 }
                        text: messagePopup.message
                        textFormat: messagePopup.textFormat
                        color: "#2B2B2B"
                        font.pixelSize: 28
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                        spacing: 40
                        NavigationButton {
                            objectName: "dialogOkButton"
                            visible: messagePopup.okVisible
                            width: 240; height: 76
                            color: messagePopup.titleBarColor
                            borderColor: messagePopup.titleBarColor
                            textColor: Qt.colorEqual(messagePopup.titleBarColor, "yellow") ? "black" : "white"
                            boldText: true
                            textOnButton: messagePopup.okText()
                            onClicked: messagePopup.accept()
                        }
                        NavigationButton {
                            objectName: "dialogCancelButton"
                            visible: messagePopup.cancelVisible
                            width: 240; height: 76
                            color: "transparent"
                            borderColor: "#8A847C"
                            textColor: "#2B2B2B"
                            textOnButton: messagePopup.cancelButtonText !== "" ? messagePopup.cancelButtonText
                                          : messagePopup.buttonMode === messagePopup.modeYesNo ? qsTr("No") : qsTr("Cancel")
                            onClicked: messagePopup.cancel()
                        }
                    }
                }
            }
        }
    }
}
