#pragma once

#include "QrImage.h"

#include <string>

// Black-and-white images written with the standard library and zlib: PNG
// (one bit a pixel, greyscale) and BMP (one bit a pixel, two-colour
// palette). The file is replaced in one step, so a reader never sees half an
// image.
namespace MonoImageFile {

// Whether save() writes this file's format itself (".png", ".bmp", any case).
bool handles(const std::string &file);

bool save(const QrImage::Pixels &pixels, const std::string &file);

} // namespace MonoImageFile
