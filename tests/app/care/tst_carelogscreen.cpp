// The statistics screen's care tab on the real root window with the real
// care log (a fixture log written with sqlite3): reached and left by touch
// in the three languages, "Fetching Data..." before the table, the counts
// for a range and the lifetime, the cleaner usage by language and access
// level (only with the clean-in-place unit), the range and lifetime choice
// with its calendars, the end button on a long log, and the report's export
// to a stick folder below the development root (newest first, no stick, a
// copy failing part-way). Renderings go to the test artefact folder.
#include "AppPaths.h"
#include "CareLog.h"
#include "CareLogFiles.h"
#include "DateTime.h"
#include "EventManager.h"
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
#include <QProcess>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

namespace {

using RootWindowFixture::visibleTexts;

using CareLogFiles::sqlite;
QByteArray fileBytes(const QString &path) { return CareLogFiles::bytes(path); }

} // namespace

// The clean-in-place unit as the screen sees it.
class AutoCleanStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool detected MEMBER detected NOTIFY detectedChanged)
public:
    // A plain C++ write to a MEMBER property does not raise its NOTIFY signal, so the tests change
    // this through set().
    bool detected = false;
    void set(bool d)
    {
        detected = d;
        // Raised after the write, so a binding that re-reads detected in answer to the signal gets
        // the new value. It is raised even when the value stays the same.
        emit detectedChanged();
    }
signals:
    void detectedChanged();
};

// The slots run in the order they are declared and share one window and one care log, so what one
// slot adds to the log is still there for the next. The helpers above the slots turn object names
// into touches and texts. The counts of 305 rows hold until exportToTheStick adds another event,
// so a new test that needs them belongs before it.
class TestCareLogScreen : public QObject
{
    Q_OBJECT
    StickFixture sticks;
    // The QML context holds a bare pointer to this member. cleanupTestCase deletes the view while
    // the test object still exists, so the pointer stays valid for the view's whole life.
    AutoCleanStandIn unit;
    // Null until initTestCase has opened the window; the helpers below use it without a check.
    QQuickReload_c *view = nullptr;

    QObject *root() const { return view->rootObject(); }
    // Looked up anew on each call because the loader's item changes with the screen. It can be
    // null while a screen loads, which is why the waits test screen() before they read its
    // objectName.
    QQuickItem *screen() { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QObject *dialog() { return root()->findChild<QObject *>("genericDialogBox"); }
    // Gives null at once if no visible item has the name. shown() builds on this, so it can check
    // a short-lived state without waiting; item() is the variant that waits.
    QQuickItem *find(const QString &name) { return RootWindowFixture::findVisible(screen(), name); }
    bool shown(const QString &name) { return find(name) != nullptr; }
    QQuickItem *item(const QString &name)
    {
        QQuickItem *i = nullptr;
        // The lambda stores what it finds in i as it polls, so the item that ended the wait is the
        // one returned. After 3 seconds without a match qFatal ends the program, so callers may
        // use the result without a null check.
        if (!QTest::qWaitFor([&] { return (i = find(name)) != nullptr; }, 3000))
            qFatal("no visible item %s", qPrintable(name));
        return i;
    }
    // Neither waits nor stops the program, so the result can be null. It serves for items that a
    // visible-item search may not give, such as the usage labels while their text is empty.
    QQuickItem *anyItem(const QString &name) { return RootWindowFixture::findItem(screen(), name); }
    void click(const QString &name)
    {
        QQuickItem *i = item(name);
        // The press goes to the window at the item's centre and not to the item itself, so
        // something lying on top of the item would receive it instead.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, RootWindowFixture::sceneCentre(i));
    }
    QString text(const QString &name) { return item(name)->property("text").toString(); }
    QStringList texts() { return visibleTexts(view->contentItem()); }
    void render(const QString &name)
    {
        // Lets the event loop run for a moment so that pending changes are drawn before the window
        // is grabbed. The result of save() is not checked: a picture that can't be written does
        // not fail a test.
        QTest::qWait(100);
        view->grabWindow().save(TestRoot::artifactDir() + "/carelogscreen_" + name + ".png");
    }
    void level(Password_c::enum_accessLevel l)
    {
        Password.setAccessLevel(l);
        Password.setAccessLevel(l);
    }
    int tableRows() { return item("careLogTableView")->property("rowCount").toInt(); }

    // From the setup menu by touch, then the care tab until its table shows.
    void openCareTab()
    {
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiSetupMain");
        click("bStatistics");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiStatistics_Main");
        click("tab_3");
        // Stops as soon as the tab is visible and does not wait for its table, so that
        // lifetimeWithoutTheUnit can still see the fetching text. Tests that read the table or the
        // counts call waitForTable() next.
        QTRY_VERIFY(shown("uiStatistics_Cleaning"));
    }
    void waitForTable()
    {
        QTRY_VERIFY_WITH_TIMEOUT(shown("clTable"), 5000);
        QVERIFY(!shown("fetchingData"));
    }
    void leave()
    {
        click("screenBackArrow");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiSetupMain");
    }
    // The export tapped: the progress dialog, then the result (message|colour).
    QString runExport(const QString &progressTitle = "Export In Progress", const QString &resultTitle = "Export Complete",
                      const QString &renderName = QString())
    {
        // The tab's 3000 ms kick-off, shortened here (once per opened tab).
        QObject *kickOff = anyItem("uiStatistics_Cleaning")->findChild<QObject *>("tmrKickOffExport");
        // The first export on an opened tab finds 3000 ms. Later ones on the same tab find the 300
        // ms set below, as exportToTheStick does with its three exports. Any other interval is
        // returned as a text, which then fails the caller's comparison.
        if (!kickOff || (kickOff->property("interval").toInt() != 3000 && kickOff->property("interval").toInt() != 300))
            return "no 3000 ms kick-off timer";
        // Must be set before the tap, because the tap starts the wait. The 300 ms that remain are
        // the time in which the progress title and message are read and, if asked for, rendered.
        kickOff->setProperty("interval", 300);
        click("bExportLog");
        // Checked straight after the click without a wait, so the dialog has to open while the tap
        // is being handled.
        if (!dialog()->property("visible").toBool())
            return "no dialog";
        if (dialog()->property("title").toString() != progressTitle)
            return "progress title " + dialog()->property("title").toString();
        if (!shown("rectPopupBackground"))
            return "no background";
        const QString progress = dialog()->property("message").toString();
        if (!renderName.isEmpty())
            render(renderName + "_progress");
        // The title changes to the result title after a failed export too. Success and failure
        // differ in the message and the bar colour, which is why both go into the returned text.
        if (!QTest::qWaitFor([&] { return dialog()->property("title").toString() == resultTitle; }, 10000))
            return "no result";
        if (!renderName.isEmpty())
            render(renderName + "_complete");
        // Three parts joined by a bar: the progress message read earlier, the result message and
        // the colour as lower-case hex, for example "#0000ff" for success and "#ff0000" for
        // failure.
        const QString result = progress + "|" + dialog()->property("message").toString() + "|"
                               + dialog()->property("titleBarColor").value<QColor>().name();
        QMetaObject::invokeMethod(dialog(), "accept");
        // The next tap goes to a point in the window, so the popup background has to be gone
        // before the caller carries on.
        if (!QTest::qWaitFor([&] { return !shown("rectPopupBackground"); }, 2000))
            return "background stays";
        return result;
    }
    void selectDay(const QString &calendar, const QDate &day)
    {
        // item() waits for the calendar to show, so a caller may tap the calendar's icon and call
        // this directly. The day is then passed to the calendar's clicked with midnight as the
        // time, without a touch on a day cell.
        QObject *cal = item(calendar);
        QVERIFY(QMetaObject::invokeMethod(cal, "clicked", Q_ARG(QDateTime, QDateTime(day, QTime(0, 0)))));
    }

private slots:
    void initTestCase()
    {
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        Model.serialNumberSet(4242);
        Locale.init();
        Locale.setLocaleList({"en_US", "es_US", "fr_CA"});
        // Stays set for the whole run. It makes the default date range predictable: usageByLevel
        // expects 2026-03-01, the first of this month, to 2026-03-14, this day.
        DateTime.setClock([] { return QDateTime(QDate(2026, 3, 14), QTime(9, 5, 7)); });
        // Creates the two tables, so it has to come before the rows are inserted with sqlite3.
        CareLog.init();
        // A long log: the oldest event is the only lockout; 300 rinses in
        // March; liquid cleaner 3000 mL in March, 2000 mL in February.
        sqlite("INSERT INTO tblCareEvents (Date, Time, Unit_ID, Event) VALUES "
               "('2026-02-10','07:45:00','4242','Cleaning Required Lockout'),"
               "('2026-02-11','08:00:00','4242','Clean Complete'),"
               "('2026-03-02','08:30:00','4242','Clean Complete'),"
               "('2026-03-03','09:00:00','4242','Cleaning Interrupted'),"
               "('2026-03-04','09:30:00','4242','Cleaning Rinse Interrupted');"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
               "INSERT INTO tblCareEvents (Date, Time, Unit_ID, Event) "
               "SELECT '2026-03-05', '10:00:00', '4242', 'Rinse Complete' FROM n;"
               "INSERT INTO tblCleanData (Date, Time, Unit_ID, Event, Volume, Data) VALUES "
               "('2026-02-20','9:20:00','4242','Liquid Cleaner Usage',2000,'Chamber Dose'),"
               "('2026-03-06','9:20:00','4242','Liquid Cleaner Usage',3000,'Chamber Dose');");
        // The rows were written by another program, past CareLog, so the model and the counters
        // have to be loaded again.
        CareLog.selectQuery();
        // The order is Clean Complete, Cleaning Interrupted, Cleaning Required Lockout, Rinse
        // Complete, Cleaning Rinse Interrupted. The fixture has no other event, so the sum of 305
        // is also the table's row count.
        QCOMPARE(CareLog.accumLifetimeListGet(), QVariantList({2, 1, 1, 300, 1}));
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"), [this](QQuickReload_c *v) {
            v->rootContext()->setContextProperty("AutoClean", &unit);
        });
        QVERIFY(view);
        level(Password_c::CUSTOMER);
    }
    void cleanupTestCase() { delete view; }
    // Every row from the main screen in English at the customer level, the
    // unit off and no dialog open, whatever the row before left.
    void init()
    {
        // Closing one dialog may bring up another, so this repeats; the limit of ten keeps a
        // dialog that won't close from hanging the run.
        for (int i = 0; i < 10 && dialog()->property("visible").toBool(); ++i)
            QMetaObject::invokeMethod(dialog(), "closeDialog");
        QVERIFY(RootWindowFixture::startRow(view, Password_c::CUSTOMER));
        level(Password_c::CUSTOMER);
        unit.set(false);
    }

    // Lifetime first: all counts, no range column, no usage without the unit.
    void lifetimeWithoutTheUnit()
    {
        unit.set(false);
        openCareTab();
        // Checked at once and before waitForTable(), because this text goes away when the table
        // arrives.
        QVERIFY(shown("fetchingData"));
        QCOMPARE(text("fetchingData"), QString("Fetching Data..."));
        QVERIFY(!shown("clTable"));
        QVERIFY(!shown("bExportLog"));
        waitForTable();
        QCOMPARE(text("cleanLifetime_1"), QString("2"));
        QCOMPARE(text("cleanLifetime_2"), QString("1"));
        QCOMPARE(text("cleanLifetime_3"), QString("1"));
        QCOMPARE(text("cleanLifetime_4"), QString("1"));
        QCOMPARE(text("rinseLifetime_1"), QString("300"));
        QVERIFY(!shown("cleanRange"));
        QVERIFY(!shown("rinseRange"));
        // The sixth label stays in the tab with an empty text when there is no unit, so the test
        // reads the text and does not look for a missing item.
        QCOMPARE(anyItem("cleanLabels_6")->property("text").toString(), QString());
        QCOMPARE(anyItem("cleanLifetime_6")->property("text").toString(), QString());
        QCOMPARE(tableRows(), 305);
        const QStringList t = texts();
        // The stored 10:00:00 and 2026-03-05 appear in the display's form, "10:00 am" and the long
        // date.
        QVERIFY2(t.contains("Rinse Complete") && t.contains("10:00 am") && t.contains("Thursday, March 5, 2026"),
                 qPrintable(t.join('|')));
        // The table lists the newest first, so the lockout of February 10 is the last of 305 rows
        // and far below the visible part.
        QVERIFY(!t.contains("Cleaning Required Lockout"));
        render("lifetime_nounit");
        // The end button fetches every row, then shows the oldest.
        click("careLogSeekEnd");
        QTRY_VERIFY2(texts().contains("Tuesday, February 10, 2026"), qPrintable(texts().join('|')));
        QVERIFY(texts().contains("Cleaning Required Lockout"));
        click("careLogSeekBegin");
        QTRY_VERIFY(!texts().contains("Cleaning Required Lockout"));
        leave();
    }

    void usageByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("lifetime");
        QTest::addColumn<QString>("secondRange");
        // 3000 mL divided by 29.5735 is 101.44 oz, and 2000 mL is 67.63 oz. The lifetime's 5000
        // mL, about 169 oz, is shown in gallons: 5000 / 3785.41 = 1.32.
        QTest::addRow("service") << int(Password_c::SERVICE) << "101.44 oz" << "1.32 gal" << "67.63 oz";
        QTest::addRow("technician") << int(Password_c::TECHNICIAN) << "3.00 L" << "5.00 L" << "2.00 L";
    }
    // With the unit: usage for March and the lifetime; then February.
    void usageByLevel()
    {
        QFETCH(int, level);
        QFETCH(QString, range);
        QFETCH(QString, lifetime);
        QFETCH(QString, secondRange);
        // The fetched local variable level hides the member function of the same name, so the call
        // needs this->.
        this->level(Password_c::enum_accessLevel(level));
        unit.set(true);
        openCareTab();
        waitForTable();
        QCOMPARE(text("cleanLabels_6"), QString("Cleaner Usage:"));
        QCOMPARE(text("cleanLifetime_6"), lifetime);
        click("rangeDateRange");
        QTRY_VERIFY(shown("cleanRange"));
        QCOMPARE(text("beginDateText"), QString("2026-03-01"));
        QCOMPARE(text("endDateText"), QString("2026-03-14"));
        QCOMPARE(text("cleanRange_6"), range);
        // Of the two Clean Complete rows, the one of March 2 lies in the default range and the one
        // of February 11 does not.
        QCOMPARE(text("cleanRange_1"), QString("1"));
        QCOMPARE(text("rinseRange_1"), QString("300"));
        click("beginCalendarIcon");
        QTRY_VERIFY(shown("calBegin"));
        selectDay("calBegin", QDate(2026, 2, 1));
        QTRY_VERIFY(!shown("calBegin"));
        click("endCalendarIcon");
        selectDay("calEnd", QDate(2026, 2, 28));
        // The new end date starts a new query, so this value is waited for; the counts below are
        // then read directly.
        QTRY_COMPARE(text("cleanRange_6"), secondRange);
        QCOMPARE(text("cleanRange_1"), QString("1"));
        // February holds the log's single lockout, so this ties label 4 to the lockout count,
        // although that count comes third in CareLog's own list.
        QCOMPARE(text("cleanRange_4"), QString("1"));
        QCOMPARE(text("rinseRange_1"), QString("0"));
        // The lockout and the Clean Complete of February. The cleaner usage of February 20 is in
        // the other table and adds no row here.
        QTRY_COMPARE(tableRows(), 2);
        render(QString("usage_level%1").arg(level));
        leave();
    }

    // The screen's own rule: the plain mL number below 1000.
    void smallUsageForATechnician()
    {
        level(Password_c::TECHNICIAN);
        unit.set(true);
        openCareTab();
        waitForTable();
        // Called directly because the fixture has no usage below 1000 mL. A QML function without
        // declared types takes and returns QVariant, so both the argument and the result must be
        // given as QVariant for the call to match.
        QVariant out;
        QVERIFY(QMetaObject::invokeMethod(anyItem("uiStatistics_Cleaning"), "getCleanerUsageText", Q_RETURN_ARG(QVariant, out),
                                          Q_ARG(QVariant, 600)));
        QCOMPARE(out.toString(), QString("600 mL"));
        QVERIFY(QMetaObject::invokeMethod(anyItem("uiStatistics_Cleaning"), "getCleanerUsageText", Q_RETURN_ARG(QVariant, out),
                                          Q_ARG(QVariant, 5000)));
        QCOMPARE(out.toString(), QString("5.00 L"));
        leave();
    }

    // Begin after end: nothing; Lifetime closes the open calendar and lists all.
    void rangeChoiceAndCalendars()
    {
        openCareTab();
        waitForTable();
        click("rangeDateRange");
        QTRY_VERIFY(shown("beginDateText"));
        QCOMPARE(text("beginHint"), QString("Press to Edit"));
        click("beginCalendarIcon");
        QTRY_VERIFY(shown("calBegin"));
        // While a calendar is open its icon serves to close it again, and the hint says so.
        QCOMPARE(text("beginHint"), QString("Press to Cancel"));
        QCOMPARE(item("beginHint")->property("color").value<QColor>(), QColor("red"));
        QCOMPARE(item("beginDateText")->property("color").value<QColor>(), QColor("red"));
        QCOMPARE(item("endDateText")->property("color").value<QColor>(), QColor("lightgray"));
        // The other calendar's icon closes this one.
        click("endCalendarIcon");
        QTRY_VERIFY(shown("calEnd"));
        QVERIFY(!shown("calBegin"));
        click("endCalendarIcon");
        QTRY_VERIFY(!shown("calEnd"));
        click("beginCalendarIcon");
        // The end date is still 2026-03-14, so no day can satisfy both bounds.
        selectDay("calBegin", QDate(2026, 3, 20));
        QTRY_COMPARE(text("beginDateText"), QString("2026-03-20"));
        QTRY_COMPARE(tableRows(), 0);
        // An empty range shows zeros, not blank labels.
        for (const char *count : {"cleanRange_1", "cleanRange_2", "cleanRange_3", "cleanRange_4", "rinseRange_1"})
            QCOMPARE(text(count), QString("0"));
        click("endCalendarIcon");
        QTRY_VERIFY(shown("calEnd"));
        click("rangeLifetime");
        QTRY_VERIFY(!shown("calEnd"));
        QVERIFY(!shown("cleanRange"));
        QTRY_COMPARE(tableRows(), 305);
        leave();
    }

    void exportToTheStick()
    {
        for (const QString &device : sticks.inserted())
            sticks.remove(device);
        // Raised by the test itself so that the tab reads the stick state again at this moment;
        // the same is done after the stick is inserted.
        emit USBStick.isUSBStickPresentChanged();
        openCareTab();
        waitForTable();
        QVERIFY(!item("bExportLog")->isEnabled());
        QVERIFY(!sticks.insert().isEmpty());
        emit USBStick.isUSBStickPresentChanged();
        QTRY_VERIFY(item("bExportLog")->isEnabled());
        const QString ok = "Exporting the Care and Cleaning Report|SUCCESS \n \nExporting the Care and Cleaning Report "
                           "was Successful|#0000ff";
        QCOMPARE(runExport(), ok);
        // A newer event, a second export: the newer report comes first.
        sqlite("INSERT INTO tblCareEvents (Date, Time, Unit_ID, Event) VALUES ('2026-03-14','09:00:00','4242','Rinse Required Lockout')");
        CareLog.selectQuery();
        QCOMPARE(runExport(), ok);
        const QString stickFile = AppPaths.usbRoot() + "CareLog/CareCleaningReport.csv";
        const QByteArray both = fileBytes(stickFile);
        QCOMPARE(both.count("\nCare and Cleaning Report\n"), 2);
        // The search starts at 1 to skip the heading at the very start of the file. The index
        // found is where the older report begins: everything before it is the newer one, which
        // must hold the new lockout row.
        const int second = both.indexOf("\nCare and Cleaning Report\n", 1);
        QVERIFY(both.left(second).contains(",Rinse Required Lockout,2026-03-14,09:00:00\n"));
        QVERIFY(!both.mid(second).contains("Rinse Required Lockout"));
        QVERIFY(both.endsWith("End of Report\n\n"));
        // The stick fills up during the copy: FAILURE, the stick file as it was.
        CareLog_c::setBlockWriterForTesting([](QIODevice &out, const char *data, qint64 size) -> qint64 {
            // Half of the block really reaches the output before the error is returned, so the
            // comparison below shows that partly written data does not end up in the stick's
            // report.
            out.write(data, size / 2);
            return -1;
        });
        const QString failed = runExport();
        // Put back before the checks, because a failing QCOMPARE leaves the function and the
        // failing writer would then stay in place for the exports of threeLanguages.
        CareLog_c::setBlockWriterForTesting({});
        QCOMPARE(failed, QString("Exporting the Care and Cleaning Report|FAILURE! \n \nExporting the Care and Cleaning "
                                 "Report Failed|#ff0000"));
        QCOMPARE(fileBytes(stickFile), both);
        leave();
    }

    // Every language: the texts of the lifetime tab with the unit, the range
    // with a calendar open without it, and both export dialogs.
    void threeLanguages_data()
    {
        QTest::addColumn<QString>("locale");
        // The order matters in one place: the second entry must be the cleaner usage label,
        // because threeLanguages checks that this one is gone once the unit is off.
        QTest::addColumn<QStringList>("lifetimeTexts");
        QTest::addColumn<QStringList>("rangeTexts");
        QTest::addColumn<QStringList>("dialogTitles");
        QTest::addColumn<QString>("messages");
        QTest::addRow("en_US") << "en_US"
                               << QStringList{"Clean Complete:", "Cleaner Usage:", "Last Rinse Date/Time:", "Lifetime",
                                              "Export Report", "Event", "Time", "Date", "1.32 gal"}
                               << QStringList{"Range", "Begin", "End", "Press to Cancel", "Press to Edit"}
                               << QStringList{"Export In Progress", "Export Complete"}
                               << "Exporting the Care and Cleaning Report|SUCCESS \n \nExporting the Care and Cleaning "
                                  "Report was Successful|#0000ff";
        QTest::addRow("es_US") << "es_US"
                               << QStringList{"Limpieza completada:", "Uso de limpiador:", "Fecha/hora del último enjuague:",
                                              "Total histórico", "Exportar informe", "Evento", "Hora", "Fecha", "5.00 L"}
                               << QStringList{"Intervalo", "Inicio", "Fin", "Pulse para cancelar", "Pulse para editar"}
                               << QStringList{"Exportación en curso", "Exportación completa"}
                               << "Exportando el informe de cuidado y limpieza|ÉXITO \n \nEl informe de cuidado y "
                                  "limpieza se exportó correctamente|#0000ff";
        QTest::addRow("fr_CA") << "fr_CA"
                               << QStringList{"Nettoyage terminé :", "Consommation de nettoyant :",
                                              "Date/heure du dernier rinçage :", "Cumul", "Exporter le rapport",
                                              "Événement", "Heure", "Date", "5.00 L"}
                               << QStringList{"Période", "Début", "Fin", "Appuyez pour annuler", "Appuyez pour modifier"}
                               << QStringList{"Exportation en cours", "Exportation terminée"}
                               << "Exportation du rapport d'entretien et de nettoyage|RÉUSSITE \n \nLe rapport "
                                  "d'entretien et de nettoyage a été exporté|#0000ff";
    }
    void threeLanguages()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, lifetimeTexts);
        QFETCH(QStringList, rangeTexts);
        QFETCH(QStringList, dialogTitles);
        QFETCH(QString, messages);
        // Export needs a stick. One may be left from an earlier test or row, but not when this
        // test is run alone.
        if (sticks.inserted().isEmpty())
            QVERIFY(!sticks.insert().isEmpty());
        emit USBStick.isUSBStickPresentChanged();
        QVERIFY(RootWindowFixture::setLanguage(view, locale, true));
        unit.set(true);
        openCareTab();
        waitForTable();
        render(locale + "_lifetime_unit");
        QStringList t = texts();
        for (const QString &s : lifetimeTexts)
            QVERIFY2(t.contains(s), qPrintable(s + " not in " + t.join('|')));
        // Switched off while the tab is open, so the usage label has to disappear without the tab
        // being opened again.
        unit.set(false);
        click("rangeDateRange");
        click("endCalendarIcon");
        QTRY_VERIFY(shown("calEnd"));
        render(locale + "_range_calendar");
        t = texts();
        for (const QString &s : rangeTexts)
            QVERIFY2(t.contains(s), qPrintable(s + " not in " + t.join('|')));
        QVERIFY(!t.contains(lifetimeTexts.at(1)));
        QVERIFY2(RootWindowFixture::unfitTexts(view).isEmpty(), qPrintable(RootWindowFixture::unfitTexts(view).join('|')));
        // Runs with the date range chosen and the end calendar still open, so the export is also
        // tried from that state. The titles are passed in the order progress, result.
        QCOMPARE(runExport(dialogTitles.at(0), dialogTitles.at(1), locale + "_export"), messages);
        leave();
    }
};

DU_TEST_GUI_MAIN(TestCareLogScreen)
#include "tst_carelogscreen.moc"
