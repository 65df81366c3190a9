#pragma once

#include <QList>
#include <QString>

// The system's table of mounted file systems, in the format of
// "/proc/mounts" (source, mount point, type, options, one line each, white
// space inside a field written as an octal escape). On the target this is
// the kernel's own table. Below a development root the file of the same name
// inside the root is the table, and the recorded mount, bind and unmount
// commands keep it (see DevelopmentStandIns).
class MountTable
{
public:
    struct Entry
    {
        QString source;     // device or, for a bind, the folder bound
        QString mountPoint; // target path without a trailing "/"
        QString type;
        QString options;
        bool isBind() const;
    };

    static QString tablePath();
    static QList<Entry> entries();
    // True when targetPath (trailing "/" allowed) is a mount point.
    static bool isMountPoint(const QString &targetPath);

    // Development root only: rewrite the table.
    static bool write(const QList<Entry> &entries);

    // Field escapes of the table format.
    static QString escape(const QString &field);
    static QString unescape(const QString &field);
    // A target path in the table's form: cleaned, root prefix removed.
    static QString normalise(const QString &path);

private:
    MountTable() = delete;
};
