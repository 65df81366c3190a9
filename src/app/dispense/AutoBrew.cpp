#include "AutoBrew.h"

#include "Recipe.h"
#include "RecipeController.h"

#include <QDebug>

#include <cstdio>

AutoBrew_c AutoBrew;

AutoBrew_c::AutoBrew_c(QObject *parent) : QObject(parent) {}

void AutoBrew_c::init() {}

void AutoBrew_c::enableSet(bool status)
{
    m_autoBrewEnabled = status;
    std::printf("Auto Brew set to: %d\n", status ? 1 : 0);
    std::fflush(stdout);
    qDebug() << "AutoBrew_c: enabled" << status;
}

void AutoBrew_c::activeSet(bool status)
{
    m_autoBrewActive = status;
    std::printf("Auto Brew Active set to: %d\n", status ? 1 : 0);
    std::fflush(stdout);
}

void AutoBrew_c::timeBetweenBrewSet(int newTime)
{
    m_timeBetweenBrews = newTime;
    emit signalTimeBetweenBrewsChanged();
}

namespace {

bool offered(Recipe_c *recipe, int size)
{
    const QVariantList sizes = recipe ? recipe->sizeAvailableUser() : QVariantList();
    return size >= 0 && size < sizes.size() && sizes.at(size).toBool();
}

} // namespace

// The next offered size of the current recipe, else the smallest offered
// size of the next recipe of the main-screen list (wrapping at its end).
// A recipe that offers no size at all is passed over; with no recipe that
// offers one, or an empty list, the selection stays as it is.
void AutoBrew_c::setNextBrewSequence()
{
    RecipeController_c &library = RecipeController;
    int index = library.currentRecipeIndex();
    const int size = library.getCurrentSize();
    library.setRecipeModelMode(RecipeController_c::RECIPE_MODEL_MAIN_UI);
    const QList<Recipe_c *> list = library.recipeList();
    if (list.isEmpty()) {
        qDebug() << "AutoBrew: no recipe offered, selection kept";
        return;
    }
    if (index < 0 || index >= list.size())
        index = 0;
    for (int s = size + 1; s <= RecipeController_c::SIZE_CARAFE; ++s) {
        if (offered(list.at(index), s)) {
            library.setCurrentRecipeIndex(index);
            library.setCurrentSize(s);
            return;
        }
    }
    for (int step = 1; step <= list.size(); ++step) {
        const int next = (index + step) % list.size();
        for (int s = RecipeController_c::SIZE_SMALL; s <= RecipeController_c::SIZE_CARAFE; ++s) {
            if (offered(list.at(next), s)) {
                library.setCurrentRecipeIndex(next);
                library.setCurrentSize(s);
                return;
            }
        }
        qDebug().noquote() << "AutoBrew: recipe" << list.at(next)->recipeId() << "offers no size, passed over";
    }
    qDebug() << "AutoBrew: no recipe offers a size, selection kept";
}
