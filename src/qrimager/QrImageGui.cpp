// The QR image tool's drawing module: captions (fonts need Qt's GUI
// application) and image formats that Qt writes through its plugins. The tool
// loads it only for those, so its common call starts with Qt Core alone.

#include <QtCore/QFile>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <memory>

namespace {
constexpr int CaptionRows = 9;

std::unique_ptr<QGuiApplication> &guiApplication()
{
    static std::unique_ptr<QGuiApplication> app;
    return app;
}
} // namespace

// Ends the GUI application before the program's own end.
extern "C" Q_DECL_EXPORT void qrimager_gui_finish()
{
    guiApplication().reset();
}

// black: size x size bytes, row by row, non-zero for a black pixel. Returns 1
// when the image was saved.
extern "C" Q_DECL_EXPORT int qrimager_gui_save(const unsigned char *black, int size, const char *captionUtf8, const char *fileName)
{
    const QString caption = QString::fromUtf8(captionUtf8);
    // Drawing a caption needs fonts, and fonts need the GUI application. The
    // tool only draws into images, so it never takes the screen from the
    // display program that runs it.
    static int argc = 1;
    static char name[] = "QrImager";
    static char *argv[] = {name, nullptr};
    if (!caption.isEmpty() && !QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        guiApplication().reset(new QGuiApplication(argc, argv));
    }
    QImage image(size, size, QImage::Format_ARGB32);
    if (image.isNull())
        return 0;
    const QRgb white = qRgb(255, 255, 255);
    const QRgb blackPixel = qRgb(0, 0, 0);
    for (int y = 0; y < size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const unsigned char *row = black + size_t(y) * size_t(size);
        for (int x = 0; x < size; ++x)
            line[x] = row[x] ? blackPixel : white;
    }
    const QString file = QFile::decodeName(fileName);
    if (caption.isEmpty()) {
        // Only black and white: saved with one bit a pixel where the format
        // allows, which is far less for its encoder to compress.
        return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither).save(file) ? 1 : 0;
    }
    QPainter painter(&image);
    painter.setPen(QPen(Qt::blue));
    painter.setFont(QFont(QStringLiteral("Courier"), 6));
    painter.drawText(QRect(0, size - CaptionRows, size, CaptionRows), Qt::AlignCenter, caption);
    painter.end();
    return image.save(file) ? 1 : 0;
}
