/*
 * Checks a text received from a peer: cuts its zero padding, tests length and characters, and logs
 * what it refuses.
 */
#include "IdentityText.h"

#include <QDebug>

bool IdentityText_c::accept(const char *what, QString &text)
{
    int length = text.size();
    // Only zeros at the end are padding: "1.2" and two zeros give length 3, while a zero further
    // in fails the range test.
    while (length > 0 && text.at(length - 1) == QChar(0))
        --length;
    bool printable = length >= 1 && length <= MAX_CHARACTERS;
    for (int i = 0; printable && i < length; ++i) {
        const ushort c = text.at(i).unicode();
        printable = c >= 0x20 && c <= 0x7E;
    }
    if (!printable) {
        qWarning().noquote() << QStringLiteral("%1: not a short printable text, ignored (%2 characters: %3)")
                                    .arg(QLatin1String(what))
                                    .arg(text.size())
                                    .arg(QString::fromLatin1(text.left(2 * MAX_CHARACTERS).toLatin1().toHex(' ')));
        return false;
    }
    text.truncate(length);
    return true;
}
