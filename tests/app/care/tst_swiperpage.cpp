// The "Swiper" tab of the machine-settings menu in the real root window over
// the real swiper style: reached by touch in English, Spanish and French,
// rendered with its text and both pictures, a choice by touch saved through
// the menu's Save (read back from the store with Python's INI parser), a
// second choice dropped by the menu's question on leaving, and left by the
// back arrow.
#include "AppPaths.h"
#include "ControlBoard.h"
#include "DateTime.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Installation.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Model.h"
#include "MyApplication.h"
#include "Password.h"
#include "QQuickReload.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "SwiperStyle.h"
#include "PythonIni.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Reads the file itself rather than SwiperStyle's state, so a choice that is only pending does not
// show up here.
QString storedStyle(const QString &path)
{
    return PythonIni::read(path).value(QStringLiteral("General/SwiperStyle"));
}
} // namespace

// The rows share one window, one SwiperStyle and one language, so each row inherits what the last
// one left; init() brings all three back to a known start.
class TestSwiperPage : public QObject
{
    Q_OBJECT
    QQuickReload_c *view = nullptr;
    QObject *standIns = nullptr;

    QObject *root() const { return view->rootObject(); }
    // Looked up afresh on each call, because the loader's item changes with the screen; null while
    // nothing is loaded.
    QQuickItem *screen() { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name, 1000); }
    bool shown(const QString &name) { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    // The click goes to the window at the item's centre, not to the item, so the item has to be
    // scrolled into view first.
    void click(const QString &name)
    {
        QQuickItem *i = item(name);
        const QPoint c = RootWindowFixture::sceneCentre(i);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, c);
    }
    // The labels are the translated ones and must match exactly; -1 when the label is not among
    // them.
    int tabIndex(const QString &name)
    {
        QVariant result;
        QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, result));
        return result.toStringList().indexOf(name);
    }
    // The screens' language (the catalogue only: the locale's formats stay).
    QString shownLanguage = QStringLiteral("en_US");
    // The spy is connected before the change, and wait() counts only a signal that arrives while
    // it runs the event loop. The English row calls this with English already shown, so a reload
    // must be signalled for an unchanged language too. A failed QVERIFY leaves only this helper:
    // the caller goes on and shownLanguage keeps its old value.
    void setLanguage(const QString &locale)
    {
        QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
        ViewManager.setLanguage(locale);
        QVERIFY(reloaded.wait(3000));
        shownLanguage = locale;
    }
    // Some pixels of the item's area are darker than the page's white.
    static bool drawn(const QImage &image, QQuickItem *i)
    {
        // Scene coordinates are used directly as image pixels, so the grab must have one pixel per
        // scene unit and the item must lie wholly inside it.
        const QPointF at = i->mapToScene(QPointF(0, 0));
        int dark = 0;
        for (int x = int(at.x()); x < int(at.x() + i->width()); ++x)
            for (int y = int(at.y()); y < int(at.y() + i->height()); ++y)
                dark += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
        // Lightness runs from 0 to 255: 20 pixels below 128 still count as blank, 21 as drawn.
        return dark > 20;
    }

private slots:
    void initTestCase()
    {
        QGuiApplication::setFont(QFont(QStringLiteral("Lato"), 24));
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        QFile::setPermissions(Installation_c::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("DU_CONSOLE_PORT", "0");
        MyApplication::placeNativeSettingsBelowRoot();
        Model.init();
        AppPaths.init();
        Locale.init();
        DateTime.init();
        EventLog.init();
        EventManager.init();
        ServiceInfo.init();
        Password.init();
        MachineTimer_c::useManualClockForTesting();
        ControlBoard.init();
        // A removable swiper stored (serial below 9000).
        Model.serialNumberSet(1234);
        // Created after the serial number is set, because the style found in the file just below
        // follows from it: 1234 gives Removable.
        SwiperStyle = new SwiperStyle_c(this);
        QCOMPARE(storedStyle(SwiperStyle->storeFilePath()), QString("Removable"));

        view = RootWindowFixture::openWithStandIns(&standIns, {QStringLiteral("ControlBoard")});
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
        Password.setAccessLevel(Password_c::TECHNICIAN);
    }

    void cleanupTestCase()
    {
        delete view;
        delete standIns;
    }
    // Every row from the main screen in English at the technician level,
    // the removable style stored.
    void init()
    {
        if (shownLanguage != QLatin1String("en_US"))
            setLanguage(QStringLiteral("en_US"));
        QVERIFY(RootWindowFixture::startRow(view, Password_c::TECHNICIAN));
        // A finished row leaves NonRemovable saved, and one that failed halfway may leave an
        // unsaved choice; either would break the next row's first checks.
        if (SwiperStyle->nonremovableSwiperGet() || SwiperStyle->modified()) {
            SwiperStyle->nonremovableSwiperSet(false);
            SwiperStyle->save();
        }
    }

    void chosenSavedAndLeft_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts"); // tab, title, removable, non-removable
        QTest::newRow("English") << "en_US"
                                 << QStringList{"Swiper", "Select the style of swiper that is installed", "Removable", "Nonremovable"};
        QTest::newRow("Spanish") << "es_US"
                                 << QStringList{"Rascador", "Seleccione el tipo de rascador instalado", "Extraíble", "No extraíble"};
        QTest::newRow("French") << "fr_CA"
                                << QStringList{"Racleur", "Sélectionnez le type de racleur installé", "Amovible", "Non amovible"};
    }
    void chosenSavedAndLeft()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        setLanguage(locale);
        ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        QVERIFY(screen());
        // The index found by label also names the tab's item: index 3 is clicked as "tab_3".
        const int index = tabIndex(texts[0]);
        QVariant names;
        QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, names));
        QVERIFY2(index >= 0, qPrintable(texts[0] + " not in " + names.toStringList().join(" | ").replace("\n", " ")));
        // Mode 2 is ListView.End. A list view may not create the items outside its visible part,
        // so without this a tab far down could not be found or clicked.
        QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2));
        click("tab_" + QString::number(index));
        QVERIFY(shown("uiMachineSettings_Swiper"));
        const QStringList seen = RootWindowFixture::visibleTexts(item("uiMachineSettings_Swiper"));
        // Starts at 1 because texts[0] is the tab's label, already checked through tabIndex.
        for (int i = 1; i < texts.size(); ++i)
            QVERIFY2(seen.contains(texts[i]), qPrintable(texts[i] + " not in " + seen.join(" | ")));
        // Lets the event loop run so that the page can be painted before the grab.
        QTest::qWait(80);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/machinesettings_swiper_" + locale + ".png");
        QVERIFY(drawn(image, item("removableImage")));
        QVERIFY(drawn(image, item("nonremovableImage")));
        QVERIFY(item("removableChoice")->property("checked").toBool());
        QVERIFY(!item("nonremovableChoice")->property("checked").toBool());
        // Checked in each language, since a translation can be longer than the English text.
        QVERIFY(RootWindowFixture::unfitTexts(view).isEmpty());

        // Non-removable, saved by the menu's Save.
        click("nonremovableChoice");
        QVERIFY(SwiperStyle->modified());
        QVERIFY(item("nonremovableChoice")->property("checked").toBool());
        QVERIFY(!item("removableChoice")->property("checked").toBool());
        // Polled, as the button may become enabled only after the click has returned; the checks
        // after the Save click are not polled, so saving must be done by the time that click
        // returns.
        QTRY_VERIFY(item("bSave")->isEnabled());
        click("bSave");
        QVERIFY(!SwiperStyle->modified());
        QCOMPARE(storedStyle(SwiperStyle->storeFilePath()), QString("NonRemovable"));

        // Removable again, dropped by Cancel in the question on leaving.
        click("removableChoice");
        QVERIFY(SwiperStyle->modified());
        click("screenBackArrow");
        QVERIFY(shown("dialogCancelButton"));
        click("dialogCancelButton");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QVERIFY(!SwiperStyle->modified());
        // Cancel goes back to the last saved style, NonRemovable, not to the Removable the row
        // began with.
        QVERIFY(SwiperStyle->nonremovableSwiperGet());
        QCOMPARE(storedStyle(SwiperStyle->storeFilePath()), QString("NonRemovable"));
    }
};

DU_TEST_GUI_MAIN(TestSwiperPage)
#include "tst_swiperpage.moc"
