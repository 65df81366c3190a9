import QtQuick 2.12

// Colours and type sizes of the setup screens (dark text on light panels).
Item {
    property color borderColor: "grey"
    property color highlightBorderColor: "blue"
    property color disabledBorderColor: "grey"
    property color textColor: "black"
    property color altTextColor: "#727272"
    property color disabledTextColor: "grey"
    property int fontSizeSmall: 14
    property int fontSizeMedium: 28
    property int fontSizeLarge: 36
    property int fontSizeExtraLarge: 48
    property int borderWidth: 2
    property int highlightBorderWidth: 4
    property int listItemSpacing: 10
    property int textStyle: Text.Normal
    property color textOutlineColor: "black"
}
