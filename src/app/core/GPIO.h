#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

// One sysfs GPIO line below "/sys/class/gpio/": exported and given its
// direction at construction, unexported at destruction. A read keeps the
// line's value file open and reads it again from its start (opened anew
// when it has gone); a write opens it anew.
class GPIO_c : public QObject
{
    Q_OBJECT
public:
    enum enum_GPIO_Direction { GPIO_DIR_IN = 0, GPIO_DIR_OUT = 1 };
    Q_ENUM(enum_GPIO_Direction)

    GPIO_c(unsigned short gpioNumber, enum_GPIO_Direction direction);
    ~GPIO_c() override;

    unsigned short ioNumber() const { return gpioNumber; }
    // The line's level now: true exactly when the value file starts with "1"
    // (an unopenable file reads low).
    Q_INVOKABLE bool value() const;
    // Drives an output line; nothing for an input line.
    Q_INVOKABLE void setValue(bool state);

    // Real paths of the sysfs files.
    static QString exportFilePath();
    static QString unexportFilePath();
    static QString directionFilePath(unsigned short gpioNumber);
    static QString valueFilePath(unsigned short gpioNumber);

private:
    enum_GPIO_Direction direction;
    unsigned short gpioNumber;
    bool PinState = false; // not updated by reads or writes
    mutable std::atomic<bool> m_valueFileFailing{false};
    // The open value file of value(), -1 while none; value() may be called
    // from the GUI thread (settling) and the poll's thread.
    mutable std::mutex m_valueMutex;
    mutable int m_valueFd = -1;
};
