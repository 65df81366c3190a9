/*
 * Opens a serial device and applies the fixed line settings, handing back either a working port or
 * nullptr. On a development root the resolved path must first pass the simulator check, so a
 * refused device is never opened.
 */
#include "SerialLine.h"

#include "PlatformRoot.h"
#include "SimulatorLine.h"

#include <QSerialPort>

QSerialPort *SerialLine_c::open(const QString &device, qint32 baud, QObject *parent, QString *error)
{
    const QString path = PlatformRoot::path(device);
    // On a development root a stale simulator link leads to a stranger.
    if (PlatformRoot::isDevelopment()) {
        const QString refused = SimulatorLine::refusal(path);
        if (!refused.isEmpty()) {
            if (error)
                *error = QStringLiteral("refused: ") + refused;
            return nullptr;
        }
    }
    auto *port = new QSerialPort(path, parent);
    if (!port->open(QIODevice::ReadWrite)) {
        if (error)
            *error = port->errorString();
        // The port already has a parent, so without this each failed attempt would stay in memory
        // until the parent goes. The error text is copied first, as it comes from the port.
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
