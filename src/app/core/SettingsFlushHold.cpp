/*
 * Returning true ends an UpdateRequest's delivery, so QSettings does not sync in its event
 * handler.
 */
#include "SettingsFlushHold.h"

#include <QEvent>

bool SettingsFlushHold_c::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::UpdateRequest)
        return true;
    return QObject::eventFilter(watched, event);
}
