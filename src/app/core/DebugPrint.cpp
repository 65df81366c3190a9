/*
 * Writes diagnostic text to stdout or to Qt's debug log, gated per message type by the flags in
 * PrintOn. The typed calls ask isEnabled first, while the untyped ones go straight to vwrite.
 * setEnable changes the flags at run time by comparing a number with codes from the installation
 * settings. The table belongs to the process and not to an object, so a change made through one
 * DebugPrint_c shows in others.
 */
#include "DebugPrint.h"

#include "Installation.h"

#include <QDebug>
#include <QString>

#include <cstdarg>
#include <cstdio>
#include <optional>

DebugPrint_c DebugPrint;

namespace {

// Indexed by enum_DebugTypes, so the rows must keep the enum's order. Each holds the starting
// state, the settings key of its code and the name printed before a message.
DebugPrint_c::struct_DebugPrint PrintOn[DebugPrint_c::PRINT_MAX] = {
    {{false}, "DebugPrint/AllOn", ""},
    {{false}, "DebugPrint/AllOff", ""},
    {{false}, "DebugPrint/Dispense", "Disp"},
    {{false}, "DebugPrint/Piston", "Piston"},
    {{false}, "DebugPrint/BrewTank", "BrewTank"},
    {{false}, "DebugPrint/SysMon", "SysMon"},
    {{false}, "DebugPrint/USB", "USB"},
    {{false}, "DebugPrint/IO", "IO"},
    {{true}, "DebugPrint/ErrorDebug", "Error"},
    {{true}, "DebugPrint/ErrorDebug", "Debug"},
};

bool inRange(int type)
{
    return type >= 0 && type < DebugPrint_c::PRINT_MAX;
}

// A row's code from the installation settings; none when unset or not a
// 16-bit number, so that row cannot be switched.
std::optional<quint16> codeOf(const char *key)
{
    bool ok = false;
    const uint code = Installation_c::value(QString::fromLatin1(key)).toString().trimmed().toUInt(&ok);
    // Without the upper limit 65537 would narrow to 1 and answer to code 1.
    if (!ok || code > 0xFFFF)
        return std::nullopt;
    return quint16(code);
}

void vwrite(const char *name, bool lineEnd, const char *format, va_list args)
{
    std::fputs(name, stdout);
    std::fputs(": ", stdout);
    std::vprintf(format, args);
    // Only a finished line is flushed; text from writeNoReturn may sit in the stdout buffer until
    // then.
    if (lineEnd) {
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

} // namespace

DebugPrint_c::DebugPrint_c(QObject *parent)
    : QObject(parent)
{
}

bool DebugPrint_c::isEnabled(enum_DebugTypes type)
{
    // The range test comes first, so a type outside the table counts as disabled and reads no row.
    return inRange(type) && PrintOn[type].enabled.load(std::memory_order_relaxed);
}

void DebugPrint_c::write(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vwrite("", true, format, args);
    va_end(args);
}

void DebugPrint_c::write(enum_DebugTypes type, const char *format, ...)
{
    if (!isEnabled(type))
        return;
    va_list args;
    va_start(args, format);
    vwrite(PrintOn[type].name, true, format, args);
    va_end(args);
}

void DebugPrint_c::writeNoReturn(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vwrite("", false, format, args);
    va_end(args);
}

void DebugPrint_c::writeNoReturn(enum_DebugTypes type, const char *format, ...)
{
    if (!isEnabled(type))
        return;
    va_list args;
    va_start(args, format);
    vwrite(PrintOn[type].name, false, format, args);
    va_end(args);
}

void DebugPrint_c::print(enum_DebugTypes type, const QString &message)
{
    // Unlike write, this also passes while the PRINT_ALL_ON row is on, so a type switched off by
    // its own code after all-on still prints here.
    if (isEnabled(type) || isEnabled(PRINT_ALL_ON))
        qDebug().noquote() << message;
}

void DebugPrint_c::setEnable(quint16 code)
{
    std::optional<quint16> codes[PRINT_MAX];
    for (int i = 0; i < PRINT_MAX; ++i)
        codes[i] = codeOf(PrintOn[i].passwordEnableKey);
    // An unset code is an empty optional and not 0, so code 0 cannot match it.
    const std::optional<quint16> &allOn = codes[PRINT_ALL_ON];
    const std::optional<quint16> &allOff = codes[PRINT_ALL_OFF];

    bool recognised = false;
    for (int i = 0; i < PRINT_MAX; ++i) {
        struct_DebugPrint &row = PrintOn[i];
        // All-off is tested before all-on, and both before a row's own code. It clears the
        // PRINT_ALL_ON row too, which closes the extra way through print.
        if (allOff && code == *allOff && i != PRINT_ERROR && i != PRINT_DEBUG) {
            row.enabled = false;
            qDebug() << "DebugPrint_c::enable: ALL OFF but ERROR and DEBUG!";
            recognised = true;
        } else if (allOn && code == *allOn) {
            row.enabled = true;
            qDebug() << "DebugPrint_c::enable: ALL ON!";
            recognised = true;
        } else if (codes[i] && code == *codes[i]) {
            // A row's own code toggles: sent once it enables a disabled row, sent again it
            // disables it.
            const bool on = !row.enabled;
            row.enabled = on;
            qDebug() << (on ? "DebugPrint_c::enable: ENABLE" : "DebugPrint_c::enable: DISABLE");
            return;
        }
    }
    if (!recognised)
        qDebug() << "DebugPrint_c::enable: NO PASSWORD FOUND";
}
