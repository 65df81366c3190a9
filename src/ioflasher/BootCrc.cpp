/*
 * Folds each byte into a running 16-bit sum through two table lookups, high nibble first.
 */
#include "BootCrc.h"

const quint16 BootCrc::crc_table[16] = {
    0x0000, 0x1021, 0x2042, 0x3063, 0x4084, 0x50A5, 0x60C6, 0x70E7,
    0x8108, 0x9129, 0xA14A, 0xB16B, 0xC18C, 0xD1AD, 0xE1CE, 0xF1EF,
};

quint16 BootCrc::calculate(const quint8 *data, quint32 length)
{
    quint16 crc = 0;
    for (quint32 i = 0; i < length; ++i) {
        const quint8 byte = data[i];
        // The single byte 0x02 picks entry 0, then entry 2, giving 0x2042.
        quint16 index = quint16((crc >> 12) ^ (byte >> 4));
        crc = quint16(crc_table[index & 0x0F] ^ (crc << 4));
        index = quint16((crc >> 12) ^ (byte & 0x0F));
        crc = quint16(crc_table[index & 0x0F] ^ (crc << 4));
    }
    return crc;
}
