#include "GPIO.h"

#include "DebugPrint.h"
#include "PlatformRoot.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Resolved below the platform root before main.
const QString pathExportFile = PlatformRoot::path(QStringLiteral("/sys/class/gpio/export"));
const QString pathUnexportFile = PlatformRoot::path(QStringLiteral("/sys/class/gpio/unexport"));
const QString pathDirectionFile = PlatformRoot::path(QStringLiteral("/sys/class/gpio/gpio%1/direction"));
const QString pathValueFile = PlatformRoot::path(QStringLiteral("/sys/class/gpio/gpio%1/value"));

// Errors go to the debug print's error row, with the file's full path.
void error(const char *format, const QString &path)
{
    DebugPrint_c::write(DebugPrint_c::PRINT_ERROR, format, QFile::encodeName(path).constData());
}

// Writes the GPIO number to the export or unexport file; false on failure.
bool writeNumber(const QString &path, unsigned short gpioNumber, const char *openError)
{
    QFile file(path);
    // Unbuffered, so that the kernel's answer to the write is the result.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        error(openError, path);
        return false;
    }
    if (file.write(QByteArray::number(gpioNumber)) < 0) {
        error("Error while writing the file: %s", path);
        return false;
    }
    return true;
}

} // namespace

QString GPIO_c::exportFilePath() { return pathExportFile; }
QString GPIO_c::unexportFilePath() { return pathUnexportFile; }
QString GPIO_c::directionFilePath(unsigned short n) { return pathDirectionFile.arg(n); }
QString GPIO_c::valueFilePath(unsigned short n) { return pathValueFile.arg(n); }

GPIO_c::GPIO_c(unsigned short number, enum_GPIO_Direction dir)
    : direction(dir)
    , gpioNumber(number)
{
    if (!writeNumber(pathExportFile, gpioNumber, "Cannot open the gpio export file: %s"))
        return; // the direction is not set
    // The kernel creates the line's files when it is exported: never create them.
    QFile directionFile(directionFilePath(gpioNumber));
    if (!directionFile.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        error("Cannot open the relevant gpio direction file: %s ", directionFile.fileName());
        return;
    }
    if (directionFile.write(direction == GPIO_DIR_OUT ? "out" : "in") < 0)
        error("Error while writing the file: %s ", directionFile.fileName());
}

GPIO_c::~GPIO_c()
{
    if (m_valueFd >= 0)
        ::close(m_valueFd);
    writeNumber(pathUnexportFile, gpioNumber, "Cannot open the gpio unexport file: %s");
}

bool GPIO_c::value() const
{
    // Polled ten times a second: the value file stays open and is read again
    // from its start (as sysfs attributes are meant to be read), instead of
    // being looked up, opened and closed on every poll.
    std::lock_guard<std::mutex> lock(m_valueMutex);
    if (m_valueFd >= 0) {
        struct stat st {};
        char c = 0;
        // A file that has gone (the line unexported, the file removed or
        // replaced) is opened anew by its name.
        const ssize_t n = ::fstat(m_valueFd, &st) == 0 && st.st_nlink > 0 ? ::pread(m_valueFd, &c, 1, 0) : -1;
        if (n >= 0)
            return n == 1 && c == '1';
        ::close(m_valueFd);
        m_valueFd = -1;
    }
    const QString path = valueFilePath(gpioNumber);
    m_valueFd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (m_valueFd < 0) {
        // Reported once until it opens again.
        if (!m_valueFileFailing.exchange(true))
            error("Cannot open the relevant gpio value file: %s", path);
        return false;
    }
    m_valueFileFailing = false;
    char c = 0;
    return ::pread(m_valueFd, &c, 1, 0) == 1 && c == '1';
}

void GPIO_c::setValue(bool state)
{
    if (direction != GPIO_DIR_OUT)
        return;
    QFile file(valueFilePath(gpioNumber));
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        error("Cannot open the relevant gpio value file: %s", file.fileName());
        return;
    }
    if (file.write(state ? "1" : "0") < 0)
        error("Error while writing the file: %s", file.fileName());
    DebugPrint_c::write(DebugPrint_c::PRINT_IO, "Out %i is %s", int(gpioNumber), state ? "On" : "OFF");
}
