/*
 * Sends a zero-terminated command to the boot splash through its FIFO.
 */
#include "BootSplash.h"

#include "PlatformRoot.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

bool BootSplash::send(const QByteArray &command)
{
    const QByteArray path = QFile::encodeName(PlatformRoot::path(QStringLiteral("/var/tmp/psplash_fifo")));
    // O_NONBLOCK makes opening a FIFO for writing fail at once when it has no reader, instead of
    // waiting for one.
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    QByteArray bytes = command;
    bytes.append('\0');
    const ssize_t n = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    ::close(fd);
    return n == bytes.size();
}
