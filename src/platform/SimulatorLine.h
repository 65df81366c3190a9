#pragma once

#include <QString>

// A serial device of a development root is a link to a pseudo-terminal that
// a simulator made, with its owner record beside it ("<link>.owner": the
// lines "pid=<pid>" and "pts=<the pseudo-terminal>"). A simulator killed
// without its clean-up leaves both behind, and the next program to open a
// pseudo-terminal may get the same one: such a link leads to a stranger.
// A link to a pseudo-terminal is taken only while its owner record names
// that pseudo-terminal and a live process that still holds it open.
class SimulatorLine
{
public:
    // Empty when the device may be opened (not a link to a pseudo-terminal,
    // or one whose simulator holds it); else why it is refused.
    static QString refusal(const QString &realPath);
    // The owner record's path for a link.
    static QString ownerRecordPath(const QString &linkPath) { return linkPath + QStringLiteral(".owner"); }

private:
    SimulatorLine() = delete;
};
