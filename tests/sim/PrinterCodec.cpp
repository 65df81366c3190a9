/*
 * Turns the display's printer bytes into PrinterCommand values and those values into readable
 * trace text. The decoder keeps two pieces of state between calls: bytes of a command that is
 * still incomplete, and text whose line feed has not come. Bytes may therefore arrive split at any
 * point, but one Decoder must see the whole stream in order. The remaining functions hold no
 * state; describe() reads the n, m and data fields just as the decoder fills them, so a change to
 * one side needs the other.
 */
#include "PrinterCodec.h"

#include <QStringList>

namespace PrinterCodec {

namespace {
constexpr char DLE = 0x10, EOT = 0x04, ESC = 0x1B, GS = 0x1D, LF = 0x0A, NUL = 0x00;

PrinterCommand make(PrinterCommand::Kind kind, int n = 0, int m = 0, const QByteArray &data = QByteArray())
{
    PrinterCommand c;
    c.kind = kind;
    c.n = n;
    c.m = m;
    c.data = data;
    return c;
}
} // namespace

// Walks the buffer with i at the start of the next command. A break leaves i there, so an
// incomplete command stays in the buffer and is parsed again from its first byte on the next call.
QVector<PrinterCommand> Decoder::feed(const QByteArray &bytes)
{
    m_buffer += bytes;
    QVector<PrinterCommand> out;
    int i = 0;
    const auto have = [this, &i](int count) { return m_buffer.size() - i >= count; };
    // Unsigned, so a parameter or count of 0x80 or more does not turn negative.
    const auto at = [this, &i](int k) { return quint8(m_buffer.at(i + k)); };
    // Gives up one byte only; the bytes after it are parsed afresh. ESC ! 01 thus becomes unknown
    // 1B, the text character "!" and unknown 01.
    const auto unknown = [&out, &i, &at] {
        out << make(PrinterCommand::Unknown, at(0));
        i += 1;
    };
    while (i < m_buffer.size()) {
        const char c = m_buffer.at(i);
        if (c == DLE) {
            // The second byte decides whether this is a status query, so a lone DLE at the end has
            // to wait for it.
            if (!have(2))
                break;
            if (at(1) != quint8(EOT)) {
                unknown();
                continue;
            }
            if (!have(3))
                break;
            out << make(PrinterCommand::StatusQuery, at(2));
            i += 3;
        } else if (c == ESC) {
            if (!have(2))
                break;
            const quint8 op = at(1);
            if (op == '@') {
                out << make(PrinterCommand::Initialise);
                i += 2;
            } else if (op == 'a' || op == 'd') {
                if (!have(3))
                    break;
                out << make(op == 'a' ? PrinterCommand::Align : PrinterCommand::Feed, at(2));
                i += 3;
            } else {
                unknown();
            }
        } else if (c == GS) {
            if (!have(2))
                break;
            const quint8 op = at(1);
            if (op == 'I' || op == 'h' || op == 'H') {
                if (!have(3))
                    break;
                const PrinterCommand::Kind kind = op == 'I' ? PrinterCommand::InfoQuery
                                                : op == 'h' ? PrinterCommand::BarcodeHeight
                                                            : PrinterCommand::HriPosition;
                out << make(kind, at(2));
                i += 3;
            } else if (op == 'k') {
                if (!have(3))
                    break;
                const int m = at(2);
                // The symbology number selects the form, and with it how the end of the data is
                // found.
                if (m <= 6) {
                    // Form A: the data ends with NUL.
                    const int end = m_buffer.indexOf(NUL, i + 3);
                    // Without the terminator the length isn't known yet, so the whole command
                    // waits. For 1D 6B 04 41 42 00, end is i + 5, the data is the two bytes 41 42,
                    // and i moves on by six.
                    if (end < 0)
                        break;
                    out << make(PrinterCommand::Barcode, 0, m, m_buffer.mid(i + 3, end - i - 3));
                    i = end + 1;
                } else {
                    // Form B: a count, then the data.
                    if (!have(4))
                        break;
                    const int count = at(3);
                    // The header is four bytes, so a count of 5 needs nine bytes in the buffer
                    // before the command is taken. A count of 0 gives a barcode with empty data.
                    if (!have(4 + count))
                        break;
                    out << make(PrinterCommand::Barcode, 0, m, m_buffer.mid(i + 4, count));
                    i += 4 + count;
                }
            } else if (op == 'V') {
                if (!have(3))
                    break;
                const int m = at(2);
                // Just these two functions carry a feed amount. Reading a fourth byte for the
                // others would swallow the first byte of the next command.
                if (m == 65 || m == 66) {
                    if (!have(4))
                        break;
                    out << make(PrinterCommand::Cut, at(3), m);
                    i += 4;
                } else {
                    out << make(PrinterCommand::Cut, 0, m);
                    i += 3;
                }
            } else {
                unknown();
            }
        } else if (c == LF) {
            // Text is reported at its line feed, so a command that arrives in the middle of a line
            // comes out before that line. A line feed with no text gives an empty TextLine.
            out << make(PrinterCommand::TextLine, 0, 0, m_text);
            m_text.clear();
            // Carriage return and other control bytes, like 0x7F, end up as Unknown, while bytes
            // from 0x80 up count as text.
            i += 1;
        } else if (quint8(c) >= 0x20 && quint8(c) != 0x7F) {
            m_text += c;
            i += 1;
        } else {
            unknown();
        }
    }
    // Drops only what was consumed. Pending text is already in m_text, so it is not read twice.
    m_buffer.remove(0, i);
    return out;
}

// Two upper-case digits per byte, separated by spaces: bytes 0A FF give "0A FF", and no bytes give
// an empty string.
QString toHex(const QByteArray &bytes)
{
    QStringList parts;
    for (const char b : bytes)
        parts << QStringLiteral("%1").arg(quint8(b), 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(' '));
}

QString describe(const PrinterCommand &c)
{
    switch (c.kind) {
    case PrinterCommand::StatusQuery: {
        const char *what = c.n == 1 ? "printer status" : c.n == 2 ? "off-line cause" : c.n == 3 ? "error cause"
                                                      : c.n == 4 ? "roll paper sensor" : "?";
        return QStringLiteral("status query %1 (%2)").arg(c.n).arg(QLatin1String(what));
    }
    case PrinterCommand::InfoQuery: {
        const char *what = c.n == 'A' ? "firmware version" : c.n == 'B' ? "maker name" : c.n == 'C' ? "model name"
                                                           : c.n == 'D' ? "serial number" : "?";
        return QStringLiteral("identity query %1 (%2)").arg(QChar(c.n)).arg(QLatin1String(what));
    }
    case PrinterCommand::Initialise: return QStringLiteral("initialise");
    case PrinterCommand::TextLine:
        return c.data.isEmpty() ? QStringLiteral("empty line") : QStringLiteral("text \"%1\"").arg(QString::fromLatin1(c.data));
    case PrinterCommand::Align: {
        // The parameter may be the number or its ASCII digit: 1 and '1' (49) both mean centre.
        const int a = c.n >= '0' ? c.n - '0' : c.n;
        return QStringLiteral("align %1").arg(a == 0 ? "left" : a == 1 ? "centre" : a == 2 ? "right" : "?");
    }
    case PrinterCommand::Feed: return QStringLiteral("feed %1 lines").arg(c.n);
    case PrinterCommand::BarcodeHeight: return QStringLiteral("barcode height %1 dots").arg(c.n);
    case PrinterCommand::HriPosition: {
        const int p = c.n >= '0' ? c.n - '0' : c.n;
        return QStringLiteral("barcode text %1").arg(p == 0 ? "none" : p == 1 ? "above" : p == 2 ? "below" : p == 3 ? "above and below" : "?");
    }
    case PrinterCommand::Barcode:
        // 4 and 69 are the same symbology in the NUL-terminated form and in the counted form.
        if (c.m == 4 || c.m == 69)
            return QStringLiteral("CODE39 barcode \"%1\"").arg(QString::fromLatin1(c.data));
        return QStringLiteral("barcode type %1 \"%2\"").arg(c.m).arg(QString::fromLatin1(c.data));
    case PrinterCommand::Cut:
        if (c.m == 65 || c.m == 66)
            return QStringLiteral("%1 cut after feeding %2").arg(c.m == 65 ? "full" : "partial").arg(c.n);
        return QStringLiteral("%1 cut").arg(c.m == 0 || c.m == 48 ? "full" : "partial");
    case PrinterCommand::Unknown: return QStringLiteral("unknown byte %1").arg(toHex(QByteArray(1, char(c.n))));
    }
    return QString();
}

QByteArray informationB(const QByteArray &text)
{
    return QByteArray(1, char(0x5F)) + text + QByteArray(1, NUL);
}

} // namespace PrinterCodec
