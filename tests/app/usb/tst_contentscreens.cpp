// The content reset page of "Your Brand" on the real root window with the
// real import/export engine, customisation store, navigator, access levels
// and locale (a stand-in only for the system monitor, whose restarts are
// counted): reached and left by touch in the three languages, its buttons by
// what the working folders hold, the question before a category reset, the
// advanced resets without one, and the status popup's account compared with
// the folder afterwards. Renderings "contentscreens_*.png" in the artefact folder.
#include "AppPaths.h"
#include "CustomizeUI.h"
#include "EventLog.h"
#include "EventManager.h"
#include "ImportExport.h"
#include "Locale.h"
#include "Password.h"
#include "QQuickReload.h"
#include "RootWindowFixture.h"
#include "TestRoot.h"
#include "USB_IO.h"
#include "StickFixture.h"
#include "ViewManager.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

namespace {

using P = Password_c;

// A QML document whose two inner objects become context properties named after their objectName in
// initTestCase(). The tests steer it by writing freeBytes and read back the restarts and
// memoryUpdates counters. With freeBytes at 1e12 a request for the 1000 bytes of usbFileSize is
// granted; addRefused() lowers it to 10, and 1000 <= 10 is refused.
const char *kStandIns = R"(import QtQuick 2.12
Item {
    QtObject {
        objectName: "SysMonitor"
        property int restarts: 0
        property int memoryUpdates: 0
        property var nvmPercent100VMap: ({})
        property real freeBytes: 1e12
        function restart(now) { restarts += 1 }
        function justFreeCache() {}
        function updateMemoryUsage(freeCache) { memoryUpdates += 1 }
        function isWorkingSpaceAvailable(bytes) { return bytes <= freeBytes }
        property real usbFileSize: 1000
        function getUSBFileSizeBytes(name) { return usbFileSize }
        function messageCenterTextSizeGet() { return 0 }
        function messageCenterTextGet(i) { return "" }
        function dialogBoxTextSizeGet() { return 0 }
        function dialogBoxEventGet(i) { return "" }
        function dialogBoxTextGet(i) { return "" }
    }
    QtObject {
        objectName: "TrainingMaterial"
        function getTrainingMaterialFeatureSupported() { return true }
        function getTrainingMaterialExist(i) { return false }
    }
}
)";

// The stand-in discoverer: a video named "withaudio" has an audio track.
const char *const kFakeDiscoverer = R"(#!/bin/sh
case "$1" in
  *withaudio*) printf 'Analyzing %s\nDone discovering %s\n\nTopology:\n  container: Quicktime\n    audio: MPEG-4 AAC\n    video: H.264 (High Profile)\n' "$1" "$1" ;;
  *) printf 'Analyzing %s\nDone discovering %s\n\nTopology:\n  container: Quicktime\n    video: H.264 (High Profile)\n' "$1" "$1" ;;
esac
)";

// Returns true only if the file opened and every byte was accepted, so callers wrap it in QVERIFY.
// An existing file is truncated.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    // QFile does not create missing directories, so the parent path is made first. Callers rely on
    // this for nested names such as "a-broken.png/inside".
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A working folder's content: name -> added (true) or default (false),
// with the folder's "files.ini" listing them as the engine keeps it.
void fillFolder(const QString &folder, const QList<QPair<QString, bool>> &files)
{
    // The folder is wiped first so that nothing from an earlier row mixes with this content. Names
    // are appended directly to the path, so the folder must end with a slash.
    QDir(folder).removeRecursively();
    QByteArray ini;
    for (const auto &f : files) {
        // A QVERIFY in a helper leaves only the helper: the test is marked as failed, but its
        // caller runs on with a half-filled folder.
        QVERIFY(writeFile(folder + f.first, "x"));
        // One section per file: {"added.png", true} becomes "[added.png]" followed by
        // "Modified=true".
        ini += "[" + f.first.toUtf8() + "]\nModified=" + (f.second ? "true" : "false") + "\n";
    }
    QVERIFY(writeFile(folder + "files.ini", ini));
}

// What a folder holds afterwards, relative names, sorted (a `find`).
QStringList found(const QString &folder)
{
    QStringList names;
    // Directories and hidden entries are listed too, and subfolders are walked. A folder named
    // "a-broken.png" holding "inside" therefore gives two names, "a-broken.png" and
    // "a-broken.png/inside". A folder that does not exist gives an empty list.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next().mid(folder.size());
    // The iterator's order depends on the file system; sorting lets callers compare against a
    // fixed list.
    names.sort();
    return names;
}

// The "Modified" keys of a "files.ini", one "name/Modified=value" a line.
QString IniLike(const QString &path)
{
    // QSettings joins section and key with a slash, so "[new.png]" with "Modified=true" comes back
    // as "new.png/Modified=true".
    QSettings ini(path, QSettings::IniFormat);
    QStringList lines;
    for (const QString &key : ini.allKeys())
        lines << key + "=" + ini.value(key).toString();
    lines.sort();
    return lines.join('\n');
}

} // namespace

class TestContentScreens : public QObject
{
    Q_OBJECT
    StickFixture sticks;
    // The folder handed to sticks.insert() as the stick's content. It is filled in initTestCase(),
    // and recipePackageImport() adds a package to it.
    QString staging;
    // Created once in initTestCase() and deleted in cleanupTestCase(). Its root object is replaced
    // on a language change, so don't keep pointers to items across setLanguage().
    QQuickReload_c *view = nullptr;
    QObject *recipeStandIn = nullptr; // made by recipePackageImport(), kept in the context to the end
    // Owned by the test, not by the view. The QML context holds plain pointers to its children, so
    // it has to outlive the view.
    QObject *standIns = nullptr;

    // This and the accessors below search the tree again on each call instead of caching, because
    // language changes and navigation replace the objects they find.
    QObject *root() const { return view->rootObject(); }
    QObject *standIn(const char *name) const { return standIns->findChild<QObject *>(name); }
    QObject *dialog() const { return root()->findChild<QObject *>("genericDialogBox"); }
    QObject *popup() const { return root()->findChild<QObject *>("fullScreenPopup"); }
    QQuickItem *screen() const { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    // Null when the loader is absent, and also while the loader has no item. openTab() relies on
    // that and checks the result before using it.
    QQuickItem *page() const
    {
        QObject *loader = root()->findChild<QObject *>("customizePageLoader");
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }
    // Finds items whatever their enabled state, which is how the tests inspect a disabled
    // "addGrid" or "browserAdd". Use shown() when visibility is the point.
    QQuickItem *item(const QString &name) const { return RootWindowFixture::findItem(view->contentItem(), name); }
    bool shown(const QString &name) const { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    void tap(const QString &name) { RootWindowFixture::tap(view, name); }
    QStringList texts() const { return RootWindowFixture::visibleTexts(view->contentItem()); }
    // A shown image whose source ends with that name.
    QQuickItem *imageShowing(const QString &name) const
    {
        // A breadth-first walk: items are taken from the front and their children added at the
        // back. An invisible item is dropped together with its whole subtree.
        QList<QQuickItem *> todo{view->contentItem()};
        while (!todo.isEmpty()) {
            QQuickItem *i = todo.takeFirst();
            if (!i->isVisible())
                continue;
            // The slash before the name keeps "renew.png" from matching "new.png". Status 1 is
            // Image.Ready, so an image that is still loading does not count. Items without a
            // source property yield an empty URL and fall through to their children.
            if (i->property("source").toUrl().toString().endsWith("/" + name) && i->property("status").toInt() == 1)
                return i;
            todo << i->childItems();
        }
        return nullptr;
    }
    QString text(const QString &name) const
    {
        QQuickItem *i = item(name);
        // The marker for a missing item differs from empty text. selectReset() expects an empty
        // list of failed files, and a missing list must not pass for one.
        return i ? i->property("text").toString() : QString("<none>");
    }
    QImage render(const QString &name)
    {
        // Gives the window time to settle before the grab. The returned image also serves as
        // evidence: addImageMakeCurrent() reads a pixel from it.
        QTest::qWait(120);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/contentscreens_" + name + ".png");
        return image;
    }
    void setLanguage(const QString &name)
    {
        // On failure this returns from the helper only; the calling test continues in the old
        // language, already marked as failed.
        QVERIFY(RootWindowFixture::setLanguage(view, name, true));
        // The old root's items go on the next turns of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(50);
    }
    // The setup menu by the access level, then "Your Brand" and its tab by touch.
    void openTab(P::enum_accessLevel level, const QString &objectName)
    {
        // Starts from the main screen at the customer level, so that the second setAccessLevel()
        // is a real change even when the previous test ended at the same level. That change is
        // what brings up the setup menu awaited next.
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        Password.setAccessLevel(P::CUSTOMER);
        Password.setAccessLevel(level);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        tap("bCustomize");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_CUSTOMIZE_MAIN_SCREEN"));
        QQuickItem *tabs = RootWindowFixture::waitVisible(view, "tabList");
        for (int i = 0; i < tabs->property("count").toInt(); ++i) {
            // Scrolls the tab into view before the tap, since a touch can only hit what lies
            // inside the visible part of the list.
            QMetaObject::invokeMethod(tabs, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 2));
            tap("tab_" + QString::number(i));
            // The tab is recognised by the page it loads, not by its index, so the helper does not
            // depend on the order of the tabs or on which ones a level offers. A page that is not
            // loaded counts as no match and the next tab is tried.
            if (page() && page()->objectName() == objectName)
                return;
        }
        // Reached when every tab was tried in vain. It ends this helper only, so the caller's next
        // checks fail as well.
        QFAIL(qPrintable("no tab with " + objectName));
    }
    void leave()
    {
        // A reset asks for a reboot, which the stand-in only counts: here
        // the machine would restart.
        screen()->setProperty("rebootEnabled", false);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }
    bool active(const QString &button) const
    {
        // False for a button that is not in the tree as well as for a disabled one. This is why
        // the tests wait with shown() for the advanced panel before checking its buttons.
        // isEnabled() takes the parents into account, so a disabled panel disables its buttons.
        QQuickItem *b = item(button);
        return b && b->isEnabled();
    }
    // The path is used as a prefix for file names throughout, so it has to end with a slash.
    QString backgrounds() const { return AppPaths.contentImagesBackgroundsWorkingGet(false); }
    // Whatever the popup currently contains. During a selection this is the browser; once
    // recipePackageImport() has pressed Add, the same accessor reads the title and description of
    // the import status.
    QObject *browser() const { return popup()->property("contentItem").value<QObject *>(); }
    void insertStick()
    {
        // Does nothing to a stick that is already in, so tests can call this without adding a
        // second one. A change made to the staging folder later needs removeSticks() first.
        if (sticks.inserted().isEmpty())
            QVERIFY(!sticks.insert(staging).isEmpty());
        // Emitted by hand after the fixture's change, so that whatever is bound to the stick's
        // presence reads it again. The wait below then confirms the new state.
        emit USBStick.isUSBStickPresentChanged();
        QTRY_VERIFY(USBStick.isUSBStickPresent());
    }
    // Can also be called with no stick inserted: the loop is empty and the wait is satisfied at
    // once. Tests use it to reach a known state whatever ran before.
    void removeSticks()
    {
        for (const QString &device : sticks.inserted())
            sticks.remove(device);
        emit USBStick.isUSBStickPresentChanged();
        QTRY_VERIFY(!USBStick.isUSBStickPresent());
    }
    // A category of the add page by touch: the browser, waited for.
    void openBrowser(const QString &button, const QString &title)
    {
        // Works only with a stick inserted, as the category buttons are disabled without one.
        // stickWait() therefore opens its category through the page's function instead.
        tap(button);
        QTRY_VERIFY(popup()->property("visible").toBool());
        QCOMPARE(popup()->property("title").toString(), title);
        QTRY_VERIFY(shown("browserTitle"));
        // The OK button is the last thing awaited, so that entries are not tapped while the
        // browser is still looking for its content.
        QTRY_VERIFY(popup()->property("btnOKEnabled").toBool());
    }
    void tapEntry(const QString &name)
    {
        // Waits because tapping a folder replaces the list: tapEntry("pictures") followed by
        // tapEntry("new.png") needs the second listing first. On failure the visible texts are
        // printed, which shows the folder the browser was in.
        QTRY_VERIFY2(shown("browserEntry_" + name), qPrintable(texts().join(" | ")));
        tap("browserEntry_" + name);
    }

private slots:
    void initTestCase()
    {
        // The shipped files come from the source tree named by DU_SOURCE_DIR. If it is not set,
        // the open fails, initTestCase() fails with it, and Qt Test runs none of the tests.
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // Has to be in place under the test root before the singletons below are initialised.
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        Locale.init();
        Locale.setLocaleList({"en_US", "es_US", "fr_CA"});
        Password.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        const QString defaults = AppPaths.customizeSettingsIniDefault();
        // QFile::copy() neither creates directories nor overwrites a file, so the target folder is
        // made first. The defaults are copied before CustomizeUI.init() runs.
        QDir().mkpath(defaults);
        QVERIFY(QFile::copy(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/quelm/q47/CustomizeUI_default.ini",
                            defaults + "CustomizeUI_default.ini"));
        CustomizeUI.init();
        // The background in use is kept by a reset.
        ImportExport.services.namesInUse = [](quint8 type) {
            return type == ImportExport_c::RESET_TYPE_BACKGROUNDS ? QStringList{"current.png"} : QStringList();
        };
        ImportExport.init(AppPaths.usbRoot());
        const QString fake = TestRoot::root() + "/tools/gst-discoverer-1.0";
        QVERIFY(writeFile(fake, kFakeDiscoverer));
        // A freshly written file has no execute permission, and the script has to be run as a
        // program.
        QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ImportExport_c::setDiscovererForTesting(fake, 5000);
        // The stick's content: a picture, two videos, a training folder, a
        // recipe file, and the stick's own transfer folder (not listed).
        staging = TestRoot::root() + "/staging/";
        QImage picture(320, 200, QImage::Format_RGB32);
        // Pure magenta has equal red and blue and no green. The customer screen check uses that
        // relation, which remains when the picture is dimmed.
        picture.fill(QColor("#FF00FF"));
        QDir().mkpath(staging + "pictures");
        QVERIFY(picture.save(staging + "pictures/new.png"));
        // The bytes are not real video. Only the path matters, because the fake discoverer decides
        // on "withaudio" anywhere in its argument; "clip.mp4" takes the other branch and is
        // reported without an audio track.
        QVERIFY(writeFile(staging + "pictures/withaudio.mp4", "video"));
        QVERIFY(writeFile(staging + "pictures/clip.mp4", "video"));
        QVERIFY(writeFile(staging + "training/Barista/training.ini", "[Training]\n"));
        QVERIFY(writeFile(staging + "training/Barista/page1.png", "page"));
        QVERIFY(writeFile(staging + "recipes/mine.ini", "[Recipe]\n"));
        QVERIFY(writeFile(staging + "ImportExport/hidden.png", "x"));
        // The callback works on the view it is given, because the member is not assigned until
        // open() has returned.
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"), [this](QQuickReload_c *v) {
            QQmlComponent component(v->engine());
            component.setData(kStandIns, QUrl("qrc:/test/ContentStandIns.qml"));
            standIns = component.create();
            // Inside the lambda this returns from the lambda only, so open() still continues with
            // the names unregistered.
            QVERIFY2(standIns, qPrintable(component.errorString()));
            for (QObject *s : standIns->findChildren<QObject *>())
                v->rootContext()->setContextProperty(s->objectName(), s);
        });
        QVERIFY(view);
        // Stops the idle timer so that long waits in a test are not cut short by it.
        root()->setProperty("timerIdleRunning", false);
        root()->setProperty("manualScreenClock", true);
        QVERIFY(RootWindowFixture::servicePage(view));
    }
    void cleanupTestCase()
    {
        // The override is set through a static function and not tied to the view, so it is taken
        // back explicitly.
        ImportExport_c::setDiscovererForTesting(QString(), 0);
        // The stand-in recipe library goes before the view's engine that
        // made it (the context forgets a destroyed object).
        delete recipeStandIn;
        delete view;
        delete standIns;
    }
    // Every row from the main screen in English at the customer level, the
    // screens' clocks driven by the test.
    void init()
    {
        QVERIFY(RootWindowFixture::startRow(view, P::CUSTOMER));
        // Set again for each row, since a language change replaces the root object and a property
        // set on the old one is lost with it.
        root()->setProperty("manualScreenClock", true);
    }
    void cleanup()
    {
        // Runs after failed rows too. A failed check leaves the test at once, possibly with a
        // dialog or popup open that would cover the screen for the next row.
        if (dialog()->property("visible").toBool())
            QMetaObject::invokeMethod(dialog(), "closeDialog");
        if (popup()->property("visible").toBool())
            QMetaObject::invokeMethod(popup(), "closePopup", Q_ARG(QVariant, false));
    }

    // Reached and left by touch in the three languages; the panels by level.
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("advanced");
        QTest::addColumn<QString>("question");
        QTest::newRow("en_US") << "en_US" << "Advanced" << "Content Reset/Delete";
        QTest::newRow("es_US") << "es_US" << "Avanzado" << "Restablecer/Eliminar Contenido";
        QTest::newRow("fr_CA") << "fr_CA" << "Avancé" << "Réinitialiser/Supprimer le Contenu";
    }
    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QString, advanced);
        QFETCH(QString, question);
        // One added file is enough to enable the backgrounds button, without which the question
        // could not be opened.
        fillFolder(backgrounds(), {{"default.png", false}, {"added.png", true}});
        // Before openTab(), because the change of language replaces the root and with it any
        // screen already open.
        setLanguage(language);
        openTab(P::ENGINEERING, "uiCustomizeUI_Reset");
        QVERIFY(shown("tabResetSelect"));
        QVERIFY(shown("tabResetAdvanced"));
        QVERIFY2(texts().join("|").contains(advanced), qPrintable(texts().join(" | ")));
        render("reset_" + language);
        // The texts that do not fit are printed one per line, so a failure names the translation
        // to shorten.
        QVERIFY2(RootWindowFixture::unfitTexts(view).isEmpty(), qPrintable(RootWindowFixture::unfitTexts(view).join('\n')));
        tap("bResetBackgrounds");
        QTRY_VERIFY(dialog()->property("visible").toBool());
        QCOMPARE(dialog()->property("title").toString(), question);
        render("resetquestion_" + language);
        tap("dialogCancelButton");
        QTRY_VERIFY(!dialog()->property("visible").toBool());
        tap("tabResetAdvanced");
        QTRY_VERIFY(shown("bResetRecipeFiles"));
        render("resetadvanced_" + language);
        QVERIFY(RootWindowFixture::unfitTexts(view).isEmpty());
        tap("tabResetSelect");
        QTRY_VERIFY(shown("bResetBackgrounds"));
        leave();
        // A content creator sees "Select" only.
        openTab(P::CONTENT_CREATE, "uiCustomizeUI_Reset");
        QVERIFY(shown("tabResetSelect"));
        QVERIFY(!shown("tabResetAdvanced"));
        leave();
        // The question was opened and cancelled, so the folder must be exactly as filled,
        // including its "files.ini".
        QCOMPARE(found(backgrounds()), (QStringList{"added.png", "default.png", "files.ini"}));
    }

    // Only categories with added content can be pressed.
    void buttonsByContent()
    {
        // Three situations side by side: backgrounds hold only a default file, so their button is
        // off; icons hold an added one, so the logos button is on; recipe files hold only a
        // default, so the advanced button is off too.
        fillFolder(backgrounds(), {{"default.png", false}});
        fillFolder(AppPaths.contentImagesIconsWorkingGet(false), {{"logo.png", true}});
        fillFolder(AppPaths.recipesIniWorkingGet(false), {{"recipes.ini", false}});
        openTab(P::ENGINEERING, "uiCustomizeUI_Reset");
        QVERIFY(!active("bResetBackgrounds"));
        QVERIFY(active("bResetLogos"));
        QVERIFY(!active("bResetScreenSavers"));
        tap("bResetBackgrounds");       // disabled: no question
        // That nothing appears cannot be polled for, so the test gives a dialog a fixed time to
        // show up and then checks that it has not.
        QTest::qWait(200);
        QVERIFY(!dialog()->property("visible").toBool());
        tap("tabResetAdvanced");
        QTRY_VERIFY(shown("bResetRecipeFiles"));
        QVERIFY(!active("bResetRecipeFiles"));
        leave();
        // The added logo would otherwise keep the logos button enabled in the tests that follow.
        QDir(AppPaths.contentImagesIconsWorkingGet(false)).removeRecursively();
    }

    // "Select": the red question, then the reset and its account, matching
    // the folder afterwards; the reboot is offered once the popup closes.
    void selectReset_data()
    {
        QTest::addColumn<bool>("withBroken");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("success") << false << "SUCCESS!" << "#008000"
                                 << QStringList{"current.png", "default.png", "files.ini"};
        // A file that cannot be removed (a folder in its place) stops the reset.
        QTest::newRow("failure") << true << "FAILURE!" << "#ff0000"
                                 << QStringList{"a-broken.png", "a-broken.png/inside", "added.png", "current.png", "default.png", "files.ini"};
    }
    void selectReset()
    {
        QFETCH(bool, withBroken);
        QFETCH(QString, title);
        QFETCH(QString, colour);
        QFETCH(QStringList, after);
        // One file for each outcome: added and unused is deleted, added but in use is kept, and
        // default is kept.
        QList<QPair<QString, bool>> files{{"added.png", true}, {"current.png", true}, {"default.png", false}};
        if (withBroken)
            files.prepend({"a-broken.png", true});
        fillFolder(backgrounds(), files);
        if (withBroken) {
            // fillFolder() wrote a plain file and listed it as added. The file is now swapped for
            // a folder of the same name that is not empty, so "files.ini" still asks for its
            // deletion but removing it as a file fails.
            QFile::remove(backgrounds() + "a-broken.png");
            QVERIFY(writeFile(backgrounds() + "a-broken.png/inside", "x"));
        }
        standIn("SysMonitor")->setProperty("restarts", 0);
        openTab(P::CONTENT_CREATE, "uiCustomizeUI_Reset");
        QVERIFY(active("bResetBackgrounds"));
        // Establishes that no reboot is pending yet, so that the mark checked after the popup
        // closes can only come from this reset.
        QVERIFY(!screen()->property("rebootEnabled").toBool());
        tap("bResetBackgrounds");
        QTRY_VERIFY(dialog()->property("visible").toBool());
        QCOMPARE(dialog()->property("title").toString(), QString("Content Reset/Delete"));
        QCOMPARE(dialog()->property("titleBarColor").value<QColor>(), QColor("red"));
        QCOMPARE(dialog()->property("message").toString(),
                 QString("Do you really want to delete any modified files in this category(Background Images)?\n\n"
                         "Default files and currently active files will not be removed."));
        tap("dialogOkButton");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QCOMPARE(popup()->property("title").toString(), QString("Background Images Reset Status"));
        // The popup opens before the result is known; the title is polled until the reset has
        // ended.
        QTRY_COMPARE(text("resetStatusTitle"), title);
        // QColor::name() returns lower-case "#rrggbb", hence "#ff0000" and not "#FF0000" in the
        // data rows.
        QCOMPARE(item("resetStatusTitle")->property("color").value<QColor>().name(), colour);
        render("resetstatus_" + QString(QTest::currentDataTag()));
        tap("bResetDetails");
        QTRY_VERIFY(shown("deletedFiles"));
        render("resetdetails_" + QString(QTest::currentDataTag()));
        // The three lists are read while the details are open and then held against what is really
        // on disk.
        const QString deleted = text("deletedFiles");
        const QString unchanged = text("unchangedFiles");
        const QString failed = text("failedFiles");
        QCOMPARE(found(backgrounds()), after);
        if (withBroken) {
            // The first name (sorted) fails and stops the reset: nothing else goes.
            QVERIFY2(failed.contains(" - a-broken.png"), qPrintable(failed));
            QVERIFY2(!deleted.contains("added.png"), qPrintable(deleted));
        } else {
            QVERIFY2(deleted.contains(" - added.png"), qPrintable(deleted));
            // The file is listed as added, yet reported as unchanged, because namesInUse names it.
            // The marks in brackets tell it from the default file below.
            QVERIFY2(unchanged.contains(" - current.png(C/M)"), qPrintable(unchanged));
            QVERIFY2(unchanged.contains(" - default.png(U)"), qPrintable(unchanged));
            QCOMPARE(failed, QString());
        }
        // The details replace the summary in the same popup, and the same button switches back.
        QVERIFY(!shown("resetStatusTitle"));
        tap("bResetDetails");
        QTRY_VERIFY(shown("resetStatusTitle"));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        // Afterwards the button follows what is left; a success asks for a reboot.
        QCOMPARE(active("bResetBackgrounds"), withBroken);
        QCOMPARE(screen()->property("rebootEnabled").toBool(), !withBroken);
        if (!withBroken) {
            // Closing the status popup must not have left the idle timer running.
            QVERIFY(!root()->property("timerIdleRunning").toBool());
            // Reboot asks first: declined, the tab stays and the mark too;
            // confirmed, the restart and the mark cleared.
            tap("bReboot");
            QTRY_VERIFY(dialog()->property("visible").toBool());
            QCOMPARE(dialog()->property("title").toString(), QString("Reboot Required"));
            QCOMPARE(dialog()->property("message").toString(), QString("Press OK to reboot the system."));
            render("reboot_question");
            tap("dialogCancelButton");
            QTRY_VERIFY(!dialog()->property("visible").toBool());
            QCOMPARE(standIn("SysMonitor")->property("restarts").toInt(), 0);
            QCOMPARE(page()->objectName(), QString("uiCustomizeUI_Reset"));
            QVERIFY(screen()->property("rebootEnabled").toBool());
            tap("bReboot");
            QTRY_VERIFY(dialog()->property("visible").toBool());
            tap("dialogOkButton");
            QTRY_COMPARE(standIn("SysMonitor")->property("restarts").toInt(), 1);
            QVERIFY(!screen()->property("rebootEnabled").toBool());
            QCOMPARE(page()->objectName(), QString("uiCustomizeUI_Reset"));
        }
        leave();
        QDir(backgrounds()).removeRecursively();
    }

    // "No" deletes nothing; "Advanced" resets at once, without a question.
    void declineAndAdvanced()
    {
        fillFolder(backgrounds(), {{"added.png", true}});
        const QString recipes = AppPaths.recipesIniWorkingGet(false);
        // A default and an added file, so the advanced button is enabled and the reset has one
        // file to delete and one to keep.
        fillFolder(recipes, {{"recipes.ini", false}, {"mine.ini", true}});
        openTab(P::ENGINEERING, "uiCustomizeUI_Reset");
        tap("bResetBackgrounds");
        QTRY_VERIFY(dialog()->property("visible").toBool());
        tap("dialogCancelButton");
        QTRY_VERIFY(!dialog()->property("visible").toBool());
        // Leaves time for a deletion that should not happen before the folder is compared.
        QTest::qWait(200);
        QCOMPARE(found(backgrounds()), (QStringList{"added.png", "files.ini"}));
        QVERIFY(!popup()->property("visible").toBool());

        tap("tabResetAdvanced");
        QTRY_VERIFY(active("bResetRecipeFiles"));
        tap("bResetRecipeFiles");
        QTRY_VERIFY(popup()->property("visible").toBool());
        // Checked once the status popup is up: the reset has already begun and no question was put
        // in front of it.
        QVERIFY(!dialog()->property("visible").toBool());
        QCOMPARE(popup()->property("title").toString(), QString("Reset Recipe Files Reset Status"));
        QTRY_COMPARE(text("resetStatusTitle"), QString("SUCCESS!"));
        QCOMPARE(found(recipes), (QStringList{"files.ini", "recipes.ini"}));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(!active("bResetRecipeFiles"));
        leave();
        // The background was kept by the declined question and is removed here, so later tests do
        // not start with it.
        QDir(backgrounds()).removeRecursively();
    }
    // "Reset History Data" resets the working event data, where the event
    // log keeps its database and an imported history lands; the logs stay.
    void historyReset()
    {
        const QString data = AppPaths.databaseWorkingGet(false);
        // Taken before the imported files are written, so it lists what the event log itself keeps
        // there. After the reset the folder has to show the same names again.
        const QStringList before = found(data);
        // Written file by file instead of with fillFolder(), which would first delete the whole
        // folder and the event log's own files with it.
        QVERIFY(writeFile(data + "History.sqlite", "imported"));
        QVERIFY(writeFile(data + "files.ini", "[History.sqlite]\nModified=true\n"));
        const QString logs = AppPaths.logsWorkingGet(false);
        // An added file that the history reset must leave alone, although it is marked just like
        // the imported history.
        fillFolder(logs, {{"old.log", true}});
        openTab(P::ENGINEERING, "uiCustomizeUI_Reset");
        tap("tabResetAdvanced");
        QTRY_VERIFY(active("bResetHistoryData"));
        tap("bResetHistoryData");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QCOMPARE(popup()->property("title").toString(), QString("Reset History Data Reset Status"));
        QTRY_COMPARE(text("resetStatusTitle"), QString("SUCCESS!"));
        QCOMPARE(found(data), before);
        QCOMPARE(found(logs), (QStringList{"files.ini", "old.log"}));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(!active("bResetHistoryData"));
        leave();
        QDir(logs).removeRecursively();
    }

    // ---- Adding content ----

    // Reached and left by touch in the three languages: without a stick the
    // page asks for one, with a stick a category opens the browser.
    void addLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("noStick");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("success");
        QTest::newRow("en_US") << "en_US" << "Please insert a USB memory stick into the door" << "Main Background Images Selection" << "SUCCESS!";
        QTest::newRow("es_US") << "es_US" << "Inserte una memoria USB en la puerta" << "Imágenes de fondo principales Selección" << "¡ÉXITO!";
        QTest::newRow("fr_CA") << "fr_CA" << "Veuillez insérer une clé USB dans la porte" << "Images d'arrière-plan principales Sélection" << "RÉUSSITE !";
    }
    void addLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, noStick);
        QFETCH(QString, selection);
        QFETCH(QString, success);
        // Earlier tests may have left a stick in, and the first half of this test needs the page
        // without one.
        removeSticks();
        setLanguage(language);
        openTab(P::CONTENT_CREATE, "uiCustomizeUI_AddContent");
        QTRY_COMPARE(text("addInstruction"), noStick);
        QVERIFY(!item("addGrid")->isEnabled());
        render("add_nostick_" + language);
        // Inserted while the page is open: the page has to enable its grid by itself, without
        // being entered again.
        insertStick();
        QTRY_VERIFY(item("addGrid")->isEnabled());
        QVERIFY(!shown("bAddRecipeFiles"));     // engineering only
        render("add_" + language);
        QVERIFY2(RootWindowFixture::unfitTexts(view).isEmpty(), qPrintable(RootWindowFixture::unfitTexts(view).join('\n')));
        openBrowser("bAddBackgrounds", selection);
        tapEntry("pictures");
        tapEntry("new.png");
        QTRY_VERIFY(shown("browserAdd"));
        render("browser_" + language);
        QVERIFY2(RootWindowFixture::unfitTexts(view).isEmpty(), qPrintable(RootWindowFixture::unfitTexts(view).join('\n')));
        // The addition's status, in the language too.
        tap("browserAdd");
        QTRY_VERIFY(shown("exportStatusTitle"));
        QTRY_COMPARE(text("exportStatusTitle"), success);
        // The buttons are released after the result is shown, so the popup cannot be closed before
        // this.
        QTRY_VERIFY(popup()->property("btnOKEnabled").toBool());
        render("addstatus_" + language);
        QVERIFY2(RootWindowFixture::unfitTexts(view).isEmpty(), qPrintable(RootWindowFixture::unfitTexts(view).join('\n')));
        tap("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        leave();
        // The next language adds the same picture, so each row has to start without it.
        QFile::remove(backgrounds() + "new.png");
    }

    // An image added and made current: in the working folder, marked as
    // added, current, and shown on the customer screen.
    void addImageMakeCurrent()
    {
        insertStick();
        fillFolder(backgrounds(), {{"default.png", false}});
        // This counter is not reset between tests, so the check below is relative: a count of 3
        // here has to be 4 once the popup is closed.
        const int updates = standIn("SysMonitor")->property("memoryUpdates").toInt();
        openTab(P::CONTENT_CREATE, "uiCustomizeUI_AddContent");
        openBrowser("bAddBackgrounds", "Main Background Images Selection");
        // The stick's own transfer folder is not listed; folders come first.
        QTRY_VERIFY(shown("browserEntry_pictures"));
        QVERIFY(!shown("browserEntry_ImportExport"));
        // At the top folder of the stick there is nowhere to go back to; the button comes on after
        // entering "pictures".
        QVERIFY(!item("browserBack")->isEnabled());
        QCOMPARE(text("browserPreviewText"), QString("Make Selection to Preview"));
        tapEntry("pictures");
        QTRY_VERIFY(item("browserBack")->isEnabled());
        QVERIFY(!shown("browserEntry_clip.mp4"));   // images only
        tapEntry("new.png");
        QTRY_VERIFY(shown("browserImagePreview"));
        // The preview item can be visible before its picture is loaded, so its status is awaited
        // separately.
        QTRY_COMPARE(item("browserImagePreview")->property("status").toInt(), 1);   // Image.Ready
        tap("browserMakeCurrent");
        tap("browserAdd");
        // The export status, as an addition, follows the engine.
        QTRY_COMPARE(popup()->property("title").toString(), QString("Adding Main Background Content"));
        // Compared with the popup's own addNewItem property, so the test does not depend on the
        // number behind it.
        QCOMPARE(popup()->property("popupType").toInt(), popup()->property("addNewItem").toInt());
        QTRY_COMPARE(text("exportStatusTitle"), QString("SUCCESS!"));
        QTRY_VERIFY(popup()->property("btnOKEnabled").toBool());
        QVERIFY(popup()->property("btnCancelEnabled").toBool());
        QCOMPARE(item("exportStatusTitle")->property("color").value<QColor>(), QColor("green"));
        render("add_success");
        tap("exportDetailsButton");
        QTRY_VERIFY(shown("exportedFiles"));
        QVERIFY2(texts().contains("Added File"), qPrintable(texts().join(" | ")));
        QVERIFY2(texts().join(" ").contains("new.png"), qPrintable(texts().join(" | ")));
        render("add_details");
        QVERIFY(QFile::exists(backgrounds() + "new.png"));
        // The filter keeps only the Modified keys of the images, so other entries in the file do
        // not affect the comparison.
        QCOMPARE(IniLike(backgrounds() + "files.ini").split('\n').filter("png/Modified"),
                 (QStringList{"default.png/Modified=false", "new.png/Modified=true"}));
        QCOMPARE(CustomizeUI.getBackgroundName(), QString("new.png"));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QCOMPARE(standIn("SysMonitor")->property("memoryUpdates").toInt(), updates + 1);
        QVERIFY(!screen()->property("rebootEnabled").toBool());   // no reboot for images
        leave();
        // The customer screen shows it.
        Password.setAccessLevel(P::CUSTOMER);
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QQuickItem *background = nullptr;
        // The assignment sits inside the polled expression, so each try searches again and the
        // item found last stays available for the pixel check.
        QTRY_VERIFY((background = imageShowing("new.png")) != nullptr);
        const QImage shot = render("customer_new_background");
        // A point just inside the image's top-left corner, converted to window coordinates, which
        // serve as the pixel position in the grabbed picture.
        const QPointF corner = background->mapToScene(QPointF(4, 4));
        // Magenta, dimmed here by the cover of the missing control board.
        const QColor pixel = shot.pixelColor(corner.toPoint());
        // Dimming scales the channels alike: (255, 0, 255) at half strength is (127, 0, 127) and
        // still passes. Black fails on red > 0, and a background with any green fails as well.
        QVERIFY2(pixel.red() > 0 && pixel.red() == pixel.blue() && pixel.green() == 0, qPrintable(pixel.name()));
    }

    // A video with an audio track cannot be added; too little working space
    // disables Add for any image or video.
    void addRefused()
    {
        insertStick();
        openTab(P::CONTENT_CREATE, "uiCustomizeUI_AddContent");
        openBrowser("bAddScreenSavers", "Screensaver Videos Selection");
        tapEntry("pictures");
        QVERIFY(!shown("browserEntry_new.png"));    // videos only
        tapEntry("withaudio.mp4");
        // The script prints an "audio:" line for this name, and the selection is refused before
        // any copying starts.
        QTRY_COMPARE(text("browserPreviewText"), QString("Error: Invalid video, remove audio track from video"));
        QVERIFY(shown("browserPreviewText"));
        QVERIFY(!item("browserAdd")->isEnabled());
        render("add_invalidvideo");
        // Lowered before the next selection, so that 1000 bytes no longer fit into 10. "clip.mp4"
        // has no audio track, which leaves the space as the only reason to refuse it.
        standIn("SysMonitor")->setProperty("freeBytes", 10.0);
        tapEntry("clip.mp4");
        QTRY_VERIFY(shown("browserSpaceText"));
        QCOMPARE(text("browserSpaceText"), QString("Insufficient space available to add selection"));
        QVERIFY(!item("browserAdd")->isEnabled());
        // The disabled button is tapped all the same, to show that nothing reaches the working
        // folder.
        tap("browserAdd");
        QTest::qWait(100);
        QVERIFY(!QFile::exists(AppPaths.contentVideosScreenSaversWorkingGet(false) + "clip.mp4"));
        standIn("SysMonitor")->setProperty("freeBytes", 1e12);
        tap("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        leave();
    }

    // Training material: the whole folder into the chosen language's folder;
    // recipe files (engineering) ask for a reboot afterwards.
    void addTrainingAndRecipeFile()
    {
        insertStick();
        const QString training = AppPaths.contentTrainingBaseWorkingGet(false);
        // Clears the target so that the files found afterwards come from this addition.
        QDir(training).removeRecursively();
        openTab(P::ENGINEERING, "uiCustomizeUI_AddContent");
        openBrowser("bAddTraining", "Training Material Selection");
        tapEntry("training");
        tapEntry("Barista");
        // Only "training.ini" is tapped, yet "page1.png" has to arrive as well: the file stands
        // for its folder. With fr_CA chosen the two land in "fr_CA/Barista/".
        tapEntry("training.ini");
        tap("browserLanguage_fr_CA");
        tap("browserAdd");
        QTRY_COMPARE(text("exportStatusTitle"), QString("SUCCESS!"));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        // Checked between the two additions: training leaves the mark off, so the recipe file
        // below must be what sets it.
        QVERIFY(!screen()->property("rebootEnabled").toBool());
        const QStringList landed = found(training);
        QVERIFY2(landed.contains("fr_CA/Barista/training.ini") && landed.contains("fr_CA/Barista/page1.png"),
                 qPrintable(landed.join(' ')));

        const QString recipes = AppPaths.recipesIniWorkingGet(false);
        // Removed first, so its existence afterwards proves that it was copied now.
        QFile::remove(recipes + "mine.ini");
        openBrowser("bAddRecipeFiles", "Recipe Files Selection");
        tapEntry("recipes");
        tapEntry("mine.ini");
        QVERIFY(!shown("browserMakeCurrent"));
        tap("browserAdd");
        QTRY_COMPARE(text("exportStatusTitle"), QString("SUCCESS!"));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(QFile::exists(recipes + "mine.ini"));
        QVERIFY(screen()->property("rebootEnabled").toBool());
        leave();
    }

    // A stick pulled as the copy begins: the failure, and the working folder
    // without a partial file.
    void stickPulledDuringAdd()
    {
        insertStick();
        QDir(backgrounds()).removeRecursively();
        openTab(P::CONTENT_CREATE, "uiCustomizeUI_AddContent");
        openBrowser("bAddBackgrounds", "Main Background Images Selection");
        tapEntry("pictures");
        tapEntry("new.png");
        // The engine calls this service as the copy begins, which gives an exact moment to pull
        // the stick. The hook is set after the selection, because browsing still needs the stick.
        ImportExport.services.stopWatchDawg = [this] { sticks.pull(); };
        tap("browserAdd");
        QTRY_COMPARE(text("exportStatusTitle"), QString("FAILURE!"));
        // The hook would pull the stick on later copies as well, so it is taken out as soon as the
        // failure is seen.
        ImportExport.services.stopWatchDawg = nullptr;
        QCOMPARE(text("exportStatusDescription"), QString("No USB memory stick found!"));
        QTRY_VERIFY(popup()->property("btnOKEnabled").toBool());
        render("add_pulled");
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        // Filters on part of the name, so a leftover such as "new.png.tmp" would be found too.
        QVERIFY2(found(backgrounds()).filter("new.png").isEmpty(), qPrintable(found(backgrounds()).join(' ')));
        removeSticks();
        leave();
    }

    // No stick: after 10 s the buttons work and the browser says so, after
    // 60 s it advises a power cycle and stops searching (rounds shortened).
    void stickWait()
    {
        removeSticks();
        openTab(P::CONTENT_CREATE, "uiCustomizeUI_AddContent");
        // Rounds of one second leave time for the checks between them. The counter is then set
        // forward by hand instead of waiting the full minute.
        page()->setProperty("stickWaitInterval", 1000);
        // Called directly, because without a stick the category buttons are disabled and cannot be
        // tapped.
        QMetaObject::invokeMethod(page(), "openCategory", Q_ARG(QVariant, 0));
        QTRY_VERIFY(popup()->property("visible").toBool());
        QVERIFY(!popup()->property("btnCancelEnabled").toBool());
        QCOMPARE(text("browserNoStickText"), QString("Please insert a USB stick to continue.\n"
                                                     "The display will automatically show the contents of the USB stick when found."));
        // The limits fit rounds of 250 ms: 40 rounds make 10 s and 240 rounds make 60 s.
        page()->setProperty("stickWaitRounds", 40);
        QTRY_COMPARE(text("browserNoStickText"), QString("No USB memory stick found!\nPlease insert a USB memory stick to continue."));
        QVERIFY(popup()->property("btnCancelEnabled").toBool());
        QVERIFY(browser()->property("searching").toBool());
        render("stickwait_10s");
        // One short of 240, so the next round reaches the 60 s limit and the search ends.
        page()->setProperty("stickWaitRounds", 239);
        QTRY_COMPARE(text("browserNoStickText"),
                     QString("Having trouble detecting the USB memory stick.\nPlease power cycle the machine and try again."));
        QVERIFY(!browser()->property("searching").toBool());
        render("stickwait_60s");
        tap("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        leave();
    }

    // The browser in recipe-import mode (the recipe library's packages on
    // the stick): a package folder is chosen, not opened; Add hands it to
    // the recipe library, and the import status follows as an addition.
    // (Last: the stand-in library stays in the context.)
    void recipePackageImport()
    {
        // Strips the mount point from the absolute path, leaving the part inside the stick: with a
        // mount of "/a/" and a path of "/a/b/", "b/" remains. That part is then placed below the
        // staging folder.
        const QString packages = AppPaths.recipeImportUSB().mid(AppPaths.usbMount().size());
        QVERIFY(writeFile(staging + packages + "Latte_en/recipes.ini", "[Latte]\n"));
        // insertStick() leaves a stick that is already in alone, so it is taken out first for the
        // new package to get onto it.
        removeSticks();
        insertStick();
        QQmlComponent component(view->engine());
        // The library only records the name it is given and imports nothing, so the test itself
        // has to play the end of the import further down.
        component.setData("import QtQuick 2.12\nQtObject { property string started: \"\"\n"
                          "function recipeImportStart(name) { started = name } }\n", QUrl("qrc:/test/RecipeStandIn.qml"));
        QObject *library = component.create();
        QVERIFY2(library, qPrintable(component.errorString()));
        // Stored before the remaining checks, so that cleanupTestCase() deletes it even if one of
        // them fails.
        recipeStandIn = library;
        view->rootContext()->setContextProperty("RecipeController", library);
        openTab(P::ENGINEERING, "uiCustomizeUI_AddContent");
        // The entry is passed straight to the page's openBrowser. Its type comes from the popup's
        // own recipeImport property, not from a number written here.
        QVariantMap package{{"label", "Recipe Import"}, {"type", popup()->property("recipeImport")}, {"folder", ""},
                            {"property", ""}, {"word", "Recipe"}, {"restart", false}};
        QMetaObject::invokeMethod(page(), "openBrowser", Q_ARG(QVariant, package));
        QTRY_VERIFY(popup()->property("visible").toBool());
        QTRY_VERIFY(popup()->property("btnOKEnabled").toBool());
        tapEntry("Latte_en");
        QTRY_VERIFY(shown("browserAdd"));
        QVERIFY(shown("browserEntry_Latte_en"));      // chosen, still in the list
        tap("browserAdd");
        QTRY_COMPARE(library->property("started").toString(), QString("Latte_en"));
        QTRY_COMPARE(popup()->property("title").toString(), QString("Adding Recipe"));
        QTRY_VERIFY(shown("importStatus"));
        // While the import runs the popup cannot be confirmed; the button follows once the
        // engine's state changes.
        QVERIFY(!popup()->property("btnOKEnabled").toBool());
        // The library's import ends.
        ImportExport.setStateForTesting(ImportExport_c::STATE_IMPORTING_SUCCESS);
        QTRY_VERIFY(popup()->property("btnOKEnabled").toBool());
        QCOMPARE(browser()->property("titleText").toString(), QString("SUCCESS!"));
        QCOMPARE(browser()->property("descriptionText").toString(), QString("File addition complete"));
        render("recipe_package");
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        // Clears the success state that was set by hand, so the engine does not go on reporting a
        // finished import.
        ImportExport.reset();
        leave();
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output is included right below;
// without it the meta-object code would be missing at link time.
DU_TEST_GUI_MAIN(TestContentScreens)
#include "tst_contentscreens.moc"
