#pragma once

#include <QObject>
#include <QString>

class QSettings;
class QTimer;

// Every software version of the machine: the display program's own, the
// root file system's, the kernel's, the toolkit's, and the I/O and HVIO
// boards' as they arrive over the I/O board link. Remembers the last-seen
// version of each program in "/.config/QUELM/<application>_Versions.conf",
// logs each change as a "Version" event-log row and raises the program's
// software-update machine event for the connectivity link. Also decides
// whether the boards need the software images shipped in the I/O programming
// folder ("versions.ini" beside them tells the board programmer).
// GUI thread only; the link's values arrive as queued signals.
class Version_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ioConnected READ IOConnected NOTIFY sig_IOConnected_Changed)
    Q_PROPERTY(QString ioBoardVersion READ getIOBoardVersion NOTIFY ioSoftwareVersionChanged)
    Q_PROPERTY(QString ioBoardVersionShort READ getIOBoardVersionShort NOTIFY ioSoftwareVersionChanged)
    Q_PROPERTY(QString ioBoardRevision READ getIOBoardRevision NOTIFY ioSoftwareVersionChanged)
    Q_PROPERTY(QString ioBoardSerialNum READ getIOBoardSerialNum NOTIFY ioSoftwareVersionChanged)
    Q_PROPERTY(quint8 ioBoardModelId READ getIOBoardModelId NOTIFY ioSoftwareVersionChanged)
    Q_PROPERTY(quint8 ioBoardProductId READ getIOBoardProductId NOTIFY ioSoftwareVersionChanged)
    Q_PROPERTY(quint8 ioBoardHardwareRevision READ getIOBoardHardwareRevision NOTIFY ioSoftwareVersionChanged)
    Q_PROPERTY(quint16 ioBoardProtocolRevision READ getIOBoardProtocolRevision NOTIFY ioSoftwareVersionChanged)
    Q_PROPERTY(QString ioBoardBootCodeVersion READ getIOBoardBootCodeVersion NOTIFY ioSoftwareVersionChanged)
    Q_PROPERTY(QString hvioBoardRevision READ getHVIOBoardRevision NOTIFY hvioSoftwareVersionChanged)
    Q_PROPERTY(QString hvioBoardVersion READ getHVIOBoardVersion NOTIFY hvioSoftwareVersionChanged)
    Q_PROPERTY(QString hvioBoardVersionShort READ getHVIOBoardVersionShort NOTIFY hvioSoftwareVersionChanged)
    Q_PROPERTY(QString hvioBoardBootCodeVersion READ getHVIOBoardBootCodeVersion NOTIFY hvioSoftwareVersionChanged)
    Q_PROPERTY(QString ioSoftwareVersion MEMBER m_IOBoardVersion NOTIFY ioSoftwareVersionChanged)
    Q_PROPERTY(QString ioBootSoftwareVersion MEMBER m_IOBoardBootCodeVersion NOTIFY ioSoftwareVersionChanged)
    Q_PROPERTY(QString hvioSoftwareVersion MEMBER m_HVIOBoardVersion NOTIFY hvioSoftwareVersionChanged)
    Q_PROPERTY(QString hvioBootSoftwareVersion MEMBER m_HVIOBoardBootCodeVersion NOTIFY hvioSoftwareVersionChanged)

public:
    enum enum_OperatingSystemVersionIds {
        OP_SYS_ID_RESERVED1 = 0,
        OP_SYS_ID_RESERVED2 = 1,
        OP_SYS_ID_FIRST = 2,
        OP_SYS_ID_IO_APP = 2,
        OP_SYS_ID_IO_BOOT = 3,
        OP_SYS_ID_HVIO_APP = 4,
        OP_SYS_ID_HVIO_BOOT = 5,
        OP_SYS_ID_KERNEL = 6,
        OP_SYS_ID_QT_COMPILE = 7,
        OP_SYS_ID_QT_RUNTIME = 8,
        OP_SYS_ID_RFS = 9,
        OP_SYS_ID_MAX = 10,
    };
    Q_ENUM(enum_OperatingSystemVersionIds)
    enum enum_HardwareRevisionIds {
        HARDWARE_ID_FIRST = 0,
        HARDWARE_ID_DISPLAY = 0,
        HARDWARE_ID_IO_CBA = 1,
        HARDWARE_ID_HVIO_CBA = 2,
        HARDWARE_ID_MAX = 3,
    };
    Q_ENUM(enum_HardwareRevisionIds)

    // What the I/O board link reports of its board: connected, in its boot
    // loader, in test mode. The link installs its source when it is wired.
    struct IOLinkStatus
    {
        bool connected = false;
        bool inBoot = false;
        bool inTest = false;
    };
    using IOLinkStatusSource = IOLinkStatus (*)();
    using FlagSource = bool (*)();
    void setIOLinkStatusSource(IOLinkStatusSource source) { m_linkStatusSource = source; }
    // Demo mode (isSimulation); false until the demo-mode service installs one.
    void setSimulationSource(FlagSource source) { m_simulationSource = source; }

    explicit Version_c(QObject *parent = nullptr);
    ~Version_c() override;

    void preInit();
    void init();
    void setCurrentVersionInIni();
    QString previousVersion() const { return m_PreviousVersion; }

    Q_INVOKABLE QString getVersion() const;
    Q_INVOKABLE int getProductId() const { return 29; }
    Q_INVOKABLE int getIOProductId() const { return 30; }
    Q_INVOKABLE QString getBuildDate() const;
    Q_INVOKABLE QString getBuildTime() const;
    Q_INVOKABLE bool isSimulation() const;
    Q_INVOKABLE bool isDesktopSimulation() const { return false; }
    Q_INVOKABLE bool isRealDravel() const { return getProductId() == 29; }
    Q_INVOKABLE QString getIOBoardVersion() const { return m_IOBoardVersion; }
    Q_INVOKABLE QString getIOBoardVersionShort() const { return shortVersion(m_IOBoardVersion); }
    Q_INVOKABLE QString getIOBoardRevision() const { return QString::number(m_IOBoardHardwareRevision); }
    Q_INVOKABLE QString getIOBoardSerialNum() const { return IOBoardSerialNum; }
    Q_INVOKABLE quint8 getIOBoardModelId() const { return IOBoardModelId; }
    Q_INVOKABLE quint8 getIOBoardProductId() const { return IOBoardProductId; }
    Q_INVOKABLE quint8 getIOBoardHardwareRevision() const { return m_IOBoardHardwareRevision; }
    Q_INVOKABLE quint16 getIOBoardProtocolRevision() const { return m_IOBoardProtocolRevision; }
    Q_INVOKABLE QString getIOBoardBootCodeVersion() const { return m_IOBoardBootCodeVersion; }
    Q_INVOKABLE QString getHVIOBoardRevision() const { return QString::number(m_HVIOBoardHardwareRevision); }
    Q_INVOKABLE quint8 getHVIOBoardHardwareRevision() const { return m_HVIOBoardHardwareRevision; }
    Q_INVOKABLE QString getHVIOBoardVersion() const { return m_HVIOBoardVersion; }
    Q_INVOKABLE QString getHVIOBoardVersionShort() const { return shortVersion(m_HVIOBoardVersion); }
    Q_INVOKABLE QString getHVIOBoardBootCodeVersion() const { return m_HVIOBoardBootCodeVersion; }
    Q_INVOKABLE QString getRFSVer() const { return m_RFSVer; }
    Q_INVOKABLE QString getKernelVersion() const;
    Q_INVOKABLE QString getCompileQtVersion() const { return QStringLiteral("5.12.3"); }
    Q_INVOKABLE QString getRunTimeQtVersion() const;

    bool IOConnected() const { return linkStatus().connected; }
    double getRFSVersionNum() const;

    // Board software check against the images in the I/O programming folder;
    // true when the board runs its image's software (no programming needed).
    bool verifyIOVersion(bool assumeUpdate, bool forceUpdate);
    bool verifyHVIOVersion(bool assumeUpdate, bool forceUpdate);
    bool isSoftwareUpdateNeeded();
    // The version text inside an Intel-hex image (empty when not found).
    static QString hexFileVersion(const QString &path);

    // Asset values of the I/O board link; they only store the value.
    void setIOBoardSerialNum(const QString &value) { IOBoardSerialNum = value; }
    void setIOBoardModelId(quint8 value) { IOBoardModelId = value; }
    void setIOBoardProductId(quint8 value) { IOBoardProductId = value; }
    void setIOBoardHardwareRevision(quint8 value) { m_IOBoardHardwareRevision = value; }
    void setHVIOBoardHardwareRevision(quint8 value) { m_HVIOBoardHardwareRevision = value; }
    void setIOBoardProtocolRevision(quint16 value) { m_IOBoardProtocolRevision = value; }

public slots:
    // Board versions received over the I/O board link.
    void setIOBoardVersion(const QString &version);
    void setHVIOBoardVersion(const QString &version);
    void setIOBoardBootCodeVersion(const QString &version);
    void setHVIOBoardBootCodeVersion(const QString &version);
    // Board connection changes of the machine model.
    void updateIOBoardVersion(bool connected);
    void updateHVIOBoardVersion(bool connected);
    // The connectivity link's connection state (QuelmLinkComm_c::enum_CM_Type;
    // CM_TYPE_NONE is 0).
    void slot_ConnectionChanged(int connectionType);
    void slot_SoftwareUpdateCheck();
    void slot_PerformSoftwareUpdateCheck();

signals:
    void ioSoftwareVersionChanged();
    void hvioSoftwareVersionChanged();
    void sig_IOConnected_Changed();
    void sig_IOHVIOSoftwareUpdateNeeded();
    void sig_VersionInfoUpdateNeeded();
    // The system monitor's pending I/O board programming flag is to be set
    // to this value (it stores it and emits its own change signal).
    void sig_IOProgrammingPendingInternalSet(bool pending);

private:
    struct BoardVersionRow;
    void boardVersionReceived(const BoardVersionRow &row, QString *member, const QString &version);
    bool verifyBoardVersion(const QString &group, const QString &hexFile, const QString &boardVersion,
                            const char *logText, bool assumeUpdate, bool forceUpdate);
    void softwareChanged(const QString &machineEvent, bool *pendingFlag);
    IOLinkStatus linkStatus() const;
    static QString shortVersion(const QString &version);
    QString storedVersion(const QString &key, const QString &defaultValue) const;
    void storeVersion(const QString &key, const QString &value);
    void readRootFileSystemVersion();
    void connectToDisplayLink();

    QString m_IOBoardVersion = QStringLiteral("Unknown");
    QString m_IOBoardBootCodeVersion = QStringLiteral("Unknown");
    QString m_HVIOBoardVersion = QStringLiteral("Unknown");
    QString m_HVIOBoardBootCodeVersion = QStringLiteral("Unknown");
    QString IOBoardSerialNum;
    quint8 IOBoardModelId = 0;
    quint8 IOBoardProductId = 0;
    quint8 m_IOBoardHardwareRevision = 0;
    quint8 m_HVIOBoardHardwareRevision = 0;
    quint16 m_IOBoardProtocolRevision = 0;
    QString m_RFSVer = QStringLiteral("Version_0.00");
    QString m_PreviousVersion;
    bool m_DispSWChanged = false;
    bool m_IOSWChanged = false;
    bool m_HVIOSWChanged = false;
    bool m_IOBootSWChanged = false;
    bool m_HVIOBootSWChanged = false;
    bool m_QLReady = false;
    QTimer *mptr_TmrSoftwareCheckDelay = nullptr;
    QSettings *m_ptrSettings = nullptr;
    IOLinkStatusSource m_linkStatusSource = nullptr;
    FlagSource m_simulationSource = nullptr;
};

extern Version_c AppVersion;
