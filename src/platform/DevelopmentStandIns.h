#pragma once

#include <QString>
#include <QStringList>

struct CommandResult;

// What stands in, below a development root, for the parts of the target's
// system that commands change or report:
// - the mount table ("<root>/proc/mounts", see MountTable), kept by the
//   recorded "mount", "mount --bind/-B/-R/--rbind" and "umount" commands.
//   A device mount needs an existing mount-point folder and leaves its
//   content as it is (the folder stands for the device's file system); a
//   bind turns the mount-point folder into a link to the source folder, so
//   the source's files show there, and the unmount gives the folder back;
//   A USB stick is the folder "<root>/.standins/usb/<dev>/" beside its
//   device node "<root>/dev/<dev>" (see StickStandIn): mounting the device
//   links the mount-point folder to the stick's folder as a bind does;
// - "mountpoint", answered from that table;
// - "lsblk", answered with the listing the root declares in
//   "<root>/.standins/lsblk" (nothing when the file is missing);
// - the application partition "/dev/mmcblk3p4": the folder "/mnt" resolves
//   to, of the size the root declares in its "/sys/class/block/mmcblk3p4/size"
//   (512-byte sectors, as the kernel reports it); a recorded "mkfs.*" of the
//   device empties the folder;
// - "df" of folders below the root: each folder a partition of its own that
//   holds what the folder holds, beside the host's free space;
// - the media framework's discoverer "/usr/bin/gst-discoverer-1.0" (by that
//   path): the streams of an AVI or QuickTime / MP4 file read from its
//   headers (VideoProbe), any other file not understood.
class DevelopmentStandIns
{
public:
    // Answers a command that only reports (mountpoint, lsblk, df, the
    // discoverer); false when the command is not one of them. Development
    // roots only.
    static bool answer(const QString &program, const QStringList &arguments, CommandResult &result);
    // Applies a recorded command to the stand-ins; returns the exit status
    // the real command would have had (0 when it changes no stand-in).
    static int applyRecorded(const QString &program, const QStringList &arguments);

    // The folder that stands for a block device's file system, empty when
    // the device has none here.
    static QString partitionFolder(const QString &device);
    // The folder that stands for a USB stick's file system ("/dev/sda1" ->
    // "<root>/.standins/usb/sda1"), empty when no such stick is inserted.
    static QString stickFolder(const QString &device);
    static QString lsblkListingPath();
    // The discoverer's path on the target.
    static QString discovererProgram();

private:
    DevelopmentStandIns() = delete;
};
