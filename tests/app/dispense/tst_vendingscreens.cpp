// The card reader behind the real root window: the free-vend code typed on
// the service-access page switches the real free vend on, and the
// machine-settings menu saves and discards the card-reader settings through
// the owner table. Stand-ins (core's qmlfixtures) for the services of later
// parts, but not for the card reader.
#include "IniText.h"
#include "Installation.h"
#include "Locale.h"
#include "AppPaths.h"
#include "Password.h"
#include "QQuickReload.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "TestRoot.h"
#include "Vending.h"
#include "ViewManager.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>
#include <QtTest>

// Drives the root window by mouse clicks and checks each result on the real Vending object as well
// as on what the window or the working settings file shows. One window and one global Vending
// serve all rows, so init() puts the screen, language, access level and free vend back before
// each. The free-vend rows slide the service-access page down over the main screen and type codes
// on its keypad. The settings row instead calls the save and discard methods of the loaded menu
// screen. The settings files have to be written before the services are initialised, and these
// before the window opens.
class TestVendingScreens : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    // Filled by openWithStandIns() and owned here: cleanupTestCase() deletes it.
    QObject *standIns = nullptr;

    QObject *root() const { return view->rootObject(); }
    QObject *page() { return RootWindowFixture::servicePage(view); }
    QQuickItem *screen() { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QString working() const { return AppPaths.customizeSettingsIniWorkingGet(false) + "MachineSettings_Vending.ini"; }

    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name, 1000); }
    // Sends a mouse event to the window at the item's centre, so an item lying on top would take
    // the click instead. An item 100 wide and 40 high is hit at its own (50, 20), mapped to scene
    // coordinates.
    void click(const QString &name)
    {
        QQuickItem *i = item(name);
        const QPointF c = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, c.toPoint());
    }
    // One key per decimal digit: 407 clicks passwordKey_4, passwordKey_0 and passwordKey_7. No
    // leading zeros are typed.
    void typeCode(ushort value)
    {
        for (QChar d : QString::number(value))
            click(QStringLiteral("passwordKey_") + d);
    }
    // The screen id is compared without waiting, so the loader must have switched by the time
    // setCurrentScreen() returns. A failed check leaves only this helper; the calling row is
    // marked failed but runs on.
    void goTo(const QString &id)
    {
        ViewManager.setCurrentScreen(id);
        QCOMPARE(root()->findChild<QObject *>("loaderUI")->property("curScreen").toString(), id);
        QVERIFY(screen());
    }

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
        const QString defaults = AppPaths.customizeSettingsIniDefault();
        QDir().mkpath(defaults);
        QFile def(defaults + "MachineSettings_Vending_default.ini");
        QVERIFY(def.open(QIODevice::WriteOnly));
        // Enabled starts as false, so that enable(true) in machineSettingsSaveAndDiscard() is a
        // real change that leaves something to save.
        def.write("[General]\nVersion=1\nEnabled=false\nManufacturerCode=ABC\nModelNumber=M\n");
        def.close();
        Vending.init();
        view = RootWindowFixture::openWithStandIns(&standIns, {QStringLiteral("Vending")});
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
    }

    void cleanupTestCase()
    {
        delete view;
        delete standIns;
    }
    // Every row from the main screen in English at the customer level, the
    // service-access page up, free vend off.
    void init()
    {
        QVERIFY(RootWindowFixture::startRow(view, Password_c::CUSTOMER));
        // Vending outlives the row, and one that failed halfway may have left free vend on.
        Vending.freeVendSet(false);
    }

    void freeVendCode()
    {
        goTo("UI_MAIN_SCREEN");
        QVERIFY(!Vending.freeVendGet());
        QMetaObject::invokeMethod(page(), "slideDownAccessPage");
        // click() works out its point from where the item is at that moment, so the page must have
        // finished sliding.
        QTRY_COMPARE(page()->property("y").toInt(), 0);
        click("bSingleDispense");
        typeCode(ushort(Installation_c::value(Password_c::settingKey(Password_c::PASSWORD_FREE_VEND)).toInt()));
        // No confirm key is pressed: the last digit completes the code. The flag is checked at
        // once, while the text on the page is given time to follow.
        QVERIFY(Vending.freeVendGet());
        QTRY_VERIFY(RootWindowFixture::visibleTexts(view->contentItem()).contains("(Active)"));
        Vending.freeVendSet(false);
        QTRY_VERIFY(!RootWindowFixture::visibleTexts(view->contentItem()).contains("(Active)"));
    }

    // Single Dispense asks for the free-vend code by name; the service code
    // there is refused, the level stays and the page says which code it
    // takes (never the code itself). In the three languages.
    void singleDispenseNamesItsCode_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("English") << "en_US" << "Free Vend Password"
                                 << "Invalid Password\nEnter the free vend password";
        QTest::newRow("Spanish") << "es_US" << "Contraseña de venta gratuita"
                                 << "Contraseña no válida\nIntroduzca la contraseña de venta gratuita";
        QTest::newRow("French") << "fr_CA" << "Mot de passe de distribution gratuite"
                                << "Mot de passe non valide\nEntrez le mot de passe de distribution gratuite";
    }
    void singleDispenseNamesItsCode()
    {
        QFETCH(QString, locale);
        QFETCH(QString, label);
        QFETCH(QString, refusal);
        QVERIFY(RootWindowFixture::setLanguage(view, locale));
        goTo("UI_MAIN_SCREEN");
        QMetaObject::invokeMethod(page(), "slideDownAccessPage");
        QTRY_COMPARE(page()->property("y").toInt(), 0);
        click("bSingleDispense");
        QCOMPARE(item("passwordLabel")->property("text").toString(), label);
        QCOMPARE(item("statusLabel")->property("text").toString(), QString());
        // The two codes must differ in installation.ini, or this entry would switch free vend on.
        typeCode(ushort(Installation_c::value(Password_c::settingKey(Password_c::PASSWORD_SERVICE)).toInt()));
        QTRY_COMPARE(item("statusLabel")->property("text").toString(), refusal);
        QCOMPARE(int(Password.accessLevel()), int(Password_c::CUSTOMER));
        QVERIFY(!Vending.freeVendGet());
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/vendingscreens_singledispense_refused_" + locale + ".png");
        // Both lines are drawn below the keypad and above the bottom strip.
        QQuickItem *status = item("statusLabel");
        // Both edges are in scene coordinates: a label at y 700 that is 60 high ends at 760 and
        // passes if the strip starts at 760 or lower.
        const QRectF at = status->mapRectToScene(QRectF(0, 0, status->width(), status->height()));
        const qreal strip = item("bottomStrip")->mapToScene(QPointF(0, 0)).y();
        QVERIFY2(at.bottom() <= strip, qPrintable(QStringLiteral("%1 > %2").arg(at.bottom()).arg(strip)));
        // Each refusal holds one line break, so a count of 2 also shows that neither half wrapped
        // in the longer languages.
        QCOMPARE(status->property("lineCount").toInt(), 2);
        // The keypad's cancel leaves the entry.
        click("passwordKey_cancel");
    }

    void machineSettingsSaveAndDiscard()
    {
        Password.setAccessLevel(Password_c::TECHNICIAN);
        goTo("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        Vending.enable(true);
        // Switching the reader on starts its periodic timer, which is stopped so that no tick runs
        // during the checks.
        Vending.findChild<QTimer *>()->stop();
        QVERIFY(Vending.modified());
        // The returned true only says that the method was found and called; the checks after it
        // show whether the save took place.
        QVERIFY(QMetaObject::invokeMethod(screen(), "saveAll"));
        QVERIFY(!Vending.modified());
        QCOMPARE(IniText::value(working(), "Enabled"), QString("true"));

        // Differs from the value just saved, so the discard has a change to undo: the reader must
        // be on again in memory and the working file still say true.
        Vending.enable(false);
        QVERIFY(Vending.modified());
        QVERIFY(QMetaObject::invokeMethod(screen(), "discardAll"));
        QVERIFY(!Vending.modified());
        QVERIFY(Vending.enableGet());
        QCOMPARE(IniText::value(working(), "Enabled"), QString("true"));
        Vending.findChild<QTimer *>()->stop();
    }
};

DU_TEST_GUI_MAIN(TestVendingScreens)
#include "tst_vendingscreens.moc"
