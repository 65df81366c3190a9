// The product setup screens on the real root window with the real product
// library, recipe library and hopper store: reached from the setup menu and
// left by touch in the three languages, rendered, and every store change
// read back from the working and scratch files with Qt's own INI reader.
#include "AppPaths.h"
#include "ControlBoard.h"
#include "EventLog.h"
#include "EventManager.h"
#include "HopperManager.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "ProductController.h"
#include "QQuickReload.h"
#include "RecipeController.h"
#include "RecipeFixtures.h"
#include "RootWindowFixture.h"
#include "ShippedLibrary.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using namespace RecipeFixtures;

// Operates the product setup screens in one root window by simulated touch and checks the visible
// texts, the controllers and the INI files. The window and the controllers are built once and
// shared, and the working files carry over between tests, so tests remove the products they add.
// Each row starts on the main screen as technician; cleanup() closes what a failed step left open.
// Edits go to the scratch files at once and to the working files on a save, so many tests compare
// both. The navigation helpers contain checks of their own.
class TestProductScreens : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;

    QObject *root() const { return view->rootObject(); }
    // The loader replaces its item when the screen changes, so the screen is looked up on each
    // call. A pointer kept across a navigation step could refer to a screen that is gone.
    QQuickItem *screen() const { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QObject *popup() const { return root()->findChild<QObject *>("fullScreenPopup"); }
    QObject *nested() const { return root()->findChild<QObject *>("nestedFullScreenPopup"); }
    QObject *dialog() const { return root()->findChild<QObject *>("genericDialogBox"); }
    QObject *keyboard() const { return root()->findChild<QObject *>("myKeyboardEntry"); }
    // Gives null while another tab is in front, which the hopper test uses to show that the
    // library page was left.
    QObject *page() { return find(screen(), "uiProductSetup_ProductLib"); }
    // Whatever page the popup holds at the moment; openEditorOn checks the object name before a
    // test relies on it being the editor.
    QObject *editor() { return popup()->property("contentItem").value<QObject *>(); }

    static QQuickItem *find(QQuickItem *in, const QString &name) { return RootWindowFixture::findVisible(in, name); }
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name); }
    // Looks once and does not wait, which suits checks that something is absent. For an item that
    // is about to appear, item() goes through waitVisible instead.
    bool shown(const QString &name) { return find(view->contentItem(), name) != nullptr; }
    void click(const QString &name) { RootWindowFixture::tap(view, name); }
    // A touch on a named item inside one popup (the two popups have the
    // same buttons).
    void clickIn(QObject *in, const QString &name)
    {
        QQuickItem *i = find(qobject_cast<QQuickItem *>(in), name);
        // A failed check inside a helper returns from the helper alone. The test is marked as
        // failed but carries on with its next step, so later failures may just be consequences of
        // this one.
        QVERIFY2(i, qPrintable(name));
        // The mouse event needs window coordinates, so the centre of the item is mapped from its
        // own coordinates to the scene.
        const QPointF c = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, c.toPoint());
        QTest::qWait(30);
    }
    QImage render(const QString &name)
    {
        // Gives animations and bindings time to settle before the grab. The picture is stored for
        // viewing and also returned, so callers can test single pixels.
        QTest::qWait(150);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/productscreens_" + name + ".png");
        return image;
    }
    void type(const QString &text)
    {
        QVERIFY(keyboard()->property("visible").toBool());
        // The text is put into the entry field in one go, not key by key, so a text longer than
        // the keyboard's limit would not be stopped by typing. Tests check the limit property
        // separately.
        item("keyboardEntryText")->setProperty("text", text);
        if (text.isEmpty()) // the Accept button waits for a text; the keyboard's Enter does not
            QTest::keyClick(view, Qt::Key_Return);
        else
            click("keyboardAccept");
    }
    // An invisible dialog gives an empty string even if it still carries an old title, so
    // comparing with QString() means that no dialog is open.
    QString dialogTitle() { return dialog()->property("visible").toBool() ? dialog()->property("title").toString() : QString(); }
    void setLanguage(const QString &name) { QVERIFY2(RootWindowFixture::setLanguage(view, name), qPrintable(name)); }
    void enterProductSetup()
    {
        // The setup menu is opened directly through ViewManager; the step into product setup is
        // the first one made by touch. The waits are needed because the screen id changes after
        // the request.
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        click("bProductSetup");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_PRODUCT_MAIN_SCREEN"));
        QVERIFY(screen() && screen()->objectName() == "uiProductSetup_Main");
        QVERIFY(page());
    }
    void leaveProductSetup()
    {
        // Works as long as nothing is unsaved. With pending changes the back arrow raises the
        // "Values Modified" question and the screen stays, so tests save or discard first.
        click("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }
    int rowOf(const QString &productId) { return ProductController.productIndexFromId(productId); }
    void openEditorOn(const QString &productId)
    {
        const int row = rowOf(productId);
        QVERIFY(row >= 0);
        // A list view creates items just for the rows near its frame, so a row further down has no
        // item to touch until it is scrolled into view.
        showRow(row);
        click(QStringLiteral("productRow_%1").arg(row));
        QTRY_VERIFY(popup()->property("visible").toBool());
        QCOMPARE(editor()->objectName(), QString("uiEditProduct"));
        // Touching the row also makes its product the current one, and the editor works on the
        // current product.
        QCOMPARE(ProductController.currentProduct()->productId(), productId);
    }
    // Ends with a dialog open, either a refusal or the question whether to delete; the caller has
    // to answer it.
    void deleteRow(int row)
    {
        showRow(row);
        click(QStringLiteral("productDelete_%1").arg(row));
    }
    // Scrolls the product list so the row is in its frame.
    void showRow(int row)
    {
        QMetaObject::invokeMethod(item("productList"), "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1 /* Contain */));
        QTest::qWait(30);
    }
    // Leaves the editor of the new product open when the name is accepted. The id is found by name
    // afterwards, so the name must not occur twice in the library.
    QString addProduct(const QString &name)
    {
        click("editStripNew");
        type(name);
        return ProductController.productIdFromName(name);
    }
    // Goes through the controller, past the screen's rules and questions. A product that is
    // already gone is skipped, so it can be called for cleaning up without knowing the outcome of
    // the test.
    void removeProduct(const QString &productId)
    {
        const int row = rowOf(productId);
        if (row >= 0)
            ProductController.deleteProduct(row);
    }

    // The files behind the library.
    QString products() const { return AppPaths.productsIniWorkingGet(false) + "products.ini"; }
    // Names, descriptions and the picture are read from this companion, while type and grind rate
    // are read from products.ini. A check has to pick the file that belongs to the field.
    QString productTexts() const { return AppPaths.productsIniWorkingGet(false) + "products_en_US.ini"; }
    QString productTextsScratch() const { return AppPaths.productsIniWorkingGet(false) + "products_en_US_Scratch.ini"; }
    QString productsScratch() const { return AppPaths.productsIniWorkingGet(false) + "products_Scratch.ini"; }
    QString recipes() const { return AppPaths.recipesIniWorkingGet(false) + "recipes.ini"; }
    QString hoppers() const { return AppPaths.customizeSettingsIniWorkingGet(false) + "HopperManager.ini"; }
    // For comparisons where the order of the groups in the file does not matter.
    static QSet<QString> setOf(const QStringList &list) { return QSet<QString>(list.begin(), list.end()); }
    QStringList productGroups() const
    {
        // "General" holds the keys without a product, such as the version. With it removed, the
        // remaining groups are the product ids.
        QStringList groups = iniGroups(products());
        groups.removeAll("General");
        return groups;
    }

private slots:
    void initTestCase()
    {
        // The installation file is copied from the source tree into the test root before the first
        // init call. If DU_SOURCE_DIR is not set, the path is wrong and the setup stops at the
        // open check.
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        Model.init();
        AppPaths.init();
        Locale.init();
        Password.init();
        EventLog.init();
        EventManager.init();
        // As start-up does: the shipped defaults before the machine model's
        // stores open (the grinder calibration limits).
        ShippedLibrary::install();
        ControlBoard.init();
        // The pictures of the shipped products, in every language's folder.
        for (const char *locale : {"en_US", "es_US", "fr_CA"}) {
            const QString folder = AppPaths.contentImagesProductsBaseWorkingGet(false) + QLatin1String(locale) + "/";
            QDir().mkpath(folder);
            // Plain 100 by 100 pictures under the file names the shipped products use. The
            // differing colours tell them apart in the rendered screens, and the size is what the
            // image selector test expects as its width.
            const QList<QPair<QString, QColor>> images = {
                {"Coffee_Dark.png", QColor("#3B2314")}, {"Coffee_Decaf.png", QColor("#7A5230")},
                {"Coffee_Medium.png", QColor("#8B5A2B")}, {"HotWater.png", QColor("#4A90C2")}};
            for (const auto &image : images) {
                QImage picture(100, 100, QImage::Format_RGB32);
                picture.fill(image.second);
                QVERIFY(picture.save(folder + image.first));
            }
        }
        // As main does: the template's product categories reach the records.
        ViewManager.services().setCategoryList = [](const QStringList &categories) { Product_c::setCategoryList(categories); };
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"));
        QVERIFY(view);
        ProductController.init(view);
        HopperManager.init();
        // The hook is set before RecipeController.init, so the hoppers can already be re-read if
        // loading the recipes asks for it.
        RecipeController.services.hopperReInitialize = [] { HopperManager.slotReInitialize(); };
        RecipeController.init(view);
        // Later tests count on exactly these four products, for instance for row numbers and after
        // a reset.
        QCOMPARE(ProductController.productList().size(), 4); // the shipped library
        QCOMPARE(ProductController.productImages().size(), 4);
        // The position in this list is the index of the type combo: 0 is coffee, 1 is hot water.
        QCOMPARE(ProductController.categoryList(), (QStringList{"Coffee", "Hot Water"}));
        // The idle timer would otherwise take the window away from a slow test. Closing the editor
        // switches it on again, so tests that open the editor stop it once more before they leave.
        root()->setProperty("timerIdleRunning", false);
        Password.setAccessLevel(Password_c::TECHNICIAN);
    }
    void cleanupTestCase() { delete view; }
    void cleanup()
    {
        // Whatever a failed step left open.
        if (keyboard()->property("visible").toBool())
            QMetaObject::invokeMethod(keyboard(), "hide");
        // Repeats until no dialog is visible, which also covers a dialog that appears when another
        // one closes.
        while (dialog()->property("visible").toBool())
            QMetaObject::invokeMethod(dialog(), "closeDialog");
        // Dropped last, after keyboard and dialogs are closed, so that the next row starts without
        // pending edits.
        if (ProductController.getModified())
            ProductController.discardModified();
    }
    // Every row from the main screen in English at the technician level.
    void init() { QVERIFY(RootWindowFixture::startRow(view, Password_c::TECHNICIAN)); }

    // The screen, the library page and the editor, reached and left by touch
    // in every language, rendered with their texts.
    void reachAndLeave_data()
    {
        // The expected texts are written out instead of being fetched through translate(), so a
        // missing translation fails the row. The calibration entry has to stay last among the
        // editor texts, because the test treats the last one separately.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("pageTexts");
        QTest::addColumn<QStringList>("editorTexts");
        QTest::newRow("en_US") << "en_US" << QStringList{"Product Setup", "Product Library", "Delete", "Reset To Defaults"}
                               << QStringList{"Product Name Line 1", "Product Description Line 2", "Product Type", "Product Image", "Grinder Calibration"};
        QTest::newRow("es_US") << "es_US"
                               << QStringList{QString::fromUtf8("Configuración de productos"), QString::fromUtf8("Biblioteca de productos"),
                                              "Eliminar", "Restablecer valores predeterminados"}
                               << QStringList{QString::fromUtf8("Nombre del producto, línea 1"),
                                              QString::fromUtf8("Descripción del producto, línea 2"), "Tipo de producto",
                                              "Imagen del producto", QString::fromUtf8("Calibración del molino")};
        QTest::newRow("fr_CA") << "fr_CA"
                               << QStringList{QString::fromUtf8("Configuration des produits"), QString::fromUtf8("Bibliothèque de produits"),
                                              "Supprimer", QString::fromUtf8("Rétablir les valeurs par défaut")}
                               << QStringList{QString::fromUtf8("Nom du produit, ligne 1"),
                                              QString::fromUtf8("Description du produit, ligne 2"), "Type de produit",
                                              "Image du produit", "Calibrage du moulin"};
    }
    void reachAndLeave()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, pageTexts);
        QFETCH(QStringList, editorTexts);
        setLanguage(language);
        enterProductSetup();
        const QStringList texts = RootWindowFixture::visibleTexts(screen());
        for (const QString &t : pageTexts)
            QVERIFY2(texts.contains(t), qPrintable(t + " | " + texts.join(" | ")));
        const Product_c *first = ProductController.productList().first();
        QVERIFY2(texts.contains(first->doubleLineName()), qPrintable(texts.join(" | ")));
        QVERIFY(texts.contains(first->description()));
        // The current row has the blue border, the others a black one.
        const QImage library = render("library_" + language);
        QQuickItem *row = item("productRow_0");
        // A point one pixel below the top edge and halfway along it lies on the border, so its
        // colour tells the current row from the others.
        const QPoint edge = row->mapToScene(QPointF(row->width() / 2, 1)).toPoint();
        QCOMPARE(library.pixelColor(edge), QColor("blue"));
        QQuickItem *row1 = item("productRow_1");
        QCOMPARE(library.pixelColor(row1->mapToScene(QPointF(row1->width() / 2, 1)).toPoint()), QColor("black"));

        openEditorOn(first->productId());
        // The expected title is the translated word for "Editing", a space and the product name,
        // so it differs between the languages in its first word alone.
        QCOMPARE(popup()->property("title").toString(), ProductController.currentProduct()->property("name").toString().prepend(
                                                            QCoreApplication::translate("uiProductSetup_ProductLib", "Editing") + " "));
        const QStringList editorShown = RootWindowFixture::visibleTexts(qobject_cast<QQuickItem *>(popup()));
        // The calibration entry depends on its page being among the resources. The last expected
        // text is required when the page is there and must be absent when it is not.
        const bool calibration = QFile::exists(":/qml/uiEditProduct_GrinderCal.qml");
        for (const QString &t : editorTexts)
            QVERIFY2(editorShown.contains(t) || (!calibration && t == editorTexts.last()), qPrintable(t + " | " + editorShown.join(" | ")));
        QCOMPARE(editorShown.contains(editorTexts.last()), calibration); // the calibration entry once its page is in
        QVERIFY(editorShown.contains(first->name()));
        QVERIFY(editorShown.contains(first->description()));
        render("editor_" + language);
        click("productImageButton");
        QTRY_VERIFY(nested()->property("visible").toBool());
        QCOMPARE(nested()->property("title").toString(), QCoreApplication::translate("uiEditProduct", "Select Image..."));
        // The comparison above would also pass if both sides stayed in English. Requiring a
        // different text for the other two languages shows that a translation exists.
        QVERIFY(nested()->property("title").toString() != "Select Image..." || language == "en_US");
        // Both popups contain a button of this name, so the touch has to be aimed at the nested
        // one.
        clickIn(nested(), "popupCancelButton");
        QTRY_VERIFY(!nested()->property("visible").toBool());
        click("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(root()->property("timerIdleRunning").toBool()); // the editor's close switches it back on
        root()->setProperty("timerIdleRunning", false);
        leaveProductSetup();
    }

    // A new product: named on the keyboard, then its editor titled "Editing
    // Product" without Cancel. Closing it as cancelled removes exactly that
    // product, also when another product arrived after it; OK keeps it and
    // the list is rebuilt 100 ms later.
    void addAndCancel_data()
    {
        QTest::addColumn<bool>("anotherArrives");
        QTest::newRow("new product last") << false;
        QTest::newRow("another product after it") << true;
    }
    void addAndCancel()
    {
        QFETCH(bool, anotherArrives);
        enterProductSetup();
        // Taken before the addition; at the end the store has to hold this set again, plus the
        // second product if one arrived.
        const QStringList before = productGroups();
        const QString id = addProduct("Kona");
        QVERIFY(!id.isEmpty());
        QTRY_VERIFY(popup()->property("visible").toBool());
        QCOMPARE(popup()->property("title").toString(), QString("Editing Product"));
        QVERIFY(!shown("popupCancelButton"));
        QVERIFY(shown("popupOkButton"));
        QCOMPARE(ProductController.currentProduct()->productId(), id);
        QCOMPARE(item("productNameLine1Value")->property("text").toString(), QString("Kona"));
        QCOMPARE(readIni(productTexts(), id + "/General/Name").toString(), QString("Kona"));
        QString other;
        if (anotherArrives) {
            // The newly created product becomes the current one while the editor still belongs to
            // Kona. A cancel that deleted the current or the last product would therefore remove
            // Sumatra instead.
            ProductController.newProduct("Sumatra");
            other = ProductController.productIdFromName("Sumatra");
            QVERIFY(rowOf(other) > rowOf(id));
            QVERIFY(popup()->property("visible").toBool());
        }
        // The root closes its popups as cancelled (as before the screen saver).
        QMetaObject::invokeMethod(root(), "hidePopUps");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QCOMPARE(rowOf(id), -1);
        QVERIFY(!productGroups().contains(id));
        // The deletion has to reach the companion too, or the texts of a product that no longer
        // exists would stay behind.
        QVERIFY(!iniGroups(productTexts()).contains(id));
        QStringList expected = before;
        if (anotherArrives) {
            QVERIFY(rowOf(other) >= 0);
            QVERIFY(productGroups().contains(other));
            expected << other;
        }
        // Compared as sets, since the deletion may reorder the groups and only the content matters
        // here.
        QCOMPARE(setOf(productGroups()), setOf(expected));
        if (anotherArrives)
            removeProduct(other);
        QVERIFY(root()->property("timerIdleRunning").toBool());
        root()->setProperty("timerIdleRunning", false);
        leaveProductSetup();
    }
    void addAndKeep()
    {
        enterProductSetup();
        const QString id = addProduct("Kona");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QObject *lib = page();
        // Read before the touch on OK. Directly afterwards the count is still the same, and it
        // then rises by exactly one, so the rebuild is both deferred and done once.
        const int rebuilds = lib->property("rebuildCount").toInt();
        QElapsedTimer clock;
        clock.start();
        click("popupOkButton");
        QVERIFY(!popup()->property("visible").toBool());
        QCOMPARE(lib->property("rebuildCount").toInt(), rebuilds);
        QTRY_COMPARE(lib->property("rebuildCount").toInt(), rebuilds + 1);
        // Deferred by the page's 100 ms timer, which as a coarse timer may
        // fire somewhat early on a loaded machine.
        QVERIFY2(clock.elapsed() >= 50, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(rowOf(id) >= 0);
        QCOMPARE(readIni(productTexts(), id + "/General/Name").toString(), QString("Kona"));
        // No picture was chosen, so the new product carries the first one of the picture list;
        // without a picture OK would have been refused.
        QCOMPARE(readIni(productTexts(), id + "/General/Graphic").toString(), ProductController.productImages().first());
        QVERIFY(!lib->property("additionInProgress").toBool());
        // A second name of the same kind is refused; so is a blank one.
        click("editStripNew");
        type("Kona");
        QCOMPARE(dialogTitle(), QString("Duplicate Product Name"));
        QCOMPARE(dialog()->property("message").toString(), QString("Please choose another name for the Product."));
        click("dialogOkButton");
        click("editStripNew");
        // A single space is not an empty text, so the Accept button can be used here. The check
        // for a blank name must ignore spaces to refuse it.
        type(" ");
        QCOMPARE(dialogTitle(), QString("Blank Product Name"));
        QCOMPARE(dialog()->property("message").toString(), QString("Please enter a Product Name."));
        click("dialogOkButton");
        // After either refusal no editor opens, so no half-made product is left to be cancelled.
        QVERIFY(!popup()->property("visible").toBool());
        removeProduct(id);
        root()->setProperty("timerIdleRunning", false);
        leaveProductSetup();
    }

    // The name lines of the editor, tested as full names before they are
    // taken. The library holds the shipped products (among them "Dark
    // Roast") and a product "Dark"; the product edited is "Decaf" (one line)
    // or "Dark Roast" (its own name).
    void nameRules_data()
    {
        QTest::addColumn<bool>("withDark");      // the library also holds a product "Dark"
        // Ids and names differ here: the shipped product with the id "Dark" is called "Dark
        // Roast", while the extra product named "Dark" gets a generated id and is written as "new
        // Dark" in the rows.
        QTest::addColumn<QString>("productId");  // "new Dark": that product
        QTest::addColumn<QString>("line2First"); // entered on line 2 first ("-": nothing)
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("blank line 1") << false << "Decaf" << "-" << 1 << "" << "Blank Product Name";
        QTest::newRow("spaces only") << false << "Decaf" << "-" << 1 << "   " << "Blank Product Name";
        QTest::newRow("blank line 1 with line 2") << false << "Decaf" << "Roast" << 1 << "" << "Blank Product Name";
        QTest::newRow("full name taken") << false << "Decaf" << "-" << 1 << "Medium Roast" << "Duplicate Product Name";
        QTest::newRow("Dark + Roast against Dark Roast") << false << "Decaf" << "Roast" << 1 << "Dark" << "Duplicate Product Name";
        // "Dark Blend" as a whole is free, yet the entry is refused because a product named just
        // "Dark" exists. The next row makes the same entry without that product and is accepted.
        QTest::newRow("Dark + Blend against Dark") << true << "Decaf" << "Blend" << 1 << "Dark" << "Duplicate Product Name";
        QTest::newRow("Dark + Blend, no Dark") << false << "Decaf" << "Blend" << 1 << "Dark" << "";
        // The clash can also come from the second line: "Dark" followed by "Roast" gives the
        // shipped name.
        QTest::newRow("line 2 makes a taken name") << true << "new Dark" << "-" << 2 << "Roast" << "Duplicate Product Name";
        QTest::newRow("own one-line name") << false << "Decaf" << "-" << 1 << "Decaf" << "";
        // Entering a product's own first line again is no clash, even though another product has
        // exactly that text as its full name.
        QTest::newRow("own line 1 of a two-line name") << true << "Dark" << "-" << 1 << "Dark" << "";
        QTest::newRow("own line 2") << false << "Dark" << "-" << 2 << "Roast" << "";
        QTest::newRow("new name") << false << "Decaf" << "Blend" << 1 << "Kona" << "";
    }
    void nameRules()
    {
        QFETCH(bool, withDark);
        QFETCH(QString, productId);
        QFETCH(QString, line2First);
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QString dark;
        if (withDark) {
            // Created through the controller, so no editor opens and the test can go on to open
            // the one it wants.
            ProductController.newProduct("Dark");
            dark = ProductController.productIdFromName("Dark");
            QVERIFY(!dark.isEmpty());
        }
        if (productId == "new Dark")
            productId = dark;
        enterProductSetup();
        openEditorOn(productId);
        Product_c *product = ProductController.currentProduct();
        // The values in the working file before any entry. They are compared again at the end,
        // after both accepted and refused entries.
        const QString working1 = readIni(productTexts(), productId + "/General/Name").toString();
        const QString working2 = readIni(productTexts(), productId + "/General/Name2").toString();
        if (line2First != "-") {
            click("productNameLine2Field");
            type(line2First);
            QCOMPARE(dialogTitle(), QString());
            QCOMPARE(product->nameLine2(), line2First);
        }
        const QString line1 = product->nameLine1();
        const QString line2 = product->nameLine2();
        click(line == 1 ? "productNameLine1Field" : "productNameLine2Field");
        QCOMPARE(keyboard()->property("maximumCharLength").toInt(), 20);
        type(text);
        QCOMPARE(dialogTitle(), refusal);
        if (refusal.isEmpty()) {
            QCOMPARE(line == 1 ? product->nameLine1() : product->nameLine2(), text);
            // An accepted entry is written to the scratch file right away, long before OK is
            // touched.
            QCOMPARE(readIni(productTextsScratch(), productId + (line == 1 ? "/General/Name" : "/General/Name2")).toString(), text);
        } else {
            QCOMPARE(product->nameLine1(), line1);
            QCOMPARE(product->nameLine2(), line2);
            // The keyboard is up again with the refused text.
            QVERIFY(keyboard()->property("visible").toBool());
            QCOMPARE(keyboard()->property("text").toString(), text);
            click("dialogOkButton");
            QMetaObject::invokeMethod(keyboard(), "hide");
        }
        // Nothing reached the working file before a save.
        QCOMPARE(readIni(productTexts(), productId + "/General/Name").toString(), working1);
        QCOMPARE(readIni(productTexts(), productId + "/General/Name2").toString(), working2);
        // The entries are dropped before the popup is closed, so the scratch data matches the
        // working files again for the next row.
        ProductController.discardModified();
        QMetaObject::invokeMethod(popup(), "closePopup", Q_ARG(QVariant, false));
        QTRY_VERIFY(!popup()->property("visible").toBool());
        if (withDark)
            removeProduct(dark);
        root()->setProperty("timerIdleRunning", false);
        leaveProductSetup();
    }

    // Delete: refused for a product a recipe uses and for a shipped default;
    // confirmed for one of the operator's own.
    void deleteRules()
    {
        // The "Decaf" recipe brews "Medium": the "Decaf" product is unused.
        Recipe_c *decafRecipe = RecipeController.recipeFromId("Decaf");
        QVERIFY(decafRecipe);
        decafRecipe->setProductIdRef("Medium");
        RecipeController.saveModified();
        QCOMPARE(readIni(recipes(), "Decaf/General/Product").toString(), QString("Medium"));
        // The comma operator runs newProduct first and then yields the id, which lets the id be a
        // constant.
        const QString own = (ProductController.newProduct("Mocha Java"), ProductController.productIdFromName("Mocha Java"));
        enterProductSetup();
        const QStringList before = productGroups();

        deleteRow(rowOf("Medium"));
        QCOMPARE(dialogTitle(), QString("Product in Use"));
        QCOMPARE(dialog()->property("message").toString(), QString("This Product is being used by a Recipe and can not be deleted."));
        QCOMPARE(dialog()->property("titleBarColor"), QVariant(QColor("red")));
        click("dialogOkButton");

        // With the recipe moved to "Medium", the product "Decaf" is no longer in use, so the
        // refusal now comes from the rule for shipped products. Otherwise the "Product in Use"
        // message would appear first and hide that rule.
        deleteRow(rowOf("Decaf"));
        QCOMPARE(dialogTitle(), QString("Default Product"));
        QCOMPARE(dialog()->property("message").toString(), QString("This is a default supplied product and can not be deleted."));
        click("dialogOkButton");
        QCOMPARE(productGroups(), before);

        deleteRow(rowOf(own));
        // The title really ends in a space, and the comparison is exact.
        QCOMPARE(dialogTitle(), QString("Delete Product "));
        QCOMPARE(dialog()->property("message").toString(), QString("Are you sure you want to delete Product: 'Mocha Java' ?"));
        click("dialogCancelButton"); // No
        QCOMPARE(productGroups(), before);
        deleteRow(rowOf(own));
        click("dialogOkButton"); // Yes
        QCOMPARE(rowOf(own), -1);
        QVERIFY(!productGroups().contains(own));
        QCOMPARE(productGroups().size(), before.size() - 1);
        // Rows count from zero. With five products before the deletion the last row was 4, and it
        // must be gone now.
        QVERIFY(!shown(QStringLiteral("productRow_%1").arg(before.size() - 1)));
        leaveProductSetup();
        // The record is fetched again instead of using the earlier pointer, which may be out of
        // date after the work on the screens. The link to "Decaf" is then restored for the tests
        // that follow.
        decafRecipe = RecipeController.recipeFromId("Decaf");
        decafRecipe->setProductIdRef("Decaf");
        RecipeController.saveModified();
    }

    // Reset puts the shipped products and then the shipped recipes back.
    void resetRestoresProductsAndRecipes()
    {
        // Three changes are made for the reset to undo: a recipe pointing to another product, an
        // additional product and a changed description. They are saved, so they are in the working
        // files and not just pending edits.
        RecipeController.recipeFromId("Decaf")->setProductIdRef("Medium");
        RecipeController.saveModified();
        ProductController.newProduct("Mocha Java");
        const QString own = ProductController.productIdFromName("Mocha Java");
        ProductController.productFromId("Dark")->setDescription("Changed");
        ProductController.saveModified();
        QCOMPARE(readIni(productTexts(), "Dark/General/Description").toString(), QString("Changed"));
        enterProductSetup();
        click("editStripReset");
        QCOMPARE(dialogTitle(), QString("Reset Products"));
        // Answering No must leave the added product in the store.
        click("dialogCancelButton");
        QVERIFY(productGroups().contains(own));
        click("editStripReset");
        click("dialogOkButton");
        // The added product is gone and the four shipped ones are back, in whatever order the file
        // has them.
        QCOMPARE(setOf(productGroups()), (QSet<QString>{"Medium", "Dark", "Decaf", "HotWater"}));
        QCOMPARE(readIni(productTexts(), "Dark/General/Description").toString(), QString("Bold and full-bodied"));
        // The recipe link is back as well, first in the file and below in the loaded record, so
        // the recipes were reloaded after their files were replaced.
        QCOMPARE(readIni(recipes(), "Decaf/General/Product").toString(), QString("Decaf"));
        QCOMPARE(ProductController.productList().size(), 4);
        QCOMPARE(RecipeController.recipeFromId("Decaf")->productIdRef(), QString("Decaf"));
        // The list on the open screen has to follow the reset without leaving and entering again.
        QCOMPARE(item("productList")->property("count").toInt(), 4);
        leaveProductSetup();
    }

    // Shipped products without their store: the reset by touch changes
    // nothing and the screen says why, in each language.
    void resetWithoutShippedStoreSaysWhy_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("start"); // the message's first words
        QTest::newRow("English") << "en_US" << "Reset Failed" << "The shipped default products or recipes";
        QTest::newRow("Spanish") << "es_US" << "Restablecimiento fallido" << "Faltan los productos o las recetas";
        QTest::newRow("French") << "fr_CA" << "Échec de la réinitialisation" << "Les produits ou les recettes par défaut";
    }
    void resetWithoutShippedStoreSaysWhy()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, start);
        const QString shipped = AppPaths.productsIniDefault() + "products_default.ini";
        const QString aside = shipped + ".aside";
        // The shipped store is renamed, not deleted, because later tests need it. It has to be
        // moved back before the test ends.
        QVERIFY(QFile::rename(shipped, aside));
        const QStringList before = productGroups();
        setLanguage(language);
        enterProductSetup();
        click("editStripReset");
        // The first dialog is the usual question. The failure shows up after the Yes, in a second
        // dialog whose title the next line waits for.
        click("dialogOkButton");
        QTRY_COMPARE(dialogTitle(), title);
        QVERIFY2(dialog()->property("message").toString().startsWith(start), qPrintable(dialog()->property("message").toString()));
        click("dialogOkButton");
        // An exact comparison including the order, since a refused reset must leave the store as
        // it was.
        QCOMPARE(productGroups(), before);
        QVERIFY(QFile::rename(aside, shipped));
        leaveProductSetup();
    }

    // The product type of a product that a recipe uses stays as it is.
    void productTypeLock()
    {
        enterProductSetup();
        openEditorOn("Medium");
        QObject *combo = item("productTypeCombo");
        QCOMPARE(combo->property("selectedIndex").toInt(), 0);
        QVERIFY(shown("productImageButton"));
        // The choice is made by calling the combo's own function instead of touching an entry in
        // its list.
        QMetaObject::invokeMethod(combo, "select", Q_ARG(QVariant, 1));
        QCOMPARE(dialogTitle(), QString("Product in Use by a Recipe"));
        QCOMPARE(dialog()->property("message").toString(),
                 QString("While the Product is being used by a Recipe the Product Type can not be changed."));
        // The combo has to jump back to coffee; if it stayed on the refused entry, the screen
        // would show a type the product does not have.
        QCOMPARE(combo->property("selectedIndex").toInt(), 0);
        QCOMPARE(ProductController.currentProduct()->category(), Product_c::CATEGORY_COFFEE);
        // A refused choice leaves no pending change, so the Cancel below closes the editor without
        // a question.
        QVERIFY(!ProductController.getModified());
        click("dialogOkButton");
        click("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());

        // An unused product changes its type; roast and decaf stay hidden.
        const QString id = addProduct("Kona");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QVERIFY(!shown("roastProfileCombo"));
        QVERIFY(!shown("decafCheck"));
        combo = item("productTypeCombo");
        QMetaObject::invokeMethod(combo, "select", Q_ARG(QVariant, 1));
        QCOMPARE(dialogTitle(), QString());
        QCOMPARE(ProductController.currentProduct()->category(), Product_c::CATEGORY_HOT_WATER);
        // Until OK is touched, scratch and working file differ: the new type is in the scratch
        // file and the old one still in the store.
        QCOMPARE(readIni(productsScratch(), id + "/General/Category").toString(), QString("CATEGORY_HOT_WATER"));
        QCOMPARE(readIni(products(), id + "/General/Category").toString(), QString("CATEGORY_COFFEE"));
        // The button disappears as soon as the type changes, not after the save, because hot water
        // has nothing to grind.
        QVERIFY(!shown("grinderCalibrationButton"));
        click("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QCOMPARE(readIni(products(), id + "/General/Category").toString(), QString("CATEGORY_HOT_WATER"));
        removeProduct(id);
        root()->setProperty("timerIdleRunning", false);
        leaveProductSetup();
    }

    // Cancel with unsaved changes asks: No keeps them and the editor, Yes
    // drops them and closes it. OK saves.
    void unsavedChanges()
    {
        enterProductSetup();
        openEditorOn("Dark");
        click("productDescriptionField");
        // Descriptions may be longer than the name lines, 35 characters against 20, and use the
        // large text box.
        QCOMPARE(keyboard()->property("maximumCharLength").toInt(), 35);
        QVERIFY(keyboard()->property("largeTextBox").toBool());
        type("Smoky and rich");
        QVERIFY(ProductController.getModified());
        QCOMPARE(readIni(productTextsScratch(), "Dark/General/Description").toString(), QString("Smoky and rich"));
        click("popupCancelButton");
        QCOMPARE(dialogTitle(), QString("Unsaved Changes"));
        QCOMPARE(dialog()->property("message").toString(), QString("Are you sure you want to cancel your changes?"));
        QVERIFY(!shown("popupOkButton")); // the popup's buttons make way
        click("dialogCancelButton"); // No
        QVERIFY(popup()->property("visible").toBool());
        QVERIFY(shown("popupOkButton"));
        // After No the edit has to survive completely: still pending in the controller and still
        // visible in the field.
        QVERIFY(ProductController.getModified());
        QCOMPARE(item("productDescriptionValue")->property("text").toString(), QString("Smoky and rich"));
        click("popupCancelButton");
        click("dialogOkButton"); // Yes
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(!ProductController.getModified());
        // Dropping the edit is checked in three places: the scratch file is back to the old text,
        // the working file was not touched, and the loaded record shows the old text again.
        QCOMPARE(readIni(productTextsScratch(), "Dark/General/Description").toString(), QString("Bold and full-bodied"));
        QCOMPARE(readIni(productTexts(), "Dark/General/Description").toString(), QString("Bold and full-bodied"));
        QCOMPARE(ProductController.productFromId("Dark")->description(), QString("Bold and full-bodied"));

        openEditorOn("Dark");
        click("productDescription2Field");
        type("Roasted long");
        // The second pass takes the other way out: OK stores the edit without asking and leaves
        // nothing pending.
        click("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(!ProductController.getModified());
        QCOMPARE(readIni(productTexts(), "Dark/General/Description2").toString(), QString("Roasted long"));
        root()->setProperty("timerIdleRunning", false);
        leaveProductSetup();
    }

    // "Grinder Calibration" is for coffee products; with unsaved changes
    // "Values Modified" comes first, and Save or Cancel both lead on to the
    // calibration in the nested popup.
    void grinderCalibrationEntry_data()
    {
        // The rows build on each other: the Save row ends by emptying the second description line
        // of "Dark", and the Cancel row expects to find it empty after discarding.
        QTest::addColumn<bool>("save");
        QTest::newRow("Save") << true;
        QTest::newRow("Cancel discards") << false;
    }
    void grinderCalibrationEntry()
    {
        QFETCH(bool, save);
        enterProductSetup();
        openEditorOn("HotWater");
        QVERIFY(!shown("grinderCalibrationButton"));
        click("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        openEditorOn("Dark");
        // The calibration page stands in for the real one here.
        editor()->setProperty("calibrationPage", "qrc:/productfixtures/CalibrationStandIn.qml");
        // This edit is what makes the question appear. The same button opens the calibration
        // directly further down, when nothing is pending.
        click("productDescription2Field");
        type("Before calibration");
        click("grinderCalibrationButton");
        QCOMPARE(dialogTitle(), QString("Values Modified"));
        QCOMPARE(dialog()->property("titleBarColor"), QVariant(QColor("yellow")));
        // The calibration must wait for the answer, so that it does not start on top of edits that
        // are neither saved nor dropped.
        QVERIFY(!nested()->property("visible").toBool());
        click(save ? "dialogOkButton" : "dialogCancelButton");
        QTRY_VERIFY(nested()->property("visible").toBool());
        QCOMPARE(nested()->property("title").toString(), QString("Product Grinder Calibration"));
        QCOMPARE(nested()->property("contentItem").value<QObject *>()->objectName(), QString("calibrationStandIn"));
        // A calibration can take a while, so the nested popup must not close by itself.
        QVERIFY(!nested()->property("timeoutActive").toBool());
        // Whichever answer was given, the calibration starts without pending changes. The file
        // tells the two apart: the new text after Save, an empty line after Cancel.
        QVERIFY(!ProductController.getModified());
        QCOMPARE(readIni(productTexts(), "Dark/General/Description2").toString(), save ? QString("Before calibration") : QString());
        QMetaObject::invokeMethod(nested(), "closePopup", Q_ARG(QVariant, false));
        // Closing the nested popup brings the editor's own buttons back, which are hidden while it
        // is open.
        QVERIFY(shown("popupOkButton"));
        // Without changes the calibration opens at once.
        click("grinderCalibrationButton");
        QCOMPARE(dialogTitle(), QString());
        QTRY_VERIFY(nested()->property("visible").toBool());
        QMetaObject::invokeMethod(nested(), "closePopup", Q_ARG(QVariant, false));
        click("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        ProductController.productFromId("Dark")->setDescription2(QString());
        ProductController.saveModified();
        root()->setProperty("timerIdleRunning", false);
        leaveProductSetup();
    }

    // The calibration page itself, reached by touch from a coffee product's
    // editor in every language, rendered, and left by its Cancel. With the
    // shipped limits its number pad refuses 0 and takes an average weight of
    // 31.5 g: 10.5 g/s for the left grinder, dropped again by the Cancel.
    void grinderCalibrationPage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("limits");
        QTest::addColumn<QString>("rate");
        // Expected texts are literal, including the number format: English and Spanish use a
        // decimal point, French a comma, in the limits as well as in the rate.
        QTest::newRow("en_US") << "en_US" << "Product Grinder Calibration" << "Average Coffee Weight" << QString::fromUtf8("0.1 – 99.9")
                               << "Calculated Grind Rate: ~ 10.5 grams/second";
        QTest::newRow("es_US") << "es_US" << QString::fromUtf8("Calibración del molino para el producto")
                               << QString::fromUtf8("Peso promedio del café") << QString::fromUtf8("0.1 – 99.9")
                               << "Tasa de molienda calculada: ~ 10.5 gramos/segundo";
        QTest::newRow("fr_CA") << "fr_CA" << "Calibrage du moulin pour le produit" << QString::fromUtf8("Poids moyen du café")
                               << QString::fromUtf8("0,1 – 99,9") << QString::fromUtf8("Débit de mouture calculé : ~ 10,5 grammes/seconde");
    }
    void grinderCalibrationPage()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, weight);
        QFETCH(QString, limits);
        QFETCH(QString, rate);
        const QString rateKey = "Dark/General/GrindRate/Left";
        // Taken from the scratch file, where the calibration writes. The stored value is compared
        // with the same number at the end, to show that Cancel undid the entry in both files.
        const double rateBefore = readIni(productsScratch(), rateKey).toDouble();
        QCOMPARE(rateBefore, 1.7); // the shipped rate
        setLanguage(language);
        enterProductSetup();
        openEditorOn("Dark");
        click("grinderCalibrationButton");
        QTRY_VERIFY(nested()->property("visible").toBool());
        QCOMPARE(nested()->property("title").toString(), title);
        QCOMPARE(nested()->property("contentItem").value<QObject *>()->objectName(), QString("uiEditProduct_GrinderCal"));
        const QStringList texts = RootWindowFixture::visibleTexts(qobject_cast<QQuickItem *>(nested()));
        QVERIFY2(texts.contains(weight), qPrintable(texts.join(" | ")));
        render("grindercal_" + language);
        // The editor's title whole above the nested title bar, nothing cut.
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));

        click("grinderCalAverageWeight");
        QObject *pad = root()->findChild<QObject *>("myNumberPad");
        QVERIFY(pad->property("visible").toBool());
        const QStringList padTexts = RootWindowFixture::visibleTexts(qobject_cast<QQuickItem *>(pad));
        QVERIFY2(padTexts.contains(limits), qPrintable(padTexts.join(" | ")));
        // Zero lies below the lower limit of 0.1, so Enter stays disabled. The digit is deleted
        // again before the valid weight is typed.
        click("numberPadKey_0");
        QVERIFY(!item("numberPadEnter")->isEnabled());
        click("numberPadKey_del");
        // These keys enter 31.5. The decimal key has the same name in each language, although
        // French shows a comma for it.
        for (const char *key : {"3", "1", "dp", "5"})
            click(QStringLiteral("numberPadKey_") + QLatin1String(key));
        QVERIFY(item("numberPadEnter")->isEnabled());
        click("numberPadEnter");
        QVERIFY(!pad->property("visible").toBool());
        // The weight of 31.5 g divided by 10.5 g/s corresponds to 3 seconds of grinding. The
        // result is in the scratch file as soon as the pad closes, without a save.
        QCOMPARE(readIni(productsScratch(), rateKey).toDouble(), 10.5);
        QCOMPARE(item("grinderCalRate")->property("text").toString(), rate);

        clickIn(nested(), "popupCancelButton");
        QVERIFY(dialog()->property("visible").toBool()); // unsaved changes: Yes drops them
        click("dialogOkButton");
        QTRY_VERIFY(!nested()->property("visible").toBool());
        // The Yes has to put the scratch file back too; otherwise a later save in the editor would
        // store the dropped rate.
        QCOMPARE(readIni(productsScratch(), rateKey).toDouble(), rateBefore);
        QCOMPARE(readIni(products(), rateKey).toDouble(), rateBefore);
        QVERIFY(popup()->property("visible").toBool()); // back in the editor
        click("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        root()->setProperty("timerIdleRunning", false);
        leaveProductSetup();
    }

    // A product without a picture is refused by OK; the selector gives it one.
    void productImage()
    {
        enterProductSetup();
        openEditorOn("HotWater");
        // The picture is taken away through the controller, and the open editor has to show the
        // placeholder text at once.
        ProductController.currentProduct()->setImagePath(QString());
        QVERIFY(RootWindowFixture::visibleTexts(qobject_cast<QQuickItem *>(popup())).contains("[No Product Image]"));
        click("popupOkButton");
        QCOMPARE(dialogTitle(), QString("No Product Image"));
        QCOMPARE(dialog()->property("message").toString(), QString("Please select a Product Image"));
        click("dialogOkButton");
        // The refused OK keeps the editor open, so the operator can choose a picture without
        // starting again.
        QVERIFY(popup()->property("visible").toBool());
        click("productImageButton");
        QTRY_VERIFY(nested()->property("visible").toBool());
        QCOMPARE(nested()->property("title").toString(), QString("Select Image..."));
        QObject *selector = nested()->property("contentItem").value<QObject *>();
        QCOMPARE(selector->objectName(), QString("imageSelector"));
        QCOMPARE(selector->property("imageWidth").toInt(), 100);
        QCOMPARE(selector->property("pathPrefix").toString(), AppPaths.contentImagesProductsWorkingUrl());
        // The selector offers the same four pictures that were drawn in initTestCase.
        QCOMPARE(selector->property("model").value<QObject *>()->property("count").toInt(), 4);
        // Cells count from zero, so cell 3 is the fourth picture of the list and matches index 3
        // here.
        const QString chosen = ProductController.productImages().at(3);
        click("imageCell_3");
        // The touch only marks the picture inside the selector. The product receives it when the
        // nested popup is closed with OK, and the file when the editor is.
        QCOMPARE(selector->property("imageToSave").toString(), chosen);
        render("imageselector");
        // The editor's buttons make way for the nested popup.
        QVERIFY(!find(qobject_cast<QQuickItem *>(popup()), "popupOkButton"));
        clickIn(nested(), "popupOkButton");
        QTRY_VERIFY(!nested()->property("visible").toBool());
        QCOMPARE(ProductController.currentProduct()->imagePath(), chosen);
        click("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QCOMPARE(readIni(productTexts(), "HotWater/General/Graphic").toString(), chosen);
        // Puts the shipped picture back whichever one was chosen, so later screens show the
        // product as delivered.
        ProductController.productFromId("HotWater")->setImagePath("HotWater.png");
        ProductController.saveModified();
        root()->setProperty("timerIdleRunning", false);
        leaveProductSetup();
    }

    // One product in a list (the hopper lists use it): its picture or
    // "[No Product Image]", its name when asked, the border of the current
    // item and of a disabled one, and disabled items hidden when asked.
    void productDelegate_data()
    {
        QTest::addColumn<bool>("hideIfDisabled");
        QTest::newRow("disabled shown") << false;
        QTest::newRow("disabled hidden") << true;
    }
    void productDelegate()
    {
        QFETCH(bool, hideIfDisabled);
        QQmlComponent component(view->engine());
        // The first list uses hand-made entries for the special cases: a normal item, one without
        // a picture and a disabled one. The second list shows the loaded products, so the delegate
        // is also tested on real records. The high z value places the rectangle above the screen
        // underneath.
        component.setData(QByteArray("import QtQuick 2.12\nimport \"Components\"\n"
                                     "Rectangle { objectName: \"delegateCheck\"; width: 1280; height: 800; color: \"white\"; z: 50\n"
                                     "  property alias hide: list.hide\n"
                                     "  ListView { id: list; objectName: \"delegateList\"; property bool hide: false\n"
                                     "    x: 40; y: 40; width: 1200; height: 260; orientation: ListView.Horizontal; spacing: 20\n"
                                     "    model: [ { name: \"Kona\", imagePath: \"Coffee_Dark.png\", enabled: true },\n"
                                     "             { name: \"Plain\", imagePath: \"\", enabled: true },\n"
                                     "             { name: \"Switched Off\", imagePath: \"HotWater.png\", enabled: false } ]\n"
                                     "    delegate: ProductDelegate { showProductName: true; scaleItems: false; hideIfDisabled: list.hide } }\n"
                                     "  ListView { objectName: \"recordList\"; x: 40; y: 400; width: 1200; height: 260; orientation: ListView.Horizontal\n"
                                     "    spacing: 20; model: ProductController.productModel\n"
                                     "    delegate: ProductDelegate { showProductName: true; showHighlight: false } } }\n"),
                          QUrl("qrc:/qml/ProductDelegateCheck.qml"));
        // Created in the window's root context so that names such as ProductController can be
        // resolved in the text above. The scoped pointer removes the rectangle at the end of the
        // row.
        QScopedPointer<QObject> object(component.create(view->rootContext()));
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *check = qobject_cast<QQuickItem *>(object.data());
        // An item made by a component has no visual parent yet and would not be drawn; this
        // attaches it to the window.
        check->setParentItem(view->contentItem());
        check->setProperty("hide", hideIfDisabled);
        QTest::qWait(100);
        const QStringList texts = RootWindowFixture::visibleTexts(check);
        QVERIFY(texts.contains("Kona"));
        QVERIFY(texts.contains("Plain"));
        // Just "Plain" may show the placeholder. The count covers both lists, so it also requires
        // each loaded product to have a picture.
        QCOMPARE(texts.count("[No Product Image]"), 1);
        QCOMPARE(texts.contains("Switched Off"), !hideIfDisabled);
        for (const Product_c *p : ProductController.productList())
            QVERIFY2(texts.contains(p->name()), qPrintable(p->name()));
        const QImage image = render(hideIfDisabled ? "delegate_hidden" : "delegate");
        QList<QQuickItem *> delegates;
        QQuickItem *list = find(check, "delegateList");
        QVERIFY(list);
        // The content item of a list view can hold other children than the delegates, so they are
        // picked by object name.
        for (QQuickItem *d : list->property("contentItem").value<QQuickItem *>()->childItems())
            if (d->objectName() == "productDelegate")
                delegates << d;
        // Three delegates exist in both rows: a disabled item that is to be hidden becomes
        // invisible but is still created.
        QCOMPARE(delegates.size(), 3);
        // The order of child items need not be the order on the screen, so they are sorted from
        // left to right before being addressed by position.
        std::sort(delegates.begin(), delegates.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
        auto edge = [&](QQuickItem *d) { return image.pixelColor(d->mapToScene(QPointF(d->width() / 2, 1)).toPoint()); };
        QCOMPARE(edge(delegates.at(0)), QColor("blue"));       // current: the highlight
        QCOMPARE(edge(delegates.at(1)), QColor("grey"));       // others: the border colour
        QCOMPARE(delegates.at(2)->isVisible(), !hideIfDisabled);
    }

    // The screen saves and drops the hopper assignment and the products
    // together, asking when the operator leaves with changes.
    void hostSaveAndDiscard_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("Save") << true;
        QTest::newRow("Cancel discards") << false;
    }
    void hostSaveAndDiscard()
    {
        QFETCH(bool, save);
        enterProductSetup();
        // Disabled on arrival: without changes there is nothing to save. It becomes enabled below
        // once either controller has changes.
        QVERIFY(!item("bSave")->isEnabled());
        const bool enabled = HopperManager.enabledGet(true, HopperManager_c::POSITION_RIGHT);
        const QString hopperKey = "CoffeeRight/Enabled";
        const QString storedBefore = readIni(hoppers(), hopperKey).toString();
        // The opposite of the present value is set, so there is a real change whatever the hopper
        // was before.
        HopperManager.enabledSet(true, HopperManager_c::POSITION_RIGHT, !enabled);
        ProductController.productFromId("Decaf")->setDescription2("Swiss water");
        QTRY_VERIFY(item("bSave")->isEnabled());
        // The hopper change is still held back; the file must not change before the operator
        // answers.
        QCOMPARE(readIni(hoppers(), hopperKey).toString(), storedBefore);
        click("screenBackArrow");
        QCOMPARE(dialogTitle(), QString("Values Modified"));
        QCOMPARE(dialog()->property("message").toString(), QString("Would you like to Save your changes?"));
        click(save ? "dialogOkButton" : "dialogCancelButton");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        // Both answers lead out of the screen, and neither may leave pending changes in one of the
        // two controllers.
        QVERIFY(!HopperManager.modified());
        QVERIFY(!ProductController.getModified());
        QCOMPARE(HopperManager.enabledGet(true, HopperManager_c::POSITION_RIGHT), save ? !enabled : enabled);
        // The file stores the flag as text, so the expected value is spelled "true" or "false".
        // After a discard it has to be the text read at the start.
        QCOMPARE(readIni(hoppers(), hopperKey).toString(), save ? QString(!enabled ? "true" : "false") : storedBefore);
        QCOMPARE(readIni(productTexts(), "Decaf/General/Description2").toString(), save ? QString("Swiss water") : QString());
        // A saved row has changed the shared files, so the old hopper state and the empty
        // description line are saved back. After a discard nothing needs restoring.
        if (save) {
            HopperManager.enabledSet(true, HopperManager_c::POSITION_RIGHT, enabled);
            HopperManager.save();
            ProductController.productFromId("Decaf")->setDescription2(QString());
            ProductController.saveModified();
        }
        // The footer's Save does the same without leaving.
        enterProductSetup();
        ProductController.productFromId("Decaf")->setDescription2("Swiss water");
        QTRY_VERIFY(item("bSave")->isEnabled());
        // The button stores the edit at once and without a question, and the screen stays open;
        // leaving it below then raises no dialog.
        click("bSave");
        QVERIFY(!ProductController.getModified());
        QCOMPARE(readIni(productTexts(), "Decaf/General/Description2").toString(), QString("Swiss water"));
        ProductController.productFromId("Decaf")->setDescription2(QString());
        ProductController.saveModified();
        leaveProductSetup();
    }

    // The bean-hopper tab: reached and left by touch in every language;
    // a tab change with changes asks first, and Cancel drops them.
    void hopperTab_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tabName");
        QTest::newRow("en_US") << "en_US" << "Bean Hoppers\n(Where is the Coffee?)";
        QTest::newRow("es_US") << "es_US" << QString::fromUtf8("Tolvas de granos\n(¿Dónde está el café?)");
        QTest::newRow("fr_CA") << "fr_CA" << QString::fromUtf8("Trémies à grains\n(Où est le café?)");
    }
    void hopperTab()
    {
        QFETCH(QString, language);
        QFETCH(QString, tabName);
        // The test reports itself as skipped when the hopper page is not among the resources, so
        // the rest of the run does not depend on it.
        if (!QFile::exists(":/qml/uiProductSetup_Hopper.qml"))
            QSKIP("the bean-hopper page is not part of the program yet");
        setLanguage(language);
        enterProductSetup();
        QVERIFY(RootWindowFixture::visibleTexts(screen()).contains(tabName));
        click("productSetupTab_1");
        QVERIFY(find(screen(), "uiProductSetup_Hopper"));
        // The strip with New and Reset belongs to the product list, so it has to go when the
        // hopper tab is in front.
        QVERIFY(!shown("editStrip"));
        QVERIFY(!page());
        render("hoppers_" + language);
        const bool enabled = HopperManager.enabledGet(true, HopperManager_c::POSITION_LEFT);
        const QString stored = readIni(hoppers(), "CoffeeLeft/Enabled").toString();
        HopperManager.enabledSet(true, HopperManager_c::POSITION_LEFT, !enabled);
        click("productSetupTab_0");
        // The translated title is looked up in the context of the main setup page, because that
        // page asks the question, not the hopper tab.
        QCOMPARE(dialogTitle(), QCoreApplication::translate("uiProductSetup_Main", "Values Modified"));
        click("dialogCancelButton");
        // Cancel drops the changes but not the tab change: the library page is in front
        // afterwards. The hopper is back to its old state in memory, and its file was not written.
        QVERIFY(page());
        QVERIFY(!HopperManager.modified());
        QCOMPARE(HopperManager.enabledGet(true, HopperManager_c::POSITION_LEFT), enabled);
        QCOMPARE(readIni(hoppers(), "CoffeeLeft/Enabled").toString(), stored);
        leaveProductSetup();
    }

    // Without the access to add and delete, the strip offers neither and the
    // Delete buttons are shown dimmed; hidden disabled items hide them.
    void accessRules()
    {
        // The level is set before the screen is entered, and the screen is left and entered again
        // for the technician, so both cases start from a freshly opened page.
        Password.setAccessLevel(Password_c::CUSTOMER);
        enterProductSetup();
        QVERIFY(!shown("editStripNew"));
        QVERIFY(!shown("editStripReset"));
        QVERIFY(!item("productDelete_0")->isEnabled());
        // Disabled buttons are dimmed by default. With this property set they disappear instead,
        // without the page being opened again.
        screen()->setProperty("hideDisabledItems", true);
        QVERIFY(!shown("productDelete_0"));
        leaveProductSetup();
        Password.setAccessLevel(Password_c::TECHNICIAN);
        enterProductSetup();
        QVERIFY(shown("editStripNew"));
        QVERIFY(item("productDelete_0")->isEnabled());
        // The label and the name are separated by two spaces, and the comparison is exact.
        QCOMPARE(item("editStripSelected")->property("text").toString(),
                 "Selected Product:  " + ProductController.currentProduct()->name());
        leaveProductSetup();
    }
};

DU_TEST_KEYBOARD_MAIN(TestProductScreens)
#include "tst_productscreens.moc"
