/*
 * Talks to a receipt printer over one serial port, by strict question and answer. taskInit must
 * run first: it opens the port and creates the polling timer that all later requests rely on. Each
 * status poll, identity query and print job first throws away unread input, because replies carry
 * nothing that ties them to their question. Identity queries and print jobs also pause the timer
 * and restart it only if it was running. A lost device is merely flagged by the error handler; the
 * next poll replaces the port object and reports the result. Hooks shared under a mutex can stand
 * in for the port's reads and writes.
 */
#include "BarcodePrinterEpsonTMT88V.h"

#include "ErrorLog.h"
#include "SerialLine.h"

#include <QDebug>
#include <QMutex>
#include <QSerialPort>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

// ESC/POS real-time status (DLE EOT n) and printer information (GS I n).
const QByteArray DLE_EOT_PRINTER_STATUS("\x10\x04\x01", 3);
const QByteArray DLE_EOT_OFFLINE_CAUSE("\x10\x04\x02", 3);
const QByteArray DLE_EOT_PAPER_SENSOR("\x10\x04\x04", 3);
const QByteArray GS_I_MAKER("\x1D\x49\x42", 3);
const QByteArray GS_I_MODEL("\x1D\x49\x43", 3);
const QByteArray GS_I_FIRMWARE("\x1D\x49\x41", 3);
const QByteArray GS_I_SERIAL("\x1D\x49\x44", 3);

// Print commands.
const QByteArray ESC_INITIALISE("\x1B\x40", 2);
const QByteArray ESC_ALIGN_CENTRE_LF("\x1B\x61\x01\x0A", 4);
const QByteArray GS_BARCODE_HEIGHT_50_LF("\x1D\x68\x32\x0A", 4);
const QByteArray GS_HRI_BELOW_LF("\x1D\x48\x02\x0A", 4);
// Only the start of the command: the caller must append the data and a closing NUL, which tells
// the printer where the barcode ends.
const QByteArray GS_CODE39("\x1D\x6B\x04", 3);
const QByteArray GS_PARTIAL_CUT_LF("\x1D\x56\x42\x1E\x0A", 5);
const QByteArray GS_FULL_CUT_LF("\x1D\x56\x41\x1E\x0A", 5);

// Each mask fits one reply byte only: the first the printer status, the CAUSE_ masks the offline
// cause, the last the paper sensor. STATUS_OFFLINE and CAUSE_PAPER_FEED are both 0x08 but mean
// different things in their own replies.
constexpr quint8 STATUS_OFFLINE = 0x08;
constexpr quint8 CAUSE_COVER_OPEN = 0x04;
constexpr quint8 CAUSE_PAPER_FEED = 0x08;
constexpr quint8 CAUSE_PAPER_END = 0x20;
// Two bits that must both be set, so a test has to compare with the whole mask and not just check
// for nonzero.
constexpr quint8 PAPER_NEAR_END = 0x0C;
// Read errors in a row that count as a device gone.
constexpr int READ_ERRORS_FOR_LOSS = 3;

// The test hooks: set from a test's thread while the printer thread may be
// polling, so each use takes a copy under the lock.
struct PortIoHooks
{
    // Guards the two function objects, which cannot be copied while another thread assigns them.
    // The waits are atomic and need no lock.
    QMutex mutex;
    BarcodePrinterEpsonTMT88V_c::ReadHook read;
    BarcodePrinterEpsonTMT88V_c::WriteHook write;
    std::atomic<int> replyWaitMs{BarcodePrinterEpsonTMT88V_c::REPLY_WAIT_MS};
    std::atomic<int> infoWaitMs{BarcodePrinterEpsonTMT88V_c::INFO_WAIT_MS};
};

// A function-local static is built on first use, so the hooks exist even for a caller that runs
// during static initialization.
PortIoHooks &portIoHooks()
{
    static PortIoHooks hooks;
    return hooks;
}

// Returns a copy, so the lock is released before the hook runs; a slow hook cannot block a thread
// that is setting new ones. An empty result means the port's own read is used.
BarcodePrinterEpsonTMT88V_c::ReadHook readHook()
{
    QMutexLocker lock(&portIoHooks().mutex);
    return portIoHooks().read;
}

BarcodePrinterEpsonTMT88V_c::WriteHook writeHook()
{
    QMutexLocker lock(&portIoHooks().mutex);
    return portIoHooks().write;
}

// Pads to two lower-case digits: 5 gives "0x05" and 44 gives "0x2c".
QString hexByte(quint8 byte)
{
    return QStringLiteral("0x%1").arg(byte, 2, 16, QLatin1Char('0'));
}

} // namespace

const char *const BarcodePrinterEpsonTMT88V_c::PORT_NAME = "/dev/ttymxc3";

// Constructing the global opens no port; that waits for taskInit, so that the port and the timer
// are created in the thread that uses them.
BarcodePrinterEpsonTMT88V_c BarcodePrinterEpsonTMT88V;

BarcodePrinterEpsonTMT88V_c::BarcodePrinterEpsonTMT88V_c(QObject *parent)
    : IBarcodePrinterComm_c(parent)
{
    // Qt can pass the interface's own structs between threads in queued calls only when their
    // types are registered, so this comes before any request or report.
    registerMetaTypes();
}

BarcodePrinterEpsonTMT88V_c::~BarcodePrinterEpsonTMT88V_c()
{
    // At process end the timer may belong to a thread that has ended: it is
    // only stopped from its own thread.
    if (m_pollingTimer && m_pollingTimer->thread() == QThread::currentThread())
        m_pollingTimer->stop();
    emit finished();
}

void BarcodePrinterEpsonTMT88V_c::setPortIoForTesting(ReadHook read, WriteHook write)
{
    QMutexLocker lock(&portIoHooks().mutex);
    portIoHooks().read = std::move(read);
    portIoHooks().write = std::move(write);
}

void BarcodePrinterEpsonTMT88V_c::setWaitsForTesting(int replyMs, int infoMs)
{
    // Negative values are raised to 0 because QSerialPort takes -1 as a wait without limit. The
    // wait for written bytes in sendCommand is not affected and stays at REPLY_WAIT_MS.
    portIoHooks().replyWaitMs = qMax(0, replyMs);
    portIoHooks().infoWaitMs = qMax(0, infoMs);
}

// ---------------------------------------------------------------- the port

void BarcodePrinterEpsonTMT88V_c::taskInit()
{
    initializeSerialPort();
}

// Used both for the first opening and for each reopening. A failed opening leaves m_serialPort
// null, which portOpen() reports as closed, and sets the status that makes the next poll try
// again.
void BarcodePrinterEpsonTMT88V_c::initializeSerialPort()
{
    qDebug().noquote() << "Opening serial port: " + QString::fromLatin1(PORT_NAME);
    // A repeated opening makes a new port in place of the previous one.
    delete m_serialPort;
    // The loss flag and the error count belong to the old port; if they were kept, the next poll
    // would take the new port for lost too.
    m_portLost = false;
    m_readErrors = 0;
    QString error;
    m_serialPort = SerialLine_c::open(QString::fromLatin1(PORT_NAME), QSerialPort::Baud9600, this, &error);
    if (m_serialPort) {
        connect(m_serialPort, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) { onPortError(e); });
        discardInput();
        // Means only that the port opened, not that a printer answered. The first status exchange
        // replaces it with a real result.
        m_printerStatus = PRINTER_STATUS_ONLINE;
    } else {
        qWarning().noquote() << "Unable to open serial port: " + error;
        m_printerStatus = PRINTER_STATUS_CANT_OPEN_PORT;
    }
    // The timer is made once and kept across reopenings, so a poll that reopens the port leaves
    // polling running and the timeout connected only once.
    if (!m_pollingTimer) {
        m_pollingTimer = new QTimer(this);
        m_pollingTimer->setInterval(POLLING_TIMER_INTERVAL);
        connect(m_pollingTimer, &QTimer::timeout, this, &BarcodePrinterEpsonTMT88V_c::onRequestPrinterStatus);
    }
}

// Only sets the flag and leaves the port alone, since the error may be raised from inside a call
// on that port, such as a wait, and deleting it there would pull it away under the caller.
// Timeouts also arrive here but count for nothing, so a silent printer is not taken for a lost
// device.
void BarcodePrinterEpsonTMT88V_c::onPortError(int error)
{
    if (error == QSerialPort::NoError)
        return;
    if (error == QSerialPort::ReadError)
        ++m_readErrors;
    if (error == QSerialPort::ResourceError || m_readErrors >= READ_ERRORS_FOR_LOSS) {
        // Logs the first report of a loss only; further errors before the reopening stay quiet.
        if (!m_portLost)
            qWarning().noquote() << "Printer port lost: " + (m_serialPort ? m_serialPort->errorString() : QString());
        m_portLost = true;
    }
}

bool BarcodePrinterEpsonTMT88V_c::portOpen() const
{
    return m_serialPort && m_serialPort->isOpen();
}

void BarcodePrinterEpsonTMT88V_c::discardInput()
{
    if (!portOpen())
        return;
    m_serialPort->clear(QSerialPort::Input);
    m_serialPort->readAll();
}

// An open port is required even when a write hook is set, as the port is still asked for its
// pending bytes and error text.
bool BarcodePrinterEpsonTMT88V_c::sendCommand(const QByteArray &bytes)
{
    if (!portOpen()) {
        ErrorLog_c::write(QStringLiteral("BarcodePrinterEpsonTMT88V_c: port not open, %1 bytes not sent").arg(bytes.size()),
                          ErrorLog_c::EVENT_SEVERITY_ERROR);
        return false;
    }
    const WriteHook write = writeHook();
    const qint64 written = write ? write(m_serialPort, bytes.constData(), bytes.size()) : m_serialPort->write(bytes);
    bool sent = written == bytes.size();
    // With nothing pending, waitForBytesWritten would return false, for example when a hook has
    // taken the bytes, and a good write would count as failed.
    if (sent && m_serialPort->bytesToWrite() > 0)
        sent = m_serialPort->waitForBytesWritten(REPLY_WAIT_MS);
    if (!sent)
        ErrorLog_c::write(QStringLiteral("BarcodePrinterEpsonTMT88V_c: write of %1 bytes failed (%2 written): %3")
                              .arg(bytes.size())
                              .arg(written)
                              .arg(m_serialPort->errorString()),
                          ErrorLog_c::EVENT_SEVERITY_ERROR);
    return sent;
}

bool BarcodePrinterEpsonTMT88V_c::waitForReply(int ms)
{
    if (!portOpen())
        return false;
    // Buffered bytes are checked first because waitForReadyRead waits for new data and could time
    // out although the answer is already there.
    return m_serialPort->bytesAvailable() > 0 || m_serialPort->waitForReadyRead(ms);
}

bool BarcodePrinterEpsonTMT88V_c::readByte(quint8 *byte)
{
    char c = 0;
    const ReadHook read = readHook();
    const qint64 n = read ? read(m_serialPort, &c, 1) : m_serialPort->read(&c, 1);
    if (n != 1)
        return false;
    // A good read ends the run, so only read errors with no successful byte between them add up to
    // a loss.
    m_readErrors = 0;
    *byte = quint8(c);
    return true;
}

// ---------------------------------------------------------------- polling

void BarcodePrinterEpsonTMT88V_c::onRequestPollingStart()
{
    qDebug() << "BarcodePrinterEpsonTMT88V_c::onRequestPollingStart()";
    if (m_pollingTimer)
        m_pollingTimer->start();
}

void BarcodePrinterEpsonTMT88V_c::onRequestPollingStop()
{
    qDebug() << "BarcodePrinterEpsonTMT88V_c::onRequestPollingStop()";
    if (m_pollingTimer)
        m_pollingTimer->stop();
}

// Reports the outcome of every attempt, so a port that stays shut repeats
// PRINTER_STATUS_CANT_OPEN_PORT at each poll. The status goes out before the identity query, which
// blocks for several waits.
void BarcodePrinterEpsonTMT88V_c::reopenAndReport()
{
    initializeSerialPort();
    emit signalPrinterStatusChanged(m_printerStatus);
    // Another printer may be on the port now: its identity is asked again.
    if (m_printerStatus == PRINTER_STATUS_ONLINE)
        onRequestPrinterInfo();
}

// Every path emits exactly one status. A poll that reopens the port does no status exchange; the
// printer itself is asked at the next poll.
void BarcodePrinterEpsonTMT88V_c::onRequestPrinterStatus()
{
    // The initial value, which lasts only until initializeSerialPort has run; nothing here sets it
    // again.
    if (m_printerStatus == PRINTER_STATUS_DISABLED) {
        qDebug() << "Returning, printer disabled";
        emit signalPrinterStatusChanged(PRINTER_STATUS_DISABLED);
        qDebug() << "BarcodePrinterEpsonTMT88V_c::onRequestPrinterStatus() m_printerStatus == PRINTER_STATUS_DISABLED returning";
        return;
    }
    if (m_printerStatus == PRINTER_STATUS_CANT_OPEN_PORT) {
        qDebug() << "Returning, can't open port";
        reopenAndReport();
        qDebug() << "BarcodePrinterEpsonTMT88V_c::onRequestPrinterStatus() m_printerStatus == PRINTER_STATUS_CANT_OPEN_PORT returning";
        return;
    }
    if (m_portLost || !portOpen()) {
        // The device went away under the open port: it is opened again,
        // as while it could not be opened.
        qDebug() << "Printer port lost, opening it again";
        reopenAndReport();
        return;
    }
    // A reply that came after the last poll gave up would otherwise be read as the answer to this
    // poll's first question.
    discardInput();
    m_printerStatus = statusExchange();
    emit signalPrinterStatusChanged(m_printerStatus);
}

// Asks two questions at most: the general status, then the offline cause or the paper sensor
// depending on the first answer. A failed send is not checked here, because the missing reply then
// ends as PRINTER_STATUS_NOT_RESPONDING.
IBarcodePrinterComm_c::enum_BarcodePrinterStatus BarcodePrinterEpsonTMT88V_c::statusExchange()
{
    quint8 status = 0;
    sendCommand(DLE_EOT_PRINTER_STATUS);
    if (!waitForReply(portIoHooks().replyWaitMs)) {
        qDebug() << "Timed out waiting for reply 1";
        return PRINTER_STATUS_NOT_RESPONDING;
    }
    if (!readByte(&status)) {
        qDebug() << "Wrong length for reply 2";
        return PRINTER_STATUS_NOT_RESPONDING;
    }
    // For example, 0x1A & 0x08 is 0x08, so the cause is asked; 0x12 & 0x08 is 0, so the paper
    // sensor is asked.
    if (status & STATUS_OFFLINE) {
        quint8 cause = 0;
        sendCommand(DLE_EOT_OFFLINE_CAUSE);
        if (!waitForReply(portIoHooks().replyWaitMs)) {
            qDebug() << "Timed out waiting for reply 4";
            return PRINTER_STATUS_NOT_RESPONDING;
        }
        if (!readByte(&cause)) {
            qDebug() << "Wrong length for reply 4";
            return PRINTER_STATUS_NOT_RESPONDING;
        }
        qDebug().noquote() << "Offline cause status byte is" << hexByte(cause);
        // The order sets the priority when several bits are set: a cause of 0x24 holds both cover
        // open and paper end and is reported as cover open.
        if (cause & CAUSE_COVER_OPEN)
            return PRINTER_STATUS_COVER_OPEN;
        if (cause & CAUSE_PAPER_FEED)
            return PRINTER_STATUS_PAPER_FEED;
        if (cause & CAUSE_PAPER_END)
            return PRINTER_STATUS_OUT_OF_PAPER;
        return PRINTER_STATUS_UNKNOWN_ERROR;
    }
    quint8 paper = 0;
    sendCommand(DLE_EOT_PAPER_SENSOR);
    if (!waitForReply(portIoHooks().replyWaitMs)) {
        qDebug() << "Timed out waiting for reply 3";
        return PRINTER_STATUS_NOT_RESPONDING;
    }
    if (!readByte(&paper)) {
        // Like every other failed read: the printer did not answer.
        qDebug() << "Wrong length for reply 3";
        return PRINTER_STATUS_NOT_RESPONDING;
    }
    // For example, 0x1E & 0x0C is 0x0C and gives low paper, while 0x12 & 0x0C is 0 and gives on
    // line.
    return (paper & PAPER_NEAR_END) == PAPER_NEAR_END ? PRINTER_STATUS_LOW_PAPER : PRINTER_STATUS_ONLINE;
}

// ---------------------------------------------------------------- identity

void BarcodePrinterEpsonTMT88V_c::onRequestPrinterInfo()
{
    qDebug() << "BarcodePrinterEpsonTMT88V_c::onRequestPrinterInfo() entering";
    // Polling that was stopped stays stopped after the query.
    const bool polling = m_pollingTimer && m_pollingTimer->isActive();
    if (m_pollingTimer)
        m_pollingTimer->stop();
    // What waits (a late status answer) would shift every answer below.
    discardInput();
    // A field whose answer does not arrive keeps its default, and the signal is emitted even if
    // none arrived.
    struct_printerInfo info;
    bool arrived = false;
    QString answer = getPrinterInformationBResponse(GS_I_MAKER, &arrived);
    if (arrived)
        info.model = answer;
    answer = getPrinterInformationBResponse(GS_I_MODEL, &arrived);
    // Appended to the maker, so the maker must be asked first: "AB" and "C1" give "AB C1".
    if (arrived)
        info.model += QLatin1Char(' ') + answer;
    answer = getPrinterInformationBResponse(GS_I_FIRMWARE, &arrived);
    if (arrived)
        info.version = answer;
    answer = getPrinterInformationBResponse(GS_I_SERIAL, &arrived);
    if (arrived)
        info.serialNumber = answer;
    // Starting the timer again begins a full interval, so the next poll does not follow the query
    // at once.
    if (polling)
        m_pollingTimer->start();
    qDebug() << "BarcodePrinterEpsonTMT88V_c::onRequestPrinterInfo() leaving";
    emit signalPrinterInfoChanged(info);
}

// Waits for the first bytes, pauses for the rest, then reads until nothing is left and strips the
// frame: the bytes 5F 41 42 00 give "AB". An answer of two bytes or fewer counts as arrived but
// gives an empty string.
QString BarcodePrinterEpsonTMT88V_c::getPrinterInformationBResponse(const QByteArray &command, bool *arrived)
{
    *arrived = false;
    if (!sendCommand(command) || !waitForReply(portIoHooks().infoWaitMs)) {
        qDebug() << "getPrinterInformationBResponse: time out";
        return QString();
    }
    // The rest of the answer follows within 100 ms.
    QThread::msleep(ulong(portIoHooks().infoWaitMs.load()));
    QByteArray bytes;
    char buffer[256];
    qint64 n = 0;
    const ReadHook read = readHook();
    while ((n = read ? read(m_serialPort, buffer, sizeof buffer) : m_serialPort->read(buffer, sizeof buffer)) > 0)
        bytes.append(buffer, int(n));
    qDebug() << "charsRead " << bytes.size();
    *arrived = true;
    // Header byte first, NUL last.
    const QString result = bytes.size() > 2 ? QString::fromLatin1(bytes.mid(1, bytes.size() - 2)) : QString();
    qDebug().noquote() << "getPrinterInformationBResponse result: " + result;
    return result;
}

// ---------------------------------------------------------------- print jobs

void BarcodePrinterEpsonTMT88V_c::logPrintData(const char *entering, const struct_printData &printData, bool receipt)
{
    const QString stars(54, QLatin1Char('*'));
    qDebug().noquote() << QStringLiteral("Entering BarcodePrinterEpsonTMT88V_c::") + QLatin1String(entering);
    qDebug().noquote() << stars;
    qDebug().noquote() << "PARAMETERS TO PRINT";
    // An id list uses only machineInfo, so the other fields are logged for receipts alone.
    if (receipt) {
        qDebug().noquote() << "printData.name " + printData.name;
        qDebug().noquote() << "printData.size " + printData.size;
        qDebug().noquote() << "printData.price " + printData.price;
        qDebug().noquote() << "printData.dateTime " + printData.dateTime;
    }
    qDebug().noquote() << "printData.machineInfo " + printData.machineInfo;
    if (receipt) {
        qDebug().noquote() << "printData.instructions " + printData.instructions;
        qDebug().noquote() << "printData.instructions2 " + printData.instructions2;
        qDebug().noquote() << "printData.barcodeId " + printData.barcodeId;
    }
    qDebug().noquote() << stars;
}

// On false neither *polling nor the timer has been touched, so the caller returns without endJob.
// After true, endJob must follow or polling stays off.
bool BarcodePrinterEpsonTMT88V_c::beginJob(const char *slot, bool *polling)
{
    if (!portOpen() || m_portLost) {
        // Nothing goes to a port that is not open; the job is lost, and said so.
        ErrorLog_c::write(QStringLiteral("BarcodePrinterEpsonTMT88V_c::%1: printer port not open, job not printed").arg(QLatin1String(slot)),
                          ErrorLog_c::EVENT_SEVERITY_ERROR);
        return false;
    }
    // Polling waits for the job; polling that was stopped stays stopped.
    *polling = m_pollingTimer && m_pollingTimer->isActive();
    if (m_pollingTimer)
        m_pollingTimer->stop();
    discardInput();
    return true;
}

void BarcodePrinterEpsonTMT88V_c::endJob(bool polling)
{
    if (polling)
        m_pollingTimer->start();
}

void BarcodePrinterEpsonTMT88V_c::onRequestPrintReceipt(IBarcodePrinterComm_c::struct_printData printData)
{
    // The id ends the barcode at its NUL: anything but CODE39 data would
    // end it early and reach the printer as commands.
    if (!isCode39Data(printData.barcodeId)) {
        ErrorLog_c::write(QStringLiteral("BarcodePrinterEpsonTMT88V_c::onRequestPrintReceipt: barcode id is not CODE39 data, receipt not printed"),
                          ErrorLog_c::EVENT_SEVERITY_ERROR);
        return;
    }
    bool polling = false;
    if (!beginJob("onRequestPrintReceipt", &polling))
        return;
    logPrintData("printBarcodeReceipt", printData, true);
    // Skips empty fields, so a setting that is switched off leaves no blank line on the receipt.
    const auto line = [this](const QString &text) {
        if (!text.isEmpty())
            sendCommand(text.toLocal8Bit() + '\x0A');
    };
    // Resets the printer's modes; without it, the centring set for the last receipt's barcode
    // would carry over to this one's text.
    sendCommand(ESC_INITIALISE);
    line(printData.name);
    line(printData.size);
    line(printData.price);
    line(printData.dateTime);
    line(printData.machineInfo);
    if (!printData.instructions.isEmpty())
        sendCommand(QByteArray("\x0A\x0A", 2) + printData.instructions.toLocal8Bit() + '\x0A');
    line(printData.instructions2);
    // Alignment, height and text position are printer modes that act on what follows, so they must
    // be sent before the barcode itself.
    sendCommand(ESC_ALIGN_CENTRE_LF);
    sendCommand(GS_BARCODE_HEIGHT_50_LF);
    sendCommand(GS_HRI_BELOW_LF);
    // The asterisks are CODE39's start and stop characters. The id "12" is sent as 1D 6B 04 2A 31
    // 32 2A 00.
    sendCommand(GS_CODE39 + '*' + printData.barcodeId.toLocal8Bit() + '*' + QByteArray(1, '\0'));
    sendCommand(GS_PARTIAL_CUT_LF);
    endJob(polling);
    qDebug() << "Leaving BarcodePrinterEpsonTMT88V_c::printBarcodeReceipt";
}

// The whole list arrives as one text in machineInfo. An empty text still resets the printer and
// cuts the paper.
void BarcodePrinterEpsonTMT88V_c::onRequestPrintIds(IBarcodePrinterComm_c::struct_printData printData)
{
    bool polling = false;
    if (!beginJob("onRequestPrintIds", &polling))
        return;
    logPrintData("onRequestPrintIds", printData, false);
    sendCommand(ESC_INITIALISE);
    if (!printData.machineInfo.isEmpty())
        sendCommand(printData.machineInfo.toLocal8Bit() + '\x0A');
    sendCommand(GS_FULL_CUT_LF);
    endJob(polling);
}
