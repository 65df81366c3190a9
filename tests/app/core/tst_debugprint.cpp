// Debug print categories: the switch table, its codes from the installation
// settings, and output by category.
#include "DebugPrint.h"
#include "Installation.h"
#include "QuelmLogging.h"
#include "SystemLog.h"
#include "TestRoot.h"

#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {
// Lines that reached the system log, through the capture set in initTestCase(); emptied before
// each test and data row.
QByteArrayList g_log;

using D = DebugPrint_c;

// Standard output of fn.
template <typename Fn>
QByteArray stdoutOf(Fn fn)
{
    // Sends text buffered earlier to the real output, so it does not end up in the file.
    std::fflush(stdout);
    QTemporaryFile file;
    if (!file.open())
        return "<no temporary file>";
    // Keeps the real standard output open under a second descriptor, from which it is restored
    // after fn.
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(file.handle(), STDOUT_FILENO);
    fn();
    // Must come before the descriptor is restored; text still buffered would otherwise go to the
    // real output and be missing from the result.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    // Writing through the duplicated descriptor moved the shared file position to the end.
    file.seek(0);
    return file.readAll();
}

QString states()
{
    // One character per category in enum order, so "0000000011" means that only rows 8 and 9 are
    // on.
    QString s;
    for (int i = 0; i < D::PRINT_MAX; ++i)
        s += D::isEnabled(D::enum_DebugTypes(i)) ? '1' : '0';
    return s;
}
} // namespace

// The switch table is static and keeps its state between tests, so the order of the test functions
// matters: writeByCategory() needs the state that the last switching row leaves.
class TestDebugPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SystemLog::setCapture([](int, const QByteArray &t) { g_log << t; });
        qInstallMessageHandler(myMessageOutput);
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini",
                                    "[DebugPrint]\nAllOn=4301\nAllOff=4302\nDispense=4303\nPiston=4304\nBrewTank=4305\n"
                                    "SysMon=4306\nUSB=4307\nIO=4308\nErrorDebug=4309\n"));
    }
    void init() { g_log.clear(); }

    // Runs in declaration order from the start state, each step on the one before.
    void switching_data()
    {
        // -1 stands for no call, which checks the table as it is at start.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("after"); // rows 0..9
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("lines");
        QTest::newRow("start") << -1 << "0000000011" << QByteArray() << 0;
        // The same code toggles: sent once it enables the category, sent again it disables it.
        QTest::newRow("dispense on") << 4303 << "0010000011" << QByteArray("DebugPrint_c::enable: ENABLE") << 1;
        QTest::newRow("dispense off") << 4303 << "0000000011" << QByteArray("DebugPrint_c::enable: DISABLE") << 1;
        // One line is logged per category switched: ten here, and eight for all off, which leaves
        // rows 8 and 9 on.
        QTest::newRow("all on") << 4301 << "1111111111" << QByteArray("DebugPrint_c::enable: ALL ON!") << 10;
        QTest::newRow("all off") << 4302 << "0000000011" << QByteArray("DebugPrint_c::enable: ALL OFF but ERROR and DEBUG!") << 8;
        // One setting serves two categories, but its code flips only row 8; row 9 stays on.
        QTest::newRow("shared code: error off") << 4309 << "0000000001" << QByteArray("DebugPrint_c::enable: DISABLE") << 1;
        QTest::newRow("shared code: error on") << 4309 << "0000000011" << QByteArray("DebugPrint_c::enable: ENABLE") << 1;
        QTest::newRow("unknown code") << 4399 << "0000000011" << QByteArray("DebugPrint_c::enable: NO PASSWORD FOUND") << 1;
    }

    void switching()
    {
        QFETCH(int, code);
        QFETCH(QString, after);
        QFETCH(QByteArray, line);
        QFETCH(int, lines);
        // Cast to quint16, -1 would become 65535 and be handled as an unknown code.
        if (code >= 0)
            D::setEnable(quint16(code));
        QCOMPARE(states(), after);
        QCOMPARE(g_log.size(), lines);
        for (const QByteArray &l : g_log) {
            QCOMPARE(l, "(default) " + line);
            QVERIFY(!l.contains(QByteArray::number(code))); // codes are never logged
        }
    }

    void writeByCategory()
    {
        QCOMPARE(stdoutOf([] { D::write(D::PRINT_ERROR, "file %s missing", "/x"); }), QByteArray("Error: file /x missing\n"));
        // Dispense is off at this point, so nothing is written.
        QCOMPARE(stdoutOf([] { D::write(D::PRINT_DISPENSE, "brew %d", 3); }), QByteArray());
        // Without a category the name is empty, but the colon and the line end remain.
        QCOMPARE(stdoutOf([] { D::write("plain %d", 7); }), QByteArray(": plain 7\n"));
        QCOMPARE(stdoutOf([] {
                     D::writeNoReturn(D::PRINT_DEBUG, "a");
                     D::writeNoReturn("b");
                 }),
                 QByteArray("Debug: a: b"));
        // At or past PRINT_MAX: ignored, never an index.
        QCOMPARE(stdoutOf([] { D::write(D::PRINT_MAX, "x"); }), QByteArray());
        QCOMPARE(stdoutOf([] { D::write(D::enum_DebugTypes(4000), "x"); }), QByteArray());
        D::print(D::PRINT_MAX, "past the table");
        QVERIFY(!D::isEnabled(D::PRINT_MAX));
        QVERIFY(g_log.isEmpty());
    }

    void printFollowsAllOn()
    {
        // Unlike write(), print() goes to the log, under the same category switch.
        D::print(D::PRINT_USB, "usb trace");
        QVERIFY(g_log.isEmpty());
        D::setEnable(4301);
        // Drops the lines that switching itself logged, leaving only the trace to compare.
        g_log.clear();
        D::print(D::PRINT_USB, "usb trace");
        QCOMPARE(g_log, QByteArrayList{"(default) usb trace"});
        D::setEnable(4302);
        g_log.clear();
        D::print(D::PRINT_USB, "usb trace");
        QVERIFY(g_log.isEmpty());
        QCOMPARE(stdoutOf([] { D::write(D::PRINT_ERROR, "still"); }), QByteArray("Error: still\n"));
        D::print(D::PRINT_ERROR, "error trace");
        QCOMPARE(g_log, QByteArrayList{"(default) error trace"});
    }

    void codesComeOnlyFromTheSettings()
    {
        // Without installation settings no code switches anything.
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", "[System]\nRootPassword=x\n"));
        // Replacing the settings file removes the codes for good, so tests that switch categories
        // have to run before this one.
        const QString before = states();
        // 0 is included because a missing setting read as a number could equal it.
        for (int code : {0, 4301, 4302, 4303, 4309})
            D::setEnable(quint16(code));
        QCOMPARE(states(), before);
        QCOMPARE(g_log.count("(default) DebugPrint_c::enable: NO PASSWORD FOUND"), 5);
    }
};

DU_TEST_MAIN(TestDebugPrint)
#include "tst_debugprint.moc"
