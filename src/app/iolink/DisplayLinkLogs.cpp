// The link's diagnostic files in the non-volatile data folder: the message
// log, the serial-error log and the dump of the last 500 received bytes, and
// the export of the message log to the USB stick.

#include "DisplayLink.h"

#include "AppPaths.h"
#include "USB_IO.h"
#include "DateTime.h"
#include "Model.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTime>

#include <unistd.h>

const QString DisplayLink_c::debugMsgFileName = QStringLiteral("debugLOCMsg.txt");
const QString DisplayLink_c::debugSerialErrorsFileName = QStringLiteral("debugSerialErrors.txt");

namespace {

// The GUI and link threads both write the message log: one line at a time.
QMutex logFileMutex;

QString dataFolder() { return AppPaths_c::APP_PATHS_NVM_DATA_PATH; }

// Opens a log file for appending, making the data folder on first need.
bool openForAppend(QFile &file)
{
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        return true;
    return QDir().mkpath(dataFolder()) && file.open(QIODevice::WriteOnly | QIODevice::Append);
}

// "yyyy-MM-dd hh:mm:ss:zzz " from the clock service.
QString stamp()
{
    const QDateTime now = DateTime.getCurrentTime();
    return now.date().toString(Qt::ISODate) + QLatin1Char(' ')
           + QLocale::c().toString(now.time(), QStringLiteral("hh:mm:ss:zzz"));
}

void appendLine(const QString &fileName, const QString &line)
{
    QMutexLocker lock(&logFileMutex);
    QFile file(dataFolder() + fileName);
    // A file that cannot be opened loses the line; nothing else is reported.
    if (openForAppend(file))
        file.write((stamp() + QLatin1Char(' ') + line + QStringLiteral("\r\n")).toLocal8Bit());
}

bool stickPresent() { return USBStick.isUSBStickPresent(); }

bool copyToStick(const QString &source, const QString &target)
{
    if (!stickPresent() || !QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    // Copy under a temporary name, then rename: a half copy never carries the final name.
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(source, partial))
        return false;
    QFile::remove(target);
    return QFile::rename(partial, target);
}

} // namespace

// Letters, digits, '-' and '_' only, so a text read from the machine identity
// cannot leave the folder or make a name the stick's file system refuses.
QString DisplayLink_c::fileNamePart(const QString &text)
{
    QString cleaned = text;
    cleaned.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return cleaned;
}

void DisplayLink_c::debugWrite(const QString &text)
{
    appendLine(debugMsgFileName, text);
}

void DisplayLink_c::debugSerialErrorsWrite(const QString &text)
{
    {
        // A port that keeps failing must not fill the data folder: past the
        // limit the file is moved aside (the older one is dropped).
        QMutexLocker lock(&logFileMutex);
        const QString path = dataFolder() + debugSerialErrorsFileName;
        if (QFileInfo(path).size() > SERIAL_ERRORS_LIMIT_BYTES) {
            const QString older = dataFolder() + QStringLiteral("debugSerialErrors_1.txt");
            QFile::remove(older);
            QFile::rename(path, older);
        }
    }
    appendLine(debugSerialErrorsFileName, text);
}

QString DisplayLink_c::debugTrafficFilePath() const
{
    return dataFolder() + debugFileNameBase + QLatin1Char('_') + QString::number(debugFileNameNumber) + QStringLiteral(".txt");
}

void DisplayLink_c::debugTrafficWrite()
{
    QFile file(debugTrafficFilePath());
    if (!openForAppend(file))
        return;
    // Past the limit the next dump starts a new file; this one still goes here.
    if (file.size() > TRAFFIC_DUMP_LIMIT_BYTES) {
        qDebug() << "DisplayLink_c::debugTrafficWrite : size limit: " << file.size();
        ++debugFileNameNumber;
    }
    file.write((stamp() + QStringLiteral("\r\n")).toLocal8Bit());
    // Oldest first.
    for (int n = 0; n < RX_TRAFFIC_ENTRIES; ++n) {
        const int i = (m_debugRxTrafficIndex + n) % RX_TRAFFIC_ENTRIES;
        const struct_RxTraffic &entry = m_debugRxTraffic[i];
        const QString line = QString::number(i) + QLatin1Char(' ') + QString::number(entry.time) + QLatin1Char(' ')
                             + QString::number(int(entry.state)) + QLatin1Char(' ')
                             + QString::number(quint8(entry.byte), 16).toUpper() + QStringLiteral("\r\n");
        file.write(line.toLatin1());
    }
}

// The log is renamed before it is copied, so lines written while the copy
// runs start a new log instead of being deleted with the exported one. A
// copy that fails puts the renamed log back in front of those lines.
namespace {

QString exportingPath() { return dataFolder() + QStringLiteral("debugLOCMsg_exporting.txt"); }

void putExportingLogBack()
{
    QMutexLocker lock(&logFileMutex);
    const QString live = dataFolder() + DisplayLink_c::debugMsgFileName;
    QFile exporting(exportingPath());
    if (!exporting.open(QIODevice::ReadOnly))
        return;
    QByteArray text = exporting.readAll();
    exporting.close();
    QFile newer(live);
    if (newer.open(QIODevice::ReadOnly))
        text += newer.readAll();
    newer.close();
    QSaveFile out(live);
    if (out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.commit())
        QFile::remove(exportingPath());
    else
        qWarning() << "DisplayLink_c: cannot put the message log back; it stays in" << exportingPath();
}

} // namespace

bool DisplayLink_c::exportDebugFile()
{
    const QString time = QLocale::c().toString(DateTime.getCurrentTime().time(), QStringLiteral("hhmmss"));
    const QString serial = fileNamePart(Model.serialNumberStringGet());
    const QString target = AppPaths.usbRoot() + QStringLiteral("commLog/debugLOCMsg_") + serial + QLatin1Char('_') + time + QStringLiteral(".txt");
    if (stickPresent())
        QDir().mkpath(AppPaths.usbMount() + QStringLiteral("Dravel/commLog/"));
    // A log left aside by an export that was cut off goes back first.
    if (QFileInfo::exists(exportingPath()))
        putExportingLogBack();
    bool copied = false;
    if (stickPresent()) {
        bool renamed = false;
        {
            QMutexLocker lock(&logFileMutex);
            renamed = QFile::rename(dataFolder() + debugMsgFileName, exportingPath());
        }
        if (renamed) {
            copied = copyToStick(exportingPath(), target);
            ::sync();
            copied = copied && stickPresent() && QFileInfo::exists(target);
            if (copied)
                QFile::remove(exportingPath());
            else
                putExportingLogBack();
        }
    }
    if (copied)
        return true;
    qDebug() << "DisplayLink_c::exportDebugFile -> cp FAIL! Will NOT remove debugLOCMsg.txt file!";
    return false;
}

bool DisplayLink_c::debugDelete()
{
    const QString path = dataFolder() + debugMsgFileName;
    qDebug().noquote() << "DisplayLink_c::debugDelete -> remove: " << path;
    QMutexLocker lock(&logFileMutex);
    QFile::remove(path);
    return true;
}
