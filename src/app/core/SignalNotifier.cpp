#include "SignalNotifier.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1}; // [0] written by the signal handler, [1] read by the notifier
QPointer<QSocketNotifier> g_notifier; // child of the application object

std::map<int, SignalNotifier_c::Handler> &handlers()
{
    static std::map<int, SignalNotifier_c::Handler> map;
    return map;
}

extern "C" void relaySignal(int signum)
{
    const int saved = errno;
    const unsigned char c = static_cast<unsigned char>(signum);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &c, 1); // non-blocking: a full pipe drops the byte
    errno = saved;
}

bool openPipe()
{
    if (g_pipe[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
            return false;
        ::fcntl(g_pipe[0], F_SETFL, ::fcntl(g_pipe[0], F_GETFL) | O_NONBLOCK);
        ::fcntl(g_pipe[1], F_SETFL, ::fcntl(g_pipe[1], F_GETFL) | O_NONBLOCK);
    }
    if (g_notifier)
        return true;
    // The application object owns the notifier, so it goes with the event
    // loop it serves; a later application gets a new one on its first watch.
    g_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(g_notifier.data(), &QSocketNotifier::activated, [](int fd) {
        unsigned char buf[64];
        ssize_t n;
        while ((n = ::read(fd, buf, sizeof buf)) > 0) {
            for (ssize_t i = 0; i < n; ++i) {
                const auto it = handlers().find(buf[i]);
                if (it != handlers().end() && it->second)
                    it->second();
            }
        }
    });
    return true;
}

} // namespace

bool SignalNotifier_c::watch(int signum, Handler handler)
{
    if (signum <= 0 || signum > 255 || !openPipe())
        return false;
    handlers()[signum] = std::move(handler);
    struct sigaction sa = {};
    sa.sa_handler = relaySignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    return ::sigaction(signum, &sa, nullptr) == 0;
}
