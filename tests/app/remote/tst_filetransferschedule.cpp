// The worker's scheduled updates with the real schedule, event registry and
// system monitor: run in the worker's own thread, their calls on those
// GUI-thread services arrive in the GUI thread. A waiting configuration is
// copied over the NVM root and the program restarts; one whose folder is
// missing raises the failure event, ends the wait and restarts nothing.
#include "../supervision/SupervisionFixture.h"

#include "CommandRunner.h"
#include "DravelEventIds.h"
#include "FileTransferWorker.h"
#include "Scheduler.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {
QDateTime g_now = QDateTime(QDate(2026, 3, 2), QTime(12, 0));
}

class TestFileTransferSchedule : public QObject
{
    Q_OBJECT

    QThread worker;
    std::atomic<bool> ranInGuiThread{true};

    void runConfigurationUpdateInWorker()
    {
        QMetaObject::invokeMethod(&FileTransferWorker, "slot_ScheduleConfigurationUpdateNow", Qt::QueuedConnection);
    }

private slots:
    void initTestCase()
    {
        SupervisionFixture::start(&g_now);
        CommandRunner::setExitHandler([](int) {}); // a recorded restart ends nothing here
        Scheduler.init();
        FileTransferWorker.moveToThread(&worker);
        worker.start();
        // Where the schedule's calls run.
        connect(&Scheduler, &Scheduler_c::sig_ConfigAvailable, this,
                [this] { ranInGuiThread = ranInGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread(); }, Qt::DirectConnection);
    }
    void cleanupTestCase()
    {
        worker.quit();
        worker.wait();
    }

    void configurationCopiedOverTheNvmRoot()
    {
        TestRoot::writeFile("/opt/Quelm/nvm/Configurations/remote1/settings/Remote.ini", "[General]\nFrom=remote\n");
        Scheduler.slot_ConfigSchedule("remote1");
        QCOMPARE(Scheduler.getConfigName(), QString("remote1"));
        QSignalSpy restart(&SysMonitor, &SysMonitor_c::restartReasonChanged);
        runConfigurationUpdateInWorker();
        QTRY_VERIFY_WITH_TIMEOUT(EventManager.isActive(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_SUCCESS), 10000);
        QCOMPARE(TestRoot::readFile("/opt/Quelm/nvm/settings/Remote.ini"), QByteArray("[General]\nFrom=remote\n"));
        QVERIFY(!Scheduler.getConfigAvailable());
        QTRY_COMPARE_WITH_TIMEOUT(restart.count(), 1, 5000);
        QVERIFY(ranInGuiThread);
    }

    void missingConfigurationFolder()
    {
        EventManager.deActivate(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_SUCCESS);
        Scheduler.slot_ConfigSchedule("absent");
        QSignalSpy restart(&SysMonitor, &SysMonitor_c::restartReasonChanged);
        runConfigurationUpdateInWorker();
        QTRY_VERIFY_WITH_TIMEOUT(EventManager.isActive(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_FAILURE), 10000);
        QVERIFY(!EventManager.isActive(DRAVEL_EVENT_ID_CONFIGURATION_UPDATE_SUCCESS));
        QVERIFY(!Scheduler.getConfigAvailable());
        QCOMPARE(Scheduler.getConfigName(), QString());
        QTest::qWait(200);
        QCOMPARE(restart.count(), 0);
        QVERIFY(ranInGuiThread);
    }

    // Names that are not one plain folder never become the configuration
    // root of the copy.
    void plainNamesOnly()
    {
        for (const char *name : {"", ".", "..", "../x", "a/b", "a\\b", "/abs"})
            QVERIFY2(!FileTransferWorker_c::isPlainConfigName(QString::fromLatin1(name)), name);
        QVERIFY(FileTransferWorker_c::isPlainConfigName("remote1"));
    }
};

DU_TEST_MAIN(TestFileTransferSchedule)
#include "tst_filetransferschedule.moc"
