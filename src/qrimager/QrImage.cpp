#include "QrImage.h"

#include "MonoImageFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>
#include <QtCore/QString>

#include <qrcodegen.hpp>

#include <cstdint>
#include <algorithm>
#include <exception>
#include <vector>

namespace QrImage {

namespace {
constexpr int QuietZoneModules = 4;
constexpr qint64 MaxPixels = qint64(1) << 28; // as much as QImage allocates
constexpr int MinPixelsPerModule = 2;

// Text without a zero byte goes through the text encoder, which picks the
// segment mode; text with one is a single byte segment of all its bytes (the
// text encoder would stop at the zero).
qrcodegen::QrCode encode(const QByteArray &text)
{
    if (!text.contains('\0'))
        return qrcodegen::QrCode::encodeText(text.constData(), qrcodegen::QrCode::Ecc::HIGH);
    const std::vector<std::uint8_t> bytes(text.cbegin(), text.cend());
    return qrcodegen::QrCode::encodeSegments({qrcodegen::QrSegment::makeBytes(bytes)}, qrcodegen::QrCode::Ecc::HIGH);
}

// Paints the code with its quiet zone: module i covers the pixels from
// i * size / n to (i + 1) * size / n, so the modules tile the whole image
// without gaps or blurred edges.
Pixels paint(const qrcodegen::QrCode &code, int size)
{
    const int modules = code.getSize() + 2 * QuietZoneModules;
    // For every pixel column, the code module it shows (-1 in the quiet zone).
    std::vector<int> moduleOfPixel(static_cast<size_t>(size));
    for (int x = 0; x < size; ++x) {
        const int m = int(qint64(x) * modules / size) - QuietZoneModules;
        moduleOfPixel[size_t(x)] = m >= 0 && m < code.getSize() ? m : -1;
    }
    Pixels pixels;
    pixels.size = size;
    pixels.black.assign(size_t(size) * size_t(size), 0);
    for (int y = 0; y < size; ++y) {
        const int my = moduleOfPixel[size_t(y)];
        if (my < 0)
            continue;
        std::uint8_t *line = pixels.black.data() + size_t(y) * size_t(size);
        if (y > 0 && moduleOfPixel[size_t(y - 1)] == my) { // same module row as the line above
            std::copy(line - size, line, line);
            continue;
        }
        for (int x = 0; x < size; ++x) {
            const int mx = moduleOfPixel[size_t(x)];
            line[x] = mx >= 0 && code.getModule(mx, my) ? 1 : 0;
        }
    }
    return pixels;
}

// The drawing module beside the program, which links Qt's GUI libraries
// (caption text, image formats from plugins); loaded at its first use.
QLibrary &guiModule()
{
    static QLibrary library(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/libQrImagerGui.so"));
    return library;
}

bool saveThroughGuiModule(const Pixels &pixels, const QString &file, const QString &caption)
{
    QLibrary &library = guiModule();
    using SaveFunction = int (*)(const unsigned char *, int, const char *, const char *);
    const auto save = reinterpret_cast<SaveFunction>(library.resolve("qrimager_gui_save"));
    if (!save) {
        qDebug("The drawing module for captions and image formats other than PNG and BMP could not be loaded: %s",
               qPrintable(library.errorString()));
        return false;
    }
    return save(pixels.black.data(), pixels.size, caption.toUtf8().constData(), QFile::encodeName(file).constData()) != 0;
}

} // namespace

bool generateImage(const QByteArray &text, const QString &file, int size, const QString &caption)
{
    if (size <= 0)
        return false;
    try {
        const qrcodegen::QrCode code = encode(text);
        const int modules = code.getSize() + 2 * QuietZoneModules;
        if (size < MinPixelsPerModule * modules) {
            // A scanner cannot read modules narrower than two pixels.
            qDebug("QR code of %d modules (with its quiet zone) needs at least %d pixels, the image has %d",
                   modules, MinPixelsPerModule * modules, size);
            return false;
        }
        if (qint64(size) * size > MaxPixels)
            return false; // too large to hold
        const Pixels pixels = paint(code, size);
        if (caption.isEmpty() && MonoImageFile::handles(file))
            return MonoImageFile::save(pixels, file);
        return saveThroughGuiModule(pixels, file, caption);
    } catch (const std::exception &e) {
        // qrcodegen::data_too_long: the text does not fit even the largest code.
        qDebug("QR encoding failed: %s", e.what());
        return false;
    }
}

void finish()
{
    if (!guiModule().isLoaded())
        return;
    using FinishFunction = void (*)();
    if (const auto end = reinterpret_cast<FinishFunction>(guiModule().resolve("qrimager_gui_finish")))
        end();
}

QString imageFileName(const QString &textFileName)
{
    QString name = textFileName;
    name.remove(QStringLiteral(".txt"), Qt::CaseInsensitive);
    return name + QStringLiteral(".bmp");
}

} // namespace QrImage
