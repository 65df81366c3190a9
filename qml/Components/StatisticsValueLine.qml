import QtQuick 2.12

// A label and its value on the machine statistics tab.
Row {
    id: line
    property string label: ""
    property string value: ""
    spacing: 10
    Text { width: 300; text: line.label; color: "#2B2B2B"; font.pixelSize: 20 }
    Text { objectName: "value"; width: 300; text: line.value; color: "#2B2B2B"; font.pixelSize: 20; font.bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10 }
}
