/*
 * Runs the file operations on the USB stick, and looks on a newly reported stick for programming
 * files. An operation typically tests for the stick, makes the folders through StickWrites_c,
 * strips the URL prefix, does its work and leaves the outcome in m_LastResult. Copies go through
 * copyOne() file by file and are confirmed by one syncJob() at the end, while an append builds its
 * own temporary file. The presence source and the block writer are shared by the whole process and
 * can be exchanged. init() has to run before device reports arrive, because it makes the
 * connections and the timer that leads to doProgrammingCheck().
 */
#include "USB_IO.h"

#include "AppPaths.h"
#include "FileCopy.h"
#include "MachineTimer.h"
#include "PlatformRoot.h"
#include "StickMount.h"
#include "StickWrites.h"
#include "USB_Manager.h"
#include "WiringInventory.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include <atomic>

#include <unistd.h>

USB_IO_c USBStick;

namespace {

const QString kFileUrlPrefix = QStringLiteral("file://");

bool defaultPresence()
{
    return StickMount::isMounted(PlatformRoot::targetPath(AppPaths.usbMount()));
}

qint64 plainWrite(QIODevice &out, const char *data, qint64 size)
{
    return out.write(data, size);
}

// Built on first use and shared by copies and appends, so one exchanged writer affects both.
USB_IO_c::BlockWriter &blockWriter()
{
    static USB_IO_c::BlockWriter w = plainWrite;
    return w;
}

// 1 << 20 is 1048576 bytes, the most an append holds in memory per read.
constexpr qint64 kBlockSize = 1 << 20;

// Below the folder (a real path), not the folder itself.
bool isBelow(const QString &path, const QString &folder)
{
    const QString base = QDir::cleanPath(folder);
    // The size test refuses the folder written with a closing slash: for base "/m", "/m/" has 3
    // characters, which is not more than 2 + 1, while "/m/a" has 4 and passes.
    return path.startsWith(base + QLatin1Char('/')) && path.size() > base.size() + 1;
}

std::atomic<USB_IO_c::PresenceSource> g_presence{&defaultPresence};

} // namespace

USB_IO_c::USB_IO_c(QObject *parent)
    : QObject(parent)
{
    // The check is a function, so it reports the presence source as it is when asked, not as it
    // was at construction.
    WiringInventory_c::add(QStringLiteral("USB_IO.presenceSource <- USB import/export"), this,
                           [] { return g_presence.load() != &defaultPresence; });
}

USB_IO_c::~USB_IO_c() { WiringInventory_c::remove(this); }

void USB_IO_c::setPresenceSource(PresenceSource source)
{
    // A null source brings back the default, so isUSBStickPresent() can call the pointer without
    // testing it.
    g_presence = source ? source : &defaultPresence;
}

bool USB_IO_c::isUSBStickPresent() const
{
    return g_presence.load()();
}

QString USB_IO_c::withoutPrefix(const QString &path)
{
    QString p = path;
    return p.remove(kFileUrlPrefix);
}

QString USB_IO_c::join(const QString &folder, const QString &filename)
{
    // Both "a" and "a/" with "f" give "a/f", so callers may pass folders with or without the
    // closing slash.
    return folder.endsWith(QLatin1Char('/')) ? folder + filename : folder + QLatin1Char('/') + filename;
}

void USB_IO_c::flushFileSystems()
{
    ::sync();
}

bool USB_IO_c::fileExists(const QString &filepath) const
{
    return QFileInfo::exists(filepath);
}

void USB_IO_c::init()
{
    // The unique connection type and the null test below make a second call harmless: no report is
    // relayed twice and no second timer is made.
    connect(&USBManager, &USB_Manager_c::deviceCreated, this, &USB_IO_c::onDeviceCreated, Qt::UniqueConnection);
    connect(&USBManager, &USB_Manager_c::deviceRemoved, this, &USB_IO_c::onDeviceRemoved, Qt::UniqueConnection);
    if (!mptr_ProgrammingCheckDelay) {
        mptr_ProgrammingCheckDelay = new MachineTimer_c(this);
        // Repeating, because the slot may find the file transfer not ready and then relies on the
        // next timeout. The slot stops it itself.
        mptr_ProgrammingCheckDelay->setSingleShot(false);
        connect(mptr_ProgrammingCheckDelay, &MachineTimer_c::timeout, this, &USB_IO_c::slot_doProgrammingCheckDelay);
    }
}

void USB_IO_c::setBlockWriterForTesting(BlockWriter writer)
{
    blockWriter() = writer ? std::move(writer) : BlockWriter(plainWrite);
}

bool USB_IO_c::mountpointIsBroken()
{
    return USBManager.mountpointIsBroken();
}

void USB_IO_c::checkResetUsbHub()
{
    USBManager.checkResetUsbHub();
}

bool USB_IO_c::copyOne(const QString &source, const QString &target)
{
    // The job flushes the medium once when it ends (syncJob), not each file.
    QString error;
    if (FileCopy_c::replace(source, target, blockWriter(), &error))
        return true;
    qDebug().noquote() << "USB_IO_c: " + source + " not copied: " + error;
    return false;
}

bool USB_IO_c::syncJob(const QString &folder)
{
    if (StickWrites_c::flush(folder))
        return true;
    qWarning().noquote() << "USB_IO_c: the copy did not reach its medium: " + folder;
    return false;
}

bool USB_IO_c::hasFiles(const QString &folder)
{
    // Hidden files count, subfolders do not. A folder that does not exist lists nothing and gives
    // false.
    return !QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty();
}

bool USB_IO_c::makePathExist(const QString &pathFrom, const QString &pathTo, bool checkUSBPresent)
{
    // This overwrites the result of whichever operation called it, so the callers set m_LastResult
    // again after their own work.
    m_LastResult = false;
    if (checkUSBPresent && !isUSBStickPresent())
        return m_LastResult;
    // A folder on the stick only on a mounted stick and below its mount
    // folder, whatever the caller asked to check: never a plain folder in
    // the stick's place.
    StickWrites_c folders;
    // Both folders are attempted even when the first fails. The StickWrites_c object is local and
    // its undo() is not called, so folders made here stay even if the copy that follows fails.
    const bool from = folders.makeFolder(withoutPrefix(pathFrom));
    const bool to = folders.makeFolder(withoutPrefix(pathTo));
    m_LastResult = from && to;
    return m_LastResult;
}

bool USB_IO_c::removeAll(const QString &pathIn)
{
    m_LastResult = false;
    if (!isUSBStickPresent()) {
        qDebug() << "USB_IO_c::removeAll remove: No stick present";
        return false;
    }
    // Cleaning resolves ".." before the range test: with a mount folder "/m/usb", "/m/usb/../x"
    // becomes "/m/x" and is compared as that.
    const QString path = QDir::cleanPath(withoutPrefix(pathIn));
    // isBelow() is strict, so the mount folder and the NVM folder themselves are refused too; only
    // folders inside them can be emptied.
    if (pathIn.trimmed().isEmpty() || path == QLatin1String("/")
        || !(isBelow(path, AppPaths.usbMount()) || isBelow(path, AppPaths_c::APP_PATHS_NVM_DATA_PATH))) {
        qWarning().noquote() << "USB_IO_c::removeAll refused, not a folder on the stick or in the NVM folder: " + pathIn;
        return false;
    }
    QDir dir(path);
    if (!dir.exists()) {
        qDebug().noquote() << "USB_IO_c::removeAll remove: Fail - No directory:: " + path;
        return false;
    }
    // This deletes the folder along with its content, which is why it is made again right after.
    dir.removeRecursively();
    QDir().mkpath(path);
    // Judged by what is on the disk afterwards, not by the return values above. Hidden and system
    // entries are listed as well, so a leftover of that kind counts as failure.
    m_LastResult = QDir(path).exists()
        && QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
    flushFileSystems();
    return m_LastResult;
}

bool USB_IO_c::removeFile(const QString &filename, const QString &pathIn)
{
    m_LastResult = false;
    if (!isUSBStickPresent())
        return false;
    const QString path = withoutPrefix(pathIn);
    const QString target = path + QLatin1Char('/') + filename;
    if (!QDir(path).exists() || !QFileInfo::exists(target)) {
        qDebug() << "remove: fail - File/directory does not exists";
        return false;
    }
    qDebug().noquote() << "remove: " + filename;
    m_LastResult = QFile::remove(target) && !QFileInfo::exists(target);
    flushFileSystems();
    return m_LastResult;
}

// Shared body of copyFile() and copyFileWRename(), which differ in the target name, the stick test
// and the log texts.
bool USB_IO_c::copyNamed(const QString &fromFilename, const QString &toFilename, const QString &pathFrom,
                         const QString &pathTo, bool checkUSBPresent, const char *noStickMessage, const char *failMessage)
{
    m_LastResult = false;
    if (checkUSBPresent && !isUSBStickPresent()) {
        qDebug() << noStickMessage;
        return false;
    }
    // The return value is not used, as the existence tests below decide. The stick test is always
    // on here, so without a stick no folder is made and a call with checkUSBPresent false works
    // only between existing folders.
    makePathExist(pathFrom, pathTo, true);
    const QString from = withoutPrefix(pathFrom);
    const QString to = withoutPrefix(pathTo);
    bool ok = false;
    // isFile() follows existence and type in one test, so a folder carrying the name is not taken
    // as a source.
    if (QDir(from).exists() && QDir(to).exists() && QFileInfo(join(from, fromFilename)).isFile()) {
        const QString target = join(to, toFilename);
        // Copied only once it is on the medium.
        ok = copyOne(join(from, fromFilename), target) && syncJob(to);
        if (ok)
            qDebug().noquote() << "copy: " + target;
        else
            qDebug() << failMessage;
    }
    // Set last, because makePathExist() has left its own result in the member.
    m_LastResult = ok;
    return ok;
}

bool USB_IO_c::copyFile(const QString &filename, const QString &pathFrom, const QString &pathTo)
{
    return copyNamed(filename, filename, pathFrom, pathTo, true, "USB_IO_c::copyFile fail - no stick present",
                     "USB_IO_c::copyFile fail - copy");
}

bool USB_IO_c::copyFileWRename(const QString &fromFilename, const QString &toFilename, const QString &pathFrom,
                               const QString &pathTo, bool checkUSBPresent)
{
    return copyNamed(fromFilename, toFilename, pathFrom, pathTo, checkUSBPresent,
                     "USB_IO_c::copyFileWRename fail - no stick present", "USB_IO_c::copyFileWRename fail - copy");
}

bool USB_IO_c::moveFile(const QString &filename, const QString &pathFrom, const QString &pathTo)
{
    m_LastResult = false;
    if (!isUSBStickPresent())
        return false;
    makePathExist(pathFrom, pathTo, true);
    const QString from = withoutPrefix(pathFrom);
    const QString to = withoutPrefix(pathTo);
    const QString source = from + QLatin1Char('/') + filename;
    bool ok = false;
    if (QDir(from).exists() && QDir(to).exists() && QFileInfo(source).isFile()) {
        const QString target = to + QLatin1Char('/') + filename;
        // The source goes only once its copy is on the medium.
        if (copyOne(source, target) && syncJob(to)) {
            qDebug().noquote() << "copy: " + target;
            // If the removal fails the operation reports false although the copy is complete, and
            // the file then exists in both folders.
            ok = QFile::remove(source);
            if (ok)
                qDebug().noquote() << "USB_IO_c::moveFile remove: " + filename;
            else
                qDebug() << "USB_IO_c::moveFile Failed Removal";
        } else {
            qDebug() << "USB_IO_c::moveFile Failed Copy";
        }
        flushFileSystems();
    } else {
        qDebug() << "USB_IO_c::moveFile Failed File does not exist";
    }
    m_LastResult = ok;
    return ok;
}

bool USB_IO_c::appendFile(const QString &filename, const QString &pathFrom, const QString &pathTo, bool checkUSBPresent)
{
    // The null header, as opposed to an empty one, tells appendReport() to write no header line.
    return appendReport(filename, pathFrom, pathTo, QString(), checkUSBPresent);
}

bool USB_IO_c::appendReport(const QString &filename, const QString &pathFrom, const QString &pathTo, const QString &header,
                            bool checkUSBPresent)
{
    m_LastResult = false;
    if (checkUSBPresent && !isUSBStickPresent()) {
        qDebug() << "USB_IO_c::appendFile fail - no stick present";
        return false;
    }
    makePathExist(pathFrom, pathTo, true);
    const QString from = withoutPrefix(pathFrom);
    const QString to = withoutPrefix(pathTo);
    const QString source = join(from, filename);
    const QString target = join(to, filename);
    QFile in(source);
    // The source is opened before anything is written, so a missing report creates no temporary
    // file.
    if (!QDir(to).exists() || QFileInfo(target).isDir() || !in.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "USB_IO_c::appendFile fail - no report or no folder: " + source;
        return false;
    }
    const QFileInfo info(target);
    // The temporary file lies in the target's own folder because rename() cannot cross file
    // systems. For "log.txt" it is ".log.txt.part".
    const QString part = info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".part");
    QFile out(part);
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // Shares ok with the code around it: once a step has failed, further calls do nothing, so the
    // steps below can follow one another without a test between them.
    const auto copyAll = [&ok, &out](QFile &file) {
        while (ok && !file.atEnd()) {
            const QByteArray block = file.read(kBlockSize);
            // An empty block counts as failure only with a read error set. A write shorter than
            // the block, as on a full disk, fails as well.
            if (block.isEmpty() && file.error() != QFileDevice::NoError)
                ok = false;
            else if (blockWriter()(out, block.constData(), block.size()) != block.size())
                ok = false;
        }
    };
    // The header goes only into a new target, so repeated appends keep one header at the top. An
    // empty header that is not null still gives a bare line feed.
    if (ok && info.exists()) {
        QFile earlier(target);
        ok = earlier.open(QIODevice::ReadOnly);
        copyAll(earlier);
    } else if (ok && !header.isNull()) {
        const QByteArray line = header.toLocal8Bit() + '\n';
        ok = blockWriter()(out, line.constData(), line.size()) == line.size();
    }
    copyAll(in);
    // Checked on the medium: a full stick may take the data into the cache
    // and refuse it only when it is written out.
    ok = out.flush() && ok;
    ok = ok && ::fsync(out.handle()) == 0;
    out.close();
    ok = ok && out.error() == QFileDevice::NoError;
    // The rename puts the new content in place in one step, so a reader of the target sees either
    // the old report or the whole new one. It is reached only after the data was synced.
    if (!ok || ::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        qWarning().noquote() << "USB_IO_c::appendFile fail - append: " + target + " left as it was";
        QFile::remove(part);
        flushFileSystems();
        return false;
    }
    qDebug().noquote() << "copy: " + target;
    flushFileSystems();
    m_LastResult = true;
    return true;
}

bool USB_IO_c::copyDir(const QString &pathFrom, const QString &pathTo)
{
    // Assigned after the flush, since copyDirFiles() has already stored a result that covers the
    // copying alone.
    m_LastResult = copyDirFiles(pathFrom, pathTo) && syncJob(withoutPrefix(pathTo));
    return m_LastResult;
}

bool USB_IO_c::copyDirFiles(const QString &pathFrom, const QString &pathTo)
{
    m_LastResult = false;
    if (!isUSBStickPresent()) {
        qDebug() << "USB_IO_c::copyDir No stick present";
        return false;
    }
    makePathExist(pathFrom, pathTo, true);
    const QString from = withoutPrefix(pathFrom);
    const QString to = withoutPrefix(pathTo);
    // Stays false until a file has been copied, so an empty source folder ends as failure. With
    // three files and a failure at the second, the first stays, the third is not tried and the
    // result is false.
    bool ok = false;
    if (QDir(from).exists() && QDir(to).exists()) {
        const QStringList files = QDir(from).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        if (files.isEmpty())
            qDebug() << "USB_IO_c::copyDir Fail No Files";
        for (const QString &name : files) {
            const QString target = to + QLatin1Char('/') + name;
            if (!copyOne(from + QLatin1Char('/') + name, target)) {
                qDebug() << "USB_IO_c::copyDir fail - copy";
                ok = false;
                break;
            }
            qDebug().noquote() << "copy: " + target;
            ok = true;
        }
    } else {
        qDebug() << "USB_IO_c::copyDir Fail Directories do not exist";
    }
    m_LastResult = ok;
    return ok;
}

bool USB_IO_c::copyDirRecursive(const QString &fromBasePath, const QString &toBasePath)
{
    // The tree is synced once here and not in copyTree(), which calls itself for each subfolder
    // and would otherwise wait for the medium at every level.
    const bool ok = copyTree(fromBasePath, toBasePath) && syncJob(withoutPrefix(toBasePath));
    m_LastResult = ok;
    return ok;
}

bool USB_IO_c::copyTree(const QString &fromBasePath, const QString &toBasePath)
{
    m_LastResult = false;
    const QString from = withoutPrefix(fromBasePath);
    if (!QDir(from).exists())
        return false;
    // Goes depth first: for "a" holding "b" and a file, the files of "a/b" are copied before the
    // file in "a". The slashes doubled by joining are harmless in file paths.
    for (const QString &name : QDir(from).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!copyTree(fromBasePath + QLatin1Char('/') + name + QLatin1Char('/'),
                      toBasePath + QLatin1Char('/') + name + QLatin1Char('/'))) {
            m_LastResult = false;
            return false;
        }
    }
    return copyDirFiles(fromBasePath, toBasePath);
}

void USB_IO_c::addHeader(const QString &filename, const QString &path, const QString &header)
{
    m_LastResult = false;
    const QString target = join(withoutPrefix(path), filename);
    // Returns with the result still false, so getLastResult() tells whether a header was written
    // now, not whether the file has one.
    if (QFileInfo::exists(target))
        return;
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qDebug() << "USB_IO_c::addHeader fail - open";
        return;
    }
    const QByteArray line = header.toLocal8Bit() + '\n';
    // The flush is part of the result because write() may only have filled Qt's buffer, and a full
    // disk can show up first when that is emptied.
    m_LastResult = file.write(line) == line.size() && file.flush();
    file.close();
    if (!m_LastResult) {
        // A partial header would stand in front of every later report.
        qDebug() << "USB_IO_c::addHeader fail - write";
        QFile::remove(target);
    }
    flushFileSystems();
}

void USB_IO_c::onDeviceCreated(const QUrl &devicePath)
{
    emit deviceCreated(devicePath);
    emit isUSBStickPresentChanged();
    // The timer is null until init() has run; a report relayed before that starts no check.
    if (mptr_ProgrammingCheckDelay)
        mptr_ProgrammingCheckDelay->start(PROGRAMMING_CHECK_DELAY_MS);
}

void USB_IO_c::onDeviceRemoved(const QUrl &devicePath)
{
    emit deviceRemoved(devicePath);
    emit isUSBStickPresentChanged();
}

void USB_IO_c::slot_doProgrammingCheckDelay()
{
    // The transfer engine decides first whether the stick is the gateway's.
    if (!USBManager.fileTransferState().ready)
        return;
    if (mptr_ProgrammingCheckDelay)
        mptr_ProgrammingCheckDelay->stop();
    doProgrammingCheck();
}

void USB_IO_c::doProgrammingCheck()
{
    // The stick may have been pulled during the delay, so its presence is tested again.
    if (!isUSBStickPresent())
        return;
    if (hasFiles(AppPaths.IOProgramUSB())) {
        qDebug() << "IO Programming files exist, do you want to program these?";
        emit sig_IOProgrammingFilesDetected();
    }
    // An unset service counts as no update offered and is not called.
    const bool updateOffered = m_services.softwareUpdateOffered && m_services.softwareUpdateOffered();
    // Independent of the board files above: one stick can raise both signals. This one is held
    // back while a transfer is busy or an update is offered.
    if (hasFiles(AppPaths.AppProgramUSB()) && !USBManager.fileTransferState().busy && !updateOffered) {
        qDebug() << "Application Programming files exist, do you want to update?";
        emit sig_AppProgrammingFilesDetected();
    }
}
