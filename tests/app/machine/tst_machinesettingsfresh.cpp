// The machine-settings tabs on a fresh development root made by
// tools/makeroot, as a newcomer first meets them: every value and limit
// comes from the shipped defaults (tank set point, ready delta and their
// limits, hopper thresholds and their limits, grounds-bin threshold and its
// limits), none reads zero, and each tab is reached and left by touch.

#include "AppPaths.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "Password.h"
#include "QQuickReload.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "ShippedLibrary.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

class TestMachineSettingsFresh : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    QObject *standIns = nullptr;

    QObject *screen() { return view->rootObject()->findChild<QObject *>("loaderUI")->property("item").value<QObject *>(); }
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name, 1000); }
    QString text(const QString &name) { return item(name)->property("text").toString(); }
    void click(const QString &name)
    {
        QQuickItem *i = item(name);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, RootWindowFixture::sceneCentre(i));
    }
    int tabIndex(const QString &name)
    {
        QVariant result;
        QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, result));
        return result.toStringList().indexOf(name);
    }
    // Both arrows of a stepped value usable: it is inside its limits, not at one.
    bool bothArrows(const QString &row) { return item(row + "Minus")->opacity() == 1.0 && item(row + "Plus")->opacity() == 1.0; }

private slots:
    void initTestCase()
    {
        // The root as a newcomer makes it.
        QProcess makeroot;
        makeroot.setProcessChannelMode(QProcess::ForwardedChannels);
        makeroot.start(QStringLiteral("bash"), {qEnvironmentVariable("DU_SOURCE_DIR") + "/tools/makeroot", TestRoot::root()});
        QVERIFY(makeroot.waitForFinished(60000));
        QCOMPARE(makeroot.exitCode(), 0);

        QGuiApplication::setFont(QFont(QStringLiteral("Lato"), 24));
        qputenv("DU_CONSOLE_PORT", "0");
        Model.init();
        AppPaths.init();
        Locale.init();
        Locale.setMeasurementUnits(Locale_c::US);
        DateTime.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile(QStringLiteral("://DravelEventSetup.json"), QString(), false);
        ServiceInfo.init();
        Password.init();
        MachineTimer_c::useManualClockForTesting();
        ShippedLibrary::install(); // as start-up does before the machine model
        ControlBoard.init();

        view = RootWindowFixture::openWithStandIns(&standIns, {QStringLiteral("ControlBoard")});
        QVERIFY(view);
        view->rootObject()->setProperty("timerIdleRunning", false);
        Password.setAccessLevel(Password_c::TECHNICIAN);
    }

    void cleanupTestCase()
    {
        delete view;
        delete standIns;
    }

    // The model's values and limits, in degrees Fahrenheit (a fresh machine
    // shows US units): 93 C is 199.4 F, 85-96 C is 185-204.8 F, a 5 C delta
    // is 9 F within 1.8-18 F; hoppers 500 within 50-1000; bin 2000 g within
    // 500-4000 g, monitored, almost full at 80 %.
    void shippedValuesAndLimits()
    {
        QCOMPARE(ControlBoard.tankTempSetPointCGet(), 93.0f);
        QVERIFY(qAbs(ControlBoard.tankTempSetPointMin() - 185.0f) < 1e-3f);
        QVERIFY(qAbs(ControlBoard.tankTempSetPointMax() - 204.8f) < 1e-3f);
        QVERIFY(qAbs(ControlBoard.tankTempReadyDeltaMin() - 1.8f) < 1e-3f);
        QVERIFY(qAbs(ControlBoard.tankTempReadyDeltaMax() - 18.0f) < 1e-3f);
        QCOMPARE(ControlBoard.tankTempReadyCGet(), 88.0f);
        for (uint hopper : {0u, 1u, 2u})
            QCOMPARE(ControlBoard.hopperCalThresholdGet(hopper), 500u);
        QCOMPARE(ControlBoard.hopperCalThresholdMinGet(), 50u);
        QCOMPARE(ControlBoard.hopperCalThresholdMaxGet(), 1000u);
        QVERIFY(ControlBoard.machSettingsGroundsBinMonitoringGet());
        QCOMPARE(ControlBoard.machSettingsGroundsBinLevelGet(), 2000.0f);
        QCOMPARE(ControlBoard.machSettingsGroundsBinLevelMin(), 500.0f);
        QCOMPARE(ControlBoard.machSettingsGroundsBinLevelMax(), 4000.0f);
        // 1600 g (80 %) is not yet almost full; a gram more is; 2000 g is not full.
        ControlBoard.machSettingsGroundsBinCurrentLevelAdd(1600);
        QVERIFY(!EventManager.isActive("GroundsBinAlmostFull"));
        ControlBoard.machSettingsGroundsBinCurrentLevelAdd(1);
        QVERIFY(EventManager.isActive("GroundsBinAlmostFull"));
        ControlBoard.machSettingsGroundsBinCurrentLevelAdd(399);
        QCOMPARE(int(ControlBoard.property("groundsBinFullStatus").toInt()), int(ControlBoard_c::GROUNDS_BIN_FULL_STATUS_NOT_FULL));
        ControlBoard.machSettingsGroundsBinCurrentLevelClear();
    }

    // Each tab by touch: values and limits shown, no zero.
    void tabsShowWorkingValues()
    {
        ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        QVERIFY(screen());
        click("tab_0");
        QCOMPARE(text("setPointText"), QString("199.4 \u00B0F"));
        QCOMPARE(text("readyDeltaText"), QString("9.0 \u00B0F"));
        QCOMPARE(text("limitsText"), QString("Set point from 185.0 \u00B0F to 204.8 \u00B0F"));
        QVERIFY(bothArrows("setPoint"));
        QVERIFY(bothArrows("readyDelta"));

        click("tab_" + QString::number(tabIndex("Bean Hopper")));
        for (const char *hopper : {"left", "center", "right"}) {
            QCOMPARE(text(QString(hopper) + "ThresholdText"), QString("500"));
            QVERIFY(bothArrows(QString(hopper) + "Threshold"));
        }

        click("tab_" + QString::number(tabIndex("Grounds Bin")));
        QCOMPARE(text("fullLevelText"), QString("2000 g"));
        QVERIFY(item("groundsBinMonitoringCheck")->property("selected").toBool());
        QVERIFY(bothArrows("fullLevel"));

        click("screenBackArrow");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }
};

DU_TEST_GUI_MAIN(TestMachineSettingsFresh)
#include "tst_machinesettingsfresh.moc"
