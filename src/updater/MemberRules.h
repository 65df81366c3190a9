#pragma once

#include "ArchiveMember.h"

#include <QByteArray>
#include <QSet>
#include <QString>

// What a package archive may hold. Unpacking goes into the freshly formatted
// application partition, so every member must land inside it: no absolute
// names, no "..", no devices, no link that points out of the partition and
// nothing stored below a symbolic link. Kinds of member that tar would
// unpack in other ways than these rules foresee (sparse files, volume
// labels, multi-volume parts) are refused as well.
class MemberRules
{
public:
    // Empty when the member is acceptable, else why not. Checks one member
    // against the symbolic links seen before it and records it when it is
    // one itself.
    QString check(const ArchiveMember &member);

    // The name with "./" and repeated "/" removed; empty for the top folder.
    static QByteArray normalisedName(const QByteArray &name);
    // True when the link target, taken from the link's own folder, stays
    // inside the partition.
    static bool linkStaysInside(const QByteArray &linkPath, const QByteArray &target);

private:
    QSet<QByteArray> m_symlinks;
};
