/*
 * Opens, feeds and drains one serial port. A frame handed to txFormattedMsg becomes a fixed-width
 * record in the transmit queue, and the queue's notEmpty signal, connected in taskInit, makes
 * slot_TxQueueNotEmpty write it to the port. Received bytes leave one by one through a signal,
 * with no framing done here. taskInit has to run before frames are queued, or no slot is there to
 * answer the queue's signal. m_portOpen guards sending, receiving and closing, so calls made while
 * the port is closed return early.
 */
#include "Comm.h"

#include "PlatformRoot.h"

#include <QDebug>
#include <QSerialPort>

#include <cstdio>
#include <cstring>

Comm_c::Comm_c(const QByteArray &portName, QObject *parent)
    : QObject(parent), m_portName(portName), m_txQueue(RECORD_WIDTH, this)
{
}

Comm_c::~Comm_c()
{
    slot_close();
}

void Comm_c::taskInit()
{
    // Qt::UniqueConnection lets taskInit run again without the slot being called twice for each
    // signal.
    connect(&m_txQueue, &Queue_c::notEmpty, this, &Comm_c::slot_TxQueueNotEmpty, Qt::UniqueConnection);
    connect(this, &Comm_c::sig_PortReady, this, &Comm_c::slot_TxQueueNotEmpty, Qt::UniqueConnection);
}

void Comm_c::slot_open()
{
    if (m_portOpen)
        return;
    delete m_port;
    m_port = new QSerialPort(PlatformRoot::path(QString::fromLocal8Bit(m_portName)), this);
    if (m_port->open(QIODevice::ReadWrite)) {
        m_port->setBaudRate(m_baudRate, QSerialPort::AllDirections);
        m_port->setDataBits(QSerialPort::Data8);
        m_port->setFlowControl(QSerialPort::NoFlowControl);
        m_port->setParity(QSerialPort::NoParity);
        m_port->setStopBits(QSerialPort::OneStop);
        m_portOpen = true;
        // m_portOpen must already be true here, because slot_TxQueueNotEmpty returns at once
        // otherwise and records still queued would stay there.
        emit sig_PortReady();
        connect(m_port, &QSerialPort::readyRead, this, &Comm_c::slot_SerialDataRx);
        m_link = true;
        std::printf("Comm Link Open \n");
        std::fflush(stdout);
    } else {
        // Said once: the port is opened once, at start-up.
        if (!m_openFailureLogged)
            qWarning() << "COMM Link failed to Open, Error: " << m_port->errorString();
        m_openFailureLogged = true;
        delete m_port;
        m_port = nullptr;
    }
}

void Comm_c::slot_close()
{
    if (!m_portOpen)
        return;
    m_link = false;
    m_port->close();
    delete m_port;
    m_port = nullptr;
    m_portOpen = false;
    std::printf("Quelm Link Closed \n");
    std::fflush(stdout);
}

void Comm_c::taskClose()
{
    std::printf("Closing cOMM Link Task \n");
    std::fflush(stdout);
    emit finished();
}

bool Comm_c::txFormattedMsg(int length, const quint8 *data)
{
    // The length test comes before the copy, so a frame can never run past the record; 1000 bytes
    // are accepted, 1001 are refused.
    if (!m_portOpen || length < 0 || length > MAX_FRAME)
        return false;
    char record[RECORD_WIDTH] = {};
    const quint16 size = quint16(length);
    std::memcpy(record, &size, sizeof size);
    std::memcpy(record + 2, data, size_t(length));
    m_txQueue.enQueue(record);
    return true;
}

void Comm_c::slot_TxQueueNotEmpty()
{
    if (!m_portOpen)
        return;
    char record[RECORD_WIDTH];
    while (!m_txQueue.isEmpty()) {
        if (m_txQueue.deQueue(record) < 2)
            break;
        quint16 size = 0;
        std::memcpy(&size, record, sizeof size);
        // Keeps the write within the record whatever the stored length says.
        size = qMin<quint16>(size, MAX_FRAME);
        int writes = 0;
        qint64 written = -1;
        // Only a negative result is tried again, six attempts in all. The record has already left
        // the queue, so after the sixth failure the frame is dropped.
        while (written < 0 && writes < 6) {
            written = m_port->write(record + 2, size);
            ++writes;
        }
        if (written < 0)
            qDebug() << "Comm_c - QSerial Port write retry";
        else
            m_bytesWritten += written;
    }
}

void Comm_c::slot_SerialDataRx()
{
    if (!m_portOpen)
        return;
    char byte;
    while (m_port->bytesAvailable() > 0) {
        if (m_port->read(&byte, 1) != 1)
            break;
        ++m_bytesReceived;
        // The pointer refers to a local variable that the next pass overwrites, so a receiver must
        // take the byte while the signal is being delivered; a queued connection would come too
        // late.
        emit sig_RxByteAvailable(&byte);
    }
}

qint64 Comm_c::bufferedBytes() const
{
    return m_port ? m_port->bytesToWrite() + m_port->bytesAvailable() : 0;
}
