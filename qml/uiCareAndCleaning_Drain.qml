import QtQuick 2.12
import "Components"

// The "Drain" tab of the care screen: the cleaner container set up for
// draining the onboard tank; its navigation-button signals go to the care
// screen around it.
Item {
    id: drainPage
    objectName: "uiCareAndCleaning_Drain"
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 640

    readonly property var careMain: typeof careAndCleaningMain !== "undefined" ? careAndCleaningMain : null

    function frameCall(name) {
        if (careMain !== null && typeof careMain[name] === "function")
            careMain[name]()
    }

    LiquidCleanerContainer {
        id: container
        objectName: "drainContainer"
        showRefill: false
        showReclaim: false
        showDrain: true
        showDrainStart: true
        intButtonHeight: drainPage.careMain !== null && drainPage.careMain.intButtonHeight !== undefined ? drainPage.careMain.intButtonHeight : 80
        onDisableAllNavigationButtons: drainPage.frameCall("disableAllNavigationButtons")
        onEnableAllNavigationButtons: drainPage.frameCall("enableAllNavigationButtons")
    }
}
