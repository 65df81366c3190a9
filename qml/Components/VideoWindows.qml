import QtQuick 2.12
import QtMultimedia 5.12

// The video player of a desktop build (AppPaths.windowsOS): the same
// interface as Video.qml. Its media paths live on drive C: ("file://" becomes
// "file:///C:"); at the end of the media, and after an error, it stops and
// plays again. Without a source it plays the screen-saver video.
Item {
    id: videoRoot
    anchors.fill: parent

    property url source: defaultSource()
    property alias showError: errorMark.visible
    property alias status: player.status
    property alias playbackState: player.playbackState
    property alias error: player.error
    property alias errorString: player.errorString
    property alias fillMode: output.fillMode

    signal audioPresenceDetected(bool hasAudio)
    signal failed(int error, string errorString)
    signal stopped()
    signal seekFinished()

    function defaultSource() {
        if (typeof AppPaths === "undefined" || typeof CustomizeUI === "undefined" || CustomizeUI.screenSaverName === "")
            return ""
        return AppPaths.contentVideosScreenSaversWorkingUrl + CustomizeUI.screenSaverName
    }
    function desktopPath(url) { return String(url).replace("file://", "file:///C:") }

    function play() { player.play() }
    function pause() { player.pause() }
    function seek(position) { player.seek(position); seekFinished() }
    function stop() { player.stop() }

    MediaPlayer {
        id: player
        autoLoad: true
        autoPlay: true
        source: videoRoot.source !== "" ? videoRoot.desktopPath(videoRoot.source) : ""
        onStatusChanged: {
            var sound = player.hasAudio === true
            errorMark.visible = sound
            videoRoot.audioPresenceDetected(sound)
            if (player.status === MediaPlayer.EndOfMedia) {
                player.stop()
                player.play()
            }
        }
        onError: {
            console.log("VideoWindows: " + errorString)
            videoRoot.failed(error, errorString)
            player.stop()
            player.play()
        }
        onStopped: videoRoot.stopped()
    }

    VideoOutput {
        id: output
        objectName: "videoOutput"
        anchors.fill: parent
        source: player
        fillMode: VideoOutput.PreserveAspectFit
    }

    Rectangle {
        id: errorMark
        objectName: "videoErrorMark"
        visible: false
        anchors { top: parent.top; right: parent.right; margins: 10 }
        width: 24; height: 24; radius: 12
        color: "red"
    }
}
