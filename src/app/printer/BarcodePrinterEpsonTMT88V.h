#pragma once

#include "IBarcodePrinterComm.h"

#include <QByteArray>

#include <functional>

class QSerialPort;
class QTimer;

// The ESC/POS serial driver of the receipt printer on "/dev/ttymxc3"
// (9600 8N1, no flow control), run wholly in the thread "Barcode Printer
// Task": the port opens when the thread starts; while the front end asks
// for polling, the real-time status (DLE EOT 1, then 2 or 4) is read every
// 5 s; the identity (GS I 'B', 'C', 'A', 'D') on request; print jobs are
// written as ESC/POS commands.
//
// Reports go out only through the interface's signals. Every poll and
// every wait blocks only this thread (a poll at most about one second).
class BarcodePrinterEpsonTMT88V_c : public IBarcodePrinterComm_c
{
    Q_OBJECT
public:
    static constexpr int POLLING_TIMER_INTERVAL = 5000;
    static constexpr int REPLY_WAIT_MS = 500;
    static constexpr int INFO_WAIT_MS = 100;
    static const char *const PORT_NAME;

    explicit BarcodePrinterEpsonTMT88V_c(QObject *parent = nullptr);
    ~BarcodePrinterEpsonTMT88V_c() override;

    // The status the last port opening or poll found (printer thread).
    enum_BarcodePrinterStatus status() const { return m_printerStatus; }

    // Test hooks with a built-in default (QSerialPort's own read and write):
    // what the driver reads from and writes to its port goes through them.
    using ReadHook = std::function<qint64(QSerialPort *port, char *data, qint64 maxSize)>;
    using WriteHook = std::function<qint64(QSerialPort *port, const char *data, qint64 size)>;
    static void setPortIoForTesting(ReadHook read, WriteHook write);
    // The waits for an answer (REPLY_WAIT_MS) and for the rest of an
    // identity answer (INFO_WAIT_MS), shortened by a caller that has put
    // every answer on the line before the driver waits for it.
    static void setWaitsForTesting(int replyMs, int infoMs);

public slots:
    void taskInit() override;
    void onRequestPollingStart() override;
    void onRequestPollingStop() override;
    void onRequestPrinterStatus() override;
    void onRequestPrinterInfo() override;
    void onRequestPrintReceipt(IBarcodePrinterComm_c::struct_printData printData) override;
    void onRequestPrintIds(IBarcodePrinterComm_c::struct_printData printData) override;

private:
    void initializeSerialPort();
    // Opens the port again and reports what that gave; a port that opens
    // has its printer's identity asked again.
    void reopenAndReport();
    void discardInput();
    // False (and an error-log line) when the port is not open or the bytes
    // did not all leave.
    bool sendCommand(const QByteArray &bytes);
    bool waitForReply(int ms);
    bool readByte(quint8 *byte);
    enum_BarcodePrinterStatus statusExchange();
    // One printer-information-B answer; *arrived false when nothing came.
    QString getPrinterInformationBResponse(const QByteArray &command, bool *arrived);
    void onPortError(int error);
    bool portOpen() const;
    // A print job's start (false: no port, the job is dropped with an
    // error-log line) and end.
    bool beginJob(const char *slot, bool *polling);
    void endJob(bool polling);
    void logPrintData(const char *entering, const struct_printData &printData, bool receipt);

    enum_BarcodePrinterStatus m_printerStatus = PRINTER_STATUS_DISABLED;
    QSerialPort *m_serialPort = nullptr;
    QTimer *m_pollingTimer = nullptr;
    // The device went away under the open port (unplugged): the next poll
    // opens it again.
    bool m_portLost = false;
    int m_readErrors = 0;
};

extern BarcodePrinterEpsonTMT88V_c BarcodePrinterEpsonTMT88V;
