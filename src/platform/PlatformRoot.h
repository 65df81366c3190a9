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

    // Starts this program again (execv of itself with argv) below the folder
    // root: DISPLAY_UNIT_ROOT names it, and the settings, data and cache
    // folders code opens by the user's own paths are below it too, so the
    // globals built before main see the root from the start. Only for the
    // development root of a test or fuzz program; ends the process when the
    // exec fails.
    [[noreturn]] static void restartBelow(const char *root, char **argv);

private:
    PlatformRoot() = delete;
};
