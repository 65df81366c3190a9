/*
 * Streams a file through BlockDigest and combines the digest with the key; an empty array reports
 * failure at each step.
 */
#include "FilePasscode.h"

#include "BlockDigest.h"

#include <QFile>

QByteArray FilePasscode::digestOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    BlockDigest md5;
    // One buffer per thread keeps 64 KiB off the stack and lets threads digest files at the same
    // time.
    static thread_local char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        md5.add(chunk, n);
    }
    return md5.finish();
}

QByteArray FilePasscode::ofFile(const QString &path, const QByteArray &key)
{
    if (key.size() != 16)
        return QByteArray();
    const QByteArray digest = digestOfFile(path);
    return digest.isEmpty() ? QByteArray() : BlockDigest::tag(digest, key);
}
