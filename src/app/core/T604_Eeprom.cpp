/*
 * Reads and writes single bytes of an I2C EEPROM through its sysfs file. The constructor probes
 * the bus once, and the result gates every later transfer: when no device was found, reads and
 * writes return false before opening anything. The buffer calls loop over the byte calls, each of
 * which opens and closes the file itself, so no descriptor stays open between calls. Two
 * process-wide atomics let tests make transfers fail.
 */
#include "T604_Eeprom.h"

#include "CommandRunner.h"
#include "PlatformRoot.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char *const devicePathOnTarget = "/sys/bus/i2c/devices/2-0057/eeprom";
constexpr int probeTimeoutMs = 30000;

std::atomic<bool> failReads{false};
// Negative: writes are not limited. Zero: each write fails with EIO. Positive: falls by one per
// attempted write, so with 2 the third write is the first to fail.
std::atomic<int> writesLeft{-1};

} // namespace

T604_Eeprom_c::T604_Eeprom_c(QObject *parent)
    : QObject(parent)
{
    openDevice();
}

void T604_Eeprom_c::setFailReadsForTesting(bool fail)
{
    failReads = fail;
}

void T604_Eeprom_c::setFailWritesAfterForTesting(int bytes)
{
    writesLeft = bytes;
}

QString T604_Eeprom_c::devicePath()
{
    return PlatformRoot::path(QString::fromLatin1(devicePathOnTarget));
}

bool T604_Eeprom_c::probeOutputShowsEeprom(const QByteArray &scannerOutput)
{
    QByteArray output = scannerOutput;
    QBuffer buffer(&output);
    buffer.open(QIODevice::ReadOnly);
    QByteArray line;
    // i2cdetect prints a column header, then rows 00 to 70, so the seventh line is row 50, which
    // holds address 0x57. Output with fewer lines leaves the line empty, and the answer is false.
    for (int i = 0; i < 7; ++i)
        line = buffer.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // An address bound to a kernel driver shows as "UU" instead of its number. The row starts with
    // four characters ("50: ") and each cell takes three, so the cell of 0x57 starts at 4 + 7 * 3
    // = 25.
    return line.contains("57") || (line.size() >= 27 && line.at(25) == 'U' && line.at(26) == 'U');
}

void T604_Eeprom_c::openDevice()
{
    // Scan bus 2 from 0x57 to 0x57 without the confirmation question. On a
    // development root the scanner is never run (on a PC that address may be
    // a memory module's); the command is recorded and the EEPROM counts as
    // present exactly when a stand-in file exists below the root.
    const CommandResult r = CommandRunner::run(QStringLiteral("i2cdetect"),
                                               {QStringLiteral("-y"), QStringLiteral("2"),
                                                QStringLiteral("0x") + QStringLiteral("57"),
                                                QStringLiteral("0x") + QStringLiteral("57")},
                                               probeTimeoutMs);
    const bool found = r.recorded ? QFileInfo(devicePath()).isFile() : probeOutputShowsEeprom(r.standardOutput);
    if (found) {
        qDebug() << "EEPROM FOUND!";
        m_Exists = true;
    } else {
        qDebug() << "EEPROM NOT FOUND!";
    }
}

namespace {

void transferWarning(const char *prefix, int err)
{
    qWarning().noquote() << QString::fromLatin1(prefix) + QString::fromLocal8Bit(std::strerror(err));
}

// Opens the driver's file for one byte transfer (never truncating or
// creating it); -1 after the two warnings of a failed open.
int openForTransfer(const QString &path, int flags, const char *openWarning, const char *transferPrefix)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) {
        // Saved first, since the logging below may change errno.
        const int err = errno;
        qWarning() << openWarning;
        transferWarning(transferPrefix, err);
    }
    return fd;
}

const char *const readError = "Error while reading the eeprom file: ";
const char *const writeError = "Error while writing the eeprom file: ";

} // namespace

bool T604_Eeprom_c::readByte(unsigned char offset, unsigned char *destination)
{
    if (!m_Exists)
        return false;
    const int fd = openForTransfer(devicePath(), O_RDONLY, "EEPROM Read file open error", readError);
    if (fd < 0)
        return false;
    unsigned char byte = 0;
    ssize_t n = ::pread(fd, &byte, 1, offset);
    int err = errno;
    // Applied after the real read, so a failed open still takes its own path.
    if (failReads) {
        n = -1;
        err = EIO;
    }
    ::close(fd);
    if (n < 0) {
        transferWarning(readError, err);
        return false;
    }
    if (n == 1)
        *destination = byte; // past the end of the device: nothing read, no error
    return true;
}

bool T604_Eeprom_c::writeByte(unsigned char offset, unsigned char value)
{
    if (!m_Exists)
        return false;
    const int fd = openForTransfer(devicePath(), O_WRONLY, "EEPROM Write file open error", writeError);
    if (fd < 0)
        return false;
    // These presets make a write refused by the test limit report as an I/O error.
    ssize_t n = -1;
    int err = EIO;
    if (writesLeft != 0) {
        n = ::pwrite(fd, &value, 1, offset);
        err = errno;
        if (writesLeft > 0)
            --writesLeft;
    }
    ::close(fd);
    if (n != 1) {
        // A write of zero bytes sets no errno, so EIO stands in for it.
        transferWarning(writeError, n < 0 ? err : EIO);
        return false;
    }
    return true;
}

bool T604_Eeprom_c::readBuffer(unsigned char startOffset, unsigned char *destination, unsigned char count)
{
    if (!m_Exists)
        return false;
    unsigned char offset = startOffset; // wraps from 255 to 0
    // Start 250 with count 10 reads 250 to 255, then 0 to 3. A failure leaves the bytes read
    // before it in destination.
    for (unsigned i = 0; i < count; ++i, ++offset) {
        if (!readByte(offset, destination + i))
            return false;
    }
    return true;
}

bool T604_Eeprom_c::writeBuffer(unsigned char startOffset, const unsigned char *source, unsigned char count)
{
    if (!m_Exists)
        return false;
    unsigned char offset = startOffset; // wraps from 255 to 0
    for (unsigned i = 0; i < count; ++i, ++offset) {
        // Stops at the first failed byte; those before it stay written.
        if (!writeByte(offset, source[i]))
            return false;
    }
    return true;
}
