import QtQuick 2.12
import Qt.labs.folderlistmodel 2.12

// The import panel of the recipe library: a folder browser on the stick's
// recipe packages (AppPaths.recipeImportUSBUrl); the chosen package goes to
// RecipeController.recipeImportStart, and the import mode's texts follow
// every sig_RecipeExportModeChange (the controller's one signal for both
// modes). Close is offered except while the import runs.
Rectangle {
    id: importPanel
    objectName: "recipeImportPanel"
    color: "#F7F5F2"
    visible: false

    property var rc: null
    property bool started: false
    property int mode: 5
    readonly property bool running: started && (mode === 0 || mode === 1)
    readonly property var modeTexts: [
        [qsTr("Validating Recipe Information"), qsTr(" Please Wait...")],
        [qsTr("Writing Recipe Information.")],
        [qsTr("FAILURE!"), qsTr(" Import Recipe Failed to Read Recipe Data."), qsTr(" Make sure USB stick has been inserted and try again.")],
        [qsTr("FAILURE!"), qsTr(" Import Recipe Failed to validate recipe files."), qsTr(" Make sure recipe was created from a valid export from a machine.")],
        [qsTr("FAILURE!"), qsTr(" Import Recipe Failed to add new recipe."), qsTr(" Make sure USB stick has been inserted, and try again.")],
        // An imported recipe arrives not offered: the operator is told to offer it.
        [qsTr("SUCCESS!"), qsTr("Importing Recipe Complete"), qsTr(" To sell it, turn it on in Beverages Offered.")]
    ]

    signal closed()

    function open() {
        started = false
        if (rc)
            mode = rc.recipeImportMode
        visible = true
    }
    function close() {
        visible = false
        closed()
    }
    function importPackage(name) {
        started = true
        rc.recipeImportStart(name)
    }

    Connections {
        target: importPanel.rc
        function onSig_RecipeExportModeChange() { importPanel.mode = importPanel.rc.recipeImportMode }
    }
    MouseArea { anchors.fill: parent }

    FolderListModel {
        id: packages
        folder: importPanel.visible && typeof AppPaths !== "undefined" ? AppPaths.recipeImportUSBUrl : ""
        showDirs: true
        showFiles: false
        showDotAndDotDot: false
        sortField: FolderListModel.Name
        caseSensitive: false
    }

    Text {
        id: heading
        objectName: "recipeImportHeading"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 24 }
        text: qsTr("Importing Recipe Information")
        font.pixelSize: 34
        font.bold: true
        color: "#2B2B2B"
    }

    ListView {
        id: packageList
        objectName: "recipeImportList"
        visible: !importPanel.started
        anchors { top: heading.bottom; bottom: closeButton.top; horizontalCenter: parent.horizontalCenter; margins: 20 }
        width: 760
        spacing: 4
        clip: true
        model: packages
        delegate: Rectangle {
            objectName: "recipeImportRow_" + index
            width: packageList.width; height: 64; radius: 6
            color: "#E8DFCF"
            Text {
                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                text: fileName
                font.pixelSize: 24
                color: "#2B2B2B"
            }
            MouseArea { anchors.fill: parent; onClicked: importPanel.importPackage(fileName) }
        }
    }
    Text {
        objectName: "recipeImportNone"
        visible: !importPanel.started && packages.count === 0
        anchors.centerIn: parent
        text: qsTr("No recipes found on the USB stick.")
        font.pixelSize: 24
        color: "#6B655E"
    }

    Column {
        objectName: "recipeImportStatus"
        visible: importPanel.started
        anchors { top: heading.bottom; horizontalCenter: parent.horizontalCenter; topMargin: 80 }
        spacing: 14
        Repeater {
            model: importPanel.modeTexts[importPanel.mode] || []
            delegate: Text {
                objectName: "recipeImportText_" + index
                anchors.horizontalCenter: parent.horizontalCenter
                text: modelData
                font.pixelSize: index === 0 ? 32 : 24
                font.bold: index === 0
                color: index === 0 && importPanel.mode >= 2 && importPanel.mode <= 4 ? "#B22222" : "#2B2B2B"
            }
        }
    }

    NavigationButton {
        id: closeButton
        objectName: "bRecipeImportClose"
        visible: !importPanel.running
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 20 }
        width: 300; height: 70
        textOnButton: qsTr("Close")
        onClicked: importPanel.close()
    }
}
