import QtQuick 2.12

// One row of the machine-settings pages: a label, the value with its unit,
// and minus / plus buttons that step the value within its limits. The page
// does the stepping; the row only reports the touches.
Row {
    id: row
    property string name: ""
    property string label: ""
    property string valueText: ""
    property bool canDecrease: true
    property bool canIncrease: true
    property int labelWidth: 380
    readonly property color textColor: "#333333"
    signal decrease()
    signal increase()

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
    Repeater {
        model: ["Minus", "Value", "Plus"]
        Rectangle {
            objectName: row.name + modelData
            width: modelData === "Value" ? 200 : 64
            height: row.height
            radius: 8
            readonly property bool isButton: modelData !== "Value"
            readonly property bool allowed: modelData === "Minus" ? row.canDecrease : row.canIncrease
            color: isButton ? (area.pressed ? "#4f3a2b" : "#6b4f3a") : "#f4f4f4"
            border.color: isButton ? "transparent" : "#9a9a9a"
            opacity: !isButton || (allowed && row.enabled) ? 1.0 : 0.4
            Text {
                objectName: modelData === "Value" ? row.name + "Text" : ""
                anchors.centerIn: parent
                text: modelData === "Minus" ? "\u2212" : modelData === "Plus" ? "+" : row.valueText
                font.pixelSize: modelData === "Value" ? 24 : 34
                font.bold: parent.isButton
                color: parent.isButton ? "white" : row.textColor
            }
            MouseArea {
                id: area
                anchors.fill: parent
                enabled: parent.isButton && parent.allowed
                onClicked: modelData === "Minus" ? row.decrease() : row.increase()
            }
        }
    }
}
