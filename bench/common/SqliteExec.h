#pragma once

#include <sqlite3.h>

#include <cstdio>

// One statement of a benchmark's own SQLite handle; an error is printed.
namespace BenchSqlite {
inline bool exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", error ? error : "?");
        sqlite3_free(error);
        return false;
    }
    return true;
}
} // namespace BenchSqlite
