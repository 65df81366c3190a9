// The brewing and enjoy screens on the real root window: the machine model
// fed by the board simulator over the real link, the real recipe library,
// customisation store and event registry. One table of beverages, each a
// list of steps (board reports, touches, time on the screens' clock) and
// what must be on the glass and which screen follows; the enjoy screen's
// sequence and target; a brew video that fails every time; renderings.
// Stand-ins only for services of later subsystems (system monitor, file
// transfer, remote ordering, auto-brew).
#include "AppPaths.h"
#include "BeverageSequencer.h"
#include "BoardSimulator.h"
#include "ControlBoard.h"
#include "CustomizeUI.h"
#include "EventManager.h"
#include "Locale.h"
#include "MachineFixture.h"
#include "Password.h"
#include "ProductController.h"
#include "QQuickReload.h"
#include "Recipe.h"
#include "RecipeController.h"
#include "RootWindowFixture.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

QStringList &messages()
{
    static QStringList list;
    return list;
}
QtMessageHandler previousHandler = nullptr;
void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    messages() << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

// Until the dispense engine is in the library: records the calls of the recipe library.
struct RecordingSequencer : BeverageSequencer_c {
    int starts = 0;
    int aborts = 0;
    int stops = 0;
    int cycles = 1;
    void start(Recipe_c *, int, bool, bool, bool, float) override { ++starts; }
    void stop() override { ++stops; }
    void abort(bool) override { ++aborts; }
    quint8 getMultiBrewRecipeTotalCount(Recipe_c *, int, bool) override { return quint8(cycles); }
    void setAdditionalCycleForMultiBrew(bool) override {}
};
RecordingSequencer sequencer;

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

    QObject *root() const { return view->rootObject(); }
    QQuickItem *screen() const { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QObject *standIn(const QString &name) const { return standIns->findChild<QObject *>(name); }
    static QQuickItem *find(QQuickItem *in, const QString &name)
    {
        if (!in || !in->isVisible())
            return nullptr;
        if (in->objectName() == name)
            return in;
        for (QQuickItem *c : in->childItems())
            if (QQuickItem *f = find(c, name))
                return f;
        return nullptr;
    }
    bool click(const QString &name)
    {
        QQuickItem *i = find(view->contentItem(), name);
        if (!i)
            return false;
        const QPointF c = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, c.toPoint());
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

    // The machine back to ready, the brewing screen's clock by hand, the main screen.
    void readyMachine()
    {
        if (!ControlBoard.connectedStatusGet())
            board.connect();
        board.send({BoardSimulator::machineStatus(0, 0), BoardSimulator::machineStatus(4, 0),
                    BoardSimulator::machineError(0, 0), BoardSimulator::machineError(1, 0), BoardSimulator::machineError(2, 0),
                    BoardSimulator::machineError(3, 0), BoardSimulator::machineError(4, 0), BoardSimulator::machineError(5, 0),
                    BoardSimulator::doorStatus(0, 2), BoardSimulator::digitalInput(6, 2)});
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }

    // What the options screen does once the board has accepted the start.
    void startBeverage(const QString &id, bool finishRinse, int cycles)
    {
        Recipe_c *r = selectRecipe(id);
        QVERIFY2(r, qPrintable(id));
        r->setFinishRinseEnabled(finishRinse);
        RecipeController.setCurrentSize(1);
        sequencer.cycles = cycles;
        RecipeController.startBeverage(false, false);
        ViewManager.setCurrentScreen("UI_MAIN_BREWING_SCREEN");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_BREWING_SCREEN"));
        QTRY_VERIFY(screen() && screen()->objectName() == "uiMainBrewing");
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
        } else if (word == "starts") {
            QCOMPARE(sequencer.starts, n);
        } else if (word == "aborts") {
            QCOMPARE(sequencer.aborts, n);
        } else if (word == "picture") {
            QCOMPARE(bool(find(view->contentItem(), "brewPicture")), rest == "shown");
        } else if (word == "autobrew") {
            standIn("AutoBrew")->setProperty("enabled", rest == "on");
        } else if (word == "nextsequences") {
            QCOMPARE(standIn("AutoBrew")->property("nextSequences").toInt(), n);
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
        previousHandler = qInstallMessageHandler(keepMessage);
        QVERIFY(board.start());
        const QString defaults = AppPaths.customizeSettingsIniDefault();
        QDir().mkpath(defaults);
        QVERIFY(QFile::copy(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/quelm/q47/CustomizeUI_default.ini",
                            defaults + "CustomizeUI_default.ini"));
        CustomizeUI.init();
        view = RootWindowFixture::open(QStringLiteral(":/test/brewingscreens.json"), [this](QQuickReload_c *v) {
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
        RecipeController.setSequencer(&sequencer);
        root()->setProperty("timerIdleRunning", false);
        root()->setProperty("manualScreenClock", true);
        board.connect();
        board.send(machine_fixture::Board::readyMachine());
    }

    void cleanupTestCase()
    {
        RecipeController.setSequencer(nullptr);
        delete view;
        delete standIns;
        board.stop();
    }

    void init()
    {
        readyMachine();
        sequencer = RecordingSequencer();
        CustomizeUI.setBevCompleteShow(false);
        standIn("AutoBrew")->setProperty("enabled", false);
        standIn("AutoBrew")->setProperty("nextSequences", 0);
    }

    // Each beverage from the start to the screen that follows.
    void beverages_data()
    {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<bool>("finishRinse");
        QTest::addColumn<int>("cycles");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("single brew: complete at 18, leaves 3 s later")
            << "HouseBlend" << false << 1
            << QStringList{"status Preparing...", "button Cancel", "state 5", "status Grinding...", "render grinding",
                           "states 7 13", "status Brewing...", "render brewing", "states 14 17", "status Dispensing...",
                           "state 18", "status Beverage Complete...", "render complete", "tick 2000", "states 19 25", "status Beverage Complete...",
                           "tick 999", "screen UI_MAIN_BREWING_SCREEN", "tick 1", "tick 500", "screen UI_MAIN_SCREEN",
                           "aborts 0"};
        QTest::newRow("finish rinse: cleaning up, leaves only at idle")
            << "HouseBlend" << true << 1
            << QStringList{"states 2 17", "state 18", "status Beverage Complete... Cleaning up", "tick 6000",
                           "states 19 30", "status Beverage Complete... Cleaning up", "tick 3000",
                           "screen UI_MAIN_BREWING_SCREEN", "state 0", "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("multi-brew: next cycle between cycles, leaves after the last")
            << "HouseBlend" << false << 2
            << QStringList{"multibrew on", "states 2 17", "state 18", "status Preparing for Next Brew Cycle...",
                           "states 19 30", "state 0", "starts 2", "multibrew off", "tick 3000",
                           "screen UI_MAIN_BREWING_SCREEN", "states 2 17", "state 18", "status Beverage Complete...",
                           "tick 3000", "tick 500", "screen UI_MAIN_SCREEN", "starts 2"};
        QTest::newRow("cancel: one abort, machine resetting")
            << "HouseBlend" << false << 1
            << QStringList{"state 5", "states 7 9", "cancel", "aborts 1", "button none", "state 10",
                           "status Beverage canceled machine resetting", "state 0", "tick 500", "screen UI_MAIN_SCREEN",
                           "aborts 1"};
        QTest::newRow("hopper removed while grinding: Exit")
            << "HouseBlend" << false << 1
            << QStringList{"state 5", "picture shown", "hopper 0", "status Bean hopper removed and brew interrupted.",
                           "button Exit", "picture hidden", "aborts 0", "state 6",
                           "status Bean hopper removed and brew interrupted.", "render interrupted", "cancel",
                           "aborts 1", "button none", "tick 3000", "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("door open during coffee: no abort")
            << "HouseBlend" << false << 1
            << QStringList{"states 5 9", "door open", "aborts 0", "button Exit", "state 10",
                           "status Machine Stopped Due to Door Opened\nMachine will Reset when Door is Closed", "door closed",
                           "state 0", "tick 500", "screen UI_MAIN_SCREEN", "aborts 0"};
        QTest::newRow("drip tray out during coffee: no abort")
            << "HouseBlend" << false << 1
            << QStringList{"states 5 9", "tray out", "aborts 0", "state 10",
                           "status Machine Stopped Due to Drip Tray Removed\nMachine will Reset when Drip Tray is Installed",
                           "button none", "state 0", "tick 500", "screen UI_MAIN_SCREEN", "aborts 0"};
        QTest::newRow("door open during hot water: abort")
            << "HotWater" << false << 1
            << QStringList{"status Dispensing...", "pump 1", "door open", "aborts 1",
                           "status Machine Stopped Due to Door Opened\nMachine will Reset when Door is Closed",
                           "pump 0", "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("drip tray out during hot water: abort")
            << "HotWater" << false << 1
            << QStringList{"pump 1", "tray out", "aborts 1", "pump 0", "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("hot water: busy then idle")
            << "HotWater" << false << 1
            << QStringList{"status Dispensing...", "pump 1", "tick 3000", "screen UI_MAIN_BREWING_SCREEN", "pump 0",
                           "tick 500", "screen UI_MAIN_SCREEN", "aborts 0"};
        QTest::newRow("hot water: pump never busy ends through the monitor")
            << "HotWater" << false << 1
            << QStringList{"pump 0", "screen UI_MAIN_BREWING_SCREEN", "tick 3000", "pump 0", "tick 500",
                           "screen UI_MAIN_SCREEN"};
        QTest::newRow("hot water: pump error ends it")
            << "HotWater" << false << 1
            << QStringList{"pump 1", "pumperror", "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("brew error: Exit")
            << "HouseBlend" << false << 1
            << QStringList{"states 5 9", "brewerror", "status An issue has been detected with the brew mechanism",
                           "button Exit", "aborts 0", "state 0", "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("piston error: Exit leaves 3 s later")
            << "HouseBlend" << false << 1
            << QStringList{"states 5 12", "pistonerror", "status An issue has been detected with the piston.",
                           "button Exit", "cancel", "aborts 1", "tick 2999", "screen UI_MAIN_BREWING_SCREEN", "tick 1",
                           "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("link falls silent: brew error with Exit")
            << "HouseBlend" << false << 1
            << QStringList{"states 5 9", "silent", "status Connection to the machine lost and brew interrupted.",
                           "button Exit", "tick 9000", "screen UI_MAIN_BREWING_SCREEN", "cancel", "tick 3000",
                           "tick 500", "screen UI_MAIN_SCREEN"};
        QTest::newRow("auto-brew: back to the options screen with the next selection")
            << "HouseBlend" << false << 1
            << QStringList{"autobrew on", "states 2 18", "status Beverage Complete...", "tick 3000",
                           "screen UI_MAIN_OPTIONS_SCREEN", "nextsequences 1"};
        QTest::newRow("enjoy screen after the beverage")
            << "HouseBlend" << false << 1
            << QStringList{"states 2 18", "tick 3000", "screen UI_MAIN_BREWING_SCREEN", "tick 499",
                           "screen UI_MAIN_BREWING_SCREEN", "tick 1", "screen UI_MAIN_ENJOY_SCREEN"};
    }

    void beverages()
    {
        QFETCH(QString, recipe);
        QFETCH(bool, finishRinse);
        QFETCH(int, cycles);
        QFETCH(QStringList, steps);
        if (QString(QTest::currentDataTag()).startsWith("enjoy"))
            CustomizeUI.setBevCompleteShow(true);
        CustomizeUI.setShowBrewImage(true);
        startBeverage(recipe, finishRinse, cycles);
        for (const QString &s : steps) {
            step(s);
            if (QTest::currentTestFailed()) {
                qWarning("step failed: %s", qPrintable(s));
                return;
            }
        }
        CustomizeUI.setShowBrewImage(false);
        selectRecipe(QStringLiteral("HouseBlend"))->setFinishRinseEnabled(false);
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
        startBeverage(QStringLiteral("HouseBlend"), false, 1);
        for (const QString &s : {"status " + preparing, "button " + cancel}) {
            step(s);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(texts().contains(RecipeController.currentRecipe()->name()));
        render("brewing_" + language);
        for (const QString &s : {QString("state 5"), QString("cancel"), QString("aborts 1"), QString("state 6"),
                                 "status " + canceled, QString("state 0"), QString("tick 500")}) {
            step(s);
            if (QTest::currentTestFailed())
                return;
        }
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        setLanguage("en_US");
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

    // Where the enjoy screen goes, by auto-brew and the customisation settings.
    void enjoyTarget_data()
    {
        QTest::addColumn<bool>("autoBrew");
        QTest::addColumn<bool>("remoteOrdering");
        QTest::addColumn<bool>("screenSaver");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("nextSequences");
        QTest::newRow("auto-brew: options with the next selection") << true << false << false << "UI_MAIN_OPTIONS_SCREEN" << 1;
        QTest::newRow("plain: main") << false << false << false << "UI_MAIN_SCREEN" << 0;
        QTest::newRow("screen saver without remote ordering: main") << false << false << true << "UI_MAIN_SCREEN" << 0;
        // The screen saver's screen is not in the program yet: the main screen instead.
        QTest::newRow("remote ordering and screen saver, no saver screen: main") << false << true << true << "UI_MAIN_SCREEN" << 0;
    }
    void enjoyTarget()
    {
        QFETCH(bool, autoBrew);
        QFETCH(bool, remoteOrdering);
        QFETCH(bool, screenSaver);
        standIn("AutoBrew")->setProperty("enabled", autoBrew);
        standIn("RemoteCntl")->setProperty("remoteEnabled", remoteOrdering);
        CustomizeUI.setScreenSaverEnable(screenSaver);
        QCOMPARE(root()->property("mobileOrderFeatureEnabled").toBool(), remoteOrdering);
        ViewManager.setCurrentScreen("UI_MAIN_ENJOY_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiMainEnjoy");
        advance(6500);
        QFETCH(QString, next);
        QTRY_COMPARE(ViewManager.currentScreenId(), next);
        QTEST(standIn("AutoBrew")->property("nextSequences").toInt(), "nextSequences");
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
        messages().clear();
        startBeverage(QStringLiteral("HouseBlend"), false, 1);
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
        QCOMPARE(messages().filter("shown without video").size(), 1);
        QCOMPARE(messages().filter("justFreeCache - brewVideo onErrorChanged").size() >= 4, true);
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
