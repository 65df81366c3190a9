/*
 * Translates between target paths and real paths by adding or removing one root prefix. The root
 * is read from the environment at first use and then cached under a mutex; an empty root makes
 * both translations return their input.
 */
#include "PlatformRoot.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

QMutex &rootMutex()
{
    static QMutex m;
    return m;
}

QString &cachedRoot()
{
    static QString r;
    return r;
}

bool &rootKnown()
{
    static bool known = false;
    return known;
}

QString normalise(QString r)
{
    // An unset variable and "/" both mean no root.
    if (r.isEmpty() || r == QLatin1String("/"))
        return QString();
    r = QDir::cleanPath(QDir(r).absolutePath());
    return r == QLatin1String("/") ? QString() : r;
}

} // namespace

QString PlatformRoot::root()
{
    QMutexLocker lock(&rootMutex());
    if (!rootKnown()) {
        cachedRoot() = normalise(QString::fromLocal8Bit(qgetenv("DISPLAY_UNIT_ROOT")));
        rootKnown() = true;
    }
    return cachedRoot();
}

bool PlatformRoot::isDevelopment()
{
    return !root().isEmpty();
}

QString PlatformRoot::path(const QString &targetPath)
{
    if (!targetPath.startsWith(QLatin1Char('/')))
        return targetPath;
    const QString r = root();
    if (r.isEmpty())
        return targetPath;
    // Makes path() harmless to repeat. The added "/" keeps "/r2/x" from passing as a path below
    // "/r".
    if (targetPath.startsWith(r + QLatin1Char('/')) || targetPath == r)
        return targetPath; // already resolved
    return r + targetPath;
}

QString PlatformRoot::targetPath(const QString &realPath)
{
    const QString r = root();
    if (r.isEmpty() || !realPath.startsWith(r + QLatin1Char('/')))
        return realPath;
    return realPath.mid(r.size());
}

void PlatformRoot::setRootForTesting(const QString &newRoot)
{
    QMutexLocker lock(&rootMutex());
    cachedRoot() = normalise(newRoot);
    rootKnown() = true;
    // Keeps the environment in step for child processes. It uses the cache directly, because
    // root() would lock the same mutex again and hang.
    qputenv("DISPLAY_UNIT_ROOT", cachedRoot().toLocal8Bit());
}

void PlatformRoot::restartBelow(const char *root, char **argv)
{
    const std::string base(root);
    // Set before execv(), which passes the current environment on.
    setenv("DISPLAY_UNIT_ROOT", root, 1);
    setenv("XDG_CONFIG_HOME", (base + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (base + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (base + "/.cache").c_str(), 1);
    execv("/proc/self/exe", argv);
    // Reached when execv() fails, since on success it does not return.
    std::perror("execv");
    std::exit(2);
}
