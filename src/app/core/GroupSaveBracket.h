#pragma once

#include <QtGlobal>

// The cloud's settings-group bracket as every settings owner follows it:
// command 1 opens a group (saves wait), 2 closes it (save once now), 255
// drops it (no save); other values change nothing.
class GroupSaveBracket_c
{
public:
    // True when the owner saves now (the group closed).
    bool command(quint8 cmd)
    {
        switch (cmd) {
        case 1:
            m_open = true;
            return false;
        case 2:
            m_open = false;
            return true;
        case 255:
            m_open = false;
            return false;
        default:
            return false;
        }
    }
    // A group is open: single saves wait for its end.
    bool open() const { return m_open; }

private:
    bool m_open = false;
};
