#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
// (UTF-8) across the bottom nine pixel rows when it is not empty, and saves
// the image to file in the format its extension names. Returns whether the
// image was saved; a text too long for any code version, an image with fewer
// than two pixels per module (quiet zone included; logged), a size below 1 or
// a failed save all give false.
//
// Plain PNG and BMP images (the display program's call) are written here
// with the standard library and zlib; a caption or any other format goes
// through the tool's drawing module (QrImageGui, which links Qt's GUI
// library), loaded only then, so that the common call loads no Qt library.
bool generateImage(const std::string &text, const std::string &file, int size, const std::string &caption);

// Ends the drawing module's GUI application, if an image started it.
void finish();

// The image name for a text file name: every ".txt" (any case) removed from
// the name, then ".bmp" appended ("notes.TXT" -> "notes.bmp").
std::string imageFileName(const std::string &textFileName);

// The extension of a path's file name, after its last '.' ("" if none).
std::string suffix(const std::string &path);

// Whether a and b are equal, ASCII letters compared without regard to case.
bool equalsIgnoringCase(const std::string &a, const std::string &b);

// One line to standard error (the tool's log).
void log(const std::string &line);

} // namespace QrImage
