// A process running a care procedure over the board simulator, killed
// (SIGKILL, only that child) while its rinse fills the chamber (state 129):
// careData.ini parses (Python's INI parser) and holds what was completed
// before (a rinse alone: no rinse; a clean: the clean, whole), and the care
// log passes SQLite's integrity check with the rows of what was completed.
// A cancelled clean killed in its reset's drain (165), and again in the
// reset the restart runs (163): after each restart the interrupted clean's
// event is raised again and the care log gains no row. Built with
// CARE_CUT_SHORT (tst_carecutshort1, 2): a clean (from its preparation on)
// or a rinse killed at a step; after the restart its interruption is
// raised and the reset runs.
#include "AppProcess.h"
#include "PythonIni.h"
#include "TestRoot.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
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

    // The helper run to its end on root in mode (within ms): its lines, or
    // "no MODE" when it did not end well.
    static QStringList runToEnd(const QString &root, const QString &mode, int ms)
    {
        QProcess child;
        child.setProcessEnvironment(childEnvironment(root));
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationDirPath() + "/careprocedure_child", {mode});
        if (!child.waitForFinished(ms) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return {"no " + mode};
        return QString::fromLatin1(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    // The helper's restart on root: what it says of the clean's event.
    static QString restart(const QString &root)
    {
        const QStringList lines = runToEnd(root, QStringLiteral("restart"), 30000);
        if (lines == QStringList{"no restart"})
            return lines.first();
        for (const QString &line : lines) {
            if (line.startsWith("interrupted "))
                return line.mid(12).trimmed();
        }
        return QString();
    }

    static int rows(const QString &careLog, const char *event)
    {
        return AppProcess::sqlite(careLog, QStringLiteral("SELECT COUNT(*) FROM tblCareEvents WHERE Event = '%1'").arg(event)).toInt();
    }

private slots:
#ifndef CARE_CUT_SHORT
    // A cancelled clean killed while its reset drains (165), restarted, then
    // killed in the reset run again at start-up (163), restarted: each time the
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

        // Started with the boards ready: the reset that was cut runs again
        // from its start (before the chamber rinse the unit asks for).
        states.clear();
        runAndKill(root, "startup", 163, &states);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(states, QStringList{"163"});
        check("killed in 163");
        QCOMPARE(restart(root), QString("true"));
        check("restarted again");
    }

#else
    // A clean or a rinse killed (as by a power loss) at a step, started
    // again: the stored mark raises the interrupted state of what was cut
    // (drinks locked out, one care-log row unless the interruption was
    // already stored) and the reset runs once the boards are ready, after
    // which no mark is left. A clean started over an earlier interruption
    // keeps it stored until it completes.
    void cutShortAndStartedAgain_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("earlierInterrupt");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("interrupted"); // the clean's and the rinse's events after the restart
        QTest::addColumn<int>("cleanRows");       // "Cleaning Interrupted" rows
        QTest::addColumn<int>("rinseRows");       // "Rinse Interrupted" rows
        // Two programs of three rows each (each under a minute).
#if CARE_CUT_SHORT == 1
        QTest::newRow("clean's preparation, swiper release (3)") << "prepare" << 3 << false << "Clean" << "true false" << 1 << 0;
        QTest::newRow("clean heating (48)") << "clean" << 48 << false << "Clean" << "true false" << 1 << 0;
        QTest::newRow("clean's cycles (70)") << "clean" << 70 << false << "Clean" << "true false" << 1 << 0;
#else
        QTest::newRow("clean's rinse (129)") << "clean" << 129 << false << "Rinse" << "false true" << 0 << 1;
        QTest::newRow("rinse (129)") << "rinse" << 129 << false << "Rinse" << "false true" << 0 << 1;
        QTest::newRow("clean over an earlier interruption (70)") << "clean" << 70 << true << "Clean" << "true false" << 0 << 0;
#endif
    }

    void cutShortAndStartedAgain()
    {
        QFETCH(QString, procedure);
        QFETCH(int, state);
        QFETCH(bool, earlierInterrupt);
        QFETCH(QString, mark);
        QFETCH(QString, interrupted);
        QFETCH(int, cleanRows);
        QFETCH(int, rinseRows);
        static int run = 0;
        const QString root = TestRoot::root() + "/cut-" + QString::number(++run);
        QVERIFY(QDir().mkpath(root));
        const QString records = root + "/opt/Quelm/nvm/data/careData.ini";
        const QString careLog = root + "/opt/Quelm/nvm/data/CareLog_db.sqlite";
        if (earlierInterrupt)
            QVERIFY(TestRoot::writeFile(records.mid(TestRoot::root().size()),
                                        "[Clean]\nCurrentCount=2\nLifeTimeCount=2\nInterruptedActive=true\n"));
        QStringList states;
        runAndKill(root, procedure, state, &states);
        if (QTest::currentTestFailed())
            return;
        QMap<QString, QString> ini = PythonIni::read(records);
        QCOMPARE(ini.value(mark + "/InProgress"), QString("true"));
        if (earlierInterrupt)
            QCOMPARE(ini.value("Clean/InterruptedActive"), QString("true"));

        const QStringList lines = runToEnd(root, QStringLiteral("recover"), 50000);
        QVERIFY2(lines.contains("interrupted " + interrupted), qPrintable(lines.join(" | ")));
        QVERIFY2(lines.contains("blocked true"), qPrintable(lines.join(" | ")));
        // The reset from its start, back to idle, the marks gone.
        const int first = lines.indexOf(QRegularExpression("^state .*"));
        QVERIFY2(first >= 0 && lines.at(first) == "state 163", qPrintable(lines.join(" | ")));
        QVERIFY2(lines.contains("state 170"), qPrintable(lines.join(" | ")));
        QVERIFY2(lines.contains("marks false false"), qPrintable(lines.join(" | ")));
        QCOMPARE(lines.at(lines.indexOf("marks false false") - 1), QString("state 0"));
        ini = PythonIni::read(records);
        // (A mark never set is absent, and reads false.)
        QCOMPARE(ini.value("Clean/InProgress", "false"), QString("false"));
        QCOMPARE(ini.value("Rinse/InProgress", "false"), QString("false"));
        QCOMPARE(ini.value("Clean/InterruptedActive"), QString(interrupted.startsWith("true") || earlierInterrupt ? "true" : "false"));
        QCOMPARE(AppProcess::sqlite(careLog, "PRAGMA integrity_check"), QString("ok"));
        QCOMPARE(rows(careLog, "Cleaning Interrupted"), cleanRows);
        QCOMPARE(rows(careLog, "Rinse Interrupted"), rinseRows);
    }

#endif

#ifndef CARE_CUT_SHORT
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
#endif
};

DU_TEST_MAIN(TestCareProcedureKill)
#include "tst_careprocedurekill.moc"
