// A round status indicator of the connectivity link's settings page: green
// while lit, dark otherwise.
import QtQuick 2.12

Rectangle {
    property bool lit: false
    width: 24
    height: 24
    radius: 12
    color: lit ? "#4CAF50" : "#424242"
    border.color: "black"
    border.width: 1
}
