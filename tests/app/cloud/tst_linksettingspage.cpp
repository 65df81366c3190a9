// The "QUELMlink" tab of the machine-settings menu in the real root window
// over the real link application, file transfer and USB service: reached by
// touch from the menu and left by the back arrow in English, Spanish and
// French at the technician and engineering levels, rendered; which rows
// and buttons show, as a table over level, connection, gateway type, Wi-Fi
// setup mode and activation; the signal bars for qualities 0, 3, 12 and 20;
// mass storage switched on by touch and off again by leaving the page; the
// message database exported to a stick, and the failure with the stick
// pulled; activation and logging by touch.

#include "AppPaths.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "EventLog.h"
#include "EventManager.h"
#include "FileTransfer.h"
#include "Installation.h"
#include "Locale.h"
#include "LogCapture.h"
#include "MachineTimer.h"
#include "Model.h"
#include "MyApplication.h"
#include "Password.h"
#include "QQuickReload.h"
#include "QuelmLink.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "StickFixture.h"
#include "TestRoot.h"
#include "USB_IO.h"
#include "ViewManager.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

namespace {


// Builds a status as the gateway would send it, with only the three fields the page tests vary.
// The struct's other fields keep whatever default construction gives them, so a test that needs
// another field must set it here.
QuelmLinkData_c::struct_LoggerStatus status(quint16 quality, bool cloud, QuelmLinkData_c::enum_QuelmLinkGatewayType type)
{
    QuelmLinkData_c::struct_LoggerStatus s;
    s.SignalQuality = quality;
    s.CloudConnect = cloud;
    s.Type = type;
    return s;
}

} // namespace

// Qt Test runs init(), one row of a test and cleanup() in turn, while the window and the
// application's global services live on from the first row to the last. A row therefore sets the
// link, gateway and level it depends on, opens the page with openTab() and ends with leave(),
// which init() and the next row build on.
class TestLinkSettingsPage : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    // Filled in by openWithStandIns(). softwareUpdateFeedback() finds the "Scheduler" object among
    // its children and steers it through properties.
    QObject *standIns = nullptr;
    StickFixture sticks;

    QObject *root() const { return view->rootObject(); }
    // Looked up afresh on each call, because the loader's item changes with the screen. A pointer
    // kept across a screen change would be to the old page.
    QQuickItem *screen() { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    // Gives the item up to 2000 ms to become visible. any() and shown() take no such limit, so a
    // caller expecting a change wraps them in QTRY_VERIFY or qWaitFor.
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name, 2000); }
    QQuickItem *any(const QString &name) { return RootWindowFixture::findItem(view->contentItem(), name); }
    bool shown(const QString &name) { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    // The item is looked up after the 350 ms pause, so the press lands where it stands then, not
    // where it stood while the page was still settling.
    void click(const QString &name)
    {
        QTest::qWait(350);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, RootWindowFixture::sceneCentre(item(name)));
    }
    // One dialog box serves the whole window. A test that opens it must close it and wait until it
    // is gone, or the next check for a visible dialog passes on the old one.
    QObject *dialog() { return root()->findChild<QObject *>("genericDialogBox"); }

    // Finds the tab by its label, since its place in the list is not assumed: a label third in
    // tabNames has index 2 and is clicked as "tab_2". The result is returned as a bool so that the
    // caller's QVERIFY ends the test; a check failing in here would only end the helper.
    bool openTab(const QString &tabName)
    {
        ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        QVariant names;
        // The page is asked at once, so it must be loaded by the time setCurrentScreen() returns.
        // A function written in QML hands its result back as a QVariant, hence the type of names.
        QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, names));
        const int index = names.toStringList().indexOf(tabName);
        if (index < 0) {
            qWarning() << tabName << "not in" << names.toStringList();
            return false;
        }
        // A list view creates items only around its visible part, so a tab further along may not
        // exist until the list is scrolled to it. Mode 2 is ListView.End, which brings the tab to
        // the end of the view.
        QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2));
        click("tab_" + QString::number(index));
        // Waited for with qWaitFor rather than a QTRY macro, so that the screen, dialog and index
        // can be logged before false is returned.
        const bool ok = QTest::qWaitFor([this] { return shown("uiMachineSettings_QuelmLink"); }, 2000);
        if (!ok)
            qWarning() << "tab not shown; screen" << ViewManager.currentScreenId() << "dialog" << dialog()->property("visible")
                       << dialog()->property("title") << "index" << index;
        return ok;
    }
    // Left by the back arrow: the page goes (to the setup menu, or the main
    // screen where the level does not reach the menu).
    void leave()
    {
        // A check failing in here returns from leave() only. The test is marked as failed, but the
        // caller's next lines still run.
        click("screenBackArrow");
        QTRY_VERIFY(ViewManager.currentScreenId() != QString("UI_SETUP_MACHSETTINGS_MAIN_SCREEN"));
        // The changed screen id is not enough: the page's item must be gone too, so that callers
        // can check what leaving did straight afterwards.
        QTRY_VERIFY(!any("uiMachineSettings_QuelmLink"));
    }
    // Plays the gateway by calling the link's own slots, so the real link code works out what the
    // page shows. With connected false no status is sent, and type, quality and cloud have no
    // effect.
    void gateway(bool connected, QuelmLinkData_c::enum_QuelmLinkGatewayType type, quint16 quality = 12, bool cloud = true)
    {
        QuelmLink.slot_ConnectionChanged(connected ? QuelmLinkComm_c::CM_TYPE_LOGGER : QuelmLinkComm_c::CM_TYPE_NONE);
        if (connected)
            QuelmLink.slot_RxLoggerStatus(status(quality, cloud, type));
        // Delivers queued signals, so the caller can read the page without a wait of its own.
        QCoreApplication::processEvents();
    }

private slots:
    // Log capture comes first, so that it also sees the services start. The installation file, the
    // environment and the place of the native settings are prepared before the init() calls, and
    // the window opens last, over services that are already running.
    void initTestCase()
    {
        LogCapture::install();
        QGuiApplication::setFont(QFont(QStringLiteral("Lato"), 24));
        // With DU_SOURCE_DIR unset the path starts at "/resources", the file does not open and the
        // run ends here, as Qt Test runs no test after a failed initTestCase().
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        QFile::setPermissions(Installation_c::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("DU_CONSOLE_PORT", "0");
        MyApplication::placeNativeSettingsBelowRoot();
        Model.init();
        AppPaths.init();
        Locale.init();
        DateTime.init();
        EventLog.init();
        EventManager.init();
        ServiceInfo.init();
        Password.init();
        MachineTimer_c::useManualClockForTesting();
        ControlBoard.init();
        QuelmLink.init();
        view = RootWindowFixture::openWithStandIns(&standIns, {"ControlBoard", "QuelmLink", "FileTransfer"});
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
    }

    void cleanupTestCase()
    {
        delete view;
        delete standIns;
        LogCapture::uninstall();
    }

    // Every row starts in English at the technician level on the main
    // screen, with the gateway's setup mode off and the real clock, whatever
    // the row before left.
    void init()
    {
        QuelmLink.loggerSetupStatusSet(false);
        QuelmLink.saveModified();
        // Tests that set no level of their own, such as massStorageEndsWithThePage(), rely on the
        // technician level given here. If this check fails, Qt Test skips the test function for
        // the row.
        QVERIFY(RootWindowFixture::startRow(view, Password_c::TECHNICIAN));
    }
    // An empty function gives the real clock back. It is done here because cleanup() also runs
    // when a row stops early at a failed check, which would otherwise leave
    // activationStampFits()'s fixed time in place.
    void cleanup() { DateTime.setClock({}); }

    void reachedAndLeftByTouch_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("texts"); // rows, notes and buttons the page shows
        // The texts are compared whole, so the two spaces after some colons count. The mass
        // storage button reads the same in all three languages.
        const QStringList en{"Gateway Connected:  ", "Signal Strength:", "Cloud Link:  ", "ACTIVATION REQUIRED", "Reboot Gateway",
                             "Activate QUELMlink Communication", "MSD Mode On"};
        const QStringList es{"Puerta de enlace conectada:  ", "Intensidad de señal:", "Enlace a la nube:  ", "ACTIVACIÓN NECESARIA",
                             "Reiniciar puerta de enlace", "Activar la comunicación QUELMlink", "MSD Mode On"};
        const QStringList fr{"Passerelle connectée :  ", "Force du signal :", "Lien infonuagique :  ", "ACTIVATION REQUISE",
                             "Redémarrer la passerelle", "Activer la communication QUELMlink", "MSD Mode On"};
        // The levels are cast to int because the column is an int, the enum not being registered
        // with Qt's type system here. Two levels by three languages give six rows.
        for (int level : {int(Password_c::TECHNICIAN), int(Password_c::ENGINEERING)}) {
            const char *l = level == Password_c::TECHNICIAN ? "technician" : "engineering";
            QTest::addRow("English %s", l) << "en_US" << level << en;
            QTest::addRow("Spanish %s", l) << "es_US" << level << es;
            QTest::addRow("French %s", l) << "fr_CA" << level << fr;
        }
    }
    // Runs with the link off and no gateway, the state in which the activation notice and button
    // show and the gateway type reads "--".
    void reachedAndLeftByTouch()
    {
        QFETCH(QString, locale);
        QFETCH(int, level);
        QFETCH(QStringList, texts);
        QuelmLink.enabledSet(false);
        QuelmLink.saveModified();
        gateway(false, QuelmLinkData_c::QL_GATEWAY_TYPE_WIFI);
        Password.setAccessLevel(Password_c::enum_accessLevel(level));
        QVERIFY(RootWindowFixture::setLanguage(view, locale));
        QVERIFY(openTab("QUELMlink"));
        // Collected below the page's item only, so a text elsewhere in the window cannot satisfy
        // the check.
        const QStringList seen = RootWindowFixture::visibleTexts(item("uiMachineSettings_QuelmLink"));
        for (const QString &t : texts)
            QVERIFY2(seen.contains(t), qPrintable(t + " not in " + seen.join(" | ")));
        QCOMPARE(shown("btnSoftwareUpdate"), level == Password_c::ENGINEERING);
        QCOMPARE(any("txtType")->property("text").toString(), QString("--"));
        QTest::qWait(80);
        // The name carries language and level, so the six rows do not overwrite each other's
        // pictures.
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/machinesettings_quelmlink_" + locale + "_" + QString::number(level) + ".png"));
        leave();
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    // At the engineering level with the link on and a Wi-Fi gateway, every
    // button (the database export the last) stands above the page's bottom,
    // whole, in every language.
    void everyButtonInView_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("Spanish") << "es_US";
        QTest::newRow("French") << "fr_CA";
    }
    void everyButtonInView()
    {
        QFETCH(QString, locale);
        QuelmLink.enabledSet(true);
        QuelmLink.saveModified();
        gateway(true, QuelmLinkData_c::QL_GATEWAY_TYPE_WIFI);
        Password.setAccessLevel(Password_c::ENGINEERING);
        QVERIFY(RootWindowFixture::setLanguage(view, locale));
        QVERIFY(openTab("QUELMlink"));
        QQuickItem *page = item("uiMachineSettings_QuelmLink");
        QQuickItem *last = item("btnExportDatabase");
        RootWindowFixture::sceneCentre(last); // once the column has placed it
        // Button and page have different parents, so both boxes are taken to scene coordinates
        // before they are compared. A button ending exactly on the page's bottom edge still counts
        // as inside.
        const QRectF pageBox = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
        const QRectF box = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
        QTest::qWait(80);
        // Saved before the checks, so that a failing row leaves its picture too.
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/machinesettings_quelmlink_buttons_" + locale + ".png"));
        QVERIFY2(pageBox.contains(box), qPrintable(QString("the export button ends at %1, the page at %2").arg(box.bottom()).arg(pageBox.bottom())));
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        leave();
    }

    // The Wi-Fi code's caption under the code, whole and readable, in
    // every language.
    void wifiQrCaptionFits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("caption");
        // Only the English row pins the wording. An empty caption skips that comparison, and the
        // Spanish and French rows check just that the text fits and is large enough.
        QTest::newRow("English") << "en_US" << "Scan with mobile app to setup Wifi";
        QTest::newRow("Spanish") << "es_US" << "";
        QTest::newRow("French") << "fr_CA" << "";
    }
    void wifiQrCaptionFits()
    {
        QFETCH(QString, locale);
        QFETCH(QString, caption);
        QuelmLink.enabledSet(true);
        QuelmLink.saveModified();
        gateway(true, QuelmLinkData_c::QL_GATEWAY_TYPE_WIFI);
        // The code is waited for only after the gateway is connected, its serial number has
        // arrived and setup mode is on.
        QuelmLink.slot_RxLoggerSerialNumber(QStringLiteral("QL00012345"));
        QuelmLink.loggerSetupStatusSet(true); // the code shows in setup mode
        QTRY_VERIFY(QuelmLink.wifiQrCodeAvailableGet());
        Password.setAccessLevel(Password_c::TECHNICIAN);
        QVERIFY(RootWindowFixture::setLanguage(view, locale));
        QVERIFY(openTab("QUELMlink"));
        QQuickItem *qr = item("qrWifi");
        // An item can count as visible while still partly transparent, so full opacity is awaited
        // before the picture is taken.
        QTRY_COMPARE(qr->opacity(), 1.0);
        // Searched below the Wi-Fi code only, so that another label of the same name is not taken
        // for it.
        QQuickItem *label = RootWindowFixture::findItem(qr, "qrCodeLabel");
        QVERIFY(label && label->isVisible());
        QTest::qWait(80);
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/machinesettings_quelmlink_wifiqr_" + locale + ".png"));
        if (!caption.isEmpty())
            QCOMPARE(label->property("text").toString(), caption);
        QVERIFY2(!label->property("truncated").toBool(), qPrintable(label->property("text").toString()));
        // fontInfo tells the size really used, which can be smaller than the one asked for when
        // text is shrunk to fit. If the value cannot be read it comes out as 0 and fails the
        // check, so the 12 pixel floor cannot pass by accident.
        const int size = label->property("fontInfo").toMap().value("pixelSize").toInt();
        QVERIFY2(size >= 12, qPrintable(QString("%1 px").arg(size)));
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        leave();
        // init() would switch setup mode off as well, but it does not touch the connection, so the
        // gateway is disconnected here.
        QuelmLink.loggerSetupStatusSet(false);
        gateway(false, QuelmLinkData_c::QL_GATEWAY_TYPE_WIFI);
    }

    // The activation stamp (the moment the link was switched on, as the
    // cloud and the stick exports carry it) stays inside the page's value
    // column for every weekday and month name with a two-digit day, in
    // every language, beside a wired gateway's MAC address.
    void activationStampFits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("Spanish") << "es_US";
        QTest::newRow("French") << "fr_CA";
    }
    // The page is opened once and stays open while the twelve stamps pass through it, so each must
    // replace the one before on a live page. The expected text is the same English form in every
    // language.
    void activationStampFits()
    {
        QFETCH(QString, locale);
        // Every month, every weekday (Wednesday, the widest, most often).
        const QList<QPair<QDateTime, QString>> stamps{
            {QDateTime(QDate(2026, 1, 10), QTime(20, 48, 59)), "Sat Jan 10 20:48:59 2026"},
            {QDateTime(QDate(2026, 2, 10), QTime(20, 48, 59)), "Tue Feb 10 20:48:59 2026"},
            {QDateTime(QDate(2026, 3, 11), QTime(20, 48, 59)), "Wed Mar 11 20:48:59 2026"},
            {QDateTime(QDate(2026, 4, 10), QTime(20, 48, 59)), "Fri Apr 10 20:48:59 2026"},
            {QDateTime(QDate(2026, 5, 10), QTime(20, 48, 59)), "Sun May 10 20:48:59 2026"},
            {QDateTime(QDate(2026, 6, 11), QTime(20, 48, 59)), "Thu Jun 11 20:48:59 2026"},
            {QDateTime(QDate(2026, 7, 13), QTime(20, 48, 59)), "Mon Jul 13 20:48:59 2026"},
            {QDateTime(QDate(2026, 8, 26), QTime(20, 48, 59)), "Wed Aug 26 20:48:59 2026"},
            {QDateTime(QDate(2026, 9, 23), QTime(23, 58, 58)), "Wed Sep 23 23:58:58 2026"},
            {QDateTime(QDate(2026, 10, 28), QTime(20, 48, 59)), "Wed Oct 28 20:48:59 2026"},
            {QDateTime(QDate(2026, 11, 25), QTime(20, 48, 59)), "Wed Nov 25 20:48:59 2026"},
            {QDateTime(QDate(2026, 12, 23), QTime(20, 48, 59)), "Wed Dec 23 20:48:59 2026"},
        };
        Password.setAccessLevel(Password_c::ENGINEERING);
        QVERIFY(RootWindowFixture::setLanguage(view, locale));
        gateway(true, QuelmLinkData_c::QL_GATEWAY_TYPE_WIRED);
        QuelmLink.enabledSet(false);
        QuelmLink.saveModified();
        QVERIFY(openTab("QUELMlink"));
        for (const auto &stamp : stamps) {
            const QDateTime at = stamp.first;
            // The clock is fixed before the link is switched on, because the stamp is taken at
            // that moment. The lambda holds its own copy of the time, so it stays valid after this
            // turn of the loop.
            DateTime.setClock([at] { return at; });
            // From the second stamp on the link is already on. Switching it off first makes the
            // next line a real switch-on that takes a new stamp.
            QuelmLink.enabledSet(false);
            QuelmLink.enabledSet(true);
            QuelmLink.saveModified();
            QCOMPARE(any("txtActivation")->property("text").toString(), stamp.second);
            const QStringList unfit = RootWindowFixture::unfitTexts(view);
            QVERIFY2(unfit.isEmpty(), qPrintable(stamp.second + ":\n" + unfit.join('\n')));
        }
        // Shows the last stamp of the list, Wed Dec 23 20:48:59 2026.
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/machinesettings_quelmlink_activation_" + locale + ".png"));
        leave();
    }

    // What the page shows, by level, connection, gateway type, Wi-Fi setup
    // mode and activation.
    void visibility_data()
    {
        // A name in neither list is not checked: the row for Wi-Fi in setup mode, for example,
        // says nothing about btnMSDMode. A new button has to be added to the rows where it
        // matters.
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("type"); // 1 Wi-Fi, 3 wired
        QTest::addColumn<bool>("setup");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        const int op = Password_c::SERVICE, tech = Password_c::TECHNICIAN, eng = Password_c::ENGINEERING;
        QTest::newRow("service, no gateway, not activated")
            << op << false << 1 << false << false << QStringList{"btnRebootGateway", "btnActivate", "txtActivationRequired", "txtActivationNote"}
            << QStringList{"btnMSDMode", "btnLogging", "btnExportDatabase", "btnWifiSetup", "ledAccessPoint", "btnSoftwareUpdate", "qrWifi"};
        QTest::newRow("technician, Wi-Fi, activated")
            << tech << true << 1 << false << true
            << QStringList{"btnRebootGateway", "btnMSDMode", "btnLogging", "btnExportDatabase", "btnWifiSetup", "ledAccessPoint"}
            << QStringList{"btnActivate", "txtActivationRequired", "txtWifiNote", "qrWifi", "btnSoftwareUpdate", "btnConfigUpdate"};
        QTest::newRow("technician, Wi-Fi in setup mode")
            << tech << true << 1 << true << true << QStringList{"btnWifiSetup", "txtWifiNote", "qrWifi", "ledAccessPoint", "btnRebootGateway"}
            << QStringList{"btnActivate", "txtActivationRequired", "btnLogging", "btnExportDatabase"};
        // Set against the row before, this shows that setup mode outranks activation: the activate
        // button stays hidden although the link is off.
        QTest::newRow("technician, Wi-Fi in setup mode, not activated")
            << tech << true << 1 << true << false << QStringList{"btnWifiSetup", "qrWifi"}
            << QStringList{"btnActivate", "txtActivationNote", "btnLogging", "btnExportDatabase"};
        QTest::newRow("engineering, wired, activated")
            << eng << true << 3 << false << true
            << QStringList{"btnSoftwareUpdate", "btnConfigUpdate", "btnMSDMode", "btnLogging", "txtEthernetMac", "btnRebootGateway"}
            << QStringList{"btnWifiSetup", "ledAccessPoint", "qrWifi", "btnActivate"};
        // Setup mode is on here as well, but without a gateway none of the Wi-Fi controls may
        // show.
        QTest::newRow("engineering, disconnected Wi-Fi in setup mode")
            << eng << false << 1 << true << true << QStringList{"btnSoftwareUpdate", "btnRebootGateway"}
            << QStringList{"btnWifiSetup", "ledAccessPoint", "qrWifi", "txtWifiNote", "btnLogging", "btnActivate"};
    }
    void visibility()
    {
        QFETCH(int, level);
        QFETCH(bool, connected);
        QFETCH(int, type);
        QFETCH(bool, setup);
        QFETCH(bool, enabled);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        Password.setAccessLevel(Password_c::enum_accessLevel(level));
        QVERIFY(openTab("QUELMlink"));
        // The state is changed after the page is open, unlike in reachedAndLeftByTouch(), so the
        // rows prove that the page follows changes and not just that it starts out right.
        QuelmLink.enabledSet(enabled);
        QuelmLink.saveModified();
        gateway(connected, QuelmLinkData_c::enum_QuelmLinkGatewayType(type));
        QuelmLink.loggerSetupStatusSet(setup);
        QCoreApplication::processEvents();
        for (const QString &name : visible)
            QVERIFY2(shown(name), qPrintable(name + " hidden"));
        for (const QString &name : hidden)
            QVERIFY2(!shown(name), qPrintable(name + " shown"));
        // The caption is checked only where the button shows. It names what a touch will do, so in
        // setup mode it reads "Deactivate Wifi Setup".
        if (shown("btnWifiSetup"))
            QCOMPARE(any("btnWifiSetupText")->property("text").toString(), QString(setup ? "Deactivate Wifi Setup" : "Activate Wifi Setup"));
        leave();
    }

    // Bar n lights from 3, 5, 10, 15, 20; outlines blue without the cloud,
    // green with it, gray without a gateway.
    void signalBars_data()
    {
        // A quality of 12 reaches the steps 3, 5 and 10 but not 15, so three bars light. The value
        // 3 sits exactly on the first step and 20 on the last, which shows that the steps are
        // inclusive.
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("lit");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("3") << 3 << 1;
        QTest::newRow("12") << 12 << 3;
        QTest::newRow("20") << 20 << 5;
    }
    void signalBars()
    {
        QFETCH(int, quality);
        QFETCH(int, lit);
        Password.setAccessLevel(Password_c::TECHNICIAN);
        QVERIFY(openTab("QUELMlink"));
        // The quality also decides the cloud link: only the row with 20 has it, so that row
        // expects green outlines and the other three blue.
        gateway(true, QuelmLinkData_c::QL_GATEWAY_TYPE_WIFI, quint16(quality), quality == 20);
        for (int n = 1; n <= 5; ++n) {
            QQuickItem *bar = any("signalBar_" + QString::number(n));
            QVERIFY(bar);
            QCOMPARE(bar->property("lit").toBool(), n <= lit);
            // A border is an object of its own in QML, so its colour is read in two steps.
            const QColor border = bar->property("border").value<QObject *>()->property("color").value<QColor>();
            QCOMPARE(border, QColor(quality == 20 ? "#4CAF50" : "blue"));
        }
        QCOMPARE(any("txtSignalNumber")->property("text").toString(), QString("(%1)").arg(quality));
        QTest::qWait(80);
        const QImage image = view->grabWindow();
        QVERIFY(image.save(TestRoot::artifactDir() + QString("/quelmlink_bars_%1.png").arg(quality)));
        // The lit bars are drawn green inside their outline.
        for (int n = 1; n <= 5; ++n) {
            // A second pass over the picture, since a bar may report itself lit and still be drawn
            // wrongly. The centre is sampled because at quality 20 the outline has the same green.
            // Scene positions serve directly as pixel positions, which holds while one scene unit
            // is one pixel.
            QQuickItem *bar = any("signalBar_" + QString::number(n));
            const QPoint centre = bar->mapToScene(QPointF(bar->width() / 2, bar->height() / 2)).toPoint();
            QCOMPARE(image.pixelColor(centre) == QColor("#4CAF50"), n <= lit);
        }
        // The page stays open, so the bars must go out when the gateway is lost and not just on
        // the next visit.
        gateway(false, QuelmLinkData_c::QL_GATEWAY_TYPE_WIFI);
        QVERIFY(!any("signalBar_1")->property("lit").toBool());
        QCOMPARE(any("signalBar_1")->property("border").value<QObject *>()->property("color").value<QColor>(), QColor("gray"));
        leave();
    }

    // Mass storage on by touch; leaving the page switches it off.
    void massStorageEndsWithThePage()
    {
        QuelmLink.enabledSet(true);
        QuelmLink.saveModified();
        gateway(true, QuelmLinkData_c::QL_GATEWAY_TYPE_WIFI);
        QVERIFY(openTab("QUELMlink"));
        // The caption names the action on offer, not the state: it reads "On" while mass storage
        // is off.
        QCOMPARE(any("btnMSDModeText")->property("text").toString(), QString("MSD Mode On"));
        LogCapture::clear();
        click("btnMSDMode");
        QTRY_VERIFY(FileTransfer.getCmdMSDOn());
        QVERIFY(LogCapture::lines().contains("sendGatewayMSDEnable - true"));
        QTRY_COMPARE(any("btnMSDModeText")->property("text").toString(), QString("MSD Mode Off"));
        // Cleared again, so the "false" line looked for below can only come from leaving the page.
        LogCapture::clear();
        leave();
        // Checked without waiting: mass storage must be off by the time leave() returns.
        QVERIFY(!FileTransfer.getCmdMSDOn());
        QVERIFY2(LogCapture::lines().contains("sendGatewayMSDEnable - false"), qPrintable(LogCapture::lines().join("\n")));
    }

    // The message database onto the stick; the stick pulled: the failure.
    void databaseExport()
    {
        Password.setAccessLevel(Password_c::TECHNICIAN);
        QuelmLink.enabledSet(true);
        QuelmLink.saveModified();
        const QString db = AppPaths.databaseWorkingGet(false);
        QVERIFY(QDir().mkpath(db));
        // The file name is appended directly, so the folder path must end in a separator.
        QFile f(db + "QuelmLink_db.sqlite");
        // Fifteen bytes stand for the database, as the test only follows the copying. The file is
        // closed before the export so that they are on disk, and the copy's size is compared with
        // 15 later.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("SQLite format 3") > 0);
        f.close();
        QVERIFY(openTab("QUELMlink"));
        QVERIFY(!any("btnExportDatabase")->isEnabled());
        QVERIFY(!sticks.insert().isEmpty());
        // The test sends the signal itself, so that the page looks again whether a stick is
        // present and enables the button.
        emit USBStick.isUSBStickPresentChanged();
        QTRY_VERIFY(any("btnExportDatabase")->isEnabled());
        LogCapture::clear();
        click("btnExportDatabase");
        QTRY_VERIFY(dialog()->property("visible").toBool());
        QCOMPARE(dialog()->property("title").toString(), QString("Export Complete"));
        QCOMPARE(dialog()->property("message").toString(), QString("SUCCESS \n \nExporting the QUELMLink Database was Successful"));
        QCOMPARE(dialog()->property("titleBarColor").value<QColor>(), QColor("blue"));
        // A missing file has size 0, so this proves both that the copy exists and that it is
        // complete.
        QCOMPARE(QFile(sticks.onStick(QCoreApplication::applicationName() + "/QUELMlink/QuelmLink_db.sqlite")).size(), qint64(15));
        // Local folders, not URLs, reach the USB service.
        QVERIFY(LogCapture::lines().filter("makePathExist source /").size() == 1);
        click("dialogOkButton");
        QTRY_VERIFY(!dialog()->property("visible").toBool());

        // No signal follows the pull yet, so the page still believes in the stick and leaves the
        // button enabled. That lets the click reach an export that must fail; the signal is sent
        // only after the dialog is closed.
        QVERIFY(sticks.pull());
        click("btnExportDatabase");
        QTRY_VERIFY(dialog()->property("visible").toBool());
        QCOMPARE(dialog()->property("message").toString(), QString("FAILURE! \n \nExporting the QUELMLink Database Failed"));
        QCOMPARE(dialog()->property("titleBarColor").value<QColor>(), QColor("red"));
        click("dialogOkButton");
        QTRY_VERIFY(!dialog()->property("visible").toBool());
        emit USBStick.isUSBStickPresentChanged();
        leave();
    }

    // The engineering button that marks a software update as available tells
    // the outcome in a dialog, closed by OK.
    void softwareUpdateFeedback_data()
    {
        QTest::addColumn<bool>("markable");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("colour");
        QTest::newRow("marked") << true
                                << "A software update is marked as available. It is installed at the scheduled update time, or at once from its notice."
                                << "#0000ff";
        QTest::newRow("refused") << false << "The software update could not be marked as available." << "#ff0000";
    }
    void softwareUpdateFeedback()
    {
        QFETCH(bool, markable);
        QFETCH(QString, message);
        QFETCH(QString, colour);
        QObject *scheduler = standIns->findChild<QObject *>("Scheduler");
        QVERIFY(scheduler);
        scheduler->setProperty("softwareAvailable", false);
        scheduler->setProperty("softwareMarkable", markable);
        const int before = scheduler->property("softwareSchedules").toInt();
        Password.setAccessLevel(Password_c::ENGINEERING);
        QVERIFY(openTab("QUELMlink"));
        click("btnSoftwareUpdate");
        QCOMPARE(scheduler->property("softwareSchedules").toInt(), before + 1);
        QTRY_VERIFY(dialog()->property("visible").toBool());
        QCOMPARE(dialog()->property("title").toString(), QString("Software Update"));
        QCOMPARE(dialog()->property("message").toString(), message);
        // QColor::name() gives lower case "#rrggbb", so the table's colours must be written that
        // way.
        QCOMPARE(dialog()->property("titleBarColor").value<QColor>().name(), colour);
        QVERIFY(view->grabWindow().save(TestRoot::artifactDir() + "/machinesettings_quelmlink_softwareupdate_" + QTest::currentDataTag() + ".png"));
        click("dialogOkButton");
        QTRY_VERIFY(!dialog()->property("visible").toBool());
        leave();
    }

    // Activation by touch stores it at once; the log button flips logging.
    void activationAndLogging()
    {
        Password.setAccessLevel(Password_c::TECHNICIAN);
        QuelmLink.enabledSet(false);
        QuelmLink.saveModified();
        QVERIFY(openTab("QUELMlink"));
        click("btnActivate");
        QTRY_VERIFY(QuelmLink.enabledGet());
        // The test has not saved anything since the touch, so an unmodified link means that the
        // page stored the activation itself.
        QVERIFY(!QuelmLink.modifiedGet());
        QTRY_VERIFY(shown("btnLogging"));
        QVERIFY(!shown("btnActivate"));
        // Read before the touch, so the test works whichever way logging was set by earlier rows.
        const bool before = QuelmLink.loggingEnabledGet();
        click("btnLogging");
        QTRY_COMPARE(QuelmLink.loggingEnabledGet(), !before);
        // Saves the flipped setting, so that no unsaved change is carried into whatever runs next.
        QuelmLink.saveModified();
        leave();
    }
};

// The test class is declared in this source file, so the moc output is included below, after the
// class it describes.
DU_TEST_GUI_MAIN(TestLinkSettingsPage)
#include "tst_linksettingspage.moc"
