#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// The board's storage for the real program's space checks: the application
// and the NVM on partitions of their own (on a development host both folders
// lie on one large shared disk, where the system monitor finds no room). A
// "df" stand-in put first in this process's search path, which the program
// started afterwards inherits, tells the partitions' sizes.
namespace BoardDf {

inline bool install(const QString &binFolder)
{
    if (!QDir().mkpath(binFolder))
        return false;
    QFile df(binFolder + QStringLiteral("/df"));
    if (!df.open(QIODevice::WriteOnly))
        return false;
    df.write("#!/bin/sh\necho 'Filesystem 1K-blocks Used Available Use% Mounted on'\n"
             "case \"$1\" in\n  */nvm*) echo '/dev/mmcblk0p3 4194304 65536 4128768 2% /opt/Quelm/nvm' ;;\n"
             "  *) echo '/dev/mmcblk0p2 1048576 524288 524288 50% /opt/Quelm/application' ;;\nesac\n");
    df.close();
    if (!df.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    qputenv("PATH", (binFolder + QStringLiteral(":")).toLocal8Bit() + qgetenv("PATH"));
    return true;
}

} // namespace BoardDf
