/*
 * Packs a type, an id and data into checksummed link frames and finds such frames again in a byte
 * stream. encode() works from its arguments alone. Decoder::feed() keeps an unfinished tail and
 * its two counters between calls, so one stream needs one Decoder of its own.
 */
#include "BoardCodec.h"

#include <QString>
#include <QStringList>

namespace BoardCodec {

QByteArray encode(int type, int id, const QByteArray &data)
{
    QByteArray f;
    f.reserve(data.size() + 5);
    f.append(char(0x42));
    f.append(char(((type & 7) << 5) | ((id >> 8) & 0x1F)));
    f.append(char(id & 0xFF));
    f.append(char(data.size() & 0xFF));
    f.append(data.left(255));
    unsigned sum = 0;
    for (char c : f)
        sum += quint8(c);
    // The outer modulo turns 256 into 0 when the sum is already a multiple of 256. For 42 9F FE 01
    // 02 the sum is 482, 482 % 256 is 226, and 256 - 226 gives 30, the closing 1E.
    f.append(char((256 - (sum % 256)) % 256));
    return f;
}

QByteArray fromHex(const QString &spaced)
{
    QString compact = spaced;
    compact.remove(QLatin1Char(' '));
    return QByteArray::fromHex(compact.toLatin1());
}

QString toHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QVector<BoardFrame> Decoder::feed(const QByteArray &bytes)
{
    m_pending.append(bytes);
    QVector<BoardFrame> frames;
    int pos = 0;
    while (true) {
        const int start = m_pending.indexOf(char(0x42), pos);
        if (start < 0) {
            m_skipped += m_pending.size() - pos;
            pos = m_pending.size();
            break;
        }
        m_skipped += start - pos;
        pos = start;
        // The length is the fourth byte, so a shorter tail waits, its 0x42 included, for the next
        // feed().
        if (m_pending.size() - pos < 4)
            break;
        const int n = quint8(m_pending.at(pos + 3));
        const int total = n + 5;
        if (m_pending.size() - pos < total)
            break;
        quint8 sum = 0;
        for (int i = 0; i < total; ++i)
            sum = quint8(sum + quint8(m_pending.at(pos + i)));
        if (sum == 0) {
            BoardFrame f;
            const quint8 b1 = quint8(m_pending.at(pos + 1));
            f.type = b1 >> 5;
            f.id = ((b1 & 0x1F) << 8) | quint8(m_pending.at(pos + 2));
            f.data = m_pending.mid(pos + 4, n);
            frames.append(f);
        } else {
            ++m_bad;
        }
        pos += total;
    }
    m_pending.remove(0, pos);
    return frames;
}

} // namespace BoardCodec
