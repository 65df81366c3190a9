// The recipe set-up screen on the real root window with the shipped
// library: reached from the set-up menu and left by touch in the three
// languages, rendered pages, and a recipe created, renamed, given a grind
// weight on the number pad and saved through the screen, read back from the
// stores; leaving with changes asks to save.
#include "AppPaths.h"
#include "ControlBoard.h"
#include "EventLog.h"
#include "EventManager.h"
#include "ImportExport.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "ProductController.h"
#include "QQuickReload.h"
#include "RecipeController.h"
#include "RecipeFixtures.h"
#include "RootWindowFixture.h"
#include "StickFixture.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using namespace RecipeFixtures;

// The tests share one window, one library and one dialog, and QtTest runs them in the order they
// are written. What a test saves is still there for the next one, so init() and the ends of some
// tests put back what later ones count on.
class TestRecipeScreens : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    StickFixture sticks;

    QObject *root() const { return view->rootObject(); }
    // Asks the loader anew at each call, because the item behind it changes when another screen is
    // shown. A pointer kept from before a change of screen must not be used after it.
    QQuickItem *screen() const { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    // Looks below a given item, and may find nothing; callers that expect something to appear
    // repeat the call through QTRY_VERIFY.
    static QQuickItem *find(QQuickItem *in, const QString &name) { return RootWindowFixture::findVisible(in, name); }
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name); }
    void click(const QString &name) { RootWindowFixture::tap(view, name); }
    QImage render(const QString &name)
    {
        // Gives the window time to draw the last change before the picture is taken. The saved
        // pictures are for looking at; they are not compared with anything here.
        QTest::qWait(120);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/recipescreens_" + name + ".png");
        return image;
    }
    // Questions and messages share this one object, so tests tell them apart by its visible, title
    // and message properties.
    QObject *dialog() { return root()->findChild<QObject *>("genericDialogBox"); }
    void setLanguage(const QString &name) { QVERIFY2(RootWindowFixture::setLanguage(view, name), qPrintable(name)); }
    // Sets the set-up menu directly, then goes on by touch, so the button that leads to the recipe
    // screen is tested each time. Callers choose the language first.
    void enterRecipeSetup()
    {
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        click("bBeverageLibrarySetup");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_RECIPE_SETUP_MAIN_SCREEN"));
        QVERIFY(screen() && screen()->objectName() == "uiRecipeSetup_Main");
    }

private slots:
    void initTestCase()
    {
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // Copied into the test root before Model.init(), so that the start finds the shipped
        // installation settings in place.
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        Model.init();
        AppPaths.init();
        Locale.init();
        Password.init();
        EventLog.init();
        EventManager.init();
        ControlBoard.init();
        ImportExport.init(AppPaths.usbRoot());
        QVERIFY(!sticks.insert().isEmpty());
        // Opened after the stores and services above are started, and before the two controllers,
        // which are given the window.
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"));
        QVERIFY(view);
        ProductController.init(view);
        RecipeController.init(view);
        // Later tests build on this number: the created recipe has to be the fifth, with sort
        // index 5.
        QCOMPARE(RecipeController.recipeListAll().size(), 4); // the shipped library
        // The tests wait and render for a while without touching, and an idle timeout in between
        // could take them off their screen.
        root()->setProperty("timerIdleRunning", false);
        Password.setAccessLevel(Password_c::TECHNICIAN);
    }
    void cleanupTestCase() { delete view; }
    // Every row from the main screen in English at the technician level, no
    // dialog open and the shipped "Dark Roast" offered.
    void init()
    {
        // Repeated until the dialog stays closed, since closing one message may bring up another.
        // A row that failed halfway can leave one open.
        while (dialog()->property("visible").toBool())
            QMetaObject::invokeMethod(dialog(), "closeDialog");
        QVERIFY(RootWindowFixture::startRow(view, Password_c::TECHNICIAN));
        // Changes left by a row that failed would light up Save and bring up the question on
        // leaving, and so fail the next row too.
        if (RecipeController.getModified())
            RecipeController.discardModified();
        // An import leaves the recipe not offered, so it is turned on again here. It is also saved
        // at once, as the tests expect to begin with nothing modified.
        if (!RecipeController.recipeFromId("DarkRoast")->enabledUser()) {
            RecipeController.recipeFromId("DarkRoast")->setEnabledUser(true);
            RecipeController.saveModified();
        }
    }

    // Reached from the set-up menu and left by Back, in every language.
    void reachAndLeave_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("en_US") << "en_US" << "Recipe Library";
        QTest::newRow("es_US") << "es_US" << QString::fromUtf8("Biblioteca de recetas");
        QTest::newRow("fr_CA") << "fr_CA" << QString::fromUtf8("Bibliothèque de recettes");
    }
    void reachAndLeave()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        setLanguage(language);
        enterRecipeSetup();
        QVERIFY(RootWindowFixture::visibleTexts(screen()).contains(title));
        // The list is checked by the recipe's name as the controller gives it in the language just
        // set, so no translated names are needed in the table.
        QVERIFY(RootWindowFixture::visibleTexts(screen()).contains(RecipeController.recipeListAll().first()->name()));
        render("library_" + language);
        // Each page whole: the French product names of the edit page too.
        for (int tab : {0, 1, 2}) {
            click("recipeTab_" + QString::number(tab));
            // The page is waited for before it is drawn and measured, or the texts of the page
            // before would be checked.
            QTRY_COMPARE(screen()->property("currentTab").toInt(), tab);
            render(QString("tab%1_").arg(tab) + language);
            // Collects the texts that do not fit their place; the message names the page and lists
            // them, as a longer translation may fail on one page alone.
            const QStringList unfit = RootWindowFixture::unfitTexts(view);
            QVERIFY2(unfit.isEmpty(), qPrintable(QString("tab %1: ").arg(tab) + unfit.join('\n')));
        }
        click("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    // The offered order moved with the arrows: Save lights up, the order's
    // file is not written yet; saved, the customer's grid follows; left
    // unsaved and discarded, the order is back and the file as it was.
    void offeredOrderMoved_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QStringList>("customerOrder");
        QTest::newRow("saved") << true << QStringList{"DarkRoast", "HouseBlend", "Decaf", "HotWater"};
        // Discarded, the list has to read as it did before the move, which is also the shipped
        // order.
        QTest::newRow("discarded") << false << QStringList{"HouseBlend", "DarkRoast", "Decaf", "HotWater"};
    }
    void offeredOrderMoved()
    {
        QFETCH(bool, save);
        QFETCH(QStringList, customerOrder);
        enterRecipeSetup();
        click("recipeTab_2");
        QTRY_VERIFY(item("offeredRow_0"));
        // Needs a start without changes, which init() sees to.
        QVERIFY(!item("bSave")->isEnabled());
        // The row's text is its position, a dot, two spaces and the name. It is compared as a
        // whole, so the number has to follow the move as well.
        QVERIFY(RootWindowFixture::visibleTexts(item("offeredRow_0")).contains("1.  House Blend"));
        // Reads the file afresh at each call. A file that cannot be opened gives "(none)", which
        // keeps it apart from one that is there but empty.
        const auto orderFile = [] {
            QFile f(AppPaths.recipesIniWorkingGet(false) + "BeveragesOfferedSortOrder.ini");
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
        };
        const QByteArray fileBefore = orderFile();
        // Moves the first row one place down, which puts the second row in its place: House Blend
        // and Dark Roast change numbers, and the other two keep theirs.
        click("offeredDown_0");
        QTRY_VERIFY(item("bSave")->isEnabled());
        QTRY_VERIFY(RootWindowFixture::visibleTexts(item("offeredRow_0")).contains("1.  Dark Roast"));
        QVERIFY(RootWindowFixture::visibleTexts(item("offeredRow_1")).contains("2.  House Blend"));
        QCOMPARE(orderFile(), fileBefore);
        if (save) {
            click("bSave");
            // Save going dark shows that nothing is left to save, so Back can leave without a
            // question.
            QTRY_VERIFY(!item("bSave")->isEnabled());
            click("screenBackArrow");
        } else {
            click("screenBackArrow");
            QTRY_VERIFY(dialog()->property("visible").toBool());
            // Cancel in this dialog means leaving without the changes, not staying on the screen.
            click("dialogCancelButton");
        }
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QStringList ids;
        // Read from the list the customer's screen uses, and not from the rows just moved, to show
        // that the order has arrived there or has been taken back.
        for (const Recipe_c *r : RecipeController.recipeListUI())
            ids << r->recipeId();
        QCOMPARE(ids, customerOrder);
        if (!save)
            QCOMPARE(orderFile(), fileBefore);
        if (save) { // the shipped order again for the tests after
            // The library is shared by the tests after this one, and the "discarded" row that
            // follows expects House Blend first.
            RecipeController.setBeveragesOfferedSortOrder({{"HouseBlend", 1}, {"DarkRoast", 2}});
            RecipeController.saveModified();
        }
    }

    // The recipe export screen and the import panel, reached from the
    // library and left by Close in every language: the shipped "Dark Roast"
    // written to the stick, then imported back from the stick's package list.
    void exportAndImportPanels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("exportHeading");
        QTest::addColumn<QString>("exportDone");
        QTest::addColumn<QString>("importHeading");
        QTest::addColumn<QString>("importDone");
        // The leading space belongs to the text: the panel's texts are compared whole, so leaving
        // it out here would find nothing.
        QTest::addColumn<QString>("importOffer"); // the imported recipe is not offered yet
        QTest::newRow("en_US") << "en_US" << "Export Recipe" << "Exporting Recipe Complete" << "Importing Recipe Information"
                               << "Importing Recipe Complete" << " To sell it, turn it on in Beverages Offered.";
        QTest::newRow("es_US") << "es_US" << "Exportar receta" << QString::fromUtf8("Exportación de la receta terminada")
                               << QString::fromUtf8("Importando la información de la receta")
                               << QString::fromUtf8("Importación de la receta terminada")
                               << QString::fromUtf8(" Para venderla, actívela en Bebidas ofrecidas.");
        QTest::newRow("fr_CA") << "fr_CA" << "Exporter la recette" << QString::fromUtf8("Exportation de la recette terminée")
                               << "Importation des informations de la recette" << QString::fromUtf8("Importation de la recette terminée")
                               << " Pour la vendre, activez-la dans Boissons offertes.";
    }
    void exportAndImportPanels()
    {
        QFETCH(QString, language);
        QFETCH(QString, exportHeading);
        QFETCH(QString, exportDone);
        QFETCH(QString, importHeading);
        QFETCH(QString, importDone);
        QFETCH(QString, importOffer);
        // Removes the packages of the row before, so that the one exported now is the first in the
        // import list and recipeImportRow_0 is sure to mean it.
        QDir(AppPaths.usbRoot()).removeRecursively();
        setLanguage(language);
        enterRecipeSetup();
        click("bExportRecipe");
        QQuickItem *panel = item("recipeExportPanel");
        QVERIFY(RootWindowFixture::visibleTexts(panel).contains(exportHeading));
        // The export rows are numbered by the recipe's place in the controller's list, so the row
        // to touch is looked up and not assumed.
        const int dark = RecipeController.recipeIndexFromId("DarkRoast");
        QVERIFY(dark >= 0);
        render("export_list_" + language);
        click(QString("recipeExportRow_%1").arg(dark));
        // The engine's job runs on its tick; the outcome replaces "Writing...".
        QTRY_VERIFY_WITH_TIMEOUT(RootWindowFixture::visibleTexts(panel).contains(exportDone), 10000);
        const QImage exported = render("export_done_" + language);
        QVERIFY(!exported.isNull());
        // The package is named after the first name line, with spaces as underscores, and the two
        // letters of the language: "Dark Roast" in en_US gives "Dark_Roast_en".
        const QString packageName = RecipeController.recipeFromId("DarkRoast")->nameLine1().replace(' ', '_') + "_"
                                    + language.left(2);
        QVERIFY(QFileInfo::exists(AppPaths.indvRecipeUSBRoot() + packageName + "/recipes/import.ini"));
        click("bRecipeExportClose");
        QTRY_VERIFY(!panel->isVisible());
        // Closing the panel has to lead back to the library page, from which the import is started
        // next.
        QVERIFY(find(screen(), "libraryList"));

        click("bImportRecipe");
        QQuickItem *importPanel = item("recipeImportPanel");
        QVERIFY(RootWindowFixture::visibleTexts(importPanel).contains(importHeading));
        // The stick's packages, listed by the folder browser.
        QTRY_VERIFY_WITH_TIMEOUT(find(importPanel, "recipeImportRow_0"), 5000);
        // The row comes before the folder model has filled in its name.
        QTRY_VERIFY_WITH_TIMEOUT(RootWindowFixture::visibleTexts(importPanel).contains(packageName), 5000);
        render("import_list_" + language);
        click("recipeImportRow_0");
        QTRY_VERIFY_WITH_TIMEOUT(RootWindowFixture::visibleTexts(importPanel).contains(importDone), 10000);
        render("import_done_" + language);
        QVERIFY2(RootWindowFixture::visibleTexts(importPanel).contains(importOffer),
                 qPrintable(RootWindowFixture::visibleTexts(importPanel).join(" | ")));
        // Matches the message just checked: the import took the recipe off the offer, although it
        // was offered before. init() turns it on again for the next row.
        QCOMPARE(RecipeController.recipeFromId("DarkRoast")->enabledUser(), false);
        click("bRecipeImportClose");
        QTRY_VERIFY(!importPanel->isVisible());
        click("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    void createRenameAndSave()
    {
        enterRecipeSetup();
        click("bNewRecipe");
        QObject *keyboard = root()->findChild<QObject *>("myKeyboardEntry");
        QVERIFY(keyboard->property("visible").toBool());
        // The text is set in the field directly; typing key by key is not what is tested here.
        // Accept is still touched, as it hands the text on.
        item("keyboardEntryText")->setProperty("text", "Mocha");
        click("keyboardAccept");
        // Five means that the new recipe was added to the four shipped ones, and also that the
        // imports before replaced "Dark Roast" and did not add a copy.
        QTRY_COMPARE(RecipeController.recipeListAll().size(), 5);
        const QString id = RecipeController.currentRecipe()->recipeId();
        // The id is made by the program and not from the name typed in, so it is kept here to find
        // the recipe in the stores after it has been renamed.
        QVERIFY(id.startsWith('z'));
        render("library_new");

        click("recipeTab_1");
        QCOMPARE(item("nameLine1Value")->property("text").toString(), QString("Mocha"));
        click("nameLine1Box");
        item("keyboardEntryText")->setProperty("text", "Mocha Grande");
        click("keyboardAccept");
        // The fields count sizes from 0 and the store from 1, so this value is read back below as
        // Size_1.
        click("value_GrindWeight_0");
        QObject *pad = root()->findChild<QObject *>("myNumberPad");
        QVERIFY(pad->property("visible").toBool());
        // The pad takes character codes, so these four presses enter 18.5, the value expected in
        // the store.
        for (int key : {'1', '8', '.', '5'})
            QMetaObject::invokeMethod(pad, "functKeyPress", Q_ARG(QVariant, key));
        click("numberPadEnter");
        QVERIFY(!pad->property("visible").toBool());
        render("edit");

        // Leaving with changes asks; Save keeps them.
        click("screenBackArrow");
        QObject *box = dialog();
        QVERIFY(box->property("visible").toBool());
        // The English title can be expected because init() starts each row in that language.
        QCOMPARE(box->property("title").toString(), QString("Values Modified"));
        click("dialogOkButton");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        const QString recipes = AppPaths.recipesIniWorkingGet(false);
        // The name is kept in the store of the language, while the grind weight and the sort index
        // are in the common "recipes.ini".
        QCOMPARE(readIni(recipes + "recipes_en_US.ini", id + "/General/Name").toString(), QString("Mocha Grande"));
        QCOMPARE(readIni(recipes + "recipes.ini", id + "/Coffee/Size_1/GrindWeight").toString(), QString("18.5"));
        QCOMPARE(readIni(recipes + "recipes.ini", id + "/General/SortIndex").toString(), QString("5"));
        // Saving through the question has to clear the modified state as well, just as the Save
        // button does.
        QVERIFY(!RecipeController.getModified());
    }

    // The shipped store missing beside its companions: the reset by touch
    // changes nothing and the screen says why, in each language.
    void resetWithoutShippedStoreSaysWhy_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("start"); // the message's first words
        QTest::newRow("English") << "en_US" << "Reset Failed" << "The shipped default recipes are missing";
        QTest::newRow("Spanish") << "es_US" << "Restablecimiento fallido" << "Faltan las recetas predeterminadas";
        QTest::newRow("French") << "fr_CA" << QString::fromUtf8("Échec de la réinitialisation") << "Les recettes par défaut";
    }
    void resetWithoutShippedStoreSaysWhy()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, start);
        const QString shipped = AppPaths.recipesIniDefault() + "recipes_default.ini";
        // Moved aside and not deleted, because the same file is needed again for the next
        // language.
        QVERIFY(QFile::rename(shipped, shipped + ".aside"));
        const QString store = AppPaths.recipesIniWorkingGet(false) + "recipes.ini";
        // The bytes of the whole store are kept, so that any change the failed reset makes shows
        // up, not just a missing recipe.
        const QByteArray before = fileBytes(store);
        setLanguage(language);
        enterRecipeSetup();
        click("bResetRecipes");
        click("dialogOkButton");
        // The question and the failure message use the same dialog, so being visible is not
        // enough: waiting for the title makes sure the answer is there.
        QTRY_VERIFY(dialog()->property("visible").toBool() && dialog()->property("title").toString() == title);
        // The beginning is enough to tell the language and the reason, and leaves the rest of the
        // message free to change.
        QVERIFY2(dialog()->property("message").toString().startsWith(start), qPrintable(dialog()->property("message").toString()));
        render("reset_failed_" + language);
        click("dialogOkButton");
        QCOMPARE(fileBytes(store), before);
        // Put back before the row ends, since the next row begins by moving the same file aside.
        QVERIFY(QFile::rename(shipped + ".aside", shipped));
        click("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    void leavingAndDiscarding()
    {
        enterRecipeSetup();
        click("recipeTab_1");
        const QString before = RecipeController.currentRecipe()->nameLine1();
        // Changed through the controller's recipe and not by touch: the screen has to notice a
        // change however it was made.
        RecipeController.currentRecipe()->setDescription("Changed");
        // Going to another page of the same screen asks too, not just leaving with Back.
        click("recipeTab_0");
        QObject *box = dialog();
        QVERIFY(box->property("visible").toBool());
        click("dialogCancelButton");
        // After Cancel the page that was touched is shown, so the question does not swallow the
        // change of page.
        QCOMPARE(screen()->property("currentTab").toInt(), 0);
        QVERIFY(!RecipeController.getModified());
        QCOMPARE(RecipeController.currentRecipe()->nameLine1(), before);
        // Nothing is modified any more, so Back leaves at once and no question has to be answered.
        click("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }
};

DU_TEST_KEYBOARD_MAIN(TestRecipeScreens)
#include "tst_recipescreens.moc"
