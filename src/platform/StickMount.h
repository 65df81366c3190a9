#pragma once

#include <QString>

// The mount check and repair of the USB stick's mount point, shared by the
// display program's and the software updater's USB managers. Mount points
// are target paths ("/media/usb"); every command goes through the command
// runner.
class StickMount
{
public:
    // What "mountpoint -q" and the folder say about the mount point.
    enum class State {
        Mounted,             // mounted, folder there: sound
        Absent,              // neither mounted nor a folder, no disk: sound
        FolderWithoutMount,  // the folder is there, nothing mounted on it
        DiskWithoutFolder,   // "/dev/sda" exists, no folder, nothing mounted
        MountWithoutFolder,  // mounted, yet the folder is missing
    };
    static State check(const QString &mountPoint);
    static bool isBroken(State state) { return state != State::Mounted && state != State::Absent; }
    // The log line of a broken state (empty for a sound one).
    static QString describe(State state, const QString &mountPoint);

    // A volume is mounted on the mount point and its folder exists. On the
    // target the mounted volumes of the system, below a development root the
    // stand-in mount table.
    static bool isMounted(const QString &mountPoint);

    // The repair of a broken mount point: the hub port unbound and bound
    // again (written into the USB driver's sysfs files), udev's rules
    // reloaded, triggered and settled, then the first removable device node
    // of "/dev/sda1", "/dev/sdb1", "/dev/sda" mounted by hand (or, with none,
    // the mount point unmounted); a folder left without a mount is removed
    // when it is empty. Blocks until every command ended.
    static void resetHub(const QString &port, const QString &mountPoint);

    // Removes the mount folder only when nothing is mounted there any more
    // and it is empty, so a stick or a bound folder is never wiped. Logs
    // what it did under the given label.
    static bool removeMountFolder(const QString &folder, const char *logLabel);

    // Whether the disk of a device node ("/dev/sda1" -> disk "sda") reports
    // itself removable in "/sys/block/<disk>/removable".
    static bool isRemovable(const QString &device);

private:
    StickMount() = delete;
};
