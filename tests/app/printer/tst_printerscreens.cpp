// The printer settings behind the real root window: the machine-settings
// menu saves and discards them through its owner table (the printer's
// "modified", "save" and "discardModified"). Stand-ins (core's qmlfixtures)
// for the services of later parts; the printer's driver is a stand-in too.
#include "AppPaths.h"
#include "BarcodePrinter.h"
#include "Installation.h"
#include "Locale.h"
#include "Password.h"
#include "PythonIni.h"
#include "QQuickReload.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

namespace {
// Every request ends in an empty body, so no device is touched and this driver never answers. The
// settings under test must therefore change, save and discard without any reply from a printer.
class StandInDriver : public IBarcodePrinterComm_c
{
public:
    void taskInit() override {}
    void onRequestPollingStart() override {}
    void onRequestPollingStop() override {}
    void onRequestPrinterStatus() override {}
    void onRequestPrinterInfo() override {}
    void onRequestPrintReceipt(IBarcodePrinterComm_c::struct_printData) override {}
    void onRequestPrintIds(IBarcodePrinterComm_c::struct_printData) override {}
};
// Handed to BarcodePrinter by address, so it has static storage and outlives the test functions
// that use the printer.
StandInDriver driver;
} // namespace

class TestPrinterScreens : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    // Filled in by openWithStandIns() through its pointer argument and deleted by
    // cleanupTestCase().
    QObject *standIns = nullptr;

    QObject *root() const { return view->rootObject(); }
    // Looks the item up on each call instead of keeping it, because the loaded item is replaced
    // when the screen changes. The view must be open and contain "loaderUI"; a null result means
    // that no screen item is loaded.
    QQuickItem *screen() { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QString working() const { return AppPaths.settingsIniWorkingGet(false) + BarcodePrinter_c::settingsName + ".ini"; }

private slots:
    void initTestCase()
    {
        QGuiApplication::setFont(QFont(QStringLiteral("Lato"), 24));
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        QFile::setPermissions(Installation_c::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Locale.init();
        ServiceInfo.init();
        Password.init();
        QFile defaults(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/MachineSettings_BarcodePrinter_default.ini");
        QVERIFY(defaults.open(QIODevice::ReadOnly));
        // writeFile() takes a path below the test root, as with "/etc/quelm/installation.ini"
        // above, while settingsIniDefault() already starts with that root. The root's length is
        // cut off so that it does not appear twice. The file must be in place before the printer's
        // init() further down.
        QVERIFY(TestRoot::writeFile(AppPaths.settingsIniDefault().mid(TestRoot::root().size()) + "MachineSettings_BarcodePrinter_default.ini",
                                    defaults.readAll()));
        BarcodePrinter.setPrinterComm(&driver);
        BarcodePrinter.init();
        view = RootWindowFixture::openWithStandIns(&standIns);
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
    }

    void cleanupTestCase()
    {
        delete view;
        delete standIns;
    }

    void machineSettingsSaveAndDiscard()
    {
        Password.setAccessLevel(Password_c::TECHNICIAN);
        ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        QVERIFY(screen());
        BarcodePrinter.setPrintDateTime(false);
        QVERIFY(BarcodePrinter.modified());
        // invokeMethod() returns false when the screen has no such method, so this proves only
        // that the call was made. The flag and the file checked next show that the save reached
        // the printer.
        QVERIFY(QMetaObject::invokeMethod(screen(), "saveAll"));
        QVERIFY(!BarcodePrinter.modified());
        QCOMPARE(PythonIni::read(working()).value("General/PrintDateTime"), QString("false"));

        // The saved value is now false, so true counts as a change again. After the discard both
        // the value in memory and the working file must read false, which shows that the pending
        // true was dropped and not saved.
        BarcodePrinter.setPrintDateTime(true);
        QVERIFY(BarcodePrinter.modified());
        QVERIFY(QMetaObject::invokeMethod(screen(), "discardAll"));
        QVERIFY(!BarcodePrinter.modified());
        QVERIFY(!BarcodePrinter.printDateTimeGet());
        QCOMPARE(PythonIni::read(working()).value("General/PrintDateTime"), QString("false"));
        Password.setAccessLevel(Password_c::CUSTOMER);
    }
};

DU_TEST_GUI_MAIN(TestPrinterScreens)
#include "tst_printerscreens.moc"
