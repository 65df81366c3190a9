import QtQuick 2.12

// The content pages of "Your Brand" (adding, importing, exporting and
// resetting content) work on the USB stick; until the USB storage service is
// part of the program they show this note.
Item {
    id: contentNote
    objectName: "uiCustomizeUI_ContentNote"

    function keep() {}
    function discard() {}

    Text {
        objectName: "contentNoteText"
        anchors.centerIn: parent
        width: parent.width - 120
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Content from a USB stick is not available in this software version.")
        color: "#2B2B2B"
        font.pixelSize: 26
    }
}
