// The "Barcode" tab of the machine-settings menu: the receipt printer
// switched on or off, its status and identity, a barcode id and a price for
// every recipe size, ids generated or cleared, the print fields, the id
// report exported to a USB stick and the id list printed. Printer settings
// and recipe edits stay pending until the menu's Save (or are dropped).
import QtQuick 2.12
import Password_c 1.0
import RecipeEnums 1.0
import "Components"

Rectangle {
    id: rectMachineSettingsBarcodePrinter
    objectName: "uiMachineSettings_Barcode"
    width: 1280
    height: 640
    color: "white"

    property int intStatusHeight: 24
    property int intDividerMargin: 24
    property int fontSize: 20
    // The enable box can be used on a board that carries the printer port.
    property bool boolBarcodeSupport: BarcodePrinter.hardwareCapable === true
    readonly property bool vendingMode: typeof Vending !== "undefined" && Vending !== null && Vending.enabled === true
    readonly property bool readOnlyPrice: Password.accessLevel <= Password_c.SERVICE
    property bool promptForPassword: false
    property string exportStatusMessage: ""
    property string exportStatusColor: "blue"
    readonly property bool printerEnabled: BarcodePrinter.enabled === true
    readonly property bool stickPresent: typeof USBStick !== "undefined" && USBStick !== null && USBStick.isUSBStickPresent === true
    readonly property var sizeTitles: [qsTr("Small Price:"), qsTr("Medium Price:"), qsTr("Large Price:"), qsTr("Extra Large Price:"), qsTr("Carafe Price:")]
    property var keyboardTarget: null

    function enableSave() {
        if (typeof machineSettings !== "undefined" && machineSettings.currentEntry !== null)
            machineSettings.enableSave()
    }
    function reloadPage() {
        if (typeof machineSettings !== "undefined")
            machineSettings.reloadCurrentTab()
    }
    function showDialog(color, mode, title, text, eventId) {
        rectPopupBackground.visible = true
        genericDialogBox.titleBarColor = color
        genericDialogBox.buttonMode = mode
        genericDialogBox.eventDialogBox(title, text, eventId, true)
    }
    function joinLists(a, b) {
        if (a !== "" && b !== "")
            return a + ", " + b
        return a + b
    }
    function infoAndInstructionCharacters() {
        var text = ""
        if (BarcodePrinter.printMachineInfo)
            text += BarcodePrinter.machineInfo
        if (BarcodePrinter.printInstructions)
            text += BarcodePrinter.instructions + BarcodePrinter.instructionsLine2
        return BarcodePrinter.checkUnprintableCharacters(text)
    }

    function onEnableClicked(selected) {
        BarcodePrinter.enable(selected)
        console.log("Barcode Printer Enabled: onSelectionClicked: " + selected)
        enableSave()
        if (!selected || !BarcodePrinter.printRecipeName)
            return
        var list = joinLists(BarcodePrinter.checkUnprintableRecipeNameCharacters(), infoAndInstructionCharacters())
        if (list !== "")
            showDialog("yellow", genericDialogBox.modeOkCancel, qsTr("Unprintable Characters"),
                       qsTr("Warning, the following characters in the active Recipe names, Machine Information, or Instructions are not supported when printing and will be ignored: ") + list,
                       "unprintableCharacters")
    }

    function exportIds() {
        var written = BarcodePrinter.exportBarcodeIds()
        var source = AppPaths.databaseUrl
        var destination = AppPaths.usbRootUrl + "barcodePrinterData/"
        console.log("makePathExist source " + source + " destination: " + destination)
        var copied = false
        if (written && USBStick.isUSBStickPresent && USBStick.makePathExist(source, destination))
            copied = USBStick.copyFile("BarcodePrinterData.csv", source, destination)
        if (copied) {
            exportStatusMessage = qsTr("SUCCESS \n \nExporting the Barcode ID data was Successful")
            exportStatusColor = "blue"
        } else {
            exportStatusMessage = qsTr("FAILURE! \n \nExporting the Barcode ID data Failed")
            exportStatusColor = "red"
        }
        tmrShowExportStatus.start()
    }

    function onDialogAccepted(eventId) {
        rectPopupBackground.visible = false
        switch (eventId) {
        case "clearBarcodeIds":
            BarcodePrinter.clearBarcodeIds()
            enableSave()
            reloadPage()
            break
        case "exportBarcodePrinterData":
            exportIds()
            break
        case "printBarcodePrinterData":
            BarcodePrinter.printBarcodeIds()
            break
        case "promptToSaveBeforeShowingPrinterFilterPopup":
            if (machineSettings.tabModified())
                machineSettings.saveAll()
            openPrintFields()
            break
        }
    }
    function onDialogCancelled() {
        rectPopupBackground.visible = false
        if (genericDialogBox.eventId === "promptToSaveBeforeShowingPrinterFilterPopup") {
            if (machineSettings.tabModified())
                machineSettings.discardAll()
            openPrintFields()
        }
    }

    function setPrintFields() {
        if (machineSettings.tabModified())
            showDialog("yellow", genericDialogBox.modeSaveCancel, qsTr("Values Modified"), qsTr("Would you like to Save your changes?"),
                       "promptToSaveBeforeShowingPrinterFilterPopup")
        else
            openPrintFields()
    }
    function openPrintFields() {
        fullScreenPopup.timeoutActive = false
        printFieldsListener.listen()
        fullScreenPopup.showPopup(qsTr("Set Printed Fields"), Qt.resolvedUrl("Components/SetPrinterFields.qml"), fullScreenPopup.setPrintFields)
        qmlRoot.disableIdleTimer()
        rectPopupBackground.visible = true
    }
    PopupListener {
        id: printFieldsListener
        onAccepted: rectMachineSettingsBarcodePrinter.onPrintFieldsAccepted()
        onCancelled: rectMachineSettingsBarcodePrinter.onPrintFieldsCancelled()
    }
    function closePrintFields() {
        qmlRoot.enableIdleTimer()
    }
    function onPrintFieldsAccepted() {
        closePrintFields()
        if (machineSettings.tabModified())
            machineSettings.saveAll()
        var list = infoAndInstructionCharacters()
        if (list !== "")
            showDialog("yellow", genericDialogBox.modeOkCancel, qsTr("Unprintable Characters"),
                       qsTr("Warning, the following characters in the Machine Information, or Instructions are not supported when printing and will be ignored: ") + list,
                       "unprintableCharacters")
        else
            rectPopupBackground.visible = false
    }
    function onPrintFieldsCancelled() {
        closePrintFields()
        if (machineSettings.tabModified())
            machineSettings.discardAll()
        rectPopupBackground.visible = false
        reloadPage()
    }

    function editId(recipe, size, label, current) {
        keyboardTarget = { recipe: recipe, size: size, name: "barcodeId_" + recipe.recipeId + "_" + size }
        myKeyboardEntry.typeInput = myKeyboardEntry.type_NUMBER
        myKeyboardEntry.maximumCharLength = 20
        myKeyboardEntry.labelText = recipe.name + " " + label + " " + qsTr("ID:")
        myKeyboardEntry.txtObjName = keyboardTarget.name
        myKeyboardEntry.txtInitValue = current
        myKeyboardEntry.largeTextBox = false
        myKeyboardEntry.sigAccepted.connect(onIdAccepted)
        myKeyboardEntry.sigCancelled.connect(onIdCancelled)
        myKeyboardEntry.show()
    }
    function onIdCancelled() {
        myKeyboardEntry.sigAccepted.disconnect(onIdAccepted)
        myKeyboardEntry.sigCancelled.disconnect(onIdCancelled)
        keyboardTarget = null
    }
    function onIdAccepted(objName, text) {
        var target = keyboardTarget
        onIdCancelled()
        if (target === null || objName !== target.name)
            return
        console.log(objName + " Id: " + text)
        if (!BarcodePrinter.idIsAcceptable(text)) {
            showDialog("red", genericDialogBox.modeOkCancel, qsTr("Recipe Barcode ID not valid"),
                       qsTr("Please enter a whole number from %1 to %2").arg(BarcodePrinter.minId).arg(BarcodePrinter.maxId), "idNotValid")
            return
        }
        if (BarcodePrinter.idIsAlreadyUsed(parseInt(text, 10))) {
            showDialog("red", genericDialogBox.modeOkCancel, qsTr("Recipe Barcode ID already in use"),
                       qsTr("Please select a unique Barcode ID for each Recipe/Size combination"), "idInUse")
            return
        }
        target.recipe.setBarcodeId(target.size, parseInt(text, 10))
        enableSave()
    }

    Component.onCompleted: {
        if (typeof RecipeController !== "undefined" && RecipeController !== null)
            RecipeController.setRecipeModelMode(RecipeEnums.RECIPE_MODEL_SETUP_ALL)
        Password.vendPricingPasswordCorrect = false
        genericDialogBox.dialogAccepted.connect(onDialogAccepted)
        genericDialogBox.dialogCancelled.connect(onDialogCancelled)
    }
    Component.onDestruction: {
        genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)
        genericDialogBox.dialogCancelled.disconnect(onDialogCancelled)
        if (keyboardTarget !== null)
            onIdCancelled()
    }

    Timer {
        id: tmrShowExportStatus
        interval: 10
        repeat: false
        onTriggered: showDialog(exportStatusColor, genericDialogBox.modeOkCancel, qsTr("Export Complete"), exportStatusMessage, "exportComplete")
    }

    // ---- top: enable box, buttons, identity

    Column {
        id: top
        x: 20; y: 10
        width: parent.width - 40
        spacing: 10

        Row {
            spacing: 20
            Rectangle {
                id: rectBarcodePrinterContainer
                objectName: "rectBarcodePrinterContainer"
                width: 520; height: 56
                color: "transparent"
                enabled: boolBarcodeSupport
                opacity: enabled ? 1 : 0.3
                CheckboxCustom {
                    id: cbBarcodePrinterEnabled
                    objectName: "cbBarcodePrinterEnabled"
                    anchors.verticalCenter: parent.verticalCenter
                    selected: BarcodePrinter.enabled
                    onSelectionClicked: rectMachineSettingsBarcodePrinter.onEnableClicked(selected)
                }
                Text {
                    objectName: "barcodePrinterEnabledText"
                    anchors { left: cbBarcodePrinterEnabled.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
                    text: qsTr("Barcode Printer Enabled")
                    font.pixelSize: fontSize
                    color: "black"
                }
            }
            Column {
                id: rowBarcodePrinterInfo
                objectName: "rowBarcodePrinterInfo"
                opacity: printerEnabled ? 1 : 0.3
                Repeater {
                    model: [
                        { label: qsTr("Status:  "), value: BarcodePrinter.printerStatusString, name: "printerStatus" },
                        { label: qsTr("Printer Model:  "), value: BarcodePrinter.printerModel, name: "printerModel" },
                        { label: qsTr("Serial Number:  "), value: BarcodePrinter.serialNumber, name: "printerSerialNumber" },
                        { label: qsTr("Firmware Version:  "), value: BarcodePrinter.firmwareVersion, name: "printerFirmware" }
                    ]
                    delegate: Row {
                        Text { text: modelData.label; font.pixelSize: 16; color: "black" }
                        Text { objectName: modelData.name + "Value"; text: modelData.value; font.pixelSize: 16; color: "black" }
                    }
                }
            }
        }

        Row {
            spacing: 12
            Item {
                width: 200; height: 56
                NavigationButton {
                    id: btnGenerateUniqueIds
                    objectName: "btnGenerateUniqueIds"
                    anchors.fill: parent
                    enabled: printerEnabled
                    opacity: enabled ? 1 : 0.3
                    color: startingId.pressed ? "lightgrey" : "transparent"
                    borderColor: startingId.pressed ? "grey" : "#C2B59B"
                    borderWidth: startingId.pressed ? 1 : 2
                    textColor: "black"
                    buttonMaxFontPointSize: 16
                    textOnButton: qsTr(" Generate Barcode ID's ")
                }
                // The number pad over the button takes the starting id.
                TextInputWNumberPad {
                    id: startingId
                    objectName: "startingBarcodeId"
                    anchors.fill: parent
                    opacity: 0.01
                    enabled: printerEnabled
                    numberPadObject: myNumberPad
                    dataName: qsTr("Starting Barcode ID")
                    dataValue: 0
                    dataMin: BarcodePrinter.minId
                    dataMax: BarcodePrinter.maxId
                    dataDigitsMax: 10
                    onDataValueEditComplete: {
                        console.log("New Starting Barcode Value Complete: value: " + value)
                        rectPopupBackground.visible = false
                        BarcodePrinter.generateUniqueIds(Math.round(value))
                        rectMachineSettingsBarcodePrinter.enableSave()
                        rectMachineSettingsBarcodePrinter.reloadPage()
                    }
                }
            }
            Repeater {
                model: [
                    { name: "btnClearIds", text: qsTr(" Clear Barcode ID's "), on: printerEnabled },
                    { name: "btnSetPrintFilters", text: qsTr(" Set Print Fields "), on: printerEnabled },
                    { name: "btnExportPrintData", text: qsTr(" Export Settings "), on: printerEnabled && stickPresent },
                    { name: "btnPrintPrintData", text: qsTr(" Print Settings "), on: printerEnabled && BarcodePrinter.printerOnline === true }
                ]
                delegate: NavigationButton {
                    objectName: modelData.name
                    width: 200; height: 56
                    enabled: modelData.on
                    opacity: enabled ? 1 : 0.3
                    color: "transparent"
                    textColor: "black"
                    buttonMaxFontPointSize: 16
                    textOnButton: modelData.text
                    onClicked: {
                        switch (modelData.name) {
                        case "btnClearIds":
                            showDialog("red", genericDialogBox.modeYesNo, qsTr("Clear Recipe Barcode ID's"),
                                       qsTr("This will clear all Recipe Barcode ID's and can not be undone once the Save button is activited. Continue?"),
                                       "clearBarcodeIds")
                            break
                        case "btnSetPrintFilters":
                            setPrintFields()
                            break
                        case "btnExportPrintData":
                            showDialog("yellow", genericDialogBox.modeOkCancel, qsTr("Export Barcode Data to USB Drive"),
                                       qsTr("The printer settings will be exported to a .csv file on the USB Stick."), "exportBarcodePrinterData")
                            break
                        case "btnPrintPrintData":
                            showDialog("yellow", genericDialogBox.modeOkCancel, qsTr("Print Barcode Data"),
                                       qsTr("The printer settings will be sent to the printer."), "printBarcodePrinterData")
                            break
                        }
                    }
                }
            }
        }
    }

    // ---- recipes: ids and prices per size

    ListView {
        id: listRecipes
        objectName: "listRecipes"
        anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: parent.bottom; margins: 20; topMargin: 40 }
        clip: true
        spacing: 10
        interactive: false
        model: typeof RecipeController !== "undefined" && RecipeController !== null ? RecipeController.recipeModel : []
        readonly property int entryHeight: 110
        readonly property bool longerThanView: count * (entryHeight + spacing) > height
        delegate: Rectangle {
            id: entry
            readonly property var recipe: modelData
            readonly property var sizeNames: recipe && recipe.icedBeverageEnabled ? CustomizeUI.sizeLabelsLine1Iced : CustomizeUI.sizeLabelsLine1Hot
            objectName: "recipeEntry_" + index
            width: listRecipes.width
            height: listRecipes.entryHeight
            color: "#F2F2F2"
            Text {
                id: recipeName
                objectName: "recipeName_" + index
                x: 10; y: 10
                width: 300
                wrapMode: Text.WordWrap
                text: recipe ? qmlRoot.formatRegisteredTrademark(recipe.name) : ""
                textFormat: Text.StyledText
                font.pixelSize: fontSize
                color: "black"
            }
            Column {
                x: 320; y: 38
                spacing: 16
                Text { text: qsTr("ID:"); font.pixelSize: 18; color: "black" }
                Text { text: qsTr("Price:"); font.pixelSize: 18; color: "black" }
            }
            Row {
                id: sizeRow
                x: 400; y: 4
                spacing: 10
                Repeater {
                    model: 5
                    delegate: Column {
                        readonly property int size: index
                        spacing: 4
                        Text {
                            width: 150
                            horizontalAlignment: Text.AlignHCenter
                            text: entry.sizeNames && entry.sizeNames.length > size ? entry.sizeNames[size] : ""
                            font.pixelSize: 16
                            color: printerEnabled ? "black" : "grey"
                        }
                        Rectangle {
                            objectName: "barcodeId_" + (entry.recipe ? entry.recipe.recipeId : "") + "_" + size
                            width: 150; height: 34
                            border.color: "grey"
                            color: "white"
                            readonly property string idText: entry.recipe ? String(entry.recipe.barcodeId[size]) : ""
                            Text {
                                anchors.centerIn: parent
                                text: parent.idText
                                font.pixelSize: 18
                                color: "black"
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: rectMachineSettingsBarcodePrinter.editId(entry.recipe, size, entry.sizeNames[size], parent.idText)
                            }
                        }
                        Row {
                            Text { text: "$"; font.pixelSize: 18; color: "black"; anchors.verticalCenter: parent.verticalCenter }
                            TextInputWNumberPad {
                                objectName: "price_" + (entry.recipe ? entry.recipe.recipeId : "") + "_" + size
                                width: 138; height: 34
                                fontSize: 18
                                textColor: "white"
                                numberPadObject: myNumberPad
                                dataFloat: true
                                dataPrecision: 2
                                dataName: sizeTitles[size]
                                dataValue: entry.recipe ? Number(entry.recipe.priceLabel[size]) : 0
                                dataMin: typeof Vending !== "undefined" && Vending !== null ? Number(Vending.minPrice.toFixed(2)) : 0
                                dataMax: typeof Vending !== "undefined" && Vending !== null ? Number(Vending.maxPrice.toFixed(2)) : 0
                                onDataValueEditComplete: {
                                    console.log("dataValue " + value)
                                    entry.recipe.setPriceLabel(size, value.toFixed(2))
                                    rectMachineSettingsBarcodePrinter.enableSave()
                                }
                            }
                        }
                    }
                }
            }
            // Prices cannot be edited at the service level while vending.
            MouseArea {
                id: rectReadOnlyPrice
                objectName: "rectReadOnlyPrice_" + index
                x: sizeRow.x; y: sizeRow.y + 70
                width: sizeRow.width; height: 40
                visible: vendingMode && readOnlyPrice
                onClicked: {
                    if (promptForPassword && readOnlyPrice)
                        rectVendPassword.visible = true
                }
            }
        }
    }

    Rectangle {
        objectName: "btnScrollUp"
        anchors { right: parent.right; rightMargin: 4; top: listRecipes.top }
        width: 40; height: 40; radius: 20; color: "#C2B59B"
        visible: listRecipes.longerThanView && !listRecipes.atYBeginning
        Text { anchors.centerIn: parent; text: "\u25B2"; font.pixelSize: 20 }
        MouseArea {
            anchors.fill: parent
            onClicked: listRecipes.contentY = Math.max(listRecipes.originY, listRecipes.contentY - (listRecipes.entryHeight + listRecipes.spacing))
        }
    }
    Rectangle {
        objectName: "btnScrollDown"
        anchors { right: parent.right; rightMargin: 4; bottom: listRecipes.bottom }
        width: 40; height: 40; radius: 20; color: "#C2B59B"
        visible: listRecipes.longerThanView && !listRecipes.atYEnd
        Text { anchors.centerIn: parent; text: "\u25BC"; font.pixelSize: 20 }
        MouseArea {
            anchors.fill: parent
            onClicked: listRecipes.contentY = Math.min(listRecipes.contentHeight - listRecipes.height + listRecipes.originY,
                                                       listRecipes.contentY + listRecipes.entryHeight + listRecipes.spacing)
        }
    }

    // The dimming layer under the page's dialogs and popup.
    Rectangle {
        id: rectPopupBackground
        objectName: "rectPopupBackground"
        anchors.fill: parent
        z: 50
        color: "#80000000"
        visible: false
        MouseArea { anchors.fill: parent }
    }

    // The vend-pricing password cover.
    Rectangle {
        id: rectVendPassword
        objectName: "rectVendPassword"
        anchors.fill: parent
        z: 40
        color: "#C0404040"
        visible: false
        MouseArea { anchors.fill: parent }
        PasswordKeypad {
            id: vendKeypad
            anchors.centerIn: parent
            onPasswordValueAvailable: {
                console.log("Value from Password component signal: " + passwordValue)
                Password.vendPricingPasswordEntered(passwordValue)
            }
            onPasswordExit: { vendKeypad.passwordClear = true; rectVendPassword.visible = false }
        }
        Connections {
            target: Password
            function onSignalVendPricingPasswordCorrectChanged() {
                if (Password.vendPricingPasswordCorrect) {
                    vendKeypad.passwordClear = true
                    rectVendPassword.visible = false
                }
            }
        }
    }
}
