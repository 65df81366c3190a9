import QtQuick.Controls 1.4

// A column of the log tables; translated cells show their value through the
// translation lookup, the others as stored.
TableViewColumn {
    property bool translated: true
    movable: true
    resizable: true
}
