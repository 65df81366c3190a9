#pragma once

#include <QByteArray>

// The two package-folder keys. They belong to the installation, not to the
// program: they are read from the installation settings
// ("/etc/quelm/installation.ini", group "SoftwarePackage", readable by root
// only) and never logged or shown. A key that is missing or not 16 bytes
// long leaves its folder's packages unverifiable.
class PackageKeys
{
public:
    // Key of the folder "application" (index 0) and of "application5_12_3" (index 1).
    static QByteArray keyOrig();
    static QByteArray key5_12_3();
    static QString settingsPath();

private:
    PackageKeys() = delete;
};
