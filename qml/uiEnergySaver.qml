import QtQuick 2.12
import "Components"

// The energy-saver screen: black, the ending-sequence branding overlay and
// the note that the machine reheats on leaving. A touch anywhere, the
// energy saver's exit signal (the schedule resumed it) or an accessibility
// key (keypad mode toggled) leaves it through the root's exitEnergySaver.
Screen {
    id: energySaverScreen
    objectName: "energySaverScreen"
    color: "black"

    property bool leaving: false

    function leave(reason) {
        if (leaving)
            return
        leaving = true
        console.log("Energy saver left: " + reason)
        if (typeof qmlRoot !== "undefined")
            qmlRoot.exitEnergySaver()
    }

    function adaKey(gpioId) {
        if (gpioId < 1 || gpioId > 5)    // the five accessibility keys
            return
        if (typeof ViewManager !== "undefined")
            ViewManager.setScreenData("uiMain-adaMode", ViewManager.getScreenData("uiMain-adaMode") !== true)
        leave("accessibility key")
    }

    function exitSignal() {
        console.log("onSignalExitScreenChanged: CALLED")
        if (typeof EnergySaver !== "undefined" && EnergySaver.exitScreen === true)
            leave("energy saver resumed")
    }

    Component.onCompleted: {
        if (typeof ViewManager !== "undefined")
            ViewManager.setScreenData("uiMain-adaMode", false)
        if (typeof LocaleClass !== "undefined" && LocaleClass.defaultLanguageIndex >= 0
                && LocaleClass.languageIndex !== LocaleClass.defaultLanguageIndex)
            LocaleClass.languageIndex = LocaleClass.defaultLanguageIndex
        if (typeof EnergySaver !== "undefined")
            EnergySaver.signalExitScreenChanged.connect(exitSignal)
        if (typeof DigitalGPIO !== "undefined")
            DigitalGPIO.sig_InputLow.connect(adaKey)
    }
    Component.onDestruction: {
        if (typeof EnergySaver !== "undefined")
            EnergySaver.signalExitScreenChanged.disconnect(exitSignal)
        if (typeof DigitalGPIO !== "undefined")
            DigitalGPIO.sig_InputLow.disconnect(adaKey)
    }

    Image {
        id: overlay
        objectName: "energySaverOverlay"
        anchors.centerIn: parent
        width: parent.width - 40
        height: 400
        fillMode: Image.PreserveAspectFit
        source: typeof AppPaths !== "undefined" && typeof CustomizeUI !== "undefined" && CustomizeUI.bevCompleteOverlay !== ""
                ? AppPaths.contentImagesOverlaysWorkingUrl + CustomizeUI.bevCompleteOverlay : ""
    }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
        width: parent.width - 80
        spacing: 16
        Text {
            objectName: "energySaverText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("The machine is currently in Energy Saver mode, touch screen to exit.")
            color: "white"
            font.pixelSize: 30
        }
        Text {
            objectName: "energySaverNote"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Note: Upon exiting, the machine will typically take several minutes to reheat to proper brewing temperatures.")
            color: "#B0B0B0"
            font.pixelSize: 22
        }
    }

    MouseArea {
        objectName: "energySaverTouch"
        anchors.fill: parent
        onClicked: energySaverScreen.leave("touch")
    }
}
