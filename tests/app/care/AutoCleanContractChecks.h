#pragma once

// What the care engine relies on of a clean-in-place unit, as checks over
// any AutoCleanContract_c: the double here, the real manager in the
// clean-in-place tests. Each check is a void function with QtTest macros;
// the caller stops on QTest::currentTestFailed().

#include "AutoCleanContract.h"

#include <QMetaEnum>
#include <QtTest>

#include <functional>

namespace autoclean_contract {

inline QMetaEnum enumeration(const AutoCleanContract_c &unit, const char *name)
{
    const QMetaObject *meta = unit.metaObject();
    return meta->enumerator(meta->indexOfEnumerator(name));
}

// The shared enumerations, found from the unit's own meta-object, with
// their fixed sizes and values, and the constants.
inline void enumerationsAreFixed(const AutoCleanContract_c &unit)
{
    struct Row {
        const char *enumeration;
        int keys;
        const char *key;
        int value;
    };
    const Row rows[] = {
        {"enum_State", 119, "STATE_IDLE", 0},
        {"enum_State", 119, "STATE_CMD_TO_INSERT_PICKUP_WAIT", 26},
        {"enum_State", 119, "STATE_PAUSE_DOOR_WAIT", 77},
        {"enum_State", 119, "STATE_PAUSE_SYSTEM_LOCKOUT_ERROR", 90},
        {"enum_State", 119, "STATE_EXIT_DONE", 117},
        {"enum_State", 119, "STATE_MAX", 118},
        {"enum_ErrorCode", 12, "ERROR_CODE_NONE", 0},
        {"enum_ErrorCode", 12, "ERROR_CODE_PISTON", 3},
        {"enum_ErrorCode", 12, "ERROR_CODE_NOT_DETECTED", 8},
        {"enum_ErrorCode", 12, "ERROR_CODE_CLEANER_DETECTED", 11},
        {"enum_Pause", 5, "PAUSE_DOOR", 0},
        {"enum_Pause", 5, "PAUSE_STOP", 4},
        {"enum_Status", 30, "STATUS_IDLE", 0},
        {"enum_Status", 30, "STATUS_PAUSE_SYSTEM_LOCKOUT_ERROR", 22},
        {"enum_Status", 30, "STATUS_UNKNOWN", 29},
        {"enum_LiqCleanerStatus", 3, "LIQUID_CLEANER_STATUS_OK", 0},
        {"enum_LiqCleanerStatus", 3, "LIQUID_CLEANER_STATUS_EMPTY", 2},
        {"CleanerStatus", 6, "OK", 0},
        {"CleanerStatus", 6, "LOCKED_EMPTY", 5},
    };
    for (const Row &row : rows) {
        const QMetaEnum e = enumeration(unit, row.enumeration);
        QVERIFY2(e.isValid(), row.enumeration);
        QCOMPARE(e.keyCount(), row.keys);
        QCOMPARE(e.keyToValue(row.key), row.value);
        // Numbered without gaps from 0.
        QCOMPARE(e.value(e.keyCount() - 1), e.keyCount() - 1);
    }
    QCOMPARE(AutoCleanContract_c::m_AutoCleanCmdTimeoutTimeMs, qint64(600000));
    QCOMPARE(AutoCleanContract_c::m_AutoCleanStateMachineCreateTimeoutTimeMs, qint64(2000));
    QCOMPARE(AutoCleanContract_c::m_AutoCleanCmdExitTimeoutTimeMs, qint64(2000));
}

// An idle unit: no procedure, its state's status idle, not waiting paused;
// the sequencer controls leave it idle. Its tank's cleaner status is one of
// CleanerStatus's values.
inline void idleUnitIgnoresControls(AutoCleanContract_c &unit)
{
    QCOMPARE(unit.stateGet(), AutoCleanContract_c::STATE_IDLE);
    QVERIFY(unit.cleanerRemainingStatusGet() >= AutoCleanContract_c::OK
            && unit.cleanerRemainingStatusGet() <= AutoCleanContract_c::LOCKED_EMPTY);
    QCOMPARE(unit.stateStatusGet(AutoCleanContract_c::STATE_IDLE), AutoCleanContract_c::STATUS_IDLE);
    QVERIFY(!unit.isPausedWaitingState());
    unit.stop();
    unit.resume();
    unit.quit();
    unit.abort();
    QCOMPARE(unit.stateGet(), AutoCleanContract_c::STATE_IDLE);
    QVERIFY(!unit.isPausedWaitingState());
}

// One procedure at a time: a start while one runs is refused and changes
// nothing; a start with false asks the running one to quit and returns true;
// abort ends it. The unit must be detected and idle.
inline void oneProcedureAtATime(AutoCleanContract_c &unit)
{
    QVERIFY(unit.isDetectedGet());
    QCOMPARE(unit.stateGet(), AutoCleanContract_c::STATE_IDLE);
    QVERIFY(unit.sensorRinse(true));
    const AutoCleanContract_c::enum_State running = unit.stateGet();
    QVERIFY(running != AutoCleanContract_c::STATE_IDLE);
    QVERIFY(!unit.finishRinseHome(true));
    QVERIFY(!unit.chamberDose(30, true, QStringLiteral("other")));
    QCOMPARE(unit.stateGet(), running);
    QVERIFY(unit.sensorRinse(false));
    unit.abort();
    QTRY_COMPARE(unit.stateGet(), AutoCleanContract_c::STATE_IDLE);
}

} // namespace autoclean_contract
