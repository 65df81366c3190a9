// The worker-thread table: each worker starts in its own named thread and the
// threads stop in table order.
#include "TestRoot.h"
#include "Threads.h"

#include <QMutex>
#include <QtTest>

namespace {

QMutex g_lock;
QStringList g_finishOrder;

class Worker : public QObject
{
    Q_OBJECT
public:
    QThread *initThread = nullptr;
    QString initThreadName;
    QAtomicInt inits = 0;

public slots:
    void taskInit()
    {
        initThread = QThread::currentThread();
        initThreadName = initThread->objectName();
        inits.ref();
    }
    // Keeps this worker's thread busy for a while.
    void busy() { QThread::msleep(150); }

signals:
    void finished();
};

Worker *g_lazy = nullptr;
QObject *lazyWorker()
{
    if (!g_lazy)
        g_lazy = new Worker;
    return g_lazy;
}

// Notes its own destruction in a plain variable of the test.
class Noted : public QObject
{
public:
    explicit Noted(int *destroyed)
        : m_destroyed(destroyed)
    {
    }
    ~Noted() override { *m_destroyed = 1; }

private:
    int *m_destroyed;
};

} // namespace

class TestThreads : public QObject
{
    Q_OBJECT
private slots:
    void startsAndStopsInOrder()
    {
        Worker a, b;
        QThread ta, tb, tc;
        Threads_c::struct_ThreadDef table[] = {
            {&ta, &a, "First Task", QThread::HighestPriority},
            {&tb, &b, "Second Task", QThread::HighPriority},
            {&tc, nullptr, "Lazy Task", QThread::NormalPriority, &lazyWorker},
            {nullptr, nullptr, QString(), QThread::IdlePriority},
        };
        for (QThread *t : {&ta, &tb, &tc}) {
            connect(t, &QThread::finished, t, [t]() {
                QMutexLocker lock(&g_lock);
                g_finishOrder << t->objectName();
            }, Qt::DirectConnection);
        }
        QVERIFY(!g_lazy); // made on first use, not with the table

        Threads_c handler(table);
        handler.init();
        QCOMPARE(QThread::currentThread()->priority(), QThread::TimeCriticalPriority);
        QVERIFY(g_lazy);
        auto *lazy = static_cast<Worker *>(g_lazy);

        const QList<QPair<Worker *, QThread *>> rows = {{&a, &ta}, {&b, &tb}, {lazy, &tc}};
        for (const auto &row : rows)
            QTRY_COMPARE(row.first->inits.loadAcquire(), 1);
        QCOMPARE(a.initThread, &ta);
        QCOMPARE(b.initThread, &tb);
        QCOMPARE(lazy->initThread, &tc);
        QCOMPARE(a.initThreadName, QString("First Task"));
        QCOMPARE(b.initThreadName, QString("Second Task"));
        QCOMPARE(lazy->initThreadName, QString("Lazy Task"));
        QCOMPARE(ta.priority(), QThread::HighestPriority);
        QCOMPARE(tb.priority(), QThread::HighPriority);
        QCOMPARE(tc.priority(), QThread::NormalPriority);
        for (const auto &row : rows) {
            QVERIFY(row.second->isRunning());
            QCOMPARE(row.first->thread(), row.second);
        }

        // The first thread is busy when close() comes: the others must still
        // wait for it before they are asked to quit.
        QMetaObject::invokeMethod(&a, "busy", Qt::QueuedConnection);
        handler.close();
        for (const auto &row : rows)
            QVERIFY(row.second->isFinished());
        QCOMPARE(g_finishOrder, (QStringList{"First Task", "Second Task", "Lazy Task"}));
        // Nothing was deleted; the workers stay with their ended threads.
        QCOMPARE(a.thread(), &ta);
        delete g_lazy;
        g_lazy = nullptr;
    }

    void rowWithoutWorkerEndsTable()
    {
        Worker a, late;
        QThread ta, tgap, tlate;
        Threads_c::struct_ThreadDef table[] = {
            {&ta, &a, "First Task", QThread::NormalPriority},
            {&tgap, nullptr, "Gap", QThread::NormalPriority},
            {&tlate, &late, "Late Task", QThread::NormalPriority},
            {nullptr, nullptr, QString(), QThread::IdlePriority},
        };
        Threads_c handler(table);
        handler.init();
        QTRY_COMPARE(a.inits.loadAcquire(), 1);
        QVERIFY(!tgap.isRunning());
        QVERIFY(!tlate.isRunning());
        QCOMPARE(late.thread(), QThread::currentThread());
        handler.close();
        QVERIFY(ta.isFinished());
    }

    // A worker deleteLater()'d on its thread's finished() is deleted on that
    // thread before the wait for it returns (Qt runs the thread's deferred
    // deletes as it ends): what its destructor did is there after the wait.
    void workerDeletedAsItsThreadEndsIsGoneAtTheWait()
    {
        int destroyed = 0;
        QThread thread;
        auto *worker = new Noted(&destroyed);
        worker->moveToThread(&thread);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
        thread.quit();
        QVERIFY(thread.wait(30000));
        QCOMPARE(destroyed, 1);
    }

    // A handler of finished() the thread connected itself as it started (as a
    // worker's taskInit() does) has run once the thread has ended, even when
    // the thread ended before anyone waited for it.
    void handlerOfAThreadThatEndedBeforeTheWait()
    {
        int handled = 0;
        QThread thread;
        QObject context;
        connect(&thread, &QThread::started, &context, [&handled] {
            connect(QThread::currentThread(), &QThread::finished, QThread::currentThread(), [&handled] { handled = 1; },
                    Qt::DirectConnection);
        }, Qt::DirectConnection);
        thread.start();
        thread.quit();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 30000);
        QVERIFY(thread.wait(30000));
        QCOMPARE(handled, 1);
    }

    void emptyAndNullTables()
    {
        Threads_c::struct_ThreadDef table[] = {{nullptr, nullptr, QString(), QThread::IdlePriority}};
        QThread::currentThread()->setPriority(QThread::NormalPriority);
        Threads_c empty(table);
        empty.init();
        QCOMPARE(QThread::currentThread()->priority(), QThread::TimeCriticalPriority);
        empty.close();

        QThread::currentThread()->setPriority(QThread::NormalPriority);
        Threads_c none(nullptr);
        none.init();
        QCOMPARE(QThread::currentThread()->priority(), QThread::TimeCriticalPriority);
        none.close();
    }
};

DU_TEST_MAIN(TestThreads)
#include "tst_threads.moc"
