#pragma once

#include "Seam.h"
#include "StickWrites.h"

#include <QDir>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QTimer;

// The import and export engine: the long content and USB jobs (content
// update, content export and single-file additions, content reset, USB
// copies) run as a state machine on a 50 ms tick, each job's work inside one
// tick with the process watchdog stopped; the screens watch `state` and the
// four outcome lists. Beside the jobs: file passcodes, content reset checks,
// configurations, and the date-range reports with their export to the stick
// (each owner of a report registers it at start-up, in the order the reports
// are built). GUI thread, except GenerateFilePasscode and getState, which
// any thread may call.
class ImportExport_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList failedPaths READ failedPaths WRITE setFailedPaths NOTIFY sig_failedPathsChanged)
    Q_PROPERTY(QStringList successPaths READ successPaths WRITE setSuccessPaths NOTIFY sig_successPathsChanged)
    Q_PROPERTY(QStringList exportSuccessPaths READ exportSuccessPaths WRITE setExportSuccessPaths NOTIFY sig_exportSuccessPathsChanged)
    Q_PROPERTY(QStringList fileAdded READ fileAdded NOTIFY sig_successPathsChanged)
    Q_PROPERTY(QStringList emptyPaths READ emptyPaths WRITE setEmptyPaths NOTIFY sig_emptyPathsChanged)
    Q_PROPERTY(bool contentModifiedGeneral READ contentModifiedGeneral WRITE setContentModifiedGeneral NOTIFY sig_ContentModifiedChanged)
    Q_PROPERTY(quint16 state READ getState NOTIFY sig_StateChange)
    Q_PROPERTY(QString fileBeingCopied READ fileBeingCopied NOTIFY fileBeingCopiedChanged)
    // Files of the content updates since the last reset() that were there to
    // read but could not be written into place (a full or failing NVM):
    // a whole-configuration import stops on them before it changes more.
    Q_PROPERTY(int copyFailures READ copyFailures NOTIFY sig_emptyPathsChanged)
    // The files the last exportReports could not put whole into its
    // destination (report and database copy names, in export order).
    Q_PROPERTY(QStringList reportsNotExported READ reportsNotExported NOTIFY sig_reportsNotExportedChanged)

public:
    enum enum_ImportExportState : quint16 {
        STATE_WAIT = 0,
        STATE_EXPORTING = 1,
        STATE_IMPORTING = 2,
        STATE_EXPORTING_FAIL = 3,
        STATE_EXPORTING_SUCCESS = 4,
        STATE_IMPORTING_FAIL = 5,
        STATE_IMPORTING_SUCCESS = 6,
        STATE_PACKAGE_SOFTWARE = 7,
        STATE_CONTENT_UPDATE = 8,
        STATE_CONTENT_VALIDATE_FAIL = 9,
        STATE_CONTENT_INVALID = 10,
        STATE_CONTENT_NO_FILES = 11,
        STATE_CONTENT_RESET = 12,
        STATE_CONTENT_EXPORT = 13,
        STATE_CONTENT_FAIL_USB = 14,
        STATE_CONTENT_EXPORT_FAIL = 15,
        STATE_CONTENT_EXPORT_SUCCESS = 16,
        STATE_RESET_SUCCESS = 17,
        STATE_RESET_FAIL = 18,
        STATE_NO_USB_STICK = 19,
    };
    Q_ENUM(enum_ImportExportState)

    enum enum_ImportExportSubState : quint16 {
        SUB_STATE_WAIT = 0,
        SUB_STATE_USB_IMPORT = 1,
        SUB_STATE_USB_EXPORT = 2,
        SUB_STATE_USB_DIR_CLEAN = 3,
        SUB_STATE_SOFTWARE_PACKAGE = 4,
        SUB_STATE_CONTENT_UPDATE = 5,
        SUB_STATE_CONTENT_EXPORT = 6,
    };

    // The kinds of content reset (the screens pass the numbers).
    enum enum_ResetType : quint8 {
        RESET_TYPE_NA = 0,
        RESET_TYPE_BACKGROUNDS = 1,
        RESET_TYPE_SCREENSAVERS = 2,
        RESET_TYPE_ICONS = 3,
        RESET_TYPE_OVERLAYS = 4,
        RESET_TYPE_RECIPES = 5,
        RESET_TYPE_PRODUCTS = 6,
        RESET_TYPE_TRAINING = 7,
        RESET_TYPE_BREW_VIDEOS = 8,
        RESET_TYPE_CUP_SIZES = 9,
        RESET_TYPE_SCREENSHOTS = 10,
        RESET_TYPE_MAX = 11,
    };
    Q_ENUM(enum_ResetType)

    static constexpr int TICK_MS = 50;
    // A USB copy is tried this often before the job fails.
    static constexpr int USB_COPY_ATTEMPTS = 162;

    // One CSV report: where it is, the header line of its stick copy, and
    // how it is built for a date range ("yyyy-MM-dd", both days included).
    // copy, when given, puts the report on the stick in place of the append
    // under the header (its argument: the stick file; true when copied).
    // start, given in place of build, builds the report on a worker and
    // calls its last argument on this object's thread once the file is
    // whole (true) or could not be written (false).
    using BuildDone = std::function<void(bool built)>;
    struct struct_Report {
        QString fileName;
        std::function<QString()> header;
        std::function<void(const QString &beginDate, const QString &endDate)> build;
        std::function<bool(const QString &destinationFile)> copy = {};
        std::function<void(const QString &beginDate, const QString &endDate, const BuildDone &done)> start = {};
    };
    // A database copied whole into the report folder: the owner's consistent
    // copy (SQLite's online backup under the owner's lock) written to a
    // target path, named after the source file with the serial number:
    // "TestLog_db.sqlite" -> "TestLog_db_<serial number>.sqlite".
    struct struct_DatabaseCopy {
        QString sourceName;
        std::function<bool(const QString &targetPath)> copyTo;
    };

    // What the engine asks of other subsystems; start-up fills them.
    struct Services {
        // Around the long work of a job step (the process watchdog). Both
        // carry one name, so the inventory counts them filled only together.
        Seam_c<void()> stopWatchDawg{"ImportExport.watchDogControl <- system supervision"};
        Seam_c<void()> startWatchDawg{"ImportExport.watchDogControl <- system supervision"};
        // The file names in use that a content reset of a kind keeps
        // (current images and videos, recipe and product images).
        Seam_c<QStringList(quint8 resetType)> namesInUse{"ImportExport.namesInUse <- customisation"};
        // After a content reset: names of deleted files fall back to the defaults.
        Seam_c<void()> validateCustomizations{"ImportExport.validateCustomizations <- customisation"};
        // The customer-default configuration name, and clearing it.
        Seam_c<QString()> customerDefaultConfig{"ImportExport.customerDefaultConfig <- customisation"};
        Seam_c<void(const QString &)> setCustomerDefaultConfig{"ImportExport.customerDefaultConfig <- customisation"};
        // The stick's mount point is broken, and the USB hub reset that mends it.
        Seam_c<bool()> mountpointIsBroken{"ImportExport.usbHubCheck <- USB manager"};
        Seam_c<void()> checkResetUsbHub{"ImportExport.usbHubCheck <- USB manager"};
        // The display software's version text ("1.2.3"), named in the package.
        Seam_c<QString()> softwareVersion{"ImportExport.softwareVersion <- I/O board link"};
    };
    Services services;

    explicit ImportExport_c(QObject *parent = nullptr);

    // Start-up: the USB root, the job tick (not started), the stick's mount
    // reports, and whether added content exists below the NVM root.
    void init(const QString &usbRoot);

    // Reports.
    void addReport(const struct_Report &report);
    // A report built and copied only while active() says so.
    void addReport(const struct_Report &report, const std::function<bool()> &active);
    void addDatabaseExport(const struct_DatabaseCopy &copy);
    // The copy's file name for a source database file name.
    static QString databaseCopyName(const QString &sourceName, const QString &serialNumber);
    void clearForTesting();
    QStringList reportFileNames() const;

    // Properties.
    QStringList failedPaths() const { return m_FailedPaths; }
    QStringList successPaths() const { return m_SuccessPaths; }
    QStringList exportSuccessPaths() const { return m_ExportSuccessPaths; }
    QStringList emptyPaths() const { return m_EmptyPaths; }
    void setFailedPaths(const QStringList &paths);
    void setSuccessPaths(const QStringList &paths);
    void setExportSuccessPaths(const QStringList &paths);
    void setEmptyPaths(const QStringList &paths);
    bool contentModifiedGeneral() const { return m_ContentModifiedGeneral; }
    void setContentModifiedGeneral(bool modified);
    QString fileBeingCopied() const { return m_fileBeingCopied; }
    int copyFailures() const { return m_CopyFailures; }
    QStringList reportsNotExported() const { return m_ReportsNotExported; }
    // The added file: the source folder without the stick's mount point, then the file name.
    QStringList fileAdded() const;
    quint16 getState() const;
    quint16 getSubState() const { return m_SubState; }
    // A job runs in this state (a start is then refused).
    static bool isRunning(quint16 state);
    // Tests put the engine into a state as a job would (with its signal).
    void setStateForTesting(quint16 state) { setState(state); }

    // Start operations. A start while a job runs is refused with a log line.
    Q_INVOKABLE void exportDir(const QString &pathFrom, const QString &pathTo);
    Q_INVOKABLE void exportFile(const QString &filename, const QString &pathFrom, const QString &pathTo);
    Q_INVOKABLE void importDir(const QString &pathFrom, const QString &pathTo);
    Q_INVOKABLE void importFile(const QString &filename, const QString &pathFrom, const QString &pathTo);
    Q_INVOKABLE void reset();
    Q_INVOKABLE void resetSuccesses();
    Q_INVOKABLE void contentUpdateStart(const QString &pathFrom, const QString &pathTo, bool usbContentUpdate = true);
    Q_INVOKABLE void contentImportUpdateStart(const QString &pathFrom, const QString &pathTo);
    Q_INVOKABLE void contentExportStart(const QString &pathFrom, const QString &pathTo, bool useSecurity = true);
    Q_INVOKABLE void setDescriptionText(const QString &configName, const QString &descriptionText, bool local);
    Q_INVOKABLE void contentAddFileCreateStart(const QString &fileName, const QString &pathFrom, const QString &pathTo);
    Q_INVOKABLE void contentResetStart(const QString &path, quint8 type = 0);
    Q_INVOKABLE bool contentModified(const QString &path, quint8 type = 0);
    Q_INVOKABLE void deleteConfiguration(const QString &configPath, const QString &configName);
    Q_INVOKABLE bool hasUsbConfigurationsFolder() const;
    Q_INVOKABLE bool hasLocalConfigurationsFolder() const;
    // The configurations below "Configurations/" on the stick (usb) or in
    // local storage: their folder names, sorted; none without the folder
    // (or, for the stick, without a stick).
    Q_INVOKABLE QStringList configurationNames(bool usb) const;

    // Builds every registered report for the range, in registration order
    // (a report built on a worker is only started).
    Q_INVOKABLE void generateReports(const QString &beginDate, const QString &endDate);
    // The screens' and the console's export: every report built for the
    // range (those of workers awaited without holding this thread), then
    // exportReports of the two folders. Returns the request's number (above
    // 0); reportExportFinished gives that number with the result, always
    // after this call has returned, so each caller takes its own. A report
    // that could not be built is not exported (it is named in
    // reportsNotExported). An export asked for while one runs is refused:
    // 0 is returned and nothing is signalled.
    Q_INVOKABLE int startReportExport(const QString &beginDate, const QString &endDate, const QString &sourceFolder,
                                      const QString &destinationFolder);
    // Makes sure the stick folder exists; appends each report under its one
    // header line (written when the stick file is new), each whole or not
    // at all (USB_IO_c::appendReport), or copies it with the report's own
    // copy step; copies the registered databases. True when every step
    // succeeded; the names of those that did not in reportsNotExported.
    // Report files of the source folder that were built empty are removed.
    Q_INVOKABLE bool exportReports(const QString &sourceFolder, const QString &destinationFolder);
    // The current system logs into the NVM's "logs/" folder (made when
    // missing), each replacing its earlier copy; a missing log is skipped.
    Q_INVOKABLE void saveCurrentLogs();
    // The console's report export into the NVM: text "[begin [end]]"; no
    // begin date means today for both.
    void reportsToNvmCommand(const QString &text);

    // Video files: a name whose extension is exactly one of the path table's
    // video patterns (case-sensitive).
    bool isVideoFile(const QString &filename) const;
    // True when the discoverer reports an audio stream, missing plugins or
    // an error for the file (a path or "file://" URL), and when it cannot
    // start, crashes or does not end in time: such a video is not taken.
    // Uses no member: safe from any thread.
    Q_INVOKABLE bool checkForInvalidVideoFile(const QString &filename);
    // Every video of the configuration's screensaver and brew-video folders
    // (the stick's, or the working ones): one header per folder with an
    // invalid video, one item each, in m_FailedPaths. True when this check
    // found an invalid video.
    Q_INVOKABLE bool checkForInvalidVideoFilesInConfig(bool usbImport);
    // The same; an invalid video sets STATE_CONTENT_INVALID.
    Q_INVOKABLE bool checkForInvalidConfig(bool usbImport);
    static constexpr int DISCOVERER_TIMEOUT_MS = 30000;
    static QString discovererProgram() { return QStringLiteral("/usr/bin/gst-discoverer-1.0"); }
    // Tests: another discoverer program and wait (empty program: the real one).
    static void setDiscovererForTesting(const QString &program, int timeoutMs);

    // The NVM restore point (application folder + "nvmRestorePoint.tar.gz"),
    // all three serialised by one lock (the file-transfer worker calls the
    // first two from its thread). The backup replaces the archive only once
    // tar ended well; false (logged) when it failed, the earlier archive and
    // the NVM as they were. The restore checks the archive whole before it
    // empties anything; false when there is none, it is unreadable (nothing
    // touched, archive kept) or unpacking failed (archive kept for another
    // try); a restore that worked consumes the archive.
    Q_INVOKABLE bool nvmImportBackup();
    Q_INVOKABLE void nvmImportBackupDelete();
    Q_INVOKABLE bool nvmImportRestore();
    static QString restorePointPath();
    // Folders of the NVM root that the restore point neither saves nor restores.
    static QStringList restoreExcludedFolders();

    // Packs the application folder with its tag onto the stick
    // ("application5_12_3/"), as a job (STATE_PACKAGE_SOFTWARE).
    Q_INVOKABLE void packageSoftware();
    static constexpr int PACKAGE_DELAY_TICKS = 41;
    static QString softwarePackageTempDir();
    // The package's file name: application name + "_" + version with each
    // "." as "_" + ".tar.gz".
    static QString softwarePackageName(const QString &applicationName, const QString &version);

    // The 32 passcode characters of a file (a real path) into output (at
    // least 32 bytes, no terminating zero): with the software-package key
    // when softwarevalidation is true, else with the content key. A file
    // that cannot be read, or a key missing from the installation, leaves
    // output unchanged. Safe from any thread.
    void GenerateFilePasscode(char *output, QString filename, bool softwarevalidation);

    // Job steps (each synchronous; called by the tick).
    enum_ImportExportState contentUpdateRecursive(const QString &fromBasePath, const QString &toBasePath, bool usbContentUpdate);
    enum_ImportExportState contentUpdate(const QString &fromPath, const QString &toPath, bool usbContentUpdate);
    void clearSettingsVersion(const QString &settingsFilePath);
    enum_ImportExportState contentExportRecursive(const QString &fromBasePath, const QString &toBasePath);
    enum_ImportExportState contentExport(const QString &fromPathFile, const QString &fromPath, const QString &toPath);
    enum_ImportExportState copyExportDir(QDir &fromDir, QDir &toDir);
    enum_ImportExportState copyExportFile(const QString &filename, const QString &toPath, const QString &fromPath);
    bool contentResetRecursive(const QString &path);
    bool checkForContentModifiedRecursive(const QString &path, const QStringList &ignoreList);

    // A passcode: 32 bytes, or empty when none could be computed.
    static QByteArray filePasscode(const QString &filename, bool softwarevalidation);
    // The one rule of a secured import, from a stick (contentUpdate, folder
    // by folder) or from the cloud (vouchedFiles, over a tree): what one
    // folder's "import.ini" (folder ends in "/") vouches for. Its groups, in
    // ascending order of their names, each name a path relative to the
    // folder ("\" for "/"): a path that is not plain (absolute, empty, "."
    // or ".." components) or leads through a symbolic link is dropped (a
    // log line); an absent file is missing; "import.ini" and the
    // never-copied "files.ini" and "MachineSettings_ServiceInfo.ini" are
    // never taken (nor reported when present); a regular file whose
    // passcode (the content key) equals the group's "passcode" bytes is
    // vouched for, any other listed entry refused. No "import.ini": nothing.
    struct struct_Vouching {
        QStringList vouched;
        QStringList refused;
        QStringList missing;
    };
    static struct_Vouching vouchedByImportIni(const QString &folder);
    // The same rule over a tree (a path ending in "/"): a file is taken
    // when an "import.ini" of its own folder or of a folder above it
    // vouches for it and none refuses it; symbolic links are not followed.
    // Relative paths, in tree order, appended to vouched and refused.
    static void vouchedFiles(const QString &folder, QStringList *vouched, QStringList *refused);
    // The other side of the rule, for a secured export: the folder's fresh
    // "import.ini" with the passcode of each of its plain files (vouchFolder),
    // of every folder of the tree (vouchTree); false when a passcode could
    // not be made or written. vouchFile stores one file's passcode.
    static bool vouchFile(QSettings &importIni, const QString &name, const QString &path);
    static bool vouchFolder(const QString &folder);
    static bool vouchTree(const QString &folder);
    // A configuration exported to the stick: the files written into its own
    // folder after the categories ("configurationSettings.ini",
    // "description.txt") vouched for in that folder's "import.ini".
    Q_INVOKABLE bool sealUsbConfiguration(const QString &configName);
    // A path relative to a folder that stays inside it: each component a
    // plain file name (so not absolute, no empty, "." or ".." component).
    static bool isPlainRelativePath(const QString &path);

public slots:
    // The job tick.
    void slotTimeEventUpdate();

signals:
    void sig_StateChange();
    void sig_SoftwarePackageComplete();
    void sig_failedPathsChanged();
    void sig_successPathsChanged();
    void sig_exportSuccessPathsChanged();
    void sig_emptyPathsChanged();
    void sig_ContentModifiedChanged();
    void deviceCreated(QUrl devicePath);
    void deviceRemoved(QUrl devicePath);
    void fileBeingCopiedChanged();
    void sig_reportsNotExportedChanged();
    void reportExportFinished(int request, bool ok);

private slots:
    void onUsbDeviceMounted(QUrl devicePath);
    void onUsbDeviceUnmounted(QUrl devicePath);

private:
    // exportReports leaving out the reports named in notBuilt (failures).
    bool exportReports(const QString &sourceFolder, const QString &destinationFolder, const QStringList &notBuilt);
    // One header flag per list and folder: a header line before the first item.
    static void addEntry(QStringList &list, bool &headerWritten, const QString &header, const QString &item);
    // A start refused while a job runs (one log line); true when refused.
    bool refuseWhileRunning(const char *operation);
    // The common part of the starts: refused while a job runs, else logged
    // and the two folders taken; false when refused.
    bool beginJob(const char *operation, const QString &pathFrom, const QString &pathTo, const QString &file = QString());
    void setFileNames(const QString &name);
    // Enters a job's state with a fresh sub-state, starts the tick, emits.
    void runJob(quint16 state);
    void setState(quint16 state, bool emitChange = true);
    void startTick();
    void stopWatchDog();
    void startWatchDog();
    void emitListSignals();
    void dropPageCache();
    // A content import cut short by a stop of the program, found at init:
    // an error-log line (which import, what landed) and the event
    // ContentImportInterrupted.
    void reportInterruptedImport();
    QStringList namesKeptBy(quint8 type) const;
    void markModified(const QString &filesIniPath, const QString &name);
    // The USB copy job of exportDir/exportFile (export true) or importDir/importFile.
    void usbCopyTick(bool exporting);
    // Where fromPath + path may be copied from (no symbolic link on the way)
    // and toPath + path to (inside toPath).
    static bool safeSourceAndDestination(const QString &fromPath, const QString &toPath, const QString &path);
    // Either folder lies on the stick while no stick is mounted (logged).
    static bool stickGoneFor(const QString &fromPath, const QString &toPath);
    // The outcome of a content export: the stick's data flushed after a
    // success, what a failed export wrote onto the stick taken away.
    enum_ImportExportState finishContentExport(enum_ImportExportState r);

    bool reportActive(int index) const;
    // Restore point and packaging steps.
    bool writeExclusionList() const;
    bool restoreLocked();
    void packageSoftwareTick();
    bool packageSoftwareStep();
    // A folder that may be removed with everything in it: absolute, not the
    // file system's or the platform's root.
    static bool removableFolder(const QString &path);

    QString m_USBPath;
    QStringList m_FailedPaths;
    QStringList m_EmptyPaths;
    QStringList m_SuccessPaths;
    QStringList m_ExportSuccessPaths;
    QString m_fileBeingCopied;
    QStringList m_UntouchableFilePaths;
    QString m_ToPath;
    QString m_FromPath;
    QString m_ToPathFile;
    QString m_FromPathFile;
    quint16 m_State = STATE_WAIT;
    quint16 m_SubState = SUB_STATE_WAIT;
    bool m_bUsbContentUpdate = true;
    QTimer *mptr_Timer = nullptr;
    bool m_UseSecurity = true;
    bool m_AddInProcess = false;
    bool m_ContentModifiedGeneral = false;
    // Retry counter of the USB copies (one job at a time).
    quint16 m_count = 0;
    int m_CopyFailures = 0; // since the last reset()
    QStringList m_ReportsNotExported;
    // The export under way: reports still building, those that failed.
    int m_reportBuildsPending = 0;
    QStringList m_reportsNotBuilt;
    int m_reportExportRequest = 0; // the last request's number
    StickWrites_c m_stickWrites; // what the running content export wrote
    mutable QMutex m_stateMutex; // m_State, read from any thread

    QList<struct_Report> m_reports;
    QList<std::function<bool()>> m_reportActive; // per report; empty: always
    QList<struct_DatabaseCopy> m_databases;
};

extern ImportExport_c ImportExport;
