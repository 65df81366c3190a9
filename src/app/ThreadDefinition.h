#pragma once

#include "Threads.h"

// The program's worker-thread table and the service that runs it.
extern Threads_c::struct_ThreadDef ThreadDefinition[];
extern Threads_c ThreadHandler;
