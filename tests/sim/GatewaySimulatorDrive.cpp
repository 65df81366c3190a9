// The gateway's drive fixtures (a folder per script step) and the listing of
// what the display left on the drive.

#include "GatewaySimulator.h"

#include "PlatformRoot.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>

bool GatewaySimulator::isFixtureLine(const QStringList &w)
{
    return w.value(0) == QLatin1String("fixture") && w.size() == 2;
}

bool GatewaySimulator::useFixture(const QString &name)
{
    const QString work = !m_driveWork.isEmpty() ? m_driveWork : PlatformRoot::path(QStringLiteral("/var/lib/gatewaysim/drive"));
    const QString source = QDir(m_fixtureBase).filePath(name);
    if (name != QLatin1String("blank") && !QFileInfo(source).isDir()) {
        qWarning().noquote() << "gatewaysim: no fixture " + source;
        return false;
    }
    QDir(work).removeRecursively();
    if (!QDir().mkpath(work))
        return false;
    // A copy, links and hidden entries (a package's tag file) as they are.
    if (name != QLatin1String("blank")
        && QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), source + QStringLiteral("/."), work}) != 0)
        return false;
    setDriveFolder(work);
    return true;
}

QStringList GatewaySimulator::driveListing(const QString &folder)
{
    QStringList lines;
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        lines << base.relativeFilePath(it.filePath()) + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    lines.sort();
    return lines;
}
