#pragma once

#include <QtGlobal>

#include <atomic>

// The hold of an owner of settings while the cloud writes a group of them
// (the link's group markers): command 1 starts a group (the owner stops
// saving each change), 2 ends it (the owner saves once and goes back to
// saving each change), 255 drops it (back without saving); any other
// command changes nothing. The flag may be read from any thread.
//
//     void Owner_c::slot_GroupSettingSaveSet(quint8 cmd)
//     {
//         if (m_GroupSave.command(cmd))
//             save();
//     }
//     void Owner_c::slot_Save() { if (!m_GroupSave.holding()) save(); }
class GroupSave_c
{
public:
    enum : quint8 { GROUP_START = 1, GROUP_END_SAVE = 2, GROUP_DROP = 255 };

    // Applies a group command; true when the owner saves now (the end of a group).
    bool command(quint8 cmd);
    bool holding() const { return m_holding.load(); }

private:
    std::atomic<bool> m_holding{false};
};
