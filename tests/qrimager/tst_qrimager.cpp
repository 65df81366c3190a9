// The QR image tool, run as the display program runs it: a child process,
// judged by its exit status, its messages and the images it leaves, which an
// independent decoder (zbarimg) reads back.

#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

struct Run {
    int status = -1; // exit status, or -1 when the program did not end normally
    QString log;     // everything it wrote to standard error
};

Run runTool(const QStringList &args)
{
    QProcess tool;
    tool.start(TestRoot::builtProgram(QStringLiteral("src/qrimager/QrImager_5_12")), args);
    Run run;
    if (!tool.waitForFinished(30000)) {
        tool.kill();
        tool.waitForFinished();
        return run;
    }
    run.log = QString::fromUtf8(tool.readAllStandardError());
    if (tool.exitStatus() == QProcess::NormalExit)
        run.status = tool.exitCode();
    return run;
}

// The bytes the code carries, as zbarimg reads them (no character-set guess).
QByteArray decode(const QString &imagePath)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {"-q", "--raw", "-Sbinary", imagePath});
    if (!zbar.waitForFinished(30000) || zbar.exitCode() != 0)
        return QByteArray("<not decoded>");
    return zbar.readAllStandardOutput();
}

QString path(const QString &relative)
{
    return TestRoot::root() + QLatin1Char('/') + relative;
}

void writeText(const QString &file, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text);
}

// Pixels drawn by the caption pen (blue) in rows [fromRow, toRow).
int bluePixels(const QImage &image, int fromRow, int toRow)
{
    int count = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() - c.red() > 60 && c.blue() - c.green() > 60) // anti-aliased blue
                ++count;
        }
    return count;
}

QString longText()
{
    QString text = QStringLiteral("https://order.example.com/machine/Q47-000123/menu?");
    // About 250 bytes: version 17 at error correction H (qrencode: 85
    // modules), 93 with the quiet zone, so 2.15 pixels a module at 200 pixels.
    for (int i = 0; text.size() < 250; ++i)
        text += QStringLiteral("item%1=large-latte-extra-shot&").arg(i);
    return text;
}

} // namespace

class tst_QrImager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            QSKIP("zbarimg (zbar-tools) is not installed");
    }

    void init() { TestRoot::clear(); }

    void displayProgramCall_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("url") << QStringLiteral("https://order.example.com/start?code=4711&lang=en_US");
        QTest::newRow("digits") << QStringLiteral("012345678901234567890");
        QTest::newRow("long text") << longText();
        QTest::newRow("non-ASCII") << QStringLiteral("Café crème, Grüße — 咖啡 ☕");
        QTest::newRow("one character") << QStringLiteral("A");
    }

    // Mode 1, captions off, size 200, the text, a ".png" path.
    void displayProgramCall()
    {
        QFETCH(QString, text);
        const QString image = path("utilities/OrderApp.png");
        QDir().mkpath(path("utilities"));

        const Run run = runTool({"1", "false", "200", text, image});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.log.contains(text + " -> " + image), qPrintable(run.log));

        const QImage written(image);
        QCOMPARE(written.size(), QSize(200, 200));
        QCOMPARE(bluePixels(written, 0, 200), 0); // no caption
        QCOMPARE(decode(image), text.toUtf8());
    }

    // The common call is written by the tool alone, as a black-and-white
    // image of whole modules; only captions and other formats need the
    // drawing module beside it, and without it they fail and say so.
    void drawingModuleOnlyWhereNeeded()
    {
        const QString alone = path("alone");
        QDir().mkpath(alone);
        QVERIFY(QFile::copy(TestRoot::builtProgram(QStringLiteral("src/qrimager/QrImager_5_12")), alone + "/QrImager"));
        auto runAlone = [&](const QStringList &args) {
            QProcess tool;
            tool.start(alone + "/QrImager", args);
            tool.waitForFinished(30000);
            return std::make_pair(tool.exitCode(), QString::fromUtf8(tool.readAllStandardError()));
        };
        for (const QString &name : {QStringLiteral("plain.png"), QStringLiteral("plain.BMP")}) {
            QCOMPARE(runAlone({"1", "false", "200", "plain 1", alone + "/" + name}).first, 0);
            const QImage image(alone + "/" + name);
            QCOMPARE(image.size(), QSize(200, 200));
            QCOMPARE(image.depth(), 1);
            QCOMPARE(decode(alone + "/" + name), QByteArray("plain 1"));
            // Quiet zone: the code "plain 1" is 21 modules (29 with the zone),
            // so the first 4 * 200 / 29 = 27 columns and rows are white, and
            // the finder pattern's corner right after it is black.
            QCOMPARE(image.pixel(27, 27), qRgb(255, 255, 255));
            QCOMPARE(image.pixel(28, 28), qRgb(0, 0, 0));
            QCOMPARE(image.pixel(199, 199), qRgb(255, 255, 255));
        }
        const auto captioned = runAlone({"1", "true", "200", "plain 1", alone + "/caption.png"});
        QCOMPARE(captioned.first, 2);
        QVERIFY2(captioned.second.contains("drawing module") && captioned.second.contains("EXIT_ERROR_IMAGE_GEN_FAIL"),
                 qPrintable(captioned.second));
        QCOMPARE(runAlone({"1", "false", "200", "plain 1", alone + "/other.jpg"}).first, 2);
        QVERIFY(!QFile::exists(alone + "/caption.png") && !QFile::exists(alone + "/other.jpg"));

        // With the module beside it, as start-up installs the two, the same
        // calls draw the caption and write the other format.
        QVERIFY(QFile::copy(TestRoot::builtProgram(QStringLiteral("src/qrimager/libQrImagerGui.so")),
                            alone + "/libQrImagerGui.so"));
        const auto withModule = runAlone({"1", "true", "200", "plain 1", alone + "/caption.png"});
        QVERIFY2(withModule.first == 0, qPrintable(withModule.second));
        const QImage captionImage(alone + "/caption.png");
        QVERIFY(bluePixels(captionImage, 191, 200) > 20);
        QCOMPARE(bluePixels(captionImage, 0, 191), 0);
        QCOMPARE(decode(alone + "/caption.png"), QByteArray("plain 1"));
        QCOMPARE(runAlone({"1", "false", "200", "plain 1", alone + "/other.jpg"}).first, 0);
        QCOMPARE(QImageReader(alone + "/other.jpg").format(), QByteArray("jpeg"));
    }

    // The tool loads no Qt library at all (the loader's list of what it
    // would load, its own needs and theirs): only the drawing module does.
    void linksNoQt()
    {
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {TestRoot::builtProgram(QStringLiteral("src/qrimager/QrImager_5_12"))});
        QVERIFY(ldd.waitForFinished(30000));
        QCOMPARE(ldd.exitCode(), 0);
        const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        QVERIFY2(libraries.contains("libc.so"), qPrintable(libraries)); // the list is the real one
        QVERIFY2(!libraries.contains("libQt", Qt::CaseInsensitive), qPrintable(libraries));
    }

    // Formats Qt writes through its image plugins still follow the extension.
    void pluginFormat()
    {
        QDir().mkpath(path("img"));
        QCOMPARE(runTool({"1", "false", "200", "menu 7", path("img/menu.jpg")}).status, 0);
        QImageReader reader(path("img/menu.jpg"));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(decode(path("img/menu.jpg")), QByteArray("menu 7"));
    }

    void captions()
    {
        const QString text = QStringLiteral("https://training.example.com/clean");
        QDir().mkpath(path("img"));

        // Five arguments: the text itself is the caption ("true" in any case).
        const Run own = runTool({"1", "TRUE", "200", text, path("img/own.png")});
        QCOMPARE(own.status, 0);
        const QImage ownImage(path("img/own.png"));
        QCOMPARE(ownImage.size(), QSize(200, 200));
        QVERIFY(bluePixels(ownImage, 191, 200) > 20);
        QCOMPARE(bluePixels(ownImage, 0, 191), 0); // only the bottom nine rows
        QCOMPARE(decode(path("img/own.png")), text.toUtf8());

        // Six arguments: the sixth is the caption.
        QCOMPARE(runTool({"1", "true", "200", text, path("img/same.png"), text}).status, 0);
        QCOMPARE(QImage(path("img/same.png")), ownImage);
        QCOMPARE(runTool({"1", "true", "200", text, path("img/other.png"), "Scan me"}).status, 0);
        const QImage otherImage(path("img/other.png"));
        QVERIFY(otherImage != ownImage);
        QCOMPARE(otherImage.copy(0, 0, 200, 191), ownImage.copy(0, 0, 200, 191));

        // Captions off: the sixth argument is ignored.
        QCOMPARE(runTool({"1", "no", "200", text, path("img/plain.png"), "Scan me"}).status, 0);
        QCOMPARE(bluePixels(QImage(path("img/plain.png")), 0, 200), 0);
    }

    void fileMode_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("upper-case extension") << "in/notes.TXT" << "in/notes.bmp";
        QTest::newRow("every .txt removed") << "in/a.txt.txt" << "in/a.bmp";
        QTest::newRow("folder keeps its name") << "in.txt/b.Txt" << "in.txt/b.bmp";
    }

    void fileMode()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        const QByteArray content("Menü 3: Flat White\nhttps://example.com/m/3");
        writeText(path(input), content);

        const Run run = runTool({"2", "false", "120", path(input)});
        QCOMPARE(run.status, 0);
        QVERIFY2(QFile::exists(path(output)), qPrintable(run.log));
        QImageReader reader(path(output));
        QCOMPARE(reader.format(), QByteArray("bmp"));
        QCOMPARE(reader.size(), QSize(120, 120));
        QCOMPARE(decode(path(output)), content);
    }

    // A file's whole content is encoded, zero bytes and what follows them included.
    void fileModeKeepsZeroBytes()
    {
        const QByteArray content("first\0second\0", 14);
        writeText(path("in/zero.txt"), content);
        const Run run = runTool({"2", "false", "200", path("in/zero.txt")});
        QCOMPARE(run.status, 0);
        QCOMPARE(decode(path("in/zero.bmp")), content);
    }

    // The message says why a dense code was refused.
    void denseCodeSaysWhy()
    {
        const Run run = runTool({"1", "false", "21", "t", path("x.png")});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.log.contains("QR code of 29 modules (with its quiet zone) needs at least 58 pixels, the image has 21"),
                 qPrintable(run.log));
    }

    void fileModeCaption()
    {
        writeText(path("in/id.txt"), "ID 42");
        QCOMPARE(runTool({"2", "true", "200", path("in/id.txt"), "Machine 42"}).status, 0);
        const QImage image(path("in/id.bmp"));
        QVERIFY(bluePixels(image, 191, 200) > 20);
        QCOMPARE(decode(path("in/id.bmp")), QByteArray("ID 42"));
    }

    void folderMode()
    {
        writeText(path("codes/b.txt"), "second");
        writeText(path("codes/a.TXT"), "first");
        writeText(path("codes/readme.md"), "not a text file");
        QDir().mkpath(path("codes/folder.txt"));

        const Run run = runTool({"3", "false", "150", path("codes")});
        QCOMPARE(run.status, 0);
        const int first = run.log.indexOf("first -> " + path("codes") + "/a.bmp");
        const int second = run.log.indexOf("second -> " + path("codes") + "/b.bmp");
        QVERIFY2(first >= 0 && second > first, qPrintable(run.log)); // in output-path order
        QCOMPARE(decode(path("codes/a.bmp")), QByteArray("first"));
        QCOMPARE(decode(path("codes/b.bmp")), QByteArray("second"));
        QCOMPARE(QImage(path("codes/b.bmp")).size(), QSize(150, 150));
        QCOMPARE(QDir(path("codes")).entryList({"*.bmp"}, QDir::Files), QStringList({"a.bmp", "b.bmp"}));
    }

    void folderModeEmpty()
    {
        QDir().mkpath(path("empty"));
        const Run run = runTool({"3", "false", "200", path("empty")});
        QCOMPARE(run.status, 0);
        QVERIFY(QDir(path("empty")).isEmpty());
    }

    // An image failing part-way leaves the images made before it.
    void folderModeStopsAtFailure()
    {
        writeText(path("codes/a.txt"), "fits");
        writeText(path("codes/b.txt"), QByteArray(3000, 'x'));
        writeText(path("codes/c.txt"), "never reached");
        const Run run = runTool({"3", "false", "200", path("codes")});
        QCOMPARE(run.status, 2);
        QVERIFY(QFile::exists(path("codes/a.bmp")));
        QVERIFY(!QFile::exists(path("codes/b.bmp")));
        QVERIFY(!QFile::exists(path("codes/c.bmp")));
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString out = QStringLiteral("@/out/code.png"); // "@" stands for the test root
        QTest::newRow("three arguments") << QStringList{"1", "false", "200"} << 1 << "EXIT_ERROR_INVALID_PARAMS";
        QTest::newRow("seven arguments") << QStringList{"1", "false", "200", "t", out, "c", "x"} << 1
                                         << "EXIT_ERROR_INVALID_PARAMS";
        QTest::newRow("text too long") << QStringList{"1", "false", "200", QString(3000, 'x'), out} << 2
                                       << "EXIT_ERROR_IMAGE_GEN_FAIL";
        QTest::newRow("no image extension") << QStringList{"1", "false", "200", "t", "@/out/code.nope"} << 2
                                            << "EXIT_ERROR_IMAGE_GEN_FAIL";
        QTest::newRow("missing folder") << QStringList{"1", "false", "200", "t", "@/missing/code.png"} << 2
                                        << "EXIT_ERROR_IMAGE_GEN_FAIL";
        QTest::newRow("no output path") << QStringList{"1", "false", "200", "t"} << 2 << "EXIT_ERROR_IMAGE_GEN_FAIL";
        QTest::newRow("size 0") << QStringList{"1", "false", "0", "t", out} << 2 << "EXIT_ERROR_IMAGE_GEN_FAIL";
        // Fewer than two pixels a module: 600 bytes need version 27 at error
        // correction H (125 modules + 8 of quiet zone) > 100 pixels a side;
        // the smallest code (21 + 8 modules) never fits 21 pixels.
        QTest::newRow("too dense for 200 pixels") << QStringList{"1", "false", "200", QString(600, 'x'), out} << 2
                                                  << "EXIT_ERROR_IMAGE_GEN_FAIL";
        QTest::newRow("any text at 21 pixels") << QStringList{"1", "false", "21", "t", out} << 2
                                               << "EXIT_ERROR_IMAGE_GEN_FAIL";
        QTest::newRow("size not a number") << QStringList{"1", "false", "big", "t", out} << 2
                                           << "EXIT_ERROR_IMAGE_GEN_FAIL";
        QTest::newRow("missing input file") << QStringList{"2", "false", "200", "@/out/none.txt"} << 3
                                            << "Input file does not exist";
        QTest::newRow("unreadable input file") << QStringList{"2", "false", "200", "@/out"} << 3
                                               << "EXIT_ERROR_FILE_NOT_EXISTS";
        QTest::newRow("mode 0") << QStringList{"0", "false", "200", "t", out} << 4 << "EXIT_INVALID_MODE";
        QTest::newRow("mode 4") << QStringList{"4", "false", "200", "t", out} << 4 << "EXIT_INVALID_MODE";
        QTest::newRow("mode not a number") << QStringList{"one", "false", "200", "t", out} << 4 << "EXIT_INVALID_MODE";
        QTest::newRow("missing folder for mode 3") << QStringList{"3", "false", "200", "@/none"} << 5
                                                   << "EXIT_ERROR_DIR_NOT_EXISTS";
        QTest::newRow("mode 3 on a file") << QStringList{"3", "false", "200", "@/out/input.txt"} << 5
                                          << "EXIT_ERROR_DIR_NOT_EXISTS";
    }

    void errors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        writeText(path("out/input.txt"), "input");
        args.replaceInStrings(QRegularExpression("^@"), TestRoot::root());

        const Run run = runTool(args);
        QCOMPARE(run.status, status);
        const QStringList lines = run.log.split('\n', QString::SkipEmptyParts);
        QVERIFY2(!lines.isEmpty() && lines.last() == message, qPrintable(run.log));
        QCOMPARE(QDir(path("out")).entryList(QDir::Files), QStringList({"input.txt"})); // no image left
    }

    void usageText()
    {
        const Run run = runTool({"1"});
        QCOMPARE(run.status, 1);
        const QStringList lines = run.log.split('\n');
        const int start = lines.indexOf("Invalid list of arguments");
        QVERIFY2(start >= 0, qPrintable(run.log));
        QCOMPARE(lines.at(start + 1),
                 "********************* USAGE 3 Different Modes to Encode *******************************");
        QCOMPARE(lines.at(start + 2), QString());
        QCOMPARE(lines.at(start + 3), "                     Mode:  argv[1] -> 1 - String Encode");
        QVERIFY(lines.contains("                     Mode:  argv[1] -> 2 - File Encode"));
        QVERIFY(lines.contains("                     Mode:  argv[1] -> 3 - Directory Encode"));
        const int end = lines.indexOf(QString(87, '*'));
        QVERIFY(end > start);
        QCOMPARE(lines.at(end + 1), "EXIT_ERROR_INVALID_PARAMS");
    }
};

DU_TEST_MAIN(tst_QrImager)
#include "tst_qrimager.moc"
