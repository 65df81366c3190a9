/*
 * Reads and rewrites the mount table as text, one entry a line. Nothing is cached: entries() and
 * isMountPoint() read the file afresh, so a change shows at the next call. Callers change the
 * table by reading the list, editing it and passing the whole list to write(), which refuses
 * outside a development root.
 */
#include "MountTable.h"

#include "PlatformRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool MountTable::Entry::isBind() const
{
    // Compares whole options, so "rbind" does not count as "bind".
    return options.split(QLatin1Char(',')).contains(QStringLiteral("bind"));
}

QString MountTable::tablePath()
{
    return PlatformRoot::path(QStringLiteral("/proc/mounts"));
}

QString MountTable::escape(const QString &field)
{
    QString out;
    for (const QChar c : field) {
        // Space is 32, octal 40, padded to three digits: "\040". The backslash is escaped too, or
        // unescape() could mistake a literal one for a code.
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\\'))
            out += QStringLiteral("\\%1").arg(c.unicode(), 3, 8, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString MountTable::unescape(const QString &field)
{
    QString out;
    for (int i = 0; i < field.size(); ++i) {
        // Needs three characters after the backslash; without a valid octal number there, the
        // backslash is kept as it is.
        if (field.at(i) == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field.at(i);
    }
    return out;
}

QString MountTable::normalise(const QString &path)
{
    QString p = QDir::cleanPath(PlatformRoot::targetPath(path));
    if (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

QList<MountTable::Entry> MountTable::entries()
{
    QList<Entry> list;
    QFile f(tablePath());
    if (!f.open(QIODevice::ReadOnly))
        return list;
    // /proc files report no size: read line by line to the end.
    while (!f.atEnd()) {
        const QString line = QString::fromLocal8Bit(f.readLine()).trimmed();
        const QStringList fields = line.split(QLatin1Char(' '), QString::SkipEmptyParts);
        if (fields.size() < 3)
            continue;
        Entry e;
        e.source = unescape(fields.at(0));
        e.mountPoint = unescape(fields.at(1));
        e.type = unescape(fields.at(2));
        e.options = fields.size() > 3 ? unescape(fields.at(3)) : QString();
        list.append(e);
    }
    return list;
}

bool MountTable::isMountPoint(const QString &targetPath)
{
    const QString wanted = normalise(targetPath);
    for (const Entry &e : entries()) {
        if (e.mountPoint == wanted)
            return true;
    }
    return false;
}

bool MountTable::write(const QList<Entry> &list)
{
    if (!PlatformRoot::isDevelopment())
        return false;
    QDir().mkpath(QFileInfo(tablePath()).absolutePath());
    // The new table replaces the old one at commit(), so a failed write leaves the old table in
    // place.
    QSaveFile f(tablePath());
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const Entry &e : list) {
        const QString line = escape(e.source) + QLatin1Char(' ') + escape(e.mountPoint) + QLatin1Char(' ')
            + escape(e.type.isEmpty() ? QStringLiteral("none") : e.type) + QLatin1Char(' ')
            + escape(e.options.isEmpty() ? QStringLiteral("rw") : e.options) + QStringLiteral(" 0 0\n");
        f.write(line.toLocal8Bit());
    }
    return f.commit();
}
