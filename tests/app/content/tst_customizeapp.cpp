// The customisation screens and the key capture of the real display program
// beside the board simulator, on an X display (the test runs under Xvfb):
// "Your Brand" opened from the setup menu by touch through the debug console
// ("view tap") and left by its Back button; the screen saver shown after the
// customer idle time-out of the customisation store and left by touch; keys
// typed into the program's window with xdotool, with "mobile.code" on
// through the console's "log filter", handed over as one string.
#include "AppBesideBoard.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class TestCustomizeApp : public QObject
{
    Q_OBJECT

    static QByteArray fileText(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // xdotool with its arguments; its standard output.
    static QByteArray xdotool(const QStringList &args, bool *ok = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        const bool done = p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (ok)
            *ok = done;
        return p.readAllStandardOutput().trimmed();
    }

    // A touch on a named item, repeated until the console reports it.
    static bool tap(const AppProcess &du, const QByteArray &name)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            const int from = du.messages().size();
            if (du.console("view tap " + name) && du.waitFor("view tap: " + name, 1000, from))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QFAIL("xdotool is missing (tools/setup installs it)");
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("no X display (the test runs under xvfb-run)");
    }

    // Every test function on a fresh root.
    void init() { QDir(TestRoot::root() + QStringLiteral("/app-root")).removeRecursively(); }

    // Our own content, as a newcomer's root has it after tools/makeroot: the
    // logos, backgrounds and banners rendered from SVG and the videos made by
    // gst-launch-1.0, in every model's default content folder and in the
    // working folders the choosers of "Your Brand" list.
    void shippedContentInTheFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("logos") << "images/icons" << QStringList{"QuelmLogo_Bean.png", "QuelmLogo_Round.png"};
        QTest::newRow("backgrounds") << "images/backgrounds"
                                     << QStringList{"Background_Cream.png", "Background_Roast.png", "Background_Slate.png"};
        QTest::newRow("banners") << "images/overlays"
                                 << QStringList{"Banner_Enjoy_984x237.png", "QUELM_Logo_1840-slogan_984x237.png"};
        QTest::newRow("screen savers") << "videos/screensavers"
                                       << QStringList{"ScreenSaver_Beans.avi", "ScreenSaver_Colours.avi"};
        QTest::newRow("brew videos") << "videos/brewvideos" << QStringList{"BrewVideo_Pour.avi", "BrewVideo_Steam.avi"};
    }

    void shippedContentInTheFolders()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.makeroot());
        const QStringList places = {"opt/Quelm/application/content/quelm/q47/", "opt/Quelm/application/content/quelm/z26/",
                                    "opt/Quelm/nvm/"};
        for (const QString &place : places) {
            const QDir dir(du.root() + '/' + place + folder);
            QCOMPARE(dir.entryList(QDir::Files, QDir::Name), files);
            for (const QString &file : files) {
                QFile f(dir.filePath(file));
                QVERIFY(f.open(QIODevice::ReadOnly));
                // PNG or RIFF/AVI, not an empty file.
                const QByteArray head = f.read(12);
                QVERIFY2(head.startsWith("\x89PNG") || (head.startsWith("RIFF") && head.endsWith("AVI ")), qPrintable(file));
            }
        }
    }

    void yourBrandScreenSaverAndKeyCapture()
    {
        AppProcess du;
        du.platform = QStringLiteral("xcb");
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        // The screen saver on, after four idle seconds on a customer screen.
        QByteArray customised = fileText(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/quelm/q47/CustomizeUI_default.ini");
        QVERIFY(customised.contains("ScreenSaverEnable=false\n") && customised.contains("ScreenSaverCustomerTimeout=120\n"));
        customised.replace("ScreenSaverEnable=false\n", "ScreenSaverEnable=true\n");
        customised.replace("ScreenSaverCustomerTimeout=120\n", "ScreenSaverCustomerTimeout=4\n");
        QVERIFY(du.put("opt/Quelm/nvm/settings/CustomizeUI.ini", customised));

        BoardSimulator sim;
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));

        // "Your Brand" from the setup menu, by touch; Back leaves it.
        QVERIFY(du.console("view set UI_SETUP_MAIN_SCREEN"));
        QVERIFY2(du.waitFor(">UI_SETUP_MAIN_SCREEN", 10000), du.screenLines().constData());
        QVERIFY2(tap(du, "bCustomize"), du.screenLines().constData());
        QVERIFY2(du.waitFor(">UI_SETUP_MAIN_SCREEN>UI_CUSTOMIZE_MAIN_SCREEN", 10000), du.screenLines().constData());
        int from = du.messages().size();
        QVERIFY2(tap(du, "screenBackArrow"), du.screenLines().constData());
        QVERIFY2(du.waitFor("setNextScreen UI_SETUP_MAIN_SCREEN", 10000, from), du.screenLines().constData());

        // Back on the main screen, the screen saver after the idle time-out;
        // a touch leaves it for the main screen.
        from = du.messages().size();
        QVERIFY(du.console("view set UI_MAIN_SCREEN"));
        QVERIFY2(du.waitFor("setNextScreen UI_MAIN_SCREEN", 10000, from), du.screenLines().constData());
        QVERIFY2(du.waitFor("setNextScreen UI_SCREENSAVER_SCREEN", 20000, from), du.screenLines().constData());
        from = du.messages().size();
        QVERIFY2(tap(du, "screenSaverTouch"), du.screenLines().constData());
        QVERIFY2(du.waitFor("setNextScreen UI_MAIN_SCREEN", 10000, from), du.screenLines().constData());

        // Keys typed into the window: one string after the capture's second
        // of quiet, logged only once "mobile.code" is on.
        bool ok = false;
        const QByteArray windows = xdotool({"search", "--onlyvisible", "--pid", QString::number(du.app.processId())}, &ok);
        QVERIFY2(ok && !windows.isEmpty(), windows.constData());
        const QString window = QString::fromLatin1(windows.split('\n').first());
        xdotool({"windowfocus", "--sync", window}, &ok);
        QVERIFY(ok);

        from = du.messages().size();
        xdotool({"type", "--delay", "50", "Ab1"}, &ok);
        QVERIFY(ok);
        QTest::qWait(2500);
        QVERIFY2(!du.messages().mid(from).contains("(mobile.code)"), du.messages().mid(from).right(900).constData());

        // (The rule is sent without a line end: the console takes it as it stands.)
        QVERIFY(du.consoleBytes("log filter mobile.code=true"));
        QVERIFY(du.waitFor("logging category mobile.code enabled", 5000, from));
        from = du.messages().size();
        xdotool({"type", "--delay", "50", "Ab1"}, &ok);
        QVERIFY(ok);
        QVERIFY2(du.waitFor("(mobile.code) QRCode_c::slot_CharCaptureTimeout -  Ab1\n", 10000, from),
                 du.messages().mid(from).right(900).constData());
        QTest::qWait(1500);
        QCOMPARE(du.messages().mid(from).count("slot_CharCaptureTimeout"), 1);
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestCustomizeApp)
#include "tst_customizeapp.moc"
