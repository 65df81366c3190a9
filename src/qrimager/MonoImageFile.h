#pragma once

#include "QrImage.h"

class QString;

// Black-and-white images written with Qt Core alone: PNG (one bit a pixel,
// greyscale) and BMP (one bit a pixel, two-colour palette). The file is
// replaced in one step, so a reader never sees half an image.
namespace MonoImageFile {

// Whether save() writes this file's format itself (".png", ".bmp", any case).
bool handles(const QString &file);

bool save(const QrImage::Pixels &pixels, const QString &file);

} // namespace MonoImageFile
