import QtQuick 2.12
import "Components"
import "Components/ContentFiles.js" as Files

// "Your Brand" - Home Screen: a scaled preview of the beverage selection
// (background, logo, slogan, divider and texts in the theme colour, the
// recipe grid) with the logo, background, slogan, theme colour, full-size
// picture and layout controls.
Item {
    id: mainUIPage
    objectName: "uiCustomizeUI_MainUI"

    readonly property var store: typeof CustomizeUI !== "undefined" ? CustomizeUI : null
    // Found on opening, written back by discard().
    property bool openFullSize: false
    property int openRed: 0
    property int openGreen: 0
    property int openBlue: 0
    property string openSlogan: ""
    property bool slidersReady: false
    property bool themePanelOpen: false
    readonly property color themeColor: store ? store.themeColor : "#C2B59B"

    function changed() { customizeMain.saveEnabled = true }

    function keep() {
        if (store && store.useFullSizeRecipeImage !== fullSizeBox.selected)
            store.useFullSizeRecipeImage = fullSizeBox.selected
    }
    function discard() {
        if (!store)
            return
        store.useFullSizeRecipeImage = openFullSize
        store.setThemeColor(openRed, openGreen, openBlue)
        store.slogan = openSlogan
    }

    function logoFiles() { return typeof AppPaths !== "undefined" ? AppPaths.getLogoFileNames() : [] }
    function chooseLogo() {
        if (logoFiles().length <= 1)
            return
        logoChooser.fileNames = logoFiles()
        logoChooser.start(store.logoName)
    }
    function chooseBackground() {
        backgroundChooser.fileNames = typeof AppPaths !== "undefined" ? AppPaths.getBackgroundFileNames() : []
        backgroundChooser.start(store.backgroundName)
    }
    function editSlogan() {
        myKeyboardEntry.labelText = qsTr("Slogan:")
        myKeyboardEntry.maximumCharLength = 35
        myKeyboardEntry.typeInput = myKeyboardEntry.type_TEXT
        myKeyboardEntry.txtObjName = "customizeSlogan"
        myKeyboardEntry.txtInitValue = store ? store.slogan : ""
        myKeyboardEntry.largeTextBox = false
        myKeyboardEntry.show()
    }
    function keyboardAccepted(objName, text) {
        if (objName !== "customizeSlogan" || !store)
            return
        store.slogan = text
        changed()
    }
    function askSloganReset() {
        genericDialogBox.titleBarColor = "red"
        genericDialogBox.buttonMode = genericDialogBox.modeYesNo
        genericDialogBox.eventDialogBox(qsTr("Slogan Reset"), qsTr("Do you really want to reset the slogan back to the factory default value?"),
                                        "customizeSloganReset", true)
    }
    function dialogAccepted(eventId) {
        if (eventId !== "customizeSloganReset" || !store)
            return
        store.resetSlogan()
        changed()
    }
    function themeSliderMoved() {
        if (!slidersReady || !store)
            return
        store.setThemeColor(Math.round(redSlider.value), Math.round(greenSlider.value), Math.round(blueSlider.value))
        changed()
    }

    Component.onCompleted: {
        if (store) {
            openFullSize = store.useFullSizeRecipeImage
            openRed = store.getRedRGBThemeColor()
            openGreen = store.getGreenRGBThemeColor()
            openBlue = store.getBlueRGBThemeColor()
            openSlogan = store.slogan
            redSlider.value = openRed
            greenSlider.value = openGreen
            blueSlider.value = openBlue
        }
        slidersReady = true
        myKeyboardEntry.sigAccepted.connect(keyboardAccepted)
        genericDialogBox.dialogAccepted.connect(dialogAccepted)
    }
    Component.onDestruction: {
        myKeyboardEntry.sigAccepted.disconnect(keyboardAccepted)
        genericDialogBox.dialogAccepted.disconnect(dialogAccepted)
    }

    ContentChooser {
        id: logoChooser
        title: qsTr("Select Branding Logo...")
        popupType: typeof fullScreenPopup !== "undefined" ? fullScreenPopup.logoSelector : 24
        pathPrefix: typeof AppPaths !== "undefined" ? AppPaths.contentImagesIconsWorkingUrl : ""
        imageWidth: 300; imageHeight: 100
        eventId: "customizeLogoUnsaved"
        onChosen: { mainUIPage.store.logoName = name; mainUIPage.changed() }
    }
    ContentChooser {
        id: backgroundChooser
        title: qsTr("Select Background Image...")
        popupType: typeof fullScreenPopup !== "undefined" ? fullScreenPopup.imageSelector : 2
        pathPrefix: typeof AppPaths !== "undefined" ? AppPaths.contentImagesBackgroundsWorkingUrl : ""
        imageWidth: 320; imageHeight: 200
        eventId: "customizeBackgroundUnsaved"
        onChosen: { mainUIPage.store.backgroundName = name; mainUIPage.changed() }
    }

    // ---- The preview: the selection screen at half size ----

    Rectangle {
        id: preview
        objectName: "homePreview"
        anchors { left: parent.left; top: parent.top; margins: 16 }
        width: 640; height: 400
        color: "black"
        clip: true
        Image {
            objectName: "previewBackground"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            source: mainUIPage.store && typeof AppPaths !== "undefined"
                    ? Files.url(AppPaths.contentImagesBackgroundsWorkingUrl, mainUIPage.store.backgroundName, AppPaths.getBackgroundFileNames()) : ""
        }
        Image {
            id: logo
            objectName: "previewLogo"
            anchors { left: parent.left; top: parent.top; margins: 12 }
            width: 180; height: 60
            fillMode: Image.PreserveAspectFit
            // As the main screen shows it: the brand's logo when none is chosen.
            source: mainUIPage.store && typeof AppPaths !== "undefined"
                    ? Files.logoUrl(AppPaths.contentImagesIconsWorkingUrl, mainUIPage.store.logoName, mainUIPage.logoFiles()) : ""
            MouseArea { objectName: "logoTouch"; anchors.fill: parent; onClicked: mainUIPage.chooseLogo() }
        }
        Column {
            id: logoTouchText
            objectName: "logoTouchText"
            anchors { left: logo.right; leftMargin: 6; verticalCenter: logo.verticalCenter }
            visible: mainUIPage.logoFiles().length > 1
            Text { text: qsTr("Touch"); color: mainUIPage.themeColor; font.pixelSize: 14 }
            Text { text: qsTr("Image"); color: mainUIPage.themeColor; font.pixelSize: 14 }
        }
        MouseArea { anchors.fill: logoTouchText; enabled: logoTouchText.visible; onClicked: mainUIPage.chooseLogo() }
        Text {
            id: sloganText
            objectName: "previewSlogan"
            anchors { right: sloganReset.left; rightMargin: 8; verticalCenter: logo.verticalCenter }
            width: 300
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: mainUIPage.store ? mainUIPage.store.slogan : ""
            color: mainUIPage.themeColor
            font.pixelSize: 20
            MouseArea { anchors.fill: parent; onClicked: mainUIPage.editSlogan() }
        }
        Image {
            id: sloganReset
            objectName: "sloganReset"
            anchors { right: parent.right; rightMargin: 12; verticalCenter: logo.verticalCenter }
            width: 32; height: 32
            visible: mainUIPage.store !== null && !mainUIPage.store.isSloganDefault
            source: "../images/CancelWhite.png"
            MouseArea { anchors.fill: parent; onClicked: mainUIPage.askSloganReset() }
        }
        Rectangle {
            id: divider
            anchors { left: parent.left; right: parent.right; top: logo.bottom; margins: 12 }
            height: 2
            color: mainUIPage.themeColor
        }
        RecipeGridPreview {
            anchors { left: parent.left; right: parent.right; top: divider.bottom; bottom: parent.bottom; margins: 6 }
            columns: mainUIPage.store ? mainUIPage.store.gridCols : 3
            rows: mainUIPage.store ? mainUIPage.store.gridRows : 2
            marginVertPercent: mainUIPage.store ? mainUIPage.store.marginVertPercent : 0
            marginHorizPercent: mainUIPage.store ? mainUIPage.store.marginHorizPercent : 0
            fullSizeImage: fullSizeBox.selected
            imageAspectPercent: mainUIPage.store ? mainUIPage.store.imageAspectPercent : 100
            textColor: mainUIPage.themeColor
            borderColor: mainUIPage.themeColor
            fontSize: 11
        }
    }
    Text {
        anchors { left: preview.left; top: preview.bottom; topMargin: 8 }
        width: preview.width
        wrapMode: Text.WordWrap
        text: qsTr("NOTE: Image placement on background is not to scale")
        color: "#5A554F"
        font.pixelSize: 16
    }

    // ---- Controls ----

    Column {
        id: controls
        anchors { left: preview.right; leftMargin: 24; right: parent.right; rightMargin: 16; top: parent.top; topMargin: 16 }
        spacing: 14
        NavigationButton {
            objectName: "bBackground"
            width: parent.width; height: 64
            color: "#2A2622"
            textOnButton: qsTr("Background")
            onClicked: mainUIPage.chooseBackground()
        }
        NavigationButton {
            objectName: "bThemeColor"
            width: parent.width; height: 64
            color: "#2A2622"
            textOnButton: qsTr("Theme Color")
            onClicked: mainUIPage.themePanelOpen = !mainUIPage.themePanelOpen
        }
        NavigationButton {
            objectName: "bLayout"
            width: parent.width; height: 64
            visible: mainUIPage.store !== null && mainUIPage.store.optionGridLayout
            color: "#2A2622"
            textOnButton: qsTr("Layout")
            onClicked: customizeMain.requestLayout()
        }
        Row {
            spacing: 12
            CheckboxCustom {
                id: fullSizeBox
                objectName: "fullSizeBox"
                width: 50; height: 50
                selected: mainUIPage.store !== null && mainUIPage.store.useFullSizeRecipeImage
                onSelectionClicked: {
                    mainUIPage.store.useFullSizeRecipeImage = selected
                    mainUIPage.changed()
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: controls.width - 62
                wrapMode: Text.WordWrap
                text: qsTr("Use Full Size Recipe Image")
                color: "#2B2B2B"
                font.pixelSize: 18
            }
        }
    }

    // The theme colour panel, opening over the controls (the preview stays
    // in view and shows the colour as it changes). It covers its own button:
    // it closes by its close control.
    Rectangle {
        id: themePanel
        objectName: "themePanel"
        anchors { left: controls.left; right: parent.right; rightMargin: 16; top: parent.top; topMargin: 16 }
        height: mainUIPage.themePanelOpen ? themeColumn.height + 32 : 0
        visible: height > 0
        clip: true
        radius: 12
        color: "#2A2622"
        Behavior on height { NumberAnimation { duration: 250; easing.type: Easing.Linear } }
        Image {
            objectName: "themePanelClose"
            anchors { right: parent.right; top: parent.top; margins: 12 }
            width: 44; height: 44
            source: "../images/CancelWhite.png"
            MouseArea { anchors { fill: parent; margins: -8 } onClicked: mainUIPage.themePanelOpen = false }
        }
        Column {
            id: themeColumn
            objectName: "themeColumn"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
            spacing: 2
            Text { width: parent.width - 56; text: qsTr("Red") + "  " + Math.round(redSlider.value); color: "white"; font.pixelSize: 18 }
            Row {
                spacing: 8
                Text { id: redLess; text: qsTr("Less"); color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                MySlider { id: redSlider; objectName: "redSlider"; showValue: false; height: 56; width: themeColumn.width - redLess.width - redMore.width - 16
                           from: 1; to: 255; stepSize: 1; onValueChanged: mainUIPage.themeSliderMoved() }
                Text { id: redMore; text: qsTr("More"); color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
            }
            Text { width: parent.width; text: qsTr("Green") + "  " + Math.round(greenSlider.value); color: "white"; font.pixelSize: 18 }
            Row {
                spacing: 8
                Text { id: greenLess; text: qsTr("Less"); color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                MySlider { id: greenSlider; objectName: "greenSlider"; showValue: false; height: 56; width: themeColumn.width - greenLess.width - greenMore.width - 16
                           from: 1; to: 255; stepSize: 1; onValueChanged: mainUIPage.themeSliderMoved() }
                Text { id: greenMore; text: qsTr("More"); color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
            }
            Text { width: parent.width; text: qsTr("Blue") + "  " + Math.round(blueSlider.value); color: "white"; font.pixelSize: 18 }
            Row {
                spacing: 8
                Text { id: blueLess; text: qsTr("Less"); color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                MySlider { id: blueSlider; objectName: "blueSlider"; showValue: false; height: 56; width: themeColumn.width - blueLess.width - blueMore.width - 16
                           from: 1; to: 255; stepSize: 1; onValueChanged: mainUIPage.themeSliderMoved() }
                Text { id: blueMore; text: qsTr("More"); color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Notes: Set all to 1's for Black, 255's for White.") + "\n" + qsTr("This theme color will be used on the 'Ending Sequence' as well")
                color: "white"
                font.pixelSize: 14
            }
        }
    }
}
