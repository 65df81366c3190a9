// The machine model in the real display program: started on a fresh root
// beside the board simulator, it opens its counter files at start-up, hears
// the board through the link, follows its machine status and answers its
// console commands, and writes the service reports of its test log.
#include "BoardSimulator.h"
#include "TestRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TestMachineApp : public QObject
{
    Q_OBJECT
    QString root;

    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    static void consoleCommand(quint16 port, const QByteArray &command)
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, port);
        if (!client.waitForConnected(3000))
            return;
        client.write(command);
        client.waitForDisconnected(3000);
    }

    QByteArray messages() const
    {
        QFile f(root + "/var/log/messages");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QByteArray fileText(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QString sqlite(const QString &file, const QString &sql)
    {
        QProcess p;
        p.start("sqlite3", {"-batch", file, sql});
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    bool waitFor(const QByteArray &text, int ms = 30000) const
    {
        QElapsedTimer t;
        t.start();
        while (!messages().contains(text) && t.elapsed() < ms)
            QTest::qWait(50);
        return messages().contains(text);
    }

private slots:
    void modelRunsInTheProgram()
    {
        root = TestRoot::root() + "/app-root";
        QVERIFY(QDir().mkpath(root + "/var/tmp"));
        QVERIFY(QDir().mkpath(root + "/etc/quelm"));
        QVERIFY(QDir().mkpath(root + "/run/user"));
        QFile::setPermissions(root + "/run/user", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile inst(root + "/etc/quelm/installation.ini");
        QVERIFY(inst.open(QIODevice::WriteOnly));
        inst.write("[System]\nRootPassword=Secret-Pw-42\n");
        inst.close();

        BoardSimulator sim;
        QVERIFY2(sim.start(root), qPrintable(sim.errorString()));
        sim.setPeriodicInterval(1000);

        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY_UNIT_ROOT", root);
        env.insert("HOME", root + "/root");
        env.insert("XDG_RUNTIME_DIR", root + "/run/user");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        env.remove("DU_TEST_ROOT_OWNED");
        const quint16 port = freePort();
        env.insert("DU_CONSOLE_PORT", QString::number(port));
        app.setProcessEnvironment(env);
        app.setWorkingDirectory(root);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(TestRoot::builtProgram("src/app/app"));
        QVERIFY(app.waitForStarted(10000));
        QVERIFY(waitFor("Starting app.exec()"));

        // Step 22 opened the counter files.
        QVERIFY(QFile::exists(root + "/opt/Quelm/nvm/MachineData/doorCycleData.ini"));
        QVERIFY(QFile::exists(root + "/opt/Quelm/nvm/data/groundsBinFullData.ini"));

        // The board is heard: the HVIO side counts as connected 2 s later,
        // and readiness moves from the lost board to the heaters.
        QVERIFY(waitFor("ControlBoard_c::slot_HVIOStatusDelay - Connected"));
        QVERIFY(waitFor("m_dispenseReadyStatus DISPENSE_STATUS_HEATER_CONTROL_DISABLED"));

        // The machine status reaches the model.
        sim.send(BoardSimulator::machineStatus(0, 3));
        QVERIFY(waitFor("slot_MachineStatus - DSPLNK_SUBSYS_BREW - status:  BREW_STATE_START"));

        // Console commands of the model.
        consoleCommand(port, "piston location 40");
        QVERIFY(waitFor("DEBUG - Piston to position  40"));

        // The simulator's demo brings the machine to ready, then opens and
        // closes the door: readiness follows on the running program.
        QVERIFY(sim.runScript(BoardSimulator::demoScript()));
        const QByteArray ready("m_dispenseReadyStatus DISPENSE_STATUS_READY\n");
        QVERIFY(waitFor(ready));
        QVERIFY(waitFor("m_dispenseReadyStatus DISPENSE_STATUS_DOOR_NOT_CLOSED"));
        QElapsedTimer again;
        again.start();
        while (messages().count(ready) < 2 && again.elapsed() < 20000)
            QTest::qWait(100);
        QCOMPARE(messages().count(ready), 2);
        QVERIFY(waitFor("Water Pump Error Status Changed to:  WATER_PUMP_ERROR_PUMP_STALL"));

        // A pressure test of the board lands in the test log; the report
        // export of the console writes the service reports beside it and
        // copies them under their header lines to the stick (the cleaner
        // cycles only with the clean-in-place unit, not fitted here).
        QVERIFY(QDir().mkpath(root + "/media/usb/app"));
        QVERIFY(waitFor("AppPaths_c: stick changed"));
        sim.send(BoardSimulator::testData(2, "40,250"));
        const QString data = root + "/opt/Quelm/nvm/data/";
        const QString testLog = data + "TestLog_db.sqlite";
        QTRY_COMPARE_WITH_TIMEOUT(sqlite(testLog, "SELECT Data FROM tblTestLog WHERE Type = 'PressureTestData';"), QString("40,250"), 20000);
        const QDate today = QDate::currentDate();
        const QString day = today.toString("yyyy-MM-dd");
        consoleCommand(port, "reports export " + day.toLatin1() + " " + day.toLatin1());
        QVERIFY(waitFor("ImportExport_c::exportReports done"));
        const QString sn = sqlite(testLog, "SELECT Unit_ID FROM tblTestLog WHERE Type = 'PressureTestData';");
        QVERIFY(!sn.isEmpty());
        const QString time = sqlite(testLog, "SELECT Time FROM tblTestLog WHERE Type = 'PressureTestData';");
        const QByteArray line = QString("%1,%2,%3,40,250,%4\n").arg(sn, day, time, today.toString("MM/dd/yyyy")).toUtf8();
        QCOMPARE(fileText(data + "PressureTestReport.csv"), line);
        QCOMPARE(fileText(root + "/media/usb/app/Reports/PressureTestReport.csv"),
                 "Unit S/N, Date, Time, Max Position, Max Pressure, Date2\n" + line);
        for (const char *file : {"BrewDataReport.csv", "WaterUsageReport.csv", "VacuumTestReport.csv", "TorqueTestReport.csv"})
            QVERIFY2(QFile::exists(root + "/media/usb/app/Reports/" + file), file);
        QVERIFY(!QFile::exists(data + "CleanerCycleTestReport.csv"));
        QVERIFY(!QFile::exists(root + "/media/usb/app/Reports/CleanerCycleTestReport.csv"));

        app.terminate();
        if (!app.waitForFinished(15000))
            app.kill();
        QCOMPARE(app.exitCode(), 0);
    }
};

DU_TEST_MAIN(TestMachineApp)
#include "tst_machineapp.moc"
