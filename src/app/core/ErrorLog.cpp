/*
 * Appends timestamped lines to a size-limited log file and echoes them to the debug output.
 * write() formats a line and gets the file from errorLogFileOpen(), which keeps handing out the
 * open file until it has grown past the limit or is gone from the disk, then chooses a name and
 * opens it; after an overflow it first lets deleteOldestLogFile() make room. These two helpers
 * take no lock themselves: they rely on write() holding the mutex that guards the shared file
 * pointer.
 */
#include "ErrorLog.h"

#include "AppPaths.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>

#include <QTextStream>

ErrorLog_c ErrorLog;

namespace {

QFile *gLogFile = nullptr;
// Created on first use, which start-up guarantees happens before any worker
// thread runs; a function-local static makes that safe regardless.
QMutex *logMutex()
{
    // Never deleted, so it is still valid when the destructor of the global ErrorLog locks it at
    // exit. Recursive, so a thread that already holds it can lock it again without blocking
    // itself.
    static QMutex *m = new QMutex(QMutex::Recursive);
    return m;
}

QString severityWord(int severity)
{
    switch (severity) {
    case ErrorLog_c::EVENT_SEVERITY_INFO: return QStringLiteral("Info");
    case ErrorLog_c::EVENT_SEVERITY_WARNING: return QStringLiteral("Warning");
    case ErrorLog_c::EVENT_SEVERITY_ERROR: return QStringLiteral("ERROR");
    // An unknown severity still gives a line, with nothing between its two dashes.
    default: return QString();
    }
}

// Month and day are not zero-padded (March is 3, not 03), so the names do not sort by day;
// deleteOldestLogFile() goes by modification time instead.
QString fileNameFor(const QDate &d, int index)
{
    QString name = QStringLiteral("errorLog_%1-%2-%3").arg(d.year()).arg(d.month()).arg(d.day());
    if (index > 0)
        name += QStringLiteral("_%1").arg(index);
    return name + QStringLiteral(".log");
}

} // namespace

ErrorLog_c::~ErrorLog_c()
{
    QMutexLocker lock(logMutex());
    if (gLogFile) {
        gLogFile->close();
        delete gLogFile;
        gLogFile = nullptr;
    }
}

QString ErrorLog_c::folderPath()
{
    return AppPaths.machineDataWorkingGet(false) + QStringLiteral("errorLogs");
}

QString ErrorLog_c::formatLine(const QDateTime &when, const QString &message, int severity)
{
    return when.date().toString(Qt::TextDate) + QLatin1Char(' ') + when.time().toString(QStringLiteral("HH:mm:ss"))
        + QStringLiteral(" - ") + severityWord(severity) + QStringLiteral(" - ") + message;
}

void ErrorLog_c::write(const QString &message, enum_EventSeverity severity)
{
    // Taken before the time is read, so lines from several threads reach the file in the order of
    // their time stamps.
    QMutexLocker lock(logMutex());
    const QString line = formatLine(QDateTime::currentDateTime(), message, severity);
    qDebug().noquote() << line;
    QFile *file = errorLogFileOpen();
    if (!file || !file->isOpen())
        return; // retried at the next write
    QTextStream out(file);
    out << line << "\n";
    // Two buffers are emptied: the stream's into the QFile, then the QFile's into the system. The
    // size check at the next write depends on this, as it asks the file system.
    out.flush();
    file->flush();
}

QFile *ErrorLog_c::errorLogFileOpen()
{
    bool rotation = false;
    if (gLogFile && gLogFile->isOpen()) {
        // A file that has vanished reports size 0 and would pass the size test alone, hence the
        // exists() check. That case opens a file again without counting as a rotation, so nothing
        // is deleted.
        const qint64 size = QFileInfo(gLogFile->fileName()).size();
        if (size <= MAX_FILE_SIZE && QFileInfo::exists(gLogFile->fileName()))
            return gLogFile;
        if (size > MAX_FILE_SIZE) {
            qDebug().noquote() << "ErrorLog file size over Max fileSize: " << size;
            rotation = true;
        }
    }

    const QDate today = QDate::currentDate();
    const QString folder = folderPath();
    QDir dir(folder);
    if (!dir.exists()) {
        if (QDir().mkpath(folder))
            qDebug() << "Creating errorLog folder...";
        else
            qDebug() << "ERROR Creating errorLog folder";
    }
    if (rotation)
        deleteOldestLogFile(dir);

    // The first name of the day that is not yet over the limit: a rotation on
    // the same day moves on to "errorLog_<date>_1.log" and so on.
    QString path;
    // A missing file has size 0, so the loop ends at the first unused index at the latest. With
    // 1000001 bytes in the first file and no "_1" yet, it takes "_1"; a file of exactly 1000000
    // bytes is still used.
    for (int index = 0;; ++index) {
        path = folder + QLatin1Char('/') + fileNameFor(today, index);
        if (QFileInfo(path).size() <= MAX_FILE_SIZE)
            break;
    }
    qDebug().noquote() << "error log path = " << path;

    if (gLogFile) {
        gLogFile->close();
        delete gLogFile;
    }
    gLogFile = new QFile(path);
    // Append mode creates a missing file, and always writes at the end.
    gLogFile->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    return gLogFile;
}

void ErrorLog_c::deleteOldestLogFile(const QDir &folder)
{
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.log")}, QDir::Files | QDir::NoSymLinks,
                                                     QDir::Unsorted);
    // Runs before the new file is created and removes at most one: with 4 files none goes and the
    // new one makes 5; with 5 one goes and the new one makes 5 again.
    if (files.size() <= MAX_FILE_COUNT)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    // Keyed by age in milliseconds, ascending, so last() is the file modified longest ago. Files
    // of equal age share one entry, and the map cannot be empty here.
    QMap<qint64, QString> byAge;
    for (const QFileInfo &fi : files)
        byAge.insert(fi.lastModified().msecsTo(now), fi.fileName());
    const QString victim = folder.absolutePath() + QLatin1Char('/') + byAge.last();
    qDebug().noquote() << "file to delete " << victim;
    QFile::remove(victim);
}
