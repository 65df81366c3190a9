// The real program beside the printer simulator, printing on and the
// printer-port input low: every state of the printer as its status text,
// the identity asked, kept or cleared as the state says, each fault's event
// raised and cleared in the event log (read with sqlite3), and the printer
// unplugged and plugged in again.
#include "PrinterApp.h"

#include <QElapsedTimer>
#include <QtTest>

class TestPrinterApp : public QObject
{
    Q_OBJECT

private slots:
    void statesOnTheRealProgram()
    {
        AppProcess du;
        QVERIFY(PrinterApp::prepare(du, true));
        PrinterSimulator sim;
        QVERIFY2(sim.start(du.root()), qPrintable(sim.errorString()));
        QVERIFY(du.start());
        QVERIFY(du.waitFor("Barcode Printer IS supported", 10000));
        // The first poll, 5 s after start, finds it on line; the identity follows.
        QVERIFY(du.waitFor("BarcodePrinter_c printer status Disabled -> Online", 10000));
        QTRY_VERIFY_WITH_TIMEOUT(PrinterApp::statusLine(du).contains("model: \"PRINTCO RP-80 SIM\" serial: \"SIM0001\" firmware: \"1.02 ESC/POS\""),
                                 5000);
        const auto identityQueries = [&] { return sim.receivedOf(PrinterCommand::InfoQuery).size(); };
        QCOMPARE(identityQueries(), 4);

        struct Step
        {
            const char *state;
            const char *text;
            int identityQueries; // after the step
            bool identityShown;
        };
        const Step steps[] = {
            {"low-paper", "Low Paper", 8, true},      {"cover-open", "Cover Open", 8, true}, {"paper-feed", "Paper Feed", 8, true},
            {"out-of-paper", "Out Of Paper", 8, true}, {"cause 24", "Cover Open", 8, true},  {"cause 40", "Unknown Error", 8, false},
            {"online", "Online", 12, true},           {"silent", "Not Responding", 12, false}, {"unplugged", "Can't Open Port", 12, false},
        };
        for (const Step &step : steps) {
            PrinterSimulator::State state;
            quint8 cause = 0;
            QVERIFY(PrinterSimulator::parseState(step.state, &state, &cause));
            sim.setState(state, cause);
            QVERIFY2(PrinterApp::pollUntil(du, step.text, 3), qPrintable(QString(step.state) + ": " + PrinterApp::statusLine(du)));
            QTRY_COMPARE_WITH_TIMEOUT(identityQueries(), step.identityQueries, 3000);
            const QByteArray model = step.identityShown ? "model: \"PRINTCO RP-80 SIM\"" : "model: \"not received\"";
            QTRY_VERIFY2_WITH_TIMEOUT(PrinterApp::statusLine(du).contains(model), PrinterApp::statusLine(du).constData(), 3000);
        }
        // Plugged in again: on line at the next poll of the 5 s period.
        sim.setState(PrinterSimulator::Online);
        QElapsedTimer back;
        back.start();
        const int from = du.messages().size();
        QVERIFY(du.waitFor("BarcodePrinter_c printer status Can't Open Port -> Online", 7000, from));
        QVERIFY2(back.elapsed() < 6000, qPrintable(QString::number(back.elapsed())));

        // Each fault raised, then cleared by the next status.
        const QStringList expected = {"W-250 Receipt Printer Paper Low Active",          "W-250 Receipt Printer Paper Low Inactive",
                                      "W-246 Receipt Printer Cover Open Active",         "W-246 Receipt Printer Cover Open Inactive",
                                      "W-247 Receipt Printer Feeding Paper Active",      "W-247 Receipt Printer Feeding Paper Inactive",
                                      "W-248 Receipt Printer Out Of Paper Active",       "W-248 Receipt Printer Out Of Paper Inactive",
                                      "W-246 Receipt Printer Cover Open Active",         "W-246 Receipt Printer Cover Open Inactive",
                                      "W-249 Receipt Printer Error Active",              "W-249 Receipt Printer Error Inactive",
                                      "W-245 Receipt Printer Not Responding Active",     "W-245 Receipt Printer Not Responding Inactive",
                                      "W-244 Receipt Printer Port Cannot Be Opened Active", "W-244 Receipt Printer Port Cannot Be Opened Inactive"};
        const auto events = [&] {
            return AppProcess::sqlite(du.root() + "/opt/Quelm/nvm/data/app_db.sqlite",
                                      "SELECT Event || ' ' || Data1 FROM tblEvents WHERE Event LIKE '%Receipt Printer%' ORDER BY rowid;")
                .split('\n');
        };
        QTRY_COMPARE_WITH_TIMEOUT(events(), expected, 5000);
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestPrinterApp)
#include "tst_printerapp.moc"
