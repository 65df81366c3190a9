#pragma once

// The link's row of the thread table, as the program has it, for tests:
//   LinkThread link;  link.threads.init();  ...  link.threads.close();

#include "DisplayLink.h"
#include "Threads.h"

#include <QThread>

struct LinkThread
{
    QThread thread;
    Threads_c::struct_ThreadDef table[2] = {
        {&thread, &DisplayLink, QStringLiteral("Display Link Task"), QThread::HighestPriority},
        {nullptr, nullptr, QString(), QThread::IdlePriority},
    };
    Threads_c threads{table};
};
