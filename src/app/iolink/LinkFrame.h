#pragma once

// The frame of the serial links to the I/O board and to the connectivity
// gateway: start byte 0x42, message type and 13-bit element id in two bytes,
// a length byte, up to 255 data bytes and a checksum that brings the 8-bit
// sum of the whole frame to 0.

#include <QtGlobal>

class QByteArray;

enum enum_DL_MSG_TYPE : quint8 {
    DL_MSG_DATA = 0,
    DL_MSG_EVENT = 1,
    DL_MSG_REQUEST = 2,
    DL_MSG_ASSET_DATA = 3,
    DL_MSG_PROTOCOL = 4,
    DL_MSG_CONTROL = 5,
    DL_MSG_RESERVED1 = 6,
    DL_MSG_RESERVED2 = 7,
    DL_MSG_TYPES_MAX = 8
};

// States of the receive parser (see LinkFrameParser_c).
enum enum_DL_MsgStates : quint8 {
    DL_STATE_SOM = 0,
    DL_STATE_ID_MSB = 1,
    DL_STATE_ID_LSB = 2,
    DL_STATE_LENGTH = 3,
    DL_STATE_DATA = 4,
    DL_STATE_CHECKSUM = 5,
    DL_STATE_NONE = 6
};

// One message: a received frame or a transmit-queue entry. Only the first
// DataLength bytes of Data are meaningful.
struct struct_DSPLKRecord
{
    quint8 DataLength = 0;
    enum_DL_MSG_TYPE MsgType = DL_MSG_DATA;
    quint16 ElementID = 0;
    quint8 Data[255] = {};
};

class LinkFrame_c
{
public:
    static constexpr quint8 START_OF_MESSAGE = 0x42;
    static constexpr int HEADER_SIZE = 4;     // start, two id bytes, length
    static constexpr int MIN_FRAME_SIZE = 5;  // no data
    static constexpr int MAX_FRAME_SIZE = 260; // 255 data bytes
    static constexpr quint16 ELEMENT_ID_MASK = 0x1FFF;

    // Writes the frame of the record to out (at least MAX_FRAME_SIZE bytes)
    // and returns its length. Only the low three bits of the type travel.
    static int encode(const struct_DSPLKRecord &record, quint8 *out);
    static int encode(quint8 type, quint16 elementId, quint8 length, const quint8 *data, quint8 *out);
    static QByteArray encode(const struct_DSPLKRecord &record);

    // The checksum byte for the given bytes: 256 minus their 8-bit sum.
    static quint8 checksum(const quint8 *bytes, int count);

private:
    LinkFrame_c() = delete;
};
