// The export page of "Your Brand" and its status popup by touch, in the
// three languages; renderings "importexportscreens_*.png" in the artefact
// folder.
#include "ImportExportScreensFixture.h"
#include "LogCapture.h"
#include "PythonIni.h"
#include "PythonPasscode.h"

#include <QSettings>

class TestExportScreen : public ImportExportScreensFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LogCapture::install(LogCapture::PassOn::All);
        setUpRoot();
    }
    void cleanupTestCase() { tearDownRoot(); }
    void init() { startCase(); }
    void cleanup() { cleanUpCase(); }


    // A named export to the stick by touch: every category in its folder of
    // the configuration, the description beside it, the screenshots gone
    // from the machine, the store told; the status popup shows the outcome
    // and its details; OK leaves no reboot due (an export changes nothing
    // on the machine): Back leaves at once.
    void exportToStick()
    {
        fillWorkingData();
        insertStick();
        openPage("uiCustomizeUI_Export");
        QTRY_VERIFY(RootWindowFixture::waitVisible(view, "exportDestinationUsb")->property("checked").toBool());
        type("exportNameEntry", "Lobby");
        type("exportDescriptionEntry", "Front desk <b>set</b>");
        render("export_panel");
        tap("exportStart");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QCOMPARE(popup()->property("title").toString(), QString("Exporting Current Settings to Configuration: Lobby"));
        QTRY_VERIFY_WITH_TIMEOUT(popup()->property("btnOKEnabled").toBool(), 20000);
        QCOMPARE(status()->property("titleText").toString(), QString("SUCCESS!"));
        QCOMPARE(status()->property("statusColor").value<QColor>(), QColor("green"));
        QCOMPARE(status()->property("instructionText").toString(),
                 QString("1.  Select 'DETAILS' for file status\n2.  It is now safe to remove USB Stick"));
        render("export_success");
        const QString config = AppPaths.usbRoot() + "Configurations/Lobby/";
        const QStringList files = filesBelow(config);
        for (const char *f : {"images/backgrounds/lobby.png", "settings/Machine.ini", "screenshots/shot1.png", "description.txt"})
            QVERIFY2(files.contains(f), qPrintable(files.join(" ")));
        QFile description(config + "description.txt");
        QVERIFY(description.open(QIODevice::ReadOnly));
        QCOMPARE(description.readAll(), QByteArray("Front desk <b>set</b>"));
        // The configuration's own files are vouched for like its categories
        // (the passcode computed apart, with the installation's key).
        const QByteArray key = PythonIni::read(TestRoot::root() + "/etc/quelm/installation.ini")
                                   .value("SoftwarePackage/KeyStringImportExport")
                                   .toLatin1();
        QSettings vouched(config + "import.ini", QSettings::IniFormat);
        for (const char *f : {"description.txt", "configurationSettings.ini"}) {
            QVERIFY2(files.contains(f), qPrintable(files.join(" ")));
            QCOMPARE(vouched.value(QString(f) + "/passcode").toByteArray(), pythonPasscode(config + f, key));
        }
        QVERIFY(filesBelow(AppPaths.screenShotsWorkingGet(false)).isEmpty());
        // The event history and logs are for the engineering level only.
        QVERIFY(!QDir(config + "logs").exists());
        tap("exportDetailsButton");
        QTRY_VERIFY(shown("exportedFiles"));
        QVERIFY(texts().contains("Exported Files"));
        render("export_details");
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(!screen()->property("rebootEnabled").toBool());
        // The roots are back to the plain layout.
        QCOMPARE(AppPaths.usbConfigurationsFolder(true), AppPaths.usbRoot() + "Configurations/default/");
        leave();
    }

    // Names that would be folders elsewhere, or too long, never start.
    void namesRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<bool>("dialog");
        // The keyboard takes 20 characters at most.
        QTest::newRow("21 characters") << "ABCDEFGHIJKLMNOPQRSTU" << "ABCDEFGHIJKLMNOPQRST" << false;
        QTest::newRow("slash") << "a/b" << "a/b" << true;
        QTest::newRow("backslash") << "a\\b" << "a\\b" << true;
        QTest::newRow("two dots") << "a..b" << "a..b" << true;
    }
    void namesRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, shownName);
        QFETCH(bool, dialog);
        insertStick();
        openPage("uiCustomizeUI_Export");
        type("exportNameEntry", name);
        QCOMPARE(page()->property("configName").toString(), shownName);
        if (!dialog) {
            // A longer name that reached the page anyway is refused at START.
            page()->setProperty("configName", name);
            tap("exportStart");
            QTRY_VERIFY(this->dialog()->property("visible").toBool());
            QCOMPARE(this->dialog()->property("message").toString(), QString("Configuration names have at most 20 characters"));
            tap("dialogOkButton");
        } else {
            tap("exportStart");
            QTRY_VERIFY(this->dialog()->property("visible").toBool());
            QCOMPARE(this->dialog()->property("title").toString(), QString("Unsupported Configuration name characters"));
            QVERIFY(this->dialog()->property("message").toString().startsWith(
                "Please remove the following characters from the Configuration name as they are not supported: "));
            tap("dialogOkButton");
        }
        QVERIFY(!popup()->property("visible").toBool());
        QVERIFY(!QDir(AppPaths.usbRoot() + "Configurations").exists());
        QVERIFY(!page()->property("exportAll").toBool());
        leave();
    }

    // The destination follows the stick; a local export with its own
    // wording; no space, no start.
    void destinationAndSpace()
    {
        write(AppPaths.settingsIniWorkingGet(false) + "Machine.ini", "[Machine]\nA=1\n");
        openPage("uiCustomizeUI_Export");
        QQuickItem *local = RootWindowFixture::waitVisible(view, "exportDestinationLocal");
        QVERIFY(local->property("checked").toBool());
        insertStick();
        QTRY_VERIFY(RootWindowFixture::waitVisible(view, "exportDestinationUsb")->property("checked").toBool());
        removeSticks();
        QTRY_VERIFY(local->property("checked").toBool());
        monitor()->setProperty("space", false);
        QTRY_VERIFY(shown("exportSpaceNote"));
        QVERIFY(!RootWindowFixture::waitVisible(view, "exportStart")->isEnabled());
        monitor()->setProperty("space", true);
        type("exportNameEntry", "Here");
        tap("exportStart");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(popup()->property("btnOKEnabled").toBool(), 20000);
        QCOMPARE(status()->property("titleText").toString(), QString("SUCCESS!"));
        QCOMPARE(status()->property("instructionText").toString(), QString("1.  Select 'DETAILS' for file status"));
        QVERIFY(QFile::exists(AppPaths.localConfigurationsFolder() + "Here/settings/Machine.ini"));
        tap("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        leave();
    }

    // "Select" and "Advanced" (no visible tab leads to them; the page's
    // panel does): dimmed without a stick, then single categories to the
    // stick's default configuration with passcodes, each status popup
    // titled after its button; the engineering files only at that level;
    // in the three languages.
    void selectPanels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("level");
        QTest::newRow("en_US engineering") << "en_US" << int(P::ENGINEERING);
        QTest::newRow("es_US technician") << "es_US" << int(P::TECHNICIAN);
        QTest::newRow("fr_CA engineering") << "fr_CA" << int(P::ENGINEERING);
    }
    void selectPanels()
    {
        QFETCH(QString, language);
        QFETCH(int, level);
        const bool english = language == "en_US";
        setLanguage(language);
        write(AppPaths.contentImagesBackgroundsWorkingGet(false) + "lobby.png", "background");
        write(AppPaths.calibrationsIniWorkingGet(false) + "Grinder.ini", "[Grinder]\nB=2\n");
        QDir(AppPaths.usbRoot() + "Configurations").removeRecursively();
        openPage("uiCustomizeUI_Export", P::enum_accessLevel(level));
        page()->setProperty("panel", "select");
        QQuickItem *panel = RootWindowFixture::waitVisible(view, "exportSelectPanel");
        QVERIFY(!panel->isEnabled());
        QCOMPARE(panel->opacity(), 0.5);
        if (english)
            QVERIFY(texts().contains("Please insert a USB memory stick in the door to continue or select Local Storage..."));
        render("export_select_nostick_" + language);
        insertStick();
        QTRY_VERIFY(panel->isEnabled());
        QVERIFY(shown("export_productImages"));
        if (english)
            QVERIFY(texts().contains("Product Image"));
        render("export_select_" + language);
        QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        tap("export_backgrounds");
        QTRY_VERIFY(popup()->property("visible").toBool());
        if (english)
            QCOMPARE(popup()->property("title").toString(), QString("Background Images Status"));
        QTRY_VERIFY_WITH_TIMEOUT(popup()->property("btnOKEnabled").toBool(), 20000);
        QCOMPARE(status()->property("statusColor").value<QColor>(), QColor("green"));
        const QString config = AppPaths.usbRoot() + "Configurations/default/";
        QCOMPARE(filesBelow(config), (QStringList{"images/backgrounds/import.ini", "images/backgrounds/lobby.png"}));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());

        page()->setProperty("panel", "advanced");
        QTRY_VERIFY(shown("export_calibrations"));
        QCOMPARE(shown("export_recipeFiles"), level >= P::ENGINEERING);
        QCOMPARE(shown("export_productFiles"), level >= P::ENGINEERING);
        render("export_advanced_" + language);
        unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        tap("export_calibrations");
        QTRY_VERIFY(popup()->property("visible").toBool());
        if (english)
            QCOMPARE(popup()->property("title").toString(), QString("Machine Calibrations Status"));
        QTRY_VERIFY_WITH_TIMEOUT(popup()->property("btnOKEnabled").toBool(), 20000);
        render("export_advanced_status_" + language);
        QVERIFY(QFile::exists(config + "calibrations/Grinder.ini"));
        QVERIFY(QFile::exists(config + "calibrations/import.ini"));
        tap("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        leave();
    }

    // With "Local Storage" chosen and a stick in, the screenshots still go
    // to the stick (without a name the local folder is the screenshots'
    // own), and only after they are there are they deleted.
    void screenShotsWithLocalChosen()
    {
        write(AppPaths.screenShotsWorkingGet(false) + "shot3.png", "shot");
        emit ScreenCapture.sig_FilesExistChanged();
        insertStick();
        openPage("uiCustomizeUI_Export");
        tap("exportDestinationLocal");
        QTRY_VERIFY(page()->property("destinationLocal").toBool());
        tap("exportTabScreenShots");
        QTRY_VERIFY(shown("exportScreenShots"));
        tap("exportScreenShots");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(popup()->property("btnOKEnabled").toBool(), 20000);
        QCOMPARE(status()->property("titleText").toString(), QString("SUCCESS!"));
        QTRY_VERIFY(filesBelow(AppPaths.screenShotsWorkingGet(false)).isEmpty());
        QFile onStick(AppPaths.usbRoot() + "Configurations/default/screenshots/shot3.png");
        QVERIFY(onStick.open(QIODevice::ReadOnly));
        QCOMPARE(onStick.readAll(), QByteArray("shot"));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        leave();
    }

    // The page leaves while its status popup is open (another part of the
    // program changes the screen): the
    // popup closes with it, and the next page's popup is its own, closing
    // without calls into the page that went.
    void leavesWithItsPopupOpen()
    {
        write(AppPaths.screenShotsWorkingGet(false) + "shot4.png", "shot");
        emit ScreenCapture.sig_FilesExistChanged();
        insertStick();
        openPage("uiCustomizeUI_Export");
        tap("exportTabScreenShots");
        QTRY_VERIFY(shown("exportScreenShots"));
        tap("exportScreenShots");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(popup()->property("btnOKEnabled").toBool(), 20000);
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LogCapture::take();
        fillImportData();
        stickConfiguration("Lobby");
        openPage("uiCustomizeUI_Import");
        runImport("Lobby");
        QCOMPARE(popup()->property("title").toString(), QString("Import Status of Configuration: Lobby"));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(screen()->property("rebootEnabled").toBool());
        const QStringList errors = LogCapture::take().filter("TypeError");
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        leave();
    }

    // The page and its popup in the three languages, reached and left by
    // touch, rendered, their texts fitting.
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("start");
        QTest::newRow("en_US") << "en_US" << "START";
        QTest::newRow("es_US") << "es_US" << "INICIO";
        QTest::newRow("fr_CA") << "fr_CA" << "DÉMARRER";
    }
    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QString, start);
        setLanguage(language);
        write(AppPaths.screenShotsWorkingGet(false) + "shot2.png", "shot");
        emit ScreenCapture.sig_FilesExistChanged();
        insertStick();
        openPage("uiCustomizeUI_Export");
        QVERIFY2(texts().contains(start), qPrintable(texts().join(" | ")));
        render("export_" + language);
        QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        tap("exportTabScreenShots");
        QTRY_VERIFY(shown("exportScreenShots"));
        tap("exportScreenShots");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(popup()->property("btnOKEnabled").toBool(), 20000);
        render("exportstatus_" + language);
        unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(filesBelow(AppPaths.screenShotsWorkingGet(false)).isEmpty());
        leave();
    }
    // The keyboard for the configuration's name, titled on one line in the
    // three languages.
    void nameKeyboardTitle_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("en_US") << "en_US" << "Configuration Name:";
        QTest::newRow("es_US") << "es_US" << QString::fromUtf8("Nombre de la configuración:");
        QTest::newRow("fr_CA") << "fr_CA" << "Nom de la configuration :";
    }
    void nameKeyboardTitle()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        setLanguage(language);
        openPage("uiCustomizeUI_Export");
        tap("exportNameEntry");
        RootWindowFixture::waitVisible(view, "keyboardEntryText");
        render("export_name_keyboard_" + language);
        QVERIFY2(texts().contains(title), qPrintable(texts().join(" | ")));
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        tap("keyboardCancel");
        QTRY_VERIFY(!shown("keyboardEntryText"));
        leave();
        setLanguage("en_US");
    }
};

DU_TEST_KEYBOARD_MAIN(TestExportScreen)
#include "tst_exportscreen.moc"
