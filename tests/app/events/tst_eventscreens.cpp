// The active-notice, event-log and notice-history screens in the real root
// window, rendered with rows (PNG files in the test artefact folder), and the
// export to a stick folder below the development root.
#include "AppPaths.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Locale.h"
#include "Password.h"
#include "QQuickReload.h"
#include "QmlInterfaces.h"
#include "Service.h"
#include "MessageCentreStandIn.h"
#include "RootWindowFixture.h"
#include "StickFixture.h"
#include "TestRoot.h"
#include "USB_IO.h"
#include "ViewManager.h"

#include <QDir>
#include <algorithm>
#include <functional>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSqlRecord>
#include <QtTest>

#include <functional>

namespace {

using RootWindowFixture::visibleTexts;

// Asks the command-line sqlite3 tool rather than the program's own connection, so a result shows
// what a second reader finds in the file. Nothing here reports an error: if the tool can't run or
// the query fails, the text is normally empty, and a count read with toInt() becomes 0.
QString sqlite(const QString &file, const QString &sql)
{
    QProcess p;
    // The arguments go as a list without a shell, so blanks, quotes and the % of a LIKE pattern
    // reach sqlite3 unchanged.
    p.start("sqlite3", {"-batch", file, sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A file that can't be opened gives the same empty array as an empty file; the comparisons in the
// tests then fail on the content.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The system monitor as the message centre reads it: its texts set by a test.
const char *kMonitorStandIn = "import QtQuick 2.12\nQtObject {\n" MESSAGE_CENTRE_STAND_IN "}\n";

} // namespace

// The slots run in the order they are declared and share one event log, one set of active notices
// and one window. Notices raised in activeNoticesListed and technicianEventLogAndExport are still
// counted in noticeHistory, so moving, adding or leaving out a test can change the counts expected
// further down.
class TestEventScreens : public QObject
{
    Q_OBJECT
    QObject *monitor = nullptr;
    // Sticks of the root's stand-in (a folder alone is no stick).
    StickFixture sticks;
    // The sticks are a member and outlast a test that fails halfway. Tests that need a known start
    // call this first, so no files from an earlier export are mixed into the new ones.
    void removeSticks()
    {
        for (const QString &device : sticks.inserted())
            sticks.remove(device);
    }
    // Owned here and deleted in cleanupTestCase, as is the monitor.
    QQuickReload_c *view = nullptr;
    // Belongs to the view. A change of language reloads it, so it has to be read again from the
    // view after setLanguage or startRow; the old pointer must not be used.
    QObject *root = nullptr;
    // Ends with a slash: file names are appended directly, and failingStepShowsFailure cuts off
    // that one character to name the folder itself.
    QString stickFolder;

    // The screen the loader shows now (an old one may still wait for deletion).
    QQuickItem *current()
    {
        // Looked up at each call and not kept, since a change of screen replaces the item. It is
        // null while the loader has none, which show() allows for in its polling.
        return root->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>();
    }
    // Searches below the current screen alone, so an old screen with the same object names can't
    // answer. A missing item ends the whole run through qFatal, which is why callers use the
    // result without a null check; it does not suit items that may be absent.
    QQuickItem *item(const char *name)
    {
        QQuickItem *screen = current();
        QQuickItem *i = screen ? screen->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
        if (!i)
            qFatal("no item %s", name);
        return i;
    }
    QImage render(const QString &name)
    {
        // Lets the event loop run so that bindings, layout and a new frame are done before the
        // window is grabbed.
        QTest::qWait(80);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/eventscreens_" + name + ".png");
        return image;
    }
    // Takes two names: the screen's id for the view manager and the object name of the item it
    // loads. Waiting for the second proves that the new screen has replaced the old one before
    // item() searches it.
    void show(const char *screen, const char *rootName)
    {
        ViewManager.setCurrentScreen(QString::fromLatin1(screen));
        QTRY_VERIFY(current() && current()->objectName() == QString::fromLatin1(rootName));
    }
    void openEventLog()
    {
        // Leaves the log first, so that it is entered anew and fetches its rows again even if it
        // was the current screen.
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        show("UI_EVENTS_LOG", "uiEventLog");
        // Checked at once and without polling: the note has to be there from the start, before the
        // rows arrive. Once the refresh button appears, the note must be gone.
        QVERIFY(item("fetchingData")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(item("refreshButton")->isVisible(), 5000);
        QVERIFY(!item("fetchingData")->isVisible());
    }
    // Gives the dialog's message and title bar colour in one string, such as "SUCCESS
    // ...|#0000ff", so a test can compare both at once or take them apart with section('|', n).
    // The dialog is closed again, which lets a test export twice in a row.
    QString exportAndMessage()
    {
        // A dialog directly below the root is preferred to one of the same name nested deeper; the
        // wider search runs only if there is none.
        QObject *dialog = root->findChild<QObject *>("genericDialogBox", Qt::FindDirectChildrenOnly);
        if (!dialog)
            dialog = root->findChild<QObject *>("genericDialogBox");
        // Emits the button's signal directly, which works on a disabled button too. Whether the
        // button can be used is therefore a separate check in customerEventLog.
        QMetaObject::invokeMethod(item("exportButton"), "clicked");
        // Read with no wait after the click, so the export has to be finished and the dialog
        // filled when the signal's handlers return.
        const QString message = dialog->property("message").toString();
        if (!dialog->property("visible").toBool())
            return QStringLiteral("no dialog");
        render(message.startsWith("SUCCESS") ? "export_success" : "export_failure");
        QMetaObject::invokeMethod(dialog, "closeDialog");
        return message + "|" + dialog->property("titleBarColor").value<QColor>().name();
    }

    // The notice history's times drawn on more than one line.
    QStringList wrappedTimes()
    {
        // Open at the end, so "12:53:49 am" matches as well as a time without a suffix; anchored
        // at the start, so a time later in a longer text does not.
        const QRegularExpression time(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d"));
        QStringList times, wrapped;
        // A std::function, because the lambda has to call itself by name. An invisible item ends
        // the walk there, its children being invisible too.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *cell) {
            if (!cell->isVisible())
                return;
            const QString text = cell->property("text").toString();
            if (cell->inherits("QQuickText") && time.match(text).hasMatch()) {
                times << text;
                if (cell->property("lineCount").toInt() != 1)
                    wrapped << text;
            }
            for (QQuickItem *c : cell->childItems())
                walk(c);
        };
        walk(item("historyTableView"));
        // A table without any time gives one entry instead of an empty list. Callers take an empty
        // list as success, and would otherwise pass on a table that shows nothing.
        return times.isEmpty() ? QStringList{"no times shown"} : wrapped;
    }

private slots:
    void initTestCase()
    {
        AppPaths.init();
        Locale.init(); // its stored language, as the program has it
        EventLog.init();
        EventManager.init();
        // The event definitions come from the program's resources, before the view opens, so the
        // notices raised by name in the tests are known.
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        ServiceInfo.init();
        ServiceInfo.setContactName("Ana Ruiz");
        // The callback works on its parameter v, because the member view is not assigned until
        // open() returns. The monitor is made with that view's engine and set in the root context
        // under the name the QML reads.
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"), [this](QQuickReload_c *v) {
            QQmlComponent component(v->engine());
            component.setData(kMonitorStandIn, QUrl("qrc:/test/MonitorStandIn.qml"));
            // Created without a parent, so it belongs to this class and not to the engine.
            monitor = component.create();
            v->rootContext()->setContextProperty("SysMonitor", monitor);
        });
        QVERIFY(view && monitor);
        root = view->rootObject();
        // Needs the paths set up by AppPaths.init() above.
        stickFolder = AppPaths.usbRoot() + "EventLog/";
    }
    void cleanupTestCase()
    {
        // The view goes first: its QML still refers to the monitor through the context property.
        delete view;
        delete monitor;
    }
    // Every row from the main screen in English at the customer level (the
    // level before too), no notice in the message centre.
    void init()
    {
        QVERIFY(RootWindowFixture::startRow(view, Password_c::CUSTOMER));
        Password.setAccessLevel(Password_c::CUSTOMER);
        root = view->rootObject(); // reloaded when the language changed
        monitor->setProperty("messages", QStringList());
    }

    // Has to stay ahead of the tests that raise notices, since it clears none itself.
    void noActiveNotices()
    {
        show("UI_ACTIVE_NOTICES", "uiActiveNotices");
        QTRY_VERIFY(item("noActiveNotices")->isVisible());
        render("activeNotices_none");
        QVERIFY(visibleTexts(view->contentItem()).contains("No Active Notices"));
    }

    // The three notices stay active afterwards, and their rows in the event log are what the log,
    // export and history tests count.
    void activeNoticesListed()
    {
        EventManager.activate("RinseRecommended");
        EventManager.activate("FillTimeTooLong");
        EventManager.activate("LossOfCommError");
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        show("UI_ACTIVE_NOTICES", "uiActiveNotices");
        QQuickItem *list = item("noticeList");
        QTRY_COMPARE(list->property("count").toInt(), 3);
        QVERIFY(!item("noActiveNotices")->isVisible());
        const QImage image = render("activeNotices");
        const QStringList texts = visibleTexts(view->contentItem());
        // Alarms by priority, then the warning.
        const QStringList names = list->property("model").toStringList();
        // They were raised in exactly the reverse order, so a list in order of arrival would fail
        // here.
        QCOMPARE(names, (QStringList{"LossOfCommError", "FillTimeTooLong", "RinseRecommended"}));
        QVERIFY(texts.contains(EventManager.eventLogName("LossOfCommError")));
        QVERIFY(texts.contains(EventManager.eventProbableCauseAndOrSolutionOperator("FillTimeTooLong")));
        QVERIFY(texts.contains("Ana Ruiz"));
        QVERIFY(texts.contains("(000)000-0000"));
        // A fixed width: the label must not shrink or grow with its text.
        QCOMPARE(item("contactNameLabel")->width(), 175.0);
        // First row light grey, second white.
        const QPointF first = list->mapToScene(QPointF(list->width() - 10, 60));
        QCOMPARE(image.pixelColor(first.toPoint()), QColor("lightgray"));
        const QPointF second = list->mapToScene(QPointF(list->width() - 10, 185));
        QCOMPARE(image.pixelColor(second.toPoint()), QColor("white"));
    }

    void customerEventLog()
    {
        // The export button is first checked without a stick, so none may be left over.
        removeSticks();
        Password.setAccessLevel(Password_c::CUSTOMER);
        Password.setAccessLevel(Password_c::CUSTOMER);
        openEventLog();
        QQuickItem *table = item("eventLogTableView");
        // Alarms and warnings with trigger CHANGE only.
        const int errors = EventLog.rowCount();
        // The table, the log's model and the database file have to agree: first the table against
        // the model, then the model against a count made by sqlite3 with the same condition.
        QCOMPARE(table->property("rowCount").toInt(), errors);
        const QString dbFile = EventLog.databaseFilePath();
        QCOMPARE(errors, sqlite(dbFile, "select count(*) from tblEvents where "
                                            + EventLog_c::queryCondition(EventLog_c::QUERY_ERRORS)).toInt());
        // Guards against agreement on nothing: activeNoticesListed has raised three events that
        // belong in this selection.
        QVERIFY(errors >= 3);
        render("eventLog_customer");
        QCOMPARE(item("exportButton")->property("textOnButton").toString(), QString("Export Report"));
        QVERIFY(!item("exportButton")->isEnabled()); // no stick
        // A stick: only the report goes onto it.
        QVERIFY(!sticks.insert().isEmpty());
        // Emitted by hand, so the open screen looks at the stick again at once and the button can
        // be checked on the next line.
        emit USBStick.isUSBStickPresentChanged();
        QVERIFY(item("exportButton")->isEnabled());
        QCOMPARE(exportAndMessage(), QString("SUCCESS \n \nExporting the Event Log was Successful|#0000ff"));
        QVERIFY(!QFile::exists(stickFolder + EventLog.dataBaseNameWExt()));
        // Splitting text that ends in a line feed leaves an empty last element. With two alarm
        // rows the list has 1 + 2 + 1 = 4 elements: the header, two lines and the empty rest.
        const QList<QByteArray> lines = fileBytes(stickFolder + "ActiveNoticeReport.csv").split('\n');
        QCOMPARE(lines.first(), QByteArray("Unit_ID, Date, Time, Event, Count, State, Date2"));
        // The header, a line per alarm row, the last line feed.
        QCOMPARE(lines.size(), 1 + sqlite(dbFile, "select count(*) from tblEvents where Severity = 'ALARM'").toInt() + 1);
    }

    void technicianEventLogAndExport()
    {
        // A new stick, so the report compared at the end holds this test's two exports and not the
        // customer's. It is inserted before the screen opens, so no change signal is needed here.
        removeSticks();
        QVERIFY(!sticks.insert().isEmpty());
        // Set twice, so that the level before is the technician's too, as init() does for the
        // customer.
        Password.setAccessLevel(Password_c::TECHNICIAN);
        Password.setAccessLevel(Password_c::TECHNICIAN);
        openEventLog();
        QQuickItem *table = item("eventLogTableView");
        QTRY_COMPARE(table->property("rowCount").toInt(), EventLog.rowCount());
        QVERIFY(EventLog.rowCount() > 3); // every row
        render("eventLog_technician");
        QVERIFY(visibleTexts(view->contentItem()).contains(EventManager.eventLogName("FillTimeTooLong", false)));
        QCOMPARE(item("exportButton")->property("textOnButton").toString(), QString("Export DB Log"));

        // Two exports: the database opens with sqlite3, the report has one
        // header and both runs.
        EventManager.activate("CoreTempAlert");
        // The first export is checked by the first seven characters of its message, the second by
        // its colour: both have to succeed on the same stick, the second over files that already
        // exist.
        QCOMPARE(exportAndMessage().section('|', 0, 0).left(7), QString("SUCCESS"));
        QCOMPARE(exportAndMessage().section('|', 1), QString("#0000ff"));
        const QString db = stickFolder + EventLog.dataBaseNameWExt();
        // The event was raised after the screen had opened, so finding its row shows that the copy
        // is made at the time of export. Exactly one row: the second export must not double it.
        QCOMPARE(sqlite(db, "select count(*) from tblEvents where Event like '%Temperature%'").toInt(), 1);
        QCOMPARE(sqlite(db, "pragma integrity_check"), QString("ok"));
        const QByteArray report = fileBytes(stickFolder + "ActiveNoticeReport.csv");
        QCOMPARE(report.count("Unit_ID, Date, Time, Event, Count, State, Date2"), 1);
        // The program's own report has no header, and its three line feeds stand for three alarm
        // rows: the two from activeNoticesListed and the one raised above. As nothing is raised
        // between the exports, both append the same text, and the stick's file is the header
        // followed by that text twice.
        const QByteArray one = fileBytes(EventLog.activeNoticeReportFilePath());
        QCOMPARE(one.count('\n'), 3);
        QCOMPARE(report, QByteArray("Unit_ID, Date, Time, Event, Count, State, Date2\n") + one + one);
    }

    // Each row blocks a different step of the export; all must end in the same failure message.
    void failingStepShowsFailure_data()
    {
        QTest::addColumn<QString>("blocked"); // a folder where the stick's file would go
        QTest::newRow("report append") << "ActiveNoticeReport.csv";
        // "DB" is a mark for the database's file name, which the test takes from the event log.
        QTest::newRow("database copy") << "DB";
        QTest::newRow("stick folder") << "";
    }
    void failingStepShowsFailure()
    {
        QFETCH(QString, blocked);
        removeSticks();
        QVERIFY(!sticks.insert().isEmpty());
        Password.setAccessLevel(Password_c::TECHNICIAN);
        Password.setAccessLevel(Password_c::TECHNICIAN);
        openEventLog();
        // Made before the export, so that the obstacle can be put in place first.
        QVERIFY(QDir().mkpath(stickFolder));
        if (blocked.isEmpty()) {
            // The stick's folder is a file: nothing can be written below it.
            QDir(stickFolder).removeRecursively();
            // The path without its final slash names the folder itself, and an ordinary file takes
            // its place. The file is closed at the end of this block, before the export starts.
            QFile f(stickFolder.chopped(1));
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            // A folder already has the name, so the export can't open or create a file there.
            QVERIFY(QDir().mkpath(stickFolder + (blocked == "DB" ? EventLog.dataBaseNameWExt() : blocked)));
        }
        QCOMPARE(exportAndMessage(), QString("FAILURE! \n \nExporting the Event Log Failed|#ff0000"));
        // Takes the blocked stick away, or later tests would find it. If the comparison above
        // fails this is skipped, and the next row's own call at its start makes up for it.
        removeSticks();
    }

    // Both event-log views open at the newest rows (the first ones), show a
    // machine event's "MachineEventOn" in words and every date whole on one
    // line.
    void eventLogOpensAtTheNewestRows_data()
    {
        // An empty name stands for the root window's own log screen; any other is a QML file shown
        // as a panel over the window.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("level");
        QTest::newRow("uiEventLog technician") << "" << int(Password_c::TECHNICIAN);
        QTest::newRow("uiService_EventLog engineering") << "uiService_EventLog" << int(Password_c::ENGINEERING);
    }
    void eventLogOpensAtTheNewestRows()
    {
        // Adds its 30 rows straight to the log, without making a notice active. They stay there,
        // but noticeHistory expects them not to be among its four.
        QFETCH(QString, file);
        QFETCH(int, level);
        // More rows than one page, the newest a machine event.
        for (int i = 0; i < 30; ++i)
            EventLog.add("FillTimeTooLong", EventLog_c::TRIGGER_CHANGE, i, 0, "page row", "", "", "");
        // Issued last, which makes it the newest row and puts it at the top.
        EventManager.issueMachineEventOn("QUELMlinkDataCloudConnected");
        Password.setAccessLevel(Password_c::enum_accessLevel(level));
        Password.setAccessLevel(Password_c::enum_accessLevel(level));
        // Owns the panel in the second case and stays empty in the first, where the loader owns
        // the screen; "in" points to either without owning it.
        QScopedPointer<QQuickItem> panel;
        QQuickItem *in = nullptr;
        if (file.isEmpty()) {
            openEventLog();
            in = current();
        } else {
            // Uses the view's engine, so the panel is created in the same root context as the
            // screens and finds the monitor there.
            QQmlComponent component(view->engine(), QUrl("qrc:/qml/" + file + ".qml"));
            panel.reset(qobject_cast<QQuickItem *>(component.create()));
            QVERIFY2(panel, qPrintable(component.errorString()));
            // Without a visual parent the panel would not be drawn. The high z puts it above the
            // window's own content, and y = 80 leaves the top of the window uncovered.
            panel->setParentItem(view->contentItem());
            panel->setZ(5000);
            panel->setY(80);
            in = panel.data();
            QTRY_VERIFY_WITH_TIMEOUT(RootWindowFixture::findVisible(in, "refreshButton"), 5000);
        }
        QQuickItem *table = RootWindowFixture::findItem(in, "eventLogTableView");
        QVERIFY(table);
        // The 30 rows added above are not enough: the machine event has to be loaded as well.
        QTRY_VERIFY(table->property("rowCount").toInt() > 30);
        QObject *flick = table->property("flickableItem").value<QObject *>();
        QVERIFY(flick);
        // The rows come newest first: the view at its beginning, the
        // machine event's row in sight (the oldest rows are a page away).
        QTRY_VERIFY(flick->property("atYBeginning").toBool());
        // Shows that there is more than one page. With few rows the view would be at its beginning
        // and its end at once, and the check above would prove nothing.
        QVERIFY(!flick->property("atYEnd").toBool());
        render(QString(QTest::currentDataTag()).replace(' ', '_') + "_newest");
        const QStringList seen = visibleTexts(in);
        QVERIFY2(seen.contains("L-225 QUELMlink Data Cloud Connected"), qPrintable(seen.join(" | ")));
        QVERIFY2(seen.contains("Machine Event On"), qPrintable(seen.join(" | ")));
        // Every date cell in sight on one line.
        const QRegularExpression date("^\\d{4}-\\d\\d-\\d\\d$");
        int dates = 0;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *i) {
            if (!i->isVisible())
                return;
            if (i->inherits("QQuickText") && date.match(i->property("text").toString()).hasMatch()) {
                ++dates;
                // A failure here returns from the lambda, not from the test; it is recorded all
                // the same and the walk goes on with the other cells.
                QVERIFY2(i->property("lineCount").toInt() == 1,
                         qPrintable(i->property("text").toString() + " on " + i->property("lineCount").toString() + " lines"));
            }
            for (QQuickItem *c : i->childItems())
                walk(c);
        };
        walk(table);
        // Makes sure that dates were found at all, as the walk alone would pass on an empty table.
        QVERIFY(dates >= 5);
    }

    // At the factory level the red band along the bottom leaves the service
    // event log's table and buttons in sight: reached by touch from the
    // setup menu, left by Back.
    void serviceEventLogClearOfTheFactoryBand()
    {
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        Password.setAccessLevel(Password_c::FACTORY);
        // Raising the level is enough to move from the main screen to the setup menu; no tap is
        // made for it.
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        RootWindowFixture::tap(view, "bDiagnostics");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_SERVICE_SCREEN"));
        RootWindowFixture::tap(view, "serviceTab_1");
        QTRY_VERIFY_WITH_TIMEOUT(RootWindowFixture::findVisible(view->contentItem(), "refreshButton"), 5000);
        QQuickItem *band = root->findChild<QQuickItem *>("rectFactoryBanner");
        QVERIFY(band && band->isVisible());
        // The band's upper edge in scene coordinates, to which each item's lower edge is compared
        // in the same system. An item ending at exactly 720 still passes.
        const qreal bandTop = band->mapToScene(QPointF(0, 0)).y();
        QCOMPARE(bandTop, 720.0);
        for (const char *name : {"refreshButton", "exportButton", "eventLogTableView"}) {
            // Looks for a visible item, so a hidden one of the same name elsewhere in the window
            // isn't measured in its place.
            QQuickItem *i = RootWindowFixture::findVisible(view->contentItem(), name);
            QVERIFY2(i, name);
            const qreal bottom = i->mapToScene(QPointF(0, i->height())).y();
            QVERIFY2(bottom <= bandTop, qPrintable(QString("%1 ends at %2").arg(name).arg(bottom)));
        }
        render("service_eventlog_factory");
        RootWindowFixture::tap(view, "screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        Password.setAccessLevel(Password_c::CUSTOMER);
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
    }

    // The service screen's tabs, shown over the root window.
    void servicePanels_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("table");
        QTest::newRow("uiService_ActiveNotices") << "uiService_ActiveNotices" << int(Password_c::TECHNICIAN) << "noticeList";
        QTest::newRow("uiService_EventLog") << "uiService_EventLog" << int(Password_c::TECHNICIAN) << "eventLogTableView";
        QTest::newRow("uiService_EventLog engineering") << "uiService_EventLog" << int(Password_c::ENGINEERING) << "eventLogTableView";
        QTest::newRow("uiService_NoticeHistory") << "uiService_NoticeHistory" << int(Password_c::TECHNICIAN) << "historyTableView";
    }
    // Creates each panel alone from its QML file, without the way through the menus, and gives it
    // up at the end of the row through the scoped pointer.
    void servicePanels()
    {
        QFETCH(QString, file);
        QFETCH(int, level);
        QFETCH(QString, table);
        Password.setAccessLevel(Password_c::enum_accessLevel(level));
        QQmlComponent component(view->engine(), QUrl("qrc:/qml/" + file + ".qml"));
        QScopedPointer<QQuickItem> panel(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(panel, qPrintable(component.errorString()));
        panel->setParentItem(view->contentItem());
        panel->setZ(5000);
        panel->setY(80);
        QQuickItem *rows = panel->findChild<QQuickItem *>(table);
        QVERIFY(rows);
        // The notice list is a list with "count", the two tables have "rowCount". Asking for the
        // wrong one gives an invalid value, which reads as 0 and would run into the timeout.
        const char *count = table == "noticeList" ? "count" : "rowCount";
        QTRY_VERIFY_WITH_TIMEOUT(rows->isVisible() && rows->property(count).toInt() > 0, 5000);
        render(QString(QTest::currentDataTag()).replace(' ', '_'));
        // The flag selects the form of the event's name: the notice list shows the one for true,
        // the tables the one for false.
        QVERIFY(visibleTexts(panel.data()).contains(EventManager.eventLogName("FillTimeTooLong", table == "noticeList")));
        // A panel without an export button is passed over. Where there is one it should be
        // visible, with the notice history making it depend on the technician level.
        if (QQuickItem *exportButton = panel->findChild<QQuickItem *>("exportButton"))
            QCOMPARE(exportButton->isVisible(), file != "uiService_NoticeHistory" || level == Password_c::TECHNICIAN);
    }

    void noticeHistory()
    {
        // Writes a cleared row into the log, which the history must leave out.
        EventManager.deActivate("RinseRecommended");
        Password.setAccessLevel(Password_c::ENGINEERING);
        show("UI_NOTICE_HISTORY", "uiNoticeHistory");
        QQuickItem *table = item("historyTableView");
        QTRY_COMPARE(table->property("rowCount").toInt(), EventLog.rowCount());
        // The three events of activeNoticesListed and the one of technicianEventLogAndExport.
        QCOMPARE(EventLog.rowCount(), 4); // the raised ones, not the cleared row
        QVERIFY(item("eventLogButton")->isVisible());
        render("noticeHistory");
        const QStringList texts = visibleTexts(view->contentItem());
        QVERIFY(texts.contains(EventManager.eventLogName("CoreTempAlert", false)));
        // Every cell in one type size (the line height it is drawn with),
        // the long names and dates as the short times.
        const qreal rowsTop = table->mapToScene(QPointF(0, 48)).y();
        // Keyed by line height with one sample text for each: a single entry means one type size
        // throughout, and with more the samples name the differing cells in the failure message.
        QMap<int, QString> lineHeights;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *cell) {
            if (!cell->isVisible())
                return;
            // The height is divided by the number of lines, so a cell of two lines and 48 pixels
            // counts as 24, the same as a single line of 24. Asking for more than 0 lines also
            // keeps the division from failing.
            if (cell->inherits("QQuickText") && !cell->property("text").toString().isEmpty()
                && cell->mapToScene(QPointF(0, 0)).y() >= rowsTop && cell->property("lineCount").toInt() > 0)
                lineHeights.insert(qRound(cell->property("contentHeight").toReal() / cell->property("lineCount").toInt()),
                                   cell->property("text").toString());
            for (QQuickItem *c : cell->childItems())
                walk(c);
        };
        walk(table);
        QVERIFY2(lineHeights.size() == 1, qPrintable(QStringList(lineHeights.values()).join(" | ")));
        // Each time on one line ("12:53:49 am").
        QVERIFY2(wrappedTimes().isEmpty(), qPrintable(wrappedTimes().join(" | ")));
    }

    // What a failure that loses or refuses something raises reaches the
    // operator: a damaged store, a refused recipe value, a damaged database,
    // an import cut short are listed on Active Notices (by priority) and in the event log
    // selections of the service panel and of the customer's Event Log.
    void failureNoticesReachTheScreens()
    {
        // Clears what the earlier tests left active, so the list below holds exactly the seven
        // raised here.
        EventManager.deActivateAll();
        // Deliberately not in order of priority: the list has to sort them, as the expected order
        // below shows.
        const QStringList raised{"StatisticsDatabaseDamaged", "RecipeValueOutOfRange", "EventLogDatabaseDamaged",
                                 "ContentImportInterrupted", "CareLogDatabaseDamaged", "ProductStoreDamaged",
                                 "RecipeStoreDamaged"};
        for (const QString &name : raised)
            EventManager.activate(name);
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        show("UI_ACTIVE_NOTICES", "uiActiveNotices");
        QQuickItem *list = item("noticeList");
        QTRY_COMPARE(list->property("count").toInt(), 7);
        QCOMPARE(list->property("model").toStringList(),
                 (QStringList{"RecipeStoreDamaged", "ProductStoreDamaged", "RecipeValueOutOfRange", "ContentImportInterrupted", "CareLogDatabaseDamaged",
                              "StatisticsDatabaseDamaged", "EventLogDatabaseDamaged"}));
        render("activeNotices_failures");
        const QStringList texts = visibleTexts(view->contentItem());
        QVERIFY(texts.contains("W-251 Recipe Value Out Of Range"));
        QVERIFY(texts.contains("1. A content import from a USB stick did not finish.\n2. Insert the stick and run the import "
                               "again.\n3. If the notice persists, contact service."));
        // Name and state of each event as the log stores them, already in sorted order for the
        // comparison below.
        const QStringList rows{"W-242 Recipe Store Damaged|Active", "W-243 Product Store Damaged|Active",
                               "W-251 Recipe Value Out Of Range|Active", "W-252 Drink Statistics Database Damaged|Active",
                               "W-253 Cleaning Log Database Damaged|Active", "W-254 Content Import Interrupted|Active",
                               "W-255 Event Log Database Damaged|Active"};
        for (int query : {int(EventLog_c::QUERY_EVENTLOG_HISTORY), int(EventLog_c::QUERY_ERRORS),
                          int(EventLog_c::QUERY_ACTIVE_ERRORS_ONLY)}) {
            // Changes the selection of the one shared log, so the row count and the model read
            // below belong to this query.
            EventLog.selectQuery(query);
            QStringList shown;
            for (int r = 0; r < EventLog.rowCount(); ++r) {
                const QSqlRecord rec = EventLog.getModel()->record(r);
                const QString row = rec.value("Event").toString() + "|" + rec.value("Data1").toString();
                // Rows of other events are ignored and a repeated one is taken once; the test asks
                // whether all seven are present, not how often.
                if (rows.contains(row) && !shown.contains(row))
                    shown << row;
            }
            // The queries may return their rows in different orders, so they are sorted before the
            // comparison.
            std::sort(shown.begin(), shown.end());
            QCOMPARE(shown, rows);
        }
        for (const QString &name : raised)
            EventManager.deActivate(name);
    }

    // The contact lines keep clear of the message centre's information
    // button at the bottom left, in every language.
    void contactClearOfTheInformationButton_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("es_US") << "es_US";
        QTest::newRow("fr_CA") << "fr_CA";
    }
    void contactClearOfTheInformationButton()
    {
        QFETCH(QString, language);
        QVERIFY(RootWindowFixture::setLanguage(view, language, true));
        root = view->rootObject(); // reloaded in the language
        // A message in the message centre brings up the information button, whose place the
        // contact lines have to leave free.
        monitor->setProperty("messages", QStringList{"W-021 Rinse Recommended"});
        show("UI_ACTIVE_NOTICES", "uiActiveNotices");
        QQuickItem *info = RootWindowFixture::findItem(view->contentItem(), "bInfo");
        QTRY_VERIFY_WITH_TIMEOUT(info->opacity() == 1 && info->x() == 20, 10000); // slid in, the bounce over
        render("activeNotices_info_" + language);
        // Collected while the button is in place. The message is then taken back before the check,
        // since a failed check leaves the test at once.
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        monitor->setProperty("messages", QStringList());
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
    }
    // The notice history's times on one line in the other languages too
    // (after the test above, whose language stays).
    void noticeHistoryTimesOnOneLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("fr_CA") << "fr_CA";
        QTest::newRow("es_US") << "es_US";
    }
    void noticeHistoryTimesOnOneLine()
    {
        QFETCH(QString, language);
        QVERIFY(RootWindowFixture::setLanguage(view, language, true));
        root = view->rootObject(); // reloaded in the language
        show("UI_NOTICE_HISTORY", "uiNoticeHistory");
        QTRY_VERIFY(item("historyTableView")->property("rowCount").toInt() > 0);
        // The row count is there before the cells are laid out, and line counts read too early
        // would say nothing.
        QTest::qWait(100);
        render("noticeHistory_" + language);
        QVERIFY2(wrappedTimes().isEmpty(), qPrintable(wrappedTimes().join(" | ")));
    }
    // The service contact's name, long or the stand-in text, at a readable
    // size beside its label (not shrunk to fit a narrow column).
    void contactNameReadable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("es_US") << "es_US" << QString();
        // Converted from UTF-8 explicitly because of the accented letter.
        QTest::newRow("fr_CA") << "fr_CA" << QString::fromUtf8("Marie-Ève Tremblay-Gagnon");
        QTest::newRow("fr_CA none") << "fr_CA" << QString();
    }
    void contactNameReadable()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QVERIFY(RootWindowFixture::setLanguage(view, language, true));
        root = view->rootObject(); // reloaded in the language
        // An empty name makes the screen show its own text for a missing contact.
        ServiceInfo.setContactName(name);
        show("UI_ACTIVE_NOTICES", "uiActiveNotices");
        QQuickItem *label = item("contactNameLabel");
        QQuickItem *value = item("contactNameValue");
        QTest::qWait(50);
        // The suffix keeps the two French pictures apart; without it the second would overwrite
        // the first.
        render("activeNotices_contact_" + language + (name.isEmpty() ? "" : "_long"));
        // fontInfo tells the size really used for drawing, after any shrinking to fit, where the
        // font property would give the size asked for. A missing entry reads as 0 and fails the
        // check.
        const int labelSize = label->property("fontInfo").toMap().value("pixelSize").toInt();
        const int valueSize = value->property("fontInfo").toMap().value("pixelSize").toInt();
        // Put back before the checks, because a failed one returns at once and would leave this
        // row's name behind.
        ServiceInfo.setContactName("Ana Ruiz");
        QVERIFY2(labelSize >= 20 && valueSize >= 20, qPrintable(QString("label %1 px, value %2 px").arg(labelSize).arg(valueSize)));
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
    }
};

DU_TEST_GUI_MAIN(TestEventScreens)
#include "tst_eventscreens.moc"
