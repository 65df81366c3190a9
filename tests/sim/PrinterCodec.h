#pragma once

// The receipt printer's side of the ESC/POS byte stream, written from the
// command set as the printer reads it (not shared with the program): the
// decoder cuts what the display sends into commands, text lines and unknown
// bytes; describe() gives each its line of the simulator's trace; the
// answers are built as the printer sends them.

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVector>

struct PrinterCommand
{
    enum Kind {
        StatusQuery,   // DLE EOT n
        InfoQuery,     // GS I n
        Initialise,    // ESC @
        TextLine,      // text up to LF (data: the text)
        Align,         // ESC a n
        Feed,          // ESC d n
        BarcodeHeight, // GS h n
        HriPosition,   // GS H n
        Barcode,       // GS k m data (data: the barcode data)
        Cut,           // GS V m [n]
        Unknown        // one byte (n) nobody understands
    };
    Kind kind = Unknown;
    int n = 0;      // the command's parameter (or the unknown byte)
    int m = 0;      // GS k's symbology, GS V's function
    QByteArray data;
    bool operator==(const PrinterCommand &o) const { return kind == o.kind && n == o.n && m == o.m && data == o.data; }
};
Q_DECLARE_METATYPE(PrinterCommand)

namespace PrinterCodec {

class Decoder
{
public:
    // The commands complete with these bytes; an incomplete one waits.
    QVector<PrinterCommand> feed(const QByteArray &bytes);
    // Text received without its line feed yet.
    QByteArray pendingText() const { return m_text; }

private:
    QByteArray m_buffer;
    QByteArray m_text;
};

QString describe(const PrinterCommand &command);
QString toHex(const QByteArray &bytes);

// Real-time status bytes: bits 1 and 4 are always set.
constexpr quint8 STATUS_FIXED_BITS = 0x12;
// A printer-information-B answer: header 0x5F, the text, NUL.
QByteArray informationB(const QByteArray &text);

} // namespace PrinterCodec
