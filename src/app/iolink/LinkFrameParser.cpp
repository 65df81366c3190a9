/*
 * Abandons a half-read frame without clearing the error count.
 */
#include "LinkFrameParser.h"

void LinkFrameParser_c::reset()
{
    m_state = DL_STATE_SOM;
    m_byteCount = 0;
    m_checksum = 0;
}
