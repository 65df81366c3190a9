// The recipe library's USB jobs and ordering menu in the real display
// program with the stick stand-in: the ordering menu written at start-up
// (branding, QR images read back with zbarimg); "Dark Roast" exported onto
// the stick with the passcodes of the installation's key; the package
// carried to a fresh root and imported there with the same recipe keys and
// images (barcode ids 0, not offered).
#include "AppProcess.h"
#include "PythonIni.h"
#include "PythonPasscode.h"
#include "QrTool.h"

#include <QDirIterator>
#include <QSettings>
#include <QtTest>

namespace {

QByteArray fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool stick(const QString &root, const QStringList &args)
{
    QProcess p;
    p.start(TestRoot::builtProgram("tests/sim/stick"), QStringList{root} + args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The passcode of a file with a key, computed apart from the program.
QByteArray pythonPasscode(const QString &path, const QString &key) { return pythonPasscode(path, key.toLatin1()); }

// One value of a JSON file as Python's json reads it ("menu.0.sizes.1.orderImage").
QString pythonJson(const QString &path, const QString &keyPath)
{
    QProcess p;
    p.start("python3", {"-c",
                        "import json,sys\n"
                        "v=json.load(open(sys.argv[1],encoding='utf-8'))\n"
                        "for k in sys.argv[2].split('.'):\n"
                        "  v=v[int(k)] if isinstance(v,list) else v[k]\n"
                        "print(json.dumps(v),end='')\n",
                        path, keyPath});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The group of one recipe, read with Qt's INI parser: its keys without the group name.
QMap<QString, QString> recipeGroup(const QString &file, const QString &id)
{
    QMap<QString, QString> out;
    QSettings ini(file, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    ini.beginGroup(id);
    for (const QString &k : ini.allKeys())
        out.insert(k, ini.value(k).toString());
    return out;
}

bool startApp(AppProcess &du)
{
    // A first start on a fresh root installs the system files and asks for a
    // reboot; the program is started again, as tools/run does.
    bool started = du.start();
    if (!started && du.app.state() == QProcess::NotRunning && (du.app.exitCode() == 75 || du.app.exitCode() == 76))
        started = du.start();
    return started;
}

} // namespace

class TestRecipeUsbApp : public QObject
{
    Q_OBJECT
private slots:
    void exportMenuAndRoundTrip()
    {
        const QString carried = TestRoot::root() + "/carried";
        QMap<QString, QString> exported;
        {
            AppProcess du;
            QVERIFY(du.prepare());
            QVERIFY(du.makeroot());
            const QString root = du.root();
            const QString nvm = root + "/opt/Quelm/nvm/";
            QVERIFY(startApp(du));
            QVERIFY(du.waitFor("createRecipeMenu: 4 recipes, 4 offered", 20000));
            // The order-app code follows the menu into the same folder.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(nvm + "Menu/OrderApp.bmp"), 10000);
            // The menu of the shipped library with the customisation's branding.
            const QString menuJson = nvm + "Menu/menu.json";
            QCOMPARE(pythonJson(menuJson, "menu.1.name"), QString("\"Dark Roast\""));
            // The customisation's shipped logo and grid (no background chosen).
            QCOMPARE(pythonJson(menuJson, "logoName"), QString("\"Corvane_Logo_Graphic_sm.png\""));
            QCOMPARE(QFile::exists(nvm + "Menu/Corvane_Logo_Graphic_sm.png"),
                     QFile::exists(nvm + "images/icons/Corvane_Logo_Graphic_sm.png"));
            QCOMPARE(pythonJson(menuJson, "layoutCols"), QString("3"));
            QCOMPARE(pythonJson(menuJson, "machineModel"), QString("\"app\""));
            const QString image = pythonJson(menuJson, "menu.1.sizes.2.orderImage").mid(1).chopped(1);
            const QString order = pythonJson(menuJson, "menu.1.sizes.2.orderString").mid(1).chopped(1);
            QCOMPARE(order, QString("[DarkRoast][s2]"));
            QCOMPARE(QrTool::decoded(nvm + "Menu/QrCodes/" + image), order);
            QVERIFY(QFile::exists(root + "/var/run/quelm-watchdawg"));
            QCOMPARE(du.stop(), 0);

            // "Dark Roast" in one line, with a second image of this machine's own.
            const QString recipes = nvm + "recipes/";
            {
                QSettings locale(recipes + "recipes_en_US.ini", QSettings::IniFormat);
                locale.setIniCodec("UTF-8");
                locale.setValue("DarkRoast/General/Name", "Dark Roast");
                locale.setValue("DarkRoast/General/Name2", "");
                locale.setValue("DarkRoast/General/Graphic2", "Extra.png");
            }
            QVERIFY(du.put("opt/Quelm/nvm/images/recipes/en_US/Extra.png", "this machine's picture"));
            QVERIFY(QDir().mkpath(root + "/empty-stick"));
            QVERIFY(startApp(du));
            QVERIFY(stick(root, {"insert", root + "/empty-stick"}));
            int from = du.messages().size();
            QVERIFY(du.console("recipe export 1"));
            QVERIFY(du.waitFor("RecipeController_c recipeExportMode 4", 20000, from));
            QVERIFY(du.messages().indexOf("RecipeController_c recipeExportMode 1", from) >= 0);
            QVERIFY(!QFileInfo::exists(nvm + "indvRecipe"));
            // The package on the stick, every file with its passcode.
            const QString pkg = root + "/media/usb/app/ImportExport/indvRecipe/Dark_Roast_en/";
            QStringList files;
            QDirIterator it(pkg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next().mid(pkg.size());
            files.sort();
            QCOMPARE(files, QStringList({"images/products/en_US/Coffee_Dark.png", "images/products/en_US/import.ini",
                                         "images/recipes/en_US/Extra.png", "images/recipes/en_US/Recipe_DarkRoast.png",
                                         "images/recipes/en_US/import.ini", "products/import.ini", "products/products.ini",
                                         "products/products_en_US.ini", "recipes/import.ini", "recipes/recipes.ini",
                                         "recipes/recipes_en_US.ini"}));
            const QString key = PythonIni::read(root + "/etc/quelm/installation.ini").value("SoftwarePackage/KeyStringImportExport");
            QCOMPARE(key.size(), 16);
            for (const QString &f : files) {
                if (f.endsWith("import.ini"))
                    continue;
                const QString folder = QFileInfo(pkg + f).path() + "/";
                const QByteArray stored = QSettings(folder + "import.ini", QSettings::IniFormat)
                                              .value(QFileInfo(f).fileName() + "/passcode").toByteArray();
                QCOMPARE(stored, pythonPasscode(pkg + f, key));
            }
            exported = recipeGroup(recipes + "recipes.ini", "DarkRoast");
            const QMap<QString, QString> packaged = recipeGroup(pkg + "recipes/recipes.ini", "DarkRoast");
            QStringList differences;
            for (const QString &k : packaged.keys() + exported.keys())
                if (packaged.value(k, "<none>") != exported.value(k, "<none>"))
                    differences << k + ": " + packaged.value(k, "<none>") + " / " + exported.value(k, "<none>");
            QVERIFY2(differences.isEmpty(), qPrintable(differences.join("; ")));
            QVERIFY(exported.size() > 20);
            QCOMPARE(recipeGroup(pkg + "recipes/recipes_en_US.ini", "DarkRoast").value("General/Name"), QString("Dark Roast"));
            // Carried away: the stick's content, as another machine finds it.
            QVERIFY(QDir().mkpath(carried + "/app/ImportExport/indvRecipe"));
            QProcess cp;
            cp.start("cp", {"-r", pkg.chopped(1), carried + "/app/ImportExport/indvRecipe/"});
            QVERIFY(cp.waitForFinished(10000) && cp.exitCode() == 0);
            QCOMPARE(du.stop(), 0);
        }
        QVERIFY(QDir(TestRoot::root() + "/app-root").removeRecursively());

        // A fresh machine imports it.
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.makeroot());
        const QString root = du.root();
        const QString nvm = root + "/opt/Quelm/nvm/";
        QVERIFY(startApp(du));
        QVERIFY(stick(root, {"insert", carried}));
        const int from = du.messages().size();
        QVERIFY(du.console("recipe import Dark_Roast_en"));
        QVERIFY(du.waitFor("RecipeController_c recipeImportMode 5", 20000, from));
        QVERIFY(!QFileInfo::exists(nvm + "indvRecipe"));
        const QMap<QString, QString> imported = recipeGroup(nvm + "recipes/recipes.ini", "DarkRoast");
        for (auto it = exported.cbegin(); it != exported.cend(); ++it) {
            QString expected = it.value();
            if (it.key().contains("BarcodeId"))
                expected = "0";
            else if (it.key().contains("EnabledUser"))
                expected = "false";
            QVERIFY2(imported.value(it.key()) == expected, qPrintable(it.key() + ": " + imported.value(it.key())));
        }
        const QMap<QString, QString> locale = recipeGroup(nvm + "recipes/recipes_en_US.ini", "DarkRoast");
        QCOMPARE(locale.value("General/Name"), QString("Dark Roast"));
        QCOMPARE(locale.value("General/Graphic2"), QString("Extra.png"));
        QCOMPARE(fileText(nvm + "images/recipes/en_US/Extra.png"), QByteArray("this machine's picture"));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestRecipeUsbApp)
#include "tst_recipeusbapp.moc"
