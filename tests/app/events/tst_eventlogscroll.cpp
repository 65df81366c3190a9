// The event log screen over a full log (10,000 rows, ids 2001 to 12000)
// with the reader's thread running, as the program has it: it opens on the
// newest rows, and the rows in sight are the right ones a page on from the
// top, in the middle and a page on from there (the list moved as a swipe or
// the scroll bar moves it), and at the end (the seek-end button, touched).
// Each row's Data1 names its count ("row 12000"), so a row in sight shows
// which one it is.
#include "AppPaths.h"
#include "EventLog.h"
#include "EventLogReaderThread.h"
#include "EventManager.h"
#include "Locale.h"
#include "MessageCentreStandIn.h"
#include "Password.h"
#include "QQuickReload.h"
#include "RootWindowFixture.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QDir>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace {

QString sqlite(const QString &file, const QString &sql)
{
    QProcess p;
    p.start("sqlite3", {"-batch", file, sql});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

const char *kMonitorStandIn = "import QtQuick 2.12\nQtObject {\n" MESSAGE_CENTRE_STAND_IN "}\n";

QTouchDevice *touchScreen()
{
    static QTouchDevice *device = QTest::createTouchDevice();
    return device;
}

} // namespace

class TestEventLogScroll : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    QObject *monitor = nullptr;
    QScopedPointer<EventLogReaderThread> reader;

    QQuickItem *screenItem(const char *name)
    {
        QQuickItem *screen = view->rootObject()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>();
        return screen ? RootWindowFixture::findItem(screen, QString::fromLatin1(name)) : nullptr;
    }
    QObject *flickable() { return screenItem("eventLogTableView")->property("flickableItem").value<QObject *>(); }

    // The counts of the rows in sight, from their Data1 texts.
    QList<int> countsInSight()
    {
        QQuickItem *tableView = screenItem("eventLogTableView");
        const QRectF shown(tableView->mapToScene(QPointF(0, 48)), QSizeF(tableView->width(), tableView->height() - 48));
        const QRegularExpression rowText(QStringLiteral("^row (\\d+)$"));
        QList<int> counts;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *i) {
            if (!i->isVisible())
                return;
            const auto m = rowText.match(i->property("text").toString());
            if (i->inherits("QQuickText") && m.hasMatch()
                && shown.contains(i->mapToScene(QPointF(i->width() / 2, i->height() / 2))))
                counts << m.captured(1).toInt();
            for (QQuickItem *c : i->childItems())
                walk(c);
        };
        walk(tableView);
        std::sort(counts.begin(), counts.end(), std::greater<int>());
        counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
        return counts;
    }
    // The rows in sight: newest first, one after the other, the first of
    // them the row the list places at the top (row r shows count 12000 - r).
    // Empty when they are; else what is wrong (waited for: the cells of a
    // row are made a moment after the row).
    QString rowsInSightFault(const char *where)
    {
        QObject *f = flickable();
        const QList<int> counts = countsInSight();
        const qreal rowHeight = screenItem("dataLogTable")->property("tableRowHeight").toReal();
        int topRow = -1;
        QMetaObject::invokeMethod(f, "indexAt", Q_RETURN_ARG(int, topRow), Q_ARG(qreal, 10),
                                  Q_ARG(qreal, f->property("contentY").toReal() + 48 + rowHeight / 2));
        const bool right = counts.size() >= 5 && counts.first() - counts.last() == counts.size() - 1
                           && topRow >= 0 && qAbs((12000 - counts.first()) - topRow) <= 1;
        return right ? QString()
                     : QString("%1: %2 rows in sight, %3 to %4, the list's top row %5")
                           .arg(where)
                           .arg(counts.size())
                           .arg(counts.value(0))
                           .arg(counts.value(counts.size() - 1))
                           .arg(topRow);
    }
    void checkRowsInSight(const char *where)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!flickable()->property("moving").toBool(), 10000);
        QTRY_VERIFY2(rowsInSightFault(where).isEmpty(), qPrintable(rowsInSightFault(where)));
    }
    // The list moved on by a page towards the older rows, as a swipe up
    // takes it.
    void pageOn()
    {
        QObject *f = flickable();
        f->setProperty("contentY", f->property("contentY").toReal() + f->property("height").toReal());
    }

private slots:
    void initTestCase()
    {
        touchScreen(); // before the screens: their lists flick on a touch screen
        AppPaths.init();
        Locale.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        // 12,000 inserts through the log's own trigger: the newest 10,000 stay.
        EventLog.eventsClear();
        sqlite(EventLog.databaseFilePath(),
               "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 12000) "
               "INSERT INTO tblEvents (Date, Time, Unit_ID, Event, Severity, EventTrigger, Count, RunTime, Data1, Data2, "
               "Data3, Data4) SELECT '2024-03-04', '9:00:00 am', 'DV00012345', 'L-126 Dispense', 'LOG', 'CHANGE', k, 0, "
               "'row ' || k, 'N/A', 'N/A', 'N/A' FROM n");
        QCOMPARE(sqlite(EventLog.databaseFilePath(), "select count(*) || ' ' || min(id) from tblEvents"),
                 QString("10000 2001"));
        reader.reset(new EventLogReaderThread);
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"), [this](QQuickReload_c *v) {
            QQmlComponent component(v->engine());
            component.setData(kMonitorStandIn, QUrl("qrc:/test/MonitorStandIn.qml"));
            monitor = component.create();
            v->rootContext()->setContextProperty("SysMonitor", monitor);
        });
        QVERIFY(view && monitor);
    }
    void cleanupTestCase()
    {
        reader.reset();
        delete view;
        delete monitor;
    }

    void topMiddleAndEnd()
    {
        Password.setAccessLevel(Password_c::TECHNICIAN);
        Password.setAccessLevel(Password_c::TECHNICIAN);
        ViewManager.setCurrentScreen("UI_EVENTS_LOG");
        QTRY_VERIFY_WITH_TIMEOUT(screenItem("refreshButton") && screenItem("refreshButton")->isVisible(), 10000);
        // The open timer's refresh looked up as well.
        QTRY_VERIFY(!EventLog.viewLoading());
        QCOMPARE(screenItem("eventLogTableView")->property("rowCount").toInt(), 10000);
        // The newest rows first.
        QTRY_VERIFY(flickable()->property("atYBeginning").toBool());
        QTRY_VERIFY(countsInSight().value(0) == 12000);
        checkRowsInSight("opened");

        pageOn();
        checkRowsInSight("a page on from the top");
        QVERIFY(countsInSight().value(0) < 12000);

        // To the middle (as the scroll bar takes it), then a page on.
        QObject *f = flickable();
        const qreal rowHeight = screenItem("dataLogTable")->property("tableRowHeight").toReal();
        f->setProperty("contentY", f->property("originY").toReal() + 5000 * rowHeight);
        QTRY_VERIFY(qAbs(countsInSight().value(0) - 7000) < 20); // row 5000 or so
        checkRowsInSight("the middle");
        pageOn();
        checkRowsInSight("a page on from the middle");
        QVERIFY(countsInSight().value(0) < 7000);

        // The end: the oldest row kept, 2001, in sight.
        QQuickItem *seekEnd = screenItem("seekEnd");
        const QPoint p = seekEnd->mapToScene(QPointF(seekEnd->width() / 2, seekEnd->height() / 2)).toPoint();
        QTest::touchEvent(view, touchScreen()).press(0, p, view);
        QTest::touchEvent(view, touchScreen()).release(0, p, view);
        QTRY_VERIFY(countsInSight().contains(2001));
        QVERIFY(!countsInSight().contains(2000));
        const QList<int> end = countsInSight();
        QVERIFY2(end.first() - end.last() == end.size() - 1 && end.size() >= 5,
                 qPrintable(QString("%1 to %2").arg(end.first()).arg(end.last())));
        view->grabWindow().save(TestRoot::artifactDir() + "/eventlogscroll_end.png");

        // Back by touch.
        RootWindowFixture::tap(view, "screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_ACTIVE_NOTICES"));
    }
};

DU_TEST_GUI_MAIN(TestEventLogScroll)
#include "tst_eventlogscroll.moc"
