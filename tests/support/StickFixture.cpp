#include "StickFixture.h"

#include "PlatformRoot.h"
#include "StickStandIn.h"
#include "TestRoot.h"

#include <QProcess>

QString StickFixture::tool(const QStringList &arguments, bool *ok) const
{
    QProcess p;
    p.start(TestRoot::builtProgram(QStringLiteral("tests/sim/stick")), QStringList{m_otherRoot} + arguments);
    *ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // Only the first word of the output is kept, so "sda1 /media/usb" would give "sda1".
    return QString::fromUtf8(p.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0).trimmed();
}

StickFixture::~StickFixture()
{
    if (!m_otherRoot.isEmpty()) {
        bool ok = true;
        // Stops at the first remove that fails; the bound keeps a tool that goes on succeeding
        // from looping forever.
        for (int i = 0; i < 26 && ok; ++i)
            tool({QStringLiteral("remove")}, &ok);
        return;
    }
    for (const QString &device : StickStandIn::inserted())
        StickStandIn::remove(device);
}

QString StickFixture::insert(const QString &contentFolder, bool gateway)
{
    if (!m_otherRoot.isEmpty()) {
        QStringList args{QStringLiteral("insert")};
        if (gateway)
            args << QStringLiteral("--gateway");
        if (!contentFolder.isEmpty())
            args << contentFolder;
        bool ok = false;
        const QString device = tool(args, &ok);
        return ok ? device : QString();
    }
    return StickStandIn::insert(contentFolder, gateway);
}

bool StickFixture::takeOut(const QString &action, const QString &device)
{
    if (!m_otherRoot.isEmpty()) {
        bool ok = false;
        // An empty device is left off the command line rather than passed as an empty argument.
        tool(device.isEmpty() ? QStringList{action} : QStringList{action, device}, &ok);
        return ok;
    }
    return action == QLatin1String("pull") ? StickStandIn::pull(device) : StickStandIn::remove(device);
}

bool StickFixture::remove(const QString &device)
{
    return takeOut(QStringLiteral("remove"), device);
}

bool StickFixture::pull(const QString &device)
{
    return takeOut(QStringLiteral("pull"), device);
}

QStringList StickFixture::inserted() const
{
    return StickStandIn::inserted();
}

QString StickFixture::onStick(const QString &relativePath, const QString &device) const
{
    const QStringList sticks = StickStandIn::inserted();
    // Without a device the last one listed is used; with no sticks, value(-1) yields an empty
    // string where at() would assert.
    const QString dev = device.isEmpty() ? sticks.value(sticks.size() - 1) : device;
    const QString mountPoint = StickStandIn::mountPointOf(dev);
    if (mountPoint.isEmpty())
        return QString();
    return PlatformRoot::path(mountPoint) + (relativePath.isEmpty() ? QString() : QStringLiteral("/") + relativePath);
}
