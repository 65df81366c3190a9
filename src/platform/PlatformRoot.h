#pragma once

#include <QString>

// Every absolute path of the target's file system ("/opt/Quelm/...",
// "/sys/...", "/dev/tty...", "/media/usb/", "/var/...") goes through here.
// On the target DISPLAY_UNIT_ROOT is unset and paths are used as they are;
// on a development machine it names a folder that stands in for "/".
class PlatformRoot
{
public:
    // The root folder without a trailing "/"; empty on the target.
    static QString root();
    // True when running below a development root (not on the target).
    static bool isDevelopment();
    // Maps an absolute target path to the real path below the root.
    // Relative paths are returned unchanged.
    static QString path(const QString &targetPath);
    // Inverse of path(): strips the root from a real path, if present.
    static QString targetPath(const QString &realPath);

    // For tests that switch roots inside one process.
    static void setRootForTesting(const QString &root);

private:
    PlatformRoot() = delete;
};
