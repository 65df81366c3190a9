import QtQuick 2.12
import Qt.labs.folderlistmodel 2.12

// The stick's file browser in the full-screen popup: folders first, then the
// files of the browser's kind, a preview (images shown, videos checked for
// an audio track and then played in a loop), the working space check, a
// language choice for language-aware content, "Make Current", and Add,
// which starts the engine's addition (a recipe package: the recipe
// library's import); the opening screen then shows its status. Names from
// the stick are shown as plain text.
Item {
    id: browser
    objectName: "browserPopUp"

    // Set by the opening screen.
    property int browserType: 10
    property string destination: ""
    property bool makeCurrentOffered: false
    property string titleWord: ""
    property string noStickText: qsTr("Please insert a USB stick to continue.") + "\n"
                                 + qsTr("The display will automatically show the contents of the USB stick when found.")
    property bool searching: true

    // Popup types (the full-screen popup's constants).
    readonly property int imageBrowser: 10
    readonly property int videoBrowser: 11
    readonly property int fileBrowser: 12
    readonly property int imageBrowserWithLocale: 15
    readonly property int trainingMaterialBrowser: 19
    readonly property int recipeImport: 21

    readonly property bool isImage: browserType === imageBrowser || browserType === imageBrowserWithLocale
    readonly property bool isVideo: browserType === videoBrowser
    readonly property bool isTraining: browserType === trainingMaterialBrowser
    readonly property bool languageAware: browserType === imageBrowserWithLocale || isTraining

    readonly property string rootUrl: {
        var p = typeof AppPaths !== "undefined" ? AppPaths : null
        var u = p ? (browserType === recipeImport ? p.recipeImportUSBUrl : p.usbMountUrl) : ""
        return u.length > 1 && u.charAt(u.length - 1) === "/" ? u.substring(0, u.length - 1) : u
    }
    property string folderUrl: rootUrl
    property bool stickPresent: false
    property bool rootExists: false
    property string selectedName: ""
    property bool invalidVideo: false
    property bool spaceOk: true
    property bool makeCurrentChecked: false
    property string selectedLocale: typeof LocaleClass !== "undefined" ? LocaleClass.localeName : "en_US"
    // Add was pressed: no second press.
    property bool adding: false

    signal sigaddBegin()
    signal sigMakeCurrent(string name)

    function engine() { return typeof ImportExport !== "undefined" ? ImportExport : null }
    function monitor() { return typeof SysMonitor !== "undefined" ? SysMonitor : null }
    // "file:///a//b" -> "/a/b".
    function toPath(url) { return String(url).replace("file:///", "/").replace(/\/\//g, "/") }
    function folderPath() { return toPath(folderUrl) }
    function lastComponent(path) {
        var p = path
        while (p.length > 1 && p.charAt(p.length - 1) === "/")
            p = p.substring(0, p.length - 1)
        return p.substring(p.lastIndexOf("/") + 1)
    }
    // One plain name: no path separator, no "." or "..", no control characters.
    function plainName(name) { return name !== "" && name !== "." && name !== ".." && !/[\/\\\x00-\x1f]/.test(name) }
    function titleText() {
        if (isImage) return qsTr("Select image to create:")
        if (isVideo) return qsTr("Select video to create:")
        if (isTraining) return qsTr("Select training to create:")
        return qsTr("Select file to create:")
    }
    function filters() {
        if (isImage) return ["*.gif", "*.png", "*.jpg", "*.jpeg", "*.bmp"]
        if (isVideo) return ["*.mov", "*.avi", "*.wmv", "*.mp4"]
        if (isTraining) return ["training.ini"]
        if (browserType === fileBrowser) return ["*.ini"]
        return ["*.*"]
    }

    function pollStick() {
        stickPresent = typeof USBStick !== "undefined" && USBStick.isUSBStickPresent === true
        rootExists = typeof AppPaths !== "undefined" && AppPaths.directoryExists(toPath(rootUrl)) === true
    }
    function openFolder(url) {
        stopPreview()
        selectedName = ""
        folderUrl = url
    }
    function goBack() {
        if (folderUrl === rootUrl)
            return
        openFolder(folderUrl.substring(0, folderUrl.lastIndexOf("/")))
    }
    function select(name) {
        stopPreview()
        selectedName = name
        invalidVideo = false
        var path = folderPath() + "/" + name
        if (isVideo && engine())
            invalidVideo = engine().checkForInvalidVideoFile(path) === true
        spaceOk = true
        if ((isImage || isVideo) && monitor())
            spaceOk = monitor().isWorkingSpaceAvailable(monitor().getUSBFileSizeBytes(path)) === true
        if (isVideo && !invalidVideo)
            playTimer.restart()
    }
    function stopPreview() {
        playTimer.stop()
        if (videoLoader.item)
            videoLoader.item.stop()
    }
    readonly property bool addShown: selectedName !== "" && plainName(selectedName)
    readonly property bool addEnabled: addShown && !invalidVideo && spaceOk && !adding

    function add() {
        if (!addEnabled)
            return
        var e = engine()
        var folder = folderPath()
        var name = selectedName
        if (browserType === recipeImport) {
            // The recipe library imports the package (it resets the engine itself).
            if (typeof RecipeController === "undefined")
                return
            RecipeController.recipeImportStart(name)
        } else if (isTraining) {
            e.reset()
            e.contentAddFileCreateStart("", folder, destination + selectedLocale + "/" + lastComponent(folder))
        } else {
            e.reset()
            e.contentAddFileCreateStart(name, folder, destination + (languageAware ? selectedLocale + "/" : ""))
        }
        stopPreview()
        adding = true
        sigaddBegin()
        if (makeCurrentOffered && makeCurrentChecked)
            sigMakeCurrent(name)
    }

    Connections {
        target: typeof USBStick !== "undefined" ? USBStick : null
        ignoreUnknownSignals: true
        function onIsUSBStickPresentChanged() { browser.pollStick() }
    }
    Timer {
        id: stickPoll
        interval: 200
        repeat: true
        running: !browser.adding
        onTriggered: browser.pollStick()
    }
    // A video plays from one second after its choice, in a loop.
    Timer {
        id: playTimer
        interval: 1000
        onTriggered: if (videoLoader.item) videoLoader.item.play()
    }
    Component.onCompleted: pollStick()
    Component.onDestruction: stopPreview()

    FolderListModel {
        id: folderModel
        folder: browser.stickPresent && browser.rootExists ? browser.folderUrl : ""
        rootFolder: browser.rootUrl
        nameFilters: browser.filters()
        showDirsFirst: true
        showDotAndDotDot: false
        showHidden: false
        showOnlyReadable: true
        showFiles: browser.browserType !== browser.recipeImport
        sortCaseSensitive: false
    }

    Text {
        id: doNotRemove
        objectName: "browserDoNotRemove"
        anchors { top: parent.top; topMargin: 6; horizontalCenter: parent.horizontalCenter }
        text: qsTr("DO NOT REMOVE USB STICK ON THIS SCREEN")
        color: "red"
        font.pixelSize: 22
        font.bold: true
    }

    // ---- The browsing view ----
    Item {
        anchors { fill: parent; topMargin: 40 }
        visible: !browser.adding

        Column {
            objectName: "browserNoStick"
            anchors.centerIn: parent
            width: parent.width - 160
            spacing: 24
            visible: !browser.stickPresent || !browser.rootExists
            Text {
                objectName: "browserNoStickText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: browser.stickPresent ? qsTr("Error:  Root directory does not exist!") : browser.noStickText
                color: "#2B2B2B"
                font.pixelSize: 28
            }
            Text {
                objectName: "browserSearching"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !browser.stickPresent
                text: qsTr("Searching...")
                color: "#8A857E"
                font.pixelSize: 26
                RotationAnimation on rotation {
                    running: browser.searching && !browser.stickPresent
                    loops: Animation.Infinite
                    from: -8; to: 8; duration: 800
                }
            }
        }

        Item {
            anchors.fill: parent
            visible: browser.stickPresent && browser.rootExists

            Text {
                id: browserTitle
                objectName: "browserTitle"
                anchors { left: parent.left; top: parent.top; leftMargin: 30 }
                text: browser.titleText()
                color: "#2B2B2B"
                font.pixelSize: 24
                font.bold: true
            }
            Rectangle {
                id: backEntry
                objectName: "browserBack"
                anchors { left: parent.left; top: browserTitle.bottom; leftMargin: 30; topMargin: 8 }
                width: 520; height: 50
                radius: 8
                enabled: browser.folderUrl !== browser.rootUrl
                opacity: enabled ? 1 : 0.4
                color: "#D8D4CE"
                Text { anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 14 }
                    text: "\u2190 " + qsTr("back"); font.pixelSize: 22; color: "#2B2B2B" }
                MouseArea { anchors.fill: parent; onClicked: browser.goBack() }
            }
            ListView {
                id: entries
                objectName: "browserList"
                anchors { left: parent.left; top: backEntry.bottom; bottom: parent.bottom; leftMargin: 30; topMargin: 6; bottomMargin: 6 }
                width: 520
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: folderModel
                delegate: Rectangle {
                    readonly property bool hiddenEntry: fileIsDir && fileName === "ImportExport"
                    objectName: "browserEntry_" + fileName
                    visible: !hiddenEntry
                    width: entries.width
                    height: hiddenEntry ? 0 : 50
                    // A recipe import lists packages (folders): one is chosen, not opened.
                    readonly property bool choosable: !fileIsDir || browser.browserType === browser.recipeImport
                    color: choosable && fileName === browser.selectedName ? "#C2B59B" : (index % 2 ? "#F0EDE8" : "white")
                    Text {
                        anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 14; right: parent.right; rightMargin: 8 }
                        text: (fileIsDir ? "\u25B8 " : "") + fileName
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font.pixelSize: 22
                        color: "#2B2B2B"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: parent.choosable ? browser.select(fileName) : browser.openFolder(String(fileURL))
                    }
                }
            }

            // Preview, checks and Add.
            Item {
                id: side
                anchors { left: entries.right; right: parent.right; top: parent.top; bottom: parent.bottom; leftMargin: 20; rightMargin: 20 }
                Rectangle {
                    id: preview
                    anchors { top: parent.top; left: parent.left; right: parent.right }
                    height: 300
                    color: "#EDEAE5"
                    visible: browser.isImage || browser.isVideo
                    Text {
                        objectName: "browserPreviewText"
                        anchors.centerIn: parent
                        width: parent.width - 20
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        visible: browser.selectedName === "" || browser.invalidVideo
                        text: browser.invalidVideo ? qsTr("Error: Invalid video, remove audio track from video") : qsTr("Make Selection to Preview")
                        color: browser.invalidVideo ? "red" : "#2B2B2B"
                        font.pixelSize: 22
                    }
                    Image {
                        objectName: "browserImagePreview"
                        anchors { fill: parent; margins: 6 }
                        visible: browser.isImage && browser.selectedName !== ""
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        source: visible ? browser.folderUrl + "/" + browser.selectedName : ""
                    }
                    Loader {
                        id: videoLoader
                        anchors { fill: parent; margins: 6 }
                        active: browser.isVideo && browser.selectedName !== "" && !browser.invalidVideo
                        sourceComponent: Component {
                            VideoPlayer {
                                objectName: "browserVideoPreview"
                                source: browser.folderUrl + "/" + browser.selectedName
                                onStopped: playTimer.restart()
                                onFailed: { stop(); playTimer.restart() }
                            }
                        }
                    }
                }
                Column {
                    anchors { top: preview.visible ? preview.bottom : parent.top; left: parent.left; right: parent.right; topMargin: 12 }
                    spacing: 10
                    Text {
                        objectName: "browserSpaceText"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        visible: browser.selectedName !== "" && !browser.spaceOk
                        text: qsTr("Insufficient space available to add selection")
                        color: "red"
                        font.pixelSize: 22
                    }
                    Row {
                        spacing: 8
                        visible: browser.languageAware
                        Repeater {
                            model: typeof LocaleClass !== "undefined" ? LocaleClass.languageList : []
                            delegate: Rectangle {
                                readonly property string code: LocaleClass.getLocaleName(index)
                                objectName: "browserLanguage_" + code
                                width: 150; height: 50
                                radius: 8
                                color: browser.selectedLocale === code ? "#1A1A1A" : "#D8D4CE"
                                Text { anchors.centerIn: parent; text: modelData; font.pixelSize: 20
                                    color: browser.selectedLocale === parent.code ? "white" : "#2B2B2B" }
                                MouseArea { anchors.fill: parent; onClicked: browser.selectedLocale = parent.code }
                            }
                        }
                    }
                    Row {
                        spacing: 10
                        visible: browser.makeCurrentOffered && browser.addShown
                        Rectangle {
                            objectName: "browserMakeCurrent"
                            width: 40; height: 40
                            border.width: 2; border.color: "#1A1A1A"
                            color: browser.makeCurrentChecked ? "#1A1A1A" : "white"
                            MouseArea { anchors.fill: parent; onClicked: browser.makeCurrentChecked = !browser.makeCurrentChecked }
                        }
                        Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Make Current"); font.pixelSize: 22; color: "#2B2B2B" }
                    }
                    NavigationButton {
                        objectName: "browserAdd"
                        width: 260; height: 70
                        visible: browser.addShown
                        enabled: browser.addEnabled
                        opacity: enabled ? 1 : 0.4
                        textOnButton: qsTr("Add...")
                        onClicked: browser.add()
                    }
                }
            }
        }
    }
}
