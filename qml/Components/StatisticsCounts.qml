import QtQuick 2.12

// One line of five counts under the five size columns of the cup-count tab.
Row {
    id: counts
    property string caption: ""
    property var values: [0, 0, 0, 0, 0]
    property var shown: [true, true, true, true, true]
    property int columnWidth: 90
    spacing: 0
    Text {
        width: 100
        text: counts.caption
        // "Total histórico" is drawn smaller to stay left of the counts.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        color: "#2B2B2B"
        font.pixelSize: 20
    }
    Repeater {
        model: 5
        Text {
            width: counts.columnWidth
            horizontalAlignment: Text.AlignHCenter
            text: counts.shown[index] ? String(Math.round(Number(counts.values[index]) || 0)) : ""
            // Seven and eight digits are drawn smaller to stay in their
            // column, clear of the next one.
            leftPadding: 5
            rightPadding: 5
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 15
            color: "#2B2B2B"
            font.pixelSize: 22
        }
    }
}
