/*
 * Reads Intel HEX files for three purposes: handing out records as binary one at a time, building
 * a flash image to compute its CRC, and checking a file's form before use. LoadHexFile must
 * succeed first, since the other file methods work on the file it leaves open. They share that
 * file's read position: VerifyFlash leaves it wherever its reading stopped, so ResetHexFilePointer
 * has to be called before records are fetched again. The check applies stricter rules than the two
 * readers, which convert what they can and test no checksum.
 */
#include "HexManager.h"

#include "BootCrc.h"

#include <QDebug>

#include <cstring>

namespace {

// Shared by all runs: no allocation per verification or record.
quint8 VirtualFlash[HexManager_c::IMAGE_SIZE];

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Length of the line without its end ("\n", "\r\n").
int contentLength(const char *line, int length)
{
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r'))
        --length;
    return length;
}

// Checks one line without its line end and, on failure, puts the reason in why. For example
// ":00000001FF" has 10 digits and so 5 bytes; its byte count 0 matches, the bytes add up to 0x100,
// which is 0 in eight bits, and type 1 marks the end of the file. endOfFile and data are set only
// when the line passes.
bool checkRecordLine(const char *line, int length, bool *endOfFile, bool *data, QString *why)
{
    if (length == 0 || line[0] != ':') {
        *why = QStringLiteral("no start code");
        return false;
    }
    // This limit must come before the conversion, because the bytes array is sized from it.
    if (length > HexManager_c::MAX_RECORD_LINE) {
        *why = QStringLiteral("line longer than %1 characters").arg(HexManager_c::MAX_RECORD_LINE);
        return false;
    }
    const int digits = length - 1;
    if (digits % 2 != 0) {
        *why = QStringLiteral("odd number of digits");
        return false;
    }
    quint8 bytes[HexManager_c::MAX_RECORD_LINE / 2];
    // All digits are tested before any is converted, so hexDigit's -1 never gets into the shifts
    // below.
    for (int i = 0; i < digits; ++i) {
        if (hexDigit(line[1 + i]) < 0) {
            *why = QStringLiteral("not a hexadecimal digit");
            return false;
        }
    }
    const int count = digits / 2;
    for (int i = 0; i < count; ++i)
        bytes[i] = quint8(hexDigit(line[1 + 2 * i]) << 4 | hexDigit(line[2 + 2 * i]));
    if (count < 5) {
        *why = QStringLiteral("record too short");
        return false;
    }
    // The 5 bytes that are not data are the byte count, two address bytes, the type and the
    // checksum.
    if (bytes[0] != count - 5) {
        *why = QStringLiteral("byte count %1 does not match the line (%2 data bytes)").arg(bytes[0]).arg(count - 5);
        return false;
    }
    quint8 sum = 0;
    for (int i = 0; i < count; ++i)
        sum = quint8(sum + bytes[i]);
    if (sum != 0) {
        *why = QStringLiteral("checksum wrong");
        return false;
    }
    const int type = bytes[3];
    // Required data length by record type, -1 meaning any length. The type test below has to
    // precede the lookup, as the table ends at type 5.
    static const int lengths[] = {-1, 0, 2, 4, 2, 4};
    if (type > 5) {
        *why = QStringLiteral("unknown record type %1").arg(type);
        return false;
    }
    if (lengths[type] >= 0 && bytes[0] != lengths[type]) {
        *why = QStringLiteral("record type %1 with %2 data bytes").arg(type).arg(bytes[0]);
        return false;
    }
    if (type == 1 && (bytes[1] != 0 || bytes[2] != 0)) {
        *why = QStringLiteral("end-of-file record with an address");
        return false;
    }
    *endOfFile = type == 1;
    *data = type == 0;
    return true;
}

// Runs the record rules over lines handed out by nextLine (a line's length,
// -1 at the end of the input).
template <typename NextLine>
bool checkLines(NextLine nextLine, QString *problem)
{
    // One pass over the input that stops at the first fault. Only the record rules that need more
    // than one line are kept here: exactly one end-of-file record, nothing but blank lines after
    // it, and at least one data record.
    char line[1024];
    int number = 0;
    bool endSeen = false;
    bool dataSeen = false;
    QString why;
    for (;;) {
        const int read = nextLine(line, int(sizeof line));
        if (read < 0)
            break;
        ++number;
        const bool whole = read > 0 && line[read - 1] == '\n';
        const int length = contentLength(line, read);
        if (endSeen) {
            // Blank lines are accepted only here, after the end-of-file record; earlier ones fail
            // in checkRecordLine for want of a start code.
            if (length != 0) {
                why = QStringLiteral("text after the end-of-file record");
                break;
            }
            continue;
        }
        // A full buffer without a newline holds just the first piece of a longer line. A short
        // last line without a newline is still accepted.
        if (!whole && read == int(sizeof line) - 1) {
            why = QStringLiteral("line longer than %1 characters").arg(HexManager_c::MAX_RECORD_LINE);
            break;
        }
        bool end = false;
        bool data = false;
        if (!checkRecordLine(line, length, &end, &data, &why))
            break;
        endSeen = end;
        dataSeen = dataSeen || data;
        why.clear();
    }
    // Faults of the whole input are reported without a line number; a fault in a line gets "line
    // N: " in front. An empty text means success.
    if (why.isEmpty() && !endSeen)
        why = number == 0 ? QStringLiteral("no records") : QStringLiteral("no end-of-file record");
    else if (why.isEmpty() && !dataSeen)
        why = QStringLiteral("no data records");
    else if (!why.isEmpty())
        why = QStringLiteral("line %1: ").arg(number) + why;
    if (problem)
        *problem = why;
    return why.isEmpty();
}

} // namespace

HexManager_c::HexManager_c(QObject *parent) : QObject(parent)
{
    m_line[0] = '\0';
}

// The buffer is shared by all instances, so its content is that of the latest VerifyFlash run,
// whichever object made it.
const quint8 *HexManager_c::image()
{
    return VirtualFlash;
}

bool HexManager_c::LoadHexFile(const QString &path)
{
    m_path = path;
    m_file.close();
    m_file.setFileName(path);
    if (!m_file.exists())
        return false;
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    int lines = 0;
    while (!m_file.atEnd()) {
        const qint64 read = m_file.readLine(m_line, sizeof m_line);
        if (read < 0)
            break;
        // A line longer than the buffer arrives in pieces: count it once.
        if (read == 0 || m_line[read - 1] == '\n' || m_file.atEnd())
            ++lines;
    }
    m_lineCount = lines;
    // Counting has moved the read position to the end, so it is put back for the first
    // GetNextHexRecord.
    return ResetHexFilePointer();
}

bool HexManager_c::ResetHexFilePointer()
{
    if (!m_file.isOpen())
        return false;
    if (!m_file.seek(0))
        return false;
    m_recordsRead = 0;
    m_lastRecordAt = -1;
    return true;
}

// Returns the number of bytes stored, from the byte count to the checksum, without the colon. A
// result of 0 means the end of the file, a line without a start code or too small a maxLength.
// maxLength counts text characters, so record needs room for half as many bytes.
int HexManager_c::GetNextHexRecord(quint8 *record, int maxLength)
{
    if (!m_file.isOpen() || m_file.atEnd() || maxLength < 2)
        return 0;
    const int limit = qMin(maxLength, int(sizeof m_line));
    // Noted before the read, so that UngetHexRecord can seek back to the start of this line.
    m_lastRecordAt = m_file.pos();
    const qint64 read = m_file.readLine(m_line, limit);
    if (read <= 0 || m_line[0] != ':')
        return 0;
    const int count = ConvertAsciiToHex(m_line + 1, record, maxLength / 2);
    ++m_recordsRead;
    return count;
}

// Steps back one record only: the saved position is used up, and a second call fails until another
// record has been read.
bool HexManager_c::UngetHexRecord()
{
    if (!m_file.isOpen() || m_lastRecordAt < 0 || m_recordsRead == 0 || !m_file.seek(m_lastRecordAt))
        return false;
    m_lastRecordAt = -1;
    --m_recordsRead;
    return true;
}

// Stops at the first character that is not a digit, which includes the line end and the
// terminating zero, so it does not run past the text. A single digit left over is dropped: "0A1"
// gives one byte, 0x0A.
int HexManager_c::ConvertAsciiToHex(const char *source, quint8 *destination, int capacity)
{
    int count = 0;
    while (count < capacity) {
        const int high = hexDigit(source[2 * count]);
        if (high < 0)
            break;
        const int low = hexDigit(source[2 * count + 1]);
        if (low < 0)
            break;
        destination[count++] = quint8(high << 4 | low);
    }
    return count;
}

void HexManager_c::VerifyFlash(quint32 *startAddress, quint32 *length, quint16 *crc)
{
    // Addresses that no record covers keep 0xFF, the value of erased flash, so gaps enter the CRC
    // as the device would read them.
    std::memset(VirtualFlash, 0xFF, sizeof VirtualFlash);
    if (m_file.isOpen())
        m_file.seek(0);
    quint32 segmentBase = 0;
    quint32 linearBase = 0;
    quint32 lowest = 0xFFFFFFFF;
    quint32 highestEnd = 0;
    quint8 record[IMAGE_LINE_LIMIT / 2];
    while (m_file.isOpen() && !m_file.atEnd()) {
        const qint64 read = m_file.readLine(m_line, IMAGE_LINE_LIMIT);
        if (read <= 0 || m_line[0] != ':')
            break;
        const int count = ConvertAsciiToHex(m_line + 1, record, int(sizeof record));
        ++m_recordsRead;
        if (count < 5)
            continue;
        // Only the data bytes the line really holds (never past what was read).
        const int dataBytes = qMin(int(record[0]), count - 5);
        const quint8 type = record[3];
        if (type == 0x02) {
            segmentBase = count >= 6 ? quint32(record[4]) << 16 | quint32(record[5]) << 8 : 0;
            linearBase = 0;
        } else if (type == 0x04) {
            // The two data bytes are the upper half of the address: 1D 00 gives 0x1D000000, which
            // holds for the data records that follow until another base record replaces it.
            linearBase = count >= 6 ? quint32(record[4]) << 24 | quint32(record[5]) << 16 : 0;
            segmentBase = 0;
        } else if (type != 0x00) {
            segmentBase = 0;
            linearBase = 0;
        } else {
            const quint32 offset = quint32(record[1]) << 8 | record[2];
            // Setting the top bit brings physical and KSEG0 addresses to one form: base 0x1D000000
            // with offset 0x0200 becomes 0x9D000200, as would base 0x9D000000.
            const quint32 address = (segmentBase + linearBase + offset) | 0x80000000u;
            // Records above the last imaged address are left out of the range as well as the
            // image, so they do not affect the reported length or CRC.
            if (address > LAST_IMAGED_ADDRESS)
                continue;
            lowest = qMin(lowest, address);
            highestEnd = qMax(highestEnd, address + quint32(record[0]));
            const quint32 base = address >= PROGRAM_FLASH_BASE ? address - PROGRAM_FLASH_BASE : address - KSEG0_BASE;
            for (int i = 0; i < dataBytes; ++i) {
                const quint32 at = base + quint32(i);
                // A record that starts inside the image may run over its end; the bytes beyond are
                // not stored.
                if (at < IMAGE_SIZE)
                    VirtualFlash[at] = record[4 + i];
            }
        }
    }
    // The range is widened to whole 4-byte words. Three bytes at 0x80000006 end at 0x80000009,
    // which gives start 0x80000004, end 0x8000000C and length 8.
    const quint32 start = lowest & ~quint32(3);
    const quint32 end = (highestEnd + 3) & ~quint32(3);
    *startAddress = start;
    *length = end - start;
    const quint32 imageOffset = start >= PROGRAM_FLASH_BASE ? start - PROGRAM_FLASH_BASE : start - KSEG0_BASE;
    if (imageOffset < IMAGE_SIZE) {
        // The CRC stops at the end of the image even when the reported length goes further.
        const quint32 run = qMin(*length, IMAGE_SIZE - imageOffset);
        *crc = BootCrc::calculate(VirtualFlash + imageOffset, run);
    } else {
        *crc = 0;
    }
}

bool HexManager_c::CheckHexFile(QString *problem)
{
    if (!m_file.isOpen() || !m_file.seek(0)) {
        if (problem)
            *problem = QStringLiteral("file not open");
        return false;
    }
    const bool ok = checkLines(
        [this](char *line, int size) -> int {
            if (m_file.atEnd())
                return -1;
            return int(m_file.readLine(line, size));
        },
        problem);
    // Rewinds whether the check passed or failed, so the next GetNextHexRecord starts at the first
    // record.
    ResetHexFilePointer();
    return ok;
}

bool HexManager_c::checkHexText(const QByteArray &text, QString *problem)
{
    int at = 0;
    return checkLines(
        [&](char *line, int size) -> int {
            if (at >= text.size())
                return -1;
            int end = text.indexOf('\n', at);
            int take = end < 0 ? text.size() - at : end - at + 1;
            // Imitates QFile::readLine, so both sources obey the same rules: a piece includes its
            // newline and leaves one place for the terminating zero. "ab\ncd" is handed out as 3
            // and then 2 characters.
            take = qMin(take, size - 1);
            std::memcpy(line, text.constData() + at, size_t(take));
            line[take] = '\0';
            at += take;
            return take;
        },
        problem);
}
