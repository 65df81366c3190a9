import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/Components"

TestCase {
    id: testCase
    name: "Screen"
    width: 1280; height: 800
    visible: true
    when: windowShown

    Component { id: screenComponent; Screen { filename: "uiMain.qml" } }
    property var screen: null

    function init() {
        ScreenCapture.pictures = []
        screen = createTemporaryObject(screenComponent, testCase)
        waitForRendering(screen)
    }

    function test_twoFingerGesture_data() {
        return [
            { tag: "top then bottom", points: [[640, 50], [640, 750]], pictures: 1 },
            { tag: "one finger at the top", points: [[640, 50]], pictures: 0 },
            { tag: "one finger at the bottom", points: [[640, 750]], pictures: 0 },
            { tag: "both at the top", points: [[300, 50], [900, 60]], pictures: 0 },
            { tag: "second not low enough", points: [[640, 50], [640, 650]], pictures: 0 },
            { tag: "first not high enough", points: [[640, 150], [640, 750]], pictures: 0 },
        ]
    }
    function test_twoFingerGesture(data) {
        var touch = touchEvent(screen)
        for (var i = 0; i < data.points.length; ++i) {
            touch.press(i, screen, data.points[i][0], data.points[i][1])
            touch.commit()
        }
        for (i = 0; i < data.points.length; ++i)
            touch.release(i, screen, data.points[i][0], data.points[i][1])
        touch.commit()
        compare(ScreenCapture.pictures.length, data.pictures)
        if (data.pictures > 0) {
            compare(ScreenCapture.pictures[0], "uiMain.qml")
            // The flash: dimmed, then back.
            tryCompare(screen, "opacity", 1.0, 1000)
        }
    }

    function test_screenshotButton() {
        ViewManagerUtility.slot_OnGPIO_low(14)
        compare(ScreenCapture.pictures, ["uiMain.qml"])
        ViewManagerUtility.slot_OnGPIO_low(13)
        compare(ScreenCapture.pictures.length, 1)
    }

    function test_destroyedScreenNoLongerAnswers() {
        screen.destroy()
        wait(0)
        ViewManagerUtility.slot_OnGPIO_low(14)
        compare(ScreenCapture.pictures.length, 0)
    }
}
