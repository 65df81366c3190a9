import QtQuick 2.12

// Numeric entry for one parameter. The typed value is checked on every key:
// outside the limits (0 passes as "off" when allowed) it turns red and bold,
// the invalid mark shows and Enter is disabled.
Rectangle {
    id: pad
    width: typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.UI_SCREEN_WIDTH : 1280
    height: typeof ViewManagerUtility !== "undefined" ? ViewManagerUtility.UI_SCREEN_HEIGHT : 800
    color: "#C0000000"
    visible: false

    readonly property int delKeyCode: 127
    readonly property int decimalPointKeyCode: 46

    property string parameterID: ""
    property string parameterName: ""
    property real parameterValue: 0
    property real parameterMin: 0
    property real parameterMax: 100
    property bool parameterFloat: false
    property int parameterPrecision: 1
    property string parameterDigitsShown: ""       // the text typed so far
    property int parameterDigitsShownMax: 5
    property bool boolAllowZeroAsOff: false

    readonly property string decimalPoint: typeof LocaleClass !== "undefined" && LocaleClass.decimalPoint
                                           ? LocaleClass.decimalPoint : Qt.locale().decimalPoint
    readonly property real enteredValue: numberFrom(parameterDigitsShown)
    readonly property bool valueValid: parameterDigitsShown !== "" && isValid(enteredValue)

    signal dataValueUpdated(real value)
    signal touched()

    function numberFrom(text) {
        text = text === undefined ? "" : String(text)
        if (text === "" || text === decimalPoint)
            return NaN
        return parseFloat(text.replace(decimalPoint, "."))
    }

    function isValid(value) {
        if (isNaN(value))
            return false
        if (boolAllowZeroAsOff && value === 0)
            return true
        return value >= parameterMin && value <= parameterMax
    }

    function digitCount(text) { return text.replace(decimalPoint, "").length }

    function show() {
        parameterDigitsShown = ""
        visible = true
    }
    function hide() { visible = false }

    // One key: a digit (48..57), the decimal point (46) or delete (127).
    function functKeyPress(keyCode) {
        var text = parameterDigitsShown
        if (keyCode === delKeyCode) {
            text = text.slice(0, -1)
        } else if (keyCode === decimalPointKeyCode) {
            if (parameterFloat && text.indexOf(decimalPoint) < 0)
                text = (text === "" ? "0" : text) + decimalPoint
        } else if (keyCode >= 48 && keyCode <= 57) {
            var dot = text.indexOf(decimalPoint)
            var decimals = dot < 0 ? 0 : text.length - dot - decimalPoint.length
            if (digitCount(text) < parameterDigitsShownMax && (dot < 0 || decimals < parameterPrecision))
                text = (text === "0" ? "" : text) + String.fromCharCode(keyCode)
        }
        parameterDigitsShown = text
    }

    function enter() {
        if (!valueValid)
            return
        var value = enteredValue
        hide()
        dataValueUpdated(value)
    }

    function limitText(value) {
        return parameterFloat ? Number(value).toLocaleString(Qt.locale(), "f", parameterPrecision).replace(Qt.locale().decimalPoint, decimalPoint)
                              : String(Math.round(value))
    }

    MouseArea { anchors.fill: parent; onPressed: pad.touched() }

    LazyContent {
        sourceComponent: Component {
            Item {
                Rectangle {
                    id: panel
                    anchors.centerIn: parent
                    width: 520
                    height: 700
                    radius: 18
                    color: "#1F1D1B"
                    border.color: "#4A4642"
                    border.width: 2

                    Column {
                        anchors { fill: parent; margins: 24 }
                        spacing: 14

                        Text {
                            width: parent.width
                            text: pad.parameterName
                            color: "white"
                            font.pixelSize: 28
                            font.bold: true
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignHCenter
                        }
                        Text {
                            width: parent.width
                            text: (pad.boolAllowZeroAsOff ? qsTr("0 (Off), ") : "") + pad.limitText(pad.parameterMin) + " – " + pad.limitText(pad.parameterMax)
                            color: "#C2B59B"
                            font.pixelSize: 20
                            horizontalAlignment: Text.AlignHCenter
                        }
                        Rectangle {
                            id: display
                            width: parent.width
                            height: 84
                            radius: 10
                            color: "#0F0E0D"
                            border.color: pad.parameterDigitsShown !== "" && !pad.valueValid ? "#D32F2F" : "#4A4642"
                            border.width: 2
                            Text {
                                id: valueText
                                objectName: "numberPadValue"
                                anchors { left: parent.left; right: invalidMark.left; margins: 16; verticalCenter: parent.verticalCenter }
                                text: pad.parameterDigitsShown !== "" ? pad.parameterDigitsShown : pad.limitText(pad.parameterValue)
                                color: pad.parameterDigitsShown === "" ? "#7A746C" : (pad.valueValid ? "white" : "#FF5252")
                                font.bold: pad.parameterDigitsShown !== "" && !pad.valueValid
                                font.pixelSize: 44
                                horizontalAlignment: Text.AlignRight
                            }
                            Image {
                                id: invalidMark
                                objectName: "numberPadInvalidMark"
                                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                                width: visible ? 40 : 0; height: 40
                                sourceSize: Qt.size(48, 48)
                                source: "../../images/Invalid.png"
                                visible: pad.parameterDigitsShown !== "" && !pad.valueValid
                            }
                        }
                        Grid {
                            id: keys
                            columns: 3
                            spacing: 12
                            anchors.horizontalCenter: parent.horizontalCenter
                            Repeater {
                                model: ["7", "8", "9", "4", "5", "6", "1", "2", "3", "dp", "0", "del"]
                                Rectangle {
                                    objectName: "numberPadKey_" + modelData
                                    width: 148; height: 84
                                    radius: 10
                                    color: keyArea.pressed ? "#C0C0C0" : "transparent"
                                    border.color: "#5C7CFA"
                                    border.width: 2
                                    opacity: enabled ? 1.0 : 0.3
                                    enabled: modelData !== "dp" || pad.parameterFloat
                                    Text {
                                        anchors.centerIn: parent
                                        visible: modelData !== "del"
                                        text: modelData === "dp" ? pad.decimalPoint : modelData
                                        color: "white"
                                        font.pixelSize: 40
                                    }
                                    Image {
                                        anchors.centerIn: parent
                                        visible: modelData === "del"
                                        width: 60; height: 40
                                        sourceSize: Qt.size(96, 64)
                                        source: "../../images/BackspaceWhite.png"
                                    }
                                    MouseArea {
                                        id: keyArea
                                        anchors.fill: parent
                                        onClicked: pad.functKeyPress(modelData === "del" ? pad.delKeyCode
                                                                     : modelData === "dp" ? pad.decimalPointKeyCode
                                                                     : modelData.charCodeAt(0))
                                    }
                                }
                            }
                        }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 12
                            NavigationButton {
                                width: 226; height: 76
                                color: "transparent"
                                borderColor: "#8A847C"
                                textOnButton: qsTr("Cancel")
                                onClicked: pad.hide()
                            }
                            NavigationButton {
                                objectName: "numberPadEnter"
                                width: 226; height: 76
                                color: "#C2B59B"
                                borderColor: "#C2B59B"
                                textColor: "#1A1A1A"
                                boldText: true
                                textOnButton: qsTr("Enter")
                                enabled: pad.valueValid
                                onClicked: pad.enter()
                            }
                        }
                    }
                }
            }
        }
    }
}
