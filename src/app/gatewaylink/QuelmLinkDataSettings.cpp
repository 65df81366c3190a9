// QuelmLinkData_c: the machine settings elements (0 and the ids below 460
// that the cloud writes as well as reads): the set handlers, which check
// the length, the fixed first byte or hopper and the value before they emit
// the set signal, the request handlers and the encoders of the answers.
#include "QuelmLinkData.h"
#include "QuelmLinkWire.h"

#include "ErrorLog.h"
#include "QuelmLogging.h"

#include <QDate>
#include <QDebug>
#include <QTime>

#include <cmath>

namespace {
using QuelmLinkWire::be16;
using QuelmLinkWire::boolCode;
using QuelmLinkWire::boolFrom;
using QuelmLinkWire::latin1;
using QuelmLinkWire::u16;
// Checks writes to the machine settings and converts between the integers in a payload and the
// units used inside, such as tenths of a degree. buildSettingsTables stores the handlers: a valid
// write emits a set signal and a request emits a request signal, while the encoders do the
// opposite conversion when a value is to be sent. Two paths differ: an empty write of 330 is
// answered at once, and the clock is set through a method of its own. Failed checks end silently,
// except that an impossible date or time is logged.
constexpr quint8 ALL = 255;
constexpr quint8 HOPPERS = 3;
} // namespace

// The year counts from 2000 and may not exceed 99, so dates run from 2000 to 2099. QDate knows the
// month lengths and leap years: 24, 2, 29 is valid and 23, 2, 29 is not. Hour 24 and second 60 are
// refused by QTime.
bool QuelmLinkData_c::clockValueValid(quint8 year, quint8 month, quint8 day, quint8 hour, quint8 minute, quint8 second)
{
    return year <= 99 && QDate(2000 + year, month, day).isValid() && QTime(hour, minute, second).isValid();
}

void QuelmLinkData_c::buildSettingsTables()
{
    using Plain = void (QuelmLinkData_c::*)();
    using Flag = void (QuelmLinkData_c::*)(bool);
    using Sized = void (QuelmLinkData_c::*)(quint8, quint8);
    using Hopper = void (QuelmLinkData_c::*)(quint8);
    // The payload is ignored. The handler keeps its own copy of the signal pointer, as it is
    // called long after this helper is gone.
    auto plain = [this](quint16 id, Plain signal) {
        m_RequestHash[id] = [this, signal](quint8, const quint8 *) { (this->*signal)(); };
    };
    // [0, bool code]: exactly 2 bytes, the first 0, the code 2 or 1.
    auto zeroFlag = [this](quint16 id, Flag set, Plain req) {
        // The length is tested first, so data[1] is read only when it exists. A code that is
        // neither 2 nor 1 makes boolFrom negative and is dropped, not taken as off.
        m_DataHash[id] = [this, set](quint8 length, const quint8 *data) {
            if (length == 2 && data[0] == 0 && boolFrom(data[1]) >= 0)
                (this->*set)(boolFrom(data[1]) == 1);
        };
        m_RequestHash[id] = [this, req](quint8, const quint8 *) { (this->*req)(); };
    };
    // [bool code]: exactly 1 byte, 2 or 1.
    auto flag = [this](quint16 id, Flag set, Plain req) {
        // The same bool check as in zeroFlag, but without the leading zero byte; the two layouts
        // are not interchangeable, as each tests its exact length.
        m_DataHash[id] = [this, set](quint8 length, const quint8 *data) {
            if (length == 1 && boolFrom(data[0]) >= 0)
                (this->*set)(boolFrom(data[0]) == 1);
        };
        m_RequestHash[id] = [this, req](quint8, const quint8 *) { (this->*req)(); };
    };
    // A recipe value the cloud reads ([recipe, size option]) but cannot write.
    auto recipeValue = [this](quint16 id, Plain set, Sized req) {
        // The set signal carries no value, so the receiver learns only that a write was tried. In
        // a request the size option is converted to the internal size; the encoders convert it
        // back with convertRecipeSizeToOption.
        m_DataHash[id] = [this, set](quint8, const quint8 *) { (this->*set)(); };
        m_RequestHash[id] = [this, req](quint8 length, const quint8 *data) {
            if (length == 2)
                (this->*req)(data[0], convertOptionToRecipeSize(data[1]));
        };
    };
    // A hopper request: hoppers 0 to 2; an empty request is dropped (it
    // would read whatever the record held).
    auto hopperRequest = [this](quint16 id, Hopper req) {
        // Bytes after the hopper are ignored. 255 fails the range test, so each hopper has to be
        // asked for on its own.
        m_RequestHash[id] = [this, req](quint8 length, const quint8 *data) {
            if (length >= 1 && data[0] < HOPPERS)
                (this->*req)(data[0]);
        };
    };

    m_DataHash[0] = [this](quint8, const quint8 *) { emit sig_SetQUELMlinkTemplate(); };
    plain(0, &QuelmLinkData_c::sig_ReqForQUELMlinkTemplate);
    // The value comes in tenths: 930 gives 93.0.
    m_DataHash[245] = [this](quint8 length, const quint8 *data) {
        if (length == 3 && data[0] == 0)
            emit sig_SetTargetBrewTankTemp(float(u16(data + 1)) * 0.1f);
    };
    plain(245, &QuelmLinkData_c::sig_ReqTargetBrewTankTemp);
    // The difference may be negative, hence the cast to qint16 before scaling: 65516 is read as
    // -20 and gives -2.0, where without the cast it would give 6551.6.
    m_DataHash[246] = [this](quint8 length, const quint8 *data) {
        if (length == 3 && data[0] == 0)
            emit sig_SetTankTempReadyDelta(float(qint16(u16(data + 1))) * 0.1f);
    };
    plain(246, &QuelmLinkData_c::sig_ReqTankTempReadyDelta);
    m_DataHash[262] = [this](quint8 length, const quint8 *data) {
        if (length == 2)
            emit sig_SetRegionalSettingsLanguage(char(data[0]), char(data[1]));
    };
    plain(262, &QuelmLinkData_c::sig_ReqRegionalSettingsLanguage);
    // True stands for metric units here and, for 266, for the 24-hour format, as the matching
    // encoders show.
    flag(263, &QuelmLinkData_c::sig_SetRegionalSettingsUnits, &QuelmLinkData_c::sig_ReqRegionalSettingsUnits);
    flag(266, &QuelmLinkData_c::sig_SetRegionalSettingsTimeFormat, &QuelmLinkData_c::sig_ReqRegionalSettingsTimeFormat);
    zeroFlag(278, &QuelmLinkData_c::sig_SetPuckBinWarningEnable, &QuelmLinkData_c::sig_RequestForPuckBinWarningEnable);
    zeroFlag(282, &QuelmLinkData_c::sig_SetEnergySaverEnable, &QuelmLinkData_c::sig_RequestForEnergySaverEnable);
    recipeValue(286, &QuelmLinkData_c::sig_SetRecipeBrewWaterVolume, &QuelmLinkData_c::sig_ReqRecipeBrewWaterVolume);
    recipeValue(287, &QuelmLinkData_c::sig_SetRecipeGrindWeight, &QuelmLinkData_c::sig_ReqRecipeGrindWeight);
    recipeValue(288, &QuelmLinkData_c::sig_SetRecipeBypassWaterVolume, &QuelmLinkData_c::sig_ReqRecipeBypassWaterVolume);
    // An empty write asks for the link's state; any code but 2 is "off".
    m_DataHash[330] = [this](quint8 length, const quint8 *data) {
        // This branch must come first: an empty payload has no data[0] to read. The answer goes
        // out directly, without a signal.
        if (length == 0)
            SendGroupEventActivation(linkState().enabled);
        else
            emit sig_RxGroupEventActivation(data[0] == QL_BOOL_TRUE);
    };
    plain(330, &QuelmLinkData_c::sig_ReqForGroupEventActivation);
    m_DataHash[331] = [this](quint8 length, const quint8 *data) {
        if (length == 1)
            emit sig_RxSetupStatus(data[0] == QL_BOOL_TRUE);
    };
    // A handler that does nothing on purpose of its empty body: a request for 331 emits no signal
    // and sends nothing.
    m_RequestHash[331] = [](quint8, const quint8 *) {};
    // The value comes in hundredths after the first byte: 180 gives 1.8.
    m_DataHash[358] = [this](quint8 length, const quint8 *data) {
        if (length == 3)
            emit sig_SetTemperatureCalibration(float(u16(data + 1)) * 0.01f);
    };
    plain(358, &QuelmLinkData_c::sig_RequestForTemperatureCalibration);
    m_DataHash[381] = [this](quint8 length, const quint8 *data) {
        // A wrong length becomes 0, which the range test below refuses as well, so one test covers
        // both cases. 15 and 120 themselves are accepted.
        const quint16 minutes = length == 3 ? u16(data + 1) : 0;
        if (minutes >= 15 && minutes <= 120)
            emit sig_SetCustomerCareNotificationTimeout(minutes);
    };
    plain(381, &QuelmLinkData_c::sig_ReqCustomerCareNotificationTimeout);
    m_DataHash[383] = [this](quint8 length, const quint8 *data) {
        if (length == 3 && data[0] < HOPPERS)
            emit sig_SetHopperCalibrationAdc(data[0], u16(data + 1));
    };
    hopperRequest(383, &QuelmLinkData_c::sig_RequestForHopperCalibrationAdc);
    // A recipe name cannot be changed this way: the payload is ignored and the signal carries no
    // arguments. A request needs exactly the recipe and two language letters.
    m_DataHash[424] = [this](quint8, const quint8 *) { emit sig_SetRecipeName(); };
    m_RequestHash[424] = [this](quint8 length, const quint8 *data) {
        if (length == 3)
            emit sig_ReqRecipeName(data[0], latin1(data + 1, 2));
    };
    // Both the hopper and the bool code must be valid; otherwise the monitoring stays as it is.
    m_DataHash[452] = [this](quint8 length, const quint8 *data) {
        if (length == 2 && data[0] < HOPPERS && boolFrom(data[1]) >= 0)
            emit sig_SetHopperMonitoringEnable(data[0], boolFrom(data[1]) == 1);
    };
    hopperRequest(452, &QuelmLinkData_c::sig_RequestForHopperMonitoringEnable);
    zeroFlag(453, &QuelmLinkData_c::sig_SetBrewLockoutEnable, &QuelmLinkData_c::sig_RequestForBrewLockoutEnable);
    zeroFlag(454, &QuelmLinkData_c::sig_SetVendingEnable, &QuelmLinkData_c::sig_RequestForVendingEnable);
    // 100 is the highest level accepted, the same bound that sendGroundsBinFullLevel applies.
    m_DataHash[456] = [this](quint8 length, const quint8 *data) {
        if (length == 2 && data[0] == 0 && data[1] <= 100)
            emit sig_SetGroundsBinFullLevel(data[1]);
    };
    plain(456, &QuelmLinkData_c::sig_RequestForGroundsBinFullLevel);
}

// Not entered in the tables above, so it has to be called directly. The six bytes are year, month,
// day, hour, minute and second; any other length is dropped without a log entry.
void QuelmLinkData_c::ProcessSetCurLocTimeDate(quint8 length, const quint8 *data)
{
    if (length != 6)
        return;
    // An impossible date or time never reaches the clock.
    if (!clockValueValid(data[0], data[1], data[2], data[3], data[4], data[5])) {
        // The bytes are logged in hexadecimal: 30 February 2024 at 12:00:00 shows as 18 02 1e 0c
        // 00 00.
        ErrorLog_c::write(QStringLiteral("QuelmLinkData_c::ProcessSetCurLocTimeDate() invalid date and time dropped: %1")
                              .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(data), 6).toHex(' '))),
                          ErrorLog_c::EVENT_SEVERITY_WARNING);
        return;
    }
    emit sig_SetCurLocTimeDate(data[0], data[1], data[2], data[3], data[4], data[5]);
}

// ---- fan-out slots of the remote-ordering data send (data thread)

void QuelmLinkData_c::slot_ReqRecipeNameAll()
{
    // The remote signal names no language, so the names of all recipes are asked for in "en".
    emit sig_ReqRecipeName(ALL, QStringLiteral("en"));
}

void QuelmLinkData_c::slot_RequestForVendingEnable()
{
    emit sig_RequestForVendingEnable();
}

// ---- encoders

namespace {
// Builds the two-byte layout that zeroFlag and the 456 handler expect. The count of 1 matters: a
// QByteArray made from the literal "\0" would be empty.
QByteArray zeroAnd(char code)
{
    return QByteArray(1, '\0') + code;
}
} // namespace

void QuelmLinkData_c::sendQUELMlinkTemplate()
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 0, QByteArray(1, '\0'));
}

void QuelmLinkData_c::sendTargetBrewTankTemp(float celsius)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 245, QByteArray(1, '\0') + be16(quint16(scaleS(celsius, 10.0f))));
}

void QuelmLinkData_c::sendTankTempReadyDelta(float celsius)
{
    // The cast keeps a negative value as its two's complement: a scaled -20 becomes 65516, which
    // the 246 handler turns back into -20.
    send(QuelmLinkComm_c::QL_MSG_DATA, 246, QByteArray(1, '\0') + be16(quint16(scaleS(celsius, 10.0f))));
}

void QuelmLinkData_c::SendRegionalSettingsLanguage(char letter1, char letter2)
{
    // The empty QByteArray in front makes + append the letters as bytes; letter1 + letter2 alone
    // would be a sum.
    send(QuelmLinkComm_c::QL_MSG_DATA, 262, QByteArray() + letter1 + letter2);
}

void QuelmLinkData_c::SendRegionalSettingsUnits(bool metric)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 263, QByteArray(1, boolCode(metric)));
}

void QuelmLinkData_c::SendRegionalSettingsTimeFormat(bool hour24)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 266, QByteArray(1, boolCode(hour24)));
}

void QuelmLinkData_c::sendPuckBinWarningEnable(bool enable)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 278, zeroAnd(boolCode(enable)));
}

void QuelmLinkData_c::sendEnergySaverEnable(bool enable)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 282, zeroAnd(boolCode(enable)));
}

// The size is converted to its option number, the opposite of what the request handler does. The
// volume goes out in tenths: 236.5 is sent as 2365.
void QuelmLinkData_c::SendRecipeBrewWaterVolume(quint8 recipe, quint8 size, float millilitres)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 286,
         QByteArray() + char(recipe) + char(convertRecipeSizeToOption(size)) + be16(quint16(scaleU(millilitres, 10.0f))));
}

void QuelmLinkData_c::SendRecipeGrindWeight(quint8 recipe, quint8 size, float grams)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 287,
         QByteArray() + char(recipe) + char(convertRecipeSizeToOption(size)) + be16(quint16(scaleU(grams, 10.0f))));
}

void QuelmLinkData_c::SendRecipeBypassWaterVolume(quint8 recipe, quint8 size, float millilitres)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 288,
         QByteArray() + char(recipe) + char(convertRecipeSizeToOption(size)) + be16(quint16(scaleU(millilitres, 10.0f))));
}

// Hundredths of a degree Fahrenheit, truncated; a negative offset as 0.
void QuelmLinkData_c::sendTemperatureCalibration(quint8 subsystem, float offset)
{
    // Rounded to the hundredth: 1.80 held as 1.7999999 still goes as 180.
    send(QuelmLinkComm_c::QL_MSG_DATA, 358, QByteArray(1, char(subsystem)) + be16(quint16(qMin<quint32>(scaleU(offset, 100.0f), 65535u))));
}

// The leading zero byte keeps the three-byte layout of the write. The range of 15 to 120 is not
// applied here.
void QuelmLinkData_c::SendCustomerCareNotificationTimeout(quint16 minutes)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 381, QByteArray(1, '\0') + be16(minutes));
}

void QuelmLinkData_c::sendHopperCalibrationAdc(quint8 hopper, quint16 reading)
{
    // Hoppers 0 to 2 only, the same bound as for requests; any other number sends nothing.
    if (hopper < HOPPERS)
        send(QuelmLinkComm_c::QL_MSG_DATA, 383, QByteArray(1, char(hopper)) + be16(reading));
}

void QuelmLinkData_c::SendRecipeName(quint8 recipe, const QString &language, const QString &name)
{
    qCDebug(quelm::log_mobile_data) << Q_FUNC_INFO << "id" << recipe << "language" << language << "name" << name;
    sendText(424, recipe, language, name, false);
}

void QuelmLinkData_c::sendHopperMonitoringEnable(quint8 hopper, bool enable)
{
    if (hopper < HOPPERS)
        send(QuelmLinkComm_c::QL_MSG_DATA, 452, QByteArray(1, char(hopper)) + boolCode(enable));
}

void QuelmLinkData_c::sendBrewLockoutEnable(bool enable)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 453, zeroAnd(boolCode(enable)));
}

// Also the encoder for the value that slot_RequestForVendingEnable asks for on behalf of remote
// ordering.
void QuelmLinkData_c::sendVendingEnable(bool enable)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 454, zeroAnd(boolCode(enable)));
}

void QuelmLinkData_c::sendGroundsBinFullLevel(quint8 percent)
{
    // A level above 100 is not sent at all, rather than being lowered to 100.
    if (percent <= 100)
        send(QuelmLinkComm_c::QL_MSG_DATA, 456, zeroAnd(char(percent)));
}
