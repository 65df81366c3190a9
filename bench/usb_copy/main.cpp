// Copies a 200 MB folder tree (20 folders of 10 files of 1 MB) onto a stick
// of the development root's stand-in with USB_IO_c::copyDirRecursive, and
// the same tree with "cp -r" followed by "sync", in alternating passes
// (AlternatingPasses). Prints each pass, min / median / max of both and the
// median ratio (copyDirRecursive / cp -r + sync; 1.0 would be no overhead).
// The page cache is not dropped: both copies read a tree the first write
// left there. Before each timed copy the earlier copy is removed and the
// disk synced, so neither inherits the other's writes. copyDirRecursive
// writes each file under a hidden name and renames it once whole (a pulled
// stick never holds half a file under the real name), and flushes the
// stick once, checked, when the tree is copied.
//
//   build/bench/usb_copy/bench_usb_copy [passes]
#include "AppPaths.h"
#include "PlatformRoot.h"
#include "StickStandIn.h"
#include "USB_IO.h"

#include "AlternatingPasses.h"
#include "BenchQuick.h"
#include "BenchRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {

const int kFolders = benchSize(20, 4);
constexpr int kFiles = 10;
constexpr int kFileBytes = 1024 * 1024;

bool makeTree(const QString &root)
{
    QByteArray block(kFileBytes, '\0');
    for (int i = 0; i < kFileBytes; ++i)
        block[i] = char((i * 131 + 7) & 0xff);
    for (int f = 0; f < kFolders; ++f) {
        const QString folder = root + QStringLiteral("/level%1/sub%2").arg(f % 4).arg(f);
        if (!QDir().mkpath(folder))
            return false;
        for (int n = 0; n < kFiles; ++n) {
            QFile out(folder + QStringLiteral("/file%1.bin").arg(n));
            if (!out.open(QIODevice::WriteOnly) || out.write(block) != block.size())
                return false;
        }
    }
    // Every level holds a file of its own (a level without one fails the copy).
    for (int l = 0; l < 4; ++l) {
        QFile out(root + QStringLiteral("/level%1/index.txt").arg(l));
        if (!out.open(QIODevice::WriteOnly) || out.write("index\n") != 6)
            return false;
    }
    QFile top(root + QStringLiteral("/top.txt"));
    return top.open(QIODevice::WriteOnly) && top.write("top\n") == 4;
}

} // namespace

int main(int argc, char **argv)
{
    if (!BenchRoot::isOwn())
        return BenchRoot::restartWithOwnRoot("/tmp/du-bench-usbcopy-XXXXXX", argv);
    QCoreApplication app(argc, argv);
    BenchRoot::Removal removal;

    const QString source = PlatformRoot::path(QStringLiteral("/tree"));
    if (!makeTree(source) || StickStandIn::insert().isEmpty()) {
        std::fprintf(stderr, "could not lay out the tree or the stick\n");
        return 1;
    }
    const QString stick = AppPaths.usbMount();
    // The tree's own writes reach the disk before either copy is timed.
    QProcess::execute(QStringLiteral("sync"), {});

    const int passes = argc > 1 ? QByteArray(argv[1]).toInt() : benchSize(6, 2);
    const auto fresh = [](const QString &folder) {
        QDir(folder).removeRecursively();
        QProcess::execute(QStringLiteral("sync"), {});
    };
    const QString ourCopy = stick + QStringLiteral("copy");
    const QString cpCopy = stick + QStringLiteral("cp");
    AlternatingPasses timed;
    const bool ok = timed.run(
        passes,
        [&](double *ms) {
            fresh(ourCopy);
            QElapsedTimer t;
            t.start();
            const bool copied = USBStick.copyDirRecursive(source, ourCopy);
            *ms = double(t.nsecsElapsed()) / 1e6;
            if (!copied)
                std::fprintf(stderr, "copyDirRecursive failed\n");
            return copied;
        },
        [&](double *ms) {
            fresh(cpCopy);
            QElapsedTimer t;
            t.start();
            const int status = QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), source, cpCopy});
            const int synced = QProcess::execute(QStringLiteral("sync"), {});
            *ms = double(t.nsecsElapsed()) / 1e6;
            if (status != 0 || synced != 0)
                std::fprintf(stderr, "cp -r or sync failed\n");
            return status == 0 && synced == 0;
        });
    fresh(ourCopy);
    fresh(cpCopy);
    if (!ok)
        return 1;
    const double megabytes = double(kFolders) * kFiles * kFileBytes / (1024.0 * 1024.0);
    std::printf("tree: %.0f MB in %d files\n", megabytes, kFolders * kFiles + 5);
    timed.print("copyDirRecursive", "cp -r + sync");
    return 0;
}
