import QtQuick 2.12

// The visible part of an overlay that is hidden most of the time (a dialog,
// a pop-up card, a number pad): built the first time the overlay shows and
// kept from then on, so the root window and the first screen do not build,
// lay out and decode what nobody sees yet. The overlay's own properties and
// functions stay on the overlay; only its drawing lives in here.
//
//     LazyContent { sourceComponent: Component { Item { ... } } }
//
// The content is sized to the overlay (wrap it in an Item to keep its own
// geometry, as with a centred box).
Loader {
    anchors.fill: parent
    active: false
    readonly property bool hostShown: parent !== null && parent.visible
    onHostShownChanged: if (hostShown) active = true
    Component.onCompleted: if (hostShown) active = true
}
