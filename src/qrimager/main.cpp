// QrImager: renders a text, a text file or every text file of a folder to
// square QR code images, optionally captioned.
//
//   QrImager mode caption size input [output] [caption-text]
//
// The display program runs it once per image (mode 1, captions off). Every
// message goes to standard error as a Qt debug message; the exit status tells
// the outcome (see ExitStatus).

#include "QrImage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <memory>

namespace {

enum ExitStatus {
    EXIT_OK = 0,
    EXIT_ERROR_INVALID_PARAMS = 1,
    EXIT_ERROR_IMAGE_GEN_FAIL = 2,
    EXIT_ERROR_FILE_NOT_EXISTS = 3,
    EXIT_INVALID_MODE = 4,
    EXIT_ERROR_DIR_NOT_EXISTS = 5,
};

enum Mode {
    ModeString = 1,
    ModeFile = 2,
    ModeDirectory = 3,
};

void log(const char *line)
{
    qDebug("%s", line);
}

void log(const QString &line)
{
    qDebug("%s", qPrintable(line));
}

void logUsage()
{
    static const char *const usage[] = {
        "Invalid list of arguments",
        "********************* USAGE 3 Different Modes to Encode *******************************",
        "",
        "                     Mode:  argv[1] -> 1 - String Encode",
        "                            argv[2] -> boolean(true/false) to print the contents on the code",
        "                            argv[3] -> size(square)",
        "                            argv[4] -> String to encode",
        "                            argv[5] -> Output file name (path and name)",
        "                            argv[6] -> Optional overlay text",
        "",
        "",
        "                     Mode:  argv[1] -> 2 - File Encode",
        "                            argv[2] -> boolean(true/false) to print the contents on the code",
        "                            argv[3] -> size(square)",
        "                            argv[4] -> Input file name (path and name, .txt files)",
        "                            argv[5] -> Optional overlay text",
        "",
        "",
        "                     Mode:  argv[1] -> 3 - Directory Encode",
        "                            argv[2] -> boolean(true/false) to print the contents on the code",
        "                            argv[3] -> size(square)",
        "                            argv[4] -> Input directory path",
        "***************************************************************************************",
    };
    for (const char *line : usage)
        log(line);
}

// One image to make. The code carries the text's bytes as given: a command
// line argument as the caller passed it, a text file's content as stored
// (UTF-8), so no character is lost when the locale is not UTF-8.
struct Job {
    QString text;
    QByteArray bytes;
};

Job jobFromArgument(const char *argument)
{
    return {QString::fromLocal8Bit(argument), QByteArray(argument)};
}

// Reads a whole text file (UTF-8); false when it cannot be opened.
bool readJob(const QString &path, Job *job)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    job->bytes = file.readAll();
    job->text = QString::fromUtf8(job->bytes);
    return true;
}

// The image beside a text file: only the file name loses its ".txt" parts,
// so a folder with ".txt" in its name still names the same folder.
QString imagePathBeside(const QString &textPath)
{
    const int nameStart = textPath.lastIndexOf(QLatin1Char('/')) + 1;
    return textPath.left(nameStart) + QrImage::imageFileName(textPath.mid(nameStart));
}

int run(int argc, char *argv[])
{
    log("****************************************");
    log("QrImager_5_12 Version 1.0");
    log("****************************************");

    const int argCount = argc - 1;
    if (argCount < 4 || argCount > 6) {
        logUsage();
        log("EXIT_ERROR_INVALID_PARAMS");
        return EXIT_ERROR_INVALID_PARAMS;
    }

    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    const bool captions = args.at(2).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    // The drawing module, when an image needed it, is closed at the end.
    struct Finish {
        ~Finish() { QrImage::finish(); }
    } finish;
    const int size = args.at(3).toInt();
    const int mode = args.at(1).toInt();

    QMap<QString, Job> jobs; // by output path, produced in path order
    QString captionText;         // null: caption with each job's own text
    switch (mode) {
    case ModeString:
        jobs.insert(argCount >= 5 ? args.at(5) : QString(), jobFromArgument(argv[4]));
        if (captions && argCount == 6)
            captionText = args.at(6);
        break;
    case ModeFile: {
        const QString input = args.at(4);
        if (!QFileInfo::exists(input)) {
            log("Input file does not exist");
            return EXIT_ERROR_FILE_NOT_EXISTS;
        }
        Job job;
        if (!readJob(input, &job)) {
            log("EXIT_ERROR_FILE_NOT_EXISTS");
            return EXIT_ERROR_FILE_NOT_EXISTS;
        }
        jobs.insert(imagePathBeside(input), job);
        if (captions && argCount == 5)
            captionText = args.at(5);
        break;
    }
    case ModeDirectory: {
        const QString folder = args.at(4);
        const QDir dir(folder);
        if (!dir.exists()) {
            log("EXIT_ERROR_DIR_NOT_EXISTS");
            return EXIT_ERROR_DIR_NOT_EXISTS;
        }
        const QStringList names = dir.entryList({QStringLiteral("*.txt")}, QDir::Files);
        for (const QString &name : names) {
            Job job;
            if (!readJob(dir.filePath(name), &job)) {
                log("EXIT_ERROR_FILE_NOT_EXISTS");
                return EXIT_ERROR_FILE_NOT_EXISTS;
            }
            jobs.insert(folder + QLatin1Char('/') + QrImage::imageFileName(name), job);
        }
        break;
    }
    default:
        log("EXIT_INVALID_MODE");
        return EXIT_INVALID_MODE;
    }

    for (auto job = jobs.cbegin(); job != jobs.cend(); ++job) {
        QString caption;
        if (captions)
            caption = captionText.isNull() ? job->text : captionText;
        if (!QrImage::generateImage(job->bytes, job.key(), size, caption)) {
            log("EXIT_ERROR_IMAGE_GEN_FAIL");
            return EXIT_ERROR_IMAGE_GEN_FAIL;
        }
        log(job->text + QStringLiteral(" -> ") + job.key());
    }
    return EXIT_OK;
}

} // namespace

int main(int argc, char *argv[])
{
    return run(argc, argv);
}
