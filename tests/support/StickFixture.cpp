#include "StickFixture.h"

#include "PlatformRoot.h"
#include "StickStandIn.h"

StickFixture::~StickFixture()
{
    for (const QString &device : StickStandIn::inserted())
        StickStandIn::remove(device);
}

QString StickFixture::insert(const QString &contentFolder, bool gateway)
{
    return StickStandIn::insert(contentFolder, gateway);
}

bool StickFixture::remove(const QString &device)
{
    return StickStandIn::remove(device);
}

bool StickFixture::pull(const QString &device)
{
    return StickStandIn::pull(device);
}

QStringList StickFixture::inserted() const
{
    return StickStandIn::inserted();
}

QString StickFixture::onStick(const QString &relativePath, const QString &device) const
{
    const QStringList sticks = StickStandIn::inserted();
    const QString dev = device.isEmpty() ? sticks.value(sticks.size() - 1) : device;
    const QString mountPoint = StickStandIn::mountPointOf(dev);
    if (mountPoint.isEmpty())
        return QString();
    return PlatformRoot::path(mountPoint) + (relativePath.isEmpty() ? QString() : QStringLiteral("/") + relativePath);
}
