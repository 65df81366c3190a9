// Throughput of the I/O board link's frame code: the receive parser and the
// encoder, in bytes per second, against what the 115200-baud line can carry
// (11,520 bytes per second at 10 bits a byte). Prints the slower of the two
// as a ratio to the line, last, as "ratio N".

#include "LinkFrame.h"
#include "LinkFrameParser.h"

#include <QElapsedTimer>
#include <QVector>

#include <cstdio>

namespace {

constexpr double LINE_BYTES_PER_SECOND = 115200.0 / 10.0;

// A stream like the board's: mostly short reports, some long test data.
QVector<struct_DSPLKRecord> sampleRecords()
{
    QVector<struct_DSPLKRecord> records;
    for (int i = 0; i < 256; ++i) {
        struct_DSPLKRecord r;
        r.MsgType = enum_DL_MSG_TYPE(i % 6);
        r.ElementID = quint16(200 + (i * 37) % 8000);
        r.DataLength = quint8(i % 16 == 0 ? 200 : 1 + i % 7);
        for (int k = 0; k < r.DataLength; ++k)
            r.Data[k] = quint8(i * 31 + k);
        records.append(r);
    }
    return records;
}

} // namespace

int main()
{
    const QVector<struct_DSPLKRecord> records = sampleRecords();
    QByteArray stream;
    for (const struct_DSPLKRecord &r : records)
        stream += LinkFrame_c::encode(r);
    const auto *bytes = reinterpret_cast<const quint8 *>(stream.constData());
    const int streamSize = stream.size();

    // Parser: the whole stream, again and again, for at least half a second.
    LinkFrameParser_c parser;
    qint64 parsedBytes = 0;
    quint64 frames = 0;
    QElapsedTimer t;
    t.start();
    do {
        for (int round = 0; round < 200; ++round) {
            for (int i = 0; i < streamSize; ++i)
                frames += parser.step(bytes[i]) == LinkFrameParser_c::STEP_RECORD;
            parsedBytes += streamSize;
        }
    } while (t.elapsed() < 500);
    const double parseRate = double(parsedBytes) / (double(t.nsecsElapsed()) / 1e9);

    // Encoder: every record into a frame buffer.
    quint8 frame[LinkFrame_c::MAX_FRAME_SIZE];
    qint64 encodedBytes = 0;
    quint64 check = 0;
    t.restart();
    do {
        for (int round = 0; round < 200; ++round) {
            for (const struct_DSPLKRecord &r : records) {
                const int n = LinkFrame_c::encode(r, frame);
                check += frame[n - 1];
                encodedBytes += n;
            }
        }
    } while (t.elapsed() < 500);
    const double encodeRate = double(encodedBytes) / (double(t.nsecsElapsed()) / 1e9);

    if (frames * quint64(streamSize) != quint64(parsedBytes) * quint64(records.size()) || parser.errorCount() != 0) {
        std::fprintf(stderr, "bench_link_frame: the parser lost frames\n");
        return 1;
    }
    std::printf("line      %12.0f bytes/s (115200 baud)\n", LINE_BYTES_PER_SECOND);
    std::printf("parser    %12.0f bytes/s (%llu frames)\n", parseRate, static_cast<unsigned long long>(frames));
    std::printf("encoder   %12.0f bytes/s (check %llu)\n", encodeRate, static_cast<unsigned long long>(check));
    std::printf("ratio %.0f\n", qMin(parseRate, encodeRate) / LINE_BYTES_PER_SECOND);
    return 0;
}
