// The printer front end's barcode ids, id report, text cleaning and print
// jobs over a small recipe library, with a stand-in driver that keeps the
// jobs: ids handed out from a starting id around the used ones (and the
// integer limit), ids refused as typed, the report read back with Python's
// csv reader, the cleaning tables, and the receipt and id-list records for
// each print-flag set, refused receipts included.
#include "AppPaths.h"
#include "BarcodePrinter.h"
#include "DateTime.h"
#include "Digital_IO.h"
#include "ErrorLog.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Locale.h"
#include "Model.h"
#include "ProductController.h"
#include "Recipe.h"
#include "RecipeController.h"
#include "RecipeFixtures.h"
#include "PrinterTestSupport.h"
#include "TestRoot.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <limits>

using RecipeFixtures::writeIni;
using Status = IBarcodePrinterComm_c::enum_BarcodePrinterStatus;
using namespace PrinterTestSupport;

namespace {

// Drives the printer front end through its public calls and looks at the results in three places:
// the ids in the loaded recipes, the report file and the jobs kept by this driver. A test usually
// writes a small recipe library, which reloads the recipe controller, then calls BarcodePrinter
// and runs the event loop before it looks at the driver's lists. The front end, the locale and the
// driver are shared by all tests, so a test that changes settings, time format or printer status
// puts them back for the next one.
JobDriver driver;

// One recipe of the test library. Position 0 to 4 in both lists is the size index; a list may be
// shorter or empty, as writeLibrary fills the gaps with "0".
struct RecipeSpec
{
    QString id;
    QString name;
    QStringList ids;    // five
    QStringList prices; // five
};

// Replaces the whole recipe file and has the controller load it again, so nothing of an earlier
// library remains. Tests look their recipes up by id after this call and keep no pointer across
// it.
void writeLibrary(const QList<RecipeSpec> &specs)
{
    QList<QPair<QString, QVariant>> v = {{"Version", 1}};
    int sort = 1;
    for (const RecipeSpec &s : specs) {
        v << qMakePair(s.id + "/General/Name", QVariant(s.name)) << qMakePair(s.id + "/General/Name2", QVariant(""));
        v << qMakePair(s.id + "/General/SortIndex", QVariant(sort++));
        v << qMakePair(s.id + "/General/Enabled", QVariant("true")) << qMakePair(s.id + "/General/EnabledUser", QVariant("true"));
        // Has to be the product that writeRecipeAndProductStores puts into the product store.
        v << qMakePair(s.id + "/General/Product", QVariant("Bean"));
        for (int n = 1; n <= 5; ++n) {
            v << qMakePair(s.id + QString("/General/Size_%1/Available").arg(n), QVariant("true"));
            // The keys count sizes from 1 and the lists from 0, so Size_2 takes ids[1]. A missing
            // entry becomes "0", which stands for no id.
            v << qMakePair(s.id + QString("/General/Size_%1/BarcodeId").arg(n), QVariant(s.ids.value(n - 1, "0")));
            v << qMakePair(s.id + QString("/General/Size_%1/Price").arg(n), QVariant(s.prices.value(n - 1, "0")));
        }
    }
    writeIni(AppPaths.recipesIniWorkingGet(false) + "recipes.ini", v);
    RecipeController.init(nullptr);
}

// Joins the ids of all recipes into one flat list, five a recipe: with recipes A and B, index 5 is
// B's first size.
QStringList allIds()
{
    QStringList out;
    for (Recipe_c *r : RecipeController.recipeListAll())
        out << r->barcodeId();
    return out;
}

// "0" is the unset id: generateUniqueIds fills these places and idIsAlreadyUsed does not count
// them.
const QStringList five0 = {"0", "0", "0", "0", "0"};

} // namespace

class TestBarcodeIds : public QObject
{
    Q_OBJECT

    QDateTime m_now = QDateTime(QDate(2024, 5, 1), QTime(15, 15, 42));

    // Writes the working settings, initialises the front end again and reports the printer online,
    // since receipts are refused in other states. The extra lines land in the [General] section;
    // without them the call brings back the shipped values. The driver must be set before. A
    // failed QVERIFY leaves only this helper, and the calling test goes on.
    void loadPrinter(const QByteArray &extra = QByteArray())
    {
        // writeFile takes a path below the test root, so the root is cut off the front.
        QVERIFY(TestRoot::writeFile(AppPaths.settingsIniWorkingGet(false).mid(TestRoot::root().size()) + "MachineSettings_BarcodePrinter.ini",
                                    "[General]\nVersion=1\nEnabled=true\n" + extra));
        BarcodePrinter.init();
        QCoreApplication::processEvents();
        QVERIFY(BarcodePrinter.enableGet());
        driver.report(IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE);
        QVERIFY(BarcodePrinter.printerOnlineGet());
    }

private slots:
    void initTestCase()
    {
        Model.init();
        AppPaths.init();
        Locale.init();
        Locale.setLocaleList({"en_US", "es_US", "fr_CA"});
        Locale.setTimeFormat(Locale_c::TwentyFourHour);
        EventLog.init();
        EventManager.init();
        // The clock stands at m_now, so the times in reports and receipts can be compared as fixed
        // texts.
        DateTime.setClock([this] { return m_now; });
        writeRecipeAndProductStores();
        ProductController.init(nullptr);
        // Fixed size labels by size index: index 1 is "Medium" and index 4 "Carafe" in the
        // expected texts below.
        Recipe_c::services().sizeLabelsLine1Hot = [] { return QStringList{"Small", "Medium", "Large", "Extra Large", "Carafe"}; };
        installShippedPrinterDefaults();
        setPrinterPortInput('0');
        BarcodePrinter.setPrinterComm(&driver);
        // Comes last because it initialises the front end and then needs the driver's report to
        // bring it online; defaults, port input and driver have to be in place by then.
        loadPrinter();
    }

    // ---- ids

    void uniqueIds_data()
    {
        QTest::addColumn<QStringList>("before"); // ten: A's five, then B's
        QTest::addColumn<int>("startingId");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("complete");
        QTest::newRow("none from 100") << five0 + five0 << 100
                                       << QStringList{"100", "101", "102", "103", "104", "105", "106", "107", "108", "109"} << true;
        // Only places with "0" are filled: the second size gets 101 because 100 is taken, the
        // fourth 103 because 102 is.
        QTest::newRow("100 and 102 used") << QStringList{"100", "0", "102", "0", "0"} + five0 << 100
                                          << QStringList{"100", "101", "102", "103", "104", "105", "106", "107", "108", "109"} << true;
        // Nine places are free. Counting from 5 gives 5 and 6, passes over the 7 held by B's last
        // size and goes on from 8 to 14.
        QTest::newRow("used ids above the start are skipped")
            << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "7"} << 5
            << QStringList{"5", "6", "8", "9", "10", "11", "12", "13", "14", "7"} << true;
        // Duplicates already in the library are not repaired; the 3 is merely passed over when the
        // eight free places are filled from 1.
        QTest::newRow("existing ids kept, also shared ones") << QStringList{"3", "3", "0", "0", "0"} + five0 << 1
                                                             << QStringList{"3", "3", "1", "2", "4", "5", "6", "7", "8", "9"} << true;
        // Starting one below the largest int leaves two ids to give. The call then returns false,
        // keeps those two and leaves the other places at "0" without wrapping to negative numbers.
        QTest::newRow("the integer limit stops it")
            << five0 + five0 << std::numeric_limits<int>::max() - 1
            << QStringList{"2147483646", "2147483647", "0", "0", "0", "0", "0", "0", "0", "0"} << false;
    }

    void uniqueIds()
    {
        QFETCH(QStringList, before);
        QFETCH(int, startingId);
        writeLibrary({{"A", "Latte", before.mid(0, 5), {}}, {"B", "Mocha", before.mid(5, 5), {}}});
        // Makes sure the library was loaded as written, and in the order A, B, before ids are
        // handed out.
        QCOMPARE(allIds(), before);
        // The return value tells whether every place got an id.
        QTEST(BarcodePrinter.generateUniqueIds(startingId), "complete");
        QTEST(allIds(), "after");
    }

    void idChecks()
    {
        writeLibrary({{"A", "Latte", five0, {}}});
        // All five sizes hold "0" here, and still 0 does not count as used.
        QVERIFY(!BarcodePrinter.idIsAlreadyUsed(0));
        // One id sits in the middle of A and one in the last size of B, so the search has to cover
        // every recipe and every size.
        writeLibrary({{"A", "Latte", {"0", "12", "0", "0", "0"}, {}}, {"B", "Mocha", {"0", "0", "0", "0", "99999"}, {}}});
        QVERIFY(!BarcodePrinter.idIsAlreadyUsed(0));
        QVERIFY(BarcodePrinter.idIsAlreadyUsed(12));
        QVERIFY(BarcodePrinter.idIsAlreadyUsed(99999));
        QVERIFY(!BarcodePrinter.idIsAlreadyUsed(13));
        // As typed into the id field (shipped limits 1 to 99999).
        const QList<QPair<QString, bool>> typed = {{"1", true},      {"99999", true}, {"0", false},  {"100000", false},
                                                   {"000000000000000000001", false}, {"123456789012345678901", false},
                                                   {"12a", false},   {"-5", false},   {"", false},   {"2147483648", false}};
        // Both limits are allowed themselves. The 21-digit text ending in 1 is refused although
        // its value would be in range, and 2147483648 is one more than an int can hold.
        for (const auto &t : typed)
            QVERIFY2(BarcodePrinter.idIsAcceptable(t.first) == t.second, qPrintable(t.first));
        BarcodePrinter.clearBarcodeIds();
        QCOMPARE(allIds(), five0 + five0);
        QVERIFY(!BarcodePrinter.idIsAlreadyUsed(12));
    }

    // ---- cleaning

    void cleaning_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        QTest::newRow("plain") << "Latte, Large 12 oz." << "Latte, Large 12 oz.";
        QTest::newRow("registered sign") << QString::fromUtf8("Quelm® Roast") << "Quelm(R) Roast";
        // One character may become several: the half sign turns into three, so the cleaned text
        // can be longer than the input.
        QTest::newRow("one half, trade mark, guillemets") << QString::fromUtf8("½ «Caf™»") << "1/2 <<CafTM>>";
        QTest::newRow("curly quotes") << QString::fromUtf8("“Bold”") << "\"Bold\"";
        // Letters from the accent table can also give two characters: Œ becomes OE and Æ becomes
        // AE, while ß becomes a single s.
        QTest::newRow("accents from the table") << QString::fromUtf8("Crème brûlée Ÿ¥µ ŒÆß") << "Creme brulee YYu OEAEs";
        QTest::newRow("n with tilde") << QString::fromUtf8("Jalapeño Ñ") << "Jalapeno N";
        // Ā is not in ValidChars, so it is removed and never gets as far as becoming a plain A.
        QTest::newRow("outside ValidChars: removed before conversion") << QString::fromUtf8("[Āx]\\") << "x";
        QTest::newRow("currency sign outside the printable set") << QString::fromUtf8("€2.50 £1") << "2.50 1";
        // The control bytes 0x1B and 0x1D are removed, while the printable @ and k behind them
        // stay as ordinary text.
        QTest::newRow("control characters") << QString::fromUtf8("A\x1B@B\x1Dk") << "A@Bk";
        // Becomes an ordinary blank and is not dropped, so number and unit stay apart.
        QTest::newRow("no-break space") << QString::fromUtf8("12\u00A0oz") << "12 oz";
    }

    void cleaning()
    {
        QFETCH(QString, text);
        QTEST(BarcodePrinter.removeUnprintableCharacters(text), "printed");
    }

    void unprintableList()
    {
        // Each refused character is listed once, in order of first appearance, however often it
        // occurs: € and [ are both in the text twice.
        QCOMPARE(BarcodePrinter.checkUnprintableCharacters(QString::fromUtf8("a€b[c€d[")), QString::fromUtf8("€, ["));
        QCOMPARE(BarcodePrinter.checkUnprintableCharacters("Latte, Large"), QString());
        QCOMPARE(BarcodePrinter.checkUnprintableCharacters(QString::fromUtf8("\\x\\")), QString("\\"));
    }

    // The accent list comes from the settings but its replacements from a table of fixed length,
    // so the list can be longer than the table. Letters past the end must be dropped without
    // reading beyond it.
    void anAccentListedBeyondTheTableIsDropped()
    {
        // Two letters more than the table's 69: both printable in ValidChars.
        const QString accents = BarcodePrinter.diacraticChars() + QString::fromUtf8("ĀĒ");
        const QString valid = BarcodePrinter.validChars() + QString::fromUtf8("ĀĒ");
        // Backslashes are doubled before quotes are escaped. The other way round, the backslash
        // just put before a quote would be doubled as well and the quoted value would end too
        // early.
        loadPrinter("ValidChars=\"" + valid.toUtf8().replace("\\", "\\\\").replace("\"", "\\\"") + "\"\nDiacraticChars=\"" + accents.toUtf8()
                    + "\"\n");
        QCOMPARE(BarcodePrinter.diacraticChars().size(), 71);
        // Ā and Ē are at positions 69 and 70, counted from 0, while the table ends at 68, so both
        // vanish. ÿ is within the table and becomes y.
        QCOMPARE(BarcodePrinter.removeAccents(QString::fromUtf8("ĀbĒÿ")), QString("by"));
        // Brings the shipped character lists back for the tests that follow.
        loadPrinter();
        QCOMPARE(BarcodePrinter.diacraticChars().size(), 69);
    }

    // ---- report

    void idReport()
    {
        // One name holds a comma and the other quotes and an accent, so both need quoting in the
        // report. Prices are stored as "1.5" and "2" and have to come out with two decimals.
        writeLibrary({{"A", "Latte, Large", {"100", "101", "0", "0", "0"}, {"1.5", "2", "0", "0", "0"}},
                      {"B", QString::fromUtf8("Café \"Noir\""), five0, {"0", "0", "0", "0", "3.25"}}});
        QVERIFY(BarcodePrinter.exportBarcodeIds());
        const QString path = AppPaths.database() + "BarcodePrinterData.csv";
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString header = Locale.formatShortDate(QDate(2024, 5, 1)) + " " + Locale.formatTime(QTime(15, 15, 42));
        // Names with commas or quotes are put in quotes, with inner quotes doubled. The é stays as
        // UTF-8 here, whereas the printed id list turns it into a plain e. Each recipe takes three
        // lines and an empty one.
        const QByteArray expected = (header + " : Barcode Printer Data Report for " + Model.serialNumberStringGet() + "\n").toUtf8()
                                    + "\"Latte, Large\",  Small,  Medium,  Large,  Extra Large,  Carafe\n"
                                      "Barcode ID,  100,  101,  0,  0,  0\n"
                                      "Price,  $1.50,  $2.00,  $0.00,  $0.00,  $0.00\n"
                                      "\n"
                                    + QString::fromUtf8("\"Café \"\"Noir\"\"\",  Small,  Medium,  Large,  Extra Large,  Carafe\n").toUtf8()
                                    + "Barcode ID,  0,  0,  0,  0,  0\n"
                                      "Price,  $0.00,  $0.00,  $0.00,  $0.00,  $3.25\n"
                                      "\n";
        QCOMPARE(file.readAll(), expected);
        // The checkout's view: Python's csv reader, six columns a row.
        QProcess py;
        // The slice [1:] leaves out the heading line. What remains is two blocks of three rows and
        // an empty row, so rows[4] starts the second recipe and rows[2][5] is the first one's
        // Carafe price, with its two leading blanks kept.
        py.start("python3", {"-c", "import csv,sys\n"
                                   "rows=[r for r in csv.reader(open(sys.argv[1], encoding='utf-8', newline=''))][1:]\n"
                                   "print('|'.join(str(len(r)) for r in rows))\n"
                                   "print(rows[0][0]); print(rows[4][0]); print(rows[2][5])",
                             path});
        QVERIFY(py.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(py.readAllStandardOutput()),
                 QString::fromUtf8("6|6|6|0|6|6|6|0\nLatte, Large\nCafé \"Noir\"\n  $0.00\n"));
    }

    void anUnwritableReportIsAFailure()
    {
        writeLibrary({{"A", "Latte", five0, {}}});
        // The data folder is a file: nothing can be written below it.
        const QString folder = AppPaths.database();
        // The folder has to go before a file can take its name. chopped(1) cuts the trailing slash
        // off the path.
        QDir(folder).removeRecursively();
        QDir().mkpath(QFileInfo(folder.chopped(1)).absolutePath());
        QFile blocker(folder.chopped(1));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!BarcodePrinter.exportBarcodeIds());
        // The failure has to show up in the error log as well as in the return value.
        QVERIFY2(errorLogText().contains("BarcodePrinter_c::exportBarcodeIds: cannot write"), qPrintable(errorLogText()));
        QVERIFY(QFile::remove(folder.chopped(1)));
        QVERIFY(QDir().mkpath(folder));
        // With the folder back, the same call works again, so the earlier failure leaves nothing
        // behind in the front end.
        QVERIFY(BarcodePrinter.exportBarcodeIds());
    }

    // ---- receipts

    void receipt_data()
    {
        QTest::addColumn<QString>("flags"); // N S P D M I
        QTest::addColumn<QStringList>("fields"); // name size price dateTime machineInfo instructions instructions2 barcodeId
        // The barcode id is printed even with every flag off.
        QTest::newRow("all clear") << "" << QStringList{"", "", "", "", "", "", "", "101"};
        // The receipt is for size index 1, hence Medium, $2.00 and id 101.
        QTest::newRow("all set") << "NSPDMI"
                                 << QStringList{"Latte(R)", "Medium", "$2.00", "2024-05-01 15:15:42", "Machine Information not set",
                                                "Please scan this barcode at", "checkout to pay for your beverage.", "101"};
        QTest::newRow("name and price") << "NP" << QStringList{"Latte(R)", "", "$2.00", "", "", "", "", "101"};
    }

    // Each letter in the flags text switches on one print setting. A field whose flag is off
    // reaches the driver empty, not left out, so all eight fields are compared every time.
    void receipt()
    {
        QFETCH(QString, flags);
        QFETCH(QStringList, fields);
        writeLibrary({{"A", QString::fromUtf8("Latte®"), {"100", "101", "0", "0", "0"}, {"1.5", "2", "0", "0", "0"}}});
        BarcodePrinter.setPrintRecipeName(flags.contains('N'));
        BarcodePrinter.setPrintRecipeSize(flags.contains('S'));
        BarcodePrinter.setPrintRecipePrice(flags.contains('P'));
        BarcodePrinter.setPrintDateTime(flags.contains('D'));
        BarcodePrinter.setPrintMachineInfo(flags.contains('M'));
        BarcodePrinter.setPrintInstructions(flags.contains('I'));
        driver.receipts.clear();
        // False does not mean refused here: the job still goes out, so the driver's list shows
        // whether a receipt was sent.
        QCOMPARE(BarcodePrinter.printBarcodeReceipt(RecipeController.recipeFromId("A"), 1), false);
        QCoreApplication::processEvents();
        QCOMPARE(driver.receipts.size(), 1);
        const auto &r = driver.receipts.first();
        QCOMPARE((QStringList{r.name, r.size, r.price, r.dateTime, r.machineInfo, r.instructions, r.instructions2, r.barcodeId}), fields);
        // Drops the unsaved changes made by the setters, so the next test starts from the loaded
        // settings.
        BarcodePrinter.discardModified();
    }

    void receiptTextsAndClock()
    {
        // The first size has an empty id, not "0"; the receipt is still sent, with an empty
        // barcode field.
        writeLibrary({{"A", "Latte", {"", "0", "0", "0", "0"}, {}}});
        BarcodePrinter.setPrintDateTime(true);
        BarcodePrinter.setPrintMachineInfo(true);
        BarcodePrinter.setMachineInfo(QString::fromUtf8("Kiosk ñ 7 [east]"));
        BarcodePrinter.setPrintInstructions(true);
        // An empty first line stays empty, and the second line does not move up into its place.
        BarcodePrinter.setInstructions("");
        BarcodePrinter.setInstructionsLine2("Pay at the till");
        Locale.setTimeFormat(Locale_c::TwelveHour);
        driver.receipts.clear();
        BarcodePrinter.printBarcodeReceipt(RecipeController.recipeFromId("A"), 0);
        QCoreApplication::processEvents();
        // Set back before the checks, because a failing QCOMPARE leaves the function and later
        // tests would then run with the 12-hour clock.
        Locale.setTimeFormat(Locale_c::TwentyFourHour);
        QCOMPARE(driver.receipts.size(), 1);
        const auto &r = driver.receipts.first();
        QCOMPARE(r.dateTime, QString("2024-05-01 03:15:42 PM"));
        // The machine text is cleaned like a recipe name: ñ becomes n and the brackets go.
        QCOMPARE(r.machineInfo, QString("Kiosk n 7 east"));
        QCOMPARE(r.instructions, QString());
        QCOMPARE(r.instructions2, QString("Pay at the till"));
        QCOMPARE(r.barcodeId, QString());
        BarcodePrinter.discardModified();
    }

    void refusedReceipts_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("logged");
        // The length 4 keeps the NUL inside the string, which would otherwise end after "10". The
        // literal is split because "\05" would be read as one octal escape.
        QTest::newRow("NUL in the id") << QString::fromLatin1("10\0" "5", 4) << 0 << int(IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE)
                                       << "holds characters a CODE39 barcode cannot carry";
        // CODE39 uses the asterisk as its start and stop mark, so it cannot be part of the data.
        QTest::newRow("asterisk in the id") << "1*2" << 0 << int(IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE)
                                            << "holds characters a CODE39 barcode cannot carry";
        // Plain CODE39 has capital letters only.
        QTest::newRow("lower case in the id") << "ab" << 0 << int(IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE)
                                              << "holds characters a CODE39 barcode cannot carry";
        QTest::newRow("size 5") << "100" << 5 << int(IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE) << "size index 5 outside 0 to 4";
        QTest::newRow("size -1") << "100" << -1 << int(IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE) << "size index -1 outside 0 to 4";
        // Id and size are fine here; the printer status alone stops the receipt.
        QTest::newRow("out of paper") << "100" << 0 << int(IBarcodePrinterComm_c::PRINTER_STATUS_OUT_OF_PAPER)
                                      << "!= PRINTER_STATUS_ONLINE, status-> Out Of Paper";
    }

    void refusedReceipts()
    {
        QFETCH(QString, id);
        QFETCH(int, size);
        QFETCH(int, status);
        QFETCH(QString, logged);
        writeLibrary({{"A", "Latte", {"0", "0", "0", "0", "0"}, {}}});
        // The id is set on the loaded recipe, so a NUL does not have to survive being written to
        // the ini file and read back.
        RecipeController.recipeFromId("A")->setBarcodeId(0, id);
        driver.report(Status(status));
        driver.receipts.clear();
        // The log keeps growing over the rows, and several rows expect the same text. The count is
        // therefore taken before the call, and exactly one more entry is expected after it.
        const int before = errorLogText().count(logged);
        BarcodePrinter.printBarcodeReceipt(RecipeController.recipeFromId("A"), size);
        QCoreApplication::processEvents();
        QCOMPARE(driver.receipts.size(), 0);
        QCOMPARE(errorLogText().count(logged), before + 1);
        driver.report(IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE);
        // The printer is online again at this point, so the missing recipe is the only thing left
        // to refuse.
        QVERIFY(!BarcodePrinter.printBarcodeReceipt(nullptr, 0));
        QCOMPARE(driver.receipts.size(), 0);
    }

    // ---- id list

    void idList()
    {
        writeLibrary({{"A", QString::fromUtf8("Café"), {"100", "0", "0", "0", "7"}, {"1.5", "0", "0", "0", "0"}}});
        driver.idLists.clear();
        // Sent in any state.
        driver.report(IBarcodePrinterComm_c::PRINTER_STATUS_COVER_OPEN);
        BarcodePrinter.printBarcodeIds();
        QCoreApplication::processEvents();
        // Back online before the checks, so that a failed check does not leave the cover open for
        // later tests.
        driver.report(IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE);
        QCOMPARE(driver.idLists.size(), 1);
        const auto &job = driver.idLists.first();
        // The whole list travels in machineInfo. The other fields are joined and compared with an
        // empty text, which holds only if each of them is empty.
        QCOMPARE(job.name + job.size + job.price + job.dateTime + job.instructions + job.instructions2 + job.barcodeId, QString());
        const QString when = Locale.formatShortDate(QDate(2024, 5, 1)) + " " + Locale.formatTime(QTime(15, 15, 42));
        QString expected = "Barcode Printer Data\n" + when + "\nMachine Info: --\nSerial Number: " + Model.serialNumberStringGet() + "\n\n";
        const QStringList sizes = {"Small", "Medium", "Large", "Extra Large", "Carafe"};
        // "[ID NOT SET]" is cleaned like every text: the printer has no brackets.
        const QStringList ids = {"100", "ID NOT SET", "ID NOT SET", "ID NOT SET", "7"};
        const QStringList prices = {"$1.50", "$0.00", "$0.00", "$0.00", "$0.00"};
        // One block for each size, with the recipe name repeated: i = 4 gives Carafe, id 7 and
        // $0.00. Sizes without an id are listed too.
        for (int i = 0; i < 5; ++i)
            expected += "Cafe\nSize: " + sizes.at(i) + "\nBarcode ID: " + ids.at(i) + "\nPrice: " + prices.at(i) + "\n\n";
        expected += "\n\nEnd Barcode Printer Data\n\n";
        QCOMPARE(job.machineInfo, expected);
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code is included
// below, after the class.
DU_TEST_GUI_MAIN(TestBarcodeIds)
#include "tst_barcodeids.moc"
