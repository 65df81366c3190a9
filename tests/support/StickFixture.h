#pragma once

#include <QString>
#include <QStringList>

// USB sticks for tests, through the same stand-in as tools/stick (see
// StickStandIn): insert mounts a stick on "/media/usb" (a further one on
// "/media/<dev>"), remove takes it out after the unmount, pull takes it out
// while in use (call it from a writer hook to pull mid-copy). The sticks
// still inserted are taken out when the fixture ends. Given the root of
// another program (the real app's), it plugs sticks in there through the
// "stick" tool that tools/stick runs.
class StickFixture
{
public:
    explicit StickFixture(const QString &otherRoot = QString()) : m_otherRoot(otherRoot) {}
    ~StickFixture();
    StickFixture(const StickFixture &) = delete;
    StickFixture &operator=(const StickFixture &) = delete;

    // The partition name ("sda1"); empty when the stick could not go in.
    QString insert(const QString &contentFolder = QString(), bool gateway = false);
    bool remove(const QString &device = QString());
    bool pull(const QString &device = QString());

    // Real path of a file on the mounted stick (relative path, may be empty;
    // this program's own root only).
    QString onStick(const QString &relativePath = QString(), const QString &device = QString()) const;
    QStringList inserted() const;

private:
    QString tool(const QStringList &arguments, bool *ok) const;
    bool takeOut(const QString &action, const QString &device);
    QString m_otherRoot;
};
