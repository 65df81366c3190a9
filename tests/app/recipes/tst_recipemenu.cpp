// The ordering menu of the recipe library over fixture stores: "menu.json",
// "menuOptions.json" and the recipe files read back with Python's json, the
// copied branding and recipe images, and the QR images made by the real QR
// image tool (through a QR worker's cached run) and read back with zbarimg;
// a hanging tool is run once per text.
#include "AppPaths.h"
#include "ControlBoard.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "PlatformRoot.h"
#include "ProductController.h"
#include "QRCodeWorker.h"
#include "QrTool.h"
#include "RecipeController.h"
#include "RecipeFixtures.h"
#include "TestRoot.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

using namespace RecipeFixtures;

namespace {

// A JSON file as Python's json reads it, flattened: "menu.0.sizes.1.price" -> its JSON text.
QMap<QString, QString> pythonJson(const QString &path)
{
    // Runs the file through python3, so the menu is judged by a JSON reader other than the one
    // that wrote it. The result is an ordinary map that the checks look up by path.
    QProcess p;
    // An object prints its path with "#keys=" and its names in file order, a list prints "#len="
    // and then its items by index, and anything else prints "path=value". The root's path is
    // empty, so its own names are found under "#keys" alone.
    p.start("python3", {"-c",
                        "import json,sys\n"
                        "def walk(p,v):\n"
                        "  if isinstance(v,dict):\n"
                        "    print(p+'#keys='+','.join(v.keys()))\n"
                        "    for k in v: walk(p+'.'+k if p else k, v[k])\n"
                        "  elif isinstance(v,list):\n"
                        "    print(p+'#len='+str(len(v)))\n"
                        "    for i,x in enumerate(v): walk(p+'.'+str(i), x)\n"
                        "  else: print(p+'='+json.dumps(v))\n"
                        "walk('', json.load(open(sys.argv[1],encoding='utf-8')))\n",
                        path});
    p.waitForFinished(30000);
    QMap<QString, QString> out;
    // When Python rejects or cannot open the file, the map stays empty. Each lookup then gives a
    // null string, which fails against the non-empty text a check expects.
    if (p.exitCode() != 0)
        return out;
    // Splitting on line ends is enough because json.dumps writes a line break inside a string as
    // backslash and n, so one value stays on one line: the two-part description comes out as
    // "About R\nMore" with the escape still in it.
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', QString::SkipEmptyParts)) {
        // The first '=' ends the path, so a value may hold further ones.
        const int eq = line.indexOf('=');
        out.insert(line.left(eq), line.mid(eq + 1));
    }
    return out;
}

QString toolPath() { return PlatformRoot::path(QRCodeWorker_c::toolProgram()); }
QString runsLog() { return PlatformRoot::path(QStringLiteral("/tmp/qr-runs.log")); }

// A stand-in tool that notes each text and hangs.
void installHangingTool()
{
    // Takes the place of the real tool that init() has put at the same path, so it must be called
    // after init() and before the export under test.
    QDir().mkpath(QFileInfo(toolPath()).absolutePath());
    QFile::remove(toolPath());
    QFile script(toolPath());
    // A failed QVERIFY in a helper returns from the helper alone; the test that called it goes on,
    // although it is marked as failed.
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The fourth argument is the text to encode, and it is noted before the hang, so a run that is
    // ended early still leaves its line. With exec the sleep takes over the shell's process, so
    // ending that process ends the sleep too and leaves no child behind.
    script.write("#!/bin/sh\necho \"$4\" >> '" + runsLog().toUtf8() + "'\nexec sleep 30\n");
    script.close();
    // Without the execute right the script could not be started, and the log would stay empty.
    QFile::setPermissions(toolPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The test counts lines from the start of the file, so an older log would spoil the count. The
    // folder is made next because the shell's ">>" creates a file but not its folder.
    QFile::remove(runsLog());
    QDir().mkpath(QFileInfo(runsLog()).absolutePath());
}

// One recipe as a test row describes it; writeLibrary() turns it into ini keys and an image file.
// The lists hold one entry per size, and they are texts so that a row can also store values that
// are not numbers, such as the price "abc".
struct Fixture {
    QString id;
    // Also the number in the recipe file's name and id: 4 leads to "Recipe_4.json" with the Id
    // "[id:4]".
    int sortIndex = 1;
    // A recipe needs this and enabledUser to appear in "menuOptions.json" and to get a recipe
    // file. With either one off it is still listed in "menu.json", with enabled false.
    bool enabled = true;
    bool enabledUser = true;
    bool bold = false;
    bool leaveRoom = false;
    // "0" stands for no barcode: the order text is then made of the recipe id and the size,
    // "[R][s0]". Another number replaces both, as in "[id:1234]".
    QStringList barcodes = {"0", "0", "0", "0", "0"};
    QStringList prices = {"1", "2", "3", "4", "5"};
    // Three sizes on and two off by default, so "menu.json" lists five sizes while the options and
    // the recipe file list three.
    QStringList available = {"true", "true", "true", "false", "false"};
};

} // namespace

// Lets a list of fixtures travel through a QtTest data column. It has to stand at global scope,
// after the struct and before the first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(QList<Fixture>)

class TestRecipeMenu : public QObject
{
    Q_OBJECT

    QRCodeWorker_c *worker = nullptr;
    // Handed out by the menuBranding service at the time of the call, so a test may still change
    // it after init() as long as it does so before createRecipeMenu().
    RecipeController_c::struct_MenuBranding branding;
    int watchdogKicks = 0;
    int orderAppRequests = 0;

    // File names are appended to this path directly, so it has to end with a slash.
    static QString menu() { return AppPaths.nvmMenuBaseGet(false); }

    // Writes the whole library as one "recipes.ini" with an image per recipe, then starts the
    // controller on it. A second call replaces the library, which secondRunReplacesFirst() relies
    // on.
    void writeLibrary(const QList<Fixture> &recipes)
    {
        QList<QPair<QString, QVariant>> v = {{"Version", 1}};
        for (const Fixture &f : recipes) {
            v << qMakePair(f.id + "/General/Name", QVariant(f.id)) << qMakePair(f.id + "/General/Name2", QVariant("Line2"));
            v << qMakePair(f.id + "/General/Description", QVariant("About " + f.id))
              << qMakePair(f.id + "/General/Description2", QVariant("More"));
            v << qMakePair(f.id + "/General/SortIndex", QVariant(f.sortIndex));
            v << qMakePair(f.id + "/General/Enabled", QVariant(f.enabled ? "true" : "false"));
            v << qMakePair(f.id + "/General/EnabledUser", QVariant(f.enabledUser ? "true" : "false"));
            // The one product that init() puts into "products.ini".
            v << qMakePair(f.id + "/General/Product", QVariant("Bean1"));
            v << qMakePair(f.id + "/General/Graphic", QVariant(f.id + ".png"));
            v << qMakePair(f.id + "/Coffee/BoldAvailable", QVariant(f.bold ? "true" : "false"));
            v << qMakePair(f.id + "/Coffee/LeaveRoomAvailable", QVariant(f.leaveRoom ? "true" : "false"));
            // Sizes count from 1 in the ini file and from 0 in the menu: Size_2 becomes sizes.1
            // with the size id "[s1]".
            for (int n = 1; n <= 5; ++n) {
                const QString size = f.id + QString("/General/Size_%1/").arg(n);
                // value() gives an empty text past the end of a list, so a fixture with fewer than
                // five entries does not stop the test here.
                v << qMakePair(size + "Available", QVariant(f.available.value(n - 1)));
                v << qMakePair(size + "BarcodeId", QVariant(f.barcodes.value(n - 1)));
                v << qMakePair(size + "Price", QVariant(f.prices.value(n - 1)));
                v << qMakePair(size + "Calorie", QVariant(QString::number(100 * n)));
                // Sizes 1 to 4 get the labels 12, 16, 20 and 24. The fifth is a word on purpose: a
                // label that is no number has to come out as sizeVolume 0.
                v << qMakePair(size + "VolumeLabel", QVariant(n == 5 ? "big" : QString::number(8 + 4 * n)));
            }
            // writeFile() takes a path below the test root, while AppPaths gives one that includes
            // it, so the root's length is cut off the front.
            TestRoot::writeFile(AppPaths.contentImagesRecipesWorkingGet(false).mid(TestRoot::root().size()) + f.id + ".png",
                                "image " + f.id.toUtf8());
        }
        writeIni(AppPaths.recipesIniWorkingGet(false) + "recipes.ini", v);
        // The controller is started after the ini file is written, so that it starts on the new
        // library and not on that of an earlier test.
        RecipeController.init(nullptr);
    }

    static QStringList files(const QString &folder)
    {
        // Hidden files are listed too, because an image such as "..s0.bmp" begins with a dot and
        // would otherwise go unseen. Folders are left out, so "QrCodes" and "RecipeImages" do not
        // show up in the listing of the menu folder.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private slots:
    void initTestCase()
    {
        Model.init();
        AppPaths.init();
        Locale.setLocaleList({"en_US"});
        Locale.setLanguageIndex(0);
        EventLog.init();
        EventManager.init();
        ControlBoard.init();
    }

    // Runs before each test and each data row, and builds the stores again from nothing. The
    // recipes themselves are missing here on purpose; each test writes its own with
    // writeLibrary().
    void init()
    {
        TestRoot::clear();
        // The default stores hold a version and nothing else, so no default recipe or product can
        // slip into the menus that are compared.
        writeIni(AppPaths.recipesIniDefault() + "recipes_default.ini", {{"Version", 1}});
        writeIni(AppPaths.productsIniDefault() + "products_default.ini", {{"Version", 1}});
        writeIni(AppPaths.calibrationsIniDefault() + "RecipeLibraryLimits_default.ini", {{"Version", 1}});
        // Both features are on for the whole library, which leaves it to each fixture's bold and
        // leaveRoom whether the extra order texts appear.
        writeIni(AppPaths.recipesIniWorkingGet(false) + "globalRecipeFeaturesConfig.ini",
                 {{"BoldAvailableToRecipes", "true"}, {"LeaveRoomAvailableToRecipes", "true"}});
        TestRoot::writeFile("/opt/Quelm/application/content/quelm/q47/images/recipes/en_US/readme.txt", "fixture");
        writeIni(AppPaths.productsIniWorkingGet(false) + "products.ini",
                 {{"Version", 1}, {"Bean1/General/Name", "Bean1"}, {"Bean1/General/Category", "CATEGORY_COFFEE"},
                  {"Bean1/General/SortIndex", 1}});
        // Started once "products.ini" is there, and before writeLibrary() starts the recipes that
        // refer to Bean1.
        ProductController.init(nullptr);
        // Installed anew each time, since the test root has just been cleared and the hanging tool
        // uses the same path.
        QVERIFY(QrTool::install(toolPath()));
        TestRoot::writeFile(AppPaths.contentImagesBackgroundsWorkingGet(false).mid(TestRoot::root().size()) + "bg.png", "bg");
        TestRoot::writeFile(AppPaths.contentImagesIconsWorkingGet(false).mid(TestRoot::root().size()) + "logo.png", "logo");
        TestRoot::writeFile(AppPaths.contentImagesCupSizesWorkingGet(false).mid(TestRoot::root().size()) + "cup1.png", "cup1");
        // Starts from a default value so that the size images switched on by cupImages() do not
        // carry over into the next test.
        branding = RecipeController_c::struct_MenuBranding();
        branding.backgroundName = "bg.png";
        // The three parts are chosen for their different lengths in hex: 0, 128 and 255 give 0, 80
        // and FF, and emptyLibrary() expects them joined unpadded as "#080FF".
        branding.themeColor = QColor(0, 128, 255);
        branding.gridRows = 2;
        branding.gridCols = 3;
        branding.logoName = "logo.png";
        branding.sloganText = "Fresh every cup";
        // A worker remembers the texts it has run, so each test gets a new one. Otherwise a text
        // met in an earlier test might not be run again, although its image went with the cleared
        // root.
        delete worker;
        worker = new QRCodeWorker_c;
        watchdogKicks = 0;
        orderAppRequests = 0;
        // Clears the hooks of the test before. The new ones reach the members through this, so
        // they see the current worker and branding at each call.
        RecipeController.services = RecipeController_c::Services();
        RecipeController.services.menuBranding = [this] { return branding; };
        RecipeController.services.menuQrImage = [this](const QString &text, const QString &path) { return worker->runTool(text, path); };
        RecipeController.services.serviceWatchDawg = [this] { ++watchdogKicks; };
        RecipeController.services.generateOrderAppCode = [this] { ++orderAppRequests; };
    }

    void cleanupTestCase()
    {
        delete worker;
        worker = nullptr;
    }

    // The pure rules of the texts.
    void valueForms_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<double>("rounded");
        QTest::newRow("3.456") << "3.456" << 3.46;
        QTest::newRow("1.994") << "1.994" << 1.99;
        QTest::newRow("abc") << "abc" << 0.0;
    }
    // The price is rounded to two decimals, up or down: 3.456 gives 3.46 and 1.994 gives 1.99. A
    // text that is no number gives 0 and not an error.
    void valueForms()
    {
        QFETCH(QString, price);
        QFETCH(double, rounded);
        QCOMPARE(RecipeController_c::menuPrice(price), rounded);
    }

    // A library with no recipe: empty menus and no recipe file.
    void emptyLibrary()
    {
        writeLibrary({});
        RecipeController.createRecipeMenu();
        // Compared byte for byte, so the spacing counts here as well, not just the content.
        QCOMPARE(fileBytes(menu() + "menuOptions.json"), QByteArray("{\"menu\":[]}"));
        const QMap<QString, QString> m = pythonJson(menu() + "menu.json");
        QCOMPARE(m.value("menu#len"), QString("0"));
        // The names are in alphabetical order, and the comparison covers that order too: a name
        // added to the menu has to be added at its place here.
        QCOMPARE(m.value("#keys"), QString("bgImage,customerName,layoutCols,layoutRows,logoName,machineModel,machineSerialNumber,menu,"
                                           "sloganText,textColor"));
        QCOMPARE(m.value("textColor"), QString("\"#080FF\""));
        QCOMPARE(m.value("layoutRows"), QString("2"));
        QCOMPARE(m.value("layoutCols"), QString("3"));
        QCOMPARE(m.value("bgImage"), QString("\"bg.png\""));
        QCOMPARE(m.value("sloganText"), QString("\"Fresh every cup\""));
        QCOMPARE(m.value("machineModel"), QString("\"tst_recipemenu\""));
        QCOMPARE(files(menu()), QStringList({"bg.png", "logo.png", "menu.json", "menuOptions.json"}));
        // The order app code is asked for even when there is nothing to order, while the watchdog,
        // which is served per recipe, is not touched.
        QCOMPARE(orderAppRequests, 1);
        QCOMPARE(watchdogKicks, 0);
    }

    // The menu cases, one library each.
    void menuCases_data()
    {
        QTest::addColumn<QList<Fixture>>("library");
        QTest::addColumn<QStringList>("expected"); // flattened keys of menu.json (or "file:key" for another file) and values
        QTest::addColumn<QStringList>("images");   // the QR images, sorted
        QTest::addColumn<QStringList>("recipeFiles");

        Fixture plain{"R"};
        plain.sortIndex = 4;
        plain.barcodes = QStringList{"0", "1234", "0", "0", "0"};
        // One case per size: rounded up to 3.46, rounded down to 1.99, no number giving 0, an
        // empty text, and a whole number.
        plain.prices = QStringList{"3.456", "1.994", "abc", "", "2"};
        // The barcode changes the order text and image name of size 1 but not its place in the
        // recipe file, where the size is still "[s1]". QR images are made for the two unavailable
        // sizes as well, hence five of them.
        QTest::newRow("barcode 0 vs id, prices")
            << QList<Fixture>{plain}
            << QStringList{"menu.0.enabled=true", "menu.0.order=4", "menu.0.name=\"R Line2\"", "menu.0.description=\"About R\\nMore\"",
                           "menu.0.menuItemImage=\"R.png\"", "menu.0.sizes#len=5",
                           "menu.0.sizes.0.menuId=\"[R]\"", "menu.0.sizes.0.orderString=\"[R][s0]\"", "menu.0.sizes.0.orderImage=\"Rs0.bmp\"",
                           "menu.0.sizes.0.sizeId=\"[s0]\"", "menu.0.sizes.0.price=3.46", "menu.0.sizes.0.calories=100",
                           "menu.0.sizes.0.sizeVolume=12", "menu.0.sizes.0.available=true",
                           "menu.0.sizes.1.menuId=\"[id:1234]\"", "menu.0.sizes.1.orderString=\"[id:1234]\"",
                           "menu.0.sizes.1.orderImage=\"id1234.bmp\"", "menu.0.sizes.1.price=1.99",
                           "menu.0.sizes.2.price=0", "menu.0.sizes.3.available=false", "menu.0.sizes.4.sizeVolume=0",
                           "menu.0.sizes.0#keys=available,calories,menuId,name,orderImage,orderString,price,sizeId,sizeVolume",
                           "menu.0#keys=description,enabled,menuItemImage,name,order,sizes",
                           "options:menu#len=1", "options:menu.0.sizes#len=3", "options:menu.0.sizes.1.menuId=\"[id:1234]\"",
                           "options:menu.0.sizes.2.sizeId=\"[s2]\"", "options:menu.0#keys=name,order,sizes",
                           "recipe:Id=\"[id:4]\"", "recipe:sizes#len=3", "recipe:sizes.1.id=\"[s1]\"", "recipe:#keys=Id,name,sizes"}
            << QStringList{"Rs0.bmp", "Rs2.bmp", "Rs3.bmp", "Rs4.bmp", "id1234.bmp"} << QStringList{"Recipe_4.json"};

        Fixture off{"Off"};
        off.enabled = false;
        off.sortIndex = 1;
        Fixture hidden{"Hidden"};
        hidden.enabledUser = false;
        hidden.sortIndex = 2;
        Fixture on{"On"};
        on.sortIndex = 3;
        // Three recipes go into "menu.json" and get their fifteen images, but just the last one is
        // offered in the options and has a recipe file.
        QTest::newRow("disabled and not user-enabled")
            << QList<Fixture>{off, hidden, on}
            << QStringList{"menu#len=3", "menu.0.name=\"Off Line2\"", "menu.0.enabled=false", "menu.0.sizes#len=5",
                           "menu.1.enabled=false", "menu.1.sizes#len=5", "menu.2.enabled=true", "options:menu#len=1",
                           "options:menu.0.name=\"On Line2\""}
            << QStringList{"Hiddens0.bmp", "Hiddens1.bmp", "Hiddens2.bmp", "Hiddens3.bmp", "Hiddens4.bmp", "Offs0.bmp", "Offs1.bmp",
                           "Offs2.bmp", "Offs3.bmp", "Offs4.bmp", "Ons0.bmp", "Ons1.bmp", "Ons2.bmp", "Ons3.bmp", "Ons4.bmp"}
            << QStringList{"Recipe_3.json"};

        Fixture both{"B"};
        both.bold = true;
        both.leaveRoom = true;
        both.barcodes = QStringList{"0", "55", "0", "0", "0"};
        // Five sizes times four forms (plain, bold, leave room, both) make twenty images. The size
        // with barcode 55 uses "id55" in place of "Bs1" in each of its four names.
        QStringList twenty;
        for (const QString &order : {QString("Bs0"), QString("id55"), QString("Bs2"), QString("Bs3"), QString("Bs4")})
            for (const QString &variant : {QString(), QString("Bold"), QString("LeaveRoom"), QString("BoldLeaveRoom")})
                twenty << order + variant + ".bmp";
        // Built size by size, so it needs sorting to match the sorted listing in menuCases().
        twenty.sort();
        QTest::newRow("bold and leave room")
            << QList<Fixture>{both}
            << QStringList{"menu.0.bold=\"[B]\"", "menu.0.leaveRoom=\"[L]\"", "menu.0.sizes.0.orderStringBold=\"[B][s0][B]\"",
                           "menu.0.sizes.0.orderImageBold=\"Bs0Bold.bmp\"", "menu.0.sizes.1.orderStringLeaveRoom=\"[id:55][L]\"",
                           "menu.0.sizes.1.orderImageLeaveRoom=\"id55LeaveRoom.bmp\"",
                           "menu.0.sizes.1.orderStringBoldLeaveRoom=\"[id:55][B][L]\"",
                           "menu.0.sizes.1.orderImageBoldLeaveRoom=\"id55BoldLeaveRoom.bmp\"",
                           "options:menu.0.bold=\"[B]\"", "recipe:leaveRoom=\"[L]\""}
            << twenty << QStringList{"Recipe_1.json"};

        // The id alone would name the parent folder. Joined with the size it is a plain file name,
        // "..s0.bmp", and the images are expected inside the QR folder.
        Fixture hostile{".."};
        QTest::newRow("hostile recipe id") << QList<Fixture>{hostile} << QStringList{"menu.0.sizes.0.orderImage=\"..s0.bmp\""}
                                           << QStringList{"..s0.bmp", "..s1.bmp", "..s2.bmp", "..s3.bmp", "..s4.bmp"}
                                           << QStringList{"Recipe_1.json"};
    }
    void menuCases()
    {
        QFETCH(QList<Fixture>, library);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, images);
        QFETCH(QStringList, recipeFiles);
        writeLibrary(library);
        RecipeController.createRecipeMenu();
        const QMap<QString, QString> m = pythonJson(menu() + "menu.json");
        const QMap<QString, QString> options = pythonJson(menu() + "menuOptions.json");
        const QMap<QString, QString> recipe = recipeFiles.isEmpty() ? QMap<QString, QString>() : pythonJson(menu() + recipeFiles.first());
        for (const QString &e : expected) {
            // Split at the first '=' just like the lines in pythonJson(), so both sides agree on
            // where the path ends.
            const int eq = e.indexOf('=');
            QString key = e.left(eq);
            const QMap<QString, QString> *source = &m;
            // The prefix picks the file and is then cut off by its length, 8 for "options:" and 7
            // below for "recipe:". A key without a prefix belongs to "menu.json".
            if (key.startsWith("options:")) {
                source = &options;
                key = key.mid(8);
            } else if (key.startsWith("recipe:")) {
                source = &recipe;
                key = key.mid(7);
            }
            // A path that is missing reads as an empty text, so the message then ends after "but
            // is".
            QVERIFY2(source->value(key) == e.mid(eq + 1), qPrintable(e + " but is " + source->value(key)));
        }
        QStringList made = files(menu() + "QrCodes/");
        // Sorted again with the same string order as the expected lists, as a folder listing may
        // order names by other rules.
        made.sort();
        QCOMPARE(made, images);
        QStringList written = files(menu()).filter(QRegularExpression("^Recipe_"));
        QCOMPARE(written, recipeFiles);
        // Served once per recipe, disabled ones included: the row with two recipes not on offer
        // still expects three.
        QCOMPARE(watchdogKicks, library.size());
        // Each image holds its order text.
        for (int r = 0; r < library.size(); ++r) {
            for (int i = 0; i < 5; ++i) {
                const QString base = QString("menu.%1.sizes.%2.").arg(r).arg(i);
                for (const QString &variant : {QString(), QString("Bold"), QString("LeaveRoom"), QString("BoldLeaveRoom")}) {
                    // The bold and leave room names exist just for recipes that have these
                    // options, so an absent one is skipped and not counted as an error.
                    if (!m.contains(base + "orderImage" + variant))
                        continue;
                    // The map holds JSON text, so the quotes around the string are cut off, one at
                    // each end. This is enough because the order texts and image names contain
                    // nothing that JSON would escape.
                    const QString image = m.value(base + "orderImage" + variant).mid(1).chopped(1);
                    const QString text = m.value(base + "orderString" + variant).mid(1).chopped(1);
                    QCOMPARE(QrTool::decoded(menu() + "QrCodes/" + image), text);
                }
            }
        }
        // Nothing made outside the menu's QR folder.
        QVERIFY(!QFileInfo::exists(AppPaths.nvmMenuBaseGet(false) + "x"));
        QCOMPARE(QDir(menu() + "QrCodes/").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
        // The recipe image has to be copied unless the id holds a slash. No row here uses such an
        // id, so each first recipe must have its image, the disabled "Off" and the ".." one
        // included.
        QCOMPARE(fileBytes(menu() + "RecipeImages/" + library.first().id + ".png").isEmpty(), library.first().id.contains('/'));
    }

    // Size images used: the cup image per size, copied beside the recipe images.
    void cupImages()
    {
        branding.useSizeImages = true;
        // One name per size: a real image, one that was not written by init(), none, a path that
        // leads out of the folder, and the first one again.
        branding.cupImagesUsed = QStringList{"cup1.png", "cup2.png", "", "../bg.png", "cup1.png"};
        writeLibrary({Fixture{"C"}});
        RecipeController.createRecipeMenu();
        const QMap<QString, QString> m = pythonJson(menu() + "menu.json");
        QCOMPARE(m.value("menu.0.sizes.0.cupImage"), QString("\"cup1.png\""));
        // The name is written to the menu as it was given, even though the file is not copied, as
        // the folder listing below shows.
        QCOMPARE(m.value("menu.0.sizes.3.cupImage"), QString("\"../bg.png\""));
        // Of the five entries one file results: the repeated name lands on the same copy, and the
        // others add nothing.
        QCOMPARE(files(menu() + "RecipeImages/"), QStringList({"C.png", "cup1.png"}));
    }

    // Two runs in a row: only the second one's output is there.
    void secondRunReplacesFirst()
    {
        writeLibrary({Fixture{"First"}});
        RecipeController.createRecipeMenu();
        // Makes sure the first run did leave something, or its absence later would prove nothing.
        QVERIFY(QFile::exists(menu() + "QrCodes/Firsts0.bmp"));
        // A file the export did not write itself has to go as well.
        TestRoot::writeFile(menu().mid(TestRoot::root().size()) + "stray.txt", "left over");
        Fixture second{"Second"};
        // Another index gives another file name, so a "Recipe_1.json" left from the first run
        // would show up beside "Recipe_2.json".
        second.sortIndex = 2;
        writeLibrary({second});
        RecipeController.createRecipeMenu();
        QCOMPARE(files(menu()), QStringList({"Recipe_2.json", "bg.png", "logo.png", "menu.json", "menuOptions.json"}));
        QCOMPARE(files(menu() + "QrCodes/"),
                 QStringList({"Seconds0.bmp", "Seconds1.bmp", "Seconds2.bmp", "Seconds3.bmp", "Seconds4.bmp"}));
        QCOMPARE(files(menu() + "RecipeImages/"), QStringList({"Second.png"}));
        QCOMPARE(pythonJson(menu() + "menu.json").value("menu.0.name"), QString("\"Second Line2\""));
    }

    // A hanging tool is ended at the time limit ("error-finish") and not run
    // again for the same text and image at the next export.
    void hangingToolRunsOncePerText()
    {
        installHangingTool();
        // Far below the script's 30 seconds, so it is the limit that ends each run.
        worker->setToolTimeoutForTesting(200);
        writeLibrary({Fixture{"H"}});
        QElapsedTimer clock;
        clock.start();
        // One call takes in one message, and the test fails if an announced message never comes.
        // Five are needed: the fixture has five sizes and no bold or leave room forms.
        QTest::ignoreMessage(QtDebugMsg, "error-finish");
        QTest::ignoreMessage(QtDebugMsg, "error-finish");
        QTest::ignoreMessage(QtDebugMsg, "error-finish");
        QTest::ignoreMessage(QtDebugMsg, "error-finish");
        QTest::ignoreMessage(QtDebugMsg, "error-finish");
        RecipeController.createRecipeMenu();
        // Five runs of 200 ms take about a second. Waiting for even one script to finish would
        // take 30, so the bound of 20 tells the two apart on a slow machine too.
        QVERIFY(clock.elapsed() < 20000);
        QCOMPARE(fileBytes(runsLog()).count('\n'), 5);
        RecipeController.createRecipeMenu();
        // The count stays at five because the same worker is still in use and also remembers runs
        // that failed. A new worker would run the tool again.
        QCOMPARE(fileBytes(runsLog()).count('\n'), 5);
        QCOMPARE(QString::fromUtf8(fileBytes(runsLog())).split('\n', QString::SkipEmptyParts),
                 QStringList({"[H][s0]", "[H][s1]", "[H][s2]", "[H][s3]", "[H][s4]"}));
        // The entries still name their images.
        QCOMPARE(pythonJson(menu() + "menu.json").value("menu.0.sizes.4.orderImage"), QString("\"Hs4.bmp\""));
    }
};

DU_TEST_MAIN(TestRecipeMenu)
#include "tst_recipemenu.moc"
