#pragma once

// The log lines of every thread (the link's, a worker's, Qt Quick's render
// and loader threads), kept for a test to read on its own thread.
//   LogCapture::install();                          // in initTestCase
//   LogCapture::count("LARGE length")              // lines containing the text
//   LogCapture::take()                              // the lines so far, forgotten here
//   LogCapture::uninstall();                        // in cleanupTestCase
// Every line is kept and read under one lock; the handler touches nothing
// else of the test. A filter (run under the same lock, on the logging
// thread) may drop a line or keep another text in its place; whatever it
// touches besides the line must be guarded by that lock too (withLock).

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <utility>

namespace LogCapture {

// Which messages also reach the handler installed before.
enum class PassOn { All, AllButDebug, Nothing };

// Keeps the message (true) or drops it (false); may rewrite `line`.
using Filter = std::function<bool(QtMsgType type, const QMessageLogContext &context, QString &line)>;

namespace detail {
struct State
{
    QMutex mutex;
    QStringList lines;
    Filter filter;
    PassOn passOn = PassOn::All;
    QtMessageHandler previous = nullptr;
    bool installed = false;
};

inline State &state()
{
    static State s;
    return s;
}

inline void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    State &s = state();
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&s.mutex);
        QString line = message;
        if (!s.filter || s.filter(type, context, line))
            s.lines << line;
        if (s.passOn == PassOn::All || (s.passOn == PassOn::AllButDebug && type != QtDebugMsg))
            previous = s.previous;
    }
    // Outside the lock: the previous handler may take locks of its own.
    if (previous)
        previous(type, context, message);
}
} // namespace detail

// Starts keeping lines (those kept so far stay). Installed again, it only
// takes the new options.
inline void install(PassOn passOn = PassOn::All, Filter filter = Filter())
{
    detail::State &s = detail::state();
    QMutexLocker lock(&s.mutex);
    s.passOn = passOn;
    s.filter = std::move(filter);
    if (!s.installed) {
        s.installed = true;
        s.previous = qInstallMessageHandler(detail::handler);
    }
}

// The handler installed before is back; the lines kept stay readable.
inline void uninstall()
{
    detail::State &s = detail::state();
    QMutexLocker lock(&s.mutex);
    if (!s.installed)
        return;
    s.installed = false;
    qInstallMessageHandler(s.previous);
    s.previous = nullptr;
    s.filter = Filter();
}

// Runs `f` under the capture's lock: for state a filter shares with the test.
template <typename F>
auto withLock(F &&f) -> decltype(f())
{
    QMutexLocker lock(&detail::state().mutex);
    return f();
}

// A copy of the lines kept so far.
inline QStringList lines()
{
    return withLock([] { return detail::state().lines; });
}

inline int size()
{
    return withLock([] { return int(detail::state().lines.size()); });
}

// Lines containing `text`.
inline int count(const QString &text)
{
    return withLock([&] {
        const QStringList &l = detail::state().lines;
        return int(std::count_if(l.begin(), l.end(), [&](const QString &line) { return line.contains(text); }));
    });
}

// Whether a line contains `text`.
inline bool contains(const QString &text)
{
    return count(text) > 0;
}

inline QStringList startingWith(const QString &prefix)
{
    return withLock([&] {
        QStringList out;
        for (const QString &line : detail::state().lines)
            if (line.startsWith(prefix))
                out << line;
        return out;
    });
}

// The lines so far, forgotten here.
inline QStringList take()
{
    return withLock([] {
        QStringList out;
        out.swap(detail::state().lines);
        return out;
    });
}

inline void clear()
{
    withLock([] { detail::state().lines.clear(); });
}

} // namespace LogCapture
