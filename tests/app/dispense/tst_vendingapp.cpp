// The card reader in the real display program: started on a fresh root
// beside the board simulator with a reader fitted and the card reader
// switched on in the shipped settings, it configures the reader once the
// machine model reports the board, mirrors the reader's mode and asks for
// the reader's values.
#include "AppProcess.h"
#include "BoardSimulator.h"

#include <QtTest>

class TestVendingApp : public QObject
{
    Q_OBJECT

private slots:
    void readerRunsInTheProgram()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.put("opt/Quelm/application/settings/quelm/q47/MachineSettings_Vending_default.ini",
                       "[General]\nVersion=1\nEnabled=true\nManufacturerCode=ABCD\nModelNumber=M-7\nMinPrice=0\nMaxPrice=5\n"));

        BoardSimulator sim;
        sim.setCardReader(true);
        sim.setCardReaderMode(BoardSimulator::CARD_MODE_DISABLED);
        QVERIFY2(sim.start(du.root()), qPrintable(sim.errorString()));
        sim.setPeriodicInterval(1000);
        QVERIFY(du.start());

        // Configured once the machine model has the board, mode mirrored,
        // reader values asked for and received.
        QVERIFY(du.waitFor("Vending_c::configureSend"));
        QTRY_VERIFY_WITH_TIMEOUT(sim.cardReaderGroupsTaken() >= 1, 10000);
        QVERIFY(sim.cardReaderGroup().contains(BoardFrame{0, 441, QByteArray("ABC\0", 4)}));
        QVERIFY(sim.cardReaderGroup().contains(BoardFrame{0, 444, QByteArray("1100\0", 5)}));
        QVERIFY(du.waitFor("VEND_MODE_DISABLED"));
        QVERIFY(du.waitFor("m_serialNumberFromReader:  CR20240001"));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestVendingApp)
#include "tst_vendingapp.moc"
