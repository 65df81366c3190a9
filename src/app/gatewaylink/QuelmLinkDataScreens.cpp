// QuelmLinkData_c: the customer-screen and service settings elements (495
// to 811): slogans, message and advertisement boxes, screen-saver texts,
// features, theme and layout, service contact fields, web addresses and
// the machine identifier; and the remote-ordering data send (the fan-out
// slots and their connection to the remote-ordering service).
#include "QuelmLinkData.h"
#include "QuelmLinkWire.h"

#include "QuelmLogging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaMethod>

namespace {
using QuelmLinkWire::be16;
using QuelmLinkWire::boolCode;
using QuelmLinkWire::boolFrom;
using QuelmLinkWire::latin1;
using QuelmLinkWire::u16;
// Turns received elements into Qt signals and packs outgoing values into payloads under the same
// ids. buildScreenTables fills one table for writes and one for requests; a handler checks its
// payload where needed, then emits, and a payload that fails its check is dropped without an
// answer. No request handler here replies by itself: a value goes out when one of the encoders
// further down is called. Remote ordering comes in by a second way, through queued slots that emit
// request signals, with 255 as the selector for everything where one is needed. connectRemoteCntl
// has an effect only if the remote object can already be had.
constexpr quint8 ALL = 255;
constexpr quint8 SERVICE_FIELDS = 5;  // 0 contact name .. 4 install date
constexpr quint8 UI_FEATURES = 10;    // 0 full-size recipe image .. 9 price shown
constexpr quint8 WEB_ADDRESSES = 2;   // 0 remote ordering, 1 training
constexpr quint8 LAYOUT_VALUES = 3;   // spacing, vertical and horizontal margin
constexpr int MACHINE_GUID_BYTES = 36;
// The aspect-ratio answers number the options from 1; 0 is none (255).
char fromOne(quint8 v)
{
    // Option 0 goes out as 1, option 2 as 3, and 255 as 0. Only the encoders of 795, 798 and 799
    // use this; the handlers of those ids pass the received byte on as it came.
    return char(v == ALL ? 0 : v + 1);
}
} // namespace

// The helper lambdas below exist only while this method runs, but the handlers they store stay in
// the tables. Assigning an id again replaces its earlier handler, so each id should be set up in
// one place.
void QuelmLinkData_c::buildScreenTables()
{
    using Plain = void (QuelmLinkData_c::*)();
    using Byte = void (QuelmLinkData_c::*)(quint8);
    using Text = void (QuelmLinkData_c::*)(const QString &);
    // For a request without a selector: any payload is ignored. The signal pointer is captured by
    // value because the stored handler outlives this call, and a reference to the parameter would
    // dangle.
    auto plain = [this](quint16 id, Plain signal) {
        m_RequestHash[id] = [this, signal](quint8, const quint8 *) { (this->*signal)(); };
    };
    // One byte written, passed on as it is.
    auto oneByte = [this](quint16 id, Byte set, Plain req) {
        // The exact length test also keeps data[0] from being read when the payload is empty. The
        // value has no range check here, so the receiver can get anything from 0 to 255.
        m_DataHash[id] = [this, set](quint8 length, const quint8 *data) {
            if (length == 1)
                (this->*set)(data[0]);
        };
        m_RequestHash[id] = [this, req](quint8, const quint8 *) { (this->*req)(); };
    };
    // A text the customer sees, any length (none: empty), as plain text.
    auto customerText = [this](quint16 id, Text set, Plain req, bool emptyDropped) {
        // emptyDropped settles what an empty write means: with false it is passed on as a text of
        // no bytes, with true nothing is emitted and the present text stays.
        m_DataHash[id] = [this, set, emptyDropped](quint8 length, const quint8 *data) {
            if (length > 0 || !emptyDropped)
                (this->*set)(plainText(length, data));
        };
        m_RequestHash[id] = [this, req](quint8, const quint8 *) { (this->*req)(); };
    };
    // [selector] or nothing (255), passed on.
    auto orAll = [this](quint16 id, Byte req) {
        // The length is tested before data[0] is touched, so an empty request becomes 255. Bytes
        // after the first are ignored.
        m_RequestHash[id] = [this, req](quint8 length, const quint8 *data) { (this->*req)(length ? data[0] : ALL); };
    };

    // A selector byte, then a two-byte time, as SendScreensaverTimeout packs them. A selector
    // above 1 is dropped, not taken as true.
    m_DataHash[495] = [this](quint8 length, const quint8 *data) {
        if (length == 3 && data[0] <= 1)
            emit sig_SetScreensaverTimeout(data[0] == 1, u16(data + 1));
    };
    // Looser than the write: one byte is enough, more are ignored, and any non-zero selector
    // counts as true.
    m_RequestHash[495] = [this](quint8 length, const quint8 *data) {
        if (length >= 1)
            emit sig_ReqScreensaverTimeout(data[0] != 0);
    };
    // boolFrom is negative for a byte that is no bool code, so such a write is dropped instead of
    // being read as a disable.
    m_DataHash[496] = [this](quint8 length, const quint8 *data) {
        if (length == 1 && boolFrom(data[0]) >= 0)
            emit sig_SetDispenseEndingSequenceEnable(boolFrom(data[0]) == 1);
    };
    plain(496, &QuelmLinkData_c::sig_ReqDispenseEndingSequenceEnable);
    // The slogan: data[1] up to (not including) data[30], at most 29 characters.
    m_DataHash[497] = [this](quint8 length, const quint8 *data) {
        // The empty check must come before the subtraction below: with length 0 the result would
        // be -1, which as a quint16 asks for 65535 bytes.
        if (length == 0 || data[0] > 1)
            return;
        // Length 12 gives 11 text bytes, length 40 gives 29 with the rest cut off, and length 1
        // gives none. Selector 0 becomes true, the home screen in SendSloganText.
        emit sig_SetSloganText(data[0] == 0, plainText(quint16(qMin<int>(length, 30) - 1), data + 1));
    };
    m_RequestHash[497] = [this](quint8 length, const quint8 *data) {
        if (length == 1)
            emit sig_ReqSloganText(data[0] == 0);
    };
    // The last argument is false, so an empty text reaches the receiver; 713 and 810 do the same.
    customerText(499, &QuelmLinkData_c::sig_SetMessageBoxText, &QuelmLinkData_c::sig_ReqMessageBoxText, false);
    oneByte(500, &QuelmLinkData_c::sig_SetMessageBoxOptions, &QuelmLinkData_c::sig_ReqMessageBoxOptions);
    customerText(713, &QuelmLinkData_c::sig_SetRemoteCustomerName, &QuelmLinkData_c::sig_ReqRemoteCustomerName, false);
    // At least one text byte must follow the field, so an empty text is not written. 255 is
    // refused here because a write addresses a single field.
    m_DataHash[739] = [this](quint8 length, const quint8 *data) {
        if (length >= 2 && data[0] < SERVICE_FIELDS)
            emit sig_SetServiceInfo(data[0], latin1(data + 1, length - 1));
    };
    // Unlike the write, a request may carry 255 in place of a field number.
    m_RequestHash[739] = [this](quint8 length, const quint8 *data) {
        if (length >= 1 && (data[0] < SERVICE_FIELDS || data[0] == ALL))
            emit sig_ReqForServiceInfo(data[0]);
    };
    // The feature is checked: its owner indexes its switches by it.
    m_DataHash[740] = [this](quint8 length, const quint8 *data) {
        // Only the true code switches a feature on and any other byte switches it off, whereas 496
        // drops unknown codes. 255 is refused, so one write changes one feature.
        if (length == 2 && data[0] < UI_FEATURES)
            emit sig_SetUIFeatureEnable(data[0], data[1] == QL_BOOL_TRUE);
    };
    m_RequestHash[740] = [this](quint8 length, const quint8 *data) {
        if (length >= 1 && (data[0] < UI_FEATURES || data[0] == ALL))
            emit sig_ReqForUIFeatureEnable(data[0]);
    };
    // Red, green and blue, in the order sendUIThemeColor packs them. An incomplete colour is
    // dropped whole.
    m_DataHash[741] = [this](quint8 length, const quint8 *data) {
        if (length == 3)
            emit sig_SetUIThemeColor(data[0], data[1], data[2]);
    };
    plain(741, &QuelmLinkData_c::sig_ReqForUIThemeColor);
    oneByte(742, &QuelmLinkData_c::sig_SetUILayoutRows, &QuelmLinkData_c::sig_ReqForUILayoutRows);
    oneByte(743, &QuelmLinkData_c::sig_SetUILayoutColumns, &QuelmLinkData_c::sig_ReqForUILayoutColumns);
    // The true at the end means that an empty write emits nothing, unlike the other customer
    // texts.
    customerText(744, &QuelmLinkData_c::sig_SetScreenSaverTouchToBegin, &QuelmLinkData_c::sig_ReqForScreenSaverTouchToBegin, true);
    // The identifier goes to remote ordering, a GUI-thread service: a
    // queued call, so it runs in its own thread.
    m_DataHash[769] = [](quint8 length, const quint8 *data) {
        // A short identifier is dropped, not padded, and the copy below can rely on 36 bytes being
        // there.
        if (length < MACHINE_GUID_BYTES)
            return;
        // A deep copy is needed: the call below runs later, when the receive buffer behind data
        // may already hold something else.
        const QByteArray guid(reinterpret_cast<const char *>(data), MACHINE_GUID_BYTES);
        // The sequence byte sits at index 36 and exists only from length 37 on; a bare identifier
        // gets 0.
        const quint8 sequence = length > MACHINE_GUID_BYTES ? data[MACHINE_GUID_BYTES] : 0;
        // The application object is the context that decides the thread of the call. Without one
        // there is nowhere to queue it and the identifier is dropped.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [guid, sequence] {
                // Looked up when the call runs, not when the element arrives, so a service set in
                // between still gets the identifier. With none set, nothing happens.
                const auto &seam = remoteServices().setMachineGUID;
                if (seam)
                    seam(guid, sequence);
            }, Qt::QueuedConnection);
    };
    // The subsystem is checked (0 remote ordering, 1 training); the address
    // goes on as bytes, its owner checks the scheme.
    m_DataHash[770] = [this](quint8 length, const quint8 *data) {
        // One address, or both at once (255).
        if (length >= 1 && (data[0] < WEB_ADDRESSES || data[0] == ALL))
            emit sig_SetWebURL(data[0], QByteArray(reinterpret_cast<const char *>(data + 1), length - 1));
    };
    // Only 0 and 255 lead to a signal, and an empty request counts as 255.
    m_RequestHash[770] = [this](quint8 length, const quint8 *data) {
        const quint8 subsystem = length ? data[0] : ALL;
        if (subsystem == 0 || subsystem == ALL)
            emit sig_ReqWebURL(subsystem);
    };
    // Option, two language letters, then the name. Length 3 is the least that holds both letters
    // and gives an empty name; length 10 gives 7 name bytes.
    m_DataHash[795] = [this](quint8 length, const quint8 *data) {
        if (length >= 3)
            emit sig_SetRecipeImageAspectRatioName(data[0], latin1(data + 1, 2), latin1(data + 3, length - 3));
    };
    orAll(795, &QuelmLinkData_c::sig_ReqRecipeImageAspectRatioName);
    m_DataHash[796] = [this](quint8 length, const quint8 *data) {
        if (length != 2)
            return;
        // 255 is spread here, so receivers see one value at a time: [255, 20] emits (0, 20), (1,
        // 20) and (2, 20).
        if (data[0] == ALL) {
            for (quint8 v = 0; v < LAYOUT_VALUES; ++v)
                emit sig_SetRecipeLayoutSpacing(v, data[1]);
        } else {
            emit sig_SetRecipeLayoutSpacing(data[0], data[1]);
        }
    };
    orAll(796, &QuelmLinkData_c::sig_ReqRecipeLayoutSpacing);
    // Only a request is set up for this id; SendRecipeImageDimmension packs the answer.
    orAll(797, &QuelmLinkData_c::sig_ReqRecipeImageDimmension);
    m_DataHash[798] = [this](quint8 length, const quint8 *data) {
        if (length == 2)
            emit sig_SetRecipeImageAspectRatioPercentage(data[0], data[1]);
    };
    orAll(798, &QuelmLinkData_c::sig_ReqRecipeImageAspectRatioPercentage);
    oneByte(799, &QuelmLinkData_c::sig_SetRecipeImageAspectRatioSelection, &QuelmLinkData_c::sig_ReqRecipeImageAspectRatioSelection);
    oneByte(800, &QuelmLinkData_c::sig_SetCupLightingSelection, &QuelmLinkData_c::sig_ReqForCupLightingSelection);
    // The options go on as undecoded bytes, copied so that a receiver does not depend on the
    // receive buffer. An empty write is dropped.
    m_DataHash[801] = [this](quint8 length, const quint8 *data) {
        if (length >= 1)
            emit sig_SetCupLightingOptions(QByteArray(reinterpret_cast<const char *>(data), length));
    };
    plain(801, &QuelmLinkData_c::sig_ReqForCupLightingOptions);
    customerText(810, &QuelmLinkData_c::sig_SetAdvertisementBoxText, &QuelmLinkData_c::sig_ReqAdvertisementBoxText, false);
    oneByte(811, &QuelmLinkData_c::sig_SetAdvertisementBoxOptions, &QuelmLinkData_c::sig_ReqAdvertisementBoxOptions);
}

// ---- the remote-ordering data send

void QuelmLinkData_c::connectRemoteCntl()
{
    // The remote object is fetched through a hook that may be unset or may return null; in both
    // cases nothing is connected and no error is raised.
    const auto &seam = remoteServices().remoteCntl;
    QObject *remote = seam ? seam() : nullptr;
    if (!remote)
        return;
    // Signal of remote ordering -> fan-out slot, by name (queued: the slots
    // run in this thread).
    static const char *const pairs[][2] = {
        {"sig_SendRemoteEnableAll()", "slot_SendRemoteEnableAll()"},
        {"sig_ScreenLockoutEnabledChanged()", "slot_SendRemoteEnableAll()"},
        {"sig_SendRemoteCntlDataReqRecipeCount()", "slot_ReqRecipeCount()"},
        {"sig_SendRemoteCntlDataReqRecipeNameAll()", "slot_ReqRecipeNameAll()"},
        {"sig_SendRemoteCntlDataReqRecipeUserSelectionAvailableAll()", "slot_ReqRecipeUserSelectionAvailableAll()"},
        {"sig_SendRemoteCntlDataReqRecipeUserSelectionAllSizesAvailableAll()", "slot_ReqRecipeUserSelectionAllSizesAvailableAll()"},
        {"sig_SendRemoteCntlDataReqRecipeUserSelectionStatusAll()", "slot_ReqRecipeUserSelectionStatusAll()"},
        {"sig_SendRemoteCntlDataReqRecipePricesAll()", "slot_ReqRecipePricesAll()"},
        {"sig_SendRemoteCntlDataReqSizeLabelsHotAll()", "slot_ReqSizeLabelsHotAll()"},
        {"sig_SendRemoteCntlDataReqSizeLabelsIcedAll()", "slot_ReqSizeLabelsIcedAll()"},
        {"sig_SendRemoteCntlDataReqBoldOptionsAll()", "slot_ReqBoldOptionsAll()"},
        {"sig_SendRemoteCntlDataReqLeaveRoomOptionsAll()", "slot_ReqLeaveRoomOptionsAll()"},
        {"sig_SendRemoteCntlDataReqRecipeIcedAll()", "slot_ReqRecipeIcedAll()"},
        {"sig_SendRemoteCntlDataReqRecipeCategoryAll()", "slot_ReqRecipeCategoryAll()"},
        {"sig_SendRemoteCntlDataRequestForVendingEnable()", "slot_RequestForVendingEnable()"},
        {"sig_SendRemoteCntlDataReqRecipeCaloriesAll()", "slot_ReqRecipeCaloriesAll()"},
        {"sig_SendRemoteCntlDataReqRecipeSizeVolumeLabelAll()", "slot_ReqRecipeSizeVolumeLabelAll()"},
    };
    // The signals are looked up by name at run time, so this code needs no remote-ordering header.
    // The strings in the table must match the declared signatures exactly, since the compiler does
    // not check them.
    const QMetaObject *from = remote->metaObject();
    const QMetaObject *to = metaObject();
    for (const auto &pair : pairs) {
        // A signal the remote object does not have gives -1 and is skipped, and the other pairs
        // are still connected.
        const int signal = from->indexOfSignal(pair[0]);
        if (signal < 0)
            continue;
        // The connections are not unique: a second call for the same object would make each signal
        // run its slot twice. A slot renamed in the class must be renamed in the table too, or its
        // lookup gives -1 and the pair stays unconnected.
        QObject::connect(remote, from->method(signal), this, to->method(to->indexOfSlot(pair[1])), Qt::QueuedConnection);
    }
}

// These slots take no arguments, as the remote signals carry none, and supply the selectors
// themselves. The slots for recipe names and vending enable are defined with the settings
// elements.
void QuelmLinkData_c::slot_ReqRecipeCount() { emit sig_ReqRecipeCount(); }
void QuelmLinkData_c::slot_ReqRecipeUserSelectionAvailableAll() { emit sig_ReqRecipeUserSelectionAvailable(ALL); }
void QuelmLinkData_c::slot_ReqRecipeUserSelectionAllSizesAvailableAll() { emit sig_ReqRecipeUserSelectionAllSizesAvailable(ALL); }
void QuelmLinkData_c::slot_ReqRecipeUserSelectionStatusAll() { emit sig_ReqRecipeUserSelectionStatus(ALL); }
void QuelmLinkData_c::slot_ReqRecipePricesAll() { emit sig_ReqRecipeSizePricing(ALL); }
// Two blanks are passed where slot_ReqRecipeNameAll passes a language code.
void QuelmLinkData_c::slot_ReqSizeLabelsHotAll() { emit sig_ReqSizeLabelsHot(ALL, QStringLiteral("  ")); }
void QuelmLinkData_c::slot_ReqSizeLabelsIcedAll() { emit sig_ReqSizeLabelsIced(ALL, QStringLiteral("  ")); }
void QuelmLinkData_c::slot_ReqBoldOptionsAll() { emit sig_ReqRecipeModifierBoldAvailable(ALL); }
void QuelmLinkData_c::slot_ReqLeaveRoomOptionsAll() { emit sig_ReqRecipeModifierLeaveRoomAvailable(ALL); }
void QuelmLinkData_c::slot_ReqRecipeIcedAll() { emit sig_ReqRecipeIced(ALL); }
void QuelmLinkData_c::slot_ReqRecipeCategoryAll() { emit sig_ReqRecipeCategory(ALL); }
// Two selectors are needed here, and both are 255.
void QuelmLinkData_c::slot_ReqRecipeCaloriesAll() { emit sig_ReqRecipeCalories(ALL, ALL); }
void QuelmLinkData_c::slot_ReqRecipeSizeVolumeLabelAll() { emit sig_ReqRecipeSizeVolumeLabel(ALL, ALL); }

// ---- encoders

namespace {
// A field byte, then the text's local 8-bit bytes.
QByteArray fieldAndText(quint8 field, const QString &text)
{
    // The limit of 254 leaves room for the field byte: 1 + 254 = 255, the largest length a quint8
    // can count.
    return QByteArray(1, char(field)) + QuelmLinkData_c::textBytes(text, 254);
}
} // namespace

void QuelmLinkData_c::SendScreensaverTimeout(bool setup, quint16 timeSec)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 495, QByteArray(1, char(setup ? 1 : 0)) + be16(timeSec));
}

void QuelmLinkData_c::SendDispenseEndingSequenceEnable(bool enabled)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 496, QByteArray(1, boolCode(enabled)));
}

void QuelmLinkData_c::SendSloganText(bool homeScreen, const QString &slogan)
{
    // A slogan that is too long is not sent at all, not shortened; one of exactly SLOGAN_MAX_CHARS
    // still goes.
    if (slogan.size() > SLOGAN_MAX_CHARS)
        return;
    send(QuelmLinkComm_c::QL_MSG_DATA, 497, fieldAndText(homeScreen ? 0 : 1, slogan));
}

void QuelmLinkData_c::SendMessageBoxText(const QString &text)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 499, textBytes(text));
}

void QuelmLinkData_c::SendMessageBoxOptions(quint8 options)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 500, QByteArray(1, char(options)));
}

void QuelmLinkData_c::SendCustomerName(const QString &name)
{
    qCDebug(quelm::log_mobile_data) << Q_FUNC_INFO << "name" << name;
    send(QuelmLinkComm_c::QL_MSG_DATA, 713, textBytes(name));
}

void QuelmLinkData_c::sendServiceInfo(quint8 field, const QString &text)
{
    // The text is sent whole or not at all. The field number is not checked here, so the caller
    // must pass a valid one.
    if (text.size() <= SERVICE_INFO_MAX_CHARS)
        send(QuelmLinkComm_c::QL_MSG_DATA, 739, fieldAndText(field, text));
}

void QuelmLinkData_c::sendUIFeatureEnable(quint8 feature, bool enable)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 740, QByteArray(1, char(feature)) + boolCode(enable));
}

void QuelmLinkData_c::sendUIThemeColor(quint8 red, quint8 green, quint8 blue)
{
    // The empty QByteArray has to stand first: it makes each + append a byte, where char + char
    // alone would add the numbers.
    send(QuelmLinkComm_c::QL_MSG_DATA, 741, QByteArray() + char(red) + char(green) + char(blue));
}

void QuelmLinkData_c::sendUILayoutRows(quint8 rows)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 742, QByteArray(1, char(rows)));
}

void QuelmLinkData_c::sendUILayoutColumns(quint8 columns)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 743, QByteArray(1, char(columns)));
}

void QuelmLinkData_c::sendScreenSaverTouchToBegin(const QString &text)
{
    if (text.size() <= TOUCH_TO_BEGIN_MAX_CHARS)
        send(QuelmLinkComm_c::QL_MSG_DATA, 744, textBytes(text));
}

// An address longer than the frame holds beside its subsystem is not sent.
void QuelmLinkData_c::SendWebURL(quint8 subSystem, const QString &url)
{
    if (url.size() <= WEB_URL_MAX_CHARS)
        send(QuelmLinkComm_c::QL_MSG_DATA, 770, fieldAndText(subSystem, url));
}

void QuelmLinkData_c::SendRecipeImageAspectRatioName(quint8 option, const QString &language, const QString &name)
{
    // fromOne returns a char, which may be signed; the cast back to quint8 restores the byte
    // value, so option 199 becomes 200 and not a negative number.
    sendText(795, quint8(fromOne(option)), language, name, false);
}

void QuelmLinkData_c::SendRecipeLayoutSpacing(quint8 value, quint8 percentage)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 796, QByteArray() + char(value) + char(percentage));
}

void QuelmLinkData_c::SendRecipeImageDimmension(quint8 selector, quint16 width, quint16 height)
{
    // Five bytes: the selector, then width and height with two bytes each. The selector goes out
    // unshifted, unlike those of 795 and 798.
    send(QuelmLinkComm_c::QL_MSG_DATA, 797, QByteArray(1, char(selector)) + be16(width) + be16(height));
}

void QuelmLinkData_c::SendRecipeImageAspectRatioPercentage(quint8 selector, quint8 percentage)
{
    // Only the selector is shifted: selector 1 with 75 percent goes out as the bytes 2 and 75.
    send(QuelmLinkComm_c::QL_MSG_DATA, 798, QByteArray() + fromOne(selector) + char(percentage));
}

void QuelmLinkData_c::SendRecipeImageAspectRatioSelection(quint8 selection)
{
    // A selection of 255 goes out as 0 and the first option as 1.
    send(QuelmLinkComm_c::QL_MSG_DATA, 799, QByteArray(1, fromOne(selection)));
}

void QuelmLinkData_c::sendCupLightingSelection(quint8 selection)
{
    // The selection is sent as it is, without the shift that 799 uses.
    send(QuelmLinkComm_c::QL_MSG_DATA, 800, QByteArray(1, char(selection)));
}

void QuelmLinkData_c::sendCupLightingOptions(const QString &options)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 801, textBytes(options));
}

void QuelmLinkData_c::SendAdvertisementBoxText(const QString &text)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 810, textBytes(text));
}

// The byte goes out unchecked, and the handler of 811 takes it back just as it is.
void QuelmLinkData_c::SendAdvertisementBoxOptions(quint8 options)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 811, QByteArray(1, char(options)));
}
