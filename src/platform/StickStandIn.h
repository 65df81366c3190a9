#pragma once

#include <QString>
#include <QStringList>

// USB sticks on a development root, plugged in and out the way udev and the
// mount script "usb-mount.sh" do it on the board. A stick is the folder
// "<root>/.standins/usb/<dev>/" (its file system) with the device nodes
// "<root>/dev/<disk>" and "<root>/dev/<dev>", the disk's
// "/sys/block/<disk>/removable" reading 1, and a line of its own in the
// "lsblk" listing. Inserting mounts the partition as the script does: the
// mount ("mount /dev/sdX1 /media/usb", applied to the stand-ins, not logged
// as a command of the program) links the mount folder to the stick's folder
// and enters it in "<root>/proc/mounts". The first stick goes on
// "/media/usb", a further one on "/media/<dev>". Development roots only;
// every call is a no-op (empty or false) on the target.
//
// Used by tools/stick and by the tests' StickFixture.
class StickStandIn
{
public:
    // Inserts a stick holding a copy of contentFolder (empty: a blank
    // stick) and returns its partition name ("sda1"), empty when it could
    // not be inserted. A gateway drive is listed by "lsblk" with the
    // gateway's vendor "QUELM".
    static QString insert(const QString &contentFolder = QString(), bool gateway = false);
    // The stick taken out after the unmount: unmounted, the mount folder
    // removed, its nodes, listing line and files gone. Default: the stick
    // inserted last. False when there is no such stick.
    static bool remove(const QString &device = QString());
    // The stick pulled while in use: its files and device nodes vanish at
    // once (a copy in progress can no longer finish), then udev's removal
    // follows as for remove().
    static bool pull(const QString &device = QString());

    // Partition names of the inserted sticks, in order of insertion.
    static QStringList inserted();
    // Target path of the folder a stick is mounted on, empty when unmounted.
    static QString mountPointOf(const QString &device);

    // Every file and folder below from (hidden ones too) copied into to.
    static bool copyTree(const QString &from, const QString &to);

    // The gateway's vendor name in the listing.
    static QString gatewayVendor() { return QStringLiteral("QUELM"); }

private:
    StickStandIn() = delete;
    static bool takeOut(const QString &device, bool pulled);
};
