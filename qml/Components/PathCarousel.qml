import QtQuick 2.12

// A horizontal carousel of items, with optional arrows.
Item {
    id: carousel
    width: 1100
    height: 300

    property alias internalModel: list.model
    property alias internalDelegate: list.delegate
    property real listItemWidth: 300
    property bool hideDisabledItems: false
    property bool showArrows: true
    property alias currentIndex: list.currentIndex

    signal movementStarted()
    signal movementEnded()

    function scrollToIndex(i) { list.positionViewAtIndex(i, ListView.Center); list.currentIndex = i }
    function incrementIndex() { if (list.currentIndex < list.count - 1) scrollToIndex(list.currentIndex + 1) }
    function decrementIndex() { if (list.currentIndex > 0) scrollToIndex(list.currentIndex - 1) }

    ListView {
        id: list
        anchors { fill: parent; leftMargin: showArrows ? 80 : 0; rightMargin: showArrows ? 80 : 0 }
        orientation: ListView.Horizontal
        clip: true
        spacing: 20
        snapMode: ListView.SnapToItem
        highlightRangeMode: ListView.ApplyRange
        preferredHighlightBegin: (width - carousel.listItemWidth) / 2
        preferredHighlightEnd: (width + carousel.listItemWidth) / 2
        onMovementStarted: carousel.movementStarted()
        onMovementEnded: carousel.movementEnded()
    }
    Repeater {
        model: carousel.showArrows ? 2 : 0
        Image {
            anchors.verticalCenter: parent.verticalCenter
            x: index === 0 ? 10 : carousel.width - width - 10
            width: 60; height: 60
            sourceSize: Qt.size(64, 64)
            source: index === 0 ? "../../images/ArrowLeft.png" : "../../images/ArrowRight.png"
            opacity: (index === 0 ? list.currentIndex > 0 : list.currentIndex < list.count - 1) ? 1.0 : 0.25
            MouseArea { anchors.fill: parent; onClicked: index === 0 ? carousel.decrementIndex() : carousel.incrementIndex() }
        }
    }
}
