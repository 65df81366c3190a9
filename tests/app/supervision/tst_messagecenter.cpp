#include "SysMonitor.h"

#include "AppPaths.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "QQuickReload.h"
#include "RootWindowFixture.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QQuickItem>
#include <QTimer>
#include <QtTest>

using namespace RootWindowFixture;

// The message centre strip and the dialog box on the real root window, fed
// by the real system monitor from the event registry; the restart screen.
class tst_MessageCenter : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;

    QQuickItem *item(const char *name)
    {
        QQuickItem *i = findItem(view->contentItem(), QString::fromLatin1(name));
        if (!i)
            qFatal("no %s", name);
        return i;
    }
    QQuickItem *strip() { return item("messageCenter"); }
    QString line(int n) { return item(n == 1 ? "txtMessageCenterTextLine1" : "txtMessageCenterTextLine2")->property("text").toString(); }
    qreal offset(int n)
    {
        return item(n == 1 ? "txtMessageCenterTextLine1" : "txtMessageCenterTextLine2")->property("anchors").value<QObject *>()
            ->property("verticalCenterOffset").toReal();
    }
    bool stripOpen() { return strip()->property("state").toString() == "slideOutMessageCenter"; }

    // The information button once it has slid in, tapped.
    void tapInfo()
    {
        QQuickItem *button = item("bInfo");
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled() && strip()->property("iBarVisible").toBool(), 3000);
        QTest::qWait(1100); // its slide-in
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, sceneCentre(button));
    }
    void clearEvents()
    {
        for (const QString &name : EventManager.allActiveEventsGet())
            EventManager.deActivate(name);
        SysMonitor.refreshMessageCenterText();
    }

private slots:
    void initTestCase()
    {
        qputenv("DU_CONSOLE_PORT", "0");
        Model.init();
        AppPaths.init();
        Locale.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        SysMonitor.init();
        ViewManager.services().refreshMessageCenterText = [] { SysMonitor.refreshMessageCenterText(); };
        view = open(QStringLiteral(":/test/messagecenter.json"));
        QVERIFY(view);
        view->rootObject()->setProperty("timerIdleRunning", false);
    }
    void cleanupTestCase() { delete view; }
    // Every row from the main screen in English.
    void init() { QVERIFY(startRow(view, Password_c::CUSTOMER)); }
    void cleanup() { clearEvents(); }

    // Texts from outside (the cloud, the operator) are shown as they are,
    // never as markup; one text stands still on line 1.
    void oneTextPlainAndStill()
    {
        const QString text = "<b>Tank</b> &amp; <i>pump</i>";
        EventManager.activate(DRAVEL_EVENT_ID_TANK_NOT_FULL, text);
        EventManager.activate("RinseRecommended");
        EventManager.deActivate("RinseRecommended");
        SysMonitor.addEventToMessageCenter("CloudText", text); // stands for an event text from the cloud
        QCOMPARE(SysMonitor.messageCenterTextSizeGet(), 1);
        tapInfo();
        QTRY_VERIFY(stripOpen());
        QTRY_COMPARE(line(1), text);
        QCOMPARE(item("txtMessageCenterTextLine1")->property("textFormat").toInt(), 0); // Text.PlainText
        QTest::qWait(500);
        QCOMPARE(offset(1), 0.0);
        QCOMPARE(line(2), QString());
        SysMonitor.removeFromMessageCenter("CloudText");
    }

    // Two texts scroll through both lines; none folds the strip and the
    // button slides out.
    void twoScrollNoneFolds()
    {
        EventManager.activate("RinseRecommended");
        EventManager.activate(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED);
        if (!stripOpen())
            tapInfo();
        QTRY_VERIFY(stripOpen());
        QTRY_COMPARE(line(2), QString("Drip Tray Removed - Please Replace"));
        const qreal before = offset(1);
        QTest::qWait(400);
        QVERIFY2(offset(1) < before - 3, qPrintable(QString::number(offset(1))));
        // Rendered: the strip open over the screen with its text.
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/messagecenter_two.png");
        QVERIFY(visibleTexts(view->contentItem()).contains("Rinse Recommended"));
        const QPointF stripPoint = strip()->mapToScene(QPointF(strip()->width() / 2, strip()->height() / 2));
        QVERIFY(image.pixelColor(stripPoint.toPoint()) != image.pixelColor(QPoint(640, 200)));

        clearEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!stripOpen(), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(!item("bInfo")->isEnabled(), 2000);
    }

    // In every language: the button opens and folds the strip; the empty
    // hopper's dialog is acknowledged by touch and leaves the dialog box.
    void byTouchInThreeLanguages_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::newRow("en_US") << "en_US" << "ATTENTION";
        QTest::newRow("es_US") << "es_US" << "ATENCIÓN";
        QTest::newRow("fr_CA") << "fr_CA" << "ATTENTION";
    }
    void byTouchInThreeLanguages()
    {
        QFETCH(QString, locale);
        QVERIFY(setLanguage(view, locale));
        EventManager.activate("RinseRecommended");
        tapInfo();
        QTRY_VERIFY(stripOpen());
        tapInfo();
        QTRY_VERIFY(!stripOpen());

        EventManager.activate(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        QCOMPARE(SysMonitor.dialogBoxTextSizeGet(), 1);
        QQuickItem *dialog = waitVisible(view, "customerCareDialogBox", 3000);
        QTRY_COMPARE(dialog->property("eventId").toString(), DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        QFETCH(QString, title);
        QCOMPARE(dialog->property("title").toString(), title);
        QCOMPARE(dialog->property("textFormat").toInt(), 0);
        view->grabWindow().save(TestRoot::artifactDir() + "/messagecenter_dialog_" + locale + ".png");
        tap(view, "dialogOkButton");
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(SysMonitor.dialogBoxTextSizeGet(), 0);
        QVERIFY(EventManager.isAcknowledged(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
    }

    // A restart shows the restart screen, records the init script after 3 s
    // and, after its minute (shortened here), asks for a power cycle.
    void restartScreen()
    {
        SysMonitor.restart();
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_RESTART_SCREEN"));
        QQuickItem *screen = waitVisible(view, "uiRestartScreen", 3000);
        QTRY_VERIFY(strip()->property("forceHide").toBool());
        QVERIFY(visibleTexts(screen).contains("APPLYING CHANGES..."));
        QCOMPARE(item("txtPowerCycle")->opacity(), 0.0);
        QTRY_VERIFY_WITH_TIMEOUT(TestRoot::recordedCommands().join('\n').contains("/etc/init.d/quelm restart"), 5000);
        screen->findChild<QObject *>("powerCycleTimer")->setProperty("interval", 50);
        QMetaObject::invokeMethod(screen->findChild<QObject *>("powerCycleTimer"), "restart");
        QTRY_VERIFY(screen->property("promptToPowerCycle").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(item("txtPowerCycle")->opacity(), 1.0, 3000);
        QTRY_COMPARE(item("txtRestartReason")->opacity(), 0.0);
        view->grabWindow().save(TestRoot::artifactDir() + "/restartscreen_powercycle.png");
        QVERIFY(visibleTexts(screen).contains("PLEASE POWER CYCLE THE MACHINE"));
    }
};

DU_TEST_GUI_MAIN(tst_MessageCenter)
#include "tst_messagecenter.moc"
