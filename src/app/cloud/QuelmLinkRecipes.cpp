// QuelmLink_c: the recipe data served to the cloud. Recipe ids are
// positions in the link recipe list; id 255 is every position; a recipe
// that does not exist gets no answer (except 485, 502 and 503, which
// answer as their rows say). The repetitive elements are rows of the
// tables below: the element, the owner's value and the encoder. Every row
// runs inside serve(), so the recipes are read and written in the GUI
// thread, never from the link data thread.

#include "QuelmLink.h"
#include "QuelmLinkServed.h"

#include "Locale.h"
#include "Recipe.h"
#include "RecipeController.h"

#include <QDebug>

using QuelmLinkServed::ALL;
using QuelmLinkServed::linkRecipe;
using QuelmLinkServed::positions;
using QuelmLinkServed::sizes;
using Q = QuelmLinkData_c;

namespace {

// An element answered for each position of the list copy with a value of
// the recipe there.
struct EntryRow
{
    quint16 element;
    void (Q::*request)(quint8);
    std::function<void(quint8 position, const Recipe_c &recipe)> answer;
};

// A flag of the recipe through its encoder.
EntryRow flagRow(quint16 element, void (Q::*request)(quint8), void (Q::*encoder)(quint8, bool),
                 std::function<bool(const Recipe_c &)> value)
{
    return {element, request, [encoder, value](quint8 i, const Recipe_c &r) { (QuelmLinkData.*encoder)(i, value(r)); }};
}

// Entry n of a five-entry size list as a flag.
EntryRow sizeFlagRow(quint16 element, void (Q::*request)(quint8), void (Q::*encoder)(quint8, bool), int n, bool user)
{
    return flagRow(element, request, encoder,
                   [n, user](const Recipe_c &r) { return (user ? r.sizeAvailableUser() : r.sizeAvailable()).value(n).toBool(); });
}

const QVector<EntryRow> &entryRows()
{
    static const QVector<EntryRow> rows = {
        {468, &Q::sig_ReqRecipeProductUsed, [](quint8 i, const Recipe_c &) { QuelmLinkData.SendRecipeProductUsed(i, 4); }},
        flagRow(469, &Q::sig_ReqRecipeIced, &Q::SendRecipeIced, [](const Recipe_c &r) { return r.icedBeverageEnabled(); }),
        flagRow(479, &Q::sig_ReqRecipeSetupAvailable, &Q::SendRecipeSetupAvailable, [](const Recipe_c &r) { return r.enabled(); }),
        sizeFlagRow(480, &Q::sig_ReqRecipeSetupSize1Available, &Q::SendRecipeSetupSize1Available, 0, false),
        sizeFlagRow(481, &Q::sig_ReqRecipeSetupSize2Available, &Q::SendRecipeSetupSize2Available, 1, false),
        sizeFlagRow(482, &Q::sig_ReqRecipeSetupSize3Available, &Q::SendRecipeSetupSize3Available, 2, false),
        sizeFlagRow(483, &Q::sig_ReqRecipeSetupSize4Available, &Q::SendRecipeSetupSize4Available, 3, false),
        sizeFlagRow(484, &Q::sig_ReqRecipeSetupSize5Available, &Q::SendRecipeSetupSize5Available, 4, false),
        sizeFlagRow(486, &Q::sig_ReqRecipeUserSelectionSize1Available, &Q::SendRecipeUserSelectionSize1Available, 0, true),
        sizeFlagRow(487, &Q::sig_ReqRecipeUserSelectionSize2Available, &Q::SendRecipeUserSelectionSize2Available, 1, true),
        sizeFlagRow(488, &Q::sig_ReqRecipeUserSelectionSize3Available, &Q::SendRecipeUserSelectionSize3Available, 2, true),
        sizeFlagRow(489, &Q::sig_ReqRecipeUserSelectionSize4Available, &Q::SendRecipeUserSelectionSize4Available, 3, true),
        sizeFlagRow(490, &Q::sig_ReqRecipeUserSelectionSize5Available, &Q::SendRecipeUserSelectionSize5Available, 4, true),
        {504, &Q::sig_ReqRecipeUserSelectionAllSizesAvailable,
         [](quint8 i, const Recipe_c &r) {
             const QVariantList user = r.sizeAvailableUser();
             bool flags[QuelmLinkServed::SIZES];
             for (int s = 0; s < QuelmLinkServed::SIZES; ++s)
                 flags[s] = user.value(s).toBool();
             QuelmLinkData.SendRecipeUserSelectionAllSizesAvailable(i, flags);
         }},
        flagRow(538, &Q::sig_ReqRecipeUserSelectionStatus, &Q::SendRecipeUserSelectionStatus,
                [](const Recipe_c &r) { return r.getQUELMlinkMenuReadyForUse(); }),
        // The library's flag is asked only when the recipe's is set.
        flagRow(766, &Q::sig_ReqRecipeModifierBoldAvailable, &Q::SendRecipeModifierBoldAvailable,
                [](const Recipe_c &r) { return r.boldEnabled() && RecipeController.boldAvailableToRecipes(); }),
        flagRow(767, &Q::sig_ReqRecipeModifierLeaveRoomAvailable, &Q::SendRecipeModifierLeaveRoomAvailable,
                [](const Recipe_c &r) { return r.leaveRoomEnabled() && RecipeController.leaveRoomAvailableToRecipes(); }),
        {768, &Q::sig_ReqRecipeSizePricing,
         [](quint8 i, const Recipe_c &r) {
             QList<QVariant> prices;
             for (const QString &p : r.priceLabel())
                 prices << QVariant(p);
             QuelmLinkData.SendRecipeSizePricing(i, prices);
         }},
        {772, &Q::sig_ReqRecipeCategory, [](quint8 i, const Recipe_c &r) { QuelmLinkData.SendRecipeCategory(i, quint8(r.category())); }},
    };
    return rows;
}

// A text of the recipe id, in the display's language, the reply's language
// field the current two-letter code whatever was asked.
struct TextRow
{
    quint16 element;
    void (Q::*request)(quint8, const QString &);
    QString (RecipeController_c::*value)(const QString &);
    void (Q::*encoder)(quint8, const QString &, const QString &);
};

const QVector<TextRow> &textRows()
{
    static const QVector<TextRow> rows = {
        {424, &Q::sig_ReqRecipeName, &RecipeController_c::getRecipeName, &Q::SendRecipeName},
        {465, &Q::sig_ReqRecipeNameLine2, &RecipeController_c::getRecipeNameLine2, &Q::SendRecipeNameLine2},
        {466, &Q::sig_ReqRecipeDescriptionLine1, &RecipeController_c::getRecipeDescriptionLine1, &Q::SendRecipeDescriptionLine1},
        {467, &Q::sig_ReqRecipeDescriptionLine2, &RecipeController_c::getRecipeDescriptionLine2, &Q::SendRecipeDescriptionLine2},
    };
    return rows;
}

// A value of a recipe id and a size. Sizes above 4 (5: an option byte no
// size matches) get no answer: the library's lists hold five entries.
struct SizedRow
{
    quint16 element;
    void (Q::*request)(quint8, quint8);
    std::function<void(quint8 position, quint8 size, const QString &recipeId)> answer;
    // Answers one position only, 0 for one the list does not hold.
    bool single = false;
};

const QVector<SizedRow> &sizedRows()
{
    static const QVector<SizedRow> rows = {
        {286, &Q::sig_ReqRecipeBrewWaterVolume,
         [](quint8 i, quint8 s, const QString &id) { QuelmLinkData.SendRecipeBrewWaterVolume(i, s, RecipeController.getRecipeBrewWaterVolume(id, s)); }},
        {287, &Q::sig_ReqRecipeGrindWeight,
         [](quint8 i, quint8 s, const QString &id) { QuelmLinkData.SendRecipeGrindWeight(i, s, RecipeController.getRecipeGrindWeight(id, s)); }},
        {288, &Q::sig_ReqRecipeBypassWaterVolume,
         [](quint8 i, quint8 s, const QString &id) { QuelmLinkData.SendRecipeBypassWaterVolume(i, s, RecipeController.getRecipeBypassWaterVolume(id, s)); }},
        {472, &Q::sig_ReqRecipeInfusionPower,
         [](quint8 i, quint8 s, const QString &id) { QuelmLinkData.SendRecipeInfusionPower(i, s, RecipeController.getRecipeInfusionPower(id, s)); }},
        {474, &Q::sig_ReqRecipeDispenseTime,
         [](quint8 i, quint8 s, const QString &id) { QuelmLinkData.SendRecipeDispenseTime(i, s, RecipeController.getRecipeDispenseTime(id, s)); }},
        {475, &Q::sig_ReqRecipeInfusionTime,
         [](quint8 i, quint8 s, const QString &id) { QuelmLinkData.SendRecipeInfusionTime(i, s, RecipeController.getRecipeInfusionTIme(id, s)); }},
        {476, &Q::sig_ReqRecipeDwellTime,
         [](quint8 i, quint8 s, const QString &id) { QuelmLinkData.SendRecipeDwellTime(i, s, RecipeController.getRecipeDwellTime(id, s)); }},
        {503, &Q::sig_ReqRecipeSecondaryGrindWeight,
         [](quint8 i, quint8 s, const QString &id) {
             QuelmLinkData.SendRecipeSecondaryGrindWeight(i, s, RecipeController.getRecipeSecondaryGrindWeight(id, s));
         },
         true},
    };
    return rows;
}

template <typename Row>
const Row *rowOf(const QVector<Row> &rows, quint16 element)
{
    for (const Row &row : rows)
        if (row.element == element)
            return &row;
    return nullptr;
}

void answerEntries(const EntryRow &row, quint8 id)
{
    const QList<Recipe_c *> list = RecipeController.recipeListQUELMlink();
    for (quint8 i : positions(id, quint32(list.size())))
        if (Recipe_c *r = list.at(i))
            row.answer(i, *r);
}

void answerText(const TextRow &row, quint32 count, const QString &code, quint8 id)
{
    for (quint8 i : positions(id, count))
        (QuelmLinkData.*row.encoder)(i, code, (RecipeController.*row.value)(QuelmLink.lookupRecipeIdFromIndex(i)));
}

void answerSized(const SizedRow &row, quint32 count, quint8 id, quint8 size)
{
    if (size >= QuelmLinkServed::SIZES)
        return;
    if (row.single) {
        row.answer(id, size, QuelmLink.lookupRecipeIdFromIndex(id));
        return;
    }
    for (quint8 i : positions(id, count))
        row.answer(i, size, QuelmLink.lookupRecipeIdFromIndex(i));
}

} // namespace

// 538 asked by remote ordering when a recipe's readiness changes: the
// table's own row answers it.
void QuelmLink_c::slot_ReqRecipeUserSelectionStatus(quint8 index)
{
    for (const EntryRow &row : entryRows()) {
        if (row.element == 538)
            serve([&row, index] { answerEntries(row, index); });
    }
}

void QuelmLink_c::connectRecipeElements()
{
    QuelmLinkData_c *d = &QuelmLinkData;
    const auto direct = Qt::DirectConnection;
    for (const EntryRow &row : entryRows())
        connect(d, row.request, this, [this, &row](quint8 id) { serve([&row, id] { answerEntries(row, id); }); }, direct);
    for (const TextRow &row : textRows())
        connect(
            d, row.request, this,
            [this, &row](quint8 id, const QString &) { serve([this, &row, id] { answerText(row, getRecipeCount(), languageCode(), id); }); },
            direct);
    for (const SizedRow &row : sizedRows())
        connect(
            d, row.request, this,
            [this, &row](quint8 id, quint8 size) { serve([this, &row, id, size] { answerSized(row, getRecipeCount(), id, size); }); },
            direct);
    connect(d, &Q::sig_ReqRecipeUserSelectionAvailable, this, &QuelmLink_c::slot_ReqRecipeUserSelectionAvailable, direct);
    connect(d, &Q::sig_ReqRecipeSizeVolumeLabel, this, &QuelmLink_c::slot_ReqRecipeSizeVolumeLabel, direct);
    connect(d, &Q::sig_ReqSecondaryProductName, this, &QuelmLink_c::slot_ReqSecondaryProductName, direct);
    connect(d, &Q::sig_SetRecipeSizePricing, this, &QuelmLink_c::slot_SetRecipeSizePricing, direct);
    connect(d, &Q::sig_ReqRecipeList, this, &QuelmLink_c::slot_ReqRecipeList, direct);
    // The cloud's other recipe edits (names, texts, flags, brew values)
    // arrive as argument-less signals and change nothing: not connected.
}

void QuelmLink_c::slot_ReqRecipeUserSelectionAvailable(quint8 id)
{
    serve([this, id] {
        const quint8 lastSent = getLastSentRecipeCount();
        const QList<Recipe_c *> list = RecipeController.recipeListQUELMlink();
        const int n = qMin(list.size(), int(ALL));
        if (id == ALL) {
            for (int i = 0; i < n; ++i)
                QuelmLinkData.SendRecipeUserSelectionAvailable(quint8(i), list.at(i)->enabledUser());
            // Recipes the cloud knew beyond the end are no longer offered.
            for (int i = n; i < lastSent; ++i)
                QuelmLinkData.SendRecipeUserSelectionAvailable(quint8(i), false);
        } else {
            QuelmLinkData.SendRecipeUserSelectionAvailable(id, id < n && list.at(id)->enabledUser());
        }
        if (m_LoggerStatus.CloudConnect && m_Connected)
            setLastSentRecipeCount(quint8(n));
    });
}

void QuelmLink_c::slot_ReqRecipeSizeVolumeLabel(quint8 id, quint8 size)
{
    serve([this, id, size] {
        const bool metric = Locale.measurementUnits() == Locale_c::Metric;
        for (quint8 i : positions(id, getRecipeCount())) {
            const Recipe_c *r = RecipeController.recipeFromId(lookupRecipeIdFromIndex(i));
            const QStringList labels = r ? r->volumeLabel() : QStringList();
            for (quint8 s : sizes(size)) {
                const double value = labels.value(s).toDouble();
                const double ml = metric ? value : Locale.millilitersFromOunces(value);
                QuelmLinkData.SendRecipeSizeVolumeLabel(i, s, quint16(qBound(0.0, ml + 0.5, 65535.0)));
            }
        }
    });
}

void QuelmLink_c::slot_ReqSecondaryProductName(quint8 id)
{
    // Every request answered once with its own id.
    serve([id] { QuelmLinkData.SendSecondaryProductName(id, 0); });
}

void QuelmLink_c::slot_SetRecipeSizePricing(quint8 id, const QList<float> &prices)
{
    // Not answered: the cloud asks for the prices again when it wants them.
    // The prices decoded from hundredths are stored as the library writes
    // them ("6.10"), not as the float's digits ("6.0999999").
    serve([id, prices] {
        Recipe_c *r = linkRecipe(id);
        if (!r)
            return;
        for (int i = 0; i < prices.size() && i < QuelmLinkServed::SIZES; ++i)
            r->setPriceLabel(quint8(i), QVariant(QString::number(double(prices.at(i)), 'f', 2)));
        r->saveModified();
    });
}

void QuelmLink_c::slot_ReqRecipeList()
{
    if (const TextRow *row = rowOf(textRows(), 424))
        serve([this, row] { answerText(*row, getRecipeCount(), languageCode(), ALL); });
}

void QuelmLink_c::slot_RequestAllRecipeData()
{
    // 14 + 5 x 10 frames a recipe, recipe by recipe.
    serve([this] {
        const QString code = languageCode();
        const quint32 count = getRecipeCount();
        const QVector<quint16> perRecipe = {468, 502, 469, 424, 464, 465, 466, 467, 485, 486, 487, 488, 489, 490};
        const QVector<quint16> perSize = {286, 287, 288, 472, 473, 776, 474, 475, 476, 503};
        for (quint32 i = 0; i < count && i < ALL; ++i) {
            const quint8 id = quint8(i);
            for (quint16 element : perRecipe) {
                if (const EntryRow *row = rowOf(entryRows(), element))
                    answerEntries(*row, id);
                else if (const TextRow *text = rowOf(textRows(), element))
                    answerText(*text, count, code, id);
                else if (element == 464)
                    slot_ReqRecipeNameLine1(id, code);
                else if (element == 485)
                    slot_ReqRecipeUserSelectionAvailable(id);
                else if (element == 502)
                    slot_ReqSecondaryProductName(id);
            }
            for (quint8 s = 0; s < QuelmLinkServed::SIZES; ++s) {
                for (quint16 element : perSize) {
                    if (const SizedRow *row = rowOf(sizedRows(), element))
                        answerSized(*row, count, id, s);
                    else if (element == 473)
                        slot_ReqRecipeCalories(id, s);
                    else if (element == 776)
                        slot_ReqRecipeSizeVolumeLabel(id, s);
                }
            }
        }
    });
}
