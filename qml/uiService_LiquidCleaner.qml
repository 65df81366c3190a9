import QtQuick 2.12
import "Components"

// The "Liquid Cleaner" tab of the service screen: refill, reclaim and drain
// of the onboard cleaner tank on the cleaner container, in service colours.
Rectangle {
    id: serviceLiquidCleaner
    objectName: "uiService_LiquidCleaner"
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 640
    color: "white"

    LiquidCleanerContainer {
        id: container
        objectName: "serviceCleanerContainer"
        colorBackground: "white"
        darkBackground: false
        colorStart: "#33cc33"
        colorNext: "#33cc33"
        colorContinue: "#33cc33"
        colorDone: "#33cc33"
        colorPause: "#ff4d4d"
        colorCancel: "#ff4d4d"
        showEngineeringMsgs: true
        // While a procedure runs the service screen's Back and tabs are blocked.
        onDisableAllNavigationButtons: serviceLiquidCleaner.frameCall("disableAllNavigationButtons")
        onEnableAllNavigationButtons: serviceLiquidCleaner.frameCall("enableAllNavigationButtons")
    }

    // The service screen this page is a tab of, when there is one.
    readonly property var serviceScreen: typeof serviceMain !== "undefined" ? serviceMain : null
    function frameCall(name) {
        if (serviceScreen !== null && typeof serviceScreen[name] === "function")
            serviceScreen[name]()
    }
    // A page left while blocked (a screen change from elsewhere) frees them again.
    Component.onDestruction: frameCall("enableAllNavigationButtons")
}
