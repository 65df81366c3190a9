/*
 * Runs the serial port of the gateway link: opening and reopening it, turning received bytes into
 * frames, and draining the transmit queue. Received frames are either handled here or put in the
 * receive queue, followed by sig_RxMsgAvailable. The drain is started by the queue's notEmpty and
 * by the port's opening, and passes over the types that heldTypes names at that moment. taskInit
 * has to run in the transport thread before the port is opened there, because it makes the timers
 * and connections the rest relies on; m_PortReady and m_stopped then gate the slots, and shutDown
 * ends it all.
 */
#include "QuelmLinkComm.h"

#include "LinkFrame.h"
#include "Queue.h"
#include "SerialLine.h"

#include <QDebug>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QSerialPort>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>

QuelmLinkComm_c QuelmLinkComm(QByteArrayLiteral("/dev/ttymxc1"));

namespace {

// The test hook of the port's write (empty: the port's own).
std::function<qint64(QSerialPort *, const char *, qint64)> &writeHook()
{
    // A function-local static exists from its first use, so the hook does not depend on the order
    // in which globals are built.
    static std::function<qint64(QSerialPort *, const char *, qint64)> hook;
    return hook;
}

} // namespace

// Serialises the message log's set-up and inserts (created on first use,
// never freed: the global transport outlives every function-local static).
QMutex *QuelmLinkComm_c::logMutexGet()
{
    static QMutex *mutex = new QMutex(QMutex::Recursive);
    return mutex;
}

QuelmLinkComm_c::struct_LinkApplication &QuelmLinkComm_c::linkApplication()
{
    static struct_LinkApplication application;
    return application;
}
// Listed in the wiring inventory from the start.
static QuelmLinkComm_c::struct_LinkApplication &g_linkApplicationAtLoad = QuelmLinkComm_c::linkApplication();

QuelmLinkComm_c::QuelmLinkComm_c(const QByteArray &portName, QObject *parent)
    : QObject(parent)
    , m_PortName(portName)
{
    // Qt needs the type registered under this name to carry it in a queued signal to another
    // thread.
    qRegisterMetaType<QuelmLinkComm_c::enum_CM_Type>("QuelmLinkComm_c::enum_CM_Type");
    // The repeat interval of 100 ms brings the drain back for frames it left behind, whether held
    // or over its time budget.
    mptr_queueTx = new MsgTypeFilterQueue_c(100, this);
    // The record size is that of the whole struct, since received messages are handed over as raw
    // bytes of it.
    mptr_RxMsgQueue = new Queue_c(sizeof(struct_QUELMLinkMsg), 100, this);
    for (enum_WD_SUBSYS s : {SUBSYS_WD_CLOUD, SUBSYS_WD_SERIAL}) {
        m_WDMode.insert(s, WatchDog_c::Mode_Off);
        m_WDTimeout.insert(s, 0);
        m_WDDuration.insert(s, 0);
        m_WDTriggerPending.insert(s, false);
    }
}

QuelmLinkComm_c::~QuelmLinkComm_c()
{
    // Set first, so slot_open refuses from here on and a lost port does not start the reopen timer
    // again.
    m_stopped = true;
    if (m_PortReady)
        slot_close();
    // The save timer has no parent (it is made in the transport's thread):
    // shutDown() deletes it when that thread ends; a transport destroyed
    // without it (one driven on the main thread, as the tests do) lets go of
    // it here.
    delete mptr_timerSaveFlowPauseCount;
    mptr_timerSaveFlowPauseCount = nullptr;
    stopMessageLog();
}

void QuelmLinkComm_c::setWriteForTesting(std::function<qint64(QSerialPort *, const char *, qint64)> write)
{
    writeHook() = std::move(write);
}

// ---------------------------------------------------------------- start-up

void QuelmLinkComm_c::taskInit()
{
    // Unique connections let taskInit run again without a slot being called twice for one signal;
    // the null check on mptr_TimerCM does the same for the timers.
    connect(mptr_queueTx, &MsgTypeFilterQueue_c::notEmpty, this, &QuelmLinkComm_c::slot_TxQueueNotEmpty, Qt::UniqueConnection);
    connect(this, &QuelmLinkComm_c::sig_QuelmlinkOpen, this, &QuelmLinkComm_c::slot_TxQueueNotEmpty, Qt::UniqueConnection);
    connect(this, &QuelmLinkComm_c::sig_GatewayReboot, this, &QuelmLinkComm_c::slot_GatewayReboot, Qt::UniqueConnection);

    // The thread ends before the global is destroyed: its timers and port
    // are let go of in the thread they belong to.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        connect(QThread::currentThread(), &QThread::finished, this, &QuelmLinkComm_c::shutDown,
                Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));

    QMutexLocker lock(logMutexGet());
    if (!mptr_TimerCM) {
        // The timers are made here and not in the constructor, so that they belong to the
        // transport thread that starts and stops them.
        mptr_TimerCM = new QTimer(this);
        mptr_TimerLostCM = new QTimer(this);
        mptr_TimerGWReboot = new QTimer(this);
        mptr_TimerDataThrottle = new QTimer(this);
        connect(mptr_TimerCM, &QTimer::timeout, this, &QuelmLinkComm_c::slot_CMSend);
        connect(mptr_TimerLostCM, &QTimer::timeout, this, &QuelmLinkComm_c::slot_ConnectionTimeout);
        connect(mptr_TimerGWReboot, &QTimer::timeout, this, &QuelmLinkComm_c::slot_GatewayRebootTimeout);
        connect(mptr_TimerDataThrottle, &QTimer::timeout, this, &QuelmLinkComm_c::slot_FlowControlTimeout);
        mptr_TimerDataThrottle->setSingleShot(true);
        // This timer repeats: slot_open runs at each timeout until a port opens and stops it.
        mptr_TimerReopen = new QTimer(this);
        connect(mptr_TimerReopen, &QTimer::timeout, this, &QuelmLinkComm_c::slot_open);
    }
    buildElementIdHash();
    startMessageLog();
    loadWatchDogs();
}

void QuelmLinkComm_c::stop()
{
    inTransportThread([this] { shutDown(); });
}

// Both stop() and the end of the thread lead here. The port is closed while the timers and the
// message log still exist, and the log is stopped last.
void QuelmLinkComm_c::shutDown()
{
    // The exchange lets the first call through and turns each later one into a no-op.
    if (m_stopped.exchange(true))
        return;
    slot_close();
    saveFlowPauseCount();
    for (QTimer *timer : {mptr_TimerCM, mptr_TimerLostCM, mptr_TimerGWReboot, mptr_TimerDataThrottle, mptr_TimerReopen})
        if (timer)
            timer->stop();
    delete mptr_timerSaveFlowPauseCount;
    mptr_timerSaveFlowPauseCount = nullptr;
    for (WatchDog_c *wd : {m_DataCloudConnectionWD, m_SerialConnectionWD})
        if (wd)
            wd->setMode(WatchDog_c::Mode_Off);
    // Frames still waiting would otherwise keep the repeat timer announcing them.
    mptr_queueTx->slot_StopTimer();
    mptr_RxMsgQueue->slot_StopTimer();
    // Every row handed over is written before the transport ends.
    stopMessageLog();
}

void QuelmLinkComm_c::taskClose()
{
    std::printf("Closing Quelm Link Task \n");
    std::fflush(stdout);
    emit finished();
}

// ---------------------------------------------------------------- the port

void QuelmLinkComm_c::slot_open()
{
    if (m_PortReady || m_stopped)
        return;
    delete mptr_sPort;
    QString error;
    mptr_sPort = SerialLine_c::open(QString::fromLatin1(m_PortName), QSerialPort::Baud57600, this, &error);
    if (!mptr_sPort) {
        m_PortReady = false;
        // A port that went away is tried again until it is back; its
        // failures are logged once.
        const bool retrying = mptr_TimerReopen && mptr_TimerReopen->isActive();
        // An attempt outside the retry timer is logged each time. Under the timer the first
        // failure is logged and sets m_reopenFailed, which silences the following ones until a
        // port opens.
        if (!retrying || !m_reopenFailed)
            qWarning().noquote() << "QUELMLink failed to Open, Error: " + error;
        m_reopenFailed = retrying;
        emit sig_PortError();
        return;
    }
    if (mptr_TimerReopen)
        mptr_TimerReopen->stop();
    m_reopenFailed = false;
    m_readErrors = 0;
    // Must be true before sig_QuelmlinkOpen below, because the drain that signal starts returns at
    // once while the port is not ready.
    m_PortReady = true;
    if (mptr_TimerCM) {
        mptr_TimerCM->start(m_CMAliveTime);
        // A countdown left over from the previous connection must not act on the new one.
        mptr_TimerLostCM->stop();
        mptr_TimerGWReboot->stop();
    }
    connect(mptr_sPort, &QSerialPort::readyRead, this, &QuelmLinkComm_c::slot_SerialDataRx);
    connect(mptr_sPort, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) { portErrorOccurred(int(e)); });
    // The INIT is requested before the open signal sets off the drain of frames that waited for
    // the port.
    openLink();
    qDebug() << "Quelm Link Open";
    emit sig_QuelmlinkOpen();
}

void QuelmLinkComm_c::slot_close()
{
    // Stopped even when no port is open, so a close request also ends the retries after a lost
    // device.
    if (mptr_TimerReopen)
        mptr_TimerReopen->stop();
    if (!m_PortReady)
        return;
    closeLink();
    // Cleared before the port is touched, so a slot entered during the close finds the port not
    // ready and returns.
    m_PortReady = false;
    // Names this object as receiver, which also covers the error lambda, as it was connected with
    // this object as its context.
    disconnect(mptr_sPort, nullptr, this, nullptr);
    mptr_sPort->close();
    delete mptr_sPort;
    mptr_sPort = nullptr;
    connectionLost();
    std::printf("Quelm Link Closed \n");
    std::fflush(stdout);
}

// The device has gone (a gateway unplugged, its simulator restarted, a
// hung-up line): reading it again only fails again. The port is closed and
// opened again every PORT_REOPEN_MS until the device is back.
void QuelmLinkComm_c::portErrorOccurred(int error)
{
    // A resource error counts as a loss at once, while read errors must reach three in a row. A
    // successful read or a different error starts the count again; NoError leaves it unchanged.
    if (error == QSerialPort::ReadError)
        ++m_readErrors;
    else if (error != QSerialPort::NoError)
        m_readErrors = 0;
    const bool gone = error == QSerialPort::ResourceError || m_readErrors >= READ_ERRORS_FOR_LOSS;
    if (gone && m_PortReady)
        portLost();
}

void QuelmLinkComm_c::portLost()
{
    qWarning().noquote() << "QUELMLink: the serial device was lost (" + (mptr_sPort ? mptr_sPort->errorString() : QString())
                                + "); closing the port and opening it again";
    // Same order as slot_close, but the port is deleted later and the reopen timer is started.
    // Clearing m_PortReady also keeps a further error from getting here a second time.
    closeLink();
    m_PortReady = false;
    if (mptr_sPort) {
        disconnect(mptr_sPort, nullptr, this, nullptr);
        mptr_sPort->close();
        // The port is inside its own signal here.
        mptr_sPort->deleteLater();
        mptr_sPort = nullptr;
    }
    connectionLost();
    if (mptr_TimerReopen && !m_stopped)
        mptr_TimerReopen->start(PORT_REOPEN_MS);
}

bool QuelmLinkComm_c::openLink()
{
    // One INIT goes out per opening: a second openLink without closeLink in between sends nothing.
    if (!m_Initialized)
        sendConnectionManagement(CMR_INIT);
    m_Initialized = true;
    return true;
}

bool QuelmLinkComm_c::closeLink()
{
    m_Initialized = false;
    return false;
}

// ---------------------------------------------------------------- receiving

void QuelmLinkComm_c::slot_SerialDataRx()
{
    if (!m_PortReady || !mptr_sPort)
        return;
    char buffer[512];
    // The pointer is tested on each turn because a failing read can emit an error that leads to
    // portLost, which sets it to null. The port object itself lives on until the event loop runs,
    // so the read in progress can return.
    while (mptr_sPort && mptr_sPort->bytesAvailable() > 0) {
        const qint64 count = mptr_sPort->read(buffer, sizeof buffer);
        if (count <= 0)
            break;
        m_readErrors = 0;
        for (qint64 i = 0; i < count; ++i) {
            // The parser is a member and takes one byte at a time, so a frame split over two reads
            // is carried on in the next call.
            switch (m_rxParser.step(quint8(buffer[i]))) {
            case LinkFrameParser_c::STEP_RECORD: {
                const struct_DSPLKRecord &r = m_rxParser.record();
                m_QuelmLinkRxBuffer.DataLength = r.DataLength;
                m_QuelmLinkRxBuffer.MsgType = enum_QL_MSG_TYPE(r.MsgType);
                m_QuelmLinkRxBuffer.ElementID = r.ElementID;
                std::memcpy(m_QuelmLinkRxBuffer.Data, r.Data, sizeof m_QuelmLinkRxBuffer.Data);
                processRxMessage(m_QuelmLinkRxBuffer);
                break;
            }
            case LinkFrameParser_c::STEP_BAD_CHECKSUM:
                if (m_loggingEnabled)
                    logBadFrame();
                qDebug() << "********  sig_ErrInvalidChecksum  ************";
                emit sig_ErrInvalidChecksum();
                break;
            default:
                break;
            }
        }
    }
}

void QuelmLinkComm_c::processRxMessage(const struct_QUELMLinkMsg &msg)
{
    switch (msg.MsgType) {
    case QL_MSG_DATA:
    case QL_MSG_EVENT:
    case QL_MSG_ASSET_DATA:
    case QL_MSG_CONTROL:
        mptr_RxMsgQueue->enQueue(reinterpret_cast<const quint8 *>(&msg));
        emit sig_RxMsgAvailable();
        // Logger status is handled here in addition to being queued for the data layer.
        if (msg.ElementID == ID_LOGGER_STATUS || msg.ElementID == ID_FILE_TRANSFER_LOGGER_STATUS)
            processLoggerStatus(msg);
        break;
    // Protocol frames stay in the transport: none is queued for the data layer, and an element
    // other than these three has no effect beyond the log.
    case QL_MSG_PROTOCOL:
        if (msg.ElementID == ID_CONNECT_MANAGEMENT)
            processRxAliveMessage(msg.DataLength, msg.Data);
        else if (msg.ElementID == ID_FLOW_CONTROL_PAUSE)
            processRxPause(msg.DataLength, msg.Data);
        else if (msg.ElementID == ID_FLOW_CONTROL_RESUME)
            processRxResume();
        break;
    case QL_MSG_REQUEST: {
        const auto &enabled = linkApplication().linkEnabled;
        // With the link off, request 150 is replaced by 330, while 99 and 200 pass unchanged.
        if (msg.ElementID >= 200 || msg.ElementID == ID_GROUP_ASSET || (enabled && enabled())) {
            mptr_RxMsgQueue->enQueue(reinterpret_cast<const quint8 *>(&msg));
        } else {
            // The link is off: the data layer answers with its activation state.
            struct_QUELMLinkMsg activation;
            activation.MsgType = QL_MSG_REQUEST;
            activation.ElementID = ID_GROUP_EVENT_ACTIVATION;
            mptr_RxMsgQueue->enQueue(reinterpret_cast<const quint8 *>(&activation));
        }
        emit sig_RxMsgAvailable();
        break;
    }
    default:
        break;
    }
    // Logs the frame as it was received, including a request that was replaced above and a type
    // that was ignored.
    if (m_loggingEnabled)
        logFrame("Rx", quint16(msg.MsgType), msg.ElementID, msg.DataLength, msg.Data);
}

// ---------------------------------------------------------------- transmitting

bool QuelmLinkComm_c::txFormattedMsg(enum_QL_MSG_TYPE type, quint16 elementId, quint8 length, const quint8 *data, bool priority)
{
    MsgTypeFilterQueue_c::struct_MsgQueue entry;
    entry.DataLength = length;
    entry.MsgType = quint16(type);
    entry.ElementID = elementId;
    // The length is one byte, so it cannot exceed the 255 bytes of the entry. With null data the
    // length is kept and the payload stays zero.
    if (length && data)
        std::memcpy(entry.Data, data, length);
    mptr_queueTx->enQueue(entry, priority);
    return true;
}

quint32 QuelmLinkComm_c::txTracked(quint16 elementId, const QByteArray &data)
{
    MsgTypeFilterQueue_c::struct_MsgQueue entry;
    // Longer data is cut: of 300 bytes the first 255 are sent.
    entry.DataLength = quint8(qMin(data.size(), int(MsgTypeFilterQueue_c::DATA_LEN_MAX)));
    entry.MsgType = QL_MSG_DATA_TRACKED;
    entry.ElementID = elementId;
    std::memcpy(entry.Data, data.constData(), entry.DataLength);
    // Numbering and queueing happen under one lock, so tickets stand in the queue in rising order
    // even with several calling threads. The signals that name a range of tickets depend on that
    // order.
    QMutexLocker lock(&m_ticketLock);
    entry.Ticket = ++m_ticketNext;
    mptr_queueTx->enQueue(entry, false);
    return entry.Ticket;
}

quint32 QuelmLinkComm_c::getMsgTxQueueCounter() const
{
    return mptr_queueTx->getMsgCount();
}

void QuelmLinkComm_c::slot_TxQueueNotEmpty()
{
    if (!m_PortReady || !mptr_sPort)
        return;
    QElapsedTimer elapsed;
    elapsed.start();
    // Held frames do not count as waiting here, so the loop ends when nothing else is left, and
    // they keep their place.
    QList<unsigned short> filter = heldTypes();
    while (!mptr_queueTx->isEmpty(filter)) {
        MsgTypeFilterQueue_c::struct_MsgQueue entry;
        mptr_queueTx->deQueue(entry, filter);
        // The low byte turns the queue types into wire types: 256 and 512 become 0, and 260
        // becomes 4. A result above 7 is dropped unsent.
        const quint8 wireType = quint8(entry.MsgType & 0xFF);
        if (wireType > QL_MSG_RESERVED2)
            continue;
        quint8 frame[LinkFrame_c::MAX_FRAME_SIZE];
        const int size = LinkFrame_c::encode(wireType, entry.ElementID, entry.DataLength, entry.Data, frame);
        const bool written = writeFrame(frame, size);
        // The time is noted after the write succeeded, so an INIT that never left is not counted
        // among those awaiting an answer.
        if (written && entry.ElementID == ID_CONNECT_MANAGEMENT && entry.DataLength == 1 && entry.Data[0] == CMR_INIT) {
            if (!m_initClock.isValid())
                m_initClock.start();
            m_initsWritten.append(m_initClock.elapsed());
        }
        if (entry.Ticket) {
            if (written) {
                m_ticketWritten = entry.Ticket;
                emit sig_TrackedWritten(entry.Ticket);
            } else {
                // The range starts after its first value, so ticket 5 is reported as (4, 5), which
                // names ticket 5 alone.
                emit sig_TrackedLost(entry.Ticket - 1, entry.Ticket);
            }
        }
        if (m_loggingEnabled && entry.ElementID != ID_LOGGER_STATUS && entry.ElementID != ID_CONNECT_MANAGEMENT
            && entry.ElementID != ID_FILE_TRANSFER_LOGGER_STATUS)
            logFrame("Tx", wireType, entry.ElementID, entry.DataLength, entry.Data);
        // Checked after a frame has been handled, so a slow port still gets at least one frame per
        // call. What remains waits for the queue's next announcement, and the thread's event loop
        // gets its turn.
        if (elapsed.elapsed() > TX_DRAIN_BUDGET_MS)
            return;
        // Asked again after each frame, since a pause or a change of the connection may have
        // altered what is held.
        filter = heldTypes();
    }
}

// What the drain passes over: data while the gateway pauses the display,
// and the followed frames also while no gateway is connected.
QList<unsigned short> QuelmLinkComm_c::heldTypes() const
{
    // Paused with a gateway connected, the list is 0, 260 and 512; unpaused without a gateway it
    // is 512 alone. Types 256 and 4 are in neither, so connection management still goes out during
    // a pause.
    QList<unsigned short> held;
    if (m_DataTxPaused)
        held << QL_MSG_DATA << QL_MSG_PROTOCOL_FLOW_CTRL_AS_DATA;
    if (m_DataTxPaused || m_CMType == CM_TYPE_NONE)
        held << QL_MSG_DATA_TRACKED;
    return held;
}

// A write that takes only part of the frame is continued with the rest, so
// the line never carries half a frame followed by the next; a frame not
// out after the attempts is dropped (what is left of it) and logged.
bool QuelmLinkComm_c::writeFrame(const quint8 *frame, int size)
{
    const auto &hook = writeHook();
    qint64 written = 0;
    int attempts = 0;
    // Each call counts as an attempt, including one that took some bytes. If the port takes 6
    // bytes of a 10-byte frame, the next attempt offers the 4 from offset 6; a result of zero or
    // below leaves the position as it was.
    while (written < size && attempts < TX_WRITE_ATTEMPTS) {
        ++attempts;
        const char *rest = reinterpret_cast<const char *>(frame) + written;
        const qint64 n = hook ? hook(mptr_sPort, rest, size - written) : mptr_sPort->write(rest, size - written);
        if (n > 0)
            written += n;
    }
    if (written == size)
        return true;
    qDebug() << "QuelmLinkComm_c - QSerial Port write retry";
    // The element id is read back from the encoded frame: the low five bits of byte 1 are its high
    // part and byte 2 its low part. For 8190 these are 31 and 254, as 31 * 256 + 254 = 8190.
    qWarning().noquote() << QStringLiteral("QuelmLinkComm_c: frame for element %1 dropped after %2 attempts, %3 of %4 bytes written")
                                .arg((frame[1] & 0x1F) << 8 | frame[2])
                                .arg(attempts)
                                .arg(written)
                                .arg(size);
    return false;
}
