// The machine-settings tabs of the machine model (Temperature, Bean Hopper,
// Grounds Bin, Hot And Ambient Water, Dispense) in the real root window over the real ControlBoard: reached
// and left by touch in English, Spanish and French, rendered with stored
// values, and changed by touch and saved through the menu, read back from
// the stores' files with Python's INI parser.

#include "AppPaths.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Installation.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "Password.h"
#include "RemoteCntl.h"
#include "QQuickReload.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "Settings.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

// Drives one root window through synthetic touches and checks each result in up to three places:
// the text on screen, the model's getters, and the settings file as a second program parses it.
// The first set-up seeds known values and limits, and the rows then share that window and model,
// so what one row saves is the starting point of the next unless a row sets its own. The small
// access class lends the model's stores to the rows, for seeding limits and for finding the files.
// A touch goes through a helper that scrolls tabs into view, waits for the item and clicks its
// centre.
class ControlBoardTestAccess
{
public:
    // Each accessor returns the pointer that ControlBoard holds, so a setValue() through it acts
    // on the model's own store. initTestCase() first uses one after ControlBoard.init(). The
    // callers never delete what they get.
    static Settings_c *tankTemp() { return ControlBoard.m_machSettingsTankTemp; }
    static Settings_c *hopperCal() { return ControlBoard.m_hopperCal; }
    static Settings_c *hopperMonitoring() { return ControlBoard.m_hopperLevelMonitoring; }
    static Settings_c *groundsBin() { return ControlBoard.m_groundsBinFullMonitoring; }
    static Settings_c *hotAndAmbient() { return ControlBoard.m_machSettingsHotAndAmbient; }
    static Settings_c *dispense() { return ControlBoard.m_machSettingsDispense; }
};

namespace {
// Returns the file as a flat map from "section/key" to the value's text, for example
// "General/LeftHopperADCThreshold" to "460". Setting optionxform to str keeps the case of the
// keys, which configparser would otherwise turn to lower case, and the raw parser leaves percent
// signs alone. An unreadable file gives an empty map, so a check that a key is absent proves
// something only beside a check that another key is present.
QMap<QString, QString> iniRead(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import configparser,sys\n"
                            "c=configparser.RawConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
                            "for s in c.sections():\n"
                            "  for k,v in c.items(s): print(s+'/'+k+'='+v)\n"),
             path});
    // Blocks for at most two minutes until the interpreter has ended; the output is read in one
    // piece afterwards.
    p.waitForFinished(120000);
    QMap<QString, QString> values;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), QString::SkipEmptyParts)) {
        // Cuts at the first equals sign only, so a value that holds one itself, such as a web
        // address with a query, stays whole.
        const int eq = line.indexOf(QLatin1Char('='));
        values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}
} // namespace

// Qt Test runs the slots in the order they are declared, and this class leans on that:
// saveThroughTheMenu() counts its steps from the values stored in initTestCase(), and
// waterAndDispenseTabs() expects the lighting choice that waterAndDispenseSaved() later changes. A
// new row that saves something must go after the rows that need the old value, or restore it.
class TestMachineSettingsTabs : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    // Filled in by openWithStandIns() through its address and deleted by this class in
    // cleanupTestCase().
    QObject *standIns = nullptr;

    QObject *root() const { return view->rootObject(); }
    // Fetched anew on every call and never kept, because opening another screen or changing the
    // language can replace the loaded item, and a stored pointer would then dangle.
    QQuickItem *screen() { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }

    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name, 1000); }
    // Looks once and does not wait, unlike item(), so it suits checks that something is absent.
    // Where an item appears or goes a moment after a touch, the callers wrap it in QTRY_VERIFY.
    bool shown(const QString &name) { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    QString text(const QString &name) { return item(name)->property("text").toString(); }
    // Sends a real mouse click to the window at the item's centre, so whatever lies on top there
    // receives it. The item must therefore be in view and unobscured, not merely exist.
    void click(const QString &name)
    {
        // A tab first brought into the tab list's view (the list scrolls).
        if (name.startsWith("tab_")) {
            // The row number is what follows the four characters of "tab_": "tab_12" gives 12. The
            // name must end in a number for this to find the right tab.
            QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, name.mid(4).toInt()), Q_ARG(int, 2));
            // Lets the list finish moving before the centre is worked out below; a position taken
            // too early would put the click on a neighbouring tab.
            QTest::qWait(50);
        }
        QQuickItem *i = item(name);
        // The centre is computed from the item's present size and place and turned into window
        // coordinates, since the click is given relative to the window and not to the item.
        const QPointF c = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, c.toPoint());
    }
    QImage render(const QString &name)
    {
        // Gives the scene time to draw the latest change before the grab, so that the picture
        // shows the state the caller has just reached. The same picture is saved as an artifact
        // and returned for drawn().
        QTest::qWait(80);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/" + name + ".png");
        return image;
    }
    // Some pixels of the item's area are darker than the given lightness:
    // it is drawn (128: dark ink; 240: at least a light outline).
    static bool drawn(const QImage &image, QQuickItem *i, int below = 128)
    {
        // Takes the item's place now, but the pixels from an earlier grab, so nothing may move
        // between render() and this call. Scene coordinates index the picture directly, which
        // needs one image pixel for each scene unit.
        const QPointF at = i->mapToScene(QPointF(0, 0));
        int dark = 0;
        for (int x = int(at.x()); x < int(at.x() + i->width()); ++x)
            for (int y = int(at.y()); y < int(at.y() + i->height()); ++y)
                dark += image.pixelColor(x, y).lightness() < below ? 1 : 0;
        // A few stray dark pixels are not enough: 20 still counts as not drawn, 21 as drawn.
        return dark > 20;
    }
    // Asks the menu's QML for its list of tab names and returns the place of an exact match, or -1
    // when the tab is not offered. The names are the translated ones, line breaks included, so the
    // caller passes the text of the language now shown. The menu must be open, and the index must
    // be asked for again after a change to the set of tabs.
    int tabIndex(const QString &name)
    {
        QVariant result;
        QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, result));
        return result.toStringList().indexOf(name);
    }
    // Goes straight to the menu by its screen id instead of touching through the main screen. A
    // failed QVERIFY in a helper like this marks the row as failed but returns only from the
    // helper.
    void openMenu()
    {
        ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        QVERIFY(screen());
    }
    // The screens' language (the catalogue only: the locale's formats stay).
    QString shownLanguage = QStringLiteral("en_US");
    void setLanguage(const QString &locale)
    {
        // The spy is connected before the change is asked for, and wait() counts only signals that
        // arrive while it runs, so the reload has to come later from the event loop, within three
        // seconds. It is expected even when the language stays the same: the English rows ask for
        // en_US while it is already shown.
        QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
        ViewManager.setLanguage(locale);
        QVERIFY(reloaded.wait(3000));
        // Reached only after the reload has been seen, so init() can trust it to tell whether the
        // language must be put back.
        shownLanguage = locale;
    }

private slots:
    // Builds the state that the rows count from, in this order: the installation file, the
    // singletons, the stored limits and values, and last the window over them. A failed check here
    // makes Qt Test skip the rows, while cleanupTestCase() still copes, as deleting a null pointer
    // does nothing.
    void initTestCase()
    {
        QGuiApplication::setFont(QFont(QStringLiteral("Lato"), 24));
        // DU_SOURCE_DIR has to be set in the environment: when it is not, the path starts at the
        // file system's root and the open below fails.
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        QFile::setPermissions(Installation_c::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("DU_CONSOLE_PORT", "0");
        Model.init();
        AppPaths.init();
        Locale.init();
        // With metric units the temperatures below are set, shown and stored as the same Celsius
        // numbers, so 92.5 here is 92.5 on the screen and needs no conversion.
        Locale.setMeasurementUnits(Locale_c::Metric);
        DateTime.init();
        EventLog.init();
        EventManager.init();
        ServiceInfo.init();
        Password.init();
        RemoteCntl.init();
        MachineTimer_c::useManualClockForTesting();
        ControlBoard.init();
        // Stored values the tabs show.
        Settings_c *tank = ControlBoardTestAccess::tankTemp();
        // The limits go straight into the store and come before the values they bound. The values
        // are chosen well inside them, 92.5 within 85 to 96 and 4.0 within 1 to 10, which leaves
        // room for the later steps in both directions.
        tank->setValue(ControlBoard.keyTankTemperatureSetpointMinC, 85.0);
        tank->setValue(ControlBoard.keyTankTemperatureSetpointMaxC, 96.0);
        tank->setValue(ControlBoard.keyReadyTemperatureDeltaMinC, 1.0);
        tank->setValue(ControlBoard.keyReadyTemperatureDeltaMaxC, 10.0);
        ControlBoard.tankTempSetPointSet(92.5);
        ControlBoard.tankTempReadyDeltaSet(4.0);
        ControlBoard.machSettingsTankTempSave();
        // Index 0 is the hopper that the screen calls left.
        ControlBoard.hopperCalThresholdSet(0, 450);
        ControlBoard.hopperCalThreshold_Save();
        Settings_c *bin = ControlBoardTestAccess::groundsBin();
        // The upper limit of 3000 g is what groundsBinFullAtOnTheNumberPad() later runs into when
        // it types 3500. No row changes these two limits.
        bin->setValue(ControlBoard.keyGroundsBinFullThresholdMin, 500.0);
        bin->setValue(ControlBoard.keyGroundsBinFullThresholdMax, 3000.0);
        ControlBoard.machSettingsGroundsBinLevelSet(1500.0);
        ControlBoard.machSettingsGroundsBinMonitoringSave();
        // Puts 320 g in the bin, well under the 1500 g threshold, so that the page has a current
        // level to show.
        ControlBoard.machSettingsGroundsBinCurrentLevelAdd(320);

        // Stand-ins for the services of later subsystems; the machine model is the real one.
        view = RootWindowFixture::openWithStandIns(&standIns, {QStringLiteral("ControlBoard")});
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
        Password.setAccessLevel(Password_c::TECHNICIAN);
    }

    void cleanupTestCase()
    {
        delete view;
        delete standIns;
    }
    // Every row from the main screen in English at the technician level.
    void init()
    {
        // Skips the change when English is already shown, which saves a reload before most rows.
        // Since init() runs before each data row, a row that stopped halfway in French does not
        // pass its language on.
        if (shownLanguage != QLatin1String("en_US"))
            setLanguage(QStringLiteral("en_US"));
        QVERIFY(RootWindowFixture::startRow(view, Password_c::TECHNICIAN));
    }

    // Each tab reached and left by touch, in each language, with the stored values.
    void tabsInThreeLanguages_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("titles"); // Temperature, Bean Hopper, Grounds Bin
        QTest::newRow("English") << "en_US" << QStringList{"Tank temperature", "Bean hopper level", "Grounds bin"};
        QTest::newRow("Spanish") << "es_US" << QStringList{"Temperatura del tanque", "Nivel de la tolva de granos", "Depósito de posos"};
        QTest::newRow("French") << "fr_CA" << QStringList{"Température du réservoir", "Niveau de la trémie à grains", "Bac à marc"};
    }
    void tabsInThreeLanguages()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, titles);
        setLanguage(locale);
        openMenu();
        // The three lists run in step: tab number, page name and title share the index i, so a
        // change to the order of the first tabs must be made in all of them.
        const QStringList pages{"uiMachineSettings_Temperature", "uiMachineSettings_Hopper", "uiMachineSettings_GroundsBin"};
        // The first three tabs, in order; leaving each by touching the next one.
        for (int i = 0; i < 3; ++i) {
            click("tab_" + QString::number(i));
            QVERIFY2(shown(pages[i]), qPrintable(pages[i]));
            QStringList texts = RootWindowFixture::visibleTexts(item(pages[i]));
            QVERIFY2(texts.contains(titles[i]), qPrintable(texts.join(" | ")));
            // Page and locale both go into the file name, so the nine pictures do not overwrite
            // each other.
            const QImage image = render(QStringLiteral("machinesettings_%1_%2").arg(pages[i], locale));
            if (i == 0) {
                // The ready threshold's label reads naturally.
                const QMap<QString, QString> ready{{"en_US", "Ready Below Set Point:"},
                                                   {"es_US", "Lista por debajo del punto de ajuste:"},
                                                   {"fr_CA", QString::fromUtf8("Prêt sous la consigne :")}};
                QVERIFY2(texts.contains(ready.value(locale)), qPrintable(texts.join(" | ")));
                // The same text is expected in all three languages. French would write 92,5 if
                // setLanguage() changed the number format as well.
                QCOMPARE(text("setPointText"), QString("92.5 \u00B0C"));
                QCOMPARE(text("readyDeltaText"), QString("4.0 \u00B0C"));
                QVERIFY(drawn(image, item("setPointValue")));
                // Full opacity means that the arrow can be used: 92.5 is still below the stored
                // maximum of 96.
                QVERIFY(item("setPointPlus")->opacity() == 1.0);
            } else if (i == 1) {
                QCOMPARE(text("leftThresholdText"), QString("450"));
                QVERIFY(drawn(image, item("leftThresholdValue")));
                QVERIFY(shown("rightThresholdText")); // three hoppers
            } else {
                QCOMPARE(text("fullLevelText"), QString("1500 g"));
                QVERIFY(text("currentLevelText").contains("320"));
                QVERIFY(drawn(image, item("currentLevelText")));
            }
        }
        // The fourth tab serves only to leave the third. Nothing was changed on the way, so no
        // question about modified values gets in between.
        click("tab_3");
        QVERIFY(!shown(pages[2]));
        // Leave the menu by its back arrow.
        click("screenBackArrow");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    // The mobile-order tab, reached and left by touch in each language:
    // ordering switched on shows the lockout row and the web address; the
    // address entry takes at most 124 characters; save and discard read
    // back from the file.
    void mobileOrderTab_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("enabledText");
        QTest::newRow("English") << "en_US" << "Mobile Order" << "Mobile Order Enabled";
        QTest::newRow("Spanish") << "es_US" << QString::fromUtf8("Pedido móvil") << QString::fromUtf8("Pedido móvil activado");
        QTest::newRow("French") << "fr_CA" << "Commande mobile" << QString::fromUtf8("Commande mobile activée");
    }
    void mobileOrderTab()
    {
        QFETCH(QString, locale);
        QFETCH(QString, tab);
        QFETCH(QString, enabledText);
        setLanguage(locale);
        openMenu();
        const int index = tabIndex(tab);
        QVERIFY2(index >= 0, qPrintable(tab));
        click("tab_" + QString::number(index));
        QVERIFY(shown("uiMachineSettings_Remote"));
        QCOMPARE(text("txtRemoteEnabled"), enabledText);
        // Each language starts with ordering off. The end of this row switches it off again and
        // saves that, which is what lets the next one pass here.
        QVERIFY(!RemoteCntl.remoteEnabledGet());
        QVERIFY(!shown("rectScreenLockoutEnable"));
        QVERIFY(!shown("rectQRCodePath"));
        // The touch changes the model at once, before anything is saved; Save and cancel later
        // decide whether the file follows.
        click("cbRemoteEnabled");
        QVERIFY(RemoteCntl.remoteEnabledGet());
        QTRY_VERIFY(shown("rectScreenLockoutEnable"));
        QVERIFY(shown("txtScreenLockoutEnableNote"));
        QVERIFY(shown("rectQRCodePath"));
        const QImage image = render("machinesettings_remote_" + locale);
        QVERIFY(drawn(image, item("txtRemoteEnabled")));
        QVERIFY(drawn(image, item("objNameQRCodePath")));
        // The address entry: the root's keyboard, 124 characters at most.
        click("rectQRCodeTextbox");
        QObject *keyboard = root()->findChild<QObject *>("myKeyboardEntry");
        QVERIFY(keyboard);
        QTRY_VERIFY(keyboard->property("visible").toBool());
        QCOMPARE(keyboard->property("maximumCharLength").toInt(), 124);
        QCOMPARE(keyboard->property("txtObjName").toString(), QString("objNameQRCodePath"));
        // 125 characters: the entry keeps 124.
        item("keyboardEntryText")->setProperty("text", QString(125, 'a'));
        // The text is set as a property, past the keys, so this shows that the entry itself cuts
        // an overlong text and does not merely refuse further keys.
        QCOMPARE(item("keyboardEntryText")->property("text").toString().size(), 124);
        click("keyboardAccept");
        QTRY_COMPARE(RemoteCntl.getLinkPath(), QString(124, 'a'));
        // An address as the keyboard hands it to the menu.
        QMetaObject::invokeMethod(screen(), "keyboardAccepted", Q_ARG(QVariant, QString("objNameQRCodePath")),
                                  Q_ARG(QVariant, QString("https://order.example/" + locale)));
        // The address ends in the locale, so each language saves a different one and the file
        // check below cannot pass on what an earlier row left there.
        QTRY_COMPARE(RemoteCntl.getLinkPath(), QString("https://order.example/" + locale));
        click("cbScreenLockoutEnabled");
        QVERIFY(RemoteCntl.screenLockoutEnabledGet());
        QTRY_VERIFY(item("bSave")->isEnabled());
        click("bSave");
        QVERIFY(!RemoteCntl.modifiedGet());
        QMap<QString, QString> ini = iniRead(RemoteCntl.settingsStore()->workingFilePath());
        QCOMPARE(ini.value("General/OrdevoEnabled"), QString("true"));
        QCOMPARE(ini.value("General/ScreenLockoutEnabled"), QString("true"));
        QCOMPARE(ini.value("General/QRCodePath"), QString("https://order.example/" + locale));
        // Switched off again, then the change dropped by the menu's cancel.
        click("cbRemoteEnabled");
        QVERIFY(!RemoteCntl.remoteEnabledGet());
        // Touching another tab with a change open brings up the question; its cancel button throws
        // the change away, and both the model and the file are then back at the saved "true".
        click("tab_0");
        click("dialogCancelButton");
        QVERIFY(RemoteCntl.remoteEnabledGet());
        ini = iniRead(RemoteCntl.settingsStore()->workingFilePath());
        QCOMPARE(ini.value("General/OrdevoEnabled"), QString("true"));
        // Back to off for the next language, saved.
        RemoteCntl.remoteEnabledSet(false);
        RemoteCntl.screenLockoutEnabledSet(false);
        RemoteCntl.saveModified();
        click("screenBackArrow");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    // Changes by touch, kept by the menu's save, read back from the files.
    void saveThroughTheMenu()
    {
        openMenu();
        click("tab_0");
        // One touch is half a degree, so two take 92.5 to 93.5. Below, one touch takes the delta
        // from 4.0 to 3.5.
        click("setPointPlus");
        click("setPointPlus");
        QCOMPARE(text("setPointText"), QString("93.5 \u00B0C"));
        click("readyDeltaMinus");
        click("brewLockoutCheck");
        QTRY_VERIFY(item("bSave")->isEnabled());
        render("machinesettings_temperature_changed");
        click("bSave");
        QVERIFY(!ControlBoard.machSettingsTankTempModified());
        QMap<QString, QString> ini = iniRead(ControlBoardTestAccess::tankTemp()->workingFilePath());
        // Compared as numbers, so the way the store writes a decimal does not matter.
        QCOMPARE(ini.value("General/TankTemperatureSetpointC").toDouble(), 93.5);
        QCOMPARE(ini.value("General/ReadyTemperatureDeltaC").toDouble(), 3.5);
        QCOMPARE(ini.value("General/BrewLockoutEnabled"), QString("true"));
        // The ready temperature is the set point less the delta: 93.5 - 3.5 = 90.0.
        QCOMPARE(ControlBoard.tankTempReadyCGet(), 90.0f);

        click("tab_" + QString::number(tabIndex("Bean Hopper")));
        // One step is 10, so the stored 450 becomes 460. This tab changes two stores, thresholds
        // and monitoring, and the single Save below must write both files.
        click("leftThresholdPlus");
        click("centerMonitoringCheck");
        QCOMPARE(text("leftThresholdText"), QString("460"));
        QTRY_VERIFY(item("bSave")->isEnabled());
        click("bSave");
        ini = iniRead(ControlBoardTestAccess::hopperCal()->workingFilePath());
        QCOMPARE(ini.value("General/LeftHopperADCThreshold"), QString("460"));
        ini = iniRead(ControlBoardTestAccess::hopperMonitoring()->workingFilePath());
        QCOMPARE(ini.value("General/CenterHopperMonitoringEnabled"), QString("true"));

        click("tab_" + QString::number(tabIndex("Grounds Bin")));
        // The threshold is lowered before monitoring is switched off, since its arrows stop being
        // usable afterwards. One step is 50 g: 1500 becomes 1450.
        click("fullLevelMinus");
        click("groundsBinMonitoringCheck");
        QVERIFY(item("fullLevelMinus")->opacity() < 1.0); // no threshold while not monitoring
        QTRY_VERIFY(item("bSave")->isEnabled());
        click("bSave");
        ini = iniRead(ControlBoardTestAccess::groundsBin()->workingFilePath());
        QCOMPARE(ini.value("General/GroundsBinFullThresholdShutdown").toDouble(), 1450.0);
        QCOMPARE(ini.value("General/GroundsBinMonitoringEnabled"), QString("false"));
        QVERIFY(!ControlBoard.machSettingsGroundsBinMonitoringGet());

        // A change left unsaved is dropped by the menu's cancel.
        click("tab_0");
        // Would give 93.0; the cancel below has to bring back the saved 93.5.
        click("setPointMinus");
        click("tab_1");
        click("dialogCancelButton");
        QCOMPARE(ControlBoard.tankTempSetPointGet(), 93.5f);
    }

    // The water and cup-lighting tabs, reached and left by touch in each
    // language; the cup-lighting tab only while lighting control is enabled.
    void waterAndDispenseTabs_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("tabs");  // Hot And Ambient Water, Dispense
        QTest::addColumn<QStringList>("texts"); // water title, hot-water label, lighting title, "ON"
        QTest::newRow("English") << "en_US" << QStringList{"Hot And\nAmbient Water", "Dispense"}
                                 << QStringList{"Hot and ambient water", "Hot Water Push And Hold:", "Cup lighting", "ON"};
        QTest::newRow("Spanish") << "es_US" << QStringList{"Agua caliente\ny ambiente", "Dispensado"}
                                 << QStringList{"Agua caliente y ambiente", "Agua caliente al mantener pulsado:",
                                                "Iluminación de la taza", "ENCENDIDO"};
        QTest::newRow("French") << "fr_CA" << QStringList{"Eau chaude\net ambiante", "Distribution"}
                                << QStringList{"Eau chaude et ambiante", "Eau chaude par appui maintenu :", "Éclairage de la tasse",
                                               "ALLUMÉ"};
    }
    void waterAndDispenseTabs()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, texts);
        // Lighting control is off before the menu opens, so the tab is left out and its index is
        // -1. The menu is then left and opened again with lighting on, and the index is looked up
        // afresh, as the list has grown.
        ControlBoard.lightingControlEnable(false);
        setLanguage(locale);
        openMenu();
        QVERIFY(tabIndex(tabs[0]) > 0);
        QCOMPARE(tabIndex(tabs[1]), -1);
        click("screenBackArrow");
        ControlBoard.lightingControlEnable(true);
        openMenu();

        click("tab_" + QString::number(tabIndex(tabs[0])));
        QVERIFY(shown("uiMachineSettings_HotAndAmbientWater"));
        QStringList visible = RootWindowFixture::visibleTexts(item("uiMachineSettings_HotAndAmbientWater"));
        QVERIFY2(visible.contains(texts[0]) && visible.contains(texts[1]), qPrintable(visible.join(" | ")));
        QImage image = render("machinesettings_hotandambientwater_" + locale);
        QVERIFY(drawn(image, item("hotWaterHoldCheck"), 240));
        QVERIFY(drawn(image, item("ambientWaterHoldCheck"), 240));

        click("tab_" + QString::number(tabIndex(tabs[1])));
        QVERIFY(!shown("uiMachineSettings_HotAndAmbientWater"));
        QVERIFY(shown("uiMachineSettings_Dispense"));
        visible = RootWindowFixture::visibleTexts(item("uiMachineSettings_Dispense"));
        QVERIFY2(visible.contains(texts[2]) && visible.contains(texts[3]), qPrintable(visible.join(" | ")));
        image = render("machinesettings_dispense_" + locale);
        // Choice 1 is ON and is what the model holds before any row has stored another.
        // waterAndDispenseSaved() leaves 0 behind, so it has to run after this one.
        QVERIFY(item("lighting_1")->property("checked").toBool());
        QVERIFY(!item("lighting_0")->property("checked").toBool());
        QVERIFY(drawn(image, item("lighting_0")));

        click("screenBackArrow");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    // Changes by touch on both tabs, kept by the menu's save and read back
    // from the stores' files; a lighting change left unsaved is dropped by
    // the menu's cancel.
    void waterAndDispenseSaved()
    {
        ControlBoard.lightingControlEnable(true);
        openMenu();
        click("tab_" + QString::number(tabIndex("Hot And\nAmbient Water")));
        click("ambientWaterHoldCheck");
        QVERIFY(ControlBoard.machSettingsHotAndAmbientModified());
        QTRY_VERIFY(item("bSave")->isEnabled());
        click("bSave");
        QVERIFY(!ControlBoard.machSettingsHotAndAmbientModified());
        QMap<QString, QString> ini = iniRead(ControlBoardTestAccess::hotAndAmbient()->workingFilePath());
        QCOMPARE(ini.value("General/PushAndHoldAmbientWaterEnabled"), QString("true"));
        // Only the touched setting is in the file. The check above has already found a key there,
        // so this absence does not come from a file that failed to load.
        QVERIFY(!ini.contains("General/PushAndHoldHotWaterEnabled"));
        QVERIFY(ControlBoard.machSettingsPushAndHoldAmbientWaterEnableGet());
        QVERIFY(item("ambientWaterHoldCheck")->property("selected").toBool());
        QVERIFY(!item("hotWaterHoldCheck")->property("selected").toBool());

        click("tab_" + QString::number(tabIndex("Dispense")));
        click("lighting_0");
        QCOMPARE(ControlBoard.property("lightingSelection").toInt(), 0);
        QVERIFY(item("lighting_0")->property("checked").toBool());
        QVERIFY(!item("lighting_1")->property("checked").toBool());
        QCOMPARE(text("selectedText"), QString("Selected: OFF"));
        QTRY_VERIFY(item("bSave")->isEnabled());
        render("machinesettings_dispense_changed");
        click("bSave");
        QVERIFY(!ControlBoard.machSettingsDispenseModified());
        ini = iniRead(ControlBoardTestAccess::dispense()->workingFilePath());
        QCOMPARE(ini.value("General/LightingSelection"), QString("0"));
        // Set by lightingControlEnable(true) at the start of this row; it shares the store with
        // the selection and is written by the same Save.
        QCOMPARE(ini.value("General/LightingControlEnable"), QString("true"));

        // Back to ON, then leave the tab and cancel: OFF again, on both sides.
        click("lighting_1");
        QVERIFY(item("lighting_1")->property("checked").toBool());
        QVERIFY(!item("lighting_0")->property("checked").toBool());
        click("tab_0");
        click("dialogCancelButton");
        // Cancel drops the change but still goes on to the tab that was touched; it does not keep
        // the user on the old one.
        QVERIFY(shown("uiMachineSettings_Temperature"));
        QCOMPARE(ControlBoard.property("lightingSelection").toInt(), 0);
        // Opens the page again to see that it shows the restored choice, and not just that the
        // model holds it.
        click("tab_" + QString::number(tabIndex("Dispense")));
        QVERIFY(item("lighting_0")->property("checked").toBool());
        click("screenBackArrow");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    // The grounds bin's full weight typed on the number pad: any weight
    // within the limits (500 to 3000 g), not only steps of 50 g.
    void groundsBinFullAtOnTheNumberPad()
    {
        Password.setAccessLevel(Password_c::TECHNICIAN);
        // Needed because saveThroughTheMenu() stored monitoring as off, and the threshold cannot
        // be changed in that state. One save below writes both the switch and the weight.
        ControlBoard.machSettingsGroundsBinMonitoringSet(true);
        ControlBoard.machSettingsGroundsBinLevelSet(1500.0);
        ControlBoard.machSettingsGroundsBinMonitoringSave();
        openMenu();
        click("tab_" + QString::number(tabIndex("Grounds Bin")));
        // Presses one key per character, so "1725" touches the keys ending in 1, 7, 2 and 5 in
        // turn.
        const auto type = [this](const QString &digits) {
            for (QChar d : digits)
                click(QStringLiteral("numberPadKey_") + d);
        };
        click("fullLevelValue");
        QVERIFY(shown("numberPadEnter"));
        type("3500");
        // A weight over the limit is refused by disabling Enter; it is not pulled down to 3000.
        QVERIFY(!item("numberPadEnter")->isEnabled()); // above 3000 g
        // One delete for each of the four digits of 3500, so the next number starts from nothing.
        for (int i = 0; i < 4; ++i)
            click("numberPadKey_del");
        // Lies between the steps 1700 and 1750, so it could not be reached from 1500 with the
        // arrows.
        type("1725");
        QVERIFY(item("numberPadEnter")->isEnabled());
        render("machinesettings_groundsbin_numberpad");
        click("numberPadEnter");
        QTRY_VERIFY(!shown("numberPadEnter"));
        QCOMPARE(text("fullLevelText"), QString("1725 g"));
        QTRY_VERIFY(item("bSave")->isEnabled());
        click("bSave");
        QCOMPARE(iniRead(ControlBoardTestAccess::groundsBin()->workingFilePath()).value("General/GroundsBinFullThresholdShutdown"),
                 QString("1725"));
        // The steps go on from the typed weight.
        click("fullLevelPlus");
        // 1725 + 50 = 1775: the step is added to the typed weight and does not snap to a multiple
        // of 50.
        QCOMPARE(text("fullLevelText"), QString("1775 g"));
        // The 1775 g is not saved; cancel drops it, which leaves 1725 stored and no open change
        // when the menu is left.
        click("tab_0");
        click("dialogCancelButton");
        click("screenBackArrow");
    }

    // Below the technician level the service contact is shown as plain
    // text with a note: no entry boxes, no keyboard on a touch, no calendar.
    void serviceInfoReadOnlyBelowTechnician_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("note");
        QTest::newRow("English") << "en_US" << "Service\nInformation"
                                 << "Read only: these values can be changed from the technician access level.";
        QTest::newRow("Spanish") << "es_US" << "Información\nde servicio"
                                 << "Solo lectura: estos valores se pueden cambiar desde el nivel de acceso de técnico.";
        QTest::newRow("French") << "fr_CA" << "Informations\nde service"
                                << "Lecture seule : ces valeurs peuvent être modifiées à partir du niveau d'accès technicien.";
    }
    void serviceInfoReadOnlyBelowTechnician()
    {
        QFETCH(QString, locale);
        QFETCH(QString, tab);
        QFETCH(QString, note);
        setLanguage(locale);
        // The name is saved before the menu opens, so both levels show the same text and no open
        // change is there to raise a question on leaving.
        ServiceInfo.setContactName("Ana Ruiz");
        ServiceInfo.saveModified();
        // The level is set before the menu is opened, once for each pass. Technician comes last,
        // so the loop ends at the level the other rows use.
        for (const auto level : {Password_c::SERVICE, Password_c::TECHNICIAN}) {
            Password.setAccessLevel(level);
            openMenu();
            const int index = tabIndex(tab);
            QVERIFY2(index >= 0, qPrintable(tab));
            QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2));
            click("tab_" + QString::number(index));
            const bool readOnly = level == Password_c::SERVICE;
            QCOMPARE(text("contactNameValue"), QString("Ana Ruiz"));
            QCOMPARE(shown("readOnlyNote"), readOnly);
            QCOMPARE(shown("installDateCalendar"), !readOnly);
            QCOMPARE(shown("clearInstallDateButton"), !readOnly);
            QQuickItem *box = item("contactNameBox");
            // In read-only mode the box stays in place but is fully transparent, so the comparison
            // asks for alpha 0 exactly when readOnly is true.
            QCOMPARE(box->property("color").value<QColor>().alpha() == 0, readOnly);
            const QImage image = render(QStringLiteral("machinesettings_serviceinfo_%1_%2").arg(readOnly ? "readonly" : "editable", locale));
            if (readOnly) {
                QCOMPARE(text("readOnlyNote"), note);
                QVERIFY(drawn(image, item("readOnlyNote")));
                // No box drawn around the value: the pixels right of the text are the page's white.
                const QPointF corner = box->mapToScene(QPointF(box->width() - 4, box->height() / 2));
                // The point sampled is 4 pixels inside the right edge at half height, where a
                // short name does not reach. For a box 300 wide that is x = 296 within it.
                QCOMPARE(image.pixelColor(corner.toPoint()), QColor("#ffffff"));
            }
            click("contactNameBox");
            // A keyboard that must stay away cannot be waited for, so both levels get the same
            // fixed time before the check.
            QTest::qWait(100);
            QCOMPARE(shown("keyboardEntryText"), !readOnly);
            if (!readOnly)
                QMetaObject::invokeMethod(root()->findChild<QObject *>("myKeyboardEntry"), "cancel");
            click("screenBackArrow");
        }
    }

    // Every tab with a Save button: the same change by touch, once kept by
    // the bottom Save and once by Save in the "Values Modified" question on
    // leaving the tab, leaves the same file.
    void dialogSaveStoresWhatSaveStores_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("key");      // a key the change writes
        QTest::addColumn<QString>("expected"); // its value in the file
        // Each expected value is the one stored by prime() plus the single change: 90.0 + 0.5, 400
        // + 10, 1500 - 50, false to true, 1 to 0, and a text in place of an empty one. They are
        // compared as the file's text, so a change in how a store writes numbers shows up here.
        QTest::newRow("Temperature") << "Temperature" << "General/TankTemperatureSetpointC" << "90.5";
        QTest::newRow("Bean Hopper") << "Bean Hopper" << "General/LeftHopperADCThreshold" << "410";
        QTest::newRow("Grounds Bin") << "Grounds Bin" << "General/GroundsBinFullThresholdShutdown" << "1450";
        QTest::newRow("Hot And Ambient Water") << "Hot And\nAmbient Water" << "General/PushAndHoldHotWaterEnabled" << "true";
        QTest::newRow("Dispense") << "Dispense" << "General/LightingSelection" << "0";
        QTest::newRow("Service Information") << "Service\nInformation" << "General/Company" << "Brew Care";
    }
    void dialogSaveStoresWhatSaveStores()
    {
        QFETCH(QString, tab);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        Password.setAccessLevel(Password_c::TECHNICIAN);
        ControlBoard.lightingControlEnable(true);
        // Put together by hand from the working directory and the file name. The two are joined as
        // they are, so the directory has to end in a slash.
        const QString serviceFile = AppPaths.customizeSettingsIniWorkingGet(false) + "MachineSettings_ServiceInfo.ini";
        // The keys must equal the tab column exactly, line breaks included; a name missing here
        // would give an empty path and so an empty map.
        const QMap<QString, QString> files{{"Temperature", ControlBoardTestAccess::tankTemp()->workingFilePath()},
                                           {"Bean Hopper", ControlBoardTestAccess::hopperCal()->workingFilePath()},
                                           {"Grounds Bin", ControlBoardTestAccess::groundsBin()->workingFilePath()},
                                           {"Hot And\nAmbient Water", ControlBoardTestAccess::hotAndAmbient()->workingFilePath()},
                                           {"Dispense", ControlBoardTestAccess::dispense()->workingFilePath()},
                                           {"Service\nInformation", serviceFile}};
        // The stored values the change starts from.
        auto prime = [&] {
            // Runs before both passes so that they start alike. Without the second run the set
            // point would go from 90.5 to 91.0 and the two files would differ for no fault of the
            // dialog. Every owner is saved, so no change of another tab is open when the question
            // is tested.
            ControlBoard.tankTempSetPointSet(90.0);
            ControlBoard.machSettingsTankTempSave();
            ControlBoard.hopperCalThresholdSet(0, 400);
            ControlBoard.hopperCalThreshold_Save();
            ControlBoard.machSettingsGroundsBinMonitoringSet(true);
            ControlBoard.machSettingsGroundsBinLevelSet(1500.0);
            ControlBoard.machSettingsGroundsBinMonitoringSave();
            ControlBoard.machSettingsPushAndHoldHotWaterEnableSet(false);
            ControlBoard.machSettingsHotAndAmbientSave();
            ControlBoard.setLightingSelection(1);
            ControlBoard.machSettingsDispenseSave();
            ServiceInfo.setContactName(QString());
            ServiceInfo.setCompany(QString());
            ServiceInfo.saveModified();
        };
        // Touches the named box, so "company" means companyBox, waits for the keyboard, then sets
        // the text as a whole and accepts it. The boxes must be editable, which is why the row
        // sets the technician level first.
        auto typeInto = [&](const QString &box, const QString &text) {
            click(box + "Box");
            QTRY_VERIFY(shown("keyboardEntryText"));
            item("keyboardEntryText")->setProperty("text", text);
            click("keyboardAccept");
        };
        // Opened here just to look up the index, which is the menu's to give; change() opens it
        // again for each pass.
        openMenu();
        const int index = tabIndex(tab);
        QVERIFY2(index >= 0, qPrintable(tab));
        auto change = [&] {
            openMenu();
            QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2));
            click("tab_" + QString::number(index));
            if (tab == "Temperature") {
                click("setPointPlus");
            } else if (tab == "Bean Hopper") {
                click("leftThresholdPlus");
            } else if (tab == "Grounds Bin") {
                click("fullLevelMinus");
            } else if (tab == "Hot And\nAmbient Water") {
                click("hotWaterHoldCheck");
            } else if (tab == "Dispense") {
                click("lighting_0");
            } else {
                typeInto("contactName", "Ana Ruiz");
                typeInto("company", "Brew Care");
            }
            // An enabled Save shows that the menu has noticed the change. Going on earlier could
            // touch a disabled button, or leave the tab without being asked.
            QTRY_VERIFY(item("bSave")->isEnabled());
        };

        prime();
        change();
        click("bSave");
        // Keeps the whole file, not just the one key, as the measure for the second pass.
        const QMap<QString, QString> bySave = iniRead(files.value(tab));
        QCOMPARE(bySave.value(key), expected);

        prime();
        change();
        // Leaving the tab asks; Save keeps the change and goes to the other tab.
        const int other = index == 0 ? 1 : 0;
        QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, other), Q_ARG(int, 2));
        click("tab_" + QString::number(other));
        QVERIFY(shown("dialogOkButton"));
        QCOMPARE(item("dialogOkButton")->property("textOnButton").toString(), QString("Save"));
        click("dialogOkButton");
        // The move to the touched tab follows the save, so it is waited for before the file is
        // read.
        QTRY_COMPARE(screen()->property("currentTab").toInt(), other);
        // Compares all keys and values, so a dialog that stored too few or too many settings would
        // fail, even if the key under test were right.
        QCOMPARE(iniRead(files.value(tab)), bySave);
        QVariant open;
        QMetaObject::invokeMethod(screen(), "anyOwnerModified", Q_RETURN_ARG(QVariant, open));
        // After the dialog's Save no owner may still count as modified, or leaving the menu below
        // would ask again.
        QVERIFY(!open.toBool());
        if (tab == "Service\nInformation") {
            // This tab changes two texts while the data row names one key, so the second is
            // checked separately.
            QCOMPARE(bySave.value("General/ContactName"), QString("Ana Ruiz"));
            // The page shows the kept texts when it is opened again.
            QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2));
            click("tab_" + QString::number(index));
            QCOMPARE(text("companyValue"), QString("Brew Care"));
        }
        click("screenBackArrow");
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }
};

// Takes the test class as the program's one test object. The moc output is included after it
// because the class with Q_OBJECT is defined in a .cpp, and that generated code needs the full
// definition before it.
DU_TEST_GUI_MAIN(TestMachineSettingsTabs)
#include "tst_machinesettingstabs.moc"
