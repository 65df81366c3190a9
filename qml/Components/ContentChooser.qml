import QtQuick 2.12

// The choice of one content file (picture or video) in the root's full-screen
// pop-up, as the "Your Brand" pages offer it: the selector opens with the
// current name preselected; OK hands the choice over (chosen); Cancel after
// choosing another file asks "Unsaved Changes", and No there opens the
// selector again with that choice preselected.
QtObject {
    id: chooser

    property string title: ""
    // The selector, relative to the pop-up: "ImageSelector.qml" or "VideoSelector.qml".
    property string selectorFile: "ImageSelector.qml"
    property int popupType: 2
    property string pathPrefix: ""
    property var fileNames: []
    property int imageWidth: 240
    property int imageHeight: 150
    property string eventId: "unsavedContentChoice"
    // The operator's choice when the selector was cancelled.
    property string pendingChoice: ""
    property bool open: false

    signal chosen(string name)
    signal closed()

    function popup() { return typeof fullScreenPopup !== "undefined" ? fullScreenPopup : null }
    function isVideo() { return selectorFile === "VideoSelector.qml" }
    function selection(content) {
        if (!content)
            return ""
        return isVideo() ? content.videoToSave : content.imageToSave
    }

    function show(preselected) {
        var p = popup()
        if (!p)
            return
        p.resetPopupDefaults()
        p.timeoutActive = false
        listener.listen()
        open = true
        p.showPopup(title, selectorFile, popupType)
        var content = p.contentItem
        if (!content)
            return
        content.pathPrefix = pathPrefix
        if (!isVideo()) {
            content.imageWidth = imageWidth
            content.imageHeight = imageHeight
        }
        content.fileNames = fileNames
        var index = content.indexOf(preselected)
        if (isVideo())
            content.setVideoIndex(index)
        else
            content.setImageIndex(index)
    }

    function release() {
        listener.stop()
        open = false
    }
    property PopupListener listener: PopupListener {
        onAccepted: chooser.accepted()
        onCancelled: chooser.cancelled()
    }
    function accepted() {
        var name = selection(popup().contentItem)
        release()
        if (name !== "")
            chosen(name)
        closed()
    }
    function cancelled() {
        var name = selection(popup().contentItem)
        release()
        pendingChoice = name
        if (name !== "" && name !== currentName) {
            genericDialogBox.titleBarColor = "yellow"
            genericDialogBox.buttonMode = genericDialogBox.modeYesNo
            asking = true
            genericDialogBox.dialogAccepted.connect(dropConfirmed)
            genericDialogBox.dialogCancelled.connect(dropRefused)
            genericDialogBox.eventDialogBox(qsTr("Unsaved Changes"), qsTr("Are you sure you want to cancel your changes?"), eventId, true)
            return
        }
        closed()
    }
    // The name found when the selector opened.
    property string currentName: ""
    function start(name) {
        currentName = name
        show(name)
    }

    property bool asking: false
    function stopListening() {
        if (!asking)
            return
        asking = false
        genericDialogBox.dialogAccepted.disconnect(dropConfirmed)
        genericDialogBox.dialogCancelled.disconnect(dropRefused)
    }
    // A chooser that goes while it asks leaves the dialog free of it.
    Component.onDestruction: stopListening()
    function dropConfirmed(id) {
        if (id !== eventId)
            return
        stopListening()
        closed()
    }
    function dropRefused() {
        if (genericDialogBox.eventId !== eventId)
            return
        stopListening()
        show(pendingChoice)
    }
}
