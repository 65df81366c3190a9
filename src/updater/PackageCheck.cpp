/*
 * Decides whether a package may be installed, and only reads while doing so. run() takes the file
 * in chunks; each goes into the digest and, while the archive is good, through Gunzip, whose
 * output feeds the tar scanner. After the last chunk the digest becomes a tag to compare with the
 * tag file, and the gzip and tar readers confirm that they ended properly. The caller supplies the
 * room, which partitionRoom() can work out.
 */
#include "PackageCheck.h"

#include "BlockDigest.h"
#include "TarScanner.h"

#include "PlatformRoot.h"

#include <QFile>

#include <openssl/crypto.h>
#include <zlib.h>

#include <cstring>

namespace {

// Reads the gzip members of a package into the tar scanner.
class Gunzip
{
public:
    // zlib takes its allocator fields from the stream, so it is zeroed first; 16 + MAX_WBITS
    // accepts the gzip format only. After a failed start, inflateEnd in the destructor just
    // returns an error.
    Gunzip() { std::memset(&m_zs, 0, sizeof m_zs); m_ready = inflateInit2(&m_zs, 16 + MAX_WBITS) == Z_OK; }
    ~Gunzip() { inflateEnd(&m_zs); }

    // False on a damaged stream or trailing data other than zero bytes.
    bool feed(const char *data, qint64 size, TarScanner &tar)
    {
        if (!m_ready)
            return fail(QStringLiteral("gzip reader could not start"));
        m_zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        m_zs.avail_in = uInt(size);
        while (m_zs.avail_in > 0) {
            if (m_memberEnded) {
                // After a complete member: another member, or zero padding.
                if (m_zs.next_in[0] == 0) {
                    // Padding closes the stream for good: after one zero byte a further gzip
                    // member counts as trailing data, even in a later call.
                    m_zeroPadding = true;
                    ++m_zs.next_in;
                    --m_zs.avail_in;
                    continue;
                }
                if (m_zeroPadding || m_zs.next_in[0] != 0x1f)
                    return fail(QStringLiteral("data after the end of the gzip stream"));
                if (inflateReset(&m_zs) != Z_OK)
                    return fail(QStringLiteral("gzip reader could not restart"));
                m_memberEnded = false;
            }
            m_zs.next_out = m_out;
            m_zs.avail_out = sizeof m_out;
            const int rc = inflate(&m_zs, Z_NO_FLUSH);
            const qint64 produced = qint64(sizeof m_out) - m_zs.avail_out;
            // Output is passed on before rc is examined, because the call that returns
            // Z_STREAM_END can also deliver the last bytes. The scanner's reason becomes this
            // reader's error, which run() reports first.
            if (produced > 0 && !tar.feed(reinterpret_cast<const char *>(m_out), produced))
                return fail(tar.error());
            if (rc == Z_STREAM_END) {
                m_memberEnded = true;
            } else if (rc == Z_BUF_ERROR && produced == 0 && m_zs.avail_in == 0) {
                // No input is left and nothing came out: this is the normal wait for the next
                // chunk, not damage.
                break;
            } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
                return fail(QStringLiteral("damaged gzip data"));
            }
        }
        return true;
    }

    bool finish()
    {
        if (!m_error.isEmpty())
            return false;
        if (!m_memberEnded)
            return fail(QStringLiteral("gzip stream is truncated"));
        return true;
    }

    QString error() const { return m_error; }

private:
    bool fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
        return false;
    }

    z_stream m_zs;
    bool m_ready = false;
    bool m_memberEnded = false;
    bool m_zeroPadding = false;
    unsigned char m_out[64 * 1024];
    QString m_error;
};

} // namespace

QByteArray PackageCheck::expectedTag(const QString &tagPath)
{
    QFile f(PlatformRoot::path(tagPath));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray line = f.readLine(128); // at most 127 bytes
    return line.left(32);
}

bool PackageCheck::sameTag(const QByteArray &a, const QByteArray &b)
{
    // A tag file that cannot be read gives an empty tag, so two empty tags must not count as
    // equal.
    if (a.size() != b.size() || a.isEmpty())
        return false;
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

qint64 PackageCheck::partitionRoom(const QString &deviceName)
{
    QFile f(PlatformRoot::path(QStringLiteral("/sys/class/block/") + deviceName + QStringLiteral("/size")));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const qint64 sectors = f.readAll().trimmed().toLongLong(&ok);
    if (!ok || sectors <= 0)
        return -1;
    // For example, 2097152 sectors are 1073741824 bytes; less 107374182 this leaves 966367642.
    const qint64 bytes = sectors * 512;
    return bytes - bytes / 10;
}

PackageCheck::Result PackageCheck::run(const QString &packagePath, const QString &tagPath, const QByteArray &key,
                                       qint64 roomAvailable)
{
    Result r;
    r.roomAvailable = roomAvailable;
    QFile file(PlatformRoot::path(packagePath));
    if (!file.open(QIODevice::ReadOnly)) {
        r.problem = QStringLiteral("package cannot be opened");
        return r;
    }
    BlockDigest md5;
    Gunzip gunzip;
    TarScanner tar;
    bool archiveOk = true;
    // Static storage keeps this large buffer off the stack, and each thread has its own, so
    // parallel runs do not mix their data.
    static thread_local char chunk[256 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) {
            r.problem = QStringLiteral("package cannot be read");
            return r;
        }
        if (n == 0)
            break;
        md5.add(chunk, n);
        // Once the archive is known to be bad the rest is still hashed, so
        // the log can tell a wrong tag from a damaged archive.
        if (archiveOk)
            archiveOk = gunzip.feed(chunk, n, tar);
    }
    r.opened = true;
    const QByteArray digest = md5.finish();
    r.tagMatches = sameTag(BlockDigest::tag(digest, key), expectedTag(tagPath));
    if (archiveOk)
        archiveOk = gunzip.finish();
    if (archiveOk && !tar.finish())
        archiveOk = false;
    r.archiveOk = archiveOk;
    r.members = tar.memberCount();
    // After a fault this sum covers only the members accepted before it, which is why problem
    // names a bad archive ahead of missing room.
    r.roomNeeded = tar.roomNeeded();
    r.fits = roomAvailable >= 0 && r.roomNeeded <= roomAvailable;
    if (!r.tagMatches)
        r.problem = key.size() == 16 ? QStringLiteral("tag does not match") : QStringLiteral("no key for the package folder");
    else if (!archiveOk)
        r.problem = !gunzip.error().isEmpty() ? gunzip.error() : tar.error();
    else if (roomAvailable < 0)
        r.problem = QStringLiteral("size of the application partition unknown");
    else if (!r.fits)
        r.problem = QStringLiteral("package needs %1 bytes, the partition holds %2").arg(r.roomNeeded).arg(roomAvailable);
    return r;
}
