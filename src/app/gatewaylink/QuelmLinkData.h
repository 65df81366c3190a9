#pragma once

// The data layer of the gateway link. One global instance, QuelmLinkData,
// built before main; the worker-thread table moves it to "QuelmLink Data
// Task" and calls taskInit there. It owns the element dictionary (five
// tables from element id to receive handler, one per message type), takes
// every received frame from the transport's receive queue, hands it to its
// handler and counts what it cannot place; it answers group requests
// (QuelmLinkGroupMsgReq_c), brackets the cloud's own groups for the owners
// of settings (sig_GroupSettingSaveSet / sig_GroupRecipesSaveSet) and keeps
// the drink reports in "DrinkDispenseQueue.dat" until the cloud is there.
//
// Threads: the dispatch, every handler, the error and connection slots, the
// settings notice and the cloud's group markers run in the data thread; the
// encoders (Send... / send...) and the drink-report functions may be called
// from any thread (they only queue frames with QuelmLinkComm_c::txFormattedMsg
// and, for the reports, hold the queue file's mutex). A timer is started and
// stopped only in the data thread (a queued call from elsewhere).
//
// Handlers of elements whose owners are not connected yet emit the generic
// signals sig_ReqElement, sig_SetElement, sig_RxAssetElement and
// sig_ControlElement with the element id and the frame's bytes; a request
// without a receiver gets no answer.

#include "QuelmLinkComm.h"
#include "Seam.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <atomic>
#include <functional>

class QMutex;
class QSettings;
class QuelmLinkGroupMsgReq_c;

class QuelmLinkData_c : public QObject
{
    Q_OBJECT

public:
    // A receive handler: data length, the first data byte (valid during the call).
    using Handler = std::function<void(quint8 length, const quint8 *data)>;
    using GroupList = QVector<Handler>;

    struct struct_QUELMLinkMsgError
    {
        quint16 InvalidElementId = 0;
        quint16 MsgTimeoutCnt = 0;
        quint16 InvalidMsgCnt = 0;
        quint16 InvalidChkSumCnt = 0;
    };

    enum enum_QuelmLinkBoolValues {
        QL_BOOL_NOT_SUPPORTED = 0,
        QL_BOOL_DISABLED = 1,
        QL_BOOL_FALSE = 1,
        QL_BOOL_NOT_PRESENT = 1,
        QL_BOOL_OPEN = 1,
        QL_BOOL_OFF = 1,
        QL_BOOL_ENABLED = 2,
        QL_BOOL_TRUE = 2,
        QL_BOOL_PRESENT = 2,
        QL_BOOL_CLOSED = 2,
        QL_BOOL_ON = 2,
        QL_BOOL_RESERVED = 3
    };
    enum enum_QuelmLinkProdIds { QL_PROD_ID_TAMLOW_2 = 22, QL_PROD_ID_CORVANE = 24, QL_PROD_ID_PELLOR = 29, QL_PROD_ID_GATEWAY = 254, QL_PROD_ID_TEST = 255 };
    enum enum_QuelmLinkModelIds { QL_MODEL_ID_UNDEF = 0, QL_MODEL_ID_Q47_QUELM = 1, QL_MODEL_ID_Z26_QUELM = 2, QL_MODEL_ID_MAX = 3 };
    enum enum_QuelmLinkHeaterCntlReason {
        QL_HEATER_REASON_OK = 0,
        QL_HEATER_REASON_OPEN = 1,
        QL_HEATER_REASON_SHORT = 2,
        QL_HEATER_REASON_TIMEOUT = 3,
        QL_HEATER_REASON_MAX = 4
    };
    enum enum_QuelmLinkDispenseStatus {
        QL_DISPENSE_STATUS_READY = 0,
        QL_DISPENSE_STATUS_DISPENSING_BEVERAGE = 1,
        QL_DISPENSE_STATUS_BREW_TANK_HEATING = 2,
        QL_DISPENSE_STATUS_HEATER_CONTROL_DISABLED = 3,
        QL_DISPENSE_STATUS_GROUNDS_BIN_FULL = 4,
        QL_DISPENSE_STATUS_GROUNDS_BIN_NOT_PRESENT = 5,
        QL_DISPENSE_STATUS_DOOR_NOT_CLOSED = 6,
        QL_DISPENSE_STATUS_TANK_FILL_NOT_FULL = 7,
        QL_DISPENSE_STATUS_CONTROL_BOARD_LOST = 8,
        QL_DISPENSE_STATUS_PISTON_NOT_HOME = 9,
        QL_DISPENSE_STATUS_MAX = 10
    };
    enum enum_QuelmLinkGatewayType {
        QL_GATEWAY_TYPE_UNDEF = 0,
        QL_GATEWAY_TYPE_WIFI = 1,
        QL_GATEWAY_TYPE_CELLULAR = 2,
        QL_GATEWAY_TYPE_WIRED = 3,
        QL_GATEWAY_TYPE_CONTROL = 254,
        QL_GATEWAY_TYPE_SIM = 255
    };
    enum enum_QLDrinkSize {
        QL_DRINK_SIZE_1 = 0,
        QL_DRINK_SIZE_2 = 1,
        QL_DRINK_SIZE_3 = 2,
        QL_DRINK_SIZE_4 = 3,
        QL_DRINK_SIZE_5 = 4,
        QL_DRINK_SIZE_MAX = 5,
        QL_DRINK_SIZE_UNDEFINED = 255
    };
    Q_ENUM(enum_QLDrinkSize)

    struct struct_LoggerStatus
    {
        quint16 SignalQuality = 0;
        bool CloudConnect = false;
        bool CloudTx = false;
        bool CloudRx = false;
        enum_QuelmLinkGatewayType Type = QL_GATEWAY_TYPE_UNDEF;
        quint16 ErrorCode = 0;
    };

    // Element ids this layer handles or sends itself.
    enum : quint16 {
        ID_GROUP_STATUS = 1,
        ID_GROUP_ASSET = 99,
        ID_GROUP_SETTINGS = 100,
        ID_GROUP_RECIPES = 101,
        ID_GROUP_STATISTICS = 103,
        ID_GROUP_REPORT = 104,
        ID_CUR_LOC_TIME_DATE = 233,
        ID_LOGGER_STATUS = 273,
        ID_RECIPE_DISPENSED = 802,
        ID_RECIPE_DISPENSED_CANCEL = 804,
        ID_RECIPE_BREW_DATA = 836,
        ID_CONTROL_ACK = 7501,
        ID_ALARM_EVENT = 8000,
        ID_SETTINGS_EVENTS = 8003,
        ID_PROTOCOL_REVISION = 8106,
        ID_DATA_GROUP = 8189
    };

    static constexpr quint8 PROTOCOL_REVISION_WHOLE = 11;
    static constexpr quint8 PROTOCOL_REVISION_HUNDREDTHS = 0;
    static constexpr int SETTINGS_NOTICE_MS = 180000;
    static constexpr int GROUP_BLOCK_MS = 10000;
    static constexpr int DISPENSE_QUEUE_RETRY_MS = 30000;
    static constexpr int DISPENSE_QUEUE_MAX = 500;
    static constexpr int DISPENSE_QUEUE_BATCH = 20;
    static constexpr int RECIPE_NAME_MAX_BYTES = 246;
    static constexpr quint16 NO_GROUP_ACTIVE = 0;

    // What this layer needs of the connectivity link application, which is
    // not built yet: its enabled flag, whether a gateway is connected,
    // whether the gateway's last status said the cloud is connected (read
    // without a lock) and the link recipe count. Empty: the application is
    // absent (not enabled, nothing connected, no recipes).
    struct struct_LinkState
    {
        bool enabled = false;
        bool connected = false;
        bool cloudConnected = false;
        quint8 recipeCount = 0;
    };
    struct struct_LinkApplication
    {
        Seam_c<struct_LinkState()> state{"QuelmLinkData.linkState <- link application"};
    };
    static struct_LinkApplication &linkApplication();
    static struct_LinkState linkState();

    explicit QuelmLinkData_c(QObject *parent = nullptr);
    ~QuelmLinkData_c() override;

    // ---- dictionary
    const QHash<quint16, Handler> &table(QuelmLinkComm_c::enum_QL_MSG_TYPE type) const;
    // Dispatches one record as slot_ProcessRxMessage does (the data thread);
    // the bytes past its length are zeroed first.
    void dispatch(QuelmLinkComm_c::struct_QUELMLinkMsg &msg);
    struct_QUELMLinkMsgError errorCounters() const;
    void controlLevelSet(quint8 level) { m_ControlLevel = level; }
    quint8 controlLevel() const { return m_ControlLevel; }
    void remoteControlMachineReadySet(bool ready) { m_RemoteControlMachineReady = ready; }
    bool remoteControlMachineReady() const { return m_RemoteControlMachineReady; }
    void remoteControlMachineReadyForStartSet(bool ready) { m_RemoteControlMachineReadyForStart = ready; }
    bool remoteControlMachineReadyForStart() const { return m_RemoteControlMachineReadyForStart; }
    // The last gateway status (273) this layer decoded.
    struct_LoggerStatus lastLoggerStatus() const;
    bool settingsNoticeOpen() const { return m_GenSettingsActive; }

    // ---- encoders (any thread)
    void sendDataMessage(quint16 elementId, quint8 length, const quint8 *data);
    void SendControlAcknowledge(quint16 elementId, bool ack, quint8 reason);
    void sendReqForAssetData();
    void SendReqForLoggerStatus();
    void SendReqForFTLoggerStatus();
    void SendAbortGroupMessage(quint16 groupId);

    // ---- groups
    const GroupList &getGroupMsgsList(quint16 groupId) const;
    const GroupList &individualRecipeGroupMsgs() const { return IndividualRecipeGroupMsgs; }
    QuelmLinkGroupMsgReq_c *groupRequest() const { return m_GroupRequest; }
    quint16 groupElementIdActive() const { return m_GroupElementIdActive; }
    // True while the cloud writes a settings group (100) between its markers.
    bool settingsGroupOpen() const { return m_GroupElementIdActive == ID_GROUP_SETTINGS; }
    Q_INVOKABLE void SendAllStatus();
    Q_INVOKABLE void SendAllAssets();
    Q_INVOKABLE void SendAllSettings();
    Q_INVOKABLE void SendAllRecipes();
    Q_INVOKABLE void SendAllStatistics();
    Q_INVOKABLE void SendAllAlarms();
    Q_INVOKABLE void SendAllSnapShotData();

    // ---- queued drink reports (any thread)
    void sendRecipeDispensedInfo(const QString &name, quint16 volumeMlx10, quint8 size, const QDateTime &timestamp, quint8 reason);
    void sendRecipeBrewMechData(const QDateTime &timestamp, qint16 groundsHeight, quint16 brewSpeed, qint16 brewPressure,
                                qint16 grinderCurrent, quint16 brewRate);
    static QMutex *queueMutexGet();
    // The queue file, opened on first use (the machine-data folder is known
    // once the paths are up).
    QString dispenseQueuePath();
    int dispenseQueueCount();
    bool dispenseRetryRunning() const { return m_dispenseRetryRunning; }
    // The drink record's bytes (byte 0 the reason) and the brew-data record's.
    static QByteArray drinkRecord(const QString &name, quint16 volumeMlx10, quint8 size, const QDateTime &timestamp, quint8 reason);
    static QByteArray brewDataRecord(const QDateTime &timestamp, qint16 groundsHeight, quint16 brewSpeed, qint16 brewPressure,
                                     qint16 grinderCurrent, quint16 brewRate);

public slots:
    void taskInit();
    void slot_ProcessRxMessage();
    void slot_ConnectionChanged(QuelmLinkComm_c::enum_CM_Type state);
    void slot_CMInitRx();
    void slot_ErrMsgTimeout();
    void slot_ErrInvalidMsgType();
    void slot_ErrInvalidChecksum();
    void slot_SendProtocolVersion();
    void slot_SendCurLocTimeDate();
    void slot_SendGenSettingsUpdate();
    void slot_SettingGenComplete();
    void slot_GroupBlockTimeout();
    void slot_sendQueuedRecipeDispensesPeridiodicCheck();

signals:
    void finished();
    // Generic element signals (see the head of the file).
    void sig_ReqElement(quint16 elementId, const QByteArray &data);
    void sig_SetElement(quint16 elementId, const QByteArray &data);
    void sig_RxAssetElement(quint16 elementId, const QByteArray &data);
    void sig_ControlElement(quint16 elementId, const QByteArray &data);
    // Requests this layer names (the group entries that go through a signal).
    void sig_ReqRecipeList();
    void sig_ReqProductList();
    void sig_ReqAllGrinderUsageUser();
    void sig_ReqAllGrinderUsageLifetime();
    void sig_ReqForAllRecipeCupCountUser();
    void sig_ReqForAllRecipeCupCountLifetime();
    void sig_ReqAllPowerOnTime();
    void sig_ReqAllMachinePerformanceMetrics();
    void sig_ReqAllProductWeightUsageLifetime();
    void sig_ReqAvgBrewChamberData();
    void sig_ProcessReqForRemoteData();
    void sig_ReqSizeLabelsHot(quint8 size, const QString &language);
    void sig_ReqSizeLabelsIced(quint8 size, const QString &language);
    void sig_ReqActiveEvents();
    void sig_ReqProtocolVersion();
    void sig_ReqCurLocTimeDate();
    void sig_SetCurLocTimeDate(quint8 year, quint8 month, quint8 day, quint8 hour, quint8 minute, quint8 second);
    // Gateway reports and acknowledgements.
    void sig_RxLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &status);
    void sig_RxProtocolRevision(const QString &revision);
    void sig_ControlMsgAck(bool ack, quint16 elementId, quint8 reason);
    // The cloud's groups: 1 hold saves, 2 save once, 255 resume without saving.
    void sig_GroupSettingSaveSet(quint8 command);
    void sig_GroupRecipesSaveSet(quint8 command);

private:
    void buildTables();
    void buildGroupLists();
    void countUnknown();
    void linkErrorRow(const QString &data1, quint16 count);
    void send(QuelmLinkComm_c::enum_QL_MSG_TYPE type, quint16 elementId, const QByteArray &data);
    // Calls the request handler of an element as the cloud's request would.
    void request(quint16 elementId, quint8 length, const quint8 *data);
    Handler requestFor(quint16 elementId);
    Handler requestWith(quint16 elementId, QVector<QByteArray> selectorSets);
    Handler through(void (QuelmLinkData_c::*signal)());

    // handlers of this layer
    void processRequestForGroup(quint16 groupId, const char *what, quint8 length, const quint8 *data);
    void ProcessRequestForAllRecipeData(quint8 length, const quint8 *data);
    void ProcessDataGroup(quint8 length, const quint8 *data);
    void ProcessStartGroup(quint16 groupId);
    void ProcessEndGroup(quint16 groupId);
    void ProcessAbortGroup(quint16 groupId);
    void ProcessLoggerStatus(quint8 length, const quint8 *data);
    void ProcessControlAck(quint8 length, const quint8 *data);
    void ProcessAssetProtocolRevision(quint8 length, const quint8 *data);
    void ProcessSetCurLocTimeDate(quint8 length, const quint8 *data);

    // drink reports
    QSettings *queueFile();
    void queueRecord(const QByteArray &record);
    void dispenseRetrySet(bool run);

    struct_QUELMLinkMsgError QL_MsgError;
    std::atomic<quint8> m_ControlLevel{0};
    QHash<quint16, Handler> m_ControlHash;
    QHash<quint16, Handler> m_AssetHash;
    QHash<quint16, Handler> m_RequestHash;
    QHash<quint16, Handler> m_EventHash;
    QHash<quint16, Handler> m_DataHash;
    QTimer *m_TmrSettingsGen = nullptr;
    QTimer m_TmrGroupBlock;
    QTimer m_TmrDispenseQueue;
    std::atomic<quint16> m_GroupElementIdActive{NO_GROUP_ACTIVE};
    bool m_GenSettingsActive = false;
    std::atomic<bool> m_RemoteControlMachineReady{true};
    std::atomic<bool> m_RemoteControlMachineReadyForStart{false};
    QuelmLinkGroupMsgReq_c *m_GroupRequest = nullptr;
    const quint16 m_NumGroupMsgsPerWindow = 10;
    const quint16 m_GroupMsgWindowTimeMs = 100;
    QString m_DrinkDispenseQueuePathFileName;
    QSettings *mptr_DrinkDispenseQueueData = nullptr;
    std::atomic<bool> m_dispenseRetryRunning{false};

    GroupList StatusGroupMsgs;
    GroupList AssetGroupMsgs;
    GroupList SettingsGroupMsgs;
    GroupList RecipeGroupMsgs;
    GroupList StatisticGroupMsgs;
    GroupList ReportGroupMsgs;
    GroupList NullListGroupMsgs;
    GroupList IndividualRecipeGroupMsgs;

    mutable QMutex *m_statusMutex = nullptr;
    struct_LoggerStatus m_lastLoggerStatus;
    static const QHash<quint16, Handler> s_noTable;
};

Q_DECLARE_METATYPE(QuelmLinkData_c::struct_LoggerStatus)

extern QuelmLinkData_c QuelmLinkData;
