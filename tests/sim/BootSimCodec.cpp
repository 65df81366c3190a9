/*
 * Turns a command and its data into an escaped frame with a CRC, and recovers such frames from a
 * byte stream. encode() puts the CRC on the plain payload and frameOf() escapes the result, so
 * Parser has to undo the escaping before it checks the CRC at EOT. Parser keeps its state between
 * feed() calls, so a frame may arrive in pieces.
 */
#include "BootSimCodec.h"

namespace BootSimCodec {

quint16 crc16(const QByteArray &bytes, int from, int length)
{
    if (length < 0)
        length = bytes.size() - from;
    quint16 crc = 0;
    for (int i = from; i < from + length; ++i) {
        crc ^= quint16(quint8(bytes.at(i)) << 8);
        for (int b = 0; b < 8; ++b)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

QByteArray encode(quint8 command, const QByteArray &data)
{
    QByteArray payload;
    payload.append(char(command)).append(data);
    const quint16 crc = crc16(payload);
    payload.append(char(crc & 0xFF)).append(char(crc >> 8));
    return frameOf(payload);
}

QByteArray frameOf(const QByteArray &payload)
{
    QByteArray frame(1, SOH);
    for (char c : payload) {
        if (c == SOH || c == EOT || c == DLE)
            frame.append(DLE);
        frame.append(c);
    }
    frame.append(EOT);
    return frame;
}

// Drops a half-received frame only; finished frames and the bad count stay.
void Parser::reset()
{
    m_inFrame = false;
    m_escape = false;
    m_payload.clear();
}

void Parser::feed(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (m_escape) {
            m_escape = false;
            if (m_inFrame)
                m_payload.append(c);
            continue;
        }
        if (c == DLE) {
            m_escape = true;
        } else if (c == SOH) {
            m_inFrame = true;
            // An unescaped SOH starts afresh, and whatever an unfinished frame held is dropped
            // without being counted.
            m_payload.clear();
        } else if (c == EOT) {
            if (!m_inFrame)
                continue;
            m_inFrame = false;
            // The command and two CRC bytes are the minimum, which also keeps the indexes below in
            // range.
            if (m_payload.size() < 3) {
                ++m_bad;
                continue;
            }
            const int body = m_payload.size() - 2;
            const quint16 got = quint16(quint8(m_payload.at(body)) | quint8(m_payload.at(body + 1)) << 8);
            if (got != crc16(m_payload, 0, body)) {
                ++m_bad;
                continue;
            }
            Frame f;
            f.command = quint8(m_payload.at(0));
            f.data = m_payload.mid(1, body - 1);
            m_frames.append(f);
        } else if (m_inFrame) {
            m_payload.append(c);
        }
    }
}

} // namespace BootSimCodec
