/*
 * Checks whether a link into "/dev/pts/" still belongs to the process its owner record names. An
 * empty string means no objection, which includes paths that are no such link; otherwise the text
 * gives the reason. The check matters because the system reuses pts numbers, so a stale link can
 * lead to another program's terminal.
 */
#include "SimulatorLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString SimulatorLine::refusal(const QString &realPath)
{
    const QFileInfo link(realPath);
    if (!link.isSymLink())
        return QString();
    const QString pts = link.symLinkTarget();
    if (!pts.startsWith(QLatin1String("/dev/pts/")))
        return QString();
    QFile record(ownerRecordPath(realPath));
    if (!record.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 leads to %2 with no owner record").arg(realPath, pts);
    QString pid;
    QString recordedPts;
    for (const QByteArray &raw : record.readAll().split('\n')) {
        const QString line = QString::fromLocal8Bit(raw).trimmed();
        if (line.startsWith(QLatin1String("pid=")))
            pid = line.mid(4);
        else if (line.startsWith(QLatin1String("pts=")))
            recordedPts = line.mid(4);
    }
    bool numeric = false;
    // The pid becomes part of a "/proc" path below, so a name such as "self" is refused along with
    // zero and negative numbers.
    if (pid.toLongLong(&numeric) <= 0 || !numeric || recordedPts != pts)
        return QStringLiteral("%1 leads to %2, which its owner record does not name").arg(realPath, pts);
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    if (!fds.exists())
        return QStringLiteral("%1 leads to %2, whose simulator (pid %3) is gone").arg(realPath, pts, pid);
    // A living pid is not enough, as it may have been reused: one of its open descriptors must
    // lead to this pts.
    for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == pts)
            return QString();
    }
    return QStringLiteral("%1 leads to %2, which its simulator (pid %3) no longer holds").arg(realPath, pts, pid);
}
