#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Resetting a library folder (recipes, products) to its shipped defaults,
// and undoing a reset that a power cut stopped halfway.
//
// The defaults ("*_default.ini", renamed without "_default") are copied into
// "<working>.reset/" and checked there: the store itself must be among them
// and hold at least one group besides "General". Only then do the working
// files move to "<working>.previous/" (the store first) and the staged ones
// take their place (the store last), so a working folder with its store in
// place is always whole, and one without it has its files in ".previous".
class LibraryReset
{
public:
    struct Outcome {
        bool done = false;
        QString why; // when not done: what stopped the reset, for the log and the screen
    };

    // beforeSwap runs once the staged defaults are found good, before any
    // working file moves (the recipes delete the drink statistics there).
    // logTag starts every log line ("RecipeController_c::resetDefaultRecipes").
    static Outcome replaceWithDefaults(const QString &defaultFolder, const QString &workingFolder, const QString &storeName,
                                       const QString &logTag, const std::function<void()> &beforeSwap = {});

    // At start-up: when the working store is missing and "<working>.previous/"
    // holds it, every file of ".previous" the working folder lacks moves back.
    // True when something was restored.
    static bool restoreInterrupted(const QString &workingFolder, const QString &storeName);

    // The INI file reads without error and has a group other than "General".
    static bool holdsGroups(const QString &iniPath);

    static QStringList iniFiles(const QString &folder);
};
