import QtQuick 2.12
import ControlBoard_c 1.0
import "Components"

// The care and cleaning screen: a column of tabs (clean, rinse, then the
// swiper or the cleaner refill) and the page of the active tab beside it.
// The care engine runs underneath: changing tabs does not stop a procedure;
// leaving the screen stops the water pump only.
Screen {
    id: careAndCleaningMain
    objectName: "uiCareAndCleaning_Main"
    color: "#1a1a1a"

    property bool showTrueFullScreenCleaning: true
    property bool autoStartRefill: false
    property int intButtonHeight: 80
    property bool skipInitial: true
    property bool hasDripTrayBeenRemoved: false
    property double dripTrayRemoveTimeStamp: 0
    readonly property bool dripTrayRemoved: typeof ControlBoard !== "undefined"
                                            && ControlBoard.dripTrayStatus === ControlBoard_c.DRIP_TRAY_STATUS_REMOVED
    // Set when this screen recorded a drip-tray clean.
    property bool dripTrayCleanRecorded: false
    property int tabNavigationCount: 0
    property int activeTab: 0
    // Pages ask for the screen's own layout values through these.
    readonly property int normalPageHeight: 640
    readonly property int tabBarWidth: 200
    readonly property int tabRadius: 10

    readonly property string keyLanguageRefresh: "uiCareAndCleaning_Main - LanguageRefresh"
    readonly property string keyTabIndex: "uiCareAndCleaning_Main - Tab Index"

    // Every tab the screen can show, in order. "shown" decides whether it
    // joins the tab list when the screen opens; a tab with "onDemand" joins
    // only when a page selects it by name (selectTab).
    readonly property var tabTable: [
        { name: "Clean", title: QT_TR_NOOP("Clean"), sourceQML: "../qml/uiCareAndCleaning_Clean.qml", shown: function () { return true } },
        { name: "Rinse", title: QT_TR_NOOP("Rinse"), sourceQML: "../qml/uiCareAndCleaning_Rinse.qml", shown: function () { return true } },
        { name: "Swiper", title: QT_TR_NOOP("Swiper"), sourceQML: "../qml/uiCareAndCleaning_Swiper.qml",
          shown: function () { return !cleanInPlaceDetected() && !nonremovableSwiper() } },
        { name: "Refill", title: QT_TR_NOOP("Refill"), sourceQML: "../qml/uiCareAndCleaning_Refill.qml",
          shown: function () { return cleanInPlaceDetected() } },
        { name: "Drain", title: QT_TR_NOOP("Drain"), sourceQML: "../qml/uiCareAndCleaning_Drain.qml", onDemand: true,
          shown: function () { return cleanInPlaceDetected() } }
    ]

    function cleanInPlaceDetected() { return typeof AutoClean !== "undefined" && AutoClean !== null && AutoClean.detected === true }
    function nonremovableSwiper() { return typeof SwiperStyle !== "undefined" && SwiperStyle !== null && SwiperStyle.nonremovableSwiper === true }
    function tableEntry(name) {
        for (var i = 0; i < tabTable.length; ++i)
            if (tabTable[i].name === name)
                return tabTable[i]
        return null
    }
    function tabIndexOf(name) {
        for (var i = 0; i < lmTabButtons.count; ++i)
            if (lmTabButtons.get(i).name === name)
                return i
        return -1
    }
    // The names of the tabs shown, in order (for tests and the console).
    function tabNames() {
        var out = []
        for (var i = 0; i < lmTabButtons.count; ++i)
            out.push(lmTabButtons.get(i).name)
        return out
    }
    function appendTab(entry) {
        lmTabButtons.append({ name: entry.name, title: entry.title, sourceQML: entry.sourceQML })
    }

    function buildTabs() {
        lmTabButtons.clear()
        for (var i = 0; i < tabTable.length; ++i)
            if (!tabTable[i].onDemand && tabTable[i].shown())
                appendTab(tabTable[i])
        updateTabsVisible()
    }

    function updateTabsVisible() {
        var index = 0
        if (typeof ViewManager !== "undefined" && ViewManager.containsScreenData(keyTabIndex)) {
            var stored = Number(ViewManager.getScreenData(keyTabIndex))
            if (stored >= 0 && stored < lmTabButtons.count)
                index = stored
        }
        setActiveTab(index)
    }

    function setActiveTab(index) {
        activeTab = index
        if (typeof ViewManager !== "undefined")
            ViewManager.setScreenData(keyTabIndex, index)
        loadPage(index)
    }

    function loadPage(index) {
        var entry = lmTabButtons.get(index)
        var component = Qt.createComponent(Qt.resolvedUrl(entry.sourceQML), Component.PreferSynchronous)
        if (component.status === Component.Ready) {
            loaderUiCareAndCleaningMain.sourceComponent = component
        } else {
            console.log("Care and Cleaning: no page for tab " + entry.name)
            loaderUiCareAndCleaningMain.sourceComponent = pageMissing
        }
        tabNavigationCount += 1
        if (typeof EventManager !== "undefined" && EventManager.uiLoggingEnabledGet() === true && typeof EventLog !== "undefined")
            EventLog.addUITabChange(tabNavigationCount, "Care and Cleaning - " + entry.name)
    }

    function tabClicked(index) {
        if (index === activeTab)
            return
        console.log("name: " + lmTabButtons.get(index).name + " clicked" + "index: " + index)
        setActiveTab(index)
    }

    // Opens the tab of that name; a tab shown on demand joins the list
    // first. A name the screen does not offer does nothing.
    function selectTab(name) {
        var index = tabIndexOf(name)
        if (index < 0) {
            var entry = tableEntry(name)
            if (!entry || !entry.onDemand || !entry.shown())
                return
            appendTab(entry)
            index = lmTabButtons.count - 1
        }
        if (index !== activeTab)
            setActiveTab(index)
    }

    function closeLanguageList() { languageSelector.expanded = false }
    function hideAndDisableScreenNavHeader() {
        screenNavHeader.visible = false
        screenNavHeader.enabled = false
        closeLanguageList()
    }
    function showAndDisableScreenNavHeader() {
        screenNavHeader.visible = true
        screenNavHeader.enabled = false
        closeLanguageList()
    }
    function showAndEnableScreenNavHeader() {
        screenNavHeader.visible = true
        screenNavHeader.enabled = true
    }
    function disableAllNavigationButtons() {
        screenNavHeader.enabled = false
        lvTabButtons.enabled = false
        lvTabButtons.opacity = 0.25
        closeLanguageList()
    }
    function enableAllNavigationButtons() {
        screenNavHeader.visible = true
        screenNavHeader.enabled = true
        lvTabButtons.visible = true
        lvTabButtons.enabled = true
        lvTabButtons.opacity = 1
        resumeNormalHeightWidth()
    }
    function enableFullScreenHeightWidth() {
        if (!showTrueFullScreenCleaning)
            return
        loaderUiCareAndCleaningMain.fullScreen = true
    }
    function resumeNormalHeightWidth() {
        loaderUiCareAndCleaningMain.fullScreen = false
        screenNavHeader.visible = true
        screenNavHeader.enabled = true
        if (typeof qmlRoot !== "undefined" && qmlRoot.messageCenter)
            qmlRoot.messageCenter.forceHide = false
    }

    // A drip-tray clean counts when the tray was out for more than 5 s and
    // the change is not the first one seen since the screen opened.
    function dripTrayChanged() {
        if (dripTrayRemoved && !skipInitial) {
            hasDripTrayBeenRemoved = true
            dripTrayRemoveTimeStamp = monotonicNow()
        } else if (hasDripTrayBeenRemoved && !dripTrayRemoved) {
            hasDripTrayBeenRemoved = false
            if (monotonicNow() - dripTrayRemoveTimeStamp > 5000 && typeof BrewerCleaning !== "undefined"
                    && BrewerCleaning.isDripTrayCleaningRecommended())
            {
                BrewerCleaning.saveDripTrayCleanComplete()
                dripTrayCleanRecorded = true
            }
        }
        skipInitial = false
    }
    onDripTrayRemovedChanged: dripTrayChanged()
    // The machine timer's clock (manual in tests); the wall clock without it.
    function monotonicNow() {
        if (typeof ViewManagerUtility !== "undefined" && typeof ViewManagerUtility.monotonicMs === "function")
            return ViewManagerUtility.monotonicMs()
        return Date.now()
    }

    function rebuildLanguages() {
        lmLanguages.clear()
        if (typeof LocaleClass === "undefined")
            return
        var names = LocaleClass.translatedLanguageList
        var english = LocaleClass.languageList
        for (var i = 0; i < names.length; ++i)
            lmLanguages.append({ name: names[i], image: "qrc:/images/" + LocaleClass.localeImage(english[i]) })
        languageSelector.selectedIndex = LocaleClass.languageIndex
    }
    function languageChosen(index) {
        if (typeof LocaleClass === "undefined" || index === LocaleClass.languageIndex)
            return
        ViewManager.setScreenData(keyLanguageRefresh, true)
        ViewManager.setScreenData(keyTabIndex, activeTab)
        LocaleClass.languageIndex = index
    }

    // Back to idle under any page (one that does not follow the engine, a
    // note): the navigation is free again.
    function engineActiveChanged() {
        if (BrewerCleaning.idle === true)
            enableAllNavigationButtons()
    }
    function engineFollowed() {
        return typeof BrewerCleaning !== "undefined" && BrewerCleaning !== null && BrewerCleaning.signalActiveChanged !== undefined
    }
    Component.onCompleted: {
        rebuildLanguages()
        buildTabs()
        if (engineFollowed())
            BrewerCleaning.signalActiveChanged.connect(engineActiveChanged)
    }
    Component.onDestruction: {
        if (engineFollowed())
            BrewerCleaning.signalActiveChanged.disconnect(engineActiveChanged)
        if (typeof ControlBoard !== "undefined" && typeof ControlBoard.waterPumpCommandStop === "function")
            ControlBoard.waterPumpCommandStop()
        if (typeof qmlRoot !== "undefined" && qmlRoot.messageCenter)
            qmlRoot.messageCenter.forceHide = false
        if (typeof ViewManager === "undefined")
            return
        var reloading = ViewManager.containsScreenData(keyLanguageRefresh) && ViewManager.getScreenData(keyLanguageRefresh) === true
        if (!reloading) {
            if (typeof LocaleClass !== "undefined" && LocaleClass.languageIndex !== LocaleClass.defaultLanguageIndex)
                LocaleClass.languageIndex = LocaleClass.defaultLanguageIndex
            ViewManager.setScreenData(keyTabIndex, 0)
        }
        ViewManager.setScreenData(keyLanguageRefresh, false)
    }

    ListModel { id: lmTabButtons; objectName: "lmTabButtons" }
    ListModel { id: lmLanguages }

    ListView {
        id: lvTabButtons
        objectName: "lvTabButtons"
        anchors { left: parent.left; top: screenNavHeader.bottom; bottom: parent.bottom; leftMargin: 10; topMargin: 10 }
        width: careAndCleaningMain.tabBarWidth
        spacing: 10
        interactive: false
        model: lmTabButtons
        delegate: Rectangle {
            objectName: "tab_" + model.name
            width: careAndCleaningMain.tabBarWidth + careAndCleaningMain.tabRadius
            height: 100
            radius: careAndCleaningMain.tabRadius
            color: index === careAndCleaningMain.activeTab ? "white" : "#8C8984"
            border.color: "#C2B59B"
            border.width: 2
            Text {
                anchors { fill: parent; margins: 6; rightMargin: 6 + careAndCleaningMain.tabRadius }
                text: qsTr(model.title)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "#2B2B2B"
                font.pixelSize: 24
                font.bold: index === careAndCleaningMain.activeTab
            }
            MouseArea {
                anchors.fill: parent
                onClicked: careAndCleaningMain.tabClicked(index)
            }
        }
    }

    Loader {
        id: loaderUiCareAndCleaningMain
        objectName: "loaderUiCareAndCleaningMain"
        property bool fullScreen: false
        asynchronous: true
        x: fullScreen ? 0 : lvTabButtons.x + careAndCleaningMain.tabBarWidth
        y: fullScreen ? 0 : screenNavHeader.height
        z: fullScreen ? 5 : 0
        width: fullScreen ? careAndCleaningMain.width
                          : careAndCleaningMain.width - careAndCleaningMain.tabBarWidth - lvTabButtons.anchors.leftMargin + careAndCleaningMain.tabRadius - 10
        height: fullScreen ? careAndCleaningMain.height : careAndCleaningMain.normalPageHeight
        Behavior on width { NumberAnimation { easing.type: Easing.InOutQuad; duration: 200 } }
        Behavior on height { NumberAnimation { easing.type: Easing.InOutQuad; duration: 200 } }
    }

    Component {
        id: pageMissing
        Rectangle {
            objectName: "pageMissing"
            color: "#F7F5F2"
            Text {
                anchors.centerIn: parent
                width: parent.width - 80
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("This page is not available on this machine.")
                color: "#2B2B2B"
                font.pixelSize: 24
            }
        }
    }

    // Drawn above the pages.
    ScreenNavigationHeader {
        id: screenNavHeader
        objectName: "screenNavHeader"
        z: 10
        currentScreenNameText: qsTr("Care And Cleaning")
        returnScreenNameText: qsTr("Back")
        returnScreen: "UI_MAIN_SCREEN"
        returnScreenEnable: true
        boolShowUSB: false
        dividerLineVisible: false

        QuelmComboBox {
            id: languageSelector
            objectName: "languageSelectorCleaning"
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            width: 240; height: 38
            listItemHeight: 38
            fontSize: 20
            showImage: true
            backgroundColor: "white"
            textColor: "black"
            visible: typeof LocaleClass !== "undefined" && LocaleClass.showLanguageSelectorCleaning === true
            model: lmLanguages
            onSelectionChanged: careAndCleaningMain.languageChosen(index)
        }
    }
}
