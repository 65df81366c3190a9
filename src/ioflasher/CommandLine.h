#pragma once

#include <QString>
#include <QStringList>

// The programmer's command line: hex folder, hex file 1, then hex file 2, a
// rate option ("baud1200" ... "baud115200") or "portrait" / "landscape" in
// any order the arguments allow. Errors are only logged (qDebug): the
// window always opens, and a board whose file is missing is not programmed.
class CommandLine
{
public:
    // arguments as main receives them, argument 0 the program's path.
    explicit CommandLine(const QStringList &arguments);

    QString programFolder() const { return m_programFolder; } // empty with too few arguments
    QString basePath() const { return m_basePath; }
    QString fileName1() const { return m_fileName1; }
    QString fileName2() const { return m_fileName2; }
    QString baudOption() const { return m_baudOption; }
    qint32 baudRate() const { return m_baudRate; }
    bool portrait() const { return m_portrait; }

    static qint32 rateOf(const QString &option); // 0 when not in the table

private:
    static QString withHex(const QString &name);
    void applyOption(const QString &argument, bool fileAllowed);

    QString m_programFolder;
    QString m_basePath;
    QString m_fileName1;
    QString m_fileName2;
    QString m_baudOption = QStringLiteral("baud115200");
    qint32 m_baudRate = 115200;
    bool m_portrait = false;
};
