// Where the customer screens go once a beverage is done: shared by the
// brewing and enjoy screens. Later services are read only when they exist.

var screenMain = "UI_MAIN_SCREEN"
var screenOptions = "UI_MAIN_OPTIONS_SCREEN"
var screenEnjoy = "UI_MAIN_ENJOY_SCREEN"
var screenSaver = "UI_SCREENSAVER_SCREEN"

function autoBrewEnabled() {
    return typeof AutoBrew !== "undefined" && AutoBrew.enableGet() === true
}

function fileTransferInProgress() {
    return typeof FileTransfer !== "undefined" && FileTransfer.inProgress() === true
}

function clearAdaMode() {
    if (typeof ViewManager !== "undefined")
        ViewManager.setScreenData("uiMain-adaMode", false)
}

// The screen saver after a beverage: remote ordering offered, the screen
// saver on and no file transfer running; a program without the screen
// saver's screen goes to the main screen instead.
function screenSaverOrMain(mobileOrderFeatureEnabled) {
    var saverOn = typeof CustomizeUI !== "undefined" && CustomizeUI.screenSaverEnable === true
    var saverBuilt = typeof ViewManager !== "undefined" && !ViewManager.screenFileMissing(screenSaver)
    if (mobileOrderFeatureEnabled === true && saverOn && !fileTransferInProgress() && saverBuilt)
        return screenSaver
    return screenMain
}

// With auto-brew on: the next selection and back to the options screen.
function autoBrewNext() {
    console.log("AutoBrew: next brew sequence")
    AutoBrew.setNextBrewSequence()
    clearAdaMode()
    ViewManager.setCurrentScreen(screenOptions)
}

function go(screenId) {
    if (typeof ViewManager !== "undefined")
        ViewManager.setCurrentScreen(screenId)
}
