// A whole software package through the updater's check: the package file
// (gzip, with the tar archive inside) and its tag file. The input's first
// byte chooses the case:
//   bit 0   the input's rest is the package as it lies on the stick (any
//           bytes: a damaged or foreign gzip stream), or the rest is a tar
//           stream that this target compresses itself, so the archive check
//           behind the gzip layer sees every kind of tar stream;
//   bit 1   the tag file holds the package's true tag, or a wrong one;
//   bits 2+ the room on the partition, from none to plenty.
// The check must never read out of bounds, must say whether the tag
// matches exactly as computed here, must give the same verdict on the tar
// stream as the scanner fed whole, and may call a package good only when
// every part of its verdict is good.

#include "BlockDigest.h"
#include "PackageCheck.h"
#include "TarScanner.h"
#include "FuzzRoot.h"
#include "PlatformRoot.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <zlib.h>

#include <cstdint>
#include <cstdlib>

namespace {

QString g_folder;
const QByteArray kKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

QByteArray gzipped(const QByteArray &plain)
{
    z_stream zs = {};
    if (deflateInit2(&zs, 1, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        std::abort();
    QByteArray out(int(deflateBound(&zs, uLong(plain.size()))) + 64, '\0');
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    zs.avail_in = uInt(plain.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END)
        std::abort();
    out.resize(int(zs.total_out));
    deflateEnd(&zs);
    return out;
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Paths are read below the root: a folder of this run's own.
    g_folder = FuzzRoot::own(*argv, "package");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const quint8 mode = data[0];
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const bool tarInside = mode & 1;
    const bool rightTag = mode & 2;
    static const qint64 rooms[] = {0, 512, 4096, 1 << 20, qint64(1) << 40, -1};
    const qint64 room = rooms[(mode >> 2) % (sizeof rooms / sizeof rooms[0])];

    const QByteArray package = tarInside ? gzipped(rest) : rest;
    BlockDigest digest;
    digest.add(package.constData(), package.size());
    const QByteArray trueTag = BlockDigest::tag(digest.finish(), kKey);
    QByteArray tag = trueTag;
    if (!rightTag)
        tag[0] = tag.at(0) == '0' ? '1' : '0';
    if (!put(g_folder + QStringLiteral("/pkg.tar.gz"), package) || !put(g_folder + QStringLiteral("/pkg.tag"), tag + '\n'))
        std::abort();

    const PackageCheck::Result r = PackageCheck::run(QStringLiteral("/pkg.tar.gz"), QStringLiteral("/pkg.tag"), kKey, room);
    if (!r.opened || r.tagMatches != rightTag)
        std::abort();
    if (r.ok() != (r.tagMatches && r.archiveOk && r.fits))
        std::abort();
    if (r.fits != (room >= 0 && r.roomNeeded <= room))
        std::abort();
    if (!r.ok() && r.problem.isEmpty())
        std::abort();
    if (tarInside) {
        // A sound gzip layer: the verdict is the tar stream's own.
        TarScanner whole;
        whole.feed(rest.constData(), rest.size());
        const bool tarOk = whole.finish();
        if (r.archiveOk != tarOk || (tarOk && (r.roomNeeded != whole.roomNeeded() || r.members != whole.memberCount())))
            std::abort();
    }
    return 0;
}
