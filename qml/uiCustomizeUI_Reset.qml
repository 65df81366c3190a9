import QtQuick 2.12
import Password_c 1.0
import "Components"

// The "Reset" page of "Your Brand": "Select" deletes the content added to
// one category (after a red question; default and current files stay),
// "Advanced" resets configuration files at once. Only categories holding
// added or modified content can be pressed; each reset reports in the
// status popup, and a reset asks for a reboot once the popup is closed.
Item {
    id: resetPage
    objectName: "uiCustomizeUI_Reset"

    property int panel: selectOffered ? 0 : 1
    readonly property bool selectOffered: level() >= Password_c.CONTENT_CREATE
    readonly property bool advancedOffered: level() >= Password_c.ENGINEERING
    property bool screenShotsDeleted: false
    property bool popupOpen: false
    property bool restartNeeded: false
    // The category a "Select" question is about.
    property int pendingIndex: -1
    readonly property string dialogEventId: "contentResetDelete"

    function keep() {}
    function discard() {}
    function closing() { release() }

    function level() { return typeof Password !== "undefined" ? Password.accessLevel : 0 }
    function paths() { return typeof AppPaths !== "undefined" ? AppPaths : null }
    function engine() { return typeof ImportExport !== "undefined" ? ImportExport : null }
    function popup() { return typeof fullScreenPopup !== "undefined" ? fullScreenPopup : null }
    function trainingShown() {
        return typeof TrainingMaterial !== "undefined" && TrainingMaterial.getTrainingMaterialFeatureSupported() === true
                && TrainingMaterial.getTrainingMaterialExist(0) === true
    }
    function cupSizesShown() { return typeof CustomizeUI !== "undefined" && CustomizeUI.optionUseSizeImages === true }
    function screenShotsExist() { var p = paths(); return p !== null && p.directoryExists(p.screenShotsWorking) }

    ListModel { id: lmSelect }
    ListModel { id: lmAdvanced }

    function buildModels() {
        lmSelect.clear()
        lmAdvanced.clear()
        var p = paths()
        if (!p)
            return
        function sel(name, label, type, folder, share) {
            lmSelect.append({ name: name, label: label, type: type, folder: folder, share: share, active: false })
        }
        sel("bResetBackgrounds", qsTr("Background Images"), 1, p.contentImagesBackgroundsWorking, "images/backgrounds")
        sel("bResetScreenSavers", qsTr("Screensaver Videos"), 2, p.contentVideosScreenSaversWorking, "videos/screensavers")
        sel("bResetLogos", qsTr("Branding Logos"), 3, p.contentImagesIconsWorking, "images/icons")
        sel("bResetOverlays", qsTr("Ending Sequence Banner"), 4, p.contentImagesOverlaysWorking, "images/overlays")
        sel("bResetRecipeImages", qsTr("Recipe Images"), 5, p.contentImagesRecipesBaseWorking, "images/recipes")
        sel("bResetProductImages", qsTr("Product Images"), 6, p.contentImagesProductsBaseWorking, "images/products")
        if (trainingShown())
            sel("bResetTraining", qsTr("Training Material"), 7, p.contentTrainingBaseWorking, "")
        sel("bResetBrewVideos", qsTr("Brew Videos"), 8, p.contentVideosBrewVideosWorking, "")
        if (cupSizesShown())
            sel("bResetCupSizes", qsTr("Cup Size Images"), 9, p.contentImagesCupSizesWorking, "")
        if (screenShotsExist())
            sel("bResetScreenShots", qsTr("ScreenShots"), 10, p.screenShotsWorking, "")
        function adv(name, label, folder) {
            lmAdvanced.append({ name: name, label: label, type: 0, folder: folder, share: "", active: false })
        }
        adv("bResetRecipeFiles", qsTr("Reset Recipe Files"), p.recipesIniWorking)
        adv("bResetProductFiles", qsTr("Reset Product Files"), p.productsIniWorking)
        adv("bResetMachineSettings", qsTr("Reset Machine Settings"), p.settingsIniWorking)
        adv("bResetCalibrations", qsTr("Reset Calibrations"), p.calibrationsIniWorking)
        adv("bResetMachineData", qsTr("Reset Machine Data"), p.machineDataWorking)
        adv("bResetHistoryData", qsTr("Reset History Data"), p.eventDataWorking)
    }

    // Only categories with modified content can be pressed.
    function refresh() {
        var e = engine()
        for (var i = 0; i < lmSelect.count; ++i) {
            var s = lmSelect.get(i)
            var on = e !== null && e.contentModified(s.folder, s.type) === true
            if (s.type === 10)
                on = !screenShotsDeleted && screenShotsExist()
            lmSelect.setProperty(i, "active", on)
        }
        for (var j = 0; j < lmAdvanced.count; ++j) {
            var a = lmAdvanced.get(j)
            lmAdvanced.setProperty(j, "active", e !== null && e.contentModified(a.folder, 0) === true)
        }
    }

    // The storage share of a category's NVM sub-folder, in per cent.
    function shareText(sub) {
        if (sub === "" || typeof SysMonitor === "undefined" || !SysMonitor.nvmPercent100VMap)
            return ""
        var root = paths() ? paths().nvmRootFolder : ""
        var map = SysMonitor.nvmPercent100VMap
        var v = map[root + sub]
        if (v === undefined)
            v = map[root + sub + "/"]
        if (v === undefined)
            return ""
        return Number(v).toFixed(2) + "%"
    }

    function askSelect(index) {
        var s = lmSelect.get(index)
        pendingIndex = index
        genericDialogBox.titleBarColor = "red"
        genericDialogBox.buttonMode = genericDialogBox.modeYesNo
        genericDialogBox.eventDialogBox(qsTr("Content Reset/Delete"),
                                        qsTr("Do you really want to delete any modified files in this category(") + s.label + ")?"
                                        + "\n\n" + qsTr("Default files and currently active files will not be removed."),
                                        dialogEventId, true)
    }
    function onDialogAccepted(id) {
        if (id !== dialogEventId || pendingIndex < 0 || pendingIndex >= lmSelect.count)
            return
        var s = lmSelect.get(pendingIndex)
        pendingIndex = -1
        startReset(s.label, s.folder, s.type, true)
    }
    function resetAdvanced(index) {
        var a = lmAdvanced.get(index)
        startReset(a.label, a.folder, 0, false)
    }
    function startReset(label, folder, type, withType) {
        var e = engine()
        var p = popup()
        if (!e || !p)
            return
        if (type === 10)
            screenShotsDeleted = true
        e.reset()
        if (withType)
            e.contentResetStart(folder, type)
        else
            e.contentResetStart(folder)
        p.resetPopupDefaults()
        p.timeoutActive = false
        p.btnCancelVisible = false
        popupListener.listen()
        popupOpen = true
        p.showPopup(label + qsTr(" Reset Status"), "ResetStatus.qml", p.resetItems)
        var content = p.contentItem
        if (content)
            content.sigResetSuccess.connect(function() { resetPage.restartNeeded = true })
    }
    function release() {
        popupListener.stop()
        popupOpen = false
    }
    PopupListener {
        id: popupListener
        onAccepted: resetPage.popupClosed()
        onCancelled: resetPage.popupClosed()
    }
    function popupClosed() {
        release()
        refresh()
        if (restartNeeded && typeof customizeMain !== "undefined") {
            customizeMain.rebootEnabled = true
            if (typeof qmlRoot !== "undefined")
                qmlRoot.disableIdleTimer()
        }
    }

    Component.onCompleted: {
        genericDialogBox.dialogAccepted.connect(onDialogAccepted)
        buildModels()
        refresh()
    }
    Component.onDestruction: genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)

    Row {
        id: panelTabs
        anchors { top: parent.top; topMargin: 14; horizontalCenter: parent.horizontalCenter }
        spacing: 20
        Repeater {
            model: [
                { name: "tabResetSelect", label: qsTr("Select"), panel: 0, offered: resetPage.selectOffered },
                { name: "tabResetAdvanced", label: qsTr("Advanced"), panel: 1, offered: resetPage.advancedOffered }
            ]
            delegate: NavigationButton {
                objectName: modelData.name
                visible: modelData.offered
                width: 260; height: 64
                color: resetPage.panel === modelData.panel ? "#1A1A1A" : "#8A857E"
                textOnButton: modelData.label
                onClicked: { resetPage.panel = modelData.panel; resetPage.refresh() }
            }
        }
    }

    Grid {
        id: buttonGrid
        anchors { top: panelTabs.bottom; topMargin: 20; horizontalCenter: parent.horizontalCenter }
        columns: 4
        spacing: 14
        Repeater {
            model: resetPage.panel === 0 ? lmSelect : lmAdvanced
            delegate: Rectangle {
                objectName: name
                width: 240; height: 96
                radius: 12
                enabled: active
                opacity: active ? 1 : 0.4
                color: area.pressed ? "#8A857E" : "#2A2622"
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 16
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: label
                        color: "white"
                        font.pixelSize: 22
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        visible: text !== ""
                        text: resetPage.shareText(share)
                        color: "#C2B59B"
                        font.pixelSize: 18
                    }
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    onClicked: resetPage.panel === 0 ? resetPage.askSelect(index) : resetPage.resetAdvanced(index)
                }
            }
        }
    }

    Text {
        objectName: "resetNote"
        visible: resetPage.panel === 0
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        wrapMode: Text.WordWrap
        color: "#2B2B2B"
        font.pixelSize: 20
        text: qsTr("Note:") + "\n" + qsTr("The 'Reset Select' screen should ONLY be used by AUTHORIZED ADVANCED users.  It is to be used to Reset/Delete SPECIFIC custom content that has been added to the machine.  Pressing ANY active button will immediately Reset/Delete the content.")
    }
}
