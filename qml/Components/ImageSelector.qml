import QtQuick 2.12

// A grid of images to choose one from: the file names (role "imagePath")
// shown from the path prefix. The chosen name is imageToSave.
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
            grid.positionViewAtIndex(selectedIndex, GridView.Contain)
    }
    function indexOf(name) {
        for (var i = 0; i < imageModel.count; ++i)
            if (imageModel.get(i).imagePath === name)
                return i
        return -1
    }

    GridView {
        id: grid
        objectName: "imageGrid"
        anchors { fill: parent; margins: 20 }
        clip: true
        cellWidth: selector.imageWidth + 30
        cellHeight: selector.imageHeight + 60
        model: imageModel
        delegate: Item {
            objectName: "imageCell_" + index
            width: grid.cellWidth
            height: grid.cellHeight
            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                width: selector.imageWidth + 12
                height: selector.imageHeight + 12
                radius: selector.cornerRadius
                color: "transparent"
                border.color: index === selector.selectedIndex ? selector.highlightColor : selector.borderColor
                border.width: index === selector.selectedIndex ? 4 : 1
                Image {
                    anchors.centerIn: parent
                    width: selector.imageWidth
                    height: selector.imageHeight
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    source: selector.pathPrefix !== "" ? selector.pathPrefix + imagePath : ""
                }
            }
            Text {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                width: parent.width - 6
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
                text: imagePath
                font.pixelSize: 14
                color: "#2B2B2B"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: { selector.selectedIndex = index; selector.imageSelected(imagePath) }
            }
        }
    }
}
