// A remote file-transfer session in the real program beside the gateway
// simulator, whose side of a session presents its storage through the stick
// stand-in of the program's root: sessions started at the console ("FT
// export 5", "FT import 5") with the development stand-in of the worker's
// job. An export runs to its acknowledged success (the state log, the 730
// sequence in the simulator's trace, the file on the gateway's storage, the
// record no longer in progress); the cloud's abort (7552 [s, 255]) while
// the job copies reaches the session through the link's data thread: ABORT
// reported within a tick, the record cleared, the drive released.

#include "AppProcess.h"
#include "GatewaySimulator.h"
#include "PlatformRoot.h"
#include "PythonIni.h"

#include <QDir>
#include <QtTest>

class TestFileTransferSessionApp : public QObject
{
    Q_OBJECT

    static QVector<int> folded(const GatewaySimulator &sim, int from)
    {
        QVector<int> out;
        const auto &r = sim.transferReports();
        for (int i = from; i < r.size(); ++i)
            if (out.isEmpty() || out.last() != r.at(i).result)
                out << r.at(i).result;
        return out;
    }

private slots:
    void sessionsOnTheRealProgram()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.put("opt/Quelm/nvm/settings/MachineSettings_QuelmLinkSettings.ini", "[General]\nENABLED=true\n"));
        // The simulator's stick stand-in works on the program's root.
        PlatformRoot::setRootForTesting(du.root());
        const QString storage = du.root() + "/gateway-storage";
        QVERIFY(QDir().mkpath(storage));
        GatewaySimulator sim;
        sim.setDriveFolder(storage);
        sim.setGatewaySide(true);
        sim.setCloud(true);
        sim.setAliveInterval(2000);
        QVERIFY2(sim.start(du.root()), qPrintable(sim.errorString()));
        QVERIFY(du.start());
        QVERIFY(du.waitFor("FileTransfer_c::slot_ReadyToStart()", 40000));
        QVERIFY(du.consoleBytes("ft stand-in job"));
        QVERIFY(du.waitFor("ft stand-in job: on", 5000));

        // The export, acknowledged as the cloud writes it (730 [1, 0]).
        int from = du.messages().size();
        QVERIFY(du.console("FT export 5"));
        QVERIFY(du.waitFor("FileTransfer success", 30000, from));
        QTRY_VERIFY_WITH_TIMEOUT(!sim.transferReports().isEmpty() && sim.transferReports().last().result == 1, 10000);
        QVERIFY(du.waitFor("ft stand-in job: export copied", 1000, from));
        QTRY_COMPARE_WITH_TIMEOUT(folded(sim, 0), (QVector<int>{255, 1}), 5000);
        QCOMPARE(sim.transferReports().first().session, 1);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(storage + "/FileTransferStandIn.txt"), 10000);
        const QString record = du.root() + "/opt/Quelm/nvm/FileTransferSessionInfo.dat";
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(record).value("General/InProgress", "false"), QString("false"), 10000);
        const QByteArray log = du.messages().mid(from);
        for (const char *line : {"File Transfer Upload/Export starting", "Starting Export", "Copy success", "FileTransfer success"})
            QVERIFY2(log.contains(line), line);
        QVERIFY(log.indexOf("Starting Export") < log.indexOf("FileTransfer success"));

        // The import, aborted by the cloud while the job copies.
        QVERIFY(du.consoleBytes("ft stand-in job hold"));
        QVERIFY(du.waitFor("ft stand-in job: on, holding", 5000, from));
        from = du.messages().size();
        const int reportsFrom = sim.transferReports().size();
        QVERIFY(du.console("FT import 5"));
        QVERIFY(du.waitFor("ft stand-in job: import copied", 30000, from));
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(record).value("General/InProgress"), QString("true"), 5000);
        sim.sendTransferAbort();
        QVERIFY(du.waitFor("File Transfer Aborted", 5000, from));
        QTRY_COMPARE_WITH_TIMEOUT(PythonIni::read(record).value("General/InProgress"), QString("false"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(folded(sim, reportsFrom), (QVector<int>{255, 8}), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(sim.drive().isEmpty(), 10000);
        QCOMPARE(sim.massStorageCommands().last(), false);
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestFileTransferSessionApp)
#include "tst_filetransfersessionapp.moc"
