import QtQuick 2.12

// The strip below a library list: the selected item's name, and the "New"
// and "Reset" actions of the list, each shown only where the access rules
// of the screen allow it.
Rectangle {
    id: strip
    objectName: "editStrip"
    height: 84
    color: "#2A2622"

    property bool canReset: false
    property bool canAddNewItems: false
    property string selectedItemName: ""
    property string itemType: ""

    signal newItem()
    signal resetList()

    Text {
        objectName: "editStripSelected"
        anchors { left: parent.left; leftMargin: 20; right: buttons.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
        text: qsTr("Selected %1:").arg(strip.itemType) + "  " + strip.selectedItemName
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: "white"
        font.pixelSize: 22
    }

    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: 14
        NavigationButton {
            objectName: "editStripNew"
            visible: strip.canAddNewItems
            width: 250; height: 64
            buttonMaxFontPointSize: 22
            textOnButton: qsTr("New %1").arg(strip.itemType)
            onClicked: strip.newItem()
        }
        NavigationButton {
            objectName: "editStripReset"
            visible: strip.canReset
            width: 250; height: 64
            buttonMaxFontPointSize: 22
            textOnButton: qsTr("Reset To Defaults")
            onClicked: strip.resetList()
        }
    }
}
