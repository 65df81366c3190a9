#include "ImportExport.h"

#include "AppPaths.h"
#include "USB_IO.h"

#include <QDebug>
#include <QDir>
#include <QFile>

ImportExport_c ImportExport;

ImportExport_c::ImportExport_c(QObject *parent)
    : QObject(parent)
{
}

void ImportExport_c::addReport(const struct_Report &report) { addReport(report, {}); }

void ImportExport_c::addReport(const struct_Report &report, const std::function<bool()> &active)
{
    m_reports.append(report);
    m_reportActive.append(active);
}

bool ImportExport_c::reportActive(int index) const
{
    const std::function<bool()> &active = m_reportActive.at(index);
    return !active || active();
}

void ImportExport_c::addDatabaseExport(const DatabaseExport &exportTo) { m_databases.append(exportTo); }

void ImportExport_c::clearForTesting()
{
    m_reports.clear();
    m_reportActive.clear();
    m_databases.clear();
}

QStringList ImportExport_c::reportFileNames() const
{
    QStringList names;
    for (const struct_Report &r : m_reports)
        names << r.fileName;
    return names;
}

void ImportExport_c::generateReports(const QString &beginDate, const QString &endDate)
{
    qDebug().noquote() << "ImportExport_c::generateReports " + beginDate + " - " + endDate;
    for (int i = 0; i < m_reports.size(); ++i) {
        if (m_reports.at(i).build && reportActive(i))
            m_reports.at(i).build(beginDate, endDate);
    }
}

bool ImportExport_c::exportReports(const QString &sourceFolder, const QString &destinationFolder)
{
    QString destination = destinationFolder;
    destination.remove(AppPaths.fileUrlPrefix);
    if (!destination.endsWith(QLatin1Char('/')))
        destination += QLatin1Char('/');
    bool ok = USBStick.makePathExist(sourceFolder, destinationFolder);
    if (!ok) {
        qWarning().noquote() << "ImportExport_c::exportReports: no stick folder " + destination;
        return false;
    }
    for (int i = 0; i < m_reports.size(); ++i) {
        if (!reportActive(i))
            continue;
        const struct_Report &r = m_reports.at(i);
        if (!QFile::exists(destination + r.fileName) && r.header)
            USBStick.addHeader(r.fileName, destinationFolder, r.header());
        ok = QFile::exists(destination + r.fileName) && ok;
        ok = USBStick.appendFile(r.fileName, sourceFolder, destinationFolder) && ok;
    }
    for (const DatabaseExport &exportTo : qAsConst(m_databases))
        ok = exportTo(destination) && ok;
    qDebug() << "ImportExport_c::exportReports" << (ok ? "done" : "failed");
    return ok;
}
