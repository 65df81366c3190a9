import QtQuick 2.12
import Password_c 1.0
import "Components"

// The setup menu ("Advanced"): one image button per setup area, gated by the
// access level, and the release notes of a waiting software or
// configuration package.
Screen {
    id: setupMain
    objectName: "uiSetupMain"

    readonly property bool portraitMode: portrait()
    readonly property bool trainingShown: typeof TrainingMaterial !== "undefined"
                                          && TrainingMaterial.getTrainingMaterialExist(0) === true
                                          && TrainingMaterial.getTrainingMaterialFeatureSupported() === true
    readonly property int level: Password.accessLevel

    // Release notes of a waiting package.
    readonly property string softwareNotes: typeof FileTransfer !== "undefined" ? FileTransfer.remoteSoftwareNotesGet() : ""
    readonly property string configNotes: typeof FileTransfer !== "undefined" ? FileTransfer.remoteConfigNotesGet() : ""
    readonly property bool softwareNotesShown: typeof Scheduler !== "undefined" && Scheduler.softwareAvailable === true
                                               && Scheduler.remoteSoftwareUpdatePending() === true && softwareNotes !== ""
    readonly property bool configNotesShown: typeof Scheduler !== "undefined" && Scheduler.configAvailable === true
                                             && configNotes !== ""
    // "" (closed), "software" or "config"
    property string notesOpen: ""

    function toggleNotes(which) { notesOpen = notesOpen === which ? "" : which }

    Component.onCompleted: {
        if (typeof messageCenter !== "undefined" && messageCenter)
            messageCenter.setupScreen = true
    }
    Component.onDestruction: {
        if (typeof qmlRoot !== "undefined" && qmlRoot)
            qmlRoot.recipeSelectionReset()
    }

    ScreenNavigationHeader {
        id: screenNavHeader
        currentScreenNameText: qsTr("Advanced")
        returnScreenNameText: qsTr("Back")
        returnScreen: "UI_MAIN_SCREEN"
        returnScreenEnable: false
        onSignalBackArrowPressed: ViewManager.setCurrentScreen("UI_MAIN_SCREEN")
    }

    Grid {
        id: buttonGrid
        objectName: "setupGrid"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: portraitMode ? 0 : -10 }
        rows: portraitMode ? 4 : 2
        columns: portraitMode ? 4 : (trainingShown ? 5 : 4)
        spacing: portraitMode ? 50 : 35
        enabled: notesOpen === ""
        opacity: enabled ? 1.0 : 0.5

        readonly property int buttonWidth: portraitMode ? 200 : 175
        readonly property int buttonHeight: portraitMode ? 250 : 200

        Repeater {
            model: [
                { id: "bBeverageLibrarySetup", text: QT_TR_NOOP("Recipes"), image: "../images/SI_icon_Recipes.png", next: "UI_RECIPE_SETUP_MAIN_SCREEN", minLevel: Password_c.CUSTOMER, shown: true },
                { id: "bProductSetup", text: QT_TR_NOOP("Product Setup"), image: "../images/SI_icon_Product_Setup.png", next: "UI_SETUP_PRODUCT_MAIN_SCREEN", minLevel: Password_c.CUSTOMER, shown: true },
                { id: "bMachineSettings", text: QT_TR_NOOP("Machine Settings"), image: "../images/SI_icon_Machine_Setup.png", next: "UI_SETUP_MACHSETTINGS_MAIN_SCREEN", minLevel: Password_c.SERVICE, shown: true },
                { id: "bDiagnostics", text: QT_TR_NOOP("Service"), image: "../images/SI_icon_Diagnostics.png", next: "UI_SETUP_SERVICE_SCREEN", minLevel: Password_c.TECHNICIAN, shown: true },
                { id: "bStatistics", text: QT_TR_NOOP("Statistics"), image: "../images/SI_icon_Statistics.png", next: "UI_STATISTICS_MAIN", minLevel: Password_c.CUSTOMER, shown: true },
                { id: "bDateTime", text: QT_TR_NOOP("Regional Settings"), image: "../images/SI_icon_Date_Time.png", next: "UI_SETUP_DATE_TIME_SCREEN", minLevel: Password_c.CUSTOMER, shown: true },
                { id: "bReminders", text: QT_TR_NOOP("Reminders"), image: "../images/SI_icon_Reminders.png", next: "UI_REMINDERS_MAIN_SCREEN", minLevel: Password_c.CUSTOMER, shown: true },
                { id: "bCustomize", text: QT_TR_NOOP("Your Brand"), image: "../images/SI_icon_Media.png", next: "UI_CUSTOMIZE_MAIN_SCREEN", minLevel: Password_c.CUSTOMER, shown: true },
                { id: "bTraining", text: QT_TR_NOOP("Training"), image: "../images/SI_icon_Training.png", next: "UI_TRAINING_MAIN_SCREEN", minLevel: Password_c.CUSTOMER, shown: setupMain.trainingShown },
                { id: "bVending", text: QT_TR_NOOP("Vending"), image: "../images/SI_icon_Vending.png", next: "UI_SETUP_PRODUCT_MAIN_SCREEN", minLevel: Password_c.CUSTOMER, shown: false }
            ]
            ButtonWGraphic {
                objectName: modelData.id
                visible: modelData.shown
                width: buttonGrid.buttonWidth
                height: buttonGrid.buttonHeight
                buttonColor: "white"
                textColor: "#2B2B2B"
                textBackgroundColor: "#EEEAE4"
                buttonBorderColor: "#C2B59B"
                border.width: 8
                buttonRadius: 14
                imageScale: 0.7
                buttonMaxFontPointSize: 16
                buttonText: qsTr(modelData.text)
                buttonImage: Qt.resolvedUrl(modelData.image)
                buttonNextScreen: modelData.next
                buttonEnabled: setupMain.level >= modelData.minLevel
            }
        }
    }

    // Release notes of a waiting package
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: buttonGrid.bottom; topMargin: 40 }
        spacing: 40
        NavigationButton {
            objectName: "bSoftwareNotes"
            visible: setupMain.softwareNotesShown
            enabled: setupMain.notesOpen !== "config"
            width: 300; height: 90
            buttonMaxFontPointSize: 24
            textOnButton: (setupMain.notesOpen === "software" ? qsTr("Hide Software") : qsTr("Show Software")) + "\n" + qsTr("Upgrade Notes")
            onClicked: setupMain.toggleNotes("software")
        }
        NavigationButton {
            objectName: "bConfigNotes"
            visible: setupMain.configNotesShown
            enabled: setupMain.notesOpen !== "software"
            width: 300; height: 90
            buttonMaxFontPointSize: 24
            textOnButton: (setupMain.notesOpen === "config" ? qsTr("Hide Configuration") : qsTr("Show Configuration")) + "\n" + qsTr("Upgrade Notes")
            onClicked: setupMain.toggleNotes("config")
        }
    }

    Rectangle {
        id: notesPanel
        objectName: "notesPanel"
        visible: setupMain.notesOpen !== ""
        anchors { horizontalCenter: parent.horizontalCenter; top: screenNavHeader.bottom; topMargin: 30 }
        width: 900; height: 470
        radius: 16
        color: "#F7F5F2"
        border.color: "#C2B59B"
        border.width: 3
        z: 5
        Text {
            anchors { left: parent.left; top: parent.top; margins: 24 }
            text: setupMain.notesOpen === "config" ? qsTr("CONFIGURATION UPGRADE NOTES") : qsTr("SOFTWARE UPGRADE NOTES")
            color: "#2B2B2B"
            font.pixelSize: 28
            font.bold: true
        }
        Text {
            objectName: "notesClose"
            anchors { right: parent.right; top: parent.top; margins: 18 }
            text: "X"
            color: "#2B2B2B"
            font.pixelSize: 36
            font.bold: true
            MouseArea { anchors.fill: parent; anchors.margins: -16; onClicked: setupMain.notesOpen = "" }
        }
        Flickable {
            anchors { fill: parent; topMargin: 80; leftMargin: 24; rightMargin: 24; bottomMargin: 24 }
            clip: true
            contentHeight: notesText.height
            flickableDirection: Flickable.VerticalFlick
            Text {
                id: notesText
                width: parent.width
                text: setupMain.notesOpen === "config" ? setupMain.configNotes : setupMain.softwareNotes
                color: "#2B2B2B"
                font.pixelSize: 22
                wrapMode: Text.WordWrap
            }
        }
    }
}
