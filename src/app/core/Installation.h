#pragma once

#include <QString>
#include <QVariant>

// Installation settings: values that belong to one installation and are no
// constants of the program (the root account's password, access codes). They
// live in a file readable by root only, "/etc/quelm/installation.ini", and
// are never logged, shown or exported.
class Installation_c
{
public:
    static QString filePath();
    static QVariant value(const QString &key, const QVariant &defaultValue = QVariant());

private:
    Installation_c() = delete;
};
