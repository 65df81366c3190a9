#pragma once

// The fixture of the import and export page tests of "Your Brand": the real
// root window with the real import/export engine, stick service,
// customisation store, navigator and access levels, sticks of the root's
// stand-in (StickFixture), and a stand-in system monitor (its space answer
// set by the test, its restarts counted); touch, language and NVM helpers.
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

// Replaces a file that already exists; the bytes reach the disk when f closes at the end of the
// function.
void write(const QString &path, const QByteArray &bytes)
{
    // QFile::open creates no folders, so a first write into a new tree needs this.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing file and an empty one both give an empty result; a test that must tell them apart has
// to check for existence itself.
inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The names are cut by the length of the folder, so it should end with "/": below "/nvm/" the file
// "/nvm/data/a.ini" becomes "data/a.ini". Hidden files are not listed.
QStringList filesBelow(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(folder.size());
    // QDirIterator promises no order; sorted lists can be compared directly.
    out.sort();
    return out;
}

} // namespace

class ImportExportScreensFixture : public QObject
{
protected:
    StickFixture sticks;
    // Owned here, like standIns: both are set in setUpRoot and deleted in tearDownRoot, and the
    // accessors below need them.
    QQuickReload_c *view = nullptr;
    QObject *standIns = nullptr;

    QObject *root() const { return view->rootObject(); }
    QObject *monitor() const { return standIns->findChild<QObject *>("SysMonitor"); }
    QObject *popup() const { return root()->findChild<QObject *>("fullScreenPopup"); }
    QObject *dialog() const { return root()->findChild<QObject *>("genericDialogBox"); }
    QQuickItem *screen() const { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    // Null while no customise screen is loaded or its loader is empty; openPage relies on this
    // while it tries the tabs.
    QQuickItem *page() const
    {
        QObject *loader = root()->findChild<QObject *>("customizePageLoader");
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }
    QObject *status() const { return popup()->property("contentItem").value<QObject *>(); }
    bool shown(const QString &name) const { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    void tap(const QString &name) { RootWindowFixture::tap(view, name); }
    QStringList texts() const { return RootWindowFixture::visibleTexts(view->contentItem()); }
    void render(const QString &name)
    {
        // Keeps the event loop running for a moment, so that pending changes are drawn before the
        // picture is taken.
        QTest::qWait(120);
        view->grabWindow().save(TestRoot::artifactDir() + "/importexportscreens_" + name + ".png");
    }
    void insertStick()
    {
        QVERIFY(!sticks.insert().isEmpty());
        // Emitted by hand, so listeners hear of the new stick at this point of the test.
        emit USBStick.isUSBStickPresentChanged();
    }
    void removeSticks()
    {
        for (const QString &device : sticks.inserted())
            sticks.remove(device);
        emit USBStick.isUSBStickPresentChanged();
    }
    void setLanguage(const QString &name)
    {
        int index = -1;
        for (int i = 0; i < Locale.languageList().size(); ++i)
            if (Locale.getLocaleName(i) == name)
                index = i;
        // Stops an unknown name here, before the index -1 could reach the locale service.
        QVERIFY2(index >= 0, qPrintable(name));
        Locale.setDefaultLanguageIndex(index);
        QVERIFY(RootWindowFixture::setLanguage(view, name));
    }
    // "Your Brand" from the setup menu, then its tab of that page, by touch.
    void openPage(const QString &objectName, P::enum_accessLevel level = P::TECHNICIAN)
    {
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        Password.setAccessLevel(P::CUSTOMER);
        // Dropping to the customer level first makes this a real change of level, even when the
        // previous case left the same level set. The wait below expects the setup menu to follow
        // from it.
        Password.setAccessLevel(level);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        tap("bCustomize");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_CUSTOMIZE_MAIN_SCREEN"));
        QQuickItem *tabs = RootWindowFixture::waitVisible(view, "tabList");
        for (int i = 0; i < tabs->property("count").toInt(); ++i) {
            // A list view creates delegates just around its visible part, so the tab is scrolled
            // into view before it is touched.
            QMetaObject::invokeMethod(tabs, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 2));
            tap("tab_" + QString::number(i));
            // The page is known by its objectName, not by a tab position, so reordered tabs do not
            // break the tests.
            if (page() && page()->objectName() == objectName)
                return;
        }
        QFAIL(qPrintable("no tab with " + objectName));
    }
    // Back to the setup menu by touch; after a popup's OK or Cancel the
    // reboot is due: the question first, confirmed (a restart), then back.
    void leave()
    {
        // Read before the touch, because the answer decides whether the back arrow leaves or first
        // asks the question.
        const bool rebootDue = screen()->property("rebootEnabled").toBool();
        tap("screenBackArrow");
        if (rebootDue) {
            QTRY_VERIFY(shown("dialogOkButton"));
            QCOMPARE(dialog()->property("eventId").toString(), QString("customizeRebootRequired"));
            // Compared as a difference, since the counter runs on through the cases: from 2 it
            // must reach 3.
            const int restarts = monitor()->property("restarts").toInt();
            tap("dialogOkButton");
            QTRY_COMPARE(monitor()->property("restarts").toInt(), restarts + 1);
            QVERIFY(!screen()->property("rebootEnabled").toBool());
            // The first touch only brought up the question; with the flag cleared, this one leaves
            // the screen.
            tap("screenBackArrow");
        }
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }
    // The text is set on the keyboard's field in one go rather than key by key; the accept key
    // then hands it over.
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
        QVERIFY(AppPaths.setUsbConfigRoot(name));
        // Built after setUsbConfigRoot, so that the USB paths are asked for with this
        // configuration's root in place.
        const QList<QPair<QString, QString>> folders{
            {AppPaths.contentImagesBackgroundsWorkingGet(false), AppPaths.contentImagesBackgroundsUSB()},
            {AppPaths.settingsIniWorkingGet(false), AppPaths.settingsIniUSB()},
            {AppPaths.calibrationsIniWorkingGet(false), AppPaths.calibrationsIniUSB()},
            {AppPaths.databaseWorkingGet(false), AppPaths.databaseUSB()}};
        for (const auto &f : folders) {
            // Without the reset, the success state of the previous folder could satisfy the wait
            // before this export has finished.
            ImportExport.reset();
            ImportExport.contentExportStart(f.first, f.second, true);
            QTRY_COMPARE_WITH_TIMEOUT(int(ImportExport.getState()), int(ImportExport_c::STATE_CONTENT_EXPORT_SUCCESS), 10000);
        }
        ImportExport.reset();
        QVERIFY(AppPaths.setUsbConfigRoot(""));
    }
    // The machine's data on a stick as the configuration "Lobby"; then the
    // machine's background swapped for "old.png" (the import must bring
    // "lobby.png" back and remove "old.png").
    void lobbyOnStick()
    {
        // The order matters: the export copies the working folders to a stick, so both the data
        // and the stick must be there first.
        fillImportData();
        insertStick();
        stickConfiguration("Lobby");
        QFile::remove(AppPaths.contentImagesBackgroundsWorkingGet(false) + "lobby.png");
        write(AppPaths.contentImagesBackgroundsWorkingGet(false) + "old.png", "old");
    }
    // One small file for each of the four folders that stickConfiguration exports.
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
            // The first part of the path decides: "logs/a/b.txt" is skipped if "logs" is excluded.
            // The prefix ends in "_db.", so for an application "tst" it covers
            // "data/tst_db.sqlite" as well as "data/tst_db.sqlite-wal".
            if (excluded.contains(f.section('/', 0, 0)) || f.startsWith("data/" + QCoreApplication::applicationName() + "_db."))
                continue;
            QFile file(root + f);
            if (file.open(QIODevice::ReadOnly))
                tree.insert(f, file.readAll());
        }
        return tree;
    }
    // Empty when both trees are equal. If a changed, c is new and b is gone, the result is "~a +c
    // -b", which makes a failed comparison readable.
    static QString treeDifference(const QMap<QString, QByteArray> &now, const QMap<QString, QByteArray> &was)
    {
        QStringList d;
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            if (!was.contains(it.key()))
                d << "+" + it.key();
            else if (was.value(it.key()) != it.value())
                d << "~" + it.key();
        // The first pass walks the present files only, so removed ones need this second one.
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
        QTRY_VERIFY(RootWindowFixture::waitVisible(view, "importStart")->isEnabled());
        tap("importStart");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QCOMPARE(popup()->property("title").toString(), "Import Status of Configuration: " + entry);
        // An enabled OK marks the end of the chain, not its success. The popup stays open for the
        // caller to read the outcome and close it.
        QTRY_VERIFY_WITH_TIMEOUT(popup()->property("btnOKEnabled").toBool(), 30000);
    }

    // Unlike fillImportData, this has a screenshot and neither calibrations nor a database.
    void fillWorkingData()
    {
        write(AppPaths.contentImagesBackgroundsWorkingGet(false) + "lobby.png", "background");
        write(AppPaths.settingsIniWorkingGet(false) + "Machine.ini", "[Machine]\nA=1\n");
        write(AppPaths.screenShotsWorkingGet(false) + "shot1.png", "shot");
    }

    // The slots of each test program call these.
    void setUpRoot()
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
        QDir().mkpath(defaults);
        // QFile::copy never overwrites and makes no folders, so the target folder is created first
        // and must not hold this file yet.
        QVERIFY(QFile::copy(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/quelm/q47/CustomizeUI_default.ini",
                            defaults + "CustomizeUI_default.ini"));
        CustomizeUI.init();
        ImportExport.init(AppPaths.usbRoot());
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"), [this](QQuickReload_c *v) {
            QQmlComponent component(v->engine());
            component.setData(kStandIns, QUrl("qrc:/test/ImportExportStandIns.qml"));
            standIns = component.create();
            // Leaves only the callback when it fails.
            QVERIFY2(standIns, qPrintable(component.errorString()));
            for (QObject *s : standIns->findChildren<QObject *>())
                v->rootContext()->setContextProperty(s->objectName(), s);
        });
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
        root()->setProperty("manualScreenClock", true);
        QVERIFY(RootWindowFixture::servicePage(view));
    }
    void tearDownRoot()
    {
        delete view;
        delete standIns;
    }
    // Each case from no local configuration (the restore point leaves that
    // folder alone).
    void clearLocalConfigurations() { QDir(AppPaths.localConfigurationsFolder()).removeRecursively(); }
    void cleanUpCase()
    {
        // A case that stopped early may leave the popup open over the screen, where it would meet
        // the next case. Arguments of QML functions are passed as QVariant.
        if (popup()->property("visible").toBool())
            QMetaObject::invokeMethod(popup(), "closePopup", Q_ARG(QVariant, false));
        removeSticks();
    }
    // Every case from the main screen in English at the customer level, the
    // screens' clocks driven by the test.
    void startCase()
    {
        QVERIFY(RootWindowFixture::startRow(view, P::CUSTOMER));
        root()->setProperty("manualScreenClock", true);
        clearLocalConfigurations();
    }
};

