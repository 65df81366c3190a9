// The beverage options screen on the real root window with the real
// machine model, recipe library, customisation store and card reader, the
// link in its own thread against the board simulator (card reader fitted).
// Only services of later parts that do not exist yet (the clean-in-place
// sequencer) get a stand-in. Rendered pages go to the test artefacts.
#include "AppPaths.h"
#include "AutoBrew.h"
#include "BeverageManager.h"
#include "CustomizeUI.h"
#include "Digital_IO.h"
#include "Installation.h"
#include "MachineFixture.h"
#include "MessageCentreStandIn.h"
#include "Password.h"
#include "ProductController.h"
#include "QQuickReload.h"
#include "RecipeController.h"
#include "Recipe.h"
#include "RootWindowFixture.h"
#include "Settings.h"
#include "Vending.h"
#include "ViewManager.h"

#include <QDir>
#include <functional>
#include <tuple>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QScopeGuard>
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
    static QQuickItem *find(QQuickItem *in, const QString &name) { return RootWindowFixture::findVisible(in, name); }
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
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, RootWindowFixture::sceneCentre(i));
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
    QObject *timer(const char *name) const { return screen()->findChild<QObject *>(name); }
    // A timer's tick without its wait.
    static void fire(QObject *t) { QVERIFY(QMetaObject::invokeMethod(t, "triggered")); }
    // The main screen, where scanned and remote requests arrive.
    void showMain()
    {
        if (ViewManager.currentScreenId() != MAIN)
            ViewManager.setCurrentScreen(MAIN);
        QTRY_VERIFY(screen() && screen()->objectName() == "uiMain");
        root()->setProperty("timerIdleRunning", false);
    }
    bool optionsShown() const { return screen() && screen()->objectName() == "uiMainOptions"; }
    int focus() { return prop("intADASelectionMode").toInt(); }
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
    // Whatever the row left: the next starts in English, with the size
    // pictures, ...
    void cleanup()
    {
        setLanguage("en_US");
        CustomizeUI.setUseSizeImages(true);
        if (Vending.enableGet())
            cardReader(false);
        for (Recipe_c *r : RecipeController.recipeListAll())
            r->discardModified();
        leaveOptions();
        RecipeController.scanDispenseVariableClear();
        AutoBrew.enableSet(false);
        AutoBrew.activeSet(false);
        ViewManager.setScreenData("uiMain-adaMode", false);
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
        // Every text inside its button or field ("Laisser de l'espace").
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        expectMain([this] { click("screenBackArrow"); });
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

    // Every size tile whole in the picture (its border drawn all round,
    // nothing over it) and selected by a tap on its cup or radio mark, with
    // auto-brew off and on (its box and interval field shown), in the three
    // languages, with cup images and with radio buttons.
    void sizeTilesWholeAndTapped_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("autoBrew");
        QTest::addColumn<bool>("images");
        for (const char *language : {"en_US", "es_US", "fr_CA"})
            for (bool autoBrew : {false, true})
                QTest::addRow("%s %s", language, autoBrew ? "auto-brew" : "customer") << QString(language) << autoBrew << true;
        QTest::newRow("en_US auto-brew radio") << "en_US" << true << false;
    }
    void sizeTilesWholeAndTapped()
    {
        QFETCH(QString, language);
        QFETCH(bool, autoBrew);
        QFETCH(bool, images);
        CustomizeUI.setUseSizeImages(images);
        setSizes(houseBlend(), {true, true, true, true, true});
        AutoBrew.enableSet(autoBrew);
        AutoBrew.timeBetweenBrewSet(600);
        setLanguage(language);
        openOptions();
        QCOMPARE(shown("autoBrewBox"), autoBrew);
        QCOMPARE(shown("autoBrewInterval"), autoBrew);
        const QImage image = render(QStringLiteral("sizes_%1_%2%3").arg(language, autoBrew ? "autobrew" : "customer", images ? "" : "_radio"));
        const QColor unchecked("#5A554F"), checked("#C2B59B");
        for (int s = 0; s < 5; ++s) {
            QQuickItem *column = item(QString("sizeColumn_%1").arg(s));
            const QRect r = column->mapRectToScene(QRectF(0, 0, column->width(), column->height())).toRect();
            QVERIFY2(QRect(0, 0, image.width(), image.height()).contains(r), qPrintable(QString::number(s)));
            const QColor border = RecipeController.getCurrentSize() == s ? checked : unchecked;
            // Along the straight part of each side, the border's own colour.
            QStringList wrong;
            for (int x = r.left() + 16; x < r.right() - 16; x += 3)
                for (int y : {r.top(), r.bottom()})
                    if (image.pixelColor(x, y) != border)
                        wrong << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(image.pixelColor(x, y).name());
            for (int y = r.top() + 16; y < r.bottom() - 16; y += 3)
                for (int x : {r.left(), r.right()})
                    if (image.pixelColor(x, y) != border)
                        wrong << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(image.pixelColor(x, y).name());
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("size %1 covered: ").arg(s) + wrong.mid(0, 8).join(" ")));
        }
        // A tap near the top of each tile, on its cup or radio mark and on its
        // price selects it, the largest first; the auto-brew count goes on.
        for (qreal y : {16.0, 85.0, 270.0}) {
            for (int s = 4; s >= 0; --s) {
                QQuickItem *column = item(QString("sizeColumn_%1").arg(s));
                QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, column->mapToScene(QPointF(column->width() / 2, y)).toPoint());
                QTRY_COMPARE(RecipeController.getCurrentSize(), s);
            }
        }
        QCOMPARE(AutoBrew.activeGet(), autoBrew);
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

    // A size whose values lie outside the recipe limits (a brew rate of -37
    // against the lowest 10, stored behind the library's back) is not
    // brewed: chosen by touch, START stays off and the screen says why, in
    // the three languages and within its place; a touch of START sends
    // nothing; the next size brews again.
    void sizeOutsideLimitsSaysSo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_US") << "en_US" << "This Size Is Unavailable";
        QTest::newRow("es_US") << "es_US" << QString::fromUtf8("Este tamaño no está disponible");
        QTest::newRow("fr_CA") << "fr_CA" << "Ce format n'est pas disponible";
    }
    void sizeOutsideLimitsSaysSo()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QCOMPARE(RecipeController.minMaxCoffeeRecipeValue("BrewRate", true).toString(), QString("10"));
        setSizes(houseBlend(), {true, true, false, false, false});
        const QString key = "HouseBlend/Coffee/Size_1/BrewRate";
        const QVariant kept = RecipeController.recipeSettings()->getValue(key);
        // A failed row leaves the next one the store and language it found.
        const auto restore = qScopeGuard([this, key, kept] {
            RecipeController.recipeSettings()->setValue(key, kept);
            setLanguage("en_US");
        });
        RecipeController.recipeSettings()->setValue(key, "-37");
        setLanguage(language);
        openOptions();
        click("sizeColumn_1");
        QTRY_COMPARE(RecipeController.getCurrentSize(), 1);
        QTRY_VERIFY(item("startButton")->isEnabled());
        QVERIFY(!texts().contains(text));
        click("sizeColumn_0");
        QTRY_COMPARE(RecipeController.getCurrentSize(), 0);
        QTRY_VERIFY2(texts().contains(text), qPrintable(texts().join('|')));
        QVERIFY(!item("startButton")->isEnabled());
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        render("sizeOutsideLimits_" + language);
        const int starts = board.sim.dispenseStarts().size();
        click("startButton");
        QTest::qWait(300);
        QCOMPARE(board.sim.dispenseStarts().size(), starts);
        click("sizeColumn_1");
        QTRY_VERIFY(!texts().contains(text));
        QVERIFY(item("startButton")->isEnabled());
        expectMain([this] { click("screenBackArrow"); });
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

    // CHECKOUT pressed: while the reader has not answered the charge the
    // button says the card is being charged, in each language, and a second
    // press sends no second charge; left by Back.
    void chargeInProgress_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("charging");
        QTest::newRow("en_US") << "en_US" << "Charging card...";
        QTest::newRow("es_US") << "es_US" << "Cobrando la tarjeta...";
        QTest::newRow("fr_CA") << "fr_CA" << "Paiement en cours...";
    }
    void chargeInProgress()
    {
        QFETCH(QString, language);
        QFETCH(QString, charging);
        setLanguage(language);
        // The reader answers long after the test is over.
        board.sim.setCardOutcome(BoardSimulator::CARD_APPROVED, 600000);
        cardReader(true);
        openOptions();
        readerEnabledByScreen();
        board.sim.presentCard();
        QTRY_VERIFY(shown("checkoutButton"));
        QVERIFY(item("checkoutButton")->isEnabled());
        const int charges = board.sim.cardCharges().size();
        click("checkoutButton");
        QTRY_COMPARE(board.sim.cardCharges().size(), charges + 1);
        QTRY_COMPARE(int(Vending.cardReaderModeGet()), int(Vending_c::VEND_MODE_ENABLED_W4APPROVAL));
        click("checkoutButton");
        QTest::qWait(300);
        QCOMPARE(board.sim.cardCharges().size(), charges + 1);
        QVERIFY(shown("checkoutButton"));
        QVERIFY(!item("checkoutButton")->isEnabled());
        QCOMPARE(item("checkoutText")->property("text").toString(), charging);
        render("charging_" + language);
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        expectMain([this] { click("screenBackArrow"); });
        board.sim.setCardOutcome(BoardSimulator::CARD_APPROVED);
        setLanguage("en_US");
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

    // A scanned order arrives on the main screen and comes here with its
    // size, Bold and Leave Room; the cover counts 5, 4, 3, 2, 1 (ten ticks
    // of 100 ms each) and the beverage starts at the fiftieth tick.
    void scannedOrderCountsDownAndStarts()
    {
        showMain();
        board.sim.clearReceived();
        RecipeController.slot_ExternalRecipeFound(QStringLiteral("HouseBlend"), 2, true, true, QStringLiteral("QUELM"));
        QTRY_VERIFY(optionsShown());
        settleLayout();
        QVERIFY(shown("orderCover"));
        QVERIFY(texts().contains("Please Place Cup Under Dispense Nozzle\nYour Drink will Begin in:"));
        QVERIFY(texts().contains("Cancel"));
        QCOMPARE(RecipeController.getCurrentSize(), 2);
        QVERIFY(prop("boldOn").toBool());
        QVERIFY(prop("leaveRoomOn").toBool());
        QVERIFY(!prop("startUsable").toBool());
        QVERIFY(!timer("tmrOrderTimeout")->property("running").toBool());
        QObject *countdown = timer("tmrOrderCountdown");
        QVERIFY(countdown->property("running").toBool());
        QCOMPARE(countdown->property("interval").toInt(), 100);
        countdown->setProperty("interval", 3600000); // the test ticks
        render("scannedOrder");
        QStringList seen, expected;
        for (const char *second : {"5", "4", "3", "2", "1"})
            for (int i = 0; i < 10; ++i)
                expected << second;
        for (int tick = 1; tick <= 50; ++tick) {
            seen << item("orderCountdownText")->property("text").toString();
            QCOMPARE(board.sim.dispenseStarts().size(), 0);
            fire(countdown);
        }
        QCOMPARE(seen, expected);
        QCOMPARE(root()->property("mobileOrderDispenseCountdown").toInt(), 0);
        QVERIFY(!countdown->property("running").toBool());
        // Large, Bold and Leave Room: the elements worked out for the table above.
        QTRY_COMPARE(board.sim.dispenseStarts().size(), 1);
        const BoardSimulator::DispenseStart start = board.sim.dispenseStarts().first();
        QCOMPARE(start.value(362), 4312);
        QCOMPARE(start.value(289), 745);
        QCOMPARE(start.value(287), 320);
        const QByteArray number = QByteArray(1, '\0') + char(start.sequence >> 8) + char(start.sequence & 0xFF);
        QTRY_VERIFY(board.sim.received().contains(BoardFrame{5, 7503, number}));
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_BREWING_SCREEN"));
        QTRY_VERIFY(!RecipeController.property("scanDispenseActive").toBool());
    }

    // A pending order not confirmed within 60 s: back to the main screen,
    // which stays, and the request is gone.
    void pendingOrderTimesOut()
    {
        showMain();
        RecipeController.slot_ExternalRecipeFound(QStringLiteral("HouseBlend"), 1, false, false, QStringLiteral("1234"));
        QTRY_VERIFY(optionsShown());
        QVERIFY(shown("orderCover"));
        QVERIFY(texts().contains("Please Enter this Code in the Mobile Device"));
        QCOMPARE(RecipeController.getCurrentSize(), 1);
        QVERIFY(!prop("startUsable").toBool());
        QVERIFY(!timer("tmrOrderCountdown")->property("running").toBool());
        QObject *timeout = timer("tmrOrderTimeout");
        QVERIFY(timeout->property("running").toBool());
        QCOMPARE(timeout->property("interval").toInt(), 60000);
        QCOMPARE(timeout->property("repeat").toBool(), false);
        fire(timeout);
        QTRY_COMPARE(ViewManager.currentScreenId(), MAIN);
        QTest::qWait(200); // the closed screen is gone by now
        QCOMPARE(ViewManager.currentScreenId(), MAIN);
        QVERIFY(screen() && screen()->objectName() == "uiMain");
        QVERIFY(!RecipeController.property("scanDispensePending").toBool());
        QVERIFY(RecipeController.property("scanDispenseRecipeId").toString().isEmpty());
        // Opened again by hand: no order cover.
        openOptions();
        QVERIFY(!shown("orderCover"));
        QVERIFY(prop("startUsable").toBool());
    }

    // A change of readiness is looked at 3 s later: a beverage no longer
    // ready sends the customer back, except while the piston is away from
    // home (a cycle ending) or auto-brew is counting.
    void readinessCheck_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("door open") << "door" << true;
        QTest::newRow("piston not home") << "piston" << false;
        QTest::newRow("door open, auto-brew counting") << "autobrew" << false;
        QTest::newRow("still ready") << "ready" << false;
    }
    void readinessCheck()
    {
        QFETCH(QString, condition);
        QFETCH(bool, leaves);
        if (condition == "autobrew") {
            AutoBrew.enableSet(true);
            AutoBrew.timeBetweenBrewSet(600);
        }
        openOptions();
        QObject *ready = timer("tmrReady");
        QCOMPARE(ready->property("interval").toInt(), 3000);
        ready->setProperty("interval", 3600000); // the test fires it
        QCOMPARE(ready->property("running").toBool(), false);
        if (condition == "piston") {
            board.send({BoardSimulator::pistonStatus(2)}); // out of the chamber
            QTRY_COMPARE(ControlBoard.property("pistonStatus").toInt(), int(ControlBoard_c::PISTON_STATUS_OUT_OF_CHAMBER));
            MachineTimer_c::advanceForTesting(1000); // the model's periodic update
        }
        else if (condition == "ready")
            emit ControlBoard.signalReadyStatusUpdate();
        else
            board.send({BoardSimulator::doorStatus(0, 1)});
        QTRY_VERIFY(ready->property("running").toBool());
        houseBlend()->updateThisReadyForUse();
        QCOMPARE(houseBlend()->getReadyForUse(), condition == "ready");
        if (condition == "piston")
            QCOMPARE(int(ControlBoard.dispenseReadyStatusGet()), int(ControlBoard_c::DISPENSE_STATUS_PISTON_NOT_HOME));
        fire(ready);
        if (leaves)
            QTRY_COMPARE(ViewManager.currentScreenId(), MAIN);
        else
            QCOMPARE(ViewManager.currentScreenId(), OPTIONS);
    }

    // Another language falls back to the default after 60 s without a
    // touch, and the main screen follows; a touch keeps it.
    void languageFallback()
    {
        openOptions();
        QVERIFY(!timer("tmrLanguageIdle")->property("running").toBool()); // the default language
        setLanguage("fr_CA");
        openOptions();
        QObject *idle = timer("tmrLanguageIdle");
        QVERIFY(idle->property("running").toBool());
        QCOMPARE(idle->property("interval").toInt(), 60000);
        QCOMPARE(idle->property("repeat").toBool(), false);
        QVERIFY(texts().contains("Retour"));
        click("sizeColumn_1");
        QVERIFY(idle->property("running").toBool());
        QCOMPARE(Locale.localeName(), QString("fr_CA"));
        QSignalSpy reloaded(&ViewManager, &ViewManager_c::qmlReloaded);
        fire(idle);
        QTRY_COMPARE(Locale.localeName(), QString("en_US"));
        QTRY_VERIFY(reloaded.count() >= 1);
        QTRY_COMPARE(ViewManager.currentScreenId(), MAIN);
        QTRY_VERIFY(screen() && screen()->objectName() == "uiMain");
        root()->setProperty("timerIdleRunning", false);
    }

    // The keypad walks the screen as its move table says. Sizes Small,
    // Large and Carafe, Bold and Leave Room shown, no card reader; the
    // focus values: back 0, sizes 1, Bold 2, Leave Room 3, START 5.
    void keypadMoves()
    {
        setSizes(houseBlend(), {true, false, true, false, true});
        openOptions();
        QVERIFY(shown("boldButton"));
        QVERIFY(shown("leaveRoomButton"));
        QCOMPARE(focus(), 1); // sizes at the current (smallest) size
        QCOMPARE(prop("intSUB_SELECT_SIZE").toInt(), 0);
        const ushort onOff = Digital_IO_c::DIG_ID_ADA_ON_OFF, left = Digital_IO_c::DIG_ID_ADA_NAV_LEFT,
                     right = Digital_IO_c::DIG_ID_ADA_NAV_RIGHT, ok = Digital_IO_c::DIG_ID_ADA_OK;
        key(left); // not in accessibility mode: nothing
        QCOMPARE(focus(), 1);
        QCOMPARE(prop("intSUB_SELECT_SIZE").toInt(), 0);
        struct Move { ushort key; int focus; int size; }; // size -1: not on the sizes
        const QVector<Move> walk = {
            {onOff, 1, 0},                                 // sizes at the current size
            {right, 1, 2}, {right, 1, 4},                  // next offered: Large, Carafe
            {right, 2, -1}, {right, 3, -1}, {right, 5, -1}, // Bold, Leave Room, START
            {right, 0, -1},                                // START -> back
            {right, 1, 0},                                 // back -> smallest offered
            {left, 0, -1},                                 // before the first size: back
            {left, 5, -1},                                 // back -> START
            {left, 3, -1}, {left, 2, -1},                  // START -> Leave Room -> Bold
            {left, 1, 4},                                  // Bold -> largest offered
            {left, 1, 2},                                  // previous offered: Large
        };
        for (int i = 0; i < walk.size(); ++i) {
            key(walk[i].key);
            QVERIFY2(focus() == walk[i].focus, qPrintable(QString("move %1: focus %2").arg(i).arg(focus())));
            if (walk[i].size >= 0)
                QVERIFY2(prop("intSUB_SELECT_SIZE").toInt() == walk[i].size, qPrintable(QString("move %1").arg(i)));
        }
        QVERIFY(prop("adaMode").toBool());
        QVERIFY(ViewManager.getScreenData("uiMain-adaMode").toBool());
        QCOMPARE(RecipeController.getCurrentSize(), 0);
        key(ok); // the focused size becomes the current one
        QCOMPARE(RecipeController.getCurrentSize(), 2);
        key(right);
        key(right);
        QCOMPARE(focus(), 2);
        QVERIFY(!prop("boldOn").toBool());
        key(ok);
        QVERIFY(prop("boldOn").toBool());
        render("keypadBold");
        // 30 s without a key: accessibility mode ends, the focus back to the sizes.
        QObject *keypadTimeout = timer("tmrADATimeout");
        QVERIFY(keypadTimeout->property("running").toBool());
        QCOMPARE(keypadTimeout->property("interval").toInt(), 30000);
        fire(keypadTimeout);
        QVERIFY(!prop("adaMode").toBool());
        QCOMPARE(focus(), 1);
        QCOMPARE(prop("intSUB_SELECT_SIZE").toInt(), 2);
        // OK on back leaves.
        key(onOff);
        key(left);
        key(left);
        QCOMPARE(focus(), 0);
        key(ok);
        QTRY_COMPARE(ViewManager.currentScreenId(), MAIN);
    }

    // Auto-brew on this screen: the box counts the interval down once a
    // second while START is usable, holds while it is not, pauses and
    // resumes on a touch (the interval field only while paused), and starts
    // the beverage at 0.
    void autoBrewCountdown()
    {
        AutoBrew.enableSet(true);
        AutoBrew.timeBetweenBrewSet(5);
        openOptions();
        QVERIFY(texts().contains("Auto Brew"));
        QVERIFY(texts().contains("Time Between Brews"));
        QObject *timer = this->timer("tmrAutoBrew");
        QVERIFY(timer->property("running").toBool());
        QCOMPARE(timer->property("interval").toInt(), 1000);
        QCOMPARE(timer->property("repeat").toBool(), true);
        timer->setProperty("interval", 3600000); // the test ticks
        QVERIFY(AutoBrew.activeGet());
        QCOMPARE(prop("autoBrewCount").toInt(), 5);
        QVERIFY(!item("autoBrewInterval")->isEnabled());
        render("autoBrew");
        fire(timer);
        fire(timer);
        QCOMPARE(prop("autoBrewCount").toInt(), 3);
        // The machine not ready: the count holds.
        board.send({BoardSimulator::doorStatus(0, 1)});
        QTRY_VERIFY(!prop("startEnabled").toBool());
        fire(timer);
        fire(timer);
        QCOMPARE(prop("autoBrewCount").toInt(), 3);
        readyMachine();
        QTRY_VERIFY(prop("startEnabled").toBool());
        // Paused and resumed by touch; the count goes on from where it was.
        click("autoBrewBox");
        QVERIFY(!AutoBrew.activeGet());
        QVERIFY(!timer->property("running").toBool());
        QVERIFY(item("autoBrewInterval")->isEnabled());
        click("autoBrewBox");
        QVERIFY(AutoBrew.activeGet());
        QVERIFY(timer->property("running").toBool());
        QVERIFY(!item("autoBrewInterval")->isEnabled());
        QCOMPARE(prop("autoBrewCount").toInt(), 3);
        board.sim.clearReceived();
        fire(timer);
        fire(timer);
        QCOMPARE(prop("autoBrewCount").toInt(), 1);
        QTest::qWait(100);
        QCOMPARE(board.sim.dispenseStarts().size(), 0);
        fire(timer);
        QCOMPARE(prop("autoBrewCount").toInt(), 0);
        QTRY_COMPARE(board.sim.dispenseStarts().size(), 1);
        const BoardSimulator::DispenseStart start = board.sim.dispenseStarts().first();
        const QByteArray number = QByteArray(1, '\0') + char(start.sequence >> 8) + char(start.sequence & 0xFF);
        QTRY_VERIFY(board.sim.received().contains(BoardFrame{5, 7503, number}));
        // The board's acceptance (which adds the grounds to the bin) arrives
        // before the case ends, so the bin is emptied after it.
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_MAIN_BREWING_SCREEN"));
    }
    // With a notice active the message centre's information button sits at
    // the bottom left: "Place cup below" stays clear of it in every language.
    void cupTextClearOfInfoButton_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cupText");
        QTest::newRow("en_US") << "en_US" << "Place cup below";
        QTest::newRow("es_US") << "es_US" << "Coloque la taza debajo";
        QTest::newRow("fr_CA") << "fr_CA" << "Placez la tasse dessous";
    }
    void cupTextClearOfInfoButton()
    {
        QFETCH(QString, language);
        QFETCH(QString, cupText);
        // The monitor's message-centre calls, kept for the rest of the run.
        static QObject *monitor = nullptr;
        if (!monitor) {
            QQmlComponent component(view->engine());
            component.setData("import QtQuick 2.12\nQtObject {\n" MESSAGE_CENTRE_STAND_IN "}\n", QUrl());
            monitor = component.create();
            QVERIFY2(monitor, qPrintable(component.errorString()));
            monitor->setParent(view);
            view->rootContext()->setContextProperty("SysMonitor", monitor);
        }
        monitor->setProperty("messages", QStringList{"W-021 Rinse Recommended"});
        setLanguage(language);
        openOptions();
        QQuickItem *info = RootWindowFixture::findItem(view->contentItem(), "bInfo");
        QTRY_VERIFY_WITH_TIMEOUT(info->opacity() == 1 && info->x() == 20, 10000); // slid in, the bounce over
        QQuickItem *cup = item("placeCupText");
        QCOMPARE(cup->property("text").toString(), cupText);
        render("infoButton_" + language);
        const QRectF button = info->mapRectToScene(QRectF(0, 0, info->width(), info->height()));
        const QRectF text = cup->mapRectToScene(QRectF(0, 0, cup->width(), cup->height()));
        const QStringList unfit = RootWindowFixture::unfitTexts(view);
        monitor->setProperty("messages", QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(!info->isEnabled(), 3000);
        // Not touching it either: a gap of 10 px or more.
        QVERIFY2(text.left() >= button.right() + 10 || text.bottom() <= button.top() - 10,
                 qPrintable(QString("text %1,%2 %3x%4").arg(text.x()).arg(text.y()).arg(text.width()).arg(text.height())));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join('\n')));
        expectMain([this] { click("screenBackArrow"); });
        setLanguage("en_US");
    }
};

DU_TEST_GUI_MAIN(TestOptionsScreen)
#include "tst_optionsscreen.moc"
