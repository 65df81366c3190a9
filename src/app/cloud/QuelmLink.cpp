/*
 * Keeps the link's enabled switch, identity texts and status, and holds QML, the settings store,
 * the event registry and the cloud layer in step with them. A received value enters through a
 * slot_Rx slot, crosses to the GUI thread in serve(), lands in a member and is announced by that
 * member's changed signal. Changes of the enabled, connected or cloud flag are followed by
 * publishFlags(), which refreshes the atomics. signalConnects() creates the settings store, so it
 * has to run before any setter that writes to it; init() then adds default keys, timers, chimes
 * and console commands.
 */
#include "QuelmLink.h"

#include "AppPaths.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "QRCode.h"
#include "QuelmLinkDispatcher.h"
#include "QuelmLogging.h"
#include "RecipeController.h"
#include "Settings.h"
#include "TestMessage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaEnum>
#include <QSettings>
#include <QThread>

#include <cstdio>

namespace {

// Stands for an identity text the gateway has not reported. wifiQrCodeAvailableGet() compares the
// serial number with it, so it must stay a text that no real serial number can have.
const QString kNoValue = QStringLiteral("--");
const QString kSettingsFile = QStringLiteral("MachineSettings_QuelmLinkSettings");
const QString kKeyEnabled = QStringLiteral("ENABLED");
const QString kKeyCustomerCare = QStringLiteral("CustomerCareNotificationTime");
const QString kKeyActivation = QStringLiteral("ActivationDateTime");
const QString kKeyLog = QStringLiteral("LogEnabled");
const QString kWifiImage = QStringLiteral("QUELMlinkWifiQRCode.bmp");

// A function and not a constant like the texts above: those are built before main, when no
// translator is installed yet, so a constant would keep the untranslated text.
QString notActivated()
{
    return QCoreApplication::translate("QuelmLink_c", "Not Activated");
}

} // namespace

// After the texts above: they are built first.
QuelmLink_c QuelmLink;

// The dispatcher is created here as a child, so it lives in this object's thread and is there when
// signalConnects() ties its stop slot to the application's end.
QuelmLink_c::QuelmLink_c(QObject *parent)
    : QObject(parent)
    , m_LoggerVersion(kNoValue)
    , m_LoggerSerNum(kNoValue)
    , m_LoggerRev(kNoValue)
    , m_LoggerMACAddressEthernet(kNoValue)
    , m_LoggerMACAddressWifi(kNoValue)
    , m_LoggerMACAddressCellular(kNoValue)
    , m_LoggerProdId(kNoValue)
    , m_LoggerModel(kNoValue)
    , m_Dispatcher(new QuelmLinkDispatcher_c(this))
{
    // Queued connections carry their arguments as metatypes, and the connection state comes from
    // another thread that way. Registering in the constructor puts this ahead of every connect in
    // signalConnects(); the names have to match the spelling used in the signals.
    qRegisterMetaType<QuelmLinkData_c::struct_LoggerStatus>("QuelmLinkData_c::struct_LoggerStatus");
    qRegisterMetaType<QuelmLinkComm_c::enum_CM_Type>("QuelmLinkComm_c::enum_CM_Type");
}

QuelmLink_c::~QuelmLink_c() = default;

// ---- start-up

void QuelmLink_c::signalConnects()
{
    // A second run would double each connection, so every received value would be handled twice
    // and the settings store created again.
    if (m_signalsConnected)
        return;
    m_signalsConnected = true;
    // The global lives in the thread that made it (the GUI thread) before
    // main ran; the dispatcher follows it.
    QuelmLinkData_c *d = &QuelmLinkData;
    // With the automatic type these slots would be queued to the GUI thread, and the data thread
    // would go on to the next frame before the current one was dealt with.
    const auto direct = Qt::DirectConnection;
    connect(d, &QuelmLinkData_c::sig_RxLoggerVersion, this, &QuelmLink_c::slot_RxLoggerVersion, direct);
    connect(d, &QuelmLinkData_c::sig_RxLoggerSerialNumber, this, &QuelmLink_c::slot_RxLoggerSerialNumber, direct);
    connect(d, &QuelmLinkData_c::sig_RxProtocolRevision, this, &QuelmLink_c::slot_RxProtocolRevision, direct);
    connect(d, &QuelmLinkData_c::sig_RxLoggerProductID, this, &QuelmLink_c::slot_RxLoggerProductID, direct);
    connect(d, &QuelmLinkData_c::sig_RxLoggerModelID, this, &QuelmLink_c::slot_RxLoggerModelID, direct);
    connect(d, &QuelmLinkData_c::sig_RxLoggerStatus, this, &QuelmLink_c::slot_RxLoggerStatus, direct);
    connect(d, &QuelmLinkData_c::sig_RxLoggerMACAddressEthernet, this, &QuelmLink_c::slot_RxLoggerMACAddressEthernet, direct);
    connect(d, &QuelmLinkData_c::sig_RxLoggerMACAddressWifi, this, &QuelmLink_c::slot_RxLoggerMACAddressWifi, direct);
    connect(d, &QuelmLinkData_c::sig_RxLoggerMACAddressCellular, this, &QuelmLink_c::slot_RxLoggerMACAddressCellular, direct);
    // The file-transfer side's status (729) and the setup status (331).
    connect(d, &QuelmLinkData_c::sig_RxFTLoggerStatus, this, &QuelmLink_c::slot_RxFTLoggerStatus, direct);
    connect(d, &QuelmLinkData_c::sig_RxSetupStatus, this, &QuelmLink_c::slot_RxSetupStatus, direct);
    connect(d, &QuelmLinkData_c::sig_ReqForGroupEventActivation, this, &QuelmLink_c::slot_ReqForGroupEventActivation, direct);
    // Served requests and writes.
    connect(d, &QuelmLinkData_c::sig_ReqRecipeCount, this, &QuelmLink_c::slot_ReqRecipeCount, direct);
    connect(d, &QuelmLinkData_c::sig_ReqRecipeNameLine1, this, &QuelmLink_c::slot_ReqRecipeNameLine1, direct);
    connect(d, &QuelmLinkData_c::sig_ReqProductName, this, &QuelmLink_c::slot_ReqProductName, direct);
    connect(d, &QuelmLinkData_c::sig_ReqRecipeCalories, this, &QuelmLink_c::slot_ReqRecipeCalories, direct);
    connect(d, &QuelmLinkData_c::sig_SetRecipeCalories, this, &QuelmLink_c::slot_SetRecipeCalories, direct);
    connect(d, &QuelmLinkData_c::sig_AllAssetsSent, this, &QuelmLink_c::slot_AllAssetsSent, direct);
    // Recipe, product, recipe-grid and machine-state data.
    connectRecipeElements();
    connectProductElements();
    connectMachineStateElements();
    // Events, alarms, remote commands and the settings of the other owners.
    connectEventsAndSettings();
    // The connection (the transport's thread: queued here).
    connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_ConnectionChanged, this, &QuelmLink_c::slot_ConnectionChanged);
    // The settings notice to the cloud (runs in the data thread).
    connect(this, &QuelmLink_c::sig_SendGenSettingsUpdate, d, &QuelmLinkData_c::slot_SendGenSettingsUpdate);
    connect(&RecipeController, &RecipeController_c::sig_RecipeSettingsChanged, this, &QuelmLink_c::slot_RecipeSettingsChanged,
            Qt::QueuedConnection);
    // Queued because the slot may call saveModified(), which reloads the settings and emits this
    // same signal again. A direct connection would nest the second run inside the first.
    connect(this, &QuelmLink_c::sig_CustomerCareTimeoutChanged, this, &QuelmLink_c::slot_CustomerCareTimeoutChanged,
            Qt::QueuedConnection);
    // The Wi-Fi image follows the serial number and the connection.
    connect(this, &QuelmLink_c::sig_LoggerSerNumChanged, this, &QuelmLink_c::sig_WifiSetupImageChanged, direct);
    connect(this, &QuelmLink_c::sig_ConnectedChanged, this, &QuelmLink_c::sig_WifiSetupImageChanged, direct);
    // Quitting: no data-thread caller waits on the GUI thread any more.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, m_Dispatcher, &QuelmLinkDispatcher_c::stop, direct);

    // Owned by this object. The pointer also serves as a mark: init() calls signalConnects()
    // itself when it is still null, and modifiedGet() answers false until then.
    m_QuelmLinkSettings = new Settings_c(true, this);
    m_QuelmLinkSettings->loadSettings(kSettingsFile, QString());
    // On a unit without the key the link starts switched off, and the key is written at once. The
    // other default keys wait for init(), but the enabled flag is already needed here.
    if (!m_QuelmLinkSettings->exists(kKeyEnabled)) {
        m_QuelmLinkSettings->setValue(kKeyEnabled, false);
        m_QuelmLinkSettings->saveModified();
    }
    // Read after the default is in place and published right away, because the atomics start as
    // false and the other threads see nothing else until publishFlags() has run.
    m_Enabled = m_QuelmLinkSettings->getValue(kKeyEnabled, 0).toBool();
    m_loggingEnabled = m_QuelmLinkSettings->getValue(kKeyLog, 0).toBool();
    publishFlags();
    // Copied into a local so the lambda carries the value itself. The call may run later in the
    // transport's thread, which must not read the plain member.
    const bool log = m_loggingEnabled;
    QMetaObject::invokeMethod(&QuelmLinkComm, [log] { QuelmLinkComm.loggingEnabledSet(log); }, Qt::AutoConnection);
}

void QuelmLink_c::init()
{
    // Guards the timers, chimes and console commands below against being connected or registered a
    // second time.
    if (m_initialised)
        return;
    m_initialised = true;
    // The one model with a gateway id of its own. linkModelId() gives the undefined id for any
    // model that is not in this map.
    ModelIDMap.insert(Model_c::MODEL_Q47_QUELM_208V, QuelmLinkData_c::QL_MODEL_ID_Q47_QUELM);
    const QMetaEnum models = QMetaEnum::fromType<Model_c::enum_ModelId>();
    // Reports every model in the range that lacks an entry, so a model added to the enumeration
    // without a line above shows up in the log. It changes nothing else.
    for (quint32 m = Model_c::MODEL_UNDEFINED; m <= Model_c::MODEL_Z26_QUELM_208V; ++m) {
        if (!ModelIDMap.contains(Model_c::enum_ModelId(m)))
            qDebug().noquote() << "QuelmLink_c::init WARNING ModelIDMap is MISSING MODEL-------> " << models.valueToKey(int(m));
    }
    buildProductList();
    // Everything below dereferences the settings store, so the connections are made up now if the
    // caller has not done it.
    if (!m_QuelmLinkSettings)
        signalConnects();
    // Writes a key just when it is absent, so a value the user has stored survives each start.
    auto byDefault = [this](const QString &key, const QVariant &value) {
        if (m_QuelmLinkSettings->exists(key))
            return;
        m_QuelmLinkSettings->setValue(key, value);
        m_QuelmLinkSettings->saveModified();
    };
    {
        // The keys a new unit lacks, written in one save.
        Settings_c::Batch batch(*m_QuelmLinkSettings);
        byDefault(kKeyCustomerCare, CUSTOMER_CARE_DEFAULT_MINUTES);
        // Stored empty on purpose: loadSettings() below finds the empty text and replaces it with
        // the translated "Not Activated".
        byDefault(kKeyActivation, QString());
        byDefault(kKeyLog, false);
    }

    // sig_OpenPort has two sources: this delay after start or reload, and enabledSet(true), which
    // does not wait. It is connected before loadSettings(), which starts the delay.
    connect(this, &QuelmLink_c::sig_OpenPort, &QuelmLinkComm, &QuelmLinkComm_c::slot_open);
    m_TmrOpenPortDelay.setSingleShot(true);
    connect(&m_TmrOpenPortDelay, &QTimer::timeout, this, &QuelmLink_c::sig_OpenPort);
    loadSettings();

    connect(&m_TmrStatus, &QTimer::timeout, this, &QuelmLink_c::slot_StatusReq);
    m_TmrStatus.start(STATUS_POLL_MS);
    // Switching the link off or changing the log flag just marks a save as pending; this timer
    // writes it, so several quick changes end in one write.
    connect(&m_TmrActivationSave, &QTimer::timeout, this, &QuelmLink_c::slot_ActivationSave);
    m_TmrActivationSave.start(ACTIVATION_SAVE_MS);
    // Names the chime that slot_HourlyPushSend is connected to on the next line. The two have to
    // change together, or hourlyPushOnHourlyChime() reports the wrong one.
    m_HourlyOnHourly = true;
    connect(&DateTime, &DateTime_c::sig_HourlyChime, this, &QuelmLink_c::slot_HourlyPushSend);
    connect(&DateTime, &DateTime_c::sig_MinuteChime, this, &QuelmLink_c::slot_DailyPushSendCheck);

    // Both files are INI stores owned by this object, and their pointers are null until this
    // point. Code that uses them therefore depends on init() having run.
    const QString folder = AppPaths.machineDataWorkingGet(false);
    m_DayPartDataPathFileName = folder + QStringLiteral("DayPartData.dat");
    m_DayPartData = new QSettings(m_DayPartDataPathFileName, QSettings::IniFormat, this);
    m_StatusDataPathFileName = folder + QStringLiteral("StatusData.dat");
    m_StatusData = new QSettings(m_StatusDataPathFileName, QSettings::IniFormat, this);

    connect(this, &QuelmLink_c::sig_LoggerCloudStatusChanged, this, &QuelmLink_c::slot_LoggerCloudStatusChanged);
    registerCommandConsole();
    registerConsoleCommands();
}

void QuelmLink_c::loadSettings()
{
    // The flag itself is not read here: signalConnects(), enabledSet() and discardModified() set
    // it. The signal just makes QML read it again after a reload.
    emit sig_EnabledChanged();
    m_CustomerCareTimeoutMinutes = m_QuelmLinkSettings->getValue(kKeyCustomerCare, 0).toUInt();
    emit sig_CustomerCareTimeoutChanged();
    m_ActivationDateTime = m_QuelmLinkSettings->getValue(kKeyActivation, 0).toString();
    // An empty text or "0" counts as never activated. saveModified() calls this function again
    // after writing, and that inner run finds the stored "Not Activated" text, skips this block
    // and ends the recursion after one level.
    if (m_ActivationDateTime.isEmpty() || m_ActivationDateTime == QLatin1String("0")) {
        m_ActivationDateTime = notActivated();
        m_QuelmLinkSettings->setValue(kKeyActivation, m_ActivationDateTime);
        saveModified();
    }
    emit sig_ActivationDateTimeChanged();
    emit sig_LoggingEnabledChanged();
    // The registry gets the off value while the link is disabled, but the member keeps the real
    // minutes, so enabling later can bring them back without reading the file.
    EventManager.customerCareTimeoutSet(m_Enabled ? m_CustomerCareTimeoutMinutes : EventManager_c::CUSTOMER_CARE_TIMEOUT_OFF);
    // Starting a running timer restarts it, so every reload, also one after a save or a discard,
    // puts the port opening back to the full delay.
    m_TmrOpenPortDelay.start(OPEN_PORT_DELAY);
    qDebug().noquote() << "m_TmrOpenPortDelay.start(OPEN_PORT_DELAY)" << OPEN_PORT_DELAY;
}

void QuelmLink_c::saveModified()
{
    // Nothing to write means no reload either, so a call without changes neither emits signals nor
    // restarts the port delay.
    if (!m_QuelmLinkSettings || !m_QuelmLinkSettings->getModified())
        return;
    m_QuelmLinkSettings->saveModified();
    // Reads everything back after the write, so the members and QML show what the store now holds.
    loadSettings();
    emit sig_ModifiedChanged();
}

void QuelmLink_c::discardModified()
{
    if (!m_QuelmLinkSettings || !m_QuelmLinkSettings->getModified())
        return;
    m_QuelmLinkSettings->discardModified();
    // The enabled flag follows the stored value again (a discarded switch
    // would otherwise stay in effect while the file says otherwise).
    const bool stored = m_QuelmLinkSettings->getValue(kKeyEnabled, 0).toBool();
    if (stored != m_Enabled) {
        m_Enabled = stored;
        publishFlags();
    }
    // Brings the customer care time and the activation text back from the store; the enabled flag
    // was handled above because loadSettings() leaves it alone.
    loadSettings();
    emit sig_ModifiedChanged();
}

bool QuelmLink_c::modifiedGet() const
{
    return m_QuelmLinkSettings && m_QuelmLinkSettings->getModified();
}

void QuelmLink_c::slot_ActivationSave()
{
    // The timer fires all the time; without a pending change the tick ends here and the file is
    // left alone.
    if (!m_ActivationSavePending)
        return;
    m_ActivationSavePending = false;
    qDebug().noquote() << " QuelmLink_c::slot_ActivationSave()";
    QuelmLink.saveModified();
}

// ---- enabling, customer care, log

void QuelmLink_c::enabledSet(bool enabled)
{
    // Setting the current state again must not renew the activation time or send another
    // activation event.
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    // Published before any signal goes out, so a listener that leads another thread to ask
    // enabledNow() gets the new state.
    publishFlags();
    m_QuelmLinkSettings->setValue(kKeyEnabled, enabled);
    emit sig_EnabledChanged();
    emit sig_ModifiedChanged();
    if (enabled) {
        EventManager.customerCareTimeoutSet(m_CustomerCareTimeoutMinutes);
        emit sig_OpenPort();
        // Local time as text; this string is both stored and shown, and is not parsed again here.
        m_ActivationDateTime = DateTime.getCurrentTime().toString(Qt::TextDate);
    } else {
        EventManager.customerCareTimeoutSet(EventManager_c::CUSTOMER_CARE_TIMEOUT_OFF);
        // Leaves the write to slot_ActivationSave(), at most one tick of its timer later.
        m_ActivationSavePending = true;
        m_ActivationDateTime = notActivated();
    }
    // Stored in both cases, so the file's activation text and its enabled key describe the same
    // switch.
    m_QuelmLinkSettings->setValue(kKeyActivation, m_ActivationDateTime);
    emit sig_ActivationDateTimeChanged();
    if (enabled)
        EventManager.issueMachineEventOn(DRAVEL_EVENT_ID_QUELMLINK_ACTIVATE);
    else
        EventManager.issueMachineEventOff(DRAVEL_EVENT_ID_QUELMLINK_ACTIVATE);
    // Tells the cloud side last, when the flag, the registry and the event already agree.
    QuelmLinkData.SendGroupEventActivation(m_Enabled);
}

void QuelmLink_c::customerCareTimeoutSet(quint32 timeMinutes)
{
    qDebug().noquote() << "QuelmLink_c::customerCareTimeoutSet(quint32 timeMinutes) --- " << timeMinutes;
    if (timeMinutes == m_CustomerCareTimeoutMinutes)
        return;
    m_CustomerCareTimeoutMinutes = timeMinutes;
    // Marks the change as a new value and not a reload, since loadSettings() emits the same
    // signal. slot_CustomerCareTimeoutChanged() reads the mark to decide whether the cloud is
    // told.
    m_CustomerCareTimeoutWritten = true;
    m_QuelmLinkSettings->setValue(kKeyCustomerCare, timeMinutes);
    m_QuelmLinkSettings->sync();
    emit sig_CustomerCareTimeoutChanged();
}

void QuelmLink_c::slot_CustomerCareTimeoutChanged()
{
    // The registry has the new time while the link is enabled (off while
    // disabled). A new time (not a reload of the file) is told to the cloud
    // and kept.
    EventManager.customerCareTimeoutSet(m_Enabled ? m_CustomerCareTimeoutMinutes : EventManager_c::CUSTOMER_CARE_TIMEOUT_OFF);
    if (!m_CustomerCareTimeoutWritten)
        return;
    // Cleared before saveModified(), whose reload emits the changed signal again. That second,
    // queued run finds the mark down and stops above, so the cloud gets one notice: set 45,
    // notice, save, reload, second run ends.
    m_CustomerCareTimeoutWritten = false;
    emit sig_SendGenSettingsUpdate();
    saveModified();
}

void QuelmLink_c::loggingEnabledSet(bool enabled)
{
    if (enabled == m_loggingEnabled)
        return;
    m_loggingEnabled = enabled;
    m_QuelmLinkSettings->setValue(kKeyLog, enabled);
    m_ActivationSavePending = true;
    emit sig_LoggingEnabledChanged();
    // Runs at once if the transport lives in the calling thread and is queued to its thread
    // otherwise, so the transport's flag is written in its own thread.
    QMetaObject::invokeMethod(&QuelmLinkComm, [enabled] { QuelmLinkComm.loggingEnabledSet(enabled); }, Qt::AutoConnection);
    qDebug().noquote() << "QuelmLink_c::loggingEnabledSet - " << (enabled ? "true" : "false");
}

void QuelmLink_c::slot_GenSettingsChanged()
{
    // While the link is off the cloud is not told of settings changes.
    if (!m_Enabled)
        return;
    emit sig_SendGenSettingsUpdate();
    std::fputs("Settings Change \n", stdout);
    std::fflush(stdout);
}

// ---- the flags other threads read

void QuelmLink_c::publishFlags()
{
    // The plain members belong to the GUI thread; these copies are for the others. Code that
    // changes one of the three sources has to call this afterwards, or other threads go on seeing
    // the old value.
    m_EnabledAtomic = m_Enabled;
    m_ConnectedAtomic = m_Connected;
    m_CloudAtomic = m_LoggerStatus.CloudConnect;
}

QuelmLinkData_c::struct_LinkState QuelmLink_c::linkState() const
{
    QuelmLinkData_c::struct_LinkState state;
    state.enabled = m_EnabledAtomic;
    state.connected = m_ConnectedAtomic;
    state.cloudConnected = m_CloudAtomic;
    // Clamped before the narrowing: 300 recipes are reported as 255, where a bare cast to 8 bits
    // would give 44.
    state.recipeCount = quint8(qMin<quint32>(getRecipeCount(), 255));
    state.recipeIdCount = quint16(RecipeController.recipeIds().size());
    return state;
}

void QuelmLink_c::serve(const std::function<void()> &work)
{
    m_Dispatcher->run(work);
}

// ---- identity and status

bool QuelmLink_c::setText(QString &member, const QString &value)
{
    // The result tells the callers whether to emit, which keeps QML bindings quiet when the
    // gateway repeats the same identity.
    if (member == value)
        return false;
    member = value;
    return true;
}

void QuelmLink_c::loggerVersionSet(const QString &v)
{
    if (setText(m_LoggerVersion, v))
        emit sig_LoggerVerChanged();
}

void QuelmLink_c::loggerSerNumSet(const QString &v)
{
    if (setText(m_LoggerSerNum, v))
        emit sig_LoggerSerNumChanged();
}

void QuelmLink_c::loggerProtocolRevSet(const QString &v)
{
    if (setText(m_LoggerRev, v))
        emit sig_LoggerRevChanged();
}

void QuelmLink_c::loggerProdIdSet(const QString &v)
{
    if (setText(m_LoggerProdId, v))
        emit sig_LoggerProdIdChanged();
}

void QuelmLink_c::loggerModelIdSet(const QString &v)
{
    if (setText(m_LoggerModel, v))
        emit sig_LoggerModelChanged();
}

void QuelmLink_c::loggerSetupStatusSet(bool v)
{
    if (v == m_SetupStatus)
        return;
    m_SetupStatus = v;
    emit sig_SetupStatusChanged();
}

void QuelmLink_c::loggerMACAddressEthernetSet(const QString &v)
{
    if (setText(m_LoggerMACAddressEthernet, v))
        emit sig_LoggerMACAddressEthernetChanged();
}

void QuelmLink_c::loggerMACAddressWifiSet(const QString &v)
{
    if (setText(m_LoggerMACAddressWifi, v))
        emit sig_LoggerMACAddressWifiChanged();
}

void QuelmLink_c::loggerMACAddressCellularSet(const QString &v)
{
    if (setText(m_LoggerMACAddressCellular, v))
        emit sig_LoggerMACAddressCellularChanged();
}

void QuelmLink_c::connectedSet(bool connected)
{
    if (connected == m_Connected)
        return;
    m_Connected = connected;
    publishFlags();
    emit sig_ConnectedChanged();
}

void QuelmLink_c::slot_RxLoggerVersion(const QString &text)
{
    serve([this, text] { loggerVersionSet(text); });
}

void QuelmLink_c::slot_RxLoggerSerialNumber(const QString &text)
{
    serve([this, text] { applySerialNumber(text); });
}

void QuelmLink_c::applySerialNumber(const QString &text)
{
    // A repeated serial number stops here, so the image is not drawn again for the same text.
    if (text == m_LoggerSerNum)
        return;
    // Stored before the check below, because wifiQrCodeAvailableGet() looks at this member; the
    // changed signal follows the drawing, so QML is told once the new image has been requested.
    m_LoggerSerNum = text;
    // Without a live link there is no file to draw into: the image is
    // drawn on the next connection instead.
    if (wifiQrCodeAvailableGet())
        renderWifiImage();
    else
        m_WifiImagePending = true;
    emit sig_LoggerSerNumChanged();
}

void QuelmLink_c::renderWifiImage()
{
    const QString file = wifiQRCodeImageGet();
    // No path means no serial number or no connection. The pending mark stays up, so a later
    // connection tries again.
    if (file.isEmpty())
        return;
    m_WifiImagePending = false;
    QRCode.generateCode(m_LoggerSerNum.toUpper(), file, QColor(Qt::black));
}

void QuelmLink_c::slot_RxProtocolRevision(const QString &text)
{
    serve([this, text] { loggerProtocolRevSet(text); });
}

void QuelmLink_c::slot_RxLoggerProductID(quint8 id)
{
    serve([this, id] {
        // Any other id becomes "N/A". The signal goes out even if the text is the same as before.
        m_LoggerProdId = id == QuelmLinkData_c::QL_PROD_ID_GATEWAY ? QStringLiteral("Mesh Systems Gateway") : QStringLiteral("N/A");
        emit sig_LoggerProdIdChanged();
    });
}

void QuelmLink_c::slot_RxLoggerModelID(quint8 id)
{
    serve([this, id] {
        m_LoggerModel = id == 1 ? QStringLiteral("Mesh Systems Gateway Model") : QStringLiteral("N/A");
        emit sig_LoggerModelChanged();
    });
}

void QuelmLink_c::slot_RxLoggerMACAddressEthernet(const QString &text)
{
    serve([this, text] { loggerMACAddressEthernetSet(text); });
}

void QuelmLink_c::slot_RxLoggerMACAddressWifi(const QString &text)
{
    serve([this, text] { loggerMACAddressWifiSet(text); });
}

void QuelmLink_c::slot_RxLoggerMACAddressCellular(const QString &text)
{
    serve([this, text] { loggerMACAddressCellularSet(text); });
}

void QuelmLink_c::slot_RxSetupStatus(bool on)
{
    serve([this, on] { loggerSetupStatusSet(on); });
}

void QuelmLink_c::slot_RxLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &status)
{
    serve([this, status] { applyLoggerStatus(status); });
}

void QuelmLink_c::slot_RxFTLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &status)
{
    serve([this, status] { applyFTLoggerStatus(status); });
}

void QuelmLink_c::setCloudConnect(bool on)
{
    // The order matters: the flag is stored and published first, so the queued check in the data
    // layer already finds the cloud connected. That check is called by its name as text, which the
    // compiler does not verify; renaming the slot there would stop the call with no more than a
    // runtime warning.
    m_LoggerStatus.CloudConnect = on;
    publishFlags();
    emit sig_LoggerCloudStatusChanged();
    // The drink reports that wait go now that the cloud is there (the data
    // layer's own check reads this flag).
    if (on)
        QMetaObject::invokeMethod(&QuelmLinkData, "slot_sendQueuedRecipeDispensesPeridiodicCheck", Qt::QueuedConnection);
    qCDebug(quelm::log_quelmlink_connection).noquote() << "QuelmLink_c::slot_RxLoggerStatus m_LoggerStatus.CloudConnect"
                                                       << (on ? "true" : "false");
}

namespace {

// Takes every field of from that differs; true when one did.
bool takeStatus(QuelmLinkData_c::struct_LoggerStatus &into, const QuelmLinkData_c::struct_LoggerStatus &from)
{
    // A field missing from this comparison would still be copied below, but a change in it alone
    // would not be announced.
    const bool changed = into.CloudConnect != from.CloudConnect || into.CloudRx != from.CloudRx || into.CloudTx != from.CloudTx
                         || into.ErrorCode != from.ErrorCode || into.SignalQuality != from.SignalQuality || into.Type != from.Type;
    into = from;
    return changed;
}

} // namespace

void QuelmLink_c::applyLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &s)
{
    // A change of the cloud connection is stored and told first.
    const bool cloudChanged = s.CloudConnect != m_LoggerStatus.CloudConnect;
    // setCloudConnect() already writes the new value into m_LoggerStatus, so the comparison in
    // takeStatus() no longer sees that difference.
    if (cloudChanged)
        setCloudConnect(s.CloudConnect);
    // takeStatus() stands on the left so that it runs in every case; the other way round, a cloud
    // change would skip copying the remaining fields. If just CloudConnect went from false to
    // true, takeStatus() returns false and cloudChanged still brings the signal.
    if (takeStatus(m_LoggerStatus, s) || cloudChanged)
        emit sig_LoggerStatusChanged();
}

void QuelmLink_c::applyFTLoggerStatus(const QuelmLinkData_c::struct_LoggerStatus &s)
{
    // This status is for display: its cloud flag does not reach the atomics or start the waiting
    // drink reports.
    if (takeStatus(m_FTLoggerStatus, s))
        emit sig_FTLoggerStatusChanged();
}

void QuelmLink_c::slot_ReqForGroupEventActivation()
{
    serve([this] { QuelmLinkData.SendGroupEventActivation(m_Enabled); });
}

QString QuelmLink_c::typeText(QuelmLinkData_c::enum_QuelmLinkGatewayType type)
{
    // These texts are left untranslated because isWifiGet() and isCellularGet() compare against
    // them.
    switch (type) {
    case QuelmLinkData_c::QL_GATEWAY_TYPE_WIFI:
        return QStringLiteral("WIFI");
    case QuelmLinkData_c::QL_GATEWAY_TYPE_CELLULAR:
        return QStringLiteral("CELLULAR");
    case QuelmLinkData_c::QL_GATEWAY_TYPE_WIRED:
        return QStringLiteral("WIRED");
    case QuelmLinkData_c::QL_GATEWAY_TYPE_CONTROL:
        return QStringLiteral("CONTROL");
    case QuelmLinkData_c::QL_GATEWAY_TYPE_SIM:
        return QStringLiteral("SIMULATION");
    default:
        return QStringLiteral("UNDEFINED");
    }
}

QuelmLinkData_c::enum_QuelmLinkModelIds QuelmLink_c::linkModelId(Model_c::enum_ModelId model) const
{
    return ModelIDMap.value(model, QuelmLinkData_c::QL_MODEL_ID_UNDEF);
}

void QuelmLink_c::slot_StatusReq()
{
    if (!m_Connected)
        return;
    QuelmLinkData.SendReqForLoggerStatus();
    QuelmLinkData.SendReqForFTLoggerStatus();
}

void QuelmLink_c::statusRequestSetupMode(bool)
{
    m_TmrStatus.start(STATUS_POLL_MS);
}

void QuelmLink_c::sendLoggerSetupStatus(bool on)
{
    // Guards against sending the same state twice. It compares with the last known state, which
    // the gateway's own reports also change through loggerSetupStatusSet().
    if (on == m_SetupStatus)
        return;
    m_SetupStatus = on;
    QuelmLinkData.SendSetupStatus(on);
    // Asks for the state back after the write; if the report differs, slot_RxSetupStatus()
    // replaces the value assumed above.
    QuelmLinkData.reqSetupStatus();
    emit sig_SetupStatusChanged();
}

void QuelmLink_c::slot_ConnectionChanged(QuelmLinkComm_c::enum_CM_Type state)
{
    // Any kind of connection counts as connected; the kind itself is not kept here.
    if (state != QuelmLinkComm_c::CM_TYPE_NONE) {
        m_Connected = true;
        publishFlags();
        emit sig_ConnectedChanged();
        // A serial number that came before the connection could not be drawn then. m_Connected is
        // set by now, so renderWifiImage() gets a path.
        if (m_WifiImagePending)
            renderWifiImage();
        // Asked at once, so the status does not have to wait for the next poll.
        QuelmLinkData.SendReqForLoggerStatus();
        QuelmLinkData.SendReqForFTLoggerStatus();
        return;
    }
    // The old gateway's values go first, while m_Connected is still true; its own change is
    // announced last.
    resetConnectionData();
    m_Connected = false;
    publishFlags();
    emit sig_ConnectedChanged();
}

void QuelmLink_c::resetConnectionData()
{
    // Signals go out without comparing, so QML reads every value anew even if it was already the
    // placeholder.
    m_LoggerVersion = kNoValue;
    emit sig_LoggerVerChanged();
    m_LoggerSerNum = kNoValue;
    emit sig_LoggerSerNumChanged();
    m_LoggerRev = kNoValue;
    emit sig_LoggerRevChanged();
    m_LoggerProdId = kNoValue;
    emit sig_LoggerProdIdChanged();
    m_LoggerModel = kNoValue;
    emit sig_LoggerModelChanged();
    m_LoggerMACAddressEthernet = kNoValue;
    emit sig_LoggerMACAddressEthernetChanged();
    m_LoggerMACAddressWifi = kNoValue;
    emit sig_LoggerMACAddressWifiChanged();
    m_LoggerMACAddressCellular = kNoValue;
    emit sig_LoggerMACAddressCellularChanged();
    m_LoggerStatus = QuelmLinkData_c::struct_LoggerStatus();
    // Needed because the status just replaced holds the cloud flag that cloudConnectedNow()
    // reports from its atomic copy.
    publishFlags();
    emit sig_LoggerStatusChanged();
    emit sig_LoggerCloudStatusChanged();
    m_FTLoggerStatus = QuelmLinkData_c::struct_LoggerStatus();
    emit sig_FTLoggerStatusChanged();
    m_SetupStatus = false;
    emit sig_SetupStatusChanged();
}

bool QuelmLink_c::wifiQrCodeAvailableGet() const
{
    // Both parts are needed: the image encodes the serial number, and without a connection that
    // number may belong to a gateway that is gone.
    return m_LoggerSerNum != kNoValue && m_Connected;
}

QString QuelmLink_c::wifiQRCodeImageGet() const
{
    return wifiQrCodeAvailableGet() ? AppPaths_c::APP_PATHS_NVM_DATA_PATH + kWifiImage : QString();
}

QString QuelmLink_c::wifiQRCodeImageURLGet() const
{
    return wifiQrCodeAvailableGet() ? AppPaths.nvmRootFolderUrl() + kWifiImage : QString();
}

// ---- console

void QuelmLink_c::registerConsoleCommands()
{
    // Puts the link in the connected state without a gateway. With m_Connected set, the status
    // poll starts sending requests too, and the next received status overwrites the forced cloud
    // flag.
    quelm::test_message()->registerCommand(QStringLiteral("^quelmlink force connect$"), [this](const QString &) {
        m_Connected = true;
        publishFlags();
        emit sig_ConnectedChanged();
        setCloudConnect(true);
    });
    // Clears just the two flags; unlike a real disconnect, the identity texts keep their last
    // values.
    quelm::test_message()->registerCommand(QStringLiteral("^quelmlink force disconnect$"), [this](const QString &) {
        m_Connected = false;
        publishFlags();
        emit sig_ConnectedChanged();
        setCloudConnect(false);
    });
}
