#include "AppPaths.h"
#include "FileTransfer.h"
#include "FileTransferWorker.h"
#include "PythonIni.h"
#include "TestRoot.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

// The file-transfer session's public face without the tick: the support
// table, the session record (read back with Python's INI parser), starting
// and resuming sessions, the console command, acknowledgement and abort,
// the reads from another thread.
class TestFileTransfer : public QObject
{
    Q_OBJECT

    QMap<QString, QString> record() const { return PythonIni::read(FileTransfer.sessionRecordPath()); }

    void writeRecord(const QByteArray &text)
    {
        // A fresh record object reads what another program run left.
        QFile f(FileTransfer.sessionRecordPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        // A time of its own: a record of the same size written within the
        // same tick would otherwise be taken from QSettings' cache.
        static int written = 0;
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(++written * 10), QFileDevice::FileModificationTime);
        f.close();
        FileTransfer.stateSet(FileTransfer_c::FILE_TRANSFER_STATE_WAIT);
        FileTransfer.init();
    }

private slots:
    void initTestCase()
    {
        FileTransfer.init();
        QVERIFY(!FileTransfer.busy());
    }

    // Which directions and passcodes each of the 256 type bytes allows.
    void supportTable()
    {
        QSet<int> import, exports, security{2, 3, 4, 32};
        for (int t = 1; t <= 29; ++t)
            import << t;
        for (int t = 32; t <= 43; ++t)
            import << t;
        for (int t = 3; t <= 43; ++t)
            exports << t;
        exports << 249 << 250 << 251;
        for (int t = 0; t < 256; ++t) {
            const quint8 type = quint8(t);
            QVERIFY2(FileTransfer_c::getFileTransferImportSessionSupport(type) == import.contains(t), qPrintable(QString::number(t)));
            QVERIFY2(FileTransfer_c::getFileTransferExportSessionSupport(type) == exports.contains(t), qPrintable(QString::number(t)));
            QVERIFY2(FileTransfer_c::getFileTransferSecuritySupport(type) == security.contains(t), qPrintable(QString::number(t)));
        }
        QCOMPARE(FileTransfer_c::typeName(249), QString("FILE_TRANSFER_TYPE_SYS_LOGS"));
        QCOMPARE(FileTransfer_c::resultName(17), QString("FILE_TRANSFER_RESULT_TAR_ERROR"));
    }

    // A started session is on the disk at once, every key of it.
    void startWritesTheRecord_data()
    {
        QTest::addColumn<int>("how"); // 0 import, 1 export, 2 software update
        QTest::addColumn<int>("session");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<QString>("expected"); // Export Type Modified TarMode
        QTest::newRow("import") << 0 << 0 << 7 << 2 << "0 7 2 false";
        QTest::newRow("import tar") << 0 << 3 << 9 << 1 << "3 9 1 true";
        QTest::newRow("export") << 1 << 1 << 249 << 0 << "1 249 0 false";
        QTest::newRow("export tar") << 1 << 4 << 30 << 5 << "4 30 5 true";
        QTest::newRow("software") << 2 << 3 << 0 << 0 << "3 1 0 true";
    }
    void startWritesTheRecord()
    {
        QFETCH(int, how);
        QFETCH(int, session);
        QFETCH(int, type);
        QFETCH(int, modifier);
        QFETCH(QString, expected);
        FileTransfer.stateSet(FileTransfer_c::FILE_TRANSFER_STATE_WAIT);
        if (how == 0)
            FileTransfer.slot_StartImport(quint8(session), quint8(type), quint8(modifier));
        else if (how == 1)
            FileTransfer.slot_StartExport(quint8(session), quint8(type), quint8(modifier));
        else
            FileTransfer.slot_StartSoftwareUpdate(quint8(session));
        QCOMPARE(int(FileTransfer.stateGet()), int(FileTransfer_c::FILE_TRANSFER_STATE_START));
        QVERIFY(FileTransfer.busy());
        const auto r = record();
        QCOMPARE(QStringList({r.value("General/Export"), r.value("General/Type"), r.value("General/Modified"), r.value("General/TarMode")})
                     .join(' '),
                 expected);
        QCOMPARE(r.value("General/InProgress"), QString("true"));
        QCOMPARE(int(FileTransfer.getSessionId()), session);
    }

    // The port opening resumes the recorded session, or none.
    void resumeAtPortOpen_data()
    {
        QTest::addColumn<QByteArray>("recorded");
        QTest::addColumn<bool>("resumed");
        QTest::addColumn<QString>("expected"); // Export Type Modified TarMode after the resume
        QTest::newRow("not in progress") << QByteArray("[General]\nExport=1\nType=7\nModified=0\nInProgress=false\n") << false << "";
        QTest::newRow("nothing recorded") << QByteArray("") << false << "";
        QTest::newRow("export") << QByteArray("[General]\nExport=1\nType=7\nModified=0\nInProgress=true\n") << true << "1 7 0 false";
        QTest::newRow("export tar") << QByteArray("[General]\nExport=4\nType=249\nModified=3\nInProgress=true\n") << true
                                    << "4 249 3 true";
        QTest::newRow("export no modifier") << QByteArray("[General]\nExport=1\nType=7\nModified=255\nInProgress=true\n") << false << "";
        QTest::newRow("type 255") << QByteArray("[General]\nExport=0\nType=255\nModified=0\nInProgress=true\n") << false << "";
        QTest::newRow("software any modifier") << QByteArray("[General]\nExport=3\nType=1\nModified=255\nInProgress=true\n") << true
                                               << "3 1 0 true";
        QTest::newRow("import") << QByteArray("[General]\nExport=0\nType=9\nModified=4\nInProgress=true\n") << true << "0 9 4 false";
        QTest::newRow("import no modifier") << QByteArray("[General]\nExport=0\nType=9\nInProgress=true\n") << false << "";
    }
    void resumeAtPortOpen()
    {
        QFETCH(QByteArray, recorded);
        QFETCH(bool, resumed);
        QFETCH(QString, expected);
        writeRecord(recorded);
        FileTransfer.slot_ReadyToStart();
        QVERIFY(FileTransfer.getReadyToStart());
        QVERIFY(FileTransfer.timer()->isActive());
        QCOMPARE(FileTransfer.timer()->interval(), 1000);
        QCOMPARE(FileTransfer.busy(), resumed);
        if (resumed) {
            const auto r = record();
            QCOMPARE(QStringList({r.value("General/Export"), r.value("General/Type"), r.value("General/Modified"),
                                  r.value("General/TarMode")})
                         .join(' '),
                     expected);
        }
        FileTransfer.timer()->stop();
        FileTransfer.stateSet(FileTransfer_c::FILE_TRANSFER_STATE_WAIT);
    }

    // The console: its start commands bypass the table, a word in place of
    // the number starts nothing.
    void consoleCommands()
    {
        FileTransfer.stateSet(FileTransfer_c::FILE_TRANSFER_STATE_WAIT);
        FileTransfer.testMessage(" export x");
        QVERIFY(!FileTransfer.busy());
        FileTransfer.testMessage(" export 7");
        QVERIFY(FileTransfer.busy());
        QCOMPARE(int(FileTransfer.getSessionId()), 1);
        QCOMPARE(int(FileTransfer.getTransferType()), 7);
        QCOMPARE(int(FileTransfer.getModifier()), 0);
        // While one runs, the same line starts it again; the low byte counts.
        FileTransfer.testMessage(" timport 300");
        QCOMPARE(int(FileTransfer.getSessionId()), 3);
        QCOMPARE(int(FileTransfer.getTransferType()), 44);
        QVERIFY(FileTransfer.getTarMode());
        FileTransfer.stateSet(FileTransfer_c::FILE_TRANSFER_STATE_SEND_RESULT);
        FileTransfer.testMessage(" ack");
        QCOMPARE(int(FileTransfer.stateGet()), int(FileTransfer_c::FILE_TRANSFER_STATE_COMPLETE));
        FileTransfer.stateSet(FileTransfer_c::FILE_TRANSFER_STATE_WAIT);
    }

    // Acknowledgement only from the two reporting states; abort only while
    // busy, and then it reaches the worker's flag.
    void acknowledgeAndAbort()
    {
        using S = FileTransfer_c;
        for (int state : {S::FILE_TRANSFER_STATE_WAIT, S::FILE_TRANSFER_STATE_MSD_COPY_WAIT, S::FILE_TRANSFER_STATE_SEND_RESULT,
                          S::FILE_TRANSFER_STATE_INT_ABORT}) {
            FileTransfer.stateSet(quint8(state));
            FileTransfer.acknowledgeTransfer(0);
            const bool moves = state == S::FILE_TRANSFER_STATE_SEND_RESULT || state == S::FILE_TRANSFER_STATE_INT_ABORT;
            QCOMPARE(int(FileTransfer.stateGet()), moves ? int(S::FILE_TRANSFER_STATE_COMPLETE) : state);
        }
        FileTransferWorker.clearAbort();
        FileTransfer.stateSet(S::FILE_TRANSFER_STATE_WAIT);
        FileTransfer.abort();
        QVERIFY(!FileTransferWorker.aborted());
        FileTransfer.stateSet(S::FILE_TRANSFER_STATE_MSD_COPY_WAIT);
        // From the link's data thread, as the link calls it.
        std::thread([] { FileTransfer.abort(); }).join();
        QVERIFY(FileTransferWorker.aborted());
        FileTransferWorker.clearAbort();
        FileTransfer.stateSet(S::FILE_TRANSFER_STATE_WAIT);
    }

    // The session byte and busy read from another thread while the GUI
    // thread starts sessions (a data race here is what the sanitizer run
    // looks for).
    void readsFromAnotherThread()
    {
        std::atomic<bool> stop{false};
        std::atomic<int> seen{0};
        std::thread reader([&] {
            while (!stop) {
                if (FileTransfer.getSessionId() <= 4 && FileTransfer.getLastResult() < 255)
                    ++seen;
                FileTransfer.busy();
            }
        });
        for (int i = 0; i < 20; ++i)
            FileTransfer.slot_StartExport(quint8(i % 2 ? 1 : 4), 7, 0);
        stop = true;
        reader.join();
        QVERIFY(seen > 0);
        FileTransfer.stateSet(FileTransfer_c::FILE_TRANSFER_STATE_WAIT);
    }

    void cmdMSDOnProperty()
    {
        QSignalSpy changed(&FileTransfer, &FileTransfer_c::sig_CmdMSDOn);
        FileTransfer.setProperty("cmdMSDOn", true);
        FileTransfer.setProperty("cmdMSDOn", true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(FileTransfer.getCmdMSDOn());
        FileTransfer.setCmdMSDOn(false);
        QCOMPARE(changed.count(), 2);
    }

    // The setup screen's notes: the release notes up to a NUL byte, "" when
    // there are none or the waiting configuration's name is not plain.
    void notes()
    {
        QCOMPARE(FileTransfer.remoteSoftwareNotesGet(), QString());
        QVERIFY(TestRoot::writeFile("/opt/Quelm/nvm/software/application5_12_3/release/ReleaseNotes.txt",
                                    QByteArray("Fixes\n\xe9t\xe9", 9) + QByteArray(1, '\0') + "hidden"));
        QCOMPARE(FileTransfer.remoteSoftwareNotesGet(), QString::fromLatin1("Fixes\n\xe9t\xe9"));
        QCOMPARE(FileTransfer.remoteConfigNotesGet(), QString());
    }
};

DU_TEST_MAIN(TestFileTransfer)
#include "tst_filetransfer.moc"
