#include "Installation.h"

#include "PlatformRoot.h"
#include "Settings.h"

#include <QMutexLocker>
#include <QSettings>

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
