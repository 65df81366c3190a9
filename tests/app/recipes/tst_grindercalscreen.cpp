// Grinder calibration of a product on the real root window, with the real
// product library and the machine model over the real link to the board
// simulator: the board's grinder and piston reports drive the calibration,
// the weights typed on the number pad become grind rates in the product
// store (read back with Python's INI parser), the watchdog runs on virtual
// ticks. The grind weight limits have a maximum and no minimum.
#include "MachineFixture.h"

#include "Password.h"
#include "Product.h"
#include "ProductController.h"
#include "QQuickReload.h"
#include "RecipeController.h"
#include "RootWindowFixture.h"
#include "ViewManager.h"

#include <QQuickItem>
#include <QSignalSpy>

using namespace machine_fixture;
using CB = ControlBoard_c;

class TestGrinderCalScreen : public QObject
{
    Q_OBJECT
    Board board;
    QQuickReload_c *view = nullptr;
    int openedCount = 0;

    QObject *root() const { return view->rootObject(); }
    QObject *popup() const { return root()->findChild<QObject *>("nestedFullScreenPopup"); }
    QObject *editor() const { return root()->findChild<QObject *>("fullScreenPopup"); }
    QObject *dialog() const { return root()->findChild<QObject *>("genericDialogBox"); }
    QObject *pad() const { return root()->findChild<QObject *>("myNumberPad"); }
    QQuickItem *page() const { return popup()->property("contentItem").value<QQuickItem *>(); }

    static QQuickItem *find(QQuickItem *in, const QString &name) { return RootWindowFixture::findVisible(in, name); }
    QQuickItem *item(const QString &name) { return RootWindowFixture::waitVisible(view, name); }
    bool shown(const QString &name) { return find(view->contentItem(), name) != nullptr; }
    void click(const QString &name) { RootWindowFixture::tap(view, name); }
    QString text(const QString &name) { return item(name)->property("text").toString(); }
    QString buttonText(const QString &name) { return item(name)->property("textOnButton").toString(); }
    bool enabled(const QString &name) { return item(name)->isEnabled(); }
    QStringList texts() { return RootWindowFixture::visibleTexts(view->contentItem()); }

    // A weight typed on the number pad of a field; true when Enter took it.
    bool enterWeight(const QString &field, const QString &weight)
    {
        click(field);
        if (!pad()->property("visible").toBool())
            return false;
        for (QChar key : weight)
            QMetaObject::invokeMethod(pad(), "functKeyPress", Q_ARG(QVariant, int(key.unicode())));
        click("numberPadEnter");
        if (pad()->property("visible").toBool()) {
            QMetaObject::invokeMethod(pad(), "hide");
            return false;
        }
        return true;
    }

    void open()
    {
        QVERIFY(QMetaObject::invokeMethod(popup(), "showPopup", Q_ARG(QVariant, QStringLiteral("Grinder Calibration")),
                                          Q_ARG(QVariant, QStringLiteral("../uiEditProduct_GrinderCal.qml")),
                                          Q_ARG(QVariant, 9)));
        QVERIFY(page());
        QCOMPARE(page()->objectName(), QString("uiEditProduct_GrinderCal"));
        // Virtual ticks: the test calls the watchdog itself.
        page()->setProperty("tickInterval", 24 * 3600 * 1000);
        ++openedCount;
    }
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            QMetaObject::invokeMethod(page(), "watchdogTick");
    }
    void update() { MachineTimer_c::advanceForTesting(1000); }
    CB::enum_GrinderCalState state() const { return ControlBoard.grinderCalStateGet(); }
    QStringList commands()
    {
        ControlBoard.waterPumpCommandStop(); // marker
        const auto arrived = [this] {
            for (const BoardFrame &f : board.sim.received())
                if (f.type == 5 && f.id == 7538)
                    return true;
            return false;
        };
        if (!QTest::qWaitFor(arrived, 5000))
            return {"no marker"};
        QStringList out;
        for (const BoardFrame &f : board.sim.received()) {
            if (f.type == 5 && f.id == 7538)
                break;
            if (f.type == 5)
                out << QStringLiteral("%1 %2").arg(f.id).arg(QString::fromLatin1(f.data.toHex(' ')).toUpper());
        }
        board.sim.clearReceived();
        return out;
    }

    // The board's reports of a calibration, from the grinder running to the
    // piston on its way home, with the page's status text at each step.
    void grindAndPushOut()
    {
        board.send({BoardSimulator::machineStatus(1, 33)});
        update();
        QCOMPARE(text("grinderCalStatus"), QString("Grinding..."));
        board.send({BoardSimulator::machineStatus(1, 0)});
        update();
        QCOMPARE(text("grinderCalStatus"), QString("Compressing Coffee..."));
        board.send({BoardSimulator::machineStatus(5, 1)});
        update();
        QCOMPARE(text("grinderCalStatus"), QString("Compressing Coffee..."));
        board.send({BoardSimulator::pistonStatus(5), BoardSimulator::machineStatus(5, 0)});
        update();
        QCOMPARE(text("grinderCalStatus"), QString("Finishing Calibration\nPlease Wait..."));
    }

    Product_c *product() const { return ProductController.currentProduct(); }
    QString productsDir() const { return AppPaths.productsIniWorkingGet(false); }
    // The three grind rates (Left, Center, Right) of the current product in a store file.
    QStringList storedRates(const QString &file)
    {
        const QMap<QString, QString> ini = iniRead(productsDir() + file);
        QStringList rates;
        // configparser gives the keys as QSettings wrote them: "General\GrindRate\Left".
        for (const char *position : {"Left", "Center", "Right"})
            rates << ini.value(product()->productId() + "/General\\GrindRate\\" + position);
        return rates;
    }
    QString stored(const QString &file, const QString &position)
    {
        return storedRates(file).value(QStringList{"Left", "Center", "Right"}.indexOf(position));
    }
    bool calibrating() const { return page()->property("calibrating").toBool(); }
    bool popupButtonsShown() { return shown("popupOkButton") && shown("popupCancelButton"); }

    void setLanguage(const QString &name) { QVERIFY2(RootWindowFixture::setLanguage(view, name), qPrintable(name)); }

private slots:
    void initTestCase()
    {
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", shipped.readAll()));
        Model.init();
        AppPaths.init();
        // The grind weight limits: a maximum, no minimum.
        QDir().mkpath(AppPaths.calibrationsIniDefault());
        QFile limits(AppPaths.calibrationsIniDefault() + "GrinderCalibration_default.ini");
        QVERIFY(limits.open(QIODevice::WriteOnly));
        limits.write("[MinMaxValues]\nMax\\GrindWeight=60.0\n");
        limits.close();
        QVERIFY2(board.start(), qPrintable(board.sim.errorString()));
        board.connect();
        board.send(Board::readyMachine() + QVector<BoardFrame>{BoardSimulator::digitalInput(2, 2), BoardSimulator::machineStatus(5, 0),
                                                               BoardSimulator::machineError(5, 0), BoardSimulator::machineError(6, 0)});
        QVERIFY(ControlBoard.grinderCalIsReady());
        QCOMPARE(ControlBoard.grinderCalWeightMinGet(), 0.0f);
        QCOMPARE(ControlBoard.grinderCalWeightMaxGet(), 60.0f);
        Password.init();
        view = RootWindowFixture::open(QStringLiteral(":/templates/default.json"));
        QVERIFY(view);
        ProductController.init(view);
        RecipeController.init(view);
        root()->setProperty("timerIdleRunning", false);
        QVERIFY(product());
        QVERIFY(product()->isCoffeeProduct());
        commands();
    }
    void cleanupTestCase()
    {
        delete view;
        board.stop();
    }
    void cleanup()
    {
        if (QTest::currentTestFailed() && page())
            QMetaObject::invokeMethod(popup(), "closePopup", Q_ARG(QVariant, false));
        ProductController.discardModified();
        ControlBoard.setProperty("grinderCalState", int(CB::GRINDER_CAL_IDLE));
    }
    // Every row from the main screen in English at the customer level.
    void init() { QVERIFY(RootWindowFixture::startRow(view, Password_c::CUSTOMER)); }

    // Weights on the scratchpad and directly, as a table: which position's
    // rate changes, to what, and when the apply buttons work.
    void weights_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("scratchpad"); // "" leaves an entry at 0.0
        QTest::addColumn<QString>("apply");          // "grinderCalApply", "grinderCalApplyAll" or ""
        QTest::addColumn<QString>("direct");         // the average coffee weight typed, or ""
        QTest::addColumn<QString>("average");
        QTest::addColumn<bool>("applyActive");
        QTest::addColumn<QStringList>("rates");      // Left, Center, Right; "" unchanged
        QTest::newRow("30/0/33 applied to Left") << "Left" << QStringList{"30.0", "", "33.0"} << "grinderCalApply" << ""
                                                 << "31.5" << true << QStringList{"10.5", "", ""};
        QTest::newRow("30/0/33 applied to all") << "Right" << QStringList{"30.0", "", "33.0"} << "grinderCalApplyAll" << ""
                                                << "31.5" << true << QStringList{"10.5", "10.5", "10.5"};
        QTest::newRow("all zeros") << "Left" << QStringList{"", "", ""} << "grinderCalApplyAll" << "" << "0.0" << false
                                   << QStringList{"", "", ""};
        QTest::newRow("direct 24.6 on Center") << "Center" << QStringList{"", "", ""} << "" << "24.6" << "0.0" << false
                                               << QStringList{"", "8.2", ""};
    }
    void weights()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, scratchpad);
        QFETCH(QString, apply);
        QFETCH(QString, direct);
        QFETCH(QString, average);
        QFETCH(bool, applyActive);
        QFETCH(QStringList, rates);
        const QStringList positions{"Left", "Center", "Right"};
        const QStringList before = storedRates("products_Scratch.ini");

        open();
        click("grinderCalTab_" + tab);
        for (int i = 0; i < scratchpad.size(); ++i)
            if (!scratchpad.at(i).isEmpty())
                QVERIFY(enterWeight(QStringLiteral("grinderCalScratch_%1").arg(i), scratchpad.at(i)));
        QCOMPARE(text("grinderCalScratchAverage"), average);
        QCOMPARE(enabled("grinderCalApply"), applyActive);
        QCOMPARE(enabled("grinderCalApplyAll"), applyActive);
        QCOMPARE(buttonText("grinderCalApply"), "Apply to " + tab);
        if (!apply.isEmpty())
            click(apply);
        if (!direct.isEmpty())
            QVERIFY(enterWeight("grinderCalAverageWeight", direct));

        const bool changed = rates.join(QString()) != QString();
        QCOMPARE(popup()->property("okText").toString(), changed ? QString("Save") : QString("OK"));
        QCOMPARE(ProductController.getModified(), changed);
        const QStringList scratch = storedRates("products_Scratch.ini");
        for (int i = 0; i < positions.size(); ++i) {
            const QString expected = rates.at(i).isEmpty() ? before.at(i) : rates.at(i);
            QCOMPARE(scratch.at(i).toDouble(), expected.toDouble());
        }
        const int selected = positions.indexOf(tab);
        if (!rates.at(selected).isEmpty()) {
            QCOMPARE(text("grinderCalRate"), "Calculated Grind Rate: ~ " + QString::number(rates.at(selected).toDouble(), 'f', 1)
                                                 + " grams/second");
            QVERIFY(qAbs(item("grinderCalAverageWeight")->property("dataValue").toDouble() - rates.at(selected).toDouble() * 3) < 1e-4);
        }
        // OK saves into the working file; the popup closes.
        click("popupOkButton");
        QVERIFY(!popup()->property("visible").toBool());
        QVERIFY(!ProductController.getModified());
        const QStringList working = storedRates("products.ini");
        for (int i = 0; i < positions.size(); ++i) {
            const QString expected = rates.at(i).isEmpty() ? before.at(i) : rates.at(i);
            QCOMPARE(working.at(i).toDouble(), expected.toDouble());
        }
    }

    // With no minimum configured the pads still refuse a weight of 0, so
    // no grind rate of 0 can be stored; the pad shows its limits.
    void zeroWeightRefused()
    {
        open();
        const QString before = stored("products_Scratch.ini", "Left");
        click("grinderCalAverageWeight");
        QVERIFY(pad()->property("visible").toBool());
        QCOMPARE(pad()->property("parameterMin").toDouble(), 0.1);
        QCOMPARE(pad()->property("parameterMax").toDouble(), 60.0);
        QVERIFY(RootWindowFixture::visibleTexts(qobject_cast<QQuickItem *>(pad())).contains(QString::fromUtf8("0.1 – 60.0")));
        QMetaObject::invokeMethod(pad(), "functKeyPress", Q_ARG(QVariant, int('0')));
        QVERIFY(item("numberPadInvalidMark")->isVisible());
        QVERIFY(!enabled("numberPadEnter"));
        QMetaObject::invokeMethod(pad(), "hide");
        QVERIFY(!enterWeight("grinderCalScratch_0", "0"));
        QVERIFY(!enterWeight("grinderCalAverageWeight", "61"));
        QCOMPARE(stored("products_Scratch.ini", "Left"), before);
        QVERIFY(!ProductController.getModified());
        click("popupCancelButton");
        QVERIFY(!popup()->property("visible").toBool());
    }

    // A whole calibration over the simulator: the status text follows the
    // machine model's calibration steps; back at idle the page resets.
    void fullRun()
    {
        open();
        QVERIFY(enabled("grinderCalStart"));
        QCOMPARE(text("grinderCalWarning"), QString("WARNING!\nPressing Start Will Start Calibration!"));
        QVERIFY(text("grinderCalInstruction").startsWith("1. Ensure there is a cup or catch container in place\n"));
        QCOMPARE(text("grinderCalInstruction").split('\n').size(), 9);
        click("grinderCalStart");
        QCOMPARE(commands(), QStringList{"7511 0F 01 2C"}); // grinder 1 for 3.0 s (hundredths)
        QVERIFY(calibrating());
        QVERIFY(!popupButtonsShown());
        QVERIFY(!item("grinderCalRightHalf")->isEnabled());
        QVERIFY(!enabled("grinderCalTab_Center"));
        QCOMPARE(buttonText("grinderCalStart"), QString("Stop"));
        QCOMPARE(text("grinderCalStatus"), QString("Grinder Starting..."));
        grindAndPushOut();
        tick(10);
        QCOMPARE(page()->property("watchdogCount").toInt(), 35);
        board.send({BoardSimulator::pistonStatus(1)});
        update();
        QCOMPARE(state(), CB::GRINDER_CAL_IDLE);
        QVERIFY(!calibrating());
        QVERIFY(popupButtonsShown());
        QCOMPARE(buttonText("grinderCalStart"), QString("Start"));
        QVERIFY(item("grinderCalRightHalf")->isEnabled());
        QVERIFY(enabled("grinderCalStart"));
        click("popupCancelButton");
        QVERIFY(!popup()->property("visible").toBool());
        commands();
    }

    // The whole calibration as the operator does it, by touch: the set-up
    // menu, the product library, the product's editor and its "Grinder
    // Calibration"; Start, the board's grinder and piston reports, three
    // weighings 30/0/33 on the scratchpad (average 31.5), Apply to Left
    // (10.5 g/s), Save; the product store read back by Python's parser;
    // left by the editor's Cancel and the back arrow.
    void fullRunFromTheEditor()
    {
        const QString productId = product()->productId();
        const QStringList before = storedRates("products.ini");
        ViewManager.setCurrentScreen("UI_SETUP_MAIN_SCREEN");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        click("bProductSetup");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_PRODUCT_MAIN_SCREEN"));
        const int row = ProductController.productIndexFromId(productId);
        QMetaObject::invokeMethod(item("productList"), "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1 /* Contain */));
        click(QStringLiteral("productRow_%1").arg(row));
        QTRY_VERIFY(editor()->property("visible").toBool());
        QCOMPARE(product()->productId(), productId);
        click("grinderCalibrationButton");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QCOMPARE(page()->objectName(), QString("uiEditProduct_GrinderCal"));
        page()->setProperty("tickInterval", 24 * 3600 * 1000);

        click("grinderCalStart");
        QCOMPARE(commands(), QStringList{"7511 0F 01 2C"}); // left grinder for 3.0 s
        grindAndPushOut();
        board.send({BoardSimulator::pistonStatus(1)});
        update();
        QCOMPARE(state(), CB::GRINDER_CAL_IDLE);
        QVERIFY(!calibrating());
        QVERIFY(popupButtonsShown());

        QVERIFY(enterWeight("grinderCalScratch_0", "30.0"));
        QVERIFY(enterWeight("grinderCalScratch_2", "33.0"));
        QCOMPARE(text("grinderCalScratchAverage"), QString("31.5"));
        click("grinderCalApply");
        QCOMPARE(popup()->property("okText").toString(), QString("Save"));
        click("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        const QStringList working = storedRates("products.ini");
        QCOMPARE(working.at(0).toDouble(), 10.5);
        QCOMPARE(working.mid(1), before.mid(1));
        QVERIFY(!ProductController.getModified());

        QVERIFY(editor()->property("visible").toBool()); // back in the editor
        click("popupCancelButton");
        QTRY_VERIFY(!editor()->property("visible").toBool());
        root()->setProperty("timerIdleRunning", false);
        click("screenBackArrow");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        commands();
    }

    // The door opened while grinding pauses; the watchdog holds while
    // paused; Resume continues; Stop pauses by hand.
    void doorPausesAndResume()
    {
        open();
        click("grinderCalStart");
        board.send({BoardSimulator::machineStatus(1, 33)});
        update();
        tick(5);
        QCOMPARE(page()->property("watchdogCount").toInt(), 40);
        commands();
        board.send({BoardSimulator::doorStatus(0, 1)});
        QCOMPARE(state(), CB::GRINDER_CAL_PAUSED);
        QCOMPARE(commands(), QStringList{"7506 0F 01"}); // the grinder stopped
        QCOMPARE(buttonText("grinderCalStart"), QString("Resume"));
        QCOMPARE(text("grinderCalStatus"), QString("Calibration Paused...\nPress 'Resume' to Continue"));
        QVERIFY(!enabled("grinderCalStart")); // the door is open
        tick(50);
        QCOMPARE(page()->property("watchdogCount").toInt(), 40);
        QVERIFY(calibrating());
        board.send({BoardSimulator::doorStatus(0, 2)});
        QVERIFY(enabled("grinderCalStart"));
        click("grinderCalStart");
        QCOMPARE(state(), CB::GRINDER_CAL_PISTON_GO_TO_PUSH_OUT_WAIT);
        QCOMPARE(buttonText("grinderCalStart"), QString("Stop"));
        tick();
        QCOMPARE(page()->property("watchdogCount").toInt(), 39);
        // The drip tray taken out pauses too; Stop pauses by hand.
        board.send({BoardSimulator::digitalInput(6, 1)});
        QCOMPARE(state(), CB::GRINDER_CAL_PAUSED);
        board.send({BoardSimulator::digitalInput(6, 2)});
        click("grinderCalStart");
        QCOMPARE(state(), CB::GRINDER_CAL_PISTON_GO_TO_PUSH_OUT_WAIT);
        click("grinderCalStart");
        QCOMPARE(state(), CB::GRINDER_CAL_PAUSED);
        QCOMPARE(buttonText("grinderCalStart"), QString("Resume"));
        // 45 ticks without an end: the page resets.
        click("grinderCalStart");
        tick(38);
        QVERIFY(calibrating());
        tick();
        QVERIFY(!calibrating());
        QVERIFY(popupButtonsShown());
        QCOMPARE(buttonText("grinderCalStart"), QString("Start"));
        click("popupCancelButton");
        commands();
    }

    // A grinder fault during the calibration stops the grinder and resets
    // the page on the next tick; the warning names the fault.
    void grinderFault()
    {
        open();
        click("grinderCalStart");
        commands();
        board.send({BoardSimulator::machineError(1, 9)}); // left grinder locked
        QCOMPARE(commands(), QStringList{"7506 0F 01"});
        QVERIFY(calibrating());
        QCOMPARE(page()->property("watchdogCount").toInt(), 1);
        QVERIFY(!enabled("grinderCalStart"));
        tick();
        QVERIFY(!calibrating());
        QVERIFY(popupButtonsShown());
        QCOMPARE(text("grinderCalWarning"), QString("Grinder Error\nSee Active Notice(s) screen."));
        QVERIFY(!enabled("grinderCalStart"));
        // Another position has no fault of its own, but the machine is not
        // ready for a calibration while a grinder is faulty.
        ControlBoard.setProperty("grinderCalState", int(CB::GRINDER_CAL_IDLE));
        click("grinderCalTab_Right");
        QCOMPARE(text("grinderCalWarning"), QString());
        QVERIFY(!enabled("grinderCalStart"));
        click("popupCancelButton");
        // Opened with the fault present: the faulty grinder is stopped at once.
        commands();
        open();
        QCOMPARE(commands(), QStringList{"7506 0F 01"});
        QCOMPARE(text("grinderCalWarning"), QString("Grinder Error\nSee Active Notice(s) screen."));
        board.send({BoardSimulator::machineError(1, 0)});
        QVERIFY(enabled("grinderCalStart"));
        click("popupCancelButton");
    }

    // Cancel with a changed rate asks; No keeps the page and the change,
    // Yes drops it and closes.
    void unsavedChanges()
    {
        open();
        const QString before = stored("products_Scratch.ini", "Left");
        QVERIFY(enterWeight("grinderCalAverageWeight", "27"));
        QCOMPARE(stored("products_Scratch.ini", "Left").toDouble(), 9.0);
        click("popupCancelButton");
        QVERIFY(dialog()->property("visible").toBool());
        QCOMPARE(dialog()->property("title").toString(), QString("Unsaved Changes"));
        QCOMPARE(dialog()->property("message").toString(), QString("Are you sure you want to cancel your changes?"));
        QVERIFY(!popupButtonsShown());
        click("dialogCancelButton");
        QVERIFY(popup()->property("visible").toBool());
        QVERIFY(popupButtonsShown());
        QVERIFY(ProductController.getModified());
        click("popupCancelButton");
        click("dialogOkButton");
        QVERIFY(!popup()->property("visible").toBool());
        QVERIFY(!ProductController.getModified());
        QCOMPARE(stored("products_Scratch.ini", "Left"), before);
        QCOMPARE(stored("products.ini", "Left"), before);
    }

    // In each language: the page's texts, rendered, and left by touch.
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("start");
        QTest::newRow("en_US") << "en_US" << "Average Coffee Weight" << "Start";
        QTest::newRow("es_US") << "es_US" << QString::fromUtf8("Peso promedio del café") << "Iniciar";
        QTest::newRow("fr_CA") << "fr_CA" << QString::fromUtf8("Poids moyen du café") << QString::fromUtf8("Démarrer");
    }
    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QString, weight);
        QFETCH(QString, start);
        setLanguage(language);
        open();
        QVERIFY2(texts().contains(weight), qPrintable(texts().join(" | ")));
        QCOMPARE(buttonText("grinderCalStart"), start);
        QTest::qWait(120);
        const QImage image = view->grabWindow();
        QVERIFY(image.save(TestRoot::artifactDir() + "/grindercal_" + language + ".png"));
        // The selected tab is drawn dark, the others light.
        const QQuickItem *left = item("grinderCalTab_Left");
        const QQuickItem *center = item("grinderCalTab_Center");
        QCOMPARE(image.pixelColor(left->mapToScene(QPointF(10, 10)).toPoint()).name(), QString("#1a1a1a"));
        QCOMPARE(image.pixelColor(center->mapToScene(QPointF(10, 10)).toPoint()).name(), QString("#edeae5"));
        click("popupCancelButton");
        QVERIFY(!popup()->property("visible").toBool());
    }
};

DU_TEST_GUI_MAIN(TestGrinderCalScreen)
#include "tst_grindercalscreen.moc"
