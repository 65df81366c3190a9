// The "Mobile Order" tab of the machine-settings menu: remote ordering on
// or off, its web address and the screen ordering lockout (RemoteCntl). The
// menu's save and cancel controls call RemoteCntl.saveModified /
// discardModified. Offered from the technician level up.
import QtQuick 2.12
import Password_c 1.0
import "Components"

Rectangle {
    id: rectMachineSettingsRemote
    objectName: "uiMachineSettings_Remote"
    width: 1280
    height: 640
    color: "white"

    readonly property bool remoteExists: typeof RemoteCntl !== "undefined" && RemoteCntl !== null
    readonly property bool remoteOn: remoteExists && RemoteCntl.remoteEnabled === true
    readonly property bool pathShown: remoteExists && RemoteCntl.qrEnabled === true && Password.accessLevel >= Password_c.TECHNICIAN

    function settingsScreen() {
        var p = parent
        while (p && typeof p.enableSave !== "function")
            p = p.parent
        return p
    }
    function enableSave() {
        var s = settingsScreen()
        if (s)
            s.enableSave()
    }
    function openPathEntry() {
        if (typeof myKeyboardEntry === "undefined" || !myKeyboardEntry)
            return
        myKeyboardEntry.maximumCharLength = 124
        myKeyboardEntry.typeInput = myKeyboardEntry.type_TEXT
        myKeyboardEntry.txtObjName = tfQRCodePath.objectName
        myKeyboardEntry.labelText = qsTr("Path:")
        myKeyboardEntry.txtInitValue = tfQRCodePath.text
        myKeyboardEntry.show()
    }

    Column {
        visible: true
        spacing: 10
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 50
        anchors.leftMargin: 50
        width: parent.width - anchors.leftMargin

        Rectangle {
            id: rectRemoteEnable
            height: cbRemoteEnabled.height
            width: childrenRect.width
            CheckboxCustom {
                id: cbRemoteEnabled
                objectName: "cbRemoteEnabled"
                width: 44; height: 44
                selected: rectMachineSettingsRemote.remoteOn
                onSelectionClicked: {
                    RemoteCntl.remoteEnabled = selected
                    rectMachineSettingsRemote.enableSave()
                }
            }
            Text {
                id: txtRemoteEnabled
                objectName: "txtRemoteEnabled"
                anchors.left: cbRemoteEnabled.right
                anchors.leftMargin: 10
                anchors.verticalCenter: cbRemoteEnabled.verticalCenter
                text: qsTr("Mobile Order Enabled")
                font.pixelSize: 24
            }
        }

        Rectangle {
            id: rectQRcodeContainer
            width: 350
            height: childrenRect.height
            x: 25
            enabled: rectMachineSettingsRemote.remoteOn
            opacity: enabled ? 1 : 0.3
            Text {
                id: txtMobileAppPath
                objectName: "txtMobileAppPath"
                visible: rectMachineSettingsRemote.pathShown
                x: 75
                text: qsTr("Web Address")
                font.pixelSize: 24
            }
            Rectangle {
                id: rectQRCodePath
                objectName: "rectQRCodePath"
                visible: rectMachineSettingsRemote.pathShown
                anchors.top: txtMobileAppPath.bottom
                anchors.topMargin: 5
                width: 450
                height: tfQRCodePath.font.pixelSize * 4.2
                border.color: "black"
                border.width: 1
                Text {
                    id: tfQRCodePath
                    objectName: "objNameQRCodePath"
                    anchors.fill: parent
                    anchors.margins: 4
                    text: rectMachineSettingsRemote.remoteExists ? RemoteCntl.linkPath : ""
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignTop
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    font.pixelSize: 26
                }
                Rectangle {
                    id: rectQRCodeTextbox
                    objectName: "rectQRCodeTextbox"
                    anchors.fill: parent
                    color: "transparent"
                    MouseArea {
                        anchors.fill: parent
                        onPressed: rectMachineSettingsRemote.openPathEntry()
                    }
                }
            }
        }

        Rectangle {
            id: rectScreenLockoutEnable
            objectName: "rectScreenLockoutEnable"
            width: 700
            height: cbScreenLockoutEnabled.height
            visible: rectMachineSettingsRemote.remoteOn
            CheckboxCustom {
                id: cbScreenLockoutEnabled
                objectName: "cbScreenLockoutEnabled"
                width: 44; height: 44
                selected: rectMachineSettingsRemote.remoteExists && RemoteCntl.screenLockoutEnabled === true
                onSelectionClicked: {
                    RemoteCntl.screenLockoutEnabled = selected
                    rectMachineSettingsRemote.enableSave()
                }
            }
            Text {
                id: txtScreenLockoutEnabled
                objectName: "txtScreenLockoutEnabled"
                anchors.left: cbScreenLockoutEnabled.right
                anchors.leftMargin: 10
                anchors.verticalCenter: cbScreenLockoutEnabled.verticalCenter
                text: qsTr("Screen Ordering Lockout Enabled")
                font.pixelSize: 24
            }
        }
        Text {
            id: txtScreenLockoutEnableNote
            objectName: "txtScreenLockoutEnableNote"
            visible: rectScreenLockoutEnable.visible
            width: rectScreenLockoutEnable.width
            height: 125
            topPadding: 20
            color: "black"
            font.italic: true
            font.pixelSize: 18
            minimumPointSize: 12
            fontSizeMode: Text.Fit
            wrapMode: Text.WordWrap
            text: qsTr("Note:  Enable this feature if you want to only use a mobile app to order.  This will prevent any dispense selection from the machine screen unless single dispense is activated")
        }
    }
}
