import QtQuick 2.12

// A horizontal list of pictures to choose one from, under "Tap an image to
// select:": the file names (role "imagePath") shown from the path prefix.
// The current entry has a blue frame; a picture that cannot be loaded is
// shown half transparent with "Error!" and its name, and cannot be chosen.
// The chosen name is imageToSave.
Rectangle {
    id: selector
    objectName: "imageSelector"
    color: backgroundColor

    // The folder URL the file names are appended to (ends with "/").
    property string pathPrefix: ""
    // The file names, as a list of texts; they fill the model below.
    property var fileNames: []
    readonly property alias model: imageModel
    property int imageWidth: 100
    property int imageHeight: 100
    property int cornerRadius: 8
    property color backgroundColor: "white"
    property color borderColor: "#8A847C"
    property color highlightColor: "#1E6FD9"
    property color textColor: "#2B2B2B"
    property int selectedIndex: -1
    readonly property string imageToSave: selectedIndex >= 0 && selectedIndex < imageModel.count
                                          ? imageModel.get(selectedIndex).imagePath : ""

    signal imageSelected(string imagePath)

    ListModel { id: imageModel }

    function rebuild() {
        imageModel.clear()
        var names = fileNames ? fileNames : []
        for (var i = 0; i < names.length; ++i)
            imageModel.append({ imagePath: String(names[i]) })
        if (selectedIndex >= imageModel.count)
            selectedIndex = -1
    }
    onFileNamesChanged: rebuild()
    Component.onCompleted: rebuild()

    // Preselects an entry (-1: none).
    function setImageIndex(index) {
        selectedIndex = index >= 0 && index < imageModel.count ? index : -1
        if (selectedIndex >= 0)
            list.positionViewAtIndex(selectedIndex, ListView.Contain)
    }
    function indexOf(name) {
        for (var i = 0; i < imageModel.count; ++i)
            if (imageModel.get(i).imagePath === name)
                return i
        return -1
    }

    Text {
        id: title
        objectName: "imageSelectorTitle"
        anchors { left: parent.left; top: parent.top; margins: 20 }
        text: qsTr("Tap an image to select:")
        color: selector.textColor
        font.pixelSize: 24
    }

    ListView {
        id: list
        objectName: "imageGrid"
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: parent.bottom; margins: 20 }
        orientation: ListView.Horizontal
        spacing: 16
        clip: true
        model: imageModel
        delegate: Item {
            id: cell
            objectName: "imageCell_" + index
            width: selector.imageWidth + 30
            height: selector.imageHeight + 60
            readonly property bool broken: picture.status === Image.Error
            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                width: selector.imageWidth + 12
                height: selector.imageHeight + 12
                radius: selector.cornerRadius
                color: "transparent"
                border.color: index === selector.selectedIndex ? selector.highlightColor : selector.borderColor
                border.width: index === selector.selectedIndex ? 4 : 1
                Image {
                    id: picture
                    anchors.centerIn: parent
                    width: selector.imageWidth
                    height: selector.imageHeight
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    opacity: cell.broken ? 0.5 : 1
                    source: selector.pathPrefix !== "" ? selector.pathPrefix + imagePath : ""
                }
                Text {
                    objectName: "imageError_" + index
                    anchors.centerIn: parent
                    width: parent.width - 10
                    visible: cell.broken
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAnywhere
                    text: qsTr("Error!") + "\n" + imagePath
                    color: "red"
                    font.pixelSize: 16
                }
            }
            Text {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                width: parent.width - 6
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
                text: imagePath
                font.pixelSize: 14
                color: selector.textColor
            }
            MouseArea {
                anchors.fill: parent
                enabled: !cell.broken
                onClicked: { selector.selectedIndex = index; selector.imageSelected(imagePath) }
            }
        }
    }
}
