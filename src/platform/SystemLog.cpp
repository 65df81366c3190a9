/*
 * Sends each log entry to one of three places, tried in this order: a capture callback, syslog, or
 * a file below a development root. All calls share one LogState under its mutex, so entries from
 * several threads do not mix. Calling open() first is optional: without it the identity is "app"
 * and write() opens the log itself.
 */
#include "SystemLog.h"

#include "PlatformRoot.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <syslog.h>
#include <unistd.h>

namespace {

struct LogState
{
    QMutex mutex;
    SystemLog::Capture capture;
    QByteArray identity = "app";
    bool opened = false;
    QFile file;
};

LogState &state()
{
    static LogState *s = new LogState; // outlives every static destructor that logs
    return *s;
}

} // namespace

void SystemLog::open(const QByteArray &identity)
{
    LogState &s = state();
    QMutexLocker lock(&s.mutex);
    s.identity = identity;
    if (!PlatformRoot::isDevelopment()) {
        // openlog keeps the pointer: the identity lives in the state object.
        openlog(s.identity.constData(), LOG_PID | LOG_CONS | LOG_NDELAY, LOG_USER);
    }
    s.opened = true;
}

void SystemLog::write(int priority, const QByteArray &entry)
{
    LogState &s = state();
    QMutexLocker lock(&s.mutex);
    // The callback runs with the mutex held, and QMutex is not recursive by default: a capture
    // must not call SystemLog itself.
    if (s.capture) {
        s.capture(priority, entry);
        return;
    }
    if (!PlatformRoot::isDevelopment()) {
        if (!s.opened) {
            openlog(s.identity.constData(), LOG_PID | LOG_CONS | LOG_NDELAY, LOG_USER);
            s.opened = true;
        }
        // The fixed "%s" keeps percent signs in an entry from being read as a format.
        syslog(LOG_USER | priority, "%s", entry.constData());
        return;
    }
    if (!s.file.isOpen()) {
        const QString path = PlatformRoot::path(QStringLiteral("/var/log/messages"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        s.file.setFileName(path);
        // On failure this entry is dropped; the file stays closed, so the next one tries again.
        if (!s.file.open(QIODevice::Append | QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
    }
    const QByteArray line = QDateTime::currentDateTime().toString(QStringLiteral("MMM d HH:mm:ss")).toLatin1()
        + " <" + QByteArray::number(priority) + "> " + s.identity + '[' + QByteArray::number(getpid())
        + "]: " + entry + '\n';
    s.file.write(line);
}

void SystemLog::setCapture(Capture capture)
{
    LogState &s = state();
    QMutexLocker lock(&s.mutex);
    s.capture = std::move(capture);
}
