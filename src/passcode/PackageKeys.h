#pragma once

#include <QByteArray>

// The passcode keys: the two package-folder keys and the key of content
// passcodes ("import.ini"). They belong to the installation, not to the
// program: they are read from the installation settings
// ("/etc/quelm/installation.ini", group "SoftwarePackage", readable by root
// only) and never logged or shown. A key that is missing or not 16 bytes
// long is empty: nothing signed with it can be made or verified.
class PackageKeys
{
public:
    // Key of the folder "application" (index 0) and of "application5_12_3" (index 1).
    static QByteArray keyOrig();
    static QByteArray key5_12_3();
    // Key of the content passcodes in "import.ini".
    static QByteArray keyImportExport();
    static QString settingsPath();

private:
    PackageKeys() = delete;
};
