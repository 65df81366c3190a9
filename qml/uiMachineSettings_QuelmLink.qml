// The "QUELMlink" tab of the machine-settings menu: the gateway's identity,
// signal and links (QuelmLink), activation, the gateway's Wi-Fi setup mode
// with its QR code, and from the technician level the message log, its
// export to a stick, the gateway's mass-storage mode and its reboot; at the
// engineering level the scheduled software and configuration updates.
// FileTransfer, Scheduler and the rest are reached through guarded
// bindings, so the page stands without them.
import QtQuick 2.12
import Password_c 1.0
import "Components"

Rectangle {
    id: rectQuelmLink
    objectName: "uiMachineSettings_QuelmLink"
    width: 1280
    height: parent ? parent.height : 640
    color: "white"

    property int intStatusHeight: 24
    // The grid's label column; its value column has what is left of the
    // information column, and a value too long for it (an activation stamp
    // of a long weekday and month) is drawn smaller rather than past it.
    readonly property int intLabelWidth: 340
    readonly property int intValueWidth: 600 - intLabelWidth - 10
    property int intDividerMargin: 15
    property string sourceFolder: ""
    property string destinationFolder: ""

    readonly property bool linkExists: typeof QuelmLink !== "undefined" && QuelmLink !== null
    readonly property bool dataExists: typeof QuelmLinkData !== "undefined" && QuelmLinkData !== null
    readonly property bool transferExists: typeof FileTransfer !== "undefined" && FileTransfer !== null
    readonly property bool schedulerExists: typeof Scheduler !== "undefined" && Scheduler !== null
    readonly property bool stickExists: typeof USBStick !== "undefined" && USBStick !== null
    readonly property int level: typeof Password !== "undefined" && Password !== null ? Password.accessLevel : 0

    readonly property bool connected: linkExists && QuelmLink.connected === true
    readonly property string loggerType: linkText("loggerType")
    readonly property bool linkEnabled: linkExists && QuelmLink.enabled === true
    readonly property bool setupStatus: linkExists && QuelmLink.loggerSetupStatus === true
    readonly property int sigQuality: linkExists && QuelmLink.loggerSigQuality !== undefined ? QuelmLink.loggerSigQuality : 0
    readonly property bool cloudConnect: linkExists && QuelmLink.loggerCloudConnect === true
    readonly property bool ftCloudTx: linkExists && QuelmLink.ftLoggerCloudTx === true
    readonly property bool ftCloudRx: linkExists && QuelmLink.ftLoggerCloudRx === true
    readonly property bool ftCloudConnect: linkExists && QuelmLink.ftLoggerCloudConnect === true
    readonly property bool msdOn: transferExists && FileTransfer.cmdMSDOn === true
    readonly property bool technician: level >= Password_c.TECHNICIAN

    property bool boolDebugMode: level >= Password_c.ENGINEERING
    property bool boolWifi: linkExists && QuelmLink.isWifi === true
    property bool boolEthernet: loggerType === "WIRED" || linkText("loggerMACAddressEthernet") !== "--"
    property bool boolCellular: linkExists && QuelmLink.isCellular === true
    property bool boolAccessPointEnabled: connected && loggerType === "WIFI" && setupStatus
    readonly property bool wifiGateway: connected && loggerType === "WIFI"
    readonly property bool activationShown: !linkEnabled && !setupStatus
    readonly property bool logButtonsShown: technician && linkEnabled && !setupStatus

    // Bar n is lit from these signal qualities on.
    readonly property var barThresholds: [3, 5, 10, 15, 20]
    readonly property color barOutline: !connected ? "gray" : (cloudConnect ? "#4CAF50" : "blue")

    // A link property as text, "--" while it is not known.
    function linkText(name) {
        var v = linkExists ? QuelmLink[name] : undefined
        return v === undefined || v === null ? "--" : String(v)
    }
    // A "file://" URL as the local folder it names.
    function localPath(url) {
        var text = String(url)
        return text.indexOf("file://") === 0 ? text.substring(7) : text
    }
    function exportDatabase() {
        console.log("bExport clicked")
        sourceFolder = localPath(AppPaths.databaseUrl)
        destinationFolder = localPath(AppPaths.usbRootUrl) + "QUELMlink/"
        console.log("makePathExist source " + sourceFolder + " destination: " + destinationFolder)
        var ok = stickExists && USBStick.makePathExist(sourceFolder, destinationFolder)
        if (ok)
            ok = USBStick.copyFile("QuelmLink_db.sqlite", sourceFolder, destinationFolder)
        if (typeof genericDialogBox === "undefined" || !genericDialogBox)
            return
        genericDialogBox.titleBarColor = ok ? "blue" : "red"
        genericDialogBox.buttonMode = genericDialogBox.modeOkCancel
        genericDialogBox.genericDialogBox(qsTr("Export Complete"),
                                          ok ? qsTr("SUCCESS \n \nExporting the QUELMLink Database was Successful")
                                             : qsTr("FAILURE! \n \nExporting the QUELMLink Database Failed"), 0)
    }
    // The engineering stand-in for a received software package: marked as
    // available (its notice raised, installed at the scheduled update time
    // or from the notice); a dialog tells the outcome.
    function markSoftwareUpdate() {
        if (schedulerExists)
            Scheduler.slot_SoftwareSchedule()
        var ok = schedulerExists && Scheduler.softwareAvailable === true
        console.log("Software Update pressed: " + (ok ? "marked as available" : "not marked"))
        if (typeof genericDialogBox === "undefined" || !genericDialogBox)
            return
        genericDialogBox.titleBarColor = ok ? "blue" : "red"
        genericDialogBox.buttonMode = genericDialogBox.modeOkCancel
        genericDialogBox.genericDialogBox(qsTr("Software Update"),
                                          ok ? qsTr("A software update is marked as available. It is installed at the scheduled update time, or at once from its notice.")
                                             : qsTr("The software update could not be marked as available."), 0)
    }
    function toggleMassStorage() {
        if (!transferExists)
            return
        var on = !FileTransfer.cmdMSDOn
        FileTransfer.cmdMSDOn = on
        FileTransfer.slot_GatewayMSDMode(on)
    }

    Component.onCompleted: {
        if (linkExists)
            QuelmLink.statusRequestSetupMode(true)
        console.log("bExport: Password.accessLevel: " + level)
    }
    Component.onDestruction: {
        if (linkExists)
            QuelmLink.statusRequestSetupMode(false)
        // Leaving the page always ends the mass-storage mode.
        if (transferExists && FileTransfer.cmdMSDOn) {
            FileTransfer.cmdMSDOn = false
            FileTransfer.slot_GatewayMSDMode(false)
        }
    }

    Timer {
        id: tmrAccessPointRequest
        objectName: "tmrAccessPointRequest"
        interval: 2000
        repeat: true
        running: rectQuelmLink.wifiGateway
        onTriggered: if (rectQuelmLink.dataExists) QuelmLinkData.reqSetupStatus()
    }
    Timer {
        id: tmrAssetRequest
        objectName: "tmrAssetRequest"
        interval: 10000
        repeat: true
        running: true
        triggeredOnStart: true
        onTriggered: if (rectQuelmLink.dataExists) QuelmLinkData.sendReqForAssetData()
    }
    Timer {
        id: tmrUsbCheck
        objectName: "tmrUsbCheck"
        interval: 5000
        repeat: true
        running: true
        onTriggered: if (typeof USBManager !== "undefined" && USBManager) USBManager.fixUSBStickDetectionHack()
    }

    // ---- Gateway information, signal and links (left)
    Column {
        id: colInfo
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 40
        anchors.topMargin: 30
        width: 600
        spacing: 8

        Grid {
            columns: 2
            columnSpacing: 10
            rowSpacing: 8
            Text { text: qsTr("Gateway Connected:  "); font.pixelSize: 24; height: intStatusHeight; width: intLabelWidth; horizontalAlignment: Text.AlignRight }
            LinkStatusLight { objectName: "ledConnected"; lit: rectQuelmLink.connected }
            Text { text: qsTr("Type:  "); font.pixelSize: 24; height: intStatusHeight; width: intLabelWidth; horizontalAlignment: Text.AlignRight }
            Text { objectName: "txtType"; text: rectQuelmLink.connected ? rectQuelmLink.loggerType : "--"; font.pixelSize: 24; height: intStatusHeight
                   width: intValueWidth; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14 }
            Text { text: qsTr("Version:  "); font.pixelSize: 24; height: intStatusHeight; width: intLabelWidth; horizontalAlignment: Text.AlignRight }
            Text { objectName: "txtVersion"; text: linkText("loggerVersion"); font.pixelSize: 24; height: intStatusHeight
                   width: intValueWidth; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14 }
            Text {
                text: boolWifi ? qsTr("Serial Number(WiFi):") : qsTr("Serial Number:")
                font.pixelSize: 24; height: intStatusHeight; width: intLabelWidth; horizontalAlignment: Text.AlignRight
            }
            Text {
                objectName: "txtSerial"
                text: boolWifi && linkText("loggerMACAddressWifi") !== "--" ? linkText("loggerMACAddressWifi") : linkText("loggerSerNum")
                font.pixelSize: 24; height: intStatusHeight
                width: intValueWidth; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14
            }
            Text { visible: boolEthernet; text: qsTr("Ethernet MAC:"); font.pixelSize: 24; height: intStatusHeight; width: intLabelWidth; horizontalAlignment: Text.AlignRight }
            Text { objectName: "txtEthernetMac"; visible: boolEthernet; text: linkText("loggerMACAddressEthernet"); font.pixelSize: 24; height: intStatusHeight
                   width: intValueWidth; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14 }
            Text { text: qsTr("Activation Date/Time:  "); font.pixelSize: 24; height: intStatusHeight; width: intLabelWidth; horizontalAlignment: Text.AlignRight }
            Text {
                objectName: "txtActivation"
                text: rectQuelmLink.linkEnabled ? linkText("activationDateTime") : qsTr("Not Activated")
                color: rectQuelmLink.linkEnabled ? "black" : "red"
                font.pixelSize: 24; height: intStatusHeight
                width: intValueWidth; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14
            }
        }

        Rectangle { width: parent.width; height: 2; color: "#BDBDBD" }

        Row {
            spacing: 10
            Text { text: qsTr("Signal Strength:"); font.pixelSize: 24; height: intStatusHeight; width: 250 }
            Row {
                id: rowBars
                objectName: "signalBars"
                width: 220
                height: 40
                spacing: 5
                Repeater {
                    model: 5
                    Rectangle {
                        objectName: "signalBar_" + (index + 1)
                        readonly property bool lit: rectQuelmLink.connected && rectQuelmLink.sigQuality >= rectQuelmLink.barThresholds[index]
                        width: (rowBars.width - 5 * 4) / 5
                        height: 8 + index * 8
                        anchors.bottom: parent.bottom
                        color: lit ? "#4CAF50" : "transparent"
                        border.color: rectQuelmLink.barOutline
                        border.width: 2
                    }
                }
            }
            Text { objectName: "txtSignalNumber"; text: "(" + rectQuelmLink.sigQuality + ")"; font.pixelSize: 24; height: intStatusHeight }
        }

        Rectangle { width: parent.width; height: 2; color: "#BDBDBD" }

        Grid {
            columns: 2
            columnSpacing: 10
            rowSpacing: 8
            Text { text: qsTr("Cloud Link:  "); font.pixelSize: 24; height: intStatusHeight; width: intLabelWidth; horizontalAlignment: Text.AlignRight }
            LinkStatusLight { objectName: "ledCloudLink"; lit: rectQuelmLink.cloudConnect || rectQuelmLink.ftCloudTx || (rectQuelmLink.ftCloudConnect && rectQuelmLink.ftCloudRx) }
            Text { text: qsTr("File Upload:  "); font.pixelSize: 24; height: intStatusHeight; width: intLabelWidth; horizontalAlignment: Text.AlignRight }
            LinkStatusLight { objectName: "ledFileUpload"; lit: rectQuelmLink.ftCloudTx }
            Text { text: qsTr("File Download:  "); font.pixelSize: 24; height: intStatusHeight; width: intLabelWidth; horizontalAlignment: Text.AlignRight }
            LinkStatusLight { objectName: "ledFileDownload"; lit: rectQuelmLink.ftCloudRx }
            Text { visible: rectQuelmLink.wifiGateway; text: qsTr("Access Point:  "); font.pixelSize: 24; height: intStatusHeight; width: intLabelWidth; horizontalAlignment: Text.AlignRight }
            LinkStatusLight { objectName: "ledAccessPoint"; visible: rectQuelmLink.wifiGateway; lit: rectQuelmLink.setupStatus }
        }

        // Activation notes.
        Text {
            objectName: "txtActivationRequired"
            visible: rectQuelmLink.activationShown
            text: qsTr("ACTIVATION REQUIRED")
            color: "red"
            font.bold: true
            font.pixelSize: 24
        }
        Text {
            objectName: "txtActivationNote"
            visible: rectQuelmLink.activationShown
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Note:  Ensure the QUELMlink kit is installed before trying to activate this feature.\nOnce the kit is installed and the activation button below is pressed, the machine will be actively sending data to the QUELMlink webpage.")
            color: "red"
            font.italic: true
            font.pixelSize: 20
        }
        // Wi-Fi setup note.
        Text {
            objectName: "txtWifiNote"
            visible: rectQuelmLink.boolAccessPointEnabled
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Open and scan the QR code with the QUELMlink Mobile App.\nIt can be downloaded from the Apple® App or Google Play® store.")
            font.italic: true
            font.pixelSize: 20
        }
    }

    // ---- The buttons (right)
    Column {
        id: colButtons
        anchors.left: colInfo.right
        anchors.leftMargin: 30
        anchors.top: parent.top
        anchors.topMargin: 30
        spacing: 12
        // However many buttons the level and the link show, all of them
        // above the page's bottom (each at most 64 high).
        readonly property int shownCount: {
            var n = 0
            for (var i = 0; i < children.length; ++i)
                if (children[i].visible)
                    ++n
            return n
        }
        readonly property real buttonHeight: Math.min(64, (rectQuelmLink.height - anchors.topMargin - 10 - Math.max(0, shownCount - 1) * spacing)
                                                          / Math.max(1, shownCount))

        LinkPageButton {
            height: colButtons.buttonHeight
            objectName: "btnMSDMode"
            visible: rectQuelmLink.technician
            text: rectQuelmLink.msdOn ? "MSD Mode Off" : "MSD Mode On"
            onClicked: rectQuelmLink.toggleMassStorage()
        }
        LinkPageButton {
            height: colButtons.buttonHeight
            objectName: "btnRebootGateway"
            text: qsTr("Reboot Gateway")
            onClicked: if (rectQuelmLink.transferExists) FileTransfer.rebootGateway()
        }
        LinkPageButton {
            height: colButtons.buttonHeight
            objectName: "btnSoftwareUpdate"
            visible: rectQuelmLink.boolDebugMode
            text: "Software Update"
            onClicked: rectQuelmLink.markSoftwareUpdate()
        }
        LinkPageButton {
            height: colButtons.buttonHeight
            objectName: "btnConfigUpdate"
            visible: rectQuelmLink.boolDebugMode
            text: "Config Update"
            onClicked: if (rectQuelmLink.schedulerExists) Scheduler.slot_ConfigSchedule("FileTransfer")
        }
        LinkPageButton {
            height: colButtons.buttonHeight
            objectName: "btnWifiSetup"
            visible: rectQuelmLink.wifiGateway
            text: rectQuelmLink.setupStatus ? qsTr("Deactivate Wifi Setup") : qsTr("Activate Wifi Setup")
            onClicked: QuelmLink.sendLoggerSetupStatus(!rectQuelmLink.setupStatus)
        }
        LinkPageButton {
            height: colButtons.buttonHeight
            objectName: "btnActivate"
            visible: rectQuelmLink.activationShown
            enabled: !rectQuelmLink.linkEnabled
            color: "#4CAF50"
            textColor: "white"
            text: qsTr("Activate QUELMlink Communication")
            onClicked: {
                QuelmLink.enabled = true
                QuelmLink.saveModified()
            }
        }
        LinkPageButton {
            height: colButtons.buttonHeight
            objectName: "btnLogging"
            visible: rectQuelmLink.logButtonsShown
            readonly property bool logging: rectQuelmLink.linkExists && QuelmLink.loggingEnabled === true
            color: logging ? "red" : "#4CAF50"
            pressedOpacity: 0.3
            text: logging ? qsTr("Disable QUELMLink Logging") : qsTr("Enable QUELMLink Logging")
            onClicked: {
                console.log("bLogEnableDisable clicked")
                QuelmLink.loggingEnabled = !logging
            }
        }
        LinkPageButton {
            height: colButtons.buttonHeight
            objectName: "btnExportDatabase"
            visible: rectQuelmLink.logButtonsShown
            enabled: rectQuelmLink.technician && rectQuelmLink.stickExists && USBStick.isUSBStickPresent === true
            color: pressedNow ? "white" : "grey"
            pressedOpacity: 1
            text: qsTr("Export QUELMLink Database")
            onClicked: rectQuelmLink.exportDatabase()
        }
    }

    // ---- The Wi-Fi setup QR code
    QRCodeDisplay {
        id: qrWifi
        objectName: "qrWifi"
        visible: rectQuelmLink.boolAccessPointEnabled
        anchors.horizontalCenter: colButtons.horizontalCenter
        anchors.top: colButtons.bottom
        anchors.topMargin: 10
        dimension: Math.max(0, rectQuelmLink.height - y - 10)
        sourceName: rectQuelmLink.linkExists && QuelmLink.wifiQrCodeImageUrl ? QuelmLink.wifiQrCodeImageUrl : ""
        qrAvailable: rectQuelmLink.linkExists && QuelmLink.wifiQrCodeAvailable === true
        labelText: qsTr("Scan with mobile app to setup Wifi")
        showUnavailable: true
        fadeInDuration: 0
        borderColor: "white"
        borderWidth: 2
        // The caption on two lines, at a readable size.
        fontHeight: 16
        labelLines: 2
    }
}
