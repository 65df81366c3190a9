/*
 * Keeps a mutex-guarded list of named hooks, each with a probe that is asked afresh whenever a
 * report is made. seams() folds the registrations into one entry a name, and the name list, the
 * summary and the console lines are built from its result.
 */
#include "WiringInventory.h"

#include "TestMessage.h"

#include <QDebug>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Entry {
    QString name;
    const void *key;
    WiringInventory_c::Probe filled;
};

// Built on first use: seams register from the constructors of global objects.
struct Registry {
    QMutex mutex;
    QList<Entry> entries;
};

Registry &registry()
{
    // A function-local static is constructed at the first call, so it is ready whichever global
    // object registers first.
    static Registry r;
    return r;
}

} // namespace

void WiringInventory_c::add(const QString &name, const void *key, Probe filled)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.entries.append({name, key, std::move(filled)});
}

void WiringInventory_c::remove(const void *key)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    // Walking backwards keeps the indexes still to be visited valid after a removal.
    for (int i = r.entries.size() - 1; i >= 0; --i)
        if (r.entries.at(i).key == key)
            r.entries.removeAt(i);
}

QList<WiringInventory_c::struct_Seam> WiringInventory_c::seams()
{
    QMap<QString, bool> byName;
    {
        // The probes run while the mutex is held, so a probe must not call back into this class:
        // the mutex is not recursive and would deadlock.
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        for (const Entry &e : qAsConst(r.entries)) {
            // A registration without a probe counts as empty.
            const bool filled = e.filled && e.filled();
            const auto it = byName.find(e.name);
            if (it == byName.end())
                byName.insert(e.name, filled);
            else
                it.value() = it.value() && filled;
        }
    }
    QList<struct_Seam> out;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        out.append({it.key(), it.value()});
    return out;
}

QStringList WiringInventory_c::emptyNames()
{
    QStringList out;
    for (const struct_Seam &s : seams())
        if (!s.filled)
            out << s.name;
    return out;
}

QString WiringInventory_c::summary()
{
    const QList<struct_Seam> all = seams();
    QStringList empty;
    for (const struct_Seam &s : all)
        if (!s.filled)
            empty << s.name;
    return QStringLiteral("Wiring: %1 of %2 seams filled; ").arg(all.size() - empty.size()).arg(all.size())
           + (empty.isEmpty() ? QStringLiteral("none empty") : QStringLiteral("empty: ") + empty.join(QStringLiteral(", ")));
}

QStringList WiringInventory_c::lines()
{
    QStringList out;
    for (const struct_Seam &s : seams())
        out << (s.filled ? QStringLiteral("filled ") : QStringLiteral("EMPTY  ")) + s.name;
    return out;
}

void WiringInventory_c::registerConsoleCommand()
{
    quelm::test_message()->registerCommand(QStringLiteral("^wiring$"), [](const QString &) {
        const QStringList all = lines();
        for (const QString &line : all)
            qInfo().noquote() << "wiring:" << line;
        qInfo().noquote() << "wiring: end," << all.size() << "seams";
    });
}
