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

// A database file emptied to zero bytes (a power loss before its first
// checkpoint can leave it so), the write-ahead log beside it replaced by
// `wal`. False when either could not be written.
inline bool emptiedBesideLog(const QString &file, const QByteArray &wal)
{
    QFile main(file);
    if (!main.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    main.close();
    QFile log(file + "-wal");
    return log.open(QIODevice::WriteOnly | QIODevice::Truncate) && log.write(wal) == wal.size();
}

// The kept copy of a database set aside (`<file>.corrupt`, and its log
// `<file>.corrupt-wal` when `wal` is given), byte for byte.
inline bool keptAs(const QString &file, const QByteArray &main, const QByteArray &wal = QByteArray())
{
    QFile kept(file + ".corrupt");
    if (!kept.open(QIODevice::ReadOnly) || kept.readAll() != main)
        return false;
    if (wal.isEmpty())
        return true;
    QFile keptWal(file + ".corrupt-wal");
    return keptWal.open(QIODevice::ReadOnly) && keptWal.readAll() == wal;
}
} // namespace DamagedFile
