#pragma once

// A development root of the benchmark's own, set before the global services
// resolve their paths: the program starts itself again with it, and the
// root is removed when the run ends.
//
//   int main(int argc, char **argv)
//   {
//       if (!BenchRoot::isOwn())
//           return BenchRoot::restartWithOwnRoot("/tmp/du-bench-NAME-XXXXXX", argv);
//       QCoreApplication app(argc, argv);
//       BenchRoot::Removal removal; // the root goes at the end of main

#include "PlatformRoot.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace BenchRoot {

inline bool isOwn() { return !qEnvironmentVariableIsEmpty("DU_BENCH_ROOT"); }

// Returns only when the restart failed (status 1).
inline int restartWithOwnRoot(const char *pattern, char **argv)
{
    std::vector<char> dir(pattern, pattern + std::strlen(pattern) + 1);
    if (!mkdtemp(dir.data()))
        return 1;
    setenv("DU_BENCH_ROOT", dir.data(), 1);
    setenv("DISPLAY_UNIT_ROOT", dir.data(), 1);
    execv("/proc/self/exe", argv);
    return 1;
}

struct Removal
{
    QString path = PlatformRoot::root();
    ~Removal() { QDir(path).removeRecursively(); }
};

} // namespace BenchRoot
