#include "GPIO.h"

#include "PlatformRoot.h"

#include <QDebug>
#include <QFile>

namespace {

// Resolved below the platform root before main.
const QString pathExportFile = PlatformRoot::path(QStringLiteral("/sys/class/gpio/export"));
const QString pathUnexportFile = PlatformRoot::path(QStringLiteral("/sys/class/gpio/unexport"));
const QString pathDirectionFile = PlatformRoot::path(QStringLiteral("/sys/class/gpio/gpio%1/direction"));
const QString pathValueFile = PlatformRoot::path(QStringLiteral("/sys/class/gpio/gpio%1/value"));

void writeError(const QFile &file)
{
    qWarning().noquote() << QStringLiteral("Error while writing the file: %1").arg(file.fileName());
}

// Writes the GPIO number to the export or unexport file; false on failure.
bool writeNumber(const QString &path, unsigned short gpioNumber, const char *openError)
{
    QFile file(path);
    // Unbuffered, so that the kernel's answer to the write is the result.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        qWarning().noquote() << QString::fromLatin1(openError).arg(path);
        return false;
    }
    if (file.write(QByteArray::number(gpioNumber)) < 0) {
        writeError(file);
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
    if (!writeNumber(pathExportFile, gpioNumber, "Cannot open the gpio export file: %1"))
        return; // the direction is not set
    // The kernel creates the line's files when it is exported: never create them.
    QFile directionFile(directionFilePath(gpioNumber));
    if (!directionFile.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        qWarning().noquote() << QStringLiteral("Cannot open the relevant gpio direction file: %1 ").arg(directionFile.fileName());
        return;
    }
    if (directionFile.write(direction == GPIO_DIR_OUT ? "out" : "in") < 0)
        qWarning().noquote() << QStringLiteral("Error while writing the file: %1 ").arg(directionFile.fileName());
}

GPIO_c::~GPIO_c()
{
    writeNumber(pathUnexportFile, gpioNumber, "Cannot open the gpio unexport file: %1");
}

bool GPIO_c::value() const
{
    QFile file(valueFilePath(gpioNumber));
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        // Polled ten times a second: reported once until it opens again.
        if (!m_valueFileFailing.exchange(true))
            qWarning().noquote() << QStringLiteral("Cannot open the relevant gpio value file: %1").arg(file.fileName());
        return false;
    }
    m_valueFileFailing = false;
    char c = 0;
    return file.read(&c, 1) == 1 && c == '1';
}

void GPIO_c::setValue(bool state)
{
    if (direction != GPIO_DIR_OUT)
        return;
    QFile file(valueFilePath(gpioNumber));
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        qWarning().noquote() << QStringLiteral("Cannot open the relevant gpio value file: %1").arg(file.fileName());
        return;
    }
    if (file.write(state ? "1" : "0") < 0)
        writeError(file);
    qDebug().noquote() << QStringLiteral("Out %1 is %2").arg(gpioNumber).arg(state ? QStringLiteral("On") : QStringLiteral("OFF"));
}
