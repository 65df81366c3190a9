import QtQuick 2.12

// A styled drop-down list. The model is a list of texts or a list model
// with a "name" role (and optionally "image").
Item {
    id: combo
    width: 360
    height: listItemHeight

    property var model: []
    property int selectedIndex: 0
    readonly property string comboText: textAt(selectedIndex)
    property int dropdownListMaxEntries: 5
    property int listItemHeight: 64
    property int fontSize: 26
    property bool showImage: false
    property bool showDropdownButton: true
    property bool richFontSupported: false
    property bool expanded: false
    property color backgroundColor: "#1F1D1B"
    property color textColor: "white"
    property color borderColor: "#8A847C"
    property color highlightColor: "#C2B59B"

    signal selectionChanged(int index)

    function count() { return model === undefined || model === null ? 0 : (model.count !== undefined ? model.count : model.length) }
    function entry(i) { return model.get !== undefined ? model.get(i) : model[i] }
    function textAt(i) {
        if (i < 0 || i >= count())
            return ""
        var e = entry(i)
        return typeof e === "string" ? e : (e.name !== undefined ? e.name : String(e))
    }
    function imageAt(i) {
        var e = i >= 0 && i < count() ? entry(i) : null
        return e && typeof e !== "string" && e.image !== undefined ? e.image : ""
    }
    function select(i) {
        expanded = false
        if (i !== selectedIndex) {
            selectedIndex = i
            selectionChanged(i)
        }
    }

    z: expanded ? 1000 : 0

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 8
        color: combo.backgroundColor
        border.color: combo.expanded ? combo.highlightColor : combo.borderColor
        border.width: 2
        Row {
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            spacing: 12
            Image { visible: combo.showImage && source != ""; source: combo.imageAt(combo.selectedIndex); height: combo.listItemHeight - 16; fillMode: Image.PreserveAspectFit }
            Text {
                width: combo.width - 90
                text: combo.comboText
                textFormat: combo.richFontSupported ? Text.StyledText : Text.PlainText
                color: combo.textColor
                font.pixelSize: combo.fontSize
                elide: Text.ElideRight
            }
        }
        Image {
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            visible: combo.showDropdownButton
            width: 36; height: 36
            sourceSize: Qt.size(64, 64)
            source: "../../images/DropDownArrow.png"
            rotation: combo.expanded ? 180 : 0
        }
        MouseArea { anchors.fill: parent; onClicked: combo.expanded = !combo.expanded }
    }

    Rectangle {
        id: dropdown
        anchors { left: parent.left; right: parent.right; top: face.bottom; topMargin: 4 }
        visible: combo.expanded
        height: Math.min(combo.count(), combo.dropdownListMaxEntries) * combo.listItemHeight
        radius: 8
        color: combo.backgroundColor
        border.color: combo.highlightColor
        border.width: 2
        clip: true
        ListView {
            anchors { fill: parent; margins: 2 }
            model: combo.count()
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                width: ListView.view.width
                height: combo.listItemHeight
                color: index === combo.selectedIndex ? "#3A342E" : (rowArea.pressed ? "#2E2A26" : "transparent")
                Row {
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    spacing: 12
                    Image { visible: combo.showImage && source != ""; source: combo.imageAt(index); height: combo.listItemHeight - 16; fillMode: Image.PreserveAspectFit }
                    Text {
                        text: combo.textAt(index)
                        textFormat: combo.richFontSupported ? Text.StyledText : Text.PlainText
                        color: index === combo.selectedIndex ? combo.highlightColor : combo.textColor
                        font.pixelSize: combo.fontSize
                    }
                }
                MouseArea { id: rowArea; anchors.fill: parent; onClicked: combo.select(index) }
            }
        }
    }
}
