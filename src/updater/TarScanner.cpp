/*
 * Works as a state machine: feed() gathers 512-byte blocks for header(), then counts a member's
 * padded data down until memberDone() goes back to waiting for a header. Long-name and pax records
 * are collected in m_meta and leave values that the next ordinary header uses up. Ordinary members
 * go to one MemberRules object in archive order, which its symbolic-link check depends on. The
 * first fault is final, and finish() must follow the last feed() to tell a complete archive from a
 * cut one.
 */
#include "TarScanner.h"

#include <cstring>
#include <limits>

namespace {

// Meta records (long names, pax headers) larger than this are not names.
constexpr qint64 MaxMeta = 1024 * 1024;
// No member of a package comes near this (1 TiB); it keeps the sums exact.
constexpr qint64 MaxMember = qint64(1) << 40;

bool allZero(const char *block)
{
    for (int i = 0; i < 512; ++i) {
        if (block[i] != 0)
            return false;
    }
    return true;
}

// A numeric header field: octal digits (space or zero terminated), or the
// GNU base-256 form with the top bit of the first byte set.
bool number(const char *field, int width, qint64 &value)
{
    const unsigned char first = static_cast<unsigned char>(field[0]);
    if (first & 0x80) {
        if (first != 0x80)
            return false; // negative or beyond 2^63
        quint64 v = 0;
        for (int i = 1; i < width; ++i) {
            // A value below 2^55 has room for eight more bits under 2^63; a higher one is refused
            // before the shift.
            if (v >> 55)
                return false;
            v = (v << 8) | static_cast<unsigned char>(field[i]);
        }
        if (v > quint64(std::numeric_limits<qint64>::max()))
            return false;
        value = qint64(v);
        return true;
    }
    int i = 0;
    while (i < width && field[i] == ' ')
        ++i;
    quint64 v = 0;
    bool any = false;
    for (; i < width && field[i] >= '0' && field[i] <= '7'; ++i) {
        if (v >> 60)
            return false;
        v = v * 8 + quint64(field[i] - '0');
        any = true;
    }
    for (; i < width; ++i) {
        if (field[i] != ' ' && field[i] != '\0')
            return false;
    }
    // A field of spaces or zero bytes alone has no digit and is refused, not read as 0.
    if (!any)
        return false;
    value = qint64(v);
    return true;
}

// A field filled to its full width has no zero at the end, so the search stops at width and the
// whole field is taken.
QByteArray text(const char *field, int width)
{
    const void *end = std::memchr(field, '\0', size_t(width));
    return QByteArray(field, end ? int(static_cast<const char *>(end) - field) : width);
}

// The checksum field itself counts as eight spaces. Both sums are accepted because some old tar
// programs added signed bytes; the two differ only when a byte outside the field is 0x80 or above.
bool checksumMatches(const char *block)
{
    qint64 stored = 0;
    if (!number(block + 148, 8, stored))
        return false;
    qint64 unsignedSum = 0, signedSum = 0;
    for (int i = 0; i < 512; ++i) {
        const bool inField = i >= 148 && i < 156;
        unsignedSum += inField ? ' ' : static_cast<unsigned char>(block[i]);
        signedSum += inField ? ' ' : static_cast<signed char>(block[i]);
    }
    return stored == unsignedSum || stored == signedSum;
}

// Rounds up to whole blocks: 0 stays 0, 1 gives 512 and 513 gives 1024.
qint64 padded(qint64 size)
{
    return (size + 511) / 512 * 512;
}

} // namespace

bool TarScanner::fail(const QString &why)
{
    if (m_state != State::Failed) {
        m_error = why;
        m_state = State::Failed;
    }
    return false;
}

bool TarScanner::feed(const char *data, qint64 size)
{
    while (size > 0) {
        switch (m_state) {
        case State::Failed:
            return false;
        case State::End:
            return true; // tar reads no further than the end-of-archive block
        case State::Header: {
            // A header may be split between calls: with 500 bytes already held, only 12 more are
            // taken.
            const int n = int(qMin<qint64>(size, 512 - m_blockFill));
            std::memcpy(m_block + m_blockFill, data, size_t(n));
            m_blockFill += n;
            data += n;
            size -= n;
            if (m_blockFill == 512) {
                m_blockFill = 0;
                if (!header(m_block))
                    return false;
            }
            break;
        }
        case State::Data: {
            const qint64 n = qMin(size, m_remaining);
            if (m_dataKind) {
                // m_remaining includes padding, so only the first m_dataSize bytes are kept: a
                // 120-byte long name passes as 512 bytes, of which 120 reach m_meta.
                const qint64 useful = qMax<qint64>(0, qMin(n, m_dataSize - m_meta.size()));
                m_meta.append(data, int(useful));
            }
            m_remaining -= n;
            data += n;
            size -= n;
            if (m_remaining == 0 && !memberDone())
                return false;
            break;
        }
        }
    }
    return m_state != State::Failed;
}

bool TarScanner::finish()
{
    if (m_state == State::Failed)
        return false;
    if (m_state != State::End)
        return fail(m_state == State::Data || m_blockFill
                        ? QStringLiteral("archive ends inside a member")
                        : QStringLiteral("archive has no end-of-archive block"));
    return true;
}

bool TarScanner::header(const char *block)
{
    if (allZero(block)) {
        // A waiting name belongs to a member that should follow, so the archive cannot end here.
        if (m_dataKind || !m_longName.isEmpty() || !m_longLink.isEmpty() || !m_paxPath.isEmpty())
            return fail(QStringLiteral("archive ends after a long-name header"));
        m_state = State::End;
        return true;
    }
    if (!checksumMatches(block))
        return fail(QStringLiteral("damaged member header"));
    qint64 size = 0;
    if (!number(block + 124, 12, size) || size > MaxMember)
        return fail(QStringLiteral("damaged member size"));
    const char type = block[156];
    if (type == 'L' || type == 'K' || type == 'x' || type == 'g') {
        if (size > MaxMeta)
            return fail(QStringLiteral("oversized long-name or pax header"));
        m_dataKind = type;
        m_meta.clear();
    } else {
        m_dataKind = 0;
        ArchiveMember m;
        // GNU tar's own magic has a space after "ustar" and uses the prefix area differently, so
        // the prefix is joined only for the zero-terminated form.
        const bool ustar = std::memcmp(block + 257, "ustar\0", 6) == 0;
        QByteArray name = text(block, 100);
        if (ustar) {
            const QByteArray prefix = text(block + 345, 155);
            if (!prefix.isEmpty())
                name = prefix + '/' + name;
        }
        m.name = !m_paxPath.isEmpty() ? m_paxPath : !m_longName.isEmpty() ? m_longName : name;
        const QByteArray link = text(block + 157, 100);
        m.linkName = !m_paxLink.isEmpty() ? m_paxLink : !m_longLink.isEmpty() ? m_longLink : link;
        m.type = type;
        // -1 means no pax size was given, so a pax size of 0 still replaces the header's.
        m.size = m_paxSize >= 0 ? m_paxSize : size;
        if (m.size > MaxMember)
            return fail(QStringLiteral("damaged member size"));
        // These values describe one member only; left set, they would rename or resize the next
        // one.
        m_longName.clear();
        m_longLink.clear();
        m_paxPath.clear();
        m_paxLink.clear();
        m_paxSize = -1;
        const QString refusal = m_rules.check(m);
        if (!refusal.isEmpty())
            return fail(refusal + QStringLiteral(": ") + QString::fromLocal8Bit(m.name.left(200)));
        ++m_members;
        const bool regular = m.type == '0' || m.type == '\0' || m.type == '7';
        // A 5000-byte file needs 4096 + 8192 = 12288 bytes; a folder or link needs 4096.
        m_room += BlockSize + (regular ? (m.size + BlockSize - 1) / BlockSize * BlockSize : 0);
        size = regular ? m.size : 0;
    }
    m_dataSize = size;
    m_remaining = padded(size);
    // With no data block to wait for, the member ends at once and the next block is read as a
    // header.
    if (m_remaining == 0)
        return memberDone();
    m_state = State::Data;
    return true;
}

bool TarScanner::memberDone()
{
    // Set before the record is evaluated, so that fail() in the cases below can still change the
    // state to Failed.
    m_state = State::Header;
    const char kind = m_dataKind;
    m_dataKind = 0;
    switch (kind) {
    case 'L':
        m_longName = text(m_meta.constData(), m_meta.size());
        if (m_longName.isEmpty())
            return fail(QStringLiteral("empty long name"));
        return true;
    case 'K':
        m_longLink = text(m_meta.constData(), m_meta.size());
        return true;
    case 'x':
        return applyPax(m_meta, false);
    case 'g':
        return applyPax(m_meta, true);
    default:
        return true;
    }
}

// Records "<length> <key>=<value>\n".
bool TarScanner::applyPax(const QByteArray &records, bool global)
{
    int pos = 0;
    while (pos < records.size()) {
        const int space = records.indexOf(' ', pos);
        if (space < 0)
            return fail(QStringLiteral("damaged pax header"));
        bool ok = false;
        const int length = records.mid(pos, space - pos).toInt(&ok);
        // The length counts its own digits, the space and the line end: "12 path=a/b\n" has its
        // space at 2, and the 8 bytes from 3 are the record. A length that does not reach past the
        // space is refused, so zero and negative ones are too, and pos moves forward.
        if (!ok || length <= space - pos + 1 || pos + length > records.size() || records.at(pos + length - 1) != '\n')
            return fail(QStringLiteral("damaged pax header"));
        const QByteArray record = records.mid(space + 1, pos + length - space - 2);
        pos += length;
        const int eq = record.indexOf('=');
        if (eq <= 0)
            return fail(QStringLiteral("damaged pax header"));
        const QByteArray key = record.left(eq);
        const QByteArray value = record.mid(eq + 1);
        if (key == "path" || key == "linkpath" || key == "size") {
            // A global header applies to all members after it, while these fields are cleared
            // after one, so such keys are refused there.
            if (global)
                return fail(QStringLiteral("global pax header sets ") + QString::fromLatin1(key));
            if (key == "path")
                m_paxPath = value;
            else if (key == "linkpath")
                m_paxLink = value;
            else {
                bool sizeOk = false;
                m_paxSize = value.toLongLong(&sizeOk);
                if (!sizeOk || m_paxSize < 0)
                    return fail(QStringLiteral("damaged pax size"));
            }
        } else if (key.startsWith("GNU.sparse")) {
            // A sparse file can unpack to more than its stored data, which the room sum would not
            // show.
            return fail(QStringLiteral("sparse member"));
        }
    }
    return true;
}
