// The care log's reports: the care and cleaning report with its copy in
// front of the stick's older reports, the cleaner volume adjust test report,
// and the database copy for the stick.
#include "CareLog.h"

#include "AppPaths.h"
#include "CareCleaning.h"
#include "CommandRunner.h"
#include "DateTime.h"
#include "EventLog.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "SqliteBackup.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>

namespace {

constexpr qint64 kCopyBlockSize = 4096;

qint64 plainWrite(QIODevice &out, const char *data, qint64 size)
{
    return out.write(data, size);
}

CareLog_c::BlockWriter &blockWriter()
{
    // Built on first use and handed out by reference, so that setBlockWriterForTesting() replaces
    // the writer copyBlocks() calls next.
    static CareLog_c::BlockWriter w = plainWrite;
    return w;
}

// A field of a report line: quoted only when a comma, quote or line break
// would break the columns (the event log's rule).
QString csvField(const QString &text)
{
    return EventLog_c::csvField(text);
}

// A care event text in the display language (the event table's context).
QString eventText(const QString &text)
{
    // Looks up the stored English text as the source string; one without a translation comes back
    // unchanged, so texts from older logs still print.
    return QCoreApplication::translate("EventManager_c", text.toUtf8().constData());
}

// The whole of in appended to out, block by block; false on any error.
bool copyBlocks(QIODevice &in, QIODevice &out)
{
    char block[kCopyBlockSize];
    // A 10000-byte file goes out as blocks of 4096, 4096 and 1808 bytes, and the read of 0 bytes
    // then ends the loop. Writing fewer bytes than were read counts as a failure, which is how a
    // full stick shows up.
    for (;;) {
        const qint64 n = in.read(block, kCopyBlockSize);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (blockWriter()(out, block, n) != n)
            return false;
    }
}

// The text written whole or not at all (the old file stays on a failure).
bool writeWhole(const QString &path, const QString &text)
{
    // QSaveFile writes to a temporary file and commit() renames it over the target, so a reader
    // meets either the old text or the new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString stripUrl(const QString &path)
{
    // A plain path holds no URL prefix and passes through unchanged.
    QString plain = path;
    plain.remove(AppPaths.fileUrlPrefix);
    return plain;
}

// The stick may be pulled as soon as the operator sees the result.
void flushFileSystems()
{
    if (!CommandRunner::run(QStringLiteral("sync")).ok())
        qWarning() << "CareLog_c: sync failed";
}

} // namespace

void CareLog_c::setBlockWriterForTesting(BlockWriter writer)
{
    // An empty writer restores the plain one, so copyBlocks() never calls an empty function.
    blockWriter() = writer ? std::move(writer) : BlockWriter(plainWrite);
}

QString CareLog_c::reportFilePath() const
{
    return QDir(AppPaths.database()).filePath(m_ReportFileWExt);
}

QString CareLog_c::cleanerVolAdjTestReportFilePath() const
{
    return QDir(AppPaths.databaseWorkingGet(false)).filePath(m_CleanerVolAdjTestReportFileWExt);
}

bool CareLog_c::cleanInPlaceDetected() const
{
    return Cleaning.autoCleanDetectedGet();
}

QString CareLog_c::reportUsageText(int milliliters)
{
    double value = milliliters;
    QString unit = QStringLiteral("mL");
    // Metric units apply to every locale but en_US, and to en_US above the CONTENT_CREATE level.
    // Both limits are exclusive: 1000 mL prints "1000.00 mL" and 1500 mL "1.50 l"; 128 ounces
    // print "128.00 oz" and 192 ounces "1.50 gal".
    if (Locale.localeName() != QLatin1String("en_US") || Password.accessLevel() > Password_c::CONTENT_CREATE) {
        if (value > 1000) {
            value /= 1000;
            unit = QStringLiteral("l");
        }
    } else {
        value = Locale.ouncesFromMilliliters(milliliters);
        if (value > 128) {
            value /= 128;
            unit = QStringLiteral("gal");
        } else {
            unit = QStringLiteral("oz");
        }
    }
    return QString::number(value, 'f', 2) + QLatin1Char(' ') + unit;
}

// Takes no lock itself: createReport() already holds it. A failed query gives empty text, and the
// report is then written with no history lines.
QString CareLog_c::reportHistory(const Condition &condition)
{
    QString lines;
    if (!ensureOpen()) {
        qDebug().noquote() << "Care Log Report Error: " + database().lastError().text();
        return lines;
    }
    QString statement = QStringLiteral("SELECT * FROM ") + m_table;
    if (!condition.text.isEmpty())
        statement += QStringLiteral(" WHERE ") + condition.text;
    statement += QStringLiteral(" ORDER BY id DESC");
    qDebug().noquote() << "strSelect: " + statement;
    QSqlQuery q(database());
    bool ok = q.prepare(statement);
    if (ok) {
        for (const QVariant &v : condition.values)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok) {
        qDebug().noquote() << "Care Log Report Error: " + q.lastError().text();
        return lines;
    }
    // SELECT * leaves the column order to the table, so the positions are looked up by name.
    const QSqlRecord record = q.record();
    const int event = record.indexOf(QStringLiteral("Event"));
    const int date = record.indexOf(QStringLiteral("Date"));
    const int time = record.indexOf(QStringLiteral("Time"));
    while (q.next()) {
        // The leading comma leaves the first column blank, in line with the count lines above the
        // history.
        lines += QLatin1Char(',') + csvField(eventText(q.value(event).toString())) + QLatin1Char(',')
                 + csvField(q.value(date).toString()) + QLatin1Char(',') + csvField(q.value(time).toString())
                 + QLatin1Char('\n');
    }
    return lines;
}

bool CareLog_c::createReport(const QString &beginDate, const QString &endDate, bool useDateRange)
{
    qDebug() << "Care and Cleaning Report Export Start!";
    // Held for the whole report, so that no event is logged between the counts, which come from
    // the lists in memory, and the history, which is read from the database. The usage methods
    // lock again, which the recursive mutex allows.
    QMutexLocker lock(logMutexGet());
    const QString nl = QStringLiteral("\n");
    const QString span = QLatin1Char('(') + beginDate + QStringLiteral(" - ") + endDate + QLatin1Char(')');
    // Both lists share the order of m_CareEvents, so the index pairs name and number; twelve
    // completed cleanings print as ",Clean Complete,12".
    const auto counts = [this](const QList<int> &list) {
        QString lines;
        for (int i = 0; i < ACCUM_MAX; ++i)
            lines += QLatin1Char(',') + csvField(eventText(m_CareEvents.at(i))) + QLatin1Char(',')
                     + QString::number(list.at(i)) + QLatin1Char('\n');
        return lines;
    };
    const QString usage = QStringLiteral(",Liquid Cleaner Usage,");

    QString report = nl;
    report += tr("Care and Cleaning Report") + nl;
    report += tr("Serial Number") + QStringLiteral(":,") + Model.serialNumberStringGet() + nl;
    report += tr("Report Date/Time") + QStringLiteral(":,") + DateTime.getCurrentTime().toString(Qt::TextDate) + nl;
    report += tr("Report Type") + QStringLiteral(":,") + (useDateRange ? tr("Date Range") + span : tr("Lifetime")) + nl;
    report += nl;
    if (useDateRange) {
        report += tr("Counts") + span + QStringLiteral(":") + nl;
        report += counts(m_AccumRangeList);
        // The cleaner line appears only on machines where clean-in-place is detected. It is summed
        // here from the same days, whereas the counts above depend on the caller's last selection.
        if (cleanInPlaceDetected())
            report += usage + reportUsageText(cleanerUsageGetWithDates(beginDate, endDate)) + nl;
        report += nl;
    }
    report += tr("Counts(Lifetime): ") + nl;
    report += counts(m_AccumLifetimeList);
    if (cleanInPlaceDetected())
        report += usage + reportUsageText(cleanerUsageGet()) + nl;
    report += nl;
    report += tr("History") + (useDateRange ? span + QStringLiteral(":") : tr("(Lifetime):")) + nl;
    report += QLatin1Char(',') + tr("Event, Date, Time") + nl;
    // Must use the same bounds as the heading and the usage line, or the history would not match
    // the days printed in its span.
    report += reportHistory(useDateRange ? dateCondition(beginDate, endDate) : Condition());
    report += tr("End of Report") + nl + nl;

    const QString path = reportFilePath();
    // QSaveFile does not create folders, so a missing one would make the write fail.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool ok = writeWhole(path, report);
    if (!ok) {
        // No older report may go out as this one.
        QFile::remove(path);
        qWarning().noquote() << "Care and Cleaning Report: cannot write " + path;
    }
    qDebug() << "Care and Cleaning Report Export Complete!";
    fflush(stdout);
    return ok;
}

bool CareLog_c::prependReport(const QString &destinationIn)
{
    const QString destination = stripUrl(destinationIn);
    QFile source(reportFilePath());
    // createReport() has to have written the report beforehand. Without it the destination is not
    // touched.
    if (destination.isEmpty() || !source.exists()) {
        qDebug().noquote() << "CareLog_c::prependReport: no report to copy to " + destination;
        return false;
    }
    // Both objects name the same path. That works because the save file writes to a temporary one,
    // leaving the old content readable until commit().
    QFile old(destination);
    const bool hasOld = old.exists();
    QSaveFile combined(destination);
    bool ok = source.open(QIODevice::ReadOnly) && (!hasOld || old.open(QIODevice::ReadOnly))
              && combined.open(QIODevice::WriteOnly);
    // The new report goes first, so the file reads newest to oldest: with B added to a file
    // holding A, the result is B, A. Any failed step skips the rest, and the commit is then not
    // reached.
    ok = ok && copyBlocks(source, combined) && (!hasOld || copyBlocks(old, combined));
    if (ok) {
        ok = combined.commit();
    } else if (combined.isOpen()) {
        combined.cancelWriting();
    }
    if (!ok)
        qWarning().noquote() << "CareLog_c::prependReport failed: " + destination + " kept as it was";
    flushFileSystems();
    return ok;
}

bool CareLog_c::buildCleanerVolumeAdjTestReport(const QString &beginDate, const QString &endDate)
{
    QMutexLocker lock(logMutexGet());
    const QString format = QStringLiteral("yyyy'-'MM'-'dd");
    // Text that does not parse gives an invalid date. The loop then does not run, as when begin
    // lies after end, and the file is written without lines.
    const QDate begin = QDate::fromString(beginDate, format);
    const QDate end = QDate::fromString(endDate, format);
    qDebug() << "buildCleanerVolumeAdjTestReport Start";
    QString lines;
    const bool open = ensureOpen();
    // One query for each day, both bounds included: 2024-03-01 to 2024-03-03 makes three. Days
    // come oldest first and rows within a day in the order they were logged, the reverse of the
    // care report's history.
    for (QDate day = begin; open && begin.isValid() && end.isValid() && day <= end; day = day.addDays(1)) {
        const QString statement = QStringLiteral("SELECT Unit_ID, Date, Time, Event, Volume, Data FROM ") + m_CleanerTable
                                  + QStringLiteral(" WHERE Event LIKE ? AND Date = ? ORDER BY id");
        const QString dayText = day.toString(QStringLiteral("yyyy-MM-dd"));
        qDebug().noquote() << statement + " [" + dayText + "]";
        QSqlQuery q(database());
        bool ok = q.prepare(statement);
        if (ok) {
            // Matches every event text starting with "Sensor Adj", whatever follows, and so leaves
            // the other cleaner movements out.
            q.addBindValue(QStringLiteral("Sensor Adj%"));
            q.addBindValue(dayText);
            ok = q.exec();
        }
        if (!ok) {
            qDebug().noquote() << "Cleaner Volume Adjust Test Report Error Date = " + dayText + ": " + q.lastError().text();
            continue;
        }
        const QString reported = day.toString(QStringLiteral("MM/dd/yyyy"));
        while (q.next()) {
            QString line;
            // The 6 equals the number of columns in the SELECT above and must change with it. Each
            // value is followed by a comma and the day closes the line, so 2024-03-05 appears once
            // as stored and again at the end as "03/05/2024".
            for (int i = 0; i < 6; ++i)
                line += q.value(i).toString() + QLatin1Char(',');
            line += reported;
            qDebug().noquote() << line;
            lines += line + QLatin1Char('\n');
        }
    }
    const QString path = cleanerVolAdjTestReportFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool ok = writeWhole(path, lines);
    if (!ok) {
        // A failed write leaves the previous file in place, so it is removed here; otherwise a
        // report for other days could be taken for this one.
        QFile::remove(path);
        qWarning().noquote() << "Cleaner Volume Adjust Test Report: cannot write " + path;
    }
    qDebug() << "buildCleanerVolumeAdjTestReport Complete\n";
    return ok;
}

