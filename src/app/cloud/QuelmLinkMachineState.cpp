// QuelmLink_c: the machine state, counters, statistics, versions and
// identity served to the cloud. None of these requests changes anything.
// The readings are rows of the tables below (the element's request, the
// owner's value through its encoder); the few with a rule of their own are
// slots. Everything runs inside serve(), so the machine model, the
// monitors, the statistics and the care records are read in the GUI thread.

#include "QuelmLink.h"
#include "QuelmLinkServed.h"

#include "CareCleaning.h"
#include "ControlBoard.h"
#include "DravelEventIds.h"
#include "DrinkMetrics.h"
#include "EventManager.h"
#include "Locale.h"
#include "Model.h"
#include "PowerMonitor.h"
#include "RecipeController.h"
#include "SysMonitor.h"
#include "Version.h"

#include <QDebug>

using QuelmLinkServed::ALL;
using Q = QuelmLinkData_c;

namespace {

// Tank ids run from 0 to 2. tankTemp() relies on its caller to test against this bound.
constexpr quint8 TANKS = 3;
constexpr quint8 HOPPERS = 3;
constexpr quint8 CENTRE_HOPPER = 1;
// Piston states 0 to 6 can be reported; the row for element 613 sends nothing for a value outside
// them.
constexpr quint8 PISTON_STATUSES = 7;

ControlBoard_c &board()
{
    return ControlBoard;
}

// A member of the machine model that only its property shows.
QVariant member(const char *name)
{
    return board().property(name);
}

// 255: items 0 to n - 1; an item below n: that one; others nothing.
QVector<quint8> items(quint8 item, quint8 n)
{
    return QuelmLinkServed::positions(item, n);
}

// Hoppers are numbered 0 left, 1 centre, 2 right. Any other number gives 0, so a request for an
// unknown hopper is still answered.
float grinderWeight(quint8 hopper, bool lifetime)
{
    switch (hopper) {
    case 0: return lifetime ? board().leftGrinderWeightLifetimeGet() : board().leftGrinderWeightCurrentGet();
    case 1: return lifetime ? board().centerGrinderWeightLifetimeGet() : board().centerGrinderWeightCurrentGet();
    case 2: return lifetime ? board().rightGrinderWeightLifetimeGet() : board().rightGrinderWeightCurrentGet();
    default: return 0;
    }
}

// Shared by the single requests and sendAllGrinders(). It does not test for a centre hopper: a
// request that names hopper 1 is answered whatever the model.
void sendGrinder(quint8 hopper, bool lifetime)
{
    const float grams = grinderWeight(hopper, lifetime);
    if (lifetime)
        QuelmLinkData.sendGrinderUsageLifetime(hopper, grams);
    else
        QuelmLinkData.sendGrinderUsageUser(hopper, grams);
}

// Sends one message per hopper the model has: 0, 1 and 2 with a centre hopper, otherwise only 0
// and 2.
void sendAllGrinders(bool lifetime)
{
    for (quint8 h = 0; h < HOPPERS; ++h)
        if (h != CENTRE_HOPPER || Model.hasCenterBeanHopper())
            sendGrinder(h, lifetime);
}

// Tank 0 is the finish tank, 1 the preheat tank, and every other id reads the inlet tank. The
// caller must therefore check the id first, or an unknown tank would be reported with the inlet
// temperature.
float tankTemp(quint8 tank)
{
    switch (tank) {
    case 0: return board().finishTankTempGet(false);
    case 1: return board().preheatTankTempGet(false);
    default: return board().inletTankTempGet(false);
    }
}

// Any number other than 0 and 1 reads the right hopper, so sendHopperLevel() rejects unknown
// numbers before it calls this.
quint16 hopperAdc(quint8 hopper)
{
    switch (hopper) {
    case 0: return board().hopperADCValueLeftGet();
    case 1: return board().hopperADCValueCenterGet();
    default: return board().hopperADCValueRightGet();
    }
}

void sendHopperLevel(quint8 hopper)
{
    // An unknown hopper, or the centre one on a model without it, is answered with zeros under the
    // number received, so the request does not stay without a reply. The test also keeps bad
    // numbers away from the getters below.
    if (hopper >= HOPPERS || (hopper == CENTRE_HOPPER && !Model.hasCenterBeanHopper())) {
        QuelmLinkData.SendHopperLevel(hopper, 0, 0);
        return;
    }
    // With monitoring off the status goes out as 0 whatever the model holds, while the ADC reading
    // is still sent.
    const quint8 status = board().machSettingsHopperLevelMonitoringGet(hopper) ? quint8(board().hopperLevelStatusGet(hopper)) : 0;
    QuelmLinkData.SendHopperLevel(hopper, status, hopperAdc(hopper));
}

// Always gives a text: an id without a case is answered as "Unknown" and not dropped.
QString operatingSystemText(Version_c::enum_OperatingSystemVersionIds id)
{
    switch (id) {
    case Version_c::OP_SYS_ID_RESERVED1: return QStringLiteral("Reserved1");
    case Version_c::OP_SYS_ID_RESERVED2: return QStringLiteral("Reserved2");
    case Version_c::OP_SYS_ID_IO_APP: return AppVersion.getIOBoardVersion();
    case Version_c::OP_SYS_ID_IO_BOOT: return AppVersion.getIOBoardBootCodeVersion();
    case Version_c::OP_SYS_ID_HVIO_APP: return AppVersion.getHVIOBoardVersion();
    case Version_c::OP_SYS_ID_HVIO_BOOT: return AppVersion.getHVIOBoardBootCodeVersion();
    case Version_c::OP_SYS_ID_KERNEL: return AppVersion.getKernelVersion();
    case Version_c::OP_SYS_ID_QT_COMPILE: return AppVersion.getCompileQtVersion();
    case Version_c::OP_SYS_ID_QT_RUNTIME: return AppVersion.getRunTimeQtVersion();
    case Version_c::OP_SYS_ID_RFS: return AppVersion.getRFSVer();
    default: return QStringLiteral("Unknown");
    }
}

// A reading without an index.
struct PlainRow
{
    // Several rows carry 0 here, so this number cannot serve as a unique key for a row.
    quint16 element;
    void (Q::*request)();
    // Runs inside serve(), which connectMachineStateElements() wraps around it; the row itself
    // does no change of thread.
    std::function<void()> answer;
};

const QVector<PlainRow> &plainRows()
{
    // Must stay static and unchanged after it is built: the connections keep references to these
    // rows and use them at every later request. A local table or one that grows would leave those
    // references dangling.
    static const QVector<PlainRow> rows = {
        {215, &Q::sig_ReqPuckBinStatus,
         [] {
             const bool on = board().machSettingsGroundsBinMonitoringGet();
             // 0 means that monitoring is off, 2 that the bin is installed and 1 any other bin
             // status while monitoring is on.
             QuelmLinkData.SendPuckBinStatus(0, !on ? 0 : board().groundsBinStatusGet() == ControlBoard_c::GROUNDS_BIN_INSTALLED ? 2 : 1);
         }},
        {274, &Q::sig_ReqPuckBinFullStatus,
         [] { QuelmLinkData.sendPuckBinFullStatus(board().machSettingsGroundsBinMonitoringGet() ? quint8(member("groundsBinFullStatus").toInt()) : 0); }},
        {436, &Q::sig_ReqGroundBinSwitchStatus, [] { QuelmLinkData.SendGroundBinSwitchStatus(quint16(board().groundsBinPinLevelGet())); }},
        {715, &Q::sig_ReqDripTrayStatus, [] { QuelmLinkData.SendDripTrayStatus(0, quint8(member("dripTrayStatus").toUInt())); }},
        {218, &Q::sig_ReqForBrewPistonCycleCountUser, [] { QuelmLinkData.SendBrewPistonCycleCountUser(member("pistonCyclesUser").toUInt()); }},
        {219, &Q::sig_ReqForBrewPistonCycleCountLifetime, [] { QuelmLinkData.SendBrewPistonCycleCountLifetime(member("pistonCyclesLifetime").toUInt()); }},
        {220, &Q::sig_ReqForWaterUsageUser, [] { QuelmLinkData.SendWaterUsageUser(quint32(board().waterUsageUserGet())); }},
        {221, &Q::sig_ReqForWaterUsageLifetime, [] { QuelmLinkData.SendWaterUsageLifetime(quint32(board().waterUsageLifetimeGet())); }},
        {240, &Q::sig_ReqForCurrentAC, [] { QuelmLinkData.SendCurrentAC(member("acCurrent").toFloat()); }},
        {241, &Q::sig_ReqForCurrentDC, [] { QuelmLinkData.SendCurrentDC(member("dcCurrent").toFloat()); }},
        {237, &Q::sig_ReqForSupplyVoltage24V, [] { QuelmLinkData.SendSupplyVoltage24V(board().voltagesGet().value(2).toFloat()); }},
        {238, &Q::sig_ReqForSupplyVoltage5V, [] { QuelmLinkData.SendSupplyVoltage5V(board().voltagesGet().value(0).toFloat()); }},
        {243, &Q::sig_ReqForBrewPistonHomePositionSwitch,
         [] { QuelmLinkData.SendBrewPistonHomePositionSwitch(board().pistonStatusGet() == ControlBoard_c::PISTON_STATUS_HOME); }},
        {613, &Q::sig_ReqForBrewPistonPositionStatus,
         [] {
             // Checked as an int before it is narrowed, since a cast to quint8 first could turn an
             // odd value into a valid state. Outside 0 to 6 nothing is sent.
             const int status = int(board().pistonStatusGet());
             if (status >= 0 && status < PISTON_STATUSES)
                 QuelmLinkData.SendBrewPistonPositionStatus(quint8(status));
         }},
        {611, &Q::sig_ReqForWaterPumpPressure, [] { QuelmLinkData.SendWaterPumpPressure(qint16(board().waterPumpPressureGet() + 0.5f)); }},
        {363, &Q::sig_RequestForWaterPumpSpeed, [] { QuelmLinkData.sendWaterPumpSpeed(board().waterPumpSpeedGet()); }},
        {329, &Q::sig_ReqDispenseReadyStatus, [] { QuelmLinkData.SendDispenseReadyStatus(quint16(board().dispenseReadyStatusGet())); }},
        {332, &Q::sig_ReqTemperature,
         [] {
             // The I/O link reports no board temperatures: items 1 and 2 go as 0.
             QuelmLinkData.sendTemperature(0, SysMonitor.coreTemp());
             QuelmLinkData.sendTemperature(1, 0);
             QuelmLinkData.sendTemperature(2, 0);
         }},
        {0, &Q::sig_ReqAllPowerOnTime,
         [] {
             // Item 0 is the total time and item 1 the current run, the same numbering as in the
             // row for element 448.
             QuelmLinkData.sendPowerOnTime(0, PowerMonitor.totalOnTimeSeconds());
             // The run time is signed and the link's value is not. Without the limit at 0, -1
             // would be sent as 4294967295 seconds.
             QuelmLinkData.sendPowerOnTime(1, quint32(qMax(0, PowerMonitor.currentRunTimeSeconds())));
         }},
        {0, &Q::sig_ReqAllMachinePerformanceMetrics, [] { QuelmLinkData.sendMachinePerformanceMetrics(0, 0, 0); }},
        {0, &Q::sig_ReqAllGrinderUsageUser, [] { sendAllGrinders(false); }},
        {0, &Q::sig_ReqAllGrinderUsageLifetime, [] { sendAllGrinders(true); }},
        {0, &Q::sig_ReqAvgBrewChamberData,
         [] {
             // The items count from 1 and include 6. Each goes out in the same message that
             // answers the single request of element 826.
             for (quint8 item = 1; item <= 6; ++item)
                 QuelmLinkData.SendBrewChamberTorque(item, board().brewChamberAvgTorqueGet(item));
         }},
        {324, &Q::sig_ReqTotalCupCountUser, [] { QuelmLinkData.SendTotalCupCountUser(DrinkMetrics.totalCupCountsCurrentGet()); }},
        {325, &Q::sig_ReqTotalCupCountLifetime, [] { QuelmLinkData.SendTotalCupCountLifetime(DrinkMetrics.totalMachineCupCountsLifetimeGet()); }},
        {226, &Q::sig_ReqCleanCycleCountUser,
         [] {
             const quint32 count = Cleaning.currentCountGet(CareCleaning_c::CARE_CLEAN);
             qDebug().noquote() << "slot_ReqCleanCycleCountUser: " + QString::number(count);
             QuelmLinkData.SendCleanCycleCountUser(0, count);
         }},
        {227, &Q::sig_ReqCleanCycleCountLifetime,
         [] {
             const quint32 count = Cleaning.lifetimeCountGet(CareCleaning_c::CARE_CLEAN);
             qDebug().noquote() << "slot_ReqCleanCycleCountLifetime: " + QString::number(count);
             QuelmLinkData.SendCleanCycleCountLifetime(0, count);
         }},
        {228, &Q::sig_ReqCleanCycleErrorCountUser,
         [] { QuelmLinkData.sendCleanCycleErrorCountUser(quint16(Cleaning.currentErrorCountGet(CareCleaning_c::CARE_CLEAN))); }},
        {229, &Q::sig_ReqCleanCycleErrorCountLifetime,
         [] { QuelmLinkData.sendCleanCycleErrorCountLifetime(quint16(Cleaning.lifetimeErrorCountGet(CareCleaning_c::CARE_CLEAN))); }},
        {445, &Q::sig_ReqLastTimeCleanCycle, [] { QuelmLinkData.sendLastTimeCleanCycle(Cleaning.lastCompletedRawDateTimeGet(CareCleaning_c::CARE_CLEAN)); }},
        // identity and versions (asset frames)
        {8101, &Q::sig_ReqMachineVersion,
         [] {
             // The boards' versions go in their short form here; operatingSystemText() gives the
             // long one.
             QuelmLinkData.SendMachineVersion(AppVersion.getVersion(), AppVersion.getIOBoardVersionShort(), AppVersion.getHVIOBoardVersionShort());
             qDebug().noquote() << "QuelmLink_c::slot_ReqMachineVersion";
         }},
        {8103, &Q::sig_ReqMachineSerialNumber, [] { QuelmLinkData.SendMachineSerialNumber(Model.serialNumberStringGet()); }},
        {8104, &Q::sig_ReqMachineProductID, [] { QuelmLinkData.SendMachineProductID(Q::QL_PROD_ID_PELLOR); }},
        {8105, &Q::sig_ReqMachineModelID, [] { QuelmLinkData.SendMachineModelID(QuelmLink.linkModelId(Model.modelIdGet())); }},
        {8109, &Q::sig_ReqForMachineBootVersion, [] { QuelmLinkData.sendMachineBootVersion(AppVersion.getIOBoardBootCodeVersion()); }},
    };
    return rows;
}

// A reading of an item; which items it answers is the row's own.
struct IndexedRow
{
    quint16 element;
    void (Q::*request)(quint8);
    // Receives the number as it came from the link, including 255, so each row must do its own
    // range check before it uses the number as an index.
    std::function<void(quint8 item)> answer;
};

// The counterpart of plainRows() for requests that name an item. Some rows expand 255 through
// items(), others pass the number on and repeat it in the answer, so look at the row before
// relying on either.
const QVector<IndexedRow> &indexedRows()
{
    // Static for the same reason as the plain rows: the connections refer to its elements for as
    // long as they exist.
    static const QVector<IndexedRow> rows = {
        // The transport fans 255 out; the slot answers the three tanks.
        {200, &Q::sig_ReqBrewTankTemp,
         [](quint8 tank) {
             // The temperature is sent as the model gives it, and the last argument is true when
             // the display's unit is metric.
             if (tank < TANKS)
                 QuelmLinkData.SendBrewTankTemp(tank, tankTemp(tank), Locale.measurementUnits() == Locale_c::Metric);
         }},
        {206, &Q::sig_ReqForTankHeaterStatus,
         [](quint8 tank) {
             // 255 gives three messages, tanks 0 to 2, and a tank above 2 gives none.
             for (quint8 t : items(tank, TANKS))
                 QuelmLinkData.SendTankHeaterStatus(t, board().tankControlOn(t));
         }},
        // Door 1 upper, 2 lower, any other the combined status, with the id as received.
        {216, &Q::sig_ReqDoorStatus,
         [](quint8 door) {
             // The names are looked up at run time, so a misspelled one would not fail to build:
             // it would read as 0 and be reported as false.
             const char *name = door == 1 ? "doorStatusUpper" : door == 2 ? "doorStatusLower" : "doorStatus";
             QuelmLinkData.SendDoorStatus(door, member(name).toUInt() == 1);
         }},
        {217, &Q::sig_ReqForHopperStatus,
         [](quint8 hopper) {
             // Read once for all hoppers of the request. value(h) returns an invalid QVariant past
             // the end of the list, so a hopper missing from it is reported as 0.
             const QVariantList detected = board().hopperDetectedGet();
             for (quint8 h : items(hopper, HOPPERS))
                 QuelmLinkData.SendHopperStatus(h, quint16(detected.value(h).toUInt()));
         }},
        {379, &Q::sig_ReqHopperLevel, [](quint8 hopper) { sendHopperLevel(hopper); }},
        {224, &Q::sig_ReqGrinderUsageUser, [](quint8 hopper) { sendGrinder(hopper, false); }},
        {225, &Q::sig_ReqGrinderUsageLifetime, [](quint8 hopper) { sendGrinder(hopper, true); }},
        {242, &Q::sig_ReqForBrewPistonPositionCount, [](quint8 item) { QuelmLinkData.SendBrewPistonPositionCount(item, board().pistonPositionCountsGet()); }},
        {612, &Q::sig_ReqForBrewChamberPressure,
         [](quint8 item) { QuelmLinkData.SendBrewChamberPressure(item, qint16(board().brewPressureGet() + 0.5f)); }},
        {826, &Q::sig_ReqForAvgBrewChamberTorque, [](quint8 item) { QuelmLinkData.SendBrewChamberTorque(item, board().brewChamberAvgTorqueGet(item)); }},
        {448, &Q::sig_ReqPowerOnTime,
         [](quint8 item) {
             // 255 sends both times, 0 the total and 1 the current run; any other item gets no
             // answer.
             for (quint8 i : items(item, 2))
                 QuelmLinkData.sendPowerOnTime(i, i == 0 ? PowerMonitor.totalOnTimeSeconds() : quint32(qMax(0, PowerMonitor.currentRunTimeSeconds())));
         }},
        {450, &Q::sig_ReqMachinePerformanceMetrics, [](quint8 item) { QuelmLinkData.sendMachinePerformanceMetrics(item, 0, 0); }},
    };
    return rows;
}

} // namespace

// Connects every request this part of the class answers. Call it once per object: Qt does not
// merge repeated connections, so a second call would answer each request twice.
void QuelmLink_c::connectMachineStateElements()
{
    QuelmLinkData_c *d = &QuelmLinkData;
    // A direct connection runs the receiver in the thread that emits the signal; the change to the
    // GUI thread is left to serve().
    const auto direct = Qt::DirectConnection;
    // The loop variable must remain a reference. The lambda captures what it refers to, the row in
    // the static table; with a copy per turn it would point to an object that is gone when the
    // request arrives.
    for (const PlainRow &row : plainRows())
        connect(d, row.request, this, [this, &row] { serve(row.answer); }, direct);
    // The item is captured by value in the inner lambda because it is a parameter of the outer
    // one, while the row lives in the static table and can be held by reference.
    for (const IndexedRow &row : indexedRows())
        connect(d, row.request, this, [this, &row](quint8 item) { serve([&row, item] { row.answer(item); }); }, direct);
    // These four have a rule of their own, such as an answer that may be left out or several
    // arguments, and so are slots instead of rows.
    connect(d, &Q::sig_ReqBrewTankHeaterControl, this, &QuelmLink_c::slot_ReqBrewTankHeaterControl, direct);
    connect(d, &Q::sig_ReqCupCountReport, this, &QuelmLink_c::slot_ReqCupCountReport, direct);
    connect(d, &Q::sig_ReqLastDrinkStartedWithTime, this, &QuelmLink_c::slot_ReqLastDrinkStartedWithTime, direct);
    connect(d, &Q::sig_ReqCleanCycleStatus, this, &QuelmLink_c::slot_ReqCleanCycleStatus, direct);
    // The two version requests carry an enum and not a quint8, so they do not fit the signal type
    // of IndexedRow and are connected here.
    connect(
        d, &Q::sig_ReqForOperatingSystemVersion, this,
        [this](Version_c::enum_OperatingSystemVersionIds id) {
            serve([id] { QuelmLinkData.sendOperatingSystemVersion(id, operatingSystemText(id)); });
        },
        direct);
    connect(
        d, &Q::sig_ReqForHardwareRevisions, this,
        [this](Version_c::enum_HardwareRevisionIds id) {
            serve([id] {
                // Only the two boards have a revision to report; any other id is answered with 0.
                const quint8 revision = id == Version_c::HARDWARE_ID_IO_CBA     ? AppVersion.getIOBoardHardwareRevision()
                                        : id == Version_c::HARDWARE_ID_HVIO_CBA ? AppVersion.getHVIOBoardHardwareRevision()
                                                                                : 0;
                QuelmLinkData.sendHardwareRevision(id, revision);
            });
        },
        direct);
}

void QuelmLink_c::slot_ReqBrewTankHeaterControl(quint8 tank)
{
    // The machine model keeps three tanks: any other id is dropped.
    serve([tank] {
        if (tank >= TANKS)
            return;
        // Read once so that both arguments describe the same moment. The first carries all 16 bits
        // and the second the low eight: 0x0102 goes out as 258 and 2.
        const quint16 state = quint16(board().tankTempControlStateGet(tank));
        QuelmLinkData.SendBrewTankHeaterControl(tank, state, quint8(state));
    });
}

void QuelmLink_c::slot_ReqCupCountReport(quint8 recipe, quint8 size, quint8 yy, quint8 mm, quint8 dd)
{
    // Recipe 0 is every recipe, r the statistics' recipe r - 1; size 0
    // every size, s size s - 1.
    serve([recipe, size, yy, mm, dd] {
        QList<quint8> counts;
        // The test for zero must come before the subtraction, since 0 - 1 cast to quint8 would ask
        // for recipe or size 255. Recipe 3 with size 0 takes the second branch and asks for recipe
        // 2 over all sizes.
        if (recipe && size)
            counts = DrinkMetrics.getDailyCupCountReportRecipeSize(quint8(recipe - 1), quint8(size - 1), yy, mm, dd);
        else if (recipe)
            counts = DrinkMetrics.getDailyCupCountReportRecipe(quint8(recipe - 1), yy, mm, dd);
        else if (size)
            counts = DrinkMetrics.getDailyCupCountReportSize(quint8(size - 1), yy, mm, dd);
        else
            counts = DrinkMetrics.getDailyCupCountReportTotal(yy, mm, dd);
        QList<uchar> hourly;
        for (quint8 c : counts)
            hourly << uchar(c);
        // Recipe and size go back as received, counted from 1 with 0 for all, and not as the
        // statistics' own indexes, so the cloud can match the report to its request.
        QuelmLinkData.SendHourlyCupCountReport(recipe, size, yy, mm, dd, hourly);
    });
}

void QuelmLink_c::slot_ReqLastDrinkStartedWithTime()
{
    serve([] {
        // The statistics keep the id of the last drink; the link wants its position in the recipe
        // list, which is looked up here and is negative when the id is not found.
        const int position = RecipeController.allRecipeIndexFromId(DrinkMetrics.lastDrinkIdGet());
        // A recipe the library no longer knows is not reported.
        if (position < 0)
            return;
        // The link counts recipes from 1, as in the cup count report: position 4 is sent as 5.
        QuelmLinkData.sendLastDrinkStartedWithTime(quint8(position + 1), DrinkMetrics.lastDrinkDateTimeGet());
    });
}

void QuelmLink_c::slot_ReqCleanCycleStatus()
{
    serve([] {
        // The status is derived from the active events and not from the care records: 2 when a
        // cleaning is required or a rinse was interrupted, otherwise 1. One of the two events is
        // enough.
        const QStringList active = EventManager.activeEventNames(EventManager_c::EVENT_SEVERITY_MAX);
        const bool due = active.contains(DRAVEL_EVENT_ID_CLEANING_REQUIRED) || active.contains(DRAVEL_EVENT_ID_RINSE_INTERRUPTED);
        QuelmLinkData.sendCleanCycleStatus(due ? 2 : 1);
    });
}
