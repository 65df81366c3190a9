// The training material over fixture folders: the list of trainings, paging,
// types, the table of contents, page files that leave their folder, files
// that are no INI, the settings with their save and discard, and the
// training link with its QR image (the real QR image tool, installed where
// the program runs it, and zbarimg reading the image back).
#include "AppPaths.h"
#include "IniText.h"
#include "Locale.h"
#include "PlatformRoot.h"
#include "QRCode.h"
#include "QRCodeWorker.h"
#include "QrTool.h"
#include "TestRoot.h"
#include "TrainingMaterial.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QString base(const QString &locale = "en_US") { return AppPaths.contentTrainingBaseWorkingGet(false) + locale + "/"; }

// A training folder of the current language with its "training.ini".
void training(const QString &folder, const QByteArray &ini, const QString &locale = "en_US")
{
    writeText(base(locale) + folder + "/training.ini", ini);
}

// Three to six pages: the table of contents below needs five.
QByteArray pages(int count, const QByteArray &type = "Image")
{
    QByteArray files;
    for (int i = 1; i <= count; ++i)
        files += (i > 1 ? ", " : "") + QByteArray("p") + QByteArray::number(i) + ".svg";
    return "files=" + files + "\ntype=" + type + "\n";
}

const QByteArray tocTraining = "name=Basics\nversion=1.2\n" + pages(6) +
                               "[TOC]\n"
                               "1\\name=Start\n1\\PageIndex=1\n"
                               "2\\name=Cleaning\n2\\PageIndex=4\n"
                               "2\\a\\name=Daily\n2\\a\\PageIndex=5\n"
                               "3\\name=Far\n3\\PageIndex=9\n";

} // namespace

class TestTrainingMaterial : public QObject
{
    Q_OBJECT

    // A fresh training material object over the fixture folders written so far.
    TrainingMaterial_c *material = nullptr;
    void start()
    {
        delete material;
        material = new TrainingMaterial_c;
        material->init();
    }

private slots:
    void initTestCase()
    {
        TestRoot::captureWarnings();
        Locale.init();
        Locale.setLocaleList({"en_US", "es_US", "fr_CA"});
        // The QR image requests reach the worker in this thread.
        QRCode.init();
        QVERIFY(QrTool::install(QRCodeWorker_c::toolProgram()));
        // The shipped setting of the support address.
        writeText(TrainingMaterial_c::supportSettingsPath(), "[Support]\nTessaryAddress=https://tessary.example.org/help\n");
    }
    void cleanupTestCase() { delete material; }
    void init()
    {
        Locale.setLanguageIndex(0);
        QDir(AppPaths.contentTrainingBaseWorkingGet(false)).removeRecursively();
        QFile::remove(AppPaths.settingsIniWorkingGet(false) + "TrainingMaterial.ini");
        QFile::remove(AppPaths.settingsIniWorkingGet(false) + "TrainingMaterial_Scratch.ini");
        TestRoot::clearCapturedWarnings();
    }

    // First start: the two defaults written and saved; no content, no training.
    void defaults()
    {
        start();
        const QMap<QString, QString> ini = IniText::read(AppPaths.settingsIniWorkingGet(false) + "TrainingMaterial.ini");
        QCOMPARE(ini.value("FileShowTiming"), QString("5"));
        QCOMPARE(ini.value("FeatureEnable"), QString("true"));
        QVERIFY(!ini.contains("TrainingLink"));
        QVERIFY(!material->modified());
        QCOMPARE(material->getFileTiming(), 5u);
        QVERIFY(material->getTrainingMaterialFeatureSupported());
        QVERIFY(!material->getTrainingMaterialExist(false));
        QCOMPARE(material->getListOfTrainingMaterial(), QStringList());
        QCOMPARE(material->getCurrentUrl(), QString());
        QCOMPARE(material->getTrainingLinkImage(), AppPaths.nvmRootFolder() + "training/TrainingCode.bmp");
    }

    // Trainings are listed by name; the same name twice opens the folder
    // that comes later ignoring case; folders without a name, without a
    // "training.ini" or with one that is no INI are left out.
    void list()
    {
        training("alpha", "name=Same\n" + pages(3));
        training("Beta", "name=Same\n" + pages(4));
        training("gamma", "name=cleaning course\n" + pages(1));
        training("Delta", "version=3\n" + pages(1));
        QDir().mkpath(base() + "empty");
        training("json", "{\n  \"name\": \"Json\",\n  \"files\": [\"a.svg\"]\n}\n");
        start();
        QCOMPARE(material->getListOfTrainingMaterial(), QStringList({"cleaning course", "Same"}));
        QVERIFY(material->getTrainingMaterialExist(false));
        material->selectTraining("Same");
        QCOMPARE(material->getNumberFiles(), 4u);
        QCOMPARE(material->getCurrentUrl(), "file://" + base() + "Beta/p1.svg");
        QVERIFY(TestRoot::capturedWarnings().join('\n').contains("json/training.ini is no INI file"));
        // An unknown name: nothing open, no pages, no address.
        QSignalSpy file(material, &TrainingMaterial_c::sig_FileChanged);
        material->selectTraining("Nowhere");
        QCOMPARE(material->getNumberFiles(), 0u);
        QCOMPARE(material->getCurrentFile(), 0u);
        QCOMPARE(material->getCurrentUrl(), QString());
        QCOMPARE(material->getName(), QString());
        QCOMPARE(file.count(), 1);
    }

    // Three pages wrap both ways; progress 0, 0.5, 1; one page stays.
    void paging()
    {
        training("three", "name=Three\n" + pages(3));
        training("one", "name=One\n" + pages(1));
        training("none", "name=None\ntype=Image\n");
        start();
        material->selectTraining("Three");
        QSignalSpy file(material, &TrainingMaterial_c::sig_FileChanged);
        QList<float> progress;
        QStringList urls;
        for (int i = 0; i < 3; ++i) {
            progress << material->getProgress();
            urls << material->getCurrentUrl().section('/', -1);
            material->nextFile();
        }
        QCOMPARE(progress, QList<float>({0.0f, 0.5f, 1.0f}));
        QCOMPARE(urls, QStringList({"p1.svg", "p2.svg", "p3.svg"}));
        QCOMPARE(material->getCurrentFile(), 1u);   // 3 -> 1
        material->prevFile();
        QCOMPARE(material->getCurrentFile(), 3u);   // 1 -> 3
        QCOMPARE(file.count(), 4);

        material->selectTraining("One");
        QCOMPARE(material->getProgress(), 0.5f);
        file.clear();
        material->nextFile();
        QCOMPARE(material->getCurrentFile(), 1u);
        QCOMPARE(file.count(), 1);

        material->selectTraining("None");
        file.clear();
        material->nextFile();
        material->prevFile();
        QCOMPARE(file.count(), 0);
        QCOMPARE(material->getProgress(), 0.0f);
        QCOMPARE(material->getCurrentUrl(), QString());
    }

    void types_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("video");
        QTest::newRow("Image") << QByteArray("Image") << true << false;
        QTest::newRow("Video") << QByteArray("Video") << false << true;
        QTest::newRow("image (lower case)") << QByteArray("image") << false << false;
        QTest::newRow("Slides") << QByteArray("Slides") << false << false;
    }
    void types()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, image);
        QFETCH(bool, video);
        training("t", "name=T\n" + pages(1, type));
        start();
        material->selectTraining("T");
        QCOMPARE(material->property("isTrainImage").toBool(), image);
        QCOMPARE(material->property("isTrainVideo").toBool(), video);
    }

    // Page files that are absolute or climb out of the training folder are
    // left out, each logged.
    void pagesOutsideTheFolder()
    {
        training("t", "name=T\ntype=Image\nfiles=a.svg, /etc/passwd, ../other/b.svg, sub/c.svg, x/../../d.svg\n");
        start();
        TestRoot::clearCapturedWarnings();
        material->selectTraining("T");
        QCOMPARE(material->getNumberFiles(), 2u);
        material->nextFile();
        QCOMPARE(material->getCurrentUrl(), "file://" + base() + "t/sub/c.svg");
        QCOMPARE(TestRoot::capturedWarnings().filter("outside its training folder").size(), 3);
    }

    // The table of contents in text order, sub-sections with "  -"; a
    // chosen entry moves to its page.
    void tableOfContents_data()
    {
        QTest::addColumn<QByteArray>("top");   // top-level keys besides the pages
        QTest::addColumn<QString>("entry");
        QTest::addColumn<uint>("page");         // afterwards, from page 2
        QTest::newRow("Start") << QByteArray("name=Basics\n") << "Start" << 1u;
        QTest::newRow("Cleaning") << QByteArray("name=Basics\n") << "Cleaning" << 4u;
        QTest::newRow("  -Daily") << QByteArray("name=Basics\n") << "  -Daily" << 5u;
        QTest::newRow("page beyond the count: ignored") << QByteArray("name=Basics\n") << "Far" << 2u;
        QTest::newRow("no such entry") << QByteArray("name=Basics\n") << "Weekly" << 2u;
        QTest::newRow("top-level name equal to a title") << QByteArray("name=Cleaning\n") << "Cleaning" << 4u;
        QTest::newRow("top-level version equal to a title") << QByteArray("name=Basics\nversion=Start\n") << "Start" << 1u;
        // A key that sorts before the table of contents.
        QTest::newRow("top-level Author equal to a title") << QByteArray("name=Basics\nAuthor=Cleaning\n") << "Cleaning" << 4u;
    }
    void tableOfContents()
    {
        QFETCH(QByteArray, top);
        QFETCH(QString, entry);
        QFETCH(uint, page);
        training("toc", top + pages(6) + tocTraining.mid(tocTraining.indexOf("[TOC]")));
        training("plain", "name=Plain\n" + pages(2));
        start();
        const QString name = QString::fromUtf8(top.mid(5, top.indexOf('\n') - 5));
        QSignalSpy present(material, &TrainingMaterial_c::sig_TOCChanged);
        material->selectTraining("Plain");
        QVERIFY(!material->getTOCPresent());
        material->selectTraining(name);
        QVERIFY(material->getTOCPresent());
        QCOMPARE(material->getTableOfContents(), QStringList({"Start", "Cleaning", "  -Daily", "Far"}));
        material->nextFile();
        material->selectTOCSection(entry);
        QCOMPARE(material->getCurrentFile(), page);
        QVERIFY(present.count() >= 1);
    }

    // The support address in upper case: a blue image that reads as the
    // link; the same link again asks for no image; the settings keep it
    // until save or discard.
    void trainingLink()
    {
        start();
        QSignalSpy requests(&QRCode, &QRCode_c::sig_GenerateCode);
        QSignalSpy changed(material, &TrainingMaterial_c::sig_TrainingLinkChanged);
        const QString link = "HTTPS://TESSARY.EXAMPLE.ORG/HELP/course?id=7";
        material->setTrainingLink(link);
        material->setTrainingLink(link);
        QCOMPARE(requests.count(), 1);
        QVERIFY(material->getIsTessary());
        const QString image = AppPaths.nvmRootFolder() + "training/TrainingCode.bmp";
        QCOMPARE(QrTool::decoded(image), link);
        int blue = 0, black = 0;
        const QImage img(image);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                blue += (img.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
                black += (img.pixel(x, y) & 0xFFFFFF) == 0x000000;
            }
        QVERIFY(blue > 100);
        QCOMPARE(black, 0);
        // Once by the change, once by the worker's new image.
        QCOMPARE(changed.count(), 2);

        QVERIFY(material->modified());
        QVERIFY(!IniText::read(AppPaths.settingsIniWorkingGet(false) + "TrainingMaterial.ini").contains("TrainingLink"));
        material->save();
        QCOMPARE(IniText::read(AppPaths.settingsIniWorkingGet(false) + "TrainingMaterial.ini").value("TrainingLink"), link);

        material->setTrainingLink("https://other.example.net/x");
        QVERIFY(!material->getIsTessary());
        QCOMPARE(QrTool::decoded(image), QString("https://other.example.net/x"));
        material->discardModified();
        QCOMPARE(material->getTrainingLink(), link);
        QVERIFY(!material->modified());
    }

    // A link with blanks keeps them; one of blanks only reads as none and is cleared.
    void linkExists()
    {
        start();
        material->setTrainingLink("https://a.example.net/my page");
        QVERIFY(material->getTrainingLinkExists());
        QCOMPARE(material->getTrainingLink(), QString("https://a.example.net/my page"));
        material->setTrainingLink("   ");
        QVERIFY(!material->property("trainingLinkExists").toBool());
        QCOMPARE(material->property("trainingLink").toString(), QString());
    }

    // A stored link is drawn again at start-up.
    void storedLinkAtStart()
    {
        writeText(AppPaths.settingsIniWorkingGet(false) + "TrainingMaterial.ini",
                  "[General]\nFileShowTiming=7\nFeatureEnable=false\nTrainingLink=https://stored.example.net/t\n");
        const QString image = AppPaths.nvmRootFolder() + "training/TrainingCode.bmp";
        QFile::remove(image);
        start();
        QCOMPARE(material->getTrainingLink(), QString("https://stored.example.net/t"));
        QCOMPARE(QrTool::decoded(image), QString("https://stored.example.net/t"));
        QCOMPARE(material->getFileTiming(), 7u);
        QVERIFY(!material->getTrainingMaterialFeatureSupported());
        QVERIFY(!material->modified());
    }

    // The slide time: pending until saved, announced on every write.
    void fileTiming()
    {
        start();
        QSignalSpy timing(material, &TrainingMaterial_c::sig_FileTimingChanged);
        material->setFileTiming(5);
        QCOMPARE(timing.count(), 1);
        QVERIFY(!material->modified());
        material->setFileTiming(9);
        QCOMPARE(timing.count(), 2);
        QVERIFY(material->modified());
        QCOMPARE(IniText::read(AppPaths.settingsIniWorkingGet(false) + "TrainingMaterial.ini").value("FileShowTiming"), QString("5"));
        material->save();
        QCOMPARE(IniText::read(AppPaths.settingsIniWorkingGet(false) + "TrainingMaterial.ini").value("FileShowTiming"), QString("9"));
    }

    // After a language change the next list comes from the new language's
    // folder; a selection missing there falls back to its first training.
    void languageChange()
    {
        training("a", "name=English Course\n" + pages(2));
        training("a", "name=Curso B\n" + pages(3), "es_US");
        training("b", "name=Curso A\n" + pages(1), "es_US");
        start();
        material->selectTraining("English Course");
        Locale.setLanguageIndex(1);
        QCOMPARE(material->getListOfTrainingMaterial(), QStringList({"Curso A", "Curso B"}));
        QCOMPARE(material->getCurrentTraining(), QString("Curso B"));   // the first folder "a"
        QCOMPARE(material->getNumberFiles(), 3u);
    }
};

DU_TEST_MAIN(TestTrainingMaterial)
#include "tst_trainingmaterial.moc"
