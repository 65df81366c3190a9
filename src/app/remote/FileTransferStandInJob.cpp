/*
 * Once its console command has run, this takes the session's two start signals away from the
 * worker, copies one small file and reports the outcome through the worker's own completion
 * signal. start() does the copy and then either schedules finish() or, when holding, starts a poll
 * that leads to finish() on an abort or when the file is gone from the drive. Listeners hear the
 * same signal as after a real job.
 */
#include "FileTransferStandInJob.h"

#include "AppPaths.h"
#include "FileTransfer.h"
#include "FileTransferWorker.h"
#include "PlatformRoot.h"
#include "TestMessage.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace {
const QString kFile = QStringLiteral("FileTransferStandIn.txt");
}

FileTransferStandInJob_c::FileTransferStandInJob_c()
{
    m_poll.setInterval(100);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        // The abort is tested first, so when the drive goes too, the result is still the abort
        // code.
        if (FileTransferWorker.aborted())
            finish(FileTransfer_c::FILE_TRANSFER_RESULT_ABORT);
        else if (!QFileInfo::exists(AppPaths.usbMount() + kFile))
            finish(FileTransfer_c::FILE_TRANSFER_RESULT_COPY_ERROR);
    });
    // Switched on, it answers the session's starts in place of the worker's
    // jobs by type (one completion a job).
    disconnect(&FileTransfer, &FileTransfer_c::sig_StartFileTransferExport, &FileTransferWorker, nullptr);
    // A null method drops whatever slots the worker has on this signal, without naming them.
    disconnect(&FileTransfer, &FileTransfer_c::sig_StartFileTransferImport, &FileTransferWorker, nullptr);
    connect(&FileTransfer, &FileTransfer_c::sig_StartFileTransferExport, this, [this](quint8, quint8) { start(true); });
    connect(&FileTransfer, &FileTransfer_c::sig_StartFileTransferImport, this, [this](quint8, quint8) { start(false); });
}

void FileTransferStandInJob_c::registerCommand()
{
    if (!PlatformRoot::isDevelopment())
        return;
    for (const bool hold : {false, true}) {
        quelm::test_message()->registerCommand(hold ? QStringLiteral("^ft stand-in job hold$") : QStringLiteral("^ft stand-in job$"),
                                               [hold](const QString &) {
                                                   // The first command builds the job and so makes its
                                                   // connections once; later commands only change hold.
                                                   static FileTransferStandInJob_c *job = new FileTransferStandInJob_c;
                                                   job->hold = hold;
                                                   qDebug().noquote() << QStringLiteral("ft stand-in job: on%1")
                                                                             .arg(hold ? QStringLiteral(", holding") : QString());
                                               });
    }
}

void FileTransferStandInJob_c::start(bool exporting)
{
    // An abort flag left from an earlier job would end a held job at its first poll.
    FileTransferWorker.clearAbort();
    const QString onDrive = AppPaths.usbMount() + kFile;
    const QString staged = AppPaths.fileTransferFolderLocalRoot() + kFile;
    bool ok;
    if (exporting) {
        QFile f(onDrive);
        ok = f.open(QIODevice::WriteOnly) && f.write("exported by the stand-in job\n") > 0;
    } else {
        QDir().mkpath(AppPaths.fileTransferFolderLocalRoot());
        // QFile::copy does not overwrite, so a staged file from an earlier import would make this
        // one fail.
        QFile::remove(staged);
        ok = QFile::copy(onDrive, staged);
    }
    qDebug().noquote() << QStringLiteral("ft stand-in job: %1 %2").arg(exporting ? "export" : "import", ok ? "copied" : "failed");
    // A failed copy is not held; it goes on to the delayed completion below.
    if (hold && ok) {
        m_poll.start();
        return;
    }
    const quint8 code = ok ? quint8(FileTransfer_c::FILE_TRANSFER_RESULT_SUCCESS) : quint8(FileTransfer_c::FILE_TRANSFER_RESULT_COPY_ERROR);
    QTimer::singleShot(500, this, [this, code] { finish(code); });
}

void FileTransferStandInJob_c::finish(quint8 code)
{
    // Stopped before the signal, so a held job completes once; stopping an idle timer does
    // nothing.
    m_poll.stop();
    emit FileTransferWorker.sig_FT_Complete(code);
}
