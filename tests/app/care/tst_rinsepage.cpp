// The rinse tab of the care screen in the real root window over the real care
// engine, the machine model on the link, the board simulator and the manual
// clock: the view of every care state as one table; opened in a finished
// procedure it returns the engine to idle, under a running one it leaves it
// alone; a clean-side state undone 50 ms later; an error's Cancel to the
// active notices while the reset runs; Done to the main screen; a whole rinse
// by touch with a door pause, the bar following the rinse's own progress,
// its completion held (the engine in idle) until Done, its record
// ("careData.ini", Python's INI parser) and its care-log row (sqlite3); a
// pump that never stops ending in the pump-error view; renderings of the
// views in three languages.
#include "AppPaths.h"
#include "AppProcess.h"
#include "AutoClean.h"
#include "CareCleaning.h"
#include "CareLog.h"
#include "DateTime.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Installation.h"
#include "Locale.h"
#include "LogCapture.h"
#include "MachineFixture.h"
#include "MachineTimer.h"
#include "Model.h"
#include "MyApplication.h"
#include "Password.h"
#include "PythonIni.h"
#include "QQuickReload.h"
#include "Reminders.h"
#include "RootWindowFixture.h"
#include "Service.h"
#include "SwiperStyle.h"
#include "TestRoot.h"
#include "ViewManager.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using namespace machine_fixture;
using Care = CareCleaning_c;

namespace {
// The rinse page's line on opening, with the state it found: only
// "Rinse page opened in ..." of the lines that say it is kept.
bool keepOpened(QtMsgType, const QMessageLogContext &, QString &line)
{
    const int at = line.indexOf("Rinse page opened in ");
    if (at < 0)
        return false;
    line = line.mid(at);
    return true;
}
} // namespace

class TestRinsePage : public QObject
{
    Q_OBJECT
    Board board;
    QQuickReload_c *view = nullptr;
    QObject *standIns = nullptr;

    QObject *root() const { return view->rootObject(); }
    QQuickItem *screen() const { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name, 3000); }
    bool shown(const QString &name) const { return RootWindowFixture::findVisible(view->contentItem(), name) != nullptr; }
    void tap(const QString &name) { RootWindowFixture::tap(view, name); }
    // The rinse page of the screen shown now (not one of a screen on its way out).
    QQuickItem *rinsePage()
    {
        QQuickItem *page = nullptr;
        if (!QTest::qWaitFor([&] { return screen() && (page = RootWindowFixture::findVisible(screen(), "uiCareAndCleaning_Rinse")); }, 3000))
            qFatal("no rinse page");
        return page;
    }
    QQuickItem *contents() { return RootWindowFixture::findItem(rinsePage(), "itmtabContents"); }
    QQuickItem *inPage(const QString &name) { return RootWindowFixture::findItem(rinsePage(), name); }
    QString pageText(const QString &name) { return inPage(name)->property("text").toString(); }
    QStringList texts() { return RootWindowFixture::visibleTexts(rinsePage()); }

    // The items of a reloaded root gone, the new screen's page loaded.
    static void settle()
    {
        QTest::qWait(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The root's idle tick (screen saver, energy saver) out of the way of
    // the page's own idle-timer calls; the root window has it again after
    // every reload.
    void quietIdle() { root()->findChild<QObject *>("timerIdle")->setProperty("interval", 3600000); }
    // The manual clock moved on, the board kept connected.
    void advance(qint64 ms, qint64 step = 100)
    {
        for (qint64 t = 0; t < ms; t += step) {
            board.sim.sendConnectionManagement(BoardSimulator::CM_PERIODIC);
            board.settle();
            MachineTimer_c::advanceForTesting(step);
        }
    }
    // Until the engine is in state; false after maxMs of the clock.
    bool runTo(int state, qint64 maxMs = 60000, qint64 step = 100)
    {
        for (qint64 t = 0; t < maxMs && int(Cleaning.careStateGet()) != state; t += step)
            advance(step, step);
        return int(Cleaning.careStateGet()) == state;
    }
    void toIdle()
    {
        Cleaning.careStateSet(Care::CARE_STATE_IDLE);
        QTRY_COMPARE(int(Cleaning.careStateGet()), 0);
    }
    // The care screen from the access page by touch, then its Rinse tab.
    void openRinseTab()
    {
        if (ViewManager.currentScreenId() != "UI_MAIN_SCREEN")
            ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        QObject *page = RootWindowFixture::servicePage(view);
        page->setProperty("forceAccessPageUp", false);
        QMetaObject::invokeMethod(page, "showAccessPage");
        QTRY_COMPARE(page->property("y").toInt(), 0);
        tap("bCareAndCleaning");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_CARE_AND_CLEANING_MAIN"));
        const int opened = LogCapture::size();
        tap("tab_Rinse");
        QTRY_VERIFY(LogCapture::size() > opened);
        settle();
        QVERIFY(rinsePage());
    }
    // The care screen opened straight on its Rinse tab (the engine may be busy).
    void openOnRinseTab()
    {
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        settle();
        ViewManager.setScreenData("uiCareAndCleaning_Main - Tab Index", 1);
        const int opened = LogCapture::size();
        ViewManager.setCurrentScreen("UI_CARE_AND_CLEANING_MAIN");
        QTRY_VERIFY(LogCapture::size() > opened);
        settle();
        QVERIFY(rinsePage());
    }
    QVariant viewOf(int state)
    {
        QVariant v;
        QMetaObject::invokeMethod(rinsePage(), "viewFor", Q_RETURN_ARG(QVariant, v), Q_ARG(QVariant, state));
        return v;
    }
    void show(int state)
    {
        const QVariant v = viewOf(state);
        QVERIFY2(!v.isNull(), qPrintable(QString::number(state)));
        QMetaObject::invokeMethod(contents(), "applyView", Q_ARG(QVariant, v));
    }
    QImage render(const QString &name)
    {
        QTest::qWait(100);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/rinse_" + name + ".png");
        return image;
    }
    static int careLogRows(const QString &event)
    {
        return AppProcess::sqlite(AppPaths.database() + "CareLog_db.sqlite",
                                  "SELECT COUNT(*) FROM tblCareEvents WHERE Event = '" + event + "';")
            .toInt();
    }

private slots:
    void initTestCase()
    {
        QGuiApplication::setFont(QFont(QStringLiteral("Lato"), 24));
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        QFile::setPermissions(Installation_c::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        MyApplication::placeNativeSettingsBelowRoot();
        QVERIFY(board.start());
        // Every run-time measurement on the manual clock.
        DateTime.runTimeSource = [] { return quint64(MachineTimer_c::nowMs()); };
        DisplayLink_c::setRunTimeSourceForTesting([] { return quint64(MachineTimer_c::nowMs()); });
        DateTime.init();
        ServiceInfo.init();
        Password.init();
        CareLog.init();
        // A removable swiper (serial below 9000), no clean-in-place unit.
        Model.serialNumberSet(1234);
        SwiperStyle = new SwiperStyle_c(this);
        AutoClean = new AutoClean_c(nullptr, this);
        AutoClean->init();
        Reminders.init();
        Cleaning.autoClean = [] { return static_cast<AutoCleanContract_c *>(AutoClean); };
        Cleaning.init();
        board.connect();
        board.sim.setPistonModel(true);
        board.sim.setPistonStepMs(10);
        board.sim.setPumpRunMs(150);
        board.send(Board::readyMachine());
        board.send({BoardSimulator::doorStatus(0, 2), BoardSimulator::digitalInput(6, 2), BoardSimulator::pistonStatus(1),
                    BoardSimulator::tankTemperature(0, 0.5)});

        view = RootWindowFixture::openWithStandIns(&standIns,
                                                   {"ControlBoard", "AutoClean", "SwiperStyle", "Reminders", "EventManager", "EventLog"},
                                                   QStringLiteral(":/templates/default.json"));
        QVERIFY(view);
        root()->setProperty("timerIdleRunning", false);
        LogCapture::install(LogCapture::PassOn::All, keepOpened);
    }

    void cleanupTestCase()
    {
        LogCapture::uninstall();
        delete view;
        delete standIns;
        board.stop();
    }

    // Every row from the main screen in English at the customer level, the
    // care engine idle.
    void init()
    {
        QVERIFY(RootWindowFixture::startRow(view, Password_c::CUSTOMER));
        if (QObject *page = root()->property("mainServiceAccess").value<QObject *>())
            page->setProperty("forceAccessPageUp", false);
        board.sim.setPistonStepMs(10);
        settle();
        quietIdle();
        if (Cleaning.careStateGet() != Care::CARE_STATE_IDLE)
            toIdle();
    }

    // Every care state's view: header, text, buttons and whether they can be
    // pressed, the progress view.
    void views_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("header");    // a trailing "*" compares the start only
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");      // label|operation, empty: no button
        QTest::addColumn<bool>("leftEnabled");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("progress");  // the progress header, empty: no progress view
        const QString start = "Press Start to begin rinse cycle.";
        const QString abortCancel = "Cancel|ABORT AND EXIT";
        const QString rinsing = "Rinsing - Please Wait...";
        QTest::newRow("0 idle") << 0 << "Rinse" << start << "Start|Start" << true << "" << "";
        QTest::newRow("119 start") << 119 << "" << "" << "Pause|Pause" << true << "" << rinsing;
        QTest::newRow("120 heating") << 120 << "" << "" << "Pause|Pause" << true << "" << "Heating - Please Wait...";
        QTest::newRow("133 flush") << 133 << "" << "" << "Pause|Pause" << true << "" << rinsing;
        QTest::newRow("142 exit confirm") << 142 << "" << "" << "Pause|Pause" << true << "" << rinsing;
        QTest::newRow("143 wrap-up") << 143 << "" << "" << abortCancel << true << "" << "";
        QTest::newRow("146 complete") << 146 << "Machine Rinse is Complete!" << "Remaining time: 00:00" << "Done|Done" << true << "" << "";
        QTest::newRow("147 brew error") << 147 << "BREW ERROR: *" << "Press Cancel to exit" << abortCancel << true << "" << "";
        QTest::newRow("148 piston error") << 148 << "PISTON ERROR: *" << "Press Cancel to exit" << abortCancel << true << "" << "";
        QTest::newRow("149 swiper error") << 149 << "SWIPER ERROR: *" << "Press Cancel to exit" << abortCancel << true << "" << "";
        QTest::newRow("150 pump error") << 150 << "WATER PUMP ERROR: *" << "Press Cancel to exit" << abortCancel << true << "" << "";
        QTest::newRow("151 system error") << 151 << "" << "" << abortCancel << true << "" << "";
        QTest::newRow("152 cleaner lockout") << 152 << "" << "" << abortCancel << true << "" << "";
        QTest::newRow("153 pause") << 153 << "Rinsing Paused..." << "Press Continue to finish the rinse cycle or Cancel to stop."
                                   << "Continue|Continue" << true << "Cancel|Cancel" << "";
        QTest::newRow("154 door") << 154 << "Door Open Interrupt..." << "Close door to continue rinse cycle." << "" << true << "" << "";
        QTest::newRow("155 drip tray") << 155 << "Drip Tray Removed Interrupt..." << "Install the drip tray to continue rinse cycle." << ""
                                       << true << "" << "";
        QTest::newRow("156 grounds bin") << 156 << "Grounds Bin Removed Interrupt..." << "Install the grounds bin to continue rinse cycle."
                                         << "" << true << "" << "";
        QTest::newRow("157 door needs open") << 157 << "Door Open Required..." << "Open lower door to continue rinse cycle." << "" << true
                                             << "" << "";
        QTest::newRow("158 power-up rinse") << 158 << "" << "" << abortCancel << true << "" << "";
        QTest::newRow("159 power-up confirm") << 159 << "" << "" << abortCancel << true << "" << "";
        QTest::newRow("160 rinse wait") << 160 << "Rinse" << start << "Start|Start" << true << "" << "";
        QTest::newRow("161 wait door") << 161 << "Rinse" << "Close door to proceed." << "Start|Start" << false << "" << "";
        QTest::newRow("162 wait drip tray") << 162 << "Rinse" << "Install drip tray to proceed." << "Start|Start" << false << "" << "";
        QTest::newRow("163 reset") << 163 << "Resetting..." << "" << "" << true << "" << "";
        QTest::newRow("171 swiper abort") << 171 << "Resetting..." << "" << "" << true << "" << "";
    }
    void views()
    {
        QFETCH(int, state);
        QFETCH(QString, header);
        QFETCH(QString, text);
        QFETCH(QString, left);
        QFETCH(bool, leftEnabled);
        QFETCH(QString, right);
        QFETCH(QString, progress);
        if (!shown("uiCareAndCleaning_Rinse"))
            openRinseTab();
        show(state);
        const QString shownHeader = pageText("txtFullScreenHeader");
        if (header.endsWith('*'))
            QVERIFY2(shownHeader.startsWith(header.chopped(1)), qPrintable(shownHeader));
        else
            QCOMPARE(shownHeader, header);
        QCOMPARE(pageText("txtFullScreenText"), text);
        QQuickItem *l = inPage("bOperationLeft");
        QQuickItem *r = inPage("bOperationRight");
        QCOMPARE(l->isVisible(), !left.isEmpty());
        if (!left.isEmpty()) {
            QCOMPARE(l->property("textOnButton").toString() + "|" + l->property("operation").toString(), left);
            QCOMPARE(l->isEnabled(), leftEnabled);
            QCOMPARE(l->opacity(), leftEnabled ? 1.0 : 0.5);
        }
        QCOMPARE(r->isVisible(), !right.isEmpty());
        if (!right.isEmpty())
            QCOMPARE(r->property("textOnButton").toString() + "|" + r->property("operation").toString(), right);
        QCOMPARE(inPage("itmCleaningInProgress")->isVisible(), !progress.isEmpty());
        if (!progress.isEmpty())
            QCOMPARE(pageText("txtProgressHeader"), progress);
    }

    // The clean, swiper and drip-tray states and the steps between the
    // rinse's end and its completion keep what the page shows.
    void statesWithoutView()
    {
        openRinseTab();
        for (int state : {5, 18, 46, 118, 144, 145, 172})
            QVERIFY2(viewOf(state).isNull(), qPrintable(QString::number(state)));
    }

    // Opened where nothing runs (idle, a finished procedure, a waiting rinse)
    // the engine is reset to idle; under a running procedure it is left alone
    // and the way out of the tab is closed.
    void openedInState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("after");
        QTest::newRow("complete") << int(Care::CARE_STATE_COMPLETE) << 0;
        QTest::newRow("rinse wait") << int(Care::CARE_STATE_RINSE_WAIT_START) << 0;
        QTest::newRow("rinse wait door") << int(Care::CARE_STATE_RINSE_WAIT_DOOR) << 0;
        QTest::newRow("power-up chamber rinse") << int(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD) << int(Care::CARE_STATE_POWER_UP_CHAMBER_RINSE_CMD);
        QTest::newRow("rinse running") << int(Care::CARE_STATE_RINSE_FLUSH_BYPASS_AMBIENT) << int(Care::CARE_STATE_RINSE_FLUSH_BYPASS_AMBIENT);
        QTest::newRow("reset") << int(Care::CARE_STATE_RESET_INIT) << int(Care::CARE_STATE_RESET_INIT);
    }
    void openedInState()
    {
        QFETCH(int, state);
        QFETCH(int, after);
        ViewManager.setCurrentScreen("UI_MAIN_SCREEN");
        Cleaning.careStateSet(Care::enum_CareState(state));
        QCOMPARE(int(Cleaning.careStateGet()), state);
        openOnRinseTab();
        if (after == 0)
            QTRY_COMPARE(int(Cleaning.careStateGet()), after);
        QTRY_VERIFY(LogCapture::lines().contains("Rinse page opened in " + QString::number(state)));
        QCOMPARE(int(Cleaning.careStateGet()), after);
        QCOMPARE(rinsePage()->property("state").toString(), QString::fromLatin1(QMetaEnum::fromType<Care::enum_CareState>().valueToKey(after)));
        if (after == 0) {
            QCOMPARE(pageText("txtFullScreenHeader"), QString("Rinse"));
            QVERIFY(inPage("bOperationLeft")->isEnabled());
        }
        toIdle();
    }

    // The tab bar is closed while a procedure runs and open again when idle.
    void navigationFollowsTheEngine()
    {
        openRinseTab();
        QQuickItem *tabs = RootWindowFixture::findItem(screen(), "lvTabButtons");
        QVERIFY(tabs);
        QVERIFY(tabs->isEnabled());
        Cleaning.startRinse();
        QTRY_VERIFY(!tabs->isEnabled());
        QVERIFY(!root()->property("timerIdleRunning").toBool());
        Cleaning.rinseAbort();
        QVERIFY(runTo(0, 60000));
        QTRY_VERIFY(tabs->isEnabled());
    }

    // A clean-side state is undone 50 ms after it shows up; others stay.
    void cleanSideStateUndone_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("undone");
        for (int s : {1, 9, 12, 17, 35, 39, 41, 51, 60, 64, 65, 67, 72, 78, 81, 86, 92, 98, 101, 106, 118})
            QTest::newRow(qPrintable(QString::number(s))) << s << true;
        for (int s : {10, 11, 18, 34, 40, 52, 59, 63, 66, 71, 77, 80, 85, 91, 97, 100, 105})
            QTest::newRow(qPrintable(QString::number(s))) << s << false;
    }
    void cleanSideStateUndone()
    {
        QFETCH(int, state);
        QFETCH(bool, undone);
        if (!shown("uiCareAndCleaning_Rinse"))
            openRinseTab();
        QObject *timer = rinsePage()->findChild<QObject *>("tmrReset");
        QVERIFY(timer);
        QCOMPARE(timer->property("interval").toInt(), 50);
        Cleaning.careStateSet(Care::enum_CareState(state));
        QCOMPARE(timer->property("running").toBool(), undone);
        if (undone)
            QTRY_COMPARE(int(Cleaning.careStateGet()), 0);
        else
            QCOMPARE(int(Cleaning.careStateGet()), state);
        toIdle();
    }

    // An error's Cancel leaves for the active notices while the reset runs;
    // Done after a completed rinse leaves for the main screen.
    void errorCancelAndDone()
    {
        openRinseTab();
        Cleaning.careStateSet(Care::CARE_STATE_CLEANING_PISTON_ERROR);
        QTRY_VERIFY(pageText("txtFullScreenHeader").startsWith("PISTON ERROR: "));
        tap("bOperationLeft");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_ACTIVE_NOTICES"));
        QCOMPARE(int(Cleaning.careStateGet()), int(Care::CARE_STATE_RESET_INIT));
        QVERIFY(runTo(0, 60000));

        openRinseTab();
        Cleaning.careStateSet(Care::CARE_STATE_COMPLETE);
        QTRY_COMPARE(pageText("txtFullScreenHeader"), QString("Machine Rinse is Complete!"));
        QVERIFY(RootWindowFixture::servicePage(view)->property("forceAccessPageUp").toBool());
        tap("bOperationLeft");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QCOMPARE(int(Cleaning.careStateGet()), 0);
        QVERIFY(!root()->property("messageCenter").value<QObject *>()->property("forceHide").toBool());
    }

    // A rinse by touch: a door opened and closed on the way pauses and
    // resumes it; its completion, Done, its record and its care-log row.
    void rinseByTouch()
    {
        const int rowsBefore = careLogRows("Rinse Complete");
        const int countBefore = PythonIni::read(Cleaning.careDataFilePath()).value("Rinse/LifeTimeCount").toInt();
        // Each piston move busy for longer than a step of the loop below
        // takes, so every move is seen moving.
        board.sim.setPistonStepMs(60);
        openRinseTab();
        tap("bOperationLeft"); // Start
        QCOMPARE(int(Cleaning.careStateGet()), int(Care::CARE_STATE_RINSE_START));
        QTRY_VERIFY(shown("itmCleaningInProgress"));
        QVERIFY2(runTo(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE, 60000), qPrintable(Cleaning.careStateNameGet()));
        // The bar shows the rinse's own progress, not the clean's.
        QVERIFY(Cleaning.progressRinseGet() > 0.01f);
        QVERIFY(qAbs(Cleaning.progressRinseGet() - Cleaning.progressCleanGet()) > 0.01f);
        QTRY_COMPARE_WITH_TIMEOUT(qRound(100 * 1.01 * inPage("progressBarFill")->width() / inPage("progressBar")->width()),
                                  qRound(100 * Cleaning.progressRinseGet()), 2000);
        board.send({BoardSimulator::doorStatus(0, 1)});
        QVERIFY(runTo(Care::CARE_STATE_PAUSE_DOOR, 5000, 50));
        QTRY_COMPARE(pageText("txtFullScreenHeader"), QString("Door Open Interrupt..."));
        QVERIFY(!inPage("bOperationLeft")->isVisible());
        render("pause_door_en_US");
        advance(1000);
        QCOMPARE(int(Cleaning.careStateGet()), int(Care::CARE_STATE_PAUSE_DOOR));
        board.send({BoardSimulator::doorStatus(0, 2)});
        QVERIFY(runTo(Care::CARE_STATE_RINSE_FILL_CHAMBER_DISPENSE, 5000, 50));
        QTRY_VERIFY(shown("itmCleaningInProgress"));
        // A door opened and closed again before the pause's first pass: the
        // rinse goes on where it was.
        const int interrupted = int(Cleaning.careStateGet());
        board.send({BoardSimulator::doorStatus(0, 1)});
        for (int i = 0; i < 300 && int(Cleaning.careStateGet()) != Care::CARE_STATE_PAUSE_DOOR; ++i)
            advance(1, 1);
        QCOMPARE(int(Cleaning.careStateGet()), int(Care::CARE_STATE_PAUSE_DOOR));
        board.send({BoardSimulator::doorStatus(0, 2)});
        board.settle();
        QVERIFY2(runTo(interrupted, 2000, 1), qPrintable(Cleaning.careStateNameGet()));
        // The engine is back in idle in the pass after its completion; the
        // page holds the completion until Done.
        QVERIFY2(runTo(Care::CARE_STATE_RINSE_HOME, 120000), qPrintable(Cleaning.careStateNameGet()));
        QVERIFY2(runTo(Care::CARE_STATE_IDLE, 20000), qPrintable(Cleaning.careStateNameGet()));
        advance(2000);
        QTRY_COMPARE(pageText("txtFullScreenHeader"), QString("Machine Rinse is Complete!"));
        QCOMPARE(pageText("txtFullScreenText"), QString("Remaining time: 00:00"));
        QCOMPARE(inPage("bOperationLeft")->property("textOnButton").toString(), QString("Done"));
        QVERIFY(inPage("bOperationLeft")->isVisible());
        render("complete_en_US");
        tap("bOperationLeft"); // Done
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_SCREEN"));
        QCOMPARE(int(Cleaning.careStateGet()), 0);
        QCOMPARE(PythonIni::read(Cleaning.careDataFilePath()).value("Rinse/LifeTimeCount").toInt(), countBefore + 1);
        QCOMPARE(careLogRows("Rinse Complete"), rowsBefore + 1);
    }

    // A pump that never stops in a flush: after the rinse's step time-out
    // the pump-error view with its Cancel.
    void pumpNeverStops()
    {
        openRinseTab();
        board.sim.setPumpRunMs(3600000);
        tap("bOperationLeft");
        advance(10, 10);
        Cleaning.careStateSet(Care::CARE_STATE_RINSE_FLUSH_BYPASS_AMBIENT);
        for (int i = 0; i < 20 && !board.sim.pumpRunning(); ++i)
            advance(100);
        QVERIFY(board.sim.pumpRunning());
        QVERIFY(shown("itmCleaningInProgress"));
        QVERIFY2(runTo(Care::CARE_STATE_CLEANING_PUMP_ERROR, 125000, 1000), qPrintable(Cleaning.careStateNameGet()));
        QTRY_VERIFY(pageText("txtFullScreenHeader").startsWith("WATER PUMP ERROR: "));
        QCOMPARE(inPage("bOperationLeft")->property("textOnButton").toString(), QString("Cancel"));
        QVERIFY(inPage("bOperationLeft")->isVisible());
        render("error_en_US");
        board.sim.setPumpRunMs(150);
        tap("bOperationLeft");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_ACTIVE_NOTICES"));
        QVERIFY(runTo(0, 60000));
    }

    // Reached in each language; the views rendered with their texts.
    void renderings_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts"); // start: header, text; heating; pause: header, text; complete; reset; door; the count at completion
        QTest::newRow("English") << "en_US"
                                 << QStringList{"Rinse", "Press Start to begin rinse cycle.", "Heating - Please Wait...", "Rinsing Paused...",
                                                "Press Continue to finish the rinse cycle or Cancel to stop.", "Machine Rinse is Complete!",
                                                "Resetting...", "Close door to continue rinse cycle.", "Remaining time: 00:00"};
        QTest::newRow("Spanish") << "es_US"
                                 << QStringList{"Enjuague", "Pulse Iniciar para comenzar el enjuague.", "Calentando - Espere...",
                                                "Enjuague en pausa...", "Pulse Continuar para terminar el enjuague o Cancelar para detenerlo.",
                                                "¡El enjuague de la máquina ha terminado!", "Restableciendo...",
                                                "Cierre la puerta para continuar el enjuague.", "Tiempo restante: 00:00"};
        QTest::newRow("French") << "fr_CA"
                                << QStringList{"Rinçage", "Appuyez sur Démarrer pour lancer le rinçage.", "Chauffage - Veuillez patienter...",
                                               "Rinçage en pause...", "Appuyez sur Continuer pour terminer le rinçage ou sur Annuler pour l'arrêter.",
                                               "Le rinçage de la machine est terminé!", "Réinitialisation...",
                                               "Fermez la porte pour poursuivre le rinçage.", "Temps restant : 00:00"};
    }
    void renderings()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        QVERIFY(RootWindowFixture::setLanguage(view, locale, true));
        settle();
        quietIdle();
        openRinseTab();
        const auto check = [&](const QString &name, const QStringList &expected) {
            QTest::qWait(20);
            const QStringList seen = RootWindowFixture::visibleTexts(rinsePage());
            for (const QString &t : expected)
                QVERIFY2(seen.contains(t), qPrintable(name + ": " + t + " not in " + seen.join(" | ")));
            const QStringList unfit = RootWindowFixture::unfitTexts(view);
            QVERIFY2(unfit.isEmpty(), qPrintable(name + ": " + unfit.join(" | ")));
            render(name + "_" + locale);
        };
        check("start", texts.mid(0, 2));
        show(120);
        check("heating", {texts[2]});
        show(125);
        check("progress", {});
        show(153);
        check("pause", texts.mid(3, 2));
        show(154);
        check("door", {texts[7]});
        show(146);
        check("complete", {texts[5], texts[8]});
        show(150);
        check("error", {});
        show(165);
        check("reset", {texts[6]});
        show(0);
    }
};

DU_TEST_GUI_MAIN(TestRinsePage)
#include "tst_rinsepage.moc"
