#pragma once

#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QVariant>

// Fixture stores for the recipes and products tests: INI files written and
// read back with Qt's INI parser, independent of Settings_c.
namespace RecipeFixtures {

inline void writeIni(const QString &path, const QList<QPair<QString, QVariant>> &values)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    for (const auto &kv : values)
        ini.setValue(kv.first, kv.second);
    ini.sync();
}

inline QVariant readIni(const QString &path, const QString &key)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    return ini.value(key);
}

inline bool iniContains(const QString &path, const QString &key)
{
    QSettings ini(path, QSettings::IniFormat);
    return ini.contains(key);
}

inline QStringList iniGroups(const QString &path)
{
    QSettings ini(path, QSettings::IniFormat);
    return ini.childGroups();
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace RecipeFixtures
