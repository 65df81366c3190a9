#pragma once

#include <QByteArray>

// The boot-splash FIFO "/var/tmp/psplash_fifo".
class BootSplash
{
public:
    // Writes one command (the text and a terminating zero byte) without
    // blocking; returns false when no splash is listening.
    static bool send(const QByteArray &command);

private:
    BootSplash() = delete;
};
