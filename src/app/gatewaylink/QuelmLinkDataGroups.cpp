// QuelmLinkData_c: the group lists, the group request handlers, the cloud's
// own group markers (8189) and the SendAll... functions.
#include "QuelmLinkData.h"

#include "QuelmLinkGroupMsgReq.h"

#include <QDebug>
#include <QLocale>

namespace {
using Sel = QVector<QByteArray>;
// One-byte selectors.
Sel one(std::initializer_list<int> values)
{
    // Each value becomes its own one-byte selector, so {0, 1, 2} gives three selectors and not one
    // of three bytes. A value of 255 is stored as char and reads back as 255 once the bytes are
    // seen as quint8.
    Sel s;
    for (int v : values)
        s << QByteArray(1, char(v));
    return s;
}
} // namespace

void QuelmLinkData_c::request(quint16 elementId, quint8 length, const quint8 *data)
{
    // An element id without an entry in m_RequestHash is dropped silently, so a wrong number in a
    // group list shows up only as an element that is never answered.
    const auto it = m_RequestHash.constFind(elementId);
    if (it != m_RequestHash.constEnd())
        it.value()(length, data);
}

QuelmLinkData_c::Handler QuelmLinkData_c::requestFor(quint16 elementId)
{
    // The handler keeps the id and looks it up when it runs, so m_RequestHash need not be filled
    // yet when the lists are built. The caller's selector bytes are passed on unchanged.
    return [this, elementId](quint8 length, const quint8 *data) { request(elementId, length, data); };
}

QuelmLinkData_c::Handler QuelmLinkData_c::requestWith(quint16 elementId, QVector<QByteArray> selectorSets)
{
    // What the caller sent is ignored: the fixed selectors replace it, with one request for each
    // in the order given. The selector bytes belong to the handler's own copy, so the pointer
    // holds for the length of the call.
    return [this, elementId, selectorSets](quint8, const quint8 *) {
        for (const QByteArray &s : selectorSets)
            request(elementId, quint8(s.size()), reinterpret_cast<const quint8 *>(s.constData()));
    };
}

QuelmLinkData_c::Handler QuelmLinkData_c::through(void (QuelmLinkData_c::*signal)())
{
    // Length and data are dropped because these signals take no arguments; whoever is connected
    // gets no selector.
    return [this, signal](quint8, const quint8 *) { (this->*signal)(); };
}

void QuelmLinkData_c::buildGroupLists()
{
    auto r = [this](quint16 id) { return requestFor(id); };
    auto w = [this](quint16 id, std::initializer_list<int> values) { return requestWith(id, one(values)); };
    auto t = [this](void (QuelmLinkData_c::*signal)()) { return through(signal); };

    // One entry can stand for several requests: w(200, {0, 1, 2}) is a single entry that asks
    // three times, while the three entries for 379 ask once each.
    StatusGroupMsgs = {
        r(8104), t(&QuelmLinkData_c::sig_ReqRecipeList), t(&QuelmLinkData_c::sig_ReqProductList), w(200, {0, 1, 2}),
        w(207, {0, 1, 2}), r(215), w(216, {0, 1, 2}), r(715), t(&QuelmLinkData_c::sig_ReqAllGrinderUsageUser),
        t(&QuelmLinkData_c::sig_ReqAllGrinderUsageLifetime), r(226), r(227), r(228), r(229),
        t(&QuelmLinkData_c::sig_ReqForAllRecipeCupCountUser), t(&QuelmLinkData_c::sig_ReqForAllRecipeCupCountLifetime), r(233),
        r(274), r(324), r(325), r(207), r(331), r(332), r(377), w(379, {0}), w(379, {1}), w(379, {2}), r(388), r(436), r(445),
        t(&QuelmLinkData_c::sig_ReqAllPowerOnTime), r(449), t(&QuelmLinkData_c::sig_ReqAllMachinePerformanceMetrics), r(470),
        r(471), r(8004), w(501, {0, 1, 2, 3}), r(330), r(206), r(217), r(218), r(219), r(220), r(221), r(237), r(238), r(240),
        r(241), r(243), r(731), r(732), r(733), r(734), r(724), r(725), r(726), r(368), r(485), r(504), r(538), r(713), r(765),
        r(791), r(766), r(767), r(768), t(&QuelmLinkData_c::sig_ReqAllProductWeightUsageLifetime), r(809), r(850)};

    AssetGroupMsgs = {r(8104), r(8101), r(8103), w(8125, {0, 1, 2}), r(8105), r(8106), w(8117, {2, 3, 4, 5, 6, 7, 8, 9}), r(8109)};

    auto sizeLabels = [this](void (QuelmLinkData_c::*signal)(quint8, const QString &)) -> Handler {
        // The incoming selector is not used; the signal goes out with 255 and a single space
        // whatever was asked.
        return [this, signal](quint8, const quint8 *) { (this->*signal)(255, QStringLiteral(" ")); };
    };
    SettingsGroupMsgs = {
        r(8104), w(501, {0, 1, 2, 3}), r(800), r(801), r(245), r(453), r(246), w(452, {0, 1, 2}), r(278), r(456), w(736, {0, 1}),
        r(282), w(737, {255}), w(738, {0, 1, 2, 3}), w(739, {255}), t(&QuelmLinkData_c::sig_ProcessReqForRemoteData), r(262),
        r(266), r(263), r(233), r(493), r(494), r(498), r(778), r(491), r(735), r(741), r(742), r(743), w(497, {1, 0}), r(499),
        r(500), w(740, {255}), r(810), r(811), r(496), w(495, {1, 0}), r(744), r(381), w(477, {0, 1, 2}), w(478, {0, 1, 2}),
        r(479), r(480), r(481), r(482), r(483), r(484), r(486), r(487), r(488), r(489), r(490), r(717), r(716), r(718), r(719),
        r(720), r(721), r(722), r(723), sizeLabels(&QuelmLinkData_c::sig_ReqSizeLabelsHot),
        sizeLabels(&QuelmLinkData_c::sig_ReqSizeLabelsIced), w(383, {0, 1, 2}), r(454), r(781), r(782), r(485), r(504), r(538),
        r(713), r(766), r(767), r(768), w(770, {255}), w(771, {255}), r(795), r(796), r(797), r(798), r(799), w(845, {255}),
        w(846, {1, 2}), w(847, {1, 2}), w(848, {1, 2})};

    // The single entry fans out over IndividualRecipeGroupMsgs when it runs, so it does not matter
    // that this second list is filled further down.
    RecipeGroupMsgs = {[this](quint8 length, const quint8 *data) { ProcessRequestForAllRecipeData(length, data); }};

    // Calories for sizes 0 to 4 of the requested recipe; volume labels for all sizes.
    auto perSize = [this](quint16 id, std::initializer_list<int> sizes) -> Handler {
        const QVector<int> list(sizes);
        return [this, id, list](quint8 length, const quint8 *data) {
            // Without a selector data may be null, so length is tested before the first byte is
            // read and recipe 0 is taken instead.
            const quint8 recipe = length ? data[0] : 0;
            for (int s : list) {
                const quint8 sel[2] = {recipe, quint8(s)};
                request(id, 2, sel);
            }
        };
    };
    // The name and description texts want the language as well: the
    // display's current one.
    auto named = [this](quint16 id) -> Handler {
        return [this, id](quint8 length, const quint8 *data) {
            // Padding to two characters keeps the reads of at(0) and at(1) in range when the
            // locale name is shorter: "de_DE" gives "de", the plain "C" locale gives "C" and a
            // space.
            const QByteArray language = QLocale().name().left(2).toLatin1().leftJustified(2, ' ');
            // For recipe 3 and a German locale the selector is 3, 'd', 'e'.
            const quint8 sel[3] = {quint8(length ? data[0] : 0), quint8(language.at(0)), quint8(language.at(1))};
            request(id, 3, sel);
        };
    };
    // Every entry here expects the recipe index as the first selector byte. The r entries pass it
    // on as it came, while named and perSize build a longer selector around it.
    IndividualRecipeGroupMsgs = {r(468), r(502), r(469), named(424), named(464), named(465), named(466), named(467), r(479), r(480), r(481), r(482),
                                 r(483), r(484), r(486), r(487), r(488), r(489), r(490), r(485), r(765), r(791), r(504),
                                 [this](quint8 length, const quint8 *data) {
                                     // Calories of every plain size of the recipe.
                                     for (quint8 size = 0; size < 5; ++size)
                                         emit sig_ReqRecipeCalories(length ? data[0] : 0, size);
                                 },
                                 perSize(776, {255})};

    StatisticGroupMsgs = {r(233), r(325), t(&QuelmLinkData_c::sig_ReqForAllRecipeCupCountLifetime),
                          t(&QuelmLinkData_c::sig_ReqAllProductWeightUsageLifetime), r(809), r(227), r(229),
                          t(&QuelmLinkData_c::sig_ReqAvgBrewChamberData)};

    // The day's report: totals, totals by size, totals by recipe.
    ReportGroupMsgs = {r(233), [this](quint8 length, const quint8 *data) { ProcessCupCountReportTotals(length, data); },
                       [this](quint8 length, const quint8 *data) { ProcessCupCountReportTotalsBySizes(length, data); },
                       [this](quint8 length, const quint8 *data) { ProcessCupCountReportTotalsByRecipes(length, data); }};
}

// Returns a reference to the member list, not a copy. An id that is no known group gets
// NullListGroupMsgs, which buildGroupLists does not fill.
const QuelmLinkData_c::GroupList &QuelmLinkData_c::getGroupMsgsList(quint16 groupId) const
{
    switch (groupId) {
    case ID_GROUP_STATUS:
        return StatusGroupMsgs;
    case ID_GROUP_ASSET:
        return AssetGroupMsgs;
    case ID_GROUP_SETTINGS:
        return SettingsGroupMsgs;
    case ID_GROUP_RECIPES:
        return RecipeGroupMsgs;
    case ID_GROUP_STATISTICS:
        return StatisticGroupMsgs;
    case ID_GROUP_REPORT:
        return ReportGroupMsgs;
    default:
        return NullListGroupMsgs;
    }
}

void QuelmLinkData_c::processRequestForGroup(quint16 groupId, const char *what, quint8 length, const quint8 *data)
{
    qDebug().noquote() << QStringLiteral("************* Request for all %1 Rx *************").arg(QLatin1String(what));
    // No handler of the group is called here; the request is only handed to m_GroupRequest. The
    // text in what serves the log line alone.
    m_GroupRequest->enqueue(groupId, length, data);
}

void QuelmLinkData_c::ProcessRequestForAllRecipeData(quint8 length, const quint8 *data)
{
    // A first byte other than 255 names one recipe; 255 or an empty request means all of them.
    if (length > 0 && data[0] != 255) {
        for (const Handler &entry : qAsConst(IndividualRecipeGroupMsgs))
            entry(length, data);
        return;
    }
    // The count is read once, so a change during the run is not followed. A count of 3 requests
    // recipes 0, 1 and 2, each with its whole list before the next one starts.
    const quint8 count = linkState().recipeCount;
    for (quint8 i = 0; i < count; ++i) {
        const quint8 index[1] = {i};
        for (const Handler &entry : qAsConst(IndividualRecipeGroupMsgs))
            entry(1, index);
    }
}

void QuelmLinkData_c::SendAllStatus()
{
    // Goes by the same table as a request from outside. With length 0 the pointer is null, so a
    // handler must check the length before it reads data; the other SendAll functions rely on this
    // too.
    request(ID_GROUP_STATUS, 0, nullptr);
}

void QuelmLinkData_c::SendAllAssets()
{
    request(ID_GROUP_ASSET, 0, nullptr);
}

void QuelmLinkData_c::SendAllSettings()
{
    request(ID_GROUP_SETTINGS, 0, nullptr);
}

void QuelmLinkData_c::SendAllRecipes()
{
    request(ID_GROUP_RECIPES, 0, nullptr);
}

void QuelmLinkData_c::SendAllStatistics()
{
    request(ID_GROUP_STATISTICS, 0, nullptr);
}

void QuelmLinkData_c::SendAllAlarms()
{
    // Unlike its neighbours this asks for a single element id, not for a group.
    request(ID_ALARM_EVENT, 0, nullptr);
}

void QuelmLinkData_c::SendAllSnapShotData() {}

// ---- the cloud's groups (data element 8189, in the data thread)

void QuelmLinkData_c::ProcessDataGroup(quint8 length, const quint8 *data)
{
    if (length < 3)
        return;
    // The group id comes high byte first: 0x1F, 0xA4 gives 8100. The length check above covers all
    // three bytes read here.
    const quint16 groupId = quint16(data[1] << 8 | data[2]);
    switch (data[0]) {
    case 1:
        // A start while another group is open aborts that one first, so its save signal gets its
        // closing 255 and no two groups are open together.
        if (m_GroupElementIdActive != NO_GROUP_ACTIVE)
            ProcessAbortGroup(m_GroupElementIdActive);
        ProcessStartGroup(groupId);
        break;
    case 2:
        // An end counts only for the group that is open. The second test matters when none is
        // open, as an id equal to NO_GROUP_ACTIVE would otherwise match.
        if (groupId == m_GroupElementIdActive && groupId != NO_GROUP_ACTIVE)
            ProcessEndGroup(groupId);
        break;
    case 255:
        ProcessAbortGroup(groupId);
        break;
    default:
        break;
    }
}

// The save signals carry the stage: 1 for start, 2 for end, 255 for abort. Groups other than
// settings and recipes have no signal, only the active id and the timer.
void QuelmLinkData_c::ProcessStartGroup(quint16 groupId)
{
    m_GroupElementIdActive = groupId;
    if (groupId == ID_GROUP_SETTINGS)
        emit sig_GroupSettingSaveSet(1);
    else if (groupId == ID_GROUP_RECIPES)
        emit sig_GroupRecipesSaveSet(1);
    m_TmrGroupBlock.start(GROUP_BLOCK_MS);
}

void QuelmLinkData_c::ProcessEndGroup(quint16 groupId)
{
    m_GroupElementIdActive = NO_GROUP_ACTIVE;
    if (groupId == ID_GROUP_SETTINGS)
        emit sig_GroupSettingSaveSet(2);
    else if (groupId == ID_GROUP_RECIPES)
        emit sig_GroupRecipesSaveSet(2);
    m_TmrGroupBlock.stop();
}

// Shared by the cloud's abort, a start that displaces an open group, and the timeout. The id is
// taken by value, so clearing m_GroupElementIdActive does not disturb the tests after it, even
// when the caller passed that member.
void QuelmLinkData_c::ProcessAbortGroup(quint16 groupId)
{
    SendAbortGroupMessage(groupId);
    m_GroupElementIdActive = NO_GROUP_ACTIVE;
    if (groupId == ID_GROUP_SETTINGS)
        emit sig_GroupSettingSaveSet(255);
    else if (groupId == ID_GROUP_RECIPES)
        emit sig_GroupRecipesSaveSet(255);
    m_TmrGroupBlock.stop();
}

void QuelmLinkData_c::SendAbortGroupMessage(quint16 groupId)
{
    // The same layout that ProcessDataGroup reads: 255 for abort, then the id high byte first, so
    // 8100 goes out as 255, 31, 164.
    const quint8 data[3] = {255, quint8(groupId >> 8), quint8(groupId & 0xFF)};
    QuelmLinkComm.txFormattedMsg(QuelmLinkComm_c::QL_MSG_PROTOCOL, ID_DATA_GROUP, 3, data, false);
}

void QuelmLinkData_c::slot_GroupBlockTimeout()
{
    // A group whose end marker does not come within GROUP_BLOCK_MS of its start is aborted. If it
    // has been closed meanwhile, a late timeout does nothing.
    if (m_GroupElementIdActive != NO_GROUP_ACTIVE)
        ProcessAbortGroup(m_GroupElementIdActive);
}
