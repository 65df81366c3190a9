#pragma once

// The connectivity gateway's side of the link frame, written from the wire
// format on its own (it shares nothing with the display program):
//   0x42 | type<<5 | id>>8 & 0x1F | id & 0xFF | n | n data bytes | checksum
// where the checksum makes the 8-bit sum of all bytes of the frame zero.

#include <QByteArray>
#include <QMetaType>
#include <QVector>

struct GatewayFrame
{
    int type = 0;
    int id = 0;
    QByteArray data;

    bool operator==(const GatewayFrame &o) const { return type == o.type && id == o.id && data == o.data; }
};
Q_DECLARE_METATYPE(GatewayFrame)

namespace GatewayCodec {

QByteArray encode(int type, int id, const QByteArray &data = QByteArray());
inline QByteArray encode(const GatewayFrame &f) { return encode(f.type, f.id, f.data); }
// "42 9F FE 01 02" <-> bytes (spaces optional).
QByteArray fromHex(const QString &text);
QString toHex(const QByteArray &bytes);

// Cuts a byte stream that may arrive in any pieces into frames, and counts
// what it had to throw away.
class Decoder
{
public:
    QVector<GatewayFrame> feed(const QByteArray &bytes);
    int badFrames() const { return m_bad; }
    int skippedBytes() const { return m_skipped; }

private:
    QByteArray m_pending;
    int m_bad = 0;
    int m_skipped = 0;
};

} // namespace GatewayCodec
