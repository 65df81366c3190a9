// The QR tool's mask choice against qrcodegen's own: the tool makes a code
// with a fixed mask and picks the mask itself; the result must be the code
// the encoder makes when it picks (same mask, every module the same).

#include "QrMask.h"

#include <QtTest>

#include <random>
#include <string>

namespace {

using qrcodegen::QrCode;
using qrcodegen::QrSegment;

QrCode withMask(const std::string &text, int mask, int version = 0)
{
    const std::vector<QrSegment> segments = QrSegment::makeSegments(text.c_str());
    return version ? QrCode::encodeSegments(segments, QrCode::Ecc::HIGH, version, version, mask)
                   : QrCode::encodeSegments(segments, QrCode::Ecc::HIGH, QrCode::MIN_VERSION, QrCode::MAX_VERSION, mask);
}

// Text of one kind: the encoder picks numeric, alphanumeric or byte segments.
std::string text(const char *kind, int length, std::mt19937 &random)
{
    const std::string digits = "0123456789";
    const std::string alphanumeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
    std::string t;
    for (int i = 0; i < length; ++i) {
        if (qstrcmp(kind, "digits") == 0)
            t += digits[random() % digits.size()];
        else if (qstrcmp(kind, "alphanumeric") == 0)
            t += alphanumeric[random() % alphanumeric.size()];
        else
            t += char(1 + random() % 255); // any byte but zero
    }
    return t;
}

} // namespace

class tst_QrMask : public QObject
{
    Q_OBJECT

private slots:
    // For every version: the encoder's codes with two masks differ exactly on
    // the data modules where one of the masks inverts, and nowhere else but
    // on the format information (row and column 8), which names the mask.
    void functionModulesOfEveryVersion()
    {
        for (int version = 1; version <= 40; ++version) {
            const std::vector<std::uint8_t> function = QrMask::functionModules(version);
            const QrCode first = withMask("1", 0, version);
            const int size = first.getSize();
            QCOMPARE(int(function.size()), size * size);
            for (int mask = 1; mask < 8; ++mask) {
                const QrCode other = withMask("1", mask, version);
                for (int y = 0; y < size; ++y) {
                    for (int x = 0; x < size; ++x) {
                        const bool differs = first.getModule(x, y) != other.getModule(x, y);
                        if (function[size_t(y * size + x)]) {
                            if (x != 8 && y != 8 && differs)
                                QFAIL(qPrintable(QString("version %1: function module (%2, %3) changes with the mask").arg(version).arg(x).arg(y)));
                        } else {
                            const unsigned masks = QrMask::invertingMasks(x, y);
                            const bool expected = ((masks >> 0) & 1) != ((masks >> mask) & 1);
                            if (differs != expected)
                                QFAIL(qPrintable(QString("version %1 mask %2: data module (%3, %4)").arg(version).arg(mask).arg(x).arg(y)));
                        }
                    }
                }
            }
        }
    }

    void sameCodeAsTheEncoder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("step");
        // Byte texts reach every version (1273 bytes at most with error
        // correction HIGH); the display program's links are the common case.
        QTest::newRow("bytes") << "bytes" << 1273 << 11;
        QTest::newRow("digits") << "digits" << 600 << 37;
        QTest::newRow("alphanumeric") << "alphanumeric" << 600 << 29;
        QTest::newRow("ordering links") << "link" << 0 << 1;
    }

    void sameCodeAsTheEncoder()
    {
        QFETCH(QString, kind);
        QFETCH(int, maxLength);
        QFETCH(int, step);
        std::mt19937 random(46);
        std::vector<std::string> texts;
        if (kind == "link") {
            for (int code = 1000; code < 1040; ++code)
                texts.push_back("https://order.example.com/start?machine=Q47-000123&code=" + std::to_string(code));
        } else {
            for (int length = 1; length <= maxLength; length += (length < 40 ? 1 : step))
                texts.push_back(text(qPrintable(kind), length, random));
        }
        QSet<int> masksSeen;
        for (const std::string &t : texts) {
            const QrCode expected = QrCode::encodeText(t.c_str(), QrCode::Ecc::HIGH);
            // Starting from any fixed mask gives the same choice.
            const QrMask::Code chosen = QrMask::best(withMask(t, int(t.size() % 8)));
            QCOMPARE(chosen.mask, expected.getMask());
            QCOMPARE(chosen.size, expected.getSize());
            for (int y = 0; y < chosen.size; ++y)
                for (int x = 0; x < chosen.size; ++x)
                    QCOMPARE(chosen.dark[size_t(y * chosen.size + x)] != 0, expected.getModule(x, y));
            masksSeen.insert(chosen.mask);
        }
        if (kind != "link")
            QCOMPARE(masksSeen.size(), 8); // every mask was the best for some text
    }
};

QTEST_GUILESS_MAIN(tst_QrMask)
#include "tst_qrmask.moc"
