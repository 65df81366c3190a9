/*
 * Looks up each key in the installation settings when it is asked for, keeping no copy here.
 */
#include "PackageKeys.h"

#include "PlatformRoot.h"

#include <QSettings>

namespace {

QByteArray read(const char *name)
{
    QSettings ini(PackageKeys::settingsPath(), QSettings::IniFormat);
    // Latin-1 gives one byte per character, so the size test below accepts exactly 16 characters.
    const QByteArray key = ini.value(QStringLiteral("SoftwarePackage/") + QLatin1String(name)).toString().toLatin1();
    return key.size() == 16 ? key : QByteArray();
}

} // namespace

QString PackageKeys::settingsPath()
{
    return PlatformRoot::path(QStringLiteral("/etc/quelm/installation.ini"));
}

QByteArray PackageKeys::keyOrig()
{
    return read("KeyStringOrig");
}

QByteArray PackageKeys::key5_12_3()
{
    return read("KeyString5_12_3");
}

QByteArray PackageKeys::keyImportExport()
{
    return read("KeyStringImportExport");
}
