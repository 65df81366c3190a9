#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// The error log as a test reads it back: the lines of the files of an
// error-log folder (ErrorLog_c::folderPath() in the test's own process, the
// "errorLogs" folder below a program's root) that hold a text.
namespace ErrorLogLines {

inline QStringList holding(const QString &folder, const QString &text)
{
    QStringList lines;
    for (const QFileInfo &f : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        QFile log(f.filePath());
        if (log.open(QIODevice::ReadOnly))
            lines << QString::fromUtf8(log.readAll()).split(QLatin1Char('\n')).filter(text);
    }
    return lines;
}

inline int count(const QString &folder, const QString &text) { return holding(folder, text).size(); }

} // namespace ErrorLogLines
