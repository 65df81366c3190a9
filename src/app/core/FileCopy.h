#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QIODevice;

// Whole-file copies (the USB jobs, the working copies of shipped
// content). The content is moved by the kernel (copy_file_range, no trip
// through the program's memory); where the kernel cannot copy between the
// two files (another file system type, an older kernel, a file it copies
// nothing of before its end) the rest goes by read and write. The copy is
// written under a hidden ".<name>.part" beside the target, given the
// source's mode, and renamed over the target only once exactly the
// source's size was written and closed without error: a full disk, a
// pulled stick or a source that shrinks gives false, no ".part" and the
// earlier target as it was. The data reaches the medium at the caller's one
// flush (a USB job's checked StickWrites_c::flush), not file by file. Any
// thread; no state of its own.
class FileCopy_c
{
public:
    // Writes one block of the read-and-write path; returns the bytes
    // written, -1 on error. Tests put one that fails (a full disk) or pulls
    // the stick; empty: QIODevice::write.
    using BlockWriter = std::function<qint64(QIODevice &out, const char *data, qint64 size)>;
    // The kernel's copy: up to length bytes from in at *inOffset to out at
    // *outOffset, both offsets advanced; the bytes copied, or -1 with errno
    // set, as copy_file_range(2).
    using RangeCopy = std::function<qint64(int in, qint64 *inOffset, int out, qint64 *outOffset, qint64 length)>;

    // source onto target (a file; a folder of the target's name is never
    // replaced). error, when given, says why it failed.
    static bool replace(const QString &source, const QString &target, const BlockWriter &write = {},
                        QString *error = nullptr);

    // Tests put one that fails as a given file system or a pulled stick
    // would; empty: copy_file_range.
    static void setRangeCopyForTesting(RangeCopy copy);
};
