#pragma once

#include <QString>
#include <QVariant>

// Installation settings: values that belong to one installation and are no
// constants of the program (the root account's password, access codes). They
// live in a file readable by root only, "/etc/quelm/installation.ini", and
// are never logged, shown or exported. The root password is the
// installation's own (commissioning); every other key has a shipped value
// that start-up installs when it is missing.
class Installation_c
{
public:
    static QString filePath();
    static QVariant value(const QString &key, const QVariant &defaultValue = QVariant());

    // The shipped installation settings (the keypad access and command
    // codes, the model codes, the debug-print codes and the software-package
    // keys, embedded from resources/installation/installation.ini) put into
    // the installation file at start-up: a key the file lacks (all of them
    // when there is no file) is added with its shipped line, a key that is
    // there keeps its value, and the rest of the file stays byte for byte.
    // Written atomically, owner root and mode 0600; one log line tells how
    // many keys were added, never a value. Returns that number, or -1 when
    // the file could not be written.
    static int installShipped();
    static QString shippedPath() { return QStringLiteral(":/installation/installation.ini"); }

private:
    Installation_c() = delete;
};
