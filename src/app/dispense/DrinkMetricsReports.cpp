// The drink statistics reports: the two summaries (appended to their file
// at every export) and the grinder and drink log reports of a date range
// (the file written anew), all in the working database folder. What the
// report needs of other subsystems (the date, the serial number, the size
// labels, the recipe names) is taken on the store's thread when it is asked
// for; the table is read and the file replaced on the writer's thread.
#include "DrinkMetrics.h"
#include "DrinkMetricsWriter.h"

#include "AppPaths.h"
#include "DateTime.h"
#include "Locale.h"
#include "Model.h"

#include "SqliteBackup.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>


#include <climits>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

const char *const SizeLookup[DrinkMetrics_c::SIZE_COUNT] = {"S", "M", "L", "XL", "Carafe"};

void printMarker(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// A field as it goes into a line: quoted only when it holds a comma, a
// quote or a line break, so ordinary lines stay as they always were.
QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// One filter: a condition over fixed column names and its bound values.
struct Filter {
    QString condition;
    QVariantList values;
};

QString seconds(double value) { return QString::number(double(float(value)), 'g', 6); }

// The sums of Count of one summary row: over the rows that pass the row's
// filter, one sum for each column's filter, read in one pass over the
// table. A sum without rows (NULL) or a failed query gives 0.
QList<quint32> drinkCounts(const QSqlDatabase &db, const Filter &row, const QList<Filter> &columns)
{
    QList<quint32> counts;
    for (int i = 0; i < columns.size(); ++i)
        counts << 0;
    if (!db.isOpen())
        return counts;
    QStringList sums;
    QVariantList values;
    for (const Filter &column : columns) {
        sums << (column.condition.isEmpty() ? QStringLiteral("SUM(Count)")
                                            : QStringLiteral("SUM(CASE WHEN (") + column.condition
                                                  + QStringLiteral(") THEN Count END)"));
        values += column.values;
    }
    QString statement = QStringLiteral("SELECT ") + sums.join(QStringLiteral(", ")) + QStringLiteral(" FROM DrinkLog");
    if (!row.condition.isEmpty())
        statement += QStringLiteral(" WHERE ") + row.condition;
    values += row.values;
    QSqlQuery q(db);
    if (!q.prepare(statement))
        return counts;
    for (const QVariant &v : qAsConst(values))
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return counts;
    for (int i = 0; i < columns.size(); ++i)
        counts[i] = q.value(i).toUInt();
    return counts;
}

bool reportRange(const QString &begin, const QString &end, QDate &first, QDate &last)
{
    first = QDate::fromString(begin, QStringLiteral("yyyy-MM-dd"));
    last = QDate::fromString(end, QStringLiteral("yyyy-MM-dd"));
    // Two valid dates, or no day at all (the walk must end).
    return first.isValid() && last.isValid();
}

// The file replaced by `content` at once: written beside it, flushed to the
// disk and renamed over it, under the log mutex and only while `inForce`
// (asked there) holds: the statistics are deleted under that mutex before
// their files, so a report made from deleted statistics never lands after
// the delete. A full disk or a folder that cannot take it leaves the
// earlier file as it was and no part of the new one.
bool replaceWhole(const QString &path, const QByteArray &content, const std::function<bool()> &inForce)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    QMutexLocker lock(logMutexGet());
    if (!inForce()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace


// What a report takes of the store's thread, fixed when it is asked for.
struct DrinkMetrics_c::struct_ReportJob {
    enum_Report report = REPORT_DAY_PARTS;
    QString folder;
    QString fileName;
    QString begin;
    QString end;
    QDate today;
    QString heading;  // the summaries' first line
    QString captions; // and their second
    QString serial;
    QStringList sizeLabels;
    // The recipe names of the library; without it the library is asked
    // (only in the store's thread).
    std::function<QString(const QString &)> recipeName;
    struct_DrinkRecord file; // the database file in force
};

QStringList DrinkMetrics_c::reportSizeLabels() const
{
    QStringList labels = m_services.sizeLabels ? m_services.sizeLabels() : QStringList();
    const QStringList fallback = {tr("Small"), tr("Medium"), tr("Large"), tr("Extra Large"), tr("Carafe")};
    while (labels.size() < SIZE_COUNT)
        labels << fallback.at(labels.size());
    return labels;
}

int DrinkMetrics_c::nextReportRequest()
{
    m_reportRequest = m_reportRequest < INT_MAX ? m_reportRequest + 1 : 1;
    return m_reportRequest;
}

int DrinkMetrics_c::startReport(enum_Report report, const QString &begin, const QString &end, const ReportDone &done)
{
    const int request = nextReportRequest();
    struct_ReportJob job;
    job.report = report;
    job.folder = AppPaths.databaseWorkingGet(false);
    job.fileName = report == REPORT_DAY_PARTS  ? drinkMetricsSummaryDayPartFileWExt
                   : report == REPORT_WEEKDAYS ? drinkMetricsSummaryDayFileWExt
                   : report == REPORT_GRINDER  ? m_grinderReportFileWExt
                                               : m_drinkLogReportFileWExt;
    job.begin = begin;
    job.end = end;
    const QDateTime now = DateTime.getCurrentTime();
    job.today = now.date();
    job.serial = Model.serialNumberStringGet();
    if (report == REPORT_DAY_PARTS || report == REPORT_WEEKDAYS) {
        job.heading = Locale.formatShortDate(now.date(), false) + QLatin1Char(' ')
                      + Locale.formatTime(now.time(), false, false) + tr(" : Drink Summary Report for ") + job.serial;
        if (report == REPORT_WEEKDAYS)
            job.captions = tr(" , Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Total");
        else if (Locale.timeFormat() == Locale_c::TwelveHour)
            job.captions = tr(" , 5am - 10am, 10am -12pm, 12pm - 3pm, 3pm - 6pm, 6pm - 5am, Last 30 Days, Last 60 Days, Last 90 Days, Total");
        else
            job.captions = tr(" , 05:00 - 10:00, 10:00 - 12:00, 12:00 - 15:00, 15:00 - 18:00, 18:00 - 05:00, Last 30 Days, Last 60 Days, Last 90 Days, Total");
        job.sizeLabels = reportSizeLabels();
    }
    if (m_services.recipeNames) {
        const QHash<QString, QString> names = m_services.recipeNames();
        job.recipeName = [names](const QString &id) { return names.value(id); };
    }
    {
        QMutexLocker lock(logMutexGet());
        job.file.databasePath = m_databasePath;
        job.file.generation = m_generation;
    }
    m_writer->submitJob([this, job, done, request] { handOver(job.fileName, writeReport(job), done, request); });
    return request;
}

void DrinkMetrics_c::handOver(const QString &fileName, bool written, const ReportDone &done, int request)
{
    const auto deliver = [this, fileName, written, done, request] {
        if (done)
            done(written);
        emit reportFinished(fileName, written, request);
    };
    // Queued also from the store's own thread: the caller has the request's
    // number before its answer comes.
    QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
}

namespace {

// The report's lines, read through `db` (closed: no rows).
struct ReportText {
    const DrinkMetrics_c::struct_ReportJob &job;
    const QSqlDatabase &db;
    const std::function<QString(const QString &)> &recipeName;
    QTextStream &out;
    // After each day of a range (empty: nothing).
    const std::function<void()> &betweenDays;

    void summary(bool dayParts);
    void grinder();
    void drinkLog();
};

} // namespace

bool DrinkMetrics_c::writeReport(const struct_ReportJob &job)
{
    const bool storeThread = QThread::currentThread() == thread();
    const bool summary = job.report == REPORT_DAY_PARTS || job.report == REPORT_WEEKDAYS;
    if (summary)
        printMarker(job.report == REPORT_DAY_PARTS ? "DrinkMetrics Export Start" : "DrinkMetrics Export (Day) Start");
    else
        qDebug() << (job.report == REPORT_GRINDER ? "buildGrinderReport Start" : "buildDrinkLogReport Start");
    // In the store's thread the log mutex is held for the whole report. On
    // the writer's own connection a summary is one read transaction: it
    // sees one state of the table and holds up nothing of the store's
    // thread; a range report lets the drinks logged meanwhile in between
    // its days, so a long range holds up no drink (nor whoever waits for it).
    std::unique_ptr<QMutexLocker> whole;
    if (storeThread)
        whole.reset(new QMutexLocker(logMutexGet()));
    QSqlDatabase db;
    {
        QMutexLocker lock(logMutexGet());
        if (!job.file.databasePath.isEmpty() && QFile::exists(job.file.databasePath))
            db = writerConnection(job.file);
    }
    const bool transaction = !storeThread && summary && db.isOpen() && db.transaction();
    std::function<void()> betweenDays;
    if (!storeThread && !summary)
        betweenDays = [this] { m_writer->writeQueued(); };
    const std::function<QString(const QString &)> recipeName =
        job.recipeName ? job.recipeName
                       : std::function<QString(const QString &)>([this, storeThread](const QString &id) {
                             return storeThread ? recipeNameFromId(id) : QString();
                         });
    QByteArray content;
    {
        QTextStream out(&content, QIODevice::WriteOnly);
        out.setCodec("UTF-8");
        ReportText text{job, db, recipeName, out, betweenDays};
        if (summary)
            text.summary(job.report == REPORT_DAY_PARTS);
        else if (job.report == REPORT_GRINDER)
            text.grinder();
        else
            text.drinkLog();
        out.flush();
    }
    if (transaction)
        db.commit();

    const QString path = job.folder + job.fileName;
    bool written = QDir(job.folder).exists() || QDir().mkpath(job.folder);
    if (written && summary && QFile::exists(path)) {
        // The summary grows by one report: the earlier ones and this one
        // replace the file together.
        QFile earlier(path);
        written = earlier.open(QIODevice::ReadOnly);
        if (written)
            content.prepend(earlier.readAll());
        written = written && earlier.error() == QFileDevice::NoError;
    }
    // The database the report was asked of is still the one in force (not
    // closed, deleted or replaced since, which also takes the summaries).
    const auto inForce = [this, &job] { return m_generation == job.file.generation; };
    written = written && replaceWhole(path, content, inForce);
    if (!written)
        qWarning().noquote() << "DrinkMetrics_c: report not written: " + path;
    if (summary)
        printMarker(job.report == REPORT_DAY_PARTS ? "DrinkMetrics Export Complete" : "DrinkMetrics (Day) Export Complete");
    else
        qDebug() << (job.report == REPORT_GRINDER ? "buildGrinderReport Complete" : "buildDrinkLogReport Complete");
    return written;
}

void ReportText::summary(bool dayParts)
{
    out << job.heading << '\n';

    // Column filters.
    QList<Filter> columns;
    if (dayParts) {
        const QString hours = QStringLiteral("Hour >= ? AND Hour <= ?");
        columns << Filter{hours, {5, 9}} << Filter{hours, {10, 11}} << Filter{hours, {12, 14}}
                << Filter{hours, {15, 17}} << Filter{QStringLiteral("Hour >= ? OR Hour <= ?"), {18, 4}};
        for (int days : {30, 60, 90})
            columns << Filter{QStringLiteral("Date >= ? AND Date <= ?"),
                              {job.today.addDays(-days).toString(QStringLiteral("yyyy-MM-dd")),
                               job.today.toString(QStringLiteral("yyyy-MM-dd"))}};
    } else {
        // The stored weekday names are English on the unit.
        for (const char *day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
            columns << Filter{QStringLiteral("Day = ?"), {QString::fromLatin1(day)}};
    }
    columns << Filter{};
    out << job.captions << '\n';

    auto row = [&](const QString &label, const Filter &rowFilter) {
        out << csvField(label);
        for (quint32 count : drinkCounts(db, rowFilter, columns))
            out << ',' << count;
        out << '\n';
    };

    row(DrinkMetrics_c::tr("Total # Drinks"), Filter{});

    out << '\n' << DrinkMetrics_c::tr("By Drink Size") << '\n';
    for (int size = 0; size < DrinkMetrics_c::SIZE_COUNT; ++size)
        row((dayParts ? QString() : QStringLiteral("  ")) + job.sizeLabels.value(size),
            Filter{QStringLiteral("SizeIndex = ?"), {size}});

    out << '\n' << DrinkMetrics_c::tr("By Coffee Recipe Name") << '\n';
    QStringList recipes;
    QList<QPair<QString, QString>> blends;
    if (db.isOpen()) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT RecipeID, AltProductID FROM DrinkLog WHERE ProductType = ? ORDER BY id"));
        // The product category as stored: English on the unit.
        q.addBindValue(QStringLiteral("Coffee"));
        if (q.exec()) {
            while (q.next()) {
                const QString id = q.value(0).toString();
                const QString alt = q.value(1).toString();
                if (!DrinkMetrics_c::stringIdFieldIsValid(alt)) {
                    if (!recipes.contains(id))
                        recipes << id;
                } else if (!blends.contains(qMakePair(id, alt))) {
                    blends << qMakePair(id, alt);
                }
            }
        }
    }
    for (const QString &id : qAsConst(recipes))
        row(QStringLiteral("  ") + recipeName(id), Filter{QStringLiteral("RecipeID = ?"), {id}});
    for (const auto &blend : qAsConst(blends))
        row(DrinkMetrics_c::tr("  50/50 (") + recipeName(blend.first) + QLatin1Char(')'),
            Filter{QStringLiteral("RecipeID = ? AND AltProductID = ?"), {blend.first, blend.second}});

    out << '\n' << DrinkMetrics_c::tr("By Category") << '\n';
    QStringList categories;
    if (db.isOpen()) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT DISTINCT CategoryName FROM DrinkLog"))) {
            while (q.next()) {
                if (!q.value(0).isNull() && !categories.contains(q.value(0).toString()))
                    categories << q.value(0).toString();
            }
        }
    }
    for (const QString &category : qAsConst(categories))
        row(QStringLiteral("  ") + category, Filter{QStringLiteral("CategoryName = ?"), {category}});

    out << '\n';
}

int DrinkMetrics_c::exportDayPartMetrics() { return startReport(REPORT_DAY_PARTS, QString(), QString(), {}); }

int DrinkMetrics_c::exportDayMetrics() { return startReport(REPORT_WEEKDAYS, QString(), QString(), {}); }

void DrinkMetrics_c::buildGrinderReport(const QString &strBeginDate, const QString &strEndDate)
{
    startReport(REPORT_GRINDER, strBeginDate, strEndDate, {});
}

void DrinkMetrics_c::buildGrinderReport(const QString &strBeginDate, const QString &strEndDate, const ReportDone &done)
{
    startReport(REPORT_GRINDER, strBeginDate, strEndDate, done);
}

void DrinkMetrics_c::buildDrinkLogReport(const QString &strBeginDate, const QString &strEndDate)
{
    startReport(REPORT_DRINK_LOG, strBeginDate, strEndDate, {});
}

void DrinkMetrics_c::buildDrinkLogReport(const QString &strBeginDate, const QString &strEndDate, const ReportDone &done)
{
    startReport(REPORT_DRINK_LOG, strBeginDate, strEndDate, done);
}

void ReportText::grinder()
{
    QDate first, last;
    if (!reportRange(job.begin, job.end, first, last) || !db.isOpen())
        return;
    const QString serial = csvField(job.serial);
    const QString sums = QStringLiteral(
        "SELECT SUM(LeftGrindCycles), SUM(CenterGrindCycles), SUM(RightGrindCycles), SUM(LeftGrindTime), "
        "SUM(CenterGrindTime), SUM(RightGrindTime) FROM DrinkLog WHERE ");
    QSqlQuery day(db);
    QSqlQuery cumulative(db);
    day.prepare(sums + QStringLiteral("Date = ?"));
    cumulative.prepare(sums + QStringLiteral("Date <= ?"));
    const char *const grinders[] = {"Left", "Center", "Right"};
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        if (d > first && betweenDays) {
            day.finish();
            cumulative.finish();
            betweenDays();
        }
        const QString date = d.toString(QStringLiteral("yyyy-MM-dd"));
        day.addBindValue(date);
        if (!day.exec() || !day.next()) {
            qDebug().noquote() << "Grinder Report Error Date = " + date + " " + day.lastError().text();
            continue;
        }
        cumulative.addBindValue(date);
        if (!cumulative.exec() || !cumulative.next()) {
            qDebug().noquote() << "Grinder Report Error Date <= " + date + " " + cumulative.lastError().text();
            continue;
        }
        for (int g = 0; g < 3; ++g) {
            const int cycles = day.value(g).toInt();
            if (cycles <= 0)
                continue;
            const QString line = serial + QLatin1Char(',') + date + QLatin1Char(',') + QLatin1String(grinders[g])
                                 + QLatin1Char(',') + QString::number(cycles) + QLatin1Char(',')
                                 + QString::number(cumulative.value(g).toInt()) + QLatin1Char(',')
                                 + seconds(day.value(3 + g).toDouble()) + QLatin1Char(',')
                                 + seconds(cumulative.value(3 + g).toDouble()) + QLatin1Char(',')
                                 + d.toString(QStringLiteral("MM/dd/yyyy"));
            qDebug().noquote() << line;
            out << line << '\n';
        }
    }
}

void ReportText::drinkLog()
{
    QDate first, last;
    if (!reportRange(job.begin, job.end, first, last) || !db.isOpen())
        return;
    const QString serial = csvField(job.serial);
    QSqlQuery ids(db);
    QSqlQuery daily(db);
    QSqlQuery lifetime(db);
    ids.prepare(QStringLiteral("SELECT RecipeID FROM DrinkLog WHERE Date = ? ORDER BY id"));
    daily.prepare(QStringLiteral("SELECT SUM(Count) FROM DrinkLog WHERE Date = ? AND RecipeID = ? AND SizeIndex = ?"));
    lifetime.prepare(
        QStringLiteral("SELECT SUM(CountLife) FROM DrinkLog WHERE Date <= ? AND RecipeID = ? AND SizeIndex = ?"));
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        if (d > first && betweenDays) {
            ids.finish();
            daily.finish();
            lifetime.finish();
            betweenDays();
        }
        const QString date = d.toString(QStringLiteral("yyyy-MM-dd"));
        QStringList recipeIds;
        ids.addBindValue(date);
        if (ids.exec()) {
            while (ids.next()) {
                if (!recipeIds.contains(ids.value(0).toString()))
                    recipeIds << ids.value(0).toString();
            }
        }
        qDebug() << "recipeIdList: " << recipeIds;
        for (const QString &id : qAsConst(recipeIds)) {
            for (int size = 0; size < DrinkMetrics_c::SIZE_COUNT; ++size) {
                daily.addBindValue(date);
                daily.addBindValue(id);
                daily.addBindValue(size);
                if (!daily.exec() || !daily.next()) {
                    qDebug().noquote() << "Drink Report Error Date = " + date + " RecipeID = " + id
                                              + " SizeIndex = " + QString::number(size) + " "
                                              + daily.lastError().text();
                    continue;
                }
                const quint32 count = daily.value(0).toUInt();
                if (count == 0)
                    continue;
                QString cumulative;
                lifetime.addBindValue(date);
                lifetime.addBindValue(id);
                lifetime.addBindValue(size);
                if (lifetime.exec() && lifetime.next())
                    cumulative = QString::number(lifetime.value(0).toUInt());
                else
                    qDebug().noquote() << "Drink Report Error(lifetime count) Date <= " + date + " RecipeID = " + id
                                              + " " + lifetime.lastError().text();
                const QString line = serial + QLatin1Char(',') + date + QLatin1Char(',')
                                     + QLatin1String(SizeLookup[size]) + QLatin1Char(',')
                                     + csvField(recipeName(id)) + QLatin1Char(',') + QString::number(count)
                                     + QLatin1Char(',') + cumulative + QLatin1Char(',')
                                     + d.toString(QStringLiteral("MM/dd/yyyy"));
                qDebug().noquote() << line;
                out << line << '\n';
            }
        }
    }
}

bool DrinkMetrics_c::exportCopy(const QString &targetPath)
{
    waitForWrites();
    QMutexLocker lock(logMutexGet());
    if (!databaseFileExists() || !openConnection())
        return false;
    return SqliteBackup::copy(*mptr_DataBaseSummary, targetPath, "DrinkMetrics_c::exportCopy");
}

namespace {
// The folder of a database export (a path or "file://" URL) with its
// slash; empty when there is no such folder.
QString exportFolder(const QString &pathTo)
{
    QString folder = pathTo;
    folder.remove(AppPaths.fileUrlPrefix);
    if (folder.isEmpty() || !QDir(folder).exists())
        return QString();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

bool DrinkMetrics_c::exportDataBase(const QString &pathTo)
{
    const QString folder = exportFolder(pathTo);
    if (folder.isEmpty())
        return false;
    const bool ok = exportCopy(folder + drinkMetricsDatabaseNameWExt);
    ::sync(); // the stick may be pulled as soon as the message shows
    return ok;
}

int DrinkMetrics_c::startDataBaseExport(const QString &pathTo)
{
    const int request = nextReportRequest();
    struct_DrinkRecord file;
    {
        QMutexLocker lock(logMutexGet());
        file.databasePath = m_databasePath;
        file.generation = m_generation;
    }
    const QString name = drinkMetricsDatabaseNameWExt;
    m_writer->submitJob([this, pathTo, file, name, request] {
        if (QThread::currentThread() == thread()) {
            handOver(name, exportDataBase(pathTo), {}, request);
            return;
        }
        const QString folder = exportFolder(pathTo);
        QSqlDatabase db;
        {
            QMutexLocker lock(logMutexGet());
            if (!folder.isEmpty() && !file.databasePath.isEmpty() && QFile::exists(file.databasePath))
                db = writerConnection(file);
        }
        const bool ok = db.isOpen() && SqliteBackup::copy(db, folder + name, "DrinkMetrics_c::exportCopy");
        if (!folder.isEmpty())
            ::sync(); // the stick may be pulled as soon as the message shows
        handOver(name, ok, {}, request);
    });
    return request;
}
