import QtQuick 2.12

// One column of the care tab's counts: its entries one under the other;
// the label columns entirely in bold and wide enough for a label in one
// line at the page's size ("Cleaning Rinse Interrupted:"), the value
// columns only their first entry in bold. Entry N is named "<objectName>_N".
Column {
    id: countColumn
    property var entries: []
    property bool allBold: false
    property int columnWidth: allBold ? 240 : 130

    Repeater {
        model: countColumn.entries
        Text {
            objectName: countColumn.objectName + "_" + index
            width: countColumn.columnWidth; height: 30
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
