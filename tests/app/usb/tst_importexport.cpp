// The import and export engine on a development root: file passcodes (in the
// program and from the tool), the tick-driven USB copy with its retries, the
// refused start, secured and unsecured content updates over a stick folder
// (hostile entries included), export round trips, single-file additions, the
// content reset, configurations and the stick's reports.
#include "AppPaths.h"
#include "DravelEventIds.h"
#include "ErrorLog.h"
#include "ErrorLogLines.h"
#include "EventManager.h"
#include "ImportExport.h"
#include "PythonIni.h"
#include "PythonPasscode.h"
#include "StickFixture.h"
#include "StickWrites.h"
#include "TestRoot.h"
#include "USB_IO.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>

namespace {

const QByteArray CONTENT_KEY = "ABCDEFGHIJKLMNOP";
const QByteArray SOFTWARE_KEY = "0123456789abcdef";

bool g_present = true;
int g_presenceCalls = 0;
int g_absentCalls = 0; // the first this many questions find no stick
bool present()
{
    ++g_presenceCalls;
    return g_present && g_presenceCalls > g_absentCalls;
}

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Bytes without a period of 1024, so a stale buffer tail differs from the file.
QByteArray pattern(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(((i * 31) + ((i >> 8) * 17) + 5) & 0xff);
    return b;
}

// The passcode with the content key, computed apart.
QByteArray contentPasscode(const QString &path)
{
    return pythonPasscode(path, CONTENT_KEY);
}

// An "import.ini" as an export writes it: group (with "\" for "/") -> passcode.
void writeImportIni(const QString &folder, const QMap<QString, QByteArray> &entries)
{
    QDir().mkpath(folder);
    QSettings ini(folder + "import.ini", QSettings::IniFormat);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        ini.setValue(it.key() + "/passcode", it.value());
}

void writeInstallation(bool withKeys = true)
{
    QByteArray text = "[System]\nRootPassword=x\n";
    if (withKeys)
        text += "[SoftwarePackage]\nKeyString5_12_3=" + SOFTWARE_KEY + "\nKeyStringImportExport=" + CONTENT_KEY + "\n";
    TestRoot::writeFile("/etc/quelm/installation.ini", text);
}

// Every file below a folder, as relative paths, sorted.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(folder.size());
    files.sort();
    return files;
}

} // namespace

class TestImportExport : public QObject
{
    Q_OBJECT
    QString stick;   // a configuration on the stick
    QString working; // the machine's folders
    ImportExport_c *engine = nullptr;
    int watchdogStops = 0;
    int watchdogStarts = 0;

    // Start, then the ticks of a content job: its work runs on the second.
    void runJob(int ticks = 2)
    {
        for (int i = 0; i < ticks; ++i)
            engine->slotTimeEventUpdate();
    }

private slots:
    void init()
    {
        TestRoot::clear();
        writeInstallation();
        g_present = true;
        g_presenceCalls = 0;
        g_absentCalls = 0;
        USB_IO_c::setPresenceSource(present);
        stick = AppPaths.usbRoot() + "Configurations/cfg/";
        working = AppPaths.nvmRootFolder() + "work/";
        QVERIFY(QDir().mkpath(stick));
        QVERIFY(QDir().mkpath(working));
        engine = new ImportExport_c;
        engine->init(AppPaths.usbRoot());
        watchdogStops = watchdogStarts = 0;
        engine->services.stopWatchDawg = [this] { ++watchdogStops; };
        engine->services.startWatchDawg = [this] { ++watchdogStarts; };
    }
    void cleanup()
    {
        delete engine;
        engine = nullptr;
    }

    // The digest takes the last short block as a whole 1024-byte buffer.
    // A secured tree: a file is taken when an "import.ini" of its folder or
    // one above it holds its valid passcode; a listed file that does not
    // match is refused; anything else is not taken.
    void treePasscodes_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("vouched");
        QTest::addColumn<QStringList>("refused");
        const QStringList all{"a.png", "recipes/r.ini", "settings/s.ini"};
        QTest::newRow("all vouched") << "" << all << QStringList();
        QTest::newRow("file changed after signing") << "change" << QStringList{"a.png", "settings/s.ini"}
                                                    << QStringList{"recipes/r.ini"};
        QTest::newRow("file with no entry: not taken") << "extra" << all << QStringList();
        QTest::newRow("entry with a wrong passcode") << "wrong" << QStringList{"recipes/r.ini", "settings/s.ini"}
                                                     << QStringList{"a.png"};
        QTest::newRow("symbolic link: not taken") << "link" << all << QStringList();
        QTest::newRow("entry escaping the folder vouches for nothing") << "escape" << QStringList{"a.png", "recipes/r.ini"}
                                                                       << QStringList();
        QTest::newRow("bookkeeping never taken") << "bookkeeping" << all << QStringList();
    }
    void treePasscodes()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, vouched);
        QFETCH(QStringList, refused);
        const QString tree = AppPaths.nvmRootFolder() + "tree/";
        write(tree + "a.png", "image");
        write(tree + "recipes/r.ini", "[r]\nx=1\n");
        write(tree + "settings/s.ini", "[s]\ny=2\n");
        write(tree + "files.ini", "[General]\nVersion=1\n");
        // One interpreter run for the passcodes (each start costs seconds).
        const QList<QByteArray> codes = pythonPasscodes(
            {tree + "a.png", tree + "recipes/r.ini", tree + "settings/s.ini", tree + "files.ini"}, CONTENT_KEY);
        QCOMPARE(codes.size(), 4);
        // The root vouches for its own file and, by path, for the recipe;
        // the settings folder has its own list.
        writeImportIni(tree, {{"a.png", codes.at(0)}, {"recipes\\r.ini", codes.at(1)}});
        writeImportIni(tree + "settings/", {{"s.ini", codes.at(2)}});
        if (damage == "change")
            write(tree + "recipes/r.ini", "[r]\nx=2\n");
        if (damage == "extra")
            write(tree + "settings/new.ini", "unsigned");
        if (damage == "wrong")
            writeImportIni(tree, {{"a.png", QByteArray(32, 'f')}});
        if (damage == "link") {
            QVERIFY(QFile::link(tree + "a.png", tree + "link.png"));
            writeImportIni(tree, {{"link.png", codes.at(0)}});
        }
        if (damage == "escape") {
            QFile::remove(tree + "settings/import.ini");
            writeImportIni(tree + "recipes/", {{"..\\settings\\s.ini", codes.at(2)}});
        }
        if (damage == "bookkeeping")
            writeImportIni(tree, {{"files.ini", codes.at(3)}});
        QStringList gotVouched, gotRefused;
        ImportExport_c::vouchedFiles(tree, &gotVouched, &gotRefused);
        QCOMPARE(gotVouched, vouched);
        QCOMPARE(gotRefused, refused);
        // Without the content key nothing is vouched for.
        writeInstallation(false);
        gotVouched.clear();
        ImportExport_c::vouchedFiles(tree, &gotVouched, &gotRefused);
        QVERIFY(gotVouched.isEmpty());
    }

    // One folder's "import.ini" read by the one rule, and both imports
    // through it: the stick's (outcome lists, copies) and the cloud's (the
    // tree's vouched and refused files).
    void oneRuleForBothImports()
    {
        const QList<QPair<QString, QByteArray>> files{{"good.png", "good"}, {"bad.png", "bad"}, {"upper.png", "upper"},
                                                      {"files.ini", "[good.png]\nModified=false\n"}, {"dir/x", "x"},
                                                      {"sub/deep.png", "deep"}};
        for (const auto &f : files)
            write(stick + f.first, f.second);
        QVERIFY(QFile::link(stick + "good.png", stick + "link.png"));
        const QList<QByteArray> codes = pythonPasscodes(
            {stick + "good.png", stick + "sub/deep.png", stick + "files.ini", stick + "upper.png"}, CONTENT_KEY);
        QCOMPARE(codes.size(), 4);
        writeImportIni(stick, {{"good.png", codes.at(0)},
                               {"bad.png", codes.at(0)},
                               {"upper.png", codes.at(3).toUpper()},
                               {"gone.png", codes.at(0)},
                               {"files.ini", codes.at(2)},
                               {"dir", codes.at(0)},
                               {"link.png", codes.at(0)},
                               {"sub\\deep.png", codes.at(1)}});
        const ImportExport_c::struct_Vouching v = ImportExport_c::vouchedByImportIni(stick);
        QCOMPARE(v.vouched, (QStringList{"good.png", "sub/deep.png"}));
        QCOMPARE(v.refused, (QStringList{"bad.png", "dir", "upper.png"}));
        QCOMPARE(v.missing, QStringList{"gone.png"});

        QStringList vouched, refused;
        ImportExport_c::vouchedFiles(stick, &vouched, &refused);
        QCOMPARE(vouched, (QStringList{"good.png", "sub/deep.png"}));
        QCOMPARE(refused, (QStringList{"bad.png", "upper.png", "dir"}));

        engine->contentUpdateStart(stick, working);
        runJob();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_IMPORTING_SUCCESS));
        QCOMPARE(filesBelow(working), (QStringList{"files.ini", "good.png", "sub/deep.png"}));
        QCOMPARE(engine->successPaths(), (QStringList{"Copying " + stick, " - good.png", " - sub/deep.png"}));
        QCOMPARE(engine->failedPaths(), (QStringList{"Invalid " + stick, " - bad.png", " - dir", " - upper.png"}));
        QCOMPARE(engine->emptyPaths(), (QStringList{"Missing " + stick, " - gone.png"}));
    }

    // The export's side of the rule: each folder's fresh list holds the
    // passcode of each of its files, an older list replaced; what it
    // vouches for is the whole tree.
    void vouchTree()
    {
        const QString tree = AppPaths.nvmRootFolder() + "tree/";
        write(tree + "description.txt", "Front desk");
        write(tree + "images/backgrounds/b.png", "png");
        writeImportIni(tree + "images/backgrounds/", {{"gone.png", QByteArray(32, '0')}});
        QVERIFY(ImportExport_c::vouchTree(tree));
        QCOMPARE(filesBelow(tree), (QStringList{"description.txt", "images/backgrounds/b.png", "images/backgrounds/import.ini",
                                                "import.ini"}));
        const QList<QByteArray> codes = pythonPasscodes({tree + "images/backgrounds/b.png", tree + "description.txt"}, CONTENT_KEY);
        QSettings ini(tree + "images/backgrounds/import.ini", QSettings::IniFormat);
        QCOMPARE(ini.allKeys(), QStringList{"b.png/passcode"});
        QCOMPARE(ini.value("b.png/passcode").toByteArray(), codes.value(0));
        QCOMPARE(QSettings(tree + "import.ini", QSettings::IniFormat).value("description.txt/passcode").toByteArray(),
                 codes.value(1));
        // Without the content key no list can be made.
        writeInstallation(false);
        QVERIFY(!ImportExport_c::vouchTree(tree));
    }

    // A stick configuration's own files, written after its categories,
    // sealed into its folder's list; a name that is no folder name refused.
    void sealUsbConfiguration()
    {
        write(stick + "configurationSettings.ini", "[General]\nCustomerDefaultConfig=false\n");
        write(stick + "description.txt", "Lobby");
        write(stick + "images/backgrounds/import.ini", "[b.png]\npasscode=x\n");
        QVERIFY(engine->sealUsbConfiguration("cfg"));
        QSettings ini(stick + "import.ini", QSettings::IniFormat);
        const QList<QByteArray> codes = pythonPasscodes({stick + "configurationSettings.ini", stick + "description.txt"}, CONTENT_KEY);
        QCOMPARE(ini.value("configurationSettings.ini/passcode").toByteArray(), codes.value(0));
        QCOMPARE(ini.value("description.txt/passcode").toByteArray(), codes.value(1));
        // The categories' lists are theirs.
        QCOMPARE(QFile(stick + "images/backgrounds/import.ini").size(), qint64(qstrlen("[b.png]\npasscode=x\n")));
        QVERIFY(!engine->sealUsbConfiguration("../cfg"));
        QVERIFY(!engine->sealUsbConfiguration("none"));
    }

    void passcodes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("software");
        // Worked out with Python's hashlib over the bytes the rule hashes:
        // 1500 bytes + bytes 476..1023 of the first block; 100 bytes + 924
        // zeros; no bytes at all.
        QTest::newRow("1500 bytes, stale tail") << 1500 << QByteArray("966766724f1c12c4d70ba9b58f3ca71f")
                                                << QByteArray("855655613e0b01b3c6fabfcba552bd35");
        QTest::newRow("100 bytes, zero tail") << 100 << QByteArray("969af9118ecc772ddfae7645dd8b2f8c")
                                              << QByteArray("8589e8007dbb661cce9d8c5bf3a145a2");
        QTest::newRow("empty") << 0 << QByteArray("155fcf1dd446f94c32ca54e4394691ce")
                               << QByteArray("044ebe0cc335e83b21b96afa4f5ca7e4");
    }
    void passcodes()
    {
        QFETCH(int, size);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, software);
        const QString file = working + "f.bin";
        write(file, pattern(size));
        QCOMPARE(contentPasscode(file), content);

        char out[32];
        std::fill(out, out + 32, '#');
        engine->GenerateFilePasscode(out, file, false);
        QCOMPARE(QByteArray(out, 32), content);
        QCOMPARE(QByteArray(out, 32).toLower(), QByteArray(out, 32));
        engine->GenerateFilePasscode(out, file, true);
        QCOMPARE(QByteArray(out, 32), software);

        // The tool computes the same, into "password.file" of the folder given.
        const QString tool = TestRoot::builtProgram("src/passcode/PassMint_5_12");
        for (const auto &run : {qMakePair(QString("KEY_IMPORT_EXPORT"), content), qMakePair(QString("KEY_5_12_3"), software)}) {
            QProcess p;
            p.start(tool, {run.first, file, working});
            QVERIFY(p.waitForFinished(10000));
            QCOMPARE(p.exitCode(), 0);
            QCOMPARE(read(working + "password.file"), run.second);
            QVERIFY(QFile::remove(working + "password.file"));
        }
    }

    // Without its key nothing is a passcode: the output stays, the tool writes nothing.
    void noKeyNoPasscode()
    {
        writeInstallation(false);
        const QString file = working + "f.bin";
        write(file, pattern(100));
        char out[32];
        std::fill(out, out + 32, '#');
        engine->GenerateFilePasscode(out, file, false);
        engine->GenerateFilePasscode(out, working + "missing.bin", false);
        QCOMPARE(QByteArray(out, 32), QByteArray(32, '#'));
        QProcess p;
        p.setWorkingDirectory(working);
        p.start(TestRoot::builtProgram("src/passcode/PassMint_5_12"), {"KEY_IMPORT_EXPORT", file});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(!QFile::exists(working + "password.file"));
        // A secured update then takes nothing, even with a matching entry.
        writeImportIni(stick, {{"f.bin", contentPasscode(file)}});
        write(stick + "f.bin", pattern(100));
        engine->contentUpdateStart(stick, working + "to/");
        runJob();
        QVERIFY(!QFile::exists(working + "to/f.bin"));
        QCOMPARE(engine->failedPaths(), QStringList({"Invalid " + stick, " - f.bin"}));
    }

    // A copy to the stick is tried on every tick: 162 attempts, then it fails;
    // the failure falls back to waiting on the next tick, with the hub check
    // when the mount point is broken.
    void usbCopyRetries_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("broken");
        QTest::addColumn<int>("outcome");
        QTest::newRow("161 failures, then copied") << 161 << false << int(ImportExport_c::STATE_EXPORTING_SUCCESS);
        QTest::newRow("162 failures, mount fine") << 162 << false << int(ImportExport_c::STATE_EXPORTING_FAIL);
        QTest::newRow("162 failures, mount broken") << 162 << true << int(ImportExport_c::STATE_EXPORTING_FAIL);
    }
    void usbCopyRetries()
    {
        QFETCH(int, failures);
        QFETCH(bool, broken);
        QFETCH(int, outcome);
        int hubResets = 0;
        engine->services.mountpointIsBroken = [broken] { return broken; };
        engine->services.checkResetUsbHub = [&hubResets] { ++hubResets; };
        write(working + "a.csv", "a");
        g_absentCalls = 1000000; // no stick until said otherwise
        QSignalSpy changes(engine, &ImportExport_c::sig_StateChange);
        engine->exportDir(working, AppPaths.usbRoot() + "out/");
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_EXPORTING));
        engine->slotTimeEventUpdate(); // the copy step is chosen
        g_presenceCalls = 0;
        g_absentCalls = failures;
        int attempts = 0;
        while (engine->getState() == ImportExport_c::STATE_EXPORTING && attempts < 500) {
            engine->slotTimeEventUpdate();
            ++attempts;
        }
        QCOMPARE(engine->getState(), quint16(outcome));
        QCOMPARE(attempts, 162);
        QCOMPARE(changes.count(), 2); // the start and the outcome
        QCOMPARE(read(AppPaths.usbRoot() + "out/a.csv"), QByteArray(outcome == ImportExport_c::STATE_EXPORTING_SUCCESS ? "a" : ""));
        engine->slotTimeEventUpdate();
        if (outcome == ImportExport_c::STATE_EXPORTING_FAIL) {
            QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_WAIT));
            QCOMPARE(changes.count(), 2); // back to waiting without a signal
        } else {
            QCOMPARE(engine->getState(), quint16(outcome)); // the outcome stays
        }
        QCOMPARE(hubResets, broken ? 1 : 0);
    }

    // A start while a job runs is refused (one log line) and changes nothing.
    void startRefusedWhileRunning()
    {
        write(working + "a.png", "a");
        engine->contentExportStart(working, stick, false);
        TestRoot::captureWarnings();
        TestRoot::clearCapturedWarnings();
        engine->contentUpdateStart(AppPaths.usbRoot() + "other/", working + "elsewhere/");
        engine->contentResetStart(working, 1);
        QCOMPARE(TestRoot::capturedWarnings().filter("refused: a job is running").size(), 2);
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_CONTENT_EXPORT));
        runJob();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_CONTENT_EXPORT_SUCCESS));
        QCOMPARE(read(stick + "a.png"), QByteArray("a"));
        QVERIFY(!QFile::exists(stick + "import.ini")); // the export's own choice held
        // Once it ended, a start is taken again.
        engine->contentUpdateStart(stick, working + "again/", false);
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_CONTENT_UPDATE));
    }

    // Only folders with an "import.ini" come in, only their listed files
    // with a valid passcode; the outcome lists say what happened.
    void securedUpdate()
    {
        write(stick + "top.png", "top"); // no "import.ini" at the top
        const QString sub = stick + "sub/";
        write(sub + "good.png", pattern(1500));
        write(sub + "deep/inner.png", pattern(100));
        write(sub + "bad.png", "tampered");
        write(sub + "upper.png", "upper");
        write(sub + "files.ini", "[x.png]\nModified=false\n");
        writeImportIni(sub, {{"good.png", contentPasscode(sub + "good.png")},
                             {"deep\\inner.png", contentPasscode(sub + "deep/inner.png")},
                             {"bad.png", contentPasscode(working + "nothing")},
                             {"upper.png", contentPasscode(sub + "upper.png").toUpper()},
                             {"files.ini", contentPasscode(sub + "files.ini")},
                             {"gone1.png", "0123456789abcdef0123456789abcdef"},
                             {"gone2.png", "0123456789abcdef0123456789abcdef"}});
        write(working + "sub/good.png", "old");
        engine->contentUpdateStart(stick, working);
        runJob();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_IMPORTING_SUCCESS));
        QCOMPARE(read(working + "sub/good.png"), pattern(1500));
        QCOMPARE(read(working + "sub/deep/inner.png"), pattern(100));
        QVERIFY(!QFile::exists(working + "top.png"));
        QVERIFY(!QFile::exists(working + "sub/bad.png"));
        QVERIFY(!QFile::exists(working + "sub/upper.png"));
        QCOMPARE(engine->successPaths(), QStringList({"Copying " + sub, " - deep/inner.png", " - good.png"}));
        QCOMPARE(engine->emptyPaths(), QStringList({"Missing " + sub, " - gone1.png", " - gone2.png"}));
        QCOMPARE(engine->failedPaths(), QStringList({"Invalid " + sub, " - bad.png", " - upper.png"}));
        QVERIFY(engine->exportSuccessPaths().isEmpty());
        // The machine's "files.ini" is its own: written, never copied.
        const QMap<QString, QString> files = PythonIni::read(working + "sub/files.ini");
        QCOMPARE(files.value("good.png/Modified"), QString("true"));
        QCOMPARE(files.value("good.png/Version"), QString("1"));
        QCOMPARE(files.value("General/Modified"), QString("true"));
        QCOMPARE(files.value("General/Version"), QString("1"));
        QVERIFY(!files.contains("x.png/Modified"));
        QSettings deep(working + "sub/files.ini", QSettings::IniFormat);
        QCOMPARE(deep.value("deep/inner.png/Modified").toBool(), true);
        QVERIFY(engine->contentModifiedGeneral());
        QVERIFY(watchdogStops >= 3 && watchdogStops == watchdogStarts); // one bracket a folder
    }

    // Entries that lead out of the folder, and links on the stick, bring nothing.
    void hostileEntriesCopyNothingOutside()
    {
        write(TestRoot::root() + "/secret.txt", "secret");
        write(stick + "x", "evil");
        write(stick + "a/b/x", "evil");
        QVERIFY(QFile::link(TestRoot::root() + "/secret.txt", stick + "link.txt"));
        QVERIFY(QDir().mkpath(TestRoot::root() + "/elsewhere"));
        QVERIFY(QFile::link(TestRoot::root() + "/elsewhere", stick + "dirlink"));
        write(TestRoot::root() + "/elsewhere/y", "far");
        writeImportIni(stick, {{"..\\..\\etc\\x", contentPasscode(stick + "x")},
                               {"\\etc\\x", contentPasscode(stick + "x")},
                               {"a\\..\\..\\x", contentPasscode(stick + "x")},
                               {"link.txt", contentPasscode(TestRoot::root() + "/secret.txt")},
                               {"dirlink\\y", contentPasscode(TestRoot::root() + "/elsewhere/y")}});
        writeImportIni(stick + "dirlink/", {{"y", contentPasscode(TestRoot::root() + "/elsewhere/y")}});
        // A machine folder that is a link to elsewhere takes nothing either.
        write(stick + "linked/z.png", "z");
        const QString to = AppPaths.nvmRootFolder() + "a/b/";
        QVERIFY(QDir().mkpath(to));
        QVERIFY(QDir().mkpath(TestRoot::root() + "/outside"));
        QVERIFY(QFile::link(TestRoot::root() + "/outside", to + "linked"));
        {
            QSettings ini(stick + "import.ini", QSettings::IniFormat);
            ini.setValue("linked\\z.png/passcode", contentPasscode(stick + "linked/z.png"));
        }
        engine->contentUpdateStart(stick, to);
        runJob();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_IMPORTING_SUCCESS));
        QProcess find;
        find.start("find", {TestRoot::root(), "-name", "x", "-o", "-name", "link.txt", "-o", "-name", "y", "-o", "-name", "z.png"});
        QVERIFY(find.waitForFinished());
        QStringList found = QString::fromUtf8(find.readAllStandardOutput()).split('\n', QString::SkipEmptyParts);
        found.sort();
        QCOMPARE(found, QStringList({TestRoot::root() + "/elsewhere/y", stick + "a/b/x", stick + "link.txt", stick + "linked/z.png",
                              stick + "x"}));
        // Refused before anything is looked at: no outcome entry either.
        QVERIFY(engine->successPaths().isEmpty());
        QVERIFY(engine->emptyPaths().isEmpty());
        QVERIFY(engine->failedPaths().isEmpty());
    }

    // Without authentication every plain file comes in but the machine's own.
    void unsecuredUpdate()
    {
        write(stick + "files.ini", "[a.png]\nModified=false\n");
        write(stick + "MachineSettings_ServiceInfo.ini", "[General]\nHours=5\n");
        write(stick + "a.png", "a");
        engine->contentUpdateStart(stick, working, false);
        runJob();
        QCOMPARE(filesBelow(working), QStringList({"a.png", "files.ini"}));
        QCOMPARE(engine->successPaths(), QStringList({"Copying " + stick, " - a.png"}));
        QCOMPARE(PythonIni::read(working + "files.ini").value("a.png/Modified"), QString("true"));
        // The import of a recipe package authenticates all the same: an
        // unsigned file stays on the stick.
        write(stick + "b.png", "b");
        engine->contentImportUpdateStart(stick, working + "second/");
        runJob();
        QVERIFY(!QFile::exists(working + "second/b.png"));
    }

    // An imported settings file carries version -1 where it had versions.
    void clearSettingsVersion()
    {
        write(working + "s.ini", "[General]\nVersion=7\n[Latte]\nGeneral\\ProductVersion=3\nGeneral\\Name=Latte\n"
                                 "[Mocha]\nGeneral\\ProductVersion=4\n[Plain]\nValue=1\n");
        write(working + "s.txt", "Version=7\n");
        engine->clearSettingsVersion(working + "s.ini");
        engine->clearSettingsVersion(working + "s.txt");
        const QMap<QString, QString> ini = PythonIni::read(working + "s.ini");
        QCOMPARE(ini.value("General/Version"), QString("-1"));
        QCOMPARE(ini.value("Latte/General\\ProductVersion"), QString("-1"));
        QCOMPARE(ini.value("Latte/General\\Name"), QString("Latte"));
        QCOMPARE(ini.value("Mocha/General\\ProductVersion"), QString("-1"));
        QCOMPARE(ini.value("Plain/Value"), QString("1"));
        QVERIFY(!ini.contains("Plain/General\\ProductVersion"));
        QCOMPARE(read(working + "s.txt"), QByteArray("Version=7\n"));
    }

    // Export with passcodes, then a secured update into a fresh tree: the same files.
    void exportRoundTrip()
    {
        write(working + "a.png", pattern(1500));
        write(working + "b c.png", pattern(3000));
        write(working + "sub/c.mp4", pattern(100));
        write(working + "sub/deeper/d.png", "");
        write(working + "sub/import.ini", "[c.mp4]\npasscode=stale\n"); // never exported
        QVERIFY(QDir().mkpath(working + "empty"));
        write(stick + "sub/import.ini", "[old.png]\npasscode=0123456789abcdef0123456789abcdef\n");
        engine->contentExportStart(working, stick);
        runJob();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_CONTENT_EXPORT_SUCCESS));
        QCOMPARE(filesBelow(stick), QStringList({"a.png", "b c.png", "import.ini", "sub/c.mp4",
                                                  "sub/deeper/d.png", "sub/deeper/import.ini", "sub/import.ini"}));
        QSettings subIni(stick + "sub/import.ini", QSettings::IniFormat);
        QCOMPARE(subIni.childGroups(), QStringList({"c.mp4"})); // replaced, not merged
        QCOMPARE(subIni.value("c.mp4/passcode").toByteArray(), contentPasscode(working + "sub/c.mp4"));
        QCOMPARE(engine->exportSuccessPaths(),
                 QStringList({"Copying " + stick + "empty", "Copying " + stick + "sub/deeper", " - d.png",
                              "Copying " + stick + "sub", " - c.mp4", "Copying " + stick.chopped(1), " - a.png",
                              " - b c.png"}));

        const QString fresh = AppPaths.nvmRootFolder() + "fresh/";
        QVERIFY(QDir(working + "empty").removeRecursively()); // an empty folder carries no "import.ini"
        engine->reset();
        engine->contentUpdateStart(stick, fresh);
        runJob();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_IMPORTING_SUCCESS));
        QVERIFY(engine->failedPaths().isEmpty());
        QVERIFY(engine->emptyPaths().isEmpty());
        QProcess diff;
        diff.start("diff", {"-r", "-x", "files.ini", "-x", "import.ini", working, fresh});
        QVERIFY(diff.waitForFinished());
        QCOMPARE(QString::fromUtf8(diff.readAllStandardOutput() + diff.readAllStandardError()), QString());
        QCOMPARE(diff.exitCode(), 0);

        // Without security no passcodes are written.
        const QString plain = AppPaths.usbRoot() + "Configurations/plain/";
        engine->contentExportStart(working, plain, false);
        runJob();
        QVERIFY(!filesBelow(plain).join(' ').contains("import.ini"));
    }

    // A folder exported onto itself (the local configuration folder without
    // a configuration name is the working folder) is refused: the failure
    // at once, the files as they were.
    void exportOntoItselfRefused_data()
    {
        QTest::addColumn<QString>("to");
        QTest::newRow("same") << "";
        QTest::newRow("no closing slash") << "nc";
        QTest::newRow("dot step") << "./";
    }
    void exportOntoItselfRefused()
    {
        QFETCH(QString, to);
        write(working + "a.png", pattern(1500));
        const QString target = to == "nc" ? working.chopped(1) : working + to;
        engine->contentExportStart(working, target, true);
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_CONTENT_EXPORT_FAIL));
        runJob();
        QCOMPARE(filesBelow(working), QStringList({"a.png"}));
        QCOMPARE(read(working + "a.png"), pattern(1500));
        engine->reset();
    }

    // One file from the stick into a machine folder: no passcode, marked as
    // added in the folder's "files.ini" when it has one.
    void singleFileAddition()
    {
        const QString from = AppPaths.usbMount() + "pictures/";
        write(from + "new.png", "new");
        write(working + "files.ini", "[shipped.png]\nModified=false\n");
        engine->contentAddFileCreateStart("new.png", from, working);
        QCOMPARE(engine->fileAdded(), QStringList({"pictures/new.png"}));
        runJob();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_CONTENT_EXPORT_SUCCESS));
        QCOMPARE(read(working + "new.png"), QByteArray("new"));
        QVERIFY(!QFile::exists(working + "import.ini"));
        QCOMPARE(engine->exportSuccessPaths(), QStringList({working + "new.png"}));
        const QMap<QString, QString> files = PythonIni::read(working + "files.ini");
        QCOMPARE(files.value("new.png/Modified"), QString("true"));
        QCOMPARE(files.value("shipped.png/Modified"), QString("false"));
        runJob(1);
        // Into a folder without "files.ini": one is made, and the addition
        // can be reset.
        const QString bare = AppPaths.nvmRootFolder() + "bare/";
        QVERIFY(QDir().mkpath(bare));
        QVERIFY(!engine->contentModified(bare));
        engine->contentAddFileCreateStart("new.png", from, bare);
        runJob();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_CONTENT_EXPORT_SUCCESS));
        QCOMPARE(PythonIni::read(bare + "files.ini").value("new.png/Modified"), QString("true"));
        QVERIFY(engine->contentModified(bare));
        runJob(1);
        // A file absent from the stick: nothing to add.
        engine->contentAddFileCreateStart("absent.png", from, working);
        runJob();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_CONTENT_NO_FILES));
    }

    // A chosen name that is not one plain component, or a symbolic link on
    // the stick, is refused before any copy: the job fails at once and the
    // machine folder gets nothing.
    void additionNameRefused_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("from");
        QTest::newRow("parent step") << "../secret.png" << "pictures/";
        QTest::newRow("sub-folder") << "sub/new.png" << "pictures/";
        QTest::newRow("file link") << "link.png" << "pictures/";
        QTest::newRow("folder link") << "" << "linkedfolder/";
        QTest::newRow("folder dot-dot") << "" << "pictures/..";
    }
    void additionNameRefused()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, from);
        const QString stick = AppPaths.usbMount();
        write(stick + "secret.png", "secret");
        write(stick + "pictures/sub/new.png", "new");
        QFile::remove(stick + "pictures/link.png");
        QVERIFY(QFile::link(stick + "secret.png", stick + "pictures/link.png"));
        QFile::remove(stick + "linkedfolder");
        QVERIFY(QFile::link(stick + "pictures", stick + "linkedfolder"));
        QDir(working).removeRecursively();
        QDir().mkpath(working);
        engine->contentAddFileCreateStart(fileName, stick + from, working + "added/");
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_CONTENT_EXPORT_FAIL));
        runJob();
        QCOMPARE(filesBelow(working), QStringList());
        engine->reset();
    }

    // A stick pulled during an update (the stick stand-in, pulled as the
    // second folder begins): the job fails, its lists say how far it came,
    // and the machine keeps every file it had.
    void stickPulledMidUpdate()
    {
        QVERIFY(QDir(AppPaths.usbMount()).removeRecursively());
        const QString staging = TestRoot::root() + "/staging/";
        const QString cfg = "app/Configurations/cfg/";
        for (const QString &folder : {QString("a/"), QString("b/"), QString()}) {
            write(staging + cfg + folder + "f.png", pattern(2000));
            writeImportIni(staging + cfg + folder, {{"f.png", contentPasscode(staging + cfg + folder + "f.png")}});
            write(working + folder + "f.png", "machine's own");
            write(working + folder + "keep.png", "kept");
        }
        StickFixture sticks;
        QVERIFY(!sticks.insert(staging).isEmpty());
        const QString onStick = sticks.onStick(cfg);
        QCOMPARE(read(onStick + "a/f.png"), pattern(2000));
        engine->services.stopWatchDawg = [&] {
            if (++watchdogStops == 2)
                QVERIFY(sticks.pull());
        };
        engine->contentUpdateStart(onStick, working);
        runJob();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_CONTENT_FAIL_USB));
        QCOMPARE(engine->successPaths(), QStringList({"Copying " + onStick + "a/", " - f.png"}));
        QCOMPARE(read(working + "a/f.png"), pattern(2000));
        QCOMPARE(read(working + "b/f.png"), QByteArray("machine's own"));
        QCOMPARE(read(working + "f.png"), QByteArray("machine's own"));
        QCOMPARE(filesBelow(working), QStringList({"a/f.png", "a/files.ini", "a/keep.png", "b/f.png", "b/keep.png",
                                                    "f.png", "keep.png"}));
        // The failure shows for one tick; a stick put in afterwards clears
        // the lists and the state before the stick is reported on.
        QSignalSpy created(engine, &ImportExport_c::deviceCreated);
        QStringList seenAtReport;
        connect(engine, &ImportExport_c::deviceCreated, this,
                [&] { seenAtReport = engine->successPaths() << QString::number(engine->getState()); });
        QVERIFY(!sticks.insert().isEmpty());
        USBStick.onDeviceCreated(QUrl::fromLocalFile(AppPaths.usbMount()));
        QCOMPARE(created.count(), 1);
        QCOMPARE(seenAtReport, QStringList({"0"}));
        QCOMPARE(TestRoot::readFile("/proc/sys/vm/drop_caches").trimmed(), QByteArray("3"));
    }

    // An export to the stick without one, or with the stick pulled as the
    // second folder begins: the job fails, and nothing is made below the
    // mount folder (no plain folder in the stick's place).
    void exportNeedsTheStick_data()
    {
        QTest::addColumn<int>("pullAt");
        QTest::addColumn<QString>("to");
        QTest::newRow("no stick, configuration") << 0 << "app/Configurations/cfg/Images/";
        QTest::newRow("no stick, recipe package") << 0 << "app/Recipes/Espresso_en/";
        QTest::newRow("pulled at the second folder") << 2 << "app/Configurations/cfg/Images/";
    }
    void exportNeedsTheStick()
    {
        QFETCH(int, pullAt);
        QFETCH(QString, to);
        write(working + "a.png", pattern(1500));
        write(working + "sub/b.png", pattern(700));
        write(working + "sub2/c.png", pattern(300));
        const QString mount = AppPaths.usbMount();
        QVERIFY(QDir(mount).removeRecursively());
        g_present = pullAt != 0;
        if (pullAt) {
            QVERIFY(QDir().mkpath(mount));
            engine->services.stopWatchDawg = [&] {
                if (++watchdogStops == pullAt) {
                    g_present = false;
                    QDir(mount).removeRecursively();
                }
            };
        }
        QSignalSpy states(engine, &ImportExport_c::sig_StateChange);
        engine->contentExportStart(working, mount + to);
        runJob();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_CONTENT_EXPORT_FAIL));
        QVERIFY(!QFileInfo::exists(mount));
        runJob(1);
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_WAIT));
    }

    // A failed export to the stick (here a folder in the way of one file,
    // as a full stick refuses a write) takes away what it wrote: no copies,
    // no "import.ini" left behind; what was there before stays.
    void failedExportLeavesNothing()
    {
        write(working + "a.png", pattern(1500));
        write(working + "b.png", pattern(700));
        write(working + "sub/c.png", pattern(300));
        write(stick + "old.txt", "earlier");
        QVERIFY(QDir().mkpath(stick + "b.png/"));
        engine->contentExportStart(working, stick);
        runJob();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_CONTENT_EXPORT_FAIL));
        QCOMPARE(filesBelow(stick), QStringList({"old.txt"}));
        QVERIFY(!QFileInfo::exists(stick + "sub"));
        QVERIFY(QFileInfo(stick + "b.png").isDir());
    }

    // A flush of the destination's medium that fails fails each job that
    // copies (its copies are not known to be there): an update and an
    // addition into the machine, an export and a USB copy onto the stick;
    // the export takes away what it wrote.
    void failedFlushFailsTheJob_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("outcome");
        QTest::newRow("content update") << "update" << int(ImportExport_c::STATE_IMPORTING_FAIL);
        QTest::newRow("addition") << "add" << int(ImportExport_c::STATE_CONTENT_EXPORT_FAIL);
        QTest::newRow("content export") << "export" << int(ImportExport_c::STATE_CONTENT_EXPORT_FAIL);
        QTest::newRow("USB copy") << "copy" << int(ImportExport_c::STATE_EXPORTING_FAIL);
    }
    void failedFlushFailsTheJob()
    {
        QFETCH(QString, job);
        QFETCH(int, outcome);
        write(stick + "a.png", "a");
        write(working + "b.png", "b");
        write(stick + "old.txt", "earlier");
        int flushes = 0;
        StickWrites_c::setSyncerForTesting([&flushes](int) {
            ++flushes;
            errno = EIO;
            return -1;
        });
        if (job == "update") {
            engine->contentUpdateStart(stick, working, false);
            runJob();
        } else if (job == "add") {
            engine->contentAddFileCreateStart("a.png", stick, working);
            runJob();
        } else if (job == "export") {
            engine->contentExportStart(working, stick, false);
            runJob();
        } else {
            engine->exportDir(working, stick);
            for (int i = 0; i < 200 && engine->getState() == ImportExport_c::STATE_EXPORTING; ++i)
                engine->slotTimeEventUpdate();
        }
        StickWrites_c::setSyncerForTesting({});
        QCOMPARE(int(engine->getState()), outcome);
        QVERIFY(flushes > 0);
        if (job == "export")
            QCOMPARE(filesBelow(stick), QStringList({"a.png", "old.txt"}));
    }

    // A content update whose stick is not there, or is pulled between the
    // categories, ends in the stick failure (not in a success over a
    // missing folder) and changes nothing.
    void updateNeedsTheStick()
    {
        write(working + "f.png", "machine's own");
        QVERIFY(QDir(AppPaths.usbMount()).removeRecursively());
        g_present = false;
        engine->contentUpdateStart(stick, working);
        runJob();
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_CONTENT_FAIL_USB));
        QCOMPARE(filesBelow(working), QStringList({"f.png"}));
        QVERIFY(engine->successPaths().isEmpty());
        QVERIFY(!QFileInfo::exists(AppPaths.usbMount()));
    }

    // A reset removes what was added, keeps what was shipped or is in use.
    void contentReset()
    {
        const QString bg = working + "backgrounds/";
        write(bg + "shipped.png", "s");
        write(bg + "current.png", "c");
        write(bg + "added.png", "a");
        write(bg + "files.ini", "[General]\nModified=true\nVersion=1\n[shipped.png]\nModified=false\n"
                                "[current.png]\nModified=true\n[added.png]\nModified=true\n[gone.png]\nModified=true\n");
        write(working + "other/only.png", "o");
        write(working + "other/files.ini", "[only.png]\nModified=true\n");
        quint8 askedType = 0;
        engine->services.namesInUse = [&askedType](quint8 type) {
            askedType = type;
            return QStringList({"current.png"});
        };
        int validated = 0;
        engine->services.validateCustomizations = [&validated] { ++validated; };
        QVERIFY(engine->contentModified(working, ImportExport_c::RESET_TYPE_BACKGROUNDS));
        engine->contentResetStart(working, ImportExport_c::RESET_TYPE_BACKGROUNDS);
        QCOMPARE(askedType, quint8(ImportExport_c::RESET_TYPE_BACKGROUNDS));
        runJob(1);
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_RESET_SUCCESS));
        QCOMPARE(filesBelow(working), QStringList({"backgrounds/current.png", "backgrounds/files.ini",
                                                    "backgrounds/shipped.png"}));
        QVERIFY(!QDir(working + "other").exists()); // every file gone, the folder too
        QCOMPARE(engine->emptyPaths(),
                 QStringList({"Not Deleted(Unmodified(U) or Current/Modified(C/M) Files) " + bg, " - current.png(C/M)",
                              " - shipped.png(U)"}));
        QCOMPARE(engine->successPaths(), QStringList({"Removing " + bg, " - added.png", "Removing " + working + "other/",
                                                      " - only.png"}));
        QVERIFY(engine->failedPaths().isEmpty());
        const QMap<QString, QString> files = PythonIni::read(bg + "files.ini");
        QCOMPARE(files.value("General/Modified"), QString("false"));
        QVERIFY(!files.contains("added.png/Modified") && !files.contains("gone.png/Modified"));
        QCOMPARE(validated, 1);
        // Only the file in use is added now: nothing for a reset to take.
        QVERIFY(!engine->contentModified(working, ImportExport_c::RESET_TYPE_BACKGROUNDS));
        QVERIFY(engine->contentModified(working, ImportExport_c::RESET_TYPE_NA));
    }

    // A file that cannot be deleted ends the reset there.
    void resetStopsAtUndeletable()
    {
        write(working + "a/first.png", "1");
        write(working + "a/stuck.png/inside", "a folder where a file should be");
        write(working + "a/z.png", "z");
        write(working + "a/files.ini", "[..]\nModified=true\n[first.png]\nModified=true\n[stuck.png]\nModified=true\n[z.png]\nModified=true\n");
        write(working + "b/later.png", "l");
        write(working + "b/files.ini", "[later.png]\nModified=true\n");
        engine->contentResetStart(working);
        runJob(1);
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_RESET_FAIL));
        QCOMPARE(engine->failedPaths(), QStringList({"Error Removing " + working + "a/", " - stuck.png"}));
        QVERIFY(!QFile::exists(working + "a/first.png"));
        QVERIFY(QFile::exists(working + "a/z.png"));
        QVERIFY(QFile::exists(working + "b/later.png"));
        QVERIFY(QDir(working).exists()); // ".." names nothing to delete
    }

    void resetScreenshots()
    {
        const QString shots = AppPaths.screenShotsWorkingGet(false);
        write(shots + "one.png", "1");
        write(shots + "two.png", "2");
        write(shots + "files.ini", "[one.png]\nModified=false\n");
        QVERIFY(!engine->contentModified(shots, ImportExport_c::RESET_TYPE_SCREENSHOTS)); // nothing marked yet
        engine->contentResetStart(shots, ImportExport_c::RESET_TYPE_SCREENSHOTS);
        runJob(1);
        QCOMPARE(engine->getState(), quint16(ImportExport_c::STATE_RESET_SUCCESS));
        QVERIFY(!QDir(shots).exists());
    }

    // Configuration names come from the screens: one plain name, and a
    // configuration root.
    void configurations()
    {
        const QString local = AppPaths.localConfigurationsFolder();
        write(local + "one/a.png", "a");
        write(local + "two/b.png", "b");
        write(TestRoot::root() + "/opt/Quelm/nvm/keep.png", "k");
        QString customerDefault = "one";
        engine->services.customerDefaultConfig = [&] { return customerDefault; };
        engine->services.setCustomerDefaultConfig = [&](const QString &name) { customerDefault = name; };

        for (const QString &bad : {QString(), QString(".."), QString("../.."), QString("one/..")})
            engine->deleteConfiguration(local, bad);
        engine->deleteConfiguration(AppPaths.nvmRootFolder(), "Configurations");
        QVERIFY(QDir(local + "one").exists() && QDir(local + "two").exists());
        QVERIFY(QFile::exists(TestRoot::root() + "/opt/Quelm/nvm/keep.png"));

        engine->setDescriptionText("one", "Summer menu", true);
        QCOMPARE(read(local + "one/description.txt"), QByteArray("Summer menu"));
        engine->setDescriptionText("../../../x", "no", true);
        engine->setDescriptionText("missing", "no", true);
        QVERIFY(!QFile::exists(local + "missing/description.txt"));
        QVERIFY(filesBelow(TestRoot::root()).filter("description.txt").size() == 1);

        // The stick's copy of the customer default is not the local one.
        write(AppPaths.usbConfigurationsFolder(false) + "one/a.png", "a");
        engine->deleteConfiguration(AppPaths.usbConfigurationsFolder(false), "one");
        QCOMPARE(customerDefault, QString("one"));
        QVERIFY(engine->hasUsbConfigurationsFolder()); // "cfg" is still there

        engine->deleteConfiguration(local, "one");
        QCOMPARE(customerDefault, QString());
        QVERIFY(QDir(local + "two").exists());
        QVERIFY(engine->hasLocalConfigurationsFolder());
        engine->deleteConfiguration("file://" + local, "two"); // the last one takes the folder along
        QVERIFY(!QDir(local).exists());
        QVERIFY(!engine->hasLocalConfigurationsFolder());

        g_present = false;
        QVERIFY(!engine->hasUsbConfigurationsFolder());
    }

    // ---- reports

    void databaseCopyName_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("copy");
        QTest::newRow("test log") << "TestLog_db.sqlite" << "TestLog_db_DV00123456.sqlite";
        QTest::newRow("statistics") << "DrinkMetricsDatabase.sqlite" << "DrinkMetricsDatabase_DV00123456.sqlite";
        QTest::newRow("event log") << "Dravel_db.sqlite" << "Dravel_db_DV00123456.sqlite";
        QTest::newRow("care log") << "CareLog_db.sqlite" << "CareLog_db_DV00123456.sqlite";
    }
    void databaseCopyName()
    {
        QFETCH(QString, source);
        QFETCH(QString, copy);
        QCOMPARE(ImportExport_c::databaseCopyName(source, "DV00123456"), copy);
    }

    // Onto the stick twice: one header, both runs' rows, an inactive report
    // left out, the database copy replaced. Without a stick nothing is
    // written; a stick pulled mid-export leaves the earlier files as they
    // were; into the NVM no stick is needed.
    void exportReports()
    {
        const QString source = AppPaths.databaseWorkingGet(false);
        const QString reports = AppPaths.usbRoot() + "Reports/";
        const QString nvmReports = AppPaths.nvmRootFolder() + "Reports/";
        int copies = 0;
        engine->addReport({"A.csv", [] { return QString("Unit, Day"); },
                           [&](const QString &b, const QString &e) { write(source + "A.csv", "a," + b.toUtf8() + "," + e.toUtf8() + "\n"); }});
        engine->addReport({"B.csv", [] { return QString("Unit, Rows"); },
                           [&](const QString &, const QString &) { write(source + "B.csv", "b,1\nb,2\n"); }});
        engine->addReport({"C.csv", [] { return QString("Unit, Clean"); },
                           [&](const QString &, const QString &) { write(source + "C.csv", "c\n"); }},
                          [] { return false; });
        engine->addDatabaseExport({"X_db.sqlite", [&](const QString &target) {
                                       QFile f(target);
                                       return f.open(QIODevice::WriteOnly) && f.write("copy " + QByteArray::number(++copies)) > 0;
                                   }});
        const QStringList days[] = {{"2024-03-01", "2024-03-02"}, {"2024-03-03", "2024-03-04"}};
        for (const QStringList &d : days) {
            engine->generateReports(d.at(0), d.at(1));
            QVERIFY(engine->exportReports("file://" + source, "file://" + reports));
        }
        QCOMPARE(read(reports + "A.csv"), QByteArray("Unit, Day\na,2024-03-01,2024-03-02\na,2024-03-03,2024-03-04\n"));
        QCOMPARE(read(reports + "B.csv"), QByteArray("Unit, Rows\nb,1\nb,2\nb,1\nb,2\n"));
        QVERIFY(!QFile::exists(reports + "C.csv"));
        QVERIFY(!QFile::exists(source + "C.csv"));
        const QStringList dbCopies = QDir(reports).entryList({"X_db_*.sqlite"}, QDir::Files);
        QCOMPARE(dbCopies.size(), 1);
        QCOMPARE(read(reports + dbCopies.first()), QByteArray("copy 2"));

        // No stick: false, nothing made.
        g_present = false;
        QVERIFY(!engine->exportReports("file://" + source, "file://" + AppPaths.usbRoot() + "Other/"));
        QVERIFY(!QFile::exists(AppPaths.usbRoot() + "Other"));
        QCOMPARE(copies, 2);

        // Pulled during the first append: false, the earlier files intact.
        g_present = true;
        const QByteArray a = read(reports + "A.csv");
        const QByteArray b = read(reports + "B.csv");
        USB_IO_c::setBlockWriterForTesting([](QIODevice &, const char *, qint64) -> qint64 {
            g_present = false;
            return -1;
        });
        engine->generateReports("2024-03-05", "2024-03-06");
        const bool pulled = engine->exportReports("file://" + source, "file://" + reports);
        USB_IO_c::setBlockWriterForTesting(nullptr);
        QVERIFY(!pulled);
        QCOMPARE(read(reports + "A.csv"), a);
        QCOMPARE(read(reports + "B.csv"), b);
        QCOMPARE(read(reports + dbCopies.first()), QByteArray("copy 2"));

        // Into the NVM without a stick.
        QVERIFY(!g_present);
        QVERIFY(engine->exportReports(source, nvmReports));
        QCOMPARE(read(nvmReports + "A.csv"), QByteArray("Unit, Day\na,2024-03-05,2024-03-06\n"));
        QCOMPARE(read(nvmReports + dbCopies.first()), QByteArray("copy 3"));
    }

    // A nearly full stick (a byte budget for the writes below the stick):
    // each report reaches it whole or not at all (no empty or half file, no
    // ".part" left), the result says failed and names what is missing, a
    // report that was there stays as it was, and the report built empty
    // does not stay in the working folder.
    void reportsOnAFullStick()
    {
        const QString source = AppPaths.databaseWorkingGet(false);
        const QString reports = AppPaths.usbRoot() + "Reports/";
        engine->addReport({"A.csv", [] { return QString("Unit, Day"); },
                           [&](const QString &b, const QString &e) { write(source + "A.csv", "a," + b.toUtf8() + "," + e.toUtf8() + "\n"); }});
        engine->addReport({"B.csv", [] { return QString("Unit, Rows"); },
                           [&](const QString &, const QString &) { write(source + "B.csv", "b,1\nb,2\n"); }});
        engine->addReport({"E.csv", [] { return QString("Unit, Empty"); },
                           [&](const QString &, const QString &) { write(source + "E.csv", ""); }});
        qint64 budget = 40;
        USB_IO_c::setBlockWriterForTesting([&](QIODevice &out, const char *data, qint64 size) -> qint64 {
            if (static_cast<QFile &>(out).fileName().startsWith(reports)) {
                if (size > budget)
                    return -1;
                budget -= size;
            }
            return out.write(data, size);
        });
        QSignalSpy named(engine, &ImportExport_c::sig_reportsNotExportedChanged);
        engine->generateReports("2024-03-01", "2024-03-02");
        const bool full = engine->exportReports("file://" + source, "file://" + reports);
        QVERIFY(!full);
        QCOMPARE(QDir(reports).entryList(QDir::Files | QDir::Hidden), QStringList{"A.csv"});
        QCOMPARE(read(reports + "A.csv"), QByteArray("Unit, Day\na,2024-03-01,2024-03-02\n"));
        QVERIFY(!QFile::exists(source + "E.csv"));
        QCOMPARE(named.count(), 1);
        QCOMPARE(engine->reportsNotExported(), (QStringList{"B.csv", "E.csv"}));
        QVERIFY(QFile::exists(source + "B.csv"));

        // Room again: all three; then none: the reports as they were.
        budget = 1 << 20;
        engine->generateReports("2024-03-03", "2024-03-04");
        QVERIFY(engine->exportReports("file://" + source, "file://" + reports));
        QCOMPARE(engine->reportsNotExported(), QStringList());
        QCOMPARE(read(reports + "A.csv"), QByteArray("Unit, Day\na,2024-03-01,2024-03-02\na,2024-03-03,2024-03-04\n"));
        QCOMPARE(read(reports + "B.csv"), QByteArray("Unit, Rows\nb,1\nb,2\n"));
        QCOMPARE(read(reports + "E.csv"), QByteArray("Unit, Empty\n"));
        budget = 0;
        engine->generateReports("2024-03-05", "2024-03-06");
        QVERIFY(!engine->exportReports("file://" + source, "file://" + reports));
        USB_IO_c::setBlockWriterForTesting(nullptr);
        QCOMPARE(engine->reportsNotExported(), (QStringList{"A.csv", "B.csv", "E.csv"}));
        QCOMPARE(QDir(reports).entryList(QDir::Files | QDir::Hidden), (QStringList{"A.csv", "B.csv", "E.csv"}));
        QCOMPARE(read(reports + "A.csv"), QByteArray("Unit, Day\na,2024-03-01,2024-03-02\na,2024-03-03,2024-03-04\n"));
        QCOMPARE(read(reports + "B.csv"), QByteArray("Unit, Rows\nb,1\nb,2\n"));
    }
    // The screens' export with reports built on a worker: the copy waits
    // until every one is done (the caller's thread is not held meanwhile),
    // a report whose build failed is not exported (its working file is an
    // earlier range's) and is named, and an export asked for while one runs
    // is refused to that caller alone (0, no answer) without disturbing it;
    // the answer names its request.
    void reportsBuiltElsewhereAreAwaited()
    {
        g_present = true;
        const QString source = AppPaths.databaseWorkingGet(false);
        const QString reports = AppPaths.usbRoot() + "Reports/";
        ImportExport_c::BuildDone finishW;
        write(source + "F.csv", "f,earlier range\n");
        engine->addReport({"A.csv", [] { return QString("Unit, A"); },
                           [&](const QString &b, const QString &) { write(source + "A.csv", "a," + b.toUtf8() + "\n"); }});
        engine->addReport({"W.csv", [] { return QString("Unit, W"); }, {}, {},
                           [&](const QString &, const QString &, const ImportExport_c::BuildDone &done) { finishW = done; }});
        engine->addReport({"F.csv", [] { return QString("Unit, F"); }, {}, {},
                           [&](const QString &, const QString &, const ImportExport_c::BuildDone &done) {
                               QTimer::singleShot(0, engine, [done] { done(false); });
                           }});
        QSignalSpy finished(engine, &ImportExport_c::reportExportFinished);
        const int first = engine->startReportExport("2024-03-01", "2024-03-01", "file://" + source, "file://" + reports);
        QVERIFY(first > 0);
        QVERIFY(finishW);
        // The event loop runs; the failed build comes back, W is still away.
        bool ticked = false;
        QTimer::singleShot(0, engine, [&] { ticked = true; });
        QTRY_VERIFY(ticked);
        QCOMPARE(finished.count(), 0);
        QVERIFY(!QFile::exists(reports + "A.csv"));
        QCOMPARE(engine->startReportExport("2024-03-02", "2024-03-02", "file://" + source, "file://" + reports), 0);
        QCOMPARE(finished.count(), 0);
        write(source + "W.csv", "w,2024-03-01\n");
        finishW(true);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0), (QVariantList{first, false}));
        QCOMPARE(engine->reportsNotExported(), QStringList{"F.csv"});
        QCOMPARE(read(reports + "A.csv"), QByteArray("Unit, A\na,2024-03-01\n"));
        QCOMPARE(read(reports + "W.csv"), QByteArray("Unit, W\nw,2024-03-01\n"));
        QVERIFY(!QFile::exists(reports + "F.csv"));

    }
    // Reports built at once: the answer still comes after the request has
    // returned its number (a caller keeps the number, then takes its answer),
    // and each request has a number of its own.
    void exportAnsweredAfterTheRequestReturns()
    {
        g_present = true;
        const QString source = AppPaths.databaseWorkingGet(false);
        engine->addReport({"X.csv", [] { return QString("Unit, X"); }, {}, {},
                           [&](const QString &b, const QString &, const ImportExport_c::BuildDone &done) {
                               write(source + "X.csv", "x," + b.toUtf8() + "\n");
                               done(true);
                           }});
        QSignalSpy finished(engine, &ImportExport_c::reportExportFinished);
        const QString reports = "file://" + AppPaths.usbRoot() + "Reports/";
        const int first = engine->startReportExport("2024-03-01", "2024-03-01", "file://" + source, reports);
        QVERIFY(first > 0);
        QCOMPARE(finished.count(), 0);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0), (QVariantList{first, true}));
        const int second = engine->startReportExport("2024-03-02", "2024-03-02", "file://" + source, reports);
        QVERIFY(second > 0 && second != first);
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(finished.at(1), (QVariantList{second, true}));
        QCOMPARE(read(AppPaths.usbRoot() + "Reports/X.csv"), QByteArray("Unit, X\nx,2024-03-01\nx,2024-03-02\n"));
    }
    // The console's form: no date is today for both; one date leaves the end empty.
    void reportsToNvmCommand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("range");
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        QTest::newRow("none") << "" << today + "," + today;
        QTest::newRow("blank") << "  \n" << today + "," + today;
        QTest::newRow("one") << " 2024-03-01" << "2024-03-01,";
        QTest::newRow("two") << " 2024-03-01   2024-03-05\n" << "2024-03-01,2024-03-05";
    }
    void reportsToNvmCommand()
    {
        QFETCH(QString, text);
        QFETCH(QString, range);
        QString built;
        const QString source = AppPaths.databaseWorkingGet(false);
        engine->addReport({"A.csv", [] { return QString("Unit"); }, [&](const QString &b, const QString &e) {
                               built = b + "," + e;
                               write(source + "A.csv", "row\n");
                           }});
        g_present = false;
        engine->reportsToNvmCommand(text);
        QCOMPARE(built, range);
        QTRY_COMPARE(read(AppPaths.nvmRootFolder() + "Reports/A.csv"), QByteArray("Unit\nrow\n"));
    }

    // The system logs into "logs/" (made when missing), replacing old copies.
    void saveCurrentLogs()
    {
        const QString logs = AppPaths.nvmRootFolder() + "logs/";
        TestRoot::writeFile("/var/log/syslog", "syslog 1");
        TestRoot::writeFile("/var/log/user.log", "user 1");
        TestRoot::writeFile("/var/log/other.log", "not a system log of the list");
        QVERIFY(!QDir(logs).exists());
        engine->saveCurrentLogs();
        QCOMPARE(QDir(logs).entryList(QDir::Files), QStringList({"syslog", "user.log"}));
        TestRoot::writeFile("/var/log/syslog", "syslog 2");
        TestRoot::writeFile("/var/log/messages", "messages 1");
        engine->saveCurrentLogs();
        QCOMPARE(read(logs + "syslog"), QByteArray("syslog 2"));
        QCOMPARE(read(logs + "user.log"), QByteArray("user 1"));
        QCOMPARE(read(logs + "messages"), QByteArray("messages 1"));
        QCOMPARE(QDir(logs).entryList(QDir::Files), QStringList({"messages", "syslog", "user.log"}));
    }

    // A content import cut short (the program stopped after the job began,
    // some files in place): the next start says which import and what had
    // landed, in one error-log line with the event; the start after that
    // says nothing more, and an import that ends leaves nothing to report.
    void cutImportReportedAtNextStart()
    {
        EventManager.loadJSONSetupFile(QStringLiteral("://DravelEventSetup.json"), QString(), false);
        EventManager.deActivate(DRAVEL_EVENT_ID_CONTENT_IMPORT_INTERRUPTED);
        const auto errorLines = [] { return ErrorLogLines::holding(ErrorLog_c::folderPath(), "was cut short"); };
        for (const char *name : {"a.bin", "b/c.bin", "d.bin"})
            write(stick + name, pattern(64));
        engine->contentImportUpdateStart(stick, working);
        // What the copy had put in place, and a file of the program's own,
        // written on the clock the start was stamped with (the file system's
        // own may differ under a test's fake clock).
        for (const char *name : {"a.bin", "b/c.bin", "own.log"}) {
            write(working + name, QByteArray(name) == "own.log" ? QByteArray("meanwhile") : pattern(64));
            QFile f(working + name);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
        }
        delete engine; // stopped: no tick ran the job to its end
        engine = new ImportExport_c;
        engine->init(AppPaths.usbRoot());
        const QStringList lines = errorLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains("The content import from " + stick + " to " + working + " started "), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).endsWith("was cut short (the program stopped before it ended); 2 file(s) had landed: a.bin, b/c.bin"),
                 qPrintable(lines.at(0)));
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_CONTENT_IMPORT_INTERRUPTED));
        delete engine;
        engine = new ImportExport_c;
        engine->init(AppPaths.usbRoot());
        QCOMPARE(errorLines().size(), 1);
        // An import that runs to its end (here refused: no passcodes) leaves no record.
        engine->contentUpdateStart(stick, working + "to/");
        runJob();
        delete engine;
        engine = new ImportExport_c;
        engine->init(AppPaths.usbRoot());
        QCOMPARE(errorLines().size(), 1);
    }
};

DU_TEST_MAIN(TestImportExport)
#include "tst_importexport.moc"
