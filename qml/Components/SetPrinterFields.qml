// The print-fields popup of the Barcode tab: which fields a receipt prints,
// and the machine information and the two instruction lines in the current
// language (each line back to its default with its reset button). Every
// change goes into the printer's pending settings; the popup's OK keeps
// them with the machine-settings Save, its Cancel drops them.
import QtQuick 2.12

Rectangle {
    id: setPrinterFields
    objectName: "SetPrinterFields"
    width: 1280
    height: 520
    color: "white"

    property string editing: ""

    function edit(name, label, value) {
        editing = name
        myKeyboardEntry.typeInput = myKeyboardEntry.type_TEXT
        myKeyboardEntry.maximumCharLength = 48
        myKeyboardEntry.labelText = label
        myKeyboardEntry.txtObjName = name
        myKeyboardEntry.txtInitValue = value
        myKeyboardEntry.largeTextBox = false
        myKeyboardEntry.sigAccepted.connect(onTextAccepted)
        myKeyboardEntry.sigCancelled.connect(onTextCancelled)
        myKeyboardEntry.show()
    }
    function onTextCancelled() {
        myKeyboardEntry.sigAccepted.disconnect(onTextAccepted)
        myKeyboardEntry.sigCancelled.disconnect(onTextCancelled)
        editing = ""
    }
    function onTextAccepted(objName, text) {
        var name = editing
        onTextCancelled()
        if (objName !== name)
            return
        if (name === "machineInfo")
            BarcodePrinter.machineInfo = text
        else if (name === "instructions")
            BarcodePrinter.instructions = text
        else if (name === "instructionsLine2")
            BarcodePrinter.instructionsLine2 = text
    }
    Component.onDestruction: {
        if (editing !== "")
            onTextCancelled()
    }

    Column {
        x: 60; y: 20
        spacing: 14
        Repeater {
            model: [
                { name: "printRecipeName", text: qsTr("Recipe Name") },
                { name: "printRecipeSize", text: qsTr("Recipe Size") },
                { name: "printRecipePrice", text: qsTr("Recipe Price") },
                { name: "printDateTime", text: qsTr("Date and Time") },
                { name: "printMachineInfo", text: qsTr("Machine Information") },
                { name: "printInstructions", text: qsTr("Instructions") }
            ]
            delegate: Row {
                spacing: 12
                CheckboxCustom {
                    objectName: "cb_" + modelData.name
                    selected: BarcodePrinter[modelData.name] === true
                    onSelectionClicked: BarcodePrinter[modelData.name] = selected
                }
                Text { anchors.verticalCenter: parent.verticalCenter; text: modelData.text; font.pixelSize: 22; color: "black" }
            }
        }
    }

    Column {
        x: 520; y: 20
        spacing: 16
        Repeater {
            model: [
                { name: "machineInfo", label: qsTr("Machine Information"), value: BarcodePrinter.machineInfo, reset: false, isDefault: true },
                { name: "instructions", label: qsTr("Instructions Line 1"), value: BarcodePrinter.instructions, reset: true,
                  isDefault: BarcodePrinter.isInstructionsDefault },
                { name: "instructionsLine2", label: qsTr("Instructions Line 2"), value: BarcodePrinter.instructionsLine2, reset: true,
                  isDefault: BarcodePrinter.isInstructionsLine2Default }
            ]
            delegate: Column {
                spacing: 4
                Text { text: modelData.label; font.pixelSize: 20; color: "black" }
                Row {
                    spacing: 10
                    Rectangle {
                        objectName: "field_" + modelData.name
                        width: 520; height: 44
                        border.color: "grey"
                        Text {
                            objectName: "value_" + modelData.name
                            anchors { fill: parent; leftMargin: 8 }
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            text: modelData.value
                            font.pixelSize: 20
                            color: "black"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: setPrinterFields.edit(modelData.name, modelData.label, modelData.value)
                        }
                    }
                    NavigationButton {
                        objectName: "reset_" + modelData.name
                        visible: modelData.reset
                        enabled: !modelData.isDefault
                        opacity: enabled ? 1 : 0.3
                        width: 150; height: 44
                        color: "transparent"
                        textColor: "black"
                        buttonMaxFontPointSize: 16
                        textOnButton: qsTr("Default")
                        onClicked: {
                            if (modelData.name === "instructions")
                                BarcodePrinter.resetInstructions()
                            else
                                BarcodePrinter.resetInstructionsLine2()
                        }
                    }
                }
            }
        }
    }
}
