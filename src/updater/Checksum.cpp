#include "Checksum.h"

#include "BlockDigest.h"

#include "PlatformRoot.h"

#include <QFile>

#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

checksum::checksum(QObject *parent)
    : QObject(parent)
{
}

bool checksum::GetFileMd5Sum(unsigned char *digest, const QString &filePath)
{
    QFile file(PlatformRoot::path(filePath));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    BlockDigest md5;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        md5.add(chunk, n);
    }
    const QByteArray d = md5.finish();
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
