/*
 * Checks, deletes and quarantines SQLite databases together with their companion files. A caller
 * looks for an empty file before opening and for damage after it, closes its connections, and
 * passes the fault text to setAside, which moves the file through keepDamaged and reports the
 * outcome. The functions share no state; the fault text alone carries the finding from one to the
 * next.
 */
#include "SqliteFiles.h"

#include "ErrorLog.h"
#include "EventManager.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace SqliteFiles {

bool remove(const QString &path, const char *who)
{
    bool ok = true;
    // The empty suffix stands for the database itself. A file that is not there does not count as
    // a failure, and one that cannot be removed does not keep the others from being tried.
    for (const char *suffix : {"", "-wal", "-shm", "-journal"}) {
        const QString file = path + QLatin1String(suffix);
        if (QFile::exists(file) && !QFile::remove(file)) {
            qDebug().noquote() << QString::fromLatin1(who) + " -> cannot remove " + file;
            ok = false;
        }
    }
    qDebug().noquote() << QString::fromLatin1(who) + " -> removed " + path;
    return ok;
}

bool isDamage(const QSqlError &error)
{
    // SQLITE_CORRUPT 11, SQLITE_NOTADB 26 (the extended codes keep them in the low byte).
    bool ok = false;
    // An extended code such as 267 is 11 + 256, so the mask brings it back to 11. Text that is no
    // number leaves ok false.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xFF;
    return ok && (code == 11 || code == 26);
}

QString damage(QSqlDatabase &db)
{
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check(1)")))
        return isDamage(check.lastError()) ? check.lastError().text() : QString();
    if (!check.next())
        return QString();
    const QString verdict = check.value(0).toString();
    return verdict == QLatin1String("ok") ? QString() : verdict;
}

bool keepDamaged(const QString &path, QString *outcome)
{
    const QString kept = path + QStringLiteral(".corrupt");
    // QFile::rename does not overwrite, so the older copy has to go first.
    QFile::remove(kept);
    QFile::remove(kept + QStringLiteral("-wal"));
    if (!QFile::rename(path, kept)) {
        *outcome = QStringLiteral("it could not be moved to ") + kept;
        return false;
    }
    // The log must be moved before the loop below, which would otherwise delete it with the rows
    // it holds.
    if (QFile::exists(path + QStringLiteral("-wal")))
        QFile::rename(path + QStringLiteral("-wal"), kept + QStringLiteral("-wal"));
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
    *outcome = QStringLiteral("kept as ") + kept;
    return true;
}

QString emptyFault(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() == 0 ? QStringLiteral("empty") : QString();
}

bool setAside(const QString &path, const Owner &owner, const QString &fault)
{
    QString outcome;
    // The move comes first because its result picks the end of the log line: started after a move,
    // stopped otherwise.
    const bool moved = keepDamaged(path, &outcome);
    const bool empty = fault == QLatin1String("empty");
    const QString line = owner.what + QLatin1Char(' ') + path
                         + (empty ? QStringLiteral(" is empty") : QStringLiteral(" is damaged (") + fault + QLatin1Char(')'))
                         + QStringLiteral("; ") + outcome + QStringLiteral(", ") + (moved ? owner.started : owner.stopped);
    if (empty)
        qWarning().noquote() << line;
    else
        qCritical().noquote() << line;
    ErrorLog_c::write(line, empty ? ErrorLog_c::EVENT_SEVERITY_WARNING : ErrorLog_c::EVENT_SEVERITY_ERROR);
    EventManager.activateWhenDefined(owner.eventName);
    return moved;
}

} // namespace SqliteFiles
