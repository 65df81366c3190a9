#pragma once

#include <QtGlobal>

class Recipe_c;

// What the recipe library asks of the dispense sequencer: start one brew
// cycle of a recipe, stop or abort it, count the brew cycles a size needs,
// and mark the next start as a later cycle of a multi-brew. The dispense
// engine installs its implementation (RecipeController_c::setSequencer);
// until then a start only logs.
class BeverageSequencer_c
{
public:
    virtual ~BeverageSequencer_c() = default;
    virtual void start(Recipe_c *recipe, int sizeIndex, bool fiftyfifty, bool bold, bool leaveRoom, float leaveRoomPercent) = 0;
    virtual void stop() = 0;
    virtual void abort(bool force) = 0;
    // Brew cycles of the recipe at this size, counted with this start's bold choice.
    virtual quint8 getMultiBrewRecipeTotalCount(Recipe_c *recipe, int sizeIndex, bool bold) = 0;
    virtual void setAdditionalCycleForMultiBrew(bool additional) = 0;
};
