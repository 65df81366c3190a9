#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QtGlobal>

// The gateway's field layouts shared by the data layer's encoders: numbers
// high byte first, a time stamp as six bytes (year of the century, month,
// day, hour, minute, second).
namespace QuelmLinkWire {

inline QByteArray be16(quint16 v)
{
    return QByteArray() + char(v >> 8) + char(v & 0xFF);
}

inline QByteArray be32(quint32 v)
{
    return be16(quint16(v >> 16)) + be16(quint16(v & 0xFFFF));
}

inline quint16 u16(const quint8 *data)
{
    return quint16(data[0] << 8 | data[1]);
}

inline quint32 u32(const quint8 *data)
{
    return quint32(data[0]) << 24 | quint32(data[1]) << 16 | quint32(data[2]) << 8 | data[3];
}

// The link's bool code: 2 true, 1 false.
inline char boolCode(bool on)
{
    return char(on ? 2 : 1);
}

// A received bool code: 1 for 2 (true), 0 for 1 (false), -1 for any other.
inline int boolFrom(quint8 code)
{
    return code == 2 ? 1 : code == 1 ? 0 : -1;
}

// Received text: each byte one Latin-1 character.
inline QString latin1(const quint8 *data, int length)
{
    return length > 0 ? QString::fromLatin1(reinterpret_cast<const char *>(data), length) : QString();
}

inline QByteArray stamp(const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    return QByteArray() + char(d.year() % 100) + char(d.month()) + char(d.day()) + char(t.hour()) + char(t.minute())
           + char(t.second());
}

} // namespace QuelmLinkWire
