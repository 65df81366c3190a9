// The link's DEBUG tab of the machine settings in the real root window,
// with the real link data layer and transport in their threads over the
// gateway simulator: reached and left by touch in English, Spanish and
// French (rendered); each group button makes the same frames, between the
// same markers, as the cloud's request for that group; the alarm button
// asks for the active alarms; Activate passes the name the event number
// gives (an unknown number gives "None") and the lists follow.

#include "AppPaths.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "GatewaySimulator.h"
#include "LinkThreads.h"
#include "Installation.h"
#include "Locale.h"
#include "LogCapture.h"
#include "Model.h"
#include "Password.h"
#include "QQuickReload.h"
#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"
#include "RootWindowFixture.h"
#include "TestRoot.h"
#include "ThreadSignalSpy.h"
#include "Threads.h"
#include "ViewManager.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

// A group's frames without the time of day (233 carries the clock).
QVector<GatewayFrame> timeless(QVector<GatewayFrame> frames)
{
    for (GatewayFrame &f : frames)
        if (f.id == 233)
            f.data = QByteArray(6, '\0');
    return frames;
}
} // namespace

class TestDebugTab : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    QObject *standIns = nullptr;
    GatewaySimulator sim;
    LinkThreads link;

    QObject *root() const { return view->rootObject(); }
    QQuickItem *screen() { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name, 2000); }
    bool shown(const QString &name) { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    void click(const QString &name) { RootWindowFixture::tap(view, name); }
    // The screens' language (the catalogue only: the locale's formats stay).
    QString shownLanguage = QStringLiteral("en_US");
    void setLanguage(const QString &locale)
    {
        QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
        ViewManager.setLanguage(locale);
        QVERIFY(reloaded.wait(3000));
        shownLanguage = locale;
    }
    void openDebugTab(const QString &tab = QStringLiteral("DEBUG"))
    {
        ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        QVERIFY(screen());
        QVariant names;
        QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, names));
        const int index = names.toStringList().indexOf(tab);
        QVERIFY2(index >= 0, qPrintable(names.toStringList().join(",")));
        QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2));
        QTest::qWait(100);
        click("tab_" + QString::number(index));
        QVERIFY(item("uiMachineSettings_DEBUG"));
    }
    static bool drawn(const QImage &image, QQuickItem *i)
    {
        const QPointF at = i->mapToScene(QPointF(0, 0));
        int ink = 0;
        for (int x = int(at.x()); x < int(at.x() + i->width()); ++x)
            for (int y = int(at.y()); y < int(at.y() + i->height()); ++y)
                ink += image.pixelColor(x, y).lightness() < 200 ? 1 : 0;
        return ink > 20;
    }

private slots:
    void initTestCase()
    {
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        QFile::setPermissions(Installation_c::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("DU_CONSOLE_PORT", "0");
        Model.init();
        AppPaths.init();
        Locale.init();
        DateTime.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        Password.init();
        // The link as the program runs it, answering requests like the link application will.
        QuelmLinkComm_c::linkApplication().linkEnabled = [] { return true; };
        connect(
            &QuelmLinkData, &QuelmLinkData_c::sig_ReqElement, &QuelmLinkData,
            [](quint16 id, const QByteArray &data) {
                QuelmLinkComm.txFormattedMsg(QuelmLinkComm_c::QL_MSG_DATA, id, quint8(data.size()),
                                             reinterpret_cast<const quint8 *>(data.constData()));
            },
            Qt::DirectConnection);
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        link.threads.init();
        QMetaObject::invokeMethod(&QuelmLinkComm, "slot_open", Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(!sim.sentGroups().isEmpty(), 10000); // the assets on connecting

        // Stand-ins for the services of other subsystems; the events are the real ones.
        view = RootWindowFixture::openWithStandIns(&standIns, {QStringLiteral("EventManager")});
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
        Password.setAccessLevel(Password_c::ENGINEERING);
        LogCapture::install();
    }

    void cleanupTestCase()
    {
        LogCapture::uninstall();
        delete view;
        delete standIns;
        QuelmLinkComm.stop();
        link.threads.close();
    }
    // Every row from the main screen in English at the engineering level,
    // the hopper's event off.
    void init()
    {
        if (shownLanguage != QLatin1String("en_US"))
            setLanguage(QStringLiteral("en_US"));
        QVERIFY(RootWindowFixture::startRow(view, Password_c::ENGINEERING));
        if (EventManager.isActive(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY))
            EventManager.deActivate(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
    }

    void reachedAndLeftInThreeLanguages_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << "en_US" << "DEBUG" << QStringList{"QUELMlink Group Requests", "Send Asset Data", "Event Activations", "Activate", "Active Events:"};
        QTest::newRow("Spanish") << "es_US" << "DEPURACIÓN" << QStringList{"QUELMlink Solicitudes de grupo", "Enviar datos de activos", "Activación de eventos", "Activar", "Eventos activos:"};
        QTest::newRow("French") << "fr_CA" << "DÉBOGAGE" << QStringList{"QUELMlink Demandes de groupe", "Envoyer les données d'actifs", "Activation d'événements", "Activer", "Événements actifs :"};
    }
    void reachedAndLeftInThreeLanguages()
    {
        QFETCH(QString, locale);
        QFETCH(QString, tab);
        QFETCH(QStringList, texts);
        setLanguage(locale);
        EventManager.activate(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        openDebugTab(tab);
        const QStringList seen = RootWindowFixture::visibleTexts(item("uiMachineSettings_DEBUG"));
        for (const QString &t : texts)
            QVERIFY2(seen.contains(t), qPrintable(t + " not in: " + seen.join(" | ")));
        QVERIFY(shown("eventRow_" + DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        QTest::qWait(80);
        const QImage image = view->grabWindow();
        QVERIFY(image.save(TestRoot::artifactDir() + "/uiMachineSettings_DEBUG_" + locale + ".png"));
        for (const char *name : {"bAssetData", "bRecipeData", "txtEventId", "lvEvents", "lvActiveEvents", "bDeActivate"})
            QVERIFY2(drawn(image, item(name)), name);
        // The last group button and the lists end inside the page.
        QQuickItem *page = item("uiMachineSettings_DEBUG");
        const qreal pageBottom = page->mapToScene(QPointF(0, page->height())).y();
        for (const char *name : {"bRecipeData", "lvEvents", "lvActiveEvents"}) {
            QQuickItem *i = item(name);
            QVERIFY2(i->mapToScene(QPointF(0, i->height())).y() <= pageBottom, name);
        }
        QVERIFY2(RootWindowFixture::unfitTexts(view).isEmpty(), qPrintable(RootWindowFixture::unfitTexts(view).join("\n")));
        // Left by touching the first tab (scrolled back into view: the tab
        // row is longer than the screen), then the menu's back arrow.
        QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, 0), Q_ARG(int, 1));
        QTest::qWait(100);
        click("tab_0");
        QTRY_VERIFY(!shown("uiMachineSettings_DEBUG"));
        click("screenBackArrow");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    void buttonsSendTheCloudsGroups_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("group");
        QTest::newRow("assets") << "bAssetData" << 99;
        QTest::newRow("settings") << "bSettingsData" << 100;
        QTest::newRow("status") << "bStatusData" << 1;
        QTest::newRow("statistics") << "bStatisticsData" << 103;
        QTest::newRow("recipes") << "bRecipeData" << 101;
    }
    void buttonsSendTheCloudsGroups()
    {
        QFETCH(QString, button);
        QFETCH(int, group);
        openDebugTab();
        QTest::qWait(300);
        sim.clearReceived();
        click(button);
        QTRY_COMPARE_WITH_TIMEOUT(sim.sentGroups().size(), 1, 10000);
        sim.send(GatewaySimulator::TYPE_REQUEST, group);
        QTRY_COMPARE_WITH_TIMEOUT(sim.sentGroups().size(), 2, 10000);
        QCOMPARE(sim.sentGroups().at(0).id, group);
        QCOMPARE(sim.sentGroups().at(1).id, group);
        QVERIFY(!sim.sentGroups().at(0).frames.isEmpty() || group == 101);
        QCOMPARE(timeless(sim.sentGroups().at(0).frames), timeless(sim.sentGroups().at(1).frames));
        QCOMPARE(sim.groupErrors(), 0);
        QCOMPARE(sim.framesOutsideGroups(), 0);
        click("tab_0");
    }

    void alarmsAndSnapshotButtons()
    {
        openDebugTab();
        ThreadSignalSpy alarms(&QuelmLinkData, SIGNAL(sig_ReqActiveEvents()));
        sim.clearReceived();
        click("bEventSnapData");
        click("bReqAlarms");
        QTRY_COMPARE(alarms.count(), 1);
        QTest::qWait(300);
        QCOMPARE(sim.sentGroups().size(), 0);
        click("tab_0");
    }

    void activateByNumber()
    {
        openDebugTab();
        QQuickItem *page = item("uiMachineSettings_DEBUG");
        // An unknown number: the name it gives ("None") is what Activate passes on.
        page->setProperty("intEventId", 65000);
        LogCapture::clear();
        click("bActivate");
        QTRY_VERIFY2(LogCapture::lines().join("\n").contains("slotQLEventActivation eventID:  \"None\""), qPrintable(LogCapture::lines().join("\n").right(800)));
        EventManager.deActivate(DRAVEL_EVENT_ID_NONE);
        // Number 11, the left hopper: active and listed, then off again.
        page->setProperty("intEventId", 11);
        click("bActivate");
        QTRY_VERIFY(EventManager.isActive(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        QQuickItem *list = item("lvActiveEvents");
        QTRY_VERIFY(RootWindowFixture::findItem(list, "eventRow_" + DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        click("bDeActivate");
        QTRY_VERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        // A row of the full list switches its event by touch.
        const int row = EventManager.allEventsSortedByNum().indexOf(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        QVERIFY(row >= 0);
        QMetaObject::invokeMethod(item("lvEvents"), "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1));
        QTest::qWait(100);
        click("eventRow_" + DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        QTRY_VERIFY(EventManager.isActive(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        click("eventRow_" + DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY);
        QTRY_VERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY));
        click("tab_0");
    }
};

DU_TEST_GUI_MAIN(TestDebugTab)
#include "tst_debugtab.moc"
