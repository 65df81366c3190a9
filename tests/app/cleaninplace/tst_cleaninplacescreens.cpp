// The clean-in-place screens in the real root window over the real manager,
// the real machine model and link, and the board simulator's unit (with a
// small player of the piston and the pump): the step panel and the tank
// drawing hosted alone; the cleaner container through real procedures (a
// rendering of every status view in the three languages, a refill started,
// paused, continued and cancelled by touch, the full-tank warning, the three
// covers); the service screen reached from the setup menu by touch, each
// operation's frames, its read-outs, the hold-to-run valves and the idle
// timer; the machine-settings page's limits, save and discard; every new
// page opened and left in the three languages with no text cut off.
#include "AppPaths.h"
#include "AutoClean.h"
#include "CareLog.h"
#include "CleanInPlaceFixture.h"
#include "DateTime.h"
#include "Installation.h"
#include "MyApplication.h"
#include "Password.h"
#include "PythonIni.h"
#include "QQuickReload.h"
#include "RootWindowFixture.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <cmath>

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QtTest>

using namespace cip_fixture;
using RootWindowFixture::findItem;
using RootWindowFixture::findVisible;
using RootWindowFixture::visibleTexts;

namespace {
// The order here is the order of the rows built from it. containerStatusViews_data() picks the
// Spanish and French texts by comparing with these exact strings and gives other locales the
// English texts, while finishedViews_data() looks its texts up under "locale run". A locale added
// here needs entries in both places: without one, the finished-view row would get an empty text
// list and check none.
const char *const kLanguages[] = {"en_US", "es_US", "fr_CA"};
} // namespace

// One board, one manager and one window serve all the rows: initTestCase() builds them, init()
// brings the window back to a known start, cleanup() aborts a procedure left running. Two clocks
// are at work. Procedures are driven by tick(), which advances the machine timers by 100 ms and
// carries the link; the screens' own delays, such as the one-second button lock, pass in real time
// through Qt's waits. A row that touches and then expects the machine to act needs both. State
// such as the tank's content has to be put back by the row that changes it.
class TestCleanInPlaceScreens : public QObject
{
    Q_OBJECT
    CipBoard board;
    // Stands for the piston and the pump: tick() hands it the frames the display sent and it
    // answers through the simulator. Rows that wait for the latched or the home position depend on
    // these answers.
    PistonPumpResponder player;
    // Owned by this class and published as the global AutoClean, so the screens and the rows act
    // on the same object. It outlives the view and is deleted in cleanupTestCase().
    AutoClean_c *manager = nullptr;
    QQuickReload_c *view = nullptr;
    // Filled by openWithStandIns() and deleted here after the view, since the QML may still refer
    // to it until then.
    QObject *standIns = nullptr;
    // Only tick() adds to it, through collect(), and it grows until a row clears it. Clear it just
    // before the action under test, or an earlier frame can satisfy the check.
    QStringList frames; // the unit's and the outputs' controls the display sent, "7564 02 3E 58"

    QObject *root() const { return view->rootObject(); }
    // Goes through the root's loader at every call because the item changes with each screen:
    // don't keep the pointer across a change of screen. It is null while the loader holds no item,
    // which is why callers test screen() before its objectName.
    QQuickItem *screen() const { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    // Looks once, without waiting, so it also serves to check that something is not shown. Use
    // item() for something that still has to appear.
    bool shown(const QString &name) const { return findVisible(view->contentItem(), name) != nullptr; }
    // Passes 3000 as the limit of the wait. Some callers use the result without a check, so a
    // wrong name shows up there as a null pointer and not as a failed comparison.
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name, 3000); }
    void tap(const QString &name) { RootWindowFixture::tap(view, name); }
    // The folder and the file name are joined without a separator, so the folder has to end in
    // one.
    QString settingsFile() const { return AppPaths.settingsIniWorkingGet(false) + "MachineSettings_AutoClean.ini"; }

    // The frames the display sent since the last call, kept as text.
    void collect(const QVector<BoardFrame> &sent)
    {
        for (const BoardFrame &f : sent) {
            // The other traffic of the link is dropped, so rows can compare the whole list
            // exactly. Id 7564 with the bytes 02 3E 58 is kept as "7564 02 3E 58": the id in
            // decimal, the data in hexadecimal.
            if (f.type == 5 && (f.id == 7564 || f.id == 7565 || f.id == 7506))
                frames << QStringLiteral("%1 %2").arg(f.id).arg(hex(f.data));
        }
    }
    // One 100 ms tick: the unit steps, the link goes both ways, the player answers.
    bool tick()
    {
        // The clock goes first, so what a timer sends when it runs out is carried by this tick's
        // first round trip. The player then answers what was sent, and the second round trip
        // brings its answer to the display. A command and its answer thus fit in one tick; with a
        // single round trip the answer would wait for the next one.
        MachineTimer_c::advanceForTesting(100);
        board.sim.cleanInPlaceStep();
        // A failed round trip ends the tick, and tickUntil() gives up at once instead of using up
        // its ticks on a dead link.
        if (!board.roundTrip())
            return false;
        // Taken between the two round trips. What the display sends during the second one is not
        // collected in this tick.
        const QVector<BoardFrame> sent = board.takeSent();
        collect(sent);
        player.answer(sent, board.sim);
        return board.roundTrip();
    }
    // The condition is looked at before each tick, so one that already holds costs none, and once
    // more at the end, so one met by the last tick still counts. The limit counts ticks of 100 ms:
    // the default 600 stands for 60 seconds of machine time, a limit of 20 for two. The condition
    // runs many times and must have no side effects.
    template <typename Pred> bool tickUntil(Pred pred, int maxTicks = 600)
    {
        for (int i = 0; i < maxTicks && !pred(); ++i) {
            if (!tick())
                return false;
        }
        // Reports the manager's state and the frames so far, since a bare false would not tell
        // where a procedure got stuck. serviceOperations() ticks on purpose with a condition that
        // stays false, so this warning appears there in a good run too.
        if (!pred())
            qWarning() << "still in" << QMetaEnum::fromType<AutoCleanContract_c::enum_State>().valueToKey(int(manager->stateGet()))
                       << frames;
        return pred();
    }
    // For frames whose data bytes don't matter: "7564 02" finds "7564 02 3E 58". Rows that check
    // the amount compare the whole text instead.
    bool framesWith(const QString &prefix) const
    {
        for (const QString &f : frames)
            if (f.startsWith(prefix))
                return true;
        return false;
    }
    bool idle() const { return manager->stateGet() == AutoCleanContract_c::STATE_IDLE; }
    // Allows 1500 ticks, that is 150 seconds of machine time, because a procedure that is aborted
    // or runs to its end may still go through further steps before it is idle.
    bool runToIdle() { return tickUntil([this] { return idle(); }, 1500); }

    // A QML unit made over the root window (on top, below the header line).
    QQuickItem *host(const QString &file, int y = 80)
    {
        // A unit that fails to load gives null with the QML errors logged, so the caller's check
        // fails with the reason beside it.
        QQmlComponent component(view->engine(), QUrl("qrc:/qml/" + file));
        auto *made = qobject_cast<QQuickItem *>(component.create());
        if (!made) {
            qWarning() << component.errorString();
            return nullptr;
        }
        // This sets the visual parent only. The item has no QObject parent, so the caller owns it
        // and keeps it in a QScopedPointer; otherwise it would stay over the screens of later
        // rows.
        made->setParentItem(view->contentItem());
        made->setZ(5000);
        // With the default y of 80 and the height of 640 the page covers the window from 80 to
        // 720.
        made->setY(y);
        made->setWidth(1280);
        made->setHeight(640);
        // The screen it belongs to is opaque: the test's screen below does
        // not show through the page's see-through panel.
        QQmlComponent backdrop(view->engine());
        // The binding to parent has nothing to fill when the rectangle is created; it takes the
        // page's size once setParentItem() below gives it one. The z of -1 puts it behind the
        // page's own content.
        backdrop.setData("import QtQuick 2.12\nRectangle { anchors.fill: parent; z: -1; color: \"black\" }\n", QUrl());
        if (auto *b = qobject_cast<QQuickItem *>(backdrop.create())) {
            b->setParentItem(made);
            // The visual parent does not delete its children. The QObject parent makes the
            // rectangle go with the page.
            b->setParent(made);
        }
        return made;
    }
    // Makes an item from QML text. The address given with the text is a base for its imports:
    // "Components" resolves to the folder beside the program's own QML units. Unlike host(), it
    // sets neither size nor position and adds no backdrop, so the text has to give them. The
    // caller owns the result.
    QQuickItem *hostData(const QByteArray &qml)
    {
        QQmlComponent component(view->engine());
        component.setData(qml, QUrl("qrc:/qml/TestHost.qml"));
        auto *made = qobject_cast<QQuickItem *>(component.create());
        if (!made) {
            qWarning() << component.errorString();
            return nullptr;
        }
        made->setParentItem(view->contentItem());
        made->setZ(5000);
        return made;
    }
    // Finds hidden items too, which the visibility checks need: findVisible() would give null for
    // a button that is rightly hidden.
    static QQuickItem *child(QQuickItem *in, const QString &name) { return findItem(in, name); }
    // The panel's buttons are free again (the one-second lock is over).
    bool buttonsFree(QQuickItem *in)
    {
        // The row is used without a null check, so the item passed in has to contain a step panel.
        // The wait is in real time, three seconds for a lock of one, and does not tick the
        // machine: a procedure's steps are not driven from here.
        QQuickItem *row = child(in, "rowHorizontalButtons");
        return QTest::qWaitFor([row] { return row->isEnabled(); }, 3000);
    }
    // A failed check leaves this helper only: the row is marked as failed but its next statement
    // still runs. The click goes to the window at the item's centre, as a finger would, so a
    // disabled or covered button gets no special treatment. stepPanel() relies on this to press a
    // locked button.
    void tapIn(QQuickItem *in, const QString &name)
    {
        QQuickItem *i = findVisible(in, name);
        QVERIFY2(i, qPrintable(name + " not shown"));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, RootWindowFixture::sceneCentre(i));
    }
    void setVolume(int ml)
    {
        // updateVolume() takes a change, not a level: going from 1500 to 500 passes -1000. The
        // comparison after it catches a level that was not taken as asked. This sets the manager's
        // estimate; the liquid in the simulator, which moves the sensors, is set apart by
        // setCleanInPlaceTank().
        manager->updateVolume(ml - int(manager->tankVolCurrentGet()), false);
        QCOMPARE(int(manager->tankVolCurrentGet()), ml);
    }
    void render(const QString &name)
    {
        // Gives the last change time to be drawn before the window is grabbed. The picture is kept
        // for looking at; no row compares it with another.
        QTest::qWait(60);
        view->grabWindow().save(TestRoot::artifactDir() + "/cleaninplace_" + name + ".png");
    }
    // A page of the care screen: the refill tab by touch, the drain tab as
    // the clean page's drain button opens it (by name).
    QQuickItem *careTab(const QString &tab)
    {
        if (ViewManager.currentScreenId() != "UI_CARE_AND_CLEANING_MAIN")
            ViewManager.setCurrentScreen("UI_CARE_AND_CLEANING_MAIN");
        // The screen id changes before the loader is sure to hold the new screen, so the wait is
        // on the item's own name. Without it the tab would be looked for on the old screen.
        if (!QTest::qWaitFor([this] { return screen() && screen()->objectName() == "uiCareAndCleaning_Main"; }, 3000))
            return nullptr;
        // selectTab is a QML function, so its argument has to be passed as a QVariant. The tab is
        // named by its object name, not by its shown text, so this works in the three languages.
        if (tab == "Drain")
            QMetaObject::invokeMethod(screen(), "selectTab", Q_ARG(QVariant, tab));
        else
            tap("tab_" + tab);
        QQuickItem *page = item("uiCareAndCleaning_" + tab);
        // Null also when the page is there but not ready, so callers have one thing to check.
        return RootWindowFixture::carePageReady(view) ? page : nullptr;
    }
    // The setup menu, shown and settled (its grid is rebuilt as it opens).
    void openSetupMenu()
    {
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiSetupMain");
        QTest::qWait(150);
    }
    // A cancelled refill's finished view says so; Done goes back to the
    // refill's start view; the care screen is left.
    void doneAfterCancel(QQuickItem *page, QQuickItem *container)
    {
        // Call it once the sequencer is idle after a cancel. The order matters: the buttons may
        // still be locked by the press on Cancel, so the Done press waits for them to come free.
        QTRY_COMPARE(container->property("state").toString(), QString("FINISHED"));
        QVERIFY(visibleTexts(page).contains("Cancelled: the procedure did not finish."));
        QVERIFY(buttonsFree(page));
        tapIn(page, "leftButton"); // Done
        QTRY_COMPARE(container->property("state").toString(), QString("REFILL_SELECTED"));
        leaveCare();
    }

    void leaveCare()
    {
        // Sets the screen directly instead of touching Back, so it works from whichever screen a
        // row ended on, also after a failure. init() and pagesInLanguages() use it for that.
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }
    // Call it before host(): changing the language reloads the window's content, and an item
    // hosted earlier would be lost.
    void language(const QString &locale) { QVERIFY(RootWindowFixture::setLanguage(view, locale)); }
    // The pad has to be open already, and Enter is left to the caller: "45" touches numberPadKey_4
    // and then numberPadKey_5.
    void typeOnPad(const QString &digits)
    {
        for (QChar d : digits)
            tap("numberPadKey_" + QString(d));
    }

private slots:
    // The order counts: files and fonts before the parts that read them, the board running and
    // connected before the manager, the manager detected before the window is opened. Every row
    // relies on the unit being present from its first screen.
    void initTestCase()
    {
        // Set before any QML is loaded: texts that name no font of their own take this one, and
        // their width decides whether the checks for cut-off texts pass.
        QGuiApplication::setFont(QFont(QStringLiteral("Lato"), 24));
        // The file comes from the source tree named by DU_SOURCE_DIR. Without that variable the
        // path starts at "/resources" and the check below stops the whole test.
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        QFile::setPermissions(Installation_c::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        MyApplication::placeNativeSettingsBelowRoot();
        CleanLog::install();
        QVERIFY(board.startFitted());
        EventManager.loadJSONSetupFile(QStringLiteral("://eventsAutoClean.json"), QString(), false);
        DateTime.init();
        Password.init();
        CareLog.init();
        board.connect();
        board.send(Board::readyMachine());
        // The round trips leave the piston's position to the player.
        board.torqueSentinel = true;

        manager = new AutoClean_c();
        // Published before init() and before the window is opened, so neither the manager's own
        // start nor the QML meets a null global.
        AutoClean = manager;
        // The three connections are made before init(): a sensor change or a detection request
        // raised during it would otherwise have no receiver.
        connect(&ControlBoard, &ControlBoard_c::sig_RAVOTankFullPinLevelChanged, manager, &AutoClean_c::slot_RAVOTankFullPinLevelChanged);
        connect(&ControlBoard, &ControlBoard_c::sig_RAVOTankLowPinLevelChanged, manager, &AutoClean_c::slot_RAVOTankLowPinLevelChanged);
        connect(manager, &AutoClean_c::sig_SendReqForAutoCleanDetection, &DisplayLink, &DisplayLink_c::slot_SendReqForAutoCleanDetection);
        manager->init();
        // Detection is a question and an answer over the link, so the wait makes the round trips
        // itself; there is no tick() running at this point to carry them.
        QVERIFY(CipBoard::waitUntil([this] { board.roundTrip(); return manager->isDetectedGet(); }));

        view = RootWindowFixture::openWithStandIns(&standIns,
                                                   {"ControlBoard", "AutoClean", "Password", "LocaleClass", "EventManager", "EventLog"},
                                                   ":/test/cipscreens.json");
        QVERIFY(view);
        // Kept off so that a long row is not disturbed by it. serviceIdleTimerAndBack() turns it
        // on for its own check and off again.
        root()->setProperty("timerIdleRunning", false);
        // The read-outs are compared in millilitres. serviceReadouts() changes to US units and
        // comes back to these.
        Locale.setMeasurementUnits(Locale_c::Metric);
    }

    void cleanupTestCase()
    {
        delete view;
        delete standIns;
        delete manager;
        AutoClean = nullptr;
        board.stop();
    }

    // Every row from the main screen at the customer level with the unit
    // detected; in English unless the test sets its language for each row
    // (a reload drops hosted items).
    void init()
    {
        const QByteArray test = QTest::currentTestFunction();
        // Chosen by the test function's name as text, so renaming one of these two functions means
        // changing it here as well. The other tests that set a language still start from
        // startRow().
        if (test != "containerStatusViews" && test != "pagesInLanguages") {
            QVERIFY(RootWindowFixture::startRow(view, Password_c::CUSTOMER));
        } else {
            Password.setAccessLevel(Password_c::CUSTOMER);
            leaveCare();
        }
        // settingsTabOffered() ends with a row that reports the unit as not detected. Without
        // this, the rows after it would miss the unit and its settings tab.
        if (!manager->isDetectedGet())
            manager->slot_AutoCleanDetectResponse(true);
    }

    void cleanup()
    {
        // Runs after a failed row too. A procedure left in the middle would keep the sequencer
        // busy and make the next row's start fail for a reason of its own. The tank, the estimate
        // and the settings are not reset here.
        if (!idle()) {
            manager->abort();
            runToIdle();
        }
    }

    // ---- the step panel ----

    void stepPanel_data()
    {
        QTest::addColumn<QString>("settings"); // QML property settings of the panel
        QTest::addColumn<QStringList>("expected"); // left, centre, right texts ("" hidden), then the left next state
        // Only four entries: with no left text stepPanel() returns before it reads the fifth, the
        // colour.
        QTest::newRow("no texts") << "" << QStringList{"", "", "", ""};
        // The fifth entry is the left button's colour as QColor names it: "green" reads back as
        // #008000. The primary button is on the left unless the row says otherwise.
        QTest::newRow("primary left") << "primaryButtonText: \"Go\"; secondaryButtonText: \"Stop\"; centerButtonText: \"Mid\"; "
                                         "primaryButtonNextState: \"P\"; secondaryButtonNextState: \"S\"; "
                                         "primaryButtonColor: \"green\"; secondaryButtonColor: \"red\""
                                      << QStringList{"Go", "Mid", "Stop", "P", "#008000"};
        // The same texts with the sides changed: the left button now carries the secondary text,
        // next state and colour, so "Stop", "S" and #ff0000. The centre stays as it was.
        QTest::newRow("primary right") << "primaryButtonLeft: false; primaryButtonText: \"Go\"; secondaryButtonText: \"Stop\"; "
                                          "centerButtonText: \"Mid\"; primaryButtonNextState: \"P\"; secondaryButtonNextState: \"S\"; "
                                          "primaryButtonColor: \"green\"; secondaryButtonColor: \"red\""
                                       << QStringList{"Stop", "Mid", "Go", "S", "#ff0000"};
    }
    void stepPanel()
    {
        QFETCH(QString, settings);
        QFETCH(QStringList, expected);
        // The row's settings are pasted into the QML source, so they have to be valid property
        // settings separated by semicolons. The panel sits in a bare item whose state shows what a
        // button did.
        QScopedPointer<QQuickItem> hosted(hostData(
            "import QtQuick 2.12\nimport \"Components\"\n"
            "Item { id: screen; width: 1280; height: 640; y: 80\n"
            "  AutoCleanStateMachineUI { objectName: \"hostedSteps\"; " + settings.toUtf8() + " } }"));
        QVERIFY(hosted);
        QQuickItem *steps = child(hosted.data(), "hostedSteps");
        const QStringList names{"leftButton", "centerButton", "rightButton"};
        for (int i = 0; i < 3; ++i) {
            QQuickItem *b = child(steps, names[i]);
            // A button is visible exactly when it has a text; an empty one must be hidden and not
            // just blank.
            QCOMPARE(b->isVisible(), !expected[i].isEmpty());
            QCOMPARE(b->property("label").toString(), expected[i]);
        }
        // None of the rows gives the stacked buttons a text, so they stay hidden throughout.
        for (const char *stacked : {"topButton", "middleButton", "bottomButton"})
            QVERIFY(!child(steps, stacked)->isVisible());
        if (expected[0].isEmpty())
            return;
        QCOMPARE(child(steps, "leftButton")->property("color").value<QColor>().name(), expected[4]);
        QCOMPARE(child(steps, "leftButton")->property("nextState").toString(), expected[3]);

        // A click moves the host; a second press within the second does nothing.
        tapIn(hosted.data(), "leftButton");
        // The press must have an effect at once: the state is compared without a wait, and the
        // lock is checked straight after it while its second is still running.
        QCOMPARE(hosted->property("state").toString(), expected[3]);
        QVERIFY(!child(steps, "rowHorizontalButtons")->isEnabled());
        QCOMPARE(child(steps, "rowHorizontalButtons")->opacity(), 0.25);
        QVERIFY(!child(steps, "colVerticalButtons")->isEnabled());
        // Pressed during the lock. The button is still visible at a quarter of its opacity, so
        // tapIn() finds it and really clicks; the unchanged state shows that the click was not
        // taken.
        tapIn(hosted.data(), "rightButton");
        QCOMPARE(hosted->property("state").toString(), expected[3]);
        QVERIFY(buttonsFree(steps));
        QCOMPARE(child(steps, "rowHorizontalButtons")->opacity(), 1.0);
        // No row gives the centre button a next state, so pressing it empties the host's state. It
        // also shows that the buttons answer again after the lock.
        tapIn(hosted.data(), "centerButton");
        QCOMPARE(hosted->property("state").toString(), QString(""));
    }

    // The error line shows only with showError and a cleaner status: a
    // normal step (status OK) shows no "ERROR:".
    void stepPanelErrorLine()
    {
        QScopedPointer<QQuickItem> hosted(hostData("import QtQuick 2.12\nimport \"Components\"\n"
                                                   "Item { id: screen; width: 1280; height: 640; y: 80\n"
                                                   "  AutoCleanStateMachineUI { objectName: \"hostedSteps\" } }"));
        QVERIFY(hosted);
        QQuickItem *steps = child(hosted.data(), "hostedSteps");
        QQuickItem *line = child(steps, "txtLineRight");
        // showError alone must not bring the line up, as the manager holds no error yet; only the
        // two together do.
        steps->setProperty("showError", true);
        QVERIFY(!line->isVisible());
        QCOMPARE(line->property("text").toString(), QString());
        manager->errorCodeSet(AutoCleanContract_c::ERROR_CODE_INVALID_CLEANER);
        QVERIFY(line->isVisible());
        QCOMPARE(line->property("text").toString(), QString("ERROR:\nINVALID"));
        steps->setProperty("showError", false);
        QVERIFY(!line->isVisible());
        // The manager is shared by the rows, and an error left here would show on later panels.
        manager->errorCodeSet(AutoCleanContract_c::ERROR_CODE_NONE);
    }

    // ---- the tank drawing ----

    void fillLevel_data()
    {
        // Heights are fractions of the drawing's window measured from its bottom: the liquid's
        // surface, then the two sensor lines.
        QTest::addColumn<int>("ml");
        QTest::addColumn<bool>("graphic");
        QTest::addColumn<double>("fill");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("full");
        // Levels 420 and 1420 ml, maximum 1680 ml; the shape's points
        // (500, 0.422), (1000, 0.690), (1500, 0.882).
        QTest::newRow("250 graphic") << 250 << true << 0.211 << 0.3545 << 0.8513;
        // 1000 ml is itself a point of the shape. The lines are interpolated: 420 ml gives 0.422 x
        // 420 / 500 = 0.3545, and 1420 ml gives 0.690 + 0.192 x 420 / 500 = 0.8513.
        QTest::newRow("1000 graphic") << 1000 << true << 0.690 << 0.3545 << 0.8513;
        // Beyond the last point the shape goes on to 1.0 at the maximum: 0.882 + 0.118 x 90 / 180
        // = 0.941.
        QTest::newRow("1590 graphic") << 1590 << true << 0.941 << 0.3545 << 0.8513;
        // The linear drawing is scaled to the full level, not to the maximum: 250 / 1420 = 0.1761
        // and 420 / 1420 = 0.2958, with the full line at the very top.
        QTest::newRow("250 linear") << 250 << false << 0.1761 << 0.2958 << 1.0;
        QTest::newRow("1000 linear") << 1000 << false << 0.7042 << 0.2958 << 1.0;
        // 1590 / 1420 would be more than 1, so the liquid is held at the top of the window.
        QTest::newRow("1590 linear (above full)") << 1590 << false << 1.0 << 0.2958 << 1.0;
    }
    void fillLevel()
    {
        QFETCH(int, ml);
        QFETCH(bool, graphic);
        QFETCH(double, fill);
        QFETCH(double, low);
        QFETCH(double, full);
        setVolume(ml);
        QScopedPointer<QQuickItem> hosted(hostData(QByteArray("import QtQuick 2.12\nimport \"Components\"\n"
                                                              "AutoCleanFillLevel { x: 400; y: 150; width: 300; height: 400; boolGraphicMode: ")
                                                   + (graphic ? "true" : "false") + " }"));
        QVERIFY(hosted);
        QQuickItem *window = child(hosted.data(), "tankWindow");
        QQuickItem *liquid = child(hosted.data(), "tankLiquid");
        // The tolerance is half a percent of the window's height, enough for rounding to pixels.
        // The graphic and the linear values of one volume differ by more than that, so a drawing
        // in the wrong mode fails.
        QVERIFY(qAbs(liquid->height() / window->height() - fill) < 0.005);
        // Turns a line's position into the same measure as the data: y grows downwards, so the
        // distance from the window's top is taken from 1. In a window 400 high, a centre 258 below
        // the top gives 1 - 258 / 400 = 0.355. The line's y is used as a coordinate of the hosted
        // item, so the line has to be placed directly in it.
        const auto lineAt = [&](const QString &name) {
            QQuickItem *line = child(hosted.data(), name);
            const double centre = line->y() + line->height() / 2 - window->mapToItem(hosted.data(), QPointF(0, 0)).y();
            return 1.0 - centre / window->height();
        };
        QVERIFY2(qAbs(lineAt("lowLine") - low) < 0.005, qPrintable(QString::number(lineAt("lowLine"))));
        QVERIFY2(qAbs(lineAt("fullLine") - full) < 0.005, qPrintable(QString::number(lineAt("fullLine"))));
        QVERIFY(child(hosted.data(), "lowLine")->isVisible());
        render(QString("filllevel_%1_%2").arg(ml).arg(graphic ? "graphic" : "linear"));
        // Liquid pixels in the window, none above the fill.
        const QImage image = view->grabWindow();
        // Three pixels above the liquid's lower edge, in the middle, so the point lies in the
        // liquid even at the lowest volume tested. Scene coordinates are used as picture
        // coordinates, with no scaling between them.
        const QPointF bottom = liquid->mapToScene(QPointF(liquid->width() / 2, liquid->height() - 3));
        QCOMPARE(image.pixelColor(bottom.toPoint()).name(), QString("#3399ff"));
        // The estimate belongs to the shared manager and decides the amount a later refill asks
        // for, so it goes back to zero.
        setVolume(0);
    }

    // ---- the cleaner container ----

    // Every status view in each language: its texts, rendered.
    void containerStatusViews_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("texts");
        // The texts that have to be seen in English, with their exact wording. A view may show
        // more than is listed. The 24 views in three languages make 72 rows.
        const QList<QPair<QString, QStringList>> en = {
            {"STATUS_START", {"Initializing..."}},
            {"STATUS_SENSOR_PRE_RINSE", {"Pre-Rinsing in Progress...", "Pre-Rinsing..."}},
            {"STATUS_PICKUP_TUBE_WAIT_INSERT", {"Open lower door and remove the pickup tube from the inside of the door.", "Next", "Cancel"}},
            {"STATUS_PRIME", {"In Progress...", "Cleaner Level", "Pause"}},
            {"STATUS_REFILL", {"In Progress...", "Cleaner Level"}},
            {"STATUS_DRAIN", {"In Progress...", "Cleaner Level"}},
            {"STATUS_RECLAIM", {"Reclaiming Cleaner in Progress", "Reclaiming Cleaner..."}},
            {"STATUS_SENSOR_RINSE", {"Rinsing in Progress...", "Rinsing..."}},
            {"STATUS_FINISH_RINSE", {"Rinsing in Progress...", "Rinsing..."}},
            {"STATUS_PICKUP_TUBE_WAIT_REMOVE", {"Open lower door, wipe off the pickup tube and replace it in the inside of the door.",
                                                "Close the door when finished and press Next."}},
            {"STATUS_CLEANUP", {"Clean Up in Progress...", "Cleaning Up..."}},
            {"STATUS_EXIT", {"Finishing..."}},
            {"STATUS_STOP", {"Process has been stopped.", "Press Continue to continue or press Cancel to exit", "Continue", "Cancel"}},
            {"STATUS_PAUSE_DOOR", {"Close door to continue or press Cancel"}},
            {"STATUS_ABORT_WAIT_DOOR", {"Close door to continue or press Cancel"}},
            {"STATUS_PAUSE_DRIP_TRAY", {"Install drip tray to continue or press Cancel"}},
            {"STATUS_ABORT_WAIT_DRIP_TRAY", {"Install drip tray to continue or press Cancel"}},
            {"STATUS_PAUSE_NO_CLEANER_CLEANUP", {"Cleaning up..."}},
            {"STATUS_PAUSE_INVALID_CLEANER_CLEANUP", {"Cleaning up..."}},
            {"STATUS_PAUSE_NO_CLEANER_PROMPT_WAIT", {"The refill bottle is empty.", "Press Next to continue or press Done to exit.", "Done"}},
            {"STATUS_PAUSE_INVALID_CLEANER_PROMPT_WAIT",
             {"Incorrect cleaner detected.  Insert pickup tube into the correct cleaner container.",
              "Press Next to continue or press Cancel to exit"}},
            {"STATUS_ONBOARD_INVALID", {"Invalid cleaner detected in internal cleaner container.  It must be drained.", "Press Cancel to exit"}},
            {"STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR", {"System Error!"}},
            {"STATUS_ERROR", {"Error!", "Press Cancel to exit."}},
        };
        // One text of each view in the other languages.
        const QMap<QString, QPair<QString, QString>> other = {
            {"STATUS_START", {"Inicializando...", "Initialisation..."}},
            {"STATUS_SENSOR_PRE_RINSE", {"Preenjuague en curso...", "Prérinçage en cours..."}},
            {"STATUS_PICKUP_TUBE_WAIT_INSERT", {"Siguiente", "Suivant"}},
            {"STATUS_PRIME", {"En curso...", "En cours..."}},
            {"STATUS_REFILL", {"Nivel de limpiador", "Niveau de nettoyant"}},
            {"STATUS_DRAIN", {"Pausa", "Pause"}},
            {"STATUS_RECLAIM", {"Recuperando limpiador...", "Récupération du nettoyant..."}},
            {"STATUS_SENSOR_RINSE", {"Enjuagando...", "Rinçage..."}},
            {"STATUS_FINISH_RINSE", {"Enjuague en curso...", "Rinçage en cours..."}},
            {"STATUS_PICKUP_TUBE_WAIT_REMOVE", {"Cierre la puerta al terminar y pulse Siguiente.", "Fermez la porte une fois terminé et appuyez sur Suivant."}},
            {"STATUS_CLEANUP", {"Limpieza en curso...", "Nettoyage en cours..."}},
            {"STATUS_EXIT", {"Finalizando...", "Finalisation..."}},
            {"STATUS_STOP", {"El proceso se ha detenido.", "Le processus a été arrêté."}},
            {"STATUS_PAUSE_DOOR", {"Cierre la puerta para continuar o pulse Cancelar", "Fermez la porte pour continuer ou appuyez sur Annuler"}},
            {"STATUS_ABORT_WAIT_DOOR", {"Cancelar", "Annuler"}},
            {"STATUS_PAUSE_DRIP_TRAY", {"Instale la bandeja de goteo para continuar o pulse Cancelar",
                                        "Installez le bac d'égouttage pour continuer ou appuyez sur Annuler"}},
            {"STATUS_ABORT_WAIT_DRIP_TRAY", {"Cancelar", "Annuler"}},
            {"STATUS_PAUSE_NO_CLEANER_CLEANUP", {"Limpiando...", "Nettoyage..."}},
            {"STATUS_PAUSE_INVALID_CLEANER_CLEANUP", {"Limpiando...", "Nettoyage..."}},
            {"STATUS_PAUSE_NO_CLEANER_PROMPT_WAIT", {"La botella de recarga está vacía.", "La bouteille de recharge est vide."}},
            {"STATUS_PAUSE_INVALID_CLEANER_PROMPT_WAIT", {"Pulse Siguiente para continuar o pulse Cancelar para salir",
                                                          "Appuyez sur Suivant pour continuer ou sur Annuler pour quitter"}},
            {"STATUS_ONBOARD_INVALID", {"Pulse Cancelar para salir", "Appuyez sur Annuler pour quitter"}},
            {"STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR", {"¡Error del sistema!", "Erreur du système!"}},
            {"STATUS_ERROR", {"¡Error!", "Erreur!"}},
        };
        // The English rows look for every listed text, the others for one. A view added to the
        // English list needs its pair in the other map: a missing key gives an empty text, not a
        // skipped check.
        for (const char *locale : kLanguages) {
            for (const auto &row : en) {
                QStringList texts = row.second;
                if (QString(locale) == "es_US")
                    texts = QStringList(other.value(row.first).first);
                else if (QString(locale) == "fr_CA")
                    texts = QStringList(other.value(row.first).second);
                QTest::newRow(qPrintable(QString("%1 %2").arg(locale, row.first))) << locale << row.first << texts;
            }
        }
    }
    void containerStatusViews()
    {
        QFETCH(QString, locale);
        QFETCH(QString, status);
        QFETCH(QStringList, texts);
        language(locale);
        QScopedPointer<QQuickItem> page(host("uiCareAndCleaning_Refill.qml"));
        QVERIFY(page);
        QQuickItem *container = child(page.data(), "refillContainer");
        // The state is set by hand and no procedure runs, so every view can be reached, also those
        // that need a fault of the machine.
        container->setProperty("state", status);
        const QStringList seen = visibleTexts(page.data());
        // Whole texts are compared, not parts of them. On a miss the message lists all that was
        // seen, which tells a wrong view from a wrong wording.
        for (const QString &t : texts)
            QVERIFY2(seen.contains(t), qPrintable(t + " not in " + seen.join(" | ")));
        QVERIFY2(RootWindowFixture::unfitTexts(view).isEmpty(), qPrintable(RootWindowFixture::unfitTexts(view).join('\n')));
        // Comes after the checks, so a row that fails one of them leaves no picture.
        render("status_" + locale + "_" + status);
    }

    // While a procedure runs, the turning swirl and the centred text lie
    // apart, the text drawn straight on the panel (no box of its own).
    void busySwirlClearOfText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("centred");
        QTest::newRow("en_US rinse") << "en_US" << "STATUS_SENSOR_RINSE" << "Rinsing...";
        QTest::newRow("es_US rinse") << "es_US" << "STATUS_FINISH_RINSE" << "Enjuagando...";
        QTest::newRow("fr_CA rinse") << "fr_CA" << "STATUS_SENSOR_RINSE" << QString::fromUtf8("Rinçage...");
        QTest::newRow("en_US start") << "en_US" << "STATUS_START" << "Initializing...";
        QTest::newRow("es_US reclaim") << "es_US" << "STATUS_RECLAIM" << "Recuperando limpiador...";
        QTest::newRow("fr_CA cleanup") << "fr_CA" << "STATUS_CLEANUP" << "Nettoyage...";
    }
    void busySwirlClearOfText()
    {
        QFETCH(QString, locale);
        QFETCH(QString, status);
        QFETCH(QString, centred);
        language(locale);
        QScopedPointer<QQuickItem> page(host("uiCareAndCleaning_Refill.qml"));
        QVERIFY(page);
        child(page.data(), "refillContainer")->setProperty("state", status);
        // Both have to be visible in this state: an item that is there but hidden gives null and
        // fails the row, instead of passing as being clear of the other.
        QQuickItem *swirl = findVisible(page.data(), "busySwirl");
        QQuickItem *text = findVisible(page.data(), "txtCentered");
        QVERIFY(swirl && text);
        QCOMPARE(text->property("text").toString(), centred);
        render("busy_" + locale + "_" + status);
        // The swirl is round: its circle, whatever its turn.
        const QPointF centre = swirl->mapToScene(QPointF(swirl->width() / 2, swirl->height() / 2));
        // The painted size is what is really drawn inside the item, which may be smaller than the
        // item. The smaller side gives the circle.
        const qreal radius = qMin(swirl->property("paintedWidth").toReal(), swirl->property("paintedHeight").toReal()) / 2;
        // Without a lower limit a picture that failed to load would have a radius near zero, and
        // the distance check below would pass without showing anything.
        QVERIFY(radius >= 30);
        const qreal cw = text->property("contentWidth").toReal();
        const qreal ch = text->property("contentHeight").toReal();
        // The item can be larger than its text, so the box is worked out from the drawn content:
        // at the top when aligned there, otherwise taken as centred. Across, it is taken as
        // centred in either case.
        const qreal top = text->property("verticalAlignment").toInt() == Qt::AlignTop ? 0 : (text->height() - ch) / 2;
        const QRectF box = text->mapRectToScene(QRectF((text->width() - cw) / 2, top, cw, ch));
        // The distance from the circle's centre to the nearest point of the box; a direction in
        // which the centre lies within the box counts as zero. A centre at (100, 100) and a box
        // from x 160 to 300 and y 90 to 110 give dx 60 and dy 0, so a radius of 40 is clear and
        // one of 60 is not.
        const qreal dx = qMax(qMax(box.left() - centre.x(), centre.x() - box.right()), 0.0);
        const qreal dy = qMax(qMax(box.top() - centre.y(), centre.y() - box.bottom()), 0.0);
        QVERIFY2(std::hypot(dx, dy) > radius, qPrintable(QString("swirl at %1,%2 r %3, text %4,%5 %6x%7")
                 .arg(centre.x()).arg(centre.y()).arg(radius).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        // The corner of the text's box shows the panel, as beside it.
        const QImage shot = view->grabWindow().scaled(1280, 800);
        // Two pixels inside the box against eighteen pixels to its left: a background of the
        // text's own would make the colours differ. The grab is scaled to 1280 x 800 so that scene
        // coordinates can be used on it.
        const QPoint corner = (box.topLeft() + QPointF(2, 2)).toPoint();
        QCOMPARE(shot.pixelColor(corner).name(), shot.pixelColor(corner - QPoint(20, 0)).name());
        QVERIFY2(RootWindowFixture::unfitTexts(view).isEmpty(), qPrintable(RootWindowFixture::unfitTexts(view).join('\n')));
    }

    // A refill by touch on the care screen's refill page: Start, Next at the
    // pickup tube, the refill's start, Pause (the unit's stop), Continue
    // (the sequencer resumes) and Cancel (it aborts), back to the start view.
    void refillByTouch()
    {
        // An empty estimate fixes the amount the refill asks for, and the frame check below
        // depends on it.
        setVolume(0);
        // Held by QPointer because the page belongs to the screen, not to this row: if the screen
        // is rebuilt, the pointer becomes null instead of dangling.
        QPointer<QQuickItem> page(careTab("Refill"));
        QVERIFY(page);
        QQuickItem *container = child(page.data(), "refillContainer");
        QTRY_COMPARE(container->property("state").toString(), QString("REFILL_SELECTED"));
        QStringList seen = visibleTexts(page.data());
        QVERIFY(seen.contains("Refill Cleaner Container"));
        QVERIFY(seen.contains("Have cleaner available and press Start to begin."));
        frames.clear();
        // Throws away what was logged so far, so the later searches see this run only.
        LogCapture::take();

        tapIn(page.data(), "leftButton"); // Start
        QVERIFY(tickUntil([&] { return container->property("state").toString() == "STATUS_PICKUP_TUBE_WAIT_INSERT"; }, 100));
        QCOMPARE(manager->property("stateMachineName").toString(), QString("Above Counter Refill(w/ Rinse)"));
        QVERIFY(buttonsFree(page.data()));
        tapIn(page.data(), "leftButton"); // Next
        // Does nothing unless DBG is set in the environment. Then it prints the sequencer's state
        // over five ticks, half a second of machine time.
        for (int i = 0; i < 5 && qEnvironmentVariableIsSet("DBG"); ++i) {
            qInfo() << "after next" << QMetaEnum::fromType<AutoCleanContract_c::enum_State>().valueToKey(int(manager->stateGet()));
            tick();
        }
        // The limit is wide because the pre-rinses come between the Next press and the refill's
        // frame. The amount is sent in tenths of a millilitre, high byte first: 15960 is 3E 58 in
        // hexadecimal.
        QVERIFY(tickUntil([&] { return framesWith("7564 02"); }, 1500));
        // The tank's room less 5 %: (1680 - 0) x 0.95 = 1596 ml, in tenths.
        QVERIFY2(frames.contains("7564 02 3E 58"), qPrintable(frames.join(" | ")));
        QVERIFY(tickUntil([&] { return container->property("state").toString() == "STATUS_REFILL"; }, 20));
        QVERIFY(findVisible(page.data(), "stepFillLevel"));

        QVERIFY(buttonsFree(page.data()));
        // Cleared so that the stop looked for next is the one this press causes.
        frames.clear();
        tapIn(page.data(), "leftButton"); // Pause
        // The stop has to reach the wire, not just the screen. Two seconds of machine time are
        // allowed, and the view follows.
        QVERIFY(tickUntil([&] { return frames.contains("7565 FF"); }, 20));
        QVERIFY(tickUntil([&] { return container->property("state").toString() == "STATUS_STOP"; }, 20));
        QVERIFY(visibleTexts(page.data()).contains("Process has been stopped."));

        QVERIFY(buttonsFree(page.data()));
        frames.clear();
        tapIn(page.data(), "leftButton"); // Continue
        QVERIFY(tickUntil([&] { return container->property("state").toString() == "STATUS_REFILL"; }, 400));
        // take() also empties the log, so the search for the abort further down can't be met by an
        // older entry.
        QVERIFY(!CleanLog::with(LogCapture::take(), "resume pressed").isEmpty());

        QVERIFY(buttonsFree(page.data()));
        tapIn(page.data(), "leftButton"); // Pause
        QVERIFY(tickUntil([&] { return container->property("state").toString() == "STATUS_STOP"; }, 20));
        QVERIFY(buttonsFree(page.data()));
        tapIn(page.data(), "rightButton"); // Cancel
        // Looked for without a tick in between: the abort has to be issued by the press itself.
        // Only reaching idle takes machine time.
        QVERIFY(!CleanLog::with(LogCapture::take(), "abort issued").isEmpty());
        QVERIFY(runToIdle());
        doneAfterCancel(page.data(), container);
    }

    // The finished view after a failed or a cancelled run says so (and
    // why), in the three languages; after a good one the tank's level.
    void finishedViews_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("run");
        QTest::addColumn<QStringList>("texts");
        const QMap<QString, QStringList> texts = {
            {"en_US failed", {"The procedure did not finish.\nThe machine did not respond: the water or the piston did not start.", "Done"}},
            {"en_US cancelled", {"Cancelled: the procedure did not finish.", "Done"}},
            {"es_US failed", {"El procedimiento no terminó.\nLa máquina no respondió: el agua o el pistón no arrancó."}},
            {"es_US cancelled", {"Cancelado: el procedimiento no terminó."}},
            {"fr_CA failed", {"La procédure n'est pas terminée.\nLa machine n'a pas répondu : l'eau ou le piston n'a pas démarré."}},
            {"fr_CA cancelled", {"Annulé : la procédure n'est pas terminée."}},
        };
        for (const char *locale : kLanguages) {
            for (const char *run : {"failed", "cancelled"}) {
                // The key has to match the map's exactly, with one space between locale and run. A
                // key that is not found gives an empty list, and the row would look for no text at
                // all.
                const QString key = QString("%1 %2").arg(locale, run);
                QTest::newRow(qPrintable(key)) << locale << run << texts.value(key);
            }
        }
    }
    void finishedViews()
    {
        QFETCH(QString, locale);
        QFETCH(QString, run);
        QFETCH(QStringList, texts);
        language(locale);
        // A run that gave up: its error code and the failed end.
        manager->errorCodeSet(AutoCleanContract_c::ERROR_CODE_NO_RESPONSE);
        // Put into the shared manager before the page is made, so the page finds the failed end
        // from the start.
        manager->slot_StateExitSuccess(false);
        QScopedPointer<QQuickItem> page(host("uiCareAndCleaning_Refill.qml"));
        QVERIFY(page);
        QQuickItem *container = child(page.data(), "refillContainer");
        // A cancelled row leaves this flag true although the manager holds a failure and its error
        // code. The cancel flag alone has to choose the text, and the reason is not expected with
        // it. The flags are set before the state so that the view opens with them in place.
        container->setProperty("lastRunSucceeded", run != "failed");
        container->setProperty("runCancelled", run == "cancelled");
        container->setProperty("state", "FINISHED");
        const QStringList seen = visibleTexts(page.data());
        for (const QString &t : texts)
            QVERIFY2(seen.contains(t), qPrintable(t + " not in " + seen.join(" | ")));
        QVERIFY(!seen.contains("Liquid Cleaner Container Not Full!"));
        QVERIFY2(RootWindowFixture::unfitTexts(view).isEmpty(), qPrintable(RootWindowFixture::unfitTexts(view).join('\n')));
        render("finished_" + locale + "_" + run);
        // Both are put back on the shared manager; otherwise later rows would start with a failed
        // last run and its error.
        manager->errorCodeSet(AutoCleanContract_c::ERROR_CODE_NONE);
        manager->slot_StateExitSuccess(true);
    }

    // Cancel while the piston is latched in the refill's chamber rinse: the
    // procedure aborts, the piston is sent home, the finished view says the
    // run was cancelled.
    void cancelHomesThePiston()
    {
        setVolume(0);
        QPointer<QQuickItem> page(careTab("Refill"));
        QVERIFY(page);
        QQuickItem *container = child(page.data(), "refillContainer");
        QTRY_COMPARE(container->property("state").toString(), QString("REFILL_SELECTED"));
        tapIn(page.data(), "leftButton"); // Start
        QVERIFY(tickUntil([&] { return container->property("state").toString() == "STATUS_PICKUP_TUBE_WAIT_INSERT"; }, 100));
        QVERIFY(buttonsFree(page.data()));
        tapIn(page.data(), "leftButton"); // Next
        // The rinse latches the piston early in the procedure. Waiting for the reported status and
        // not for a number of ticks makes sure that the pause falls in that moment.
        QVERIFY(tickUntil([&] { return ControlBoard.pistonStatusGet() == ControlBoard_c::PISTON_STATUS_LATCHED; }, 300));
        QVERIFY(buttonsFree(page.data()));
        tapIn(page.data(), "leftButton"); // Pause
        QVERIFY(tickUntil([&] { return container->property("state").toString() == "STATUS_STOP"; }, 20));
        // The pause must leave the piston where it is. This makes the homing seen below the work
        // of the cancel and not of the pause.
        QCOMPARE(int(ControlBoard.pistonStatusGet()), int(ControlBoard_c::PISTON_STATUS_LATCHED));
        QVERIFY(buttonsFree(page.data()));
        tapIn(page.data(), "rightButton"); // Cancel
        QVERIFY(runToIdle());
        // Idle may come before the piston has arrived, so it gets up to 40 more ticks, four
        // seconds of machine time, to report home.
        QVERIFY(tickUntil([&] { return ControlBoard.pistonStatusGet() == ControlBoard_c::PISTON_STATUS_HOME; }, 40));
        doneAfterCancel(page.data(), container);
    }

    // Refill chosen while the tank is full: the warning, no Start.
    void refillWhileFull()
    {
        // 1500 ml is above the full level of 1420, so the simulator's full sensor is covered. The
        // manager learns of it over the link, which is why the wait makes round trips; no machine
        // time has to pass.
        board.sim.setCleanInPlaceTank(1500);
        QVERIFY(CipBoard::waitUntil([this] { board.roundTrip(); return manager->onboardTankFullGet(); }));
        QQuickItem *page = careTab("Refill");
        QVERIFY(page);
        QTRY_VERIFY(visibleTexts(page).contains("Liquid Cleaner Container Full"));
        const QStringList seen = visibleTexts(page);
        QVERIFY2(seen.contains("Liquid Cleaner Container Full"), qPrintable(seen.join(" | ")));
        // This absence is checked after the warning has been waited for: on a page still being
        // built, the button could be missing for the wrong reason.
        QVERIFY(!seen.contains("Start"));
        // A good state: the tank's level, no warning sign.
        QVERIFY(shown("stepFillLevel"));
        QVERIFY(!shown("imgInstructions"));
        leaveCare();
        // Emptied again and waited for, because a manager that still takes the tank as full would
        // refuse the next refill row its start.
        board.sim.setCleanInPlaceTank(0);
        QVERIFY(CipBoard::waitUntil([this] { board.roundTrip(); return !manager->onboardTankFullGet(); }));
    }

    // The covers, in their order: board lost, then the piston motor's
    // communication failure, then the open door.
    void containerCovers()
    {
        QQuickItem *page = careTab("Drain");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("uiCareAndCleaning_Drain"));
        QQuickItem *cover = child(page, "liquidCleanerCover");
        const auto coverText = [&] { return child(page, "liquidCleanerCoverText")->property("text").toString(); };
        QVERIFY(!cover->isVisible());
        // The faults are added from the weakest to the strongest and none is taken away in
        // between, so each new text proves that it wins over those below. They are then cleared in
        // the opposite order, and each older text has to come back, which shows that the fault was
        // covered and not forgotten.
        board.send({BoardSimulator::doorStatus(0, 1)});
        QTRY_VERIFY(cover->isVisible());
        QCOMPARE(coverText(), QString("Door Open - Close to continue"));
        board.send({BoardSimulator::machineError(int(ControlBoard_c::DSPLNK_SUBSYS_PISTON), int(ControlBoard_c::DSPLNK_MACHINE_ERROR_PISTON_COMM_FAIL))});
        QTRY_COMPARE(coverText(), QString("Piston Motor Communication Failure"));
        board.lose();
        QTRY_COMPARE(coverText(), QString("IO CONTROL BOARD COMMUNICATION ERROR"));
        render("covers_board_lost");
        board.connect();
        QTRY_COMPARE(coverText(), QString("Piston Motor Communication Failure"));
        board.send({BoardSimulator::machineError(int(ControlBoard_c::DSPLNK_SUBSYS_PISTON), 0)});
        QTRY_COMPARE(coverText(), QString("Door Open - Close to continue"));
        board.send({BoardSimulator::doorStatus(0, 2)});
        QTRY_VERIFY(!cover->isVisible());
        // Puts the whole machine back to ready, as the link was lost and several reports were
        // changed on the way.
        board.send(Board::readyMachine());
        leaveCare();
    }

    // The refill page over missing communication: "Unable to Perform Refill:".
    void refillCommunicationCover()
    {
        QQuickItem *page = careTab("Refill");
        QVERIFY(page);
        QQuickItem *cover = child(page, "refillCommCover");
        QVERIFY(!cover->isVisible());
        // Losing the link is noticed after a delay, so the cover gets up to three seconds to
        // appear and as long to go again.
        board.lose();
        QTRY_VERIFY_WITH_TIMEOUT(cover->isVisible(), 3000);
        const QStringList seen = visibleTexts(page);
        QVERIFY(seen.contains("Unable to Perform Refill:"));
        QVERIFY(seen.contains("No Communication with I/O Circuit Board"));
        board.connect();
        QTRY_VERIFY_WITH_TIMEOUT(!cover->isVisible(), 3000);
        board.send(Board::readyMachine());
        leaveCare();
    }

    // ---- the service screen ----

    void openServiceTab(const QString &tab)
    {
        // A second call from the same screen only changes the tab. The tab is given by its shown
        // name, so it has to be in the present language. It takes a parameter and so is not run as
        // a test, though it stands among the slots.
        if (ViewManager.currentScreenId() != "UI_SETUP_SERVICE_SCREEN") {
            openSetupMenu();
            tap("bDiagnostics");
            QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_SERVICE_SCREEN"));
            QTRY_VERIFY(screen() && screen()->objectName() == "uiService_Main");
            QTest::qWait(100);
        }
        QVariant names;
        // The names are asked of the screen because the touch areas are numbered by position, and
        // which tabs are offered can differ. A name that is not there fails here with the list of
        // those that are.
        QVERIFY(QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, names)));
        const int index = names.toStringList().indexOf(tab);
        QVERIFY2(index >= 0, qPrintable(tab + " not in " + names.toStringList().join(" | ")));
        tap("serviceTab_" + QString::number(index));
    }

    // Each operation's frames, the refill by access level, the drain only after "Yes".
    void serviceOperations_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("starts"); // the 7564 frames in order
        QTest::newRow("PRIME") << "bPrime" << int(Password_c::TECHNICIAN) << QStringList{"7564 01 00 00"};
        // 30 ml in tenths is 300, or 01 2C in hexadecimal.
        QTest::newRow("DOSE 30") << "bDose" << int(Password_c::TECHNICIAN) << QStringList{"7564 03 01 2C"};
        // The same button runs different procedures: at the technician level two other operations
        // come before the refill itself, at engineering the refill is sent alone.
        QTest::newRow("REFILL technician") << "bRefill" << int(Password_c::TECHNICIAN)
                                           << QStringList{"7564 04 00 00", "7564 01 00 00", "7564 02 FF FF"};
        QTest::newRow("REFILL engineering") << "bRefill" << int(Password_c::ENGINEERING) << QStringList{"7564 02 FF FF"};
        QTest::newRow("DRAIN") << "bDrain" << int(Password_c::TECHNICIAN) << QStringList{"7564 07 FF F0"};
    }
    void serviceOperations()
    {
        QFETCH(QString, button);
        QFETCH(int, level);
        QFETCH(QStringList, starts);
        Password.setAccessLevel(Password_c::enum_accessLevel(level));
        openServiceTab("Auto Clean");
        QVERIFY(shown("uiService_AutoClean"));
        QCOMPARE(item("roOperation")->property("text").toString(), QString("None"));
        frames.clear();
        tap(button);
        if (button == "bDrain") {
            QVERIFY(shown("dialogOkButton"));
            QVERIFY(visibleTexts(view->contentItem()).contains("LIQUID CLEANER DRAIN"));
            // Half a second of machine time with the question still open: nothing may start and no
            // 7564 frame may go out before it is answered. The condition stays false, so the ticks
            // are used up.
            QVERIFY(tickUntil([] { return false; }, 5) == false);
            QVERIFY(idle());
            QVERIFY(!framesWith("7564"));
            tap("dialogOkButton");
        }
        // Checked before any tick: the press has to start the procedure at once, or the wait for
        // idle below would be met by the state before it.
        QVERIFY(!idle());
        QVERIFY(tickUntil([this] { return idle(); }, 1500));
        QStringList sent;
        // Compared as a whole list, so an extra start, a missing one or a changed order fails. The
        // stop and valve frames are left out because the data names starts only.
        for (const QString &f : frames)
            if (f.startsWith("7564"))
                sent << f;
        QCOMPARE(sent, starts);
    }

    // How the last procedure ended stays on the tab until the next start:
    // a chamber rinse refused with the drip tray out says why (and the text
    // fits in each language); the next start clears it; a good end leaves
    // it empty.
    void serviceOutcome()
    {
        Password.setAccessLevel(Password_c::TECHNICIAN);
        openServiceTab("Auto Clean");
        QCOMPARE(item("roError")->property("text").toString(), QString());
        // A failed check leaves the next test the tray in and English.
        const auto restore = qScopeGuard([this] {
            // Runs however the function is left. The wait makes sure the tray's report has arrived
            // before the next row begins.
            board.send({BoardSimulator::digitalInput(ControlBoard_c::INPUT_DIGITAL_DRIP_TRAY_SWITCH, ControlBoard_c::INPUT_DIGITAL_CLOSED)});
            RootWindowFixture::setLanguage(view, "en_US");
            (void)QTest::qWaitFor([] { return ControlBoard.isDripTrayInstalled(); }, 3000);
        });
        board.send({BoardSimulator::digitalInput(ControlBoard_c::INPUT_DIGITAL_DRIP_TRAY_SWITCH, ControlBoard_c::INPUT_DIGITAL_OPEN)});
        QTRY_VERIFY(ControlBoard.isDripTrayRemoved());
        tap("bChamberRinse");
        // A refused rinse has to give up soon: 50 ticks are five seconds of machine time.
        QVERIFY(tickUntil([this] { return idle(); }, 50));
        QTRY_COMPARE(item("roError")->property("text").toString(),
                     QString("Interrupted: close the door and install the drip tray, then try again."));
        QVERIFY2(RootWindowFixture::unfitTexts(view).isEmpty(), qPrintable(RootWindowFixture::unfitTexts(view).join('\n')));
        render("service_autoclean_refused");
        for (const char *locale : {"fr_CA", "es_US"}) {
            language(locale);
            openSetupMenu();
            tap("bDiagnostics");
            QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_SERVICE_SCREEN"));
            // By number and not by name, since the name changes with the language.
            // pagesInLanguages() checks that this tab stands at position 4.
            tap("serviceTab_4");
            QVERIFY(item("uiService_AutoClean"));
            // The screens were rebuilt by the change of language, so a text still shown here means
            // that the outcome is not kept in the page. The wording is checked in English only.
            QVERIFY(!item("roError")->property("text").toString().isEmpty());
            QVERIFY2(RootWindowFixture::unfitTexts(view).isEmpty(), qPrintable(RootWindowFixture::unfitTexts(view).join('\n')));
        }
        language("en_US");
        openServiceTab("Auto Clean");
        board.send({BoardSimulator::digitalInput(ControlBoard_c::INPUT_DIGITAL_DRIP_TRAY_SWITCH, ControlBoard_c::INPUT_DIGITAL_CLOSED)});
        QTRY_VERIFY(ControlBoard.isDripTrayInstalled());
        tap("bPrime");
        QVERIFY(!idle());
        // Has to be empty while the new procedure still runs; the check after its end would not
        // show that the start cleared it.
        QTRY_COMPARE(item("roError")->property("text").toString(), QString());
        QVERIFY(tickUntil([this] { return idle(); }, 1500));
        QVERIFY(manager->exitSuccessStatusGet());
        QCOMPARE(item("roError")->property("text").toString(), QString());
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
    }

    // The read-outs follow the simulator.
    void serviceReadouts()
    {
        Password.setAccessLevel(Password_c::TECHNICIAN);
        openServiceTab("Auto Clean");
        render("service_autoclean_readouts");
        board.send({BoardSimulator::pistonStatus(4)});
        QTRY_COMPARE(item("roPistonStatus")->property("text").toString(), QString("Latched"));
        // A status byte the board does not define is ignored: the last one stays.
        board.send({BoardSimulator::pistonStatus(9)});
        // A change that must not happen can't be waited for. This gives the report time to arrive
        // and be shown before the old text is checked.
        QTest::qWait(200);
        QCOMPARE(item("roPistonStatus")->property("text").toString(), QString("Latched"));
        board.send({BoardSimulator::pistonStatus(1)});
        QTRY_COMPARE(item("roPistonStatus")->property("text").toString(), QString("Home"));
        setVolume(500);
        QTRY_COMPARE(item("roTankVolume")->property("text").toString(), QString("500 ml"));
        // A change of units rebuilds the screens: the tab is opened again.
        Locale.setMeasurementUnits(Locale_c::US);
        // Lets the rebuilt screens settle; the items found before the change are gone, so each one
        // is looked up anew by name.
        QTest::qWait(200);
        openServiceTab("Auto Clean");
        // 500 ml x 0.033814 = 16.9 oz.
        QTRY_COMPARE(item("roTankVolume")->property("text").toString(), QString("16.9 oz"));
        Locale.setMeasurementUnits(Locale_c::Metric);
        QTest::qWait(200);
        openServiceTab("Auto Clean");
        QTRY_COMPARE(item("roTankVolume")->property("text").toString(), QString("500 ml"));
        // The sensors follow the simulator's liquid, not the 500 ml estimate set above. 1500 is
        // above both levels, 600 lies between 420 and 1420 and so covers the low one only, and 0
        // uncovers both.
        board.sim.setCleanInPlaceTank(1500);
        QTRY_COMPARE(item("sensorFull")->property("text").toString(), QString("Covered"));
        board.sim.setCleanInPlaceTank(600);
        QTRY_COMPARE(item("sensorFull")->property("text").toString(), QString("Uncovered"));
        QCOMPARE(item("sensorLow")->property("text").toString(), QString("Covered"));
        board.sim.setCleanInPlaceTank(0);
        QTRY_COMPARE(item("sensorLow")->property("text").toString(), QString("Uncovered"));
        render("service_autoclean");
        setVolume(0);
    }

    // A valve on at the press and off at the release, at a cancelled touch,
    // when hidden, when the tab is left and at the page's destruction.
    void serviceValves_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("release") << "release";
        QTest::newRow("cancelled touch") << "cancel";
        QTest::newRow("hidden") << "hide";
        QTest::newRow("tab left") << "tab";
        QTest::newRow("screen left") << "screen";
    }
    void serviceValves()
    {
        QFETCH(QString, way);
        Password.setAccessLevel(Password_c::TECHNICIAN);
        openServiceTab("Auto Clean");
        QQuickItem *valve = item("valveInject");
        frames.clear();
        const QPoint at = RootWindowFixture::sceneCentre(valve);
        // Press and release are separate events here, because the valve is open only while it is
        // held.
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(tick());
        // Exactly one frame for the press: a valve that repeated its command would fail here. The
        // second byte names the output, the third turns it on with 02 and off with 01.
        QCOMPARE(frames, QStringList{"7506 1A 02"});
        QCOMPARE(item("valveInjectState")->property("text").toString(), QString("ON"));
        if (way == "release") {
            QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at);
        } else if (way == "cancel") {
            // Takes the mouse from the item that holds it, as happens when another item steals a
            // touch. The item is told that the press was cancelled and gets no release.
            QQuickItem *grabber = view->mouseGrabberItem();
            QVERIFY(grabber);
            grabber->ungrabMouse();
        } else if (way == "hide") {
            item("uiService_AutoClean")->setVisible(false);
        } else if (way == "tab") {
            QVERIFY(QMetaObject::invokeMethod(screen(), "selectTab", Q_ARG(QVariant, "Event Log")));
        } else {
            ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        }
        QVERIFY(tick());
        // Each way of ending has to close the valve exactly once and within one tick.
        QCOMPARE(frames, (QStringList{"7506 1A 02", "7506 1A 01"}));
        // In the other ways the button is still down. It is released now so that the next row
        // starts with it up, and this late release must not send a second off frame.
        if (way != "release")
            QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(tick());
        QCOMPARE(frames.size(), 2);
    }

    // The root's idle timer is off on the test page and on again after
    // leaving by Back; at FACTORY the program starts on the service screen.
    void serviceIdleTimerAndBack()
    {
        Password.setAccessLevel(Password_c::TECHNICIAN);
        // On before the screen is opened, so that its being off afterwards is the page's doing.
        // init() has it off as the rows expect, and it is put back to off below.
        root()->setProperty("timerIdleRunning", true);
        openServiceTab("Auto Clean");
        QTRY_VERIFY(!root()->property("timerIdleRunning").toBool());
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QVERIFY(root()->property("timerIdleRunning").toBool());
        root()->setProperty("timerIdleRunning", false);

        Password.setAccessLevel(Password_c::FACTORY);
        QCOMPARE(ViewManager.usualFirstScreen(), QString("UI_SETUP_SERVICE_SCREEN"));
        ViewManager.setCurrentScreen(ViewManager.usualFirstScreen());
        QTRY_VERIFY(shown("uiService_Main"));
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
    }

    // While the Liquid Cleaner tab's procedure runs, the service screen's
    // Back and tabs take no touch; once it has ended they do again.
    void serviceLiquidCleanerBlocksNavigation()
    {
        // An empty estimate lets the refill start. The run is stopped at the pickup tube's prompt,
        // where it waits and the navigation has to stay blocked.
        setVolume(0);
        Password.setAccessLevel(Password_c::TECHNICIAN);
        openServiceTab("Liquid Cleaner");
        QQuickItem *container = item("serviceCleanerContainer");
        QVERIFY(container);
        QTRY_COMPARE(container->property("state").toString(), QString("MENU"));
        tapIn(container, "topButton"); // Refill
        QTRY_COMPARE(container->property("state").toString(), QString("REFILL_SELECTED"));
        QVERIFY(buttonsFree(container));
        tapIn(container, "leftButton"); // Start
        QVERIFY(tickUntil([&] { return container->property("state").toString() == "STATUS_PICKUP_TUBE_WAIT_INSERT"; }, 100));
        // Found whether usable or not and kept for the later check. The screen is not left in
        // between, so the pointer stays good.
        QQuickItem *back = findItem(screen(), "screenBackArrow");
        QVERIFY(back);
        QVERIFY(!back->isEnabled());
        QVERIFY(!findItem(screen(), "serviceTabList")->isEnabled());
        // The enabled flags were checked above; these touches show that nothing else takes them
        // either. The wait gives a wrong change of screen time to happen.
        tap("screenBackArrow");
        tap("serviceTab_0");
        QTest::qWait(200);
        QCOMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_SERVICE_SCREEN"));
        QVERIFY(findVisible(screen(), "serviceCleanerContainer"));
        QVERIFY(buttonsFree(container));
        tapIn(container, "rightButton"); // Cancel
        QVERIFY(runToIdle());
        QTRY_COMPARE(container->property("state").toString(), QString("FINISHED"));
        // The block ends with the procedure, not with the press on Done: Back is already enabled
        // while the finished view is shown.
        QVERIFY(back->isEnabled());
        QVERIFY(buttonsFree(container));
        tapIn(container, "leftButton"); // Done
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
    }

    // ---- the machine-settings page ----

    void settingsTabOffered_data()
    {
        QTest::addColumn<bool>("detected");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("offered");
        QTest::newRow("detected, technician") << true << int(Password_c::TECHNICIAN) << false;
        QTest::newRow("detected, factory") << true << int(Password_c::FACTORY) << false;
        // The only row that offers the tab: it needs the unit detected and the engineering level.
        // The factory level does not give it.
        QTest::newRow("detected, engineering") << true << int(Password_c::ENGINEERING) << true;
        QTest::newRow("not detected, engineering") << false << int(Password_c::ENGINEERING) << false;
    }
    void settingsTabOffered()
    {
        QFETCH(bool, detected);
        QFETCH(int, level);
        QFETCH(bool, offered);
        // The board's answer is given to the manager directly, without the link. init() undoes a
        // false one before the next row.
        manager->slot_AutoCleanDetectResponse(detected);
        Password.setAccessLevel(Password_c::enum_accessLevel(level));
        ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        QVariant names;
        QTRY_VERIFY(screen() && screen()->objectName() == "uiMachineSettingsMain");
        QVERIFY(QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, names)));
        QCOMPARE(names.toStringList().contains("Auto Clean"), offered);
    }

    void openSettingsPage(const QString &tabName = QStringLiteral("Auto Clean"))
    {
        // The level comes first, since the tab is offered at engineering only and would otherwise
        // be missing from the names below.
        Password.setAccessLevel(Password_c::ENGINEERING);
        ViewManager.setCurrentScreen("UI_SETUP_MACHSETTINGS_MAIN_SCREEN");
        QTRY_VERIFY(screen() && screen()->objectName() == "uiMachineSettingsMain");
        QTest::qWait(100);
        QVariant names;
        QVERIFY(QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, names)));
        const int index = names.toStringList().indexOf(tabName);
        QVERIFY2(index >= 0, qPrintable(names.toStringList().join(" | ")));
        // The tab list can be longer than its view, and a tab outside it can't be touched. Mode 2
        // scrolls the tab to the end of the visible part.
        QMetaObject::invokeMethod(item("tabList"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2));
        tap("tab_" + QString::number(index));
        QVERIFY(item("uiMachineSettings_AutoClean"));
    }

    // The limits: a value outside is refused by the pad (Enter does
    // nothing) and the stored one kept.
    void settingsLimits_data()
    {
        // The rows start from the levels 420, 1420 and 1680 ml. Each level is bounded by its
        // neighbours, low up to full up to maximum, and an equal value is taken: 1420 is good as
        // the low level, 1421 is not.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("dose 0") << "brewerDose" << "0" << false;
        QTest::newRow("dose 1") << "brewerDose" << "1" << true;
        QTest::newRow("dose maxDose") << "brewerDose" << "100" << true;
        QTest::newRow("dose maxDose + 1") << "brewerDose" << "101" << false;
        QTest::newRow("swiper rate 0") << "swiperRinseRate" << "0" << false;
        QTest::newRow("low level 0") << "tankLow" << "0" << false;
        QTest::newRow("full level 0") << "tankFull" << "0" << false;
        QTest::newRow("max level 0") << "tankMax" << "0" << false;
        QTest::newRow("low level above full") << "tankLow" << "1421" << false;
        QTest::newRow("low level at full") << "tankLow" << "1420" << true;
        QTest::newRow("full level below low") << "tankFull" << "419" << false;
        QTest::newRow("full level above max") << "tankFull" << "1681" << false;
        QTest::newRow("full level between") << "tankFull" << "1000" << true;
        QTest::newRow("max level below full") << "tankMax" << "1419" << false;
        QTest::newRow("max level at full") << "tankMax" << "1420" << true;
    }
    void settingsLimits()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        openSettingsPage();
        // From the field's object name on the page to the manager's property. The two names
        // differ, so a new field needs its entry here.
        const QMap<QString, const char *> property = {{"brewerDose", "brewerDoseVol"}, {"swiperRinseRate", "swiperRinseRate"},
                                                      {"tankLow", "tankVolLowLevel"}, {"tankFull", "tankVolFullLevel"},
                                                      {"tankMax", "tankVolMaxLevel"}};
        const double before = manager->property(property.value(field)).toDouble();
        tap(field);
        QVERIFY(shown("numberPadEnter"));
        typeOnPad(typed);
        tap("numberPadEnter");
        if (taken) {
            QTRY_VERIFY(!shown("numberPadEnter"));
            // A taken value is in the manager at once and counts as a change not yet saved; the
            // file is not touched.
            QCOMPARE(manager->property(property.value(field)).toDouble(), typed.toDouble());
            QVERIFY(manager->modified());
        } else {
            // A refused value keeps the pad open with its mark, so the pad has to be hidden by
            // hand or it would lie over the next row's page.
            QVERIFY(shown("numberPadEnter"));
            QVERIFY(shown("numberPadInvalidMark"));
            QCOMPARE(manager->property(property.value(field)).toDouble(), before);
            QMetaObject::invokeMethod(root()->findChild<QObject *>("myNumberPad"), "hide");
        }
        // Goes back to the stored values, so every row finds the same limits. Without it, a low
        // level of 1420 taken in one row would change what the following rows may enter.
        manager->discard();
    }

    // Save and discard through the menu, read back with Python's INI parser.
    void settingsSaveAndDiscard()
    {
        openSettingsPage();
        tap("brewerDose");
        typeOnPad("45");
        tap("numberPadEnter");
        // Save is offered only once there is something to save, so this also waits for the pad's
        // value to arrive.
        QTRY_VERIFY(item("bSave")->isEnabled());
        tap("bSave");
        QVERIFY(!manager->modified());
        QCOMPARE(PythonIni::read(settingsFile()).value("General/BrewerDoseVolume"), QString("45"));

        tap("brewerDose");
        typeOnPad("60");
        tap("numberPadEnter");
        // 60 is now in the manager while the file still holds 45. The rest of the row shows that
        // leaving brings the manager back to the file and not the other way round.
        QCOMPARE(manager->brewerDoseVol(), quint16(60));
        tap("screenBackArrow");
        // Back with a change not saved asks first. In this dialog the cancel button throws the
        // change away and leaves the page.
        QVERIFY(shown("dialogCancelButton"));
        tap("dialogCancelButton");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QCOMPARE(manager->brewerDoseVol(), quint16(45));
        QVERIFY(!manager->modified());
        QCOMPARE(PythonIni::read(settingsFile()).value("General/BrewerDoseVolume"), QString("45"));
    }

    // ---- every new page in the three languages ----

    void pagesInLanguages_data()
    {
        QTest::addColumn<QString>("locale");
        // By position: 0 and 1 are the tab names, 2 the Liquid Cleaner page, 3 the Auto Clean
        // page, 4 the settings page and 5 the drain page. Entry 1 is also used to find the
        // settings tab.
        QTest::addColumn<QStringList>("texts"); // service tabs, settings tab, one text of each page
        QTest::newRow("English") << "en_US"
                                 << QStringList{"Liquid Cleaner", "Auto Clean", "Refill", "PRIME", "Brewer Dosage", "Drain Cleaner Container"};
        QTest::newRow("Spanish") << "es_US"
                                 << QStringList{"Limpiador líquido", "Limpieza automática", "Rellenar", "CEBAR", "Dosis del preparador",
                                                "Vaciar el contenedor de limpiador"};
        QTest::newRow("French") << "fr_CA"
                                << QStringList{"Nettoyant liquide", "Nettoyage auto", "Remplir", "AMORCER", "Dose de l'infuseur",
                                               "Vidanger le contenant de nettoyant"};
    }
    void pagesInLanguages()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        // From the main screen: the care screen, left for another one, goes
        // back to the operator's language (a row that failed there must not
        // undo the next row's language).
        leaveCare();
        language(locale);
        // The highest need of the pages visited: the settings tab is not offered below this level.
        Password.setAccessLevel(Password_c::ENGINEERING);
        // A failed check returns from the lambda only, so the row is marked as failed and still
        // goes on through the remaining pages. The label tells which page the cut-off texts belong
        // to.
        const auto fits = [this](const QString &what) {
            const QStringList unfit = RootWindowFixture::unfitTexts(view);
            QVERIFY2(unfit.isEmpty(), qPrintable(what + ": " + unfit.join('\n')));
        };

        // The service screen from the setup menu, its two new tabs by touch, left by Back.
        openSetupMenu();
        tap("bDiagnostics");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_SERVICE_SCREEN"));
        QVariant names;
        QVERIFY(QMetaObject::invokeMethod(screen(), "tabNames", Q_RETURN_ARG(QVariant, names)));
        // Fixes the two tabs at positions 3 and 4, which the touches below and serviceOutcome()
        // use as numbers.
        QCOMPARE(names.toStringList().mid(3, 2), texts.mid(0, 2));
        tap("serviceTab_3");
        QVERIFY(item("uiService_LiquidCleaner"));
        QVERIFY2(visibleTexts(screen()).contains(texts[2]), qPrintable(visibleTexts(screen()).join(" | ")));
        fits("Liquid Cleaner");
        render("service_liquidcleaner_" + locale);
        tap("serviceTab_4");
        QVERIFY(item("uiService_AutoClean"));
        QVERIFY(visibleTexts(screen()).contains(texts[3]));
        fits("Auto Clean");
        render("service_autoclean_" + locale);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));

        // The settings page (its tab named as the service tab).
        openSettingsPage(texts[1]);
        QVERIFY(visibleTexts(screen()).contains(texts[4]));
        fits("settings");
        render("machinesettings_autoclean_" + locale);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));

        // The care screen's refill and drain pages, left by Back.
        QVERIFY(careTab("Refill"));
        // The refill page is checked for cut-off texts only; its wording in each language is
        // covered by containerStatusViews().
        fits("refill");
        render("refill_" + locale);
        QQuickItem *drain = careTab("Drain");
        QVERIFY(drain);
        QVERIFY(visibleTexts(drain).contains(texts[5]));
        fits("drain");
        render("drain_" + locale);
        tap("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
    }
};

// The class is declared in a source file, so the moc output has to be included below for its slots
// to be found and run.
DU_TEST_GUI_MAIN(TestCleanInPlaceScreens)
#include "tst_cleaninplacescreens.moc"
