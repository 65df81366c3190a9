import QtQuick 2.12

// A full-screen frame with a title bar, a content component loaded from this
// folder, and OK / Cancel. OK asks the content to save its changes, Cancel to
// drop them. Closes by itself, as a cancel, after the dialog time-out.
Rectangle {
    id: popup
    width: typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.UI_SCREEN_WIDTH : 1280
    height: nested ? 750 : 800
    anchors.bottom: parent ? parent.bottom : undefined
    color: backgroundColor
    visible: false

    // Popup types, in their fixed order.
    readonly property int recipeEditor: 0
    readonly property int productEditor: 1
    readonly property int imageSelector: 2
    readonly property int importItems: 3
    readonly property int exportItems: 4
    readonly property int testCoffeeRecipe: 5
    readonly property int testPowderRecipe: 6
    readonly property int altitudeChart: 7
    readonly property int videoSelectorScreenSaver: 8
    readonly property int grinderCalibration: 9
    readonly property int imageBrowser: 10
    readonly property int videoBrowser: 11
    readonly property int fileBrowser: 12
    readonly property int allBrowser: 13
    readonly property int exportNewItems: 14
    readonly property int imageBrowserWithLocale: 15
    readonly property int videoBrowserWithLocale: 16
    readonly property int fileBrowserWithLocale: 17
    readonly property int allBrowserWithLocale: 18
    readonly property int trainingMaterialBrowser: 19
    readonly property int resetItems: 20
    readonly property int recipeImport: 21
    readonly property int addNewItem: 22
    readonly property int videoSelectorBrewVideo: 23
    readonly property int logoSelector: 24
    readonly property int overlaySelector: 25
    readonly property int previewBevComplete: 26
    readonly property int sortOrder: 27
    readonly property int exportItemsLocal: 28
    readonly property int setPrintFields: 29

    property int popupType: -1
    property bool nested: false
    property string title: ""
    property color backgroundColor: "white"
    property color titleBarColor: "#1A1A1A"
    property bool timeoutActive: true
    property int tickInterval: 1000
    property int secondsShown: 0
    property int dialogChangeCount: 0
    property bool btnOKEnabled: true
    property bool btnCancelEnabled: true
    property bool btnOKVisible: true
    property bool btnCancelVisible: true
    property string okText: qsTr("OK")
    // The content shows a dialog or popup of its own: the buttons make way.
    property bool contentCovering: false
    readonly property int titleBarHeight: 80
    // The height of the title bar left in view (a nested pop-up over this
    // one covers the rest): the title is centred in it.
    property int titleRoom: titleBarHeight
    readonly property int buttonBarHeight: 110
    readonly property alias contentItem: contentLoader.item

    signal popupAccepted()
    signal popupCancelled()
    signal touched()

    function showPopup(newTitle, contentFile, type) {
        title = newTitle
        popupType = type
        contentLoader.source = contentFile
        var content = contentLoader.item
        if (content) {
            // While the content shows a dialog or popup of its own, the
            // buttons make way for it.
            if (content.popupShown)
                content.popupShown.connect(function() { popup.contentCovering = true })
            if (content.popupHidden)
                content.popupHidden.connect(function() { popup.contentCovering = false })
            if (content.killParent)
                content.killParent.connect(function() { popup.closePopup(false) })
        }
        contentCovering = false
        secondsShown = 0
        visible = true
        if (timeoutActive)
            timeoutTimer.restart()
        if (typeof EventManager !== "undefined" && typeof EventLog !== "undefined"
                && EventManager.uiLoggingEnabledGet())
            EventLog.addDialogChange(++dialogChangeCount, newTitle)
    }

    function closePopup(accepted) {
        timeoutTimer.stop()
        visible = false
        if (accepted)
            popupAccepted()
        else
            popupCancelled()
        contentLoader.source = ""
    }

    // OK: content that finds bad data keeps the popup open (it tells the
    // operator why); otherwise it saves and the popup closes as accepted.
    function okPressed() {
        var content = contentItem
        if (content && typeof content.checkBadData === "function" && content.checkBadData() === true)
            return
        if (content && typeof content.saveChanges === "function")
            content.saveChanges()
        closePopup(true)
    }

    // Cancel: content with unsaved changes keeps the popup open while it
    // asks; it closes the popup itself (killParent) once they are dropped.
    function cancelPressed() {
        var content = contentItem
        if (content && typeof content.checkUnsavedChanges === "function" && content.checkUnsavedChanges() === true)
            return
        if (content && typeof content.cancelChanges === "function")
            content.cancelChanges()
        closePopup(false)
    }

    function resetPopupDefaults() {
        timeoutActive = true
        btnOKEnabled = true
        btnCancelEnabled = true
        btnOKVisible = true
        btnCancelVisible = true
        okText = qsTr("OK")
        backgroundColor = "white"
        height = nested ? 750 : 800
        width = typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.UI_SCREEN_WIDTH : 1280
    }

    function disableButtons() { btnOKEnabled = false; btnCancelEnabled = false }
    function enableButtons() { btnOKEnabled = true; btnCancelEnabled = true }
    function hideButtons() { btnOKVisible = false; btnCancelVisible = false }
    function showButtons() { btnOKVisible = true; btnCancelVisible = true }
    function changeOkBtnToSave() { okText = qsTr("Save") }

    Timer {
        id: timeoutTimer
        interval: popup.tickInterval
        repeat: true
        onTriggered: {
            popup.secondsShown += 1
            var limit = typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.dialogBoxTimeout : 60
            if (popup.secondsShown >= limit)
                popup.closePopup(false)
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: { popup.touched(); popup.secondsShown = 0 }
    }

    Loader {
        id: contentLoader
        anchors { fill: parent; topMargin: popup.titleBarHeight; bottomMargin: popup.buttonBarHeight }
        clip: true
    }

    // The title and the buttons are built when the popup first shows.
    LazyContent {
        sourceComponent: Component {
            Item {
                Rectangle {
                    id: titleBar
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    height: popup.titleBarHeight
                    color: popup.titleBarColor
                    Text {
                        objectName: "popupTitle"
                        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: popup.titleRoom / 2 }
                        text: popup.title
                        color: "white"
                        font.pixelSize: 32
                        font.bold: true
                    }
                }
                Rectangle {
                    id: buttonBar
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: popup.buttonBarHeight
                    color: "#EDEAE5"
                    Row {
                        anchors.centerIn: parent
                        spacing: 60
                        NavigationButton {
                            objectName: "popupOkButton"
                            visible: popup.btnOKVisible && !popup.contentCovering
                            enabled: popup.btnOKEnabled
                            width: 260; height: 76
                            color: "#1A1A1A"
                            borderColor: "#1A1A1A"
                            boldText: true
                            textOnButton: popup.okText
                            onClicked: popup.okPressed()
                        }
                        NavigationButton {
                            objectName: "popupCancelButton"
                            visible: popup.btnCancelVisible && !popup.contentCovering
                            enabled: popup.btnCancelEnabled
                            width: 260; height: 76
                            color: "transparent"
                            borderColor: "#8A847C"
                            textColor: "#2B2B2B"
                            textOnButton: qsTr("Cancel")
                            onClicked: popup.cancelPressed()
                        }
                    }
                }
            }
        }
    }
}
