#pragma once

#include "ProcessWait.h"

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

// An INI file as Python's configparser reads it (RawConfigParser, key case
// kept), for tests that check what the program wrote with a reader that is
// not QSettings: "Section/key" -> value. Empty when the file does not parse.
namespace PythonIni {

inline QMap<QString, QString> read(const QString &path, bool eventLoop = false)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import configparser,sys\n"
                            "c=configparser.RawConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
                            "for s in c.sections():\n"
                            "  for k,v in c.items(s): print(s+'/'+k+'='+v)\n"),
             path});
    if (eventLoop)
        waitForHelper(p, 60000);
    else
        p.waitForFinished(60000);
    QMap<QString, QString> values;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return values;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), QString::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}

// As read, with the test thread's event loop running while Python reads:
// for a wait on a file beside a board simulator in the test's thread, whose
// connection management a blocked loop would hold up (ProcessWait.h).
inline QMap<QString, QString> readBeside(const QString &path)
{
    return read(path, true);
}

} // namespace PythonIni
