import QtQuick 2.12
import Password_c 1.0
import "Components"

// "Import" of "Your Brand": a named configuration from the stick or from
// local storage (or the plain layout of a stick without configurations), or
// single categories from the stick. The import-all chain writes a restore
// point first and clears the working folders only once it is written; a
// named stick import runs twice (stick to the local configuration folder,
// then that folder to the working folders) and clears them only once the
// whole configuration was read from the stick, checked and written into
// local storage. A chain that fails after it changed the working folders
// goes back to the restore point by itself; one that fails before changed
// nothing. The import status popup shows each step: after a finished chain
// its OK keeps the result (the restore point is removed), its Cancel goes
// back to the restore point.
Item {
    id: importPage
    objectName: "uiCustomizeUI_Import"

    readonly property var engine: typeof ImportExport !== "undefined" ? ImportExport : null
    readonly property int level: typeof Password !== "undefined" ? Password.accessLevel : 0
    readonly property bool stick: typeof USBStick !== "undefined" && USBStick.isUSBStickPresent
    readonly property bool trainingSupported: typeof TrainingMaterial !== "undefined" && TrainingMaterial.getTrainingMaterialFeatureSupported() === true
    readonly property string customerDefault: typeof CustomizeUI !== "undefined" ? CustomizeUI.customerDefaultConfig : ""

    property string panel: "configuration"
    property bool sourceUsb: stick
    property bool legacy: false
    property var names: []
    property string selectedName: ""
    property string selectedDescription: ""
    property bool spaceOk: true
    // The chain.
    property bool importAll: false
    property bool restorePoint: false
    // The chain changed the working folders (cleared them, or wrote into them).
    property bool touched: false
    // The chain ran to its end: only then does OK drop the restore point.
    property bool chainOk: false
    property int stage: 1
    property int selection: 0
    property string chainName: ""
    property bool chainFromUsb: false
    // The name of a finished chain, shown as "Last Imported Configuration"
    // once the operator keeps the import (OK), never after a revert.
    property string importedName: ""

    onSourceUsbChanged: { selectedName = ""; refreshList() }
    onStickChanged: {
        if (!stick) {
            sourceUsb = false
            refreshList()
        } else if (!stickPoll.running) {
            stickPoll.start()
        }
    }

    function keep() {}
    function discard() {}
    function closing() {
        importAll = false
        if (typeof fullScreenPopup !== "undefined" && fullScreenPopup.visible && fullScreenPopup.popupType === fullScreenPopup.importItems)
            fullScreenPopup.closePopup(false)
    }

    // ---- The list ----

    function refreshList() {
        if (!engine)
            return
        legacy = !engine.hasUsbConfigurationsFolder() && !engine.hasLocalConfigurationsFolder()
        names = legacy ? [] : engine.configurationNames(sourceUsb)
        if (names.indexOf(selectedName) < 0)
            selectedName = ""
        select(selectedName)
    }
    function protectedEntry(name) { return sourceUsb || name === customerDefault }
    function readOnlyIcon(name) {
        if (sourceUsb)
            return typeof CustomizeUI !== "undefined" && CustomizeUI.usbConfigurationIsMarkedAsCustomerDefault(name) ? "ReadOnlyStick" : ""
        return name === customerDefault ? "ReadOnlyFolder" : ""
    }
    function percentOf(name) {
        if (sourceUsb || typeof SysMonitor === "undefined" || !SysMonitor.nvmPercent100VMap)
            return ""
        var p = SysMonitor.nvmPercent100VMap[name]
        return p === undefined ? "" : p + "%"
    }
    // A selection, with its description and the space check.
    function select(name) {
        selectedName = name
        selectedDescription = ""
        if (name !== "" && typeof SysMonitor !== "undefined" && typeof SysMonitor.configNotesGet === "function")
            selectedDescription = SysMonitor.configNotesGet((sourceUsb ? AppPaths.usbConfigurationsFolder(false) : AppPaths.localConfigurationsFolder()) + name)
        spaceOk = true
        if (sourceUsb && typeof SysMonitor !== "undefined" && typeof SysMonitor.isConfigSpaceAvailable === "function")
            spaceOk = SysMonitor.isConfigSpaceAvailable(SysMonitor.getUSBConfigSizeBytes(AppPaths.usbConfigurationsFolder(false) + name))
    }
    readonly property bool startEnabled: spaceOk && (legacy ? stick : selectedName !== "" && (!sourceUsb || stick))

    // Stick arrival: the list follows within 200 ms; the poll stops once
    // the stick is there.
    Timer {
        id: stickPoll
        objectName: "importStickPoll"
        interval: 200
        repeat: true
        running: true
        onTriggered: {
            if (importPage.stick) {
                console.log("USB detection found")
                stop()
                if (!importPage.importAll)
                    importPage.refreshList()
            }
        }
    }

    // The stick detection check of the USB manager, while the screen exists.
    Timer {
        interval: 5000
        repeat: true
        running: true
        onTriggered: if (typeof USBManager !== "undefined") USBManager.fixUSBStickDetectionHack()
    }

    // ---- Import-all ----

    // The categories of the whole configuration, in their order: stick,
    // local configuration and working folder, and what each needs.
    function categories() {
        var p = AppPaths
        return [
            { usb: p.contentImagesBackgroundsUSB, local: p.contentImagesBackgroundsConfig, working: p.contentImagesBackgroundsWorking },
            { usb: p.contentVideosScreenSaversUSB, local: p.contentVideosScreenSaversConfig, working: p.contentVideosScreenSaversWorking },
            { usb: p.contentImagesIconsUSB, local: p.contentImagesIconsConfig, working: p.contentImagesIconsWorking },
            { usb: p.contentImagesOverlaysUSB, local: p.contentImagesOverlaysConfig, working: p.contentImagesOverlaysWorking },
            { usb: p.contentImagesRecipesUSB, local: p.contentImagesRecipesBaseConfig, working: p.contentImagesRecipesBaseWorking },
            { usb: p.contentImagesProductsUSB, local: p.contentImagesProductsBaseConfig, working: p.contentImagesProductsBaseWorking },
            { usb: p.contentTrainingUSB, local: p.contentTrainingBaseConfig, working: p.contentTrainingBaseWorking, training: true },
            { usb: p.recipesIniUSB, local: p.recipesIniConfig, working: p.recipesIniWorking },
            { usb: p.productsIniUSB, local: p.productsIniConfig, working: p.productsIniWorking },
            { usb: p.settingsIniUSB, local: p.settingsIniConfig, working: p.settingsIniWorking },
            { usb: p.calibrationsIniUSB, local: p.calibrationsIniConfig, working: p.calibrationsIniWorking, minLevel: Password_c.CLONE_CALIBRATION },
            { usb: p.machineDataUSB, local: p.machineDataConfig, working: p.machineDataWorking, minLevel: Password_c.CLONE_DATA },
            { usb: p.databaseUSB, local: "", working: p.databaseWorking, minLevel: Password_c.ENGINEERING, history: true },
            { usb: p.contentVideosBrewVideosUSB, local: p.contentVideosBrewVideosConfig, working: p.contentVideosBrewVideosWorking, ifPresent: true },
            { usb: p.contentImagesCupSizesUSB, local: p.contentImagesCupSizesConfigBase, working: p.contentImagesCupSizesWorkingBase, ifPresent: true }
        ]
    }

    function startPressed() {
        chainName = legacy ? "" : selectedName
        chainFromUsb = legacy || sourceUsb
        openStatus(qsTr("Import Status of Configuration: ") + chainName, !chainFromUsb)
        fullScreenPopup.disableButtons()
        if (!AppPaths.setUsbConfigRoot(chainName) || !AppPaths.setNvmConfigRoot(chainName)) {
            endChain()
            fullScreenPopup.enableButtons()
            return
        }
        importAll = true
        restorePoint = false
        touched = false
        chainOk = false
        importedName = ""
        qmlRoot.disableIdleTimer()
        importAllStart()
    }

    function importAllStart() {
        selection = 0
        engine.reset()
        stage = chainFromUsb ? 1 : 2
        if (engine.checkForInvalidConfig(stage === 1)) {
            // The status shows the engine's failure state; nothing changed.
            endChain()
            fullScreenPopup.enableButtons()
            return
        }
        chainTimer.restart()
    }

    Timer {
        id: chainTimer
        objectName: "importChainTimer"
        interval: 500
        onTriggered: importPage.clearAndBegin()
    }

    // The restore point, and only once it is written the working folders
    // cleared (a named stick import: not before its second stage) and the
    // first category started.
    function clearAndBegin() {
        if (!importAll)
            return
        if (!engine.nvmImportBackup()) {
            endChain()
            var content = fullScreenPopup.contentItem
            if (content && typeof content.restorePointFailed === "function")
                content.restorePointFailed()
            fullScreenPopup.enableButtons()
            return
        }
        restorePoint = true
        if (stage === 2 || chainName === "")
            clearWorking()
        nextCategory()
    }
    function clearWorking() {
        touched = true
        Model.clearAllNonCalibrationNVM()
    }

    function taken(c) {
        if (c.training) {
            if (!trainingSupported)
                return false
            if (stage === 1 ? !TrainingMaterial.getTrainingMaterialExistUSB() : !TrainingMaterial.getTrainingMaterialExist(true))
                return false
        }
        if (c.minLevel !== undefined && level < c.minLevel)
            return false
        if (c.history && stage !== 1)
            return false
        // On the stick an absent folder is only told from a pulled stick by
        // the engine (which reports the stick gone, or nothing to import):
        // there the category runs whatever the folder looks like.
        if (c.ifPresent && stage !== 1 && !USBStick.fileExists(c.local))
            return false
        return true
    }

    // Starts the next category that is taken; after the last one the second
    // stage of a named stick import, or the end.
    function nextCategory() {
        var list = categories()
        while (importAll && selection < list.length) {
            var c = list[selection]
            selection += 1
            if (!taken(c))
                continue
            if (c.history) {
                touched = true
                engine.contentUpdateStart(c.usb, c.working)
            }
            else if (stage === 1)
                engine.contentUpdateStart(c.usb, c.local)
            else
                engine.contentUpdateStart(c.local, c.working, false)
            return
        }
        if (!importAll)
            return
        // A file that was there but could not be written (a full local
        // storage) leaves the configuration incomplete, and a stage that
        // brought no file at all brought no configuration: neither goes
        // further (nor keeps the working folders it cleared).
        if (engine.copyFailures > 0 || engine.successPaths.length === 0) {
            failChain()
            return
        }
        if (stage === 1 && chainName !== "") {
            stage = 2
            selection = 0
            engine.resetSuccesses()
            clearWorking()
            nextCategory()
            return
        }
        chainSucceeded()
    }

    function chainSucceeded() {
        chainOk = true
        if (chainName !== "") {
            importedName = chainName
            CustomizeUI.setConfigCustomerDefaultAfterImport(chainFromUsb, chainName)
        }
        endChain()
        fullScreenPopup.enableButtons()
        refreshList()
    }
    // A chain that cannot finish. When it had changed the working folders
    // the machine goes back to the restore point at once (no OK can keep
    // half a configuration); when it had not, nothing changed and the
    // restore point goes. The popup says which.
    function failChain() {
        var wasRunning = importAll
        // The engine's step ended well: the chain stopped on its own check.
        var stopped = engine.state === 6 || engine.state === 11 || engine.state === 0
        endChain()
        if (wasRunning) {
            var content = fullScreenPopup.contentItem
            var note = ""
            var revertOffered = false
            if (restorePoint && touched) {
                if (engine.nvmImportRestore()) {
                    restorePoint = false
                    touched = false
                    note = qsTr("The machine's content was restored as it was before the import")
                } else {
                    note = qsTr("The content could NOT be restored: press Cancel to try again")
                    revertOffered = true
                }
            } else {
                if (restorePoint)
                    engine.nvmImportBackupDelete()
                restorePoint = false
                note = qsTr("Nothing on the machine was changed")
            }
            if (content && typeof content.chainEnded === "function")
                content.chainEnded(note, revertOffered, stopped)
        }
        fullScreenPopup.enableButtons()
    }
    function endChain() {
        if (importAll)
            console.log("uiCustomizeUI_Import - import-all ended, engine state " + engine.state)
        importAll = false
        AppPaths.setUsbConfigRoot("")
        AppPaths.setNvmConfigRoot("")
    }

    function onEngineState() {
        if (!importAll)
            return
        var s = engine.state
        if (s === 6 || s === 11)          // STATE_IMPORTING_SUCCESS, STATE_CONTENT_NO_FILES
            nextCategory()
        else if (s === 9 || s === 10 || s === 14 || s === 5)     // validation, authentication, stick failures
            failChain()
    }

    // ---- Single categories ----

    function importOne(title, from, to) {
        engine.reset()
        restorePoint = false
        openStatus(title + " " + qsTr("Import Status"), false)
        // The buttons wait for the outcome.
        fullScreenPopup.disableButtons()
        engine.contentUpdateStart(from, to)
    }

    // ---- The status popup ----

    function openStatus(title, local) {
        fullScreenPopup.timeoutActive = false
        statusListener.listen()
        fullScreenPopup.showPopup(title, "ImportStatus.qml", fullScreenPopup.importItems)
        var content = fullScreenPopup.contentItem
        if (content) {
            content.localImport = local
            content.revert = revertImport
            content.sigimportSuccess.connect(importSucceeded)
            content.sigimportFail.connect(importFailed)
        }
    }
    function importSucceeded() {
        if (!importAll)
            fullScreenPopup.enableButtons()
    }
    function importFailed() {
        // A category without files within the chain is no failure of the chain.
        if (importAll && (engine.state === 11 || engine.state === 6 || engine.state === 8 || engine.state === 0))
            return
        failChain()
    }
    PopupListener {
        id: statusListener
        onAccepted: importPage.statusAccepted()
        onCancelled: importPage.statusCancelled()
    }
    function statusDone() {
        if (importAll)
            endChain()
        customizeMain.rebootEnabled = true
        qmlRoot.disableIdleTimer()
    }
    function statusAccepted() {
        statusDone()
        // Kept only when a failed chain could not go back to it: Cancel, or
        // the next import, may still use it.
        if (restorePoint && chainOk) {
            engine.nvmImportBackupDelete()
            restorePoint = false
        }
        if (importedName !== "")
            CustomizeUI.lastImportedConfig = importedName
        importedName = ""
    }
    // Back to the restore point; false when it could not be read (the
    // import's changes stay).
    function revertImport() {
        if (!restorePoint)
            return true
        if (!engine.nvmImportRestore())
            return false
        restorePoint = false
        importedName = ""
        return true
    }
    function statusCancelled() {
        statusDone()
        revertImport()
        restorePoint = false
        refreshList()
    }

    // ---- Delete ----

    // A question or note whose text may hold names from the stick: shown as
    // plain text, the dialog's own format back once it closes.
    property bool plainDialog: false
    function ask(colour, mode, title, message, eventId, showCancel) {
        genericDialogBox.titleBarColor = colour
        genericDialogBox.buttonMode = mode
        genericDialogBox.textFormat = Text.PlainText
        plainDialog = true
        genericDialogBox.eventDialogBox(title, message, eventId, showCancel)
    }
    function dialogClosed() {
        if (plainDialog)
            genericDialogBox.textFormat = Text.AutoText
        plainDialog = false
    }

    function deletePressed() {
        var name = selectedName
        if (protectedEntry(name) && level <= Password_c.SERVICE) {
            ask("red", genericDialogBox.modeOkCancel, qsTr("Read Only Configuration"), qsTr("The selected Configuration is protected and can not be deleted."),
                "importReadOnly", false)
            return
        }
        pendingDelete = name
        ask("red", genericDialogBox.modeYesNo, qsTr("Delete Default Customer Configuration "),
                                        qsTr("Are you sure you want to permanently delete Configuration '") + name + "'?" + "\n"
                                        + qsTr("Note that a Factory Reset will result in the machine using QUELM factory defaults since no 'Default Customer Configuration' will be available.") + "\n"
                                        + qsTr("A USB stick with the original 'Default Customer Configuration' will be required."),
            "importDeleteConfiguration", true)
    }
    property string pendingDelete: ""
    function onDialogAccepted(eventId) {
        dialogClosed()
        if (eventId !== "importDeleteConfiguration" || pendingDelete === "")
            return
        engine.deleteConfiguration(sourceUsb ? AppPaths.usbConfigurationsFolder(false) : AppPaths.localConfigurationsFolder(), pendingDelete)
        pendingDelete = ""
        selectedName = ""
        refreshList()
        if (typeof SysMonitor !== "undefined" && typeof SysMonitor.updateMemoryUsage === "function")
            SysMonitor.updateMemoryUsage(false)
    }
    function onDialogCancelled() { dialogClosed(); pendingDelete = "" }

    Component.onCompleted: {
        if (engine) {
            engine.reset()
            engine.sig_StateChange.connect(onEngineState)
        }
        genericDialogBox.dialogAccepted.connect(onDialogAccepted)
        genericDialogBox.dialogCancelled.connect(onDialogCancelled)
        refreshList()
        if (typeof SysMonitor !== "undefined" && typeof SysMonitor.updateMemoryUsage === "function")
            SysMonitor.updateMemoryUsage(false)
    }
    Component.onDestruction: {
        if (engine)
            engine.sig_StateChange.disconnect(onEngineState)
        genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)
        genericDialogBox.dialogCancelled.disconnect(onDialogCancelled)
    }

    // ---- Layout ----

    Row {
        id: tabRow
        anchors { left: parent.left; top: parent.top; margins: 16 }
        spacing: 12
        PanelTab { objectName: "importTabConfiguration"; text: qsTr("Configuration"); selected: importPage.panel === "configuration"; onPressed: importPage.panel = "configuration" }
        PanelTab { objectName: "importTabSelect"; text: qsTr("Select"); selected: importPage.panel === "select"; onPressed: importPage.panel = "select" }
        PanelTab { objectName: "importTabAdvanced"; text: qsTr("Advanced"); selected: importPage.panel === "advanced"; onPressed: importPage.panel = "advanced" }
    }

    Item {
        id: configurationPanel
        objectName: "importConfigurationPanel"
        visible: importPage.panel === "configuration"
        anchors { left: parent.left; right: parent.right; top: tabRow.bottom; bottom: parent.bottom; margins: 16 }

        Row {
            id: sourceRow
            visible: !importPage.legacy
            spacing: 16
            QuelmRadioButton { objectName: "importSourceUsb"; text: qsTr("USB"); labelColor: "#2B2B2B"; checked: importPage.sourceUsb; enabled: importPage.stick; opacity: enabled ? 1 : 0.5; onClicked: importPage.sourceUsb = true }
            QuelmRadioButton { objectName: "importSourceLocal"; text: qsTr("Local Storage"); labelColor: "#2B2B2B"; checked: !importPage.sourceUsb; onClicked: importPage.sourceUsb = false }
        }
        Text {
            id: lastImported
            objectName: "importLastImported"
            anchors { left: sourceRow.right; leftMargin: 24; verticalCenter: sourceRow.verticalCenter; right: parent.right }
            visible: !importPage.legacy
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: qsTr("Last Imported Configuration: ") + (typeof CustomizeUI !== "undefined" ? CustomizeUI.lastImportedConfig : "")
            color: "#2B2B2B"
            font.pixelSize: 18
        }
        ListView {
            id: configList
            objectName: "importConfigList"
            visible: !importPage.legacy
            anchors { left: parent.left; top: sourceRow.bottom; topMargin: 12; bottom: parent.bottom }
            width: 560
            clip: true
            spacing: 4
            boundsBehavior: Flickable.StopAtBounds
            model: importPage.names
            delegate: Rectangle {
                objectName: "importConfig_" + modelData
                width: configList.width; height: 56
                radius: 6
                color: modelData === importPage.selectedName ? "#C2B59B" : "white"
                border.color: "#8A847C"
                // A stick configuration marked as customer default: the
                // read-only stick icon; the local customer default: the
                // read-only folder icon.
                readonly property string readOnlyIcon: importPage.readOnlyIcon(modelData)
                Image {
                    id: entryIcon
                    objectName: "importReadOnly_" + modelData
                    anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                    width: 40; height: 40
                    sourceSize: Qt.size(48, 48)
                    visible: parent.readOnlyIcon !== ""
                    source: parent.readOnlyIcon !== "" ? "../../images/" + parent.readOnlyIcon + ".png" : ""
                }
                Text {
                    anchors { left: parent.left; leftMargin: 56; verticalCenter: parent.verticalCenter; right: info.left }
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: modelData
                    color: "#2B2B2B"
                    font.pixelSize: 22
                }
                Text {
                    id: info
                    anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    text: importPage.percentOf(modelData)
                    color: "#5A554F"
                    font.pixelSize: 16
                }
                MouseArea { anchors.fill: parent; onClicked: importPage.select(modelData) }
            }
        }
        Column {
            anchors { left: importPage.legacy ? parent.left : configList.right; leftMargin: importPage.legacy ? 0 : 20; right: parent.right; top: sourceRow.bottom; topMargin: 12 }
            spacing: 14
            Text {
                objectName: "importHint"
                width: parent.width
                wrapMode: Text.WordWrap
                visible: !importPage.stick && (importPage.legacy || importPage.sourceUsb)
                text: qsTr("Please insert a USB memory stick in the door to continue...")
                color: "#2B2B2B"
                font.pixelSize: 20
            }
            Text {
                objectName: "importSpaceNote"
                width: parent.width
                wrapMode: Text.WordWrap
                visible: !importPage.spaceOk
                text: qsTr("Insufficient space available to import, delete old local storage configurations to make room")
                color: "red"
                font.pixelSize: 20
            }
            NavigationButton {
                objectName: "importDescription"
                visible: importPage.selectedDescription !== ""
                width: 240; height: 64
                textOnButton: qsTr("Description")
                onClicked: importPage.ask("#1A1A1A", genericDialogBox.modeOkCancel, qsTr("Description"), importPage.selectedDescription, "importDescriptionText", false)
            }
            NavigationButton {
                objectName: "importDelete"
                visible: !importPage.legacy
                enabled: importPage.selectedName !== "" && (!importPage.sourceUsb || importPage.stick)
                opacity: enabled ? 1 : 0.4
                width: 240; height: 64
                textOnButton: qsTr("Delete...")
                onClicked: importPage.deletePressed()
            }
            NavigationButton {
                objectName: "importStart"
                width: 240; height: 76
                enabled: importPage.startEnabled
                opacity: enabled ? 1 : 0.4
                color: "#1A1A1A"
                textOnButton: qsTr("START")
                onClicked: importPage.startPressed()
            }
        }
    }

    // One panel of category buttons, dimmed without a stick.
    CategoryButtonsPanel {
        id: selectPanel
        objectName: "importSelectPanel"
        visible: importPage.panel === "select" || importPage.panel === "advanced"
        anchors { left: parent.left; right: parent.right; top: tabRow.bottom; bottom: parent.bottom; margins: 16 }
        stickPresent: importPage.stick
        namePrefix: "import_"
        readonly property bool advanced: importPage.panel === "advanced"
        prompt: qsTr("Please insert a USB memory stick in the door to continue...")
        note: advanced ? qsTr("The 'Import Advanced' screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to import SPECIFIC settings and data from a preloaded, authorized USB memory stick. ")
                       : qsTr("The 'Import Select' screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to import SPECIFIC content from a preloaded, authorized USB memory stick. ")
        buttons: advanced ? [
            { id: "recipeFiles", text: qsTr("Recipe Files"), from: AppPaths.recipesIniUSB, to: AppPaths.recipesIniWorking, shown: importPage.level >= Password_c.ENGINEERING },
            { id: "productFiles", text: qsTr("Product Files"), from: AppPaths.productsIniUSB, to: AppPaths.productsIniWorking, shown: importPage.level >= Password_c.ENGINEERING },
            { id: "machineSettings", text: qsTr("Machine Settings"), from: AppPaths.settingsIniUSB, to: AppPaths.settingsIniWorking, shown: true },
            { id: "calibrations", text: qsTr("Calibrations"), from: AppPaths.calibrationsIniUSB, to: AppPaths.calibrationsIniWorking, shown: true },
            { id: "machineData", text: qsTr("Machine Data"), from: AppPaths.machineDataUSB, to: AppPaths.machineDataWorking, shown: true },
            { id: "historyData", text: qsTr("History Data"), from: AppPaths.databaseUSB, to: AppPaths.databaseWorking, shown: true }
        ] : [
            { id: "backgrounds", text: qsTr("Background Images"), from: AppPaths.contentImagesBackgroundsUSB, to: AppPaths.contentImagesBackgroundsWorking, shown: true },
            { id: "logos", text: qsTr("Branding Logos"), from: AppPaths.contentImagesIconsUSB, to: AppPaths.contentImagesIconsWorking, shown: true },
            { id: "banners", text: qsTr("Ending Sequence Banner"), from: AppPaths.contentImagesOverlaysUSB, to: AppPaths.contentImagesOverlaysWorking, shown: true },
            { id: "recipeImages", text: qsTr("Recipe Images"), from: AppPaths.contentImagesRecipesUSB, to: AppPaths.contentImagesRecipesBaseWorking, shown: true },
            { id: "productImages", text: qsTr("Product Images"), from: AppPaths.contentImagesProductsUSB, to: AppPaths.contentImagesProductsBaseWorking, shown: true },
            { id: "training", text: qsTr("Training Material"), from: AppPaths.contentTrainingUSB, to: AppPaths.contentTrainingBaseWorking, shown: importPage.trainingSupported },
            { id: "screensavers", text: qsTr("Screensaver Videos"), from: AppPaths.contentVideosScreenSaversUSB, to: AppPaths.contentVideosScreenSaversWorking, shown: true },
            { id: "brewVideos", text: qsTr("Brew Videos"), from: AppPaths.contentVideosBrewVideosUSB, to: AppPaths.contentVideosBrewVideosWorking, shown: true }
        ]
        onChosen: importPage.importOne(button.text, button.from, button.to)
    }
}
