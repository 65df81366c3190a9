// The brewing and enjoy screens on the real root window with the program's
// own screen template: the machine model fed by the board simulator over
// the real link, the real dispense engine, recipe library, auto-brew,
// customisation store and event registry. Each beverage is started by touch
// on the real options screen and accepted by the simulator. One table of
// beverages, each a list of steps (board reports, touches, time on the
// screens' clock) and what must be on the glass, what reached the board and
// which screen follows; a coffee through the simulator's own brew cycle;
// the enjoy screen's sequence and target; a brew video that fails every
// time; renderings. Stand-ins only for services of later subsystems
// (system monitor, file transfer, remote ordering).
#include "AppPaths.h"
#include "AutoBrew.h"
#include "BeverageManager.h"
#include "BoardSimulator.h"
#include "ControlBoard.h"
#include "CustomizeUI.h"
#include "DrinkMetrics.h"
#include "EventManager.h"
#include "Locale.h"
#include "LogCapture.h"
#include "MachineFixture.h"
#include "Password.h"
#include "ProductController.h"
#include "QQuickReload.h"
#include "Recipe.h"
#include "RecipeCoffee.h"
#include "RecipeController.h"
#include "RootWindowFixture.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The status line's every change, as the customer sees them one after the other.
class StatusRecorder : public QObject
{
    Q_OBJECT
public:
    QObject *screen = nullptr;
    QStringList seen;
    void watch(QObject *s)
    {
        screen = s;
        seen = QStringList{s->property("statusText").toString()};
        const QMetaObject *mo = s->metaObject();
        const QMetaMethod notify = mo->property(mo->indexOfProperty("statusText")).notifySignal();
        QObject::connect(s, notify, this, metaObject()->method(metaObject()->indexOfSlot("changed()")));
    }
public slots:
    void changed()
    {
        const QString text = screen->property("statusText").toString();
        if (seen.last() != text)
            seen << text;
    }
};

// Control messages of the display that end a dispense.
constexpr int ABORT = 7507;
constexpr int PUMP_STOP = 7538;

// Board error codes (element 620) used here.
constexpr int ERROR_HOPPER_REMOVED_WHILE_GRINDING = 42;
constexpr int ERROR_BREW_NO_LATCH = 1;
constexpr int ERROR_PISTON_POSITION_UNKNOWN = 14;
constexpr int ERROR_WATER_PUMP_STALL = 12;

} // namespace

class TestBrewingScreens : public QObject
{
    Q_OBJECT
    machine_fixture::Board board;
    QQuickReload_c *view = nullptr;
    QObject *standIns = nullptr;
    bool loseStartReport = false;

    QObject *root() const { return view->rootObject(); }
    QQuickItem *screen() const { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QObject *standIn(const QString &name) const { return standIns->findChild<QObject *>(name); }
    static QQuickItem *find(QQuickItem *in, const QString &name) { return RootWindowFixture::findVisible(in, name); }
    bool click(const QString &name)
    {
        QQuickItem *i = find(view->contentItem(), name);
        if (!i)
            return false;
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, RootWindowFixture::sceneCentre(i));
        return true;
    }
    QStringList texts() const { return RootWindowFixture::visibleTexts(view->contentItem()); }
    void advance(int ms)
    {
        QQuickItem *s = screen();
        QVERIFY(s);
        QVERIFY(QMetaObject::invokeMethod(s, "advance", Q_ARG(QVariant, ms)));
    }
    QImage render(const QString &name)
    {
        QTest::qWait(150);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/brewingscreens_" + name + ".png");
        return image;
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
        manualRoot();
    }
    // The root's idle timer off and the screens' clock by hand, also on a
    // root that a language change has just made (the main screen returns to
    // the default language by itself: the reload follows on the event loop).
    void manualRoot()
    {
        QTest::qWait(20);
        root()->setProperty("timerIdleRunning", false);
        root()->setProperty("manualScreenClock", true);
    }
    void send(const BoardFrame &frame) { board.send({frame}); }
    static int boardCode(int brewState) { return brewState == 0 ? 0 : brewState + 1; }

    Recipe_c *selectRecipe(const QString &id)
    {
        const QList<Recipe_c *> list = RecipeController.recipeListUI();
        for (int i = 0; i < list.size(); ++i)
            if (list.at(i)->recipeId() == id) {
                RecipeController.setCurrentRecipeIndex(i);
                return list.at(i);
            }
        return nullptr;
    }

    // Frames of one kind the display sent since the case began.
    int sent(int id) const
    {
        const QVector<BoardFrame> &frames = board.sim.received();
        return int(std::count_if(frames.begin(), frames.end(), [id](const BoardFrame &f) { return f.type == 5 && f.id == id; }));
    }

    // The machine back to ready, the main screen.
    void readyMachine()
    {
        if (!ControlBoard.connectedStatusGet())
            board.connect();
        board.send({BoardSimulator::machineStatus(0, 0), BoardSimulator::machineStatus(4, 0),
                    BoardSimulator::machineError(0, 0), BoardSimulator::machineError(1, 0), BoardSimulator::machineError(2, 0),
                    BoardSimulator::machineError(3, 0), BoardSimulator::machineError(4, 0), BoardSimulator::machineError(5, 0),
                    BoardSimulator::doorStatus(0, 2), BoardSimulator::digitalInput(6, 2)});
        board.send(machine_fixture::Board::readyMachine());
        // Every accepted start adds its grounds to the bin: emptied here.
        ControlBoard.machSettingsGroundsBinCurrentLevelClear();
        MachineTimer_c::advanceForTesting(1000);
        QTRY_VERIFY(ControlBoard.readyStatusGet());
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // The customer's way in: the beverage's options screen, the Medium size
    // where there is a choice, START; the board accepts and the options
    // screen opens the brewing screen.
    void startBeverage(const QString &id, bool finishRinse, float mediumGrams = 0)
    {
        Recipe_c *r = RecipeController.recipeFromId(id);
        QVERIFY2(r, qPrintable(id));
        r->setFinishRinseEnabled(finishRinse);
        if (mediumGrams > 0)
            r->recipeCoffee()->setGrindWeightCoffee(1, mediumGrams);
        r->updateThisReadyForUse();
        QTRY_VERIFY(r->getReadyForUse());
        board.sim.clearReceived();
        RecipeController.setCurrentRecipeIndex(RecipeController.recipeIndexFromId(id));
        ViewManager.setCurrentScreen("UI_MAIN_OPTIONS_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiMainOptions");
        QTRY_VERIFY(find(view->contentItem(), "startButton") && find(view->contentItem(), "startButton")->isEnabled());
        if (r->property("sizeAvailableUserCount").toInt() > 1) {
            QTRY_VERIFY(click("sizeColumn_1"));
            QTRY_COMPARE(RecipeController.getCurrentSize(), 1);
        }
        if (loseStartReport)
            board.sim.dropNext(1);
        loseStartReport = false;
        QVERIFY(click("startButton"));
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_BREWING_SCREEN"));
        QTRY_VERIFY(screen() && screen()->objectName() == "uiMainBrewing");
        QCOMPARE(board.sim.dispenseStarts().size() + sent(7537), 1);
    }

    // One step of a case; false with a message when what it expects is not there.
    void step(const QString &line)
    {
        const QString word = line.section(' ', 0, 0);
        const QString rest = line.section(' ', 1);
        const int n = rest.section(' ', 0, 0).toInt();
        if (word == "state") {
            send(BoardSimulator::machineStatus(0, boardCode(n)));
        } else if (word == "states") {                       // "states 5 17": every state in turn
            for (int s = n; s <= rest.section(' ', 1, 1).toInt(); ++s)
                send(BoardSimulator::machineStatus(0, boardCode(s)));
        } else if (word == "pump") {
            send(BoardSimulator::machineStatus(4, n));
        } else if (word == "hopper") {
            send(BoardSimulator::machineError(1 + n, ERROR_HOPPER_REMOVED_WHILE_GRINDING));
        } else if (word == "brewerror") {
            send(BoardSimulator::machineError(0, ERROR_BREW_NO_LATCH));
        } else if (word == "pistonerror") {
            send(BoardSimulator::machineError(5, ERROR_PISTON_POSITION_UNKNOWN));
        } else if (word == "pumperror") {
            send(BoardSimulator::machineError(4, ERROR_WATER_PUMP_STALL));
        } else if (word == "door") {
            send(BoardSimulator::doorStatus(0, rest == "open" ? 1 : 2));
        } else if (word == "tray") {
            send(BoardSimulator::digitalInput(6, rest == "out" ? 1 : 2));
        } else if (word == "silent") {
            board.lose();
        } else if (word == "tick") {
            advance(n);
        } else if (word == "cancel") {
            QVERIFY2(click("brewHeaderButton"), "no header button");
        } else if (word == "status") {
            QTRY_COMPARE(screen()->property("statusText").toString(), rest);
            QVERIFY2(texts().contains(rest), qPrintable(texts().join(" | ")));
        } else if (word == "button") {
            if (rest == "none")
                QVERIFY(!find(view->contentItem(), "brewHeaderButton"));
            else
                QTRY_VERIFY2(texts().contains(rest) && find(view->contentItem(), "brewHeaderButton"), qPrintable(texts().join(" | ")));
        } else if (word == "screen") {
            QTRY_COMPARE(ViewManager.currentScreenId(), rest);
        } else if (word == "starts") {                       // starts 7503 accepted by the board
            QTRY_COMPARE(board.sim.dispenseStarts().size(), n);
        } else if (word == "aborts") {                       // aborts 7507 at the board
            QTRY_COMPARE(sent(ABORT), n);
        } else if (word == "pumpstops") {                    // water pump stops 7538 at the board
            QTRY_COMPARE(sent(PUMP_STOP), n);
        } else if (word == "boardidle") {                    // the board's own idle report has arrived
            QTRY_COMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_IDLE);
        } else if (word == "dropreport") {                   // the board's next report is lost on the line
            board.sim.dropNext(1);
        } else if (word == "picture") {
            QCOMPARE(bool(find(view->contentItem(), "brewPicture")), rest == "shown");
        } else if (word == "autobrew") {
            AutoBrew.enableSet(rest == "on");
        } else if (word == "size") {
            QCOMPARE(RecipeController.getCurrentSize(), n);
        } else if (word == "multibrew") {
            QCOMPARE(RecipeController.getMultiBrewEnabled(), rest == "on");
        } else if (word == "render") {
            render(rest);
        } else {
            QFAIL(qPrintable("unknown step " + line));
        }
    }

private slots:
    void initTestCase()
    {
        LogCapture::install();
        QVERIFY(board.start());
        const QString defaults = AppPaths.customizeSettingsIniDefault();
        QDir().mkpath(defaults);
        QVERIFY(QFile::copy(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/quelm/q47/CustomizeUI_default.ini",
                            defaults + "CustomizeUI_default.ini"));
        CustomizeUI.init();
        // The shipped ending-sequence banner, where tools/makeroot puts it.
        const QString overlays = AppPaths.contentImagesOverlaysWorkingGet(false);
        QDir().mkpath(overlays);
        for (const QFileInfo &png : QDir(qEnvironmentVariable("DU_BINARY_DIR") + "/resources/overlays").entryInfoList({"*.png"}))
            QVERIFY(QFile::copy(png.filePath(), overlays + png.fileName()));
        TestRoot::captureWarnings();
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"), [this](QQuickReload_c *v) {
            QQmlComponent component(v->engine(), QUrl(QStringLiteral("qrc:/test/BrewingStandIns.qml")));
            standIns = component.create();
            QVERIFY2(standIns, qPrintable(component.errorString()));
            for (QObject *s : standIns->findChildren<QObject *>())
                v->rootContext()->setContextProperty(s->objectName(), s);
        });
        QVERIFY(view);
        ProductController.init(view);
        RecipeController.init(view);
        RecipeController.setRecipeModelMode(RecipeController_c::RECIPE_MODEL_MAIN_UI);
        DrinkMetrics.init();
        BeverageManager.init();
        board.sim.setBrewStepMs(0); // the cases play the board's brew states themselves
        root()->setProperty("timerIdleRunning", false);
        root()->setProperty("manualScreenClock", true);
        board.connect();
    }

    void cleanupTestCase()
    {
        delete view;
        delete standIns;
        board.stop();
    }

    // Every row in English, whatever the row before left.
    void init()
    {
        setLanguage("en_US");
        AutoBrew.enableSet(false);
        AutoBrew.activeSet(false);
        CustomizeUI.setBevCompleteShow(false);
        readyMachine();
        manualRoot();
    }

    void cleanup()
    {
        for (Recipe_c *r : RecipeController.recipeListAll())
            r->discardModified();
        board.sim.setBrewStepMs(0);
    }

    // Each beverage from the start to the screen that follows. The Medium
    // House Blend grinds 21.3 g, one brew cycle; 60 g take two cycles of at
    // most 45 g.
    void beverages_data()
    {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<bool>("finishRinse");
        QTest::addColumn<float>("mediumGrams");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("single brew: complete at 18, leaves 3 s later")
            << "HouseBlend" << false << 0.0f
            << QStringList{"status Preparing...", "button Cancel", "state 5", "status Grinding...", "render grinding",
                           "states 7 13", "status Brewing...", "render brewing", "states 14 17", "status Dispensing...",
                           "state 18", "status Beverage Complete...", "render complete", "tick 2000", "states 19 25", "status Beverage Complete...",
                           "tick 999", "screen UI_MAIN_BREWING_SCREEN", "tick 1", "tick 500", "screen UI_MAIN_SCREEN",
                           "aborts 0", "starts 1"};
        QTest::newRow("finish rinse: cleaning up, leaves only at idle")
            << "HouseBlend" << true << 0.0f
            << QStringList{"states 2 17", "state 18", "status Beverage Complete... Cleaning up", "tick 6000",
                           "states 19 30", "status Beverage Complete... Cleaning up", "tick 3000",
                           "screen UI_MAIN_BREWING_SCREEN", "state 0", "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("multi-brew: next cycle between cycles, leaves after the last")
            << "HouseBlend" << false << 60.0f
            << QStringList{"multibrew on", "states 2 17", "state 18", "status Preparing for Next Brew Cycle...",
                           "states 19 30", "state 0", "starts 2", "multibrew off", "tick 3000",
                           "screen UI_MAIN_BREWING_SCREEN", "states 2 17", "state 18", "status Beverage Complete...",
                           "tick 3000", "tick 500", "screen UI_MAIN_SCREEN", "starts 2", "aborts 0"};
        // The board resets to idle at once on the abort: the screen leaves.
        QTest::newRow("cancel: one abort at the board, which resets")
            << "HouseBlend" << false << 0.0f
            << QStringList{"state 5", "states 7 9", "cancel", "aborts 1", "button none", "boardidle", "screen UI_MAIN_BREWING_SCREEN",
                           "tick 500", "screen UI_MAIN_SCREEN", "aborts 1"};
        // A board that goes on reporting while it resets: the reason is shown.
        QTest::newRow("cancel: machine resetting until idle")
            << "HouseBlend" << false << 0.0f
            << QStringList{"states 5 9", "dropreport", "cancel", "aborts 1", "button none", "state 10",
                           "status Beverage canceled machine resetting", "tick 3000", "screen UI_MAIN_BREWING_SCREEN",
                           "state 0", "tick 500", "screen UI_MAIN_SCREEN", "aborts 1"};
        QTest::newRow("hopper removed while grinding: Exit")
            << "HouseBlend" << false << 0.0f
            << QStringList{"state 5", "picture shown", "hopper 0", "status Bean hopper removed and brew interrupted.",
                           "button Exit", "picture hidden", "aborts 0", "state 6",
                           "status Bean hopper removed and brew interrupted.", "render interrupted", "cancel",
                           "aborts 1", "button none", "tick 3000", "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("door open during coffee: no abort")
            << "HouseBlend" << false << 0.0f
            << QStringList{"states 5 9", "door open", "aborts 0", "button Exit", "state 10",
                           "status Machine Stopped Due to Door Opened\nMachine will Reset when Door is Closed", "door closed",
                           "state 0", "tick 500", "screen UI_MAIN_SCREEN", "aborts 0"};
        QTest::newRow("drip tray out during coffee: no abort")
            << "HouseBlend" << false << 0.0f
            << QStringList{"states 5 9", "tray out", "aborts 0", "state 10",
                           "status Machine Stopped Due to Drip Tray Removed\nMachine will Reset when Drip Tray is Installed",
                           "button none", "state 0", "tick 500", "screen UI_MAIN_SCREEN", "aborts 0"};
        // Hot water runs on the pump: the board reports it busy as it starts;
        // the abort of a hot-water dispense stops the pump.
        QTest::newRow("door open during hot water: abort")
            << "HotWater" << false << 0.0f
            << QStringList{"status Dispensing...", "pumpstops 0", "door open", "pumpstops 1",
                           "status Machine Stopped Due to Door Opened\nMachine will Reset when Door is Closed",
                           "pump 0", "tick 500", "screen UI_MAIN_SCREEN", "aborts 0"};
        QTest::newRow("drip tray out during hot water: abort")
            << "HotWater" << false << 0.0f
            << QStringList{"tray out", "pumpstops 1", "pump 0", "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("hot water: busy then idle")
            << "HotWater" << false << 0.0f
            << QStringList{"status Dispensing...", "tick 2999", "screen UI_MAIN_BREWING_SCREEN", "pump 0",
                           "tick 500", "screen UI_MAIN_SCREEN", "pumpstops 0"};
        QTest::newRow("hot water: pump never busy ends through the monitor")
            << "HotWater" << false << 0.0f
            << QStringList{"pump 0", "tick 500", "screen UI_MAIN_BREWING_SCREEN", "tick 2500", "pump 0", "tick 500",
                           "screen UI_MAIN_SCREEN"};
        QTest::newRow("hot water: pump error ends it")
            << "HotWater" << false << 0.0f
            << QStringList{"pumperror", "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("brew error: Exit")
            << "HouseBlend" << false << 0.0f
            << QStringList{"states 5 9", "brewerror", "status An issue has been detected with the brew mechanism",
                           "button Exit", "aborts 0", "state 0", "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("piston error: Exit leaves 3 s later")
            << "HouseBlend" << false << 0.0f
            << QStringList{"states 5 12", "pistonerror", "status An issue has been detected with the piston.",
                           "button Exit", "dropreport", "cancel", "aborts 1", "tick 2999", "screen UI_MAIN_BREWING_SCREEN",
                           "tick 1", "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("link falls silent: brew error with Exit")
            << "HouseBlend" << false << 0.0f
            << QStringList{"states 5 9", "silent", "status Connection to the machine lost and brew interrupted.",
                           "button Exit", "tick 9000", "screen UI_MAIN_BREWING_SCREEN", "cancel", "tick 3000",
                           "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("auto-brew: back to the options screen with the next size")
            << "HouseBlend" << false << 0.0f
            << QStringList{"autobrew on", "states 2 18", "status Beverage Complete...", "size 1", "tick 3000",
                           "screen UI_MAIN_OPTIONS_SCREEN", "size 2"};
        QTest::newRow("enjoy screen after the beverage")
            << "HouseBlend" << false << 0.0f
            << QStringList{"states 2 18", "tick 3000", "screen UI_MAIN_BREWING_SCREEN", "tick 499",
                           "screen UI_MAIN_BREWING_SCREEN", "tick 1", "screen UI_MAIN_ENJOY_SCREEN"};
    }

    void beverages()
    {
        QFETCH(QString, recipe);
        QFETCH(bool, finishRinse);
        QFETCH(float, mediumGrams);
        QFETCH(QStringList, steps);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        if (tag.startsWith("enjoy"))
            CustomizeUI.setBevCompleteShow(true);
        CustomizeUI.setShowBrewImage(true);
        loseStartReport = tag.contains("never busy"); // the board's busy report is lost on the line
        startBeverage(recipe, finishRinse, mediumGrams);
        if (QTest::currentTestFailed())
            return;
        for (const QString &s : steps) {
            step(s);
            if (QTest::currentTestFailed()) {
                qWarning("step failed: %s", qPrintable(s));
                return;
            }
        }
        CustomizeUI.setShowBrewImage(false);
    }

    // A coffee through the simulator's own brew cycle (368 statuses, 50 ms a
    // step): every text of the single-brew list in turn, then the main screen.
    void simulatorBrewCycle()
    {
        board.sim.setBrewStepMs(50);
        StatusRecorder recorder;
        startBeverage(QStringLiteral("HouseBlend"), false);
        recorder.watch(screen());
        QTRY_COMPARE_WITH_TIMEOUT(board.sim.brewStatus(), 0, 10000);
        QTRY_COMPARE(ControlBoard.brewStateGet(), ControlBoard_c::BREW_STATE_IDLE);
        advance(500);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QCOMPARE(recorder.seen, (QStringList{"Preparing...", "Grinding...", "Brewing...", "Dispensing...", "Beverage Complete..."}));
        QCOMPARE(board.sim.dispenseStarts().size(), 1);
        QCOMPARE(sent(ABORT), 0);
    }

    // Reached at the board's acceptance and left by touch (Cancel, then the
    // machine's reset), in the three languages.
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("preparing");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("canceled");
        QTest::newRow("en_US") << "en_US" << "Preparing..." << "Cancel" << "Beverage canceled machine resetting";
        QTest::newRow("es_US") << "es_US" << "Preparando..." << "Cancelar" << QString::fromUtf8("Bebida cancelada, la máquina se está restableciendo");
        QTest::newRow("fr_CA") << "fr_CA" << QString::fromUtf8("Préparation...") << "Annuler" << QString::fromUtf8("Boisson annulée, réinitialisation de la machine");
    }
    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QString, preparing);
        QFETCH(QString, cancel);
        QFETCH(QString, canceled);
        setLanguage(language);
        CustomizeUI.setShowBrewImage(false);
        startBeverage(QStringLiteral("HouseBlend"), false);
        for (const QString &s : {"status " + preparing, "button " + cancel}) {
            step(s);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(texts().contains(RecipeController.currentRecipe()->name()));
        render("brewing_" + language);
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        for (const QString &s : {QString("state 5"), QString("dropreport"), QString("cancel"), QString("aborts 1"), QString("state 6"),
                                 "status " + canceled, QString("state 0"), QString("tick 500")}) {
            step(s);
            if (QTest::currentTestFailed())
                return;
        }
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // The enjoy screen's sequence on its clock: slogan to 0.01 over 2500 ms,
    // overlay to 0.8 over the next 2000 ms, the screen to 0 over 2000 ms,
    // the main screen at 6500 ms.
    void enjoySequence()
    {
        CustomizeUI.setBevCompleteSlogan(QStringLiteral("Enjoy your coffee!"));
        ViewManager.setScreenData("uiMain-adaMode", true);
        ViewManager.setCurrentScreen("UI_MAIN_ENJOY_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiMainEnjoy");
        QQuickItem *slogan = screen()->findChild<QQuickItem *>("enjoySlogan");
        QQuickItem *overlay = screen()->findChild<QQuickItem *>("enjoyOverlay");
        QVERIFY(slogan && overlay);
        QVERIFY(texts().contains("Enjoy your coffee!"));
        render("enjoy");
        struct Point { int advanceMs; double slogan, overlay, screen; };
        const Point points[] = {{0, 1.0, 0.0, 1.0},      {1250, 0.505, 0.0, 1.0}, {1250, 0.01, 0.0, 1.0},
                                {1000, 0.01, 0.4, 1.0},  {1000, 0.01, 0.8, 1.0},  {1000, 0.01, 0.8, 0.5},
                                {999, 0.01, 0.8, 0.0005}};
        for (const Point &p : points) {
            advance(p.advanceMs);
            QVERIFY(qAbs(slogan->opacity() - p.slogan) < 1e-6);
            QVERIFY(qAbs(overlay->opacity() - p.overlay) < 1e-6);
            QVERIFY(qAbs(screen()->opacity() - p.screen) < 1e-6);
        }
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_ENJOY_SCREEN"));
        advance(1);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QCOMPARE(ViewManager.getScreenData("uiMain-adaMode").toBool(), false);
    }

    // The enjoy screen in the three languages with the shipped banner: the
    // banner is drawn (the bean's sand colour at its place once it has risen
    // to 0.8), no text leaves its box, and no QML warning is written.
    void enjoyRendered_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *l : {"en_US", "es_US", "fr_CA"})
            QTest::newRow(l) << l;
    }
    void enjoyRendered()
    {
        QFETCH(QString, language);
        setLanguage(language);
        CustomizeUI.resetBevCompleteSlogan();
        TestRoot::clearCapturedWarnings();
        ViewManager.setCurrentScreen("UI_MAIN_ENJOY_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiMainEnjoy");
        QQuickItem *overlay = screen()->findChild<QQuickItem *>("enjoyOverlay");
        QVERIFY(overlay);
        QCOMPARE(overlay->property("source").toUrl().fileName(), QString("QUELM_Logo_1840-slogan_984x237.png"));
        QTRY_COMPARE(overlay->property("status").toInt(), 1); // Image.Ready
        QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        render("enjoy_slogan_" + language);
        advance(4500);
        const QImage image = render("enjoy_banner_" + language);
        // The banner (984 x 237) fitted into 1240 x 400 in the middle: scale
        // 1240 / 984, top at (800 - 237 * 1240 / 984) / 2. Its bean, left of the
        // word mark, is sand (#C2B59B) at 0.8 over black.
        const double scale = 1240.0 / 984.0;
        const QRect bean(int(20 + 100 * scale), int((800 - 237 * scale) / 2 + 40 * scale), int(100 * scale), int(150 * scale));
        int sand = 0;
        for (int y = bean.top(); y <= bean.bottom(); y += 2)
            for (int x = bean.left(); x <= bean.right(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                if (qAbs(c.red() - 155) < 20 && qAbs(c.green() - 145) < 20 && qAbs(c.blue() - 124) < 20)
                    ++sand;
            }
        QVERIFY2(sand > 200, qPrintable(QString::number(sand)));
        const QStringList warnings = TestRoot::capturedWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        advance(2000);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // Where the enjoy screen goes, by auto-brew and the customisation settings.
    void enjoyTarget_data()
    {
        QTest::addColumn<bool>("autoBrew");
        QTest::addColumn<bool>("remoteOrdering");
        QTest::addColumn<bool>("screenSaver");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("sizeAfter"); // from Medium; -1: the main screen's own choice
        QTest::newRow("auto-brew: options with the next size") << true << false << false << "UI_MAIN_OPTIONS_SCREEN" << 2;
        QTest::newRow("plain: main") << false << false << false << "UI_MAIN_SCREEN" << -1;
        QTest::newRow("screen saver without remote ordering: main") << false << false << true << "UI_MAIN_SCREEN" << -1;
        QTest::newRow("remote ordering and screen saver: screen saver") << false << true << true << "UI_SCREENSAVER_SCREEN" << -1;
    }
    void enjoyTarget()
    {
        QFETCH(bool, autoBrew);
        QFETCH(bool, remoteOrdering);
        QFETCH(bool, screenSaver);
        RecipeController.setCurrentRecipeIndex(RecipeController.recipeIndexFromId(QStringLiteral("HouseBlend")));
        RecipeController.setCurrentSize(1);
        AutoBrew.enableSet(autoBrew);
        standIn("RemoteCntl")->setProperty("remoteEnabled", remoteOrdering);
        CustomizeUI.setScreenSaverEnable(screenSaver);
        QCOMPARE(root()->property("mobileOrderFeatureEnabled").toBool(), remoteOrdering);
        ViewManager.setCurrentScreen("UI_MAIN_ENJOY_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiMainEnjoy");
        advance(6500);
        QFETCH(QString, next);
        QTRY_COMPARE(ViewManager.currentScreenId(), next);
        QFETCH(int, sizeAfter);
        if (sizeAfter >= 0)
            QCOMPARE(RecipeController.getCurrentSize(), sizeAfter);
        standIn("RemoteCntl")->setProperty("remoteEnabled", false);
        CustomizeUI.setScreenSaverEnable(false);
    }

    // A brew video that fails every time: three retries after 1, 2 and 4 s,
    // each after freeing the cache; then the screen goes on without video
    // and says so once. A sound track raises the invalid-brew-media event.
    void failingVideo()
    {
        const QString folder = AppPaths.contentVideosBrewVideosWorkingGet(false);
        QDir().mkpath(folder);
        QFile video(folder + "brew.mp4");
        QVERIFY(video.open(QIODevice::WriteOnly));
        video.write(QByteArray(4096, '\x5a'));
        video.close();
        CustomizeUI.setBrewVideoName(QStringLiteral("brew.mp4"));
        CustomizeUI.setBrewVideoEnable(true);
        QObject *monitor = standIn("SysMonitor");
        const int freesBefore = monitor->property("cacheFrees").toInt();
        LogCapture::clear();
        startBeverage(QStringLiteral("HouseBlend"), false);
        QObject *player = screen()->findChild<QObject *>("brewVideo");
        QVERIFY(player);
        QVERIFY(find(view->contentItem(), "brewVideoArea"));
        QVERIFY(!find(view->contentItem(), "brewSwirl"));
        QVERIFY(root()->findChild<QObject *>("messageCenter")->property("forceHide").toBool());
        step("status Preparing...");
        QVERIFY(find(view->contentItem(), "brewHeaderStatus"));
        render("video");

        QVERIFY(QMetaObject::invokeMethod(player, "audioPresenceDetected", Q_ARG(bool, true)));
        QVERIFY(EventManager.isActive(QStringLiteral("InvalidVideoFileBrew")));
        QVERIFY(QMetaObject::invokeMethod(player, "audioPresenceDetected", Q_ARG(bool, false)));
        QVERIFY(!EventManager.isActive(QStringLiteral("InvalidVideoFileBrew")));

        // The file does not play here: every attempt fails.
        for (int pauseMs : {1000, 2000, 4000}) {
            QTRY_COMPARE(screen()->property("videoRetryLeftMs").toInt(), pauseMs);
            advance(pauseMs - 1);
            QCOMPARE(screen()->property("videoRetryLeftMs").toInt(), 1);
            QVERIFY(find(view->contentItem(), "brewVideoArea"));
            advance(1);
        }
        QTRY_VERIFY(!screen()->property("boolPlayVideo").toBool());
        QTRY_VERIFY(!find(view->contentItem(), "brewVideoArea"));
        QVERIFY(find(view->contentItem(), "brewSwirl"));
        advance(10000);
        QCOMPARE(screen()->property("videoRetryLeftMs").toInt(), -1);
        QCOMPARE(LogCapture::lines().filter("shown without video").size(), 1);
        QCOMPARE(LogCapture::lines().filter("justFreeCache - brewVideo onErrorChanged").size() >= 4, true);
        QVERIFY(monitor->property("cacheFrees").toInt() - freesBefore >= 4);
        step("state 5");
        step("status Grinding...");
        step("state 0");
        advance(500);
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QVERIFY(!root()->findChild<QObject *>("messageCenter")->property("forceHide").toBool());
        CustomizeUI.setBrewVideoEnable(false);
    }
};

DU_TEST_GUI_MAIN(TestBrewingScreens)
#include "tst_brewingscreens.moc"
