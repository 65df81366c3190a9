import QtQuick 2.12

// Stand-ins for the services of later subsystems that the brewing and enjoy
// screens reach; each child becomes the context property named by its
// objectName. They count what the screens ask of them.
Item {
    QtObject {
        objectName: "SysMonitor"
        property int cacheFrees: 0
        property bool isIOCommunicating: true
        property bool isHVIOCommunicating: true
        function justFreeCache() { cacheFrees += 1 }
        function messageCenterTextSizeGet() { return 0 }
        function messageCenterTextGet(i) { return "" }
        function dialogBoxTextSizeGet() { return 0 }
        function dialogBoxEventGet(i) { return "" }
        function dialogBoxTextGet(i) { return "" }
    }
    QtObject {
        objectName: "FileTransfer"
        property bool busy: false
        function inProgress() { return busy }
        signal sig_FileTransferBusy()
    }
    QtObject {
        objectName: "RemoteCntl"
        property bool remoteEnabled: false
        property bool remoteCmdMode: false
        property int resets: 0
        function remoteModeReset() { resets += 1; remoteCmdMode = false }
    }
}
