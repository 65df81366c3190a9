#pragma once

#include <QObject>

#include <atomic>

class QString;

// Optional trace output by category, normally off, switched from the service
// keypad by code. write() goes to standard output printf-style, print() to
// the debug log. The switch codes are installation settings ("DebugPrint/*"
// in Installation_c), never constants of the program and never logged.
class DebugPrint_c : public QObject
{
    Q_OBJECT
public:
    enum enum_DebugTypes {
        PRINT_ALL_ON = 0,
        PRINT_ALL_OFF = 1,
        PRINT_DISPENSE = 2,
        PRINT_PISTON = 3,
        PRINT_BREW_TANK = 4,
        PRINT_SYS_MON = 5,
        PRINT_USB = 6,
        PRINT_IO = 7,
        PRINT_ERROR = 8,
        PRINT_DEBUG = 9,
        PRINT_MAX = 10,
    };

    // One row of the switch table.
    struct struct_DebugPrint
    {
        std::atomic<bool> enabled; // read from any thread
        const char *passwordEnableKey; // installation setting holding the row's code
        const char *name; // prefix of the row's lines
    };

    explicit DebugPrint_c(QObject *parent = nullptr);

    // ": " and the text, a line end, flushed; no category test.
    static void write(const char *format, ...) __attribute__((format(printf, 1, 2)));
    // The row's name, ": " and the text, a line end, flushed, when the row is on.
    static void write(enum_DebugTypes type, const char *format, ...) __attribute__((format(printf, 2, 3)));
    // As write(), without the line end and the flush.
    static void writeNoReturn(const char *format, ...) __attribute__((format(printf, 1, 2)));
    static void writeNoReturn(enum_DebugTypes type, const char *format, ...) __attribute__((format(printf, 2, 3)));
    // The message at debug level when the row or the all-on row is on.
    static void print(enum_DebugTypes type, const QString &message);

    // Switches rows by code: the all-off code turns every row but Error and
    // Debug off, the all-on code turns all on, a row's own code toggles the
    // first row that has it.
    static void setEnable(quint16 code);

    // A category at or past PRINT_MAX is never on.
    static bool isEnabled(enum_DebugTypes type);
};

extern DebugPrint_c DebugPrint;
