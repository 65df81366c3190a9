#pragma once

#include "QuelmLinkComm.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>

class Settings_c;
class Recipe_c;

// Remote ordering, the machine side of mobile and scanned orders: it
// assembles the order (drink, category, size, options, customer name),
// checks the four-digit dispense code, tells the customer screens when the
// drink may start, and reports a remote machine status to the cloud through
// the link's data layer. GUI thread; the link's control signals reach it
// queued, the received dispense code and sequence number as blocking calls
// from the link's data thread (the GUI thread itself never waits on that
// thread). The answers the data thread asks for itself (enabled, code valid)
// come from atomic copies.
class RemoteCntl_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString invalidDrinkId READ invalidDrinkIdGet CONSTANT)
    Q_PROPERTY(QString customerName READ customerNameGet WRITE customerNameSet NOTIFY sig_RemoteCustomerNameChanged)
    Q_PROPERTY(bool remoteCmdMode READ getRemoteCmdModeEnabled WRITE remoteCmdModeSet NOTIFY sig_RemoteCmdModeChanged)
    Q_PROPERTY(QString selectedDrink READ selectedDrinkGet WRITE selectedDrinkSet NOTIFY sig_SelectedDrinkChanged)
    Q_PROPERTY(ushort selectedDrinkIndex READ getSelectedDrinkIndex NOTIFY sig_SelectedDrinkChanged)
    Q_PROPERTY(ushort selectedDrinkSize READ selectedDrinkSizeGet WRITE selectedDrinkSizeSet NOTIFY sig_SelectedDrinkSizeChanged)
    Q_PROPERTY(ushort selectedDrinkCategory READ selectedDrinkCategoryGet WRITE selectedDrinkCategorySet NOTIFY sig_SelectedDrinkCategoryChanged)
    Q_PROPERTY(bool waitForCupRemoved READ waitForCupRemovedGet WRITE waitForCupRemovedSet NOTIFY sig_WaitForCupRemoved)
    Q_PROPERTY(int remoteDispenseStatus READ remoteDispenseStatusGet NOTIFY sig_RemoteDispenseStatusChanged)
    Q_PROPERTY(bool scanOrderPresent READ scanOrderPresentGet WRITE scanOrderPresentSet NOTIFY sig_ScanOrderPresentChanged)
    Q_PROPERTY(QString linkPath READ getLinkPath WRITE setLinkPath NOTIFY sig_LinkPathChanged)
    Q_PROPERTY(bool qrEnabled READ qrEnableGet NOTIFY sig_QrEnabledChanged)
    Q_PROPERTY(bool showBarcode READ getShowBarcode NOTIFY sig_ShowBarcodeChanged)
    Q_PROPERTY(bool remoteReady READ remoteReadyGet NOTIFY sig_RemoteReadyChanged)
    Q_PROPERTY(bool remoteEnabled READ remoteEnabledGet WRITE remoteEnabledSet NOTIFY sig_RemoteEnabledChanged)
    Q_PROPERTY(bool screenLockoutEnabled READ screenLockoutEnabledGet WRITE screenLockoutEnabledSet NOTIFY sig_ScreenLockoutEnabledChanged)
    Q_PROPERTY(bool scannerAttached READ scannerAttachedGet NOTIFY sig_ScannerAttachedChanged)
    Q_PROPERTY(bool boldEnabled READ boldEnabledGet NOTIFY sig_BoldEnabledChanged)
    Q_PROPERTY(bool leaveRoomEnabled READ leaveRoomEnabledGet NOTIFY sig_LeaveRoomEnabledChanged)
    Q_PROPERTY(bool modified READ modifiedGet NOTIFY sig_ModifiedChanged)
    Q_PROPERTY(ushort dispenseId READ getDispenseId NOTIFY sig_NewDispenseId)
    Q_PROPERTY(int remoteMachineStatus READ getRemoteMachineStatus NOTIFY sig_MachineStatusChange)

public:
    enum enum_RemoteMachineStatus {
        RMS_SYSTEM_UNAVAIL_ERROR = 0,
        RMS_SYSTEM_RECOVERY_HEAT = 1,
        RMS_WAIT_FOR_DRINK_SELECTION = 2,
        RMS_WAIT_FOR_SIZE_SELECTION = 3,
        RMS_WAIT_FOR_VENDING_CARD_SWIPE_SELECTION = 4,
        RMS_WAIT_FOR_VENDING_CHECKOUT_SELECTION = 5,
        RMS_WAIT_FOR_CUP_PLACEMENT = 6,
        RMS_READY_FOR_START_DISPENSE = 7,
        RMS_DISPENSING = 8,
        RMS_CANCEL = 9,
        RMS_RESETTING = 10,
        RMS_WAIT_FOR_CUP_REMOVAL = 11,
        RMS_FINISHED = 12,
        RMS_WAIT_FOR_DISPENSE_ID = 13,
        RMS_INVALID_DISPENSE_ID = 14,
        RMS_SYSTEM_INVALID_DRINK_SIZE_SELECTION = 15,
        RMS_WAIT_FOR_VENDING_GEN_ERROR = 16,
        RMS_INVALID_CONTROL_LEVEL = 253,
        RMS_SETUP_SERVICE_MODE = 254,
        RMS_UNDEFINED = 255
    };
    Q_ENUM(enum_RemoteMachineStatus)
    enum enum_QLDrinkSize {
        RC_DRINK_SIZE_1 = 0,
        RC_DRINK_SIZE_2,
        RC_DRINK_SIZE_3,
        RC_DRINK_SIZE_4,
        RC_DRINK_SIZE_5,
        RC_DRINK_SIZE_MAX,
        RC_DRINK_SIZE_UNDEFINED = 255
    };
    Q_ENUM(enum_QLDrinkSize)
    enum enum_QLDrinkCategory {
        RC_DRINK_CATEGORY_COFFEE = 0,
        RC_DRINK_CATEGORY_ICED_COFFEE,
        RC_DRINK_CATEGORY_MAX,
        RC_DRINK_CATEGORY_UNDEFINED = 255
    };
    Q_ENUM(enum_QLDrinkCategory)
    enum enumRemoteDispenseStatus {
        REMOTE_DISPENSE_STATUS_NO_ORDER = 0,
        REMOTE_DISPENSE_STATUS_PENDING,
        REMOTE_DISPENSE_STATUS_WAITING,
        REMOTE_DISPENSE_STATUS_COUNTDOWN
    };
    Q_ENUM(enumRemoteDispenseStatus)

    // The remote-control subsystem number of the machine-status element.
    static constexpr quint8 REMOTE_SUBSYSTEM = 253;
    static constexpr quint16 NO_SEQUENCE = 0xFFFF;
    static constexpr int exitDelayMs = 30000;
    static constexpr int exitDelayPayingMs = 90000;
    static constexpr int exitShortDelayMs = 2000;
    static constexpr int testPinMs = 60000;
    static constexpr int testPinRecheckMs = 1000;
    static constexpr int statusPeriodMs = 250;
    static constexpr int dataSendStepMs = 3000;
    static constexpr int dataSendRestartMs = 15000;
    // The installation setting of the test PIN (with the keypad codes).
    static QString testPinKey() { return QStringLiteral("AccessCodes/REMOTE_TEST_PIN"); }

    const QByteArray INVALID_GUID;
    const QString DRINK_ID_INVALID = QStringLiteral("DRINK_ID_INVALID");
    const QString keyPrintingQrEnabled = QStringLiteral("QrEnabled");
    const QString keyQRCodePath = QStringLiteral("QRCodePath");
    const QString keyRemoteEnabled = QStringLiteral("OrdevoEnabled");
    const QString keyScreenLockoutEnabled = QStringLiteral("ScreenLockoutEnabled");

    explicit RemoteCntl_c(QObject *parent = nullptr);
    ~RemoteCntl_c() override;

    // Settings, the first dispense id, the console commands.
    void init();
    // The wiring waits for the gateway port's opening (queued: it runs once
    // the event loop runs, after init()). Start-up calls it before the link's
    // threads start; init() makes sure of it.
    void watchLinkOpen();
    // The random source of the dispense id (one 32-bit value a draw);
    // the system-wide generator unless a test sets one.
    void setRandomSource(std::function<quint32()> source) { m_random = std::move(source); }

    // ---- properties
    QString invalidDrinkIdGet() const { return DRINK_ID_INVALID; }
    QString customerNameGet() const { return m_CustomerName; }
    void customerNameSet(const QString &name);
    bool getRemoteCmdModeEnabled() const { return m_RemoteCmdMode; }
    void remoteCmdModeSet(bool mode);
    QString selectedDrinkGet() const { return m_SelectedDrinkId; }
    void selectedDrinkSet(const QString &id);
    ushort getSelectedDrinkIndex() const;
    ushort selectedDrinkSizeGet() const { return m_SelectedDrinkSize; }
    void selectedDrinkSizeSet(ushort size);
    ushort selectedDrinkCategoryGet() const { return m_SelectedDrinkCategory; }
    void selectedDrinkCategorySet(ushort category);
    bool waitForCupRemovedGet() const { return m_WaitForCupRemoved; }
    void waitForCupRemovedSet(bool wait);
    int remoteDispenseStatusGet() const { return m_RemoteDispenseStatus; }
    bool scanOrderPresentGet() const { return m_ScanOrderPresent; }
    void scanOrderPresentSet(bool present);
    QString getLinkPath() const { return m_LinkPath; }
    Q_INVOKABLE void setLinkPath(const QString &path);
    bool qrEnableGet() const;
    bool getShowBarcode() const;
    bool remoteReadyGet() const;
    bool remoteEnabledGet() const { return m_RemoteEnabled; }
    Q_INVOKABLE void remoteEnabledSet(bool enabled);
    bool screenLockoutEnabledGet() const { return m_ScreenLockoutEnabled; }
    Q_INVOKABLE void screenLockoutEnabledSet(bool enabled);
    bool scannerAttachedGet() const { return true; }
    bool boldEnabledGet() const { return m_SelectedBoldEn; }
    bool leaveRoomEnabledGet() const { return m_SelectedLeaveRoomEn; }
    bool modifiedGet() const;
    ushort getDispenseId() const;
    int getRemoteMachineStatus() const { return m_RemoteMachineStatus; }
    quint16 selectedSeqGet() const { return m_SelectedSeq; }
    QByteArray machineGuidGet() const { return m_MachineGUID; }
    bool testPinEnabledGet() const { return m_TestPINEnabled; }
    bool orderPaidGet() const { return m_OrderPaid; }
    bool dispenseCodeInvalidEntryGet() const { return m_DispenseCodeInValidEntry; }
    bool dispenseDrinkSizeInvalidEntryGet() const { return m_DispenseDrinkSizeInValidEntry; }
    quint8 dispenseIdAttemptsGet() const { return m_DispenseIdAttempts; }
    bool wiredGet() const { return m_Wired; }
    Settings_c *settingsStore() const { return m_RemoteCntlSettings; }

    // Runs `call` in this service's thread: at once there, else queued while
    // the calling thread waits. The wait ends without the call when the
    // program quits, so the GUI thread (which waits for the link's threads
    // on quitting) never waits on a thread that waits on it.
    bool runInServiceThread(const std::function<void()> &call);

    // ---- the link data thread's questions (any thread, no waiting)
    bool remoteEnabledAnyThread() const { return m_RemoteEnabledAtomic; }
    bool dispenseIdValidAnyThread(quint16 code) const;

    // ---- operations
    // No code is valid before the first draw (nor a test PIN not configured).
    bool dispenseIdValid(quint16 code) const { return dispenseIdValidAnyThread(code); }
    void testPinEnableSet(bool enable);
    void setMachineGUID(const QByteArray &guid, quint8 seqNum);
    Q_INVOKABLE bool validateControlDrinkAndSizeAvailable(const QString &drinkId, quint8 size);
    bool validateControlDrinkAndSizeAvailable(quint16 index, quint8 size);
    void processControlDrinkIndexCmd(const QString &recipeId);
    void externalRecipeScanned(const QString &recipeId, quint8 size, bool bold, bool leaveRoom);
    void vendTransactionInProgress(bool inProgress) { m_VendTransactionInProgress = inProgress; }
    void vendErrorReset() { m_VendError = false; }
    void setRemoteDispenseStatus(int status);
    void setRemoteMachineStatus(int status);
    bool remoteModeTimerRunning() const { return mptr_TmrExitRemoteModeDelay->isActive(); }
    int remoteModeTimerInterval() const { return mptr_TmrExitRemoteModeDelay->interval(); }
    QTimer *pinTimer() const { return mptr_TmrPINTimerTimeout; }
    QTimer *dataSendTimer() const { return mptr_TmrSendData; }
    bool dataSendActive() const { return m_SendRemoteControlDataSendActive; }

    Q_INVOKABLE void saveModified();
    Q_INVOKABLE void discardModified();
    Q_INVOKABLE void remoteModeReset();
    Q_INVOKABLE void resetRemoteModeTimer();
    Q_INVOKABLE void qrEnable(bool enable);
    Q_INVOKABLE void resetDrinkSelections();

public slots:
    void slot_init();
    void slot_ProcessControlEnable(uchar mode);
    void slot_ProcessControlDrinkCategoryCmd(uchar category);
    void slot_ProcessControlDrinkIndexCmd(uchar index);
    void slot_ProcessControlDrinkSizeCmd(uchar size);
    void slot_setBoldEnabled(bool enable);
    void slot_setLeaveRoomEnabled(bool enable);
    void slot_setRxDispenseId(ushort code);
    void slot_setRxDispenseSeq(ushort seq);
    void slot_ProcessControlStartCmd(ushort code);
    void slot_ProcessControlStopCmd();
    void slot_ProcessControlReset();
    void slot_ControlMsgAck(bool ack, ushort elementId, uchar reason);
    void slot_SetOrderPaid(bool paid);
    void slot_ConnectionChanged(QuelmLinkComm_c::enum_CM_Type state);
    void slot_RemoteModeTimeoutSet(int ms);
    void slot_RemoteModeDelayedExit();
    void slot_RemoteModeExit();
    void slot_MachineStatusTimer();
    void slot_SendRemoteMachineStatus(uchar subSys);
    void slot_StartDelaySendRemoteCntlData();
    void slot_SendRemoteCntlDataTimer();
    void slot_SetRemoteCustomerName(const QString &name);
    void slot_SendRemoteCustomerName();
    void slot_LoggerCloudStatusChanged();
    void slot_UpdateAllReadyForUse();
    void slot_ScannedRecipeOrder(const QString &text);
    void slot_SaveModified();
    void slot_TestPINTimerEnable(bool enable);
    void slot_PINTimerTimeout();
    void slot_ModifiersAndCodeDrinkChange();
    void slot_ModifiersAndCodeSizeChange();

signals:
    void sig_RemoteCustomerNameChanged();
    void sig_RemoteCmdModeChanged();
    void sig_SelectedDrinkChanged();
    void sig_SelectedDrinkSizeChanged();
    void sig_SelectedDrinkCategoryChanged();
    void sig_WaitForCupRemoved();
    void sig_RemoteDispenseStatusChanged();
    void sig_ScanOrderPresentChanged();
    void sig_LinkPathChanged();
    void sig_QrEnabledChanged();
    void sig_ShowBarcodeChanged();
    void sig_RemoteReadyChanged();
    void sig_RemoteEnabledChanged();
    void sig_ScreenLockoutEnabledChanged();
    void sig_ScannerAttachedChanged();
    void sig_BoldEnabledChanged();
    void sig_LeaveRoomEnabledChanged();
    void sig_ModifiedChanged();
    void sig_NewDispenseId();
    void sig_MachineStatusChange();

    void sig_InvalidCodeEntered();
    void sig_InvalidDrinkSizeEntered();
    void sig_SelectedDrinkStartMsg();
    void sig_SelectedDrinkStopMsg();
    void sig_SelectedDrinkResetMsg();
    void sig_remoteRecipeCmdRx();
    void sig_MachineGUIDChanged();
    void sig_GenSettingChange();
    void sig_TestPINTimerEnable(bool enable);

    // The data send sequence.
    void sig_SendRemoteEnableAll();
    void sig_SendRemoteCntlDataReqRecipeCount();
    void sig_SendRemoteCntlDataReqRecipeNameAll();
    void sig_SendRemoteCntlDataReqRecipeUserSelectionAvailableAll();
    void sig_SendRemoteCntlDataReqRecipeUserSelectionAllSizesAvailableAll();
    void sig_SendRemoteCntlDataReqRecipeUserSelectionStatusAll();
    void sig_SendRemoteCntlDataReqRecipePricesAll();
    void sig_SendRemoteCntlDataReqSizeLabelsHotAll();
    void sig_SendRemoteCntlDataReqBoldOptionsAll();
    void sig_SendRemoteCntlDataReqLeaveRoomOptionsAll();
    void sig_SendRemoteCntlDataReqRecipeIcedAll();
    void sig_SendRemoteCntlDataReqRecipeCategoryAll();
    void sig_SendRemoteCntlDataRequestForVendingEnable();
    void sig_SendRemoteCntlDataRequestForVendingInstalled();
    void sig_SendRemoteCntlDataReqRecipeCaloriesAll();
    void sig_SendRemoteCntlDataReqRecipeSizeVolumeLabelAll();
    void sig_SendRemoteCntlDataReqSizeLabelsIcedAll();
    void sig_SendRemoteCntlDataReqProductCategoryAll();
    // A recipe's link-order readiness changed (the link application sends
    // its user-selection status).
    void sig_RecipeUserSelectionStatusChanged(quint8 index);

private:
    void createNewDispenseId();
    void dispenseIdAttemptsInc();
    void dispenseIdAttemptsReset() { m_DispenseIdAttempts = 0; }
    void selectDrink(const QString &id);
    void selectCategory(ushort category);
    void selectSize(ushort size);
    void applyDrinkCommand(Recipe_c *recipe);
    // A stop or reset: the cup no longer awaited, the selections reset, the
    // short exit delay.
    void endOrderSoon();
    bool payingReader() const;
    void registerConsoleCommands();
    void consoleOrder(quint8 drink, quint8 size, bool bold, bool leaveRoom, bool halfCode);
    void readCachedSettings();
    int evaluateStatus();

    bool m_RemoteCmdMode = false;
    QTimer m_TmrMachineStatus;
    QString m_SelectedDrinkId = DRINK_ID_INVALID;
    bool m_SelectedBoldEn = false;
    bool m_SelectedLeaveRoomEn = false;
    quint16 m_SelectedCode = 0;
    quint16 m_SelectedSeq = NO_SEQUENCE;
    quint16 m_SelectedDrinkSize = RC_DRINK_SIZE_UNDEFINED;
    quint16 m_SelectedDrinkCategory = RC_DRINK_CATEGORY_UNDEFINED;
    bool m_DispenseCodeInValidEntry = false;
    bool m_DispenseDrinkSizeInValidEntry = false;
    bool m_OrderPaid = false;
    bool m_VendTransactionInProgress = false;
    bool m_VendError = false;
    bool m_WaitForCupRemoved = false;
    bool m_ScanOrderPresent = false;
    bool m_DispensingStarted = false;
    bool m_DispenseFinishedSent = false;
    Settings_c *m_RemoteCntlSettings = nullptr;
    bool m_RemoteEnabled = false;
    bool m_ScreenLockoutEnabled = false;
    int m_RemoteMachineStatus = RMS_UNDEFINED;
    QString m_CustomerName;
    QString m_LinkPath;
    QTimer *mptr_TmrExitRemoteModeDelay = nullptr;
    quint8 m_DispenseIdAttempts = 0;
    int m_RemoteDispenseStatus = REMOTE_DISPENSE_STATUS_NO_ORDER;
    QByteArray m_MachineGUID = INVALID_GUID;
    // 0 until the first draw: no code is valid before one is drawn.
    quint16 m_DispenseId = 0;
    QTimer *mptr_TmrSendData = nullptr;
    QTimer *mptr_TmrPINTimerTimeout = nullptr;
    bool m_TestPINEnabled = false;
    bool m_SendRemoteControlDataSendActive = false;
    quint8 m_SendRemoteControlDataSendId = 0;

    // Copies for the link data thread's questions.
    std::atomic<bool> m_RemoteEnabledAtomic{false};
    std::atomic<int> m_ValidCodeAtomic{-1};
    // The test PIN from the installation settings; -1 when none is set.
    int m_TestPin = -1;
    bool m_Wired = false;
    std::atomic<bool> m_Closing{false};
    bool m_FirstCloudConnection = true;
    std::function<quint32()> m_random;
    // Status evaluation state.
    QList<bool> m_ReadyMemory;
    quint16 m_Cntr = 0;
    quint16 m_LongCntr = 0;
    void publishValidCode();
};

extern RemoteCntl_c RemoteCntl;
