// The jobs by transfer type in the real program: sessions started at the
// console ("FT export N", "FT texport N") beside the gateway simulator,
// whose storage holds a drive fixture per step: exports leave
// on the gateway's storage what the simulator then lists (an archive read
// back with tar -tf); the service archive stops and restarts the process
// watchdog in pairs (the command log).

#include "AppProcess.h"
#include "GatewaySimulator.h"
#include "PlatformRoot.h"
#include "PythonIni.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

class TestFileTransferJobsApp : public QObject
{
    Q_OBJECT

    // The final result reported for the session started after report index from.
    static int finalResult(const GatewaySimulator &sim, int from)
    {
        const auto &r = sim.transferReports();
        for (int i = r.size() - 1; i >= from; --i)
            if (r.at(i).result != 255)
                return r.at(i).result;
        return -1;
    }

private slots:
    void jobsOnTheRealProgram()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.put("opt/Quelm/nvm/settings/MachineSettings_QuelmLinkSettings.ini", "[General]\nENABLED=true\n"));
        QVERIFY(du.put("opt/Quelm/nvm/data/db.sqlite", "rows"));
        // The simulator's stick stand-in works on the program's root.
        PlatformRoot::setRootForTesting(du.root());
        const QString fixtures = du.root() + "/fixtures/";
        QVERIFY(QDir().mkpath(fixtures));
        GatewaySimulator sim;
        sim.setFixtureBase(fixtures);
        sim.setDriveWorkFolder(du.root() + "/gateway-storage");
        sim.setGatewaySide(true);
        sim.setCloud(true);
        sim.setAliveInterval(2000);
        QVERIFY2(sim.start(du.root()), qPrintable(sim.errorString()));
        QVERIFY(du.start());
        QVERIFY(du.waitFor("FileTransfer_c::slot_ReadyToStart()", 40000));
        const QString storage = du.root() + "/gateway-storage/";
        const QString nvm = du.root() + "/opt/Quelm/nvm/";
        const QString record = nvm + "FileTransferSessionInfo.dat";

        const auto session = [&](const QString &command, const QString &fixture) {
            QVERIFY(sim.useFixture(fixture));
            const int from = sim.transferReports().size();
            QVERIFY(du.console(command.toUtf8()));
            QTRY_VERIFY_WITH_TIMEOUT(finalResult(sim, from) != -1, 60000);
            QTRY_VERIFY_WITH_TIMEOUT(sim.drive().isEmpty(), 15000);
            // Acknowledged by the simulator: the session is over.
            QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(record).value("General/InProgress", "false"), QString("false"), 15000);
        };
        int from = 0;

        // (The imports are the worker's own tests: on a development root the
        // content and software imports find no space, the host's disk being
        // shared, and a refused one costs the session's retry through a
        // gateway reboot.)
        // The logged data as one archive, listed from the gateway's storage.
        from = sim.transferReports().size();
        session("FT texport 5", "blank");
        QCOMPARE(finalResult(sim, from), 1);
        QStringList left = GatewaySimulator::driveListing(storage);
        QCOMPARE(left.size(), 1);
        QVERIFY(left.first().startsWith("5_FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA.tar "));
        QProcess tar;
        tar.start("tar", {"-tf", storage + "5_FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA.tar"});
        QVERIFY(tar.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(tar.readAllStandardOutput()).split('\n').contains("app/Configurations/FileTransfer/data/db.sqlite"));

        // The system logs: the archive on the drive, the watchdog stopped
        // and started again in pairs around it.
        QVERIFY(du.put("var/log/syslog", "system log lines\n"));
        const auto recorded = [&] {
            QFile log(du.root() + "/var/log/display-unit-commands.log");
            return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split('\n', QString::SkipEmptyParts) : QStringList();
        };
        const int commandsFrom = recorded().size();
        from = sim.transferReports().size();
        session("FT export 249", "blank");
        QCOMPARE(finalResult(sim, from), 1);
        left = GatewaySimulator::driveListing(storage);
        QCOMPARE(left.size(), 1);
        QVERIFY(left.first().startsWith("logFiles.tar.gz "));
        const QStringList commands = recorded().mid(commandsFrom);
        const int stops = commands.filter("killall").filter("WatchDawg.sh").size();
        const int starts = commands.filter("WatchDawg.sh").size() - stops;
        QVERIFY(stops >= 1);
        QCOMPARE(starts, stops);
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestFileTransferJobsApp)
#include "tst_filetransferjobsapp.moc"
