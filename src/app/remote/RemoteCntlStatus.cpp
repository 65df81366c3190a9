/*
 * Condenses selection, control board, card reader and cup sensor into one status and reports it.
 * Each slot_MachineStatusTimer() pass calls evaluateStatus(), sends the result through
 * setRemoteMachineStatus() when due, and derives the link's ready flags from it. evaluateStatus()
 * also moves the dispensing, vending and cup flags and reads the previously reported status, so
 * its result depends on earlier passes. Apart from that, a second timer sends the machine data in
 * numbered steps.
 */
#include "RemoteCntl.h"

#include "Accessibility.h"
#include "ControlBoard.h"
#include "QuelmLinkData.h"
#include "QuelmLogging.h"
#include "Recipe.h"
#include "RecipeController.h"
#include "Vending.h"
#include "ViewManager.h"

#include <QDebug>

// The remote machine status the cloud sees (element 368, subsystem 253),
// the link's two ready flags, the recipe readiness watch, and the data send
// sequence the phone app needs to offer drinks.

int RemoteCntl_c::evaluateStatus()
{
    const bool drinkSelected = m_SelectedDrinkId != DRINK_ID_INVALID;
    const bool cupDetect = Accessibility.cupDetectInstalled() && Accessibility.cupDetectEnabled();
    const bool paying = payingReader();
    const int mode = int(Vending.cardReaderModeGet());
    // The checks run in order of priority and the first match wins: machine-wide states come
    // before the state of the order, so moving a check changes what the cloud sees.
    if (ViewManager.inSetupMode())
        return RMS_SETUP_SERVICE_MODE;
    if (!ControlBoard.coreReadyGet())
        return RMS_SYSTEM_UNAVAIL_ERROR;
    // Counts only while no drink is selected; an order that has its drink goes on to the checks
    // below.
    if (!drinkSelected && ControlBoard.brewLockoutStatusGet())
        return RMS_SYSTEM_RECOVERY_HEAT;
    if (!m_RemoteCmdMode)
        return RMS_INVALID_CONTROL_LEVEL;
    if (drinkSelected && ControlBoard.dispenseStatusUnavailable(m_SelectedDrinkId))
        return RMS_SYSTEM_UNAVAIL_ERROR;
    if (m_DispenseDrinkSizeInValidEntry)
        return RMS_SYSTEM_INVALID_DRINK_SIZE_SELECTION;
    if (!drinkSelected) {
        // Without this, a later selection could be taken for a drink that has just finished.
        m_DispensingStarted = false;
        return RMS_WAIT_FOR_DRINK_SELECTION;
    }
    if (m_SelectedDrinkSize == RC_DRINK_SIZE_UNDEFINED) {
        m_DispensingStarted = false;
        return RMS_WAIT_FOR_SIZE_SELECTION;
    }
    if (ControlBoard.recipeStatusInReset(m_SelectedDrinkId)) {
        m_DispensingStarted = true;
        m_DispenseFinishedSent = false;
        // Stops the countdown during the drink. slot_MachineStatusTimer() starts it again in full
        // when it finds it stopped, so each pass in this state renews the delay.
        mptr_TmrExitRemoteModeDelay->stop();
        return RMS_RESETTING;
    }
    // On the first pass here m_RemoteMachineStatus still holds the earlier status, so a new code
    // is made once per drink and not at each pass.
    if (ControlBoard.recipeStatusDispensing(m_SelectedDrinkId)) {
        // Armed only with a working cup sensor; without one, a finished drink goes straight to
        // RMS_FINISHED.
        if (!m_WaitForCupRemoved && cupDetect) {
            m_WaitForCupRemoved = true;
            emit sig_WaitForCupRemoved();
        }
        m_DispensingStarted = true;
        m_DispenseFinishedSent = false;
        // The order's code is used up.
        if (m_RemoteMachineStatus != RMS_DISPENSING)
            createNewDispenseId();
        mptr_TmrExitRemoteModeDelay->stop();
        m_VendError = false;
        return RMS_DISPENSING;
    }
    // Reached once the recipe is neither resetting nor dispensing any more but was before. A drink
    // with cup detection thus runs through RMS_DISPENSING, RMS_WAIT_FOR_CUP_REMOVAL and
    // RMS_FINISHED.
    if (m_DispensingStarted) {
        m_VendError = false;
        m_VendTransactionInProgress = false;
        if (m_WaitForCupRemoved)
            return RMS_WAIT_FOR_CUP_REMOVAL;
        // Event and short delay belong to the first finished pass only. Repeated at each pass, the
        // delay would keep starting over and might never run out.
        if (!m_DispenseFinishedSent) {
            QuelmLinkData.SendMachineEvent(46);
            slot_RemoteModeDelayedExit();
            m_DispenseFinishedSent = true;
        }
        return RMS_FINISHED;
    }
    if (m_DispenseCodeInValidEntry)
        return RMS_INVALID_DISPENSE_ID;
    // Has to stay below the dispensing checks: the code was replaced when the drink started, so a
    // running order would fail here.
    if (!dispenseIdValid(m_SelectedCode)) {
        m_DispensingStarted = false;
        return RMS_WAIT_FOR_DISPENSE_ID;
    }
    if (paying && mode == Vending_c::VEND_MODE_ENABLED && !m_VendTransactionInProgress && !m_VendError)
        return RMS_WAIT_FOR_VENDING_CARD_SWIPE_SELECTION;
    // The previous status matters: once the order has got as far as cup placement or ready, these
    // reader modes no longer pull it back to checkout.
    if (paying && !m_VendError
        && (mode == Vending_c::VEND_MODE_ENABLED_CARDREAD || mode == Vending_c::VEND_MODE_ENABLED_W4APPROVAL
            || mode == Vending_c::VEND_MODE_ENABLED_APPROVED || mode == Vending_c::VEND_MODE_ENABLED_SESSION_ENDING)
        && m_RemoteMachineStatus != RMS_WAIT_FOR_CUP_PLACEMENT && m_RemoteMachineStatus != RMS_READY_FOR_START_DISPENSE)
        return RMS_WAIT_FOR_VENDING_CHECKOUT_SELECTION;
    // An order already paid skips the reader errors. Otherwise m_VendError latches: it disables
    // the two vending checks above and keeps this one true even if the reader mode changes, until
    // a drink runs or the selection is reset.
    if (paying && !m_OrderPaid
        && (mode <= Vending_c::VEND_MODE_DISABLED || mode == Vending_c::VEND_MODE_ENABLED_VENDFAILED
            || mode == Vending_c::VEND_MODE_ENABLED_DENIED || mode == Vending_c::VEND_MODE_ENABLED_CARDREADERCANCELLED
            || mode == Vending_c::VEND_MODE_ENABLED_ERROR || m_VendError)) {
        m_VendError = true;
        m_VendTransactionInProgress = false;
        return RMS_WAIT_FOR_VENDING_GEN_ERROR;
    }
    if (cupDetect && !Accessibility.cupPresent()) {
        m_DispensingStarted = false;
        return RMS_WAIT_FOR_CUP_PLACEMENT;
    }
    m_DispensingStarted = false;
    m_VendError = false;
    return RMS_READY_FOR_START_DISPENSE;
}

void RemoteCntl_c::slot_MachineStatusTimer()
{
    if (!m_Wired)
        return;
    const int status = evaluateStatus();
    if (m_RemoteCmdMode) {
        // Makes sure the command mode does not go on without a running exit timer.
        if (!remoteModeTimerRunning())
            resetRemoteModeTimer();
        ++m_Cntr;
        // A change is sent at once and restarts the count; an unchanged status is sent again on
        // the twelfth pass, when the counter goes from 11 to 12.
        if (m_Cntr > 11) {
            m_Cntr = 0;
            setRemoteMachineStatus(status);
        } else if (status != m_RemoteMachineStatus) {
            m_Cntr = 0;
            setRemoteMachineStatus(status);
        }
    } else {
        const QuelmLinkData_c::struct_LinkState link = QuelmLinkData_c::linkState();
        // Outside the command mode only changes are sent, and only with both connections up. While
        // they are down m_RemoteMachineStatus keeps its old value, so the difference is still seen
        // and sent later.
        if (link.cloudConnected && link.connected) {
            if (status != m_RemoteMachineStatus)
                setRemoteMachineStatus(status);
            ++m_LongCntr;
            // Every 120th connected pass asks again for as long as the machine has no valid GUID.
            if (m_LongCntr > 119) {
                m_LongCntr = 0;
                if (m_RemoteEnabled && m_MachineGUID == INVALID_GUID)
                    QuelmLinkData.SendSystemAPIEvent(20001);
            }
        }
    }
    // Recipe readiness for link orders: every change goes to the cloud.
    const QList<Recipe_c *> list = RecipeController.recipeListQUELMlink();
    // Limited to 256 because the signal carries the index as quint8; index 256 would arrive as 0.
    for (int i = 0; i < list.size() && i < 256; ++i) {
        const bool ready = list.at(i)->getQUELMlinkMenuReadyForUse();
        // New entries start as false, so a recipe that is ready when first seen is reported as a
        // change, and one that is not ready stays silent.
        while (m_ReadyMemory.size() < i + 1)
            m_ReadyMemory.append(false);
        if (ready != m_ReadyMemory.at(i))
            emit sig_RecipeUserSelectionStatusChanged(quint8(i));
        m_ReadyMemory[i] = ready;
    }
    QuelmLinkData.remoteControlMachineReadySet(status != RMS_SETUP_SERVICE_MODE);
    // Overwrites what slot_setRxDispenseId() set early: only RMS_READY_FOR_START_DISPENSE leaves
    // the start flag on.
    QuelmLinkData.remoteControlMachineReadyForStartSet(status == RMS_READY_FOR_START_DISPENSE);
}

void RemoteCntl_c::setRemoteMachineStatus(int status)
{
    qCDebug(quelm::log_mobile_control).noquote() << "setRemoteMachineStatus" << status;
    if (status != m_RemoteMachineStatus) {
        m_RemoteMachineStatus = status;
        emit sig_MachineStatusChange();
    }
    // Sent even when nothing changed, which is what the periodic repeat relies on; only the signal
    // is tied to a change.
    slot_SendRemoteMachineStatus(REMOTE_SUBSYSTEM);
}

void RemoteCntl_c::slot_SendRemoteMachineStatus(uchar subSys)
{
    if (subSys != REMOTE_SUBSYSTEM)
        return;
    QuelmLinkData.SendMachineStatus(REMOTE_SUBSYSTEM, quint8(m_RemoteMachineStatus));
}

void RemoteCntl_c::slot_StartDelaySendRemoteCntlData()
{
    if (!mptr_TmrSendData || !m_RemoteEnabled)
        return;
    // A request during a running sequence starts it over from step 0 after the restart delay, so
    // the new request gets a full set of data.
    mptr_TmrSendData->start(m_SendRemoteControlDataSendActive ? dataSendRestartMs : dataSendStepMs);
    m_SendRemoteControlDataSendActive = true;
    m_SendRemoteControlDataSendId = 0;
}

void RemoteCntl_c::slot_SendRemoteCntlDataTimer()
{
    // Restarted before the check, so the timer goes on while idle and the active flag alone
    // decides whether a step is sent.
    mptr_TmrSendData->start(dataSendStepMs);
    if (!m_SendRemoteControlDataSendActive)
        return;
    qDebug().noquote() << "RemoteCntl_c::slot_SendRemoteCntlDataTimer: m_SendRemoteControlDataSendId " << m_SendRemoteControlDataSendId;
    // One step per timer run spreads the data out over time. A step added here also needs the end
    // value below raised.
    switch (m_SendRemoteControlDataSendId) {
    case 0:
        emit sig_SendRemoteEnableAll();
        emit sig_SendRemoteCntlDataReqRecipeCount();
        break;
    case 1: emit sig_SendRemoteCntlDataReqRecipeNameAll(); break;
    case 2: emit sig_SendRemoteCntlDataReqRecipeUserSelectionAvailableAll(); break;
    case 3: emit sig_SendRemoteCntlDataReqRecipeUserSelectionAllSizesAvailableAll(); break;
    case 4: emit sig_SendRemoteCntlDataReqRecipeUserSelectionStatusAll(); break;
    case 5: emit sig_SendRemoteCntlDataReqRecipePricesAll(); break;
    case 6: emit sig_SendRemoteCntlDataReqSizeLabelsHotAll(); break;
    case 7: emit sig_SendRemoteCntlDataReqBoldOptionsAll(); break;
    case 8: emit sig_SendRemoteCntlDataReqLeaveRoomOptionsAll(); break;
    case 9: emit sig_SendRemoteCntlDataReqRecipeIcedAll(); break;
    case 10: emit sig_SendRemoteCntlDataReqRecipeCategoryAll(); break;
    case 11:
        emit sig_SendRemoteCntlDataRequestForVendingEnable();
        emit sig_SendRemoteCntlDataRequestForVendingInstalled();
        break;
    case 12: emit sig_SendRemoteCntlDataReqRecipeCaloriesAll(); break;
    case 13: emit sig_SendRemoteCntlDataReqRecipeSizeVolumeLabelAll(); break;
    case 14: emit sig_SendRemoteCntlDataReqSizeLabelsIcedAll(); break;
    case 15: emit sig_SendRemoteCntlDataReqProductCategoryAll(); break;
    default: break;
    }
    ++m_SendRemoteControlDataSendId;
    // After step 15 the id is 16 and the sequence ends, ready for the next request to begin at 0.
    if (m_SendRemoteControlDataSendId >= 16) {
        m_SendRemoteControlDataSendActive = false;
        m_SendRemoteControlDataSendId = 0;
    }
}
