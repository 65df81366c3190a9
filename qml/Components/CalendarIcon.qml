import QtQuick 2.12

// The calendar icon of the event-log range bar: dimmed while pressed.
Image {
    id: icon
    width: 40; height: 40
    source: "../../images/calendar.png"
    opacity: area.pressed && area.containsMouse ? 0.4 : 1.0
    signal clicked()
    MouseArea { id: area; anchors.fill: parent; hoverEnabled: true; onClicked: icon.clicked() }
}
