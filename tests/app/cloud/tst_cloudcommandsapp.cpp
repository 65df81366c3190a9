// The cloud's commands on the real program beside the gateway simulator and
// the board simulator, the link enabled. Three parts under CTest, each
// under a minute:
// - the resets with files (default): kind 6 removes exactly the three
//   statistics files and keeps the rest of the database folder; 7 the link's
//   message log; 5 the event log; 9 the care log; 4 the working recipes and
//   settings; each restarts once (the init script in the command runner's
//   log, the restart screen shown); 0 and 16 do nothing; no "rm " is ever
//   run;
// - the reboots, alarms and debug features: 1 and 2 restart, 1 and 3 send
//   the board's reboot (7507 [255]); an alarm is sent only while the link is
//   enabled, its state answered always; the test-code switch (254) only with
//   the keypad's permission; a file-transfer start is invalid while no file
//   transfer is built;
// - the settings: units and conversions, the grounds bin, the schedule in
//   both time formats, the cleaning day, a maintenance interval outside its
//   band, the service fields, the language,
//   the clock (saved once, month 13 refused), both web addresses.

#include "AppBesideBoard.h"
#include "AppProcess.h"
#include "BoardSimulator.h"
#include "GatewaySimulator.h"
#include "PythonIni.h"

#include <QDirIterator>

#include <sys/stat.h>
#include <QtTest>

class TestCloudCommandsApp : public QObject
{
    Q_OBJECT

    AppProcess du;
    BoardSimulator board;
    GatewaySimulator gw;
    bool simulatorsUp = false;

    QStringList commands() const
    {
        QFile f(du.root() + "/var/log/display-unit-commands.log");
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split('\n', QString::SkipEmptyParts);
        for (QString &l : lines)
            l = l.section(' ', 1);
        return lines;
    }
    int restarts() const { return commands().filter("/etc/init.d/quelm restart").size(); }
    QVector<QByteArray> data(int id) const
    {
        QVector<QByteArray> out;
        for (const GatewayFrame &f : gw.received())
            if (f.id == id && f.type == GatewaySimulator::TYPE_DATA)
                out << f.data;
        return out;
    }
    QVector<QByteArray> controls(int id) const
    {
        QVector<QByteArray> out;
        for (const GatewayFrame &f : gw.received())
            if (f.id == id && f.type == GatewaySimulator::TYPE_CONTROL)
                out << f.data;
        return out;
    }
    QStringList events() const
    {
        QStringList out;
        for (const GatewayFrame &f : gw.received())
            if (f.type == GatewaySimulator::TYPE_EVENT && f.id != 8003)
                out << GatewaySimulator::describe(f);
        return out;
    }
    // The cloud's write and the display's one answer to it.
    QByteArray ask(int type, int id, const QByteArray &bytes, int answers = 1)
    {
        gw.clearReceived();
        gw.send(type, id, bytes);
        [&] { QTRY_COMPARE_WITH_TIMEOUT(data(id).size(), answers, 15000); }();
        return data(id).value(0);
    }
    static QByteArray bytes(std::initializer_list<int> list)
    {
        QByteArray b;
        for (int v : list)
            b.append(char(v));
        return b;
    }
    bool startLinked(const QByteArray &installation = QByteArray())
    {
        if (!du.prepare())
            return false;
        if (!installation.isEmpty() && !du.put("etc/quelm/installation.ini", AppProcess::installation() + installation))
            return false;
        if (!du.put("opt/Quelm/nvm/settings/MachineSettings_QuelmLinkSettings.ini", "[General]\nENABLED=true\n"))
            return false;
        gw.setGatewaySide(true);
        gw.setCloud(true);
        gw.setAliveInterval(1000);
        // The simulators stay up across the program's runs.
        if (!simulatorsUp && (!gw.start(du.root()) || !board.start(du.root())))
            return false;
        simulatorsUp = true;
        board.setPeriodicInterval(1000);
        const int started = du.messages().size();
        if (!du.start()) {
            qWarning() << "the program did not start";
            return false;
        }
        // The port at once (the console's development hook), not 20 s later.
        if (!du.waitFor("m_TmrOpenPortDelay.start(OPEN_PORT_DELAY)", 30000, started) || !du.consoleBytes("quelmlink open")
            || !du.waitFor("Quelm Link Open", 40000, started)) {
            qWarning() << "the gateway port did not open";
            return false;
        }
        QElapsedTimer t;
        t.start();
        while (gw.statusAnswers(273) == 0 && t.elapsed() < 20000)
            QTest::qWait(50);
        return gw.statusAnswers(273) > 0;
    }
    void level(int n)
    {
        gw.clearReceived();
        gw.send(GatewaySimulator::TYPE_CONTROL, 7500, QByteArray(1, char(n)));
        QTRY_VERIFY_WITH_TIMEOUT(!controls(7501).isEmpty(), 15000);
    }
    // A reset the transport accepted, and the restarts it made meanwhile.
    void reset(int kind, int expectedRestarts)
    {
        const int before = restarts();
        const int from = du.messages().size();
        gw.clearReceived();
        gw.send(GatewaySimulator::TYPE_CONTROL, 7507, QByteArray(1, char(kind)));
        QTRY_COMPARE_WITH_TIMEOUT(controls(7501).size(), 1, 15000);
        if (expectedRestarts) {
            // The restart screen, then the init script's restart (recorded
            // on a development root, which ends the program with 75).
            QVERIFY(du.waitFor(">UI_RESTART_SCREEN", 15000, from));
            QTRY_COMPARE_WITH_TIMEOUT(restarts(), before + 1, 15000);
            QTRY_COMPARE_WITH_TIMEOUT(int(du.app.state()), int(QProcess::NotRunning), 15000);
            QCOMPARE(du.app.exitCode(), 75);
            QCOMPARE(restarts(), before + 1);
        } else {
            QTest::qWait(3500);
            QCOMPARE(restarts(), before);
        }
    }

private slots:
    // A failed row leaves no program running for the next.
    void cleanup()
    {
        if (du.app.state() != QProcess::NotRunning)
            du.stop();
    }
    // One run a kind: each ends in its restart.
    // A file's identity: its inode and its birth time (a file removed and
    // made again may get the freed inode number back).
    static QString inode(const QString &path)
    {
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return QString();
        return QString("%1/%2").arg(quint64(st.st_ino)).arg(QFileInfo(path).birthTime().toMSecsSinceEpoch());
    }
    void resetsWithFiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<QStringList>("renewed");
        QTest::newRow("6 statistics") << 6 << QStringList{"DrinkMetricsDatabase.sqlite", "DrinkSummaryDay.csv", "DrinkSummaryDayPart.csv"}
                                      << QStringList();
        QTest::newRow("7 link log") << 7 << QStringList{"QuelmLink_db.sqlite"} << QStringList();
        // The event and care logs start a new, empty database at once.
        QTest::newRow("5 event log") << 5 << QStringList() << QStringList{"app_db.sqlite"};
        QTest::newRow("9 care log") << 9 << QStringList() << QStringList{"CareLog_db.sqlite"};
    }
    void resetsWithFiles()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, gone);
        QFETCH(QStringList, renewed);
        QVERIFY(startLinked());
        level(1);
        const QString folder = du.root() + "/opt/Quelm/nvm/data/";
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + "app_db.sqlite") && QFile::exists(folder + "CareLog_db.sqlite"), 5000);
        for (const char *name : {"DrinkSummaryDay.csv", "DrinkSummaryDayPart.csv", "QuelmLink_db.sqlite", "keep.txt",
                                 "DrinkSummaryDay.csv.old", "a;touch pwned"})
            if (!QFile::exists(folder + name))
                QVERIFY(du.put(QString("opt/Quelm/nvm/data/") + name, "x"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + "DrinkMetricsDatabase.sqlite"), 5000);
        const QStringList before = QDir(folder).entryList(QDir::Files);
        QMap<QString, QString> inodes;
        for (const QString &name : before)
            inodes.insert(name, inode(folder + name));
        reset(kind, 1);
        for (const QString &name : before) {
            // (Databases' side files, and the settings the program writes at
            // any time with their "<file>.next" copy and lock files.)
            if (name.endsWith("-shm") || name.endsWith("-wal") || name.endsWith("-journal") || name.endsWith(".ini")
                || name.endsWith(".ini.next") || name.endsWith(".lock"))
                continue;
            if (gone.contains(name))
                QVERIFY2(!QFile::exists(folder + name), qPrintable(name + " kept"));
            else if (renewed.contains(name))
                QVERIFY2(inode(folder + name) != inodes.value(name), qPrintable(name + " not renewed"));
            else
                QVERIFY2(inode(folder + name) == inodes.value(name), qPrintable(name + " touched"));
        }
        // No command ever went through a shell's "rm".
        for (const QString &c : commands())
            QVERIFY2(!c.contains("rm "), qPrintable(c));
        QVERIFY(!QFile::exists(du.root() + "/pwned") && !QFile::exists(folder + "pwned"));
        du.stop();
        QCOMPARE(gw.badFrames(), 0);
    }
    void rebootsAlarmsAndDebugFeatures()
    {
        QVERIFY(startLinked("[AccessCodes]\nREMOTE_TEST_PIN=9081\nPASSWORD_COMMAND=4100\nPASSWORD_COMMAND_ENABLE=4101\n"
                            "PASSWORD_COMMAND_ENABLE_4DIGIT_TEST_PIN=4104\n"));
        level(2);
        // 3: the board's reboot only; 1: the reboot and a restart; 2: a restart.
        auto boardReboots = [this] {
            int n = 0;
            for (const BoardFrame &f : board.received())
                n += f.id == 7507 && f.data == QByteArray(1, char(255));
            return n;
        };
        reset(3, 0);
        QTRY_COMPARE_WITH_TIMEOUT(boardReboots(), 1, 15000);
        // 0 (the order reset) and 16 (refused): nothing here.
        reset(0, 0);
        gw.clearReceived();
        gw.send(GatewaySimulator::TYPE_CONTROL, 7507, QByteArray(1, 16));
        QTRY_COMPARE_WITH_TIMEOUT(controls(7501).size(), 1, 15000);
        QCOMPARE(controls(7501).at(0).at(0), char(0));
        QCOMPARE(boardReboots(), 1);

        // The board's pump stalls: alarm 10020 while enabled, its state true.
        gw.clearReceived();
        QVERIFY(board.runScript("machine-error 4 12"));
        QTRY_VERIFY_WITH_TIMEOUT(events().contains("alarm 10020"), 8000);
        QVERIFY(board.runScript("machine-error 4 0"));
        QTRY_VERIFY_WITH_TIMEOUT(events().contains("alarm cleared 10020"), 8000);
        // Disabled from the cloud: an alarm sends nothing, its state is still answered.
        QCOMPARE(ask(GatewaySimulator::TYPE_DATA, 330, QByteArray(1, 1)), QByteArray(1, 1));
        gw.clearReceived();
        QVERIFY(board.runScript("machine-error 4 12"));
        QTest::qWait(2000);
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 8004, {}).size(), 1);
        QCOMPARE(events().filter("alarm"), QStringList());
        QCOMPARE(ask(GatewaySimulator::TYPE_DATA, 330, QByteArray(1, 2)), QByteArray(1, 2));
        level(2);

        // The test code (254): refused without the keypad's permission, on with it.
        gw.clearReceived();
        gw.send(GatewaySimulator::TYPE_CONTROL, 7525, QByteArray(1, char(254)));
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 501, QByteArray(1, char(254))), bytes({254, 1}));
        int keyed = du.messages().size();
        QVERIFY(du.consoleBytes("password 4100 4101 4104"));
        QVERIFY(du.waitFor("PASSWORD_COMMAND_ENABLE_4DIGIT_TEST_PIN", 15000, keyed));
        gw.send(GatewaySimulator::TYPE_CONTROL, 7525, QByteArray(1, char(254)));
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 501, QByteArray(1, char(254))), bytes({254, 2}));
        // Feature 0 twice: one log line.
        const int from = du.messages().size();
        gw.send(GatewaySimulator::TYPE_CONTROL, 7525, QByteArray(1, 0));
        gw.send(GatewaySimulator::TYPE_CONTROL, 7525, QByteArray(1, 0));
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 501, QByteArray(1, 0)), bytes({0, 2}));
        QCOMPARE(du.messages().mid(from).count("slot_ControlDebugFeatureEnable - CONTROL_SUB_SYS_FEATURE_QL_LOG"), 1);

        // A start of a valid session begins it (0, then mass storage on:
        // 7553), a second start while it runs is busy (254), an unknown
        // session invalid (253), the result of a session not running 6;
        // the cloud's abort ends the session with 8.
        gw.clearReceived();
        gw.send(GatewaySimulator::TYPE_CONTROL, 7552, bytes({0, 3}));
        QTRY_COMPARE_WITH_TIMEOUT(controls(7552).size(), 1, 15000);
        QCOMPARE(controls(7552).at(0), bytes({0, 0}));
        QTRY_VERIFY_WITH_TIMEOUT(controls(7553).contains(bytes({0, 2})), 15000);
        gw.clearReceived();
        gw.send(GatewaySimulator::TYPE_CONTROL, 7552, bytes({0, 3}));
        QTRY_COMPARE_WITH_TIMEOUT(controls(7552).size(), 1, 15000);
        QCOMPARE(controls(7552).at(0), bytes({0, 254}));
        gw.clearReceived();
        gw.send(GatewaySimulator::TYPE_CONTROL, 7552, bytes({2, 3}));
        QTRY_COMPARE_WITH_TIMEOUT(controls(7552).size(), 1, 15000);
        QCOMPARE(controls(7552).at(0), bytes({2, 253}));
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 730, bytes({2})), bytes({2, 6}));
        gw.clearReceived();
        gw.send(GatewaySimulator::TYPE_CONTROL, 7552, bytes({0, 255}));
        QTRY_VERIFY_WITH_TIMEOUT(gw.receivedWithId(730).contains(GatewayFrame{GatewaySimulator::TYPE_DATA, 730, bytes({0, 8})}), 30000);

        // 1: the board's reboot, then the restart.
        reset(1, 1);
        QCOMPARE(boardReboots(), 2);
        QCOMPARE(gw.badFrames(), 0);
    }

    // 2: the restart alone; then 4: the working recipes and settings gone, the restart.
    void restartAndMachineDataReset()
    {
        du.stop();
        for (int kind : {2, 4}) {
            const int reboots = board.received().size();
            QVERIFY(startLinked());
            level(1);
            if (kind == 4) {
                QVERIFY(QDir(du.root() + "/opt/Quelm/nvm/settings").exists());
                QVERIFY(du.put("opt/Quelm/nvm/recipes/keep.ini", "x"));
            }
            reset(kind, 1);
            int rebootFrames = 0;
            for (int i = reboots; i < board.received().size(); ++i)
                rebootFrames += board.received().at(i).id == 7507;
            QCOMPARE(rebootFrames, 0);
            if (kind == 4) {
                QVERIFY(!QDir(du.root() + "/opt/Quelm/nvm/settings").exists());
                QVERIFY(!QDir(du.root() + "/opt/Quelm/nvm/recipes").exists());
            }
            du.stop();
        }
    }
    void settingsServedToTheCloud()
    {
        QVERIFY(startLinked());
        const int D = GatewaySimulator::TYPE_DATA;
        const int R = GatewaySimulator::TYPE_REQUEST;
        // US units: a set point of 93.3 C (200 F) and back; 90.0 C written.
        QCOMPARE(ask(D, 263, bytes({1})), bytes({1}));
        QCOMPARE(ask(D, 245, bytes({0, 0x03, 0xA5})), bytes({0, 0x03, 0xA5}));
        QCOMPARE(ask(D, 245, bytes({0, 0x03, 0x84})), bytes({0, 0x03, 0x84}));
        // The ready band: 2.0 C in, 2.0 C out (3.6 F kept).
        QCOMPARE(ask(D, 246, bytes({0, 0, 20})), bytes({0, 0, 20}));
        // Metric: a calibration of 1.80 F keeps 1.0 C and answers three frames.
        QCOMPARE(ask(D, 263, bytes({2})), bytes({2}));
        ask(D, 358, bytes({0, 0, 180}), 3);
        QCOMPARE(data(358), QVector<QByteArray>({bytes({0, 0, 180}), bytes({1, 0, 180}), bytes({2, 0, 180})}));
        // The grounds bin with no range configured in this root: 0 %, never
        // a division by an empty range.
        QCOMPARE(ask(D, 456, bytes({0, 50})), bytes({0, 0}));

        // The schedule, written in 24-hour form, read in both display formats.
        for (int format : {0, 1}) {
            QCOMPARE(ask(D, 266, bytes({format ? 2 : 1})), bytes({format ? 2 : 1}));
            QCOMPARE(ask(D, 738, bytes({0, 18, 30})), bytes({0, 18, 30}));
            QCOMPARE(ask(D, 738, bytes({1, 0, 15})), bytes({1, 0, 15}));
            QCOMPARE(ask(D, 738, bytes({0, 12, 0})), bytes({0, 12, 0}));
            // Hour 30: dropped by the transport; the schedule keeps 12:00.
            gw.send(D, 738, bytes({0, 30, 45}));
            QCOMPARE(ask(R, 738, bytes({0})), bytes({0, 12, 0}));
            QCOMPARE(ask(R, 738, bytes({1})), bytes({1, 0, 15}));
        }
        // The cleaning day: wire day 0 is Sunday, answered 0.
        QCOMPARE(ask(D, 498, bytes({0, 0})).right(1), bytes({0}));
        // A maintenance interval of 0 days is refused and answered with the
        // 180 days kept; 90 is taken.
        QCOMPARE(ask(D, 718, bytes({0, 0})), bytes({0, 180}));
        QCOMPARE(ask(D, 718, bytes({0, 90})), bytes({0, 90}));
        // Every service field.
        ask(R, 739, bytes({255}), 5);
        QCOMPARE(data(739).size(), 5);
        for (int f = 0; f < 5; ++f)
            QCOMPARE(int(quint8(data(739).at(f).at(0))), f);

        // The language: French switches the screens; German changes nothing.
        int from = du.messages().size();
        QCOMPARE(ask(D, 262, "fr"), QByteArray("fr"));
        QVERIFY(du.waitFor("Found language --- fr_CA", 15000, from));
        QCOMPARE(du.messages().mid(from).count("Found language --- "), 1);
        QCOMPARE(ask(D, 262, "de"), QByteArray("fr"));

        // The clock: a real date is saved once; month 13 and hour 25 are
        // refused (the transport drops them, unanswered).
        const int dateBefore = commands().filter(QRegularExpression("^date ")).size();
        gw.send(D, 233, bytes({24, 13, 15, 13, 45, 0}));
        gw.send(D, 233, bytes({24, 3, 15, 25, 45, 0}));
        QTest::qWait(1000);
        QCOMPARE(commands().filter(QRegularExpression("^date ")).size(), dateBefore);
        ask(D, 233, bytes({24, 3, 15, 13, 45, 0}));
        QTRY_COMPARE_WITH_TIMEOUT(commands().filter(QRegularExpression("^date ")).size(), dateBefore + 1, 15000);
        QCOMPARE(commands().filter(QRegularExpression("^date ")).last(), QString("date 031513452024.00"));

        // Both web addresses at once.
        ask(D, 770, QByteArray("\xFFhttps://example.com/a", 22), 2);
        QCOMPARE(data(770).size(), 2);
        QCOMPARE(data(770).at(0), QByteArray("\x00https://example.com/a", 22));
        QCOMPARE(data(770).at(1), QByteArray("\x01https://example.com/a", 22));
        QCOMPARE(du.stop(), 0);
        QCOMPARE(gw.badFrames(), 0);
    }
};

DU_TEST_MAIN(TestCloudCommandsApp)
#include "tst_cloudcommandsapp.moc"
