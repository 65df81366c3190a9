// Passcodes of every file of a content tree of about 200 MB (the passcode
// code of the content export and update, one file after the other) against
// the system's "md5sum" over the same files, measured in the same run; best
// of three each. Prints "ratio N" last (passcodes / md5sum).
//
//   build/bench/passcode/bench_passcode [megabytes]

#include "FilePasscode.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int megabytes = argc > 1 ? QByteArray(argv[1]).toInt() : 200;
    QTemporaryDir tree;
    // Images and videos of mixed sizes in four folders; no size a multiple of 1024.
    QStringList files;
    qint64 total = 0;
    QByteArray block(1024 * 1024, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 131 + (i >> 10)) & 0xff);
    for (int n = 0; total < qint64(megabytes) * 1024 * 1024; ++n) {
        const QString folder = tree.path() + QStringLiteral("/folder%1/").arg(n % 4);
        QDir().mkpath(folder);
        const qint64 size = (n % 3 == 0 ? 9 : 1) * 1024 * 1024 + 777 * (n + 1);
        QFile f(folder + QStringLiteral("file%1.bin").arg(n));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (qint64 written = 0; written < size; written += block.size())
            f.write(block.constData(), qMin<qint64>(block.size(), size - written));
        total += size;
        files << f.fileName();
    }
    std::printf("tree: %d files, %lld bytes\n", int(files.size()), total);

    const QByteArray key("ABCDEFGHIJKLMNOP");
    qint64 best = -1;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        for (const QString &file : qAsConst(files)) {
            if (FilePasscode::ofFile(file, key).size() != 32)
                return 1;
        }
        const qint64 ms = t.elapsed();
        best = best < 0 ? ms : qMin(best, ms);
    }
    std::printf("passcodes: %lld ms\n", best);

    qint64 reference = -1;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(QStringLiteral("md5sum"), files);
        if (!p.waitForFinished(600000) || p.exitCode() != 0)
            return 1;
        const qint64 ms = t.elapsed();
        reference = reference < 0 ? ms : qMin(reference, ms);
    }
    std::printf("md5sum: %lld ms\n", reference);
    std::printf("ratio %.2f\n", double(best) / double(qMax<qint64>(1, reference)));
    return 0;
}
