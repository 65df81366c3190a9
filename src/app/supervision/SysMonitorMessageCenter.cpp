// The message centre and the dialog box of the system monitor, rebuilt from
// the event registry on every tick and every event signal.
#include "SysMonitor.h"

#include "ControlBoard.h"
#include "CustomizeUI.h"
#include "DravelEventIds.h"
#include "EventManager.h"
#include "HopperManager.h"
#include "RecipeController.h"
#include "ViewManager.h"

namespace {

// The tank faults that keep the brew-lockout notice away, in test order.
const QStringList &tankFaults()
{
    // Built on the first call and handed out by reference afterwards, so the check on every tick
    // doesn't build the list again.
    static const QStringList names = {
        DRAVEL_EVENT_ID_FINISH_TANK_SENSOR_OPEN, DRAVEL_EVENT_ID_PREHEAT_TANK_SENSOR_OPEN, DRAVEL_EVENT_ID_INLET_TANK_SENSOR_OPEN,
        DRAVEL_EVENT_ID_FINISH_TANK_SENSOR_SHORT, DRAVEL_EVENT_ID_PREHEAT_TANK_SENSOR_SHORT, DRAVEL_EVENT_ID_INLET_TANK_SENSOR_SHORT,
        DRAVEL_EVENT_ID_FINISH_TANK_HEAT_TOO_LONG, DRAVEL_EVENT_ID_PREHEAT_TANK_HEAT_TOO_LONG, DRAVEL_EVENT_ID_INLET_TANK_HEAT_TOO_LONG,
        DRAVEL_EVENT_ID_FINISH_TANK_HEAT_OFF, DRAVEL_EVENT_ID_PREHEAT_TANK_HEAT_OFF, DRAVEL_EVENT_ID_INLET_TANK_HEAT_OFF,
        DRAVEL_EVENT_ID_FINISH_TANK_OVER_TEMP, DRAVEL_EVENT_ID_PREHEAT_TANK_OVER_TEMP, DRAVEL_EVENT_ID_INLET_TANK_OVER_TEMP,
        DRAVEL_EVENT_ID_FINISH_TANK_HEAT_TEST_FAIL, DRAVEL_EVENT_ID_PREHEAT_TANK_HEAT_TEST_FAIL, DRAVEL_EVENT_ID_INLET_TANK_HEAT_TEST_FAIL};
    return names;
}

void setActive(const QString &eventName, bool active)
{
    if (active)
        EventManager.activate(eventName);
    else
        EventManager.deActivate(eventName);
}

// The gate of updateDialogBox: an event not named here can reach the message centre but never the
// dialog box.
bool isDialogEvent(const QString &eventName)
{
    return eventName == DRAVEL_EVENT_ID_LEFT_BEAN_HOPPER_EMPTY || eventName == DRAVEL_EVENT_ID_CENTER_BEAN_HOPPER_EMPTY
        || eventName == DRAVEL_EVENT_ID_RIGHT_BEAN_HOPPER_EMPTY;
}

// Gives the first match or -1. It is a template so that the message centre's list and the dialog's
// list share one search.
template <typename List>
int indexOfEvent(const List &list, const QString &eventName)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).eventName == eventName)
            return i;
    return -1;
}

// Runs from the end so that a removal doesn't shift entries still to be visited, and takes out
// every match, not just the first.
template <typename List>
void removeEvent(List &list, const QString &eventName)
{
    for (int i = list.size() - 1; i >= 0; --i)
        if (list.at(i).eventName == eventName)
            list.removeAt(i);
}

} // namespace

// The message centre's texts, each once, in list order.
QStringList SysMonitor_c::messageCenterTexts() const
{
    QStringList texts;
    for (const struct_SysMonitorDialog &item : m_messageCenterItem)
        if (!texts.contains(item.messageText))
            texts.append(item.messageText);
    return texts;
}

int SysMonitor_c::messageCenterTextSizeGet() const
{
    return messageCenterTexts().size();
}

// The index counts the merged texts, not the entries of m_messageCenterItem. With texts A, B, A
// the size is 2, index 1 gives B and index 2 an empty string.
QString SysMonitor_c::messageCenterTextGet(uint index) const
{
    const QStringList texts = messageCenterTexts();
    return index < uint(texts.size()) ? texts.at(int(index)) : QString();
}

// Dialog entries aren't merged, so one index gives the text here and the matching event in
// dialogBoxEventGet.
QString SysMonitor_c::dialogBoxTextGet(uint index) const
{
    return index < uint(m_fullScreenDialogText.size()) ? m_fullScreenDialogText.at(int(index)).messageText : QString();
}

QString SysMonitor_c::dialogBoxEventGet(uint index) const
{
    return index < uint(m_fullScreenDialogText.size()) ? m_fullScreenDialogText.at(int(index)).eventName : QString();
}

// Takes the event out of the dialog only; its line in the message centre stays. A later update
// signal for the same event can put it back into the dialog.
void SysMonitor_c::ackAndRemoveFromDialogBox(const QString &eventName)
{
    EventManager.acknowlege(eventName);
    removeFromDialogBox(eventName);
}

// The event name matters for the dialog, which considers just this one event; the message centre
// goes through all active events again.
void SysMonitor_c::slotUpdateMessageCenterAndDialog(const QString &eventName)
{
    noteCommunicationEvent(eventName);
    updateMessageCenterMain();
    updateDialogBox(eventName);
}

// Removes the entries without asking whether the event is still active; if it is, the next
// updateMessageCenterMain lists it again.
void SysMonitor_c::slotRemoveFromMessageCenterAndDialog(const QString &eventName)
{
    noteCommunicationEvent(eventName);
    removeFromMessageCenter(eventName);
    removeFromDialogBox(eventName);
}

// The first four steps switch events on or off in the registry and must come before
// updateEventsToMessageCenter, which reads it. The service message is decided last, so a change to
// it is listed by the next pass.
void SysMonitor_c::updateMessageCenterMain()
{
    updateMessageCenterBrewLockout();
    updateMessageCenterSystemResetting();
    updateMessageCenterTankFill();
    updateMessageCenterBeanHopperMismatch();
    updateEventsToMessageCenter();
    slot_ServiceMessageUpdate();
}

void SysMonitor_c::refreshMessageCenterText()
{
    // Emptying the list first drops lines whose events have ended, which
    // updateEventsToMessageCenter alone would leave in place.
    m_messageCenterItem.clear();
    updateMessageCenterMain();
}

void SysMonitor_c::updateMessageCenterBrewLockout()
{
    bool mayShow = ControlBoard.tankControlReady();
    for (const QString &fault : tankFaults()) {
        if (!mayShow)
            break;
        // The first active fault ends the loop, since one is enough to hold the notice back.
        mayShow = !EventManager.isActive(fault);
    }
    if (mayShow && ControlBoard.brewLockoutStatusGet()) {
        // m_needToDeactivate remembers that the notice was raised here, so the registry is called
        // on a change of the condition and not on every tick.
        if (!m_needToDeactivate) {
            EventManager.activate(DRAVEL_EVENT_ID_BREW_LOCKOUT);
            m_needToDeactivate = true;
        }
    } else if (m_needToDeactivate) {
        m_needToDeactivate = false;
        EventManager.deActivate(DRAVEL_EVENT_ID_BREW_LOCKOUT);
    }
}

void SysMonitor_c::updateMessageCenterSystemResetting()
{
    // Without the clean-in-place hook the machine counts as idle, so the missing hook doesn't
    // block the resetting notice.
    const bool cipIdle = m_services.cleanInPlaceIdle ? m_services.cleanInPlaceIdle() : true;
    const bool applies = ControlBoard.connectedStatusGet() && !ControlBoard.brewSystemIdleGet()
        && ControlBoard.doorStatusGet() == ControlBoard_c::DOOR_STATUS_CLOSED && ViewManager.onMainBrewOptionsScreen() && cipIdle;
    if (!applies) {
        EventManager.deActivate(DRAVEL_EVENT_ID_SYSTEM_RESETTING);
        // Re-arms the single reset below for the next time the condition applies.
        m_resetAttempted = false;
        return;
    }
    EventManager.activate(DRAVEL_EVENT_ID_SYSTEM_RESETTING);
    // Errors are reset at most once per spell of resetting, when brewing is idle and the piston
    // rests away from home. Without the flag the command would go out again on every tick.
    if (ControlBoard.brewStateGet() == ControlBoard_c::BREW_STATE_IDLE
        && ControlBoard.pistonStatusGet() != ControlBoard_c::PISTON_STATUS_HOME && ControlBoard.pistonIdleGet()
        && !m_resetAttempted) {
        ControlBoard.resetMachineErrors(0);
        m_resetAttempted = true;
    }
}

// The fill state counts only while both connections are up, so the event is withdrawn as soon as
// either is lost.
void SysMonitor_c::updateMessageCenterTankFill()
{
    setActive(DRAVEL_EVENT_ID_TANK_NOT_FULL,
              ControlBoard.tankFillControlStateGet() == ControlBoard_c::TANK_FILL_CONTROL_STATE_TANK_NOT_FULL
                  && ControlBoard.connectedStatusGet() && ControlBoard.hvioConnectedStatusGet());
}

void SysMonitor_c::updateMessageCenterBeanHopperMismatch()
{
    setActive(DRAVEL_EVENT_ID_BEAN_HOPPERS_MISMATCH_ID,
              RecipeController.atLeastOneCoffeeRecipeUserEnabled() && HopperManager.coffeeHopperMismatch());
}

void SysMonitor_c::slot_ServiceMessageUpdate()
{
    // Only option 2 together with a non-empty text shows the message. The registry is called just
    // when this differs from the event's present state.
    const bool show = CustomizeUI.getMessageBoxOptions() == 2 && !CustomizeUI.getMessageBoxText().isEmpty();
    if (show != EventManager.isActive(DRAVEL_EVENT_IS_SERVICE_MESSAGE))
        setActive(DRAVEL_EVENT_IS_SERVICE_MESSAGE, show);
}

void SysMonitor_c::updateEventsToMessageCenter()
{
    // The three groups are joined in order of severity, which sets the order of newly added lines.
    // An event already listed keeps its place.
    QStringList names = EventManager.activeEventNamesByPriority(EventManager_c::EVENT_SEVERITY_ALARM);
    names += EventManager.activeEventNamesByPriority(EventManager_c::EVENT_SEVERITY_WARNING);
    names += EventManager.activeEventNamesByPriority(EventManager_c::EVENT_SEVERITY_INFORMATION);
    // While the tray is out, the advice to clean it is suppressed, and a line from an earlier pass
    // is removed too.
    if (names.contains(DRAVEL_EVENT_ID_DRIP_TRAY_CLEAN_RECOMMENDED) && names.contains(DRAVEL_EVENT_ID_DRIP_TRAY_REMOVED)) {
        names.removeAll(DRAVEL_EVENT_ID_DRIP_TRAY_CLEAN_RECOMMENDED);
        removeFromMessageCenter(DRAVEL_EVENT_ID_DRIP_TRAY_CLEAN_RECOMMENDED);
    }
    for (const QString &name : names) {
        // The names were collected beforehand, so an event may have ended since then.
        if (!EventManager.isActive(name)) {
            removeFromMessageCenter(name);
            continue;
        }
        const QString text = EventManager.msgBarText(name);
        if (!text.isEmpty())
            addEventToMessageCenter(name, text);
    }
}

void SysMonitor_c::addEventToMessageCenter(const QString &eventName, QString message)
{
    // The service message uses the customised text behind the event's own code: prefix "I", number
    // "042" and text "Call us" give "I-042: Call us". With an empty text the caller's message
    // stays.
    if (eventName == DRAVEL_EVENT_IS_SERVICE_MESSAGE) {
        const QString boxText = CustomizeUI.getMessageBoxText();
        if (!boxText.isEmpty())
            message = EventManager.eventTypePrefix(eventName) + QLatin1Char('-') + EventManager.eventIdNumber(eventName, true)
                + QStringLiteral(": ") + boxText;
    }
    // An event has at most one entry: a known one gets its new text in place, so the lines don't
    // change order.
    const int index = findEventInMessageCenter(eventName);
    if (index < 0)
        m_messageCenterItem.append({eventName, message});
    else if (m_messageCenterItem.at(index).messageText != message)
        m_messageCenterItem[index].messageText = message;
}

void SysMonitor_c::removeFromMessageCenter(const QString &eventName)
{
    removeEvent(m_messageCenterItem, eventName);
}

int SysMonitor_c::findEventInMessageCenter(const QString &eventName) const
{
    return indexOfEvent(m_messageCenterItem, eventName);
}

int SysMonitor_c::findEventInDialogBox(const QString &eventName) const
{
    return indexOfEvent(m_fullScreenDialogText, eventName);
}

// The text is fetched once, when the event enters the dialog; later updates don't refresh it while
// the entry is there.
void SysMonitor_c::updateDialogBox(const QString &eventName)
{
    if (isDialogEvent(eventName) && findEventInDialogBox(eventName) < 0)
        m_fullScreenDialogText.append({eventName, EventManager.msgBarText(eventName)});
}

void SysMonitor_c::removeFromDialogBox(const QString &eventName)
{
    removeEvent(m_fullScreenDialogText, eventName);
}
