// The QR tool's mask choice against qrcodegen's own: the tool makes a code
// with a fixed mask and picks the mask itself; the result must be the code
// the encoder makes when it picks (every module the same, so the mask too).

#include "QrMask.h"
#include "TestRoot.h"

#include <qrcodegen.h>

#include <QtTest>

#include <random>
#include <string>

namespace {

// The encoder's code for text (one segment of the mode the text encoder
// picks), with mask (qrcodegen_Mask_AUTO: the encoder picks), at version
// (0: the encoder picks).
QrMask::Code encoded(const std::string &text, qrcodegen_Mask mask, int version = 0)
{
    std::vector<std::uint8_t> temporary(qrcodegen_BUFFER_LEN_MAX), code(qrcodegen_BUFFER_LEN_MAX);
    const int low = version ? version : qrcodegen_VERSION_MIN, high = version ? version : qrcodegen_VERSION_MAX;
    bool done = false;
    if (mask == qrcodegen_Mask_AUTO) {
        done = qrcodegen_encodeText(text.c_str(), temporary.data(), code.data(), qrcodegen_Ecc_HIGH, low, high, mask, true);
    } else {
        std::vector<std::uint8_t> data(qrcodegen_BUFFER_LEN_MAX);
        const qrcodegen_Segment segment = qrcodegen_isNumeric(text.c_str())
                                              ? qrcodegen_makeNumeric(text.c_str(), data.data())
                                          : qrcodegen_isAlphanumeric(text.c_str())
                                              ? qrcodegen_makeAlphanumeric(text.c_str(), data.data())
                                              : qrcodegen_makeBytes(reinterpret_cast<const std::uint8_t *>(text.data()), text.size(), data.data());
        done = qrcodegen_encodeSegmentsAdvanced(&segment, 1, qrcodegen_Ecc_HIGH, low, high, mask, true, temporary.data(), code.data());
    }
    QrMask::Code result;
    if (!done)
        return result;
    result.size = qrcodegen_getSize(code.data());
    result.mask = mask;
    for (int y = 0; y < result.size; ++y)
        for (int x = 0; x < result.size; ++x)
            result.dark.push_back(qrcodegen_getModule(code.data(), x, y) ? 1 : 0);
    return result;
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
            const QrMask::Code first = encoded("1", qrcodegen_Mask_0, version);
            const int size = first.size;
            QCOMPARE(size, version * 4 + 17);
            QCOMPARE(int(function.size()), size * size);
            for (int mask = 1; mask < 8; ++mask) {
                const QrMask::Code other = encoded("1", qrcodegen_Mask(mask), version);
                for (int y = 0; y < size; ++y) {
                    for (int x = 0; x < size; ++x) {
                        const size_t i = size_t(y * size + x);
                        const bool differs = first.dark[i] != other.dark[i];
                        if (function[i]) {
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
            const QrMask::Code expected = encoded(t, qrcodegen_Mask_AUTO);
            QVERIFY(expected.size > 0);
            // Starting from any fixed mask gives the same choice.
            const QrMask::Code chosen = QrMask::best(encoded(t, qrcodegen_Mask(t.size() % 8)), QrMask::Ecc::High);
            QCOMPARE(chosen.size, expected.size);
            QVERIFY2(chosen.dark == expected.dark, t.c_str());
            masksSeen.insert(chosen.mask);
        }
        if (kind != "link")
            QCOMPARE(masksSeen.size(), 8); // every mask was the best for some text
    }
};

DU_TEST_MAIN(tst_QrMask)
#include "tst_qrmask.moc"
