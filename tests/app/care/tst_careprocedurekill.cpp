// A process running a care procedure over the board simulator, killed
// (SIGKILL, only that child) while its rinse fills the chamber (state 129):
// careData.ini parses (Python's INI parser) and holds what was completed
// before (a rinse alone: no rinse; a clean: the clean, whole), and the care
// log passes SQLite's integrity check with the rows of what was completed.
#include "AppProcess.h"
#include "PythonIni.h"
#include "TestRoot.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

namespace {

const QString NEVER = QStringLiteral("Sat Jan 1 00:00:00 2000");

} // namespace

class TestCareProcedureKill : public QObject
{
    Q_OBJECT

private slots:
    void killedInTheRinse_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::newRow("rinse") << "rinse";
        QTest::newRow("clean") << "clean";
    }

    void killedInTheRinse()
    {
        QFETCH(QString, procedure);
        const QString root = TestRoot::root() + "/" + procedure;
        QVERIFY(QDir().mkpath(root));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY_UNIT_ROOT", root);
        env.insert("DU_TEST_ROOT_OWNED", "1");
        env.insert("DU_KEEP_TEST_ROOT", "1");
        const QString program = QCoreApplication::applicationDirPath() + "/careprocedure_child";
        QVERIFY(QFile::exists(program));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(program, {procedure, "129"});
        QVERIFY(child.waitForStarted(10000));
        QStringList states;
        bool in = false;
        QElapsedTimer t;
        t.start();
        while (!in && t.elapsed() < 50000) {
            if (!child.canReadLine() && !child.waitForReadyRead(20000))
                break;
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line.startsWith("state "))
                    states << QString::fromLatin1(line.mid(6));
                in = in || line == "in 129";
            }
        }
        QVERIFY2(in, qPrintable("states seen: " + states.join(' ')));
        if (procedure == "clean")
            QVERIFY2(states.contains("117"), qPrintable(states.join(" ")));
        QThread::usleep(QRandomGenerator::global()->bounded(1000, 30000));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QString records = root + "/opt/Quelm/nvm/data/careData.ini";
        const QString careLog = root + "/opt/Quelm/nvm/data/CareLog_db.sqlite";
        const QMap<QString, QString> ini = PythonIni::read(records);
        QVERIFY2(!ini.isEmpty(), "careData.ini does not parse");
        // The rinse was never completed.
        QCOMPARE(ini.value("Rinse/CurrentCount"), QString("0"));
        QCOMPARE(ini.value("Rinse/LifeTimeCount"), QString("0"));
        QCOMPARE(ini.value("Rinse/LastCompletedDate"), NEVER);
        QVERIFY(QFile::exists(careLog));
        QCOMPARE(AppProcess::sqlite(careLog, "PRAGMA integrity_check"), QString("ok"));
        QCOMPARE(AppProcess::sqlite(careLog, "SELECT COUNT(*) FROM tblCareEvents WHERE Event = 'Rinse Complete'"), QString("0"));
        const bool cleaned = procedure == "clean";
        QCOMPARE(ini.value("Clean/CurrentCount"), QString(cleaned ? "1" : "0"));
        QCOMPARE(ini.value("Clean/LifeTimeCount"), QString(cleaned ? "1" : "0"));
        QCOMPARE(ini.value("Clean/LastCompletedDate") != NEVER, cleaned);
        QCOMPARE(ini.value("Clean/InterruptedActive"), QString("false"));
        QCOMPARE(ini.value("Clean/LockoutActive"), QString("false"));
        if (cleaned)
            QCOMPARE(ini.value("Clean/BeverageCountSinceLast"), QString("0"));
        QCOMPARE(AppProcess::sqlite(careLog, "SELECT COUNT(*) FROM tblCareEvents WHERE Event = 'Clean Complete'"), QString(cleaned ? "1" : "0"));
    }
};

DU_TEST_MAIN(TestCareProcedureKill)
#include "tst_careprocedurekill.moc"
