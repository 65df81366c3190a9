// Images per second of the QR image tool for the display program's call
// (mode 1, no caption, 200 x 200 PNG, one process per image), against
// Debian's qrencode making the same image (same text, error correction H,
// quiet zone of 4 modules, PNG, module size giving the size nearest 200
// pixels) in the same run. The two are run alternately, image by image, so
// both see the same machine load.
//
//   bench_qrimager [images]   (default 100 of each)
//
// Where the tool's time goes is shown beside the ratio: its start-up alone
// (a run that ends at once on an unknown mode), against two floors (a bare
// C++ program, which is all the tool now loads, and a bare program linked to
// Qt Core, which the tool used to load), and the image itself (encoding,
// painting, saving).

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>

#include <cmath>

namespace {

// Nanoseconds one run of program took; -1 when it did not end with status
// expectedStatus.
qint64 timeRun(const QString &program, const QStringList &args, int expectedStatus = 0)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != expectedStatus)
        return -1;
    return timer.nsecsElapsed();
}

// qrencode's module size for a total width nearest 200 pixels: the code's
// width in modules comes from a first run at one pixel per module.
int qrencodeModuleSize(const QString &qrencode, const QString &text)
{
    QProcess probe;
    probe.start(qrencode, {"-l", "H", "-m", "4", "-s", "1", "-t", "ASCII", "-o", "-", text});
    probe.waitForFinished(30000);
    const QList<QByteArray> lines = probe.readAllStandardOutput().split('\n');
    // ASCII output: two characters per module.
    const int modules = lines.isEmpty() ? 0 : lines.first().size() / 2;
    return modules > 0 ? qMax(1, int(std::lround(200.0 / modules))) : 4;
}

} // namespace

int main(int argc, char *argv[])
{
    // The bare reference: process start and Qt Core's loading, nothing else.
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return 0;
    QCoreApplication app(argc, argv);
    const int images = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 100;
    QTextStream out(stdout);

    const QString qrimager = QStringLiteral(QRIMAGER_PROGRAM);
    const QString qrencode = QStandardPaths::findExecutable(QStringLiteral("qrencode"));
    if (qrencode.isEmpty()) {
        out << "qrencode (Debian package qrencode) is not installed\n";
        return 1;
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        out << "no temporary folder\n";
        return 1;
    }

    // Ordering links as the display program renders them, one per image.
    auto textFor = [](int i) {
        return QStringLiteral("https://order.example.com/start?machine=Q47-000123&code=%1").arg(1000 + i);
    };
    const int moduleSize = qrencodeModuleSize(qrencode, textFor(0));
    const QString ours = dir.filePath(QStringLiteral("ours.png"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.png"));

    qint64 oursNs = 0;
    qint64 theirsNs = 0;
    qint64 startNs = 0; // the tool ending at once (unknown mode): process and library start-up
    qint64 bareNs = 0;  // a program that only loads Qt Core
    qint64 cppNs = 0;   // a program that only loads the C++ standard library
    for (int i = 0; i < images; ++i) {
        const QString text = textFor(i);
        const qint64 a = timeRun(qrimager, {"1", "false", "200", text, ours});
        const qint64 b = timeRun(qrencode, {"-l", "H", "-m", "4", "-s", QString::number(moduleSize), "-o", theirs, text});
        const qint64 c = timeRun(qrimager, {"9", "false", "200", text, ours}, 4);
        const qint64 d = timeRun(QCoreApplication::applicationFilePath(), {"--bare"});
        const qint64 e = timeRun(QStringLiteral(BARE_CPP_PROGRAM), {});
        if (a < 0 || b < 0 || c < 0 || d < 0 || e < 0) {
            out << (b < 0 ? "qrencode" : a < 0 || c < 0 ? "QrImager_5_12" : "a bare reference program") << " failed on image "
                << i << "\n";
            return 1;
        }
        oursNs += a;
        theirsNs += b;
        startNs += c;
        bareNs += d;
        cppNs += e;
    }

    const double oursRate = images * 1e9 / oursNs;
    const double theirsRate = images * 1e9 / theirsNs;
    out << "QR images of the display program's call (200 x 200 PNG, one process each), " << images << " of each\n";
    out << QString::asprintf("QrImager_5_12: %8.1f images/s\n", oursRate);
    out << QString::asprintf("  per run: %.1f ms, of which start-up alone %.1f ms, the image itself %.1f ms\n",
                             oursNs / 1e6 / images, startNs / 1e6 / images, (oursNs - startNs) / 1e6 / images);
    out << QString::asprintf("  start-up floors: a bare C++ program %.1f ms, a bare Qt Core program %.1f ms\n",
                             cppNs / 1e6 / images, bareNs / 1e6 / images);
    out << QString::asprintf("qrencode:      %8.1f images/s  (module size %d), %.1f ms per run\n", theirsRate, moduleSize,
                             theirsNs / 1e6 / images);
    out << QString::asprintf("ratio QrImager_5_12 / qrencode: %.2f\n", oursRate / theirsRate);
    return 0;
}
