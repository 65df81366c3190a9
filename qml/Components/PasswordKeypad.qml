import QtQuick 2.12

// The four-digit code keypad. Typed digits show only as filled boxes; the
// code leaves the component once, by passwordValueAvailable, when the last
// digit is typed, and is written nowhere (no log line carries it).
Rectangle {
    id: rectPasswordComponent
    objectName: "rectPasswordComponent"
    width: 420
    height: 566
    radius: 18
    color: passwordBackground
    border.color: "#4A4642"
    border.width: 2

    readonly property int delKeyCode: 127
    readonly property int decimalPointKeyCode: 46

    property string parameterPasswordValue: ""
    property int parameterDigitsShown: 0
    property int parameterDigitsShownMax: 4
    property bool invalidPassword: false
    property bool passwordClear: false
    // The label names the code the owner asks for; empty: "Password".
    property string passwordLabelText: ""

    property color passwordBackground: "#1F1D1B"
    property color passwordLabelBackgroundColor: "transparent"
    property color passwordLabelTextColor: "white"
    property color passwordLabelBorderColor: "black"
    property color overallPasswordDigitContainerColor: "#0F0E0D"
    property color eachPasswordDigitContainerColor: "#2A2622"
    property color eachPasswordDigitColor: "#C2B59B"

    signal passwordValueAvailable(int passwordValue)
    signal passwordExit()

    // Any change of the flag empties the entry.
    onPasswordClearChanged: clearEntry()

    function clearEntry() {
        parameterPasswordValue = ""
        parameterDigitsShown = 0
        invalidPassword = false
    }

    function functKeyPress(keyCode) {
        if (keyCode === delKeyCode) {
            if (parameterDigitsShown >= parameterDigitsShownMax) {
                // The code was delivered already: start over.
                clearEntry()
                return
            }
            parameterPasswordValue = parameterPasswordValue.slice(0, -1)
            parameterDigitsShown = parameterPasswordValue.length
            invalidPassword = false
            return
        }
        if (keyCode < 48 || keyCode > 57)
            return
        // A full entry belongs to the code already delivered; a new digit
        // starts the next code.
        if (parameterDigitsShown >= parameterDigitsShownMax)
            clearEntry()
        invalidPassword = false
        parameterPasswordValue += String.fromCharCode(keyCode)
        parameterDigitsShown = parameterPasswordValue.length
        if (parameterDigitsShown === parameterDigitsShownMax) {
            var value = parseInt(parameterPasswordValue, 10)
            // The boxes stay filled (and turn red when the owner rejects
            // the code); the digits themselves are not kept.
            parameterPasswordValue = ""
            passwordValueAvailable(value)
        }
    }

    Column {
        anchors { fill: parent; margins: 24 }
        spacing: 18

        Rectangle {
            width: parent.width
            height: 52
            radius: 8
            color: passwordLabelBackgroundColor
            border.color: passwordLabelBorderColor
            border.width: 1
            Text {
                objectName: "passwordLabel"
                anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: passwordLabelText !== "" ? passwordLabelText : qsTr("Password")
                color: passwordLabelTextColor
                font.pixelSize: 30
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
            }
        }

        Rectangle {
            id: digitContainer
            objectName: "passwordDigits"
            width: parent.width
            height: 86
            radius: 10
            color: overallPasswordDigitContainerColor
            border.color: invalidPassword ? "#D32F2F" : "#4A4642"
            border.width: invalidPassword ? 3 : 2
            Row {
                anchors.centerIn: parent
                spacing: 18
                Repeater {
                    model: parameterDigitsShownMax
                    Rectangle {
                        objectName: "passwordDigit" + index
                        readonly property bool filled: index < parameterDigitsShown
                        width: 66; height: 62
                        radius: 8
                        color: eachPasswordDigitContainerColor
                        border.color: invalidPassword ? "#D32F2F" : (filled ? eachPasswordDigitColor : "#4A4642")
                        border.width: 2
                        Rectangle {
                            anchors.centerIn: parent
                            width: 22; height: 22; radius: 11
                            visible: parent.filled
                            color: invalidPassword ? "#FF5252" : eachPasswordDigitColor
                        }
                    }
                }
            }
        }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: 12
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "cancel", "0", "del"]
                Rectangle {
                    objectName: "passwordKey_" + modelData
                    width: 112; height: 76
                    radius: 10
                    color: keyArea.pressed ? "silver" : "transparent"
                    border.color: "#5C7CFA"
                    border.width: 2
                    Text {
                        anchors.centerIn: parent
                        visible: modelData !== "del" && modelData !== "cancel"
                        text: modelData
                        color: "white"
                        font.pixelSize: 40
                    }
                    Image {
                        anchors.centerIn: parent
                        visible: modelData === "del" || modelData === "cancel"
                        width: modelData === "del" ? 60 : 44; height: 40
                        sourceSize: Qt.size(96, 64)
                        fillMode: Image.PreserveAspectFit
                        source: modelData === "del" ? "../../images/BackspaceWhite.png"
                                                    : modelData === "cancel" ? "../../images/CancelWhite.png" : ""
                    }
                    MouseArea {
                        id: keyArea
                        anchors.fill: parent
                        onClicked: {
                            if (modelData === "cancel") {
                                rectPasswordComponent.clearEntry()
                                rectPasswordComponent.passwordExit()
                            } else {
                                rectPasswordComponent.functKeyPress(modelData === "del" ? rectPasswordComponent.delKeyCode
                                                                                        : modelData.charCodeAt(0))
                            }
                        }
                    }
                }
            }
        }
    }
}
