// Copies one 200 MB file with the file-transfer worker's blockCopy (131,072-
// byte blocks, a progress signal a block, one sync() at the end) and the same
// file with "cp" followed by "sync", in the same run, on the development
// root's disk. Prints both times and their ratio (blockCopy / cp; 1.0 would
// be no overhead). The page cache is not dropped: both copies read a file the
// first write left there.
#include "FileTransferWorker.h"
#include "PlatformRoot.h"

#include "BenchQuick.h"
#include "BenchRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {

const qint64 kBytes = qint64(benchSize(200, 8)) * 1024 * 1024;

bool makeFile(const QString &path)
{
    QByteArray block(1024 * 1024, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 131 + 7) & 0xff);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (qint64 done = 0; done < kBytes; done += block.size()) {
        if (out.write(block) != block.size())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!BenchRoot::isOwn())
        return BenchRoot::restartWithOwnRoot("/tmp/du-bench-ftcopy-XXXXXX", argv);
    QCoreApplication app(argc, argv);
    BenchRoot::Removal removal;

    const QString folder = PlatformRoot::path(QStringLiteral("/bench/"));
    const QString source = folder + QStringLiteral("source.bin");
    if (!QDir().mkpath(folder) || !makeFile(source)) {
        std::fprintf(stderr, "could not write the source file\n");
        return 1;
    }
    QProcess::execute(QStringLiteral("sync"), {});

    qint64 progressSignals = 0;
    QObject::connect(&FileTransferWorker, &FileTransferWorker_c::sig_BlockCopyProgress, [&progressSignals](qint64, qint64) { ++progressSignals; });
    QElapsedTimer t;
    t.start();
    const quint64 written = FileTransferWorker.blockCopy(source, folder + QStringLiteral("block.bin"), FileTransferWorker_c::BLOCK_SIZE);
    const double ours = double(t.nsecsElapsed()) / 1e6;
    if (written != quint64(kBytes)) {
        std::fprintf(stderr, "blockCopy wrote %llu bytes\n", static_cast<unsigned long long>(written));
        return 1;
    }

    t.restart();
    const int status = QProcess::execute(QStringLiteral("cp"), {source, folder + QStringLiteral("cp.bin")});
    QProcess::execute(QStringLiteral("sync"), {});
    const double cp = double(t.nsecsElapsed()) / 1e6;
    if (status != 0) {
        std::fprintf(stderr, "cp failed\n");
        return 1;
    }
    std::printf("blockCopy       : 200 MB in %.1f ms (%lld progress signals)\n", ours, progressSignals);
    std::printf("cp (and sync)   : 200 MB in %.1f ms\n", cp);
    std::printf("ratio %.2f (blockCopy time / cp time)\n", ours / cp);
    return 0;
}
