#include "MonoImageFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QFileInfo>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <array>
#include <cstdio>

namespace MonoImageFile {

namespace {

void putBigEndian32(QByteArray &out, quint32 v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

void putLittleEndian(QByteArray &out, quint32 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char(v >> (8 * i)));
}

quint32 crc32(const QByteArray &data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : data)
        c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void pngChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    putBigEndian32(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out.append(typed);
    putBigEndian32(out, crc32(typed));
}

// One row packed eight pixels a byte, most significant bit first; a set bit
// is white (greyscale 1 in PNG, palette entry 1 in BMP).
void packRow(QByteArray &out, const QrImage::Pixels &pixels, int y, int rowBytes)
{
    const int start = out.size();
    out.append(QByteArray(rowBytes, '\0'));
    const std::uint8_t *row = pixels.black.data() + size_t(y) * size_t(pixels.size);
    for (int x = 0; x < pixels.size; ++x) {
        if (!row[x])
            out[start + x / 8] = char(quint8(out[start + x / 8]) | (0x80 >> (x % 8)));
    }
}

QByteArray png(const QrImage::Pixels &pixels)
{
    const int n = pixels.size;
    QByteArray raw;
    raw.reserve((n / 8 + 2) * n);
    for (int y = 0; y < n; ++y) {
        raw.append('\0'); // filter: none
        packRow(raw, pixels, y, (n + 7) / 8);
    }
    QByteArray header;
    putBigEndian32(header, quint32(n));
    putBigEndian32(header, quint32(n));
    header.append(char(1)).append(char(0)).append(char(0)).append(char(0)).append(char(0)); // 1 bit, greyscale
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    pngChunk(out, "IHDR", header);
    pngChunk(out, "IDAT", qCompress(raw).mid(4)); // qCompress puts the length before the zlib stream
    pngChunk(out, "IEND", QByteArray());
    return out;
}

QByteArray bmp(const QrImage::Pixels &pixels)
{
    const int n = pixels.size;
    const int rowBytes = ((n + 31) / 32) * 4;
    const quint32 offset = 14 + 40 + 8;
    const quint32 imageBytes = quint32(rowBytes) * quint32(n);
    QByteArray out("BM");
    putLittleEndian(out, offset + imageBytes, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, offset, 4);
    putLittleEndian(out, 40, 4);
    putLittleEndian(out, quint32(n), 4); // width
    putLittleEndian(out, quint32(n), 4); // height: rows bottom-up
    putLittleEndian(out, 1, 2);          // planes
    putLittleEndian(out, 1, 2);          // bits a pixel
    putLittleEndian(out, 0, 4);          // no compression
    putLittleEndian(out, imageBytes, 4);
    putLittleEndian(out, 2835, 4);       // 72 dpi
    putLittleEndian(out, 2835, 4);
    putLittleEndian(out, 2, 4);          // palette entries
    putLittleEndian(out, 2, 4);
    putLittleEndian(out, 0x00000000, 4); // 0: black
    putLittleEndian(out, 0x00FFFFFF, 4); // 1: white
    for (int y = n - 1; y >= 0; --y)
        packRow(out, pixels, y, rowBytes);
    return out;
}

} // namespace

bool handles(const QString &file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("bmp");
}

bool save(const QrImage::Pixels &pixels, const QString &file)
{
    if (pixels.size <= 0 || pixels.black.size() != size_t(pixels.size) * size_t(pixels.size))
        return false;
    const bool isPng = QFileInfo(file).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    // Written beside the target and renamed over it: a reader sees the old
    // image or the new one, never half of one. No sync to disk: the display
    // program makes the image again whenever it is missing.
    const QString temporary = file + QStringLiteral(".part");
    QFile out(temporary);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = isPng ? png(pixels) : bmp(pixels);
    const bool written = out.write(bytes) == bytes.size() && out.flush();
    out.close();
    if (!written || std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(file).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

} // namespace MonoImageFile
