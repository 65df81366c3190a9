#pragma once

#include "GPIO.h"

#include <QObject>

#include <atomic>

// The 16 digital lines of the display board (sysfs GPIO 488 to 503): the
// five accessibility keys, the screenshot button and the printer-port input.
// Inputs are debounced by counting consecutive equal readings of a poll that
// runs every 100 ms; each accepted change is signalled with the line's id.
//
// The tables are read on the GUI thread while the poll writes them on the
// polling thread, so each element is atomic.
class QTimer;

class Digital_IO_c : public QObject
{
    Q_OBJECT
public:
    enum enum_DigitalIds : ushort {
        DIG_ID_HEADPHONE_DETECT = 0,
        DIG_ID_CUP_SENSOR_INPUT = 0,
        DIG_ID_VOLUME_UP = 0,
        DIG_ID_VOLUME_DN = 0,
        DIG_ID_CUP_DETECT_INSTALLED = 0,
        DIG_ID_HEADPHONE_EXT_DETECT = 0,
        DIG_ID_AUDIO_EN = 0,
        DIG_ID_ADA_CANCEL = 1,
        DIG_ID_ADA_NAV_RIGHT = 2,
        DIG_ID_ADA_OK = 3,
        DIG_ID_ADA_NAV_LEFT = 4,
        DIG_ID_ADA_ON_OFF = 5,
        DIG_ID_SCREEN_SHOT = 14,
        DIG_ID_PRINTER_UART_SUPPORTED = 15,
        DIG_ID_MAX = 16
    };
    Q_ENUM(enum_DigitalIds)

    enum enum_GPIO_IDs {
        GPIO_INT_ID_FIRST = 0,
        GPIO_INT_ID_1 = 0, GPIO_INT_ID_2, GPIO_INT_ID_3, GPIO_INT_ID_4, GPIO_INT_ID_5, GPIO_INT_ID_6,
        GPIO_INT_ID_7, GPIO_INT_ID_8, GPIO_INT_ID_9, GPIO_INT_ID_10, GPIO_INT_ID_11, GPIO_INT_ID_12,
        GPIO_INT_ID_13, GPIO_INT_ID_14, GPIO_INT_ID_15, GPIO_INT_ID_16,
        GPIO_INT_ID_MAX
    };

    static constexpr unsigned short FIRST_GPIO_NUMBER = 488;
    static constexpr int POLL_INTERVAL_MS = 100; // the cadence the debounce counts assume
    static constexpr int SETTLE_POLLS = 6;

    struct struct_GPIO_Config
    {
        unsigned short ioNum;
        GPIO_c::enum_GPIO_Direction direction;
        bool initOutState;
        std::atomic<unsigned short> PinHiDebCount; // consecutive high readings to accept a rise
        std::atomic<unsigned short> PinLoDebCount; // consecutive low readings to accept a fall
    };
    struct struct_GPIO_Data
    {
        std::atomic<bool> state{false};    // debounced level
        std::atomic<bool> stateRaw{false}; // last reading
        std::atomic<unsigned short> debounceCnt{0};
    };

    explicit Digital_IO_c(QObject *parent = nullptr);

    // Exports and directs the lines, then settles them: SETTLE_POLLS polls
    // with settleIntervalMs between them, on a timer, so the GUI thread goes
    // on meanwhile (with 0 all polls run before init returns). Nothing is
    // reported while the lines settle; at the end every line that settled
    // high gets its sig_InputHigh, then settled() is emitted, and from then
    // on update() polls and reports changes.
    void init(unsigned long settleIntervalMs = POLL_INTERVAL_MS);
    bool isSettled() const { return m_settled; }

    // The last debounced level once the lines are settled (false before);
    // false for ids above 15.
    Q_INVOKABLE bool value(ushort ID) const;
    // Drives an output line; nothing for input lines or ids above 15.
    Q_INVOKABLE void setvalue(ushort ID, bool state);
    Q_INVOKABLE bool ioSimulated() const { return false; }

    // With the accessibility service's external headphone input present,
    // its five keys are accepted at the first reading.
    void updateDebounceTimes(bool headphoneExtPresent);

public slots:
    // One debounce poll of every input line.
    void update();

signals:
    void sig_InputLow(ushort Id);
    void sig_InputHigh(ushort Id);
    void settled();

private:
    void poll(bool report);
    void finishSettling();

    GPIO_c *GPIO_List[GPIO_INT_ID_MAX] = {};
    std::atomic<bool> m_init{false};
    std::atomic<bool> m_settled{false};
    QTimer *m_settleTimer = nullptr;
    int m_settleTicks = 0;
    struct_GPIO_Config GPIO_Config[GPIO_INT_ID_MAX];
    struct_GPIO_Data GPIO_Data[GPIO_INT_ID_MAX];
};

extern Digital_IO_c DigitalGPIO;
