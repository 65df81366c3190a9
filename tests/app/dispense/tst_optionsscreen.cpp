// The beverage options screen on the real root window with the real
// machine model, recipe library, customisation store and card reader, the
// link in its own thread against the board simulator (card reader fitted).
// Only services of later parts that do not exist yet (the clean-in-place
// sequencer) get a stand-in. Rendered pages go to the test artefacts.
#include "AppPaths.h"
#include "BeverageManager.h"
#include "CustomizeUI.h"
#include "Digital_IO.h"
#include "Installation.h"
#include "MachineFixture.h"
#include "Password.h"
#include "ProductController.h"
#include "QQuickReload.h"
#include "RecipeController.h"
#include "Recipe.h"
#include "RootWindowFixture.h"
#include "Vending.h"
#include "ViewManager.h"

#include <QDir>
#include <functional>
#include <tuple>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using machine_fixture::Board;

namespace {
const QString OPTIONS = QStringLiteral("UI_MAIN_OPTIONS_SCREEN");
const QString MAIN = QStringLiteral("UI_MAIN_SCREEN");
} // namespace

class TestOptionsScreen : public QObject
{
    Q_OBJECT
    Board board;
    QQuickReload_c *view = nullptr;
    QQmlPropertyMap autoClean; // the clean-in-place sequencer does not exist yet

    QObject *root() const { return view->rootObject(); }
    QQuickItem *screen() const { return root()->findChild<QObject *>("loaderUI")->property("item").value<QQuickItem *>(); }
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
    bool shown(const QString &name) const { return find(view->contentItem(), name) != nullptr; }
    QQuickItem *item(const QString &name)
    {
        QQuickItem *i = nullptr;
        if (!QTest::qWaitFor([&] { return (i = find(view->contentItem(), name)) != nullptr; }, 3000))
            qFatal("no visible item %s", qPrintable(name));
        return i;
    }
    void click(const QString &name)
    {
        QQuickItem *i = item(name);
        const QPointF c = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, c.toPoint());
        QTest::qWait(20);
    }
    QStringList texts() { return RootWindowFixture::visibleTexts(view->contentItem()); }
    QImage render(const QString &name)
    {
        QTest::qWait(150);
        const QImage image = view->grabWindow();
        image.save(TestRoot::artifactDir() + "/optionsscreen_" + name + ".png");
        return image;
    }
    Recipe_c *houseBlend() const { return RecipeController.recipeFromId(QStringLiteral("HouseBlend")); }
    // Another screen first, so the options screen is made afresh.
    void leaveOptions() { ViewManager.setCurrentScreen(QStringLiteral("UI_ACTIVE_NOTICES")); }
    void openOptions(const QString &recipeId = QStringLiteral("HouseBlend"))
    {
        leaveOptions();
        RecipeController.setCurrentRecipeIndex(RecipeController.recipeIndexFromId(recipeId));
        ViewManager.setCurrentScreen(OPTIONS);
        QTRY_COMPARE(root()->findChild<QObject *>("loaderUI")->property("curScreen").toString(), OPTIONS);
        QTRY_VERIFY(screen() && screen()->objectName() == "uiMainOptions");
        settleLayout();
    }
    // Positioners lay out on the next frame.
    void settleLayout()
    {
        QSignalSpy frame(view, &QQuickWindow::frameSwapped);
        view->update();
        QVERIFY(frame.wait(2000));
    }
    QVariant prop(const char *name) { return screen()->property(name); }
    void key(ushort id) { emit DigitalGPIO.sig_InputHigh(id); }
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
    }
    void setSizes(Recipe_c *r, const QList<bool> &offered)
    {
        for (int s = 0; s < 5; ++s) {
            if (offered.value(s))
                r->setSizeAvailable(quint8(s), true);
            r->setSizeAvailableUser(quint8(s), offered.value(s));
        }
    }
    // The reader switched on in the settings, mirrored while still disabled:
    // the screen asks it to enable.
    void cardReader(bool on)
    {
        board.sim.setCardReaderMode(BoardSimulator::CARD_MODE_DISABLED);
        Vending.enable(on);
        Vending.save();
        if (on)
            QTRY_COMPARE(int(Vending.cardReaderModeGet()), int(Vending_c::VEND_MODE_DISABLED));
    }

    // The board reports a ready machine; the model's periodic update follows.
    void readyMachine()
    {
        board.send(Board::readyMachine());
        MachineTimer_c::advanceForTesting(1000);
        QTRY_VERIFY(ControlBoard.readyStatusGet());
        houseBlend()->updateThisReadyForUse();
        QTRY_VERIFY(houseBlend()->getReadyForUse());
    }

    // The screen asks a disabled reader to enable; once the mirror shows it
    // enabled (and the asks still on the way have arrived) a card may be
    // presented.
    void readerEnabledByScreen()
    {
        QTRY_COMPARE(board.sim.cardReaderMode(), int(BoardSimulator::CARD_MODE_ENABLED));
        QTRY_COMPARE(int(Vending.cardReaderModeGet()), int(Vending_c::VEND_MODE_ENABLED));
        QTest::qWait(200);
    }

private slots:
    void initTestCase()
    {
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        board.sim.setCardReader(true);
        board.sim.setCardReaderMode(BoardSimulator::CARD_MODE_DISABLED);
        board.sim.setCardOutcome(BoardSimulator::CARD_APPROVED, 50);
        QVERIFY(board.start());
        Password.init();
        // Shipped customisation with prices, volumes and cup images on.
        QDir().mkpath(AppPaths.customizeSettingsIniDefault());
        QVERIFY(QFile::copy(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/quelm/q47/CustomizeUI_default.ini",
                            AppPaths.customizeSettingsIniDefault() + "CustomizeUI_default.ini"));
        CustomizeUI.init();
        const QString cups = AppPaths.contentImagesCupSizesWorkingGet(false);
        QDir().mkpath(cups);
        for (const QFileInfo &png : QDir(qEnvironmentVariable("DU_BINARY_DIR") + "/resources/cupSizes").entryInfoList({"*.png"}))
            QFile::copy(png.filePath(), cups + png.fileName());
        CustomizeUI.setUseSizeImages(true);
        CustomizeUI.setShowVolume(true);
        CustomizeUI.setShowCalories(true);
        CustomizeUI.setShowPrice(true);
        QFile def(AppPaths.customizeSettingsIniDefault() + "MachineSettings_Vending_default.ini");
        QVERIFY(def.open(QIODevice::WriteOnly));
        def.write("[General]\nVersion=1\nEnabled=false\nManufacturerCode=ABC\nModelNumber=M\nMinPrice=0\nMaxPrice=10\n");
        def.close();
        Vending.init();
        autoClean.insert("running", false);
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"), [this](QQuickReload_c *v) {
            v->rootContext()->setContextProperty("AutoClean", &autoClean);
        });
        QVERIFY(view);
        ProductController.init(view);
        RecipeController.init(view);
        BeverageManager.init();
        board.sim.setBrewStepMs(0); // an accepted start plays no brew cycle here
        root()->setProperty("timerIdleRunning", false);
        board.connect();
        readyMachine();
    }
    void cleanupTestCase()
    {
        delete view;
        board.stop();
    }
    void cleanup()
    {
        if (Vending.enableGet())
            cardReader(false);
        for (Recipe_c *r : RecipeController.recipeListAll())
            r->discardModified();
        leaveOptions();
        // Every accepted start adds its grounds to the bin: emptied here.
        ControlBoard.machSettingsGroundsBinCurrentLevelClear();
        readyMachine();
    }

    // The main screen is where the options screen returns to (while its file
    // is missing the navigator refuses it and says so).
    void expectMain(const std::function<void()> &action)
    {
        const bool mainBuilt = QFile::exists(QStringLiteral(":/qml/uiMain.qml"));
        if (!mainBuilt)
            QTest::ignoreMessage(QtWarningMsg, "ViewManager: screen UI_MAIN_SCREEN has no file uiMain.qml - staying on UI_MAIN_OPTIONS_SCREEN");
        action();
        if (mainBuilt)
            QTRY_COMPARE(ViewManager.currentScreenId(), MAIN);
    }

    // Reached and left by touch in the three languages; the texts translated.
    void reachAndLeave_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("en_US") << "en_US" << QStringList{"Back", "START", "Bold", "Leave Room", "Place cup below", "Small"};
        QTest::newRow("es_US") << "es_US" << QStringList{QString::fromUtf8("Atrás"), "INICIAR", "Intenso", "Dejar espacio",
                                                         "Coloque la taza debajo"};
        QTest::newRow("fr_CA") << "fr_CA" << QStringList{"Retour", QString::fromUtf8("DÉMARRER"), "Corsé", "Laisser de l'espace",
                                                         "Placez la tasse dessous"};
    }
    void reachAndLeave()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        setLanguage(language);
        openOptions();
        for (const QString &w : words)
            QVERIFY2(texts().contains(w), qPrintable(w + " in " + texts().join("|")));
        render("fourSizes_" + language);
        expectMain([this] { click("screenBackArrow"); });
        setLanguage("en_US");
    }

    // A beverage with one size: no size row, the one-size panel with its label,
    // volume and price; no keypad focus on sizes.
    void oneSize()
    {
        setSizes(houseBlend(), {false, true, false, false, false});
        openOptions();
        QCOMPARE(RecipeController.getCurrentSize(), 1);
        QVERIFY(!shown("sizeRow"));
        QVERIFY(shown("oneSizePanel"));
        const QStringList t = texts();
        QVERIFY2(t.contains("Medium"), qPrintable(t.join("|")));
        QVERIFY(t.contains("16 oz | 0 cal"));
        QVERIFY(t.contains(Locale.currencyString("2.00")));
        QVERIFY(!t.contains("Small"));
        QCOMPARE(prop("intADASelectionMode").toInt(), 5); // START
        key(Digital_IO_c::DIG_ID_ADA_ON_OFF);
        QCOMPARE(prop("intADASelectionMode").toInt(), 5);
        key(Digital_IO_c::DIG_ID_ADA_NAV_LEFT); // START -> Leave Room
        QCOMPARE(prop("intADASelectionMode").toInt(), 3);
        key(Digital_IO_c::DIG_ID_ADA_NAV_LEFT); // -> Bold
        QCOMPARE(prop("intADASelectionMode").toInt(), 2);
        key(Digital_IO_c::DIG_ID_ADA_NAV_LEFT); // -> back (no sizes to visit)
        QCOMPARE(prop("intADASelectionMode").toInt(), 0);
        render("oneSize_ada");
        key(Digital_IO_c::DIG_ID_ADA_ON_OFF);
        const QImage image = render("oneSize");
        QVERIFY(!image.isNull());
    }

    // Five sizes: a column each, the smallest checked; a touch selects.
    void fiveSizes()
    {
        setSizes(houseBlend(), {true, true, true, true, true});
        openOptions();
        QVERIFY(shown("sizeRow"));
        for (int s = 0; s < 5; ++s)
            QVERIFY(shown(QString("sizeColumn_%1").arg(s)));
        for (const char *label : {"Small", "Medium", "Large", "Extra Large", "Carafe"})
            QVERIFY2(texts().contains(label), label);
        QVERIFY(texts().contains("48 oz | 0 cal"));
        QCOMPARE(RecipeController.getCurrentSize(), 0);
        click("sizeColumn_3");
        QCOMPARE(RecipeController.getCurrentSize(), 3);
        render("fiveSizes");
    }

    // START is usable only with the door closed, the drip tray in, the
    // beverage ready, no order waiting, the grounds bin in (when monitored)
    // and no clean-in-place running.
    void startUsable_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("usable");
        QTest::newRow("ready") << "ready" << true;
        QTest::newRow("door open") << "door" << false;
        QTest::newRow("drip tray out") << "driptray" << false;
        QTest::newRow("grounds bin out, monitored") << "binMonitored" << false;
        QTest::newRow("grounds bin out, not monitored") << "binUnmonitored" << true;
        QTest::newRow("beverage not ready") << "notReady" << false;
        QTest::newRow("order pending") << "pending" << false;
        QTest::newRow("clean-in-place running") << "autoclean" << false;
    }
    void startUsable()
    {
        QFETCH(QString, condition);
        QFETCH(bool, usable);
        openOptions();
        QVERIFY(prop("startEnabled").toBool());
        QVERIFY(item("startButton")->isEnabled());
        if (condition == "pending") {
            // A request waiting for its code, taken when the screen opens.
            leaveOptions();
            RecipeController.setProperty("scanDispensePending", true);
            ViewManager.setCurrentScreen(OPTIONS);
            QTRY_VERIFY(screen() && screen()->objectName() == "uiMainOptions");
            QVERIFY(shown("orderCover"));
            QVERIFY(texts().contains("Please Enter this Code in the Mobile Device"));
            QVERIFY(!prop("startUsable").toBool());
            QVERIFY(!item("sizeRow")->isEnabled());
            RecipeController.setProperty("scanDispensePending", false);
            return;
        }
        if (condition == "door")
            board.send({BoardSimulator::doorStatus(0, 1)});
        if (condition == "driptray")
            board.send({BoardSimulator::digitalInput(6, 1)});
        if (condition.startsWith("bin")) {
            ControlBoard.machSettingsGroundsBinMonitoringSet(condition == "binMonitored");
            board.send({BoardSimulator::groundsBin(1)});
        }
        if (condition == "notReady")
            houseBlend()->setReadyForUse(false);
        if (condition == "autoclean")
            autoClean.insert("running", true);
        QTRY_COMPARE(prop("startEnabled").toBool(), usable);
        QCOMPARE(item("startButton")->isEnabled(), usable);
        QCOMPARE(screen()->findChild<QObject *>("tmrStartFlash")->property("running").toBool(), usable);
        // Back to a ready machine.
        autoClean.insert("running", false);
        ControlBoard.machSettingsGroundsBinMonitoringSet(false);
        ControlBoard.machSettingsGroundsBinMonitoringDiscardModified();
        readyMachine();
    }

    // The START overlay flashes: 0 and 0.5 in turn, once a second.
    void startFlash()
    {
        openOptions();
        QObject *timer = screen()->findChild<QObject *>("tmrStartFlash");
        QCOMPARE(timer->property("interval").toInt(), 1000);
        QVERIFY(timer->property("running").toBool());
        QQuickItem *flash = screen()->findChild<QQuickItem *>("startFlash");
        const qreal first = flash->opacity();
        QVERIFY(first == 0.5 || first == 0.0);
        QTRY_VERIFY_WITH_TIMEOUT(flash->opacity() != first, 1500);
        QVERIFY(flash->opacity() == 0.5 || flash->opacity() == 0.0);
    }

    // Bold and Leave Room reach the start: the elements the board receives
    // for Large House Blend (18.0 oz finished, 2.8 oz pre-infusion, no bypass,
    // 26.7 g, dwell 7 s, rate 35; bold 20 %, leave room 10 %; US units):
    // 362 = (finished - pre-infusion + 26.7 x 0.0338) x 295.7353 + 0.05,
    // 289 = pre-infusion x 295.7353 + 0.05, 287 = weight (x 1.2 bold) x 10.
    void boldAndLeaveRoomReachTheStart_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("leaveRoom");
        QTest::addColumn<int>("brewVolume");
        QTest::addColumn<int>("preInfusion");
        QTest::addColumn<int>("grindWeight");
        QTest::newRow("plain") << false << false << 4762 << 828 << 267;        // 16.10246 oz, 2.8 oz, 26.7 g
        QTest::newRow("bold") << true << false << 4762 << 828 << 320;          // 32.04 g
        QTest::newRow("leave room") << false << true << 4312 << 745 << 267;    // 16.2 - 2.52 + 0.90246 oz, 2.52 oz
        QTest::newRow("bold and leave room") << true << true << 4312 << 745 << 320;
    }
    void boldAndLeaveRoomReachTheStart()
    {
        QFETCH(bool, bold);
        QFETCH(bool, leaveRoom);
        openOptions();
        click("sizeColumn_2");
        if (bold)
            click("boldButton");
        if (leaveRoom)
            click("leaveRoomButton");
        QCOMPARE(prop("boldOn").toBool(), bold);
        QCOMPARE(prop("leaveRoomOn").toBool(), leaveRoom);
        board.sim.clearReceived();
        const bool brewingBuilt = QFile::exists(QStringLiteral(":/qml/uiMainBrewing.qml"));
        if (!brewingBuilt)
            QTest::ignoreMessage(QtWarningMsg, "ViewManager: screen UI_MAIN_BREWING_SCREEN has no file uiMainBrewing.qml - staying on UI_MAIN_OPTIONS_SCREEN");
        click("startButton");
        QTRY_COMPARE(board.sim.dispenseStarts().size(), 1);
        const BoardSimulator::DispenseStart start = board.sim.dispenseStarts().first();
        QTEST(start.value(362), "brewVolume");
        QTEST(start.value(289), "preInfusion");
        QTEST(start.value(287), "grindWeight");
        QVERIFY(start.elements.contains(BoardFrame{0, 288, QByteArray("\x00\x01\x00\x00", 4)})); // no bypass, hot
        QCOMPARE(start.value(256), 70);
        QCOMPARE(start.value(618), 350);
        const QByteArray number = QByteArray(1, '\0') + char(start.sequence >> 8) + char(start.sequence & 0xFF);
        QTRY_VERIFY(board.sim.received().contains(BoardFrame{5, 7503, number}));
        // The board accepts: on to the brewing screen.
        if (brewingBuilt)
            QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_BREWING_SCREEN"));
        else
            QTest::qWait(300);
    }

    // The board never answers: the sequencer gives up and START may be
    // pressed once more ("PRESS START AGAIN"); refusals used up: "Please
    // Wait...", header and sizes locked; a second failure disables START
    // until the screen is opened again.
    void startFailuresAndRetry()
    {
        openOptions();
        auto silentStart = [this] {
            board.sim.setStartAnswers(QVector<BoardSimulator::StartAnswer>(8, {BoardSimulator::START_SILENT, 0}));
            const int before = board.sim.dispenseStarts().size();
            click("startButton");
            QTRY_VERIFY(board.sim.dispenseStarts().size() > before);
        };
        auto resendTicks = [this](int ticks) {
            for (int i = 0; i < ticks; ++i) {
                const int before = board.sim.dispenseStarts().size();
                MachineTimer_c::advanceForTesting(500);
                if (i < ticks - 1)
                    QTRY_VERIFY(board.sim.dispenseStarts().size() > before);
            }
        };
        silentStart();
        QSignalSpy failed(&RecipeController, &RecipeController_c::signalStartAttemptFailed);
        resendTicks(5); // four resends, then the sequencer gives up
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(prop("startEnabled").toBool());
        QCOMPARE(prop("startStatusText").toString(), QString("PRESS START AGAIN"));

        // Twelve refusals are restarted at once; the thirteenth gives up the restarts.
        board.sim.setStartAnswers(QVector<BoardSimulator::StartAnswer>(13, {BoardSimulator::START_REFUSE, 1}));
        click("startButton");
        QTRY_VERIFY_WITH_TIMEOUT(texts().contains("Please Wait..."), 10000);
        QCOMPARE(board.sim.dispenseStarts().size(), 1 + 5 + 13);
        QVERIFY(!item("optionsHeader")->isEnabled());
        QCOMPARE(item("sizeRow")->opacity(), 0.25);
        QVERIFY(!item("sizeRow")->isEnabled());
        render("pleaseWait");

        // The resends go on and meet silence: the second failure.
        board.sim.setStartAnswers(QVector<BoardSimulator::StartAnswer>(8, {BoardSimulator::START_SILENT, 0}));
        resendTicks(5);
        QTRY_COMPARE(failed.count(), 2);
        QVERIFY(!prop("startEnabled").toBool());
        QVERIFY(!item("startButton")->isEnabled());
        QCOMPARE(item("startButton")->opacity(), 0.25);
        QVERIFY(!screen()->findChild<QObject *>("tmrStartFlash")->property("running").toBool());
        QVERIFY(!texts().contains("Please Wait..."));
        board.sim.setStartAnswers({});
        openOptions();
        QVERIFY(prop("startEnabled").toBool());
        QCOMPARE(prop("startBeverageRetryAttempts").toInt(), 0);
        QVERIFY(item("optionsHeader")->isEnabled());
    }

    // Card payment with the simulator's reader: the cover, CHECKOUT after a
    // card is read, the charge of the size's price (1.00 -> 100 hundredths),
    // then the outcome.
    void payment_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::newRow("approved") << int(BoardSimulator::CARD_APPROVED);
        QTest::newRow("declined") << int(BoardSimulator::CARD_DECLINED);
        QTest::newRow("time-out") << int(BoardSimulator::CARD_TIMEOUT);
    }
    void payment()
    {
        QFETCH(int, outcome);
        board.sim.setCardOutcome(BoardSimulator::CardOutcome(outcome), 50);
        cardReader(true);
        openOptions();
        readerEnabledByScreen();
        QTRY_VERIFY(shown("paymentCover"));
        QVERIFY(!shown("startButton"));
        QVERIFY(!shown("checkoutButton"));
        QVERIFY(texts().contains("Pay using the card reader below"));
        QVERIFY(texts().contains("Menu represents cup size. Actual beverage volume varies based on product."));
        if (outcome == BoardSimulator::CARD_APPROVED)
            render("paymentCover");
        board.sim.presentCard();
        QTRY_VERIFY(shown("checkoutButton"));
        QVERIFY(!shown("paymentCover"));
        QCOMPARE(prop("intADASelectionMode").toInt(), 4);
        const int charges = board.sim.cardCharges().size();
        click("checkoutButton");
        QTRY_COMPARE(board.sim.cardCharges().size(), charges + 1);
        QCOMPARE(board.sim.cardCharges().last(), 100);
        if (outcome != BoardSimulator::CARD_APPROVED) {
            // Back to the main screen once the reader reports the outcome.
            expectMain([this] { QTRY_VERIFY(int(Vending.cardReaderModeGet()) != Vending_c::VEND_MODE_ENABLED_W4APPROVAL
                                            && int(Vending.cardReaderModeGet()) != Vending_c::VEND_MODE_ENABLED_CARDREAD); });
            QTest::qWait(300);
            return;
        }
        QTRY_VERIFY(shown("startButton"));
        QVERIFY(!shown("checkoutButton"));
        // Sizes locked after approval, by touch and by the keypad.
        QCOMPARE(item("sizeRow")->opacity(), 0.25);
        click("sizeColumn_2");
        QCOMPARE(RecipeController.getCurrentSize(), 0);
        key(Digital_IO_c::DIG_ID_ADA_ON_OFF);
        QCOMPARE(prop("intADASelectionMode").toInt(), 5);
        key(Digital_IO_c::DIG_ID_ADA_NAV_LEFT);
        key(Digital_IO_c::DIG_ID_ADA_NAV_LEFT);
        QCOMPARE(prop("intADASelectionMode").toInt(), 2); // Bold
        key(Digital_IO_c::DIG_ID_ADA_NAV_LEFT);
        QCOMPARE(prop("intADASelectionMode").toInt(), 0); // back, not the sizes
        key(Digital_IO_c::DIG_ID_ADA_NAV_RIGHT);
        QVERIFY(prop("intADASelectionMode").toInt() != 1);
        QCOMPARE(RecipeController.getCurrentSize(), 0);
        key(Digital_IO_c::DIG_ID_ADA_ON_OFF);
        render("approved");
        // START: the sale is reported done (7522), the start follows once
        // the reader is back to enabled.
        QSignalSpy accepted(&RecipeController, &RecipeController_c::signalRecipeSentSuccess);
        const int starts = board.sim.dispenseStarts().size();
        click("startButton");
        QVERIFY(prop("startBeveragePending").toBool());
        QCOMPARE(board.sim.dispenseStarts().size(), starts); // not before the reader is back
        QTRY_COMPARE(board.sim.cardReaderMode(), int(BoardSimulator::CARD_MODE_ENABLED));
        QTRY_VERIFY(!prop("startBeveragePending").toBool());
        QTRY_COMPARE(board.sim.dispenseStarts().size(), starts + 1);
        QTRY_COMPARE(accepted.count(), 1);
    }

    // A free beverage with the reader on: START at once; START cancels a
    // card session already read (7524) before starting.
    void freeBeverage()
    {
        houseBlend()->setPriceLabel(0, "0.00");
        cardReader(true);
        openOptions();
        readerEnabledByScreen();
        QTRY_VERIFY(shown("startButton"));
        QVERIFY(!shown("paymentCover"));
        board.sim.presentCard();
        QTRY_COMPARE(int(Vending.cardReaderModeGet()), int(Vending_c::VEND_MODE_ENABLED_CARDREAD));
        QVERIFY(shown("startButton"));
        QSignalSpy accepted(&RecipeController, &RecipeController_c::signalRecipeSentSuccess);
        const int starts = board.sim.dispenseStarts().size();
        click("startButton");
        QTRY_COMPARE(board.sim.cardReaderMode(), int(BoardSimulator::CARD_MODE_ENABLED));
        QVERIFY(!prop("startBeveragePending").toBool());
        QTRY_COMPARE(board.sim.dispenseStarts().size(), starts + 1); // started at once
        QTRY_COMPARE(accepted.count(), 1);
    }
};

DU_TEST_GUI_MAIN(TestOptionsScreen)
#include "tst_optionsscreen.moc"
