// The worker's copies: block copy, file copy, folder trees, loading and
// unloading the staging folder.
#include "FileTransferWorker.h"

#include "AppPaths.h"
#include "CommandRunner.h"
#include "FileTransfer.h"
#include "ImportExport.h"
#include "TarScanner.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <unistd.h>

namespace {

// Files of a folder (hidden ones included, links left out: a link could name
// a file outside the tree), sorted by name.
QStringList filesOf(const QString &folder, const QStringList &filters = {})
{
    QDir dir(folder);
    dir.setNameFilters(filters);
    return dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QStringList foldersOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

qint64 sizeOf(const QString &path)
{
    const QFileInfo fi(path);
    return fi.exists() ? fi.size() : 0;
}

// Is path the folder root or inside it (both cleaned, root without its "/").
bool insideOrAt(const QString &path, const QString &root)
{
    const QString p = QDir::cleanPath(path);
    const QString r = QDir::cleanPath(root);
    return !r.isEmpty() && r != QLatin1String("/") && (p == r || p.startsWith(r + QLatin1Char('/')));
}

} // namespace

void FileTransferWorker_c::syncAll()
{
    ::sync();
}

// ---- block and file copies

QString FileTransferWorker_c::partialCopyName(const QString &toPath)
{
    const QFileInfo fi(toPath);
    return fi.path() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".part");
}

quint64 FileTransferWorker_c::blockCopy(const QString &fromPath, const QString &toPath, quint64 maxBlockSize)
{
    QFileInfo source(fromPath);
    if (!source.exists())
        return 0;
    const quint64 size = quint64(source.size());
    if (maxBlockSize == 0)
        maxBlockSize = size;
    if (size == 0)
        return 0;
    emit sig_BlockCopyProgress(0, qint64(size));

    // The copy grows under a name of its own beside the destination and
    // takes the destination's name only once whole: a copy cut short (a
    // kill, a power cut) never stands there as a truncated file.
    const QString partial = partialCopyName(toPath);
    QFile::remove(partial);
    QFile from(fromPath);
    QFile to(partial);
    quint64 bytesWritten = 0;
    if (from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QByteArray block(int(qMin<quint64>(maxBlockSize, size)), Qt::Uninitialized);
        quint64 remaining = size;
        while (remaining > 0) {
            // The cloud's abort ends the copy at the next block: the file
            // never takes its name.
            if (m_Abort.load()) {
                qDebug().noquote() << "File Copy aborted: " + toPath;
                break;
            }
            from.seek(qint64(bytesWritten));
            to.seek(qint64(bytesWritten));
            const qint64 asked = qint64(qMin(maxBlockSize, remaining));
            const qint64 read = from.read(block.data(), asked);
            if (read != asked)
                break;
            const qint64 written = to.write(block.constData(), read);
            if (written > 0)
                bytesWritten += quint64(written);
            emit sig_BlockCopyProgress(qint64(bytesWritten), qint64(size));
            if (written != read)
                break;
            remaining -= quint64(written);
        }
        if (!to.flush())
            bytesWritten = qMin(bytesWritten, size - 1);
    }
    syncAll();
    from.close();
    to.close();
    // A source that went away while it was read (a drive pulled) is not a
    // complete copy, whatever the open file still gave.
    if (bytesWritten >= size && !QFileInfo::exists(fromPath))
        bytesWritten = 0;
    if (bytesWritten >= size) {
        if (QFileInfo(toPath).isSymLink())
            QFile::remove(toPath);
        if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(toPath).constData()) != 0) {
            qWarning().noquote() << "File Copy Error - not renamed: " + toPath;
            bytesWritten = 0;
        }
    }
    if (bytesWritten < size)
        QFile::remove(partial); // no partial file stays behind
    return bytesWritten;
}

bool FileTransferWorker_c::copyFile(const QString &toPath, const QString &fromPath, const QString &fileName)
{
    qDebug().noquote() << "Files copy From " + fromPath + " to: " + toPath + " name: " + fileName;
    const QString from = fromPath + fileName;
    // The source first: a missing one leaves the destination as it is.
    if (!QFileInfo(from).isFile()) {
        qDebug().noquote() << "copyFile: no source " + from;
        return false;
    }
    const QString to = toPath + fileName;
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        QFile::remove(to);
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    QDir().mkpath(toPath + (slash > 0 ? fileName.left(slash) : QString()));
    const quint64 size = quint64(sizeOf(from));
    qDebug().noquote() << QStringLiteral("start Copy  %1 - %2").arg(fileName).arg(size);
    if (size == 0) {
        // An empty file is copied as one.
        QFile empty(to);
        const bool made = empty.open(QIODevice::WriteOnly);
        empty.close();
        if (!made) {
            qWarning().noquote() << "File Copy Error - 0/0 " + fileName;
            return true;
        }
        qDebug().noquote() << "end Copy  " + fileName;
        return false;
    }
    const quint64 written = blockCopy(from, to, BLOCK_SIZE);
    if (written >= size) {
        qDebug().noquote() << "end Copy  " + fileName;
        return false;
    }
    qWarning().noquote() << QStringLiteral("File Copy Error - %1/%2").arg(written).arg(size);
    return true;
}

// ---- folder trees

bool FileTransferWorker_c::transferFiles(const QString &pathTo, const QString &pathFrom, bool useSecurity)
{
    Q_UNUSED(useSecurity) // no passcode check is made on transferred files
    if (m_Abort.load())
        return false;
    const bool error = contentUpdateRecursive(pathTo, pathFrom);
    qDebug() << "end  transferFiles";
    return error;
}

bool FileTransferWorker_c::contentUpdateRecursive(const QString &toBasePath, const QString &fromBasePath)
{
    if (m_Abort.load() || !QFileInfo(fromBasePath).isDir())
        return false;
    for (const QString &name : foldersOf(fromBasePath)) {
        if (contentUpdateRecursive(toBasePath + name + QLatin1Char('/'), fromBasePath + name + QLatin1Char('/')))
            return true;
    }
    return contentUpdate(toBasePath, fromBasePath);
}

bool FileTransferWorker_c::videoCheckFails(const QString &fromPath, const QStringList &files)
{
    // The videos of the folder being copied.
    for (const QString &name : files) {
        if (!QDir::match(VIDEO_FILTERS, name))
            continue;
        if (ImportExport.checkForInvalidVideoFile(fromPath + name)) {
            qWarning().noquote() << "The Following video file has audio: " + name + " Import now stopping";
            return true;
        }
    }
    return false;
}

bool FileTransferWorker_c::contentUpdate(const QString &toPath, const QString &fromPath)
{
    if (m_Abort.load())
        return false;
    qDebug() << "start contentUpdate";
    qDebug().noquote() << "Content Update Running From " + fromPath + " to: " + toPath;
    const QStringList files = filesOf(fromPath);
    if (videoCheckFails(fromPath, files))
        return true;
    if (files.isEmpty())
        return false;
    for (const QString &name : files) {
        // A file listed a moment ago and gone now: the drive went away.
        if (!QFileInfo(fromPath + name).isFile()) {
            qWarning().noquote() << "File Copy Error - source gone: " + fromPath + name;
            return true;
        }
        if (copyFile(toPath, fromPath, name))
            return true;
        if (m_Abort.load())
            return false;
    }
    return false;
}

// ---- folders of the staging and the drive

bool FileTransferWorker_c::emptyFolder(const QString &folder)
{
    const QString nvm = AppPaths.nvmRootFolder();
    const QString drive = AppPaths.usbMount();
    const bool inNvm = insideOrAt(folder, nvm) && QDir::cleanPath(folder) != QDir::cleanPath(nvm);
    if (folder.isEmpty() || !(inNvm || insideOrAt(folder, drive))) {
        qWarning().noquote() << "FileTransferWorker: folder not emptied (outside the NVM and the drive): " + folder;
        return false;
    }
    QDir dir(folder);
    if (dir.exists()) {
        // The content first: the drive root is a mount point and stays.
        for (const QFileInfo &fi : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (fi.isDir() && !fi.isSymLink())
                QDir(fi.filePath()).removeRecursively();
            else
                QFile::remove(fi.filePath());
        }
        dir.rmdir(dir.absolutePath());
    }
    QDir().mkpath(folder);
    return QDir(folder).exists() && QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool FileTransferWorker_c::removeInsideNvm(const QString &path)
{
    const QString nvm = AppPaths.nvmRootFolder();
    if (path.isEmpty() || !insideOrAt(path, nvm) || QDir::cleanPath(path) == QDir::cleanPath(nvm)) {
        qWarning().noquote() << "FileTransferWorker: not removed (outside the NVM root): " + path;
        return false;
    }
    const QFileInfo fi(path);
    if (fi.isDir() && !fi.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

bool FileTransferWorker_c::resetFileTransferFolderLocal()
{
    return emptyFolder(AppPaths.fileTransferFolderLocalMount());
}

QString FileTransferWorker_c::archiveName(quint8 type)
{
    return QStringLiteral("%1_%2.tar").arg(type).arg(FileTransfer_c::typeName(type));
}

QString FileTransferWorker_c::archiveMembersProblem(const QString &archivePath)
{
    QFile f(archivePath);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read");
    TarScanner scanner;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(chunk.data(), chunk.size());
        if (n < 0)
            return QStringLiteral("cannot be read");
        if (n == 0)
            break;
        if (!scanner.feed(chunk.constData(), n))
            return scanner.error();
    }
    if (!scanner.finish())
        return scanner.error().isEmpty() ? QStringLiteral("incomplete archive") : scanner.error();
    return QString();
}

bool FileTransferWorker_c::plainCopy(const QString &from, const QString &to)
{
    if (QFileInfo::exists(to))
        QFile::remove(to);
    // QFile::copy writes a temporary file and renames it when complete.
    return QFile::copy(from, to) && sizeOf(to) == sizeOf(from);
}

quint8 FileTransferWorker_c::copyArchive(const QString &from, const QString &to, bool toDrive)
{
    const char *const again = toDrive ? "Local to USB file copy failed - trying again" : "USB to Local file copy failed - trying again";
    const char *const failed = toDrive ? "Local to USB file copy failed again :(" : "USB to Local file copy failed again :(";
    if (!plainCopy(from, to)) {
        qWarning() << again;
        if (QFileInfo::exists(to))
            QFile::remove(to);
        if (!plainCopy(from, to))
            qWarning() << failed;
    }
    const qint64 fromSize = sizeOf(from);
    const qint64 toSize = sizeOf(to);
    qDebug().noquote() << (toDrive ? QStringLiteral("tar file size(usb): %1") : QStringLiteral("local size: %1")).arg(toSize);
    if (QFileInfo::exists(to) && toSize == fromSize)
        return FileTransfer_c::FILE_TRANSFER_RESULT_SUCCESS;
    qWarning().noquote() << QStringLiteral("Copied file sizes do not match - usb: %1 local: %2")
                                .arg(toDrive ? toSize : fromSize)
                                .arg(toDrive ? fromSize : toSize);
    emptyFolder(QFileInfo(to).absolutePath() + QLatin1Char('/'));
    const CommandResult r = CommandRunner::run(QStringLiteral("cp"), {from, to}, 600000);
    return r.ok() ? FileTransfer_c::FILE_TRANSFER_RESULT_SUCCESS : FileTransfer_c::FILE_TRANSFER_RESULT_COPY_ERROR;
}

// ---- loading and unloading

quint8 FileTransferWorker_c::loadFileTransferFolderLocal()
{
    const QString drive = AppPaths.usbMount();
    const QString staging = AppPaths.fileTransferFolderLocalMount();
    if (!FileTransfer.getTarMode()) {
        // What "cp -r <drive>/* <staging>" copies: the drive root's entries
        // that are not hidden, each one an argument, no shell in between.
        QStringList arguments{QStringLiteral("-r")};
        const QStringList entries = QDir(drive).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        if (entries.isEmpty()) {
            // Nothing the cloud left to import: no files, not a failed copy
            // (which the session would try again).
            qWarning().noquote() << "copy files to FT local: nothing on the drive " + drive;
            return FileTransfer_c::FILE_TRANSFER_RESULT_FAIL_NO_FILES;
        }
        for (const QString &entry : entries)
            arguments << drive + entry;
        arguments << staging;
        qDebug().noquote() << "copy files to FT local: cp " + arguments.join(QLatin1Char(' '));
        const CommandResult r = CommandRunner::run(QStringLiteral("cp"), arguments, 600000);
        return r.ok() ? FileTransfer_c::FILE_TRANSFER_RESULT_SUCCESS : FileTransfer_c::FILE_TRANSFER_RESULT_COPY_ERROR;
    }

    qDebug() << "FT unpacking first";
    const QStringList archives = QDir(drive).entryList({QStringLiteral("*.tar")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    if (archives.isEmpty())
        return FileTransfer_c::FILE_TRANSFER_RESULT_FAIL_NO_FILES;
    if (archives.size() > 1)
        return FileTransfer_c::FILE_TRANSFER_RESULT_GENERAL_FILE_ERROR;
    const QString onDrive = drive + archives.first();
    const QString staged = staging + archives.first();
    const qint64 driveSize = sizeOf(onDrive);
    qDebug().noquote() << QStringLiteral("USB file size: %1").arg(driveSize);
    quint8 result = copyArchive(onDrive, staged, false);
    syncAll();
    if (sizeOf(staged) != driveSize || !QFileInfo::exists(staged))
        return FileTransfer_c::FILE_TRANSFER_RESULT_COPY_ERROR;

    // The members are checked before anything is unpacked: every one must
    // land inside the staging root.
    const QString problem = archiveMembersProblem(staged);
    if (!problem.isEmpty()) {
        qWarning().noquote() << "untar refused: " + archives.first() + ": " + problem;
        return FileTransfer_c::FILE_TRANSFER_RESULT_TAR_ERROR;
    }
    const QStringList arguments{QStringLiteral("-xvf"), staged, QStringLiteral("--no-same-owner"), QStringLiteral("-C"), staging};
    qDebug().noquote() << "untar command: tar " + arguments.join(QLatin1Char(' '));
    qDebug().noquote() << QStringLiteral("tar file size: %1").arg(sizeOf(staged));
    QElapsedTimer took;
    took.start();
    const CommandResult r = CommandRunner::run(QStringLiteral("tar"), arguments, 600000);
    if (!r.ok())
        result = FileTransfer_c::FILE_TRANSFER_RESULT_TAR_ERROR;
    qDebug() << "untar finished";
    qDebug().noquote() << QStringLiteral("The untar took %1 milliseconds").arg(took.elapsed());
    return result;
}

quint8 FileTransferWorker_c::unLoadFileTransferFolderLocal(quint8 type)
{
    const QString drive = AppPaths.usbMount();
    const QString staging = AppPaths.fileTransferFolderLocalMount();
    if (!FileTransfer.getTarMode()) {
        const QStringList entries = QDir(staging).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        if (!entries.isEmpty()) {
            QStringList arguments{QStringLiteral("-r")};
            for (const QString &entry : entries)
                arguments << staging + entry;
            arguments << drive;
            qDebug().noquote() << "copy files from FT local: cp " + arguments.join(QLatin1Char(' '));
            // A copy that did not end well is not reported as done.
            const CommandResult r = CommandRunner::run(QStringLiteral("cp"), arguments, 600000);
            if (!r.ok()) {
                qWarning().noquote() << QStringLiteral("copy files from FT local failed (status %1): %2")
                                            .arg(r.exitCode)
                                            .arg(QString::fromLocal8Bit(r.standardError).trimmed());
                return FileTransfer_c::FILE_TRANSFER_RESULT_COPY_ERROR;
            }
        }
        return FileTransfer_c::FILE_TRANSFER_RESULT_SUCCESS;
    }

    const QString name = archiveName(type);
    const QString staged = staging + name;
    if (QFileInfo::exists(staged))
        QFile::remove(staged);
    const QStringList entries
        = QDir(staging).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    const QString excludeList = AppPaths.nvmRootFolder() + TAR_EXCLUDE_FILE;
    {
        QFile exclude(excludeList);
        if (exclude.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            exclude.write(name.toLocal8Bit() + '\n' + excludeList.toLocal8Bit());
            exclude.close();
        }
    }
    QStringList arguments{QStringLiteral("-X"), excludeList, QStringLiteral("-cpvf"), staged, QStringLiteral("-C"), staging,
                          QStringLiteral("--")};
    arguments << entries;
    qDebug().noquote() << "export tar command: tar " + arguments.join(QLatin1Char(' '));
    QElapsedTimer took;
    took.start();
    const CommandResult r = CommandRunner::run(QStringLiteral("tar"), arguments, 600000);
    quint8 result = r.ok() ? FileTransfer_c::FILE_TRANSFER_RESULT_SUCCESS : FileTransfer_c::FILE_TRANSFER_RESULT_TAR_ERROR;
    QFile::remove(excludeList);
    qDebug() << "export tar finished";
    qDebug().noquote() << QStringLiteral("The tar took %1 milliseconds").arg(took.elapsed());
    if (!QFileInfo::exists(staged) || sizeOf(staged) == 0)
        result = FileTransfer_c::FILE_TRANSFER_RESULT_FAIL_NO_FILES;
    qDebug().noquote() << QStringLiteral("tar file size(local): %1").arg(sizeOf(staged));
    if (result == FileTransfer_c::FILE_TRANSFER_RESULT_SUCCESS) {
        const QString onDrive = drive + name;
        if (QFileInfo::exists(onDrive))
            QFile::remove(onDrive);
        result = copyArchive(staged, onDrive, true);
        syncAll();
    }
    return result;
}
