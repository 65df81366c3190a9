/*
 * Saves pictures of the window as numbered JPEG files and limits the space they take. takePic()
 * grabs, turns if needed, saves, and then trims the folder file by file, oldest first. The
 * start-up check is coarser: it measures the whole tree and removes all of it when it is too large
 * or takes too long to measure.
 */
#include "ScreenCapture.h"

#include "AppPaths.h"
#include "ViewManagerUtility.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>
#include <QTransform>

#include <algorithm>

ScreenCapture_c ScreenCapture;

namespace {

// Regular files of a folder (no links, no sub-folders), oldest first.
QFileInfoList filesOldestFirst(const QString &folder)
{
    QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        // Files with the same time are ordered by name, so the order of removal does not depend on
        // how the folder happens to be listed.
        const qint64 ta = a.lastModified().toMSecsSinceEpoch(), tb = b.lastModified().toMSecsSinceEpoch();
        return ta != tb ? ta < tb : a.fileName() < b.fileName();
    });
    return files;
}

} // namespace

ScreenCapture_c::ScreenCapture_c(QObject *parent)
    : QObject(parent)
{
}

QString ScreenCapture_c::folder() const { return AppPaths.screenShotsWorkingGet(false); }

bool ScreenCapture_c::getFileExisting() const
{
    const QDir dir(folder());
    return dir.exists() && !dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks).isEmpty();
}

void ScreenCapture_c::takePic(const QString &screenFilename)
{
    // Drops the four characters of ".qml": "Home.qml" with count 1 becomes "Home_1.jpg". qMax()
    // keeps the length from going negative for shorter names, which leave nothing before the
    // underscore.
    const QString fileName = screenFilename.left(qMax(0, screenFilename.size() - 4)) + QLatin1Char('_')
                             + QString::number(m_FileCount) + QStringLiteral(".jpg");
    QImage image = m_window ? m_window->grabWindow() : QImage();
    // Qt Quick's software renderer cannot grab its window on every platform
    // (offscreen, chosen when there is no OpenGL): the platform's own copy of
    // the window's pixels is taken then.
    if (image.isNull() && m_window && m_window->screen())
        image = m_window->screen()->grabWindow(m_window->winId()).toImage();
    if (ViewManagerUtility.portraitMode())
        image = image.transformed(QTransform().rotate(-90));

    // The file name is appended to this without a separator, so the folder path has to end in a
    // slash.
    const QString dir = folder();
    QDir().mkpath(dir);
    if (image.isNull() || !image.save(dir + fileName))
        qDebug() << "ScreenCapture_c::takePic: could not save" << fileName;
    // Runs after the save, so the new picture counts towards the limit.
    checkAndCleanUpScreenShotFolder(dir);

    // Advances even when the save failed, so a number is not used twice in one run.
    ++m_FileCount;
    emit sig_FilesExistChanged();
}

void ScreenCapture_c::checkAndCleanUpScreenShotFolder(const QString &dir)
{
    QFileInfoList files = filesOldestFirst(dir);
    qint64 total = 0;
    for (const QFileInfo &fi : files) {
        total += fi.size();
        qDebug().noquote() << fi.fileName() + QLatin1Char(':') + QString::number(fi.size());
    }
    // Three files of 10,000,000 bytes make 30,000,000, above the limit of 26,214,400; removing the
    // oldest leaves 20,000,000 and the loop ends. A single file stays even if it alone exceeds the
    // limit.
    while (total > FOLDER_LIMIT_BYTES && files.size() > 1) {
        const QFileInfo oldest = files.takeFirst();
        qDebug().noquote() << "ScreenShot Removal " + oldest.fileName() + QLatin1Char(':') + QString::number(oldest.size());
        QFile::remove(oldest.absoluteFilePath());
        // The file is gone by now, but QFileInfo still holds the size it read earlier.
        total -= oldest.size();
    }
}

void ScreenCapture_c::initialCheckAndCleanUpScreenShotFolder()
{
    qDebug() << "initialCheckAndCleanUpScreenShotFolder started";
    // Measuring a large folder on slow flash can take a while.
    if (m_services.stopWatchDawg)
        m_services.stopWatchDawg();

    const QString dir = folder();
    if (QFileInfo(dir).isDir()) {
        // The size is the sum of the sizes of every file below the folder.
        QElapsedTimer elapsed;
        elapsed.start();
        qint64 total = 0;
        bool timedOut = false;
        // Unlike the trimming after each picture, this also counts files in sub-folders.
        QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            total += it.fileInfo().size();
            // Checked after each file, so the limit takes effect between files. The total is then
            // only partial, which is why a timeout removes the folder without comparing sizes.
            if (elapsed.elapsed() > INITIAL_CHECK_TIMEOUT_MS) {
                timedOut = true;
                break;
            }
        }
        if (timedOut) {
            qDebug() << "ScreenShot Folder may be too Large(disk usage timeout)... Removing directory and its files!";
            QDir(dir).removeRecursively();
        } else if (total > FOLDER_LIMIT_BYTES) {
            qDebug().noquote() << "ScreenShot Folder too Large... Removing directory and its files! (" + QString::number(total) + " bytes)";
            // This deletes the folder itself too; takePic() creates it again before saving.
            QDir(dir).removeRecursively();
        }
    }

    if (m_services.startWatchDawg)
        m_services.startWatchDawg();
}
