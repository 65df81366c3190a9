// The six service reports of the test log (tblTestLog): brew data of every
// dispense, daily water usage, and the pressure, vacuum, torque and
// cleaner-cycle tests. Each run writes its file anew in the working database
// folder, one line per row and day, without a header line (the USB export
// writes the header in front of the rows). Days travel as bound values.

#include "ControlBoard.h"

#include "AppPaths.h"
#include "EventLog.h"
#include "Model.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QMutex>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

namespace {

// Year first and zero padded, so comparing two days as text also orders them in time: "2024-02-09"
// sorts before "2024-10-01". The "Date <= ?" sum of the water report relies on this. The quotes
// make the dashes literal.
const QString dayPattern = QStringLiteral("yyyy'-'MM'-'dd");
const QString lineDayPattern = QStringLiteral("MM/dd/yyyy");
// Pulse deltas at or above this are not water drawn (a counter jump) and stay
// out of the usage sums.
constexpr qint64 WATER_PULSES_LIMIT = 75000;

// The report file, written whole when the run ends (a power cut leaves the
// previous report or the new one).
class ReportFile
{
public:
    // Lines collect in m_text and reach the disk only in the destructor. QSaveFile writes to a
    // temporary file, so the previous report stays in place until commit() succeeds.
    explicit ReportFile(const QString &fileName)
    {
        const QString folder = AppPaths.databaseWorkingGet(false);
        // The folder has to exist before open(), because QSaveFile creates its temporary file
        // there and does not create directories.
        QDir().mkpath(folder);
        // Joined without a separator, so the folder text has to end with one.
        m_file.setFileName(folder + fileName);
        m_open = m_file.open(QIODevice::WriteOnly);
        if (!m_open)
            qDebug().noquote() << "ControlBoard_c: cannot write the report " + m_file.fileName();
        m_out.setString(&m_text);
    }
    void line(const QString &text)
    {
        // Rows also go to the debug log. When the file could not be opened, that is the only place
        // they appear.
        qDebug().noquote() << text;
        m_out << text << '\n';
    }
    // Commits even when no line was added, so a run without matching rows, or with an unusable day
    // range, replaces the old report with an empty file. If commit() fails, the old report
    // remains.
    ~ReportFile()
    {
        if (!m_open)
            return;
        m_out.flush();
        m_file.write(m_text.toUtf8());
        if (!m_file.commit())
            qDebug().noquote() << "ControlBoard_c: cannot write the report " + m_file.fileName();
    }

private:
    QSaveFile m_file;
    bool m_open = false;
    // Declared before m_out, which keeps a pointer to it. Members are destroyed in reverse order,
    // so the text outlives the stream.
    QString m_text;
    QTextStream m_out;
};

// The day range; empty when either text is not a day or begin is after end.
bool dayRange(const QString &begin, const QString &end, QDate &first, QDate &last)
{
    first = QDate::fromString(begin, dayPattern);
    last = QDate::fromString(end, dayPattern);
    // A begin after the end still returns true here. The callers loop while d <= last and then
    // simply run zero times.
    if (first.isValid() && last.isValid())
        return true;
    qDebug().noquote() << "ControlBoard_c: not a day range yyyy-MM-dd: " + begin + " / " + end;
    return false;
}

} // namespace

// Shared by the five reports that copy rows; the water report sums instead and has its own loop.
// errorText is a printf format and needs exactly two %s, filled with the condition and the
// database error in that order.
void ControlBoard_c::buildTestLogRowReport(const char *function, const QString &fileName, const QString &type,
                                           const QStringList &columns, const char *errorText, const QString &strBeginDate,
                                           const QString &strEndDate)
{
    // Held for the whole run, including the commit of the file. The build methods that call this
    // one do not take the mutex themselves.
    QMutexLocker lock(logMutexGet());
    QDate first, last;
    const bool days = dayRange(strBeginDate, strEndDate, first, last);
    qDebug().noquote() << QString::fromLatin1(function) + " Start";
    {
        // The enclosing block ends the life of report, so the file is committed before "Complete"
        // is logged and while the mutex is still held.
        ReportFile report(fileName);
        QSqlQuery q(testLogDatabase());
        // Table and column names are part of the text because SQL placeholders can stand only for
        // values. Type and day are bound.
        const QString statement = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                  + m_TestLogTable + QStringLiteral(" WHERE (Type == ?) AND (Date == ?) ORDER BY id");
        // Prepared once and executed again for each day. With an unusable range it is not prepared
        // at all, and the loop below does not start.
        const bool prepared = days && q.prepare(statement);
        // Is -1 when the list has no "Data" column; no index equals that, so all fields would then
        // go through csvField.
        const int dataColumn = columns.indexOf(QStringLiteral("Data"));
        // Both ends are included: 2024-01-30 to 2024-02-01 gives three passes. One query per day
        // lets a failing day be skipped without losing the others.
        for (QDate d = first; days && d <= last; d = d.addDays(1)) {
            const QString day = d.toString(dayPattern);
            // Serves only the error message, where it shows the values in place. The statement
            // that runs keeps its placeholders.
            const QString condition = QStringLiteral("(Type == '") + type + QStringLiteral("') AND (Date == '") + day + QStringLiteral("')");
            qDebug().noquote() << statement + QStringLiteral(" [") + type + QStringLiteral(", ") + day + QLatin1Char(']');
            if (prepared) {
                // Values bind by position, so type has to come before day, as in the WHERE clause.
                // After exec() the next addBindValue() starts again at the first placeholder.
                q.addBindValue(type);
                q.addBindValue(day);
            }
            // A failure costs only this day's rows. If prepare() failed, the same error is logged
            // for each day and the report stays empty.
            if (!prepared || !q.exec()) {
                qDebug(errorText, qPrintable(condition), qPrintable(q.lastError().text()));
                continue;
            }
            while (q.next()) {
                QString line;
                // The data text is the board's comma-separated figures, one
                // column each; any other text is one field.
                for (int i = 0; i < columns.size(); ++i)
                    line += (i == dataColumn ? q.value(i).toString() : EventLog_c::csvField(q.value(i).toString())) + QLatin1Char(',');
                // Each field above ends with a comma, so the day closes the line without a
                // trailing one. It repeats the loop day in the other format: 2024-03-05 is written
                // as 03/05/2024.
                line += d.toString(lineDayPattern);
                report.line(line);
            }
        }
    }
    qDebug().noquote() << QString::fromLatin1(function) + " Complete\n";
}

// The list order is the field order of the line. Because the header is put in front elsewhere,
// adding or moving a column here shifts the data against it. "Data" stands last because it can
// spread over several fields.
void ControlBoard_c::buildBrewDataReport(const QString &strBeginDate, const QString &strEndDate)
{
    buildTestLogRowReport("buildBrewDataReport", m_brewDataReportFileWExt, QStringLiteral("DispenseData"),
                          {QStringLiteral("Unit_ID"), QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("RecipeName"),
                           QStringLiteral("DrinkSize"), QStringLiteral("Count"), QStringLiteral("Data")},
                          "Brew Data Report Error %s: %s\n", strBeginDate, strEndDate);
}

// The type text selects the rows and has to match the Type column exactly. Pressure, vacuum,
// torque and cleaner reports share these four columns and differ in type, file and messages.
void ControlBoard_c::buildPressureTestReport(const QString &strBeginDate, const QString &strEndDate)
{
    buildTestLogRowReport("buildPressureTestReport", m_PressureTestReportFileWExt, QStringLiteral("PressureTestData"),
                          {QStringLiteral("Unit_ID"), QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Data")},
                          "Pressure Test Report Error %s: %s\n", strBeginDate, strEndDate);
}

void ControlBoard_c::buildVacuumTestReport(const QString &strBeginDate, const QString &strEndDate)
{
    buildTestLogRowReport("buildVacuumTestReport", m_VacuumTestReportFileWExt, QStringLiteral("VacuumTestData"),
                          {QStringLiteral("Unit_ID"), QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Data")},
                          "Pressure Test Report Error %s: %s\n", strBeginDate, strEndDate);
}

void ControlBoard_c::buildTorqueTestReport(const QString &strBeginDate, const QString &strEndDate)
{
    buildTestLogRowReport("buildTorqueTestReport", m_TorqueTestReportFileWExt, QStringLiteral("TorqueTestData"),
                          {QStringLiteral("Unit_ID"), QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Data")},
                          "Torque Test Report Error %s: %s\n", strBeginDate, strEndDate);
}

// The stored type is "CleanerPumpCycles", unlike the other test reports, whose types follow the
// report name.
void ControlBoard_c::buildCleanerCycleTestReport(const QString &strBeginDate, const QString &strEndDate)
{
    buildTestLogRowReport("buildCleanerCycleTestReport", m_CleanerCycleTestReportFileWExt, QStringLiteral("CleanerPumpCycles"),
                          {QStringLiteral("Unit_ID"), QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Data")},
                          "Cleaner Cycle Test Report Error %s: %s\n", strBeginDate, strEndDate);
}

// Per day: the day's pulse and volume sums and those up to and including the
// day; a day without water drawn has no line.
void ControlBoard_c::buildWaterUsageReport(const QString &strBeginDate, const QString &strEndDate)
{
    // Taken here because this report does not go through buildTestLogRowReport. As there, it
    // covers the queries and the commit of the file.
    QMutexLocker lock(logMutexGet());
    QDate first, last;
    const bool days = dayRange(strBeginDate, strEndDate, first, last);
    qDebug() << "buildWaterUsageReport Start";
    {
        ReportFile report(m_WaterUsageReportFileWExt);
        // There is no condition on Type: a row of any type counts if its pulse delta is below the
        // limit. Rows with a NULL delta fail the comparison and drop out.
        const QString sums = QStringLiteral("SELECT sum(DeltaWaterPulses), sum(DeltaWaterVolume) FROM ") + m_TestLogTable
                             + QStringLiteral(" WHERE ");
        // The limit removes the whole row, its volume included: a delta of 74999 counts and 75000
        // does not.
        const QString dailyStatement = sums + QStringLiteral("Date == ? AND DeltaWaterPulses < ?");
        // Runs from the oldest row in the table, not from the begin date. With 100 pulses on the
        // 1st and 50 on the 2nd, a report for the 2nd alone shows 50 for the day and 150 in total.
        const QString cumulativeStatement = sums + QStringLiteral("Date <= ? AND DeltaWaterPulses < ?");
        QSqlQuery daily(testLogDatabase());
        QSqlQuery cumulative(testLogDatabase());
        const bool prepared = days && daily.prepare(dailyStatement) && cumulative.prepare(cumulativeStatement);
        for (QDate d = first; days && d <= last; d = d.addDays(1)) {
            const QString day = d.toString(dayPattern);
            const QString limit = QString::number(WATER_PULSES_LIMIT);
            QString condition = QStringLiteral("Date == '") + day + QStringLiteral("' AND DeltaWaterPulses < '") + limit + QLatin1Char('\'');
            qDebug().noquote() << dailyStatement + QStringLiteral(" [") + day + QStringLiteral(", ") + limit + QLatin1Char(']');
            if (prepared) {
                daily.addBindValue(day);
                daily.addBindValue(WATER_PULSES_LIMIT);
            }
            if (!prepared || !daily.exec()) {
                qDebug("Water Usage Report Error Total %s: %s\n", qPrintable(condition), qPrintable(daily.lastError().text()));
                continue;
            }
            if (!daily.next())
                continue;
            // sum() over no rows still yields one row, holding NULL, which toLongLong() turns into
            // 0. A day without rows therefore reaches the zero check below and is not treated as
            // an error.
            const qint64 dayPulses = daily.value(0).toLongLong();
            const qint64 dayVolume = daily.value(1).toLongLong();
            // Releases the result set so that the statement is no longer active while the second
            // query runs and before the next day.
            daily.finish();
            // Both sums have to be zero: a day with volume but no pulses still gets a line.
            // Checking here also spares quiet days the cumulative query.
            if (dayPulses == 0 && dayVolume == 0)
                continue;
            // The sums carry no unit column, so the serial number comes from Model. The line is
            // kept back until the second query has succeeded.
            QString line = Model.serialNumberStringGet() + QLatin1Char(',') + day + QLatin1Char(',') + QString::number(dayPulses)
                           + QLatin1Char(',') + QString::number(dayVolume) + QLatin1Char(',');

            condition = QStringLiteral("Date <= '") + day + QStringLiteral("' AND DeltaWaterPulses < '") + limit + QLatin1Char('\'');
            qDebug().noquote() << cumulativeStatement + QStringLiteral(" [") + day + QStringLiteral(", ") + limit + QLatin1Char(']');
            cumulative.addBindValue(day);
            cumulative.addBindValue(WATER_PULSES_LIMIT);
            // On failure the half-built line is dropped, so the report holds no row with missing
            // fields.
            if (!cumulative.exec() || !cumulative.next()) {
                qDebug("Water Usage Report Error Cummulative %s: %s\n", qPrintable(condition),
                       qPrintable(cumulative.lastError().text()));
                continue;
            }
            line += QString::number(cumulative.value(0).toLongLong()) + QLatin1Char(',')
                    + QString::number(cumulative.value(1).toLongLong()) + QLatin1Char(',') + d.toString(lineDayPattern);
            cumulative.finish();
            report.line(line);
        }
    }
    qDebug() << "buildWaterUsageReport Complete\n";
}
