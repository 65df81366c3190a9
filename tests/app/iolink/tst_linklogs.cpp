// The link's message log, serial-error log, traffic dump and the export of
// the message log to a USB stick (the development root's stand-in).

#include "AppPaths.h"
#include "DateTime.h"
#include "DisplayLink.h"
#include "LogCapture.h"
#include "Model.h"
#include "PlatformRoot.h"
#include "StickFixture.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9, 42));

QString nvm(const QString &name) { return "/opt/Quelm/nvm/" + name; }

} // namespace

class TestLinkLogs : public QObject
{
    Q_OBJECT
    // A stick of the root's stand-in, inserted by the tests that need one.
    StickFixture sticks;
    void ensureStick()
    {
        if (sticks.inserted().isEmpty())
            QVERIFY(!sticks.insert().isEmpty());
    }

    QString stickFolder() const { return AppPaths.usbRoot() + "commLog/"; }
    QString exportedName() const { return "debugLOCMsg_" + DisplayLink_c::fileNamePart(Model.serialNumberStringGet()) + "_140709.txt"; }

private slots:
    void initTestCase()
    {
        LogCapture::install();
        DateTime.setClock([] { return kNow; });
        Model.init();
        Model.serialNumberSet(815);
        AppPaths.init();
    }

    // Right after start: the header and 500 empty entries.
    void dumpOfEmptyRing()
    {
        DisplayLink.debugTrafficWrite();
        const QStringList lines = QString::fromLatin1(TestRoot::readFile(nvm("debugLOCAllBytesReceived_0.txt"))).split("\r\n");
        QCOMPARE(lines.size(), 502); // the last line ends with CR LF
        QCOMPARE(lines.first(), QString("2024-03-05 14:07:09:042"));
        for (int i = 0; i < 500; ++i)
            QCOMPARE(lines.at(i + 1), QString("%1 0 0 0").arg(i));
        QCOMPARE(lines.last(), QString());
    }

    // Past 1000000 bytes the dump still appends, logs the size, and the next
    // dump starts the next file.
    void dumpRollsOver()
    {
        QVERIFY(TestRoot::writeFile(nvm("debugLOCAllBytesReceived_0.txt"), QByteArray(1200000, 'x')));
        const int sizeLines = LogCapture::count("DisplayLink_c::debugTrafficWrite : size limit:  1200000");
        DisplayLink.debugTrafficWrite();
        QVERIFY(QFileInfo(TestRoot::root() + nvm("debugLOCAllBytesReceived_0.txt")).size() > 1200000);
        QCOMPARE(LogCapture::count("DisplayLink_c::debugTrafficWrite : size limit:  1200000"), sizeLines + 1);
        QVERIFY(!QFile::exists(TestRoot::root() + nvm("debugLOCAllBytesReceived_1.txt")));
        DisplayLink.debugTrafficWrite();
        QCOMPARE(DisplayLink.debugTrafficFilePath(), TestRoot::root() + nvm("debugLOCAllBytesReceived_1.txt"));
        QCOMPARE(TestRoot::readFile(nvm("debugLOCAllBytesReceived_1.txt")).left(25), QByteArray("2024-03-05 14:07:09:042\r\n"));
    }

    void lineFormats()
    {
        DisplayLink_c::debugWrite("abc");
        DisplayLink_c::debugWrite("def");
        QCOMPARE(TestRoot::readFile(nvm("debugLOCMsg.txt")), QByteArray("2024-03-05 14:07:09:042 abc\r\n2024-03-05 14:07:09:042 def\r\n"));
        DisplayLink_c::debugSerialErrorsWrite("SIGNAL serial error: 9");
        QCOMPARE(TestRoot::readFile(nvm("debugSerialErrors.txt")), QByteArray("2024-03-05 14:07:09:042 SIGNAL serial error: 9\r\n"));
    }

    void fileNamePartIsCleaned()
    {
        QCOMPARE(DisplayLink_c::fileNamePart("Q47A000815"), QString("Q47A000815"));
        QCOMPARE(DisplayLink_c::fileNamePart(QString("../x/y z") + QChar(0) + "*"), QString("___x_y_z__"));
    }

    // No stick: nothing copied, the local log stays.
    void exportWithoutStick()
    {
        QVERIFY(QFile::exists(TestRoot::root() + nvm("debugLOCMsg.txt")));
        QVERIFY(!DisplayLink.exportDebugFile());
        QVERIFY(QFile::exists(TestRoot::root() + nvm("debugLOCMsg.txt")));
        QVERIFY(!QDir(AppPaths.usbMount()).exists());
    }

    // A copy that cannot be made (its name is taken by a folder): kept.
    void exportThatFailsKeepsLog()
    {
        ensureStick();
        QVERIFY(QDir().mkpath(stickFolder() + exportedName()));
        QVERIFY(!DisplayLink.exportDebugFile());
        QVERIFY(QFile::exists(TestRoot::root() + nvm("debugLOCMsg.txt")));
        QVERIFY(QDir().rmdir(stickFolder() + exportedName()));
    }

    // With the stick: the copy under its dated name, then the local log goes;
    // the next line starts a new one.
    void exportToStick()
    {
        ensureStick();
        const QByteArray local = TestRoot::readFile(nvm("debugLOCMsg.txt"));
        QVERIFY(DisplayLink.exportDebugFile());
        QFile copy(stickFolder() + exportedName());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), local);
        QVERIFY(!QFile::exists(TestRoot::root() + nvm("debugLOCMsg.txt")));
        QVERIFY(QDir(AppPaths.usbMount() + "Dravel/commLog/").exists());
        QCOMPARE(QDir(stickFolder()).entryList(QDir::Files), QStringList{exportedName()});
        DisplayLink_c::debugWrite("again");
        QCOMPARE(TestRoot::readFile(nvm("debugLOCMsg.txt")), QByteArray("2024-03-05 14:07:09:042 again\r\n"));
        QVERIFY(DisplayLink.debugDelete());
        QVERIFY(!QFile::exists(TestRoot::root() + nvm("debugLOCMsg.txt")));
    }

    // Lines logged by another thread while the export runs are either in the
    // exported copy or in the new local log, each exactly once.
    void linesLoggedDuringExportKept()
    {
        ensureStick();
        QByteArray old;
        for (int i = 0; i < 20000; ++i)
            old += "2024-03-05 14:07:09:042 old line\r\n";
        QVERIFY(TestRoot::writeFile(nvm("debugLOCMsg.txt"), old));
        std::atomic<bool> stop{false};
        std::atomic<int> written{0};
        QThread *writer = QThread::create([&] {
            while (!stop) {
                DisplayLink_c::debugWrite("during " + QString::number(written));
                ++written;
            }
        });
        writer->start();
        QTRY_VERIFY(written > 10);
        const bool exported = DisplayLink.exportDebugFile();
        const int atEnd = written;
        QTRY_VERIFY(written > atEnd + 10);
        stop = true;
        QVERIFY(writer->wait(5000));
        delete writer;
        QVERIFY(exported);
        const QStringList lines = QString::fromLatin1(TestRoot::readFile(PlatformRoot::targetPath(stickFolder() + exportedName()))
                                                      + TestRoot::readFile(nvm("debugLOCMsg.txt")))
                                      .split("\r\n", QString::SkipEmptyParts);
        QCOMPARE(lines.size(), 20000 + written);
        for (int i = 0; i < written; ++i)
            QCOMPARE(lines.at(20000 + i), "2024-03-05 14:07:09:042 during " + QString::number(i));
        QVERIFY(!QFile::exists(TestRoot::root() + nvm("debugLOCMsg_exporting.txt")));
    }
};

DU_TEST_MAIN(TestLinkLogs)
#include "tst_linklogs.moc"
