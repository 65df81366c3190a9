// Build helper: the shipped audio prompt package and its instructions.
//
// For each prompt table "<locale>.ini" (UTF-8 text in resources/audio/) it
// writes "<out>/<locale>/<voice>/audioPrompts.ini" in the index's own form
// (Qt's INI format without a text codec, as the display program reads it)
// and one short recording per file the index names: silent MPEG-1 Layer III
// frames, no speech and no encoder. With --pdf it also draws the operator's
// instructions for recording prompts ("AudioCreationInstructions.pdf").
//
// Usage: audioprompts --out DIR --voice NAME [--pdf FILE] TABLE.ini ...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSettings>
#include <QTextDocument>

#include <cstdio>

namespace {

// One silent frame: MPEG-1 Layer III, 32 kbit/s, 48 kHz, mono, no CRC; 96
// bytes (144 * 32000 / 48000), 1152 samples (24 ms). Side information and
// main data all zero: no bits for any granule, so every sample is zero.
QByteArray silentFrame()
{
    QByteArray frame(96, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x14);
    frame[3] = char(0xC0);
    return frame;
}

bool writeRecording(const QString &path, int frames)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray frame = silentFrame();
    for (int i = 0; i < frames; ++i) {
        if (f.write(frame) != frame.size())
            return false;
    }
    return true;
}

bool writePackage(const QString &table, const QString &outRoot, const QString &voice)
{
    const QString locale = QFileInfo(table).completeBaseName();
    const QString folder = outRoot + QLatin1Char('/') + locale + QLatin1Char('/') + voice + QLatin1Char('/');
    if (!QDir().mkpath(folder))
        return false;
    QSettings source(table, QSettings::IniFormat);
    source.setIniCodec("UTF-8");
    if (source.status() != QSettings::NoError)
        return false;
    const QString indexPath = folder + QStringLiteral("audioPrompts.ini");
    QFile::remove(indexPath);
    QSettings index(indexPath, QSettings::IniFormat);
    for (const QString &key : source.allKeys())
        index.setValue(key, source.value(key));
    index.sync();
    if (index.status() != QSettings::NoError)
        return false;
    for (const QString &group : source.childGroups()) {
        const QString file = source.value(group + QStringLiteral("/AudioFileName")).toString();
        // About a third of a second each.
        if (!file.isEmpty() && !QFileInfo::exists(folder + file) && !writeRecording(folder + file, 14))
            return false;
    }
    return true;
}

const char *const instructions = R"(
<h1>Recording audio prompts</h1>
<p>The display unit speaks to customers who plug headphones into the accessibility
extension cable. Every prompt is one MP3 file of a voice. This sheet explains how to
record new prompts, for example after adding a recipe, and how to bring them back
to the machine.</p>
<h2>1. Write the recording template to a USB stick</h2>
<p>Insert a USB stick and have the machine write the recording template from its
accessibility settings. It writes, for every voice, a folder
<i>audio/&lt;language&gt;/&lt;voice&gt;/</i> on the stick holding the table
<b>TextToAudio.csv</b> and the recordings the voice has today.</p>
<h2>2. Read the table</h2>
<p>The first lines name the template, the tool, voice and speed the recordings were
made with. After the line <i>Text,File Name,File Status</i> every line is one prompt:
the text to speak, the file name to record it under and, when the machine has no
recording for it yet, <i>File Missing</i>. A text that holds a comma is written in
double quotes.</p>
<h2>3. Record</h2>
<p>Record every listed text with the same tool, voice and speed, save each recording
as MP3 under exactly the file name of its line and put it in the same folder of the
stick, beside the table. Keep the table in place.</p>
<h2>4. Bring the recordings to the machine</h2>
<p>Insert the stick and have the machine take the recordings back from its
accessibility settings. It copies every
MP3 file of each voice folder into that voice, clears the notice of the prompts whose
text was recorded and checks the whole package again. A voice folder the machine does
not have yet becomes a new voice.</p>
)";

bool writeInstructions(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QPdfWriter pdf(path);
    pdf.setTitle(QStringLiteral("Recording audio prompts"));
    pdf.setCreator(QStringLiteral("Display unit"));
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setResolution(300);
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    doc.setHtml(QString::fromUtf8(instructions));
    QPainter painter(&pdf);
    if (!painter.isActive())
        return false;
    const QRectF page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const double scale = pdf.resolution() / 96.0; // the document lays out at screen resolution
    painter.scale(scale, scale);
    doc.setTextWidth(page.width() / scale);
    doc.drawContents(&painter);
    return painter.end();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // text needs fonts, not a screen
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString out, voice, pdf;
    QStringList tables;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if ((a == QLatin1String("--out") || a == QLatin1String("--voice") || a == QLatin1String("--pdf")) && i + 1 < args.size()) {
            (a == QLatin1String("--out") ? out : a == QLatin1String("--voice") ? voice : pdf) = args.at(++i);
        } else {
            tables << a;
        }
    }
    if (out.isEmpty() || voice.isEmpty() || tables.isEmpty()) {
        std::fprintf(stderr, "usage: audioprompts --out DIR --voice NAME [--pdf FILE] TABLE.ini ...\n");
        return 1;
    }
    for (const QString &table : tables) {
        if (!writePackage(table, out, voice)) {
            std::fprintf(stderr, "audioprompts: cannot write the package of %s\n", qPrintable(table));
            return 2;
        }
    }
    if (!pdf.isEmpty() && !writeInstructions(pdf)) {
        std::fprintf(stderr, "audioprompts: cannot write %s\n", qPrintable(pdf));
        return 3;
    }
    return 0;
}
