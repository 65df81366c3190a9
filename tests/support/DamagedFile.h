#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A database file cut at half its size, as a power loss can leave it, its
// write-ahead log and shared-memory files gone. Returns the half left in the
// file; empty when the file could not be read or written, or its first half
// is 16 KiB or less (not enough of it left to be taken for a database).
namespace DamagedFile {
inline QByteArray cutInHalf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray damaged = f.readAll().left(int(f.size() / 2));
    f.close();
    if (damaged.size() <= 16384 || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(damaged) != damaged.size())
        return {};
    f.close();
    for (const char *suffix : {"-wal", "-shm"})
        QFile::remove(file + suffix);
    return damaged;
}
} // namespace DamagedFile
