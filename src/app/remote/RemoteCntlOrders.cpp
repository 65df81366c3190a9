/*
 * Applies order commands to one shared selection of category, drink, size, modifiers, code and
 * sequence. An order enters the command mode with control level 4, picks a drink, then a size,
 * which is checked against that drink, and then sends its code and the start, which checks drink,
 * size and code again. Rejected input sets an "InValidEntry" flag that evaluateStatus() turns into
 * the status for the cloud. Drink, category, size and start commands restart one exit timer; stop,
 * reset and level 0 put it on the short delay, and slot_RemoteModeExit() ends the mode and clears
 * the selection.
 */
#include "RemoteCntl.h"

#include "QuelmLinkData.h"
#include "QuelmLogging.h"
#include "Recipe.h"
#include "RecipeController.h"
#include "Vending.h"

#include <QDebug>

// The order commands of the cloud (and of scanned orders) and the start
// check. They never start the beverage: a valid start emits
// sig_SelectedDrinkStartMsg and the customer options screen counts down.

void RemoteCntl_c::slot_ProcessControlEnable(uchar mode)
{
    qCDebug(quelm::log_mobile_control).noquote() << "RemoteCntl_c::slot_ProcessControlEnable" << mode;
    // Mode 4 enters the command mode only while remote control is enabled. A repeated 4 just
    // restarts the exit timer, so it does not give a running order fresh code attempts.
    if (mode == 4) {
        if (m_RemoteEnabled) {
            if (!m_RemoteCmdMode) {
                m_DispensingStarted = false;
                m_RemoteCmdMode = true;
                dispenseIdAttemptsReset();
                emit sig_RemoteCmdModeChanged();
                // Evaluated at once, after the flag is set, so the cloud does not have to wait for
                // the next pass to see the machine leave RMS_INVALID_CONTROL_LEVEL.
                slot_MachineStatusTimer();
            }
            resetRemoteModeTimer();
        }
    } else if (m_RemoteCmdMode) {
        // Must run before the flag is cleared: this last pass still evaluates the order as one in
        // command mode. If it restarts the exit timer, the exit call below overrides that.
        slot_MachineStatusTimer();
        // Cleared before slot_RemoteModeExit() is called, because that method calls back into this
        // one while the flag is set.
        m_RemoteCmdMode = false;
        emit sig_RemoteCmdModeChanged();
        if (mode == 0)
            slot_RemoteModeDelayedExit();
        else
            slot_RemoteModeExit();
        // The code of the order that just ended is not carried over to the next one.
        createNewDispenseId();
    }
    // Goes out for each call, whichever branch ran, even for a 4 that was ignored because remote
    // control is disabled.
    QuelmLinkData.SendMachineEvent(48);
}

// The command handlers and resetDrinkSelections() both go through these three, so choosing and
// clearing take the same path.
void RemoteCntl_c::selectDrink(const QString &id) { selectedDrinkSet(id); }
void RemoteCntl_c::selectCategory(ushort category) { selectedDrinkCategorySet(category); }
void RemoteCntl_c::selectSize(ushort size) { selectedDrinkSizeSet(size); }

void RemoteCntl_c::slot_ProcessControlDrinkCategoryCmd(uchar category)
{
    qCDebug(quelm::log_mobile_control).noquote() << "RemoteCntl_c::slot_ProcessControlDrinkCategoryCmd" << category;
    // Passed on as received; unlike drink and size, the category is not checked against the
    // recipes here.
    selectCategory(category);
    resetRemoteModeTimer();
}

// Common end of the index and the id command. A null recipe clears the drink; a recipe that is not
// ready raises the same flag and signal but leaves the earlier drink selected. Only an accepted
// drink clears the flag.
void RemoteCntl_c::applyDrinkCommand(Recipe_c *recipe)
{
    if (!recipe) {
        m_DispenseDrinkSizeInValidEntry = true;
        emit sig_InvalidDrinkSizeEntered();
        selectDrink(DRINK_ID_INVALID);
    } else if (!recipe->getQUELMlinkMenuReadyForUse()) {
        m_DispenseDrinkSizeInValidEntry = true;
        emit sig_InvalidDrinkSizeEntered();
    } else {
        m_DispenseDrinkSizeInValidEntry = false;
        // Category 0 is replaced by one derived from the recipe: iced enabled gives
        // RC_DRINK_CATEGORY_ICED_COFFEE, otherwise RC_DRINK_CATEGORY_COFFEE. With a category other
        // than 0, the selected category is not changed here.
        if (recipe->category() == 0)
            selectCategory(recipe->icedBeverageEnabled() ? RC_DRINK_CATEGORY_ICED_COFFEE : RC_DRINK_CATEGORY_COFFEE);
        selectDrink(recipe->recipeId());
    }
    // Restarted after a rejected drink too, so the user has the full delay to choose again.
    resetRemoteModeTimer();
}

void RemoteCntl_c::slot_ProcessControlDrinkIndexCmd(uchar index)
{
    qCDebug(quelm::log_mobile_control).noquote() << "RemoteCntl_c::slot_ProcessControlDrinkIndexCmd" << index;
    const QList<Recipe_c *> list = RecipeController.recipeListQUELMlink();
    // The index counts positions in the link's recipe list, not in the list of all recipes. With
    // five entries, 0 to 4 are looked up and 5 becomes a null recipe, which takes the invalid
    // path.
    applyDrinkCommand(index < list.size() ? list.at(index) : nullptr);
}

void RemoteCntl_c::processControlDrinkIndexCmd(const QString &recipeId)
{
    qCDebug(quelm::log_mobile_control).noquote() << "RemoteCntl_c::processControlDrinkIndexCmd" << recipeId;
    applyDrinkCommand(RecipeController.recipeFromId(recipeId));
}

void RemoteCntl_c::slot_ProcessControlDrinkSizeCmd(uchar size)
{
    qCDebug(quelm::log_mobile_control).noquote() << "RemoteCntl_c::slot_ProcessControlDrinkSizeCmd" << size;
    // The size is judged against the drink selected now, so the drink command has to come first. A
    // rejected size is stored as RC_DRINK_SIZE_UNDEFINED and does not leave the previous size in
    // place.
    selectSize(validateControlDrinkAndSizeAvailable(m_SelectedDrinkId, quint8(size)) ? ushort(size) : ushort(RC_DRINK_SIZE_UNDEFINED));
    resetRemoteModeTimer();
}

// Not a pure query: it writes the invalid flag on both outcomes, so a passing check also clears an
// earlier drink or size rejection, and a failing one emits the signal.
bool RemoteCntl_c::validateControlDrinkAndSizeAvailable(const QString &drinkId, quint8 size)
{
    Recipe_c *recipe = drinkId == DRINK_ID_INVALID ? nullptr : RecipeController.recipeFromId(drinkId);
    bool ok = recipe && size < RC_DRINK_SIZE_MAX;
    if (ok) {
        const QVariantList offered = recipe->sizeAvailableUser();
        // The list is indexed by size and may be shorter than RC_DRINK_SIZE_MAX, hence the second
        // bound. With {true, false, true}, size 1 fails as not offered and size 3 as past the end.
        ok = size < offered.size() && offered.at(size).toBool() && recipe->getReadyForUse();
    }
    m_DispenseDrinkSizeInValidEntry = !ok;
    if (!ok)
        emit sig_InvalidDrinkSizeEntered();
    return ok;
}

bool RemoteCntl_c::validateControlDrinkAndSizeAvailable(quint16 index, quint8 size)
{
    const QList<Recipe_c *> list = RecipeController.recipeListQUELMlink();
    // An index past the list returns before the flag or the signal is touched; otherwise the id
    // overload decides both.
    if (index >= list.size())
        return false;
    return validateControlDrinkAndSizeAvailable(list.at(index)->recipeId(), size);
}

void RemoteCntl_c::slot_setBoldEnabled(bool enable)
{
    // Listeners hear real changes only; setting the same value again emits nothing.
    if (enable == m_SelectedBoldEn)
        return;
    m_SelectedBoldEn = enable;
    emit sig_BoldEnabledChanged();
}

void RemoteCntl_c::slot_setLeaveRoomEnabled(bool enable)
{
    if (enable == m_SelectedLeaveRoomEn)
        return;
    m_SelectedLeaveRoomEn = enable;
    emit sig_LeaveRoomEnabledChanged();
}

void RemoteCntl_c::slot_setRxDispenseId(ushort code)
{
    // Stored even when wrong, because evaluateStatus() validates m_SelectedCode again on its own.
    m_SelectedCode = code;
    if (dispenseIdValid(code)) {
        dispenseIdAttemptsReset();
        m_DispenseCodeInValidEntry = false;
        // Holds only until the status pass at the end of this method, which, once wired, sets the
        // flag again from the full status. A valid code without a cup, for example, can turn it
        // back to false.
        QuelmLinkData.remoteControlMachineReadyForStartSet(true);
        setRemoteDispenseStatus(REMOTE_DISPENSE_STATUS_WAITING);
    } else {
        m_DispenseCodeInValidEntry = true;
        QuelmLinkData.remoteControlMachineReadyForStartSet(false);
        setRemoteDispenseStatus(REMOTE_DISPENSE_STATUS_PENDING);
        // Code 0 counts as no code: the entry is flagged, but no attempt is counted and no signal
        // is sent.
        if (code != 0) {
            dispenseIdAttemptsInc();
            qCDebug(quelm::log_mobile_control).noquote() << "sig_InvalidCodeEntered";
            emit sig_InvalidCodeEntered();
        }
    }
    slot_MachineStatusTimer();
}

void RemoteCntl_c::slot_setRxDispenseSeq(ushort seq)
{
    m_SelectedSeq = seq;
    slot_MachineStatusTimer();
}

void RemoteCntl_c::slot_ProcessControlStartCmd(ushort code)
{
    qCDebug(quelm::log_mobile_control).noquote() << "RemoteCntl_c::slot_ProcessControlStartCmd" << code;
    // Clamped before narrowing, since the cast alone would turn a size of 256 into 0, a real size.
    // If drink or size fails here, the code is not looked at.
    if (validateControlDrinkAndSizeAvailable(m_SelectedDrinkId, quint8(qMin<ushort>(m_SelectedDrinkSize, 255)))) {
        if (dispenseIdValid(code)) {
            qCDebug(quelm::log_mobile_control).noquote() << "valid start dispense code";
            m_DispenseCodeInValidEntry = false;
            setRemoteDispenseStatus(REMOTE_DISPENSE_STATUS_COUNTDOWN);
            emit sig_SelectedDrinkStartMsg();
        } else {
            // A wrong code at the start is flagged, not counted.
            qCDebug(quelm::log_mobile_control).noquote() << "invalid start dispense code";
            m_DispenseCodeInValidEntry = true;
            setRemoteDispenseStatus(REMOTE_DISPENSE_STATUS_PENDING);
            if (code != 0) {
                qCDebug(quelm::log_mobile_control).noquote() << "sig_InvalidCodeEntered";
                emit sig_InvalidCodeEntered();
            }
        }
    }
    resetRemoteModeTimer();
}

void RemoteCntl_c::slot_ProcessControlStopCmd()
{
    qCDebug(quelm::log_mobile_control).noquote() << "RemoteCntl_c::slot_ProcessControlStopCmd";
    // Emitted before the order is cleared, so directly connected listeners still find the drink
    // selected.
    emit sig_SelectedDrinkStopMsg();
    endOrderSoon();
}

void RemoteCntl_c::slot_ProcessControlReset()
{
    qCDebug(quelm::log_mobile_control).noquote() << "RemoteCntl_c::slot_ProcessControlReset";
    emit sig_SelectedDrinkResetMsg();
    endOrderSoon();
}

void RemoteCntl_c::endOrderSoon()
{
    // The selection goes at once, while the command mode stays for the short delay. A new drink
    // command in that time restarts the timer with the normal delay.
    m_WaitForCupRemoved = false;
    emit sig_WaitForCupRemoved();
    resetDrinkSelections();
    slot_RemoteModeDelayedExit();
}

void RemoteCntl_c::slot_ControlMsgAck(bool ack, ushort elementId, uchar reason)
{
    // Only a positive acknowledgement of the machine status element counts. An invalid entry stays
    // flagged until the cloud has received the status that reports it; then the flag drops and the
    // next evaluation can move on.
    if (!ack || elementId != 368)
        return;
    if (reason == RMS_INVALID_DISPENSE_ID)
        m_DispenseCodeInValidEntry = false;
    else if (reason == RMS_SYSTEM_INVALID_DRINK_SIZE_SELECTION)
        m_DispenseDrinkSizeInValidEntry = false;
}

void RemoteCntl_c::slot_SetOrderPaid(bool paid) { m_OrderPaid = paid; }

void RemoteCntl_c::slot_ConnectionChanged(QuelmLinkComm_c::enum_CM_Type state)
{
    if (state != QuelmLinkComm_c::CM_TYPE_NONE) {
        if (m_RemoteEnabled) {
            // The same event that slot_MachineStatusTimer() repeats while m_MachineGUID is still
            // INVALID_GUID.
            QuelmLinkData.SendSystemAPIEvent(20001);
            slot_SendRemoteMachineStatus(REMOTE_SUBSYSTEM);
        }
        return;
    }
    if (!m_RemoteCmdMode)
        return;
    // Judged by the last reported status. The stop has to come before the exit, which clears the
    // selection and cancels the delayed exit that the stop command started.
    if (m_RemoteMachineStatus == RMS_DISPENSING)
        slot_ProcessControlStopCmd();
    qCDebug(quelm::log_mobile_control).noquote() << "RemoteCntl_c::slot_ConnectionChanged connection lost, exiting remote command mode";
    slot_RemoteModeExit();
}

// ---- exit timer

bool RemoteCntl_c::payingReader() const { return Vending.enableGet() && !Vending.freeVendGet(); }

void RemoteCntl_c::resetRemoteModeTimer()
{
    const int ms = payingReader() ? exitDelayPayingMs : exitDelayMs;
    // Logged only when the timer was idle or its delay changes, so the restart at each command
    // does not fill the log.
    if (!mptr_TmrExitRemoteModeDelay->isActive() || mptr_TmrExitRemoteModeDelay->interval() != ms)
        qCDebug(quelm::log_mobile_control).noquote() << "RemoteCntl_c::resetRemoteModeTimer" << ms;
    mptr_TmrExitRemoteModeDelay->start(ms);
}

void RemoteCntl_c::slot_RemoteModeDelayedExit() { mptr_TmrExitRemoteModeDelay->start(exitShortDelayMs); }

void RemoteCntl_c::slot_RemoteModeTimeoutSet(int ms)
{
    // 0 switches the timeout off, so the mode then has no time limit until something starts the
    // timer again.
    if (ms == 0)
        mptr_TmrExitRemoteModeDelay->stop();
    else
        mptr_TmrExitRemoteModeDelay->start(ms);
}

void RemoteCntl_c::slot_RemoteModeExit()
{
    qCDebug(quelm::log_mobile_control).noquote() << "RemoteCntl_c::slot_RemoteModeExit";
    mptr_TmrExitRemoteModeDelay->stop();
    QuelmLinkData.controlLevelSet(0);
    // The level may already have been 0 (a console or scanned order): the
    // mode ends here then.
    if (m_RemoteCmdMode)
        slot_ProcessControlEnable(0);
    // Needed a second time: slot_ProcessControlEnable(0) starts the delayed exit, which would
    // otherwise still be running after the mode has ended.
    mptr_TmrExitRemoteModeDelay->stop();
    setRemoteDispenseStatus(REMOTE_DISPENSE_STATUS_NO_ORDER);
    resetDrinkSelections();
}

void RemoteCntl_c::remoteModeReset()
{
    qCDebug(quelm::log_mobile_control).noquote() << "RemoteCntl_c::remoteModeReset";
    slot_RemoteModeExit();
    // A plain slot_RemoteModeExit() leaves this flag as it is; only the full reset drops the wait
    // for the cup as well.
    m_WaitForCupRemoved = false;
    emit sig_WaitForCupRemoved();
    resetDrinkSelections();
}

void RemoteCntl_c::setRemoteDispenseStatus(int status)
{
    if (status == m_RemoteDispenseStatus)
        return;
    m_RemoteDispenseStatus = status;
    emit sig_RemoteDispenseStatusChanged();
}

void RemoteCntl_c::resetDrinkSelections()
{
    selectCategory(RC_DRINK_CATEGORY_UNDEFINED);
    selectDrink(DRINK_ID_INVALID);
    selectSize(RC_DRINK_SIZE_UNDEFINED);
    m_DispenseCodeInValidEntry = false;
    m_DispenseDrinkSizeInValidEntry = false;
    m_VendTransactionInProgress = false;
    m_VendError = false;
    // Through the link's signal: every listener of the paid flag hears it.
    emit QuelmLinkData.sig_SetOrderPaid(false);
    // Also set directly, so the flag is false on return however the signal is delivered.
    m_OrderPaid = false;
    m_ScanOrderPresent = false;
    emit sig_ScanOrderPresentChanged();
}

void RemoteCntl_c::slot_ModifiersAndCodeDrinkChange()
{
    // Clears only when the drink has gone back to DRINK_ID_INVALID. Changing from one drink to
    // another keeps modifiers, code and sequence.
    if (m_SelectedDrinkId != DRINK_ID_INVALID)
        return;
    m_SelectedBoldEn = false;
    m_SelectedLeaveRoomEn = false;
    m_SelectedCode = 0;
    m_SelectedSeq = NO_SEQUENCE;
}

void RemoteCntl_c::slot_ModifiersAndCodeSizeChange()
{
    // A rejected size command stores RC_DRINK_SIZE_UNDEFINED, so it counts as cleared here too.
    if (m_SelectedDrinkSize != RC_DRINK_SIZE_UNDEFINED)
        return;
    m_SelectedBoldEn = false;
    m_SelectedLeaveRoomEn = false;
    m_SelectedCode = 0;
    m_SelectedSeq = NO_SEQUENCE;
}
