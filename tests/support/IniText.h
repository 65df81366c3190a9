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

inline QMap<QString, QString> read(const QString &path)
{
    QMap<QString, QString> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QString section;
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
            continue;
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            section = t.mid(1, t.size() - 2);
            continue;
        }
        const int eq = t.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        QString key = t.left(eq).trimmed().replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!section.isEmpty() && section != QLatin1String("General"))
            key = section + QLatin1Char('/') + key;
        out.insert(key, unquote(t.mid(eq + 1)));
    }
    return out;
}

inline QString value(const QString &path, const QString &key) { return read(path).value(key); }
inline bool has(const QString &path, const QString &key) { return read(path).contains(key); }

// The elements of a list value as QSettings writes one ("a, b, c").
inline QStringList list(const QString &raw) { return raw.split(QStringLiteral(", ")); }

} // namespace IniText
