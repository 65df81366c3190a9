/*
 * Builds outgoing link frames: the record overloads pass through the raw encode(), which writes
 * header and data and then has checksum() sum them.
 */
#include "LinkFrame.h"

#include <QByteArray>

#include <cstring>

int LinkFrame_c::encode(quint8 type, quint16 elementId, quint8 length, const quint8 *data, quint8 *out)
{
    out[0] = START_OF_MESSAGE;
    // Type 5 with id 0x1234 gives 0xB2 here and 0x34 in the next byte.
    out[1] = quint8(((type & 0x07) << 5) | ((elementId >> 8) & 0x1F));
    out[2] = quint8(elementId & 0xFF);
    out[3] = length;
    // With length 0, data is not read and may be null.
    if (length)
        std::memcpy(out + HEADER_SIZE, data, length);
    const int end = HEADER_SIZE + length;
    out[end] = checksum(out, end);
    return end + 1;
}

int LinkFrame_c::encode(const struct_DSPLKRecord &record, quint8 *out)
{
    return encode(record.MsgType, record.ElementID, record.DataLength, record.Data, out);
}

QByteArray LinkFrame_c::encode(const struct_DSPLKRecord &record)
{
    QByteArray frame(HEADER_SIZE + record.DataLength + 1, Qt::Uninitialized);
    encode(record, reinterpret_cast<quint8 *>(frame.data()));
    return frame;
}

quint8 LinkFrame_c::checksum(const quint8 *bytes, int count)
{
    quint8 sum = 0;
    for (int i = 0; i < count; ++i)
        sum = quint8(sum + bytes[i]);
    // A sum of 0x28 gives 0xD8; a sum of 0 wraps to 0.
    return quint8(0x100 - sum);
}
