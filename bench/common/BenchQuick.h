#pragma once

#include <QtGlobal>

// CTest runs every bench once (label "bench") with DU_BENCH_QUICK set, so a
// bench that no longer measures what it names fails the tests: the same
// path on a smaller load, whose figure means nothing. Run by hand without
// it for the figure.
inline bool benchQuick()
{
    return qEnvironmentVariableIsSet("DU_BENCH_QUICK");
}

inline int benchSize(int full, int quick)
{
    return benchQuick() ? quick : full;
}
