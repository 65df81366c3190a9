import QtQuick 2.12

// The video of a "Your Brand" page (screen saver, brew video): plays the
// current video; when the folder holds more than one, a touch stops it and
// opens the video selector with the current one preselected. A video with a
// sound track raises the page's media event, a silent one clears it.
Rectangle {
    id: pane
    color: "black"

    property string folderUrl: ""
    property var fileNames: []
    property string currentName: ""
    property string selectorTitle: ""
    property int popupType: 8
    property int mediaEvent: 0
    property string audioLogLine: ""
    property alias player: player
    readonly property bool changeOffered: fileNames.length > 1 || (currentName === "" && fileNames.length > 0)
    readonly property string source: currentName !== "" ? folderUrl + currentName : ""

    signal chosen(string name)

    function choose() {
        if (!changeOffered)
            return
        player.stop()
        chooser.fileNames = fileNames
        chooser.start(currentName)
    }
    function handleAudio(hasAudio) {
        if (typeof EventManager === "undefined")
            return
        if (hasAudio) {
            if (audioLogLine !== "")
                console.log(audioLogLine)
            EventManager.activateMediaPlayerEvent(mediaEvent)
        } else {
            EventManager.deactivateMediaPlayerEvent(mediaEvent)
        }
    }

    VideoPlayer {
        id: player
        objectName: "customizeVideo"
        source: pane.source
        onAudioPresenceDetected: pane.handleAudio(hasAudio)
    }
    MouseArea {
        objectName: "videoTouch"
        anchors.fill: parent
        onClicked: pane.choose()
    }
    ContentChooser {
        id: chooser
        title: pane.selectorTitle
        selectorFile: "VideoSelector.qml"
        popupType: pane.popupType
        pathPrefix: pane.folderUrl
        eventId: "customizeVideoUnsaved"
        onChosen: {
            if (typeof RecipeController !== "undefined")
                RecipeController.gStreamerHack()
            pane.chosen(name)
            player.play()
        }
        onClosed: player.play()
    }
    Component.onDestruction: player.stop()
}
