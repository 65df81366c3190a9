// "Your Brand", the layout screen and the customer screen saver on the real
// root window with the real customisation store, navigator, access levels,
// locale and event registry (stand-ins only for the system monitor and the
// card reader, whose calls are counted). Every screen is reached from the
// setup menu (or the idle time-out) and left by touch in the three
// languages; each page's discard is read back from "CustomizeUI.ini" with
// our own INI reader. Renderings "customize_*.png" in the artefact folder.
#include "AppPaths.h"
#include "ControlBoard.h"
#include "CustomizeUI.h"
#include "Digital_IO.h"
#include "EventLog.h"
#include "EventManager.h"
#include "IniText.h"
#include "Installation.h"
#include "Locale.h"
#include "LogCapture.h"
#include "Password.h"
#include "QQuickReload.h"
#include "QRCode.h"
#include "MessageCentreStandIn.h"
#include "RootWindowFixture.h"
#include "TestRoot.h"
#include "Vending.h"
#include "ViewManager.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

using P = Password_c;


// The folder is asked for on each call instead of being kept. tabs() writes options through this
// path and iniValue() reads through it, so both work on the file that CustomizeUI.init() loads.
QString ini() { return AppPaths.customizeSettingsIniWorkingGet(false) + "CustomizeUI.ini"; }
// The key is "Section/Name", such as "MainLayout/Columns". Reading the file and not the store's
// getters means that a value changed only in memory fails the comparison.
QString iniValue(const QString &key) { return IniText::value(ini(), key); }

// The names must match what Locale.getLocaleName() returns, since setLanguage() looks them up
// there and fails the row when none is equal.
const char *const kLanguages[] = {"en_US", "es_US", "fr_CA"};

// Each inner objectName becomes the context property of that name in initTestCase(), so it must be
// spelt exactly as the screens' QML refers to it. The message centre macro is a string literal
// joined in before the closing brace of "SysMonitor", so its members belong to that object. One
// instance serves the whole run: the counters go on from row to row, and tests either reset them
// or compare with an earlier reading.
const char *kStandIns = R"(import QtQuick 2.12
Item {
    QtObject {
        objectName: "SysMonitor"
        property int restarts: 0
        property int cacheFrees: 0
        function restart(now) { restarts += 1 }
        function justFreeCache() { cacheFrees += 1 }
)" MESSAGE_CENTRE_STAND_IN R"(    }
    QtObject {
        objectName: "CurrentRecipe"
        property string name: "House Blend"
        property string nameLine1: "House"
        property string nameLine2: "Blend"
    }
    QtObject {
        objectName: "Vending"
        property bool enabled: false
        property int cardReaderMode: 0
        property bool freeVend: true
        property int cancels: 0
        function cancelledSend() { cancels += 1 }
        function freeVendSet(on) { freeVend = on }
    }
}
)";

// The target must end with a slash because file names are appended to it directly. A failed
// QVERIFY leaves only this function; the caller carries on, with the failure recorded.
void copyVideos(const QString &kind, const QString &to)
{
    // QFile::copy() does not create folders, so the path is made first. It also refuses to
    // overwrite, which is why a file that is already there counts as success in the loop below.
    QDir().mkpath(to);
    for (const QFileInfo &f : QDir(qEnvironmentVariable("DU_BINARY_DIR") + "/resources/videos/" + kind).entryInfoList({"*.avi"}))
        QVERIFY(QFile::copy(f.filePath(), to + f.fileName()) || QFile::exists(to + f.fileName()));
}

} // namespace

class TestCustomizeScreens : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    // Created from C++, so this class owns it. The root context holds only plain pointers to its
    // children, and it therefore has to outlive the view.
    QObject *standIns = nullptr;

    QObject *root() const { return view->rootObject(); }
    QObject *standIn(const char *name) const { return standIns->findChild<QObject *>(name); }
    // Looked up afresh on each call because the loader replaces its item when the screen changes.
    // A pointer kept across a screen change may dangle, and the result is null while nothing is
    // loaded, hence the "screen() &&" in the waits.
    QQuickItem *screen() const { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    // Null both on screens that have no such loader and while the loader is still empty, so
    // QTRY_VERIFY(page()) can serve as the wait for a page to open.
    QQuickItem *page() const
    {
        QObject *loader = root()->findChild<QObject *>("customizePageLoader");
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }
    bool shown(const QString &name) const { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    void tap(const QString &name) { RootWindowFixture::tap(view, name); }
    QStringList texts() const { return RootWindowFixture::visibleTexts(view->contentItem()); }
    // The short wait lets started animations and pending frames come to rest before the window is
    // grabbed. The image is also returned, so that a test can look at pixels, as
    // screenSaverBrokenVideo() does.
    QImage render(const QString &name)
    {
        QTest::qWait(120);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/customize_" + name + ".png");
        return image;
    }
    // The warnings of the program; the media framework's own notices (no
    // sound server here, a file it cannot play) are not the program's.
    QStringList takeWarnings()
    {
        // Reading also empties the capture, including the notices filtered out here. A test that
        // calls this at its end therefore drops its warnings before cleanup() looks at them.
        QStringList w;
        for (const QString &m : TestRoot::capturedWarnings())
            if (!m.contains("Failed to connect: Connection refused") && !m.startsWith("GStreamer;"))
                w << m;
        TestRoot::clearCapturedWarnings();
        return w;
    }
    void setLanguage(const QString &name)
    {
        // Locale wants an index while the tests speak in names. The -1 stays when no name matches,
        // and the check after the loop then returns before it can be used as an index.
        int index = -1;
        for (int i = 0; i < Locale.languageList().size(); ++i)
            if (Locale.getLocaleName(i) == name)
                index = i;
        QVERIFY2(index >= 0, qPrintable(name));
        // The operator's language: the screen saver falls back to it.
        Locale.setDefaultLanguageIndex(index);
        QVERIFY(RootWindowFixture::setLanguage(view, name));
    }
    // The setup menu by the access level, then "Your Brand" by touch.
    void openYourBrand(P::enum_accessLevel level = P::TECHNICIAN)
    {
        // Starts from the main screen whatever the row did before, so that the arrival at the
        // setup menu is a real change of screen.
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        // Dropping to the customer level first makes the next call a rise even when the level was
        // already the wanted one. It is the rise that opens the setup menu; setting the same level
        // again would not be one.
        Password.setAccessLevel(P::CUSTOMER);
        Password.setAccessLevel(level);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        tap("bCustomize");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_CUSTOMIZE_MAIN_SCREEN"));
        // The screen id changes separately from the loading of the page inside it, so the first
        // page is waited for too. Callers may use page() straight away.
        QTRY_VERIFY(page());
    }
    // Finds a page by trying the tabs from the first on, because a tab's index depends on the
    // access level, the size options and the brew videos. With the list "Home Screen", "Size
    // Selection", "Ending Sequence", "Screensaver", a call for "uiCustomizeUI_ScreenSaver" opens
    // tabs 0, 1 and 2 on its way to 3. The pages passed on the way are really loaded, so opening a
    // page must not count as a change.
    void openTab(const QString &objectName)
    {
        QQuickItem *tabs = RootWindowFixture::waitVisible(view, "tabList");
        for (int i = 0; i < tabs->property("count").toInt(); ++i) {
            // The list is scrolled before the touch, since the tap goes to the place where the tab
            // lies in the window.
            QMetaObject::invokeMethod(tabs, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 2));
            tap("tab_" + QString::number(i));
            if (page() && page()->objectName() == objectName)
                return;
        }
        // Reached only after all the tabs were tried; the last one is then left open.
        QFAIL(qPrintable("no tab with " + objectName));
    }
    QStringList tabNames()
    {
        // A function written in QML returns its result as a QVariant, so it is received as one and
        // converted to a list afterwards. Line breaks inside the names stay in, as in "Size
        // Selection\nScreen".
        QVariant names;
        QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, names));
        return names.toStringList();
    }
    // The caller has to open the keyboard first by touching a text. The whole text is put into the
    // entry at once, replacing what stood there, and only the accept key is pressed by touch.
    void typeOnKeyboard(const QString &text)
    {
        QQuickItem *entry = RootWindowFixture::waitVisible(view, "keyboardEntryText");
        entry->setProperty("text", text);
        tap("keyboardAccept");
    }
    // Back from "Your Brand" with changes: the question, answered.
    void backAnswering(bool save)
    {
        // Use this only when the page has changes: without them the arrow leaves directly and the
        // wait for the dialog fails. Both answers lead to the setup menu; they differ in whether
        // the changes stay in the file.
        tap("screenBackArrow");
        QTRY_VERIFY(shown("dialogOkButton"));
        QVERIFY(texts().contains("Values Modified"));
        tap(save ? "dialogOkButton" : "dialogCancelButton");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    // One row for each of the three languages.
    static void languageRows()
    {
        // Called from the "_data" functions. It stands outside the private slots, so Qt Test does
        // not take it for a test of its own.
        QTest::addColumn<QString>("language");
        for (const char *language : kLanguages)
            QTest::newRow(language) << QString(language);
    }

private slots:
    // The order matters: the installation file is in place before the inits, the shipped defaults
    // before CustomizeUI.init(), the videos before checkVideoFiles(). The window opens last, when
    // the global objects its QML uses are set up. Warnings are captured from early on, and init()
    // discards those of this set-up before the first row.
    void initTestCase()
    {
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        TestRoot::captureWarnings();
        LogCapture::install();
        Locale.init();
        Password.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        const QString defaults = AppPaths.customizeSettingsIniDefault();
        // Neither QFile::copy() nor writing a file makes missing folders. The copy that follows
        // also has to succeed outright, so the default file must not be there yet.
        QDir().mkpath(defaults);
        QVERIFY(QFile::copy(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/quelm/q47/CustomizeUI_default.ini",
                            defaults + "CustomizeUI_default.ini"));
        copyVideos("screensavers", AppPaths.contentVideosScreenSaversWorkingGet(false));
        CustomizeUI.init();
        CustomizeUI.checkVideoFiles();
        // The operator's own texts (the shipped ones are not in the file).
        CustomizeUI.setSloganText("Good Morning");
        CustomizeUI.setBevCompleteSlogan("Thank You");
        CustomizeUI.setScreenSaverPromptText("Tap to Start");
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"), [this](QQuickReload_c *v) {
            QQmlComponent component(v->engine());
            component.setData(kStandIns, QUrl("qrc:/test/CustomizeStandIns.qml"));
            standIns = component.create();
            QVERIFY2(standIns, qPrintable(component.errorString()));
            for (QObject *s : standIns->findChildren<QObject *>())
                v->rootContext()->setContextProperty(s->objectName(), s);
        });
        QVERIFY(view);
        // With the idle timer stopped, idle time passes only through the idleTick() calls in
        // languages(), so a slow row cannot slip into the screen saver by itself.
        root()->setProperty("timerIdleRunning", false);
        // With the manual clock, the screen saver's retry pauses move on only when a test calls
        // advance() with a number of milliseconds.
        root()->setProperty("manualScreenClock", true);
        // The access page follows the level (a rise opens the setup menu).
        QVERIFY(RootWindowFixture::servicePage(view));
    }
    void cleanupTestCase()
    {
        delete view;
        delete standIns;
        LogCapture::uninstall();
    }
    // Every row from the main screen in English at the customer level, the
    // screen saver off and no notice in the message centre.
    void init()
    {
        QVERIFY(RootWindowFixture::startRow(view, P::CUSTOMER));
        root()->setProperty("manualScreenClock", true);
        // languages() leaves the screen saver switched on, so it is turned off here for the next
        // row. The check avoids a needless write when it is off already.
        if (CustomizeUI.getScreenSaverEnable())
            CustomizeUI.setScreenSaverEnable(false);
        // A row of keyboardOverTheInformationButton() that fails early leaves its notice standing;
        // emptying the list here keeps it out of the following rows.
        standIns->findChild<QObject *>("SysMonitor")->setProperty("messages", QStringList());
        // Warnings and log lines from between the rows are dropped, so that cleanup() and the
        // counts of log lines see only what the row itself caused.
        takeWarnings();
        LogCapture::clear();
    }
    // Runs after failed rows too. One leftover warning is enough to fail a row, and the message
    // lists them all.
    void cleanup()
    {
        const QStringList warnings = takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // The tabs by access level, size-selection options and brew videos;
    // Save and Reboot start disabled on every page.
    void tabs_data()
    {
        // The level is passed as an int, a type addColumn() knows without registration, and turned
        // back into the enum in tabs().
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("optionsOn");
        QTest::addColumn<bool>("brewVideos");
        QTest::addColumn<QStringList>("expected");
        // The other rows each differ from this one in a single respect: the content creator gains
        // "Add" and "Reset", switched-off options remove the size selection tab, and brew videos
        // put "Brew Video" between "Screensaver" and "Import".
        QTest::newRow("service level") << int(P::SERVICE) << true << false
                                       << QStringList{"Home Screen", "Size Selection\nScreen", "Ending\nSequence", "Screensaver", "Import", "Export"};
        QTest::newRow("content creator") << int(P::CONTENT_CREATE) << true << false
                                         << QStringList{"Home Screen", "Size Selection\nScreen", "Ending\nSequence", "Screensaver", "Add",
                                                        "Import", "Export", "Reset"};
        QTest::newRow("options off") << int(P::SERVICE) << false << false
                                     << QStringList{"Home Screen", "Ending\nSequence", "Screensaver", "Import", "Export"};
        QTest::newRow("brew videos") << int(P::SERVICE) << true << true
                                     << QStringList{"Home Screen", "Size Selection\nScreen", "Ending\nSequence", "Screensaver",
                                                    "Brew Video", "Import", "Export"};
    }
    void tabs()
    {
        QFETCH(int, level);
        QFETCH(bool, optionsOn);
        QFETCH(bool, brewVideos);
        QFETCH(QStringList, expected);
        {
            // The block ends the life of the QSettings object, whose destructor writes pending
            // values to the file. Without it, CustomizeUI.init() below could still read the old
            // options.
            QSettings s(ini(), QSettings::IniFormat);
            for (const char *k : {"OptionShowBrewImage", "OptionShowVolume", "OptionShowCalories", "OptionShowCupName",
                                  "OptionUseSizeImages", "OptionGlobalCupSizeNameEdit"})
                s.setValue(QString("SizeStartScreen/") + k, optionsOn);
        }
        CustomizeUI.init();
        const QString brewFolder = AppPaths.contentVideosBrewVideosWorkingGet(false);
        // Emptied for every row, so that videos copied for one row cannot bring the tab into
        // another.
        QDir(brewFolder).removeRecursively();
        if (brewVideos)
            copyVideos("brewvideos", brewFolder);
        openYourBrand(P::enum_accessLevel(level));
        QCOMPARE(tabNames(), expected);
        QQuickItem *tabs = RootWindowFixture::waitVisible(view, "tabList");
        // Every tab in view as the page opens, none under the footer.
        const QRectF list = tabs->mapRectToScene(QRectF(0, 0, tabs->width(), tabs->height()));
        for (int i = 0; i < expected.size(); ++i) {
            QQuickItem *tab = RootWindowFixture::findItem(tabs, "tab_" + QString::number(i));
            QVERIFY(tab);
            RootWindowFixture::sceneCentre(tab);
            // Both rectangles are in scene coordinates, so they can be compared directly. The
            // whole tab has to lie inside: with a list from y 100 to 600, a tab from 560 to 620
            // fails although most of it can be seen.
            const QRectF box = tab->mapRectToScene(QRectF(0, 0, tab->width(), tab->height()));
            QVERIFY2(list.contains(box), qPrintable(QString("tab %1 at y %2..%3, the list ends at %4").arg(i).arg(box.top()).arg(box.bottom()).arg(list.bottom())));
        }
        for (int i = 0; i < expected.size(); ++i) {
            tap("tab_" + QString::number(i));
            QTRY_COMPARE(screen()->property("currentTab").toInt(), i);
            // Each tab's own page: the content tabs show the note page until
            // the stick's content service exists.
            static const QMap<QString, QString> pages{
                {"Home Screen", "uiCustomizeUI_MainUI"}, {"Size Selection\nScreen", "uiCustomizeUI_MainOptions"},
                {"Ending\nSequence", "uiCustomizeUI_SecondaryUI"}, {"Screensaver", "uiCustomizeUI_ScreenSaver"},
                {"Brew Video", "uiCustomizeUI_BrewVideo"}, {"Add", "uiCustomizeUI_AddContent"},
                {"Import", "uiCustomizeUI_Import"}, {"Export", "uiCustomizeUI_Export"},
                {"Reset", "uiCustomizeUI_Reset"}};
            QTRY_VERIFY(page());
            // A tab name absent from the table gives an empty string, which fails the comparison,
            // so a new tab cannot pass unnoticed.
            QCOMPARE(page()->objectName(), pages.value(expected.at(i)));
            // No page is touched here, only opened. That is also why the back arrow below leads
            // straight to the setup menu without the question about modified values.
            QVERIFY(!screen()->property("saveEnabled").toBool());
            QVERIFY(!screen()->property("rebootEnabled").toBool());
        }
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        // The temporary QSettings is destroyed at the end of this statement and so writes the file
        // before init() reads it again.
        QSettings(ini(), QSettings::IniFormat).remove("SizeStartScreen/OptionShowBrewImage");
        CustomizeUI.init();
    }

    // Each screen reached and left by touch in the three languages, rendered,
    // its texts in the language.
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("layout");
        // The titles are written out here and not fetched from the translations, so a missing or
        // wrong translation fails the row.
        QTest::newRow("en_US") << "en_US" << "Your Brand" << "Layout";
        QTest::newRow("es_US") << "es_US" << "Su Marca" << "Diseño";
        QTest::newRow("fr_CA") << "fr_CA" << "Votre Marque" << "Disposition";
    }
    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, layout);
        setLanguage(language);
        openYourBrand();
        QVERIFY2(texts().contains(title), qPrintable(texts().join(" | ")));
        // Taken once, before the loop; only the number of tabs is used, as their names are
        // translated.
        const QStringList tabs = tabNames();
        QQuickItem *tabList = RootWindowFixture::waitVisible(view, "tabList");
        for (int i = 0; i < tabs.size(); ++i) {
            QMetaObject::invokeMethod(tabList, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 2));
            tap("tab_" + QString::number(i));
            QTRY_VERIFY(page());
            // mid(2) drops the leading "ui". "uiCustomizeUI_MainUI" in English gives
            // "customizeui_mainui_en_US", which render() saves as
            // "customize_customizeui_mainui_en_US.png".
            render(page()->objectName().mid(2).toLower() + "_" + language);
            if (page()->objectName() == "uiCustomizeUI_MainOptions") // the recipe's whole name
                QVERIFY2(texts().contains("House Blend"), qPrintable(texts().join(" | ")));
            // The list describes texts that do not fit their place. Longer translations are the
            // likely cause, so the check is made on each page in each language.
            const QStringList unfit = RootWindowFixture::unfitTexts(view);
            QVERIFY2(unfit.isEmpty(), qPrintable(page()->objectName() + ": " + unfit.join('\n')));
        }
        // The layout screen, from the home page, and back by Cancel.
        openTab("uiCustomizeUI_MainUI");
        tap("bLayout");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_RECIPE_GRID_SCREEN"));
        QCOMPARE(screen()->objectName(), QString("uiCustomizeUI_RecipeGrid"));
        QVERIFY2(texts().contains(layout), qPrintable(texts().join(" | ")));
        render("layout_" + language);
        QVERIFY(RootWindowFixture::unfitTexts(view).isEmpty());
        tap("bGridCancel");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_CUSTOMIZE_MAIN_SCREEN"));
        // Nothing was changed on the way, so no question comes between this touch and the setup
        // menu.
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));

        // The screen saver on the idle time-out, left by a touch.
        Password.setAccessLevel(P::CUSTOMER);
        // The time-out set below is the customer's, so the count has to run at the customer level
        // and on the main screen.
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        CustomizeUI.setScreenSaverEnable(true);
        // The shortest permitted time-out keeps the loop short. Each idleTick() stands for one
        // second: a minimum of 30 would take 30 calls.
        CustomizeUI.setScreenSaverTimeoutCustomer(CustomizeUI.getScreenSaverTimeoutCustomerMin());
        for (uint s = 0; s < CustomizeUI.getScreenSaverTimeoutCustomer(); ++s)
            QMetaObject::invokeMethod(root(), "idleTick");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SCREENSAVER_SCREEN"));
        // The screen saver falls back to the operator's default language, which setLanguage() set
        // along with the current one. Setting only the current one would bring up another language
        // here.
        QCOMPARE(Locale.localeName(), language);
        QVERIFY(shown("screenSaverPrompt"));
        QVERIFY2(texts().contains(CustomizeUI.getScreenSaverPromptTextShown()), qPrintable(texts().join(" | ")));
        render("screensaver_" + language);
        tap("screenSaverTouch");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // The theme colour panel covers its own button: its close control
    // folds it, in every language, and the button opens it again.
    void themePanelCloses_data() { languageRows(); }
    void themePanelCloses()
    {
        QFETCH(QString, language);
        setLanguage(language);
        openYourBrand();
        openTab("uiCustomizeUI_MainUI");
        tap("bThemeColor");
        QQuickItem *panel = RootWindowFixture::findItem(page(), "themePanel");
        QQuickItem *column = RootWindowFixture::findItem(panel, "themeColumn");
        // The panel unfolds gradually, so its height is waited for and not read once. Fully open
        // it is the column plus 32 pixels: a column of 400 needs a panel of 432. A panel that
        // stops short would cut off controls and fails here.
        QTRY_COMPARE(panel->height(), column->height() + 32); // opened whole
        render("themepanel_" + language);
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        tap("themePanelClose");
        QTRY_VERIFY(!panel->isVisible());
        // The second round shows that closing leaves the button free to be touched again, and that
        // the panel reaches its full height once more.
        tap("bThemeColor");
        QTRY_COMPARE(panel->height(), column->height() + 32);
        tap("themePanelClose");
        QTRY_VERIFY(!panel->isVisible());
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    // The keyboard over a screen with a notice in the message centre: the
    // centre's information button stays under it, off the keys ("&123").
    void keyboardOverTheInformationButton_data() { languageRows(); }
    void keyboardOverTheInformationButton()
    {
        QFETCH(QString, language);
        setLanguage(language);
        QObject *monitor = standIns->findChild<QObject *>("SysMonitor");
        // The notice is set before the screens open, as the information button appears because of
        // it.
        monitor->setProperty("messages", QStringList{"W-021 Rinse Recommended"});
        openYourBrand();
        openTab("uiCustomizeUI_MainUI");
        QQuickItem *info = RootWindowFixture::findItem(view->contentItem(), "bInfo");
        // The button slides in with a bounce and may pass x 20 more than once. Waiting for full
        // opacity as well keeps the fit check from judging it in mid-movement.
        QTRY_VERIFY_WITH_TIMEOUT(info->opacity() == 1 && info->x() == 20, 10000); // slid in, the bounce over
        tap("previewSlogan");
        RootWindowFixture::waitVisible(view, "keyboardEntryText");
        QTRY_VERIFY(texts().contains("&123"));
        render("keyboard_info_" + language);
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        // Cleared before the check, because a failing QVERIFY2 returns at once and would leave the
        // notice standing. The result was already collected above.
        monitor->setProperty("messages", QStringList());
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        // Cancelling leaves the slogan as it was, so the back arrow raises no question.
        tap("keyboardCancel");
        QTRY_VERIFY(!shown("keyboardEntryText"));
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    // With logos to choose from, the words beside the preview's logo read
    // as one phrase in each language.
    void logoTouchText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("en_US") << "en_US" << QStringList{"Touch", "Image"};
        QTest::newRow("es_US") << "es_US" << QStringList{"Toque", "la imagen"};
        QTest::newRow("fr_CA") << "fr_CA" << QStringList{"Touchez", "l'image"};
    }
    void logoTouchText()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        const QString icons = AppPaths.contentImagesIconsWorkingGet(false);
        QDir().mkpath(icons);
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::darkRed);
        // The phrase appears only when there are logos to choose from, so two small images are put
        // into the icon folder for this row.
        const QStringList made{icons + "TestLogoA.png", icons + "TestLogoB.png"};
        for (const QString &f : made)
            QVERIFY(logo.save(f));
        setLanguage(language);
        openYourBrand();
        openTab("uiCustomizeUI_MainUI");
        QQuickItem *column = RootWindowFixture::waitVisible(view, "logoTouchText");
        // The words are gathered while the files exist, and the files are removed before the
        // comparison, so that a mismatch cannot leave test logos behind for later tests. The
        // comparison covers the order of the words as well as their text.
        const QStringList seen = RootWindowFixture::visibleTexts(column);
        for (const QString &f : made)
            QFile::remove(f);
        QCOMPARE(seen, words);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        setLanguage("en_US");
    }

    // With no logo of the operator's the home preview shows the brand's, as
    // the main screen does, and something is drawn there.
    void previewShowsBrandLogo()
    {
        // Kept so that the choice can be put back at the end; an empty name means that the
        // operator has chosen no logo.
        const QString chosen = CustomizeUI.getLogoName();
        CustomizeUI.setLogoName(QString());
        openYourBrand();
        openTab("uiCustomizeUI_MainUI");
        QQuickItem *logo = RootWindowFixture::waitVisible(view, "previewLogo");
        QCOMPARE(logo->property("source").toUrl(), QUrl("qrc:/images/QUELM_Brand_Logo.png"));
        QTRY_COMPARE(logo->property("status").toInt(), 1); // Image.Ready
        render("preview_brand_logo");
        // A ready status only says that the image was loaded. The contrast, measured on the
        // rendered window, shows that it also stands out from the ground; a logo in nearly the
        // colour of its background would pass the status and fail here.
        QVERIFY(RootWindowFixture::contrastIn(view, logo) > 3);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        CustomizeUI.setLogoName(chosen);
    }

    // The rows press at a limit or one step before it. At the limit "from" equals "to", as the
    // press must change nothing: 30 with plus stays 30, while 29 with plus becomes 30.
    void margins_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("top/bottom - at 1") << "marginVertPercent" << "minus" << 1 << 1;
        QTest::newRow("top/bottom - at 2") << "marginVertPercent" << "minus" << 2 << 1;
        QTest::newRow("top/bottom + at 30") << "marginVertPercent" << "plus" << 30 << 30;
        QTest::newRow("left/right + at 29") << "marginHorizPercent" << "plus" << 29 << 30;
        QTest::newRow("left/right - at 1") << "marginHorizPercent" << "minus" << 1 << 1;
        QTest::newRow("columns + at 12") << "gridCols" << "plus" << 12 << 12;
        QTest::newRow("rows + at 6") << "gridRows" << "plus" << 6 << 6;
        QTest::newRow("rows - at 1") << "gridRows" << "minus" << 1 << 1;
    }
    void margins()
    {
        QFETCH(QString, key);
        QFETCH(QString, button);
        QFETCH(int, from);
        QFETCH(int, to);
        // The key is both the name of the property and the ending of the button's name: "minus"
        // and "marginVertPercent" give "minus_marginVertPercent". Renaming either one breaks the
        // row.
        CustomizeUI.setProperty(qPrintable(key), from);
        openYourBrand();
        tap("bLayout");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_RECIPE_GRID_SCREEN"));
        tap(button + "_" + key);
        // Read directly after the touch, before OK: the buttons act on the store at once. The same
        // comparison after OK shows that accepting keeps the value.
        QCOMPARE(CustomizeUI.property(qPrintable(key)).toInt(), to);
        tap("bGridOK");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_CUSTOMIZE_MAIN_SCREEN"));
        QCOMPARE(CustomizeUI.property(qPrintable(key)).toInt(), to);
        // No question is expected here even where the margin changed. The layout screen's own OK
        // has settled the change, so "Your Brand" does not count it as pending.
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    // Cancel writes back the columns, rows, both margins, the aspect and the image size.
    void layoutCancelRestores()
    {
        // The start values lie inside the limits, so each press below really changes something:
        // columns 3 to 4, rows 2 to 3, the vertical margin 5 to 4, the horizontal one 6 to 7.
        CustomizeUI.setGridCols(3);
        CustomizeUI.setGridRows(2);
        CustomizeUI.setMarginVertPercent(5);
        CustomizeUI.setMarginHorizPercent(6);
        CustomizeUI.setUseFullSizeRecipeImage(true);
        const int aspect = CustomizeUI.getImageAspectPercent();
        openYourBrand();
        tap("bLayout");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_RECIPE_GRID_SCREEN"));
        // Taken with the layout screen open and before the first change, as the size that Cancel
        // has to bring back.
        const int width = CustomizeUI.getRecipeImageWidth(), height = CustomizeUI.getRecipeImageHeight();
        QVERIFY(width > 0 && height > 0);
        tap("plus_gridCols");
        tap("plus_gridRows");
        tap("minus_marginVertPercent");
        tap("plus_marginHorizPercent");
        QQuickItem *combo = RootWindowFixture::waitVisible(view, "ratioCombo");
        const QVariantList values = CustomizeUI.ratioValues();
        QVERIFY(values.size() >= 2);
        // Picks a ratio other than the current one: the second if the first is in use, otherwise
        // the first. Choosing the same again would change nothing and prove nothing.
        const int other = values.at(0).toInt() == aspect ? 1 : 0;
        QMetaObject::invokeMethod(combo, "select", Q_ARG(QVariant, other));
        QCOMPARE(CustomizeUI.getImageAspectPercent(), values.at(other).toInt());
        // The file already holds the new number before OK or Cancel. Cancel therefore has to write
        // the old values back; merely leaving the screen would not undo them.
        QCOMPARE(iniValue("MainLayout/Columns"), QString("4"));
        // Without this check the comparison of the width after Cancel would also pass if the new
        // ratio had never reached the image size.
        QVERIFY(CustomizeUI.getRecipeImageWidth() != width);
        tap("bGridCancel");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_CUSTOMIZE_MAIN_SCREEN"));
        QCOMPARE(iniValue("MainLayout/Columns"), QString("3"));
        QCOMPARE(iniValue("MainLayout/Rows"), QString("2"));
        QCOMPARE(iniValue("MainLayout/VertMarginPercent"), QString("5"));
        QCOMPARE(iniValue("MainLayout/HorizMarginPercent"), QString("6"));
        QCOMPARE(iniValue("MainLayout/AspectPercent"), QString::number(aspect));
        // The casts give QCOMPARE the same type on both sides, which it requires.
        QCOMPARE(int(CustomizeUI.getRecipeImageWidth()), width);
        QCOMPARE(int(CustomizeUI.getRecipeImageHeight()), height);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        CustomizeUI.setUseFullSizeRecipeImage(false);
    }

    // Each page's changes are live and stored; leaving and answering Cancel
    // writes the values found on opening back into the file; Save keeps them.
    void discard_data()
    {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("save");
        // The discard rows must come before the save rows. They restore the old value, so the save
        // rows find something to change. The other way round, typing "Fresh Beans Daily" again or
        // setting red to 17 again would leave the file as it was, and the check that the value
        // changed would fail.
        for (bool save : {false, true}) {
            const char *how = save ? "save" : "discard";
            QTest::newRow(qPrintable(QString("home slogan, ") + how)) << "uiCustomizeUI_MainUI" << "BeverageSelect/SloganText_English" << save;
            QTest::newRow(qPrintable(QString("home theme colour, ") + how)) << "uiCustomizeUI_MainUI" << "Font/Color" << save;
            QTest::newRow(qPrintable(QString("size volume, ") + how)) << "uiCustomizeUI_MainOptions" << "SizeStartScreen/ShowVolume" << save;
            QTest::newRow(qPrintable(QString("ending slogan, ") + how)) << "uiCustomizeUI_SecondaryUI" << "BeverageComplete/SloganText_English" << save;
            QTest::newRow(qPrintable(QString("saver prompt shown, ") + how)) << "uiCustomizeUI_ScreenSaver" << "ScreenSaver/ScreenSaverPromptButtonShow" << save;
            QTest::newRow(qPrintable(QString("saver prompt text, ") + how)) << "uiCustomizeUI_ScreenSaver" << "ScreenSaver/ScreenSaverPromptButtonText_English" << save;
        }
    }
    void discard()
    {
        QFETCH(QString, pageName);
        QFETCH(QString, key);
        QFETCH(bool, save);
        // The prompt must be showing for its preview to be touched, and the row that taps the box
        // then always goes from shown to hidden.
        CustomizeUI.setScreenSaverPromptShow(true);
        openYourBrand();
        openTab(pageName);
        // Read after the page is open, because Cancel goes back to the values found at that
        // moment.
        const QString before = iniValue(key);
        // Covers both slogans, and the page decides which one is touched. The saver's key ends in
        // "PromptButtonText_English", so it does not match here and falls through to the last
        // branch.
        if (key.endsWith("SloganText_English")) {
            tap(pageName == "uiCustomizeUI_MainUI" ? "previewSlogan" : "endingSlogan");
            typeOnKeyboard("Fresh Beans Daily");
            QVERIFY(texts().contains("Fresh Beans Daily"));
        } else if (key == "Font/Color") {
            tap("bThemeColor");
            RootWindowFixture::waitVisible(view, "redSlider")->setProperty("value", 17);
        } else if (key == "SizeStartScreen/ShowVolume") {
            QQuickItem *row = RootWindowFixture::waitVisible(view, "switch_showVolume");
            // The click goes to the centre of the row's first child, since the row's own centre
            // need not lie on the switch.
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, RootWindowFixture::sceneCentre(row->childItems().first()));
        } else if (key.endsWith("PromptButtonShow")) {
            tap("promptShowBox");
        } else {
            tap("promptPreview");
            typeOnKeyboard("Touch me");
        }
        const QString changed = iniValue(key);
        // Guards the final comparison: if the touch had no effect, "before" and "changed" would be
        // equal and both the save and the discard row would pass without testing anything.
        QVERIFY2(changed != before, qPrintable(key + " stayed " + before));
        QVERIFY(screen()->property("saveEnabled").toBool());
        backAnswering(save);
        QCOMPARE(iniValue(key), save ? changed : before);
    }

    // Cancelling the banner selector after choosing another banner and
    // answering No reopens it with that banner preselected.
    void bannerChoiceReopened()
    {
        const QString overlays = AppPaths.contentImagesOverlaysWorkingGet(false);
        QDir().mkpath(overlays);
        for (const char *name : {"BannerA.png", "BannerB.png"}) {
            QImage image(200, 50, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            QVERIFY(image.save(overlays + name));
        }
        // Gives the selector a known starting choice, so that picking BannerB.png is a real change
        // and Cancel has to ask.
        CustomizeUI.setBevCompleteOverlay("BannerA.png");
        openYourBrand();
        openTab("uiCustomizeUI_SecondaryUI");
        tap("endingBanner");
        QQuickItem *selector = RootWindowFixture::waitVisible(view, "imageSelector");
        QCOMPARE(selector->property("imageToSave").toString(), QString("BannerA.png"));
        QVariant other;
        // The cell's number depends on what else lies in the overlay folder, so the selector is
        // asked for it instead of assuming a place.
        QMetaObject::invokeMethod(selector, "indexOf", Q_RETURN_ARG(QVariant, other), Q_ARG(QVariant, "BannerB.png"));
        render("banner_selector");
        tap("imageCell_" + QString::number(other.toInt()));
        QCOMPARE(selector->property("imageToSave").toString(), QString("BannerB.png"));
        tap("popupCancelButton");
        QTRY_VERIFY(shown("dialogCancelButton"));
        QVERIFY(texts().contains("Unsaved Changes"));
        tap("dialogCancelButton"); // No
        // Looked up again, as answering No opens the selector anew and the earlier pointer may no
        // longer be valid.
        selector = RootWindowFixture::waitVisible(view, "imageSelector");
        QCOMPARE(selector->property("imageToSave").toString(), QString("BannerB.png"));
        tap("popupOkButton");
        QTRY_COMPARE(CustomizeUI.getBevCompleteOverlay(), QString("BannerB.png"));
        // The question has to appear here, so the chosen banner counts as a modification even
        // though Cancel does not take it back.
        backAnswering(false);
        QCOMPARE(CustomizeUI.getBevCompleteOverlay(), QString("BannerB.png")); // a choice of content is not held back
    }

    // What ends the screen saver, each back to the beverage selection.
    void screenSaverLeft_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("touch") << "touch";
        QTest::newRow("scanned character") << "scan";
        QTest::newRow("door") << "door";
        QTest::newRow("drip tray") << "drip tray";
        QTest::newRow("grounds bin") << "grounds bin";
        QTest::newRow("accessibility key") << "ada";
    }
    void screenSaverLeft()
    {
        QFETCH(QString, how);
        // Switched on beforehand to show that opening the screen saver clears the keypad mode;
        // starting from false, the check below would pass by itself.
        ViewManager.setScreenData("uiMain-adaMode", true);
        ViewManager.setCurrentScreen("UI_SCREENSAVER_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiScreenSaver");
        QCOMPARE(ViewManager.getScreenData("uiMain-adaMode").toBool(), false);
        // The accessibility row counts exactly one line about leaving, so earlier lines must not
        // be in the log.
        LogCapture::clear();
        if (how == "touch")
            tap("screenSaverTouch");
        else if (how == "scan")
            QTest::keyClick(view, Qt::Key_7);
        else if (how == "door")
            emit ControlBoard.signalDoorStatusChanged();
        else if (how == "drip tray")
            emit ControlBoard.signalDripTrayStatusChanged();
        else if (how == "grounds bin")
            ControlBoard.slot_GroundsBinStatusReceived(ControlBoard_c::GROUNDS_BIN_NOT_INSTALLED);
        else
            emit DigitalGPIO.sig_InputHigh(Digital_IO_c::DIG_ID_ADA_OK);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        // The keypad mode the main screen is opened with (it may drop it
        // at once here, where the machine reports faults).
        if (how == "ada")
            QCOMPARE(LogCapture::lines().filter("Screen saver left: accessibility key, keypad mode on").size(), 1);
        // The bin was reported as taken out above. Putting it back keeps that state from reaching
        // later rows.
        if (how == "grounds bin")
            ControlBoard.slot_GroundsBinStatusReceived(ControlBoard_c::GROUNDS_BIN_INSTALLED);
        ViewManager.setScreenData("uiMain-adaMode", false);
        QTest::qWait(1100); // the scanned key's capture hands over
    }

    // The board repeats its grounds-bin report every few seconds: the same
    // state again keeps the screen saver; the bin put back, or taken out,
    // ends it.
    void screenSaverStaysOnRepeatedGroundsBinReports_data()
    {
        QTest::addColumn<int>("shownWith");
        QTest::addColumn<int>("changedTo");
        QTest::newRow("installed, then taken out") << int(ControlBoard_c::GROUNDS_BIN_INSTALLED)
                                                   << int(ControlBoard_c::GROUNDS_BIN_NOT_INSTALLED);
        QTest::newRow("out, then put back") << int(ControlBoard_c::GROUNDS_BIN_NOT_INSTALLED)
                                            << int(ControlBoard_c::GROUNDS_BIN_INSTALLED);
    }
    void screenSaverStaysOnRepeatedGroundsBinReports()
    {
        QFETCH(int, shownWith);
        QFETCH(int, changedTo);
        // Reported before the screen saver opens, so that this is the state it starts from and
        // only a different report is news to it.
        ControlBoard.slot_GroundsBinStatusReceived(quint8(shownWith));
        ViewManager.setCurrentScreen("UI_SCREENSAVER_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiScreenSaver");
        for (int report = 0; report < 3; ++report)
            ControlBoard.slot_GroundsBinStatusReceived(quint8(shownWith));
        // Lets queued signals arrive before the screen is compared. A waiting comparison would be
        // met at once and could not show that the repeated reports have no late effect.
        QCoreApplication::processEvents();
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SCREENSAVER_SCREEN"));
        ControlBoard.slot_GroundsBinStatusReceived(quint8(changedTo));
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        ControlBoard.slot_GroundsBinStatusReceived(ControlBoard_c::GROUNDS_BIN_INSTALLED);
        QTest::qWait(1100); // as above: the main screen settles before the next row
    }

    // With the card reader enabled, an approved or read card's vend is
    // cancelled as the screen saver opens, and free vend goes off.
    void screenSaverCancelsVend_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("cancels");
        QTest::addColumn<bool>("freeVendAfter");
        // In all four rows with the reader enabled free vend goes off, but only an approved or
        // read card has a vend to cancel. With the reader disabled neither happens, whatever the
        // mode says.
        QTest::newRow("approved") << true << int(Vending_c::VEND_MODE_ENABLED_APPROVED) << 1 << false;
        QTest::newRow("card read") << true << int(Vending_c::VEND_MODE_ENABLED_CARDREAD) << 1 << false;
        QTest::newRow("waiting for approval") << true << int(Vending_c::VEND_MODE_ENABLED_W4APPROVAL) << 0 << false;
        QTest::newRow("idle reader") << true << int(Vending_c::VEND_MODE_ENABLED) << 0 << false;
        QTest::newRow("no reader, no lock-out") << false << 6 << 0 << true;
    }
    void screenSaverCancelsVend()
    {
        QFETCH(bool, enabled);
        QFETCH(int, mode);
        QFETCH(int, cancels);
        QFETCH(bool, freeVendAfter);
        QObject *vending = standIn("Vending");
        vending->setProperty("enabled", enabled);
        vending->setProperty("cardReaderMode", mode);
        vending->setProperty("freeVend", true);
        vending->setProperty("cancels", 0);
        ViewManager.setCurrentScreen("UI_SCREENSAVER_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiScreenSaver");
        QCOMPARE(vending->property("cancels").toInt(), cancels);
        QCOMPARE(vending->property("freeVend").toBool(), freeVendAfter);
        tap("screenSaverTouch");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        vending->setProperty("enabled", false);
    }

    // A video with a sound track raises the media event, a silent one clears it.
    void screenSaverSound()
    {
        const QString folder = AppPaths.contentVideosScreenSaversWorkingGet(false);
        copyVideos("test", folder);
        // The video with sound has to come first: only once the event is active can the silent one
        // be seen to clear it.
        CustomizeUI.setScreenSaverName("Test_Sound.avi");
        ViewManager.setCurrentScreen("UI_SCREENSAVER_SCREEN");
        // The sound is found only after the media framework has opened the file, hence the long
        // limit.
        QTRY_VERIFY_WITH_TIMEOUT(EventManager.isActive(QStringLiteral("InvalidVideoFileScreenSaver")), 15000);
        QCOMPARE(LogCapture::lines().filter("Audio Detected in ScreenSaver Video").isEmpty(), false);
        tap("screenSaverTouch");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        CustomizeUI.setScreenSaverName("Test_Silent.avi");
        ViewManager.setCurrentScreen("UI_SCREENSAVER_SCREEN");
        QTRY_VERIFY_WITH_TIMEOUT(!EventManager.isActive(QStringLiteral("InvalidVideoFileScreenSaver")), 15000);
        render("screensaver_video");
        tap("screenSaverTouch");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        takeWarnings(); // the media framework's own notices
    }

    // A damaged video: the shared retries after 1, 2 and 4 s, then the
    // prompt on the dark ground, one log line, and no restart.
    void screenSaverBrokenVideo()
    {
        const QString folder = AppPaths.contentVideosScreenSaversWorkingGet(false);
        QFile bad(folder + "Broken.avi");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The file begins like an AVI, with "RIFF", but the 4092 bytes after that are only filler,
        // 4096 bytes in all. It exists and can be opened, so the failure arises in playing it.
        bad.write(QByteArray("RIFF") + QByteArray(4092, '\x5a'));
        bad.close();
        CustomizeUI.setScreenSaverName("Broken.avi");
        // The prompt is switched off on purpose: once the video is given up, it must be shown all
        // the same, or the customer would face an empty dark screen.
        CustomizeUI.setScreenSaverPromptShow(false);
        QObject *monitor = standIn("SysMonitor");
        // The counters run on through the whole run, so only the difference from here on is
        // judged.
        const int restarts = monitor->property("restarts").toInt();
        const int frees = monitor->property("cacheFrees").toInt();
        LogCapture::clear();
        ViewManager.setCurrentScreen("UI_SCREENSAVER_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiScreenSaver");
        for (int pauseMs : {1000, 2000, 4000}) {
            // A failed try sets the countdown to the full pause, and with the manual clock it
            // stays there until advance() is called. The three pauses of 7 s together therefore
            // take no real time; the 15 s only limit how long the framework may need to report
            // each failure.
            QTRY_COMPARE_WITH_TIMEOUT(screen()->property("videoRetryLeftMs").toInt(), pauseMs, 15000);
            QMetaObject::invokeMethod(screen(), "advance", Q_ARG(QVariant, pauseMs));
        }
        QTRY_VERIFY_WITH_TIMEOUT(screen()->property("videoGivenUp").toBool(), 15000);
        QVERIFY(!shown("screenSaverVideo"));
        QVERIFY(shown("screenSaverPrompt"));
        // A further minute on the screen's clock must bring neither a second log line nor a
        // restart: giving up is final while this screen is shown.
        QMetaObject::invokeMethod(screen(), "advance", Q_ARG(QVariant, 60000));
        QCOMPARE(LogCapture::lines().filter("shown without video").size(), 1);
        QCOMPARE(monitor->property("restarts").toInt(), restarts);
        // Four matches the first try and the three retries; more are allowed, as other steps may
        // free the cache too.
        QVERIFY(monitor->property("cacheFrees").toInt() - frees >= 4);
        const QImage image = render("screensaver_broken");
        // The point near the corner lies on the ground and not on the prompt. Lightness runs from
        // 0 to 255, so below 40 is nearly black.
        QVERIFY(image.pixelColor(20, 20).lightness() < 40);
        tap("screenSaverTouch");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        // Puts back the prompt and a playable video, since init() does not reset these two and a
        // later row would meet the damaged file again.
        CustomizeUI.setScreenSaverPromptShow(true);
        CustomizeUI.setScreenSaverName("Test_Silent.avi");
        takeWarnings(); // the media framework's own notices
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header; without it the meta-object code would be missing.
DU_TEST_KEYBOARD_MAIN(TestCustomizeScreens)
#include "tst_customizescreens.moc"
