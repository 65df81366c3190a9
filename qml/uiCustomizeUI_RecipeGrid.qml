import QtQuick 2.12
import RecipeEnums 1.0
import "Components"
import "Components/ContentFiles.js" as Files

// "Layout": the beverage grid of the customer screen over its background,
// with columns, rows, margins and (with full-size pictures) the picture
// aspect. Each change is stored at once and re-fits the tiles; Cancel writes
// back what was found on opening.
Screen {
    id: gridScreen
    objectName: "uiCustomizeUI_RecipeGrid"
    color: "#1A1A1A"

    readonly property var store: typeof CustomizeUI !== "undefined" ? CustomizeUI : null
    property int openCols: 0
    property int openRows: 0
    property int openMarginVert: 0
    property int openMarginHoriz: 0
    property int openAspect: 0
    property int openImageWidth: 0
    property int openImageHeight: 0

    // The bands are the store's (its setters refuse anything outside).
    readonly property int colsMin: store ? store.gridColsMin : 0
    readonly property int colsMax: store ? store.gridColsMax : 0
    readonly property int rowsMin: store ? store.gridRowsMin : 0
    readonly property int rowsMax: store ? store.gridRowsMax : 0
    readonly property int marginMin: store ? store.marginPercentMin : 0
    readonly property int marginMax: store ? store.marginPercentMax : 0

    function stepped(value, step, low, high) {
        var next = value + step
        return next <= low ? low : next >= high ? high : next
    }
    function reportImageSize() {
        if (!store)
            return
        store.setRecipeImageWidth(preview.imageWidth)
        store.setRecipeImageHeight(preview.imageHeight)
        imageSizeText.text = qsTr("Image Size: ") + preview.imageWidth + qsTr("(w) x ") + preview.imageHeight + qsTr("(h)")
    }
    function ratioIndex() {
        if (!store)
            return 0
        var values = store.ratioValues
        for (var i = 0; i < values.length; ++i)
            if (Number(values[i]) === store.imageAspectPercent)
                return i
        return 0
    }
    function ok() { leave() }
    function cancel() {
        if (store) {
            store.gridCols = openCols
            store.gridRows = openRows
            store.marginVertPercent = openMarginVert
            store.marginHorizPercent = openMarginHoriz
            store.imageAspectPercent = openAspect
            store.setRecipeImageWidth(openImageWidth)
            store.setRecipeImageHeight(openImageHeight)
        }
        leave()
    }
    function leave() { ViewManager.setCurrentScreen("UI_CUSTOMIZE_MAIN_SCREEN") }

    Component.onCompleted: {
        if (store) {
            openCols = store.gridCols
            openRows = store.gridRows
            openMarginVert = store.marginVertPercent
            openMarginHoriz = store.marginHorizPercent
            openAspect = store.imageAspectPercent
            openImageWidth = store.getRecipeImageWidth()
            openImageHeight = store.getRecipeImageHeight()
        }
        if (typeof RecipeController !== "undefined")
            RecipeController.setRecipeModelMode(RecipeEnums.RECIPE_MODEL_MAIN_UI)
        if (typeof messageCenter !== "undefined")
            messageCenter.forceHide = true
        reportImageSize()
    }
    Component.onDestruction: {
        if (typeof messageCenter !== "undefined")
            messageCenter.forceHide = false
    }

    ScreenNavigationHeader {
        id: screenNavHeader
        currentScreenNameText: qsTr("Layout")
        returnScreenNameText: qsTr("Cancel")
        returnScreen: "UI_CUSTOMIZE_MAIN_SCREEN"
        returnScreenEnable: false
        onSignalBackArrowPressed: gridScreen.cancel()
    }
    Text {
        id: imageSizeText
        objectName: "imageSizeText"
        anchors { right: parent.right; rightMargin: 20; verticalCenter: screenNavHeader.verticalCenter }
        color: "white"
        font.pixelSize: 20
    }

    Rectangle {
        id: previewArea
        anchors { left: parent.left; right: controls.left; top: screenNavHeader.bottom; bottom: parent.bottom; margins: 10 }
        color: "black"
        clip: true
        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            source: gridScreen.store && typeof AppPaths !== "undefined"
                    ? Files.url(AppPaths.contentImagesBackgroundsWorkingUrl, gridScreen.store.backgroundName, AppPaths.getBackgroundFileNames()) : ""
        }
        RecipeGridPreview {
            id: preview
            anchors.fill: parent
            columns: gridScreen.store ? gridScreen.store.gridCols : 3
            rows: gridScreen.store ? gridScreen.store.gridRows : 2
            marginVertPercent: gridScreen.store ? gridScreen.store.marginVertPercent : 0
            marginHorizPercent: gridScreen.store ? gridScreen.store.marginHorizPercent : 0
            fullSizeImage: gridScreen.store !== null && gridScreen.store.useFullSizeRecipeImage
            imageAspectPercent: gridScreen.store ? gridScreen.store.imageAspectPercent : 100
            textColor: gridScreen.store ? gridScreen.store.themeColor : "white"
            borderColor: textColor
            fontSize: 16
            onImageWidthChanged: gridScreen.reportImageSize()
            onImageHeightChanged: gridScreen.reportImageSize()
        }
    }

    Column {
        id: controls
        anchors { right: parent.right; top: screenNavHeader.bottom; margins: 10 }
        width: 360
        spacing: 10
        Repeater {
            model: [
                { key: "gridCols", title: qsTr("Columns"), sub: "", low: gridScreen.colsMin, high: gridScreen.colsMax, unit: "" },
                { key: "gridRows", title: qsTr("Rows"), sub: "", low: gridScreen.rowsMin, high: gridScreen.rowsMax, unit: "" },
                { key: "marginVertPercent", title: qsTr("Top/Bottom"), sub: qsTr("Margins"), low: gridScreen.marginMin, high: gridScreen.marginMax, unit: "%" },
                { key: "marginHorizPercent", title: qsTr("Left/Right"), sub: qsTr("Margins"), low: gridScreen.marginMin, high: gridScreen.marginMax, unit: "%" }
            ]
            Rectangle {
                objectName: "step_" + modelData.key
                width: controls.width; height: 86
                radius: 10
                color: "#2A2622"
                // The names keep left of the buttons ("Izquierda/Derecha" drawn smaller).
                Column {
                    anchors { left: parent.left; leftMargin: 12; right: stepRow.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    Text { width: parent.width; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 11; text: modelData.title; color: "white"; font.pixelSize: 18 }
                    Text { width: parent.width; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 11; visible: modelData.sub !== ""; text: modelData.sub; color: "white"; font.pixelSize: 16 }
                }
                Row {
                    id: stepRow
                    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    spacing: 8
                    NavigationButton {
                        objectName: "minus_" + modelData.key
                        width: 56; height: 56
                        textOnButton: "-"
                        onClicked: gridScreen.store[modelData.key] = gridScreen.stepped(gridScreen.store[modelData.key], -1, modelData.low, modelData.high)
                    }
                    Text {
                        objectName: "value_" + modelData.key
                        width: 56
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: (gridScreen.store ? gridScreen.store[modelData.key] : 0) + modelData.unit
                        color: "white"
                        font.pixelSize: 22
                    }
                    NavigationButton {
                        objectName: "plus_" + modelData.key
                        width: 56; height: 56
                        textOnButton: "+"
                        onClicked: gridScreen.store[modelData.key] = gridScreen.stepped(gridScreen.store[modelData.key], 1, modelData.low, modelData.high)
                    }
                }
            }
        }
        QuelmComboBox {
            id: ratioCombo
            objectName: "ratioCombo"
            visible: gridScreen.store !== null && gridScreen.store.useFullSizeRecipeImage
            width: controls.width; height: 64
            model: gridScreen.store ? gridScreen.store.ratioNames : []
            selectedIndex: gridScreen.ratioIndex()
            onSelectionChanged: {
                if (gridScreen.store && index >= 0 && index < gridScreen.store.ratioValues.length)
                    gridScreen.store.imageAspectPercent = Number(gridScreen.store.ratioValues[index])
            }
        }
    }

    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        spacing: 16
        NavigationButton {
            objectName: "bGridCancel"
            width: 140; height: 64
            textOnButton: qsTr("Cancel")
            onClicked: gridScreen.cancel()
        }
        NavigationButton {
            objectName: "bGridOK"
            width: 140; height: 64
            color: "#C2B59B"
            textColor: "#1A1A1A"
            textOnButton: qsTr("OK")
            onClicked: gridScreen.ok()
        }
    }
}
