// The service screen's unit operations in the real program beside the board
// simulator's unit, by touch: on the "Auto Clean" tab a chamber rinse runs
// to its end, a drain asks first and, confirmed, runs to its end; with the
// drip tray out a chamber rinse is not started (nothing goes to the unit,
// the log says why) and ends as a failure, which the tab shows; with a
// pump that never starts a chamber rinse gives up with the piston home;
// a fresh unit's failed power-up chamber rinse raises "RinseRecommended".
// (On the test's X display, 1280 x 800 as the machine's: the offscreen
// window is smaller than the service screen's tab row.)
#include "AppBesideBoard.h"
#include "CleanInPlaceAppChecks.h"

#include <QtTest>

using namespace CleanInPlaceAppChecks;

class TestCleanInPlaceServiceApp : public QObject
{
    Q_OBJECT

private slots:
    void operationsByTouch()
    {
        AppProcess du;
        du.platform = QStringLiteral("xcb");
        QVERIFY(du.prepare());
        // No cleaner left in the chamber: no power-up chamber rinse first.
        QVERIFY(du.put("opt/Quelm/nvm/data/ravoData.ini", "[General]\nLiquidCleanerChamberRinseNeeded=false\n"));
        BoardSimulator sim;
        fastHalfTankUnit(sim);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.waitFor("AutoClean Installed"));
        QVERIFY(du.waitFor("First frame shown"));

        int from = du.messages().size();
        QVERIFY(serviceTabShown(du, "Auto Clean", "serviceTab_4", "CHAMBER RINSE"));

        // A chamber rinse, to its end.
        sim.clearReceived();
        from = du.messages().size();
        QVERIFY(du.tapShown("bChamberRinse", from));
        QVERIFY2(du.waitFor("(Service Chamber Rinse)::slot_StateExitSuccess Success -  true", 60000, from),
                 du.messages().mid(from).right(3000).constData());
        QVERIFY(!sim.received().isEmpty());
        QVERIFY(textShown(du, "IDLE"));

        // A drain asks first; confirmed, it runs to its end.
        from = du.messages().size();
        QVERIFY(du.tapShown("bDrain", from));
        QVERIFY(textShown(du, "LIQUID CLEANER DRAIN"));
        QVERIFY(du.tapShown("dialogOkButton", from));
        QVERIFY2(du.waitFor("(Service Drain)::slot_StateExitSuccess Success -  true", 90000, from),
                 du.messages().mid(from).right(3000).constData());
        QVERIFY(textShown(du, "IDLE"));

        // The drip tray out: a chamber rinse is not started.
        from = du.messages().size();
        sim.send(BoardSimulator::digitalInput(6, 1));
        QVERIFY(du.waitFor("slot_DigitalInputStatusSet - Drip Tray Status:", 10000, from));
        sim.clearReceived();
        QVERIFY(du.tapShown("bChamberRinse", from));
        QVERIFY(du.waitFor("not started: the drip tray is out", 10000, from));
        QVERIFY(du.waitFor("(Service Chamber Rinse)::slot_StateExitSuccess Success -  false", 10000, from));
        // The tab says how it ended.
        QVERIFY(textShown(du, "Interrupted: close the door and install the drip tray, then try again."));
        QVERIFY2(framesOf(sim, 7564).isEmpty(), qPrintable(framesOf(sim, 7564).join(" | ")));

        // The drip tray back, a pump that never starts: the chamber rinse
        // gives up, closes the chamber, pushes out and homes the piston, and
        // the tab says how it ended.
        from = du.messages().size();
        sim.send(BoardSimulator::digitalInput(6, 2));
        QVERIFY(du.waitFor("slot_DigitalInputStatusSet - Drip Tray Status:", 10000, from));
        sim.setPumpNeverStarts(true);
        QVERIFY(du.tapShown("bChamberRinse", from));
        QVERIFY2(du.waitFor("quit with the piston away from home", 60000, from), du.messages().mid(from).right(3000).constData());
        QVERIFY2(du.waitFor("(Service Chamber Rinse)::slot_StateExitSuccess Success -  false", 90000, from),
                 du.messages().mid(from).right(3000).constData());
        QVERIFY(textShown(du, "The machine did not respond: the water or the piston did not start."));
        QVERIFY(textShown(du, "Home"));
        sim.setPumpNeverStarts(false);
        QCOMPARE(du.stop(), 0);
    }

    // A fresh unit's power-up chamber rinse with a pump that never starts:
    // it gives up with the piston brought home, and the operator is told
    // ("RinseRecommended").
    void powerUpRinseFailureIsTold()
    {
        AppProcess du;
        QVERIFY(du.prepare());
        BoardSimulator sim;
        fastHalfTankUnit(sim);
        sim.setPumpNeverStarts(true);
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.waitFor("(Service Exit Chamber Rinse)::serviceExitChamberRinseCmd", 60000));
        QVERIFY2(du.waitFor("quit with the piston away from home", 60000), du.messages().right(3000).constData());
        QVERIFY(du.waitFor("(Service Exit Chamber Rinse)::slot_StateExitSuccess Success -  false", 60000));
        QVERIFY(du.waitFor("power-up chamber rinse failed", 10000));
        // The event's activation as the connectivity link hears of it.
        QVERIFY(du.waitFor("slotQLEventActivation eventID:  \"RinseRecommended\"", 10000));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestCleanInPlaceServiceApp)
#include "tst_cleaninplaceserviceapp.moc"
