#pragma once

#include <QString>

// The one check of the identity texts a peer sends: the software and boot
// versions, serial numbers, model texts and network addresses of the I/O
// board, its card reader and the connectivity gateway. A frame that passes
// its checksum can still carry noise (a board restarting mid-frame); such a
// text is logged and not taken, so it never becomes the machine's version in
// the event log, the versions file or on the screens.
class IdentityText_c
{
public:
    // Longest text taken; a version with its build note fits well inside.
    static constexpr int MAX_CHARACTERS = 32;

    // True when text, less the zero bytes that pad it at the end, is 1 to
    // MAX_CHARACTERS printable ASCII characters (blank to '~'); text is then
    // the text without its padding. Otherwise one warning line names the
    // element (what) and shows the bytes in hexadecimal, and text is left
    // as it came.
    static bool accept(const char *what, QString &text);

private:
    IdentityText_c() = delete;
};
