#pragma once

#include <QObject>
#include <QString>

// The package digest of a file (FilePasscode, BlockDigest for the block rule).
class checksum : public QObject
{
    Q_OBJECT
public:
    explicit checksum(QObject *parent = nullptr);

    // Writes the 16 digest bytes of the file (a target path) into digest;
    // false, with nothing written, when the file cannot be opened or read.
    bool GetFileMd5Sum(unsigned char *digest, const QString &filePath);
    // Size in bytes of an open file; the process ends with status -1 when
    // the descriptor cannot be queried.
    static int get_size_by_fd(int fd);
};
