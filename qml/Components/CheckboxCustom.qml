import QtQuick 2.12

// A check box drawn with the check images; a touch toggles it.
Item {
    id: box
    width: 60
    height: 60

    property bool selected: false
    property bool whiteImages: false

    signal selectionClicked(bool selected)

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(100, 100)
        source: box.selected ? (box.whiteImages ? "../../images/CheckSelect_100x100_white.png" : "../../images/CheckSelect_100x100.png")
                             : (box.whiteImages ? "../../images/CheckUnSelect_100x100_white.png" : "../../images/CheckUnSelect_100x100.png")
        opacity: box.enabled ? 1.0 : 0.4
    }
    MouseArea {
        anchors.fill: parent
        onClicked: { box.selected = !box.selected; box.selectionClicked(box.selected) }
    }
}
