/*
 * Compares the folder paths, QML properties, file listings and import flag of AppPaths with
 * literal values below a scratch root. initTestCase() builds the prefixes that the expected paths
 * start with, and init() puts back the NVM configuration root, the customer and the language
 * before each test function and each data row. The USB and file-transfer roots, the model and the
 * files on disk are not put back, so they carry over from one function to the next. For that
 * reason getters() has to stay first: one of its rows needs a USB root that nothing has set yet.
 */
#include "AppPaths.h"
#include "Locale.h"
#include "Model.h"
#include "MyApplication.h"
#include "TestRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaProperty>
#include <QSignalSpy>

#include <QtTest>

#include <thread>

class TestAppPaths : public QObject
{
    Q_OBJECT
    QString R, A, N, U, F;

private slots:
    // Runs once, before the other functions. The members hold the test root (R), the application
    // folder (A), the NVM folder (N), and the application's folders on the USB stick (U) and in
    // the local file transfer (F); each but R is R plus a fixed path.
    void initTestCase()
    {
        // The expected USB and file-transfer prefixes below end in "app/", so this name and those
        // two literals must change together.
        QCoreApplication::setApplicationName("app");
        R = TestRoot::root();
        Locale.init();
        // The order matters: index 0, chosen by init(), gives the en_US folders in the expected
        // paths, and index 1 gives fr_CA in customerFolderAndModel().
        Locale.setLocaleList({"en_US", "fr_CA"});
        A = R + "/opt/Quelm/application/";
        N = R + "/opt/Quelm/nvm/";
        U = R + "/media/usb/app/";
        F = N + "FileTransferLocal/app/";
    }

    // Qt Test calls this before each data row but after the _data function, so a _data function
    // sees the state left by whatever ran before it.
    void init()
    {
        AppPaths.setNvmConfigRoot(QString());
        AppPaths.setCustomerFolder(Model_c::CUSTOMER_QUELM);
        Locale.setLanguageIndex(0);
    }

    // Both columns are filled while the table is built, so the AppPaths calls happen here and
    // getters() only compares finished strings. A state that a row depends on must therefore be
    // set in this function.
    void getters_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // init() has not yet run when the table is built, so the customer that the quelm/ paths
        // need is set here.
        AppPaths.setCustomerFolder(Model_c::CUSTOMER_QUELM);
        const QString D = A + "content/quelm/q47/";
        // The root is read back from AppPaths, so the "recipes usb" row checks that the path
        // contains the current USB root, whatever its value; the "settings usb" row spells its
        // path out.
        const QString UK = U + AppPaths.getUsbConfigRoot();
        QTest::newRow("roots") << AppPaths.optQuelm() + "|" + AppPaths.application() + "|" + AppPaths.nvm()
                               << R + "/opt/Quelm/|" + A + "|" + N;
        QTest::newRow("settings default") << AppPaths.settingsIniDefault() << A + "settings/";
        // The argument true asks for the folder of the current configuration. With no
        // configuration set it is the plain NVM folder; configurationRoots() covers the other
        // case.
        QTest::newRow("settings working") << AppPaths.settingsIniWorkingGet(true) << N + "settings/";
        QTest::newRow("settings url") << AppPaths.settingsIniWorkingUrl() << "file://" + N + "settings/";
        QTest::newRow("settings usb before any set") << AppPaths.settingsIniUSB() << U + "ImportExport/settings/";
        QTest::newRow("settings ft") << AppPaths.settingsFTLocal() << F + "ImportExport/settings/";
        QTest::newRow("customize default") << AppPaths.customizeSettingsIniDefault() << A + "settings/quelm/q47/";
        QTest::newRow("products default") << AppPaths.productsIniDefault() << A + "products/quelm/q47/";
        QTest::newRow("recipes usb") << AppPaths.recipesIniUSB() << UK + "recipes/";
        QTest::newRow("database") << AppPaths.database() << N + "data/";
        QTest::newRow("machine data") << AppPaths.machineDataWorkingGet(false) << N + "MachineData/";
        QTest::newRow("content default") << AppPaths.contentDefault() << D;
        QTest::newRow("videos screensavers") << AppPaths.contentVideosScreenSaversDefault() << D + "videos/screensavers/";
        QTest::newRow("recipe images default no locale") << AppPaths.contentImagesRecipesDefault() << D + "images/recipes/";
        QTest::newRow("recipe images default locale") << AppPaths.contentImagesRecipesDefaultLocale() << D + "images/recipes/en_US/";
        QTest::newRow("recipe images working") << AppPaths.contentImagesRecipesWorkingGet(false) << N + "images/recipes/en_US/";
        // This getter adds the locale by itself, whereas recipe images have one getter without the
        // locale and one with it.
        QTest::newRow("cup sizes default has locale") << AppPaths.contentImagesCupSizesDefault() << D + "images/cupSizes/en_US/";
        QTest::newRow("audio default with locale url") << AppPaths.audioDefaultUrl() << "file://" + A + "audio/en_US/";
        QTest::newRow("audio default no locale") << AppPaths.audioDefault(false) << A + "audio/";
        // The menu folder is expected directly below the application's folder on the stick,
        // without the configuration root that the "recipes usb" path contains.
        QTest::newRow("usb menu ignores UK") << AppPaths.usbMenuBaseGet() << U + "Menu/";
        QTest::newRow("ft menu ignores FK") << AppPaths.menuFTLocalBaseGet() << F + "Menu/";
        QTest::newRow("recipe import ignores UK") << AppPaths.recipeImportUSB() << U + "ImportExport/indvRecipe/";
        QTest::newRow("indv recipe image") << AppPaths.indvRecipeImageWorkingTemp("Mocha") << N + "indvRecipe/Mocha/images/recipes/en_US/";
        QTest::newRow("io program usb") << AppPaths.IOProgramUSB() << R + "/media/usb/QUELM_USB/Dravel/Software/";
        QTest::newRow("app program nvm") << AppPaths.AppProgramNVM() << N + "software/application5_12_3/release/";
        QTest::newRow("ft app folder") << AppPaths.AppProgramFolderFTLocal() << N + "FileTransferLocal/application5_12_3/";
        QTest::newRow("live logs") << AppPaths.liveLogsPathGet() << R + "/var/log/";
        // Joining the list into one string makes the check cover the order of the logs as well as
        // their names.
        QTest::newRow("system log sources") << AppPaths.systemLogSources().join(",")
                                            << R + "/var/log/user.log," + R + "/var/log/syslog," + R + "/var/log/cron.log," + R
                                                   + "/var/log/debug," + R + "/var/log/messages";
        QTest::newRow("core file") << AppPaths.coreFile() << A + "bin/core";
        QTest::newRow("configurations") << AppPaths.nvmConfigurationsFolder(false) << N + "Configurations/";
        // Each type is listed in small and capital letters. The list includes mpeg, which the
        // screen saver and brew video listings in fileNameListings_data() leave out.
        QTest::newRow("video types") << AppPaths.getVideoFileTypes().join(",")
                                     << "*.mov,*.MOV,*.avi,*.AVI,*.wmv,*.WMV,*.mp4,*.MP4,*.mpg,*.MPG,*.mpeg,*.MPEG";
    }

    void getters()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // A configuration name turns into "Configurations/<name>/" between the base folder and the
    // rest of the path. For example, "Lobby" moves settings/ to Configurations/Lobby/settings/ for
    // the argument true, while false keeps giving the live folder.
    void configurationRoots()
    {
        QCOMPARE(AppPaths.settingsIniWorkingGet(true), AppPaths.settingsIniWorkingGet(false));
        QVERIFY(AppPaths.setNvmConfigRoot("Lobby"));
        QCOMPARE(AppPaths.settingsIniWorkingGet(true), N + "Configurations/Lobby/settings/");
        QCOMPARE(AppPaths.settingsIniWorkingGet(false), N + "settings/");
        QCOMPARE(AppPaths.database(), N + "Configurations/Lobby/data/");
        QCOMPARE(AppPaths.logs(), N + "Configurations/Lobby/logs/");
        // The URL forms stay on the live folders even while database() and logs() follow the
        // configuration.
        QCOMPARE(AppPaths.databaseUrl(), "file://" + N + "data/");
        QCOMPARE(AppPaths.logsUrl(), "file://" + N + "logs/");
        // An empty name clears the NVM root, but for the USB root below it selects the
        // configuration "default".
        QVERIFY(AppPaths.setNvmConfigRoot(""));
        QCOMPARE(AppPaths.getNvmConfigRoot(), QString());

        QVERIFY(AppPaths.setUsbConfigRoot(""));
        QCOMPARE(AppPaths.getUsbConfigRoot(), QString("Configurations/default/"));
        QVERIFY(AppPaths.setFTLocalConfigRoot("Cafe"));
        QCOMPARE(AppPaths.settingsFTLocal(), F + "Configurations/Cafe/settings/");
    }

    void refusesUnsafeConfigNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("dot") << ".";
        QTest::newRow("dotdot") << "..";
        QTest::newRow("escape") << "../../etc";
        QTest::newRow("control") << QString("a\nb");
    }

    // Each row first sets a valid name, because init() has cleared the root. The last check then
    // proves that a refused name leaves the earlier root in place instead of clearing it.
    void refusesUnsafeConfigNames()
    {
        QFETCH(QString, name);
        QVERIFY(AppPaths.setNvmConfigRoot("Safe"));
        QVERIFY(!AppPaths.setNvmConfigRoot(name));
        QVERIFY(!AppPaths.setUsbConfigRoot(name));
        QVERIFY(!AppPaths.setFTLocalConfigRoot(name));
        QCOMPARE(AppPaths.getNvmConfigRoot(), QString("Configurations/Safe/"));
    }

    void customerFolderAndModel()
    {
        AppPaths.setCustomerFolder(Model_c::CUSTOMER_MAX);
        AppPaths.setCustomerFolder(static_cast<Model_c::enum_CustomerId>(-1));
        // Neither CUSTOMER_MAX nor -1 may change the outcome: the folder is still the one of the
        // customer set in init().
        QCOMPARE(AppPaths.customerFolder(), QString("quelm/"));

        // The second hardware variant, by a model change (restart not done).
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", "[Identity]\nModelCodeQ47=4710\nModelCodeZ26=2620\n"));
        // The installation file and the place of the native settings are prepared before
        // Model.init(). The codes in that file, 4710 and 2620, are the ids passed to modelIDSet()
        // below.
        MyApplication::placeNativeSettingsBelowRoot();
        Model.init();
        Model.setRestartHandler([] {});
        // The model picks the last folder of the default paths: 2620 gives z26/ and 4710 gives
        // q47/.
        Model.modelIDSet(2620, Model_c::INPUT_VOLTAGE_208V);
        QCOMPARE(AppPaths.contentDefault(), A + "content/quelm/z26/");
        QCOMPARE(AppPaths.recipesIniDefault(), A + "recipes/quelm/z26/");
        QCOMPARE(AppPaths.customizeSettingsIniDefault(), A + "settings/quelm/z26/");
        // init() does not reset the model, so going back to 4710 also restores the q47 folders for
        // the functions that follow.
        Model.modelIDSet(4710, Model_c::INPUT_VOLTAGE_208V);
        QCOMPARE(AppPaths.productsIniDefault(), A + "products/quelm/q47/");
        Locale.setLanguageIndex(1);
        QCOMPARE(AppPaths.contentTrainingWorkingGet(false), N + "training/fr_CA/");
    }

    // Readers on other threads see the old or the new root, never a mixture.
    void configRootsAreIndivisible()
    {
        // Without this the reader could start on the empty root left by init(), get the plain
        // settings/ path and count it as bad.
        AppPaths.setNvmConfigRoot("B");
        std::atomic<bool> stop{false};
        std::atomic<int> bad{0};
        // The thread only counts mismatches, since a QVERIFY here would return from the lambda and
        // not from the test. The main thread compares the count after the join.
        std::thread reader([&] {
            while (!stop) {
                const QString s = AppPaths.settingsIniWorkingGet(true);
                if (s != N + "Configurations/AAAAAAAAAAAAAAAAAAAA/settings/" && s != N + "Configurations/B/settings/")
                    ++bad;
            }
        });
        // Odd rounds set "B" and even rounds the long name. The lengths differ greatly, so a path
        // mixed from both would match neither allowed string.
        for (int i = 0; i < 20000; ++i)
            AppPaths.setNvmConfigRoot(i % 2 ? "B" : "AAAAAAAAAAAAAAAAAAAA");
        // Must come before join(), which would otherwise wait forever. No check that can return
        // early may stand between starting the thread and joining it, because destroying a
        // joinable std::thread ends the program.
        stop = true;
        reader.join();
        QCOMPARE(bad.load(), 0);
    }

    // What QML reads: every property is readable and agrees with its getter.
    void qmlProperties()
    {
        const QMetaObject *mo = AppPaths.metaObject();
        int folderProperties = 0;
        // Starting at propertyOffset() skips the properties inherited from QObject, such as
        // objectName, which is a string but no folder.
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            QVERIFY2(p.isReadable(), p.name());
            if (p.type() == QVariant::String) {
                // String properties are taken to be folders, so a new one must end in a slash and
                // also changes the total below.
                ++folderProperties;
                QVERIFY2(p.read(&AppPaths).toString().endsWith('/'), p.name());
            }
        }
        // 66 plain folders; 23 working getters in a live and a configuration form, one with two live names;
        // the working event data.
        QCOMPARE(folderProperties, 66 + 23 * 2 + 1 + 1);
        // The event log keeps its database in the working event data.
        QCOMPARE(AppPaths.property("eventDataWorking").toString(), N + "data/");
        QCOMPARE(AppPaths.property("windowsOS"), QVariant(false));
        // Two property names for the same folder must stay in step.
        QCOMPARE(AppPaths.property("contentImagesRecipesBaseWorking"), AppPaths.property("contentImagesRecipesWorkingBase"));

        // With a configuration set, the Config property follows it while the Working properties
        // and the NVM menu folder stay live.
        QVERIFY(AppPaths.setNvmConfigRoot("shop"));
        QCOMPARE(AppPaths.property("settingsIniConfig").toString(), N + "Configurations/shop/settings/");
        QCOMPARE(AppPaths.property("settingsIniWorking").toString(), N + "settings/");
        QCOMPARE(AppPaths.property("settingsIniWorkingUrl").toString(), "file://" + N + "settings/");
        QCOMPARE(AppPaths.nvmMenuBaseGet(), N + "Menu/");
    }

    // The listing column holds the name of an invokable AppPaths method, and listed holds the
    // names expected back in sorted order.
    void fileNameListings_data()
    {
        QTest::addColumn<QString>("folder"); // below the NVM root
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("listing");
        QTest::addColumn<QStringList>("listed");
        // Extensions match in any mix of capitals, while the .bmp file and the hidden file are
        // left out.
        QTest::newRow("logos") << "images/icons/" << QStringList{"a.jpg", "b.PNG", "c.Gif", "d.bmp", ".hidden.png"}
                               << "getLogoFileNames" << QStringList{"a.jpg", "b.PNG", "c.Gif"};
        QTest::newRow("backgrounds in capitals") << "images/backgrounds/" << QStringList{"BG.PNG", "notes.txt"}
                                                 << "getBackgroundFileNames" << QStringList{"BG.PNG"};
        QTest::newRow("bev complete backgrounds") << "images/backgrounds/" << QStringList{"x.gif"}
                                                  << "getBevCompleteBackgroundFileNames" << QStringList{"x.gif"};
        QTest::newRow("overlays") << "images/overlays/" << QStringList{"o.png", "o.svg"}
                                  << "getBevCompleteOverlayFileNames" << QStringList{"o.png"};
        QTest::newRow("screen savers: no mpeg") << "videos/screensavers/"
                                                << QStringList{"a.mp4", "b.MOV", "c.wmv", "d.avi", "e.mpg", "f.mpeg", "g.mkv"}
                                                << "getScreenSaverFileNames"
                                                << QStringList{"a.mp4", "b.MOV", "c.wmv", "d.avi", "e.mpg"};
        QTest::newRow("brew videos") << "videos/brewvideos/" << QStringList{"brew.mp4", "brew.mpeg"}
                                     << "getBrewVideoFileNames" << QStringList{"brew.mp4"};
        // With no folder and no files nothing is created below the emptied NVM root, so a missing
        // folder must give an empty list.
        QTest::newRow("no folder") << "" << QStringList{} << "getBrewVideoFileNames" << QStringList{};
    }

    void fileNameListings()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        QFETCH(QString, listing);
        QFETCH(QStringList, listed);
        // Clears what earlier rows and functions left, since several rows share a folder and would
        // otherwise list each other's files.
        QDir(N).removeRecursively();
        for (const QString &f : files)
            QVERIFY(TestRoot::writeFile("/opt/Quelm/nvm/" + folder + f, "x"));
        // A folder with a matching name is no file.
        if (!folder.isEmpty())
            QVERIFY(QDir().mkpath(N + folder + "dir.png"));
        // The configuration root is not used by the listings.
        QVERIFY(AppPaths.setNvmConfigRoot("other"));
        QStringList result;
        // Calling by name lets one test body serve all listings; the call fails if no invokable
        // method of that name returns a QStringList.
        QVERIFY(QMetaObject::invokeMethod(&AppPaths, listing.toLatin1(), Q_RETURN_ARG(QStringList, result)));
        // The order in which a listing returns its names is not part of the check.
        result.sort();
        QCOMPARE(result, listed);
    }

    // The signal count runs on through the whole function, so each expected number includes the
    // earlier steps. The setter signals only when the value changes, the slot on each call.
    void recipesToImport()
    {
        QSignalSpy changed(&AppPaths, &AppPaths_c::signalRecipesToImportChanged);
        QVERIFY(!AppPaths.recipesToImport());
        AppPaths.setRecipesToImport(false); // same value: nothing
        QCOMPARE(changed.count(), 0);

        // An empty recipe folder on the stick still counts.
        QVERIFY(QDir().mkpath(U + "ImportExport/indvRecipe"));
        // The slot is called directly to stand for a stick being plugged in or pulled out; it sets
        // the flag by whether the recipe folder exists.
        AppPaths.slot_usbStickPresenceChanged();
        QVERIFY(AppPaths.recipesToImport());
        QCOMPARE(changed.count(), 1);
        AppPaths.slot_usbStickPresenceChanged(); // signalled also without a change
        QCOMPARE(changed.count(), 2);

        // The stick is removed.
        QVERIFY(QDir(R + "/media/usb").removeRecursively());
        AppPaths.slot_usbStickPresenceChanged();
        QVERIFY(!AppPaths.recipesToImport());
        QCOMPARE(changed.count(), 3);

        // Screens reset it by writing.
        AppPaths.setRecipesToImport(true);
        AppPaths.setRecipesToImport(true);
        // Two writes of true add one signal, from 3 to 4, because the second changes nothing.
        QCOMPARE(changed.count(), 4);
        // Writes through the property system, as QML does, and the change from true to false
        // signals once more.
        QVERIFY(AppPaths.setProperty("recipesToImport", false));
        QCOMPARE(changed.count(), 5);
    }
};

// The moc file is included after this because a class with Q_OBJECT declared in a .cpp file needs
// its generated code in the same file.
DU_TEST_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
