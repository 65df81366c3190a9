// Video file validity: the media framework's discoverer is asked about each
// video before it is taken over. The customer screens play videos without
// sound, so a video with an audio stream is refused as well as one the
// framework cannot decode.
#include "ImportExport.h"

#include "AppPaths.h"
#include "CommandRunner.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QUrl>

namespace {

// An empty program stands for the regular discoverer, filled in by checkForInvalidVideoFile.
struct Discoverer {
    QString program;
    int timeoutMs = ImportExport_c::DISCOVERER_TIMEOUT_MS;
};

QMutex &discovererMutex()
{
    static QMutex m;
    return m;
}

Discoverer &discovererForTesting()
{
    static Discoverer d;
    return d;
}

// Words of the discoverer's report that make a video invalid.
const char *const kInvalidWords[] = {"audio_0", "Missing plugins", "audio:", "Error"};

} // namespace

void ImportExport_c::setDiscovererForTesting(const QString &program, int timeoutMs)
{
    QMutexLocker lock(&discovererMutex());
    // A timeout of zero or less falls back to the default.
    discovererForTesting() = {program, timeoutMs > 0 ? timeoutMs : DISCOVERER_TIMEOUT_MS};
}

// Goes by the name alone. "clip.final.mp4" has its last dot at 10, so "*.mp4" is looked up in the
// list; a name without a dot, or ending in one, is no video.
bool ImportExport_c::isVideoFile(const QString &filename) const
{
    const int dot = filename.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString extension = filename.mid(dot + 1);
    if (extension.isEmpty())
        return false;
    return AppPaths.getVideoFileTypes().contains(QStringLiteral("*.") + extension);
}

// Returns true for a video that must be refused. A discoverer that does not start, runs too long
// or exits with an error counts as a refusal too, so no video passes unexamined.
bool ImportExport_c::checkForInvalidVideoFile(const QString &filename)
{
    Discoverer d;
    {
        // The settings are copied under the lock and used after it is released; the discoverer can
        // run for long and would otherwise block setDiscovererForTesting.
        QMutexLocker lock(&discovererMutex());
        d = discovererForTesting();
    }
    if (d.program.isEmpty())
        d.program = discovererProgram();
    // A "file://" URL or a path; the discoverer gets a proper URL, so that
    // blanks, "#", "%" and "?" in names are escaped.
    const QString path = filename.startsWith(AppPaths.fileUrlPrefix) ? QUrl(filename).toLocalFile() : filename;
    const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    const CommandResult r = CommandRunner::run(d.program, {url}, d.timeoutMs);
    if (!r.started || r.timedOut || r.exitCode != 0) {
        qWarning().noquote() << QStringLiteral("ImportExport_c::checkForInvalidVideoFile: the discoverer %1 for %2: not accepted")
                                    .arg(!r.started ? QStringLiteral("did not start")
                                                    : r.timedOut ? QStringLiteral("did not end in time")
                                                                 : QStringLiteral("failed (status %1)").arg(r.exitCode),
                                         path);
        return true;
    }
    const QList<QByteArray> lines = r.standardOutput.split('\n');
    for (const QByteArray &line : lines) {
        for (const char *word : kInvalidWords) {
            // A plain substring test that respects case, applied to standard output; one hit in
            // any line is enough.
            if (line.contains(word)) {
                qDebug().noquote() << "ImportExport_c::checkForInvalidVideoFile: invalid " + path + ": "
                        + QString::fromUtf8(line.trimmed());
                return true;
            }
        }
    }
    return false;
}

bool ImportExport_c::checkForInvalidVideoFilesInConfig(bool usbImport)
{
    // usbImport picks the stick's folders or the machine's own; the list is the screen savers and
    // the brew videos.
    const QString folders[] = {
        usbImport ? AppPaths.contentVideosScreenSaversUSB() : AppPaths.contentVideosScreenSaversWorkingGet(true),
        usbImport ? AppPaths.contentVideosBrewVideosUSB() : AppPaths.contentVideosBrewVideosWorkingGet(true)};
    bool found = false;
    for (const QString &folder : folders) {
        QDir dir(folder);
        if (!dir.exists())
            continue;
        // Reset for each folder, so each one with invalid videos gets its own heading.
        bool headerWritten = false;
        const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &file : files) {
            // The name is tested first, so the discoverer is started just for files that look like
            // videos. The loop carries on after a hit, so the user sees all the invalid files at
            // once.
            if (!isVideoFile(file.fileName()) || !checkForInvalidVideoFile(file.absoluteFilePath()))
                continue;
            addEntry(m_FailedPaths, headerWritten, tr("Invalid") + QLatin1Char(' ') + dir.absolutePath(),
                     QStringLiteral(" - ") + tr("Invalid Video File:") + QLatin1Char(' ') + file.fileName());
            found = true;
        }
    }
    if (found)
        emit sig_failedPathsChanged();
    return found;
}

bool ImportExport_c::checkForInvalidConfig(bool usbImport)
{
    const bool invalid = checkForInvalidVideoFilesInConfig(usbImport);
    if (invalid) {
        // The state changes just on a bad result; a good one leaves it for the caller to move on.
        setState(STATE_CONTENT_INVALID);
        emit sig_failedPathsChanged();
    }
    return invalid;
}
