// QuelmLink_c: the product data and the recipe grid's presentation served
// to the cloud: product names, count and usage, the hoppers' products, the
// size labels, the recipe-image aspect ratios, the grid's spacing and the
// recipe-image size. Everything runs inside serve(), so the product
// library, the hopper assignment and the customisation are read and
// written in the GUI thread. A grid change that redraws the customer
// screens asks the view to reload (queued, once per change).

#include "QuelmLink.h"
#include "QuelmLinkServed.h"

#include "CustomizeUI.h"
#include "DrinkMetrics.h"
#include "HopperManager.h"
#include "Locale.h"
#include "Model.h"
#include "ProductController.h"
#include "ViewManager.h"

#include <QDebug>

using QuelmLinkServed::ALL;
using QuelmLinkServed::positions;
using QuelmLinkServed::sizes;
using Q = QuelmLinkData_c;

namespace {

constexpr quint8 HOPPERS = 3;
constexpr quint8 CENTRE_HOPPER = 1;

// The grid's three spacings: item 0 spacing, 1 vertical, 2 horizontal margin.
struct SpacingRow
{
    // Reads the percentage now in force; a new value is compared with it before the setter is
    // tried.
    int (CustomizeUI_c::*value)() const;
    // Returns false when the customisation refuses the value; the set slot then answers with the
    // one still in force.
    bool (CustomizeUI_c::*set)(int);
};
// The index is the item number on the wire, so the rows must keep their order. Both spacing slots
// pass the literal 3 to positions() and index this table without a further check, so adding or
// removing a row means changing that count too.
const SpacingRow kSpacings[] = {
    {&CustomizeUI_c::getSpacingPercent, &CustomizeUI_c::setSpacingPercent},
    {&CustomizeUI_c::getMarginVertPercent, &CustomizeUI_c::setMarginVertPercent},
    {&CustomizeUI_c::getMarginHorizPercent, &CustomizeUI_c::setMarginHorizPercent},
};

using LabelSetter = void (CustomizeUI_c::*)(const QString &, bool, const QString &);
// Indexed by the size counted from 0, so size 2 writes through setSize3LabelsLine1. The array is
// dimensioned by SIZES: a larger SIZES without a new entry would still compile and leave a null
// member pointer at the end.
const LabelSetter kLabelSetters[QuelmLinkServed::SIZES] = {
    &CustomizeUI_c::setSize1LabelsLine1, &CustomizeUI_c::setSize2LabelsLine1, &CustomizeUI_c::setSize3LabelsLine1,
    &CustomizeUI_c::setSize4LabelsLine1, &CustomizeUI_c::setSize5LabelsLine1,
};

// A selection on the wire counts the ratios from 1.
bool ratioSelectionValid(quint8 selection)
{
    // With three ratios, 1 to 3 pass while 0, 4 and 255 are refused, so a set request cannot
    // address all ratios at once. Callers rely on this check before using selection - 1 as an
    // index.
    return selection >= 1 && selection <= CustomizeUI.ratioValues().size();
}

// The library position of a product id; -1 when the library does not know
// it, NOT_LISTED for a position the list built at start-up does not hold
// (a product added since), which is answered nowhere: the cloud's ids are
// that list's.
constexpr int NOT_LISTED = -2;
int startUpPosition(const QString &productId, int listed)
{
    const int position = ProductController.productIndexFromId(productId);
    // A position of -1 is below any list size and passes through unchanged, so callers have to
    // tell it from NOT_LISTED. With 12 listed products, 11 stays 11 and 12 becomes NOT_LISTED.
    return position < listed ? position : NOT_LISTED;
}

void sendProductUsage(const QString &name, int listed)
{
    const int position = startUpPosition(ProductController.productIdFromName(name), listed);
    // Only NOT_LISTED stays unanswered here. A position of -1 carries on and leaves as quint8(-1),
    // which is 255, with the name beside it.
    if (position == NOT_LISTED)
        return;
    QuelmLinkData.sendProductWeightUsageLifetime(quint8(position), DrinkMetrics.getProductWeightLifetime(name), name);
}

} // namespace

// A direct connection runs the slot in the thread that emits the signal, and the slot hands its
// work to serve() in a lambda that copies the arguments it needs. Call this once: the connections
// are not unique, so a second call would have each request handled twice.
void QuelmLink_c::connectProductElements()
{
    QuelmLinkData_c *d = &QuelmLinkData;
    const auto direct = Qt::DirectConnection;
    connect(d, &Q::sig_ReqProductCount, this, &QuelmLink_c::slot_ReqProductCount, direct);
    connect(d, &Q::sig_ReqProductList, this, &QuelmLink_c::slot_ReqProductList, direct);
    connect(d, &Q::sig_ReqProductWeightUsageLifetime, this, &QuelmLink_c::slot_ReqProductWeightUsageLifetime, direct);
    connect(d, &Q::sig_ReqAllProductWeightUsageLifetime, this, &QuelmLink_c::slot_ReqAllProductWeightUsageLifetime, direct);
    connect(d, &Q::sig_ReqTotalProductWeightUsageLifetime, this, &QuelmLink_c::slot_ReqTotalProductWeightUsageLifetime, direct);
    connect(d, &Q::sig_ReqHopperProductSelection, this, &QuelmLink_c::slot_ReqHopperProductSelection, direct);
    connect(d, &Q::sig_SetHopperProductSelection, this, &QuelmLink_c::slot_SetHopperProductSelection, direct);
    connect(d, &Q::sig_ReqSizeLabelsHot, this, &QuelmLink_c::slot_ReqSizeLabelsHot, direct);
    connect(d, &Q::sig_ReqSizeLabelsIced, this, &QuelmLink_c::slot_ReqSizeLabelsIced, direct);
    connect(d, &Q::sig_SetSizeLabelHot, this, &QuelmLink_c::slot_SetSizeLabelHot, direct);
    connect(d, &Q::sig_SetSizeLabelIced, this, &QuelmLink_c::slot_SetSizeLabelIced, direct);
    connect(d, &Q::sig_ReqRecipeImageAspectRatioName, this, &QuelmLink_c::slot_ReqRecipeImageAspectRatioName, direct);
    connect(d, &Q::sig_SetRecipeImageAspectRatioName, this, &QuelmLink_c::slot_SetRecipeImageAspectRatioName, direct);
    connect(d, &Q::sig_ReqRecipeImageAspectRatioPercentage, this, &QuelmLink_c::slot_ReqRecipeImageAspectRatioPercentage, direct);
    connect(d, &Q::sig_SetRecipeImageAspectRatioPercentage, this, &QuelmLink_c::slot_SetRecipeImageAspectRatioPercentage, direct);
    connect(d, &Q::sig_ReqRecipeImageAspectRatioSelection, this, &QuelmLink_c::slot_ReqRecipeImageAspectRatioSelection, direct);
    connect(d, &Q::sig_SetRecipeImageAspectRatioSelection, this, &QuelmLink_c::slot_SetRecipeImageAspectRatioSelection, direct);
    connect(d, &Q::sig_ReqRecipeLayoutSpacing, this, &QuelmLink_c::slot_ReqRecipeLayoutSpacing, direct);
    connect(d, &Q::sig_SetRecipeLayoutSpacing, this, &QuelmLink_c::slot_SetRecipeLayoutSpacing, direct);
    connect(d, &Q::sig_ReqRecipeImageDimmension, this, &QuelmLink_c::slot_ReqRecipeImageDimmension, direct);
}

// The callers reach this at most once per request, and only after comparing the request with what
// is in use.
void QuelmLink_c::reloadView()
{
    qDebug().noquote() << "QuelmLink_c: the recipe grid changed, reloading the view";
    ViewManager.reloadQml();
}

// The selection is not stored anywhere here; it is derived by looking for the screen's percentage
// among the ratios. The first match wins: with ratios 100, 75, 100 and a screen at 100 the result
// is 0, never 2. The result counts from 0, unlike a selection on the wire.
int QuelmLink_c::ratioInUse()
{
    const QVariantList values = CustomizeUI.ratioValues();
    for (int i = 0; i < values.size(); ++i)
        if (values.at(i).toInt() == CustomizeUI.getImageAspectPercent())
            return i;
    return -1;
}

void QuelmLink_c::slot_ReqProductCount()
{
    serve([] { QuelmLinkData.SendProductCount(ProductController.getProductCount()); });
}

void QuelmLink_c::slot_ReqProductList()
{
    // The list numbers the products from 1 (single requests count from 0):
    // the cloud relies on both.
    serve([this] {
        const QString code = languageCode();
        // Stopping before ALL - 1 keeps the number sent at 254 or below, so no product is ever
        // numbered 255, the value that stands for all.
        for (int i = 0; i < m_ProductNameList.size() && i < ALL - 1; ++i)
            QuelmLinkData.SendProductName(quint8(i + 1), code, m_ProductNameList.at(i));
    });
}

void QuelmLink_c::slot_ReqProductWeightUsageLifetime(const QString &name)
{
    serve([this, name] { sendProductUsage(name, m_ProductNameList.size()); });
}

void QuelmLink_c::slot_ReqAllProductWeightUsageLifetime()
{
    serve([this] {
        // This walks the library's present names, not the start-up list; sendProductUsage() drops
        // those the start-up list does not reach.
        for (const QString &name : ProductController.productNameList())
            sendProductUsage(name, m_ProductNameList.size());
    });
}

void QuelmLink_c::slot_ReqTotalProductWeightUsageLifetime()
{
    serve([] {
        float total = 0;
        // Products missing from the start-up list count here too, so the total can exceed the sum
        // of the single usages sent.
        for (const QString &name : ProductController.productNameList())
            total += DrinkMetrics.getProductWeightLifetime(name);
        QuelmLinkData.sendTotalProductWeightUsageLifetime(total);
    });
}

void QuelmLink_c::slot_ReqHopperProductSelection(quint8 hopper)
{
    serve([this, hopper] {
        // A hopper number of 3 or more, or the centre hopper on a machine without one, gets no
        // answer.
        if (hopper >= HOPPERS || (hopper == CENTRE_HOPPER && !Model.hasCenterBeanHopper()))
            return;
        const int position = startUpPosition(HopperManager.productIdGet(true, hopper), m_ProductNameList.size());
        if (position == NOT_LISTED)
            return;
        // A product id the library does not know is reported as 255 instead of being left out.
        QuelmLinkData.SendHopperProductSelection(hopper, position < 0 ? ALL : quint8(position));
    });
}

void QuelmLink_c::slot_SetHopperProductSelection(quint8 hopper, quint8 position)
{
    serve([this, hopper, position] {
        // The position has to exist both in the library and in the start-up list. With 12 products
        // in the library and 10 listed, position 10 is refused, because the cloud has no such id.
        if (hopper < HOPPERS && position < ProductController.getProductCount() && position < m_ProductNameList.size()) {
            const QString id = ProductController.productIdFromName(ProductController.productNameFromIndex(position));
            HopperManager.productIdSet(true, hopper, id);
            emit sig_HopperManager_Save();
        }
        // Sent after a refusal as well, so the cloud sees the assignment that really holds. The
        // request slot applies its own hopper checks.
        slot_ReqHopperProductSelection(hopper);
    });
}

void QuelmLink_c::sendSizeLabels(quint8 size, const QString &language, bool iced)
{
    // The labels are looked up with the language as it was asked, while the reply carries only two
    // letters: a locale of "en_US" would go out as "en".
    const QString code = Locale.languageCodeToLocale(language).left(2);
    for (quint8 s : sizes(size)) {
        QString label;
        label.append(iced ? CustomizeUI.getSizeLabelsLinesPerLangIced(s, language) : CustomizeUI.getSizeLabelsLinesPerLangHot(s, language));
        if (iced)
            QuelmLinkData.SendSizeLabelsIced(s, code, label);
        else
            QuelmLinkData.SendSizeLabelsHot(s, code, label);
    }
}

void QuelmLink_c::slot_ReqSizeLabelsHot(quint8 size, const QString &language)
{
    serve([this, size, language] { sendSizeLabels(size, language, false); });
}

void QuelmLink_c::slot_ReqSizeLabelsIced(quint8 size, const QString &language)
{
    serve([this, size, language] { sendSizeLabels(size, language, true); });
}

void QuelmLink_c::setSizeLabel(quint8 size, const QString &language, const QString &label, bool iced)
{
    serve([this, size, language, label, iced] {
        // Guards the index into kLabelSetters, and an invalid size is not answered either.
        if (size >= QuelmLinkServed::SIZES)
            return;
        (CustomizeUI.*kLabelSetters[size])(label, iced, language);
        // The label is read back from the customisation, not echoed from the request, so the reply
        // shows what is now held.
        sendSizeLabels(size, language, iced);
    });
}

void QuelmLink_c::slot_SetSizeLabelHot(quint8 size, const QString &language, const QString &label)
{
    setSizeLabel(size, language, label, false);
}

void QuelmLink_c::slot_SetSizeLabelIced(quint8 size, const QString &language, const QString &label)
{
    setSizeLabel(size, language, label, true);
}

void QuelmLink_c::slot_ReqRecipeImageAspectRatioName(quint8 selection)
{
    serve([selection] {
        const QStringList names = CustomizeUI.ratioNames();
        // A ratio counts only if it has both a name and a value: four names and three values give
        // three answers.
        const int count = qMin(names.size(), CustomizeUI.ratioValues().size());
        // This has to come before the subtraction below: quint8(0 - 1) is 255, so a selection of 0
        // would otherwise be taken as a request for every ratio.
        if (selection == 0)
            return;
        // 255 is every ratio; the encoder numbers them from 1.
        for (quint8 i : positions(selection == ALL ? ALL : quint8(selection - 1), quint32(count)))
            QuelmLinkData.SendRecipeImageAspectRatioName(i, QStringLiteral("en"), names.at(i));
    });
}

// The language argument is ignored: a ratio has a single name, which the request slot sends marked
// "en".
void QuelmLink_c::slot_SetRecipeImageAspectRatioName(quint8 selection, const QString &, const QString &name)
{
    serve([this, selection, name] {
        if (!ratioSelectionValid(selection))
            return;
        CustomizeUI.setRatioName(quint8(selection - 1), name);
        slot_ReqRecipeImageAspectRatioName(selection);
    });
}

void QuelmLink_c::slot_ReqRecipeImageAspectRatioPercentage(quint8 selection)
{
    serve([selection] {
        const QVariantList values = CustomizeUI.ratioValues();
        // As with the names, 0 must leave before 1 is subtracted, or it would wrap to 255 and
        // answer every ratio.
        if (selection == 0)
            return;
        for (quint8 i : positions(selection == ALL ? ALL : quint8(selection - 1), quint32(values.size())))
            QuelmLinkData.SendRecipeImageAspectRatioPercentage(i, quint8(values.at(i).toInt()));
    });
}

void QuelmLink_c::slot_SetRecipeImageAspectRatioPercentage(quint8 selection, quint8 percent)
{
    serve([this, selection, percent] {
        if (!ratioSelectionValid(selection))
            return;
        const int position = selection - 1;
        // A refused percentage is answered with the one kept.
        if (CustomizeUI.ratioValues().at(position).toInt() != percent) {
            // Must be read before the new value is stored, since ratioInUse() matches by
            // percentage. With ratios 100 and 75 and the screen at 75, changing the second to 80
            // first would make ratioInUse() return -1, and the screen would stay at 75.
            const bool inUse = ratioInUse() == position;
            // setRatioValue() stands first so that the value is stored whether or not the ratio is
            // in use; the screen follows only when the value was accepted.
            if (CustomizeUI.setRatioValue(quint8(position), percent) && inUse) {
                CustomizeUI.setImageAspectPercent(percent);
                reloadView();
            }
        }
        slot_ReqRecipeImageAspectRatioPercentage(selection);
    });
}

void QuelmLink_c::slot_ReqRecipeImageAspectRatioSelection()
{
    serve([] {
        // A screen percentage that matches no ratio is reported as 255.
        const int position = ratioInUse();
        QuelmLinkData.SendRecipeImageAspectRatioSelection(position < 0 ? ALL : quint8(position));
    });
}

void QuelmLink_c::slot_SetRecipeImageAspectRatioSelection(quint8 selection)
{
    serve([this, selection] {
        if (!ratioSelectionValid(selection))
            return;
        const int position = ratioInUse();
        // No ratio has the screen's percentage: nothing changes.
        if (position >= 0 && position != selection - 1) {
            // Only the percentage is kept, so the answer below is derived again from it. With
            // ratios 100, 75, 100, selecting the third sets 100 and is answered with position 0.
            CustomizeUI.setImageAspectPercent(CustomizeUI.ratioValues().at(selection - 1).toInt());
            reloadView();
        }
        slot_ReqRecipeImageAspectRatioSelection();
    });
}

void QuelmLink_c::slot_ReqRecipeLayoutSpacing(quint8 item)
{
    serve([item] {
        for (quint8 i : positions(item, 3))
            QuelmLinkData.SendRecipeLayoutSpacing(i, quint8((CustomizeUI.*kSpacings[i].value)()));
    });
}

void QuelmLink_c::slot_SetRecipeLayoutSpacing(quint8 item, quint8 percent)
{
    serve([this, item, percent] {
        // The two flags gather the outcome over all items, so that several changes cause one
        // reload and one round of answers.
        bool changed = false;
        bool refused = false;
        for (quint8 i : positions(item, 3)) {
            // An equal value sets neither flag, so a request that alters nothing is neither
            // answered nor followed by a reload. With spacings 5, 10, 10 and 10 asked for all,
            // only the first is written, yet all three are then sent.
            if ((CustomizeUI.*kSpacings[i].value)() == percent)
                continue;
            if ((CustomizeUI.*kSpacings[i].set)(percent))
                changed = true;
            else
                refused = true;
        }
        if (changed)
            reloadView();
        // A refused value is answered with the one kept.
        if (changed || refused)
            slot_ReqRecipeLayoutSpacing(item);
    });
}

void QuelmLink_c::slot_ReqRecipeImageDimmension(quint8 item)
{
    // There is one image size, so only items 0 and 255 are answered, each once and under the
    // number that was asked.
    serve([item] {
        if (item == 0 || item == ALL)
            QuelmLinkData.SendRecipeImageDimmension(item, CustomizeUI.getRecipeImageWidth(), CustomizeUI.getRecipeImageHeight());
    });
}
