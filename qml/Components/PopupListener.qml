import QtQuick 2.12

// What a page hears of the shared full-screen popup it opened: listen()
// as it opens the popup, then accepted() or cancelled() once, as the popup
// closes. A child of the page, it goes with the page: a page that leaves
// while its popup is open closes that popup, and nothing of a page that is
// gone is called when a later popup closes.
QtObject {
    id: listener

    property bool listening: false
    readonly property var popup: typeof fullScreenPopup !== "undefined" ? fullScreenPopup : null

    signal accepted()
    signal cancelled()

    function listen() { listening = true }
    function stop() { listening = false }

    property Connections connections: Connections {
        target: listener.listening ? listener.popup : null
        function onPopupAccepted() { listener.listening = false; listener.accepted() }
        function onPopupCancelled() { listener.listening = false; listener.cancelled() }
    }

    Component.onDestruction: {
        if (!listening)
            return
        listening = false
        if (popup && popup.visible)
            popup.closePopup(false)
    }
}
