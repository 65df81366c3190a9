// The file-transfer worker's NVM export (transfer type 251) of a 100 MB NVM
// root (10 folders of 10 files of 1 MB, half of them compressible), onto the
// development root's stand-in for the gateway's drive, against "tar -czf" of
// the same tree in the same run. Prints both times and their ratio (export /
// tar -czf; the export also copies the archive onto the drive and syncs, so
// somewhat above 1 is the expected figure).
#include "AppPaths.h"
#include "FileTransfer.h"
#include "FileTransferWorker.h"
#include "PlatformRoot.h"
#include "StickStandIn.h"
#include "USB_Manager.h"

#include "BenchQuick.h"
#include "BenchRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {

const int kFolders = benchSize(10, 2);
constexpr int kFiles = 10;
constexpr int kFileBytes = 1024 * 1024;

bool makeTree(const QString &root)
{
    QByteArray text(kFileBytes, '\0');
    QByteArray noise(kFileBytes, '\0');
    quint32 x = 2463534242u;
    for (int i = 0; i < kFileBytes; ++i) {
        text[i] = "recipe settings 0123456789\n"[i % 27];
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        noise[i] = char(x & 0xff);
    }
    for (int f = 0; f < kFolders; ++f) {
        const QString folder = root + QStringLiteral("part%1/").arg(f);
        if (!QDir().mkpath(folder))
            return false;
        for (int n = 0; n < kFiles; ++n) {
            QFile out(folder + QStringLiteral("file%1.bin").arg(n));
            const QByteArray &bytes = (n % 2) ? noise : text;
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!BenchRoot::isOwn())
        return BenchRoot::restartWithOwnRoot("/tmp/du-bench-ftexport-XXXXXX", argv);
    QCoreApplication app(argc, argv);
    BenchRoot::Removal removal;

    const QString nvm = AppPaths.nvmRootFolder();
    if (!makeTree(nvm) || StickStandIn::insert(QString(), true).isEmpty()) {
        std::fprintf(stderr, "could not lay out the tree or the drive\n");
        return 1;
    }
    QProcess::execute(QStringLiteral("sync"), {});

    // The drive check reads the USB manager's mount point.
    USBManager.init();
    quint8 result = 0;
    QObject::connect(&FileTransferWorker, &FileTransferWorker_c::sig_FT_Complete, [&result](quint8 r) { result = r; });
    QElapsedTimer t;
    t.start();
    FileTransferWorker.slot_StartFileTransferExport(FileTransfer_c::FILE_TRANSFER_TYPE_NVM, 0);
    const double ours = double(t.nsecsElapsed()) / 1e6;
    if (result != FileTransfer_c::FILE_TRANSFER_RESULT_SUCCESS
        || !QFile::exists(AppPaths.usbMount() + QStringLiteral("nvmRestorePoint.tar.gz"))) {
        std::fprintf(stderr, "the NVM export failed (result %d)\n", result);
        return 1;
    }

    const QString reference = PlatformRoot::path(QStringLiteral("/reference.tar.gz"));
    t.restart();
    // The same tree: the staging folder the export left is not part of it.
    const int status = QProcess::execute(QStringLiteral("tar"), {QStringLiteral("-czf"), reference, QStringLiteral("--exclude=./FileTransferLocal"),
                                                                 QStringLiteral("--exclude=./tarExcludeFiles"), QStringLiteral("-C"), nvm,
                                                                 QStringLiteral("./")});
    const double tar = double(t.nsecsElapsed()) / 1e6;
    if (status != 0) {
        std::fprintf(stderr, "tar -czf failed\n");
        return 1;
    }
    const double megabytes = double(kFolders) * kFiles * kFileBytes / (1024.0 * 1024.0);
    std::printf("NVM export (251) : %.0f MB in %.1f ms\n", megabytes, ours);
    std::printf("tar -czf         : %.0f MB in %.1f ms\n", megabytes, tar);
    std::printf("ratio %.2f (NVM export time / tar -czf time)\n", ours / tar);
    return 0;
}
