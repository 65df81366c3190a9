import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/Components"

TestCase {
    id: testCase
    name: "NumberPad"
    width: 1280; height: 800
    visible: true
    when: windowShown

    Component { id: padComponent; NumberPad {} }
    SignalSpy { id: updated; signalName: "dataValueUpdated" }

    property var pad: null

    function init() {
        LocaleClass.decimalPoint = "."
        pad = createTemporaryObject(padComponent, testCase)
        updated.target = pad
        updated.clear()
    }

    function type(keys) {
        for (var i = 0; i < keys.length; ++i) {
            var k = keys[i]
            pad.functKeyPress(k === "<" ? pad.delKeyCode : k === "." ? pad.decimalPointKeyCode : k.charCodeAt(0))
        }
    }

    function test_limits_data() {
        return [
            { tag: "inside", min: 10, max: 200, zeroOff: false, isFloat: false, keys: "150", valid: true, shown: "150" },
            { tag: "at minimum", min: 10, max: 200, zeroOff: false, isFloat: false, keys: "10", valid: true, shown: "10" },
            { tag: "at maximum", min: 10, max: 200, zeroOff: false, isFloat: false, keys: "200", valid: true, shown: "200" },
            { tag: "below minimum", min: 10, max: 200, zeroOff: false, isFloat: false, keys: "9", valid: false, shown: "9" },
            { tag: "above maximum", min: 10, max: 200, zeroOff: false, isFloat: false, keys: "201", valid: false, shown: "201" },
            { tag: "zero without off", min: 10, max: 200, zeroOff: false, isFloat: false, keys: "0", valid: false, shown: "0" },
            { tag: "zero as off", min: 10, max: 200, zeroOff: true, isFloat: false, keys: "0", valid: true, shown: "0" },
            { tag: "off still checks others", min: 10, max: 200, zeroOff: true, isFloat: false, keys: "5", valid: false, shown: "5" },
            { tag: "digits capped", min: 0, max: 99999, zeroOff: false, isFloat: false, keys: "1234567", valid: true, shown: "12345" },
            { tag: "delete", min: 0, max: 100, zeroOff: false, isFloat: false, keys: "123<", valid: true, shown: "12" },
            { tag: "no point for integers", min: 0, max: 100, zeroOff: false, isFloat: false, keys: "1.5", valid: true, shown: "15" },
            { tag: "one point", min: 0, max: 100, zeroOff: false, isFloat: true, keys: "1..5", valid: true, shown: "1.5" },
            { tag: "precision", min: 0, max: 100, zeroOff: false, isFloat: true, keys: "2.345", valid: true, shown: "2.3" },
            { tag: "leading point", min: 0, max: 1, zeroOff: false, isFloat: true, keys: ".5", valid: true, shown: "0.5" },
            { tag: "fraction above maximum", min: 0, max: 1, zeroOff: false, isFloat: true, keys: "1.1", valid: false, shown: "1.1" },
        ]
    }
    function test_limits(data) {
        pad.parameterMin = data.min
        pad.parameterMax = data.max
        pad.boolAllowZeroAsOff = data.zeroOff
        pad.parameterFloat = data.isFloat
        pad.parameterPrecision = 1
        pad.show()
        type(data.keys)
        compare(pad.parameterDigitsShown, data.shown)
        compare(pad.valueValid, data.valid)
        var valueText = findChild(pad, "numberPadValue")
        compare(valueText.font.bold, !data.valid)
        compare(Qt.colorEqual(valueText.color, "#FF5252"), !data.valid)
        compare(findChild(pad, "numberPadInvalidMark").visible, !data.valid)
        var enter = findChild(pad, "numberPadEnter")
        compare(enter.enabled, data.valid)
        compare(enter.opacity, data.valid ? 1.0 : 0.5)
        mouseClick(enter)
        compare(updated.count, data.valid ? 1 : 0)
        compare(pad.visible, !data.valid)
    }

    function test_localeDecimalPoint_data() {
        return [
            { tag: "en_US", point: ".", keys: "12.5", shown: "12.5", value: 12.5 },
            { tag: "fr_CA", point: ",", keys: "12.5", shown: "12,5", value: 12.5 },
            { tag: "fr_CA delete after point", point: ",", keys: "3.<7", shown: "37", value: 37 },
        ]
    }
    function test_localeDecimalPoint(data) {
        LocaleClass.decimalPoint = data.point
        pad.parameterMin = 0
        pad.parameterMax = 100
        pad.parameterFloat = true
        pad.parameterPrecision = 2
        pad.show()
        type(data.keys)
        compare(pad.parameterDigitsShown, data.shown)
        compare(findChild(pad, "numberPadValue").text, data.shown)
        pad.enter()
        compare(updated.count, 1)
        compare(updated.signalArguments[0][0], data.value)
    }
}
