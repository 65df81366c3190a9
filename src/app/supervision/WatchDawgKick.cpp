/*
 * Passes counts between two threads through one mutex, two condition variables and three flags.
 * kick stores the count and wakes run, which copies it under the lock but writes with the lock
 * released, so kick never waits for the file. The descriptor and the file's identity and length
 * are used without the lock, so stop touches them only after joining the writer.
 */
#include "WatchDawgKick.h"

#include "PlatformRoot.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

WatchDawgKick_c::WatchDawgKick_c(QString path) : m_path(std::move(path))
{
}

WatchDawgKick_c::~WatchDawgKick_c()
{
    // Needed because destroying a std::thread that is still joinable terminates the program.
    stop();
}

void WatchDawgKick_c::kick(quint16 count)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_count = count;
    m_pending = true;
    if (!m_writer.joinable()) {
        m_stopping = false;
        m_writer = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

void WatchDawgKick_c::waitWritten()
{
    std::unique_lock<std::mutex> lock(m_lock);
    // Without a writer nothing would clear m_pending, so the wait ends then as well.
    m_written.wait(lock, [this] { return (!m_pending && !m_writing) || !m_writer.joinable(); });
}

void WatchDawgKick_c::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_writer.joinable())
            return;
        m_stopping = true;
        m_wake.notify_one();
    }
    // Joined with the lock released: run needs it to wake up and leave.
    m_writer.join();
    std::lock_guard<std::mutex> lock(m_lock);
    m_pending = false;
    closeFile();
    m_written.notify_all();
}

void WatchDawgKick_c::run()
{
    pthread_setname_np(pthread_self(), "WatchDawg Kick");
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        if (m_stopping)
            return;
        const quint16 count = m_count;
        // Cleared before unlocking, so a count arriving during the write sets it again and isn't
        // lost.
        m_pending = false;
        m_writing = true;
        lock.unlock();
        write(count);
        lock.lock();
        m_writing = false;
        m_written.notify_all();
    }
}

bool WatchDawgKick_c::openFile()
{
    const QByteArray path = QFile::encodeName(PlatformRoot::path(m_path));
    if (m_fd >= 0) {
        // Still the file at that path (not deleted, not replaced, its folder
        // not made anew)?
        struct stat now;
        if (::stat(path.constData(), &now) == 0 && now.st_dev == m_dev && now.st_ino == m_ino)
            return true;
        closeFile();
    }
    m_fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        return false;
    struct stat opened;
    if (::fstat(m_fd, &opened) != 0) {
        closeFile();
        return false;
    }
    m_dev = opened.st_dev;
    m_ino = opened.st_ino;
    // Takes over the existing file's length, so the first write also cuts leftover digits.
    m_length = qint64(opened.st_size);
    return true;
}

void WatchDawgKick_c::closeFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool WatchDawgKick_c::write(quint16 count)
{
    if (!openFile())
        return false;
    const QByteArray text = QByteArray::number(count);
    if (::pwrite(m_fd, text.constData(), size_t(text.size()), 0) != text.size()) {
        closeFile();
        return false;
    }
    if (m_length > text.size() && ::ftruncate(m_fd, text.size()) != 0) {
        closeFile();
        return false;
    }
    m_length = text.size();
    return true;
}
