#pragma once

#include "MemoryInfo.h"
#include "Seam.h"
#include "WatchDawgKick.h"

#include <QList>
#include <QObject>
#include <QThread>
#include <QUrl>
#include <QVariantMap>

class QTimer;
class Settings_c;

// The display program's supervisor (global SysMonitor, QML "SysMonitor"):
// a 1 s tick that refreshes the message centre, reads the core temperature
// every 61 s, drops the page cache every 1801 s and kicks the process
// watchdog's file; the watchdog script's start and stop, the program
// restart and board reboot, the I/O board reset, factory mode, the
// backlight, the IP address and the I/O link health. The memory and storage
// figures come from its helper thread (SysMonHelper_c), the kick file is
// written by a thread of its own (WatchDawgKick_c). GUI thread only.
class SysMonitor_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString restartReason READ restartReason NOTIFY restartReasonChanged)
    Q_PROPERTY(QString ipAddress READ getIpAddress NOTIFY sig_IpAddressChanged)
    Q_PROPERTY(bool isIOCommunicating READ isIOCommunicating NOTIFY sig_IOCommunicationChanged)
    Q_PROPERTY(bool isHVIOCommunicating READ isHVIOCommunicating NOTIFY sig_IOCommunicationChanged)
    Q_PROPERTY(qulonglong freeRAMMemory READ getFreeRAMMemory NOTIFY sig_MemoryChanged)
    Q_PROPERTY(qulonglong totalRAMMemory READ getTotalRAMMemory NOTIFY sig_MemoryChanged)
    Q_PROPERTY(qulonglong freeDiskMemoryApp READ getFreeDiskMemoryApp NOTIFY sig_MemoryChanged)
    Q_PROPERTY(qulonglong totalDiskMemoryApp READ getTotalDiskMemoryApp NOTIFY sig_MemoryChanged)
    Q_PROPERTY(qulonglong freeDiskMemoryNVM READ getFreeDiskMemoryNVM NOTIFY sig_MemoryChanged)
    Q_PROPERTY(qulonglong totalDiskMemoryNVM READ getTotalDiskMemoryNVM NOTIFY sig_MemoryChanged)
    Q_PROPERTY(QVariantMap nvmPercent100VMap READ nvmPercent100VMap WRITE setNvmPercent100VMap NOTIFY sig_MemoryChanged)
    Q_PROPERTY(bool ioProgrammingPendingUSB MEMBER m_IOProgrammingPendingUSB NOTIFY sig_IOProgrammingPendingUSBChanged)
    Q_PROPERTY(bool appProgrammingPending MEMBER m_AppProgrammingPending NOTIFY sig_AppProgrammingPendingChanged)
    Q_PROPERTY(bool ioProgrammingPendingInternal MEMBER m_IOProgrammingPendingInternal NOTIFY sig_IOProgrammingPendingInternalChanged)

public:
    enum RestartReason { APPLYING_CHANGES = 0, PREPARING_TO_UPDATE = 1, TOTAL = 2 };
    Q_ENUM(RestartReason)

    struct struct_SysMonitorDialog {
        QString eventName;
        QString messageText;
    };

    // The process watchdog's period for a product, access level and transfer
    // state: 0 (none started) off the real product, else 30, 60 or 10 s.
    static int watchDawgPeriod(int productId, int accessLevel, bool fileTransferBusy);
    // The brightness written for a setting and a scaling, clamped to what
    // the panel accepts (the scaled maximum, 255 at most).
    static quint8 backlightLevel(uchar value, float scaling);
    // The scaling from the first line of max_brightness (empty: unreadable)
    // and the root file-system version.
    static float backlightScaling(const QByteArray &maxLine, double rfsVersion);

    // What the system monitor reaches of subsystems built elsewhere.
    struct Services {
        // A remote file transfer is running (empty: none).
        Seam_c<bool()> fileTransferBusy{"SysMonitor.fileTransferBusy <- file transfer"};
        // The clean-in-place state machine is idle (empty: no unit, idle).
        Seam_c<bool()> cleanInPlaceIdle{"SysMonitor.cleanInPlaceIdle <- clean-in-place"};
    };
    Services &services() { return m_services; }

    explicit SysMonitor_c(QObject *parent = nullptr);
    ~SysMonitor_c() override;

    void init();
    // Ends the helper thread (at exit).
    void stopWorker();

    // Process watchdog.
    void startWatchDawg();
    void stopWatchDawg();
    // The next count, handed to the kick file's writer (its own thread):
    // only the GUI thread's kicks change the file.
    void serviceWatchDawg();
    // Tests start the kick counter near its wrap.
    void setKickCounterForTesting(quint16 value) { count = value; }
    WatchDawgKick_c &watchDawgKick() { return m_kick; }

    void readCoreTemp();
    float coreTemp() const { return m_CoreTemp; }
    bool coreTempError() const { return m_CoreTempError; }
    float getBacklightScaling();

    Q_INVOKABLE void restart();
    Q_INVOKABLE void restart(SysMonitor_c::RestartReason reason);
    Q_INVOKABLE void restart(SysMonitor_c::RestartReason reason, bool hardwareReboot);
    QString restartReason() const;
    Q_INVOKABLE void rebootIOBoard();

    Q_INVOKABLE void setBacklight(uchar value, bool save);
    Q_INVOKABLE uchar getBacklight() const { return m_BackLightSetting; }
    Q_INVOKABLE uchar getBacklightMax() const { return m_BackLightSettingMax; }
    Q_INVOKABLE uchar getBacklightMin() const { return m_BackLightSettingMin; }

    Q_INVOKABLE QString getIpAddress() const;
    bool isIOCommunicating() const;
    bool isHVIOCommunicating() const;

    Q_INVOKABLE bool getScreenShotActive() const { return m_ScreenShotActive; }
    Q_INVOKABLE void setScreenShotActive(bool active) { m_ScreenShotActive = active; }
    Q_INVOKABLE void startFactoryMode();
    Q_INVOKABLE void exitFactoryMode();

    // Memory and storage figures (from the helper thread).
    Q_INVOKABLE void freeCache();
    Q_INVOKABLE void updateMemoryUsage(bool boolFreeCache);
    Q_INVOKABLE void justFreeCache();
    quint64 getFreeRAMMemory() const { return m_RAMMemFree; }
    quint64 getTotalRAMMemory() const { return m_RAMMemTotal; }
    quint64 getFreeDiskMemoryApp() const { return m_DiskMemFreeApp; }
    quint64 getTotalDiskMemoryApp() const { return m_DiskMemTotalApp; }
    quint64 getFreeDiskMemoryNVM() const { return m_DiskMemFreeNVM; }
    quint64 getTotalDiskMemoryNVM() const { return m_DiskMemTotalNVM; }
    Q_INVOKABLE qulonglong getWorkingSizeBytes() const { return m_NvmWorkingSize; }
    Q_INVOKABLE float getRAMUsagePercent() const { return m_RamUsagePercent; }
    Q_INVOKABLE float getDiskUsagePercentApp() const { return m_DiskUsagePercentApp; }
    Q_INVOKABLE float getDiskUsagePercentNVM() const { return m_DiskUsagePercentNVM; }
    Q_INVOKABLE int getPageAvail(int order) const;
    QVariantMap nvmPercent100VMap() const { return m_nvmPercent100VMap; }
    void setNvmPercent100VMap(const QVariantMap &map);
    Q_INVOKABLE bool isConfigSpaceAvailable(qulonglong bytesNeeded);
    bool isSoftwareSpaceAvailable(qulonglong bytesNeeded);
    Q_INVOKABLE bool isWorkingSpaceAvailable(qulonglong bytesNeeded);
    Q_INVOKABLE qulonglong getUSBConfigSizeBytes(const QString &name);
    Q_INVOKABLE qulonglong getUSBFileSizeBytes(const QString &name);

    // Message centre and dialog box.
    Q_INVOKABLE int messageCenterTextSizeGet() const;
    Q_INVOKABLE QString messageCenterTextGet(uint index) const;
    Q_INVOKABLE int dialogBoxTextSizeGet() const { return m_fullScreenDialogText.size(); }
    Q_INVOKABLE QString dialogBoxTextGet(uint index) const;
    // The event behind a dialog-box entry (what ackAndRemoveFromDialogBox takes).
    Q_INVOKABLE QString dialogBoxEventGet(uint index) const;
    Q_INVOKABLE void ackAndRemoveFromDialogBox(const QString &eventName);
    void updateMessageCenterMain();
    void refreshMessageCenterText();
    void updateEventsToMessageCenter();
    void addEventToMessageCenter(const QString &eventName, QString message);
    void removeFromMessageCenter(const QString &eventName);
    int findEventInMessageCenter(const QString &eventName) const;
    int findEventInDialogBox(const QString &eventName) const;
    void updateDialogBox(const QString &eventName);
    void removeFromDialogBox(const QString &eventName);
    void updateMessageCenterBrewLockout();
    void updateMessageCenterSystemResetting();
    void updateMessageCenterTankFill();
    void updateMessageCenterBeanHopperMismatch();
    const QList<struct_SysMonitorDialog> &messageCenterItems() const { return m_messageCenterItem; }

    // Programming hand-off (the prompt's "Update"): restart into the
    // updater for a software package on the stick, else copy the stick's
    // board images to the working folder (or take the shipped ones) and
    // start the board programmer when they differ from the boards. True
    // when the program is about to restart or the programmer was started.
    Q_INVOKABLE bool programmingUpdate();
    // The working videos, images and audio brought up to date from the
    // shipped defaults (start-up and a customer or model change).
    void contentUpdateCheck();
    // The prompt's notes, as plain text: the stick package's release notes,
    // a configuration folder's "description.txt".
    Q_INVOKABLE QString softwareReleaseNotesGet() const;
    Q_INVOKABLE QString configNotesGet(const QString &path) const;
    // The board programmer's start script (below the application folder).
    static QString ioFlasherScript();

signals:
    void sig_CoreTempChanged();
    void restartReasonChanged();
    void sig_IpAddressChanged();
    void sig_IOCommunicationChanged();
    void sig_MemoryChanged();
    void sig_IOProgrammingPendingUSBChanged();
    void sig_AppProgrammingPendingChanged();
    void sig_IOProgrammingPendingInternalChanged();
    void signalGetMemoryUsage(bool freeCache);
    void sig_JustFreeCache();

public slots:
    void slotTimeEventUpdate();
    void updateMemoryUsageVariables(struct_MemoryInfo memInfo);
    void slotUpdateMessageCenterAndDialog(const QString &eventName);
    void slotRemoveFromMessageCenterAndDialog(const QString &eventName);
    void slot_ServiceMessageUpdate();
    // The USB file service's announcements and the version check's verdict.
    void slot_IOProgrammingFilesDetected();
    void slot_AppProgrammingFilesDetected();
    void slot_DeviceRemoved(const QUrl &devicePath);
    void slot_IOProgrammingPendingInternalSet(bool pending);
    void slotCustomerModelChange();

private:
    void coreTempReading(float celsius);
    QStringList messageCenterTexts() const;
    void noteCommunicationEvent(const QString &eventName);
    void systemResetNow();

    float m_CoreTemp = 0;
    bool m_CoreTempError = false;
    qint8 m_CoreTempCnt = 0;
    quint8 m_BackLightSetting = 0;
    quint8 m_BackLightSettingMin = 0;
    quint8 m_BackLightSettingMax = 0;
    Settings_c *m_backlight = nullptr;
    QString m_backlightFileName;
    QTimer *mptr_timer = nullptr;
    QTimer *mptr_DigIOTimer = nullptr; // a child of the helper, in its thread
    quint64 m_RAMMemTotal = 0;
    quint64 m_RAMMemFree = 0;
    quint64 m_DiskMemFreeApp = 0;
    quint64 m_DiskMemTotalApp = 0;
    quint64 m_DiskMemFreeNVM = 0;
    quint64 m_DiskMemTotalNVM = 0;
    quint64 m_LargestConfig = 0;
    quint64 m_ConfigUsed = 0;
    quint64 m_ConfigReserved = 0;
    quint64 m_SoftwareReserved = 0;
    quint64 m_NvmWorkingSize = 0;
    QHash<QString, quint64> m_nvmSizeHash;
    QVariantMap m_nvmPercent100VMap;
    float m_RamUsagePercent = 0;
    float m_DiskUsagePercentApp = 0;
    float m_DiskUsagePercentNVM = 0;
    bool m_ScreenShotActive = false;
    int m_RAMBuffers = 0;
    int m_RAMCache = 0;
    int m_PagesAvail[14] = {};
    int m_RAMFragPer = 0;
    int m_RAM_FragQuality = 0;
    bool m_IOProgrammingPendingUSB = false;
    bool m_IOProgrammingPendingInternal = false;
    bool m_AppProgrammingPending = false;
    QThread workerThread;
    QList<struct_SysMonitorDialog> m_fullScreenDialogText;
    QList<struct_SysMonitorDialog> m_messageCenterItem;
    RestartReason m_restartReason = TOTAL;
    Services m_services;
    bool m_needToDeactivate = false; // "BrewLockout" raised by this code
    bool m_resetAttempted = false;   // machine errors reset in this "SystemResetting" episode
    bool m_restarting = false;
    quint16 count = 0;    // the watchdog kick counter (wraps 65535 -> 0)
    WatchDawgKick_c m_kick;
    quint16 cnt = 0;      // ticks toward the next temperature reading
    quint16 cntCache = 0; // ticks toward the next cache drop
};

extern SysMonitor_c SysMonitor;
