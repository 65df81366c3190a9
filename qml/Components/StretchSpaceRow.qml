import QtQuick 2.12

// A row that spreads equally wide items evenly over its width.
Row {
    id: row
    property real itemWidth: children.length > 0 ? children[0].width : 0
    spacing: children.length > 0 ? (width - itemWidth * children.length) / (children.length + 1) : 0
    leftPadding: spacing
}
