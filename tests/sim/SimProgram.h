#pragma once

// What the simulator programs (boardsim, gatewaysim) share: SIGTERM and
// SIGINT end the event loop (so the line's link is removed), and the trace
// file with the terminal: trace() writes a time-stamped line to the file
// (and to the terminal with --verbose), note() a change that the terminal
// shows once, say() the terminal only (nothing with --quiet).

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QString>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace SimProgram {

inline void quitOnSignals(QCoreApplication &app)
{
    static int quitPipe[2] = {-1, -1};
    if (::pipe(quitPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGTERM, [](int) { [[maybe_unused]] ssize_t n = ::write(quitPipe[1], "q", 1); });
    std::signal(SIGINT, [](int) { [[maybe_unused]] ssize_t n = ::write(quitPipe[1], "q", 1); });
}

class Console
{
public:
    Console(const char *program, bool verbose, bool quiet)
        : m_program(program)
        , m_verbose(verbose)
        , m_quiet(quiet)
    {
    }

    // False (with the reason on standard error) when the file cannot be written.
    bool openTrace(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        m_trace.setFileName(path);
        if (m_trace.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            return true;
        std::fprintf(stderr, "%s: cannot write the trace %s\n", m_program, qPrintable(path));
        return false;
    }

    void say(const QString &line) const
    {
        if (m_quiet)
            return;
        std::printf("%s: %s\n", m_program, qPrintable(line));
        std::fflush(stdout);
    }
    void trace(const QString &line)
    {
        m_trace.write(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz ")).toUtf8() + line.toUtf8() + '\n');
        m_trace.flush();
        if (m_verbose)
            say(line);
    }
    void note(const QString &line)
    {
        trace(line);
        if (!m_verbose)
            say(line);
    }

private:
    const char *m_program;
    bool m_verbose;
    bool m_quiet;
    QFile m_trace;
};

} // namespace SimProgram
