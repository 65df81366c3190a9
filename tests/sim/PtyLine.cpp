/*
 * Runs the simulator's end of a pseudo-terminal from Qt's event loop. Opening makes the terminal
 * pair, publishes the slave by a link and an owner record, and lastly starts a notifier that turns
 * readable bytes into a signal. Outgoing bytes go through one queue of chunks, each with an
 * earliest send time, which a single-shot timer drains. The queue, timer and descriptors belong to
 * one opening, and closing resets them.
 */
#include "PtyLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

PtyLine::PtyLine(QObject *parent)
    : QObject(parent)
    , m_pumpTimer(new QTimer(this))
{
    // Chunk times are milliseconds on this clock, so it must run before the first queue() call.
    m_clock.start();
    m_pumpTimer->setSingleShot(true);
    connect(m_pumpTimer, &QTimer::timeout, this, &PtyLine::pump);
}

PtyLine::~PtyLine() { close(); }

// Each failure stores its error text before calling close(), whose own system calls could
// overwrite errno.
bool PtyLine::open(const QString &root, const QString &device, int baud)
{
    close();
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        m_error = QStringLiteral("posix_openpt: ") + QString::fromLocal8Bit(strerror(errno));
        close();
        return false;
    }
    // ptsname() returns a static buffer that a later call overwrites, so the name is copied at
    // once.
    const QByteArray slaveName = ::ptsname(m_master);
    m_slave = ::open(slaveName.constData(), O_RDWR | O_NOCTTY);
    if (m_slave < 0) {
        m_error = QStringLiteral("open ") + QString::fromLocal8Bit(slaveName) + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno));
        close();
        return false;
    }
    // Neither side is inherited by a program the test starts afterwards
    // (the display): a master kept open there would hide a hang-up.
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    termios t{};
    ::tcgetattr(m_slave, &t);
    ::cfmakeraw(&t);
    // B0 only marks a rate not listed here; the speed is then left as it was.
    const speed_t speed = baud == 9600 ? B9600 : baud == 57600 ? B57600 : baud == 115200 ? B115200 : B0;
    if (speed != B0) {
        ::cfsetispeed(&t, speed);
        ::cfsetospeed(&t, speed);
    }
    ::tcsetattr(m_slave, TCSANOW, &t);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_linkPath = QDir::cleanPath(root + QLatin1Char('/') + device);
    QDir().mkpath(QFileInfo(m_linkPath).absolutePath());
    // QFile::link() does not replace an existing name, so a leftover link has to go first.
    QFile::remove(m_linkPath);
    if (!QFile::link(QString::fromLocal8Bit(slaveName), m_linkPath)) {
        m_error = QStringLiteral("cannot link ") + m_linkPath;
        close();
        return false;
    }
    // The owner record beside the link: the program under test opens the
    // link only while this process holds the pseudo-terminal (a link left by
    // a killed simulator may lead to another root's by now).
    QFile owner(m_linkPath + QStringLiteral(".owner"));
    if (!owner.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || owner.write(QStringLiteral("pid=%1\npts=%2\n").arg(::getpid()).arg(QString::fromLocal8Bit(slaveName)).toLocal8Bit()) < 0) {
        m_error = QStringLiteral("cannot write ") + owner.fileName();
        close();
        return false;
    }
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PtyLine::onReadable);
    return true;
}

void PtyLine::close()
{
    // The notifier goes before its descriptor is closed, so it never watches a closed or reused
    // number.
    delete m_notifier;
    m_notifier = nullptr;
    m_pumpTimer->stop();
    m_out.clear();
    if (!m_linkPath.isEmpty() && QFileInfo(m_linkPath).isSymLink()) {
        QFile::remove(m_linkPath);
        QFile::remove(m_linkPath + QStringLiteral(".owner"));
    }
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}

// With the clock at 1000, 5 bytes, delay 100, chunks of 2 and gap 20 leave as 2, 2 and 1 bytes at
// 1100, 1120 and 1140.
void PtyLine::queue(const QByteArray &bytes, int delayMs, int chunkBytes, int gapMs)
{
    qint64 at = m_clock.elapsed() + delayMs;
    // Times in the queue never decrease, so pump() need only look at the front.
    if (!m_out.empty())
        at = qMax(at, m_out.back().notBeforeMs);
    if (chunkBytes > 0) {
        for (int i = 0; i < bytes.size(); i += chunkBytes) {
            m_out.push_back({bytes.mid(i, chunkBytes), at});
            at += gapMs;
        }
    } else {
        m_out.push_back({bytes, at});
    }
    pump();
}

// If the timer fires early, nothing is due and it is simply armed again for the rest.
void PtyLine::pump()
{
    const qint64 now = m_clock.elapsed();
    while (!m_out.empty() && m_out.front().notBeforeMs <= now) {
        writeNow(m_out.front().bytes);
        m_out.pop_front();
    }
    if (!m_out.empty())
        m_pumpTimer->start(int(qMax<qint64>(0, m_out.front().notBeforeMs - now)));
}

void PtyLine::writeNow(const QByteArray &bytes)
{
    if (m_master < 0)
        return;
    const char *p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_master, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        // The master is non-blocking, so a full line ends the write here instead of stalling the
        // event loop.
        if (n <= 0)
            return;
        p += n;
        left -= n;
    }
}

// Reads until the non-blocking master has nothing left. A signal carries at most 1024 bytes and
// may split a message, so receivers must join pieces themselves.
void PtyLine::onReadable()
{
    char buf[1024];
    while (true) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            break;
        emit received(QByteArray(buf, int(n)));
    }
}
