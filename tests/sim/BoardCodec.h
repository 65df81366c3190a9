#pragma once

// The I/O board's side of the link frame, written from the wire format on
// its own (it shares nothing with the display program):
//   0x42 | type<<5 | id>>8 & 0x1F | id & 0xFF | n | n data bytes | checksum
// where the checksum makes the 8-bit sum of all bytes of the frame zero.

#include <QByteArray>
#include <QMetaType>
#include <QVector>

struct BoardFrame
{
    int type = 0;
    int id = 0;
    QByteArray data;

    bool operator==(const BoardFrame &o) const { return type == o.type && id == o.id && data == o.data; }
};
Q_DECLARE_METATYPE(BoardFrame)

namespace BoardCodec {

QByteArray encode(int type, int id, const QByteArray &data = QByteArray());
inline QByteArray encode(const BoardFrame &f) { return encode(f.type, f.id, f.data); }
// "42 9F FE 01 02 1E" <-> bytes.
QByteArray fromHex(const QString &spaced);
QString toHex(const QByteArray &bytes);

// Reassembles frames from a byte stream that may arrive in any pieces.
class Decoder
{
public:
    // Appends bytes and returns every frame they complete.
    QVector<BoardFrame> feed(const QByteArray &bytes);
    int badFrames() const { return m_bad; }
    int skippedBytes() const { return m_skipped; }

private:
    QByteArray m_pending;
    int m_bad = 0;
    int m_skipped = 0;
};

} // namespace BoardCodec
