// A 50 MB import (50 files of 1 MB in 5 folders) through the whole file-
// transfer session: the gateway's drive presented through the stick
// stand-in, the session's ticks from START to WAIT stepped at once on the
// machine timers' manual clock, the copy into the staging folder by the
// worker's transferFiles, the drive released and the result acknowledged.
// Against "cp -r" of the same tree from the drive, in the same run. Prints
// both times and their ratio (session / cp; 1.0 would be no overhead).
#include "AppPaths.h"
#include "DateTime.h"
#include "EventManager.h"
#include "FileTransfer.h"
#include "FileTransferWorker.h"
#include "MachineTimer.h"
#include "Model.h"
#include "PlatformRoot.h"
#include "StickStandIn.h"
#include "USB_Manager.h"

#include "BenchRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cstdio>

namespace {

bool makeTree(const QString &root)
{
    QByteArray block(1024 * 1024, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 131 + 7) & 0xff);
    for (int folder = 0; folder < 5; ++folder) {
        const QString dir = root + QStringLiteral("/folder%1").arg(folder);
        if (!QDir().mkpath(dir))
            return false;
        for (int file = 0; file < 10; ++file) {
            QFile out(dir + QStringLiteral("/file%1.bin").arg(file));
            if (!out.open(QIODevice::WriteOnly) || out.write(block) != block.size())
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!BenchRoot::isOwn())
        return BenchRoot::restartWithOwnRoot("/tmp/du-bench-ftsession-XXXXXX", argv);
    QCoreApplication app(argc, argv);
    BenchRoot::Removal removal;
    Model.init();
    AppPaths.init();
    EventManager.init();
    MachineTimer_c::useManualClockForTesting();
    DateTime.runTimeSource = [] { return quint64(MachineTimer_c::nowMs()); };
    USBManager.init();
    FileTransfer.init();
    if (FileTransfer.timer())
        FileTransfer.timer()->stop();

    const QString tree = PlatformRoot::path(QStringLiteral("/bench/tree"));
    QDir().mkpath(PlatformRoot::path(QStringLiteral("/media")));
    if (!makeTree(tree) || StickStandIn::insert(tree, true).isEmpty()) {
        std::fprintf(stderr, "could not make the gateway's drive\n");
        return 1;
    }
    QProcess::execute(QStringLiteral("sync"), {});
    const QString staging = AppPaths.fileTransferFolderLocalRoot() + QStringLiteral("import/");

    // The worker's job: the drive's tree into the staging folder.
    QObject::connect(&FileTransfer, &FileTransfer_c::sig_StartFileTransferImport, [&staging](quint8, quint8) {
        QDir().mkpath(staging);
        const bool failed = FileTransferWorker.transferFiles(staging, AppPaths.usbMount(), false);
        emit FileTransferWorker.sig_FT_Complete(failed ? quint8(FileTransfer_c::FILE_TRANSFER_RESULT_COPY_ERROR)
                                                       : quint8(FileTransfer_c::FILE_TRANSFER_RESULT_SUCCESS));
    });

    QElapsedTimer t;
    t.start();
    FileTransfer.slot_StartImport(FileTransfer_c::FILE_TRANSFER_SESSION_IMPORT, FileTransfer_c::FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA, 0);
    int ticks = 0;
    for (; ticks < 100 && (ticks == 0 || FileTransfer.busy()); ++ticks) {
        const quint8 state = FileTransfer.stateGet();
        MachineTimer_c::advanceForTesting(state == FileTransfer_c::FILE_TRANSFER_STATE_MSD_COPY_WAIT ? 5000 : 1000);
        FileTransfer.slot_TimeEventUpdate();
        if (FileTransfer.stateGet() == FileTransfer_c::FILE_TRANSFER_STATE_SEND_RESULT)
            FileTransfer.acknowledgeTransfer(FileTransfer_c::FILE_TRANSFER_SESSION_IMPORT);
        QCoreApplication::processEvents();
    }
    const double ours = double(t.nsecsElapsed()) / 1e6;
    const qint64 copied = QFileInfo(staging + QStringLiteral("folder4/file9.bin")).size();
    if (FileTransfer.busy() || FileTransfer.getLastResult() != FileTransfer_c::FILE_TRANSFER_RESULT_SUCCESS || copied != 1024 * 1024) {
        std::fprintf(stderr, "the session did not end in success (result %d, %d ticks)\n", FileTransfer.getLastResult(), ticks);
        return 1;
    }

    // The same tree with cp, from the drive's files.
    StickStandIn::insert(tree, true);
    const QString target = PlatformRoot::path(QStringLiteral("/bench/cp"));
    t.restart();
    const int status = QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), AppPaths.usbMount(), target});
    QProcess::execute(QStringLiteral("sync"), {});
    const double cp = double(t.nsecsElapsed()) / 1e6;
    if (status != 0) {
        std::fprintf(stderr, "cp failed\n");
        return 1;
    }
    std::printf("session import : 50 MB in %.1f ms (%d ticks, START to WAIT)\n", ours, ticks);
    std::printf("cp -r (and sync): 50 MB in %.1f ms\n", cp);
    std::printf("ratio %.2f (session time / cp time)\n", ours / cp);
    return 0;
}
