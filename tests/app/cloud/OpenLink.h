#pragma once

// The link application on the transport and data threads, opened as main
// opens it: threads, signals, the application, then the port.

#include "../gatewaylink/LinkThreads.h"
#include "QuelmLink.h"

inline void openLink(LinkThreads &link)
{
    link.threads.init();
    QuelmLink.signalConnects();
    QuelmLink.init();
    QMetaObject::invokeMethod(&QuelmLinkComm, "slot_open", Qt::QueuedConnection);
}
