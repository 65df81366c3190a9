// The shared log capture: lines of several threads while the test reads
// them, what reaches the handler installed before, filters, and going back
// to the handler installed before.
#include "LogCapture.h"
#include "TestRoot.h"

#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The handler installed before the capture (only the test's thread logs
// while it is the one that counts).
QStringList g_passedOn;
void before(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    g_passedOn << QString::number(int(type)) + " " + message;
}

} // namespace

class TestLogCapture : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        g_passedOn.clear();
        qInstallMessageHandler(before);
        LogCapture::clear();
    }
    void cleanup()
    {
        LogCapture::uninstall();
        qInstallMessageHandler(nullptr);
    }

    // Four threads log while the test reads and takes: no line is lost or
    // kept twice.
    void threadsLogWhileTheTestReads()
    {
        LogCapture::install(LogCapture::PassOn::Nothing);
        constexpr int threads = 4, perThread = 5000;
        std::vector<std::unique_ptr<QThread>> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back(QThread::create([t] {
                for (int i = 0; i < perThread; ++i)
                    qDebug().noquote() << QStringLiteral("worker %1 line %2").arg(t).arg(i);
            }));
            workers.back()->start();
        }
        QStringList taken;
        bool running = true;
        while (running) {
            running = false;
            for (const auto &w : workers)
                running = running || !w->isFinished();
            LogCapture::count("line");
            LogCapture::startingWith("worker 1 ");
            taken += LogCapture::take();
        }
        for (const auto &w : workers)
            QVERIFY(w->wait(30000));
        taken += LogCapture::take();
        QCOMPARE(taken.size(), 20000);
        QCOMPARE(taken.filter(QRegularExpression("^worker 3 line ")).size(), 5000);
        QCOMPARE(QSet<QString>(taken.begin(), taken.end()).size(), 20000);
        QVERIFY(g_passedOn.isEmpty());
    }

    // What else reaches the handler installed before.
    void passOn_data()
    {
        QTest::addColumn<int>("passOn");
        QTest::addColumn<QStringList>("passed");
        QTest::newRow("all") << int(LogCapture::PassOn::All) << QStringList{"0 a debug line", "4 some info", "1 a warning"};
        QTest::newRow("all but debug") << int(LogCapture::PassOn::AllButDebug) << QStringList{"4 some info", "1 a warning"};
        QTest::newRow("nothing") << int(LogCapture::PassOn::Nothing) << QStringList{};
    }
    void passOn()
    {
        QFETCH(int, passOn);
        QFETCH(QStringList, passed);
        LogCapture::install(LogCapture::PassOn(passOn));
        qDebug("a debug line");
        qInfo("some info");
        qWarning("a warning");
        QCOMPARE(g_passedOn, passed);
        QCOMPARE(LogCapture::lines(), (QStringList{"a debug line", "some info", "a warning"}));
    }

    // Installed twice it still passes each line on once; uninstalled, lines
    // go to the handler before only, and the kept ones stay readable.
    void installAgainAndUninstall()
    {
        LogCapture::install();
        LogCapture::install();
        qWarning("kept");
        QCOMPARE(g_passedOn, QStringList{"1 kept"});
        LogCapture::uninstall();
        qWarning("after");
        QCOMPARE(g_passedOn, (QStringList{"1 kept", "1 after"}));
        QCOMPARE(LogCapture::lines(), QStringList{"kept"});
    }

    // A filter drops lines or keeps another text; the handler before still
    // gets the message as it was logged.
    void filterAndQueries()
    {
        LogCapture::install(LogCapture::PassOn::All, [](QtMsgType type, const QMessageLogContext &, QString &line) {
            if (type == QtDebugMsg)
                return false;
            line = line.toUpper();
            return true;
        });
        qDebug("dropped");
        qWarning("door open");
        qWarning("door closed");
        qCritical("tray out");
        QCOMPARE(g_passedOn, (QStringList{"0 dropped", "1 door open", "1 door closed", "2 tray out"}));
        QCOMPARE(LogCapture::size(), 3);
        QCOMPARE(LogCapture::count("DOOR"), 2);
        QVERIFY(LogCapture::contains("OUT"));
        QVERIFY(!LogCapture::contains("dropped"));
        QCOMPARE(LogCapture::startingWith("DOOR C"), QStringList{"DOOR CLOSED"});
        QCOMPARE(LogCapture::take(), (QStringList{"DOOR OPEN", "DOOR CLOSED", "TRAY OUT"}));
        QCOMPARE(LogCapture::size(), 0);
        qWarning("next");
        LogCapture::clear();
        QVERIFY(LogCapture::lines().isEmpty());
    }
};

DU_TEST_MAIN(TestLogCapture)
#include "tst_logcapture.moc"
