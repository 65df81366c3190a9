import QtQuick 2.12

// One column of the care tab's counts: its entries one under the other,
// 165 pixels wide; the label columns entirely in bold, the value columns
// only their first entry. Entry N is named "<objectName>_N".
Column {
    id: countColumn
    property var entries: []
    property bool allBold: false

    Repeater {
        model: countColumn.entries
        Text {
            objectName: countColumn.objectName + "_" + index
            width: 165; height: 30
            text: modelData === undefined || modelData === null ? "" : String(modelData)
            color: "black"
            font.pixelSize: 16
            font.bold: countColumn.allBold || index === 0
            fontSizeMode: Text.Fit
            minimumPixelSize: 9
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
    }
}
