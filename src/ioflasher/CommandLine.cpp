/*
 * Turns the program's arguments into the hex folder, file names, baud rate and orientation that
 * the getters return. The constructor does all the work in a fixed order: the folder is settled
 * before any file name, since files are looked up below it, and the rate is resolved only after
 * the last option has been read. Bad input is logged and leaves an empty name or a default behind.
 */
#include "CommandLine.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

void pathHelp(bool nameHelp)
{
    qDebug() << "Arg 1 -> hex file path";
    qDebug() << "Arg 2 -> hex file name1";
    qDebug() << "Arg 3 -> hex file name2 (optional) or baudXXXXX (optional), baud57600, baud115200 or portrait/landscape (optional)";
    if (nameHelp)
        qDebug() << "Arg 4 -> baudXXXXX (optional), baud57600, baud115200 or portrait/landscape (optional)";
    else
        qDebug() << "Arg 4 -> baudXXXXX (optional), baud57600, baud115200";
    qDebug() << "Arg 5 -> portrait/landscape (optional)";
}

QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

qint32 CommandLine::rateOf(const QString &option)
{
    static const struct
    {
        const char *name;
        qint32 rate;
    } table[] = {{"baud1200", 1200},   {"baud2400", 2400},   {"baud4800", 4800},   {"baud9600", 9600},
                 {"baud19200", 19200}, {"baud38400", 38400}, {"baud57600", 57600}, {"baud115200", 115200}};
    for (const auto &entry : table) {
        if (option == QLatin1String(entry.name))
            return entry.rate;
    }
    return 0;
}

// The test is case-sensitive: "io" becomes "io.hex", while "io.hex" stays as it is.
QString CommandLine::withHex(const QString &name)
{
    return name.endsWith(QLatin1String(".hex")) ? name : name + QStringLiteral(".hex");
}

void CommandLine::applyOption(const QString &argument, bool fileAllowed)
{
    // Whatever begins with "baud" is taken as a rate, never as a file, and is checked only at the
    // end of the constructor. With several rate options the last one wins.
    if (argument.startsWith(QLatin1String("baud"))) {
        m_baudOption = argument;
        return;
    }
    const QString lower = argument.toLower();
    if (lower == QLatin1String("portrait")) {
        m_portrait = true;
    } else if (lower == QLatin1String("landscape")) {
        m_portrait = false;
    } else if (fileAllowed) {
        m_fileName2 = withHex(argument);
        // A second file that does not exist is cleared without a message, which leaves the run
        // with one file.
        if (!QFileInfo::exists(m_basePath + m_fileName2))
            m_fileName2.clear();
        m_portrait = false;
    }
}

CommandLine::CommandLine(const QStringList &arguments)
{
    const int count = arguments.size() - 1;
    // With fewer than two arguments after the program's path, all members keep their defaults:
    // empty paths, 115200 baud, landscape.
    if (count < 2) {
        qDebug() << "Too Few Parameters";
        qDebug() << "Arg 1 -> hex file path";
        qDebug() << "Arg 2 -> hex file name1";
        qDebug() << "Arg 3 -> hex file name2 (optional) or baudXXXXX (optional), baud57600, baud115200";
        qDebug() << "Arg 4 -> baudXXXXX (optional), baud57600, baud115200";
        return;
    }

    QString own = arguments.at(0);
    // The last occurrence is cut, so "/opt/IoFlasher/IoFlasher" gives "/opt/IoFlasher/".
    const int cut = own.lastIndexOf(QLatin1String("IoFlasher"));
    if (cut >= 0)
        own = own.left(cut);
    m_programFolder = withSlash(own);
    // From here on a relative hex folder in argument 1 is resolved against the program's folder,
    // not the folder the program was started from.
    QDir::setCurrent(m_programFolder);
    qDebug() << "Arg list";
    for (int i = 0; i < arguments.size(); ++i)
        qDebug().nospace().noquote() << "Arg " << i << " - " << arguments.at(i);

    const QString folder = withSlash(arguments.at(1));
    if (!QFileInfo(folder).isDir()) {
        qDebug().nospace().noquote() << "Invalid file Path";
        pathHelp(false);
        return;
    }
    m_basePath = folder;
    m_fileName1 = withHex(arguments.at(2));
    // A missing first file does not end the parsing, so a second file and the options still count.
    if (!QFileInfo::exists(m_basePath + m_fileName1)) {
        m_fileName1.clear();
        qDebug() << "Invalid file name1";
        pathHelp(true);
    }
    if (count >= 3)
        applyOption(arguments.at(3), true);
    // Only argument 3 may name a file. Unknown words in arguments 4 and 5 are ignored, and so is
    // everything after argument 5.
    for (int i = 4; i <= qMin(count, 5); ++i)
        applyOption(arguments.at(i), false);

    m_baudRate = rateOf(m_baudOption);
    if (m_baudRate == 0) {
        qDebug().nospace().noquote() << "Invalid Baud rate - " << m_baudOption;
        qDebug() << "Valid Baud rates ";
        qDebug() << "baud1200, baud2400, baud4800, baud9600";
        qDebug() << "baud19200, baud38400, baud57600, baud115200";
        m_baudOption = QStringLiteral("baud115200");
        m_baudRate = 115200;
    }
    qDebug().nospace().noquote() << "Baud rate - " << m_baudOption;
    if (!m_fileName1.isEmpty())
        qDebug().nospace().noquote() << "File 1 Path: " << m_basePath + m_fileName1;
    if (!m_fileName2.isEmpty())
        qDebug().nospace().noquote() << "File 2 Path: " << m_basePath + m_fileName2;
}
