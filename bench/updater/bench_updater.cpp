// Installation time of a package of tens of megabytes (the updater's whole
// check, then format, unpack and sync, on a development root) against the
// system's "tar -xzf" of the same package into a fresh folder, measured in
// the same run; best of three each. Prints "ratio N" last (updater / tar).
//
//   build/bench/updater/bench_updater [megabytes]

#include "MountTable.h"
#include "PackageKeys.h"
#include "PlatformRoot.h"
#include "Update_Thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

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

    qint64 best = -1;
    for (int i = 0; i < 3; ++i) {
        Update_Thread worker("/media/usb");
        int status = -1;
        QObject::connect(&worker, &Update_Thread::update_complete, [&status](bool failed) { status = failed ? 1 : 0; });
        QElapsedTimer t;
        t.start();
        worker.validate_upgrade(folder + name, "/media/usb/application5_12_3/.boringfile", PackageKeys::key5_12_3());
        worker.update_firmware(name, folder);
        const qint64 ms = t.elapsed();
        if (status != 0) {
            std::fprintf(stderr, "installation failed\n");
            return 1;
        }
        best = best < 0 ? ms : qMin(best, ms);
    }
    std::printf("updater (check, format, unpack, sync): %lld ms\n", best);

    qint64 reference = -1;
    for (int i = 0; i < 3; ++i) {
        QTemporaryDir target;
        QElapsedTimer t;
        t.start();
        if (!run("tar", {"-xzf", package, "-C", target.path()}))
            return 1;
        const qint64 ms = t.elapsed();
        reference = reference < 0 ? ms : qMin(reference, ms);
    }
    std::printf("tar -xzf: %lld ms\n", reference);
    std::printf("ratio %.2f\n", double(best) / double(qMax<qint64>(1, reference)));
    return 0;
}
