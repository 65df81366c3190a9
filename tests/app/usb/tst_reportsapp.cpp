// The report export of the real display program, through the debug console:
// without a stick nothing is written; onto a stick stand-in twice, each
// report keeps one header line above the rows of both exports (read with
// Python's csv module); the four database copies carry the serial number
// and pass SQLite's integrity check although another writer is busy in
// them meanwhile; the clean-in-place reports stay away without the unit;
// the console's export into the NVM with no, one or two dates. The
// software package made from the keypad's command lands on the stick.
#include "AppProcess.h"
#include "StickFixture.h"

#include <QDate>
#include <QtTest>

class TestReportsApp : public QObject
{
    Q_OBJECT

    static QByteArray fileText(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The CSV file's records as Python's csv module reads them, one line each
    // (fields joined by "|").
    static QStringList csvRecords(const QString &path)
    {
        QProcess p;
        p.start("python3", {"-c",
                            "import csv,sys\n"
                            "for row in csv.reader(open(sys.argv[1], newline='')):\n"
                            "  print('|'.join(f.strip() for f in row))\n",
                            path});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', QString::SkipEmptyParts);
    }

    bool startApp(AppProcess &du)
    {
        if (!du.prepare() || !du.makeroot())
            return false;
        bool started = du.start();
        // A first start on a fresh root asks for a reboot; started again.
        if (!started && du.app.state() == QProcess::NotRunning && (du.app.exitCode() == 75 || du.app.exitCode() == 76))
            started = du.start();
        return started;
    }

private slots:
    void reportsOnStickAndInTheNvm()
    {
        AppProcess du;
        QVERIFY(startApp(du));
        const QString root = du.root();
        const QString data = root + "/opt/Quelm/nvm/data/";
        const QString reports = root + "/media/usb/app/Reports/";
        const QByteArray before = QDate::currentDate().addDays(-1).toString(Qt::ISODate).toLatin1();
        const QByteArray after = QDate::currentDate().addDays(1).toString(Qt::ISODate).toLatin1();
        // Three alarms of today in the event log, for the active-notice report.
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        for (int i = 1; i <= 3; ++i)
            AppProcess::sqlite(data + "app_db.sqlite",
                               QString("INSERT INTO tblEvents (Date, Time, Unit_ID, Event, Severity, EventTrigger, Count, Data1) "
                                       "VALUES ('%1', '10:00:0%2 am', 'unit', 'Alarm %2', 'ALARM', 'CHANGE', %2, 'Active');")
                                   .arg(today)
                                   .arg(i));
        QCOMPARE(AppProcess::sqlite(data + "app_db.sqlite", "select count(*) from tblEvents where Event like 'Alarm %';"),
                 QString("3"));

        // No stick: nothing is written.
        int from = du.messages().size();
        QVERIFY(du.console("reports export " + before + ' ' + after));
        QVERIFY(du.waitFor("ImportExport_c::exportReports: no folder", 10000, from));
        QVERIFY(!QFileInfo::exists(reports));

        StickFixture sticks(root);
        QCOMPARE(sticks.insert(), QString("sda1"));
        QVERIFY(QDir().mkpath(root + "/media/usb/app"));
        QVERIFY(du.waitFor("AppPaths_c: stick changed"));

        // Another writer busy in two of the databases during both exports.
        QProcess writer;
        writer.start("python3", {"-c",
                                 "import sqlite3,sys\n"
                                 "dbs=[sqlite3.connect(p, timeout=10) for p in sys.argv[1:]]\n"
                                 "for d in dbs:\n"
                                 "  d.execute('create table if not exists hammer(i integer, pad text)'); d.commit()\n"
                                 "print('writing', flush=True)\n"
                                 "i=0\n"
                                 "while True:\n"
                                 "  for d in dbs:\n"
                                 "    d.execute('insert into hammer values(?,?)', (i, 'x'*4000)); d.commit()\n"
                                 "  i+=1\n",
                                 data + "CareLog_db.sqlite", data + "app_db.sqlite"});
        QVERIFY(writer.waitForReadyRead(10000));
        QStringList afterFirst;
        for (int exportRun = 1; exportRun <= 2; ++exportRun) {
            from = du.messages().size();
            QVERIFY(du.console("reports export " + before + ' ' + after));
            QVERIFY2(du.waitFor("ImportExport_c::exportReports done", 30000, from), du.messages().mid(from).right(3000).constData());
            if (exportRun == 1)
                afterFirst = csvRecords(reports + "ActiveNoticeReport.csv");
        }
        writer.kill();
        writer.waitForFinished(5000);

        // One header; the first export's rows stay, the second's follow
        // (the program's own alarms of the day as well as the three).
        const QStringList notices = csvRecords(reports + "ActiveNoticeReport.csv");
        QCOMPARE(notices.value(0), QString("Unit_ID|Date|Time|Event|Count|State|Date2"));
        QCOMPARE(notices.filter("Unit_ID|").size(), 1);
        QCOMPARE(notices.mid(0, afterFirst.size()), afterFirst);
        for (int i = 1; i <= 3; ++i) {
            const QString row = QString("unit|%1|10:00:0%2 am|Alarm %2|%2|Active|").arg(today).arg(i);
            QCOMPARE(afterFirst.filter(row).size(), 1);
            QCOMPARE(notices.filter(row).size(), 2);
        }
        const QStringList grinder = csvRecords(reports + "GrinderReport.csv");
        QCOMPARE(grinder.filter("Unit S/N|").size(), 1);
        // Without the clean-in-place unit its reports are neither built nor exported.
        QVERIFY(!QFileInfo::exists(reports + "CleanerCycleTestReport.csv"));
        QVERIFY(!QFileInfo::exists(reports + "CleanerVolAdjTestReport.csv"));
        QVERIFY(!QFileInfo::exists(data + "CleanerCycleTestReport.csv"));

        // The database copies, named with the serial number, whole.
        const QString serial = "DV00000000"; // the identity of a fresh root
        for (const char *name : {"TestLog_db_", "DrinkMetricsDatabase_", "Dravel_db_", "CareLog_db_"}) {
            const QString copy = reports + name + serial + ".sqlite";
            QVERIFY2(QFileInfo::exists(copy), qPrintable(QDir(reports).entryList().join(' ')));
            QCOMPARE(AppProcess::sqlite(copy, "pragma integrity_check;"), QString("ok"));
        }
        QVERIFY(AppProcess::sqlite(reports + "CareLog_db_" + serial + ".sqlite", "select count(*) from hammer;").toInt() > 0);
        QCOMPARE(AppProcess::sqlite(reports + "Dravel_db_" + serial + ".sqlite", "select count(*) from tblEvents where Event like 'Alarm %';"),
                 QString("3"));
        QCOMPARE(QDir(reports).entryList({"*.part"}, QDir::Files), QStringList());

        // Into the NVM, no stick needed: two dates, one (no end date), none (today).
        QVERIFY(sticks.remove());
        const QString nvmReports = root + "/opt/Quelm/nvm/Reports/";
        from = du.messages().size();
        QVERIFY(du.console("reports local 2024-03-01 2024-03-05"));
        QVERIFY(du.waitFor("ImportExport_c::generateReports 2024-03-01 - 2024-03-05\n", 10000, from));
        QVERIFY(du.waitFor("ImportExport_c::exportReports", 10000, from));
        QVERIFY(QFileInfo::exists(nvmReports + "GrinderReport.csv"));
        QVERIFY(QFileInfo::exists(nvmReports + "Dravel_db_" + serial + ".sqlite"));
        from = du.messages().size();
        QVERIFY(du.console("reports local 2024-03-01"));
        QVERIFY(du.waitFor("ImportExport_c::generateReports 2024-03-01 - \n", 10000, from));
        from = du.messages().size();
        QVERIFY(du.console("reports local"));
        QVERIFY(du.waitFor("ImportExport_c::generateReports " + today.toLatin1() + " - " + today.toLatin1() + "\n", 10000, from));
        QVERIFY(du.waitFor("ImportExport_c::exportReports done", 10000, from));
        QCOMPARE(csvRecords(nvmReports + "ActiveNoticeReport.csv").filter("Unit_ID|").size(), 1);
        QCOMPARE(du.stop(), 0);
    }

    // The keypad's packaging command: the package and its tag on the stick.
    void packageFromTheKeypad()
    {
        AppProcess du;
        QVERIFY(startApp(du));
        const QString root = du.root();
        StickFixture sticks(root);
        QCOMPARE(sticks.insert(), QString("sda1"));
        QVERIFY(du.waitFor("AppPaths_c: stick changed"));
        const int from = du.messages().size();
        // Command mode, the packaging step, the packaging command (shipped codes).
        QVERIFY(du.console("password 5104 8942 4166"));
        QVERIFY(du.waitFor("PASSWORD_COMMAND_PACK_SOFT", 10000, from));
        QVERIFY2(du.waitFor("Package Software - End", 60000, from), du.messages().mid(from).right(3000).constData());
        QVERIFY(du.waitFor("copyToUSBCommand SUCCESS", 1000, from));
        const QString release = root + "/media/usb/application5_12_3/release/";
        const QStringList packages = QDir(release).entryList({"app_*.tar.gz"}, QDir::Files);
        QCOMPARE(packages.size(), 1);
        QVERIFY2(QRegularExpression("^app(_[0-9]+)+\\.tar\\.gz$").match(packages.first()).hasMatch(),
                 qPrintable(packages.first()));
        QVERIFY(QRegularExpression("^[0-9a-f]{32}V1\n$")
                    .match(QString::fromLatin1(fileText(root + "/media/usb/application5_12_3/.boringfile")))
                    .hasMatch());
        QVERIFY(!QFileInfo::exists(root + "/opt/Quelm/nvm/application_temp"));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestReportsApp)
#include "tst_reportsapp.moc"
