#pragma once

#include <QByteArray>

#include <functional>

// The Linux system log. On the target entries go to syslog (facility user,
// with the process id). Below a development root they are appended to
// "/var/log/messages" inside the root instead. Tests can capture entries.
class SystemLog
{
public:
    enum Priority { Alert = 1, Critical = 2, Warning = 4, Info = 6, Debug = 7 };

    // Opens the log with the program's own name as identity.
    static void open(const QByteArray &identity);
    // Writes one entry; safe from any thread.
    static void write(int priority, const QByteArray &entry);

    // Sends every entry to the callback instead of the log (nullptr ends it).
    using Capture = std::function<void(int priority, const QByteArray &entry)>;
    static void setCapture(Capture capture);

private:
    SystemLog() = delete;
};
