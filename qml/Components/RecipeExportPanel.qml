import QtQuick 2.12

// The recipe export screen, over the recipe library: the operator picks a
// recipe of the library list, which RecipeController stages and exports to
// the stick; the export mode's texts follow every sig_RecipeExportModeChange.
// Close is offered except while the export runs.
Rectangle {
    id: exportPanel
    objectName: "recipeExportPanel"
    color: "#F7F5F2"
    visible: false

    property var rc: null
    property bool started: false
    property int mode: 4
    readonly property bool running: started && (mode === 0 || mode === 1)
    readonly property var modeTexts: [
        [qsTr("Gathering Recipe Information"), qsTr("  PLEASE DO NOT REMOVE THE USB STICK...")],
        [qsTr("Writing Recipe Information to USB Stick."), qsTr(" PLEASE DO NOT REMOVE THE USB STICK...")],
        [qsTr("FAILURE!"), qsTr(" Export Recipe Failed to Prepare Recipe Data."), qsTr(" Make sure Recipe Exists and Try Again.")],
        [qsTr("FAILURE!"), qsTr(" Export Recipe Failed to Write USB Stick."), qsTr(" Make sure USB stick has been inserted.")],
        [qsTr("SUCCESS"), qsTr("Exporting Recipe Complete")]
    ]

    signal closed()

    function open() {
        started = false
        if (rc)
            mode = rc.recipeExportMode
        visible = true
    }
    function close() {
        visible = false
        closed()
    }
    function exportRecipe(index) {
        started = true
        rc.recipeExport(index)
    }

    Connections {
        target: exportPanel.rc
        function onSig_RecipeExportModeChange() { exportPanel.mode = exportPanel.rc.recipeExportMode }
    }
    MouseArea { anchors.fill: parent }   // nothing below is touched while open

    Text {
        id: heading
        objectName: "recipeExportHeading"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 24 }
        text: qsTr("Export Recipe")
        font.pixelSize: 34
        font.bold: true
        color: "#2B2B2B"
    }

    ListView {
        id: exportList
        objectName: "recipeExportList"
        visible: !exportPanel.started
        anchors { top: heading.bottom; bottom: closeButton.top; horizontalCenter: parent.horizontalCenter; margins: 20 }
        width: 760
        spacing: 4
        clip: true
        model: exportPanel.visible && exportPanel.rc ? exportPanel.rc.recipeModel : []
        delegate: Rectangle {
            objectName: "recipeExportRow_" + index
            width: exportList.width; height: 64; radius: 6
            color: "#E8DFCF"
            Text {
                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                text: modelData.name
                font.pixelSize: 24
                color: "#2B2B2B"
            }
            MouseArea { anchors.fill: parent; onClicked: exportPanel.exportRecipe(index) }
        }
    }

    Column {
        objectName: "recipeExportStatus"
        visible: exportPanel.started
        anchors { top: heading.bottom; horizontalCenter: parent.horizontalCenter; topMargin: 80 }
        spacing: 14
        Repeater {
            model: exportPanel.modeTexts[exportPanel.mode] || []
            delegate: Text {
                objectName: "recipeExportText_" + index
                anchors.horizontalCenter: parent.horizontalCenter
                text: modelData
                font.pixelSize: index === 0 ? 32 : 24
                font.bold: index === 0
                color: index === 0 && (exportPanel.mode === 2 || exportPanel.mode === 3) ? "#B22222" : "#2B2B2B"
            }
        }
    }

    NavigationButton {
        id: closeButton
        objectName: "bRecipeExportClose"
        visible: !exportPanel.running
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 20 }
        width: 300; height: 70
        textOnButton: qsTr("Close")
        onClicked: exportPanel.close()
    }
}
