import QtQuick 2.12

// A plain band along the bottom of a screen.
Rectangle {
    width: parent ? parent.width : 1280
    height: 80
    anchors.bottom: parent ? parent.bottom : undefined
    color: "#141312"
    Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 2; color: "#4A4642" }
}
