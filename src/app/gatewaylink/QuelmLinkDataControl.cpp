// QuelmLinkData_c: the control commands (7500 to 7553) with the remote
// control level, the events (8000 to 8008) and the asset elements (8100 to
// 8128), their receive handlers and their encoders.
#include "QuelmLinkData.h"
#include "QuelmLinkWire.h"

#include "ErrorLog.h"
#include "IdentityText.h"
#include "Model.h"

#include <QDebug>
#include <QRegularExpression>
#include <QTextCodec>

namespace {

// A text the gateway sends: every non-zero byte a Latin-1 character.
QString gatewayText(quint8 length, const quint8 *data)
{
    // A zero byte is skipped, not taken as the end: the bytes 41 00 42 (hex) give "AB".
    // ProcessSetOfMachineSerialNumber() differs here, as it stops at the first zero.
    QString text;
    for (int i = 0; i < length; ++i)
        if (data[i])
            text.append(QChar(ushort(data[i])));
    return text;
}

using QuelmLinkWire::u16;

// The cloud's reset kinds 1 to 15 by their log names.
const char *const kResetNames[] = {"CONTROL_SUB_SYS_RESET_REBOOT_ALL",
                                   "CONTROL_SUB_SYS_RESET_REBOOT_DISPLAY",
                                   "CONTROL_SUB_SYS_RESET_REBOOT_IO",
                                   "CONTROL_SUB_SYS_RESET_NVM",
                                   "CONTROL_SUB_SYS_RESET_DB",
                                   "CONTROL_SUB_SYS_RESET_STAT_DB",
                                   "CONTROL_SUB_SYS_RESET_QL_DB",
                                   "CONTROL_SUB_SYS_RESET_REBOOT_GATEWAY",
                                   "CONTROL_SUB_SYS_RESET_CLEAN_DB",
                                   "CONTROL_SUB_SYS_RESET_PM",
                                   "CONTROL_SUB_SYS_RESET_FILTER",
                                   "CONTROL_SUB_SYS_RESET_DAYPART_COUNTS_7_DAYS",
                                   "CONTROL_SUB_SYS_RESET_DAYPART_COUNTS_30_DAYS",
                                   "CONTROL_SUB_SYS_RESET_DAYPART_COUNTS_60_DAYS",
                                   "CONTROL_SUB_SYS_RESET_DAYPART_COUNTS_90_DAYS"};

} // namespace

// Kind 1 is the first table entry, so kind 4 reads index 3, CONTROL_SUB_SYS_RESET_NVM. Kind 0 and
// kinds above 15 give a null string; ProcessControlReset() accepts kind 0 as well and words that
// one itself. The bound of 15 must move together with the length of the table.
QString QuelmLinkData_c::resetKindName(quint8 kind)
{
    if (kind < 1 || kind > 15)
        return QString();
    return QString::fromLatin1(kResetNames[kind - 1]);
}

// A cloud text as the screens show it: no control characters and nothing
// a text item could take for markup.
QString QuelmLinkData_c::plainText(quint16 length, const quint8 *data)
{
    QString text;
    for (int i = 0; i < length; ++i) {
        const QChar c = QChar(ushort(data[i]));
        // Other_Control covers 0x00 to 0x1F and 0x7F to 0x9F, so line breaks and tabs go too.
        // Dropped characters leave no gap: "A<b>&" becomes "Ab", and the result can be shorter
        // than length.
        if (c.category() == QChar::Other_Control || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&'))
            continue;
        text.append(c);
    }
    return text;
}

QuelmLinkData_c::struct_RemoteServices &QuelmLinkData_c::remoteServices()
{
    // A function-local static is built on the first call, so other static initialisers may use it
    // whatever the order in which the source files are initialised.
    static struct_RemoteServices services;
    return services;
}
// Listed in the wiring inventory from the start.
static QuelmLinkData_c::struct_RemoteServices &g_remoteAtLoad = QuelmLinkData_c::remoteServices();

quint8 QuelmLinkData_c::remote(enum_RemoteQuery query, quint16 a, quint8 b, quint8 c)
{
    // With no service installed the answers are the refusing ones: a file transfer start gets 2,
    // which ProcessFileTransferCommand() reports as busy, and every other query gets 0, which
    // keeps control level 4 from being granted and lets no drink size count as available.
    const auto &call = remoteServices().call;
    if (call)
        return call(query, a, b, c);
    return query == REMOTE_START_FILE_TRANSFER ? 2 : 0;
}

QByteArray QuelmLinkData_c::textBytes(const QString &text, int room, bool utf8)
{
    // Cut at a character, never inside one (nor inside a surrogate pair).
    const int maxBytes = qBound(0, room, 255);
    QTextCodec *codec = utf8 ? QTextCodec::codecForName("UTF-8") : QTextCodec::codecForLocale();
    QByteArray encoded = codec->fromUnicode(text);
    int chars = text.size();
    // Characters can take more than one byte, so the text is shortened one character at a time and
    // encoded again until it fits. In UTF-8 with room for 4, "abcé" takes 5 bytes and is cut to
    // "abc", 3 bytes.
    while (encoded.size() > maxBytes && chars > 0) {
        --chars;
        // The character at index chars is the first one cut off. If it is a low surrogate, its
        // high half would be the last one kept, so that one is cut as well.
        if (chars > 0 && text.at(chars).isLowSurrogate())
            --chars;
        encoded = codec->fromUnicode(text.left(chars));
    }
    return encoded;
}

// Fills the handler tables, keyed by element id: control commands, requests, written data and
// gateway assets. An id may stand in more than one table with a different meaning in each, but a
// second entry for the same id in one table replaces the first.
void QuelmLinkData_c::buildControlTables()
{
    // The inner lambda copies the member pointer, so the table entries stay valid after this
    // helper goes out of scope. They do hold this, so they must not outlive the object.
    auto ctl = [this](quint16 id, void (QuelmLinkData_c::*handler)(quint8, const quint8 *)) {
        m_ControlHash[id] = [this, handler](quint8 length, const quint8 *data) { (this->*handler)(length, data); };
    };
    ctl(ID_CONTROL_ENABLE, &QuelmLinkData_c::ProcessControlEnable);
    // Control enable is a command, so a request for it is taken here and does nothing.
    m_RequestHash[ID_CONTROL_ENABLE] = [](quint8, const quint8 *) {};
    // Stop is accepted at every control level and with any payload, unlike the other commands that
    // act on a dispense.
    m_ControlHash[ID_CONTROL_STOP] = [this](quint8, const quint8 *) {
        qDebug() << "QuelmLinkData_c::ProcessControlStopCmd";
        accept(ID_CONTROL_STOP);
        emit sig_ProcessControlStopCmd();
    };
    ctl(ID_CONTROL_RESET, &QuelmLinkData_c::ProcessControlReset);
    // Enable and disable share one handler. The element id is passed along so that the
    // acknowledgement names the command that came in and the right signal is chosen.
    m_ControlHash[ID_CONTROL_DEBUG_FEATURE_ENABLE] = [this](quint8 length, const quint8 *data) {
        ProcessControlDebugFeature(ID_CONTROL_DEBUG_FEATURE_ENABLE, length, data);
    };
    m_ControlHash[ID_CONTROL_DEBUG_FEATURE_DISABLE] = [this](quint8 length, const quint8 *data) {
        ProcessControlDebugFeature(ID_CONTROL_DEBUG_FEATURE_DISABLE, length, data);
    };
    ctl(ID_CONTROL_START, &QuelmLinkData_c::ProcessControlStartCmd);
    ctl(ID_CONTROL_DRINK_ID, &QuelmLinkData_c::ProcessControlDrinkIdCmd);
    ctl(ID_CONTROL_DRINK_SIZE, &QuelmLinkData_c::ProcessControlDrinkSizeCmd);
    ctl(ID_CONTROL_DRINK_ORDER, &QuelmLinkData_c::ProcessControlDrinkOrderCmd);
    ctl(ID_CONTROL_FILE_TRANSFER, &QuelmLinkData_c::ProcessFileTransferCommand);

    // Events asked for.
    m_RequestHash[ID_ALARM_CUR_STATUS] = [this](quint8, const quint8 *) { emit sig_ReqAlarmStatus(); };

    // Assets asked for by the cloud.
    auto req = [this](quint16 id, void (QuelmLinkData_c::*signal)()) {
        m_RequestHash[id] = [this, signal](quint8, const quint8 *) { (this->*signal)(); };
    };
    req(ID_MACHINE_VERSION, &QuelmLinkData_c::sig_ReqMachineVersion);
    req(ID_MACHINE_SERIAL_NUMBER, &QuelmLinkData_c::sig_ReqMachineSerialNumber);
    req(ID_MACHINE_PRODUCT_ID, &QuelmLinkData_c::sig_ReqMachineProductID);
    req(ID_MACHINE_MODEL_ID, &QuelmLinkData_c::sig_ReqMachineModelID);
    req(ID_MACHINE_BOOT_VERSION, &QuelmLinkData_c::sig_ReqForMachineBootVersion);
    // The serial number works both ways: the request entry above asks for it to be sent, this one
    // lets the cloud write it.
    m_DataHash[ID_MACHINE_SERIAL_NUMBER] = [this](quint8 length, const quint8 *data) { ProcessSetOfMachineSerialNumber(length, data); };
    m_RequestHash[ID_SYSTEM_VERSION] = [this](quint8 length, const quint8 *data) {
        // An empty request names no component.
        if (length == 0 || data[0] > Version_c::OP_SYS_ID_RFS)
            return;
        emit sig_ReqForOperatingSystemVersion(Version_c::enum_OperatingSystemVersionIds(data[0]));
    };
    m_RequestHash[ID_HARDWARE_REV] = [this](quint8 length, const quint8 *data) {
        // An empty request or 255 asks for every board, with one signal for each id from
        // HARDWARE_ID_FIRST up to, but not including, HARDWARE_ID_MAX. Any other value from
        // HARDWARE_ID_MAX up is ignored without an answer.
        if (length == 0 || data[0] == 255) {
            for (int b = Version_c::HARDWARE_ID_FIRST; b < Version_c::HARDWARE_ID_MAX; ++b)
                emit sig_ReqForHardwareRevisions(Version_c::enum_HardwareRevisionIds(b));
        } else if (data[0] < Version_c::HARDWARE_ID_MAX) {
            emit sig_ReqForHardwareRevisions(Version_c::enum_HardwareRevisionIds(data[0]));
        }
    };

    // The gateway's assets: identity texts that pass the one check of
    // identity texts (noise is logged and dropped).
    auto text = [this](quint16 id, const char *what, void (QuelmLinkData_c::*signal)(const QString &)) {
        // The entry keeps the bare pointer what, so it must point to a text that lives as long as
        // the table, as the string literals below do.
        m_AssetHash[id] = [this, what, signal](quint8 length, const quint8 *data) {
            QString value = gatewayText(length, data);
            if (IdentityText_c::accept(what, value))
                (this->*signal)(value);
        };
    };
    text(8100, "gateway version (8100)", &QuelmLinkData_c::sig_RxLoggerVersion);
    text(8102, "gateway serial number (8102)", &QuelmLinkData_c::sig_RxLoggerSerialNumber);
    text(8126, "gateway Ethernet address (8126)", &QuelmLinkData_c::sig_RxLoggerMACAddressEthernet);
    text(8127, "gateway Wi-Fi address (8127)", &QuelmLinkData_c::sig_RxLoggerMACAddressWifi);
    text(8128, "gateway cellular address (8128)", &QuelmLinkData_c::sig_RxLoggerMACAddressCellular);
    // The ids are single bytes; a payload of any other length is dropped without a signal.
    m_AssetHash[8107] = [this](quint8 length, const quint8 *data) {
        if (length == 1)
            emit sig_RxLoggerProductID(data[0]);
    };
    m_AssetHash[8108] = [this](quint8 length, const quint8 *data) {
        if (length == 1)
            emit sig_RxLoggerModelID(data[0]);
    };
}

// ---- control level

void QuelmLinkData_c::setLevel(quint8 level)
{
    // The exchange stores the new level and returns the old one in a single step, so the signal
    // goes out only on a real change: setting 4 while at 4 emits nothing, and two callers setting
    // the same level at once cause one signal.
    if (m_ControlLevel.exchange(level) != level)
        emit sig_ProcessControlEnable(level);
}

// Sets the level without a cloud command, so nothing is acknowledged. Level 4 is taken only while
// the machine is ready for remote control; otherwise the present level stays. Every other value, 1
// to 3 included, ends in level 0.
void QuelmLinkData_c::controlLevelSet(quint8 level)
{
    qDebug() << "QUELMLinkData_c::controlLevelSet" << level;
    if (level == 4) {
        if (m_RemoteControlMachineReady && m_ControlLevel != 4)
            setLevel(4);
        return;
    }
    setLevel(0);
}

// Always a refusal, with the reason given; accept() is the positive counterpart. A handler path
// should send just one of the two for a command.
void QuelmLinkData_c::acknowledge(quint16 elementId, quint8 reason)
{
    SendControlAcknowledge(elementId, false, reason);
}

void QuelmLinkData_c::accept(quint16 elementId)
{
    SendControlAcknowledge(elementId, true, CONTROL_ACK_OK);
}

// ---- control handlers

void QuelmLinkData_c::ProcessControlEnable(quint8 length, const quint8 *data)
{
    qDebug() << "QuelmLinkData_c::ProcessControlEnable" << length << (length ? data[0] : 0);
    // The length is tested first, so data[0] is not read from an empty frame. A malformed enable
    // also takes control away by falling back to level 0.
    if (length != 1 || data[0] > 4) {
        acknowledge(ID_CONTROL_ENABLE, CONTROL_ACK_INVALID);
        setLevel(0);
        return;
    }
    const quint8 level = data[0];
    if (level < 4) {
        accept(ID_CONTROL_ENABLE);
        setLevel(level);
        return;
    }
    // Level 4 needs both the machine's own readiness and the remote service's consent. If either
    // is missing the command is refused but the present level stays: a cloud at level 2 that asks
    // for 4 in vain remains at 2.
    if (m_RemoteControlMachineReady && remote(REMOTE_ENABLED)) {
        accept(ID_CONTROL_ENABLE);
        setLevel(4);
    } else {
        acknowledge(ID_CONTROL_ENABLE, CONTROL_ACK_NOT_READY);
    }
}

void QuelmLinkData_c::ProcessControlReset(quint8 length, const quint8 *data)
{
    qDebug() << "QuelmLinkData_c::ProcessControlReset" << length << (length ? data[0] : 0);
    // Any level from 1 up may reset. The level is tested before the payload, so at level 0 even a
    // malformed frame is answered with the level reason.
    if (m_ControlLevel == 0) {
        acknowledge(ID_CONTROL_RESET, CONTROL_ACK_LEVEL);
        return;
    }
    if (length != 1 || data[0] > 15) {
        acknowledge(ID_CONTROL_RESET, CONTROL_ACK_INVALID);
        return;
    }
    accept(ID_CONTROL_RESET);
    // A reset reaches far: every accepted one is kept in the error log.
    const QString kind = data[0] == 0 ? QStringLiteral("remote order reset") : resetKindName(data[0]);
    // Written before either signal is emitted, so the record does not depend on what the reset
    // sets off.
    ErrorLog_c::write(QStringLiteral("QuelmLinkData_c::ProcessControlReset() remote reset code %1 %2 at control level %3")
                          .arg(data[0])
                          .arg(kind)
                          .arg(m_ControlLevel.load()),
                      ErrorLog_c::EVENT_SEVERITY_INFO);
    // Kind 0 has a signal of its own without an argument; kinds 1 to 15 share one that carries the
    // kind.
    if (data[0] == 0)
        emit sig_ProcessControlReset();
    else
        emit sig_ControlReset(data[0]);
}

void QuelmLinkData_c::ProcessControlDebugFeature(quint16 elementId, quint8 length, const quint8 *data)
{
    // Debug features need level 2 or higher, one step more than a reset. The feature number itself
    // is not checked here but handed on as received.
    if (m_ControlLevel < 2) {
        acknowledge(elementId, CONTROL_ACK_LEVEL);
        return;
    }
    if (length != 1) {
        acknowledge(elementId, CONTROL_ACK_INVALID);
        return;
    }
    accept(elementId);
    if (elementId == ID_CONTROL_DEBUG_FEATURE_ENABLE)
        emit sig_ControlDebugFeatureEnable(data[0]);
    else
        emit sig_ControlDebugFeatureDisable(data[0]);
}

// Payload: two bytes of dispense id, then optionally two bytes of sequence number. With 2 or 3
// bytes there is no sequence, and a third byte is ignored. The id and the sequence are signalled
// before the readiness check, so receivers get them for a refused start too.
void QuelmLinkData_c::ProcessControlStartCmd(quint8 length, const quint8 *data)
{
    qDebug() << "QuelmLinkData_c::ProcessControlStartCmd" << length << data[0] << data[1];
    if (m_ControlLevel != 4) {
        acknowledge(ID_CONTROL_START, CONTROL_ACK_LEVEL);
        return;
    }
    if (length < 2) {
        acknowledge(ID_CONTROL_START, CONTROL_ACK_INVALID);
        return;
    }
    const quint16 dispenseId = u16(data);
    emit sig_setRxDispenseId(dispenseId);
    if (length < 4) {
        // NO_SEQUENCE is signalled explicitly, so that the sequence of an earlier start is not
        // taken for this one's.
        emit sig_setRxDispenseSeq(NO_SEQUENCE);
        if (!m_RemoteControlMachineReadyForStart) {
            acknowledge(ID_CONTROL_START, CONTROL_ACK_NOT_READY);
            return;
        }
    } else {
        const quint16 seq = u16(data + 2);
        // A dispense id the service does not confirm is reported as an event but does not stop the
        // start; only readiness decides below. The event number is a base plus the sequence, which
        // tells the cloud which order is meant.
        if (!remote(REMOTE_DISPENSE_ID_VALID, dispenseId))
            SendSystemAPIEvent(quint16(SYSTEM_API_WRONG_DISPENSE_ID_BASE + seq));
        emit sig_setRxDispenseSeq(seq);
        if (!m_RemoteControlMachineReadyForStart) {
            acknowledge(ID_CONTROL_START, CONTROL_ACK_NOT_READY);
            if (seq != NO_SEQUENCE)
                SendSystemAPIEvent(quint16(SYSTEM_API_REFUSED_BASE + seq));
            return;
        }
    }
    accept(ID_CONTROL_START);
    emit sig_ProcessControlStartCmd(dispenseId);
}

void QuelmLinkData_c::ProcessControlDrinkIdCmd(quint8 length, const quint8 *data)
{
    qDebug() << "QuelmLinkData_c::ProcessControlDrinkIdCmd" << length;
    if (m_ControlLevel != 4) {
        acknowledge(ID_CONTROL_DRINK_ID, CONTROL_ACK_LEVEL);
        return;
    }
    // The drink comes in two bytes of which the first must be 0, so the second alone is the drink
    // number.
    if (length != 2 || data[0] != 0) {
        acknowledge(ID_CONTROL_DRINK_ID, CONTROL_ACK_INVALID);
        return;
    }
    // Drink numbers count from 0: with a recipeIdCount of 10, 9 is the last one accepted.
    if (data[1] >= linkState().recipeIdCount) {
        acknowledge(ID_CONTROL_DRINK_ID, CONTROL_ACK_NOT_AVAILABLE);
        return;
    }
    accept(ID_CONTROL_DRINK_ID);
    emit sig_ProcessControlDrinkIdCmd(data[1]);
}

void QuelmLinkData_c::ProcessControlDrinkSizeCmd(quint8 length, const quint8 *data)
{
    qDebug() << "QuelmLinkData_c::ProcessControlDrinkSizeCmd" << length;
    if (m_ControlLevel != 4) {
        acknowledge(ID_CONTROL_DRINK_SIZE, CONTROL_ACK_LEVEL);
        return;
    }
    if (length != 2 || data[0] != 0) {
        acknowledge(ID_CONTROL_DRINK_SIZE, CONTROL_ACK_INVALID);
        return;
    }
    // The low three bits are the size, 0x20 is paid, 0x40 leave room and 0x80 bold; 0x08 and 0x10
    // are ignored. For example 0xA2 is size 2, paid and bold, without room. Sizes 5 to 7 fit in
    // the bits but are refused.
    const quint8 options = data[1];
    const quint8 size = options & 7;
    if (size > 4) {
        acknowledge(ID_CONTROL_DRINK_SIZE, CONTROL_ACK_NOT_AVAILABLE);
        return;
    }
    accept(ID_CONTROL_DRINK_SIZE);
    emit sig_SetOrderPaid(options & 0x20);
    emit sig_ProcessControlDrinkSizeCmd(size);
    emit sig_setBoldEnabled(options & 0x80);
    emit sig_setLeaveRoomEnabled(options & 0x40);
}

// A whole order in one frame: byte 0 is zero, byte 1 the drink, byte 2 the options as in
// ProcessControlDrinkSizeCmd(), bytes 3 and 4 the dispense id, bytes 5 and 6 the sequence, and the
// rest the customer name. Three bytes are enough; the later fields are optional in this order.
void QuelmLinkData_c::ProcessControlDrinkOrderCmd(quint8 length, const quint8 *data)
{
    qDebug() << "QuelmLinkData_c::ProcessControlDrinkOrderCmd" << length;
    if (m_ControlLevel != 4) {
        acknowledge(ID_CONTROL_DRINK_ORDER, CONTROL_ACK_LEVEL);
        return;
    }
    // A 4-byte order carries half a dispense id: refused like any other
    // malformed frame.
    if (length < 3 || length == 4 || data[0] != 0) {
        acknowledge(ID_CONTROL_DRINK_ORDER, CONTROL_ACK_INVALID);
        return;
    }
    const quint8 drink = data[1];
    const quint8 options = data[2];
    const quint8 size = options & 7;
    // A missing id becomes 0 and a missing sequence NO_SEQUENCE. A 6-byte order therefore has an
    // id but no sequence, and its last byte is ignored.
    const quint16 dispenseId = length >= 5 ? u16(data + 3) : 0;
    const quint16 seq = length >= 7 ? u16(data + 5) : NO_SEQUENCE;
    // The id is checked only when a sequence came with it, since the event number is built from
    // the sequence. As with the start command, an unknown id is reported and the order goes on.
    if (length >= 7 && !remote(REMOTE_DISPENSE_ID_VALID, dispenseId))
        SendSystemAPIEvent(quint16(SYSTEM_API_WRONG_DISPENSE_ID_BASE + seq));
    // The tests run from left to right, so the service is asked about a drink and size only when
    // both are in range.
    const bool valid = drink < linkState().recipeCount && size <= 4 && remote(REMOTE_DRINK_SIZE_AVAILABLE, drink, size);
    if (!valid) {
        acknowledge(ID_CONTROL_DRINK_ORDER, CONTROL_ACK_NOT_AVAILABLE);
        if (seq != NO_SEQUENCE)
            SendSystemAPIEvent(quint16(SYSTEM_API_REFUSED_BASE + seq));
        return;
    }
    accept(ID_CONTROL_DRINK_ORDER);
    // The name starts at byte 7, so a 10-byte order has a name of three bytes. It passes through
    // plainText() because it comes from outside and is meant for the screens. Orders of 7 bytes or
    // fewer emit no name signal.
    if (length >= 8)
        emit sig_SetRemoteCustomerName(QuelmLinkData_c::plainText(quint8(length - 7), data + 7));
    emit sig_SetOrderPaid(options & 0x20);
    emit sig_ProcessControlDrinkIdCmd(drink);
    emit sig_ProcessControlDrinkSizeCmd(size);
    emit sig_setBoldEnabled(options & 0x80);
    emit sig_setLeaveRoomEnabled(options & 0x40);
    emit sig_setRxDispenseId(dispenseId);
    emit sig_setRxDispenseSeq(seq);
    // The start comes last, so that drink, size, options, id and sequence have all been signalled
    // before it.
    emit sig_ProcessControlStartCmd(dispenseId);
}

void QuelmLinkData_c::ProcessFileTransferCommand(quint8 length, const quint8 *data)
{
    // Frames of any other length are dropped without a result, since even the session byte may be
    // missing.
    if (length != 2 && length != 3)
        return;
    const quint8 session = data[0];
    const quint8 type = data[1];
    quint8 result = FILE_TRANSFER_CMD_ACK;
    if (type == FILE_TRANSFER_TYPE_ABORT) {
        // Abort and acknowledge are always answered with FILE_TRANSFER_CMD_ACK; what the service
        // returns for them is not looked at.
        remote(REMOTE_ABORT_TRANSFER);
    } else if (type == FILE_TRANSFER_TYPE_ACK) {
        remote(REMOTE_ACKNOWLEDGE_TRANSFER, session);
    } else {
        // The optional third byte is passed as 0 when absent. The service's answer 1 means started
        // and 2 busy; every other value is reported as invalid.
        const quint8 started = remote(REMOTE_START_FILE_TRANSFER, session, type, length == 3 ? data[2] : 0);
        result = started == 1 ? FILE_TRANSFER_CMD_ACK : started == 2 ? FILE_TRANSFER_CMD_NACK_BUSY : FILE_TRANSFER_CMD_NACK_INVALID;
    }
    sendFileTransCmdResult(session, result);
}

// ---- the machine identity written by the cloud

void QuelmLinkData_c::ProcessSetOfMachineSerialNumber(quint8 length, const quint8 *data)
{
    QString text;
    // Reading stops at the first zero byte, so a number padded with zeros is read without its
    // padding.
    for (int i = 0; i < length && data[i]; ++i)
        text.append(QChar(ushort(data[i])));
    // Accepted: a known header and the digits, or the digits alone.
    static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]+$"));
    const bool plain = digitsOnly.match(text).hasMatch();
    // Without a header the whole text is the number; otherwise the first four characters are the
    // header and the rest is the number. PRODUCT_HEADER_MAX stands for no header, or for one that
    // is not known.
    const QString header = plain ? QString() : text.left(4);
    const QString number = plain ? text : text.mid(4);
    const Model_c::enum_ProductHeader headerId = plain ? Model_c::PRODUCT_HEADER_MAX : Model_c::productSNHeaderIdFromString(header);
    // The number must have exactly MODEL_SN_DIGITS digits in both forms. An unknown header is
    // refused only if the text was not all digits, because the plain form has PRODUCT_HEADER_MAX
    // by design.
    if (number.size() != Model_c::MODEL_SN_DIGITS || !digitsOnly.match(number).hasMatch()
        || (!plain && headerId == Model_c::PRODUCT_HEADER_MAX)) {
        ErrorLog_c::write(QStringLiteral("QuelmLinkData_c::ProcessSetOfMachineSerialNumber() refused serial number \"%1\"")
                              .arg(QuelmLinkData_c::plainText(quint8(qMin(text.size(), 64)), data)),
                          ErrorLog_c::EVENT_SEVERITY_WARNING);
        return;
    }
    // The identity is written in its own thread; the assets go again after.
    const uint value = number.toUInt();
    // The call is queued to the thread Model lives in, and data may be gone by then, so only the
    // parsed header and value are captured, by copy. The old number is read inside the call, right
    // before the change, so that the logged pair belongs together.
    QMetaObject::invokeMethod(&Model, [this, headerId, value] {
        const QString before = Model.serialNumberStringGet();
        // A number sent without a header leaves the stored product header as it is.
        if (headerId != Model_c::PRODUCT_HEADER_MAX)
            Model.productHeaderSet(headerId);
        Model.serialNumberSet(value);
        ErrorLog_c::write(QStringLiteral("QuelmLinkData_c::ProcessSetOfMachineSerialNumber() serial number %1 -> %2")
                              .arg(before, Model.serialNumberStringGet()),
                          ErrorLog_c::EVENT_SEVERITY_INFO);
        request(ID_GROUP_ASSET, 0, nullptr);
    }, Qt::QueuedConnection);
}

// ---- encoders

void QuelmLinkData_c::sendControlResetCommand(quint8 code)
{
    send(QuelmLinkComm_c::QL_MSG_CONTROL, ID_CONTROL_RESET, QByteArray(1, char(code)));
}

void QuelmLinkData_c::sendFileTransCmdResult(quint8 session, quint8 result)
{
    // Starting from an empty QByteArray makes each + append a byte; char + char alone would add
    // the two as integers.
    send(QuelmLinkComm_c::QL_MSG_CONTROL, ID_CONTROL_FILE_TRANSFER, QByteArray() + char(session) + char(result));
}

void QuelmLinkData_c::sendGatewayMSDEnable(bool enable)
{
    qDebug().noquote() << QStringLiteral("sendGatewayMSDEnable - ") + (enable ? "true" : "false");
    send(QuelmLinkComm_c::QL_MSG_CONTROL, ID_MASS_STORAGE_DEVICE, QByteArray() + char(0) + char(enable ? QL_BOOL_TRUE : QL_BOOL_FALSE));
}

using QuelmLinkWire::be16;

void QuelmLinkData_c::SendAlarmEvent(quint16 number)
{
    // The event encoders differ only in the element id; each sends its number as two bytes made by
    // be16().
    send(QuelmLinkComm_c::QL_MSG_EVENT, ID_ALARM_EVENT, be16(number));
}

void QuelmLinkData_c::SendAlarmCleared(quint16 number)
{
    send(QuelmLinkComm_c::QL_MSG_EVENT, ID_ALARM_CLEARED, be16(number));
}

void QuelmLinkData_c::SendMachineEvent(quint16 number)
{
    send(QuelmLinkComm_c::QL_MSG_EVENT, ID_MACHINE_EVENT, be16(number));
}

void QuelmLinkData_c::SendAlarmStatus(bool active)
{
    // The answer to a request for the current alarm status, hence a data message and not an event
    // like the alarm messages above.
    send(QuelmLinkComm_c::QL_MSG_DATA, ID_ALARM_CUR_STATUS, QByteArray(1, char(active ? QL_BOOL_TRUE : QL_BOOL_FALSE)));
}

void QuelmLinkData_c::SendCustomerCareEvent(quint16 number)
{
    send(QuelmLinkComm_c::QL_MSG_EVENT, ID_CUSTOMER_CARE_EVENT, be16(number));
}

void QuelmLinkData_c::SendSystemAPIEvent(quint16 number)
{
    send(QuelmLinkComm_c::QL_MSG_EVENT, ID_SYSTEM_API_EVENT, be16(number));
}

void QuelmLinkData_c::SendMachineVersion(const QString &display, const QString &io, const QString &hvio)
{
    // All three versions share one text. If it is too long, textBytes() cuts from the end, so the
    // HV I/O version is lost first.
    const QString text = QStringLiteral("Display: ") + display + QStringLiteral(", I/O: ") + io + QStringLiteral(", HV I/O: ") + hvio;
    qDebug().noquote() << "QuelmLinkData_c::SendMachineVersion " + text;
    send(QuelmLinkComm_c::QL_MSG_ASSET_DATA, ID_MACHINE_VERSION, textBytes(text));
}

void QuelmLinkData_c::SendMachineSerialNumber(const QString &text)
{
    send(QuelmLinkComm_c::QL_MSG_ASSET_DATA, ID_MACHINE_SERIAL_NUMBER, textBytes(text));
}

void QuelmLinkData_c::SendMachineProductID(enum_QuelmLinkProdIds id)
{
    send(QuelmLinkComm_c::QL_MSG_ASSET_DATA, ID_MACHINE_PRODUCT_ID, QByteArray(1, char(id)));
}

void QuelmLinkData_c::SendMachineModelID(enum_QuelmLinkModelIds id)
{
    send(QuelmLinkComm_c::QL_MSG_ASSET_DATA, ID_MACHINE_MODEL_ID, QByteArray(1, char(id)));
}

void QuelmLinkData_c::sendMachineBootVersion(const QString &text)
{
    send(QuelmLinkComm_c::QL_MSG_ASSET_DATA, ID_MACHINE_BOOT_VERSION, textBytes(text));
}

void QuelmLinkData_c::sendOperatingSystemVersion(Version_c::enum_OperatingSystemVersionIds id, const QString &text)
{
    // The component id takes one byte, so the text gets 254 and the payload stays within 255. The
    // id comes first, as in the request, to tell the cloud which component the text belongs to.
    send(QuelmLinkComm_c::QL_MSG_ASSET_DATA, ID_SYSTEM_VERSION, QByteArray(1, char(id)) + textBytes(text, 254));
}

void QuelmLinkData_c::sendHardwareRevision(Version_c::enum_HardwareRevisionIds id, quint8 revision)
{
    // Carries a single board; a request for all boards emits one signal per board, and the id byte
    // tells the answers apart.
    send(QuelmLinkComm_c::QL_MSG_ASSET_DATA, ID_HARDWARE_REV, QByteArray() + char(id) + char(revision));
}
