// The real program beside the board simulator's unit, killed (SIGKILL, only
// that child) while a refill fills the tank: at the next start the
// clean-in-place records and the care records parse (Python's INI parser),
// the stored volume is the last one applied (the estimate before the refill
// and the additions the care log holds), the sequencer is idle under its
// own name and a new refill (the bench's "service refill") runs to its end.
#include "AppBesideBoard.h"
#include "PythonIni.h"

#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

class TestCleanInPlaceKillApp : public QObject
{
    Q_OBJECT

private slots:
    void killedDuringARefill()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        // No cleaner left in the chamber: no power-up chamber rinse holds the
        // sequencer when the refill is asked for.
        QVERIFY(du.put("opt/Quelm/nvm/data/ravoData.ini", "[General]\nLiquidCleanerChamberRinseNeeded=false\n"));
        BoardSimulator sim;
        sim.setCleanInPlace(true);
        for (int op = 0; op <= 13; ++op)
            sim.setCleanInPlaceScript(op, BoardSimulator::CleanInPlaceScript{0, 2, op == 6 ? 54 : 0, 0, 0});
        // The refill fills the tank over 20 steps.
        sim.setCleanInPlaceScript(2, BoardSimulator::CleanInPlaceScript{0, 20, 0, 0, 0});
        sim.setCleanInPlaceStepMs(150);
        sim.setCleanInPlaceTank(300);
        sim.setPistonModel(true);
        sim.setPistonStepMs(20);
        sim.setPistonCountRate(25);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.waitFor("AutoClean Installed"));
        const QString data = du.root() + "/opt/Quelm/nvm/data/";
        const QString ravo = data + "ravoData.ini";
        const QString careLog = data + "CareLog_db.sqlite";
        QTRY_VERIFY_WITH_TIMEOUT(!PythonIni::read(ravo).value("General/Volume").isEmpty(), 10000);
        const int before = PythonIni::read(ravo).value("General/Volume").toInt();
        const QString rowMark = AppProcess::sqlite(careLog, "SELECT IFNULL(MAX(rowid), 0) FROM tblCleanData;");

        QVERIFY(du.consoleBytes("service refill"));
        QVERIFY(du.waitFor("(Service Refill)::serviceRefillToFullSensorCmd start"));
        // Killed once the refill's volume reports have moved the estimate.
        QTRY_VERIFY_WITH_TIMEOUT(PythonIni::read(ravo).value("General/Volume").toInt() > before, 30000);
        QThread::usleep(QRandomGenerator::global()->bounded(1000, 300000));
        du.app.kill();
        QVERIFY(du.app.waitForFinished(10000));
        QCOMPARE(du.app.exitStatus(), QProcess::CrashExit);

        const QMap<QString, QString> records = PythonIni::read(ravo);
        QVERIFY2(!records.isEmpty(), "ravoData.ini does not parse");
        QVERIFY2(!PythonIni::read(data + "careData.ini").isEmpty(), "careData.ini does not parse");
        QCOMPARE(AppProcess::sqlite(careLog, "PRAGMA integrity_check"), QString("ok"));
        const int stored = records.value("General/Volume").toInt();
        QVERIFY2(stored > before, qPrintable(QString::number(stored)));
        // The care log's volume rows since the start, replayed: an addition
        // adds, up to the tank's maximum (1680 ml), a sensor's correction
        // ("old,new") starts from the estimate so far and sets its level.
        const auto replay = [&careLog](int from, const QString &mark, QString *rows) {
            int volume = from;
            *rows = AppProcess::sqlite(careLog, "SELECT Event, Volume, Data FROM tblCleanData WHERE rowid > " + mark + " ORDER BY rowid;");
            for (const QString &row : rows->split('\n', QString::SkipEmptyParts)) {
                const QStringList f = row.split('|');
                if (f.value(0) == "Liquid Cleaner Added")
                    volume = qMin(volume + f.value(1).toInt(), 1680);
                else if (f.value(0) == "Liquid Cleaner Usage")
                    volume -= f.value(1).toInt();
                else if (f.value(0).startsWith("Sensor Adj")) {
                    if (f.value(2).section(',', 0, 0).toInt() != volume)
                        return -1;
                    volume = f.value(2).section(',', 1, 1).toInt();
                }
            }
            return volume;
        };
        QString rows;
        const int replayed = replay(before, rowMark, &rows);
        QVERIFY2(stored == replayed, qPrintable(QString("%1 %2 %3\n").arg(stored).arg(before).arg(replayed) + rows));

        const QString restartMark = AppProcess::sqlite(careLog, "SELECT IFNULL(MAX(rowid), 0) FROM tblCleanData;");
        // The board ends the operation it was running (as a stop would), so
        // no sensor correction follows at the next start.
        sim.resetCleanInPlace();
        // The next start: the stored volume, idle under its own name, and a
        // new refill runs to its end.
        const int mark = du.messages().size();
        QVERIFY(du.start());
        // (The stored detection holds: the unit is taken as installed at once.)
        QVERIFY(du.waitFor("slot_HVIOStatusDelay - Connected", 30000, mark));
        QTest::qWait(1500);
        QCOMPARE(PythonIni::read(ravo).value("General/Volume").toInt(), stored);
        QVERIFY(du.consoleBytes("service refill"));
        QVERIFY(du.waitFor("(Service Refill)::serviceRefillToFullSensorCmd start", 10000, mark));
        QVERIFY(du.waitFor("(Service Refill)::slot_StateExitSuccess Success -  true", 40000, mark));
        // The tank's full sensor covered: the estimate raised to it, the
        // program's changes going on from the stored volume.
        QTRY_VERIFY_WITH_TIMEOUT(PythonIni::read(ravo).value("General/Volume").toInt() >= 1420, 10000);
        const int final = PythonIni::read(ravo).value("General/Volume").toInt();
        QVERIFY2(replay(stored, restartMark, &rows) == final, qPrintable(QString("%1 %2\n").arg(stored).arg(final) + rows));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestCleanInPlaceKillApp)
#include "tst_cleaninplacekillapp.moc"
