/*
 * Builds and cuts link frames whose bytes add up to zero modulo 256, and converts bytes to and
 * from hex text. Decoder::feed() appends to a buffer kept between calls, takes out the whole
 * frames and leaves an incomplete tail for the next call.
 */
#include "GatewayCodec.h"

#include <QString>

namespace GatewayCodec {

QByteArray encode(int type, int id, const QByteArray &data)
{
    QByteArray frame;
    frame.reserve(data.size() + 5);
    frame.append(char(0x42));
    frame.append(char(((type & 0x07) << 5) | ((id >> 8) & 0x1F)));
    frame.append(char(id & 0xFF));
    // The count is a single byte, so data may be at most 255 bytes long.
    frame.append(char(data.size() & 0xFF));
    frame.append(data);
    unsigned sum = 0;
    for (char c : frame)
        sum += quint8(c);
    // A sum of 0x1A5 gives 0x100 - 0xA5 = 0x5B. The outer mask turns 0x100 into 0 when the sum is
    // already zero.
    frame.append(char((0x100 - (sum & 0xFF)) & 0xFF));
    return frame;
}

QByteArray fromHex(const QString &text)
{
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    return QByteArray::fromHex(compact.toLatin1());
}

QString toHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}

QVector<GatewayFrame> Decoder::feed(const QByteArray &bytes)
{
    m_pending.append(bytes);
    QVector<GatewayFrame> frames;
    while (!m_pending.isEmpty()) {
        if (quint8(m_pending.at(0)) != 0x42) {
            m_pending.remove(0, 1);
            ++m_skipped;
            continue;
        }
        // The length is the fourth byte, so it can't be read before then.
        if (m_pending.size() < 4)
            break;
        const int length = quint8(m_pending.at(3));
        const int total = 4 + length + 1;
        if (m_pending.size() < total)
            break;
        unsigned sum = 0;
        for (int i = 0; i < total; ++i)
            sum += quint8(m_pending.at(i));
        if ((sum & 0xFF) != 0) {
            // Drop the start byte only and look for the next one.
            ++m_bad;
            m_pending.remove(0, 1);
            continue;
        }
        GatewayFrame f;
        f.type = quint8(m_pending.at(1)) >> 5;
        f.id = ((quint8(m_pending.at(1)) & 0x1F) << 8) | quint8(m_pending.at(2));
        f.data = m_pending.mid(4, length);
        frames.append(f);
        m_pending.remove(0, total);
    }
    return frames;
}

} // namespace GatewayCodec
