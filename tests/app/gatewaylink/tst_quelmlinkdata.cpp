// The link data layer in its thread beside the transport in its own, over
// the gateway simulator on a pty: the element dictionary's census, the
// dispatch (unknown ids, protocol frames, the counter's wrap, 7501, 8106),
// the settings notice, the groups (one run per group, their order, pacing,
// the recipe group, the report group's length rule, the cloud's markers)
// and the drink reports in "DrinkDispenseQueue.dat" (read back with
// QSettings), the recipe and product elements (their checks, signals and
// encoders, the size option byte). A stand-in link application answers
// each request with one data frame, from the data thread, as the link
// application will (the recipe and product requests through their own
// encoders).

#include "AppPaths.h"
#include "DravelEventIds.h"
#include "EventLog.h"
#include "EventManager.h"
#include "GatewaySimulator.h"
#include "LinkDataFixture.h"
#include "LinkThreads.h"
#include "Model.h"
#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"
#include "QuelmLinkGroupMsgReq.h"
#include "TestRoot.h"
#include "ThreadSignalSpy.h"
#include "Threads.h"

#include <QElapsedTimer>
#include <QSet>
#include <QMutexLocker>
#include <QSettings>
#include <QSqlQuery>
#include <QTextCodec>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>

namespace {

// The link application's state as the test sets it.
std::atomic<bool> g_enabled{true};
// These flags are atomic because the test thread sets them while the state callback installed in
// initTestCase reads them, which can happen in the data thread. With this one false a drink report
// is kept in the file rather than sent.
std::atomic<bool> g_connected{true};
// Gates the drink reports: while it is false they collect in the queue file, and once it is true a
// status frame from the gateway or the retry check sends them.
std::atomic<bool> g_cloud{false};
// Narrowed to quint8 when the state is filled. The expected numbers further down follow from it:
// recipes 0, 1 and 2 in the recipe group, and three recipe totals in the report group.
std::atomic<int> g_recipes{3};

// Rows of the event log for an event (stored under its display name) with that Data1.
int eventRows(const QString &eventName, const QString &data1)
{
    // The lock is declared before the query, so the query is destroyed first and the database is
    // not touched after the mutex is released.
    QMutexLocker lock(EventLog_c::logMutexGet());
    QSqlQuery q(EventLog.database());
    // The stored text ends in a blank and the display name with something in front, hence the
    // leading "% " in the pattern. Data1 has to match exactly, which keeps the "Type" rows apart
    // from the "Checksum" rows.
    q.prepare(QStringLiteral("select count(*) from tblEvents where Event like ? and Data1 = ?"));
    q.addBindValue(QStringLiteral("% ") + EventManager.eventDisplayName(eventName, false));
    q.addBindValue(data1);
    q.exec();
    // Callers take a count before and after and expect a fixed difference. A query that fails
    // gives -1 both times, and -1 is not -1 + 1, so a broken query cannot pass as a match.
    return q.next() ? q.value(0).toInt() : -1;
}

// Builds the group marker the display sends: one status byte, then the group number with its high
// byte first. Status 1 opens a group, 2 ends it and 255 aborts it, so marker(2, 99) carries 02 00
// 63 and marker(255, 100) carries FF 00 64.
GatewayFrame marker(int status, int group)
{
    return GatewayFrame{GatewaySimulator::TYPE_PROTOCOL, 8189, QByteArray() + char(status) + char(group >> 8) + char(group & 0xFF)};
}

// Callers capture locals by reference and read them on the next line, so they count on f having
// finished in the data thread when this returns.
template <typename F>
void inDataThread(F f)
{
    LinkDataFixture::inDataThread(f);
}

// The request arguments as the stand-in notes them: index bytes in hex,
// texts (the language) left out.
QString argHex(quint8 v)
{
    // Two hex digits for each index, zero padded, so that several arguments can be joined without
    // a separator: recipe 3 and size 2 become "0302".
    return QString::fromLatin1(QByteArray(1, char(v)).toHex());
}
// A text adds nothing to the note, so a name request for recipe 0 in some language reads "424:00"
// whatever the display's language is.
QString argHex(const QString &)
{
    return QString();
}
// Without this overload a bool would convert to quint8 and be noted as "01" or "00", which could
// not be told from an index.
QString argHex(bool v)
{
    return v ? QStringLiteral("t") : QStringLiteral("f");
}

} // namespace

class TestQuelmLinkData : public QObject
{
    Q_OBJECT

    GatewaySimulator sim;
    // Holds the threads of the link layers: started in initTestCase once the simulator is
    // listening, and closed in cleanupTestCase after the transport has been stopped.
    LinkThreads link;
    // Frames received (but connection management), with the time they came.
    QVector<GatewayFrame> rx;
    // Runs parallel to rx: stamps.at(i) is the arrival time of rx.at(i) in milliseconds of clock.
    // The two are filled together and cleared together, and the pacing test depends on that.
    QVector<qint64> stamps;
    // Started once and never restarted, so a time noted in a test can be subtracted from a later
    // stamp.
    QElapsedTimer clock;
    QStringList answered; // "id:hex" of every request the stand-in answered

    // Empties both lists in one step, because clearing only one would give every later frame the
    // wrong time.
    void clearRx()
    {
        rx.clear();
        stamps.clear();
    }
    QVector<GatewayFrame> withId(int id) const { return LinkDataFixture::framesWithId(rx, id); }
    int indexOf(const GatewayFrame &f, int from = 0) const { return rx.indexOf(f, from); }
    // Counts frames equal in type, id and data. Tests use it to show that a marker came exactly
    // once, where contains() would also accept a repeat.
    int countOf(const GatewayFrame &f) const { return rx.count(f); }
    // Gives a new settings object on every call. Both callers put it in a scoped pointer, so it is
    // deleted there and does not pile up under its parent.
    QSettings *queueFile() { return new QSettings(QuelmLinkData.dispenseQueuePath(), QSettings::IniFormat, this); }
    // Reads the stored reports in file order, oldest first. A missing key gives an invalid value
    // whose list is empty, so a cleared queue and one never written both read as size 0.
    QList<QByteArray> records()
    {
        QScopedPointer<QSettings> s(queueFile());
        QList<QByteArray> list;
        for (const QVariant &v : s->value("DrinkDispenseQueueData").toList())
            list << v.toByteArray();
        return list;
    }
    // Used at the end of tests whose frames could still be on their way and would otherwise land
    // in the next test's comparison.
    void waitQuiet(int ms = 400)
    {
        // Until nothing has come for ms.
        int last = -1;
        // last starts at -1, so at least one full wait happens even when rx is empty. The loop
        // ends only when a whole wait added no frame; with frames trickling in it goes on for as
        // long as they come.
        while (last != rx.size()) {
            last = rx.size();
            QTest::qWait(ms);
        }
    }
    void clearQueue()
    {
        QScopedPointer<QSettings> s(queueFile());
        // Removes only the list of reports and writes that out before returning, so the next
        // records() starts from an empty list.
        s->remove("DrinkDispenseQueueData");
        s->sync();
    }

    // The stand-in's answers to the recipe and product requests: each
    // through the element's own encoder, with fixed values.
    template <typename... A, typename F>
    void stub(void (QuelmLinkData_c::*signal)(A...), int id, F answer)
    {
        // The context object lives in the data thread and the connection is direct, so the answer
        // is sent inside the emit itself. That keeps the answers in the order of the requests and
        // between the markers of the group that asked.
        connect(
            &QuelmLinkData, signal, &QuelmLinkData,
            [this, id, answer](A... a) {
                // The fold starts from an empty QString, so a signal without arguments is noted as
                // the id and a colon alone. With recipe 3 and size 2 the calories request is noted
                // as "473:0302", the form recipeGroup compares with.
                answered << QString::number(id) + ":" + (QString() + ... + argHex(a));
                // The note is taken before the answer is sent, so a request whose encoder sends no
                // frame still shows up in answered.
                answer(a...);
            },
            Qt::DirectConnection);
    }
    // Connects one fixed answer to each request signal. The answers go through the real encoders
    // where those exist, so a group run exercises request decoding, signal and encoder together;
    // the remaining settings elements get a plain frame that echoes their selector.
    void answerRecipeRequests()
    {
        using Q = QuelmLinkData_c;
        Q &q = QuelmLinkData;
        // Shortcut for the yes/no elements that take one recipe index: the encoder is passed as a
        // member pointer and always called with true. The signal's single quint8 argument is noted
        // by stub like the others.
        const auto flag = [this](void (Q::*signal)(quint8), int id, void (Q::*encoder)(quint8, bool)) {
            stub(signal, id, [encoder](quint8 r) { (QuelmLinkData.*encoder)(r, true); });
        };
        stub(&Q::sig_ReqProductName, 463, [&q](quint8 i, const QString &l) { q.SendProductName(i, l, "Dark"); });
        stub(&Q::sig_ReqRecipeNameLine1, 464, [&q](quint8 i, const QString &l) { q.SendRecipeNameLine1(i, l, QString::fromUtf8("Caf\xc3\xa9")); });
        stub(&Q::sig_ReqRecipeNameLine2, 465, [&q](quint8 i, const QString &l) { q.SendRecipeNameLine2(i, l, "Line 2"); });
        stub(&Q::sig_ReqRecipeDescriptionLine1, 466, [&q](quint8 i, const QString &l) { q.SendRecipeDescriptionLine1(i, l, "D1"); });
        stub(&Q::sig_ReqRecipeDescriptionLine2, 467, [&q](quint8 i, const QString &l) { q.SendRecipeDescriptionLine2(i, l, "D2"); });
        stub(&Q::sig_ReqRecipeProductUsed, 468, [&q](quint8 r) { q.SendRecipeProductUsed(r, 1); });
        flag(&Q::sig_ReqRecipeIced, 469, &Q::SendRecipeIced);
        stub(&Q::sig_ReqRecipeCount, 470, [&q]() { q.SendRecipeCount(3); });
        stub(&Q::sig_ReqProductCount, 471, [&q]() { q.SendProductCount(2); });
        stub(&Q::sig_ReqRecipeInfusionPower, 472, [&q](quint8 r, quint8 s) { q.SendRecipeInfusionPower(r, s, 100); });
        stub(&Q::sig_ReqRecipeCalories, 473, [&q](quint8 r, quint8 s) { q.SendRecipeCalories(r, s, 300); });
        stub(&Q::sig_ReqRecipeDispenseTime, 474, [&q](quint8 r, quint8 s) { q.SendRecipeDispenseTime(r, s, 1235); });
        stub(&Q::sig_ReqRecipeInfusionTime, 475, [&q](quint8 r, quint8 s) { q.SendRecipeInfusionTime(r, s, 1234); });
        stub(&Q::sig_ReqRecipeDwellTime, 476, [&q](quint8 r, quint8 s) { q.SendRecipeDwellTime(r, s, 10); });
        // Hopper 2 is answered with the last argument false, which the encoder turns into the code
        // for a hopper that is not supported (02 00 in the 477 row of encoders_data).
        stub(&Q::sig_ReqHopperEnable, 477, [&q](quint8 h) { q.SendHopperEnable(h, true, h != 2); });
        stub(&Q::sig_ReqHopperProductSelection, 478, [&q](quint8 h) { q.SendHopperProductSelection(h, 1); });
        flag(&Q::sig_ReqRecipeSetupAvailable, 479, &Q::SendRecipeSetupAvailable);
        flag(&Q::sig_ReqRecipeSetupSize1Available, 480, &Q::SendRecipeSetupSize1Available);
        flag(&Q::sig_ReqRecipeSetupSize2Available, 481, &Q::SendRecipeSetupSize2Available);
        flag(&Q::sig_ReqRecipeSetupSize3Available, 482, &Q::SendRecipeSetupSize3Available);
        flag(&Q::sig_ReqRecipeSetupSize4Available, 483, &Q::SendRecipeSetupSize4Available);
        flag(&Q::sig_ReqRecipeSetupSize5Available, 484, &Q::SendRecipeSetupSize5Available);
        flag(&Q::sig_ReqRecipeUserSelectionAvailable, 485, &Q::SendRecipeUserSelectionAvailable);
        flag(&Q::sig_ReqRecipeUserSelectionSize1Available, 486, &Q::SendRecipeUserSelectionSize1Available);
        flag(&Q::sig_ReqRecipeUserSelectionSize2Available, 487, &Q::SendRecipeUserSelectionSize2Available);
        flag(&Q::sig_ReqRecipeUserSelectionSize3Available, 488, &Q::SendRecipeUserSelectionSize3Available);
        flag(&Q::sig_ReqRecipeUserSelectionSize4Available, 489, &Q::SendRecipeUserSelectionSize4Available);
        flag(&Q::sig_ReqRecipeUserSelectionSize5Available, 490, &Q::SendRecipeUserSelectionSize5Available);
        stub(&Q::sig_ReqSecondaryProductName, 502, [&q](quint8 r) { q.SendSecondaryProductName(r, 0); });
        stub(&Q::sig_ReqRecipeSecondaryGrindWeight, 503, [&q](quint8 r, quint8 s) { q.SendRecipeSecondaryGrindWeight(r, s, 12350.0f); });
        // The encoder takes the five flags as an array, so this element cannot use the flag
        // shortcut. The alternating values would show a size written in the wrong place.
        stub(&Q::sig_ReqRecipeUserSelectionAllSizesAvailable, 504, [&q](quint8 r) {
            const bool sizes[5] = {true, false, true, false, true};
            q.SendRecipeUserSelectionAllSizesAvailable(r, sizes);
        });
        flag(&Q::sig_ReqRecipeUserSelectionStatus, 538, &Q::SendRecipeUserSelectionStatus);
        // The requested language is ignored and the answer always carries "en". A group may ask
        // with the label index 255, and for that the encoder sends no frame.
        stub(&Q::sig_ReqSizeLabelsHot, 765, [&q](quint8 i, const QString &) { q.SendSizeLabelsHot(i, "en", QString::fromUtf8("Petit \xc3\xa9")); });
        stub(&Q::sig_ReqSizeLabelsIced, 791, [&q](quint8 i, const QString &) { q.SendSizeLabelsIced(i, "en", "Ice"); });
        flag(&Q::sig_ReqRecipeModifierBoldAvailable, 766, &Q::SendRecipeModifierBoldAvailable);
        flag(&Q::sig_ReqRecipeModifierLeaveRoomAvailable, 767, &Q::SendRecipeModifierLeaveRoomAvailable);
        // The prices include 0 and 655.35, the two ends of what fits in 16 bits when counted in
        // hundredths.
        stub(&Q::sig_ReqRecipeSizePricing, 768, [&q](quint8 r) { q.SendRecipeSizePricing(r, {1.05, 2.10, 2.5, 0.0, 655.35}); });
        stub(&Q::sig_ReqRecipeCategory, 772, [&q](quint8 r) { q.SendRecipeCategory(r, 2); });
        stub(&Q::sig_ReqRecipeSizeVolumeLabel, 776, [&q](quint8 r, quint8 s) { q.SendRecipeSizeVolumeLabel(r, s, 355); });
        stub(&Q::sig_ReqForBoldPercentage, 781, [&q]() { q.sendBoldPercentage(24.5f); });
        stub(&Q::sig_ReqForLeaveRoomPercentage, 782, [&q]() { q.sendLeaveRoomPercentage(10.4f); });
        // Two signals lead to the same element 807: this one when every product is asked for, the
        // next with a product name. Both are noted under 807.
        stub(&Q::sig_ReqAllProductWeightUsageLifetime, 807, [&q]() { q.sendProductWeightUsageLifetime(1, 12.5f, ""); });
        stub(&Q::sig_ReqProductWeightUsageLifetime, 807, [&q](const QString &name) { q.sendProductWeightUsageLifetime(0, 2.0f, name); });
        stub(&Q::sig_ReqTotalProductWeightUsageLifetime, 809, [&q]() { q.sendTotalProductWeightUsageLifetime(70000.4f); });
        stub(&Q::sig_ReqRecipeName, 424, [&q](quint8 i, const QString &l) { q.SendRecipeName(i, l, "Name"); });
        stub(&Q::sig_ReqTargetBrewTankTemp, 245, [&q]() { q.sendTargetBrewTankTemp(93.0f); });
        // Echoes the recipe, size and date selectors back, so that reportGroupNeedsFiveBytes can
        // tell from the first five data bytes which report each frame answers. The 24 hourly
        // counts are all 1.
        stub(&Q::sig_ReqCupCountReport, 790, [&q](quint8 r, quint8 s, quint8 y, quint8 m, quint8 d) {
            q.SendHourlyCupCountReport(r, s, y, m, d, QList<uchar>() << QVector<uchar>(24, 1).toList());
        });
        // The settings group's other elements: one data frame each, with the
        // request's selector, as the link application's answer would be.
        const auto frame = [](int id, const QByteArray &data) {
            // The length goes out as one byte. The frames sent through this helper hold no byte or
            // one, so the cast loses nothing.
            QuelmLinkComm.txFormattedMsg(QuelmLinkComm_c::QL_MSG_DATA, quint16(id), quint8(data.size()),
                                         reinterpret_cast<const quint8 *>(data.constData()));
        };
        // Requests without arguments, kept as pairs of signal and element id. They are answered
        // with an empty data frame, which is enough because the settings group test counts frames
        // and does not look at their contents.
        const QList<QPair<void (Q::*)(), int>> plain = {
            {&Q::sig_ReqForCupLightingSelection, 800}, {&Q::sig_ReqForCupLightingOptions, 801},
            {&Q::sig_RequestForBrewLockoutEnable, 453}, {&Q::sig_ReqTankTempReadyDelta, 246},
            {&Q::sig_RequestForPuckBinWarningEnable, 278}, {&Q::sig_RequestForGroundsBinFullLevel, 456},
            {&Q::sig_RequestForEnergySaverEnable, 282}, {&Q::sig_ReqRegionalSettingsLanguage, 262},
            {&Q::sig_ReqRegionalSettingsTimeFormat, 266}, {&Q::sig_ReqRegionalSettingsUnits, 263},
            {&Q::sig_ReqCleaningReminderEnable, 493}, {&Q::sig_ReqCleaningReminderHour, 494}, {&Q::sig_ReqCleaningReminderDay, 498},
            {&Q::sig_ReqCleaningLockoutEnable, 778}, {&Q::sig_ReqRinseReminderEnable, 491}, {&Q::sig_ReqForRinseReminderCounts, 735},
            {&Q::sig_ReqForUIThemeColor, 741}, {&Q::sig_ReqForUILayoutRows, 742}, {&Q::sig_ReqForUILayoutColumns, 743},
            {&Q::sig_ReqMessageBoxText, 499}, {&Q::sig_ReqMessageBoxOptions, 500}, {&Q::sig_ReqAdvertisementBoxText, 810},
            {&Q::sig_ReqAdvertisementBoxOptions, 811}, {&Q::sig_ReqDispenseEndingSequenceEnable, 496},
            {&Q::sig_ReqForScreenSaverTouchToBegin, 744}, {&Q::sig_ReqCustomerCareNotificationTimeout, 381},
            {&Q::sig_ReqForPreventativeMaintenanceCyclesEnable, 717}, {&Q::sig_ReqForPreventativeMaintenanceDaysEnable, 716},
            {&Q::sig_ReqForPreventativeMaintenanceDaysDuration, 718}, {&Q::sig_ReqForPreventativeMaintenanceCyclesDuration, 719},
            {&Q::sig_ReqForWaterFilterDaysEnable, 720}, {&Q::sig_ReqForWaterFilterCupsEnable, 721},
            {&Q::sig_ReqForWaterFilterDaysDuration, 722}, {&Q::sig_ReqForWaterFilterCupsDuration, 723},
            {&Q::sig_RequestForVendingEnable, 454}, {&Q::sig_ReqRecipeImageAspectRatioSelection, 799},
            {&Q::sig_ReqRemoteCustomerName, 713}};
        // The id is copied into the lambda by an init capture. Capturing p by reference would
        // leave the connection with a reference into the list, which is gone when this function
        // returns.
        for (const auto &p : plain)
            stub(p.first, p.second, [frame, id = p.second]() { frame(id, QByteArray()); });
        // Requests that carry one selector byte. The answer repeats the byte, so an element asked
        // for several indexes gives distinct frames.
        const QList<QPair<void (Q::*)(quint8), int>> indexed = {
            {&Q::sig_ReqForDebugFeatureStatus, 501}, {&Q::sig_RequestForHopperMonitoringEnable, 452},
            {&Q::sig_ReqForSchedulerEnable, 737}, {&Q::sig_ReqForSchedulerTimeOfDay, 738}, {&Q::sig_ReqForServiceInfo, 739},
            {&Q::sig_ReqForUIFeatureEnable, 740}, {&Q::sig_RequestForHopperCalibrationAdc, 383}, {&Q::sig_ReqWebURL, 770},
            {&Q::sig_ReqRemoteEnable, 771}, {&Q::sig_ReqRecipeImageAspectRatioName, 795}, {&Q::sig_ReqRecipeLayoutSpacing, 796},
            {&Q::sig_ReqRecipeImageDimmension, 797}, {&Q::sig_ReqRecipeImageAspectRatioPercentage, 798},
            {&Q::sig_ReqForHardwareInstalled, 845}};
        for (const auto &p : indexed)
            stub(p.first, p.second, [frame, id = p.second](quint8 v) { frame(id, QByteArray(1, char(v))); });
        // Requests whose signal carries a bool: the answer is one byte, 1 or 0, and the note uses
        // "t" or "f".
        const QList<QPair<void (Q::*)(bool), int>> flagged = {
            {&Q::sig_ReqForPushAndHoldWaterEnable, 736}, {&Q::sig_ReqSloganText, 497}, {&Q::sig_ReqScreensaverTimeout, 495}};
        for (const auto &p : flagged)
            stub(p.first, p.second, [frame, id = p.second](bool v) { frame(id, QByteArray(1, char(v))); });
    }

private slots:
    void initTestCase()
    {
        // Pins the locale codec, so texts converted through it give the UTF-8 bytes written in the
        // expected frames on any machine.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
        Model.init();
        AppPaths.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        // Set before the threads start, since the transport asks whether the link is enabled
        // through this callback.
        QuelmLinkComm_c::linkApplication().linkEnabled = [] { return true; };
        // Builds a fresh state from the flags on every call, so a test changes what the data layer
        // sees just by storing into a g_ variable.
        QuelmLinkData_c::linkApplication().state = [] {
            QuelmLinkData_c::struct_LinkState s;
            s.enabled = g_enabled;
            s.connected = g_connected;
            s.cloudConnected = g_cloud;
            s.recipeCount = quint8(g_recipes.load());
            return s;
        };
        // The stand-in link application: one data frame per request, in the
        // data thread inside the handler's call.
        connect(
            &QuelmLinkData, &QuelmLinkData_c::sig_ReqElement, &QuelmLinkData,
            [this](quint16 id, const QByteArray &data) {
                // Catches the requests without a signal of their own, notes them in the same
                // "id:hex" form as stub and sends the request's data back as the answer.
                answered << QString::number(id) + ":" + QString::fromLatin1(data.toHex());
                QuelmLinkComm.txFormattedMsg(QuelmLinkComm_c::QL_MSG_DATA, id, quint8(data.size()),
                                             reinterpret_cast<const quint8 *>(data.constData()));
            },
            Qt::DirectConnection);
        answerRecipeRequests();
        clock.start();
        connect(&sim, &GatewaySimulator::frameReceived, this, [this](const GatewayFrame &f) {
            // Connection management goes back and forth for as long as the link is up. Left in rx
            // it would break every exact comparison, and waitQuiet could go on and on.
            if (f.id == GatewaySimulator::ID_CONNECT_MANAGEMENT)
                return;
            rx << f;
            stamps << clock.elapsed();
        });
        // The simulator has to be up before slot_open runs, as the transport opens the line the
        // simulator provides.
        QVERIFY2(sim.start(TestRoot::root()), qPrintable(sim.errorString()));
        // A gateway that speaks twice a second: it takes the drink reports.
        sim.setAliveInterval(500);
        link.threads.init();
        // Queued, because the transport lives in its own thread and its port has to be opened
        // there.
        QMetaObject::invokeMethod(&QuelmLinkComm, "slot_open", Qt::QueuedConnection);
        // Connected: the data layer asks for the gateway's assets and sends its own.
        QTRY_VERIFY_WITH_TIMEOUT(countOf(marker(2, 99)) == 1, 20000);
        // On a connection the display asks for each of the eight gateway assets with an empty
        // request. The end marker of group 99 has been seen by now, but the frames are checked one
        // by one so that a missing id is named in the failure.
        for (int id : {8100, 8102, 8106, 8107, 8108, 8126, 8127, 8128})
            QVERIFY2(rx.contains(GatewayFrame{GatewaySimulator::TYPE_REQUEST, id, QByteArray()}), qPrintable(QString::number(id)));
        QCOMPARE(QuelmLinkData.thread()->objectName(), QStringLiteral("QuelmLink Data Task"));
        waitQuiet();
    }

    // The transport is stopped while its thread still runs; closing the threads comes after it.
    void cleanupTestCase()
    {
        QuelmLinkComm.stop();
        link.threads.close();
    }

    // Guards the element tables against an entry lost or added by accident. The four filled tables
    // hold 112 + 183 + 8 + 11 = 314 entries for 205 different ids, because an id such as 8106 can
    // stand in more than one table. A deliberate change to the dictionary has to change these
    // counts too.
    void census()
    {
        using C = QuelmLinkComm_c;
        QCOMPARE(QuelmLinkData.table(C::QL_MSG_DATA).size(), 112);
        QCOMPARE(QuelmLinkData.table(C::QL_MSG_REQUEST).size(), 183);
        QCOMPARE(QuelmLinkData.table(C::QL_MSG_ASSET_DATA).size(), 8);
        QCOMPARE(QuelmLinkData.table(C::QL_MSG_CONTROL).size(), 11);
        // With no entry for events, any event from the gateway counts as an unknown id; the 8000
        // row of dispatch_data relies on this.
        QCOMPARE(QuelmLinkData.table(C::QL_MSG_EVENT).size(), 0);
        QCOMPARE(QuelmLinkData.table(C::QL_MSG_PROTOCOL).size(), 0);
        QSet<quint16> ids;
        for (auto t : {C::QL_MSG_DATA, C::QL_MSG_REQUEST, C::QL_MSG_ASSET_DATA, C::QL_MSG_CONTROL})
            for (quint16 id : QuelmLinkData.table(t).keys())
                ids << id;
        QCOMPARE(ids.size(), 205);
        QCOMPARE(QSet<quint16>::fromList(QuelmLinkData.table(C::QL_MSG_ASSET_DATA).keys()),
                 (QSet<quint16>{8100, 8102, 8106, 8107, 8108, 8126, 8127, 8128}));
        QCOMPARE(QSet<quint16>::fromList(QuelmLinkData.table(C::QL_MSG_CONTROL).keys()),
                 (QSet<quint16>{7500, 7501, 7502, 7507, 7525, 7526, 7527, 7528, 7529, 7551, 7552}));
        // The group lists.
        QCOMPARE(QuelmLinkData.getGroupMsgsList(1).size(), 69);
        QCOMPARE(QuelmLinkData.getGroupMsgsList(99).size(), 8);
        QCOMPARE(QuelmLinkData.getGroupMsgsList(100).size(), 84);
        QCOMPARE(QuelmLinkData.getGroupMsgsList(101).size(), 1);
        QCOMPARE(QuelmLinkData.getGroupMsgsList(103).size(), 8);
        QCOMPARE(QuelmLinkData.getGroupMsgsList(104).size(), 4);
        QCOMPARE(QuelmLinkData.getGroupMsgsList(102).size(), 0);
        // The 25 entries become 29 requests for each recipe in recipeGroup: the calories entry is
        // asked once for each of five sizes, the others once.
        QCOMPARE(QuelmLinkData.individualRecipeGroupMsgs().size(), 25);
    }

    // What the gateway sends, and what comes back.
    void dispatch_data()
    {
        // The columns are the frame to send, by how much the unknown-id counter grows, and the
        // frames that have to come back. Known but badly sized frames count 0, unknown ids count
        // 1.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("unknown");
        QTest::addColumn<QVector<GatewayFrame>>("answers");
        using G = GatewaySimulator;
        QTest::newRow("request for a data-only id") << int(G::TYPE_REQUEST) << 8189 << QByteArray() << 1 << QVector<GatewayFrame>{};
        QTest::newRow("request for an id nobody has") << int(G::TYPE_REQUEST) << 5000 << QByteArray("\x01", 1) << 1
                                                       << QVector<GatewayFrame>{};
        // Of the unknown ids only a control command is answered. The refusal holds 0 for not
        // accepted, the command's id (7999 is 0x1F3F) and the reason 3.
        QTest::newRow("unknown control") << int(G::TYPE_CONTROL) << 7999 << QByteArray("\x01\x02", 2) << 1
                                         << QVector<GatewayFrame>{{G::TYPE_CONTROL, 7501, QByteArray("\x00\x1F\x3F\x03", 4)}};
        QTest::newRow("event: the table is empty") << int(G::TYPE_EVENT) << 8000 << QByteArray() << 1 << QVector<GatewayFrame>{};
        QTest::newRow("asset 8188 unknown") << int(G::TYPE_ASSET) << 8188 << QByteArray() << 1 << QVector<GatewayFrame>{};
        // Id 7501 is in the control table, so nothing is counted. An acknowledgement needs four
        // bytes, so this one is dropped without an answer.
        QTest::newRow("7501 with 3 bytes") << int(G::TYPE_CONTROL) << 7501 << QByteArray("\x01\x1D\x67", 3) << 0 << QVector<GatewayFrame>{};
        QTest::newRow("protocol revision asked") << int(G::TYPE_REQUEST) << 8106 << QByteArray() << 0
                                                 << QVector<GatewayFrame>{{G::TYPE_ASSET, 8106, QByteArray("\x0B\x00", 2)}};
        // The data layer answers this one itself, with five zero bytes, as no pause has been
        // counted so far.
        QTest::newRow("pause counter asked") << int(G::TYPE_REQUEST) << 850 << QByteArray() << 0
                                             << QVector<GatewayFrame>{{G::TYPE_DATA, 850, QByteArray(5, '\0')}};
        QTest::newRow("a known request goes to the application") << int(G::TYPE_REQUEST) << 245 << QByteArray("\x01", 1) << 0
                                                                 << QVector<GatewayFrame>{{G::TYPE_DATA, 245, QByteArray("\x00\x03\xA2", 3)}};
    }
    // Sends the row's frame followed by a request with a known answer. Frames are handled in
    // order, so once that answer is here the first frame has been dispatched and a missing
    // reaction is a real result.
    void dispatch()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QByteArray, data);
        QFETCH(int, unknown);
        QFETCH(QVector<GatewayFrame>, answers);
        const quint16 before = QuelmLinkData.errorCounters().InvalidElementId;
        clearRx();
        sim.send(type, id, data);
        // A frame after it shows that it has been dispatched.
        sim.send(G_REQUEST_MARK());
        QTRY_VERIFY(rx.contains(GatewayFrame{GatewaySimulator::TYPE_ASSET, 8106, QByteArray("\x0B\x00", 2)}));
        // Answers come in the order their requests were handled; wait for
        // them rather than for a while.
        QTRY_VERIFY(std::all_of(answers.begin(), answers.end(), [this](const GatewayFrame &f) { return rx.contains(f); }));
        // The counter is 16 bits wide and wraps, so the difference is cut back to 16 bits: from
        // 65535 to 0 it is -65535 as an int, but 1 as a quint16.
        QCOMPARE(int(quint16(QuelmLinkData.errorCounters().InvalidElementId - before)), unknown);
        // The answer to the mark looks just like the answer the 8106 row expects, so that frame is
        // taken out of both lists and the rest has to match exactly, order included.
        QVector<GatewayFrame> got = rx;
        got.removeAll(GatewayFrame{GatewaySimulator::TYPE_ASSET, 8106, QByteArray("\x0B\x00", 2)});
        QVector<GatewayFrame> expected = answers;
        expected.removeAll(GatewayFrame{GatewaySimulator::TYPE_ASSET, 8106, QByteArray("\x0B\x00", 2)});
        QCOMPARE(got, expected);
    }

    // Each good frame is preceded by one of the wrong length: five bytes for an acknowledgement,
    // one for a revision. The good revision is sent last, so when it arrives the other three
    // frames have been handled and the acknowledgement count is final.
    void acknowledgementsAndRevision()
    {
        ThreadSignalSpy ack(&QuelmLinkData, SIGNAL(sig_ControlMsgAck(bool, quint16, quint8)));
        ThreadSignalSpy revision(&QuelmLinkData, SIGNAL(sig_RxProtocolRevision(QString)));
        sim.send(GatewaySimulator::TYPE_CONTROL, 7501, QByteArray("\x01\x1D\x67\x00\x00", 5));
        sim.send(GatewaySimulator::TYPE_ASSET, 8106, QByteArray("\x02", 1));
        sim.send(GatewaySimulator::TYPE_CONTROL, 7501, QByteArray("\x01\x1D\x67\x00", 4));
        sim.send(GatewaySimulator::TYPE_ASSET, 8106, QByteArray("\x02\x05", 2));
        QTRY_COMPARE(revision.count(), 1);
        QCOMPARE(ack.count(), 1);
        // 0x1D67 is 7527, the command that was acknowledged; the first byte 1 becomes true and the
        // last is the reason.
        QCOMPARE(ack.at(0), (QStringList{"true", "7527", "0"}));
        // The second byte is shown with two digits, so 02 05 reads "2.05" and not "2.5".
        QCOMPARE(revision.at(0), QStringList{"2.05"});
    }

    // The control commands with remote ordering answering (enabled, dispense
    // id 0x1234 the current one, every drink available, a transfer of type
    // 1 started while none runs): each answered with the acknowledgement its
    // level and frame deserve, the control signals in their order.
    void controlsWithRemoteOrdering()
    {
        using G = GatewaySimulator;
        const auto hex = [](const char *h) { return QByteArray::fromHex(h); };
        // The acknowledgement layout used throughout this test: accepted or not, the id of the
        // command with its high byte first, and a reason that is 0 when accepted.
        const auto ack = [](int id, bool accepted, int reason) {
            return GatewayFrame{G::TYPE_CONTROL, 7501, QByteArray() + char(accepted ? 1 : 0) + char(id >> 8) + char(id & 0xFF) + char(reason)};
        };
        const auto systemApi = [](int number) { return GatewayFrame{G::TYPE_EVENT, 8008, QByteArray() + char(number >> 8) + char(number & 0xFF)}; };
        // Static, so that the lambdas below can use both without capturing them. The lines are
        // written from the data thread and taken in the test thread, hence the lock.
        static QMutex linesLock;
        static QStringList lines;
        // Returns the lines noted so far and empties the list, so each check sees only what
        // happened since the last take().
        const auto take = [] {
            QMutexLocker lock(&linesLock);
            const QStringList out = lines;
            lines.clear();
            return out;
        };
        const auto say = [](const QString &line) {
            QMutexLocker lock(&linesLock);
            lines << line;
        };
        std::atomic<bool> transferRunning{false};
        // Plays the remote ordering service. Queries that are not listed get 0, that is a refusal.
        QuelmLinkData_c::remoteServices().call = [&transferRunning, say](QuelmLinkData_c::enum_RemoteQuery q, quint16 a, quint8 b, quint8) -> quint8 {
            switch (q) {
            case QuelmLinkData_c::REMOTE_ENABLED:
            case QuelmLinkData_c::REMOTE_DRINK_SIZE_AVAILABLE:
                return 1;
            case QuelmLinkData_c::REMOTE_DISPENSE_ID_VALID:
                return a == 0x1234;
            case QuelmLinkData_c::REMOTE_START_FILE_TRANSFER:
                // The types other than 1 give 0. exchange() sets the flag and hands back its old
                // value in one step, so the first start gives 1 and another while it runs gives 2.
                return b != 1 ? 0 : transferRunning.exchange(true) ? 2 : 1;
            case QuelmLinkData_c::REMOTE_ACKNOWLEDGE_TRANSFER:
                say(QStringLiteral("transfer acknowledged %1").arg(a));
                return 0;
            case QuelmLinkData_c::REMOTE_ABORT_TRANSFER:
                say(QStringLiteral("transfer aborted"));
                transferRunning = false;
                return 0;
            default:
                return 0;
            }
        };
        // Context of the connections made below. When it is destroyed at the end of the test they
        // go with it, so later tests are not noted here.
        QObject receiver;
        // The handlers below run on the data thread, inside its emits: what it
        // is handling ends (a call queued behind it returns) before the
        // receiver's connections are freed with it, however the test ends.
        const auto drained = qScopeGuard([] { QMetaObject::invokeMethod(&QuelmLinkData, [] {}, Qt::BlockingQueuedConnection); });
        // Works for signals with a single bool or integer argument, as the value is converted to
        // int; a bool is noted as 0 or 1. The direct connection keeps the lines in the order of
        // the emits.
        const auto number = [&](auto signal, const char *name) {
            connect(&QuelmLinkData, signal, &receiver, [say, name](auto v) { say(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(int(v))); },
                    Qt::DirectConnection);
        };
        number(&QuelmLinkData_c::sig_ProcessControlEnable, "level");
        number(&QuelmLinkData_c::sig_ControlReset, "reset");
        number(&QuelmLinkData_c::sig_SetOrderPaid, "paid");
        number(&QuelmLinkData_c::sig_ProcessControlDrinkIdCmd, "drink");
        number(&QuelmLinkData_c::sig_ProcessControlDrinkSizeCmd, "size");
        number(&QuelmLinkData_c::sig_setBoldEnabled, "bold");
        number(&QuelmLinkData_c::sig_setLeaveRoomEnabled, "leave-room");
        number(&QuelmLinkData_c::sig_setRxDispenseId, "dispense-id");
        number(&QuelmLinkData_c::sig_setRxDispenseSeq, "seq");
        number(&QuelmLinkData_c::sig_ProcessControlStartCmd, "start");
        connect(&QuelmLinkData, &QuelmLinkData_c::sig_ProcessControlReset, &receiver, [say] { say("order reset"); }, Qt::DirectConnection);
        // The name is noted as the hex of its UTF-8 bytes, so the comparison shows which bytes
        // were decoded and a failure prints in plain ASCII.
        connect(&QuelmLinkData, &QuelmLinkData_c::sig_SetRemoteCustomerName, &receiver,
                [say](const QString &name) { say("name " + QString::fromLatin1(name.toUtf8().toHex())); }, Qt::DirectConnection);
        // One control frame; what came after it once the answer came.
        const auto control = [this](int id, const QByteArray &data, int replyId = 7501) {
            // Sends one control frame and collects the frames that come with its answer. When no
            // answer arrives within five seconds the result is empty, which none of the
            // expectations here matches.
            clearRx();
            sim.send(G::TYPE_CONTROL, id, data);
            if (!QTest::qWaitFor([&] { return !withId(replyId).isEmpty(); }, 5000))
                return QVector<GatewayFrame>();
            // Some commands send an event after their acknowledgement, such as 42005 after a
            // refused start. The short wait lets it in.
            QTest::qWait(150);
            QVector<GatewayFrame> out;
            // Drops the frames that come along with a change of level or order but are not part of
            // the reply: 8002 with 0x0030, 730, 7553 and the status (368) whose first byte is 253.
            for (const GatewayFrame &f : rx)
                if (!(f.id == 8002 && f.data == QByteArray::fromHex("0030")) && f.id != 730 && f.id != 7553
                    && !(f.id == 368 && f.data.startsWith(char(253))))
                    out << f;
            return out;
        };
        // From level 0.
        QCOMPARE(control(7500, hex("05")), QVector<GatewayFrame>{ack(7500, false, 3)});
        take();
        QCOMPARE(control(7500, hex("01")), QVector<GatewayFrame>{ack(7500, true, 0)});
        // Asking for the level that is already set is acknowledged again but not announced again,
        // so "level 1" shows up only once in the list below.
        QCOMPARE(control(7500, hex("01")), QVector<GatewayFrame>{ack(7500, true, 0)});
        // The same command is refused with reason 1 at level 1, and with reason 3 at level 2,
        // where only its missing data byte is wrong. The level is therefore checked before the
        // length.
        QCOMPARE(control(7525, hex("00")), QVector<GatewayFrame>{ack(7525, false, 1)});
        QCOMPARE(control(7500, hex("02")), QVector<GatewayFrame>{ack(7500, true, 0)});
        QCOMPARE(control(7525, QByteArray()), QVector<GatewayFrame>{ack(7525, false, 3)});
        QCOMPARE(control(7526, hex("FE")), QVector<GatewayFrame>{ack(7526, true, 0)});
        // 0x10 is refused with reason 3. 0 is acknowledged but leaves no "reset" line, and 0x0B is
        // passed on as "reset 11".
        QCOMPARE(control(7507, hex("10")), QVector<GatewayFrame>{ack(7507, false, 3)});
        QCOMPARE(control(7507, hex("00")), QVector<GatewayFrame>{ack(7507, true, 0)});
        QCOMPARE(control(7507, hex("0B")), QVector<GatewayFrame>{ack(7507, true, 0)});
        QCOMPARE(take(), (QStringList{"level 1", "level 2", "order reset", "reset 11"}));

        // Level 4 granted; the start refused while the machine is not ready.
        QCOMPARE(control(7500, hex("04")), QVector<GatewayFrame>{ack(7500, true, 0)});
        QCOMPARE(int(QuelmLinkData.controlLevel()), 4);
        take();
        // Two bytes carry only the dispense id, 0x1234 = 4660. The missing sequence is reported as
        // 65535, and for that value no system event is sent.
        QCOMPARE(control(7527, hex("1234")), QVector<GatewayFrame>{ack(7527, false, 2)});
        QCOMPARE(take(), (QStringList{"dispense-id 4660", "seq 65535"}));
        // With a sequence the refusal is framed by two events, 43000 + 5 before it and 42000 + 5
        // after it. The signals carry the id and the sequence even though the start is refused.
        QCOMPARE(control(7527, hex("00010005")), (QVector<GatewayFrame>{systemApi(43005), ack(7527, false, 2), systemApi(42005)}));
        QCOMPARE(take(), (QStringList{"dispense-id 1", "seq 5"}));
        // A single byte is too short for a dispense id: reason 3, with no event.
        QCOMPARE(control(7527, hex("00")), QVector<GatewayFrame>{ack(7527, false, 3)});
        // Size: 0xE2 the third size, paid, leave room and bold; size 5 refused.
        take();
        QCOMPARE(control(7529, hex("00E2")), QVector<GatewayFrame>{ack(7529, true, 0)});
        // 0xE2 is binary 1110 0010. The low bits give size 2 and the three high bits the options;
        // compared with the 0xA1 sent further down, where leave room is off, the 0x40 bit is the
        // one for leave room.
        QCOMPARE(take(), (QStringList{"paid 1", "size 2", "bold 1", "leave-room 1"}));
        // Size index 5 is past the last of the five sizes and gets reason 4. The next frame has a
        // high byte other than 0 and gets reason 3.
        QCOMPARE(control(7529, hex("0005")), QVector<GatewayFrame>{ack(7529, false, 4)});
        QCOMPARE(control(7529, hex("01E2")), QVector<GatewayFrame>{ack(7529, false, 3)});
        // Orders.
        take();
        QCOMPARE(control(7551, hex("000001")), QVector<GatewayFrame>{ack(7551, true, 0)});
        // The shortest order is three bytes: the drink in two, then size and options. The dispense
        // id falls back to 0 and the sequence to 65535. The start signal comes last, after all
        // that describes the order.
        QCOMPARE(take(), (QStringList{"paid 0", "drink 0", "size 1", "bold 0", "leave-room 0", "dispense-id 0", "seq 65535", "start 0"}));
        // Drink 0x00C8 = 200 is refused with reason 4. The sequence FFFF stands for none, so no
        // event follows; the next frame has sequence 10 and is followed by 42000 + 10.
        QCOMPARE(control(7551, hex("00C8001234FFFF")), QVector<GatewayFrame>{ack(7551, false, 4)});
        QCOMPARE(control(7551, hex("00C8001234000A")), (QVector<GatewayFrame>{ack(7551, false, 4), systemApi(42010)}));
        // Four bytes stop in the middle of the dispense id, which is a malformed frame (reason 3)
        // and not a short order.
        QCOMPARE(control(7551, hex("00000012")), QVector<GatewayFrame>{ack(7551, false, 3)});
        take();
        // "Zoë" in Latin-1, with a control character and markup dropped.
        QCOMPARE(control(7551, hex("0001A1123400075A6FEB073C62")), QVector<GatewayFrame>{ack(7551, true, 0)});
        // After seven header bytes the name is 5A 6F EB 07 3C 62. EB becomes the two UTF-8 bytes
        // C3 AB, 07 and 3C are dropped and the b stays. The literal is split before the b because
        // it would otherwise be read as another hex digit.
        QCOMPARE(take(), (QStringList{"name " + QByteArray("Zo\xc3\xab" "b").toHex(), "paid 1", "drink 1", "size 1", "bold 1",
                                      "leave-room 0", "dispense-id 4660", "seq 7", "start 4660"}));
        // The file transfer.
        QCOMPARE(control(7552, hex("0301"), 7552), (QVector<GatewayFrame>{{G::TYPE_CONTROL, 7552, hex("0300")}}));
        // One byte too many is answered with FE. The next frame has the right length, but type 9
        // is turned down by the service above and answered with FD.
        QCOMPARE(control(7552, hex("030102"), 7552), (QVector<GatewayFrame>{{G::TYPE_CONTROL, 7552, hex("03FE")}}));
        QCOMPARE(control(7552, hex("0309"), 7552), (QVector<GatewayFrame>{{G::TYPE_CONTROL, 7552, hex("03FD")}}));
        take();
        // FF in the second byte aborts and 00 acknowledges transfer 3. Both are answered with 03
        // 00, so only the lines noted by the service tell them apart.
        QCOMPARE(control(7552, hex("03FF"), 7552), (QVector<GatewayFrame>{{G::TYPE_CONTROL, 7552, hex("0300")}}));
        QCOMPARE(control(7552, hex("0300"), 7552), (QVector<GatewayFrame>{{G::TYPE_CONTROL, 7552, hex("0300")}}));
        QCOMPARE(take(), (QStringList{"transfer aborted", "transfer acknowledged 3"}));
        // Removes the service before the local flag it refers to goes away. The last command then
        // puts the control level back to 0 for the tests that follow.
        QuelmLinkData_c::remoteServices().call = nullptr;
        QCOMPARE(control(7500, hex("00")), QVector<GatewayFrame>{ack(7500, true, 0)});
    }

    // Protocol and reserved types are dropped uncounted; the counter wraps.
    void protocolUncountedAndTheCounterWraps()
    {
        // Copies of the counter at each stage, taken in the data thread and compared after it,
        // because QCOMPARE returns only from the function it stands in.
        quint16 before = 0, afterProtocol = 0, afterWrap = 0, afterOne = 0;
        // Calls dispatch() directly: sending 65536 frames over the line would take far too long.
        // Within one call in the data thread no frame from the gateway can be dispatched in
        // between and change the count.
        inDataThread([&] {
            QuelmLinkComm_c::struct_QUELMLinkMsg m;
            before = QuelmLinkData.errorCounters().InvalidElementId;
            for (auto type : {QuelmLinkComm_c::QL_MSG_PROTOCOL, QuelmLinkComm_c::QL_MSG_RESERVED1, QuelmLinkComm_c::QL_MSG_RESERVED2}) {
                m.MsgType = type;
                m.ElementID = 5000;
                QuelmLinkData.dispatch(m);
            }
            afterProtocol = QuelmLinkData.errorCounters().InvalidElementId;
            m.MsgType = QuelmLinkComm_c::QL_MSG_DATA;
            QuelmLinkData.dispatch(m);
            afterOne = QuelmLinkData.errorCounters().InvalidElementId;
            // Starts at 1 because one frame has been counted already. That makes 65536 in all,
            // which brings a 16-bit counter back to its starting value.
            for (int i = 1; i < 65536; ++i)
                QuelmLinkData.dispatch(m);
            afterWrap = QuelmLinkData.errorCounters().InvalidElementId;
        });
        QCOMPARE(afterProtocol, before);
        // before + 1 is computed as an int, so it is cut back to 16 bits for the case that the
        // counter stood at 65535.
        QCOMPARE(afterOne, quint16(before + 1));
        QCOMPARE(afterWrap, before);
    }

    // A lost connection and the transport's errors are rows of the event
    // log; a reconnection asks for the assets, sends them and the alarms.
    void connectionAndErrorRows()
    {
        ThreadSignalSpy alarms(&QuelmLinkData, SIGNAL(sig_ReqActiveEvents()));
        // The log already holds rows from the first connection and earlier tests, so only the
        // increase is checked.
        const int lost = eventRows(DRAVEL_EVENT_ID_LOSS_OF_QUELMLINK_ERROR, "Timeout");
        const int type = eventRows(DRAVEL_EVENT_ID_LINK_MSG_ERROR, "Type");
        const int checksum = eventRows(DRAVEL_EVENT_ID_LINK_MSG_ERROR, "Checksum");
        const QuelmLinkData_c::struct_QUELMLinkMsgError before = QuelmLinkData.errorCounters();
        clearRx();
        // All five calls run as one block in the data thread: the loss, one type error, two
        // checksum errors and the reconnection. Two equal errors in a row have to give two rows
        // and not be merged into one.
        inDataThread([] {
            QuelmLinkData.slot_ConnectionChanged(QuelmLinkComm_c::CM_TYPE_NONE);
            QuelmLinkData.slot_ErrInvalidMsgType();
            QuelmLinkData.slot_ErrInvalidChecksum();
            QuelmLinkData.slot_ErrInvalidChecksum();
            QuelmLinkData.slot_ConnectionChanged(QuelmLinkComm_c::CM_TYPE_LOGGER);
        });
        QCOMPARE(eventRows(DRAVEL_EVENT_ID_LOSS_OF_QUELMLINK_ERROR, "Timeout"), lost + 1);
        QCOMPARE(eventRows(DRAVEL_EVENT_ID_LINK_MSG_ERROR, "Type"), type + 1);
        QCOMPARE(eventRows(DRAVEL_EVENT_ID_LINK_MSG_ERROR, "Checksum"), checksum + 2);
        QCOMPARE(QuelmLinkData.errorCounters().InvalidChkSumCnt, quint16(before.InvalidChkSumCnt + 2));
        QCOMPARE(QuelmLinkData.errorCounters().InvalidMsgCnt, quint16(before.InvalidMsgCnt + 1));
        QTRY_COMPARE_WITH_TIMEOUT(countOf(marker(2, 99)), 1, 10000);
        // The active alarms are requested once for the reconnection, and each asset is asked for
        // once as well.
        QCOMPARE(alarms.count(), 1);
        for (int id : {8100, 8102, 8106, 8107, 8108, 8126, 8127, 8128})
            QCOMPARE(rx.count(GatewayFrame{GatewaySimulator::TYPE_REQUEST, id, QByteArray()}), 1);
        waitQuiet();
    }

    void settingsNotice()
    {
        clearRx();
        // The notice is an event with a two-byte code, 1 for opened and 3 for closed.
        const GatewayFrame open{GatewaySimulator::TYPE_EVENT, 8003, QByteArray("\x00\x01", 2)};
        const GatewayFrame closed{GatewaySimulator::TYPE_EVENT, 8003, QByteArray("\x00\x03", 2)};
        // Opening is announced every time, closing only while a notice is open. So two updates
        // give two frames, and the second completion gives none.
        inDataThread([] {
            QuelmLinkData.slot_SendGenSettingsUpdate();
            QuelmLinkData.slot_SendGenSettingsUpdate();
        });
        QTRY_COMPARE(countOf(open), 2);
        QVERIFY(QuelmLinkData.settingsNoticeOpen());
        inDataThread([] {
            QuelmLinkData.slot_SettingGenComplete();
            QuelmLinkData.slot_SettingGenComplete();
        });
        QTRY_COMPARE(countOf(closed), 1);
        // Time for a second closing frame to arrive; without the wait the count would be checked
        // before it could show up.
        QTest::qWait(200);
        QCOMPARE(countOf(closed), 1);
    }

    void aGroupRequestedTwiceRunsOnce()
    {
        // The second request arrives while the first is still waiting or running. It is merged
        // into it although it carries a data byte, so there is one start marker and one end
        // marker.
        clearRx();
        sim.send(GatewaySimulator::TYPE_REQUEST, 1);
        sim.send(GatewaySimulator::TYPE_REQUEST, 1, QByteArray("\x07", 1));
        QTRY_VERIFY_WITH_TIMEOUT(countOf(marker(2, 1)) == 1, 10000);
        waitQuiet();
        QCOMPARE(countOf(marker(1, 1)), 1);
        QCOMPARE(countOf(marker(2, 1)), 1);
        // Every answer sits between the markers.
        QCOMPARE(indexOf(marker(1, 1)), 0);
        // With the start marker at index 0 and the end marker last, no answer can lie outside the
        // group.
        QCOMPARE(indexOf(marker(2, 1)), rx.size() - 1);
        QCOMPARE(sim.groupErrors(), 0);
    }

    // Status asked while settings go out: after the settings' end marker.
    // Pacing: about ten frames per 100 ms window.
    void groupsInOrderAndPaced()
    {
        clearRx();
        // The pacing runs from the request: the group's first window goes
        // out one window's time after it.
        const qint64 asked = clock.elapsed();
        // Starts the settings group (100) from the test thread. The status request follows 150 ms
        // later, when the settings are under way, so it has to wait its turn.
        QuelmLinkData.SendAllSettings();
        QTest::qWait(150);
        sim.send(GatewaySimulator::TYPE_REQUEST, 1);
        QTRY_VERIFY_WITH_TIMEOUT(countOf(marker(2, 1)) == 1, 20000);
        waitQuiet();
        const int settingsStart = indexOf(marker(1, 100));
        const int settingsEnd = indexOf(marker(2, 100));
        const int statusStart = indexOf(marker(1, 1));
        // indexOf gives -1 when a marker is missing, so this comes before the comparisons, which
        // -1 could slip through.
        QVERIFY(settingsStart >= 0);
        QVERIFY2(settingsEnd < statusStart, qPrintable(QStringLiteral("%1 %2").arg(settingsEnd).arg(statusStart)));
        // Settings: 89 answers in about 12 windows (a window stops once 10
        // have been queued, an entry is not cut); the product id (8104)
        // goes to its own signal, which the stand-in does not answer; the
        // eleven per-recipe availability entries (479 to 484, 486 to 490)
        // carry no recipe and are dropped, and the size labels asked for
        // every label (255) get no frame from the encoder.
        const int frames = settingsEnd - settingsStart - 1;
        QCOMPARE(frames, 89);
        // Nine windows of 100 ms from the request to the end marker. The
        // time is taken from the request, not from the start marker's
        // arrival here, which a loaded machine delays by more than it delays
        // the end marker's; an arrival is never early, and a coarse timer
        // fires at most 5 % early. Unpaced, the group would take about one
        // window.
        const qint64 ms = stamps.at(settingsEnd) - asked;
        // Nine windows of 100 ms, each up to 5 % early, are still 855 ms. The limit of 800 leaves
        // some room below that and is far above a single window.
        QVERIFY2(ms >= 800, qPrintable(QString::number(ms)));
        // No 100 ms stretch carries all of it: late timers may bunch a few
        // windows, never the whole group.
        int most = 0;
        // For each frame, counts those that arrived less than 100 ms after it and keeps the
        // largest count. The limit of 45 is about half of the 91 frames, the 89 answers and two
        // markers.
        for (int i = settingsStart; i <= settingsEnd; ++i) {
            int n = 0;
            for (int j = i; j <= settingsEnd && stamps.at(j) - stamps.at(i) < 100; ++j)
                ++n;
            most = qMax(most, n);
        }
        QVERIFY2(most <= 45, qPrintable(QString::number(most)));
    }

    void recipeGroup_data()
    {
        // 255 and an empty request both mean all recipes, as many as g_recipes says. A single
        // index is passed on without a check against that count: 3 is asked for although the
        // recipes run from 0 to 2.
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QList<int>>("recipes");
        QTest::newRow("all (255)") << QByteArray("\xFF", 1) << QList<int>{0, 1, 2};
        QTest::newRow("all (no data)") << QByteArray() << QList<int>{0, 1, 2};
        QTest::newRow("recipe 3") << QByteArray("\x03", 1) << QList<int>{3};
    }
    void recipeGroup()
    {
        QFETCH(QByteArray, data);
        QFETCH(QList<int>, recipes);
        clearRx();
        // Cleared in the data thread, which is the one that writes the list.
        inDataThread([this] { answered.clear(); });
        sim.send(GatewaySimulator::TYPE_REQUEST, 101, data);
        QTRY_VERIFY_WITH_TIMEOUT(countOf(marker(2, 101)) == 1, 10000);
        QStringList got;
        inDataThread([&] { got = answered; });
        QStringList expected;
        for (int r : recipes) {
            const QString h = QString::fromLatin1(QByteArray(1, char(r)).toHex());
            // The name and description texts (424, 464 to 467) are asked in
            // the display's language (the language argument is not noted).
            // The availability flags (479 to 490) want exactly one byte.
            for (int id : {468, 502, 469, 424, 464, 465, 466, 467, 479, 480, 481, 482, 483, 484, 486, 487, 488, 489, 490, 485, 765, 791,
                           504})
                expected << QString::number(id) + ":" + h;
            // Calories are asked with one request per size, the volume label below with a single
            // request for size 255, meaning all of them.
            for (int s = 0; s < 5; ++s)
                expected << "473:" + h + "0" + QString::number(s);
            expected << "776:" + h + "ff";
        }
        // Compares the order as well: every request for one recipe comes before the first for the
        // next.
        QCOMPARE(got, expected);
        // One frame for each request plus the two markers: 29 requests per recipe make 87 + 2 = 89
        // frames for three recipes.
        QCOMPARE(rx.size(), expected.size() + 2);
    }

    void reportGroupNeedsFiveBytes()
    {
        // Four bytes are one short of what the report group needs. Group 99 is requested right
        // after it, so when that ends without a start marker for 104, the short request has been
        // dropped and is not just late.
        clearRx();
        sim.send(GatewaySimulator::TYPE_REQUEST, 104, QByteArray("\x01\x02\x03\x04", 4));
        sim.send(GatewaySimulator::TYPE_REQUEST, 99);
        QTRY_VERIFY_WITH_TIMEOUT(countOf(marker(2, 99)) == 1, 10000);
        QCOMPARE(countOf(marker(1, 104)), 0);
        sim.send(GatewaySimulator::TYPE_REQUEST, 104, QByteArray("\x01\x02\x03\x04\x05", 5));
        QTRY_VERIFY_WITH_TIMEOUT(countOf(marker(2, 104)) == 1, 10000);
        // The time (233) and the day's reports: the totals, the totals by
        // size 1 to 5 and the totals of recipes 1 to 3, with the request's date.
        QTRY_COMPARE(withId(790).size(), 9);
        // The frames begin with recipe, size, year, month and day. The first two bytes of the
        // request (01 02) are not used as a filter: the overall total comes back as 00 00,
        // followed by the date 03 04 05.
        QCOMPARE(withId(790).at(0).data.left(5), QByteArray("\x00\x00\x03\x04\x05", 5));
        // Index 0 is the total and 1 to 5 are the sizes, so index 5 is size 5. Indexes 6 to 8 are
        // the recipes, which makes 1 + 5 + 3 = 9 frames.
        QCOMPARE(withId(790).at(5).data.left(5), QByteArray("\x00\x05\x03\x04\x05", 5));
        QCOMPARE(withId(790).at(8).data.left(5), QByteArray("\x03\x00\x03\x04\x05", 5));
    }

    void alarmsAndSnapshots()
    {
        // Neither call starts a group on the line. The alarms are only asked for by signal and the
        // snapshots send nothing, so no marker appears and nothing stays pending.
        clearRx();
        ThreadSignalSpy alarms(&QuelmLinkData, SIGNAL(sig_ReqActiveEvents()));
        QuelmLinkData.SendAllSnapShotData();
        QuelmLinkData.SendAllAlarms();
        QTRY_COMPARE(alarms.count(), 1);
        QTest::qWait(300);
        QCOMPARE(rx.size(), 0);
        QCOMPARE(QuelmLinkData.groupRequest()->pendingCount(), 0);
    }

    // The cloud's own groups: a start over an open group aborts that one.
    void cloudGroupBrackets()
    {
        // A group status reaches the application as the signal's argument: 1 start, 2 end, 255
        // abort. Group 100 (0x64) goes to the settings signal and 101 (0x65) to the recipes
        // signal.
        ThreadSignalSpy settings(&QuelmLinkData, SIGNAL(sig_GroupSettingSaveSet(quint8)));
        ThreadSignalSpy recipes(&QuelmLinkData, SIGNAL(sig_GroupRecipesSaveSet(quint8)));
        clearRx();
        sim.send(GatewaySimulator::TYPE_DATA, 8189, QByteArray("\x01\x00\x64", 3));
        sim.send(GatewaySimulator::TYPE_DATA, 8189, QByteArray("\x01\x00", 2)); // short: ignored
        sim.send(GatewaySimulator::TYPE_DATA, 8189, QByteArray("\x01\x00\x65", 3));
        QTRY_COMPARE(recipes.count(), 1);
        // The settings group got its start and then the abort caused by the recipes start; the
        // short frame in between added nothing.
        QCOMPARE(settings.count(), 2);
        QCOMPARE(settings.at(0), QStringList{"1"});
        QCOMPARE(settings.at(1), QStringList{"255"});
        QCOMPARE(recipes.at(0), QStringList{"1"});
        QTRY_COMPARE(rx, QVector<GatewayFrame>{marker(255, 100)});
        QCOMPARE(QuelmLinkData.groupElementIdActive(), quint16(101));
        // An end for another group is ignored; its own end saves.
        sim.send(GatewaySimulator::TYPE_DATA, 8189, QByteArray("\x02\x00\x64", 3));
        sim.send(GatewaySimulator::TYPE_DATA, 8189, QByteArray("\x07\x00\x65", 3)); // unknown status
        sim.send(GatewaySimulator::TYPE_DATA, 8189, QByteArray("\x02\x00\x65", 3));
        QTRY_COMPARE(recipes.count(), 2);
        QCOMPARE(recipes.at(1), QStringList{"2"});
        QCOMPARE(settings.count(), 2);
        // 0 means that no group is open.
        QCOMPARE(QuelmLinkData.groupElementIdActive(), quint16(0));
        // A settings group the cloud never closes: aborted 10 s after its start.
        QElapsedTimer t;
        // Started before the frame is sent, so the measured time cannot be shorter than the
        // display's own timer. The 9500 ms below allow for a coarse timer that fires 5 % early.
        t.start();
        sim.send(GatewaySimulator::TYPE_DATA, 8189, QByteArray("\x01\x00\x64", 3));
        QTRY_COMPARE_WITH_TIMEOUT(settings.count(), 4, 25000);
        QVERIFY2(t.elapsed() >= 9500, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(settings.at(3), QStringList{"255"});
        // The echo comes over the line after the signal: waited for, so it
        // cannot trickle into the next test.
        QTRY_COMPARE(countOf(marker(255, 100)), 2);
        // The abort closes the group in the display too, so the next tests start with none open.
        QVERIFY(!QuelmLinkData.settingsGroupOpen());
    }

    // ---- drink reports

    void reportsWaitForTheCloud()
    {
        // Starts with an empty file and the cloud off, both in the flag and in the gateway's
        // status, so that nothing goes out before the test says so.
        clearQueue();
        clearRx();
        g_cloud = false;
        sim.send(GatewaySimulator::loggerStatus(20, false));
        QTest::qWait(200);
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        QuelmLinkData.sendRecipeDispensedInfo("House", 2365, 2, when, 0);
        QuelmLinkData.sendRecipeDispensedInfo("Decaf", 1000, 0, when.addSecs(1), 1);
        // The mechanical data share the queue with the drinks and keep their place in it: this
        // record comes third and is sent third.
        QuelmLinkData.sendRecipeBrewMechData(when, -2, 600, 1234, -5, 40000);
        QCOMPARE(records().size(), 3);
        // As long as the file holds a report the retry timer runs; it stops once the file is
        // empty, as the end of this test checks.
        QVERIFY(QuelmLinkData.dispenseRetryRunning());
        QTest::qWait(300);
        QCOMPARE(rx.size(), 0);
        // The gateway reports the cloud: all three at once, oldest first.
        g_cloud = true;
        sim.send(GatewaySimulator::loggerStatus(20, true));
        QTRY_COMPARE(rx.size(), 3);
        // The file is rewritten once the frames are queued.
        QTRY_COMPARE(records().size(), 0);
        // Size 2, then 2365 as 09 3D, then the time with the year counted from 2000 (2026 is
        // 0x1A), month, day, hour, minute and second, and the name last. The final argument of the
        // call picks the element: 0 gives 802, 1 gives 804.
        QCOMPARE(rx.at(0), (GatewayFrame{0, 802, QByteArray("\x02\x09\x3D\x1A\x03\x04\x05\x06\x07", 9) + "House"}));
        QCOMPARE(rx.at(1), (GatewayFrame{0, 804, QByteArray("\x00\x03\xE8\x1A\x03\x04\x05\x06\x08", 9) + "Decaf"}));
        // The time comes first here, then five 16-bit values. Negative ones are in two's
        // complement: -2 is FF FE and -5 is FF FB, while 40000 (9C 40) uses the top bit as part of
        // the number.
        QCOMPARE(rx.at(2),
                 (GatewayFrame{0, 836, QByteArray("\x1A\x03\x04\x05\x06\x07\xFF\xFE\x02\x58\x04\xD2\xFF\xFB\x9C\x40", 16)}));
        QCOMPARE(records().size(), 0);
        QTRY_VERIFY(!QuelmLinkData.dispenseRetryRunning());
    }

    void batchesOfTwenty()
    {
        // 25 reports are queued with the cloud off. One check sends at most 20 and leaves five in
        // the file, and the next check sends those.
        clearQueue();
        g_cloud = false;
        for (int i = 0; i < 25; ++i)
            QuelmLinkData.sendRecipeDispensedInfo(QString("R%1").arg(i), quint16(i), 0, QDateTime::currentDateTime(), 0);
        QCOMPARE(records().size(), 25);
        clearRx();
        g_cloud = true;
        // Calls the periodic check by hand, in the thread it belongs to, so the test does not wait
        // for the retry timer.
        inDataThread([] { QuelmLinkData.slot_sendQueuedRecipeDispensesPeridiodicCheck(); });
        QTRY_COMPARE(rx.size(), 20);
        QTRY_COMPARE(records().size(), 5);
        QVERIFY(rx.at(0).data.endsWith("R0"));
        QVERIFY(rx.at(19).data.endsWith("R19"));
        // Five reports are left, so the timer has to keep running after a full batch.
        QVERIFY(QuelmLinkData.dispenseRetryRunning());
        inDataThread([] { QuelmLinkData.slot_sendQueuedRecipeDispensesPeridiodicCheck(); });
        QTRY_COMPARE(rx.size(), 25);
        QVERIFY(rx.at(24).data.endsWith("R24"));
        QTRY_COMPARE(records().size(), 0);
    }

    void theFileKeepsFiveHundred()
    {
        // One more than the limit: the oldest report, N0, is given up, and the list runs from N1
        // to N500.
        clearQueue();
        g_cloud = false;
        for (int i = 0; i < 501; ++i)
            QuelmLinkData.sendRecipeDispensedInfo(QString("N%1").arg(i), 0, 0, QDateTime::currentDateTime(), 0);
        const QList<QByteArray> list = records();
        QCOMPARE(list.size(), 500);
        QVERIFY(list.first().endsWith("N1"));
        QVERIFY(list.last().endsWith("N500"));
        // The 500 reports would otherwise go out in the next test, as soon as it turns the cloud
        // on.
        clearQueue();
    }

    void nothingWhileAnUpdateRunsOrTheLinkIsOff()
    {
        // Goes through three ways of not sending. During an update the report is kept, with the
        // link off it is dropped without a record, and without a gateway it is kept. So two of the
        // three are in the file at the end.
        clearQueue();
        clearRx();
        g_cloud = true;
        EventManager.activate(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS);
        // Checks that the event really became active. Were it unknown to the event manager, the
        // report would simply be sent and the next check would mislead.
        QVERIFY(EventManager.isActive(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS));
        QuelmLinkData.sendRecipeDispensedInfo("Held", 1, 0, QDateTime::currentDateTime(), 0);
        QCOMPARE(records().size(), 1);
        EventManager.deActivate(DRAVEL_EVENT_ID_REMOTE_UPGRADE_INPROGRESS);
        // Only the one call runs with the link off. Its report never reaches the file, so it does
        // not appear later either.
        g_enabled = false;
        QuelmLinkData.sendRecipeDispensedInfo("Off", 1, 0, QDateTime::currentDateTime(), 0);
        g_enabled = true;
        // No gateway: kept for when it comes.
        g_connected = false;
        QuelmLinkData.sendRecipeDispensedInfo("NoGateway", 1, 0, QDateTime::currentDateTime(), 0);
        QCOMPARE(records().size(), 2);
        QTest::qWait(300);
        QCOMPARE(rx.size(), 0);
        g_connected = true;
        // Nothing else prompts the sending here, as no new status comes from the gateway. Both
        // kept reports go out in the order they were recorded.
        inDataThread([] { QuelmLinkData.slot_sendQueuedRecipeDispensesPeridiodicCheck(); });
        QTRY_COMPARE(rx.size(), 2);
        QVERIFY(rx.at(0).data.endsWith("Held"));
        QVERIFY(rx.at(1).data.endsWith("NoGateway"));
        QTRY_COMPARE(records().size(), 0);
    }

    // A report leaves the file once the gateway has taken it (its next
    // connection management): one written into a gateway that fell silent
    // is sent again when the gateway is back, after the one brewed while it
    // was away; both leave the file then.
    void reportsStayUntilTheGatewayTakesThem()
    {
        clearQueue();
        clearRx();
        g_cloud = true;
        // From here on the gateway sends no connection management, so nothing confirms that a
        // report was taken. The display still writes the frame, and the simulator still notes it.
        sim.setSilent(true);
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        QuelmLinkData.sendRecipeDispensedInfo("Quiet", 1, 0, when, 0);
        QTRY_COMPARE(withId(802).size(), 1);
        QTest::qWait(1000); // two alive periods of the gateway
        // Sent but not confirmed: the record has to stay in the file.
        QCOMPARE(records().size(), 1);
        // Three periods of the display's connection management without a word.
        QMetaObject::invokeMethod(&QuelmLinkComm, "slot_ConnectionTimeout", Qt::BlockingQueuedConnection);
        // The transport has noticed the loss itself; the flag in the next line makes the link
        // application's state agree with it.
        QCOMPARE(QuelmLinkComm.connectionState(), QuelmLinkComm_c::CM_TYPE_NONE);
        g_connected = false;
        QuelmLinkData.sendRecipeDispensedInfo("Away", 2, 0, when.addSecs(1), 0);
        QCOMPARE(records().size(), 2);
        sim.setSilent(false);
        g_connected = true;
        QTRY_COMPARE_WITH_TIMEOUT(QuelmLinkComm.connectionState(), QuelmLinkComm_c::CM_TYPE_LOGGER, 5000);
        // The link application's word that the cloud is there again.
        inDataThread([] { QuelmLinkData.slot_sendQueuedRecipeDispensesPeridiodicCheck(); });
        // Three in all: "Quiet" from before the silence, then "Quiet" again and "Away" after it. A
        // report can therefore reach the gateway twice, but it is not lost.
        QTRY_COMPARE_WITH_TIMEOUT(withId(802).size(), 3, 5000);
        QVERIFY(withId(802).at(1).data.endsWith("Quiet"));
        QVERIFY(withId(802).at(2).data.endsWith("Away"));
        QTRY_COMPARE_WITH_TIMEOUT(records().size(), 0, 5000);
        QTRY_VERIFY(!QuelmLinkData.dispenseRetryRunning());
        // The assets of the new connection are through before the next test.
        QTRY_VERIFY_WITH_TIMEOUT(!sim.groupOpen(), 10000);
        waitQuiet();
    }

    // The encoders' frames: scaling, clamping, codes, text lengths.
    // The link's size option byte: the size in its top three bits.
    void sizeConversions()
    {
        // The top three bits hold the size plus one: 0x20 is size 0 and 0xA5, with 101 on top, is
        // size 4. The low five bits are ignored. A top value of 0, 6 or 7 names no size and gives
        // 5.
        const QList<QPair<int, int>> toSize = {{0x20, 0}, {0x3F, 0}, {0x40, 1}, {0x7F, 2}, {0x80, 3},
                                               {0xA5, 4}, {0xC0, 5}, {0x00, 5}, {0xFF, 5}};
        for (const auto &c : toSize)
            QVERIFY2(QuelmLinkData_c::convertOptionToRecipeSize(quint8(c.first)) == c.second, qPrintable(QString::number(c.first, 16)));
        // The way back is (size + 1) shifted left by five: size 4 gives 0xA0. Anything above 4
        // gives 0, which reads back as no size.
        const QList<QPair<int, int>> toOption = {{0, 0x20}, {4, 0xA0}, {5, 0}, {255, 0}};
        for (const auto &c : toOption)
            QVERIFY2(QuelmLinkData_c::convertRecipeSizeToOption(quint8(c.first)) == c.second, qPrintable(QString::number(c.first)));
    }

    // The encoders have different signatures, so a row carries a case number for the switch in
    // encoders() and the frame expected from that call. A new row needs a new number and its case.
    void encoders_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<GatewayFrame>("frame");
        using G = GatewaySimulator;
        auto d = [](int id, const char *hex) { return GatewayFrame{G::TYPE_DATA, id, QByteArray::fromHex(hex)}; };
        // Tank temperatures are sent in tenths of a degree Celsius within limits: 110.0 is held at
        // 0x0415 = 1045, that is 104.5, and the -10 of the next row at FFD8 = -40, that is -4.0.
        QTest::newRow("200 110.0 C clamped") << 0 << d(200, "010415");
        QTest::newRow("200 -10 C clamped") << 1 << d(200, "01FFD8");
        // 93.37 becomes 933 (0x03A5), not rounded. In the next row 200 F is 93.33 C and gives the
        // same 933, so the unit is converted before the scaling.
        QTest::newRow("200 93.37 C truncated") << 2 << d(200, "0103A5");
        QTest::newRow("200 200 F") << 3 << d(200, "0203A5");
        // Element 332 counts in hundredths, and its numbers fit adding a half and cutting toward
        // zero: -126 + 0.5 gives -125 (FF83), and 2145.6 + 0.5 gives 2146 (0862).
        QTest::newRow("332 -1.26") << 4 << d(332, "00FF83");
        QTest::newRow("332 21.456") << 5 << d(332, "000862");
        // The current is sent in tenths: -1.25 goes out as -13 (FFF3) and 1.24 as 12 (000C).
        QTest::newRow("240 -1.25") << 6 << d(240, "00FFF3");
        QTest::newRow("240 1.24") << 7 << d(240, "00000C");
        // A supply voltage below zero is sent as 0.
        QTest::newRow("237 -0.3") << 8 << d(237, "000000");
        QTest::newRow("207 short, on") << 9 << d(207, "010A");
        // The status is translated, not copied: 2 stays 2, 0 becomes 1, and a value such as 5
        // becomes 0.
        QTest::newRow("217 status 2, 0, 5") << 10 << d(217, "0002");
        QTest::newRow("217 status 0") << 11 << d(217, "0101");
        QTest::newRow("217 status 5") << 12 << d(217, "0200");
        QTest::newRow("8002 machine event") << 13 << GatewayFrame{G::TYPE_EVENT, 8002, QByteArray::fromHex("002E")};
        QTest::newRow("8008 system API") << 14 << GatewayFrame{G::TYPE_EVENT, 8008, QByteArray::fromHex("A410")};
        QTest::newRow("8109 non-ASCII text: its bytes") << 15 << GatewayFrame{G::TYPE_ASSET, 8109, QByteArray("v\xc3\xa9\xc3\xa9")};
        QTest::newRow("8117 id then text") << 16 << GatewayFrame{G::TYPE_ASSET, 8117, QByteArray("\x06" "5.4")};
        QTest::newRow("8101 versions") << 17
                                      << GatewayFrame{G::TYPE_ASSET, 8101, QByteArray("Display: 5.12, I/O: 2.10, HV I/O: 1.0")};
        // 300 characters of two bytes are 600 bytes. The text is cut to 254, which is an even
        // number and so ends on a whole character.
        QTest::newRow("8103 300 two-byte characters: 254 bytes") << 18
                                                                   << GatewayFrame{G::TYPE_ASSET, 8103,
                                                                                   QString(300, QChar(0xE9)).toUtf8().left(254)};
        QTest::newRow("7553 on") << 19 << GatewayFrame{G::TYPE_CONTROL, 7553, QByteArray::fromHex("0002")};
        QTest::newRow("7507 gateway reboot") << 20 << GatewayFrame{G::TYPE_CONTROL, 7507, QByteArray::fromHex("08")};
        QTest::newRow("8004 alarm active") << 21 << d(8004, "02");
        // Prices are in hundredths, two bytes each, after the recipe index: 1.05 is 105 (0x69) and
        // 655.35 is 65535 (FFFF), the largest that fits. Five prices make a frame of eleven bytes.
        QTest::newRow("768 1.05, 2.10, 2.5, 0, 655.35") << 22 << d(768, "000069" "00D2" "00FA" "0000" "FFFF");
        // Times go out in units of 10 ms and are rounded: 1234 ms gives 123 (7B) and 1235 ms gives
        // 124 (7C). The second byte is the size option, 0x40 for size 1.
        QTest::newRow("474 1234 ms") << 23 << d(474, "0140007B");
        QTest::newRow("474 1235 ms") << 24 << d(474, "0140007C");
        QTest::newRow("472 infusion power 100") << 25 << d(472, "036064");
        // An empty product name is sent as the text NULL. The weight takes four bytes and is
        // rounded, so 12.5 becomes 13.
        QTest::newRow("807 empty name") << 26 << GatewayFrame{G::TYPE_DATA, 807, QByteArray("\x01\x00\x00\x00\x0D" "NULL", 9)};
        QTest::newRow("477 hopper 2 not supported") << 27 << d(477, "0200");
        QTest::newRow("464 non-ASCII name: its bytes") << 28 << GatewayFrame{G::TYPE_DATA, 464, QByteArray("\x05" "enCaf\xc3\xa9")};
        QTest::newRow("765 UTF-8 label") << 29 << GatewayFrame{G::TYPE_DATA, 765, QByteArray("\x01" "en\xc3\xa9")};
        // Each flag is a byte, 2 for yes and 1 for no, so the 0 used for hopper 2 above stays free
        // for not supported.
        QTest::newRow("504 all sizes") << 30 << d(504, "090201020102");
        QTest::newRow("781 24.5 rounds up") << 31 << d(781, "19");
        QTest::newRow("809 70000.4") << 32 << d(809, "00011170");
        // The weight is given in milligrams and sent in tenths of a gram: 12350 is 123.5 tenths
        // and goes out as 124 (7C).
        QTest::newRow("503 12.35 g") << 33 << d(503, "0480007C");
        // One index byte and two language bytes leave 252 of 255 data bytes for the label, that is
        // 126 characters of two bytes each.
        QTest::newRow("765 long UTF-8 label cut at a character") << 34
            << GatewayFrame{G::TYPE_DATA, 765, QByteArray("\x01" "en") + QString(126, QChar(0xE9)).toUtf8()};
    }
    void encoders()
    {
        QFETCH(int, which);
        QFETCH(GatewayFrame, frame);
        // Cleared just before the call, as the check below takes the first frame to arrive as the
        // encoder's.
        clearRx();
        QuelmLinkData_c &q = QuelmLinkData;
        switch (which) {
        case 0: q.SendBrewTankTemp(1, 110.0f, true); break;
        case 1: q.SendBrewTankTemp(1, -10.0f, true); break;
        case 2: q.SendBrewTankTemp(1, 93.37f, true); break;
        case 3: q.SendBrewTankTemp(2, 200.0f, false); break;
        case 4: q.sendTemperature(0, -1.26f); break;
        case 5: q.sendTemperature(0, 21.456f); break;
        case 6: q.SendCurrentAC(-1.25f); break;
        case 7: q.SendCurrentAC(1.24f); break;
        case 8: q.SendSupplyVoltage24V(-0.3f); break;
        case 9: q.SendBrewTankHeaterControl(1, 2, QuelmLinkData_c::QL_HEATER_REASON_SHORT); break;
        case 10: q.SendHopperStatus(0, 2); break;
        case 11: q.SendHopperStatus(1, 0); break;
        case 12: q.SendHopperStatus(2, 5); break;
        case 13: q.SendMachineEvent(46); break;
        case 14: q.SendSystemAPIEvent(42000); break;
        case 15: q.sendMachineBootVersion(QString::fromUtf8("v\xc3\xa9\xc3\xa9")); break;
        case 16: q.sendOperatingSystemVersion(Version_c::OP_SYS_ID_KERNEL, "5.4"); break;
        case 17: q.SendMachineVersion("5.12", "2.10", "1.0"); break;
        case 18: q.SendMachineSerialNumber(QString(300, QChar(0xE9))); break;
        case 19: q.sendGatewayMSDEnable(true); break;
        case 20: q.sendControlResetCommand(8); break;
        case 21: q.SendAlarmStatus(true); break;
        case 22: q.SendRecipeSizePricing(0, {1.05, 2.10, 2.5, 0.0, 655.35}); break;
        case 23: q.SendRecipeDispenseTime(1, 1, 1234); break;
        case 24: q.SendRecipeDispenseTime(1, 1, 1235); break;
        case 25:
            // Above 100: nothing; the frame after it is the one compared.
            q.SendRecipeInfusionPower(3, 2, 101);
            q.SendRecipeInfusionPower(3, 2, 100);
            break;
        case 26: q.sendProductWeightUsageLifetime(1, 12.5f, ""); break;
        case 27:
            // Hopper 3 is out of range and must send nothing, so the second call supplies the
            // frame that is compared.
            q.SendHopperEnable(3, true, true);
            q.SendHopperEnable(2, true, false);
            break;
        case 28: q.SendRecipeNameLine1(5, "en", QString::fromUtf8("Caf\xc3\xa9")); break;
        case 29:
            // Label index 5 is past the last label and must send nothing; the valid label follows
            // it.
            q.SendSizeLabelsHot(5, "en", "x");
            q.SendSizeLabelsHot(1, "en", QString::fromUtf8("\xc3\xa9"));
            break;
        case 30: {
            const bool sizes[5] = {true, false, true, false, true};
            q.SendRecipeUserSelectionAllSizesAvailable(9, sizes);
            break;
        }
        case 31: q.sendBoldPercentage(24.5f); break;
        case 32: q.sendTotalProductWeightUsageLifetime(70000.4f); break;
        case 33: q.SendRecipeSecondaryGrindWeight(4, 3, 12350.0f); break;
        case 34: q.SendSizeLabelsHot(1, "en", QString(200, QChar(0xE9))); break;
        }
        // Where a case makes two calls, a frame from the one that should be silent would arrive
        // first and fail the comparison.
        QTRY_COMPARE(rx.size(), 1);
        QCOMPARE(rx.at(0), frame);
    }

    // What a request makes the data layer ask of the link application.
    void requestFanOut_data()
    {
        // Each row sends one frame and lists the emits expected of one signal, one string per emit
        // with the arguments joined by commas. An empty list means no emit, while a list with one
        // empty string means one emit without arguments.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QStringList>("calls");
        using G = GatewaySimulator;
        const int R = G::TYPE_REQUEST;
        const QByteArray tank = SIGNAL(sig_ReqBrewTankTemp(quint8));
        // Tank 255 is spread into one request for each of the three tanks. An empty request gives
        // none, unlike 206 below, which passes 255 on to the application.
        QTest::newRow("200 tank 255") << R << 200 << QByteArray("\xFF", 1) << tank << QStringList{"0", "1", "2"};
        QTest::newRow("200 tank 1") << R << 200 << QByteArray("\x01", 1) << tank << QStringList{"1"};
        QTest::newRow("200 empty") << R << 200 << QByteArray() << tank << QStringList{};
        const QByteArray grinder = SIGNAL(sig_ReqGrinderUsageUser(quint8));
        // Here the valid hoppers are 0 to 2, and 255 does not mean all of them: it is dropped like
        // any other index out of range.
        QTest::newRow("224 hopper 2") << R << 224 << QByteArray("\x02", 1) << grinder << QStringList{"2"};
        QTest::newRow("224 hopper 3") << R << 224 << QByteArray("\x03", 1) << grinder << QStringList{};
        QTest::newRow("224 hopper 255") << R << 224 << QByteArray("\xFF", 1) << grinder << QStringList{};
        const QByteArray heater = SIGNAL(sig_ReqBrewTankHeaterControl(quint8));
        QTest::newRow("207 empty") << R << 207 << QByteArray() << heater << QStringList{};
        QTest::newRow("207 tank 255") << R << 207 << QByteArray("\xFF", 1) << heater << QStringList{"0", "1", "2"};
        const QByteArray level = SIGNAL(sig_ReqHopperLevel(quint8));
        QTest::newRow("379 hopper 7") << R << 379 << QByteArray("\x07", 1) << level << QStringList{};
        QTest::newRow("379 empty") << R << 379 << QByteArray() << level << QStringList{};
        const QByteArray pump = SIGNAL(sig_RequestForWaterPumpSpeed());
        // The signal has no argument, so motor 0 and 255 both lead to the same single request, and
        // any other motor to none.
        QTest::newRow("363 motor 0") << R << 363 << QByteArray("\x00", 1) << pump << QStringList{""};
        QTest::newRow("363 motor 255") << R << 363 << QByteArray("\xFF", 1) << pump << QStringList{""};
        QTest::newRow("363 motor 1") << R << 363 << QByteArray("\x01", 1) << pump << QStringList{};
        const QByteArray status = SIGNAL(sig_ReqMachineStatus(quint8));
        QTest::newRow("368 subsystem 253") << R << 368 << QByteArray("\xFD", 1) << status << QStringList{"253"};
        QTest::newRow("368 empty") << R << 368 << QByteArray() << status << QStringList{};
        const QByteArray heaterStatus = SIGNAL(sig_ReqForTankHeaterStatus(quint8));
        QTest::newRow("206 empty passes 255") << R << 206 << QByteArray() << heaterStatus << QStringList{"255"};
        const QByteArray os = SIGNAL(sig_ReqForOperatingSystemVersion(Version_c::enum_OperatingSystemVersionIds));
        QTest::newRow("8117 component 9") << R << 8117 << QByteArray("\x09", 1) << os << QStringList{"9"};
        QTest::newRow("8117 component 12") << R << 8117 << QByteArray("\x0C", 1) << os << QStringList{};
        QTest::newRow("8117 empty") << R << 8117 << QByteArray() << os << QStringList{};
        const QByteArray hw = SIGNAL(sig_ReqForHardwareRevisions(Version_c::enum_HardwareRevisionIds));
        // An empty request asks for each of the three boards, while for 8117 an empty request asks
        // for nothing.
        QTest::newRow("8125 empty") << R << 8125 << QByteArray() << hw << QStringList{"0", "1", "2"};
        QTest::newRow("8125 board 1") << R << 8125 << QByteArray("\x01", 1) << hw << QStringList{"1"};
        QTest::newRow("8125 board 3") << R << 8125 << QByteArray("\x03", 1) << hw << QStringList{};
        // Recipe and product requests and writes.
        const int D = G::TYPE_DATA;
        auto b = [](const char *hex) { return QByteArray::fromHex(hex); };
        const QByteArray cal = SIGNAL(sig_ReqRecipeCalories(quint8, quint8));
        // FF is recognised as every size before the byte is decoded. By its top three bits alone
        // it would name no size, as E0 does two rows further down.
        QTest::newRow("473 [3, FF] every size") << R << 473 << b("03FF") << cal << QStringList{"3,255"};
        QTest::newRow("473 [3, 60] size 2") << R << 473 << b("0360") << cal << QStringList{"3,2"};
        QTest::newRow("473 [3, E0] no size") << R << 473 << b("03E0") << cal << QStringList{};
        // An empty request means every recipe and every size. Otherwise exactly two bytes are
        // needed: one or three give nothing.
        QTest::newRow("473 empty") << R << 473 << QByteArray() << cal << QStringList{"255,255"};
        QTest::newRow("473 one byte") << R << 473 << b("03") << cal << QStringList{};
        QTest::newRow("473 three bytes") << R << 473 << b("036000") << cal << QStringList{};
        const QByteArray setCal = SIGNAL(sig_SetRecipeCalories(quint8, quint8, quint16));
        // A write carries the size as a plain index and not as the option byte, then the value
        // with its high byte first: 012C is 300. Size 5 is refused, and a trailing fifth byte is
        // ignored.
        QTest::newRow("473 write size 4") << D << 473 << b("0204012C") << setCal << QStringList{"2,4,300"};
        QTest::newRow("473 write size 5") << D << 473 << b("02050001") << setCal << QStringList{};
        QTest::newRow("473 write five bytes") << D << 473 << b("0200012C00") << setCal << QStringList{"2,0,300"};
        const QByteArray vol = SIGNAL(sig_ReqRecipeSizeVolumeLabel(quint8, quint8));
        QTest::newRow("776 empty") << R << 776 << QByteArray() << vol << QStringList{"255,255"};
        QTest::newRow("776 one byte") << R << 776 << b("01") << vol << QStringList{};
        // Element 776 is less strict than 473: a third byte is ignored, and A5 decodes to size 4.
        QTest::newRow("776 three bytes, A5") << R << 776 << b("01A500") << vol << QStringList{"1,4"};
        const QByteArray hopper = SIGNAL(sig_SetHopperEnable(quint8, bool));
        // 2 switches on and 1 switches off. 0 is neither and is dropped, as is hopper 3.
        QTest::newRow("477 [1, 2]") << D << 477 << b("0102") << hopper << QStringList{"1,true"};
        QTest::newRow("477 [1, 1]") << D << 477 << b("0101") << hopper << QStringList{"1,false"};
        QTest::newRow("477 [1, 0]") << D << 477 << b("0100") << hopper << QStringList{};
        QTest::newRow("477 [3, 2]") << D << 477 << b("0302") << hopper << QStringList{};
        const QByteArray hopperReq = SIGNAL(sig_ReqHopperEnable(quint8));
        QTest::newRow("477 request hopper 3") << R << 477 << b("03") << hopperReq << QStringList{};
        QTest::newRow("477 request hopper 2") << R << 477 << b("02") << hopperReq << QStringList{"2"};
        // No products loaded here: every product index is out of range.
        QTest::newRow("478 product 0 of none") << D << 478 << b("0000")
                                               << QByteArray(SIGNAL(sig_SetHopperProductSelection(quint8, quint8))) << QStringList{};
        const QByteArray product = SIGNAL(sig_ReqProductName(quint8, QString));
        // The index is followed by a two-letter language, so exactly three bytes are accepted.
        QTest::newRow("463 [1, e, n]") << R << 463 << b("01656E") << product << QStringList{"1,en"};
        QTest::newRow("463 two bytes") << R << 463 << b("0165") << product << QStringList{};
        QTest::newRow("463 four bytes") << R << 463 << b("01656E00") << product << QStringList{};
        const QByteArray label = SIGNAL(sig_SetSizeLabelHot(quint8, QString, QString));
        // Three bytes are a complete write with an empty label, hence the trailing comma in the
        // expected call.
        QTest::newRow("765 write [2, e, n]") << D << 765 << b("02656E") << label << QStringList{"2,en,"};
        // A lone E9 is not valid UTF-8. It is taken as Latin-1, and the text arrives with the
        // accented letter.
        QTest::newRow("765 write Latin-1 label") << D << 765 << b("04667245E9") << label << QStringList{QString::fromUtf8("4,fr,E\xc3\xa9")};
        QTest::newRow("791 write two bytes") << D << 791 << b("0265") << QByteArray(SIGNAL(sig_SetSizeLabelIced(quint8, QString, QString)))
                                             << QStringList{};
        // Without data the index becomes 255 and the language a single blank.
        QTest::newRow("765 request empty") << R << 765 << QByteArray() << QByteArray(SIGNAL(sig_ReqSizeLabelsHot(quint8, QString)))
                                           << QStringList{"255, "};
        QTest::newRow("485 write [4, 2]") << D << 485 << b("0402")
                                          << QByteArray(SIGNAL(sig_SetRecipeUserSelectionAvailable(quint8, bool))) << QStringList{"4,true"};
        QTest::newRow("485 request empty") << R << 485 << QByteArray()
                                           << QByteArray(SIGNAL(sig_ReqRecipeUserSelectionAvailable(quint8))) << QStringList{"255"};
        QTest::newRow("472 [0, 40]") << R << 472 << b("0040") << QByteArray(SIGNAL(sig_ReqRecipeInfusionPower(quint8, quint8)))
                                     << QStringList{"0,1"};
        // The signal carries no arguments, so a write to 469 only shows as an emit; the recipe and
        // the value are not handed on.
        QTest::newRow("469 write: nothing passed on") << D << 469 << b("0102") << QByteArray(SIGNAL(sig_SetRecipeIced())) << QStringList{""};
        QTest::newRow("781 write 100") << D << 781 << b("64") << QByteArray(SIGNAL(sig_SetBoldPercentage(float)))
                                       << QStringList{"100"};
        const QByteArray weight = SIGNAL(sig_ReqAllProductWeightUsageLifetime());
        QTest::newRow("807 empty") << R << 807 << QByteArray() << weight << QStringList{""};
        QTest::newRow("807 255") << R << 807 << b("FF") << weight << QStringList{""};
        QTest::newRow("807 product 0 of none") << R << 807 << b("00") << QByteArray(SIGNAL(sig_ReqProductWeightUsageLifetime(QString)))
                                               << QStringList{};
        // No recipes here: a price write for recipe 0 is out of range.
        QTest::newRow("768 eleven bytes, recipe 0 of none") << D << 768 << b("0000FA00FA00FA00FA00FA")
                                                            << QByteArray(SIGNAL(sig_ReqRecipeSizePricing(quint8))) << QStringList{};
        const int A = G::TYPE_ASSET;
        // The literal is split after the zero byte because \x00 would otherwise swallow the 2 and
        // the a as hex digits. The zero is skipped and the text goes on behind it.
        QTest::newRow("8100 text, zeros skipped") << A << 8100 << QByteArray("1.\x00" "2a", 5) << QByteArray(SIGNAL(sig_RxLoggerVersion(QString)))
                                                  << QStringList{"1.2a"};
        // Identity texts that are no short printable text: dropped.
        QTest::newRow("8100 Latin-1 letter dropped") << A << 8100 << QByteArray("1.2\xE9", 4)
                                                     << QByteArray(SIGNAL(sig_RxLoggerVersion(QString))) << QStringList{};
        QTest::newRow("8102 noise dropped") << A << 8102 << QByteArray("\xE9\x14\x01{\xD1H.\xC9", 8)
                                            << QByteArray(SIGNAL(sig_RxLoggerSerialNumber(QString))) << QStringList{};
        // Printable, but too long for an identity text, so it is dropped whole and not cut.
        QTest::newRow("8127 33 characters dropped") << A << 8127 << QByteArray(33, 'A')
                                                    << QByteArray(SIGNAL(sig_RxLoggerMACAddressWifi(QString))) << QStringList{};
        QTest::newRow("8107 one byte") << A << 8107 << QByteArray("\x05", 1) << QByteArray(SIGNAL(sig_RxLoggerProductID(quint8)))
                                       << QStringList{"5"};
        QTest::newRow("8108 two bytes dropped") << A << 8108 << QByteArray("\x05\x01", 2)
                                                << QByteArray(SIGNAL(sig_RxLoggerModelID(quint8))) << QStringList{};
    }
    void requestFanOut()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, signal);
        QFETCH(QStringList, calls);
        // A group the display sends on its own meanwhile (the assets on a
        // reconnection of a loaded machine) raises the same requests: the
        // frame is sent again, at most three times.
        QStringList got;
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The number of groups sent so far; if it has grown after the attempt, some of the
            // emits may come from a group and not from the frame under test.
            const int groups = sim.sentGroups().size();
            // A new spy for each attempt, so emits from a disturbed attempt are not carried over.
            ThreadSignalSpy spy(&QuelmLinkData, signal.constData());
            sim.send(type, id, data);
            // A marker request answered after it: the dispatch is past the frame.
            sim.send(GatewaySimulator::TYPE_REQUEST, 8106);
            clearRx();
            QTRY_VERIFY(!withId(8106).isEmpty());
            QTest::qWait(50);
            got.clear();
            for (int i = 0; i < spy.count(); ++i)
                got << spy.at(i).join(",");
            // The attempt counts only if no group started or was still open meanwhile. After a
            // third disturbed attempt its result is compared as it stands.
            if (sim.sentGroups().size() == groups && !sim.groupOpen())
                break;
        }
        QCOMPARE(got, calls);
    }

    // The gateway's status (273).
    void loggerStatusDecoded()
    {
        // A status has five bytes. The signal quality 0x28 = 40 is out of range and read as 0,
        // while the 0x10 sent afterwards is kept as 16. 2A sets all three cloud flags, and the
        // last two bytes are the error code, high byte first.
        ThreadSignalSpy spy(&QuelmLinkData, SIGNAL(sig_RxLoggerStatus(QuelmLinkData_c::struct_LoggerStatus)));
        sim.send(GatewaySimulator::TYPE_DATA, 273, QByteArray::fromHex("282A030102"));
        QTRY_COMPARE(spy.count(), 1);
        const QuelmLinkData_c::struct_LoggerStatus s = QuelmLinkData.lastLoggerStatus();
        QCOMPARE(s.SignalQuality, quint16(0));
        QVERIFY(s.CloudConnect && s.CloudTx && s.CloudRx);
        QCOMPARE(int(s.Type), 3);
        QCOMPARE(s.ErrorCode, quint16(0x0102));
        // Four bytes are one too few, so only the frame after it raises the second signal.
        sim.send(GatewaySimulator::TYPE_DATA, 273, QByteArray::fromHex("10000301"));
        sim.send(GatewaySimulator::TYPE_DATA, 273, QByteArray::fromHex("1000000000"));
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(QuelmLinkData.lastLoggerStatus().SignalQuality, quint16(16));
        // Puts the gateway's status back to a cloud that is not connected.
        sim.send(GatewaySimulator::loggerStatus(20, false));
    }

    // A control level change is announced once; the display's own change.
    void controlLevelAnnouncedOnce()
    {
        ThreadSignalSpy spy(&QuelmLinkData, SIGNAL(sig_ProcessControlEnable(quint8)));
        // Forces a known level first and then forgets the emit this may have caused, so the counts
        // below start from level 0.
        inDataThread([] { QuelmLinkData.controlLevelSet(0); });
        spy.clear();
        sim.send(GatewaySimulator::TYPE_CONTROL, 7500, QByteArray("\x03", 1));
        sim.send(GatewaySimulator::TYPE_CONTROL, 7500, QByteArray("\x03", 1));
        QTRY_COMPARE(spy.count(), 1);
        QTest::qWait(200);
        // Two frames asked for level 3, but only the change from 0 to 3 is announced.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(QuelmLinkData.controlLevel(), quint8(3));
        inDataThread([] { QuelmLinkData.controlLevelSet(4); });
        QCOMPARE(QuelmLinkData.controlLevel(), quint8(4));
        inDataThread([] { QuelmLinkData.controlLevelSet(4); });
        // 7 is not a level and is taken as 0. With 3 and 4 before it, and the repeated 4 silent,
        // that makes three announcements.
        inDataThread([] { QuelmLinkData.controlLevelSet(7); });
        QCOMPARE(QuelmLinkData.controlLevel(), quint8(0));
        QTRY_COMPARE(spy.count(), 3);
        QCOMPARE(spy.at(1), QStringList{"4"});
        QCOMPARE(spy.at(2), QStringList{"0"});
    }

    // A name past 246 bytes is cut on a character boundary (255 data bytes at most).
    void longNamesAreCut_data()
    {
        // bytes is the length of the name after the cut. Where a character would straddle byte 246
        // it is left out whole: one byte and 122 characters of two bytes give 245, and one byte
        // and 61 of four bytes give 245 too.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bytes");
        QTest::newRow("246 ASCII") << QString(246, 'a') << 246;
        QTest::newRow("300 ASCII") << QString(300, 'a') << 246;
        QTest::newRow("200 two-byte") << QString(200, QChar(0xE9)) << 246;
        QTest::newRow("odd start") << QString("a") + QString(200, QChar(0xE9)) << 245;
        QTest::newRow("four-byte pairs") << QString::fromUtf8("b") + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(80) << 245;
    }
    void longNamesAreCut()
    {
        QFETCH(QString, name);
        QFETCH(int, bytes);
        const QByteArray record = QuelmLinkData_c::drinkRecord(name, 0, 0, QDateTime::currentDateTime(), 0);
        // A record has ten bytes ahead of the name. One of them is not part of the frame's data,
        // where nine bytes precede the name, so 246 bytes of name fill the 255.
        QCOMPARE(record.size() - 10, bytes);
        // A character cut in half would decode to a replacement character and no longer match the
        // start of the name.
        QVERIFY(name.startsWith(QString::fromUtf8(record.mid(10))));
    }

private:
    // The request that marks the end of a test frame. 8106 is used because the display answers it
    // by itself, always with the same two bytes.
    static GatewayFrame G_REQUEST_MARK() { return GatewayFrame{GatewaySimulator::TYPE_REQUEST, 8106, QByteArray()}; }
};

// The class with Q_OBJECT stands in this source file, so the generated meta-object code is
// included below it, where the class is known.
DU_TEST_MAIN(TestQuelmLinkData)
#include "tst_quelmlinkdata.moc"
