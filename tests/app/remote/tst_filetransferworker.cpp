#include "AppPaths.h"
#include "FileTransfer.h"
#include "FileTransferWorker.h"
#include "PlatformRoot.h"
#include "PythonPasscode.h"
#include "StickFixture.h"
#include "TestRoot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <thread>

// The file-transfer worker on its own: block and file copies, folder trees,
// loading the gateway's drive (the stick stand-in's "QUELM" drive) into the
// staging folder and unloading it, plain and as one archive, the package's
// tag check, the result file and files.ini.
class TestFileTransferWorker : public QObject
{
    Q_OBJECT

    const QByteArray softwareKey = "0123456789abcdef";

    static void writeFile(const QString &path, const QByteArray &data)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(data), qint64(data.size()));
    }
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray pattern(int size, char seed)
    {
        QByteArray b(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            b[i] = char(seed + i * 7 + i / 251);
        return b;
    }
    // Every file and link below the test root, relative to it.
    static QStringList everything()
    {
        QStringList all;
        QDirIterator it(TestRoot::root(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next().mid(TestRoot::root().size());
        all.sort();
        return all;
    }
    static QString scratch(const QString &name)
    {
        return TestRoot::root() + "/scratch/" + name + "/";
    }
    static void setTarMode(bool tar)
    {
        FileTransfer.setTarMode(tar);
        QCOMPARE(FileTransfer.getTarMode(), tar);
    }
    // A tar archive made by Python's tarfile: (name, kind, data or link).
    static bool makeTar(const QString &path, const QStringList &members)
    {
        QProcess p;
        p.start("python3", QStringList{"-c",
                                       "import tarfile,io,sys\n"
                                       "t=tarfile.open(sys.argv[1],'w',format=tarfile.GNU_FORMAT)\n"
                                       "for m in sys.argv[2:]:\n"
                                       "  kind,name,rest=m.split('|',2)\n"
                                       "  i=tarfile.TarInfo(name)\n"
                                       "  if kind=='f':\n"
                                       "    d=rest.encode(); i.size=len(d); t.addfile(i,io.BytesIO(d))\n"
                                       "  elif kind=='l':\n"
                                       "    i.type=tarfile.SYMTYPE; i.linkname=rest; t.addfile(i)\n"
                                       "  else:\n"
                                       "    i.type=tarfile.DIRTYPE; t.addfile(i)\n"
                                       "t.close()\n",
                                       path}
                                + members);
        p.waitForFinished(30000);
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private slots:
    void initTestCase()
    {
        // The installation's software key (the passcodes' key).
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini",
                                    "[SoftwarePackage]\nKeyString5_12_3=" + softwareKey + "\nKeyStringImportExport=fedcba9876543210\n"));
        FileTransfer.init();
        QVERIFY(FileTransferWorker.resetFileTransferFolderLocal());
    }

    void init()
    {
        FileTransferWorker.clearAbort();
        setTarMode(false);
        QDir(TestRoot::root() + "/scratch").removeRecursively();
        QVERIFY(FileTransferWorker.resetFileTransferFolderLocal());
    }

    // 300 KB in 131,072-byte blocks: a progress signal at the start and one
    // for each block, the last one the whole size.
    void blockCopyReportsEveryBlock()
    {
        const QByteArray data = pattern(300 * 1024, 3);
        writeFile(scratch("from") + "a.bin", data);
        QSignalSpy progress(&FileTransferWorker, &FileTransferWorker_c::sig_BlockCopyProgress);
        QCOMPARE(FileTransferWorker.blockCopy(scratch("from") + "a.bin", scratch("from") + "b.bin", 131072), quint64(307200));
        QList<qint64> written;
        for (const QList<QVariant> &args : qAsConst(progress)) {
            written << args.at(0).toLongLong();
            QCOMPARE(args.at(1).toLongLong(), qint64(307200));
        }
        QCOMPARE(written, (QList<qint64>{0, 131072, 262144, 307200}));
        QCOMPARE(readFile(scratch("from") + "b.bin"), data);
    }

    // While a copy runs its destination name holds the old file or none,
    // never a part of the new one: a copy cut by a kill leaves no truncated
    // file behind. The old file stays until the new one is whole.
    void copyNeverStandsHalfWritten()
    {
        const QByteArray data = pattern(300 * 1024, 5);
        writeFile(scratch("from") + "a.bin", data);
        writeFile(scratch("to") + "a.bin", "old version");
        QList<QByteArray> seen;
        auto c = connect(&FileTransferWorker, &FileTransferWorker_c::sig_BlockCopyProgress, this,
                         [&](qint64 written, qint64 size) {
                             if (written > 0 && written < size)
                                 seen << readFile(scratch("to") + "a.bin");
                         },
                         Qt::DirectConnection);
        QCOMPARE(FileTransferWorker.blockCopy(scratch("from") + "a.bin", scratch("to") + "a.bin", 131072), quint64(307200));
        disconnect(c);
        QCOMPARE(seen, (QList<QByteArray>{"old version", "old version"}));
        QCOMPARE(readFile(scratch("to") + "a.bin"), data);
        QCOMPARE(QDir(scratch("to")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.bin"});
    }

    // A missing source leaves the destination alone (no error); an empty
    // source makes an empty destination; a hidden tag file is copied.
    void copyFileEdges()
    {
        const QString from = scratch("from"), to = scratch("to");
        writeFile(to + "old.txt", "kept");
        QVERIFY(!FileTransferWorker.copyFile(to, from, "old.txt"));
        QCOMPARE(readFile(to + "old.txt"), QByteArray("kept"));

        writeFile(from + "empty.txt", "");
        writeFile(to + "empty.txt", "previous");
        QVERIFY(!FileTransferWorker.copyFile(to, from, "empty.txt"));
        QVERIFY(QFileInfo(to + "empty.txt").isFile());
        QCOMPARE(QFileInfo(to + "empty.txt").size(), qint64(0));

        writeFile(from + "sub/deeper/.boringfile", "tag");
        QVERIFY(!FileTransferWorker.copyFile(to, from, "sub/deeper/.boringfile"));
        QCOMPARE(readFile(to + "sub/deeper/.boringfile"), QByteArray("tag"));
    }

    // Sub-folders before the files beside them, in name order; the first
    // folder that fails ends the copy. An empty folder makes nothing;
    // hidden files come along; links are not followed.
    void treeOrderAndFirstError()
    {
        const QString from = scratch("from"), to = scratch("to");
        writeFile(from + "a/a1.txt", "a1");
        writeFile(from + "b/b1.txt", "b1");
        writeFile(from + "c/c1.txt", "c1");
        writeFile(from + "top.txt", "top");
        writeFile(from + ".hidden", "h");
        QDir().mkpath(from + "empty");
        QVERIFY(QFile::link("/etc/hostname", from + "outside.txt"));
        // "b" cannot be made at the destination: a file stands there.
        writeFile(to + "b", "in the way");
        QVERIFY(FileTransferWorker.transferFiles(to, from, false));
        QCOMPARE(readFile(to + "a/a1.txt"), QByteArray("a1"));
        QVERIFY(!QFileInfo::exists(to + "c/c1.txt"));
        QVERIFY(!QFileInfo::exists(to + "top.txt"));

        QFile::remove(to + "b");
        QVERIFY(!FileTransferWorker.transferFiles(to, from, false));
        QCOMPARE(readFile(to + "c/c1.txt"), QByteArray("c1"));
        QCOMPARE(readFile(to + "top.txt"), QByteArray("top"));
        QCOMPARE(readFile(to + ".hidden"), QByteArray("h"));
        QVERIFY(!QFileInfo::exists(to + "empty"));
        QVERIFY(!QFileInfo::exists(to + "outside.txt"));
    }

    // The abort flag set from another thread while a large tree is copied:
    // the copy ends at the next file with no error and copies no more.
    void abortFromAnotherThread()
    {
        const QString from = scratch("big"), to = scratch("bigto");
        for (int i = 0; i < 60; ++i)
            writeFile(from + QString("f%1.bin").arg(i, 3, 10, QChar('0')), pattern(64 * 1024, char(i)));
        std::atomic<int> blocks{0};
        std::thread aborter;
        auto c = connect(&FileTransferWorker, &FileTransferWorker_c::sig_BlockCopyProgress, this,
                         [&](qint64 written, qint64) {
                             if (written > 0 && ++blocks == 5)
                                 aborter = std::thread([] { FileTransferWorker.abort(); });
                             if (aborter.joinable() && blocks == 5)
                                 aborter.join();
                         },
                         Qt::DirectConnection);
        QVERIFY(!FileTransferWorker.transferFiles(to, from, false));
        disconnect(c);
        const int copied = QDir(to).entryList(QDir::Files).size();
        QVERIFY2(copied >= 5 && copied < 60, qPrintable(QString::number(copied)));
        // Set, the flag stops every later folder copy at once.
        QVERIFY(!FileTransferWorker.transferFiles(scratch("again"), from, false));
        QVERIFY(!QFileInfo::exists(scratch("again")));
    }

    // The drive pulled while a file is read from it: an error, and no part
    // of the file stays in the staging folder.
    void drivePulledMidCopy()
    {
        const QString content = scratch("drive");
        writeFile(content + "big.bin", pattern(1024 * 1024, 9));
        StickFixture sticks;
        QCOMPARE(sticks.insert(content, true), QString("sda1"));
        const QString staging = AppPaths.fileTransferFolderLocalMount();
        bool pulled = false;
        auto c = connect(&FileTransferWorker, &FileTransferWorker_c::sig_BlockCopyProgress, this,
                         [&](qint64 written, qint64) {
                             if (written >= 262144 && !pulled)
                                 pulled = sticks.pull();
                         },
                         Qt::DirectConnection);
        QVERIFY(FileTransferWorker.copyFile(staging, AppPaths.usbMount(), "big.bin"));
        disconnect(c);
        QVERIFY(pulled);
        QVERIFY(!QFileInfo::exists(staging + "big.bin"));
    }

    // Loading the gateway's drive: plain mode copies what the drive root
    // holds but its hidden entries, through cp.
    void loadPlain()
    {
        const QString content = scratch("drive");
        writeFile(content + "Dravel/Menu/menu.json", "{}");
        writeFile(content + "loose.png", "png");
        writeFile(content + ".Trash/x", "x");
        StickFixture sticks;
        QCOMPARE(sticks.insert(content, true), QString("sda1"));
        const QString staging = AppPaths.fileTransferFolderLocalMount();
        QCOMPARE(FileTransferWorker.loadFileTransferFolderLocal(), quint8(FileTransfer_c::FILE_TRANSFER_RESULT_SUCCESS));
        QCOMPARE(readFile(staging + "Dravel/Menu/menu.json"), QByteArray("{}"));
        QCOMPARE(readFile(staging + "loose.png"), QByteArray("png"));
        QVERIFY(!QFileInfo::exists(staging + ".Trash"));
    }

    // Archive mode: the drive's single ".tar", its members checked before it
    // is unpacked into the staging root.
    void loadArchive_data()
    {
        QTest::addColumn<QStringList>("archives"); // name, then members; archives split by "#"
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("staged");   // files that must be staged
        QTest::newRow("none") << QStringList{} << 9 << QStringList{};
        QTest::newRow("two") << QStringList{"a.tar", "f|x.txt|x", "#", "b.tar", "f|y.txt|y"} << 11 << QStringList{};
        QTest::newRow("one") << QStringList{"pack.tar", "d|Dravel|", "f|Dravel/settings/a.ini|[a]", "f|loose.png|png"} << 1
                             << QStringList{"Dravel/settings/a.ini", "loose.png", "pack.tar"};
        QTest::newRow("corrupt") << QStringList{"bad.tar", "corrupt"} << 17 << QStringList{};
        QTest::newRow("dot-dot") << QStringList{"evil.tar", "f|ok.txt|ok", "f|../x|escaped"} << 17 << QStringList{};
        QTest::newRow("absolute") << QStringList{"evil.tar", "f|/abs|escaped"} << 17 << QStringList{};
        QTest::newRow("outward link") << QStringList{"evil.tar", "l|up|../../..", "f|up/escaped.txt|escaped"} << 17 << QStringList{};
        QTest::newRow("link outside") << QStringList{"evil.tar", "l|shadow|/etc/shadow"} << 17 << QStringList{};
    }
    void loadArchive()
    {
        QFETCH(QStringList, archives);
        QFETCH(int, result);
        QFETCH(QStringList, staged);
        const QString content = scratch("drive");
        QDir().mkpath(content);
        QStringList current;
        auto flush = [&] {
            if (current.isEmpty())
                return;
            const QString name = current.takeFirst();
            if (current == QStringList{"corrupt"}) {
                QByteArray junk(2048, 'Z');
                writeFile(content + name, junk);
            } else {
                QVERIFY(makeTar(content + name, current));
            }
            current.clear();
        };
        for (const QString &a : archives) {
            if (a == "#")
                flush();
            else
                current << a;
        }
        flush();
        StickFixture sticks;
        QCOMPARE(sticks.insert(content, true), QString("sda1"));
        setTarMode(true);
        const QStringList before = everything();
        const quint8 got = FileTransferWorker.loadFileTransferFolderLocal();
        QCOMPARE(int(got), result);
        const QString staging = AppPaths.fileTransferFolderLocalMount();
        for (const QString &f : staged)
            QVERIFY2(QFileInfo(staging + f).isFile(), qPrintable(f));
        if (result != 1) {
            // Nothing unpacked anywhere: at most the archive itself staged.
            QStringList added;
            for (const QString &path : everything())
                if (!before.contains(path) && !path.endsWith(".tar") && !path.startsWith("/var/log"))
                    added << path;
            QVERIFY2(added.isEmpty(), qPrintable(added.join(", ")));
            QVERIFY(!QFileInfo::exists(TestRoot::root() + "/abs"));
            QVERIFY(!QFileInfo::exists(TestRoot::root() + "/opt/Quelm/nvm/x"));
        }
    }

    // Unloading as one archive onto the drive: its name carries the type's
    // number and enumerator name, and tar lists the staged entries in it.
    void unloadArchive_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("logs") << 249 << "249_FILE_TRANSFER_TYPE_SYS_LOGS.tar";
        QTest::newRow("screensaver") << 7 << "7_FILE_TRANSFER_TYPE_ADD_SCREENSAVER_VIDEO.tar";
        QTest::newRow("config") << 3 << "3_FILE_TRANSFER_TYPE_CONFIG_ALL.tar";
    }
    void unloadArchive()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        const QString content = scratch("drive");
        QDir().mkpath(content);
        StickFixture sticks;
        QCOMPARE(sticks.insert(content, true), QString("sda1"));
        const QString staging = AppPaths.fileTransferFolderLocalMount();
        writeFile(staging + "logs/user.log", "line\n");
        writeFile(staging + "-odd name.txt", "odd");
        setTarMode(true);
        QCOMPARE(FileTransferWorker.unLoadFileTransferFolderLocal(quint8(type)), quint8(FileTransfer_c::FILE_TRANSFER_RESULT_SUCCESS));
        const QString onDrive = AppPaths.usbMount() + name;
        QVERIFY2(QFileInfo(onDrive).isFile(), qPrintable(onDrive));
        QProcess tar;
        tar.start("tar", {"-tf", onDrive});
        QVERIFY(tar.waitForFinished(30000));
        QStringList listed = QString::fromUtf8(tar.readAllStandardOutput()).split('\n', QString::SkipEmptyParts);
        listed.sort();
        QCOMPARE(listed, (QStringList{"-odd name.txt", "logs/", "logs/user.log"}));
        QVERIFY(!QFileInfo::exists(AppPaths.nvmRootFolder() + "tarExcludeFiles"));
    }

    // A drive with nothing to import (hidden entries only count for
    // nothing): no files, in plain mode as in archive mode.
    void loadEmptyDrive()
    {
        const QString content = scratch("drive");
        writeFile(content + ".Trash/x", "x");
        StickFixture sticks;
        QCOMPARE(sticks.insert(content, true), QString("sda1"));
        QCOMPARE(FileTransferWorker.loadFileTransferFolderLocal(), quint8(FileTransfer_c::FILE_TRANSFER_RESULT_FAIL_NO_FILES));
        setTarMode(true);
        QCOMPARE(FileTransferWorker.loadFileTransferFolderLocal(), quint8(FileTransfer_c::FILE_TRANSFER_RESULT_FAIL_NO_FILES));
    }

    // The plain unload's copy failing (a file stands where a folder goes):
    // a copy error, not a success.
    void unloadPlainCopyFails()
    {
        const QString content = scratch("drive");
        writeFile(content + "app", "in the way");
        StickFixture sticks;
        QCOMPARE(sticks.insert(content, true), QString("sda1"));
        writeFile(AppPaths.fileTransferFolderLocalMount() + "app/Configurations/FileTransfer/recipes/r.ini", "[r]\n");
        QCOMPARE(FileTransferWorker.unLoadFileTransferFolderLocal(3), quint8(FileTransfer_c::FILE_TRANSFER_RESULT_COPY_ERROR));
    }

    // An empty staging root: plain mode succeeds, archive mode has no files.
    void unloadEmpty()
    {
        const QString content = scratch("drive");
        QDir().mkpath(content);
        StickFixture sticks;
        QCOMPARE(sticks.insert(content, true), QString("sda1"));
        QCOMPARE(FileTransferWorker.unLoadFileTransferFolderLocal(249), quint8(FileTransfer_c::FILE_TRANSFER_RESULT_SUCCESS));
        setTarMode(true);
        QCOMPARE(FileTransferWorker.unLoadFileTransferFolderLocal(249), quint8(FileTransfer_c::FILE_TRANSFER_RESULT_FAIL_NO_FILES));
    }

    // The package check: the tag file's first 34 bytes against the
    // package's passcode with "V1"; the expected tags are computed apart.
    void tagCheck_data()
    {
        QTest::addColumn<QStringList>("packages");
        QTest::addColumn<QString>("tagOf");   // package whose tag is written ("" none)
        QTest::addColumn<QByteArray>("extra"); // appended to the 34-byte tag; "-" cuts one byte
        QTest::addColumn<bool>("valid");
        QTest::newRow("match") << QStringList{"app_1_0.tar.gz"} << "app_1_0.tar.gz" << QByteArray() << true;
        QTest::newRow("36 bytes") << QStringList{"app_1_0.tar.gz"} << "app_1_0.tar.gz" << QByteArray("\r\n") << true;
        QTest::newRow("33 bytes") << QStringList{"app_1_0.tar.gz"} << "app_1_0.tar.gz" << QByteArray("-") << false;
        QTest::newRow("second of two") << QStringList{"a_1.tar.gz", "b_2.tar.gz"} << "b_2.tar.gz" << QByteArray() << true;
        QTest::newRow("first of two") << QStringList{"a_1.tar.gz", "b_2.tar.gz"} << "a_1.tar.gz" << QByteArray() << false;
        QTest::newRow("no tag file") << QStringList{"app_1_0.tar.gz"} << "" << QByteArray() << false;
        QTest::newRow("no package") << QStringList{} << "" << QByteArray() << false;
    }
    void tagCheck()
    {
        QFETCH(QStringList, packages);
        QFETCH(QString, tagOf);
        QFETCH(QByteArray, extra);
        QFETCH(bool, valid);
        const QString folder = scratch("application5_12_3");
        QDir().mkpath(folder + "release");
        int seed = 1;
        for (const QString &p : packages) {
            writeFile(folder + "release/" + p, pattern(5000 + 1024 * seed, char(seed)));
            ++seed;
        }
        if (!tagOf.isEmpty()) {
            QByteArray tag = pythonPasscode(folder + "release/" + tagOf, softwareKey);
            QCOMPARE(tag.size(), 32);
            tag += "V1";
            if (extra == "-")
                tag.chop(1);
            else
                tag += extra;
            writeFile(folder + ".boringfile", tag);
        }
        QCOMPARE(FileTransferWorker.checksumvalidate(folder), valid);
    }

    // The display program's reading of the result file.
    void resultFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // "none": no file
        QTest::addColumn<int>("result");
        QTest::newRow("pending line") << QByteArray("pending\n") << 2;
        QTest::newRow("pending") << QByteArray("pending") << 2;
        QTest::newRow("success") << QByteArray("success") << 1;
        QTest::newRow("error") << QByteArray("error") << 0;
        QTest::newRow("error and success") << QByteArray("error success") << 0;
        QTest::newRow("success and error") << QByteArray("success\nerror") << 0;
        QTest::newRow("garbage") << QByteArray("\x01\xff garbled") << 3;
        QTest::newRow("missing") << QByteArray("none") << 3;
    }
    void resultFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        const QString path = AppPaths.nvmRootFolder() + "remoteUpdateResult.cmd";
        QFile::remove(path);
        if (content != "none")
            writeFile(path, content);
        FileTransferWorker.readRemoteSoftwareUpdateResult();
        QCOMPARE(int(FileTransferWorker.getRemoteSoftwareUpdateResult()), result);
    }

    // "pending" exactly, with no line end; the removal takes the file and
    // the software folder, and nothing outside the NVM root.
    void pendingAndRemoval()
    {
        const QString path = AppPaths.nvmRootFolder() + "remoteUpdateResult.cmd";
        writeFile(path, "success and more text");
        FileTransferWorker.setSoftwareUpdatePending();
        QCOMPARE(readFile(path), QByteArray("pending"));
        QCOMPARE(FileTransferWorker.getRemoteSoftwareUpdateResult(), FileTransferWorker_c::REMOTE_SOFTWARE_RESULT_PENDING);
        writeFile(AppPaths.AppProgramNVM() + "app.tar.gz", "pkg");
        FileTransferWorker.setSoftwareUpdateNA();
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(AppPaths.AppProgramFolderNVM()));
        QCOMPARE(FileTransferWorker.getRemoteSoftwareUpdateResult(), FileTransferWorker_c::REMOTE_SOFTWARE_RESULT_NA);

        writeFile(scratch("outside") + "keep.txt", "keep");
        QVERIFY(!FileTransferWorker_c::removeInsideNvm(scratch("outside")));
        QVERIFY(!FileTransferWorker_c::removeInsideNvm(AppPaths.nvmRootFolder()));
        QVERIFY(!FileTransferWorker_c::removeInsideNvm(AppPaths.nvmRootFolder() + "../"));
        QVERIFY(!FileTransferWorker_c::removeInsideNvm(QString()));
        QVERIFY(!FileTransferWorker_c::emptyFolder(QString()));
        QVERIFY(!FileTransferWorker_c::emptyFolder(scratch("outside")));
        QCOMPARE(readFile(scratch("outside") + "keep.txt"), QByteArray("keep"));
        QVERIFY(QFileInfo(AppPaths.nvmRootFolder()).isDir());
    }

    void filesIni()
    {
        const QString folder = scratch("content");
        QDir().mkpath(folder);
        FileTransferWorker.addToFilesIni(folder, "a.png");
        QVERIFY(!QFileInfo::exists(folder + "files.ini"));
        writeFile(folder + "files.ini", "[b.png]\nVersion=3\nModified=false\n");
        FileTransferWorker.addToFilesIni(folder, "b.png");
        FileTransferWorker.addToFilesIni(folder, "c.png");
        QSettings ini(folder + "files.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("b.png/Version").toInt(), 3);
        QCOMPARE(ini.value("b.png/Modified").toBool(), true);
        QCOMPARE(ini.value("c.png/Version").toInt(), 1);
        QCOMPARE(ini.value("Version").toInt(), 1);
        QCOMPARE(ini.value("Modified").toBool(), true);
    }
};

DU_TEST_MAIN(TestFileTransferWorker)
#include "tst_filetransferworker.moc"
