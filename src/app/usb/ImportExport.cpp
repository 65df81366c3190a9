/*
 * Runs copy, import, export and reset jobs as a state machine on a timer, and exports registered
 * reports and databases. A start method refuses while a job runs, otherwise stores paths and
 * options in members, which the tick reads later. For the copying jobs the first tick only changes
 * the sub-state and a following one does the work, then the result becomes the new state. Report
 * exports don't use this machine: startReportExport counts outstanding builds and the last one to
 * finish triggers exportReports.
 */
#include "ImportExport.h"

#include "AppPaths.h"
#include "CommandRunner.h"
#include "ContentImportRecord.h"
#include "DravelEventIds.h"
#include "ErrorLog.h"
#include "EventManager.h"
#include "Model.h"
#include "PlatformRoot.h"
#include "USB_IO.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTimer>

#include <climits>
#include <cstdio>

#include <unistd.h>

ImportExport_c ImportExport;

ImportExport_c::ImportExport_c(QObject *parent)
    : QObject(parent)
{
    m_UntouchableFilePaths << QString();
}

void ImportExport_c::init(const QString &usbRoot)
{
    m_USBPath = usbRoot;
    setState(STATE_WAIT, false);
    m_SubState = SUB_STATE_WAIT;
    // Calling init again resets the state but must not create a second timer or connect the
    // signals twice, which would run every slot twice.
    if (!mptr_Timer) {
        mptr_Timer = new QTimer(this);
        mptr_Timer->setInterval(TICK_MS);
        connect(mptr_Timer, &QTimer::timeout, this, &ImportExport_c::slotTimeEventUpdate);
        connect(&USBStick, &USB_IO_c::deviceCreated, this, &ImportExport_c::onUsbDeviceMounted);
        connect(&USBStick, &USB_IO_c::deviceRemoved, this, &ImportExport_c::onUsbDeviceUnmounted);
    }
    m_ContentModifiedGeneral = checkForContentModifiedRecursive(AppPaths_c::APP_PATHS_NVM_DATA_PATH, QStringList(QString()));
    emit sig_ContentModifiedChanged();
    // Has to happen before a new import starts, since that would replace the record left by the
    // interrupted one.
    reportInterruptedImport();
}

void ImportExport_c::reportInterruptedImport()
{
    // Taking the report also removes the record, so the error and the event are raised once for
    // each interrupted import.
    const QString report = ContentImportRecord_c::takeInterrupted();
    if (report.isEmpty())
        return;
    qCritical().noquote() << report;
    ErrorLog_c::write(report, ErrorLog_c::EVENT_SEVERITY_ERROR);
    EventManager.activateWhenDefined(DRAVEL_EVENT_ID_CONTENT_IMPORT_INTERRUPTED);
}

// ---- properties

void ImportExport_c::setFailedPaths(const QStringList &paths)
{
    // An equal list ends here without a signal, so listeners aren't told of a change that didn't
    // happen. The other path setters follow the same rule.
    if (paths == m_FailedPaths)
        return;
    m_FailedPaths = paths;
    emit sig_failedPathsChanged();
}

void ImportExport_c::setSuccessPaths(const QStringList &paths)
{
    if (paths == m_SuccessPaths)
        return;
    m_SuccessPaths = paths;
    emit sig_successPathsChanged();
}

void ImportExport_c::setExportSuccessPaths(const QStringList &paths)
{
    if (paths == m_ExportSuccessPaths)
        return;
    m_ExportSuccessPaths = paths;
    emit sig_exportSuccessPathsChanged();
}

void ImportExport_c::setEmptyPaths(const QStringList &paths)
{
    if (paths == m_EmptyPaths)
        return;
    m_EmptyPaths = paths;
    emit sig_emptyPathsChanged();
}

void ImportExport_c::setContentModifiedGeneral(bool modified)
{
    if (modified == m_ContentModifiedGeneral)
        return;
    m_ContentModifiedGeneral = modified;
    emit sig_ContentModifiedChanged();
}

QStringList ImportExport_c::fileAdded() const
{
    QString folder = m_FromPath;
    // Makes the path relative to the stick: with the mount "/media/usb/", folder
    // "/media/usb/pics/" and file "a.png" give "pics/a.png".
    folder.remove(AppPaths.usbMount());
    return QStringList(folder + m_FromPathFile);
}

quint16 ImportExport_c::getState() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_State;
}

void ImportExport_c::setState(quint16 state, bool emitChange)
{
    {
        QMutexLocker lock(&m_stateMutex);
        m_State = state;
    }
    // Emitted after the lock is released: a directly called slot that reads getState would
    // otherwise wait for a mutex its own thread holds.
    if (emitChange)
        emit sig_StateChange();
}

// ---- start operations

bool ImportExport_c::isRunning(quint16 state)
{
    // Finished and failed states don't count as running, so a new job can start before the tick
    // has dealt with the last result.
    return state == STATE_EXPORTING || state == STATE_IMPORTING || state == STATE_PACKAGE_SOFTWARE
        || state == STATE_CONTENT_UPDATE || state == STATE_CONTENT_RESET || state == STATE_CONTENT_EXPORT;
}

// True means refused, and the caller must return before changing any member, because the running
// job still reads its paths and options from them.
bool ImportExport_c::refuseWhileRunning(const char *operation)
{
    const quint16 state = getState();
    if (!isRunning(state))
        return false;
    qWarning().noquote() << QStringLiteral("ImportExport_c::%1 refused: a job is running (state %2)")
                                .arg(QLatin1String(operation))
                                .arg(state);
    return true;
}

void ImportExport_c::startTick()
{
    // Starting an active timer restarts its interval, so calling this on each tick gives a full
    // TICK_MS until the next. Before init there is no timer and nothing happens.
    if (mptr_Timer)
        mptr_Timer->start(TICK_MS);
}

// Checks and stores the paths but starts nothing; the caller sets its options and then calls
// runJob. The file name is only logged here and has to be stored with setFileNames.
bool ImportExport_c::beginJob(const char *operation, const QString &pathFrom, const QString &pathTo, const QString &file)
{
    if (refuseWhileRunning(operation))
        return false;
    qDebug().noquote() << QStringLiteral("ImportExport_c::") + QLatin1String(operation) + QLatin1Char(' ')
            + (file.isEmpty() ? QString() : file + QLatin1Char(' ')) + QStringLiteral("from ") + pathFrom
            + QStringLiteral(" to ") + pathTo;
    m_ToPath = pathTo;
    m_FromPath = pathFrom;
    return true;
}

// Source and destination share one name. An empty name stands for the whole folder, and the tick
// picks the folder or the single-file copy by it.
void ImportExport_c::setFileNames(const QString &name)
{
    m_ToPathFile = name;
    m_FromPathFile = name;
}

// The state is stored silently and signalled last, so a slot reacting to the change finds the
// sub-state reset and the timer already running.
void ImportExport_c::runJob(quint16 state)
{
    m_SubState = SUB_STATE_WAIT;
    setState(state, false);
    startTick();
    emit sig_StateChange();
}

// The USB copies run on the tick like every other job.
void ImportExport_c::exportDir(const QString &pathFrom, const QString &pathTo)
{
    if (!beginJob("exportDir", pathFrom, pathTo))
        return;
    setFileNames(QString());
    m_UseSecurity = true;
    m_AddInProcess = false;
    runJob(STATE_EXPORTING);
}

void ImportExport_c::exportFile(const QString &filename, const QString &pathFrom, const QString &pathTo)
{
    if (!beginJob("exportFile", pathFrom, pathTo, filename))
        return;
    setFileNames(filename);
    m_UseSecurity = true;
    m_AddInProcess = false;
    runJob(STATE_EXPORTING);
}

void ImportExport_c::importDir(const QString &pathFrom, const QString &pathTo)
{
    if (beginJob("importDir", pathFrom, pathTo))
        setFileNames(QString());
}

void ImportExport_c::importFile(const QString &filename, const QString &pathFrom, const QString &pathTo)
{
    if (beginJob("importFile", pathFrom, pathTo, filename))
        setFileNames(filename);
}

void ImportExport_c::contentUpdateStart(const QString &pathFrom, const QString &pathTo, bool usbContentUpdate)
{
    if (!beginJob("contentUpdateStart", pathFrom, pathTo))
        return;
    // Written before the first file is copied. The update branch of the tick ends the record on
    // success and on failure, so it survives only if the program stops in between.
    ContentImportRecord_c::begin(QStringLiteral("contentUpdateStart"), pathFrom, pathTo);
    m_UseSecurity = true;
    m_bUsbContentUpdate = usbContentUpdate;
    runJob(STATE_CONTENT_UPDATE);
}

void ImportExport_c::contentImportUpdateStart(const QString &pathFrom, const QString &pathTo)
{
    if (!beginJob("contentImportUpdateStart", pathFrom, pathTo))
        return;
    ContentImportRecord_c::begin(QStringLiteral("contentImportUpdateStart"), pathFrom, pathTo);
    setFileNames(QString());
    m_UseSecurity = true;
    // Always authenticated: an earlier local update (without passcodes)
    // must not open this one to unsigned files.
    m_bUsbContentUpdate = true;
    m_AddInProcess = false;
    runJob(STATE_CONTENT_UPDATE);
}

void ImportExport_c::contentExportStart(const QString &pathFrom, const QString &pathTo, bool useSecurity)
{
    // A folder exported onto itself would be overwritten by its own copy.
    if (!pathFrom.isEmpty() && QDir::cleanPath(pathFrom) == QDir::cleanPath(pathTo)) {
        // Checked before the failure is set, because setState would otherwise overwrite the state
        // of a running job.
        if (refuseWhileRunning("contentExportStart"))
            return;
        qWarning().noquote() << "ImportExport_c::contentExportStart: source and destination are the same folder; refused";
        setState(STATE_CONTENT_EXPORT_FAIL);
        return;
    }
    if (!beginJob("contentExportStart", pathFrom, pathTo))
        return;
    setFileNames(QString());
    m_UseSecurity = useSecurity;
    m_AddInProcess = false;
    runJob(STATE_CONTENT_EXPORT);
}

void ImportExport_c::contentAddFileCreateStart(const QString &fileName, const QString &pathFrom, const QString &pathTo)
{
    if (refuseWhileRunning("contentAddFileCreateStart"))
        return;
    // The name chosen on the stick: one plain file name (or, for a whole
    // folder, the folder's own last name) that is no symbolic link; anything
    // else could copy from or to elsewhere and is refused before any copy.
    QString source = pathFrom;
    // With a closing slash QFileInfo::fileName is empty, so "/media/usb/pics/" has to become
    // "/media/usb/pics" to give "pics". A bare "/" is kept.
    while (source.size() > 1 && source.endsWith(QLatin1Char('/')))
        source.chop(1);
    const QString chosen = fileName.isEmpty() ? QFileInfo(source).fileName() : fileName;
    const QString chosenPath = fileName.isEmpty() ? source : source + QLatin1Char('/') + fileName;
    if (!AppPaths_c::isPlainFileName(chosen) || QFileInfo(chosenPath).isSymLink()) {
        qWarning() << "ImportExport_c::contentAddFileCreateStart: the chosen name is not one plain file or folder; refused";
        setState(STATE_CONTENT_EXPORT_FAIL);
        return;
    }
    // The browser names folders without the closing "/" the copy expects.
    const QString to = pathTo.endsWith(QLatin1Char('/')) ? pathTo : pathTo + QLatin1Char('/');
    // The slash removed for the name check is put back, so both folders reach the copy with one.
    if (!beginJob("contentAddFileCreateStart", source + QLatin1Char('/'), to, fileName))
        return;
    setFileNames(fileName);
    m_UseSecurity = false;
    // Lets the tick tell a stick that was pulled out from a source with nothing to add.
    m_AddInProcess = true;
    runJob(STATE_CONTENT_EXPORT);
}

// ---- the tick

void ImportExport_c::usbCopyTick(bool exporting)
{
    startTick();
    const quint16 copySubState = exporting ? SUB_STATE_USB_EXPORT : SUB_STATE_USB_IMPORT;
    // The first tick only prepares the copy, which gives the event loop a turn before the copy
    // occupies this thread.
    if (m_SubState == SUB_STATE_WAIT) {
        m_SubState = copySubState;
        m_count = 0;
        return;
    }
    // A sub-state belonging to another job means the sequence is broken, so the job fails without
    // copying.
    if (m_SubState != copySubState) {
        setState(exporting ? STATE_EXPORTING_FAIL : STATE_IMPORTING_FAIL);
        return;
    }
    if (m_ToPathFile.isEmpty())
        USBStick.copyDir(m_FromPath, m_ToPath);
    else
        USBStick.copyFile(m_ToPathFile, m_FromPath, m_ToPath);
    // The copy has flushed its target's medium, checked, before it said so.
    if (USBStick.getLastResult()) {
        setState(exporting ? STATE_EXPORTING_SUCCESS : STATE_IMPORTING_SUCCESS);
        m_count = 0;
        return;
    }
    // Tried again on the next tick until USB_COPY_ATTEMPTS attempts failed.
    if (m_count++ <= USB_COPY_ATTEMPTS - 2)
        return;
    // Reached on the last allowed failure: with USB_COPY_ATTEMPTS at 3, m_count is 0, 1 and 2 at
    // the three tests, and only 2 gets past the limit of 1.
    setState(exporting ? STATE_EXPORTING_FAIL : STATE_IMPORTING_FAIL);
}

// Turns the result of the copies into the result of the job. A success is kept only if the flush
// succeeds, and for the stick also only if the stick is still there; a failure passed in never
// becomes a success.
ImportExport_c::enum_ImportExportState ImportExport_c::finishContentExport(enum_ImportExportState r)
{
    if (!StickWrites_c::onStick(m_ToPath)) {
        // The copies are on the medium before the job says so.
        if (r == STATE_CONTENT_EXPORT_SUCCESS && !StickWrites_c::flush(m_ToPath)) {
            qWarning().noquote() << "ImportExport_c: the addition could not be flushed: " + m_ToPath;
            r = STATE_CONTENT_EXPORT_FAIL;
        }
        return r;
    }
    // The stick may have gone during the copies or the flush.
    if (r == STATE_CONTENT_EXPORT_SUCCESS
        && (!StickWrites_c::flush(m_ToPath) || stickGoneFor(m_FromPath, m_ToPath))) {
        qWarning().noquote() << "ImportExport_c: the export could not be written to the stick: " + m_ToPath;
        r = STATE_CONTENT_EXPORT_FAIL;
    }
    // A failed export to the stick is taken back, using what m_stickWrites has followed since the
    // tick called begin. Finding no files is not treated as a failure, so nothing is undone then.
    if (r != STATE_CONTENT_EXPORT_SUCCESS && r != STATE_CONTENT_NO_FILES)
        m_stickWrites.undo();
    return r;
}

// Each call handles the state found at its start. Running states do one step of work, final states
// stop the timer, and a state set during a call is dealt with on the next tick.
void ImportExport_c::slotTimeEventUpdate()
{
    const quint16 state = getState();
    switch (state) {
    case STATE_NO_USB_STICK:
        return;
    case STATE_WAIT:
    case STATE_EXPORTING_SUCCESS:
    case STATE_IMPORTING_SUCCESS:
    case STATE_CONTENT_INVALID:
    case STATE_CONTENT_NO_FILES:
    case STATE_CONTENT_EXPORT_SUCCESS:
    case STATE_RESET_SUCCESS:
    case STATE_RESET_FAIL:
        // The result stays in the state after the timer stops, so it can still be read; a new job
        // replaces it.
        if (mptr_Timer)
            mptr_Timer->stop();
        m_SubState = SUB_STATE_WAIT;
        return;
    case STATE_EXPORTING_FAIL:
    case STATE_IMPORTING_FAIL:
    case STATE_CONTENT_VALIDATE_FAIL:
    case STATE_CONTENT_FAIL_USB:
    case STATE_CONTENT_EXPORT_FAIL:
        // Both hooks are optional, and the hub is checked only when both are set and the mount
        // point is reported as broken.
        if (services.mountpointIsBroken && services.mountpointIsBroken() && services.checkResetUsbHub) {
            qDebug() << "ImportExport_c: the job failed on a broken mount point, the USB hub is checked";
            services.checkResetUsbHub();
        }
        if (mptr_Timer)
            mptr_Timer->stop();
        // Goes back to waiting without a signal, so the failure is the last change listeners were
        // told about.
        setState(STATE_WAIT, false);
        m_SubState = SUB_STATE_WAIT;
        return;
    case STATE_EXPORTING:
        usbCopyTick(true);
        return;
    case STATE_IMPORTING:
        usbCopyTick(false);
        return;
    case STATE_CONTENT_UPDATE: {
        startTick();
        if (m_SubState == SUB_STATE_WAIT) {
            m_SubState = SUB_STATE_CONTENT_UPDATE;
            m_count = 0;
            return;
        }
        if (m_SubState != SUB_STATE_CONTENT_UPDATE) {
            // The record has to end here too, otherwise the next start would report this import as
            // interrupted.
            ContentImportRecord_c::end();
            setState(STATE_IMPORTING_FAIL);
            return;
        }
        enum_ImportExportState r = contentUpdateRecursive(m_FromPath, m_ToPath, m_bUsbContentUpdate);
        // One checked flush for all the copies, before the record of the
        // running import ends: an update not on the medium failed.
        if (!StickWrites_c::flush(m_ToPath)) {
            qWarning().noquote() << "ImportExport_c: the content update could not be flushed: " + m_ToPath;
            // Only a success is turned into a failure, so a more specific result such as
            // STATE_CONTENT_VALIDATE_FAIL isn't hidden by the flush error.
            if (r == STATE_IMPORTING_SUCCESS)
                r = STATE_IMPORTING_FAIL;
        }
        ContentImportRecord_c::end();
        emitListSignals();
        // These results are passed on as they are; any other value becomes STATE_IMPORTING_FAIL,
        // so a finished update can't leave a running state behind.
        if (r == STATE_IMPORTING_SUCCESS || r == STATE_CONTENT_VALIDATE_FAIL || r == STATE_CONTENT_INVALID
            || r == STATE_CONTENT_NO_FILES || r == STATE_CONTENT_FAIL_USB)
            setState(r);
        else
            setState(STATE_IMPORTING_FAIL);
        return;
    }
    // Unlike the copying jobs, a reset has no preparing tick: it is done in full on the first one.
    case STATE_CONTENT_RESET:
        if (!contentResetRecursive(m_FromPath)) {
            // The account of a failed reset (what went, what could not) is
            // shown as well as that of a success.
            emitListSignals();
            setState(STATE_RESET_FAIL);
            return;
        }
        setState(STATE_RESET_SUCCESS);
        // The reset may have removed the last changed file, so the flag is worked out again from
        // the folders instead of just being cleared.
        m_ContentModifiedGeneral = checkForContentModifiedRecursive(AppPaths_c::APP_PATHS_NVM_DATA_PATH, QStringList(QString()));
        emit sig_ContentModifiedChanged();
        emitListSignals();
        if (services.validateCustomizations)
            services.validateCustomizations();
        return;
    case STATE_CONTENT_EXPORT: {
        startTick();
        if (m_SubState == SUB_STATE_WAIT) {
            m_SubState = SUB_STATE_CONTENT_EXPORT;
            m_count = 0;
            return;
        }
        if (m_SubState != SUB_STATE_CONTENT_EXPORT) {
            setState(STATE_EXPORTING_FAIL);
            return;
        }
        // Has to come before the copies, since finishContentExport may call undo on the same
        // object.
        m_stickWrites.begin();
        // The copy runs first, as the argument, and its result is then confirmed or lowered by
        // finishContentExport. A stored file name selects the single-file export.
        const enum_ImportExportState r = finishContentExport(
            m_FromPathFile.isEmpty() ? contentExportRecursive(m_FromPath, m_ToPath)
                                     : contentExport(m_FromPathFile, m_FromPath, m_ToPath));
        emitListSignals();
        if (r == STATE_CONTENT_EXPORT_SUCCESS) {
            setState(r);
        } else if (r == STATE_CONTENT_NO_FILES && m_AddInProcess && m_FromPath.startsWith(AppPaths.usbMount())
                   && !USBStick.isUSBStickPresent()) {
            // The file is missing because the stick went: a failure, not "nothing to add".
            setState(STATE_CONTENT_FAIL_USB);
        } else if (r == STATE_CONTENT_NO_FILES) {
            setState(r);
        } else {
            setState(STATE_CONTENT_EXPORT_FAIL);
        }
        return;
    }
    case STATE_PACKAGE_SOFTWARE:
        packageSoftwareTick();
        return;
    default:
        // A state with no branch of its own stops the timer and returns to waiting, this time with
        // a signal.
        if (mptr_Timer)
            mptr_Timer->stop();
        setState(STATE_WAIT);
        return;
    }
}

void ImportExport_c::emitListSignals()
{
    // Sent without comparing old and new contents, so listeners read all four lists again after a
    // job, even if some are unchanged.
    emit sig_emptyPathsChanged();
    emit sig_failedPathsChanged();
    emit sig_successPathsChanged();
    emit sig_exportSuccessPathsChanged();
}

// ---- reset and stick events

void ImportExport_c::dropPageCache()
{
    // The kernel's page cache: "3" into its control file, through the
    // platform root and the command runner (the path is an argument, never
    // part of the command text).
    const QString path = PlatformRoot::path(QStringLiteral("/proc/sys/vm/drop_caches"));
    // A development root may lack this file; its folder is made so that the shell can create an
    // ordinary file there.
    if (PlatformRoot::isDevelopment() && !QFileInfo::exists(path))
        QDir().mkpath(QFileInfo(path).absolutePath());
    // The words after the command text become $0 and $1, so "sh" fills the first place and the
    // path arrives as "$1". Without it the redirection would have no target.
    const CommandResult r = CommandRunner::run(QStringLiteral("/bin/sh"),
                                               {QStringLiteral("-c"), QStringLiteral("echo 3 > \"$1\""), QStringLiteral("sh"), path});
    if (!r.ok())
        qWarning() << "ImportExport_c: could not drop the page cache";
}

// Clears the whole account of earlier jobs, including the count of copy failures, and signals each
// list even if it was already empty. The state changes last, so a listener to it finds the lists
// empty.
void ImportExport_c::reset()
{
    qDebug() << "ImportExport_c::reset()";
    m_FailedPaths.clear();
    emit sig_failedPathsChanged();
    m_SuccessPaths.clear();
    emit sig_successPathsChanged();
    m_ExportSuccessPaths.clear();
    emit sig_exportSuccessPathsChanged();
    m_EmptyPaths.clear();
    m_CopyFailures = 0;
    emit sig_emptyPathsChanged();
    dropPageCache();
    setState(STATE_WAIT);
}

// Drops only the two success lists; failed and empty paths and the count of copy failures stay for
// display.
void ImportExport_c::resetSuccesses()
{
    qDebug() << "ImportExport_c::resetSuccesses()";
    m_SuccessPaths.clear();
    emit sig_successPathsChanged();
    m_ExportSuccessPaths.clear();
    emit sig_exportSuccessPathsChanged();
    dropPageCache();
    setState(STATE_WAIT);
}

void ImportExport_c::onUsbDeviceMounted(QUrl devicePath)
{
    const quint16 state = getState();
    // A new stick clears the account of a failure that a stick may have caused. Other states,
    // including running jobs, are left alone, and the signal is passed on after the state is
    // settled.
    if (state == STATE_EXPORTING_FAIL || state == STATE_IMPORTING_FAIL || state == STATE_CONTENT_FAIL_USB
        || state == STATE_CONTENT_EXPORT_FAIL)
        reset();
    else if (state == STATE_NO_USB_STICK)
        setState(STATE_WAIT);
    emit deviceCreated(devicePath);
}

void ImportExport_c::onUsbDeviceUnmounted(QUrl devicePath)
{
    emit deviceRemoved(devicePath);
}

void ImportExport_c::stopWatchDog()
{
    if (services.stopWatchDawg)
        services.stopWatchDawg();
}

void ImportExport_c::startWatchDog()
{
    if (services.startWatchDawg)
        services.startWatchDawg();
}

// The header is written with the first item, so a group without items leaves no header. The flag
// belongs to the caller and must start as false for each group.
void ImportExport_c::addEntry(QStringList &list, bool &headerWritten, const QString &header, const QString &item)
{
    if (!headerWritten) {
        list << header;
        headerWritten = true;
    }
    list << item;
}

// ---- reports

void ImportExport_c::addReport(const struct_Report &report) { addReport(report, {}); }

// Both lists grow together because reportActive finds the condition by the report's index. Adding
// to or clearing only one would pair reports with the wrong conditions.
void ImportExport_c::addReport(const struct_Report &report, const std::function<bool()> &active)
{
    m_reports.append(report);
    m_reportActive.append(active);
}

bool ImportExport_c::reportActive(int index) const
{
    const std::function<bool()> &active = m_reportActive.at(index);
    // A report without a condition is always active. The condition is asked anew each time, so a
    // report can come and go between exports.
    return !active || active();
}

void ImportExport_c::addDatabaseExport(const struct_DatabaseCopy &copy) { m_databases.append(copy); }

QString ImportExport_c::databaseCopyName(const QString &sourceName, const QString &serialNumber)
{
    const QString suffix = QStringLiteral(".sqlite");
    // The ending is removed before the serial number is added: "brew.sqlite" and "12" give
    // "brew_12.sqlite", and so does plain "brew".
    const QString base = sourceName.endsWith(suffix) ? sourceName.left(sourceName.size() - suffix.size()) : sourceName;
    return base + QLatin1Char('_') + serialNumber + suffix;
}

void ImportExport_c::clearForTesting()
{
    m_reports.clear();
    m_reportActive.clear();
    m_databases.clear();
}

QStringList ImportExport_c::reportFileNames() const
{
    QStringList names;
    for (const struct_Report &r : m_reports)
        names << r.fileName;
    return names;
}

void ImportExport_c::generateReports(const QString &beginDate, const QString &endDate)
{
    qDebug().noquote() << "ImportExport_c::generateReports " + beginDate + " - " + endDate;
    for (int i = 0; i < m_reports.size(); ++i) {
        if (!reportActive(i))
            continue;
        // A report with a build function is made at once; otherwise start is called with an empty
        // callback, which it has to tolerate. Nothing here waits for such a build.
        if (m_reports.at(i).build)
            m_reports.at(i).build(beginDate, endDate);
        else if (m_reports.at(i).start)
            m_reports.at(i).start(beginDate, endDate, {});
    }
}

int ImportExport_c::startReportExport(const QString &beginDate, const QString &endDate, const QString &sourceFolder,
                                      const QString &destinationFolder)
{
    // A count above zero also serves as the lock: 0 is returned as the refusal, and request
    // numbers are always positive.
    if (m_reportBuildsPending > 0) {
        qWarning() << "ImportExport_c::startReportExport: an export is under way";
        return 0;
    }
    qDebug().noquote() << "ImportExport_c::generateReports " + beginDate + " - " + endDate;
    // Starts again at 1 after the largest int, so that 0 keeps its meaning and the addition can't
    // overflow.
    m_reportExportRequest = m_reportExportRequest < INT_MAX ? m_reportExportRequest + 1 : 1;
    const int request = m_reportExportRequest;
    m_reportsNotBuilt.clear();
    // One for the loop itself, so reports finished at once in it do not
    // end the export before the later ones are started.
    m_reportBuildsPending = 1;
    // Called once per started build and once for the loop. With two such reports the count rises
    // from 1 to 3, and the third call brings it to 0 and exports.
    const auto builtOne = [this, request, sourceFolder, destinationFolder] {
        if (--m_reportBuildsPending > 0)
            return;
        const bool ok = exportReports(sourceFolder, destinationFolder, m_reportsNotBuilt);
        emit reportExportFinished(request, ok);
    };
    for (int i = 0; i < m_reports.size(); ++i) {
        if (!reportActive(i))
            continue;
        const struct_Report &r = m_reports.at(i);
        if (r.build) {
            r.build(beginDate, endDate);
        } else if (r.start) {
            // Counted before the start, because the report may call back immediately. Each
            // callback must come exactly once: a missing one would keep the count above zero and
            // block later exports.
            ++m_reportBuildsPending;
            // Copied for the callback, which can run after this loop when the reference to the
            // report is no longer in reach.
            const QString name = r.fileName;
            r.start(beginDate, endDate, [this, name, builtOne](bool built) {
                if (!built)
                    m_reportsNotBuilt << name;
                builtOne();
            });
        }
    }
    // The loop's own share from the event loop: the answer comes after the
    // caller has the request's number, and a second export stays refused
    // until then.
    QMetaObject::invokeMethod(this, builtOne, Qt::QueuedConnection);
    return request;
}

bool ImportExport_c::exportReports(const QString &sourceFolder, const QString &destinationFolder)
{
    return exportReports(sourceFolder, destinationFolder, QStringList());
}

bool ImportExport_c::exportReports(const QString &sourceFolder, const QString &destinationFolder,
                                   const QStringList &notBuilt)
{
    qDebug().noquote() << "exportReports: " + sourceFolder + " " + destinationFolder;
    // The stick is needed only when one of the folders lies on it.
    const auto onStick = [](QString folder) {
        folder.remove(AppPaths.fileUrlPrefix);
        return folder.startsWith(AppPaths.usbMount());
    };
    const bool checkUSBPresent = onStick(sourceFolder) || onStick(destinationFolder);
    QString destination = destinationFolder;
    destination.remove(AppPaths.fileUrlPrefix);
    if (!destination.endsWith(QLatin1Char('/')))
        destination += QLatin1Char('/');
    m_ReportsNotExported.clear();
    QString source = sourceFolder;
    source.remove(AppPaths.fileUrlPrefix);
    if (!source.endsWith(QLatin1Char('/')))
        source += QLatin1Char('/');
    // Built reports that hold nothing are no working files to keep.
    const auto dropEmptyReports = [this, &source] {
        // Deletes zero-length working files from the source folder. It is called on both ways out,
        // so a failed export doesn't leave them behind either.
        for (const struct_Report &r : qAsConst(m_reports)) {
            const QFileInfo built(source + r.fileName);
            if (built.isFile() && built.size() == 0)
                QFile::remove(built.filePath());
        }
    };
    bool ok = USBStick.makePathExist(sourceFolder, destinationFolder, checkUSBPresent);
    if (!ok) {
        qWarning().noquote() << "ImportExport_c::exportReports: no folder " + destination;
        dropEmptyReports();
        // Without the folders no report can be written, so every active one is listed as not
        // exported.
        for (int i = 0; i < m_reports.size(); ++i) {
            if (reportActive(i))
                m_ReportsNotExported << m_reports.at(i).fileName;
        }
        emit sig_reportsNotExportedChanged();
        return false;
    }
    for (int i = 0; i < m_reports.size(); ++i) {
        if (!reportActive(i))
            continue;
        const struct_Report &r = m_reports.at(i);
        if (notBuilt.contains(r.fileName)) {
            // Its working file is not this range's report.
            qWarning().noquote() << "ImportExport_c::exportReports: not built " + r.fileName;
            m_ReportsNotExported << r.fileName;
            ok = false;
            continue;
        }
        // A report with its own copy function gets the full target name; the others are appended
        // from the source folder with their header.
        const bool written = r.copy ? r.copy(destination + r.fileName)
                                    : USBStick.appendReport(r.fileName, sourceFolder, destinationFolder,
                                                            r.header ? r.header() : QString(), checkUSBPresent);
        if (!written)
            m_ReportsNotExported << r.fileName;
        // One failure makes the overall result false, but the loop goes on, so the remaining
        // reports are still exported.
        ok = written && ok;
    }
    // The databases: each owner's consistent copy, replacing the earlier one.
    const QString serial = Model.serialNumberStringGet();
    for (const struct_DatabaseCopy &db : qAsConst(m_databases)) {
        const QString copyName = databaseCopyName(db.sourceName, serial);
        // Whole or not at all: made beside the earlier copy, flushed, then
        // renamed over it.
        const QString part = destination + QStringLiteral(".") + copyName + QStringLiteral(".part");
        // Removes a partial copy left by an earlier export. It lies in the destination folder, so
        // the later rename stays within one file system.
        QFile::remove(part);
        bool copied = (!checkUSBPresent || USBStick.isUSBStickPresent()) && db.copyTo && db.copyTo(part);
        if (copied) {
            QFile written(part);
            // Opening for reading and writing keeps the content. The fsync puts the data on the
            // medium before the rename; otherwise a power loss could leave the final name on an
            // incomplete file.
            copied = written.open(QIODevice::ReadWrite) && ::fsync(written.handle()) == 0;
            written.close();
        }
        // The system's rename replaces an existing copy in one step, which QFile::rename would
        // refuse to do.
        copied = copied && ::rename(QFile::encodeName(part).constData(), QFile::encodeName(destination + copyName).constData()) == 0;
        if (!copied)
            QFile::remove(part);
        if (!copied) {
            qWarning().noquote() << "ImportExport_c::exportReports: no copy " + destination + copyName;
            m_ReportsNotExported << copyName;
        }
        ok = copied && ok;
    }
    dropEmptyReports();
    ::sync();
    if (ok)
        qDebug() << "ImportExport_c::exportReports done";
    else
        qWarning().noquote() << "ImportExport_c::exportReports failed, not exported: " + m_ReportsNotExported.join(QStringLiteral(", "));
    // Sent after success as well, because the list was cleared at the start and may have been
    // filled before.
    emit sig_reportsNotExportedChanged();
    return ok;
}

void ImportExport_c::reportsToNvmCommand(const QString &text)
{
    qDebug().noquote() << "ImportExport_c: reports into the NVM [" + text.trimmed() + "]";
    // Extra blanks are dropped and up to two words are used as begin and end. A missing word gives
    // an empty string instead of an invalid access.
    const QStringList days = text.simplified().split(QLatin1Char(' '), QString::SkipEmptyParts);
    QString beginDate = days.value(0);
    QString endDate = days.value(1);
    // Without a begin date both ends become today, so an empty command reports on the current day.
    if (beginDate.isEmpty())
        beginDate = endDate = QDate::currentDate().toString(QStringLiteral("yyyy'-'MM'-'dd"));
    startReportExport(beginDate, endDate, AppPaths.databaseWorkingGet(false),
                      AppPaths.nvmRootFolder() + QStringLiteral("Reports/"));
}

void ImportExport_c::saveCurrentLogs()
{
    const QString source = AppPaths.liveLogsPathGet();
    const QString target = AppPaths.nvmRootFolder() + QStringLiteral("logs/");
    if (!QDir().mkpath(target)) {
        qWarning().noquote() << "ImportExport_c::saveCurrentLogs: cannot make " + target;
        return;
    }
    for (const QString &file : AppPaths_c::systemLogNames()) {
        // A log that doesn't exist yet is skipped without a warning, and a failed copy doesn't
        // keep the others from being saved.
        if (!QFileInfo(source + file).isFile())
            continue;
        // Through a temporary file that replaces the earlier copy at once.
        if (!USBStick.copyFileWRename(file, file, source, target, false))
            qWarning().noquote() << "ImportExport_c::saveCurrentLogs: no copy of " + source + file;
    }
}
