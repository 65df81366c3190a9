// The card-reader page of the machine settings: switches the card reader
// on or off (into Vending's pending copy; the machine-settings frame saves
// or discards it) and shows what the reader reported while it is switched on.
import QtQuick 2.12
import "Components"

Rectangle {
    id: page
    objectName: "uiMachineSettings_Vending"
    width: 1280
    height: 640
    color: "white"

    readonly property bool hasVending: typeof Vending !== "undefined"
    readonly property int fontSize: 20
    readonly property color textColor: "#333333"

    function enableChanged(checked) {
        if (!hasVending)
            return
        Vending.enable(checked)
        // The frame that hosts this page enables its save button.
        if (typeof loaderUiMachineSettingsMain !== "undefined" && loaderUiMachineSettingsMain)
            loaderUiMachineSettingsMain.saveButtonEnabled = true
    }

    QuelmCheckBox {
        id: enableBox
        objectName: "vendingEnabled"
        x: 40; y: 40
        text: qsTr("Vending Enabled")
        labelPixelSize: 24
        labelColor: page.textColor
        Component.onCompleted: checked = page.hasVending && Vending.enableGet()
        onCheckBoxClicked: page.enableChanged(checked)
    }

    Text {
        id: note
        objectName: "vendingNote"
        anchors { left: enableBox.left; right: parent.right; rightMargin: 40; top: enableBox.bottom }
        anchors.topMargin: (typeof LocaleClass !== "undefined" && LocaleClass.localeName === "en_US" ? -25 : -15) + 60
        height: 125
        text: qsTr("Note:  Ensure the vending kit is installed before trying to enable this feature.") + "\n"
              + qsTr("Once the kit is installed and this checkbox is enabled, the information below will auto populate if a successful connection to the vending card reader is established.")
        wrapMode: Text.WordWrap
        fontSizeMode: Text.VerticalFit
        font.italic: true
        font.pixelSize: 18
        color: page.textColor
    }

    Column {
        anchors { left: enableBox.left; top: note.bottom; topMargin: 20 }
        spacing: 14
        Repeater {
            model: [
                { name: "readerSerialNumber", label: qsTr("Serial Number:  ") },
                { name: "readerSoftwareVersion", label: qsTr("Software Version:  ") },
                { name: "readerManufacturerCode", label: qsTr("Manufacturer Code:  ") },
                { name: "readerModelNumber", label: qsTr("Model Number:  ") }
            ]
            delegate: Row {
                Text {
                    width: 320
                    horizontalAlignment: Text.AlignRight
                    text: modelData.label
                    font.pixelSize: page.fontSize
                    color: page.textColor
                }
                Text {
                    objectName: modelData.name + "Value"
                    text: enableBox.checked && page.hasVending ? Vending[modelData.name] : ""
                    font.pixelSize: page.fontSize
                    font.bold: true
                    color: page.textColor
                }
            }
        }
    }
}
