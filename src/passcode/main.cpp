// PassMint_5_12 key-name file-path [output-folder]
//
// Writes the passcode of one file (32 lower-case hexadecimal characters, no
// line end) into output-folder + "password.file"; without an output folder
// into "password.file" of the working folder. The folder text is put in
// front of the file name as it stands, so it ends with "/". key-name is
// "KEY_IMPORT_EXPORT" (content passcodes) or "KEY_5_12_3" (software
// packages); the keys come from the installation settings and are never
// printed. Exit status: 0 written, 1 wrong command line, 2 key missing from
// the installation, 3 file unreadable, 4 output not writable. Nothing is
// written unless the passcode is whole.
#include "FilePasscode.h"
#include "PackageKeys.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4) {
        std::fprintf(stderr, "usage: PassMint_5_12 KEY_IMPORT_EXPORT|KEY_5_12_3 file-path [output-folder]\n");
        return 1;
    }
    QByteArray key;
    if (args.at(1) == QLatin1String("KEY_IMPORT_EXPORT"))
        key = PackageKeys::keyImportExport();
    else if (args.at(1) == QLatin1String("KEY_5_12_3"))
        key = PackageKeys::key5_12_3();
    else {
        std::fprintf(stderr, "PassMint_5_12: unknown key name\n");
        return 1;
    }
    if (key.isEmpty()) {
        std::fprintf(stderr, "PassMint_5_12: the key is missing from the installation settings\n");
        return 2;
    }
    const QByteArray passcode = FilePasscode::ofFile(args.at(2), key);
    if (passcode.size() != 32) {
        std::fprintf(stderr, "PassMint_5_12: cannot read %s\n", qPrintable(args.at(2)));
        return 3;
    }
    QSaveFile out((args.size() == 4 ? args.at(3) : QString()) + QStringLiteral("password.file"));
    if (!out.open(QIODevice::WriteOnly) || out.write(passcode) != passcode.size() || !out.commit()) {
        std::fprintf(stderr, "PassMint_5_12: cannot write password.file\n");
        return 4;
    }
    return 0;
}
