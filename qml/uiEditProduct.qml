import QtQuick 2.12
import Product_c 1.0
import "Components"

// The product editor, the content of the full-screen popup: the two name
// lines and two description lines of the current product, its type, its
// picture and the way to its grinder calibration. The popup's OK saves,
// its Cancel drops the changes after asking.
Item {
    id: editProduct
    objectName: "uiEditProduct"

    readonly property var product: typeof CurrentProduct !== "undefined" ? CurrentProduct : null
    readonly property var products: typeof ProductController !== "undefined" ? ProductController : null
    readonly property var recipes: typeof RecipeController !== "undefined" ? RecipeController : null
    readonly property bool isCoffee: product !== null && product.category === Product_c.CATEGORY_COFFEE
    // The grinder calibration page; offered once it is part of the program.
    property string calibrationPage: "uiEditProduct_GrinderCal.qml"
    readonly property url calibrationUrl: Qt.resolvedUrl(calibrationPage)
    readonly property bool calibrationAvailable: {
        var c = Qt.createComponent(calibrationUrl, Component.PreferSynchronous)
        return c.status === Component.Ready
    }
    readonly property string imageFolder: typeof AppPaths !== "undefined" ? String(AppPaths.contentImagesProductsWorkingUrl) : ""

    // The texts as they were at opening or at the last save.
    property var savedTexts: ({})
    // Combo-box changes are not reactions of the operator until opening is done.
    property bool opening: true
    // One of this page's dialogs is up.
    property bool dialogUp: false
    property string nestedOpen: ""

    signal popupShown()
    signal popupHidden()
    signal killParent()

    readonly property var fields: [
        { name: "productNameLine1", title: qsTr("Product Name Line 1"), label: qsTr("Product Name Line 1:"), property: "nameLine1", max: 20, large: false },
        { name: "productNameLine2", title: qsTr("Product Name Line 2"), label: qsTr("Product Name Line 2:"), property: "nameLine2", max: 20, large: false },
        { name: "productDescription", title: qsTr("Product Description Line 1"), label: qsTr("Product Description:"), property: "description", max: 35, large: true },
        { name: "productDescription2", title: qsTr("Product Description Line 2"), label: qsTr("Product Description Line 2:"), property: "description2", max: 35, large: true }
    ]
    function fieldOf(objectName) {
        for (var i = 0; i < fields.length; ++i)
            if (fields[i].name === objectName)
                return fields[i]
        return null
    }

    function rememberTexts() {
        if (product === null)
            return
        savedTexts = { nameLine1: product.nameLine1, nameLine2: product.nameLine2,
                       description: product.description, description2: product.description2 }
    }

    // ---- Dialogs ----

    function showDialog(color, mode, title, text, eventId, showCancel) {
        dialogUp = true
        popupShown()
        genericDialogBox.titleBarColor = color
        genericDialogBox.buttonMode = mode
        genericDialogBox.eventDialogBox(title, text, eventId, showCancel)
    }
    function refuse(title, text, eventId) { showDialog("red", genericDialogBox.modeOkCancel, title, text, eventId, false) }
    function dialogHidden() {
        if (!dialogUp)
            return
        dialogUp = false
        if (nestedOpen === "")
            popupHidden()
    }

    // ---- Texts ----

    function editField(objectName) {
        var f = fieldOf(objectName)
        if (!f || product === null)
            return
        openKeyboard(f, product[f.property])
    }
    function openKeyboard(f, text) {
        myKeyboardEntry.labelText = f.label
        myKeyboardEntry.txtObjName = f.name
        myKeyboardEntry.txtInitValue = text
        myKeyboardEntry.maximumCharLength = f.max
        myKeyboardEntry.largeTextBox = f.large
        myKeyboardEntry.typeInput = myKeyboardEntry.type_TEXT
        myKeyboardEntry.show()
    }

    // Why a name line entry is refused: "" when it is taken, else "blank"
    // or "duplicate". The product keeps its own name, whichever line holds it.
    function nameRefusal(line, text) {
        var line1 = line === 1 ? text : product.nameLine1
        var line2 = line === 2 ? text : product.nameLine2
        var candidate = line2 !== "" ? line1 + " " + line2 : line1
        if (candidate.trim() === "" || (line === 1 && String(text).trim() === ""))
            return "blank"
        if (candidate !== product.name && products.productNameInUse(candidate))
            return "duplicate"
        if (line === 1 && text !== product.nameLine1 && products.productNameInUse(text))
            return "duplicate"
        return ""
    }

    function keyboardAccepted(objectName, text) {
        var f = fieldOf(objectName)
        if (!f || product === null || products === null)
            return
        if (f.property === "nameLine1" || f.property === "nameLine2") {
            var refusal = nameRefusal(f.property === "nameLine1" ? 1 : 2, text)
            if (refusal === "blank")
                refuse(qsTr("Blank Product Name"), qsTr("Please enter a Product Name."), "blankProductName")
            else if (refusal === "duplicate")
                refuse(qsTr("Duplicate Product Name"), qsTr("Please choose another name for the Product."), "duplicateProductName")
            if (refusal !== "") {
                openKeyboard(f, text)
                return
            }
        }
        product[f.property] = text
    }

    // ---- Product type ----

    function categoryIndex() { return product !== null ? product.productCategoryComboBoxIndex(product.category) : 0 }
    function categoryChosen(index) {
        if (opening || product === null)
            return
        if (recipes !== null && recipes.productIsReferenced(product.productId)) {
            categoryCombo.selectedIndex = categoryIndex()
            refuse(qsTr("Product in Use by a Recipe"), qsTr("While the Product is being used by a Recipe the Product Type can not be changed."),
                   "productTypeInUse")
            return
        }
        product.category = product.productCategoryEnumFromTranslatedName(categoryCombo.textAt(index))
        categoryCombo.selectedIndex = categoryIndex()
    }
    function roastChosen(index) {
        if (opening || product === null)
            return
        product.roastProfile = product.roastProfileEnumFromTranslatedName(roastCombo.textAt(index))
    }

    // ---- Nested popups ----

    function openNested(which, title, file, type) {
        nestedOpen = which
        popupShown()
        nestedFullScreenPopup.timeoutActive = false
        nestedFullScreenPopup.popupAccepted.connect(nestedAccepted)
        nestedFullScreenPopup.popupCancelled.connect(nestedCancelled)
        nestedFullScreenPopup.showPopup(title, file, type)
    }
    function nestedClosed(accepted) {
        nestedFullScreenPopup.popupAccepted.disconnect(nestedAccepted)
        nestedFullScreenPopup.popupCancelled.disconnect(nestedCancelled)
        var content = nestedFullScreenPopup.contentItem
        if (accepted && nestedOpen === "image" && content && content.imageToSave !== "" && product !== null)
            product.imagePath = content.imageToSave
        nestedOpen = ""
        if (!dialogUp)
            popupHidden()
    }
    function nestedAccepted() { nestedClosed(true) }
    function nestedCancelled() { nestedClosed(false) }

    function openImageSelector() {
        if (product === null || products === null)
            return
        openNested("image", qsTr("Select Image..."), "ImageSelector.qml", nestedFullScreenPopup.imageSelector)
        var selector = nestedFullScreenPopup.contentItem
        if (selector) {
            selector.pathPrefix = imageFolder
            selector.imageWidth = 100
            selector.imageHeight = 100
            selector.fileNames = products.productImages
            selector.setImageIndex(selector.indexOf(product.imagePath))
        }
    }

    function openCalibration() {
        if (!calibrationAvailable)
            return
        openNested("calibration", qsTr("Product Grinder Calibration"), calibrationUrl, nestedFullScreenPopup.grinderCalibration)
    }
    function askCalibration() {
        if (products !== null && products.modified)
            showDialog("yellow", genericDialogBox.modeSaveCancel, qsTr("Values Modified"), qsTr("Would you like to Save your changes?"),
                       "unsavedProductChangesBeforeCalibration", true)
        else
            openCalibration()
    }

    // ---- Popup protocol ----

    function checkBadData() {
        if (product !== null && product.imagePath === "") {
            refuse(qsTr("No Product Image"), qsTr("Please select a Product Image"), "noProductImage")
            return true
        }
        return false
    }
    function saveChanges() {
        if (products !== null && products.modified)
            products.saveModified()
        rememberTexts()
    }
    function discardChanges() {
        if (products !== null)
            products.discardModified()
        if (product !== null) {
            for (var key in savedTexts) {
                if (product[key] !== savedTexts[key])
                    product[key] = savedTexts[key]
            }
        }
        categoryCombo.selectedIndex = categoryIndex()
    }
    function checkUnsavedChanges() {
        if (products === null || !products.modified)
            return false
        showDialog("yellow", genericDialogBox.modeYesNo, qsTr("Unsaved Changes"), qsTr("Are you sure you want to cancel your changes?"),
                   "unsavedChanges", true)
        return true
    }

    // The answers of the root's dialog reach every page that listens; while
    // a nested page is open its questions are its own (the calibration asks
    // "Unsaved Changes" too, and its Yes must not close the editor).
    function onDialogAccepted(eventId) {
        if (nestedOpen !== "")
            return
        if (eventId === "unsavedChanges") {
            discardChanges()
            killParent()
        } else if (eventId === "unsavedProductChangesBeforeCalibration") {
            saveChanges()
            openCalibration()
        }
    }
    function onDialogCancelled() {
        if (nestedOpen === "" && genericDialogBox.eventId === "unsavedProductChangesBeforeCalibration") {
            discardChanges()
            openCalibration()
        }
    }

    Component.onCompleted: {
        genericDialogBox.dialogAccepted.connect(onDialogAccepted)
        genericDialogBox.dialogCancelled.connect(onDialogCancelled)
        genericDialogBox.dialogHidden.connect(dialogHidden)
        myKeyboardEntry.sigAccepted.connect(keyboardAccepted)
        rememberTexts()
        if (product !== null && product.imagePath === "" && products !== null && products.productImages.length > 0)
            product.imagePath = products.productImages[0]
        categoryCombo.selectedIndex = categoryIndex()
        roastCombo.selectedIndex = product !== null ? product.roastProfileComboBoxIndex(product.roastProfile) : 0
        opening = false
    }
    Component.onDestruction: {
        genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)
        genericDialogBox.dialogCancelled.disconnect(onDialogCancelled)
        genericDialogBox.dialogHidden.disconnect(dialogHidden)
        myKeyboardEntry.sigAccepted.disconnect(keyboardAccepted)
        if (nestedOpen !== "" && nestedFullScreenPopup.visible)
            nestedFullScreenPopup.closePopup(false)
    }

    // ---- Layout ----

    Text {
        id: header
        objectName: "editProductHeader"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
        text: editProduct.product !== null ? editProduct.product.name : ""
        textFormat: Text.PlainText
        color: "#2B2B2B"
        font.pixelSize: 30
        font.bold: true
    }

    Column {
        id: fieldColumn
        anchors { left: parent.left; top: header.bottom; leftMargin: 40; topMargin: 20 }
        spacing: 14
        Repeater {
            model: editProduct.fields
            delegate: Column {
                spacing: 4
                Text { text: modelData.title; color: "#4A4642"; font.pixelSize: 20 }
                Rectangle {
                    objectName: modelData.name + "Field"
                    width: 640; height: 54; radius: 6
                    color: "#F7F5F2"
                    border.color: "#8A8279"; border.width: 2
                    Text {
                        objectName: modelData.name + "Value"
                        anchors { left: parent.left; leftMargin: 14; right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                        text: editProduct.product !== null ? editProduct.product[modelData.property] : ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: "#2B2B2B"
                        font.pixelSize: 24
                    }
                    MouseArea { anchors.fill: parent; onClicked: editProduct.editField(modelData.name) }
                }
            }
        }
    }

    Column {
        anchors { left: fieldColumn.right; right: parent.right; top: header.bottom; leftMargin: 50; rightMargin: 40; topMargin: 20 }
        spacing: 14

        Text { text: qsTr("Product Type"); color: "#4A4642"; font.pixelSize: 20 }
        QuelmComboBox {
            id: categoryCombo
            objectName: "productTypeCombo"
            z: 2
            width: 420
            model: editProduct.products !== null ? editProduct.products.categoryList : []
            onSelectionChanged: editProduct.categoryChosen(index)
        }
        // Kept on the page for the products that use them; not shown.
        Text { visible: false; text: qsTr("Roast Profile") }
        QuelmComboBox {
            id: roastCombo
            objectName: "roastProfileCombo"
            visible: false
            model: editProduct.products !== null ? editProduct.products.roastProfileList : []
            onSelectionChanged: editProduct.roastChosen(index)
        }
        CheckboxCustom {
            objectName: "decafCheck"
            visible: false
            selected: editProduct.product !== null && editProduct.product.decaf
            onSelectionClicked: if (editProduct.product !== null) editProduct.product.decaf = selected
        }

        Text { text: qsTr("Product Image"); color: "#4A4642"; font.pixelSize: 20 }
        Rectangle {
            objectName: "productImageButton"
            width: 180; height: 180; radius: 8
            color: "#F7F5F2"
            border.color: "#8A8279"; border.width: 2
            Image {
                objectName: "productImage"
                anchors { fill: parent; margins: 10 }
                visible: editProduct.product !== null && editProduct.product.imagePath !== ""
                fillMode: Image.PreserveAspectFit
                source: visible ? editProduct.imageFolder + editProduct.product.imagePath : ""
            }
            Text {
                anchors.centerIn: parent
                width: parent.width - 12
                visible: editProduct.product === null || editProduct.product.imagePath === ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("[No Product Image]")
                color: "#2B2B2B"
                font.pixelSize: 18
            }
            MouseArea { anchors.fill: parent; onClicked: editProduct.openImageSelector() }
        }

        NavigationButton {
            objectName: "grinderCalibrationButton"
            visible: editProduct.isCoffee && editProduct.calibrationAvailable
            width: 320; height: 76
            buttonMaxFontPointSize: 22
            textOnButton: qsTr("Grinder Calibration")
            onClicked: editProduct.askCalibration()
        }
    }
}
