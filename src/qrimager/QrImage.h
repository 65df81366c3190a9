#pragma once

#include <cstdint>
#include <vector>

class QByteArray;
class QString;

// Rendering of one text to a square QR code image.
namespace QrImage {

// The painted code: size x size pixels, row by row, 1 for a black pixel.
struct Pixels {
    int size = 0;
    std::vector<std::uint8_t> black;
};

// Encodes all of the text's bytes, zero bytes included (error correction
// HIGH, quiet zone of four modules; the encoder picks segment mode, version
// and mask), paints the modules onto a size x size image, draws caption
// across the bottom nine pixel rows when it is not empty, and saves the image
// to file in the format its extension names. Returns whether the image was
// saved; a text too long for any code version, an image with fewer than two
// pixels per module (quiet zone included; logged), a size below 1 or a
// failed save all give false.
//
// Plain PNG and BMP images (the display program's call) are written here
// with Qt Core alone; a caption or any other format goes through the tool's
// drawing module (QrImageGui), loaded only then, so that the common call
// does not pay for loading Qt's GUI libraries.
bool generateImage(const QByteArray &text, const QString &file, int size, const QString &caption);

// Ends the drawing module's GUI application, if an image started it.
void finish();

// The image name for a text file name: every ".txt" (any case) removed from
// the name, then ".bmp" appended ("notes.TXT" -> "notes.bmp").
QString imageFileName(const QString &textFileName);

} // namespace QrImage
