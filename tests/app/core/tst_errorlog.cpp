/*
 * Tests the error log by what ends up on disk: the layout of a line, the creation of the folder
 * and the day's file, the change to a numbered file above the size limit, and writes from two
 * threads. The folder path is fetched once before the tests. Those that write remove the folder
 * first, so the logger has to cope with its file vanishing between two calls. They then open the
 * file whose name todayName works out and compare its contents.
 */
#include "AppPaths.h"
#include "ErrorLog.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/time.h>
#include <thread>

namespace {

// Month and day carry no leading zero, and index 0 adds no suffix: 7 March 2024 gives
// errorLog_2024-3-7.log, and with index 1 errorLog_2024-3-7_1.log.
QString todayName(int index = 0)
{
    const QDate d = QDate::currentDate();
    QString n = QString("errorLog_%1-%2-%3").arg(d.year()).arg(d.month()).arg(d.day());
    if (index)
        n += QString("_%1").arg(index);
    return n + ".log";
}

// Replaces the file with size bytes of filler and can backdate it. A failed QVERIFY in here marks
// the test as failed but returns only from this helper, so the caller runs on.
void makeFile(const QString &path, qint64 size, int ageDays = 0)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(int(size), 'x'));
    f.close();
    if (ageDays) {
        const QDateTime t = QDateTime::currentDateTime().addDays(-ageDays);
        // Setting a file time needs an open file, and ReadWrite keeps the contents where WriteOnly
        // would empty it.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(t, QFileDevice::FileModificationTime));
    }
}

} // namespace

class TestErrorLog : public QObject
{
    Q_OBJECT
    QString dir;

private slots:
    void initTestCase() { dir = ErrorLog_c::folderPath(); }

    void lineFormat_data()
    {
        QTest::addColumn<int>("severity");
        QTest::addColumn<QString>("expected");
        QTest::newRow("info") << 0 << "Thu Mar 7 2024 14:05:09 - Info - door open";
        QTest::newRow("error") << 2 << "Thu Mar 7 2024 14:05:09 - ERROR - door open";
        QTest::newRow("warning") << 1 << "Thu Mar 7 2024 14:05:09 - Warning - door open";
        // A severity outside 0 to 2 gives an empty label, which leaves two blanks between the
        // dashes.
        QTest::newRow("unknown") << 3 << "Thu Mar 7 2024 14:05:09 -  - door open";
    }

    void lineFormat()
    {
        QFETCH(int, severity);
        QFETCH(QString, expected);
        const QDateTime t(QDate(2024, 3, 7), QTime(14, 5, 9));
        QCOMPARE(ErrorLog_c::formatLine(t, "door open", severity), expected);
    }

    void firstWriteCreatesFolderAndFile()
    {
        QDir(dir).removeRecursively();
        ErrorLog_c::write("first line", ErrorLog_c::EVENT_SEVERITY_WARNING);
        QFile f(dir + "/" + todayName());
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QByteArray all = f.readAll();
        QVERIFY(all.endsWith(" - Warning - first line\n"));
        QCOMPARE(all.count('\n'), 1);
        // The time of the write is not known exactly, so only its shape is checked; the day may
        // have one or two digits.
        QVERIFY(QRegularExpression("^\\w{3} \\w{3} \\d{1,2} \\d{4} \\d\\d:\\d\\d:\\d\\d - ").match(QString(all)).hasMatch());
    }

    // Over the limit the log moves to a distinct file of the same day instead
    // of reopening the full one; the oldest of more than four files goes.
    void rotation()
    {
        QDir(dir).removeRecursively();
        ErrorLog_c::write("open", ErrorLog_c::EVENT_SEVERITY_INFO);
        const QString current = dir + "/" + todayName();

        // Exactly at the limit: still used.
        makeFile(current, ErrorLog_c::MAX_FILE_SIZE);
        // A file of exactly MAX_FILE_SIZE bytes still takes the line, and that line pushes it over
        // the limit for the later write.
        ErrorLog_c::write("at limit", ErrorLog_c::EVENT_SEVERITY_INFO);
        QVERIFY(!QFile::exists(dir + "/" + todayName(1)));

        // Five *.log files with the current one, one other extension, one link.
        makeFile(dir + "/errorLog_2020-1-1.log", 10, 900);
        makeFile(dir + "/errorLog_2021-1-1.log", 10, 500);
        makeFile(dir + "/errorLog_2022-1-1.log", 10, 300);
        makeFile(dir + "/errorLog_2023-1-1.log", 10, 100);
        // Older than all the logs, so it would go first if the extension were not considered.
        makeFile(dir + "/notes.txt", 10, 2000);
        QFile::link(dir + "/errorLog_2022-1-1.log", dir + "/link.log");

        ErrorLog_c::write("rotated", ErrorLog_c::EVENT_SEVERITY_INFO); // current is over the limit now
        QVERIFY(!QFile::exists(dir + "/errorLog_2020-1-1.log"));
        QVERIFY(QFile::exists(dir + "/errorLog_2021-1-1.log"));
        QVERIFY(QFile::exists(dir + "/notes.txt"));
        QVERIFY(QFileInfo(dir + "/link.log").isSymLink());
        QFile next(dir + "/" + todayName(1));
        QVERIFY(next.open(QIODevice::ReadOnly));
        QVERIFY(next.readAll().endsWith("rotated\n"));
        QVERIFY(QDir(dir).entryList({"errorLog_*.log"}).contains(todayName(1)));

        // The next write stays in the new file: no rotation at every write.
        ErrorLog_c::write("again", ErrorLog_c::EVENT_SEVERITY_INFO);
        // The folder now holds five logs again: 2021, 2022, 2023, today's full one and the
        // numbered one. Another rotation would remove the 2021 file, so its presence shows that
        // none took place.
        QVERIFY(QFile::exists(dir + "/errorLog_2021-1-1.log"));
        next.close();
        QVERIFY(next.open(QIODevice::ReadOnly));
        QVERIFY(next.readAll().endsWith("again\n"));
    }

    void retriesWhenFolderCannotBeCreated()
    {
        QDir(dir).removeRecursively();
        // Block the folder with a plain file of the same name.
        QVERIFY(QDir().mkpath(QFileInfo(dir).absolutePath()));
        {
            QFile block(dir);
            QVERIFY(block.open(QIODevice::WriteOnly));
        }
        // Make the current file look over size so the next write re-opens.
        ErrorLog_c::write("lost", ErrorLog_c::EVENT_SEVERITY_INFO);
        // With the blocking file gone, the next write must try to create the folder again and not
        // hold on to the earlier failure.
        QFile::remove(dir);
        ErrorLog_c::write("kept", ErrorLog_c::EVENT_SEVERITY_INFO);
        QFile f(dir + "/" + todayName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().endsWith("kept\n"));
    }

    void threadsWriteWholeLines()
    {
        QDir(dir).removeRecursively();
        // Each thread repeats a single letter, so a line broken up by the other thread would not
        // end in 80 equal letters.
        auto work = [](char c) {
            for (int i = 0; i < 300; ++i)
                ErrorLog_c::write(QString(80, QChar(c)), ErrorLog_c::EVENT_SEVERITY_INFO);
        };
        std::thread a(work, 'a'), b(work, 'b');
        a.join();
        b.join();
        QFile f(dir + "/" + todayName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        // Two threads with 300 lines each give 600 newlines, and splitting leaves one empty piece
        // after the last.
        QCOMPARE(lines.size(), 601);
        for (int i = 0; i < 600; ++i)
            QVERIFY(lines[i].endsWith(QByteArray(80, 'a')) || lines[i].endsWith(QByteArray(80, 'b')));
    }
};

DU_TEST_MAIN(TestErrorLog)
#include "tst_errorlog.moc"
