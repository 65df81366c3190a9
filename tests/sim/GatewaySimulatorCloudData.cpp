// GatewaySimulator: the cloud's reading of the recipe, product, recipe-grid
// and machine-state data the display serves, decoded from the wire layouts
// on its own (big-endian numbers, the link's boolean code 1 false / 2 true,
// the size option's top three bits 0x20 small .. 0xA0 carafe, texts as
// [id, two language letters, Latin-1 text]).

#include "GatewaySimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

int u8(const QByteArray &d, int i)
{
    return quint8(d.at(i));
}
int be16(const QByteArray &d, int i)
{
    return (u8(d, i) << 8) | u8(d, i + 1);
}
// The high half is made unsigned before the shift; as an int, a value of 0x8000 or more would run
// into the sign bit.
quint32 be32(const QByteArray &d, int i)
{
    return (quint32(be16(d, i)) << 16) | quint32(be16(d, i + 2));
}
QString flag(int code)
{
    return code == 2 ? QStringLiteral("true") : code == 1 ? QStringLiteral("false") : QStringLiteral("code %1").arg(code);
}
// A text as sent: UTF-8 when it reads as UTF-8, otherwise Latin-1.
QString text(const QByteArray &bytes)
{
    // fromUtf8 puts the replacement character where bytes are not valid UTF-8, and finding one
    // selects Latin-1. C3 A9 reads as one accented letter by the first way, a lone E9 as the same
    // letter by the second.
    const QString utf8 = QString::fromUtf8(bytes);
    return utf8.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(bytes) : utf8;
}
// The size option's size (0 small .. 4 carafe), -1 for none.
int optionSize(int option)
{
    // The low five bits are masked off, so other options in the byte do not change the size. 0x40
    // gives 0x40 / 0x20 - 1 = 1 and 0xA0 gives 4, while 0x00, 0xC0 and 0xE0 give -1.
    const int top = option & 0xE0;
    return top >= 0x20 && top <= 0xA0 ? top / 0x20 - 1 : -1;
}

// These four lists group element ids that share one wire layout, so describeCloudData decodes each
// group in one branch. An id belongs in a list only if its frame has that layout and length.
const QVector<int> kRecipeFlags = {469, 479, 480, 481, 482, 483, 484, 485, 486, 487, 488, 489, 490, 538, 766, 767};
const QVector<int> kTexts = {424, 463, 464, 465, 466, 467, 765, 791, 795};
const QVector<int> kTenths = {286, 287, 288, 503};
const QVector<int> kHundredths = {474, 475, 476};

} // namespace

// Each branch tests the length along with the id before reading bytes, and a known id with an
// unfit length falls through to "". Expectations compare these words literally, so a change of
// wording or spacing here breaks the scripts that quote them.
QString GatewaySimulator::describeCloudData(const GatewayFrame &f)
{
    const QByteArray &d = f.data;
    const int n = d.size();
    const int id = f.id;
    if (f.type == TYPE_ASSET) {
        if ((id == 8104 || id == 8105) && n == 1)
            return QStringLiteral("%1 %2").arg(id == 8104 ? QStringLiteral("product") : QStringLiteral("model")).arg(u8(d, 0));
        if (id == 8101 || id == 8103 || id == 8109)
            return QStringLiteral("text ") + text(d);
        if (id == 8117 && n >= 1)
            return QStringLiteral("item %1 text %2").arg(u8(d, 0)).arg(QString::fromLatin1(d.mid(1)));
        if (id == 8125 && n == 2)
            return QStringLiteral("item %1 revision %2").arg(u8(d, 0)).arg(u8(d, 1));
        return QString();
    }
    if (f.type != TYPE_DATA)
        return QString();
    if (kRecipeFlags.contains(id) && n == 2)
        return QStringLiteral("recipe %1 %2").arg(u8(d, 0)).arg(flag(u8(d, 1)));
    if ((id == 468 || id == 502) && n == 2)
        return QStringLiteral("recipe %1 product %2").arg(u8(d, 0)).arg(u8(d, 1));
    if ((id == 470 || id == 471) && n == 1)
        return QStringLiteral("count %1").arg(u8(d, 0));
    // The size byte is printed as it is here, while the tenths, hundredths and percent branches
    // below take it from the top bits through optionSize. 00 02 00 FA reads as recipe 0 size 2
    // calories 250.
    if ((id == 473 || id == 776) && n == 4)
        return QStringLiteral("recipe %1 size %2 %3 %4")
            .arg(u8(d, 0))
            .arg(u8(d, 1))
            .arg(id == 473 ? QStringLiteral("calories") : QStringLiteral("ml"))
            .arg(be16(d, 2));
    // The number stays in raw tenths, without a decimal point. FF 40 00 00 reads as recipe 255
    // size 1 tenths 0.
    if (kTenths.contains(id) && n == 4)
        return QStringLiteral("recipe %1 size %2 tenths %3").arg(u8(d, 0)).arg(optionSize(u8(d, 1))).arg(be16(d, 2));
    if (kHundredths.contains(id) && n == 4)
        return QStringLiteral("recipe %1 size %2 hundredths %3").arg(u8(d, 0)).arg(optionSize(u8(d, 1))).arg(be16(d, 2));
    if (id == 472 && n == 3)
        return QStringLiteral("recipe %1 size %2 percent %3").arg(u8(d, 0)).arg(optionSize(u8(d, 1))).arg(u8(d, 2));
    if (kTexts.contains(id) && n >= 3)
        return QStringLiteral("id %1 lang %2 text %3").arg(u8(d, 0)).arg(QString::fromLatin1(d.mid(1, 2))).arg(text(d.mid(3)));
    // One id byte and five two-byte prices make the 11 bytes, with the prices at offsets 1, 3, 5,
    // 7 and 9. 00 7D is 125 hundredths.
    if (id == 768 && n == 11) {
        QStringList prices;
        for (int i = 0; i < 5; ++i)
            prices << QString::number(be16(d, 1 + 2 * i));
        return QStringLiteral("recipe %1 hundredths %2").arg(u8(d, 0)).arg(prices.join(QLatin1Char(' ')));
    }
    if (id == 504 && n == 6) {
        QStringList sizes;
        for (int i = 0; i < 5; ++i)
            sizes << flag(u8(d, 1 + i));
        return QStringLiteral("recipe %1 sizes %2").arg(u8(d, 0)).arg(sizes.join(QLatin1Char(' ')));
    }
    if (id == 772 && n == 2)
        return QStringLiteral("recipe %1 category %2").arg(u8(d, 0)).arg(u8(d, 1));
    if (id == 478 && n == 2)
        return QStringLiteral("hopper %1 product %2").arg(u8(d, 0)).arg(u8(d, 1));
    if (id == 798 && n == 2)
        return QStringLiteral("selection %1 percent %2").arg(u8(d, 0)).arg(u8(d, 1));
    if (id == 799 && n == 1)
        return QStringLiteral("selection %1").arg(u8(d, 0));
    if (id == 796 && n == 2)
        return QStringLiteral("item %1 percent %2").arg(u8(d, 0)).arg(u8(d, 1));
    if (id == 797 && n == 5)
        return QStringLiteral("item %1 width %2 height %3").arg(u8(d, 0)).arg(be16(d, 1)).arg(be16(d, 3));
    // Only code 1 reads as open; any other value reads as closed.
    if (id == 216 && n == 2)
        return QStringLiteral("door %1 %2").arg(u8(d, 0)).arg(u8(d, 1) == 1 ? QStringLiteral("open") : QStringLiteral("closed"));
    if (id == 379 && n == 4)
        return QStringLiteral("hopper %1 status %2 adc %3").arg(u8(d, 0)).arg(u8(d, 1)).arg(be16(d, 2));
    if (id == 215 && n == 2)
        return QStringLiteral("bin %1 code %2").arg(u8(d, 0)).arg(u8(d, 1));
    // Byte 1 packs two fields, the status in bits 0 and 1 and the reason in bits 2 to 5. 0x0D
    // gives status 1 and reason 3.
    if (id == 207 && n == 2)
        return QStringLiteral("tank %1 status %2 reason %3").arg(u8(d, 0)).arg(u8(d, 1) & 3).arg((u8(d, 1) >> 2) & 0xF);
    // Byte 0 is not shown, so frames that differ only there read the same.
    if ((id == 613 || id == 388) && n == 2)
        return QStringLiteral("status %1").arg(u8(d, 1));
    if (id == 448 && n == 5)
        return QStringLiteral("item %1 seconds %2").arg(u8(d, 0)).arg(be32(d, 1));
    if (id == 450 && n == 6)
        return QStringLiteral("item %1 status %2 ms %3").arg(u8(d, 0)).arg(u8(d, 1)).arg(be32(d, 2));
    // The name starts after the id and the four-byte weight and may be empty, hence a minimum
    // length and not an exact one.
    if (id == 807 && n >= 5)
        return QStringLiteral("product %1 grams %2 name %3").arg(u8(d, 0)).arg(be32(d, 1)).arg(text(d.mid(5)));
    if (id == 809 && n == 4)
        return QStringLiteral("grams %1").arg(be32(d, 0));
    if (id == 217 && n == 2)
        return QStringLiteral("hopper %1 code %2").arg(u8(d, 0)).arg(u8(d, 1));
    // Five leading bytes and 24 counts of one byte each make 29. Only the sum of the counts is
    // shown, so frames that spread the same total differently over the hours read alike. The date
    // bytes are printed without padding or a century.
    if (id == 790 && n == 29) {
        int total = 0;
        for (int i = 5; i < 29; ++i)
            total += u8(d, i);
        return QStringLiteral("recipe %1 size %2 date %3-%4-%5 hours 24 total %6")
            .arg(u8(d, 0))
            .arg(u8(d, 1))
            .arg(u8(d, 2))
            .arg(u8(d, 3))
            .arg(u8(d, 4))
            .arg(total);
    }
    return QString();
}

QStringList GatewaySimulator::cloudDataWithId(int id) const
{
    QStringList out;
    for (int i = 0; i < m_received.size(); ++i) {
        const GatewayFrame &f = m_received.at(i);
        // A frame that cannot be decoded still adds an empty string, so the list has one entry for
        // each matching frame.
        if (f.id == id && (f.type == TYPE_DATA || f.type == TYPE_ASSET))
            out << describeCloudData(f);
    }
    return out;
}

// Blocks until one more matching answer is in m_received than before the send. The received list
// must not be cleared meanwhile, for instance by a slot run from the event loop here, or the count
// falls and the wait may time out.
bool GatewaySimulator::settle(int ms, const GatewayFrame &marker, const GatewayFrame &answer)
{
    // An answer without data bytes stands for any answer of its type and id.
    const auto answers = [this, &answer] {
        int count = 0;
        for (const GatewayFrame &f : m_received)
            count += f.type == answer.type && f.id == answer.id && (answer.data.isEmpty() || f.data == answer.data);
        return count;
    };
    // Counted before the marker goes out, so answers left from earlier requests do not end the
    // wait.
    const int before = answers();
    send(marker);
    QElapsedTimer t;
    t.start();
    while (answers() <= before) {
        if (t.elapsed() > ms)
            return false;
        // Events are processed here so that work delivered through the event loop can go on while
        // this call blocks; other slots may therefore run inside it. The short sleep keeps the
        // loop from spinning when nothing is pending.
        QCoreApplication::processEvents(QEventLoop::AllEvents, EXPECT_POLL_MS);
        QThread::msleep(5);
    }
    return true;
}

// Returns 1 when met, 0 when failed and -1 to be asked again. It does no waiting itself and only
// reads m_expectWaitedMs, so the caller has to keep that time.
int GatewaySimulator::checkCloudExpectation(const QString &line)
{
    // expect-cloud ID WORDS: the decoded frames of ID since the line the
    // script sent, joined with " | ".
    const int id = line.section(QLatin1Char(' '), 1, 1).toInt();
    const QString expected = line.section(QLatin1Char(' '), 2).trimmed();
    QStringList got;
    // Starts at m_expectFrom, where cloudDataWithId takes the whole list. A frame that decodes to
    // "" still counts as received, so it also defeats an expectation of "-".
    for (int i = m_expectFrom; i < m_received.size(); ++i) {
        const GatewayFrame &f = m_received.at(i);
        if (f.id == id && (f.type == TYPE_DATA || f.type == TYPE_ASSET))
            got << describeCloudData(f);
    }
    // The whole joined text must match, so order and number of frames count. With four answers
    // expected and two received the texts differ and the check stays open; a surplus frame keeps
    // it from matching. "-" is met at the first check that finds no frame.
    const QString text = got.isEmpty() ? QStringLiteral("-") : got.join(QStringLiteral(" | "));
    if (text == expected) {
        ++m_expectMet;
        return 1;
    }
    if (m_expectWaitedMs < EXPECT_WAIT_MS)
        return -1;
    // Reached only once the waiting time is used up, so a mismatch before that is not yet noted as
    // a failure.
    m_expectFailures << line + QStringLiteral(" (got %1)").arg(got.isEmpty() ? QStringLiteral("nothing") : text);
    return 0;
}

// The expected counts, names and amounts are those of the shipped library, so a change of that
// library needs a change here.
QString GatewaySimulator::cloudDataScript()
{
    // The order of lines matters. Requests 468 04 and 287 00E0 are to stay unanswered, and their
    // "-" lines stand after the answer to the later request 474, since "-" would be met at once if
    // checked too early. Not every id out of range stays unanswered: 502 with 4D, which is 77,
    // expects product 0.
    return QStringLiteral(
        "# recipes: the count, one id, every id, an id at the count, a size no size matches\n"
        "request 470\n"
        "expect-cloud 470 count 4\n"
        "request 468 03\n"
        "expect-cloud 468 recipe 3 product 4\n"
        "request 469 FF\n"
        "expect-cloud 469 recipe 0 false | recipe 1 false | recipe 2 false | recipe 3 false\n"
        "request 468 04\n"
        "request 287 00E0\n"
        "request 474 0020\n"
        "expect-cloud 474 recipe 0 size 0 hundredths 0\n"
        "expect-cloud 468 -\n"
        "expect-cloud 287 -\n"
        "request 503 FF40\n"
        "expect-cloud 503 recipe 255 size 1 tenths 0\n"
        "request 502 4D\n"
        "expect-cloud 502 recipe 77 product 0\n"
        "request 776 0020\n"
        "expect-cloud 776 recipe 0 size 0 ml 355\n"
        "# the writes: calories read back, prices not answered, names dropped\n"
        "write 473 000200FA\n"
        "expect-cloud 473 recipe 0 size 2 calories 250\n"
        "write 768 00007D00FA017701900262\n"
        "request 768 00\n"
        "expect-cloud 768 recipe 0 hundredths 125 250 375 400 610\n"
        "# products and the grid\n"
        "request 471\n"
        "expect-cloud 471 count 4\n"
        "request 463 04656E\n"
        "request 463 00656E\n"
        "expect-cloud 463 id 0 lang en text Medium Roast\n"
        "request 796 03\n"
        "request 797 01\n"
        "request 796 00\n"
        "expect-cloud 796 item 0 percent 2\n"
        "expect-cloud 797 -\n"
        "# the machine: identity, a tank the model does not have, every power-on item\n"
        "request 8104\n"
        "expect-cloud 8104 product 29\n"
        "request 207 03\n"
        "request 448 03\n"
        "request 450 05\n"
        "expect-cloud 450 item 5 status 0 ms 0\n"
        "expect-cloud 207 -\n"
        "expect-cloud 448 -\n");
}
