#pragma once

#include <QString>

// Recursive removals of the recipes and products subsystem: a target is
// removed only when it lies inside the folder it belongs to, below the NVM
// root, and is not a link (a name from a store or a stick can never make a
// removal reach outside).
class FolderGuard
{
public:
    // True when path (resolved, links followed) is owner or lies below it,
    // and owner lies below the NVM root.
    static bool isInside(const QString &path, const QString &owner);
    // Removes path with everything in it when isInside(path, owner); logs and
    // leaves it otherwise. A missing path counts as removed.
    static bool removeRecursively(const QString &path, const QString &owner);
    // Whether name (from a store, an import or the cloud) may name an entry
    // of folder: one plain component, not a link, and, when the entry
    // exists, resolving inside folder.
    static bool isPlainEntry(const QString &folder, const QString &name);
    // Copies the entry name of folder from into folder to (replacing what is
    // there) when isPlainEntry allows it; a refused name is logged. True
    // when copied.
    static bool copyEntry(const QString &name, const QString &from, const QString &to);
};
