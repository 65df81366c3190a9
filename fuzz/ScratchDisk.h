#pragma once

// For a target whose code under test flushes what it writes (settings
// through QSaveFile and QLockFile, SQLite, a sync of the file systems): in a
// run of many inputs a second that would wait on the machine's disk (and
// flush everyone's writes) all the time. The run's files are scratch: in a
// program that includes this header (once, in its one source) the C
// library's flushes are these, which do nothing.

#include <unistd.h>

extern "C" {
void sync(void) __THROW {}
int fsync(int) { return 0; }
int fdatasync(int) { return 0; }
}
