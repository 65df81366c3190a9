import QtQuick 2.12

// One row of the machine-settings pages: a label, the value with its unit,
// and minus / plus buttons that step the value within its limits. The page
// does the stepping; the row only reports the touches. With padEnabled a
// touch on the value opens the root's number pad for padValue within padMin
// and padMax; an accepted entry is reported as valueEntered.
Row {
    id: row
    property string name: ""
    property string label: ""
    property string valueText: ""
    property bool canDecrease: true
    property bool canIncrease: true
    property int labelWidth: 380
    property bool padEnabled: false
    property real padValue: 0
    property real padMin: 0
    property real padMax: 100
    property bool padFloat: false
    property int padPrecision: 1
    property int padDigitsMax: 5
    readonly property color textColor: "#333333"
    signal decrease()
    signal increase()
    signal valueEntered(real value)

    spacing: 16
    height: 56

    Text {
        width: row.labelWidth
        height: row.height
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignRight
        text: row.label
        font.pixelSize: 22
        color: row.textColor
    }
    SettingStepButton {
        objectName: row.name + "Minus"
        height: row.height
        allowed: row.canDecrease
        onStepped: row.decrease()
    }
    TextInputWNumberPad {
        objectName: row.name + "Value"
        width: 200
        height: row.height
        color: "#f4f4f4"
        border.color: row.padEnabled && pressed ? "#6b4f3a" : "#9a9a9a"
        border.width: 1
        textColor: row.textColor
        fontSize: 24
        shownText: row.valueText
        valueObjectName: row.name + "Text"
        padOpens: row.padEnabled
        numberPadObject: typeof myNumberPad !== "undefined" ? myNumberPad : null
        dataName: row.label
        dataValue: row.padValue
        dataMin: row.padMin
        dataMax: row.padMax
        dataFloat: row.padFloat
        dataPrecision: row.padPrecision
        dataDigitsMax: row.padDigitsMax
        onDataValueEditComplete: row.valueEntered(value)
    }
    SettingStepButton {
        objectName: row.name + "Plus"
        height: row.height
        plus: true
        allowed: row.canIncrease
        onStepped: row.increase()
    }
}
