// The drink statistics reports: the two summaries (appended to their file
// at every export) and the grinder and drink log reports of a date range
// (the file written anew), all in the working database folder.
#include "DrinkMetrics.h"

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
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>


#include <cstdio>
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

Filter both(const Filter &a, const Filter &b)
{
    if (a.condition.isEmpty())
        return b;
    if (b.condition.isEmpty())
        return a;
    return {QLatin1Char('(') + a.condition + QStringLiteral(") AND (") + b.condition + QLatin1Char(')'),
            a.values + b.values};
}

QString seconds(double value) { return QString::number(double(float(value)), 'g', 6); }

} // namespace

QString DrinkMetrics_c::reportFolder() const
{
    const QString folder = AppPaths.databaseWorkingGet(false);
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    return folder;
}

QStringList DrinkMetrics_c::reportSizeLabels() const
{
    QStringList labels = m_services.sizeLabels ? m_services.sizeLabels() : QStringList();
    const QStringList fallback = {tr("Small"), tr("Medium"), tr("Large"), tr("Extra Large"), tr("Carafe")};
    while (labels.size() < SIZE_COUNT)
        labels << fallback.at(labels.size());
    return labels;
}

void DrinkMetrics_c::writeSummary(bool dayParts)
{
    waitForWrites();
    QMutexLocker lock(logMutexGet());
    printMarker(dayParts ? "DrinkMetrics Export Start" : "DrinkMetrics Export (Day) Start");
    const QString path = reportFolder() + (dayParts ? drinkMetricsSummaryDayPartFileWExt : drinkMetricsSummaryDayFileWExt);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        printMarker(dayParts ? "DrinkMetrics Export Complete" : "DrinkMetrics (Day) Export Complete");
        return;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");

    const QDateTime now = DateTime.getCurrentTime();
    out << Locale.formatShortDate(now.date(), false) << ' ' << Locale.formatTime(now.time(), false, false)
        << tr(" : Drink Summary Report for ") << Model.serialNumberStringGet() << '\n';

    // Column filters.
    QList<Filter> columns;
    if (dayParts) {
        if (Locale.timeFormat() == Locale_c::TwelveHour)
            out << tr(" , 5am - 10am, 10am -12pm, 12pm - 3pm, 3pm - 6pm, 6pm - 5am, Last 30 Days, Last 60 Days, Last 90 Days, Total");
        else
            out << tr(" , 05:00 - 10:00, 10:00 - 12:00, 12:00 - 15:00, 15:00 - 18:00, 18:00 - 05:00, Last 30 Days, Last 60 Days, Last 90 Days, Total");
        const QString hours = QStringLiteral("Hour >= ? AND Hour <= ?");
        columns << Filter{hours, {5, 9}} << Filter{hours, {10, 11}} << Filter{hours, {12, 14}}
                << Filter{hours, {15, 17}} << Filter{QStringLiteral("Hour >= ? OR Hour <= ?"), {18, 4}};
        const QDate today = now.date();
        for (int days : {30, 60, 90})
            columns << Filter{QStringLiteral("Date >= ? AND Date <= ?"),
                              {today.addDays(-days).toString(QStringLiteral("yyyy-MM-dd")),
                               today.toString(QStringLiteral("yyyy-MM-dd"))}};
    } else {
        out << tr(" , Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Total");
        // The stored weekday names are English on the unit.
        for (const char *day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
            columns << Filter{QStringLiteral("Day = ?"), {QString::fromLatin1(day)}};
    }
    columns << Filter{};
    out << '\n';

    auto row = [&](const QString &label, const Filter &rowFilter) {
        out << csvField(label);
        for (const Filter &column : qAsConst(columns)) {
            const Filter f = both(rowFilter, column);
            out << ',' << getDrinkCount(f.condition, f.values);
        }
        out << '\n';
    };

    row(tr("Total # Drinks"), Filter{});

    out << '\n' << tr("By Drink Size") << '\n';
    const QStringList labels = reportSizeLabels();
    for (int size = 0; size < SIZE_COUNT; ++size)
        row((dayParts ? QString() : QStringLiteral("  ")) + labels.at(size),
            Filter{QStringLiteral("SizeIndex = ?"), {size}});

    out << '\n' << tr("By Coffee Recipe Name") << '\n';
    QStringList recipes;
    QList<QPair<QString, QString>> blends;
    if (databaseFileExists() && openConnection()) {
        QSqlQuery q(*mptr_DataBaseSummary);
        q.prepare(QStringLiteral("SELECT RecipeID, AltProductID FROM DrinkLog WHERE ProductType = ? ORDER BY id"));
        // The product category as stored: English on the unit.
        q.addBindValue(QStringLiteral("Coffee"));
        if (q.exec()) {
            while (q.next()) {
                const QString id = q.value(0).toString();
                const QString alt = q.value(1).toString();
                if (!stringIdFieldIsValid(alt)) {
                    if (!recipes.contains(id))
                        recipes << id;
                } else if (!blends.contains(qMakePair(id, alt))) {
                    blends << qMakePair(id, alt);
                }
            }
        }
    }
    for (const QString &id : qAsConst(recipes))
        row(QStringLiteral("  ") + recipeNameFromId(id), Filter{QStringLiteral("RecipeID = ?"), {id}});
    for (const auto &blend : qAsConst(blends))
        row(tr("  50/50 (") + recipeNameFromId(blend.first) + QLatin1Char(')'),
            Filter{QStringLiteral("RecipeID = ? AND AltProductID = ?"), {blend.first, blend.second}});

    out << '\n' << tr("By Category") << '\n';
    QStringList categories;
    if (databaseFileExists() && openConnection()) {
        QSqlQuery q(*mptr_DataBaseSummary);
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
    out.flush();
    file.close();
    printMarker(dayParts ? "DrinkMetrics Export Complete" : "DrinkMetrics (Day) Export Complete");
}

void DrinkMetrics_c::exportDayPartMetrics() { writeSummary(true); }

void DrinkMetrics_c::exportDayMetrics() { writeSummary(false); }

bool DrinkMetrics_c::reportRange(const QString &begin, const QString &end, QDate &first, QDate &last)
{
    first = QDate::fromString(begin, QStringLiteral("yyyy-MM-dd"));
    last = QDate::fromString(end, QStringLiteral("yyyy-MM-dd"));
    // Two valid dates, or no day at all (the walk must end).
    return first.isValid() && last.isValid();
}

void DrinkMetrics_c::buildGrinderReport(const QString &strBeginDate, const QString &strEndDate)
{
    waitForWrites();
    QMutexLocker lock(logMutexGet());
    qDebug() << "buildGrinderReport Start";
    QFile file(reportFolder() + m_grinderReportFileWExt);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "buildGrinderReport Complete";
        return;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    QDate first, last;
    if (reportRange(strBeginDate, strEndDate, first, last) && databaseFileExists() && openConnection()) {
        const QString serial = csvField(Model.serialNumberStringGet());
        const QString sums = QStringLiteral(
            "SELECT SUM(LeftGrindCycles), SUM(CenterGrindCycles), SUM(RightGrindCycles), SUM(LeftGrindTime), "
            "SUM(CenterGrindTime), SUM(RightGrindTime) FROM DrinkLog WHERE ");
        QSqlQuery day(*mptr_DataBaseSummary);
        QSqlQuery cumulative(*mptr_DataBaseSummary);
        day.prepare(sums + QStringLiteral("Date = ?"));
        cumulative.prepare(sums + QStringLiteral("Date <= ?"));
        const char *const grinders[] = {"Left", "Center", "Right"};
        for (QDate d = first; d <= last; d = d.addDays(1)) {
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
    out.flush();
    file.close();
    qDebug() << "buildGrinderReport Complete";
}

void DrinkMetrics_c::buildDrinkLogReport(const QString &strBeginDate, const QString &strEndDate)
{
    waitForWrites();
    QMutexLocker lock(logMutexGet());
    qDebug() << "buildDrinkLogReport Start";
    QFile file(reportFolder() + m_drinkLogReportFileWExt);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "buildDrinkLogReport Complete";
        return;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    QDate first, last;
    if (reportRange(strBeginDate, strEndDate, first, last) && databaseFileExists() && openConnection()) {
        const QString serial = csvField(Model.serialNumberStringGet());
        QSqlQuery ids(*mptr_DataBaseSummary);
        QSqlQuery daily(*mptr_DataBaseSummary);
        QSqlQuery lifetime(*mptr_DataBaseSummary);
        ids.prepare(QStringLiteral("SELECT RecipeID FROM DrinkLog WHERE Date = ? ORDER BY id"));
        daily.prepare(QStringLiteral("SELECT SUM(Count) FROM DrinkLog WHERE Date = ? AND RecipeID = ? AND SizeIndex = ?"));
        lifetime.prepare(
            QStringLiteral("SELECT SUM(CountLife) FROM DrinkLog WHERE Date <= ? AND RecipeID = ? AND SizeIndex = ?"));
        for (QDate d = first; d <= last; d = d.addDays(1)) {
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
                for (int size = 0; size < SIZE_COUNT; ++size) {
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
                                         + csvField(recipeNameFromId(id)) + QLatin1Char(',') + QString::number(count)
                                         + QLatin1Char(',') + cumulative + QLatin1Char(',')
                                         + d.toString(QStringLiteral("MM/dd/yyyy"));
                    qDebug().noquote() << line;
                    out << line << '\n';
                }
            }
        }
    }
    out.flush();
    file.close();
    qDebug() << "buildDrinkLogReport Complete";
}

bool DrinkMetrics_c::exportCopy(const QString &targetPath)
{
    waitForWrites();
    QMutexLocker lock(logMutexGet());
    if (!databaseFileExists() || !openConnection())
        return false;
    return SqliteBackup::copy(*mptr_DataBaseSummary, targetPath, "DrinkMetrics_c::exportCopy");
}

bool DrinkMetrics_c::exportDataBase(const QString &pathTo)
{
    QString folder = pathTo;
    folder.remove(AppPaths.fileUrlPrefix);
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const bool ok = exportCopy(folder + drinkMetricsDatabaseNameWExt);
    ::sync(); // the stick may be pulled as soon as the message shows
    return ok;
}
