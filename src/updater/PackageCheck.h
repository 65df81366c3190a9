#pragma once

#include <QByteArray>
#include <QString>

// The whole check of a package before anything on the unit changes: the
// package is read once to its end; its digest gives the tag that is compared
// (in constant time) with the tag file, its gzip stream must be complete and
// undamaged, the tar archive inside must end properly, every member must be
// acceptable (MemberRules) and the unpacked members must fit the partition.
class PackageCheck
{
public:
    struct Result
    {
        bool opened = false;     // the package could be opened and read
        bool tagMatches = false;
        bool archiveOk = false;  // gzip and tar complete, every member acceptable
        bool fits = false;       // room needed <= room available
        qint64 roomNeeded = 0;
        qint64 roomAvailable = -1;
        int members = 0;
        QString problem;         // first reason for refusal, for the log
        bool ok() const { return opened && tagMatches && archiveOk && fits; }
    };

    // packagePath and tagPath are target paths; key is the package folder's
    // 16-byte key; roomAvailable < 0 means the partition's size is unknown,
    // which refuses the package.
    static Result run(const QString &packagePath, const QString &tagPath, const QByteArray &key,
                      qint64 roomAvailable);

    // The expected tag: the first 32 characters of the tag file's first line
    // (read as at most 127 bytes); empty when the file cannot be read.
    static QByteArray expectedTag(const QString &tagPath);
    // Compares two tags in time that depends on their length only.
    static bool sameTag(const QByteArray &a, const QByteArray &b);

    // Usable room of the application partition once formatted: the device
    // size the kernel reports ("/sys/class/block/mmcblk3p4/size", 512-byte
    // sectors) less a tenth for the file system's own tables and journal;
    // -1 when unknown.
    static qint64 partitionRoom(const QString &deviceName = QStringLiteral("mmcblk3p4"));
};
