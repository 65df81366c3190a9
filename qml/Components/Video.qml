import QtQuick 2.12
import QtMultimedia 5.12

// The program's video player: loads and plays its source at once and loops
// without end, filling its parent. On every status change it reports whether
// the media has a sound track (audioPresenceDetected) and sets showError to
// the same: a video with sound counts as invalid. Errors are counted and
// reported through failed(); the screen that shows the video decides what
// follows (Components/VideoRetry.js: a few retries, then without video).
Item {
    id: videoRoot
    anchors.fill: parent

    property alias source: player.source
    property alias showError: errorMark.visible
    property alias status: player.status
    property alias playbackState: player.playbackState
    property alias error: player.error
    property alias errorString: player.errorString
    property alias fillMode: output.fillMode
    // Errors over the life of the player.
    property int errorCount: 0

    signal audioPresenceDetected(bool hasAudio)
    signal failed(int error, string errorString)
    signal stopped()

    function play() { player.play() }
    function pause() { player.pause() }
    function seek(position) { player.seek(position) }
    function stop() { player.stop() }

    MediaPlayer {
        id: player
        autoLoad: true
        autoPlay: true
        loops: MediaPlayer.Infinite
        onStatusChanged: {
            var sound = player.hasAudio === true
            errorMark.visible = sound
            videoRoot.audioPresenceDetected(sound)
        }
        onError: {
            videoRoot.errorCount += 1
            videoRoot.failed(error, errorString)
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

    // Drawn over a video that carries sound.
    Rectangle {
        id: errorMark
        objectName: "videoErrorMark"
        visible: false
        anchors { top: parent.top; right: parent.right; margins: 10 }
        width: 24; height: 24; radius: 12
        color: "red"
    }
}
