// QrImager: renders a text, a text file or every text file of a folder to
// square QR code images, optionally captioned.
//
//   QrImager mode caption size input [output] [caption-text]
//
// The display program runs it once per image (mode 1, captions off). Every
// message goes to standard error, one line each; the exit status tells the
// outcome (see ExitStatus). The program links no Qt library: only a caption
// or an image format other than PNG and BMP loads the drawing module.

#include "QrImage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using QrImage::log;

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
        QrImage::log(line);
}

// A decimal integer, blanks around it allowed; 0 when the argument is not
// one or does not fit an int.
int toInt(const std::string &argument)
{
    size_t begin = 0;
    size_t end = argument.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(argument[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(argument[end - 1])))
        --end;
    size_t digits = begin;
    if (digits < end && (argument[digits] == '+' || argument[digits] == '-'))
        ++digits;
    if (digits == end)
        return 0;
    for (size_t i = digits; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(argument[i])))
            return 0;
    }
    errno = 0;
    const long long value = std::strtoll(argument.c_str() + begin, nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return 0;
    return int(value);
}

bool isRegularFile(const std::string &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isFolder(const std::string &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Reads a whole file's bytes; false when it cannot be opened or read (a
// folder cannot).
bool readFile(const std::string &path, std::string *bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    bytes->clear();
    char buffer[65536];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        bytes->append(buffer, size_t(got));
    }
    ::close(fd);
    return ok;
}

// The text files of a folder: plain files (or links to them) whose name ends
// in ".txt" in any case, hidden ones left out, ordered by name without regard
// to case. A folder that cannot be listed holds none.
void textFilesIn(const std::string &folder, std::vector<std::string> *names)
{
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.' || name.size() < 4
            || !QrImage::equalsIgnoringCase(name.substr(name.size() - 4), ".txt"))
            continue;
        if (isRegularFile(folder + '/' + name))
            names->push_back(name);
    }
    ::closedir(dir);
    auto lower = [](std::string s) {
        for (char &c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::sort(names->begin(), names->end(), [&](const std::string &a, const std::string &b) {
        const std::string la = lower(a);
        const std::string lb = lower(b);
        return la != lb ? la < lb : a < b;
    });
}

// The image beside a text file: only the file name loses its ".txt" parts,
// so a folder with ".txt" in its name still names the same folder.
std::string imagePathBeside(const std::string &textPath)
{
    const size_t slash = textPath.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return textPath.substr(0, nameStart) + QrImage::imageFileName(textPath.substr(nameStart));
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

    // Arguments are taken as the bytes the caller passed.
    const std::vector<std::string> args(argv, argv + argc);

    const bool captions = QrImage::equalsIgnoringCase(args.at(2), "true");
    // The drawing module, when an image needed it, is closed at the end.
    struct Finish {
        ~Finish() { QrImage::finish(); }
    } finish;
    const int size = toInt(args.at(3));
    const int mode = toInt(args.at(1));

    std::map<std::string, std::string> jobs; // text by output path, produced in path order
    bool ownCaption = true;                  // caption each job with its own text
    std::string captionText;
    switch (mode) {
    case ModeString:
        jobs[argCount >= 5 ? args.at(5) : std::string()] = args.at(4);
        if (captions && argCount == 6) {
            ownCaption = false;
            captionText = args.at(6);
        }
        break;
    case ModeFile: {
        const std::string &input = args.at(4);
        struct stat info;
        if (::stat(input.c_str(), &info) != 0) {
            log("Input file does not exist");
            return EXIT_ERROR_FILE_NOT_EXISTS;
        }
        std::string text;
        if (!readFile(input, &text)) {
            log("EXIT_ERROR_FILE_NOT_EXISTS");
            return EXIT_ERROR_FILE_NOT_EXISTS;
        }
        jobs[imagePathBeside(input)] = text;
        if (captions && argCount == 5) {
            ownCaption = false;
            captionText = args.at(5);
        }
        break;
    }
    case ModeDirectory: {
        const std::string &folder = args.at(4);
        std::vector<std::string> names;
        if (!isFolder(folder)) {
            log("EXIT_ERROR_DIR_NOT_EXISTS");
            return EXIT_ERROR_DIR_NOT_EXISTS;
        }
        textFilesIn(folder, &names);
        for (const std::string &name : names) {
            std::string text;
            if (!readFile(folder + '/' + name, &text)) {
                log("EXIT_ERROR_FILE_NOT_EXISTS");
                return EXIT_ERROR_FILE_NOT_EXISTS;
            }
            jobs[folder + '/' + QrImage::imageFileName(name)] = text;
        }
        break;
    }
    default:
        log("EXIT_INVALID_MODE");
        return EXIT_INVALID_MODE;
    }

    for (const auto &job : jobs) {
        std::string caption;
        if (captions)
            caption = ownCaption ? job.second : captionText;
        if (!QrImage::generateImage(job.second, job.first, size, caption)) {
            log("EXIT_ERROR_IMAGE_GEN_FAIL");
            return EXIT_ERROR_IMAGE_GEN_FAIL;
        }
        log(job.second + " -> " + job.first);
    }
    return EXIT_OK;
}

} // namespace

int main(int argc, char *argv[])
{
    return run(argc, argv);
}
