// The "Barcode" tab of the machine-settings menu in the real root window
// over the real printer front end (a stand-in driver that keeps the jobs),
// the real recipes and the real USB service (the stick stands in as the
// mount folder): reached by touch from the menu in English, Spanish and
// French at the engineering level and left by the back arrow, rendered; the
// buttons follow printing, the printer's status and the stick; the id list
// printed by touch; the export's outcome in its dialog (stick present,
// folder unwritable, stick gone); ids typed into a field refused when used
// or out of range; ids generated from a starting id on the number pad; the
// print-fields popup (the menu's edits saved first when asked, a flag by
// touch, dropped by Cancel); the price cover at the service level while
// vending; the enable box following the printer-port input.
#include "AppPaths.h"
#include "BarcodePrinter.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "Digital_IO.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Installation.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "MyApplication.h"
#include "Password.h"
#include "ProductController.h"
#include "QQuickReload.h"
#include "Recipe.h"
#include "RecipeController.h"
#include "RecipeFixtures.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "PrinterTestSupport.h"
#include "TestRoot.h"
#include "StickFixture.h"
#include "USB_IO.h"
#include "ViewManager.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using RecipeFixtures::writeIni;

using namespace PrinterTestSupport;

namespace {
// Kept at file level because BarcodePrinter holds on to its address; the rows read the jobs it has
// gathered from idLists.
JobDriver driver;
} // namespace

// One window serves all rows, and init() puts it back to a known state before each of them,
// including each language of a data-driven row. Printer settings that a row saves do carry over to
// later rows.
class TestBarcodeScreen : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    QObject *standIns = nullptr;

    QObject *root() const { return view->rootObject(); }
    // Looked up afresh at each call, because a change of screen makes the loader replace its item
    // and a kept pointer would then dangle.
    QQuickItem *screen() { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    // Waits up to two seconds for a visible item, for things that appear after a click. any()
    // below also finds hidden items and does not wait; shown() answers for this moment only.
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name, 2000); }
    QQuickItem *any(const QString &name) { return RootWindowFixture::findItem(view->contentItem(), name); }
    bool shown(const QString &name) { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    // Sends a real mouse click at the middle of the item, so it goes through the window's hit
    // testing. An item lying on top takes the click, which the price cover row relies on.
    void click(const QString &name)
    {
        QTest::qWait(350); // apart from the last click
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, RootWindowFixture::sceneCentre(item(name)));
    }
    QObject *dialog() { return root()->findChild<QObject *>("genericDialogBox"); }
    StickFixture sticks;
    // The folders alone do not tell the pages anything. The signal is sent by hand so that
    // bindings on the stick's presence are evaluated again.
    void removeSticks()
    {
        for (const QString &device : sticks.inserted())
            sticks.remove(device);
        emit USBStick.isUSBStickPresentChanged();
    }

    // The Barcode tab, reached by touch from the machine-settings menu.
    bool openTab(const QString &tabName)
    {
        // Setting the screen anew starts from the menu itself, whichever tab was open before.
        ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        QVariant names;
        QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, names));
        // The tab is found by its text in the current language, so its position may change without
        // breaking the rows. The name must therefore match the translation exactly.
        const int index = names.toStringList().indexOf(tabName);
        if (index < 0) {
            qWarning() << tabName << "not in" << names.toStringList();
            return false;
        }
        // A list view builds its delegates only around the visible part, so the tab is scrolled in
        // before it is clicked.
        QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2));
        click("tab_" + QString::number(index));
        // Gives false on a timeout instead of failing by itself; callers wrap the call in QVERIFY
        // so that the row stops there.
        return QTest::qWaitFor([this] { return shown("uiMachineSettings_Barcode"); }, 2000);
    }
    // Waits until the dialog is really hidden. The same dialog object is used for the next
    // question, so going on early could read the old one's properties.
    void closeDialog(bool ok)
    {
        click(ok ? "dialogOkButton" : "dialogCancelButton");
        QTRY_VERIFY(!dialog()->property("visible").toBool());
    }
    // Some pixels of the item's area are darker than the lightness given.
    static bool drawn(const QImage &image, QQuickItem *i, int below)
    {
        // Scene coordinates are used directly as pixel positions, which assumes a grab at one
        // pixel per unit and an item lying wholly inside the window.
        const QPointF at = i->mapToScene(QPointF(0, 0));
        int dark = 0;
        for (int x = int(at.x()); x < int(at.x() + i->width()); ++x)
            for (int y = int(at.y()); y < int(at.y() + i->height()); ++y)
                dark += image.pixelColor(x, y).lightness() < below ? 1 : 0;
        // More than 20 pixels are asked for, so that a few stray ones do not count as drawn.
        // Lightness runs from 0 to 255: a limit of 250 accepts nearly anything that is not white,
        // 100 just dark strokes such as text.
        return dark > 20;
    }
    // Usable means enabled and not dimmed. isEnabled() takes disabled parents into account, while
    // opacity() is the item's own value, so a dimmed parent would not show here.
    bool on(const char *name) { return any(name)->isEnabled() && qFuzzyCompare(any(name)->opacity(), 1.0); }

private slots:
    void initTestCase()
    {
        QGuiApplication::setFont(QFont(QStringLiteral("Lato"), 24));
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // The installation file has to be in place before Model.init() and the inits after it.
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
        // The manual clock is chosen before ControlBoard.init(), so that timers do not start out
        // on real time.
        MachineTimer_c::useManualClockForTesting();
        ControlBoard.init();
        writeRecipeAndProductStores();
        // Two recipes with five sizes each. A gets the ids 101 to 105 (100 + n), B gets "0" for
        // each size, meaning none assigned. The rows on typed and generated ids count on exactly
        // these numbers.
        QList<QPair<QString, QVariant>> v = {{"Version", 1}};
        for (const QString &id : {QString("A"), QString("B")}) {
            v << qMakePair(id + "/General/Name", QVariant(id == "A" ? "Latte" : "Mocha")) << qMakePair(id + "/General/Name2", QVariant(""));
            v << qMakePair(id + "/General/SortIndex", QVariant(id == "A" ? 1 : 2)) << qMakePair(id + "/General/Product", QVariant("Bean"));
            for (int n = 1; n <= 5; ++n) {
                v << qMakePair(id + QString("/General/Size_%1/BarcodeId").arg(n), QVariant(id == "A" ? QString::number(100 + n) : "0"));
                v << qMakePair(id + QString("/General/Size_%1/Price").arg(n), QVariant("1.25"));
            }
        }
        // Written before the controllers start, as they load the recipes from this file.
        writeIni(AppPaths.recipesIniWorkingGet(false) + "recipes.ini", v);
        ProductController.init(nullptr);
        RecipeController.init(nullptr);
        installShippedPrinterDefaults();
        // The input and the driver are set before BarcodePrinter.init(), which reads the port: '0'
        // makes the board capable of printing.
        setPrinterPortInput('0');
        BarcodePrinter.setPrinterComm(&driver);
        BarcodePrinter.init();

        view = RootWindowFixture::openWithStandIns(&standIns, {QStringLiteral("ControlBoard")});
        QVERIFY(view);
        // Stops the idle timer, which could otherwise take the window away from the page during a
        // slow row.
        root()->setProperty("timerIdleRunning", false);
        Password.setAccessLevel(Password_c::ENGINEERING);
    }

    void cleanupTestCase()
    {
        delete view;
        delete standIns;
    }

    void reachedAndLeftByTouch_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts"); // tab, enable box, generate, print, status label
        // The blanks around some texts belong to them. The lookup compares whole strings, so a
        // trimmed text would not be found.
        QTest::newRow("English") << "en_US"
                                 << QStringList{"Barcode", "Barcode Printer Enabled", " Generate Barcode ID's ", " Print Settings ", "Status:  "};
        QTest::newRow("Spanish") << "es_US"
                                 << QStringList{"Código de barras", "Impresora de códigos de barras habilitada", " Generar IDs ", " Imprimir ",
                                                "Estado:  "};
        QTest::newRow("French") << "fr_CA"
                                << QStringList{"Code-barres", "Imprimante de codes-barres activée", " Générer les ID ", " Imprimer ",
                                               "État :  "};
    }
    void reachedAndLeftByTouch()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        // The language is set before the tab is opened, because texts[0] is looked up among the
        // translated tab names.
        QVERIFY(RootWindowFixture::setLanguage(view, locale));
        QVERIFY(openTab(texts[0]));
        const QStringList seen = RootWindowFixture::visibleTexts(item("uiMachineSettings_Barcode"));
        // Starts at 1, since the tab's own name was already used to open it.
        for (int i = 1; i < texts.size(); ++i)
            QVERIFY2(seen.contains(texts[i]), qPrintable(texts[i] + " not in " + seen.join(" | ")));
        // Both recipes with their ids.
        QCOMPARE(any("barcodeId_A_0")->childItems().first()->property("text").toString(), QString("101"));
        // Names count sizes from 0 while the file counts from 1, so barcodeId_B_4 is Size_5. The
        // field's first child is the item that carries the text.
        QCOMPARE(any("barcodeId_B_4")->childItems().first()->property("text").toString(), QString("0"));
        // Gives the window time to draw a frame before it is grabbed.
        QTest::qWait(80);
        const QImage image = view->grabWindow();
        QVERIFY(image.save(TestRoot::artifactDir() + "/machinesettings_barcode_" + locale + ".png"));
        // The enable box is drawn where it is.
        QVERIFY(drawn(image, item("cbBarcodePrinterEnabled"), 250));
        // The recipe name and the first id field's text are drawn.
        QVERIFY(drawn(image, item("recipeName_0"), 100));
        QVERIFY(drawn(image, any("barcodeId_A_0"), 100));
        click("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    // Every row from the main screen in English at the engineering level,
    // no vending.
    void init()
    {
        // Brings back the main screen, English and the engineering level, so a row that ended
        // elsewhere or failed half way does not upset the next.
        QVERIFY(RootWindowFixture::startRow(view, Password_c::ENGINEERING));
        standIns->findChild<QObject *>("Vending")->setProperty("enabled", false);
    }

    void buttonsFollowPrintingStatusAndStick()
    {
        removeSticks();
        QVERIFY(openTab("Barcode"));
        // Depends on printing still being off in the saved settings. The rows below save it on, so
        // this one has to come before them.
        QVERIFY(!BarcodePrinter.enableGet());
        for (const char *name : {"btnGenerateUniqueIds", "btnClearIds", "btnSetPrintFilters", "btnExportPrintData", "btnPrintPrintData"})
            QVERIFY2(!on(name), name);
        QCOMPARE(any("rowBarcodePrinterInfo")->opacity(), 0.3);
        click("cbBarcodePrinterEnabled");
        QVERIFY(BarcodePrinter.enableGet());
        // The click is an unsaved edit, and the menu's Save button has to notice it.
        QTRY_VERIFY(item("bSave")->isEnabled());
        QVERIFY(on("btnGenerateUniqueIds") && on("btnClearIds") && on("btnSetPrintFilters"));
        QCOMPARE(any("rowBarcodePrinterInfo")->opacity(), 1.0);
        // Printing on is not enough for these two: the export also needs a stick, the print button
        // a printer that is on line.
        QVERIFY(!on("btnExportPrintData"));
        QVERIFY(!on("btnPrintPrintData"));
        driver.report(IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE);
        QVERIFY(on("btnPrintPrintData"));
        driver.report(IBarcodePrinterComm_c::PRINTER_STATUS_COVER_OPEN);
        QVERIFY(!on("btnPrintPrintData"));
        // Inserted while the cover is still reported open, which shows that the export depends on
        // the stick and not on the printer's status.
        QVERIFY(!sticks.insert().isEmpty());
        emit USBStick.isUSBStickPresentChanged();
        QTRY_VERIFY(on("btnExportPrintData"));
        // Back on line, as the print button clicked next is off while the cover is open.
        driver.report(IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE);

        // The id list by touch: the dialog, then the job.
        driver.idLists.clear();
        click("btnPrintPrintData");
        QTRY_VERIFY(dialog()->property("visible").toBool());
        QCOMPARE(dialog()->property("title").toString(), QString("Print Barcode Data"));
        closeDialog(true);
        QTRY_COMPARE(driver.idLists.size(), 1);
        // The id list travels as plain text in the job's machineInfo field: a heading, then one
        // block per recipe and size. Latte's first size gives ID 101 and the price 1.25 with the
        // currency sign.
        QVERIFY(driver.idLists.first().machineInfo.startsWith("Barcode Printer Data\n"));
        QVERIFY(driver.idLists.first().machineInfo.contains("Latte\nSize: Small\nBarcode ID: 101\nPrice: $1.25\n"));
    }

    void exportOutcomes()
    {
        BarcodePrinter.enable(true);
        // Saved before the tab is opened, so the menu starts with printing on and without a
        // pending printer edit.
        BarcodePrinter.save();
        removeSticks();
        QVERIFY(!sticks.insert().isEmpty());
        emit USBStick.isUSBStickPresentChanged();
        QVERIFY(openTab("Barcode"));
        QTRY_VERIFY(on("btnExportPrintData"));
        const QString copied = AppPaths.usbRoot() + "barcodePrinterData/BarcodePrinterData.csv";
        struct Case
        {
            const char *what;
            bool blockData;
            const char *color;
            const char *text;
        };
        const Case cases[] = {{"stick present", false, "#0000ff", "SUCCESS \n \nExporting the Barcode ID data was Successful"},
                              {"data folder unwritable", true, "#ff0000", "FAILURE! \n \nExporting the Barcode ID data Failed"}};
        for (const Case &c : cases) {
            // Removes the result of the case before, so that the file's existence below speaks for
            // this export alone.
            QFile::remove(copied);
            const QString data = AppPaths.database();
            if (c.blockData) {
                QDir(data).removeRecursively();
                // A plain file takes the place of the folder, with the trailing slash cut off the
                // path. Nothing can then be created below it, even for a user whom folder
                // permissions would not stop.
                QFile blocker(data.chopped(1));
                QVERIFY(blocker.open(QIODevice::WriteOnly));
            }
            click("btnExportPrintData");
            QTRY_VERIFY(dialog()->property("visible").toBool());
            QCOMPARE(dialog()->property("title").toString(), QString("Export Barcode Data to USB Drive"));
            closeDialog(true);
            // The outcome appears in the same dialog object under a new title, so the wait is on
            // the title and not on visibility alone.
            QTRY_COMPARE(dialog()->property("title").toString(), QString("Export Complete"));
            QVERIFY(dialog()->property("visible").toBool());
            QCOMPARE(dialog()->property("message").toString(), QString(c.text));
            QCOMPARE(dialog()->property("titleBarColor").value<QColor>().name(), QString(c.color));
            QCOMPARE(QFile::exists(copied), !c.blockData);
            closeDialog(true);
            // Puts the folder back, since later rows need a working data folder.
            if (c.blockData) {
                QVERIFY(QFile::remove(data.chopped(1)));
                QVERIFY(QDir().mkpath(data));
            }
        }
        // The stick pulled: the button goes.
        QVERIFY(sticks.remove());
        emit USBStick.isUSBStickPresentChanged();
        QTRY_VERIFY(!on("btnExportPrintData"));
    }

    void idsTypedIntoAField()
    {
        QVERIFY(openTab("Barcode"));
        QObject *keyboard = root()->findChild<QObject *>("myKeyboardEntry");
        struct Case
        {
            const char *typed;
            const char *dialogTitle; // nullptr: taken
            const char *stored;
        };
        // A already has 101; the 21 digits are one over the keyboard's limit of 20 characters;
        // 100000 is one above the highest id, 99999. In these three cases B keeps "0". 555 is free
        // and in range, so it is stored without a dialog.
        const Case cases[] = {{"101", "Recipe Barcode ID already in use", "0"},
                              {"123456789012345678901", "Recipe Barcode ID not valid", "0"},
                              {"100000", "Recipe Barcode ID not valid", "0"},
                              {"555", nullptr, "555"}};
        for (const Case &c : cases) {
            click("barcodeId_B_0");
            QCOMPARE(keyboard->property("txtObjName").toString(), QString("barcodeId_B_0"));
            QCOMPARE(keyboard->property("maximumCharLength").toInt(), 20);
            // Raises the keyboard's accept signal directly. No keys are pressed, so the limit of
            // 20 characters does not apply and the long id reaches the page's own check.
            QMetaObject::invokeMethod(keyboard, "sigAccepted", Q_ARG(QString, "barcodeId_B_0"), Q_ARG(QString, c.typed));
            // The direct signal bypasses the keyboard's own closing, so it is hidden by hand
            // before the next click.
            QMetaObject::invokeMethod(keyboard, "hide");
            if (c.dialogTitle) {
                QTRY_VERIFY(dialog()->property("visible").toBool());
                QCOMPARE(dialog()->property("title").toString(), QString(c.dialogTitle));
                closeDialog(true);
            }
            QCOMPARE(RecipeController.recipeFromId("B")->barcodeId().value(0), QString(c.stored));
        }
        // Dropped with the menu's other edits.
        QMetaObject::invokeMethod(screen(), "discardAll");
        // The accepted 555 was an unsaved edit, so B is back at "0", which the generating row
        // below needs.
        QCOMPARE(RecipeController.recipeFromId("B")->barcodeId().value(0), QString("0"));
    }

    void idsGeneratedFromAStartingIdAndPrintFieldsEdited()
    {
        BarcodePrinter.enable(true);
        BarcodePrinter.save();
        QVERIFY(openTab("Barcode"));
        QObject *pad = root()->findChild<QObject *>("myNumberPad");
        click("startingBarcodeId");
        QTRY_VERIFY(pad->property("visible").toBool());
        // The pad's limits are the printer settings' lowest and highest id.
        QCOMPARE(pad->property("parameterMin").toDouble(), 1.0);
        QCOMPARE(pad->property("parameterMax").toDouble(), 99999.0);
        // The pad takes key codes as whole numbers. The three presses make 103, a start in the
        // middle of A's ids.
        QMetaObject::invokeMethod(pad, "functKeyPress", Q_ARG(QVariant, int('1')));
        QMetaObject::invokeMethod(pad, "functKeyPress", Q_ARG(QVariant, int('0')));
        QMetaObject::invokeMethod(pad, "functKeyPress", Q_ARG(QVariant, int('3')));
        // 103, 104 and 105 belong to A and are skipped, so the first free id is 106 and B's five
        // sizes end at 110.
        click("numberPadEnter");
        // From 103 up around A's 101 to 105: B gets 106 to 110; the page shows them.
        QTRY_COMPARE(RecipeController.recipeFromId("B")->barcodeId(), (QStringList{"106", "107", "108", "109", "110"}));
        QTRY_COMPARE(item("barcodeId_B_4")->childItems().first()->property("text").toString(), QString("110"));
        QTRY_VERIFY(item("bSave")->isEnabled());

        // The print fields: saved first (asked), then a flag by touch, dropped by Cancel.
        click("btnSetPrintFilters");
        QTRY_VERIFY(dialog()->property("visible").toBool());
        QCOMPARE(dialog()->property("title").toString(), QString("Values Modified"));
        closeDialog(true);
        // B keeps the generated id and nothing is left modified: accepting the question saved the
        // recipes before the popup opened.
        QCOMPARE(RecipeController.recipeFromId("B")->barcodeId().value(0), QString("106"));
        QVERIFY(!RecipeController.getModified());
        QObject *popup = root()->findChild<QObject *>("fullScreenPopup");
        QTRY_VERIFY(popup->property("visible").toBool());
        QCOMPARE(popup->property("title").toString(), QString("Set Printed Fields"));
        // The value is remembered and not assumed, so the row holds whichever way the flag is
        // shipped.
        const bool dateTime = BarcodePrinter.printDateTimeGet();
        click("cb_printDateTime");
        QCOMPARE(BarcodePrinter.printDateTimeGet(), !dateTime);
        click("popupCancelButton");
        QTRY_VERIFY(!popup->property("visible").toBool());
        // Touching the box changed the setting at once, so Cancel has to restore the value from
        // before and not just close the popup.
        QCOMPARE(BarcodePrinter.printDateTimeGet(), dateTime);
        QVERIFY(QTest::qWaitFor([this] { return shown("uiMachineSettings_Barcode"); }, 2000));
    }

    void thePriceCoverAtServiceLevelWhileVending()
    {
        // Overrides the "not vending" that init() has just set; the cover is a matter of both
        // vending and the access level.
        standIns->findChild<QObject *>("Vending")->setProperty("enabled", true);
        QObject *pad = root()->findChild<QObject *>("myNumberPad");
        // The tab is offered at the engineering level only: at the lower
        // levels the menu's loader is given the page directly.
        for (const auto level : {Password_c::SERVICE, Password_c::TECHNICIAN}) {
            Password.setAccessLevel(level);
            ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
            // Loading the page by its address gets round the missing tab, so openTab() is not used
            // here.
            any("tabLoader")->setProperty("source", QUrl("qrc:/qml/uiMachineSettings_Barcode.qml"));
            QVERIFY(QTest::qWaitFor([this] { return shown("uiMachineSettings_Barcode"); }, 2000));
            const bool covered = level == Password_c::SERVICE;
            QCOMPARE(any("rectReadOnlyPrice_0")->isVisible(), covered);
            // At the service level the cover lies over the field and takes the click; at the
            // technician level the click reaches the price.
            click("price_A_0");
            // A pad that must not appear cannot be waited for, so the row allows a fixed time in
            // which it would have opened.
            QTest::qWait(200);
            QCOMPARE(pad->property("visible").toBool(), !covered);
            if (!covered) {
                // 2.5 typed: the recipe's price as a two-decimal text.
                for (int key : {'2', '.', '5'})
                    QMetaObject::invokeMethod(pad, "functKeyPress", Q_ARG(QVariant, key));
                click("numberPadEnter");
                // The price is kept as text: 2.5 from the pad must come back as "2.50".
                QTRY_COMPARE(RecipeController.recipeFromId("A")->priceLabel().value(0), QString("2.50"));
                RecipeController.discardModified();
            }
            QTRY_VERIFY(!pad->property("visible").toBool());
            // Empties the loader, so that the next level gets a newly built page and not the one
            // made for the level before.
            any("tabLoader")->setProperty("source", QUrl());
        }
    }

    void theEnableBoxFollowsThePrinterPortInput()
    {
        // The order matters. Rows above have saved printing as on; the pass with '1' forces it off
        // and saves that, so in the pass with '0' the click turns it from off to on. The other way
        // round the click would switch it off.
        for (const char level : {'1', '0'}) {
            setPrinterPortInput(level);
            // The input is read during init(), so changing it alone would have no effect on the
            // page.
            BarcodePrinter.init();
            QVERIFY(openTab("Barcode"));
            const bool usable = level == '0';
            QCOMPARE(any("rectBarcodePrinterContainer")->isEnabled(), usable);
            QCOMPARE(any("rectBarcodePrinterContainer")->opacity(), usable ? 1.0 : 0.3);
            // Without a port the box is disabled and the click does nothing, so printing stays
            // off.
            click("cbBarcodePrinterEnabled");
            QCOMPARE(BarcodePrinter.enableGet(), usable);
            // Drops the click's edit, so nothing unsaved is left in the menu.
            QMetaObject::invokeMethod(screen(), "discardAll");
        }
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp file.
DU_TEST_GUI_MAIN(TestBarcodeScreen)
#include "tst_barcodescreen.moc"
