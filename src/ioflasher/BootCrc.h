#pragma once

#include <QtGlobal>

// CRC-16/XMODEM of the boot-loader frames (polynomial 0x1021, initial value
// 0, no reflection, no final XOR), four bits at a time from a 16-entry table.
// The verify CRC of the flash image is the same sum.
class BootCrc
{
public:
    static const quint16 crc_table[16];
    // 0 for length 0.
    static quint16 calculate(const quint8 *data, quint32 length);

private:
    BootCrc() = delete;
};
