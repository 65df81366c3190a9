/*
 * Checks the figures from the raw text up to the finished answer. Fixed command outputs go into
 * the static parsers, and the struct_MemoryInfo fields or tables they fill are compared with known
 * values. Prepared figures then go through computeReserves(), which divides the storage between
 * software, working content and configurations. The last two tests build a whole helper on folders
 * of the test root and call slotGetMemoryUsage(), whose answer arrives as signalMemoryUsageResult:
 * first within the call itself, then from a helper living in its own thread.
 */
#include "SysMonHelper.h"

#include "TestRoot.h"

#include <QMutex>
#include <QThread>
#include <QtTest>

// The figures gathered by the system monitor's helper: the parsers of the
// command outputs, the reserves worked out from them, the figures of a
// development root (its own folders, not the host's disk), and requests
// crossing to the helper thread in order.
class tst_SysMonHelper : public QObject
{
    Q_OBJECT

private slots:
    // The Mem: line gives total, used and free in that order. Fields that are missing at the end
    // count as 0 while the ones before them are kept, so a line cut after "used" still yields the
    // total.
    void freeAndDf_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<quint64>("free");
        const QByteArray head = "              total        used        free      shared  buff/cache   available\n";
        QTest::newRow("full line") << head + "Mem:     1031335936   262144000   769191936     1048576     0    0\n"
                                   << quint64(1031335936) << quint64(769191936);
        // Above 2 GiB free: an unsigned 64-bit figure, not a negative 32-bit one.
        QTest::newRow("over 2 GiB") << head + "Mem:     8589934592   262144000  3221225472\n"
                                    << quint64(8589934592ULL) << quint64(3221225472ULL);
        QTest::newRow("three fields") << head + "Mem:  1031335936  262144000\n" << quint64(1031335936) << quint64(0);
        QTest::newRow("one field") << head + "Mem:\n" << quint64(0) << quint64(0);
        QTest::newRow("no output") << QByteArray() << quint64(0) << quint64(0);
    }
    void freeAndDf()
    {
        QFETCH(QByteArray, output);
        QFETCH(quint64, total);
        QFETCH(quint64, free);
        // Fresh for each row, so no figure of the row before can pass for a parsed one.
        struct_MemoryInfo info;
        SysMonHelper_c::parseFree(output, info);
        QCOMPARE(info.RAMMemTotal, total);
        QCOMPARE(info.RAMMemFree, free);
    }

    void df()
    {
        // Both start at 1, so a 0 expected below must have been written by the parser.
        quint64 available = 1, total = 1;
        SysMonHelper_c::parseDf("Filesystem     1K-blocks    Used Available Use% Mounted on\n"
                                "/dev/mmcblk3p4   1000000  400000    600000  40% /opt\n",
                                available, total);
        // df counts in blocks of 1 KiB and the result is in bytes: 1000000 * 1024 = 1024000000,
        // and the 600000 available blocks make 614400000.
        QCOMPARE(total, quint64(1024000000));
        QCOMPARE(available, quint64(614400000));
        SysMonHelper_c::parseDf("Filesystem 1K-blocks\n/dev/x 1000\n", available, total);
        QCOMPARE(total, quint64(1024000));
        // The line ends after the total. The available size has to become 0 and not keep the
        // 614400000 of the call before.
        QCOMPARE(available, quint64(0));
    }

    void meminfoAndBuddyinfo()
    {
        struct_MemoryInfo info;
        // The SwapCached line comes last and also contains "Cached:", so a loose search would
        // replace 123456 with 7. The figures stay in kB, as they are in the text.
        SysMonHelper_c::parseMeminfo("MemTotal: 1000 kB\nBuffers:    12345 kB\nCached:   123456 kB\nSwapCached: 7 kB\n", info);
        QCOMPARE(info.RAMBuffers, 12345);
        QCOMPARE(info.RAMCache, 123456);

        // The columns count free blocks of 1, 2, 4, 8, 16 and 32 pages, and the index in
        // PagesAvail is the column number. The last column that is not zero is number 4 with 8
        // blocks, which are the two figures expected at the end.
        SysMonHelper_c::parseBuddyinfo("Node 0, zone   Normal    120     60     30      0      8      0\n", info);
        QCOMPARE(info.PagesAvail[0], 120);
        QCOMPARE(info.PagesAvail[4], 8);
        QCOMPARE(info.PagesAvail[5], 0);
        // Orders beyond the six columns of the line read as 0.
        QCOMPARE(info.PagesAvail[13], 0);
        QCOMPARE(info.RAMFragPer, 4);
        QCOMPARE(info.RAM_FragQuality, 8);
    }

    void duTable()
    {
        // Size and path are separated by a tab. The line without one is skipped, which leaves four
        // entries of five lines.
        const QByteArray out = "100\t/root/x/opt/Quelm/nvm/Configurations/a\n"
                               "300\t/root/x/opt/Quelm/nvm/Configurations/b\n"
                               "short line\n"
                               "5000\t/root/x/opt/Quelm/nvm/\n"
                               "5000\ttotal\n";
        // The development root in front is cut off, so the keys are the paths as the machine knows
        // them. The slash at the end of a folder is kept and belongs to the key, and "total" stays
        // as it is.
        const QHash<QString, quint64> table = SysMonHelper_c::parseDu(out, "/root/x");
        QCOMPARE(table.size(), 4);
        QCOMPARE(table.value("/opt/Quelm/nvm/"), quint64(5000));
        QCOMPARE(table.value("/opt/Quelm/nvm/Configurations/b"), quint64(300));
        QCOMPARE(table.value("total"), quint64(5000));
    }

    // The working reserve is the application's size plus the larger of working content and largest
    // configuration, times 1.333; the configurations get the rest. In the second row this is (1000
    // + 1500) * 1.333 = 3332, cut to a whole number. The percentage is the unused part of the
    // configuration reserve: (88670 - 2000) / 88670 gives 98% in the first row, and a reserve of 0
    // gives 0%.
    void reserves_data()
    {
        QTest::addColumn<quint64>("appTotal");
        QTest::addColumn<quint64>("appFree");
        QTest::addColumn<quint64>("nvmTotal");
        QTest::addColumn<QStringList>("duLines"); // "bytes path"
        QTest::addColumn<quint64>("workingUsed");
        QTest::addColumn<quint64>("configUsed");
        QTest::addColumn<quint64>("largest");
        QTest::addColumn<quint64>("configReserved");
        QTest::addColumn<QString>("available"); // "*** Config available:" line
        // app size 1000; working used 10000 - (2000 + 500) = 7500 > largest 1500;
        // working reserve (1000 + 7500) * 1.333 = 11330; config reserve 100000 - 11330.
        QTest::newRow("normal") << quint64(3000) << quint64(2000) << quint64(100000)
                                << QStringList{"10000 /opt/Quelm/nvm/", "2000 /opt/Quelm/nvm/Configurations",
                                               "1500 /opt/Quelm/nvm/Configurations/big", "500 /opt/Quelm/nvm/Configurations/small",
                                               "500 /opt/Quelm/nvm/software"}
                                << quint64(7500) << quint64(2000) << quint64(1500) << quint64(88670)
                                << "*** Config available:   98%";
        // No NVM root line: working and configurations used 0, largest still found.
        QTest::newRow("no nvm root") << quint64(3000) << quint64(2000) << quint64(100000)
                                     << QStringList{"1500 /opt/Quelm/nvm/Configurations/big"}
                                     << quint64(0) << quint64(0) << quint64(1500) << quint64(100000 - 3332)
                                     << "*** Config available:   100%";
        // Working reserve (1000 + 74) * 1.333 = 1431 (truncated) equals the NVM total.
        QTest::newRow("reserve equals total") << quint64(3000) << quint64(2000) << quint64(1431)
                                              << QStringList{"74 /opt/Quelm/nvm/"}
                                              << quint64(74) << quint64(0) << quint64(0) << quint64(0)
                                              << "*** Config available:   0%";
    }
    void reserves()
    {
        QFETCH(quint64, appTotal);
        QFETCH(quint64, appFree);
        QFETCH(quint64, nvmTotal);
        QFETCH(QStringList, duLines);
        struct_MemoryInfo info;
        info.DiskMemTotalApp = appTotal;
        info.DiskMemFreeApp = appFree;
        info.DiskMemTotalNVM = nvmTotal;
        // Each entry is cut at its first space: the size before it becomes the value and the path
        // after it the key.
        for (const QString &line : duLines)
            info.nvmSizeHash.insert(line.section(' ', 1), line.section(' ', 0, 0).toULongLong());
        const QString log = SysMonHelper_c::computeReserves(info, true, "/opt/Quelm/nvm/", "/opt/Quelm/nvm/Configurations");
        QTEST(info.nvmWorkingSize, "workingUsed");
        QTEST(info.ConfigUsed, "configUsed");
        QTEST(info.LargestConfig, "largest");
        QTEST(info.ConfigReserved, "configReserved");
        // The same in all rows, as each has 3000 in total and 2000 free.
        QCOMPARE(info.SoftwareReserved, quint64(1000));
        QFETCH(QString, available);
        QVERIFY2(log.contains(available), qPrintable(log));
        // A single row has a reserve of 0. Its working content is 74 of 1431 bytes, which is
        // 5.1712 percent.
        if (info.ConfigReserved == 0)
            QVERIFY(qAbs(info.nvmPercent100VMap.value("/opt/Quelm/nvm/").toFloat() - 5.1712f) < 1e-3f);
    }

    void duWithoutAnswer()
    {
        struct_MemoryInfo info;
        info.DiskMemTotalApp = 3000;
        info.DiskMemTotalNVM = 1000;
        // Old figures, which have to be cleared when du gave no answer; otherwise they would look
        // like a fresh result.
        info.ConfigReserved = info.LargestConfig = 7;
        QVERIFY(SysMonHelper_c::computeReserves(info, false, "/opt/Quelm/nvm/", "/opt/Quelm/nvm/Configurations").isEmpty());
        QCOMPARE(info.ConfigReserved, quint64(0));
        QCOMPARE(info.LargestConfig, quint64(0));
    }

    // On a development root the application's size is what its folder holds
    // (the host's disk, shared with everything else, says nothing about it),
    // and the configurations find room beside the working content.
    void developmentRootFigures()
    {
        // Empties the root first, so that the two files written next are all that is measured.
        TestRoot::clear();
        TestRoot::writeFile("/opt/Quelm/application/bin/app", QByteArray(5000, 'a'));
        TestRoot::writeFile("/opt/Quelm/nvm/images/backgrounds/b.png", QByteArray(2048, 'b'));
        SysMonHelper_c helper({"/opt/Quelm/application/", "/opt/Quelm/nvm/", "/opt/Quelm/nvm/Configurations"});
        struct_MemoryInfo info;
        // Helper and test share a thread here, so the signal calls the lambda directly and info is
        // filled when slotGetMemoryUsage() returns.
        connect(&helper, &SysMonHelper_c::signalMemoryUsageResult, this, [&info](struct_MemoryInfo i) { info = i; });
        helper.slotGetMemoryUsage(false);
        QCOMPARE(info.SoftwareReserved, quint64(5120)); // 5000 bytes in whole 1 KiB blocks
        QVERIFY(info.nvmWorkingSize >= 2048);
        // An upper limit and not an exact size, because folders may take blocks of their own. It
        // is still far below what a whole disk would give.
        QVERIFY(info.nvmWorkingSize < 64 * 1024);
        QVERIFY(info.ConfigReserved > 0);
    }

    // Requests made from the GUI thread run in the helper thread, one after
    // the other, and their results come back in request order.
    void requestsCrossInOrder()
    {
        TestRoot::writeFile("/proc/meminfo", "Buffers: 1 kB\nCached: 2 kB\n");
        QThread thread;
        thread.setObjectName("SysMon Helper Thread");
        // Created without a parent, since an object with one cannot be moved to another thread. It
        // is deleted through deleteLater() when the thread finishes.
        auto *helper = new SysMonHelper_c({"/opt/Quelm/application/", "/opt/Quelm/nvm/", "/opt/Quelm/nvm/Configurations"});
        helper->moveToThread(&thread);
        connect(&thread, &QThread::finished, helper, &QObject::deleteLater);
        QList<QThread *> gatheredIn;
        QList<int> order;
        int next = 0;
        QMutex mutex;
        // Where the figures were gathered (the emitting thread), and where they arrive.
        connect(helper, &SysMonHelper_c::signalMemoryUsageResult, helper, [&](struct_MemoryInfo) {
            // This lambda runs in the helper thread, so the list is locked while it is written.
            QMutexLocker lock(&mutex);
            gatheredIn.append(QThread::currentThread());
        }, Qt::DirectConnection);
        // The receiver lives in the test's thread, so these calls are queued to it. order and next
        // are touched in that thread alone and need no lock.
        connect(helper, &SysMonHelper_c::signalMemoryUsageResult, this, [&](struct_MemoryInfo info) {
            QVERIFY(QThread::currentThread() == this->thread());
            order.append(next++);
            QCOMPARE(info.RAMCache, 2);
        });
        thread.start();
        // All three are posted without waiting for an answer, so they queue up in the helper
        // thread's event loop.
        for (int i = 0; i < 3; ++i)
            QMetaObject::invokeMethod(helper, [helper] { helper->slotGetMemoryUsage(false); }, Qt::QueuedConnection);
        // Keeps the event loop of this thread running while it waits; without that the queued
        // results would not be delivered.
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, 30000);
        QCOMPARE(order, QList<int>({0, 1, 2}));
        thread.quit();
        // The thread has to be finished before its object goes out of scope. After the wait,
        // gatheredIn can also be read without the lock.
        thread.wait();
        QCOMPARE(gatheredIn, QList<QThread *>({&thread, &thread, &thread}));
    }
};

DU_TEST_MAIN(tst_SysMonHelper)
#include "tst_sysmonhelper.moc"
