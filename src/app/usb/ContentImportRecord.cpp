/*
 * Keeps a small settings file for as long as a content import runs and turns a leftover one into a
 * readable report. begin stores the operation, both paths and the start time, and end deletes the
 * file. takeInterrupted, called at the next start, compares the destination's file times with the
 * stored start to work out what arrived, so it must run before a new begin replaces the record.
 */
#include "ContentImportRecord.h"

#include "AppPaths.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace {
// Not "*.ini.*": the start-up clean-up removes those before the record is read.
const char *const kRecordFile = "contentImportInProgress.ini";
// Limits the length of the report: 25 files give 20 names and "and 5 more".
constexpr int kNamesShown = 20;
} // namespace

QString ContentImportRecord_c::path()
{
    return AppPaths.machineDataWorkingGet(false) + QLatin1String(kRecordFile);
}

void ContentImportRecord_c::begin(const QString &operation, const QString &fromPath, const QString &toPath)
{
    QDir().mkpath(QFileInfo(path()).absolutePath());
    // Written whole beside the record and renamed over it: a record is
    // either complete or absent.
    const QString staged = path() + QStringLiteral(".staged");
    QFile::remove(staged);
    {
        QSettings s(staged, QSettings::IniFormat);
        // The reader sets the same codec; if the two differed, paths with non-ASCII characters
        // would come back wrong.
        s.setIniCodec("UTF-8");
        s.setValue(QStringLiteral("Operation"), operation);
        s.setValue(QStringLiteral("From"), fromPath);
        s.setValue(QStringLiteral("To"), toPath);
        s.setValue(QStringLiteral("Started"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        s.sync();
    }
    // QFile::rename doesn't replace an existing file, so the old record has to go first.
    QFile::remove(path());
    QFile::rename(staged, path());
}

void ContentImportRecord_c::end()
{
    QFile::remove(path());
}

QString ContentImportRecord_c::takeInterrupted()
{
    if (!QFile::exists(path()))
        return QString();
    QString from;
    QString to;
    QDateTime started;
    {
        QSettings s(path(), QSettings::IniFormat);
        s.setIniCodec("UTF-8");
        from = s.value(QStringLiteral("From")).toString();
        to = s.value(QStringLiteral("To")).toString();
        started = QDateTime::fromString(s.value(QStringLiteral("Started")).toString(), Qt::ISODateWithMs);
    }
    // Removed before the folder is searched, so a cut import is reported once, even if the search
    // doesn't finish.
    QFile::remove(path());

    // What landed: the files of the destination written since the start
    // that the import's source also holds (the program writes its own files
    // meanwhile); without the source to compare, every file written since.
    const bool sourceThere = !from.isEmpty() && QFileInfo(from).isDir();
    QStringList landed;
    if (started.isValid() && !to.isEmpty() && QFileInfo(to).isDir()) {
        const QDir base(to);
        QDirIterator it(to, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            // The second of tolerance covers file systems that store whole seconds: with a start
            // at 5.7 s, a file written at 5.9 s may be stamped 5.0 s, which is still above the
            // limit of 4.7 s.
            if (it.fileInfo().lastModified().toUTC() < started.addSecs(-1))
                continue;
            const QString rel = base.relativeFilePath(it.filePath());
            if (sourceThere && !QFileInfo::exists(QDir(from).filePath(rel)))
                continue;
            landed << rel;
        }
    }
    // The directory iterator gives no fixed order; sorting makes the report and its first names
    // repeatable.
    landed.sort();
    // Filling the three places in one call keeps a "%2" inside a path from being taken for a
    // place.
    QString text = QStringLiteral("The content import from %1 to %2 started %3 was cut short (the program stopped before it ended); ")
                       .arg(from, to, started.isValid() ? started.toLocalTime().toString(Qt::ISODate) : QStringLiteral("at an unknown time"));
    if (landed.isEmpty()) {
        text += QStringLiteral("none of its files had landed");
    } else {
        QStringList shown = landed.mid(0, kNamesShown);
        if (landed.size() > kNamesShown)
            shown << QStringLiteral("and %1 more").arg(landed.size() - kNamesShown);
        text += QStringLiteral("%1 file(s) had landed%2: %3")
                    .arg(landed.size())
                    .arg(sourceThere ? QString() : QStringLiteral(" (written since it started; the source was not there to compare)"))
                    .arg(shown.join(QStringLiteral(", ")));
    }
    return text;
}
