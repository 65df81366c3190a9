#pragma once

// The display's application face of the connectivity gateway link. One
// global instance, QuelmLink, built before main, living in the GUI thread,
// handed to QML as "QuelmLink". It decides when the link is enabled and the
// port opened, polls the gateway's status, shows the gateway's identity,
// pushes statistics, status and report data on the clock's chimes and
// answers the cloud's requests and writes for the other subsystems.
//
// Threads: the data layer's identity, status and request signals reach
// their slots directly in the link data thread; each slot hands its work to
// the dispatcher (QuelmLinkDispatcher_c), which runs it in the GUI thread
// before the slot returns. So every member here is written in the GUI
// thread only, owners are called in their own thread, and the answers leave
// in frame order. m_Enabled, m_Connected and the cloud flag are also kept in
// atomics for the transport and data threads' questions.
//
// Start-up: main calls signalConnects() once the identity and the paths are
// up, and init() once the worker threads run.

#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"
#include "Model.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <functional>

class QSettings;
class Settings_c;
class QuelmLinkDispatcher_c;

class QuelmLink_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString loggerVersion READ loggerVersionGet WRITE loggerVersionSet NOTIFY sig_LoggerVerChanged)
    Q_PROPERTY(QString loggerSerNum READ loggerSerNumGet WRITE loggerSerNumSet NOTIFY sig_LoggerSerNumChanged)
    Q_PROPERTY(QString loggerProtocolRev READ loggerProtocolRevGet WRITE loggerProtocolRevSet NOTIFY sig_LoggerRevChanged)
    Q_PROPERTY(QString loggerProdId READ loggerProdIdGet WRITE loggerProdIdSet NOTIFY sig_LoggerProdIdChanged)
    Q_PROPERTY(QString loggerModelId READ loggerModelIdGet WRITE loggerModelIdSet NOTIFY sig_LoggerModelChanged)
    Q_PROPERTY(bool loggerSetupStatus READ loggerSetupStatusGet WRITE loggerSetupStatusSet NOTIFY sig_SetupStatusChanged)
    Q_PROPERTY(QString loggerMACAddressEthernet READ loggerMACAddressEthernetGet WRITE loggerMACAddressEthernetSet NOTIFY
                   sig_LoggerMACAddressEthernetChanged)
    Q_PROPERTY(QString loggerMACAddressWifi READ loggerMACAddressWifiGet WRITE loggerMACAddressWifiSet NOTIFY
                   sig_LoggerMACAddressWifiChanged)
    Q_PROPERTY(QString loggerMACAddressCellular READ loggerMACAddressCellularGet WRITE loggerMACAddressCellularSet NOTIFY
                   sig_LoggerMACAddressCellularChanged)
    Q_PROPERTY(bool isWifi READ isWifiGet NOTIFY sig_LoggerStatusChanged)
    Q_PROPERTY(bool isCellular READ isCellularGet NOTIFY sig_LoggerStatusChanged)
    Q_PROPERTY(bool enabled READ enabledGet WRITE enabledSet NOTIFY sig_EnabledChanged)
    Q_PROPERTY(bool connected READ connectedGet WRITE connectedSet NOTIFY sig_ConnectedChanged)
    Q_PROPERTY(QString activationDateTime READ activationDateTimeGet NOTIFY sig_ActivationDateTimeChanged)
    Q_PROPERTY(ushort loggerSigQuality READ loggerSigQualityGet NOTIFY sig_LoggerStatusChanged)
    Q_PROPERTY(bool loggerCloudConnect READ loggerCloudConnectGet NOTIFY sig_LoggerCloudStatusChanged)
    Q_PROPERTY(bool loggerCloudTx READ loggerCloudTxGet NOTIFY sig_LoggerStatusChanged)
    Q_PROPERTY(bool loggerCloudRx READ loggerCloudRxGet NOTIFY sig_LoggerStatusChanged)
    Q_PROPERTY(QString loggerType READ loggerTypeGet NOTIFY sig_LoggerStatusChanged)
    Q_PROPERTY(ushort loggerErrorCode READ loggerErrorCodeGet NOTIFY sig_LoggerStatusChanged)
    Q_PROPERTY(ushort ftLoggerSigQuality READ ftLoggerSigQualityGet NOTIFY sig_FTLoggerStatusChanged)
    Q_PROPERTY(bool ftLoggerCloudConnect READ ftLoggerCloudConnectGet NOTIFY sig_FTLoggerStatusChanged)
    Q_PROPERTY(bool ftLoggerCloudTx READ ftLoggerCloudTxGet NOTIFY sig_FTLoggerStatusChanged)
    Q_PROPERTY(bool ftLoggerCloudRx READ ftLoggerCloudRxGet NOTIFY sig_FTLoggerStatusChanged)
    Q_PROPERTY(QString ftLoggerType READ ftLoggerTypeGet NOTIFY sig_FTLoggerStatusChanged)
    Q_PROPERTY(ushort ftLoggerErrorCode READ ftLoggerErrorCodeGet NOTIFY sig_FTLoggerStatusChanged)
    Q_PROPERTY(bool modified READ modifiedGet NOTIFY sig_ModifiedChanged)
    Q_PROPERTY(uint customerCareTimeout READ customerCareTimeoutGet WRITE customerCareTimeoutSet NOTIFY sig_CustomerCareTimeoutChanged)
    Q_PROPERTY(bool loggingEnabled READ loggingEnabledGet WRITE loggingEnabledSet NOTIFY sig_LoggingEnabledChanged)
    Q_PROPERTY(QString wifiQrCodeImageUrl READ wifiQRCodeImageURLGet NOTIFY sig_WifiSetupImageChanged)
    Q_PROPERTY(bool wifiQrCodeAvailable READ wifiQrCodeAvailableGet NOTIFY sig_WifiSetupImageChanged)

public:
    enum enum_FileTransferResult { QL_FILE_TRANSFER_INVALID = 0, QL_FILE_TRANSFER_SUCCESS = 1, QL_FILE_TRANSFER_BUSY = 2 };
    Q_ENUM(enum_FileTransferResult)

    static constexpr int STATUS_POLL_MS = 2000;
    static constexpr int OPEN_PORT_DELAY = 20000;
    static constexpr int ACTIVATION_SAVE_MS = 5000;
    static constexpr quint32 CUSTOMER_CARE_DEFAULT_MINUTES = 30;
    static constexpr int LAST_SENT_RECIPE_COUNT_DEFAULT = 20;
    static constexpr int LOOK_BACK_DAYS_DEFAULT = -7;
    static constexpr int ALL_ASSETS_HOLD_MINUTES = 55;

    explicit QuelmLink_c(QObject *parent = nullptr);
    ~QuelmLink_c() override;

    // ---- start-up
    void signalConnects();
    void init();
    void loadSettings();
    void resetConnectionData();

    // ---- QML
    Q_INVOKABLE void saveModified();
    Q_INVOKABLE void discardModified();
    Q_INVOKABLE void statusRequestSetupMode(bool on);
    Q_INVOKABLE void sendLoggerSetupStatus(bool on);

    // ---- properties
    QString loggerVersionGet() const { return m_LoggerVersion; }
    void loggerVersionSet(const QString &v);
    QString loggerSerNumGet() const { return m_LoggerSerNum; }
    void loggerSerNumSet(const QString &v);
    QString loggerProtocolRevGet() const { return m_LoggerRev; }
    void loggerProtocolRevSet(const QString &v);
    QString loggerProdIdGet() const { return m_LoggerProdId; }
    void loggerProdIdSet(const QString &v);
    QString loggerModelIdGet() const { return m_LoggerModel; }
    void loggerModelIdSet(const QString &v);
    bool loggerSetupStatusGet() const { return m_SetupStatus; }
    void loggerSetupStatusSet(bool v);
    QString loggerMACAddressEthernetGet() const { return m_LoggerMACAddressEthernet; }
    void loggerMACAddressEthernetSet(const QString &v);
    QString loggerMACAddressWifiGet() const { return m_LoggerMACAddressWifi; }
    void loggerMACAddressWifiSet(const QString &v);
    QString loggerMACAddressCellularGet() const { return m_LoggerMACAddressCellular; }
    void loggerMACAddressCellularSet(const QString &v);
    bool isWifiGet() const { return loggerTypeGet() == QLatin1String("WIFI"); }
    bool isCellularGet() const { return loggerTypeGet() == QLatin1String("CELLULAR"); }
    bool enabledGet() const { return m_Enabled; }
    void enabledSet(bool enabled);
    bool connectedGet() const { return m_Connected; }
    void connectedSet(bool connected);
    QString activationDateTimeGet() const { return m_ActivationDateTime; }
    ushort loggerSigQualityGet() const { return m_LoggerStatus.SignalQuality & 0xFF; }
    bool loggerCloudConnectGet() const { return m_LoggerStatus.CloudConnect; }
    bool loggerCloudTxGet() const { return m_LoggerStatus.CloudTx; }
    bool loggerCloudRxGet() const { return m_LoggerStatus.CloudRx; }
    QString loggerTypeGet() const { return typeText(m_LoggerStatus.Type); }
    ushort loggerErrorCodeGet() const { return m_LoggerStatus.ErrorCode; }
    ushort ftLoggerSigQualityGet() const { return m_FTLoggerStatus.SignalQuality & 0xFF; }
    bool ftLoggerCloudConnectGet() const { return m_FTLoggerStatus.CloudConnect; }
    bool ftLoggerCloudTxGet() const { return m_FTLoggerStatus.CloudTx; }
    bool ftLoggerCloudRxGet() const { return m_FTLoggerStatus.CloudRx; }
    QString ftLoggerTypeGet() const { return typeText(m_FTLoggerStatus.Type); }
    ushort ftLoggerErrorCodeGet() const { return m_FTLoggerStatus.ErrorCode; }
    bool modifiedGet() const;
    quint32 customerCareTimeoutGet() const { return m_CustomerCareTimeoutMinutes; }
    void customerCareTimeoutSet(quint32 timeMinutes);
    bool loggingEnabledGet() const { return m_loggingEnabled; }
    void loggingEnabledSet(bool enabled);
    bool wifiQrCodeAvailableGet() const;
    QString wifiQRCodeImageGet() const;
    QString wifiQRCodeImageURLGet() const;
    static QString typeText(QuelmLinkData_c::enum_QuelmLinkGatewayType type);
    QuelmLinkData_c::struct_LoggerStatus loggerStatus() const { return m_LoggerStatus; }
    QuelmLinkData_c::struct_LoggerStatus ftLoggerStatus() const { return m_FTLoggerStatus; }
    QStringList productNameList() const { return m_ProductNameList; }
    QuelmLinkData_c::enum_QuelmLinkModelIds linkModelId(Model_c::enum_ModelId model) const;

    // ---- any thread: what the transport and the data layer ask
    bool enabledNow() const { return m_EnabledAtomic; }
    bool connectedNow() const { return m_ConnectedAtomic; }
    bool cloudConnectedNow() const { return m_CloudAtomic; }
    QuelmLinkData_c::struct_LinkState linkState() const;
    QuelmLinkDispatcher_c *dispatcher() const { return m_Dispatcher; }
    // Runs work in the GUI thread before returning (see the head of the file).
    void serve(const std::function<void()> &work);

    // ---- pushes (GUI thread)
    void checkAndSendDayPartData();
    void checkAndSendStatusData();
    void resendDayPartCounts(quint8 daysBack);
    quint8 getLastSentRecipeCount() const;
    void setLastSentRecipeCount(quint8 count);
    int lookBackDaysGet() const;
    // The chime the hourly push listens to: true hourly, false minute.
    bool hourlyPushOnHourlyChime() const { return m_HourlyOnHourly; }

    // ---- served requests: shared operations (any thread)
    quint32 getRecipeCount() const;
    QString lookupRecipeIdFromIndex(quint8 index) const;
    void buildProductList();
    enum_FileTransferResult startFileTransfer(quint8 session, quint8 type, quint8 modifier);

public slots:
    // identity and status (link data thread, then GUI thread)
    void slot_RxLoggerVersion(const QString &text);
    void slot_RxLoggerSerialNumber(const QString &text);
    void slot_RxProtocolRevision(const QString &text);
    void slot_RxLoggerProductID(quint8 id);
    void slot_RxLoggerModelID(quint8 id);
    void slot_RxLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &status);
    void slot_RxFTLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &status);
    void slot_RxLoggerMACAddressEthernet(const QString &text);
    void slot_RxLoggerMACAddressWifi(const QString &text);
    void slot_RxLoggerMACAddressCellular(const QString &text);
    void slot_RxSetupStatus(bool on);
    void slot_ConnectionChanged(QuelmLinkComm_c::enum_CM_Type state);
    void slot_StatusReq();
    void slot_ActivationSave();
    void slot_GenSettingsChanged();
    void slot_RecipeSettingsChanged() {}
    void slot_CustomerCareTimeoutChanged();
    // pushes
    void slot_HourlyPushSend();
    void slot_DailyPushSendCheck();
    void slot_LoggerCloudStatusChanged();
    void slot_AllAssetsSent();
    // the elements the data layer hands over by id (status 729, setup 331)
    // requests by id: the activation state (330)
    void slot_ReqForGroupEventActivation();
    // served requests
    void slot_ReqRecipeCount();
    void slot_ReqRecipeNameLine1(quint8 index, const QString &language);
    void slot_ReqProductName(quint8 index, const QString &language);
    void slot_ReqRecipeCalories(quint8 recipe, quint8 size);
    void slot_SetRecipeCalories(quint8 recipe, quint8 size, quint16 calories);
    // 538: a recipe's readiness for link orders (also what remote ordering
    // reports when it changes).
    void slot_ReqRecipeUserSelectionStatus(quint8 index);

    // ---- recipe, product, recipe-grid and machine-state data served to the
    // cloud (QuelmLinkRecipes.cpp, QuelmLinkProducts.cpp,
    // QuelmLinkMachineState.cpp; the repetitive elements come from each
    // file's table of element, owner's value and encoder). Each runs its
    // work through serve(): the owners are read and written in the GUI
    // thread only.
    // recipes
    void slot_ReqRecipeUserSelectionAvailable(quint8 id);
    void slot_ReqRecipeSizeVolumeLabel(quint8 id, quint8 size);
    void slot_ReqSecondaryProductName(quint8 id);
    void slot_SetRecipeSizePricing(quint8 id, const QList<float> &prices);
    void slot_ReqRecipeList();
    void slot_RequestAllRecipeData();
    // products and the recipe grid
    void slot_ReqProductCount();
    void slot_ReqProductList();
    void slot_ReqProductWeightUsageLifetime(const QString &name);
    void slot_ReqAllProductWeightUsageLifetime();
    void slot_ReqTotalProductWeightUsageLifetime();
    void slot_ReqHopperProductSelection(quint8 hopper);
    void slot_SetHopperProductSelection(quint8 hopper, quint8 position);
    void slot_ReqSizeLabelsHot(quint8 size, const QString &language);
    void slot_ReqSizeLabelsIced(quint8 size, const QString &language);
    void slot_SetSizeLabelHot(quint8 size, const QString &language, const QString &label);
    void slot_SetSizeLabelIced(quint8 size, const QString &language, const QString &label);
    void slot_ReqRecipeImageAspectRatioName(quint8 selection);
    void slot_SetRecipeImageAspectRatioName(quint8 selection, const QString &language, const QString &name);
    void slot_ReqRecipeImageAspectRatioPercentage(quint8 selection);
    void slot_SetRecipeImageAspectRatioPercentage(quint8 selection, quint8 percent);
    void slot_ReqRecipeImageAspectRatioSelection();
    void slot_SetRecipeImageAspectRatioSelection(quint8 selection);
    void slot_ReqRecipeLayoutSpacing(quint8 item);
    void slot_SetRecipeLayoutSpacing(quint8 item, quint8 percent);
    void slot_ReqRecipeImageDimmension(quint8 item);
    // machine state (the readings without a rule of their own come from the table)
    void slot_ReqBrewTankHeaterControl(quint8 tank);
    void slot_ReqCupCountReport(quint8 recipe, quint8 size, quint8 yy, quint8 mm, quint8 dd);
    void slot_ReqLastDrinkStartedWithTime();
    void slot_ReqCleanCycleStatus();

signals:
    void sig_LoggerVerChanged();
    void sig_LoggerSerNumChanged();
    void sig_LoggerRevChanged();
    void sig_LoggerProdIdChanged();
    void sig_LoggerModelChanged();
    void sig_SetupStatusChanged();
    void sig_LoggerMACAddressEthernetChanged();
    void sig_LoggerMACAddressWifiChanged();
    void sig_LoggerMACAddressCellularChanged();
    void sig_LoggerStatusChanged();
    void sig_LoggerCloudStatusChanged();
    void sig_FTLoggerStatusChanged();
    void sig_EnabledChanged();
    void sig_ConnectedChanged();
    void sig_ActivationDateTimeChanged();
    void sig_ModifiedChanged();
    void sig_CustomerCareTimeoutChanged();
    void sig_LoggingEnabledChanged();
    void sig_WifiSetupImageChanged();
    void sig_OpenPort();
    void sig_SendGenSettingsUpdate();
    // A checked file-transfer command: the session, the type, the modifier.
    void sig_StartImport(quint8 session, quint8 type, quint8 modifier);
    void sig_StartExport(quint8 session, quint8 type, quint8 modifier);
    void sig_StartSoftwareUpdate(quint8 session);
    // save signals of the owners the cloud writes
    void sig_ControlBoard_HopperCalThreshold_Save();
    void sig_ControlBoard_MachSettingsGroundsBinMonitoringSave();
    void sig_ControlBoard_MachSettingsHopperLevelMonitoringSave();
    void sig_ControlBoard_MachSettingsDispenseSave();
    void sig_ControlBoard_MachSettingsTankTempSave();
    void sig_ControlBoard_TankTempCalOffsetSave();
    void sig_ControlBoard_GrinderCal_Save();
    void sig_MachSettingsHotAndAmbientSave();
    void sig_EnergySaver_Save();
    void sig_Vending_Save();
    void sig_HopperManager_Save();
    void sig_Reminders_Save();
    void sig_RecipeController_Save();
    void sig_SchedulerSaveModified();
    void sig_ServiceSaveModified();
    void sig_RemoteControl_Save();
    void sig_TrainingMaterial_Save();
    void sig_DataTime_Save();
    void sig_SetRegionalSettingsLanguage(int index);

private:
    void registerConsoleCommands();
    // ---- served data of the recipes, products, grid and machine state
    void connectRecipeElements();
    void connectProductElements();
    void connectMachineStateElements();
    // The recipe view of the reload after a grid change (queued to the view).
    void reloadView();
    // The size labels of one size or all five (255) in the language of code.
    void sendSizeLabels(quint8 size, const QString &language, bool iced);
    // A cloud write of one size label (sizes 0-4), answered with the labels.
    void setSizeLabel(quint8 size, const QString &language, const QString &label, bool iced);
    // The ratio in use: its position, -1 when no ratio has the screen's percentage.
    static int ratioInUse();

    void applyLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &status);
    void applyFTLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &status);
    void applySerialNumber(const QString &text);
    void renderWifiImage();
    void setCloudConnect(bool on);
    void publishFlags();
    void chooseHourlyChime(bool hourly);
    static bool setText(QString &member, const QString &value);
    QString languageCode() const;

    QString m_LoggerVersion;
    QString m_LoggerSerNum;
    QString m_LoggerRev;
    QString m_LoggerMACAddressEthernet;
    QString m_LoggerMACAddressWifi;
    QString m_LoggerMACAddressCellular;
    QString m_LoggerProdId;
    QString m_LoggerModel;
    QuelmLinkData_c::struct_LoggerStatus m_LoggerStatus;
    QuelmLinkData_c::struct_LoggerStatus m_FTLoggerStatus;
    bool m_SetupStatus = false;
    bool m_Enabled = false;
    bool m_Connected = false;
    bool m_ActivationSavePending = false;
    bool m_loggingEnabled = false;
    Settings_c *m_QuelmLinkSettings = nullptr;
    QTimer m_TmrStatus;
    QTimer m_TmrOpenPortDelay;
    QTimer m_TmrActivationSave;
    quint32 m_CustomerCareTimeoutMinutes = 0;
    QString m_ActivationDateTime;
    QStringList m_ProductNameList;
    QMap<Model_c::enum_ModelId, QuelmLinkData_c::enum_QuelmLinkModelIds> ModelIDMap;
    QString m_DayPartDataPathFileName;
    QSettings *m_DayPartData = nullptr;
    QString m_StatusDataPathFileName;
    QSettings *m_StatusData = nullptr;

    QuelmLinkDispatcher_c *m_Dispatcher = nullptr;
    std::atomic<bool> m_EnabledAtomic{false};
    std::atomic<bool> m_ConnectedAtomic{false};
    std::atomic<bool> m_CloudAtomic{false};
    bool m_HourlyOnHourly = true;
    bool m_WifiImagePending = false;
    QDateTime m_AllAssetsSentAt;
    bool m_signalsConnected = false;
    bool m_initialised = false;
};

extern QuelmLink_c QuelmLink;
