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
