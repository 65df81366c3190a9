#pragma once

// Intel-hex records for tests, written from the format (independently of the
// program's reader): a data or extended-address record, the marker record
// that opens the version section, the version record and the end of file.

#include <QByteArray>

namespace IntelHex {

inline QByteArray record(quint8 type, quint16 offset, const QByteArray &data)
{
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char(offset >> 8));
    bytes.append(char(offset & 0xff));
    bytes.append(char(type));
    bytes.append(data);
    quint8 sum = 0;
    for (const char b : bytes)
        sum += quint8(b);
    bytes.append(char(quint8(-sum)));
    return ":" + bytes.toHex().toUpper() + "\r\n";
}

inline QByteArray marker() { return record(4, 0, QByteArray::fromHex("FFFF")); }
inline QByteArray versionRecord(const QByteArray &text) { return record(0, 0x0020, text); }
inline QByteArray endOfFile() { return ":00000001FF\r\n"; }

} // namespace IntelHex
