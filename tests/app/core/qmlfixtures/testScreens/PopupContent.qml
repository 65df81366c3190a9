import QtQuick 2.12

// Content of a pop-up, for the renderings.
Item {
    signal popupShown()
    signal killParent()
    property int saved: 0
    function saveChanges() { saved += 1 }
    Column {
        anchors.centerIn: parent
        spacing: 20
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "Export to USB"; font.pixelSize: 40; font.bold: true; color: "#2B2B2B" }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "Recipes, settings and pictures will be copied to the stick."; font.pixelSize: 26; color: "#5A554F" }
    }
}
