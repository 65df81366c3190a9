#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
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

inline QByteArray stamp(const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    return QByteArray() + char(d.year() % 100) + char(d.month()) + char(d.day()) + char(t.hour()) + char(t.minute())
           + char(t.second());
}

} // namespace QuelmLinkWire
