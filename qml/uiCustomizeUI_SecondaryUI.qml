import QtQuick 2.12
import "Components"
import "Components/ContentFiles.js" as Files

// "Your Brand" - Ending Sequence: the closing picture, its slogan and the
// banner (also shown on the energy saver and scheduler screens), whether the
// sequence is shown, and a preview of it.
Item {
    id: secondaryPage
    objectName: "uiCustomizeUI_SecondaryUI"

    readonly property var store: typeof CustomizeUI !== "undefined" ? CustomizeUI : null
    property string openSlogan: ""
    property bool openShow: false

    function changed() { customizeMain.saveEnabled = true }
    function keep() {
        if (store && store.bevCompleteShow !== showBox.selected)
            store.bevCompleteShow = showBox.selected
    }
    function discard() {
        if (store)
            store.bevCompleteSlogan = openSlogan
    }

    function bannerFiles() { return typeof AppPaths !== "undefined" ? AppPaths.getBevCompleteOverlayFileNames() : [] }
    function chooseBackground() {
        backgroundChooser.fileNames = typeof AppPaths !== "undefined" ? AppPaths.getBevCompleteBackgroundFileNames() : []
        backgroundChooser.start(store.bevCompleteBackground)
    }
    function chooseBanner() {
        if (bannerFiles().length <= 1)
            return
        bannerChooser.fileNames = bannerFiles()
        bannerChooser.start(store.bevCompleteOverlay)
    }
    function editSlogan() {
        myKeyboardEntry.labelText = qsTr("Slogan:")
        myKeyboardEntry.maximumCharLength = 35
        myKeyboardEntry.typeInput = myKeyboardEntry.type_TEXT
        myKeyboardEntry.txtObjName = "customizeEndingSlogan"
        myKeyboardEntry.txtInitValue = store ? store.bevCompleteSlogan : ""
        myKeyboardEntry.largeTextBox = false
        myKeyboardEntry.show()
    }
    function keyboardAccepted(objName, text) {
        if (objName !== "customizeEndingSlogan" || !store)
            return
        store.bevCompleteSlogan = text
        changed()
    }
    function askSloganReset() {
        genericDialogBox.titleBarColor = "red"
        genericDialogBox.buttonMode = genericDialogBox.modeYesNo
        genericDialogBox.eventDialogBox(qsTr("Slogan Reset"), qsTr("Do you really want to reset the slogan back to the factory default value?"),
                                        "customizeEndingSloganReset", true)
    }
    function dialogAccepted(eventId) {
        if (eventId !== "customizeEndingSloganReset" || !store)
            return
        store.resetBevCompleteSlogan()
        changed()
    }
    function showPreview() {
        fullScreenPopup.resetPopupDefaults()
        fullScreenPopup.btnCancelVisible = false
        fullScreenPopup.showPopup(qsTr("Beverage Complete Preview..."), "MainEnjoyPreview.qml", fullScreenPopup.previewBevComplete)
    }

    Component.onCompleted: {
        if (store) {
            openSlogan = store.bevCompleteSlogan
            openShow = store.bevCompleteShow
        }
        myKeyboardEntry.sigAccepted.connect(keyboardAccepted)
        genericDialogBox.dialogAccepted.connect(dialogAccepted)
    }
    Component.onDestruction: {
        myKeyboardEntry.sigAccepted.disconnect(keyboardAccepted)
        genericDialogBox.dialogAccepted.disconnect(dialogAccepted)
    }

    ContentChooser {
        id: backgroundChooser
        title: qsTr("Select Background Image...")
        popupType: typeof fullScreenPopup !== "undefined" ? fullScreenPopup.imageSelector : 2
        pathPrefix: typeof AppPaths !== "undefined" ? AppPaths.contentImagesBackgroundsWorkingUrl : ""
        imageWidth: 320; imageHeight: 200
        eventId: "customizeEndingBackgroundUnsaved"
        onChosen: { secondaryPage.store.bevCompleteBackground = name; secondaryPage.changed() }
    }
    ContentChooser {
        id: bannerChooser
        title: qsTr("Select Ending Sequence Banner...")
        popupType: typeof fullScreenPopup !== "undefined" ? fullScreenPopup.overlaySelector : 25
        pathPrefix: typeof AppPaths !== "undefined" ? AppPaths.contentImagesOverlaysWorkingUrl : ""
        imageWidth: 400; imageHeight: 100
        eventId: "customizeBannerUnsaved"
        onChosen: { secondaryPage.store.bevCompleteOverlay = name; secondaryPage.changed() }
    }

    Rectangle {
        id: preview
        objectName: "endingPreview"
        anchors { left: parent.left; top: parent.top; margins: 16 }
        width: 640; height: 400
        color: "black"
        clip: true
        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            source: secondaryPage.store && typeof AppPaths !== "undefined"
                    ? Files.url(AppPaths.contentImagesBackgroundsWorkingUrl, secondaryPage.store.bevCompleteBackground, AppPaths.getBevCompleteBackgroundFileNames()) : ""
        }
        Text {
            objectName: "endingSlogan"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
            width: parent.width - 100
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: secondaryPage.store ? secondaryPage.store.bevCompleteSlogan : ""
            color: secondaryPage.store ? secondaryPage.store.themeColor : "white"
            font.pixelSize: 28
            MouseArea { anchors.fill: parent; onClicked: secondaryPage.editSlogan() }
        }
        Image {
            objectName: "endingSloganReset"
            anchors { right: parent.right; top: parent.top; margins: 30 }
            width: 32; height: 32
            visible: secondaryPage.store !== null && !secondaryPage.store.isBevCompleteSloganDefault
            source: "../images/CancelWhite.png"
            MouseArea { anchors.fill: parent; onClicked: secondaryPage.askSloganReset() }
        }
        Image {
            objectName: "endingBanner"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 30 }
            width: parent.width - 80; height: 160
            fillMode: Image.PreserveAspectFit
            source: secondaryPage.store && typeof AppPaths !== "undefined"
                    ? Files.url(AppPaths.contentImagesOverlaysWorkingUrl, secondaryPage.store.bevCompleteOverlay, secondaryPage.bannerFiles()) : ""
            MouseArea { anchors.fill: parent; onClicked: secondaryPage.chooseBanner() }
        }
        Text {
            objectName: "bannerTouchText"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            width: parent.width - 20
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: secondaryPage.bannerFiles().length > 1
            text: qsTr("Touch Image To Change Ending Sequence Banner")
            color: "white"
            font.pixelSize: 16
            MouseArea { anchors.fill: parent; onClicked: secondaryPage.chooseBanner() }
        }
    }
    Text {
        anchors { left: preview.left; top: preview.bottom; topMargin: 8 }
        width: preview.width
        wrapMode: Text.WordWrap
        text: qsTr("Note: Above image displayed on energy saver and scheduler screens")
        color: "#5A554F"
        font.pixelSize: 16
    }

    Column {
        id: controls
        anchors { left: preview.right; leftMargin: 24; right: parent.right; rightMargin: 16; top: parent.top; topMargin: 16 }
        spacing: 14
        Row {
            spacing: 12
            CheckboxCustom {
                id: showBox
                objectName: "showEndingBox"
                width: 50; height: 50
                selected: secondaryPage.store !== null && secondaryPage.store.bevCompleteShow
                onSelectionClicked: secondaryPage.changed()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: controls.width - 62
                wrapMode: Text.WordWrap
                text: qsTr("Show Ending Sequence")
                color: "#2B2B2B"
                font.pixelSize: 18
            }
        }
        NavigationButton {
            objectName: "bEndingBackground"
            width: parent.width; height: 64
            color: "#2A2622"
            textOnButton: qsTr("Background")
            onClicked: secondaryPage.chooseBackground()
        }
        NavigationButton {
            objectName: "bPreview"
            width: parent.width; height: 64
            color: "#2A2622"
            textOnButton: qsTr("Preview")
            onClicked: secondaryPage.showPreview()
        }
    }
}
