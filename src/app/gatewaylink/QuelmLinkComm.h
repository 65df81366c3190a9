#pragma once

// The display's end of the serial link to the connectivity gateway. One
// global instance, QuelmLinkComm, built before main on "/dev/ttymxc1"; the
// worker-thread table moves it to "QuelmLink Comm Task", where it owns the
// port, cuts the received bytes into link frames (LinkFrameParser_c), keeps
// the line's own frames (connection management 8190, pause 8185, resume
// 8186) and hands every other frame to the data layer through a receive
// queue. Every frame to the gateway, from any thread, is queued with
// txFormattedMsg; the transport thread frames (LinkFrame_c) and writes it,
// paced by the gateway's flow control. It also supervises the connection
// (two watchdogs that power-reset a hung gateway) and can log every frame
// to "QuelmLink_db.sqlite" for service.
//
// Threads: every slot runs in the transport thread. txFormattedMsg,
// getMsgTxQueueCounter and sendDataFlowPauseAccum may be called from any
// thread; the message-log switch, the watchdog setters and readers and
// sendConnectionWDTrigger may be too: they run in the transport thread
// (a blocking queued call when the caller is another thread and the
// transport thread runs), so an answer reports the value in force.

#include "LinkFrameParser.h"
#include "MsgTypeFilterQueue.h"
#include "QuelmLinkLogWriter.h"
#include "Seam.h"
#include "WatchDog.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <atomic>

class QSerialPort;
class QSettings;
class QSqlDatabase;
class QTimer;
class Queue_c;
class Settings_c;

class QuelmLinkComm_c : public QObject
{
    Q_OBJECT

public:
    enum enum_QL_MSG_TYPE {
        QL_MSG_DATA = 0,
        QL_MSG_EVENT = 1,
        QL_MSG_REQUEST = 2,
        QL_MSG_ASSET_DATA = 3,
        QL_MSG_PROTOCOL = 4,
        QL_MSG_CONTROL = 5,
        QL_MSG_RESERVED1 = 6,
        QL_MSG_RESERVED2 = 7,
        QL_MSG_TYPES_MAX = 8,
        // Queue-only types: on the wire the low byte travels. 256 is data
        // that a pause does not hold back; 260 a protocol frame that a
        // pause holds back like data.
        QL_MSG_DATA_NO_FLOW_CONTROL = 256,
        QL_MSG_PROTOCOL_FLOW_CTRL_AS_DATA = 260,
        // Data whose delivery is followed (txTracked): held back by a pause
        // and while no gateway is connected.
        QL_MSG_DATA_TRACKED = 512
    };
    Q_ENUM(enum_QL_MSG_TYPE)

    enum enum_QL_MsgStates {
        QL_STATE_SOM = 0,
        QL_STATE_ID_MSB = 1,
        QL_STATE_ID_LSB = 2,
        QL_STATE_LENGTH = 3,
        QL_STATE_DATA = 4,
        QL_STATE_CHECKSUM = 5,
        QL_STATE_NONE = 6
    };
    Q_ENUM(enum_QL_MsgStates)

    // Connection state (sig_ConnectionChanged).
    enum enum_CM_Type { CM_TYPE_NONE = 0, CM_TYPE_LOGGER = 1, CM_TYPE_CONTROLLER = 2 };
    Q_ENUM(enum_CM_Type)

    // The one data byte of connection management (8190).
    enum enum_CMReason { CMR_UNDEFINED = 0, CMR_INIT = 1, CMR_PERIODIC = 2 };
    Q_ENUM(enum_CMReason)

    // A connection watchdog (also the first data byte of elements 846 to 849).
    enum enum_WD_SUBSYS { SUBSYS_WD_UNUSED = 0, SUBSYS_WD_CLOUD = 1, SUBSYS_WD_SERIAL = 2, SUBSYS_WD_MAX = 3 };
    Q_ENUM(enum_WD_SUBSYS)

    // Column type codes of the message log.
    enum {
        QL_FIELD_TYPE_NULL = 0,
        QL_FIELD_TYPE_INT = 1,
        QL_FIELD_TYPE_REAL = 2,
        QL_FIELD_TYPE_TEXT = 3,
        QL_FIELD_TYPE_BLOB = 4,
        QL_FIELD_TYPE_MAX = 5
    };

    // One received frame, and the record of the receive queue.
    struct struct_QUELMLinkMsg
    {
        quint8 DataLength = 0;
        enum_QL_MSG_TYPE MsgType = QL_MSG_DATA;
        quint16 ElementID = 0;
        quint8 Data[255] = {};
    };

    // Element ids the transport knows itself.
    enum : quint16 {
        ID_GROUP_ASSET = 99,
        ID_LOGGER_STATUS = 273,
        ID_GROUP_EVENT_ACTIVATION = 330,
        ID_FILE_TRANSFER_LOGGER_STATUS = 729,
        ID_CONNECTION_WATCHDOG_TRIGGER = 849,
        ID_DATA_FLOW_PAUSE_ACCUM = 850,
        ID_GATEWAY_POWER_RESET = 7600,
        ID_FLOW_CONTROL_PAUSE = 8185,
        ID_FLOW_CONTROL_RESUME = 8186,
        ID_CONNECT_MANAGEMENT = 8190
    };

    static constexpr int CM_ALIVE_TIME_MS = 10000;
    static constexpr int GATEWAY_REBOOT_MS = 2000;
    // A port that went away (the device removed) is tried again this often.
    static constexpr int PORT_REOPEN_MS = 2000;
    // A hung-up line reports a read error on every read: this many in a row
    // count as the device gone.
    static constexpr int READ_ERRORS_FOR_LOSS = 3;
    static constexpr int FLOW_PAUSE_SAVE_MS = 300000;
    static constexpr qint64 TX_DRAIN_BUDGET_MS = 70;
    static constexpr int TX_WRITE_ATTEMPTS = 6;
    static constexpr quint32 LOG_ENTRY_LIMIT = 100000;
    // Ranges of the remote watchdog settings.
    static constexpr quint32 WD_TIMEOUT_MIN_MS = 300000;
    static constexpr quint32 WD_TIMEOUT_MAX_MS = 86400000;
    static constexpr quint32 WD_DURATION_MIN_MS = 1000;
    static constexpr quint32 WD_DURATION_MAX_MS = 3600000;

    // What the transport needs of the connectivity link application (which
    // also passes its saved "LogEnabled" setting to loggingEnabledSet and
    // asks for the port with slot_open). Empty: no link application, so the
    // link counts as not enabled (requests below 200 other than 99 are
    // answered by the data layer's activation state, element 330).
    struct struct_LinkApplication
    {
        // QuelmLink_c::m_Enabled, an atomic of the link application, read
        // by the receive dispatch in the transport thread.
        Seam_c<bool()> linkEnabled{"QuelmLinkComm.linkEnabled <- link application"};
    };
    static struct_LinkApplication &linkApplication();

    explicit QuelmLinkComm_c(const QByteArray &portName, QObject *parent = nullptr);
    ~QuelmLinkComm_c() override;

    // ---- transport (any thread)
    // Queues one frame, at the front with priority; always true.
    bool txFormattedMsg(enum_QL_MSG_TYPE type, quint16 elementId, quint8 length, const quint8 *data, bool priority = false);
    quint32 getMsgTxQueueCounter() const;
    // A data frame whose delivery the caller follows (the drink reports):
    // queued with a ticket (increasing from 1), which sig_TrackedWritten,
    // sig_TrackedTaken and sig_TrackedLost then name. It is held back while
    // the gateway pauses the display and while no gateway is connected. It
    // counts as taken by the gateway at the gateway's next connection
    // management after it was written; a lost connection, a closed port or
    // a gateway that starts again (INIT) before that hands it back.
    quint32 txTracked(quint16 elementId, const QByteArray &data);
    Q_INVOKABLE QString getPortName() const { return QString::fromLatin1(m_PortName); }
    // The receive queue to the data layer (records of struct_QUELMLinkMsg).
    Queue_c *rxMsgQueue() const { return mptr_RxMsgQueue; }
    bool portReady() const { return m_PortReady; }
    enum_CM_Type connectionState() const { return m_CMType; }
    bool dataTxPaused() const { return m_DataTxPaused; }
    void taskClose();
    // Closes the port and stops every timer, in the transport thread (and
    // waits for it): the program calls it as it quits, before the worker
    // threads end. The end of the thread does the same if nobody did.
    void stop();
    bool openLink();
    bool closeLink();
    bool resetLink() { return false; }
    QByteArray read() { return QByteArray(); }

    // ---- flow control, connection management, gateway reset
    void sendConnectionManagement(enum_CMReason reason);
    void gatewayPowerReset(quint32 durationMs);
    // Element 850 with the pause counter (the data layer, from its thread).
    void sendDataFlowPauseAccum();
    quint32 flowPauseCount() const { return m_flowPauseCount; }

    // ---- connection watchdogs (run in the transport thread)
    void setConnectionWatchDogMode(enum_WD_SUBSYS subsystem, WatchDog_c::enum_WDMode mode);
    void setConnectionWatchDogTimeout(enum_WD_SUBSYS subsystem, unsigned int timeoutMs);
    void setConnectionWatchDogDuration(enum_WD_SUBSYS subsystem, unsigned int durationMs);
    WatchDog_c::enum_WDMode connectionWatchDogMode(enum_WD_SUBSYS subsystem);
    unsigned int connectionWatchDogTimeout(enum_WD_SUBSYS subsystem);
    unsigned int connectionWatchDogDuration(enum_WD_SUBSYS subsystem);
    bool connectionWatchDogTriggerPending(enum_WD_SUBSYS subsystem);
    void sendConnectionWDTrigger(enum_WD_SUBSYS subsystem);

    // ---- message log (switched in the transport thread; its rows are
    // written by its writer's thread)
    void loggingEnabledSet(bool enable);
    bool loggingEnabled() const { return m_loggingEnabled; }
    // Hands one row (the six field values) to the log's writer.
    void eventAdd(const QStringList &values);
    // Returns once every row handed over so far is written (true) or the
    // time is up; false also while rows of a failed write wait to be
    // written again.
    bool waitForMessageLog(int timeoutMs = 30000);
    // The writer (null before taskInit and after the transport's end).
    QuelmLinkLogWriter_c *messageLogWriter() const { return mptr_DataBase; }
    void buildElementIdHash();
    int elementNameCount() const { return m_ElementIdHash.size(); }
    QString elementText(quint16 elementId) const;
    // The owner of the database file lets go of it before the file is
    // removed (the keypad's delete command): the log is switched off and
    // the database closed; switching the log on again sets up a new file.
    void closeDatabase();
    QString databasePath() const;

    // Test seams.
    // The connection-management period (10000 ms; lost after three).
    void setAlivePeriodForTesting(int ms) { m_CMAliveTime = ms; }
    int alivePeriod() const { return m_CMAliveTime; }
    // The row limit of the message log (100000), in force from the next set-up.
    void setEntryLimitForTesting(quint32 limit) { m_entryLimits = limit; }
    // The interval of the running pause timer, -1 when no pause timer runs.
    int pauseTimerIntervalForTesting() const;
    // The transmit queue holds every frame until the port takes it (it has
    // no limit of its own): a caller with no port open lets go of what was
    // queued; the frames waiting now.
    void clearTxQueueForTesting() { mptr_queueTx->clear(); }
    int txQueueCountForTesting() const { return mptr_queueTx->count(); }
    // The port's write, for short writes and failures: gets the bytes,
    // returns what QSerialPort::write would.
    static void setWriteForTesting(std::function<qint64(QSerialPort *port, const char *data, qint64 size)> write);

public slots:
    void taskInit();
    void slot_SerialDataRx();
    void slot_TxQueueNotEmpty();
    void slot_CMSend();
    void slot_ConnectionTimeout();
    void slot_FlowControlTimeout();
    void slot_GatewayReboot();
    void slot_GatewayRebootTimeout();
    void slot_open();
    void slot_close();
    void slot_DataCloudWDReset();
    void slot_SerialWDReset();
    // The save timer's slot: the pause counter to "connectionData.ini" when it changed.
    void saveFlowPauseCount();

signals:
    void finished();
    void sig_ErrMsgTimeout();
    void sig_ErrInvalidMsgType();
    void sig_ErrInvalidChecksum();
    void sig_ConnectionChanged(QuelmLinkComm_c::enum_CM_Type state);
    void sig_CMInitRx();
    void sig_RxMsgAvailable();
    void sig_GatewayReboot();
    void sig_QuelmlinkOpen();
    void sig_PortError();
    // Followed frames (txTracked): this one is on the line; every one up to
    // upTo has been taken by the gateway; those after `after` up to upTo
    // did not reach it (or may not have) and are no longer queued.
    void sig_TrackedWritten(quint32 ticket);
    void sig_TrackedTaken(quint32 upTo);
    void sig_TrackedLost(quint32 after, quint32 upTo);

private:
    // Runs f in the transport thread and waits for it.
    template <typename F>
    void inTransportThread(F &&f);

    // receiving
    void processRxMessage(const struct_QUELMLinkMsg &msg);
    void processRxAliveMessage(quint8 length, const quint8 *data);
    void processRxPause(quint8 length, const quint8 *data);
    void processRxResume();
    void processLoggerStatus(const struct_QUELMLinkMsg &msg);
    // transmitting
    bool writeFrame(const quint8 *frame, int size);
    void flowEventRow(const QString &eventName, const QString &data1);
    void resumeTransmission(const QString &data1);
    void shutDown();
    QList<unsigned short> heldTypes() const;
    // The gateway cannot be reached (no connection management for three
    // periods, a reboot notice, the port closed or lost): the connection
    // state becomes CM_TYPE_NONE and the followed frames not yet taken are
    // handed back.
    void connectionLost();
    void trackedHandBack();
    void portErrorOccurred(int error);
    void portLost();
    // watchdogs
    void loadWatchDogs();
    void watchDogTrip(enum_WD_SUBSYS subsystem);
    void sendTriggerNow(enum_WD_SUBSYS subsystem);
    void storeWatchDogSetting(enum_WD_SUBSYS subsystem, const QString &key, const QVariant &value);
    static QString settingsPrefix(enum_WD_SUBSYS subsystem);
    static QString countersPrefix(enum_WD_SUBSYS subsystem);
    WatchDog_c *watchDog(enum_WD_SUBSYS subsystem) const;
    // message log
    static QMutex *logMutexGet();
    QuelmLinkLogWriter_c::struct_Schema logSchema();
    void startMessageLog();
    void stopMessageLog();
    void logFrame(const char *direction, quint16 wireType, quint16 elementId, quint8 length, const quint8 *data);
    void logBadFrame();

    Queue_c *mptr_RxMsgQueue = nullptr;
    QTimer *mptr_TimerDataThrottle = nullptr;
    QTimer *mptr_TimerCM = nullptr;
    QTimer *mptr_TimerLostCM = nullptr;
    QTimer *mptr_TimerGWReboot = nullptr;
    QTimer *mptr_TimerReopen = nullptr; // after a lost port, until it opens again
    int m_CMAliveTime = CM_ALIVE_TIME_MS;
    bool m_Initialized = false;
    std::atomic<bool> m_DataTxPaused{false};
    LinkFrameParser_c m_rxParser; // its state is the receive state (enum_QL_MsgStates)
    std::atomic<enum_CM_Type> m_CMType{CM_TYPE_NONE};
    std::atomic<bool> m_PortReady{false};
    const QByteArray m_PortName;
    QSerialPort *mptr_sPort = nullptr;
    MsgTypeFilterQueue_c *mptr_queueTx = nullptr;
    struct_QUELMLinkMsg m_QuelmLinkRxBuffer;
    // followed frames: the next ticket (under m_ticketLock with its
    // queueing), the last written and the last taken (transport thread)
    QMutex m_ticketLock;
    quint32 m_ticketNext = 0;
    quint32 m_ticketWritten = 0;
    quint32 m_ticketTaken = 0;
    bool m_reopenFailed = false;
    int m_readErrors = 0; // in a row
    // When each INIT not yet answered was written (a gateway answers each
    // within a few alive periods; older ones count as never read).
    QVector<qint64> m_initsWritten;
    QElapsedTimer m_initClock;
    bool initAnswered();

    // message log
    std::atomic<bool> m_loggingEnabled{false};
    QString m_table;
    QStringList m_fields;
    QStringList m_typeStrings;
    QList<int> m_typeValues;
    // The database, reached through its writer (made at the thread's start).
    QuelmLinkLogWriter_c *mptr_DataBase = nullptr;
    QHash<quint16, QString> m_ElementIdHash;
    quint32 m_entryLimits = LOG_ENTRY_LIMIT;

    // watchdogs and counters
    QMap<enum_WD_SUBSYS, WatchDog_c::enum_WDMode> m_WDMode;
    QMap<enum_WD_SUBSYS, unsigned int> m_WDTimeout;
    QMap<enum_WD_SUBSYS, unsigned int> m_WDDuration;
    QMap<enum_WD_SUBSYS, bool> m_WDTriggerPending;
    Settings_c *m_QuelmLinkConnWdSettings = nullptr;
    QSettings *m_WDResetSettingsData = nullptr;
    std::atomic<quint32> m_flowPauseCount{0};
    quint32 m_lastFlowPauseCount = 0;
    QTimer *mptr_timerSaveFlowPauseCount = nullptr; // no parent: made and deleted in the transport thread
    std::atomic<bool> m_stopped{false};
    const QString m_keyFlowPauseCount = QStringLiteral("QLDataFlowPause/Count");
    WatchDog_c *m_DataCloudConnectionWD = nullptr;
    WatchDog_c *m_SerialConnectionWD = nullptr;
    // Cloud reported connected by the previous status of 273 / of 729.
    bool m_cloudConnectedEdge273 = false;
    bool m_cloudConnectedEdge729 = false;
};

template <typename F>
void QuelmLinkComm_c::inTransportThread(F &&f)
{
    QThread *own = thread();
    if (QThread::currentThread() == own || !own || !own->isRunning())
        f();
    else
        QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::BlockingQueuedConnection);
}

extern QuelmLinkComm_c QuelmLinkComm;
