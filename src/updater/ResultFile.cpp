/*
 * Reads and replaces one small file whose real place comes from PlatformRoot. write() leaves the
 * work to replaceAtomically(), which takes a real path instead of a target path, and logs a
 * failure.
 */
#include "ResultFile.h"

#include "PlatformRoot.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

QString ResultFile::targetPath()
{
    return QStringLiteral("/opt/Quelm/nvm/") + QStringLiteral("remoteUpdateResult.cmd");
}

bool ResultFile::exists()
{
    return QFileInfo::exists(PlatformRoot::path(targetPath()));
}

// A missing, unreadable or empty file gives the same empty result; exists() tells whether there is
// one.
QByteArray ResultFile::read()
{
    QFile f(PlatformRoot::path(targetPath()));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool ResultFile::write(const QByteArray &word)
{
    const bool ok = replaceAtomically(PlatformRoot::path(targetPath()), word);
    if (!ok)
        qWarning() << "result file could not be written:" << targetPath();
    return ok;
}

bool ResultFile::replaceAtomically(const QString &realPath, const QByteArray &data)
{
    const QFileInfo fi(realPath);
    const QByteArray finalName = QFile::encodeName(realPath);
    // The temporary file shares the folder because rename cannot cross file systems; here its name
    // is ".remoteUpdateResult.cmd.new".
    const QByteArray tempName = QFile::encodeName(fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".new"));
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    qint64 done = 0;
    while (done < data.size()) {
        // One call may take only part of the data, so the loop goes on from done; a call
        // interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(tempName.constData());
            return false;
        }
        done += n;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tempName.constData());
        return false;
    }
    if (::rename(tempName.constData(), finalName.constData()) != 0) {
        ::unlink(tempName.constData());
        return false;
    }
    // The rename changes the folder, so the folder is synced too for the new entry to outlast a
    // power cut.
    const int dir = ::open(QFile::encodeName(fi.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
