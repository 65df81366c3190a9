import QtQuick 2.12
import RecipeEnums 1.0
import "Components"

// The product library page of the product setup screen: one row per product
// with its Delete button, picture, name and description. A touch on a row
// opens the product editor; the setup screen's edit strip adds a product
// (named on the keyboard, then edited) or resets the products and recipes
// to the shipped defaults.
Item {
    id: productLib
    objectName: "uiProductSetup_ProductLib"

    // The product setup screen, which holds the access rules.
    property var productSetup: null
    readonly property bool hideDisabledItems: productSetup !== null && productSetup.hideDisabledItems === true
    readonly property bool canAddNewOrDelete: productSetup !== null && productSetup.canAddNewOrDelete === true
    readonly property bool canReset: productSetup !== null && productSetup.canReset === true

    readonly property var products: typeof ProductController !== "undefined" ? ProductController : null
    readonly property var recipes: typeof RecipeController !== "undefined" ? RecipeController : null
    readonly property int rowHeight: 120
    readonly property int rowSpacing: 10

    // A product being added: its name and id, kept until its editor closes.
    property string addingName: ""
    property string addingId: ""
    readonly property bool additionInProgress: addingName !== ""
    // Set while the list is placed on the current product on opening.
    property bool positioning: true
    // Rebuilds of the list (for anyone watching them happen).
    property int rebuildCount: 0

    function currentName() {
        var p = products !== null ? products.currentProduct : null
        return p ? p.name : ""
    }

    function message(title, text, eventId) {
        genericDialogBox.titleBarColor = "red"
        genericDialogBox.buttonMode = genericDialogBox.modeOkCancel
        genericDialogBox.eventDialogBox(title, text, eventId, false)
    }

    function rebuildList() {
        positioning = true
        productList.model = []
        productList.model = products !== null ? products.productModel : []
        showCurrent()
        positioning = false
        rebuildCount += 1
    }
    function showCurrent() {
        if (products === null)
            return
        var index = products.currentProductIndex
        if (index >= 0 && index < productList.count) {
            productList.currentIndex = index
            productList.positionViewAtIndex(index, ListView.Contain)
        }
    }
    function selectRow(index) {
        productList.currentIndex = index
        if (products !== null)
            products.currentProductIndex = index
    }

    // ---- Editor ----

    function openEditor(title, withCancel) {
        qmlRoot.disableIdleTimer()
        fullScreenPopup.timeoutActive = false
        fullScreenPopup.enableButtons()
        fullScreenPopup.btnCancelVisible = withCancel
        editorListener.listen()
        fullScreenPopup.showPopup(title, "../uiEditProduct.qml", fullScreenPopup.productEditor)
    }
    function editRow(index) {
        selectRow(index)
        openEditor(qsTr("Editing") + " " + currentName(), true)
    }
    PopupListener {
        id: editorListener
        onAccepted: productLib.editorClosed(true)
        onCancelled: productLib.editorClosed(false)
    }
    function editorClosed(accepted) {
        if (additionInProgress) {
            if (accepted) {
                rebuildTimer.restart()
            } else if (products !== null) {
                // The product just added goes again, found by its id
                // wherever the list has put it.
                var index = products.productIndexFromId(addingId)
                if (index >= 0)
                    products.deleteProduct(index)
            }
            addingName = ""
            addingId = ""
        }
        qmlRoot.enableIdleTimer()
    }

    Timer {
        id: rebuildTimer
        interval: 100
        onTriggered: productLib.rebuildList()
    }

    // ---- Add ----

    function addNewProduct() {
        if (!canAddNewOrDelete)
            return
        myKeyboardEntry.labelText = qsTr("Enter New Product Name:")
        myKeyboardEntry.txtObjName = "newProductName"
        myKeyboardEntry.txtInitValue = ""
        myKeyboardEntry.maximumCharLength = 24
        myKeyboardEntry.largeTextBox = false
        myKeyboardEntry.typeInput = myKeyboardEntry.type_TEXT
        myKeyboardEntry.show()
    }
    function keyboardAccepted(objectName, text) {
        if (objectName !== "newProductName" || products === null)
            return
        if (String(text).trim() === "") {
            message(qsTr("Blank Product Name"), qsTr("Please enter a Product Name."), "blankProductName")
        } else if (products.productNameInUse(text)) {
            message(qsTr("Duplicate Product Name"), qsTr("Please choose another name for the Product."), "duplicateProductName")
        } else {
            addingName = text
            products.newProduct(text)
        }
    }
    function productAdded() {
        // Only the product this page asked for opens the editor.
        if (!additionInProgress || addingId !== "" || products === null)
            return
        addingId = products.productIdFromName(addingName)
        var index = products.productIndexFromId(addingId)
        if (index >= 0)
            products.currentProductIndex = index
        rebuildList()
        openEditor(qsTr("Editing Product"), false)
    }

    // ---- Delete ----

    function askDelete(index) {
        selectRow(index)
        var p = products !== null ? products.currentProduct : null
        if (!p)
            return
        if (recipes !== null && recipes.productIsReferenced(p.productId)) {
            message(qsTr("Product in Use"), qsTr("This Product is being used by a Recipe and can not be deleted."), "productInUsePrompt")
        } else if (products.productIsADefault(p.productId)) {
            message(qsTr("Default Product"), qsTr("This is a default supplied product and can not be deleted."), "defaultproductPrompt")
        } else {
            genericDialogBox.titleBarColor = "yellow"
            genericDialogBox.buttonMode = genericDialogBox.modeYesNo
            genericDialogBox.eventDialogBox(qsTr("Delete Product "), qsTr("Are you sure you want to delete Product: '") + p.name + "' ?",
                                            "deleteProduct", true)
        }
    }

    // ---- Reset ----

    function askResetProducts() {
        if (!canReset)
            return
        genericDialogBox.titleBarColor = "yellow"
        genericDialogBox.buttonMode = genericDialogBox.modeResetCancel
        genericDialogBox.eventDialogBox(qsTr("Reset Products"),
                                        qsTr("Reset the products and the recipes to the shipped defaults?"), "resetProducts", true)
    }
    function resetProducts() {
        // The recipes follow only shipped products: when these cannot be
        // put back, the recipes stay as well.
        var failed = products !== null && !products.resetDefaultProducts()
        if (!failed && recipes !== null && !recipes.resetDefaultRecipes())
            failed = true
        rebuildList()
        if (failed)
            message(qsTr("Reset Failed"), qsTr("The shipped default products or recipes are missing or empty. What they would replace was not changed."),
                    "resetFailedPrompt")
    }

    function onDialogAccepted(eventId) {
        if (eventId === "deleteProduct" && products !== null)
            products.deleteProduct(products.currentProductIndex)
        else if (eventId === "resetProducts")
            resetProducts()
    }

    Component.onCompleted: {
        if (recipes !== null)
            recipes.setRecipeModelMode(RecipeEnums.RECIPE_MODEL_SETUP_ALL)
        fullScreenPopup.enableButtons()
        fullScreenPopup.btnCancelVisible = true
        genericDialogBox.dialogAccepted.connect(onDialogAccepted)
        myKeyboardEntry.sigAccepted.connect(keyboardAccepted)
        if (products !== null) {
            products.productAdded.connect(productAdded)
            products.changesDiscarded.connect(rebuildList)
            products.productDeleted.connect(rebuildList)
        }
        rebuildList()
    }
    Component.onDestruction: {
        genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)
        myKeyboardEntry.sigAccepted.disconnect(keyboardAccepted)
        if (products !== null) {
            products.productAdded.disconnect(productAdded)
            products.changesDiscarded.disconnect(rebuildList)
            products.productDeleted.disconnect(rebuildList)
        }
        // An editor still open when the page goes closes as cancelled, so a
        // product being added does not stay behind half made.
        if (fullScreenPopup.visible && fullScreenPopup.popupType === fullScreenPopup.productEditor)
            fullScreenPopup.closePopup(false)
    }

    ListView {
        id: productList
        objectName: "productList"
        anchors { left: parent.left; right: arrows.left; top: parent.top; bottom: parent.bottom; margins: 12 }
        spacing: productLib.rowSpacing
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        highlightFollowsCurrentItem: false
        onCurrentIndexChanged: {
            if (!productLib.positioning && productLib.products !== null && currentIndex >= 0)
                productLib.products.currentProductIndex = currentIndex
        }
        delegate: Rectangle {
            objectName: "productRow_" + index
            width: productList.width
            height: productLib.rowHeight
            radius: 6
            color: "#F7F5F2"
            border.color: index === productList.currentIndex ? "blue" : "black"
            border.width: index === productList.currentIndex ? 3 : 2

            MouseArea {
                anchors.fill: parent
                onClicked: productLib.editRow(index)
            }

            NavigationButton {
                id: deleteButton
                objectName: "productDelete_" + index
                anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                width: 150; height: 70
                visible: !productLib.hideDisabledItems
                enabled: productLib.canAddNewOrDelete && productList.count > 1
                opacity: enabled ? 1.0 : 0.4
                color: "#8C2B1F"
                borderColor: "#8C2B1F"
                buttonMaxFontPointSize: 22
                textOnButton: qsTr("Delete")
                onClicked: productLib.askDelete(index)
            }
            Item {
                id: picture
                anchors { left: deleteButton.right; leftMargin: 20; verticalCenter: parent.verticalCenter }
                width: 100; height: 100
                Image {
                    anchors.fill: parent
                    visible: modelData.imagePath !== ""
                    fillMode: Image.PreserveAspectFit
                    source: modelData.imagePath !== "" && typeof AppPaths !== "undefined"
                            ? AppPaths.contentImagesProductsWorkingUrl + modelData.imagePath : ""
                }
            }
            Text {
                objectName: "productName_" + index
                anchors { left: picture.right; leftMargin: 20; verticalCenter: parent.verticalCenter }
                width: 330
                textFormat: Text.RichText
                // Each line escaped on its own, joined by a line break.
                text: qmlRoot.formatRegisteredTrademark(modelData.nameLine1)
                      + (modelData.nameLine2 !== "" ? "<br>" + qmlRoot.formatRegisteredTrademark(modelData.nameLine2) : "")
                color: "#2B2B2B"
                font.pixelSize: 26
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Column {
                anchors { left: picture.right; leftMargin: 370; right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                spacing: 6
                Text { width: parent.width; text: modelData.description; color: "#4A4642"; font.pixelSize: 20; elide: Text.ElideRight }
                Text { width: parent.width; text: modelData.description2; color: "#4A4642"; font.pixelSize: 20; elide: Text.ElideRight }
            }
        }
    }

    // One row up or down per touch, shown while the list reaches past its frame.
    Column {
        id: arrows
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 90
        spacing: 30
        readonly property int step: productLib.rowHeight + productLib.rowSpacing
        NavigationButton {
            objectName: "productListUp"
            width: 90; height: 90
            visible: productList.contentHeight > productList.height && !productList.atYBeginning
            textOnButton: "▲"
            onClicked: productList.contentY = Math.max(productList.originY, productList.contentY - arrows.step)
        }
        NavigationButton {
            objectName: "productListDown"
            width: 90; height: 90
            visible: productList.contentHeight > productList.height && !productList.atYEnd
            textOnButton: "▼"
            onClicked: productList.contentY = Math.min(productList.originY + productList.contentHeight - productList.height,
                                                       productList.contentY + arrows.step)
        }
    }
}
