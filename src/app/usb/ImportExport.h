#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// The import and export service. So far: the date-range reports and their
// export to the stick. Each owner of a report registers it at start-up
// (main), in the order the reports are built; the USB folders and files go
// through USBStick.
class ImportExport_c : public QObject
{
    Q_OBJECT
public:
    // One CSV report: where it is, the header line of its stick copy, and
    // how it is built for a date range ("yyyy-MM-dd", both days included).
    struct struct_Report {
        QString fileName;
        std::function<QString()> header;
        std::function<void(const QString &beginDate, const QString &endDate)> build;
    };
    // A database copied whole to the stick folder (a consistent copy).
    using DatabaseExport = std::function<bool(const QString &folder)>;

    explicit ImportExport_c(QObject *parent = nullptr);

    void addReport(const struct_Report &report);
    // A report built and copied only while active() says so.
    void addReport(const struct_Report &report, const std::function<bool()> &active);
    void addDatabaseExport(const DatabaseExport &exportTo);
    void clearForTesting();
    QStringList reportFileNames() const;

    // Builds every registered report for the range, in registration order.
    Q_INVOKABLE void generateReports(const QString &beginDate, const QString &endDate);
    // Makes sure the stick folder exists; appends each report under its one
    // header line (written when the stick file is new); copies the
    // registered databases. True when every step succeeded.
    Q_INVOKABLE bool exportReports(const QString &sourceFolder, const QString &destinationFolder);

private:
    bool reportActive(int index) const;

    QList<struct_Report> m_reports;
    QList<std::function<bool()>> m_reportActive; // per report; empty: always
    QList<DatabaseExport> m_databases;
};

extern ImportExport_c ImportExport;
