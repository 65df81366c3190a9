#pragma once

#include <QString>

class QSqlDatabase;

// A consistent single-file copy of an open SQLite database, taken with
// SQLite's online backup: pages still in the write-ahead log are included,
// and the copy is written under "<target>.part" and renamed over the
// target only once complete.
namespace SqliteBackup {
// `who` names the caller in the log line of a failure.
bool copy(const QSqlDatabase &db, const QString &targetPath, const char *who);
}
