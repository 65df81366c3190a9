#pragma once

// The gateway transport and the link data layer in their rows of a thread
// table of their own, as the program runs them.

#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"
#include "Threads.h"

#include <QThread>

struct LinkThreads
{
    QThread comm;
    QThread data;
    Threads_c::struct_ThreadDef table[3] = {
        {&comm, &QuelmLinkComm, QStringLiteral("QuelmLink Comm Task"), QThread::HighPriority},
        {&data, &QuelmLinkData, QStringLiteral("QuelmLink Data Task"), QThread::NormalPriority},
        {nullptr, nullptr, QString(), QThread::IdlePriority},
    };
    Threads_c threads{table};
};
