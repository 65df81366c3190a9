/*
 * One class carries both directions of the link: properties and their changed signals feed QML,
 * slots take what the data layer receives, and further signals pass port, settings and
 * file-transfer requests to their owners. The plain getters read members directly and suit the GUI
 * thread, while the Now() getters and linkState() read atomic copies. Link settings go through a
 * single Settings_c store, where a setter changes member and store and saveModified() or
 * discardModified() closes the edit. The store and the data files are created by signalConnects()
 * and init(), so the pointers to them are null before that.
 */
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
#include "Seam.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <functional>

// The class holds just pointers to these, so declaring them is enough and files that include this
// header are spared their definitions.
class QSettings;
class Settings_c;
class QuelmLinkDispatcher_c;

// A property that follows gateway data needs four parts: a member with a placeholder value, a
// setter that emits on a change, a slot that enters through serve(), and a line in
// resetConnectionData(). Without the last one, the former gateway's value would stay on show after
// a disconnect.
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
    // The answer of startFileTransfer(). Invalid is zero, so a value-initialised result does not
    // read as a success.
    enum enum_FileTransferResult { QL_FILE_TRANSFER_INVALID = 0, QL_FILE_TRANSFER_SUCCESS = 1, QL_FILE_TRANSFER_BUSY = 2 };
    Q_ENUM(enum_FileTransferResult)

    static constexpr int STATUS_POLL_MS = 2000;
    // Milliseconds, so 20 seconds. It applies after start and after every reload of the settings;
    // switching the link on opens the port without it.
    static constexpr int OPEN_PORT_DELAY = 20000;
    // The longest time a marked change waits in memory before slot_ActivationSave() writes it:
    // with 5000, a switch made just after a tick is stored about five seconds later.
    static constexpr int ACTIVATION_SAVE_MS = 5000;
    // Written when the settings file has no such key; a stored time, also zero, is left as it is.
    static constexpr quint32 CUSTOMER_CARE_DEFAULT_MINUTES = 30;
    static constexpr int LAST_SENT_RECIPE_COUNT_DEFAULT = 20;
    static constexpr int LOOK_BACK_DAYS_DEFAULT = -7;
    static constexpr int ALL_ASSETS_HOLD_MINUTES = 55;

    // The global instance runs this before main, so it sets placeholders, creates the dispatcher
    // and registers metatypes, and leaves files, connections and timers to the two start-up calls.
    explicit QuelmLink_c(QObject *parent = nullptr);
    ~QuelmLink_c() override;

    // ---- start-up
    void signalConnects();
    // Calls after the first return at once. It makes up for a skipped signalConnects(), because it
    // needs the settings store created there.
    void init();
    // Needs the store from signalConnects(). Besides reading values it emits their signals, hands
    // the customer care time to the event registry and restarts the port delay, so calling it is
    // not free of side effects.
    void loadSettings();
    // Sets identity, both statuses and the setup state back to their start values. It leaves
    // m_Connected alone, which the caller changes afterwards.
    void resetConnectionData();

    // ---- QML
    Q_INVOKABLE void saveModified();
    // Drops changes that were not saved, including an enabled switch that is already in effect:
    // after a discard the flag and its atomic copy match the file again. It does nothing when the
    // store reports no change.
    Q_INVOKABLE void discardModified();
    Q_INVOKABLE void statusRequestSetupMode(bool on);
    // Sends the setup state to the gateway, whereas loggerSetupStatusSet() just records it.
    // Received states must use the other one, or each report would be sent back.
    Q_INVOKABLE void sendLoggerSetupStatus(bool on);

    // ---- properties
    QString loggerVersionGet() const { return m_LoggerVersion; }
    // Like the other identity setters, it emits just when the text differs, so repeated reports
    // cause no QML updates.
    void loggerVersionSet(const QString &v);
    QString loggerSerNumGet() const { return m_LoggerSerNum; }
    // Stores and announces the text without drawing the Wi-Fi image; a serial number received from
    // the gateway goes through applySerialNumber() instead.
    void loggerSerNumSet(const QString &v);
    QString loggerProtocolRevGet() const { return m_LoggerRev; }
    void loggerProtocolRevSet(const QString &v);
    QString loggerProdIdGet() const { return m_LoggerProdId; }
    void loggerProdIdSet(const QString &v);
    QString loggerModelIdGet() const { return m_LoggerModel; }
    void loggerModelIdSet(const QString &v);
    bool loggerSetupStatusGet() const { return m_SetupStatus; }
    // Records a state that the gateway has reported and sends nothing.
    void loggerSetupStatusSet(bool v);
    QString loggerMACAddressEthernetGet() const { return m_LoggerMACAddressEthernet; }
    void loggerMACAddressEthernetSet(const QString &v);
    QString loggerMACAddressWifiGet() const { return m_LoggerMACAddressWifi; }
    void loggerMACAddressWifiSet(const QString &v);
    QString loggerMACAddressCellularGet() const { return m_LoggerMACAddressCellular; }
    void loggerMACAddressCellularSet(const QString &v);
    // Depends on the exact text that typeText() returns for Wi-Fi; changing the text there without
    // this line would make the property false for good.
    bool isWifiGet() const { return loggerTypeGet() == QLatin1String("WIFI"); }
    bool isCellularGet() const { return loggerTypeGet() == QLatin1String("CELLULAR"); }
    bool enabledGet() const { return m_Enabled; }
    // Takes effect at once in the atomics, the event registry and the port, ahead of any save.
    // Enabling records the current time as activation; disabling puts "Not Activated" in its
    // place.
    void enabledSet(bool enabled);
    bool connectedGet() const { return m_Connected; }
    // Changes the flag and its atomic copy alone. The requests to the gateway and the reset of its
    // data belong to slot_ConnectionChanged().
    void connectedSet(bool connected);
    QString activationDateTimeGet() const { return m_ActivationDateTime; }
    // Keeps the low eight bits: a stored 0x0164 would be shown as 0x64, which is 100.
    ushort loggerSigQualityGet() const { return m_LoggerStatus.SignalQuality & 0xFF; }
    bool loggerCloudConnectGet() const { return m_LoggerStatus.CloudConnect; }
    bool loggerCloudTxGet() const { return m_LoggerStatus.CloudTx; }
    bool loggerCloudRxGet() const { return m_LoggerStatus.CloudRx; }
    QString loggerTypeGet() const { return typeText(m_LoggerStatus.Type); }
    ushort loggerErrorCodeGet() const { return m_LoggerStatus.ErrorCode; }
    // Masked in the same way as the main status, so both quality values share the range 0 to 255.
    ushort ftLoggerSigQualityGet() const { return m_FTLoggerStatus.SignalQuality & 0xFF; }
    bool ftLoggerCloudConnectGet() const { return m_FTLoggerStatus.CloudConnect; }
    bool ftLoggerCloudTxGet() const { return m_FTLoggerStatus.CloudTx; }
    bool ftLoggerCloudRxGet() const { return m_FTLoggerStatus.CloudRx; }
    QString ftLoggerTypeGet() const { return typeText(m_FTLoggerStatus.Type); }
    ushort ftLoggerErrorCodeGet() const { return m_FTLoggerStatus.ErrorCode; }
    // False also before signalConnects() has created the store, so QML may read it early.
    bool modifiedGet() const;
    quint32 customerCareTimeoutGet() const { return m_CustomerCareTimeoutMinutes; }
    // In minutes. The new time reaches the registry, the cloud and the file a little later, in a
    // queued slot; while the link is disabled the registry keeps its off value.
    void customerCareTimeoutSet(quint32 timeMinutes);
    bool loggingEnabledGet() const { return m_loggingEnabled; }
    void loggingEnabledSet(bool enabled);
    bool wifiQrCodeAvailableGet() const;
    // The path the image is written to, for the drawing code. wifiQRCodeImageURLGet() names the
    // same file in the form QML loads. Both are empty without a serial number or connection.
    QString wifiQRCodeImageGet() const;
    QString wifiQRCodeImageURLGet() const;
    static QString typeText(QuelmLinkData_c::enum_QuelmLinkGatewayType type);
    // Returned by value, so the caller's copy does not follow later reports.
    QuelmLinkData_c::struct_LoggerStatus loggerStatus() const { return m_LoggerStatus; }
    QuelmLinkData_c::struct_LoggerStatus ftLoggerStatus() const { return m_FTLoggerStatus; }
    QStringList productNameList() const { return m_ProductNameList; }
    // Falls back to the undefined id for a model without an entry. The map is filled by init(), so
    // before that every model gives the undefined id.
    QuelmLinkData_c::enum_QuelmLinkModelIds linkModelId(Model_c::enum_ModelId model) const;

    // ---- any thread: what the transport and the data layer ask
    bool enabledNow() const { return m_EnabledAtomic; }
    // Reads the atomic copy and can be asked from any thread, unlike connectedGet(), which reads
    // the plain member.
    bool connectedNow() const { return m_ConnectedAtomic; }
    bool cloudConnectedNow() const { return m_CloudAtomic; }
    // The three flags are loaded one after the other, so a change in between can give a mix of old
    // and new. The recipe count is limited to 255 to fit its 8-bit field, while the id count is
    // narrowed to 16 bits.
    QuelmLinkData_c::struct_LinkState linkState() const;
    // Stays owned by this object, which is its parent; callers must not delete it.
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

public slots:
    // identity and status (link data thread, then GUI thread)
    void slot_RxLoggerVersion(const QString &text);
    // Stores the number through applySerialNumber(), which also draws the Wi-Fi image or notes
    // that it is still to be drawn.
    void slot_RxLoggerSerialNumber(const QString &text);
    void slot_RxProtocolRevision(const QString &text);
    void slot_RxLoggerProductID(quint8 id);
    void slot_RxLoggerModelID(quint8 id);
    // Handles the cloud flag before the rest, since a cloud that has just come up also releases
    // the waiting drink reports.
    void slot_RxLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &status);
    // Keeps a status of its own, apart from the main one, and does not influence
    // cloudConnectedNow().
    void slot_RxFTLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &status);
    void slot_RxLoggerMACAddressEthernet(const QString &text);
    void slot_RxLoggerMACAddressWifi(const QString &text);
    void slot_RxLoggerMACAddressCellular(const QString &text);
    void slot_RxSetupStatus(bool on);
    // Reached through a queued call from the transport's thread, so it already runs in the GUI
    // thread and changes members without serve().
    void slot_ConnectionChanged(QuelmLinkComm_c::enum_CM_Type state);
    // Called by the poll timer; does nothing while disconnected, so the timer can run all the
    // time.
    void slot_StatusReq();
    // Writes the store when a change was marked since the last tick. Changes that were not marked
    // wait for a call of saveModified().
    void slot_ActivationSave();
    void slot_GenSettingsChanged();
    void slot_RecipeSettingsChanged() {}
    // Runs after a new time and after every reload of the file; m_CustomerCareTimeoutWritten tells
    // the two apart.
    void slot_CustomerCareTimeoutChanged();
    // pushes
    void slot_HourlyPushSend();
    void slot_DailyPushSendCheck();
    // Connected by init(). Besides real changes it also runs when a disconnect resets the status,
    // so it cannot take the call as proof that the cloud is up.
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
    // Passed on to sig_WifiSetupImageChanged, because the image and its availability depend on the
    // serial number.
    void sig_LoggerSerNumChanged();
    void sig_LoggerRevChanged();
    void sig_LoggerProdIdChanged();
    void sig_LoggerModelChanged();
    void sig_SetupStatusChanged();
    void sig_LoggerMACAddressEthernetChanged();
    void sig_LoggerMACAddressWifiChanged();
    void sig_LoggerMACAddressCellularChanged();
    // Shared by the main status properties except the cloud connection, so one report that changes
    // several fields causes one signal.
    void sig_LoggerStatusChanged();
    // Kept apart from the general status signal because the push code listens to it and should not
    // wake for a change of signal quality.
    void sig_LoggerCloudStatusChanged();
    void sig_FTLoggerStatusChanged();
    void sig_EnabledChanged();
    // Also passed on to the Wi-Fi image signal: losing the connection makes the image unavailable
    // even if the serial number stays.
    void sig_ConnectedChanged();
    void sig_ActivationDateTimeChanged();
    void sig_ModifiedChanged();
    // Emitted by the setter and by every loadSettings(), so a listener cannot tell from the signal
    // alone whether the time is new.
    void sig_CustomerCareTimeoutChanged();
    void sig_LoggingEnabledChanged();
    void sig_WifiSetupImageChanged();
    // Emitted by the start-up delay and by switching the link on; the transport's open slot is
    // connected in init(), so an earlier emit does not reach it.
    void sig_OpenPort();
    // Goes to the data layer, which lives in its own thread, so the sender carries on before the
    // notice has been sent.
    void sig_SendGenSettingsUpdate();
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
    // Adds the two console commands that force the link on or off. They capture this, which is
    // sound for the global instance because it lives until the program ends.
    void registerConsoleCommands();
    // ---- served data of the recipes, products, grid and machine state
    void connectRecipeElements();
    // Like its neighbours, called once from signalConnects() behind the guard there, so the
    // connections it makes are not doubled.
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

    // Expects to run in the GUI thread; its slot enters through serve() for that reason. The same
    // holds for the next two functions.
    void applyLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &status);
    void applyFTLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &status);
    void applySerialNumber(const QString &text);
    // Does nothing without a serial number and a connection, and then keeps the pending mark for
    // the next try. The serial number is encoded in upper case.
    void renderWifiImage();
    // The place for changing the main cloud flag: it stores, publishes, announces and, on a rise,
    // starts the check for waiting drink reports. Writing the field directly would skip all of
    // that.
    void setCloudConnect(bool on);
    // To be called after any change of m_Enabled, m_Connected or the cloud field of
    // m_LoggerStatus.
    void publishFlags();
    void chooseHourlyChime(bool hourly);
    static bool setText(QString &member, const QString &value);
    QString languageCode() const;

    // This text and the seven after it hold "--" while the gateway has not reported them and again
    // after a disconnect.
    QString m_LoggerVersion;
    QString m_LoggerSerNum;
    QString m_LoggerRev;
    QString m_LoggerMACAddressEthernet;
    QString m_LoggerMACAddressWifi;
    QString m_LoggerMACAddressCellular;
    QString m_LoggerProdId;
    QString m_LoggerModel;
    // Its cloud field is the source of m_CloudAtomic, so the two have to be kept equal through
    // publishFlags().
    QuelmLinkData_c::struct_LoggerStatus m_LoggerStatus;
    QuelmLinkData_c::struct_LoggerStatus m_FTLoggerStatus;
    // The last known setup state, either reported by the gateway or assumed right after sending
    // it.
    bool m_SetupStatus = false;
    // Read from the file in signalConnects(). It can differ from the file while a switch has not
    // been saved, which discardModified() uses to detect that it must go back.
    bool m_Enabled = false;
    bool m_Connected = false;
    // Raised by a change that should be stored without the user pressing save; lowered by the tick
    // that writes it.
    bool m_ActivationSavePending = false;
    bool m_loggingEnabled = false;
    // Null until signalConnects(); the setters that write settings use it without a check, so they
    // must not be called earlier.
    Settings_c *m_QuelmLinkSettings = nullptr;
    QTimer m_TmrStatus;
    // Single shot: one opening per start. Each loadSettings() starts it over, and a reload during
    // the wait pushes the opening back.
    QTimer m_TmrOpenPortDelay;
    QTimer m_TmrActivationSave;
    // Holds the chosen minutes even while the link is off, so it can differ from the time the
    // event registry is using.
    quint32 m_CustomerCareTimeoutMinutes = 0;
    // Either a date and time as text or the translated "Not Activated"; for display, not for
    // calculation.
    QString m_ActivationDateTime;
    QStringList m_ProductNameList;
    // Filled once in init() and just read afterwards, with the undefined id as the answer for a
    // missing key.
    QMap<Model_c::enum_ModelId, QuelmLinkData_c::enum_QuelmLinkModelIds> ModelIDMap;
    QString m_DayPartDataPathFileName;
    // Created in init() as a child of this object, as is m_StatusData; null before that.
    QSettings *m_DayPartData = nullptr;
    QString m_StatusDataPathFileName;
    QSettings *m_StatusData = nullptr;

    QuelmLinkDispatcher_c *m_Dispatcher = nullptr;
    // These three start as false and follow the plain members through publishFlags(). Each is
    // consistent alone, but not together with the others.
    std::atomic<bool> m_EnabledAtomic{false};
    std::atomic<bool> m_ConnectedAtomic{false};
    std::atomic<bool> m_CloudAtomic{false};
    // Describes the chime connected at the moment and does not switch it by itself; the connection
    // has to be changed along with it.
    bool m_HourlyOnHourly = true;
    // Raised when a serial number arrives without a live connection, lowered by a successful pass
    // through renderWifiImage(). Example: number first, connection second, and the image is drawn
    // on the connection.
    bool m_WifiImagePending = false;
    QDateTime m_AllAssetsSentAt;
    // Together with m_initialised, makes each start-up call take effect once, whatever order they
    // come in.
    bool m_signalsConnected = false;
    bool m_initialised = false;
    // ==== Events, alarms, remote commands; machine, care, schedule, service,
    // customer-screen, regional and clock settings served to the cloud
    // (QuelmLinkEvents.cpp, QuelmLinkCommands.cpp, QuelmLinkMachineSettings.cpp,
    // QuelmLinkCareSettings.cpp, QuelmLinkScreenSettings.cpp).
public:
    // What the link application asks of the file-transfer session (GUI
    // thread, through the dispatcher). Empty: no file transfer in this
    // program: every start is invalid, no session runs, no gateway reboot.
    struct struct_FileTransferServices
    {
        Seam_c<bool(quint8 type)> importSupported{"QuelmLink.fileTransferImportSupported <- file transfer"};
        Seam_c<bool(quint8 type)> exportSupported{"QuelmLink.fileTransferExportSupported <- file transfer"};
        Seam_c<bool()> busy{"QuelmLink.fileTransferBusy <- file transfer"};
        Seam_c<quint8()> sessionId{"QuelmLink.fileTransferSessionId <- file transfer"};
        Seam_c<quint8()> sessionResult{"QuelmLink.fileTransferSessionResult <- file transfer"};
        Seam_c<void()> rebootGateway{"QuelmLink.rebootGateway <- file transfer"};
        // sig_StartImport, sig_StartExport and sig_StartSoftwareUpdate: the
        // session connects them to its own start slots.
    };
    // Gives a reference to the services, so whoever provides file transfer can fill them in place.
    static struct_FileTransferServices &fileTransferServices();


    // Just the first value is written out; the others count up from it, so the gateway reboot is 8
    // and the 90-day counts are 15. A new entry in the middle would shift all later numbers, so
    // add at the end.
    enum enum_ResetKind {
        CONTROL_SUB_SYS_RESET_REBOOT_ALL = 1,
        CONTROL_SUB_SYS_RESET_REBOOT_DISPLAY,
        CONTROL_SUB_SYS_RESET_REBOOT_IO,
        CONTROL_SUB_SYS_RESET_NVM,
        CONTROL_SUB_SYS_RESET_DB,
        CONTROL_SUB_SYS_RESET_STAT_DB,
        CONTROL_SUB_SYS_RESET_QL_DB,
        CONTROL_SUB_SYS_RESET_REBOOT_GATEWAY,
        CONTROL_SUB_SYS_RESET_CLEAN_DB,
        CONTROL_SUB_SYS_RESET_PM,
        CONTROL_SUB_SYS_RESET_FILTER,
        CONTROL_SUB_SYS_RESET_DAYPART_COUNTS_7_DAYS,
        CONTROL_SUB_SYS_RESET_DAYPART_COUNTS_30_DAYS,
        CONTROL_SUB_SYS_RESET_DAYPART_COUNTS_60_DAYS,
        CONTROL_SUB_SYS_RESET_DAYPART_COUNTS_90_DAYS
    };
    // The numbers are written out and leave a gap from 4 to 253. Zero is a valid feature here, so
    // it cannot serve as a mark for none, and 254 still fits the 8-bit feature argument of the
    // slots.
    enum enum_DebugFeature {
        CONTROL_SUB_SYS_FEATURE_QL_LOG = 0,
        CONTROL_SUB_SYS_FEATURE_UI_LOG = 1,
        CONTROL_SUB_SYS_FEATURE_EVENT_BUTTONS = 2,
        CONTROL_SUB_SYS_FEATURE_CUP_LIGHTING_CNTL = 3,
        CONTROL_SUB_SYS_FEATURE_DISPENSE_PIN_LOCK = 254
    };

    // The three arguments match those of sig_StartImport and sig_StartExport. The result speaks
    // for the start of a transfer; its outcome is asked for separately by session.
    enum_FileTransferResult startFileTransfer(quint8 session, quint8 type, quint8 modifier);
    // The grounds-bin level as the link's percentage and back (0 when the
    // range is empty).
    static quint8 groundsBinPercent(float level, float min, float max);
    static float groundsBinLevel(quint8 percent, float min, float max);
    // A 24-hour hour as the scheduler's 12-hour hour and PM flag.
    static void hour12From24(quint8 hour24, quint8 &hour12, bool &pm);

public slots:
    void slot_AlarmActivation(quint16 id);
    void slot_AlarmDeActivation(quint16 id);
    void slot_MachineEvent(quint16 id);
    void slot_CustomerCareOnCount(quint16 id);
    void slot_CustomerCareTimeout(quint16 id);
    void slot_ReqAlarmStatus();
    void slot_ReqActiveEvents();
    void slot_RxGroupEventActivation(bool activated);
    void slot_ControlReset(quint8 kind);
    void slot_ControlDebugFeatureEnable(quint8 feature);
    void slot_ControlDebugFeatureDisable(quint8 feature);
    void slot_ReqForDebugFeatureStatus(quint8 feature);
    void slot_ReqForFileTransResult(quint8 session);
    void slot_ReqRemoteEnable(quint8 item);
    void slot_SetRemoteEnable(quint8 item, bool enable);
    void slot_SendRemoteEnableAll();
    // machine settings
    void slot_ReqTargetBrewTankTemp();
    void slot_SetTargetBrewTankTemp(float celsius);
    void slot_ReqTankTempReadyDelta();
    void slot_SetTankTempReadyDelta(float celsius);
    void slot_RequestForTemperatureCalibration();
    // Declared in Fahrenheit, while the two tank temperature writes above are declared in Celsius;
    // a value must not be passed between them without conversion.
    void slot_SetTemperatureCalibration(float fahrenheit);
    void slot_RequestForPuckBinWarningEnable();
    void slot_SetPuckBinWarningEnable(bool enable);
    void slot_RequestForGroundsBinFullLevel();
    void slot_SetGroundsBinFullLevel(quint8 percent);
    void slot_RequestForHopperMonitoringEnable(quint8 hopper);
    void slot_SetHopperMonitoringEnable(quint8 hopper, bool enable);
    void slot_RequestForHopperCalibrationAdc(quint8 hopper);
    void slot_SetHopperCalibrationAdc(quint8 hopper, quint16 adc);
    void slot_ReqHopperEnable(quint8 hopper);
    void slot_SetHopperEnable(quint8 hopper, bool enable);
    void slot_RequestForBrewLockoutEnable();
    void slot_SetBrewLockoutEnable(bool enable);
    void slot_RequestForVendingEnable();
    void slot_SetVendingEnable(bool enable);
    void slot_RequestForEnergySaverEnable();
    void slot_SetEnergySaverEnable(bool enable);
    // The flag is named for ambient water here but for hot water in the write below, so true does
    // not mean the same kind of water in both.
    void slot_ReqForPushAndHoldWaterEnable(bool ambient);
    void slot_SetPushAndHoldWaterEnable(bool hotWater, bool enable);
    void slot_ReqForCupLightingSelection();
    void slot_SetCupLightingSelection(quint8 selection);
    void slot_ReqForCupLightingOptions();
    void slot_SetCupLightingOptions(const QByteArray &options);
    void slot_ReqForHardwareInstalled(quint8 item);
    void slot_SetHardwareInstall(quint8 item, bool installed);
    void slot_ReqForBoldPercentage();
    void slot_SetBoldPercentage(float percent);
    void slot_ReqForLeaveRoomPercentage();
    void slot_SetLeaveRoomPercentage(float percent);
    // care reminders, scheduler, service
    void slot_ReqRinseReminderEnable();
    void slot_SetRinseReminderEnable(bool enable);
    void slot_SetRinseReminderHour(quint8 hour);
    void slot_ReqForRinseReminderCounts();
    void slot_SetRinseReminderCounts(quint16 drinks);
    void slot_ReqCleaningReminderEnable();
    void slot_SetCleaningReminderEnable(bool enable);
    void slot_ReqCleaningReminderDay();
    void slot_SetCleaningReminderDay(quint8 index);
    void slot_ReqCleaningReminderHour();
    void slot_SetCleaningReminderHour(quint8 hour);
    void slot_ReqCleaningLockoutEnable();
    void slot_SetCleaningLockoutEnable(bool enable);
    void slot_ReqAutoStartEnable();
    void slot_SetAutoStartEnable(bool enable);
    void slot_ReqAudioAlertEnable();
    void slot_SetAudioAlertEnable(bool enable);
    void slot_ReqAudioAlertSetting();
    void slot_SetAudioAlertSetting(quint16 onTime, quint16 offTime, quint8 pulses);
    void slot_ReqForPreventativeMaintenanceCyclesEnable();
    void slot_SetPreventativeMaintenanceCyclesEnable(bool enable);
    void slot_ReqForPreventativeMaintenanceDaysEnable();
    void slot_SetPreventativeMaintenanceDaysEnable(bool enable);
    void slot_ReqForPreventativeMaintenanceCyclesDuration();
    void slot_SetPreventativeMaintenanceCyclesDuration(quint16 cycles);
    void slot_ReqForPreventativeMaintenanceDaysDuration();
    void slot_SetPreventativeMaintenanceDaysDuration(quint16 days);
    void slot_ReqForWaterFilterCupsEnable();
    void slot_SetWaterFilterCupsEnable(bool enable);
    void slot_ReqForWaterFilterDaysEnable();
    void slot_SetWaterFilterDaysEnable(bool enable);
    void slot_ReqForWaterFilterCupsDuration();
    // Takes 32 bits where the other durations take 16, so more than 65535 cups can be set;
    // narrowing it to match them would cut such values.
    void slot_SetWaterFilterCupsDuration(quint32 cups);
    void slot_ReqForWaterFilterDaysDuration();
    void slot_SetWaterFilterDaysDuration(quint16 days);
    void slot_ReqForPMDaysRemain();
    void slot_ReqForPMCyclesRemain();
    void slot_ReqForWaterFilterDayRemain();
    void slot_ReqForWaterFilterCupsRemain();
    void slot_ReqPMLastPerformedDate();
    void slot_ReqWaterFilterLastPerformedDate();
    void slot_ReqTechAccessLastDate();
    void slot_ReqForSchedulerEnable(quint8 item);
    void slot_SetSchedulerEnable(quint8 item, bool enable);
    void slot_ReqForSchedulerTimeOfDay(quint8 item);
    void slot_SetSchedulerTimeOfDay(quint8 item, quint8 hour, quint8 minute);
    void slot_ReqForServiceInfo(quint8 field);
    void slot_SetServiceInfo(quint8 field, const QString &text);
    // customer screens, regional settings, clock, link items
    void slot_ReqScreensaverTimeout(bool setup);
    // Sixteen bits of seconds reach 65535, a little over 18 hours.
    void slot_SetScreensaverTimeout(bool setup, quint16 seconds);
    void slot_ReqDispenseEndingSequenceEnable();
    void slot_SetDispenseEndingSequenceEnable(bool enable);
    void slot_ReqSloganText(bool home);
    void slot_SetSloganText(bool home, const QString &text);
    void slot_ReqMessageBoxOptions();
    void slot_SetMessageBoxOptions(quint8 options);
    void slot_ReqMessageBoxText();
    void slot_SetMessageBoxText(const QString &text);
    void slot_ReqAdvertisementBoxOptions();
    void slot_SetAdvertisementBoxOptions(quint8 options);
    void slot_ReqAdvertisementBoxText();
    void slot_SetAdvertisementBoxText(const QString &text);
    void slot_ReqForUIFeatureEnable(quint8 item);
    void slot_SetUIFeatureEnable(quint8 item, bool enable);
    void slot_ReqForUIThemeColor();
    void slot_SetUIThemeColor(quint8 red, quint8 green, quint8 blue);
    void slot_ReqForUILayoutRows();
    void slot_SetUILayoutRows(quint8 rows);
    void slot_ReqForUILayoutColumns();
    void slot_SetUILayoutColumns(quint8 columns);
    void slot_ReqForScreenSaverTouchToBegin();
    void slot_SetScreenSaverTouchToBegin(const QString &text);
    void slot_ReqCustomerCareNotificationTimeout();
    // Minutes in 16 bits, up to 65535; customerCareTimeoutSet() takes 32 bits, so passing the
    // value on loses nothing.
    void slot_SetCustomerCareNotificationTimeout(quint16 minutes);
    void slot_ReqRegionalSettingsLanguage();
    void slot_SetRegionalSettingsLanguage(char first, char second);
    void slot_ReqRegionalSettingsTimeFormat();
    void slot_SetRegionalSettingsTimeFormat(bool hour24);
    void slot_ReqRegionalSettingsUnits();
    void slot_SetRegionalSettingsUnits(bool metric);
    // The year has 8 bits and cannot hold a full year such as 2024, so it has to arrive in a short
    // form.
    void slot_SetCurLocTimeDate(quint8 yy, quint8 mm, quint8 dd, quint8 hh, quint8 mi, quint8 ss);
    void slot_ReqWebURL(quint8 item);
    void slot_SetWebURL(quint8 item, const QByteArray &url);
    void slot_ReqForQUELMlinkTemplate();
    void slot_SetQUELMlinkTemplate() {}
    void slot_ReqSetupStatus(bool unused);

signals:
    // Here uchar is the same type as quint8, so connects through member pointers fit slots
    // declared with either name. Connects made from text compare the spelling and would need
    // uchar.
    void sig_StartImport(uchar session, uchar type, uchar modifier);
    void sig_StartExport(uchar session, uchar type, uchar modifier);
    void sig_StartSoftwareUpdate(uchar session);

private:
    void connectEventsAndSettings();
    // Called near the end of init(), just before registerConsoleCommands(), when settings, timers
    // and data files are in place.
    void registerCommandConsole();
    void machineEventFollowUp(quint16 id);
    void runReset(quint8 kind);
    void debugFeature(quint8 feature, bool enable);
    void sendRemoteEnable(quint8 item);
    void sendUIFeature(quint8 item);
    void sendSchedulerEnable(quint8 item);
    void sendSchedulerTimeOfDay(quint8 item);
    void sendServiceInfo(quint8 field);
    void sendWebURL(quint8 item);

    // Up between customerCareTimeoutSet() and the queued slot that follows it. Without it, each
    // reload of the file would be reported to the cloud as a new setting.
    bool m_CustomerCareTimeoutWritten = false;
};

// Built during static initialisation, whose order across source files is not fixed, so
// constructors of other globals must not use it.
extern QuelmLink_c QuelmLink;
