#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// The file work of a remote file-transfer session, on its own thread "File
// Transfer Worker Task": the copies between the gateway's drive ("/media/usb/"
// while mounted) and the staging folder "FileTransferLocal/" in the NVM,
// plain or as one tar archive; the folder copies of imports and exports; one
// result code per job (sig_FT_Complete); the progress of every file copy.
// It also holds the remote software update's result file
// "remoteUpdateResult.cmd", the package's tag check and the scheduled
// software and configuration updates.
//
// The copy helpers return true on error (copyFile, the folder copies) or a
// FileTransfer_c::enum_FileTransferResult value (loading and unloading).
class FileTransferWorker_c : public QObject
{
    Q_OBJECT

public:
    enum enum_RemoteSoftwareUpdateResult {
        REMOTE_SOFTWARE_RESULT_FAIL = 0,
        REMOTE_SOFTWARE_RESULT_SUCCESS = 1,
        REMOTE_SOFTWARE_RESULT_PENDING = 2,
        REMOTE_SOFTWARE_RESULT_NA = 3
    };
    Q_ENUM(enum_RemoteSoftwareUpdateResult)

    // Every copy goes in blocks of this size, one progress signal a block.
    static constexpr quint64 BLOCK_SIZE = 131072;
    // The result file in the NVM root.
    static const QString RESULT_FILE;        // "remoteUpdateResult.cmd"
    // The exclude list of an archive unload, in the NVM root.
    static const QString TAR_EXCLUDE_FILE;   // "tarExcludeFiles"
    static const QStringList IMAGE_FILTERS;  // "*.gif", "*.png", "*.jpg", "*.jpeg", "*.bmp"
    static const QStringList VIDEO_FILTERS;  // the path table's video filters

    explicit FileTransferWorker_c(QObject *parent = nullptr);
    ~FileTransferWorker_c() override;

    // Sets the abort flag (any thread); the running job sees it at its next
    // check point.
    void abort();
    bool aborted() const { return m_Abort.load(); }
    void clearAbort() { m_Abort.store(false); }

    // ---- copies (worker thread, or a test's)
    // Bytes written; 0 for a missing or empty source. The copy is written
    // under partialCopyName(toPath) and renamed to toPath once whole: a
    // failed or cut copy (an abort is seen before every block) leaves no
    // partial destination behind.
    quint64 blockCopy(const QString &fromPath, const QString &toPath, quint64 maxBlockSize);
    // "<folder>/.<name>.part" beside the destination "<folder>/<name>".
    static QString partialCopyName(const QString &toPath);
    // fileName (may hold sub-folders) of fromPath into toPath; true on error.
    bool copyFile(const QString &toPath, const QString &fromPath, const QString &fileName);
    // The tree pathFrom into pathTo; true on error.
    bool transferFiles(const QString &pathTo, const QString &pathFrom, bool useSecurity);
    bool contentUpdateRecursive(const QString &toBasePath, const QString &fromBasePath);
    bool contentUpdate(const QString &toPath, const QString &fromPath);
    // Drive root to staging root (imports) and back (exports).
    quint8 loadFileTransferFolderLocal();
    quint8 unLoadFileTransferFolderLocal(quint8 type);

    // The staging root emptied (removed and made again); false when it
    // could not be. Every import and export starts with it.
    bool resetFileTransferFolderLocal();
    // A folder removed with its content and made again; only a folder inside
    // the NVM root or the drive root (never either root of the system).
    static bool emptyFolder(const QString &folder);
    // A folder or file removed, only inside the NVM root; false when refused
    // or not removed.
    static bool removeInsideNvm(const QString &path);
    // Where a content import keeps the files it replaces until it ends:
    // NVM root + "FileTransferUndo/".
    static QString contentUndoFolder();
    // The archive name of an export type: "249_FILE_TRANSFER_TYPE_SYS_LOGS.tar".
    static QString archiveName(quint8 type);
    // The members of a tar archive (a platform path) checked before it is
    // unpacked: empty when every member stays inside the folder it is
    // unpacked into, else why not.
    static QString archiveMembersProblem(const QString &archivePath);

    // ---- remote software and configuration updates
    // The package check: the archive(s) in folderpath + "release/" against
    // the tag file ("*.boringfile") in folderpath.
    bool checksumvalidate(const QString &folderpath);
    void setSoftwareUpdatePending();
    void setSoftwareUpdateNA();
    void remoteSoftwareUpdateFileRemove();
    bool remoteSoftwareUpdateFileIsPresent();
    void readRemoteSoftwareUpdateResult();
    enum_RemoteSoftwareUpdateResult getRemoteSoftwareUpdateResult() const
    {
        return enum_RemoteSoftwareUpdateResult(m_RemoteSoftwareUpdateResult.load());
    }
    // Reads the result word of a file's content (the display program's rule).
    static enum_RemoteSoftwareUpdateResult resultOfText(const QByteArray &content);
    // Marks an imported file in toPath + "files.ini" (when that file exists).
    void addToFilesIni(const QString &toPath, const QString &filename);
    // A configuration name taken for a path: one plain component.
    static bool isPlainConfigName(const QString &name);

    // Runs call in the GUI thread (the application's thread): at once when
    // called there, else queued; with wait, the caller waits for it.
    static void runInGuiThread(std::function<void()> call, bool wait = false);

    // ---- by transfer type (FileTransferImport.cpp, FileTransferExport.cpp)
    // The service exports' archives in the NVM root: the live system logs
    // ("logFiles.tar.gz") and a core dump ("core.tar.gz"). tar runs within
    // a time limit (a run stopped there leaves no archive), the process
    // watchdog stopped meanwhile and started again on every way out.
    void archiveCompressLogFiles();
    void archiveCompressCoreFile();
    static constexpr int ARCHIVE_TIME_LIMIT_MS = 600000;
    static void setArchiveTimeLimitForTesting(int ms); // 0: the default

public slots:
    void slot_StartFileTransferImport(quint8 type, quint8 modifier);
    void slot_StartFileTransferExport(quint8 type, quint8 modifier);
    void taskInit();
    void taskClose();
    void slot_ScheduleSoftwareUpdateNow();
    void slot_ScheduleConfigurationUpdateNow();

signals:
    void sig_FT_Complete(quint8 errorCode);
    void sig_FT_ScheduleConfig(const QString &configName);
    void sig_FT_ScheduleSoftware();
    void sig_BlockCopyProgress(qint64 bytesWritten, qint64 fileSize);
    void finished();

protected:
    // Plain copy of one file (no progress), through a temporary file; true
    // when the destination is complete.
    static bool plainCopy(const QString &from, const QString &to);
    // Copies the archive between drive and staging with the single retry and
    // the second copy with cp; the result code.
    quint8 copyArchive(const QString &from, const QString &to, bool toDrive);
    // Files of a folder whose videos, when invalid, stop a folder copy.
    bool videoCheckFails(const QString &fromPath, const QStringList &files);
    // Flushes every file-system buffer.
    static void syncAll();

    // The import and export by transfer type: each returns the job's result code.
    quint8 importSoftware();
    quint8 importConfigurations(quint8 type, QString *configToSchedule);
    // Content files into their folder. An abort before the last file is
    // made current takes back what the job added (its files, an earlier
    // file of the same name put back, the folder's "files.ini" as it was)
    // and gives ABORT; only when that could not be done whole, FAIL_READ.
    quint8 importContent(quint8 type, quint8 modifier);
    quint8 exportConfiguration(quint8 type, bool headphones);
    quint8 exportContent(quint8 type, quint8 modifier);
    // archiveFolder + archive onto the staging root, else a note of noteText.
    quint8 exportServiceFile(const QString &archiveFolder, const QString &archive, const QString &noteFolder,
                             const QString &noteName, const QByteArray &noteText);
    // The drive emptied (only the gateway's own, its contents, not its
    // mount folder) and the staging root unloaded onto it.
    quint8 unloadToDrive(quint8 type);

    std::atomic<bool> m_Abort{false};
    std::atomic<int> m_RemoteSoftwareUpdateResult{REMOTE_SOFTWARE_RESULT_NA};
};

extern FileTransferWorker_c FileTransferWorker;
