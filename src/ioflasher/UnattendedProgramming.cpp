/*
 * Drives a programming run by timer alone: a delayed start, then a poll of both board statuses
 * each second until they have ended and the USB stick is gone, then a delayed start of the display
 * program.
 */
#include "UnattendedProgramming.h"

#include "BootLoader.h"

#include <QDebug>

namespace {

bool endedWell(int status)
{
    return status == BootLoader_c::STATUS_NA || status == BootLoader_c::STATUS_SUCCESS;
}

bool ended(int status)
{
    return status == BootLoader_c::STATUS_FAIL || endedWell(status);
}

} // namespace

UnattendedProgramming::UnattendedProgramming(BootLoader_c &bootLoader, QObject *parent)
    : QObject(parent)
    , m_bootLoader(bootLoader)
{
    connect(&m_poll, &QTimer::timeout, this, &UnattendedProgramming::poll);
}

bool UnattendedProgramming::runEnded(int status1, int status2)
{
    // Both failed, both ended well, or one of each.
    return ended(status1) && ended(status2);
}

void UnattendedProgramming::start()
{
    qInfo() << "UnattendedProgramming: the boards are programmed without the window";
    // With this as the context object, the pending start is dropped if the object is destroyed
    // first.
    QTimer::singleShot(START_DELAY_MS, this, [this] {
        m_bootLoader.startAuto();
        m_poll.start(POLL_MS);
    });
}

void UnattendedProgramming::poll()
{
    const int io = m_bootLoader.getStatus(BootLoader_c::BOARD_1);
    const int hvio = m_bootLoader.getStatus(BootLoader_c::BOARD_2);
    if (!runEnded(io, hvio))
        return;
    // The timer keeps running here, so the stick is looked for again at the next poll.
    if (m_bootLoader.isUSBStickPresent()) {
        qInfo() << "UnattendedProgramming: run ended; waiting for the USB stick to be removed";
        return;
    }
    // Stopped before the 3 s delay, as further 1 s polls would each queue another application
    // start.
    m_poll.stop();
    qInfo() << "UnattendedProgramming: run ended" << (endedWell(io) && endedWell(hvio) ? "well" : "with an error")
            << "- starting the display program";
    QTimer::singleShot(EXIT_DELAY_MS, &m_bootLoader, [this] {
        qInfo() << "Starting Application ...";
        m_bootLoader.startApplication();
    });
}
