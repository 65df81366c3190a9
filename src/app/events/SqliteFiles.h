#pragma once

#include <QString>

// The files of one SQLite database on disk: the database itself and the
// write-ahead log, shared-memory index and rollback journal SQLite keeps
// beside it.
namespace SqliteFiles {
// Removes the database at path with its "-wal", "-shm" and "-journal"
// files. Every connection to it must be closed first: a connection left open
// on a removed file goes on writing into it, and at its close could remove
// the new file's write-ahead log. `who` names the caller in the log lines.
// False when a file that is there could not be removed.
bool remove(const QString &path, const char *who);
}

class QSqlDatabase;
class QSqlError;

namespace SqliteFiles {
// Whether an error says the file itself is damaged (SQLite's "database disk
// image is malformed" or "file is not a database"), not busy, locked or
// missing: only such a file is set aside.
bool isDamage(const QSqlError &error);
// The first fault SQLite's quick check finds in the open database (its whole
// structure is read), or the error of a check that could not run because
// the file is damaged; empty when it is sound or the check was only kept
// from running (busy, locked).
QString damage(QSqlDatabase &db);
// A damaged database moved aside: the file to path + ".corrupt" byte for
// byte, its write-ahead log to path + ".corrupt-wal" (an older copy replaced
// each), its index and journal removed, so the next open starts a fresh
// database. Every connection to it must be closed first. The text of what
// was done goes to *outcome; false when the file could not be moved.
bool keepDamaged(const QString &path, QString *outcome);

// "empty" when the file at path is there with zero bytes, else empty text.
// Asked before the database is opened: SQLite takes such a file for a new
// database and, at its first read, drops the write-ahead log beside it,
// with every row that was only there.
QString emptyFault(const QString &path);

// Who owns a log database, for the one handling of an unusable file.
struct Owner {
    QString what;      // "Drink statistics database"
    QString eventName; // raised when the file is found unusable
    QString started;   // the end of the line when a fresh file is started
    QString stopped;   // the end of the line when the file could not be moved
};
// The one handling of a log database found unusable at its opening (fault:
// emptyFault's "empty", or what damage() found): the file is kept
// (keepDamaged), one line names the owner, the file, the fault and what was
// done (a warning for an empty file, an error for a damaged one, in the
// system and the error log), and the owner's event is raised. Every
// connection to it must be closed first. True when the file was moved, so
// the owner opens a fresh one.
bool setAside(const QString &path, const Owner &owner, const QString &fault);
}
