// The customer main screen on the real root window with the real services:
// the machine model fed by the board simulator over the real link, the
// recipe library with the shipped recipes and three more, the navigator, the
// access levels and the locale. The grid's pages, the pop-up of each
// blocking state, the service page behind the logo, push-and-hold water as
// the board receives it, the language fallback and the accessibility keypad.
// Renderings "mainscreen_*.png" in the artefact folder.
#include "AppPaths.h"
#include "AutoBrew.h"
#include "CareCleaning.h"
#include "ControlBoard.h"
#include "CustomizeUI.h"
#include "DateTime.h"
#include "Digital_IO.h"
#include "Installation.h"
#include "LogCapture.h"
#include "MachineFixture.h"
#include "Password.h"
#include "ProductController.h"
#include "QQuickReload.h"
#include "Recipe.h"
#include "RecipeController.h"
#include "RootWindowFixture.h"
#include "ViewManager.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSettings>
#include <QtTest>

using machine_fixture::Board;

namespace {

QByteArray hex(const QString &text) { return QByteArray::fromHex(text.toLatin1().replace(' ', "")); }

} // namespace

// The care service is not part of the program yet: the main screen asks it
// about the drip tray through these four members only.
class DripTrayCare : public QObject
{
    Q_OBJECT
public:
    bool recommended = false;
    bool clean = true;
    bool dayOfWeekMode = true;
    int saved = 0;
    Q_INVOKABLE bool isDripTrayCleaningRecommended() const { return recommended; }
    Q_INVOKABLE bool isDripTrayClean() const { return clean; }
    Q_INVOKABLE bool useDripTrayModeDayOfWeek() const { return dayOfWeekMode; }
    Q_INVOKABLE void saveDripTrayCleanComplete() { ++saved; }
};

class TestMainScreen : public QObject
{
    Q_OBJECT
    Board board;
    QQuickReload_c *view = nullptr;

    QObject *root() const { return view->rootObject(); }
    QQuickItem *screen() const { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QObject *page() const { return RootWindowFixture::servicePage(view); }
    static QQuickItem *find(QQuickItem *in, const QString &name) { return RootWindowFixture::findVisible(in, name); }
    QQuickItem *item(const QString &name)
    {
        QQuickItem *i = nullptr;
        if (!QTest::qWaitFor([&] { return (i = find(view->contentItem(), name)) != nullptr; }, 2000))
            qFatal("no visible item %s", qPrintable(name));
        return i;
    }
    QPoint centre(const QString &name)
    {
        QQuickItem *i = item(name);
        return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
    }
    void click(const QString &name)
    {
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre(name));
        QTest::qWait(30);
    }
    QStringList texts() { return RootWindowFixture::visibleTexts(screen()); }
    QImage render(const QString &name)
    {
        QTest::qWait(150);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/mainscreen_" + name + ".png");
        return image;
    }
    // A visible picture of that source below item, loaded.
    static bool imageShown(QQuickItem *item, const QString &source)
    {
        if (!item || !item->isVisible())
            return false;
        if (item->inherits("QQuickImage") && item->property("source").toUrl().toString() == source)
            return item->property("status").toInt() == 1; // Image.Ready
        for (QQuickItem *c : item->childItems())
            if (imageShown(c, source))
                return true;
        return false;
    }
    static double meanLightness(const QImage &image, const QRect &area)
    {
        double sum = 0;
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); y += 4)
            for (int x = area.left(); x <= area.right(); x += 4, ++n)
                sum += image.pixelColor(x, y).lightness();
        return n ? sum / n : 0;
    }
    bool locked() const { return screen()->property("gridLocked").toBool(); }
    QObject *timer(const QString &name) const { return screen()->findChild<QObject *>(name); }
    static void fire(QObject *t) { QMetaObject::invokeMethod(t, "triggered"); }

    // The pump commands the board received since the mark.
    QList<QByteArray> pumpCommands(int since) const
    {
        QList<QByteArray> out;
        const QVector<BoardFrame> &r = board.sim.received();
        for (int i = since; i < r.size(); ++i)
            if (r.at(i).id == 7537)
                out << r.at(i).data;
        return out;
    }
    // Everything the display sent so far has reached the simulator.
    void flushToBoard()
    {
        const int before = board.sim.received().size();
        ControlBoard.waterPumpCommandStop();
        QTRY_VERIFY(board.sim.received().size() > before && board.sim.received().last().id == 7538);
    }

    void showMain()
    {
        if (ViewManager.currentScreenId() != "UI_MAIN_SCREEN")
            ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiMain");
        root()->setProperty("timerIdleRunning", false);
    }
    void setLanguage(const QString &name)
    {
        if (Locale.localeName() == name)
            return;
        int index = -1;
        for (int i = 0; i < Locale.languageList().size(); ++i)
            if (Locale.getLocaleName(i) == name)
                index = i;
        QVERIFY2(index >= 0, qPrintable(name));
        QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
        Locale.setLanguageIndex(index);
        QVERIFY(reloaded.wait(5000));
        showMain();
    }

    // The customer's language by touch on the selector.
    void chooseLanguage(int index)
    {
        QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
        click("languageSelector");
        click("language_" + QString::number(index));
        QTRY_COMPARE(reloaded.count(), 1);
        showMain();
    }

private slots:
    void initTestCase()
    {
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        QVERIFY(board.start());
        QFile customize(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/quelm/q47/CustomizeUI_default.ini");
        QVERIFY(customize.open(QIODevice::ReadOnly));
        QDir().mkpath(AppPaths.customizeSettingsIniDefault());
        QFile customizeDefault(AppPaths.customizeSettingsIniDefault() + "CustomizeUI_default.ini");
        QVERIFY(customizeDefault.open(QIODevice::WriteOnly));
        customizeDefault.write(customize.readAll());
        customizeDefault.close();
        CustomizeUI.init();
        CustomizeUI.setGridCols(3);
        CustomizeUI.setGridRows(2);
        Password.init();
        Locale.setShowLanguageSelectorMain(true);
        AutoBrew.init();
        // The care records of a new machine: the drip tray counts as cleaned
        // now, so putting it back asks nothing.
        QDir().mkpath(AppPaths.databaseWorkingGet(false));
        Cleaning.openCareRecords();
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"));
        QVERIFY(view);
        // Once the first frame is shown the service page is built unasked.
        QTRY_VERIFY(ViewManager.firstFrameShown());
        QTRY_VERIFY(root()->property("mainServiceAccess").value<QObject *>());
        ProductController.init(view);
        RecipeController.init(view);
        // Seven beverages: the four shipped and three more.
        for (const char *name : {"Mocha", "Latte", "Cortado"}) {
            RecipeController.newRecipe(QString::fromLatin1(name));
            Recipe_c *r = RecipeController.recipeListAll().last();
            r->setEnabled(true);
            r->setEnabledUser(true);
        }
        RecipeController.saveModified();
        RecipeController.setMainUiRecipesList();
        QCOMPARE(RecipeController.recipeListUI().size(), 7);
        board.connect();
        board.send(Board::readyMachine());
        showMain();
        QTRY_VERIFY(!locked());
        // A pop-up card is built when it first shows: the drip-tray
        // question's buttons are not there yet.
        QQuickItem *card = RootWindowFixture::findItem(screen(), "popup_DripTrayInstalled");
        QVERIFY(card);
        QVERIFY(!card->findChild<QObject *>("popupYes"));
    }
    void cleanupTestCase()
    {
        delete view;
        board.stop();
    }
    // Every row from the main screen in English at the customer level, the
    // service-access page up.
    void init()
    {
        QVERIFY(RootWindowFixture::startRow(view, Password_c::CUSTOMER));
        showMain();
    }

    // Seven beverages on a 3 x 2 grid: two pages, the second with one
    // beverage; Back is dimmed on the first page, More on the last.
    void gridPages()
    {
        QCOMPARE(screen()->property("numPages").toInt(), 2);
        QCOMPARE(screen()->property("currentPage").toInt(), 1);
        QVERIFY(!item("bPreviousPage")->isEnabled());
        QVERIFY(item("bMorePage")->isEnabled());
        QQuickItem *first = item("recipePage_0");
        QQuickItem *second = item("recipePage_1");
        QCOMPARE(first->property("count").toInt(), 6);
        QCOMPARE(second->property("count").toInt(), 1);
        const QStringList shown = texts();
        QVERIFY2(shown.contains("House") && shown.contains("Mocha"), qPrintable(shown.join('|')));
        QVERIFY(shown.contains("Back") && shown.contains("More"));
        render("grid_page1");
        click("bMorePage");
        QTRY_COMPARE(screen()->property("currentPage").toInt(), 2);
        QTRY_COMPARE(item("recipePager")->property("contentX").toReal(), item("recipePager")->width());
        QVERIFY(!item("bMorePage")->isEnabled());
        QVERIFY(item("bPreviousPage")->isEnabled());
        render("grid_page2");
        click("bPreviousPage");
        QTRY_COMPARE(screen()->property("currentPage").toInt(), 1);
        QTRY_COMPARE(item("recipePager")->property("contentX").toReal(), 0.0);
    }

    // Each blocking state locks the grid and shows its pop-up; clearing it
    // takes the pop-up away and frees the grid.
    void blockingPopups_data()
    {
        QTest::addColumn<QVector<BoardFrame>>("block");
        QTest::addColumn<QVector<BoardFrame>>("clear");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("image");
        using S = BoardSimulator;
        QTest::newRow("door") << QVector<BoardFrame>{S::doorStatus(0, 1)} << QVector<BoardFrame>{S::doorStatus(0, 2)}
                              << QStringList{"Door Opened", "Close the Door to Continue."} << "Clean_OpenDoor.png";
        QTest::newRow("upper door") << QVector<BoardFrame>{S::doorStatus(0, 1), S::doorStatus(1, 1)}
                                    << QVector<BoardFrame>{S::doorStatus(1, 2), S::doorStatus(0, 2)}
                                    << QStringList{"Upper Door Opened", "Close the Upper Door to Continue."} << "Clean_DoorLower.jpg";
        QTest::newRow("drip tray") << QVector<BoardFrame>{S::digitalInput(6, 1)} << QVector<BoardFrame>{S::digitalInput(6, 2)}
                                   << QStringList{"Drip Tray Removed", "Install the Drip Tray to Continue."} << "Clean_CleanDripTray.png";
        QTest::newRow("left hopper") << QVector<BoardFrame>{S::digitalInput(3, 1)} << QVector<BoardFrame>{S::digitalInput(3, 2)}
                                     << QStringList{"Hopper Removed", "Left Hopper Not Detected", "Install Left Hopper to Continue"}
                                     << "BeanHoppersCR.png";
        QTest::newRow("left and right hoppers")
            << QVector<BoardFrame>{S::digitalInput(3, 1), S::digitalInput(5, 1)}
            << QVector<BoardFrame>{S::digitalInput(3, 2), S::digitalInput(5, 2)}
            << QStringList{"Hoppers Removed", "Left and Right Hopper Not Detected", "Install Left and Right Hopper to Continue"}
            << "BeanHoppersC.png";
        QTest::newRow("no hoppers")
            << QVector<BoardFrame>{S::digitalInput(3, 1), S::digitalInput(4, 1), S::digitalInput(5, 1)}
            << QVector<BoardFrame>{S::digitalInput(3, 2), S::digitalInput(4, 2), S::digitalInput(5, 2)}
            << QStringList{"Hoppers Removed", "No Hoppers Detected", "Install All Hoppers to Continue"} << "BeanHoppersNone.png";
    }
    void blockingPopups()
    {
        QFETCH(QVector<BoardFrame>, block);
        QFETCH(QVector<BoardFrame>, clear);
        QFETCH(QStringList, shown);
        QFETCH(QString, image);
        QVERIFY(!locked());
        board.send(block);
        QTRY_VERIFY(locked());
        QTRY_VERIFY2(texts().contains(shown.first()), qPrintable(texts().join('|')));
        for (const QString &t : shown)
            QVERIFY2(texts().contains(t), qPrintable(t + " not in " + texts().join('|')));
        QVERIFY2(imageShown(screen(), "qrc:/images/" + image), qPrintable(image));
        render(QString("popup_") + QTest::currentDataTag());
        board.send(clear);
        QTRY_VERIFY(!locked());
        QVERIFY(!texts().contains(shown.first()));
    }

    // One hopper back: the pop-up of the one still missing.
    void hopperPutBack()
    {
        board.send({BoardSimulator::digitalInput(3, 1), BoardSimulator::digitalInput(5, 1)});
        QTRY_VERIFY(texts().contains("Left and Right Hopper Not Detected"));
        board.send({BoardSimulator::digitalInput(3, 2)});
        QTRY_VERIFY(texts().contains("Right Hopper Not Detected"));
        QVERIFY(!texts().contains("Left and Right Hopper Not Detected"));
        QVERIFY(locked());
        board.send({BoardSimulator::digitalInput(5, 2)});
        QTRY_VERIFY(!locked());
    }

    // A drip tray last cleaned more than 20 hours ago: putting it back asks
    // whether it was cleaned; Yes records the clean now (careData.ini), and
    // the next time it is put back nothing is asked.
    void dripTrayCleanAsked()
    {
        const QDateTime now = DateTime.getCurrentTime();
        Cleaning.saveDripTrayCleanComplete(now.addSecs(-20 * 3600));
        board.send({BoardSimulator::digitalInput(6, 1)});
        QTRY_VERIFY(texts().contains("Drip Tray Removed"));
        board.send({BoardSimulator::digitalInput(6, 2)});
        QTRY_VERIFY2(texts().contains("Did you Clean the Drip Tray?"), qPrintable(texts().join('|')));
        QVERIFY(locked());
        render("popup_drip_tray_cleaned");
        click("popupYes");
        QTRY_VERIFY(!locked());
        const QDateTime saved = Cleaning.lastCompletedCleanDripTrayRawDateTimeGet();
        QVERIFY2(qAbs(saved.secsTo(DateTime.getCurrentTime())) <= 5, qPrintable(saved.toString()));
        QSettings records(Cleaning.careDataFilePath(), QSettings::IniFormat);
        QCOMPARE(records.value("Clean/LastDripTrayCompletedDate").toString(), saved.toString(Qt::TextDate));
        board.send({BoardSimulator::digitalInput(6, 1)});
        QTRY_VERIFY(texts().contains("Drip Tray Removed"));
        board.send({BoardSimulator::digitalInput(6, 2)});
        QTRY_VERIFY(!locked());
        QVERIFY(!texts().contains("Did you Clean the Drip Tray?"));
    }

    // The grounds bin, with monitoring on: its pop-up while it is out.
    void groundsBin()
    {
        ControlBoard.machSettingsGroundsBinMonitoringSet(true);
        board.send({BoardSimulator::groundsBin(1)});
        for (int i = 0; i < 20 && !locked(); ++i) {
            MachineTimer_c::advanceForTesting(500);
            QTest::qWait(120);
        }
        QTRY_VERIFY(locked());
        QTRY_VERIFY2(texts().contains("Grounds Bin Removed"), qPrintable(texts().join('|')));
        QVERIFY(texts().contains("Install Grounds Bin to Continue."));
        render("popup_grounds_bin");
        board.send({BoardSimulator::groundsBin(2)});
        for (int i = 0; i < 20 && locked(); ++i) {
            MachineTimer_c::advanceForTesting(500);
            QTest::qWait(120);
        }
        QTRY_VERIFY(!locked());
        ControlBoard.machSettingsGroundsBinMonitoringSet(false);
    }

    // A lost board, then one in its boot loader: the boot-loader text, never
    // "Control Board Not Connected.".
    void boardCommunication()
    {
        board.lose();
        QTRY_VERIFY(texts().contains("Control Board Not Connected."));
        QVERIFY(texts().contains("Power Cycle and if Error Persists, Call for Service."));
        QVERIFY(locked());
        render("popup_not_connected");
        board.sim.setAnswerConnectionManagement(false);
        board.sim.setSilent(false);
        board.sim.sendConnectionManagement(BoardSimulator::CM_BOOT);
        QTRY_VERIFY(texts().contains("Control Board Boot Software Present..."));
        QVERIFY(!texts().contains("Control Board Not Connected."));
        render("popup_boot_loader");
        board.connect();
        board.send(Board::readyMachine());
        QTRY_VERIFY(!locked());
        QVERIFY(!texts().contains("Control Board Boot Software Present..."));
    }

    // A connected board that restarts into its boot loader, boot updater or
    // test software stays connected (its boot messages keep the link
    // alive), and all the same the machine is not ready and the screen
    // shows the pop-up of a board found that way; back in its application
    // the grid opens again.
    void bootWhileConnected_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("text");
        QTest::newRow("boot loader") << int(BoardSimulator::CM_BOOT) << "Control Board Boot Software Present...";
        QTest::newRow("boot updater") << int(BoardSimulator::CM_BOOT_UPDATER) << "Control Board Boot Updater Software Present...";
        QTest::newRow("test software") << int(BoardSimulator::CM_TEST) << "Control Board Test Software Present...";
    }

    void bootWhileConnected()
    {
        QFETCH(int, reason);
        QFETCH(QString, text);
        QTRY_VERIFY(!locked());
        QVERIFY(ControlBoard.readyStatusGet());
        // Whatever the checks find, the board runs its application again
        // for the next row.
        const auto back = qScopeGuard([this] {
            board.sim.setAnswerConnectionManagement(true);
            board.sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
            QTRY_VERIFY(!ControlBoard.ioBoardInBootOrTestGet());
        });
        board.sim.setAnswerConnectionManagement(false);
        board.sim.sendConnectionManagement(reason);
        QTRY_VERIFY2(texts().contains(text), qPrintable(texts().join('|')));
        QVERIFY(locked());
        QVERIFY(ControlBoard.connectedStatusGet());
        QVERIFY(!ControlBoard.readyStatusGet());
        QCOMPARE(ControlBoard.dispenseReadyStatusGet(), ControlBoard_c::DISPENSE_STATUS_CONTROL_BOARD_LOST);
        QVERIFY(!ControlBoard.readyHotWaterStatusGet());
        QVERIFY(!texts().contains("Power Cycle and if Error Persists, Call for Service."));
        render(QString("popup_mode_%1").arg(reason));
        board.sim.setAnswerConnectionManagement(true);
        board.sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
        QTRY_VERIFY(!locked());
        QVERIFY(!texts().contains(text));
        QTRY_VERIFY(ControlBoard.readyStatusGet());
    }

    // Left alone, the screen runs no timer: the machine-status check follows
    // the model's signals, and losing and regaining the board still locks and
    // frees the grid.
    void idleScreenRunsNoTimer()
    {
        QVERIFY(!locked());
        QStringList running;
        for (QObject *o : screen()->findChildren<QObject *>()) {
            if (qstrcmp(o->metaObject()->className(), "QQmlTimer") == 0 && o->property("running").toBool())
                running << o->objectName();
        }
        QVERIFY2(running.isEmpty(), qPrintable(running.join(", ")));
        board.lose();
        QTRY_VERIFY(locked());
        board.connect();
        board.send(Board::readyMachine());
        QTRY_VERIFY(!locked());
    }

    // A grid locked with a wait text and no pop-up: the busy swirl turns
    // over the dimmed grid with the text, and goes with the lock.
    void busySwirl()
    {
        QVERIFY(!locked());
        const QRect gridArea(60, 170, 1160, 440);
        const double open = meanLightness(render("busy_swirl_before"), gridArea);
        QVERIFY(QMetaObject::invokeMethod(screen(), "lockGrid", Q_ARG(QVariant, QVariant(QStringLiteral("Warming Up...")))));
        QTRY_VERIFY(texts().contains("Warming Up..."));
        QVERIFY(imageShown(item("busySwirl"), "qrc:/images/SwirlWhite.png"));
        QQuickItem *swirl = item("busySwirl");
        const qreal angle = swirl->rotation();
        QTRY_VERIFY(swirl->rotation() != angle);
        const double dimmed = meanLightness(render("busy_swirl"), gridArea);
        QVERIFY2(dimmed < 0.7 * open, qPrintable(QString("%1 against %2").arg(dimmed).arg(open)));
        QVERIFY(QMetaObject::invokeMethod(screen(), "unlockGrid"));
        QTRY_VERIFY(!texts().contains("Warming Up..."));
        QVERIFY(!swirl->isVisible());
    }

    // Holding the logo: 11 ticks of 250 ms (2.75 s, under 2.9 s) do nothing,
    // the twelfth (3 s) opens the service page; at FACTORY a press does.
    void logoHold()
    {
        QObject *hold = timer("tmrLogoHold");
        hold->setProperty("interval", 3600000); // ticks driven by the test
        const QPoint logo = centre("logoButton");
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, logo);
        QVERIFY(hold->property("running").toBool());
        for (int i = 0; i < 11; ++i)
            fire(hold);
        QVERIFY(!page()->property("pageShown").toBool());
        fire(hold);
        QTRY_VERIFY(page()->property("pageShown").toBool());
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, logo);
        page()->setProperty("state", "slideUpAccessPage");
        QTRY_VERIFY(!page()->property("pageShown").toBool());

        // Released early: the count starts again.
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, logo);
        for (int i = 0; i < 11; ++i)
            fire(hold);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, logo);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, logo);
        fire(hold);
        QVERIFY(!page()->property("pageShown").toBool());
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, logo);

        // At FACTORY (which opens the set-up menu) back on the main screen.
        Password.setAccessLevel(Password_c::FACTORY);
        showMain();
        page()->setProperty("state", "slideUpAccessPage");
        QTRY_VERIFY(!page()->property("pageShown").toBool());
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, logo);
        QTRY_VERIFY(page()->property("pageShown").toBool());
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, logo);
    }

    // Push-and-hold: the pump command of each button as the board receives
    // it, one stop on release, the event raised while it runs.
    void pushAndHold_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("directValve");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("start");
        // rate x 10 | valves (little-endian; inlet 0x1, bypass 0x4, ambient
        // 0x40, direct 0x8000, drain after 0x40000000) | (0 + 0.5) x 10 | 30 s x 10
        QTest::newRow("hot, direct valve") << "bHotWater" << true << "PushAndHoldHotWater" << "00 01 2C 01 80 00 40 00 05 01 2C";
        QTest::newRow("hot, bypass valve") << "bHotWater" << false << "PushAndHoldHotWater" << "00 01 C2 05 00 00 40 00 05 01 2C";
        QTest::newRow("ambient") << "bAmbientWater" << false << "PushAndHoldAmbientWater" << "00 01 C2 41 00 00 40 00 05 01 2C";
    }
    void pushAndHold()
    {
        QFETCH(QString, button);
        QFETCH(bool, directValve);
        QFETCH(QString, event);
        QFETCH(QString, start);
        ControlBoard.machSettingsPushAndHoldHotWaterEnableSet(true);
        ControlBoard.machSettingsPushAndHoldAmbientWaterEnableSet(true);
        board.send({BoardSimulator::feature(7, directValve ? 2 : 1)});
        QCOMPARE(ControlBoard.directHotWaterValveGet(), directValve);
        showMain();
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        showMain(); // the buttons follow the settings when the screen opens
        QTRY_VERIFY(ControlBoard.property("readyHotWaterStatus").toBool());
        const int mark = board.sim.received().size();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, centre(button));
        QVERIFY(EventManager.isActive(event));
        flushToBoard();
        QCOMPARE(pumpCommands(mark), QList<QByteArray>{hex(start)});
        render("water_" + button);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, centre(button));
        flushToBoard();
        QCOMPARE(pumpCommands(mark), (QList<QByteArray>{hex(start), hex("00 00 00 00 00 00 40 00 05 00 00")}));
        QVERIFY(!EventManager.isActive(event));
    }

    // Water becoming unavailable while held: one stop, the event cleared;
    // the drip tray out locks the grid and stops the hot water at once.
    void waterBecomesUnavailable_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QVector<BoardFrame>>("block");
        QTest::addColumn<QVector<BoardFrame>>("clear");
        using S = BoardSimulator;
        QTest::newRow("hot water, drip tray out") << "bHotWater" << "PushAndHoldHotWater"
                                                  << QVector<BoardFrame>{S::digitalInput(6, 1)} << QVector<BoardFrame>{S::digitalInput(6, 2)};
        QTest::newRow("ambient water, door open") << "bAmbientWater" << "PushAndHoldAmbientWater"
                                                  << QVector<BoardFrame>{S::doorStatus(0, 1)} << QVector<BoardFrame>{S::doorStatus(0, 2)};
    }
    void waterBecomesUnavailable()
    {
        QFETCH(QString, button);
        QFETCH(QString, event);
        QFETCH(QVector<BoardFrame>, block);
        QFETCH(QVector<BoardFrame>, clear);
        ControlBoard.machSettingsPushAndHoldHotWaterEnableSet(true);
        ControlBoard.machSettingsPushAndHoldAmbientWaterEnableSet(true);
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        showMain();
        QTRY_VERIFY(!locked());
        const int mark = board.sim.received().size();
        const QPoint at = centre(button);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(EventManager.isActive(event));
        board.send(block);
        QTRY_VERIFY(locked());
        QVERIFY(!EventManager.isActive(event));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at);
        flushToBoard();
        const QList<QByteArray> sent = pumpCommands(mark);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last(), hex("00 00 00 00 00 00 40 00 05 00 00"));
        board.send(clear);
        QTRY_VERIFY(!locked());
    }

    // The accessibility keypad: ON/OFF, Right through the page's beverages,
    // the water buttons, the language selector, Back and More and round
    // again; Left the other way; OK on a water button pours while held;
    // Cancel and the 30 s time-out leave the mode.
    void keypad()
    {
        ControlBoard.machSettingsPushAndHoldHotWaterEnableSet(true);
        ControlBoard.machSettingsPushAndHoldAmbientWaterEnableSet(true);
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        showMain();
        QTRY_VERIFY(!locked());
        auto key = [](Digital_IO_c::enum_DigitalIds id) {
            emit DigitalGPIO.sig_InputLow(id);
            emit DigitalGPIO.sig_InputHigh(id);
        };
        auto focus = [this] {
            const int mode = screen()->property("intSelectionMode").toInt();
            return mode == 2 ? QString("recipe %1").arg(screen()->property("intAdaRecipeIndex").toInt()) : QString::number(mode);
        };
        // A key released without a press on this screen does nothing.
        emit DigitalGPIO.sig_InputHigh(Digital_IO_c::DIG_ID_ADA_ON_OFF);
        QVERIFY(!screen()->property("adaMode").toBool());
        key(Digital_IO_c::DIG_ID_ADA_ON_OFF);
        QVERIFY(screen()->property("adaMode").toBool());
        QCOMPARE(ViewManager.getScreenData("uiMain-adaMode").toBool(), true);
        const int first = [] {
            for (int i = 0; i < RecipeController.recipeListUI().size(); ++i)
                if (RecipeController.recipeListUI().at(i)->getReadyForUse())
                    return i;
            return -1;
        }();
        QVERIFY(first >= 0 && first < 6);
        QCOMPARE(focus(), QString("recipe %1").arg(first));
        render("keypad");
        // Right from the first beverage: the rest of the page, ambient (3),
        // hot (4), language (0), Back (5), More (6), the first again.
        QStringList expected;
        for (int i = first + 1; i < 6; ++i)
            expected << QString("recipe %1").arg(i);
        expected << "3" << "4" << "0" << "5" << "6" << "recipe 0";
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            key(Digital_IO_c::DIG_ID_ADA_NAV_RIGHT);
            seen << focus();
        }
        QCOMPARE(seen, expected);
        key(Digital_IO_c::DIG_ID_ADA_NAV_LEFT);
        QCOMPARE(focus(), QString("6"));
        key(Digital_IO_c::DIG_ID_ADA_NAV_LEFT);
        QCOMPARE(focus(), QString("5"));
        key(Digital_IO_c::DIG_ID_ADA_NAV_LEFT);
        key(Digital_IO_c::DIG_ID_ADA_NAV_LEFT);
        QCOMPARE(focus(), QString("4"));

        // OK held on hot water pours; released, one stop.
        const int mark = board.sim.received().size();
        emit DigitalGPIO.sig_InputLow(Digital_IO_c::DIG_ID_ADA_OK);
        QVERIFY(EventManager.isActive("PushAndHoldHotWater"));
        emit DigitalGPIO.sig_InputHigh(Digital_IO_c::DIG_ID_ADA_OK);
        QVERIFY(!EventManager.isActive("PushAndHoldHotWater"));
        flushToBoard();
        QCOMPARE(pumpCommands(mark).size(), 2);

        // Touches are swallowed while the keypad rules.
        click("bMorePage");
        QCOMPARE(screen()->property("currentPage").toInt(), 1);
        key(Digital_IO_c::DIG_ID_ADA_CANCEL);
        QVERIFY(!screen()->property("adaMode").toBool());

        key(Digital_IO_c::DIG_ID_ADA_ON_OFF);
        QVERIFY(screen()->property("adaMode").toBool());
        QObject *idle = timer("tmrAdaTimeout");
        QCOMPARE(idle->property("interval").toInt(), 30000);
        QVERIFY(idle->property("running").toBool());
        fire(idle);
        QVERIFY(!screen()->property("adaMode").toBool());
        QCOMPARE(ViewManager.getScreenData("uiMain-adaMode").toBool(), false);
    }

    // Tapping a beverage selects it and asks for the options screen.
    void beverageOpensOptions()
    {
        const QList<Recipe_c *> list = RecipeController.recipeListUI();
        int ready = -1;
        for (int i = 0; i < list.size() && ready < 0; ++i)
            if (list.at(i)->getReadyForUse())
                ready = i;
        QVERIFY2(ready >= 0, "no beverage ready");
        RecipeController.setCurrentRecipeIndex(ready == 0 ? 1 : 0);
        if (ViewManager.screenFileMissing("UI_MAIN_OPTIONS_SCREEN"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("UI_MAIN_OPTIONS_SCREEN has no file"));
        click("recipeItem_" + QString::number(ready));
        QCOMPARE(RecipeController.currentRecipeIndex(), ready);
        if (!ViewManager.screenFileMissing("UI_MAIN_OPTIONS_SCREEN"))
            QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_OPTIONS_SCREEN"));
        showMain();
    }

    // A scanned or remote request: a beverage that can be brewed leads to
    // the options screen; one that cannot is dropped and the screen stays.
    void scannedRequest()
    {
        const QList<Recipe_c *> list = RecipeController.recipeListUI();
        Recipe_c *ready = nullptr;
        for (Recipe_c *r : list)
            if (r->getReadyForUse() && !ready)
                ready = r;
        QVERIFY(ready);
        if (ViewManager.screenFileMissing("UI_MAIN_OPTIONS_SCREEN"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("UI_MAIN_OPTIONS_SCREEN has no file"));
        RecipeController.slot_ExternalRecipeFound(ready->recipeId(), 0, false, false, "QUELM");
        if (ViewManager.screenFileMissing("UI_MAIN_OPTIONS_SCREEN")) {
            QCOMPARE(RecipeController.currentRecipeIndex(), RecipeController.recipeIndexFromId(ready->recipeId()));
        } else {
            QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_OPTIONS_SCREEN"));
            showMain();
        }
        RecipeController.scanDispenseVariableClear();
        // Not ready by the time the screen looks (the library checked it earlier).
        const bool wasReady = ready->getReadyForUse();
        ready->setReadyForUse(false);
        RecipeController.setProperty("scanDispenseRecipeId", ready->recipeId());
        RecipeController.setProperty("scanDispensePending", true);
        QVERIFY(QMetaObject::invokeMethod(screen(), "scanRequestCheck"));
        QVERIFY(!RecipeController.property("scanDispensePending").toBool());
        QVERIFY(RecipeController.property("scanDispenseRecipeId").toString().isEmpty());
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        ready->setReadyForUse(wasReady);
    }

    // Auto-brew as the root window reads it: while enabled, loading a
    // screen leaves the idle timer as it is.
    void autoBrewInTheRoot()
    {
        QVariant enabled;
        QVERIFY(QMetaObject::invokeMethod(root(), "autoBrewEnabled", Q_RETURN_ARG(QVariant, enabled)));
        QCOMPARE(enabled.toBool(), false);
        AutoBrew.enableSet(true);
        QVERIFY(QMetaObject::invokeMethod(root(), "autoBrewEnabled", Q_RETURN_ARG(QVariant, enabled)));
        QCOMPARE(enabled.toBool(), true);
        root()->setProperty("timerIdleRunning", false);
        ViewManager.setCurrentScreen("UI_ACTIVE_NOTICES");
        QVERIFY(!root()->property("timerIdleRunning").toBool());
        AutoBrew.enableSet(false);
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QVERIFY(root()->property("timerIdleRunning").toBool());
        root()->setProperty("timerIdleRunning", false);
    }

    // A language other than the default falls back after 60 s without a
    // touch; arriving from another screen brings the default back too.
    void languageFallback()
    {
        // Each language change replaces the root window; the old one's
        // handlers must not run in its emptied context (they logged
        // "ReferenceError: ViewManager is not defined" on the next change).
        LogCapture::clear();
        LogCapture::install();
        const auto restore = qScopeGuard([] { LogCapture::uninstall(); });
        QCOMPARE(Locale.languageIndex(), Locale.defaultLanguageIndex());
        QVERIFY(!timer("tmrLanguageIdle")->property("running").toBool());
        chooseLanguage(1);
        QCOMPARE(Locale.localeName(), QString("es_US"));
        QObject *idle = timer("tmrLanguageIdle");
        QVERIFY(idle->property("running").toBool());
        QCOMPARE(idle->property("interval").toInt(), 60000);
        QVERIFY(texts().contains(QString::fromUtf8("Más")));
        render("spanish");
        QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
        fire(idle);
        QTRY_COMPARE(reloaded.count(), 1);
        showMain();
        QCOMPARE(Locale.localeName(), QString("en_US"));

        chooseLanguage(2);
        QCOMPARE(Locale.localeName(), QString("fr_CA"));
        ViewManager.setCurrentScreen("UI_ACTIVE_NOTICES");
        reloaded.clear();
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QTRY_COMPARE(reloaded.count(), 1);
        showMain();
        QCOMPARE(Locale.localeName(), QString("en_US"));
        QCOMPARE(LogCapture::count("ReferenceError"), 0);
    }

    // Reached from the set-up menu by touch, the language chosen there, left
    // by holding the logo; in every language.
    void reachAndLeave_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("more");
        QTest::newRow("en_US") << 0 << "More";
        QTest::newRow("es_US") << 1 << QString::fromUtf8("Más");
        QTest::newRow("fr_CA") << 2 << QString::fromUtf8("Plus");
    }
    void reachAndLeave()
    {
        QFETCH(int, language);
        QFETCH(QString, more);
        Password.setAccessLevel(Password_c::TECHNICIAN);
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        page()->setProperty("state", "slideUpAccessPage");
        click("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        showMain();
        Password.setAccessLevel(Password_c::CUSTOMER);
        if (language != Locale.languageIndex())
            chooseLanguage(language);
        QCOMPARE(Locale.getLocaleName(Locale.languageIndex()), QString(QTest::currentDataTag()));
        QVERIFY2(texts().contains(more), qPrintable(texts().join('|')));
        render(QString("main_") + QTest::currentDataTag());
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        // Left by holding the logo: the service page.
        QObject *hold = timer("tmrLogoHold");
        hold->setProperty("interval", 3600000);
        const QPoint logo = centre("logoButton");
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, logo);
        for (int i = 0; i < 12; ++i)
            fire(hold);
        QTRY_VERIFY(page()->property("pageShown").toBool());
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, logo);
    }

    // With the care service: a tray taken out while its cleaning is
    // recommended shows the cleaning pop-up and stops the idle timer; put
    // back uncleaned (weekday mode) it asks "Did you Clean the Drip Tray?"
    // with the grid locked. Yes records the cleaning, No does not; both
    // take the question away and free the grid. A tray that counts as clean,
    // or the interval mode, asks nothing.
    void dripTrayCleaningQuestion_data()
    {
        QTest::addColumn<bool>("clean");
        QTest::addColumn<bool>("dayOfWeekMode");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("saved");
        QTest::newRow("yes") << false << true << "popupYes" << 1;
        QTest::newRow("no") << false << true << "popupNo" << 0;
        QTest::newRow("recently cleaned") << true << true << "" << 0;
        QTest::newRow("interval mode") << false << false << "" << 0;
    }
    void dripTrayCleaningQuestion()
    {
        QFETCH(bool, clean);
        QFETCH(bool, dayOfWeekMode);
        QFETCH(QString, answer);
        QFETCH(int, saved);
        static DripTrayCare care; // stays registered: later rows and cases see a tray that needs nothing
        view->engine()->rootContext()->setContextProperty("BrewerCleaning", &care);
        care.recommended = true;
        care.clean = clean;
        care.dayOfWeekMode = dayOfWeekMode;
        care.saved = 0;
        root()->setProperty("timerIdleRunning", true);
        board.send({BoardSimulator::digitalInput(6, 1)});
        QTRY_VERIFY2(texts().contains("Drip Tray Cleaning Recommended"), qPrintable(texts().join('|')));
        QVERIFY(texts().contains("Install the Drip Tray to Continue."));
        QVERIFY(imageShown(screen(), "qrc:/images/Clean_Drip_Tray.jpg"));
        QVERIFY(locked());
        QVERIFY(!root()->property("timerIdleRunning").toBool());
        if (QByteArray(QTest::currentDataTag()) == "yes")
            render("popup_drip_tray_clean");
        care.recommended = false;
        board.send({BoardSimulator::digitalInput(6, 2)});
        if (answer.isEmpty()) {
            QTRY_VERIFY(!locked());
            QVERIFY(!texts().contains("Did you Clean the Drip Tray?"));
            QVERIFY(!texts().contains("Drip Tray Cleaning Recommended"));
        } else {
            QTRY_VERIFY2(texts().contains("Did you Clean the Drip Tray?"), qPrintable(texts().join('|')));
            QVERIFY(texts().contains("Drip Tray Installed"));
            QVERIFY(texts().contains("Yes") && texts().contains("No"));
            QVERIFY(locked());
            if (answer == "popupYes")
                render("popup_drip_tray_question");
            click(answer);
            QTRY_VERIFY(!locked());
            QVERIFY(!texts().contains("Did you Clean the Drip Tray?"));
        }
        QCOMPARE(care.saved, saved);
        QVERIFY(root()->property("timerIdleRunning").toBool());
        care.clean = true;
        root()->setProperty("timerIdleRunning", false);
    }
};

DU_TEST_GUI_MAIN(TestMainScreen)
#include "tst_mainscreen.moc"
