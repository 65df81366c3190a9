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
#include "Version.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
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
        ID_CONTROL_ENABLE = 7500,
        ID_CONTROL_ACK = 7501,
        ID_CONTROL_STOP = 7502,
        ID_CONTROL_RESET = 7507,
        ID_CONTROL_DEBUG_FEATURE_ENABLE = 7525,
        ID_CONTROL_DEBUG_FEATURE_DISABLE = 7526,
        ID_CONTROL_START = 7527,
        ID_CONTROL_DRINK_ID = 7528,
        ID_CONTROL_DRINK_SIZE = 7529,
        ID_CONTROL_DRINK_ORDER = 7551,
        ID_CONTROL_FILE_TRANSFER = 7552,
        ID_MASS_STORAGE_DEVICE = 7553,
        ID_ALARM_EVENT = 8000,
        ID_ALARM_CLEARED = 8001,
        ID_MACHINE_EVENT = 8002,
        ID_SETTINGS_EVENTS = 8003,
        ID_ALARM_CUR_STATUS = 8004,
        ID_CUSTOMER_CARE_EVENT = 8005,
        ID_SYSTEM_API_EVENT = 8008,
        ID_MACHINE_VERSION = 8101,
        ID_MACHINE_SERIAL_NUMBER = 8103,
        ID_MACHINE_PRODUCT_ID = 8104,
        ID_MACHINE_MODEL_ID = 8105,
        ID_PROTOCOL_REVISION = 8106,
        ID_MACHINE_BOOT_VERSION = 8109,
        ID_SYSTEM_VERSION = 8117,
        ID_HARDWARE_REV = 8125,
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
    static constexpr quint16 NO_SEQUENCE = 0xFFFF;
    static constexpr quint16 SYSTEM_API_REFUSED_BASE = 42000;
    static constexpr quint16 SYSTEM_API_WRONG_DISPENSE_ID_BASE = 43000;
    // Acknowledgement reasons of the control commands.
    enum enum_ControlAckReason : quint8 {
        CONTROL_ACK_OK = 0,
        CONTROL_ACK_LEVEL = 1,
        CONTROL_ACK_NOT_READY = 2,
        CONTROL_ACK_INVALID = 3,
        CONTROL_ACK_NOT_AVAILABLE = 4
    };
    // Results of a file-transfer command (7552).
    enum enum_FileTransferCmdResult : quint8 { FILE_TRANSFER_CMD_ACK = 0, FILE_TRANSFER_CMD_NACK_INVALID = 253, FILE_TRANSFER_CMD_NACK_BUSY = 254 };
    static constexpr quint8 FILE_TRANSFER_TYPE_ACK = 0;
    static constexpr quint8 FILE_TRANSFER_TYPE_ABORT = 255;

    // What this layer needs of the connectivity link application: its
    // enabled flag, whether a gateway is connected, whether the gateway's
    // last status said the cloud is connected (read without a lock) and the
    // link recipe count. Empty: no link application (not enabled, nothing
    // connected, no recipes).
    struct struct_LinkState
    {
        bool enabled = false;
        bool connected = false;
        bool cloudConnected = false;
        quint8 recipeCount = 0;
        // Recipe ids of the recipe store (bounds a 7528 drink index).
        quint16 recipeIdCount = 0;
    };
    struct struct_LinkApplication
    {
        Seam_c<struct_LinkState()> state{"QuelmLinkData.linkState <- link application"};
    };
    static struct_LinkApplication &linkApplication();
    static struct_LinkState linkState();

    // What the control handlers ask of remote ordering and the file
    // transfer (and the link application's transfer start): one call, the
    // question and its arguments. Empty: absent (remote
    // ordering disabled, no dispense id valid, no drink available, a
    // transfer start answered busy, nothing to abort or acknowledge).
    enum enum_RemoteQuery {
        REMOTE_ENABLED,              // -> 1 when remote ordering is enabled
        REMOTE_DISPENSE_ID_VALID,    // (id) -> 1 when it is the current dispense id
        REMOTE_DRINK_SIZE_AVAILABLE, // (drink, size) -> 1 when available
        REMOTE_START_FILE_TRANSFER,  // (session, type, modifier) -> 0 invalid, 1 started, 2 busy
        REMOTE_ACKNOWLEDGE_TRANSFER, // (session)
        REMOTE_ABORT_TRANSFER,
        REMOTE_FILE_TRANSFER_SESSION // -> the current file-transfer session id
    };
    struct struct_RemoteServices
    {
        Seam_c<quint8(enum_RemoteQuery query, quint16 a, quint8 b, quint8 c)> call{"QuelmLinkData.remote <- remote ordering"};
        // The cloud's machine identifier (769): the 36 bytes and the
        // sequence number, called in the GUI thread (a queued call from the
        // data thread). Empty: nothing stored, no answer.
        Seam_c<void(const QByteArray &guid, quint8 sequence)> setMachineGUID{"QuelmLinkData.setMachineGUID <- remote ordering"};
        // The object whose signals carry the remote-ordering data send
        // (sig_SendRemoteCntlData..., sig_SendRemoteEnableAll,
        // sig_ScreenLockoutEnabledChanged): taskInit connects those it has,
        // queued, to the fan-out slots. Empty: no data send.
        Seam_c<QObject *()> remoteCntl{"QuelmLinkData.remoteCntl <- remote ordering"};
    };
    static struct_RemoteServices &remoteServices();
    static quint8 remote(enum_RemoteQuery query, quint16 a = 0, quint8 b = 0, quint8 c = 0);
    // The log name of a reset kind of control 7507 ("" outside 1 to 15).
    static QString resetKindName(quint8 kind);

    // Scaling of the status encoders: U(k), S(k), A(k) (the low 16 bits
    // where the field is 16 bits wide).
    static quint32 scaleU(float x, float k);
    static qint32 scaleS(float x, float k);
    static qint32 scaleA(float x, float k);
    // A text as sent: the local 8-bit encoding (or UTF-8), at most 255
    // bytes, the length byte being its byte count.
    static QByteArray textBytes(const QString &text, int room = 255, bool utf8 = false);

    explicit QuelmLinkData_c(QObject *parent = nullptr);
    ~QuelmLinkData_c() override;

    // ---- dictionary
    const QHash<quint16, Handler> &table(QuelmLinkComm_c::enum_QL_MSG_TYPE type) const;
    // Dispatches one record as slot_ProcessRxMessage does (the data thread);
    // the bytes past its length are zeroed first.
    void dispatch(QuelmLinkComm_c::struct_QUELMLinkMsg &msg);
    struct_QUELMLinkMsgError errorCounters() const;
    void controlLevelSet(quint8 level);
    quint8 controlLevel() const { return m_ControlLevel; }
    void remoteControlMachineReadySet(bool ready) { m_RemoteControlMachineReady = ready; }
    bool remoteControlMachineReady() const { return m_RemoteControlMachineReady; }
    void remoteControlMachineReadyForStartSet(bool ready) { m_RemoteControlMachineReadyForStart = ready; }
    bool remoteControlMachineReadyForStart() const { return m_RemoteControlMachineReadyForStart; }
    // A status element's five bytes (273, 729): quality, cloud codes, type, error.
    static struct_LoggerStatus decodeLoggerStatus(const quint8 *data);
    // The last gateway status (273) this layer decoded.
    struct_LoggerStatus lastLoggerStatus() const;
    bool settingsNoticeOpen() const { return m_GenSettingsActive; }

    // ---- encoders (any thread)
    void sendDataMessage(quint16 elementId, quint8 length, const quint8 *data);
    void SendControlAcknowledge(quint16 elementId, bool ack, quint8 reason);
    Q_INVOKABLE void sendReqForAssetData();
    void SendReqForLoggerStatus();
    void SendReqForFTLoggerStatus();
    void SendAbortGroupMessage(quint16 groupId);
    // The link's activation state (data 330) and the gateway's set-up mode
    // (data 331, and the request for it), with the link boolean code.
    void SendGroupEventActivation(bool enabled);
    void SendSetupStatus(bool setup);
    Q_INVOKABLE void reqSetupStatus();
    // control, events and assets
    void sendControlResetCommand(quint8 code);
    void sendFileTransCmdResult(quint8 session, quint8 result);
    void sendGatewayMSDEnable(bool enable);
    void SendAlarmEvent(quint16 number);
    void SendAlarmCleared(quint16 number);
    void SendMachineEvent(quint16 number);
    void SendAlarmStatus(bool active);
    void SendCustomerCareEvent(quint16 number);
    void SendSystemAPIEvent(quint16 number);
    void SendMachineVersion(const QString &display, const QString &io, const QString &hvio);
    void SendMachineSerialNumber(const QString &text);
    void SendMachineProductID(enum_QuelmLinkProdIds id);
    void SendMachineModelID(enum_QuelmLinkModelIds id);
    void sendMachineBootVersion(const QString &text);
    void sendOperatingSystemVersion(Version_c::enum_OperatingSystemVersionIds id, const QString &text);
    void sendHardwareRevision(Version_c::enum_HardwareRevisionIds id, quint8 revision);
    // machine status and statistics
    void SendBrewTankTemp(quint8 tank, float temperature, bool celsius);
    void SendTankHeaterStatus(quint8 tank, bool on);
    void SendBrewTankHeaterControl(quint8 tank, quint16 status, quint8 reason);
    void SendPuckBinStatus(quint8 bin, quint8 code);
    void SendDoorStatus(quint8 door, bool open);
    void SendHopperStatus(quint8 hopper, quint16 status);
    void SendBrewPistonCycleCountUser(quint32 count);
    void SendBrewPistonCycleCountLifetime(quint32 count);
    void SendWaterUsageUser(quint32 millilitres);
    void SendWaterUsageLifetime(quint32 millilitres);
    void sendGrinderUsageUser(quint8 hopper, float grams);
    void sendGrinderUsageLifetime(quint8 hopper, float grams);
    void SendCleanCycleCountUser(quint8 index, quint32 count);
    void SendCleanCycleCountLifetime(quint8 index, quint32 count);
    void sendCleanCycleErrorCountUser(quint16 count);
    void sendCleanCycleErrorCountLifetime(quint16 count);
    void SendSupplyVoltage24V(float volts);
    void SendSupplyVoltage5V(float volts);
    void SendCurrentAC(float amperes);
    void SendCurrentDC(float amperes);
    void SendBrewPistonPositionCount(quint8 subsystem, float counts);
    void SendBrewPistonHomePositionSwitch(bool on);
    void sendPuckBinFullStatus(quint8 status);
    void SendTotalCupCountUser(quint32 count);
    void SendTotalCupCountLifetime(quint32 count);
    void SendDispenseReadyStatus(quint16 status);
    void sendTemperature(quint8 subsystem, float celsius);
    void sendWaterPumpSpeed(float speed);
    void SendMachineStatus(quint8 subsystem, quint8 status);
    void SendHopperLevel(quint8 hopper, quint8 status, quint16 reading);
    void sendCleanCycleStatus(quint8 status);
    void SendGroundBinSwitchStatus(quint16 status);
    void sendLastTimeCleanCycle(const QDateTime &when);
    void sendPowerOnTime(quint8 subsystem, quint32 seconds);
    void sendLastDrinkStartedWithTime(quint8 drink, const QDateTime &when);
    void sendMachinePerformanceMetrics(quint8 subsystem, quint8 status, quint32 milliseconds);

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

    // ---- recipe and product elements (message type DATA)
    // The link's size option byte (the size in its top three bits) and the
    // recipe size (RecipeController_c::enum_RecipeSize, 5 = no size).
    static quint8 convertOptionToRecipeSize(quint8 option);
    static quint8 convertRecipeSizeToOption(quint8 size);
    void SendProductName(quint8 index, const QString &language, const QString &name);
    void SendRecipeNameLine1(quint8 index, const QString &language, const QString &text);
    void SendRecipeNameLine2(quint8 index, const QString &language, const QString &text);
    void SendRecipeDescriptionLine1(quint8 index, const QString &language, const QString &text);
    void SendRecipeDescriptionLine2(quint8 index, const QString &language, const QString &text);
    void SendRecipeProductUsed(quint8 recipeId, quint8 prodId);
    void SendRecipeIced(quint8 id, bool iced);
    void SendRecipeCount(quint8 count);
    void SendProductCount(quint8 count);
    void SendRecipeInfusionPower(quint8 id, quint8 size, quint8 percent);
    void SendRecipeCalories(quint8 id, quint8 size, quint16 calories);
    void SendRecipeDispenseTime(quint8 id, quint8 size, quint32 timeMs);
    void SendRecipeInfusionTime(quint8 id, quint8 size, quint32 timeMs);
    void SendRecipeDwellTime(quint8 id, quint8 size, quint32 timeMs);
    void SendHopperEnable(quint8 hopper, bool enabled, bool supported);
    void SendHopperProductSelection(quint8 hopper, quint8 prodIndex);
    void SendRecipeSetupAvailable(quint8 id, bool available);
    void SendRecipeSetupSize1Available(quint8 id, bool available);
    void SendRecipeSetupSize2Available(quint8 id, bool available);
    void SendRecipeSetupSize3Available(quint8 id, bool available);
    void SendRecipeSetupSize4Available(quint8 id, bool available);
    void SendRecipeSetupSize5Available(quint8 id, bool available);
    void SendRecipeUserSelectionAvailable(quint8 id, bool available);
    void SendRecipeUserSelectionSize1Available(quint8 id, bool available);
    void SendRecipeUserSelectionSize2Available(quint8 id, bool available);
    void SendRecipeUserSelectionSize3Available(quint8 id, bool available);
    void SendRecipeUserSelectionSize4Available(quint8 id, bool available);
    void SendRecipeUserSelectionSize5Available(quint8 id, bool available);
    void SendSecondaryProductName(quint8 id, quint8 prodId);
    void SendRecipeSecondaryGrindWeight(quint8 id, quint8 size, float weightMilli);
    void SendRecipeUserSelectionAllSizesAvailable(quint8 id, const bool *available);
    void SendRecipeUserSelectionStatus(quint8 id, bool available);
    void SendSizeLabelsHot(quint8 id, const QString &langCode, const QString &name);
    void SendSizeLabelsIced(quint8 id, const QString &langCode, const QString &name);
    void SendRecipeModifierBoldAvailable(quint8 id, bool available);
    void SendRecipeModifierLeaveRoomAvailable(quint8 id, bool available);
    void SendRecipeSizePricing(quint8 id, const QList<QVariant> &listPrices);
    void SendRecipeCategory(quint8 id, quint8 category);
    void SendRecipeSizeVolumeLabel(quint8 id, quint8 size, quint16 volume_ml);
    void sendBoldPercentage(float percentage);
    void sendLeaveRoomPercentage(float percentage);
    void sendProductWeightUsageLifetime(quint8 index, float weightf, QString name);
    void sendTotalProductWeightUsageLifetime(float weightf);

    // ---- machine settings elements (ids below 460 the cloud writes too)
    void sendQUELMlinkTemplate();
    void sendTargetBrewTankTemp(float celsius);
    void sendTankTempReadyDelta(float celsius);
    void SendRegionalSettingsLanguage(char letter1, char letter2);
    void SendRegionalSettingsUnits(bool metric);
    void SendRegionalSettingsTimeFormat(bool hour24);
    void sendPuckBinWarningEnable(bool enable);
    void sendEnergySaverEnable(bool enable);
    void SendRecipeBrewWaterVolume(quint8 recipe, quint8 size, float millilitres);
    void SendRecipeGrindWeight(quint8 recipe, quint8 size, float grams);
    void SendRecipeBypassWaterVolume(quint8 recipe, quint8 size, float millilitres);
    void sendTemperatureCalibration(quint8 subsystem, float offset);
    void SendCustomerCareNotificationTimeout(quint16 minutes);
    void sendHopperCalibrationAdc(quint8 hopper, quint16 reading);
    void SendRecipeName(quint8 recipe, const QString &language, const QString &name);
    void sendHopperMonitoringEnable(quint8 hopper, bool enable);
    void sendBrewLockoutEnable(bool enable);
    void sendVendingEnable(bool enable);
    void sendGroundsBinFullLevel(quint8 percent);
    // A clock write the machine can take: 2000 + year, month, day, hour,
    // minute, second form a valid date and time.
    static bool clockValueValid(quint8 year, quint8 month, quint8 day, quint8 hour, quint8 minute, quint8 second);

    // ---- customer-screen and service settings elements
    static constexpr int SLOGAN_MAX_CHARS = 35;
    static constexpr int SERVICE_INFO_MAX_CHARS = 49;
    static constexpr int TOUCH_TO_BEGIN_MAX_CHARS = 50;
    static constexpr int WEB_URL_MAX_CHARS = 254;
    // A cloud text shown to customers: plain text (no control characters,
    // nothing a text item could take for markup).
    static QString plainText(quint16 length, const quint8 *data);
    void SendScreensaverTimeout(bool setup, quint16 timeSec);
    void SendDispenseEndingSequenceEnable(bool enabled);
    void SendSloganText(bool homeScreen, const QString &slogan);
    void SendMessageBoxText(const QString &text);
    void SendMessageBoxOptions(quint8 options);
    void SendCustomerName(const QString &name);
    void sendServiceInfo(quint8 field, const QString &text);
    void sendUIFeatureEnable(quint8 feature, bool enable);
    void sendUIThemeColor(quint8 red, quint8 green, quint8 blue);
    void sendUILayoutRows(quint8 rows);
    void sendUILayoutColumns(quint8 columns);
    void sendScreenSaverTouchToBegin(const QString &text);
    void SendWebURL(quint8 subSystem, const QString &url);
    void SendRecipeImageAspectRatioName(quint8 option, const QString &language, const QString &name);
    void SendRecipeLayoutSpacing(quint8 value, quint8 percentage);
    void SendRecipeImageDimmension(quint8 selector, quint16 width, quint16 height);
    void SendRecipeImageAspectRatioPercentage(quint8 selector, quint8 percentage);
    void SendRecipeImageAspectRatioSelection(quint8 selection);
    void sendCupLightingSelection(quint8 selection);
    void sendCupLightingOptions(const QString &options);
    void SendAdvertisementBoxText(const QString &text);
    void SendAdvertisementBoxOptions(quint8 options);

    // ---- maintenance, schedule, remote and watchdog-setting elements
    // Weekdays: the wire's 0 Sunday .. 6 Saturday, the machine's 0 Monday .. 6 Sunday.
    static quint8 weekdayFromWire(quint8 day) { return day == 0 ? 6 : quint8(day - 1); }
    static quint8 weekdayToWire(quint8 day) { return day == 6 ? 0 : quint8(day + 1); }
    static constexpr quint32 WD_TIMEOUT_MIN_S = 300;
    static constexpr quint32 WD_TIMEOUT_MAX_S = 86400;
    static constexpr quint8 FILE_TRANSFER_RESULT_ACK = 0;
    static constexpr quint8 FILE_TRANSFER_RESULT_INVALID_SESSION = 6;
    void SendRinseReminderEnable(bool enabled);
    void SendCleaningReminderEnable(bool enabled);
    void SendCleaningReminderHour(quint8 hour24);
    void SendCleaningReminderDay(quint8 Qtday);
    void SendDebugFeatureStatus(quint8 feature, bool enabled);
    void sendPreventativeMaintenanceDaysEnable(bool enable);
    void sendPreventativeMaintenanceCyclesEnable(bool enable);
    void sendPreventativeMaintenanceDaysDuration(quint16 counts);
    void sendPreventativeMaintenanceCyclesDuration(quint16 counts);
    void sendWaterFilterDaysEnable(bool enable);
    void sendWaterFilterCupsEnable(bool enable);
    void sendWaterFilterDaysDuration(quint16 counts);
    void sendWaterFilterCupsDuration(quint32 counts);
    void sendPMLastPerformedDate(quint8 twoDigitYear, quint8 month, quint8 day);
    void sendWaterFilterLastPerformedDate(quint8 twoDigitYear, quint8 month, quint8 day);
    void sendTechAccessLastDate(quint8 twoDigitYear, quint8 month, quint8 day);
    void sendFileTransResult(quint8 session, quint8 result);
    void sendPMDaysRemain(quint16 days);
    void sendPMCyclesRemain(quint16 cycles);
    void sendWaterFilterDayRemain(quint16 days);
    void sendWaterFilterCupsRemain(quint32 cups);
    void sendRinseReminderCounts(quint16 counts);
    void sendPushAndHoldWaterEnable(bool hotWater, bool enable);
    void sendSchedulerEnable(quint8 subsys, bool enable);
    void sendSchedulerTimeOfDay(quint8 subsys, quint8 hour, quint8 min);
    void SendRemoteEnable(quint8 id, bool enable);
    void SendCleaningLockoutEnable(bool enabled);
    void sendHardwareInstalled(quint8 id, bool enable);
    void sendConnectionWatchDogMode(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint8 mode);
    void sendConnectionWatchDogTimeout(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint32 timeoutMs);
    void sendConnectionWatchDogDuration(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint32 durationMs);
    void SendAutoStartEnable(bool enabled);
    void SendAudioAlertEnable(bool enabled);
    void SendAudioAlertSetting(quint16 onTime, quint16 offTime, quint8 pulses);

    // ---- machine readings and cup-count reports
    static constexpr int HOURS_PER_REPORT = 24;
    void SendWaterPumpPressure(qint16 pressure);
    void SendBrewChamberPressure(quint8 subSys, qint16 pressure);
    void SendBrewPistonPositionStatus(quint8 status);
    void SendDripTrayStatus(quint8 id, quint8 status);
    void SendBrewChamberTorque(quint8 subSys, float torque);
    void SendHourlyCupCountReport(quint8 recipeId, quint8 size, quint8 year, quint8 month, quint8 day, const QList<uchar> &hourlyData);
    // What the answering side may look up for a report request: recipe 0
    // (totals) to the link recipe count, size 0 (all) to 5. The request
    // passes other values on as they came; the answer is not sent for them.
    static bool cupCountSelectionValid(quint8 recipe, quint8 size);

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
    // The transport's word on the reports it carries (txTracked).
    void slot_ReportWritten(quint32 ticket);
    void slot_ReportsTaken(quint32 upTo);
    void slot_ReportsLost(quint32 after, quint32 upTo);
    // The remote-ordering data send: each asks the link application for
    // the whole list of one element (its request signal with 255).
    void slot_ReqRecipeCount();
    void slot_ReqRecipeNameAll();
    void slot_ReqRecipeUserSelectionAvailableAll();
    void slot_ReqRecipeUserSelectionAllSizesAvailableAll();
    void slot_ReqRecipeUserSelectionStatusAll();
    void slot_ReqRecipePricesAll();
    void slot_ReqSizeLabelsHotAll();
    void slot_ReqSizeLabelsIcedAll();
    void slot_ReqBoldOptionsAll();
    void slot_ReqLeaveRoomOptionsAll();
    void slot_ReqRecipeIcedAll();
    void slot_ReqRecipeCategoryAll();
    void slot_ReqRecipeCaloriesAll();
    void slot_ReqRecipeSizeVolumeLabelAll();
    void slot_RequestForVendingEnable();
    void slot_SendRemoteEnableAll();
    // The connection watchdogs' settings (data thread, direct connections
    // to the set and request signals of 846 to 848): the transport's setter,
    // then the value in force as the answer.
    void slot_SetConnectionWatchDogMode(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint8 mode);
    void slot_SetConnectionWatchDogTimeout(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint32 timeoutMs);
    void slot_SetConnectionWatchDogDuration(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint32 durationMs);
    void slot_ReqConnectionWatchDogMode(QuelmLinkComm_c::enum_WD_SUBSYS subSys);
    void slot_ReqConnectionWatchDogTimeout(QuelmLinkComm_c::enum_WD_SUBSYS subSys);
    void slot_ReqConnectionWatchDogDuration(QuelmLinkComm_c::enum_WD_SUBSYS subSys);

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
    // Control commands (received by remote ordering and the link application).
    void sig_ProcessControlEnable(quint8 mode);
    void sig_ProcessControlStopCmd();
    void sig_ProcessControlReset();
    void sig_ControlReset(quint8 subsys);
    void sig_ControlDebugFeatureEnable(quint8 subsys);
    void sig_ControlDebugFeatureDisable(quint8 subsys);
    void sig_setRxDispenseId(quint16 id);
    void sig_setRxDispenseSeq(quint16 seqNumber);
    void sig_ProcessControlStartCmd(quint16 dispenseId);
    void sig_ProcessControlDrinkIdCmd(quint8 id);
    void sig_ProcessControlDrinkSizeCmd(quint8 id);
    void sig_SetOrderPaid(bool paid);
    void sig_setBoldEnabled(bool enable);
    void sig_setLeaveRoomEnabled(bool enabled);
    void sig_SetRemoteCustomerName(const QString &name);
    // Event and asset requests.
    void sig_ReqAlarmStatus();
    void sig_ReqMachineVersion();
    void sig_ReqMachineSerialNumber();
    void sig_ReqMachineProductID();
    void sig_ReqMachineModelID();
    void sig_ReqForMachineBootVersion();
    void sig_ReqForOperatingSystemVersion(Version_c::enum_OperatingSystemVersionIds subsystem);
    void sig_ReqForHardwareRevisions(Version_c::enum_HardwareRevisionIds subsystem);
    void sig_RxLoggerVersion(const QString &text);
    void sig_RxLoggerSerialNumber(const QString &text);
    void sig_RxLoggerProductID(quint8 id);
    void sig_RxLoggerModelID(quint8 id);
    void sig_RxLoggerMACAddressEthernet(const QString &text);
    void sig_RxLoggerMACAddressWifi(const QString &text);
    void sig_RxLoggerMACAddressCellular(const QString &text);
    // Machine status and statistics requests.
    void sig_ReqBrewTankTemp(quint8 tank);
    void sig_ReqForTankHeaterStatus(quint8 tank);
    void sig_ReqBrewTankHeaterControl(quint8 tank);
    void sig_ReqPuckBinStatus();
    void sig_ReqDoorStatus(quint8 door);
    void sig_ReqForHopperStatus(quint8 hopper);
    void sig_ReqForBrewPistonCycleCountUser();
    void sig_ReqForBrewPistonCycleCountLifetime();
    void sig_ReqForWaterUsageUser();
    void sig_ReqForWaterUsageLifetime();
    void sig_ReqGrinderUsageUser(quint8 hopper);
    void sig_ReqGrinderUsageLifetime(quint8 hopper);
    void sig_ReqCleanCycleCountUser();
    void sig_ReqCleanCycleCountLifetime();
    void sig_ReqCleanCycleErrorCountUser();
    void sig_ReqCleanCycleErrorCountLifetime();
    void sig_ReqForSupplyVoltage24V();
    void sig_ReqForSupplyVoltage5V();
    void sig_ReqForCurrentAC();
    void sig_ReqForCurrentDC();
    void sig_ReqForBrewPistonPositionCount(quint8 subsystem);
    void sig_ReqForBrewPistonHomePositionSwitch();
    void sig_ReqPuckBinFullStatus();
    void sig_ReqTotalCupCountUser();
    void sig_ReqTotalCupCountLifetime();
    void sig_ReqDispenseReadyStatus();
    void sig_ReqTemperature();
    void sig_RequestForWaterPumpSpeed();
    void sig_ReqMachineStatus(quint8 subsystem);
    void sig_ReqRefillProbeStatus();
    void sig_ReqHopperLevel(quint8 hopper);
    void sig_ReqCleanCycleStatus();
    void sig_ReqGroundBinSwitchStatus();
    void sig_ReqLastTimeCleanCycle();
    void sig_ReqPowerOnTime(quint8 subsystem);
    void sig_ReqLastDrinkStartedWithTime();
    void sig_ReqMachinePerformanceMetrics(quint8 subsystem);
    // Recipe and product elements (the link application answers).
    void sig_SetProductName();
    void sig_ReqProductName(quint8 index, const QString &language);
    void sig_SetRecipeNameLine1();
    void sig_ReqRecipeNameLine1(quint8 index, const QString &language);
    void sig_SetRecipeNameLine2();
    void sig_ReqRecipeNameLine2(quint8 index, const QString &language);
    void sig_SetRecipeDescriptionLine1();
    void sig_ReqRecipeDescriptionLine1(quint8 index, const QString &language);
    void sig_SetRecipeDescriptionLine2();
    void sig_ReqRecipeDescriptionLine2(quint8 index, const QString &language);
    void sig_SetRecipeProductUsed();
    void sig_ReqRecipeProductUsed(quint8 recipe);
    void sig_SetRecipeIced();
    void sig_ReqRecipeIced(quint8 recipe);
    void sig_ReqRecipeCount();
    void sig_ReqProductCount();
    void sig_SetRecipeInfusionPower();
    void sig_ReqRecipeInfusionPower(quint8 recipe, quint8 size);
    void sig_SetRecipeCalories(quint8 recipe, quint8 size, quint16 calories);
    void sig_ReqRecipeCalories(quint8 recipe, quint8 size);
    void sig_SetRecipeDispenseTime();
    void sig_ReqRecipeDispenseTime(quint8 recipe, quint8 size);
    void sig_SetRecipeInfusionTime();
    void sig_ReqRecipeInfusionTime(quint8 recipe, quint8 size);
    void sig_SetRecipeDwellTime();
    void sig_ReqRecipeDwellTime(quint8 recipe, quint8 size);
    void sig_SetHopperEnable(quint8 hopper, bool enable);
    void sig_ReqHopperEnable(quint8 hopper);
    void sig_SetHopperProductSelection(quint8 hopper, quint8 product);
    void sig_ReqHopperProductSelection(quint8 hopper);
    void sig_SetRecipeSetupAvailable();
    void sig_ReqRecipeSetupAvailable(quint8 recipe);
    void sig_SetRecipeSetupSize1Available();
    void sig_ReqRecipeSetupSize1Available(quint8 recipe);
    void sig_SetRecipeSetupSize2Available();
    void sig_ReqRecipeSetupSize2Available(quint8 recipe);
    void sig_SetRecipeSetupSize3Available();
    void sig_ReqRecipeSetupSize3Available(quint8 recipe);
    void sig_SetRecipeSetupSize4Available();
    void sig_ReqRecipeSetupSize4Available(quint8 recipe);
    void sig_SetRecipeSetupSize5Available();
    void sig_ReqRecipeSetupSize5Available(quint8 recipe);
    void sig_SetRecipeUserSelectionAvailable(quint8 recipe, bool available);
    void sig_ReqRecipeUserSelectionAvailable(quint8 recipe);
    void sig_SetRecipeUserSelectionSize1Available();
    void sig_ReqRecipeUserSelectionSize1Available(quint8 recipe);
    void sig_SetRecipeUserSelectionSize2Available();
    void sig_ReqRecipeUserSelectionSize2Available(quint8 recipe);
    void sig_SetRecipeUserSelectionSize3Available();
    void sig_ReqRecipeUserSelectionSize3Available(quint8 recipe);
    void sig_SetRecipeUserSelectionSize4Available();
    void sig_ReqRecipeUserSelectionSize4Available(quint8 recipe);
    void sig_SetRecipeUserSelectionSize5Available();
    void sig_ReqRecipeUserSelectionSize5Available(quint8 recipe);
    void sig_SetSecondaryProductName();
    void sig_ReqSecondaryProductName(quint8 recipe);
    void sig_SetRecipeSecondaryGrindWeight();
    void sig_ReqRecipeSecondaryGrindWeight(quint8 recipe, quint8 size);
    void sig_SetRecipeUserSelectionAllSizesAvailable(quint8 recipe, const QList<bool> &available);
    void sig_ReqRecipeUserSelectionAllSizesAvailable(quint8 recipe);
    void sig_SetRecipeUserSelectionStatus();
    void sig_ReqRecipeUserSelectionStatus(quint8 recipe);
    void sig_SetSizeLabelHot(quint8 index, const QString &language, const QString &label);
    void sig_SetSizeLabelIced(quint8 index, const QString &language, const QString &label);
    void sig_SetRecipeModifierBoldAvailable();
    void sig_ReqRecipeModifierBoldAvailable(quint8 recipe);
    void sig_SetRecipeModifierLeaveRoomAvailable();
    void sig_ReqRecipeModifierLeaveRoomAvailable(quint8 recipe);
    void sig_SetRecipeSizePricing(quint8 recipe, const QList<float> &prices);
    void sig_ReqRecipeSizePricing(quint8 recipe);
    void sig_ReqRecipeCategory(quint8 recipe);
    void sig_ReqRecipeSizeVolumeLabel(quint8 recipe, quint8 size);
    void sig_SetBoldPercentage(float percentage);
    void sig_ReqForBoldPercentage();
    void sig_SetLeaveRoomPercentage(float percentage);
    void sig_ReqForLeaveRoomPercentage();
    void sig_ReqProductWeightUsageLifetime(const QString &name);
    void sig_ReqTotalProductWeightUsageLifetime();
    // Machine settings elements.
    void sig_SetQUELMlinkTemplate();
    void sig_ReqForQUELMlinkTemplate();
    // 245 and 246 pass the cloud's value as it came: the owner clamps it
    // to the machine's range before it reaches the boards.
    void sig_SetTargetBrewTankTemp(float celsius);
    void sig_ReqTargetBrewTankTemp();
    void sig_SetTankTempReadyDelta(float celsius);
    void sig_ReqTankTempReadyDelta();
    void sig_SetRegionalSettingsLanguage(char letter1, char letter2);
    void sig_ReqRegionalSettingsLanguage();
    void sig_SetRegionalSettingsUnits(bool metric);
    void sig_ReqRegionalSettingsUnits();
    void sig_SetRegionalSettingsTimeFormat(bool hour24);
    void sig_ReqRegionalSettingsTimeFormat();
    void sig_SetPuckBinWarningEnable(bool enable);
    void sig_RequestForPuckBinWarningEnable();
    void sig_SetEnergySaverEnable(bool enable);
    void sig_RequestForEnergySaverEnable();
    void sig_SetRecipeBrewWaterVolume();
    void sig_ReqRecipeBrewWaterVolume(quint8 recipe, quint8 size);
    void sig_SetRecipeGrindWeight();
    void sig_ReqRecipeGrindWeight(quint8 recipe, quint8 size);
    void sig_SetRecipeBypassWaterVolume();
    void sig_ReqRecipeBypassWaterVolume(quint8 recipe, quint8 size);
    void sig_RxGroupEventActivation(bool activated);
    void sig_ReqForGroupEventActivation();
    void sig_RxSetupStatus(bool setUp);
    void sig_SetTemperatureCalibration(float offset);
    void sig_RequestForTemperatureCalibration();
    void sig_SetCustomerCareNotificationTimeout(quint16 minutes);
    void sig_ReqCustomerCareNotificationTimeout();
    void sig_SetHopperCalibrationAdc(quint8 hopper, quint16 reading);
    void sig_RequestForHopperCalibrationAdc(quint8 hopper);
    void sig_SetRecipeName();
    void sig_ReqRecipeName(quint8 recipe, const QString &language);
    void sig_SetHopperMonitoringEnable(quint8 hopper, bool enable);
    void sig_RequestForHopperMonitoringEnable(quint8 hopper);
    void sig_SetBrewLockoutEnable(bool enable);
    void sig_RequestForBrewLockoutEnable();
    void sig_SetVendingEnable(bool enable);
    void sig_RequestForVendingEnable();
    void sig_SetGroundsBinFullLevel(quint8 percent);
    void sig_RequestForGroundsBinFullLevel();
    // Customer-screen and service settings elements (texts as plain text).
    void sig_SetScreensaverTimeout(bool setup, quint16 seconds);
    void sig_ReqScreensaverTimeout(bool setup);
    void sig_SetDispenseEndingSequenceEnable(bool enable);
    void sig_ReqDispenseEndingSequenceEnable();
    void sig_SetSloganText(bool homeScreen, const QString &text);
    void sig_ReqSloganText(bool homeScreen);
    void sig_SetMessageBoxText(const QString &text);
    void sig_ReqMessageBoxText();
    void sig_SetMessageBoxOptions(quint8 options);
    void sig_ReqMessageBoxOptions();
    void sig_ReqRemoteCustomerName();
    void sig_SetServiceInfo(quint8 field, const QString &text);
    void sig_ReqForServiceInfo(quint8 field);
    void sig_SetUIFeatureEnable(quint8 feature, bool enable);
    void sig_ReqForUIFeatureEnable(quint8 feature);
    void sig_SetUIThemeColor(quint8 red, quint8 green, quint8 blue);
    void sig_ReqForUIThemeColor();
    void sig_SetUILayoutRows(quint8 rows);
    void sig_ReqForUILayoutRows();
    void sig_SetUILayoutColumns(quint8 columns);
    void sig_ReqForUILayoutColumns();
    void sig_SetScreenSaverTouchToBegin(const QString &text);
    void sig_ReqForScreenSaverTouchToBegin();
    // The address as it came: its owner checks the scheme before using it.
    void sig_SetWebURL(quint8 subsystem, const QByteArray &url);
    void sig_ReqWebURL(quint8 subsystem);
    void sig_SetRecipeImageAspectRatioName(quint8 option, const QString &language, const QString &name);
    void sig_ReqRecipeImageAspectRatioName(quint8 option);
    void sig_SetRecipeLayoutSpacing(quint8 value, quint8 percentage);
    void sig_ReqRecipeLayoutSpacing(quint8 value);
    void sig_ReqRecipeImageDimmension(quint8 selector);
    void sig_SetRecipeImageAspectRatioPercentage(quint8 selector, quint8 percentage);
    void sig_ReqRecipeImageAspectRatioPercentage(quint8 selector);
    void sig_SetRecipeImageAspectRatioSelection(quint8 selection);
    void sig_ReqRecipeImageAspectRatioSelection();
    void sig_SetCupLightingSelection(quint8 selection);
    void sig_ReqForCupLightingSelection();
    void sig_SetCupLightingOptions(const QByteArray &options);
    void sig_ReqForCupLightingOptions();
    void sig_SetAdvertisementBoxText(const QString &text);
    void sig_ReqAdvertisementBoxText();
    void sig_SetAdvertisementBoxOptions(quint8 options);
    void sig_ReqAdvertisementBoxOptions();
    // Maintenance, schedule, remote and watchdog-setting elements.
    void sig_SetRinseReminderEnable(bool enable);
    void sig_ReqRinseReminderEnable();
    void sig_SetRinseReminderHour(quint8 hour);
    void sig_SetCleaningReminderEnable(bool enable);
    void sig_ReqCleaningReminderEnable();
    void sig_SetCleaningReminderHour(quint8 hour);
    void sig_ReqCleaningReminderHour();
    void sig_SetCleaningReminderDay(quint8 day);
    void sig_ReqCleaningReminderDay();
    void sig_ReqForDebugFeatureStatus(quint8 feature);
    void sig_SetPreventativeMaintenanceDaysEnable(bool enable);
    void sig_ReqForPreventativeMaintenanceDaysEnable();
    void sig_SetPreventativeMaintenanceCyclesEnable(bool enable);
    void sig_ReqForPreventativeMaintenanceCyclesEnable();
    void sig_SetPreventativeMaintenanceDaysDuration(quint16 days);
    void sig_ReqForPreventativeMaintenanceDaysDuration();
    void sig_SetPreventativeMaintenanceCyclesDuration(quint16 cycles);
    void sig_ReqForPreventativeMaintenanceCyclesDuration();
    void sig_SetWaterFilterDaysEnable(bool enable);
    void sig_ReqForWaterFilterDaysEnable();
    void sig_SetWaterFilterCupsEnable(bool enable);
    void sig_ReqForWaterFilterCupsEnable();
    void sig_SetWaterFilterDaysDuration(quint16 days);
    void sig_ReqForWaterFilterDaysDuration();
    void sig_SetWaterFilterCupsDuration(quint32 cups);
    void sig_ReqForWaterFilterCupsDuration();
    void sig_ReqPMLastPerformedDate();
    void sig_ReqWaterFilterLastPerformedDate();
    void sig_ReqTechAccessLastDate();
    void sig_RxFTLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &status);
    void sig_ReqForFileTransResult(quint8 session);
    void sig_ReqForPMDaysRemain();
    void sig_ReqForPMCyclesRemain();
    void sig_ReqForWaterFilterDayRemain();
    void sig_ReqForWaterFilterCupsRemain();
    void sig_SetRinseReminderCounts(quint16 drinks);
    void sig_ReqForRinseReminderCounts();
    void sig_SetPushAndHoldWaterEnable(bool hotWater, bool enable);
    void sig_ReqForPushAndHoldWaterEnable(bool ambient);
    void sig_SetSchedulerEnable(quint8 subsys, bool enable);
    void sig_ReqForSchedulerEnable(quint8 subsys);
    void sig_SetSchedulerTimeOfDay(quint8 subsys, quint8 hour, quint8 minute);
    void sig_ReqForSchedulerTimeOfDay(quint8 subsys);
    void sig_SetRemoteEnable(quint8 id, bool enable);
    void sig_ReqRemoteEnable(quint8 id);
    void sig_SetCleaningLockoutEnable(bool enable);
    void sig_ReqCleaningLockoutEnable();
    void sig_SetHardwareInstall(quint8 id, bool enable);
    void sig_ReqForHardwareInstalled(quint8 id);
    void sig_SetConnectionWatchDogMode(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint8 mode);
    void sig_ReqForConnectionWatchDogMode(QuelmLinkComm_c::enum_WD_SUBSYS subSys);
    void sig_SetConnectionWatchDogTimeout(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint32 timeoutMs);
    void sig_ReqForConnectionWatchDogTimeout(QuelmLinkComm_c::enum_WD_SUBSYS subSys);
    void sig_SetConnectionWatchDogDuration(QuelmLinkComm_c::enum_WD_SUBSYS subSys, quint32 durationMs);
    void sig_ReqForConnectionWatchDogDuration(QuelmLinkComm_c::enum_WD_SUBSYS subSys);
    void sig_SetAutoStartEnable(bool enable);
    void sig_ReqAutoStartEnable();
    void sig_SetAudioAlertEnable(bool enable);
    void sig_ReqAudioAlertEnable();
    void sig_SetAudioAlertSetting(quint16 onTime, quint16 offTime, quint8 pulses);
    void sig_ReqAudioAlertSetting();
    // Machine readings and cup-count reports.
    void sig_ReqForWaterPumpPressure();
    void sig_ReqForBrewChamberPressure(quint8 subSys);
    void sig_ReqForBrewPistonPositionStatus();
    void sig_ReqDripTrayStatus();
    void sig_ReqForAvgBrewChamberTorque(quint8 subSys);
    void sig_ReqCupCountReport(quint8 recipe, quint8 size, quint8 year, quint8 month, quint8 day);
    // Gateway reports and acknowledgements.
    void sig_RxLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &status);
    void sig_RxProtocolRevision(const QString &revision);
    void sig_ControlMsgAck(bool ack, quint16 elementId, quint8 reason);
    // The cloud's groups: 1 hold saves, 2 save once, 255 resume without saving.
    void sig_GroupSettingSaveSet(quint8 command);
    void sig_GroupRecipesSaveSet(quint8 command);
    // Declared for the link application; nothing raises it yet.
    void sig_AllAssetsSent();

private:
    void buildTables();
    void buildControlTables();
    void buildStatusTables();
    void buildRecipeTables();
    void buildSettingsTables();
    void buildScreenTables();
    void buildMaintenanceTables();
    void buildReadingTables();
    void connectRemoteCntl();
    void ProcessFileTransferResult(quint8 length, const quint8 *data);
    void ProcessRequestForCupCountReport(quint8 length, const quint8 *data);
    void ProcessCupCountReportTotals(quint8 length, const quint8 *data);
    void ProcessCupCountReportTotalsBySizes(quint8 length, const quint8 *data);
    void ProcessCupCountReportTotalsByRecipes(quint8 length, const quint8 *data);
    void cupCount(quint8 recipe, quint8 size, const quint8 *data);
    void sendText(quint16 elementId, quint8 index, const QString &language, const QString &text, bool utf8);
    void sendRecipeFlag(quint16 elementId, quint8 id, bool on);
    void acknowledge(quint16 elementId, quint8 reason);
    void accept(quint16 elementId);
    void setLevel(quint8 level);
    void ProcessControlEnable(quint8 length, const quint8 *data);
    void ProcessControlReset(quint8 length, const quint8 *data);
    void ProcessControlDebugFeature(quint16 elementId, quint8 length, const quint8 *data);
    void ProcessControlStartCmd(quint8 length, const quint8 *data);
    void ProcessControlDrinkIdCmd(quint8 length, const quint8 *data);
    void ProcessControlDrinkSizeCmd(quint8 length, const quint8 *data);
    void ProcessControlDrinkOrderCmd(quint8 length, const quint8 *data);
    void ProcessFileTransferCommand(quint8 length, const quint8 *data);
    void ProcessSetOfMachineSerialNumber(quint8 length, const quint8 *data);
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
    // Where a queued report is: waiting (ticket 0) or handed to the
    // transport with a ticket, and written to the line.
    struct struct_ReportState
    {
        quint32 ticket = 0;
        bool written = false;
    };
    // The list and the reports' places written back (queue mutex held).
    void saveQueue(const QVariantList &list);
    QVariantList queueList();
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
    QList<struct_ReportState> m_reportStates; // one per record of the file, under the queue mutex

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
