import QtQuick 2.12

// A label and its value on the machine statistics tab. A value that may be
// long (a beverage name of two lines) takes two lines left of the tab's
// reset buttons, drawn smaller as it needs.
Row {
    id: line
    property string label: ""
    property string value: ""
    property bool twoLines: false
    spacing: 10
    Text { width: 300; text: line.label; color: "#2B2B2B"; font.pixelSize: 20 }
    Text {
        objectName: "value"
        width: line.twoLines ? 236 : 300
        // Three lines in the smallest font need more than this height.
        height: line.twoLines ? 46 : implicitHeight
        wrapMode: line.twoLines ? Text.WordWrap : Text.NoWrap
        text: line.value
        color: "#2B2B2B"
        font.pixelSize: 20
        font.bold: true
        fontSizeMode: line.twoLines ? Text.Fit : Text.HorizontalFit
        minimumPixelSize: line.twoLines ? 14 : 10
    }
}
