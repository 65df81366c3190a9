// Access levels and keypad codes: the level-code table, the answer codes,
// command-mode sequences against recording stand-ins of the services they
// reach, the debug-console line, and that no code value is ever logged.
#include "AppPaths.h"
#include "Installation.h"
#include "Password.h"
#include "QuelmLogging.h"
#include "SystemLog.h"
#include "TestRoot.h"

#include <QFile>
#include <QMetaEnum>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

using P = Password_c;
// init() empties this before each test row. Calls that reach a service are recorded under their
// code name in capitals, while watchdog, technician and signal entries start in lower case, so a
// filter on "^[A-Z]" leaves just the service calls.
QStringList g_calls;   // what the services were asked to do, in order
// Not cleared between tests, because the last test searches the whole run for code values.
QByteArrayList g_log;  // every system-log entry of the run

QString shippedCodesFile() { return qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini"; }

// Turns a short name into its enum value, for example "SERVICE" by way of the key
// "PASSWORD_SERVICE". An unknown name gives PASSWORD_MAX, the end marker, which is not a code.
P::enum_Passwords codeName(const QString &name)
{
    bool ok = false;
    const int v = QMetaEnum::fromType<P::enum_Passwords>().keyToValue(("PASSWORD_" + name).toLatin1(), &ok);
    return ok ? P::enum_Passwords(v) : P::PASSWORD_MAX;
}

// Reads the number from the installation file at each call, so the tests hold no code values and
// follow the file when a test replaces it. Conversion to a number drops leading zeros, and text
// that is not a number gives 0.
ushort codeValue(P::enum_Passwords name)
{
    return ushort(Installation_c::value(P::settingKey(name)).toInt());
}

// A value that is none of the configured codes.
ushort unlistedCode()
{
    // Starting at 1000 keeps the result at four digits like a real code. The loop must end: with
    // 47 codes, at least one of the 48 values from 1000 to 1047 is free.
    for (ushort v = 1000;; ++v) {
        bool used = false;
        for (int i = 0; i < P::PASSWORD_MAX && !used; ++i)
            used = codeValue(P::enum_Passwords(i)) == v;
        if (!used)
            return v;
    }
}

} // namespace

// The tests share the one Password object, and Qt Test runs the slots in the order they are
// declared. init() resets level, command mode and recorded calls, but actions and mode sources
// outlive a test, so a test that replaces one with a lambda on its own locals has to put it back
// before it returns.
class TestPassword : public QObject
{
    Q_OBJECT

    // Types a sequence: code names, "#n" for a plain number, "unlisted",
    // "clear" for the page closing.
    void type(const QStringList &steps)
    {
        // The two special words are tested first, since they would otherwise be looked up as code
        // names. "#4711" passes 4711 as typed, without the code table, which is how the free
        // numbers that follow a step code are entered.
        for (const QString &s : steps) {
            if (s == "clear")
                Password.commandModeClear();
            else if (s == "unlisted")
                Password.passwordEntered(unlistedCode());
            else if (s.startsWith('#'))
                Password.passwordEntered(ushort(s.mid(1).toUInt()));
            else
                Password.passwordEntered(codeValue(codeName(s)));
        }
    }

private slots:
    void initTestCase()
    {
        // The capture is in place before Password.init(), so entries written during start-up are
        // searched for code values too.
        SystemLog::setCapture([](int, const QByteArray &e) { g_log << e; });
        qInstallMessageHandler(myMessageOutput);
        QFile shipped(shippedCodesFile());
        QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(shippedCodesFile()));
        // The codes are the shipped ones, written below the test root. The file has to exist
        // before its permissions can be set and before Password.init() runs.
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", "[System]\nRootPassword=x\n" + shipped.readAll()));
        QFile::setPermissions(Installation_c::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Password.init();

        // Commands whose action takes no argument; each records its own name. Commands missing
        // here, such as the 4-digit test pin or the database deletes, are checked by their effect
        // in tests of their own.
        const QStringList mirror = {"AUTOBREW", "DEMOMODE", "COMMAND_CARE_RESET", "PRODUCT_HEADER_DV00",
                                    "PRODUCT_HEADER_KM00", "PRODUCT_HEADER_QZ00", "COMMAND_DELETE_EVENT_DB",
                                    "COMMAND_DELETE_EVENT_CLEAN_DB", "COMMAND_PACK_SOFT", "COMMAND_IO_BAUD_RATE_TAMLOW_IO",
                                    "COMMAND_IO_BAUD_RATE_DRAVEL_IO", "COMMAND_ENABLE_QUELMLINK_DEACTIVATE",
                                    "COMMAND_ENABLE_QUELMLINK_DISABLE_DBLOG", "COMMAND_ENABLE_QUELMLINK_ENABLE_DBLOG",
                                    "COMMAND_ENABLE_UINAV_DISABLE_LOG", "COMMAND_ENABLE_UINAV_ENABLE_LOG",
                                    "COMMAND_ENABLE_EVENT_BUTTONS_ENABLE", "COMMAND_ENABLE_EVENT_BUTTONS_DISABLE",
                                    "COMMAND_ENABLE_CLEAN_DEBUG_MODE", "COMMAND_DISABLE_CLEAN_DEBUG_MODE",
                                    "COMMAND_ENABLE_SERVICE_DEBUG_MODE", "COMMAND_DISABLE_SERVICE_DEBUG_MODE",
                                    "COMMAND_ENABLE_LIGHTING_CONTROL", "COMMAND_DISABLE_LIGHTING_CONTROL"};
        // The name is captured by value because the action runs long after the loop variable is
        // gone.
        for (const QString &n : mirror)
            Password.setCommandAction(codeName(n), [n] { g_calls << n; });
        // These actions receive the number typed after the step code, and it is recorded with the
        // name: HACK followed by 4321 gives "HACK:4321".
        for (const QString n : {"MODEL_CHANGE_208V_STEP1", "SERIAL_NUMBER_CHANGE_STEP1", "HACK"})
            Password.setCodeAction(codeName(n), [n](quint16 c) { g_calls << n + ":" + QString::number(c); });
        Password.setWatchDogControl([] { g_calls << "watchdog stop"; }, [] { g_calls << "watchdog start"; });
        Password.setTechnicianAccessAction([] { g_calls << "technician access"; });
    }

    // Qt Test calls this before each test function and before each data row, so a row starts at
    // customer level, outside command mode.
    void init()
    {
        Password.commandModeClear();
        Password.setAccessLevelDefault();
        // Cleared last, so that anything the two resets above record does not count towards the
        // next test.
        g_calls.clear();
    }

    void codeTable()
    {
        // The end marker is a key of the enum as well, which is why the loops over codes stop
        // before PASSWORD_MAX. A new code changes this count and the number of distinct values
        // below.
        QCOMPARE(QMetaEnum::fromType<P::enum_Passwords>().keyCount(), 48); // 47 codes and the end marker
        QSettings shipped(shippedCodesFile(), QSettings::IniFormat);
        QSet<int> values;
        for (int i = 0; i < P::PASSWORD_MAX; ++i) {
            const QString text = shipped.value(P::settingKey(P::enum_Passwords(i))).toString();
            // Exactly four digits, leading zeros allowed. The failure message names the key and
            // not its value.
            QVERIFY2(QRegularExpression("^\\d{4}$").match(text).hasMatch(), qPrintable(P::settingKey(P::enum_Passwords(i))));
            values << text.toInt();
        }
        // 47 codes with 45 distinct values leave room for two repeats, and the two comparisons
        // below name them. Together they prove that no other codes share a value.
        QCOMPARE(values.size(), 45);
        QCOMPARE(codeValue(P::PASSWORD_SCHEDULER), codeValue(P::PASSWORD_SERVICE));
        QCOMPARE(codeValue(P::PASSWORD_FACTORY_TEST), codeValue(P::PASSWORD_FACTORY));
    }

    void levelCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("level");
        QTest::newRow("service") << "SERVICE" << int(P::SERVICE);
        QTest::newRow("content") << "CONTENT_CREATE" << int(P::CONTENT_CREATE);
        QTest::newRow("technician") << "TECHNICIAN" << int(P::TECHNICIAN);
        QTest::newRow("clone calibration") << "CLONE_CALIB" << int(P::CLONE_CALIBRATION);
        QTest::newRow("clone data") << "CLONE_DATA" << int(P::CLONE_DATA);
        QTest::newRow("recipe development") << "RECIPE_DEVELOPMENT" << int(P::RECIPE_DEVELOPMENT);
        QTest::newRow("engineering") << "ENGINEERING" << int(P::ENGINEERING);
    }

    // Each row starts at engineering level, so the previous level is known. The engineering row
    // enters the level already held and still expects one change signal.
    void levelCodes()
    {
        QFETCH(QString, code);
        QFETCH(int, level);
        Password.setAccessLevel(P::ENGINEERING);
        // Drops what setting the start level recorded, so the list holds just the effects of the
        // typed code.
        g_calls.clear();
        QSignalSpy changed(&Password, &P::accessLevelChanged);
        // The spy can only count the signal. Recording it in g_calls as well shows its place
        // between the watchdog stop and start.
        const auto c = connect(&Password, &P::accessLevelChanged, this, [] { g_calls << "changed"; });
        type({code});
        // The connection would otherwise last as long as the test object and add "changed" to the
        // calls of later rows.
        disconnect(c);
        QCOMPARE(int(Password.accessLevel()), level);
        QCOMPARE(Password.getPrevAccessLevel(), int(P::ENGINEERING));
        QCOMPARE(changed.count(), 1);
        // Technician level has one extra step, and it must come before the signal: stop,
        // technician access, changed, start.
        const QStringList expected = level == P::TECHNICIAN
            ? QStringList{"watchdog stop", "technician access", "changed", "watchdog start"}
            : QStringList{"watchdog stop", "changed", "watchdog start"};
        QCOMPARE(g_calls, expected);
    }

    // Entering the level already held still signals and still pauses the watchdog, but the
    // technician access action does not run again. The previous level moves from customer to
    // technician with the second entry.
    void technicianAgainIsNoSecondRecord()
    {
        type({"TECHNICIAN"});
        g_calls.clear();
        QSignalSpy changed(&Password, &P::accessLevelChanged);
        type({"TECHNICIAN"});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(g_calls, QStringList({"watchdog stop", "watchdog start"}));
        QCOMPARE(Password.getPrevAccessLevel(), int(P::TECHNICIAN));
    }

    void invalidCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("unlisted") << "unlisted";
        QTest::newRow("command code outside command mode") << "AUTOBREW";
        QTest::newRow("factory code outside command mode") << "FACTORY";
        QTest::newRow("free vend") << "FREE_VEND";
    }

    // Starting from service level tells a refused code, which leaves the level alone, from one
    // that falls back to customer.
    void invalidCodes()
    {
        QFETCH(QString, code);
        type({"SERVICE"});
        QSignalSpy invalid(&Password, &P::invalidPasswordEntered);
        QSignalSpy changed(&Password, &P::accessLevelChanged);
        type({code});
        QCOMPARE(invalid.count(), 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(Password.accessLevel(), P::SERVICE);
        // The watchdog entries from the service code may be present; what must be missing is a
        // call to a service.
        QVERIFY(g_calls.filter(QRegularExpression("^[A-Z]")).isEmpty());
    }

    void answerCodes()
    {
        QSignalSpy scheduler(&Password, &P::signalSchedulerPasswordChanged);
        // The service code is accepted here because the scheduler code has the same value, as
        // codeTable() checks.
        Password.exitSchedulerPasswordEntered(codeValue(P::PASSWORD_SERVICE));
        QVERIFY(Password.schedulerPasswordCorrect());
        // A wrong code must also take back the earlier success, not just fail to set it.
        Password.exitSchedulerPasswordEntered(unlistedCode());
        QVERIFY(!Password.schedulerPasswordCorrect());
        QCOMPARE(scheduler.count(), 2); // every attempt is signalled
        Password.freeVendPasswordEntered(codeValue(P::PASSWORD_FREE_VEND));
        QVERIFY(Password.freeVendPasswordCorrect());
        // A code that is right for one question is wrong for another: the free-vend code does not
        // open vend pricing.
        Password.vendPricingPasswordEntered(codeValue(P::PASSWORD_FREE_VEND));
        QVERIFY(!Password.vendPricingPasswordCorrect());
        QCOMPARE(Password.accessLevel(), P::CUSTOMER);
        QSignalSpy freeVend(&Password, &P::signalfreeVendPasswordEnteredChanged);
        // The flag is already true from the accepted code above, so setting it again is silent;
        // the change to false signals once.
        Password.setFreeVendPasswordCorrect(true);
        QCOMPARE(freeVend.count(), 0);
        Password.setFreeVendPasswordCorrect(false);
        QCOMPARE(freeVend.count(), 1);
    }

    // The last column is the command mode expected at the end. A finished command switches it off,
    // and so does a wrong code inside a pending step, whereas an unlisted code typed directly in
    // command mode, or a debug print, leaves it on.
    void commandSequences_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("commandMode");
        // The first AUTOBREW runs and ends command mode, so the second arrives as a code outside
        // command mode and records nothing.
        QTest::newRow("auto-brew twice: second is invalid") << QStringList{"COMMAND", "AUTOBREW", "AUTOBREW"} << QStringList{"AUTOBREW"} << false;
        QTest::newRow("demo mode") << QStringList{"COMMAND", "DEMOMODE"} << QStringList{"DEMOMODE"} << false;
        QTest::newRow("enable lighting control") << QStringList{"COMMAND", "COMMAND_ENABLE", "COMMAND_ENABLE_LIGHTING_CONTROL"} << QStringList{"COMMAND_ENABLE_LIGHTING_CONTROL"} << false;
        QTest::newRow("enable step with an unlisted code") << QStringList{"COMMAND", "COMMAND_ENABLE", "COMMAND_ENABLE"} << QStringList{} << false;
        QTest::newRow("delete with an unlisted code") << QStringList{"COMMAND", "COMMAND_DELETE_STEP1", "unlisted"} << QStringList{} << false;
        QTest::newRow("delete event log") << QStringList{"COMMAND", "COMMAND_DELETE_STEP1", "COMMAND_DELETE_EVENT_DB"} << QStringList{"COMMAND_DELETE_EVENT_DB"} << false;
        QTest::newRow("delete care log") << QStringList{"COMMAND", "COMMAND_DELETE_STEP1", "COMMAND_DELETE_EVENT_CLEAN_DB"} << QStringList{"COMMAND_DELETE_EVENT_CLEAN_DB"} << false;
        QTest::newRow("debug print, then demo mode") << QStringList{"COMMAND", "HACK", "#4321", "DEMOMODE"} << QStringList{"HACK:4321", "DEMOMODE"} << false;
        QTest::newRow("debug print keeps command mode") << QStringList{"COMMAND", "HACK", "#12"} << QStringList{"HACK:12"} << true;
        QTest::newRow("unlisted, then care reset") << QStringList{"COMMAND", "unlisted", "COMMAND_CARE_RESET"} << QStringList{"COMMAND_CARE_RESET"} << false;
        QTest::newRow("software package") << QStringList{"COMMAND", "COMMAND_PACKAGE", "COMMAND_PACK_SOFT"} << QStringList{"COMMAND_PACK_SOFT"} << false;
        // DEMOMODE is a valid command by itself, but here the pending package step takes it as its
        // answer and refuses it, so demo mode must not be called.
        QTest::newRow("package with another code") << QStringList{"COMMAND", "COMMAND_PACKAGE", "DEMOMODE"} << QStringList{} << false;
        QTest::newRow("sibling I/O board") << QStringList{"COMMAND", "COMMAND_IO_BAUD_RATE_ENABLE", "COMMAND_IO_BAUD_RATE_TAMLOW_IO"} << QStringList{"COMMAND_IO_BAUD_RATE_TAMLOW_IO"} << false;
        QTest::newRow("own I/O board") << QStringList{"COMMAND", "COMMAND_IO_BAUD_RATE_ENABLE", "COMMAND_IO_BAUD_RATE_DRAVEL_IO"} << QStringList{"COMMAND_IO_BAUD_RATE_DRAVEL_IO"} << false;
        QTest::newRow("serial number") << QStringList{"COMMAND", "SERIAL_NUMBER_CHANGE_STEP1", "#4711"} << QStringList{"SERIAL_NUMBER_CHANGE_STEP1:4711"} << false;
        QTest::newRow("product header") << QStringList{"COMMAND", "PRODUCT_HEADER_KM00"} << QStringList{"PRODUCT_HEADER_KM00"} << false;
        // Each command ends command mode, so COMMAND has to be typed again before the second
        // switch.
        QTest::newRow("link and event switches") << QStringList{"COMMAND", "COMMAND_ENABLE", "COMMAND_ENABLE_UINAV_DISABLE_LOG", "COMMAND", "COMMAND_ENABLE", "COMMAND_ENABLE_QUELMLINK_DEACTIVATE"} << QStringList{"COMMAND_ENABLE_UINAV_DISABLE_LOG", "COMMAND_ENABLE_QUELMLINK_DEACTIVATE"} << false;
        // A step left pending when the page closed is not taken up later.
        QTest::newRow("pending delete dropped by the page closing") << QStringList{"COMMAND", "COMMAND_DELETE_STEP1", "clear", "COMMAND", "COMMAND_DELETE_EVENT_DB"} << QStringList{} << true;
        // Had the step survived, AUTOBREW would have been taken as the serial number and recorded
        // as SERIAL_NUMBER_CHANGE_STEP1 with a number behind it.
        QTest::newRow("pending serial number dropped by the page closing") << QStringList{"COMMAND", "SERIAL_NUMBER_CHANGE_STEP1", "clear", "COMMAND", "AUTOBREW"} << QStringList{"AUTOBREW"} << false;
    }

    void commandSequences()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, calls);
        QFETCH(bool, commandMode);
        type(typed);
        QStringList serviceCalls = g_calls.filter(QRegularExpression("^[A-Z]"));
        QCOMPARE(serviceCalls, calls);
        QCOMPARE(Password.commandMode(), commandMode);
        QCOMPARE(Password.accessLevel(), P::CUSTOMER);
    }

    void applicationModeAndFlags()
    {
        bool demo = false;
        // Both this source and the action below hold a reference to the local variable, so they
        // are replaced again before the function ends.
        Password.setApplicationModeSources([&demo] { return demo; }, [] { return true; });
        Password.setCommandAction(P::PASSWORD_DEMOMODE, [&demo] { demo = !demo; });
        QSignalSpy mode(&Password, &P::applicationModeChanged);
        type({"COMMAND", "DEMOMODE"});
        QCOMPARE(mode.count(), 1);
        QVERIFY(Password.demoMode());
        QVERIFY(Password.autoBrewMode());
        Password.setCommandAction(P::PASSWORD_DEMOMODE, [] { g_calls << "DEMOMODE"; });
        Password.setApplicationModeSources(nullptr, nullptr);

        QSignalSpy factory(&Password, &P::factoryModeReqChanged);
        // The same value is refused outside command mode, as invalidCodes() shows with the factory
        // code.
        type({"COMMAND", "FACTORY_TEST"});
        QCOMPARE(factory.count(), 1);
        QVERIFY(Password.factoryModeReqGet());
        QVERIFY(!Password.commandMode());

        QVERIFY(!Password.get4DigitTestPinEnabled());
        type({"COMMAND", "COMMAND_ENABLE", "COMMAND_ENABLE_4DIGIT_TEST_PIN"});
        QVERIFY(Password.get4DigitTestPinEnabled());
    }

    void modelChange()
    {
        QSignalSpy mode(&Password, &P::commandModeChanged);
        QSignalSpy hidden(&Password, &P::hiddenInAdvancedMode);
        type({"COMMAND", "MODEL_CHANGE_208V_STEP1"});
        // Counted after the step code, so that the comparison below covers just the number that
        // completes the change.
        const int modeSignals = mode.count();
        type({"#1"});
        QCOMPARE(Password.accessLevel(), P::RECIPE_DEVELOPMENT);
        QVERIFY(g_calls.contains("MODEL_CHANGE_208V_STEP1:1"));
        QVERIFY(!Password.commandMode());
        QCOMPARE(mode.count(), modeSignals); // ended by the flag alone
        // The signal comes later, from the event loop: none has arrived when the code returns, and
        // wait() then allows it 1.5 seconds.
        QCOMPARE(hidden.count(), 0);
        QVERIFY(hidden.wait(1500));
    }

    void registeredSequence()
    {
        // An unlisted first number keeps the registered sequence from colliding with a built-in
        // command.
        const ushort a = unlistedCode();
        int runs = 0;
        Password.registerCommandAction({a, 7}, [&runs] { ++runs; });
        type({"COMMAND", "#" + QString::number(a), "#7"});
        QCOMPARE(runs, 1);
        QVERIFY(!Password.commandMode());
        // The second number without the first must not run the action, so the count stays at 1.
        type({"COMMAND", "#7"});
        QCOMPARE(runs, 1);
        // Removes the action, which refers to the local counter.
        Password.registerCommandAction({a, 7}, nullptr);
    }

    // The owner is asked to close its database while the files still exist;
    // the files are then removed in place (nothing is run through a shell).
    void databaseDeletes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("statistics") << "COMMAND_DELETE_STATISTICS_DB" << QStringList{"DrinkMetricsDatabase.sqlite", "DrinkSummaryDay.csv", "DrinkSummaryDayPart.csv"};
        QTest::newRow("link message log") << "COMMAND_DELETE_QUELMLINK_DB" << QStringList{"QuelmLink_db.sqlite"};
    }

    void databaseDeletes()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, files);
        const QString folder = AppPaths.databaseWorkingGet(false);
        QVERIFY(QDir().mkpath(folder));
        // writeFile() takes a path below the test root, so the root is cut off the folder path
        // first. The folder is joined directly to the file names and therefore has to end in a
        // separator.
        for (const QString &f : files)
            QVERIFY(TestRoot::writeFile(folder.mid(TestRoot::root().size()) + f, "data"));
        // A neighbour in the same folder, to show that the delete removes the named files and not
        // the folder's whole content.
        QVERIFY(TestRoot::writeFile(folder.mid(TestRoot::root().size()) + "keep.sqlite", "data"));
        bool closedWhileThere = false;
        // Looks for the first file at the moment of the close call, which proves the order: close
        // first, remove afterwards.
        Password.setDatabaseCloseAction(codeName(code), [&] { closedWhileThere = QFile::exists(folder + files.first()); });
        type({"COMMAND", "COMMAND_DELETE_STEP1", code});
        QVERIFY(closedWhileThere);
        for (const QString &f : files)
            QVERIFY2(!QFile::exists(folder + f), qPrintable(f));
        QVERIFY(QFile::exists(folder + "keep.sqlite"));
        QVERIFY(TestRoot::recordedCommands().filter("rm").isEmpty());
        QVERIFY(!Password.commandMode());
        Password.setDatabaseCloseAction(codeName(code), nullptr);
    }

    // A console line holds numbers separated by spaces, entered one after the other as on the
    // keypad. A single level code works too, without the command code before it.
    void consoleLine()
    {
        const QString line = QString::number(codeValue(P::PASSWORD_COMMAND)) + " " + QString::number(codeValue(P::PASSWORD_AUTOBREW));
        Password.consoleCommand(line);
        QCOMPARE(g_calls.filter("AUTOBREW"), QStringList{"AUTOBREW"});
        QVERIFY(!Password.commandMode());
        // A whole step sequence on one line, and always command mode off.
        Password.consoleCommand(QString::number(codeValue(P::PASSWORD_COMMAND)) + " " + QString::number(codeValue(P::PASSWORD_HACK)) + " 5");
        QVERIFY(g_calls.contains("HACK:5"));
        QVERIFY(!Password.commandMode());
        Password.consoleCommand(QString::number(codeValue(P::PASSWORD_TECHNICIAN)));
        QCOMPARE(Password.accessLevel(), P::TECHNICIAN);
    }

    void missingCodesAreRefused()
    {
        // Three kinds of bad entry at once: five digits, empty text, and all other codes absent.
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", "[AccessCodes]\nPASSWORD_SERVICE=12345\nPASSWORD_TECHNICIAN=\n"));
        Password.init();
        QSignalSpy invalid(&Password, &P::invalidPasswordEntered);
        // 12345 fits into a ushort, so it reaches the check unchanged and would match if the
        // five-digit entry had been accepted.
        Password.passwordEntered(12345);
        // An empty or absent code converts to 0, so typing 0 must not match one.
        Password.passwordEntered(0);
        QCOMPARE(invalid.count(), 2);
        QCOMPARE(Password.accessLevel(), P::CUSTOMER);
        QVERIFY(g_log.join('\n').contains("PASSWORD_TECHNICIAN"));
        // The shipped codes are put back because the last test reads the code values from this
        // file again.
        QFile shipped(shippedCodesFile());
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        Password.init();
    }

    // Runs last: every entry the tests above caused in the system log.
    void zz_noCodeValueIsLogged()
    {
        // With an empty log the search below would pass without proving anything, so a minimum
        // size and one known entry are required first.
        QVERIFY(g_log.size() > 20);
        const QString all = QString::fromUtf8(g_log.join('\n'));
        QVERIFY(all.contains("Password_c - command mode active"));
        for (int i = 0; i < P::PASSWORD_MAX; ++i) {
            // Restores the leading zeros lost in the conversion to a number: 42 is searched for as
            // "0042".
            const QString value = QStringLiteral("%1").arg(codeValue(P::enum_Passwords(i)), 4, 10, QLatin1Char('0'));
            // The value must stand alone as a number: 1234 is found in "code 1234" but not inside
            // "51234", so longer numbers in the log raise no false alarm.
            QVERIFY2(!all.contains(QRegularExpression("(?<![0-9])" + value + "(?![0-9])")),
                     qPrintable(P::settingKey(P::enum_Passwords(i))));
        }
    }
};

// The test class is declared in a .cpp file, so its generated meta-object code has to be included
// below for the slots to be found.
DU_TEST_MAIN(TestPassword)
#include "tst_password.moc"
