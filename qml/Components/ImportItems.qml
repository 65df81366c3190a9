import QtQuick 2.12

// A list of the files of a source folder, each with a tick box (all ticked
// at first), for a later selective import. Opening it creates the source and
// destination folders; its save step only logs each ticked file and whether
// the destination already holds it: it copies nothing.
Item {
    id: items
    objectName: "importItems"

    property string rootPath: ""
    property string sourcePath: ""
    property string destinationPath: ""

    ListModel { id: files }

    function open(root, source, destination) {
        rootPath = root
        sourcePath = root + source
        destinationPath = root + destination
        USBStick.makePathExist(sourcePath, destinationPath)
        files.clear()
        var names = AppPaths.getFileNamesIn(sourcePath)
        for (var i = 0; i < names.length; ++i)
            files.append({ name: names[i], ticked: true })
    }
    function setTicked(index, on) { files.setProperty(index, "ticked", on) }
    function tickedNames() {
        var out = []
        for (var i = 0; i < files.count; ++i)
            if (files.get(i).ticked)
                out.push(files.get(i).name)
        return out
    }
    function saveChanges() {
        var names = tickedNames()
        for (var i = 0; i < names.length; ++i)
            console.log("ImportItems: " + names[i] + (USBStick.fileExists(destinationPath + names[i]) ? " exists in " : " is new to ") + destinationPath)
    }

    Text {
        id: heading
        anchors { left: parent.left; top: parent.top; margins: 16 }
        text: qsTr("Items to Import")
        color: "#2B2B2B"
        font.pixelSize: 24
    }
    ListView {
        objectName: "importItemsList"
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom; margins: 16 }
        clip: true
        model: files
        delegate: Row {
            spacing: 12
            height: 56
            CheckboxCustom {
                objectName: "importItem_" + index
                width: 44; height: 44
                selected: ticked
                onSelectionClicked: items.setTicked(index, selected)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: name
                color: "#2B2B2B"
                font.pixelSize: 20
            }
        }
    }
}
