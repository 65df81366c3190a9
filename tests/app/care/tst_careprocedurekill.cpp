// A process running a care procedure over the board simulator, killed
// (SIGKILL, only that child) while its rinse fills the chamber (state 129):
// careData.ini parses (Python's INI parser) and holds what was completed
// before (a rinse alone: no rinse; a clean: the clean, whole), and the care
// log passes SQLite's integrity check with the rows of what was completed.
// A cancelled clean killed in its reset's drain (165), and an engine killed
// in the power-up chamber rinse (158): after each restart the interrupted
// clean's event is raised again and the care log gains no row.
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

    static QProcessEnvironment childEnvironment(const QString &root)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY_UNIT_ROOT", root);
        env.insert("DU_TEST_ROOT_OWNED", "1");
        env.insert("DU_KEEP_TEST_ROOT", "1");
        return env;
    }

    // The helper in mode on root until it prints "in STATE", then killed
    // (SIGKILL); the states it printed. A QTest check.
    static void runAndKill(const QString &root, const QString &mode, int state, QStringList *states)
    {
        QProcess child;
        child.setProcessEnvironment(childEnvironment(root));
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationDirPath() + "/careprocedure_child", {mode, QString::number(state)});
        QVERIFY(child.waitForStarted(10000));
        const QByteArray wanted = "in " + QByteArray::number(state);
        bool in = false;
        QElapsedTimer t;
        t.start();
        while (!in && t.elapsed() < 50000) {
            if (!child.canReadLine() && !child.waitForReadyRead(20000))
                break;
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line.startsWith("state "))
                    *states << QString::fromLatin1(line.mid(6));
                in = in || line == wanted;
            }
        }
        QVERIFY2(in, qPrintable(mode + ": states seen: " + states->join(' ')));
        QThread::usleep(QRandomGenerator::global()->bounded(1000, 30000));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    }

    // The helper's restart on root: what it says of the clean's event.
    static QString restart(const QString &root)
    {
        QProcess child;
        child.setProcessEnvironment(childEnvironment(root));
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationDirPath() + "/careprocedure_child", {"restart"});
        if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return QStringLiteral("no restart");
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith("interrupted "))
                return QString::fromLatin1(line.mid(12).trimmed());
        }
        return QString();
    }

private slots:
    // A cancelled clean killed while its reset drains (165), restarted, then
    // killed in the power-up chamber rinse (158), restarted: each time the
    // records parse and hold the interrupted clean, its event is raised
    // again, the care log keeps its one row and passes its integrity check.
    void killedInTheResetAndTheChamberRinse()
    {
        const QString root = TestRoot::root() + "/reset";
        QVERIFY(QDir().mkpath(root));
        const QString records = root + "/opt/Quelm/nvm/data/careData.ini";
        const QString careLog = root + "/opt/Quelm/nvm/data/CareLog_db.sqlite";
        const auto check = [&](const char *when) {
            const QMap<QString, QString> ini = PythonIni::read(records);
            QVERIFY2(!ini.isEmpty(), when);
            QCOMPARE(ini.value("Clean/InterruptedActive"), QString("true"));
            QCOMPARE(ini.value("Clean/CurrentCount"), QString("0"));
            QCOMPARE(AppProcess::sqlite(careLog, "PRAGMA integrity_check"), QString("ok"));
            // The cancel's own row, and nothing more.
            QCOMPARE(AppProcess::sqlite(careLog, "SELECT Event FROM tblCareEvents"), QString("Cleaning Interrupted"));
        };
        QStringList states;
        runAndKill(root, "cancel", 165, &states);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(states.contains("62") && states.contains("163") && states.contains("164"), qPrintable(states.join(' ')));
        check("killed in 165");
        QCOMPARE(restart(root), QString("true"));
        check("restarted");

        states.clear();
        runAndKill(root, "startup", 158, &states);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(states, QStringList{"158"});
        check("killed in 158");
        QCOMPARE(restart(root), QString("true"));
        check("restarted again");
    }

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
        QStringList states;
        runAndKill(root, procedure, 129, &states);
        if (QTest::currentTestFailed())
            return;
        if (procedure == "clean")
            QVERIFY2(states.contains("117"), qPrintable(states.join(" ")));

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
