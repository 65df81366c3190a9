// The clean-in-place contract the care engine relies on, over the
// scriptable double (the clean-in-place tests run the same checks against
// the real manager), and the double's own script: accept or refuse, run, end
// with a status and an exit error, wait paused.
#include "AutoCleanContractChecks.h"
#include "AutoCleanDouble.h"
#include "TestRoot.h"

#include <QSignalSpy>
#include <QtTest>

class TestAutoCleanContract : public QObject
{
    Q_OBJECT

private slots:
    void contractHoldsForTheDouble()
    {
        AutoCleanDouble_c unit;
        autoclean_contract::enumerationsAreFixed(unit);
        if (QTest::currentTestFailed())
            return;
        autoclean_contract::idleUnitIgnoresControls(unit);
        if (QTest::currentTestFailed())
            return;
        autoclean_contract::oneProcedureAtATime(unit);
    }

    void theDoublePlaysItsScript()
    {
        AutoCleanDouble_c unit;
        QSignalSpy exits(&unit, &AutoCleanContract_c::sig_StateExitSuccess);
        QSignalSpy pauses(&unit, &AutoCleanContract_c::sig_Pause);
        unit.accept = false;
        QVERIFY(!unit.swiperRinse(true));
        QCOMPARE(unit.stateGet(), AutoCleanContract_c::STATE_IDLE);
        unit.accept = true;
        QVERIFY(unit.chamberDose(30, true, "clean-7"));
        QCOMPARE(unit.calls.last(), QString("chamberDose 30 clean-7 start"));
        unit.waitPaused();
        QVERIFY(unit.isPausedWaitingState());
        QCOMPARE(pauses.count(), 1);
        QCOMPARE(pauses.at(0).at(0).value<AutoCleanContract_c::enum_Pause>(), AutoCleanContract_c::PAUSE_DOOR);
        unit.resume();
        QVERIFY(!unit.isPausedWaitingState());
        unit.finish(AutoCleanContract_c::STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR, AutoCleanContract_c::ERROR_CODE_SYSTEM);
        QCOMPARE(unit.stateGet(), AutoCleanContract_c::STATE_IDLE);
        QCOMPARE(unit.stateStatusGet(AutoCleanContract_c::STATE_IDLE), AutoCleanContract_c::STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR);
        QCOMPARE(unit.errorCodeGet(), AutoCleanContract_c::ERROR_CODE_SYSTEM);
        QCOMPARE(exits.count(), 1);
        QCOMPARE(exits.at(0).at(0).toBool(), false);
        // Not detected: starts refused.
        unit.detected = false;
        QVERIFY(!unit.refillTank(true, false));
    }
};

DU_TEST_MAIN(TestAutoCleanContract)
#include "tst_autocleancontract.moc"
