#include "MonoImageFile.h"

#include <zlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace MonoImageFile {

namespace {

using Bytes = std::string;

void putBigEndian32(Bytes &out, std::uint32_t v)
{
    out += char(v >> 24);
    out += char(v >> 16);
    out += char(v >> 8);
    out += char(v);
}

void putLittleEndian(Bytes &out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char(v >> (8 * i));
}

void pngChunk(Bytes &out, const char *type, const Bytes &data)
{
    putBigEndian32(out, std::uint32_t(data.size()));
    const Bytes typed = Bytes(type, 4) + data;
    out += typed;
    putBigEndian32(out, std::uint32_t(crc32(0, reinterpret_cast<const Bytef *>(typed.data()), uInt(typed.size()))));
}

// One row packed eight pixels a byte, most significant bit first; a set bit
// is white (greyscale 1 in PNG, palette entry 1 in BMP).
void packRow(Bytes &out, const QrImage::Pixels &pixels, int y, int rowBytes)
{
    const size_t start = out.size();
    out.append(size_t(rowBytes), '\0');
    char *packed = &out[start];
    const std::uint8_t *row = pixels.black.data() + size_t(y) * size_t(pixels.size);
    for (int x = 0; x < pixels.size; x += 8) {
        unsigned byte = 0;
        for (int bit = 0; bit < 8; ++bit)
            byte = (byte << 1) | (x + bit < pixels.size && !row[x + bit] ? 1u : 0u);
        packed[x / 8] = char(byte);
    }
}

// The rows as one zlib stream. The fastest level and a small window: rows
// of a QR image repeat a few rows apart, and the compressor's set-up of its
// default 32 KiB window and hash tables cost more than the image itself.
bool deflateRows(const Bytes &raw, Bytes &compressed)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 13, 4, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    compressed.assign(size_t(deflateBound(&stream, uLong(raw.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(raw.data()));
    stream.avail_in = uInt(raw.size());
    stream.next_out = reinterpret_cast<Bytef *>(&compressed[0]);
    stream.avail_out = uInt(compressed.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    compressed.resize(size_t(stream.total_out));
    deflateEnd(&stream);
    return done;
}

// The PNG image, or empty when the pixels could not be compressed.
Bytes png(const QrImage::Pixels &pixels)
{
    const int n = pixels.size;
    Bytes raw;
    raw.reserve(size_t(n / 8 + 2) * size_t(n));
    for (int y = 0; y < n; ++y) {
        raw += '\0'; // filter: none
        packRow(raw, pixels, y, (n + 7) / 8);
    }
    // The image data is one zlib stream of all rows.
    Bytes compressed;
    if (!deflateRows(raw, compressed))
        return Bytes();

    Bytes header;
    putBigEndian32(header, std::uint32_t(n));
    putBigEndian32(header, std::uint32_t(n));
    header += Bytes("\x01\x00\x00\x00\x00", 5); // 1 bit, greyscale, deflate, no filter choice, no interlace
    Bytes out("\x89PNG\r\n\x1a\n", 8);
    pngChunk(out, "IHDR", header);
    pngChunk(out, "IDAT", compressed);
    pngChunk(out, "IEND", Bytes());
    return out;
}

Bytes bmp(const QrImage::Pixels &pixels)
{
    const int n = pixels.size;
    const int rowBytes = ((n + 31) / 32) * 4;
    const std::uint32_t offset = 14 + 40 + 8;
    const std::uint32_t imageBytes = std::uint32_t(rowBytes) * std::uint32_t(n);
    Bytes out("BM");
    putLittleEndian(out, offset + imageBytes, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, offset, 4);
    putLittleEndian(out, 40, 4);
    putLittleEndian(out, std::uint32_t(n), 4); // width
    putLittleEndian(out, std::uint32_t(n), 4); // height: rows bottom-up
    putLittleEndian(out, 1, 2);                // planes
    putLittleEndian(out, 1, 2);                // bits a pixel
    putLittleEndian(out, 0, 4);                // no compression
    putLittleEndian(out, imageBytes, 4);
    putLittleEndian(out, 2835, 4); // 72 dpi
    putLittleEndian(out, 2835, 4);
    putLittleEndian(out, 2, 4); // palette entries
    putLittleEndian(out, 2, 4);
    putLittleEndian(out, 0x00000000, 4); // 0: black
    putLittleEndian(out, 0x00FFFFFF, 4); // 1: white
    for (int y = n - 1; y >= 0; --y)
        packRow(out, pixels, y, rowBytes);
    return out;
}

bool writeAll(int fd, const Bytes &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += size_t(written);
    }
    return true;
}

} // namespace

bool handles(const std::string &file)
{
    const std::string suffix = QrImage::suffix(file);
    return QrImage::equalsIgnoringCase(suffix, "png") || QrImage::equalsIgnoringCase(suffix, "bmp");
}

bool save(const QrImage::Pixels &pixels, const std::string &file)
{
    if (pixels.size <= 0 || pixels.black.size() != size_t(pixels.size) * size_t(pixels.size))
        return false;
    const Bytes bytes = QrImage::equalsIgnoringCase(QrImage::suffix(file), "png") ? png(pixels) : bmp(pixels);
    if (bytes.empty())
        return false;
    // Written beside the target and renamed over it: a reader sees the old
    // image or the new one, never half of one. No sync to disk: the display
    // program makes the image again whenever it is missing.
    const std::string temporary = file + ".part";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace MonoImageFile
