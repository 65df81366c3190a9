#include "QrImage.h"

#include <QtCore/QByteArray>
#include <QtCore/QDebug>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtSvg/QSvgRenderer>

#include <qrcodegen.hpp>

#include <exception>
#include <string>

namespace QrImage {

namespace {
constexpr int QuietZoneModules = 4;
constexpr int CaptionRows = 9;
} // namespace

bool generateImage(const QByteArray &text, const QString &file, int size, const QString &caption)
{
    std::string svg;
    try {
        const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(text.constData(), qrcodegen::QrCode::Ecc::HIGH);
        svg = code.toSvgString(QuietZoneModules);
    } catch (const std::exception &e) {
        // qrcodegen::data_too_long: the text does not fit even the largest code.
        qDebug("QR encoding failed: %s", e.what());
        return false;
    }

    if (size <= 0)
        return false;
    QImage image(size, size, QImage::Format_ARGB32);
    if (image.isNull())
        return false; // too large to allocate
    image.fill(Qt::white);

    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size, size));
    if (!caption.isEmpty()) {
        painter.setPen(QPen(Qt::blue));
        painter.setFont(QFont(QStringLiteral("Courier"), 6));
        painter.drawText(QRect(0, size - CaptionRows, size, CaptionRows), Qt::AlignCenter, caption);
    }
    painter.end();

    return image.save(file);
}

QString imageFileName(const QString &textFileName)
{
    QString name = textFileName;
    name.remove(QStringLiteral(".txt"), Qt::CaseInsensitive);
    return name + QStringLiteral(".bmp");
}

} // namespace QrImage
