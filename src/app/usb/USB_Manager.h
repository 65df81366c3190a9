#pragma once

#include "Seam.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class MachineTimer_c;
class QFileSystemWatcher;

// Stick supervision: watches "/media/" for the mount folder "usb" that the
// udev mount script creates and removes, reports sticks coming and going
// (deviceCreated / deviceRemoved, relayed to the screens by USB_IO_c),
// raises and clears the USB notices, repairs a broken mount point (hub
// reset, through StickMount as the software updater does) and tells the
// gateway's own drive, attached during a remote file transfer, from a stick.
//
// Timeline: init() (2000 ms after the first screen) watches "/media/" and
// runs the first, initializing pass 2000 ms later; each change below
// "/media/" runs a pass 500 ms later; a pass that finds or misses the mount
// folder checks the notices 3000 ms later; the health check runs every
// 60000 ms, and a hub reset is followed by one initializing pass 10000 ms
// later (one timer, restarted by each reset, however many callers ask).
// While the mount point stays broken without a stick, that pass resets
// again, about every 10 s. A reset after which the mount folder is still
// there without a mount (a plain folder holding files, which is never
// erased) raises "InvalidUSBInsertion" and backs off: no further reset for
// RESET_BACKOFF_MS, doubled after each such reset up to
// RESET_BACKOFF_MAX_MS, until the mount point is sound again. GUI thread
// only; its commands block the GUI thread while they run.
class USB_Manager_c : public QObject
{
    Q_OBJECT
public:
    static constexpr int CHANGE_DELAY_MS = 500;
    static constexpr int INIT_DELAY_MS = 2000;
    static constexpr int MOUNT_CHECK_DELAY_MS = 3000;
    static constexpr int MONITOR_MS = 60000;
    static constexpr int RESET_RECHECK_MS = 10000;
    static constexpr int RESET_BACKOFF_MS = 60000;
    static constexpr int RESET_BACKOFF_MAX_MS = 960000;
    static constexpr int LISTING_TIMEOUT_MS = 30000;

    // What the stick supervision needs of the remote file transfer.
    struct FileTransferState
    {
        bool busy = false;     // a transfer is running
        bool cmdMSDOn = false; // the gateway's mass-storage mode is commanded on
        bool ready = true;     // the gateway port has opened (or failed to)
    };
    struct Services
    {
        // Empty: no transfer, idle and ready.
        Seam_c<FileTransferState()> fileTransfer{"USBManager.fileTransfer <- file transfer"};
        // The kernel release (Version_c::getKernelVersion); it picks the hub port.
        Seam_c<QString()> kernelRelease{"USBManager.kernelRelease <- I/O board link"};
    };
    Services &services() { return m_services; }
    FileTransferState fileTransferState() const;

    explicit USB_Manager_c(QObject *parent = nullptr);
    ~USB_Manager_c() override;

    void init();
    bool isUSBStickPresent() const;
    bool mountpointIsBroken();
    bool doStartupCheck();
    QStringList devices() const { return m_devices; }
    // "2-1" on the 3.14.28 kernel, "1-1" on any other.
    QString hubPort() const;

    bool isQUELMlinkDrivePresent();
    bool isQUELMlinkDriveMountInCorrect();
    bool isQUELMlinkDriveMountAvailable();

    Q_INVOKABLE void fixUSBStickDetectionHack();
    Q_INVOKABLE void checkResetUsbHub();

    // For tests: the timers' states.
    bool mountCheckPending() const;
    bool monitorRunning() const;
    // The mount folder stayed after a reset (a plain folder): resets wait.
    bool resetBackingOff() const;

public slots:
    void deviceChanged();
    void deviceChangedInit();
    void doDeviceChanged(bool initializing);
    void slot_DoDirectoryMountCheck();
    void slot_PeriodicMonitor();

signals:
    void deviceCreated(const QUrl &devicePath);
    void deviceRemoved(const QUrl &devicePath);

private:
    QUrl deviceUrl() const;
    QString mountPoint() const; // target path "/media/usb"
    QStringList mountFolders() const;
    // A stick is mounted: believed present and deviceCreated emitted.
    void announceStick();
    QStringList driveListing() const;
    void runOnce(int ms, void (USB_Manager_c::*slot)());
    void makeResetTimers();
    void endBackoff();

    QFileSystemWatcher *m_fileWatcher = nullptr;
    QString m_mountParentFolder;
    QString m_mountFolder;
    QString m_changedPath;
    QStringList m_devices;
    MachineTimer_c *mptr_MountCheckDelay = nullptr;
    MachineTimer_c *m_USBMonitor = nullptr;
    MachineTimer_c *mptr_ResetRecheck = nullptr; // the pass after a reset
    MachineTimer_c *mptr_ResetBackoff = nullptr; // running: no reset
    int m_backoffMs = 0;                         // the next back-off; 0: none yet
    bool m_mountFolderBlocked = false;           // a plain folder holds the mount point
    Services m_services;
};

extern USB_Manager_c USBManager;
