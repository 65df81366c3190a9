// The link application over the real transport and data layer in their
// threads and the gateway simulator on a pseudo-terminal: the settings
// file's defaults, enabling and disabling (330, the machine event, the
// customer-care time-out, the save within 5 s), a discard, the gateway's
// identity and status as the screens read them (each write made in the GUI
// thread), the loss of the connection, the Wi-Fi image, the pushes on the
// injected clock, and the serving rules on an empty recipe list.

#include "AppPaths.h"
#include "DateTime.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "GatewaySimulator.h"
#include "Model.h"
#include "OpenLink.h"
#include "PythonIni.h"
#include "QRCode.h"
#include "QuelmLink.h"
#include "QuelmLinkDispatcher.h"
#include "QuelmLinkGroupMsgReq.h"
#include "TestRoot.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QtTest>

#include <thread>

namespace {

QDateTime g_now;

QuelmLinkData_c::struct_LoggerStatus status(quint16 quality, bool cloud, int type = 1, quint16 error = 0)
{
    QuelmLinkData_c::struct_LoggerStatus s;
    s.SignalQuality = quality;
    s.CloudConnect = cloud;
    s.CloudTx = cloud;
    s.CloudRx = cloud;
    s.Type = QuelmLinkData_c::enum_QuelmLinkGatewayType(type);
    s.ErrorCode = error;
    return s;
}

// As the data layer calls the slot: from a thread that is not the GUI
// thread, whose event loop runs meanwhile (the dispatcher posts to it).
void fromOtherThread(const std::function<void()> &f)
{
    std::atomic<bool> done{false};
    std::thread t([&] {
        f();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    t.join();
}

} // namespace

class TestQuelmLink : public QObject
{
    Q_OBJECT

    GatewaySimulator sim;
    LinkThreads link;
    QVector<GatewayFrame> rx;
    QStringList reports; // hex of every report request (790) the groups made

    QString settingsFile() const { return AppPaths.nvmRootFolder() + "settings/MachineSettings_QuelmLinkSettings.ini"; }
    QVector<GatewayFrame> withId(int id) const
    {
        QVector<GatewayFrame> out;
        for (const GatewayFrame &f : rx)
            if (f.id == id && f.type != GatewaySimulator::TYPE_REQUEST)
                out << f;
        return out;
    }
    QVector<int> hourlyGroups() const
    {
        QVector<int> ids = sentGroupIds();
        ids.removeAll(104);
        return ids;
    }
    bool groupsIdle() const { return QuelmLinkData.groupRequest()->pendingCount() == 0; }
    QVector<int> sentGroupIds() const
    {
        QVector<int> ids;
        for (const auto &g : sim.sentGroups())
            ids << g.id;
        return ids;
    }
    void applyStatus(const QuelmLinkData_c::struct_LoggerStatus &s)
    {
        fromOtherThread([s] { QuelmLink.slot_RxLoggerStatus(s); });
    }

private slots:
    void initTestCase()
    {
        Model.init();
        AppPaths.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        g_now = QDateTime(QDate(2026, 3, 10), QTime(9, 30, 0));
        DateTime.setClock([] { return g_now; });
        // The report group's entries ask for cup counts of the pushed day.
        connect(&QuelmLinkData, &QuelmLinkData_c::sig_ReqCupCountReport, this,
                [this](quint8, quint8, quint8 year, quint8 month, quint8 day) {
                    reports << QString::fromLatin1(QByteArray("\xff\xff", 2).append(char(year)).append(char(month)).append(char(day)).toHex());
                }, Qt::DirectConnection);
        connect(&sim, &GatewaySimulator::frameReceived, this, [this](const GatewayFrame &f) {
            if (f.id != GatewaySimulator::ID_CONNECT_MANAGEMENT)
                rx << f;
        });
        sim.setGatewaySide(true);
        sim.setAliveInterval(2000);
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        openLink(link);
        QTRY_VERIFY_WITH_TIMEOUT(QuelmLink.connectedGet(), 10000);
    }

    void cleanupTestCase()
    {
        QuelmLink.dispatcher()->stop();
        QuelmLinkComm.stop();
        link.threads.close();
    }

    // A fresh root: the defaults written, "Not Activated", the registry off.
    void defaults()
    {
        const QMap<QString, QString> ini = PythonIni::read(settingsFile());
        QCOMPARE(ini.value("General/ENABLED"), QString("false"));
        QCOMPARE(ini.value("General/CustomerCareNotificationTime"), QString("30"));
        QCOMPARE(ini.value("General/ActivationDateTime"), QString("Not Activated"));
        QCOMPARE(ini.value("General/LogEnabled"), QString("false"));
        QCOMPARE(QuelmLink.activationDateTimeGet(), QString("Not Activated"));
        QCOMPARE(QuelmLink.customerCareTimeoutGet(), 30u);
        QCOMPARE(EventManager.customerCareTimeoutGet(), 0u);
        QVERIFY(!QuelmLink.enabledGet());
        QVERIFY(!QuelmLink.modifiedGet());
    }

    // The gateway's identity as the simulator answers the requests of the connection.
    void identityFromTheGateway()
    {
        QTRY_COMPARE_WITH_TIMEOUT(QuelmLink.loggerSerNumGet(), QString("gw0042ab"), 10000);
        QTRY_COMPARE(QuelmLink.loggerVersionGet(), QString("4.2.1"));
        QTRY_COMPARE(QuelmLink.loggerProtocolRevGet(), QString("11.00"));
        QTRY_COMPARE(QuelmLink.loggerProdIdGet(), QString("Mesh Systems Gateway"));
        QTRY_COMPARE(QuelmLink.loggerModelIdGet(), QString("Mesh Systems Gateway Model"));
        QTRY_COMPARE(QuelmLink.loggerMACAddressCellularGet(), QString("00:11:22:33:44:57"));
        // Other product and model ids read "N/A" (the gateway quiet meanwhile).
        sim.setGatewaySide(false);
        QTest::qWait(500);
        fromOtherThread([] {
            QuelmLink.slot_RxLoggerProductID(5);
            QuelmLink.slot_RxLoggerModelID(2);
        });
        QCOMPARE(QuelmLink.loggerProdIdGet(), QString("N/A"));
        QCOMPARE(QuelmLink.loggerModelIdGet(), QString("N/A"));
        sim.setGatewaySide(true);
    }

    // The poll: 273 then 729, every 2 s while connected.
    void statusPoll()
    {
        QTest::qWait(1000);
        rx.clear();
        QTest::qWait(6100);
        QVector<int> polls;
        for (const GatewayFrame &f : rx)
            if (f.type == GatewaySimulator::TYPE_REQUEST && (f.id == 273 || f.id == 729))
                polls << f.id;
        QVERIFY2(polls.size() >= 4 && polls.size() <= 8, qPrintable(QString::number(polls.size())));
        for (int i = 0; i + 1 < polls.size(); i += 2)
            QCOMPARE(polls.mid(i, 2), QVector<int>({273, 729}));
    }

    // The first cloud connection of the run: the assets, once.
    void firstConnectAssetsOnce()
    {
        sim.clearReceived();
        rx.clear();
        sim.setCloud(true);
        QTRY_VERIFY_WITH_TIMEOUT(QuelmLink.loggerCloudConnectGet(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(sentGroupIds().contains(99), 5000);
        QVERIFY(rx.contains(GatewayFrame{GatewaySimulator::TYPE_REQUEST, 8108, QByteArray()}));
        sim.setCloud(false);
        QTRY_VERIFY_WITH_TIMEOUT(!QuelmLink.loggerCloudConnectGet(), 5000);
        sim.clearReceived();
        sim.setCloud(true);
        QTRY_VERIFY_WITH_TIMEOUT(QuelmLink.loggerCloudConnectGet(), 5000);
        QTest::qWait(1000);
        QVERIFY(!sentGroupIds().contains(99));
    }

    void enableAndDisable()
    {
        QSignalSpy enabledChanged(&QuelmLink, &QuelmLink_c::sig_EnabledChanged);
        rx.clear();
        QuelmLink.enabledSet(true);
        QVERIFY(QuelmLink.modifiedGet());
        QCOMPARE(QuelmLink.activationDateTimeGet(), QString("Tue Mar 10 09:30:00 2026"));
        QCOMPARE(EventManager.customerCareTimeoutGet(), 30u);
        QTRY_COMPARE(withId(330).size(), 1);
        QCOMPARE(withId(330).at(0).data, QByteArray("\x02", 1));
        // The same value again: nothing.
        enabledChanged.clear();
        QuelmLink.enabledSet(true);
        QTest::qWait(300);
        QCOMPARE(enabledChanged.count(), 0);
        QCOMPARE(withId(330).size(), 1);
        QuelmLink.saveModified();
        QVERIFY(!QuelmLink.modifiedGet());
        QCOMPARE(PythonIni::read(settingsFile()).value("General/ENABLED"), QString("true"));

        // Disabling is saved within 5 s by itself.
        QuelmLink.enabledSet(false);
        QCOMPARE(QuelmLink.activationDateTimeGet(), QString("Not Activated"));
        QCOMPARE(EventManager.customerCareTimeoutGet(), 0u);
        QTRY_COMPARE(withId(330).size(), 2);
        QCOMPARE(withId(330).at(1).data, QByteArray("\x01", 1));
        QTRY_VERIFY_WITH_TIMEOUT(!QuelmLink.modifiedGet(), 7000);
        const QMap<QString, QString> ini = PythonIni::read(settingsFile());
        QCOMPARE(ini.value("General/ENABLED"), QString("false"));
        QCOMPARE(ini.value("General/ActivationDateTime"), QString("Not Activated"));
    }

    // A discarded switch leaves the link as the file says.
    void discardRestoresEnabled()
    {
        QuelmLink.enabledSet(true);
        QVERIFY(QuelmLink.enabledGet());
        QuelmLink.discardModified();
        QVERIFY(!QuelmLink.enabledGet());
        QVERIFY(!QuelmLink.enabledNow());
        QCOMPARE(PythonIni::read(settingsFile()).value("General/ENABLED"), QString("false"));
    }

    void statusTable_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("statusSignals");
        QTest::addColumn<int>("cloudSignals");
        QTest::addColumn<int>("shownQuality");
        QTest::addColumn<QString>("typeText");
        // Starting from quality 20, cloud up, Wi-Fi (the previous row's state).
        QTest::newRow("identical") << 20 << true << 1 << 0 << 0 << 20 << "WIFI";
        QTest::newRow("cloud only") << 20 << false << 1 << 1 << 1 << 20 << "WIFI";
        QTest::newRow("type 7") << 20 << false << 7 << 1 << 0 << 20 << "UNDEFINED";
        QTest::newRow("cellular") << 20 << false << 2 << 1 << 0 << 20 << "CELLULAR";
        QTest::newRow("quality 300") << 300 << false << 2 << 1 << 0 << 44 << "CELLULAR";
        QTest::newRow("wired, cloud") << 20 << true << 3 << 1 << 1 << 20 << "WIRED";
    }
    void statusTable()
    {
        QFETCH(int, quality);
        QFETCH(bool, cloud);
        QFETCH(int, type);
        if (QByteArray(QTest::currentDataTag()) == "identical") {
            sim.setGatewaySide(false); // no poll answers in between
            applyStatus(status(20, true, 1));
            QTest::qWait(300);
        }
        QSignalSpy statusChanged(&QuelmLink, &QuelmLink_c::sig_LoggerStatusChanged);
        QSignalSpy cloudChanged(&QuelmLink, &QuelmLink_c::sig_LoggerCloudStatusChanged);
        applyStatus(status(quint16(quality), cloud, type));
        QTEST(statusChanged.count(), "statusSignals");
        QTEST(cloudChanged.count(), "cloudSignals");
        QTEST(int(QuelmLink.loggerSigQualityGet()), "shownQuality");
        QTEST(QuelmLink.loggerTypeGet(), "typeText");
        QCOMPARE(QuelmLink.isWifiGet(), type == 1);
        QCOMPARE(QuelmLink.isCellularGet(), type == 2);
    }

    // The file-transfer side's status (729) from the simulator: its own signal only.
    void fileTransferStatus()
    {
        QSignalSpy ftChanged(&QuelmLink, &QuelmLink_c::sig_FTLoggerStatusChanged);
        QSignalSpy statusChanged(&QuelmLink, &QuelmLink_c::sig_LoggerStatusChanged);
        sim.setSignal(12);
        sim.setGatewayType(3);
        sim.setCloud(true);
        sim.send(sim.statusFrame(729));
        QTRY_COMPARE(QuelmLink.ftLoggerTypeGet(), QString("WIRED"));
        QCOMPARE(QuelmLink.ftLoggerSigQualityGet(), ushort(12));
        QVERIFY(QuelmLink.ftLoggerCloudConnectGet());
        QCOMPARE(ftChanged.count(), 1);
        QCOMPARE(statusChanged.count(), 0);
        // A short frame changes nothing.
        sim.send(GatewaySimulator::TYPE_DATA, 729, QByteArray("\x05", 1));
        QTest::qWait(300);
        QCOMPARE(ftChanged.count(), 1);
    }

    // The members are written in the GUI thread, whichever thread delivers.
    void writesInTheGuiThread()
    {
        QThread *writer = nullptr;
        auto c = connect(&QuelmLink, &QuelmLink_c::sig_LoggerVerChanged, this, [&writer] { writer = QThread::currentThread(); },
                         Qt::DirectConnection);
        fromOtherThread([] { QuelmLink.slot_RxLoggerVersion("9.9.9"); });
        disconnect(c);
        QCOMPARE(writer, QThread::currentThread());
        QCOMPARE(QuelmLink.loggerVersionGet(), QString("9.9.9"));
    }

    // Losing the gateway: every text "--", every flag off, no Wi-Fi image.
    void lossOfConnection()
    {
        QVERIFY(QuelmLink.wifiQrCodeAvailableGet());
        QuelmLink.slot_ConnectionChanged(QuelmLinkComm_c::CM_TYPE_NONE);
        for (const QString &text : {QuelmLink.loggerVersionGet(), QuelmLink.loggerSerNumGet(), QuelmLink.loggerProtocolRevGet(),
                                    QuelmLink.loggerProdIdGet(), QuelmLink.loggerModelIdGet(), QuelmLink.loggerMACAddressEthernetGet(),
                                    QuelmLink.loggerMACAddressWifiGet(), QuelmLink.loggerMACAddressCellularGet()})
            QCOMPARE(text, QString("--"));
        QVERIFY(!QuelmLink.connectedGet());
        QVERIFY(!QuelmLink.loggerCloudConnectGet());
        QVERIFY(!QuelmLink.loggerCloudTxGet());
        QVERIFY(!QuelmLink.loggerSetupStatusGet());
        QCOMPARE(QuelmLink.loggerTypeGet(), QString("UNDEFINED"));
        QVERIFY(!QuelmLink.wifiQrCodeAvailableGet());
        QCOMPARE(QuelmLink.wifiQRCodeImageURLGet(), QString());
    }

    // A serial number before the link counts as connected: drawn on the next connection.
    void wifiImageWaitsForTheConnection()
    {
        QSignalSpy drawn(&QRCode, &QRCode_c::sig_GenerateCode);
        fromOtherThread([] { QuelmLink.slot_RxLoggerSerialNumber("ab12cd"); });
        QCOMPARE(drawn.count(), 0);
        QuelmLink.slot_ConnectionChanged(QuelmLinkComm_c::CM_TYPE_LOGGER);
        QCOMPARE(drawn.count(), 1);
        QCOMPARE(drawn.at(0).at(0).toString(), QString("AB12CD"));
        QCOMPARE(drawn.at(0).at(1).toString(), AppPaths.nvmRootFolder() + "QUELMlinkWifiQRCode.bmp");
        QCOMPARE(QuelmLink.wifiQRCodeImageURLGet(), AppPaths.nvmRootFolderUrl() + "QUELMlinkWifiQRCode.bmp");
        // Connected: a new serial is drawn at once.
        fromOtherThread([] { QuelmLink.slot_RxLoggerSerialNumber("ef34"); });
        QCOMPARE(drawn.count(), 2);
        QCOMPARE(drawn.at(1).at(0).toString(), QString("EF34"));
    }

    // The day-part report data on the injected clock.
    void dayPartPushes_data()
    {
        QTest::addColumn<QString>("stored");  // "DayPartLastSendDate" before, "" none
        QTest::addColumn<QString>("today");
        QTest::addColumn<int>("resetDays");   // 0: the default look-back
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<bool>("upgrade");
        QTest::addColumn<QString>("report");  // the report request's bytes, "" none
        QTest::addColumn<QString>("after");   // the stored date after the minute
        QTest::newRow("none stored: seven days back") << "" << "2026-03-10" << 0 << true << false << "ffff1a0303" << "2026-03-03";
        QTest::newRow("next day") << "2026-03-03" << "2026-03-10" << 0 << true << false << "ffff1a0304" << "2026-03-04";
        QTest::newRow("yesterday sent: nothing") << "2026-03-09" << "2026-03-10" << 0 << true << false << "" << "2026-03-09";
        QTest::newRow("older than the look-back") << "2026-01-01" << "2026-03-10" << 0 << true << false << "ffff1a0303" << "2026-03-03";
        QTest::newRow("future date: oldest day") << "2026-04-01" << "2026-03-10" << 0 << true << false << "ffff1a0303" << "2026-03-03";
        QTest::newRow("cloud down") << "2026-03-03" << "2026-03-10" << 0 << false << false << "" << "2026-03-03";
        QTest::newRow("upgrade running") << "2026-03-03" << "2026-03-10" << 0 << true << true << "" << "2026-03-03";
        QTest::newRow("90-day reset") << "2026-03-09" << "2026-03-10" << 90 << true << false << "ffff190c0a" << "2025-12-10";
    }
    void dayPartPushes()
    {
        QFETCH(QString, stored);
        QFETCH(QString, today);
        QFETCH(int, resetDays);
        QFETCH(bool, cloud);
        QFETCH(bool, upgrade);
        QFETCH(QString, report);
        QFETCH(QString, after);
        const QString file = AppPaths.machineDataWorkingGet(false) + "DayPartData.dat";
        {
            QSettings s(file, QSettings::IniFormat);
            if (stored.isEmpty())
                s.remove("DayPartLastSendDate");
            else
                s.setValue("DayPartLastSendDate", QDate::fromString(stored, Qt::ISODate));
        }
        g_now = QDateTime(QDate::fromString(today, Qt::ISODate), QTime(10, 0));
        applyStatus(status(20, cloud, 1));
        if (upgrade)
            EventManager.activate(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS);
        if (resetDays)
            QuelmLink.resendDayPartCounts(quint8(resetDays));
        QTRY_VERIFY(groupsIdle());
        reports.clear();
        QuelmLink.checkAndSendDayPartData();
        QTRY_VERIFY(groupsIdle());
        QTest::qWait(150);
        if (upgrade)
            EventManager.deActivate(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS);
        QSettings s(file, QSettings::IniFormat);
        QCOMPARE(s.value("DayPartLastSendDate").toDate().toString(Qt::ISODate), after);
        // The report group asks for its three entries with the same bytes.
        QCOMPARE(reports.isEmpty() ? QString() : reports.first(), report);
        if (resetDays)
            QuelmLink.resendDayPartCounts(7);
    }

    // The daily status: once a day while the cloud is up; a future date restarts at yesterday.
    void dailyStatus()
    {
        const QString file = AppPaths.machineDataWorkingGet(false) + "StatusData.dat";
        applyStatus(status(20, true, 1));
        QTRY_VERIFY(groupsIdle());
        struct Row
        {
            const char *stored;
            const char *today;
            bool sent;
            const char *after;
        } rows[] = {{nullptr, "2026-03-10", true, "2026-03-10"},
                    {"2026-03-10", "2026-03-10", false, "2026-03-10"},
                    {"2026-03-10", "2026-03-11", true, "2026-03-11"},
                    {"2026-05-01", "2026-03-11", true, "2026-03-11"}};
        for (const Row &r : rows) {
            {
                QSettings s(file, QSettings::IniFormat);
                if (r.stored)
                    s.setValue("StatusLastSendDate", QDate::fromString(r.stored, Qt::ISODate));
                else
                    s.remove("StatusLastSendDate");
            }
            g_now = QDateTime(QDate::fromString(r.today, Qt::ISODate), QTime(0, 1));
            sim.clearReceived();
            QuelmLink.checkAndSendStatusData();
            if (r.sent)
                QTRY_COMPARE(sentGroupIds(), QVector<int>{1});
            else {
                QTest::qWait(300);
                QCOMPARE(sentGroupIds(), QVector<int>{});
            }
            QSettings s(file, QSettings::IniFormat);
            QCOMPARE(s.value("StatusLastSendDate").toDate().toString(Qt::ISODate), QString(r.after));
        }
    }

    // The hourly push: statistics and status; cellular statistics only;
    // the minute chime while the cloud is down, the hourly after a send.
    void hourlyPush()
    {
        sim.setGatewaySide(false);
        QuelmLink.enabledSet(true);
        QuelmLink.saveModified();
        applyStatus(status(20, false, 1));
        QTRY_VERIFY(groupsIdle());
        sim.clearReceived();
        emit DateTime.sig_HourlyChime();
        QVERIFY(!QuelmLink.hourlyPushOnHourlyChime());
        QTest::qWait(300);
        QCOMPARE(sentGroupIds(), QVector<int>{});
        // The cloud is back: the next minute sends, then the hourly rhythm.
        applyStatus(status(20, true, 1));
        QTRY_VERIFY(groupsIdle());
        sim.clearReceived();
        emit DateTime.sig_MinuteChime();
        QVERIFY(QuelmLink.hourlyPushOnHourlyChime());
        // (the minute's report data, 104, goes out too)
        QTRY_COMPARE(hourlyGroups(), QVector<int>({103, 1}));
        // Cellular: statistics only.
        applyStatus(status(20, true, 2));
        QTRY_VERIFY(groupsIdle());
        sim.clearReceived();
        emit DateTime.sig_HourlyChime();
        QTRY_COMPARE(hourlyGroups(), QVector<int>{103});
        QTest::qWait(300);
        QCOMPARE(hourlyGroups(), QVector<int>{103});
        // Disabled: nothing, the chime left as it was.
        QuelmLink.enabledSet(false);
        QuelmLink.saveModified();
        sim.clearReceived();
        emit DateTime.sig_HourlyChime();
        QTest::qWait(300);
        QCOMPARE(sentGroupIds(), QVector<int>{});
        QVERIFY(QuelmLink.hourlyPushOnHourlyChime());
    }

    // The serving rules on an empty recipe list, and a product list built before any product.
    void servingOnEmptyLists()
    {
        sim.setGatewaySide(false);
        rx.clear();
        sim.sendRaw(QByteArray("\x13\x37\x00\xFFjunk", 8)); // no start byte in it
        sim.send(GatewaySimulator::TYPE_REQUEST, 464, QByteArray("\x00", 1));      // short
        QTest::qWait(500);
        sim.send(GatewaySimulator::TYPE_REQUEST, 464, QByteArray("\xFF" "en", 3)); // every recipe: none
        sim.send(GatewaySimulator::TYPE_REQUEST, 464, QByteArray("\x00" "fr", 3)); // id = count (0)
        sim.send(GatewaySimulator::TYPE_REQUEST, 463, QByteArray("\x00" "en", 3)); // no product in the list
        sim.send(GatewaySimulator::TYPE_REQUEST, 470);                             // the count: serving goes on
        QTRY_COMPARE(withId(470).size(), 1);
        QCOMPARE(withId(470).at(0).data, QByteArray("\x00", 1));
        QTest::qWait(300);
        QVERIFY(withId(464).isEmpty());
        QVERIFY(withId(463).isEmpty());
        QCOMPARE(QuelmLink.getRecipeCount(), 0u);
        QCOMPARE(QuelmLink.lookupRecipeIdFromIndex(0), QString());
    }

    // The activation state on request (330): the link boolean code.
    void activationOnRequest()
    {
        rx.clear();
        sim.send(GatewaySimulator::TYPE_REQUEST, 330);
        QTRY_COMPARE(withId(330).size(), 1);
        QCOMPARE(withId(330).at(0).data, QByteArray("\x01", 1));
    }

    // The simulator floods status, identity and requests while the GUI
    // thread edits and reads the same members: every frame is served, in
    // order, and the last status stands.
    void floodWhileEditing()
    {
        sim.setGatewaySide(false);
        rx.clear();
        QSignalSpy statusChanged(&QuelmLink, &QuelmLink_c::sig_LoggerStatusChanged);
        // In bursts of 20 of each, the next once the last is served (the
        // pseudo-terminal's buffer holds a few kilobytes).
        QVector<QByteArray> bursts;
        for (int i = 0; i < 200; ++i) {
            if (i % 20 == 0)
                bursts << QByteArray();
            bursts.last() += GatewayCodec::encode(GatewaySimulator::TYPE_DATA, 273,
                                                  QByteArray() + char(i % 32) + char(0x2A) + char(1) + char(0) + char(0));
            bursts.last() += GatewayCodec::encode(GatewaySimulator::TYPE_ASSET, 8100, "v" + QByteArray::number(i));
            bursts.last() += GatewayCodec::encode(GatewaySimulator::TYPE_REQUEST, 470, QByteArray());
        }
        bursts.last() += GatewayCodec::encode(GatewaySimulator::TYPE_DATA, 273, QByteArray("\x07\x2A\x02\x00\x09", 5));
        int edits = 0;
        QElapsedTimer t;
        for (int b = 0; b < bursts.size(); ++b) {
            sim.sendRaw(bursts.at(b));
            t.start(); // 30 s for each burst to be served, however loaded the machine
            while (withId(470).size() < (b + 1) * 20 && t.elapsed() < 30000) {
                // A settings screen's edits of the same object meanwhile.
                QuelmLink.customerCareTimeoutSet(quint32(15 + edits % 100));
                QuelmLink.loggerMACAddressEthernetSet(QString::number(edits));
                (void)QuelmLink.loggerTypeGet();
                (void)QuelmLink.loggerVersionGet();
                ++edits;
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
        }
        QCOMPARE(withId(470).size(), 200);
        QTRY_COMPARE(QuelmLink.loggerVersionGet(), QString("v199"));
        QTRY_COMPARE(int(QuelmLink.loggerErrorCodeGet()), 9);
        QCOMPARE(int(QuelmLink.loggerSigQualityGet()), 7);
        QCOMPARE(QuelmLink.loggerTypeGet(), QString("CELLULAR"));
        QVERIFY(statusChanged.count() >= 200);
        QVERIFY(edits > 0);
        QuelmLink.customerCareTimeoutSet(30);
    }

    // A quitting program: a data-thread caller waits no longer.
    void dispatcherGivesUpOnQuit()
    {
        QuelmLinkDispatcher_c dispatcher;
        dispatcher.stop();
        bool ran = false;
        fromOtherThread([&] { dispatcher.run([&ran] { ran = true; }); });
        QVERIFY(!ran);
        QCoreApplication::processEvents();
        QVERIFY(!ran);
        // Running: the work runs in this (the GUI) thread before run() returns.
        dispatcher.resume();
        QThread *where = nullptr;
        bool returnedAfter = false;
        fromOtherThread([&] {
            dispatcher.run([&] { where = QThread::currentThread(); });
            returnedAfter = where != nullptr;
        });
        QCOMPARE(where, QThread::currentThread());
        QVERIFY(returnedAfter);
        // The GUI thread blocked (as in a quit): stop() lets the caller go.
        std::thread caller([&] {
            // The GUI thread is blocked in join(): the call is posted and
            // waited for; stop() from here lets it go.
            std::thread stopper([&] {
                QThread::msleep(200);
                dispatcher.stop();
            });
            dispatcher.run([&ran] { ran = true; });
            stopper.join();
        });
        caller.join();
        QVERIFY(!ran);
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }
};

DU_TEST_MAIN(TestQuelmLink)
#include "tst_quelmlink.moc"
