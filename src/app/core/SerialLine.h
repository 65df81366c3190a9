#pragma once

#include <QString>

class QObject;
class QSerialPort;

// The display board's serial lines, opened one way: the device resolved below
// the root (PlatformRoot), read and write, the given baud rate both ways,
// 8 data bits, no parity, one stop bit, no flow control. The I/O board link,
// the gateway transport and the receipt printer open their ports here. On a
// development root a link to a simulator's pseudo-terminal is opened only
// while that simulator holds it (SimulatorLine).
class SerialLine_c
{
public:
    // The port, open and set, owned by parent; nullptr when it does not open
    // (then the port's error text is in *error).
    static QSerialPort *open(const QString &device, qint32 baud, QObject *parent, QString *error = nullptr);
};
