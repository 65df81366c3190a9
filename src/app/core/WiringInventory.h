#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The program's list of its seams: every hook through which one subsystem
// reaches the service of another (a member of a services() or peers() set,
// a set...Source/set...Action hook). Each seam registers itself here once,
// by a name saying whose it is and who fills it ("DrinkMetrics.recipeById
// <- recipes"), with a probe that tells whether it is filled. A function
// member does it by being a Seam_c (Seam.h); a hook kept in a table or a
// plain function pointer calls add() from its owner's constructor.
//
// main logs the summary at the end of start-up; the debug console's
// "wiring" prints every seam.
class WiringInventory_c
{
public:
    using Probe = std::function<bool()>;

    struct struct_Seam {
        QString name;
        bool filled = false;
    };

    // Registers a seam; key identifies the registration for remove() (one
    // key may hold several seams). Safe from any thread and before main.
    static void add(const QString &name, const void *key, Probe filled);
    // Removes every seam registered under key.
    static void remove(const void *key);

    // Every seam, by name; a name registered more than once counts as
    // filled only when each of its registrations is.
    static QList<struct_Seam> seams();
    static QStringList emptyNames();
    // "Wiring: N of M seams filled; empty: a, b" (or "; none empty").
    static QString summary();
    // One line a seam: "filled <name>" or "EMPTY  <name>".
    static QStringList lines();
    // The console command "wiring" (prints lines() to the log).
    static void registerConsoleCommand();
};
