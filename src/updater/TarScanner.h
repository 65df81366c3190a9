#pragma once

#include "ArchiveMember.h"
#include "MemberRules.h"

#include <QByteArray>
#include <QString>

// Reads an uncompressed tar stream (ustar, GNU long names, pax headers) in
// pieces of any size, checks every member with MemberRules and adds up the
// room the members take once unpacked. Nothing is written anywhere.
class TarScanner
{
public:
    // Room of one member on the partition: its data rounded up to the
    // file system's 4096-byte blocks, and one block for its entry.
    static constexpr qint64 BlockSize = 4096;

    // False from the first fault on (see error()).
    bool feed(const char *data, qint64 size);
    // True when the stream ended with the end-of-archive block after
    // complete members and nothing failed.
    bool finish();

    QString error() const { return m_error; }
    qint64 roomNeeded() const { return m_room; }
    int memberCount() const { return m_members; }

private:
    enum class State { Header, Data, End, Failed };

    bool fail(const QString &why);
    bool header(const char *block);
    bool memberDone();
    bool applyPax(const QByteArray &records, bool global);

    State m_state = State::Header;
    QString m_error;
    MemberRules m_rules;
    char m_block[512];
    int m_blockFill = 0;
    qint64 m_remaining = 0;  // data bytes (with padding) still to pass
    qint64 m_dataSize = 0;
    char m_dataKind = 0;     // 'L', 'K', 'x', 'g' while collecting a meta record
    QByteArray m_meta;       // collected meta record data
    ArchiveMember m_current;
    QByteArray m_longName, m_longLink, m_paxPath, m_paxLink;
    qint64 m_paxSize = -1;
    qint64 m_room = 0;
    int m_members = 0;
};
