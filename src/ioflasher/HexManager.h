#pragma once

#include <QFile>
#include <QObject>
#include <QString>

// Reads one board's Intel-hex image: counts the file's lines for the
// progress bar, hands out its records one by one as bytes for the
// PROGRAM_FLASH frames, and builds an image of the program flash for the
// start address, length and CRC that the READ_CRC request carries.
class HexManager_c : public QObject
{
    Q_OBJECT

public:
    // The flash image: 5 MiB, one static buffer reused by every verification.
    static constexpr quint32 IMAGE_SIZE = 0x500000;
    static constexpr quint32 PROGRAM_FLASH_BASE = 0x9D000000;
    static constexpr quint32 KSEG0_BASE = 0x80000000;
    // Addresses above this (boot flash, configuration words, KSEG1) are not imaged.
    static constexpr quint32 LAST_IMAGED_ADDRESS = 0x9FBFFFFF;
    // VerifyFlash reads its lines with this limit (at most 253 characters
    // with the line end), so a record line may hold 252 characters at most.
    static constexpr int IMAGE_LINE_LIMIT = 254;
    static constexpr int MAX_RECORD_LINE = IMAGE_LINE_LIMIT - 2;

    explicit HexManager_c(QObject *parent = nullptr);

    // Opens the file (read-only, text), counts its lines and rewinds. False
    // when it does not exist (the line count then stays as it was).
    bool LoadHexFile(const QString &path);
    bool ResetHexFilePointer();
    // Reads one line of at most maxLength - 1 characters and returns its
    // record bytes (count, address high, address low, type, data, checksum)
    // in record, which must hold maxLength / 2 bytes; 0 at the end or at a
    // line that does not begin with ':'.
    int GetNextHexRecord(quint8 *record, int maxLength);
    // Gives the record just read back to the file (it did not fit a frame
    // and goes into the next one).
    bool UngetHexRecord();
    // Pairs of hexadecimal characters to bytes, from the start of source up
    // to the first pair holding anything else (the line end, the string
    // end); at most capacity bytes are written.
    static int ConvertAsciiToHex(const char *source, quint8 *destination, int capacity);
    // Builds the image from the whole file: the programmed range (start
    // rounded down, end rounded up to 4 bytes) and the CRC over it.
    void VerifyFlash(quint32 *startAddress, quint32 *length, quint16 *crc);

    // Checks every line of the loaded file against the Intel-hex record
    // rules before a board is touched: start code, hexadecimal digits, byte
    // count against the line, checksum, known record types and their
    // lengths, at least one data record, an end-of-file record with nothing
    // but empty lines after it, and no line longer than the image reader
    // takes. On failure problem says which line and why. Rewinds after.
    bool CheckHexFile(QString *problem = nullptr);
    // The same check on bytes in memory (the fuzz target, the tests).
    static bool checkHexText(const QByteArray &text, QString *problem = nullptr);

    int lineCount() const { return m_lineCount; }
    int recordsRead() const { return m_recordsRead; }
    QString path() const { return m_path; }
    // The image as the last VerifyFlash left it.
    static const quint8 *image();

private:
    QString m_path;
    QFile m_file;
    int m_lineCount = 0;
    int m_recordsRead = 0;
    qint64 m_lastRecordAt = -1;
    char m_line[1000];
};
