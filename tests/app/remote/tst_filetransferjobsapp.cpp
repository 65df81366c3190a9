// The jobs by transfer type in the real program: sessions started at the
// console ("FT export N", "FT texport N") beside the gateway simulator,
// whose storage holds a drive fixture per step: exports leave
// on the gateway's storage what the simulator then lists (an archive read
// back with tar -tf); the service archive stops and restarts the process
// watchdog in pairs (the command log). The imports over the real program
// are tst_filetransferimportsapp.

#include "FileTransferAppRig.h"

#include <QProcess>

class TestFileTransferJobsApp : public QObject
{
    Q_OBJECT

private slots:
    void jobsOnTheRealProgram()
    {
        FileTransferAppRig rig;
        AppProcess &du = rig.du;
        QVERIFY(rig.prepare());
        QVERIFY(du.put("opt/Quelm/nvm/data/db.sqlite", "rows"));
        QVERIFY(rig.start());
        const QString storage = rig.storage();

        // The logged data as one archive, listed from the gateway's storage.
        QCOMPARE(rig.session("FT texport 5", "blank"), 1);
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
        QCOMPARE(rig.session("FT export 249", "blank"), 1);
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
