import QtQuick 2.12

// Base of every screen: a black full-size page. A two-finger press (first
// finger near the top, second near the bottom) or the screenshot button
// saves a picture of the screen.
Rectangle {
    id: screenRoot
    width: typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.UI_SCREEN_WIDTH : 1280
    height: typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.UI_SCREEN_HEIGHT : 800
    color: "black"

    // The registered file of the screen the root window is showing.
    property string filename: typeof ViewManager !== "undefined" && typeof loaderUI !== "undefined"
                              ? ViewManager.screenFilename(loaderUI.curScreen) : ""

    signal screenshotTaken(string filename)

    function portrait() {
        return typeof ViewManagerUtility !== "undefined" && ViewManagerUtility.portraitMode()
    }

    // Where the two fingers must be: first above the top band, second below
    // the bottom band (left and right bands in portrait).
    function isScreenshotGesture(first, second) {
        if (portrait())
            return first.x < 100 && second.x > 1180
        return first.y < 100 && second.y > 700
    }

    function takeScreenshot() {
        console.log("Screen: screenshot of " + filename)
        if (typeof ScreenCapture !== "undefined")
            ScreenCapture.takePic(filename)
        screenshotTaken(filename)
        flash.restart()
    }

    SequentialAnimation {
        id: flash
        NumberAnimation { target: screenRoot; property: "opacity"; to: 0.25; duration: 100 }
        NumberAnimation { target: screenRoot; property: "opacity"; to: 1.0; duration: 100 }
    }

    MultiPointTouchArea {
        id: screenshotGesture
        anchors.fill: parent
        mouseEnabled: false
        maximumTouchPoints: 2
        touchPoints: [ TouchPoint { id: firstFinger }, TouchPoint { id: secondFinger } ]
        onPressed: {
            if (firstFinger.pressed && secondFinger.pressed && isScreenshotGesture(firstFinger, secondFinger))
                takeScreenshot()
        }
    }

    Component.onCompleted: {
        if (typeof ViewManagerUtility !== "undefined")
            ViewManagerUtility.requestScreenCapture.connect(takeScreenshot)
    }
    Component.onDestruction: {
        if (typeof ViewManagerUtility !== "undefined")
            ViewManagerUtility.requestScreenCapture.disconnect(takeScreenshot)
    }
}
