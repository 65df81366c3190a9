/*
 * Walks the table of event identifiers and pins its size, the uniqueness of its texts and the
 * exact wording of some of them.
 */
#include "DravelEventIds.h"
#include "TestRoot.h"

#include <QSet>
#include <QtTest>

class TestEventIds : public QObject
{
    Q_OBJECT
private slots:
    void identifiers()
    {
        QCOMPARE(DRAVEL_EVENT_ID_COUNT, 257);
        QSet<QString> values;
        QStringList withBlank;
        for (int i = 0; i < DRAVEL_EVENT_ID_COUNT; ++i) {
            const QString v = *DRAVEL_EVENT_ID_TABLE[i].value;
            // Two identifiers with the same text could not be told apart by value, so a repeat
            // fails and prints the text.
            QVERIFY2(!values.contains(v), qPrintable(v));
            values.insert(v);
            if (v.contains(' '))
                withBlank << DRAVEL_EVENT_ID_TABLE[i].name;
        }
        // Exactly one text may contain a blank; a second one would lengthen this list.
        QCOMPARE(withBlank, QStringList{"DRAVEL_EVENT_ID_DISPENSE_CANCEL"});
        QCOMPARE(*DRAVEL_EVENT_ID_TABLE[0].value, QString("None"));
        QCOMPARE(DRAVEL_EVENT_ID_DISPENSE_CANCEL, QString("Dispense Cancel"));
        QCOMPARE(DRAVEL_EVENT_ID_DIRECT_HOT_WATER_VALVE_UNINSTALLED, QString("DirectHotWaterValveUninstalled"));
        QCOMPARE(DRAVEL_EVENT_IS_SERVICE_MESSAGE, QString("ServiceMessage"));
        QCOMPARE(LANGUAGE_ACTIVE_NOTICES, QString("Active Notice(s)"));
        QCOMPARE(EVENT_ID_ACTIVE_NOTICE, QString("ACTIVE NOTICES"));
    }
};

DU_TEST_MAIN(TestEventIds)
#include "tst_eventids.moc"
