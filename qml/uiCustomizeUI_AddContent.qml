import QtQuick 2.12
import Password_c 1.0
import "Components"

// The "Add" page of "Your Brand": new content files from a USB stick. A
// category opens the stick's browser in the full-screen popup; the browser
// starts the engine's addition and shows how it went. "Make Current" stores
// an added image or video as the category's current one; recipe and
// product files need a reboot, offered once the popup closes.
Item {
    id: addPage
    objectName: "uiCustomizeUI_AddContent"

    readonly property bool stickPresent: typeof USBStick !== "undefined" && USBStick.isUSBStickPresent === true
    property int current: -1
    property string makeCurrentName: ""
    property bool popupOpen: false
    property bool restartNeeded: false
    // The stick wait: rounds of this interval while the browser is open.
    property int stickWaitInterval: 250
    property int stickWaitRounds: 0

    function keep() {}
    function discard() {}
    function closing() { release() }

    function level() { return typeof Password !== "undefined" ? Password.accessLevel : 0 }
    function paths() { return typeof AppPaths !== "undefined" ? AppPaths : null }
    function engine() { return typeof ImportExport !== "undefined" ? ImportExport : null }
    function popup() { return typeof fullScreenPopup !== "undefined" ? fullScreenPopup : null }
    function browser() { var p = popup(); return p && popupOpen ? p.contentItem : null }

    ListModel { id: lmCategories }

    function buildCategories() {
        lmCategories.clear()
        var p = paths()
        if (!p)
            return
        var engineer = level() >= Password_c.ENGINEERING
        function cat(name, label, type, folder, property, word, restart) {
            lmCategories.append({ name: name, label: label, type: type, folder: folder, property: property,
                                  word: word, restart: restart })
        }
        cat("bAddBackgrounds", qsTr("Main Background Images"), 10, p.contentImagesBackgroundsWorking, "backgroundName", qsTr("Main Background Content"), false)
        cat("bAddBevCompleteBackgrounds", qsTr("Ending Sequence Background"), 10, p.contentImagesBackgroundsWorking, "bevCompleteBackground", qsTr("Ending Sequence Background Content"), false)
        cat("bAddLogos", qsTr("Branding Logos"), 10, p.contentImagesIconsWorking, "logoName", qsTr("Branding Logo"), false)
        cat("bAddOverlays", qsTr("Ending Sequence Banner"), 10, p.contentImagesOverlaysWorking, "bevCompleteOverlay", qsTr("Ending Sequence Banner"), false)
        cat("bAddRecipeImages", qsTr("Recipe Images"), 15, p.contentImagesRecipesBaseWorking, "", qsTr("Recipe Image"), false)
        cat("bAddProductImages", qsTr("Product Images"), 15, p.contentImagesProductsBaseWorking, "", qsTr("Product Image"), false)
        if (engineer) {
            cat("bAddRecipeFiles", qsTr("Recipe Files"), 12, p.recipesIniWorking, "", qsTr("Recipe File"), true)
            cat("bAddProductFiles", qsTr("Product Files"), 12, p.productsIniWorking, "", qsTr("Product File"), true)
        }
        if (typeof TrainingMaterial !== "undefined" && TrainingMaterial.getTrainingMaterialFeatureSupported() === true)
            cat("bAddTraining", qsTr("Training Material"), 19, p.contentTrainingBaseWorking, "", qsTr("Training Material"), false)
        cat("bAddScreenSavers", qsTr("Screensaver Videos"), 11, p.contentVideosScreenSaversWorking, "screenSaverName", qsTr("Screensaver"), false)
        cat("bAddBrewVideos", qsTr("Brew Videos"), 11, p.contentVideosBrewVideosWorking, "brewVideoName", qsTr("Brew Video"), false)
        if (typeof CustomizeUI !== "undefined" && CustomizeUI.optionUseSizeImages === true)
            cat("bAddCupSizes", qsTr("Cup Size Images"), 10, p.contentImagesCupSizesWorking, "", qsTr("Cup Size Images"), false)
    }

    function openCategory(index) {
        current = index
        openBrowser(lmCategories.get(index))
    }
    // The browser for a category: { label, type, folder, property, word,
    // restart } (type: the browser's popup type).
    function openBrowser(c) {
        var p = popup()
        var e = engine()
        if (!p || !e)
            return
        category = { label: c.label, type: c.type, folder: c.folder, property: c.property, word: c.word, restart: c.restart }
        makeCurrentName = ""
        e.reset()
        p.resetPopupDefaults()
        p.timeoutActive = false
        popupListener.listen()
        popupOpen = true
        p.showPopup(c.label + " " + qsTr("Selection"), "BrowserPopUp.qml", c.type)
        var b = p.contentItem
        if (b) {
            b.browserType = c.type
            b.destination = c.folder
            b.makeCurrentOffered = c.property !== ""
            b.sigaddBegin.connect(addBegun)
            b.sigMakeCurrent.connect(function(name) { addPage.makeCurrentName = name })
        }
        p.disableButtons()
        stickWaitRounds = 0
        stickWait.restart()
    }
    property var category: null

    // Every round: a stick ends the wait; after 10 s the buttons are enabled
    // anyway and the browser says so, after 60 s it advises a power cycle.
    function stickWaitRound() {
        var p = popup()
        var b = browser()
        if (!p || !b) {
            stickWait.stop()
            return
        }
        stickWaitRounds += 1
        if (stickPresent) {
            p.enableButtons()
            stickWait.stop()
            return
        }
        if (stickWaitRounds >= 240) {
            p.enableButtons()
            b.noStickText = qsTr("Having trouble detecting the USB memory stick.") + "\n" + qsTr("Please power cycle the machine and try again.")
            b.searching = false
            stickWait.stop()
        } else if (stickWaitRounds > 40) {
            p.enableButtons()
            b.noStickText = qsTr("No USB memory stick found!") + "\n" + qsTr("Please insert a USB memory stick to continue.")
        }
    }

    // The addition has begun: the popup shows its status (the export
    // status as an addition; a recipe package, which the recipe library
    // imports, the import status as an addition) once the browser's press
    // is over.
    function addBegun() {
        stickWait.stop()
        popup().disableButtons()
        Qt.callLater(showAddStatus)
    }
    function showAddStatus() {
        var p = popup()
        if (!p || !popupOpen || !category)
            return
        var recipePackage = category.type === p.recipeImport
        p.showPopup(qsTr("Adding") + " " + category.word, recipePackage ? "ImportStatus.qml" : "ExportStatus.qml", p.addNewItem)
        p.disableButtons()
        var s = p.contentItem
        if (!s)
            return
        if (s.titleText === "")
            s.titleText = qsTr("Add In Progress...")
        if (recipePackage) {
            s.sigimportSuccess.connect(addSucceeded)
            s.sigimportFail.connect(addFailed)
        } else {
            s.sigexportSuccess.connect(addSucceeded)
            s.sigexportFail.connect(addFailed)
        }
        // An addition already over (a refused name) is announced again,
        // now that the page listens.
        s.update()
    }
    function addSucceeded() {
        var c = category
        if (c.restart)
            restartNeeded = true
        if (c.property !== "" && makeCurrentName !== "" && typeof CustomizeUI !== "undefined")
            CustomizeUI[c.property] = makeCurrentName
        popup().enableButtons()
    }
    function addFailed() { popup().enableButtons() }

    function release() {
        stickWait.stop()
        popupListener.stop()
        popupOpen = false
    }
    PopupListener {
        id: popupListener
        onAccepted: addPage.popupClosed()
        onCancelled: addPage.popupClosed()
    }
    function popupClosed() {
        release()
        if (typeof SysMonitor !== "undefined")
            SysMonitor.updateMemoryUsage(false)
        if (restartNeeded && typeof customizeMain !== "undefined")
            customizeMain.rebootEnabled = true
    }

    Component.onCompleted: buildCategories()

    Timer {
        id: stickWait
        interval: addPage.stickWaitInterval
        repeat: true
        onTriggered: addPage.stickWaitRound()
    }
    // The stick's detection is nudged while this page is open.
    Timer {
        interval: 5000
        repeat: true
        running: true
        onTriggered: if (typeof USBManager !== "undefined") USBManager.fixUSBStickDetectionHack()
    }

    Rectangle {
        id: instructions
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: 16 }
        height: 60
        radius: 10
        color: addPage.stickPresent ? "#1A1A1A" : "#8A1C1C"
        Text {
            objectName: "addInstruction"
            anchors.centerIn: parent
            text: addPage.stickPresent ? qsTr("Select specific content to 'Add'") : qsTr("Please insert a USB memory stick into the door")
            color: "white"
            font.pixelSize: 26
        }
    }

    Grid {
        id: grid
        objectName: "addGrid"
        anchors { top: instructions.bottom; topMargin: 16; horizontalCenter: parent.horizontalCenter }
        columns: 4
        spacing: 12
        enabled: addPage.stickPresent
        opacity: enabled ? 1 : 0.5
        Repeater {
            model: lmCategories
            delegate: Rectangle {
                objectName: name
                width: 240; height: 80
                radius: 12
                color: area.pressed ? "#8A857E" : "#2A2622"
                Text {
                    anchors.centerIn: parent
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: label
                    color: "white"
                    font.pixelSize: 21
                }
                MouseArea { id: area; anchors.fill: parent; onClicked: addPage.openCategory(index) }
            }
        }
    }

    Text {
        objectName: "addNote"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        wrapMode: Text.WordWrap
        color: "#2B2B2B"
        font.pixelSize: 19
        text: qsTr("Note:") + "\n" + qsTr("'Add' should ONLY be used to install new content (i.e. images, etc) onto the machine from a USB memory stick.") + "\n"
              + qsTr("'Add' also authorizes the content for a direct import to another machine using the 'Import' feature.")
    }
}
