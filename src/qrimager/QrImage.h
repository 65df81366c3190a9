#pragma once

class QByteArray;
class QString;

// Rendering of one text to a square QR code image.
namespace QrImage {

// Encodes all of the text's bytes, zero bytes included (error correction
// HIGH, quiet zone of four modules; the encoder picks segment mode, version
// and mask), paints the modules onto a size x size image, draws caption
// across the bottom nine pixel rows when it is not empty, and saves the image
// to file in the format its extension names. Returns whether the image was
// saved; a text too long for any code version, an image with fewer than two
// pixels per module (quiet zone included; logged), a size below 1 or a
// failed save all give false.
bool generateImage(const QByteArray &text, const QString &file, int size, const QString &caption);

// The image name for a text file name: every ".txt" (any case) removed from
// the name, then ".bmp" appended ("notes.TXT" -> "notes.bmp").
QString imageFileName(const QString &textFileName);

} // namespace QrImage
