// The screen navigator: template, navigation history, first screen, the
// UI-navigation rows, the screen data store, translation and the coalesced
// reload (without a window; tst_qmlview covers the view).
#include "Locale.h"
#include "Password.h"
#include "TestMessage.h"
#include "TestRoot.h"
#include "ViewManager.h"
#include "ViewManagerUtility.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Drives ViewManager_c and ViewManagerUtility_c without a view and compares the state they expose
// with what they report to their services. fresh() gives a navigator lambdas that write into the
// test object's rows and categories, then loads a template; tests of the console command, the
// locale signals or the translations call the navigator's own init() instead. Locale, Password,
// the ViewManager instance and the screen update counter outlive a single test. init() therefore
// resets language and access level each time, and tests compare the counter with a value read
// beforehand. The console command works on the ViewManager instance, not on a test's local
// navigator.
struct NavigationRow {
    int count;
    QString screenId;
};

} // namespace

class TestViewManager : public QObject
{
    Q_OBJECT

    QList<NavigationRow> rows;
    // Read through a lambda at each query, so a test can switch logging after fresh() has run.
    bool uiLogging = true;
    QStringList categories;

    // A navigator with recording services and the shipped template.
    void fresh(ViewManager_c &vm, const QString &templateFile = ViewManagerUtility_c::DEFAULT_TEMPLATE_NAME)
    {
        ViewManager_c::Services s;
        s.uiLoggingEnabled = [this]() { return uiLogging; };
        s.logUiNavigation = [this](int count, const QString &id) { rows.append({count, id}); };
        s.setCategoryList = [this](const QStringList &l) { categories = l; };
        // Must come before loadTemplate(), which hands the category list to setCategoryList while
        // it loads.
        vm.setServices(s);
        vm.loadTemplate(templateFile);
    }

    // Each call overwrites the same file, so a returned path is good only until the next call. The
    // file is closed, and so flushed, when f goes out of scope, before the caller loads it.
    QString writeTemplate(const QByteArray &json)
    {
        const QString path = TestRoot::root() + "/template.json";
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(json);
        return path;
    }

    // The locale service offering these languages, the current one first.
    static void setLanguage(const QString &current, const QStringList &offered = {"en_US", "es_US", "fr_CA"})
    {
        // Selecting by index needs the wanted language at a known place, so it is moved to the
        // front, chosen as index 0, and the offered order is then put back. For "es_US" the list
        // is es, en, fr while choosing and en, es, fr afterwards. A language that is not offered
        // can be made current the same way.
        QStringList list = offered;
        list.removeAll(current);
        list.prepend(current);
        Locale.setLocaleList(list);
        Locale.setLanguageIndex(0);
        Locale.setLocaleList(offered);
    }

    // Runs a route: ids separated by blanks; "<" is back through the history.
    static void drive(ViewManager_c &vm, const QString &route)
    {
        // Extra blanks are skipped here, but history() counts steps with a plain split, so its
        // routes must use single blanks.
        for (const QString &step : route.split(' ', QString::SkipEmptyParts)) {
            if (step == "<")
                vm.setPreviousScreenFromHistory();
            else
                vm.setCurrentScreen(step);
        }
    }

private slots:
    void initTestCase()
    {
        // Shortens the delay before the USB manager starts to 20 ms, so that firstScreen() can
        // wait for it. The setting is static and holds for each navigator made later.
        ViewManager_c::setUsbManagerStartDelay(20);
        Locale.init();
    }

    void init()
    {
        rows.clear();
        uiLogging = true;
        categories.clear();
        Password.setAccessLevel(Password_c::CUSTOMER);
        // The translation tests leave another language selected; tests that do not choose one rely
        // on en_US.
        setLanguage("en_US");
    }

    void shippedTemplate()
    {
        // The current language is not offered: the first one is chosen.
        setLanguage("ja_JP", {"ja_JP"});
        ViewManager_c vm;
        fresh(vm);
        // Counts distinct ids, since a repeated id replaces the earlier entry.
        QCOMPARE(vm.screenCount(), 29);
        QCOMPARE(vm.screenFilename("UI_MAIN_SCREEN"), QString("uiMain.qml"));
        QCOMPARE(vm.screenFilename("UI_RESTART_SCREEN"), QString("uiRestartScreen.qml"));
        QCOMPARE(vm.screenFilename("UI_SETUP_DIAGNOSTICS_SCREEN"), QString("uiDiagnostics.qml"));
        // An id that is not registered gives an empty file name. firstScreen() depends on this
        // screen being absent from the shipped template.
        QCOMPARE(vm.screenFilename("UI_STARTUP_SCREEN"), QString());
        // The template brings its own languages, which replace the ja_JP offered above; that is
        // why en_US at index 0 becomes current.
        QCOMPARE(Locale.property("languageList").toStringList(), QStringList({"English", "Spanish", "French"}));
        QCOMPARE(categories, QStringList({"CATEGORY_COFFEE", "CATEGORY_HOT_WATER"}));
        QCOMPARE(Locale.name(), QString("en_US"));
        QCOMPARE(Locale.languageIndex(), 0);
        vm.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        QCOMPARE(vm.currentScreenName(), QString("Advanced"));
        QCOMPARE(vm.currentScreenOwner(), QString());
    }

    void templateRules()
    {
        ViewManager_c vm;
        // Three entries but two ids, so the registry ends up with two screens.
        fresh(vm, writeTemplate(R"({"Screens":[
            {"id":"A","filename":"a1.qml","name":"first"},
            {"id":"B","filename":"b.qml","owner":"care","returnScreen":"A"},
            {"id":"A","filename":"a2.qml","name":"second"}]})"));
        QCOMPARE(vm.screenCount(), 2);
        QCOMPARE(vm.screenFilename("A"), QString("a2.qml")); // the later entry wins
        vm.setCurrentScreen("B");
        QCOMPARE(vm.currentScreenOwner(), QString("care"));
        QCOMPARE(vm.currentScreenName(), QString());
        // The argument is only a fallback: B names A as its return screen, so "X" is ignored here.
        // The second call uses it, although no such screen is registered.
        vm.setReturnScreen("X");
        QCOMPARE(vm.currentScreenId(), QString("A"));
        vm.setReturnScreen("X"); // A has no return screen
        QCOMPARE(vm.currentScreenId(), QString("X"));

        // Unreadable and broken templates leave the registry as it was.
        vm.loadTemplate(TestRoot::root() + "/missing.json");
        // The array is never closed, so this is not valid JSON.
        vm.loadTemplate(writeTemplate("{\"Screens\": ["));
        QCOMPARE(vm.screenCount(), 2);
        // setTemplate replaces the registry.
        vm.setTemplate(ViewManagerUtility_c::DEFAULT_TEMPLATE_NAME);
        // Had A and B been kept beside the shipped screens, the count would be 31.
        QCOMPARE(vm.screenCount(), 29);
        QCOMPARE(vm.screenFilename("A"), QString());
    }

    void history_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QStringList>("logged"); // UI-navigation rows, in order

        QTest::newRow("forward") << "M S T" << "T" << "S" << QStringList{"M", "S", "T"} << QStringList{"M", "S", "T"};
        // Going forward to an id already in the history drops what came after it: main, SETUP,
        // MACH becomes main, SETUP. The previous screen is still MACH, the one just left.
        QTest::newRow("back to a screen on the path cuts it")
            << "UI_MAIN_SCREEN SETUP MACH SETUP" << "SETUP" << "MACH" << QStringList{"UI_MAIN_SCREEN", "SETUP"}
            << QStringList{"UI_MAIN_SCREEN", "SETUP", "MACH", "SETUP"};
        // The second SETUP already cut the history to main, SETUP, so one step back reaches main
        // and not MACH.
        QTest::newRow("back from setup yields main")
            << "UI_MAIN_SCREEN SETUP MACH SETUP <" << "UI_MAIN_SCREEN" << "SETUP" << QStringList{"UI_MAIN_SCREEN"}
            << QStringList{"UI_MAIN_SCREEN", "SETUP", "MACH", "SETUP", "UI_MAIN_SCREEN"};
        QTest::newRow("back one step") << "A B C <" << "B" << "C" << QStringList{"A", "B"}
                                       << QStringList{"A", "B", "C", "B"};
        // The repeated call still signals and sets the previous id, but it adds no row and does
        // not raise the update counter.
        QTest::newRow("same id: no row, history kept, previous = current")
            << "A B B" << "B" << "B" << QStringList{"A", "B"} << QStringList{"A", "B"};
        // With nothing to go back to, main is appended as a new entry, so A stays in the history.
        QTest::newRow("back with one entry goes to main")
            << "A <" << "UI_MAIN_SCREEN" << "A" << QStringList{"A", "UI_MAIN_SCREEN"}
            << QStringList{"A", "UI_MAIN_SCREEN"};
        // The entry before A is the start-up screen, so the step back goes to main instead and is
        // appended like a forward move.
        QTest::newRow("never back to the start-up screen")
            << "UI_STARTUP_SCREEN A <" << "UI_MAIN_SCREEN" << "A"
            << QStringList{"UI_STARTUP_SCREEN", "A", "UI_MAIN_SCREEN"}
            << QStringList{"UI_STARTUP_SCREEN", "A", "UI_MAIN_SCREEN"};
        // The first screen has no predecessor, hence the empty previous id.
        QTest::newRow("unregistered ids are accepted") << "NOPE" << "NOPE" << "" << QStringList{"NOPE"}
                                                      << QStringList{"NOPE"};
        QTest::newRow("ids compare case-sensitively") << "a A" << "A" << "a" << QStringList{"a", "A"}
                                                     << QStringList{"a", "A"};
    }

    void history()
    {
        QFETCH(QString, route);
        QFETCH(QString, current);
        QFETCH(QString, previous);
        QFETCH(QStringList, history);
        QFETCH(QStringList, logged);

        ViewManager_c vm;
        fresh(vm);
        QSignalSpy changed(&vm, &ViewManager_c::currentScreenChanged);
        // The counter is static and keeps the changes of earlier rows and tests, so only the
        // difference means something. For "A B B" the two rows carry countBefore + 1 and
        // countBefore + 2.
        const int countBefore = ViewManager_c::screenUpdateCount();
        drive(vm, route);
        QCOMPARE(vm.currentScreenId(), current);
        QCOMPARE(vm.previousScreenId(), previous);
        QCOMPARE(vm.history(), history);
        // Every call signals, also a same-id one.
        QCOMPARE(changed.count(), route.split(' ').size());

        QStringList ids;
        for (int i = 0; i < rows.size(); ++i) {
            ids << rows[i].screenId;
            QCOMPARE(rows[i].count, countBefore + i + 1); // counts screen changes only
        }
        QCOMPARE(ids, logged);
    }

    void noRowsWhileLoggingIsOff()
    {
        ViewManager_c vm;
        fresh(vm);
        uiLogging = false;
        // A and B raise the counter without being logged, so C, the only row, must carry the third
        // number after this one.
        const int countBefore = ViewManager_c::screenUpdateCount();
        drive(vm, "A B");
        QVERIFY(rows.isEmpty());
        uiLogging = true;
        vm.setCurrentScreen("C");
        QCOMPARE(rows.size(), 1);
        // Changes made while logging was off still count.
        QCOMPARE(rows[0].count, countBefore + 3);
    }

    void firstScreen_data()
    {
        // Converted to Password_c's access level enum in firstScreen(); the rows named "factory"
        // use 7.
        QTest::addColumn<int>("accessLevel");
        QTest::addColumn<bool>("schedulerEnabled");
        QTest::addColumn<bool>("machineOff");
        QTest::addColumn<QString>("extraScreen"); // added to the registry, or removed when prefixed "-"
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("initChecked");

        QTest::newRow("shipped template") << 0 << false << false << "" << "UI_MAIN_SCREEN" << false;
        QTest::newRow("start-up screen registered") << 0 << false << false << "UI_STARTUP_SCREEN" << "UI_STARTUP_SCREEN" << false;
        QTest::newRow("factory") << 7 << false << false << "" << "UI_SETUP_SERVICE_SCREEN" << false;
        QTest::newRow("factory wins over the scheduler") << 7 << true << true << "" << "UI_SETUP_SERVICE_SCREEN" << false;
        // Without its service screen in the registry, the factory level falls back to main.
        QTest::newRow("factory without service screen") << 7 << false << false << "-UI_SETUP_SERVICE_SCREEN" << "UI_MAIN_SCREEN" << false;
        QTest::newRow("scheduler on, machine on") << 0 << true << false << "" << "UI_MAIN_SCREEN" << true;
        QTest::newRow("scheduler on, machine off") << 0 << true << true << "" << "UI_SCHEDULER_SCREEN" << true;
        // The scheduler screen is chosen even when it is not registered, unlike the service screen
        // above.
        QTest::newRow("scheduler screen not checked") << 0 << true << true << "-UI_SCHEDULER_SCREEN" << "UI_SCHEDULER_SCREEN" << true;
        QTest::newRow("scheduler off, machine off flag ignored") << 3 << false << true << "" << "UI_MAIN_SCREEN" << false;
    }

    void firstScreen()
    {
        QFETCH(int, accessLevel);
        QFETCH(bool, schedulerEnabled);
        QFETCH(bool, machineOff);
        QFETCH(QString, extraScreen);
        QFETCH(QString, first);
        QFETCH(bool, initChecked);

        QByteArray json = R"({"Screens":[)";
        QFile shipped(ViewManagerUtility_c::DEFAULT_TEMPLATE_NAME);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QJsonArray screens = QJsonDocument::fromJson(shipped.readAll()).object().value("Screens").toArray();
        QJsonArray kept;
        for (const QJsonValue &s : screens) {
            // The "-" in front of the id makes a match possible only for a removal entry.
            // "-UI_SCHEDULER_SCREEN" drops that one screen; an empty or unprefixed value drops
            // none.
            if ("-" + s.toObject().value("id").toString() != extraScreen)
                kept.append(s);
        }
        // The file name is never loaded, since show() gets no view; the entry only has to exist in
        // the registry.
        if (!extraScreen.isEmpty() && !extraScreen.startsWith('-'))
            kept.append(QJsonObject{{"id", extraScreen}, {"filename", "x.qml"}});
        ViewManager_c vm;
        fresh(vm, writeTemplate(QJsonDocument(QJsonObject{{"Screens", kept}}).toJson()));

        bool checked = false;
        bool usbStarted = false;
        Password.setAccessLevel(Password_c::enum_accessLevel(accessLevel));
        // Set after fresh(), which replaces the whole set of services, and before show(), which
        // asks them.
        vm.services().schedulerEnabled = [=]() { return schedulerEnabled; };
        vm.services().schedulerMachineOff = [=]() { return machineOff; };
        vm.services().schedulerInitCheck = [&]() { checked = true; };
        vm.services().usbManagerInit = [&]() { usbStarted = true; };
        // What start-up loads ahead, asked before show(): its choice but the
        // scheduler's machine-off screen.
        const QString usual = vm.usualFirstScreen();
        vm.show(nullptr);
        QCOMPARE(vm.currentScreenId(), first);
        // The two answers differ only where the scheduler reports the machine as off; the usual
        // screen is main there.
        if (first != "UI_SCHEDULER_SCREEN")
            QCOMPARE(usual, first);
        else
            QCOMPARE(usual, QString("UI_MAIN_SCREEN"));
        QCOMPARE(vm.history(), QStringList{first});
        // The scheduler's check is expected only where the choice gets as far as the scheduler.
        // With the factory level it must not run, even if the scheduler is enabled.
        QCOMPARE(checked, initChecked);
        QCOMPARE(rows.size(), 1);
        // The USB manager starts a moment later.
        QVERIFY(!usbStarted);
        // The delay needs the event loop, which has not run since show(); that is why the check
        // just before can insist on false.
        QTRY_VERIFY(usbStarted);
    }

    void setupModeAndDiagnostics_data()
    {
        QTest::addColumn<QString>("screen");
        // Matters for the scheduler screen alone: it counts as setup only when leaving it takes a
        // password. Main and energy saver have it set and still stay out of setup mode.
        QTest::addColumn<bool>("passwordToExit");
        QTest::addColumn<bool>("setup");
        QTest::newRow("main") << "UI_MAIN_SCREEN" << true << false;
        QTest::newRow("brewing") << "UI_MAIN_BREWING_SCREEN" << false << false;
        QTest::newRow("energy saver") << "UI_ENERGYSAVER_SCREEN" << true << false;
        QTest::newRow("scheduler, no password to exit") << "UI_SCHEDULER_SCREEN" << false << false;
        QTest::newRow("scheduler, password to exit") << "UI_SCHEDULER_SCREEN" << true << true;
        QTest::newRow("setup screen") << "UI_SETUP_MAIN_SCREEN" << false << true;
        // An id the registry does not know counts as setup.
        QTest::newRow("unregistered") << "NOPE" << false << true;
    }

    void setupModeAndDiagnostics()
    {
        QFETCH(QString, screen);
        QFETCH(bool, passwordToExit);
        QFETCH(bool, setup);
        ViewManager_c vm;
        fresh(vm);
        vm.services().schedulerPasswordToExitEnabled = [=]() { return passwordToExit; };
        QSignalSpy diag(&vm, &ViewManager_c::sig_diagnosticModeChanged);
        vm.setCurrentScreen(screen);
        QCOMPARE(vm.inSetupMode(), setup);
        // Diagnostic mode starts off, so entering main changes nothing and sends no signal, while
        // another screen switches it on with exactly one.
        const bool notMain = screen != "UI_MAIN_SCREEN";
        QCOMPARE(vm.diagnosticModeEnabled(), notMain);
        QCOMPARE(diag.count(), notMain ? 1 : 0);
        QCOMPARE(vm.onMainBrewOptionsScreen(), false);
    }

    void consoleCommand()
    {
        ViewManager_c vm;
        // registerCommand() throws std::invalid_argument for a prefix it already has, so a second
        // init() has to skip the registration.
        vm.init(ViewManagerUtility_c::DEFAULT_TEMPLATE_NAME);
        vm.init(ViewManagerUtility_c::DEFAULT_TEMPLATE_NAME); // registers once
        ViewManager.loadTemplate(ViewManagerUtility_c::DEFAULT_TEMPLATE_NAME); // the registry the command checks
        quelm::test_message()->parse("view set UI_SETUP_MAIN_SCREEN\n");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        // The local navigator registered the command, yet its own screen stays empty.
        QCOMPARE(vm.currentScreenId(), QString());
    }

    // Ids that are not in the screen registry are refused with one short
    // warning and change nothing.
    void consoleRefusesUnknownScreens_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("unknown") << "UI_NO_SUCH_SCREEN";
        QTest::newRow("path") << "../../etc/passwd";
        // Far longer than the 100 characters allowed for the warning, so the id has to be
        // shortened before it is logged.
        QTest::newRow("64 KiB") << QString(65536, 'A');
        QTest::newRow("empty") << "";
    }

    void consoleRefusesUnknownScreens()
    {
        QFETCH(QString, id);
        ViewManager_c vm;
        vm.init(ViewManagerUtility_c::DEFAULT_TEMPLATE_NAME); // registers the command
        ViewManager.loadTemplate(ViewManagerUtility_c::DEFAULT_TEMPLATE_NAME);
        // Puts the instance on a known screen first, so that an unwanted change would show.
        quelm::test_message()->parse("view set UI_SETUP_MAIN_SCREEN\n");
        const QString before = ViewManager.currentScreenId();
        const int updates = ViewManager_c::screenUpdateCount();
        // Warnings raised by the loading and the valid command above are cleared, so the count of
        // one belongs to the refused id alone.
        TestRoot::captureWarnings();
        TestRoot::clearCapturedWarnings();
        quelm::test_message()->parse("view set " + id + "\n");
        QCOMPARE(ViewManager.currentScreenId(), before);
        QCOMPARE(ViewManager_c::screenUpdateCount(), updates);
        QCOMPARE(TestRoot::capturedWarnings().size(), 1);
        QVERIFY(TestRoot::capturedWarnings().first().startsWith("view set: no registered screen ["));
        QVERIFY(TestRoot::capturedWarnings().first().size() < 100);
    }

    void screenData()
    {
        ViewManager_c vm;
        QVERIFY(!vm.containsScreenData("k"));
        // Reading is not free of effects: a missing key is stored with an invalid QVariant, so
        // containsScreenData() must be asked before the read.
        QVERIFY(!vm.getScreenData("k").isValid());
        QVERIFY(vm.containsScreenData("k")); // the read stored an empty value
        vm.setScreenData("k", 5);
        // A second value replaces the first, and its type may differ.
        vm.setScreenData("k", "five");
        QCOMPARE(vm.getScreenData("k"), QVariant("five"));
        vm.setScreenData("j", 1);
        vm.removeScreenData("k");
        QVERIFY(!vm.containsScreenData("k"));
        vm.clearScreenData();
        QVERIFY(!vm.containsScreenData("j"));

        QVERIFY(!vm.serviceAccessGet());
        vm.serviceAccessSet();
        QVERIFY(vm.serviceAccessGet());
        vm.serviceAccessClear();
        QVERIFY(!vm.serviceAccessGet());
    }

    void reloadIsCoalesced()
    {
        ViewManager_c vm;
        fresh(vm);
        vm.setCurrentScreen("UI_MAIN_SCREEN");
        // Two different screens, so the previous id differs from the current one until the reload
        // makes them equal.
        vm.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        QSignalSpy reloaded(&vm, &ViewManager_c::qmlReloaded);
        vm.reloadQml();
        vm.reloadQml();
        vm.reloadQml();
        QCOMPARE(reloaded.count(), 0); // never inside the caller
        // One pass of the event loop turns the three pending requests into a single reload; the
        // second pass shows that none was left over.
        QCoreApplication::processEvents();
        QCOMPARE(reloaded.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(reloaded.count(), 1);
        QCOMPARE(vm.previousScreenId(), vm.currentScreenId());
        // A later request is a new reload; so is the locale service's.
        vm.reloadQml();
        QTRY_COMPARE(reloaded.count(), 2);
        // Connects the navigator to the locale service; without it the change of time format would
        // not ask for a reload.
        vm.init(ViewManagerUtility_c::DEFAULT_TEMPLATE_NAME);
        // Flips whichever format is set, so the value really changes. Together with the explicit
        // request below it must give one reload, taking the count from 2 to 3 and not to 4.
        Locale.setTimeFormat(Locale.property("timeFormat").toInt() == Locale_c::TwelveHour ? Locale_c::TwentyFourHour
                                                                                              : Locale_c::TwelveHour);
        vm.reloadQml();
        QTRY_COMPARE(reloaded.count(), 3);
        QCoreApplication::processEvents();
        QCOMPARE(reloaded.count(), 3);
    }

    void translation_data()
    {
        QTest::addColumn<QString>("startLocale");
        QTest::addColumn<QString>("newLocale");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The English text is the same as the source text, so it is also the expected result
        // wherever no catalogue is found.
        const QString en = QStringLiteral("Starting…"), es = QStringLiteral("Iniciando…"),
                      fr = QStringLiteral("Démarrage…");
        QTest::newRow("en to es") << "en_US" << "es_US" << en << es;
        QTest::newRow("es to fr") << "es_US" << "fr_CA" << es << fr;
        QTest::newRow("fr to en") << "fr_CA" << "en_US" << fr << en;
        QTest::newRow("unknown language shows source texts") << "fr_CA" << "xx_YY" << fr << en;
        QTest::newRow("no catalogue for ja_JP") << "es_US" << "ja_JP" << es << en;
        // Spanish for another region does not fall back on the es_US catalogue.
        QTest::newRow("es_MX has no catalogue") << "fr_CA" << "es_MX" << fr << en;
    }

    void translation()
    {
        QFETCH(QString, startLocale);
        QFETCH(QString, newLocale);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QStringList order;
        {
            // The inner block ends the navigator's life before the last check, which needs its
            // translator gone.
            setLanguage(startLocale);
            ViewManager_c vm;
            // Both services note the translation in force at the moment they are called, which
            // makes the order of the steps visible. Since exactly two entries are expected, init()
            // itself must not call them.
            vm.services().refreshRecipeAndProductLocale = [&]() {
                order << "recipes:" + QCoreApplication::translate("ui", "Starting…");
            };
            vm.services().refreshMessageCenterText = [&]() {
                order << "messages:" + QCoreApplication::translate("ui", "Starting…");
            };
            vm.init(ViewManagerUtility_c::DEFAULT_TEMPLATE_NAME);
            QCOMPARE(QCoreApplication::translate("ui", "Starting…"), before);
            QSignalSpy reloaded(&vm, &ViewManager_c::qmlReloaded);
            int offered = -1;
            // Finds the index of the new language among the three offered: "es_US" gives 1, while
            // "xx_YY" leaves -1. Only offered languages can go through the locale service; the
            // others are handed to the navigator directly.
            for (int i = 0; i < 3; ++i)
                offered = Locale.getLocaleName(i) == newLocale ? i : offered;
            if (offered >= 0)
                Locale.setLanguageIndex(offered); // the locale service signals the change
            else
                vm.setLanguage(newLocale);
            QCOMPARE(QCoreApplication::translate("ui", "Starting…"), after);
            // Recipes read their texts before the catalogue changes, the
            // message centre after it; then one reload follows.
            QCOMPARE(order, QStringList({"recipes:" + before, "messages:" + after}));
            QTRY_COMPARE(reloaded.count(), 1);
        }
        // A navigator that goes away takes its translator with it.
        QCOMPARE(QCoreApplication::translate("ui", "Starting…"), QStringLiteral("Starting…"));
    }

    void catalogueTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // English has a catalogue as well: language names appear in their own language there, so
        // the result is not the source text.
        QTest::newRow("native language name, en") << "en_US" << "Locale_c" << "Spanish" << QStringLiteral("Español");
        QTest::newRow("native language name, es") << "es_US" << "Locale_c" << "Japanese" << QStringLiteral("日本語");
        QTest::newRow("French names, fr") << "fr_CA" << "Locale_c" << "Chinese" << QStringLiteral("Chinois");
        QTest::newRow("day, es") << "es_US" << "DateTime_c" << "Wednesday" << QStringLiteral("Miércoles");
        QTest::newRow("service page, fr") << "fr_CA" << "uiMachineSettings_ServiceInfo" << "Install Date:"
                                          << QStringLiteral("Date d'installation :");
        QTest::newRow("en keeps the source") << "en_US" << "DateTime_c" << "Monday" << QStringLiteral("Monday");
    }

    void catalogueTexts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        setLanguage(locale);
        ViewManager_c vm;
        vm.init(ViewManagerUtility_c::DEFAULT_TEMPLATE_NAME);
        // translate() takes plain C strings. The contexts and source texts in the table are pure
        // ASCII, so Latin-1 loses nothing.
        QCOMPARE(QCoreApplication::translate(context.toLatin1(), source.toLatin1()), expected);
    }

    void utility_data()
    {
        QTest::addColumn<int>("setupTimeout");
        // The rows follow three cases: zero or less gives 60, 1 to 60 gives one second less, and
        // above that 60 is taken off, so 61 gives 1 and 300 gives 240.
        QTest::addColumn<int>("dialogTimeout");
        QTest::newRow("not read yet") << 0 << 60;
        QTest::newRow("one second") << 1 << 0;
        QTest::newRow("sixty") << 60 << 59;
        QTest::newRow("sixty-one") << 61 << 1;
        QTest::newRow("five minutes") << 300 << 240;
        QTest::newRow("negative") << -5 << 60;
    }

    void utility()
    {
        QFETCH(int, setupTimeout);
        QFETCH(int, dialogTimeout);
        ViewManagerUtility_c u;
        ViewManagerUtility_c::Services s;
        // Only this service is set, and it must be in place before init() and the timeout query.
        s.setupScreenSaverTimeout = [=]() { return setupTimeout; };
        u.setServices(s);
        QCOMPARE(u.init(), QString(":/templates/default.json"));
        QCOMPARE(u.dialogBoxTimeout(), dialogTimeout);
        QVERIFY(!u.portraitMode());
    }

    void screenshotRequest()
    {
        ViewManagerUtility_c u;
        QSignalSpy capture(&u, &ViewManagerUtility_c::requestScreenCapture);
        // None of these ids may ask for a capture. The counts are read without running the event
        // loop, so the signal has to come from within the slot call.
        for (quint16 id : {1, 2, 3, 4, 5, 15, 13})
            u.slot_OnGPIO_low(id);
        QCOMPARE(capture.count(), 0);
        u.slot_OnGPIO_low(ViewManagerUtility_c::DIG_ID_SCREEN_SHOT);
        QCOMPARE(capture.count(), 1);
    }
};

DU_TEST_MAIN(TestViewManager)
#include "tst_viewmanager.moc"
