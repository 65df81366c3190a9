import QtQuick 2.12

// Colours and type sizes of the accessibility mode (strong highlight).
Item {
    property color borderColor: "lightgrey"
    property color highlightBorderColor: "blue"
    property color disabledBorderColor: "lightgrey"
    property color textColor: typeof CustomizeUI !== "undefined" && CustomizeUI.themeColor ? CustomizeUI.themeColor : "white"
    property color altTextColor: "#C2B59B"
    property color disabledTextColor: "white"
    property int fontSizeSmall: 14
    property int fontSizeMedium: 28
    property int fontSizeLarge: 36
    property int fontSizeExtraLarge: 48
    property int borderWidth: 1
    property int highlightBorderWidth: 10
    property int listItemSpacing: 10
    property int textStyle: Text.Normal
    property color textOutlineColor: "black"
}
