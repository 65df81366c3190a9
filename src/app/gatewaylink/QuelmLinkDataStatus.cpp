// QuelmLinkData_c: the machine status and statistics elements (ids below
// 460 that the cloud only reads): their request handlers, which emit the
// request signals the link application answers, and their encoders.
#include "QuelmLinkData.h"
#include "QuelmLinkWire.h"

#include "QuelmLogging.h"

#include <QDebug>

#include <cmath>

namespace {
using QuelmLinkWire::be16;
using QuelmLinkWire::be32;
using QuelmLinkWire::stamp;
// Keeps the low eight bits of v. It returns a QByteArray rather than a char so that the + in the
// encoders below builds a payload by appending to it.
QByteArray one(int v)
{
    return QByteArray(1, char(v));
}
// A flag travels as one of the two QL_BOOL codes, not as the C++ value of the bool.
char boolCode(bool on)
{
    return char(on ? QuelmLinkData_c::QL_BOOL_TRUE : QuelmLinkData_c::QL_BOOL_FALSE);
}
} // namespace

// Rounds to the nearest whole number by adding a half and truncating: 23.96 with k = 10 gives
// 239.6, then 240.1, then 240. Negative results become 0.
quint32 QuelmLinkData_c::scaleU(float x, float k)
{
    // Worked in double because a float has too few digits to hold a large count and the added
    // half.
    const double v = std::trunc(double(x) * double(k) + 0.5);
    // Clamped before the cast, since converting an out-of-range double to quint32 is undefined.
    return v < 0 ? 0u : quint32(qMin(v, 4294967295.0));
}

qint32 QuelmLinkData_c::scaleS(float x, float k)
{
    return qint32(std::trunc(double(x) * double(k) + 0.5));
}

// Rounds halves away from zero, so a value and its negative get the same magnitude: -1.26 with k =
// 10 gives -12.6, then -13.1, then -13. Zero takes the subtracting branch and still truncates to
// 0.
qint32 QuelmLinkData_c::scaleA(float x, float k)
{
    const double v = double(x) * double(k);
    return qint32(std::trunc(x > 0 ? v + 0.5 : v - 0.5));
}

// Fills m_RequestHash with one handler per element id. A handler only emits a signal; the answer
// leaves later through the encoder below that sends the same id, so an id changed here must change
// there too. The handlers capture this and must not be called once the object is gone.
void QuelmLinkData_c::buildStatusTables()
{
    auto plain = [this](quint16 id, void (QuelmLinkData_c::*signal)()) {
        // The signal pointer is captured by value because the helper's parameter is gone by the
        // time the handler runs. Data sent with such a request is ignored.
        m_RequestHash[id] = [this, signal](quint8, const quint8 *) { (this->*signal)(); };
    };
    using Indexed = void (QuelmLinkData_c::*)(quint8);
    // An index request: empty dropped, 255 fans out to 0, 1, 2 when asked.
    auto indexed = [this](quint16 id, Indexed signal, bool all, int max) {
        // Only the first data byte counts. With max 2 the indexes 0 to 2 pass and 3 to 255 are
        // dropped without a signal; with max 254 only the 255 needs the fan-out to get through.
        m_RequestHash[id] = [this, signal, all, max](quint8 length, const quint8 *data) {
            if (length == 0)
                return;
            // Tested before the range, which would otherwise drop 255 where max is 254.
            if (all && data[0] == 255) {
                for (quint8 i = 0; i < 3; ++i)
                    (this->*signal)(i);
            } else if (data[0] <= max) {
                (this->*signal)(data[0]);
            }
        };
    };
    // An index request where no data means a fixed index.
    auto orDefault = [this](quint16 id, Indexed signal, quint8 empty) {
        // There is no range check here: whatever the first byte holds is passed on, and data is
        // not touched when length is 0.
        m_RequestHash[id] = [this, signal, empty](quint8 length, const quint8 *data) { (this->*signal)(length ? data[0] : empty); };
    };
    indexed(200, &QuelmLinkData_c::sig_ReqBrewTankTemp, true, 254);
    // An empty request emits the signal once with 255; this helper does not fan out, so the
    // receiver must handle 255 itself. The same holds for 217.
    orDefault(206, &QuelmLinkData_c::sig_ReqForTankHeaterStatus, 255);
    indexed(207, &QuelmLinkData_c::sig_ReqBrewTankHeaterControl, true, 254);
    plain(215, &QuelmLinkData_c::sig_ReqPuckBinStatus);
    indexed(216, &QuelmLinkData_c::sig_ReqDoorStatus, true, 254);
    orDefault(217, &QuelmLinkData_c::sig_ReqForHopperStatus, 255);
    plain(218, &QuelmLinkData_c::sig_ReqForBrewPistonCycleCountUser);
    plain(219, &QuelmLinkData_c::sig_ReqForBrewPistonCycleCountLifetime);
    plain(220, &QuelmLinkData_c::sig_ReqForWaterUsageUser);
    plain(221, &QuelmLinkData_c::sig_ReqForWaterUsageLifetime);
    indexed(224, &QuelmLinkData_c::sig_ReqGrinderUsageUser, false, 2);
    indexed(225, &QuelmLinkData_c::sig_ReqGrinderUsageLifetime, false, 2);
    plain(226, &QuelmLinkData_c::sig_ReqCleanCycleCountUser);
    plain(227, &QuelmLinkData_c::sig_ReqCleanCycleCountLifetime);
    plain(228, &QuelmLinkData_c::sig_ReqCleanCycleErrorCountUser);
    plain(229, &QuelmLinkData_c::sig_ReqCleanCycleErrorCountLifetime);
    plain(237, &QuelmLinkData_c::sig_ReqForSupplyVoltage24V);
    plain(238, &QuelmLinkData_c::sig_ReqForSupplyVoltage5V);
    plain(240, &QuelmLinkData_c::sig_ReqForCurrentAC);
    plain(241, &QuelmLinkData_c::sig_ReqForCurrentDC);
    // Here an empty request means index 0, unlike the 255 used for 206 and 217.
    orDefault(242, &QuelmLinkData_c::sig_ReqForBrewPistonPositionCount, 0);
    plain(243, &QuelmLinkData_c::sig_ReqForBrewPistonHomePositionSwitch);
    plain(274, &QuelmLinkData_c::sig_ReqPuckBinFullStatus);
    plain(324, &QuelmLinkData_c::sig_ReqTotalCupCountUser);
    plain(325, &QuelmLinkData_c::sig_ReqTotalCupCountLifetime);
    plain(329, &QuelmLinkData_c::sig_ReqDispenseReadyStatus);
    plain(332, &QuelmLinkData_c::sig_ReqTemperature);
    // Index 0 and the all-value 255 lead to the same single signal, which carries no index; an
    // empty request or another index is dropped.
    m_RequestHash[363] = [this](quint8 length, const quint8 *data) {
        if (length && (data[0] == 0 || data[0] == 255))
            emit sig_RequestForWaterPumpSpeed();
    };
    // With max 255 and no fan-out each index passes, and 255 reaches the receiver as one signal
    // with that value. 448 and 450 work the same way.
    indexed(368, &QuelmLinkData_c::sig_ReqMachineStatus, false, 255);
    plain(377, &QuelmLinkData_c::sig_ReqRefillProbeStatus);
    // The hopper index is range-checked: only the three hoppers exist.
    indexed(379, &QuelmLinkData_c::sig_ReqHopperLevel, false, 2);
    plain(388, &QuelmLinkData_c::sig_ReqCleanCycleStatus);
    plain(436, &QuelmLinkData_c::sig_ReqGroundBinSwitchStatus);
    plain(445, &QuelmLinkData_c::sig_ReqLastTimeCleanCycle);
    indexed(448, &QuelmLinkData_c::sig_ReqPowerOnTime, false, 255);
    plain(449, &QuelmLinkData_c::sig_ReqLastDrinkStartedWithTime);
    indexed(450, &QuelmLinkData_c::sig_ReqMachinePerformanceMetrics, false, 255);
}

// ---- encoders

void QuelmLinkData_c::SendBrewTankTemp(quint8 tank, float temperature, bool celsius)
{
    // Fahrenheit is converted first, so the limits below are in Celsius: 200 F gives 168 *
    // 0.5555556 = 93.33, sent as 933 tenths.
    float t = celsius ? temperature : (temperature - 32.0f) * 0.5555556f;
    qint16 tenths;
    // Limited to -4.0 and 104.5 degrees before the cast, so the tenths fit a qint16. In between,
    // the digits past the tenth are cut off, not rounded. A negative value is passed on as its
    // two's complement bits: -40 becomes 0xFFD8.
    if (t < -4.0f)
        tenths = -40;
    else if (t > 104.5f)
        tenths = 1045;
    else
        tenths = qint16(std::trunc(t * 10.0f));
    send(QuelmLinkComm_c::QL_MSG_DATA, 200, one(tank) + be16(quint16(tenths)));
}

void QuelmLinkData_c::SendTankHeaterStatus(quint8 tank, bool on)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 206, one(tank) + boolCode(on));
}

void QuelmLinkData_c::SendBrewTankHeaterControl(quint8 tank, quint16 status, quint8 reason)
{
    // Status takes bits 0 and 1, reason bits 2 to 5: reason 5 with status 2 gives 20 | 2 = 22. The
    // masks keep the fields apart, so a reason above 15 loses its upper bits.
    send(QuelmLinkComm_c::QL_MSG_DATA, 207, one(tank) + char(((reason * 4) & 0x3C) | (status & 3)));
}

void QuelmLinkData_c::SendPuckBinStatus(quint8 bin, quint8 code)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 215, one(bin) + char(code));
}

void QuelmLinkData_c::SendDoorStatus(quint8 door, bool open)
{
    // Closed is sent as 2, so 0 does not occur as a door state.
    send(QuelmLinkComm_c::QL_MSG_DATA, 216, one(door) + char(open ? 1 : 2));
}

void QuelmLinkData_c::SendHopperStatus(quint8 hopper, quint16 status)
{
    // The status is recoded, not passed through: 2 stays 2, 0 becomes 1, and 1 or another value
    // becomes 0.
    send(QuelmLinkComm_c::QL_MSG_DATA, 217, one(hopper) + char(status == 2 ? 2 : status == 0 ? 1 : 0));
}

void QuelmLinkData_c::SendBrewPistonCycleCountUser(quint32 count)
{
    // The leading zero byte fills the index position, which the other encoders use for a tank,
    // hopper or subsystem. It belongs to the payload and shifts the count if removed.
    send(QuelmLinkComm_c::QL_MSG_DATA, 218, one(0) + be32(count));
}

void QuelmLinkData_c::SendBrewPistonCycleCountLifetime(quint32 count)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 219, one(0) + be32(count));
}

void QuelmLinkData_c::SendWaterUsageUser(quint32 millilitres)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 220, one(0) + be32(millilitres));
}

void QuelmLinkData_c::SendWaterUsageLifetime(quint32 millilitres)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 221, one(0) + be32(millilitres));
}

void QuelmLinkData_c::sendGrinderUsageUser(quint8 hopper, float grams)
{
    // Sent as whole grams: 18.6 goes out as 19, and a negative amount as 0.
    send(QuelmLinkComm_c::QL_MSG_DATA, 224, one(hopper) + be32(scaleU(grams, 1)));
}

void QuelmLinkData_c::sendGrinderUsageLifetime(quint8 hopper, float grams)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 225, one(hopper) + be32(scaleU(grams, 1)));
}

void QuelmLinkData_c::SendCleanCycleCountUser(quint8 index, quint32 count)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 226, one(index) + be32(count));
}

void QuelmLinkData_c::SendCleanCycleCountLifetime(quint8 index, quint32 count)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 227, one(index) + be32(count));
}

void QuelmLinkData_c::sendCleanCycleErrorCountUser(quint16 count)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 228, one(0) + be16(count));
}

void QuelmLinkData_c::sendCleanCycleErrorCountLifetime(quint16 count)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 229, one(0) + be16(count));
}

void QuelmLinkData_c::SendSupplyVoltage24V(float volts)
{
    // Sent in tenths of a volt, so 23.96 goes out as 240. The cast keeps 16 bits, which is enough
    // up to 6553.5.
    send(QuelmLinkComm_c::QL_MSG_DATA, 237, one(0) + be16(quint16(scaleU(volts, 10))));
}

void QuelmLinkData_c::SendSupplyVoltage5V(float volts)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 238, one(0) + be16(quint16(scaleU(volts, 10))));
}

void QuelmLinkData_c::SendCurrentAC(float amperes)
{
    // Current can be negative, hence scaleA: -1.26 becomes -13 and travels as 0xFFF3, to be read
    // back as a signed 16-bit value.
    send(QuelmLinkComm_c::QL_MSG_DATA, 240, one(0) + be16(quint16(scaleA(amperes, 10))));
}

void QuelmLinkData_c::SendCurrentDC(float amperes)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 241, one(0) + be16(quint16(scaleA(amperes, 10))));
}

void QuelmLinkData_c::SendBrewPistonPositionCount(quint8 subsystem, float counts)
{
    // Signed tenths of a count in 16 bits, which hold -3276.8 to 3276.7.
    send(QuelmLinkComm_c::QL_MSG_DATA, 242, one(subsystem) + be16(quint16(scaleA(counts, 10))));
}

void QuelmLinkData_c::SendBrewPistonHomePositionSwitch(bool on)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 243, one(0) + boolCode(on));
}

void QuelmLinkData_c::sendPuckBinFullStatus(quint8 status)
{
    // Only the two low bits are sent, so a status of 5 would arrive as 1.
    send(QuelmLinkComm_c::QL_MSG_DATA, 274, one(0) + char(status & 3));
}

void QuelmLinkData_c::SendTotalCupCountUser(quint32 count)
{
    // The cup counts have no index byte in front: the payload is the count alone.
    send(QuelmLinkComm_c::QL_MSG_DATA, 324, be32(count));
}

void QuelmLinkData_c::SendTotalCupCountLifetime(quint32 count)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 325, be32(count));
}

void QuelmLinkData_c::SendDispenseReadyStatus(quint16 status)
{
    // Also without an index byte, and the status goes out unmasked with all 16 bits.
    send(QuelmLinkComm_c::QL_MSG_DATA, 329, be16(status));
}

void QuelmLinkData_c::sendTemperature(quint8 subsystem, float celsius)
{
    // Hundredths of a degree, unlike the tenths of element 200: 93.456 goes out as 9346. As a
    // signed 16-bit value this reaches up to 327.67.
    send(QuelmLinkComm_c::QL_MSG_DATA, 332, one(subsystem) + be16(quint16(scaleS(celsius, 100))));
}

void QuelmLinkData_c::sendWaterPumpSpeed(float speed)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 363, one(0) + be16(quint16(scaleU(speed, 10))));
}

void QuelmLinkData_c::SendMachineStatus(quint8 subsystem, quint8 status)
{
    qCDebug(quelm::log_mobile_data) << "SendMachineStatus" << "subsystem" << subsystem << "status" << status;
    send(QuelmLinkComm_c::QL_MSG_DATA, 368, one(subsystem) + char(status));
}

void QuelmLinkData_c::SendHopperLevel(quint8 hopper, quint8 status, quint16 reading)
{
    // The order is hopper, status, then the reading; neither status nor reading is limited here.
    send(QuelmLinkComm_c::QL_MSG_DATA, 379, one(hopper) + char(status) + be16(reading));
}

void QuelmLinkData_c::sendCleanCycleStatus(quint8 status)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 388, one(0) + char(status & 3));
}

void QuelmLinkData_c::SendGroundBinSwitchStatus(quint16 status)
{
    // The 16-bit status is cut to its two low bits to fit one byte: 0x0102 goes out as 2.
    send(QuelmLinkComm_c::QL_MSG_DATA, 436, one(0) + char(status & 3));
}

void QuelmLinkData_c::sendLastTimeCleanCycle(const QDateTime &when)
{
    // The time stamp is the whole payload; element 449 puts the drink number before its stamp.
    send(QuelmLinkComm_c::QL_MSG_DATA, 445, stamp(when));
}

void QuelmLinkData_c::sendPowerOnTime(quint8 subsystem, quint32 seconds)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 448, one(subsystem) + be32(seconds));
}

void QuelmLinkData_c::sendLastDrinkStartedWithTime(quint8 drink, const QDateTime &when)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 449, one(drink) + stamp(when));
}

void QuelmLinkData_c::sendMachinePerformanceMetrics(quint8 subsystem, quint8 status, quint32 milliseconds)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 450, one(subsystem) + char(status) + be32(milliseconds));
}
