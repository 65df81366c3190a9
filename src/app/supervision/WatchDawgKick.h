#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/types.h>

// Writes the process watchdog's kick file on a thread of its own, so that
// the disk never holds the GUI thread: the GUI thread hands each count over
// (kick) and the writer puts it in the file, which it keeps open and
// rewrites in place: the count in decimal, no line end, cut to its length
// when it got shorter (65535 -> 0 leaves no stale digits). A file that was
// deleted or replaced, or whose folder was made anew, is opened again at the
// next kick; a failed write is retried at the next kick only.
//
// The writer never kicks by itself: a GUI thread that stops handing counts
// over leaves the file as it was, which is what the watchdog script looks
// for. Counts handed over while a write is running are folded into the
// newest. Not the system monitor's helper thread, whose storage figures
// may take long.
class WatchDawgKick_c
{
public:
    // path: the kick file on the target, resolved below the platform root
    // when it is opened (this object may be made before the root is known).
    explicit WatchDawgKick_c(QString path);
    ~WatchDawgKick_c();

    // The owner's thread (the GUI thread) calls these three.
    // Starts the writer at the first call; never waits on the disk.
    void kick(quint16 count);
    // Returns once the last count handed over has been tried (tests, bench).
    void waitWritten();
    // Ends the writer (the program's end); a later kick starts it again.
    void stop();

private:
    void run();
    bool write(quint16 count);
    bool openFile();
    void closeFile();

    const QString m_path;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_written;
    quint16 m_count = 0;
    bool m_pending = false; // a count waits for the writer
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_writer;
    // The writer's own.
    int m_fd = -1;
    dev_t m_dev = 0;
    ino_t m_ino = 0;
    qint64 m_length = 0;
};
