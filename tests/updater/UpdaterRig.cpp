/*
 * Lays out a development root as a device awaiting an update, runs the built updater on it as a
 * separate process and reads back what it left. freshRoot() comes first, since it clears the root;
 * mountStick(), makePackage(), installOldTree() and writeResult() then add what a case needs.
 * After runUpdater(), a snapshot() of the partition is compared with packageTree() of the package
 * or with an earlier snapshot. The steps share their state through files below the root.
 */
#include "UpdaterRig.h"

#include "MountTable.h"
#include "PlatformRoot.h"
#include "TestRoot.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <unistd.h>

namespace UpdaterRig {

QString builder()
{
    return QString::fromLocal8Bit(qgetenv("DU_SOURCE_DIR")) + QStringLiteral("/tests/updater/make_package.py");
}

QString updaterProgram()
{
    return TestRoot::builtProgram(QStringLiteral("src/updater/AppRenew_5_12"));
}

namespace {

QString python()
{
    // Debian's interpreter: version managers' shims cost a second a start.
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
}

// One file's bytes and permissions. Not QFile::copy: that syncs every copy
// to disk (fdatasync), some 1,400 a program, which a busy shared disk makes
// last minutes; a test root needs no durability.
bool copyFile(const QString &from, const QString &to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = in.readAll();
    // A short write counts as failure and skips the permissions, which carry the execute bits.
    return out.write(bytes) == bytes.size() && out.setPermissions(in.permissions());
}

// Descends into real folders only, so a link cycle cannot recurse forever. A link to a file
// arrives as a plain file with that file's bytes; a dangling link, or one to a folder, makes the
// result false.
bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    bool ok = true;
    for (const QFileInfo &fi : QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir() && !fi.isSymLink())
            ok = copyTree(fi.absoluteFilePath(), target) && ok;
        else
            ok = copyFile(fi.absoluteFilePath(), target) && ok;
    }
    return ok;
}

} // namespace

void freshRoot()
{
    // tools/makeroot once per test program; every test starts from a copy.
    static QTemporaryDir laidOut;
    // Set only after both checks: QVERIFY and QCOMPARE return from this function on failure, so
    // the next call runs makeroot again.
    static bool made = false;
    if (!made) {
        QProcess makeroot;
        makeroot.start(QString::fromLocal8Bit(qgetenv("DU_SOURCE_DIR")) + QStringLiteral("/tools/makeroot"), {laidOut.path()});
        QVERIFY(makeroot.waitForFinished(60000));
        QCOMPARE(makeroot.exitCode(), 0);
        made = true;
    }
    // copyTree() overwrites but removes nothing, so files of the previous test would survive
    // without this.
    TestRoot::clear();
    QVERIFY(copyTree(laidOut.path(), TestRoot::root()));
}

QString makePackage(const QString &variant, const QString &folder, const QStringList &extra, const QString &under)
{
    QProcess p;
    p.start(python(), QStringList{builder(), QStringLiteral("--out"), PlatformRoot::path(under),
                                                   QStringLiteral("--folder"), folder, QStringLiteral("--variant"), variant}
                                           + extra);
    // waitForFinished() is also false when the interpreter did not start. Each failure gives an
    // empty string, which callers test for.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        qWarning() << "package builder failed:" << p.readAllStandardError();
        return QString();
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

void mountStick()
{
    TestRoot::writeFile(QStringLiteral("/dev/sda1"), QByteArray());
    QDir().mkpath(PlatformRoot::path(QStringLiteral("/media/usb")));
    // Entries already in the table are kept; the stick is added behind them.
    QList<MountTable::Entry> table = MountTable::entries();
    table.append({QStringLiteral("/dev/sda1"), QStringLiteral("/media/usb"), QStringLiteral("vfat"), QStringLiteral("rw")});
    MountTable::write(table);
}

void installOldTree()
{
    TestRoot::writeFile(QStringLiteral("/mnt/bin/app"), "#!/bin/sh\necho old application\n");
    TestRoot::writeFile(QStringLiteral("/mnt/version.txt"), "5.12.2\n");
    TestRoot::writeFile(QStringLiteral("/mnt/data/settings.ini"), "[Old]\nKept=1\n");
}

// Keys are relative and sorted, so trees below different folders compare equal whatever order the
// disk lists them in. Permissions and times are not recorded.
QMap<QString, QString> snapshot(const QString &realFolder)
{
    QMap<QString, QString> tree;
    QDirIterator it(realFolder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo fi(path);
        const QString rel = QDir(realFolder).relativeFilePath(path);
        // Asked before isDir(), which follows links and would record a link to a folder as "/".
        if (fi.isSymLink()) {
            // The stored target, not its resolution.
            char buffer[4096];
            // readlink() writes no terminating zero and returns -1 on failure, hence the explicit
            // length, held at 0 or above.
            const ssize_t n = readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
            tree[rel] = QStringLiteral("-> ") + QString::fromLocal8Bit(buffer, int(qMax<ssize_t>(0, n)));
        } else if (fi.isDir()) {
            tree[rel] = QStringLiteral("/");
        } else {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            tree[rel] = QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex());
        }
    }
    return tree;
}

QMap<QString, QString> packageTree(const QString &packageRealPath)
{
    QTemporaryDir dir;
    QProcess tar;
    tar.start(QStringLiteral("tar"), {QStringLiteral("-xzf"), packageRealPath, QStringLiteral("-C"), dir.path()});
    if (!tar.waitForFinished(120000) || tar.exitCode() != 0)
        return {};
    // The snapshot is complete before dir goes out of scope and deletes the unpacked files.
    return snapshot(dir.path());
}

QStringList commands()
{
    return TestRoot::recordedTargetCommands();
}

void writeResult(const QByteArray &bytes)
{
    TestRoot::writeFile(QStringLiteral("/opt/Quelm/nvm/remoteUpdateResult.cmd"), bytes);
}

QByteArray result()
{
    return TestRoot::readFile(QStringLiteral("/opt/Quelm/nvm/remoteUpdateResult.cmd"));
}

bool resultExists()
{
    return QFileInfo::exists(PlatformRoot::path(QStringLiteral("/opt/Quelm/nvm/remoteUpdateResult.cmd")));
}

void setPartitionSize(qint64 bytes)
{
    // The kernel gives this size in 512-byte sectors: 4 MiB is written as 8192.
    TestRoot::writeFile(QStringLiteral("/sys/class/block/mmcblk3p4/size"), QByteArray::number(bytes / 512) + '\n');
}

Run runUpdater(const QStringList &args, std::function<bool(const Run &)> stopWhen, int timeoutMs,
               const QProcessEnvironment &environment)
{
    Run run;
    QProcess p;
    if (!environment.isEmpty())
        p.setProcessEnvironment(environment);
    p.start(updaterProgram(), args);
    if (!p.waitForStarted(10000))
        return run;
    QElapsedTimer clock;
    clock.start();
    // The wait is both the polling interval and the end test; reading on each round lets stopWhen
    // see the log so far.
    while (!p.waitForFinished(25)) {
        run.log += QString::fromLocal8Bit(p.readAllStandardError());
        run.out += QString::fromLocal8Bit(p.readAllStandardOutput());
        if ((stopWhen && stopWhen(run)) || clock.elapsed() > timeoutMs) {
            run.stopped = true;
            p.terminate();
            if (!p.waitForFinished(5000)) {
                p.kill();
                p.waitForFinished(5000);
            }
            break;
        }
    }
    // Collects what arrived after the last poll, or everything when the run ended within the first
    // 25 ms.
    run.log += QString::fromLocal8Bit(p.readAllStandardError());
    run.out += QString::fromLocal8Bit(p.readAllStandardOutput());
    // After a crash exitCode() means nothing, so status stays -1, as for a stopped run.
    if (!run.stopped && p.exitStatus() == QProcess::NormalExit)
        run.status = p.exitCode();
    return run;
}

} // namespace UpdaterRig
