// Single-recipe USB export and import of the recipe library over the real
// import/export engine (its job ticks driven by hand): the staged package
// and its copy on the stick with passcodes, the engine's states mapped onto
// the two modes and the staging root, the merge of a signed package (sort
// index and order, barcode ids, offer flag, grind-weight limit, products,
// images), refused starts, and hostile names from stores and packages.
#include "AppPaths.h"
#include "ControlBoard.h"
#include "ErrorLog.h"
#include "EventLog.h"
#include "EventManager.h"
#include "ImportExport.h"
#include "Locale.h"
#include "Model.h"
#include "Password.h"
#include "ProductController.h"
#include "PythonIni.h"
#include "PythonPasscode.h"
#include "Recipe.h"
#include "RecipeController.h"
#include "RecipeFixtures.h"
#include "TestRoot.h"
#include "USB_IO.h"

#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace RecipeFixtures;
using RC = RecipeController_c;
using IE = ImportExport_c;

namespace {

// fresh() writes this key into installation.ini and pythonPasscode() computes the expected
// passcodes with it. Both uses must stay the same string, or the passcodes of signed packages and
// of exported files no longer match what the engine computes.
const QByteArray CONTENT_KEY = "ABCDEFGHIJKLMNOP";

// The passcode as a separate implementation computes it (Python's hashlib).
QByteArray pythonPasscode(const QString &path) { return pythonPasscode(path, CONTENT_KEY); }

// Creates the parent folders first and replaces a file that exists. A failed QVERIFY returns from
// this helper only: the test is marked as failed, but its body goes on with the next line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every file (and link) below a folder, relative, sorted.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Links to folders are not followed, so the walk stays inside the given folder. The folder
    // must be passed with its trailing slash, since its length is cut off each path to make it
    // relative.
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(folder.size());
    // The iterator promises no order, so the list is sorted to be the same on each run.
    files.sort();
    return files;
}

// The staged tree as find(1) lists it, relative to the staging root.
QStringList findBelow(const QString &folder)
{
    // The arguments go to find directly, without a shell, so odd characters in a path need no
    // quoting. With "-type f" links are left out, and a folder that does not exist gives an empty
    // list, as find then writes to standard error only.
    QProcess find;
    find.start("find", {folder, "-type", "f"});
    // The output is read after the process has ended, for which ten seconds are allowed; reading
    // straight after the start could give a partial list.
    find.waitForFinished(10000);
    QStringList out;
    for (const QString &line : QString::fromUtf8(find.readAllStandardOutput()).split('\n', QString::SkipEmptyParts))
        out << line.mid(folder.size());
    out.sort();
    return out;
}

// Signs every plain file of each folder below root into its "import.ini",
// as an export of another machine does.
void signTree(const QString &root)
{
    // The iterator gives only the subfolders, so the root is put into the list by hand. The walk
    // is finished before the first "import.ini" is written.
    QDirIterator dirs(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList folders{root};
    while (dirs.hasNext())
        folders << dirs.next() + "/";
    for (QString folder : folders) {
        if (!folder.endsWith('/'))
            folder += '/';
        // One settings object per folder, written to disk when it goes out of scope at the end of
        // each round. The file name is the group and "passcode" the key, so recipes.ini gets its
        // value under "recipes.ini/passcode".
        QSettings ini(folder + "import.ini", QSettings::IniFormat);
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::NoSymLinks)) {
            // The ini cannot carry its own passcode: each value written into it would change the
            // bytes the passcode was computed from.
            if (name != "import.ini")
                ini.setValue(name + "/passcode", pythonPasscode(folder + name));
        }
    }
}

} // namespace

namespace {
// init() sets it back to true before each test and data row, so a test that pulls the stick does
// not affect the next one.
bool g_stickIn = true; // the stick folder of the test root stands for a mounted stick
// A plain function, so that initTestCase() can hand it to USB_IO_c as the presence source; it
// reads the flag at each call, so a test can change the answer midway.
bool stickIn() { return g_stickIn; }
} // namespace

// QtTest runs initTestCase() once and init() before each test function and data row. A test starts
// a job through RecipeController, which does its part at once, then calls tick() to let the engine
// work, and compares modes, stores, images and the staging root. The controllers and the engine
// are global objects that outlive a test, so fresh() has to bring both the files and these objects
// back to a known state.
class TestRecipeUsb : public QObject
{
    Q_OBJECT

    static QString working() { return AppPaths.recipesIniWorkingGet(false); }
    // The live store: exports are compared with it and imports merge into it. The path functions
    // here are joined to names without a separator, so the folders they return have to end in a
    // slash.
    static QString store() { return working() + "recipes.ini"; }
    static QString staging() { return AppPaths.indvRecipeWorkingRoot(); }
    static QString stickPackages() { return AppPaths.indvRecipeUSBRoot(); }
    static QString recipeImages() { return AppPaths.contentImagesRecipesWorkingGet(false); }
    static QString productImages() { return AppPaths.contentImagesProductsWorkingGet(false); }

    // Calls the engine's timer slot directly, so no test waits for a real timer. Two calls bring
    // the small jobs of these tests to their end; between the start of a job and tick() the staged
    // files can still be looked at.
    static void tick(int n = 2)
    {
        for (int i = 0; i < n; ++i)
            ImportExport.slotTimeEventUpdate();
    }

    // The keys and values of one recipe in the store. There are 8 general keys and 3 for each of 5
    // sizes, 8 + 15 = 23, the number exportStagesAndWrites() expects at least. Barcode ids are
    // 1000 plus the size, so Size_3 has 1003. A key "House/General/Name" ends up in the ini as
    // "General\Name" in section [House].
    static QList<QPair<QString, QVariant>> recipe(const QString &id, const QString &name, int sortIndex, const QString &product,
                                                 const QString &product2 = QString())
    {
        QList<QPair<QString, QVariant>> v;
        v << qMakePair(id + "/General/Name", QVariant(name)) << qMakePair(id + "/General/Name2", QVariant(""));
        v << qMakePair(id + "/General/SortIndex", QVariant(sortIndex)) << qMakePair(id + "/General/Enabled", QVariant("true"));
        v << qMakePair(id + "/General/EnabledUser", QVariant("true")) << qMakePair(id + "/General/Product", QVariant(product));
        v << qMakePair(id + "/General/Product2", QVariant(product2));
        v << qMakePair(id + "/General/Graphic", QVariant(id + ".png"));
        for (int n = 1; n <= 5; ++n) {
            v << qMakePair(id + QString("/General/Size_%1/Available").arg(n), QVariant("true"));
            v << qMakePair(id + QString("/General/Size_%1/BarcodeId").arg(n), QVariant(1000 + n));
            v << qMakePair(id + QString("/Coffee/Size_%1/GrindWeight").arg(n), QVariant("20.5"));
        }
        return v;
    }

    // Rebuilds the whole fixture. The order matters: the old tree is cleared, the stores and
    // images are written, and only then are the controllers initialised, products before recipes,
    // so that their lists show the new files. The engine is reset last.
    void fresh()
    {
        TestRoot::clear();
        // The key the engine signs and checks with comes from here; it has to be the one the
        // expected passcodes are computed with.
        TestRoot::writeFile("/etc/quelm/installation.ini",
                            "[System]\nRootPassword=x\n[SoftwarePackage]\nKeyStringImportExport=" + CONTENT_KEY + "\n");
        writeIni(AppPaths.recipesIniDefault() + "recipes_default.ini", {{"Version", 1}});
        writeIni(AppPaths.productsIniDefault() + "products_default.ini", {{"Version", 1}});
        writeIni(AppPaths.calibrationsIniDefault() + "RecipeLibraryLimits_default.ini", {{"Version", 1}});
        TestRoot::writeFile("/opt/Quelm/application/content/quelm/q47/images/recipes/en_US/readme.txt", "fixture");
        QList<QPair<QString, QVariant>> p = {{"Version", 1}};
        // Bean1 gets sort index 1, Bean2 gets 2 and Water below gets 3, so the first new product
        // of an import has to come in at 4.
        int sort = 1;
        for (const QString &id : {QString("Bean1"), QString("Bean2")}) {
            p << qMakePair(id + "/General/Name", QVariant(id)) << qMakePair(id + "/General/Category", QVariant("CATEGORY_COFFEE"));
            p << qMakePair(id + "/General/SortIndex", QVariant(sort++)) << qMakePair(id + "/General/Graphic", QVariant(id + ".png"));
        }
        // No recipe uses Water. It is there so that the export test can show that an unrelated
        // product stays out of the package.
        p << qMakePair(QString("Water/General/Name"), QVariant("Water"))
          << qMakePair(QString("Water/General/Category"), QVariant("CATEGORY_HOT_WATER"))
          << qMakePair(QString("Water/General/SortIndex"), QVariant(3));
        writeIni(AppPaths.productsIniWorkingGet(false) + "products.ini", p);
        writeIni(AppPaths.productsIniWorkingGet(false) + "products_en_US.ini",
                 {{"Bean1/General/Name", "Bean One"}, {"Bean2/General/Name", "Bean Two"}});
        QList<QPair<QString, QVariant>> r = {{"Version", 1}};
        // DarkRoast has two products and House has one with an empty second, so the exports cover
        // both cases. Their sort indexes 1 and 2 make 3 the next free place for an imported
        // recipe.
        r << recipe("DarkRoast", "Dark Roast", 1, "Bean1", "Bean2") << recipe("House", "House", 2, "Bean1");
        writeIni(store(), r);
        writeIni(working() + "BeveragesOfferedSortOrder.ini",
                 {{"Version", 1}, {"DarkRoast/General/SortOrder", 1}, {"House/General/SortOrder", 2}});
        writeIni(working() + "recipes_en_US.ini", {{"DarkRoast/General/Name", "Dark Roast"}, {"House/General/Name", "House"}});
        // Each image has its own text as content, so a comparison of bytes also shows that the
        // right file was copied.
        writeFile(recipeImages() + "DarkRoast.png", "dark image");
        writeFile(recipeImages() + "House.png", "house image");
        writeFile(productImages() + "Bean1.png", "bean1 image");
        writeFile(productImages() + "Bean2.png", "bean2 image");
        ProductController.init(nullptr);
        RecipeController.init(nullptr);
        RecipeController.setRecipeModelMode(RC::RECIPE_MODEL_SETUP_ALL);
        // Both modes may still hold the result of the previous test. They start as success, and
        // the data tables use these values to mean that a mode was not touched.
        RecipeController.setProperty("recipeExportMode", int(RC::RECIPE_EXPORT_SUCCESS));
        RecipeController.setProperty("recipeImportMode", int(RC::RECIPE_IMPORT_SUCCESS));
        ImportExport.reset();
    }

    // The position in the controller's current list, which is what recipeExport() takes. An
    // unknown id gives -1, which the export refuses as an index outside the list.
    static int indexOf(const QString &id)
    {
        const QList<Recipe_c *> list = RecipeController.recipeList();
        for (int i = 0; i < list.size(); ++i)
            if (list.at(i)->recipeId() == id)
                return i;
        return -1;
    }

    static int exportMode() { return RecipeController.property("recipeExportMode").toInt(); }
    static int importMode() { return RecipeController.property("recipeImportMode").toInt(); }

    // A package of another machine on the stick: recipes.ini, products.ini
    // and images, all signed.
    static QString writePackage(const QString &name, const QByteArray &recipes, const QByteArray &products = QByteArray())
    {
        // The image is part of each package, products.ini only if content is given. Signing comes
        // last so that it covers every file written before. The folder is returned with its slash,
        // so that a test can tamper with a signed file afterwards.
        const QString folder = stickPackages() + name + "/";
        writeFile(folder + "recipes/recipes.ini", recipes);
        if (!products.isEmpty())
            writeFile(folder + "products/products.ini", products);
        writeFile(folder + "images/recipes/en_US/Imported.png", "imported image");
        signTree(folder);
        return folder;
    }

private slots:
    void initTestCase()
    {
        Model.init();
        AppPaths.init();
        // Index 0 selects en_US. The expected names depend on it: the "_en" at the end of package
        // folders, the en_US image folders and the "_en_US" store files.
        Locale.setLocaleList({"en_US", "es_US", "fr_CA"});
        Locale.setLanguageIndex(0);
        EventLog.init();
        EventManager.init();
        ControlBoard.init();
        ImportExport.init(AppPaths.usbRoot());
        USB_IO_c::setPresenceSource(stickIn);
    }

    void init()
    {
        // Set before fresh(), so that the stick counts as present while the controllers and the
        // engine are set up.
        g_stickIn = true;
        Password.setAccessLevel(Password_c::CUSTOMER);
        fresh();
        // Has to follow fresh(), which clears the test root. If it fails here in init(), QtTest
        // skips the test function.
        QVERIFY(QDir().mkpath(AppPaths.usbMount())); // the mounted stick's folder
    }

    // "Dark Roast" on en_US: the staged package, then its copy on the stick
    // with a passcode for every file; the staging root goes with the job.
    void exportStagesAndWrites()
    {
        // The spy is made before the start because both mode changes happen inside the
        // recipeExport() call.
        QSignalSpy modes(&RecipeController, &RC::sig_RecipeExportModeChange);
        RecipeController.recipeExport(indexOf("DarkRoast"));
        // Gathering, then the engine's export state.
        QCOMPARE(modes.count(), 2);
        QCOMPARE(exportMode(), int(RC::RECIPE_EXPORT_WRITING_RECIPE));
        QCOMPARE(ImportExport.getState(), quint16(IE::STATE_CONTENT_EXPORT));
        // In sorted order, as findBelow() returns it; a new entry has to go in its sorted place.
        // Spaces in the recipe name become underscores. The images are those of the recipe and its
        // two products, so House.png must not be there.
        const QStringList staged = {"Dark_Roast_en/images/products/en_US/Bean1.png",
                                    "Dark_Roast_en/images/products/en_US/Bean2.png",
                                    "Dark_Roast_en/images/recipes/en_US/DarkRoast.png",
                                    "Dark_Roast_en/products/products.ini",
                                    "Dark_Roast_en/products/products_en_US.ini",
                                    "Dark_Roast_en/recipes/recipes.ini",
                                    "Dark_Roast_en/recipes/recipes_en_US.ini"};
        QCOMPARE(findBelow(staging()), staged);
        const QString pkg = staging() + "Dark_Roast_en/";
        // The reader gives "section/key" with the ini's own backslashes, so the section is
        // DarkRoast and the key General\Name.
        const QMap<QString, QString> recipes = PythonIni::read(pkg + "recipes/recipes.ini");
        QCOMPARE(recipes.value("DarkRoast/General\\Name"), QString("Dark Roast"));
        QCOMPARE(recipes.value("DarkRoast/General\\Size_3\\BarcodeId"), QString("1003"));
        // Every key of the recipe's group, and nothing else.
        QMap<QString, QString> group;
        // The expected keys are taken from the store on disk, not from the fixture list, so keys
        // the controller may have added to the group are compared too. The size check below keeps
        // two empty maps from passing as equal.
        const QMap<QString, QString> all = PythonIni::read(store());
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            if (it.key().startsWith("DarkRoast/"))
                group.insert(it.key(), it.value());
        QVERIFY(group.size() >= 23);
        QCOMPARE(recipes, group);
        // Both products in the one product store file.
        const QMap<QString, QString> products = PythonIni::read(pkg + "products/products.ini");
        QCOMPARE(products.value("Bean1/General\\SortIndex"), QString("1"));
        QCOMPARE(products.value("Bean2/General\\SortIndex"), QString("2"));
        QVERIFY(!products.contains("Water/General\\Name"));
        QCOMPARE(PythonIni::read(pkg + "products/products_en_US.ini").value("Bean2/General\\Name"), QString("Bean Two"));

        // Until here nothing has been ticked: the package was staged by the start alone, and the
        // copy to the stick happens now.
        tick();
        QCOMPARE(exportMode(), int(RC::RECIPE_EXPORT_SUCCESS));
        QVERIFY(!QFileInfo::exists(staging()));
        const QString onStick = stickPackages() + "Dark_Roast_en/";
        // The staged list serves again, as the paths below the stick's package folder are the
        // same. Each file's passcode is looked up in the "import.ini" of its own folder, the
        // layout signTree() uses for imports.
        for (const QString &file : staged) {
            const QString path = stickPackages() + file;
            QVERIFY2(QFile::exists(path), qPrintable(path));
            const QString folder = QFileInfo(path).path() + "/";
            QCOMPARE(readIni(folder + "import.ini", QFileInfo(path).fileName() + "/passcode").toByteArray(), pythonPasscode(path));
        }
        QCOMPARE(fileBytes(onStick + "images/recipes/en_US/DarkRoast.png"), QByteArray("dark image"));
    }

    void exportIndexOutsideTheList_data()
    {
        QTest::addColumn<int>("index");
        // The fixture has two recipes at 0 and 1, so -1 and 2 are the nearest indexes outside on
        // either side.
        QTest::newRow("-1") << -1;
        QTest::newRow("count") << 2;
    }
    void exportIndexOutsideTheList()
    {
        QFETCH(int, index);
        QSignalSpy modes(&RecipeController, &RC::sig_RecipeExportModeChange);
        RecipeController.recipeExport(index);
        // Gathering and then its failure. As the refusal comes before anything is staged, the
        // engine is never started and stays in its wait state.
        QCOMPARE(modes.count(), 2);
        QCOMPARE(exportMode(), int(RC::RECIPE_EXPORT_GATHERING_RECIPE_INFO_FAIL));
        QVERIFY(!QFileInfo::exists(staging()));
        QCOMPARE(ImportExport.getState(), quint16(IE::STATE_WAIT));
    }

    // Each state of the engine, during an export or an import of this
    // library: the two modes and whether the staging root is still there.
    void handShake_data()
    {
        QTest::addColumn<QString>("job");
        // The engine's state as a bare number, passed to setStateForTesting(); the row names say
        // in words which state it is.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("exportMode");
        QTest::addColumn<int>("importMode");
        QTest::addColumn<bool>("staged");
        // The values fresh() leaves behind. In the rows below they mean that the state must not
        // change this mode.
        const int eOk = RC::RECIPE_EXPORT_SUCCESS, iOk = RC::RECIPE_IMPORT_SUCCESS;
        QTest::newRow("import 5 importing fail") << "import" << 5 << eOk << int(RC::RECIPE_IMPORT_UPDATING_RECIPE_FAIL) << false;
        QTest::newRow("import 8 content update") << "import" << 8 << eOk << int(RC::RECIPE_IMPORT_VALIDATING_RECIPE_INFO) << true;
        QTest::newRow("import 9 validate fail") << "import" << 9 << eOk << int(RC::RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_INVALID) << false;
        QTest::newRow("import 10 invalid") << "import" << 10 << eOk << int(RC::RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_INVALID) << false;
        QTest::newRow("import 11 no files") << "import" << 11 << eOk << int(RC::RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_INVALID) << false;
        // The USB failure is the one state here that moves both modes, whichever of the two jobs
        // is running.
        QTest::newRow("import 14 fail usb") << "import" << 14 << int(RC::RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB)
                                            << int(RC::RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_USB) << false;
        QTest::newRow("import 6 nothing brought in") << "import" << 6 << eOk << int(RC::RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_INVALID)
                                                     << false;
        QTest::newRow("export 13 content export") << "export" << 13 << int(RC::RECIPE_EXPORT_WRITING_RECIPE) << iOk << true;
        QTest::newRow("export 15 export fail") << "export" << 15 << int(RC::RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB) << iOk << false;
        QTest::newRow("export 16 export success") << "export" << 16 << int(RC::RECIPE_EXPORT_SUCCESS) << iOk << false;
        QTest::newRow("export 3 exporting fail") << "export" << 3 << int(RC::RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB) << iOk << false;
        QTest::newRow("export 11 no files") << "export" << 11 << int(RC::RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB) << iOk << false;
        QTest::newRow("export 14 fail usb") << "export" << 14 << int(RC::RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB)
                                            << int(RC::RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_USB) << false;
        // Wait and reset are no result of a job: the export mode stays at writing, as the start
        // left it, and the staged files are kept.
        QTest::newRow("export 0 wait") << "export" << 0 << int(RC::RECIPE_EXPORT_WRITING_RECIPE) << iOk << true;
        QTest::newRow("export 12 reset") << "export" << 12 << int(RC::RECIPE_EXPORT_WRITING_RECIPE) << iOk << true;
        // Another screen's job: its states are its own.
        QTest::newRow("other job 16") << "other" << 16 << eOk << iOk << true;
        QTest::newRow("other job 6") << "other" << 6 << eOk << iOk << true;
        QTest::newRow("other job 14") << "other" << 14 << eOk << iOk << true;
    }
    void handShake()
    {
        QFETCH(QString, job);
        QFETCH(int, state);
        if (job == "export") {
            // A real export start, which fills the staging root and makes the coming states belong
            // to this library's job.
            RecipeController.recipeExport(indexOf("House"));
        } else if (job == "import") {
            // The start makes the controller the owner of the job. The package file is put into
            // the staging root by hand, so that there is something to be kept or removed.
            RecipeController.recipeImportStart("Some_Recipe_en");
            writeFile(staging() + "Some_Recipe_en/recipes/recipes.ini", "[X]\nGeneral\\Name=X\n");
        } else {
            // No job is started here, so the controller must ignore the state: both modes and the
            // staged file stay as they are.
            writeFile(staging() + "Left_en/recipes/recipes.ini", "[X]\nGeneral\\Name=X\n");
        }
        QVERIFY(QFileInfo::exists(staging()));
        const QString before = QString::fromUtf8(fileBytes(store()));
        // Sets the state directly, without a tick, so only the controller's answer to it is tested
        // and no file is copied by the engine.
        ImportExport.setStateForTesting(quint16(state));
        QTEST(exportMode(), "exportMode");
        QTEST(importMode(), "importMode");
        QTEST(QFileInfo::exists(staging()), "staged");
        // None of the rows may change the recipe store, the one for state 6 included.
        QCOMPARE(QString::fromUtf8(fileBytes(store())), before);
        // The job ended by a failure, the engine idle again.
        ImportExport.setStateForTesting(IE::STATE_CONTENT_EXPORT_FAIL);
        ImportExport.setStateForTesting(IE::STATE_WAIT);
    }

    // A package whose recipe id exists keeps that recipe's place; a new one
    // comes last; barcode ids 0, not offered, grind weight within the limit,
    // products merged by id, images into the working folders.
    void importMergesSignedPackage()
    {
        // The values are chosen to clash with the store. House comes with sort index 9, barcode
        // ids 77 and 78, the offer flag on and a grind weight of 300.0; Fresh claims the taken
        // sort index 1; Bean1 claims 7 and Bean9 claims 1. The checks below show which of them
        // give way.
        writePackage("Pkg_en",
                     "[House]\nGeneral\\Name=House Imported\nGeneral\\SortIndex=9\nGeneral\\EnabledUser=true\n"
                     "General\\Size_1\\BarcodeId=77\nGeneral\\Size_2\\BarcodeId=78\nCoffee\\Size_1\\GrindWeight=300.0\n"
                     "[Fresh]\nGeneral\\Name=Fresh\nGeneral\\SortIndex=1\nGeneral\\Enabled=true\nGeneral\\EnabledUser=true\n"
                     "General\\Product=Bean9\nGeneral\\Graphic=Imported.png\nGeneral\\Size_1\\Available=true\n"
                     "General\\Size_4\\BarcodeId=12\n",
                     "[Bean1]\nGeneral\\Name=Bean1 Imported\nGeneral\\SortIndex=7\n"
                     "[Bean9]\nGeneral\\Name=Bean9\nGeneral\\Category=CATEGORY_COFFEE\nGeneral\\SortIndex=1\n");
        // The export signal is used on purpose: it is also emitted when the import mode changes,
        // so it counts the steps of the import.
        QSignalSpy modes(&RecipeController, &RC::sig_RecipeExportModeChange);
        RecipeController.recipeImportStart("Pkg_en");
        QCOMPARE(importMode(), int(RC::RECIPE_IMPORT_VALIDATING_RECIPE_INFO));
        tick();
        QCOMPARE(importMode(), int(RC::RECIPE_IMPORT_SUCCESS));
        QCOMPARE(modes.count(), 3); // validating, writing, success
        QVERIFY(!QFileInfo::exists(staging()));

        const QMap<QString, QString> r = PythonIni::read(store());
        QCOMPARE(r.value("House/General\\Name"), QString("House Imported"));
        // House keeps its 2 although the package says 9. Fresh asks for 1 but is put behind the
        // last recipe, at 2 + 1 = 3.
        QCOMPARE(r.value("House/General\\SortIndex"), QString("2"));
        QCOMPARE(r.value("House/General\\EnabledUser"), QString("false"));
        QCOMPARE(r.value("House/General\\Size_1\\BarcodeId"), QString("0"));
        QCOMPARE(r.value("House/General\\Size_2\\BarcodeId"), QString("0"));
        QCOMPARE(r.value("House/General\\Size_3\\BarcodeId"), QString("1003")); // not in the package: kept
        // 300.0 in the package is cut down to the limit of 125.0, not refused.
        QCOMPARE(r.value("House/Coffee\\Size_1\\GrindWeight"), QString("125.0"));
        QCOMPARE(r.value("Fresh/General\\SortIndex"), QString("3"));
        QCOMPARE(r.value("Fresh/General\\Size_4\\BarcodeId"), QString("0"));
        QCOMPARE(r.value("Fresh/General\\EnabledUser"), QString("false"));
        // The sort order of the offered beverages is a file of its own and has to follow: House
        // stays at 2 and Fresh is added as 3.
        const QMap<QString, QString> order = PythonIni::read(working() + "BeveragesOfferedSortOrder.ini");
        QCOMPARE(order.value("House/General\\SortOrder"), QString("2"));
        QCOMPARE(order.value("Fresh/General\\SortOrder"), QString("3"));
        // The merge has to reach the controller's list in memory as well, not only the file.
        QVERIFY(RecipeController.recipeFromId("Fresh"));

        const QMap<QString, QString> p = PythonIni::read(AppPaths.productsIniWorkingGet(false) + "products.ini");
        QCOMPARE(p.value("Bean1/General\\Name"), QString("Bean1 Imported"));
        // Same rule as for recipes: Bean1 takes the new name but keeps place 1 instead of 7, and
        // Bean9 goes behind Water's 3 to 4.
        QCOMPARE(p.value("Bean1/General\\SortIndex"), QString("1"));
        QCOMPARE(p.value("Bean9/General\\SortIndex"), QString("4"));
        QVERIFY(ProductController.productFromId("Bean9"));
        QCOMPARE(fileBytes(recipeImages() + "Imported.png"), QByteArray("imported image"));
        // An imported image is also entered as modified in the files.ini of its folder.
        QCOMPARE(PythonIni::read(recipeImages() + "files.ini").value("Imported.png/Modified"), QString("true"));
    }

    // One file with a wrong passcode: the package is refused whole.
    void importWrongPasscode()
    {
        const QString folder = writePackage("Bad_en", "[Fresh]\nGeneral\\Name=Fresh\nGeneral\\SortIndex=1\n");
        // The temporary settings object writes its change when it is destroyed at the end of the
        // statement, so the wrong passcode is on disk before the import starts. The package's
        // other passcodes stay right.
        QSettings(folder + "recipes/import.ini", QSettings::IniFormat).setValue("recipes.ini/passcode", QByteArray(32, 'a'));
        const QByteArray before = fileBytes(store());
        RecipeController.recipeImportStart("Bad_en");
        tick();
        QCOMPARE(importMode(), int(RC::RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_INVALID));
        QCOMPARE(fileBytes(store()), before);
        QVERIFY(!RecipeController.recipeFromId("Fresh"));
        // The image has a valid passcode, yet it must not arrive: one bad file stops the whole
        // package, not just its own folder.
        QVERIFY(!QFileInfo::exists(recipeImages() + "Imported.png"));
        QVERIFY(!QFileInfo::exists(staging()));
    }

    // No stick: the USB failure, the staging root gone, and nothing made
    // below the stick's mount folder.
    void exportWithoutStick()
    {
        g_stickIn = false;
        // The mount folder is removed as well, so that the last check can tell whether the export
        // created it again.
        QVERIFY(QDir(AppPaths.usbMount()).removeRecursively());
        RecipeController.recipeExport(indexOf("House"));
        tick();
        QCOMPARE(exportMode(), int(RC::RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB));
        QVERIFY(!QFileInfo::exists(staging()));
        QVERIFY(!QFileInfo::exists(AppPaths.usbMount()));
    }

    // The stick gone while the export writes (its folder blocked by a file):
    // the USB failure, the staging root gone.
    void exportStickGone()
    {
        // The presence source still says the stick is in, so the export gets as far as writing. A
        // plain file in the place of a folder makes it impossible to create anything below it.
        writeFile(AppPaths.usbRoot() + "ImportExport", "a file where the folder should be");
        RecipeController.recipeExport(indexOf("House"));
        tick();
        QCOMPARE(exportMode(), int(RC::RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB));
        QVERIFY(!QFileInfo::exists(staging()));
    }

    // A start while the engine runs another job is refused and shown as
    // the failure; the running job keeps its paths and finishes.
    void startRefusedWhileEngineBusy()
    {
        const QString from = AppPaths.nvmRootFolder() + "other/";
        const QString to = AppPaths.usbRoot() + "Configurations/other/";
        writeFile(from + "a.txt", "a");
        // Started but not ticked, so this job is still running when the two recipe jobs ask for
        // the engine.
        ImportExport.contentExportStart(from, to, false);
        RecipeController.recipeExport(indexOf("House"));
        QCOMPARE(exportMode(), int(RC::RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB));
        RecipeController.recipeImportStart("Pkg_en");
        // No package of this name was written in this test, yet the mode is the updating failure
        // and not the one for an invalid package: the refused start is what is reported.
        QCOMPARE(importMode(), int(RC::RECIPE_IMPORT_UPDATING_RECIPE_FAIL));
        QVERIFY(!QFileInfo::exists(staging()));
        tick();
        QCOMPARE(ImportExport.getState(), quint16(IE::STATE_CONTENT_EXPORT_SUCCESS));
        QCOMPARE(fileBytes(to + "a.txt"), QByteArray("a"));
        // The success of the other job must not be taken for the recipe's own: the mode still
        // shows the refusal.
        QCOMPARE(exportMode(), int(RC::RECIPE_EXPORT_WRITING_RECIPE_FAIL_USB));
    }

    // Names from stores and packages that would leave their folders:
    // refused or skipped; nothing is written outside the staging root, the
    // stick and the working stores and images.
    void hostileNames_data()
    {
        // Picks the place the name is put in, and with it the branch of hostileNames() that runs.
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("exportMode");
        QTest::addColumn<int>("importMode");
        const int eOk = RC::RECIPE_EXPORT_SUCCESS, iOk = RC::RECIPE_IMPORT_SUCCESS;
        const int gatherFail = RC::RECIPE_EXPORT_GATHERING_RECIPE_INFO_FAIL;
        const int invalid = RC::RECIPE_IMPORT_VALIDATING_RECIPE_INFO_FAIL_INVALID;
        // A bad image name costs only that image: it is left out and the export still succeeds. A
        // bad animation folder, in the rows below, makes the gathering fail.
        QTest::newRow("image ../x") << "image" << "../x" << eOk << iOk;
        QTest::newRow("image a/b") << "image" << "a/b" << eOk << iOk;
        QTest::newRow("image symlinked") << "image" << "link.png" << eOk << iOk;
        QTest::newRow("animation ../x") << "animation" << "../x" << gatherFail << iOk;
        QTest::newRow("animation a/b") << "animation" << "a/b" << gatherFail << iOk;
        QTest::newRow("animation ..") << "animation" << ".." << gatherFail << iOk;
        QTest::newRow("animation symlinked") << "animation" << "linkdir" << gatherFail << iOk;
        // Odd to a shell but a valid name of a single folder, so it has to be exported as it
        // stands, unlike the animation names above.
        QTest::newRow("animation x;rm -rf y") << "animation" << "x;rm -rf y" << eOk << iOk;
        // A bad package name is refused at the start, before the engine runs, and shown as an
        // invalid package.
        QTest::newRow("package ../x") << "package" << "../x" << eOk << invalid;
        QTest::newRow("package a/b") << "package" << "a/b" << eOk << invalid;
        QTest::newRow("package ..") << "package" << ".." << eOk << invalid;
        // A bad id inside a signed package drops only its own section; the rest is merged and the
        // import succeeds.
        QTest::newRow("recipe id ..") << "recipe id" << ".." << eOk << iOk;
        QTest::newRow("product id ..") << "product id" << ".." << eOk << iOk;
        QTest::newRow("staged image symlinked") << "staged image" << "link.png" << eOk << iOk;
    }
    void hostileNames()
    {
        QFETCH(QString, where);
        QFETCH(QString, name);
        const QString root = TestRoot::root() + "/";
        // Targets outside the folders: a secret beside the root's files, and
        // a file named like the refused path.
        writeFile(root + "secret.png", "secret");
        // From the locale folder "../x" leads to this file, so that row cannot pass merely because
        // the target is missing.
        writeFile(AppPaths.contentImagesRecipesWorkingBaseGet(false) + "x", "outside the locale folder");
        QVERIFY(QFile::link(root + "secret.png", recipeImages() + "link.png"));
        QDir().mkpath(root + "elsewhere");
        writeFile(root + "elsewhere/f", "f");
        QVERIFY(QFile::link(root + "elsewhere", recipeImages() + "linkdir"));
        writeFile(recipeImages() + "x;rm -rf y/f", "animation frame");
        // Would the folder name above ever be run as a shell command, its second half would ask to
        // delete "y". The file has to read "kept" at the end.
        writeFile(recipeImages() + "y", "kept");
        // Taken after all targets and links are in place, so that these do not count as new files
        // in the last check.
        const QStringList before = filesBelow(root);

        Recipe_c *house = RecipeController.recipeFromId("House");
        if (where == "image") {
            house->setImagePath(name);
        } else if (where == "animation") {
            house->setAnimation(name);
        }
        if (where == "image" || where == "animation") {
            // The changed name is saved through the controller before the export starts.
            RecipeController.saveModified();
            RecipeController.recipeExport(indexOf("House"));
            const QStringList staged = findBelow(staging());
            // No path may show the outside file, the file "x" or the linked folder. For a refused
            // animation the list is empty and the loop has nothing to check.
            for (const QString &f : staged)
                QVERIFY2(!f.contains("secret") && !f.endsWith("/x") && !f.contains("elsewhere"), qPrintable(f));
            if (name == "x;rm -rf y")
                QVERIFY(staged.contains("House_en/images/recipes/en_US/x;rm -rf y/f"));
            tick();
        } else if (where == "package") {
            RecipeController.recipeImportStart(name);
            // No tick is needed here: the refusal has to be there as soon as the start returns.
            QCOMPARE(ImportExport.getState(), quint16(IE::STATE_WAIT));
        } else if (where == "staged image") {
            // A package in the staging root, as a finished import leaves it.
            const QString images = staging() + "Hostile_en/images/recipes/en_US/";
            writeFile(images + "plain.png", "plain");
            QVERIFY(QFile::link(root + "secret.png", images + name));
            // Called directly, without the engine, so that a link can lie in the staging root when
            // the images are read. plain.png shows that the images were really brought in and only
            // the link was passed over.
            RecipeController.recipeImportRead();
            QCOMPARE(fileBytes(recipeImages() + "plain.png"), QByteArray("plain"));
        } else {
            // Each of the two packages has one section named ".." next to a good one, and both are
            // fully signed, so only the id can be the reason for a difference.
            const QString folder = stickPackages() + "Hostile_en/";
            if (where == "recipe id")
                writeFile(folder + "recipes/recipes.ini", "[..]\nGeneral\\Name=Dots\n[Fine]\nGeneral\\Name=Fine\n");
            else
                writeFile(folder + "products/products.ini", "[..]\nGeneral\\Name=Dots\n[Bean8]\nGeneral\\Name=Bean8\n");
            writeFile(folder + "images/recipes/en_US/plain.png", "plain");
            signTree(folder);
            RecipeController.recipeImportStart("Hostile_en");
            tick();
            // Section "..", a slash and the key General\Name: this is how the reader would show
            // the bad recipe had it been merged.
            QVERIFY(!PythonIni::read(store()).contains("../General\\Name"));
            if (where == "recipe id")
                QVERIFY(RecipeController.recipeFromId("Fine"));
            if (where == "product id")
                QVERIFY(ProductController.productFromId("Bean8"));
            QCOMPARE(fileBytes(recipeImages() + "plain.png"), QByteArray("plain"));
        }
        QTEST(exportMode(), "exportMode");
        QTEST(importMode(), "importMode");
        QVERIFY(!QFileInfo::exists(staging()));
        QCOMPARE(fileBytes(root + "secret.png"), QByteArray("secret"));
        QCOMPARE(fileBytes(recipeImages() + "y"), QByteArray("kept"));
        // link.png was a link from the start. If it still leads to a file it has to be a link
        // still, not a plain copy of the secret put in its place.
        QVERIFY(!QFileInfo(recipeImages() + "link.png").exists() || QFileInfo(recipeImages() + "link.png").isSymLink());
        // New files only below the stick, the working stores and images, and logs.
        const QStringList allowed = {AppPaths.usbRoot().mid(root.size()), working().mid(root.size()),
                                     AppPaths.productsIniWorkingGet(false).mid(root.size()),
                                     AppPaths.contentImagesWorkingGet(false).mid(root.size()),
                                     QString(ErrorLog_c::folderPath() + "/").mid(root.size()), "var/", "proc/"};
        for (const QString &f : filesBelow(root)) {
            if (before.contains(f))
                continue;
            bool ok = false;
            for (const QString &a : allowed)
                ok = ok || f.startsWith(a);
            QVERIFY2(ok, qPrintable(f));
            // Being in an allowed folder is not enough for images: a new file there must not carry
            // the name of the link or of the secret either.
            if (f.startsWith(AppPaths.contentImagesWorkingGet(false).mid(root.size())))
                QVERIFY2(!f.endsWith("link.png") && !f.contains("secret"), qPrintable(f));
        }
    }
};

// The test class is declared in this source file and not in a header, so the moc output has to be
// included here, after the class.
DU_TEST_MAIN(TestRecipeUsb)
#include "tst_recipeusb.moc"
