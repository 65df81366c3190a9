import QtQuick 2.12

// A value field that opens a number pad for its value.
Rectangle {
    id: field
    width: 220
    height: 64
    radius: 8
    color: "#0F0E0D"
    border.color: area.pressed ? "#C2B59B" : "#8A847C"
    border.width: 2

    property var numberPadObject: null
    property string dataName: ""
    property real dataValue: 0
    property bool dataFloat: false
    property int dataPrecision: 1
    property real dataMin: 0
    property real dataMax: 100
    property bool dataAllowZeroAsOff: false
    property int dataDigitsMax: 5
    property string dataUnits: ""
    property color textColor: "white"
    property real dataInitialValue: 0
    // Shown instead of the formatted value when set (a row that formats
    // its own value), with the text's object name for tests.
    property string shownText: ""
    property string valueObjectName: ""
    property int fontSize: 30
    // False: the field only shows its value.
    property bool padOpens: true
    readonly property alias pressed: area.pressed

    readonly property string padOwnerId: "TextInputWNumberPad:" + field

    signal dataValueEditComplete(real value)
    signal dataInitialValueEditComplete(real initialValue, real value)

    function text() {
        if (dataAllowZeroAsOff && dataValue === 0)
            return qsTr("Off")
        var decimal = typeof LocaleClass !== "undefined" && LocaleClass.decimalPoint ? LocaleClass.decimalPoint : Qt.locale().decimalPoint
        var t = dataFloat ? dataValue.toFixed(dataPrecision).replace(".", decimal) : String(Math.round(dataValue))
        return dataUnits !== "" ? t + " " + dataUnits : t
    }

    // The pad is shared: a field whose entry was cancelled is still
    // connected, so a value counts only for the field that opened the pad.
    function onPadValue(value) {
        if (!numberPadObject)
            return
        numberPadObject.dataValueUpdated.disconnect(onPadValue)
        if (numberPadObject.parameterID !== padOwnerId)
            return
        var initial = dataValue
        dataValue = value
        dataValueEditComplete(value)
        dataInitialValueEditComplete(initial, value)
    }

    Text {
        objectName: field.valueObjectName
        anchors { fill: parent; margins: 10 }
        text: field.shownText !== "" ? field.shownText : field.text()
        color: field.textColor
        font.pixelSize: field.fontSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
    }
    Component.onDestruction: {
        if (numberPadObject)
            numberPadObject.dataValueUpdated.disconnect(onPadValue)
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: field.padOpens
        onClicked: {
            if (!field.numberPadObject)
                return
            var pad = field.numberPadObject
            pad.dataValueUpdated.disconnect(field.onPadValue)
            pad.parameterID = field.padOwnerId
            pad.parameterName = field.dataName
            pad.parameterValue = field.dataValue
            pad.parameterFloat = field.dataFloat
            pad.parameterPrecision = field.dataPrecision
            pad.parameterMin = field.dataMin
            pad.parameterMax = field.dataMax
            pad.parameterDigitsShownMax = field.dataDigitsMax
            pad.dataValueUpdated.connect(field.onPadValue)
            pad.show()
        }
    }
}
