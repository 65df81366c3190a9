/*
 * Keeps the hold flag; an end command asks for a save even without a start.
 */
#include "GroupSave.h"

bool GroupSave_c::command(quint8 cmd)
{
    switch (cmd) {
    case GROUP_START:
        m_holding = true;
        return false;
    case GROUP_END_SAVE:
        m_holding = false;
        return true;
    case GROUP_DROP:
        m_holding = false;
        return false;
    default:
        return false;
    }
}
