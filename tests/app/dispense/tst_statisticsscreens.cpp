// The statistics screens on the real root window with the real drink
// statistics store: the cup-count, product, machine, care and reports tabs,
// reached and left by touch in the three languages, their reset dialogs,
// the buttons by access level, and the exports to a stick folder below the
// development root. Renderings go to the test artefact folder.
#include "DrinkMetricsFixture.h"

#include "AppPaths.h"
#include "ControlBoard.h"
#include "DrinkMetrics.h"
#include "EventLog.h"
#include "EventManager.h"
#include "EventTimer.h"
#include "ImportExport.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "QQuickReload.h"
#include "RootWindowFixture.h"
#include "StickFixture.h"
#include "TestRoot.h"
#include "USB_IO.h"
#include "ViewManager.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QtTest>

namespace {

using RootWindowFixture::visibleTexts;

// A path that cannot be opened gives an empty array, so an absent export and an empty one look
// alike; the checks on counts and exact content below fail on both.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The cases share one statistics store and one window and run in the order they are declared.
// Drinks recorded by one case stay for the next: emptyDatabase must come before the first drink,
// and productRowsAndUnits counts on coffee from cupCountRowsAndResets. Put a new case that records
// drinks where it does not upset these sums. Each case drives the screens by touch, then checks
// the shown texts, the store or the files on the stick.
class TestStatisticsScreens : public QObject
{
    Q_OBJECT
    // Sticks of the root's stand-in (a folder alone is no stick).
    StickFixture sticks;
    // Lets a case start without a stick whatever an earlier one left inserted.
    void removeSticks()
    {
        for (const QString &device : sticks.inserted())
            sticks.remove(device);
    }
    // Created in initTestCase and deleted in cleanupTestCase; the helpers below use it without a
    // null check.
    QQuickReload_c *view = nullptr;
    // Fills the store's products and recipes before DrinkMetrics starts, and records drinks during
    // the cases.
    DrinkMetricsFixture fx;
    // A report built elsewhere, held until the test answers for it.
    bool m_holdReport = false;
    // The callback that ends the held report's build. It is empty until the export reaches that
    // report, so testing it as a bool tells whether the export is under way.
    ImportExport_c::BuildDone m_heldReport;

    // Asked for again on every call rather than kept, since the cases wait for a root object anew
    // after a language change.
    QObject *root() const { return view->rootObject(); }
    // Null while the loader has no item, which is why the waits test screen() before they read its
    // name. The root and the loader themselves must exist.
    QQuickItem *screen() { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QObject *dialog() { return root()->findChild<QObject *>("genericDialogBox"); }

    static QQuickItem *find(QQuickItem *in, const QString &name) { return RootWindowFixture::findVisible(in, name); }
    // Waits up to two seconds for a visible item. The second search covers what lies outside the
    // loaded screen. If nothing turns up, qFatal ends the whole run, so callers use the result
    // without a null check.
    QQuickItem *item(const QString &name)
    {
        QQuickItem *i = nullptr;
        // The current screen first: an old one may still wait for deletion.
        if (!QTest::qWaitFor([&] { return (i = find(screen(), name)) || (i = find(view->contentItem(), name)); }, 2000))
            qFatal("no visible item %s", qPrintable(name));
        return i;
    }
    // Looks once, without waiting, and only in the current screen. Wrap it in QTRY_VERIFY for
    // something that has yet to appear.
    bool shown(const QString &name) { return find(screen(), name) != nullptr; }
    // Sends a real mouse click to the middle of the item, so the tap takes the same path as a
    // finger and a disabled button does not react. An 80 by 40 item whose corner is at (100, 200)
    // in the scene is clicked at (140, 220).
    void click(const QString &name)
    {
        QQuickItem *i = item(name);
        const QPointF c = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, c.toPoint());
    }
    QStringList texts() { return visibleTexts(view->contentItem()); }
    // The short wait lets pending changes be drawn before the grab. The pictures are for looking
    // at; no case compares them.
    QImage render(const QString &name)
    {
        QTest::qWait(100);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/statisticsscreens_" + name + ".png");
        return image;
    }

    // From the setup menu by touch.
    void openStatistics()
    {
        // The setup menu is set directly; the touch begins with its statistics button. On a
        // timeout QTRY_VERIFY records the failure and leaves this helper alone, so the calling
        // case still goes on to its next line.
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiSetupMain");
        click("bStatistics");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiStatistics_Main");
    }
    // The index picks the button, the name is the item that must then be visible: tab(4,
    // "uiStatistics_Export") taps tab_4.
    void tab(int index, const QString &file)
    {
        click(QString("tab_%1").arg(index));
        QTRY_VERIFY(shown(file));
    }
    // Calls the dialog's own function instead of tapping its button. Within one thread
    // invokeMethod is a direct call, so accept has run by the time this returns and callers may
    // check the counts at once.
    void acceptDialog()
    {
        QTRY_VERIFY(dialog()->property("visible").toBool());
        QMetaObject::invokeMethod(dialog(), "accept");
    }
    void cancelDialog()
    {
        QTRY_VERIFY(dialog()->property("visible").toBool());
        QMetaObject::invokeMethod(dialog(), "cancel");
    }
    // An export button tapped: the progress dialog, then the result.
    QString runExport(const QString &button)
    {
        // Returns what went wrong as text, because the QVERIFY macros cannot be used in a function
        // with a return value; the caller's QCOMPARE then prints it. Otherwise the result is the
        // message, a bar and the title colour, #0000ff for success and #ff0000 for failure.
        click(button);
        // No wait here: the progress dialog has to be up as soon as the tap has been handled.
        if (!dialog()->property("visible").toBool())
            return "no dialog";
        const QString progress = dialog()->property("title").toString();
        if (progress != "Export In Progress")
            return "progress title " + progress;
        if (!QTest::qWaitFor([&] { return dialog()->property("title").toString() == "Export Complete"; }, 8000))
            return "no result";
        const QString result = dialog()->property("message").toString() + "|"
                               + dialog()->property("titleBarColor").value<QColor>().name();
        // Closed so that the next export is not judged by the title this one left behind.
        QMetaObject::invokeMethod(dialog(), "closeDialog");
        return result;
    }
    void level(Password_c::enum_accessLevel l)
    {
        // Set twice so that the level before the current one is the same level too. A single call
        // leaves the old level as the previous one, which is what the "from customer" rows of
        // buttonsByLevel need.
        Password.setAccessLevel(l);
        Password.setAccessLevel(l);
    }

private slots:
    void initTestCase()
    {
        EventTimer_c::setVirtualClock(true);
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        Locale.init();
        Locale.setLocaleList({"en_US", "es_US", "fr_CA"});
        Locale.setMeasurementUnits(Locale_c::US);
        // Products come before the recipes that refer to them by id, and both before
        // DrinkMetrics.init. The second argument is the name the screens show.
        fx.addProduct("Medium", "Medium Roast");
        fx.addProduct("Dark", "Dark Roast");
        fx.addRecipe("Espresso", "Espresso", "Medium");
        fx.addRecipe("Blend", "Half and Half", "Medium", "Dark");
        fx.connect(DrinkMetrics);
        // SQLite creates a database file but not its folder, so the folder has to be there before
        // the store opens.
        QDir().mkpath(fx.databaseFolder());
        DrinkMetrics.init();
        DrinkMetrics.initRecipeAndProductMetric();
        // A report is registered as its file name, a function for its header line and a function
        // that builds its rows between two dates. These two are the reports the advanced box
        // exports in exportsToTheStick.
        ImportExport.addReport({DrinkMetrics.grinderReportFileWExt(), [] { return DrinkMetrics.grinderReportFileHeader(); },
                                [](const QString &b, const QString &e) { DrinkMetrics.buildGrinderReport(b, e); }});
        ImportExport.addReport({DrinkMetrics.drinkLogReportFileWExt(), [] { return DrinkMetrics.drinkLogReportFileHeader(); },
                                [](const QString &b, const QString &e) { DrinkMetrics.buildDrinkLogReport(b, e); }});
        // The window opens last, when the store, the languages and the reports it shows are in
        // place.
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"));
        QVERIFY(view);
        level(Password_c::CUSTOMER);
    }
    void cleanupTestCase() { delete view; }
    // No dialog left over from an earlier case; from the main screen in
    // English at the customer level.
    void init()
    {
        // The limit of ten keeps a dialog that will not close from hanging the run.
        for (int i = 0; i < 10 && dialog()->property("visible").toBool(); ++i)
            QMetaObject::invokeMethod(dialog(), "closeDialog");
        QVERIFY(RootWindowFixture::startRow(view, Password_c::CUSTOMER));
        level(Password_c::CUSTOMER);
    }

    // Products and recipes are known here but no drink has been made, so both tabs show the empty
    // notice rather than rows of zeros.
    void emptyDatabase()
    {
        openStatistics();
        QTRY_VERIFY(shown("uiStatistics_BeverageCupCount"));
        QTRY_VERIFY(shown("noStatistics"));
        render("cupcount_empty");
        QVERIFY(texts().contains("No Statistics To Display"));
        tab(1, "uiStatistics_Product");
        QTRY_VERIFY(shown("noStatistics"));
        QVERIFY(texts().contains("Amount (lbs)"));
        // Left by touch.
        click("screenBackArrow");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiSetupMain");
    }

    void cupCountRowsAndResets()
    {
        // Two espressos and one blend: two rows in the list, three cups in the totals. The blend's
        // 9 g are counted again in productRowsAndUnits.
        fx.drink(DrinkMetrics, "Espresso", 0);
        fx.drink(DrinkMetrics, "Espresso", 1);
        fx.drink(DrinkMetrics, "Blend", 1, 100, 9.0f);
        openStatistics();
        QTRY_COMPARE(item("recipeList")->property("count").toInt(), 2);
        QTRY_VERIFY(!shown("noStatistics"));
        render("cupcount_rows");
        // A recipe with two coffees is listed by its own name followed by the name of its second
        // coffee.
        QVERIFY(texts().contains("Half and Half/Dark Roast"));
        QVERIFY(texts().contains("Espresso"));

        // Acceptance of another tab's or another kind of dialog changes
        // nothing; cancel changes nothing.
        for (const char *other : {"reset", "resetAllProduct", "resetAll", "0"})
            QMetaObject::invokeMethod(dialog(), "dialogAccepted", Q_ARG(QString, QString::fromLatin1(other)));
        // The ids sent include resetAll, the very id of this tab's total reset below. Without a
        // dialog that the tab itself has opened, even that one must leave the three cups alone.
        QCOMPARE(DrinkMetrics.totalCupCountsCurrentGet(), 3u);
        click("totalResetButton");
        QCOMPARE(dialog()->property("eventId").toString(), QString("resetAll"));
        QCOMPARE(dialog()->property("message").toString(), QString("Reset all the current statistics?"));
        cancelDialog();
        QCOMPARE(DrinkMetrics.totalCupCountsCurrentGet(), 3u);
        // A row's reset: that recipe only.
        click("resetButton");
        QCOMPARE(dialog()->property("eventId").toString(), QString("resetCurrent"));
        // Both rows have a button of this name and the search may find either, so the dialog's
        // message tells which recipe is about to be reset.
        const QString resetRecipe = dialog()->property("message").toString().contains("Espresso") ? "Espresso" : "Blend";
        acceptDialog();
        // Espresso has two of the three cups, so its reset leaves one; the blend has one, so its
        // reset leaves two. The lifetime count stays at three either way.
        QCOMPARE(DrinkMetrics.totalCupCountsCurrentGet(), resetRecipe == "Espresso" ? 1u : 2u);
        QCOMPARE(DrinkMetrics.totalCupCountsLifetimeGet(), 3u);
        click("totalResetButton");
        acceptDialog();
        QCOMPARE(DrinkMetrics.totalCupCountsCurrentGet(), 0u);
        QCOMPARE(DrinkMetrics.totalMachineCupCountsLifetimeGet(), 3u);
    }

    void productRowsAndUnits()
    {
        fx.drink(DrinkMetrics, "Blend", 1, 100, 1000.0f);
        openStatistics();
        tab(1, "uiStatistics_Product");
        QTRY_COMPARE(item("productList")->property("count").toInt(), 2);
        render("product_rows");
        // Dark Roast: 9 g + 1000 g in pounds, one decimal.
        QVERIFY2(texts().contains(QString::number(1009.0 * 0.00220462, 'f', 1)), qPrintable(texts().join('|')));
        // The change rebuilds the screens, so the case waits and then opens the statistics again
        // instead of reading on in the old ones.
        Locale.setMeasurementUnits(Locale_c::Metric);
        QTest::qWait(200);
        openStatistics();
        tab(1, "uiStatistics_Product");
        QTRY_VERIFY(texts().contains("Amount (kg)"));
        QVERIFY(texts().contains("1.0")); // 1009 g
        // Product resets act on their own ids only.
        click("totalResetButton");
        QCOMPARE(dialog()->property("eventId").toString(), QString("resetAllProduct"));
        acceptDialog();
        QTRY_COMPARE(DrinkMetrics.productCurrentTotal(), 0.0f);
        // The reset clears the current amounts only; the lifetime amount still holds the 1009 g
        // and more.
        QVERIFY(DrinkMetrics.productLifeTimeTotal() > 1000.0f);
        // The next cases expect gallons and pounds.
        Locale.setMeasurementUnits(Locale_c::US);
        QTest::qWait(200);
    }

    void machineTab()
    {
        // Grinder 0 is the left one, whose lifetime weight is read below.
        ControlBoard.grinderWeightAdd(0, 12.5f);
        // The counter is in millilitres: 3785.4 is one US gallon, shown as 1.0 gal here and as 3.8
        // L in metric units.
        ControlBoard.setProperty("waterUsageLifetime", 3785.4);
        openStatistics();
        tab(2, "uiStatistics_Machine");
        render("machine");
        QStringList t = texts();
        QVERIFY2(t.contains("1.0 gal"), qPrintable(t.join('|')));
        QVERIFY(t.contains(QString("Serial Number : ") + Model.serialNumberStringGet()));
        // By now two espressos and two blends have been made, so the check accepts either name.
        QVERIFY(t.contains("Espresso") || t.contains("Half and Half"));
        // A grinder's recent weight shows 0.0 at once; lifetime stays.
        const float lifetime = ControlBoard.leftGrinderWeightLifetimeGet();
        QVERIFY(lifetime > 0);
        click("machineReset_0");
        // The same id as the cup count's total reset: ids are not unique among the tabs, so each
        // tab has to act only on a dialog of its own.
        QCOMPARE(dialog()->property("eventId").toString(), QString("resetAll"));
        acceptDialog();
        QTRY_COMPARE(item("recentLeftWeight")->findChild<QQuickItem *>("value")->property("text").toString(),
                     QString("0.0 grams"));
        QCOMPARE(ControlBoard.leftGrinderWeightLifetimeGet(), lifetime);
        // Metric units (the screens are rebuilt for a unit change).
        Locale.setMeasurementUnits(Locale_c::Metric);
        QTest::qWait(200);
        openStatistics();
        tab(2, "uiStatistics_Machine");
        QTRY_VERIFY(texts().contains("3.8 L"));
        Locale.setMeasurementUnits(Locale_c::US);
        QTest::qWait(200);
    }

    // The board's running totals as the link delivers them: 888 ml and three
    // piston cycles since the first report; the power-on times of the power
    // monitor (not started here: no time yet). In the three languages.
    void machineTabFromTheBoardTotals()
    {
        // Clears what machineTab left in the water counter, so that only the reports below are
        // counted.
        for (const char *counter : {"waterUsageLifetime", "waterUsageUser", "pistonCyclesLifetime", "pistonCyclesUser"})
            ControlBoard.setProperty(counter, 0);
        // The first report only sets the starting point. The second adds 5888 - 5000 = 888 ml and
        // 43 - 40 = 3 cycles. 888 ml is 0.23 gallons, shown as 0.2; had the whole total been
        // counted, it would read 1.6.
        ControlBoard.slot_AllWaterUsageReceived(5000);
        ControlBoard.slot_PistonCycleCountReceived(40);
        ControlBoard.slot_AllWaterUsageReceived(5888);
        ControlBoard.slot_PistonCycleCountReceived(43);
        // The rows must keep the order given to setLocaleList, as the loop uses their position as
        // the language index. French writes the decimal with a comma.
        const struct
        {
            const char *locale, *water, *notYet;
        } rows[] = {{"en_US", "0.2 gal", "Less than one minute"},
                    {"es_US", "0.2 gal", "Menos de un minuto"},
                    {"fr_CA", "0,2 gal", "Moins d'une minute"}};
        for (int l = 0; l < 3; ++l) {
            Locale.setLanguageIndex(l);
            // Waits for a root object before the helpers look anything up in it.
            QTRY_VERIFY(root());
            openStatistics();
            tab(2, "uiStatistics_Machine");
            render(QString("machine_totals_%1").arg(rows[l].locale));
            // Each line of the tab is an item with a child named value that holds the figure.
            const auto value = [this](const char *line) {
                return item(line)->findChild<QQuickItem *>("value")->property("text").toString();
            };
            QCOMPARE(value("lifetimeWater"), QString::fromUtf8(rows[l].water));
            QCOMPARE(value("recentWater"), QString::fromUtf8(rows[l].water));
            QCOMPARE(value("lifetimePistonCycles"), QString("3"));
            QCOMPARE(value("recentPistonCycles"), QString("3"));
            QCOMPARE(value("poweredOnLifetime"), QString::fromUtf8(rows[l].notYet));
            QCOMPARE(value("uptime"), QString::fromUtf8(rows[l].notYet));
            // Back to the setup menu before the language changes for the next round.
            click("screenBackArrow");
            QTRY_VERIFY(screen() && screen()->objectName() == "uiSetupMain");
        }
    }

    // The care tab's own checks are with the care log's screen tests.
    void careTab()
    {
        openStatistics();
        tab(3, "uiStatistics_Cleaning");
        QTRY_VERIFY_WITH_TIMEOUT(shown("clTable"), 5000);
        render("care");
        QVERIFY(texts().contains("Clean Complete:"));
        QVERIFY(!texts().contains("These statistics are not available on this machine."));
    }

    // Advanced stands for the box with the date range, engineering for the communication log and
    // cleaning database buttons. The buttons must depend on the level alone, not on how it was
    // entered, so technician and engineering each have two rows with the same expectations.
    void buttonsByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("engineering");
        // Entered once from the customer level, as the service page does
        // (the level before it is then the customer's).
        QTest::addColumn<bool>("fromCustomer");
        QTest::addRow("customer") << int(Password_c::CUSTOMER) << false << false << false;
        QTest::addRow("technician") << int(Password_c::TECHNICIAN) << true << false << false;
        QTest::addRow("engineering") << int(Password_c::ENGINEERING) << true << true << false;
        QTest::addRow("technician from customer") << int(Password_c::TECHNICIAN) << true << false << true;
        QTest::addRow("engineering from customer") << int(Password_c::ENGINEERING) << true << true << true;
    }
    void buttonsByLevel()
    {
        QFETCH(int, level);
        QFETCH(bool, advanced);
        QFETCH(bool, engineering);
        QFETCH(bool, fromCustomer);
        if (fromCustomer) {
            // The local variable fetched above hides the method of the same name, hence this->.
            this->level(Password_c::CUSTOMER);
            // One call only, so that the customer level stays the previous one.
            Password.setAccessLevel(Password_c::enum_accessLevel(level));
        } else {
            this->level(Password_c::enum_accessLevel(level));
        }
        openStatistics();
        tab(4, "uiStatistics_Export");
        for (const char *b : {"export_dailyTotals", "export_hourly", "export_database"})
            QVERIFY(shown(b));
        QCOMPARE(shown("statisticsAdvanced"), advanced);
        QCOMPARE(shown("export_commLog"), engineering);
        QCOMPARE(shown("export_cleaningDb"), engineering);
        render(QString("reports_level%1").arg(level));
        this->level(Password_c::CUSTOMER);
    }

    void exportsToTheStick()
    {
        removeSticks();
        level(Password_c::TECHNICIAN);
        openStatistics();
        tab(4, "uiStatistics_Export");
        // No stick: disabled buttons and the prompt.
        QTRY_VERIFY(texts().contains("Please insert a USB stick into the door"));
        // Without a stick the buttons are still shown but cannot be used.
        QVERIFY(!item("export_dailyTotals")->isEnabled());
        QVERIFY(!item("advancedExport")->isEnabled());
        QVERIFY(!sticks.insert().isEmpty());
        // Sent by hand to make the screen look at the stick again.
        emit USBStick.isUSBStickPresentChanged();
        QTRY_VERIFY(texts().contains("Tap a button to export statistics"));
        render("reports_stick");
        const QString folder = AppPaths.usbRoot() + "statistics/";
        // The second round meets the files of the first, so appending to a summary and replacing
        // the database copy are both covered.
        for (int run = 0; run < 2; ++run) {
            QCOMPARE(runExport("export_dailyTotals"),
                     QString("SUCCESS \n \nExporting the Daily Totals Report was Successful|#0000ff"));
            QCOMPARE(runExport("export_hourly"),
                     QString("SUCCESS \n \nExporting the Hourly Beverage Report was Successful|#0000ff"));
            QCOMPARE(runExport("export_database"),
                     QString("SUCCESS \n \nExporting the Beverage Database was Successful|#0000ff"));
        }
        QVERIFY(QFileInfo(folder).isDir());
        // The summaries hold one report per export (local file appended).
        QCOMPARE(fileBytes(folder + "DrinkSummaryDay.csv").count("Drink Summary Report for"), 2);
        // The copy must hold as many drinks as the store itself; a second export must not add its
        // rows to the first.
        QCOMPARE(fx.sqlite("SELECT COUNT(*) FROM DrinkLog", folder + "DrinkMetricsDatabase.sqlite"),
                 fx.sqlite("SELECT COUNT(*) FROM DrinkLog"));
        // The advanced box: today's reports, twice, one header each.
        click("range_0");
        for (int run = 0; run < 2; ++run)
            QCOMPARE(runExport("advancedExport"), QString("SUCCESS \n \nExporting the Reports was Successful|#0000ff"));
        const QString reports = AppPaths.usbRoot() + "Reports/";
        // The first export creates the file with its header, the second adds rows only. A count of
        // two would mean the header is repeated in the middle of the data.
        QCOMPARE(fileBytes(reports + "DrinkLogReport.csv").count(DrinkMetrics.drinkLogReportFileHeader().toUtf8()), 1);
        QCOMPARE(fileBytes(reports + "GrinderReport.csv").count(DrinkMetrics.grinderReportFileHeader().toUtf8()), 1);
        // The current counts were reset above; the blend was drunk since.
        QVERIFY(fileBytes(reports + "DrinkLogReport.csv").contains(",2024-03-05,M,Half and Half,1,"));
        // A report the stick cannot take (a folder holds its name): the
        // failure names it, the others are there whole.
        const QByteArray drinkLog = fileBytes(reports + "DrinkLogReport.csv");
        QVERIFY(QFile::remove(reports + "GrinderReport.csv"));
        // A folder cannot be opened for writing as a file, so just this one report fails.
        QVERIFY(QDir().mkpath(reports + "GrinderReport.csv"));
        QCOMPARE(runExport("advancedExport"),
                 QString("FAILURE! \n \nExporting the Reports Failed\n \nNot exported: GrinderReport.csv|#ff0000"));
        // The failed export still added to the drink log, and what was there before is unchanged
        // at its start.
        QVERIFY(fileBytes(reports + "DrinkLogReport.csv").startsWith(drinkLog));
        // Left in place, the folder would make the reports of the next case fail as well.
        QVERIFY(QDir(reports + "GrinderReport.csv").removeRecursively());
        // A failing step: the stick folder cannot be made.
        QVERIFY(QDir(folder).removeRecursively());
        { QFile blocker(AppPaths.usbRoot() + "statistics"); QVERIFY(blocker.open(QIODevice::WriteOnly)); }
        QCOMPARE(runExport("export_dailyTotals"),
                 QString("FAILURE! \n \nExporting the Daily Totals Report failed|#ff0000"));
        // No USB hub command was run or recorded.
        for (const QString &c : TestRoot::recordedCommands())
            QVERIFY2(!c.contains("usb", Qt::CaseInsensitive) && !c.contains("hub", Qt::CaseInsensitive), qPrintable(c));
        level(Password_c::CUSTOMER);
    }

    // The advanced box takes only its own export's answer: an export asked
    // for while the box's reports are still being built (the console's) is
    // refused to that caller alone; the box shows its result when they are done.
    void advancedBoxTakesOnlyItsOwnAnswer()
    {
        removeSticks();
        level(Password_c::TECHNICIAN);
        openStatistics();
        tab(4, "uiStatistics_Export");
        QVERIFY(!sticks.insert().isEmpty());
        emit USBStick.isUSBStickPresentChanged();
        QTRY_VERIFY(item("advancedExport")->isEnabled());
        click("range_0");
        // The flag must be set before the export starts, because it decides whether the held
        // report takes part.
        m_holdReport = true;
        // This report has a builder that is handed a callback and may finish later. It only stores
        // the callback, which keeps the export open until the test calls it. The registration
        // outlives the case, so the flag alone keeps the report out of other exports.
        ImportExport.addReport({"Held.csv", [] { return QString("Unit, Held"); }, {}, {},
                                [this](const QString &, const QString &, const ImportExport_c::BuildDone &done) {
                                    m_heldReport = done;
                                }},
                               [this] { return m_holdReport; });
        click("advancedExport");
        // Once the callback is held, the box's export is known to be in the middle of its work.
        QTRY_VERIFY_WITH_TIMEOUT(bool(m_heldReport), 8000);
        // The second request, made as the console makes it, with no connection to the box.
        ImportExport.startReportExport("2024-03-05", "2024-03-05", AppPaths.databaseUrl(),
                                       AppPaths.usbRootUrl() + "Reports/");
        // Delivers any queued answer first; otherwise a refusal that wrongly reached the box could
        // arrive after the check.
        QCoreApplication::processEvents();
        QCOMPARE(dialog()->property("title").toString(), QString("Export In Progress"));
        // The test now does the builder's work: it writes the rows without a header to the working
        // folder. The file has to be closed before the callback runs, as the export reads it from
        // then on.
        QFile held(AppPaths.databaseWorkingGet(false) + "Held.csv");
        QVERIFY(held.open(QIODevice::WriteOnly));
        held.write("held,row\n");
        held.close();
        // True reports a successful build and lets the export finish.
        m_heldReport(true);
        m_holdReport = false;
        QTRY_COMPARE(dialog()->property("title").toString(), QString("Export Complete"));
        QCOMPARE(dialog()->property("message").toString(), QString("SUCCESS \n \nExporting the Reports was Successful"));
        // The header from the registration, a line break, then the rows as they were written.
        QCOMPARE(fileBytes(AppPaths.usbRoot() + "Reports/Held.csv"), QByteArray("Unit, Held\nheld,row\n"));
        QMetaObject::invokeMethod(dialog(), "closeDialog");
        level(Password_c::CUSTOMER);
    }

    void everyTabInThreeLanguages()
    {
        // One more cup makes sure the cup count tab has a current row to lay out, since the
        // earlier resets cleared the counts.
        fx.drink(DrinkMetrics, "Espresso", 2);
        // The position in the list is the number of the tab button.
        const QStringList files = {"uiStatistics_BeverageCupCount", "uiStatistics_Product", "uiStatistics_Machine",
                                   "uiStatistics_Cleaning", "uiStatistics_Export"};
        const char *locales[] = {"en_US", "es_US", "fr_CA"};
        for (int l = 0; l < 3; ++l) {
            Locale.setLanguageIndex(l);
            QTRY_VERIFY(root());
            openStatistics();
            for (int i = 0; i < files.size(); ++i) {
                tab(i, files[i]);
                render(QString("%1_tab%2").arg(locales[l]).arg(i));
                QVERIFY(!texts().isEmpty());
                // Translations differ in length, so a text that fits in English may not in Spanish
                // or French. The failure names the language, the tab and the texts concerned.
                const QStringList unfit = RootWindowFixture::unfitTexts(view);
                QVERIFY2(unfit.isEmpty(), qPrintable(QString("%1 %2:\n").arg(locales[l], files[i]) + unfit.join('\n')));
            }
            click("screenBackArrow");
            QTRY_VERIFY(screen() && screen()->objectName() == "uiSetupMain");
        }
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
DU_TEST_GUI_MAIN(TestStatisticsScreens)
#include "tst_statisticsscreens.moc"
