// Build helper: renders each SVG drawing to a PNG of the drawing's own size
// (times an optional scale), so the program ships raster images made from
// sources kept in the tree; an output named ".jpg" is written as JPEG, one
// named ".bmp" as BMP, both without transparency.
// Usage: svg2png [--scale n] in.svg out.png ...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // text in drawings needs fonts, not a screen
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    double scale = 1.0;
    if (args.size() >= 2 && args.first() == QLatin1String("--scale")) {
        scale = args.at(1).toDouble();
        args = args.mid(2);
    }
    if (args.isEmpty() || args.size() % 2 != 0 || scale <= 0) {
        std::fprintf(stderr, "usage: svg2png [--scale n] in.svg out.png ...\n");
        return 1;
    }
    for (int i = 0; i < args.size(); i += 2) {
        QSvgRenderer renderer(args.at(i));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "svg2png: cannot read %s\n", qPrintable(args.at(i)));
            return 2;
        }
        // A ".jpg" target has no transparency: it is drawn on the screens'
        // black; a ".bmp" one (a QR code's stand-in) on white.
        const bool jpeg = args.at(i + 1).endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
        const bool bmp = args.at(i + 1).endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
        QImage image((QSizeF(renderer.defaultSize()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(jpeg ? Qt::black : bmp ? Qt::white : Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        renderer.render(&painter);
        painter.end();
        if (bmp)
            image = image.convertToFormat(QImage::Format_RGB32);
        if (!image.save(args.at(i + 1), jpeg ? "JPG" : bmp ? "BMP" : "PNG", jpeg ? 92 : -1)) {
            std::fprintf(stderr, "svg2png: cannot write %s\n", qPrintable(args.at(i + 1)));
            return 3;
        }
    }
    return 0;
}
