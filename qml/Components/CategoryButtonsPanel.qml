import QtQuick 2.12

// A panel of one button per content category (the "Select" and "Advanced"
// panels of the import and export pages): dimmed and disabled without a
// stick, with the prompt to insert one, and the panel's note at the bottom.
// Each entry of `buttons` is { id, text, shown }; a press reports the entry.
Item {
    id: panel
    property bool stickPresent: false
    property string prompt: ""
    property string note: ""
    property string namePrefix: ""
    property var buttons: []

    signal chosen(var button)

    opacity: stickPresent ? 1 : 0.5
    enabled: stickPresent

    Text {
        id: promptText
        objectName: panel.namePrefix + "Prompt"
        width: parent.width
        wrapMode: Text.WordWrap
        text: panel.stickPresent ? "" : panel.prompt
        color: "#2B2B2B"
        font.pixelSize: 20
    }
    Flow {
        anchors { top: promptText.bottom; topMargin: 12; left: parent.left; right: parent.right }
        spacing: 12
        Repeater {
            model: panel.buttons
            NavigationButton {
                objectName: panel.namePrefix + modelData.id
                visible: modelData.shown
                width: 320; height: 72
                textOnButton: modelData.text
                onClicked: panel.chosen(modelData)
            }
        }
    }
    Text {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        wrapMode: Text.WordWrap
        text: qsTr("Note:") + "\n" + panel.note
        color: "#5A554F"
        font.pixelSize: 16
    }
}
