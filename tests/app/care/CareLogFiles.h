#pragma once

#include "CareLog.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

// The care log's tests: statements run on a database file with the sqlite3
// program (fixture rows, read-backs), and a file's bytes.
namespace CareLogFiles {

inline QString sqlite(const QString &sql, const QString &file = CareLog.databaseFilePath())
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file, sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

inline QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace CareLogFiles
