/*
 * Reads single installation values and, through installShipped(), adds the shipped keys the
 * installation file lacks. That merge looks keys up through QSettings but edits the file as raw
 * lines, so comments, order and present values survive. It collects the missing lines by group,
 * inserts them below their headers, appends the remaining groups and replaces the file in one
 * step. Reads and the merge hold the same settings mutex.
 */
#include "Installation.h"

#include "PlatformRoot.h"
#include "Settings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

#include <mutex>

#include <unistd.h>

// (Q_INIT_RESOURCE declares its function: outside any namespace.)
static void initInstallationResource()
{
    // The embedded file can be opened only after its resource is registered; once_flag keeps
    // repeated or concurrent calls to one registration.
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(installation); });
}

namespace {

// "[Group]" of a line, or empty text.
QByteArray groupOf(const QByteArray &line)
{
    // "[Codes]" gives "Codes"; "[]" gives empty text and so counts as no header.
    const QByteArray t = line.trimmed();
    return t.startsWith('[') && t.endsWith(']') ? t.mid(1, t.size() - 2) : QByteArray();
}

} // namespace

QString Installation_c::filePath()
{
    return PlatformRoot::path(QStringLiteral("/etc/quelm/installation.ini"));
}

QVariant Installation_c::value(const QString &key, const QVariant &defaultValue)
{
    QMutexLocker lock(Settings_c::settingMutexGet());
    QSettings s(filePath(), QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    return s.value(key, defaultValue);
}

int Installation_c::installShipped()
{
    initInstallationResource();
    QMutexLocker lock(Settings_c::settingMutexGet());
    const QString path = filePath();
    QFile shippedFile(shippedPath());
    if (!shippedFile.open(QIODevice::ReadOnly)) {
        qWarning() << "Installation settings: the shipped settings cannot be read";
        return -1;
    }
    const QList<QByteArray> shipped = shippedFile.readAll().split('\n');

    QByteArray text;
    {
        QFile current(path);
        if (current.exists()) {
            // A file that exists but cannot be read ends the run: taken as empty, it would be
            // replaced by the shipped lines alone.
            if (!current.open(QIODevice::ReadOnly)) {
                qWarning().noquote() << "Installation settings " + path + " cannot be read: nothing installed";
                return -1;
            }
            text = current.readAll();
        }
    }
    QSettings present(path, QSettings::IniFormat);
    present.setIniCodec("UTF-8");

    // The shipped key lines the file lacks, by group, in shipped order.
    QList<QByteArray> groups;
    QMap<QByteArray, QList<QByteArray>> missing;
    int added = 0;
    QByteArray group;
    for (const QByteArray &raw : shipped) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (!groupOf(line).isEmpty()) {
            group = groupOf(line);
            continue;
        }
        const int equals = line.indexOf('=');
        // Skips a line without "=" (-1) and one with an empty key (0).
        if (equals <= 0)
            continue;
        const QString key = QString::fromUtf8(group) + QLatin1Char('/') + QString::fromUtf8(line.left(equals).trimmed());
        if (present.contains(key))
            continue;
        if (!groups.contains(group))
            groups << group;
        missing[group] << line;
        ++added;
    }
    if (added == 0)
        return 0;

    // Each group's missing lines after its header; groups the file lacks at its end.
    QList<QByteArray> lines = text.isEmpty() ? QList<QByteArray>() : text.split('\n');
    // A final newline leaves an empty last element after the split; kept, it would come out as an
    // extra blank line, since each line is written with its own newline.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray g = groupOf(lines.at(i));
        if (g.isEmpty() || !missing.contains(g))
            continue;
        // take() removes the group, so a second header of the same name gets nothing and the loop
        // further down sees only groups without a header.
        const QList<QByteArray> insert = missing.take(g);
        for (int k = 0; k < insert.size(); ++k)
            lines.insert(i + 1 + k, insert.at(k));
        // Steps over the lines just inserted: with the header at 4 and 3 new lines, the search
        // goes on at 8.
        i += insert.size();
    }
    for (const QByteArray &g : qAsConst(groups)) {
        if (!missing.contains(g))
            continue;
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QByteArray();
        lines << '[' + g + ']';
        lines += missing.take(g);
    }

    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    bool ok = out.open(QIODevice::WriteOnly);
    // Readable by root only from its first byte.
    ok = ok && out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Set on the still uncommitted file, so it takes its final name with the owner already right.
    if (ok && ::geteuid() == 0)
        ok = ::fchown(out.handle(), 0, 0) == 0;
    for (const QByteArray &line : qAsConst(lines))
        ok = ok && out.write(line + '\n') == line.size() + 1;
    // After any failed step commit() is not reached and the file in place stays as it was.
    ok = ok && out.commit();
    if (!ok) {
        qWarning().noquote() << "Installation settings " + path + " could not be written: " + out.errorString();
        return -1;
    }
    qInfo().noquote() << QStringLiteral("Installation settings %1: %2 missing key(s) installed from the shipped settings")
                             .arg(path)
                             .arg(added);
    return added;
}
