#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>

class QSettings;
class QTimer;

namespace quelm {
// The category of the file transfer's log lines ("file transfer").
Q_DECLARE_LOGGING_CATEGORY(log_file_transfer)
}

// One remote file-transfer session at a time between the cloud and the
// display: the gateway's storage shown as a USB drive, the worker's copy and
// import or export, the result reported to the cloud. The session record
// "FileTransferSessionInfo.dat" (NVM root) lets an unfinished session start
// again after a restart. GUI thread; the link's data thread reads the
// session byte, the last result and busy() from atomic copies and may call
// abort().
class FileTransfer_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool cmdMSDOn READ getCmdMSDOn WRITE setCmdMSDOn NOTIFY sig_CmdMSDOn)

public:
    enum enum_FileTransferSession {
        FILE_TRANSFER_SESSION_IMPORT = 0,
        FILE_TRANSFER_SESSION_EXPORT = 1,
        FILE_TRANSFER_SESSION_IDLE = 2,
        FILE_TRANSFER_SESSION_IMPORT_TAR = 3,
        FILE_TRANSFER_SESSION_EXPORT_TAR = 4
    };
    Q_ENUM(enum_FileTransferSession)

    enum enum_FileTransferResult {
        FILE_TRANSFER_RESULT_ACK = 0,
        FILE_TRANSFER_RESULT_SUCCESS = 1,
        FILE_TRANSFER_RESULT_FAIL_MOUNT = 2,
        FILE_TRANSFER_RESULT_FAIL_READ = 3,
        FILE_TRANSFER_RESULT_FAIL_WRITE = 4,
        FILE_TRANSFER_RESULT_FAIL_UNMOUNT = 5,
        FILE_TRANSFER_RESULT_INVALID_SESSION = 6,
        FILE_TRANSFER_RESULT_INVALID_DATA_FOR_TYPE = 7,
        FILE_TRANSFER_RESULT_ABORT = 8,
        FILE_TRANSFER_RESULT_FAIL_NO_FILES = 9,
        FILE_TRANSFER_RESULT_FAIL_INSUFFICIENT_SPACE = 10,
        FILE_TRANSFER_RESULT_FILE_CONTENT_ERRORS_BEGIN = 11,
        FILE_TRANSFER_RESULT_GENERAL_FILE_ERROR = 11,
        FILE_TRANSFER_RESULT_GENERAL_FILE_DOES_NOT_EXIST = 12,
        FILE_TRANSFER_RESULT_GENERAL_FILE_UNABLE_TO_OPEN = 13,
        FILE_TRANSFER_RESULT_UNDEFINED = 14,
        FILE_TRANSFER_RESULT_CHECKSUM_ERROR = 15,
        FILE_TRANSFER_RESULT_COPY_ERROR = 16,
        FILE_TRANSFER_RESULT_TAR_ERROR = 17,
        FILE_TRANSFER_RESULT_INVALID_VIDEO_FILE = 58,
        FILE_TRANSFER_RESULT_IN_PROGRESS = 255
    };
    Q_ENUM(enum_FileTransferResult)

    enum enum_FileTransferType {
        FILE_TRANSFER_TYPE_ACK = 0,
        FILE_TRANSFER_TYPE_SOFTWARE = 1,
        FILE_TRANSFER_TYPE_ANY_CONFIGURATION = 2,
        FILE_TRANSFER_TYPE_CONFIG_ALL = 3,
        FILE_TRANSFER_TYPE_CONFIG_ALL_RECIPE = 4,
        FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA = 5,
        FILE_TRANSFER_TYPE_CONFIG_MACHINE_COUNTER_DATA = 6,
        FILE_TRANSFER_TYPE_ADD_SCREENSAVER_VIDEO = 7,
        FILE_TRANSFER_TYPE_ADD_BREW_VIDEO = 8,
        FILE_TRANSFER_TYPE_ADD_MAIN_BACKGROUND_IMAGE = 9,
        FILE_TRANSFER_TYPE_ADD_BREW_END_BACKGROUND_IMAGE = 10,
        FILE_TRANSFER_TYPE_ADD_LOGO_ICON_IMAGE = 11,
        FILE_TRANSFER_TYPE_ADD_BREW_END_LOGO_ICON_IMAGE = 12,
        FILE_TRANSFER_TYPE_ADD_CUP_IMAGE = 13,
        FILE_TRANSFER_TYPE_CURRENT_SCREENSAVER_VIDEO = 14,
        FILE_TRANSFER_TYPE_CURRENT_BREW_VIDEO = 15,
        FILE_TRANSFER_TYPE_CURRENT_MAIN_BACKGROUND_IMAGE = 16,
        FILE_TRANSFER_TYPE_CURRENT_BREW_END_BACKGROUND_IMAGE = 17,
        FILE_TRANSFER_TYPE_CURRENT_LOGO_ICON_IMAGE = 18,
        FILE_TRANSFER_TYPE_CURRENT_BREW_END_LOGO_ICON_IMAGE = 19,
        FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_1_HOT = 20,
        FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_2_HOT = 21,
        FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_3_HOT = 22,
        FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_4_HOT = 23,
        FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_5_HOT = 24,
        FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_1_HOT = 25,
        FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_2_HOT = 26,
        FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_3_HOT = 27,
        FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_4_HOT = 28,
        FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_5_HOT = 29,
        FILE_TRANSFER_TYPE_MENU_PCKG = 30,
        FILE_TRANSFER_TYPE_MENU_JSON = 31,
        FILE_TRANSFER_TYPE_CONFIG_ALL_RECIPE_SETTINGS_ONLY = 32,
        FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_1_ICED = 33,
        FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_2_ICED = 34,
        FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_3_ICED = 35,
        FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_4_ICED = 36,
        FILE_TRANSFER_TYPE_CURRENT_CUP_IMAGE_5_ICED = 37,
        FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_1_ICED = 38,
        FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_2_ICED = 39,
        FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_3_ICED = 40,
        FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_4_ICED = 41,
        FILE_TRANSFER_TYPE_ADD_CUP_IMAGE_5_ICED = 42,
        FILE_TRANSFER_TYPE_AUDIO_PCKG = 43,
        FILE_TRANSFER_TYPE_MAX = 44,
        FILE_TRANSFER_TYPE_SYS_LOGS = 249,
        FILE_TRANSFER_TYPE_CORE_FILE = 250,
        FILE_TRANSFER_TYPE_NVM = 251,
        FILE_TRANSFER_TYPE_NACK_NONE = 252,
        FILE_TRANSFER_TYPE_NACK_INVALID = 253,
        FILE_TRANSFER_TYPE_NACK_BUSY = 254,
        FILE_TRANSFER_TYPE_ABORT = 255
    };
    Q_ENUM(enum_FileTransferType)

    enum enum_FileTransferState {
        FILE_TRANSFER_STATE_START = 0,
        FILE_TRANSFER_STATE_USB_READY_FOR_MSD = 1,
        FILE_TRANSFER_STATE_MSD_ENABLE = 2,
        FILE_TRANSFER_STATE_MSD_WAIT_MOUNT = 3,
        FILE_TRANSFER_STATE_MSD_COPY = 4,
        FILE_TRANSFER_STATE_MSD_COPY_WAIT = 5,
        FILE_TRANSFER_STATE_MSD_DISABLE = 6,
        FILE_TRANSFER_STATE_MSD_WAIT_UNMOUNT = 7,
        FILE_TRANSFER_STATE_SEND_RESULT = 8,
        FILE_TRANSFER_STATE_INT_ABORT = 9,
        FILE_TRANSFER_STATE_COMPLETE = 10,
        FILE_TRANSFER_STATE_WAIT = 11,
        FILE_TRANSFER_STATE_RESTART_DELAY = 12
    };
    Q_ENUM(enum_FileTransferState)

    // Which directions a transfer type allows, and whether its files carry
    // per-file passcodes.
    struct struct_FileTransferSupport
    {
        bool supportImport;
        bool supportExport;
        bool security;
    };
    // Indexed by the transfer type 0 to 43 (FILE_TRANSFER_TYPE_MAX rows).
    static const struct_FileTransferSupport FileTransferSupport[FILE_TRANSFER_TYPE_MAX];

    // The session record, in the NVM root, and its keys.
    static const QString SESSION_RECORD_FILE;    // "FileTransferSessionInfo.dat"
    static const QString KEY_EXPORT;             // "Export": the session byte
    static const QString KEY_TYPE;               // "Type"
    static const QString KEY_MODIFIED;           // "Modified": the modifier byte
    static const QString KEY_TAR_MODE;           // "TarMode"
    static const QString KEY_IN_PROGRESS;        // "InProgress"

    // Idle ticks between two checks for a gateway drive left mounted.
    static constexpr quint16 CHECK_FOR_QUELMLINK_MSD_COUNT = 300;
    // The state timer's period.
    static constexpr int TICK_MS = 1000;

    explicit FileTransfer_c(QObject *parent = nullptr);
    ~FileTransfer_c() override;

    // Start-up: wiring, the state timer (not started), the settling of a
    // remote software update, the session record, the console command.
    void init();

    // True while the state is not WAIT (any thread).
    bool busy() const;
    // Claims the idle session for a start about to be queued (any thread):
    // WAIT becomes START at once, so a second command is answered busy even
    // before the start reaches the GUI thread. False when not idle.
    bool tryClaimSession();
    // An abort of a running session (any thread): the worker's flag.
    void abort();
    // The cloud's acknowledgement of the result: SEND_RESULT or INT_ABORT
    // move to COMPLETE.
    void acknowledgeTransfer(quint8 session);

    // The last result reported to the cloud (any thread).
    quint8 getLastResult() const;
    bool getReadyToStart() const { return m_ReadyToStart.load(); }
    bool getCmdMSDOn() const { return m_CmdMSDOn.load(); }
    void setCmdMSDOn(bool on);

    // The support table (any thread).
    static bool getFileTransferImportSessionSupport(quint8 type);
    static bool getFileTransferExportSessionSupport(quint8 type);
    static bool getFileTransferSecuritySupport(quint8 type);
    // The enumerator name of a type ("" for a value without one).
    static QString typeName(quint8 type);
    static QString resultName(quint8 result);

    // The session record. getSessionId reads a cached copy (any thread); the
    // others, and every setter, the GUI thread. Each write reaches the disk
    // at once (flushed, replaced atomically).
    quint8 getSessionId() const;
    void setSessionId(quint8 session);
    quint8 getTransferType() const;
    void setTransferType(quint8 type);
    quint8 getModifier() const;
    void setModifier(quint8 modifier);
    bool getTarMode() const;
    void setTarMode(bool tar);
    bool getSessionInProgress() const;
    void setSessionInProgress(bool inProgress);

    // The space check of an import.
    bool determineIfSpaceAvailable();

    // The debug console command "^FT" and the package check it runs.
    void setupTestMessages();
    void testMessage(const QString &text);
    void checksum();

    Q_INVOKABLE bool inProgress() const { return busy(); }
    Q_INVOKABLE QString remoteConfigNotesGet() const;
    Q_INVOKABLE QString remoteSoftwareNotesGet() const;
    Q_INVOKABLE void rebootGateway();

    // For tests: the state and the record's path.
    quint8 stateGet() const { return m_State.load(); }
    void stateSet(quint8 state) { m_State.store(state); }
    QString sessionRecordPath() const;
    QTimer *timer() const { return mptr_Timer; }

    // ---- The session state machine (FileTransferSession.cpp)
    // The tick while the worker copies, the waits of the timed states (run
    // time in ms) and the gateway-reboot countdown in ticks.
    static constexpr int COPY_TICK_MS = 5000;
    static constexpr quint64 USB_REMOVAL_WAIT_MS = 30000;
    static constexpr quint64 MOUNT_WAIT_MS = 30000;
    static constexpr quint64 COPY_WAIT_MS = 3600000;
    static constexpr quint64 UNMOUNT_WAIT_MS = 30000;
    static constexpr quint64 ACK_WAIT_MS = 30000;
    static constexpr quint64 ABORT_NOTICE_MS = 30000;
    static constexpr quint64 RESTART_MIN_WAIT_MS = 15000;
    static constexpr quint64 RESTART_MAX_WAIT_MS = 600000;
    static constexpr quint8 REBOOT_COUNTDOWN_TICKS = 10;
    quint8 rebootCountdownGet() const { return m_RebootGateway; }
    quint8 mountRetriesGet() const { return m_MountRetries; }
    quint8 copyRetriesGet() const { return m_CopyRetries; }
    // Result reports sent so far (tests wait for them on the link).
    int reportsSentGet() const { return m_ReportsSent.load(); }
    // The link data layer's file-transfer questions (QuelmLinkData_c::
    // enum_RemoteQuery: acknowledge, abort, session id); any thread.
    quint8 answerLink(int query, quint16 session);
    // The same with the start (session a, type b, modifier c), which the
    // link application checks and starts: the program's answer to the data
    // layer's file-transfer queries (0 for the others).
    quint8 answerRemoteQuery(int query, quint16 a, quint8 b, quint8 c);
    // Fills the link application's seams of the file transfer
    // (QuelmLink_c::fileTransferServices) with this session.
    static void serveLinkApplication();

protected:
    bool inGuiThread() const;
    // The abort, in the GUI thread.
    void takeAbort();
    void copyWaitTick(bool firstTick, quint64 elapsed, quint8 *next, bool *report);
    // The reboot countdown, the next state and the result report.
    void endOfTick(quint8 next, bool report);
    void restartWatchDawg();
    void raiseInProgress(bool on);
    // "umount" and "rmdir" of the mount point, after a sync.
    void releaseMountPoint();
    std::atomic<int> m_ReportsSent{0};
    // ---- end of the session state machine

public:

public slots:
    void slot_StartImport(quint8 session, quint8 type, quint8 modifier);
    void slot_StartExport(quint8 session, quint8 type, quint8 modifier);
    void slot_StartSoftwareUpdate(quint8 session);
    void slot_ReadyToStart();
    void slot_ReadyError();
    void slot_FT_Complete(quint8 errorCode);
    void slot_BlockCopyProgress(qint64 bytesWritten, qint64 fileSize);
    void slot_GatewayMSDMode(bool On);
    // The session state machine's tick.
    void slot_TimeEventUpdate();

signals:
    void sig_StartFileTransferImport(quint8 type, quint8 modifier);
    void sig_StartFileTransferExport(quint8 type, quint8 modifier);
    void sig_FileTransferBusy();
    void sig_CmdMSDOn();

protected:
    // The settling at start of a remote software update that ran while the
    // program was stopped.
    void settleRemoteSoftwareUpdate();
    // Starts a session from START (the three start slots).
    void startSession(quint8 session, quint8 type, quint8 modifier, bool tar);
    // Reads a record key with its default (GUI thread).
    int recordValue(const QString &key, int defaultValue) const;
    // Writes a record key when it differs, then the whole record to disk.
    void recordWrite(const QString &key, const QVariant &value);
    static QString readNotes(const QString &path);

    quint16 m_QuelmLinkCheckCounter = CHECK_FOR_QUELMLINK_MSD_COUNT;
    QTimer *mptr_Timer = nullptr;
    std::atomic<int> m_LastResult{FILE_TRANSFER_RESULT_ACK};
    qint64 m_BytesWritten = 0;
    qint64 m_FileSize = 0;
    std::atomic<quint8> m_State{FILE_TRANSFER_STATE_WAIT};
    quint8 m_LastState = FILE_TRANSFER_STATE_WAIT;
    QSettings *m_TransferSettings = nullptr;
    quint8 m_CopyRetries = 0;
    quint8 m_MountRetries = 0;
    quint8 m_RebootGateway = 0;
    std::atomic<bool> m_ReadyToStart{false};
    quint64 m_StateStartTime = 0;
    bool m_CopyComplete = false;
    quint8 m_CopySuccess = FILE_TRANSFER_RESULT_ACK;
    std::atomic<bool> m_CmdMSDOn{false};
    std::atomic<bool> m_Abort{false};
    bool m_TransferInProgress = false;
    // The record's session byte, for the data thread.
    std::atomic<quint8> m_SessionIdCache{0};
};

extern FileTransfer_c FileTransfer;
