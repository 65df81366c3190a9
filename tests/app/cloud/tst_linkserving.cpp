// The served link data over the real transport and data layer in their
// threads, the gateway simulator on a pseudo-terminal and the shipped
// recipe and product libraries: a cloud write of calories and prices while
// a recipe screen edits the same recipe in the GUI thread (both land,
// nothing half-saved); products added after start-up, which the cloud's
// list does not hold (no answer for their positions); and the two-hopper
// model, which the program itself never starts on (the centre hopper's
// level 0 and 0, no centre product, the model not in the link's map); and
// the reminder targets and the grid's spacing and picture ratios written
// outside their owners' bands, by the cloud and through the setters.

#include "AppPaths.h"
#include "ControlBoard.h"
#include "CustomizeUI.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "GatewaySimulator.h"
#include "HopperManager.h"
#include "Installation.h"
#include "Locale.h"
#include "Model.h"
#include "OpenLink.h"
#include "ProductController.h"
#include "QuelmLink.h"
#include "QuelmLinkDispatcher.h"
#include "Recipe.h"
#include "RecipeController.h"
#include "Reminders.h"
#include "TestRoot.h"

#include <QSettings>
#include <QtTest>

namespace {

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

// The marker of settle(): the secondary product of "recipe" 238, answered
// in turn by the link application and by no group.
const GatewayFrame kMarker{GatewaySimulator::TYPE_REQUEST, 502, hex("EE")};
const GatewayFrame kMarkerAnswer{GatewaySimulator::TYPE_DATA, 502, hex("EE00")};

} // namespace

class TestLinkServing : public QObject
{
    Q_OBJECT

    GatewaySimulator sim;
    LinkThreads link;

    // The data frames of an element the display sent for one frame of the
    // cloud, in hexadecimal.
    QStringList askBytes(int id, const QByteArray &data)
    {
        sim.clearReceived();
        sim.send(GatewaySimulator::TYPE_DATA, id, data);
        if (!sim.settle(GatewaySimulator::EXPECT_WAIT_MS, kMarker, kMarkerAnswer))
            return {"the link did not settle"};
        QStringList out;
        for (const GatewayFrame &f : sim.receivedWithId(id))
            if (f.type == GatewaySimulator::TYPE_DATA)
                out << QString::fromLatin1(f.data.toHex().toUpper());
        return out;
    }

    QStringList ask(int type, int id, const QByteArray &data)
    {
        sim.clearReceived();
        sim.send(type, id, data);
        if (!sim.settle(GatewaySimulator::EXPECT_WAIT_MS, kMarker, kMarkerAnswer))
            return {"the link did not settle"};
        return sim.cloudDataWithId(id);
    }
    static QString recipeFile() { return AppPaths.recipesIniWorkingGet(false) + "recipes.ini"; }

private slots:
    void initTestCase()
    {
        qputenv("DU_CONSOLE_PORT", "0");
        QVERIFY(QDir().mkpath(TestRoot::root() + "/etc/quelm"));
        QFile installation(TestRoot::root() + "/etc/quelm/installation.ini");
        QVERIFY(installation.open(QIODevice::WriteOnly));
        installation.write("[Identity]\nModelCodeQ47=4710\nModelCodeZ26=2620\n");
        installation.close();
        Model.init();
        AppPaths.init();
        Locale.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        ProductController.init(nullptr);
        RecipeController.init(nullptr);
        HopperManager.init();
        {
            QSettings customise(AppPaths.customizeSettingsIniWorkingGet(false) + "CustomizeUI.ini", QSettings::IniFormat);
            customise.setValue("MainLayout/AspectPercent", 100);
            customise.setValue("MainLayout/AspectPercentListValues", QVariantList{75, 100, 125});
            customise.setValue("MainLayout/AspectPercentListNames", QStringList{"Narrow", "Square", "Wide"});
        }
        CustomizeUI.init();
        // The reminders on a fixed day, their maintenance and filter just
        // reset: nothing due.
        DateTime.setClock([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
        Reminders.init();
        Reminders.pmReset();
        Reminders.filterReset();
        connect(&QuelmLink, &QuelmLink_c::sig_Reminders_Save, &Reminders, &Reminders_c::slot_Save);
        QVERIFY(QuelmLink.getRecipeCount() > 0);
        QVERIFY(ProductController.getProductCount() > 1);
        sim.setAliveInterval(2000);
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        openLink(link);
        QTRY_VERIFY_WITH_TIMEOUT(QuelmLink.connectedGet(), 10000);
        // The assets of the first connection go before the cases.
        QTRY_VERIFY_WITH_TIMEOUT(!sim.sentGroups().isEmpty() && !sim.groupOpen(), 15000);
    }

    void cleanupTestCase()
    {
        QuelmLink.dispatcher()->stop();
        QuelmLinkComm.stop();
        link.threads.close();
    }

    // The cloud writes calories (every size) and prices of recipe 0 in
    // bursts while a recipe screen edits and saves the same recipe's volume
    // label in the GUI thread: every write is answered in order, and the
    // file holds the screen's last edit and the cloud's last values.
    void cloudWriteWhileTheScreenEdits()
    {
        Recipe_c *recipe = RecipeController.recipeListQUELMlink().value(0);
        QVERIFY(recipe);
        const QString id = recipe->recipeId();
        sim.clearReceived();
        const int bursts = 20;
        int edits = 0;
        for (int b = 0; b < bursts; ++b) {
            QByteArray frames;
            for (int s = 0; s < 5; ++s) {
                const int calories = 100 * b + s;
                frames += GatewayCodec::encode(GatewaySimulator::TYPE_DATA, 473,
                                               QByteArray() + char(0) + char(s) + char(calories >> 8) + char(calories & 0xFF));
            }
            QByteArray prices(1, char(0));
            for (int s = 0; s < 5; ++s) {
                const int hundredths = 100 * (b + 1) + s;
                prices += QByteArray() + char(hundredths >> 8) + char(hundredths & 0xFF);
            }
            frames += GatewayCodec::encode(GatewaySimulator::TYPE_DATA, 768, prices);
            sim.sendRaw(frames);
            // The screen's edits meanwhile, until the burst is answered.
            while (sim.cloudDataWithId(473).size() < 5 * (b + 1)) {
                recipe->setVolumeLabel(0, QVariant(QString::number(1000 + edits)));
                if (edits % 3 == 0)
                    recipe->saveModified();
                ++edits;
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                QVERIFY2(edits < 100000, "the writes were not answered");
            }
        }
        recipe->setVolumeLabel(0, QVariant(QStringLiteral("777")));
        recipe->saveModified();
        QVERIFY(sim.settle(GatewaySimulator::EXPECT_WAIT_MS, kMarker, kMarkerAnswer));
        // Every calorie write answered with the value read back, in order.
        QStringList expected;
        for (int b = 0; b < bursts; ++b)
            for (int s = 0; s < 5; ++s)
                expected << QString("recipe 0 size %1 calories %2").arg(s).arg(100 * b + s);
        QCOMPARE(sim.cloudDataWithId(473), expected);
        QVERIFY(sim.cloudDataWithId(768).isEmpty());
        QVERIFY(edits > 0);
        // The file: the screen's last edit and the cloud's last values.
        QSettings ini(recipeFile(), QSettings::IniFormat);
        QCOMPARE(ini.value(id + "/General/Size_1/VolumeLabel").toString(), QString("777"));
        for (int s = 0; s < 5; ++s) {
            QCOMPARE(ini.value(id + QString("/General/Size_%1/Calorie").arg(s + 1)).toString(), QString::number(100 * (bursts - 1) + s));
            QCOMPARE(ini.value(id + QString("/General/Size_%1/Price").arg(s + 1)).toString(),
                     QString::number((100 * bursts + s) / 100.0, 'f', 2));
        }
        QVERIFY(!recipe->getModified());
    }

    // The cloud's writes reach their owners in the GUI thread only, never
    // from the link data thread: calories, prices, a hopper's product, a
    // size label, an aspect ratio, the grid's spacing.
    void writesReachTheOwnersInTheGuiThread()
    {
        Recipe_c *recipe = RecipeController.recipeListQUELMlink().value(0);
        QVERIFY(recipe);
        QStringList seen;
        QMutex lock;
        auto record = [&](const char *what) {
            return [&seen, &lock, what] {
                QMutexLocker l(&lock);
                seen << QString(what) + (QThread::currentThread() == QCoreApplication::instance()->thread() ? " gui" : " other");
            };
        };
        QList<QMetaObject::Connection> c;
        c << connect(recipe, &Recipe_c::calorieLabelChanged, this, record("calories"), Qt::DirectConnection);
        c << connect(recipe, &Recipe_c::priceLabelChanged, this, record("prices"), Qt::DirectConnection);
        c << connect(&HopperManager, &HopperManager_c::signalHopperManagerChanged, this, record("hopper"), Qt::DirectConnection);
        c << connect(&CustomizeUI, &CustomizeUI_c::sig_SizeLabelsLineChanged, this, record("label"), Qt::DirectConnection);
        c << connect(&CustomizeUI, &CustomizeUI_c::sig_RatioChanges, this, record("ratio"), Qt::DirectConnection);
        c << connect(&CustomizeUI, &CustomizeUI_c::sig_SpacingPercent, this, record("spacing"), Qt::DirectConnection);
        const int spacing = CustomizeUI.getSpacingPercent() + 1;
        QCOMPARE(ask(GatewaySimulator::TYPE_DATA, 473, hex("0003 0141")), QStringList{"recipe 0 size 3 calories 321"});
        QCOMPARE(ask(GatewaySimulator::TYPE_DATA, 768, hex("00 0101 0202 0303 0404 0505")), QStringList());
        QCOMPARE(ask(GatewaySimulator::TYPE_DATA, 478, hex("0001")), QStringList{"hopper 0 product 1"});
        QCOMPARE(ask(GatewaySimulator::TYPE_DATA, 765, QByteArray(hex("03 656E") + "Tall")), QStringList{"id 3 lang en text Tall"});
        QCOMPARE(ask(GatewaySimulator::TYPE_DATA, 798, hex("0150")), QStringList{"selection 1 percent 80"});
        QCOMPARE(ask(GatewaySimulator::TYPE_DATA, 796, QByteArray(1, 0) + char(spacing)),
                 QStringList{QString("item 0 percent %1").arg(spacing)});
        for (const auto &connection : c)
            disconnect(connection);
        QVERIFY2(!seen.isEmpty(), "no owner signalled");
        for (const char *what : {"calories", "prices", "hopper", "label", "ratio", "spacing"})
            QVERIFY2(seen.contains(QString(what) + " gui"), qPrintable(seen.join(", ")));
        QVERIFY2(seen.filter(" other").isEmpty(), qPrintable(seen.join(", ")));
    }

    // Values outside their owners' bands (the reminders' targets; the
    // grid's tile spacing and picture ratios), written by the cloud through
    // the real transport and dispatch, then by a direct call of the setter:
    // refused, answered with the value kept (which is still in force), and
    // no maintenance or filter reminder raised by them. Each row starts
    // from the shipped values.
    void valuesOutsideTheirBands_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("write");
        QTest::addColumn<QStringList>("answer");
        QTest::addColumn<int>("kept");
        auto row = [](const char *name, int id, const char *write, const char *answer, int kept) {
            QTest::newRow(name) << id << hex(write) << QStringList{answer} << kept;
        };
        row("718 maintenance days 0", 718, "0000", "00B4", 180);
        row("718 maintenance days 1", 718, "0001", "0001", 1);
        row("718 maintenance days 365", 718, "016D", "016D", 365);
        row("718 maintenance days 366", 718, "016E", "00B4", 180);
        row("719 maintenance cycles 0", 719, "0000", "88B8", 35000);
        row("719 maintenance cycles 40000", 719, "9C40", "9C40", 40000);
        row("719 maintenance cycles 40001", 719, "9C41", "88B8", 35000);
        row("719 maintenance cycles 65535", 719, "FFFF", "88B8", 35000);
        row("722 filter days 0", 722, "000000", "00016D", 365);
        row("722 filter days 730", 722, "0002DA", "0002DA", 730);
        row("722 filter days 731", 722, "0002DB", "00016D", 365);
        row("723 filter cups 0", 723, "0000000000", "0000007D00", 32000);
        row("723 filter cups 110000", 723, "000001ADB0", "000001ADB0", 110000);
        row("723 filter cups 110001", 723, "000001ADB1", "0000007D00", 32000);
        row("735 rinse count 0", 735, "0000", "00C8", 200);
        row("735 rinse count 49", 735, "0031", "00C8", 200);
        row("735 rinse count 50", 735, "0032", "0032", 50);
        row("735 rinse count 65535", 735, "FFFF", "00C8", 200);
        row("796 spacing 255", 796, "00FF", "0002", 2);
        row("796 spacing 31", 796, "001F", "0002", 2);
        row("796 spacing 30", 796, "001E", "001E", 30);
        row("796 spacing 0", 796, "0000", "0000", 0);
        row("796 top and bottom margin 0", 796, "0100", "010A", 10);
        row("798 ratio 3 of 0", 798, "0300", "037D", 125);
        row("798 ratio 3 of 49", 798, "0331", "037D", 125);
        row("798 ratio 3 of 50", 798, "0332", "0332", 50);
        row("798 ratio 3 of 200", 798, "03C8", "03C8", 200);
        row("798 ratio 3 of 201", 798, "03C9", "037D", 125);
    }
    void valuesOutsideTheirBands()
    {
        QFETCH(int, id);
        QFETCH(QByteArray, write);
        QFETCH(QStringList, answer);
        QFETCH(int, kept);
        // The shipped values (and the test's ratio choices 75, 100, 125).
        Reminders.pmDaysTargetSet(180);
        Reminders.pmCyclesTargetSet(35000);
        Reminders.filterDaysTargetSet(365);
        Reminders.filterCupsTargetSet(32000);
        Reminders.rinseReminderCountSet(200);
        Reminders.save();
        QVERIFY(CustomizeUI.setSpacingPercent(2));
        QVERIFY(CustomizeUI.setMarginVertPercent(10));
        QVERIFY(CustomizeUI.setRatioValue(2, 125));
        // The value the owner holds, and its setter called directly.
        const quint32 value = id == 723 ? quint32(write.mid(1).toHex().toUInt(nullptr, 16))
                              : id == 722 ? quint32(write.mid(1).toHex().toUInt(nullptr, 16))
                              : id == 796 || id == 798 ? quint8(write.at(1))
                                                       : quint32(write.toHex().toUInt(nullptr, 16));
        std::function<int()> held;
        std::function<void()> set;
        switch (id) {
        case 718:
            held = [] { return int(Reminders.pmDaysTargetGet()); };
            set = [value] { Reminders.pmDaysTargetSet(quint16(value)); };
            break;
        case 719:
            held = [] { return int(Reminders.pmCyclesTargetGet()); };
            set = [value] { Reminders.pmCyclesTargetSet(quint16(value)); };
            break;
        case 722:
            held = [] { return int(Reminders.filterDaysTargetGet()); };
            set = [value] { Reminders.filterDaysTargetSet(quint16(value)); };
            break;
        case 723:
            held = [] { return int(Reminders.filterCupsTargetGet()); };
            set = [value] { Reminders.filterCupsTargetSet(value); };
            break;
        case 735:
            held = [] { return int(Reminders.rinseReminderCountGet()); };
            set = [value] { Reminders.rinseReminderCountSet(quint16(value)); };
            break;
        case 796:
            held = write.at(0) == 0 ? std::function<int()>([] { return CustomizeUI.getSpacingPercent(); })
                                    : std::function<int()>([] { return CustomizeUI.getMarginVertPercent(); });
            set = write.at(0) == 0 ? std::function<void()>([value] { CustomizeUI.setSpacingPercent(int(value)); })
                                   : std::function<void()>([value] { CustomizeUI.setMarginVertPercent(int(value)); });
            break;
        default:
            held = [] { return CustomizeUI.ratioValues().value(2).toInt(); };
            set = [value] { CustomizeUI.setRatioValue(2, quint8(value)); };
        }
        QCOMPARE(askBytes(id, write), answer);
        QCOMPARE(held(), kept);
        set();
        QCOMPARE(held(), kept);
        for (const QString &warning : {DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_DAYS, DRAVEL_EVENT_ID_PREVENTATIVE_MAINTENANCE_WARNING_CYCLES,
                                       DRAVEL_EVENT_ID_WATER_FILTER_WARNING_DAYS, DRAVEL_EVENT_ID_WATER_FILTER_WARNING_CYCLES})
            QVERIFY2(!EventManager.isActive(warning), qPrintable(warning));
    }

    // A product added on the screens after start-up: the count grows, the
    // cloud's list (built at start-up) does not; its position is answered
    // nowhere (463, 807, 478), the listed ones as before.
    void productsBeyondTheStartUpList()
    {
        const int listed = QuelmLink.productNameList().size();
        QCOMPARE(int(ProductController.getProductCount()), listed);
        ProductController.newProduct(QStringLiteral("Guest Roast"));
        QTRY_COMPARE(int(ProductController.getProductCount()), listed + 1);
        const QByteArray added(1, char(listed));
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 463, added + "en"), QStringList());
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 463, hex("FF 656E")).size(), listed);
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 807, added), QStringList());
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 807, QByteArray()).size(), listed);
        // A hopper write of the new position changes nothing; the answer is
        // the hopper's product as it was.
        const QString before = HopperManager.productIdGet(true, 0);
        const QStringList kept = ask(GatewaySimulator::TYPE_REQUEST, 478, hex("00"));
        QCOMPARE(ask(GatewaySimulator::TYPE_DATA, 478, QByteArray(1, char(0)) + added), kept);
        QCOMPARE(HopperManager.productIdGet(true, 0), before);
        // A hopper that holds the new product: its position is not answered.
        const QString guest = ProductController.productIdFromName(QStringLiteral("Guest Roast"));
        QVERIFY(!guest.isEmpty());
        HopperManager.productIdSet(true, 2, guest);
        QCOMPARE(HopperManager.productIdGet(true, 2), guest);
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 478, hex("02")), QStringList());
        HopperManager.productIdSet(true, 2, before);
    }

    // The two-hopper model (last: a model change clears the data folders).
    void twoHopperModel()
    {
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 8105, QByteArray()), QStringList{"model 1"});
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 478, hex("01")).size(), 1);
        Model.setRestartHandler([] {});
        Model.modelIDSet(Installation_c::value("Identity/ModelCodeZ26").toInt(), Model_c::INPUT_VOLTAGE_208V);
        QVERIFY(!Model.hasCenterBeanHopper());
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 8105, QByteArray()), QStringList{"model 0"});
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 379, hex("01")), QStringList{"hopper 1 status 0 adc 0"});
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 478, hex("01")), QStringList());
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 478, hex("02")).size(), 1);
    }
};

DU_TEST_MAIN(TestLinkServing)
#include "tst_linkserving.moc"
