/*
 * Takes the frames queued by QuelmLinkComm, finds a handler by message type and element id, and
 * encodes the answers and notices sent back. Tables built in the constructor first map each listed
 * id to a generic signal, then replace some of these with handlers of their own. taskInit makes
 * the connections once and has to run in the thread that is to serve the frames;
 * slot_ProcessRxMessage then drains the queue into dispatch. Error counters and the last gateway
 * status are shared between threads under m_statusMutex, while outgoing messages go through
 * QuelmLinkComm.txFormattedMsg.
 */
#include "QuelmLinkData.h"

#include "DravelEventIds.h"
#include "EventLog.h"
#include "QuelmLinkGroupMsgReq.h"
#include "Queue.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <cstring>

QuelmLinkData_c QuelmLinkData;

namespace {

// The element ids of the five receive tables. Handlers of the elements
// whose owners are not connected yet emit the generic element signals.
const quint16 kDataIds[] = {
    0, 233, 245, 246, 262, 263, 266, 273, 278, 282, 286, 287, 288, 330, 331, 358, 381, 383, 424,
    452, 453, 454, 456, 463, 464, 465, 466, 467, 468, 469, 472, 473, 474, 475, 476, 477, 478, 479,
    480, 481, 482, 483, 484, 485, 486, 487, 488, 489, 490, 491, 492, 493, 494, 495, 496, 497, 498,
    499, 500, 502, 503, 504, 538, 713, 716, 717, 718, 719, 720, 721, 722, 723, 729, 730, 735, 736,
    737, 738, 739, 740, 741, 742, 743, 744, 765, 766, 767, 768, 769, 770, 771, 778, 781, 782, 791,
    795, 796, 798, 799, 800, 801, 810, 811, 845, 846, 847, 848, 855, 856, 857, 8103, 8189
};
// An id may stand in several tables, because the message type picks the table first: 245 is both a
// data and a request element, with a separate handler for each.
const quint16 kRequestIds[] = {
    0, 1, 99, 100, 101, 103, 104, 200, 206, 207, 215, 216, 217, 218, 219, 220, 221, 224, 225, 226,
    227, 228, 229, 233, 237, 238, 240, 241, 242, 243, 245, 246, 262, 263, 266, 274, 278, 282, 286,
    287, 288, 324, 325, 329, 330, 331, 332, 358, 363, 368, 377, 379, 381, 383, 388, 424, 436, 445,
    448, 449, 450, 452, 453, 454, 456, 463, 464, 465, 466, 467, 468, 469, 470, 471, 472, 473, 474,
    475, 476, 477, 478, 479, 480, 481, 482, 483, 484, 485, 486, 487, 488, 489, 490, 491, 493, 494,
    495, 496, 497, 498, 499, 500, 501, 502, 503, 504, 538, 611, 612, 613, 713, 715, 716, 717, 718,
    719, 720, 721, 722, 723, 724, 725, 726, 730, 731, 732, 733, 734, 735, 736, 737, 738, 739, 740,
    741, 742, 743, 744, 765, 766, 767, 768, 770, 771, 772, 776, 778, 781, 782, 790, 791, 795, 796,
    797, 798, 799, 800, 801, 807, 809, 810, 811, 826, 845, 846, 847, 848, 849, 850, 855, 856, 857,
    7500, 8000, 8004, 8101, 8103, 8104, 8105, 8106, 8109, 8117, 8125
};
// Doubles as the list sendReqForAssetData asks the gateway for, so an id added here is both
// requested and given a receive handler.
const quint16 kAssetIds[] = {
    8100, 8102, 8106, 8107, 8108, 8126, 8127, 8128
};
const quint16 kControlIds[] = {
    7500, 7501, 7502, 7507, 7525, 7526, 7527, 7528, 7529, 7551, 7552
};

// Makes a deep copy, so a signal argument stays valid after the receive record is overwritten by
// the next frame. With length 0 the pointer is not read.
QByteArray bytes(quint8 length, const quint8 *data)
{
    return length ? QByteArray(reinterpret_cast<const char *>(data), length) : QByteArray();
}

// Each value is cut to its low byte, so callers must split larger numbers themselves.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

} // namespace

// One shared empty table lets table() return a reference even for types that have none.
const QHash<quint16, QuelmLinkData_c::Handler> QuelmLinkData_c::s_noTable;

// The static inside the function is built on first call, so other static objects can use it during
// start-up whatever the order in which source files are initialised.
QuelmLinkData_c::struct_LinkApplication &QuelmLinkData_c::linkApplication()
{
    static struct_LinkApplication application;
    return application;
}
// Listed in the wiring inventory from the start.
static QuelmLinkData_c::struct_LinkApplication &g_linkStateAtLoad = QuelmLinkData_c::linkApplication();

// With no state function installed, callers get a default-constructed state and need no check of
// their own.
QuelmLinkData_c::struct_LinkState QuelmLinkData_c::linkState()
{
    const auto &seam = linkApplication().state;
    return seam ? seam() : struct_LinkState();
}

QuelmLinkData_c::QuelmLinkData_c(QObject *parent)
    : QObject(parent)
    , m_TmrGroupBlock(this)
    , m_TmrDispenseQueue(this)
    , m_statusMutex(new QMutex)
{
    // Registering the types lets signals that carry them be queued from one thread to another; Qt
    // cannot store unregistered argument types.
    qRegisterMetaType<QuelmLinkData_c::struct_LoggerStatus>("QuelmLinkData_c::struct_LoggerStatus");
    qRegisterMetaType<Version_c::enum_OperatingSystemVersionIds>("Version_c::enum_OperatingSystemVersionIds");
    qRegisterMetaType<Version_c::enum_HardwareRevisionIds>("Version_c::enum_HardwareRevisionIds");
    qRegisterMetaType<QuelmLinkComm_c::enum_WD_SUBSYS>("QuelmLinkComm_c::enum_WD_SUBSYS");
    // The member timers have this object as parent, so they follow it if it is moved to another
    // thread.
    m_TmrGroupBlock.setSingleShot(true);
    m_TmrGroupBlock.setInterval(GROUP_BLOCK_MS);
    m_TmrDispenseQueue.setInterval(DISPENSE_QUEUE_RETRY_MS);
    buildTables();
    buildGroupLists();
    // The group queue stays in the thread that builds it (the GUI thread).
    m_GroupRequest = new QuelmLinkGroupMsgReq_c(m_NumGroupMsgsPerWindow, m_GroupMsgWindowTimeMs);
}

QuelmLinkData_c::~QuelmLinkData_c() = default;

// The order matters: the loops give each listed id a generic signal, and later assignments to the
// same id replace it. Moving the loops further down would overwrite the real handlers.
void QuelmLinkData_c::buildTables()
{
    // The id is captured by value because the loop variable is gone when the handler runs.
    for (quint16 id : kDataIds)
        m_DataHash.insert(id, [this, id](quint8 length, const quint8 *data) { emit sig_SetElement(id, bytes(length, data)); });
    for (quint16 id : kRequestIds)
        m_RequestHash.insert(id, [this, id](quint8 length, const quint8 *data) { emit sig_ReqElement(id, bytes(length, data)); });
    for (quint16 id : kAssetIds)
        m_AssetHash.insert(id, [this, id](quint8 length, const quint8 *data) { emit sig_RxAssetElement(id, bytes(length, data)); });
    for (quint16 id : kControlIds)
        m_ControlHash.insert(id, [this, id](quint8 length, const quint8 *data) { emit sig_ControlElement(id, bytes(length, data)); });

    // The handlers of this layer.
    auto group = [this](quint16 id, const char *what) {
        // Only the pointer to the name is kept, so it has to be a string literal or other text
        // that lives as long as the table.
        return [this, id, what](quint8 length, const quint8 *data) { processRequestForGroup(id, what, length, data); };
    };
    m_RequestHash[ID_GROUP_STATUS] = group(ID_GROUP_STATUS, "Status");
    m_RequestHash[ID_GROUP_ASSET] = group(ID_GROUP_ASSET, "Assets");
    m_RequestHash[ID_GROUP_SETTINGS] = group(ID_GROUP_SETTINGS, "Settings");
    m_RequestHash[ID_GROUP_RECIPES] = group(ID_GROUP_RECIPES, "Recipes");
    m_RequestHash[ID_GROUP_STATISTICS] = group(ID_GROUP_STATISTICS, "Statistics");
    m_RequestHash[ID_GROUP_REPORT] = [this](quint8 length, const quint8 *data) {
        // A report request under five bytes is dropped without an answer; the other group requests
        // pass on any length.
        if (length < 5)
            return;
        processRequestForGroup(ID_GROUP_REPORT, "Report Data", length, data);
    };
    m_RequestHash[ID_CUR_LOC_TIME_DATE] = [this](quint8, const quint8 *) { emit sig_ReqCurLocTimeDate(); };
    m_DataHash[ID_CUR_LOC_TIME_DATE] = [this](quint8 length, const quint8 *data) { ProcessSetCurLocTimeDate(length, data); };
    m_RequestHash[ID_PROTOCOL_REVISION] = [this](quint8, const quint8 *) { emit sig_ReqProtocolVersion(); };
    m_AssetHash[ID_PROTOCOL_REVISION] = [this](quint8 length, const quint8 *data) { ProcessAssetProtocolRevision(length, data); };
    m_RequestHash[ID_ALARM_EVENT] = [this](quint8, const quint8 *) { emit sig_ReqActiveEvents(); };
    m_RequestHash[QuelmLinkComm_c::ID_DATA_FLOW_PAUSE_ACCUM] = [](quint8 length, const quint8 *data) {
        // Answers an empty request or one whose first byte is 255; any other first byte gets no
        // reply. The length is tested first, as an empty frame has no first byte of its own.
        if (length == 0 || data[0] == 255)
            QuelmLinkComm.sendDataFlowPauseAccum();
    };
    m_DataHash[ID_LOGGER_STATUS] = [this](quint8 length, const quint8 *data) { ProcessLoggerStatus(length, data); };
    m_DataHash[ID_DATA_GROUP] = [this](quint8 length, const quint8 *data) { ProcessDataGroup(length, data); };
    m_ControlHash[ID_CONTROL_ACK] = [this](quint8 length, const quint8 *data) { ProcessControlAck(length, data); };
    buildControlTables();
    buildStatusTables();
    buildRecipeTables();
    buildSettingsTables();
    buildScreenTables();
    buildMaintenanceTables();
    buildReadingTables();
}

// Picks the table for a message type. Other types get the empty table, so a lookup there simply
// finds nothing.
const QHash<quint16, QuelmLinkData_c::Handler> &QuelmLinkData_c::table(QuelmLinkComm_c::enum_QL_MSG_TYPE type) const
{
    switch (type) {
    case QuelmLinkComm_c::QL_MSG_DATA:
        return m_DataHash;
    case QuelmLinkComm_c::QL_MSG_EVENT:
        return m_EventHash;
    case QuelmLinkComm_c::QL_MSG_REQUEST:
        return m_RequestHash;
    case QuelmLinkComm_c::QL_MSG_ASSET_DATA:
        return m_AssetHash;
    case QuelmLinkComm_c::QL_MSG_CONTROL:
        return m_ControlHash;
    default:
        return s_noTable;
    }
}

// The settings timer doubles as the "already connected" mark: a second call skips the connections,
// which would otherwise run each slot twice. It still clears the error counters, restarts the
// dispense retry if reports wait and picks up queued frames.
void QuelmLinkData_c::taskInit()
{
    if (!m_TmrSettingsGen) {
        // A timer needs the same thread as its parent, and the finished signal below is taken from
        // the current thread, so call this in the thread this object lives in.
        m_TmrSettingsGen = new QTimer(this);
        m_TmrSettingsGen->setSingleShot(true);
        connect(m_TmrSettingsGen, &QTimer::timeout, this, &QuelmLinkData_c::slot_SettingGenComplete);
        connect(&m_TmrGroupBlock, &QTimer::timeout, this, &QuelmLinkData_c::slot_GroupBlockTimeout);
        connect(&m_TmrDispenseQueue, &QTimer::timeout, this, &QuelmLinkData_c::slot_sendQueuedRecipeDispensesPeridiodicCheck);
        // With the default connection type, a signal emitted from another thread is queued to this
        // object's thread, so frames are handled there.
        connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_RxMsgAvailable, this, &QuelmLinkData_c::slot_ProcessRxMessage);
        connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_ErrMsgTimeout, this, &QuelmLinkData_c::slot_ErrMsgTimeout);
        connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_ErrInvalidMsgType, this, &QuelmLinkData_c::slot_ErrInvalidMsgType);
        connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_ErrInvalidChecksum, this, &QuelmLinkData_c::slot_ErrInvalidChecksum);
        connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_ConnectionChanged, this, &QuelmLinkData_c::slot_ConnectionChanged);
        connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_CMInitRx, this, &QuelmLinkData_c::slot_CMInitRx);
        connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_TrackedWritten, this, &QuelmLinkData_c::slot_ReportWritten);
        connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_TrackedTaken, this, &QuelmLinkData_c::slot_ReportsTaken);
        connect(&QuelmLinkComm, &QuelmLinkComm_c::sig_TrackedLost, this, &QuelmLinkData_c::slot_ReportsLost);
        // Both answered within the emitting call, whichever thread runs a
        // group, so the answers sit inside the group's markers.
        connect(this, &QuelmLinkData_c::sig_ReqProtocolVersion, this, &QuelmLinkData_c::slot_SendProtocolVersion,
                Qt::DirectConnection);
        connect(this, &QuelmLinkData_c::sig_ReqCurLocTimeDate, this, &QuelmLinkData_c::slot_SendCurLocTimeDate,
                Qt::DirectConnection);
        // The watchdog settings answer with the value in force, in the
        // emitting handler's call.
        connect(this, &QuelmLinkData_c::sig_SetConnectionWatchDogMode, this, &QuelmLinkData_c::slot_SetConnectionWatchDogMode,
                Qt::DirectConnection);
        connect(this, &QuelmLinkData_c::sig_SetConnectionWatchDogTimeout, this,
                &QuelmLinkData_c::slot_SetConnectionWatchDogTimeout, Qt::DirectConnection);
        connect(this, &QuelmLinkData_c::sig_SetConnectionWatchDogDuration, this,
                &QuelmLinkData_c::slot_SetConnectionWatchDogDuration, Qt::DirectConnection);
        connect(this, &QuelmLinkData_c::sig_ReqForConnectionWatchDogMode, this, &QuelmLinkData_c::slot_ReqConnectionWatchDogMode,
                Qt::DirectConnection);
        connect(this, &QuelmLinkData_c::sig_ReqForConnectionWatchDogTimeout, this,
                &QuelmLinkData_c::slot_ReqConnectionWatchDogTimeout, Qt::DirectConnection);
        connect(this, &QuelmLinkData_c::sig_ReqForConnectionWatchDogDuration, this,
                &QuelmLinkData_c::slot_ReqConnectionWatchDogDuration, Qt::DirectConnection);
        connectRemoteCntl();
        // The timers stop in their own thread as it ends.
        connect(QThread::currentThread(), &QThread::finished, this, [this] {
            // The direct connection is essential: the lambda must run in the ending thread itself,
            // since a timer may not be stopped from another one.
            m_TmrSettingsGen->stop();
            m_TmrGroupBlock.stop();
            m_TmrDispenseQueue.stop();
        }, Qt::DirectConnection);
    }
    {
        // The counters therefore count from the last taskInit, not from program start.
        QMutexLocker lock(m_statusMutex);
        QL_MsgError = struct_QUELMLinkMsgError();
    }
    // Reports left from before a restart wait for the cloud: the retry runs.
    if (dispenseQueueCount() > 0)
        dispenseRetrySet(true);
    // Frames that arrived before the thread ran.
    if (QuelmLinkComm.rxMsgQueue() && !QuelmLinkComm.rxMsgQueue()->isEmpty())
        QMetaObject::invokeMethod(this, "slot_ProcessRxMessage", Qt::QueuedConnection);
}

// Empties the whole queue on one signal. Signals still waiting for frames already taken then find
// it empty and do nothing.
void QuelmLinkData_c::slot_ProcessRxMessage()
{
    Queue_c *queue = QuelmLinkComm.rxMsgQueue();
    // One record is reused for all frames, which is why dispatch clears the bytes behind the
    // payload.
    QuelmLinkComm_c::struct_QUELMLinkMsg msg;
    while (queue && !queue->isEmpty()) {
        queue->deQueue(reinterpret_cast<quint8 *>(&msg));
        dispatch(msg);
    }
}

// Runs the handler for one frame in the caller's thread. DataLength may not exceed the size of
// Data, since the number of bytes to clear is the difference of the two.
void QuelmLinkData_c::dispatch(QuelmLinkComm_c::struct_QUELMLinkMsg &msg)
{
    // A handler reads the record in place: it sees the frame's bytes and
    // zeros after them, never bytes of an earlier frame.
    std::memset(msg.Data + msg.DataLength, 0, sizeof(msg.Data) - msg.DataLength);
    switch (msg.MsgType) {
    case QuelmLinkComm_c::QL_MSG_DATA:
    case QuelmLinkComm_c::QL_MSG_EVENT:
    case QuelmLinkComm_c::QL_MSG_REQUEST:
    case QuelmLinkComm_c::QL_MSG_ASSET_DATA:
    case QuelmLinkComm_c::QL_MSG_CONTROL:
        break;
    default:
        return; // protocol and reserved types: not counted, no answer
    }
    const QHash<quint16, Handler> &hash = table(msg.MsgType);
    const auto it = hash.constFind(msg.ElementID);
    if (it != hash.constEnd()) {
        // A known element is not counted as an error here, even if its handler then drops the
        // payload for its length.
        it.value()(msg.DataLength, msg.Data);
        return;
    }
    // An unknown id is counted for all five types, but only a control message is refused, with
    // reason 3; an unknown request gets no reply.
    countUnknown();
    if (msg.MsgType == QuelmLinkComm_c::QL_MSG_CONTROL)
        SendControlAcknowledge(msg.ElementID, false, 3);
}

void QuelmLinkData_c::countUnknown()
{
    QMutexLocker lock(m_statusMutex);
    ++QL_MsgError.InvalidElementId;
}

// Returns a copy made under the lock, so the counters belong together and the caller may keep them
// without locking.
QuelmLinkData_c::struct_QUELMLinkMsgError QuelmLinkData_c::errorCounters() const
{
    QMutexLocker lock(m_statusMutex);
    return QL_MsgError;
}

// Also a copy under the lock: ProcessLoggerStatus may replace the status meanwhile without
// changing what the caller holds.
QuelmLinkData_c::struct_LoggerStatus QuelmLinkData_c::lastLoggerStatus() const
{
    QMutexLocker lock(m_statusMutex);
    return m_lastLoggerStatus;
}

// ---- encoders

void QuelmLinkData_c::send(QuelmLinkComm_c::enum_QL_MSG_TYPE type, quint16 elementId, const QByteArray &data)
{
    // The length travels in one byte, so longer data is cut: of 300 bytes the first 255 are sent.
    // Without the limit the cast would turn 300 into 44.
    QuelmLinkComm.txFormattedMsg(type, elementId, quint8(qMin(data.size(), 255)),
                                 reinterpret_cast<const quint8 *>(data.constData()), false);
}

void QuelmLinkData_c::sendDataMessage(quint16 elementId, quint8 length, const quint8 *data)
{
    QuelmLinkComm.txFormattedMsg(QuelmLinkComm_c::QL_MSG_DATA, elementId, length, data, false);
}

// The payload is the result, the element id high byte first, and the reason. Refusing element 7501
// with reason 3 gives 0, 29, 77, 3, as 29 * 256 + 77 = 7501. ProcessControlAck reads the same
// layout.
void QuelmLinkData_c::SendControlAcknowledge(quint16 elementId, bool ack, quint8 reason)
{
    const quint8 data[4] = {quint8(ack ? 1 : 0), quint8(elementId >> 8), quint8(elementId & 0xFF), reason};
    QuelmLinkComm.txFormattedMsg(QuelmLinkComm_c::QL_MSG_CONTROL, ID_CONTROL_ACK, 4, data, false);
}

// Each request is empty and just names the element; asset data coming back is looked up in
// m_AssetHash, which is filled from the same list.
void QuelmLinkData_c::sendReqForAssetData()
{
    for (quint16 id : kAssetIds)
        QuelmLinkComm.txFormattedMsg(QuelmLinkComm_c::QL_MSG_REQUEST, id, 0, nullptr, false);
}

// The reply is expected as a data element and ends in ProcessLoggerStatus.
void QuelmLinkData_c::SendReqForLoggerStatus()
{
    QuelmLinkComm.txFormattedMsg(QuelmLinkComm_c::QL_MSG_REQUEST, ID_LOGGER_STATUS, 0, nullptr, false);
}

void QuelmLinkData_c::SendReqForFTLoggerStatus()
{
    QuelmLinkComm.txFormattedMsg(QuelmLinkComm_c::QL_MSG_REQUEST, QuelmLinkComm_c::ID_FILE_TRANSFER_LOGGER_STATUS, 0, nullptr,
                                 false);
}

void QuelmLinkData_c::SendGroupEventActivation(bool enabled)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, QuelmLinkComm_c::ID_GROUP_EVENT_ACTIVATION, bytesOf({enabled ? QL_BOOL_TRUE : QL_BOOL_FALSE}));
}

void QuelmLinkData_c::SendSetupStatus(bool setup)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 331, bytesOf({setup ? QL_BOOL_TRUE : QL_BOOL_FALSE}));
}

void QuelmLinkData_c::reqSetupStatus()
{
    QuelmLinkComm.txFormattedMsg(QuelmLinkComm_c::QL_MSG_REQUEST, 331, 0, nullptr, false);
}

void QuelmLinkData_c::slot_SendProtocolVersion()
{
    // Whole number and hundredths go as separate bytes, the form ProcessAssetProtocolRevision
    // decodes.
    send(QuelmLinkComm_c::QL_MSG_ASSET_DATA, ID_PROTOCOL_REVISION,
         bytesOf({PROTOCOL_REVISION_WHOLE, PROTOCOL_REVISION_HUNDREDTHS}));
}

void QuelmLinkData_c::slot_SendCurLocTimeDate()
{
    // Date and time come from one reading of the clock; two readings around midnight could pair
    // the old date with the new time.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // Sent as local time with a two-digit year: 2024 goes out as 24.
    send(QuelmLinkComm_c::QL_MSG_DATA, ID_CUR_LOC_TIME_DATE,
         bytesOf({d.year() % 100, d.month(), d.day(), t.hour(), t.minute(), t.second()}));
}

// ---- settings-changed notices

void QuelmLinkData_c::slot_SendGenSettingsUpdate()
{
    // Starting a running single-shot timer begins its interval anew, so a series of changes keeps
    // pushing the closing notice back until it pauses for SETTINGS_NOTICE_MS.
    if (m_TmrSettingsGen)
        m_TmrSettingsGen->start(SETTINGS_NOTICE_MS);
    m_GenSettingsActive = true;
    // Sent on every change, while the closing notice with 3 follows once for the whole series.
    send(QuelmLinkComm_c::QL_MSG_EVENT, ID_SETTINGS_EVENTS, bytesOf({0, 1}));
}

// Serves the time-out but can also be called directly to close a series early, hence the stop.
void QuelmLinkData_c::slot_SettingGenComplete()
{
    if (m_TmrSettingsGen)
        m_TmrSettingsGen->stop();
    // With no series open, or one already closed, nothing is sent, so each closing notice has at
    // least one opening notice before it.
    if (!m_GenSettingsActive)
        return;
    m_GenSettingsActive = false;
    send(QuelmLinkComm_c::QL_MSG_EVENT, ID_SETTINGS_EVENTS, bytesOf({0, 3}));
}

// ---- connection and transport errors

void QuelmLinkData_c::slot_ConnectionChanged(QuelmLinkComm_c::enum_CM_Type state)
{
    // Either of these two states means a peer is there, so assets are asked for and sent again and
    // the active events are requested. Any other state is logged as a loss of the link.
    if (state == QuelmLinkComm_c::CM_TYPE_LOGGER || state == QuelmLinkComm_c::CM_TYPE_CONTROLLER) {
        sendReqForAssetData();
        SendAllAssets();
        emit sig_ReqActiveEvents();
        return;
    }
    const QString na = QStringLiteral("N/A");
    EventLog.add(DRAVEL_EVENT_ID_LOSS_OF_QUELMLINK_ERROR, EventLog_c::TRIGGER_BEGIN, 0, 0, QStringLiteral("Timeout"), na, na, na);
}

// Unlike slot_ConnectionChanged this also asks for both gateway statuses, so the cloud state is
// refreshed without waiting for the gateway to send it, but it does not request the active events.
void QuelmLinkData_c::slot_CMInitRx()
{
    sendReqForAssetData();
    SendReqForLoggerStatus();
    SendReqForFTLoggerStatus();
    SendAllAssets();
}

// Shared row for the three transport errors: data1 tells the kind and count is the running total
// since the last taskInit.
void QuelmLinkData_c::linkErrorRow(const QString &data1, quint16 count)
{
    const QString na = QStringLiteral("N/A");
    EventLog.add(DRAVEL_EVENT_ID_LINK_MSG_ERROR, EventLog_c::TRIGGER_BEGIN, count, 0, data1, QStringLiteral("QUELMlink"), na, na);
}

void QuelmLinkData_c::slot_ErrMsgTimeout()
{
    quint16 count;
    {
        QMutexLocker lock(m_statusMutex);
        // The new total is copied under the lock and logged after its release, so readers of the
        // counters do not wait for the event log.
        count = ++QL_MsgError.MsgTimeoutCnt;
    }
    linkErrorRow(QStringLiteral("MsgTimeout"), count);
}

void QuelmLinkData_c::slot_ErrInvalidMsgType()
{
    quint16 count;
    {
        QMutexLocker lock(m_statusMutex);
        // Counts frames the transport refused for their type; ids without a handler are counted
        // separately by countUnknown.
        count = ++QL_MsgError.InvalidMsgCnt;
    }
    linkErrorRow(QStringLiteral("Type"), count);
}

void QuelmLinkData_c::slot_ErrInvalidChecksum()
{
    quint16 count;
    {
        QMutexLocker lock(m_statusMutex);
        // The pre-increment gives the total including this error, so the first row shows 1.
        count = ++QL_MsgError.InvalidChkSumCnt;
    }
    linkErrorRow(QStringLiteral("Checksum"), count);
}

// ---- handlers of this layer

QuelmLinkData_c::struct_LoggerStatus QuelmLinkData_c::decodeLoggerStatus(const quint8 *data)
{
    struct_LoggerStatus s;
    // A signal quality above 32 is out of range and becomes 0. The function reads five bytes
    // without a check, so the caller must have verified the length.
    s.SignalQuality = data[0] <= 32 ? data[0] : 0;
    // Byte 1 packs three two-bit states, each true only for 2: 0x2A sets all three, while 0x25
    // gives 2, 1, 1 and so connected without sending or receiving.
    s.CloudConnect = ((data[1] >> 4) & 3) == 2;
    s.CloudTx = ((data[1] >> 2) & 3) == 2;
    s.CloudRx = (data[1] & 3) == 2;
    s.Type = enum_QuelmLinkGatewayType(data[2]);
    // High byte first: 1 and 44 give 300.
    s.ErrorCode = quint16(data[3] << 8 | data[4]);
    return s;
}

void QuelmLinkData_c::ProcessLoggerStatus(quint8 length, const quint8 *data)
{
    // The length must match exactly here, whereas the watchdog feed in
    // QuelmLinkComm_c::processLoggerStatus accepts two bytes or more.
    if (length != 5)
        return;
    const struct_LoggerStatus s = decodeLoggerStatus(data);
    bool cameUp;
    {
        QMutexLocker lock(m_statusMutex);
        // The old status is compared and replaced under one lock, so a change to connected is seen
        // once. Repeated connected statuses do not trigger the queued reports again.
        cameUp = s.CloudConnect && !m_lastLoggerStatus.CloudConnect;
        m_lastLoggerStatus = s;
    }
    // Emitted after the lock is released: a directly connected slot can call lastLoggerStatus
    // without blocking on the mutex, and gets the new status.
    emit sig_RxLoggerStatus(s);
    // The cloud is back: the waiting drink reports go at once.
    if (cameUp)
        slot_sendQueuedRecipeDispensesPeridiodicCheck();
}

// The reverse of SendControlAcknowledge, for control messages sent from this side. Any non-zero
// first byte counts as accepted, and a payload not exactly four bytes long is dropped.
void QuelmLinkData_c::ProcessControlAck(quint8 length, const quint8 *data)
{
    if (length != 4)
        return;
    emit sig_ControlMsgAck(data[0] != 0, quint16(data[1] << 8 | data[2]), data[3]);
}

void QuelmLinkData_c::ProcessAssetProtocolRevision(quint8 length, const quint8 *data)
{
    if (length != 2)
        return;
    // Joins whole and hundredths into text with two decimals: 1 and 5 give "1.05", 2 and 10 give
    // "2.10". Dividing by 100.0 keeps the fraction that an integer division would lose.
    emit sig_RxProtocolRevision(QString::number(data[0] + data[1] / 100.0, 'f', 2));
}

