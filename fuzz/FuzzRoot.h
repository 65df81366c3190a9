#pragma once

// The development root of a fuzz run: a fresh folder of the process's own,
// named by DISPLAY_UNIT_ROOT before anything reads it. Globals of the code
// under test are built before LLVMFuzzerInitialize runs, and some of them
// (the path table's folders) turn the target's absolute paths into host
// paths at that moment; so the program starts again (execv of itself) with
// the root set, as the test programs' TestRoot does. A child that libFuzzer
// starts (-fork, -jobs) has another process id and makes a root of its own.
// The root is removed when the run ends normally; after a finding it stays.

#include "PlatformRoot.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace FuzzRoot {

// Call first in LLVMFuzzerInitialize with its argv and a short name
// ("filetransfer"): returns the root, "/tmp/du-fuzz-NAME-XXXXXX".
inline QString own(char **argv, const char *name)
{
    const QByteArray pid = QByteArray::number(qint64(getpid()));
    if (qgetenv("DISPLAY_UNIT_ROOT").isEmpty() || qgetenv("DU_FUZZ_ROOT_PID") != pid) {
        std::string folder = std::string("/tmp/du-fuzz-") + name + "-XXXXXX";
        if (!mkdtemp(&folder[0])) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        setenv("DU_FUZZ_ROOT_PID", pid.constData(), 1);
        PlatformRoot::restartBelow(folder.c_str(), argv);
    }
    const QString root = QString::fromLocal8Bit(qgetenv("DISPLAY_UNIT_ROOT"));
    // Every target path must land below it; never on the host's own.
    if (!PlatformRoot::path(QStringLiteral("/opt/")).startsWith(root + QLatin1Char('/'))) {
        std::fprintf(stderr, "FuzzRoot: target paths do not resolve below %s\n", qPrintable(root));
        std::abort();
    }
    std::atexit([] {
        const QByteArray r = qgetenv("DISPLAY_UNIT_ROOT");
        if (r.startsWith("/tmp/du-fuzz-"))
            QDir(QString::fromLocal8Bit(r)).removeRecursively();
    });
    return root;
}

} // namespace FuzzRoot
