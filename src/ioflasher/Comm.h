#pragma once

#include "Queue.h"

#include <QByteArray>
#include <QObject>

class QSerialPort;

// The programmer's serial link to the I/O board ("/dev/ttymxc4", found
// below the development root through PlatformRoot): a transmit queue of
// 1002-byte records (2-byte length in host order, up to 1000 bytes) written
// out as soon as they are queued, and every received byte handed on, one at
// a time, through sig_RxByteAvailable.
class Comm_c : public QObject
{
    Q_OBJECT

public:
    static constexpr int MAX_FRAME = 1000;
    static constexpr int RECORD_WIDTH = MAX_FRAME + 2;

    explicit Comm_c(const QByteArray &portName, QObject *parent = nullptr);
    ~Comm_c() override;

    // Queues one frame when the port is open (true); otherwise, or when it
    // is longer than a record holds, drops it (false).
    bool txFormattedMsg(int length, const quint8 *data);
    Q_INVOKABLE QByteArray getPortName() const { return m_portName; }
    void setBaudRate(qint32 rate) { m_baudRate = rate; }
    qint32 baudRate() const { return m_baudRate; }
    bool isOpen() const { return m_portOpen; }
    void openLink() { m_link = true; }
    void closeLink() { m_link = false; }
    bool resetLink() { return false; }
    void taskClose();
    // Bytes written to the port so far (the benchmark's wire count).
    qint64 bytesWritten() const { return m_bytesWritten; }
    qint64 bytesReceived() const { return m_bytesReceived; }
    // Bytes still in the port's own buffers, either way (tests wait for 0).
    qint64 bufferedBytes() const;

signals:
    void finished();
    void sig_ErrMsgTimeout();
    void sig_ErrInvalidMsgType();
    void sig_ErrInvalidChecksum();
    void sig_RxByteAvailable(char *byte);
    void sig_PortReady();

public slots:
    void taskInit();
    void slot_SerialDataRx();
    void slot_TxQueueNotEmpty();
    void slot_open();
    void slot_close();

private:
    QByteArray m_portName;
    qint32 m_baudRate = 115200;
    bool m_portOpen = false;
    bool m_link = false;
    bool m_openFailureLogged = false;
    QSerialPort *m_port = nullptr;
    Queue_c m_txQueue;
    qint64 m_bytesWritten = 0;
    qint64 m_bytesReceived = 0;
};
