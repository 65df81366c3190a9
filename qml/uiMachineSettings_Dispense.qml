// The "Dispense" tab of the machine-settings menu (offered while lighting
// control is enabled): the cup-lighting combination. A choice goes to
// ControlBoard's lightingSelection, which switches the cup lights at once;
// the menu's save and cancel controls call machSettingsDispenseSave /
// DiscardModified.
import QtQuick 2.12
import "Components"

Rectangle {
    id: page
    objectName: "uiMachineSettings_Dispense"
    width: 1280
    height: 640
    color: "#ffffff"

    readonly property var combinations: ControlBoard.lightingCombinations
    readonly property int selection: ControlBoard.lightingSelection

    // The shipped names are shown in the display's language; names set
    // from the cloud are shown as they are.
    function shownName(name) {
        if (name === "OFF")
            return qsTr("OFF")
        if (name === "ON")
            return qsTr("ON")
        return name
    }

    Text {
        id: title
        x: 40; y: 24
        text: qsTr("Cup lighting")
        font.pixelSize: 26
        font.bold: true
        color: "#333333"
    }

    Text {
        id: label
        x: 40
        anchors.top: title.bottom
        anchors.topMargin: 30
        text: qsTr("Lighting Combination:")
        font.pixelSize: 22
        color: "#333333"
    }

    Flow {
        id: choices
        x: 80
        width: page.width - 120
        anchors.top: label.bottom
        anchors.topMargin: 20
        spacing: 24
        Repeater {
            model: page.combinations
            QuelmRadioButton {
                objectName: "lighting_" + index
                text: page.shownName(modelData)
                labelColor: "#333333"
                showHighlight: true
                checked: index === page.selection
                onClicked: {
                    ControlBoard.lightingSelection = index
                    // The button checks itself on a touch; the model decides.
                    checked = Qt.binding(function() { return index === page.selection })
                }
            }
        }
    }

    Text {
        objectName: "selectedText"
        x: 40
        anchors.top: choices.bottom
        anchors.topMargin: 30
        text: qsTr("Selected: %1").arg(page.selection >= 0 && page.selection < page.combinations.length
                                      ? page.shownName(page.combinations[page.selection]) : "")
        font.pixelSize: 18
        font.italic: true
        color: "#666666"
    }
}
