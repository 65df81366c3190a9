// What a USB stick brings for an import, as arbitrary bytes. The input's
// first byte chooses the reader:
//   even: the audio prompts' recording table ("TextToAudio.csv"): the
//         records read, written back as table lines and read again must
//         come out the same (a field with a comma, quote or line break
//         survives the round trip);
//   odd:  a content folder's "import.ini" (the rest of the input, cut in
//         two: the top folder's and a subfolder's) over two files, read by
//         the one import rule both imports use (vouchedByImportIni: the
//         stick's folder by folder, the cloud's through vouchedFiles over
//         the tree): it may take or refuse only entries inside the folder,
//         take only regular files that are there and never "import.ini" or
//         the never-copied files, report missing only what is absent, and
//         put no entry in two lists; the tree's verdict is the folders'.

#include "Accessibility.h"
#include "ImportExport.h"
#include "FuzzRoot.h"
#include "PlatformRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

QString g_root;

bool put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

void tableRoundTrip(const QByteArray &bytes)
{
    const QList<QStringList> records = Accessibility_c::readTable(bytes);
    QString text;
    for (const QStringList &record : records)
        text += Accessibility_c::tableLine(record) + QLatin1Char('\n');
    if (Accessibility_c::readTable(text.toUtf8()) != records)
        std::abort();
}

void passcodeTree(const QByteArray &bytes)
{
    const QString folder = g_root + QStringLiteral("/stick/Content/");
    QDir(folder).removeRecursively();
    const int cut = bytes.isEmpty() ? 0 : quint8(bytes.at(0)) % (bytes.size() + 1);
    if (!put(folder + QStringLiteral("import.ini"), bytes.mid(1, cut)) || !put(folder + QStringLiteral("a.png"), "image")
        || !put(folder + QStringLiteral("sub/import.ini"), bytes.mid(1 + cut)) || !put(folder + QStringLiteral("sub/b.png"), "b")
        || !put(g_root + QStringLiteral("/stick/outside.png"), "outside"))
        std::abort();
    // Folder by folder, as the stick import reads them.
    QSet<QString> folderVouched;
    QSet<QString> folderRefused;
    for (const QString &dir : {QString(), QStringLiteral("sub/")}) {
        const ImportExport_c::struct_Vouching v = ImportExport_c::vouchedByImportIni(folder + dir);
        QSet<QString> seen;
        for (const QStringList *list : {&v.vouched, &v.refused, &v.missing}) {
            for (const QString &path : *list) {
                if (!ImportExport_c::isPlainRelativePath(path) || seen.contains(path))
                    std::abort();
                seen.insert(path);
            }
        }
        for (const QString &path : v.vouched) {
            const QString name = QFileInfo(path).fileName();
            if (!QFileInfo(folder + dir + path).isFile() || name == QLatin1String("import.ini")
                || name == QLatin1String("files.ini") || name == QLatin1String("MachineSettings_ServiceInfo.ini"))
                std::abort();
            folderVouched.insert(dir + path);
        }
        for (const QString &path : v.refused) {
            if (!QFileInfo::exists(folder + dir + path))
                std::abort();
            folderRefused.insert(dir + path);
        }
        for (const QString &path : v.missing) {
            if (QFileInfo::exists(folder + dir + path))
                std::abort();
        }
    }
    // Over the tree, as the cloud's import reads it.
    QStringList vouched;
    QStringList refused;
    ImportExport_c::vouchedFiles(folder, &vouched, &refused);
    for (const QString &path : vouched) {
        if (!folderVouched.contains(path) || folderRefused.contains(path))
            std::abort();
    }
    for (const QString &path : refused) {
        if (!folderRefused.contains(path))
            std::abort();
    }
    for (const QStringList *list : {&vouched, &refused}) {
        for (const QString &path : *list) {
            if (!ImportExport_c::isPlainRelativePath(path) || !QFileInfo::exists(folder + path))
                std::abort();
        }
    }
    for (const QString &path : vouched) {
        if (QFileInfo(path).fileName() == QLatin1String("import.ini"))
            std::abort();
    }
    for (const QString &path : vouched) {
        if (refused.contains(path))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    g_root = FuzzRoot::own(*argv, "usbimport");
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), int(size - 1));
    if (data[0] & 1)
        passcodeTree(rest);
    else
        tableRoundTrip(rest);
    return 0;
}
