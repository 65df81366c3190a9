import QtQuick 2.12

// Stand-ins for the services the root window and the shared components
// reach; each child becomes the context property named by its objectName.
Item {
    QtObject {
        objectName: "ScreenCapture"
        property var pictures: []
        function takePic(filename) { pictures = pictures.concat([filename]) }
    }
    QtObject {
        objectName: "LocaleClass"
        property string decimalPoint: "."
        property string localeName: "en_US"
    }
    QtObject {
        objectName: "CustomizeUI"
        property bool screenSaverEnable: false
        property int screenSaverTimeoutCustomer: 0
        property int screenSaverTimeoutSetup: 0
        property string themeColor: "white"
        signal sig_ScreenSaverEnableChange()
        onScreenSaverEnableChanged: sig_ScreenSaverEnableChange()
    }
    QtObject {
        objectName: "EnergySaver"
        property bool enabled: false
        property bool active: false
        property int stageOneTime: 0
        property int activations: 0
        function enableGet() { return enabled }
        function activeGet() { return active }
        function stageOneTimeGet() { return stageOneTime }
        function stageOneActivate() { activations += 1; active = true }
        function deActivate(toNormal) { active = false }
    }
    QtObject {
        objectName: "Scheduler"
        property bool machineOff: false
        signal signalMachineTurnedOffChanged()
        onMachineOffChanged: signalMachineTurnedOffChanged()
        function overrideOnSet() { machineOff = false }
    }
    QtObject {
        objectName: "AutoBrew"
        property bool enabled: false
        function enableGet() { return enabled }
    }
}
