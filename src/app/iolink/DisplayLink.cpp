/*
 * Carries records to and from a board over a serial line. Received bytes are stepped through a
 * frame parser, and a complete record is looked up by type and element ID in one table; the
 * handlers below check its length, decode it and emit a signal on the global DisplayLink object or
 * queue a registry call to the GUI thread. Outgoing records wait in a queue that is drained in
 * short bursts, so that sending does not starve receiving. m_PortReady, m_sPort and m_portLost
 * decide whether both directions work or the device is being reopened. taskInit() has to run in
 * the link's own thread, because it creates the port and timer there.
 */
#include "DisplayLink.h"

#include "DebugPrint.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "IdentityText.h"
#include "Queue.h"
#include "SerialLine.h"
#include "Version.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QMetaEnum>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstring>

// The handlers are plain functions without an object of their own, so they emit through this one
// instance. It is built during static initialisation, before main() runs; connecting the queue and
// opening the port are therefore left to taskInit().
DisplayLink_c DisplayLink(QByteArrayLiteral("/dev/ttymxc4"));

namespace {

// Records for which no handler exists, since start (link thread and demo mode).
std::atomic<quint32> DispLinkData_BadElementCount{0};

// A function-local static, so it exists from its first use whatever the order of static
// initialisation. It has no lock: set the tap while no record is being dispatched.
std::function<void(const struct_DSPLKRecord &)> &receiveTap()
{
    static std::function<void(const struct_DSPLKRecord &)> tap;
    return tap;
}

// The transmit drain writes for at most this long, then lets the link thread
// read again; the queue's re-kick brings it back.
constexpr qint64 TX_DRAIN_BUDGET_MS = 70;
constexpr quint16 TX_QUEUE_REKICK_MS = 100;
constexpr int TX_WRITE_ATTEMPTS = 6;

// Null selects the real elapsed timer. Atomic, because a test may swap it from a thread other than
// the one that drains the queue.
std::atomic<qint64 (*)()> drainClock{nullptr};

// Frames this long are unusual on this link (only the test data of 437 is
// expected to be long) and are noted in the debug log.
constexpr quint8 LARGE_FRAME_LENGTH = 33;
constexpr quint16 TEST_DATA_ELEMENT = 437;

// High byte first: 01 2C gives 300. The helpers test no length, so the caller must first make sure
// that byte i + 1 was received.
inline quint16 u16(const quint8 *d, int i) { return quint16((d[i] << 8) | d[i + 1]); }
// The same two bytes read as two's complement: FF 9C is 65436 unsigned and becomes -100.
inline qint16 s16(const quint8 *d, int i) { return qint16(u16(d, i)); }
inline quint32 u32(const quint8 *d, int i)
{
    // Each byte is widened before it is shifted; a plain quint8 would be promoted to a signed int,
    // and a high byte of 80 or more shifted by 24 would run into the sign bit.
    return (quint32(d[i]) << 24) | (quint32(d[i + 1]) << 16) | (quint32(d[i + 2]) << 8) | quint32(d[i + 3]);
}
// Received texts: one Latin-1 character per received byte, never more.
inline QString text(const quint8 *d, int from, int to)
{
    // The end index is exclusive: from 1 to 6 gives five characters. An empty range gives a null
    // string without touching the data.
    return to > from ? QString::fromLatin1(reinterpret_cast<const char *>(d + from), to - from) : QString();
}

} // namespace

// Calls into services of the GUI thread, in the order they are made.
void DisplayLink_c::queueToGuiThread(std::function<void()> call)
{
    // The application object lives in the GUI thread, so a queued call on it runs there, after the
    // calls posted to it earlier from this thread. The caller never waits for the result. With no
    // application object the call is dropped.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

// Records pass through the queue as raw bytes of sizeof(struct_DSPLKRecord), so that struct must
// stay trivially copyable: no QString or other owning member. As a child object the queue follows
// this object when it is moved to another thread.
DisplayLink_c::DisplayLink_c(const QByteArray &portName, QObject *parent)
    : QObject(parent)
    , m_PortName(portName)
    , m_queueTx(new Queue_c(sizeof(struct_DSPLKRecord), TX_QUEUE_REKICK_MS, this))
    , m_debugRxTimer(new QElapsedTimer)
    , MsgHandleTable(handleRows())
{
}

DisplayLink_c::~DisplayLink_c()
{
    // When the thread's end has already run closePort(), m_sPort is null here and finished() is
    // not emitted from the destructor.
    if (m_sPort)
        close();
    // Not a QObject, so no parent deletes it.
    delete m_debugRxTimer;
}

// Receive dispatch: the first row whose type and element id match is used.
std::vector<DisplayLink_c::struct_MsgHandle> DisplayLink_c::handleRows()
{
    // Type and element ID together form the key: 8106 stands here twice, as asset data for a
    // receiving handler and as a request for a sending one. A second row with the same pair would
    // never be reached. An element without a row is counted as bad and goes no further.
    return {
        {DL_MSG_PROTOCOL, 8190, DispLink_ProcessConnectionManagement},
        {DL_MSG_PROTOCOL, 8189, DispLink_ProcessProtocolGroupReceive},
        {DL_MSG_CONTROL, 7501, DispLink_ProcessControlCommandReceive},
        {DL_MSG_CONTROL, 7545, DispLink_ProcessReplyGenericMotorControl},
        {DL_MSG_ASSET_DATA, 8101, DispLink_ProcessAsset_VersionReceive},
        {DL_MSG_ASSET_DATA, 8103, DispLink_ProcessAsset_SerNumReceive},
        {DL_MSG_ASSET_DATA, 8104, DispLink_ProcessAsset_ProdIDReceive},
        {DL_MSG_ASSET_DATA, 8105, DispLink_ProcessAsset_ModelIDReceive},
        {DL_MSG_ASSET_DATA, 8106, DispLink_ProcessAsset_ProtocolVerReceive},
        {DL_MSG_ASSET_DATA, 8111, DispLink_ProcessAsset_HardwareRevisionReceive},
        {DL_MSG_ASSET_DATA, 8109, DispLink_ProcessAsset_BootVersionReceive},
        {DL_MSG_ASSET_DATA, 8117, DispLink_ProcessAsset_SystemVersionReceive},
        {DL_MSG_ASSET_DATA, 8125, DispLink_ProcessAsset_HardwareSystemRevisionReceive},
        {DL_MSG_REQUEST, GROUP_ASSET, DispLink_Asset_GroupSend},
        {DL_MSG_REQUEST, 8100, DispLink_Asset_VersionSend},
        {DL_MSG_REQUEST, 8102, DispLink_Asset_SerNumSend},
        {DL_MSG_REQUEST, 8106, DispLink_Asset_ProtocolVerSend},
        {DL_MSG_REQUEST, 8107, DispLink_Asset_ProdIDSend},
        {DL_MSG_DATA, 368, DispLink_ProcessMachineStatusReceive},
        {DL_MSG_DATA, 376, DispLink_ProcessPulseCounts},
        {DL_MSG_DATA, 200, DispLink_ProcessBrewTankTempReceive},
        {DL_MSG_DATA, 245, DispLink_ProcessBrewTargetTankTempReceive},
        {DL_MSG_DATA, 216, DispLink_ProcessDoorStatusReceive},
        {DL_MSG_DATA, 219, DispLink_ProcessPistonCycleCountReceive},
        {DL_MSG_DATA, 221, DispLink_ProcessWaterUsageReceive},
        {DL_MSG_DATA, 333, DispLink_ProcessFreqInCountsReceive},
        {DL_MSG_DATA, 340, DispLink_ProcessDigitalStatusReceive},
        {DL_MSG_DATA, 358, DispLink_ProcessTemperatureCalOffsetReceive},
        {DL_MSG_DATA, 379, DispLink_ProcessHopperLevelReceive},
        {DL_MSG_DATA, 363, DispLink_ProcessMotorSpeedReceive},
        {DL_MSG_DATA, 383, DispLink_ProcessHopperCalReceive},
        {DL_MSG_DATA, 385, DispLink_ProcessTankFillControlStatusReceive},
        {DL_MSG_DATA, 207, DispLink_ProcessBrewTankControlStatusReceive},
        {DL_MSG_DATA, 240, DispLink_ProcessAC_CurrentReceive},
        {DL_MSG_DATA, 241, DispLink_ProcessDC_CurrentReceive},
        {DL_MSG_DATA, 343, DispLink_ProcessAnalogData},
        {DL_MSG_DATA, 242, DispLink_ProcessBrewPistonCountReceive},
        {DL_MSG_DATA, 826, DispLink_ProcessBrewPistonTorqueReceive},
        {DL_MSG_DATA, 501, DispLink_ProcessFeatureInstalledStatusReceive},
        {DL_MSG_DATA, 336, DispLink_ProcessValveMotorStatusReceive},
        {DL_MSG_DATA, 437, DispLink_ProcessTestDataReceive},
        {DL_MSG_DATA, 438, DispLink_ProcessVendingCardReaderModeReceive},
        {DL_MSG_DATA, 441, DispLink_ProcessVendingManufacturerCodeReceive},
        {DL_MSG_DATA, 442, DispLink_ProcessVendingSerialNumberReceive},
        {DL_MSG_DATA, 443, DispLink_ProcessVendingModelNumberReceive},
        {DL_MSG_DATA, 444, DispLink_ProcessVendingSoftwareVersionReceive},
        {DL_MSG_DATA, 462, DispLink_ProcessMachineVoltageFrequencyReceive},
        {DL_MSG_DATA, 611, DispLink_ProcessWaterPumpPressureReceive},
        {DL_MSG_DATA, 612, DispLink_ProcessBrewPressureReceive},
        {DL_MSG_DATA, 613, DispLink_ProcessBrewPistonStatusReceive},
        {DL_MSG_DATA, 620, DispLink_ProcessMachineErrorStatusReceive},
        {DL_MSG_DATA, 618, DispLink_ProcessBrewRateReceive},
        {DL_MSG_DATA, 705, DispLink_ProcessVolumeChange},
        {DL_MSG_EVENT, 8000, DispLink_Event_On},
        {DL_MSG_EVENT, 8001, DispLink_Event_Off},
        {DL_MSG_EVENT, 8002, DispLink_MachineEvent},
    };
}

void DisplayLink_c::setReceiveTapForTesting(std::function<void(const struct_DSPLKRecord &)> tap)
{
    // An empty function switches the tap off again, since processMessage() tests it before
    // calling.
    receiveTap() = std::move(tap);
}

void DisplayLink_c::setDrainClockForTesting(qint64 (*elapsedMs)())
{
    // The function is expected to return milliseconds that do not run backwards; nullptr returns
    // to the real timer. A drain already running keeps the clock it started with.
    drainClock = elapsedMs;
}

quint32 DisplayLink_c::badElementCountGet()
{
    // Counts since the program started and is never reset here; being atomic, it can be read from
    // another thread.
    return DispLinkData_BadElementCount.load();
}

// ---------------------------------------------------------------- thread and port

void DisplayLink_c::taskInit()
{
    // The port belongs to this thread: close it here when the thread ends.
    connect(QThread::currentThread(), &QThread::finished, this, [this]() {
        // The direct connection runs this in the ending thread itself, where the port and the
        // timer still may be touched; a queued call would find no event loop to deliver it.
        // closePort() is used instead of close(), so that finished() is not emitted from here.
        if (m_sPort)
            closePort();
    }, Qt::DirectConnection);
    // Connected ahead of open(), because starting the link may already put records in the queue.
    connect(m_queueTx, &Queue_c::notEmpty, this, &DisplayLink_c::txQueueNotEmpty);
    open();
}

void DisplayLink_c::open()
{
    // Calling this on an open port is harmless. Without the test, openPort() would delete the port
    // in use and the link would be started a second time.
    if (m_PortReady)
        return;
    if (!openPort()) {
        qWarning().noquote() << "Display Link failed to Open, Error: " << m_openError;
        if (!demoModeActive())
            registryActivate(DRAVEL_EVENT_ID_NO_COMM_ERROR);
        // A device that is not there yet (the board's port comes up late)
        // is retried on the supervision tick, as a port lost later is.
        startReopening();
        // The failure is not final: the tick started above calls portOpened() once the device can
        // be opened.
        return;
    }
    portOpened();
}

// The port is open: supervision runs and the link starts (connection
// management INIT, the power-up event).
void DisplayLink_c::portOpened()
{
    // Tells a port that was open and went from one that never opened. It stays set through a loss,
    // so retryLostPort() does not start the link again; closePort() clears it.
    m_linkStarted = true;
    // After a late open the timer already runs from startReopening(), and a second one would
    // double the tick rate. With a test clock no timer is started at all.
    if (!m_TimerID && !usesTestClock())
        m_TimerID = startTimer(int(SUPERVISION_PERIOD_MS), Qt::CoarseTimer);
    openLink();
    // The version store asks for the board's assets again when it misses the
    // HVIO version. (main connects the clean-in-place manager's detection
    // request to slot_SendReqForAutoCleanDetection().)
    connect(&AppVersion, &Version_c::sig_VersionInfoUpdateNeeded, this, &DisplayLink_c::slot_VersionInfoUpdateNeeded,
            Qt::UniqueConnection);
    qDebug() << "DisplayLink_c::open : port open at" << int(m_BaudRate) << "baud";
}

bool DisplayLink_c::openPort()
{
    // An earlier port object goes first, so that the device is not held twice. This must not be
    // reached from one of the port's own signals, because the object is deleted at once.
    delete m_sPort;
    m_sPort = SerialLine_c::open(QString::fromLatin1(m_PortName), m_BaudRate, this, &m_openError);
    // On failure m_sPort is null and m_PortReady is false together, and m_openError holds the
    // reason for the caller to log.
    if (!m_sPort) {
        m_PortReady = false;
        return false;
    }
    connect(m_sPort, &QSerialPort::readyRead, this, &DisplayLink_c::serialDataRx);
    connect(m_sPort, &QSerialPort::errorOccurred, this, &DisplayLink_c::serialDataError);
    m_PortReady = true;
    return true;
}

void DisplayLink_c::closePort()
{
    // Cancels a pending reopening as well, so that a port closed on purpose stays closed.
    m_portLost = false;
    m_linkStarted = false;
    if (m_PortReady) {
        // Runs while m_PortReady is still true, since txFormattedMsg() refuses every record once
        // it is false.
        closeLink();
        m_PortReady = false;
        m_sPort->close();
    }
    if (m_TimerID) {
        killTimer(m_TimerID);
        // Zero means that no timer runs; portOpened() and startReopening() rely on it to start a
        // new one after a later open().
        m_TimerID = 0;
    }
    // After a loss the pointer is already null, and deleting null does nothing.
    delete m_sPort;
    m_sPort = nullptr;
}

void DisplayLink_c::close()
{
    closePort();
    if (QLibraryInfo::isDebugBuild())
        std::printf("Closing Display Link Task \n");
    // Emitted even when no port was open, so whoever waits for the end of the task is told in each
    // case.
    emit finished();
}

void DisplayLink_c::serialDataError(QSerialPort::SerialPortError error)
{
    // A port in trouble reports the same error again and again: log each
    // change of error once, with the number of repeats of the one before.
    if (error == m_lastSerialError) {
        // The first report of an error is not counted as a repeat. Three equal errors followed by
        // another one give one line for the first, then "repeated 2 more times", then the line for
        // the new error.
        ++m_repeatedSerialErrors;
    } else {
        if (m_repeatedSerialErrors)
            debugSerialErrorsWrite(QStringLiteral("SIGNAL serial error: ") + QString::number(int(m_lastSerialError))
                                   + QStringLiteral(" repeated ") + QString::number(m_repeatedSerialErrors)
                                   + QStringLiteral(" more times"));
        m_lastSerialError = error;
        // A different error starts the count again, so read errors count towards a loss only when
        // they come in an unbroken run.
        m_repeatedSerialErrors = 0;
        qDebug().noquote() << "DisplayLink_c::serialDataError : "
                           << QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(error);
        debugSerialErrorsWrite(QStringLiteral("SIGNAL serial error: ") + QString::number(int(error)));
    }
    // The device has gone (unplugged, driver reset, a hung-up line, which
    // reports a read error on every read): reading it again only fails
    // again. Close it; the supervision tick reopens it.
    const bool gone = error == QSerialPort::ResourceError
                      || (error == QSerialPort::ReadError && m_repeatedSerialErrors >= READ_ERRORS_FOR_LOSS);
    // A resource error closes the port at once. A read error does so after READ_ERRORS_FOR_LOSS
    // repeats, which is one report more than that number, as the first has a repeat count of 0.
    // The two flags keep further reports from starting the loss handling again.
    if (gone && m_PortReady && !m_portLost)
        portLost();
}

void DisplayLink_c::portLost()
{
    qWarning() << "DisplayLink_c: serial device lost; closing the port and reopening it";
    debugSerialErrorsWrite(QStringLiteral("Port closed after a resource error; reopening"));
    // Cleared first: from here on new records are refused, while those already queued stay there,
    // because the drain returns before it takes one out.
    m_PortReady = false;
    if (m_sPort) {
        // Disconnected before close(), so that nothing the dying port still reports comes back
        // into serialDataError().
        disconnect(m_sPort, nullptr, this, nullptr);
        m_sPort->close();
        // The port is inside its own signal here.
        m_sPort->deleteLater();
        m_sPort = nullptr;
    }
    startReopening();
}

// Reopening: an attempt on the next supervision tick, then with a growing
// pause; the tick keeps running meanwhile.
void DisplayLink_c::startReopening()
{
    // With both tick counts at 1 the first attempt falls on the very next tick.
    m_portLost = true;
    m_reopenPauseTicks = 1;
    m_reopenWaitTicks = 1;
    m_reopenAttempts = 0;
    if (!m_TimerID && !usesTestClock())
        m_TimerID = startTimer(int(SUPERVISION_PERIOD_MS), Qt::CoarseTimer);
}

void DisplayLink_c::retryLostPort()
{
    // Counts down one per tick and goes on only when it reaches 0, so a wait of 1 means this tick.
    if (--m_reopenWaitTicks > 0)
        return;
    ++m_reopenAttempts;
    // The serial-error log holds the story of a port that was open and went;
    // a port missing from the start (no board here) is only logged.
    const bool wasOpen = m_linkStarted;
    if (!openPort()) {
        // Only the first failed attempt is logged; a device that stays away would otherwise fill
        // the log.
        if (m_reopenAttempts == 1) {
            qWarning().noquote() << "DisplayLink_c: cannot reopen the serial device yet:" << m_openError;
            if (wasOpen)
                debugSerialErrorsWrite(QStringLiteral("Port reopen failed: ") + m_openError);
        }
        // The pause doubles up to the limit. Starting from 1 it becomes 2, 4 and 8, so attempts
        // fall on ticks 1, 3, 7 and 15 until REOPEN_PAUSE_MAX_TICKS caps the distance.
        m_reopenPauseTicks = qMin(m_reopenPauseTicks * 2, REOPEN_PAUSE_MAX_TICKS);
        m_reopenWaitTicks = m_reopenPauseTicks;
        return;
    }
    m_portLost = false;
    // Forgets the errors of the old port. The same error on the new one is then logged as a first
    // occurrence, and old repeats do not count towards another loss.
    m_lastSerialError = QSerialPort::NoError;
    m_repeatedSerialErrors = 0;
    qWarning() << "DisplayLink_c: serial device reopened after" << m_reopenAttempts << "attempts";
    if (wasOpen)
        debugSerialErrorsWrite(QStringLiteral("Port reopened after ") + QString::number(m_reopenAttempts)
                               + QStringLiteral(" attempts"));
    // A port missing at start opens the link only now.
    if (!wasOpen)
        portOpened();
}

// ---------------------------------------------------------------- transmitting

bool DisplayLink_c::txFormattedMsg(enum_DL_MSG_TYPE Type, quint16 ID, quint8 length, const quint8 *data)
{
    // False means that nothing was queued. True means queued, not yet written: the frame goes out
    // in a later drain.
    if (!m_PortReady)
        return false;
    struct_DSPLKRecord record;
    record.DataLength = length;
    record.MsgType = Type;
    record.ElementID = ID;
    // A record without data may come with a null pointer, which memcpy must not be given. With
    // data, the caller keeps length within the size of record.Data.
    if (length)
        std::memcpy(record.Data, data, length);
    m_queueTx->enQueue(reinterpret_cast<const quint8 *>(&record));
    return true;
}

void DisplayLink_c::txQueueNotEmpty()
{
    // Returns before anything is dequeued, so records wait in the queue while the port is away.
    if (!m_PortReady || !m_sPort)
        return;
    ++m_txDrains;
    QElapsedTimer timer;
    timer.start();
    // Read once per drain, so that start and elapsed come from the same clock even if a test
    // changes it meanwhile.
    qint64 (*const clock)() = drainClock;
    const qint64 start = clock ? clock() : 0;
    while (!m_queueTx->isEmpty()) {
        struct_DSPLKRecord record;
        m_queueTx->deQueue(reinterpret_cast<quint8 *>(&record));
        // A record with a type above DL_MSG_RESERVED2 is taken off the queue but not written;
        // otherwise it would stay at the head and block the rest.
        if (record.MsgType <= DL_MSG_RESERVED2)
            writeFrame(record);
        // Tested after the frame, so every drain that finds a record handles at least one, however
        // slow the writes are. At exactly 70 ms it still goes on; at 71 it leaves the rest to the
        // next kick.
        const qint64 elapsed = clock ? clock() - start : timer.elapsed();
        if (elapsed > TX_DRAIN_BUDGET_MS)
            return;
    }
}

void DisplayLink_c::writeFrame(const struct_DSPLKRecord &record)
{
    // A local buffer is enough, because QSerialPort copies the bytes into its own write buffer
    // before write() returns.
    char frame[LinkFrame_c::MAX_FRAME_SIZE];
    const int size = LinkFrame_c::encode(record, reinterpret_cast<quint8 *>(frame));
    int attempts = 0;
    bool written = false;
    while (!written && attempts < TX_WRITE_ATTEMPTS) {
        ++attempts;
        // Any result but -1 counts as written. The attempts follow each other without a pause, so
        // they cost little of the drain's time budget.
        written = m_sPort->write(frame, size) != -1;
    }
    // All attempts were refused. The record has already left the queue, so the frame is given up
    // here.
    if (!written)
        qDebug() << "DisplayLink_c - QSerial Port write retry";
    // Also true when a later attempt succeeded, so the serial-error log shows refusals that cost
    // no frame.
    if (attempts > 1) {
        qDebug() << "DisplayLink_c - Multiple m_sPort->write attempts: " << attempts;
        debugSerialErrorsWrite(QStringLiteral("DisplayLink_c - Multiple m_sPort->write attempts: ") + QString::number(attempts));
    }
}

// ---------------------------------------------------------------- receiving

void DisplayLink_c::serialDataRx()
{
    // Started with the first data, so the times in the traffic trace count from there.
    if (!m_debugRxTimer->isValid())
        m_debugRxTimer->start();
    if (!m_PortReady || !m_sPort)
        return;
    quint8 buffer[512];
    // A frame may be split over several reads or signals; m_rxParser keeps its state in between,
    // so the size of this buffer has no bearing on the length of a frame.
    while (m_sPort->bytesAvailable() > 0) {
        const qint64 count = m_sPort->read(reinterpret_cast<char *>(buffer), sizeof buffer);
        if (count <= 0)
            break;
        for (qint64 i = 0; i < count; ++i) {
            // Taken before step() changes it, for the trace entry and for the bad-state message.
            const enum_DL_MsgStates before = m_rxParser.state();
            m_debugRxTraffic[m_debugRxTrafficIndex] = {m_debugRxTimer->elapsed(), before, char(buffer[i])};
            // The trace is a ring: after RX_TRAFFIC_ENTRIES bytes the index returns to 0 and the
            // oldest entries are overwritten.
            m_debugRxTrafficIndex = quint16((m_debugRxTrafficIndex + 1) % RX_TRAFFIC_ENTRIES);
            switch (m_rxParser.step(buffer[i])) {
            case LinkFrameParser_c::STEP_PENDING:
                break;
            case LinkFrameParser_c::STEP_LENGTH: {
                const struct_DSPLKRecord &r = m_rxParser.record();
                if (r.DataLength >= LARGE_FRAME_LENGTH && r.ElementID != TEST_DATA_ELEMENT)
                    qDebug() << "DisplayLink_c::serialDataRx : LARGE length: DisplayLinkRxBuffer.ElementID " << r.ElementID
                             << " Length : " << int(r.DataLength);
                break;
            }
            case LinkFrameParser_c::STEP_RECORD:
                // The record belongs to the parser and is handled before the next byte is stepped
                // in. Whatever outlives this call has to take its own copy of the values.
                processMessage(&m_rxParser.record());
                break;
            case LinkFrameParser_c::STEP_BAD_CHECKSUM:
                // The record does not reach processMessage(); the error is counted and reading
                // goes on with the next byte.
                qDebug() << "DisplayLink_c::serialDataRx:  DisplayLinkErrorCount" << ++DisplayLinkErrorCount;
                break;
            case LinkFrameParser_c::STEP_BAD_STATE:
                qDebug() << "DisplayLink_c::serialDataRx:  DL_STATE_NONE!! ERROR DisplayLinkRxState" << int(before);
                break;
            }
        }
    }
}

void DisplayLink_c::processMessage(const struct_DSPLKRecord *record)
{
    // The tap sees each record ahead of its handler, including those that no row of the table
    // matches.
    if (const auto &tap = receiveTap())
        tap(*record);
    processElement(record->MsgType, record->ElementID, record->DataLength, record->Data);
}

void DisplayLink_c::processElement(enum_DL_MSG_TYPE type, quint16 elementId, quint8 length, const quint8 *data)
{
    // Uses the table of the global object, so records fed in without the serial port take the same
    // path as received ones.
    for (const struct_MsgHandle &row : DisplayLink.MsgHandleTable) {
        if (row.MsgType == type && row.ElementID == elementId) {
            row.Function(length, data);
            return;
        }
    }
    // The increment returns the new value in one atomic step, so the logged count is right even
    // when two threads meet an unknown element together.
    const quint32 count = ++DispLinkData_BadElementCount;
    qDebug() << "processMessage : NO ELEMENT ID FOUND! ID:" << elementId << " count: " << count;
}

// ---------------------------------------------------------------- event registry
// The registry lives in the GUI thread: every call is queued there, in order.

void DisplayLink_c::registryActivate(const QString &eventName)
{
    // The name is captured by value, because the call runs after this function has returned.
    queueToGuiThread([eventName]() { EventManager.activate(eventName); });
}

void DisplayLink_c::registryBoardEventOn(quint16 alarmId)
{
    // The lookup is made inside the queued call too, so EventManager is touched in the GUI thread
    // only. An ID without an event yields DRAVEL_EVENT_ID_NONE and is ignored.
    queueToGuiThread([alarmId]() {
        const QString name = EventManager.getEventNameFromDispLinkEventId(alarmId);
        if (name != DRAVEL_EVENT_ID_NONE)
            EventManager.activate(name);
    });
}

void DisplayLink_c::registryBoardEventOff(quint16 alarmId)
{
    // Queued the same way as the activation, so an "on" followed by an "off" arrives in that
    // order.
    queueToGuiThread([alarmId]() {
        const QString name = EventManager.getEventNameFromDispLinkEventId(alarmId);
        if (name != DRAVEL_EVENT_ID_NONE)
            EventManager.deActivate(name);
    });
}

void DisplayLink_c::registryBoardMachineEvent(quint16 machineEventId)
{
    queueToGuiThread([machineEventId]() {
        const QString name = EventManager.getEventNameFromDispLinkMachineEventId(machineEventId);
        if (name != DRAVEL_EVENT_ID_NONE)
            EventManager.issueMachineEventOn(name);
    });
}

void DisplayLink_c::registryClearCommEvents()
{
    // The events are tested when the call runs, not when it is queued, so an activation queued
    // just before is seen and cleared as well.
    queueToGuiThread([]() {
        if (EventManager.isActive(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR))
            EventManager.deActivate(DRAVEL_EVENT_ID_LOSS_OF_COMM_ERROR);
        if (EventManager.isActive(DRAVEL_EVENT_ID_NO_COMM_ERROR))
            EventManager.deActivate(DRAVEL_EVENT_ID_NO_COMM_ERROR);
    });
}

// ---------------------------------------------------------------- data elements
// Each handler tests the length (and where given the selector byte), then
// decodes and emits; a frame that fails the test is ignored. No handler reads
// a byte past the received length.

void DisplayLink_c::DispLink_ProcessBrewTankTempReceive(quint8 len, const quint8 *d)
{
    // One selector byte, then signed tenths: 01 03 A5 gives selector 1 and 93.3, and a value of FF
    // F6 gives -1.0.
    if (len == 3)
        emit DisplayLink.signalTankTempReceived(d[0], float(s16(d, 1)) / 10.0f);
}

void DisplayLink_c::DispLink_ProcessBrewTankControlStatusReceive(quint8 len, const quint8 *d)
{
    // The second byte packs two values: bits 0 to 1 and bits 2 to 5. 0E gives 2 and 3; the top two
    // bits are ignored.
    if (len == 2)
        emit DisplayLink.signalBrewTankControlStatusReceived(d[0], d[1] & 0x03, (d[1] >> 2) & 0x0F);
}

void DisplayLink_c::DispLink_ProcessDoorStatusReceive(quint8 len, const quint8 *d)
{
    // Where the test is "at least", a longer frame is accepted and its extra bytes are ignored; an
    // exact test drops such a frame.
    if (len >= 2)
        emit DisplayLink.signalDoorStatusReceived(d[0], d[1]);
}

void DisplayLink_c::DispLink_ProcessPistonCycleCountReceive(quint8 len, const quint8 *d)
{
    // Only selector 0 is passed on. The count fills the four bytes after it: 00 00 00 01 00 gives
    // 256.
    if (len >= 5 && d[0] == 0)
        emit DisplayLink.sig_PistonCycleCountReceived(u32(d, 1));
}

void DisplayLink_c::DispLink_ProcessWaterUsageReceive(quint8 len, const quint8 *d)
{
    if (len >= 5 && d[0] == 0)
        emit DisplayLink.sig_AllWaterUsageReceived(u32(d, 1));
}

void DisplayLink_c::DispLink_ProcessAC_CurrentReceive(quint8 len, const quint8 *d)
{
    // Unsigned, unlike the temperatures: FF FF gives 6553.5, not a small negative value.
    if (len == 3)
        emit DisplayLink.signalAC_CurrentReceived(d[0], float(u16(d, 1)) / 10.0f);
}

void DisplayLink_c::DispLink_ProcessDC_CurrentReceive(quint8 len, const quint8 *d)
{
    if (len >= 3)
        emit DisplayLink.signalDC_CurrentReceived(d[0], float(u16(d, 1)) / 10.0f);
}

void DisplayLink_c::DispLink_ProcessBrewPistonCountReceive(quint8 len, const quint8 *d)
{
    // Despite the name the value is scaled as signed tenths: 00 7D gives 12.5.
    if (len >= 3)
        emit DisplayLink.signalBrewPistonCountReceived(d[0], float(s16(d, 1)) / 10.0f);
}

void DisplayLink_c::DispLink_ProcessBrewTargetTankTempReceive(quint8 len, const quint8 *d)
{
    if (len != 3 || d[0] > 2)
        return;
    qDebug() << "DispLink_ProcessBrewTargetTankTempReceive: Tank: " << int(d[0]);
    // The signal carries the value alone; the selector, 0 to 2, goes no further than the debug
    // line.
    emit DisplayLink.signalTargetTankTempReceived(float(u16(d, 1)) / 10.0f);
}

void DisplayLink_c::DispLink_ProcessFreqInCountsReceive(quint8 len, const quint8 *d)
{
    if (len == 5)
        emit DisplayLink.signalFreqInCountsReceived(d[0], u32(d, 1));
}

void DisplayLink_c::DispLink_ProcessValveMotorStatusReceive(quint8 len, const quint8 *d)
{
    // Code 2 becomes 1; every other code, not just 1, becomes 0.
    if (len == 2)
        emit DisplayLink.signalValveMotorStatusReceived(d[0], d[1] == 2 ? 1 : 0);
}

void DisplayLink_c::DispLink_ProcessDigitalStatusReceive(quint8 len, const quint8 *d)
{
    if (len == 2)
        emit DisplayLink.signalDigitalInputStatusReceived(d[0], d[1]);
}

void DisplayLink_c::DispLink_ProcessAnalogData(quint8 len, const quint8 *d)
{
    // Unsigned thousandths: 0C E4 is 3300 and gives 3.3.
    if (len == 3)
        emit DisplayLink.signalVoltageReceived(d[0], float(u16(d, 1)) / 1000.0f);
}

void DisplayLink_c::DispLink_ProcessTemperatureCalOffsetReceive(quint8 len, const quint8 *d)
{
    // Passed on as the raw signed number; the receiver has to do any scaling.
    if (len == 3 && d[0] == 0)
        emit DisplayLink.signalTemperatureCalOffsetReceived(s16(d, 1));
}

void DisplayLink_c::DispLink_ProcessMotorSpeedReceive(quint8 len, const quint8 *d)
{
    if (len >= 3)
        emit DisplayLink.signalWaterPumpSpeedReceived(int(d[0]), float(u16(d, 1)) / 10.0f);
}

void DisplayLink_c::DispLink_ProcessMachineStatusReceive(quint8 len, const quint8 *d)
{
    if (len == 2)
        emit DisplayLink.signalProcessMachineStatusReceive(d[0], d[1]);
}

void DisplayLink_c::DispLink_ProcessPulseCounts(quint8 len, const quint8 *d)
{
    if (len == 5)
        emit DisplayLink.signalPulseCountsReceived(d[0], u32(d, 1));
}

void DisplayLink_c::DispLink_ProcessHopperLevelReceive(quint8 len, const quint8 *d)
{
    // Two single bytes come before the 16-bit value, which therefore starts at index 2.
    if (len == 4)
        emit DisplayLink.signalHopperLevelReceived(d[0], d[1], u16(d, 2));
}

void DisplayLink_c::DispLink_ProcessHopperCalReceive(quint8 len, const quint8 *d)
{
    if (len == 3)
        emit DisplayLink.signalHopperCalReceived(d[0], u16(d, 1));
}

void DisplayLink_c::DispLink_ProcessTankFillControlStatusReceive(quint8 len, const quint8 *d)
{
    // The first byte counts for the length but is not passed on.
    if (len == 3)
        emit DisplayLink.signalTankFillControlReceived(d[1], d[2]);
}

void DisplayLink_c::DispLink_ProcessTestDataReceive(quint8 len, const quint8 *d)
{
    // Needs the leading byte and at least one character; a frame of 6 bytes gives a text of 5.
    if (len >= 2)
        emit DisplayLink.signalTestDataReceived(d[0], text(d, 1, len));
}

void DisplayLink_c::DispLink_ProcessVendingCardReaderModeReceive(quint8 len, const quint8 *d)
{
    if (len == 1)
        emit DisplayLink.signalVendingModeReceived(d[0]);
}

// The card reader's identity texts have a fixed width; a shorter frame
// yields a shorter text, made of the received bytes only, and one that is
// no short printable text is logged and dropped.
void DisplayLink_c::DispLink_ProcessVendingManufacturerCodeReceive(quint8 len, const quint8 *d)
{
    QString value = text(d, 0, len);
    // The length is tested first, so a frame that is too long is dropped without reaching accept()
    // and its log line.
    if (len <= 4 && IdentityText_c::accept("card reader maker code (441)", value))
        emit DisplayLink.signalVendingManufacturerCodeReceived(value);
}

void DisplayLink_c::DispLink_ProcessVendingSerialNumberReceive(quint8 len, const quint8 *d)
{
    QString value = text(d, 0, len);
    if (len <= 13 && IdentityText_c::accept("card reader serial number (442)", value))
        emit DisplayLink.signalVendingSerialNumberReceived(value);
}

void DisplayLink_c::DispLink_ProcessVendingModelNumberReceive(quint8 len, const quint8 *d)
{
    QString value = text(d, 0, len);
    if (len <= 13 && IdentityText_c::accept("card reader model number (443)", value))
        emit DisplayLink.signalVendingModelNumberReceived(value);
}

void DisplayLink_c::DispLink_ProcessVendingSoftwareVersionReceive(quint8 len, const quint8 *d)
{
    QString value = text(d, 0, len);
    if (len <= 5 && IdentityText_c::accept("card reader software version (444)", value))
        emit DisplayLink.signalVendingSoftwareVersionReceived(value);
}

void DisplayLink_c::DispLink_ProcessMachineVoltageFrequencyReceive(quint8 len, const quint8 *d)
{
    // Logged before the test, so a frame of the wrong length still leaves a trace.
    qDebug() << "DispLink_ProcessMachineVoltageFrequencyReceive Len: " << int(len);
    if (len == 2)
        emit DisplayLink.signalMachineVoltageFrequencyReceived(d[0], d[1]);
}

void DisplayLink_c::DispLink_ProcessFeatureInstalledStatusReceive(quint8 len, const quint8 *d)
{
    if (len != 2)
        return;
    // Only code 2 means yes; an unknown code is reported as not installed.
    const bool yes = d[1] == 2;
    switch (d[0]) {
    case DSPLNK_FEATURE_ID_CHILLER:
        emit DisplayLink.signalChillerInstalledStatusReceived(yes);
        break;
    case DSPLNK_FEATURE_ID_AUTO_CLEAN_IN_PLACE:
        emit DisplayLink.sig_AutoCleanInPlaceInstalledStatusReceived(yes);
        break;
    case DSPLNK_FEATURE_ID_COLOR_SENSOR_MATCHING_ENABLE:
        emit DisplayLink.sig_ColorMatchEnableStatusReceived(yes);
        break;
    case DSPLNK_FEATURE_ID_LOW_POWER_MODE:
        // This feature keeps three states: 2 and 1 pass as they are and any other code becomes 0,
        // so the receiver can tell an unknown code from "off".
        emit DisplayLink.sig_LowPowerModeFeatureInstalledReceived(d[1] == 2 ? 2 : d[1] == 1 ? 1 : 0);
        break;
    case DSPLNK_FEATURE_ID_DIRECT_HOT_WATER_VALVE:
        emit DisplayLink.sig_DirectHotWaterValveReceived(yes);
        break;
    default:
        break;
    }
}

void DisplayLink_c::DispLink_ProcessWaterPumpPressureReceive(quint8 len, const quint8 *d)
{
    // The signed value is passed on unscaled, unlike the speed and current values.
    if (len == 3)
        emit DisplayLink.signalWaterPumpPressureReceived(d[0], s16(d, 1));
}

void DisplayLink_c::DispLink_ProcessBrewPressureReceive(quint8 len, const quint8 *d)
{
    if (len == 3)
        emit DisplayLink.signalBrewPressureReceived(d[0], s16(d, 1));
}

void DisplayLink_c::DispLink_ProcessBrewPistonStatusReceive(quint8 len, const quint8 *d)
{
    // A dispense trace, off unless switched on; it shows only bytes that
    // were received.
    if (DebugPrint_c::isEnabled(DebugPrint_c::PRINT_DISPENSE) || DebugPrint_c::isEnabled(DebugPrint_c::PRINT_ALL_ON)) {
        QString line = QStringLiteral("DispLink_ProcessBrewPistonStatusReceive: Len: ") + QString::number(len);
        if (len >= 1)
            line += QStringLiteral(" Data[0]: ") + QString::number(d[0]);
        if (len >= 2)
            line += QStringLiteral(" Data[1]: ") + QString::number(d[1]);
        DebugPrint_c::print(DebugPrint_c::PRINT_DISPENSE, line);
    }
    if (len == 2)
        emit DisplayLink.signalBrewPistonStatusReceived(d[0], d[1]);
}

void DisplayLink_c::DispLink_ProcessBrewRateReceive(quint8 len, const quint8 *d)
{
    if (len == 3)
        emit DisplayLink.signalBrewFlowReceived(d[0], float(double(s16(d, 1)) / 10.0));
}

void DisplayLink_c::DispLink_ProcessMachineErrorStatusReceive(quint8 len, const quint8 *d)
{
    if (len == 2)
        emit DisplayLink.signalProcessMachineErrorStatusReceive(d[0], d[1]);
}

void DisplayLink_c::DispLink_ProcessVolumeChange(quint8 len, const quint8 *d)
{
    // Only selector 5 is meant for this signal. The byte after it is skipped and the signed value
    // starts at index 2: FF 38 there gives -200.
    if (len >= 4 && d[0] == 5)
        emit DisplayLink.sig_AutoCleanVolumeChangeReceived(s16(d, 2));
}

void DisplayLink_c::DispLink_ProcessBrewPistonTorqueReceive(quint8 len, const quint8 *d)
{
    // Hundredths here, not tenths: 00 FA gives 2.5.
    if (len == 3)
        emit DisplayLink.signalBrewPistonTorqueReceived(d[0], float(s16(d, 1)) / 100.0f);
}

// ---------------------------------------------------------------- control answers

void DisplayLink_c::DispLink_ProcessControlCommandReceive(quint8 len, const quint8 *d)
{
    // Only answers to the dispense start are passed on.
    if (len == 7 && u16(d, 1) == 7503)
        emit DisplayLink.signalCommandStartDispenseResponse(d[0], u16(d, 3), u16(d, 5));
}

void DisplayLink_c::DispLink_ProcessReplyGenericMotorControl(quint8 len, const quint8 *d)
{
    // Three separate bytes, passed on without being interpreted.
    if (len == 3)
        emit DisplayLink.signalReplyGenericMotorControlReceived(d[0], d[1], d[2]);
}

// ---------------------------------------------------------------- events

void DisplayLink_c::DispLink_Event_On(quint8 len, const quint8 *d)
{
    // The frame is just the ID, high byte first: 00 2A is 42. Which event it stands for is looked
    // up later, in the GUI thread.
    if (len == 2)
        registryBoardEventOn(u16(d, 0));
}

void DisplayLink_c::DispLink_Event_Off(quint8 len, const quint8 *d)
{
    if (len == 2)
        registryBoardEventOff(u16(d, 0));
}

void DisplayLink_c::DispLink_MachineEvent(quint8 len, const quint8 *d)
{
    // Machine events have their own ID lookup in the registry, so the same number may name a
    // different event than it does in an on or off frame.
    if (len == 2)
        registryBoardMachineEvent(u16(d, 0));
}
