/*
 * Turns readings of the GPIO lines into debounced levels and change signals. init() sets the lines
 * up and runs a silent settling phase; finishSettling() then announces the inputs that are high
 * and opens the gate for update(), whose polls report each accepted change. Both phases go through
 * poll() and the same GPIO_Data table, so the levels found while settling are the baseline for
 * later changes.
 */
#include "Digital_IO.h"

#include <QTimer>

Digital_IO_c DigitalGPIO;

namespace {
constexpr unsigned short defaultDebounceCount = 2;
constexpr int firstAccessibilityKey = Digital_IO_c::DIG_ID_ADA_CANCEL;
constexpr int lastAccessibilityKey = Digital_IO_c::DIG_ID_ADA_ON_OFF;
} // namespace

Digital_IO_c::Digital_IO_c(QObject *parent)
    : QObject(parent)
{
    for (int i = GPIO_INT_ID_FIRST; i < GPIO_INT_ID_MAX; ++i) {
        struct_GPIO_Config &c = GPIO_Config[i];
        // The id is the offset from the first line: id 14 becomes GPIO 502.
        c.ioNum = FIRST_GPIO_NUMBER + i;
        c.direction = GPIO_c::GPIO_DIR_IN;
        c.initOutState = false; // not applied to any line
        c.PinHiDebCount = defaultDebounceCount;
        c.PinLoDebCount = defaultDebounceCount;
    }
}

void Digital_IO_c::init(unsigned long settleIntervalMs)
{
    // The lines stay exported until the process ends; they are never deleted
    // at exit. An init again (a new configuration) replaces each line: the
    // old one is let go of (and unexported) before the new one is exported.
    for (int i = GPIO_INT_ID_FIRST; i < GPIO_INT_ID_MAX; ++i) {
        delete GPIO_List[i];
        GPIO_List[i] = new GPIO_c(GPIO_Config[i].ioNum, GPIO_Config[i].direction);
    }
    m_init = true;
    // Closes the gate again on a repeated init: value() gives false and update() does nothing
    // until the new lines have settled.
    m_settled = false;
    // Poll, wait, six times: the polls at 0, 1 ... 5 intervals, settled at 6.
    poll(false);
    // The poll just made counts as the first. At 100 ms the timer adds polls at 100 to 500 ms,
    // which brings the count to 6, and the timeout at 600 ms finishes.
    m_settleTicks = 1;
    if (settleIntervalMs == 0) {
        for (; m_settleTicks < SETTLE_POLLS; ++m_settleTicks)
            poll(false);
        finishSettling();
        return;
    }
    if (!m_settleTimer) {
        m_settleTimer = new QTimer(this);
        connect(m_settleTimer, &QTimer::timeout, this, [this]() {
            if (m_settleTicks < SETTLE_POLLS) {
                poll(false);
                ++m_settleTicks;
            } else {
                m_settleTimer->stop();
                finishSettling();
            }
        });
    }
    m_settleTimer->start(int(settleIntervalMs));
}

void Digital_IO_c::finishSettling()
{
    // Set before the signals, so that a slot calling value() already gets the settled level.
    m_settled = true;
    for (ushort id = GPIO_INT_ID_FIRST; id < GPIO_INT_ID_MAX; ++id) {
        if (GPIO_Config[id].direction == GPIO_c::GPIO_DIR_IN && GPIO_Data[id].state)
            emit sig_InputHigh(id);
    }
    emit settled();
}

void Digital_IO_c::update()
{
    // While the lines settle, init() does the polling; a poll from here would add readings at a
    // shorter spacing than the debounce counts assume.
    if (!m_init || !m_settled)
        return;
    poll(true);
}

void Digital_IO_c::poll(bool report)
{
    for (ushort id = GPIO_INT_ID_FIRST; id < GPIO_INT_ID_MAX; ++id) {
        const struct_GPIO_Config &config = GPIO_Config[id];
        if (config.direction != GPIO_c::GPIO_DIR_IN)
            continue;
        struct_GPIO_Data &data = GPIO_Data[id];
        const bool raw = GPIO_List[id]->value();
        data.stateRaw = raw;
        // A reading that agrees with the accepted level clears the count, so with a limit of 2 the
        // readings high, low, high do not add up to a rise.
        if (raw == data.state) {
            data.debounceCnt = 0;
            continue;
        }
        const unsigned short count = ++data.debounceCnt;
        // The count already includes this reading: a limit of 2 accepts the second differing
        // reading in a row, and limits of 0 and 1 both accept the first.
        if (count >= (raw ? config.PinHiDebCount : config.PinLoDebCount)) {
            data.state = raw;
            data.debounceCnt = 0;
            if (!report)
                continue;
            if (raw)
                emit sig_InputHigh(id);
            else
                emit sig_InputLow(id);
        }
    }
}

bool Digital_IO_c::value(ushort ID) const
{
    return ID < GPIO_INT_ID_MAX && m_settled && GPIO_Data[ID].state;
}

void Digital_IO_c::setvalue(ushort ID, bool state)
{
    if (ID >= GPIO_INT_ID_MAX || GPIO_Config[ID].direction != GPIO_c::GPIO_DIR_OUT || !GPIO_List[ID])
        return;
    GPIO_List[ID]->setValue(state);
}

void Digital_IO_c::updateDebounceTimes(bool headphoneExtPresent)
{
    if (!headphoneExtPresent)
        return;
    // Relies on the key ids being consecutive, 1 to 5. With false the counts stay as they are.
    for (int id = firstAccessibilityKey; id <= lastAccessibilityKey; ++id) {
        GPIO_Config[id].PinHiDebCount = 0;
        GPIO_Config[id].PinLoDebCount = 0;
    }
}
