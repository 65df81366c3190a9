#include "SqliteFiles.h"

#include <QDebug>
#include <QFile>

namespace SqliteFiles {

bool remove(const QString &path, const char *who)
{
    bool ok = true;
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

} // namespace SqliteFiles
