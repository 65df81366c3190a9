#pragma once

// What the served requests of the link application share: the positions a
// request names and the link recipe at a position. GUI thread (inside
// QuelmLink_c::serve).

#include "Recipe.h"
#include "RecipeController.h"

#include <QVector>

namespace QuelmLinkServed {

constexpr quint8 ALL = 255;
// Sizes 0 to 4 (enum_RecipeSize); the transport hands 5 for an option byte
// no size matches.
constexpr quint8 SIZES = 5;

// The positions a request names in a list of count items: every one for
// 255, the one asked for when it exists, none otherwise.
inline QVector<quint8> positions(quint8 id, quint32 count)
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

// The sizes a request names: 0 to 4 for 255, the one size when it exists.
inline QVector<quint8> sizes(quint8 size)
{
    return positions(size, SIZES);
}

inline Recipe_c *linkRecipe(quint8 index)
{
    const QList<Recipe_c *> list = RecipeController.recipeListQUELMlink();
    return index < list.size() ? list.at(index) : nullptr;
}

} // namespace QuelmLinkServed
