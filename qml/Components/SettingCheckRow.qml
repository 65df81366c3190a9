import QtQuick 2.12

// A switch row of the machine-settings pages: a label and a check box.
Row {
    id: row
    property string name: ""
    property string label: ""
    property bool checked: false
    property int labelWidth: 380
    signal toggled(bool checked)

    spacing: 16
    height: 56

    Text {
        width: row.labelWidth
        height: row.height
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignRight
        text: row.label
        font.pixelSize: 22
        color: "#333333"
    }
    CheckboxCustom {
        objectName: row.name + "Check"
        width: 56
        height: 56
        selected: row.checked
        onSelectionClicked: row.toggled(selected)
    }
}
