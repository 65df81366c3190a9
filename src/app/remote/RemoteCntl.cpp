/*
 * Holds the state of remote ordering: whether it is enabled, which code an order must carry, what
 * drink and size are selected and whether the test PIN is in force. init() loads the settings,
 * draws a first code if ordering is on, and arranges for slot_init() to run when the link port
 * opens; that connects the link's commands to the slots and starts the status timer. Setters
 * announce changes by signal, and changed recipes, products or size labels lead to a delayed data
 * send. The valid code is also kept as a separate copy that other threads can compare against.
 */
#include "RemoteCntl.h"

#include "ControlBoard.h"
#include "CustomizeUI.h"
#include "Installation.h"
#include "Password.h"
#include "ProductController.h"
#include "QRCode.h"
#include "QuelmLinkData.h"
#include "QuelmLogging.h"
#include "Recipe.h"
#include "RecipeController.h"
#include "Settings.h"
#include "TestMessage.h"
#include "Vending.h"

#include <QDebug>
#include <QRandomGenerator64>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <memory>

RemoteCntl_c RemoteCntl;

RemoteCntl_c::RemoteCntl_c(QObject *parent)
    : QObject(parent)
{
    mptr_TmrExitRemoteModeDelay = new QTimer(this);
    mptr_TmrExitRemoteModeDelay->setSingleShot(true);
    connect(mptr_TmrExitRemoteModeDelay, &QTimer::timeout, this, [this] {
        qCDebug(quelm::log_mobile_control).noquote() << "RemoteCntl_c::mptr_TmrExitRemoteModeDelay timeout";
        slot_RemoteModeExit();
    });
    // Just the period is set here; slot_init() starts the timer once the link is wired.
    m_TmrMachineStatus.setInterval(statusPeriodMs);
    connect(&m_TmrMachineStatus, &QTimer::timeout, this, &RemoteCntl_c::slot_MachineStatusTimer);
    // Random numbers come through a replaceable function, so createNewDispenseId() does not depend
    // on one generator.
    m_random = [] { return QRandomGenerator64::global()->generate(); };
}

RemoteCntl_c::~RemoteCntl_c() = default;

void RemoteCntl_c::init()
{
    // A repeated init() starts with a fresh settings object; deleting the old one also drops its
    // connections.
    delete m_RemoteCntlSettings;
    m_RemoteCntlSettings = new Settings_c(true, this);
    m_RemoteCntlSettings->loadSettings(QStringLiteral("MachineSettings_RemoteCntlSettings"), QString());
    const struct {
        QString key;
        QVariant fallback;
    } keys[] = {{keyRemoteEnabled, false}, {keyScreenLockoutEnabled, false}, {keyQRCodePath, QStringLiteral("https://order.quelm.example/app")}};
    {
        // The keys a new unit lacks, written in one save.
        Settings_c::Batch batch(*m_RemoteCntlSettings);
        for (const auto &k : keys) {
            // Existing values are left alone, so a unit keeps its choices when a new key is
            // introduced.
            if (!m_RemoteCntlSettings->exists(k.key)) {
                m_RemoteCntlSettings->setValue(k.key, k.fallback);
                m_RemoteCntlSettings->saveModified(false);
            }
        }
    }
    // Read after the missing keys were written, and before createNewDispenseId(), which looks at
    // the enabled flag.
    readCachedSettings();
    connect(m_RemoteCntlSettings, &Settings_c::sigModifiedChanged, this, &RemoteCntl_c::sig_ModifiedChanged, Qt::UniqueConnection);
    // The test PIN is an installation setting beside the keypad codes: never
    // a constant of the program, never logged.
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    // Anything but exactly four digits gives -1, which means that no test PIN is configured. The
    // PIN is kept as a number, so "0042" becomes 42 and "123" becomes -1.
    const QString pin = Installation_c::value(testPinKey()).toString().trimmed();
    m_TestPin = fourDigits.match(pin).hasMatch() ? pin.toInt() : -1;
    createNewDispenseId();
    registerConsoleCommands();
    watchLinkOpen();
    // The flag lets a thread waiting in runInServiceThread() give up when the event loop is about
    // to end.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_Closing = true; });
}

void RemoteCntl_c::readCachedSettings()
{
    m_RemoteEnabled = m_RemoteCntlSettings->getValue(keyRemoteEnabled, 0).toBool();
    // The copy must follow the plain flag wherever that changes; remoteEnabledSet() updates both
    // as well.
    m_RemoteEnabledAtomic = m_RemoteEnabled;
    m_ScreenLockoutEnabled = m_RemoteCntlSettings->getValue(keyScreenLockoutEnabled, 0).toBool();
    m_LinkPath = m_RemoteCntlSettings->getValue(keyQRCodePath, QStringLiteral("https://order.quelm.example/app")).toString();
}

void RemoteCntl_c::slot_init()
{
    // The port can open more than once, and a second pass would double the connections and leave a
    // second set of timers running.
    if (m_Wired)
        return;
    m_Wired = true;
    QuelmLinkData_c *data = &QuelmLinkData;
    connect(data, &QuelmLinkData_c::sig_ReqMachineStatus, this, &RemoteCntl_c::slot_SendRemoteMachineStatus);
    connect(data, &QuelmLinkData_c::sig_SetRemoteCustomerName, this, &RemoteCntl_c::slot_SetRemoteCustomerName);
    connect(data, &QuelmLinkData_c::sig_ReqRemoteCustomerName, this, &RemoteCntl_c::slot_SendRemoteCustomerName);
    connect(data, &QuelmLinkData_c::sig_ProcessControlEnable, this, &RemoteCntl_c::slot_ProcessControlEnable);
    connect(data, &QuelmLinkData_c::sig_ProcessControlStopCmd, this, &RemoteCntl_c::slot_ProcessControlStopCmd);
    connect(data, &QuelmLinkData_c::sig_ProcessControlReset, this, &RemoteCntl_c::slot_ProcessControlReset);
    connect(data, &QuelmLinkData_c::sig_ProcessControlDrinkIdCmd, this, &RemoteCntl_c::slot_ProcessControlDrinkIndexCmd);
    connect(data, &QuelmLinkData_c::sig_ProcessControlDrinkSizeCmd, this, &RemoteCntl_c::slot_ProcessControlDrinkSizeCmd);
    connect(data, &QuelmLinkData_c::sig_setBoldEnabled, this, &RemoteCntl_c::slot_setBoldEnabled);
    connect(data, &QuelmLinkData_c::sig_setLeaveRoomEnabled, this, &RemoteCntl_c::slot_setLeaveRoomEnabled);
    // The code and sequence number: the start handler reads back the
    // ready-for-start flag they set, so the data thread waits for them. In
    // the GUI thread (a console order) they run at once.
    connect(data, &QuelmLinkData_c::sig_setRxDispenseId, this,
            [this](quint16 code) { runInServiceThread([this, code] { slot_setRxDispenseId(code); }); }, Qt::DirectConnection);
    connect(data, &QuelmLinkData_c::sig_setRxDispenseSeq, this,
            [this](quint16 seq) { runInServiceThread([this, seq] { slot_setRxDispenseSeq(seq); }); }, Qt::DirectConnection);
    connect(data, &QuelmLinkData_c::sig_ProcessControlStartCmd, this, &RemoteCntl_c::slot_ProcessControlStartCmd);
    connect(data, &QuelmLinkData_c::sig_ControlMsgAck, this, &RemoteCntl_c::slot_ControlMsgAck);
    connect(data, &QuelmLinkData_c::sig_SetOrderPaid, this, &RemoteCntl_c::slot_SetOrderPaid);
    connect(data, &QuelmLinkData_c::sig_ProcessReqForRemoteData, this, &RemoteCntl_c::slot_StartDelaySendRemoteCntlData);
    connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_ConnectionChanged, this, &RemoteCntl_c::slot_ConnectionChanged);
    // Queued, as are the next ones, so the send is prepared from the event loop and not in the
    // middle of the controller's own change.
    connect(&RecipeController, &RecipeController_c::sig_RecipeSettingsChanged, this, &RemoteCntl_c::slot_StartDelaySendRemoteCntlData,
            Qt::QueuedConnection);
    connect(&RecipeController, &RecipeController_c::sig_Recipedeleted, this, &RemoteCntl_c::slot_StartDelaySendRemoteCntlData,
            Qt::QueuedConnection);
    connect(&RecipeController, &RecipeController_c::sig_SortOrderSet, this, &RemoteCntl_c::slot_StartDelaySendRemoteCntlData,
            Qt::QueuedConnection);
    connect(&ProductController, &ProductController_c::sig_ProductSettingsChanged, this,
            &RemoteCntl_c::slot_StartDelaySendRemoteCntlData, Qt::QueuedConnection);
    connect(&CustomizeUI, &CustomizeUI_c::sig_SizeLabelsLineChanged, this, &RemoteCntl_c::slot_StartDelaySendRemoteCntlData,
            Qt::QueuedConnection);
    connect(&Vending, &Vending_c::sig_EnabledChanged, this, &RemoteCntl_c::slot_StartDelaySendRemoteCntlData, Qt::QueuedConnection);
    connect(&RecipeController, &RecipeController_c::recipeModelChanged, this, &RemoteCntl_c::slot_UpdateAllReadyForUse);
    connect(&QRCode, &QRCode_c::sig_ScannedRecipeOrder, this, &RemoteCntl_c::slot_ScannedRecipeOrder);
    connect(&ControlBoard, &ControlBoard_c::signalReadyStatusUpdate, this, &RemoteCntl_c::slot_MachineStatusTimer);
    // The object listens to its own selection signals, so a new drink or size reaches these
    // handlers whichever caller set it.
    connect(this, &RemoteCntl_c::sig_SelectedDrinkChanged, this, &RemoteCntl_c::slot_ModifiersAndCodeDrinkChange);
    connect(this, &RemoteCntl_c::sig_SelectedDrinkSizeChanged, this, &RemoteCntl_c::slot_ModifiersAndCodeSizeChange);
    connect(this, &RemoteCntl_c::sig_TestPINTimerEnable, this, &RemoteCntl_c::slot_TestPINTimerEnable, Qt::QueuedConnection);
    connect(this, &RemoteCntl_c::sig_RemoteEnabledChanged, this, &RemoteCntl_c::sig_RemoteReadyChanged);
    // getShowBarcode() is worked out from these values and has no stored state, so a change of any
    // of them must announce it again. One remoteEnabledSet() call announces it three times:
    // through the QR signal, the enabled signal and the ready signal chained to it.
    for (auto signal : {&RemoteCntl_c::sig_RemoteEnabledChanged, &RemoteCntl_c::sig_QrEnabledChanged, &RemoteCntl_c::sig_MachineGUIDChanged,
                        &RemoteCntl_c::sig_LinkPathChanged, &RemoteCntl_c::sig_ScannerAttachedChanged, &RemoteCntl_c::sig_RemoteReadyChanged,
                        &RemoteCntl_c::sig_RemoteCmdModeChanged})
        connect(this, signal, this, &RemoteCntl_c::sig_ShowBarcodeChanged);
    // This timer and the PIN timer do not exist before the wiring, which is why the PIN timer's
    // slots test their pointer.
    mptr_TmrSendData = new QTimer(this);
    connect(mptr_TmrSendData, &QTimer::timeout, this, &RemoteCntl_c::slot_SendRemoteCntlDataTimer);
    mptr_TmrPINTimerTimeout = new QTimer(this);
    mptr_TmrPINTimerTimeout->setSingleShot(true);
    connect(mptr_TmrPINTimerTimeout, &QTimer::timeout, this, &RemoteCntl_c::slot_PINTimerTimeout);
    m_TmrMachineStatus.start();
    // A cloud that came up before the wiring: its first-connection send now.
    if (m_FirstCloudConnection && m_RemoteEnabled && QuelmLinkData_c::linkState().cloudConnected)
        slot_LoggerCloudStatusChanged();
}

bool RemoteCntl_c::runInServiceThread(const std::function<void()> &call)
{
    // In the object's own thread the call must run directly: the queued call could not start while
    // this thread waits for it.
    if (QThread::currentThread() == thread()) {
        call();
        return true;
    }
    // Shared with the queued function, which may still run after the waiting thread has given up.
    // A semaphore on this stack would then be gone when it is released. The call itself is copied
    // into the function for the same reason.
    auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(this, [call, done] {
        call();
        done->release();
    }, Qt::QueuedConnection);
    // The wait is cut into 50 ms slices so that a shutdown is noticed. A false result means the
    // call was not seen to finish; it may not have run.
    while (!done->tryAcquire(1, 50)) {
        if (m_Closing || QCoreApplication::closingDown())
            return false;
    }
    return true;
}

// The wiring runs once, at the port's first opening (it opens again after
// a lost device).
// Not made at construction: the transport is another global.
void RemoteCntl_c::watchLinkOpen()
{
    // Unique, so a repeated init() adds no second connection. Queued, so the wiring runs from this
    // object's event loop and not inside the transport's opening.
    connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_QuelmlinkOpen, this, &RemoteCntl_c::slot_init,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

// ---- properties

void RemoteCntl_c::customerNameSet(const QString &name)
{
    // An unchanged value ends here without a signal, as in the setters below, so a listener that
    // writes the value back does not cause a loop.
    if (name == m_CustomerName)
        return;
    m_CustomerName = name;
    emit sig_RemoteCustomerNameChanged();
}

void RemoteCntl_c::remoteCmdModeSet(bool mode)
{
    if (mode == m_RemoteCmdMode)
        return;
    m_RemoteCmdMode = mode;
    emit sig_RemoteCmdModeChanged();
}

void RemoteCntl_c::selectedDrinkSet(const QString &id)
{
    if (id == m_SelectedDrinkId)
        return;
    m_SelectedDrinkId = id;
    emit sig_SelectedDrinkChanged();
}

ushort RemoteCntl_c::getSelectedDrinkIndex() const
{
    // Without a selection the index is 255. Otherwise the lookup result is cut to 16 bits, so a
    // result of -1 would read as 65535 and not as 255.
    if (m_SelectedDrinkId == DRINK_ID_INVALID)
        return 255;
    return ushort(quint16(RecipeController.recipeIndexFromId(m_SelectedDrinkId)));
}

void RemoteCntl_c::selectedDrinkSizeSet(ushort size)
{
    if (size == m_SelectedDrinkSize)
        return;
    m_SelectedDrinkSize = size;
    emit sig_SelectedDrinkSizeChanged();
}

void RemoteCntl_c::selectedDrinkCategorySet(ushort category)
{
    if (category == m_SelectedDrinkCategory)
        return;
    m_SelectedDrinkCategory = category;
    emit sig_SelectedDrinkCategoryChanged();
}

void RemoteCntl_c::waitForCupRemovedSet(bool wait)
{
    if (wait == m_WaitForCupRemoved)
        return;
    m_WaitForCupRemoved = wait;
    emit sig_WaitForCupRemoved();
}

void RemoteCntl_c::scanOrderPresentSet(bool present)
{
    if (present == m_ScanOrderPresent)
        return;
    m_ScanOrderPresent = present;
    emit sig_ScanOrderPresentChanged();
}

// False until init() has made the settings object.
bool RemoteCntl_c::modifiedGet() const { return m_RemoteCntlSettings && m_RemoteCntlSettings->getModified(); }

// ---- settings

void RemoteCntl_c::remoteEnabledSet(bool enabled)
{
    if (enabled == m_RemoteEnabled)
        return;
    // The flag is set before the calls below because createNewDispenseId() reads it to decide
    // whether a code is drawn.
    m_RemoteEnabled = enabled;
    m_RemoteEnabledAtomic = enabled;
    if (m_RemoteCntlSettings)
        m_RemoteCntlSettings->setValue(keyRemoteEnabled, enabled);
    // The QR setting follows the remote switch in both directions.
    qrEnable(enabled);
    createNewDispenseId();
    emit sig_RemoteEnabledChanged();
    // Assets, event and data are sent on switching on only, after the new code and the enabled
    // signal.
    if (enabled) {
        QuelmLinkData.SendAllAssets();
        QuelmLinkData.SendSystemAPIEvent(20001);
        slot_StartDelaySendRemoteCntlData();
    }
}

void RemoteCntl_c::screenLockoutEnabledSet(bool enabled)
{
    if (enabled == m_ScreenLockoutEnabled)
        return;
    m_ScreenLockoutEnabled = enabled;
    if (m_RemoteCntlSettings)
        m_RemoteCntlSettings->setValue(keyScreenLockoutEnabled, enabled);
    emit sig_ScreenLockoutEnabledChanged();
}

void RemoteCntl_c::qrEnable(bool enable)
{
    // Stored as the text "true" or "false", and qrEnableGet() compares with exactly "true"; both
    // must change together. There is no test for an unchanged value, so the signal goes out on
    // every call.
    if (m_RemoteCntlSettings)
        m_RemoteCntlSettings->setValue(keyPrintingQrEnabled, enable ? QStringLiteral("true") : QStringLiteral("false"));
    emit sig_QrEnabledChanged();
}

bool RemoteCntl_c::qrEnableGet() const
{
    if (!m_RemoteCntlSettings)
        return false;
    return m_RemoteCntlSettings->getValue(keyPrintingQrEnabled, QStringLiteral("false")).toString() == QLatin1String("true");
}

void RemoteCntl_c::setLinkPath(const QString &path)
{
    if (path == m_LinkPath)
        return;
    m_LinkPath = path;
    if (m_RemoteCntlSettings)
        m_RemoteCntlSettings->setValue(keyQRCodePath, path);
    emit sig_LinkPathChanged();
}

bool RemoteCntl_c::remoteReadyGet() const
{
    const QuelmLinkData_c::struct_LinkState link = QuelmLinkData_c::linkState();
    // One snapshot of the link state is used for both tests, so they describe the same moment.
    return m_RemoteEnabled && link.enabled && link.connected;
}

bool RemoteCntl_c::getShowBarcode() const
{
    // A scanner or a ready link is enough. With a scanner attached the barcode shows even while
    // the link is down, but not during remote command mode or with an empty path.
    return m_RemoteEnabled && qrEnableGet() && !m_LinkPath.isEmpty() && !m_RemoteCmdMode && (scannerAttachedGet() || remoteReadyGet());
}

void RemoteCntl_c::saveModified()
{
    // With nothing modified there is neither a save nor a signal.
    if (!m_RemoteCntlSettings || !m_RemoteCntlSettings->getModified())
        return;
    m_RemoteCntlSettings->saveModified(false);
    emit sig_GenSettingChange();
}

void RemoteCntl_c::slot_SaveModified() { saveModified(); }

void RemoteCntl_c::discardModified()
{
    if (!m_RemoteCntlSettings || !m_RemoteCntlSettings->getModified())
        return;
    m_RemoteCntlSettings->discardModified();
    // The members are copies of the settings, so they must be read again after the discard. The
    // signals follow without comparing old and new values, and their listeners then read the
    // restored ones.
    readCachedSettings();
    emit sig_RemoteEnabledChanged();
    emit sig_ScreenLockoutEnabledChanged();
    emit sig_LinkPathChanged();
}

// ---- dispense id and test PIN

void RemoteCntl_c::createNewDispenseId()
{
    // With both the QR setting and remote ordering off no code is drawn, and the previous one
    // stays as it was.
    if (!qrEnableGet() && !m_RemoteEnabled)
        return;
    const quint64 r = quint32(m_random());
    // Scales the 32-bit random number to four digits without a leading zero: 0 gives 1000,
    // 2147483648 gives 5500 and the largest value gives 9999. The product needs 64 bits, since
    // 4294967295 times 9000 does not fit in 32.
    m_DispenseId = quint16(1000 + (r * 9000) / (quint64(1) << 32));
    // Published before the signal, so a listener that checks the new code finds it valid.
    publishValidCode();
    emit sig_NewDispenseId();
    qCDebug(quelm::log_mobile_code).noquote() << "RemoteCntl_c::createNewDispenseId" << m_DispenseId;
}

void RemoteCntl_c::publishValidCode()
{
    // The test PIN replaces the drawn code while it is enabled. A dispense id below 1000 means
    // none was drawn yet, which gives -1. This must be called after each change of either value,
    // or the check would go on with the old code.
    const int code = m_TestPINEnabled ? m_TestPin : (m_DispenseId >= 1000 ? int(m_DispenseId) : -1);
    m_ValidCodeAtomic = code;
}

ushort RemoteCntl_c::getDispenseId() const
{
    // The same choice as in publishValidCode(), for display and for console orders. A PIN of
    // "0042" comes back as 42.
    if (m_TestPINEnabled && m_TestPin >= 0)
        return ushort(m_TestPin);
    return m_DispenseId;
}

bool RemoteCntl_c::dispenseIdValidAnyThread(quint16 code) const
{
    // Taken once into a local, so both tests use one value even if another thread publishes a new
    // code in between. A value of -1 matches no code, not even 0.
    const int valid = m_ValidCodeAtomic;
    return valid >= 0 && int(code) == valid;
}

void RemoteCntl_c::dispenseIdAttemptsInc()
{
    ++m_DispenseIdAttempts;
    // Two calls leave the code in place; the third asks for a new one and starts the count again.
    if (m_DispenseIdAttempts > 2) {
        qCDebug(quelm::log_mobile_control).noquote()
            << "RemoteCntl_c::dispenseIdAttemptsInc attempts at dispesne id code exceeded, creating new";
        createNewDispenseId();
        m_DispenseIdAttempts = 0;
    }
}

void RemoteCntl_c::testPinEnableSet(bool enable)
{
    // On only with the keypad's permission and a configured PIN.
    if (enable && (!Password.get4DigitTestPinEnabled() || m_TestPin < 0))
        return;
    // Switching off gets here without the checks, so the PIN can be withdrawn even when the
    // keypad's permission has gone.
    m_TestPINEnabled = enable;
    publishValidCode();
    emit sig_TestPINTimerEnable(enable);
    emit sig_NewDispenseId();
}

void RemoteCntl_c::slot_TestPINTimerEnable(bool enable)
{
    if (!mptr_TmrPINTimerTimeout)
        return;
    // Starting a running timer restarts it, so enabling the PIN again gives it the full period.
    if (enable)
        mptr_TmrPINTimerTimeout->start(testPinMs);
    else
        mptr_TmrPINTimerTimeout->stop();
}

void RemoteCntl_c::slot_PINTimerTimeout()
{
    // A PIN is not withdrawn in the middle of remote command mode. The timer is set to the recheck
    // period instead, and the PIN goes at the first expiry outside that mode.
    if (m_RemoteCmdMode && mptr_TmrPINTimerTimeout)
        mptr_TmrPINTimerTimeout->start(testPinRecheckMs);
    else
        testPinEnableSet(false);
}

// ---- GUID, customer name

void RemoteCntl_c::setMachineGUID(const QByteArray &guid, quint8 seqNum)
{
    qCDebug(quelm::log_mobile_control).noquote() << "setMachineGUID" << guid.toHex();
    if (guid != m_MachineGUID) {
        m_MachineGUID = guid;
        emit sig_MachineGUIDChanged();
    }
    // Sent even for an unchanged GUID, so the sender gets its sequence number back: 7 gives event
    // 30007, and the range is 30000 to 30255.
    QuelmLinkData.SendSystemAPIEvent(quint16(30000 + seqNum));
}

void RemoteCntl_c::slot_LoggerCloudStatusChanged()
{
    if (!m_RemoteEnabled)
        return;
    const QuelmLinkData_c::struct_LinkState link = QuelmLinkData_c::linkState();
    // With the cloud down the event is still sent as long as no valid GUID has arrived; once there
    // is one, a lost connection is passed over.
    if (!link.cloudConnected && m_MachineGUID != INVALID_GUID)
        return;
    QuelmLinkData.SendSystemAPIEvent(20001);
    // The first connection's data send waits for the wiring (its timer).
    if (link.cloudConnected && m_FirstCloudConnection && m_Wired) {
        // Cleared before the sends, so later reconnections send the event alone. Before the wiring
        // the flag stays set, and slot_init() calls this slot again to make up for it.
        m_FirstCloudConnection = false;
        slot_StartDelaySendRemoteCntlData();
        slot_SendRemoteMachineStatus(REMOTE_SUBSYSTEM);
    }
}

void RemoteCntl_c::slot_SetRemoteCustomerName(const QString &name)
{
    // Unlike customerNameSet(), a name from the link is announced even when it equals the current
    // one.
    m_CustomerName = name;
    emit sig_RemoteCustomerNameChanged();
}

void RemoteCntl_c::slot_SendRemoteCustomerName() { QuelmLinkData.SendCustomerName(m_CustomerName); }

void RemoteCntl_c::slot_UpdateAllReadyForUse()
{
    if (!m_RemoteEnabled)
        return;
    for (Recipe_c *recipe : RecipeController.recipeListUI())
        recipe->readyForUseUpdate(recipe);
}

// ---- console

void RemoteCntl_c::registerConsoleCommands()
{
    // Static, so the commands are registered once in the process even if init() runs again.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    auto *console = quelm::test_message();
    console->registerCommand(QStringLiteral("^remote control enable$"), [](const QString &) { QuelmLinkData.controlLevelSet(4); });
    console->registerCommand(QStringLiteral("^remote control disable$"), [](const QString &) { QuelmLinkData.controlLevelSet(0); });
    console->registerCommand(QStringLiteral("^remote control order$"), [this](const QString &) { consoleOrder(1, 1, true, true, false); });
    console->registerCommand(QStringLiteral("^remote control order iced$"),
                             [this](const QString &) { consoleOrder(3, 0, false, false, false); });
    console->registerCommand(QStringLiteral("^remote control order invalid code$"),
                             [this](const QString &) { consoleOrder(2, 2, false, false, true); });
    console->registerCommand(QStringLiteral("^remote control order invalid selection$"),
                             [this](const QString &) { consoleOrder(255, 255, false, false, false); });
    console->registerCommand(QStringLiteral("^remote control order invalid all$"),
                             [this](const QString &) { consoleOrder(255, 255, false, false, true); });
}

// Plays an order through the same slots the link's commands use. The start comes last, because the
// selection, the options and the sequence number must be set when it runs.
void RemoteCntl_c::consoleOrder(quint8 drink, quint8 size, bool bold, bool leaveRoom, bool halfCode)
{
    slot_ProcessControlDrinkIndexCmd(drink);
    slot_ProcessControlDrinkSizeCmd(size);
    slot_setBoldEnabled(bold);
    slot_setLeaveRoomEnabled(leaveRoom);
    slot_setRxDispenseSeq(NO_SEQUENCE);
    // Half the code serves as a wrong one: 5000 becomes 2500, and a drawn code of 1000 to 9999
    // cannot equal its half. Otherwise the code in force is used, which is the test PIN while that
    // is enabled.
    slot_ProcessControlStartCmd(halfCode ? ushort(getDispenseId() >> 1) : getDispenseId());
}
