// Installation time of a package of tens of megabytes (the updater's whole
// check, then format, unpack and sync, on a development root, where the
// format is recorded, not run) against the system's "tar -xzf" of the same
// package into an empty folder followed by "sync", in alternating passes
// (AlternatingPasses). Both start on an empty folder and a synced disk.
// Prints each pass, min / median / max of both and "ratio N" last (the
// median of the per-pass ratios, updater / tar + sync).
//
//   build/bench/updater/bench_updater [megabytes] [passes]

#include "MountTable.h"
#include "PackageKeys.h"
#include "PlatformRoot.h"
#include "Update_Thread.h"

#include "AlternatingPasses.h"
#include "BenchQuick.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

#include <unistd.h>

namespace {

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int megabytes = argc > 1 ? QByteArray(argv[1]).toInt() : 40;
    QTemporaryDir root;
    PlatformRoot::setRootForTesting(root.path());
    const QString source = QStringLiteral(DU_SOURCE_DIR);
    if (!run(source + "/tools/makeroot", {root.path()}))
        return 1;
    // Room for the package: 4 GiB declared.
    QFile size(PlatformRoot::path("/sys/class/block/mmcblk3p4/size"));
    size.open(QIODevice::WriteOnly);
    size.write("8388608\n");
    size.close();
    if (!run(QFileInfo::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3", {source + "/tests/updater/make_package.py", "--out", PlatformRoot::path("/media/usb"),
                         "--size", QString::number(qint64(megabytes) * 1024 * 1024), "--files", "60"}))
        return 1;
    MountTable::write({{"/dev/sda1", "/media/usb", "vfat", "rw"}});
    const QString folder = "/media/usb/application5_12_3/release/";
    const QString name = "application5_12_3.tar.gz";
    const QString package = PlatformRoot::path(folder + name);
    std::printf("package: %lld bytes\n", QFileInfo(package).size());

    const int passes = argc > 2 ? QByteArray(argv[2]).toInt() : benchSize(6, 2);
    // The formatted partition is empty: so is the folder it is unpacked in.
    const auto emptied = [](const QString &folder) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        ::sync();
    };
    const QString unpacked = PlatformRoot::path(Update_Thread::UnpackFolder);
    const QString reference = root.path() + "/reference";
    AlternatingPasses timed;
    const bool ok = timed.run(
        passes,
        [&](double *ms) {
            emptied(unpacked);
            Update_Thread worker("/media/usb");
            int status = -1;
            QObject::connect(&worker, &Update_Thread::update_complete, [&status](bool failed) { status = failed ? 1 : 0; });
            QElapsedTimer t;
            t.start();
            worker.validate_upgrade(folder + name, "/media/usb/application5_12_3/.boringfile", PackageKeys::key5_12_3());
            worker.update_firmware(name, folder);
            *ms = double(t.nsecsElapsed()) / 1e6;
            if (status != 0)
                std::fprintf(stderr, "installation failed\n");
            return status == 0;
        },
        [&](double *ms) {
            emptied(reference);
            QElapsedTimer t;
            t.start();
            const bool done = run("tar", {"-xzf", package, "-C", reference}) && run("sync", {});
            *ms = double(t.nsecsElapsed()) / 1e6;
            return done;
        });
    QDir(unpacked).removeRecursively();
    QDir(reference).removeRecursively();
    if (!ok)
        return 1;
    timed.print("updater (check, format, unpack, sync)", "tar -xzf + sync");
    return 0;
}
