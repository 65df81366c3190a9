import QtQuick 2.12
import QtQuick.Controls 2.12
import QtMultimedia 5.12
import EventManager_c 1.0
import "Components"

// The viewer of the selected training (loaded by the training screen): the
// page (an image, or a video shown as a still at one second until played),
// pinch and wheel zoom with panning, the table of contents of an image
// training, previous / play-pause / next, the slide time and a progress bar.
Rectangle {
    id: viewer
    objectName: "uiTraining_Viewer"
    color: "white"

    readonly property int tocWidth: 260
    property bool playing: false
    property string imageSource: ""
    property string videoSource: ""
    property real imageProgress: 0
    property int videoPercent: 0
    property var tocEntries: []
    property bool tocShown: false

    function material() { return typeof TrainingMaterial !== "undefined" ? TrainingMaterial : null }
    function isImage() { var m = material(); return m !== null && m.isTrainImage === true }
    function isVideo() { var m = material(); return m !== null && m.isTrainVideo === true }
    function tocPresent() { var m = material(); return m !== null && m.TOCPresent === true }

    function refreshSources() {
        var m = material()
        imageSource = m && m.isTrainImage ? m.getCurrentUrl() : ""
        videoSource = m && m.isTrainVideo ? m.getCurrentUrl() : ""
        imageProgress = m ? m.getProgress() : 0
    }
    function refreshToc() {
        var m = material()
        tocEntries = m ? m.getTableOfContents() : []
        tocShown = tocPresent() && isImage()
    }
    function previous() { material().prevFile(); refreshSources() }
    function next() { material().nextFile(); refreshSources() }

    function setPlaying(on) {
        playing = on
        if (on) {
            slideTimer.restart()
            if (isVideo())
                player.play()
        } else {
            slideTimer.stop()
            if (isVideo())
                player.pause()
        }
    }
    function setSlideTime(seconds) {
        slideTimer.stop()
        var m = material()
        if (m && m.fileTiming !== seconds)
            m.fileTiming = seconds
        if (playing)
            slideTimer.start()
    }
    function resetZoom() {
        content.scale = 1
        content.x = 5
        content.y = 5
    }

    Component.onCompleted: {
        var m = material()
        if (m) {
            m.sig_FileChanged.connect(refreshSources)
            m.sig_TOCChanged.connect(refreshToc)
            m.sig_TOCModelChanged.connect(refreshToc)
        }
        refreshSources()
        refreshToc()
    }
    Component.onDestruction: {
        var m = material()
        if (m) {
            m.sig_FileChanged.disconnect(refreshSources)
            m.sig_TOCChanged.disconnect(refreshToc)
            m.sig_TOCModelChanged.disconnect(refreshToc)
        }
    }

    Rectangle {
        id: frame
        anchors { fill: parent; margins: 4 }
        color: "#FF404040"

        // ---- Table of contents ----
        Rectangle {
            id: tocPanel
            objectName: "trainingToc"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: viewer.tocWidth
            color: "dimgray"
            visible: viewer.tocShown
            Rectangle {
                id: tocTitle
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 35
                color: "#4c4c4c"
                Text {
                    anchors.centerIn: parent
                    text: qsTr("Table of Contents")
                    color: "white"
                    font.pixelSize: 24
                }
            }
            ListView {
                id: tocList
                objectName: "trainingTocList"
                anchors { left: parent.left; right: parent.right; top: tocTitle.bottom; bottom: parent.bottom; margins: 8 }
                clip: true
                spacing: 10
                model: viewer.tocEntries
                delegate: Text {
                    objectName: "tocEntry_" + index
                    width: tocList.width - 14
                    height: 20
                    text: modelData
                    color: "white"
                    font.pixelSize: 16
                    elide: Text.ElideRight
                    MouseArea {
                        anchors.fill: parent
                        onPressed: viewer.material().selectTOCSection(modelData)
                    }
                }
                ScrollBar.vertical: ScrollBar {
                    width: 10
                    policy: ScrollBar.AsNeeded
                    contentItem: Rectangle { implicitWidth: 10; radius: 5; color: "steelblue" }
                    background: Rectangle { implicitWidth: 10; color: "lightGray" }
                }
            }
        }

        // ---- Page ----
        Item {
            id: pageArea
            objectName: "trainingPageArea"
            x: viewer.tocPresent() ? viewer.tocWidth : 0
            width: parent.width - x
            height: parent.height - footer.height
            clip: true

            Item {
                id: content
                objectName: "trainingContent"
                x: 5
                y: 5
                width: pageArea.width - 10
                height: pageArea.height - 10
                Image {
                    id: pageImage
                    objectName: "trainingImage"
                    anchors.fill: parent
                    visible: viewer.isImage()
                    source: viewer.imageSource
                    fillMode: Image.PreserveAspectFit
                    sourceSize: Qt.size(pageArea.width * 2, pageArea.height * 2)
                    asynchronous: false
                }
                VideoOutput {
                    id: videoOutput
                    objectName: "trainingVideo"
                    anchors.fill: parent
                    visible: viewer.isVideo()
                    source: player
                    fillMode: VideoOutput.PreserveAspectFit
                }
            }
            PinchArea {
                anchors.fill: parent
                pinch.target: content
                pinch.minimumScale: 0.1
                pinch.maximumScale: 20
                pinch.minimumRotation: 0
                pinch.maximumRotation: 0
                MouseArea {
                    objectName: "trainingPanArea"
                    anchors.fill: parent
                    drag.target: content
                    scrollGestureEnabled: false
                    onWheel: {
                        var s = content.scale + content.scale * (wheel.angleDelta.y / 120) / 10
                        content.scale = Math.max(0.1, Math.min(20, s))
                    }
                }
            }
        }

        MediaPlayer {
            id: player
            objectName: "trainingPlayer"
            source: viewer.videoSource
            autoLoad: true
            autoPlay: false
            loops: MediaPlayer.Infinite
            onStatusChanged: {
                if (status === MediaPlayer.Loaded) {
                    // The frame at one second stands as a still until played.
                    seek(1000)
                    play()
                    pause()
                }
                if (typeof EventManager === "undefined")
                    return
                if (hasAudio) {
                    console.log("Media Player has detected an audio track in this video")
                    EventManager.activateMediaPlayerEvent(EventManager_c.INVALID_TRAINING_MEDIA_EVENT)
                } else {
                    EventManager.deactivateMediaPlayerEvent(EventManager_c.INVALID_TRAINING_MEDIA_EVENT)
                }
            }
        }

        // ---- Footer ----
        Rectangle {
            id: footer
            objectName: "trainingFooter"
            x: pageArea.x
            width: pageArea.width
            anchors.bottom: parent.bottom
            height: 75
            color: "#FF303030"

            // The part done in the light tan, the rest a dark track: the
            // default style's dark fill on its light track read backwards
            // on the dark footer.
            ProgressBar {
                id: imageBar
                objectName: "trainingImageProgress"
                anchors { top: parent.top; topMargin: 4; horizontalCenter: parent.horizontalCenter }
                width: parent.width * 0.95
                from: 0
                to: 1
                value: viewer.imageProgress
                visible: viewer.isImage()
                background: Rectangle { implicitHeight: 8; radius: 4; color: "#5A5550" }
                contentItem: Item {
                    implicitHeight: 8
                    Rectangle { objectName: "trainingImageProgressFill"; width: imageBar.visualPosition * parent.width; height: parent.height; radius: 4; color: "#C2B59B" }
                }
            }
            ProgressBar {
                id: videoBar
                objectName: "trainingVideoProgress"
                anchors { top: parent.top; topMargin: 4; horizontalCenter: parent.horizontalCenter }
                width: parent.width * 0.95
                from: 0
                to: 100
                value: viewer.videoPercent
                visible: viewer.isVideo()
                background: Rectangle { implicitHeight: 8; radius: 4; color: "#5A5550" }
                contentItem: Item {
                    implicitHeight: 8
                    Rectangle { objectName: "trainingVideoProgressFill"; width: videoBar.visualPosition * parent.width; height: parent.height; radius: 4; color: "#C2B59B" }
                }
            }

            Image {
                id: resetZoom
                objectName: "trainingZoomReset"
                anchors { left: parent.left; leftMargin: 12; bottom: parent.bottom; bottomMargin: 6 }
                height: parent.height * 0.6
                width: height
                source: content.scale > 1 ? "../images/Contract.png" : "../images/Expand.png"
                visible: content.scale !== 1 || content.x !== 5 || content.y !== 5
                opacity: resetArea.pressed ? 0.25 : 1
                MouseArea { id: resetArea; anchors.fill: parent; onClicked: viewer.resetZoom() }
            }

            Row {
                id: navigation
                objectName: "trainingNavigation"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
                height: parent.height * 0.6
                spacing: 40
                Image {
                    objectName: "trainingPrevious"
                    height: parent.height; width: height
                    source: "../images/PreviousArrow.png"
                    visible: viewer.isImage()
                    enabled: !viewer.playing
                    opacity: !enabled ? 0.3 : (prevArea.pressed ? 0.25 : 1)
                    MouseArea { id: prevArea; anchors.fill: parent; onClicked: viewer.previous() }
                }
                Image {
                    objectName: "trainingPlayPause"
                    height: parent.height; width: height
                    source: viewer.playing ? "../images/Pause.png" : "../images/Play.png"
                    opacity: playArea.pressed ? 0.25 : 1
                    MouseArea {
                        id: playArea
                        anchors.fill: parent
                        onPressed: slideTimer.stop()
                        onReleased: if (viewer.playing) slideTimer.start()
                        onClicked: viewer.setPlaying(!viewer.playing)
                    }
                }
                Image {
                    objectName: "trainingNext"
                    height: parent.height; width: height
                    source: "../images/NextArrow.png"
                    visible: viewer.isImage()
                    enabled: !viewer.playing
                    opacity: !enabled ? 0.3 : (nextArea.pressed ? 0.25 : 1)
                    MouseArea { id: nextArea; anchors.fill: parent; onClicked: viewer.next() }
                }
            }

            Row {
                anchors { right: parent.right; rightMargin: 14; bottom: parent.bottom; bottomMargin: 6 }
                spacing: 8
                visible: viewer.isImage()
                TextInputWNumberPad {
                    id: slideTime
                    objectName: "trainingSlideTime"
                    width: 90
                    height: 44
                    fontSize: 24
                    numberPadObject: typeof myNumberPad !== "undefined" ? myNumberPad : null
                    dataName: qsTr("Enter Slide Show Timing in sec ")
                    dataMin: 1
                    dataMax: 60
                    dataDigitsMax: 2
                    dataValue: viewer.material() ? viewer.material().fileTiming : 0
                    onDataValueEditComplete: viewer.setSlideTime(Math.round(value))
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("sec")
                    color: "white"
                    font.pixelSize: 22
                }
            }
        }
    }

    Timer {
        id: slideTimer
        objectName: "trainingSlideTimer"
        repeat: true
        running: false
        interval: Math.max(1, viewer.material() ? viewer.material().fileTiming : 5) * 1000
        onTriggered: {
            if (!viewer.playing || !viewer.isImage())
                return
            viewer.material().nextFile()
            viewer.refreshSources()
        }
    }
    Timer {
        id: positionTimer
        repeat: true
        running: true
        interval: viewer.isVideo() && viewer.playing ? 250 : 2000
        onTriggered: viewer.videoPercent = player.duration > 0 ? Math.round(player.position * 100 / player.duration) : 0
    }
}
