// The printer front end with a stand-in driver: a board without the printer
// port forces printing off (saved), the status reports become events and
// texts (each fault raises its own event and clears the one before; the
// identity is asked again on line and at low paper, kept for cover, feed and
// paper end, cleared otherwise), printing switched off reports Disabled
// whatever comes, a language change shows "not received" in the new
// language, and the instruction and machine-information texts keep their
// shared default flags and per-language texts in the saved file.
#include "AppPaths.h"
#include "BarcodePrinter.h"
#include "Digital_IO.h"
#include "EventLog.h"
#include "EventManager.h"
#include "Locale.h"
#include "Model.h"
#include "PrinterTestSupport.h"
#include "PythonIni.h"
#include "TestRoot.h"

#include <QFile>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using Status = IBarcodePrinterComm_c::enum_BarcodePrinterStatus;
using PrinterTestSupport::setPrinterPortInput;

namespace {

// The driver's place, in the GUI thread: counts what it is asked.
class StandInDriver : public IBarcodePrinterComm_c
{
public:
    // The totals run on through the whole program and no row resets them, so most checks take a
    // count before a step and compare the difference. pollingStarts is compared as an absolute
    // number, 0 and then 1, which holds only while the rows run in the order written.
    int pollingStarts = 0, pollingStops = 0, statusRequests = 0, infoRequests = 0, jobs = 0;
    void taskInit() override {}
    void onRequestPollingStart() override { ++pollingStarts; }
    void onRequestPollingStop() override { ++pollingStops; }
    void onRequestPrinterStatus() override { ++statusRequests; }
    void onRequestPrinterInfo() override { ++infoRequests; }
    void onRequestPrintReceipt(IBarcodePrinterComm_c::struct_printData) override { ++jobs; }
    void onRequestPrintIds(IBarcodePrinterComm_c::struct_printData) override { ++jobs; }
    // Sends a status the way a real driver would and returns after the event loop has been turned,
    // so a caller can compare texts, events and counters on the next line without waiting.
    void report(Status s)
    {
        emit signalPrinterStatusChanged(s);
        // The report, then the requests it makes, each one delivery later.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

// One driver serves the whole run. It is handed over by address in initTestCase, so it has to
// outlive every row, which its place at file level ensures.
StandInDriver driver;

// Gives the full path of the settings file the printer front end writes. Valid only after
// AppPaths.init(). TestRoot::writeFile wants a path below the test root, so callers that write the
// file cut the root's length off the front.
QString workingFile()
{
    return AppPaths.settingsIniWorkingGet(false) + BarcodePrinter_c::settingsName + ".ini";
}

const QStringList printerEvents = {"BarCodePrinterCantOpenPort", "BarCodePrinterNotResponding", "BarCodePrinterCoverOpen",
                                   "BarCodePrinterPaperFeed",    "BarCodePrinterOutOfPaper",    "BarCodePrinterUnknownError",
                                   "BarCodePrinterLowPaper"};
// Collects the active events in the order of the list above. Comparing the whole result with a
// one-entry list proves two things at once: the expected event is up, and the one before it has
// gone.
QStringList activePrinterEvents()
{
    QStringList active;
    for (const QString &e : printerEvents)
        if (EventManager.isActive(e))
            active << e;
    return active;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and the rows here build on each other:
// settings saved by one are the starting point of the next. Moving or inserting a row can change
// what the later ones find.
class TestBarcodePrinter : public QObject
{
    Q_OBJECT

    QTranslator spanish;

    // Switches by the name shown in the language list. Spanish is the one language with a
    // translator here; any other name falls back to the English source texts. A failed check
    // leaves this helper only, and the calling row carries on.
    void switchLanguage(const QString &language)
    {
        const int index = Locale.languageList().indexOf(language);
        QVERIFY2(index >= 0, qPrintable(Locale.languageList().join(',')));
        if (language == "Spanish")
            QCoreApplication::installTranslator(&spanish);
        else
            QCoreApplication::removeTranslator(&spanish);
        // The translator is already in place or gone by now, so whatever reacts to the new index
        // finds tr() answering in the new language. Setting the index first would let it pick up
        // texts of the old one.
        Locale.setLanguageIndex(index);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        Model.init();
        AppPaths.init();
        Locale.init();
        // switchLanguage looks names up in the list that follows from these locales, so a language
        // a row switches to must have its locale here.
        Locale.setLocaleList({"en_US", "es_US", "fr_CA"});
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        QVERIFY(spanish.load("es_US", ":/translations"));
        // Needs DU_SOURCE_DIR to point at the source tree. The shipped defaults are copied below
        // the test root, so the rows check the real file's content without touching it.
        QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/MachineSettings_BarcodePrinter_default.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // mid() drops the test root from the front of the absolute folder, since writeFile adds it
        // again.
        QVERIFY(TestRoot::writeFile(AppPaths.settingsIniDefault().mid(TestRoot::root().size()) + "MachineSettings_BarcodePrinter_default.ini",
                                    shipped.readAll()));
        BarcodePrinter.setPrinterComm(&driver);
    }

    // Runs first: the working file says printing is on, the board has no port.
    void aBoardWithoutPrinterPortForcesPrintingOff()
    {
        // The flags differ from what the row expects in the end in one place only: Enabled must
        // turn false, PrintMachineInfo must survive. That tells a forced change apart from a file
        // that was not read at all.
        QVERIFY(TestRoot::writeFile(workingFile().mid(TestRoot::root().size()), "[General]\nVersion=1\nEnabled=true\nPrintMachineInfo=true\n"));
        // The input reads '1' on a board without the port and '0' on one with it.
        setPrinterPortInput('1');
        BarcodePrinter.init();
        QCoreApplication::processEvents();
        QVERIFY(BarcodePrinter.initialized());
        QVERIFY(!BarcodePrinter.isHardwareCapable());
        QVERIFY(!BarcodePrinter.enableGet());
        // The forced "off" is written to the file during init, so nothing is left over as an
        // unsaved edit.
        QVERIFY(!BarcodePrinter.modified());
        // The file was read (its own flag kept), its "true" saved as "false".
        QVERIFY(BarcodePrinter.printMachineInfoGet());
        QCOMPARE(PythonIni::read(workingFile()).value("General/Enabled"), QString("false"));
        QCOMPARE(PythonIni::read(workingFile()).value("General/PrintMachineInfo"), QString("true"));
        // Asking for printing on such a board has no effect: the flag stays off and the driver is
        // not told to start polling.
        BarcodePrinter.enable(true);
        QCoreApplication::processEvents();
        QVERIFY(!BarcodePrinter.enableGet());
        QCOMPARE(driver.pollingStarts, 0);
        QCOMPARE(BarcodePrinter.printerStatusGet(), IBarcodePrinterComm_c::PRINTER_STATUS_DISABLED);
        QCOMPARE(BarcodePrinter.printerStatusStringGet(), QString("Disabled"));
        BarcodePrinter.discardModified();
    }

    void theShippedSettings()
    {
        // The working file written by the row before names no id limits and no character lists, so
        // these values do not come from there.
        QCOMPARE(BarcodePrinter.minIdGet(), 1);
        QCOMPARE(BarcodePrinter.maxIdGet(), 99999);
        const QString accents = BarcodePrinter.diacraticChars();
        // size() counts UTF-16 units; each of these letters takes one, so 69 is also the number of
        // letters. The three samples below pin the start, the middle (positions 38 and 39) and the
        // end, which catches a wrongly decoded file.
        QCOMPARE(accents.size(), 69);
        QCOMPARE(accents.left(3), QString::fromUtf8("ŠŒŽ"));
        QCOMPARE(accents.mid(38, 2), QString::fromUtf8("ßà"));
        QCOMPARE(accents.right(2), QString::fromUtf8("ýÿ"));
        const QString valid = BarcodePrinter.validChars();
        for (const QString &c : {QString("a"), QString("Z"), QString("9"), QString(" "), QString(","), QString(";"), QString("\""),
                                 QString("~"), QString::fromUtf8("é"), QString::fromUtf8("®"), QString::fromUtf8("½")})
            QVERIFY2(valid.contains(c), qPrintable(c));
        for (const QString &c : {QString("["), QString("]"), QString("\\")})
            QVERIFY2(!valid.contains(c), qPrintable(c));
        // Splitting at an empty separator yields every character plus an empty piece at both ends,
        // which SkipEmptyParts drops. A set of 69 from 69 characters means that no letter is
        // listed twice.
        QVERIFY(accents.split(QString(), QString::SkipEmptyParts).toSet().size() == 69);
    }

    void statusReportsBecomeEventsAndTexts()
    {
        // The port appears now, and a second init() is what makes the front end read the input
        // again.
        setPrinterPortInput('0');
        BarcodePrinter.init();
        QCoreApplication::processEvents();
        QVERIFY(BarcodePrinter.isHardwareCapable());
        BarcodePrinter.enable(true);
        QCoreApplication::processEvents();
        QVERIFY(BarcodePrinter.enableGet());
        // The total for the whole run: the refused enable in the first row added nothing, so this
        // is the first start.
        QCOMPARE(driver.pollingStarts, 1);
        QCOMPARE(BarcodePrinter.printerModel(), QString("not received"));

        // One report and what must hold after it. The steps share state, so an expectation depends
        // on the steps before it as well as on its own status.
        struct Step
        {
            Status status;
            const char *event; // the one printer event active afterwards
            const char *text;
            bool online;
            int identityAsked; // identity requests this step adds
            const char *model; // shown afterwards
        };
        // Low paper comes twice in a row on purpose: the first asks for the identity, the repeat
        // asks nothing. The step back to online asks again. From the unknown error on the model
        // stays "not received", because no later step is answered with an identity. Status(9)
        // checks the fallback text, with no event raised.
        const Step steps[] = {
            {IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE, nullptr, "Online", true, 1, "RP-80"},
            {IBarcodePrinterComm_c::PRINTER_STATUS_LOW_PAPER, "BarCodePrinterLowPaper", "Low Paper", true, 1, "RP-80"},
            {IBarcodePrinterComm_c::PRINTER_STATUS_LOW_PAPER, "BarCodePrinterLowPaper", "Low Paper", true, 0, "RP-80"},
            {IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE, nullptr, "Online", true, 1, "RP-80"},
            {IBarcodePrinterComm_c::PRINTER_STATUS_COVER_OPEN, "BarCodePrinterCoverOpen", "Cover Open", false, 0, "RP-80"},
            {IBarcodePrinterComm_c::PRINTER_STATUS_PAPER_FEED, "BarCodePrinterPaperFeed", "Paper Feed", false, 0, "RP-80"},
            {IBarcodePrinterComm_c::PRINTER_STATUS_OUT_OF_PAPER, "BarCodePrinterOutOfPaper", "Out Of Paper", false, 0, "RP-80"},
            {IBarcodePrinterComm_c::PRINTER_STATUS_UNKNOWN_ERROR, "BarCodePrinterUnknownError", "Unknown Error", false, 0, "not received"},
            {IBarcodePrinterComm_c::PRINTER_STATUS_NOT_RESPONDING, "BarCodePrinterNotResponding", "Not Responding", false, 0, "not received"},
            {IBarcodePrinterComm_c::PRINTER_STATUS_CANT_OPEN_PORT, "BarCodePrinterCantOpenPort", "Can't Open Port", false, 0, "not received"},
            {Status(9), nullptr, "Unknown Printer Status", false, 0, "not received"},
        };
        QSignalSpy changes(&BarcodePrinter, &BarcodePrinter_c::signalBarcodePrinterStatusChanged);
        for (const Step &step : steps) {
            // Both counts are taken before the report, so each step is judged by what it adds.
            const int asked = driver.infoRequests;
            const int changesBefore = changes.count();
            driver.report(step.status);
            const QString where = QString("step %1").arg(step.text);
            QCOMPARE(activePrinterEvents(), step.event ? QStringList{step.event} : QStringList{});
            QVERIFY2(BarcodePrinter.printerStatusStringGet() == step.text, qPrintable(where + ": " + BarcodePrinter.printerStatusStringGet()));
            QVERIFY2(BarcodePrinter.printerOnlineGet() == step.online, qPrintable(where));
            QVERIFY2(driver.infoRequests - asked == step.identityAsked, qPrintable(where));
            // One change signal is due for each step except a repeated low paper. The first low
            // paper has identityAsked 1 and expects 1; the second has 0 and the same status, so it
            // expects 0; cover open has 0 but another status and expects 1.
            QVERIFY2(changes.count() - changesBefore == (step.identityAsked || step.status != IBarcodePrinterComm_c::PRINTER_STATUS_LOW_PAPER ? 1 : 0),
                     qPrintable(where));
            if (step.status == IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE) {
                // The driver's answer: empty fields keep what is shown.
                IBarcodePrinterComm_c::struct_printerInfo info;
                // The firmware version is left empty, so its text must remain "not received" while
                // the model and serial number change.
                info.model = "RP-80";
                info.serialNumber = "S1";
                emit driver.signalPrinterInfoChanged(info);
                QCoreApplication::processEvents();
                QCOMPARE(BarcodePrinter.serialNumber(), QString("S1"));
                QCOMPARE(BarcodePrinter.firmwareVersion(), QString("not received"));
            }
            QVERIFY2(BarcodePrinter.printerModel() == step.model, qPrintable(where + ": " + BarcodePrinter.printerModel()));
        }

        // Switched off: the event goes, Disabled whatever the driver says.
        driver.report(IBarcodePrinterComm_c::PRINTER_STATUS_OUT_OF_PAPER);
        // An event has to be up before printing is switched off, or its going away below would
        // prove nothing.
        QCOMPARE(activePrinterEvents(), QStringList{"BarCodePrinterOutOfPaper"});
        const int stops = driver.pollingStops;
        BarcodePrinter.enable(false);
        QCoreApplication::processEvents();
        QCOMPARE(driver.pollingStops, stops + 1);
        QCOMPARE(activePrinterEvents(), QStringList());
        QCOMPARE(BarcodePrinter.printerStatusGet(), IBarcodePrinterComm_c::PRINTER_STATUS_DISABLED);
        driver.report(IBarcodePrinterComm_c::PRINTER_STATUS_COVER_OPEN);
        QCOMPARE(activePrinterEvents(), QStringList());
        QCOMPARE(BarcodePrinter.printerStatusStringGet(), QString("Disabled"));
        QVERIFY(!BarcodePrinter.printerOnlineGet());
        // Dropping the edits brings back the saved "off".
        BarcodePrinter.discardModified();
        // The enable(true) of this row was never saved, so the file still holds the "false"
        // written when the board had no port.
        QVERIFY(!BarcodePrinter.enableGet());
    }

    void aLanguageChangeShowsNotReceivedUntilAskedAgain()
    {
        BarcodePrinter.enable(true);
        driver.report(IBarcodePrinterComm_c::PRINTER_STATUS_ONLINE);
        IBarcodePrinterComm_c::struct_printerInfo info{"RP-80", "S1", "1.0"};
        emit driver.signalPrinterInfoChanged(info);
        QCoreApplication::processEvents();
        QCOMPARE(BarcodePrinter.printerModel(), QString("RP-80"));
        // Taken after the online report, which asks for the identity itself, so the comparison
        // below counts just what the language change adds.
        const int asked = driver.infoRequests;
        switchLanguage("Spanish");
        // Waits for the text, as it may follow the switch through the event loop. The known model
        // is not kept over the change.
        QTRY_COMPARE(BarcodePrinter.printerModel(), QString("no recibido"));
        QCOMPARE(BarcodePrinter.serialNumber(), QString("no recibido"));
        QCOMPARE(BarcodePrinter.firmwareVersion(), QString("no recibido"));
        // The status, unlike the identity, is not lost: it is shown again in the new language.
        QCOMPARE(BarcodePrinter.printerStatusStringGet(), QString("En línea"));
        QCOMPARE(driver.infoRequests, asked);
        switchLanguage("English");
        // Going back to English does not bring "RP-80" back either; a new answer from the driver
        // would be needed.
        QTRY_COMPARE(BarcodePrinter.printerModel(), QString("not received"));
        BarcodePrinter.discardModified();
    }

    void instructionsAndMachineInformationAcrossTwoLanguages()
    {
        switchLanguage("English");
        // While the default flag is set, the getters give the translated standard text, not one
        // from the file.
        QVERIFY(BarcodePrinter.isInstructionsDefault());
        QCOMPARE(BarcodePrinter.instructionsGet(), QString("Please scan this barcode at"));
        QCOMPARE(BarcodePrinter.instructionsLine2Get(), QString("checkout to pay for your beverage."));
        QCOMPARE(BarcodePrinter.machineInfoGet(), QString());
        // The spies start here, so the language switch above is not counted.
        QSignalSpy text(&BarcodePrinter, &BarcodePrinter_c::signalInstructionsChanged);
        QSignalSpy isDefault(&BarcodePrinter, &BarcodePrinter_c::signalIsInstructionsDefaultChanged);
        BarcodePrinter.setInstructions("Please scan this barcode at"); // the same text: nothing
        QCOMPARE(text.count(), 0);
        // A different text does two things: it stores the text for the current language and clears
        // the default flag, each with one signal.
        BarcodePrinter.setInstructions("Pay at the till");
        QCOMPARE(text.count(), 1);
        QCOMPARE(text.last().at(0).toString(), QString("Pay at the till"));
        QCOMPARE(isDefault.count(), 1);
        QVERIFY(!BarcodePrinter.isInstructionsDefault());

        // The flag is shared, the texts are per language.
        switchLanguage("Spanish");
        // The flag cleared in English holds here too, but no Spanish text has been entered, so the
        // result is empty and not the Spanish standard text. Line two still has its own flag set
        // and therefore follows the language.
        QCOMPARE(BarcodePrinter.instructionsGet(), QString());
        QVERIFY(!BarcodePrinter.isInstructionsDefault());
        QCOMPARE(BarcodePrinter.instructionsLine2Get(), QString("la caja para pagar su bebida."));
        QVERIFY(BarcodePrinter.isInstructionsLine2Default());
        // The text goes to the language in use, Spanish, which is why English still shows an empty
        // one after the switch back.
        BarcodePrinter.setMachineInfo(QString::fromUtf8("Máquina 7"));
        QCOMPARE(BarcodePrinter.machineInfoGet(), QString::fromUtf8("Máquina 7"));
        switchLanguage("English");
        QCOMPARE(BarcodePrinter.machineInfoGet(), QString());
        QCOMPARE(BarcodePrinter.instructionsGet(), QString("Pay at the till"));
        BarcodePrinter.setPrintRecipePrice(false);
        QVERIFY(BarcodePrinter.modified());
        BarcodePrinter.save();
        QVERIFY(!BarcodePrinter.modified());

        // The file is read back independently of the front end, with keys as section, slash and
        // name. The language name is part of the key for texts but not for the flags.
        QMap<QString, QString> saved = PythonIni::read(workingFile());
        QCOMPARE(saved.value("General/InstructionsDefault"), QString("false"));
        QCOMPARE(saved.value("General/Instructions_English"), QString("Pay at the till"));
        QCOMPARE(saved.value("General/InstructionsLine2Default"), QString("true"));
        QCOMPARE(saved.value("General/MachineInformationDefault"), QString("false"));
        QCOMPARE(saved.value("General/MachineInformation_Spanish"), QString::fromUtf8("Máquina 7"));
        QCOMPARE(saved.value("General/PrintPrice"), QString("false"));
        // A language without an entered text gets no key, so reading it back cannot be mistaken
        // for a text set to empty.
        QVERIFY(!saved.contains("General/Instructions_Spanish"));

        // Back to the default: the stored text stays.
        BarcodePrinter.resetInstructions();
        QVERIFY(BarcodePrinter.isInstructionsDefault());
        // The last signal carries the text now in force, the standard one, although the stored
        // text is untouched.
        QCOMPARE(text.last().at(0).toString(), QString("Please scan this barcode at"));
        BarcodePrinter.save();
        saved = PythonIni::read(workingFile());
        QCOMPARE(saved.value("General/InstructionsDefault"), QString("true"));
        QCOMPARE(saved.value("General/Instructions_English"), QString("Pay at the till"));
    }
};

// The class has Q_OBJECT and lives in a .cpp file, so the moc output has to be included after it.
DU_TEST_GUI_MAIN(TestBarcodePrinter)
#include "tst_barcodeprinter.moc"
