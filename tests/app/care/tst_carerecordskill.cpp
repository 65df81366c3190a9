// 20 runs of a process completing a clean every millisecond, each killed
// (SIGKILL, only that child) at a random moment: every time careData.ini
// parses (Python's INI parser), each completion is whole (the date of the
// last completion is the one of the completion its counts belong to, the
// current and lifetime counts agree, no completion read back as done is
// missing), and the care log passes SQLite's integrity check with one row
// for every completion the records hold, or one more for a kill between
// the row and the records' sync.
#include "PythonIni.h"
#include "TestRoot.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

namespace {

QString sqlite(const QString &file, const QString &sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file, sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

class TestCareRecordsKill : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileCompleting()
    {
        const QString root = TestRoot::root() + "/killed";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY_UNIT_ROOT", root);
        const QString program = QCoreApplication::applicationDirPath() + "/carerecords_child";
        QVERIFY(QFile::exists(program));
        const QString records = root + "/opt/Quelm/nvm/data/careData.ini";
        const QString careLog = root + "/opt/Quelm/nvm/data/CareLog_db.sqlite";
        const QDateTime base(QDate(2026, 3, 2), QTime(0, 0));
        qint64 confirmed = 0; // completions the records held after the last kill
        qint64 extraRows = 0; // care-log rows more than those completions
        for (int trial = 0; trial < 20; ++trial) {
            QProcess child;
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // Each run's clock goes on from the completions so far plus a gap.
            const qint64 firstMinute = confirmed + 1000 * trial;
            child.start(program, {QString::number(firstMinute)});
            QVERIFY(child.waitForStarted(10000));
            qint64 readBack = -1;
            QElapsedTimer t;
            t.start();
            while (readBack < confirmed + 2 && t.elapsed() < 30000) {
                if (!child.canReadLine() && !child.waitForReadyRead(10000))
                    break;
                while (child.canReadLine()) {
                    const QByteArray line = child.readLine().trimmed();
                    if (line.startsWith("completed "))
                        readBack = line.mid(10).toLongLong();
                }
            }
            QVERIFY2(readBack >= confirmed + 2, qPrintable(QString("trial %1: %2 read back").arg(trial).arg(readBack)));
            QThread::usleep(QRandomGenerator::global()->bounded(1000, 30000));
            child.kill();
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            for (const QByteArray &line : child.readAllStandardOutput().split('\n'))
                if (line.startsWith("completed "))
                    readBack = line.mid(10).toLongLong();

            const QMap<QString, QString> ini = PythonIni::read(records);
            QVERIFY2(!ini.isEmpty(), qPrintable(QString("trial %1: careData.ini does not parse").arg(trial)));
            const qint64 count = ini.value("Clean/CurrentCount").toLongLong();
            QCOMPARE(ini.value("Clean/LifeTimeCount").toLongLong(), count);
            QVERIFY2(count >= readBack, qPrintable(QString("trial %1: %2 held, %3 read back").arg(trial).arg(count).arg(readBack)));
            // The run's (count - confirmed)-th completion, at minute firstMinute + that.
            const QDateTime last = base.addSecs(60 * (firstMinute + count - confirmed));
            QCOMPARE(ini.value("Clean/LastCompletedDate"), last.toString(Qt::TextDate));
            QCOMPARE(ini.value("Clean/BeverageCountSinceLast"), QString("0"));
            QCOMPARE(ini.value("Clean/LockoutActive"), QString("false"));

            QCOMPARE(sqlite(careLog, "PRAGMA integrity_check"), QString("ok"));
            const qint64 rows = sqlite(careLog, "SELECT COUNT(*) FROM tblCareEvents WHERE Event = 'Clean Complete'").toLongLong();
            // The row of a completion goes in before its records are
            // synced: a kill between the two leaves one row more than the
            // records hold, never one less.
            const qint64 extra = rows - count;
            QVERIFY2(extra >= extraRows && extra <= extraRows + 1,
                     qPrintable(QString("trial %1: %2 care-log rows, %3 completions, %4 rows more before")
                                    .arg(trial).arg(rows).arg(count).arg(extraRows)));
            extraRows = extra;
            confirmed = count;
        }
    }
};

DU_TEST_MAIN(TestCareRecordsKill)
#include "tst_carerecordskill.moc"
