#include "TestRoot.h"

#include "CommandRunner.h"
#include "PlatformRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace TestRoot {

QString root()
{
    return PlatformRoot::root();
}

void clear()
{
    QDir dir(root());
    for (const QFileInfo &fi : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (fi.isDir() && !fi.isSymLink())
            QDir(fi.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(fi.absoluteFilePath());
    }
}

bool writeFile(const QString &targetPath, const QByteArray &contents)
{
    const QString path = PlatformRoot::path(targetPath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(contents) == contents.size();
}

QByteArray readFile(const QString &targetPath)
{
    QFile f(PlatformRoot::path(targetPath));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList recordedCommands()
{
    QFile f(CommandRunner::logPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), QString::SkipEmptyParts);
    // Drop the time stamp: "2026-01-01T00:00:00 reboot" -> "reboot".
    for (QString &l : lines)
        l = l.section(QLatin1Char(' '), 1);
    return lines;
}

QStringList recordedTargetCommands()
{
    QStringList lines = recordedCommands();
    for (QString &l : lines)
        l.replace(root(), QString());
    return lines;
}

QString artifactDir()
{
    QString dir = QString::fromLocal8Bit(qgetenv("DU_TEST_ARTIFACTS"));
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/du-test-artifacts");
    QDir().mkpath(dir);
    return dir;
}

QString builtProgram(const QString &relativePath)
{
    return QString::fromLocal8Bit(qgetenv("DU_BINARY_DIR")) + QLatin1Char('/') + relativePath;
}

namespace {
QtMessageHandler s_previousHandler = nullptr;
QMutex s_warningsLock;
QStringList &warnings()
{
    static QStringList kept;
    return kept;
}
void keepWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        QMutexLocker lock(&s_warningsLock);
        warnings() << message;
    }
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}
} // namespace

QStringList capturedWarnings()
{
    QMutexLocker lock(&s_warningsLock);
    return warnings();
}

void clearCapturedWarnings()
{
    QMutexLocker lock(&s_warningsLock);
    warnings().clear();
}

void captureWarnings()
{
    if (!s_previousHandler)
        s_previousHandler = qInstallMessageHandler(keepWarning);
}

void prepare(int argc, char **argv)
{
    Q_UNUSED(argc)
    const QByteArray current = qgetenv("DISPLAY_UNIT_ROOT");
    if (current.isEmpty() || qgetenv("DU_TEST_ROOT_OWNED") != "1") {
        // Give this run a fresh root of its own and start again with it, so
        // that globals constructed before main already see it.
        char tmpl[] = "/tmp/du-test-root-XXXXXX";
        if (!mkdtemp(tmpl)) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        setenv("DU_TEST_ROOT_OWNED", "1", 1);
        // Settings and caches that code opens by the user's own paths stay
        // below the root too: test programs never share (or leave) a file in
        // the home folder.
        PlatformRoot::restartBelow(tmpl, argv);
    }
    // Remove the root when the run ends, unless asked to keep it.
    if (qgetenv("DU_KEEP_TEST_ROOT") != "1") {
        std::atexit([] {
            const QByteArray r = qgetenv("DISPLAY_UNIT_ROOT");
            if (r.startsWith("/tmp/du-test-root-"))
                QDir(QString::fromLocal8Bit(r)).removeRecursively();
        });
    }
}

} // namespace TestRoot
