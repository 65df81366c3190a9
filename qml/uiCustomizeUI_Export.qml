import QtQuick 2.12
import Password_c 1.0
import "Components"

// "Export" of "Your Brand": the current settings as a named configuration to
// the stick or to local storage, single categories to the stick, or the
// screenshots. The export-all chain runs the categories one after the other
// through the import/export engine and follows it by its state changes; the
// export status popup shows each step.
Item {
    id: exportPage
    objectName: "uiCustomizeUI_Export"

    readonly property var engine: typeof ImportExport !== "undefined" ? ImportExport : null
    readonly property int level: typeof Password !== "undefined" ? Password.accessLevel : 0
    readonly property bool stick: typeof USBStick !== "undefined" && USBStick.isUSBStickPresent
    readonly property bool shotsOffered: level >= Password_c.TECHNICIAN && typeof ScreenCapture !== "undefined" && ScreenCapture.filesExist
    readonly property bool trainingSupported: typeof TrainingMaterial !== "undefined" && TrainingMaterial.getTrainingMaterialFeatureSupported() === true
    readonly property int maxNameLength: 20
    readonly property int maxDescriptionLength: 50

    // "configuration", "screenshots", "select", "advanced" (the last two
    // have no visible tab).
    property string panel: "configuration"
    property bool destinationLocal: !stick
    property string configName: ""
    property string configDescription: ""
    property bool exportAll: false
    property int selection: 0
    // What the chain exported to: its name, and whether locally.
    property string chainName: ""
    property bool chainLocal: false
    property bool shotsPending: false

    onStickChanged: destinationLocal = !stick

    function keep() {}
    function discard() {}
    function closing() {
        exportAll = false
        if (typeof fullScreenPopup !== "undefined" && fullScreenPopup.visible
                && (fullScreenPopup.popupType === fullScreenPopup.exportItems || fullScreenPopup.popupType === fullScreenPopup.exportItemsLocal))
            fullScreenPopup.closePopup(false)
    }

    // The categories of the whole configuration, in their order.
    function categories() {
        var p = AppPaths
        return [
            { from: p.contentImagesBackgroundsWorking, local: p.contentImagesBackgroundsConfig, usb: p.contentImagesBackgroundsUSB },
            { from: p.contentVideosScreenSaversWorking, local: p.contentVideosScreenSaversConfig, usb: p.contentVideosScreenSaversUSB },
            { from: p.contentImagesIconsWorking, local: p.contentImagesIconsConfig, usb: p.contentImagesIconsUSB },
            { from: p.contentImagesOverlaysWorking, local: p.contentImagesOverlaysConfig, usb: p.contentImagesOverlaysUSB },
            { from: p.contentImagesRecipesBaseWorking, local: p.contentImagesRecipesBaseConfig, usb: p.contentImagesRecipesUSB },
            { from: p.contentImagesProductsBaseWorking, local: p.contentImagesProductsBaseConfig, usb: p.contentImagesProductsUSB },
            { from: p.contentTrainingBaseWorking, local: p.contentTrainingBaseConfig, usb: p.contentTrainingUSB, training: true },
            { from: p.calibrationsIniWorking, local: p.calibrationsIniConfig, usb: p.calibrationsIniUSB },
            { from: p.machineDataWorking, local: p.machineDataConfig, usb: p.machineDataUSB },
            { from: p.productsIniWorking, local: p.productsIniConfig, usb: p.productsIniUSB },
            { from: p.recipesIniWorking, local: p.recipesIniConfig, usb: p.recipesIniUSB },
            { from: p.screenShotsWorking, local: p.screenShotsConfig, usb: p.screenShotsUSB, shots: true },
            { from: p.settingsIniWorking, local: p.settingsIniConfig, usb: p.settingsIniUSB },
            { from: p.contentVideosBrewVideosWorking, local: p.contentVideosBrewVideosConfig, usb: p.contentVideosBrewVideosUSB },
            { from: p.databaseWorking, local: p.databaseConfig, usb: p.databaseUSB, engineering: true },
            { from: p.logsWorking, local: p.logsConfig, usb: p.logsUSB, engineering: true, logs: true },
            { from: p.contentImagesCupSizesWorkingBase, local: p.contentImagesCupSizesConfigBase, usb: p.contentImagesCupSizesUSB },
            { from: p.nvmMenuBaseGet(), local: "", usb: p.usbMenuBaseGet() + Model.serialNumberStringGet() + "/", menu: true }
        ]
    }

    // ---- Export-all ----

    function nameProblem(name) {
        if (name.length > maxNameLength)
            return qsTr("Configuration names have at most 20 characters")
        var bad = typeof CustomizeUI !== "undefined" ? CustomizeUI.checkUnprintableFilenameCharacters(name) : ""
        if (bad !== "")
            return qsTr("Please remove the following characters from the Configuration name as they are not supported: ") + bad
        return ""
    }

    function startPressed() {
        var problem = nameProblem(configName)
        if (problem !== "") {
            genericDialogBox.titleBarColor = "red"
            genericDialogBox.buttonMode = genericDialogBox.modeOkCancel
            genericDialogBox.eventDialogBox(qsTr("Unsupported Configuration name characters"), problem, "exportConfigName", false)
            return
        }
        chainName = configName
        chainLocal = destinationLocal
        openStatus(chainName !== "" ? qsTr("Exporting Current Settings to Configuration: ") + chainName : qsTr("Export Status"), chainLocal)
        fullScreenPopup.disableButtons()
        qmlRoot.disableIdleTimer()
        exportAll = true
        selection = 0
        engine.reset()
        var root = chainName !== "" ? chainName : "default"
        var rooted = chainLocal ? AppPaths.setNvmConfigRoot(root) : AppPaths.setUsbConfigRoot(root)
        if (!rooted) {
            endChain()
            fullScreenPopup.enableButtons()
            return
        }
        chainTimer.restart()
    }

    Timer {
        id: chainTimer
        objectName: "exportChainTimer"
        interval: 500
        onTriggered: exportPage.nextCategory()
    }

    // Starts the next category that is taken; the end after the last.
    function nextCategory() {
        var list = categories()
        while (exportAll && selection < list.length) {
            var c = list[selection]
            selection += 1
            if (c.training && !trainingSupported)
                continue
            if (c.engineering && level < Password_c.ENGINEERING)
                continue
            if (c.menu && chainLocal)
                continue
            if (c.logs)
                engine.saveCurrentLogs()
            shotsPending = c.shots === true
            engine.contentExportStart(c.from, chainLocal ? c.local : c.usb, !chainLocal && !c.shots && !c.menu)
            return
        }
        if (exportAll)
            finishChain()
    }

    function finishChain() {
        if (chainName !== "" && !chainLocal) {
            CustomizeUI.setConfigCustomerDefaultAfterUsbExport(chainName, false)
            CustomizeUI.setExportConfigData(chainName)
        }
        if (configDescription !== "" && chainName !== "")
            engine.setDescriptionText(chainName, configDescription, chainLocal)
        // What was written into the configuration's own folder after the
        // categories is vouched for too, so that the configuration imports
        // whole wherever it goes.
        if (chainName !== "" && !chainLocal)
            engine.sealUsbConfiguration(chainName)
        endChain()
        fullScreenPopup.enableButtons()
    }
    function endChain() {
        if (exportAll)
            console.log("uiCustomizeUI_Export - export-all ended, engine state " + engine.state)
        exportAll = false
        AppPaths.setNvmConfigRoot("")
        AppPaths.setUsbConfigRoot("")
    }

    function onEngineState() {
        var s = engine.state
        if (s === 16 && shotsPending) {       // screenshots exported: removed here
            shotsPending = false
            USBStick.removeAll(AppPaths.screenShotsUrl)
            if (typeof ScreenCapture !== "undefined")
                ScreenCapture.sig_FilesExistChanged()
        }
        if (!exportAll)
            return
        if (s === 16 || s === 11)             // STATE_CONTENT_EXPORT_SUCCESS, STATE_CONTENT_NO_FILES
            nextCategory()
        else if (s === 9 || s === 10 || s === 15 || s === 3 || s === 14) {
            endChain()
            fullScreenPopup.enableButtons()
        }
    }

    // ---- Single categories ----

    // To the stick only (the panels need one): without a configuration
    // name the local configuration folders are the working folders
    // themselves, which a copy would overwrite (and the screenshots would
    // then be deleted).
    function exportOne(title, from, toStick, secured, shots) {
        if (!stick)
            return
        engine.reset()
        shotsPending = shots
        openStatus(title + " " + qsTr("Status"), false)
        // The buttons wait for the outcome.
        fullScreenPopup.disableButtons()
        engine.contentExportStart(from, toStick, secured)
    }

    // ---- The status popup ----

    function openStatus(title, local) {
        fullScreenPopup.timeoutActive = false
        statusListener.listen()
        fullScreenPopup.showPopup(title, "ExportStatus.qml", local ? fullScreenPopup.exportItemsLocal : fullScreenPopup.exportItems)
        var content = fullScreenPopup.contentItem
        if (content) {
            content.sigexportSuccess.connect(exportSucceeded)
            content.sigexportFail.connect(exportFailed)
        }
    }
    function exportSucceeded() {
        if (!exportAll)
            fullScreenPopup.enableButtons()
    }
    function exportFailed() {
        // An empty category within the chain is no failure of the chain.
        if (exportAll && engine.state === 11)
            return
        endChain()
        fullScreenPopup.enableButtons()
    }
    // An export changes nothing on the machine: no reboot is due after it.
    function statusClosed() {
        if (exportAll)
            endChain()
        qmlRoot.disableIdleTimer()
    }
    PopupListener {
        id: statusListener
        onAccepted: exportPage.statusClosed()
        onCancelled: exportPage.statusClosed()
    }

    // ---- Texts over the keyboard ----

    function editName() {
        myKeyboardEntry.labelText = qsTr("Configuration Name:")
        myKeyboardEntry.maximumCharLength = maxNameLength
        myKeyboardEntry.typeInput = myKeyboardEntry.type_TEXT
        myKeyboardEntry.txtObjName = "exportConfigName"
        myKeyboardEntry.txtInitValue = configName
        myKeyboardEntry.largeTextBox = false
        myKeyboardEntry.show()
    }
    function editDescription() {
        myKeyboardEntry.labelText = qsTr("Description")
        myKeyboardEntry.maximumCharLength = maxDescriptionLength
        myKeyboardEntry.typeInput = myKeyboardEntry.type_TEXT
        myKeyboardEntry.txtObjName = "exportConfigDescription"
        myKeyboardEntry.txtInitValue = configDescription
        myKeyboardEntry.largeTextBox = true
        myKeyboardEntry.show()
    }
    function keyboardAccepted(objName, text) {
        if (objName === "exportConfigName" && text.length <= maxNameLength)
            configName = text
        else if (objName === "exportConfigDescription" && text.length <= maxDescriptionLength)
            configDescription = text
    }

    Component.onCompleted: {
        if (engine) {
            engine.reset()
            engine.sig_StateChange.connect(onEngineState)
        }
        myKeyboardEntry.sigAccepted.connect(keyboardAccepted)
    }
    Component.onDestruction: {
        if (engine)
            engine.sig_StateChange.disconnect(onEngineState)
        myKeyboardEntry.sigAccepted.disconnect(keyboardAccepted)
    }

    // The stick detection check of the USB manager, while the screen exists.
    Timer {
        interval: 5000
        repeat: true
        running: true
        onTriggered: if (typeof USBManager !== "undefined") USBManager.fixUSBStickDetectionHack()
    }

    // ---- Layout ----

    Row {
        id: tabRow
        anchors { left: parent.left; top: parent.top; margins: 16 }
        spacing: 12
        PanelTab { objectName: "exportTabConfiguration"; text: qsTr("Configuration"); selected: exportPage.panel === "configuration"; onPressed: exportPage.panel = "configuration" }
        PanelTab { objectName: "exportTabScreenShots"; visible: exportPage.shotsOffered; text: qsTr("ScreenShots"); selected: exportPage.panel === "screenshots"; onPressed: exportPage.panel = "screenshots" }
    }

    Item {
        id: configurationPanel
        objectName: "exportConfigurationPanel"
        visible: exportPage.panel === "configuration"
        anchors { left: parent.left; right: parent.right; top: tabRow.bottom; bottom: parent.bottom; margins: 16 }

        Row {
            id: destinationRow
            spacing: 16
            QuelmRadioButton { objectName: "exportDestinationUsb"; text: qsTr("USB"); labelColor: "#2B2B2B"; checked: !exportPage.destinationLocal; enabled: exportPage.stick; opacity: enabled ? 1 : 0.5; onClicked: exportPage.destinationLocal = false }
            QuelmRadioButton { objectName: "exportDestinationLocal"; text: qsTr("Local Storage"); labelColor: "#2B2B2B"; checked: exportPage.destinationLocal; onClicked: exportPage.destinationLocal = true }
        }
        Column {
            id: entries
            anchors { top: destinationRow.bottom; topMargin: 24; left: parent.left; right: parent.right }
            spacing: 14
            Row {
                spacing: 12
                Text { width: 200; text: qsTr("Name:"); color: "#2B2B2B"; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
                EntryBox { objectName: "exportNameEntry"; width: 420; text: exportPage.configName; onPressed: exportPage.editName() }
            }
            Row {
                spacing: 12
                Text { width: 200; text: qsTr("Description"); color: "#2B2B2B"; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
                EntryBox { objectName: "exportDescriptionEntry"; width: 700; text: exportPage.configDescription; onPressed: exportPage.editDescription() }
            }
        }
        Text {
            id: hint
            objectName: "exportHint"
            anchors { top: entries.bottom; topMargin: 24; left: parent.left; right: parent.right }
            wrapMode: Text.WordWrap
            text: !exportPage.stick && !exportPage.destinationLocal ? qsTr("Please Insert USB stick or select Local Storage")
                                                                   : qsTr("Enter Configuration Name and ") + "\n" + qsTr("Press START to begin exporting")
            color: "#2B2B2B"
            font.pixelSize: 22
        }
        Text {
            objectName: "exportSpaceNote"
            anchors { top: hint.bottom; topMargin: 12; left: parent.left; right: parent.right }
            visible: !exportPage.spaceForLocal && exportPage.destinationLocal
            wrapMode: Text.WordWrap
            text: qsTr("Insufficient space available to export, delete old local storage configurations to make room")
            color: "red"
            font.pixelSize: 20
        }
        NavigationButton {
            objectName: "exportStart"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 240; height: 76
            enabled: (exportPage.destinationLocal && exportPage.spaceForLocal) || (!exportPage.destinationLocal && exportPage.stick)
            opacity: enabled ? 1 : 0.4
            color: "#1A1A1A"
            textOnButton: qsTr("START")
            onClicked: exportPage.startPressed()
        }
    }
    readonly property bool spaceForLocal: typeof SysMonitor === "undefined" || typeof SysMonitor.isConfigSpaceAvailable !== "function"
                                          || SysMonitor.isConfigSpaceAvailable(SysMonitor.getWorkingSizeBytes())

    Item {
        id: shotsPanel
        objectName: "exportScreenShotsPanel"
        visible: exportPage.panel === "screenshots"
        anchors { left: parent.left; right: parent.right; top: tabRow.bottom; bottom: parent.bottom; margins: 16 }
        opacity: exportPage.stick ? 1 : 0.5
        enabled: exportPage.stick
        Text {
            id: shotsPrompt
            width: parent.width
            wrapMode: Text.WordWrap
            text: exportPage.stick ? "" : qsTr("Please insert a USB memory stick in the door to continue...")
            color: "#2B2B2B"
            font.pixelSize: 22
        }
        NavigationButton {
            objectName: "exportScreenShots"
            anchors { top: shotsPrompt.bottom; topMargin: 24; left: parent.left }
            width: 320; height: 80
            textOnButton: qsTr("Export ScreenShots")
            onClicked: exportPage.exportOne(textOnButton, AppPaths.screenShotsWorking, AppPaths.screenShotsUSB, false, true)
        }
    }

    // "Select" and "Advanced": single categories to the stick (no visible
    // tab leads here; `panel` chooses them).
    CategoryButtonsPanel {
        id: selectPanel
        objectName: "exportSelectPanel"
        visible: exportPage.panel === "select" || exportPage.panel === "advanced"
        anchors { left: parent.left; right: parent.right; top: tabRow.bottom; bottom: parent.bottom; margins: 16 }
        stickPresent: exportPage.stick
        namePrefix: "export_"
        readonly property bool advanced: exportPage.panel === "advanced"
        prompt: advanced ? qsTr("Please insert a USB memory stick in the door to continue...")
                         : qsTr("Please insert a USB memory stick in the door to continue or select Local Storage...")
        note: advanced ? qsTr("The 'Export Advanced' screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to export SPECIFIC settings and data to a USB memory stick. ")
                       : qsTr("The 'Export Select' screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to export SPECIFIC content to a USB memory stick. ")
        buttons: advanced ? [
            { id: "recipeFiles", text: qsTr("Recipe Files"), from: AppPaths.recipesIniWorking, to: AppPaths.recipesIniUSB, shown: exportPage.level >= Password_c.ENGINEERING },
            { id: "productFiles", text: qsTr("Product Files"), from: AppPaths.productsIniWorking, to: AppPaths.productsIniUSB, shown: exportPage.level >= Password_c.ENGINEERING },
            { id: "machineSettings", text: qsTr("Machine Settings"), from: AppPaths.settingsIniWorking, to: AppPaths.settingsIniUSB, shown: true },
            { id: "calibrations", text: qsTr("Machine Calibrations"), from: AppPaths.calibrationsIniWorking, to: AppPaths.calibrationsIniUSB, shown: true },
            { id: "machineData", text: qsTr("Machine Data"), from: AppPaths.machineDataWorking, to: AppPaths.machineDataUSB, shown: true },
            { id: "historyData", text: qsTr("History Data"), from: AppPaths.databaseWorking, to: AppPaths.databaseUSB, shown: true }
        ] : [
            { id: "backgrounds", text: qsTr("Background Images"), from: AppPaths.contentImagesBackgroundsWorking, to: AppPaths.contentImagesBackgroundsUSB, shown: true },
            { id: "logos", text: qsTr("Branding Logos"), from: AppPaths.contentImagesIconsWorking, to: AppPaths.contentImagesIconsUSB, shown: true },
            { id: "banners", text: qsTr("Ending Sequence Banner"), from: AppPaths.contentImagesOverlaysWorking, to: AppPaths.contentImagesOverlaysUSB, shown: true },
            { id: "recipeImages", text: qsTr("Recipe Images"), from: AppPaths.contentImagesRecipesBaseWorking, to: AppPaths.contentImagesRecipesUSB, shown: true },
            { id: "productImages", text: qsTr("Product Image"), from: AppPaths.contentImagesProductsBaseWorking, to: AppPaths.contentImagesProductsUSB, shown: true },
            { id: "training", text: qsTr("Training Material"), from: AppPaths.contentTrainingBaseWorking, to: AppPaths.contentTrainingUSB, shown: exportPage.trainingSupported },
            { id: "screensavers", text: qsTr("Screensaver Videos"), from: AppPaths.contentVideosScreenSaversWorking, to: AppPaths.contentVideosScreenSaversUSB, shown: true },
            { id: "brewVideos", text: qsTr("Brew Videos"), from: AppPaths.contentVideosBrewVideosWorking, to: AppPaths.contentVideosBrewVideosUSB, shown: true }
        ]
        onChosen: exportPage.exportOne(button.text, button.from, button.to, true, false)
    }
}
