#include "FileCopy.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kBlockSize = 1 << 20;       // one read and write
constexpr qint64 kKernelChunk = qint64(1) << 30; // one kernel copy call

qint64 kernelCopy(int in, qint64 *inOffset, int out, qint64 *outOffset, qint64 length)
{
    loff_t from = *inOffset;
    loff_t to = *outOffset;
    const ssize_t n = ::copy_file_range(in, &from, out, &to, size_t(length), 0);
    if (n > 0) {
        *inOffset = from;
        *outOffset = to;
    }
    return n;
}

FileCopy_c::RangeCopy &rangeCopy()
{
    static FileCopy_c::RangeCopy copy = kernelCopy;
    return copy;
}

// The kernel cannot copy between these two files: the rest goes by read and
// write. Any other error (no space, an I/O error of a pulled stick) fails.
bool kernelCannot(int error)
{
    return error == EXDEV || error == ENOSYS || error == EINVAL || error == EOPNOTSUPP || error == ENOTSUP;
}

// in's content from offset to size into out at the same offset.
bool readAndWrite(QFile &in, QFile &out, qint64 offset, qint64 size, const FileCopy_c::BlockWriter &write,
                  QString *error)
{
    if (!in.seek(offset) || !out.seek(offset)) {
        *error = QStringLiteral("cannot continue at byte %1").arg(offset);
        return false;
    }
    static thread_local QByteArray block(int(kBlockSize), Qt::Uninitialized);
    while (offset < size) {
        const qint64 n = in.read(block.data(), qMin(kBlockSize, size - offset));
        if (n <= 0) {
            *error = n < 0 ? in.errorString() : QStringLiteral("source ended at byte %1 of %2").arg(offset).arg(size);
            return false;
        }
        const qint64 written = write ? write(out, block.constData(), n) : out.write(block.constData(), n);
        if (written != n) {
            *error = out.errorString();
            return false;
        }
        offset += n;
    }
    return true;
}

// in's whole content (size bytes) into the empty out.
bool copyContent(QFile &in, QFile &out, qint64 size, const FileCopy_c::BlockWriter &write, QString *error)
{
    qint64 inOffset = 0;
    qint64 outOffset = 0;
    while (inOffset < size) {
        const qint64 n = rangeCopy()(in.handle(), &inOffset, out.handle(), &outOffset, qMin(kKernelChunk, size - inOffset));
        if (n > 0)
            continue;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && !kernelCannot(errno)) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        // Nothing copied before the end, or not between these files.
        return readAndWrite(in, out, inOffset, size, write, error);
    }
    return true;
}

} // namespace

void FileCopy_c::setRangeCopyForTesting(RangeCopy copy)
{
    rangeCopy() = copy ? std::move(copy) : RangeCopy(kernelCopy);
}

bool FileCopy_c::replace(const QString &source, const QString &target, const BlockWriter &write, QString *errorOut)
{
    QString ignored;
    QString *error = errorOut ? errorOut : &ignored;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    struct stat st;
    if (::fstat(in.handle(), &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = QStringLiteral("not a file: ") + source;
        return false;
    }
    if (QFileInfo(target).isDir()) {
        *error = QStringLiteral("a folder has the name: ") + target;
        return false;
    }
    const QFileInfo info(target);
    const QString part = info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".part");
    QFile out(part);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = out.errorString();
        return false;
    }
    bool ok = copyContent(in, out, qint64(st.st_size), write, error);
    ok = ok && out.flush();
    // The mode before the name: the target never shows another one. A file
    // system without modes (a FAT stick) refuses it, which costs nothing.
    if (ok)
        (void)::fchmod(out.handle(), st.st_mode & 07777);
    out.close();
    if (ok && out.error() != QFileDevice::NoError) {
        *error = out.errorString();
        ok = false;
    }
    // rename() replaces the target in one step.
    if (ok && ::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        ok = false;
    }
    if (!ok)
        QFile::remove(part);
    return ok;
}
