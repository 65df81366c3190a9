#pragma once

#include <QObject>
#include <QTimer>

class update_GUI_interface;

// The updater's run when its window could not be built: what the window
// would do by itself, without anyone at the screen. An automatic update
// (result file "pending") is installed once its check has passed and the
// program leaves when the installation has ended, its result written; a
// refused package leaves at once (the check wrote "error"). A manual update
// waits for Program, which nobody can press: nothing is installed and the
// program leaves, so the start script starts the display program again.
class UnattendedUpdate : public QObject
{
    Q_OBJECT
public:
    explicit UnattendedUpdate(update_GUI_interface &updater, QObject *parent = nullptr);

    // Polls the interface object every pollMs, as the window does.
    void start(int pollMs = 500);
    bool started() const { return m_installing; }

private:
    void poll();
    void leave();

    update_GUI_interface &m_updater;
    QTimer m_poll;
    bool m_installing = false;
};
