import QtQuick 2.12

// A list of video files under "Select Video" and a preview pane "Preview":
// the chosen entry is drawn white on blue and plays in the preview; while
// the preview has sound the pane says "Invalid Video File - Remove Audio".
// The chosen name is videoToSave; the preview stops when the selector goes.
Rectangle {
    id: selector
    objectName: "videoSelector"
    color: "white"

    property string pathPrefix: ""
    property var fileNames: []
    property color textColor: "#2B2B2B"
    property color highlightColor: "#1E6FD9"
    property int selectedIndex: -1
    property bool previewHasAudio: false
    readonly property string videoToSave: selectedIndex >= 0 && selectedIndex < videoModel.count
                                          ? videoModel.get(selectedIndex).videoPath : ""

    ListModel { id: videoModel }

    function rebuild() {
        videoModel.clear()
        var names = fileNames ? fileNames : []
        for (var i = 0; i < names.length; ++i)
            videoModel.append({ videoPath: String(names[i]) })
        if (selectedIndex >= videoModel.count)
            selectedIndex = -1
    }
    onFileNamesChanged: rebuild()
    Component.onCompleted: rebuild()
    Component.onDestruction: preview.stop()

    function indexOf(name) {
        for (var i = 0; i < videoModel.count; ++i)
            if (videoModel.get(i).videoPath === name)
                return i
        return -1
    }
    // Preselects an entry and plays it (-1: none).
    function setVideoIndex(index) {
        selectedIndex = index >= 0 && index < videoModel.count ? index : -1
        previewHasAudio = false
        if (selectedIndex >= 0)
            list.positionViewAtIndex(selectedIndex, ListView.Contain)
        preview.play()
    }

    Text {
        id: listTitle
        anchors { left: parent.left; top: parent.top; margins: 20 }
        text: qsTr("Select Video")
        color: selector.textColor
        font.pixelSize: 24
    }
    ListView {
        id: list
        objectName: "videoList"
        anchors { left: parent.left; top: listTitle.bottom; bottom: parent.bottom; margins: 20 }
        width: 420
        clip: true
        spacing: 6
        model: videoModel
        delegate: Rectangle {
            objectName: "videoEntry_" + index
            width: list.width
            height: 60
            radius: 8
            color: index === selector.selectedIndex ? selector.highlightColor : "#EFEDE9"
            Text {
                anchors { left: parent.left; leftMargin: 12; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                elide: Text.ElideMiddle
                text: videoPath
                color: index === selector.selectedIndex ? "white" : selector.textColor
                font.pixelSize: 20
            }
            MouseArea { anchors.fill: parent; onClicked: selector.setVideoIndex(index) }
        }
    }

    Text {
        id: previewTitle
        anchors { left: list.right; leftMargin: 30; top: parent.top; topMargin: 20 }
        text: qsTr("Preview")
        color: selector.textColor
        font.pixelSize: 24
    }
    Rectangle {
        id: previewPane
        objectName: "videoPreview"
        anchors { left: list.right; leftMargin: 30; right: parent.right; rightMargin: 20; top: previewTitle.bottom; topMargin: 10 }
        height: width * 9 / 16
        color: "black"
        VideoPlayer {
            id: preview
            source: selector.videoToSave !== "" ? selector.pathPrefix + selector.videoToSave : ""
            onAudioPresenceDetected: selector.previewHasAudio = hasAudio
        }
    }
    Text {
        objectName: "videoInvalid"
        anchors { left: previewPane.left; right: previewPane.right; top: previewPane.bottom; topMargin: 10 }
        visible: selector.previewHasAudio
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Invalid Video File - Remove Audio")
        color: "red"
        font.pixelSize: 22
    }
}
