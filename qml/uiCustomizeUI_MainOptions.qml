import QtQuick 2.12
import "Components"
import "Components/ContentFiles.js" as Files

// "Your Brand" - Size Selection Screen: a preview of the customer's size
// choice for the current recipe with the switches for cup images, names,
// volume, calories, price and the recipe picture, and the hot or iced set
// of size labels and cup images to edit.
Item {
    id: optionsPage
    objectName: "uiCustomizeUI_MainOptions"

    readonly property var store: typeof CustomizeUI !== "undefined" ? CustomizeUI : null
    readonly property var recipe: typeof CurrentRecipe !== "undefined" ? CurrentRecipe : null
    property bool iced: false
    // Found on opening, written back by discard().
    property var openSwitches: ({})
    property var openLabelsHot: []
    property var openLabelsIced: []
    property int editedSize: -1

    readonly property var labels: store ? (iced ? store.sizeLabelsLine1Iced : store.sizeLabelsLine1Hot) : []
    readonly property bool vendingPrices: typeof Vending !== "undefined" && Vending.enabled === true
    readonly property bool printerPrices: BarcodePrinter.enabled === true && BarcodePrinter.printRecipePrice === true
    readonly property bool pricesShown: vendingPrices || printerPrices || (store !== null && store.showPrice)
    readonly property bool metric: typeof LocaleClass !== "undefined" && LocaleClass.measurementUnits === 1

    readonly property var switchNames: ["useSizeImages", "showCupName", "showVolume", "showCalories", "showPrice", "showBrewImage"]

    function changed() { customizeMain.saveEnabled = true }
    function keep() {}
    function discard() {
        if (!store)
            return
        for (var i = 0; i < switchNames.length; ++i)
            store[switchNames[i]] = openSwitches[switchNames[i]]
        writeLabels(openLabelsHot, false)
        writeLabels(openLabelsIced, true)
    }
    function writeLabels(list, forIced) {
        for (var i = 0; i < 5 && i < list.length; ++i)
            labelSetter(i)(String(list[i]), forIced)
    }
    function labelSetter(size) {
        switch (size) {
        case 0: return store.setSize1LabelsLine1
        case 1: return store.setSize2LabelsLine1
        case 2: return store.setSize3LabelsLine1
        case 3: return store.setSize4LabelsLine1
        }
        return store.setSize5LabelsLine1
    }
    function imageSetter(size) {
        switch (size) {
        case 0: return store.setSize1ImageName
        case 1: return store.setSize2ImageName
        case 2: return store.setSize3ImageName
        case 3: return store.setSize4ImageName
        }
        return store.setSize5ImageName
    }
    function imageName(size) {
        if (!store)
            return ""
        return store["size" + (size + 1) + "ImageName" + (iced ? "Iced" : "Hot")]
    }
    function sizeShown(size) {
        if (!recipe || !recipe.sizeAvailable)
            return size < 3
        return recipe.sizeAvailable[size] === true
    }
    function detailsText(size) {
        var parts = []
        if (store && store.showVolume && recipe && recipe.volumeLabel && recipe.volumeLabel[size] !== undefined)
            parts.push(recipe.volumeLabel[size] + " " + (metric ? qsTr("mL") : qsTr("oz")))
        if (store && store.showCalories && recipe && recipe.calorieLabel && recipe.calorieLabel[size] !== undefined)
            parts.push(recipe.calorieLabel[size] + " " + qsTr("cal"))
        return parts.join(" | ")
    }
    function priceText(size) {
        if (!pricesShown || !recipe || !recipe.priceLabel || recipe.priceLabel[size] === undefined || typeof LocaleClass === "undefined")
            return ""
        return LocaleClass.currencyString(recipe.priceLabel[size])
    }
    function setSwitch(name, on) {
        store[name] = on
        if (name === "useSizeImages" && !on)
            store.showCupName = true
        changed()
    }
    function editLabel(size) {
        if (!store || !store.optionGlobalCupSizeNameEdit)
            return
        editedSize = size
        myKeyboardEntry.labelText = qsTr("Edit Cup Size Name:")
        myKeyboardEntry.maximumCharLength = 15
        myKeyboardEntry.typeInput = myKeyboardEntry.type_TEXT
        myKeyboardEntry.txtObjName = "customizeCupSizeName"
        myKeyboardEntry.txtInitValue = qsTr(String(labels[size]))
        myKeyboardEntry.largeTextBox = false
        myKeyboardEntry.show()
    }
    function keyboardAccepted(objName, text) {
        if (objName !== "customizeCupSizeName" || editedSize < 0 || !store)
            return
        labelSetter(editedSize)(text, iced)
        changed()
    }
    function chooseCupImage(size) {
        editedSize = size
        cupChooser.fileNames = store.cupImages
        cupChooser.start(imageName(size))
    }

    Component.onCompleted: {
        if (store) {
            var s = {}
            for (var i = 0; i < switchNames.length; ++i)
                s[switchNames[i]] = store[switchNames[i]]
            openSwitches = s
            openLabelsHot = store.sizeLabelsLine1Hot.slice()
            openLabelsIced = store.sizeLabelsLine1Iced.slice()
        }
        myKeyboardEntry.sigAccepted.connect(keyboardAccepted)
    }
    Component.onDestruction: myKeyboardEntry.sigAccepted.disconnect(keyboardAccepted)

    ContentChooser {
        id: cupChooser
        title: qsTr("Select Image...")
        popupType: typeof fullScreenPopup !== "undefined" ? fullScreenPopup.imageSelector : 2
        pathPrefix: typeof AppPaths !== "undefined" ? AppPaths.contentImagesCupSizesWorkingUrl : ""
        imageWidth: 150; imageHeight: 150
        eventId: "customizeCupImageUnsaved"
        onChosen: { optionsPage.imageSetter(optionsPage.editedSize)(name, optionsPage.iced); optionsPage.changed() }
    }

    // ---- Header line ----

    Row {
        id: headerRow
        anchors { left: parent.left; top: parent.top; margins: 16 }
        spacing: 20
        Text {
            objectName: "cupImageSizeText"
            visible: optionsPage.store !== null && optionsPage.store.useSizeImages
            text: qsTr("Cup Image Size: ") + "150 x 150"
            color: "#2B2B2B"
            font.pixelSize: 18
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: optionsPage.store === null ? "" : optionsPage.store.useSizeImages && optionsPage.store.showCupName ? qsTr("Cup Images and Name:")
                  : !optionsPage.store.useSizeImages ? qsTr("Name:") : qsTr("Cup Images:")
            color: "#2B2B2B"
            font.pixelSize: 18
            anchors.verticalCenter: parent.verticalCenter
        }
        Repeater {
            model: [qsTr("Hot"), qsTr("Iced")]
            Rectangle {
                objectName: index === 0 ? "bHot" : "bIced"
                width: 110; height: 48; radius: 8
                color: (index === 1) === optionsPage.iced ? "#1E6FD9" : "#DDD8D0"
                Text { anchors.centerIn: parent; text: modelData; color: (index === 1) === optionsPage.iced ? "white" : "#2B2B2B"; font.pixelSize: 20 }
                MouseArea { anchors.fill: parent; onClicked: optionsPage.iced = index === 1 }
            }
        }
    }

    // ---- The preview ----

    Rectangle {
        id: preview
        objectName: "optionsPreview"
        anchors { left: parent.left; top: headerRow.bottom; margins: 16 }
        width: 700; height: 430
        color: "black"
        clip: true
        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            source: optionsPage.store && typeof AppPaths !== "undefined"
                    ? Files.url(AppPaths.contentImagesBackgroundsWorkingUrl, optionsPage.store.backgroundName, AppPaths.getBackgroundFileNames()) : ""
        }
        Image {
            objectName: "previewRecipeImage"
            anchors { left: parent.left; top: parent.top; margins: 12 }
            width: 150; height: 150
            visible: optionsPage.store !== null && optionsPage.store.showBrewImage
            fillMode: Image.PreserveAspectFit
            source: optionsPage.recipe && typeof RecipeController !== "undefined" && typeof AppPaths !== "undefined"
                    ? Files.url(AppPaths.contentImagesRecipesWorkingUrl, optionsPage.recipe.imagePath, RecipeController.recipeImages) : ""
        }
        // The recipe's whole name ("House Blend"), right of its picture.
        Text {
            objectName: "previewRecipeName"
            anchors { right: parent.right; top: parent.top; margins: 12 }
            width: parent.width - 186
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            text: optionsPage.recipe && optionsPage.recipe.name !== undefined ? optionsPage.recipe.name : ""
            color: optionsPage.store ? optionsPage.store.themeColor : "white"
            font.pixelSize: 22
        }
        Row {
            id: sizesRow
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
            spacing: 10
            Repeater {
                model: 5
                Column {
                    objectName: "previewSize_" + index
                    visible: optionsPage.sizeShown(index)
                    width: 120
                    spacing: 4
                    Image {
                        objectName: "cupImage_" + index
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 90; height: 90
                        visible: optionsPage.store !== null && optionsPage.store.useSizeImages
                        fillMode: Image.PreserveAspectFit
                        source: typeof AppPaths !== "undefined" && optionsPage.store
                                ? Files.url(AppPaths.contentImagesCupSizesWorkingUrl, optionsPage.imageName(index), optionsPage.store.cupImages) : ""
                        MouseArea { anchors.fill: parent; onClicked: optionsPage.chooseCupImage(index) }
                    }
                    Rectangle {
                        objectName: "sizeLabel_" + index
                        width: parent.width; height: 34
                        visible: optionsPage.store !== null && optionsPage.store.showCupName
                        color: "transparent"
                        border.color: optionsPage.store !== null && optionsPage.store.optionGlobalCupSizeNameEdit ? "#C2B59B" : "transparent"
                        radius: 6
                        Text {
                            anchors.centerIn: parent
                            width: parent.width - 6
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: optionsPage.labels[index] !== undefined ? qsTr(String(optionsPage.labels[index])) : ""
                            color: "white"
                            font.pixelSize: 18
                        }
                        MouseArea { anchors.fill: parent; onClicked: optionsPage.editLabel(index) }
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: optionsPage.detailsText(index)
                        color: "white"
                        font.pixelSize: 12
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: optionsPage.priceText(index)
                        color: "white"
                        font.pixelSize: 14
                    }
                }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
            spacing: 16
            Repeater {
                model: [qsTr("Bold"), qsTr("Leave Room"), qsTr("START")]
                // START as the customer sees it (green, whatever the theme colour).
                Rectangle {
                    objectName: "previewControl_" + index
                    width: 150; height: 44; radius: index === 2 ? 22 : 8
                    color: index === 2 ? "#2E7D32" : "#40FFFFFF"
                    border { width: index === 2 ? 2 : 0; color: "#A5D6A7" }
                    Text { anchors.centerIn: parent; text: modelData; color: "white"; font.pixelSize: 16; font.bold: index === 2 }
                }
            }
        }
    }

    // ---- Switches ----

    Column {
        anchors { left: preview.right; leftMargin: 20; right: parent.right; rightMargin: 10; top: preview.top }
        spacing: 8
        Repeater {
            model: [
                { key: "useSizeImages", text: qsTr("Cup Images"), shown: optionsPage.store !== null && optionsPage.store.optionUseSizeImages },
                { key: "showCupName", text: qsTr("Name"), shown: optionsPage.store !== null && optionsPage.store.optionShowCupName },
                { key: "showVolume", text: qsTr("Volume"), shown: optionsPage.store !== null && optionsPage.store.optionShowVolume },
                { key: "showCalories", text: qsTr("Calories"), shown: optionsPage.store !== null && optionsPage.store.optionShowCalories },
                { key: "showPrice", text: qsTr("Price"), shown: true },
                { key: "showBrewImage", text: qsTr("Show Recipe") + "\n" + qsTr("Image"), shown: optionsPage.store !== null && optionsPage.store.optionShowBrewImage }
            ]
            Row {
                objectName: "switch_" + modelData.key
                visible: modelData.shown
                spacing: 10
                CheckboxCustom {
                    width: 44; height: 44
                    selected: optionsPage.store !== null && optionsPage.store[modelData.key] === true
                    // The name can be switched only while cup images are on.
                    enabled: modelData.key !== "showCupName" || (optionsPage.store !== null && optionsPage.store.useSizeImages)
                    onSelectionClicked: optionsPage.setSwitch(modelData.key, selected)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 180
                    wrapMode: Text.WordWrap
                    text: modelData.text
                    color: "#2B2B2B"
                    font.pixelSize: 18
                }
            }
        }
    }
}
