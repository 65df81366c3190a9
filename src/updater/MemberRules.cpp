/*
 * Decides member by member whether an archive may be unpacked, working on the names alone without
 * looking at the disk. check() refuses bad names first, then members below a known symbolic link,
 * then applies the rules of the member's type. Accepted symbolic links go into m_symlinks, so one
 * object must see a whole archive in its stored order.
 */
#include "MemberRules.h"

#include <QList>

namespace {

QList<QByteArray> components(const QByteArray &path)
{
    QList<QByteArray> out;
    for (const QByteArray &c : path.split('/')) {
        if (c.isEmpty() || c == ".")
            continue;
        out.append(c);
    }
    return out;
}

// Whole components are compared, so a name such as "a..b" passes.
bool hasDotDot(const QByteArray &path)
{
    for (const QByteArray &c : path.split('/')) {
        if (c == "..")
            return true;
    }
    return false;
}

} // namespace

QByteArray MemberRules::normalisedName(const QByteArray &name)
{
    QByteArray out;
    for (const QByteArray &c : components(name)) {
        if (!out.isEmpty())
            out += '/';
        out += c;
    }
    return out;
}

bool MemberRules::linkStaysInside(const QByteArray &linkPath, const QByteArray &target)
{
    if (target.isEmpty() || target.startsWith('/'))
        return false;
    // For the link "a/b/l", the target "../../c" empties the list and then adds "c", which is
    // inside; one more ".." finds the list empty and is refused.
    QList<QByteArray> where = components(linkPath);
    if (!where.isEmpty())
        where.removeLast(); // the link's own folder
    for (const QByteArray &c : target.split('/')) {
        if (c.isEmpty() || c == ".")
            continue;
        if (c == "..") {
            if (where.isEmpty())
                return false;
            where.removeLast();
        } else {
            where.append(c);
        }
    }
    return true;
}

QString MemberRules::check(const ArchiveMember &m)
{
    if (m.name.isEmpty())
        return QStringLiteral("member without a name");
    if (m.name.contains('\0') || m.linkName.contains('\0'))
        return QStringLiteral("member name holds a zero byte");
    if (m.name.startsWith('/'))
        return QStringLiteral("absolute member name");
    if (hasDotDot(m.name))
        return QStringLiteral("member name holds \"..\"");
    const QByteArray name = normalisedName(m.name);

    // Nothing may be stored below a symbolic link of the archive.
    QByteArray prefix;
    // The prefix is tested before each component is added: for "a/b/c" that is "a", then "a/b".
    for (const QByteArray &c : components(name)) {
        if (m_symlinks.contains(prefix) && !prefix.isEmpty())
            return QStringLiteral("member lies below a symbolic link");
        prefix += (prefix.isEmpty() ? QByteArray() : QByteArray("/")) + c;
    }

    switch (m.type) {
    case '0': case '\0': case '7':
        return QString();
    case '5':
    case '6': // a named pipe holds no data
        return m.size == 0 ? QString() : QStringLiteral("folder or pipe with data");
    case '1':
        if (m.size != 0)
            return QStringLiteral("hard link with data");
        // A hard link names its target from the top of the archive, not from its own folder, so no
        // ".." is needed and linkStaysInside() does not apply.
        if (m.linkName.startsWith('/') || hasDotDot(m.linkName) || normalisedName(m.linkName).isEmpty())
            return QStringLiteral("hard link out of the partition");
        return QString();
    case '2':
        if (m.size != 0)
            return QStringLiteral("symbolic link with data");
        if (!linkStaysInside(name, m.linkName))
            return QStringLiteral("symbolic link out of the partition");
        // Stored in normalised form, because the prefixes tested above are built from normalised
        // names too.
        m_symlinks.insert(name);
        return QString();
    case '3': case '4':
        return QStringLiteral("device member");
    default:
        return QStringLiteral("member of unsupported type '%1'").arg(QLatin1Char(m.type));
    }
}
