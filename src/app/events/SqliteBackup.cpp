/*
 * Copies a live SQLite database through the raw handle behind its Qt connection. The pages go into
 * a scratch file beside the target, which is closed and then renamed into place, so a failure on
 * the way leaves an existing target as it was. Each failure after the scratch file is opened
 * removes it again.
 */
#include "SqliteBackup.h"

#include <QDebug>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <cstdio>

bool SqliteBackup::copy(const QSqlDatabase &db, const QString &targetPath, const char *who)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The cast below fits this type name alone, so another driver's handle is refused here.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *source = *static_cast<sqlite3 *const *>(handle.constData());
    if (!source)
        return false;

    const QString partPath = targetPath + QStringLiteral(".part");
    QFile::remove(partPath);
    sqlite3 *target = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(partPath).constData(), &target,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
        if (backup) {
            do {
                // Minus one asks for all remaining pages in one step; success is SQLITE_DONE,
                // turned into SQLITE_OK below.
                rc = sqlite3_backup_step(backup, -1);
            } while (rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        } else {
            rc = sqlite3_errcode(target);
        }
        // The copied header carries the source's journal mode; leaving write-ahead mode lets the
        // copy stand without a log file.
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(target, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    // SQLite can hand back a handle even when opening failed, and it must still be closed.
    if (target)
        sqlite3_close(target);
    if (rc != SQLITE_OK) {
        qDebug().noquote() << QString::fromLatin1(who) + QStringLiteral(" failed: ") + QString::fromUtf8(sqlite3_errstr(rc));
        QFile::remove(partPath);
        return false;
    }
    // rename(2) replaces the target in one step: a reader sees the old copy or the new one.
    if (std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(targetPath).constData()) != 0) {
        QFile::remove(partPath);
        return false;
    }
    return true;
}
