import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/Components"

TestCase {
    id: testCase
    name: "PasswordKeypad"
    width: 1280; height: 800
    visible: true
    when: windowShown

    Component { id: keypadComponent; PasswordKeypad {} }
    SignalSpy { id: available; signalName: "passwordValueAvailable" }
    SignalSpy { id: exited; signalName: "passwordExit" }

    property var pad: null

    function init() {
        pad = createTemporaryObject(keypadComponent, testCase)
        available.target = pad; available.clear()
        exited.target = pad; exited.clear()
    }

    function press(keys) {
        for (var i = 0; i < keys.length; ++i)
            mouseClick(findChild(pad, "passwordKey_" + keys[i]))
    }

    function test_fourDigitsDeliverTheCode() {
        press(["0", "4", "7"])
        compare(pad.parameterDigitsShown, 3)
        compare(pad.parameterPasswordValue, "047")
        compare(available.count, 0)
        press(["del"])
        compare(pad.parameterDigitsShown, 2)
        press(["1", "9"])
        compare(available.count, 1)
        compare(available.signalArguments[0][0], 419)   // leading zero: the number 0419
        // The boxes stay filled; the digits are not kept.
        compare(pad.parameterDigitsShown, 4)
        compare(pad.parameterPasswordValue, "")
    }

    function test_rejectedCodeThenNextCode() {
        press(["1", "2", "3", "4"])
        pad.invalidPassword = true
        // The next digit starts a new code and clears the red mark.
        press(["5"])
        verify(!pad.invalidPassword)
        compare(pad.parameterDigitsShown, 1)
        press(["6", "7", "8"])
        compare(available.count, 2)
        compare(available.signalArguments[1][0], 5678)
    }

    function test_clearFlagAndCancel() {
        press(["9", "9"])
        pad.passwordClear = !pad.passwordClear
        compare(pad.parameterDigitsShown, 0)
        compare(pad.parameterPasswordValue, "")
        press(["3", "cancel"])
        compare(exited.count, 1)
        compare(pad.parameterDigitsShown, 0)
        compare(available.count, 0)
    }

    function test_keyCodes() {
        compare(pad.delKeyCode, 127)
        compare(pad.decimalPointKeyCode, 46)
        pad.functKeyPress(pad.decimalPointKeyCode)   // no decimal point in a code
        compare(pad.parameterDigitsShown, 0)
        pad.functKeyPress(55)
        compare(pad.parameterPasswordValue, "7")
        pad.functKeyPress(pad.delKeyCode)
        compare(pad.parameterDigitsShown, 0)
        compare(pad.passwordLabelBorderColor, "#000000")
    }
}
