// Connection management and supervision, the asset exchange and the group
// transfers of the I/O board link. Everything here runs in the link thread,
// except the senders that other services call from theirs.

#include "DisplayLink.h"

#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "IdentityText.h"
#include "Model.h"

#include <QDateTime>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimerEvent>

#include <atomic>
#include <cstdio>

namespace {

// The link has been set up once since the port opened (cleared by closeLink).
// Shared by every link object, and a second one may run on another thread
// (the tests make one): atomic.
std::atomic<bool> DispLinkDataInitialized{false};
// What the board's asset items said; they only decide which lines are logged.
bool DispLink_AssetDataProductIDCompatible = false;
bool DispLink_AssetDataProtocolCompatible = false;
// The three verdicts outlive a lost link. Each stays until the next well-formed item of its kind
// arrives, or until the first openLink after a closeLink resets it.
bool DispLink_AssetDataModelIDCompatible = false;

// Null selects the run time of the DateTime service. Atomic because runTime() is also called by
// senders outside the link thread.
std::atomic<quint64 (*)()> runTimeClock{nullptr};

// Sent and received with one data byte, the reason.
constexpr quint16 CONNECTION_MANAGEMENT = 8190;
// Carries three data bytes: the status, then the group number, high byte first.
constexpr quint16 GROUP_MARKER = 8189;
constexpr quint16 MACHINE_EVENT = 8002;

QString nowText()
{
    // The C locale keeps digits and separators the same whatever language the system is set to.
    return QLocale::c().toString(DateTime.getCurrentTime(), QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz"));
}

// "<handler>: Len: n Data[0]: d0", showing only a byte that was received.
void logLengthAndFirstByte(const char *handler, quint8 len, const quint8 *d)
{
    // A QDebug object writes its text when it is destroyed, so the length and the optional byte
    // come out as one line at the end of the function.
    QDebug line = qDebug().nospace().noquote();
    line << handler << ": Len: " << int(len);
    if (len >= 1)
        line << " Data[0]: " << int(d[0]);
}

inline QString text(const quint8 *d, int from, int to)
{
    // The range is half open: from 1 to 5 gives four characters. An equal pair gives an empty
    // text, as with a system version frame that holds only its subsystem byte. Latin-1 turns every
    // byte into exactly one character, so no received byte can fail to decode.
    return to > from ? QString::fromLatin1(reinterpret_cast<const char *>(d + from), to - from) : QString();
}

} // namespace

DisplayLink_c::struct_LinkPeers &DisplayLink_c::peers()
{
    // Built on the first call, so code that runs during static initialisation in another source
    // file can use it without depending on the link order.
    static struct_LinkPeers p;
    return p;
}

namespace {
// Built with the program, so its seams are in the wiring inventory whether
// or not anything has filled them yet.
[[maybe_unused]] const DisplayLink_c::struct_LinkPeers &g_peersAtLoad = DisplayLink_c::peers();
} // namespace

void DisplayLink_c::setRunTimeSourceForTesting(quint64 (*runTimeMs)())
{
    // Passing null returns to the service clock.
    runTimeClock = runTimeMs;
}

bool DisplayLink_c::usesTestClock()
{
    return runTimeClock.load() != nullptr;
}

quint64 DisplayLink_c::runTime() const
{
    // Loaded once into a local: if the source is reset to null between the test and the call, the
    // pointer already tested is still the one called.
    quint64 (*const clock)() = runTimeClock;
    return clock ? clock() : DateTime.runTimeGet();
}

bool DisplayLink_c::demoModeActive()
{
    // A seam that nobody filled counts as "not in demo mode"; calling an empty std::function would
    // throw.
    const auto &source = peers().demoModeActive;
    return source && source();
}

void DisplayLink_c::send(enum_DL_MSG_TYPE type, quint16 id, std::initializer_list<quint8> data)
{
    // The length travels as one byte, so a list may hold at most 255 values. An empty list is
    // valid and gives length 0, as the group requests use it.
    txFormattedMsg(type, id, quint8(data.size()), data.begin());
}

// Text elements of a fixed width: the first width bytes of the UTF-8 text,
// zero bytes after a shorter one.
void DisplayLink_c::sendText(enum_DL_MSG_TYPE type, quint16 id, const QString &value, int width)
{
    // The cut is made on the encoded bytes, not on characters, so the element never exceeds its
    // width.
    QByteArray bytes = value.toUtf8().left(width);
    // After the cut the size is at most width, so the count of zero bytes cannot be negative. A
    // six-character ASCII serial number in a field of 10 gets four zeros.
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    txFormattedMsg(type, id, quint8(width), reinterpret_cast<const quint8 *>(bytes.constData()));
}

// ---------------------------------------------------------------- set-up and supervision

bool DisplayLink_c::openLink()
{
    // True only for the first call after start or after closeLink. A repeated call restarts the
    // two timers but keeps the connection state and the modes, and sends neither INIT nor the
    // power-up event.
    const bool first = !DispLinkDataInitialized;
    if (first) {
        DspLkData.LastAliveTime = 0;
        DspLkData.IO_Connect = false;
        m_IOInTest = false;
        m_IOInBoot = false;
        m_IOInBootUpdater = false;
        emit sig_IOInTestChanged();
        emit sig_IOInBootChanged();
        emit sig_IOInBootUpdaterChanged();
        emit sig_IOConnected_Changed();
        DispLink_AssetDataProductIDCompatible = false;
        DispLink_AssetDataProtocolCompatible = false;
        DispLink_AssetDataModelIDCompatible = false;
        // Sent after the state and verdicts are reset, so whatever the board answers is judged
        // from a clean start.
        sendConnectionManagement(CMR_INIT);
        qDebug() << "Connection Management - Init";
    }
    // The next periodic message is therefore due one full period from now, not at the first tick.
    DspLkData.LastAliveTime = runTime();
    qDebug() << "DateTime.runTimeGet() - " << DspLkData.LastAliveTime;
    // The 3000 ms grace starts now.
    DspLkData.LastIO_Alive = runTime();
    if (first)
        sendMachineEvent(DL_EVENT_POWERUP);
    DispLinkDataInitialized = true;
    return true;
}

void DisplayLink_c::closeLink()
{
    // Nothing else is reset here: connection state and modes keep their values until the next
    // openLink does the full set-up.
    DispLinkDataInitialized = false;
}

void DisplayLink_c::sendConnectionManagement(enum_CMReason reason)
{
    send(DL_MSG_PROTOCOL, CONNECTION_MANAGEMENT, {quint8(reason)});
}

void DisplayLink_c::sendMachineEvent(enum_DSPLKEventType event)
{
    // High byte first: an event number of 0x0102 would travel as 01 02.
    send(DL_MSG_EVENT, MACHINE_EVENT, {quint8(quint16(event) >> 8), quint8(event & 0xFF)});
}

void DisplayLink_c::timerEvent(QTimerEvent *event)
{
    // Other timers of this object also arrive here and must not drive the supervision.
    if (event->timerId() == m_TimerID)
        supervisionTick();
}

// Runs the periodic duties in order: port retry, own alive message, silence check, vending
// time-out. The receive side feeds it through LastIO_Alive and the vending flag, so this is where
// the absence of frames becomes visible.
void DisplayLink_c::supervisionTick()
{
    if (m_portLost)
        retryLostPort();
    const quint64 now = runTime();
    if (now - DspLkData.LastAliveTime >= CONNECTION_MANAGEMENT_PERIOD_MS) {
        // Set to the current time rather than advanced by one period, so a tick that comes late
        // sends one message and not a burst to catch up.
        DspLkData.LastAliveTime = now;
        sendConnectionManagement(CMR_PERIODIC);
    }
    // LastIO_Alive is not touched in this block, so it is entered again at every tick for as long
    // as the silence lasts. IO_Connect separates the work done once per loss from the work
    // repeated each time. A silence of exactly CONNECTION_LOSS_MS does not count as a loss yet.
    if (now - DspLkData.LastIO_Alive > CONNECTION_LOSS_MS) {
        const bool demo = demoModeActive();
        if (DspLkData.IO_Connect) {
            // The link is lost.
            sendMachineEvent(DL_EVENT_COMM_CONNECT_LOST);
            // Cleared before the signal, so a directly connected slot already reads the new state,
            // and so the next tick does not report the same loss again.
            DspLkData.IO_Connect = false;
            emit sig_IOConnected_Changed();
            // A silent board cannot announce the end of its test or boot mode, so the modes are
            // ended here.
            clearModes();
            std::printf("Display Link device lost, Cur: %i, Last: %i\n", int(now), int(DspLkData.LastIO_Alive));
            std::fflush(stdout);
            registryActivate(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR);
            if (QLibraryInfo::isDebugBuild())
                std::printf("Closing Display Link Task \n");
        } else if (!m_AtLeastOneIOAliveReceived && !demo) {
            // Repeated on each tick until a first connection frame arrives. A board that has only
            // announced boot or test mode has set m_AtLeastOneIOAliveReceived without becoming
            // connected, and raises neither this event nor the loss event.
            registryActivate(DRAVEL_EVENT_ID_NO_COMM_ERROR);
        }
        // Demo mode holds back only this report and the no-communication event; the loss of an
        // established link is handled above all the same. IO_Connect is false whenever this point
        // is reached.
        if (!demo)
            emit signalIOAliveStatus(DspLkData.IO_Connect);
    }
    // Vending group time-out.
    if (m_groupVendingTransferActive && now - m_startGroupVendingTime >= VENDING_GROUP_TIMEOUT_MS) {
        // Cleared before the signal so that one transfer times out once. An end or abort marker
        // from the board clears the same flag and thereby stops the timing.
        m_groupVendingTransferActive = false;
        emit signalGroupVendingTransferTimeout();
    }
}

void DisplayLink_c::setMode(std::atomic<bool> &flag, bool on, void (DisplayLink_c::*changed)())
{
    // The flag changes before either signal, so slots that run directly read the new mode.
    flag = on;
    // A call through a pointer to the signal's member function; the caller must pass the signal
    // that belongs to the flag.
    emit(this->*changed)();
    // A mode change also counts as a change of the connection for its listeners, though IO_Connect
    // itself is not altered here.
    emit sig_IOConnected_Changed();
}

// Test, boot and boot-updater mode end (in this order) with their signals.
void DisplayLink_c::clearModes()
{
    // Each flag is tested first because every periodic frame calls this method: with no mode
    // active it must stay silent instead of emitting signals each time.
    if (m_IOInTest)
        setMode(m_IOInTest, false, &DisplayLink_c::sig_IOInTestChanged);
    if (m_IOInBoot)
        setMode(m_IOInBoot, false, &DisplayLink_c::sig_IOInBootChanged);
    if (m_IOInBootUpdater)
        setMode(m_IOInBootUpdater, false, &DisplayLink_c::sig_IOInBootUpdaterChanged);
}

void DisplayLink_c::exchangeAssets(bool sendOwn)
{
    // The display sends its own assets on INIT and on the first periodic frame. When the board
    // enters boot, test or updater mode only the board's assets are asked for. The own group is
    // sent before the request.
    if (sendOwn)
        DispLink_Asset_GroupSend(0, nullptr);
    requestAssetGroup();
}

// Turns the board's one-byte reason into connection state and modes. INIT and PERIODIC can
// establish the connection; the other three reasons only switch a mode on. As a static handler it
// works on the global DisplayLink object.
void DisplayLink_c::DispLink_ProcessConnectionManagement(quint8 len, const quint8 *d)
{
    // A frame of any other length is dropped whole: it neither marks the board as heard nor
    // refreshes the alive time.
    if (len != 1)
        return;
    DisplayLink_c &link = DisplayLink;
    // Set before the reason is looked at, so even an unknown reason proves that a board is there
    // and ends the no-communication event in the supervision.
    link.m_AtLeastOneIOAliveReceived = true;
    switch (d[0]) {
    case CMR_INIT: {
        // Read once up front, because the branches below need the state as it was before this
        // frame.
        const bool connected = link.DspLkData.IO_Connect;
        qDebug() << "DispLink_ProcessConnectionManagement: CMR_INIT connected: " << (connected ? "true" : "false");
        // The lambda holds its own copy of the function, so the queued call does not depend on the
        // seam when it runs later in the GUI thread.
        if (const auto &sink = peers().hvioConnectedStatusSet)
            queueToGuiThread([sink]() { sink(true); });
        // An INIT on a live connection means the board started again before the silence limit was
        // reached. Listeners get the reset signal instead of a connection change, since IO_Connect
        // stays true.
        if (connected) {
            qDebug().noquote() << "DispLink_ProcessConnectionManagement: CMR_INIT - Possible IO Board Reset " << nowText();
            debugWrite(QStringLiteral("DispLink_ProcessConnectionManagement: CMR_INIT - Possible IO Board Reset"));
            emit link.signalResetVerifiedConnection();
        }
        link.exchangeAssets(true);
        // The connection is announced only after the asset exchange has been started.
        if (!connected) {
            link.DspLkData.IO_Connect = true;
            emit link.sig_IOConnected_Changed();
        }
        // Written for every INIT frame, whether it opened the connection or repeated it.
        EventLog.add(DRAVEL_EVENT_ID_IO_INIT_RECEIVED, EventLog_c::TRIGGER_CHANGE, 0, 0,
                     QLocale::c().toString(DateTime.getCurrentTime().time(), QStringLiteral("hh:mm:ss:zzz")),
                     QStringLiteral("N/A"), QStringLiteral("N/A"), QStringLiteral("N/A"));
        break;
    }
    case CMR_PERIODIC:
        // Reached when the board was already running and its INIT was not received here, or when
        // frames resume after a loss. The first periodic frame then does the work of an INIT: both
        // sides' assets are exchanged.
        if (!link.DspLkData.IO_Connect) {
            qDebug().noquote() << "DispLink_ProcessConnectionManagement: Received first CMR_PERIODIC message" << nowText();
            debugWrite(QStringLiteral("DispLink_ProcessConnectionManagement: CMR_PERIODIC First One"));
            link.exchangeAssets(true);
            link.DspLkData.IO_Connect = true;
            emit link.sig_IOConnected_Changed();
        }
        // A periodic frame ends test, boot and updater mode, on the first such frame as on later
        // ones.
        link.clearModes();
        break;
    case CMR_BOOT:
        // The guard limits the asset request and the signals to the first of a run of BOOT frames.
        // IO_Connect is left as it is, so a board that starts in boot mode is known by its mode
        // but not counted as connected.
        if (!link.m_IOInBoot) {
            qDebug().noquote() << "DispLink_ProcessConnectionManagement: Received first CMR_BOOT message" << nowText();
            link.exchangeAssets(false);
            link.setMode(link.m_IOInBoot, true, &DisplayLink_c::sig_IOInBootChanged);
        }
        break;
    case CMR_TEST:
        // The modes are independent flags: entering one does not end another. All of them end
        // together on a periodic frame or a loss.
        if (!link.m_IOInTest) {
            qDebug().noquote() << "DispLink_ProcessConnectionManagement: Received first CMR_TEST message" << nowText();
            link.exchangeAssets(false);
            link.setMode(link.m_IOInTest, true, &DisplayLink_c::sig_IOInTestChanged);
        }
        break;
    case CMR_BOOT_UPDATER:
        if (!link.m_IOInBootUpdater) {
            qDebug().noquote() << "DispLink_ProcessConnectionManagement: Received first CMR_BOOT message" << nowText();
            link.exchangeAssets(false);
            link.setMode(link.m_IOInBootUpdater, true, &DisplayLink_c::sig_IOInBootUpdaterChanged);
        }
        break;
    default:
        break;
    }
    // Boot, test and updater frames keep an existing connection alive, but they do not refresh the
    // time of a board that never connected. For such a board the supervision goes on reporting
    // "not alive".
    if (link.DspLkData.IO_Connect) {
        link.DspLkData.LastIO_Alive = link.runTime();
        registryClearCommEvents();
    }
    // Sent for every one-byte frame, not only on a change, so listeners must accept repeated
    // values.
    emit link.signalIOAliveStatus(link.DspLkData.IO_Connect);
}

// ---------------------------------------------------------------- groups

void DisplayLink_c::startGroupDataTransfer(quint16 group)
{
    // The marker opens a bracket: the items that follow belong to this group until the matching
    // GROUP_END.
    send(DL_MSG_PROTOCOL, GROUP_MARKER, {GROUP_START, quint8(group >> 8), quint8(group & 0xFF)});
}

void DisplayLink_c::endGroupDataTransfer(quint16 group)
{
    send(DL_MSG_PROTOCOL, GROUP_MARKER, {GROUP_END, quint8(group >> 8), quint8(group & 0xFF)});
}

void DisplayLink_c::startGroupVendingDataTransfer()
{
    // Time and flag first: the link thread's tick reads them.
    m_startGroupVendingTime = runTime();
    m_groupVendingTransferActive = true;
    startGroupDataTransfer(GROUP_VENDING);
}

void DisplayLink_c::endGroupVendingDataTransfer()
{
    // The active flag stays set here. The transfer counts as finished when the board sends its own
    // end or abort marker; without one the supervision reports a time-out, measured from the start
    // of the transfer.
    endGroupDataTransfer(GROUP_VENDING);
}

// A group request has no data bytes; the group number itself is used as the element id.
void DisplayLink_c::requestAssetGroup() { send(DL_MSG_REQUEST, GROUP_ASSET, {}); }
void DisplayLink_c::requestBrewTorqueGroup() { send(DL_MSG_REQUEST, GROUP_BREW_TORQUE, {}); }
void DisplayLink_c::requestBrewSensorGroup() { send(DL_MSG_REQUEST, GROUP_BREW_SENSOR, {}); }
void DisplayLink_c::requestBrewDataGroup() { send(DL_MSG_REQUEST, GROUP_BREW_DATA, {}); }
void DisplayLink_c::requestBrewPressureGroup() { send(DL_MSG_REQUEST, GROUP_BREW_PRESSURE, {}); }

void DisplayLink_c::slot_VersionInfoUpdateNeeded()
{
    requestAssetGroup();
}

// Follows the board's group markers. For the four brew groups it tells listeners which kind of
// data is coming and when it stops; for assets and vending it reports completion or abort.
void DisplayLink_c::DispLink_ProcessProtocolGroupReceive(quint8 len, const quint8 *d)
{
    // Status and group number: a shorter marker is ignored.
    if (len < 3)
        return;
    const quint8 status = d[0];
    // High byte first: the bytes 01 2C give 0x012C, which is 300.
    const quint16 group = quint16((d[1] << 8) | d[2]);
    qDebug() << "DispLink_ProcessProtocolGroupReceive: groupStatus: " << int(status) << " elementID" << group;
    DisplayLink_c &link = DisplayLink;
    // Only brew groups switch the receive mode. The start of an asset or vending group is logged
    // and has no further effect.
    if (status == GROUP_START) {
        switch (group) {
        case GROUP_BREW_TORQUE:
            emit link.sig_DataGroupRxModeSet(2);
            break;
        case GROUP_BREW_SENSOR:
            emit link.sig_DataGroupRxModeSet(1);
            break;
        case GROUP_BREW_DATA:
            emit link.sig_DataGroupRxModeSet(4);
            break;
        case GROUP_BREW_PRESSURE:
            emit link.sig_DataGroupRxModeSet(3);
            break;
        default:
            break;
        }
    } else if (status == GROUP_END) {
        switch (group) {
        case GROUP_BREW_TORQUE:
        case GROUP_BREW_SENSOR:
        case GROUP_BREW_DATA:
        case GROUP_BREW_PRESSURE:
            // Mode 0 means no group. It is sent whichever of the four ends, without checking that
            // it is the one that was started.
            emit link.sig_DataGroupRxModeSet(0);
            break;
        case GROUP_ASSET:
            qDebug() << "End of Asset Data Rx Group";
            emit link.sig_AssetGroupRxComplete();
            break;
        case GROUP_VENDING:
            // A regular end only stops the time-out; no signal reports it from here.
            link.m_groupVendingTransferActive = false;
            break;
        default:
            break;
        }
    } else if (status == GROUP_ABORT && group == GROUP_VENDING) {
        // Cleared before the signal, so an aborted transfer is not reported a second time as a
        // time-out.
        link.m_groupVendingTransferActive = false;
        emit link.signalGroupVendingDataTransferAbortReceived();
    }
}

// ---------------------------------------------------------------- the display's assets

void DisplayLink_c::asset_VersionSend()
{
    const auto &source = peers().displayVersion;
    // The field is four bytes wide: with no source set, "11.00" goes out as "11.0".
    sendText(DL_MSG_ASSET_DATA, 8100, source ? source() : QStringLiteral("11.00"), 4);
}

void DisplayLink_c::asset_SerialNumberSend()
{
    sendText(DL_MSG_ASSET_DATA, 8102, Model.serialNumberStringGet(), 10);
}

void DisplayLink_c::asset_ProtocolVerSend()
{
    // The version is split into hundreds and remainder, one byte each: 1203 would travel as 12 and
    // 3. DispLink_ProcessAsset_ProtocolVerReceive joins the board's pair the same way.
    send(DL_MSG_ASSET_DATA, 8106, {quint8(DISPLAY_PROTOCOL_VERSION / 100), quint8(DISPLAY_PROTOCOL_VERSION % 100)});
}

void DisplayLink_c::asset_ProdIDSend()
{
    const auto &source = peers().displayProductId;
    send(DL_MSG_ASSET_DATA, 8107, {source ? source() : quint8(29)});
}

void DisplayLink_c::asset_ModelIDSend()
{
    send(DL_MSG_ASSET_DATA, 8108, {quint8(Model.modelIdGet())});
}

// Both parameters are ignored, which lets exchangeAssets call it with 0 and null.
void DisplayLink_c::DispLink_Asset_GroupSend(quint8, const quint8 *)
{
    DisplayLink_c &link = DisplayLink;
    qDebug() << "DispLink_Asset_GroupSend - start";
    link.startGroupDataTransfer(GROUP_ASSET);
    link.asset_ProtocolVerSend();
    link.asset_VersionSend();
    link.asset_SerialNumberSend();
    link.asset_ModelIDSend();
    link.asset_ProdIDSend();
    link.endGroupDataTransfer(GROUP_ASSET);
    qDebug() << "DispLink_Asset_GroupSend - end";
    // Tells that all items have been handed over for sending; it is no acknowledgement from the
    // board.
    emit link.sig_AssetGroupTxComplete();
}

void DisplayLink_c::DispLink_Asset_VersionSend(quint8, const quint8 *) { DisplayLink.asset_VersionSend(); }
void DisplayLink_c::DispLink_Asset_SerNumSend(quint8, const quint8 *) { DisplayLink.asset_SerialNumberSend(); }
void DisplayLink_c::DispLink_Asset_ProtocolVerSend(quint8, const quint8 *) { DisplayLink.asset_ProtocolVerSend(); }
void DisplayLink_c::DispLink_Asset_ProdIDSend(quint8, const quint8 *) { DisplayLink.asset_ProdIDSend(); }

// ---------------------------------------------------------------- the board's assets
// The version store lives in the GUI thread: its setters are queued there.
// An incompatible board is only logged: boot-mode programming needs the link.


void DisplayLink_c::logCompatibleDevice(const char *handler)
{
    // The items arrive one by one in any order, so each handler asks after its own verdict. The
    // line appears with the item that completes the set, and again for later items while all three
    // verdicts hold.
    if (DispLink_AssetDataProtocolCompatible && DispLink_AssetDataProductIDCompatible && DispLink_AssetDataModelIDCompatible)
        qDebug().noquote() << QString::fromLatin1(handler) + QStringLiteral(": COMPATIBLE DEVICE CONNECTED");
}

void DisplayLink_c::DispLink_ProcessAsset_VersionReceive(quint8 len, const quint8 *d)
{
    QString version = text(d, 0, len);
    // A text that is not accepted is dropped here, so listeners keep the version they had.
    if (!IdentityText_c::accept("I/O board version (8101)", version))
        return;
    qDebug().noquote() << "DispLink_ProcessAsset_VersionReceive: " << version;
    emit DisplayLink.signalIOVersionNumberReceive(version);
}

void DisplayLink_c::DispLink_ProcessAsset_SerNumReceive(quint8 len, const quint8 *d)
{
    QString serial = text(d, 0, len);
    if (!IdentityText_c::accept("I/O board serial number (8103)", serial))
        return;
    // Without a setter the serial number is checked but goes nowhere.
    if (const auto &setter = peers().setIOBoardSerialNum)
        queueToGuiThread([setter, serial]() { setter(serial); });
}

void DisplayLink_c::DispLink_ProcessAsset_ProdIDReceive(quint8 len, const quint8 *d)
{
    logLengthAndFirstByte("DispLink_ProcessAsset_ProdIDReceive", len, d);
    // Any other length leaves the stored id and the last verdict as they were.
    if (len == 1) {
        const quint8 id = d[0];
        // Passed on before the comparison, so the id of an incompatible board is stored as well.
        if (const auto &setter = peers().setIOBoardProductId)
            queueToGuiThread([setter, id]() { setter(id); });
        const auto &expected = peers().ioProductId;
        // Product 30 is expected when no source is set. The display's own default in
        // asset_ProdIDSend is 29, so the two ids differ by design of these defaults.
        if (id != (expected ? expected() : quint8(30))) {
            qDebug() << "DispLink_ProcessAsset_ProdIDReceive: Product ID NOT COMPATIBLE";
            DispLink_AssetDataProductIDCompatible = false;
            return;
        }
        qDebug() << "DispLink_ProcessAsset_ProdIDReceive: Product ID COMPATIBLE";
        DispLink_AssetDataProductIDCompatible = true;
    }
    DisplayLink.logCompatibleDevice("DispLink_ProcessAsset_ProdIDReceive");
}

void DisplayLink_c::DispLink_ProcessAsset_ModelIDReceive(quint8 len, const quint8 *d)
{
    logLengthAndFirstByte("DispLink_ProcessAsset_ModelIDReceive", len, d);
    if (len == 1) {
        const quint8 id = d[0];
        if (const auto &setter = peers().setIOBoardModelId)
            queueToGuiThread([setter, id]() { setter(id); });
        // Compared with the same one-byte form of the model id that asset_ModelIDSend puts on the
        // link.
        if (id == quint8(Model.modelIdGet())) {
            qDebug() << "DispLink_ProcessAsset_ModelIDReceive: Model ID COMPATIBLE";
            DispLink_AssetDataModelIDCompatible = true;
        } else {
            qDebug() << "DispLink_ProcessAsset_ModelIDReceive: Model ID NOT COMPATIBLE";
            DispLink_AssetDataModelIDCompatible = false;
        }
    }
    DisplayLink.logCompatibleDevice("DispLink_ProcessAsset_ModelIDReceive");
}

void DisplayLink_c::DispLink_ProcessAsset_ProtocolVerReceive(quint8 len, const quint8 *d)
{
    qDebug() << "DispLink_ProcessAsset_ProtocolVerReceive: Len: " << int(len);
    if (len == 2) {
        // 12 and 3 give 1203. The largest pair, 255 and 255, gives 25755, which still fits 16
        // bits.
        const quint16 board = quint16(d[0] * 100 + d[1]);
        if (const auto &setter = peers().setIOBoardProtocolRevision)
            queueToGuiThread([setter, board]() { setter(board); });
        qDebug() << "DispLink_ProcessAsset_ProtocolVerReceive: Display Protocol: " << DISPLAY_PROTOCOL_VERSION << " IO Protocol: " << board;
        // Only an older board is incompatible; an equal or newer protocol passes, unlike the
        // product and model ids, which must match exactly.
        if (board < DISPLAY_PROTOCOL_VERSION) {
            qDebug() << "DispLink_ProcessAsset_ProtocolVerReceive: Protocol NOT COMPATIBLE";
            DispLink_AssetDataProtocolCompatible = false;
            return;
        }
        qDebug() << "DispLink_ProcessAsset_ProtocolVerReceive: Protocol COMPATIBLE";
        DispLink_AssetDataProtocolCompatible = true;
    }
    if (DispLink_AssetDataProtocolCompatible)
        DisplayLink.logCompatibleDevice("DispLink_ProcessAsset_ProtocolVerReceive");
}

void DisplayLink_c::DispLink_ProcessAsset_HardwareRevisionReceive(quint8 len, const quint8 *d)
{
    logLengthAndFirstByte("DispLink_ProcessAsset_HardwareRevisionReceive", len, d);
    if (len != 1)
        return;
    const quint8 revision = d[0];
    if (const auto &setter = peers().setIOBoardHardwareRevision)
        queueToGuiThread([setter, revision]() { setter(revision); });
}

void DisplayLink_c::DispLink_ProcessAsset_BootVersionReceive(quint8 len, const quint8 *d)
{
    QString version = text(d, 0, len);
    if (!IdentityText_c::accept("I/O board boot version (8109)", version))
        return;
    qDebug().noquote() << "DispLink_ProcessAsset_BootVersionReceive: " << version;
    emit DisplayLink.signalIOBootVersionNumberReceive(version);
}

void DisplayLink_c::DispLink_ProcessAsset_SystemVersionReceive(quint8 len, const quint8 *d)
{
    // The subsystem byte is needed: an empty frame is ignored.
    if (len < 1)
        return;
    // The text starts after the subsystem byte; a frame with nothing behind it gives an empty
    // text.
    QString version = text(d, 1, len);
    // Only the subsystems handled below are checked, so a frame for another one is ignored without
    // passing through the identity check.
    if (d[0] >= 2 && d[0] <= 5 && !IdentityText_c::accept("board system version (8117)", version))
        return;
    DisplayLink_c &link = DisplayLink;
    switch (d[0]) {
    case 2:
        qDebug().noquote() << "DispLink_ProcessAsset_SystemVersionReceive: IO App: " << version;
        // Same signal as the separate version item, so listeners need not know which of the two
        // elements brought the value.
        emit link.signalIOVersionNumberReceive(version);
        break;
    case 3:
        qDebug().noquote() << "DispLink_ProcessAsset_SystemVersionReceive: IO Boot: " << version;
        emit link.signalIOBootVersionNumberReceive(version);
        break;
    case 4:
        qDebug().noquote() << "DispLink_ProcessAsset_SystemVersionReceive: HVIO App: " << version;
        emit link.signalHVIOVersionNumberReceive(version);
        break;
    case 5:
        qDebug().noquote() << "DispLink_ProcessAsset_SystemVersionReceive: HVIO Boot: " << version;
        emit link.signalHVIOBootVersionNumberReceive(version);
        break;
    default:
        break;
    }
}

void DisplayLink_c::DispLink_ProcessAsset_HardwareSystemRevisionReceive(quint8 len, const quint8 *d)
{
    logLengthAndFirstByte("DispLink_ProcessAsset_HardwareSystemRevisionReceive", len, d);
    if (len != 2)
        return;
    // The first byte names the board, the second is its revision.
    const quint8 revision = d[1];
    // The last branch is a temporary, so the whole expression yields a copy, which the const
    // reference keeps alive to the end of the function. For any other board number that copy is
    // empty and the frame has no effect.
    const auto &setter = d[0] == 1 ? peers().setIOBoardHardwareRevision
                         : d[0] == 2 ? peers().setHVIOBoardHardwareRevision
                                     : std::function<void(quint8)>();
    if (setter)
        queueToGuiThread([setter, revision]() { setter(revision); });
}
