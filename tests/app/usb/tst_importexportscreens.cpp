// The export page of "Your Brand" and its status popup on the real root
// window with the real import/export engine, stick service, customisation
// store, navigator and access levels, and sticks of the root's stand-in
// (StickFixture). The system monitor is a stand-in (its space answer is
// set by the test, its restarts counted). Everything by touch, in the three
// languages; renderings "importexportscreens_*.png" in the artefact folder.
#include "AppPaths.h"
#include "CustomizeUI.h"
#include "EventLog.h"
#include "EventManager.h"
#include "ImportExport.h"
#include "Locale.h"
#include "Password.h"
#include "QQuickReload.h"
#include "RootWindowFixture.h"
#include "ScreenCapture.h"
#include "StickFixture.h"
#include "TestRoot.h"
#include "USB_IO.h"
#include "ViewManager.h"

#include <QDir>
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

namespace {

using P = Password_c;

// QML source that initTestCase compiles at run time. Each object in it reaches the root's QML as a
// context property named after its objectName, so the name "SysMonitor" must match what the pages
// call. The tests read and set restarts and space through the Qt property system. Because
// isConfigSpaceAvailable reads the property space, a QML binding that calls it is evaluated again
// as soon as a test changes space; a fixed return value would give no such update.
const char *kStandIns = R"(import QtQuick 2.12
Item {
    QtObject {
        objectName: "SysMonitor"
        property int restarts: 0
        property bool space: true
        property int memoryUpdates: 0
        property var nvmPercent100VMap: ({})
        function restart(now) { restarts += 1 }
        function justFreeCache() {}
        function isConfigSpaceAvailable(bytes) { return space }
        function getWorkingSizeBytes() { return 1000 }
        function getUSBConfigSizeBytes(name) { return 1000 }
        function updateMemoryUsage(freeCache) { memoryUpdates += 1 }
        function configNotesGet(path) { return "" }
        function messageCenterTextSizeGet() { return 0 }
        function messageCenterTextGet(i) { return "" }
        function dialogBoxTextSizeGet() { return 0 }
        function dialogBoxEventGet(i) { return "" }
        function dialogBoxTextGet(i) { return "" }
    }
}
)";

// Missing parent folders are created and an existing file is truncated, so a second call on the
// same path replaces the content. The file is closed when f goes out of scope, so the bytes are on
// disk when the caller goes on. A failed QVERIFY here marks the test as failed but returns from
// this helper only; the calling case keeps running.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Paths come back relative to folder by cutting off folder.size() characters, so folder has to end
// with a slash: ".../Lobby/" and ".../Lobby/settings/Machine.ini" give "settings/Machine.ini".
// Without the slash each result would start with one. Subfolders are included, empty folders leave
// no trace, and a folder that does not exist gives an empty list.
QStringList filesBelow(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(folder.size());
    // QDirIterator promises no order. importFromStick compares the result with a literal list,
    // which needs the sorting to be stable between runs and file systems.
    out.sort();
    return out;
}

} // namespace

// QtTest runs initTestCase once, then init, the case and cleanup for each case or data row, so the
// cases share one window, one set of services and one data tree. A case therefore writes its own
// working files, opens its page with openPage, and ends with leave, which also answers a pending
// reboot. The accessors search the object tree anew on each call, since navigation replaces the
// loaded items. Helpers containing QTRY or QVERIFY return to their caller after a failure, so
// later lines of a case may still run.
class TestImportExportScreens : public QObject
{
    Q_OBJECT
    StickFixture sticks;
    // Created in initTestCase and deleted in cleanupTestCase. The accessors below dereference it
    // without a check, so they are usable only between those two.
    QQuickReload_c *view = nullptr;
    // The parent item made from kStandIns. It has no QObject parent, so the test owns it and has
    // to delete it, and that after the view.
    QObject *standIns = nullptr;

    QObject *root() const { return view->rootObject(); }
    QObject *monitor() const { return standIns->findChild<QObject *>("SysMonitor"); }
    QObject *popup() const { return root()->findChild<QObject *>("fullScreenPopup"); }
    QObject *dialog() const { return root()->findChild<QObject *>("genericDialogBox"); }
    // The item currently held by the root's loader. It changes with navigation, so fetch it again
    // after each screen change instead of keeping the pointer.
    QQuickItem *screen() const { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    // Null while no customisation screen with its page loader is up, or while that loader holds no
    // item. openPage relies on this when it tests page() before reading the object name.
    QQuickItem *page() const
    {
        QObject *loader = root()->findChild<QObject *>("customizePageLoader");
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }
    // The popup's content item, which carries the outcome: titleText, statusColor, descriptionText
    // and instructionText. The frame around it, with title and btnOKEnabled, is read from popup()
    // instead.
    QObject *status() const { return popup()->property("contentItem").value<QObject *>(); }
    bool shown(const QString &name) const { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    void tap(const QString &name) { RootWindowFixture::tap(view, name); }
    QStringList texts() const { return RootWindowFixture::visibleTexts(view->contentItem()); }
    void render(const QString &name)
    {
        // The wait runs the event loop, so that started animations and pending frames are drawn
        // before the window is grabbed.
        QTest::qWait(120);
        view->grabWindow().save(TestRoot::artifactDir() + "/importexportscreens_" + name + ".png");
    }
    // The presence signal of the service is emitted by hand after the stick is in place, so that
    // listeners look again at once. The order matters: emitted first, they would still find no
    // stick.
    void insertStick()
    {
        QVERIFY(!sticks.insert().isEmpty());
        emit USBStick.isUSBStickPresentChanged();
    }
    // Also works with no stick inserted: the loop does nothing and the signal is merely emitted
    // again. cleanup depends on this, as some cases have already removed their stick.
    void removeSticks()
    {
        for (const QString &device : sticks.inserted())
            sticks.remove(device);
        emit USBStick.isUSBStickPresentChanged();
    }
    // The locale store wants the position in its language list while the window wants the name, so
    // the name is looked up first. An index still at -1 after the loop means that the list has no
    // such language, and the helper stops before changing either of them.
    void setLanguage(const QString &name)
    {
        int index = -1;
        for (int i = 0; i < Locale.languageList().size(); ++i)
            if (Locale.getLocaleName(i) == name)
                index = i;
        QVERIFY2(index >= 0, qPrintable(name));
        Locale.setDefaultLanguageIndex(index);
        QVERIFY(RootWindowFixture::setLanguage(view, name));
    }
    // "Your Brand" from the setup menu, then its tab of that page, by touch.
    void openPage(const QString &objectName, P::enum_accessLevel level = P::TECHNICIAN)
    {
        // Starting from the main screen makes the way to the page independent of where a preceding
        // case ended, including one that failed halfway.
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        // Dropping to CUSTOMER first makes the next line a real change of level even if the wanted
        // level was already set. The setup menu then appears without a tap, which the wait below
        // checks.
        Password.setAccessLevel(P::CUSTOMER);
        Password.setAccessLevel(level);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        tap("bCustomize");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_CUSTOMIZE_MAIN_SCREEN"));
        QQuickItem *tabs = RootWindowFixture::waitVisible(view, "tabList");
        // The position of a tab is not assumed; each is tapped in turn until the loaded page has
        // the wanted object name. A tab is scrolled into view first, as a touch needs it on the
        // screen; 2 is the End mode of a Qt Quick list view. The name is read directly after the
        // tap, so the page has to be loaded by the time tap returns.
        for (int i = 0; i < tabs->property("count").toInt(); ++i) {
            QMetaObject::invokeMethod(tabs, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 2));
            tap("tab_" + QString::number(i));
            if (page() && page()->objectName() == objectName)
                return;
        }
        QFAIL(qPrintable("no tab with " + objectName));
    }
    // Back to the setup menu by touch; after a popup's OK or Cancel the
    // reboot is due: the question first, confirmed (a restart), then back.
    void leave()
    {
        // Read before the tap, because confirming the question clears the flag and it could no
        // longer tell which way to go.
        const bool rebootDue = screen()->property("rebootEnabled").toBool();
        tap("screenBackArrow");
        if (rebootDue) {
            QTRY_VERIFY(shown("dialogOkButton"));
            QCOMPARE(dialog()->property("eventId").toString(), QString("customizeRebootRequired"));
            // The counter runs on over all cases, so the check is for one more than before: with 3
            // restarts so far, it has to become 4. An absolute number would depend on the order
            // and choice of cases.
            const int restarts = monitor()->property("restarts").toInt();
            tap("dialogOkButton");
            QTRY_COMPARE(monitor()->property("restarts").toInt(), restarts + 1);
            QVERIFY(!screen()->property("rebootEnabled").toBool());
            // The first tap on the arrow was used up by the question and did not leave the screen.
            // With the flag cleared, this second one does.
            tap("screenBackArrow");
        }
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }
    // The text is put into the keyboard's field in one step instead of key by key, then accepted
    // by touch. The limit of the field still applies: in namesRefused 21 characters go in and the
    // page receives 20.
    void type(const QString &entry, const QString &text)
    {
        tap(entry);
        QQuickItem *field = RootWindowFixture::waitVisible(view, "keyboardEntryText");
        field->setProperty("text", text);
        tap("keyboardAccept");
    }
    // A configuration on the stick, exported by the engine from the working
    // folders (secured, as an export to the stick writes it).
    void stickConfiguration(const QString &name)
    {
        // This redirects the USB paths into the named configuration, so it has to come before the
        // list below, which asks for those paths while it is being built. The empty name at the
        // end returns to the plain layout, in which the pages are then tested.
        QVERIFY(AppPaths.setUsbConfigRoot(name));
        const QList<QPair<QString, QString>> folders{
            {AppPaths.contentImagesBackgroundsWorkingGet(false), AppPaths.contentImagesBackgroundsUSB()},
            {AppPaths.settingsIniWorkingGet(false), AppPaths.settingsIniUSB()},
            {AppPaths.calibrationsIniWorkingGet(false), AppPaths.calibrationsIniUSB()},
            {AppPaths.databaseWorkingGet(false), AppPaths.databaseUSB()}};
        for (const auto &f : folders) {
            // The engine stays in its success state after a folder. Without the reset, the wait
            // below could be satisfied by the preceding folder's result. Folders go one after the
            // other, each started once the one before has reported success.
            ImportExport.reset();
            ImportExport.contentExportStart(f.first, f.second, true);
            QTRY_COMPARE_WITH_TIMEOUT(int(ImportExport.getState()), int(ImportExport_c::STATE_CONTENT_EXPORT_SUCCESS), 10000);
        }
        ImportExport.reset();
        QVERIFY(AppPaths.setUsbConfigRoot(""));
    }
    // One small file for each of the four folder pairs that stickConfiguration exports. Cases
    // usually export these and then delete or replace working copies, so that a file found after
    // the import must have come from the configuration.
    void fillImportData()
    {
        write(AppPaths.contentImagesBackgroundsWorkingGet(false) + "lobby.png", "background");
        write(AppPaths.settingsIniWorkingGet(false) + "Machine.ini", "[Machine]\nA=1\n");
        write(AppPaths.calibrationsIniWorkingGet(false) + "Grinder.ini", "[Grinder]\nB=2\n");
        write(AppPaths.databaseWorkingGet(false) + "History.sqlite", "history");
    }
    // Every file of the NVM tree with its bytes, except those the restore
    // point leaves alone and the live event database the program writes.
    static QMap<QString, QByteArray> nvmTree()
    {
        QMap<QString, QByteArray> tree;
        const QString root = AppPaths_c::APP_PATHS_NVM_DATA_PATH;
        const QStringList excluded = ImportExport_c::restoreExcludedFolders();
        for (const QString &f : filesBelow(root)) {
            // The first path segment decides about excluded folders: "a/b/c.ini" is tested as "a".
            // The database is matched by its prefix up to the dot, so any file extension after
            // "_db." is skipped too. Its content changes while the program runs and would make two
            // otherwise equal snapshots differ.
            if (excluded.contains(f.section('/', 0, 0)) || f.startsWith("data/" + QCoreApplication::applicationName() + "_db."))
                continue;
            QFile file(root + f);
            // A file that cannot be opened is left out without a failure. If that happens in one
            // of two snapshots only, treeDifference lists it as added or missing.
            if (file.open(QIODevice::ReadOnly))
                tree.insert(f, file.readAll());
        }
        return tree;
    }
    // Builds the failure message for two snapshots: "+" for a file that is new, "~" for changed
    // bytes, "-" for one that is gone. If lobby.png replaced old.png and Machine.ini changed, all
    // three signs appear, each before the relative path. Equal trees give an empty string.
    static QString treeDifference(const QMap<QString, QByteArray> &now, const QMap<QString, QByteArray> &was)
    {
        QStringList d;
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            if (!was.contains(it.key()))
                d << "+" + it.key();
            else if (was.value(it.key()) != it.value())
                d << "~" + it.key();
        for (auto it = was.cbegin(); it != was.cend(); ++it)
            if (!now.contains(it.key()))
                d << "-" + it.key();
        return d.join(' ');
    }
    // START of the configuration panel for that entry, up to the end of
    // the chain (OK enabled).
    void runImport(const QString &entry)
    {
        tap("importConfig_" + entry);
        // The button depends on the selection just made, so the test waits for it to become
        // enabled instead of tapping it too early.
        QTRY_VERIFY(RootWindowFixture::waitVisible(view, "importStart")->isEnabled());
        tap("importStart");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QCOMPARE(popup()->property("title").toString(), "Import Status of Configuration: " + entry);
        // An enabled OK button means that the chain has ended, not that it went well:
        // restorePointFails gets through here as well and then finds "FAILURE!". Callers have to
        // check titleText themselves.
        QTRY_VERIFY_WITH_TIMEOUT(popup()->property("btnOKEnabled").toBool(), 30000);
    }

    // Unlike fillImportData this includes a screenshot, the category that the export removes from
    // the machine, and leaves out calibrations and history.
    void fillWorkingData()
    {
        write(AppPaths.contentImagesBackgroundsWorkingGet(false) + "lobby.png", "background");
        write(AppPaths.settingsIniWorkingGet(false) + "Machine.ini", "[Machine]\nA=1\n");
        write(AppPaths.screenShotsWorkingGet(false) + "shot1.png", "shot");
    }

private slots:
    // The order counts: installation.ini is in place before the services start, the customisation
    // defaults before CustomizeUI.init, and the services before the window whose pages use them.
    // DU_SOURCE_DIR has to point to the source tree, otherwise the shipped files are not found and
    // the set-up fails.
    void initTestCase()
    {
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        Locale.init();
        Password.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        const QString defaults = AppPaths.customizeSettingsIniDefault();
        // QFile::copy neither creates folders nor overwrites a file. The target folder is
        // therefore made first, and the copy fails if the root already holds this default file.
        QDir().mkpath(defaults);
        QVERIFY(QFile::copy(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/quelm/q47/CustomizeUI_default.ini",
                            defaults + "CustomizeUI_default.ini"));
        CustomizeUI.init();
        ImportExport.init(AppPaths.usbRoot());
        // The callback works on its argument v, because the member view is assigned only when open
        // returns. It sets the context properties while the window is being set up, so that the
        // root's QML can resolve SysMonitor by name.
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"), [this](QQuickReload_c *v) {
            QQmlComponent component(v->engine());
            component.setData(kStandIns, QUrl("qrc:/test/ImportExportStandIns.qml"));
            standIns = component.create();
            QVERIFY2(standIns, qPrintable(component.errorString()));
            // Registration goes by objectName, so a further object added to the QML text becomes
            // available without a change here, provided that it is given a name.
            for (QObject *s : standIns->findChildren<QObject *>())
                v->rootContext()->setContextProperty(s->objectName(), s);
        });
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
        root()->setProperty("manualScreenClock", true);
        QVERIFY(RootWindowFixture::servicePage(view));
    }
    void cleanupTestCase()
    {
        // The window goes first: its QML context holds plain pointers to the objects below
        // standIns, and bindings could still reach them while the view is being taken down.
        delete view;
        delete standIns;
    }
    // Each case from no local configuration (the restore point leaves that
    // folder alone).
    void init() { QDir(AppPaths.localConfigurationsFolder()).removeRecursively(); }
    // Runs after a failed case too, so it closes a popup left open by a direct call instead of a
    // touch. It does not reset the monitor's space or the language; a case that changes those has
    // to put them back itself.
    void cleanup()
    {
        if (popup()->property("visible").toBool())
            QMetaObject::invokeMethod(popup(), "closePopup", Q_ARG(QVariant, false));
        removeSticks();
        Password.setAccessLevel(P::CUSTOMER);
    }

    // A named export to the stick by touch: every category in its folder of
    // the configuration, the description beside it, the screenshots gone
    // from the machine, the store told; the status popup shows the outcome
    // and its details; OK marks the reboot as due.
    void exportToStick()
    {
        fillWorkingData();
        insertStick();
        openPage("uiCustomizeUI_Export");
        QTRY_VERIFY(RootWindowFixture::waitVisible(view, "exportDestinationUsb")->property("checked").toBool());
        type("exportNameEntry", "Lobby");
        // The markup is there on purpose: the bytes read back from description.txt further down
        // have to be the same, with the tags neither interpreted nor escaped.
        type("exportDescriptionEntry", "Front desk <b>set</b>");
        render("export_panel");
        tap("exportStart");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QCOMPARE(popup()->property("title").toString(), QString("Exporting Current Settings to Configuration: Lobby"));
        QTRY_VERIFY_WITH_TIMEOUT(popup()->property("btnOKEnabled").toBool(), 20000);
        QCOMPARE(status()->property("titleText").toString(), QString("SUCCESS!"));
        QCOMPARE(status()->property("statusColor").value<QColor>(), QColor("green"));
        QCOMPARE(status()->property("instructionText").toString(),
                 QString("1.  Select 'DETAILS' for file status\n2.  It is now safe to remove USB Stick"));
        render("export_success");
        const QString config = AppPaths.usbRoot() + "Configurations/Lobby/";
        const QStringList files = filesBelow(config);
        for (const char *f : {"images/backgrounds/lobby.png", "settings/Machine.ini", "screenshots/shot1.png", "description.txt"})
            QVERIFY2(files.contains(f), qPrintable(files.join(" ")));
        QFile description(config + "description.txt");
        QVERIFY(description.open(QIODevice::ReadOnly));
        QCOMPARE(description.readAll(), QByteArray("Front desk <b>set</b>"));
        // The screenshots are moved, not copied: shot1.png was found on the stick above and must
        // now be missing from the working folder.
        QVERIFY(filesBelow(AppPaths.screenShotsWorkingGet(false)).isEmpty());
        // The event history and logs are for the engineering level only.
        QVERIFY(!QDir(config + "logs").exists());
        tap("exportDetailsButton");
        QTRY_VERIFY(shown("exportedFiles"));
        QVERIFY(texts().contains("Exported Files"));
        render("export_details");
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(screen()->property("rebootEnabled").toBool());
        // The roots are back to the plain layout.
        QCOMPARE(AppPaths.usbConfigurationsFolder(true), AppPaths.usbRoot() + "Configurations/default/");
        leave();
    }

    // Names that would be folders elsewhere, or too long, never start.
    void namesRefused_data()
    {
        // The column shownName is what the page holds after typing. The column dialog tells which
        // refusal is expected: true for the one about unsupported characters, false for the one
        // about the length.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<bool>("dialog");
        // The keyboard takes 20 characters at most.
        QTest::newRow("21 characters") << "ABCDEFGHIJKLMNOPQRSTU" << "ABCDEFGHIJKLMNOPQRST" << false;
        QTest::newRow("slash") << "a/b" << "a/b" << true;
        QTest::newRow("backslash") << "a\\b" << "a\\b" << true;
        QTest::newRow("two dots") << "a..b" << "a..b" << true;
    }
    void namesRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, shownName);
        // This local name hides the member function of the same name, which is why the calls below
        // are written this->dialog().
        QFETCH(bool, dialog);
        insertStick();
        openPage("uiCustomizeUI_Export");
        type("exportNameEntry", name);
        QCOMPARE(page()->property("configName").toString(), shownName);
        if (!dialog) {
            // A longer name that reached the page anyway is refused at START.
            page()->setProperty("configName", name);
            tap("exportStart");
            QTRY_VERIFY(this->dialog()->property("visible").toBool());
            QCOMPARE(this->dialog()->property("message").toString(), QString("Configuration names have at most 20 characters"));
            tap("dialogOkButton");
        } else {
            tap("exportStart");
            QTRY_VERIFY(this->dialog()->property("visible").toBool());
            QCOMPARE(this->dialog()->property("title").toString(), QString("Unsupported Configuration name characters"));
            QVERIFY(this->dialog()->property("message").toString().startsWith(
                "Please remove the following characters from the Configuration name as they are not supported: "));
            tap("dialogOkButton");
        }
        QVERIFY(!popup()->property("visible").toBool());
        // A refused name must leave no trace on the stick. The check works because the freshly
        // inserted stick has no Configurations folder; with "a/b" accepted, a folder b inside a
        // would have appeared there.
        QVERIFY(!QDir(AppPaths.usbRoot() + "Configurations").exists());
        QVERIFY(!page()->property("exportAll").toBool());
        leave();
    }

    // The destination follows the stick; a local export with its own
    // wording; no space, no start.
    void destinationAndSpace()
    {
        write(AppPaths.settingsIniWorkingGet(false) + "Machine.ini", "[Machine]\nA=1\n");
        openPage("uiCustomizeUI_Export");
        QQuickItem *local = RootWindowFixture::waitVisible(view, "exportDestinationLocal");
        QVERIFY(local->property("checked").toBool());
        insertStick();
        QTRY_VERIFY(RootWindowFixture::waitVisible(view, "exportDestinationUsb")->property("checked").toBool());
        removeSticks();
        // The pointer taken before the stick came is still used here: the page stays loaded while
        // its destination changes, so the item remains the same.
        QTRY_VERIFY(local->property("checked").toBool());
        monitor()->setProperty("space", false);
        QTRY_VERIFY(shown("exportSpaceNote"));
        QVERIFY(!RootWindowFixture::waitVisible(view, "exportStart")->isEnabled());
        // Set back within the case, since the monitor object is shared with the cases that follow
        // and init does not touch it.
        monitor()->setProperty("space", true);
        type("exportNameEntry", "Here");
        tap("exportStart");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(popup()->property("btnOKEnabled").toBool(), 20000);
        QCOMPARE(status()->property("titleText").toString(), QString("SUCCESS!"));
        // The same success as on the stick, but without the second line about removing the USB
        // stick.
        QCOMPARE(status()->property("instructionText").toString(), QString("1.  Select 'DETAILS' for file status"));
        QVERIFY(QFile::exists(AppPaths.localConfigurationsFolder() + "Here/settings/Machine.ini"));
        tap("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        leave();
    }

    // A named configuration from the stick by touch: both stages in their
    // folder pairs, the success popup; Cancel puts the NVM back exactly as it
    // was; OK keeps the import and removes the restore point.
    void importFromStick()
    {
        fillImportData();
        insertStick();
        stickConfiguration("Lobby");
        // After the export the working folder is made to differ from the configuration: lobby.png
        // is gone and old.png is new. The import has to reverse both, which shows that it clears
        // the folder as well as copies into it.
        QFile::remove(AppPaths.contentImagesBackgroundsWorkingGet(false) + "lobby.png");
        write(AppPaths.contentImagesBackgroundsWorkingGet(false) + "old.png", "old");
        // Taken after the last change made by the test and before the page is opened, so it is the
        // exact state that Cancel has to bring back.
        const QMap<QString, QByteArray> before = nvmTree();
        openPage("uiCustomizeUI_Import");
        QTRY_VERIFY(shown("importConfig_Lobby"));
        QVERIFY(RootWindowFixture::waitVisible(view, "importSourceUsb")->property("checked").toBool());
        render("import_panel");
        runImport("Lobby");
        QCOMPARE(status()->property("titleText").toString(), QString("SUCCESS!"));
        QCOMPARE(status()->property("descriptionText").toString(), QString("Import complete"));
        QCOMPARE(status()->property("statusColor").value<QColor>(), QColor("green"));
        QVERIFY(texts().contains("Press OK to Accept Changes\nor\nPress Cancel to Revert Changes"));
        render("import_success");
        // Stage 1 into the local configuration, stage 2 from there.
        const QString local = AppPaths.localConfigurationsFolder() + "Lobby/";
        QVERIFY2(filesBelow(local + "images/backgrounds/").contains("lobby.png"), qPrintable(filesBelow(local + "images/backgrounds/").join(" ")));
        QVERIFY(!filesBelow(local + "images/backgrounds/").contains("old.png"));
        // The old background is gone (the NVM was cleared); the engine's file list beside.
        QCOMPARE(filesBelow(AppPaths.contentImagesBackgroundsWorkingGet(false)), (QStringList{"files.ini", "lobby.png"}));
        QVERIFY(QFile::exists(AppPaths.settingsIniWorkingGet(false) + "Machine.ini"));
        QCOMPARE(CustomizeUI.getLastImportedConfig(), QString("Lobby"));
        tap("importDetailsButton");
        QTRY_VERIFY(shown("importedFiles"));
        render("import_details");
        tap("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        // Polled, because putting the files back may go on after the popup has closed. The message
        // names the differing files instead of just reporting that the trees are unequal.
        QTRY_VERIFY2(nvmTree() == before, qPrintable(treeDifference(nvmTree(), before)));
        QVERIFY(screen()->property("rebootEnabled").toBool());

        // Again, kept this time.
        runImport("Lobby");
        // The restore point has to outlive the import, as Cancel is still possible until OK is
        // tapped. Its absence after OK is checked below.
        QVERIFY(QFile::exists(ImportExport_c::restorePointPath()));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(!QFile::exists(ImportExport_c::restorePointPath()));
        QCOMPARE(filesBelow(AppPaths.contentImagesBackgroundsWorkingGet(false)), (QStringList{"files.ini", "lobby.png"}));
        leave();
    }

    // Which categories a configuration import takes, by access level; the
    // history only at the engineering level, straight to the working folder.
    void importGates_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("calibrations");
        QTest::addColumn<bool>("history");
        QTest::newRow("technician") << int(P::TECHNICIAN) << false << false;
        QTest::newRow("clone calibration") << int(P::CLONE_CALIBRATION) << true << false;
        QTest::newRow("engineering") << int(P::ENGINEERING) << true << true;
    }
    void importGates()
    {
        QFETCH(int, level);
        QFETCH(bool, calibrations);
        QFETCH(bool, history);
        fillImportData();
        insertStick();
        stickConfiguration("Gates");
        // Both files are deleted after the export, so finding one after the import proves that its
        // category was taken, and a missing one that it was held back at this level.
        QFile::remove(AppPaths.calibrationsIniWorkingGet(false) + "Grinder.ini");
        QFile::remove(AppPaths.databaseWorkingGet(false) + "History.sqlite");
        openPage("uiCustomizeUI_Import", P::enum_accessLevel(level));
        QTRY_VERIFY(shown("importConfig_Gates"));
        runImport("Gates");
        QCOMPARE(status()->property("titleText").toString(), QString("SUCCESS!"));
        QCOMPARE(QFile::exists(AppPaths.calibrationsIniWorkingGet(false) + "Grinder.ini"), calibrations);
        QCOMPARE(QFile::exists(AppPaths.databaseWorkingGet(false) + "History.sqlite"), history);
        // Holds for each row, engineering included: the history does not pass through the local
        // configuration as the other categories do.
        QVERIFY(!QFile::exists(AppPaths.localConfigurationsFolder() + "Gates/database/History.sqlite"));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        leave();
    }

    // A file changed on the stick after the export fails its passcode: it is
    // not taken, the import ends "COMPLETE!" in orange with the file under
    // "Invalid Files", and Cancel puts the NVM back.
    void tamperedConfiguration()
    {
        fillImportData();
        insertStick();
        stickConfiguration("Lobby");
        // The new text has the same length as the exported one, A=9 in place of A=1, so a
        // comparison of file sizes would not notice the change.
        write(AppPaths.usbRoot() + "Configurations/Lobby/settings/Machine.ini", "[Machine]\nA=9\n");
        const QMap<QString, QByteArray> before = nvmTree();
        openPage("uiCustomizeUI_Import");
        QTRY_VERIFY(shown("importConfig_Lobby"));
        runImport("Lobby");
        QCOMPARE(status()->property("titleText").toString(), QString("COMPLETE!"));
        QCOMPARE(status()->property("descriptionText").toString(), QString("Import complete, but some files failed to import"));
        QCOMPARE(status()->property("statusColor").value<QColor>(), QColor("orange"));
        QVERIFY(!page()->property("importAll").toBool());
        // One bad file does not stop the rest: the background is taken. Machine.ini is missing
        // from the working folder altogether, because the old copy was cleared and the changed one
        // refused; only Cancel brings the old one back.
        QVERIFY(QFile::exists(AppPaths.contentImagesBackgroundsWorkingGet(false) + "lobby.png"));
        QVERIFY(!QFile::exists(AppPaths.settingsIniWorkingGet(false) + "Machine.ini"));
        QVERIFY(!QFile::exists(AppPaths.localConfigurationsFolder() + "Lobby/settings/Machine.ini"));
        tap("importDetailsButton");
        QTRY_VERIFY(shown("invalidFiles"));
        const QStringList invalid = status()->property("invalid").toStringList();
        QVERIFY2(invalid.join(" ").contains("Machine.ini"), qPrintable(invalid.join(" ")));
        render("import_invalid");
        tap("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QTRY_VERIFY2(nvmTree() == before, qPrintable(treeDifference(nvmTree(), before)));
        leave();
    }

    // A restore point that cannot be written: the failure shown, nothing
    // cleared or copied.
    void restorePointFails()
    {
        fillImportData();
        insertStick();
        stickConfiguration("Lobby");
        QFile::remove(AppPaths.contentImagesBackgroundsWorkingGet(false) + "lobby.png");
        write(AppPaths.contentImagesBackgroundsWorkingGet(false) + "old.png", "old");
        QFile::remove(ImportExport_c::restorePointPath());
        // A folder now occupies the name with ".part", so no file can be opened for writing there.
        // The inner folder x keeps it from being empty, so that a plain removal of the folder
        // fails as well.
        QVERIFY(QDir().mkpath(ImportExport_c::restorePointPath() + ".part/x"));
        const QMap<QString, QByteArray> before = nvmTree();
        openPage("uiCustomizeUI_Import");
        QTRY_VERIFY(shown("importConfig_Lobby"));
        runImport("Lobby");
        QCOMPARE(status()->property("titleText").toString(), QString("FAILURE!"));
        QCOMPARE(status()->property("descriptionText").toString(), QString("The restore point could not be written, nothing was changed"));
        // Compared before Cancel to show that the failed import itself changed nothing, and once
        // more after it, since Cancel has no restore point to go back to and must leave the files
        // as they are.
        QCOMPARE(nvmTree(), before);
        tap("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QCOMPARE(nvmTree(), before);
        // The obstacle has to go, or the imports of later cases would fail in the same way.
        QVERIFY(QDir(ImportExport_c::restorePointPath() + ".part").removeRecursively());
        leave();
    }

    // Delete: a protected entry at the service level is refused with its
    // note; above it the question, and yes removes the configuration.
    void deleteConfiguration_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("customer default at service") << int(P::SERVICE) << "Default" << false;
        QTest::newRow("other at service") << int(P::SERVICE) << "Spare" << true;
        QTest::newRow("customer default at technician") << int(P::TECHNICIAN) << "Default" << true;
    }
    void deleteConfiguration()
    {
        QFETCH(int, level);
        QFETCH(QString, entry);
        QFETCH(bool, deleted);
        // Both configurations are local and no stick is inserted, which makes the page start with
        // the local source. Which of the two is protected depends on the next call and on the
        // access level.
        for (const char *name : {"Default", "Spare"})
            write(AppPaths.localConfigurationsFolder() + name + "/settings/Machine.ini", "[Machine]\n");
        CustomizeUI.setCustomerDefaultConfig("Default");
        openPage("uiCustomizeUI_Import", P::enum_accessLevel(level));
        QTRY_VERIFY(RootWindowFixture::waitVisible(view, "importSourceLocal")->property("checked").toBool());
        tap("importConfig_" + entry);
        tap("importDelete");
        QTRY_VERIFY(dialog()->property("visible").toBool());
        if (!deleted) {
            QCOMPARE(dialog()->property("title").toString(), QString("Read Only Configuration"));
            QCOMPARE(dialog()->property("message").toString(), QString("The selected Configuration is protected and can not be deleted."));
            tap("dialogOkButton");
        } else {
            QCOMPARE(dialog()->property("title").toString(), QString("Delete Default Customer Configuration "));
            QCOMPARE(dialog()->property("message").toString(),
                     "Are you sure you want to permanently delete Configuration '" + entry + "'?\n"
                     "Note that a Factory Reset will result in the machine using QUELM factory defaults since no "
                     "'Default Customer Configuration' will be available.\n"
                     "A USB stick with the original 'Default Customer Configuration' will be required.");
            render("import_delete");
            tap("dialogOkButton");
        }
        QTRY_VERIFY(!dialog()->property("visible").toBool());
        // The folder on disk and the entry in the list are checked separately, so a list that was
        // not refreshed after the deletion is noticed too.
        QCOMPARE(QDir(AppPaths.localConfigurationsFolder() + entry).exists(), !deleted);
        QCOMPARE(shown("importConfig_" + entry), !deleted);
        QDir(AppPaths.localConfigurationsFolder()).removeRecursively();
        leave();
    }

    // The stick's list comes within the poll after the stick; no space for
    // the configuration: no START, and the note.
    void stickArrivalAndSpace()
    {
        fillImportData();
        insertStick();
        stickConfiguration("Lobby");
        // The stick's content kept for a later stick.
        const QString content = TestRoot::artifactDir() + "/stickcontent/";
        QDir(content).removeRecursively();
        // The configuration is copied off the stick before it is removed, and the second stick is
        // filled from this copy. The page can so be opened without a stick first and then see a
        // complete configuration arrive.
        const QString mount = sticks.onStick() + "/";
        for (const QString &f : filesBelow(mount)) {
            QDir().mkpath(QFileInfo(content + f).path());
            QVERIFY(QFile::copy(mount + f, content + f));
        }
        removeSticks();
        openPage("uiCustomizeUI_Import");
        QVERIFY(!shown("importConfig_Lobby"));
        // insertStick is not used here because it inserts a stick without this content; the signal
        // therefore has to be emitted separately.
        QVERIFY(!sticks.insert(content).isEmpty());
        emit USBStick.isUSBStickPresentChanged();
        QTRY_VERIFY(shown("importConfig_Lobby"));
        monitor()->setProperty("space", false);
        tap("importConfig_Lobby");
        QTRY_VERIFY(shown("importSpaceNote"));
        QVERIFY(!RootWindowFixture::waitVisible(view, "importStart")->isEnabled());
        // Restored before the stick goes, so that later cases find space again.
        monitor()->setProperty("space", true);
        removeSticks();
        QTRY_VERIFY(!shown("importConfig_Lobby"));
        leave();
    }

    // The page and its popup in the three languages, reached and left by
    // touch, rendered, their texts fitting.
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("start");
        QTest::newRow("en_US") << "en_US" << "START";
        QTest::newRow("es_US") << "es_US" << "INICIO";
        QTest::newRow("fr_CA") << "fr_CA" << "DÉMARRER";
    }
    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QString, start);
        // Set before the page is opened, so that its texts are created in this language and not
        // merely switched afterwards.
        setLanguage(language);
        // Import: its three panels, a category's status popup.
        insertStick();
        openPage("uiCustomizeUI_Import");
        QVERIFY2(texts().contains(start), qPrintable(texts().join(" | ")));
        render("import_" + language);
        QStringList unfitImport = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfitImport.isEmpty(), qPrintable(unfitImport.join('\n')));
        tap("importTabAdvanced");
        QTRY_VERIFY(shown("import_machineSettings"));
        QCOMPARE(shown("import_recipeFiles"), false);   // engineering only
        render("import_advanced_" + language);
        tap("importTabSelect");
        QTRY_VERIFY(shown("import_backgrounds"));
        render("import_select_" + language);
        unfitImport = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfitImport.isEmpty(), qPrintable(unfitImport.join('\n')));
        tap("import_backgrounds");
        QTRY_VERIFY(popup()->property("visible").toBool());
        // Waits for the content's own finished flag. No backgrounds were put on this stick, so the
        // run ends in orange instead of green.
        QTRY_VERIFY_WITH_TIMEOUT(status()->property("finished").toBool(), 20000);
        QCOMPARE(status()->property("statusColor").value<QColor>(), QColor("orange"));
        render("importstatus_" + language);
        unfitImport = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfitImport.isEmpty(), qPrintable(unfitImport.join('\n')));
        tap("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        leave();
        removeSticks();

        write(AppPaths.screenShotsWorkingGet(false) + "shot2.png", "shot");
        // The file was written directly to the folder, without ScreenCapture taking part, so its
        // signal is emitted here to make the page look for screenshots again.
        emit ScreenCapture.sig_FilesExistChanged();
        insertStick();
        openPage("uiCustomizeUI_Export");
        QVERIFY2(texts().contains(start), qPrintable(texts().join(" | ")));
        render("export_" + language);
        QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        tap("exportTabScreenShots");
        QTRY_VERIFY(shown("exportScreenShots"));
        tap("exportScreenShots");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(popup()->property("btnOKEnabled").toBool(), 20000);
        render("exportstatus_" + language);
        unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(filesBelow(AppPaths.screenShotsWorkingGet(false)).isEmpty());
        leave();
        // Back to English, because the other cases compare English titles and messages.
        setLanguage("en_US");
    }
};

DU_TEST_KEYBOARD_MAIN(TestImportExportScreens)
#include "tst_importexportscreens.moc"
