import QtQuick 2.12
import "Components"

// The technician's service screen: one tab per service page (the active
// notices, the event log, the notice history, with the clean-in-place unit
// detected its cleaner container and its test page, then the heaters and the
// supply voltages, each with the supply mode and its confirmation). A tab is offered
// once its page is part of the program.
Screen {
    id: serviceMain
    objectName: "uiService_Main"

    property int currentTab: 0
    property int tabChangeCount: 0
    readonly property bool cipDetected: typeof AutoClean !== "undefined" && AutoClean !== null && AutoClean.detected === true

    ListModel { id: lmTabs }

    function pageExists(sourceQML) {
        var component = Qt.createComponent(Qt.resolvedUrl(sourceQML), Component.PreferSynchronous)
        return component.status === Component.Ready
    }
    function addTab(name, sourceQML) {
        if (pageExists(sourceQML))
            lmTabs.append({ name: name, sourceQML: sourceQML })
    }
    function buildTabs() {
        lmTabs.clear()
        addTab(qsTr("Active Notices"), "uiService_ActiveNotices.qml")
        addTab(qsTr("Event Log"), "uiService_EventLog.qml")
        addTab(qsTr("Notice History"), "uiService_NoticeHistory.qml")
        if (cipDetected) {
            addTab(qsTr("Liquid Cleaner"), "uiService_LiquidCleaner.qml")
            addTab(qsTr("Auto Clean"), "uiService_AutoClean.qml")
        }
        addTab(qsTr("Heaters"), "uiService_Heaters.qml")
        addTab(qsTr("Voltages"), "uiService_Voltages.qml")
    }
    function tabNames() {
        var names = []
        for (var i = 0; i < lmTabs.count; ++i)
            names.push(lmTabs.get(i).name)
        return names
    }
    // Loads a tab's page; every change after the first is a row of the
    // event log while UI-navigation logging is on.
    function loadTab(index, atStart) {
        var entry = lmTabs.get(index)
        if (!entry)
            return
        currentTab = index
        tabList.positionViewAtIndex(index, ListView.Contain)
        tabLoader.source = Qt.resolvedUrl(entry.sourceQML)
        if (atStart === true)
            return
        tabChangeCount += 1
        if (typeof EventManager !== "undefined" && EventManager.uiLoggingEnabledGet() === true && typeof EventLog !== "undefined")
            EventLog.addUITabChange(tabChangeCount, "Service - " + entry.name)
    }
    // A page's procedure running: Back and the tabs take no touch.
    function disableAllNavigationButtons() {
        screenNavHeader.enabled = false
        tabList.enabled = false
        tabList.opacity = 0.25
    }
    function enableAllNavigationButtons() {
        screenNavHeader.enabled = true
        tabList.enabled = true
        tabList.opacity = 1
    }
    function selectTab(name) {
        var index = tabNames().indexOf(name)
        if (index >= 0 && index !== currentTab)
            loadTab(index, false)
    }

    // The unit found or lost while the screen is open: its tabs follow.
    onCipDetectedChanged: {
        var shown = currentTab >= 0 && currentTab < lmTabs.count ? lmTabs.get(currentTab).name : ""
        buildTabs()
        var index = tabNames().indexOf(shown)
        loadTab(index >= 0 ? index : 0, true)
    }

    Component.onCompleted: {
        buildTabs()
        loadTab(0, true)
    }

    ScreenNavigationHeader {
        id: screenNavHeader
        currentScreenNameText: qsTr("Service")
        returnScreenNameText: qsTr("Back")
        returnScreen: "UI_SETUP_MAIN_SCREEN"
        returnScreenEnable: true
    }

    ListView {
        id: tabList
        objectName: "serviceTabList"
        anchors { left: parent.left; right: parent.right; top: screenNavHeader.bottom; leftMargin: 10; rightMargin: 10; topMargin: 8 }
        height: 64
        orientation: ListView.Horizontal
        spacing: 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: lmTabs
        delegate: Rectangle {
            objectName: "serviceTab_" + index
            width: Math.max(180, tabText.implicitWidth + 28)
            height: 64
            radius: 10
            color: index === serviceMain.currentTab ? "#F7F5F2" : "#2A2622"
            border.color: index === serviceMain.currentTab ? "#C2B59B" : "#4A4642"
            border.width: 2
            Text {
                id: tabText
                anchors.centerIn: parent
                text: name
                horizontalAlignment: Text.AlignHCenter
                color: index === serviceMain.currentTab ? "#2B2B2B" : "white"
                font.pixelSize: 20
                font.bold: index === serviceMain.currentTab
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (index !== serviceMain.currentTab) serviceMain.loadTab(index, false)
            }
        }
    }

    Rectangle {
        id: tabArea
        anchors { left: parent.left; right: parent.right; top: tabList.bottom; bottom: parent.bottom; topMargin: 6 }
        color: "white"
        clip: true
        Loader {
            id: tabLoader
            objectName: "serviceTabLoader"
            anchors.fill: parent
        }
    }
}
