#include "SerialLine.h"

#include "PlatformRoot.h"

#include <QSerialPort>

QSerialPort *SerialLine_c::open(const QString &device, qint32 baud, QObject *parent, QString *error)
{
    auto *port = new QSerialPort(PlatformRoot::path(device), parent);
    if (!port->open(QIODevice::ReadWrite)) {
        if (error)
            *error = port->errorString();
        delete port;
        return nullptr;
    }
    port->setBaudRate(baud, QSerialPort::AllDirections);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    return port;
}
