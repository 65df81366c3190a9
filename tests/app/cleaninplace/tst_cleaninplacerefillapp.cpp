// The service screen's refill in the real program beside the board
// simulator's unit, run to its end by touch: on the "Liquid Cleaner" tab,
// Refill then Start, the pickup tube's prompts answered, the unit's refill
// (7564 02 ...) filling the tank to its full sensor, the exit chamber rinse,
// and the manager idle again under its own name; the stored estimate is the
// tank's full level. The simulator's piston, pump and unit run fast so that
// the whole refill takes a few tens of seconds (the program's own delays
// are kept).
// (On the test's X display, 1280 x 800 as the machine's: the offscreen
// window is smaller than the service screen's tab row.)
#include "AppBesideBoard.h"
#include "CleanInPlaceAppChecks.h"
#include "PythonIni.h"

#include <QtTest>

using namespace CleanInPlaceAppChecks;

class TestCleanInPlaceRefillApp : public QObject
{
    Q_OBJECT

private slots:
    void serviceRefillRunsToItsEnd()
    {
        AppProcess du;
        du.platform = QStringLiteral("xcb");
        QVERIFY(du.prepare());
        BoardSimulator sim;
        // Half a tank: the low sensor covered, the full one not.
        fastHalfTankUnit(sim);
        // Pulling the tube in from outside the cleaner finds none (54).
        BoardSimulator::CleanInPlaceScript clearTubeIn;
        clearTubeIn.endError = 54;
        sim.setCleanInPlaceScript(6, clearTubeIn);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.waitFor("AutoClean Installed"));
        QVERIFY(du.waitFor("First frame shown"));
        // The power-up chamber rinse first.
        QVERIFY(du.waitFor("(Service Exit Chamber Rinse)::slot_StateExitSuccess", 60000));
        const QString ravoData = du.root() + "/opt/Quelm/nvm/data/ravoData.ini";

        int from = du.messages().size();
        QVERIFY(serviceTabShown(du, "Liquid Cleaner", "serviceTab_3", "Fill internal cleaner container."));
        QVERIFY(du.tapShown("topButton", from)); // Refill
        QVERIFY(textShown(du, "Refill Cleaner Container"));
        // The panel's buttons take no touch for a second after one.
        QTest::qWait(1200);
        sim.clearReceived();
        from = du.messages().size();
        QVERIFY(du.tapShown("leftButton", from)); // Start
        QVERIFY(du.waitFor("(Above Counter Refill(w/ Rinse))", 10000, from));
        QVERIFY(textShown(du, "Open lower door and remove the pickup tube from the inside of the door."));
        QTest::qWait(1200);
        QVERIFY(du.tapShown("leftButton", from)); // Next: the tube is in the tank
        // The pre-rinses, then the unit's refill to its full sensor.
        const auto states = [&du, &from]() {
            QByteArrayList st;
            for (const QByteArray &l : du.messages().mid(from).split('\n'))
                if (l.contains("State Change to"))
                    st << l.mid(l.indexOf("State Change"));
            return st.mid(st.size() - 4).join('\n') + "\n" + du.messages().right(2500);
        };
        (void)QTest::qWaitFor([&] { return !framesOf(sim, 7564).filter(QRegularExpression("^02 ")).isEmpty(); }, 30000);
        QVERIFY2(!framesOf(sim, 7564).filter(QRegularExpression("^02 ")).isEmpty(), states().constData());
        // Half a tank's estimate is the low level: (1680 - 420) x 0.95 = 1197 ml, in tenths 2E C2.
        QVERIFY2(framesOf(sim, 7564).contains("02 2E C2"), qPrintable(framesOf(sim, 7564).join(" | ")));
        // Done: the tube back in the door, the exit chamber rinse.
        QVERIFY(textShown(du, "Open lower door, wipe off the pickup tube and replace it in the inside of the door.", 40000));
        QTest::qWait(1200);
        QVERIFY(du.tapShown("leftButton", from)); // Next: the tube is back
        if (!du.waitFor("(Above Counter Refill(w/ Rinse))::slot_StateExitSuccess Success -  true", 60000, from)) {
            QByteArrayList st;
            for (const QByteArray &l : du.messages().mid(from).split('\n'))
                if (l.contains("State Change to")) st << l.mid(l.indexOf("State Change"));
            QFAIL(qPrintable(st.join('\n') + "\n" + du.messages().right(5000)));
        }
        const int done = du.messages().indexOf("(Above Counter Refill(w/ Rinse))::slot_StateExitSuccess Success -  true", from);
        QVERIFY(textShown(du, "Done"));
        QTest::qWait(1200);
        QVERIFY(du.tapShown("leftButton", done)); // Done
        QVERIFY(textShown(du, "Fill internal cleaner container."));
        // The tank's full level stored (read back by an INI parser).
        // Waited on by a plain read (each parser run blocks this process, the
        // simulator's too, long enough on a loaded machine for the link to
        // drop), then read back by the parser once.
        const auto fileHas = [&](const QByteArray &line) {
            QFile f(ravoData);
            return f.open(QIODevice::ReadOnly) && f.readAll().split('\n').contains(line);
        };
        QTRY_VERIFY_WITH_TIMEOUT(fileHas("Volume=1680"), 10000);
        QCOMPARE(PythonIni::read(ravoData).value("General/Volume"), QString("1680"));
        // The sequencer idle again: the unit's finish-rinse request is taken.
        QVERIFY(du.consoleBytes("auto clean finish rinse request"));
        QVERIFY(du.waitFor("(Periodic Finish Rinse)::periodicFinishRinseCmd Periodic Finish Rinse start", 10000, done));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestCleanInPlaceRefillApp)
#include "tst_cleaninplacerefillapp.moc"
