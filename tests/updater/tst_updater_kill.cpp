// Power cuts during an automatic installation: the built updater (and the
// commands it runs) killed with SIGKILL at random moments spread over the
// check and the write. The seed is printed; UPDATER_KILL_SEED repeats a run.
// A kill before the format leaves the old tree untouched; no trial leaves
// "success" without the complete new tree; the next run, finding
// "pending", installs the package again.

#include "UpdaterRig.h"

#include "PlatformRoot.h"
#include "TestRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

using namespace UpdaterRig;

namespace {

// The children of a process (our own updater's tar, say), from /proc.
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool numeric = false;
        const qint64 id = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == pid)
            children << id;
    }
    return children;
}

// Stops the updater where it stands, then kills its commands and itself,
// as a power cut would.
void powerCut(qint64 pid)
{
    ::kill(pid_t(pid), SIGSTOP);
    for (const qint64 child : childrenOf(pid))
        ::kill(pid_t(child), SIGKILL);
    ::kill(pid_t(pid), SIGKILL);
}

QString phaseOf(const QStringList &commands)
{
    if (commands.filter("umount /mnt").size())
        return "after the write";
    if (commands.filter("mount -t ext4").size())
        return "writing";
    if (commands.filter("mkfs").size())
        return "formatted";
    if (commands.filter("fuser").size())
        return "stopping users";
    return "checking";
}

} // namespace

class TestUpdaterKill : public QObject
{
    Q_OBJECT

    QString m_package;
    QMap<QString, QString> m_newTree;

    QTemporaryDir m_built; // the package folder as the builder made it, once

    void prepare()
    {
        freshRoot();
        mountStick();
        const QString stickFolder = PlatformRoot::path("/media/usb/application5_12_3");
        if (m_package.isEmpty()) {
            m_package = makePackage("good", "application5_12_3", {"--size", QString::number(16 * 1024 * 1024), "--files", "16"});
            QVERIFY(!m_package.isEmpty());
            QCOMPARE(QProcess::execute("cp", {"-a", stickFolder, m_built.path()}), 0);
        } else {
            // The same package on every fresh stick: building it again would
            // only repeat the builder's work.
            QCOMPARE(QProcess::execute("cp", {"-a", m_built.path() + "/application5_12_3", PlatformRoot::path("/media/usb/")}), 0);
            QVERIFY(QFileInfo::exists(m_package));
        }
        installOldTree();
        writeResult("pending");
    }

private slots:
    void killTrials()
    {
        const QByteArray fixed = qgetenv("UPDATER_KILL_SEED");
        const quint32 seed = fixed.isEmpty() ? QRandomGenerator::global()->generate() : fixed.toUInt();
        qInfo("kill trials with seed %u (UPDATER_KILL_SEED=%u repeats them)", seed, seed);
        QRandomGenerator random(seed);

        // One whole run first: how long checking and writing take here.
        prepare();
        m_newTree = packageTree(m_package);
        QVERIFY(!m_newTree.isEmpty());
        const auto oldTree = snapshot(PlatformRoot::path("/mnt"));
        QElapsedTimer clock;
        clock.start();
        runUpdater({}, [](const Run &) { return UpdaterRig::result() == "success"; });
        const int span = int(clock.elapsed());
        QCOMPARE(snapshot(PlatformRoot::path("/mnt")), m_newTree);
        qInfo("a whole installation takes about %d ms", span);

        QMap<QString, int> phases;
        const int trials = 10;
        for (int trial = 0; trial < trials; ++trial) {
            prepare();
            QCOMPARE(snapshot(PlatformRoot::path("/mnt")), oldTree);
            // Spread over the run: from start-up to past the write.
            const int at = int(random.bounded(span + 200));
            QProcess p;
            p.start(updaterProgram());
            QVERIFY(p.waitForStarted());
            QTest::qWait(at);
            if (p.state() != QProcess::NotRunning)
                powerCut(p.processId());
            p.waitForFinished(5000);
            const QStringList cmds = commands();
            const QString phase = phaseOf(cmds);
            phases[phase]++;
            const QByteArray word = result();
            qInfo("trial %d: cut at %d ms, %s, result \"%s\"", trial, at, qPrintable(phase), word.constData());
            QVERIFY2(word == "pending" || word == "success" || word == "error", word.constData());
            if (cmds.filter("mkfs").isEmpty())
                QCOMPARE(snapshot(PlatformRoot::path("/mnt")), oldTree);
            if (word == "success")
                QCOMPARE(snapshot(PlatformRoot::path("/mnt")), m_newTree);
            if (word == "pending") {
                // The start script runs the updater again: it installs anew.
                const Run again = runUpdater();
                QCOMPARE(again.status, 0);
                QCOMPARE(result(), QByteArray("success"));
                QCOMPARE(snapshot(PlatformRoot::path("/mnt")), m_newTree);
            }
        }
        for (auto it = phases.cbegin(); it != phases.cend(); ++it)
            qInfo("%d trials cut while %s", it.value(), qPrintable(it.key()));
    }

    // The stick pulled while tar unpacks: the package is cut the moment the
    // partition is mounted for the write. The run must not say "success"
    // unless tar had the whole package.
    void stickPulledDuringUnpack()
    {
        prepare();
        m_newTree = packageTree(m_package);
        QProcess p;
        p.start(updaterProgram());
        QVERIFY(p.waitForStarted());
        QElapsedTimer clock;
        clock.start();
        bool cut = false;
        while (p.state() != QProcess::NotRunning && clock.elapsed() < 60000 && result() == "pending") {
            if (!cut && commands().filter("mount -t ext4").size()) {
                QFile f(m_package);
                QVERIFY(f.resize(f.size() / 2));
                cut = true;
            }
            p.waitForFinished(1);
        }
        // An error leaves the window waiting for the user.
        p.terminate();
        p.waitForFinished(5000);
        QVERIFY(cut);
        const QByteArray word = result();
        qInfo("result after the pull: \"%s\"", word.constData());
        if (word == "success")
            QCOMPARE(snapshot(PlatformRoot::path("/mnt")), m_newTree);
        else
            QCOMPARE(word, QByteArray("error"));
    }
};

DU_TEST_MAIN(TestUpdaterKill)
#include "tst_updater_kill.moc"
