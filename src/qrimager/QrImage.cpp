#include "QrImage.h"

#include <QtCore/QByteArray>
#include <QtCore/QDebug>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <qrcodegen.hpp>

#include <cstdint>
#include <algorithm>
#include <exception>
#include <vector>

namespace QrImage {

namespace {
constexpr int QuietZoneModules = 4;
constexpr int CaptionRows = 9;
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

// Paints the code with its quiet zone straight into the image: module i
// covers the pixels from i * size / n to (i + 1) * size / n, so the modules
// tile the whole image without gaps or blurred edges.
void paint(const qrcodegen::QrCode &code, QImage &image)
{
    const int size = image.width();
    const int modules = code.getSize() + 2 * QuietZoneModules;
    // For every pixel column, the code module it shows (-1 in the quiet zone).
    std::vector<int> moduleOfPixel(static_cast<size_t>(size));
    for (int x = 0; x < size; ++x) {
        const int m = int(qint64(x) * modules / size) - QuietZoneModules;
        moduleOfPixel[size_t(x)] = m >= 0 && m < code.getSize() ? m : -1;
    }
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    int previousModuleRow = -2;
    for (int y = 0; y < size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int my = moduleOfPixel[size_t(y)];
        if (my == previousModuleRow && y > 0) { // same module row as the line above
            std::copy(reinterpret_cast<const QRgb *>(image.constScanLine(y - 1)),
                      reinterpret_cast<const QRgb *>(image.constScanLine(y - 1)) + size, line);
            continue;
        }
        previousModuleRow = my;
        for (int x = 0; x < size; ++x) {
            const int mx = moduleOfPixel[size_t(x)];
            line[x] = my >= 0 && mx >= 0 && code.getModule(mx, my) ? black : white;
        }
    }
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
        QImage image(size, size, QImage::Format_ARGB32);
        if (image.isNull())
            return false; // too large to allocate
        paint(code, image);
        if (caption.isEmpty()) {
            // Only black and white: saved with one bit a pixel, which is far
            // less for the encoder of the file format to compress.
            return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither).save(file);
        }
        QPainter painter(&image);
        painter.setPen(QPen(Qt::blue));
        painter.setFont(QFont(QStringLiteral("Courier"), 6));
        painter.drawText(QRect(0, size - CaptionRows, size, CaptionRows), Qt::AlignCenter, caption);
        painter.end();
        return image.save(file);
    } catch (const std::exception &e) {
        // qrcodegen::data_too_long: the text does not fit even the largest code.
        qDebug("QR encoding failed: %s", e.what());
        return false;
    }
}

QString imageFileName(const QString &textFileName)
{
    QString name = textFileName;
    name.remove(QStringLiteral(".txt"), Qt::CaseInsensitive);
    return name + QStringLiteral(".bmp");
}

} // namespace QrImage
