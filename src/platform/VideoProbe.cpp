/*
 * Finds out which streams a video file holds by walking its container's headers, without decoding
 * anything. probe() looks at the first twelve bytes: an AVI is loaded up to the limit and goes to
 * aviChunks(), another file is tried as QuickTime by quickTimeBoxes(), which seeks in the file.
 * Both walkers descend only into the types that lead to stream headers and append a word for each
 * stream to the list in the Result. report() turns that Result into text.
 */
#include "VideoProbe.h"

#include <QFile>
#include <QtEndian>

namespace {

// Only the headers are read: the stream lists lie at the start of an AVI
// and, in a QuickTime file, in the "moov" box, which is small.
constexpr qint64 HEADER_LIMIT = 16 * 1024 * 1024;

QString aviStream(const QByteArray &fccType)
{
    if (fccType == "vids")
        return QStringLiteral("video");
    if (fccType == "auds")
        return QStringLiteral("audio");
    if (fccType == "txts")
        return QStringLiteral("text");
    return QStringLiteral("unknown");
}

// The chunks of an AVI list from offset to end: each "strh" names a stream.
void aviChunks(const QByteArray &data, int offset, int end, QStringList *streams, int depth)
{
    while (depth < 4 && offset + 8 <= end) {
        const QByteArray id = data.mid(offset, 4);
        const quint32 size = qFromLittleEndian<quint32>(data.constData() + offset + 4);
        // Chunks are padded to an even length: one at 12 with size 5 is followed by the next at 12
        // + 8 + 5 + 1 = 26. The sum is 64-bit because a size can exceed an int.
        const qint64 next = qint64(offset) + 8 + size + (size & 1);
        if (id == "LIST" && offset + 12 <= end) {
            const QByteArray type = data.mid(offset + 8, 4);
            if (type == "movi")
                return; // the frames: past the headers
            // The children start after the 8-byte header and the 4-byte list type. Their end is
            // cut to the parent's, also when the data stops at the limit.
            if (type == "hdrl" || type == "strl")
                aviChunks(data, offset + 12, int(qMin<qint64>(next, end)), streams, depth + 1);
        } else if (id == "strh" && offset + 12 <= end) {
            *streams << aviStream(data.mid(offset + 8, 4));
        }
        offset = int(qMin<qint64>(next, INT_MAX));
    }
}

QString quickTimeHandler(const QByteArray &type)
{
    if (type == "vide")
        return QStringLiteral("video");
    if (type == "soun")
        return QStringLiteral("audio");
    if (type == "text" || type == "sbtl" || type == "subt")
        return QStringLiteral("text");
    return QStringLiteral("unknown");
}

// The boxes from offset to end; a track's media handler names its stream.
// False when a box does not fit its parent.
bool quickTimeBoxes(QFile &file, qint64 offset, qint64 end, QStringList *streams, int depth, bool *sawMovie)
{
    while (offset + 8 <= end) {
        if (!file.seek(offset))
            return false;
        // Sixteen bytes cover the long header form; a short box at the end of the file may yield
        // only eight.
        const QByteArray head = file.read(16);
        if (head.size() < 8)
            return false;
        qint64 size = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4, 4);
        qint64 headSize = 8;
        // Size 1 means that a 64-bit size follows the type; size 0 means that the box runs to the
        // end.
        if (size == 1) {
            if (head.size() < 16)
                return false;
            size = qint64(qFromBigEndian<quint64>(head.constData() + 8));
            headSize = 16;
        } else if (size == 0) {
            size = end - offset;
        }
        // A size smaller than the header would keep the loop from moving past the box.
        if (size < headSize || offset + size > end)
            return false;
        for (const QChar c : QString::fromLatin1(type)) {
            if (c.unicode() < 0x20 || c.unicode() > 0x7e)
                return false;
        }
        if (type == "moov")
            *sawMovie = true;
        // Frames in "mdat" are stepped over by size. "minf" stays closed too, so a data handler
        // inside it is not counted as a stream.
        if (depth < 4 && (type == "moov" || type == "trak" || type == "mdia")) {
            if (!quickTimeBoxes(file, offset + headSize, offset + size, streams, depth + 1, sawMovie))
                return false;
        } else if (type == "hdlr" && size >= headSize + 12) {
            // The handler type follows four bytes of version and flags and four more: in a box at
            // 100 with a short header it lies at 116.
            file.seek(offset + headSize + 8);
            *streams << quickTimeHandler(file.read(4));
        }
        offset += size;
    }
    return true;
}

} // namespace

VideoProbe::Result VideoProbe::probe(const QString &path)
{
    Result r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return r;
    const QByteArray start = file.read(12);
    if (start.size() == 12 && start.startsWith("RIFF") && start.mid(8, 4) == "AVI ") {
        file.seek(0);
        const QByteArray data = file.read(qMin(file.size(), HEADER_LIMIT));
        // Offset 12 skips "RIFF", the size and "AVI ".
        aviChunks(data, 12, data.size(), &r.streams, 0);
        r.container = QStringLiteral("AVI");
        r.understood = !r.streams.isEmpty();
        return r;
    }
    bool sawMovie = false;
    // Boxes that merely fit are not enough, a "moov" must be among them. A failed walk may leave
    // streams in the list, but understood stays false and report() then ignores them.
    if (start.size() >= 8 && quickTimeBoxes(file, 0, file.size(), &r.streams, 0, &sawMovie) && sawMovie) {
        r.container = QStringLiteral("Quicktime");
        r.understood = !r.streams.isEmpty();
    }
    return r;
}

QByteArray VideoProbe::report(const QString &uri, const Result &result)
{
    const QByteArray u = uri.toUtf8();
    QByteArray text = "Analyzing " + u + "\n";
    if (!result.understood)
        return text + "An Error was encountered while discovering the file\n";
    text += "Done discovering " + u + "\n\nTopology:\n  container: " + result.container.toUtf8() + "\n";
    for (const QString &stream : result.streams)
        text += "    " + stream.toUtf8() + ": " + (stream == QLatin1String("video") ? "video stream" : "stream") + "\n";
    return text;
}
