/*
 * Turns a recipe and size into the board's messages and follows the start until it is answered,
 * given up, stopped or aborted. start() checks readiness and value limits, takes a new sequence
 * number and sends the data messages before the start message. Coffee then waits on startPending:
 * slotCommandStartDispenseResponse books an accepted drink, while slotResendRecipeUpdate repeats
 * an unanswered start. Hot water runs through the water pump and is booked at once, without
 * waiting for an answer. init() must come before the first start(), since it creates the resend
 * timer.
 */
#include "BeverageManager.h"

#include "DateTime.h"
#include "DisplayLink.h"
#include "DravelEventIds.h"
#include "DrinkMetrics.h"
#include "ErrorLog.h"
#include "EventLog.h"
#include "EventManager.h"
#include "HopperManager.h"
#include "Locale.h"
#include "MachineTimer.h"
#include "Product.h"
#include "Recipe.h"
#include "RecipeCoffee.h"
#include "RecipeController.h"
#include "RecipeHotWater.h"
#include "TestMessage.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMetaEnum>

#include <cmath>

BeverageManager_c BeverageManager;

namespace {

// cycleCount divides a drink's total coffee weight by this and rounds up, so 45 g is one cycle and
// 46 g already two.
constexpr float GRAMS_PER_BREW_CYCLE = 45.0f;
// One US fluid ounce in tenths of a millilitre.
constexpr double OUNCE_IN_TENTH_ML = 295.7353;

// Recipe volumes are read in the unit this reports, millilitres or fluid ounces, so a conversion
// for the board has to ask it first.
bool metricUnits()
{
    return Locale.measurementUnits() == Locale_c::Metric;
}

// An index outside the list, negative included, reads as 0, so a size the recipe has no value for
// gives a zero volume, weight or rate instead of a failure.
float sizeValue(const QVariantList &values, int sizeIndex)
{
    return values.value(sizeIndex, 0).toFloat();
}

// A display-unit volume in millilitres.
double toMilliliters(float displayVolume)
{
    return metricUnits() ? double(displayVolume) : Locale.millilitersFromOunces(double(displayVolume));
}

QString timeOfDay()
{
    return DateTime.getCurrentTime().toString(QStringLiteral("hh:mm:ss:zzz"));
}

// valueToKey returns null for a number the enum does not name; the log then shows the number
// itself.
QString brewStateName(int state)
{
    const char *key = QMetaEnum::fromType<ControlBoard_c::enum_BrewState>().valueToKey(state);
    return key ? QString::fromLatin1(key) : QString::number(state);
}

QString dispenseTypeName(BeverageManager_c::enum_BeverageManagerDispenseType type)
{
    const char *key = QMetaEnum::fromType<BeverageManager_c::enum_BeverageManagerDispenseType>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QString::number(type);
}

} // namespace

BeverageManager_c::BeverageManager_c(QObject *parent)
    : QObject(parent)
{
}

BeverageManager_c::~BeverageManager_c() = default;

quint16 BeverageManager_c::field16(double value, const char *what)
{
    // The board's fields are 16 bits: a value outside is held at the edge
    // (and said so), never wrapped into a small one.
    if (!(value >= 0.0)) {
        qWarning().noquote() << "BeverageManager_c:" << what << "below 0 (" << value << ") - sent as 0";
        return 0;
    }
    if (value > 65535.0) {
        qWarning().noquote() << "BeverageManager_c:" << what << "above 65535 (" << value << ") - sent as 65535";
        return 65535;
    }
    return quint16(value);
}

// Sends a value in tenths. 21.3f times ten is 212.99999, which field16 alone would cut to 212;
// since 213 / 10 gives back the same float, 213 is sent. 21.37 is no one-decimal value, so its
// 213.7 is cut to 213.
quint16 BeverageManager_c::tenths16(float value, const char *what)
{
    // The float nearest to a one-decimal value lies a little below it as
    // often as above (21.3 is 21.2999992...): ten times it is the whole
    // number of tenths only when the float is that value's nearest one.
    const double scaled = double(value) * 10.0;
    const double nearest = std::round(scaled);
    if (std::abs(nearest) <= 1e9 && float(nearest / 10.0) == value)
        return field16(nearest, what);
    return field16(scaled, what);
}

// Must run before the first start(), which uses the timer made here without checking it. A later
// call skips the connections but still hooks up the machine model and the recipe library again and
// takes over the library's current recipe.
void BeverageManager_c::init()
{
    // The timer doubles as the mark of the first call: connecting twice would run each slot twice
    // for one signal.
    if (!mptr_resendRecipeTimer) {
        mptr_resendRecipeTimer = new MachineTimer_c(this);
        mptr_resendRecipeTimer->setInterval(BEVERAGE_MANAGER_UPDATE_MS);
        connect(mptr_resendRecipeTimer, &MachineTimer_c::timeout, this, &BeverageManager_c::slotResendRecipeUpdate);
        // The board's answer is decoded in the link thread and queued here.
        connect(&DisplayLink, &DisplayLink_c::signalCommandStartDispenseResponse, this,
                &BeverageManager_c::slotCommandStartDispenseResponse);
        // The recipe library relays the sequencer's signals to the screens.
        connect(this, &BeverageManager_c::sigCurrentDispenseTypeChanged, &RecipeController,
                &RecipeController_c::currentDispenseTypeChanged);
        connect(this, &BeverageManager_c::signalStartAttemptFailed, &RecipeController,
                &RecipeController_c::signalStartAttemptFailed);
        connect(this, &BeverageManager_c::signalResendRecipeAttemptFailed, &RecipeController,
                &RecipeController_c::signalReTryStartingBeverage);
        connect(this, &BeverageManager_c::signalRecipeSentSuccess, &RecipeController,
                &RecipeController_c::signalRecipeSentSuccess);
    }
    // The machine model clears the start-pending flags when it sees the
    // brew system or the water pump leave idle.
    ControlBoard.services().clearStartPending = [this]() {
        m_BrewStartPending = false;
        m_WaterStartPending = false;
    };
    RecipeController.setSequencer(this);
    // A stop() or abort() before any start() works on this recipe.
    m_recipe = RecipeController.currentRecipe();
    registerConsoleCommands();
}

// The flag is static, so the commands are registered once for the program, however many times
// init() runs or objects exist.
void BeverageManager_c::registerConsoleCommands()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // A beverage started as the ordering screen starts it: through the
    // recipe library, with its current recipe and size set first.
    quelm::test_message()->registerCommand(QStringLiteral("^dispense start "), [](const QString &rest) {
        // The rest of the line is the recipe id and the size index, so "12 1" asks for recipe 12
        // in size 1. A missing second word fails the number conversion and leaves ok false.
        const QStringList words = rest.simplified().split(QLatin1Char(' '));
        bool ok = false;
        const int size = words.value(1).toInt(&ok);
        const QList<Recipe_c *> list = RecipeController.recipeList();
        int index = -1;
        // The search does not stop at a match, so of several recipes with the same id the last one
        // is taken.
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i)->recipeId() == words.value(0))
                index = i;
        }
        if (index < 0 || !ok || size < 0 || size >= RecipeController_c::RECIPE_MAX_SIZES) {
            qWarning().noquote() << "dispense start: no recipe" << words.value(0) << "or size" << words.value(1);
            return;
        }
        RecipeController.setCurrentRecipeIndex(index);
        RecipeController.setCurrentSize(size);
        RecipeController.startBeverage(false, false);
    });
    quelm::test_message()->registerCommand(QStringLiteral("^dispense stop$"), [](const QString &) { RecipeController.stopBrew(); });
    quelm::test_message()->registerCommand(QStringLiteral("^dispense abort$"), [](const QString &) { RecipeController.abortBrew(false); });
}

// An absent service means no demo mode.
bool BeverageManager_c::demoActive() const
{
    return m_services.demoModeActive && m_services.demoModeActive();
}

// Collects what the statistics store about a drink. A null recipe gives default facts, a missing
// product leaves its fields at their defaults, and hasSecondProduct is set just when the recipe
// has a second product.
DrinkMetrics_c::struct_RecipeFacts BeverageManager_c::recipeFacts(const Recipe_c *recipe)
{
    DrinkMetrics_c::struct_RecipeFacts facts;
    if (!recipe)
        return facts;
    facts.recipeId = recipe->recipeId();
    facts.name = recipe->name();
    facts.categoryName = recipe->recipeCategoryStringGet(recipe->category());
    facts.imagePath = recipe->imagePath();
    if (const Product_c *product = recipe->recipeProduct()) {
        facts.productId = product->productId();
        facts.productName = product->name();
        facts.productType = product->productCategoryStringGet(product->category());
        facts.productImage = product->imagePath();
    }
    if (const Product_c *product2 = recipe->recipeProduct2()) {
        facts.hasSecondProduct = true;
        facts.product2Id = product2->productId();
        facts.product2Name = product2->name();
    }
    return facts;
}

// ---------------------------------------------------------------- start

void BeverageManager_c::start(Recipe_c *recipe, int sizeIndex, bool fiftyfifty, bool bold, bool leaveRoom, float leaveRoomPercent)
{
    // The choices go into members first because the send methods, the retry, the answer and the
    // cancel work from them, not from arguments: startBeverageRetry repeats start() from m_recipe,
    // m_currentSizeIndex and m_fiftyfifty.
    m_recipe = recipe;
    m_currentSizeIndex = sizeIndex;
    m_fiftyfifty = fiftyfifty;
    m_boldUserActivated = bold;
    m_leaveRoomUserActivated = leaveRoom;
    m_productUsage = 0.0f;
    if (!recipe) {
        qDebug() << "BeverageManager_c::start called with nullptr recipe...";
        return;
    }
    Product_c *product = recipe->recipeProduct();
    if (!product)
        return;
    // Both checks come before the sequence number is raised and before any recipe message goes
    // out, so a refused start leaves the numbering as it was. They apply to retries and later
    // multi-brew cycles too.
    if (refusedNotReady(recipe, sizeIndex, product->isHotWaterProduct()))
        return;
    if (refusedOutOfRange(recipe, sizeIndex))
        return;
    qDebug() << (fiftyfifty ? "fiftyfifty == true, do a 50/50" : "fiftyfifty == false, do a 'normal' beverage");
    // A new beverage (a later cycle of a multi-brew one still belongs to
    // the drink its first cycle logged).
    if (!m_AdditionalCycleForMultiBrew)
        m_loggedDrink = struct_LoggedDrink();
    // Each start, a retry included, gets its own number, so an answer to the previous try no
    // longer matches and answerExpected drops it. The new start also ends the chance of a late
    // acceptance of the one before.
    ++m_sequenceNumber;
    m_lateAcceptance = false;
    DisplayLink_c::debugWrite(QStringLiteral("Start BEVERAGE: Name: ") + recipe->name() + QStringLiteral(" Size: ")
                              + QString::number(sizeIndex) + QStringLiteral(" SeqNum: ") + QString::number(m_sequenceNumber));
    if (product->isHotWaterProduct()) {
        startHotWater();
        return;
    }
    // The two pending flags exclude each other; the machine model clears both through the callback
    // set in init().
    m_BrewStartPending = true;
    m_WaterStartPending = false;
    // The order matters from here on. The leave-room amounts must be known before the volumes are
    // sent, sendCoffeeBasedRecipe sets the cycle count that the rinse test reads, and the start
    // message follows the data it is to brew with.
    sendDispenseOperationType(false);
    calcLeaveRoomVolumes(leaveRoomPercent);
    if (demoActive() && m_services.demoStartBeverage)
        m_services.demoStartBeverage(m_currentDispenseType, quint8(sizeIndex));
    sendCoffeeBasedRecipe();
    // The finish rinse belongs to the last cycle of a multi-brew drink: as long as starts are
    // left, 0 is sent. A single-cycle drink gets its rinse whatever the number of starts left.
    const bool laterCyclesLeft = m_MultiBrewRecipeTotalCount > 1 && RecipeController.getMultiBrewStartsLeft() != 0;
    sendFinishRinseVolume(laterCyclesLeft ? 0.0f : recipe->getFinishRinseVolume(true));
    startBeverage();
    // The answer has to follow startBeverage(), which sets startPending; before that,
    // answerExpected would ignore it.
    if (demoActive()) {
        // Demo mode accepts a coffee start at once, with the start's own number.
        if (m_services.demoStartAnswer)
            m_services.demoStartAnswer(1, 0, m_sequenceNumber);
        else
            slotCommandStartDispenseResponse(1, 0, m_sequenceNumber);
    }
}

// Returns true when the start was refused. All faults go into one log line, the event is raised,
// and signalStartAttemptFailed reaches the screens through the recipe library, to which init()
// connects it.
bool BeverageManager_c::refusedOutOfRange(Recipe_c *recipe, int sizeIndex)
{
    // Checked again here, whatever the library held at load: a value
    // outside its limits must never reach the board.
    const QStringList faults = RecipeController.startValuesOutOfRange(recipe, sizeIndex);
    if (faults.isEmpty())
        return false;
    const QString line = QStringLiteral("Start of recipe ") + recipe->recipeId() + QStringLiteral(" size ") + QString::number(sizeIndex)
                         + QStringLiteral(" refused, nothing sent to the board: ") + faults.join(QStringLiteral("; "));
    qCritical().noquote() << line;
    ErrorLog_c::write(line, ErrorLog_c::EVENT_SEVERITY_ERROR);
    EventManager.activate(DRAVEL_EVENT_ID_RECIPE_VALUE_OUT_OF_RANGE);
    emit signalStartAttemptFailed();
    return true;
}

namespace {
QString readyStatusName(ControlBoard_c::enum_DispenseReadyStatus status)
{
    const char *key = QMetaEnum::fromType<ControlBoard_c::enum_DispenseReadyStatus>().valueToKey(status);
    return key ? QString::fromLatin1(key) : QString::number(status);
}
} // namespace

// Returns true when the start was refused. An empty reason means ready; the checks run from a care
// procedure, which blocks both coffee and hot water, to the status that belongs to the kind of
// drink.
bool BeverageManager_c::refusedNotReady(Recipe_c *recipe, int sizeIndex, bool hotWater)
{
    // The readiness as the machine stands now, not as the last status left it.
    ControlBoard.readyStatusUpdate();
    // A later cycle or a retry belongs to a drink that was let through before, so below it has to
    // pass coreReadyGet() instead of the readyStatusGet() asked of a new one.
    const bool admitted = m_AdditionalCycleForMultiBrew || m_restarting;
    QString why;
    if (m_services.careProcedureRunning && m_services.careProcedureRunning()) {
        why = QStringLiteral("a care procedure is running");
    } else if (hotWater) {
        if (!ControlBoard.readyHotWaterStatusGet())
            why = readyStatusName(ControlBoard.dispenseHotWaterReadyStatusGet());
    } else {
        const ControlBoard_c::enum_DispenseReadyStatus status = ControlBoard.dispenseReadyStatusGet();
        // The cleaning interlock holds in demo mode too, as on the screens.
        if (status == ControlBoard_c::DISPENSE_STATUS_CLEAN_RINSE_BLOCKING)
            why = readyStatusName(status);
        else if (admitted ? !ControlBoard.coreReadyGet() : !ControlBoard.readyStatusGet())
            why = readyStatusName(status);
    }
    if (why.isEmpty())
        return false;
    const QString line = QStringLiteral("Start of recipe ") + recipe->recipeId() + QStringLiteral(" size ") + QString::number(sizeIndex)
                         + QStringLiteral(" refused, the machine is not ready: ") + why;
    qWarning().noquote() << line;
    ErrorLog_c::write(line, ErrorLog_c::EVENT_SEVERITY_WARNING);
    EventLog.add(DRAVEL_EVENT_ID_DISPENSE_START_FAIL, EventLog_c::TRIGGER_CHANGE, 0, 0, recipe->name(), QString::number(sizeIndex),
                 QStringLiteral("Machine Not Ready"), why);
    // Without this the resend tick would find startPending still set and try the refused start
    // again.
    if (admitted) {
        // The waiting beverage ends here: no later tick sends it again.
        endWaiting();
        m_AdditionalCycleForMultiBrew = false;
    }
    return true;
}

bool BeverageManager_c::dispenseInProgress() const
{
    // Only what ends by itself: a start-pending flag the board never
    // cleared (no answer) must not lock the care procedures out for good.
    // A later multi-brew cycle is started on the brew system's idle status
    // itself, so between cycles a start is pending.
    return startPending || ControlBoard.brewStateGet() != ControlBoard_c::BREW_STATE_IDLE || !ControlBoard.isWaterPumpIdle();
}

// Starts the pump directly and books the drink in the same call. It does not set startPending or
// start the resend timer, so an answer from the board is not awaited and nothing is resent.
void BeverageManager_c::startHotWater()
{
    m_WaterStartPending = true;
    m_BrewStartPending = false;
    const QString time = timeOfDay();
    sendDispenseOperationType(false);
    // Hot water has no finish rinse, so the value is set to 0.
    sendFinishRinseVolume(0.0f);
    if (demoActive() && m_services.demoStartBeverage)
        m_services.demoStartBeverage(m_currentDispenseType, quint8(m_currentSizeIndex));
    const float volume = sizeValue(m_recipe->recipeHotWater()->dispenseVolHotWater(), m_currentSizeIndex);
    const double ml = toMilliliters(volume);
    // The machine's valve setting picks both rate and path: the direct valve runs at a fixed 30,
    // the bypass valve at half of the recipe library's BrewRate limit. The inlet opens in both
    // cases.
    const bool direct = ControlBoard.directHotWaterValveGet();
    const float rate = direct ? 30.0f : RecipeController.minMaxCoffeeRecipeValue(QStringLiteral("BrewRate"), false).toFloat() / 2.0f;
    const QVariantList valves{int(ControlBoard_c::OUTPUT_INLET),
                              int(direct ? ControlBoard_c::OUTPUT_HOTWATER_DIRECT_VALVE : ControlBoard_c::OUTPUT_HOTWATER_BYPASS_VALVE)};
    ControlBoard.waterPumpCommandStart(rate, valves, 0.0f, float(ml), true, false);
    // Hot-water usage is booked in ounces whatever the display unit: 240 ml is booked as about
    // 8.1, while an ounce volume is taken as it is.
    m_productUsage = metricUnits() ? float(Locale.ouncesFromMilliliters(double(volume))) : volume;
    const QDateTime now = DateTime.getCurrentTime();
    // Adding 0.5 makes the cut in field16 round to the nearest millilitre. No coffee is ground, so
    // the three grind times are 0.
    recordDispense(field16(ml + 0.5, "hot-water volume"), m_productUsage, 0.0f, 0.0f, 0.0f, now);
    recordDispenseTail(time);
    emit sigCurrentDispenseTypeChanged();
    emit signalRecipeSentSuccess();
}

// Sets the type that the resend tick and abort() later branch on and announces it; no message goes
// to the board from here. A product that is neither coffee nor hot water leaves the previous type
// in place.
void BeverageManager_c::sendDispenseOperationType(bool coffeeOverride)
{
    if (coffeeOverride) {
        m_currentDispenseType = DISPENSE_COFFEE;
        qDebug() << "Overriding to -> m_currentDispenseType = DISPENSE_COFFEE";
    } else if (m_recipe && m_recipe->recipeProduct()) {
        const Product_c *product = m_recipe->recipeProduct();
        if (product->isCoffeeProduct())
            m_currentDispenseType = DISPENSE_COFFEE;
        else if (product->isHotWaterProduct())
            m_currentDispenseType = DISPENSE_WATER;
    }
    emit sigCurrentDispenseTypeChanged();
    qDebug().noquote() << "BeverageManager_c: sendDispenseOperationType-> dispenseLocation: " << 0
                       << " m_currentDispenseType: " << dispenseTypeName(m_currentDispenseType);
}

// Works out what to take off each volume when the customer leaves room. At 10 percent, a recipe of
// 300 finished, 30 pre-infusion and 60 bypass loses 30, 3 and 6. The amounts are in the display
// unit and cover the whole drink; the send methods subtract them before dividing by the cycles.
void BeverageManager_c::calcLeaveRoomVolumes(float leaveRoomPercent)
{
    // Cleared first, so that a drink without leave-room does not inherit the amounts of the one
    // before.
    m_leaveRoomFinishVolToSub = 0.0f;
    m_leaveRoomByPassDilutionVolToSub = 0.0f;
    m_leaveRoomPreInfusionVolToSub = 0.0f;
    const RecipeCoffee_c *coffee = m_recipe ? m_recipe->recipeCoffee() : nullptr;
    // The library, the recipe and the customer must all allow it; a retry passes false for the
    // customer's choice and so sends full volumes.
    if (coffee && RecipeController.leaveRoomAvailableToRecipes() && m_recipe->leaveRoomEnabled() && m_leaveRoomUserActivated) {
        const float share = leaveRoomPercent / 100.0f;
        m_leaveRoomFinishVolToSub = sizeValue(coffee->volumeCoffee(), m_currentSizeIndex) * share;
        m_leaveRoomPreInfusionVolToSub = sizeValue(coffee->preInfusionVolumeCoffee(), m_currentSizeIndex) * share;
        m_leaveRoomByPassDilutionVolToSub = sizeValue(coffee->byPassVolumeCoffee(), m_currentSizeIndex) * share;
    }
    qDebug() << "BeverageManager_c::calcLeaveRoomVolumes m_leaveRoomFinishVolToSub: " << m_leaveRoomFinishVolToSub
             << m_leaveRoomPreInfusionVolToSub << m_leaveRoomByPassDilutionVolToSub;
}

// Returns the extra coffee, not the new total: 40 g with a bold value of 15 gives 6 g. It is 0
// unless the customer chose bold and both the library and the recipe allow it.
float BeverageManager_c::boldAmount(const Recipe_c *recipe, float weight, bool boldChosen) const
{
    if (!recipe || !boldChosen || !RecipeController.boldAvailableToRecipes() || !recipe->boldEnabled())
        return 0.0f;
    const float amount = weight * RecipeController.boldValue() / 100.0f;
    qDebug() << "BOLD AMOUNT ADDED: boldAmountAdded: " << amount;
    return amount;
}

// The weight of the whole drink, over all its cycles. A missing recipe or coffee part weighs 0.
float BeverageManager_c::totalGrindWeight(const Recipe_c *recipe, int sizeIndex, bool bold) const
{
    if (!recipe || !recipe->recipeCoffee())
        return 0.0f;
    const float weight = sizeValue(recipe->recipeCoffee()->grindWeightCoffee(), sizeIndex);
    return weight + boldAmount(recipe, weight, bold);
}

float BeverageManager_c::getTotalGrindWeight()
{
    // The start's own recipe and size: a restart or a later cycle of a
    // multi-brew must never weigh another recipe the screen selects meanwhile.
    return totalGrindWeight(m_recipe, m_currentSizeIndex, m_boldUserActivated);
}

// Rounds up, so no cycle gets more than 45 g: 100 g gives 3 cycles of about 33.3 g. A weight of 0
// gives 0, which the send methods treat as "do not divide"; the upper end is held at 255 to fit
// the byte.
quint8 BeverageManager_c::cycleCount(float grindWeight)
{
    const double cycles = std::ceil(double(grindWeight) / double(GRAMS_PER_BREW_CYCLE));
    return cycles <= 0.0 ? 0 : cycles >= 255.0 ? 255 : quint8(cycles);
}

// Stores the count as well as returning it. sendCoffeeBasedRecipe sets it again from the started
// recipe, so what is sent rests on that drink's own weight.
quint8 BeverageManager_c::getMultiBrewRecipeTotalCount(Recipe_c *recipe, int sizeIndex, bool bold)
{
    m_MultiBrewRecipeTotalCount = cycleCount(totalGrindWeight(recipe, sizeIndex, bold));
    return m_MultiBrewRecipeTotalCount;
}

// Asks for the recipe and size selected in the library, which need not be those of the running
// drink, but with the bold choice of the last start.
quint8 BeverageManager_c::getMultiBrewRecipeTotalCount()
{
    return getMultiBrewRecipeTotalCount(RecipeController.currentRecipe(), RecipeController.getCurrentSize(), m_boldUserActivated);
}

// The count is taken once and passed to each send method, so that volumes, grind and dwell are
// split by the same number. The brew rate is not split: it is a rate, not an amount.
void BeverageManager_c::sendCoffeeBasedRecipe()
{
    m_MultiBrewRecipeTotalCount = cycleCount(getTotalGrindWeight());
    const quint8 factor = m_MultiBrewRecipeTotalCount;
    qDebug() << "BeverageManager_c::sendCoffeeBasedRecipe() - Factor = " << factor;
    sendRecipeVolume(factor);
    sendPreInfusionRecipeVolume(factor);
    sendBypassRecipeVolume(factor);
    sendGrindTime(factor);
    sendGrindWeight(factor);
    sendDwellTime(factor);
    sendBrewRate();
}

// Three-byte data message: a leading byte, which for grind times is the grinder number, then the
// value with its high byte first. 2400 goes out as 9 and 96.
void BeverageManager_c::sendData(quint16 element, quint8 first, quint16 value)
{
    const quint8 bytes[3] = {first, quint8(value >> 8), quint8(value & 0xFF)};
    DisplayLink.txFormattedMsg(DL_MSG_DATA, element, 3, bytes);
}

// Four-byte form with a fixed 0 in front; the second byte carries the bypass type, or 0 for the
// other elements. The value is again sent high byte first.
void BeverageManager_c::sendData4(quint16 element, quint8 second, quint16 value)
{
    const quint8 bytes[4] = {0, second, quint8(value >> 8), quint8(value & 0xFF)};
    DisplayLink.txFormattedMsg(DL_MSG_DATA, element, 4, bytes);
}

// While this holds, brew, pre-infusion and bypass volume are skipped together; grind, dwell, rate
// and the start itself still go out.
bool BeverageManager_c::volumesSuppressed() const
{
    return m_messageToShutOff == 1 || m_messageToShutOff == 17;
}

// Holds back the dwell time and the brew rate, and nothing else.
bool BeverageManager_c::timingSuppressed() const
{
    return m_messageToShutOff == 7;
}

// Gives tenths of a millilitre: 240 ml becomes 2400, 8 oz becomes 2365.88. With roundUp an ounce
// value gets 0.05 more, which lifts a result lying just under a whole tenth over it before field16
// cuts the fraction; 2365.93 is still sent as 2365. Metric values are not touched.
double BeverageManager_c::boardVolume(float displayVolume, bool roundUp) const
{
    if (metricUnits())
        return double(displayVolume) * 10.0;
    const double tenths = double(displayVolume) * OUNCE_IN_TENTH_ML;
    return roundUp ? tenths + 0.05 : tenths;
}

// The brew volume is what remains of the finished drink after pre-infusion and bypass, plus water
// to make up for the ground coffee. With 300 ml finished, 30 pre-infusion and 60 bypass in two
// cycles, each cycle brews 150 - (15 + 30) = 105 ml plus half the compensation.
void BeverageManager_c::sendRecipeVolume(quint8 factor)
{
    if (volumesSuppressed()) {
        qDebug() << " BeverageManager_c::sendRecipeVolume - skipping";
        return;
    }
    const RecipeCoffee_c *coffee = m_recipe->recipeCoffee();
    float finished = sizeValue(coffee->volumeCoffee(), m_currentSizeIndex) - m_leaveRoomFinishVolToSub;
    float preInfusion = sizeValue(coffee->preInfusionVolumeCoffee(), m_currentSizeIndex) - m_leaveRoomPreInfusionVolToSub;
    float bypass = sizeValue(coffee->byPassVolumeCoffee(), m_currentSizeIndex) - m_leaveRoomByPassDilutionVolToSub;
    // Water allowance per gram of coffee, in the same unit as the volumes. It is based on the
    // recipe's own grind weight, without the bold extra, and leave-room does not reduce it.
    float compensation = sizeValue(coffee->grindWeightCoffee(), m_currentSizeIndex)
                         * (metricUnits() ? BEVERAGE_MANANAGER_GRIND_WEIGHT_VOL_ML_COMP : BEVERAGE_MANANAGER_GRIND_WEIGHT_VOL_OZ_COMP);
    // A count of 0, from a recipe without coffee weight, would divide by zero; the amounts are
    // then sent undivided.
    if (factor != 0) {
        finished /= factor;
        preInfusion /= factor;
        bypass /= factor;
        compensation /= factor;
    }
    qDebug() << "BeverageManager_c::sendRecipeVolume-> finishedVolume: " << finished << " preInfusion: " << preInfusion
             << " bypass: " << bypass << " compensation: " << compensation;
    float brewVolume = finished - (preInfusion + bypass) + compensation;
    // Pre-infusion and bypass together can exceed the finished volume; the brew volume is then
    // held at 0 here, before the conversion.
    if (brewVolume < 0.0f)
        brewVolume = 0.0f;
    qDebug() << "BeverageManager_c::sendRecipeVolume-> brew volume: " << brewVolume;
    const double scaled = boardVolume(brewVolume, true);
    qDebug() << "BeverageManager_c::sendRecipeVolume-> converted to ml and scaled up brew volume: " << scaled;
    sendData(ELEMENT_BREW_VOLUME, 0, field16(scaled, "brew volume (362)"));
}

// One cycle's share of the pre-infusion. It uses the same leave-room amount and the same factor as
// sendRecipeVolume, which subtracts this share from the brew volume; the two must stay in step or
// the finished volume no longer adds up.
void BeverageManager_c::sendPreInfusionRecipeVolume(quint8 factor)
{
    if (volumesSuppressed()) {
        qDebug() << " BeverageManager_c::sendPreInfusionRecipeVolume - skipping";
        return;
    }
    float volume = sizeValue(m_recipe->recipeCoffee()->preInfusionVolumeCoffee(), m_currentSizeIndex) - m_leaveRoomPreInfusionVolToSub;
    if (factor != 0)
        volume /= factor;
    sendData4(ELEMENT_PREINFUSION_VOLUME, 0, field16(boardVolume(volume, true), "pre-infusion volume (289)"));
}

// One cycle's share of the bypass water, matched to the share sendRecipeVolume leaves out of the
// brew volume. The type byte tells an iced beverage (2) from any other (1).
void BeverageManager_c::sendBypassRecipeVolume(quint8 factor)
{
    if (volumesSuppressed()) {
        qDebug() << " BeverageManager_c::sendRecipeVolume - skipping";
        return;
    }
    float volume = sizeValue(m_recipe->recipeCoffee()->byPassVolumeCoffee(), m_currentSizeIndex) - m_leaveRoomByPassDilutionVolToSub;
    if (factor != 0)
        volume /= factor;
    // The 0.05 is added just for a positive volume, so a recipe without bypass converts to exactly
    // 0.
    const double scaled = boardVolume(volume, volume * OUNCE_IN_TENTH_ML > 0.0);
    const quint8 byPassType = m_recipe->icedBeverageEnabled() ? 2 : 1;
    qDebug() << "BeverageManager_c::sendBypassRecipeVolume - convert and scaled -> " << scaled << " byPassType: " << byPassType;
    sendData4(ELEMENT_BYPASS_VOLUME, byPassType, field16(scaled, "bypass volume (288)"));
}

// One cycle's share of the weight, bold included, in tenths of a gram: 66 g in two cycles is 33 g
// each, sent as 330.
void BeverageManager_c::sendGrindWeight(quint8 factor)
{
    float weight = getTotalGrindWeight();
    if (factor != 0)
        weight /= factor;
    sendData4(ELEMENT_GRIND_WEIGHT, 0, tenths16(weight, "grind weight (287)"));
}

// The dwell is shared out over the cycles like the volumes and sent in tenths, so a dwell of 8 in
// two cycles goes out as 40.
void BeverageManager_c::sendDwellTime(quint8 factor)
{
    if (timingSuppressed()) {
        qDebug() << " BeverageManager_c::sendDwellTime - skipping";
        return;
    }
    const RecipeCoffee_c *coffee = m_recipe->recipeCoffee();
    float dwell = sizeValue(coffee->dwellCoffee(), m_currentSizeIndex);
    if (factor != 0)
        dwell /= factor;
    // A recipe without pre-infusion has no dwell.
    const float preInfusion = sizeValue(coffee->preInfusionVolumeCoffee(), m_currentSizeIndex) - m_leaveRoomPreInfusionVolToSub;
    // The small limit stands in for a test against exactly 0, which a float left over from the
    // leave-room subtraction may miss.
    const quint16 value = preInfusion < 0.001f ? 0 : tenths16(dwell, "dwell time (256)");
    sendData(ELEMENT_DWELL_TIME, 0, value);
}

// Sent in tenths and the same for each cycle.
void BeverageManager_c::sendBrewRate()
{
    if (timingSuppressed()) {
        qDebug() << " BeverageManager_c::sendBrewRate - skipping";
        return;
    }
    const float rate = sizeValue(m_recipe->recipeCoffee()->brewRateCoffee(), m_currentSizeIndex);
    sendData(ELEMENT_BREW_RATE, 0, tenths16(rate, "brew rate (618)"));
}

// Takes millilitres whatever the display unit and sends whole millilitres, not tenths like the
// other volumes; the 0.5 rounds to the nearest.
void BeverageManager_c::sendFinishRinseVolume(float mlVolume)
{
    qDebug() << "BeverageManager_c::sendFinishRinseVolume: " << mlVolume;
    sendData(ELEMENT_FINISH_RINSE, 0, field16(double(mlVolume) + 0.5, "finish-rinse volume (812)"));
}

// A position outside the three hoppers or a missing product gives 0, which the callers turn into a
// grind time of 0.
float BeverageManager_c::grindRateAt(const Product_c *product, int position)
{
    if (!product || position < 0 || position > ControlBoard_c::HOPPER_RIGHT)
        return 0.0f;
    return product->grindRate().value(position, 0).toFloat();
}

// The rate is in grams a second: 30 g at 2.5 takes 12000 ms. Zero grams at zero rate is no cause
// for a warning.
float BeverageManager_c::grindMilliseconds(float grams, float rate, const QString &product)
{
    if (rate > 0.0f)
        return grams / rate * 1000.0f;
    // No usable rate: grind nothing rather than divide by zero.
    if (grams > 0.0f)
        qWarning().noquote() << "BeverageManager_c: grind rate 0 for" << product << "- grind time sent as 0";
    return 0.0f;
}

// Keeps the times before sending them, because the accepted answer books them with the drink. One
// message goes to each grinder, those with 0 included. A time above 65535 ms is held there by
// field16, while the kept value stays as calculated.
void BeverageManager_c::sendGrindTimes(float times[3])
{
    m_LastGrindTimeLeft = times[0];
    m_LastGrindTimeCenter = times[1];
    m_LastGrindTimeRight = times[2];
    for (quint8 grinder = 0; grinder < 3; ++grinder)
        sendData(ELEMENT_GRIND_TIME, grinder, field16(double(times[grinder]), "grind time (253)"));
}

// Works out the grind time of one cycle and puts it in the slot of the hopper that holds the
// product. It also leaves the cycle's weight, usage and grinder in members, from which the answer
// slot books the coffee.
void BeverageManager_c::sendGrindTime(quint8 factor)
{
    if (!m_recipe) {
        qDebug() << "BeverageManager_c::sendGrindTime called with nullptr recipe...";
        return;
    }
    if (m_fiftyfifty) {
        sendGrindTime5050(factor);
        return;
    }
    // The hopper used last goes into the choice and the result is stored back in the recipe, so
    // the next cycle or drink starts from it.
    const quint8 position = HopperManager.hopperPositionGet(m_recipe->productIdRef(), m_recipe->lastHopper1Get());
    m_recipe->lastHopper1Set(position);
    m_currentGrindWeight = sizeValue(m_recipe->recipeCoffee()->grindWeightCoffee(), m_currentSizeIndex);
    const Product_c *product = m_recipe->recipeProduct();
    if (!product)
        return;
    const float rate = grindRateAt(product, position);
    // Bold is added to the whole weight before the split, the same total cycleCount was given;
    // otherwise the cycles would not add up to it. 60 g with 10 percent bold in two cycles gives
    // 33 g.
    m_currentGrindWeight += boldAmount(m_recipe, m_currentGrindWeight, m_boldUserActivated);
    if (factor != 0)
        m_currentGrindWeight /= factor;
    qDebug() << "BeverageManager_c: sendGrindTime-> weight: " << m_currentGrindWeight;
    const float time = grindMilliseconds(m_currentGrindWeight, rate, product->name());
    float times[3] = {0.0f, 0.0f, 0.0f};
    // A later cycle skips the hopper test, so a drink already begun is ground to its end. For a
    // first cycle, a hopper that is not ready leaves the time at 0.
    if (HopperManager.coffeeHopperReady(position) || m_AdditionalCycleForMultiBrew) {
        if (position <= ControlBoard_c::HOPPER_RIGHT) {
            times[position] = time;
            m_currentGrinder = ControlBoard_c::enum_Grinder(position);
        }
    } else {
        ErrorLog_c::write(QStringLiteral("BeverageManager_c::sendGrindTime() - Product Hopper NOT READY"), ErrorLog_c::EVENT_SEVERITY_INFO);
    }
    // Usage of one cycle; the answer slot multiplies it by the number of cycles.
    m_productUsage = m_currentGrindWeight;
    qDebug() << "BeverageManager_c: sendGrindTime-> weight: " << m_currentGrindWeight << " rate: " << rate;
    qDebug() << "BeverageManager_c: sendGrindTime-> CONVERTED TIME-> Left: " << times[0] << "Center: " << times[1]
             << "Right: " << times[2];
    sendGrindTimes(times);
}

// Like sendGrindTime, but half the cycle's weight comes from each of two products. 30 g gives 15 g
// each: at 2.5 g/s that is 6000 ms for the first, at 3 g/s it is 5000 ms for the second. Each
// product has its own hopper, its own memory of the last hopper and its own grind rate.
void BeverageManager_c::sendGrindTime5050(quint8 factor)
{
    if (!m_recipe) {
        qDebug() << "BeverageManager_c::sendGrindTime5050 called with nullptr recipe...";
        return;
    }
    const quint8 position = HopperManager.hopperPositionGet(m_recipe->productIdRef(), m_recipe->lastHopper1Get());
    m_recipe->lastHopper1Set(position);
    m_currentGrindWeight = sizeValue(m_recipe->recipeCoffee()->grindWeightCoffee(), m_currentSizeIndex);
    const Product_c *product = m_recipe->recipeProduct();
    if (!product)
        return;
    const float rate = grindRateAt(product, position);
    m_currentGrindWeight += boldAmount(m_recipe, m_currentGrindWeight, m_boldUserActivated);
    if (factor != 0)
        m_currentGrindWeight /= factor;
    // m_currentGrindWeight stays the full weight of the cycle, since the answer slot halves it
    // again for each grinder; the usage is the first product's half alone.
    const float half = m_currentGrindWeight * 0.5f;
    m_productUsage = half;

    const Product_c *product2 = m_recipe->recipeProduct2();
    const quint8 position2 = HopperManager.hopperPositionGet(m_recipe->product2IdRef(), m_recipe->lastHopper2Get());
    m_recipe->lastHopper2Set(position2);
    const float mixRate = grindRateAt(product2, position2);
    const float time = grindMilliseconds(half, rate, product->name());
    // A recipe without a second product has rate 0 here, so its time is 0 and no division takes
    // place.
    const float mixTime = mixRate > 0.0f ? half / mixRate * 1000.0f : 0.0f;
    qDebug() << "currentProduct: " << product->name() << " m_currentGrindWeight: " << m_currentGrindWeight
             << " currentRecipeGrindRate: " << rate;
    qDebug() << "mixGrindRate: " << mixRate << " mixGrindTime: " << mixTime;
    qDebug() << "totalGrindTime: " << time + mixTime;

    float times[3] = {0.0f, 0.0f, 0.0f};
    if (HopperManager.coffeeHopperReady(position) || m_AdditionalCycleForMultiBrew) {
        if (position <= ControlBoard_c::HOPPER_RIGHT) {
            times[position] = time;
            m_currentGrinder = ControlBoard_c::enum_Grinder(position);
        }
    } else {
        ErrorLog_c::write(QStringLiteral("BeverageManager_c::sendGrindTime5050() - Product Hopper NOT READY"),
                          ErrorLog_c::EVENT_SEVERITY_INFO);
    }
    // The two hoppers are judged separately: one that is not ready keeps its own time at 0 and
    // does not affect the other.
    if (HopperManager.coffeeHopperReady(position2) || m_AdditionalCycleForMultiBrew) {
        if (position2 <= ControlBoard_c::HOPPER_RIGHT) {
            times[position2] = mixTime;
            m_currentGrinderMix = ControlBoard_c::enum_Grinder(position2);
        }
    } else {
        ErrorLog_c::write(QStringLiteral("BeverageManager_c::sendGrindTime5050() - Product2 Hopper NOT READY"),
                          ErrorLog_c::EVENT_SEVERITY_INFO);
    }
    qDebug() << "BeverageManager_c: sendGrindTime5050-> CONVERTED TIME-> Left: " << times[0] << "Center: " << times[1]
             << "Right: " << times[2];
    sendGrindTimes(times);
}

// Last step of a coffee start. Starting the timer again gives each try a full period for its
// answer, and startPending makes the answer slot and the resend tick act on it.
void BeverageManager_c::startBeverage()
{
    qDebug().noquote() << "BeverageManager_c::startBeverage()" << timeOfDay();
    sendStartBeverage();
    mptr_resendRecipeTimer->start(BEVERAGE_MANAGER_UPDATE_MS);
    startPending = true;
}

// The sequence number travels high byte first, so 258 goes out as 1 and 2. The board's answer
// brings the number back, and answerExpected compares it.
void BeverageManager_c::sendStartBeverage()
{
    qDebug() << "BeverageManager_c::startBeverageSend() m_sequenceNumber: " << m_sequenceNumber;
    const quint8 bytes[3] = {0, quint8(m_sequenceNumber >> 8), quint8(m_sequenceNumber & 0xFF)};
    DisplayLink.txFormattedMsg(DL_MSG_CONTROL, ELEMENT_START, 3, bytes);
}

// ---------------------------------------------------------------- recording

void BeverageManager_c::recordDispense(quint16 volumeMl, float usage, float left, float center, float right, const QDateTime &when)
{
    // Day, hour and volume are kept as booked, so a cancel in the next hour or after midnight
    // still takes back the right entry. Called once a drink, not once a cycle.
    m_loggedDrink.logged = true;
    m_loggedDrink.date = DateTime.getCurrentDate();
    m_loggedDrink.hour = DateTime.getCurrent24Hour();
    m_loggedDrink.volume = volumeMl;
    DrinkMetrics.addDispense(recipeFacts(m_recipe), quint32(m_currentSizeIndex), volumeMl, usage, left, center, right, when);
    remoteOrderProgress();
}

// 65535 means that no remote order is selected, which is also assumed without the service; then
// nothing is reported.
void BeverageManager_c::remoteOrderProgress()
{
    const quint16 selected = m_services.remoteSelectedSeq ? m_services.remoteSelectedSeq() : quint16(0xFFFF);
    if (selected != 0xFFFF && m_services.sendSystemApiEvent)
        m_services.sendSystemApiEvent(quint16(selected - 24536));
}

// The part of the booking that runs for each accepted cycle, while recordDispense runs once a
// drink. The time comes from the caller, taken before the other work, so the log shows the moment
// of the start or answer.
void BeverageManager_c::recordDispenseTail(const QString &time)
{
    if (m_services.logDispenseEvent)
        m_services.logDispenseEvent();
    // Counted before the event row is written, because the row carries the new lifetime count.
    ControlBoard.cycleCountInc();
    ControlBoard.setLastRecipeName(m_recipe->name());
    ControlBoard.setLastDrinkSize(m_currentSizeIndex);
    const bool remote = m_services.remoteCmdMode && m_services.remoteCmdMode();
    EventLog.add(DRAVEL_EVENT_ID_DISPENSE, EventLog_c::TRIGGER_BEGIN, int(ControlBoard.cycleCountLifetimeGet()), 0, m_recipe->name(),
                 QString::number(m_currentSizeIndex), remote ? time + QStringLiteral(" - Remote(VT)") : time, m_recipe->recipeId());
}

// ---------------------------------------------------------------- answer, resend, restart

bool BeverageManager_c::answerExpected(quint8 ACK, quint16 sequenceNumber) const
{
    // Nothing is waiting after a stop, an earlier answer or a start given up, so even an answer
    // with the right number is dropped here.
    if (!startPending) {
        qWarning() << "BeverageManager_c::slotCommandStartDispenseResponse - no start pending: answer ignored, ACK:" << ACK
                   << "sequenceNumber:" << sequenceNumber;
        DisplayLink_c::debugWrite(QStringLiteral("IGNORED ANSWER - NO START PENDING - SeqNum: ") + QString::number(sequenceNumber));
        return false;
    }
    // A retry has raised the number since; this answer belongs to an earlier try.
    if (sequenceNumber != m_sequenceNumber) {
        qWarning() << "BeverageManager_c::slotCommandStartDispenseResponse - answer for start" << sequenceNumber
                   << "while start" << m_sequenceNumber << "is pending: ignored, ACK:" << ACK;
        DisplayLink_c::debugWrite(QStringLiteral("IGNORED ANSWER - SeqNum: ") + QString::number(sequenceNumber)
                                  + QStringLiteral(" Expected: ") + QString::number(m_sequenceNumber));
        return false;
    }
    return true;
}

// Handles the board's yes or no to a start. A yes ends the waiting and books the coffee. A no with
// reason 2 ends the try, any other no repeats the start at once up to a limit. Silence is not
// handled here but by slotResendRecipeUpdate, with a counter of its own.
void BeverageManager_c::slotCommandStartDispenseResponse(quint8 ACK, quint16 reasonCode, quint16 sequenceNumber)
{
    const QString time = timeOfDay();
    qDebug().noquote() << "Time: " << time << "BeverageManager_c::slotCommandStartDispenseResponse: "
                       << " ACK: " << ACK << " reasonCode: " << reasonCode << " sequenceNumber: " << sequenceNumber;
    // Only the answer to the start that is waiting counts: a late answer to
    // an earlier (resent, stopped) start would book the drink twice. The
    // one exception: the board accepting the last start after the display
    // gave up on it brews that drink, so it is recorded, once.
    if (!startPending && ACK != 0 && m_lateAcceptance && sequenceNumber == m_sequenceNumber) {
        // Cleared at once, so a repeated acceptance of the same start is not booked again. The
        // weights and times in the members are still those of this start, as a newer one would
        // have closed the window.
        m_lateAcceptance = false;
        qWarning() << "BeverageManager_c::slotCommandStartDispenseResponse - late acceptance of start" << sequenceNumber
                   << "taken: the board brews it";
        DisplayLink_c::debugWrite(QStringLiteral("LATE ACK Start - SeqNum: ") + QString::number(sequenceNumber));
    } else if (!answerExpected(ACK, sequenceNumber)) {
        return;
    }
    const QString name = m_recipe ? m_recipe->name() : QString();
    const QString size = QString::number(m_currentSizeIndex);
    if (ACK != 0) {
        qDebug() << "      BeverageManager_c::slotCommandStartDispenseResponse - ACK of Recipe Start! " << ACK << reasonCode
                 << sequenceNumber;
        DisplayLink_c::debugWrite(QStringLiteral("ACK Start - ") + QString::number(reasonCode));
        // Done before signalRecipeSentSuccess, so that a slot called directly by that signal no
        // longer finds a start pending.
        endWaiting();
        m_consectutiveStartsFailed = 0;
        EventManager.deActivate(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_FIRST);
        QElapsedTimer took;
        took.start();
        emit signalRecipeSentSuccess();
        qDebug().noquote() << "********* signalRecipeSentSuccess took: " + QString::number(took.elapsed()) + " milliseconds";
        // These weights are one cycle's and are added at each acceptance: a 66 g drink in two
        // cycles adds 33 g twice.
        ControlBoard.machSettingsGroundsBinCurrentLevelAdd(m_currentGrindWeight);
        if (m_fiftyfifty) {
            ControlBoard.grinderWeightAdd(m_currentGrinder, m_currentGrindWeight * 0.5f);
            ControlBoard.grinderWeightAdd(m_currentGrinderMix, m_currentGrindWeight * 0.5f);
        } else {
            ControlBoard.grinderWeightAdd(m_currentGrinder, m_currentGrindWeight);
        }
        // The drink is booked as a whole with its first cycle; later cycles must not count it
        // again.
        if (!m_AdditionalCycleForMultiBrew && m_recipe) {
            // The finished volume covers all cycles, so it is not multiplied; only the room left
            // by the customer comes off.
            const float finished = sizeValue(m_recipe->recipeCoffee()->volumeCoffee(), m_currentSizeIndex) - m_leaveRoomFinishVolToSub;
            const quint16 volume = field16(toMilliliters(finished) + 0.5, "dispensed volume");
            // Usage and grind times are held for one cycle, so the whole drink is their value
            // times the cycles: 33 g in two cycles is booked as 66 g.
            const float n = m_MultiBrewRecipeTotalCount;
            const QDateTime now = DateTime.getCurrentTime();
            recordDispense(volume, n * m_productUsage, n * m_LastGrindTimeLeft, n * m_LastGrindTimeCenter, n * m_LastGrindTimeRight, now);
            ControlBoard.brewGroupDataTimeStampSet(now);
            // One receipt per drink, at the start of its first cycle.
            if (m_services.printReceipt)
                m_services.printReceipt(m_recipe.data(), m_currentSizeIndex);
        }
        // Cleared only now, after the test above has used it; the flag holds for one start and has
        // to be set again for the next cycle.
        m_AdditionalCycleForMultiBrew = false;
        if (m_recipe)
            recordDispenseTail(time);
    } else {
        // A fresh period, so that a resend tick does not follow right after this refusal.
        mptr_resendRecipeTimer->start(BEVERAGE_MANAGER_UPDATE_MS);
        DisplayLink_c::debugWrite(QStringLiteral("NACK Start ") + QString::number(reasonCode) + QStringLiteral(" SeqNum: ")
                                  + QString::number(sequenceNumber));
        qDebug() << "      BeverageManager_c::slotCommandStartDispenseResponse: NACK Start: " << reasonCode
                 << " Attempt: " << m_retrySendingRecipeAttempts;
        // The machine is busy, so repeating the start would not help: the waiting ends without a
        // retry.
        if (reasonCode == 2) {
            qDebug() << "      BeverageManager_c::slotCommandStartDispenseResponse: Stopping Periodic Restart Timer Due to reason code: "
                     << reasonCode;
            startPending = false;
            mptr_resendRecipeTimer->stop();
            EventLog.add(DRAVEL_EVENT_ID_DISPENSE_START_FAIL, EventLog_c::TRIGGER_CHANGE, 0, 0, name, size,
                         QStringLiteral("Machine Not Idle"), QStringLiteral("N/A"));
        } else if (m_retrySendingRecipeAttempts < BEVERAGE_MANAGER_COMM_NACK_RETRY_MAX) {
            // The retry goes through start() and so sends all values again under a new number. The
            // attempt is counted afterwards, and the log row shows the new count.
            startBeverageRetry();
            ++m_retrySendingRecipeAttempts;
            EventLog.add(DRAVEL_EVENT_ID_DISPENSE_START_FAIL, EventLog_c::TRIGGER_CHANGE, 0, 0, name, size,
                         QStringLiteral("Timeout - Retry"), QString::number(m_retrySendingRecipeAttempts));
        } else {
            DisplayLink_c::debugWrite(QStringLiteral(" ~~~ NACK RETRY FAILED - TRIED ") + QString::number(m_retrySendingRecipeAttempts)
                                      + QStringLiteral(" TIMES ~~~"));
            qDebug() << "      BeverageManager_c::slotCommandStartDispenseResponse: NACK RETRY FAILED: "
                     << " Attempt: " << m_retrySendingRecipeAttempts;
            // Reset so that the next start has its full number of retries; the recipe library
            // passes the signal on as signalReTryStartingBeverage.
            m_retrySendingRecipeAttempts = 0;
            emit signalResendRecipeAttemptFailed();
            EventLog.add(DRAVEL_EVENT_ID_DISPENSE_START_FAIL, EventLog_c::TRIGGER_CHANGE, 0, 0, name, size,
                         QStringLiteral("Timeout - Retry FAIL"), QStringLiteral("N/A"));
        }
    }
    // The scan state ends with any answer that was taken, yes or no; ignored answers returned
    // earlier. The flags are read as properties by name, and an unknown name would read as false.
    if (RecipeController.property("scanDispenseActive").toBool() || RecipeController.property("scanDispensePending").toBool())
        RecipeController.scanDispenseVariableClear();
}

// Runs each time a period passes without an answer. It gives up after the allowed number of
// resends, stops quietly if the machine may already be working, and otherwise sends the start
// again.
void BeverageManager_c::slotResendRecipeUpdate()
{
    qDebug().noquote() << "Time: " << timeOfDay() << "BeverageManager_c::slotResendRecipeUpdate : brewState: "
                       << brewStateName(ControlBoard.brewStateGet());
    if (!startPending) {
        DisplayLink_c::debugWrite(QStringLiteral("START RETRY - CALLED BUT START NOT PENDING? ") + QString::number(m_resendRecipeAttempts));
        m_resendRecipeAttempts = 0;
        qDebug() << "BeverageManager_c::slotResendRecipeUpdate - startPending == FALSE";
        return;
    }
    // Tested before the count goes up, so the last resend still gets a full period for its answer
    // before the start is given up.
    if (m_resendRecipeAttempts >= BEVERAGE_MANAGER_COMM_COMPLETE_RETRY_MAX) {
        const QString text = QStringLiteral(" !!! RECIPE RETRY FAILED - TRIED ") + QString::number(BEVERAGE_MANAGER_COMM_COMPLETE_RETRY_MAX)
                             + QStringLiteral(" TIMES !!!");
        DisplayLink_c::debugWrite(text);
        qDebug().noquote() << text;
        m_resendRecipeAttempts = 0;
        startPending = false;
        // The board may have received the start although its answer is missing, so one acceptance
        // with this number is still taken.
        m_lateAcceptance = true;
        mptr_resendRecipeTimer->stop();
        ++m_consectutiveStartsFailed;
        // The first failure in a row raises the first-failure event, from the second on the
        // multiple-failure event takes its place. An accepted start sets the count back to 0.
        if (m_consectutiveStartsFailed == 1) {
            EventManager.activate(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_FIRST);
        } else {
            EventManager.deActivate(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_FIRST);
            EventManager.activate(DRAVEL_EVENT_ID_START_BEVERAGE_FAIL_MULTIPLE);
        }
        emit signalStartAttemptFailed();
        return;
    }
    const int n = m_resendRecipeAttempts;
    // Only coffee on an idle brew system is sent again; a second start while the first may be
    // running could brew the drink twice. No failure is signalled, and a late acceptance still
    // books the drink.
    if (m_currentDispenseType != DISPENSE_COFFEE || ControlBoard.brewStateGet() != ControlBoard_c::BREW_STATE_IDLE) {
        // The board may be brewing although it did not answer.
        qDebug() << "BeverageManager_c::slotResendRecipeUpdate  IO Not Idle - Attempt: " << n;
        DisplayLink_c::debugWrite(QStringLiteral("RECIPE RETRY - IO DIDN'T RESPOND BUT MAY BE ACTIVE! RetryNum: ") + QString::number(n)
                                  + QStringLiteral(" Type: ") + dispenseTypeName(m_currentDispenseType) + QStringLiteral(" Status: ")
                                  + brewStateName(ControlBoard.brewStateGet()));
        m_resendRecipeAttempts = 0;
        startPending = false;
        m_lateAcceptance = true;
        mptr_resendRecipeTimer->stop();
        return;
    }
    // Counted before the retry, because a start refused as not ready calls endWaiting(), which
    // sets the count back to 0; counting afterwards would leave it at 1 for the next beverage.
    ++m_resendRecipeAttempts;
    qDebug() << "BeverageManager_c::slotResendRecipeUpdate  RECIPE RETRY - Attempt: " << m_resendRecipeAttempts;
    DisplayLink_c::debugWrite(QStringLiteral("RECIPE RETRY - ") + QString::number(m_resendRecipeAttempts));
    startBeverageRetry();
}

// Repeats the last start from its members, with a new sequence number and freshly calculated
// values. Both the refusal and the silence path come through here.
void BeverageManager_c::startBeverageRetry()
{
    qDebug().noquote() << "\n\n\nTime: " << timeOfDay() << " BeverageManager_c::startBeverageRetry";
    if (!m_recipe) {
        qDebug() << "BeverageManager_c::startBeverageRetry: m_recipe == NULL - NO RETRY";
        return;
    }
    // A restarted beverage is brewed without the customer's bold and leave-room choices.
    m_restarting = true;
    start(m_recipe, m_currentSizeIndex, m_fiftyfifty, false, false, 0.0f);
    // Cleared at once, or the next new beverage would be let through on the lighter readiness test
    // meant for retries.
    m_restarting = false;
}

// ---------------------------------------------------------------- stop and abort

void BeverageManager_c::endWaiting()
{
    // A stopped or answered start is no longer awaited: no later tick may
    // send it again, and a late acceptance of it records nothing.
    startPending = false;
    m_lateAcceptance = false;
    m_resendRecipeAttempts = 0;
    // stop() and abort() may be called before init() has made the timer.
    if (mptr_resendRecipeTimer)
        mptr_resendRecipeTimer->stop();
}

// Reports a cancelled beverage to the services and the event log and takes it out of the
// statistics. The caller must have checked the recipe and its product, which are used here without
// a test.
void BeverageManager_c::reportCancel(int count, const QString &time)
{
    const bool hotWater = m_recipe->recipeProduct()->isHotWaterProduct();
    // The full volume of the size is reported, without leave-room and whatever was really
    // dispensed.
    const float full = hotWater ? sizeValue(m_recipe->recipeHotWater()->dispenseVolHotWater(), m_currentSizeIndex)
                                : sizeValue(m_recipe->recipeCoffee()->volumeCoffee(), m_currentSizeIndex);
    const double ml = metricUnits() ? double(full) : Locale.millilitersFromOunces(double(full)) + 0.5;
    const quint16 volume = field16(ml, "cancelled volume");
    if (m_services.sendRecipeDispensedInfo)
        m_services.sendRecipeDispensedInfo(m_recipe->name(), volume, quint8(m_currentSizeIndex), DateTime.getCurrentTime(), 1);
    if (m_services.sendMachineEvent)
        m_services.sendMachineEvent(LINK_EVENT_DISPENSE_CANCEL);
    // A null date-time takes the place of the stamp set when the drink was accepted.
    ControlBoard.brewGroupDataTimeStampSet(QDateTime());
    EventLog.add(DRAVEL_EVENT_ID_DISPENSE_CANCEL, EventLog_c::TRIGGER_BEGIN, count, 0, m_recipe->name(),
                 QString::number(m_currentSizeIndex), time, m_recipe->recipeId());
    // The cancel row stands for the beverage: the statistics do not count
    // it as a drink.
    if (m_loggedDrink.logged) {
        DrinkMetrics.takeBackDispense(m_recipe->recipeId(), quint32(m_currentSizeIndex), m_loggedDrink.volume,
                                      m_loggedDrink.date, m_loggedDrink.hour);
        // Emptied so that a second stop or abort does not take the same drink back twice. A start
        // cancelled before its acceptance was never booked, so nothing is taken back for it.
        m_loggedDrink = struct_LoggedDrink();
    }
}

// Stop and abort carry no value; the message has a single zero byte.
void BeverageManager_c::sendControl(quint16 element)
{
    const quint8 zero = 0;
    DisplayLink.txFormattedMsg(DL_MSG_CONTROL, element, 1, &zero);
}

// Ends the current beverage and reports it as cancelled. The route follows the recipe's product:
// the demo service, the water pump, or a stop message for coffee.
void BeverageManager_c::stop()
{
    // Comes before the checks, so the resending ends even when there is no recipe left to report.
    endWaiting();
    if (!m_recipe) {
        qDebug() << "BeverageManager_c::stop called with nullptr recipe...";
        return;
    }
    if (!m_recipe->recipeProduct()) {
        qDebug() << "BeverageManager_c::stop called with nullptr product...";
        return;
    }
    const QString time = timeOfDay();
    if (demoActive()) {
        if (m_services.demoStopBeverage)
            m_services.demoStopBeverage();
    } else if (m_recipe->recipeProduct()->isHotWaterProduct()) {
        // Hot water is stopped by a new pump command with rate 0, no valves and no volume.
        ControlBoard.waterPumpCommandStart(0.0f, QVariantList(), 0.0f, 0.0f, true, false);
    } else {
        sendControl(ELEMENT_STOP);
    }
    reportCancel(0, time);
    m_BrewStartPending = false;
    m_WaterStartPending = false;
}

// Unlike stop(), this goes by the dispense type last set and puts the lifetime cycle count in the
// cancel row; in demo mode that count is 0. A type that is neither coffee nor water sends and
// reports nothing.
void BeverageManager_c::abort(bool force)
{
    endWaiting();
    if (!m_recipe) {
        qDebug() << "BeverageManager_c::abort called with nullptr recipe...";
        return;
    }
    if (!m_recipe->recipeProduct()) {
        qDebug() << "BeverageManager_c::abort called with nullptr product...";
        return;
    }
    const QString time = timeOfDay();
    if (demoActive()) {
        if (m_services.demoAbortBeverage)
            m_services.demoAbortBeverage();
        reportCancel(0, time);
    } else if (force) {
        // A forced abort ends both pump and brew system whatever is running, and writes no cancel
        // report, so the statistics keep the drink.
        ControlBoard.waterPumpCommandStop();
        sendControl(ELEMENT_ABORT);
    } else if (m_currentDispenseType == DISPENSE_COFFEE) {
        sendControl(ELEMENT_ABORT);
        reportCancel(int(ControlBoard.cycleCountLifetimeGet()), time);
    } else if (m_currentDispenseType == DISPENSE_WATER) {
        ControlBoard.waterPumpCommandStop();
        reportCancel(int(ControlBoard.cycleCountLifetimeGet()), time);
    }
    // Cleared here as well, since a start cut off early may never bring the machine out of idle,
    // which is when the model would clear the flags.
    m_BrewStartPending = false;
    m_WaterStartPending = false;
}
