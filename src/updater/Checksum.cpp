/*
 * Copies a file's digest into a caller's buffer and measures open files; the digest comes from
 * FilePasscode, which gets the path PlatformRoot gives.
 */
#include "Checksum.h"

#include "FilePasscode.h"

#include "PlatformRoot.h"

#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

checksum::checksum(QObject *parent)
    : QObject(parent)
{
}

bool checksum::GetFileMd5Sum(unsigned char *digest, const QString &filePath)
{
    const QByteArray d = FilePasscode::digestOfFile(PlatformRoot::path(filePath));
    // The copy below takes exactly 16 bytes, so other lengths stop here.
    if (d.size() != 16)
        return false;
    std::memcpy(digest, d.constData(), 16);
    return true;
}

int checksum::get_size_by_fd(int fd)
{
    struct stat st;
    if (fstat(fd, &st) < 0)
        std::exit(-1);
    return int(st.st_size);
}
