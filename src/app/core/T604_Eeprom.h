#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The display board's I2C EEPROM (bus 2, address 0x57), reached through the
// kernel driver's sysfs file. Whether it answers is found out once, at
// construction, with the i2c-tools bus scanner; every byte operation opens
// the file anew. Offsets are 8-bit: only the first 256 bytes are reachable.
class T604_Eeprom_c : public QObject
{
    Q_OBJECT
public:
    explicit T604_Eeprom_c(QObject *parent = nullptr);

    // Runs the probe and sets exists(). Called once, by the constructor.
    void openDevice();
    bool exists() const { return m_Exists; }

    bool readByte(unsigned char offset, unsigned char *destination);
    bool readBuffer(unsigned char startOffset, unsigned char *destination, unsigned char count);
    bool writeByte(unsigned char offset, unsigned char value);
    bool writeBuffer(unsigned char startOffset, const unsigned char *source, unsigned char count);

    // The real path of the driver's file.
    static QString devicePath();
    // Reads the scanner's output as the probe does: the seventh line (the
    // row of addresses 0x50 to 0x5F) shows "57" for an answering device, or
    // "UU" in the 0x57 column for an address a kernel driver has claimed.
    static bool probeOutputShowsEeprom(const QByteArray &scannerOutput);

    // Test seams for a device that stops answering: every read fails, and
    // writes fail once the given number of bytes has been written (-1: never).
    static void setFailReadsForTesting(bool fail);
    static void setFailWritesAfterForTesting(int bytes);

private:
    bool m_Exists = false;
};
