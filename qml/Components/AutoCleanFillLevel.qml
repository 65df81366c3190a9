import QtQuick 2.12

// The onboard cleaner tank: the empty tank with the liquid drawn to the
// manager's fill fraction (the graphic fractions follow the tank's shape,
// the linear ones the volume), and dashed lines at the low and the full
// level, growing from the left or from the right.
Item {
    id: fillLevel
    objectName: "autoCleanFillLevel"
    width: 300
    height: 400

    readonly property bool hasManager: typeof AutoClean !== "undefined" && AutoClean !== null

    property bool showLevel: true
    property int intLevelBarWidthLow: width
    property int intLevelBarHeightLow: 4
    property int intLevelBarWidthFull: width
    property int intLevelBarHeightFull: 4
    property bool boolLeftJustify: true
    property bool boolGraphicMode: true
    property string strFillColor: "#3399FF"
    property string strFullLineColor: "green"
    property string strLowLineColor: "orange"

    function fraction(v) { return isNaN(v) ? 0 : Math.max(0, Math.min(1, v)) }
    readonly property real fillFraction: !hasManager ? 0
                                         : fraction(boolGraphicMode ? AutoClean.tankVolFillGraphicPercent : AutoClean.tankVolFillPercent)
    readonly property real lowFraction: !hasManager ? 0
                                        : fraction(boolGraphicMode ? AutoClean.tankVolLowGraphicPercent : AutoClean.tankVolLowPercent)
    readonly property real fullFraction: !hasManager ? 0
                                         : fraction(boolGraphicMode ? AutoClean.tankVolFullGraphicPercent : AutoClean.tankVolFullPercent)

    // The drawing, kept in the tank's aspect (3 wide, 4 high).
    Item {
        id: tank
        objectName: "tankArea"
        anchors.centerIn: parent
        width: Math.min(fillLevel.width, fillLevel.height * 0.75)
        height: width / 0.75

        // The tank's window (the drawing's 44..256 by 54..370 of 300 by 400).
        Item {
            id: liquidArea
            objectName: "tankWindow"
            x: tank.width * 44 / 300
            y: tank.height * 54 / 400
            width: tank.width * 212 / 300
            height: tank.height * 316 / 400
            clip: true
            Rectangle {
                id: liquid
                objectName: "tankLiquid"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: fillLevel.fillFraction * parent.height
                color: fillLevel.strFillColor
            }
        }
        // The mask covers all but the tank's inside; the outline goes on top.
        Image {
            anchors.fill: parent
            source: "qrc:/images/cleaning/AutoClean/Res_FillMask.png"
            sourceSize: Qt.size(width, height)
        }
        Image {
            anchors.fill: parent
            source: "qrc:/images/cleaning/AutoClean/Res_Empty.png"
            sourceSize: Qt.size(width, height)
        }
    }

    // A dashed line: dashes from the left, or from the right.
    Repeater {
        model: [
            { name: "lowLine", fraction: fillLevel.lowFraction, barWidth: fillLevel.intLevelBarWidthLow,
              barHeight: fillLevel.intLevelBarHeightLow, color: fillLevel.strLowLineColor },
            { name: "fullLine", fraction: fillLevel.fullFraction, barWidth: fillLevel.intLevelBarWidthFull,
              barHeight: fillLevel.intLevelBarHeightFull, color: fillLevel.strFullLineColor }
        ]
        delegate: Row {
            id: dashes
            readonly property var line: modelData
            objectName: line.name
            visible: fillLevel.showLevel
            layoutDirection: fillLevel.boolLeftJustify ? Qt.LeftToRight : Qt.RightToLeft
            x: fillLevel.boolLeftJustify ? tank.x : tank.x + tank.width - width
            y: tank.y + liquidArea.y + liquidArea.height * (1 - line.fraction) - height / 2
            width: Math.min(line.barWidth, fillLevel.width)
            height: line.barHeight
            spacing: 6
            clip: true
            Repeater {
                model: Math.ceil(dashes.width / 18)
                Rectangle { width: 12; height: dashes.height; color: dashes.line.color }
            }
        }
    }
}
