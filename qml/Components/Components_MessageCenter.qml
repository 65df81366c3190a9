import QtQuick 2.12

// The message centre: a strip at the bottom left of the screen with the
// texts of the active notices (from the system monitor), scrolling when
// there is more than one, and an information button that opens and folds it.
// Texts may come from the cloud or the operator: they are shown as plain text.
Item {
    id: itemRoot
    objectName: "messageCenter"

    property bool setupScreen: true
    property real fullWidth: parent ? parent.width : 1280
    property real verticalOffset: 0
    property bool autoExpand: false
    property bool forceCollapsed: false
    property bool forceHide: false
    property int prevNumberOfMessages: 0
    readonly property bool iBarVisible: bInfo.anchors.leftMargin > 0
    readonly property alias messageCount: lmMessageCenter.count

    width: fullWidth
    height: 60
    anchors.bottomMargin: verticalOffset
    state: "slideInMessageCenter"

    Loader { id: paletteLoader; source: "../Components/Palette_User.qml" }
    readonly property var palette: paletteLoader.item

    function monitor() { return typeof SysMonitor !== "undefined" ? SysMonitor : null }

    function updateMessageCenterStringList() {
        lmMessageCenter.clear()
        var m = monitor()
        if (!m)
            return
        for (var i = 0; i < m.messageCenterTextSizeGet(); i++)
            lmMessageCenter.append({ "message": m.messageCenterTextGet(i) })
    }

    function animateMessageCenterOut() {
        itemRoot.state = "slideOutMessageCenter"
        updateMessageCenterStringList()
        rectMessageCenter.resetMessageCenter()
        prevNumberOfMessages = lmMessageCenter.count
        tmrMessageCenterTextUpdate.start()
    }

    ListModel { id: lmMessageCenter }

    Rectangle {
        id: rectMessageCenter
        objectName: "rectMessageCenter"
        anchors { left: parent.left; bottom: parent.bottom }
        height: parent.height
        width: 60
        clip: true
        radius: 40
        property int messageIndex: 0
        // A grey band, lighter on the setup screens.
        color: itemRoot.setupScreen ? "#D0505050" : "#D0383838"

        function resetMessageCenter() {
            messageIndex = 0
            txtMessageCenterTextLine1.anchors.verticalCenterOffset = 0
            txtMessageCenterTextLine1.text = lmMessageCenter.count > 0 ? lmMessageCenter.get(0).message : ""
            if (lmMessageCenter.count > 1) {
                messageIndex = messageIndex + 1 >= lmMessageCenter.count ? 0 : messageIndex + 1
                txtMessageCenterTextLine2.anchors.verticalCenterOffset = 40
                txtMessageCenterTextLine2.text = lmMessageCenter.get(messageIndex).message
            }
        }

        function scrollLine(line) {
            line.anchors.verticalCenterOffset -= 0.75
            if (line.anchors.verticalCenterOffset <= -40) {
                line.anchors.verticalCenterOffset = 40
                messageIndex = messageIndex + 1 >= lmMessageCenter.count ? 0 : messageIndex + 1
                line.text = lmMessageCenter.get(messageIndex).message
            }
        }

        function updateScrolling() {
            scrollLine(txtMessageCenterTextLine1)
            scrollLine(txtMessageCenterTextLine2)
        }

        Text {
            id: txtMessageCenterTextLine1
            objectName: "txtMessageCenterTextLine1"
            anchors { left: parent.left; leftMargin: 100; verticalCenter: parent.verticalCenter; verticalCenterOffset: 0 }
            width: parent.width - 120
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font { italic: true; pointSize: 18 }
            color: itemRoot.palette ? itemRoot.palette.textColor : "white"
            style: itemRoot.palette ? itemRoot.palette.textStyle : Text.Normal
            styleColor: itemRoot.palette ? itemRoot.palette.textOutlineColor : "black"
        }
        Text {
            id: txtMessageCenterTextLine2
            objectName: "txtMessageCenterTextLine2"
            anchors { left: parent.left; leftMargin: 100; verticalCenter: parent.verticalCenter; verticalCenterOffset: 40 }
            width: parent.width - 120
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font { italic: true; pointSize: 18 }
            color: itemRoot.palette ? itemRoot.palette.textColor : "white"
            style: itemRoot.palette ? itemRoot.palette.textStyle : Text.Normal
            styleColor: itemRoot.palette ? itemRoot.palette.textOutlineColor : "black"
        }
    }

    Rectangle {
        id: bInfo
        objectName: "bInfo"
        anchors { left: parent.left; leftMargin: -60; verticalCenter: rectMessageCenter.verticalCenter }
        width: 60
        height: 60
        radius: 40
        color: itemRoot.setupScreen ? "#404040" : "#202020"
        border { color: "white"; width: 2 }
        enabled: false
        opacity: 0.01
        state: "slideOutInfoButton"
        Text {
            id: txtInfo
            anchors.centerIn: parent
            text: qsTr("i")
            font { italic: true; pointSize: 36 }
            color: "white"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (typeof qmlRoot !== "undefined" && qmlRoot && qmlRoot.resetIdleTimers)
                    qmlRoot.resetIdleTimers()
                if (itemRoot.state === "slideOutMessageCenter")
                    itemRoot.state = "slideInMessageCenter"
                else
                    itemRoot.animateMessageCenterOut()
            }
        }
        states: [
            State {
                name: "slideOutInfoButton"
                PropertyChanges { target: bInfo; anchors.leftMargin: -60; enabled: false; opacity: 0.01 }
                PropertyChanges { target: txtInfo; visible: false }
            },
            State {
                name: "slideInInfoButton"
                PropertyChanges { target: bInfo; anchors.leftMargin: 20; enabled: true; opacity: 1 }
                PropertyChanges { target: txtInfo; visible: true }
            }
        ]
        transitions: [
            Transition {
                to: "slideOutInfoButton"
                NumberAnimation { property: "anchors.leftMargin"; duration: 1000; easing.type: Easing.InExpo }
                NumberAnimation { properties: "width,opacity"; duration: 500; easing.type: Easing.Linear }
            },
            Transition {
                to: "slideInInfoButton"
                NumberAnimation { property: "anchors.leftMargin"; duration: 1000; easing.type: Easing.OutBounce }
            }
        ]
    }

    states: [
        State {
            name: "slideOutMessageCenter"
            PropertyChanges { target: rectMessageCenter; width: itemRoot.fullWidth; opacity: 1 }
            PropertyChanges { target: txtMessageCenterTextLine1; visible: true; anchors.verticalCenterOffset: 0 }
            PropertyChanges { target: txtMessageCenterTextLine2; visible: true; anchors.verticalCenterOffset: 40 }
        },
        State {
            name: "slideInMessageCenter"
            PropertyChanges { target: rectMessageCenter; width: 60; opacity: 0.01 }
            PropertyChanges { target: tmrMessageCenterTextUpdate; running: false }
            PropertyChanges { target: txtMessageCenterTextLine1; text: ""; visible: false }
            PropertyChanges { target: txtMessageCenterTextLine2; text: ""; visible: false }
        }
    ]
    transitions: [
        Transition {
            to: "slideOutMessageCenter"
            NumberAnimation { target: rectMessageCenter; properties: "width,opacity"; duration: 1000; easing.type: Easing.OutBounce }
        },
        Transition {
            to: "slideInMessageCenter"
            NumberAnimation { target: rectMessageCenter; properties: "width,opacity"; duration: 500; easing.type: Easing.InExpo }
        }
    ]

    Timer {
        id: tmrMessageCenterUpdate
        objectName: "tmrMessageCenterUpdate"
        interval: 1000
        repeat: true
        running: true
        onTriggered: {
            itemRoot.updateMessageCenterStringList()
            if (lmMessageCenter.count > 0) {
                if (!itemRoot.forceHide)
                    bInfo.state = "slideInInfoButton"
                var screen = typeof ViewManager !== "undefined" ? ViewManager.currentScreenId : ""
                if ((screen === "UI_MAIN_SCREEN" || screen === "UI_MAIN_OPTIONS_SCREEN")
                        && itemRoot.state !== "slideOutMessageCenter" && itemRoot.autoExpand)
                    itemRoot.animateMessageCenterOut()
            } else {
                bInfo.state = "slideOutInfoButton"
            }
        }
    }

    Timer {
        id: tmrMessageCenterTextUpdate
        objectName: "tmrMessageCenterTextUpdate"
        interval: 50
        repeat: true
        running: false
        onTriggered: {
            var n = lmMessageCenter.count
            if (n > 1) {
                rectMessageCenter.updateScrolling()
            } else if (n === 1) {
                rectMessageCenter.messageIndex = 0
                txtMessageCenterTextLine1.anchors.verticalCenterOffset = 0
                txtMessageCenterTextLine1.text = lmMessageCenter.get(0).message
                txtMessageCenterTextLine2.anchors.verticalCenterOffset = 40
                txtMessageCenterTextLine2.text = ""
            } else {
                itemRoot.state = "slideInMessageCenter"
            }
            if (itemRoot.prevNumberOfMessages === 1 && n > 1)
                rectMessageCenter.resetMessageCenter()
            itemRoot.prevNumberOfMessages = n
        }
    }

    Timer {
        id: tmrShowMessageCenter
        interval: 1000
        repeat: false
        onTriggered: itemRoot.visible = true
    }

    onSetupScreenChanged: {
        if (setupScreen) {
            itemRoot.visible = false
            tmrShowMessageCenter.start()
        }
    }
    onForceHideChanged: {
        console.log("onForceHideChanged: " + forceHide)
        if (forceHide) {
            bInfo.state = "slideOutInfoButton"
            itemRoot.state = "slideInMessageCenter"
        }
    }
    onForceCollapsedChanged: {
        console.log("onForceCollapsedChanged-> " + " forceCollapsed: " + forceCollapsed)
        if (forceCollapsed) {
            itemRoot.state = "slideInMessageCenter"
            forceCollapsed = false
        }
    }
}
