import QtQuick 2.12

// One beverage tile of the customer grid: the beverage's picture, its name
// on one or two lines and, when it cannot be brewed now, a dimmed look with
// "Unavailable". Reports a touch with the beverage's index in the list.
Item {
    id: recipeItem
    objectName: "recipeItem_" + recipeIndex

    property int recipeIndex: -1
    property var recipe: null
    property bool ready: recipe !== null && recipe.readyForUse === true
    property bool locked: false
    property bool highlighted: false
    property color textColor: "white"
    property color borderColor: "#C2B59B"
    property color highlightColor: "#2F80ED"
    property int fontSize: 24

    // The native size of the first picture loaded (the operator's content
    // decides it; the customisation keeps it for the options screen).
    signal imageSizeKnown(int width, int height)
    signal selected(int index)

    readonly property string imageName: recipe && recipe.imagePath ? recipe.imagePath : ""
    // The working picture when the content has it, else the shipped one of the locale.
    readonly property bool inWorkingContent: imageName !== "" && typeof RecipeController !== "undefined"
                                             && RecipeController.recipeImages.indexOf(imageName) >= 0
    readonly property string pictureSource: imageName === "" || typeof AppPaths === "undefined" ? ""
                                            : inWorkingContent ? AppPaths.contentImagesRecipesWorkingUrl + imageName
                                                               : "file://" + AppPaths.contentImagesRecipesDefaultLocale() + imageName

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.margins: 8
        radius: 18
        color: mouse.pressed && recipeItem.ready ? "#40FFFFFF" : "#26000000"
        border.width: recipeItem.highlighted ? 6 : 2
        border.color: recipeItem.highlighted ? recipeItem.highlightColor : recipeItem.borderColor
        opacity: recipeItem.ready ? 1.0 : 0.45

        Image {
            id: picture
            anchors { top: parent.top; topMargin: 14; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 40
            height: parent.height - nameColumn.height - 34
            fillMode: Image.PreserveAspectFit
            asynchronous: false
            smooth: true
            source: recipeItem.pictureSource
            onStatusChanged: if (status === Image.Ready) recipeItem.imageSizeKnown(sourceSize.width, sourceSize.height)
        }

        Column {
            id: nameColumn
            anchors { bottom: parent.bottom; bottomMargin: 12; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 24
            Text {
                objectName: "recipeName_" + recipeItem.recipeIndex
                width: parent.width
                text: recipeItem.recipe ? recipeItem.recipe.nameLine1 : ""
                color: recipeItem.textColor
                font.pixelSize: recipeItem.fontSize
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                visible: text !== ""
                text: recipeItem.recipe && recipeItem.recipe.nameLine2 ? recipeItem.recipe.nameLine2 : ""
                color: recipeItem.textColor
                font.pixelSize: recipeItem.fontSize - 4
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
        }
    }

    Text {
        anchors.centerIn: parent
        visible: recipeItem.recipe !== null && !recipeItem.ready
        text: qsTr("Unavailable")
        color: "white"
        style: Text.Outline
        styleColor: "black"
        font.pixelSize: 26
        font.bold: true
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: recipeItem.recipe !== null && !recipeItem.locked
        onClicked: if (recipeItem.ready) recipeItem.selected(recipeItem.recipeIndex)
    }
}
