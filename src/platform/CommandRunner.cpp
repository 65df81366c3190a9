#include "CommandRunner.h"

#include "DevelopmentStandIns.h"
#include "PlatformRoot.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

namespace {

QMutex &logMutex()
{
    static QMutex m;
    return m;
}

// Empty until setExitHandler is called, which is why record tests it before the call.
std::function<void(int)> &exitHandler()
{
    static std::function<void(int)> h;
    return h;
}

QString baseName(const QString &program)
{
    return QFileInfo(program).fileName();
}

bool isShell(const QString &name)
{
    return name == QLatin1String("sh") || name == QLatin1String("bash") || name == QLatin1String("dash");
}

// Programs that change the host whatever their arguments.
bool alwaysHostChanging(const QString &name)
{
    static const QStringList names = {
        "chpasswd", "passwd", "reboot", "poweroff", "shutdown", "halt", "init", "telinit",
        "mount", "umount", "kill", "killall", "pkill", "fuser", "i2cdetect", "i2cset",
        "systemctl", "service", "modprobe", "rmmod", "insmod", "udevadm", "ifconfig", "ip",
        "dd", "flash_erase", "fw_setenv", "swapoff", "swapon", "chown", "chmod",
        "amixer", "psplash-write", "sysctl"};
    return names.contains(name) || name.startsWith(QLatin1String("mkfs"));
}

QStringList &fileOnlyScripts()
{
    static QStringList names;
    return names;
}

// Cleaning first resolves ".." in the text: with the root /tmp/r, "/tmp/r/../x" becomes "/tmp/x"
// and is outside. The added slash keeps "/tmp/r2" from passing as a path below "/tmp/r".
bool insideRoot(const QString &path)
{
    const QString root = PlatformRoot::root();
    const QString clean = QDir::cleanPath(path);
    return path.startsWith(QLatin1Char('/')) && (clean == root || clean.startsWith(root + QLatin1Char('/')));
}

// chmod on files of the root alone: a mode, then absolute paths inside it.
bool chmodInsideRoot(const QStringList &arguments)
{
    // Argument 0 is taken as the mode. With an option in front, as in "-R 755 /path", the mode is
    // tested as a path and fails, so such a call is recorded.
    if (arguments.size() < 2)
        return false;
    for (int i = 1; i < arguments.size(); ++i) {
        if (!insideRoot(arguments.at(i)))
            return false;
    }
    return true;
}

bool looksLikeScript(const QString &program)
{
    return program.endsWith(QLatin1String(".sh")) || program.startsWith(QLatin1String("/etc/init.d/"))
        || program.contains(QLatin1String("/etc/init.d/"));
}

// Words of a shell line that make it host-changing.
bool shellLineHostChanging(const QString &line)
{
    // Every word is tested, not only those in command position, so "echo reboot" also counts as
    // host-changing. baseName lets "/sbin/reboot" match as well.
    const QStringList words = line.split(QRegExp(QStringLiteral("[\\s;&|()`]+")), QString::SkipEmptyParts);
    for (const QString &w : words) {
        const QString name = baseName(w);
        // Here date and hwclock count even when they only read the clock, unlike a direct call,
        // where wouldRecord looks at the arguments.
        if (alwaysHostChanging(name) || looksLikeScript(w) || name == QLatin1String("date")
            || name == QLatin1String("hwclock"))
            return true;
    }
    // Writes to system files ("echo 1 > /sys/...", USB bind and unbind).
    return line.contains(QRegExp(QStringLiteral(">\\s*/(sys|proc|dev)/")))
        || line.contains(QLatin1String("/bind")) || line.contains(QLatin1String("/unbind"));
}

// Judges absolute paths only; relative words are skipped, and runWith checks the working folder
// separately. "--file=/etc/x" is judged as "/etc/x".
bool argumentOutsideRoot(const QStringList &arguments)
{
    const QString root = PlatformRoot::root();
    for (const QString &a : arguments) {
        // Options such as --file=/x carry a path after "=".
        QString p = a;
        const int eq = p.indexOf(QLatin1Char('='));
        if (p.startsWith(QLatin1Char('-')) && eq > 0)
            p = p.mid(eq + 1);
        if (!p.startsWith(QLatin1Char('/')))
            continue;
        const QString clean = QDir::cleanPath(p);
        if (clean != root && !clean.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

QString quoteForLog(const QString &a)
{
    if (!a.isEmpty() && !a.contains(QRegExp(QStringLiteral("[\\s'\"\\\\$`]"))))
        return a;
    // Inside single quotes a quote must be closed, escaped and reopened: it's becomes 'it'\''s'.
    // An empty argument is logged as '' so that it stays visible.
    QString q = a;
    q.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

// Zero means that the command would not have ended the program, and record then leaves the exit
// handler alone. Reboot is looked for before restart, so a shell line holding both gives
// ExitReboot.
int exitStatusFor(const QString &program, const QStringList &arguments)
{
    const QString name = baseName(program);
    if (name == QLatin1String("reboot"))
        return CommandRunner::ExitReboot;
    if (isShell(name) && arguments.size() >= 2 && arguments.at(0) == QLatin1String("-c")) {
        const QStringList words = arguments.at(1).split(QRegExp(QStringLiteral("[\\s;&|]+")), QString::SkipEmptyParts);
        if (words.contains(QStringLiteral("reboot")))
            return CommandRunner::ExitReboot;
        if (arguments.at(1).contains(QLatin1String("/etc/init.d/")) && words.contains(QStringLiteral("restart")))
            return CommandRunner::ExitRestart;
    }
    if (program.contains(QLatin1String("/etc/init.d/")) && arguments.contains(QStringLiteral("restart")))
        return CommandRunner::ExitRestart;
    return 0;
}

} // namespace

bool CommandRunner::wouldRecord(const QString &program, const QStringList &arguments)
{
    if (!PlatformRoot::isDevelopment())
        return false;
    const QString name = baseName(program);
    // Must come before the alwaysHostChanging test, whose list also holds chmod and would record
    // even a mode change inside the root.
    if (name == QLatin1String("chmod"))
        return !chmodInsideRoot(arguments);
    if (alwaysHostChanging(name) || looksLikeScript(program))
        return true;
    // Bare date, or a first argument such as "+%s", only prints the time and may run; anything
    // else could set the clock.
    if (name == QLatin1String("date"))
        return !(arguments.isEmpty() || arguments.first().startsWith(QLatin1Char('+')));
    if (name == QLatin1String("hwclock"))
        return !(arguments.isEmpty() || arguments.contains(QStringLiteral("-r"))
                 || arguments.contains(QStringLiteral("--show")));
    if (isShell(name)) {
        if (arguments.size() >= 2 && arguments.at(0) == QLatin1String("-c"))
            return shellLineHostChanging(arguments.at(1));
        // A script file run by the shell: only a declared file-only script
        // of the root, with its paths inside the root.
        if (!arguments.isEmpty() && insideRoot(arguments.first())) {
            // The lock ends with this block. record takes the same non-recursive mutex later, so
            // it must not still be held when wouldRecord returns.
            QMutexLocker lock(&logMutex());
            if (fileOnlyScripts().contains(baseName(arguments.first())))
                return argumentOutsideRoot(arguments);
        }
        // Reached by a shell without arguments, a script outside the root and a script that was
        // not declared: what they would do cannot be told from the command line.
        return true;
    }
    // File commands must stay inside the root.
    return argumentOutsideRoot(arguments);
}

QString CommandRunner::logPath()
{
    return PlatformRoot::path(QStringLiteral("/var/log/display-unit-commands.log"));
}

void CommandRunner::declareFileOnlyScript(const QString &fileName)
{
    QMutexLocker lock(&logMutex());
    if (!fileOnlyScripts().contains(fileName))
        fileOnlyScripts().append(fileName);
}

void CommandRunner::setExitHandler(std::function<void(int)> handler)
{
    exitHandler() = std::move(handler);
}

CommandResult CommandRunner::record(const QString &program, const QStringList &arguments,
                                    const QByteArray &standardInput, const QString &why)
{
    QString line = QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char(' ') + quoteForLog(program);
    for (const QString &a : arguments)
        line += QLatin1Char(' ') + quoteForLog(a);
    if (!standardInput.isEmpty())
        line += QStringLiteral(" <stdin withheld>"); // not even its length: it may be a password
    if (!why.isEmpty())
        line += QStringLiteral(" # ") + why;
    {
        // Held across creating the folder and appending, so that lines from several threads do not
        // mix.
        QMutexLocker lock(&logMutex());
        QDir().mkpath(QFileInfo(logPath()).absolutePath());
        QFile f(logPath());
        if (f.open(QIODevice::Append | QIODevice::WriteOnly))
            f.write(line.toUtf8() + '\n');
    }
    CommandResult r;
    r.recorded = true;
    // The stand-ins (mount table, partition) follow the recorded command;
    // the status is what the real command would have ended with.
    r.exitCode = DevelopmentStandIns::applyRecorded(program, arguments);
    const int status = exitStatusFor(program, arguments);
    if (status != 0 && exitHandler())
        exitHandler()(status);
    return r;
}

CommandResult CommandRunner::run(const QString &program, const QStringList &arguments, int timeoutMs,
                                 const QByteArray &standardInput)
{
    return runWith(QString(), program, arguments, timeoutMs, standardInput);
}

CommandResult CommandRunner::runIn(const QString &workingFolder, const QString &program, const QStringList &arguments,
                                   int timeoutMs)
{
    return runWith(workingFolder, program, arguments, timeoutMs, QByteArray());
}

CommandResult CommandRunner::runWith(const QString &workingFolder, const QString &program, const QStringList &arguments,
                                     int timeoutMs, const QByteArray &standardInput)
{
    CommandResult r;
    // Asked before wouldRecord, so a command answered here is neither logged nor run.
    if (DevelopmentStandIns::answer(program, arguments, r))
        return r;
    // A working folder outside the root is enough to record a command on a development root, since
    // its relative paths would escape argumentOutsideRoot.
    if (wouldRecord(program, arguments)
        || (!workingFolder.isEmpty() && PlatformRoot::isDevelopment() && !insideRoot(workingFolder)))
        return record(program, arguments, standardInput, workingFolder.isEmpty() ? QString() : QStringLiteral("in ") + workingFolder);

    QProcess p;
    if (!workingFolder.isEmpty())
        p.setWorkingDirectory(workingFolder);
    p.start(program, arguments);
    // A timeout of zero or less still limits the start to 30 s, while a negative one lets
    // waitForFinished below wait without limit.
    if (!p.waitForStarted(timeoutMs > 0 ? timeoutMs : 30000))
        return r;
    r.started = true;
    if (!standardInput.isEmpty())
        p.write(standardInput);
    // Closing the channel gives the program end of input once the written bytes are through; one
    // that reads to the end would otherwise wait until the timeout.
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        r.timedOut = true;
        // The second wait, of at most 1 s, lets the killed process be collected before its output
        // is read.
        p.kill();
        p.waitForFinished(1000);
    }
    // A process that crashed or was killed has no exit code of its own and gives -1. Output
    // produced before a timeout is still returned.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.standardOutput = p.readAllStandardOutput();
    r.standardError = p.readAllStandardError();
    return r;
}

CommandResult CommandRunner::runShell(const QString &commandLine, int timeoutMs)
{
    // The line stays one argument after "-c", the form in which wouldRecord and exitStatusFor look
    // into its words.
    return run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commandLine}, timeoutMs);
}

bool CommandRunner::startDetached(const QString &program, const QStringList &arguments)
{
    if (wouldRecord(program, arguments)) {
        // A recorded command reports success to the caller, as if it had been started.
        record(program, arguments, QByteArray(), QStringLiteral("detached"));
        return true;
    }
    return QProcess::startDetached(program, arguments);
}
