// File operations of the path table: copying and moving content trees and
// bringing working content folders up to date from the shipped defaults.
//
// A content folder may hold "files.ini", its content-version file:
//   Version, Protected, Modified   the folder itself (no group)
//   <file>/Version                 version of one file of the folder
//   <file>/Protected               the file is not replaced on a version change
//   <file>/Modified                the operator changed or added the file
#include "AppPaths.h"

#include "CommandRunner.h"
#include "ErrorLog.h"
#include "FileCopy.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <unistd.h>

namespace {

const QString FILES_INI = QStringLiteral("files.ini");
const QString KEY_VERSION = QStringLiteral("Version");
const QString KEY_PROTECTED = QStringLiteral("Protected");
const QString KEY_MODIFIED = QStringLiteral("Modified");

std::unique_ptr<QSettings> openFilesIni(const QString &path)
{
    auto ini = std::make_unique<QSettings>(path, QSettings::IniFormat);
    ini->setIniCodec("UTF-8");
    return ini;
}

QString key(const QString &group, const QString &name) { return group + QLatin1Char('/') + name; }

// The three folder keys of a new working files.ini, taken from its source
// (a key the source lacks is written empty).
void copyFolderKeys(const QSettings &from, QSettings &to)
{
    for (const QString &k : {KEY_VERSION, KEY_PROTECTED, KEY_MODIFIED})
        to.setValue(k, from.value(k, QString()));
    to.sync();
}

// Groups of a files.ini that name a file of the folder itself; anything
// else (a path, "..", the content-version file itself, which would replace
// the working one and its Protected and Modified records) is refused and
// logged, never used as a file name.
QStringList fileGroups(const QSettings &ini)
{
    QStringList groups;
    for (const QString &g : ini.childGroups()) {
        if (AppPaths_c::isPlainFileName(g) && g != FILES_INI)
            groups << g;
        else
            qWarning().noquote() << "AppPaths_c: ignoring entry" << g.toUtf8().toPercentEncoding(" ") << "of"
                                 << ini.fileName() << "(not a plain file name)";
    }
    return groups;
}

bool isZeroByteFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.size() == 0;
}

void logError(const QString &line) { ErrorLog_c::write(line, ErrorLog_c::EVENT_SEVERITY_ERROR); }

// Up to three tries of copyOnce (which returns why it failed, empty when
// the copy is in place), each failure logged, then the give-up line.
bool copyWithRetries(const QString &source, const std::function<QString()> &copyOnce)
{
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const QString error = copyOnce();
        if (error.isEmpty())
            return true;
        logError(QStringLiteral("AppPaths_c::copyWithRetry Copy Error: ") + error);
        qDebug() << "AppPaths_c::copyWithRetry Copy Failed " << attempt;
    }
    ErrorLog_c::write(QStringLiteral("AppPaths_c::copyWithRetry Max tries to copy: ") + source,
                      ErrorLog_c::EVENT_SEVERITY_INFO);
    return false;
}

// A working copy of a shipped file, which the next start makes again from
// the same source when a power cut left it empty or missing: it is not
// flushed to the card file by file (a new unit's first start makes over a
// hundred of them), the file systems are flushed once soon after.
bool copyShippedWithRetry(const QString &source, const QString &target)
{
    const bool copied = copyWithRetries(source, [&] {
        QString error;
        return FileCopy_c::replace(source, target, {}, &error) ? QString() : error;
    });
    if (copied)
        AppPaths_c::flushFileSystemsInBackground();
    return copied;
}

// Copies with retries and, when the result is empty, removes and copies once
// more. Reports whether the file is in place.
bool copyCheckingZeroBytes(const QString &source, const QString &target, bool flushLine)
{
    bool copied = AppPaths_c::copyWithRetry(source, target);
    if (flushLine && isZeroByteFile(target))
        logError(QStringLiteral("Copy Error: COPIED ZERO BYTE FILE...Flush?... ") + target);
    if (isZeroByteFile(target)) {
        logError(QStringLiteral("Copy Error: COPIED ZERO BYTE FILE...retry delete/copy... ") + target);
        AppPaths_c::deleteWithRetry(target);
        copied = AppPaths_c::copyWithRetry(source, target);
    }
    return copied;
}

// Removes an existing target, then copies the source over it.
bool replaceWorkingFile(const QString &source, const QString &target, bool flushLine)
{
    if (QFile::exists(target))
        AppPaths_c::deleteWithRetry(target);
    return copyCheckingZeroBytes(source, target, flushLine);
}

} // namespace

// One name inside the folder: not "." or "..", no separator, no control
// character. Dots elsewhere ("a..b.png") are harmless.
bool AppPaths_c::isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool AppPaths_c::shippedCopyInPlace(const QString &shipped, const QString &working)
{
    const QFileInfo there(working);
    return there.exists() && (there.size() > 0 || QFileInfo(shipped).size() == 0);
}

QStringList AppPaths_c::subFolderNames(const QString &path)
{
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
}

QStringList AppPaths_c::fileNames(const QString &path, const QStringList &nameFilters)
{
    QDir dir(path);
    if (!nameFilters.isEmpty())
        dir.setNameFilters(nameFilters);
    return dir.entryList(QDir::Files, QDir::Unsorted);
}

void AppPaths_c::makePathExist(const QString &pathFrom, const QString &pathTo)
{
    for (const QString &p : {pathFrom, pathTo}) {
        if (!QDir(p).exists())
            QDir().mkpath(p);
    }
}

bool AppPaths_c::copyFolder(const QString &pathFrom, const QString &pathTo)
{
    makePathExist(pathFrom, pathTo);
    if (!QDir(pathFrom).exists() || !QDir(pathTo).exists()) {
        qDebug() << "copy folder failed " << pathFrom;
        return false;
    }
    qDebug() << "copy folder command " << QStringLiteral("cp -ru ") + pathFrom + QLatin1Char(' ') + pathTo;
    return CommandRunner::run(QStringLiteral("cp"), {QStringLiteral("-ru"), pathFrom, pathTo}, -1).ok();
}

bool AppPaths_c::copyWithRetry(const QString &defaultFile, const QString &toFile)
{
    return copyWithRetries(defaultFile, [&] {
        QFile source(defaultFile);
        if (source.copy(toFile))
            return QString();
        return source.errorString() + QStringLiteral(" code - ") + QString::number(source.error());
    });
}

bool AppPaths_c::deleteWithRetry(const QString &file)
{
    qDebug() << "AppPaths_c::deleteWithRetry file exists - removing: " << file;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        QFile f(file);
        if (f.remove())
            return true;
        logError(QStringLiteral("AppPaths_c::deleteWithRetry() Error: ") + f.errorString() + QStringLiteral(" code - ")
                 + QString::number(f.error()));
        qDebug() << "AppPaths_c::deleteWithRetry delete Failed " << attempt;
    }
    ErrorLog_c::write(QStringLiteral("AppPaths_c::deleteWithRetry Max tries to delete: ") + file,
                      ErrorLog_c::EVENT_SEVERITY_INFO);
    return false;
}

void AppPaths_c::checkAndUpdateFiles(const QString &defaultPath, const QString &toPath, bool stripDefaultOffFilename)
{
    makePathExist(defaultPath, toPath);
    for (const QString &name : subFolderNames(defaultPath))
        checkAndUpdateFiles(defaultPath + name + QLatin1Char('/'), toPath + name + QLatin1Char('/'),
                            stripDefaultOffFilename);

    // Plain mode: no content-version file; only missing files are added. A
    // working file left empty where the shipped one is not (a copy a power
    // cut cut short: the copies are flushed together, soon after) counts as
    // missing.
    if (!QFile::exists(defaultPath + FILES_INI)) {
        for (const QString &name : fileNames(defaultPath)) {
            QString target = name;
            if (stripDefaultOffFilename)
                target.remove(QStringLiteral("_default"), Qt::CaseSensitive);
            if (!isPlainFileName(target))
                continue;
            if (shippedCopyInPlace(defaultPath + name, toPath + target))
                continue;
            qDebug() << "Creating file " << target << " at " << toPath;
            copyShippedWithRetry(defaultPath + name, toPath + target);
        }
        return;
    }

    const auto defaultIni = openFilesIni(defaultPath + FILES_INI);
    const bool hadWorkingIni = QFile::exists(toPath + FILES_INI);
    auto workingIni = openFilesIni(toPath + FILES_INI);
    if (!hadWorkingIni)
        copyFolderKeys(*defaultIni, *workingIni);

    const float workingVersion = workingIni->value(KEY_VERSION).toFloat();
    const float shippedVersion = defaultIni->value(KEY_VERSION).toFloat();
    if (workingVersion != shippedVersion) {
        qDebug() << "toSettings Version: " << workingVersion << " defaultSettings Version: " << shippedVersion;
        if (workingIni->value(KEY_VERSION).toString() == QLatin1String("-1")) {
            workingIni->setValue(KEY_VERSION, defaultIni->value(KEY_VERSION));
            workingIni->sync();
        } else if (!workingIni->value(KEY_PROTECTED).toBool()) {
            // Folder reset: files the operator changed or added survive, and
            // so do their entries, so the rebuilt file still knows them.
            QMap<QString, QVariant> kept;
            for (const QString &g : fileGroups(*workingIni)) {
                const bool modified = workingIni->value(key(g, KEY_MODIFIED)).toBool();
                if (modified) {
                    workingIni->beginGroup(g);
                    for (const QString &k : workingIni->childKeys())
                        kept.insert(key(g, k), workingIni->value(k));
                    workingIni->endGroup();
                } else if (QFile::exists(toPath + g)) {
                    QFile::remove(toPath + g);
                }
            }
            workingIni.reset();
            QFile::remove(toPath + FILES_INI);
            workingIni = openFilesIni(toPath + FILES_INI);
            copyFolderKeys(*defaultIni, *workingIni);
            for (auto it = kept.cbegin(); it != kept.cend(); ++it)
                workingIni->setValue(it.key(), it.value());
            workingIni->sync();
        }
    }

    QDir().mkpath(toPath);
    for (const QString &g : fileGroups(*defaultIni)) {
        const QString shippedFile = defaultPath + g;
        const QString workingFile = toPath + g;
        const QFileInfo working(workingFile);
        if (working.exists() && working.size() == 0) {
            logError(QStringLiteral("File Error: Found ZERO BYTE FILE...... ") + workingFile);
        } else if (working.exists()) {
            if (!workingIni->contains(key(g, KEY_VERSION))) {
                qDebug() << "nvm version in ini does not exists, copy file " << g;
            } else {
                if (workingIni->value(key(g, KEY_VERSION)).toFloat() == defaultIni->value(key(g, KEY_VERSION)).toFloat())
                    continue;
                qDebug() << "versions do not match for " << g;
                if (workingIni->value(key(g, KEY_PROTECTED)).toBool())
                    continue;
            }
        }
        // The working files.ini records the new version only for a file that
        // really arrived, so a failed copy is tried again at the next update.
        if (!replaceWorkingFile(shippedFile, workingFile, true))
            continue;
        workingIni->setValue(key(g, KEY_VERSION), defaultIni->value(key(g, KEY_VERSION), 1));
        workingIni->setValue(key(g, KEY_PROTECTED), defaultIni->value(key(g, KEY_PROTECTED), false));
        workingIni->sync();
    }
}

void AppPaths_c::moveFiles(const QString &fromPath, const QString &toPath, bool useFilesIni)
{
    makePathExist(fromPath, toPath);
    for (const QString &name : subFolderNames(fromPath))
        moveFiles(fromPath + name + QLatin1Char('/'), toPath + name + QLatin1Char('/'), useFilesIni);

    if (useFilesIni && QFile::exists(fromPath + FILES_INI)) {
        const auto sourceIni = openFilesIni(fromPath + FILES_INI);
        const bool hadWorkingIni = QFile::exists(toPath + FILES_INI);
        auto workingIni = openFilesIni(toPath + FILES_INI);
        if (!hadWorkingIni)
            copyFolderKeys(*sourceIni, *workingIni);
        QDir().mkpath(toPath);
        for (const QString &g : fileGroups(*sourceIni)) {
            if (QFileInfo(fromPath + g).isSymLink()) {
                qWarning().noquote() << "AppPaths_c::moveFiles: a link is not moved:" << fromPath + g;
                continue;
            }
            if (!replaceWorkingFile(fromPath + g, toPath + g, false))
                continue;
            if (!workingIni->contains(key(g, KEY_VERSION)))
                workingIni->setValue(key(g, KEY_VERSION), sourceIni->value(key(g, KEY_VERSION), 1));
            if (!workingIni->contains(key(g, KEY_PROTECTED)))
                workingIni->setValue(key(g, KEY_PROTECTED), sourceIni->value(key(g, KEY_PROTECTED), false));
            workingIni->setValue(key(g, KEY_MODIFIED), true);
            workingIni->sync();
        }
        return;
    }

    for (const QString &name : fileNames(fromPath)) {
        if (QFileInfo(fromPath + name).isSymLink()) {
            qWarning().noquote() << "AppPaths_c::moveFiles: a link is not moved:" << fromPath + name;
            continue;
        }
        if (QFile::exists(toPath + name))
            deleteWithRetry(toPath + name);
        qDebug() << "Creating file " << name << " at " << toPath;
        if (!copyWithRetry(fromPath + name, toPath + name) || !QFile::exists(toPath + FILES_INI))
            continue;
        const auto workingIni = openFilesIni(toPath + FILES_INI);
        workingIni->setValue(key(name, KEY_VERSION), 1);
        workingIni->setValue(key(name, KEY_PROTECTED), false);
        workingIni->setValue(key(name, KEY_MODIFIED), true);
        workingIni->sync();
    }
}

bool AppPaths_c::deleteListOfFilesRecursive(const QString &path, const QStringList &fileList)
{
    if (!QDir(path).exists())
        return true;
    for (const QString &name : subFolderNames(path))
        deleteListOfFilesRecursive(path + name + QLatin1Char('/'), fileList);
    qDebug() << "RecipeController_c::deleteListOfFilesRecursive() - Checking files at " + path + "for files to remove";
    if (!QFile::exists(path + FILES_INI))
        return true;
    const auto ini = openFilesIni(path + FILES_INI);
    const QStringList groups = ini->childGroups();
    for (const QString &name : fileList) {
        if (!isPlainFileName(name) || name == FILES_INI) {
            qWarning().noquote() << "AppPaths_c::deleteListOfFilesRecursive: refused"
                                 << name.toUtf8().toPercentEncoding(" ") << "(not a plain file name)";
            continue;
        }
        if (QFile::exists(path + name))
            QFile::remove(path + name);
        if (groups.contains(name))
            ini->remove(name);
    }
    ini->sync();
    return true;
}

namespace {

// Returns true when every file of the tree reached its destination.
bool moveTree(const QString &pathFrom, const QString &pathTo)
{
    bool complete = true;
    for (const QString &name : AppPaths_c::subFolderNames(pathFrom))
        complete &= moveTree(pathFrom + name + QLatin1Char('/'), pathTo + name + QLatin1Char('/'));
    for (const QString &name : AppPaths_c::fileNames(pathFrom)) {
        if (!QDir().mkpath(pathTo)) {
            qWarning() << "Error making path " << pathTo;
            complete = false;
            continue;
        }
        const QString target = pathTo + name;
        const QString source = pathFrom + name;
        if (QFile::exists(target)) {
            QFile::remove(target);
            qDebug() << "Removing " << target;
        }
        qDebug() << "Copy From: " << source << " To: " << target;
        if (!QFile::copy(source, target)) {
            qWarning() << "Copy failed, keeping " << source;
            complete = false;
            continue;
        }
        qDebug() << "Removing " << source;
        QFile::remove(source);
    }
    if (complete)
        QDir(pathFrom).removeRecursively();
    return complete;
}

} // namespace

void AppPaths_c::moveDirRecursively(const QString &pathFrom, const QString &pathTo)
{
    moveTree(pathFrom, pathTo);
}

namespace {
std::atomic<bool> g_flushAsked{false};
std::mutex g_holdMutex;
bool g_flushesHeld = false;
bool g_askedWhileHeld = false;
} // namespace

void AppPaths_c::holdBackgroundFlushes()
{
    std::lock_guard<std::mutex> lock(g_holdMutex);
    g_flushesHeld = true;
}

void AppPaths_c::releaseBackgroundFlushes()
{
    {
        std::lock_guard<std::mutex> lock(g_holdMutex);
        g_flushesHeld = false;
        if (!std::exchange(g_askedWhileHeld, false))
            return;
    }
    flushFileSystemsInBackground();
}

void AppPaths_c::flushFileSystemsInBackground()
{
    {
        std::lock_guard<std::mutex> lock(g_holdMutex);
        if (g_flushesHeld) {
            g_askedWhileHeld = true;
            return;
        }
    }
    if (g_flushAsked.exchange(true))
        return;
    std::thread([] {
        // The copies of one start-up step (or one job) come together in one
        // flush; one asked for once this flush has begun starts another.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        g_flushAsked = false;
        ::sync();
    }).detach();
}
