// The program's frame encoder and receive parser, checked against the worked
// frames of the wire format and against the board simulator's own codec.

#include "BoardCodec.h"
#include "LinkFrame.h"
#include "LinkFrameParser.h"
#include "TestRoot.h"
#include "WorkedFrames.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// Builds a record for LinkFrame_c::encode() from plain values. Data may be 255 bytes at most:
// DataLength is a quint8, while the copy runs over the full size of data. Bytes of Data past
// DataLength are not set here, so they must not be compared.
struct_DSPLKRecord record(int type, int id, const QByteArray &data)
{
    struct_DSPLKRecord r;
    r.MsgType = enum_DL_MSG_TYPE(type);
    r.ElementID = quint16(id);
    r.DataLength = quint8(data.size());
    memcpy(r.Data, data.constData(), size_t(data.size()));
    return r;
}

// Feeds bytes; returns the records completed, as board frames for comparison.
QVector<BoardFrame> parse(LinkFrameParser_c &parser, const QByteArray &bytes)
{
    QVector<BoardFrame> out;
    for (char c : bytes) {
        // The parser keeps its state between calls, so a frame may begin in one call and complete
        // in a later one. The payload is copied out at once, before the next step() can change the
        // record.
        if (parser.step(quint8(c)) == LinkFrameParser_c::STEP_RECORD) {
            const struct_DSPLKRecord &r = parser.record();
            out.append({r.MsgType, r.ElementID, QByteArray(reinterpret_cast<const char *>(r.Data), r.DataLength)});
        }
    }
    return out;
}

} // namespace

class TestLinkFrame : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data() { addWorkedFrameRows(); }

    void workedExamples()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, data);
        QFETCH(QString, frame);
        const QByteArray bytes = BoardCodec::fromHex(frame);
        const QByteArray payload = BoardCodec::fromHex(data);
        // Both encoders are held against the same worked text, not just against each other, so a
        // mistake they share would still show.
        QCOMPARE(BoardCodec::toHex(LinkFrame_c::encode(record(type, id, payload))), frame);
        QCOMPARE(BoardCodec::toHex(BoardCodec::encode(type, id, payload)), frame);
        LinkFrameParser_c parser;
        const QVector<BoardFrame> got = parse(parser, bytes);
        // The count comes first: a failed QCOMPARE leaves the function, so got[0] is not read from
        // an empty list.
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0], (BoardFrame{type, id, payload}));
        QCOMPARE(parser.state(), DL_STATE_SOM);
    }

    void edgeFrames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("length 0") << 0 << 368 << QByteArray();
        // The longest payload the quint8 length can state; the whole frame is then 260 bytes.
        QTest::newRow("length 255") << 0 << 437 << QByteArray(255, char(0x5A));
        QTest::newRow("0x42 inside") << 0 << 0x42 << QByteArray("\x42\x42\x42", 3);
        // 8191 is 0x1FFF, thirteen bits all set, the largest id used here.
        QTest::newRow("id 8191") << 7 << 8191 << QByteArray(1, char(0x42));
        QTest::newRow("type 7 passes the checksum") << 7 << 1 << QByteArray("xy");
    }

    void edgeFrames()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QByteArray, data);
        const QByteArray frame = LinkFrame_c::encode(record(type, id, data));
        // Five bytes surround the payload, so an empty one still gives a frame of 5.
        QCOMPARE(frame.size(), data.size() + 5);
        if (id == 8191) {
            // The id is split over two bytes: 0x1F as the low five bits of byte 1, then 0xFF in
            // byte 2. The mask leaves the top three bits of byte 1 out of this check.
            QCOMPARE(quint8(frame[1]) & 0x1F, 0x1F);
            QCOMPARE(quint8(frame[2]), 0xFF);
        }
        LinkFrameParser_c parser;
        QCOMPARE(parse(parser, frame), (QVector<BoardFrame>{{type, id, data}}));
        QCOMPARE(parser.errorCount(), 0u);
    }

    // Bad checksum, garbage between frames and a frame cut short, in one stream.
    void streamFaults()
    {
        const QByteArray a = BoardCodec::encode(0, 368, QByteArray::fromHex("0100"));
        const QByteArray b = BoardCodec::encode(0, 200, QByteArray::fromHex("00FF9C"));
        QByteArray bad = a;
        // Changing the last byte alone keeps the frame's length, so the parser has used up the
        // whole bad frame when the next one begins.
        bad[bad.size() - 1] = char(bad.back() + 1);
        LinkFrameParser_c parser;
        QCOMPARE(parse(parser, bad + b), (QVector<BoardFrame>{{0, 200, QByteArray::fromHex("00FF9C")}}));
        QCOMPARE(parser.errorCount(), 1u);
        QCOMPARE(parse(parser, QByteArray::fromHex("00 13 FF 7E") + a).size(), 1);
        // A frame that stops half-way is completed by the next frame's bytes
        // and rejected; the parser finds the frame after that.
        QCOMPARE(parse(parser, a.left(4) + b + a), (QVector<BoardFrame>{{0, 368, QByteArray::fromHex("0100")}}));
        // One error for the bad checksum and one for the cut frame; the garbage bytes have added
        // none.
        QCOMPARE(parser.errorCount(), 2u);
    }

    // Random frames through both codecs and pieces of any size.
    void randomAgainstBoardCodec()
    {
        // A fixed seed gives the same frames and pieces on each run, so a failure can be repeated.
        QRandomGenerator rng(7);
        QByteArray stream;
        QVector<BoardFrame> sent;
        for (int i = 0; i < 500; ++i) {
            // bounded() excludes its limit: types run 0 to 7, ids 0 to 8191, lengths 0 to 255.
            // Braces evaluate from left to right, which keeps the sequence of random numbers
            // fixed. The bytes are uninitialized until the loop below fills them.
            BoardFrame f{int(rng.bounded(8)), int(rng.bounded(8192)), QByteArray(int(rng.bounded(256)), Qt::Uninitialized)};
            for (char &c : f.data)
                c = char(rng.bounded(256));
            sent.append(f);
            stream += (i % 2) ? BoardCodec::encode(f) : LinkFrame_c::encode(record(f.type, f.id, f.data));
        }
        LinkFrameParser_c parser;
        QVector<BoardFrame> got;
        for (int pos = 0; pos < stream.size();) {
            // Pieces are 1 to 300 bytes, so the loop moves on each time, and a piece can hold part
            // of a frame or several. mid() shortens the last piece to what is left.
            const int n = 1 + int(rng.bounded(300));
            got += parse(parser, stream.mid(pos, n));
            pos += n;
        }
        QCOMPARE(got, sent);
        BoardCodec::Decoder decoder;
        QCOMPARE(decoder.feed(stream), sent);
    }
};

DU_TEST_MAIN(TestLinkFrame)
#include "tst_linkframe.moc"
