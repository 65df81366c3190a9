#pragma once

#include <QByteArray>
#include <QString>

// The passcode of a file: its package digest (BlockDigest, read in blocks of
// 1024 bytes) combined with a 16-byte key, as 32 lower-case hexadecimal
// characters. The display program, the passcode tool and the updater all
// compute it here. Reentrant: nothing is shared between calls.
class FilePasscode
{
public:
    // The 16 digest bytes of the file at a real path (an empty file gives the
    // digest of no data); empty when the file cannot be opened or read.
    static QByteArray digestOfFile(const QString &path);
    // The 32 passcode characters; empty when the file cannot be read or the
    // key is not 16 bytes long.
    static QByteArray ofFile(const QString &path, const QByteArray &key);

private:
    FilePasscode() = delete;
};
