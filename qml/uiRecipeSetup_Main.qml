import QtQuick 2.12
import Password_c 1.0
import "Components"

// The recipe set-up screen: the recipe library (enable, new, delete, reset
// to defaults), the edit page of the current recipe (names, product, sizes,
// per-size coffee values within their limits, bold, leave room and finish
// rinse) and the "Beverages Offered" order. Leaving a tab or the screen with
// changes asks whether to save or discard them.
Screen {
    id: recipeSetup
    objectName: "uiRecipeSetup_Main"

    property int currentTab: 0
    property int pendingTarget: -1
    property bool leaving: false
    // Re-read the recipe properties after an edit (they notify through the recipe).
    property int refresh: 0
    readonly property var rc: typeof RecipeController !== "undefined" ? RecipeController : null
    readonly property var recipe: { refresh; return rc ? rc.currentRecipe : null }
    readonly property var recipes: { refresh; return rc ? rc.recipeModel : [] }
    readonly property var tabNames: [qsTr("Recipe Library"), qsTr("Edit Recipe"), qsTr("Beverages Offered")]
    readonly property var coffeeParameters: [
        { key: "GrindWeight", label: qsTr("Grind Weight"), list: "grindWeightCoffee", setter: "setGrindWeightCoffee", decimals: 1 },
        { key: "Dwell", label: qsTr("Dwell"), list: "dwellCoffee", setter: "setDwellCoffee", decimals: 0 },
        { key: "BrewRate", label: qsTr("Brew Rate"), list: "brewRateCoffee", setter: "setBrewRateCoffee", decimals: 0 }
    ]
    property var pendingParameter: null
    property int pendingSize: 0
    // The offered order as moved on the screen: its positions are written
    // on Save only; discarded, nothing was written.
    property var offeredShown: null
    readonly property bool offeredMoved: offeredShown !== null
    readonly property bool changesPending: offeredMoved || (rc !== null && rc.modified)

    // The current recipe's coffee view (a context property of the library).
    function coffeeView() { return typeof RecipeCoffee !== "undefined" ? RecipeCoffee : null }

    function modelModeFor(tab) { return tab === 2 ? 1 : 0 }   // set-up filtered on the offered tab

    function showTab(tab) {
        currentTab = tab
        if (rc)
            rc.setRecipeModelMode(modelModeFor(tab))
        refresh += 1
    }
    function requestTab(tab) {
        if (tab === currentTab)
            return
        if (changesPending)
            askToSave(tab)
        else
            showTab(tab)
    }
    function requestLeave() {
        if (changesPending)
            askToSave(-1)
        else
            leave()
    }
    function leave() {
        leaving = true
        if (rc)
            rc.setRecipeModelMode(0)
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN")
    }
    function askToSave(target) {
        pendingTarget = target
        genericDialogBox.titleBarColor = "yellow"
        genericDialogBox.buttonMode = genericDialogBox.modeSaveCancel
        genericDialogBox.eventDialogBox(qsTr("Values Modified"), qsTr("Would you like to Save your changes?"), "recipeSetupModified", true)
    }
    function afterAnswer() {
        if (pendingTarget < 0)
            leave()
        else
            showTab(pendingTarget)
    }
    function message(title, text) {
        genericDialogBox.titleBarColor = "red"
        genericDialogBox.buttonMode = genericDialogBox.modeOkCancel
        genericDialogBox.eventDialogBox(title, text, "recipeSetupMessage", false)
    }

    function saveChanges() {
        if (offeredShown !== null)
            rc.setBeveragesOfferedSortOrder(positions(offeredShown))
        rc.saveModified()
        rc.setRecipeModelMode(modelModeFor(currentTab))
        offeredShown = null
        refresh += 1
    }
    function discardChanges() {
        offeredShown = null
        rc.discardModified()
        refresh += 1
    }

    function onDialogAccepted(eventId) {
        if (eventId === "recipeSetupModified") {
            saveChanges()
            afterAnswer()
        } else if (eventId === "recipeSetupDelete") {
            rc.deleteRecipe(rc.currentRecipeIndex)
            refresh += 1
        } else if (eventId === "recipeSetupReset") {
            if (!rc.resetDefaultRecipes())
                message(qsTr("Reset Failed"), qsTr("The shipped default recipes are missing or hold no recipe. The recipes were not changed."))
            refresh += 1
        }
    }
    function onDialogCancelled() {
        if (genericDialogBox.eventId !== "recipeSetupModified")
            return
        discardChanges()
        afterAnswer()
    }

    // ---- library operations
    function askNewRecipe() {
        myKeyboardEntry.labelText = qsTr("Recipe Name:")
        myKeyboardEntry.txtObjName = "newRecipeName"
        myKeyboardEntry.txtInitValue = ""
        myKeyboardEntry.maximumCharLength = 24
        myKeyboardEntry.typeInput = myKeyboardEntry.type_TEXT
        myKeyboardEntry.show()
    }
    function editName(line) {
        if (!recipe)
            return
        myKeyboardEntry.labelText = line === 1 ? qsTr("Name Line 1:") : qsTr("Name Line 2:")
        myKeyboardEntry.txtObjName = line === 1 ? "recipeNameLine1" : "recipeNameLine2"
        myKeyboardEntry.txtInitValue = line === 1 ? recipe.nameLine1 : recipe.nameLine2
        myKeyboardEntry.maximumCharLength = 24
        myKeyboardEntry.typeInput = myKeyboardEntry.type_TEXT
        myKeyboardEntry.show()
    }
    function keyboardAccepted(objectName, text) {
        if (!rc)
            return
        if (objectName === "newRecipeName") {
            if (String(text).trim() === "")
                message(qsTr("Blank Recipe Name"), qsTr("Please enter a Recipe Name."))
            else if (rc.recipeNameInUse(text))
                message(qsTr("Duplicate Recipe Name"), qsTr("Please choose another name for the Recipe."))
            else
                rc.newRecipe(text)
            refresh += 1
        } else if (objectName === "recipeNameLine1" && recipe) {
            if (text !== recipe.nameLine1 && rc.recipeNameInUse(text + (recipe.nameLine2 !== "" ? "<br>" + recipe.nameLine2 : "")))
                message(qsTr("Duplicate Recipe Name"), qsTr("Please choose another name for the Recipe."))
            else
                recipe.nameLine1 = text
            refresh += 1
        } else if (objectName === "recipeNameLine2" && recipe) {
            recipe.nameLine2 = text
            refresh += 1
        }
    }
    function askDelete() {
        if (!recipe)
            return
        if (rc.recipeIsOffered(recipe.recipeId)) {
            message(qsTr("Recipe in Use"), qsTr("This Recipe is being offered on the Beverages Offered screen and can not be deleted or disabled."))
            return
        }
        if (rc.recipeIsADefault(recipe.recipeId)) {
            message(qsTr("Default Recipe"), qsTr("This is a default supplied recipe and can not be deleted."))
            return
        }
        genericDialogBox.titleBarColor = "yellow"
        genericDialogBox.buttonMode = genericDialogBox.modeYesNo
        genericDialogBox.eventDialogBox(qsTr("Delete Recipe"),
                                        qsTr("Are you sure you want to delete and clear any statistics for Recipe: '") + recipe.name + "' ?",
                                        "recipeSetupDelete", true)
    }
    function askReset() {
        genericDialogBox.titleBarColor = "yellow"
        genericDialogBox.buttonMode = genericDialogBox.modeResetCancel
        genericDialogBox.eventDialogBox(qsTr("Reset Recipes"), qsTr("Reset the recipe library to the default recipes?"), "recipeSetupReset", true)
    }
    function toggleEnabled(r, filtered) {
        if (!rc.canChangeRecipeEnable(filtered, r.recipeId)) {
            message(qsTr("Error"), qsTr("There must be at least one active Recipe."))
            return
        }
        if (filtered)
            r.enabledUser = !r.enabledUser
        else
            r.enabled = !r.enabled
        refresh += 1
    }
    function toggleSize(size) {
        var on = recipe.sizeAvailable[size] === true
        if (on && !rc.canChangeSizeAvailable(false, size)) {
            message(qsTr("Error"), qsTr("There must be at least one size available for each Recipe."))
            return
        }
        recipe.setSizeAvailable(size, !on)
        recipe.setSizeAvailableUser(size, !on)
        refresh += 1
    }
    function editValue(parameter, size) {
        if (!recipe)
            return
        pendingParameter = parameter
        pendingSize = size
        myNumberPad.parameterID = parameter.key
        myNumberPad.parameterName = parameter.label
        myNumberPad.parameterMin = Number(rc.minMaxCoffeeRecipeValue(parameter.key, true))
        myNumberPad.parameterMax = Number(rc.minMaxCoffeeRecipeValue(parameter.key, false))
        myNumberPad.parameterFloat = parameter.decimals > 0
        myNumberPad.parameterPrecision = parameter.decimals
        myNumberPad.parameterValue = Number(coffeeView()[parameter.list][size])
        myNumberPad.parameterDigitsShown = ""
        myNumberPad.show()
    }
    function valueEntered(value) {
        if (!pendingParameter || !recipe)
            return
        coffeeView()[pendingParameter.setter](pendingSize, Number(value).toFixed(pendingParameter.decimals))
        pendingParameter = null
        refresh += 1
    }
    function positions(list) {
        var order = {}
        for (var i = 0; i < list.length; ++i)
            order[list[i].recipeId] = i + 1
        return order
    }
    function moveOffered(index, step) {
        var list = offeredShown !== null ? offeredShown.slice() : Array.prototype.slice.call(recipes)
        var target = index + step
        if (target < 0 || target >= list.length)
            return
        var moved = list[index]
        list[index] = list[target]
        list[target] = moved
        offeredShown = list
    }

    Component.onCompleted: {
        genericDialogBox.dialogAccepted.connect(onDialogAccepted)
        genericDialogBox.dialogCancelled.connect(onDialogCancelled)
        myKeyboardEntry.sigAccepted.connect(keyboardAccepted)
        myNumberPad.dataValueUpdated.connect(valueEntered)
        showTab(0)
    }
    Component.onDestruction: {
        genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)
        genericDialogBox.dialogCancelled.disconnect(onDialogCancelled)
        myKeyboardEntry.sigAccepted.disconnect(keyboardAccepted)
        myNumberPad.dataValueUpdated.disconnect(valueEntered)
        if (!leaving && rc && changesPending)
            discardChanges()
    }

    ScreenNavigationHeader {
        id: screenNavHeader
        currentScreenNameText: qsTr("Recipes")
        returnScreenNameText: qsTr("Back")
        returnScreen: "UI_SETUP_MAIN_SCREEN"
        returnScreenEnable: false
        onSignalBackArrowPressed: recipeSetup.requestLeave()
    }

    Row {
        id: tabRow
        anchors { left: parent.left; top: screenNavHeader.bottom; leftMargin: 10; topMargin: 8 }
        spacing: 6
        Repeater {
            model: recipeSetup.tabNames
            delegate: Rectangle {
                objectName: "recipeTab_" + index
                width: 300; height: 70; radius: 10
                color: index === recipeSetup.currentTab ? "#F7F5F2" : "#2A2622"
                border.color: "#C2B59B"; border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    color: index === recipeSetup.currentTab ? "#2B2B2B" : "white"
                    font.pixelSize: 22
                    font.bold: index === recipeSetup.currentTab
                }
                MouseArea { anchors.fill: parent; onClicked: recipeSetup.requestTab(index) }
            }
        }
    }

    Rectangle {
        id: area
        anchors { left: parent.left; right: parent.right; top: tabRow.bottom; bottom: footer.top; topMargin: 6 }
        color: "white"
        clip: true

        // ---- Recipe library
        Item {
            objectName: "libraryPage"
            anchors.fill: parent
            visible: recipeSetup.currentTab === 0
            ListView {
                id: libraryList
                objectName: "libraryList"
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 12 }
                width: 760
                spacing: 4
                clip: true
                model: recipeSetup.recipes
                delegate: Rectangle {
                    objectName: "libraryRow_" + index
                    width: libraryList.width; height: 64; radius: 6
                    color: recipeSetup.rc && index === recipeSetup.rc.currentRecipeIndex ? "#E8DFCF" : "#F4F1EC"
                    Text {
                        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                        text: modelData.name
                        font.pixelSize: 24
                        color: modelData.enabled ? "#2B2B2B" : "#9A948C"
                    }
                    MouseArea { anchors.fill: parent; onClicked: { recipeSetup.rc.currentRecipeIndex = index; recipeSetup.refresh += 1 } }
                    Rectangle {
                        objectName: "libraryEnable_" + index
                        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                        width: 120; height: 44; radius: 22
                        color: modelData.enabled ? "#5D7A4A" : "#B8B2AA"
                        Text { anchors.centerIn: parent; text: modelData.enabled ? qsTr("On") : qsTr("Off"); color: "white"; font.pixelSize: 20 }
                        MouseArea { anchors.fill: parent; onClicked: recipeSetup.toggleEnabled(modelData, false) }
                    }
                }
            }
            Column {
                anchors { right: parent.right; top: parent.top; margins: 12 }
                spacing: 12
                NavigationButton { objectName: "bNewRecipe"; width: 300; height: 70; textOnButton: qsTr("New Recipe"); onClicked: recipeSetup.askNewRecipe() }
                NavigationButton { objectName: "bDeleteRecipe"; width: 300; height: 70; textOnButton: qsTr("Delete Recipe"); onClicked: recipeSetup.askDelete() }
                NavigationButton { objectName: "bResetRecipes"; width: 300; height: 70; textOnButton: qsTr("Reset to Defaults"); onClicked: recipeSetup.askReset() }
                NavigationButton { objectName: "bExportRecipe"; width: 300; height: 70; textOnButton: qsTr("Export Recipe"); onClicked: exportPanel.open() }
                NavigationButton { objectName: "bImportRecipe"; width: 300; height: 70; textOnButton: qsTr("Import Recipe"); onClicked: importPanel.open() }
            }
        }

        // ---- Edit page of the current recipe
        Item {
            objectName: "editPage"
            anchors.fill: parent
            visible: recipeSetup.currentTab === 1
            Column {
                anchors { fill: parent; margins: 14 }
                spacing: 10
                Row {
                    spacing: 12
                    Text { text: qsTr("Name:"); font.pixelSize: 24; width: 200 }
                    Rectangle {
                        objectName: "nameLine1Box"
                        width: 360; height: 50; border.color: "#8A8279"; radius: 6
                        Text { objectName: "nameLine1Value"; anchors.centerIn: parent; font.pixelSize: 22; text: recipeSetup.recipe ? recipeSetup.recipe.nameLine1 : "" }
                        MouseArea { anchors.fill: parent; onClicked: recipeSetup.editName(1) }
                    }
                    Rectangle {
                        objectName: "nameLine2Box"
                        width: 360; height: 50; border.color: "#8A8279"; radius: 6
                        Text { anchors.centerIn: parent; font.pixelSize: 22; text: recipeSetup.recipe ? recipeSetup.recipe.nameLine2 : "" }
                        MouseArea { anchors.fill: parent; onClicked: recipeSetup.editName(2) }
                    }
                }
                Row {
                    spacing: 12
                    Text { text: qsTr("Product:"); font.pixelSize: 24; width: 200 }
                    Repeater {
                        model: typeof ProductController !== "undefined" ? ProductController.productModel : []
                        delegate: Rectangle {
                            objectName: "product_" + index
                            width: 170; height: 50; radius: 6
                            color: recipeSetup.recipe && recipeSetup.recipe.productIdRef === modelData.productId ? "#C2B59B" : "#F4F1EC"
                            // Long names (in French) take two lines, smaller if need be.
                            Text {
                                anchors { fill: parent; margins: 4 }
                                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                                wrapMode: Text.WordWrap; fontSizeMode: Text.Fit; minimumPixelSize: 11
                                text: modelData.name; font.pixelSize: 18
                            }
                            MouseArea { anchors.fill: parent; onClicked: { recipeSetup.recipe.productIdRef = modelData.productId; recipeSetup.refresh += 1 } }
                        }
                    }
                }
                Row {
                    spacing: 12
                    Text { text: qsTr("Sizes:"); font.pixelSize: 24; width: 200 }
                    Repeater {
                        model: 5
                        delegate: Rectangle {
                            objectName: "size_" + index
                            width: 170; height: 50; radius: 6
                            color: recipeSetup.recipe && recipeSetup.recipe.sizeAvailable[index] === true ? "#5D7A4A" : "#B8B2AA"
                            Text { anchors.centerIn: parent; color: "white"; font.pixelSize: 18; text: recipeSetup.recipe ? recipeSetup.recipe.sizeLabel[index] : "" }
                            MouseArea { anchors.fill: parent; onClicked: recipeSetup.toggleSize(index) }
                        }
                    }
                }
                Repeater {
                    model: recipeSetup.coffeeParameters
                    delegate: Row {
                        property var parameter: modelData
                        spacing: 12
                        Text { text: parameter.label; font.pixelSize: 22; width: 200 }
                        Repeater {
                            model: 5
                            delegate: Rectangle {
                                objectName: "value_" + parameter.key + "_" + index
                                width: 170; height: 46; radius: 6; border.color: "#8A8279"
                                Text {
                                    anchors.centerIn: parent; font.pixelSize: 20
                                    text: { recipeSetup.refresh; var c = recipeSetup.coffeeView(); return recipeSetup.recipe && c ? String(c[parameter.list][index]) : "" }
                                }
                                MouseArea { anchors.fill: parent; onClicked: recipeSetup.editValue(parameter, index) }
                            }
                        }
                    }
                }
                Row {
                    spacing: 12
                    Repeater {
                        model: [
                            { name: "bold", label: qsTr("Bold"), shown: recipeSetup.rc && recipeSetup.rc.boldAvailableToRecipes },
                            { name: "leaveRoom", label: qsTr("Leave Room"), shown: recipeSetup.rc && recipeSetup.rc.leaveRoomAvailableToRecipes },
                            { name: "finishRinse", label: qsTr("Finish Rinse"), shown: recipeSetup.rc && recipeSetup.rc.finishRinseAvailableToRecipes }
                        ]
                        delegate: Rectangle {
                            objectName: "option_" + modelData.name
                            visible: modelData.shown === true
                            width: 250; height: 50; radius: 6
                            readonly property bool on: { recipeSetup.refresh; return recipeSetup.recipe ? recipeSetup.recipe[modelData.name + "Enabled"] === true : false }
                            color: on ? "#5D7A4A" : "#B8B2AA"
                            Text { anchors.centerIn: parent; color: "white"; font.pixelSize: 20; text: modelData.label }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: { recipeSetup.recipe[modelData.name + "Enabled"] = !parent.on; recipeSetup.refresh += 1 }
                            }
                        }
                    }
                }
            }
        }

        // ---- Beverages Offered order
        Item {
            objectName: "offeredPage"
            anchors.fill: parent
            visible: recipeSetup.currentTab === 2
            ListView {
                id: offeredList
                objectName: "offeredList"
                anchors { fill: parent; margins: 12 }
                spacing: 4
                model: recipeSetup.currentTab !== 2 ? [] : recipeSetup.offeredShown !== null ? recipeSetup.offeredShown : recipeSetup.recipes
                delegate: Rectangle {
                    objectName: "offeredRow_" + index
                    width: offeredList.width; height: 64; radius: 6; color: "#F4F1EC"
                    Text {
                        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                        text: (index + 1) + ".  " + modelData.name
                        font.pixelSize: 24
                    }
                    Row {
                        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                        spacing: 10
                        Rectangle {
                            objectName: "offeredUser_" + index
                            width: 120; height: 44; radius: 22
                            color: modelData.enabledUser ? "#5D7A4A" : "#B8B2AA"
                            Text { anchors.centerIn: parent; text: modelData.enabledUser ? qsTr("On") : qsTr("Off"); color: "white"; font.pixelSize: 20 }
                            MouseArea { anchors.fill: parent; onClicked: recipeSetup.toggleEnabled(modelData, true) }
                        }
                        NavigationButton { objectName: "offeredUp_" + index; width: 80; height: 44; textOnButton: "▲"; onClicked: recipeSetup.moveOffered(index, -1) }
                        NavigationButton { objectName: "offeredDown_" + index; width: 80; height: 44; textOnButton: "▼"; onClicked: recipeSetup.moveOffered(index, 1) }
                    }
                }
            }
        }
    }

    Rectangle {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 90
        color: "#1A1A1A"
        NavigationButton {
            objectName: "bSave"
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: 220; height: 70
            enabled: recipeSetup.changesPending
            color: "#C2B59B"
            borderColor: "#C2B59B"
            textColor: "#1A1A1A"
            boldText: true
            textOnButton: qsTr("Save")
            onClicked: recipeSetup.saveChanges()
        }
    }

    // The recipe export screen and the import panel, over the whole screen.
    RecipeExportPanel {
        id: exportPanel
        anchors.fill: parent
        rc: recipeSetup.rc
        onClosed: recipeSetup.refresh += 1
    }
    RecipeImportPanel {
        id: importPanel
        anchors.fill: parent
        rc: recipeSetup.rc
        onClosed: recipeSetup.refresh += 1
    }
}
