import QtQuick 2.12
import CareCleaning_c 1.0
import "Components"

// The swiper tab: the swiper clean on its own (remove, wash and re-install
// the swiper), one view per care state (viewFor), shown by the clean
// content component. Start, Next, Done and Cancel drive the care engine.
Rectangle {
    id: rectSwiperMain
    objectName: "uiCareAndCleaning_Swiper"
    height: 600
    width: parent ? parent.width : 1080
    state: engine("careStateName", "CARE_STATE_IDLE")
    color: "white"

    readonly property int careStateNumber: Number(engine("careState", 0))
    property string openDoorImage: "qrc:///images/Clean_OpenDoorChute.png"

    function engine(name, fallback) {
        return typeof BrewerCleaning !== "undefined" && BrewerCleaning !== null && BrewerCleaning[name] !== undefined
                ? BrewerCleaning[name] : fallback
    }
    function mainPage() { return typeof careAndCleaningMain !== "undefined" ? careAndCleaningMain : null }
    function navigationButtons(enable) {
        var m = mainPage()
        if (m) {
            if (enable)
                m.enableAllNavigationButtons()
            else
                m.disableAllNavigationButtons()
        }
    }
    function btn(text) { return itmtabContents.button(text) }
    function none() { return itmtabContents.noButton() }
    function lines(title, texts, images, left, right) {
        return { instructions: true, rows: Math.max(1, Math.ceil(images.length / 2)), cols: images.length > 1 ? 2 : 1,
                 title: title, lines: texts, images: images, left: left || none(), right: right || none() }
    }
    function inList(n, list) { return list.indexOf(n) >= 0 }
    readonly property string strSwiperCleaning: qsTr("Swiper Cleaning")

    // The view of care state n.
    function viewFor(n) {
        var t = itmtabContents
        if (n === 0)
            return lines(strSwiperCleaning, [qsTr("Press start to begin swiper cleaning")], ["qrc:///images/Clean_SwiperOnly.png"], btn(t.txtStartBtn))
        if (inList(n, [1, 3, 39, 36, 42, 37, 43]))
            return { header: strSwiperCleaning, fillLevel: true, centered: qsTr("Preparing the Brew Chamber"), left: btn(t.txtCancelBtn) }
        if (inList(n, [2, 38, 35, 41]))
            return lines(strSwiperCleaning, [qsTr("Close door to prepare brew chamber")], ["qrc:///images/Clean_DoorClose.png"], btn(t.txtCancelBtn))
        if (n === 4)
            return lines(strSwiperCleaning, [qsTr("Open lower door"), qsTr("Raise the upper door for access")],
                         [openDoorImage, "qrc:///images/Clean_DoorLift.jpg"], btn(t.txtCancelBtn))
        if (inList(n, [5, 6, 7, 8]))
            return lines(strSwiperCleaning,
                         [qsTr("Open lower door"), qsTr("Raise the upper door for access"),
                          qsTr("Slide release lever to the left and remove swiper for cleaning"), qsTr("Lower the upper door and press next when complete")],
                         ["qrc:///images/Clean_OpenDoor.png", "qrc:///images/Clean_DoorLift.jpg", "qrc:///images/Clean_RemovingSwiper.png",
                          "qrc:///images/Clean_DoorLower.jpg"], btn(t.txtNextBtn), btn(t.txtCancelBtn))
        if (n === 9 || n === 10)
            return lines(strSwiperCleaning,
                         [qsTr("Wash and rinse the top of the swiper assembly"), qsTr("Wash and rinse the bottom of the swiper assembly"),
                          qsTr("Raise the upper door for access"), qsTr("Install swiper making sure it fully latches (clicks)"),
                          qsTr("Press next when complete")],
                         ["qrc:///images/Clean_WashSwiperTop.jpg", "qrc:///images/Clean_WashSwiper.jpg", "qrc:///images/Clean_DoorLift.jpg",
                          "qrc:///images/Clean_InstallingSwiper.png"], btn(t.txtNextBtn))
        if (n === 40)
            return lines(qsTr("Swiper Detection"),
                         [qsTr("Swiper was not found") + "\n" + qsTr("  Did you install it?") + "\n"
                          + qsTr("  Is it fully latched (clicked in place)?") + "\n" + qsTr("  Push swiper in as far as it will go"),
                          qsTr("Press next when complete")],
                         ["qrc:///images/Clean_InstallingSwiper.png"], btn(t.txtNextBtn))
        if (n === 44 || n === 45)
            return { header: qsTr("Swiper cleaning Complete!"), text: qsTr("Press Done to exit"), left: btn(t.txtDoneBtn) }
        if (n === 154)
            return { header: qsTr("Door Open Interrupt..."), text: qsTr("Close door to continue swiper cleaning"),
                     image: "qrc:///images/Clean_DoorClose.png", left: none() }
        if (n === 155)
            return { header: qsTr("Drip Tray Removed Interrupt..."), text: qsTr("Install the drip tray to continue swiper cleaning"),
                     image: "qrc:///images/Clean_RemovingDripTray.png", left: none() }
        if (n === 148 || n === 149)
            return { header: qsTr("ERROR!") + "\n" + (n === 148 ? qmlRoot.functHandlePistonError() : qmlRoot.functHandleSwiperError()),
                     text: qsTr("Press Cancel to exit"), image: "qrc:///images/warning.png", imageScale: 0.5, left: btn(t.txtCancelBtn) }
        if (n === 171)
            return { header: qsTr("Resetting..."), image: "qrc:///images/Refresh.png", left: none() }
        // The other procedures' states: only the way out.
        return { header: strSwiperCleaning, left: btn(t.txtCancelBtn) }
    }
    function refreshView() { itmtabContents.applyView(viewFor(careStateNumber)) }
    onCareStateNumberChanged: refreshView()

    function buttonAction(action) {
        var t = itmtabContents
        console.log("Swiper Button Clicked - " + action)
        if (action === t.txtStartBtn) {
            BrewerCleaning.startSwiperClean()
            navigationButtons(false)
        } else if (action === t.txtCancelBtn) {
            BrewerCleaning.swiperAbort()
            navigationButtons(true)
        } else if (action === t.txtNextBtn) {
            BrewerCleaning.nextStep()
        } else if (action === t.txtDoneBtn) {
            BrewerCleaning.swiperAbort()
            navigationButtons(true)
            ViewManager.setCurrentScreen("UI_MAIN_SCREEN")
        }
    }

    Component.onCompleted: {
        if (typeof qmlRoot !== "undefined")
            qmlRoot.disableIdleTimer()
        itmtabContents.resetIfNothingRuns()
        if (typeof ControlBoard !== "undefined" && typeof ControlBoard.machSettingsGroundsBinMonitoringGet === "function"
                && ControlBoard.machSettingsGroundsBinMonitoringGet() === true)
            openDoorImage = "qrc:///images/Clean_OpenDoor.png"
        else
            openDoorImage = typeof SwiperStyle !== "undefined" && SwiperStyle !== null && SwiperStyle.nonremovableSwiper === true
                    ? "qrc:///images/Clean_OpenDoorChuteNonRemovable.png" : "qrc:///images/Clean_OpenDoorChute.png"
        refreshView()
    }
    Component.onDestruction: if (typeof qmlRoot !== "undefined") qmlRoot.enableIdleTimer()

    CleanTabContents {
        id: itmtabContents
        anchors.fill: parent
        notReadyCheckEnabled: false
        intButtonHeight: rectSwiperMain.mainPage() ? rectSwiperMain.mainPage().intButtonHeight : 80
        onSigButtonClicked: rectSwiperMain.buttonAction(action)
    }

    // ---- Not ready: checked every 250 ms while idle or waiting to rinse.
    function ioCommunicating() {
        if (typeof SysMonitor !== "undefined" && SysMonitor !== null && SysMonitor.isIOCommunicating !== undefined)
            return SysMonitor.isIOCommunicating === true
        return typeof ControlBoard !== "undefined" && ControlBoard.connectedStatus === true
    }
    function notReadyReason() {
        var n = careStateNumber
        if (n !== CareCleaning_c.CARE_STATE_IDLE && n !== CareCleaning_c.CARE_STATE_RINSE_WAIT_START)
            return ""
        if (!ioCommunicating())
            return qsTr("No Communication with I/O Circuit Board")
        if (typeof ControlBoard === "undefined" || ControlBoard.hvioConnectedStatus !== true)
            return qsTr("No Communication with HV I/O Circuit Board")
        return ""
    }
    Timer {
        objectName: "tmrSwiperNotReady"
        interval: 250
        repeat: true
        running: true
        triggeredOnStart: true
        onTriggered: swiperNotReady.reason = rectSwiperMain.notReadyReason()
    }
    Rectangle {
        id: swiperNotReady
        objectName: "swiperNotReady"
        property string reason: ""
        anchors.fill: parent
        visible: reason !== ""
        color: Qt.rgba(0.5, 0.5, 0.5, 0.5)
        MouseArea { anchors.fill: parent }
        Text {
            objectName: "txtSwiperNotReady"
            anchors.centerIn: parent
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 32
            font.bold: true
            text: swiperNotReady.reason !== "" ? qsTr("Unable to perform Cleaning:") + "\n" + swiperNotReady.reason
                                               : qsTr("Please Wait...") + "\n" + qsTr("The Machine Is Not Ready")
        }
    }
}
