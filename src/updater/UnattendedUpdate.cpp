/*
 * Steps an update through on a timer: it waits for the verdict on the package, starts the
 * installation, waits for its end and quits the program. The poll reads state that the updater's
 * slots set from queued signals, so the updater must be initialised and the event loop running.
 */
#include "UnattendedUpdate.h"

#include "update_GUI_interface.h"

#include <QDebug>

UnattendedUpdate::UnattendedUpdate(update_GUI_interface &updater, QObject *parent)
    : QObject(parent)
    , m_updater(updater)
{
    connect(&m_poll, &QTimer::timeout, this, &UnattendedUpdate::poll);
}

void UnattendedUpdate::start(int pollMs)
{
    qInfo() << "UnattendedUpdate: the update runs without its window";
    m_poll.start(pollMs);
}

void UnattendedUpdate::poll()
{
    if (m_installing) {
        if (!m_updater.get_update_complete())
            return;
        qInfo() << "UnattendedUpdate: installation ended with" << (m_updater.get_update_error() ? "an error" : "success");
        leave();
        return;
    }
    const int valid = m_updater.get_update_valid();
    if (valid == 0)
        return;
    if (valid != 1) {
        qInfo() << "UnattendedUpdate: the package was refused; leaving";
        leave();
        return;
    }
    if (!m_updater.autoUpdate()) {
        qWarning() << "UnattendedUpdate: a manual update waits for Program, which has no window; nothing is installed";
        leave();
        return;
    }
    qInfo() << "UnattendedUpdate: Auto System Update Begin!";
    m_installing = true;
    // Old completion flags are cleared before the request, or the next poll could take them for
    // this installation's end.
    m_updater.clear_update_status();
    m_updater.update_system();
}

void UnattendedUpdate::leave()
{
    m_poll.stop();
    m_updater.exitUpdaterApplication();
}
