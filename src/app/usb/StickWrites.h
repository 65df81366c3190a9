#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What one job writes onto the USB stick. A path "on the stick" lies below
// the stick's mount folder; such a path may be written only while a stick is
// mounted there, and a folder on it is made only below the mount folder that
// the stick's mount provides (never the mount folder itself, which would
// leave a plain folder on the root file system in place of the stick). The
// files and folders the job made are kept so that a failed job can take
// them away again; flush() reports whether the data reached the medium.
// GUI thread, like the engine that owns it.
class StickWrites_c
{
public:
    // path (a folder or file, with or without a closing "/") below the
    // stick's mount folder.
    static bool onStick(const QString &path);
    // A path on the stick while no stick is mounted.
    static bool stickGone(const QString &path);
    // Writes the data of the file system that holds folder (or the nearest
    // folder above it that exists) to its medium; false when that failed,
    // or when nothing of a folder on the stick is there any more.
    static bool flush(const QString &folder);
    // The flush's system call on the folder's descriptor (0, or -1 with
    // errno, as syncfs(2)). Tests put one that fails as a medium that takes
    // no more would; empty: syncfs.
    using Syncer = std::function<int(int fd)>;
    static void setSyncerForTesting(Syncer syncer);

    // Forgets what an earlier job wrote.
    void begin();
    // Makes folder with its parents. On the stick only while it is mounted
    // and below its existing mount folder; false when refused or not made.
    bool makeFolder(const QString &folder);
    // A file the job wrote (once per path).
    void recordFile(const QString &path);
    // Removes the recorded files, then the folders the job made when they
    // are empty, newest first; only while the stick is there.
    void undo();

private:
    QStringList m_files;
    QStringList m_folders;
};
