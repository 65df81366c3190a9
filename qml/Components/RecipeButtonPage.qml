import QtQuick 2.12

// One page of the customer beverage grid: columns x rows tiles for the
// beverages firstIndex onwards of the list; empty places stay empty.
Item {
    id: recipeButtonPage
    objectName: "recipePage_" + pageIndex

    property var recipes: []
    property int pageIndex: 0
    property int columns: 3
    property int rows: 2
    property int highlightedIndex: -1
    property bool locked: false
    property color textColor: "white"
    property color borderColor: "#C2B59B"
    property color highlightColor: "#2F80ED"
    readonly property int itemsPerPage: Math.max(1, columns * rows)
    readonly property int firstIndex: pageIndex * itemsPerPage
    readonly property int count: Math.max(0, Math.min(itemsPerPage, recipes.length - firstIndex))

    signal recipeSelected(int index)
    signal imageSizeKnown(int width, int height)

    Grid {
        id: grid
        anchors.fill: parent
        columns: recipeButtonPage.columns
        rows: recipeButtonPage.rows
        Repeater {
            model: recipeButtonPage.count
            RecipeItem {
                width: grid.width / recipeButtonPage.columns
                height: grid.height / recipeButtonPage.rows
                recipeIndex: recipeButtonPage.firstIndex + index
                recipe: recipeButtonPage.recipes[recipeIndex] !== undefined ? recipeButtonPage.recipes[recipeIndex] : null
                locked: recipeButtonPage.locked
                highlighted: recipeButtonPage.highlightedIndex === recipeIndex
                textColor: recipeButtonPage.textColor
                borderColor: recipeButtonPage.borderColor
                highlightColor: recipeButtonPage.highlightColor
                fontSize: recipeButtonPage.rows > 2 ? 20 : 26
                onSelected: recipeButtonPage.recipeSelected(index)
                onImageSizeKnown: recipeButtonPage.imageSizeKnown(width, height)
            }
        }
    }
}
