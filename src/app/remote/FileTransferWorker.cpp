/*
 * Defines the worker's constants, its one global object and the parts that tie it to its thread.
 * taskInit() connects the start signals of the session and the scheduler to the worker's slots,
 * abort() raises the flag that jobs check, and runInGuiThread() carries calls back to the
 * application's thread. The global is built before main, so its constructor must not need an
 * application object.
 */
#include "FileTransferWorker.h"

#include "FileTransfer.h"
#include "QuelmLogging.h"
#include "Scheduler.h"

#include <QDebug>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMetaObject>
#include <QThread>

#include <cstdio>

const QString FileTransferWorker_c::RESULT_FILE = QStringLiteral("remoteUpdateResult.cmd");
const QString FileTransferWorker_c::TAR_EXCLUDE_FILE = QStringLiteral("tarExcludeFiles");
const QStringList FileTransferWorker_c::IMAGE_FILTERS = {QStringLiteral("*.gif"), QStringLiteral("*.png"), QStringLiteral("*.jpg"),
                                                         QStringLiteral("*.jpeg"), QStringLiteral("*.bmp")};
const QStringList FileTransferWorker_c::VIDEO_FILTERS = {
    QStringLiteral("*.mov"), QStringLiteral("*.MOV"), QStringLiteral("*.avi"), QStringLiteral("*.AVI"),
    QStringLiteral("*.wmv"), QStringLiteral("*.WMV"), QStringLiteral("*.mp4"), QStringLiteral("*.MP4"),
    QStringLiteral("*.mpg"), QStringLiteral("*.MPG"), QStringLiteral("*.mpeg"), QStringLiteral("*.MPEG")};

// After the constants above: the constructor reads the result file.
FileTransferWorker_c FileTransferWorker;

FileTransferWorker_c::FileTransferWorker_c(QObject *parent) : QObject(parent)
{
    m_Abort.store(false);
    readRemoteSoftwareUpdateResult();
}

FileTransferWorker_c::~FileTransferWorker_c() = default;

void FileTransferWorker_c::abort()
{
    qDebug() << "FileTransferWorker_c::abort()";
    m_Abort.store(true);
}

// Meant to run once: the connections are not unique, so a second call would start each job twice.
void FileTransferWorker_c::taskInit()
{
    // Automatic connections: the senders live in the GUI thread, so the
    // jobs arrive queued here.
    connect(&FileTransfer, &FileTransfer_c::sig_StartFileTransferImport, this, &FileTransferWorker_c::slot_StartFileTransferImport);
    connect(&FileTransfer, &FileTransfer_c::sig_StartFileTransferExport, this, &FileTransferWorker_c::slot_StartFileTransferExport);
    connect(&Scheduler, &Scheduler_c::sig_ScheduleSoftwareUpdateNow, this, &FileTransferWorker_c::slot_ScheduleSoftwareUpdateNow);
    connect(&Scheduler, &Scheduler_c::sig_ScheduleConfigurationUpdateNow, this,
            &FileTransferWorker_c::slot_ScheduleConfigurationUpdateNow);
}

void FileTransferWorker_c::taskClose()
{
    if (QLibraryInfo::isDebugBuild()) {
        std::printf("Closing FileTransfer Worker Task \n");
        std::fflush(stdout);
    }
    emit finished();
}

void FileTransferWorker_c::runInGuiThread(std::function<void()> call, bool wait)
{
    QCoreApplication *app = QCoreApplication::instance();
    // Called from the GUI thread, a blocking call would wait for itself, so it runs directly. The
    // same happens while there is no application object to queue to.
    if (!app || QThread::currentThread() == app->thread()) {
        call();
        return;
    }
    // Without wait the function runs after this one has returned, so it must not refer to the
    // caller's locals.
    QMetaObject::invokeMethod(app, std::move(call), wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}
