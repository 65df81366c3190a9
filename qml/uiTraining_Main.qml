import QtQuick 2.12
import "Components"

// The training screen: a column of tabs, one a training, on the left; the
// viewer of the selected training on the right (loaded afresh for every
// tab); Save for the slide time of an image training. Leaving with an
// unsaved slide time asks whether to keep it.
Screen {
    id: trainingMain
    objectName: "uiTraining_Main"
    color: "#1A1A1A"

    property int activeIndex: 0
    property string activeName: ""
    property bool saveEnabled: false
    property var trainingNames: []

    function material() { return typeof TrainingMaterial !== "undefined" ? TrainingMaterial : null }
    function isModified() { var m = material(); return m !== null && m.modified() === true }

    function navigateToSelectedTab() {
        viewerLoader.source = ""
        tabList.currentIndex = activeIndex
        console.log("navigateToSelectedTab - " + activeName)
        var m = material()
        if (m)
            m.selectTraining(activeName)
        viewerLoader.source = "../qml/uiTraining_Viewer.qml"
    }
    function selectTab(index) {
        activeIndex = index
        activeName = trainingNames[index]
        navigateToSelectedTab()
    }

    function saveModified() {
        console.log("saveModified->  start")
        if (isModified())
            material().save()
    }
    function discardModified() {
        console.log("discardModified->  start")
        var m = material()
        if (m)
            m.discardModified()
        console.log("discardModified->  completed")
    }

    function onBackArrowPressed() {
        if (isModified()) {
            genericDialogBox.titleBarColor = "yellow"
            genericDialogBox.buttonMode = genericDialogBox.modeSaveCancel
            genericDialogBox.eventDialogBox(qsTr("Values Modified"), qsTr("Would you like to Save your changes?"), "backButton", true)
            return
        }
        console.log("onSignalBackArrowPressed: discard changes")
        discardModified()
        screenNavHeader.returnScreenEnable = true
    }
    function onDialogAccepted(eventId) {
        if (eventId !== "backButton")
            return
        saveModified()
        screenNavHeader.returnScreenEnable = true
    }
    function onDialogCancelled() {
        if (genericDialogBox.eventId !== "backButton")
            return
        discardModified()
        screenNavHeader.returnScreenEnable = true
    }
    function onFileTimingChanged() { saveEnabled = true }

    Component.onCompleted: {
        genericDialogBox.dialogAccepted.connect(onDialogAccepted)
        genericDialogBox.dialogCancelled.connect(onDialogCancelled)
        var m = material()
        if (m) {
            m.sig_FileTimingChanged.connect(onFileTimingChanged)
            trainingNames = m.getListOfTrainingMaterial()
        }
        activeIndex = 0
        activeName = ""
        if (m && m.getTrainingMaterialExist(false) && trainingNames.length > 0)
            activeName = trainingNames[0]
        navigateToSelectedTab()
    }
    Component.onDestruction: {
        genericDialogBox.dialogAccepted.disconnect(onDialogAccepted)
        genericDialogBox.dialogCancelled.disconnect(onDialogCancelled)
        var m = material()
        if (m)
            m.sig_FileTimingChanged.disconnect(onFileTimingChanged)
        console.log("trainingMain - Component.onDestruction")
        if (isModified()) {
            discardModified()
            console.log("trainingMain - Component.onDestruction - Data Modified True, call discardModified")
        }
    }

    ScreenNavigationHeader {
        id: screenNavHeader
        currentScreenNameText: qsTr("Training")
        returnScreenNameText: qsTr("Back")
        returnScreen: "UI_SETUP_MAIN_SCREEN"
        returnScreenEnable: false
        dividerLineVisible: false
        onSignalBackArrowPressed: trainingMain.onBackArrowPressed()
    }

    ListView {
        id: tabList
        objectName: "trainingTabs"
        anchors { left: parent.left; top: screenNavHeader.bottom; bottom: bottomBar.top; topMargin: 8 }
        width: 200
        spacing: 2.3
        clip: true
        snapMode: ListView.SnapToItem
        boundsBehavior: Flickable.StopAtBounds
        model: trainingMain.trainingNames
        delegate: Rectangle {
            objectName: "trainingTab_" + index
            width: 200
            height: 75
            radius: 25
            color: index === trainingMain.activeIndex ? "white" : "grey"
            Text {
                anchors { fill: parent; leftMargin: 12; rightMargin: 30; topMargin: 4; bottomMargin: 4 }
                text: modelData
                color: "black"
                style: Text.Raised
                styleColor: "#C0C0C0"
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPointSize: 12
                font.pointSize: 18
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            MouseArea { anchors.fill: parent; onClicked: trainingMain.selectTab(index) }
        }
    }

    Loader {
        id: viewerLoader
        objectName: "trainingViewerLoader"
        anchors { right: parent.right; top: screenNavHeader.bottom }
        height: trainingMain.height - screenNavHeader.height - 80
        width: trainingMain.width - tabList.width + 25
    }

    Item {
        id: bottomBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 80
        NavigationButton {
            id: bSave
            objectName: "bTrainingSave"
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: 220
            height: 70
            visible: trainingMain.material() !== null && trainingMain.material().isTrainImage === true
            enabled: trainingMain.saveEnabled
            opacity: enabled ? 1 : 0.5
            textOnButton: qsTr("Save")
            onClicked: {
                trainingMain.saveModified()
                trainingMain.saveEnabled = false
            }
        }
    }
}
