// The import and export pages of "Your Brand" in the real display program,
// driven by touch through the debug console ("view tap") with the stick
// stand-in: a configuration exported to the stick by the export page of one
// machine, then imported by the import page of a machine on a fresh root,
// gives the same content there (the trees compared with `diff -r`).
#include "AppProcess.h"

#include <QDirIterator>
#include <QtTest>

class TestImportExportScreensApp : public QObject
{
    Q_OBJECT

    static bool started(AppProcess &du)
    {
        // A first start on a completed root installs the system files and
        // asks for a reboot; the program is started again, as tools/run does.
        bool up = du.start();
        if (!up && du.app.state() == QProcess::NotRunning && (du.app.exitCode() == 75 || du.app.exitCode() == 76))
            up = du.start();
        return up;
    }
    static bool stick(const QString &root, const QStringList &args)
    {
        QProcess p;
        p.start(TestRoot::builtProgram("tests/sim/stick"), QStringList{root} + args);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    // A tap that the console found shown (the log after from).
    static bool tap(AppProcess &du, const QByteArray &name)
    {
        return du.tapShown(name, du.messages().size());
    }
    // "Your Brand" by touch from the setup menu, then the tab whose page
    // shows that panel tab. On failure the program's log goes to the
    // artefact folder.
    static bool openPage(AppProcess &du, const QByteArray &panelTab)
    {
        return reachPage(du, panelTab) || dumped(du, panelTab);
    }
    // The program's log and what it shows, to the artefact folder; false.
    static bool dumped(AppProcess &du, const QByteArray &name)
    {
        du.consoleBytes("view texts");
        du.waitFor("view texts:", 3000);
        QProcess::execute("import", {"-window", "root", TestRoot::artifactDir() + "/importexportscreensapp_" + name + ".png"});
        QFile log(TestRoot::artifactDir() + "/importexportscreensapp_" + name + ".txt");
        if (log.open(QIODevice::WriteOnly))
            log.write(du.messages());
        return false;
    }
    static bool reachPage(AppProcess &du, const QByteArray &panelTab)
    {
        if (!du.console("view set UI_SETUP_MAIN_SCREEN") || !du.waitFor(">UI_SETUP_MAIN_SCREEN", 10000))
            return false;
        if (!tap(du, "bCustomize") || !du.waitFor(">UI_SETUP_MAIN_SCREEN>UI_CUSTOMIZE_MAIN_SCREEN", 10000))
            return false;
        // The import and export tabs are at the end of the list: from the
        // last shown tab upwards.
        for (int i = 9; i >= 0; --i) {
            const QByteArray tab = "tab_" + QByteArray::number(i);
            int from = du.messages().size();
            if (!du.console("view tap " + tab) || !du.waitFor("view tap: " + tab + " at", 1000, from))
                continue;
            from = du.messages().size();
            if (du.console("view tap " + panelTab) && du.waitFor("view tap: " + panelTab + " at", 1500, from))
                return true;
        }
        return false;
    }
    // On a prepared root: the program started, an empty stick in, START of
    // the export page's configuration panel tapped (from: the log before it).
    static bool exportStarted(AppProcess &du, int *from)
    {
        if (!QDir().mkpath(du.root() + "/staging") || !started(du) || !stick(du.root(), {"insert", du.root() + "/staging"})
            || !openPage(du, "exportTabConfiguration"))
            return false;
        *from = du.messages().size();
        return tap(du, "exportStart");
    }
    // The space check needs the system monitor's figures, which its helper
    // thread brings after the page opened: the entry is chosen again until
    // the page finds room; false when it never did (or a tap failed).
    static bool chosenWithRoom(AppProcess &du, const QByteArray &entry)
    {
        for (int i = 0; i < 40; ++i) {
            if (!tap(du, entry))
                return false;
            const int at = du.messages().size();
            if (!du.consoleBytes("view texts") || !du.waitFor("view texts:", 3000, at))
                return false;
            if (!du.messages().mid(at).contains("Insufficient space available to import"))
                return true;
            QTest::qWait(500);
        }
        return false;
    }
    static QStringList filesBelow(const QString &folder)
    {
        QStringList files;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next().mid(folder.size());
        files.sort();
        return files;
    }
    static QString diff(const QString &a, const QString &b)
    {
        QProcess p;
        p.start("diff", {"-r", "-x", "files.ini", "-x", "import.ini", a, b});
        if (!p.waitForFinished(30000))
            return "diff did not finish";
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()) + (p.exitCode() ? "(exit code)" : "");
    }

private slots:
    // The stick pulled as the export of a configuration begins: the chain
    // ends in the failure on screen, and nothing is written in the stick's
    // place below the mount folder.
    void exportToAPulledStick()
    {
        AppProcess du;
        du.platform = QStringLiteral("xcb");
        QVERIFY(du.prepare());
        QVERIFY(du.makeroot());
        int from = 0;
        QVERIFY2(exportStarted(du, &from), du.screenLines().constData());
        QVERIFY(stick(du.root(), {"pull"}));
        QVERIFY2(du.waitFor("uiCustomizeUI_Export - export-all ended, engine state", 60000, from) || dumped(du, "pulled"),
                 du.screenLines().constData());
        QVERIFY2(!du.messages().mid(from).contains("export-all ended, engine state 16"), du.screenLines().constData());
        const int at = du.messages().size();
        QVERIFY(du.consoleBytes("view texts"));
        QVERIFY(du.waitFor("view texts:", 3000, at));
        QVERIFY2(du.messages().mid(at).contains("FAILURE!"), du.screenLines().constData());
        QDirIterator below(du.root() + "/media/usb", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QVERIFY2(!below.hasNext(), qPrintable(below.hasNext() ? below.next() : QString()));
        QVERIFY(tap(du, "popupOkButton"));
        QCOMPARE(du.stop(), 0);
    }

    // The machine's configuration on the stick; our own background added
    // since; then an import of it whose stick is pulled as stage 1 copies,
    // and OK: the popup says what became of the machine, and after a
    // restart the recipes and the added background are there as before.
    void importWithAPulledStick()
    {
        AppProcess du;
        du.platform = QStringLiteral("xcb");
        QVERIFY(du.prepare());
        QVERIFY(du.makeroot());
        int from = 0;
        QVERIFY2(exportStarted(du, &from), du.screenLines().constData());
        QVERIFY2(du.waitFor("uiCustomizeUI_Export - export-all ended, engine state 16", 60000, from),
                 du.screenLines().constData());
        QVERIFY(tap(du, "popupOkButton"));
        const QString nvm = du.root() + "/opt/Quelm/nvm/";
        QVERIFY(du.put("opt/Quelm/nvm/images/backgrounds/Trip.png", "our background"));
        const QStringList recipes = filesBelow(nvm + "recipes/");
        QVERIFY(!recipes.isEmpty());
        QVERIFY2(openPage(du, "importTabConfiguration"), du.screenLines().constData());
        QVERIFY(chosenWithRoom(du, "importConfig_default") || dumped(du, "pulledimportspace"));
        from = du.messages().size();
        QVERIFY2(tap(du, "importStart"), du.screenLines().constData());
        QVERIFY2(du.waitFor("Content Update Running From", 30000, from) || dumped(du, "pulledimport"), du.screenLines().constData());
        QVERIFY(stick(du.root(), {"pull"}));
        QVERIFY2(du.waitFor("uiCustomizeUI_Import - import-all ended, engine state", 60000, from) || dumped(du, "pulledimport"),
                 du.screenLines().constData());
        const int at = du.messages().size();
        QVERIFY(du.consoleBytes("view texts"));
        QVERIFY(du.waitFor("view texts:", 3000, at));
        const QByteArray shown = du.messages().mid(at);
        QVERIFY2(shown.contains("FAILURE!"), du.screenLines().constData());
        QVERIFY(tap(du, "popupOkButton"));
        QCOMPARE(du.stop(), 0);
        QVERIFY(!QFile::exists(du.root() + "/opt/Quelm/application/nvmRestorePoint.tar.gz"));
        QVERIFY(started(du));
        QCOMPARE(filesBelow(nvm + "recipes/"), recipes);
        QFile trip(nvm + "images/backgrounds/Trip.png");
        QVERIFY(trip.open(QIODevice::ReadOnly));
        QCOMPARE(trip.readAll(), QByteArray("our background"));
        QCOMPARE(du.stop(), 0);
        QVERIFY2(shown.contains("Nothing on the machine was changed")
                     || shown.contains("The machine's content was restored as it was before the import"),
                 shown.constData());
    }

    void exportThenImportOnAFreshRoot()
    {
        const QString machineA = TestRoot::root() + "/machine-a";
        const QString carried = TestRoot::root() + "/carried";
        QDir(machineA).removeRecursively();
        QDir(carried).removeRecursively();
        {
            AppProcess du;
            du.platform = QStringLiteral("xcb");
            QVERIFY(du.prepare());
            QVERIFY(du.makeroot());
            // The machine's own content beside the shipped one.
            QVERIFY(du.put("opt/Quelm/nvm/images/backgrounds/Trip.png", "our background"));
            QVERIFY(du.put("opt/Quelm/nvm/images/recipes/en_US/TripLatte.png", "our recipe image"));
            // Our own screen saver: a silent video the build made.
            QFile video(qEnvironmentVariable("DU_BINARY_DIR") + "/resources/videos/test/Test_Silent.avi");
            QVERIFY(video.open(QIODevice::ReadOnly));
            QVERIFY(du.put("opt/Quelm/nvm/videos/screensavers/Ours.avi", video.readAll()));
            int from = 0;
            QVERIFY2(exportStarted(du, &from), du.screenLines().constData());
            QVERIFY2(du.waitFor("uiCustomizeUI_Export - export-all ended, engine state 16", 60000, from),
                     du.screenLines().constData());
            QVERIFY(tap(du, "popupOkButton"));
            const QString exported = du.root() + "/media/usb/app/Configurations/default/";
            QVERIFY(QFile::exists(exported + "images/backgrounds/Trip.png"));
            QVERIFY(QFile::exists(exported + "images/backgrounds/import.ini"));
            // What the stick holds goes to the other machine.
            QProcess copy;
            copy.start("cp", {"-a", du.root() + "/media/usb/.", carried});
            QVERIFY(QDir().mkpath(carried) && copy.waitForFinished(30000) && copy.exitCode() == 0);
            // With its videos: the import checks each one with the media
            // framework's discoverer (the development root's stand-in reads
            // the streams from the file).
            QVERIFY(QFile::exists(exported + "videos/screensavers/Ours.avi"));
            QCOMPARE(du.stop(), 0);
            QVERIFY(QDir().rename(du.root(), machineA));
        }
        AppProcess du;
        du.platform = QStringLiteral("xcb");
        QVERIFY(du.prepare());
        QVERIFY(du.makeroot());
        QVERIFY(!QFile::exists(du.root() + "/opt/Quelm/nvm/images/backgrounds/Trip.png"));
        QVERIFY(started(du));
        QVERIFY(stick(du.root(), {"insert", carried}));
        QVERIFY2(openPage(du, "importTabConfiguration"), du.screenLines().constData());
        QVERIFY(chosenWithRoom(du, "importConfig_default") || dumped(du, "importspace"));
        const int from = du.messages().size();
        QVERIFY2(tap(du, "importStart"), du.screenLines().constData());
        QVERIFY2(du.waitFor("uiCustomizeUI_Import - import-all ended, engine state", 60000, from) || dumped(du, "import"),
                 du.screenLines().constData());
        QVERIFY2(!du.messages().mid(from).contains("import-all ended, engine state 5"), du.screenLines().constData());
        QVERIFY(tap(du, "popupOkButton"));
        // Both stages: the stick's configuration in local storage, then in
        // the working folders; the content as on the first machine.
        QVERIFY(QFile::exists(du.root() + "/opt/Quelm/nvm/Configurations/default/images/backgrounds/Trip.png") || dumped(du, "imported"));
        QVERIFY(QFile::exists(du.root() + "/opt/Quelm/nvm/videos/screensavers/Ours.avi"));
        for (const char *folder : {"images/", "videos/"}) {
            const QString d = diff(machineA + "/opt/Quelm/nvm/" + folder, du.root() + "/opt/Quelm/nvm/" + folder);
            QVERIFY2(d.isEmpty(), qPrintable(QString(folder) + "\n" + d.left(2000)));
        }
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestImportExportScreensApp)
#include "tst_importexportscreensapp.moc"
