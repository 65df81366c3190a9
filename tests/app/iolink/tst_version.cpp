// Software versions: the versions file, board versions as they arrive and
// go, the kernel and root file system versions, and the board software check
// against the shipped hex images with "versions.ini" read back.
#include "AppPaths.h"
#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "PlatformRoot.h"
#include "IntelHex.h"
#include "TestRoot.h"
#include "Version.h"

#include <QMutexLocker>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QtTest>

namespace {

// Link state shared with the Version_c objects through linkStatus(), which is handed to
// setIOLinkStatusSource(). A test changes it between calls to move the link up, down, into boot or
// into test.
Version_c::IOLinkStatus g_link;
Version_c::IOLinkStatus linkStatus() { return g_link; }

using IntelHex::endOfFile;
using IntelHex::marker;
using IntelHex::record;
using IntelHex::versionRecord;

// Builds count data records of 16 bytes at offsets 0x1000, 0x1010 and so on, clear of offset
// 0x0020 where the version text is kept. A record line has at least 43 characters, so code(20)
// takes 860 or more and pushes what stands before it out of the last 500 bytes.
QByteArray code(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += record(0, quint16(0x1000 + 16 * i), QByteArray(16, char(i)));
    return text;
}

// The "Version" rows and the machine-event rows of the event log, oldest first.
QList<QStringList> versionRows()
{
    // Held until the rows are copied out, so that no other user of this mutex works on the log
    // during the query.
    QMutexLocker lock(EventLog_c::logMutexGet());
    QSqlQuery q(EventLog.database());
    q.exec("select Data1, Data2, Data3, Data4 from tblEvents order by rowid");
    QList<QStringList> out;
    while (q.next())
        out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
    return out;
}

// Takes the first argument of each recorded signal, in the order of emission.
QList<quint16> machineEventIds(const QSignalSpy &spy)
{
    QList<quint16> ids;
    for (const QList<QVariant> &args : spy)
        ids << args.at(0).value<quint16>();
    return ids;
}

} // namespace

// Most tests build their own Version_c and call preInit() before they feed it, as a program start
// would; a second object stands for the next start. The last test uses the global AppVersion,
// because the link handlers report to that one.
class TestVersion : public QObject
{
    Q_OBJECT
    QString folder; // I/O programming working folder

    // Gives "<absent>" for a key that was never written, which keeps it apart from a stored empty
    // text such as the Upgrade value of an image without a version.
    QString versionsValue(const QString &key)
    {
        QSettings ini(folder + "versions.ini", QSettings::IniFormat);
        return ini.value(key, "<absent>").toString();
    }

private slots:
    void initTestCase()
    {
        // The name becomes part of the settings file, app_Versions.conf, so it must be set before
        // a Version_c opens that file.
        QCoreApplication::setApplicationName("app");
        folder = AppPaths.IOProgramWorking();
    }

    // Runs before each test function and each data row. With the files gone no stored version is
    // carried over, and the link starts as down.
    void init()
    {
        TestRoot::clear();
        g_link = {};
    }

    void displayVersionIsRecorded()
    {
        const QString file = TestRoot::root() + "/.config/QUELM/app_Versions.conf";
        Version_c first;
        first.preInit();
        // No versions file exists yet, so the previous version is the default 00.00. init() then
        // stores the current one, which the second object reads back as its previous version.
        QCOMPARE(first.previousVersion(), QString("00.00"));
        first.init();
        QSettings stored(file, QSettings::IniFormat);
        QCOMPARE(stored.value("LastVersion").toString(), QString("11.00"));

        Version_c second;
        second.preInit();
        QCOMPARE(second.previousVersion(), QString("11.00"));
        QCOMPARE(second.getVersion(), QString("11.00"));
        // In the compiler's date a day below 10 has a space in place of its first digit, hence the
        // space in the bracket.
        QVERIFY(QRegularExpression("^[A-Z][a-z]{2} [ 123]\\d \\d{4}$").match(second.getBuildDate()).hasMatch());
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(second.getBuildTime()).hasMatch());
    }

    // Each change is one "Version" row; its machine event waits for the
    // connectivity link's first connection (one per program), later ones
    // go out at once.
    void changesAreLoggedAndRaised()
    {
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        QSignalSpy machineEvents(&EventManager, &EventManager_c::sigQLMachineEvent);

        Version_c v;
        v.preInit();
        v.init();
        v.setIOBoardVersion("V2.05 build 7");
        // A repeated version adds no row and no event, although the change signal is still
        // emitted, as boardVersionsArriveAndGo() shows.
        v.setIOBoardVersion("V2.05 build 7");
        v.setHVIOBoardVersion("H1");
        v.setHVIOBoardVersion("H2");
        const QString date = v.getBuildDate(), time = v.getBuildTime();
        // The display and I/O rows carry the program's build date and time; the HVI/O rows leave
        // both columns empty. H1 becomes the previous version of H2 within the same run.
        QCOMPARE(versionRows(), (QList<QStringList>{
                                    {"Disp - Current: 11.00", "Disp - Previous: 00.00", date, time},
                                    {"I/O - Current: V2.05 build 7", "I/O - Previous: ", date, time},
                                    {"HVI/O - Current: H1", "HVI/O - Previous: ", "", ""},
                                    {"HVI/O - Current: H2", "HVI/O - Previous: H1", "", ""}}));
        QVERIFY(machineEvents.isEmpty());

        v.slot_ConnectionChanged(0); // CM_TYPE_NONE: not a connection
        QVERIFY(machineEvents.isEmpty());
        // The first real connection releases the events held back. It counts once per program, so
        // a test that reports a connection must not run before this one.
        v.slot_ConnectionChanged(1);
        // Four rows were written above, but three events go out.
        QCOMPARE(machineEventIds(machineEvents), (QList<quint16>{88, 85, 81}));
        v.slot_ConnectionChanged(0);
        v.slot_ConnectionChanged(2);
        // Dropping the link and connecting with another type sends nothing again.
        QCOMPARE(machineEvents.count(), 3);

        v.setIOBoardBootCodeVersion("B7");
        QCOMPARE(machineEventIds(machineEvents).mid(3), QList<quint16>{78});
        // The raised event is logged as a row of its own after the version row, so the version row
        // is no longer the last and is looked up with contains().
        QCOMPARE(versionRows().last().at(0), QString("MachineEventOn"));
        QCOMPARE(versionRows().last().at(2), QString("QL Id: 78"));
        QVERIFY(versionRows().contains({"I/O Boot - Current: B7", "I/O Boot - Previous: ", date, time}));

        // The next start: same display version, no row.
        const int rows = versionRows().size();
        Version_c next;
        next.preInit();
        next.init();
        QCOMPARE(versionRows().size(), rows);
    }

    void boardVersionsArriveAndGo()
    {
        Version_c v;
        v.preInit();
        QSignalSpy io(&v, &Version_c::ioSoftwareVersionChanged);
        QSignalSpy hvio(&v, &Version_c::hvioSoftwareVersionChanged);
        QSignalSpy request(&v, &Version_c::sig_VersionInfoUpdateNeeded);

        v.setIOBoardVersion("V2.05 build 7");
        v.setIOBoardVersion("V2.05 build 7");
        // The signal comes with each report, even when the text is the same.
        QCOMPARE(io.count(), 2);
        // The short form ends at the first space.
        QCOMPARE(v.getIOBoardVersionShort(), QString("V2.05"));
        v.setHVIOBoardVersion("ABCDEFGHIJKLMNOPQRST x");
        // The short form is also cut to 16 characters: the first word has 20 letters, and A to P
        // remain.
        QCOMPARE(v.getHVIOBoardVersionShort(), QString("ABCDEFGHIJKLMNOP"));
        v.setIOBoardBootCodeVersion("B1");
        v.setHVIOBoardBootCodeVersion("HB1");
        v.setIOBoardSerialNum("SN1");
        v.setIOBoardHardwareRevision(3);
        // The property must read as the digit 3, not as the character with code 3.
        QCOMPARE(v.property("ioBoardRevision").toString(), QString("3"));

        QSettings stored(TestRoot::root() + "/.config/QUELM/app_Versions.conf", QSettings::IniFormat);
        QCOMPARE(stored.value("LastIOVersion").toString(), QString("V2.05 build 7"));
        QCOMPARE(stored.value("LastHVIOVersion").toString(), QString("ABCDEFGHIJKLMNOPQRST x"));
        QCOMPARE(stored.value("LastIOBootVersion").toString(), QString("B1"));
        QCOMPARE(stored.value("LastHVIOBootVersion").toString(), QString("HB1"));

        // Connected while the HVIO version is known: nothing to ask for.
        v.updateIOBoardVersion(true);
        QCOMPARE(request.count(), 0);

        // Cleared so that the counts below belong to the disconnect alone.
        io.clear();
        hvio.clear();
        // Losing the I/O board also clears what is known of the HVI/O board, since that signal is
        // emitted and its boot version falls back to Unknown. Versions become "Unknown", while the
        // serial number becomes empty and the revision 0.
        v.updateIOBoardVersion(false);
        QCOMPARE(io.count(), 1);
        QCOMPARE(hvio.count(), 1);
        QCOMPARE(v.getIOBoardVersion(), QString("Unknown"));
        QCOMPARE(v.getIOBoardVersionShort(), QString("Unknown"));
        QCOMPARE(v.getHVIOBoardBootCodeVersion(), QString("Unknown"));
        QCOMPARE(v.getIOBoardSerialNum(), QString());
        QCOMPARE(v.getIOBoardHardwareRevision(), quint8(0));
        // Reads the file again. The stored version outlives the disconnect, so "Unknown" is never
        // saved as the last version.
        stored.sync();
        QCOMPARE(stored.value("LastIOVersion").toString(), QString("V2.05 build 7"));

        // Both versions are unknown now, so each call asks for the version information once.
        v.updateIOBoardVersion(true);
        v.updateHVIOBoardVersion(true);
        QCOMPARE(request.count(), 2);
    }

    void kernelVersion_data()
    {
        QTest::addColumn<QByteArray>("release");
        QTest::addColumn<QString>("expected");
        // The release is cut at the first hyphen and trimmed.
        QTest::newRow("suffix") << QByteArray("3.14.28-1.0.0_ga+g91cf351\n") << "3.14.28";
        QTest::newRow("no hyphen") << QByteArray(" 4.9.11 \n") << "4.9.11";
        // The length 11 is needed to get the text behind the zero byte into the array; without it
        // the constructor would stop at 5.4.3 and the row would show nothing.
        QTest::newRow("zero byte") << QByteArray("5.4.3\0-junk", 11) << "5.4.3";
        QTest::newRow("missing") << QByteArray() << "Unknown";
    }

    void kernelVersion()
    {
        QFETCH(QByteArray, release);
        QFETCH(QString, expected);
        // A null array stands for a missing file, so none is written.
        if (!release.isNull())
            QVERIFY(TestRoot::writeFile("/proc/sys/kernel/osrelease", release));
        // Works on a fresh object, with no preInit() before it.
        QCOMPARE(Version_c().getKernelVersion(), expected);
    }

    void rootFileSystemVersion_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<double>("number");
        // Only the first line counts, and its white space is reduced to single blanks. The
        // trailing word keeps the text from being read as a number, so the number is 0.
        QTest::newRow("version.txt") << "/version.txt" << QByteArray("  Version_1_05 \t build\n2nd line\n")
                                     << "Version_1_05 build" << 0.0;
        // The second underscore is read as the decimal point: Version_1_05 gives 1.05.
        QTest::newRow("plain") << "/version.txt" << QByteArray("Version_1_05\n") << "Version_1_05" << 1.05;
        // This file is read when /version.txt is missing, as it is here because init() emptied the
        // root.
        QTest::newRow("fallback file") << "/ver/rfsVersion.txt" << QByteArray("Version_2_10") << "Version_2_10" << 2.10;
        // An empty file and no file at all end in the same default. The "none" row has an empty
        // file name, so nothing is written for it.
        QTest::newRow("empty") << "/version.txt" << QByteArray("") << "Version_0.00" << 0.0;
        QTest::newRow("none") << QString() << QByteArray() << "Version_0.00" << 0.0;
    }

    void rootFileSystemVersion()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QFETCH(double, number);
        if (!file.isEmpty())
            QVERIFY(TestRoot::writeFile(file, content));
        Version_c v;
        v.preInit();
        v.init();
        QCOMPARE(v.getRFSVer(), expected);
        // QCOMPARE allows doubles a tiny relative difference, so 1.05 need not match to the last
        // bit; an expected 0.0 is met by zero alone.
        QCOMPARE(v.getRFSVersionNum(), number);
    }

    void boardSoftwareCheck_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("upgrade");
        QTest::addColumn<QString>("update");
        QTest::addColumn<bool>("match");

        // The zero byte ends the version, so the ten x behind it must not appear in the result.
        const QByteArray v205 = QByteArray("V2.05") + '\0' + QByteArray(10, 'x');
        const QByteArray good = code(3) + marker() + versionRecord(v205) + endOfFile();
        // The board's short version is compared and stored: "V2.05 rc" becomes V2.05 and matches.
        QTest::newRow("same version") << good << "V2.05 rc" << true << "V2.05" << "V2.05" << "false" << true;
        QTest::newRow("other version") << good << "V2.04" << true << "V2.04" << "V2.05" << "true" << false;
        QTest::newRow("case matters") << good << "v2.05" << true << "v2.05" << "V2.05" << "true" << false;
        // The null text leaves the board's version unset. An unknown board version is no mismatch,
        // so no update is asked for.
        QTest::newRow("board not reported") << good << QString() << true << "Unknown" << "V2.05" << "false" << true;
        // Data without a zero byte: the checksum byte ends the text. Record
        // 05 0020 00 "V2.05" sums to 0x140, so its checksum is 0xC0.
        QTest::newRow("no zero byte") << code(2) + marker() + versionRecord("V2.05") + endOfFile() << "V2.05"
                                      << true << "V2.05" << QString("V2.05") + QChar(0xC0) << "true" << false;
        // 02 0020 00 "V3" sums to 0xAB: checksum 0x55, "U".
        QTest::newRow("no zero byte, board reports the same text")
            << marker() + versionRecord("V3") + endOfFile() << "V3U" << true << "V3U" << "V3U" << "false" << true;
        // An image whose version cannot be found gives an empty Upgrade text, and that does count
        // as a mismatch.
        QTest::newRow("no marker") << code(3) + versionRecord(v205) + endOfFile() << "V2.05" << true << "V2.05" << ""
                                   << "true" << false;
        // The search relies on CR LF line ends: the same records with bare line feeds yield no
        // version.
        QByteArray lfOnly = good;
        lfOnly.replace("\r\n", "\n");
        QTest::newRow("line feeds only") << lfOnly << "V2.05" << true << "V2.05" << "" << "true" << false;
        // OLD stands before the marker and NOPE at offset 0x0010, so V3 is the one found. The
        // length 3 takes in the literal's own closing zero, which ends the version.
        QTest::newRow("0x0020 before marker ignored, other offsets skipped")
            << versionRecord("OLD") + marker() + record(0, 0x0010, "NOPE") + code(1) + versionRecord(QByteArray("V3", 3)) + endOfFile()
            << "V3" << true << "V3" << "V3" << "false" << true;
        // Only the last 500 bytes are searched.
        QTest::newRow("version beyond the last 500 bytes") << marker() + versionRecord(v205) + code(20) + endOfFile()
                                                          << "V2.05" << true << "V2.05" << "" << "true" << false;
        // With the link down nothing is compared: both texts are stored as a single space and the
        // result is a match, even though V2.04 differs from the image.
        QTest::newRow("link down") << good << "V2.04" << false << " " << " " << "false" << true;
    }

    void boardSoftwareCheck()
    {
        QFETCH(QByteArray, image);
        QFETCH(QString, board);
        QFETCH(bool, linkUp);
        QFETCH(QString, current);
        QFETCH(QString, upgrade);
        QFETCH(QString, update);
        QFETCH(bool, match);
        // writeFile() wants the path as seen on the target, while folder is already the real path
        // below the test root; targetPath() converts it.
        QVERIFY(TestRoot::writeFile(PlatformRoot::targetPath(folder) + "DravelIO.hex", image));
        g_link.connected = linkUp;
        Version_c v;
        v.setIOLinkStatusSource(linkStatus);
        v.preInit();
        if (!board.isEmpty())
            v.setIOBoardVersion(board);

        QCOMPARE(v.verifyIOVersion(true, false), match);
        QCOMPARE(versionsValue("IOBoard/Current"), current);
        QCOMPARE(versionsValue("IOBoard/Upgrade"), upgrade);
        QCOMPARE(versionsValue("IOBoard/Update"), update);
        // With just the I/O image in place, the overall answer is the reverse of this one check.
        QCOMPARE(v.isSoftwareUpdateNeeded(), !match);
        // The HVI/O board has no image here, so nothing is written for it.
        QCOMPARE(versionsValue("HVIOBoard/Update"), QString("<absent>"));
    }

    void boardInBootOrTestIsChecked()
    {
        QVERIFY(TestRoot::writeFile(PlatformRoot::targetPath(folder) + "DravelHVIO.hex", marker() + versionRecord(QByteArray("H1", 3))));
        Version_c v;
        v.setIOLinkStatusSource(linkStatus);
        v.preInit();
        v.setHVIOBoardVersion("H0");
        // connected stays false: boot alone, and test alone further down, is enough to have the
        // board checked. H0 against H1 is then a mismatch, where a link that is down would give a
        // match.
        g_link.inBoot = true;
        QVERIFY(!v.verifyHVIOVersion(true, false));
        g_link = {};
        g_link.inTest = true;
        QVERIFY(!v.verifyHVIOVersion(true, false));
        QCOMPARE(versionsValue("HVIOBoard/Upgrade"), QString("H1"));
        // No image: an update is assumed for callers that ask so.
        QVERIFY(QFile::remove(folder + "DravelHVIO.hex"));
        // Without an image the arguments decide: true in either place gives a mismatch, and false
        // in both gives a match.
        QVERIFY(!v.verifyHVIOVersion(true, false));
        QVERIFY(v.verifyHVIOVersion(false, false));
        QVERIFY(!v.verifyHVIOVersion(false, true));
        // Left by the last call above. isSoftwareUpdateNeeded() does not go by this stored value:
        // with no image in the folder it answers false.
        QCOMPARE(versionsValue("HVIOBoard/Update"), QString("true"));
        // Only the images present are checked.
        QVERIFY(!v.isSoftwareUpdateNeeded());
        QCOMPARE(versionsValue("IOBoard/Update"), QString("<absent>"));
    }

    void delayedCheckPromptsForProgramming()
    {
        QVERIFY(TestRoot::writeFile(PlatformRoot::targetPath(folder) + "DravelIO.hex", marker() + versionRecord(QByteArray("V9", 3))));
        Version_c v;
        v.setIOLinkStatusSource(linkStatus);
        v.preInit();
        v.init();
        v.setIOBoardVersion("V8");
        // The timer is a child of the object and is found by its object name, so renaming it in
        // Version_c breaks this lookup.
        auto *timer = v.findChild<QTimer *>("softwareCheckDelay");
        QVERIFY(timer);
        QSignalSpy pending(&v, &Version_c::sig_IOProgrammingPendingInternalSet);
        QSignalSpy needed(&v, &Version_c::sig_IOHVIOSoftwareUpdateNeeded);

        // The link must be up before the delay is started; the comparison itself waits for the
        // timer.
        v.slot_SoftwareUpdateCheck(); // link down: no check
        QVERIFY(!timer->isActive());
        g_link.connected = true;
        v.slot_SoftwareUpdateCheck();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 15000);
        QVERIFY(timer->isSingleShot());

        // Restarts the same timer with no delay. It fires from the event loop, which QTRY_COMPARE
        // keeps running while it waits.
        timer->start(0); // the 15 s, shortened
        QTRY_COMPARE(needed.count(), 1);
        QCOMPARE(pending.count(), 1);
        // Image V9 against board V8: programming is set as pending and the update is announced.
        QCOMPARE(pending.at(0).at(0).toBool(), true);

        v.setIOBoardVersion("V9");
        // Called directly, without the timer. With both at V9 the pending state is signalled
        // again, now as false, and the update is not announced a second time.
        v.slot_PerformSoftwareUpdateCheck();
        QCOMPARE(pending.count(), 2);
        QCOMPARE(pending.at(1).at(0).toBool(), false);
        QCOMPARE(needed.count(), 1);
    }

    // A serial number, product and model that arrive before the version frame
    // are in the store when the version change is announced. Noise that
    // passed the checksum in the version, boot version and serial elements
    // is no version: no change, no "Version" row, the last version kept.
    void assetsArriveInOrder()
    {
        AppVersion.preInit();
        AppVersion.init();
        QStringList seen;
        // Notes the whole store at the moment of the announcement, which shows whether the other
        // values were there by then. The receiver lives in the main thread, so this runs there and
        // not in the link thread.
        QMetaObject::Connection c = connect(&AppVersion, &Version_c::ioSoftwareVersionChanged, this, [&] {
            seen << AppVersion.getIOBoardSerialNum() + " " + QString::number(AppVersion.getIOBoardProductId()) + " "
                        + QString::number(AppVersion.getIOBoardModelId()) + " " + AppVersion.getIOBoardVersion();
        });
        // Taken after init(), so the display version's row and rows of earlier tests are left out
        // of the comparison below.
        const int rowsBefore = versionRows().size();
        // The link thread's handlers, as the board's asset group runs them.
        QThread *linkThread = QThread::create([] {
            const quint8 product = 30, model = 7;
            const quint8 noise[] = {0xE9, 0x14, 0x01, 0x7B, 0xD1, 0x48, 0x2E, 0xC9};
            DisplayLink_c::processElement(DL_MSG_ASSET_DATA, 8101, sizeof noise, noise);
            DisplayLink_c::processElement(DL_MSG_ASSET_DATA, 8109, sizeof noise, noise);
            DisplayLink_c::processElement(DL_MSG_ASSET_DATA, 8103, sizeof noise, noise);
            // The length 5 leaves out the literal's closing zero, as the 4 does for the version.
            // This good serial number follows the noise on the same element and must be the one
            // kept.
            DisplayLink_c::processElement(DL_MSG_ASSET_DATA, 8103, 5, reinterpret_cast<const quint8 *>("IO777"));
            DisplayLink_c::processElement(DL_MSG_ASSET_DATA, 8104, 1, &product);
            DisplayLink_c::processElement(DL_MSG_ASSET_DATA, 8105, 1, &model);
            // The version comes last, after the serial number, product and model it is to be
            // announced with.
            DisplayLink_c::processElement(DL_MSG_ASSET_DATA, 8101, 4, reinterpret_cast<const quint8 *>("2.10"));
        });
        linkThread->start();
        QVERIFY(linkThread->wait(5000));
        delete linkThread;
        // wait() did not run the event loop, so the announcement is delivered here.
        QTRY_COMPARE(seen.size(), 1);
        // Had the noise on element 8101 been taken as a version, it would be the first entry.
        QCOMPARE(seen.first(), QString("IO777 30 7 2.10"));
        // Noise was all that arrived for the boot version, so it stays Unknown.
        QCOMPARE(AppVersion.getIOBoardBootCodeVersion(), QString("Unknown"));
        QStringList boardRows;
        for (const QStringList &row : versionRows().mid(rowsBefore))
            boardRows << row.at(0);
        // A single row also proves that the noise left no boot version row.
        QCOMPARE(boardRows, QStringList{"I/O - Current: 2.10"});
        QSettings stored(TestRoot::root() + "/.config/QUELM/app_Versions.conf", QSettings::IniFormat);
        QCOMPARE(stored.value("LastIOVersion").toString(), QString("2.10"));
        // The lambda refers to the local list seen, and AppVersion outlives this function, so the
        // connection must end here.
        disconnect(c);
    }
};

DU_TEST_MAIN(TestVersion)
#include "tst_version.moc"
