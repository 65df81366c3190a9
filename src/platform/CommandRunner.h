#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

struct CommandResult
{
    bool started = false;   // the program ran (false when recorded or refused)
    bool recorded = false;  // written to the command log instead of being run
    bool timedOut = false;
    // For a recorded command: the status the real command would have ended
    // with, as the development stand-ins judge it (0 for most commands).
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;

    // The command ran to the end with exit status 0, or was recorded on a
    // development root (where recording stands for a successful run).
    bool ok() const { return recorded || (started && !timedOut && exitCode == 0); }
};

// The one way the program runs system commands. On the target every command
// runs. Below a development root, commands that would change the host
// (passwords, clock, reboot and restart, mkfs, mount, USB bind, kill, ...) and
// file commands that name a path outside the root are written to the command
// log instead; read-only and in-root commands run for real.
class CommandRunner
{
public:
    enum ExitStatus { ExitRestart = 75, ExitReboot = 76 };

    // Runs program with an argument list (never through a shell). Data given
    // as standard input is never logged.
    static CommandResult run(const QString &program, const QStringList &arguments = {},
                             int timeoutMs = 30000, const QByteArray &standardInput = {});
    // The same, run in a working folder (below a development root it must
    // lie inside the root, or the command is recorded).
    static CommandResult runIn(const QString &workingFolder, const QString &program,
                               const QStringList &arguments = {}, int timeoutMs = 30000);
    // Runs one line through "sh -c". Use only for fixed command texts.
    static CommandResult runShell(const QString &commandLine, int timeoutMs = 30000);
    // Starts a program that outlives the caller.
    static bool startDetached(const QString &program, const QStringList &arguments = {});

    // A script of the program's own that changes nothing but files of its
    // working folder (named by its file name). Below a development root,
    // "sh SCRIPT ARGS..." with such a script runs for real when the script
    // and every path argument lie inside the root.
    static void declareFileOnlyScript(const QString &fileName);

    // Whether the command would be recorded rather than run here.
    static bool wouldRecord(const QString &program, const QStringList &arguments);

    // The command log of the development root.
    static QString logPath();
    // Called after a recorded reboot (ExitReboot) or program restart
    // (ExitRestart) on a development root; the program installs a handler
    // that ends the process with that status.
    static void setExitHandler(std::function<void(int)> handler);

private:
    CommandRunner() = delete;
    static CommandResult runWith(const QString &workingFolder, const QString &program, const QStringList &arguments,
                                 int timeoutMs, const QByteArray &standardInput);
    static CommandResult record(const QString &program, const QStringList &arguments,
                                const QByteArray &standardInput, const QString &why);
};
