// The file-transfer worker's import and export by transfer type, driven
// through its two slots on a development root with the gateway's drive
// stood in by a stick ("QUELM" in the block-device listing) holding a
// fixture folder: where each type's files land, the result codes, the
// current settings an import changes, what an export leaves on the drive
// (plain, and as an archive read back with tar), one completion per job,
// and the watchdog and time limit around the service archives.
#include "AppPaths.h"
#include "CustomizeUI.h"
#include "FileTransfer.h"
#include "FileTransferWorker.h"
#include "ImportExport.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "PythonIni.h"
#include "PythonPasscode.h"
#include "StickFixture.h"
#include "TestRoot.h"
#include "USB_Manager.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QMutex>
#include <QThread>

namespace {

using FT = FileTransfer_c;

// init() puts both keys into the installation settings, and writeSigned() and writePackage() work
// out their passcodes with the same constants. A key changed in one place alone would turn the
// good rows into checksum failures.
const QByteArray CONTENT_KEY = "ABCDEFGHIJKLMNOP";
const QByteArray SOFTWARE_KEY = "0123456789abcdef";

// Result codes and types as the link carries them.
constexpr int SUCCESS = 1, FAIL_MOUNT = 2, FAIL_READ = 3, FAIL_WRITE = 4, INVALID_DATA = 7, ABORT = 8, NO_FILES = 9, CHECKSUM = 15,
              VIDEO = 58;

// Opening for writing truncates, so a second call for the same path replaces the content; the
// "altered" and "badname" layouts build on that. A failed open marks the test as failed but
// returns from this helper only, and the calling test goes on.
void writeAt(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

// A missing file and an empty one both read as an empty array, so a comparison with non-empty
// bytes also proves that the file exists.
QByteArray readAt(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below a folder (relative paths, sorted).
QStringList filesBelow(const QString &folder)
{
    // The relative path is made by cutting off as many characters as the folder name has, so the
    // folder must end in "/": below "/a/b/", the file "/a/b/c/d.ini" becomes "c/d.ini". A folder
    // that does not exist gives an empty list, the same as an empty one.
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(folder.size());
    // The iterator promises no order, so the list is sorted by character code before it is
    // compared. Expected lists must be in that order too, with upper case before lower case and
    // "import.ini" before "p.png".
    files.sort();
    return files;
}

QStringList tarMembers(const QString &archive, const QString &option = "-tf")
{
    // "-tf" lists a plain archive, and callers pass "-tzf" for a gzipped one. The exit code is not
    // looked at: if tar cannot read the file, the list is empty or short and the caller's
    // comparison fails.
    QProcess p;
    p.start("tar", {option, archive});
    p.waitForFinished(30000);
    QStringList members = QString::fromUtf8(p.readAllStandardOutput()).split('\n', QString::SkipEmptyParts);
    members.sort();
    return members;
}

// The stand-in discoverer: a video named "withaudio" has a sound track.
const char *const kFakeDiscoverer = R"(#!/bin/sh
case "$1" in
  *withaudio*) printf 'Topology:\n  container: AVI\n    audio: PCM\n    video: MJPEG\n' ;;
  *) printf 'Topology:\n  container: AVI\n    video: MJPEG\n' ;;
esac
)";

} // namespace

// Each test stages files under the fixture folder, presents them as the drive, calls a worker slot
// and looks at what landed, at the completion codes and at the schedule signals. Apart from
// makeCurrentFromTheWorkerThread(), the slots are called directly and the results are read
// straight afterwards, so a job has to be over when its slot returns.
class TestFileTransferJobs : public QObject
{
    Q_OBJECT

    QString nvm;
    QString fixture; // the drive's content, before the stick goes in
    // Created anew by init() and deleted by cleanup() for every test function and every data row,
    // like the three spies below, so neither a drive nor a recorded signal is carried into the
    // next row.
    StickFixture *sticks = nullptr;
    // Cleared before each job by import() and exportType(), so it holds the completions of the
    // latest job.
    QSignalSpy *complete = nullptr;
    // Unlike the completions, the two schedule spies are not cleared between jobs: their counts
    // cover the whole test. A test that exports and then imports, and expects one signal, thereby
    // shows that the export scheduled nothing.
    QSignalSpy *scheduleConfig = nullptr;
    QSignalSpy *scheduleSoftware = nullptr;

    QString app() const { return AppPaths.getApplicationName(); }
    void presentDrive(bool tarMode = false)
    {
        // Set on every call, also to false, because the mode lives in the FileTransfer object and
        // would otherwise stay as an earlier row left it.
        FileTransfer.setTarMode(tarMode);
        // The second argument tells the gateway's drive (true) from a customer's stick;
        // exportOntoAStick() passes false and expects the export to be refused. Files have to be
        // in the fixture folder before this call.
        QVERIFY(!sticks->insert(fixture, true).isEmpty());
    }
    QList<int> results() const
    {
        // The whole list is returned rather than the last code, so comparing it with a list of one
        // element checks two things at once: the code, and that the job completed exactly once.
        QList<int> r;
        for (const QList<QVariant> &args : *complete)
            r << args.at(0).toInt();
        return r;
    }
    void import(quint8 type, quint8 modifier = 0)
    {
        // Clearing first keeps the completion of an earlier job in the same test out of results().
        // The slot is called as a plain function and so runs in the test's own thread.
        complete->clear();
        FileTransferWorker.slot_StartFileTransferImport(type, modifier);
    }
    void exportType(quint8 type, quint8 modifier = 0)
    {
        complete->clear();
        FileTransferWorker.slot_StartFileTransferExport(type, modifier);
    }
    QString drive() const { return AppPaths.usbMount(); }
    // The software package folder on a drive: a package and its tag.
    void writePackage(const QString &base, bool goodTag)
    {
        // The tag file lies in the package folder, one level above "release", and holds the
        // passcode of the archive followed by "V1". The bad tag keeps the "V1" but has 32 zeros in
        // place of the passcode, so it fails on the value and not for want of a file.
        const QString release = base + "application5_12_3/release/";
        writeAt(release + "app_5_12_3.tar.gz", "package bytes");
        const QByteArray tag = goodTag ? pythonPasscode(release + "app_5_12_3.tar.gz", SOFTWARE_KEY) + "V1" : QByteArray(32, '0') + "V1";
        writeAt(base + "application5_12_3/.boringfile", tag);
    }
    // Runs a job that the cloud aborts once its file copy number inCopy
    // (from 0) is under way; true when the abort came.
    template <typename Job>
    bool abortDuring(Job job, int inCopy = 0)
    {
        // A progress report with nothing written marks the start of a copy, so copies - 1 is the
        // number of the one under way. With inCopy 1, the first start makes copies 1 (number 0, no
        // match), the second makes it 2 (number 1), and that file's next report calls abort(). The
        // flag keeps later reports from aborting again. If the job ends before that copy, the
        // result is false, and callers check it.
        bool asked = false;
        int copies = 0;
        const auto c = connect(&FileTransferWorker, &FileTransferWorker_c::sig_BlockCopyProgress, this, [&](qint64 written, qint64) {
            if (written == 0)
                ++copies;
            else if (!asked && copies - 1 == inCopy) {
                asked = true;
                FileTransferWorker.abort();
            }
        });
        job();
        disconnect(c);
        return asked;
    }
    // The path ends in "/", so callers append relative names directly. It points into the fixture
    // folder, that is, to what the drive will hold.
    QString stagedConfig(const QString &name) const { return fixture + app() + "/Configurations/" + name + "/"; }
    // Configuration files (full paths and contents), each with its passcode
    // in its folder's import.ini.
    void writeSigned(const QList<QPair<QString, QByteArray>> &files)
    {
        // The passcodes are worked out for all files in one call and matched to the paths by
        // position. For ".../recipes/r.ini" the entry goes to ".../recipes/import.ini" under the
        // key "r.ini/passcode". Files that share a folder share that list, and each adds its own
        // entry to it. A file changed after this call no longer matches its passcode.
        QStringList paths;
        for (const auto &f : files) {
            writeAt(f.first, f.second);
            paths << f.first;
        }
        const QList<QByteArray> codes = pythonPasscodes(paths, CONTENT_KEY);
        // Guards the access by index below: with fewer codes than paths, codes.at(i) would run
        // past the end.
        QCOMPARE(codes.size(), paths.size());
        for (int i = 0; i < paths.size(); ++i) {
            const QFileInfo fi(paths.at(i));
            QSettings ini(fi.path() + "/import.ini", QSettings::IniFormat);
            ini.setValue(fi.fileName() + "/passcode", codes.at(i));
        }
    }

private slots:
    void initTestCase()
    {
        // The drive checks compare with the USB manager's mount point; the
        // archive mode is the session record's.
        USBManager.init();
        FileTransfer.init();
    }
    void init()
    {
        // The root is emptied before anything is written to it, so each row starts without the
        // files, configurations and logs of the one before. The settings written next hold the
        // keys for the passcodes, and also a password and a service code that exportNvm() searches
        // the exported files for.
        TestRoot::clear();
        TestRoot::writeFile("/etc/quelm/installation.ini",
                            "[System]\nRootPassword=rootSecret42\n[Keypad]\nServiceCode=7777\n[SoftwarePackage]\nKeyString5_12_3="
                                + SOFTWARE_KEY + "\nKeyStringImportExport=" + CONTENT_KEY + "\n");
        // The device listing starts with one entry that has no mount point, so no drive is present
        // until a test inserts one.
        TestRoot::writeFile("/.standins/lsblk", "NAME        VENDOR   MOUNTPOINT\nmmcblk3                \n");
        const QString fake = TestRoot::root() + "/tools/gst-discoverer-1.0";
        writeAt(fake, kFakeDiscoverer);
        // The script is started as a program, so it needs the execute permission, which a newly
        // written file does not have.
        QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ImportExport_c::setDiscovererForTesting(fake, 5000);
        nvm = AppPaths.nvmRootFolder();
        fixture = TestRoot::root() + "/fixture/";
        QDir().mkpath(fixture);
        sticks = new StickFixture;
        complete = new QSignalSpy(&FileTransferWorker, &FileTransferWorker_c::sig_FT_Complete);
        scheduleConfig = new QSignalSpy(&FileTransferWorker, &FileTransferWorker_c::sig_FT_ScheduleConfig);
        scheduleSoftware = new QSignalSpy(&FileTransferWorker, &FileTransferWorker_c::sig_FT_ScheduleSoftware);
        // Back to the lowest level these tests use, since the "technician" layouts raise it and
        // the Password object outlives the test. The rows that expect a refusal below technician
        // depend on this.
        Password.setAccessLevel(Password_c::CUSTOMER);
        // Takes back the short limit that watchdogAndTimeLimit() sets, which would otherwise hold
        // for the archives of later tests.
        FileTransferWorker_c::setArchiveTimeLimitForTesting(0);
        CustomizeUI.init();
    }
    void cleanup()
    {
        delete complete;
        delete scheduleConfig;
        delete scheduleSoftware;
        delete sticks;
        sticks = nullptr;
    }

    // ---- imports

    void importSoftware_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("packageKept");
        // The three rows tell the failures apart: a package whose tag does not match is a checksum
        // error, while a package folder with nothing in it counts as no files. In both cases
        // nothing is kept.
        QTest::newRow("good tag: stored and scheduled") << "good" << SUCCESS << true;
        QTest::newRow("bad tag") << "bad" << CHECKSUM << false;
        QTest::newRow("empty package folder") << "empty" << NO_FILES << false;
    }
    void importSoftware()
    {
        QFETCH(QString, drive);
        QFETCH(int, result);
        QFETCH(bool, packageKept);
        // An earlier remote package and its result file.
        writeAt(AppPaths.AppProgramNVM() + "old.tar.gz", "old");
        // An earlier update is left waiting, so the refused rows can show that its result file is
        // removed as well and the stored result falls back to not available.
        writeAt(nvm + "remoteUpdateResult.cmd", "pending");
        if (drive == "empty")
            QDir().mkpath(fixture + "application5_12_3");
        else
            writePackage(fixture, drive == "good");
        presentDrive();
        import(FT::FILE_TRANSFER_TYPE_SOFTWARE);
        QCOMPARE(results(), QList<int>{result});
        QCOMPARE(scheduleSoftware->count(), packageKept ? 1 : 0);
        QCOMPARE(QFileInfo::exists(AppPaths.AppProgramNVM() + "app_5_12_3.tar.gz"), packageKept);
        // The earlier package goes whatever becomes of the new one: a refused import leaves the
        // machine with no package at all, not with the old one.
        QVERIFY(!QFileInfo::exists(AppPaths.AppProgramNVM() + "old.tar.gz"));
        if (!packageKept) {
            QVERIFY(!QFileInfo::exists(AppPaths.AppProgramFolderNVM()));
            QVERIFY(!QFileInfo::exists(nvm + "remoteUpdateResult.cmd"));
            QCOMPARE(int(FileTransferWorker.getRemoteSoftwareUpdateResult()), int(FileTransferWorker_c::REMOTE_SOFTWARE_RESULT_NA));
        }
    }

    void importConfigurations_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("scheduled");
        // init() sets the customer level, so these two types are refused although their files are
        // in order. The third row repeats the first at technician level and succeeds.
        QTest::newRow("logged data below technician") << 5 << "data" << INVALID_DATA << "";
        QTest::newRow("counter data below technician") << 6 << "machine" << INVALID_DATA << "";
        // Two configurations land but one signal is expected, and it names "cfgB", the second of
        // them.
        QTest::newRow("logged data as technician") << 5 << "data technician" << SUCCESS << "cfgB";
        // "cfgA" cannot be written while "cfgB" can. The job carries on to the second one, which
        // lands, but the result is the failure and nothing is scheduled.
        QTest::newRow("first of two fails") << 5 << "data technician first fails" << FAIL_READ << "";
        QTest::newRow("secured without passcodes") << 4 << "recipes unsigned" << CHECKSUM << "";
        QTest::newRow("secured with passcodes") << 4 << "recipes signed" << SUCCESS << "cfgB";
        // One altered file in "cfgA" refuses the whole job: "cfgB" is correctly signed and still
        // must not land. The passcodes therefore have to be checked for all configurations before
        // the first one is copied.
        QTest::newRow("secured, one file altered") << 32 << "recipes signed altered" << CHECKSUM << "";
        QTest::newRow("name not one plain component") << 5 << "data technician badname" << INVALID_DATA << "";
        QTest::newRow("no configuration") << 3 << "none" << NO_FILES << "";
    }
    void importConfigurations()
    {
        QFETCH(int, type);
        QFETCH(QString, layout);
        QFETCH(int, result);
        QFETCH(QString, scheduled);
        if (layout.contains("technician"))
            Password.setAccessLevel(Password_c::TECHNICIAN);
        QDir().mkpath(fixture + app() + "/Configurations");
        for (const QString name : {"cfgA", "cfgB"}) {
            if (layout.startsWith("data"))
                writeAt(stagedConfig(name) + "data/db.sqlite", "rows of " + name.toLatin1());
            if (layout.startsWith("machine"))
                writeAt(stagedConfig(name) + "MachineData/counters.ini", "[c]\nn=1\n");
            if (layout.startsWith("recipes")) {
                // "unsigned" contains "signed", so the first test alone would also sign the files
                // of the "recipes unsigned" row; the second test takes that row out again.
                const bool sign = layout.contains("signed") && !layout.contains("unsigned");
                if (sign) {
                    writeSigned({{stagedConfig(name) + "recipes/r.ini", "[r]\nx=1\n"},
                                 {stagedConfig(name) + "products/p.ini", "[p]\ny=1\n"},
                                 {stagedConfig(name) + "settings/HopperManager.ini", "[h]\nz=1\n"}});
                } else {
                    writeAt(stagedConfig(name) + "recipes/r.ini", "[r]\nx=1\n");
                }
            }
        }
        // Written after the passcodes were made: "import.ini" still vouches for "x=1" while the
        // file now says "x=2".
        if (layout.contains("altered"))
            writeAt(stagedConfig("cfgA") + "recipes/r.ini", "[r]\nx=2\n");
        // A backslash is an ordinary character in a Linux file name, so this makes one folder
        // beside "cfgA" and "cfgB". The name alone refuses the job, and the two good
        // configurations do not land either.
        if (layout.contains("badname"))
            writeAt(stagedConfig("bad\\name") + "data/db.sqlite", "rows");
        // The first one cannot land: a file stands where its folder goes.
        if (layout.contains("first fails"))
            writeAt(nvm + "Configurations/cfgA", "in the way");
        // For this layout the loop above has written nothing, so the folder is empty and rmdir(),
        // which does not remove a filled folder, succeeds.
        if (layout == "none")
            QDir().rmdir(fixture + app() + "/Configurations");
        presentDrive();
        import(quint8(type));
        QCOMPARE(results(), QList<int>{result});
        QCOMPARE(scheduleConfig->count(), scheduled.isEmpty() ? 0 : 1);
        if (!scheduled.isEmpty())
            QCOMPARE(scheduleConfig->first().at(0).toString(), scheduled);
        const QString nvmB = nvm + "Configurations/cfgB/";
        if (result == SUCCESS || layout.contains("first fails")) {
            // The good configuration is in the NVM in any case.
            QVERIFY(QFileInfo::exists(nvmB + (layout.startsWith("data") ? "data/db.sqlite" : "recipes/r.ini")));
            if (layout == "recipes signed")
                QVERIFY(QFileInfo::exists(nvmB + "settings/HopperManager.ini"));
        } else {
            // Refused: nothing applied.
            QVERIFY(!QFileInfo::exists(nvmB));
        }
    }

    // An empty settingValue means that the setting must stay as it was, and an empty settingKey
    // that no setting is looked at. The landed names have to be in name order, as the folder
    // listing returns them.
    void importContent_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<QStringList>("staged");
        QTest::addColumn<bool>("tarMode");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("landed");
        QTest::addColumn<QString>("settingKey");
        QTest::addColumn<QString>("settingValue");
        const QString bg = "images/backgrounds/";
        const QString cups = "images/cupSizes/" + Locale.name() + "/";
        QTest::newRow("background, add only") << 9 << 0 << QStringList{"b1.png", "b2.jpg", "notes.txt"} << false << SUCCESS << bg
                                             << QStringList{"b1.png", "b2.jpg"} << "BeverageSelect/BackgroundName" << "";
        // The same type as the row above with modifier 1 instead of 0: the files land in the same
        // way, but now the last of them, "b2.jpg", becomes the current background.
        QTest::newRow("background, add and make current") << 9 << 1 << QStringList{"b1.png", "b2.jpg"} << false << SUCCESS << bg
                                                          << QStringList{"b1.png", "b2.jpg"} << "BeverageSelect/BackgroundName"
                                                          << "b2.jpg";
        // Staged as c2, a2, b2 on purpose: "c2.png" becomes current because it is the last by
        // name, not because it was written last. This type sets the current image even with
        // modifier 0.
        QTest::newRow("cup size 2 hot: the last in directory order") << 21 << 0 << QStringList{"c2.png", "a2.png", "b2.png"} << false
                                                                      << SUCCESS << cups << QStringList{"a2.png", "b2.png", "c2.png"}
                                                                      << "size2ImageNameHot" << "c2.png";
        QTest::newRow("cup size 4 iced") << 36 << 0 << QStringList{"ice.png"} << false << SUCCESS << cups << QStringList{"ice.png"}
                                         << "size4ImageNameIced" << "ice.png";
        QTest::newRow("audio package: no current setting, archive skipped")
            << 43 << 1 << QStringList{"prompt.wav", "other.mp3"} << true << SUCCESS << "audio/" << QStringList{"other.mp3", "prompt.wav"}
            << "BrewVideo/BrewVideoName" << "";
        // The discoverer script reports an audio track for a name with "withaudio" in it. The
        // video is then refused with its own code, does not land, and the current screen saver
        // stays. The next row sends a silent one through the same path.
        QTest::newRow("screen saver with sound") << 14 << 0 << QStringList{"withaudio.avi"} << false << VIDEO
                                                 << "videos/screensavers/" << QStringList() << "ScreenSaver/ScreenSaverName" << "";
        QTest::newRow("silent screen saver made current") << 14 << 0 << QStringList{"quiet.avi"} << false << SUCCESS
                                                          << "videos/screensavers/" << QStringList{"quiet.avi"}
                                                          << "ScreenSaver/ScreenSaverName" << "quiet.avi";
        QTest::newRow("no matching file") << 11 << 0 << QStringList{"readme.txt"} << false << NO_FILES << "images/icons/" << QStringList()
                                          << "" << "";
        // Type 30 can be exported (see the "menu" row of exportContent) but not imported, so the
        // result is invalid data and not "no files", although an image is on the drive.
        QTest::newRow("a type that is not imported") << 30 << 0 << QStringList{"x.png"} << false << INVALID_DATA << "images/icons/"
                                                     << QStringList() << "" << "";
    }
    void importContent()
    {
        QFETCH(int, type);
        QFETCH(int, modifier);
        QFETCH(QStringList, staged);
        QFETCH(bool, tarMode);
        QFETCH(int, result);
        QFETCH(QString, folder);
        QFETCH(QStringList, landed);
        QFETCH(QString, settingKey);
        QFETCH(QString, settingValue);
        const QString dest = nvm + folder;
        // The destination's file list marks what was imported.
        writeAt(dest + "files.ini", "[General]\nVersion=1\n");
        const QString customize = AppPaths.customizeSettingsIniWorkingGet(false) + "CustomizeUI.ini";
        // A key of the customisation's file ("Group/Key"), or one of its
        // properties (the cup-size names, kept per locale).
        const auto setting = [&]() {
            // A new QSettings object is made for each call, so the value is looked up again after
            // the import. Keys without a "/" are properties of the CustomizeUI object and are
            // asked for by name.
            if (settingKey.contains('/'))
                return QSettings(customize, QSettings::IniFormat).value(settingKey).toString();
            return CustomizeUI.property(settingKey.toLatin1()).toString();
        };
        // Taken before the import, because the rows with an empty settingValue compare the later
        // value with this one.
        const QString before = settingKey.isEmpty() ? QString() : setting();
        if (tarMode) {
            const QString pack = TestRoot::root() + "/pack/";
            for (const QString &name : staged)
                writeAt(pack + name, "content of " + name.toLatin1());
            QProcess tar;
            // With "-C" the members are stored under their bare names, such as "prompt.wav", as if
            // the files lay at the top of the drive. Without it they would carry the path of the
            // pack folder.
            tar.start("tar", QStringList{"-cf", fixture + "audio.tar", "-C", pack} + staged);
            QVERIFY(tar.waitForFinished(30000) && tar.exitCode() == 0);
        } else {
            for (const QString &name : staged)
                writeAt(fixture + name, "content of " + name.toLatin1());
        }
        presentDrive(tarMode);
        import(quint8(type), quint8(modifier));
        QCOMPARE(results(), QList<int>{result});
        // The listing leaves out nothing but the list file written above, so a text file or the
        // archive itself landing beside the content would break the comparison.
        QStringList files = QDir(dest).entryList(QDir::Files);
        files.removeAll("files.ini");
        QCOMPARE(files, landed);
        const QMap<QString, QString> ini = PythonIni::read(dest + "files.ini");
        for (const QString &name : landed) {
            QCOMPARE(ini.value(name + "/Modified"), QString("true"));
            QCOMPARE(ini.value(name + "/Version"), QString("1"));
        }
        if (!settingKey.isEmpty()) {
            const QString now = setting();
            QCOMPARE(now, settingValue.isEmpty() ? before : settingValue);
        }
    }

    // On the worker's own thread: the current setting is made in the GUI
    // thread, before the completion arrives there.
    void makeCurrentFromTheWorkerThread()
    {
        writeAt(fixture + "night.png", "png");
        presentDrive();
        // The worker object is moved to a thread with its own event loop, so the slot has to be
        // started by a queued call. A direct call, as the other tests make it, would still run in
        // the GUI thread.
        QThread worker;
        worker.start();
        FileTransferWorker.moveToThread(&worker);
        // Both noted where they are emitted.
        QMutex lock;
        // Filled from two threads, the GUI thread for the background and the worker's for the
        // completion, so each access while the job runs goes through the mutex, the count below
        // included.
        QStringList order;
        bool setInGuiThread = false;
        const auto note = [&](const QString &what) {
            QMutexLocker l(&lock);
            order << what;
        };
        const auto count = [&] {
            QMutexLocker l(&lock);
            return order.size();
        };
        QThread *gui = thread();
        // A direct connection runs the lambda in the thread that emits the signal, so the current
        // thread shows where the background was set. A queued one would run in the GUI thread in
        // any case and prove nothing.
        connect(&CustomizeUI, &CustomizeUI_c::sig_BackgroundChange, this, [&, gui] {
            setInGuiThread = QThread::currentThread() == gui;
            note("background " + CustomizeUI.getBackgroundName());
        }, Qt::DirectConnection);
        connect(&FileTransferWorker, &FileTransferWorker_c::sig_FT_Complete, this,
                [&](quint8 r) { note(QString("complete %1").arg(r)); }, Qt::DirectConnection);
        QMetaObject::invokeMethod(&FileTransferWorker, "slot_StartFileTransferImport", Qt::QueuedConnection,
                                  Q_ARG(quint8, FT::FILE_TRANSFER_TYPE_CURRENT_MAIN_BACKGROUND_IMAGE), Q_ARG(quint8, 0));
        // The waiting macro keeps handling events, which the import needs: the background is set
        // in this thread while the worker's job is under way. A plain blocking wait would hold
        // that step up.
        QTRY_COMPARE_WITH_TIMEOUT(count(), 2, 20000);
        QCOMPARE(order, (QStringList{"background night.png", "complete 1"}));
        QVERIFY(setInGuiThread);
        // An object can be moved only from the thread it lives in, so the move back runs in the
        // worker's thread. The blocking call returns once it is done, and it must come before
        // quit(), as it needs that thread's event loop.
        QMetaObject::invokeMethod(&FileTransferWorker, [gui] { FileTransferWorker.moveToThread(gui); }, Qt::BlockingQueuedConnection);
        worker.quit();
        worker.wait();
        // The connected lambdas refer to local variables of this function. The signals come from
        // objects that live on, so the connections must go before the function returns.
        disconnect(&CustomizeUI, nullptr, this, nullptr);
        disconnect(&FileTransferWorker, nullptr, this, nullptr);
    }

    // The drive pulled while it is being staged: a failure, and the
    // machine's folders hold what they held (compared with diff -r).
    void importDrivePulled_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("backgrounds") << 9;
        QTest::newRow("configurations") << 3;
        QTest::newRow("software") << 1;
    }
    void importDrivePulled()
    {
        QFETCH(int, type);
        // Each type gets something older on the machine that its import would replace or add to,
        // and the same drive content serves all three rows.
        writeAt(AppPaths.contentImagesBackgroundsWorking() + "a.png", "old a");
        writeAt(AppPaths.contentImagesBackgroundsWorking() + "c.png", "old c");
        writeAt(nvm + "Configurations/cfg/recipes/r.ini", "[old]\n");
        writeAt(AppPaths.AppProgramNVM() + "old.tar.gz", "old package");
        writeAt(fixture + "a.png", "new a");
        writeAt(fixture + "b.png", "new b");
        writeAt(stagedConfig("cfg") + "recipes/r.ini", "[new]\n");
        writePackage(fixture, true);
        const QString before = TestRoot::root() + "/before";
        // The snapshot is taken with the real cp, before the search path is changed. chopped(1)
        // drops the final "/", and as the target does not exist yet, it becomes the copy itself
        // and not a folder around it.
        QVERIFY(QProcess::execute("cp", {"-a", QString(nvm).chopped(1), before}) == 0);
        // cp copies the first entry, then the drive is pulled under it.
        const QString bin = TestRoot::root() + "/pullbin/";
        // A copy that names the drive is done in three steps: its first source is copied alone,
        // the stick program pulls the drive, and the real cp then runs with the full arguments and
        // finds the sources gone. Other copies go straight to the real program. "${@: -1}", the
        // last argument, is bash syntax, hence the bash first line.
        writeAt(bin + "cp", "#!/bin/bash\ncase \"$*\" in\n  *media/usb*) /bin/cp -r \"$2\" \"${@: -1}\" 2>/dev/null; \""
                                 + TestRoot::builtProgram("tests/sim/stick").toUtf8() + "\" \"" + TestRoot::root().toUtf8()
                                 + "\" pull; exec /bin/cp \"$@\" ;;\n  *) exec /bin/cp \"$@\" ;;\nesac\n");
        QFile::setPermissions(bin + "cp", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.toLocal8Bit() + ":" + path);
        presentDrive();
        import(quint8(type));
        // Put back before the first check, because a failing check returns at once and would leave
        // the changed path to the tests that follow.
        qputenv("PATH", path);
        QCOMPARE(results().size(), 1);
        QVERIFY2(results().first() != SUCCESS, "a pulled drive reported as a success");
        QVERIFY(sticks->inserted().isEmpty());
        QProcess diff;
        // The staging folder and the session record are left out, since the job may change them.
        // Everything else must be identical, the old software package included: here it survives,
        // unlike in importSoftware(), where the drive could be read to the end.
        diff.start("diff", {"-r", "-x", "FileTransferLocal", "-x", "FileTransferSessionInfo.dat", before, QString(nvm).chopped(1)});
        QVERIFY(diff.waitForFinished(30000));
        QVERIFY2(diff.exitCode() == 0, diff.readAllStandardOutput().constData());
        QCOMPARE(scheduleConfig->count() + scheduleSoftware->count(), 0);
    }

    // An abort while files are copied: one completion, the abort's. The
    // copy under way ends at its next block, and what the job had added
    // goes again (a background it replaced comes back, the folder's
    // "files.ini" is as it was); nothing lands or becomes current, and the
    // staged copy goes. An abort once the last file was made current comes
    // too late: the import stands and is reported as done.
    void importAborted_data()
    {
        QTest::addColumn<int>("abortInCopy"); // -1: once the background changed
        QTest::newRow("during the first file, over an earlier one") << 0;
        QTest::newRow("during the second file") << 1;
        QTest::newRow("after the last file became current") << -1;
    }
    void importAborted()
    {
        QFETCH(int, abortInCopy);
        // The files differ in content (p0 is all "x", p1 all "y", p2 all "z"), so the content of
        // "p0.png" tells whether the new or the earlier file is in place.
        for (int i = 0; i < 3; ++i)
            writeAt(fixture + QString("p%1.png").arg(i), QByteArray(300000, char('x' + i)));
        const QString bg = AppPaths.contentImagesBackgroundsWorking();
        writeAt(bg + "p0.png", "earlier p0");
        // Already has the entry an import would make for "p0.png", and is compared byte for byte
        // later: an undo that dropped this entry or wrote the file in another order would show.
        writeAt(bg + "files.ini", "[p0.png]\nModified=true\nVersion=1\n\n[General]\nVersion=1\n");
        const QStringList before = filesBelow(bg);
        presentDrive();
        const QString background = CustomizeUI.getBackgroundName();
        // If one of these were current already, the check at the end could not tell an unchanged
        // background from one the import had set.
        QVERIFY(background != "p0.png" && background != "p2.png");
        bool late = false;
        // Serves the "-1" row: the abort is called from inside the change of the background, when
        // the last file has been copied and made current. The flag limits it to one call.
        const auto current = connect(&CustomizeUI, &CustomizeUI_c::sig_BackgroundChange, this, [&] {
            if (!late && abortInCopy < 0) {
                late = true;
                FileTransferWorker.abort();
            }
        });
        // With -1 the condition in abortDuring() asks for a report before any copy has started, so
        // it does not match and the abort is left to the connection above. In the other rows it is
        // the other way round, and the check below accepts either.
        const bool inCopy = abortDuring([this] { import(FT::FILE_TRANSFER_TYPE_CURRENT_MAIN_BACKGROUND_IMAGE); }, abortInCopy);
        disconnect(current);
        QVERIFY(inCopy || late);
        QCOMPARE(scheduleConfig->count(), 0);
        QCOMPARE(filesBelow(AppPaths.fileTransferFolderLocalMount()), QStringList());
        // The folder that keeps the replaced files for the undo has to be gone both after an abort
        // and after a finished import.
        QVERIFY(!QFileInfo::exists(FileTransferWorker_c::contentUndoFolder()));
        if (abortInCopy < 0) {
            QCOMPARE(results(), QList<int>{SUCCESS});
            QCOMPARE(filesBelow(bg), (QStringList{"files.ini", "p0.png", "p1.png", "p2.png"}));
            QCOMPARE(readAt(bg + "p0.png"), QByteArray(300000, 'x'));
            QCOMPARE(CustomizeUI.getBackgroundName(), QString("p2.png"));
            QCOMPARE(QSettings(bg + "files.ini", QSettings::IniFormat).value("p2.png/Modified").toBool(), true);
            return;
        }
        QCOMPARE(results(), QList<int>{ABORT});
        QCOMPARE(filesBelow(bg), before);
        QCOMPARE(readAt(bg + "p0.png"), QByteArray("earlier p0"));
        QCOMPARE(readAt(bg + "files.ini"), QByteArray("[p0.png]\nModified=true\nVersion=1\n\n[General]\nVersion=1\n"));
        QCOMPARE(CustomizeUI.getBackgroundName(), background);
    }

    // An abort during a configuration's copy: the half-copied configuration
    // is not left among the configurations, nothing is scheduled.
    void importConfigurationAborted()
    {
        // The files are signed because files without a passcode are not copied for this type, and
        // the abort needs a copy under way. It comes in the first one, when the configuration's
        // folder has only been begun.
        QList<QPair<QString, QByteArray>> files;
        for (int i = 0; i < 3; ++i)
            files.append({stagedConfig("cfg") + QString("images/backgrounds/p%1.png").arg(i), QByteArray(300000, char('a' + i))});
        writeSigned(files);
        presentDrive();
        QVERIFY(abortDuring([this] { import(FT::FILE_TRANSFER_TYPE_CONFIG_ALL); }));
        QCOMPARE(results(), QList<int>{ABORT});
        QCOMPARE(scheduleConfig->count(), 0);
        QVERIFY(!QFileInfo::exists(nvm + "Configurations/cfg"));
        QCOMPARE(filesBelow(AppPaths.fileTransferFolderLocalMount()), QStringList());
    }

    // ---- exports

    void exportConfigurations_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("tarMode");
        QTest::addColumn<QStringList>("onDrive");
        const QString c = "/Configurations/FileTransfer/";
        QTest::newRow("logged data, plain") << 5 << false << QStringList{app() + c + "data/db.sqlite"};
        // In archive mode the drive holds a single file, named after the type's number and name,
        // and the configuration's folders are inside it.
        QTest::newRow("logged data, archive") << 5 << true << QStringList{"5_FILE_TRANSFER_TYPE_CONFIG_LOGGED_DATA.tar"};
        // Secured types: each folder with the passcodes of its files.
        QTest::newRow("recipes") << 4 << false
                                 << QStringList{app() + c + "images/products/import.ini", app() + c + "images/products/p.png",
                                                app() + c + "products/import.ini", app() + c + "products/p.ini",
                                                app() + c + "recipes/import.ini", app() + c + "recipes/r.ini",
                                                app() + c + "settings/HopperManager.ini", app() + c + "settings/import.ini"};
        // Type 32 differs from type 4 in leaving out the product images. Both take
        // "HopperManager.ini" alone from the settings: "Other.ini" is on the machine but appears
        // in neither list.
        QTest::newRow("recipe settings only") << 32 << false
                                              << QStringList{app() + c + "products/import.ini", app() + c + "products/p.ini",
                                                             app() + c + "recipes/import.ini", app() + c + "recipes/r.ini",
                                                             app() + c + "settings/HopperManager.ini", app() + c + "settings/import.ini"};
        QTest::newRow("machine data") << 6 << false << QStringList{app() + c + "MachineData/m.ini"};
        // The refused type leaves "old.txt" on the drive. It is missing from the other lists, as
        // an accepted export wipes the drive before it writes.
        QTest::newRow("software is not exported") << 1 << false << QStringList{"old.txt"};
    }
    void exportConfigurations()
    {
        QFETCH(int, type);
        QFETCH(bool, tarMode);
        QFETCH(QStringList, onDrive);
        writeAt(nvm + "data/db.sqlite", "rows");
        writeAt(nvm + "MachineData/m.ini", "[m]\nn=1\n");
        writeAt(nvm + "recipes/r.ini", "[r]\n");
        writeAt(nvm + "products/p.ini", "[p]\n");
        writeAt(nvm + "images/products/p.png", "png");
        writeAt(nvm + "settings/HopperManager.ini", "[h]\n");
        writeAt(nvm + "settings/Other.ini", "[o]\n");
        writeAt(fixture + "old.txt", "left by the cloud");
        presentDrive(tarMode);
        exportType(quint8(type));
        QCOMPARE(results(), QList<int>{type == 1 ? INVALID_DATA : SUCCESS});
        QCOMPARE(filesBelow(drive()), onDrive);
        // The listing is filtered for the one file because tar may list the folders above it as
        // members of their own.
        if (tarMode)
            QCOMPARE(tarMembers(drive() + onDrive.first()).filter("db.sqlite"),
                     QStringList{app() + "/Configurations/FileTransfer/data/db.sqlite"});
        if (type == 4) {
            // The passcode of the recipe file as the stick export writes it.
            QSettings ini(drive() + app() + "/Configurations/FileTransfer/recipes/import.ini", QSettings::IniFormat);
            // The passcode is worked out here from the machine's own file and must equal the one
            // written beside the copy on the drive.
            QCOMPARE(ini.value("r.ini/passcode").toByteArray(), pythonPasscode(nvm + "recipes/r.ini", CONTENT_KEY));
        }
    }

    // The machine imports what it exports: the whole configuration sent
    // back as the same type lands whole among the configurations (the
    // bookkeeping and passcode lists stay behind) and is scheduled.
    void roundTripOfTheWholeConfiguration_data()
    {
        QTest::addColumn<bool>("tarMode");
        QTest::newRow("plain") << false;
        QTest::newRow("archive") << true;
    }
    void roundTripOfTheWholeConfiguration()
    {
        QFETCH(bool, tarMode);
        writeAt(nvm + "images/backgrounds/b.png", "png");
        writeAt(nvm + "images/backgrounds/files.ini", "[General]\nVersion=1\n");
        writeAt(nvm + "recipes/r.ini", "[r]\nx=1\n");
        writeAt(nvm + "settings/s.ini", "[s]\ny=2\n");
        writeAt(nvm + "videos/brewvideos/quiet.avi", "silent video");
        // The drive is presented once and stays in: the import reads just what the export left
        // there, in the same mode. The "b.png" and "quiet.avi" contents are no real media, which
        // is enough as the discoverer script goes by the name.
        presentDrive(tarMode);
        exportType(FT::FILE_TRANSFER_TYPE_CONFIG_ALL);
        QCOMPARE(results(), QList<int>{SUCCESS});
        import(FT::FILE_TRANSFER_TYPE_CONFIG_ALL);
        QCOMPARE(results(), QList<int>{SUCCESS});
        QCOMPARE(scheduleConfig->count(), 1);
        QCOMPARE(scheduleConfig->first().at(0).toString(), QString("FileTransfer"));
        const QString landed = nvm + "Configurations/FileTransfer/";
        const QStringList files = filesBelow(landed);
        for (const char *f : {"images/backgrounds/b.png", "recipes/r.ini", "settings/s.ini", "videos/brewvideos/quiet.avi"})
            QVERIFY2(files.contains(f), qPrintable(files.join(' ')));
        // Both lists are on the machine or the drive beforehand, "files.ini" from the setup above
        // and "import.ini" from the export, so their absence shows that the import leaves them
        // out.
        QVERIFY2(files.filter("import.ini").isEmpty() && files.filter("files.ini").isEmpty(), qPrintable(files.join(' ')));
        QCOMPARE(readAt(landed + "recipes/r.ini"), QByteArray("[r]\nx=1\n"));
    }

    // A configuration a stick export wrote, sent by the cloud: what its
    // passcode lists vouch for lands (the configuration's own files too),
    // the screenshots exported without passcodes stay behind.
    void stickExportedConfiguration()
    {
        const QString cfg = stagedConfig("Lobby");
        writeSigned({{cfg + "images/backgrounds/b.png", "png"},
                     {cfg + "images/backgrounds/files.ini", "[General]\nVersion=1\n"},
                     {cfg + "configurationSettings.ini", "[General]\nCustomerDefaultConfig=false\n"},
                     {cfg + "description.txt", "Front desk"}});
        // Written past writeSigned(), so no list vouches for it. For this type such a file is left
        // behind and the import still succeeds, whereas type 4 with no passcodes at all is a
        // checksum error.
        writeAt(cfg + "screenshots/shot1.png", "screenshot");
        presentDrive();
        import(FT::FILE_TRANSFER_TYPE_CONFIG_ALL);
        QCOMPARE(results(), QList<int>{SUCCESS});
        QCOMPARE(scheduleConfig->count(), 1);
        // "files.ini" has a valid passcode and still does not land: a list file is bookkeeping
        // whatever vouches for it.
        QCOMPARE(filesBelow(nvm + "Configurations/Lobby/"),
                 (QStringList{"configurationSettings.ini", "description.txt", "images/backgrounds/b.png"}));
    }

    // A vouched-for video with a sound track stops the configuration: not
    // taken, nothing scheduled.
    void securedConfigurationVideoChecked()
    {
        // Both files carry valid passcodes, so the failure can come from the sound track alone and
        // not from the signature.
        writeSigned({{stagedConfig("cfg") + "recipes/r.ini", "[r]\n"},
                     {stagedConfig("cfg") + "videos/brewvideos/withaudio.avi", "video with sound"}});
        presentDrive();
        import(FT::FILE_TRANSFER_TYPE_CONFIG_ALL);
        QCOMPARE(results(), QList<int>{FAIL_READ});
        QCOMPARE(scheduleConfig->count(), 0);
        QVERIFY(!QFileInfo::exists(nvm + "Configurations/cfg/videos/brewvideos/withaudio.avi"));
    }

    // A part that could not be gathered fails the export, and the drive
    // keeps what it held: a brew video with a sound track.
    void exportWithAPartRefused()
    {
        writeAt(nvm + "recipes/r.ini", "[r]\n");
        writeAt(nvm + "videos/brewvideos/withaudio.avi", "video with sound");
        writeAt(fixture + "old.txt", "left by the cloud");
        presentDrive();
        exportType(FT::FILE_TRANSFER_TYPE_CONFIG_ALL);
        QCOMPARE(results(), QList<int>{FAIL_WRITE});
        // The recipe could have been exported. That "old.txt" is still there and nothing is beside
        // it shows that the drive is wiped only after all parts have been gathered.
        QCOMPARE(filesBelow(drive()), QStringList{"old.txt"});
    }

    void exportContent_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<QString>("current"); // the brew video's current name
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("onDrive");
        QTest::newRow("every brew video") << 8 << 0 << "b.avi" << SUCCESS << QStringList{"a.avi", "b.avi"};
        QTest::newRow("the current brew video") << 8 << 1 << "b.avi" << SUCCESS << QStringList{"b.avi"};
        // "old.txt" in the expected list means that the export stopped before the wipe. An empty
        // list, as in the next row, means that the drive was wiped and nothing had to be written.
        QTest::newRow("current brew video missing") << 15 << 0 << "gone.avi" << INVALID_DATA << QStringList{"old.txt"};
        QTest::newRow("empty backgrounds, add") << 9 << 0 << "" << SUCCESS << QStringList();
        QTest::newRow("no cup image for size 1") << 20 << 0 << "" << NO_FILES << QStringList{"old.txt"};
        QTest::newRow("menu") << 30 << 0 << "" << SUCCESS << QStringList{app() + "/Menu/SERIAL/menu.json", app() + "/Menu/SERIAL/m.png"};
        QTest::newRow("menu json") << 31 << 0 << "" << SUCCESS << QStringList{"menu.json"};
    }
    void exportContent()
    {
        QFETCH(int, type);
        QFETCH(int, modifier);
        QFETCH(QString, current);
        QFETCH(int, result);
        QFETCH(QStringList, onDrive);
        const QString brew = AppPaths.contentVideosBrewVideosWorking();
        writeAt(brew + "a.avi", "a");
        writeAt(brew + "b.avi", "b");
        writeAt(brew + "notes.txt", "not a video");
        // The backgrounds folder is removed and made again, so it exists but is empty, while the
        // cup-size folder is gone altogether. The two rows about missing images rely on this.
        QDir(AppPaths.contentImagesBackgroundsWorking()).removeRecursively();
        QDir().mkpath(AppPaths.contentImagesBackgroundsWorking());
        QDir(AppPaths.contentImagesCupSizesWorking()).removeRecursively();
        writeAt(nvm + "Menu/menu.json", "{}");
        writeAt(nvm + "Menu/m.png", "png");
        if (!current.isEmpty())
            CustomizeUI.setBrewVideoName(current);
        writeAt(fixture + "old.txt", "left by the cloud");
        presentDrive();
        exportType(quint8(type), quint8(modifier));
        QCOMPARE(results(), QList<int>{result});
        const QString serial = Model.serialNumberStringGet();
        onDrive.replaceInStrings("SERIAL", serial);
        // Sorted after the replacement, as filesBelow() returns a sorted list and the menu row is
        // not in order: "m.png" comes before "menu.json", because "." sorts before "e".
        onDrive.sort();
        QCOMPARE(filesBelow(drive()), onDrive);
    }

    // The service exports: logs, core dump, NVM backup.
    void exportLogs()
    {
        presentDrive();
        exportType(FT::FILE_TRANSFER_TYPE_SYS_LOGS);
        QCOMPARE(results(), QList<int>{SUCCESS});
        QCOMPARE(filesBelow(drive()), QStringList{"noLogs.txt"});
        QCOMPARE(readAt(drive() + "noLogs.txt"), QByteArray("No log files present"));
        QVERIFY(!QFileInfo::exists(nvm + "noLogs.txt"));

        TestRoot::writeFile("/var/log/syslog", "sys");
        TestRoot::writeFile("/var/log/cron.log", "cron");
        // The same drive is used again, and the list below holds the archive alone: the note of
        // the first export was wiped by the second.
        exportType(FT::FILE_TRANSFER_TYPE_SYS_LOGS);
        QCOMPARE(results(), QList<int>{SUCCESS});
        QCOMPARE(filesBelow(drive()), QStringList{"logFiles.tar.gz"});
        QCOMPARE(tarMembers(drive() + "logFiles.tar.gz", "-tzf"), (QStringList{"logs/", "logs/cron.log", "logs/syslog"}));
        QVERIFY(!QFileInfo::exists(nvm + "logFiles.tar.gz"));
    }
    void exportCore()
    {
        // The note about a missing core dump is looked for in this folder afterwards, and the
        // cleared root does not have the folder yet.
        QDir().mkpath(AppPaths.appBin());
        presentDrive();
        exportType(FT::FILE_TRANSFER_TYPE_CORE_FILE);
        QCOMPARE(results(), QList<int>{SUCCESS});
        QCOMPARE(readAt(drive() + "noCore.txt"), QByteArray("No Core File present"));
        QVERIFY(!QFileInfo::exists(AppPaths.appBin() + "noCore.txt"));
        writeAt(AppPaths.coreFile(), "dump");
        exportType(FT::FILE_TRANSFER_TYPE_CORE_FILE);
        QCOMPARE(results(), QList<int>{SUCCESS});
        QCOMPARE(tarMembers(drive() + "core.tar.gz", "-tzf"), QStringList{"core"});
    }
    // The NVM backup leaves the installation settings (outside the NVM root) out.
    void exportNvm()
    {
        writeAt(nvm + "settings/MachineSettings.ini", "[General]\nLanguage=en\n");
        presentDrive();
        exportType(FT::FILE_TRANSFER_TYPE_NVM);
        QCOMPARE(results(), QList<int>{SUCCESS});
        QCOMPARE(filesBelow(drive()), QStringList{"nvmRestorePoint.tar.gz"});
        const QStringList members = tarMembers(drive() + "nvmRestorePoint.tar.gz", "-tzf");
        QVERIFY(members.contains("./settings/MachineSettings.ini"));
        QVERIFY(members.filter("installation").isEmpty());
        QProcess dump;
        // "O" makes tar write the content of all members to its output instead of to files, so one
        // search covers the whole backup.
        dump.start("tar", {"-xzOf", drive() + "nvmRestorePoint.tar.gz"});
        QVERIFY(dump.waitForFinished(30000));
        const QByteArray all = dump.readAllStandardOutput();
        // Shows that the archive was really unpacked. With an empty output the three checks below
        // would pass without proving anything.
        QVERIFY(all.contains("Language=en"));
        QVERIFY(!all.contains("rootSecret42"));
        QVERIFY(!all.contains(SOFTWARE_KEY));
        QVERIFY(!all.contains(CONTENT_KEY));
        QVERIFY(!QFileInfo::exists(AppPaths_c::APP_PATHS_BASE_APP_PATH + "nvmRestorePoint.tar.gz"));

        // The whole configuration's settings: the same.
        exportType(FT::FILE_TRANSFER_TYPE_CONFIG_ALL);
        QCOMPARE(results(), QList<int>{SUCCESS});
        const QStringList files = filesBelow(drive());
        QVERIFY(files.contains(app() + "/Configurations/FileTransfer/settings/MachineSettings.ini"));
        for (const QString &file : files) {
            // This export is plain, not an archive, so the files on the drive can be searched one
            // by one. The service code is looked for here too.
            const QByteArray bytes = readAt(drive() + file);
            QVERIFY(!bytes.contains("rootSecret42") && !bytes.contains("7777") && !bytes.contains(CONTENT_KEY));
        }
    }

    // A customer's stick on the mount point when the wipe comes: untouched.
    void exportOntoAStick()
    {
        writeAt(fixture + "holiday.jpg", "photo");
        writeAt(AppPaths.contentImagesBackgroundsWorking() + "bg.png", "png");
        QVERIFY(!sticks->insert(fixture, false).isEmpty());
        exportType(FT::FILE_TRANSFER_TYPE_ADD_MAIN_BACKGROUND_IMAGE);
        QCOMPARE(results(), QList<int>{FAIL_MOUNT});
        QCOMPARE(filesBelow(drive()), QStringList{"holiday.jpg"});
    }

    // An abort during the gathering ends the copy under way (the second
    // file's): the gathering failed, so nothing goes out and the drive stays
    // as it was; ABORT.
    void exportAborted()
    {
        const QString bg = AppPaths.contentImagesBackgroundsWorking();
        for (int i = 0; i < 3; ++i)
            writeAt(bg + QString("p%1.png").arg(i), QByteArray(300000, 'x'));
        presentDrive();
        const QStringList driveBefore = filesBelow(drive());
        // Number 1 is the second file, so one background has already been gathered when the abort
        // comes, and the staging folder has something to clear.
        QVERIFY(abortDuring([this] { exportType(FT::FILE_TRANSFER_TYPE_ADD_MAIN_BACKGROUND_IMAGE); }, 1));
        QCOMPARE(results(), QList<int>{ABORT});
        QCOMPARE(filesBelow(drive()), driveBefore);
        QCOMPARE(filesBelow(AppPaths.fileTransferFolderLocalMount()), QStringList());
    }

    // The watchdog around the archives: stopped and started in pairs, also
    // when tar hangs and is stopped at the time limit.
    void watchdogAndTimeLimit()
    {
        TestRoot::writeFile("/var/log/syslog", "sys");
        writeAt(AppPaths.coreFile(), "dump");
        const QString bin = TestRoot::root() + "/hangbin/";
        // "exec" puts sleep in the place of the shell, so stopping the started process ends the
        // sleep too and leaves no child running on.
        writeAt(bin + "tar", "#!/bin/sh\nexec sleep 60\n");
        QFile::setPermissions(bin + "tar", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.toLocal8Bit() + ":" + path);
        // Far shorter than the 60 seconds the tar script sleeps, so both exports run into the
        // limit.
        FileTransferWorker_c::setArchiveTimeLimitForTesting(500);
        presentDrive();
        QElapsedTimer t;
        t.start();
        exportType(FT::FILE_TRANSFER_TYPE_SYS_LOGS);
        exportType(FT::FILE_TRANSFER_TYPE_CORE_FILE);
        qputenv("PATH", path);
        // Two exports that waited for the script would take about two minutes, so staying under 20
        // seconds shows that both were cut short.
        QVERIFY2(t.elapsed() < 20000, "tar was not stopped at the limit");
        // No cut-off archive goes out: the notes do.
        QCOMPARE(filesBelow(drive()), QStringList{"noCore.txt"});
        const QStringList log = TestRoot::recordedCommands();
        const int stops = log.filter("killall -9 -e WatchDawg.sh").size();
        // The first filter finds both the stop and the start commands, as both name the script,
        // and the killall lines are then taken off. With two of each, that is 4 - 2 = 2 starts. At
        // least two stops are expected, one for each archive, and a stop without its start would
        // leave the machine without its watchdog.
        const int starts = log.filter("WatchDawg.sh").size() - log.filter("killall").filter("WatchDawg.sh").size();
        QVERIFY(stops >= 2);
        QCOMPARE(starts, stops);
    }
};

DU_TEST_MAIN(TestFileTransferJobs)
#include "tst_filetransferjobs.moc"
