import QtQuick 2.12

// The beverage grid as the customer screen lays it out, for the operator's
// screens: columns x rows tiles inside the margins (percent of the area),
// every recipe of the list (inactive ones too), full-size pictures in the
// chosen aspect or pictures above the name. Reports the fitted picture size.
Item {
    id: preview
    objectName: "recipeGridPreview"

    property int columns: 3
    property int rows: 2
    property int marginVertPercent: 5
    property int marginHorizPercent: 5
    property bool fullSizeImage: false
    property int imageAspectPercent: 100
    property color textColor: "white"
    property color borderColor: "#C2B59B"
    property int fontSize: 20
    property var recipes: typeof RecipeController !== "undefined" && RecipeController.recipeModel ? RecipeController.recipeModel : []

    readonly property real cellWidth: grid.width / Math.max(1, columns)
    readonly property real cellHeight: grid.height / Math.max(1, rows)
    // One picture: the cell less its frame; full-size pictures keep the aspect.
    readonly property int imageWidth: Math.max(1, Math.floor(fullSizeImage
                                          ? Math.min(cellWidth - 12, (cellHeight - 12) * 100 / Math.max(1, imageAspectPercent))
                                          : cellWidth - 40))
    readonly property int imageHeight: Math.max(1, Math.floor(fullSizeImage ? imageWidth * imageAspectPercent / 100
                                                                           : cellHeight - fontSize * 2 - 34))
    readonly property int shown: Math.min(recipes ? recipes.length : 0, columns * rows)

    function pictureOf(recipe) {
        if (!recipe || !recipe.imagePath || typeof AppPaths === "undefined")
            return ""
        var working = typeof RecipeController !== "undefined" && RecipeController.recipeImages.indexOf(recipe.imagePath) >= 0
        return working ? AppPaths.contentImagesRecipesWorkingUrl + recipe.imagePath
                       : "file://" + AppPaths.contentImagesRecipesDefaultLocale() + recipe.imagePath
    }

    Grid {
        id: grid
        objectName: "recipeGrid"
        anchors {
            fill: parent
            topMargin: preview.height * preview.marginVertPercent / 100
            bottomMargin: preview.height * preview.marginVertPercent / 100
            leftMargin: preview.width * preview.marginHorizPercent / 100
            rightMargin: preview.width * preview.marginHorizPercent / 100
        }
        columns: Math.max(1, preview.columns)
        Repeater {
            model: preview.shown
            Item {
                objectName: "previewTile_" + index
                width: preview.cellWidth
                height: preview.cellHeight
                readonly property var recipe: preview.recipes[index]
                Rectangle {
                    anchors { fill: parent; margins: 4 }
                    radius: 10
                    color: "#26000000"
                    border.color: preview.borderColor
                    border.width: 1
                    opacity: recipe && recipe.readyForUse === true ? 1 : 0.45
                    Image {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: preview.fullSizeImage ? (parent.height - height) / 2 : 8 }
                        width: preview.imageWidth
                        height: preview.imageHeight
                        fillMode: preview.fullSizeImage ? Image.Stretch : Image.PreserveAspectFit
                        source: preview.pictureOf(recipe)
                    }
                    Text {
                        visible: !preview.fullSizeImage
                        anchors { bottom: parent.bottom; bottomMargin: 6; horizontalCenter: parent.horizontalCenter }
                        width: parent.width - 10
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        maximumLineCount: 2
                        wrapMode: Text.WordWrap
                        text: recipe ? (recipe.nameLine2 ? recipe.nameLine1 + " " + recipe.nameLine2 : recipe.nameLine1) : ""
                        color: preview.textColor
                        font.pixelSize: preview.fontSize
                    }
                }
            }
        }
    }
}
