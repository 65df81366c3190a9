#pragma once

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

// A reading of an INI file of our own, independent of QSettings, for tests
// that check what the program wrote. Keys are "Section/key" ("General"
// section keys without the section), with QSettings' "\" key separator read
// as "/". Values are the text after "=", with one level of double quotes and
// their backslash escapes removed; a list (unquoted text with ", ") is kept
// as written, see list().
namespace IniText {

inline QString unquote(const QString &raw)
{
    QString v = raw.trimmed();
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) {
        v = v.mid(1, v.size() - 2);
        QString out;
        for (int i = 0; i < v.size(); ++i) {
            if (v.at(i) == QLatin1Char('\\') && i + 1 < v.size())
                ++i;
            out += v.at(i);
        }
        return out;
    }
    return v;
}

// Section and key names with Qt's "%XX" / "%UXXXX" escapes decoded, values
// with their backslash escapes ("\xe9", "\x2122", "\n", ...) decoded,
// inside and outside double quotes: a file Qt's INI writer wrote without a
// text codec (the prompt index of a voice).
inline QString decodeName(const QString &raw)
{
    QString out;
    for (int i = 0; i < raw.size(); ++i) {
        if (raw.at(i) == QLatin1Char('%') && i + 1 < raw.size()) {
            const bool wide = raw.at(i + 1) == QLatin1Char('U');
            const int digits = wide ? 4 : 2;
            bool ok = false;
            const uint code = raw.mid(i + 1 + (wide ? 1 : 0), digits).toUInt(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += digits + (wide ? 1 : 0);
                continue;
            }
        }
        out += raw.at(i);
    }
    return out;
}

inline QString decodeValue(const QString &raw)
{
    QString v = raw.trimmed();
    QString out;
    for (int i = 0; i < v.size(); ++i) {
        const QChar c = v.at(i);
        if (c == QLatin1Char('"'))
            continue; // the quotes around a value
        if (c != QLatin1Char('\\') || i + 1 >= v.size()) {
            out += c;
            continue;
        }
        const QChar e = v.at(++i);
        if (e == QLatin1Char('x')) {
            int j = i + 1;
            while (j < v.size() && QString(QStringLiteral("0123456789abcdefABCDEF")).contains(v.at(j)))
                ++j;
            out += QChar(v.mid(i + 1, j - i - 1).toUInt(nullptr, 16));
            i = j - 1;
        } else if (e == QLatin1Char('n')) {
            out += QLatin1Char('\n');
        } else if (e == QLatin1Char('t')) {
            out += QLatin1Char('\t');
        } else if (e == QLatin1Char('r')) {
            out += QLatin1Char('\r');
        } else if (e == QLatin1Char('0')) {
            out += QChar(0);
        } else {
            out += e;
        }
    }
    return out;
}

inline QMap<QString, QString> parse(const QString &path, bool qtEscapes)
{
    QMap<QString, QString> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    const QByteArray bytes = f.readAll();
    QString section;
    for (const QString &line : (qtEscapes ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes)).split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
            continue;
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            section = t.mid(1, t.size() - 2);
            if (qtEscapes)
                section = decodeName(section);
            continue;
        }
        const int eq = t.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        QString key = t.left(eq).trimmed();
        if (qtEscapes)
            key = decodeName(key);
        key.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!section.isEmpty() && section != QLatin1String("General"))
            key = section + QLatin1Char('/') + key;
        out.insert(key, qtEscapes ? decodeValue(t.mid(eq + 1)) : unquote(t.mid(eq + 1)));
    }
    return out;
}

inline QMap<QString, QString> read(const QString &path) { return parse(path, false); }
inline QMap<QString, QString> readQt(const QString &path) { return parse(path, true); }

inline QString value(const QString &path, const QString &key) { return read(path).value(key); }
inline bool has(const QString &path, const QString &key) { return read(path).contains(key); }

// The elements of a list value as QSettings writes one ("a, b, c").
inline QStringList list(const QString &raw) { return raw.split(QStringLiteral(", ")); }

} // namespace IniText
