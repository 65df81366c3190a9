#pragma once

#include <QByteArray>
#include <QtGlobal>

// One member of a package archive as its headers describe it.
struct ArchiveMember
{
    QByteArray name;     // path inside the archive, as stored
    QByteArray linkName; // link target for hard and symbolic links
    char type = '0';     // tar type flag ('0' file, '1' hard link, '2' symlink, '5' folder, ...)
    qint64 size = 0;     // data bytes
};
