// QuelmLinkData_c: the recipe and product elements (461 to 538, 765 to
// 809): the request and write handlers, which check a frame and emit the
// signal the link application answers, the size conversions and the
// encoders of the answers.
#include "QuelmLinkData.h"
#include "QuelmLinkWire.h"

#include "ProductController.h"
#include "QuelmLogging.h"
#include "RecipeController.h"

#include <QDebug>

#include <cmath>

namespace {
using QuelmLinkWire::be16;
using QuelmLinkWire::be32;
using QuelmLinkWire::boolCode;
using QuelmLinkWire::latin1;
using QuelmLinkWire::u16;
// Milliseconds as the link's 10 ms units, rounded half up.
quint16 tenMs(quint32 ms)
{
    // 14 ms gives 1 and 15 ms gives 2. The result has to fit 16 bits, so the time must not exceed
    // 655354 ms, about 655 seconds.
    return quint16((ms + 5) / 10);
}
constexpr quint8 ALL = 255;
// Both the number of sizes and the answer for "no such size", since the valid indexes are 0 to 4.
constexpr quint8 MAX_SIZE = 5;
// Hoppers are numbered 0 to 2, in writes, requests and answers alike.
constexpr quint8 HOPPERS = 3;
constexpr quint8 SIZE_LABELS = 5;
} // namespace

quint8 QuelmLinkData_c::convertOptionToRecipeSize(quint8 option)
{
    // The size sits in the top three bits of the option byte and the mask discards the other five:
    // 0x47 becomes 0x40 and gives size 1.
    switch (option & 0xE0) {
    case 0x20: return 0;
    case 0x40: return 1;
    case 0x60: return 2;
    case 0x80: return 3;
    case 0xA0: return 4;
    // Covers the three remaining patterns, 0x00, 0xC0 and 0xE0. Callers must be ready for a 5,
    // which is one past the last size.
    default: return MAX_SIZE;
    }
}

quint8 QuelmLinkData_c::convertRecipeSizeToOption(quint8 size)
{
    // The inverse for sizes 0 to 4: size 2 gives 3 << 5 = 96, which is 0x60. Anything larger gives
    // 0, which converts back to MAX_SIZE and not to a real size.
    return size < MAX_SIZE ? quint8((size + 1) << 5) : 0;
}

// Registers the recipe and product elements in the same two tables as the other build methods. The
// small helpers each stand for one frame layout, so choosing a helper fixes which lengths are
// accepted and what an empty frame means. Elements whose write layout is their own have it written
// out in place.
void QuelmLinkData_c::buildRecipeTables()
{
    using Plain = void (QuelmLinkData_c::*)();
    using Indexed = void (QuelmLinkData_c::*)(quint8);
    using Sized = void (QuelmLinkData_c::*)(quint8, quint8);
    using Texted = void (QuelmLinkData_c::*)(quint8, const QString &);
    // A write the machine does not take from the cloud: accepted, nothing passed on.
    auto ignored = [this](quint16 id, Plain signal) {
        // The signal has no parameters and the payload is never read, so a frame of any length or
        // content fires it.
        m_DataHash[id] = [this, signal](quint8, const quint8 *) { (this->*signal)(); };
    };
    auto plain = [this](quint16 id, Plain signal) {
        m_RequestHash[id] = [this, signal](quint8, const quint8 *) { (this->*signal)(); };
    };
    // Exactly one byte, the recipe index (passed on unchecked).
    auto exact1 = [this](quint16 id, Indexed signal) {
        // Unlike orAll, an empty request is dropped here and does not turn into a request for
        // every recipe.
        m_RequestHash[id] = [this, signal](quint8 length, const quint8 *data) {
            if (length == 1)
                (this->*signal)(data[0]);
        };
    };
    // The recipe index, or every recipe when the request is empty.
    auto orAll = [this](quint16 id, Indexed signal) {
        // Only the first byte counts; a longer request is accepted and the rest ignored. An
        // explicit 255 has the same effect as an empty frame.
        m_RequestHash[id] = [this, signal](quint8 length, const quint8 *data) { (this->*signal)(length ? data[0] : ALL); };
    };
    // Exactly [recipe, size option]: the size converted.
    auto sized = [this](quint16 id, Sized signal) {
        // A size option that matches nothing is not dropped: the signal then carries 5, so its
        // receiver has to check the size before it indexes with it.
        m_RequestHash[id] = [this, signal](quint8 length, const quint8 *data) {
            if (length == 2)
                (this->*signal)(data[0], convertOptionToRecipeSize(data[1]));
        };
    };
    // Exactly [index, two language letters].
    auto texted = [this](quint16 id, Texted signal) {
        // The language is taken as two characters without testing that it is a known one.
        m_RequestHash[id] = [this, signal](quint8 length, const quint8 *data) {
            if (length == 3)
                (this->*signal)(data[0], latin1(data + 1, 2));
        };
    };
    // [recipe, size option] or nothing; 255 is every size, a size past 4 drops it.
    // Calories take exactly two bytes, the volume label at least two.
    auto sizeOrAll = [this](quint16 id, Sized signal, bool exact) {
        // Serves 473 and 776. An empty frame asks for every recipe and every size, so both
        // arguments become 255; a frame of one byte is incomplete and dropped.
        m_RequestHash[id] = [this, signal, exact](quint8 length, const quint8 *data) {
            if (length == 0) {
                (this->*signal)(ALL, ALL);
                return;
            }
            if (length < 2 || (exact && length > 2))
                return;
            // 255 has to be recognised before the conversion. Its top bits are 0xE0, which
            // convertOptionToRecipeSize turns into 5, and the next test would then drop a request
            // for all sizes.
            const quint8 size = data[1] == ALL ? ALL : convertOptionToRecipeSize(data[1]);
            if (size != ALL && size > 4)
                return;
            (this->*signal)(data[0], size);
        };
    };

    // Most of the pairs below follow this pattern: the write is acknowledged by a signal without
    // data, and the request is answered through the encoder of the same id.
    ignored(463, &QuelmLinkData_c::sig_SetProductName);
    texted(463, &QuelmLinkData_c::sig_ReqProductName);
    ignored(464, &QuelmLinkData_c::sig_SetRecipeNameLine1);
    texted(464, &QuelmLinkData_c::sig_ReqRecipeNameLine1);
    ignored(465, &QuelmLinkData_c::sig_SetRecipeNameLine2);
    texted(465, &QuelmLinkData_c::sig_ReqRecipeNameLine2);
    ignored(466, &QuelmLinkData_c::sig_SetRecipeDescriptionLine1);
    texted(466, &QuelmLinkData_c::sig_ReqRecipeDescriptionLine1);
    ignored(467, &QuelmLinkData_c::sig_SetRecipeDescriptionLine2);
    texted(467, &QuelmLinkData_c::sig_ReqRecipeDescriptionLine2);
    ignored(468, &QuelmLinkData_c::sig_SetRecipeProductUsed);
    exact1(468, &QuelmLinkData_c::sig_ReqRecipeProductUsed);
    ignored(469, &QuelmLinkData_c::sig_SetRecipeIced);
    exact1(469, &QuelmLinkData_c::sig_ReqRecipeIced);
    plain(470, &QuelmLinkData_c::sig_ReqRecipeCount);
    plain(471, &QuelmLinkData_c::sig_ReqProductCount);
    ignored(472, &QuelmLinkData_c::sig_SetRecipeInfusionPower);
    sized(472, &QuelmLinkData_c::sig_ReqRecipeInfusionPower);
    // The size in this write is a plain index 0 to 4, not the option bits that the request for 473
    // uses. SendRecipeCalories sends the plain index as well. The recipe index is passed on
    // unchecked.
    m_DataHash[473] = [this](quint8 length, const quint8 *data) {
        if (length >= 4 && data[1] <= 4)
            emit sig_SetRecipeCalories(data[0], data[1], u16(data + 2));
    };
    sizeOrAll(473, &QuelmLinkData_c::sig_ReqRecipeCalories, true);
    ignored(474, &QuelmLinkData_c::sig_SetRecipeDispenseTime);
    sized(474, &QuelmLinkData_c::sig_ReqRecipeDispenseTime);
    ignored(475, &QuelmLinkData_c::sig_SetRecipeInfusionTime);
    sized(475, &QuelmLinkData_c::sig_ReqRecipeInfusionTime);
    ignored(476, &QuelmLinkData_c::sig_SetRecipeDwellTime);
    sized(476, &QuelmLinkData_c::sig_ReqRecipeDwellTime);
    m_DataHash[477] = [this](quint8 length, const quint8 *data) {
        // The length is tested before data[0], so an empty frame never reaches the hopper test.
        if (length != 2 || data[0] >= HOPPERS)
            return;
        // Each of the two codes is matched explicitly, so an unknown one leaves the hopper as it
        // is instead of switching it off.
        if (data[1] == QL_BOOL_TRUE || data[1] == QL_BOOL_FALSE)
            emit sig_SetHopperEnable(data[0], data[1] == QL_BOOL_TRUE);
    };
    m_RequestHash[477] = [this](quint8 length, const quint8 *data) {
        if (length == 1 && data[0] < HOPPERS)
            emit sig_ReqHopperEnable(data[0]);
    };
    // The product index is compared with the count at the moment the frame arrives, so the limit
    // follows a changed product list. With no products every selection is dropped.
    m_DataHash[478] = [this](quint8 length, const quint8 *data) {
        if (length == 2 && data[0] < HOPPERS && data[1] < ProductController.getProductCount())
            emit sig_SetHopperProductSelection(data[0], data[1]);
    };
    m_RequestHash[478] = [this](quint8 length, const quint8 *data) {
        if (length == 1 && data[0] < HOPPERS)
            emit sig_ReqHopperProductSelection(data[0]);
    };
    ignored(479, &QuelmLinkData_c::sig_SetRecipeSetupAvailable);
    exact1(479, &QuelmLinkData_c::sig_ReqRecipeSetupAvailable);
    ignored(480, &QuelmLinkData_c::sig_SetRecipeSetupSize1Available);
    exact1(480, &QuelmLinkData_c::sig_ReqRecipeSetupSize1Available);
    ignored(481, &QuelmLinkData_c::sig_SetRecipeSetupSize2Available);
    exact1(481, &QuelmLinkData_c::sig_ReqRecipeSetupSize2Available);
    ignored(482, &QuelmLinkData_c::sig_SetRecipeSetupSize3Available);
    exact1(482, &QuelmLinkData_c::sig_ReqRecipeSetupSize3Available);
    ignored(483, &QuelmLinkData_c::sig_SetRecipeSetupSize4Available);
    exact1(483, &QuelmLinkData_c::sig_ReqRecipeSetupSize4Available);
    ignored(484, &QuelmLinkData_c::sig_SetRecipeSetupSize5Available);
    exact1(484, &QuelmLinkData_c::sig_ReqRecipeSetupSize5Available);
    // One of the few recipe writes that carry their data on. A code other than QL_BOOL_TRUE counts
    // as false, and the recipe index is not checked here.
    m_DataHash[485] = [this](quint8 length, const quint8 *data) {
        if (length == 2)
            emit sig_SetRecipeUserSelectionAvailable(data[0], data[1] == QL_BOOL_TRUE);
    };
    orAll(485, &QuelmLinkData_c::sig_ReqRecipeUserSelectionAvailable);
    ignored(486, &QuelmLinkData_c::sig_SetRecipeUserSelectionSize1Available);
    exact1(486, &QuelmLinkData_c::sig_ReqRecipeUserSelectionSize1Available);
    ignored(487, &QuelmLinkData_c::sig_SetRecipeUserSelectionSize2Available);
    exact1(487, &QuelmLinkData_c::sig_ReqRecipeUserSelectionSize2Available);
    ignored(488, &QuelmLinkData_c::sig_SetRecipeUserSelectionSize3Available);
    exact1(488, &QuelmLinkData_c::sig_ReqRecipeUserSelectionSize3Available);
    ignored(489, &QuelmLinkData_c::sig_SetRecipeUserSelectionSize4Available);
    exact1(489, &QuelmLinkData_c::sig_ReqRecipeUserSelectionSize4Available);
    ignored(490, &QuelmLinkData_c::sig_SetRecipeUserSelectionSize5Available);
    exact1(490, &QuelmLinkData_c::sig_ReqRecipeUserSelectionSize5Available);
    ignored(502, &QuelmLinkData_c::sig_SetSecondaryProductName);
    exact1(502, &QuelmLinkData_c::sig_ReqSecondaryProductName);
    ignored(503, &QuelmLinkData_c::sig_SetRecipeSecondaryGrindWeight);
    sized(503, &QuelmLinkData_c::sig_ReqRecipeSecondaryGrindWeight);
    // One frame for what 486 to 490 give size by size: the recipe index and five flags, hence
    // exactly six bytes.
    m_DataHash[504] = [this](quint8 length, const quint8 *data) {
        if (length != 6)
            return;
        QList<bool> flags;
        // The position in the list is the size index, so the flags must be appended in frame order
        // and there are always five.
        for (int i = 0; i < 5; ++i)
            flags << (data[1 + i] == QL_BOOL_TRUE);
        emit sig_SetRecipeUserSelectionAllSizesAvailable(data[0], flags);
    };
    orAll(504, &QuelmLinkData_c::sig_ReqRecipeUserSelectionAllSizesAvailable);
    ignored(538, &QuelmLinkData_c::sig_SetRecipeUserSelectionStatus);
    orAll(538, &QuelmLinkData_c::sig_ReqRecipeUserSelectionStatus);
    using Labelled = void (QuelmLinkData_c::*)(quint8, const QString &, const QString &);
    // Shared by the hot labels (765) and the iced ones (791), which differ only in their signals.
    auto sizeLabel = [this](quint16 id, Labelled set, Texted req) {
        // Only the five sizes have labels: the owner indexes by the label index.
        m_DataHash[id] = [this, set](quint8 length, const quint8 *data) {
            // Bytes 1 and 2 are the language and the text begins at byte 3, so a frame of 8 bytes
            // holds 5 characters. A length of exactly 3 is valid and sets an empty label. The
            // minimum also keeps length - 3 from going negative.
            if (length >= 3 && data[0] < SIZE_LABELS)
                (this->*set)(data[0], latin1(data + 1, 2), latin1(data + 3, length - 3));
        };
        // The language passed on is a single space whatever the request holds, and the label index
        // is not limited as it is for a write.
        m_RequestHash[id] = [this, req](quint8 length, const quint8 *data) {
            (this->*req)(length ? data[0] : ALL, QStringLiteral(" "));
        };
    };
    sizeLabel(765, &QuelmLinkData_c::sig_SetSizeLabelHot, &QuelmLinkData_c::sig_ReqSizeLabelsHot);
    sizeLabel(791, &QuelmLinkData_c::sig_SetSizeLabelIced, &QuelmLinkData_c::sig_ReqSizeLabelsIced);
    ignored(766, &QuelmLinkData_c::sig_SetRecipeModifierBoldAvailable);
    orAll(766, &QuelmLinkData_c::sig_ReqRecipeModifierBoldAvailable);
    ignored(767, &QuelmLinkData_c::sig_SetRecipeModifierLeaveRoomAvailable);
    orAll(767, &QuelmLinkData_c::sig_ReqRecipeModifierLeaveRoomAvailable);
    m_DataHash[768] = [this](quint8 length, const quint8 *data) {
        // The index and five 16-bit prices make 11 bytes, the least accepted. The index is tested
        // against the current recipe list, so a price for a recipe that does not exist goes no
        // further.
        if (length <= 10 || data[0] >= RecipeController.recipeListQUELMlink().size())
            return;
        QList<float> prices;
        // Prices travel in hundredths: 250 becomes 2.5. The offsets run 1, 3, 5, 7, 9, and the
        // list position is the size index.
        for (int i = 0; i < 5; ++i)
            prices << float(u16(data + 1 + 2 * i)) / 100.0f;
        emit sig_SetRecipeSizePricing(data[0], prices);
    };
    orAll(768, &QuelmLinkData_c::sig_ReqRecipeSizePricing);
    // The category has a request handler only in this table, as has the volume label below.
    orAll(772, &QuelmLinkData_c::sig_ReqRecipeCategory);
    // With exact false, bytes after the size option are tolerated; calories at 473 refuse them.
    sizeOrAll(776, &QuelmLinkData_c::sig_ReqRecipeSizeVolumeLabel, false);
    // Percentages above 100 are dropped.
    m_DataHash[781] = [this](quint8 length, const quint8 *data) {
        // The byte is unsigned, so one upper bound is enough. It becomes a float because the
        // percentage is one elsewhere; only whole percents can arrive this way.
        if (length >= 1 && data[0] <= 100)
            emit sig_SetBoldPercentage(float(data[0]));
    };
    plain(781, &QuelmLinkData_c::sig_ReqForBoldPercentage);
    m_DataHash[782] = [this](quint8 length, const quint8 *data) {
        if (length >= 1 && data[0] <= 100)
            emit sig_SetLeaveRoomPercentage(float(data[0]));
    };
    plain(782, &QuelmLinkData_c::sig_ReqForLeaveRoomPercentage);
    // Products are asked for by index but looked up by name, so the index is tested against the
    // count before productNameFromIndex is called. An empty frame or 255 becomes a single signal
    // for all products, and an index past the end gets no answer.
    m_RequestHash[807] = [this](quint8 length, const quint8 *data) {
        if (length == 0 || data[0] == ALL)
            emit sig_ReqAllProductWeightUsageLifetime();
        else if (data[0] < ProductController.getProductCount())
            emit sig_ReqProductWeightUsageLifetime(ProductController.productNameFromIndex(data[0]));
    };
    plain(809, &QuelmLinkData_c::sig_ReqTotalProductWeightUsageLifetime);
}

// ---- encoders

void QuelmLinkData_c::sendText(quint16 elementId, quint8 index, const QString &language, const QString &text, bool utf8)
{
    // The index is put in front as a character so that the whole frame is encoded in one step. In
    // UTF-8 that stays one byte only up to 127, which holds for the callers passing utf8 as true,
    // since they limit the index to 0 to 4. The 255 limit covers index and language too, so two
    // language letters leave 252 bytes for the text.
    const QString combined = QString(QChar(index)) + language + text;
    send(QuelmLinkComm_c::QL_MSG_DATA, elementId, textBytes(combined, 255, utf8));
}

void QuelmLinkData_c::sendRecipeFlag(quint16 elementId, quint8 id, bool on)
{
    // Two bytes, the recipe index and the bool code: the common answer of all the yes/no recipe
    // elements.
    send(QuelmLinkComm_c::QL_MSG_DATA, elementId, QByteArray() + char(id) + boolCode(on));
}

void QuelmLinkData_c::SendProductName(quint8 index, const QString &language, const QString &name)
{
    // The product and recipe texts pass false for utf8; only the size labels are sent as UTF-8.
    sendText(463, index, language, name, false);
}
void QuelmLinkData_c::SendRecipeNameLine1(quint8 index, const QString &language, const QString &text)
{
    sendText(464, index, language, text, false);
}
void QuelmLinkData_c::SendRecipeNameLine2(quint8 index, const QString &language, const QString &text)
{
    sendText(465, index, language, text, false);
}
void QuelmLinkData_c::SendRecipeDescriptionLine1(quint8 index, const QString &language, const QString &text)
{
    sendText(466, index, language, text, false);
}
void QuelmLinkData_c::SendRecipeDescriptionLine2(quint8 index, const QString &language, const QString &text)
{
    sendText(467, index, language, text, false);
}

void QuelmLinkData_c::SendRecipeProductUsed(quint8 recipeId, quint8 prodId)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 468, QByteArray() + char(recipeId) + char(prodId));
}

void QuelmLinkData_c::SendRecipeIced(quint8 id, bool iced)
{
    qCDebug(quelm::log_mobile_data) << Q_FUNC_INFO << "id" << id << "iced" << iced;
    sendRecipeFlag(469, id, iced);
}

void QuelmLinkData_c::SendRecipeCount(quint8 count)
{
    qCDebug(quelm::log_mobile_data) << Q_FUNC_INFO << "count" << count;
    send(QuelmLinkComm_c::QL_MSG_DATA, 470, QByteArray(1, char(count)));
}

void QuelmLinkData_c::SendProductCount(quint8 count)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 471, QByteArray(1, char(count)));
}

void QuelmLinkData_c::SendRecipeInfusionPower(quint8 id, quint8 size, quint8 percent)
{
    // A percentage above 100 is not clamped, the answer is simply not sent.
    if (percent > 100)
        return;
    // The size is turned back into option bits, the form the request used. A size of 5 or more
    // goes out as option 0.
    send(QuelmLinkComm_c::QL_MSG_DATA, 472, QByteArray() + char(id) + char(convertRecipeSizeToOption(size)) + char(percent));
}

void QuelmLinkData_c::SendRecipeCalories(quint8 id, quint8 size, quint16 calories)
{
    // Here the size stays a plain index, matching the write layout of 473 and not its request.
    send(QuelmLinkComm_c::QL_MSG_DATA, 473, QByteArray() + char(id) + char(size) + be16(calories));
}

void QuelmLinkData_c::SendRecipeDispenseTime(quint8 id, quint8 size, quint32 timeMs)
{
    // The time goes out in units of 10 ms: 12345 ms becomes 1235. Infusion and dwell times below
    // use the same layout.
    send(QuelmLinkComm_c::QL_MSG_DATA, 474, QByteArray() + char(id) + char(convertRecipeSizeToOption(size)) + be16(tenMs(timeMs)));
}

void QuelmLinkData_c::SendRecipeInfusionTime(quint8 id, quint8 size, quint32 timeMs)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 475, QByteArray() + char(id) + char(convertRecipeSizeToOption(size)) + be16(tenMs(timeMs)));
}

void QuelmLinkData_c::SendRecipeDwellTime(quint8 id, quint8 size, quint32 timeMs)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 476, QByteArray() + char(id) + char(convertRecipeSizeToOption(size)) + be16(tenMs(timeMs)));
}

void QuelmLinkData_c::SendHopperEnable(quint8 hopper, bool enabled, bool supported)
{
    if (hopper >= HOPPERS)
        return;
    // Not supported takes precedence: the enabled flag is then disregarded and the third code sent
    // in its place.
    send(QuelmLinkComm_c::QL_MSG_DATA, 477, QByteArray() + char(hopper) + (supported ? boolCode(enabled) : char(QL_BOOL_NOT_SUPPORTED)));
}

void QuelmLinkData_c::SendHopperProductSelection(quint8 hopper, quint8 prodIndex)
{
    if (hopper >= HOPPERS)
        return;
    send(QuelmLinkComm_c::QL_MSG_DATA, 478, QByteArray() + char(hopper) + char(prodIndex));
}

// Setup availability and user selection availability are separate sets of elements with the same
// layout; the sizes 1 to 5 in the names map to consecutive ids, 480 to 484 here and 486 to 490 for
// the user selection.
void QuelmLinkData_c::SendRecipeSetupAvailable(quint8 id, bool available) { sendRecipeFlag(479, id, available); }
void QuelmLinkData_c::SendRecipeSetupSize1Available(quint8 id, bool available) { sendRecipeFlag(480, id, available); }
void QuelmLinkData_c::SendRecipeSetupSize2Available(quint8 id, bool available) { sendRecipeFlag(481, id, available); }
void QuelmLinkData_c::SendRecipeSetupSize3Available(quint8 id, bool available) { sendRecipeFlag(482, id, available); }
void QuelmLinkData_c::SendRecipeSetupSize4Available(quint8 id, bool available) { sendRecipeFlag(483, id, available); }
void QuelmLinkData_c::SendRecipeSetupSize5Available(quint8 id, bool available) { sendRecipeFlag(484, id, available); }

void QuelmLinkData_c::SendRecipeUserSelectionAvailable(quint8 id, bool available)
{
    qCDebug(quelm::log_mobile_data) << Q_FUNC_INFO << "id" << id << "available" << available;
    sendRecipeFlag(485, id, available);
}

void QuelmLinkData_c::SendRecipeUserSelectionSize1Available(quint8 id, bool available) { sendRecipeFlag(486, id, available); }
void QuelmLinkData_c::SendRecipeUserSelectionSize2Available(quint8 id, bool available) { sendRecipeFlag(487, id, available); }
void QuelmLinkData_c::SendRecipeUserSelectionSize3Available(quint8 id, bool available) { sendRecipeFlag(488, id, available); }
void QuelmLinkData_c::SendRecipeUserSelectionSize4Available(quint8 id, bool available) { sendRecipeFlag(489, id, available); }
void QuelmLinkData_c::SendRecipeUserSelectionSize5Available(quint8 id, bool available) { sendRecipeFlag(490, id, available); }

void QuelmLinkData_c::SendSecondaryProductName(quint8 id, quint8 prodId)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 502, QByteArray() + char(id) + char(prodId));
}

// The weight in milligrams, sent in tenths of a gram.
void QuelmLinkData_c::SendRecipeSecondaryGrindWeight(quint8 id, quint8 size, float weightMilli)
{
    // 1250 mg gives 12.5 + 0.5 = 13 tenths of a gram. Zero, a negative weight and NaN all fail the
    // > 0 test and are sent as 0, so the unsigned conversion never sees a negative number.
    send(QuelmLinkComm_c::QL_MSG_DATA, 503,
         QByteArray() + char(id) + char(convertRecipeSizeToOption(size)) + be16(quint16(weightMilli > 0 ? std::trunc(double(weightMilli) / 100.0 + 0.5) : 0)));
}

// The pointer must lead to at least five flags, ordered by size; neither null nor the count can be
// detected here.
void QuelmLinkData_c::SendRecipeUserSelectionAllSizesAvailable(quint8 id, const bool *available)
{
    qCDebug(quelm::log_mobile_data) << Q_FUNC_INFO << "id" << id;
    QByteArray data(1, char(id));
    for (int i = 0; i < 5; ++i) {
        qCDebug(quelm::log_mobile_data) << Q_FUNC_INFO << "available" << available[i];
        data += boolCode(available[i]);
    }
    send(QuelmLinkComm_c::QL_MSG_DATA, 504, data);
}

void QuelmLinkData_c::SendRecipeUserSelectionStatus(quint8 id, bool available)
{
    qCDebug(quelm::log_mobile_data) << Q_FUNC_INFO << "id" << id << "available" << available;
    sendRecipeFlag(538, id, available);
}

void QuelmLinkData_c::SendSizeLabelsHot(quint8 id, const QString &langCode, const QString &name)
{
    qCDebug(quelm::log_mobile_data) << Q_FUNC_INFO << "id" << id << "language" << langCode << "name" << name;
    // Only the five labels exist, and this limit also keeps the index to a single byte in the
    // UTF-8 text that sendText builds.
    if (id < SIZE_LABELS)
        sendText(765, id, langCode, name, true);
}

void QuelmLinkData_c::SendSizeLabelsIced(quint8 id, const QString &langCode, const QString &name)
{
    qCDebug(quelm::log_mobile_data) << Q_FUNC_INFO << "id" << id << "language" << langCode << "name" << name;
    if (id < SIZE_LABELS)
        sendText(791, id, langCode, name, true);
}

void QuelmLinkData_c::SendRecipeModifierBoldAvailable(quint8 id, bool available)
{
    qCDebug(quelm::log_mobile_data) << Q_FUNC_INFO << "id" << id << "available" << available;
    sendRecipeFlag(766, id, available);
}

void QuelmLinkData_c::SendRecipeModifierLeaveRoomAvailable(quint8 id, bool available)
{
    qCDebug(quelm::log_mobile_data) << Q_FUNC_INFO << "id" << id << "available" << available;
    sendRecipeFlag(767, id, available);
}

void QuelmLinkData_c::SendRecipeSizePricing(quint8 id, const QList<QVariant> &listPrices)
{
    qCDebug(quelm::log_mobile_data) << Q_FUNC_INFO << "id" << id;
    // Fewer than five prices: the price fields stay zero.
    QByteArray data(11, '\0');
    data[0] = char(id);
    // The frame has its full 11 bytes in either case, so the receiver always gets an answer of the
    // expected length. Prices past the fifth are ignored.
    if (listPrices.size() >= 5) {
        for (int i = 0; i < 5; ++i) {
            // Rounding matters because 2.3 * 100 comes out just below 230 in binary and plain
            // truncation would send 229. The mask keeps the low 16 bits, so the field can carry
            // prices up to 655.35.
            const quint16 price = quint16(qint64(std::llround(listPrices.at(i).toDouble() * 100.0)) & 0xFFFF);
            qCDebug(quelm::log_mobile_data) << Q_FUNC_INFO << "price" << price;
            // High byte first, written in place: 250 becomes 0x00 0xFA. The five prices fill bytes
            // 1 to 10 behind the recipe index.
            data[1 + 2 * i] = char(price >> 8);
            data[2 + 2 * i] = char(price & 0xFF);
        }
    }
    send(QuelmLinkComm_c::QL_MSG_DATA, 768, data);
}

void QuelmLinkData_c::SendRecipeCategory(quint8 id, quint8 category)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 772, QByteArray() + char(id) + char(category));
}

void QuelmLinkData_c::SendRecipeSizeVolumeLabel(quint8 id, quint8 size, quint16 volume_ml)
{
    // The size is sent as it was given, without conversion to option bits, although a request for
    // 776 names it by option.
    send(QuelmLinkComm_c::QL_MSG_DATA, 776, QByteArray() + char(id) + char(size) + be16(volume_ml));
}

void QuelmLinkData_c::sendBoldPercentage(float percentage)
{
    // scaleU with a factor of 1 turns the float into an unsigned whole number, of which one byte
    // is sent, so the percentage must stay within 0 to 255.
    send(QuelmLinkComm_c::QL_MSG_DATA, 781, QByteArray(1, char(quint8(scaleU(percentage, 1.0f)))));
}

void QuelmLinkData_c::sendLeaveRoomPercentage(float percentage)
{
    send(QuelmLinkComm_c::QL_MSG_DATA, 782, QByteArray(1, char(quint8(scaleU(percentage, 1.0f)))));
}

void QuelmLinkData_c::sendProductWeightUsageLifetime(quint8 index, float weightf, QString name)
{
    // An empty name is replaced by a visible word so that the text part of the frame is never
    // empty. The name is passed by value, so the caller's string is unaffected.
    if (name.isEmpty())
        name = QStringLiteral("NULL");
    // The name fills what the five header bytes leave of the frame.
    send(QuelmLinkComm_c::QL_MSG_DATA, 807, QByteArray(1, char(index)) + be32(scaleU(weightf, 1.0f)) + textBytes(name, 250));
}

void QuelmLinkData_c::sendTotalProductWeightUsageLifetime(float weightf)
{
    // There is no index byte here because the total belongs to no single product: the frame is
    // just the four bytes of the weight.
    send(QuelmLinkComm_c::QL_MSG_DATA, 809, be32(scaleU(weightf, 1.0f)));
}
