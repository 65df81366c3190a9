// QuelmLink_c: the shared rules of the answers to the cloud's requests and
// writes. Every served slot is called in the link data thread and hands its
// whole work (reading the owner, the encoder calls, a write and its
// read-back) to serve(), which runs it in the GUI thread before returning.
// Id 255 means every item; an item that does not exist gets no answer; a
// write is answered with the owner's value read back.

#include "QuelmLink.h"

#include "Locale.h"
#include "ProductController.h"
#include "Recipe.h"
#include "RecipeController.h"

#include <QDebug>
#include <QMutexLocker>

namespace {

constexpr quint8 ALL = 255;

// The positions a request names in a list of count items: every one for
// 255, the one asked for when it exists, none otherwise.
QVector<quint8> positions(quint8 id, quint32 count)
{
    QVector<quint8> list;
    if (id == ALL) {
        for (quint32 i = 0; i < count && i < ALL; ++i)
            list.append(quint8(i));
    } else if (id < count) {
        list.append(id);
    }
    return list;
}

Recipe_c *linkRecipe(quint8 index)
{
    const QList<Recipe_c *> list = RecipeController.recipeListQUELMlink();
    return index < list.size() ? list.at(index) : nullptr;
}

} // namespace

quint32 QuelmLink_c::getRecipeCount() const
{
    return RecipeController.recipeListQUELMlinkCount();
}

QString QuelmLink_c::lookupRecipeIdFromIndex(quint8 index) const
{
    if (index >= getRecipeCount())
        return QString();
    return RecipeController.recipeListQUELMlinkId(index);
}

void QuelmLink_c::buildProductList()
{
    QStringList names = ProductController.productNameList();
    for (QString &name : names)
        name.replace(QStringLiteral("TM/MC"), QString(QChar(0x2122)));
    m_ProductNameList = names;
    qDebug().noquote() << "QuelmLink_c::buildProductList() " + names.join(QStringLiteral(", "));
}

QString QuelmLink_c::languageCode() const
{
    return Locale.name().left(2);
}

void QuelmLink_c::slot_ReqRecipeCount()
{
    serve([this] {
        const quint8 count = quint8(qMin<quint32>(getRecipeCount(), 255));
        QuelmLinkData.SendRecipeCount(count);
        if (m_LoggerStatus.CloudConnect && m_Connected)
            setLastSentRecipeCount(count);
    });
}

void QuelmLink_c::slot_ReqRecipeNameLine1(quint8 index, const QString &)
{
    // Names go out in the language the display shows, whatever was asked.
    serve([this, index] {
        const QString code = languageCode();
        for (quint8 i : positions(index, getRecipeCount())) {
            if (Recipe_c *recipe = linkRecipe(i))
                QuelmLinkData.SendRecipeNameLine1(i, code, recipe->nameLine1());
        }
    });
}

void QuelmLink_c::slot_ReqProductName(quint8 index, const QString &)
{
    serve([this, index] {
        const QString code = languageCode();
        // The count is the library's now, the names the list built at
        // start-up: a position the list does not hold gets no answer.
        const quint32 count = qMin<quint32>(ProductController.getProductCount(), quint32(m_ProductNameList.size()));
        for (quint8 i : positions(index, count))
            QuelmLinkData.SendProductName(i, code, m_ProductNameList.at(i));
    });
}

void QuelmLink_c::slot_ReqRecipeCalories(quint8 recipe, quint8 size)
{
    serve([this, recipe, size] {
        for (quint8 i : positions(recipe, getRecipeCount())) {
            Recipe_c *r = linkRecipe(i);
            if (!r)
                continue;
            const QStringList labels = r->calorieLabel();
            for (quint8 s = 0; s < 5; ++s) {
                if (size != ALL && size != s)
                    continue;
                QuelmLinkData.SendRecipeCalories(i, s, quint16(labels.value(s).toUInt()));
            }
        }
    });
}

void QuelmLink_c::slot_SetRecipeCalories(quint8 recipe, quint8 size, quint16 calories)
{
    serve([this, recipe, size, calories] {
        Recipe_c *r = recipe < getRecipeCount() ? linkRecipe(recipe) : nullptr;
        if (!r || size > 4)
            return;
        r->setCalorieLabel(size, QString::number(calories));
        r->saveModified();
        // The answer is the owner's value after the write.
        slot_ReqRecipeCalories(recipe, size);
    });
}

void QuelmLink_c::slot_ReqRecipeUserSelectionStatus(quint8 index)
{
    serve([index] {
        const QList<Recipe_c *> list = RecipeController.recipeListQUELMlink();
        for (quint8 i : positions(index, quint32(list.size())))
            QuelmLinkData.SendRecipeUserSelectionStatus(i, list.at(i)->getQUELMlinkMenuReadyForUse());
    });
}
