#pragma once

// Byte-wise receive parser of the link frame (LinkFrame.h). It hunts for the
// start byte only while it waits for a new frame, so 0x42 inside a frame does
// not restart it; a frame that stops half-way is completed by whatever bytes
// come next and then rejected by its checksum. No allocation per byte.

#include "LinkFrame.h"

class LinkFrameParser_c
{
public:
    enum enum_StepResult : quint8 {
        STEP_PENDING = 0,     // byte taken, frame not complete
        STEP_LENGTH,          // the length byte was taken (record().DataLength is known)
        STEP_RECORD,          // a good frame is complete in record(); the parser already waits for the next
        STEP_BAD_CHECKSUM,    // a frame was dropped; errorCount() grew by one
        STEP_BAD_STATE        // the state was invalid and has been reset
    };

    // Takes one byte. After STEP_RECORD the record stays valid until the
    // next byte is stepped.
    enum_StepResult step(quint8 byte)
    {
        switch (m_state) {
        case DL_STATE_SOM:
            m_byteCount = 0;
            if (byte == LinkFrame_c::START_OF_MESSAGE) {
                m_record.DataLength = 0;
                m_checksum = byte;
                m_state = DL_STATE_ID_MSB;
            }
            return STEP_PENDING;
        case DL_STATE_ID_MSB:
            m_record.ElementID = quint16((byte << 8) & 0x1F00);
            m_record.MsgType = enum_DL_MSG_TYPE(byte >> 5);
            m_checksum = quint8(m_checksum + byte);
            m_state = DL_STATE_ID_LSB;
            return STEP_PENDING;
        case DL_STATE_ID_LSB:
            m_record.ElementID = quint16(m_record.ElementID + byte);
            m_checksum = quint8(m_checksum + byte);
            m_state = DL_STATE_LENGTH;
            return STEP_PENDING;
        case DL_STATE_LENGTH:
            m_record.DataLength = byte;
            m_checksum = quint8(m_checksum + byte);
            if (byte == 0) {
                m_record.Data[0] = 0;
                m_state = DL_STATE_CHECKSUM;
            } else {
                m_state = DL_STATE_DATA;
            }
            return STEP_LENGTH;
        case DL_STATE_DATA:
            m_record.Data[m_byteCount++] = byte;
            m_checksum = quint8(m_checksum + byte);
            if (m_byteCount >= m_record.DataLength)
                m_state = DL_STATE_CHECKSUM;
            return STEP_PENDING;
        case DL_STATE_CHECKSUM:
            m_checksum = quint8(m_checksum + byte);
            m_state = DL_STATE_SOM;
            if (m_checksum != 0) {
                ++m_errorCount;
                return STEP_BAD_CHECKSUM;
            }
            return STEP_RECORD;
        default:
            m_state = DL_STATE_SOM;
            return STEP_BAD_STATE;
        }
    }

    enum_DL_MsgStates state() const { return m_state; }
    const struct_DSPLKRecord &record() const { return m_record; }
    // Frames dropped for a bad checksum since construction.
    quint32 errorCount() const { return m_errorCount; }
    void reset();

private:
    struct_DSPLKRecord m_record;
    enum_DL_MsgStates m_state = DL_STATE_SOM;
    quint8 m_byteCount = 0;
    quint8 m_checksum = 0;
    quint32 m_errorCount = 0;
};
