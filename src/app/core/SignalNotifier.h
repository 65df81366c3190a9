#pragma once

#include <functional>

// Turns Unix signals into calls on the event loop of the thread that asked
// for them. The signal handler itself only writes one byte to a pipe, so the
// code that reacts (logging, quitting) never runs inside a signal handler.
class SignalNotifier_c
{
public:
    using Handler = std::function<void()>;

    // Installs the relay for signum; handler runs on the calling thread's
    // event loop after each delivery. A later call for the same signal
    // replaces the handler. Call from the GUI thread. Returns false when the
    // pipe or the handler cannot be set up.
    static bool watch(int signum, Handler handler);

private:
    SignalNotifier_c() = delete;
};
