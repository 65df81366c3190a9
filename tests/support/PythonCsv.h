#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>
#include <QStringList>

// A CSV file as Python's csv reader sees it (UTF-8, newline=''), for tests
// that check what the program wrote with a reader of its own: one list of
// fields per line (an empty line is an empty list). Empty when the reader
// fails.
namespace PythonCsv {

inline QList<QStringList> read(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import csv,json,sys\n"
                            "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                            "  print(json.dumps(list(csv.reader(f))))\n"),
             path});
    p.waitForFinished(60000);
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue &f : row.toArray())
            fields << f.toString();
        rows << fields;
    }
    return rows;
}

// The rows as one text ("a|b / c|d") for a readable comparison.
inline QString text(const QList<QStringList> &rows)
{
    QStringList lines;
    for (const QStringList &r : rows)
        lines << r.join(QLatin1Char('|'));
    return lines.join(QStringLiteral(" / "));
}

} // namespace PythonCsv
