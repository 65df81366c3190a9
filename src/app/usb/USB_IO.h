#pragma once

#include "FileCopy.h"
#include "Seam.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class MachineTimer_c;
class QIODevice;

// File operations on the USB stick for the screens and the import and export
// engine: make folders, copy, move, append, remove, write a header line.
// Every operation is synchronous, runs in the caller's thread (the GUI
// thread) and accepts folders as paths or as "file://" URLs. Operations that
// need the stick do nothing and return false without one. The result of the
// last operation is kept for getLastResult(); it always describes the
// operation itself, never a folder made on the way.
//
// Copies are written through a temporary file that replaces the target only
// once complete (FileCopy_c: the kernel's copy, read and write where it
// cannot): a full disk or a stick pulled mid-copy gives false and leaves no
// partial file (and an existing target as it was). A copy reports success
// only after one checked flush of the target's medium at the end of the
// operation (a tree: once, when all of it is copied); a failed flush is a
// failed copy.
//
// 3000 ms after each stick report (repeated while the file transfer is not
// ready) the stick is looked at once for board images and a display
// software package, announced by the two programming signals.
class USB_IO_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isUSBStickPresent READ isUSBStickPresent NOTIFY isUSBStickPresentChanged)
public:
    static constexpr int PROGRAMMING_CHECK_DELAY_MS = 3000;

    struct Services
    {
        // The schedule offers a software update or holds a remote one
        // pending (Scheduler_c::getSoftwareAvailable() or
        // remoteSoftwareUpdatePending()); empty: none.
        Seam_c<bool()> softwareUpdateOffered{"USB_IO.softwareUpdateOffered <- system supervision"};
    };
    Services &services() { return m_services; }

    explicit USB_IO_c(QObject *parent = nullptr);
    ~USB_IO_c() override;

    // Connects the USB manager's reports and makes the programming check's
    // timer. Called once by start-up.
    void init();

    // Whether a stick is mounted. Start-up installs the USB manager's; the
    // default asks for a mounted volume at the mount point (below a
    // development root: the stand-in mount table).
    using PresenceSource = bool (*)();
    static void setPresenceSource(PresenceSource source);

    // Writes one block of a copy that goes by read and write (an append, a
    // copy the kernel cannot make, FileCopy_c); returns the bytes written,
    // -1 on error. Tests put one that fails (a full disk) or pulls the stick.
    using BlockWriter = FileCopy_c::BlockWriter;
    static void setBlockWriterForTesting(BlockWriter writer);

    Q_INVOKABLE bool isUSBStickPresent() const;
    bool getLastResult() const { return m_LastResult; }
    bool mountpointIsBroken();
    void checkResetUsbHub();

    // The path taken unchanged (no URL prefix removal).
    Q_INVOKABLE bool fileExists(const QString &filepath) const;
    // Creates whichever of the two folders is missing (with parents); true
    // when both exist afterwards. A folder on the stick is made only while a
    // stick is mounted, below its mount folder (checkUSBPresent or not).
    Q_INVOKABLE bool makePathExist(const QString &pathFrom, const QString &pathTo, bool checkUSBPresent = true);
    // Deletes the folder's content, leaving it empty; true when it exists and
    // is empty afterwards. Refused (false) for an empty path, "/", and paths
    // outside the stick and the NVM folder.
    Q_INVOKABLE bool removeAll(const QString &path);
    // Deletes path/filename; true when it was there and is gone.
    Q_INVOKABLE bool removeFile(const QString &filename, const QString &path);
    // pathFrom/filename to pathTo/filename, replacing the target.
    Q_INVOKABLE bool copyFile(const QString &filename, const QString &pathFrom, const QString &pathTo);
    // pathFrom/fromFilename to pathTo/toFilename; with checkUSBPresent false
    // it copies without a stick between folders that already exist.
    Q_INVOKABLE bool copyFileWRename(const QString &fromFilename, const QString &toFilename, const QString &pathFrom,
                                     const QString &pathTo, bool checkUSBPresent = true);
    // Copies, then deletes the source.
    Q_INVOKABLE bool moveFile(const QString &filename, const QString &pathFrom, const QString &pathTo);
    // Appends the lines of pathFrom/filename to pathTo/filename, or copies
    // the file when the target does not exist yet: appendReport without a
    // header.
    Q_INVOKABLE bool appendFile(const QString &filename, const QString &pathFrom, const QString &pathTo,
                                bool checkUSBPresent = true);
    // A report put whole or not at all: the target's earlier content (or,
    // for a new target, the header and a line feed when a header is given),
    // then the source's, written under a hidden ".<name>.part" beside the
    // target, flushed to the medium and checked, then renamed over it. Any
    // failure (no source, a full or pulled stick) leaves the target as it
    // was and no ".part".
    Q_INVOKABLE bool appendReport(const QString &filename, const QString &pathFrom, const QString &pathTo,
                                  const QString &header, bool checkUSBPresent = true);
    // Copies every plain file of pathFrom (no subfolders) into pathTo,
    // replacing targets, in listing order; the first failed copy ends it
    // (the copies made stay). False without files or without the folders.
    Q_INVOKABLE bool copyDir(const QString &pathFrom, const QString &pathTo);
    // The folder tree: every subfolder first (the first failing one ends
    // it), then the folder's own files through copyDir. A level without
    // files of its own therefore reports failure after its subfolders were
    // copied; callers that copy trees of folders judge the levels they mean.
    Q_INVOKABLE bool copyDirRecursive(const QString &fromBasePath, const QString &toBasePath);
    // Creates path/filename holding the header and a line feed; an existing
    // file is left as it is. No stick test.
    Q_INVOKABLE void addHeader(const QString &filename, const QString &path, const QString &header);
    Q_INVOKABLE QString getNextAvailalbeFileName() const { return QString(); }

    // Board images in the stick's board software folder, a software package
    // in its package folder (unless a transfer runs or the schedule offers
    // an update): each announced by its signal.
    void doProgrammingCheck();

public slots:
    // The USB manager's reports, relayed to the screens.
    void onDeviceCreated(const QUrl &devicePath);
    void onDeviceRemoved(const QUrl &devicePath);
    void slot_doProgrammingCheckDelay();

signals:
    void deviceCreated(QUrl devicePath);
    void deviceRemoved(QUrl devicePath);
    void isUSBStickPresentChanged();
    void sig_IOProgrammingFilesDetected();
    void sig_AppProgrammingFilesDetected();

private:
    static QString withoutPrefix(const QString &path);
    static QString join(const QString &folder, const QString &filename);
    static void flushFileSystems();
    static bool copyOne(const QString &source, const QString &target);
    // The end of a copy job: one checked sync of the medium that holds
    // folder (a copy's files are not synced one by one).
    static bool syncJob(const QString &folder);
    bool copyDirFiles(const QString &pathFrom, const QString &pathTo);
    bool copyTree(const QString &fromBasePath, const QString &toBasePath);
    static bool hasFiles(const QString &folder);
    bool copyNamed(const QString &fromFilename, const QString &toFilename, const QString &pathFrom, const QString &pathTo,
                   bool checkUSBPresent, const char *noStickMessage, const char *failMessage);

    bool m_LastResult = false;
    MachineTimer_c *mptr_ProgrammingCheckDelay = nullptr;
    Services m_services;
};

extern USB_IO_c USBStick;
