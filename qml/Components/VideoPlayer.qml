import QtQuick 2.12

// Wherever a video is shown: the program's player (Video.qml), or the
// desktop one (VideoWindows.qml) in a desktop build. Same interface.
Item {
    id: chooser
    anchors.fill: parent

    property url source: ""
    readonly property bool showError: loader.item ? loader.item.showError : false
    readonly property int status: loader.item ? loader.item.status : 0
    readonly property int playbackState: loader.item ? loader.item.playbackState : 0
    readonly property int errorCount: loader.item && loader.item.errorCount !== undefined ? loader.item.errorCount : 0

    signal audioPresenceDetected(bool hasAudio)
    signal failed(int error, string errorString)
    signal stopped()

    function play() { if (loader.item) loader.item.play() }
    function pause() { if (loader.item) loader.item.pause() }
    function seek(position) { if (loader.item) loader.item.seek(position) }
    function stop() { if (loader.item) loader.item.stop() }

    Loader {
        id: loader
        objectName: "videoLoader"
        anchors.fill: parent
        source: typeof AppPaths !== "undefined" && AppPaths.windowsOS === true ? "VideoWindows.qml" : "Video.qml"
        onLoaded: {
            item.source = Qt.binding(function() { return chooser.source })
            item.audioPresenceDetected.connect(chooser.audioPresenceDetected)
            item.failed.connect(chooser.failed)
            item.stopped.connect(chooser.stopped)
        }
    }
}
